// The operators on values: arithmetic on .NET's integer types, concatenation and repetition,
// composite formatting (-f), ranges, -join, and the comparisons.
#include "normalizer/evaluator_internal.h"

namespace evaluator {

namespace {

constexpr int64_t MAX_RANGE = 1 << 20;

// The units a value's text has when that is known without building it (a string or a char),
// else 0.
uint64_t KnownTextLength(const EvalValue* v) {
    return v->kind == EVAL_STRING ? v->length : v->kind == EVAL_CHAR ? 1 : 0;
}

// a + b into builder: a buffer as long as both when their lengths are known (and the sum
// passes the value bound, which the adding then records), else a small one that grows.
bool ConcatenateInto(Builder* builder, Eval* e, EvalValue* a, EvalValue* b) {
    const bool exact = (a->kind == EVAL_STRING || a->kind == EVAL_CHAR) && (b->kind == EVAL_STRING || b->kind == EVAL_CHAR);
    const uint64_t known = KnownTextLength(a) + KnownTextLength(b);
    if (!(exact && known * 2 <= DEEP_MAX_VALUE ? BuilderInitExact(builder, e, known) : BuilderInit(builder, e, 16))) return false;
    return AddValueText(builder, a, 0) && AddValueText(builder, b, 0);
}

EvalValue* Concatenate(Eval* e, EvalValue* a, EvalValue* b) {
    Builder builder;
    if (!ConcatenateInto(&builder, e, a, b)) return nullptr;
    return BuilderFinish(&builder);
}

bool Concatenates(const EvalValue* a, const EvalValue* b) {
    return a->kind == EVAL_STRING || (a->kind == EVAL_CHAR && (b->kind == EVAL_CHAR || b->kind == EVAL_STRING));
}

EvalValue* JoinArrays(Eval* e, EvalValue* a, EvalValue* b) {
    const uint64_t n = static_cast<uint64_t>(ItemCount(a)) + ItemCount(b);
    EvalValue* out = NewArray(e, n);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < ItemCount(a); i++) out->items[i] = ItemAt(a, i);
    for (uint32_t i = 0; i < ItemCount(b); i++) out->items[ItemCount(a) + i] = ItemAt(b, i);
    return DeepStep(e->request, n / 16) ? out : nullptr;
}

bool Beyond(int64_t n, int64_t magnitude) { return n > magnitude || n < -magnitude; }

constexpr int ORDER_UNKNOWN = 2;

// Strings compare by the culture's rules, which are only plain here: equal code units are equal,
// and printable ASCII that differs is unequal (ignoring case unless caseSensitive); letters and
// digits order as the culture orders them (letters alphabetically, a lower-case letter before
// its capital). Anything else (control and non-ASCII characters, which the culture may ignore or
// fold, and the order of punctuation) is unknown. -1, 0, 1 or ORDER_UNKNOWN.
int CompareText(Eval* e, const EvalValue* a, const EvalValue* b, bool ordering, bool caseSensitive) {
    if (!DeepStep(e->request, 1 + (static_cast<uint64_t>(a->length) + b->length) / 64)) return ORDER_UNKNOWN;
    const uint32_t n = a->length < b->length ? a->length : b->length;
    if (!ordering) {
        bool same = a->length == b->length;
        for (uint32_t i = 0; same && i < n; i++) same = a->chars[i] == b->chars[i];
        if (same) return 0;
        const EvalValue* const both[] = {a, b};
        for (const EvalValue* v : both) {
            for (uint32_t i = 0; i < v->length; i++) {
                if (v->chars[i] < 0x20 || v->chars[i] > 0x7E) return ORDER_UNKNOWN;
            }
        }
        if (caseSensitive || a->length != b->length) return 1;
        for (uint32_t i = 0; i < n; i++) {
            if (LowerAsciiUnit(a->chars[i]) != LowerAsciiUnit(b->chars[i])) return 1;
        }
        return 0;
    }
    const EvalValue* const both[] = {a, b};
    for (const EvalValue* v : both) {
        for (uint32_t i = 0; i < v->length; i++) {
            if (!IsAlphanumericUnit(v->chars[i])) return ORDER_UNKNOWN;
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        const uint16_t x = LowerAsciiUnit(a->chars[i]), y = LowerAsciiUnit(b->chars[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a->length != b->length) return a->length < b->length ? -1 : 1;
    for (uint32_t i = 0; caseSensitive && i < n; i++) {
        if (a->chars[i] != b->chars[i]) return a->chars[i] > b->chars[i] ? -1 : 1;
    }
    return 0;
}

// a op b for a value a that is not a list: the right side converted to the left side's kind, as
// PowerShell compares. False when unknown.
bool CompareScalar(Eval* e, EvalValue* a, EvalValue* b, uint32_t op, bool caseSensitive, bool* out) {
    const bool ordering = op >= CMP_GT;
    int order = ORDER_UNKNOWN;
    if (b->kind == EVAL_ARRAY || b->kind == EVAL_BYTES) {
        if (a->kind != EVAL_NULL || ordering) return false;
        order = 1;
    } else if (a->kind == EVAL_NULL || b->kind == EVAL_NULL) {
        if (ordering) return false;
        order = a->kind == b->kind ? 0 : 1;
    } else if (a->kind == EVAL_BOOL) {
        bool y = false;
        if (ordering || !IsTrue(b, 0, &y)) return false;
        order = (a->number != 0) == y ? 0 : 1;
    } else if (a->kind == EVAL_STRING) {
        EvalValue* t = b->kind == EVAL_STRING ? b
                       : (b->kind == EVAL_INT || b->kind == EVAL_CHAR || b->kind == EVAL_BOOL) ? ToStringValue(e, b)
                                                                                             : nullptr;
        if (t == nullptr) return false;
        order = CompareText(e, a, t, ordering, caseSensitive);
    } else if (a->kind == EVAL_INT || a->kind == EVAL_CHAR) {
        int64_t x = a->number, y = 0;
        const bool chars = a->kind == EVAL_CHAR && (b->kind == EVAL_CHAR || b->kind == EVAL_STRING);
        if (b->kind == EVAL_INT || b->kind == EVAL_CHAR) {
            y = b->number;
        } else if (b->kind == EVAL_STRING && a->kind == EVAL_CHAR) {
            if (b->length != 1) return false;
            y = b->chars[0];
        } else if (b->kind != EVAL_STRING || !ToInteger(e, b, &y)) {
            return false;
        }
        if (chars && x != y) {
            // Characters compare as text: ASCII ignoring case; others are not known here.
            if (ordering || x > 0x7F || y > 0x7F) return false;
            if (!caseSensitive) {
                x = LowerAsciiUnit(static_cast<uint16_t>(x));
                y = LowerAsciiUnit(static_cast<uint16_t>(y));
            }
        }
        order = x < y ? -1 : x > y ? 1 : 0;
    }
    if (order == ORDER_UNKNOWN) return false;
    switch (op) {
    case CMP_EQ: *out = order == 0; break;
    case CMP_NE: *out = order != 0; break;
    case CMP_GT: *out = order > 0; break;
    case CMP_GE: *out = order >= 0; break;
    case CMP_LT: *out = order < 0; break;
    default: *out = order <= 0; break;
    }
    return true;
}

}  // namespace

// A string or an array repeated times times: the piece once, then the part built so far copied
// onto itself, so the work is the size of the result.
EvalValue* Repeat(Eval* e, EvalValue* a, EvalValue* count) {
    int64_t times = 0;
    if (!ToInteger(e, count, &times) || times < 0) return nullptr;
    const uint64_t unit = a->kind == EVAL_STRING ? 2 : sizeof(EvalValue*);
    uint64_t total = 0;
    if (!CheckedMul<uint64_t>(a->length, static_cast<uint64_t>(times), &total)) {
        if (!e->request->exhausted) e->request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
        return nullptr;
    }
    if (!DeepWithinValue(e->request, total, unit)) return nullptr;
    if (a->length == 0 && !FitsInt32(times)) return nullptr;   // the count is converted to an int
    if (!DeepStep(e->request, 1 + total * unit / 64)) return nullptr;
    EvalValue* out = a->kind == EVAL_STRING ? NewString(e, total) : NewArray(e, total);
    if (out == nullptr) return nullptr;
    uint8_t* bytes = a->kind == EVAL_STRING ? reinterpret_cast<uint8_t*>(out->chars) : reinterpret_cast<uint8_t*>(out->items);
    const uint8_t* piece = a->kind == EVAL_STRING ? reinterpret_cast<const uint8_t*>(a->chars)
                                                  : reinterpret_cast<const uint8_t*>(a->items);
    const uint64_t size = total * unit;
    uint64_t done = total == 0 ? 0 : a->length * unit;
    if (done > 0) MemCopy(bytes, piece, done);
    while (done < size) {
        const uint64_t n = done < size - done ? done : size - done;
        MemCopy(bytes + done, bytes, n);
        done += n;
    }
    return out;
}

// x op y on integers as PowerShell computes them: exact in the operands' type (long when either
// is one, else int); an int result that does not fit an int becomes a double, which is known
// while it is integral, not zero and below 10^15 (where a double is written like an integer).
// Everything else is unknown: a long that overflows (a double with an exponent), fractions,
// division by zero, the one overflowing remainder, and unsigned operands.
EvalValue* IntegerArithmetic(Eval* e, char op, int64_t x, uint32_t tx, int64_t y, uint32_t ty) {
    if (tx == EVAL_UNSIGNED || ty == EVAL_UNSIGNED) return nullptr;
    const bool dbl = tx == EVAL_DOUBLE || ty == EVAL_DOUBLE;
    const bool wide = tx == EVAL_INT64 || ty == EVAL_INT64;
    constexpr int64_t kExact = int64_t{1} << 53;    // every integer up to here is a double
    constexpr int64_t kWritten = 1000000000000000;  // a double from here on has an exponent
    if (dbl && (Beyond(x, kExact) || Beyond(y, kExact))) return nullptr;
    int64_t r = 0;
    switch (op) {
    case '+':
        if (!CheckedAdd(x, y, &r)) return nullptr;
        break;
    case '-':
        if (!CheckedSub(x, y, &r)) return nullptr;
        break;
    case '*':
        if (!CheckedMul(x, y, &r)) return nullptr;
        break;
    case '/':
        if (y == 0) return nullptr;
        if (y == -1) {
            if (!CheckedSub<int64_t>(0, x, &r)) return nullptr;   // the lowest long divided by -1
        } else {
            if (x % y != 0) return nullptr;                       // no fractions
            r = x / y;
        }
        break;
    case '%':
        if (y == 0) return nullptr;
        if (y == -1) {
            if (x == (wide ? INT64_MIN : INT32_MIN)) return nullptr;   // overflows in .NET
            r = 0;
        } else {
            r = x % y;
        }
        break;
    case 'x':
    case '&':
    case '|':
        if (dbl) return nullptr;
        r = op == 'x' ? (x ^ y) : op == '&' ? (x & y) : (x | y);
        return NewNumber(e, r, wide ? EVAL_INT64 : EVAL_INT32);
    default: return nullptr;
    }
    if (!dbl && (wide || FitsInt32(r))) return NewNumber(e, r, wide ? EVAL_INT64 : EVAL_INT32);
    if (r == 0 || Beyond(r, kWritten - 1)) return nullptr;
    return NewNumber(e, r, EVAL_DOUBLE);
}

EvalValue* Arithmetic(Eval* e, char op, EvalValue* a, EvalValue* b) {
    if (op == '+') {
        if (a->kind == EVAL_STRING) return Concatenate(e, a, b);
        if (a->kind == EVAL_ARRAY) return JoinArrays(e, a, b);
        // A char on the left concatenates a char or a string; with a number it is not known.
        if (a->kind == EVAL_CHAR) return b->kind == EVAL_CHAR || b->kind == EVAL_STRING ? Concatenate(e, a, b) : nullptr;
    }
    if (op == '*' && (a->kind == EVAL_STRING || a->kind == EVAL_ARRAY)) return Repeat(e, a, b);
    int64_t x = 0, y = 0;
    uint32_t tx = 0, ty = 0;
    if (a->kind == EVAL_ARRAY || b->kind == EVAL_ARRAY) return nullptr;
    if (a->kind == EVAL_ENUM || b->kind == EVAL_ENUM) return nullptr;   // the enum's own type decides
    if (!ToNumber(e, a, &x, &tx) || !ToNumber(e, b, &y, &ty)) return nullptr;
    return IntegerArithmetic(e, op, x, tx, y, ty);
}

EvalValue* ChainArithmetic(Eval* e, ConcatChain* chain, char op, EvalValue* a, EvalValue* b) {
    if (op != '+' || !Concatenates(a, b)) return Arithmetic(e, op, a, b);
    Builder builder;
    if (chain->value == nullptr || a != chain->value) {
        chain->value = nullptr;
        if (!ConcatenateInto(&builder, e, a, b)) return nullptr;
    } else {
        // The steps a copy of the string so far would take, then b added after it.
        builder = Builder{e, a->chars, a->length, chain->capacity};
        if (!DeepStep(e->request, 1 + builder.length / 64) || !AddValueText(&builder, b, 0)) {
            chain->value = nullptr;
            return nullptr;
        }
        a->chars = builder.chars;
        a->length = static_cast<uint32_t>(builder.length);
        chain->capacity = builder.capacity;
        return a;
    }
    chain->value = BuilderFinish(&builder);
    chain->capacity = builder.capacity;
    return chain->value;
}

// Composite formatting: {n}, {n,w}, {{ and }}; a format part after ":" is not known.
EvalValue* Format(Eval* e, EvalValue* formatValue, EvalValue* args) {
    EvalValue* format = ToStringValue(e, formatValue);
    if (format == nullptr) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, format->length + 16)) return nullptr;
    Builder piece{};
    const uint16_t* f = format->chars;
    for (uint32_t i = 0; i < format->length; i++) {
        const uint16_t c = f[i];
        if (c == '{' && i + 1 < format->length && f[i + 1] == '{') {
            if (!BuilderAddUnit(&b, '{')) return nullptr;
            i++;
            continue;
        }
        if (c == '}' && i + 1 < format->length && f[i + 1] == '}') {
            if (!BuilderAddUnit(&b, '}')) return nullptr;
            i++;
            continue;
        }
        if (c == '}') return nullptr;
        if (c != '{') {
            if (!BuilderAddUnit(&b, c)) return nullptr;
            continue;
        }
        uint32_t k = i + 1;
        int64_t index = 0;
        uint32_t digits = 0;
        while (k < format->length && f[k] == ' ') k++;
        while (k < format->length && f[k] >= '0' && f[k] <= '9' && digits < 6) index = index * 10 + (f[k++] - '0'), digits++;
        while (k < format->length && f[k] == ' ') k++;
        int64_t width = 0;
        bool left = false;
        if (k < format->length && f[k] == ',') {
            k++;
            while (k < format->length && f[k] == ' ') k++;
            if (k < format->length && f[k] == '-') left = true, k++;
            uint32_t w = 0;
            while (k < format->length && f[k] >= '0' && f[k] <= '9' && w < 4) width = width * 10 + (f[k++] - '0'), w++;
            if (w == 0) return nullptr;
            while (k < format->length && f[k] == ' ') k++;
        }
        if (digits == 0 || k >= format->length || f[k] != '}') return nullptr;
        if (index >= ItemCount(args)) return nullptr;
        // The argument's text: a string's own units (with the steps its copy took), anything
        // else built in one buffer all the placeholders of the format share.
        const EvalValue* arg = ItemAt(args, static_cast<uint32_t>(index));
        const uint16_t* text = nullptr;
        uint64_t textLength = 0;
        if (arg->kind == EVAL_STRING) {
            if (!DeepStep(e->request, 1 + arg->length / 64)) return nullptr;
            text = arg->chars;
            textLength = arg->length;
        } else {
            if (piece.chars == nullptr && !BuilderInit(&piece, e, 16)) return nullptr;
            piece.length = 0;
            if (!AddValueText(&piece, arg, 0)) return nullptr;
            text = piece.chars;
            textLength = piece.length;
        }
        for (int64_t pad = static_cast<int64_t>(textLength); !left && pad < width; pad++) {
            if (!BuilderAddUnit(&b, ' ')) return nullptr;
        }
        if (!BuilderAdd(&b, text, textLength)) return nullptr;
        for (int64_t pad = static_cast<int64_t>(textLength); left && pad < width; pad++) {
            if (!BuilderAddUnit(&b, ' ')) return nullptr;
        }
        i = k;
    }
    return BuilderFinish(&b);
}

// from..to: the ends are converted to ints, so their difference fits a long.
EvalValue* Range(Eval* e, EvalValue* a, EvalValue* b) {
    int64_t from = 0, to = 0;
    if (!ToInt32(e, a, &from) || !ToInt32(e, b, &to)) return nullptr;
    const int64_t count = (to >= from ? to - from : from - to) + 1;
    if (count > MAX_RANGE) {
        if (!e->request->exhausted) e->request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
        return nullptr;
    }
    EvalValue* out = NewArray(e, static_cast<uint64_t>(count));
    if (out == nullptr || !DeepStep(e->request, static_cast<uint64_t>(count))) return nullptr;
    for (int64_t i = 0; i < count; i++) {
        out->items[i] = NewInt(e, to >= from ? from + i : from - i);
        if (out->items[i] == nullptr) return nullptr;
    }
    return out;
}

EvalValue* JoinItems(Eval* e, EvalValue* list, EvalValue* separator) {
    EvalValue* sep = separator != nullptr ? ToStringValue(e, separator) : nullptr;
    if (separator != nullptr && sep == nullptr) return nullptr;
    // A first guess of the joined length from the strings and chars among the items, so that
    // the buffer seldom grows; past the value bound the adding records it, as it always did.
    uint64_t known = 0;
    if (list->kind != EVAL_BYTES) {
        const uint64_t gaps = ItemCount(list) > 1 ? ItemCount(list) - 1 : 0;
        if (sep != nullptr && !CheckedMul<uint64_t>(sep->length, gaps, &known)) known = DEEP_MAX_VALUE;
        for (uint32_t i = 0; i < ItemCount(list) && known * 2 <= DEEP_MAX_VALUE; i++) known += KnownTextLength(ItemAt(list, i));
    }
    Builder b;
    if (!BuilderInit(&b, e, known * 2 <= DEEP_MAX_VALUE ? known : 16)) return nullptr;
    if (list->kind == EVAL_BYTES) {
        for (uint32_t i = 0; i < list->length; i++) {
            if (i > 0 && sep != nullptr && !BuilderAdd(&b, sep->chars, sep->length)) return nullptr;
            if (!AddInteger(&b, list->bytes[i])) return nullptr;
        }
        return BuilderFinish(&b);
    }
    for (uint32_t i = 0; i < ItemCount(list); i++) {
        if (i > 0 && sep != nullptr && !BuilderAdd(&b, sep->chars, sep->length)) return nullptr;
        if (!AddValueText(&b, ItemAt(list, i), 0)) return nullptr;
    }
    return BuilderFinish(&b);
}

// a op b: a boolean, or for a list on the left the elements for which the comparison holds.
EvalValue* Compare(Eval* e, uint32_t op, bool caseSensitive, EvalValue* a, EvalValue* b) {
    if (a->kind != EVAL_ARRAY && a->kind != EVAL_BYTES) {
        bool truth = false;
        return CompareScalar(e, a, b, op, caseSensitive, &truth) ? NewBool(e, truth) : nullptr;
    }
    EvalValue* out = NewArray(e, a->length);
    if (out == nullptr || !DeepStep(e->request, a->length)) return nullptr;
    uint32_t count = 0;
    for (uint32_t i = 0; i < a->length; i++) {
        EvalValue* item = a->kind == EVAL_BYTES ? NewInt(e, a->bytes[i]) : a->items[i];
        bool truth = false;
        if (item == nullptr || !CompareScalar(e, item, b, op, caseSensitive, &truth)) return nullptr;
        if (truth) out->items[count++] = item;
    }
    out->length = count;
    return out;
}

}  // namespace evaluator

using namespace evaluator;

EvalValue* EvalArithmetic(DeepRequest* request, char op, EvalValue* a, EvalValue* b) {
    Eval e{};
    e.request = request;
    return DeepStep(request, 1) ? Arithmetic(&e, op, a, b) : nullptr;
}
