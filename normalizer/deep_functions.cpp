// Functions the script defines: the request's table of definitions, the reading of a definition
// into parameters and statements (once, at its first call), and the interpreter that evaluates
// a call. A body is read, never run: each statement's expressions go to the evaluator with the
// call's locals bound, conditions and loops are followed while their values are known, and the
// first statement that is not known (a command the evaluator does not model, a form this reader
// does not know, a bound reached) makes the whole call unknown.
#include "normalizer/deep_functions.h"

namespace {

constexpr uint32_t FAIL = UINT32_MAX;
constexpr uint32_t MAX_SCAN_DEPTH = DEEP_MAX_NESTING;   // strings and groups within one another
constexpr uint32_t MAX_BLOCK_DEPTH = 32;   // blocks within blocks of one body
constexpr uint32_t MAX_PARAMETERS = 32;
constexpr uint32_t MAX_LOCALS = 256;       // variables of one call
constexpr uint32_t FRAME_SLOTS = 16;
constexpr uint32_t TYPE_SIZE = 32;
constexpr uint32_t MAX_COMMANDS = 32;      // distinct command words of one body

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsKeywordChar(char c) { return IsNameChar(c) || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
bool IsSpaceOrLine(char c) { return IsSpace(c) || c == '\n' || c == '\r'; }

bool SameName(const char* a, const char* b, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

uint32_t NameHash(const char* name, uint32_t length) {
    uint32_t h = 2166136261u;
    for (uint32_t i = 0; i < length; i++) h = (h ^ static_cast<uint8_t>(Lower(name[i]))) * 16777619u;
    return h;
}

// The keyword word (lower-case) at s[i], not followed by a character of a longer word.
bool KeywordAt(const char* s, uint32_t i, uint32_t n, const char* word) {
    uint32_t k = 0;
    for (; word[k] != '\0'; k++) {
        if (i + k >= n || Lower(s[i + k]) != word[k]) return false;
    }
    return i + k >= n || !IsKeywordChar(s[i + k]);
}

// A name without its scope prefix ("global:", "script:", "local:").
void StripScope(const char** name, uint32_t* length) {
    if (*length < 7 || ((*name)[5] != ':' && (*name)[6] != ':')) return;
    static const char* const kScopes[] = {"global:", "script:", "local:"};
    for (const char* scope : kScopes) {
        const uint32_t n = StrLen(scope);
        if (*length > n && SameName(*name, scope, n)) {
            *name += n;
            *length -= n;
            return;
        }
    }
}

EvalValue* NewValue(DeepRequest* request, uint32_t kind) {
    auto* v = static_cast<EvalValue*>(DeepAlloc(request, sizeof(EvalValue)));
    if (v == nullptr) return nullptr;
    MemSet(v, 0, sizeof(EvalValue));
    v->kind = kind;
    return v;
}

EvalValue* NewInteger(DeepRequest* request, int64_t n) {
    EvalValue* v = NewValue(request, EVAL_INT);
    if (v != nullptr) {
        v->number = n;
        v->aux = n >= INT32_MIN && n <= INT32_MAX ? EVAL_INT32 : EVAL_INT64;
    }
    return v;
}

// ---- the text of a definition -------------------------------------------------------------------

bool StringStarts(const char* s, uint32_t i, uint32_t n) {
    return s[i] == '\'' || s[i] == '"' || (s[i] == '@' && i + 1 < n && (s[i + 1] == '\'' || s[i + 1] == '"'));
}

// The index after a single-quoted string or a here-string at s[i], FAIL when it is not closed. A
// here-string ends at the first closing quote and "@" after its first line, as the evaluator
// reads it.
uint32_t SkipFlat(const char* s, uint32_t i, uint32_t n) {
    if (s[i] == '@') {
        const char quote = s[i + 1];
        uint32_t k = i + 2;
        while (k < n && s[k] != '\n') k++;
        while (k + 1 < n && !(s[k] == quote && s[k + 1] == '@')) k++;
        return k + 1 < n ? k + 2 : FAIL;
    }
    for (uint32_t k = i + 1; k < n; k++) {
        if (s[k] != '\'') continue;
        if (k + 1 < n && s[k + 1] == '\'') {
            k++;
            continue;
        }
        return k + 1;
    }
    return FAIL;
}

// The index after the string or the group ("(", "[", "{") that opens at s[i], FAIL when it is
// not closed, a different bracket closes it, or it nests deeper than the evaluator follows. $( )
// inside double quotes is code. One pass with its own stack of what closes each level.
uint32_t SkipNested(const char* s, uint32_t i, uint32_t n) {
    char closing[MAX_SCAN_DEPTH];
    uint32_t depth = 0;
    uint32_t k = i;
    do {
        if (k >= n) return FAIL;
        const char c = s[k];
        const char top = depth > 0 ? closing[depth - 1] : 0;
        if (top == '"') {
            if (c == '`') {
                k += 2;
            } else if (c == '"' && k + 1 < n && s[k + 1] == '"') {
                k += 2;
            } else if (c == '"') {
                depth--;
                k++;
            } else if (c == '$' && k + 1 < n && s[k + 1] == '(') {
                if (depth == MAX_SCAN_DEPTH) return FAIL;
                closing[depth++] = ')';
                k += 2;
            } else {
                k++;
            }
            continue;
        }
        if (depth > 0 && c == top) {
            depth--;
            k++;
        } else if (c == ')' || c == ']' || c == '}') {
            return FAIL;
        } else if (c == '(' || c == '[' || c == '{' || c == '"') {
            if (depth == MAX_SCAN_DEPTH) return FAIL;
            closing[depth++] = c == '(' ? ')' : c == '[' ? ']' : c == '{' ? '}' : '"';
            k++;
        } else if (c == '\'' || (c == '@' && k + 1 < n && (s[k + 1] == '\'' || s[k + 1] == '"'))) {
            if ((k = SkipFlat(s, k, n)) == FAIL) return FAIL;
        } else if (c == '$' && k + 1 < n && s[k + 1] == '{') {
            k += 2;
            while (k < n && s[k] != '}') k++;
            if (k++ >= n) return FAIL;
        } else {
            k += c == '`' ? 2 : 1;
        }
    } while (depth > 0);
    return k;
}

// Makes the definition's text code only, in place: carriage returns dropped, comments and line
// continuations (a backtick before a line end) turned into blanks. Strings are kept as they are.
// False when a string is not closed.
bool CleanText(char* s, uint32_t* length) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < *length; i++) {
        if (s[i] != '\r') s[n++] = s[i];
    }
    *length = n;
    for (uint32_t i = 0; i < n;) {
        const char c = s[i];
        if (StringStarts(s, i, n)) {
            if ((i = SkipNested(s, i, n)) == FAIL) return false;
            continue;
        }
        if (c == '$' && i + 1 < n && s[i + 1] == '{') {
            while (i < n && s[i] != '}') i++;
            continue;
        }
        if (c == '`') {
            if (i + 1 < n && s[i + 1] == '\n') s[i] = s[i + 1] = ' ';
            i += 2;
            continue;
        }
        if (c == '<' && i + 1 < n && s[i + 1] == '#') {
            uint32_t k = i + 2;
            while (k + 1 < n && !(s[k] == '#' && s[k + 1] == '>')) k++;
            const uint32_t stop = k + 1 < n ? k + 2 : n;
            for (; i < stop; i++) s[i] = ' ';
            continue;
        }
        const char p = i > 0 ? s[i - 1] : '\n';
        if (c == '#' && (IsSpaceOrLine(p) || p == ';' || p == '{' || p == '}' || p == '(' || p == ')' || p == '|' ||
                         p == ',' || p == '=')) {
            for (; i < n && s[i] != '\n'; i++) s[i] = ' ';
            continue;
        }
        i++;
    }
    return true;
}

// ---- statements -----------------------------------------------------------------------------------

struct Span {
    uint32_t start;
    uint32_t length;
};

enum StatementKind : uint32_t {
    ST_EXPRESSION,   // op 1: it begins with a command word
    ST_ASSIGN,       // name op= text; type: a type constraint; name "null" discards
    ST_STEP,         // name++ (op '+') or name-- (op '-')
    ST_RETURN,       // text: the value, may be empty
    ST_IF,           // text: condition (op 1: an else clause), body, other: the next clause
    ST_WHILE,
    ST_DO_WHILE,
    ST_DO_UNTIL,
    ST_FOR,          // init, text: condition (may be empty), step, body
    ST_FOREACH,      // name in text, body
    ST_BREAK,
    ST_CONTINUE,
    ST_TRY,          // body, other: the finally block (may be null)
};

struct Statement {
    Statement* next;
    uint32_t kind;
    uint32_t op;
    Span text;
    Span name;
    const char* type;   // ST_ASSIGN: the constraint (lower-case, without "system."), or null
    Statement* body;
    Statement* other;
    Statement* init;
    Statement* step;
};

enum ParameterFlag : uint32_t { PARAM_PIPELINE = 1, PARAM_SWITCH = 2, PARAM_MANDATORY = 4 };

struct Parameter {
    Span name;
    Span defaultValue;   // length 0: none
    const char* type;    // null: none
    uint32_t flags;
    int32_t position;    // -1: none given
};

struct FunctionBody {
    Parameter* parameters;
    uint32_t parameterCount;
    uint32_t advanced;       // [CmdletBinding()] or a [Parameter()]: no $args, common parameters
    uint32_t positions;      // a Position= was given: only those parameters are positional
    uint32_t usesInput;      // $input appears in the body
    Statement* begin;
    Statement* process;      // a filter's body, or a process block
    Statement* end;          // a plain body, or an end block
    Span commands[MAX_COMMANDS];   // command words the evaluator does not model: script functions?
    uint32_t commandCount;
};

// A definition is looked at in two steps, each once: its text made code only and its command
// words collected (FN_SCANNED); then, once those all name script functions, its parameters and
// statements read (FN_READ).
enum FunctionState : uint32_t { FN_UNREAD, FN_SCANNED, FN_READ, FN_UNKNOWN };

}  // namespace

struct DeepFunction {
    DeepFunction* next;   // in the same slot
    char* name;           // lower-case, without a scope prefix
    uint32_t nameLength;
    uint32_t hash;
    uint32_t state;
    uint32_t filter;
    const char* source;   // the definition from its keyword, as written
    char* text;           // its copy made code only, once scanned
    uint32_t textLength;
    uint32_t headerStart; // after the name
    FunctionBody* body;   // its command words once scanned, the rest once read
    uint64_t checkedAt;   // the definitions count when its command words were last looked up
    uint32_t pure;        // 1: they all named script functions then
};

namespace {

// The types a parameter or a variable may be constrained to: those the evaluator converts to,
// and the ones that take any value (object) or only a boolean (switch, bool).
const char* KnownType(const char* s, uint32_t n) {
    static const char* const kTypes[] = {
        "object", "psobject", "switch", "bool", "boolean", "string", "char", "int", "int32", "long", "int64", "int16",
        "short", "byte", "uint16", "uint32", "uint64", "byte[]", "char[]", "int[]", "int32[]", "long[]", "string[]",
        "array", "object[]", "scriptblock",
    };
    char name[TYPE_SIZE];
    uint32_t k = 0;
    for (uint32_t i = 0; i < n; i++) {
        if (IsSpaceOrLine(s[i])) continue;
        if (k + 1 >= sizeof name) return nullptr;
        name[k++] = Lower(s[i]);
    }
    name[k] = '\0';
    const char* t = name;
    if (k > 7 && SameName(name, "system.", 7)) t += 7;
    for (const char* type : kTypes) {
        if (StrCmp(t, type) == 0) return type;
    }
    return nullptr;
}

bool IsIntegerType(const char* t) {
    static const char* const kIntegers[] = {"int", "int32", "long", "int64", "int16", "short", "byte", "uint16", "uint32", "uint64"};
    for (const char* i : kIntegers) {
        if (StrCmp(t, i) == 0) return true;
    }
    return false;
}

struct Reader {
    DeepRequest* request;
    const char* s;
    uint32_t pos;
    uint32_t end;
    uint32_t depth;
};

void SkipSpace(Reader* r, bool lines) {
    while (r->pos < r->end && (IsSpace(r->s[r->pos]) || (lines && r->s[r->pos] == '\n'))) r->pos++;
}

bool WordAt(const Reader* r, const char* word) { return KeywordAt(r->s, r->pos, r->end, word); }

Span Trimmed(const char* s, uint32_t a, uint32_t b) {
    while (a < b && IsSpaceOrLine(s[a])) a++;
    while (b > a && IsSpaceOrLine(s[b - 1])) b--;
    return Span{a, b - a};
}

Statement* NewStatement(Reader* r, uint32_t kind) {
    auto* st = static_cast<Statement*>(DeepAlloc(r->request, sizeof(Statement)));
    if (st == nullptr) return nullptr;
    MemSet(st, 0, sizeof(Statement));
    st->kind = kind;
    return st;
}

// Where the simple statement from `from` ends: a line end (unless the line ends with "|", ","
// or an operator that waits for its operand), ";" or the "}" of its block. FAIL at a bracket
// that closes nothing or a string that does not close.
uint32_t StatementEnd(const Reader* r, uint32_t from) {
    const char* s = r->s;
    char last = 0, beforeLast = 0;
    uint32_t i = from;
    while (i < r->end) {
        const char c = s[i];
        if (c == '\n') {
            const bool operatorEnds = last == '|' || last == ',' || last == '=' || last == '*' || last == '/' ||
                                      last == '%' || ((last == '+' || last == '-') && beforeLast != last);
            if (!operatorEnds) break;
            i++;
            continue;
        }
        if (c == ';' || c == '}') break;
        if (c == ')' || c == ']') return FAIL;
        uint32_t next = i + 1;
        if (StringStarts(s, i, r->end)) {
            next = SkipNested(s, i, r->end);
        } else if (c == '(' || c == '[' || c == '{') {
            next = SkipNested(s, i, r->end);
        } else if (c == '`') {
            next = i + 2;
        }
        if (next == FAIL) return FAIL;
        if (!IsSpace(c)) {
            beforeLast = next == i + 1 ? last : 0;
            last = next == i + 1 ? c : 'x';
        }
        i = next;
    }
    return i < r->end ? i : r->end;
}

// True when s[a..b) holds an "=" outside strings and groups.
bool HasAssignment(const char* s, uint32_t a, uint32_t b) {
    for (uint32_t i = a; i < b;) {
        if (s[i] == '=') return true;
        if (StringStarts(s, i, b)) i = SkipNested(s, i, b);
        else if (s[i] == '(' || s[i] == '[' || s[i] == '{') i = SkipNested(s, i, b);
        else i += s[i] == '`' ? 2 : 1;
        if (i == FAIL) return true;
    }
    return false;
}

// "$name" at s[i] (a plain name, "local:" allowed): its span; false otherwise.
bool VariableAt(const char* s, uint32_t i, uint32_t b, Span* name, uint32_t* after, bool* scoped) {
    if (i >= b || s[i] != '$') return false;
    uint32_t k = i + 1;
    while (k < b && (IsNameChar(s[k]) || s[k] == ':')) k++;
    const char* text = s + i + 1;
    uint32_t length = k - i - 1;
    *scoped = false;
    if (length > 6 && SameName(text, "local:", 6)) {
        text += 6;
        length -= 6;
    }
    for (uint32_t j = 0; j < length; j++) *scoped = *scoped || text[j] == ':';
    if (length == 0) return false;
    *name = Span{static_cast<uint32_t>(text - s), length};
    *after = k;
    return true;
}

// A simple statement s[a..b): an assignment, ++ / --, or an expression (which must hold no
// other "=": indexed, member and multiple assignments are not modelled).
Statement* ParseSimple(Reader* r, uint32_t a, uint32_t b) {
    const char* s = r->s;
    const Span all = Trimmed(s, a, b);
    a = all.start;
    b = all.start + all.length;
    if (a >= b) return nullptr;
    uint32_t i = a;
    const char* type = nullptr;
    if (s[i] == '[') {
        const uint32_t g = SkipNested(s, i, b);
        if (g == FAIL) return nullptr;
        uint32_t k = g;
        while (k < b && IsSpace(s[k])) k++;
        if (k < b && s[k] == '$') {
            if ((type = KnownType(s + i + 1, g - i - 2)) == nullptr) return nullptr;
            i = k;
        }
    }
    Span name{};
    uint32_t after = 0;
    bool scoped = false;
    bool prefixStep = false;
    if ((s[i] == '+' || s[i] == '-') && i + 2 < b && s[i + 1] == s[i] && type == nullptr) {
        prefixStep = VariableAt(s, i + 2, b, &name, &after, &scoped);
        if (prefixStep) {
            while (after < b && IsSpace(s[after])) after++;
            if (after != b || scoped) return nullptr;
            Statement* st = NewStatement(r, ST_STEP);
            if (st != nullptr) {
                st->name = name;
                st->op = static_cast<uint32_t>(s[i]);
            }
            return st;
        }
    }
    if (VariableAt(s, i, b, &name, &after, &scoped)) {
        uint32_t k = after;
        while (k < b && IsSpace(s[k])) k++;
        if (k + 1 < b && (s[k] == '+' || s[k] == '-') && s[k + 1] == s[k] && type == nullptr) {
            uint32_t rest = k + 2;
            while (rest < b && IsSpace(s[rest])) rest++;
            if (rest == b) {
                if (scoped) return nullptr;
                Statement* st = NewStatement(r, ST_STEP);
                if (st != nullptr) {
                    st->name = name;
                    st->op = static_cast<uint32_t>(s[k]);
                }
                return st;
            }
        }
        uint32_t op = 0, opLength = 0;
        if (k < b && s[k] == '=' && !(k + 1 < b && s[k + 1] == '=')) {
            op = '=';
            opLength = 1;
        } else if (k + 1 < b && s[k + 1] == '=' && (s[k] == '+' || s[k] == '-' || s[k] == '*' || s[k] == '/' || s[k] == '%')) {
            op = static_cast<uint32_t>(s[k]);
            opLength = 2;
        }
        if (op != 0) {
            const Span value = Trimmed(s, k + opLength, b);
            if (scoped || value.length == 0 || (type != nullptr && op != '=')) return nullptr;
            Statement* st = NewStatement(r, ST_ASSIGN);
            if (st != nullptr) {
                st->name = name;
                st->op = op;
                st->text = value;
                st->type = type;
            }
            return st;
        }
    }
    if (HasAssignment(s, a, b)) return nullptr;
    Statement* st = NewStatement(r, ST_EXPRESSION);
    if (st != nullptr) {
        st->text = all;
        st->op = IsLetter(s[a]) ? 1 : 0;
    }
    return st;
}

Statement* ParseStatements(Reader* r);

// The block "{ .. }" at pos: its statements (an empty block is a null list, with *ok true).
bool ParseBlock(Reader* r, Statement** out) {
    SkipSpace(r, true);
    if (r->pos >= r->end || r->s[r->pos] != '{' || r->depth >= MAX_BLOCK_DEPTH) return false;
    const uint32_t close = SkipNested(r->s, r->pos, r->end);
    if (close == FAIL) return false;
    Reader inner = *r;
    inner.pos = r->pos + 1;
    inner.end = close - 1;
    inner.depth = r->depth + 1;
    *out = ParseStatements(&inner);
    r->pos = close;
    return inner.pos != FAIL;
}

// "( .. )" at pos: the span inside.
bool ParseParens(Reader* r, Span* inside) {
    SkipSpace(r, true);
    if (r->pos >= r->end || r->s[r->pos] != '(') return false;
    const uint32_t close = SkipNested(r->s, r->pos, r->end);
    if (close == FAIL) return false;
    *inside = Trimmed(r->s, r->pos + 1, close - 1);
    r->pos = close;
    return true;
}

// Words that begin statements this reader does not model.
bool UnmodelledKeyword(const Reader* r) {
    static const char* const kWords[] = {
        "function", "filter", "switch", "throw", "trap", "exit", "param", "begin", "process", "end", "dynamicparam",
        "data", "class", "enum", "using", "workflow", "configuration", "parallel", "sequence", "inlinescript",
        "else", "elseif", "catch", "finally", "until",
    };
    for (const char* word : kWords) {
        if (WordAt(r, word)) return true;
    }
    return false;
}

bool ParseIf(Reader* r, Statement* st) {
    Statement* clause = st;
    for (;;) {
        if (!ParseParens(r, &clause->text) || clause->text.length == 0 || !ParseBlock(r, &clause->body)) return false;
        const uint32_t save = r->pos;
        SkipSpace(r, true);
        const bool elseIf = WordAt(r, "elseif");
        if (!elseIf && !WordAt(r, "else")) {
            r->pos = save;
            return true;
        }
        r->pos += elseIf ? 6 : 4;
        if ((clause->other = NewStatement(r, ST_IF)) == nullptr) return false;
        clause = clause->other;
        if (!elseIf) {
            clause->op = 1;
            return ParseBlock(r, &clause->body);
        }
    }
}

bool ParseFor(Reader* r, Statement* st) {
    Span header{};
    if (!ParseParens(r, &header)) return false;
    uint32_t cuts[3];
    uint32_t count = 0;
    const uint32_t b = header.start + header.length;
    for (uint32_t i = header.start; i < b;) {
        if (r->s[i] == ';') {
            if (count == 2) return false;
            cuts[count++] = i++;
            continue;
        }
        if (StringStarts(r->s, i, b)) i = SkipNested(r->s, i, b);
        else if (r->s[i] == '(' || r->s[i] == '[' || r->s[i] == '{') i = SkipNested(r->s, i, b);
        else i += r->s[i] == '`' ? 2 : 1;
        if (i == FAIL) return false;
    }
    if (count != 2) return false;
    const Span init = Trimmed(r->s, header.start, cuts[0]);
    const Span step = Trimmed(r->s, cuts[1] + 1, b);
    st->text = Trimmed(r->s, cuts[0] + 1, cuts[1]);
    if (init.length > 0 && (st->init = ParseSimple(r, init.start, init.start + init.length)) == nullptr) return false;
    if (step.length > 0 && (st->step = ParseSimple(r, step.start, step.start + step.length)) == nullptr) return false;
    return ParseBlock(r, &st->body);
}

bool ParseForeach(Reader* r, Statement* st) {
    Span header{};
    if (!ParseParens(r, &header)) return false;
    const uint32_t b = header.start + header.length;
    uint32_t after = 0;
    bool scoped = false;
    if (!VariableAt(r->s, header.start, b, &st->name, &after, &scoped) || scoped) return false;
    while (after < b && IsSpaceOrLine(r->s[after])) after++;
    if (!KeywordAt(r->s, after, b, "in")) return false;
    st->text = Trimmed(r->s, after + 2, b);
    return st->text.length > 0 && ParseBlock(r, &st->body);
}

bool ParseTry(Reader* r, Statement* st) {
    if (!ParseBlock(r, &st->body)) return false;
    uint32_t clauses = 0;
    for (;;) {
        const uint32_t save = r->pos;
        SkipSpace(r, true);
        if (WordAt(r, "catch")) {
            // A catch block never runs: every statement the try block runs is known, so none failed.
            r->pos += 5;
            SkipSpace(r, true);
            while (r->pos < r->end && (r->s[r->pos] == '[' || r->s[r->pos] == ',')) {
                r->pos = r->s[r->pos] == ',' ? r->pos + 1 : SkipNested(r->s, r->pos, r->end);
                if (r->pos == FAIL) return false;
                SkipSpace(r, true);
            }
            if (r->pos >= r->end || r->s[r->pos] != '{') return false;
            if ((r->pos = SkipNested(r->s, r->pos, r->end)) == FAIL) return false;
            clauses++;
            continue;
        }
        if (WordAt(r, "finally")) {
            r->pos += 7;
            if (!ParseBlock(r, &st->other)) return false;
            // An empty finally block still counts as the clause it is.
            return true;
        }
        r->pos = save;
        return clauses > 0;
    }
}

// One statement at pos (not blank, not ";" or "}").
Statement* ParseStatement(Reader* r) {
    struct Compound {
        const char* word;
        uint32_t kind;
    };
    static const Compound kCompounds[] = {{"if", ST_IF}, {"while", ST_WHILE}, {"for", ST_FOR}, {"foreach", ST_FOREACH},
                                          {"do", ST_DO_WHILE}, {"try", ST_TRY}};
    for (const Compound& c : kCompounds) {
        if (!WordAt(r, c.word)) continue;
        Statement* st = NewStatement(r, c.kind);
        if (st == nullptr) return nullptr;
        r->pos += StrLen(c.word);
        bool ok = false;
        switch (c.kind) {
        case ST_IF: ok = ParseIf(r, st); break;
        case ST_WHILE: ok = ParseParens(r, &st->text) && st->text.length > 0 && ParseBlock(r, &st->body); break;
        case ST_FOR: ok = ParseFor(r, st); break;
        case ST_FOREACH: ok = ParseForeach(r, st); break;
        case ST_TRY: ok = ParseTry(r, st); break;
        default:
            if (ParseBlock(r, &st->body)) {
                SkipSpace(r, true);
                const bool until = WordAt(r, "until");
                if (until || WordAt(r, "while")) {
                    r->pos += 5;
                    st->kind = until ? ST_DO_UNTIL : ST_DO_WHILE;
                    ok = ParseParens(r, &st->text) && st->text.length > 0;
                }
            }
            break;
        }
        return ok ? st : nullptr;
    }
    if (UnmodelledKeyword(r)) return nullptr;
    const bool isReturn = WordAt(r, "return");
    const bool isBreak = WordAt(r, "break");
    const bool isContinue = WordAt(r, "continue");
    const uint32_t from = r->pos + (isReturn ? 6 : isBreak ? 5 : isContinue ? 8 : 0);
    const uint32_t end = StatementEnd(r, from);
    if (end == FAIL) return nullptr;
    r->pos = end;
    if (isReturn || isBreak || isContinue) {
        const Span rest = Trimmed(r->s, from, end);
        if (!isReturn && rest.length > 0) return nullptr;   // loop labels are not modelled
        Statement* st = NewStatement(r, isReturn ? ST_RETURN : isBreak ? ST_BREAK : ST_CONTINUE);
        if (st != nullptr) st->text = rest;
        return st;
    }
    return ParseSimple(r, from, end);
}

// The statements from pos to end; pos is FAIL afterwards when one cannot be read.
Statement* ParseStatements(Reader* r) {
    Statement* first = nullptr;
    Statement** tail = &first;
    for (;;) {
        while (r->pos < r->end && (IsSpaceOrLine(r->s[r->pos]) || r->s[r->pos] == ';')) r->pos++;
        if (r->pos >= r->end) return first;
        if (r->s[r->pos] == '}' || r->s[r->pos] == ':' || !DeepStep(r->request, 1)) break;
        Statement* st = ParseStatement(r);
        if (st == nullptr) break;
        *tail = st;
        tail = &st->next;
    }
    r->pos = FAIL;
    return nullptr;
}

// ---- parameters ---------------------------------------------------------------------------------

// Reads "Name" or "Name = value" of a [Parameter(..)] attribute into the parameter; false for
// what binding does not model (parameter sets, remaining arguments, other attributes).
bool ReadParameterArgument(const char* s, Span item, Parameter* p) {
    uint32_t i = item.start;
    const uint32_t b = item.start + item.length;
    while (i < b && IsLetter(s[i])) i++;
    const Span word{item.start, i - item.start};
    while (i < b && IsSpaceOrLine(s[i])) i++;
    Span value{i, 0};
    if (i < b) {
        if (s[i] != '=') return false;
        value = Trimmed(s, i + 1, b);
    }
    auto is = [&](const char* w) { return word.length == StrLen(w) && SameName(s + word.start, w, word.length); };
    auto flag = [&](uint32_t f) {
        if (value.length == 0 || (value.length == 5 && SameName(s + value.start, "$true", 5))) {
            p->flags |= f;
            return true;
        }
        return value.length == 6 && SameName(s + value.start, "$false", 6);
    };
    if (is("mandatory")) return flag(PARAM_MANDATORY);
    if (is("valuefrompipeline")) return flag(PARAM_PIPELINE);
    if (is("position")) {
        int64_t n = 0;
        for (uint32_t k = 0; k < value.length; k++) {
            if (!IsDigit(s[value.start + k]) || k > 4) return false;
            n = n * 10 + (s[value.start + k] - '0');
        }
        if (value.length == 0) return false;
        p->position = static_cast<int32_t>(n);
        return true;
    }
    return is("helpmessage") || is("dontshow") || is("valuefrompipelinebypropertyname") ||
           is("helpmessagebasename") || is("helpmessageresourceid");
}

// The items of s[a..b) separated by commas outside strings and groups, each trimmed.
template <typename Each>
bool ForEachItem(const char* s, uint32_t a, uint32_t b, Each each) {
    uint32_t start = a;
    for (uint32_t i = a;;) {
        if (i >= b || s[i] == ',') {
            const Span item = Trimmed(s, start, i < b ? i : b);
            if (item.length > 0 && !each(item)) return false;
            if (item.length == 0 && i < b) return false;
            if (i >= b) return true;
            start = ++i;
            continue;
        }
        if (StringStarts(s, i, b)) i = SkipNested(s, i, b);
        else if (s[i] == '(' || s[i] == '[' || s[i] == '{') i = SkipNested(s, i, b);
        else i += s[i] == '`' ? 2 : 1;
        if (i == FAIL) return false;
    }
}

bool ReadParameter(const char* s, Span item, Parameter* p, FunctionBody* body) {
    MemSet(p, 0, sizeof(Parameter));
    p->position = -1;
    uint32_t i = item.start;
    const uint32_t b = item.start + item.length;
    while (i < b && s[i] == '[') {
        const uint32_t g = SkipNested(s, i, b);
        if (g == FAIL) return false;
        uint32_t paren = i + 1;
        while (paren < g - 1 && s[paren] != '(') paren++;
        if (paren < g - 1) {
            const Span name = Trimmed(s, i + 1, paren);
            auto is = [&](const char* w) { return name.length == StrLen(w) && SameName(s + name.start, w, name.length); };
            if (is("parameter")) {
                body->advanced = 1;
                const uint32_t close = SkipNested(s, paren, g);
                if (close == FAIL ||
                    !ForEachItem(s, paren + 1, close - 1, [&](Span a) { return ReadParameterArgument(s, a, p); })) {
                    return false;
                }
            } else if (!(is("alias") || is("allownull") || is("allowemptystring") || is("allowemptycollection"))) {
                return false;   // validation would have to be modelled
            }
        } else {
            if (p->type != nullptr || (p->type = KnownType(s + i + 1, g - i - 2)) == nullptr) return false;
            if (StrCmp(p->type, "switch") == 0) p->flags |= PARAM_SWITCH;
        }
        i = g;
        while (i < b && IsSpaceOrLine(s[i])) i++;
    }
    bool scoped = false;
    uint32_t after = 0;
    if (!VariableAt(s, i, b, &p->name, &after, &scoped) || scoped) return false;
    while (after < b && IsSpaceOrLine(s[after])) after++;
    if (after < b) {
        if (s[after] != '=') return false;
        p->defaultValue = Trimmed(s, after + 1, b);
        if (p->defaultValue.length == 0) return false;
    }
    if (p->position >= 0) body->positions = 1;
    return true;
}

bool ReadParameters(DeepRequest* request, const char* s, Span list, FunctionBody* body) {
    if (body->parameters != nullptr) return false;   // parameters in the header and in param()
    body->parameters = static_cast<Parameter*>(DeepAlloc(request, sizeof(Parameter) * MAX_PARAMETERS));
    if (body->parameters == nullptr) return false;
    return ForEachItem(s, list.start, list.start + list.length, [&](Span item) {
        if (body->parameterCount == MAX_PARAMETERS) return false;
        return ReadParameter(s, item, &body->parameters[body->parameterCount++], body);
    });
}

// The body inside the definition's braces: attributes and param( ), then statements or named
// begin / process / end blocks.
bool ReadBody(Reader* r, FunctionBody* body, bool filter) {
    bool attributes = false;
    for (;;) {
        SkipSpace(r, true);
        if (r->pos >= r->end || r->s[r->pos] != '[') break;
        const uint32_t g = SkipNested(r->s, r->pos, r->end);
        if (g == FAIL) return false;
        uint32_t k = r->pos + 1;
        while (k < g && (IsLetter(r->s[k]) || r->s[k] == '.')) k++;
        if (k >= g - 1 || r->s[k] != '(') break;   // a type: the body's first expression
        const Span name = Trimmed(r->s, r->pos + 1, k);
        auto is = [&](const char* w) { return name.length == StrLen(w) && SameName(r->s + name.start, w, name.length); };
        if (is("cmdletbinding")) body->advanced = 1;
        else if (!(is("outputtype") || is("alias"))) return false;
        attributes = true;
        r->pos = g;
    }
    if (WordAt(r, "param")) {
        r->pos += 5;
        Span list{};
        if (!ParseParens(r, &list) || !ReadParameters(r->request, r->s, list, body)) return false;
    } else if (attributes) {
        return false;
    }
    SkipSpace(r, true);
    if (WordAt(r, "begin") || WordAt(r, "process") || WordAt(r, "end") || WordAt(r, "dynamicparam")) {
        if (filter) return false;
        for (;;) {
            while (r->pos < r->end && (IsSpaceOrLine(r->s[r->pos]) || r->s[r->pos] == ';')) r->pos++;
            if (r->pos >= r->end) return true;
            Statement** block = WordAt(r, "begin") ? &body->begin : WordAt(r, "process") ? &body->process
                                : WordAt(r, "end")                   ? &body->end
                                                                     : nullptr;
            if (block == nullptr || *block != nullptr) return false;
            while (r->pos < r->end && IsLetter(r->s[r->pos])) r->pos++;
            Statement* statements = nullptr;
            if (!ParseBlock(r, &statements)) return false;
            // An empty block still marks the block as given (a process block changes $input).
            if (statements == nullptr && (statements = NewStatement(r, ST_EXPRESSION)) == nullptr) return false;
            *block = statements;
        }
    }
    Statement* statements = ParseStatements(r);
    if (r->pos == FAIL) return false;
    (filter ? body->process : body->end) = statements;
    if (filter && statements == nullptr) return false;
    return true;
}

// Keywords a command position may hold.
bool IsKeyword(const char* s, uint32_t n) {
    static const char* const kKeywords[] = {"if", "elseif", "else", "foreach", "for", "while", "do", "until", "return",
                                            "break", "continue", "try", "catch", "finally", "param", "begin",
                                            "process", "end"};
    for (const char* k : kKeywords) {
        if (StrLen(k) == n && SameName(s, k, n)) return true;
    }
    return false;
}

// The command words of s[a..b): a word where a command may start (the start of a statement or
// of a pipeline element, after "=", inside ( ), $( ), @( ) and { }) that is neither a keyword
// nor a command the evaluator models. Strings and brackets (types, attributes, indexes) are not
// looked into: what they hold is met when it is evaluated. False beyond the bound of words.
bool CollectCommands(const char* s, uint32_t a, uint32_t b, FunctionBody* body) {
    bool command = true;
    for (uint32_t i = a; i < b;) {
        const char c = s[i];
        uint32_t next = i + 1;
        if (StringStarts(s, i, b)) {
            next = SkipNested(s, i, b);
        } else if (c == '[') {
            next = SkipNested(s, i, b);
        } else if (c == '$' && i + 1 < b && s[i + 1] == '{') {
            next = i + 2;
            while (next < b && s[next] != '}') next++;
        } else if (c == '`') {
            next = i + 2;
        } else if (c == '\n' || c == ';' || c == '|' || c == '(' || c == '{' || c == '}' || c == '=') {
            command = true;
            i = next;
            continue;
        } else if (IsSpace(c)) {
            i = next;
            continue;
        } else if (command && (IsLetter(c) || c == '_' || c == '%' || c == '?' || c == '&' || c == '.')) {
            uint32_t end = i + 1;
            if (IsLetter(c) || c == '_') {
                while (end < b && (IsKeywordChar(s[end]) || s[end] == '.' || s[end] == ':' || s[end] == '\\')) end++;
            }
            if (IsKeyword(s + i, end - i)) {
                i = end;
                continue;
            }
            if (!EvalModelsCommand(s + i, end - i)) {
                bool seen = false;
                for (uint32_t k = 0; k < body->commandCount && !seen; k++) {
                    seen = body->commands[k].length == end - i && SameName(s + body->commands[k].start, s + i, end - i);
                }
                if (!seen) {
                    if (body->commandCount == MAX_COMMANDS) return false;
                    body->commands[body->commandCount++] = Span{i, end - i};
                }
            }
            next = end;
        }
        if (next == FAIL) return false;
        command = false;
        i = next;
    }
    return true;
}

// The first look at a definition: a copy made code only, the end of its name, its command words.
bool ScanFunction(DeepRequest* request, DeepFunction* f) {
    if (f->state != FN_UNREAD) return f->state != FN_UNKNOWN;
    f->state = FN_UNKNOWN;
    if (!DeepStep(request, 1 + f->textLength / 16)) return false;
    if ((f->text = static_cast<char*>(DeepAlloc(request, f->textLength + 1ull))) == nullptr) return false;
    MemCopy(f->text, f->source, f->textLength);
    if (!CleanText(f->text, &f->textLength)) return false;
    auto* body = static_cast<FunctionBody*>(DeepAlloc(request, sizeof(FunctionBody)));
    if (body == nullptr) return false;
    MemSet(body, 0, sizeof(FunctionBody));
    Reader r{request, f->text, 0, f->textLength, 0};
    SkipSpace(&r, true);
    r.pos += f->filter ? 6 : 8;   // the keyword
    SkipSpace(&r, false);
    while (r.pos < r.end && !IsSpaceOrLine(r.s[r.pos]) && r.s[r.pos] != '{' && r.s[r.pos] != '(') r.pos++;
    if (!CollectCommands(r.s, r.pos, r.end, body)) return false;
    f->headerStart = r.pos;
    f->body = body;
    f->state = FN_SCANNED;
    return true;
}

// Reads the parameters, the body and nothing after it, once.
FunctionBody* ReadFunction(DeepRequest* request, DeepFunction* f) {
    if (f->state == FN_READ) return f->body;
    if (f->state != FN_SCANNED) return nullptr;
    f->state = FN_UNKNOWN;
    if (!DeepStep(request, 1 + f->textLength / 16)) return nullptr;
    FunctionBody* body = f->body;
    Reader r{request, f->text, f->headerStart, f->textLength, 0};
    SkipSpace(&r, true);
    if (r.pos < r.end && r.s[r.pos] == '(') {
        Span list{};
        if (!ParseParens(&r, &list) || !ReadParameters(request, r.s, list, body)) return nullptr;
        SkipSpace(&r, true);
    }
    if (r.pos >= r.end || r.s[r.pos] != '{') return nullptr;
    const uint32_t close = SkipNested(r.s, r.pos, r.end);
    if (close == FAIL) return nullptr;
    for (uint32_t k = close; k < r.end; k++) {
        if (!IsSpaceOrLine(r.s[k]) && r.s[k] != ';') return nullptr;
    }
    Reader inner{request, f->text, r.pos + 1, close - 1, 0};
    if (!ReadBody(&inner, body, f->filter != 0)) return nullptr;
    // $input is an enumerator: indexing it or asking for a member is not what an array gives.
    for (uint32_t k = 0; k + 6 <= f->textLength; k++) {
        if (f->text[k] != '$' || !SameName(f->text + k + 1, "input", 5)) continue;
        if (k + 6 < f->textLength && IsNameChar(f->text[k + 6])) continue;
        if (k + 6 < f->textLength && (f->text[k + 6] == '[' || f->text[k + 6] == '.')) return nullptr;
        body->usesInput = 1;
    }
    f->state = FN_READ;
    return body;
}

// ---- the table ----------------------------------------------------------------------------------

DeepCalls* Calls(DeepRequest* request) {
    if (request->calls != nullptr) return request->calls;
    auto* calls = static_cast<DeepCalls*>(DeepAlloc(request, sizeof(DeepCalls)));
    if (calls == nullptr) return nullptr;
    MemSet(calls, 0, sizeof(DeepCalls));
    calls->iterationsLeft = DEEP_MAX_LOOP_ITERATIONS;
    request->calls = calls;
    return calls;
}

DeepFunction* Lookup(DeepCalls* calls, const char* name, uint32_t length, uint32_t hash) {
    if (calls == nullptr || calls->slots == nullptr) return nullptr;
    for (DeepFunction* f = calls->slots[hash & (calls->slotCount - 1)]; f != nullptr; f = f->next) {
        if (f->hash == hash && f->nameLength == length && SameName(f->name, name, length)) return f;
    }
    return nullptr;
}

// Doubles the table (a first one of 64 slots) once it holds as many functions as slots; where
// that memory is not there the chains only grow longer.
void Grow(DeepRequest* request, DeepCalls* calls) {
    if (calls->slots != nullptr && calls->count < calls->slotCount) return;
    const uint32_t slots = calls->slots == nullptr ? 64 : calls->slotCount * 2;
    if (slots == 0 || slots > (1u << 24)) return;
    auto** table = static_cast<DeepFunction**>(DeepAlloc(request, static_cast<uint64_t>(slots) * sizeof(DeepFunction*)));
    if (table == nullptr) return;
    MemSet(table, 0, static_cast<uint64_t>(slots) * sizeof(DeepFunction*));
    for (uint32_t i = 0; calls->slots != nullptr && i < calls->slotCount; i++) {
        for (DeepFunction* f = calls->slots[i]; f != nullptr;) {
            DeepFunction* next = f->next;
            f->next = table[f->hash & (slots - 1)];
            table[f->hash & (slots - 1)] = f;
            f = next;
        }
    }
    calls->slots = table;
    calls->slotCount = slots;
}

// ---- calls --------------------------------------------------------------------------------------

struct Local {
    Local* next;
    const char* name;
    uint32_t nameLength;
    uint32_t hash;
    EvalValue* value;
    const char* type;     // a constraint every assignment converts to, or null
    EvalValue* grown;     // the value the last += on this variable made in place, or null
    uint32_t capacity;    // units (string) or items (array) grown's storage holds
};

}  // namespace

struct DeepFrame {
    DeepFrame* parent;    // the caller's call, or null
    Local* slots[FRAME_SLOTS];
    uint32_t localCount;
    EvalValue** output;   // the call's output so far
    uint32_t outputCount;
    uint32_t outputCapacity;
};

namespace {

enum Flow : uint32_t { FLOW_NEXT, FLOW_BREAK, FLOW_CONTINUE, FLOW_RETURN, FLOW_FAIL };

struct Run {
    DeepRequest* request;
    DeepCalls* calls;
    DeepFrame* frame;
    DeepFunction* function;
    FunctionBody* body;
};

Local* FindLocal(DeepRequest* request, DeepFrame* frame, const char* name, uint32_t length, uint32_t hash) {
    uint32_t scanned = 0;
    for (Local* l = frame->slots[hash & (FRAME_SLOTS - 1)]; l != nullptr; l = l->next, scanned++) {
        if (l->hash == hash && l->nameLength == length && SameName(l->name, name, length)) {
            if (scanned > 8 && !DeepStep(request, scanned / 8)) return nullptr;
            return l;
        }
    }
    if (scanned > 8) DeepStep(request, scanned / 8);
    return nullptr;
}

// The variable in the active call (made when missing), or null beyond the bound.
Local* LocalOf(Run* run, const char* name, uint32_t length) {
    const uint32_t hash = NameHash(name, length);
    if (Local* l = FindLocal(run->request, run->frame, name, length, hash)) return l;
    if (run->frame->localCount >= MAX_LOCALS || run->request->exhausted) return nullptr;
    auto* l = static_cast<Local*>(DeepAlloc(run->request, sizeof(Local)));
    if (l == nullptr) return nullptr;
    MemSet(l, 0, sizeof(Local));
    l->name = name;
    l->nameLength = length;
    l->hash = hash;
    Local** slot = &run->frame->slots[hash & (FRAME_SLOTS - 1)];
    l->next = *slot;
    *slot = l;
    run->frame->localCount++;
    return l;
}

// The value converted to a parameter's or a variable's type (null type: as it is).
EvalValue* Convert(Run* run, const char* type, EvalValue* v) {
    if (type == nullptr || StrCmp(type, "object") == 0 || StrCmp(type, "psobject") == 0) return v;
    if (StrCmp(type, "switch") == 0 || StrCmp(type, "bool") == 0 || StrCmp(type, "boolean") == 0) {
        return v->kind == EVAL_BOOL ? v : nullptr;
    }
    if (v->kind == EVAL_NULL) {
        if (IsIntegerType(type)) return NewInteger(run->request, 0);
        if (StrCmp(type, "char") == 0) return nullptr;
        if (StrCmp(type, "string") != 0) return v;
    }
    return EvalConvert(run->request, type, v);
}

bool SetLocal(Run* run, const char* name, uint32_t length, EvalValue* value, const char* type) {
    Local* l = LocalOf(run, name, length);
    if (l == nullptr) return false;
    if (type != nullptr) l->type = type;
    if ((value = Convert(run, l->type, value)) == nullptr) return false;
    l->value = value;
    return true;
}

// The value of a variable as the call sees it: its own, a caller's, or the script's.
EvalValue* ReadVariable(Run* run, const char* name, uint32_t length) {
    EvalValue* v = nullptr;
    if (DeepFindLocalSlow(run->request, name, length, &v)) return v;
    return FindBinding(run->request, name, length);
}

bool Output(Run* run, EvalValue* v) {
    DeepFrame* f = run->frame;
    const uint32_t count = v->kind == EVAL_ARRAY || v->kind == EVAL_BYTES ? v->length : 1;
    uint64_t needed = 0;
    if (!CheckedAdd<uint64_t>(f->outputCount, count, &needed) || !DeepWithinValue(run->request, needed, sizeof(EvalValue*))) {
        return false;
    }
    if (needed > f->outputCapacity) {
        uint64_t capacity = f->outputCapacity < 8 ? 8 : f->outputCapacity * 2ull;
        while (capacity < needed) capacity *= 2;
        if (capacity > DEEP_MAX_VALUE / sizeof(EvalValue*)) capacity = DEEP_MAX_VALUE / sizeof(EvalValue*);
        auto** bigger = static_cast<EvalValue**>(DeepAlloc(run->request, capacity * sizeof(EvalValue*)));
        if (bigger == nullptr) return false;
        if (f->outputCount > 0) MemCopy(bigger, f->output, f->outputCount * sizeof(EvalValue*));
        f->output = bigger;
        f->outputCapacity = static_cast<uint32_t>(capacity);
    }
    if (!DeepStep(run->request, 1 + count / 16)) return false;
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = v->kind == EVAL_ARRAY ? v->items[i] : v->kind == EVAL_BYTES ? NewInteger(run->request, v->bytes[i]) : v;
        if (item == nullptr) return false;
        f->output[f->outputCount++] = item;
    }
    return true;
}

bool Evaluate(Run* run, Span span, EvalValue** out) {
    if (!DeepStep(run->request, 1 + span.length / 64)) return false;
    uint32_t ops = 0;
    return EvaluateText(run->request, run->function->text + span.start, span.length, true, false, out, nullptr, &ops);
}

bool Condition(Run* run, Span span, bool* truth) {
    EvalValue* v = nullptr;
    return Evaluate(run, span, &v) && EvalIsTrue(v, truth);
}

// One loop iteration, counted against the call's and the request's bounds and the step budget.
bool Iteration(Run* run) {
    DeepCalls* c = run->calls;
    if (c->iterationsLeft == 0 || c->callIterationsLeft == 0) {
        if (!run->request->exhausted) run->request->stats.flags |= DEEP_FLAG_CALL_BOUND;
        return false;
    }
    c->iterationsLeft--;
    c->callIterationsLeft--;
    return DeepStep(run->request, 1);
}

// $name += value where the variable holds a string or an array this variable built: the value
// is added in place, so that a loop building a string costs the string's length, not its square.
// False (nothing changed) where that does not apply.
bool AddInPlace(Run* run, Local* l, EvalValue* add) {
    EvalValue* current = l->value;
    if (current == nullptr || (l->type != nullptr && StrCmp(l->type, "string") != 0)) return false;
    const bool text = current->kind == EVAL_STRING;
    if (!text && (current->kind != EVAL_ARRAY || add->kind == EVAL_BYTES || l->type != nullptr)) return false;
    uint16_t unit = 0;
    const uint16_t* chars = &unit;
    uint32_t count = 1;
    if (text) {
        if (add->kind == EVAL_CHAR) unit = static_cast<uint16_t>(add->number);
        else if (!EvalToString(run->request, add, const_cast<uint16_t**>(&chars), &count)) return false;
    } else {
        count = add->kind == EVAL_ARRAY ? add->length : 1;
    }
    const uint64_t unitSize = text ? 2 : sizeof(EvalValue*);
    const uint64_t total = static_cast<uint64_t>(current->length) + count;
    if (!DeepWithinValue(run->request, total, unitSize) || !DeepStep(run->request, 1 + count / 64)) return false;
    EvalValue* v = NewValue(run->request, current->kind);
    if (v == nullptr) return false;
    uint8_t* storage = text ? reinterpret_cast<uint8_t*>(current->chars) : reinterpret_cast<uint8_t*>(current->items);
    if (l->grown != current || total > l->capacity) {
        uint64_t capacity = total < 8 ? 16 : total * 2;
        if (capacity * unitSize > DEEP_MAX_VALUE) capacity = DEEP_MAX_VALUE / unitSize;
        auto* bigger = static_cast<uint8_t*>(DeepAlloc(run->request, capacity * unitSize + unitSize));
        if (bigger == nullptr) return false;
        if (current->length > 0) MemCopy(bigger, storage, current->length * unitSize);
        storage = bigger;
        l->capacity = static_cast<uint32_t>(capacity);
    }
    if (text) {
        MemCopy(storage + current->length * unitSize, chars, count * unitSize);
    } else {
        auto** items = reinterpret_cast<EvalValue**>(storage);
        for (uint32_t i = 0; i < count; i++) items[current->length + i] = add->kind == EVAL_ARRAY ? add->items[i] : add;
    }
    if (text) v->chars = reinterpret_cast<uint16_t*>(storage);
    else v->items = reinterpret_cast<EvalValue**>(storage);
    v->length = static_cast<uint32_t>(total);
    l->value = l->grown = v;
    return true;
}

bool Assign(Run* run, const Statement* st) {
    EvalValue* value = nullptr;
    if (!Evaluate(run, st->text, &value)) return false;
    const char* name = run->function->text + st->name.start;
    const uint32_t length = st->name.length;
    if (length == 4 && SameName(name, "null", 4)) return st->op == '=';   // $null = ..: discarded
    if (st->op == '=') return SetLocal(run, name, length, value, st->type);
    Local* own = FindLocal(run->request, run->frame, name, length, NameHash(name, length));
    if (st->op == '+' && own != nullptr && AddInPlace(run, own, value)) return true;
    EvalValue* current = ReadVariable(run, name, length);
    if (current == nullptr) return false;
    EvalValue* result = current->kind == EVAL_NULL && st->op == '+' ? value
                                                                    : EvalArithmetic(run->request, static_cast<char>(st->op), current, value);
    return result != nullptr && SetLocal(run, name, length, result, nullptr);
}

Flow RunBlock(Run* run, const Statement* list);

Flow RunStatement(Run* run, const Statement* st) {
    switch (st->kind) {
    case ST_EXPRESSION:
    case ST_RETURN: {
        if (st->text.length == 0) return st->kind == ST_RETURN ? FLOW_RETURN : FLOW_NEXT;
        EvalValue* v = nullptr;
        if (!Evaluate(run, st->text, &v)) return FLOW_FAIL;
        const bool command = IsLetter(run->function->text[st->text.start]);
        // A command that wrote nothing outputs nothing; a $null written out is an item this
        // reader cannot tell from no output, so it is not known.
        if (v->kind == EVAL_NULL) {
            if (!command) return FLOW_FAIL;
        } else if (!Output(run, v)) {
            return FLOW_FAIL;
        }
        return st->kind == ST_RETURN ? FLOW_RETURN : FLOW_NEXT;
    }
    case ST_ASSIGN: return Assign(run, st) ? FLOW_NEXT : FLOW_FAIL;
    case ST_STEP: {
        const char* name = run->function->text + st->name.start;
        EvalValue* current = ReadVariable(run, name, st->name.length);
        EvalValue* one = NewInteger(run->request, 1);
        if (current == nullptr || one == nullptr) return FLOW_FAIL;
        if (current->kind == EVAL_NULL && (current = NewInteger(run->request, 0)) == nullptr) return FLOW_FAIL;
        if (current->kind != EVAL_INT) return FLOW_FAIL;
        EvalValue* next = EvalArithmetic(run->request, static_cast<char>(st->op), current, one);
        return next != nullptr && SetLocal(run, name, st->name.length, next, nullptr) ? FLOW_NEXT : FLOW_FAIL;
    }
    case ST_IF:
        for (const Statement* clause = st; clause != nullptr; clause = clause->other) {
            bool truth = true;
            if (clause->op == 0 && !Condition(run, clause->text, &truth)) return FLOW_FAIL;
            if (truth) return RunBlock(run, clause->body);
        }
        return FLOW_NEXT;
    case ST_WHILE:
    case ST_DO_WHILE:
    case ST_DO_UNTIL:
    case ST_FOR: {
        if (st->init != nullptr && RunStatement(run, st->init) != FLOW_NEXT) return FLOW_FAIL;
        for (bool first = true;; first = false) {
            if (!Iteration(run)) return FLOW_FAIL;
            bool truth = true;
            const bool testFirst = st->kind == ST_WHILE || st->kind == ST_FOR;
            if ((testFirst || !first) && st->text.length > 0) {
                if (!Condition(run, st->text, &truth)) return FLOW_FAIL;
                if (st->kind == ST_DO_UNTIL) truth = !truth;
            }
            if (!truth) return FLOW_NEXT;
            const Flow flow = RunBlock(run, st->body);
            if (flow == FLOW_BREAK) return FLOW_NEXT;
            if (flow == FLOW_RETURN || flow == FLOW_FAIL) return flow;
            if (st->step != nullptr && RunStatement(run, st->step) != FLOW_NEXT) return FLOW_FAIL;
        }
    }
    case ST_FOREACH: {
        EvalValue* collection = nullptr;
        if (!Evaluate(run, st->text, &collection)) return FLOW_FAIL;
        const uint32_t count = collection->kind == EVAL_NULL ? 0
                               : collection->kind == EVAL_ARRAY || collection->kind == EVAL_BYTES ? collection->length
                                                                                                   : 1;
        const char* name = run->function->text + st->name.start;
        for (uint32_t i = 0; i < count; i++) {
            EvalValue* item = collection->kind == EVAL_ARRAY  ? collection->items[i]
                              : collection->kind == EVAL_BYTES ? NewInteger(run->request, collection->bytes[i])
                                                               : collection;
            if (!Iteration(run) || item == nullptr || !SetLocal(run, name, st->name.length, item, nullptr)) return FLOW_FAIL;
            const Flow flow = RunBlock(run, st->body);
            if (flow == FLOW_BREAK) return FLOW_NEXT;
            if (flow == FLOW_RETURN || flow == FLOW_FAIL) return flow;
        }
        return FLOW_NEXT;
    }
    case ST_BREAK: return FLOW_BREAK;
    case ST_CONTINUE: return FLOW_CONTINUE;
    case ST_TRY: {
        const Flow flow = RunBlock(run, st->body);
        if (flow == FLOW_FAIL) return flow;
        if (st->other != nullptr && RunBlock(run, st->other) != FLOW_NEXT) return FLOW_FAIL;
        return flow;
    }
    default: return FLOW_FAIL;
    }
}

Flow RunBlock(Run* run, const Statement* list) {
    if (run->calls->nesting + 1 > DEEP_MAX_NESTING) return FLOW_FAIL;
    run->calls->nesting++;
    Flow flow = FLOW_NEXT;
    for (const Statement* st = list; st != nullptr && flow == FLOW_NEXT; st = st->next) flow = RunStatement(run, st);
    run->calls->nesting--;
    return flow;
}

// The statements of a whole block of the body (a function, begin, process or end): return ends
// it, break and continue outside a loop are not modelled.
bool RunPart(Run* run, const Statement* list) {
    const Flow flow = RunBlock(run, list);
    return flow == FLOW_NEXT || flow == FLOW_RETURN;
}

const char* const kCommonParameters[] = {
    "verbose", "debug", "erroraction", "warningaction", "informationaction", "errorvariable", "warningvariable",
    "informationvariable", "outvariable", "outbuffer", "pipelinevariable", "whatif", "confirm",
};

// The parameter a "-name" argument names: the one of that name, or the only one it begins.
// -1 when none, or when it is ambiguous or names a common parameter of an advanced function.
int32_t MatchParameter(Run* run, const char* name, uint32_t length) {
    const FunctionBody* body = run->body;
    int32_t found = -1;
    uint32_t prefixes = 0;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Span p = body->parameters[i].name;
        if (length > p.length || !SameName(run->function->text + p.start, name, length)) continue;
        if (length == p.length) return static_cast<int32_t>(i);
        found = static_cast<int32_t>(i);
        prefixes++;
    }
    for (const char* common : kCommonParameters) {
        if (body->advanced && length <= StrLen(common) && SameName(common, name, length)) return -1;
    }
    return prefixes == 1 ? found : -1;
}

EvalValue* NewArray(DeepRequest* request, uint64_t count) {
    if (!DeepWithinValue(request, count, sizeof(EvalValue*))) return nullptr;
    EvalValue* v = NewValue(request, EVAL_ARRAY);
    if (v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(request, count * sizeof(EvalValue*) + sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(count);
    return v;
}

// The items the pipeline gives: an array's elements, a byte array's bytes, or the value.
uint32_t InputCount(const EvalValue* input) {
    return input->kind == EVAL_ARRAY || input->kind == EVAL_BYTES ? input->length : 1;
}
EvalValue* InputItem(DeepRequest* request, EvalValue* input, uint32_t i) {
    if (input->kind == EVAL_ARRAY) return input->items[i];
    if (input->kind == EVAL_BYTES) return NewInteger(request, input->bytes[i]);
    return input;
}

// Binds the arguments to the parameters as PowerShell does: names (or unambiguous prefixes)
// first, then the rest by position; what is left is $args (not for an advanced function).
// Parameters left unbound take their default, evaluated in the call.
bool Bind(Run* run, const DeepCallArgument* args, uint32_t count, EvalValue* input, int32_t* pipelineParameter) {
    const FunctionBody* body = run->body;
    const char* text = run->function->text;
    EvalValue* bound[MAX_PARAMETERS] = {};
    EvalValue* positional[DEEP_MAX_CALL_ARGUMENTS];
    uint32_t positionalCount = 0;
    for (uint32_t i = 0; i < count; i++) {
        if (args[i].name == nullptr) {
            positional[positionalCount++] = args[i].value;
            continue;
        }
        const int32_t p = MatchParameter(run, args[i].name, args[i].nameLength);
        if (p < 0 || bound[p] != nullptr) return false;
        if (body->parameters[p].flags & PARAM_SWITCH) {
            bound[p] = args[i].value;
            if (bound[p] == nullptr && (bound[p] = NewValue(run->request, EVAL_BOOL)) != nullptr) bound[p]->number = 1;
        } else if (args[i].value != nullptr) {
            bound[p] = args[i].value;
        } else if (i + 1 < count && args[i + 1].name == nullptr) {
            bound[p] = args[++i].value;
        } else {
            return false;   // a parameter without its argument
        }
        if (bound[p] == nullptr) return false;
    }
    // Positional parameters: in declaration order, or only those with a Position= by position
    // where one is given; what no parameter takes is $args (an error for an advanced function).
    uint32_t order[MAX_PARAMETERS];
    uint32_t orderCount = 0;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Parameter& p = body->parameters[i];
        if ((p.flags & PARAM_SWITCH) || (body->positions && p.position < 0)) continue;
        uint32_t at = orderCount++;
        while (body->positions && at > 0 && body->parameters[order[at - 1]].position > p.position) {
            order[at] = order[at - 1];
            at--;
        }
        order[at] = i;
    }
    EvalValue* rest = body->advanced ? nullptr : NewArray(run->request, positionalCount);
    if (!body->advanced && rest == nullptr) return false;
    uint32_t extra = 0, cursor = 0;
    for (uint32_t k = 0; k < positionalCount; k++) {
        while (cursor < orderCount && bound[order[cursor]] != nullptr) cursor++;
        if (cursor < orderCount) {
            bound[order[cursor++]] = positional[k];
        } else if (body->advanced) {
            return false;
        } else {
            rest->items[extra++] = positional[k];
        }
    }
    if (rest != nullptr) {
        rest->length = extra;
        if (!SetLocal(run, "args", 4, rest, nullptr)) return false;
    }
    *pipelineParameter = -1;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        if ((body->parameters[i].flags & PARAM_PIPELINE) && input != nullptr) {
            if (bound[i] != nullptr || *pipelineParameter >= 0) return false;
            *pipelineParameter = static_cast<int32_t>(i);
        }
    }
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Parameter& p = body->parameters[i];
        EvalValue* v = bound[i];
        if (v == nullptr && static_cast<int32_t>(i) == *pipelineParameter) {
            // Bound to each item as it comes; until then, the last one (a body without a
            // process block sees only the last).
            v = InputItem(run->request, input, InputCount(input) > 0 ? InputCount(input) - 1 : 0);
            if (InputCount(input) == 0) v = NewValue(run->request, EVAL_NULL);
        } else if (v == nullptr && p.defaultValue.length > 0) {
            if (!Evaluate(run, p.defaultValue, &v)) return false;
        } else if (v == nullptr && (p.flags & PARAM_MANDATORY)) {
            return false;   // PowerShell would ask for it
        } else if (v == nullptr && (p.flags & PARAM_SWITCH)) {
            v = NewValue(run->request, EVAL_BOOL);
        } else if (v == nullptr) {
            v = NewValue(run->request, EVAL_NULL);
        }
        if (v == nullptr || !SetLocal(run, text + p.name.start, p.name.length, v, p.type)) return false;
    }
    if (body->usesInput) {
        EvalValue* all = nullptr;
        if (input == nullptr || body->process != nullptr) {
            all = NewArray(run->request, 0);
        } else if (input->kind == EVAL_ARRAY) {
            all = input;
        } else {
            const uint32_t n = InputCount(input);
            all = NewArray(run->request, n);
            for (uint32_t k = 0; all != nullptr && k < n; k++) {
                if ((all->items[k] = InputItem(run->request, input, k)) == nullptr) all = nullptr;
            }
        }
        if (all == nullptr || !SetLocal(run, "input", 5, all, nullptr)) return false;
    }
    return true;
}

bool RunBody(Run* run, EvalValue* input, int32_t pipelineParameter) {
    const FunctionBody* body = run->body;
    if (body->process == nullptr) return RunPart(run, body->end);
    if (body->begin != nullptr && !RunPart(run, body->begin)) return false;
    // Without pipeline input the process block runs once, with $_ null.
    const uint32_t count = input != nullptr ? InputCount(input) : 1;
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = input != nullptr ? InputItem(run->request, input, i) : NewValue(run->request, EVAL_NULL);
        if (item == nullptr || !Iteration(run) || !SetLocal(run, "_", 1, item, nullptr)) return false;
        if (pipelineParameter >= 0) {
            const Parameter& p = body->parameters[pipelineParameter];
            if (!SetLocal(run, run->function->text + p.name.start, p.name.length, item, nullptr)) return false;
        }
        if (!RunPart(run, body->process)) return false;
    }
    return body->end == nullptr || RunPart(run, body->end);
}

// One call's share of the request's budgets, and what the request had before it.
struct Share {
    uint64_t steps, bytes;             // left in the request before the call
    uint64_t stepLimit, byteLimit;     // the call's share
    uint32_t flags;
    uint32_t exhausted;
};

void TakeShare(DeepRequest* request, Share* share) {
    share->steps = request->stepsLeft;
    share->bytes = request->bytesLeft;
    share->flags = request->stats.flags;
    share->exhausted = request->exhausted;
    share->stepLimit = share->steps < DEEP_MAX_CALL_STEPS ? share->steps : DEEP_MAX_CALL_STEPS;
    share->byteLimit = share->bytes < DEEP_MAX_CALL_BYTES ? share->bytes : DEEP_MAX_CALL_BYTES;
    request->stepsLeft = share->stepLimit;
    request->bytesLeft = share->byteLimit;
}

// Gives back what the call did not use. A budget that ran out only because of the call's share
// leaves the request going on, with the call-bound flag in place of the budget's.
void ReturnShare(DeepRequest* request, const Share* share, EvalValue** result) {
    const uint64_t usedSteps = share->stepLimit - request->stepsLeft;
    const uint64_t usedBytes = share->byteLimit - request->bytesLeft;
    request->stepsLeft = share->steps - usedSteps;
    request->bytesLeft = share->bytes - usedBytes;
    if (!request->exhausted || share->exhausted) return;
    *result = nullptr;
    constexpr uint32_t kBudgets = DEEP_FLAG_STEP_BUDGET | DEEP_FLAG_REQUEST_BOUND;
    const bool steps = request->stepsLeft == share->steps - share->stepLimit && (request->stats.flags & DEEP_FLAG_STEP_BUDGET);
    const bool bytes = (request->stats.flags & DEEP_FLAG_REQUEST_BOUND) && !(share->flags & DEEP_FLAG_REQUEST_BOUND);
    const bool real = (steps && share->stepLimit == share->steps) || (bytes && share->byteLimit == share->bytes) ||
                      (!steps && !bytes);
    if (real) return;
    request->exhausted = 0;
    request->stats.flags = (request->stats.flags & ~kBudgets) | (share->flags & kBudgets) | DEEP_FLAG_CALL_BOUND;
}

// Two values alike in kind and content (for the call last answered).
bool SameValue(DeepRequest* request, const EvalValue* a, const EvalValue* b, uint32_t depth) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->kind != b->kind || a->length != b->length || a->number != b->number ||
        a->aux != b->aux || depth > 16 || !DeepStep(request, 1 + a->length / 64)) {
        return false;
    }
    switch (a->kind) {
    case EVAL_STRING:
    case EVAL_SCRIPTBLOCK:
    case EVAL_VARINFO:
        for (uint32_t i = 0; i < a->length; i++) {
            if (a->chars[i] != b->chars[i]) return false;
        }
        return true;
    case EVAL_BYTES:
    case EVAL_STREAM:
    case EVAL_READER:
        for (uint32_t i = 0; i < a->length; i++) {
            if (a->bytes[i] != b->bytes[i]) return false;
        }
        return true;
    case EVAL_ARRAY:
        for (uint32_t i = 0; i < a->length; i++) {
            if (!SameValue(request, a->items[i], b->items[i], depth + 1)) return false;
        }
        return true;
    case EVAL_TYPE: return StrCmp(a->text, b->text) == 0;
    default: return true;
    }
}

bool SameCall(DeepRequest* request, const DeepCalls* calls, const DeepFunction* function, const DeepCallArgument* args,
              uint32_t count, const EvalValue* input) {
    if (calls->lastFunction != function || calls->lastGeneration != calls->generation || calls->lastCount != count ||
        !SameValue(request, calls->lastInput, input, 0)) {
        return false;
    }
    for (uint32_t i = 0; i < count; i++) {
        const DeepCallArgument& a = calls->lastArgs[i];
        if ((a.name == nullptr) != (args[i].name == nullptr) || a.nameLength != args[i].nameLength ||
            (a.name != nullptr && !SameName(a.name, args[i].name, a.nameLength)) ||
            !SameValue(request, a.value, args[i].value, 0)) {
            return false;
        }
    }
    return true;
}

// Keeps the call (its argument names copied: they lie in the caller's text) as the last one.
void RememberCall(DeepRequest* request, DeepCalls* calls, DeepFunction* function, const DeepCallArgument* args,
                  uint32_t count, EvalValue* input, EvalValue* result) {
    calls->lastFunction = nullptr;
    uint64_t size = sizeof(DeepCallArgument) * (count + 1ull);
    for (uint32_t i = 0; i < count; i++) size += args[i].nameLength;
    auto* copy = static_cast<DeepCallArgument*>(DeepAlloc(request, size));
    if (copy == nullptr) return;
    char* names = reinterpret_cast<char*>(copy + count + 1);
    for (uint32_t i = 0; i < count; i++) {
        copy[i] = args[i];
        if (args[i].name != nullptr) {
            MemCopy(names, args[i].name, args[i].nameLength);
            copy[i].name = names;
            names += args[i].nameLength;
        }
    }
    calls->lastFunction = function;
    calls->lastGeneration = calls->generation;
    calls->lastArgs = copy;
    calls->lastCount = count;
    calls->lastInput = input;
    calls->lastResult = result;
}

}  // namespace

void DeepNoteStatement(DeepRequest* request, const char* text, uint32_t length, bool lasting) {
    uint32_t i = 0;
    while (i < length && IsSpaceOrLine(text[i])) i++;
    if (i >= length || Lower(text[i]) != 'f') return;
    const bool filter = KeywordAt(text, i, length, "filter");
    if (!filter && !KeywordAt(text, i, length, "function")) return;
    uint32_t k = i + (filter ? 6 : 8);
    if (k >= length || !IsSpace(text[k])) return;
    while (k < length && IsSpace(text[k])) k++;
    const uint32_t nameStart = k;
    while (k < length && !IsSpaceOrLine(text[k]) && text[k] != '{' && text[k] != '(' && text[k] != ';') k++;
    const char* name = text + nameStart;
    uint32_t nameLength = k - nameStart;
    StripScope(&name, &nameLength);
    if (nameLength == 0 || request->exhausted) return;
    const uint32_t hash = NameHash(name, nameLength);
    DeepCalls* calls = Calls(request);
    if (calls != nullptr) {
        calls->generation++;
        calls->definitions++;
    }
    DeepFunction* f = Lookup(calls, name, nameLength, hash);
    if (f != nullptr) f->state = FN_UNKNOWN;   // until the new definition is in place
    if (calls == nullptr || length - i > DEEP_MAX_VALUE) return;
    if (f == nullptr) {
        Grow(request, calls);
        if (calls->slots == nullptr) return;
        f = static_cast<DeepFunction*>(DeepAlloc(request, sizeof(DeepFunction) + static_cast<uint64_t>(nameLength) + 1));
        if (f == nullptr) return;
        MemSet(f, 0, sizeof(DeepFunction));
        f->name = reinterpret_cast<char*>(f + 1);
        for (uint32_t c = 0; c < nameLength; c++) f->name[c] = Lower(name[c]);
        f->name[nameLength] = '\0';
        f->nameLength = nameLength;
        f->hash = hash;
        f->state = FN_UNKNOWN;
        DeepFunction** slot = &calls->slots[hash & (calls->slotCount - 1)];
        f->next = *slot;
        *slot = f;
        calls->count++;
        calls->lengths |= uint64_t{1} << (nameLength < 63 ? nameLength : 63);
    }
    const char* source = text + i;
    if (!lasting) {
        char* copy = static_cast<char*>(DeepAlloc(request, length - i));
        if (copy == nullptr) return;
        MemCopy(copy, text + i, length - i);
        source = copy;
    }
    f->source = source;
    f->text = nullptr;
    f->textLength = length - i;
    f->filter = filter ? 1 : 0;
    f->body = nullptr;
    f->checkedAt = 0;
    f->state = FN_UNREAD;
}

void DeepForgetFunction(DeepRequest* request, const char* name) {
    if (request->calls == nullptr) return;
    uint32_t length = StrLen(name);
    StripScope(&name, &length);
    if (DeepFunction* f = Lookup(request->calls, name, length, NameHash(name, length))) {
        f->state = FN_UNKNOWN;
        request->calls->generation++;
        request->calls->definitions++;
    }
}

DeepFunction* DeepFindFunction(DeepRequest* request, const char* name, uint32_t length) {
    DeepCalls* calls = request->calls;
    if (calls == nullptr || calls->count == 0) return nullptr;
    StripScope(&name, &length);
    if (((calls->lengths >> (length < 63 ? length : 63)) & 1) == 0) return nullptr;
    DeepFunction* f = Lookup(calls, name, length, NameHash(name, length));
    if (f == nullptr || !ScanFunction(request, f)) return nullptr;
    // Every command word of the body must name a script function (the calls themselves are
    // evaluated when they are met).
    if (f->checkedAt != calls->definitions + 1) {
        f->pure = 1;
        for (uint32_t k = 0; k < f->body->commandCount && f->pure; k++) {
            const Span w = f->body->commands[k];
            const char* word = f->text + w.start;
            uint32_t n = w.length;
            StripScope(&word, &n);
            const DeepFunction* g = Lookup(calls, word, n, NameHash(word, n));
            f->pure = g != nullptr && g->state != FN_UNKNOWN;
        }
        f->checkedAt = calls->definitions + 1;
    }
    return f->pure && ReadFunction(request, f) != nullptr ? f : nullptr;
}

bool DeepFindLocalSlow(DeepRequest* request, const char* name, uint32_t length, EvalValue** value) {
    const uint32_t hash = NameHash(name, length);
    for (DeepFrame* f = request->calls->frame; f != nullptr; f = f->parent) {
        if (Local* l = FindLocal(request, f, name, length, hash)) {
            *value = l->value;
            return true;
        }
    }
    return false;
}

EvalValue* DeepCallFunction(DeepRequest* request, DeepFunction* function, const DeepCallArgument* args,
                            uint32_t count, EvalValue* input, uint32_t nesting) {
    DeepCalls* calls = request->calls;
    if (calls == nullptr || function == nullptr || request->exhausted || nesting + 2 > DEEP_MAX_NESTING) return nullptr;
    if (calls->depth >= DEEP_MAX_CALL_DEPTH) {
        request->stats.flags |= DEEP_FLAG_CALL_BOUND;
        return nullptr;
    }
    FunctionBody* body = ReadFunction(request, function);
    if (body == nullptr || count > DEEP_MAX_CALL_ARGUMENTS || !DeepStep(request, 1)) return nullptr;
    const bool outermost = calls->depth == 0;
    if (outermost && SameCall(request, calls, function, args, count, input)) return calls->lastResult;
    Share share{};
    if (outermost) {
        TakeShare(request, &share);
        calls->callIterationsLeft = DEEP_MAX_CALL_ITERATIONS;
    }
    DeepFrame frame;
    MemSet(&frame, 0, sizeof frame);
    frame.parent = calls->frame;
    const uint32_t savedNesting = calls->nesting;
    calls->nesting = nesting + 2;
    calls->depth++;
    calls->frame = &frame;
    Run run{request, calls, &frame, function, body};
    int32_t pipelineParameter = -1;
    EvalValue* result = nullptr;
    if (Bind(&run, args, count, input, &pipelineParameter) && RunBody(&run, input, pipelineParameter)) {
        if (frame.outputCount == 1) {
            result = frame.output[0];
        } else if ((result = NewValue(request, frame.outputCount == 0 ? EVAL_NULL : EVAL_ARRAY)) != nullptr) {
            result->items = frame.output;
            result->length = frame.outputCount;
        }
    }
    calls->frame = frame.parent;
    calls->depth--;
    calls->nesting = savedNesting;
    if (outermost) {
        ReturnShare(request, &share, &result);
        RememberCall(request, calls, function, args, count, input, result);
    }
    return result;
}
