// The grammar: literals as written (strings, here-strings, integers, variable and type names),
// expressions from their primaries up to -and / -or, the "-word" operators by name, pipelines,
// statements and assignments; EvaluateText.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_functions.h"

namespace evaluator {

namespace {

// A single-quoted string at pos ('' is one quote) that does not close, or would pass the value
// bound: read unit by unit, with a step for each, as far as it goes.
EvalValue* ReadSingleQuotedUnits(Eval* e) {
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

// A single-quoted string at pos ('' is one quote). The closing quote is found first: the string
// has at most as many units as bytes stand before it, which its buffer is made for (or the
// buffer of a literal free for reuse, when that is large enough). It takes a step for each unit,
// as when they were added one by one: the budget runs out on the same string.
EvalValue* ReadSingleQuoted(Eval* e) {
    const char* s = e->s;
    const uint32_t start = e->pos;
    uint32_t close = start + 1;
    while (close < e->end && !(s[close] == '\'' && !(close + 1 < e->end && s[close + 1] == '\''))) {
        close += s[close] == '\'' ? 2 : 1;
    }
    const uint64_t most = close - start - 1;
    if (close >= e->end || most * 2 > DEEP_MAX_VALUE) return ReadSingleQuotedUnits(e);
    LiteralReuse* reuse = e->literals;
    EvalValue* v = nullptr;
    uint16_t* chars = nullptr;
    uint32_t capacity = 0;
    if (reuse != nullptr && reuse->spare != nullptr && reuse->spareCapacity >= most) {
        v = reuse->spare;
        reuse->spare = nullptr;
        chars = v->chars;
        capacity = reuse->spareCapacity;
    } else {
        Builder b;
        if (!BuilderInitExact(&b, e, most)) return nullptr;
        chars = b.chars;
        capacity = static_cast<uint32_t>(b.capacity);
    }
    uint32_t n = 0;
    for (uint32_t i = start + 1; i < close; i++) {
        chars[n++] = static_cast<uint8_t>(s[i]);
        if (s[i] == '\'') i++;
    }
    e->pos = close + 1;
    if (!DeepStep(e->request, n)) return nullptr;
    if (v == nullptr) v = NewValue(e, EVAL_STRING);
    if (v == nullptr) return nullptr;
    MemSet(v, 0, sizeof(EvalValue));
    v->kind = EVAL_STRING;
    v->chars = chars;
    v->length = n;
    if (reuse != nullptr) {
        reuse->last = v;
        reuse->lastText = s;
        reuse->lastStart = start;
        reuse->lastEnd = e->pos;
        reuse->lastCapacity = capacity;
    }
    return v;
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
    if (At(e, '_') && !(e->pos + 1 < e->end && IsNameByte(e->s[e->pos + 1]))) {
        e->pos++;
        *start = s;
        *length = 1;
        return true;
    }
    while (e->pos < e->end && (IsNameByte(e->s[e->pos]) || e->s[e->pos] == ':')) e->pos++;
    // Scope prefixes name the same variable.
    struct Scope {
        const char* name;
        uint32_t length;
    };
    static constexpr Scope kScopes[] = {{"global:", 7}, {"script:", 7}, {"local:", 6}};
    // Only a name with a ":" in it can begin with one (the scopes' own ":" is their last byte).
    for (uint32_t k = s; k < e->pos && k < s + 7; k++) {
        if (e->s[k] != ':') continue;
        for (const Scope& scope : kScopes) {
            if (e->pos - s > scope.length && WordIsLower(e->s + s, scope.length, scope.name)) s += scope.length;
        }
        break;
    }
    *start = s;
    *length = e->pos - s;
    if (*length == 0) return false;
    // Of the drive-qualified names only $env:name is known (by its name with "env:").
    const bool env = *length > 4 && WordIsLower(e->s + s, 4, "env:");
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
            if (IsNameByte(n) || n == '{') {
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
    if (e->pos < e->end && (IsNameByte(e->s[e->pos]) || (e->s[e->pos] == '.' && e->pos + 1 < e->end &&
                                                          IsDigit(e->s[e->pos + 1])))) {
        return nullptr;
    }
    return NewNumber(e, n, EVAL_INT32);
}

// The bytes a type literal's name may have, its NUL included.
constexpr uint32_t kTypeNameCapacity = 96;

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
        name[n++] = LowerAscii(c);
    }
    name[n] = '\0';
    DropSystemPrefix(name, n);
    return n > 0;
}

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
// The levels of the grammar look at the same "-" one after another: the word read last is kept.
const EvalOperator* OperatorAt(Eval* e, uint32_t levels, uint32_t* length) {
    if (!At(e, '-')) return nullptr;
    OperatorSeen& seen = e->operatorSeen;
    if (seen.at != e->s + e->pos || seen.end != e->end) {
        uint32_t n = 0;
        while (n <= kLongestOperator && e->pos + 1 + n < e->end && IsNameByte(e->s[e->pos + 1 + n])) n++;
        seen.at = e->s + e->pos;
        seen.end = e->end;
        seen.length = n + 1;
        seen.entry = n <= kLongestOperator ? FindName(kOperators, kOperatorFilter, e->s + e->pos + 1, n) : nullptr;
    }
    const auto* op = static_cast<const EvalOperator*>(seen.entry);
    if (op == nullptr || (op->levels & levels) == 0) return nullptr;
    *length = seen.length;
    return op;
}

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
        char name[kTypeNameCapacity];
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
        if (dot != e->pos && dot + 1 < e->end && e->s[dot] == '.' && IsNameByte(e->s[dot + 1]) &&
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

// Where the operand at pos begins, after blanks (pos stays where it is).
uint32_t OperandStart(const Eval* e) {
    uint32_t p = e->pos;
    while (p < e->end && IsBlank(e->s[p])) p++;
    return p;
}

// a op b in a chain of "+" (b read from start): a literal that stood alone as b is free for
// the next literal once the chain has its text.
EvalValue* ChainOperand(Eval* e, char op, EvalValue* a, EvalValue* b, uint32_t start) {
    ConcatChain* chain = e->chain;
    if (chain == nullptr) return Arithmetic(e, op, a, b);
    const bool copied = op == '+' && (a->kind == EVAL_STRING || a->kind == EVAL_CHAR) && WholeLiteral(e, start, b);
    EvalValue* v = ChainArithmetic(e, chain, op, a, b);
    if (copied && v != nullptr && v == chain->value) ReleaseLiteral(e, b);
    return v;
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

// At "+" or at a "-" that does not begin a "-word" operator.
bool AtAdditive(Eval* e) {
    return At(e, '+') || (At(e, '-') && !(e->pos + 1 < e->end && IsAsciiLetter(e->s[e->pos + 1])));
}

EvalValue* ParseAdditive(Eval* e) {
    EvalValue* a = ParseMultiplicative(e);
    if (a == nullptr) return nullptr;
    SkipBlanks(e);
    if (!AtAdditive(e)) return a;   // no operator, so no chain of this level to give up
    for (;;) {
        const char op = e->s[e->pos++];
        if (At(e, '=')) {
            e->pos--;
            return ChainEnd(e, a);   // += and -= belong to an assignment
        }
        const uint32_t start = OperandStart(e);
        EvalValue* b = ParseMultiplicative(e);
        if (b == nullptr || !Operation(e)) return nullptr;
        a = ChainOperand(e, op, a, b, start);
        if (a == nullptr) return nullptr;
        SkipBlanks(e);
        if (!AtAdditive(e)) return ChainEnd(e, a);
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

EvalValue* CommandElement(Eval* e) {
    char name[64];
    const uint32_t start = e->pos;
    if (!ReadCommandWord(e, name, sizeof name)) return nullptr;
    if (const EvalMember* command = FindCommand(name, CMD_FIRST)) return Apply(command, e, nullptr, nullptr);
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
        return Apply(command, e, input, nullptr);
    }
    if (DeepFunction* function = ScriptFunctionNamed(e, name)) return ScriptFunctionCall(e, function, input);
    return Apply(command, e, input, nullptr);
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

}  // namespace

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

// Types are named without "System.": drops it from the start of name[0..n] (NUL-terminated).
void DropSystemPrefix(char* name, uint32_t n) {
    if (n > 7 && WordIsLower(name, 7, "system.")) MemMove(name, name + 7, n - 6);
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
        if (At(e, '+') || (At(e, '-') && e->pos + 1 < e->end && !IsAsciiLetter(e->s[e->pos + 1])) || At(e, '*') || At(e, '%') ||
            At(e, '/')) {
            const char c = e->s[e->pos++];
            const uint32_t start = OperandStart(e);
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = ChainOperand(e, c, a, b, start);
        } else if ((op = OperatorAt(e, OPL_ARGUMENT, &n)) != nullptr) {
            e->pos += n;
            EvalValue* b = ParseUnary(e);
            if (b == nullptr || !Operation(e)) return nullptr;
            a = op->action == OPA_FORMAT ? Format(e, a, b) : Arithmetic(e, static_cast<char>(op->code), a, b);
        } else {
            return ChainEnd(e, a);
        }
        if (a == nullptr) return nullptr;
    }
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

// True when the evaluation of text (whole or as a prefix) cannot but fail at its first operand,
// decided by reading no more than that operand: a variable that is not known, a double-quoted
// string whose first interpolated variable is not known, or a command word that names neither
// a modelled command nor a function of the script; alone, as the operand of casts ([type]$name,
// [a] [b] "$name") or within opening parentheses (($name ...), ((Get-Thing ...))). The grammar
// reads such a start as ParsePipeline, ParseUnary and ParsePrimary do: no command word can
// begin with "$", "[", "(" or a quote, a type literal followed by an operand is a cast of it, a
// group is a pipeline of its own, and an operand with no value fails the whole of what holds
// it. False whenever that is not certain (inside a call, where locals are read; a
// subexpression; a type with a static member after it; a type name that does not close;
// anything else).
// Each level is one ParseUnary and at most one ParsePipeline deeper: the evaluation stays below
// the nesting bound, whose flag it would otherwise set.
bool StartFails(DeepRequest* request, const char* text, uint32_t length) {
    constexpr uint32_t kLevels = 16;
    if (DeepInCall(request) || DeepCallNesting(request) + 2 * kLevels + 8 >= DEEP_MAX_NESTING) return false;
    Eval e{};
    e.request = request;
    e.s = text;
    e.end = length;
    bool pipeline = true;   // where ParsePipeline begins: at the start and within a "("
    for (uint32_t level = 0; level < kLevels; level++) {
        SkipBlanks(&e);
        if (e.pos >= e.end) return false;
        const char c = e.s[e.pos];
        if (c == '(') {
            e.pos++;
            pipeline = true;
            continue;
        }
        if (IsAsciiLetter(c)) {
            // CommandElement: a command word that names neither a command the evaluator models
            // nor a function of the script, after which ParsePrimary reads nothing at a letter.
            // After a cast a word is no operand: the type alone is the value.
            if (!pipeline) return false;
            char name[64];
            if (!ReadCommandWord(&e, name, sizeof name)) return false;
            if (FindCommand(name, CMD_FIRST) != nullptr) return false;
            // ScriptFunctionNamed: no function after a word cut at the capacity.
            if (request->calls == nullptr || (e.pos < e.end && IsWordChar(e.s[e.pos]))) return true;
            uint32_t n = 0;
            while (name[n] != '\0') n++;
            return !DeepMayBeFunction(request, name, n);
        }
        pipeline = false;
        if (c == '"') {
            // ReadDoubleQuoted up to its first interpolation: a string that does not close, or
            // whose first variable is not known, has no value.
            for (uint32_t k = e.pos + 1;;) {
                if (k >= e.end) return true;
                const char t = e.s[k];
                if (t == '"') {
                    if (k + 1 < e.end && e.s[k + 1] == '"') {
                        k += 2;
                        continue;
                    }
                    return false;
                }
                if (t == '$' && k + 1 < e.end) {
                    const char n = e.s[k + 1];
                    if (n == '(') return false;
                    if (IsNameByte(n) || n == '{') {
                        e.pos = k;
                        uint32_t start = 0, nameLength = 0;
                        if (!ReadVariableName(&e, &start, &nameLength)) return true;
                        return VariableUnknownAtStart(&e, e.s + start, nameLength);
                    }
                }
                k += (t == '`' && k + 1 < e.end) ? 2 : 1;
            }
        }
        if (c == '[') {
            // ReadTypeName: to the "]" that closes it, nested brackets counted, blanks left out.
            uint32_t depth = 0, n = 0;
            bool closed = false;
            e.pos++;
            while (e.pos < e.end) {
                const char t = e.s[e.pos++];
                if (t == '[') depth++;
                if (t == ']') {
                    if (depth == 0) {
                        closed = true;
                        break;
                    }
                    depth--;
                }
                if (IsBlank(t)) continue;
                if (n + 1 >= kTypeNameCapacity) return true;   // too long a name: no type, no value
                n++;
            }
            if (!closed) return false;
            if (n == 0) return true;   // "[]": no type, no value
            if (AtPair(&e, ':', ':')) return false;
            continue;   // a cast: its operand follows
        }
        if (c != '$') return false;
        // ParsePrimary: "$(" and "$ (" are subexpressions.
        uint32_t open = e.pos + 1;
        while (open < e.end && e.s[open] == ' ') open++;
        if (open < e.end && e.s[open] == '(') return false;
        uint32_t start = 0, nameLength = 0;
        if (!ReadVariableName(&e, &start, &nameLength)) return true;
        return VariableUnknownAtStart(&e, e.s + start, nameLength);
    }
    return false;
}

}  // namespace evaluator

using namespace evaluator;

bool EvaluateText(DeepRequest* request, const char* text, uint32_t length, bool wholeText, bool allowBinding,
                  EvalValue** outValue, uint32_t* consumed, uint32_t* operations) {
    if (request->exhausted || StartFails(request, text, length)) return false;
    Eval e{};
    EvalLocal* locals = nullptr;
    e.request = request;
    e.s = text;
    e.end = length;
    e.allowBinding = allowBinding;
    e.locals = &locals;
    LiteralReuse literals{};
    e.literals = &literals;
    ConcatChain chain{};
    e.chain = &chain;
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
