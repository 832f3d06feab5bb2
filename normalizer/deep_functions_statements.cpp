// A definition's text made code only, and a body read into statements: assignments, steps,
// expressions, if / while / do / for / foreach / try, return, break and continue. What this reader
// does not know makes the body unknown.
#include "normalizer/deep_functions_internal.h"

namespace functions {

namespace {

constexpr uint32_t MAX_SCAN_DEPTH = DEEP_MAX_NESTING;   // strings and groups within one another
constexpr uint32_t MAX_BLOCK_DEPTH = 32;   // blocks within blocks of one body
constexpr uint32_t TYPE_SIZE = 32;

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
    const uint32_t end = SingleQuotedEnd(s, n, i);
    return end != 0 ? end : FAIL;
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
        if (!IsLineSpace(c)) {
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
        while (k < b && IsLineSpace(s[k])) k++;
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
            while (after < b && IsLineSpace(s[after])) after++;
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
        while (k < b && IsLineSpace(s[k])) k++;
        if (k + 1 < b && (s[k] == '+' || s[k] == '-') && s[k + 1] == s[k] && type == nullptr) {
            uint32_t rest = k + 2;
            while (rest < b && IsLineSpace(s[rest])) rest++;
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
        st->op = IsAsciiLetter(s[a]) ? 1 : 0;
    }
    return st;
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

}  // namespace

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
        name[k++] = LowerAscii(s[i]);
    }
    name[k] = '\0';
    const char* t = name;
    if (k > 7 && SameBytesLower(name, "system.", 7)) t += 7;
    for (const char* type : kTypes) {
        if (StrCmp(t, type) == 0) return type;
    }
    return nullptr;
}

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

// "$name" at s[i] (a plain name, "local:" allowed): its span; false otherwise.
bool VariableAt(const char* s, uint32_t i, uint32_t b, Span* name, uint32_t* after, bool* scoped) {
    if (i >= b || s[i] != '$') return false;
    uint32_t k = i + 1;
    while (k < b && (IsNameByte(s[k]) || s[k] == ':')) k++;
    const char* text = s + i + 1;
    uint32_t length = k - i - 1;
    *scoped = false;
    if (length > 6 && SameBytesLower(text, "local:", 6)) {
        text += 6;
        length -= 6;
    }
    for (uint32_t j = 0; j < length; j++) *scoped = *scoped || text[j] == ':';
    if (length == 0) return false;
    *name = Span{static_cast<uint32_t>(text - s), length};
    *after = k;
    return true;
}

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

}  // namespace functions
