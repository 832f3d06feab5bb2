// What the files of the static evaluator share: the state of one evaluation, the helpers every
// part reads the text and makes values with, the tables of members by name, and the functions one
// part of the evaluator calls in another. The evaluator is a recursive-descent reader that
// computes values as it reads them; every value lives in the request's memory and counts against
// its budget, every operation takes evaluation steps, and a bound reached makes the value unknown.
//
//   evaluator_values.cpp     values, strings under construction, conversions to text and numbers
//   evaluator_variables.cpp  variables: the evaluation's own, the constants, the request's bindings
//   evaluator_parser.cpp     literals, the grammar of expressions, pipelines and statements,
//                            the "-word" operators
//   evaluator_operators.cpp  arithmetic, -f, ranges, -join, comparisons
//   evaluator_strings.cpp    string methods, -split and -replace, [regex]
//   evaluator_types.cpp      casts and the types known by name
//   evaluator_encodings.cpp  text encodings and the streams that decode them
//   evaluator_secure.cpp     SecureString, unmanaged memory and credentials
//   evaluator_members.cpp    the tables of members and static members, and their dispatch
//   evaluator_commands.cpp   the commands
#pragma once

#include "normalizer/evaluator.h"
#include "normalizer/name_table.h"
#include "normalizer/text.h"

struct DeepFunction;

namespace evaluator {

enum Encoding : uint32_t { ENC_UNICODE = 1, ENC_UTF8, ENC_ASCII, ENC_DEFAULT, ENC_UTF32, ENC_BIGENDIAN };

// A byte of a command's or a parameter's name as the evaluator reads one (a path may stand
// there): a name byte or one of "-.:\\*?". Written out range by range, as the compiler then
// tests the punctuation with one bit mask.
inline bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '-' || c == '.' ||
           c == ':' || c == '\\' || c == '*' || c == '?';
}

// A variable set inside the expression being evaluated ($OFS by Set-Item, an assignment in
// $( )): seen by what follows it in the same evaluation, forgotten after it.
struct EvalLocal {
    EvalLocal* next;
    char* name;   // lower-cased, NUL-terminated
    uint32_t length;
    EvalValue* value;
};

// The "-word" the grammar looked at last: where it stands (the text and its end), its entry in
// the table of operators (null: none) and its length.
struct OperatorSeen {
    const char* at;
    uint32_t end;
    uint32_t length;
    const void* entry;
};

// The single-quoted literal read last, and the memory of one free for the next: a literal that
// stood alone as an operand of a concatenation is referenced by nothing once its text is in
// the concatenation's string, so its value and its buffer serve the literal read next instead
// of new ones (a chain 'a'+'b'+... then holds one literal at a time).
struct LiteralReuse {
    EvalValue* last;          // the literal read last (null: none)
    const char* lastText;     // the text it was read from, where its quote stands
    uint32_t lastStart;
    uint32_t lastEnd;         // after its closing quote
    uint32_t lastCapacity;    // units its buffer holds
    uint32_t spareCapacity;
    EvalValue* spare;         // a literal's value and buffer free for reuse (null: none)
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
    OperatorSeen operatorSeen;
    LiteralReuse* literals;  // shared by every part of one evaluation; null: none reused
    struct ConcatChain* chain;   // the same; null: every concatenation makes a new string
};

// True when v is the single-quoted literal that alone stood from start up to pos (blanks after
// it aside): read there and given back as it was, by nothing held.
inline bool WholeLiteral(const Eval* e, uint32_t start, const EvalValue* v) {
    const LiteralReuse* r = e->literals;
    if (r == nullptr || r->last != v || r->lastText != e->s || r->lastStart != start) return false;
    uint32_t p = r->lastEnd;
    while (p < e->end && IsBlank(e->s[p])) p++;
    return p == e->pos;
}
// The literal WholeLiteral found, whose text has been copied where it was needed: free for the
// next literal.
inline void ReleaseLiteral(Eval* e, EvalValue* v) {
    LiteralReuse* r = e->literals;
    if (r == nullptr || r->last != v) return;
    r->last = nullptr;
    r->spare = v;
    r->spareCapacity = r->lastCapacity;
}

// ---- reading -----------------------------------------------------------------------------------

inline void SkipBlanks(Eval* e) {
    while (e->pos < e->end && IsBlank(e->s[e->pos])) e->pos++;
}
inline bool At(Eval* e, char c) { return e->pos < e->end && e->s[e->pos] == c; }
inline bool AtPair(Eval* e, char a, char b) { return e->pos + 1 < e->end && e->s[e->pos] == a && e->s[e->pos + 1] == b; }

// One operation applied: counted, and a step taken.
inline bool Operation(Eval* e) {
    e->ops++;
    return DeepStep(e->request, 1);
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
        const uint32_t c = LowerAsciiUnit(static_cast<uint16_t>(text[*i]));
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

// ---- values (evaluator_values.cpp) -------------------------------------------------------------

inline EvalValue* NewValue(Eval* e, uint32_t kind) {
    auto* v = static_cast<EvalValue*>(DeepAlloc(e->request, sizeof(EvalValue)));
    if (v == nullptr) return nullptr;
    MemSet(v, 0, sizeof(EvalValue));
    v->kind = kind;
    return v;
}

inline bool FitsInt32(int64_t n) { return n >= INT32_MIN && n <= INT32_MAX; }

// An integer of the given type; an int beyond the int range is a long.
inline EvalValue* NewNumber(Eval* e, int64_t n, uint32_t type) {
    EvalValue* v = NewValue(e, EVAL_INT);
    if (v == nullptr) return nullptr;
    v->number = n;
    v->aux = type == EVAL_INT32 && !FitsInt32(n) ? EVAL_INT64 : type;
    return v;
}

inline EvalValue* NewInt(Eval* e, int64_t n, uint32_t kind = EVAL_INT) {
    if (kind == EVAL_INT) return NewNumber(e, n, EVAL_INT32);
    EvalValue* v = NewValue(e, kind);
    if (v != nullptr) v->number = n;
    return v;
}

inline EvalValue* NewBool(Eval* e, bool truth) { return NewInt(e, truth ? 1 : 0, EVAL_BOOL); }

// A value of the kind holding text made elsewhere in the request's memory.
inline EvalValue* NewTextValue(Eval* e, uint32_t kind, uint16_t* chars, uint32_t length) {
    EvalValue* v = NewValue(e, kind);
    if (v != nullptr) {
        v->chars = chars;
        v->length = length;
    }
    return v;
}

EvalValue* NewString(Eval* e, uint64_t length);
EvalValue* StringOf(Eval* e, const uint16_t* chars, uint64_t length);
EvalValue* StringOfAscii(Eval* e, const char* text, uint32_t length);
EvalValue* NewArray(Eval* e, uint64_t count);

// The elements of a value seen as a list: an array's items, or the value alone.
inline uint32_t ItemCount(const EvalValue* v) { return v->kind == EVAL_ARRAY ? v->length : 1; }
inline EvalValue* ItemAt(EvalValue* v, uint32_t i) { return v->kind == EVAL_ARRAY ? v->items[i] : v; }

// A growing string under construction.
struct Builder {
    Eval* e;
    uint16_t* chars;
    uint64_t length;
    uint64_t capacity;
};

// A buffer of at least `least` units and at most the value bound's, whatever is asked.
inline bool BuilderInitWithin(Builder* b, Eval* e, uint64_t capacity, uint64_t least) {
    b->e = e;
    b->length = 0;
    b->capacity = capacity < least ? least : capacity > DEEP_MAX_VALUE / 2 ? DEEP_MAX_VALUE / 2 : capacity;
    b->chars = static_cast<uint16_t*>(DeepAlloc(e->request, b->capacity * 2));
    return b->chars != nullptr;
}
// The capacity is only a first guess: it never exceeds the value bound, whatever is asked.
inline bool BuilderInit(Builder* b, Eval* e, uint64_t capacity) { return BuilderInitWithin(b, e, capacity, 16); }
// A buffer for a string whose length is known (at most capacity units): no room beyond it but
// the pool's alignment, since nothing is added after it.
inline bool BuilderInitExact(Builder* b, Eval* e, uint64_t capacity) { return BuilderInitWithin(b, e, capacity, 4); }
bool BuilderAdd(Builder* b, const uint16_t* chars, uint64_t n);
// One unit, the common case: stored directly while the buffer has room, with the same step
// BuilderAdd takes for it.
inline bool BuilderAddUnit(Builder* b, uint16_t c) {
    if (b->length + 1 > b->capacity) return BuilderAdd(b, &c, 1);
    b->chars[b->length++] = c;
    return DeepStep(b->e->request, 1);
}
inline EvalValue* BuilderFinish(Builder* b) {
    return NewTextValue(b->e, EVAL_STRING, b->chars, static_cast<uint32_t>(b->length));
}
bool AddInteger(Builder* b, int64_t n);
// The value's text as PowerShell converts it (array items joined by $ofs); false without one.
bool AddValueText(Builder* b, const EvalValue* v, uint32_t depth);
EvalValue* ToStringValue(Eval* e, EvalValue* v);

// The value as an integer and its type; a string is read as PowerShell converts one to a number.
bool ToNumber(Eval* e, const EvalValue* v, int64_t* out, uint32_t* type);
bool ToInteger(Eval* e, const EvalValue* v, int64_t* out);
// An integer argument PowerShell converts to an int (a count, an index, a range end): false
// beyond the int range.
bool ToInt32(Eval* e, const EvalValue* v, int64_t* out);
EvalValue* ToChar(Eval* e, EvalValue* v);
EvalValue* ToBytes(Eval* e, EvalValue* v);
bool IsTrue(const EvalValue* v, uint32_t depth, bool* truth);

// ---- variables (evaluator_variables.cpp) -------------------------------------------------------

EvalValue* FindLocal(Eval* e, const char* name, uint32_t length);
// A variable's value, or null when it is not known; *constant says it came from the table of
// well-known variables.
EvalValue* LookupVariable(Eval* e, const char* name, uint32_t length, bool* constant = nullptr);
// True when LookupVariable would give null for the name at the start of an evaluation outside
// calls (no $_, no locals yet), decided without allocating anything.
bool VariableUnknownAtStart(Eval* e, const char* name, uint32_t length);
bool SetVariable(Eval* e, const char* name, uint32_t length, EvalValue* value);

// ---- the grammar (evaluator_parser.cpp) --------------------------------------------------------

// Types are named without "System.": drops it from the start of name[0..n] (NUL-terminated).
void DropSystemPrefix(char* name, uint32_t n);

// Enters one more level of the evaluator's recursion; false (and the nesting flag) past its bound.
inline bool Nest(Eval* e) {
    if (e->nesting >= DEEP_MAX_NESTING) {
        if (!e->request->exhausted) e->request->stats.flags |= DEEP_FLAG_NESTING;
        return false;
    }
    e->nesting++;
    return true;
}
EvalValue* ParseExpression(Eval* e);
EvalValue* ParseComma(Eval* e);
// An expression where a comma ends it (method arguments).
EvalValue* ParseExpressionNoComma(Eval* e);
// Statements of $( ), @( ) or a block, up to close ('\0': the end); their outputs together.
EvalValue* ParseStatements(Eval* e, char close);
// A pipeline: a command or an expression, then the commands after each "|". outermost: an element
// after a "|" that is not known ends the pipeline before its "|" instead of making it unknown.
EvalValue* ParsePipeline(Eval* e, bool outermost);

// ---- operators (evaluator_operators.cpp) -------------------------------------------------------

enum CompareOp : uint32_t { CMP_EQ, CMP_NE, CMP_GT, CMP_GE, CMP_LT, CMP_LE };

// A left-to-right chain of "+" (a + b + c ...) builds one string: the string the chain's last
// concatenation made is extended in its own buffer (which doubles as it fills) by the next one,
// instead of being copied into a new value at every step. The chain's string is referenced by
// nothing but the chain until the chain ends, so extending it in place changes no other value.
// One evaluation has one chain, not one per level of the grammar (whose recursion it would
// deepen): a chain read within an operand of another takes it over, and the outer one then
// starts again from a copy. A level that ends with the chain's string as its value gives the
// chain up (ChainEnd), since what it hands the string to may keep it. Each extension takes the
// steps the copy of the string so far took, so that the step budget runs out where it always did.
struct ConcatChain {
    EvalValue* value;    // the string the chain built last (null: none)
    uint64_t capacity;   // units its buffer holds
};
// v, the value a level of the grammar ends with: no longer extended by the chain.
inline EvalValue* ChainEnd(Eval* e, EvalValue* v) {
    if (e->chain != nullptr && e->chain->value == v) e->chain->value = nullptr;
    return v;
}
// a op b, as Arithmetic; a concatenation onto chain->value extends it.
EvalValue* ChainArithmetic(Eval* e, ConcatChain* chain, char op, EvalValue* a, EvalValue* b);
EvalValue* Repeat(Eval* e, EvalValue* a, EvalValue* count);
EvalValue* IntegerArithmetic(Eval* e, char op, int64_t x, uint32_t tx, int64_t y, uint32_t ty);
EvalValue* Arithmetic(Eval* e, char op, EvalValue* a, EvalValue* b);
EvalValue* Format(Eval* e, EvalValue* formatValue, EvalValue* args);
EvalValue* Range(Eval* e, EvalValue* a, EvalValue* b);
EvalValue* JoinItems(Eval* e, EvalValue* list, EvalValue* separator);
EvalValue* Compare(Eval* e, uint32_t op, bool caseSensitive, EvalValue* a, EvalValue* b);

// ---- strings and regular expressions (evaluator_strings.cpp) -----------------------------------

EvalValue* SplitWhitespace(Eval* e, EvalValue* value);
EvalValue* RegexOperator(Eval* e, bool isSplit, bool caseSensitive, EvalValue* left, EvalValue* right);

// ---- casts and types (evaluator_types.cpp) -----------------------------------------------------

// The value cast to a type (an EVAL_TYPE value, or a name as a cast writes it); null when unknown.
EvalValue* Cast(Eval* e, const EvalValue* type, EvalValue* v);
EvalValue* CastNamed(Eval* e, const char* type, EvalValue* v);
// The type operand of -as: a type literal, or a string naming one.
EvalValue* AsType(Eval* e, EvalValue* operand);
// The receiver bit of a type's static members (TYPE_*), 0 for none.
uint32_t TypeReceiver(const char* type);

// ---- members by name (evaluator_members.cpp and the files of the members) ----------------------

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

// The member's value: what its function gives (null: unknown), null when no member was found.
inline EvalValue* Apply(const EvalMember* m, Eval* e, EvalValue* self, EvalValue* args) {
    return m != nullptr ? m->function(e, self, args, m->data) : nullptr;
}

// The number of arguments as members' arities count them.
inline uint32_t ArgCount(const EvalValue* args) {
    if (args == nullptr) return 0;
    return args->length < EVAL_ANY_ARGS ? args->length : EVAL_ANY_ARGS;
}

// The static member of that name for the receiver and argc arguments, or null.
const EvalMember* FindStaticMember(const char* name, uint32_t length, uint32_t receiver, uint32_t argc);
// A constructor call (New-Object, or ::new): the type's constructor for the arguments.
EvalValue* Construct(Eval* e, const char* type, EvalValue* args);
// After "[type]::": the static member at pos.
EvalValue* StaticMember(Eval* e, EvalValue* type);
// After ".": the member of target at pos.
EvalValue* Member(Eval* e, EvalValue* target);
EvalValue* Index(Eval* e, EvalValue* target, EvalValue* index);

// The members' functions, in the files of what they work on.

// evaluator_strings.cpp
enum TrimSides : uint32_t { TRIM_START = 1, TRIM_END = 2 };
EvalValue* StringCase(Eval* e, EvalValue* s, EvalValue* args, uint32_t upper);
EvalValue* StringTrim(Eval* e, EvalValue* s, EvalValue* args, uint32_t sides);
EvalValue* StringToCharArray(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* StringReplace(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* StringSplit(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* StringSubstring(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* StringRemove(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* StringInsert(Eval* e, EvalValue* s, EvalValue* args, uint32_t data);
EvalValue* RegexEscape(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* RegexMatchStatic(Eval* e, EvalValue* self, EvalValue* args, uint32_t first);
EvalValue* RegexReplaceOrSplit(Eval* e, EvalValue* self, EvalValue* args, uint32_t split);

// evaluator_encodings.cpp
EvalValue* EncodingGetString(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* EncodingGetBytes(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* StreamToArray(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* ReaderReadToEnd(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* EncodingProperty(Eval* e, EvalValue* self, EvalValue* args, uint32_t encoding);
EvalValue* GetEncoding(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* ConstructEncoding(Eval* e, EvalValue* self, EvalValue* args, uint32_t encoding);
EvalValue* ConstructMemoryStream(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* ConstructCompressionStream(Eval* e, EvalValue* self, EvalValue* args, uint32_t compression);
EvalValue* ConstructStreamReader(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);

// evaluator_secure.cpp
// Marshal's methods: the data of one that takes a SecureString (else a string) to memory.
constexpr uint32_t MARSHAL_SECURE = 0x100;
EvalValue* MarshalToMemory(Eval* e, EvalValue* self, EvalValue* args, uint32_t data);
EvalValue* MarshalPtrToString(Eval* e, EvalValue* self, EvalValue* args, uint32_t form);
EvalValue* ConstructCredential(Eval* e, EvalValue* self, EvalValue* args, uint32_t form);
EvalValue* CredentialUserName(Eval* e, EvalValue* c, EvalValue* args, uint32_t data);
EvalValue* CredentialPassword(Eval* e, EvalValue* c, EvalValue* args, uint32_t data);
EvalValue* CredentialDomain(Eval* e, EvalValue* c, EvalValue* args, uint32_t data);
EvalValue* CredentialSecurePassword(Eval* e, EvalValue* c, EvalValue* args, uint32_t data);
EvalValue* GetNetworkCredential(Eval* e, EvalValue* c, EvalValue* args, uint32_t data);
// ConvertTo-SecureString, a command.
EvalValue* ConvertToSecureString(Eval* e, EvalValue* input, EvalValue* args, uint32_t data);

// ---- commands (evaluator_commands.cpp) ----------------------------------------------------------

// Where a command stands in a pipeline.
enum CommandPlace : uint32_t {
    CMD_FIRST = 1,
    CMD_PIPED = 2,
    CMD_AFTER_FUNCTIONS = 4,   // a function the script defines under the same name is called instead
};

// A bare command word at pos, lower-cased into name; false when none starts there.
bool ReadCommandWord(Eval* e, char* name, uint32_t capacity);
// The command of that (lower-case) name that stands at place, or null.
const EvalMember* FindCommand(const char* name, uint32_t place);
// The function of the script a command word names, when the word is whole.
DeepFunction* ScriptFunctionNamed(Eval* e, const char* name);
// A call of it, its arguments read from pos; input: the pipeline's, or null.
EvalValue* ScriptFunctionCall(Eval* e, DeepFunction* function, EvalValue* input);
// One command argument: a bare word is a string, anything else an expression.
EvalValue* ReadCommandArgument(Eval* e);
// A parameter name at pos: "-" and at least minimum letters of name; its length or 0.
uint32_t OptionAt(Eval* e, const char* name, uint32_t minimum);

}  // namespace evaluator
