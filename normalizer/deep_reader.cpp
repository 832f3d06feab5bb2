// The deep normalizer's reading: the strict reader statement by statement, the tolerant reader
// that re-reads a failing top-level statement (sound quotes, here-strings, ${...}, comments
// dropped, braces on the next line), the tolerant statement builder with its extra forms, and
// raw lines.
#include "normalizer/construct.h"
#include "normalizer/deep.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_internal.h"
#include "normalizer/reader.h"

namespace {

const TokenizerOptions kTolerant = {1};

// A growing MemAlloc text.
struct Text {
    char* bytes;
    uint32_t length;
    uint32_t capacity;
};

bool TextAdd(Text* t, char c) {
    if (t->length + 1 >= t->capacity) {
        const uint64_t grown = t->capacity < 256 ? 256 : static_cast<uint64_t>(t->capacity) * 2;
        if (grown > UINT32_MAX / 2) return false;
        char* bigger = static_cast<char*>(MemAlloc(grown));
        if (bigger == nullptr) return false;
        if (t->length > 0) MemCopy(bigger, t->bytes, t->length);
        MemFree(t->bytes);
        t->bytes = bigger;
        t->capacity = static_cast<uint32_t>(grown);
    }
    t->bytes[t->length++] = c;
    t->bytes[t->length] = '\0';
    return true;
}

bool TextAddAll(Text* t, const char* s, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        if (!TextAdd(t, s[i])) return false;
    }
    return true;
}

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char LowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool TokenIsText(StatementText* st, uint32_t i, const char* word) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return false;
    return StrCmp(static_cast<ScriptToken*>(e)->text, word) == 0;
}

const char* TokenAt(StatementText* st, uint32_t i) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return "";
    return static_cast<ScriptToken*>(e)->text;
}

// ---- tolerant reader ---------------------------------------------------------------------------

struct Tolerant {
    const char* s;
    uint32_t n;
    uint32_t i;
    Text buffer;
    int32_t singleQuotes, doubleQuotes, parens, brackets, braces;
    char previous;   // the previous input byte
};

bool Balanced(const Tolerant* t) {
    return t->singleQuotes == 0 && t->doubleQuotes == 0 && t->parens == 0 && t->brackets == 0 && t->braces == 0;
}

bool CommentMayStart(const Tolerant* t) {
    const char p = t->previous;
    return t->buffer.length == 0 || p == '\0' || p == ' ' || p == '\t' || p == '\r' || p == '\n' || p == ';' ||
           p == '{' || p == '}' || p == '(' || p == ')' || p == '|' || p == ',' || p == '=';
}

// Skips a comment at i (outside quotes); true when one was skipped.
bool SkipComment(const char* s, uint32_t n, uint32_t* i, bool mayStart) {
    if (*i + 1 < n && s[*i] == '<' && s[*i + 1] == '#') {
        uint32_t k = *i + 2;
        while (k + 1 < n && !(s[k] == '#' && s[k + 1] == '>')) k++;
        *i = k + 1 < n ? k + 2 : n;
        return true;
    }
    if (s[*i] == '#' && mayStart) {
        uint32_t k = *i;
        while (k < n && s[k] != '\n') k++;
        *i = k;
        return true;
    }
    return false;
}

// The next byte that is not blank or part of a comment, from i; '\0' at the end.
uint32_t NextSignificant(const char* s, uint32_t n, uint32_t i) {
    while (i < n && s[i] != '\0') {
        if (IsBlankByte(s[i])) {
            i++;
            continue;
        }
        uint32_t k = i;
        if (SkipComment(s, n, &k, true)) {
            i = k;
            continue;
        }
        return i;
    }
    return n;
}

bool IsBracketedTypes(const char* text) {
    if (text[0] != '[' && text[0] != ',') return false;
    for (uint32_t i = 0; text[i] != '\0'; i++) {
        if (text[i] == ' ') return false;
    }
    return true;
}

// Rule 2: whether the statement continues on the next line with a block or a chained clause.
bool JoinsNextLine(const Tolerant* t, uint32_t next) {
    if (next >= t->n || t->s[next] == '\0') return false;
    const char nc = t->s[next];
    char word[16];
    uint32_t w = 0;
    while (next + w < t->n && w + 1 < sizeof word && ((t->s[next + w] | 0x20) >= 'a' && (t->s[next + w] | 0x20) <= 'z')) {
        word[w] = LowerByte(t->s[next + w]);
        w++;
    }
    word[w] = '\0';
    uint32_t last = t->buffer.length;
    while (last > 0 && IsBlankByte(t->buffer.bytes[last - 1])) last--;
    const bool endsWithBrace = last > 0 && t->buffer.bytes[last - 1] == '}';
    if (nc != '{' && !endsWithBrace) return false;
    StatementText* st = nullptr;
    if (CreateStatementTextWith(t->buffer.bytes, t->buffer.length, &kTolerant, &st) != RES_OK) return false;
    bool join = false;
    const uint32_t count = st->tokenCount;
    uint32_t tail = 0;
    for (uint32_t k = 0; k < count; k++) {
        if (TokenIsText(st, k, "}")) tail = k + 1;
    }
    const uint32_t tn = count - tail;
    if (nc == '{' && tn > 0) {
        const char* a = TokenAt(st, tail);
        const bool afterBrace = tail > 0;
        const bool chainWord = StrCmp(a, "else") == 0 || StrCmp(a, "elseif") == 0 || StrCmp(a, "catch") == 0 ||
                               StrCmp(a, "finally") == 0;
        if (!afterBrace || chainWord) {
            if (tn == 1 && (StrCmp(a, "try") == 0 || StrCmp(a, "else") == 0 || StrCmp(a, "finally") == 0)) join = true;
            if (tn == 2 && (StrCmp(a, "if") == 0 || StrCmp(a, "elseif") == 0 || StrCmp(a, "foreach") == 0 ||
                            StrCmp(a, "for") == 0)) {
                join = true;
            }
            if (StrCmp(a, "function") == 0 && (tn == 2 || (tn == 3 && TokenAt(st, tail + 2)[0] == '('))) join = true;
            if (tn == 3 && StrCmp(a, "else") == 0 && TokenIsText(st, tail + 1, "if")) join = true;
            if (StrCmp(a, "catch") == 0) {
                bool types = true;
                for (uint32_t k = tail + 1; k < count; k++) types = types && IsBracketedTypes(TokenAt(st, k));
                join = join || types;
            }
        }
    }
    if (!join && endsWithBrace && count > 0) {
        const char* first = TokenAt(st, 0);
        if (StrCmp(first, "if") == 0 && (StrCmp(word, "else") == 0 || StrCmp(word, "elseif") == 0)) join = true;
        if (StrCmp(first, "try") == 0 && (StrCmp(word, "catch") == 0 || StrCmp(word, "finally") == 0)) join = true;
    }
    DestroyStatementText(st);
    return join;
}

// Reads one statement from t->i with the tolerant rules into t->buffer; false without memory.
bool ReadTolerantStatement(Tolerant* t) {
    t->buffer.length = 0;
    t->singleQuotes = t->doubleQuotes = t->parens = t->brackets = t->braces = 0;
    while (t->i < t->n && t->s[t->i] != '\0') {
        const char c = t->s[t->i];
        const bool inQuotes = t->singleQuotes > 0 || t->doubleQuotes > 0;
        if (!inQuotes) {
            // Here-strings and ${...}: kept whole, nothing counted inside.
            if ((c == '@' && t->i + 1 < t->n && (t->s[t->i + 1] == '\'' || t->s[t->i + 1] == '"')) ||
                (c == '$' && t->i + 1 < t->n && t->s[t->i + 1] == '{')) {
                const char close = c == '@' ? t->s[t->i + 1] : '}';
                uint32_t k = t->i + 2;
                if (c == '@') {
                    while (k + 1 < t->n && t->s[k] != '\0' && !(t->s[k] == close && t->s[k + 1] == '@')) k++;
                    k = (k + 1 < t->n && t->s[k] == close) ? k + 2 : 0;
                } else {
                    while (k < t->n && t->s[k] != '\0' && t->s[k] != '}' && t->s[k] != '\n') k++;
                    k = (k < t->n && t->s[k] == '}') ? k + 1 : 0;
                }
                if (k != 0) {
                    if (!TextAddAll(&t->buffer, t->s + t->i, k - t->i)) return false;
                    t->i = k;
                    t->previous = t->s[k - 1];
                    continue;
                }
            }
            uint32_t k = t->i;
            if ((c == '#' || c == '<') && SkipComment(t->s, t->n, &k, CommentMayStart(t))) {
                t->i = k;
                continue;
            }
        }
        t->i++;
        const char before = t->previous;
        t->previous = c;
        if (c == '\r') continue;
        if (c == '\n') {
            if (t->buffer.length == 0) continue;
            if (!Balanced(t)) continue;   // the line end is not kept
            if (JoinsNextLine(t, NextSignificant(t->s, t->n, t->i))) continue;
            return true;
        }
        if (!TextAdd(&t->buffer, c)) return false;
        if (t->singleQuotes > 0) {
            if (c == '\'') t->singleQuotes--;
        } else if (t->doubleQuotes > 0) {
            if (c == '"' && before != '`') t->doubleQuotes--;
        } else {
            switch (c) {
            case '\'': t->singleQuotes++; break;
            case '"': t->doubleQuotes++; break;
            case '(': t->parens++; break;
            case ')': t->parens--; break;
            case '[': t->brackets++; break;
            case ']': t->brackets--; break;
            case '{': t->braces++; break;
            case '}': t->braces--; break;
            case ';':
                if (Balanced(t)) return true;
                break;
            default: break;
            }
        }
    }
    return true;
}

// ---- tolerant statements -----------------------------------------------------------------------

res TolerantStatement(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out);
}  // namespace
bool TextIsBrace(const ScriptToken* token);
namespace {

// Appends a raw line for text at depth, counted.
res AppendRaw(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out) {
    char* raw = nullptr;
    uint32_t rawLength = 0;
    res r = DeepRawText(text, length, depth, &raw, &rawLength);
    if (r != RES_OK) return r;
    if (rawLength > 0) {
        r = OutputAppendLiteral(out, raw);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        level->request->stats.rawLines++;
        level->request->stats.statements++;
    }
    MemFree(raw);
    return r;
}

// Cuts a body's tokens into child statements and writes each with the tolerant rules; a child
// that fails becomes a raw line.
res TolerantBody(DeepLevel* level, void* tokens, uint32_t depth, OutputText* out) {
    uint32_t count = 0;
    res r = ListCount(tokens, &count);
    if (r != RES_OK) return r;
    Text child = {nullptr, 0, 0};
    uint32_t firstIndex = 0;
    int32_t braces = 0, opened = 0, closed = 0, parensSeen = 0, blocksAfter = 0;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* e = nullptr;
        if ((r = ListGet(tokens, i, &e)) != RES_OK) break;
        const char* text = static_cast<ScriptToken*>(e)->text;
        const uint32_t n = StrLen(text);
        if (child.length == 0) firstIndex = i;
        if (!TextAddAll(&child, text, n)) {
            r = RES_NO_MEMORY;
            break;
        }
        if (n > 0 && text[n - 1] != ';' && !TextAdd(&child, ' ')) {
            r = RES_NO_MEMORY;
            break;
        }
        if (StrCmp(text, "{") == 0) {
            braces++;
            opened++;
            if (parensSeen > 0) blocksAfter++;
        } else if (StrCmp(text, "}") == 0) {
            braces--;
            closed++;
        } else if (text[0] == '(') {
            parensSeen++;
        }
        void* f = nullptr;
        ListGet(tokens, firstIndex, &f);
        const char* first = static_cast<ScriptToken*>(f)->text;
        const char* next = "";
        void* nx = nullptr;
        if (i + 1 < count && ListGet(tokens, i + 1, &nx) == RES_OK) next = static_cast<ScriptToken*>(nx)->text;
        bool complete = false;
        if (StrCmp(first, "function") == 0) {
            complete = opened >= 1 && opened == closed && braces == 0;
        } else if (StrCmp(first, "if") == 0 || StrCmp(first, "for") == 0 || StrCmp(first, "foreach") == 0) {
            complete = opened >= 1 && braces == 0 && blocksAfter >= 1 && StrCmp(text, "}") == 0;
            if (complete && StrCmp(first, "if") == 0 && (StrCmp(next, "else") == 0 || StrCmp(next, "elseif") == 0)) {
                complete = false;
            }
        } else if (StrCmp(first, "try") == 0) {
            complete = opened >= 1 && braces == 0 && StrCmp(text, "}") == 0 && StrCmp(next, "catch") != 0 &&
                       StrCmp(next, "finally") != 0;
        } else if (StrCmp(first, "param") == 0) {
            complete = parensSeen >= 1;
        } else {
            complete = n > 0 && text[n - 1] == ';' && braces == 0;
        }
        if (complete || i + 1 == count) {
            if (TolerantStatement(level, child.bytes, child.length, depth, out) != RES_OK) {
                r = AppendRaw(level, child.bytes, child.length, depth, out);
            }
            child.length = 0;
            braces = opened = closed = parensSeen = blocksAfter = 0;
        }
    }
    MemFree(child.bytes);
    return r;
}

// Collects the block at the cursor and appends its children's text.
res TolerantBlock(DeepLevel* level, StatementText* st, uint32_t depth, OutputText* out) {
    void* body = nullptr;
    res r = ListCreate(&body);
    if (r != RES_OK) return r;
    r = CollectBlock(st, body);
    if (r == RES_OK) r = TolerantBody(level, body, depth, out);
    ListDestroy(body, 0);
    return r;
}

res AppendToken(DeepLevel* level, OutputText* ot, ScriptToken* token) {
    res r = level->hooks.simplify(&level->hooks, token);
    if (r != RES_OK) return r;
    return OutputAppend(ot, token->result, 0, 0);
}

res Take(StatementText* st, ScriptToken** token) { return NextToken(st, token); }

bool PeekIs(StatementText* st, const char* word) {
    ScriptToken* t = nullptr;
    return PeekToken(st, &t) == RES_OK && StrCmp(t->text, word) == 0;
}

res TolerantConstruct(DeepLevel* level, StatementText* st, uint32_t depth, OutputText* ot) {
    const int32_t d = static_cast<int32_t>(depth);
    ScriptToken* keyword = nullptr;
    res r = Take(st, &keyword);
    if (r != RES_OK) return r;
    const char* k = keyword->text;
    ScriptToken* t = nullptr;
    if (StrCmp(k, "function") == 0) {
        ScriptToken* name = nullptr;
        if ((r = Take(st, &name)) != RES_OK) return r;
        if (depth > 0) DeepForgetFunction(level->request, name->text);   // a definition that may not run
        ScriptToken* params = nullptr;
        if (PeekToken(st, &t) == RES_OK && t->text[0] == '(') Take(st, &params);
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "Function ");
        if (r == RES_OK) r = AppendToken(level, ot, name);
        if (r == RES_OK && params != nullptr) r = OutputAppendLiteral(ot, params->text);
        if (r == RES_OK) r = OutputAppendLiteral(ot, " {\n");
        if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        return r;
    }
    if (StrCmp(k, "foreach") == 0 || StrCmp(k, "if") == 0) {
        const bool isIf = k[0] == 'i';
        if ((r = Take(st, &t)) != RES_OK) return r;
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, k);
        if (r == RES_OK) r = AppendToken(level, ot, t);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "{\n");
        if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        while (r == RES_OK && isIf && (PeekIs(st, "elseif") || PeekIs(st, "else"))) {
            Take(st, &t);
            const bool elseIf = StrCmp(t->text, "elseif") == 0 || PeekIs(st, "if");
            if (StrCmp(t->text, "else") == 0 && elseIf) Take(st, &t);
            if (elseIf) {
                ScriptToken* condition = nullptr;
                if ((r = Take(st, &condition)) != RES_OK) return r;
                r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "elseif");
                if (r == RES_OK) r = AppendToken(level, ot, condition);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
                if (r == RES_OK) r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "{\n");
            } else {
                r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "else {\n");
            }
            if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
            if (r == RES_OK) r = OutputIndent(ot, d);
            if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
            if (!elseIf) break;
        }
        return r;
    }
    if (StrCmp(k, "for") == 0) {
        ScriptToken* header = nullptr;
        if ((r = Take(st, &header)) != RES_OK) return r;
        const uint32_t n = StrLen(header->text);
        if (n <= 2 || header->text[0] != '(' || header->text[n - 1] != ')') return RES_FAIL;
        StatementText* inner = nullptr;
        if ((r = CreateStatementTextWith(header->text + 1, n - 2, &kTolerant, &inner)) != RES_OK) return r;
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "for( ");
        for (uint32_t i = 0; i < inner->tokenCount && r == RES_OK; i++) {
            void* e = nullptr;
            r = ListGet(inner->tokens, i, &e);
            if (r == RES_OK) r = AppendToken(level, ot, static_cast<ScriptToken*>(e));
            if (r == RES_OK) r = OutputAppendLiteral(ot, " ");
        }
        DestroyStatementText(inner);
        if (r == RES_OK) r = OutputAppendLiteral(ot, ")\n");
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "{");
        if (r == RES_OK) r = TolerantBlock(level, st, depth, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        return r;
    }
    // try: any number of catch blocks with optional types, then an optional finally.
    r = OutputIndent(ot, d);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "try{\n");
    if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
    if (r == RES_OK) r = OutputIndent(ot, d);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    while (r == RES_OK && PeekIs(st, "catch")) {
        Take(st, &t);
        r = OutputIndent(ot, d);
        bool typed = false;
        while (r == RES_OK && PeekToken(st, &t) == RES_OK && !TextIsBrace(t)) {
            if (!typed) r = OutputAppendLiteral(ot, "catch ");
            typed = true;
            Take(st, &t);
            if (r == RES_OK) r = OutputAppendLiteral(ot, t->text);
        }
        if (r == RES_OK) r = OutputAppendLiteral(ot, typed ? " {\n" : "catch {\n");
        if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    }
    if (r == RES_OK && PeekIs(st, "finally")) {
        Take(st, &t);
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "finally {\n");
        if (r == RES_OK) r = TolerantBlock(level, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    }
    return r;
}

res TolerantStatement(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out) {
    StatementText* st = nullptr;
    res r = CreateStatementTextWith(text, length, &kTolerant, &st);
    if (r != RES_OK) return r;
    if (st->tokenCount == 0) {
        DestroyStatementText(st);
        return RES_OK;   // an empty statement makes no node
    }
    const uint32_t saved = level->tolerant;
    level->tolerant = 1;
    const char* first = TokenAt(st, 0);
    OutputText* ot = nullptr;
    r = OutputTextCreate(&ot);
    if (r == RES_OK && st->tokenCount >= 2 &&
        (StrCmp(first, "function") == 0 || StrCmp(first, "if") == 0 || StrCmp(first, "for") == 0 ||
         StrCmp(first, "foreach") == 0 || StrCmp(first, "try") == 0)) {
        r = TolerantConstruct(level, st, depth, ot);
        if (r == RES_OK) {
            char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(ot->length) + 1));
            r = joined == nullptr ? RES_NO_MEMORY : OutputJoin(ot, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
            MemFree(joined);
            level->request->stats.statements++;
        }
    } else if (r == RES_OK) {
        ScriptNode* node = nullptr;
        r = CreateStatementNode(st, NODE_PLAIN, depth, &node);
        if (r == RES_OK) r = DeepEmitPlain(level, node);
        if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        if (r == RES_OK) level->request->stats.statements++;
    }
    OutputTextDestroy(ot);
    DestroyStatementText(st);
    level->tolerant = saved;
    return r;
}

struct StrictSink {
    DeepLevel* level;
    OutputText* out;
};

// Builds, emits and writes one strictly read top-level statement; any failure is returned.
res StrictStatement(DeepLevel* level, const char* text, uint32_t length, OutputText* out) {
    ScriptNode* node = nullptr;
    res r = BuildStatementNode(text, length, 0, &node);
    if (r != RES_OK) return r;
    r = level->hooks.emitNode(&level->hooks, node);
    if (r == RES_OK && (node->output == nullptr || node->outputLength == 0)) r = RES_FAIL;
    const uint32_t mark = out->length;
    if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
    if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
    (void)mark;
    const NodeKindOps* ops = FindNodeKindOps(node->kind);
    if (ops != nullptr) ops->destroy(node);
    return r;
}

}  // namespace

bool TextIsBrace(const ScriptToken* token) { return StrCmp(token->text, "{") == 0; }

res DeepRawText(const char* text, uint32_t length, uint32_t depth, char** outText, uint32_t* outLength) {
    Text t = {nullptr, 0, 0};
    bool ok = true;
    for (uint32_t d = 0; d < depth && ok; d++) ok = TextAddAll(&t, "    ", 4);
    const uint32_t base = t.length;
    char quote = 0;
    int32_t parens = 0;
    bool pendingBlank = false;
    for (uint32_t i = 0; i < length && ok && text[i] != '\0'; i++) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        const bool inside = quote != 0 || parens > 0;
        if (!inside && c == ' ') {
            pendingBlank = t.length > base;
            continue;
        }
        if (pendingBlank) ok = TextAdd(&t, ' ');
        pendingBlank = false;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            parens++;
        } else if (c == ')' && parens > 0) {
            parens--;
        } else if (parens == 0) {
            c = LowerByte(c);
        }
        if (ok) ok = TextAdd(&t, c);
    }
    if (ok && t.length > base) ok = TextAdd(&t, ' ');
    if (!ok) {
        MemFree(t.bytes);
        return RES_NO_MEMORY;
    }
    if (t.length == base) {
        t.length = 0;
        if (t.bytes == nullptr && !TextAdd(&t, ' ')) return RES_NO_MEMORY;
        t.length = 0;
        t.bytes[0] = '\0';
    }
    *outText = t.bytes;
    *outLength = t.length;
    return RES_OK;
}

res DeepRunLevel(DeepLevel* level, const char* text, uint32_t count, char** outText, uint32_t* outLength) {
    DeepInitHooks(level);
    OutputText* out = nullptr;
    res r = OutputTextCreate(&out);
    if (r != RES_OK) return r;
    ReaderRun run;
    r = ReaderRunCreate(&run);
    if (r != RES_OK) {
        OutputTextDestroy(out);
        return r;
    }
    ScriptReader* reader = run.reader;
    uint32_t start = 0;
    uint32_t i = 0;
    // Re-reads the statement that began at start with the tolerant rules; reading then goes on
    // strictly after it.
    auto reread = [&]() -> res {
        level->request->stats.rereads++;
        Tolerant t;
        MemSet(&t, 0, sizeof t);
        t.s = text;
        t.n = count;
        t.i = start;
        t.previous = start > 0 ? text[start - 1] : '\0';
        res rr = ReadTolerantStatement(&t) ? RES_OK : RES_NO_MEMORY;
        if (rr == RES_OK && t.buffer.length > 0 &&
            TolerantStatement(level, t.buffer.bytes, t.buffer.length, 0, out) != RES_OK) {
            rr = AppendRaw(level, t.buffer.bytes, t.buffer.length, 0, out);
        }
        if (rr == RES_OK && t.i > start) DeepNoteStatement(level->request, text + start, t.i - start, level->level == 0);
        MemFree(t.buffer.bytes);
        i = t.i > start ? t.i : start + 1;
        ReaderRunWipe(&run);
        return rr;
    };
    for (;;) {
        if (r != RES_OK) break;
        ReaderEvent event = READER_END;
        ReaderRunScan(&run, text, count, &i, &start, &event);
        if (event == READER_END) {
            // The end of the input takes what is pending; a failure re-reads it and goes on.
            if (reader->length == 0) break;
            if (StrictStatement(level, reader->buffer, static_cast<uint32_t>(reader->length), out) != RES_OK) {
                r = reread();
                continue;
            }
            DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
            break;
        }
        if (event == READER_FAILED) {
            r = reread();
            continue;
        }
        if (StrictStatement(level, reader->buffer, static_cast<uint32_t>(reader->length), out) != RES_OK) {
            r = reread();
            continue;
        }
        DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
        ReaderRunWipe(&run);
    }
    ReaderRunDestroy(&run);
    if (r == RES_OK) {
        char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(out->length) + 1));
        if (joined == nullptr) {
            r = RES_NO_MEMORY;
        } else if ((r = OutputJoin(out, joined)) != RES_OK) {
            MemFree(joined);
        } else {
            *outText = joined;
            *outLength = out->length;
        }
    }
    OutputTextDestroy(out);
    return r;
}
