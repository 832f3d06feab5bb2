// The evaluator's values: made in the request's memory, strings built piece by piece, and the
// conversions of values to text, numbers, characters, bytes and conditions as PowerShell makes them.
#include "normalizer/evaluator_internal.h"

namespace evaluator {

namespace {

// Makes room for n more units; false (the value bound recorded) when the string would pass it.
bool BuilderReserve(Builder* b, uint64_t n) {
    uint64_t needed = 0;
    // The bound is checked on the whole string to be, in units of two bytes, and before anything
    // is allocated, so a refused addition leaves the builder as it was.
    if (!CheckedAdd(b->length, n, &needed) || !DeepWithinValue(b->e->request, needed, 2)) return false;
    if (needed > b->capacity) {
        // capacity <= DEEP_MAX_VALUE / 2 here, so the doubling cannot wrap.
        uint64_t grown = b->capacity * 2;
        while (grown < needed) grown *= 2;
        // The doubling can overshoot the bound although needed passed it, and the clamped capacity
        // still holds needed. A capacity of 16 that must hold 40 goes to 32, then 64.
        if (grown > DEEP_MAX_VALUE / 2) grown = DEEP_MAX_VALUE / 2;
        auto* bigger = static_cast<uint16_t*>(DeepAlloc(b->e->request, grown * 2));
        if (bigger == nullptr) return false;
        // Only the units in use are copied. The old buffer is not freed, since it is the request's
        // memory.
        MemCopy(bigger, b->chars, b->length * 2);
        b->chars = bigger;
        b->capacity = grown;
    }
    return true;
}

// The separator of arrays converted to strings: $ofs when set to a string, else a blank.
bool AddSeparator(Builder* b) {
    // A local $ofs hides the request's binding even when it is no string, and the separator is
    // then a blank. An empty string counts as set: the items join with nothing between them.
    EvalValue* ofs = FindLocal(b->e, "ofs", 3);
    if (ofs == nullptr) ofs = FindBinding(b->e->request, "ofs", 3);
    if (ofs != nullptr && ofs->kind == EVAL_STRING) return BuilderAdd(b, ofs->chars, ofs->length);
    return BuilderAddUnit(b, ' ');
}

// A whole string as an integer: blanks around it, a sign, then digits.
bool ParseIntegerText(const uint16_t* chars, uint32_t length, int64_t* out) {
    uint32_t i = 0;
    while (i < length && (chars[i] == ' ' || chars[i] == '\t')) i++;
    bool negative = false;
    if (i < length && (chars[i] == '-' || chars[i] == '+')) negative = chars[i++] == '-';
    int64_t n = 0;
    if (!ReadDigits(chars, &i, length, &n)) return false;
    while (i < length && (chars[i] == ' ' || chars[i] == '\t')) i++;
    // Whatever is left after the digits and blanks fails the whole text: "12 3" stops at i = 3 of
    // 4.
    if (i != length) return false;
    *out = negative ? -n : n;
    return true;
}

}  // namespace

// The caller fills in the characters. The spare unit in the allocation gives a string of length 0
// a buffer too.
EvalValue* NewString(Eval* e, uint64_t length) {
    if (!DeepWithinValue(e->request, length, 2)) return nullptr;
    EvalValue* v = NewValue(e, EVAL_STRING);
    if (v == nullptr) return nullptr;
    v->chars = static_cast<uint16_t*>(DeepAlloc(e->request, length * 2 + 2));
    if (v->chars == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(length);
    return v;
}

// The units are copied, so the new value does not share the caller's buffer; with length 0, chars
// is not read.
EvalValue* StringOf(Eval* e, const uint16_t* chars, uint64_t length) {
    EvalValue* v = NewString(e, length);
    if (v != nullptr && length > 0) MemCopy(v->chars, chars, length * 2);
    return v;
}

EvalValue* StringOfAscii(Eval* e, const char* text, uint32_t length) {
    EvalValue* v = NewString(e, length);
    if (v == nullptr) return nullptr;
    // The cast through uint8_t keeps a byte above 0x7F from being sign-extended: 0xE9 becomes the
    // unit 0x00E9, not 0xFFE9.
    for (uint32_t i = 0; i < length; i++) v->chars[i] = static_cast<uint8_t>(text[i]);
    return v;
}

// The caller sets the items. As in NewString, one spare slot is allocated, so an empty array has a
// buffer as well.
EvalValue* NewArray(Eval* e, uint64_t count) {
    if (!DeepWithinValue(e->request, count, sizeof(EvalValue*))) return nullptr;
    EvalValue* v = NewValue(e, EVAL_ARRAY);
    if (v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(e->request, count * sizeof(EvalValue*) + sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(count);
    return v;
}

bool BuilderAdd(Builder* b, const uint16_t* chars, uint64_t n) {
    if (!BuilderReserve(b, n)) return false;
    if (n > 0) MemCopy(b->chars + b->length, chars, n * 2);
    b->length += n;
    // Adding 200 units costs 1 + 200 / 64 = 4 steps. When the steps run out the result is false
    // although the units are already in place, so callers must give up on the text.
    return DeepStep(b->e->request, 1 + n / 64);
}

bool AddInteger(Builder* b, int64_t n) {
    char digits[24];
    uint32_t k = 0;
    // The lowest int64_t has no positive counterpart, so n + 1 is negated and the 1 added back
    // unsigned. For -5 that is -(-4) = 4, then 5.
    uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
    // Digits come out last first, 120 as '0', '2', '1', and the loop below reads them backwards.
    // Testing at the end lets 0 still write one digit.
    do {
        digits[k++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (n < 0 && !BuilderAddUnit(b, '-')) return false;
    while (k > 0) {
        if (!BuilderAddUnit(b, static_cast<uint16_t>(digits[--k]))) return false;
    }
    return true;
}

bool AddValueText(Builder* b, const EvalValue* v, uint32_t depth) {
    // Each nested array adds one to depth. The limit ends the recursion, also for an array that
    // contains itself, and fails the conversion instead of cutting the text short.
    if (depth > 16) return false;
    switch (v->kind) {
    // Null adds no text but keeps its place in an array: 1, $null, 2 with a blank separator gives
    // "1", two blanks, "2".
    case EVAL_NULL: return true;
    case EVAL_STRING: return BuilderAdd(b, v->chars, v->length);
    case EVAL_INT: return AddInteger(b, v->number);
    case EVAL_CHAR: return BuilderAddUnit(b, static_cast<uint16_t>(v->number));
    case EVAL_BYTES:
        for (uint32_t i = 0; i < v->length; i++) {
            if (i > 0 && !AddSeparator(b)) return false;
            if (!AddInteger(b, v->bytes[i])) return false;
        }
        return true;
    case EVAL_ARRAY:
        for (uint32_t i = 0; i < v->length; i++) {
            if (i > 0 && !AddSeparator(b)) return false;
            if (!AddValueText(b, v->items[i], depth + 1)) return false;
        }
        return true;
    case EVAL_SCRIPTBLOCK:
    case EVAL_ENUM:
    case EVAL_MATCH: return BuilderAdd(b, v->chars, v->length);
    case EVAL_BOOL: {
        static const uint16_t kTrue[] = {'T', 'r', 'u', 'e'};
        static const uint16_t kFalse[] = {'F', 'a', 'l', 's', 'e'};
        return v->number != 0 ? BuilderAdd(b, kTrue, 4) : BuilderAdd(b, kFalse, 5);
    }
    default: return false;
    }
}

EvalValue* ToStringValue(Eval* e, EvalValue* v) {
    // A string comes back as the same object, not a copy, so changing the result would change v.
    if (v->kind == EVAL_STRING) return v;
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    if (!AddValueText(&b, v, 0)) return nullptr;
    return BuilderFinish(&b);
}

// The value as an integer and its type; a string is read as PowerShell converts one to a
// number. Long strings take steps for their reading.
bool ToNumber(Eval* e, const EvalValue* v, int64_t* out, uint32_t* type) {
    switch (v->kind) {
    case EVAL_INT:
        *out = v->number;
        *type = v->aux;
        return true;
    // A char counts as its code unit: the char '5' gives 53, while the string "5" gives 5.
    case EVAL_CHAR:
    case EVAL_BOOL:
    case EVAL_ENUM:
        *out = v->number;
        *type = EVAL_INT32;
        return true;
    case EVAL_STRING:
        if (v->length > 64 && !DeepStep(e->request, v->length / 64)) return false;
        if (!ParseIntegerText(v->chars, v->length, out)) return false;
        *type = FitsInt32(*out) ? EVAL_INT32 : EVAL_INT64;
        return true;
    // Null, arrays and bytes have no number here; they fail instead of counting as 0.
    default: return false;
    }
}

bool ToInteger(Eval* e, const EvalValue* v, int64_t* out) {
    uint32_t type = 0;
    return ToNumber(e, v, out, &type);
}

// An integer argument PowerShell converts to an int (a count, an index, a range end): false
// beyond the int range.
bool ToInt32(Eval* e, const EvalValue* v, int64_t* out) { return ToInteger(e, v, out) && FitsInt32(*out); }

// A char from a one-character string or a code unit; a double is not converted (that
// conversion fails in .NET).
EvalValue* ToChar(Eval* e, EvalValue* v) {
    if (v->kind == EVAL_CHAR) return v;
    // The string "5" becomes the char '5', unit 53, whereas the integer 5 becomes unit 5.
    if (v->kind == EVAL_STRING) return v->length == 1 ? NewInt(e, v->chars[0], EVAL_CHAR) : nullptr;
    // This must come before ToInteger, which drops the type and would let a double through as an
    // integer.
    if (v->kind == EVAL_INT && v->aux == EVAL_DOUBLE) return nullptr;
    int64_t n = 0;
    if (!ToInteger(e, v, &n) || n < 0 || n > 0xFFFF) return nullptr;
    return NewInt(e, n, EVAL_CHAR);
}

EvalValue* ToBytes(Eval* e, EvalValue* v) {
    if (v->kind == EVAL_BYTES) return v;
    const uint32_t count = ItemCount(v);
    // The steps are paid before the allocation and the loop: 100 items cost 1 + 100 / 16 = 7.
    if (!DeepStep(e->request, 1 + count / 16)) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    out->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, static_cast<uint64_t>(count) + 1));
    if (out->bytes == nullptr) return nullptr;
    out->length = count;
    for (uint32_t i = 0; i < count; i++) {
        int64_t n = 0;
        // One item outside 0 to 255 fails the whole conversion; 256 is not cut down to 0.
        if (!ToInteger(e, ItemAt(v, i), &n) || n < 0 || n > 255) return nullptr;
        out->bytes[i] = static_cast<uint8_t>(n);
    }
    return out;
}

// The result says whether the condition could be decided, and *truth is set only then. Callers
// must not read false as a false condition.
bool IsTrue(const EvalValue* v, uint32_t depth, bool* truth) {
    switch (v->kind) {
    case EVAL_NULL: *truth = false; return true;
    case EVAL_BOOL:
    case EVAL_INT: *truth = v->number != 0; return true;
    // Only the length counts, so "0" and "False" are true.
    case EVAL_STRING: *truth = v->length > 0; return true;
    case EVAL_CHAR: return false;
    case EVAL_BYTES:
        *truth = v->length > 1 || (v->length == 1 && v->bytes[0] != 0);
        return true;
    case EVAL_ARRAY:
        // An empty array is false and one of two or more items is true whatever they hold. A
        // single item decides for itself, so an array holding just 0 is false.
        if (v->length != 1) {
            *truth = v->length > 1;
            return true;
        }
        return depth < 16 && IsTrue(v->items[0], depth + 1, truth);
    default: *truth = true; return true;   // an object
    }
}

}  // namespace evaluator

using namespace evaluator;

bool EvalIsTrue(const EvalValue* value, bool* truth) { return IsTrue(value, 0, truth); }

bool EvalToString(DeepRequest* request, const EvalValue* value, uint16_t** chars, uint32_t* length) {
    // This Eval has no locals, so FindLocal finds nothing and $ofs can come only from the
    // request's bindings.
    Eval e{};
    e.request = request;
    // The const_cast only serves the signature: a string is returned untouched and other kinds are
    // just read. For a string, *chars therefore points into value itself.
    EvalValue* s = ToStringValue(&e, const_cast<EvalValue*>(value));
    if (s == nullptr) return false;
    *chars = s->chars;
    *length = s->length;
    return true;
}
