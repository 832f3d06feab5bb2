// The static evaluator: a recursive-descent reader of PowerShell expressions that computes
// their values as it reads them. Every value lives in the request's memory and counts against
// its budget; every operation takes evaluation steps; a bound reached makes the value unknown.
#include "normalizer/evaluator.h"

#include "normalizer/deep_codec.h"
#include "normalizer/deep_constants.h"
#include "normalizer/deep_secure.h"
#include "normalizer/deep_functions.h"

namespace {

constexpr int64_t MAX_RANGE = 1 << 20;

enum Encoding : uint32_t { ENC_UNICODE = 1, ENC_UTF8, ENC_ASCII, ENC_DEFAULT, ENC_UTF32, ENC_BIGENDIAN };

// Automatic variables whose names a wildcard of Get-Variable may select.
const char* const kAutomaticNames[] = {
    "$", "?", "^", "_", "args", "ConfirmPreference", "ConsoleFileName", "DebugPreference", "Error",
    "ErrorActionPreference", "ErrorView", "ExecutionContext", "false", "FormatEnumerationLimit", "HOME", "Host",
    "InformationPreference", "input", "MaximumAliasCount", "MaximumDriveCount", "MaximumErrorCount",
    "MaximumFunctionCount", "MaximumHistoryCount", "MaximumVariableCount", "MyInvocation", "NestedPromptLevel",
    "null", "OutputEncoding", "PID", "PROFILE", "ProgressPreference", "PSBoundParameters", "PSCommandPath",
    "PSCulture", "PSDefaultParameterValues", "PSEmailServer", "PSHOME", "PSScriptRoot", "PSSessionApplicationName",
    "PSSessionConfigurationName", "PSSessionOption", "PSUICulture", "PSVersionTable", "PWD", "ShellId",
    "StackTrace", "true", "VerbosePreference", "WarningPreference", "WhatIfPreference",
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
uint16_t LowerUnit(uint16_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint16_t>(c - 'A' + 'a') : c; }
uint16_t UpperUnit(uint16_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint16_t>(c - 'a' + 'A') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '-' || c == '.' ||
           c == ':' || c == '\\' || c == '*' || c == '?';
}
bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_'; }

// Case-insensitive comparison of s[0..n) with a lower-case literal.
bool WordIs(const char* s, uint32_t n, const char* literal) {
    uint32_t i = 0;
    for (; i < n; i++) {
        if (literal[i] == '\0' || Lower(s[i]) != literal[i]) return false;
    }
    return literal[i] == '\0';
}

// A variable set inside the expression being evaluated ($OFS by Set-Item, an assignment in
// $( )): seen by what follows it in the same evaluation, forgotten after it.
struct EvalLocal {
    EvalLocal* next;
    char* name;   // lower-cased, NUL-terminated
    uint32_t length;
    EvalValue* value;
};

struct Eval {
    DeepRequest* request;
    const char* s;
    uint32_t pos;
    uint32_t end;
    uint32_t ops;
    uint32_t nesting;
    bool allowBinding;
    EvalValue* underscore;   // $_ inside a ForEach-Object block
    EvalLocal** locals;      // shared by every part of one evaluation; null: none can be set
    uint32_t prefixNesting;  // the nesting of the outermost expression when a prefix of the text
                             // may be read (0: the whole text must be)
};

// ---- values ------------------------------------------------------------------------------------

EvalValue* NewValue(Eval* e, uint32_t kind) {
    auto* v = static_cast<EvalValue*>(DeepAlloc(e->request, sizeof(EvalValue)));
    if (v == nullptr) return nullptr;
    MemSet(v, 0, sizeof(EvalValue));
    v->kind = kind;
    return v;
}

bool FitsInt32(int64_t n) { return n >= INT32_MIN && n <= INT32_MAX; }

// An integer of the given type; an int beyond the int range is a long.
EvalValue* NewNumber(Eval* e, int64_t n, uint32_t type) {
    EvalValue* v = NewValue(e, EVAL_INT);
    if (v == nullptr) return nullptr;
    v->number = n;
    v->aux = type == EVAL_INT32 && !FitsInt32(n) ? EVAL_INT64 : type;
    return v;
}

EvalValue* NewInt(Eval* e, int64_t n, uint32_t kind = EVAL_INT) {
    if (kind == EVAL_INT) return NewNumber(e, n, EVAL_INT32);
    EvalValue* v = NewValue(e, kind);
    if (v != nullptr) v->number = n;
    return v;
}

EvalValue* NewString(Eval* e, uint64_t length) {
    if (!DeepWithinValue(e->request, length, 2)) return nullptr;
    EvalValue* v = NewValue(e, EVAL_STRING);
    if (v == nullptr) return nullptr;
    v->chars = static_cast<uint16_t*>(DeepAlloc(e->request, length * 2 + 2));
    if (v->chars == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(length);
    return v;
}

EvalValue* StringOf(Eval* e, const uint16_t* chars, uint64_t length) {
    EvalValue* v = NewString(e, length);
    if (v != nullptr && length > 0) MemCopy(v->chars, chars, length * 2);
    return v;
}

EvalValue* StringOfAscii(Eval* e, const char* text, uint32_t length) {
    EvalValue* v = NewString(e, length);
    if (v == nullptr) return nullptr;
    for (uint32_t i = 0; i < length; i++) v->chars[i] = static_cast<uint8_t>(text[i]);
    return v;
}

EvalValue* NewArray(Eval* e, uint64_t count) {
    if (!DeepWithinValue(e->request, count, sizeof(EvalValue*))) return nullptr;
    EvalValue* v = NewValue(e, EVAL_ARRAY);
    if (v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(e->request, count * sizeof(EvalValue*) + sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(count);
    return v;
}

// The elements of a value seen as a list: an array's items, or the value alone.
uint32_t ItemCount(const EvalValue* v) { return v->kind == EVAL_ARRAY ? v->length : 1; }
EvalValue* ItemAt(EvalValue* v, uint32_t i) { return v->kind == EVAL_ARRAY ? v->items[i] : v; }

// A growing string under construction.
struct Builder {
    Eval* e;
    uint16_t* chars;
    uint64_t length;
    uint64_t capacity;
};

// The capacity is only a first guess: it never exceeds the value bound, whatever is asked.
bool BuilderInit(Builder* b, Eval* e, uint64_t capacity) {
    b->e = e;
    b->length = 0;
    b->capacity = capacity < 16 ? 16 : capacity > DEEP_MAX_VALUE / 2 ? DEEP_MAX_VALUE / 2 : capacity;
    b->chars = static_cast<uint16_t*>(DeepAlloc(e->request, b->capacity * 2));
    return b->chars != nullptr;
}

// Makes room for n more units; false (the value bound recorded) when the string would pass it.
bool BuilderReserve(Builder* b, uint64_t n) {
    uint64_t needed = 0;
    if (!CheckedAdd(b->length, n, &needed) || !DeepWithinValue(b->e->request, needed, 2)) return false;
    if (needed > b->capacity) {
        // capacity <= DEEP_MAX_VALUE / 2 here, so the doubling cannot wrap.
        uint64_t grown = b->capacity * 2;
        while (grown < needed) grown *= 2;
        if (grown > DEEP_MAX_VALUE / 2) grown = DEEP_MAX_VALUE / 2;
        auto* bigger = static_cast<uint16_t*>(DeepAlloc(b->e->request, grown * 2));
        if (bigger == nullptr) return false;
        MemCopy(bigger, b->chars, b->length * 2);
        b->chars = bigger;
        b->capacity = grown;
    }
    return true;
}

bool BuilderAdd(Builder* b, const uint16_t* chars, uint64_t n) {
    if (!BuilderReserve(b, n)) return false;
    if (n > 0) MemCopy(b->chars + b->length, chars, n * 2);
    b->length += n;
    return DeepStep(b->e->request, 1 + n / 64);
}

// One unit, the common case: stored directly while the buffer has room, with the same step
// BuilderAdd takes for it.
inline bool BuilderAddUnit(Builder* b, uint16_t c) {
    if (b->length + 1 > b->capacity) return BuilderAdd(b, &c, 1);
    b->chars[b->length++] = c;
    return DeepStep(b->e->request, 1);
}

EvalValue* BuilderFinish(Builder* b) {
    EvalValue* v = NewValue(b->e, EVAL_STRING);
    if (v == nullptr) return nullptr;
    v->chars = b->chars;
    v->length = static_cast<uint32_t>(b->length);
    return v;
}

bool AddInteger(Builder* b, int64_t n) {
    char digits[24];
    uint32_t k = 0;
    uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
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

bool AddValueText(Builder* b, const EvalValue* v, uint32_t depth);

// The walk takes a step per 16 variables passed, so that many variables set in one expression
// cost what they make the evaluator do.
EvalValue* FindLocal(Eval* e, const char* name, uint32_t length) {
    if (e->locals == nullptr) return nullptr;
    uint32_t walked = 0;
    EvalValue* found = nullptr;
    for (EvalLocal* l = *e->locals; l != nullptr && found == nullptr; l = l->next, walked++) {
        if (l->length == length && WordIs(name, length, l->name)) found = l->value;
    }
    if (walked >= 16) DeepStep(e->request, walked / 16);   // once spent, everything after stays unknown
    return found;
}

// The separator of arrays converted to strings: $ofs when set to a string, else a blank.
bool AddSeparator(Builder* b) {
    EvalValue* ofs = FindLocal(b->e, "ofs", 3);
    if (ofs == nullptr) ofs = FindBinding(b->e->request, "ofs", 3);
    if (ofs != nullptr && ofs->kind == EVAL_STRING) return BuilderAdd(b, ofs->chars, ofs->length);
    return BuilderAddUnit(b, ' ');
}

bool AddValueText(Builder* b, const EvalValue* v, uint32_t depth) {
    if (depth > 16) return false;
    switch (v->kind) {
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
    if (v->kind == EVAL_STRING) return v;
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    if (!AddValueText(&b, v, 0)) return nullptr;
    return BuilderFinish(&b);
}

// The digits of an integer at text[*i..end), decimal or hexadecimal after "0x", up to the first
// unit that is not one. The value must be one PowerShell holds in an int or a long: false for
// no digits, for a value past 2^63 - 1 (a decimal or double there) and for a hexadecimal one of
// 2^31 .. 2^32 - 1 (a negative int there).
template <typename Unit>
bool ReadDigits(const Unit* text, uint32_t* i, uint32_t end, int64_t* out) {
    uint64_t n = 0;
    uint32_t digits = 0;
    const bool hex = *i + 1 < end && text[*i] == '0' && (text[*i + 1] == 'x' || text[*i + 1] == 'X');
    if (hex) *i += 2;
    for (; *i < end; (*i)++, digits++) {
        const uint32_t c = text[*i] >= 'A' && text[*i] <= 'Z' ? text[*i] - 'A' + 'a' : text[*i];
        const int d = (c >= '0' && c <= '9') ? static_cast<int>(c - '0')
                      : (hex && c >= 'a' && c <= 'f') ? static_cast<int>(c - 'a' + 10)
                                                      : -1;
        if (d < 0) break;
        if (!CheckedMul<uint64_t>(n, hex ? 16 : 10, &n) || !CheckedAdd<uint64_t>(n, d, &n)) return false;
    }
    if (digits == 0 || n > static_cast<uint64_t>(INT64_MAX)) return false;
    if (hex && n > static_cast<uint64_t>(INT32_MAX) && n <= UINT32_MAX) return false;
    *out = static_cast<int64_t>(n);
    return true;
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
    if (i != length) return false;
    *out = negative ? -n : n;
    return true;
}

// The value as an integer and its type; a string is read as PowerShell converts one to a
// number. Long strings take steps for their reading.
bool ToNumber(Eval* e, const EvalValue* v, int64_t* out, uint32_t* type) {
    switch (v->kind) {
    case EVAL_INT:
        *out = v->number;
        *type = v->aux;
        return true;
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

// ---- reading -----------------------------------------------------------------------------------

void SkipBlanks(Eval* e) {
    while (e->pos < e->end && IsBlank(e->s[e->pos])) e->pos++;
}

bool At(Eval* e, char c) { return e->pos < e->end && e->s[e->pos] == c; }
bool AtPair(Eval* e, char a, char b) { return e->pos + 1 < e->end && e->s[e->pos] == a && e->s[e->pos + 1] == b; }

// An operator word "-name" at pos (no letter directly after it); its length or 0.
uint32_t OperatorAt(Eval* e, const char* name) {
    if (!At(e, '-')) return 0;
    uint32_t i = 0;
    while (name[i] != '\0') {
        if (e->pos + 1 + i >= e->end || Lower(e->s[e->pos + 1 + i]) != name[i]) return 0;
        i++;
    }
    const uint32_t after = e->pos + 1 + i;
    if (after < e->end && IsNameChar(e->s[after])) return 0;
    return i + 1;
}

bool Operation(Eval* e) {
    e->ops++;
    return DeepStep(e->request, 1);
}

EvalValue* ParsePipeline(Eval* e, bool outermost);
EvalValue* ParseExpression(Eval* e);
EvalValue* ParseLogical(Eval* e);
EvalValue* ParseUnary(Eval* e);
EvalValue* ParseStatements(Eval* e, char close);
EvalValue* ParseExpressionNoComma(Eval* e);
EvalValue* ParseComma(Eval* e);
EvalValue* MarshalStatic(Eval* e, const char* name, uint32_t n, EvalValue* args);
EvalValue* NewCredential(Eval* e, uint32_t form, EvalValue* args);
EvalValue* CredentialMember(Eval* e, EvalValue* c, const char* name, uint32_t n, EvalValue* args);

// A single-quoted string at pos ('' is one quote).
EvalValue* ReadSingleQuoted(Eval* e) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    e->pos++;
    for (;;) {
        if (e->pos >= e->end) return nullptr;
        const char c = e->s[e->pos++];
        if (c == '\'') {
            if (At(e, '\'')) {
                e->pos++;
                if (!BuilderAddUnit(&b, '\'')) return nullptr;
                continue;
            }
            return BuilderFinish(&b);
        }
        if (!BuilderAddUnit(&b, static_cast<uint8_t>(c))) return nullptr;
    }
}

EvalValue* ConstantValue(Eval* e, const DeepConstant* c) {
    const uint32_t n = StrLen(c->text);
    EvalValue* v = nullptr;
    switch (c->kind) {
    case DEEP_CONST_STRING: return StringOfAscii(e, c->text, n);
    case DEEP_CONST_INT: return NewNumber(e, c->number, EVAL_INT32);
    case DEEP_CONST_BOOL:
        v = NewValue(e, EVAL_BOOL);
        if (v != nullptr) v->number = c->number;
        return v;
    case DEEP_CONST_ENUM:
        v = StringOfAscii(e, c->text, n);
        if (v != nullptr) {
            v->kind = EVAL_ENUM;
            v->number = c->number;
        }
        return v;
    default: return nullptr;
    }
}

DeepBinding* BindingSlot(DeepRequest* request, const char* name, uint32_t length);

// A variable's value: $_, $null, what this evaluation set, inside a call of a script function
// $true, $false and the call's locals (and its callers'), a binding, then the table of
// well-known automatic and environment variables (*constant says the value came from there).
// A variable that was assigned something unknown stays unknown.
EvalValue* LookupVariable(Eval* e, const char* name, uint32_t length, bool* constant = nullptr) {
    if (length == 1 && name[0] == '_' && e->underscore != nullptr) return e->underscore;
    if (WordIs(name, length, "null")) return NewValue(e, EVAL_NULL);
    if (EvalValue* local = FindLocal(e, name, length)) return local;
    if (DeepInCall(e->request)) {
        if (WordIs(name, length, "true") || WordIs(name, length, "false")) return NewInt(e, Lower(name[0]) == 't', EVAL_BOOL);
        EvalValue* local = nullptr;
        if (DeepFindLocalSlow(e->request, name, length, &local)) return local;
    }
    if (length == 1 && name[0] == '_') return nullptr;
    if (DeepBinding* slot = BindingSlot(e->request, name, length)) return slot->value;   // null: unknown
    const DeepConstant* c = length > 4 && WordIs(name, 4, "env:") ? FindEnvironmentConstant(name + 4, length - 4)
                                                                   : FindAutomaticConstant(name, length);
    if (c == nullptr) return nullptr;
    if (constant != nullptr) *constant = true;
    return ConstantValue(e, c);
}

// Sets a variable from inside an expression: a binding where the evaluation may bind (a depth-0
// assignment), else a local one of this evaluation. Inside a call of a script function the
// variable belongs to the call's scope, which outlives this evaluation: not modelled, unknown.
bool SetVariable(Eval* e, const char* name, uint32_t length, EvalValue* value) {
    if (e->allowBinding) return BindVariable(e->request, name, length, value);
    if (e->locals == nullptr || length == 0 || DeepInCall(e->request)) return false;
    uint32_t walked = 0;
    for (EvalLocal* l = *e->locals; l != nullptr; l = l->next, walked++) {
        if (l->length == length && WordIs(name, length, l->name)) {
            l->value = value;
            return true;
        }
    }
    if (!DeepStep(e->request, 1 + walked / 16)) return false;
    auto* l = static_cast<EvalLocal*>(DeepAlloc(e->request, sizeof(EvalLocal) + static_cast<uint64_t>(length) + 1));
    if (l == nullptr) return false;
    l->name = reinterpret_cast<char*>(l + 1);
    for (uint32_t i = 0; i < length; i++) l->name[i] = Lower(name[i]);
    l->name[length] = '\0';
    l->length = length;
    l->value = value;
    l->next = *e->locals;
    *e->locals = l;
    return true;
}

// $name, ${name} or $scope:name at pos; the name's bounds.
bool ReadVariableName(Eval* e, uint32_t* start, uint32_t* length) {
    if (!At(e, '$')) return false;
    e->pos++;
    // Tokens come joined by blanks, so "${name}" may arrive as "$ { name }".
    uint32_t brace = e->pos;
    while (brace < e->end && e->s[brace] == ' ') brace++;
    if (brace < e->end && e->s[brace] == '{' && (brace == e->pos || (brace + 1 < e->end && e->s[brace + 1] == ' '))) {
        const bool joined = brace != e->pos;
        e->pos = brace + 1;
        while (joined && At(e, ' ')) e->pos++;
        uint32_t s = e->pos;
        while (e->pos < e->end && e->s[e->pos] != '}') e->pos++;
        if (e->pos >= e->end) return false;
        uint32_t stop = e->pos;
        while (joined && stop > s && e->s[stop - 1] == ' ') stop--;
        *start = s;
        *length = stop - s;
        e->pos++;
        return *length > 0;
    }
    uint32_t s = e->pos;
    if (At(e, '_') && !(e->pos + 1 < e->end && IsNameChar(e->s[e->pos + 1]))) {
        e->pos++;
        *start = s;
        *length = 1;
        return true;
    }
    while (e->pos < e->end && (IsNameChar(e->s[e->pos]) || e->s[e->pos] == ':')) e->pos++;
    // Scope prefixes name the same variable.
    static const char* const kScopes[] = {"global:", "script:", "local:"};
    for (const char* scope : kScopes) {
        uint32_t n = StrLen(scope);
        if (e->pos - s > n && WordIs(e->s + s, n, scope)) s += n;
    }
    *start = s;
    *length = e->pos - s;
    if (*length == 0) return false;
    // Of the drive-qualified names only $env:name is known (by its name with "env:").
    const bool env = *length > 4 && WordIs(e->s + s, 4, "env:");
    for (uint32_t i = env ? 4 : 0; i < *length; i++) {
        if (e->s[s + i] == ':') return false;
    }
    return true;
}

// A double-quoted string at pos, or with hereStop the body of a double-quoted here-string from
// pos to hereStop (where a quote is an ordinary character): $(..) and known variables
// interpolated, backtick escapes applied.
EvalValue* ReadDoubleQuoted(Eval* e, uint32_t hereStop = 0) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    if (hereStop == 0) e->pos++;
    for (;;) {
        if (hereStop != 0 && e->pos >= hereStop) return BuilderFinish(&b);
        if (e->pos >= e->end) return nullptr;
        const char c = e->s[e->pos];
        if (c == '"' && hereStop == 0) {
            e->pos++;
            if (At(e, '"')) {
                e->pos++;
                if (!BuilderAddUnit(&b, '"')) return nullptr;
                continue;
            }
            return BuilderFinish(&b);
        }
        if (c == '$' && e->pos + 1 < e->end) {
            const char n = e->s[e->pos + 1];
            if (n == '(') {
                e->pos += 2;
                EvalValue* inner = ParseStatements(e, ')');
                if (inner == nullptr || !AddValueText(&b, inner, 0)) return nullptr;
                if (!Operation(e)) return nullptr;
                continue;
            }
            if (IsNameChar(n) || n == '{') {
                uint32_t start = 0, length = 0;
                if (!ReadVariableName(e, &start, &length)) return nullptr;
                // A well-known constant in a string is no operation: "$env:windir\x" alone
                // stays as written, like a bare reference.
                bool constant = false;
                EvalValue* v = LookupVariable(e, e->s + start, length, &constant);
                if (v == nullptr || !AddValueText(&b, v, 0)) return nullptr;
                if (constant ? !DeepStep(e->request, 1) : !Operation(e)) return nullptr;
                continue;
            }
        }
        if (c == '`' && e->pos + 1 < e->end) {
            const char n = e->s[e->pos + 1];
            e->pos += 2;
            uint16_t unit = static_cast<uint8_t>(n);
            if (n == 'n') unit = '\n';
            if (n == 't') unit = '\t';
            if (n == 'r') unit = '\r';
            if (n == '0') unit = 0;
            if (!BuilderAddUnit(&b, unit)) return nullptr;
            continue;
        }
        e->pos++;
        if (!BuilderAddUnit(&b, static_cast<uint8_t>(c))) return nullptr;
    }
}

// @' .. '@ or @" .. "@: the lines between the opening and the closing line.
EvalValue* ReadHereString(Eval* e) {
    const char quote = e->s[e->pos + 1];
    uint32_t i = e->pos + 2;
    while (i < e->end && e->s[i] != '\n') i++;
    const uint32_t start = i < e->end ? i + 1 : i;
    uint32_t k = start;
    while (k + 1 < e->end && !(e->s[k] == quote && e->s[k + 1] == '@')) k++;
    if (k + 1 >= e->end) return nullptr;
    uint32_t stop = k;
    if (stop > start && e->s[stop - 1] == '\n') stop--;
    if (stop > start && e->s[stop - 1] == '\r') stop--;
    if (quote == '"' && stop > start) {
        // Interpolated like a double-quoted string, within the body only.
        const uint32_t savedEnd = e->end;
        e->pos = start;
        e->end = stop;
        EvalValue* v = ReadDoubleQuoted(e, stop);
        e->end = savedEnd;
        e->pos = k + 2;
        return v;
    }
    e->pos = k + 2;
    return StringOfAscii(e, e->s + start, stop > start ? stop - start : 0);
}

// An integer literal: an int when it fits, else a long.
EvalValue* ReadNumber(Eval* e) {
    int64_t n = 0;
    if (!ReadDigits(e->s, &e->pos, e->end, &n)) return nullptr;
    // A number glued to letters or a decimal point is not one this evaluator knows.
    if (e->pos < e->end && (IsNameChar(e->s[e->pos]) || (e->s[e->pos] == '.' && e->pos + 1 < e->end &&
                                                          IsDigit(e->s[e->pos + 1])))) {
        return nullptr;
    }
    return NewNumber(e, n, EVAL_INT32);
}

// [type]: the name lower-cased without blanks and without a leading "system.".
bool ReadTypeName(Eval* e, char* name, uint32_t capacity) {
    uint32_t depth = 0;
    uint32_t n = 0;
    e->pos++;
    while (e->pos < e->end) {
        const char c = e->s[e->pos++];
        if (c == '[') depth++;
        if (c == ']') {
            if (depth == 0) break;
            depth--;
        }
        if (IsBlank(c)) continue;
        if (n + 1 >= capacity) return false;
        name[n++] = Lower(c);
    }
    name[n] = '\0';
    if (n > 7 && WordIs(name, 7, "system.")) {
        MemMove(name, name + 7, n - 6);
    }
    return n > 0;
}


// ---- conversions and casts ---------------------------------------------------------------------

// A char from a one-character string or a code unit; a double is not converted (that
// conversion fails in .NET).
EvalValue* ToChar(Eval* e, EvalValue* v) {
    if (v->kind == EVAL_CHAR) return v;
    if (v->kind == EVAL_STRING) return v->length == 1 ? NewInt(e, v->chars[0], EVAL_CHAR) : nullptr;
    if (v->kind == EVAL_INT && v->aux == EVAL_DOUBLE) return nullptr;
    int64_t n = 0;
    if (!ToInteger(e, v, &n) || n < 0 || n > 0xFFFF) return nullptr;
    return NewInt(e, n, EVAL_CHAR);
}

EvalValue* ToBytes(Eval* e, EvalValue* v) {
    if (v->kind == EVAL_BYTES) return v;
    const uint32_t count = ItemCount(v);
    if (!DeepStep(e->request, 1 + count / 16)) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    out->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, static_cast<uint64_t>(count) + 1));
    if (out->bytes == nullptr) return nullptr;
    out->length = count;
    for (uint32_t i = 0; i < count; i++) {
        int64_t n = 0;
        if (!ToInteger(e, ItemAt(v, i), &n) || n < 0 || n > 255) return nullptr;
        out->bytes[i] = static_cast<uint8_t>(n);
    }
    return out;
}

EvalValue* Cast(Eval* e, const EvalValue* type, EvalValue* v);

// Converts every element (a string's characters for [char[]]).
EvalValue* CastEach(Eval* e, const char* elementType, EvalValue* v) {
    EvalValue element{};
    element.kind = EVAL_TYPE;
    element.text = const_cast<char*>(elementType);
    if (v->kind == EVAL_STRING && StrCmp(elementType, "char") == 0) {
        EvalValue* out = NewArray(e, v->length);
        if (out == nullptr) return nullptr;
        for (uint32_t i = 0; i < v->length; i++) {
            out->items[i] = NewInt(e, v->chars[i], EVAL_CHAR);
            if (out->items[i] == nullptr || !DeepStep(e->request, 1)) return nullptr;
        }
        return out;
    }
    if (v->kind == EVAL_BYTES) {
        EvalValue* out = NewArray(e, v->length);
        if (out == nullptr) return nullptr;
        for (uint32_t i = 0; i < v->length; i++) {
            EvalValue* n = NewInt(e, v->bytes[i]);
            if (n == nullptr || (out->items[i] = Cast(e, &element, n)) == nullptr) return nullptr;
        }
        return out;
    }
    const uint32_t count = ItemCount(v);
    EvalValue* out = NewArray(e, count);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < count; i++) {
        if ((out->items[i] = Cast(e, &element, ItemAt(v, i))) == nullptr) return nullptr;
    }
    return out;
}

// The integer types a cast converts to: the range a value must lie in (a conversion of a value
// outside it fails) and the type the result has in operations.
struct IntegerType {
    const char* name;
    int64_t min;
    int64_t max;
    uint32_t type;
};
const IntegerType kIntegerTypes[] = {
    {"int", INT32_MIN, INT32_MAX, EVAL_INT32},   {"int32", INT32_MIN, INT32_MAX, EVAL_INT32},
    {"long", INT64_MIN, INT64_MAX, EVAL_INT64},  {"int64", INT64_MIN, INT64_MAX, EVAL_INT64},
    {"int16", INT16_MIN, INT16_MAX, EVAL_INT32}, {"short", INT16_MIN, INT16_MAX, EVAL_INT32},
    {"byte", 0, UINT8_MAX, EVAL_INT32},          {"uint16", 0, UINT16_MAX, EVAL_UNSIGNED},
    {"uint32", 0, UINT32_MAX, EVAL_UNSIGNED},    {"uint64", 0, INT64_MAX, EVAL_UNSIGNED},
};

EvalValue* Cast(Eval* e, const EvalValue* type, EvalValue* v) {
    if (!DeepStep(e->request, 1)) return nullptr;
    const char* t = type->text;
    if (StrCmp(t, "char") == 0) return ToChar(e, v);
    if (StrCmp(t, "string") == 0) return ToStringValue(e, v);
    if (StrCmp(t, "bool") == 0 || StrCmp(t, "boolean") == 0) {
        // What a condition makes of the value: a number not zero, a string not empty.
        int64_t truth = 0;
        if (v->kind == EVAL_BOOL || v->kind == EVAL_INT || v->kind == EVAL_CHAR) truth = v->number != 0;
        else if (v->kind == EVAL_STRING) truth = v->length > 0;
        else if (v->kind != EVAL_NULL) return nullptr;
        EvalValue* out = NewValue(e, EVAL_BOOL);
        if (out != nullptr) out->number = truth;
        return out;
    }
    for (const IntegerType& integer : kIntegerTypes) {
        if (StrCmp(t, integer.name) != 0) continue;
        int64_t n = 0;
        if (!ToInteger(e, v, &n) || n < integer.min || n > integer.max) return nullptr;
        return NewNumber(e, n, integer.type);
    }
    if (StrCmp(t, "byte[]") == 0) return ToBytes(e, v);
    if (StrCmp(t, "char[]") == 0) return CastEach(e, "char", v);
    if (StrCmp(t, "int[]") == 0 || StrCmp(t, "int32[]") == 0) return CastEach(e, "int", v);
    if (StrCmp(t, "long[]") == 0) return CastEach(e, "long", v);
    if (StrCmp(t, "string[]") == 0) return CastEach(e, "string", v);
    if (StrCmp(t, "array") == 0 || StrCmp(t, "object[]") == 0) {
        if (v->kind == EVAL_ARRAY) return v;
        EvalValue* out = NewArray(e, 1);
        if (out != nullptr) out->items[0] = v;
        return out;
    }
    if (StrCmp(t, "scriptblock") == 0 && v->kind == EVAL_STRING) {
        EvalValue* out = StringOf(e, v->chars, v->length);
        if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
        return out;
    }
    return nullptr;
}

// ---- operators ---------------------------------------------------------------------------------

EvalValue* Concatenate(Eval* e, EvalValue* a, EvalValue* b) {
    Builder builder;
    if (!BuilderInit(&builder, e, 16)) return nullptr;
    if (!AddValueText(&builder, a, 0) || !AddValueText(&builder, b, 0)) return nullptr;
    return BuilderFinish(&builder);
}

EvalValue* JoinArrays(Eval* e, EvalValue* a, EvalValue* b) {
    const uint64_t n = static_cast<uint64_t>(ItemCount(a)) + ItemCount(b);
    EvalValue* out = NewArray(e, n);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < ItemCount(a); i++) out->items[i] = ItemAt(a, i);
    for (uint32_t i = 0; i < ItemCount(b); i++) out->items[ItemCount(a) + i] = ItemAt(b, i);
    return DeepStep(e->request, n / 16) ? out : nullptr;
}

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

bool Beyond(int64_t n, int64_t magnitude) { return n > magnitude || n < -magnitude; }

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

// Composite formatting: {n}, {n,w}, {{ and }}; a format part after ":" is not known.
EvalValue* Format(Eval* e, EvalValue* formatValue, EvalValue* args) {
    EvalValue* format = ToStringValue(e, formatValue);
    if (format == nullptr) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, format->length + 16)) return nullptr;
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
        Builder piece;
        if (!BuilderInit(&piece, e, 16) || !AddValueText(&piece, ItemAt(args, static_cast<uint32_t>(index)), 0)) {
            return nullptr;
        }
        for (int64_t pad = static_cast<int64_t>(piece.length); !left && pad < width; pad++) {
            if (!BuilderAddUnit(&b, ' ')) return nullptr;
        }
        if (!BuilderAdd(&b, piece.chars, piece.length)) return nullptr;
        for (int64_t pad = static_cast<int64_t>(piece.length); left && pad < width; pad++) {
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
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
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

EvalValue* PiecesToArray(Eval* e, const RegexPieces& pieces, EvalValue* into, uint32_t* at) {
    for (uint32_t i = 0; i < pieces.count; i++) {
        EvalValue* v = NewValue(e, EVAL_STRING);
        if (v == nullptr) return nullptr;
        v->chars = pieces.pieces[i];
        v->length = pieces.lengths[i];
        into->items[(*at)++] = v;
    }
    return into;
}

bool IsWhite(uint16_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The words of the value's text; the array is sized by a first count of them.
EvalValue* SplitWhitespace(Eval* e, EvalValue* value) {
    EvalValue* text = ToStringValue(e, value);
    if (text == nullptr || !DeepStep(e->request, 1 + text->length / 32)) return nullptr;
    uint32_t words = 0;
    for (uint32_t i = 0; i < text->length; i++) {
        if (!IsWhite(text->chars[i]) && (i == 0 || IsWhite(text->chars[i - 1]))) words++;
    }
    EvalValue* out = NewArray(e, words);
    if (out == nullptr) return nullptr;
    uint32_t count = 0;
    uint32_t i = 0;
    while (i < text->length) {
        while (i < text->length && IsWhite(text->chars[i])) i++;
        const uint32_t start = i;
        while (i < text->length && !IsWhite(text->chars[i])) i++;
        if (i > start && (out->items[count++] = StringOf(e, text->chars + start, i - start)) == nullptr) return nullptr;
    }
    out->length = count;
    return out;
}

// The pattern of a -replace or -split, compiled once on its first use and released when the
// operator is done.
struct OperatorRegex {
    DeepRequest* request;
    const EvalValue* pattern;
    bool caseless;
    DeepRegex* regex = nullptr;
    bool failed = false;
    OperatorRegex(DeepRequest* r, const EvalValue* p, bool c) : request(r), pattern(p), caseless(c) {}
    ~OperatorRegex() { RegexRelease(regex); }
    OperatorRegex(const OperatorRegex&) = delete;
    OperatorRegex& operator=(const OperatorRegex&) = delete;
    DeepRegex* Get() {
        if (regex == nullptr && !failed) {
            regex = RegexCompile(request, pattern->chars, pattern->length, caseless);
            failed = regex == nullptr;
        }
        return regex;
    }
};

EvalValue* RegexOperator(Eval* e, const char* op, EvalValue* left, EvalValue* right) {
    const bool caseSensitive = op[0] == 'c';
    const bool isSplit = StrCmp(op + (op[0] == 'c' || op[0] == 'i' ? 1 : 0), "split") == 0;
    if (ItemCount(right) == 0) return nullptr;   // an empty array: no pattern
    if (ItemAt(right, 0)->kind == EVAL_SCRIPTBLOCK) return nullptr;   // a predicate, not a pattern
    EvalValue* pattern = ToStringValue(e, ItemAt(right, 0));
    if (pattern == nullptr) return nullptr;
    OperatorRegex regex(e->request, pattern, !caseSensitive);
    if (isSplit) {
        // "-split pattern, max": at most max pieces (0: all). Negative counts and the options
        // argument are not known.
        uint32_t maxPieces = 0;
        if (right->kind == EVAL_ARRAY) {
            if (right->length > 2) return nullptr;
            int64_t max = 0;
            if (right->length == 2 && (right->items[1]->kind != EVAL_INT || !ToInteger(e, right->items[1], &max) ||
                                       max < 0 || max > 0x7FFFFFFF)) {
                return nullptr;
            }
            maxPieces = static_cast<uint32_t>(max);
        }
        uint64_t total = 0;
        EvalValue* out = nullptr;
        const uint32_t count = ItemCount(left);
        // Split each element; the results are flattened in order.
        auto* all = static_cast<RegexPieces*>(DeepAlloc(e->request, sizeof(RegexPieces) * (count + 1ull)));
        if (all == nullptr) return nullptr;
        for (uint32_t i = 0; i < count; i++) {
            EvalValue* subject = ToStringValue(e, ItemAt(left, i));
            if (subject == nullptr || regex.Get() == nullptr) return nullptr;
            if (!RegexSplit(regex.Get(), subject->chars, subject->length, maxPieces, &all[i])) return nullptr;
            total += all[i].count;
        }
        out = NewArray(e, total);
        if (out == nullptr) return nullptr;
        uint32_t at = 0;
        for (uint32_t i = 0; i < count; i++) {
            if (PiecesToArray(e, all[i], out, &at) == nullptr) return nullptr;
        }
        return out;
    }
    EvalValue* replacement = nullptr;
    if (right->kind == EVAL_ARRAY) {
        if (right->length > 2 || right->length == 0) return nullptr;
        // A script block is a replacement only from PowerShell 6 on (5.1 takes its text): unknown.
        if (right->length == 2 && right->items[1]->kind == EVAL_SCRIPTBLOCK) return nullptr;
        if (right->length == 2 && (replacement = ToStringValue(e, right->items[1])) == nullptr) return nullptr;
    }
    uint16_t none = 0;
    const uint16_t* rchars = replacement != nullptr ? replacement->chars : &none;
    const uint32_t rlength = replacement != nullptr ? replacement->length : 0;
    auto replaceOne = [&](EvalValue* item) -> EvalValue* {
        EvalValue* subject = ToStringValue(e, item);
        if (subject == nullptr || regex.Get() == nullptr) return nullptr;
        uint16_t* chars = nullptr;
        uint32_t length = 0;
        if (!RegexReplace(regex.Get(), subject->chars, subject->length, rchars, rlength, &chars, &length)) return nullptr;
        EvalValue* v = NewValue(e, EVAL_STRING);
        if (v == nullptr) return nullptr;
        v->chars = chars;
        v->length = length;
        return v;
    };
    if (left->kind != EVAL_ARRAY) return replaceOne(left);
    EvalValue* out = NewArray(e, left->length);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < left->length; i++) {
        if ((out->items[i] = replaceOne(left->items[i])) == nullptr) return nullptr;
    }
    return out;
}

// RegexOptions by name. Of them IgnoreCase and RightToLeft change what is matched here, Compiled
// and CultureInvariant change nothing; the others are not modelled.
struct RegexOptionName {
    const char* lower;
    int64_t value;
};
const RegexOptionName kRegexOptions[] = {
    {"none", 0},       {"ignorecase", 1},  {"multiline", 2},  {"explicitcapture", 4},          {"compiled", 8},
    {"singleline", 16}, {"ignorepatternwhitespace", 32}, {"righttoleft", 64}, {"ecmascript", 256}, {"cultureinvariant", 512},
};
constexpr int64_t REGEX_IGNORE_CASE = 1;
constexpr int64_t REGEX_RIGHT_TO_LEFT = 64;
constexpr int64_t REGEX_MODELLED = 1 | 8 | 64 | 512;

// Options as a number or as names joined by commas ('RightToLeft, IgnoreCase').
bool RegexOptionsOf(const EvalValue* v, int64_t* out) {
    *out = 0;
    if (v->kind == EVAL_INT) {
        *out = v->number;
    } else if (v->kind == EVAL_STRING) {
        for (uint32_t i = 0; i <= v->length;) {
            while (i < v->length && v->chars[i] == ' ') i++;
            char word[32];
            uint32_t n = 0;
            while (i < v->length && v->chars[i] != ',' && v->chars[i] != ' ') {
                if (n + 1 >= sizeof word || v->chars[i] > 0x7F) return false;
                word[n++] = Lower(static_cast<char>(v->chars[i++]));
            }
            while (i < v->length && v->chars[i] == ' ') i++;
            if (i < v->length && v->chars[i] != ',') return false;
            bool known = false;
            for (const RegexOptionName& option : kRegexOptions) {
                if (WordIs(word, n, option.lower)) {
                    *out |= option.value;
                    known = true;
                }
            }
            if (!known) return false;
            i++;
        }
    } else {
        return false;
    }
    return *out >= 0 && (*out & ~REGEX_MODELLED) == 0;
}

EvalValue* NewMatch(Eval* e, const uint16_t* chars, uint32_t length, uint32_t index) {
    EvalValue* m = StringOf(e, chars, length);
    if (m != nullptr) {
        m->kind = EVAL_MATCH;
        m->number = index;
    }
    return m;
}

// The matches of pattern in subject as Regex.Matches lists them (last first with RightToLeft).
EvalValue* RegexMatches(Eval* e, EvalValue* subject, EvalValue* pattern, int64_t options) {
    const bool caseless = (options & REGEX_IGNORE_CASE) != 0;
    const bool rightToLeft = (options & REGEX_RIGHT_TO_LEFT) != 0;
    UnitPattern unit;
    if (UnitPatternRead(pattern->chars, pattern->length, caseless, &unit)) {
        // One unit at a time: both directions are known without a matcher.
        if (!DeepStep(e->request, 1 + subject->length / 16)) return nullptr;
        uint32_t count = 0;
        for (uint32_t i = 0; i < subject->length; i++) {
            bool known = true;
            if (UnitPatternMatches(&unit, subject->chars[i], &known)) count++;
            if (!known) return nullptr;
        }
        EvalValue* out = NewArray(e, count);
        if (out == nullptr) return nullptr;
        uint32_t k = 0;
        for (uint32_t i = 0; i < subject->length; i++) {
            const uint32_t at = rightToLeft ? subject->length - 1 - i : i;
            bool known = true;
            if (!UnitPatternMatches(&unit, subject->chars[at], &known)) continue;
            if ((out->items[k++] = NewMatch(e, subject->chars + at, 1, at)) == nullptr) return nullptr;
        }
        return out;
    }
    if (rightToLeft) return nullptr;   // matching from the right is known for one-unit patterns only
    OperatorRegex regex(e->request, pattern, caseless);
    RegexPieces pieces{};
    uint32_t* starts = nullptr;
    if (regex.Get() == nullptr || !RegexMatchAll(regex.Get(), subject->chars, subject->length, &pieces, &starts)) {
        return nullptr;
    }
    EvalValue* out = NewArray(e, pieces.count);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < pieces.count; i++) {
        EvalValue* m = NewValue(e, EVAL_MATCH);
        if (m == nullptr) return nullptr;
        m->chars = pieces.pieces[i];
        m->length = pieces.lengths[i];
        m->number = starts[i];
        out->items[i] = m;
    }
    return out;
}

// [regex]::Matches, Match, Replace, Split and Escape.
EvalValue* RegexStatic(Eval* e, const char* name, uint32_t n, EvalValue* args) {
    const uint32_t argc = args->length;
    if (WordIs(name, n, "escape") && argc == 1) {
        EvalValue* text = ToStringValue(e, args->items[0]);
        Builder b;
        if (text == nullptr || !BuilderInit(&b, e, text->length + 16ull)) return nullptr;
        for (uint32_t i = 0; i < text->length; i++) {
            uint16_t c = text->chars[i];
            const bool special = c == '\\' || c == '*' || c == '+' || c == '?' || c == '|' || c == '{' || c == '[' ||
                                 c == '(' || c == ')' || c == '^' || c == '$' || c == '.' || c == '#' || c == ' ';
            const uint16_t white = c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\f' ? 'f' : 0;
            if ((special || white != 0) && !BuilderAddUnit(&b, '\\')) return nullptr;
            if (!BuilderAddUnit(&b, white != 0 ? white : c)) return nullptr;
        }
        return BuilderFinish(&b);
    }
    const bool matches = WordIs(name, n, "matches") || WordIs(name, n, "match");
    const bool replace = WordIs(name, n, "replace");
    const bool split = WordIs(name, n, "split");
    const uint32_t fixed = replace ? 3 : 2;   // arguments before the options
    if (!(matches || replace || split) || argc < fixed || argc > fixed + 1) return nullptr;
    int64_t options = 0;
    if (argc == fixed + 1 && !RegexOptionsOf(args->items[fixed], &options)) return nullptr;
    EvalValue* subject = ToStringValue(e, args->items[0]);
    EvalValue* pattern = ToStringValue(e, args->items[1]);
    if (subject == nullptr || pattern == nullptr) return nullptr;
    if (matches) {
        EvalValue* all = RegexMatches(e, subject, pattern, options);
        if (all == nullptr || WordIs(name, n, "matches")) return all;
        if (all->length > 0) return all->items[0];
        return NewMatch(e, nullptr, 0, 0);   // no match: an unsuccessful one, its value empty
    }
    if ((options & REGEX_RIGHT_TO_LEFT) != 0) return nullptr;
    OperatorRegex regex(e->request, pattern, (options & REGEX_IGNORE_CASE) != 0);
    if (regex.Get() == nullptr) return nullptr;
    if (replace) {
        if (args->items[2]->kind == EVAL_SCRIPTBLOCK) return nullptr;   // a MatchEvaluator
        EvalValue* with = ToStringValue(e, args->items[2]);
        uint16_t* chars = nullptr;
        uint32_t length = 0;
        if (with == nullptr ||
            !RegexReplace(regex.Get(), subject->chars, subject->length, with->chars, with->length, &chars, &length)) {
            return nullptr;
        }
        EvalValue* v = NewValue(e, EVAL_STRING);
        if (v != nullptr) {
            v->chars = chars;
            v->length = length;
        }
        return v;
    }
    // Regex.Split also returns what groups captured, which this does not model.
    RegexPieces pieces{};
    if (RegexGroupCount(regex.Get()) != 0 || !RegexSplit(regex.Get(), subject->chars, subject->length, 0, &pieces)) {
        return nullptr;
    }
    EvalValue* out = NewArray(e, pieces.count);
    uint32_t at = 0;
    return out != nullptr ? PiecesToArray(e, pieces, out, &at) : nullptr;
}

// ---- comparisons and conditions ----------------------------------------------------------------

enum CompareOp : uint32_t { CMP_EQ, CMP_NE, CMP_GT, CMP_GE, CMP_LT, CMP_LE };
constexpr int ORDER_UNKNOWN = 2;

EvalValue* NewBool(Eval* e, bool truth) { return NewInt(e, truth ? 1 : 0, EVAL_BOOL); }

bool IsAlphanumericUnit(uint16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
            if (LowerUnit(a->chars[i]) != LowerUnit(b->chars[i])) return 1;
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
        const uint16_t x = LowerUnit(a->chars[i]), y = LowerUnit(b->chars[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a->length != b->length) return a->length < b->length ? -1 : 1;
    for (uint32_t i = 0; caseSensitive && i < n; i++) {
        if (a->chars[i] != b->chars[i]) return a->chars[i] > b->chars[i] ? -1 : 1;
    }
    return 0;
}

bool IsTrue(const EvalValue* v, uint32_t depth, bool* truth) {
    switch (v->kind) {
    case EVAL_NULL: *truth = false; return true;
    case EVAL_BOOL:
    case EVAL_INT: *truth = v->number != 0; return true;
    case EVAL_STRING: *truth = v->length > 0; return true;
    case EVAL_CHAR: return false;
    case EVAL_BYTES:
        *truth = v->length > 1 || (v->length == 1 && v->bytes[0] != 0);
        return true;
    case EVAL_ARRAY:
        if (v->length != 1) {
            *truth = v->length > 1;
            return true;
        }
        return depth < 16 && IsTrue(v->items[0], depth + 1, truth);
    default: *truth = true; return true;   // an object
    }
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
                x = LowerUnit(static_cast<uint16_t>(x));
                y = LowerUnit(static_cast<uint16_t>(y));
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

// A comparison operator at pos ("-eq", "-ceq", "-ieq" and the others): its length, or 0.
uint32_t ComparisonAt(Eval* e, uint32_t* op, bool* caseSensitive) {
    static const char kNames[][3] = {"eq", "ne", "gt", "ge", "lt", "le"};
    if (!At(e, '-')) return 0;
    // The word after "-", read once: two letters, or three with a "c" or "i" first.
    char word[4] = {};
    uint32_t n = 0;
    while (n < 4 && e->pos + 1 + n < e->end && IsNameChar(e->s[e->pos + 1 + n])) {
        word[n] = Lower(e->s[e->pos + 1 + n]);
        n++;
    }
    if (n < 2 || n > 3 || (n == 3 && word[0] != 'c' && word[0] != 'i')) return 0;
    const char* name = word + (n == 3 ? 1 : 0);
    for (uint32_t i = 0; i < 6; i++) {
        if (name[0] == kNames[i][0] && name[1] == kNames[i][1]) {
            *op = i;
            *caseSensitive = n == 3 && word[0] == 'c';
            return n + 1;
        }
    }
    return 0;
}

// ---- members -----------------------------------------------------------------------------------

EvalValue* DecodeText(Eval* e, uint32_t encoding, const uint8_t* bytes, uint32_t length) {
    Builder b;
    if (!BuilderInit(&b, e, static_cast<uint64_t>(length) + 1)) return nullptr;
    uint32_t i = 0;
    if (encoding == ENC_UNICODE || encoding == ENC_BIGENDIAN) {
        for (; i + 1 < length; i += 2) {
            const uint16_t unit = encoding == ENC_UNICODE ? static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))
                                                          : static_cast<uint16_t>((bytes[i] << 8) | bytes[i + 1]);
            if (!BuilderAddUnit(&b, unit)) return nullptr;
        }
        return BuilderFinish(&b);
    }
    if (encoding == ENC_UTF32) {
        for (; i + 3 < length; i += 4) {
            const uint32_t cp = bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) | (static_cast<uint32_t>(bytes[i + 3]) << 24);
            if (!BuilderAddUnit(&b, cp > 0xFFFF ? static_cast<uint16_t>(0xFFFD) : static_cast<uint16_t>(cp))) return nullptr;
        }
        return BuilderFinish(&b);
    }
    while (i < length) {
        uint32_t c = bytes[i++];
        if (encoding == ENC_ASCII) {
            if (!BuilderAddUnit(&b, c < 0x80 ? static_cast<uint16_t>(c) : static_cast<uint16_t>('?'))) return nullptr;
            continue;
        }
        if (encoding == ENC_DEFAULT || c < 0x80) {
            if (!BuilderAddUnit(&b, static_cast<uint16_t>(c))) return nullptr;
            continue;
        }
        // UTF-8: a malformed sequence gives U+FFFD for its first byte.
        uint32_t extra = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
        uint32_t cp = c & (0x3F >> extra);
        bool valid = extra > 0 && c < 0xF8 && i + extra <= length;
        for (uint32_t k = 0; valid && k < extra; k++) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        if (!valid) {
            if (!BuilderAddUnit(&b, 0xFFFD)) return nullptr;
            continue;
        }
        i += extra;
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            if (!BuilderAddUnit(&b, static_cast<uint16_t>(0xD800 + (cp >> 10))) ||
                !BuilderAddUnit(&b, static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)))) {
                return nullptr;
            }
        } else if (!BuilderAddUnit(&b, static_cast<uint16_t>(cp))) {
            return nullptr;
        }
    }
    return BuilderFinish(&b);
}

// Encoding.GetBytes: the text in the encoding's bytes (a character the encoding cannot hold is
// "?" in ASCII and Default, U+FFFD for a lone surrogate in UTF-8 and UTF-32).
EvalValue* EncodeText(Eval* e, uint32_t encoding, const uint16_t* chars, uint32_t length) {
    const uint64_t unit = encoding == ENC_UTF32 ? 4 : encoding == ENC_UTF8 ? 3 : encoding == ENC_UNICODE || encoding == ENC_BIGENDIAN ? 2 : 1;
    if (!DeepWithinValue(e->request, length, unit) || !DeepStep(e->request, 1 + length / 16)) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    out->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, length * unit + 1));
    if (out->bytes == nullptr) return nullptr;
    uint8_t* b = out->bytes;
    uint32_t n = 0;
    for (uint32_t i = 0; i < length; i++) {
        uint32_t c = chars[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool pair = high && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF;
        const bool lone = (c >= 0xD800 && c <= 0xDFFF) && !pair;
        switch (encoding) {
        case ENC_UNICODE:
            b[n++] = static_cast<uint8_t>(c);
            b[n++] = static_cast<uint8_t>(c >> 8);
            continue;
        case ENC_BIGENDIAN:
            b[n++] = static_cast<uint8_t>(c >> 8);
            b[n++] = static_cast<uint8_t>(c);
            continue;
        case ENC_ASCII: b[n++] = c < 0x80 ? static_cast<uint8_t>(c) : '?'; continue;
        case ENC_DEFAULT: b[n++] = c < 0x100 ? static_cast<uint8_t>(c) : '?'; continue;
        default: break;
        }
        if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (chars[++i] - 0xDC00);
        else if (lone) c = 0xFFFD;
        if (encoding == ENC_UTF32) {
            for (int k = 0; k < 4; k++) b[n++] = static_cast<uint8_t>(c >> (8 * k));
        } else if (c < 0x80) {
            b[n++] = static_cast<uint8_t>(c);
        } else if (c < 0x800) {
            b[n++] = static_cast<uint8_t>(0xC0 | (c >> 6));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            b[n++] = static_cast<uint8_t>(0xE0 | (c >> 12));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else {   // a pair: four bytes for two units, within the three per unit allowed
            b[n++] = static_cast<uint8_t>(0xF0 | (c >> 18));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        }
    }
    out->length = n;
    return out;
}

// The encoding of a code page number or a name, as Encoding.GetEncoding gives it.
EvalValue* EncodingByName(Eval* e, EvalValue* which) {
    static const struct {
        const char* name;
        int64_t codePage;
        uint32_t encoding;
    } kEncodings[] = {
        {"utf-16", 1200, ENC_UNICODE}, {"unicode", 1200, ENC_UNICODE}, {"utf-16be", 1201, ENC_BIGENDIAN},
        {"unicodefffe", 1201, ENC_BIGENDIAN}, {"utf-8", 65001, ENC_UTF8}, {"utf8", 65001, ENC_UTF8},
        {"us-ascii", 20127, ENC_ASCII}, {"ascii", 20127, ENC_ASCII}, {"utf-32", 12000, ENC_UTF32},
        {"iso-8859-1", 28591, ENC_DEFAULT}, {"latin1", 28591, ENC_DEFAULT},
    };
    int64_t page = -1;
    char name[16];
    uint32_t n = 0;
    if (which->kind == EVAL_INT) {
        page = which->number;
    } else if (which->kind == EVAL_STRING && which->length < sizeof name) {
        for (uint32_t i = 0; i < which->length; i++) name[n++] = static_cast<char>(LowerUnit(which->chars[i] & 0x7F));
    } else {
        return nullptr;
    }
    for (const auto& k : kEncodings) {
        if (page == k.codePage || (page < 0 && WordIs(name, n, k.name))) return NewInt(e, k.encoding, EVAL_ENCODING);
    }
    return nullptr;
}

// The bytes a stream yields when read to its end: decompressed for the compression streams.
bool StreamBytes(Eval* e, EvalValue* stream, uint8_t** bytes, uint32_t* length) {
    if (stream->number == 0) {
        *bytes = stream->bytes;
        *length = stream->length;
        return true;
    }
    return InflateBytes(e->request, stream->bytes, stream->length, stream->number == 2, bytes, length);
}


// Work of a loop over input, taken from the step budget as it goes (a step per 64 units).
struct WorkMeter {
    Eval* e;
    uint64_t units;
    bool Add(uint64_t n) {
        units += n;
        if (units < 4096) return true;
        const uint64_t steps = units / 64;
        units %= 64;
        return DeepStep(e->request, steps);
    }
    bool Finish() { return DeepStep(e->request, 1 + units / 64); }
};

// Removes the characters of set (or white space) from the start and/or end.
EvalValue* Trim(Eval* e, EvalValue* s, EvalValue* set, bool start, bool end) {
    EvalValue* chars = set != nullptr ? ToStringValue(e, set) : nullptr;
    if (set != nullptr && chars == nullptr) return nullptr;
    WorkMeter meter{e, 0};
    bool ok = true;
    auto trimmed = [&](uint16_t c) {
        if (chars == nullptr) return c == ' ' || c == '\t' || c == '\n' || c == '\r';
        uint32_t i = 0;
        while (i < chars->length && chars->chars[i] != c) i++;
        ok = meter.Add(i + 1);
        return ok && i < chars->length;
    };
    uint32_t a = 0, b = s->length;
    while (start && a < b && trimmed(s->chars[a])) a++;
    while (end && b > a && trimmed(s->chars[b - 1])) b--;
    if (!ok || !meter.Finish()) return nullptr;
    return StringOf(e, s->chars + a, b - a);
}

EvalValue* StringMethod(Eval* e, EvalValue* s, const char* name, uint32_t n, EvalValue* args) {
    const uint32_t argc = args != nullptr ? args->length : 0;
    auto intArg = [&](uint32_t i, int64_t* out) { return ToInteger(e, args->items[i], out); };
    if (WordIs(name, n, "tostring") && argc == 0) return s;
    const bool lower = (WordIs(name, n, "tolower") || WordIs(name, n, "tolowerinvariant")) && argc == 0;
    const bool upper = (WordIs(name, n, "toupper") || WordIs(name, n, "toupperinvariant")) && argc == 0;
    if ((lower || upper) && !DeepStep(e->request, 1 + s->length / 64)) return nullptr;
    if (lower) {
        EvalValue* out = StringOf(e, s->chars, s->length);
        if (out != nullptr) for (uint32_t i = 0; i < out->length; i++) out->chars[i] = LowerUnit(out->chars[i]);
        return out;
    }
    if (upper) {
        EvalValue* out = StringOf(e, s->chars, s->length);
        if (out != nullptr) for (uint32_t i = 0; i < out->length; i++) out->chars[i] = UpperUnit(out->chars[i]);
        return out;
    }
    if (WordIs(name, n, "trim") && argc <= 1) return Trim(e, s, argc ? args->items[0] : nullptr, true, true);
    if (WordIs(name, n, "trimstart") && argc <= 1) return Trim(e, s, argc ? args->items[0] : nullptr, true, false);
    if (WordIs(name, n, "trimend") && argc <= 1) return Trim(e, s, argc ? args->items[0] : nullptr, false, true);
    if (WordIs(name, n, "tochararray") && argc == 0) {
        EvalValue type{};
        type.kind = EVAL_TYPE;
        type.text = const_cast<char*>("char[]");
        return Cast(e, &type, s);
    }
    if (WordIs(name, n, "replace") && argc == 2) {
        EvalValue* from = ToStringValue(e, args->items[0]);
        EvalValue* to = ToStringValue(e, args->items[1]);
        if (from == nullptr || to == nullptr || from->length == 0) return nullptr;
        Builder b;
        if (!BuilderInit(&b, e, static_cast<uint64_t>(s->length) + 16)) return nullptr;
        WorkMeter meter{e, 0};
        for (uint32_t i = 0; i < s->length;) {
            uint32_t same = 0;
            if (from->length <= s->length - i) {
                while (same < from->length && s->chars[i + same] == from->chars[same]) same++;
                if (!meter.Add(same)) return nullptr;
            }
            if (same == from->length) {
                if (!BuilderAdd(&b, to->chars, to->length)) return nullptr;
                i += from->length;
            } else {
                if (!BuilderAddUnit(&b, s->chars[i++])) return nullptr;
            }
        }
        if (!meter.Finish()) return nullptr;
        return BuilderFinish(&b);
    }
    if (WordIs(name, n, "split") && argc <= 1) {
        if (argc == 0) return SplitWhitespace(e, s);
        EvalValue* separators = ToStringValue(e, args->items[0]);
        if (separators == nullptr) return nullptr;
        // Two passes over the string: the pieces are counted, then made.
        WorkMeter meter{e, 0};
        auto cut = [&](uint32_t i, bool* ok) {
            uint32_t k = 0;
            while (k < separators->length && s->chars[i] != separators->chars[k]) k++;
            *ok = meter.Add(k + 1);
            return k < separators->length;
        };
        bool ok = true;
        uint64_t pieces = 1;
        for (uint32_t i = 0; i < s->length && ok; i++) pieces += cut(i, &ok) ? 1 : 0;
        EvalValue* out = ok ? NewArray(e, pieces) : nullptr;
        if (out == nullptr) return nullptr;
        uint32_t count = 0, start = 0;
        for (uint32_t i = 0; i <= s->length; i++) {
            if (i < s->length && !cut(i, &ok)) {
                if (!ok) return nullptr;
                continue;
            }
            if (!ok || (out->items[count++] = StringOf(e, s->chars + start, i - start)) == nullptr) return nullptr;
            start = i + 1;
        }
        out->length = count;
        return meter.Finish() ? out : nullptr;
    }
    if (WordIs(name, n, "substring") && (argc == 1 || argc == 2)) {
        int64_t a = 0, len = 0;
        if (!intArg(0, &a) || a < 0 || a > s->length) return nullptr;
        len = s->length - a;
        if (argc == 2 && (!intArg(1, &len) || len < 0 || len > s->length - a)) return nullptr;
        return StringOf(e, s->chars + a, static_cast<uint64_t>(len));
    }
    if (WordIs(name, n, "remove") && (argc == 1 || argc == 2)) {
        int64_t a = 0, len = 0;
        if (!intArg(0, &a) || a < 0 || a > s->length) return nullptr;
        len = s->length - a;
        if (argc == 2 && (!intArg(1, &len) || len < 0 || len > s->length - a)) return nullptr;
        Builder b;
        if (!BuilderInit(&b, e, s->length) || !BuilderAdd(&b, s->chars, a) ||
            !BuilderAdd(&b, s->chars + a + len, s->length - a - len)) {
            return nullptr;
        }
        return BuilderFinish(&b);
    }
    if (WordIs(name, n, "insert") && argc == 2) {
        int64_t a = 0;
        EvalValue* what = ToStringValue(e, args->items[1]);
        if (!intArg(0, &a) || a < 0 || a > s->length || what == nullptr) return nullptr;
        Builder b;
        if (!BuilderInit(&b, e, static_cast<uint64_t>(s->length) + what->length) || !BuilderAdd(&b, s->chars, a) ||
            !BuilderAdd(&b, what->chars, what->length) || !BuilderAdd(&b, s->chars + a, s->length - a)) {
            return nullptr;
        }
        return BuilderFinish(&b);
    }
    return nullptr;
}

// Arguments "(a, b)" after a method or constructor name; null args for "()".
bool ReadArguments(Eval* e, EvalValue** args) {
    SkipBlanks(e);
    if (!At(e, '(')) return false;
    e->pos++;
    SkipBlanks(e);
    if (At(e, ')')) {
        e->pos++;
        *args = NewArray(e, 0);
        return *args != nullptr;
    }
    EvalValue* list = NewArray(e, 8);
    if (list == nullptr) return false;
    uint32_t count = 0;
    for (;;) {
        EvalValue* v = ParseExpressionNoComma(e);
        if (v == nullptr || count == 8) return false;
        list->items[count++] = v;
        SkipBlanks(e);
        if (At(e, ',')) {
            e->pos++;
            continue;
        }
        if (!At(e, ')')) return false;
        e->pos++;
        break;
    }
    list->length = count;
    *args = list;
    return true;
}

EvalValue* Construct(Eval* e, const char* type, EvalValue* args) {
    const uint32_t argc = args != nullptr ? args->length : 0;
    static const struct {
        const char* type;
        uint32_t encoding;
    } kEncodingTypes[] = {{"text.utf8encoding", ENC_UTF8}, {"text.asciiencoding", ENC_ASCII},
                          {"text.unicodeencoding", ENC_UNICODE}, {"text.utf32encoding", ENC_UTF32}};
    for (const auto& k : kEncodingTypes) {
        if (StrCmp(type, k.type) != 0) continue;
        // UnicodeEncoding(bigEndian, ...) reads big-endian when its first argument is true.
        if (k.encoding == ENC_UNICODE && argc >= 1 && args->items[0]->kind == EVAL_BOOL && args->items[0]->number) {
            return NewInt(e, ENC_BIGENDIAN, EVAL_ENCODING);
        }
        if (argc >= 1 && args->items[0]->kind != EVAL_BOOL) return nullptr;
        if (k.encoding == ENC_UTF32 && argc >= 1 && args->items[0]->number) return nullptr;   // big-endian UTF-32
        return NewInt(e, k.encoding, EVAL_ENCODING);
    }
    if (StrCmp(type, "management.automation.pscredential") == 0 || StrCmp(type, "pscredential") == 0) {
        return NewCredential(e, EVAL_CRED_PS, args);
    }
    if (StrCmp(type, "net.networkcredential") == 0) return NewCredential(e, EVAL_CRED_NETWORK, args);
    if (StrCmp(type, "string") == 0 && argc >= 1) {
        // String(char[]), String(char[], start, length), String(char, count).
        EvalValue* first = args->items[0];
        if (argc == 2 && first->kind == EVAL_CHAR) {
            EvalValue* text = ToStringValue(e, first);
            return text != nullptr ? Repeat(e, text, args->items[1]) : nullptr;
        }
        if (first->kind != EVAL_ARRAY || (argc != 1 && argc != 3)) return nullptr;
        int64_t from = 0, count = first->length;
        if (argc == 3 && (!ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) || from < 0 ||
                          count < 0 || from + count > first->length)) {
            return nullptr;
        }
        EvalValue* out = NewString(e, static_cast<uint64_t>(count));
        if (out == nullptr || !DeepStep(e->request, 1 + count / 16)) return nullptr;
        for (int64_t i = 0; i < count; i++) {
            EvalValue* c = first->items[from + i];
            if (c->kind != EVAL_CHAR) return nullptr;
            out->chars[i] = static_cast<uint16_t>(c->number);
        }
        return out;
    }
    if (StrCmp(type, "io.memorystream") == 0 && argc >= 1) {
        EvalValue* bytes = ToBytes(e, args->items[0]);
        if (bytes == nullptr) return nullptr;
        EvalValue* out = NewValue(e, EVAL_STREAM);
        if (out == nullptr) return nullptr;
        out->bytes = bytes->bytes;
        out->length = bytes->length;
        return out;
    }
    const bool deflate = StrCmp(type, "io.compression.deflatestream") == 0;
    const bool gzip = StrCmp(type, "io.compression.gzipstream") == 0;
    if ((deflate || gzip) && argc >= 1 && args->items[0]->kind == EVAL_STREAM && args->items[0]->number == 0) {
        if (argc >= 2) {
            int64_t mode = 0;
            EvalValue* m = args->items[1];
            if (m->kind == EVAL_STRING) {
                if (!(m->length == 10 && LowerUnit(m->chars[0]) == 'd')) return nullptr;
            } else if (!ToInteger(e, m, &mode) || mode != 0) {
                return nullptr;
            }
        }
        EvalValue* out = NewValue(e, EVAL_STREAM);
        if (out == nullptr) return nullptr;
        *out = *args->items[0];
        out->number = gzip ? 2 : 1;
        return out;
    }
    if (StrCmp(type, "io.streamreader") == 0 && argc >= 1 && args->items[0]->kind == EVAL_STREAM) {
        EvalValue* out = NewValue(e, EVAL_READER);
        if (out == nullptr) return nullptr;
        *out = *args->items[0];
        out->kind = EVAL_READER;
        out->aux = ENC_UTF8;
        if (argc >= 2) {
            if (args->items[1]->kind != EVAL_ENCODING) return nullptr;
            out->aux = static_cast<uint32_t>(args->items[1]->number);
        }
        return out;
    }
    return nullptr;
}

// [Convert]::ToInt16 / ToInt32 / ToInt64 / ToByte (value[, base]): null for another name, and
// wherever .NET fails: a value outside the type, a decimal string that is not only digits,
// digits of another base that need more bits than the type has. The digits of bases 2, 8 and
// 16 are the bits of the value, so the signed types read them as two's complement.
EvalValue* ConvertToInteger(Eval* e, const char* name, uint32_t n, EvalValue* value, EvalValue* baseArg) {
    static const struct {
        const char* name;
        uint32_t bits;
        bool isSigned;
    } kConversions[] = {{"toint16", 16, true}, {"toint32", 32, true}, {"toint64", 64, true}, {"tobyte", 8, false}};
    for (const auto& c : kConversions) {
        if (!WordIs(name, n, c.name)) continue;
        const uint32_t type = c.bits == 64 ? EVAL_INT64 : EVAL_INT32;
        int64_t base = 10;
        if (baseArg != nullptr && (!ToInteger(e, baseArg, &base) || (base != 2 && base != 8 && base != 10 && base != 16))) {
            return nullptr;
        }
        if (base == 10) {
            const int64_t max = c.isSigned ? static_cast<int64_t>((uint64_t{1} << (c.bits - 1)) - 1)
                                           : static_cast<int64_t>((uint64_t{1} << c.bits) - 1);
            const int64_t min = c.isSigned ? -max - 1 : 0;
            if (value->kind == EVAL_STRING) {
                // Decimal digits after an optional sign; blanks around them only without a base.
                uint32_t a = 0, b = value->length;
                if (baseArg == nullptr) {
                    while (a < b && (value->chars[a] == ' ' || value->chars[a] == '\t')) a++;
                    while (b > a && (value->chars[b - 1] == ' ' || value->chars[b - 1] == '\t')) b--;
                }
                if (a < b && (value->chars[a] == '-' || value->chars[a] == '+')) a++;
                if (a == b) return nullptr;
                for (uint32_t i = a; i < b; i++) {
                    if (value->chars[i] < '0' || value->chars[i] > '9') return nullptr;
                }
            }
            int64_t v = 0;
            if (!ToInteger(e, value, &v) || v < min || v > max) return nullptr;
            return NewNumber(e, v, type);
        }
        EvalValue* text = ToStringValue(e, value);
        if (text == nullptr || text->length == 0 || text->length > 64) return nullptr;
        uint64_t bits = 0;
        for (uint32_t i = 0; i < text->length; i++) {
            const uint16_t u = LowerUnit(text->chars[i]);
            const uint64_t d = (u >= '0' && u <= '9') ? u - '0' : (u >= 'a' && u <= 'f') ? u - 'a' + 10 : 99;
            if (d >= static_cast<uint64_t>(base) || !CheckedMul<uint64_t>(bits, base, &bits) ||
                !CheckedAdd<uint64_t>(bits, d, &bits)) {
                return nullptr;
            }
        }
        if (c.bits < 64 && (bits >> c.bits) != 0) return nullptr;
        int64_t v = static_cast<int64_t>(bits);   // two's complement for a 64-bit value
        if (c.isSigned && c.bits < 64 && (bits >> (c.bits - 1)) != 0) v -= int64_t{1} << c.bits;
        return NewNumber(e, v, type);
    }
    return nullptr;
}

EvalValue* StaticMember(Eval* e, EvalValue* type) {
    uint32_t start = e->pos;
    while (e->pos < e->end && IsNameChar(e->s[e->pos])) e->pos++;
    const char* name = e->s + start;
    const uint32_t n = e->pos - start;
    if (n == 0) return nullptr;
    const char* t = type->text;
    if (StrCmp(t, "text.encoding") == 0) {
        static const char* const names[] = {"unicode", "utf8", "ascii", "default", "utf32", "bigendianunicode"};
        for (uint32_t i = 0; i < 6; i++) {
            if (WordIs(name, n, names[i])) return NewInt(e, i + 1, EVAL_ENCODING);
        }
        EvalValue* args = nullptr;
        if (!WordIs(name, n, "getencoding") || !ReadArguments(e, &args) || args->length != 1) return nullptr;
        return EncodingByName(e, args->items[0]);
    }
    if (StrCmp(t, "io.compression.compressionmode") == 0) {
        return WordIs(name, n, "decompress") ? NewInt(e, 0) : nullptr;
    }
    if (StrCmp(t, "text.regularexpressions.regexoptions") == 0) {
        for (const RegexOptionName& option : kRegexOptions) {
            if (WordIs(name, n, option.lower)) return NewInt(e, option.value);
        }
        return nullptr;
    }
    EvalValue* args = nullptr;
    if (!ReadArguments(e, &args)) return nullptr;
    const uint32_t argc = args->length;
    if (WordIs(name, n, "new")) return Construct(e, t, args);
    if (StrCmp(t, "regex") == 0 || StrCmp(t, "text.regularexpressions.regex") == 0) {
        return RegexStatic(e, name, n, args);
    }
    if (StrCmp(t, "runtime.interopservices.marshal") == 0) return MarshalStatic(e, name, n, args);
    if (StrCmp(t, "convert") == 0) {
        if (WordIs(name, n, "frombase64chararray") && argc == 3) {
            // (chars, offset, length): the base64 of those characters.
            EvalValue* chars = args->items[0];
            int64_t from = 0, count = 0;
            if (chars->kind != EVAL_ARRAY || !ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) ||
                from < 0 || count < 0 || from + count > chars->length) {
                return nullptr;
            }
            EvalValue* text = NewString(e, static_cast<uint64_t>(count));
            if (text == nullptr || !DeepStep(e->request, 1 + count / 16)) return nullptr;
            for (int64_t i = 0; i < count; i++) {
                if (chars->items[from + i]->kind != EVAL_CHAR) return nullptr;
                text->chars[i] = static_cast<uint16_t>(chars->items[from + i]->number);
            }
            EvalValue* out = NewValue(e, EVAL_BYTES);
            if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) {
                return nullptr;
            }
            return out;
        }
        if (WordIs(name, n, "frombase64string") && argc == 1) {
            EvalValue* text = ToStringValue(e, args->items[0]);
            if (text == nullptr) return nullptr;
            EvalValue* out = NewValue(e, EVAL_BYTES);
            if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) {
                return nullptr;
            }
            return out;
        }
        if (argc == 1 || argc == 2) {
            if (EvalValue* v = ConvertToInteger(e, name, n, args->items[0], argc == 2 ? args->items[1] : nullptr)) return v;
        }
        if (WordIs(name, n, "tochar") && argc == 1) return ToChar(e, args->items[0]);
        return nullptr;
    }
    if (StrCmp(t, "string") == 0) {
        if (WordIs(name, n, "join") && argc >= 2) {
            if (argc == 2) return JoinItems(e, args->items[1], args->items[0]);
            EvalValue* rest = NewArray(e, argc - 1);
            if (rest == nullptr) return nullptr;
            for (uint32_t i = 1; i < argc; i++) rest->items[i - 1] = args->items[i];
            return JoinItems(e, rest, args->items[0]);
        }
        if (WordIs(name, n, "concat")) {
            if (argc == 1) return JoinItems(e, args->items[0], nullptr);
            return JoinItems(e, args, nullptr);
        }
        return nullptr;
    }
    if (StrCmp(t, "char") == 0 && WordIs(name, n, "convertfromutf32") && argc == 1) {
        // A code point below 0x10000 that is not a surrogate gives one character.
        EvalValue* point = args->items[0];
        if (point->kind != EVAL_INT && point->kind != EVAL_CHAR) return nullptr;
        EvalValue* c = ToChar(e, point);
        return c != nullptr && (c->number < 0xD800 || c->number > 0xDFFF) ? c : nullptr;
    }
    if (StrCmp(t, "scriptblock") == 0 && WordIs(name, n, "create") && argc == 1) {
        EvalValue* text = ToStringValue(e, args->items[0]);
        if (text == nullptr) return nullptr;
        EvalValue* out = StringOf(e, text->chars, text->length);
        if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
        return out;
    }
    return nullptr;
}

EvalValue* Member(Eval* e, EvalValue* target) {
    uint32_t start = e->pos;
    while (e->pos < e->end && IsNameChar(e->s[e->pos])) e->pos++;
    const char* name = e->s + start;
    const uint32_t n = e->pos - start;
    if (n == 0) return nullptr;
    const uint32_t save = e->pos;
    SkipBlanks(e);
    const bool call = At(e, '(');
    if (!call) e->pos = save;
    EvalValue* args = nullptr;
    if (call && !ReadArguments(e, &args)) return nullptr;
    if (!call) {
        if (WordIs(name, n, "length") || WordIs(name, n, "count")) {
            if (target->kind == EVAL_STRING || target->kind == EVAL_ARRAY || target->kind == EVAL_BYTES) {
                return NewInt(e, target->length);
            }
            return nullptr;
        }
        if (WordIs(name, n, "name") && target->kind == EVAL_VARINFO) return StringOf(e, target->chars, target->length);
        if (target->kind == EVAL_CREDENTIAL) return CredentialMember(e, target, name, n, nullptr);
        if (target->kind == EVAL_MATCH) {
            if (WordIs(name, n, "value")) return StringOf(e, target->chars, target->length);
            if (WordIs(name, n, "index")) return NewInt(e, target->number);
            if (WordIs(name, n, "length")) return NewInt(e, target->length);
            return nullptr;
        }
        if (target->kind == EVAL_ARRAY && WordIs(name, n, "value")) {
            // The values of a collection of matches, one by one.
            EvalValue* out = NewArray(e, target->length);
            if (out == nullptr || !DeepStep(e->request, 1 + target->length / 16)) return nullptr;
            for (uint32_t i = 0; i < target->length; i++) {
                EvalValue* m = target->items[i];
                if (m->kind != EVAL_MATCH || (out->items[i] = StringOf(e, m->chars, m->length)) == nullptr) return nullptr;
            }
            return out;
        }
        if (WordIs(name, n, "value") && target->kind == EVAL_VARINFO) {
            char variable[128];
            if (target->length >= sizeof variable) return nullptr;
            for (uint32_t i = 0; i < target->length; i++) variable[i] = static_cast<char>(target->chars[i]);
            return LookupVariable(e, variable, target->length);
        }
        return nullptr;
    }
    if (target->kind == EVAL_STRING) return StringMethod(e, target, name, n, args);
    if (target->kind == EVAL_CREDENTIAL) return CredentialMember(e, target, name, n, args);
    if ((target->kind == EVAL_CHAR || target->kind == EVAL_INT || target->kind == EVAL_BOOL ||
         target->kind == EVAL_ENUM || target->kind == EVAL_MATCH) &&
        WordIs(name, n, "tostring") && args->length == 0) {
        return ToStringValue(e, target);
    }
    if (target->kind == EVAL_ENCODING && WordIs(name, n, "getstring") && (args->length == 1 || args->length == 3)) {
        EvalValue* bytes = ToBytes(e, args->items[0]);
        if (bytes == nullptr) return nullptr;
        int64_t from = 0, count = bytes->length;
        if (args->length == 3 && (!ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) ||
                                  from < 0 || count < 0 || from + count > bytes->length)) {
            return nullptr;
        }
        return DecodeText(e, static_cast<uint32_t>(target->number), bytes->bytes + from, static_cast<uint32_t>(count));
    }
    if (target->kind == EVAL_ENCODING && WordIs(name, n, "getbytes") && args->length == 1) {
        EvalValue* text = args->items[0];
        if (text->kind == EVAL_ARRAY) {   // a char array
            for (uint32_t i = 0; i < text->length; i++) {
                if (text->items[i]->kind != EVAL_CHAR) return nullptr;
            }
            text = JoinItems(e, text, nullptr);
        } else if (text->kind != EVAL_STRING) {
            return nullptr;
        }
        if (text == nullptr) return nullptr;
        return EncodeText(e, static_cast<uint32_t>(target->number), text->chars, text->length);
    }
    if (target->kind == EVAL_STREAM && target->number == 0 && WordIs(name, n, "toarray") && args->length == 0) {
        EvalValue* out = NewValue(e, EVAL_BYTES);
        if (out == nullptr) return nullptr;
        out->bytes = target->bytes;
        out->length = target->length;
        return out;
    }
    if (target->kind == EVAL_READER && WordIs(name, n, "readtoend") && args->length == 0) {
        uint8_t* bytes = nullptr;
        uint32_t length = 0;
        if (!StreamBytes(e, target, &bytes, &length)) return nullptr;
        return DecodeText(e, target->aux, bytes, length);
    }
    return nullptr;
}

EvalValue* Index(Eval* e, EvalValue* target, EvalValue* index) {
    uint32_t length = target->kind == EVAL_STRING || target->kind == EVAL_ARRAY || target->kind == EVAL_BYTES
                          ? target->length
                          : 0;
    if (length == 0 && target->kind != EVAL_STRING && target->kind != EVAL_ARRAY) return nullptr;
    auto one = [&](EvalValue* i, EvalValue** out) -> bool {
        int64_t k = 0;
        if (!ToInt32(e, i, &k)) return false;   // an index is converted to an int
        if (k < 0) k += length;
        if (k < 0 || k >= length) {
            *out = nullptr;
            return true;
        }
        if (target->kind == EVAL_STRING) *out = NewInt(e, target->chars[k], EVAL_CHAR);
        else if (target->kind == EVAL_BYTES) *out = NewInt(e, target->bytes[k]);
        else *out = target->items[k];
        return *out != nullptr;
    };
    if (index->kind != EVAL_ARRAY) {
        EvalValue* out = nullptr;
        if (!one(index, &out)) return nullptr;
        return out != nullptr ? out : NewValue(e, EVAL_NULL);
    }
    EvalValue* out = NewArray(e, index->length);
    if (out == nullptr || !DeepStep(e->request, index->length)) return nullptr;
    uint32_t count = 0;
    for (uint32_t i = 0; i < index->length; i++) {
        EvalValue* item = nullptr;
        if (!one(index->items[i], &item)) return nullptr;
        if (item != nullptr && item != reinterpret_cast<EvalValue*>(1)) out->items[count++] = item;
    }
    out->length = count;
    return out;
}

// ---- grammar -----------------------------------------------------------------------------------

EvalValue* ParsePrimary(Eval* e) {
    SkipBlanks(e);
    if (e->pos >= e->end) return nullptr;
    const char c = e->s[e->pos];
    if (c == '\'') return ReadSingleQuoted(e);
    if (c == '"') return ReadDoubleQuoted(e);
    if (c == '@' && (AtPair(e, '@', '\'') || AtPair(e, '@', '"'))) return ReadHereString(e);
    if (IsDigit(c)) return ReadNumber(e);
    // Tokens come joined by blanks, so "@(" and "$(" may arrive as "@ (" and "$ (".
    uint32_t open = e->pos + 1;
    while ((c == '@' || c == '$') && open < e->end && e->s[open] == ' ') open++;
    if ((c == '@' || c == '$') && open < e->end && e->s[open] == '(') {
        const bool array = c == '@';
        e->pos = open + 1;
        EvalValue* v = ParseStatements(e, ')');
        if (v == nullptr) return nullptr;
        if (array && v->kind != EVAL_ARRAY) {
            EvalValue* wrapped = NewArray(e, v->kind == EVAL_NULL ? 0 : 1);
            if (wrapped == nullptr) return nullptr;
            if (v->kind != EVAL_NULL) wrapped->items[0] = v;
            v = wrapped;
        }
        return v;
    }
    if (c == '$') {
        uint32_t start = 0, length = 0;
        if (!ReadVariableName(e, &start, &length)) return nullptr;
        EvalValue* v = LookupVariable(e, e->s + start, length);
        return v;
    }
    if (c == '(') {
        e->pos++;
        EvalValue* v = ParsePipeline(e, false);
        SkipBlanks(e);
        if (v == nullptr || !At(e, ')')) return nullptr;
        e->pos++;
        return v;
    }
    if (c == '{') {
        // A script block literal: its text, unevaluated.
        uint32_t depth = 0;
        const uint32_t start = e->pos + 1;
        for (; e->pos < e->end; e->pos++) {
            if (e->s[e->pos] == '{') depth++;
            if (e->s[e->pos] == '}' && --depth == 0) break;
        }
        if (e->pos >= e->end) return nullptr;
        EvalValue* v = StringOfAscii(e, e->s + start, e->pos - start);
        e->pos++;
        if (v != nullptr) v->kind = EVAL_SCRIPTBLOCK;
        return v;
    }
    if (c == '[') {
        char name[96];
        if (!ReadTypeName(e, name, sizeof name)) return nullptr;
        EvalValue* type = NewValue(e, EVAL_TYPE);
        if (type == nullptr) return nullptr;
        const uint32_t n = StrLen(name);
        type->text = static_cast<char*>(DeepAlloc(e->request, n + 1));
        if (type->text == nullptr) return nullptr;
        MemCopy(type->text, name, n + 1);
        return type;
    }
    return nullptr;
}

EvalValue* ParsePostfix(Eval* e) {
    EvalValue* v = ParsePrimary(e);
    while (v != nullptr) {
        if (e->nesting > DEEP_MAX_NESTING || e->request->exhausted) return nullptr;
        if (v->kind == EVAL_TYPE && AtPair(e, ':', ':')) {
            e->pos += 2;
            v = StaticMember(e, v);
            if (v == nullptr || !Operation(e)) return nullptr;
            continue;
        }
        // Tokens are cut after ")", so an index after a parenthesised group may follow a blank.
        if (v->kind != EVAL_TYPE && e->pos > 0 && e->s[e->pos - 1] == ')') {
            uint32_t open = e->pos;
            while (open < e->end && e->s[open] == ' ') open++;
            if (open < e->end && e->s[open] == '[') e->pos = open;
        }
        if (At(e, '[') && v->kind != EVAL_TYPE) {
            e->pos++;
            EvalValue* index = ParsePipeline(e, false);
            SkipBlanks(e);
            if (index == nullptr || !At(e, ']')) return nullptr;
            e->pos++;
            v = Index(e, v, index);
            if (v == nullptr || !Operation(e)) return nullptr;
            continue;
        }
        // Tokens come joined by blanks, so a member may follow a blank.
        uint32_t dot = e->pos;
        while (dot < e->end && (e->s[dot] == ' ')) dot++;
        if (dot != e->pos && dot + 1 < e->end && e->s[dot] == '.' && IsNameChar(e->s[dot + 1]) &&
            !IsDigit(e->s[dot + 1]) && v->kind != EVAL_TYPE) {
            e->pos = dot;
        }
        if (At(e, '.') && !AtPair(e, '.', '.') && v->kind != EVAL_TYPE) {
            e->pos++;
            v = Member(e, v);
            if (v == nullptr || !Operation(e)) return nullptr;
            continue;
        }
        break;
    }
    return v;
}

// True when an operand can start at pos (after a type name that is then a cast).
bool OperandStarts(Eval* e) {
    SkipBlanks(e);
    if (e->pos >= e->end) return false;
    const char c = e->s[e->pos];
    return c == '\'' || c == '"' || c == '$' || c == '(' || c == '[' || c == '@' || IsDigit(c) ||
           (c == '-' && e->pos + 1 < e->end && (IsDigit(e->s[e->pos + 1]) || OperatorAt(e, "join") ||
                                                OperatorAt(e, "split")));
}

// Enters one more level of the evaluator's recursion; false (and the nesting flag) past its bound.
bool Nest(Eval* e) {
    if (e->nesting >= DEEP_MAX_NESTING) {
        if (!e->request->exhausted) e->request->stats.flags |= DEEP_FLAG_NESTING;
        return false;
    }
    e->nesting++;
    return true;
}

EvalValue* ParseUnary(Eval* e) {
    if (!Nest(e)) return nullptr;
    if (!DeepStep(e->request, 1)) {
        e->nesting--;
        return nullptr;
    }
    SkipBlanks(e);
    EvalValue* result = nullptr;
    if (uint32_t n = OperatorAt(e, "join")) {
        e->pos += n;
        EvalValue* v = ParseUnary(e);
        result = v != nullptr && Operation(e) ? JoinItems(e, v, nullptr) : nullptr;
    } else if (uint32_t m = OperatorAt(e, "split")) {
        e->pos += m;
        EvalValue* v = ParseUnary(e);
        result = v != nullptr && Operation(e) ? SplitWhitespace(e, v) : nullptr;
    } else if (At(e, '-') && e->pos + 1 < e->end && (IsDigit(e->s[e->pos + 1]) || e->s[e->pos + 1] == '(' ||
                                                     e->s[e->pos + 1] == '$')) {
        e->pos++;
        EvalValue* v = ParseUnary(e);
        int64_t n = 0;
        uint32_t type = 0;
        result = v != nullptr && ToNumber(e, v, &n, &type) ? IntegerArithmetic(e, '-', 0, EVAL_INT32, n, type) : nullptr;
        if (result != nullptr && !(v->kind == EVAL_INT && e->ops == 0) && !Operation(e)) result = nullptr;
    } else if (At(e, '[')) {
        const uint32_t save = e->pos;
        EvalValue* v = ParsePostfix(e);
        if (v != nullptr && v->kind == EVAL_TYPE && OperandStarts(e)) {
            EvalValue* operand = ParseUnary(e);
            result = operand != nullptr && Operation(e) ? Cast(e, v, operand) : nullptr;
        } else {
            result = v;
            if (v == nullptr) e->pos = save;
        }
    } else if (uint32_t k = At(e, '!')                                                          ? 1
                            : AtPair(e, '-', 'n') || AtPair(e, '-', 'N') ? OperatorAt(e, "not")
                                                                         : 0) {
        e->pos += k;
        EvalValue* v = ParseUnary(e);
        bool truth = false;
        result = v != nullptr && IsTrue(v, 0, &truth) && Operation(e) ? NewBool(e, !truth) : nullptr;
    } else {
        result = ParsePostfix(e);
    }
    e->nesting--;
    return result;
}

EvalValue* ParseComma(Eval* e) {
    SkipBlanks(e);
    if (At(e, ',')) {
        e->pos++;
        EvalValue* v = ParseUnary(e);
        if (v == nullptr) return nullptr;
        EvalValue* out = NewArray(e, 1);
        if (out != nullptr) out->items[0] = v;
        return out;
    }
    EvalValue* first = ParseUnary(e);
    if (first == nullptr) return nullptr;
    SkipBlanks(e);
    if (!At(e, ',')) return first;
    uint32_t capacity = 16, count = 0;
    EvalValue* out = NewArray(e, capacity);
    if (out == nullptr) return nullptr;
    out->items[count++] = first;
    while (At(e, ',')) {
        e->pos++;
        EvalValue* v = ParseUnary(e);
        if (v == nullptr) return nullptr;
        if (count == capacity) {
            EvalValue* bigger = NewArray(e, capacity * 2ull);
            if (bigger == nullptr) return nullptr;
            MemCopy(bigger->items, out->items, count * sizeof(EvalValue*));
            out = bigger;
            capacity *= 2;
        }
        out->items[count++] = v;
        SkipBlanks(e);
    }
    out->length = count;
    return out;
}

EvalValue* ParseRange(Eval* e) {
    EvalValue* a = ParseComma(e);
    if (a == nullptr) return nullptr;
    SkipBlanks(e);
    if (!AtPair(e, '.', '.')) return a;
    e->pos += 2;
    EvalValue* b = ParseComma(e);
    if (b == nullptr || !Operation(e)) return nullptr;
    return Range(e, a, b);
}

EvalValue* ParseFormat(Eval* e) {
    EvalValue* a = ParseRange(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        uint32_t n = OperatorAt(e, "f");
        if (n == 0) return a;
        e->pos += n;
        EvalValue* b = ParseRange(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = Format(e, a, b);
    }
}

EvalValue* ParseMultiplicative(Eval* e) {
    EvalValue* a = ParseFormat(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        if (!(At(e, '*') || At(e, '/') || At(e, '%'))) return a;
        const char op = e->s[e->pos++];
        EvalValue* b = ParseFormat(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = Arithmetic(e, op, a, b);
    }
}

EvalValue* ParseAdditive(Eval* e) {
    EvalValue* a = ParseMultiplicative(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        if (!(At(e, '+') || (At(e, '-') && !(e->pos + 1 < e->end && ((e->s[e->pos + 1] >= 'a' && e->s[e->pos + 1] <= 'z') ||
                                                                       (e->s[e->pos + 1] >= 'A' && e->s[e->pos + 1] <= 'Z')))))) {
            return a;
        }
        const char op = e->s[e->pos++];
        if (At(e, '=')) {
            e->pos--;
            return a;   // += and -= belong to an assignment
        }
        EvalValue* b = ParseMultiplicative(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = Arithmetic(e, op, a, b);
    }
}

EvalValue* ParseBitwise(Eval* e) {
    EvalValue* a = ParseAdditive(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        char op = 0;
        uint32_t n = 0;
        if ((n = OperatorAt(e, "bxor")) != 0) op = 'x';
        else if ((n = OperatorAt(e, "band")) != 0) op = '&';
        else if ((n = OperatorAt(e, "bor")) != 0) op = '|';
        if (op == 0) return a;
        e->pos += n;
        EvalValue* b = ParseAdditive(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = Arithmetic(e, op, a, b);
    }
}

// The type operand of -as: a type literal, or a string naming one ('int', 'System.Char[]').
EvalValue* AsType(Eval* e, EvalValue* operand) {
    if (operand->kind == EVAL_TYPE) return operand;
    if (operand->kind != EVAL_STRING || operand->length == 0 || operand->length > 95) return nullptr;
    EvalValue* type = NewValue(e, EVAL_TYPE);
    char* name = type != nullptr ? static_cast<char*>(DeepAlloc(e->request, operand->length + 1)) : nullptr;
    if (name == nullptr) return nullptr;
    uint32_t n = 0;
    for (uint32_t i = 0; i < operand->length; i++) {
        const uint16_t c = operand->chars[i];
        if (c > 0x7F) return nullptr;
        if (!IsBlank(static_cast<char>(c))) name[n++] = Lower(static_cast<char>(c));
    }
    name[n] = '\0';
    if (n > 7 && WordIs(name, 7, "system.")) MemMove(name, name + 7, n - 6);
    type->text = name;
    return type;
}

// The right operand of -as: a type literal stands alone, so that "-as [char[]] -join ''" joins
// the converted value instead of casting a unary -join; anything else is an operand as usual.
EvalValue* ParseAsOperand(Eval* e) {
    SkipBlanks(e);
    if (At(e, '[')) {
        const uint32_t save = e->pos;
        EvalValue* type = ParsePostfix(e);
        if (type != nullptr && type->kind == EVAL_TYPE) {
            SkipBlanks(e);
            const bool castOperand = e->pos < e->end && e->s[e->pos] != '-' && OperandStarts(e);
            if (!castOperand) return type;
        }
        e->pos = save;
    }
    return ParseBitwise(e);
}

EvalValue* ParseExpression(Eval* e) {
    EvalValue* a = ParseBitwise(e);
    static const char* const ops[] = {"join", "split", "csplit", "isplit", "replace", "creplace", "ireplace", "as"};
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        if (!At(e, '-')) return a;   // every operator of this level is a "-" word
        uint32_t comparison = 0;
        bool caseSensitive = false;
        if (uint32_t c = ComparisonAt(e, &comparison, &caseSensitive)) {
            const uint32_t before = e->pos;
            e->pos += c;
            EvalValue* b = ParseBitwise(e);
            if (b == nullptr && e->nesting == e->prefixNesting && e->request->failed == RES_OK && !e->request->exhausted) {
                // Reading a prefix: what stands before the comparison is a whole value.
                e->pos = before;
                return a;
            }
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Compare(e, comparison, caseSensitive, a, b);
            continue;
        }
        const char* op = nullptr;
        uint32_t n = 0;
        for (const char* candidate : ops) {
            if ((n = OperatorAt(e, candidate)) != 0) {
                op = candidate;
                break;
            }
        }
        if (op == nullptr) return a;
        e->pos += n;
        EvalValue* b = StrCmp(op, "as") == 0 ? ParseAsOperand(e) : ParseBitwise(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        if (StrCmp(op, "join") == 0) a = JoinItems(e, a, b);
        else if (StrCmp(op, "as") == 0) a = (b = AsType(e, b)) != nullptr ? Cast(e, b, a) : nullptr;
        else a = RegexOperator(e, op, a, b);
    }
}

// -and, -or and -xor over conditions. The right side of a decided -and / -or is not evaluated
// by PowerShell, so it binds nothing here either.
EvalValue* ParseLogical(Eval* e) {
    EvalValue* a = ParseExpression(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        const char first = At(e, '-') && e->pos + 1 < e->end ? Lower(e->s[e->pos + 1]) : 0;
        if (first != 'a' && first != 'o' && first != 'x') return a;
        char op = 0;
        uint32_t n = 0;
        if ((n = OperatorAt(e, "and")) != 0) op = '&';
        else if ((n = OperatorAt(e, "or")) != 0) op = '|';
        else if ((n = OperatorAt(e, "xor")) != 0) op = '^';
        if (op == 0) return a;
        e->pos += n;
        bool x = false, y = false;
        if (!IsTrue(a, 0, &x)) return nullptr;
        const bool decided = (op == '&' && !x) || (op == '|' && x);
        const bool allowBinding = e->allowBinding;
        if (decided) e->allowBinding = false;
        EvalValue* b = ParseExpression(e);
        e->allowBinding = allowBinding;
        if (b == nullptr || !Operation(e) || (!decided && !IsTrue(b, 0, &y))) return nullptr;
        a = NewBool(e, decided ? x : op == '&' ? (x && y) : op == '|' ? (x || y) : (x != y));
    }
}

// An expression where a comma ends it (method arguments).
EvalValue* ParseExpressionNoComma(Eval* e) {
    // Arguments are separated by commas; each is an expression above the comma level.
    EvalValue* a = ParseUnary(e);
    if (a == nullptr) return nullptr;
    // Allow the binary operators on an argument: re-enter the levels above the comma.
    for (;;) {
        SkipBlanks(e);
        if (At(e, '+') || (At(e, '-') && e->pos + 1 < e->end && !((e->s[e->pos + 1] | 0x20) >= 'a' && (e->s[e->pos + 1] | 0x20) <= 'z'))) {
            const char op = e->s[e->pos++];
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Arithmetic(e, op, a, b);
        } else if (At(e, '*') || At(e, '%') || At(e, '/')) {
            const char op = e->s[e->pos++];
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Arithmetic(e, op, a, b);
        } else if (uint32_t n = OperatorAt(e, "bxor")) {
            e->pos += n;
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Arithmetic(e, 'x', a, b);
        } else if (uint32_t f = OperatorAt(e, "f")) {
            e->pos += f;
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Format(e, a, b);
        } else {
            return a;
        }
        if (a == nullptr) return nullptr;
    }
}

// A bare command word at pos, lower-cased into name; false when none starts there.
bool ReadCommandWord(Eval* e, char* name, uint32_t capacity) {
    SkipBlanks(e);
    uint32_t n = 0;
    const uint32_t start = e->pos;
    if (e->pos < e->end && (e->s[e->pos] == '%' || e->s[e->pos] == '?')) {
        name[n++] = e->s[e->pos++];
    } else {
        while (e->pos < e->end && IsWordChar(e->s[e->pos]) && n + 1 < capacity) name[n++] = Lower(e->s[e->pos++]);
    }
    name[n] = '\0';
    if (n == 0 || IsDigit(name[0]) || name[0] == '-' || name[0] == '.') {
        e->pos = start;
        return false;
    }
    return true;
}

// One command argument: a bare word is a string, anything else an expression.
EvalValue* ReadCommandArgument(Eval* e) {
    SkipBlanks(e);
    if (e->pos >= e->end) return nullptr;
    const char c = e->s[e->pos];
    if (c == '\'' || c == '"' || c == '$' || c == '(' || c == '@' || c == '[' || c == ',') return ParseComma(e);
    const uint32_t start = e->pos;
    if (IsDigit(c)) {
        // A number, or numbers separated by commas, that the argument ends after.
        EvalValue* v = ParseComma(e);
        if (v != nullptr && (e->pos >= e->end || IsBlank(e->s[e->pos]) || e->s[e->pos] == ')' || e->s[e->pos] == '|' ||
                             e->s[e->pos] == ';')) {
            return v;
        }
        e->pos = start;
    }
    while (e->pos < e->end && !IsBlank(e->s[e->pos]) && e->s[e->pos] != ')' && e->s[e->pos] != '|' &&
           e->s[e->pos] != ';' && e->s[e->pos] != '(') {
        e->pos++;
    }
    if (e->pos == start) return nullptr;
    return StringOfAscii(e, e->s + start, e->pos - start);
}

// pattern[0..pn) against name, "*" and "?" as wildcards, ignoring case. After a mismatch the
// last "*" takes one more character, so the work is at most the product of the lengths.
bool WildcardMatch(const char* pattern, uint32_t pn, const char* name) {
    uint32_t p = 0;
    const char* n = name;
    uint32_t star = UINT32_MAX;
    const char* starName = nullptr;
    while (*n != '\0') {
        if (p < pn && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (p < pn && (pattern[p] == '?' || Lower(pattern[p]) == Lower(*n))) {
            p++;
            n++;
        } else if (star != UINT32_MAX) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pn && pattern[p] == '*') p++;
    return p == pn;
}

// Names of one command: its aliases and its full name, lower-case.
const char* const kSetVariable[] = {"sv", "set", "set-variable", nullptr};
const char* const kSetItem[] = {"si", "set-item", nullptr};
const char* const kGetVariable[] = {"gv", "get-variable", "variable", nullptr};
const char* const kGetItem[] = {"gi", "get-item", nullptr};
const char* const kGetChildItem[] = {"dir", "ls", "gci", "get-childitem", nullptr};
const char* const kConvertToSecureString[] = {"convertto-securestring", nullptr};

// Compared in place: it runs for every pipeline the evaluator reads.
bool IsCommand(const char* name, const char* const* names) {
    for (; *names != nullptr; names++) {
        uint32_t i = 0;
        while (name[i] != '\0' && name[i] == (*names)[i]) i++;
        if (name[i] == (*names)[i]) return true;
    }
    return false;
}

// A parameter name at pos: "-" and at least minimum letters of name (PowerShell takes any
// unambiguous prefix); its length or 0.
uint32_t OptionAt(Eval* e, const char* name, uint32_t minimum) {
    if (!At(e, '-')) return 0;
    uint32_t i = 0;
    while (name[i] != '\0' && e->pos + 1 + i < e->end && Lower(e->s[e->pos + 1 + i]) == name[i]) i++;
    const uint32_t after = e->pos + 1 + i;
    if (i < minimum || (after < e->end && IsNameChar(e->s[after]))) return 0;
    return i + 1;
}

// "variable:" at the start of a path (any case, a "/" or "\\" may follow): *from is where the
// name begins.
bool VariableDrive(const EvalValue* path, uint32_t* from) {
    static const char kDrive[] = "variable:";
    if (path->length < 9) return false;
    for (uint32_t i = 0; i < 9; i++) {
        if (LowerUnit(path->chars[i]) != kDrive[i]) return false;
    }
    *from = 9;
    if (path->length > 9 && (path->chars[9] == '/' || path->chars[9] == '\\')) *from = 10;
    return true;
}

// ---- SecureString and the ways back to its text -------------------------------------------------

EvalValue* NewSecure(Eval* e, const uint16_t* chars, uint32_t length) {
    EvalValue* v = StringOf(e, chars, length);
    if (v != nullptr) v->kind = EVAL_SECURE;
    return v;
}

// ConvertTo-SecureString [-String] text (-Key bytes | -AsPlainText -Force), the text given or
// piped in: the SecureString of the decrypted (or plain) text. Without a key the text is the
// user's DPAPI data, and -SecureKey is not modelled: both unknown.
EvalValue* ConvertToSecureString(Eval* e, EvalValue* input) {
    EvalValue* text = input;
    EvalValue* key = nullptr;
    bool plain = false, force = false;
    for (;;) {
        SkipBlanks(e);
        if (e->pos >= e->end || At(e, ')') || At(e, '|') || At(e, ';') || At(e, '}')) break;
        if (At(e, '-') && e->pos + 1 < e->end && !IsDigit(e->s[e->pos + 1]) && e->s[e->pos + 1] != '(') {
            uint32_t k = 0;
            if ((k = OptionAt(e, "string", 2)) != 0) {
                e->pos += k;
                if (text != nullptr || (text = ReadCommandArgument(e)) == nullptr) return nullptr;
            } else if ((k = OptionAt(e, "key", 1)) != 0) {
                e->pos += k;
                if ((key = ReadCommandArgument(e)) == nullptr) return nullptr;
            } else if ((k = OptionAt(e, "asplaintext", 1)) != 0) {
                e->pos += k;
                plain = true;
            } else if ((k = OptionAt(e, "force", 1)) != 0) {
                e->pos += k;
                force = true;
            } else {
                return nullptr;
            }
            continue;
        }
        if (text != nullptr) return nullptr;   // the second positional argument is -SecureKey
        if ((text = ReadCommandArgument(e)) == nullptr) return nullptr;
    }
    if (text == nullptr || text->kind != EVAL_STRING || !Operation(e)) return nullptr;
    if (plain) return force && key == nullptr ? NewSecure(e, text->chars, text->length) : nullptr;
    EvalValue* bytes = key != nullptr ? ToBytes(e, key) : nullptr;
    if (bytes == nullptr) return nullptr;
    uint16_t* chars = nullptr;
    uint32_t length = 0;
    if (!SecureStringDecrypt(e->request, text->chars, text->length, bytes->bytes, bytes->length, &chars, &length)) {
        return nullptr;
    }
    EvalValue* v = NewValue(e, EVAL_SECURE);
    if (v != nullptr) {
        v->chars = chars;
        v->length = length;
    }
    return v;
}

// Unmanaged memory holding text: UTF-16LE (a BSTR or not) or 8-bit, NUL-terminated.
EvalValue* NewPointer(Eval* e, const EvalValue* text, uint32_t form) {
    const uint64_t unit = form == EVAL_PTR_ANSI ? 1 : 2;
    if (!DeepWithinValue(e->request, text->length + 1ull, unit) || !DeepStep(e->request, 1 + text->length / 16)) {
        return nullptr;
    }
    EvalValue* v = NewValue(e, EVAL_POINTER);
    if (v == nullptr || (v->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, (text->length + 1ull) * unit))) == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i <= text->length; i++) {
        const uint16_t c = i < text->length ? text->chars[i] : 0;
        if (form == EVAL_PTR_ANSI) {
            v->bytes[i] = c < 0x100 ? static_cast<uint8_t>(c) : '?';
        } else {
            v->bytes[2 * i] = static_cast<uint8_t>(c);
            v->bytes[2 * i + 1] = static_cast<uint8_t>(c >> 8);
        }
    }
    v->length = static_cast<uint32_t>(text->length * unit);
    v->aux = form;
    return v;
}

// Marshal.PtrToString*(pointer[, length]) over memory this evaluation made: UTF-16 units (Uni,
// Auto) or bytes (Ansi) up to a NUL or the length given; BSTR the BSTR's whole length.
EvalValue* PointerToString(Eval* e, const EvalValue* p, bool ansi, bool bstr, const EvalValue* count) {
    if (bstr && (p->aux != EVAL_PTR_BSTR || count != nullptr)) return nullptr;
    const uint32_t units = ansi ? p->length : p->length / 2;   // within the memory, before its NUL
    int64_t wanted = -1;
    if (count != nullptr && (!ToInt32(e, count, &wanted) || wanted < 0 || wanted > units)) return nullptr;
    const uint8_t* b = p->bytes;
    uint32_t n = 0;
    if (bstr || wanted >= 0) {
        n = bstr ? units : static_cast<uint32_t>(wanted);
    } else {
        while (n < units && (ansi ? b[n] != 0 : (b[2 * n] | b[2 * n + 1]) != 0)) n++;
    }
    EvalValue* out = NewString(e, n);
    if (out == nullptr || !DeepStep(e->request, 1 + n / 16)) return nullptr;
    for (uint32_t i = 0; i < n; i++) {
        out->chars[i] = ansi ? b[i] : static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    }
    return out;
}

// [Runtime.InteropServices.Marshal]: a SecureString's or a string's text into memory, and back.
EvalValue* MarshalStatic(Eval* e, const char* name, uint32_t n, EvalValue* args) {
    static const struct {
        const char* name;
        bool secure;     // takes a SecureString (else a string)
        uint32_t form;
    } kToMemory[] = {
        {"securestringtobstr", true, EVAL_PTR_BSTR},
        {"securestringtoglobalallocunicode", true, EVAL_PTR_UNICODE},
        {"securestringtocotaskmemunicode", true, EVAL_PTR_UNICODE},
        {"securestringtoglobalallocansi", true, EVAL_PTR_ANSI},
        {"securestringtocotaskmemansi", true, EVAL_PTR_ANSI},
        {"stringtobstr", false, EVAL_PTR_BSTR},
        {"stringtohglobaluni", false, EVAL_PTR_UNICODE},
        {"stringtohglobalauto", false, EVAL_PTR_UNICODE},
        {"stringtocotaskmemuni", false, EVAL_PTR_UNICODE},
        {"stringtocotaskmemauto", false, EVAL_PTR_UNICODE},
        {"stringtohglobalansi", false, EVAL_PTR_ANSI},
        {"stringtocotaskmemansi", false, EVAL_PTR_ANSI},
    };
    const uint32_t argc = args->length;
    for (const auto& k : kToMemory) {
        if (!WordIs(name, n, k.name)) continue;
        if (argc != 1 || args->items[0]->kind != (k.secure ? EVAL_SECURE : EVAL_STRING)) return nullptr;
        return NewPointer(e, args->items[0], k.form);
    }
    const bool ansi = WordIs(name, n, "ptrtostringansi");
    const bool bstr = WordIs(name, n, "ptrtostringbstr");
    const bool uni = WordIs(name, n, "ptrtostringuni") || WordIs(name, n, "ptrtostringauto");   // Auto: Unicode on Windows
    if (!(ansi || bstr || uni) || argc < 1 || argc > 2 || args->items[0]->kind != EVAL_POINTER) return nullptr;
    return PointerToString(e, args->items[0], ansi, bstr, argc == 2 ? args->items[1] : nullptr);
}

// PSCredential(user, SecureString) and NetworkCredential(user, password[, domain]).
EvalValue* NewCredential(Eval* e, uint32_t form, EvalValue* args) {
    const uint32_t argc = args != nullptr ? args->length : 0;
    if (form == EVAL_CRED_PS ? argc != 2 : (argc != 2 && argc != 3)) return nullptr;
    EvalValue* user = ToStringValue(e, args->items[0]);
    EvalValue* password = args->items[1];
    if (user == nullptr) return nullptr;
    if (password->kind != EVAL_SECURE && (form == EVAL_CRED_PS || password->kind != EVAL_STRING)) return nullptr;
    EvalValue* domain = argc == 3 ? ToStringValue(e, args->items[2]) : StringOf(e, nullptr, 0);
    EvalValue* v = NewValue(e, EVAL_CREDENTIAL);
    if (domain == nullptr || v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(e->request, 3 * sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->items[0] = user;
    v->items[1] = password;
    v->items[2] = domain;
    v->length = 3;
    v->number = form;
    return v;
}

// A credential's properties and GetNetworkCredential(); args is null for a property.
EvalValue* CredentialMember(Eval* e, EvalValue* c, const char* name, uint32_t n, EvalValue* args) {
    EvalValue* password = c->items[1];
    if (args != nullptr) {
        if (c->number != EVAL_CRED_PS || !WordIs(name, n, "getnetworkcredential") || args->length != 0) return nullptr;
        EvalValue* v = NewValue(e, EVAL_CREDENTIAL);
        if (v != nullptr) {
            *v = *c;
            v->number = EVAL_CRED_NETWORK;
        }
        return v;
    }
    if (WordIs(name, n, "username")) return c->items[0];
    if (c->number == EVAL_CRED_PS) return WordIs(name, n, "password") ? password : nullptr;
    if (WordIs(name, n, "domain")) return c->items[2];
    if (WordIs(name, n, "password")) {
        return password->kind == EVAL_SECURE ? StringOf(e, password->chars, password->length) : password;
    }
    if (WordIs(name, n, "securepassword")) {
        return password->kind == EVAL_SECURE ? password : NewSecure(e, password->chars, password->length);
    }
    return nullptr;
}

// True at the end of a command argument: a blank, the end, or what ends the command.
bool ArgumentEnds(Eval* e) {
    if (e->pos >= e->end) return true;
    const char c = e->s[e->pos];
    return IsBlank(c) || c == ')' || c == ']' || c == '}' || c == ';' || c == '|';
}

// One argument value in argument mode: an expression where one starts, an integer, or a bare
// word. The tokens of a script's own statements are lower-cased outside quotes, so a bare word
// with letters is known only in the text of a function's body.
EvalValue* ReadCallValue(Eval* e) {
    const char c = e->s[e->pos];
    EvalValue* v = nullptr;
    if (c == '\'' || c == '"' || c == '$' || c == '(' || c == '@' || c == '[' || c == '{' || c == ',') {
        v = ParseComma(e);
    } else if (IsDigit(c) || (c == '-' && e->pos + 1 < e->end && IsDigit(e->s[e->pos + 1]))) {
        const bool negative = c == '-';
        if (negative) e->pos++;
        int64_t n = 0;
        if (!ReadDigits(e->s, &e->pos, e->end, &n)) return nullptr;
        v = NewNumber(e, negative ? -n : n, EVAL_INT32);
    } else {
        const uint32_t start = e->pos;
        bool letters = false;
        while (e->pos < e->end && (IsWordChar(e->s[e->pos]) || e->s[e->pos] == '/' || e->s[e->pos] == '+' ||
                                   e->s[e->pos] == '=' || e->s[e->pos] == '%')) {
            letters = letters || (Lower(e->s[e->pos]) >= 'a' && Lower(e->s[e->pos]) <= 'z');
            e->pos++;
        }
        if (e->pos == start || (letters && !DeepInCall(e->request))) return nullptr;
        v = StringOfAscii(e, e->s + start, e->pos - start);
    }
    // The expression may have taken the blanks after it.
    return v != nullptr && (ArgumentEnds(e) || IsBlank(e->s[e->pos - 1])) ? v : nullptr;
}

// A call of a function the script defines, its arguments as written ("-name", "-name:value" or
// a value), bound and evaluated by the function table.
EvalValue* ScriptFunctionCall(Eval* e, DeepFunction* function, EvalValue* input) {
    DeepCallArgument args[DEEP_MAX_CALL_ARGUMENTS];
    uint32_t count = 0;
    for (;;) {
        SkipBlanks(e);
        if (e->pos >= e->end || ArgumentEnds(e)) break;
        if (count == DEEP_MAX_CALL_ARGUMENTS) return nullptr;
        DeepCallArgument* a = &args[count++];
        *a = DeepCallArgument{};
        if (At(e, '-') && e->pos + 1 < e->end && Lower(e->s[e->pos + 1]) >= 'a' && Lower(e->s[e->pos + 1]) <= 'z') {
            a->name = e->s + ++e->pos;
            while (e->pos < e->end && IsNameChar(e->s[e->pos])) e->pos++;
            a->nameLength = static_cast<uint32_t>(e->s + e->pos - a->name);
            if (!At(e, ':')) {
                if (!ArgumentEnds(e)) return nullptr;
                continue;
            }
            e->pos++;
            if (e->pos >= e->end || ArgumentEnds(e)) return nullptr;
        }
        if ((a->value = ReadCallValue(e)) == nullptr) return nullptr;
    }
    if (!Operation(e)) return nullptr;
    return DeepCallFunction(e->request, function, args, count, input, e->nesting);
}

// The function a command word names, when the word is whole.
DeepFunction* ScriptFunctionNamed(Eval* e, const char* name) {
    if (e->request->calls == nullptr || (e->pos < e->end && IsWordChar(e->s[e->pos]))) return nullptr;
    return DeepFindFunction(e->request, name, StrLen(name));
}

EvalValue* CommandElement(Eval* e) {
    char name[64];
    const uint32_t start = e->pos;
    if (!ReadCommandWord(e, name, sizeof name)) return nullptr;
    if (StrCmp(name, "new-object") == 0) {
        SkipBlanks(e);
        if (OperatorAt(e, "typename")) e->pos += OperatorAt(e, "typename");
        char type[96];
        if (!ReadCommandWord(e, type, sizeof type)) return nullptr;
        char* t = type;
        if (StrLen(t) > 7 && WordIs(t, 7, "system.")) t += 7;
        SkipBlanks(e);
        if (OperatorAt(e, "argumentlist")) e->pos += OperatorAt(e, "argumentlist");
        EvalValue* args = nullptr;
        SkipBlanks(e);
        if (e->pos < e->end && e->s[e->pos] != ')' && e->s[e->pos] != '|') {
            EvalValue* v = ParseComma(e);
            if (v == nullptr) return nullptr;
            if (v->kind == EVAL_ARRAY) {
                args = v;
            } else {
                args = NewArray(e, 1);
                if (args == nullptr) return nullptr;
                args->items[0] = v;
            }
        }
        if (!Operation(e)) return nullptr;
        return Construct(e, t, args);
    }
    if (IsCommand(name, kConvertToSecureString)) return ConvertToSecureString(e, nullptr);
    if (IsCommand(name, kSetVariable) || IsCommand(name, kSetItem)) {
        const bool item = IsCommand(name, kSetItem);
        SkipBlanks(e);
        if (uint32_t k = OptionAt(e, item ? "path" : "name", 1)) e->pos += k;
        EvalValue* target = ReadCommandArgument(e);
        SkipBlanks(e);
        if (uint32_t k = OptionAt(e, "value", 1)) e->pos += k;
        EvalValue* value = ParseExpression(e);
        if (target == nullptr || value == nullptr || target->kind != EVAL_STRING) return nullptr;
        char variable[128];
        uint32_t n = 0;
        uint32_t from = 0;
        if (item) {
            if (!VariableDrive(target, &from) || from == target->length) return nullptr;
        }
        for (uint32_t i = from; i < target->length; i++) {
            if (n + 1 >= sizeof variable || target->chars[i] > 0x7F) return nullptr;
            variable[n++] = static_cast<char>(LowerUnit(target->chars[i]));
        }
        if (n == 0 || !SetVariable(e, variable, n, value) || !Operation(e)) return nullptr;
        return NewValue(e, EVAL_NULL);
    }
    const bool childItem = IsCommand(name, kGetChildItem);
    const bool getItem = IsCommand(name, kGetItem);
    if (IsCommand(name, kGetVariable) || getItem || childItem) {
        SkipBlanks(e);
        if (uint32_t k = OptionAt(e, getItem || childItem ? "path" : "name", 1)) e->pos += k;
        EvalValue* pattern = ReadCommandArgument(e);
        if (pattern == nullptr || pattern->kind != EVAL_STRING || pattern->length > 100) return nullptr;
        SkipBlanks(e);
        bool valueOnly = false;
        if (uint32_t k = !getItem && !childItem ? OptionAt(e, "valueonly", 2) : 0) {
            e->pos += k;
            valueOnly = true;
        }
        uint32_t from = 0;
        if ((getItem || childItem) && !VariableDrive(pattern, &from)) return nullptr;
        char text[128];
        uint32_t n = 0;
        for (uint32_t i = from; i < pattern->length; i++) {
            if (pattern->chars[i] > 0x7F) return nullptr;
            text[n++] = static_cast<char>(pattern->chars[i]);
        }
        text[n] = '\0';
        // An exact name of a variable that holds a value; otherwise a wildcard that selects
        // exactly one of the automatic variables.
        const char* found = nullptr;
        bool wildcard = false;
        for (uint32_t i = 0; i < n; i++) wildcard = wildcard || text[i] == '*' || text[i] == '?' || text[i] == '[';
        if (!wildcard && n > 0 && LookupVariable(e, text, n) != nullptr) found = text;
        for (const char* candidate : kAutomaticNames) {
            if (found == text) break;
            if (WildcardMatch(text, n, candidate)) {
                if (found != nullptr) return nullptr;   // more than one variable
                found = candidate;
            }
        }
        if (found == nullptr || !Operation(e)) return nullptr;
        if (valueOnly) return LookupVariable(e, found, StrLen(found));
        EvalValue* v = StringOfAscii(e, found, StrLen(found));
        if (v != nullptr) v->kind = EVAL_VARINFO;
        return v;
    }
    if (DeepFunction* function = ScriptFunctionNamed(e, name)) return ScriptFunctionCall(e, function, nullptr);
    e->pos = start;
    return nullptr;
}

// A later pipeline element: ForEach-Object over the input, or Out-String.
EvalValue* PipeElement(Eval* e, EvalValue* input) {
    char name[64];
    if (!ReadCommandWord(e, name, sizeof name)) return nullptr;
    if (IsCommand(name, kConvertToSecureString)) return ConvertToSecureString(e, input);
    if (StrCmp(name, "out-string") == 0) {
        Builder b;
        if (!BuilderInit(&b, e, 16)) return nullptr;
        for (uint32_t i = 0; i < ItemCount(input); i++) {
            if (!AddValueText(&b, ItemAt(input, i), 0) || !BuilderAddUnit(&b, '\n')) return nullptr;
        }
        return Operation(e) ? BuilderFinish(&b) : nullptr;
    }
    if (DeepFunction* function = ScriptFunctionNamed(e, name)) return ScriptFunctionCall(e, function, input);
    if (!(StrCmp(name, "%") == 0 || StrCmp(name, "foreach-object") == 0 || StrCmp(name, "foreach") == 0)) return nullptr;
    SkipBlanks(e);
    if (OperatorAt(e, "process")) e->pos += OperatorAt(e, "process");
    SkipBlanks(e);
    if (!At(e, '{')) return nullptr;
    uint32_t depth = 0;
    const uint32_t start = e->pos + 1;
    uint32_t k = e->pos;
    for (; k < e->end; k++) {
        if (e->s[k] == '{') depth++;
        if (e->s[k] == '}' && --depth == 0) break;
    }
    if (k >= e->end) return nullptr;
    const uint32_t stop = k;
    e->pos = k + 1;
    if (input->kind == EVAL_NULL) return input;
    const uint32_t count = input->kind == EVAL_BYTES ? input->length : ItemCount(input);
    EvalValue* out = NewArray(e, count);
    if (out == nullptr) return nullptr;
    uint32_t produced = 0;
    EvalValue* saved = e->underscore;
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = input->kind == EVAL_BYTES ? NewInt(e, input->bytes[i]) : ItemAt(input, i);
        if (item == nullptr) return nullptr;
        Eval inner = *e;
        inner.pos = start;
        inner.end = stop;
        inner.underscore = item;
        EvalValue* v = ParseStatements(&inner, '\0');
        e->ops = inner.ops;
        if (v == nullptr) {
            e->underscore = saved;
            return nullptr;
        }
        if (v->kind != EVAL_NULL) out->items[produced++] = v;
    }
    e->underscore = saved;
    out->length = produced;
    return Operation(e) ? out : nullptr;
}

EvalValue* ParsePipeline(Eval* e, bool outermost) {
    if (!Nest(e)) return nullptr;
    SkipBlanks(e);
    EvalValue* v = CommandElement(e);
    if (v == nullptr) v = ParseLogical(e);
    while (v != nullptr) {
        SkipBlanks(e);
        if (!At(e, '|') || AtPair(e, '|', '|')) break;
        const uint32_t bar = e->pos;
        e->pos++;
        EvalValue* next = PipeElement(e, v);
        if (next == nullptr) {
            if (outermost) {
                e->pos = bar;   // the span ends before this element's "|"
                break;
            }
            v = nullptr;
            break;
        }
        v = next;
    }
    e->nesting--;
    return v;
}

// "$name = pipeline" as a statement: the variable is set (SetVariable) and the statement
// outputs nothing. Null, with pos unchanged, when the statement is not an assignment or its
// value is not known.
EvalValue* ParseAssignment(Eval* e) {
    const uint32_t start = e->pos;
    uint32_t nameStart = 0, nameLength = 0;
    if (!At(e, '$') || !ReadVariableName(e, &nameStart, &nameLength)) {
        e->pos = start;
        return nullptr;
    }
    SkipBlanks(e);
    if (!At(e, '=') || AtPair(e, '=', '=')) {
        e->pos = start;
        return nullptr;
    }
    e->pos++;
    EvalValue* value = ParsePipeline(e, false);
    if (value == nullptr || !SetVariable(e, e->s + nameStart, nameLength, value) || !Operation(e)) {
        e->pos = start;
        return nullptr;
    }
    return NewValue(e, EVAL_NULL);
}

// Statements of $( ), @( ) or a block, up to close ('\0': the end); their outputs together.
EvalValue* ParseStatements(Eval* e, char close) {
    EvalValue* out = NewArray(e, 16);
    if (out == nullptr) return nullptr;
    uint32_t count = 0;
    for (;;) {
        SkipBlanks(e);
        while (At(e, ';')) {
            e->pos++;
            SkipBlanks(e);
        }
        if (close != '\0' && At(e, close)) {
            e->pos++;
            break;
        }
        if (close == '\0' && e->pos >= e->end) break;
        EvalValue* v = ParseAssignment(e);
        if (v == nullptr && !e->request->exhausted) v = ParsePipeline(e, false);
        if (v == nullptr) return nullptr;
        if (v->kind != EVAL_NULL) {
            // Every output item is kept: the array grows (within the value bound) as it fills.
            const uint64_t needed = static_cast<uint64_t>(count) + ItemCount(v);
            if (needed > out->length) {
                uint64_t capacity = needed > 2ull * out->length ? needed : 2ull * out->length;
                if (capacity > DEEP_MAX_VALUE / sizeof(EvalValue*) && needed <= DEEP_MAX_VALUE / sizeof(EvalValue*)) {
                    capacity = DEEP_MAX_VALUE / sizeof(EvalValue*);
                }
                EvalValue* bigger = NewArray(e, capacity);
                if (bigger == nullptr || !DeepStep(e->request, 1 + count / 16)) return nullptr;
                MemCopy(bigger->items, out->items, count * sizeof(EvalValue*));
                out = bigger;
            }
            for (uint32_t i = 0; i < ItemCount(v); i++) out->items[count++] = ItemAt(v, i);
        }
        SkipBlanks(e);
        if (!(At(e, ';') || (close != '\0' && At(e, close)) || (close == '\0' && e->pos >= e->end))) return nullptr;
    }
    if (count == 0) return NewValue(e, EVAL_NULL);
    if (count == 1) return out->items[0];
    out->length = count;
    return out;
}

}  // namespace

void* DeepAlloc(DeepRequest* request, uint64_t size) {
    if (request->exhausted || size > DEEP_MAX_VALUE + 64 || size > request->bytesLeft) {
        if (!request->exhausted && size > DEEP_MAX_VALUE + 64) request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
        if (size > request->bytesLeft) {
            request->exhausted = 1;
            request->stats.flags |= DEEP_FLAG_REQUEST_BOUND;
        }
        return nullptr;
    }
    void* block = PoolAlloc(request->pool, static_cast<uint32_t>(size == 0 ? 1 : size));
    if (block == nullptr) {
        DeepNoteFailure(request, RES_NO_MEMORY);
        return nullptr;
    }
    request->bytesLeft -= size;
    return block;
}

bool EvaluateText(DeepRequest* request, const char* text, uint32_t length, bool wholeText, bool allowBinding,
                  EvalValue** outValue, uint32_t* consumed, uint32_t* operations) {
    if (request->exhausted) return false;
    Eval e{};
    EvalLocal* locals = nullptr;
    e.request = request;
    e.s = text;
    e.end = length;
    e.allowBinding = allowBinding;
    e.locals = &locals;
    e.nesting = DeepCallNesting(request);
    if (!wholeText) e.prefixNesting = e.nesting + 1;   // within the outermost pipeline
    EvalValue* v = ParsePipeline(&e, !wholeText);
    if (v == nullptr) return false;
    uint32_t stop = e.pos;
    SkipBlanks(&e);
    if (wholeText && e.pos != length) return false;
    *outValue = v;
    if (consumed != nullptr) *consumed = wholeText ? length : stop;
    *operations = e.ops;
    return true;
}

bool EvalModelsCommand(const char* name, uint32_t length) {
    // The commands CommandElement and PipeElement know.
    static const char* const kOthers[] = {"new-object", "out-string", "%", "foreach-object", "foreach", nullptr};
    static const char* const* const kNames[] = {kSetVariable, kSetItem,  kGetVariable, kGetItem,
                                                kGetChildItem, kConvertToSecureString, kOthers};
    for (const char* const* names : kNames) {
        for (; *names != nullptr; names++) {
            if (StrLen(*names) == length && WordIs(name, length, *names)) return true;
        }
    }
    return false;
}

bool EvalIsTrue(const EvalValue* value, bool* truth) { return IsTrue(value, 0, truth); }

EvalValue* EvalArithmetic(DeepRequest* request, char op, EvalValue* a, EvalValue* b) {
    Eval e{};
    e.request = request;
    return DeepStep(request, 1) ? Arithmetic(&e, op, a, b) : nullptr;
}

EvalValue* EvalConvert(DeepRequest* request, const char* type, EvalValue* value) {
    Eval e{};
    e.request = request;
    EvalValue t{};
    t.kind = EVAL_TYPE;
    t.text = const_cast<char*>(type);
    return Cast(&e, &t, value);
}

bool EvalToString(DeepRequest* request, const EvalValue* value, uint16_t** chars, uint32_t* length) {
    Eval e{};
    e.request = request;
    EvalValue* s = ToStringValue(&e, const_cast<EvalValue*>(value));
    if (s == nullptr) return false;
    *chars = s->chars;
    *length = s->length;
    return true;
}

namespace {

uint32_t NameHash(const char* name, uint32_t length) {
    uint32_t h = 2166136261u;
    for (uint32_t i = 0; i < length; i++) h = (h ^ static_cast<uint8_t>(Lower(name[i]))) * 16777619u;
    return h;
}

DeepBinding* FindSlot(DeepRequest* request, const char* name, uint32_t nameLength, uint32_t hash) {
    if (request->bindings == nullptr) return nullptr;
    for (DeepBinding* b = request->bindings[hash & (request->bindingSlots - 1)]; b != nullptr; b = b->next) {
        if (b->hash == hash && b->nameLength == nameLength && WordIs(name, nameLength, b->name)) return b;
    }
    return nullptr;
}

// Doubles the table (a first one of 64 slots) once it holds as many bindings as slots; where
// that memory is not there the chains only grow longer.
void GrowBindings(DeepRequest* request) {
    if (request->bindings != nullptr && request->bindingCount < request->bindingSlots) return;
    const uint32_t slots = request->bindings == nullptr ? 64 : request->bindingSlots * 2;
    if (slots == 0 || slots > (1u << 24)) return;
    auto** table = static_cast<DeepBinding**>(DeepAlloc(request, static_cast<uint64_t>(slots) * sizeof(DeepBinding*)));
    if (table == nullptr) return;
    MemSet(table, 0, static_cast<uint64_t>(slots) * sizeof(DeepBinding*));
    for (uint32_t i = 0; request->bindings != nullptr && i < request->bindingSlots; i++) {
        for (DeepBinding* b = request->bindings[i]; b != nullptr;) {
            DeepBinding* next = b->next;
            b->next = table[b->hash & (slots - 1)];
            table[b->hash & (slots - 1)] = b;
            b = next;
        }
    }
    request->bindings = table;
    request->bindingSlots = slots;
}

}  // namespace

EvalValue* FindBinding(DeepRequest* request, const char* name, uint32_t nameLength) {
    DeepBinding* b = FindSlot(request, name, nameLength, NameHash(name, nameLength));
    return b != nullptr ? b->value : nullptr;
}

namespace {

// The binding of a name, also one whose value is unknown; null for a name never bound.
DeepBinding* BindingSlot(DeepRequest* request, const char* name, uint32_t length) {
    return request->bindings != nullptr ? FindSlot(request, name, length, NameHash(name, length)) : nullptr;
}

// A name of the table of constants: unbinding it must keep a slot, or the constant would show
// through where the script assigned something unknown.
bool IsConstantName(const char* name, uint32_t length) {
    if (length > 4 && WordIs(name, 4, "env:")) return FindEnvironmentConstant(name + 4, length - 4) != nullptr;
    return FindAutomaticConstant(name, length) != nullptr;
}

}  // namespace

bool BindVariable(DeepRequest* request, const char* name, uint32_t nameLength, EvalValue* value) {
    const uint32_t hash = NameHash(name, nameLength);
    if (DeepBinding* b = FindSlot(request, name, nameLength, hash)) {
        if (b->value != value) DeepBindingChanged(request);
        b->value = value;
        return true;
    }
    if (value == nullptr && !IsConstantName(name, nameLength)) return true;
    DeepBindingChanged(request);
    GrowBindings(request);
    if (request->bindings == nullptr) return false;
    auto* b = static_cast<DeepBinding*>(DeepAlloc(request, sizeof(DeepBinding) + static_cast<uint64_t>(nameLength) + 1));
    if (b == nullptr) return false;
    b->name = reinterpret_cast<char*>(b + 1);
    for (uint32_t i = 0; i < nameLength; i++) b->name[i] = Lower(name[i]);
    b->name[nameLength] = '\0';
    b->nameLength = nameLength;
    b->hash = hash;
    b->value = value;
    DeepBinding** slot = &request->bindings[hash & (request->bindingSlots - 1)];
    b->next = *slot;
    *slot = b;
    request->bindingCount++;
    return true;
}
