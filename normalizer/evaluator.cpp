// The static evaluator: a recursive-descent reader of PowerShell expressions that computes
// their values as it reads them. Every value lives in the request's memory and counts against
// its budget; every operation takes evaluation steps; a bound reached makes the value unknown.
#include "normalizer/evaluator.h"

#include "normalizer/deep_codec.h"
#include "normalizer/deep_constants.h"
#include "normalizer/deep_secure.h"
#include "normalizer/deep_functions.h"
#include "normalizer/name_table.h"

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
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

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

// ---- members by name ---------------------------------------------------------------------------

// What the evaluator models of .NET and of the commands, in tables sorted by name: an instance
// member is read on a value of one of its receiver kinds, a static member (a constructor is the
// static member "new") on one of its receiver types, a command stands at one of its receiver
// places of a pipeline. The function gets the value the member is read on (the pipeline's input
// for a command, null for a static member), the arguments (null for a property, a command, and
// New-Object without any) and the entry's data.
using MemberFunction = EvalValue* (*)(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
struct EvalMember {
    const char* name;       // lower-case
    MemberFunction function;
    uint32_t receivers;     // KindBit, TYPE_* or CMD_* bits
    uint16_t data;
    uint8_t minArgs;        // a property: both EVAL_PROPERTY
    uint8_t maxArgs;
};
static_assert(sizeof(EvalMember) == 24);

constexpr uint32_t EVAL_PROPERTY = 255;   // the arity of a property: read without an argument list
constexpr uint32_t EVAL_ANY_ARGS = 254;   // maxArgs of a member that takes any number of arguments

constexpr uint32_t KindBit(uint32_t kind) { return kind < 32 ? uint32_t{1} << kind : 0; }

// The types that have static members or constructors here.
enum EvalTypeBit : uint32_t {
    TYPE_ENCODING = 1u << 0,   // Text.Encoding
    TYPE_COMPRESSION_MODE = 1u << 1,
    TYPE_REGEX_OPTIONS = 1u << 2,
    TYPE_REGEX = 1u << 3,
    TYPE_MARSHAL = 1u << 4,
    TYPE_CONVERT = 1u << 5,
    TYPE_STRING = 1u << 6,
    TYPE_CHAR = 1u << 7,
    TYPE_SCRIPTBLOCK = 1u << 8,
    TYPE_UTF8_ENCODING = 1u << 9,
    TYPE_ASCII_ENCODING = 1u << 10,
    TYPE_UNICODE_ENCODING = 1u << 11,
    TYPE_UTF32_ENCODING = 1u << 12,
    TYPE_PS_CREDENTIAL = 1u << 13,
    TYPE_NETWORK_CREDENTIAL = 1u << 14,
    TYPE_MEMORY_STREAM = 1u << 15,
    TYPE_DEFLATE_STREAM = 1u << 16,
    TYPE_GZIP_STREAM = 1u << 17,
    TYPE_STREAM_READER = 1u << 18,
};
// Types whose static members are all properties but the methods listed: a name not listed is
// unknown without its arguments being read.
constexpr uint32_t TYPES_OF_PROPERTIES = TYPE_ENCODING | TYPE_COMPRESSION_MODE | TYPE_REGEX_OPTIONS;

// Where a command stands in a pipeline.
enum CommandPlace : uint32_t {
    CMD_FIRST = 1,
    CMD_PIPED = 2,
    CMD_AFTER_FUNCTIONS = 4,   // a function the script defines under the same name is called instead
};

// The first entry of that name for which match(entry) holds, or null.
template <uint32_t N, typename Match>
const EvalMember* FindMemberWhere(const EvalMember (&table)[N], const NameFilter& filter, const char* name,
                                  uint32_t length, Match match) {
    const EvalMember* m = FindName(table, filter, name, length);
    for (; m != nullptr && m < TableEnd(table) && CompareLowered(name, length, m->name) == 0; m++) {
        if (match(*m)) return m;
    }
    return nullptr;
}

// The member of that name for the receiver and argc arguments (EVAL_PROPERTY for a property).
template <uint32_t N>
const EvalMember* FindMember(const EvalMember (&table)[N], const NameFilter& filter, const char* name, uint32_t length,
                             uint32_t receiver, uint32_t argc) {
    return FindMemberWhere(table, filter, name, length, [&](const EvalMember& m) {
        return (m.receivers & receiver) != 0 && argc >= m.minArgs && argc <= m.maxArgs;
    });
}

// The number of arguments as members' arities count them.
uint32_t ArgCount(const EvalValue* args) {
    if (args == nullptr) return 0;
    return args->length < EVAL_ANY_ARGS ? args->length : EVAL_ANY_ARGS;
}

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

// A parameter "-name" at pos written in full (no letter directly after it); its length or 0.
uint32_t ParameterAt(Eval* e, const char* name) {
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

// ---- operators by name -------------------------------------------------------------------------

enum CompareOp : uint32_t { CMP_EQ, CMP_NE, CMP_GT, CMP_GE, CMP_LT, CMP_LE };

// The levels of the grammar that read a "-word" operator.
enum OperatorLevel : uint8_t {
    OPL_PREFIX = 1,      // -join and -split before their operand (an operand may start with them)
    OPL_NOT = 2,         // -not
    OPL_FORMAT = 4,      // -f
    OPL_BITWISE = 8,     // -band, -bor, -bxor
    OPL_BINARY = 16,     // the comparisons, -join, -split, -replace and -as between operands
    OPL_LOGICAL = 32,    // -and, -or, -xor
    OPL_ARGUMENT = 64,   // within a method argument: -bxor and -f
};
enum OperatorAction : uint8_t { OPA_COMPARE, OPA_JOIN, OPA_SPLIT, OPA_REPLACE, OPA_AS, OPA_ARITHMETIC, OPA_FORMAT, OPA_LOGICAL, OPA_NOT };

struct EvalOperator {
    const char* name;        // after the "-", lower-case
    uint8_t levels;          // OperatorLevel bits
    uint8_t action;
    uint8_t code;            // a comparison: its CompareOp; arithmetic and logic: the operator's character
    uint8_t caseSensitive;   // a comparison, -csplit and -creplace
    uint32_t reserved;
};
static_assert(sizeof(EvalOperator) == 16);

constexpr EvalOperator kOperators[] = {
    {"and", OPL_LOGICAL, OPA_LOGICAL, '&', 0, 0},
    {"as", OPL_BINARY, OPA_AS, 0, 0, 0},
    {"band", OPL_BITWISE, OPA_ARITHMETIC, '&', 0, 0},
    {"bor", OPL_BITWISE, OPA_ARITHMETIC, '|', 0, 0},
    {"bxor", OPL_BITWISE | OPL_ARGUMENT, OPA_ARITHMETIC, 'x', 0, 0},
    {"ceq", OPL_BINARY, OPA_COMPARE, CMP_EQ, 1, 0},
    {"cge", OPL_BINARY, OPA_COMPARE, CMP_GE, 1, 0},
    {"cgt", OPL_BINARY, OPA_COMPARE, CMP_GT, 1, 0},
    {"cle", OPL_BINARY, OPA_COMPARE, CMP_LE, 1, 0},
    {"clt", OPL_BINARY, OPA_COMPARE, CMP_LT, 1, 0},
    {"cne", OPL_BINARY, OPA_COMPARE, CMP_NE, 1, 0},
    {"creplace", OPL_BINARY, OPA_REPLACE, 0, 1, 0},
    {"csplit", OPL_BINARY, OPA_SPLIT, 0, 1, 0},
    {"eq", OPL_BINARY, OPA_COMPARE, CMP_EQ, 0, 0},
    {"f", OPL_FORMAT | OPL_ARGUMENT, OPA_FORMAT, 0, 0, 0},
    {"ge", OPL_BINARY, OPA_COMPARE, CMP_GE, 0, 0},
    {"gt", OPL_BINARY, OPA_COMPARE, CMP_GT, 0, 0},
    {"ieq", OPL_BINARY, OPA_COMPARE, CMP_EQ, 0, 0},
    {"ige", OPL_BINARY, OPA_COMPARE, CMP_GE, 0, 0},
    {"igt", OPL_BINARY, OPA_COMPARE, CMP_GT, 0, 0},
    {"ile", OPL_BINARY, OPA_COMPARE, CMP_LE, 0, 0},
    {"ilt", OPL_BINARY, OPA_COMPARE, CMP_LT, 0, 0},
    {"ine", OPL_BINARY, OPA_COMPARE, CMP_NE, 0, 0},
    {"ireplace", OPL_BINARY, OPA_REPLACE, 0, 0, 0},
    {"isplit", OPL_BINARY, OPA_SPLIT, 0, 0, 0},
    {"join", OPL_PREFIX | OPL_BINARY, OPA_JOIN, 0, 0, 0},
    {"le", OPL_BINARY, OPA_COMPARE, CMP_LE, 0, 0},
    {"lt", OPL_BINARY, OPA_COMPARE, CMP_LT, 0, 0},
    {"ne", OPL_BINARY, OPA_COMPARE, CMP_NE, 0, 0},
    {"not", OPL_NOT, OPA_NOT, 0, 0, 0},
    {"or", OPL_LOGICAL, OPA_LOGICAL, '|', 0, 0},
    {"replace", OPL_BINARY, OPA_REPLACE, 0, 0, 0},
    {"split", OPL_PREFIX | OPL_BINARY, OPA_SPLIT, 0, 0, 0},
    {"xor", OPL_LOGICAL, OPA_LOGICAL, '^', 0, 0},
};
static_assert(NamesSorted(kOperators));
constexpr NameFilter kOperatorFilter = MakeNameFilter(kOperators);
constexpr uint32_t kLongestOperator = LongestName(kOperators);

// The operator "-word" at pos that one of the levels reads (the word ends where letters,
// digits and "_" do): its entry, and its length in *length; null for any other text.
const EvalOperator* OperatorAt(Eval* e, uint32_t levels, uint32_t* length) {
    if (!At(e, '-')) return nullptr;
    uint32_t n = 0;
    while (n <= kLongestOperator && e->pos + 1 + n < e->end && IsNameChar(e->s[e->pos + 1 + n])) n++;
    const EvalOperator* op = n <= kLongestOperator ? FindName(kOperators, kOperatorFilter, e->s + e->pos + 1, n) : nullptr;
    if (op == nullptr || (op->levels & levels) == 0) return nullptr;
    *length = n + 1;
    return op;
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
const EvalMember* FindStaticMember(const char* name, uint32_t length, uint32_t receiver, uint32_t argc);
// Marshal's methods: the data of one that takes a SecureString (else a string) to memory.
constexpr uint32_t MARSHAL_SECURE = 0x100;
EvalValue* MarshalToMemory(Eval* e, EvalValue*, EvalValue* args, uint32_t data);
EvalValue* MarshalPtrToString(Eval* e, EvalValue*, EvalValue* args, uint32_t form);
EvalValue* ConstructCredential(Eval* e, EvalValue*, EvalValue* args, uint32_t form);
EvalValue* CredentialUserName(Eval* e, EvalValue* c, EvalValue*, uint32_t);
EvalValue* CredentialPassword(Eval* e, EvalValue* c, EvalValue*, uint32_t);
EvalValue* CredentialDomain(Eval* e, EvalValue* c, EvalValue*, uint32_t);
EvalValue* CredentialSecurePassword(Eval* e, EvalValue* c, EvalValue*, uint32_t);
EvalValue* GetNetworkCredential(Eval* e, EvalValue* c, EvalValue* args, uint32_t);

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
        const bool isTrue = WordIs(name, length, "true");
        if (isTrue || WordIs(name, length, "false")) return NewInt(e, isTrue ? 1 : 0, EVAL_BOOL);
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

// Types are named without "System.": drops it from the start of name[0..n] (NUL-terminated).
void DropSystemPrefix(char* name, uint32_t n) {
    if (n > 7 && WordIs(name, 7, "system.")) MemMove(name, name + 7, n - 6);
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
    DropSystemPrefix(name, n);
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

// ---- casts and types ---------------------------------------------------------------------------

// A type known by name: how a value is cast to it, and the receiver bit its static members and
// constructors are listed under.
using CastFunction = EvalValue* (*)(Eval* e, EvalValue* v, uint32_t data);
struct EvalType {
    const char* name;     // lower-case, without "system."
    CastFunction cast;    // null: no cast
    uint32_t receiver;    // an EvalTypeBit, 0: none
    uint32_t data;        // for the cast
};
static_assert(sizeof(EvalType) == 24);

const EvalType* FindType(const char* name);

// Casts v to type: a step, then the type's cast; null for a type without one.
EvalValue* CastTo(Eval* e, const EvalType* type, EvalValue* v) {
    if (!DeepStep(e->request, 1)) return nullptr;
    return type != nullptr && type->cast != nullptr ? type->cast(e, v, type->data) : nullptr;
}

EvalValue* Cast(Eval* e, const EvalValue* type, EvalValue* v) { return CastTo(e, FindType(type->text), v); }

EvalValue* CastToChar(Eval* e, EvalValue* v, uint32_t) { return ToChar(e, v); }
EvalValue* CastToString(Eval* e, EvalValue* v, uint32_t) { return ToStringValue(e, v); }

// What a condition makes of the value: a number not zero, a string not empty.
EvalValue* CastToBool(Eval* e, EvalValue* v, uint32_t) {
    int64_t truth = 0;
    if (v->kind == EVAL_BOOL || v->kind == EVAL_INT || v->kind == EVAL_CHAR) truth = v->number != 0;
    else if (v->kind == EVAL_STRING) truth = v->length > 0;
    else if (v->kind != EVAL_NULL) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BOOL);
    if (out != nullptr) out->number = truth;
    return out;
}

// The integer types a cast converts to: the range a value must lie in (a conversion of a value
// outside it fails) and the type the result has in operations.
struct IntegerType {
    int64_t min;
    int64_t max;
    uint32_t type;
};
enum IntegerTypeIndex : uint32_t { INTEGER_INT, INTEGER_LONG, INTEGER_SHORT, INTEGER_BYTE, INTEGER_UINT16, INTEGER_UINT32, INTEGER_UINT64 };
const IntegerType kIntegerTypes[] = {
    {INT32_MIN, INT32_MAX, EVAL_INT32}, {INT64_MIN, INT64_MAX, EVAL_INT64}, {INT16_MIN, INT16_MAX, EVAL_INT32},
    {0, UINT8_MAX, EVAL_INT32},         {0, UINT16_MAX, EVAL_UNSIGNED},    {0, UINT32_MAX, EVAL_UNSIGNED},
    {0, INT64_MAX, EVAL_UNSIGNED},
};

EvalValue* CastToInteger(Eval* e, EvalValue* v, uint32_t which) {
    const IntegerType& integer = kIntegerTypes[which];
    int64_t n = 0;
    if (!ToInteger(e, v, &n) || n < integer.min || n > integer.max) return nullptr;
    return NewNumber(e, n, integer.type);
}

EvalValue* CastToBytes(Eval* e, EvalValue* v, uint32_t) { return ToBytes(e, v); }

// The element types of the array casts.
const char* const kElementTypes[] = {"char", "int", "long", "string"};
enum ElementType : uint32_t { ELEMENT_CHAR, ELEMENT_INT, ELEMENT_LONG, ELEMENT_STRING };

// Converts every element (a string's characters for [char[]]).
EvalValue* CastToArrayOf(Eval* e, EvalValue* v, uint32_t elementType) {
    const EvalType* element = FindType(kElementTypes[elementType]);
    if (v->kind == EVAL_STRING && elementType == ELEMENT_CHAR) {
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
            if (n == nullptr || (out->items[i] = CastTo(e, element, n)) == nullptr) return nullptr;
        }
        return out;
    }
    const uint32_t count = ItemCount(v);
    EvalValue* out = NewArray(e, count);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < count; i++) {
        if ((out->items[i] = CastTo(e, element, ItemAt(v, i))) == nullptr) return nullptr;
    }
    return out;
}

EvalValue* CastToArray(Eval* e, EvalValue* v, uint32_t) {
    if (v->kind == EVAL_ARRAY) return v;
    EvalValue* out = NewArray(e, 1);
    if (out != nullptr) out->items[0] = v;
    return out;
}

EvalValue* CastToScriptBlock(Eval* e, EvalValue* v, uint32_t) {
    if (v->kind != EVAL_STRING) return nullptr;
    EvalValue* out = StringOf(e, v->chars, v->length);
    if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
    return out;
}

constexpr EvalType kTypes[] = {
    {"array", CastToArray, 0, 0},
    {"bool", CastToBool, 0, 0},
    {"boolean", CastToBool, 0, 0},
    {"byte", CastToInteger, 0, INTEGER_BYTE},
    {"byte[]", CastToBytes, 0, 0},
    {"char", CastToChar, TYPE_CHAR, 0},
    {"char[]", CastToArrayOf, 0, ELEMENT_CHAR},
    {"convert", nullptr, TYPE_CONVERT, 0},
    {"int", CastToInteger, 0, INTEGER_INT},
    {"int16", CastToInteger, 0, INTEGER_SHORT},
    {"int32", CastToInteger, 0, INTEGER_INT},
    {"int32[]", CastToArrayOf, 0, ELEMENT_INT},
    {"int64", CastToInteger, 0, INTEGER_LONG},
    {"int[]", CastToArrayOf, 0, ELEMENT_INT},
    {"io.compression.compressionmode", nullptr, TYPE_COMPRESSION_MODE, 0},
    {"io.compression.deflatestream", nullptr, TYPE_DEFLATE_STREAM, 0},
    {"io.compression.gzipstream", nullptr, TYPE_GZIP_STREAM, 0},
    {"io.memorystream", nullptr, TYPE_MEMORY_STREAM, 0},
    {"io.streamreader", nullptr, TYPE_STREAM_READER, 0},
    {"long", CastToInteger, 0, INTEGER_LONG},
    {"long[]", CastToArrayOf, 0, ELEMENT_LONG},
    {"management.automation.pscredential", nullptr, TYPE_PS_CREDENTIAL, 0},
    {"net.networkcredential", nullptr, TYPE_NETWORK_CREDENTIAL, 0},
    {"object[]", CastToArray, 0, 0},
    {"pscredential", nullptr, TYPE_PS_CREDENTIAL, 0},
    {"regex", nullptr, TYPE_REGEX, 0},
    {"runtime.interopservices.marshal", nullptr, TYPE_MARSHAL, 0},
    {"scriptblock", CastToScriptBlock, TYPE_SCRIPTBLOCK, 0},
    {"short", CastToInteger, 0, INTEGER_SHORT},
    {"string", CastToString, TYPE_STRING, 0},
    {"string[]", CastToArrayOf, 0, ELEMENT_STRING},
    {"text.asciiencoding", nullptr, TYPE_ASCII_ENCODING, 0},
    {"text.encoding", nullptr, TYPE_ENCODING, 0},
    {"text.regularexpressions.regex", nullptr, TYPE_REGEX, 0},
    {"text.regularexpressions.regexoptions", nullptr, TYPE_REGEX_OPTIONS, 0},
    {"text.unicodeencoding", nullptr, TYPE_UNICODE_ENCODING, 0},
    {"text.utf32encoding", nullptr, TYPE_UTF32_ENCODING, 0},
    {"text.utf8encoding", nullptr, TYPE_UTF8_ENCODING, 0},
    {"uint16", CastToInteger, 0, INTEGER_UINT16},
    {"uint32", CastToInteger, 0, INTEGER_UINT32},
    {"uint64", CastToInteger, 0, INTEGER_UINT64},
};
static_assert(NamesSorted(kTypes));
constexpr NameFilter kTypeFilter = MakeNameFilter(kTypes);

// The type of that name (lower-case, without "system."), or null.
const EvalType* FindType(const char* name) { return FindName(kTypes, kTypeFilter, name, NameLength(name)); }

// The receiver bit of a type's static members, 0 for none.
uint32_t TypeReceiver(const char* name) {
    const EvalType* t = FindType(name);
    return t != nullptr ? t->receiver : 0;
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

// -split (isSplit) or -replace, their case-sensitive forms with caseSensitive.
EvalValue* RegexOperator(Eval* e, bool isSplit, bool caseSensitive, EvalValue* left, EvalValue* right) {
    if (ItemCount(right) == 0) return nullptr;   // an empty array: no pattern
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

// RegexOptions (static members of their type, by name). Of them IgnoreCase and RightToLeft change
// what is matched here, Compiled and CultureInvariant change nothing; the others are not modelled.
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
            const EvalMember* option = FindStaticMember(word, n, TYPE_REGEX_OPTIONS, EVAL_PROPERTY);
            if (option == nullptr) return false;
            *out |= option->data;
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

// [regex]::Escape(text).
EvalValue* RegexEscape(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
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

// The arguments of [regex]::Matches, Match, Replace and Split: subject and pattern as strings,
// then fixed - 2 more and optionally the options; false when one is not known.
bool RegexArguments(Eval* e, EvalValue* args, uint32_t fixed, EvalValue** subject, EvalValue** pattern, int64_t* options) {
    *options = 0;
    if (args->length == fixed + 1 && !RegexOptionsOf(args->items[fixed], options)) return false;
    *subject = ToStringValue(e, args->items[0]);
    *pattern = ToStringValue(e, args->items[1]);
    return *subject != nullptr && *pattern != nullptr;
}

// [regex]::Matches(subject, pattern[, options]), or with data 1 Match: its first match.
EvalValue* RegexMatchStatic(Eval* e, EvalValue*, EvalValue* args, uint32_t first) {
    EvalValue* subject = nullptr;
    EvalValue* pattern = nullptr;
    int64_t options = 0;
    if (!RegexArguments(e, args, 2, &subject, &pattern, &options)) return nullptr;
    EvalValue* all = RegexMatches(e, subject, pattern, options);
    if (all == nullptr || !first) return all;
    if (all->length > 0) return all->items[0];
    return NewMatch(e, nullptr, 0, 0);   // no match: an unsuccessful one, its value empty
}

// [regex]::Replace(subject, pattern, replacement[, options]).
EvalValue* RegexReplaceStatic(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* subject = nullptr;
    EvalValue* pattern = nullptr;
    int64_t options = 0;
    if (!RegexArguments(e, args, 3, &subject, &pattern, &options) || (options & REGEX_RIGHT_TO_LEFT) != 0) return nullptr;
    OperatorRegex regex(e->request, pattern, (options & REGEX_IGNORE_CASE) != 0);
    if (regex.Get() == nullptr) return nullptr;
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

// [regex]::Split(subject, pattern[, options]).
EvalValue* RegexSplitStatic(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* subject = nullptr;
    EvalValue* pattern = nullptr;
    int64_t options = 0;
    if (!RegexArguments(e, args, 2, &subject, &pattern, &options) || (options & REGEX_RIGHT_TO_LEFT) != 0) return nullptr;
    OperatorRegex regex(e->request, pattern, (options & REGEX_IGNORE_CASE) != 0);
    if (regex.Get() == nullptr) return nullptr;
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

// The text of the string, lowered (upper 0) or raised (upper 1): ToLower, ToUpper and their
// invariant forms.
EvalValue* StringCase(Eval* e, EvalValue* s, EvalValue*, uint32_t upper) {
    if (!DeepStep(e->request, 1 + s->length / 64)) return nullptr;
    EvalValue* out = StringOf(e, s->chars, s->length);
    if (out != nullptr) {
        for (uint32_t i = 0; i < out->length; i++) out->chars[i] = upper ? UpperUnit(out->chars[i]) : LowerUnit(out->chars[i]);
    }
    return out;
}

enum TrimSides : uint32_t { TRIM_START = 1, TRIM_END = 2 };

// Trim, TrimStart and TrimEnd([characters]).
EvalValue* StringTrim(Eval* e, EvalValue* s, EvalValue* args, uint32_t sides) {
    return Trim(e, s, args->length > 0 ? args->items[0] : nullptr, (sides & TRIM_START) != 0, (sides & TRIM_END) != 0);
}

EvalValue* StringToCharArray(Eval* e, EvalValue* s, EvalValue*, uint32_t) { return CastTo(e, FindType("char[]"), s); }

// Replace(old, new): every occurrence of a string that is not empty.
EvalValue* StringReplace(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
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

// Split(): the words; Split(separators): the pieces between any of the separator characters.
EvalValue* StringSplit(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    if (args->length == 0) return SplitWhitespace(e, s);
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

// The part (start[, length]) that Substring and Remove take: false when it is not within the
// string.
bool StringRange(Eval* e, const EvalValue* s, const EvalValue* args, int64_t* start, int64_t* length) {
    if (!ToInteger(e, args->items[0], start) || *start < 0 || *start > s->length) return false;
    *length = s->length - *start;
    return args->length < 2 || (ToInteger(e, args->items[1], length) && *length >= 0 && *length <= s->length - *start);
}

EvalValue* StringSubstring(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0, len = 0;
    if (!StringRange(e, s, args, &a, &len)) return nullptr;
    return StringOf(e, s->chars + a, static_cast<uint64_t>(len));
}

EvalValue* StringRemove(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0, len = 0;
    if (!StringRange(e, s, args, &a, &len)) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, s->length) || !BuilderAdd(&b, s->chars, a) ||
        !BuilderAdd(&b, s->chars + a + len, s->length - a - len)) {
        return nullptr;
    }
    return BuilderFinish(&b);
}

// Insert(start, text).
EvalValue* StringInsert(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0;
    EvalValue* what = ToStringValue(e, args->items[1]);
    if (!ToInteger(e, args->items[0], &a) || a < 0 || a > s->length || what == nullptr) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, static_cast<uint64_t>(s->length) + what->length) || !BuilderAdd(&b, s->chars, a) ||
        !BuilderAdd(&b, what->chars, what->length) || !BuilderAdd(&b, s->chars + a, s->length - a)) {
        return nullptr;
    }
    return BuilderFinish(&b);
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

// ---- members of values -------------------------------------------------------------------------

// Length and Count of a string, an array or bytes.
EvalValue* MemberLength(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return NewInt(e, self->length); }
// The text the value holds: a variable's Name, a match's Value.
EvalValue* MemberText(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return StringOf(e, self->chars, self->length); }
EvalValue* MemberToString(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return ToStringValue(e, self); }
EvalValue* MatchIndex(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return NewInt(e, self->number); }

// The values of a collection of matches, one by one.
EvalValue* MatchValues(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    EvalValue* out = NewArray(e, self->length);
    if (out == nullptr || !DeepStep(e->request, 1 + self->length / 16)) return nullptr;
    for (uint32_t i = 0; i < self->length; i++) {
        EvalValue* m = self->items[i];
        if (m->kind != EVAL_MATCH || (out->items[i] = StringOf(e, m->chars, m->length)) == nullptr) return nullptr;
    }
    return out;
}

// The Value of what Get-Variable gives: the variable's value.
EvalValue* VariableValue(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    char variable[128];
    if (self->length >= sizeof variable) return nullptr;
    for (uint32_t i = 0; i < self->length; i++) variable[i] = static_cast<char>(self->chars[i]);
    return LookupVariable(e, variable, self->length);
}

// Encoding.GetString(bytes[, start, count]).
EvalValue* EncodingGetString(Eval* e, EvalValue* self, EvalValue* args, uint32_t) {
    EvalValue* bytes = ToBytes(e, args->items[0]);
    if (bytes == nullptr) return nullptr;
    int64_t from = 0, count = bytes->length;
    if (args->length == 3 && (!ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) || from < 0 ||
                              count < 0 || from + count > bytes->length)) {
        return nullptr;
    }
    return DecodeText(e, static_cast<uint32_t>(self->number), bytes->bytes + from, static_cast<uint32_t>(count));
}

// Encoding.GetBytes(string or char array).
EvalValue* EncodingGetBytes(Eval* e, EvalValue* self, EvalValue* args, uint32_t) {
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
    return EncodeText(e, static_cast<uint32_t>(self->number), text->chars, text->length);
}

// MemoryStream.ToArray() (not a compression stream's).
EvalValue* StreamToArray(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    if (self->number != 0) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    out->bytes = self->bytes;
    out->length = self->length;
    return out;
}

EvalValue* ReaderReadToEnd(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    if (!StreamBytes(e, self, &bytes, &length)) return nullptr;
    return DecodeText(e, self->aux, bytes, length);
}

constexpr uint32_t P = EVAL_PROPERTY;
constexpr uint32_t ANY = EVAL_ANY_ARGS;
constexpr uint32_t TEXTS = KindBit(EVAL_STRING) | KindBit(EVAL_ARRAY) | KindBit(EVAL_BYTES);
constexpr uint32_t STRING = KindBit(EVAL_STRING);
constexpr uint32_t CREDENTIAL = KindBit(EVAL_CREDENTIAL);

// Members of values, by the kinds of value they are read on.
constexpr EvalMember kMembers[] = {
    {"count", MemberLength, TEXTS, 0, P, P},
    {"domain", CredentialDomain, CREDENTIAL, 0, P, P},
    {"getbytes", EncodingGetBytes, KindBit(EVAL_ENCODING), 0, 1, 1},
    {"getnetworkcredential", GetNetworkCredential, CREDENTIAL, 0, 0, 0},
    {"getstring", EncodingGetString, KindBit(EVAL_ENCODING), 0, 1, 1},
    {"getstring", EncodingGetString, KindBit(EVAL_ENCODING), 0, 3, 3},
    {"index", MatchIndex, KindBit(EVAL_MATCH), 0, P, P},
    {"insert", StringInsert, STRING, 0, 2, 2},
    {"length", MemberLength, TEXTS, 0, P, P},
    {"name", MemberText, KindBit(EVAL_VARINFO), 0, P, P},
    {"password", CredentialPassword, CREDENTIAL, 0, P, P},
    {"readtoend", ReaderReadToEnd, KindBit(EVAL_READER), 0, 0, 0},
    {"remove", StringRemove, STRING, 0, 1, 2},
    {"replace", StringReplace, STRING, 0, 2, 2},
    {"securepassword", CredentialSecurePassword, CREDENTIAL, 0, P, P},
    {"split", StringSplit, STRING, 0, 0, 1},
    {"substring", StringSubstring, STRING, 0, 1, 2},
    {"toarray", StreamToArray, KindBit(EVAL_STREAM), 0, 0, 0},
    {"tochararray", StringToCharArray, STRING, 0, 0, 0},
    {"tolower", StringCase, STRING, 0, 0, 0},
    {"tolowerinvariant", StringCase, STRING, 0, 0, 0},
    {"tostring", MemberToString,
     STRING | KindBit(EVAL_CHAR) | KindBit(EVAL_INT) | KindBit(EVAL_BOOL) | KindBit(EVAL_ENUM) | KindBit(EVAL_MATCH), 0, 0, 0},
    {"toupper", StringCase, STRING, 1, 0, 0},
    {"toupperinvariant", StringCase, STRING, 1, 0, 0},
    {"trim", StringTrim, STRING, TRIM_START | TRIM_END, 0, 1},
    {"trimend", StringTrim, STRING, TRIM_END, 0, 1},
    {"trimstart", StringTrim, STRING, TRIM_START, 0, 1},
    {"username", CredentialUserName, CREDENTIAL, 0, P, P},
    {"value", MemberText, KindBit(EVAL_MATCH), 0, P, P},
    {"value", MatchValues, KindBit(EVAL_ARRAY), 0, P, P},
    {"value", VariableValue, KindBit(EVAL_VARINFO), 0, P, P},
};
static_assert(NamesSorted(kMembers));
constexpr NameFilter kMemberFilter = MakeNameFilter(kMembers);

// ---- static members and constructors -----------------------------------------------------------

EvalValue* EncodingProperty(Eval* e, EvalValue*, EvalValue*, uint32_t encoding) { return NewInt(e, encoding, EVAL_ENCODING); }
EvalValue* GetEncoding(Eval* e, EvalValue*, EvalValue* args, uint32_t) { return EncodingByName(e, args->items[0]); }
// A member of an enumeration the evaluator reads as its number.
EvalValue* EnumNumber(Eval* e, EvalValue*, EvalValue*, uint32_t value) { return NewInt(e, value); }

// [Convert]::FromBase64CharArray(chars, offset, length): the base64 of those characters.
EvalValue* FromBase64CharArray(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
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
    if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) return nullptr;
    return out;
}

EvalValue* FromBase64String(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* text = ToStringValue(e, args->items[0]);
    if (text == nullptr) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) return nullptr;
    return out;
}

// The data of a [Convert]::To<integer>: the type's bits, and whether it is signed.
constexpr uint32_t CONVERT_SIGNED = 0x100;

// [Convert]::ToInt16 / ToInt32 / ToInt64 / ToByte (value[, base]): null wherever .NET fails: a
// value outside the type, a decimal string that is not only digits, digits of another base that
// need more bits than the type has. The digits of bases 2, 8 and 16 are the bits of the value, so
// the signed types read them as two's complement.
EvalValue* ConvertToInteger(Eval* e, EvalValue*, EvalValue* args, uint32_t data) {
    EvalValue* value = args->items[0];
    EvalValue* baseArg = args->length == 2 ? args->items[1] : nullptr;
    const uint32_t bits = data & 0xFF;
    const bool isSigned = (data & CONVERT_SIGNED) != 0;
    const uint32_t type = bits == 64 ? EVAL_INT64 : EVAL_INT32;
    int64_t base = 10;
    if (baseArg != nullptr && (!ToInteger(e, baseArg, &base) || (base != 2 && base != 8 && base != 10 && base != 16))) {
        return nullptr;
    }
    if (base == 10) {
        const int64_t max = isSigned ? static_cast<int64_t>((uint64_t{1} << (bits - 1)) - 1)
                                     : static_cast<int64_t>((uint64_t{1} << bits) - 1);
        const int64_t min = isSigned ? -max - 1 : 0;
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
    uint64_t digits = 0;
    for (uint32_t i = 0; i < text->length; i++) {
        const uint16_t u = LowerUnit(text->chars[i]);
        const uint64_t d = (u >= '0' && u <= '9') ? u - '0' : (u >= 'a' && u <= 'f') ? u - 'a' + 10 : 99;
        if (d >= static_cast<uint64_t>(base) || !CheckedMul<uint64_t>(digits, base, &digits) ||
            !CheckedAdd<uint64_t>(digits, d, &digits)) {
            return nullptr;
        }
    }
    if (bits < 64 && (digits >> bits) != 0) return nullptr;
    int64_t v = static_cast<int64_t>(digits);   // two's complement for a 64-bit value
    if (isSigned && bits < 64 && (digits >> (bits - 1)) != 0) v -= int64_t{1} << bits;
    return NewNumber(e, v, type);
}

EvalValue* ConvertToChar(Eval* e, EvalValue*, EvalValue* args, uint32_t) { return ToChar(e, args->items[0]); }

// [string]::Join(separator, items...): an array, or the items given one by one.
EvalValue* StringJoin(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    if (args->length == 2) return JoinItems(e, args->items[1], args->items[0]);
    EvalValue* rest = NewArray(e, args->length - 1);
    if (rest == nullptr) return nullptr;
    for (uint32_t i = 1; i < args->length; i++) rest->items[i - 1] = args->items[i];
    return JoinItems(e, rest, args->items[0]);
}

EvalValue* StringConcat(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    if (args->length == 1) return JoinItems(e, args->items[0], nullptr);
    return JoinItems(e, args, nullptr);
}

// [char]::ConvertFromUtf32: a code point below 0x10000 that is not a surrogate gives one character.
EvalValue* CharFromUtf32(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* point = args->items[0];
    if (point->kind != EVAL_INT && point->kind != EVAL_CHAR) return nullptr;
    EvalValue* c = ToChar(e, point);
    return c != nullptr && (c->number < 0xD800 || c->number > 0xDFFF) ? c : nullptr;
}

EvalValue* ScriptBlockCreate(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* text = ToStringValue(e, args->items[0]);
    if (text == nullptr) return nullptr;
    EvalValue* out = StringOf(e, text->chars, text->length);
    if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
    return out;
}

// UTF8Encoding, ASCIIEncoding, UnicodeEncoding and UTF32Encoding([flags]): UnicodeEncoding reads
// big-endian when its first argument is true; big-endian UTF-32 is not modelled.
EvalValue* ConstructEncoding(Eval* e, EvalValue*, EvalValue* args, uint32_t encoding) {
    const uint32_t argc = ArgCount(args);
    if (encoding == ENC_UNICODE && argc >= 1 && args->items[0]->kind == EVAL_BOOL && args->items[0]->number) {
        return NewInt(e, ENC_BIGENDIAN, EVAL_ENCODING);
    }
    if (argc >= 1 && args->items[0]->kind != EVAL_BOOL) return nullptr;
    if (encoding == ENC_UTF32 && argc >= 1 && args->items[0]->number) return nullptr;
    return NewInt(e, encoding, EVAL_ENCODING);
}

// String(char[]), String(char[], start, length), String(char, count).
EvalValue* ConstructString(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    const uint32_t argc = args->length;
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

EvalValue* ConstructMemoryStream(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* bytes = ToBytes(e, args->items[0]);
    if (bytes == nullptr) return nullptr;
    EvalValue* out = NewValue(e, EVAL_STREAM);
    if (out == nullptr) return nullptr;
    out->bytes = bytes->bytes;
    out->length = bytes->length;
    return out;
}

// DeflateStream (data 1) and GZipStream (data 2) over a memory stream, to decompress. A mode
// given as a string is looked at only for its length and first letter (Decompress; Compress
// has 8 letters).
EvalValue* ConstructCompressionStream(Eval* e, EvalValue*, EvalValue* args, uint32_t compression) {
    if (args->items[0]->kind != EVAL_STREAM || args->items[0]->number != 0) return nullptr;
    if (args->length >= 2) {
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
    out->number = compression;
    return out;
}

// StreamReader(stream[, encoding]): UTF-8 unless an encoding is given.
EvalValue* ConstructStreamReader(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    if (args->items[0]->kind != EVAL_STREAM) return nullptr;
    EvalValue* out = NewValue(e, EVAL_READER);
    if (out == nullptr) return nullptr;
    *out = *args->items[0];
    out->kind = EVAL_READER;
    out->aux = ENC_UTF8;
    if (args->length >= 2) {
        if (args->items[1]->kind != EVAL_ENCODING) return nullptr;
        out->aux = static_cast<uint32_t>(args->items[1]->number);
    }
    return out;
}

constexpr uint32_t MARSHAL = TYPE_MARSHAL;
constexpr uint32_t REGEX_OPTIONS = TYPE_REGEX_OPTIONS;
constexpr uint32_t SECURE_BSTR = MARSHAL_SECURE | EVAL_PTR_BSTR;
constexpr uint32_t SECURE_UNICODE = MARSHAL_SECURE | EVAL_PTR_UNICODE;
constexpr uint32_t SECURE_ANSI = MARSHAL_SECURE | EVAL_PTR_ANSI;

// Static members and constructors ("new"), by the types they belong to.
constexpr EvalMember kStatics[] = {
    {"ascii", EncodingProperty, TYPE_ENCODING, ENC_ASCII, P, P},
    {"bigendianunicode", EncodingProperty, TYPE_ENCODING, ENC_BIGENDIAN, P, P},
    {"compiled", EnumNumber, REGEX_OPTIONS, 8, P, P},
    {"concat", StringConcat, TYPE_STRING, 0, 0, ANY},
    {"convertfromutf32", CharFromUtf32, TYPE_CHAR, 0, 1, 1},
    {"create", ScriptBlockCreate, TYPE_SCRIPTBLOCK, 0, 1, 1},
    {"cultureinvariant", EnumNumber, REGEX_OPTIONS, 512, P, P},
    {"decompress", EnumNumber, TYPE_COMPRESSION_MODE, 0, P, P},
    {"default", EncodingProperty, TYPE_ENCODING, ENC_DEFAULT, P, P},
    {"ecmascript", EnumNumber, REGEX_OPTIONS, 256, P, P},
    {"escape", RegexEscape, TYPE_REGEX, 0, 1, 1},
    {"explicitcapture", EnumNumber, REGEX_OPTIONS, 4, P, P},
    {"frombase64chararray", FromBase64CharArray, TYPE_CONVERT, 0, 3, 3},
    {"frombase64string", FromBase64String, TYPE_CONVERT, 0, 1, 1},
    {"getencoding", GetEncoding, TYPE_ENCODING, 0, 1, 1},
    {"ignorecase", EnumNumber, REGEX_OPTIONS, 1, P, P},
    {"ignorepatternwhitespace", EnumNumber, REGEX_OPTIONS, 32, P, P},
    {"join", StringJoin, TYPE_STRING, 0, 2, ANY},
    {"match", RegexMatchStatic, TYPE_REGEX, 1, 2, 3},
    {"matches", RegexMatchStatic, TYPE_REGEX, 0, 2, 3},
    {"multiline", EnumNumber, REGEX_OPTIONS, 2, P, P},
    {"new", ConstructEncoding, TYPE_UTF8_ENCODING, ENC_UTF8, 0, ANY},
    {"new", ConstructEncoding, TYPE_ASCII_ENCODING, ENC_ASCII, 0, ANY},
    {"new", ConstructEncoding, TYPE_UNICODE_ENCODING, ENC_UNICODE, 0, ANY},
    {"new", ConstructEncoding, TYPE_UTF32_ENCODING, ENC_UTF32, 0, ANY},
    {"new", ConstructCredential, TYPE_PS_CREDENTIAL, EVAL_CRED_PS, 2, 2},
    {"new", ConstructCredential, TYPE_NETWORK_CREDENTIAL, EVAL_CRED_NETWORK, 2, 3},
    {"new", ConstructString, TYPE_STRING, 0, 1, ANY},
    {"new", ConstructMemoryStream, TYPE_MEMORY_STREAM, 0, 1, ANY},
    {"new", ConstructCompressionStream, TYPE_DEFLATE_STREAM, 1, 1, ANY},
    {"new", ConstructCompressionStream, TYPE_GZIP_STREAM, 2, 1, ANY},
    {"new", ConstructStreamReader, TYPE_STREAM_READER, 0, 1, ANY},
    {"none", EnumNumber, REGEX_OPTIONS, 0, P, P},
    {"ptrtostringansi", MarshalPtrToString, MARSHAL, EVAL_PTR_ANSI, 1, 2},
    {"ptrtostringauto", MarshalPtrToString, MARSHAL, EVAL_PTR_UNICODE, 1, 2},   // Auto: Unicode on Windows
    {"ptrtostringbstr", MarshalPtrToString, MARSHAL, EVAL_PTR_BSTR, 1, 2},
    {"ptrtostringuni", MarshalPtrToString, MARSHAL, EVAL_PTR_UNICODE, 1, 2},
    {"replace", RegexReplaceStatic, TYPE_REGEX, 0, 3, 4},
    {"righttoleft", EnumNumber, REGEX_OPTIONS, 64, P, P},
    {"securestringtobstr", MarshalToMemory, MARSHAL, SECURE_BSTR, 1, 1},
    {"securestringtocotaskmemansi", MarshalToMemory, MARSHAL, SECURE_ANSI, 1, 1},
    {"securestringtocotaskmemunicode", MarshalToMemory, MARSHAL, SECURE_UNICODE, 1, 1},
    {"securestringtoglobalallocansi", MarshalToMemory, MARSHAL, SECURE_ANSI, 1, 1},
    {"securestringtoglobalallocunicode", MarshalToMemory, MARSHAL, SECURE_UNICODE, 1, 1},
    {"singleline", EnumNumber, REGEX_OPTIONS, 16, P, P},
    {"split", RegexSplitStatic, TYPE_REGEX, 0, 2, 3},
    {"stringtobstr", MarshalToMemory, MARSHAL, EVAL_PTR_BSTR, 1, 1},
    {"stringtocotaskmemansi", MarshalToMemory, MARSHAL, EVAL_PTR_ANSI, 1, 1},
    {"stringtocotaskmemauto", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtocotaskmemuni", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtohglobalansi", MarshalToMemory, MARSHAL, EVAL_PTR_ANSI, 1, 1},
    {"stringtohglobalauto", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtohglobaluni", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"tobyte", ConvertToInteger, TYPE_CONVERT, 8, 1, 2},
    {"tochar", ConvertToChar, TYPE_CONVERT, 0, 1, 1},
    {"toint16", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 16, 1, 2},
    {"toint32", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 32, 1, 2},
    {"toint64", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 64, 1, 2},
    {"unicode", EncodingProperty, TYPE_ENCODING, ENC_UNICODE, P, P},
    {"utf32", EncodingProperty, TYPE_ENCODING, ENC_UTF32, P, P},
    {"utf8", EncodingProperty, TYPE_ENCODING, ENC_UTF8, P, P},
};
static_assert(NamesSorted(kStatics));
constexpr NameFilter kStaticFilter = MakeNameFilter(kStatics);

const EvalMember* FindStaticMember(const char* name, uint32_t length, uint32_t receiver, uint32_t argc) {
    return FindMember(kStatics, kStaticFilter, name, length, receiver, argc);
}

// A constructor call (New-Object, or ::new): the type's constructor for the arguments.
EvalValue* Construct(Eval* e, const char* type, EvalValue* args) {
    const EvalMember* m = FindStaticMember("new", 3, TypeReceiver(type), ArgCount(args));
    return m != nullptr ? m->function(e, nullptr, args, m->data) : nullptr;
}

EvalValue* StaticMember(Eval* e, EvalValue* type) {
    uint32_t start = e->pos;
    while (e->pos < e->end && IsNameChar(e->s[e->pos])) e->pos++;
    const char* name = e->s + start;
    const uint32_t n = e->pos - start;
    if (n == 0) return nullptr;
    const uint32_t receiver = TypeReceiver(type->text);
    if ((receiver & TYPES_OF_PROPERTIES) != 0) {
        if (const EvalMember* p = FindStaticMember(name, n, receiver, EVAL_PROPERTY)) return p->function(e, nullptr, nullptr, p->data);
        auto listed = [&](const EvalMember& m) { return (m.receivers & receiver) != 0; };
        if (FindMemberWhere(kStatics, kStaticFilter, name, n, listed) == nullptr) return nullptr;
    }
    EvalValue* args = nullptr;
    if (!ReadArguments(e, &args)) return nullptr;
    const EvalMember* m = FindStaticMember(name, n, receiver, ArgCount(args));
    return m != nullptr ? m->function(e, nullptr, args, m->data) : nullptr;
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
    const EvalMember* m = FindMember(kMembers, kMemberFilter, name, n, KindBit(target->kind), call ? ArgCount(args) : EVAL_PROPERTY);
    return m != nullptr ? m->function(e, target, args, m->data) : nullptr;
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
    uint32_t n = 0;
    return c == '\'' || c == '"' || c == '$' || c == '(' || c == '[' || c == '@' || IsDigit(c) ||
           (c == '-' && e->pos + 1 < e->end && (IsDigit(e->s[e->pos + 1]) || OperatorAt(e, OPL_PREFIX, &n)));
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
    uint32_t n = 0;
    const EvalOperator* op = OperatorAt(e, OPL_PREFIX | OPL_NOT, &n);
    if (op != nullptr && op->action != OPA_NOT) {
        e->pos += n;
        EvalValue* v = ParseUnary(e);
        if (v != nullptr && Operation(e)) result = op->action == OPA_JOIN ? JoinItems(e, v, nullptr) : SplitWhitespace(e, v);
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
    } else if (At(e, '!') || op != nullptr) {
        e->pos += op != nullptr ? n : 1;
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
        uint32_t n = 0;
        if (OperatorAt(e, OPL_FORMAT, &n) == nullptr) return a;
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
        if (!(At(e, '+') || (At(e, '-') && !(e->pos + 1 < e->end && IsLetter(e->s[e->pos + 1]))))) {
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
        uint32_t n = 0;
        const EvalOperator* op = OperatorAt(e, OPL_BITWISE, &n);
        if (op == nullptr) return a;
        e->pos += n;
        EvalValue* b = ParseAdditive(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = Arithmetic(e, static_cast<char>(op->code), a, b);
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
    DropSystemPrefix(name, n);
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
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        uint32_t n = 0;
        const EvalOperator* op = OperatorAt(e, OPL_BINARY, &n);
        if (op == nullptr) return a;
        if (op->action == OPA_COMPARE) {
            const uint32_t before = e->pos;
            e->pos += n;
            EvalValue* b = ParseBitwise(e);
            if (b == nullptr && e->nesting == e->prefixNesting && e->request->failed == RES_OK && !e->request->exhausted) {
                // Reading a prefix: what stands before the comparison is a whole value.
                e->pos = before;
                return a;
            }
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Compare(e, op->code, op->caseSensitive != 0, a, b);
            continue;
        }
        e->pos += n;
        EvalValue* b = op->action == OPA_AS ? ParseAsOperand(e) : ParseBitwise(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        if (op->action == OPA_JOIN) a = JoinItems(e, a, b);
        else if (op->action == OPA_AS) a = (b = AsType(e, b)) != nullptr ? Cast(e, b, a) : nullptr;
        else a = RegexOperator(e, op->action == OPA_SPLIT, op->caseSensitive != 0, a, b);
    }
}

// -and, -or and -xor over conditions. The right side of a decided -and / -or is not evaluated
// by PowerShell, so it binds nothing here either.
EvalValue* ParseLogical(Eval* e) {
    EvalValue* a = ParseExpression(e);
    for (;;) {
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        uint32_t n = 0;
        const EvalOperator* logical = OperatorAt(e, OPL_LOGICAL, &n);
        if (logical == nullptr) return a;
        const char op = static_cast<char>(logical->code);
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
        uint32_t n = 0;
        const EvalOperator* op = nullptr;
        if (At(e, '+') || (At(e, '-') && e->pos + 1 < e->end && !IsLetter(e->s[e->pos + 1])) || At(e, '*') || At(e, '%') ||
            At(e, '/')) {
            const char c = e->s[e->pos++];
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = Arithmetic(e, c, a, b);
        } else if ((op = OperatorAt(e, OPL_ARGUMENT, &n)) != nullptr) {
            e->pos += n;
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = op->action == OPA_FORMAT ? Format(e, a, b) : Arithmetic(e, static_cast<char>(op->code), a, b);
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
EvalValue* ConvertToSecureString(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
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

// [Runtime.InteropServices.Marshal]::SecureStringTo* and StringTo*: a SecureString's (data has
// MARSHAL_SECURE) or a string's text into memory of the form data & 0xFF.
EvalValue* MarshalToMemory(Eval* e, EvalValue*, EvalValue* args, uint32_t data) {
    if (args->items[0]->kind != ((data & MARSHAL_SECURE) != 0 ? EVAL_SECURE : EVAL_STRING)) return nullptr;
    return NewPointer(e, args->items[0], data & 0xFF);
}

// [Runtime.InteropServices.Marshal]::PtrToString*(pointer[, length]) of the form given.
EvalValue* MarshalPtrToString(Eval* e, EvalValue*, EvalValue* args, uint32_t form) {
    if (args->items[0]->kind != EVAL_POINTER) return nullptr;
    return PointerToString(e, args->items[0], form == EVAL_PTR_ANSI, form == EVAL_PTR_BSTR,
                           args->length == 2 ? args->items[1] : nullptr);
}

// PSCredential(user, SecureString) and NetworkCredential(user, password[, domain]).
EvalValue* ConstructCredential(Eval* e, EvalValue*, EvalValue* args, uint32_t form) {
    EvalValue* user = ToStringValue(e, args->items[0]);
    EvalValue* password = args->items[1];
    if (user == nullptr) return nullptr;
    if (password->kind != EVAL_SECURE && (form == EVAL_CRED_PS || password->kind != EVAL_STRING)) return nullptr;
    EvalValue* domain = args->length == 3 ? ToStringValue(e, args->items[2]) : StringOf(e, nullptr, 0);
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

// A credential's properties: UserName; Password (a PSCredential's SecureString, a
// NetworkCredential's text); a NetworkCredential's Domain and SecurePassword.
EvalValue* CredentialUserName(Eval*, EvalValue* c, EvalValue*, uint32_t) { return c->items[0]; }

EvalValue* CredentialPassword(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    EvalValue* password = c->items[1];
    if (c->number == EVAL_CRED_PS || password->kind != EVAL_SECURE) return password;
    return StringOf(e, password->chars, password->length);
}

EvalValue* CredentialDomain(Eval*, EvalValue* c, EvalValue*, uint32_t) {
    return c->number == EVAL_CRED_PS ? nullptr : c->items[2];
}

EvalValue* CredentialSecurePassword(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    EvalValue* password = c->items[1];
    if (c->number == EVAL_CRED_PS) return nullptr;
    return password->kind == EVAL_SECURE ? password : NewSecure(e, password->chars, password->length);
}

// PSCredential.GetNetworkCredential().
EvalValue* GetNetworkCredential(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    if (c->number != EVAL_CRED_PS) return nullptr;
    EvalValue* v = NewValue(e, EVAL_CREDENTIAL);
    if (v != nullptr) {
        *v = *c;
        v->number = EVAL_CRED_NETWORK;
    }
    return v;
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

// New-Object [-TypeName] type [-ArgumentList] arguments.
EvalValue* CommandNewObject(Eval* e, EvalValue*, EvalValue*, uint32_t) {
    SkipBlanks(e);
    e->pos += ParameterAt(e, "typename");
    char type[96];
    if (!ReadCommandWord(e, type, sizeof type)) return nullptr;
    DropSystemPrefix(type, StrLen(type));
    SkipBlanks(e);
    e->pos += ParameterAt(e, "argumentlist");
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
    return Construct(e, type, args);
}

// The data of Set-Variable and Get-Variable: the command that names the variable by its path
// on the Variable: drive (Set-Item, Get-Item, Get-ChildItem).
enum VariableCommand : uint32_t { VARIABLE_BY_NAME, VARIABLE_ITEM, VARIABLE_CHILD_ITEM };

// Set-Variable [-Name] name [-Value] value, Set-Item [-Path] variable:name [-Value] value.
EvalValue* CommandSetVariable(Eval* e, EvalValue*, EvalValue*, uint32_t command) {
    const bool item = command == VARIABLE_ITEM;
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

// Get-Variable [-Name] name [-ValueOnly], Get-Item / Get-ChildItem [-Path] variable:name.
EvalValue* CommandGetVariable(Eval* e, EvalValue*, EvalValue*, uint32_t command) {
    const bool byPath = command != VARIABLE_BY_NAME;
    SkipBlanks(e);
    if (uint32_t k = OptionAt(e, byPath ? "path" : "name", 1)) e->pos += k;
    EvalValue* pattern = ReadCommandArgument(e);
    if (pattern == nullptr || pattern->kind != EVAL_STRING || pattern->length > 100) return nullptr;
    SkipBlanks(e);
    bool valueOnly = false;
    if (uint32_t k = !byPath ? OptionAt(e, "valueonly", 2) : 0) {
        e->pos += k;
        valueOnly = true;
    }
    uint32_t from = 0;
    if (byPath && !VariableDrive(pattern, &from)) return nullptr;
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

// Out-String: the input's items as text, each on a line.
EvalValue* CommandOutString(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    for (uint32_t i = 0; i < ItemCount(input); i++) {
        if (!AddValueText(&b, ItemAt(input, i), 0) || !BuilderAddUnit(&b, '\n')) return nullptr;
    }
    return Operation(e) ? BuilderFinish(&b) : nullptr;
}

// ForEach-Object [-Process] { block }: the block over each item of the input, $_ the item.
EvalValue* CommandForEach(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
    SkipBlanks(e);
    e->pos += ParameterAt(e, "process");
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

constexpr uint32_t FIRST = CMD_FIRST;
constexpr uint32_t FOREACH = CMD_PIPED | CMD_AFTER_FUNCTIONS;

// The commands, by their names and aliases.
constexpr EvalMember kCommands[] = {
    {"%", CommandForEach, FOREACH, 0, 0, 0},
    {"convertto-securestring", ConvertToSecureString, CMD_FIRST | CMD_PIPED, 0, 0, 0},
    {"dir", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"foreach", CommandForEach, FOREACH, 0, 0, 0},
    {"foreach-object", CommandForEach, FOREACH, 0, 0, 0},
    {"gci", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"get-childitem", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"get-item", CommandGetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"get-variable", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"gi", CommandGetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"gv", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"ls", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"new-object", CommandNewObject, FIRST, 0, 0, 0},
    {"out-string", CommandOutString, CMD_PIPED, 0, 0, 0},
    {"set", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"set-item", CommandSetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"set-variable", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"si", CommandSetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"sv", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"variable", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
};
static_assert(NamesSorted(kCommands));
constexpr NameFilter kCommandFilter = MakeNameFilter(kCommands);

// The command of that (lower-case) name that stands at place, or null.
const EvalMember* FindCommand(const char* name, uint32_t place) {
    return FindMember(kCommands, kCommandFilter, name, NameLength(name), place, 0);
}

EvalValue* CommandElement(Eval* e) {
    char name[64];
    const uint32_t start = e->pos;
    if (!ReadCommandWord(e, name, sizeof name)) return nullptr;
    if (const EvalMember* command = FindCommand(name, CMD_FIRST)) return command->function(e, nullptr, nullptr, command->data);
    if (DeepFunction* function = ScriptFunctionNamed(e, name)) return ScriptFunctionCall(e, function, nullptr);
    e->pos = start;
    return nullptr;
}

// A later pipeline element: a command over the input, or a function of the script.
EvalValue* PipeElement(Eval* e, EvalValue* input) {
    char name[64];
    if (!ReadCommandWord(e, name, sizeof name)) return nullptr;
    const EvalMember* command = FindCommand(name, CMD_PIPED);
    if (command != nullptr && (command->receivers & CMD_AFTER_FUNCTIONS) == 0) {
        return command->function(e, input, nullptr, command->data);
    }
    if (DeepFunction* function = ScriptFunctionNamed(e, name)) return ScriptFunctionCall(e, function, input);
    return command != nullptr ? command->function(e, input, nullptr, command->data) : nullptr;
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
    return FindName(kCommands, kCommandFilter, name, length) != nullptr;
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
