// The deep normalizer's tolerant statements: a statement read with the tolerant rules,
// tokenized once into a tree of its blocks, written construct by construct (elseif chains,
// several catches, finally, parameter lists), a child that fails as a raw line.
#include "normalizer/construct_emit.h"
#include "normalizer/deep.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_tolerant.h"
#include "normalizer/reader.h"

namespace tolerant {
namespace {

constexpr uint32_t kCopyPoolBlock = 4096;   // the block size of a tokenized statement's pool

// ---- tolerant statements -----------------------------------------------------------------------

// A statement read with the tolerant rules, tokenized once: each construct body and each child
// statement within it is a range of this token list, never cut into text and tokenized again
// (tokenizer output joined by blanks tokenizes back to the same tokens). For every "{" token the
// tree keeps the index of its "}" and what the tokens between them hold, so that cutting a body
// into children steps over a nested block at once: reading a statement costs time in proportion
// to its tokens, whatever its nesting.
struct TolerantTree {
    StatementText* st;   // the tokens; a child range is [from, to) of st->tokens
    uint32_t* close;     // for a "{" token, the index of its "}" (st->tokenCount: never closed)
    uint8_t* marks;      // for a "{" token, BLOCK_* of the tokens between its braces
    uint8_t* lineEnds;   // 1 for a token a line end of a block follows (null: none)
};
constexpr uint8_t BLOCK_PAREN = 1;               // a token that begins with "("
constexpr uint8_t BLOCK_BRACE = 2;               // a "{"
constexpr uint8_t BLOCK_BRACE_AFTER_PAREN = 4;   // a "{" after a token that begins with "("

const char* TreeToken(const TolerantTree* tree, uint32_t i) { return TokenAt(tree->st, i); }

void TreeDestroy(TolerantTree* tree) {
    MemFree(tree->close);
    MemFree(tree->marks);
    MemFree(tree->lineEnds);
    tree->close = nullptr;
    tree->marks = nullptr;
    tree->lineEnds = nullptr;
}

bool LineEndAfter(const TolerantTree* tree, uint32_t i) { return tree->lineEnds != nullptr && tree->lineEnds[i] != 0; }

// Takes the line-end marks out of the statement's tokens, each noted on the token before it.
res TakeLineEnds(StatementText* st, uint8_t** outLineEnds) {
    *outLineEnds = nullptr;
    const uint32_t count = st->tokenCount;
    uint8_t* lineEnds = static_cast<uint8_t*>(MemAlloc(static_cast<uint64_t>(count) + 1));
    void* kept = nullptr;
    res r = lineEnds == nullptr ? RES_NO_MEMORY : ListCreate(&kept);
    if (r != RES_OK) {
        MemFree(lineEnds);
        return r;
    }
    MemSet(lineEnds, 0, static_cast<uint64_t>(count) + 1);
    uint32_t n = 0;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* e = nullptr;
        r = ListGet(st->tokens, i, &e);
        if (r != RES_OK) break;
        const ScriptToken* token = static_cast<ScriptToken*>(e);
        if (token->text[0] == kLineEndByte && token->text[1] == '\0') {
            if (n > 0) lineEnds[n - 1] = 1;
            continue;
        }
        r = ListAppend(kept, e);
        n++;
    }
    if (r != RES_OK) {
        ListDestroy(kept, 0);
        MemFree(lineEnds);
        return r;
    }
    ListDestroy(st->tokens, 0);
    st->tokens = kept;
    st->tokenCount = n;
    *outLineEnds = lineEnds;
    return RES_OK;
}

// Matches the braces of the statement's tokens in one pass, with a stack of the open ones.
res TreeCreate(StatementText* st, TolerantTree* tree) {
    const uint64_t count = st->tokenCount;
    tree->st = st;
    tree->lineEnds = nullptr;
    tree->close = static_cast<uint32_t*>(MemAlloc((count + 1) * sizeof(uint32_t)));
    tree->marks = static_cast<uint8_t*>(MemAlloc(count + 1));
    uint32_t* open = static_cast<uint32_t*>(MemAlloc((count + 1) * sizeof(uint32_t)));
    if (tree->close == nullptr || tree->marks == nullptr || open == nullptr) {
        MemFree(open);
        TreeDestroy(tree);
        return RES_NO_MEMORY;
    }
    uint32_t top = 0;
    for (uint32_t i = 0; i < count; i++) {
        const char* text = TreeToken(tree, i);
        tree->marks[i] = 0;
        tree->close[i] = static_cast<uint32_t>(count);
        if (TextIs(text, "{")) {
            if (top > 0) {
                uint8_t& outer = tree->marks[open[top - 1]];
                outer |= BLOCK_BRACE | ((outer & BLOCK_PAREN) != 0 ? BLOCK_BRACE_AFTER_PAREN : 0);
            }
            open[top++] = i;
        } else if (TextIs(text, "}")) {
            if (top > 0) {
                const uint32_t j = open[--top];
                tree->close[j] = i;
                if (top > 0) tree->marks[open[top - 1]] |= tree->marks[j];
            }
        } else if (text[0] == '(' && top > 0) {
            tree->marks[open[top - 1]] |= BLOCK_PAREN;
        }
    }
    MemFree(open);
    return RES_OK;
}

// The text of tokens [from, to) as a body joins them: each followed by a blank unless it ends
// with ";". A MemAlloc text.
res JoinRange(const TolerantTree* tree, uint32_t from, uint32_t to, GrowingText* out) {
    for (uint32_t i = from; i < to; i++) {
        const char* text = TreeToken(tree, i);
        const uint32_t n = StrLen(text);
        if (!GrowingTextAdd(out, text, n)) return RES_NO_MEMORY;
        if (n > 0 && text[n - 1] != ';' && !GrowingTextAddByte(out, ' ')) return RES_NO_MEMORY;
    }
    return RES_OK;
}

// A StatementText of its own over copies of tokens [from, to): a plain statement's emission
// changes its tokens, and the originals must stay as they were for a raw line of a construct
// around it.
res CopyRange(const TolerantTree* tree, uint32_t from, uint32_t to, StatementText** out) {
    StatementText* st = static_cast<StatementText*>(MemAlloc(sizeof(StatementText)));
    if (st == nullptr) return RES_NO_MEMORY;
    MemSet(st, 0, sizeof(StatementText));
    res r = ListCreate(&st->tokens);
    if (r == RES_OK) r = PoolCreate(kCopyPoolBlock, 0, &st->pool);
    for (uint32_t i = from; r == RES_OK && i < to; i++) {
        void* e = nullptr;
        r = ListGet(tree->st->tokens, i, &e);
        const ScriptToken* source = static_cast<ScriptToken*>(e);
        ScriptToken* copy = nullptr;
        if (r == RES_OK) r = CreateToken(st->pool, source->text, source->size - 1, &copy);
        if (r == RES_OK) r = ListAppend(st->tokens, copy);
    }
    if (r != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    st->tokenCount = to - from;
    *out = st;
    return RES_OK;
}

res TolerantNode(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out);

}  // namespace

void BlankLineEnds(char* text, uint32_t length) {
    for (uint32_t i = 1; i + 1 < length; i++) {
        if (text[i] == kLineEndByte && text[i - 1] == ' ' && text[i + 1] == ' ') text[i] = ' ';
    }
}

res AppendRaw(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out) {
    char* raw = nullptr;
    uint32_t rawLength = 0;
    res r = DeepRawText(text, length, depth, &raw, &rawLength);
    if (r != RES_OK) return r;
    if (rawLength > 0) {
        // The sub-expressions of the line that evaluate.
        const char* evaluated = DeepEvaluateWithin(level, level->request->pool, raw, rawLength, 4 * depth);
        r = OutputAppendLiteral(out, evaluated != nullptr ? evaluated : raw);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        level->request->stats.rawLines++;
        level->request->stats.statements++;
    }
    MemFree(raw);
    return r;
}

namespace {

// Writes the child statement [from, to) with the tolerant rules; one that fails becomes a raw
// line of its text.
res TolerantChild(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                  OutputText* out) {
    const res tried = TolerantNode(level, tree, from, to, depth, out);
    if (tried == RES_OK) return RES_OK;
    DeepNoteFailure(level->request, tried);
    GrowingText child = {nullptr, 0, 0};
    res r = JoinRange(tree, from, to, &child);
    if (r == RES_OK) r = AppendRaw(level, child.bytes, child.length, depth, out);
    MemFree(child.bytes);
    return r;
}

// Cuts a body's tokens [from, to) into child statements and writes each with the tolerant
// rules; a child that fails becomes a raw line. The tokens are counted as the strict reader
// counts bytes, one byte for each: "{" and "}" as themselves, a token that begins with "(" (a
// whole parenthesized group here) as "(" and ")", and a child ends by the strict end rules of its
// first word, a token that ends with ";" or a line end after it standing for the separator. The
// tolerant rules add: a block statement ends at a "}" only, an if not before else or elseif,
// and a try at a "}" not before catch or finally. A block inside a child is passed in one step
// with the counts its tokens would have added: none of them can complete the child (that needs
// the braces balanced), except for param, which ends at its first "(" and is read token by token.
res TolerantBody(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out) {
    res r = RES_OK;
    uint32_t firstIndex = from;
    bool empty = true;
    ByteCounts k = {};
    EndRule rule = RULE_SEPARATOR;
    bool isIf = false, isTry = false;
    for (uint32_t i = from; i < to && r == RES_OK; i++) {
        const char* text = TreeToken(tree, i);
        const uint32_t n = StrLen(text);
        if (empty) {
            firstIndex = i;
            rule = ReaderEndRule(text);
            isIf = TextIs(text, "if");
            isTry = TextIs(text, "try");
        }
        empty = false;
        const bool opens = TextIs(text, "{");
        const bool closes = !opens && TextIs(text, "}");
        if (opens || closes) {
            CountByte(k, static_cast<uint8_t>(text[0]), 0);
        } else if (text[0] == '(') {
            CountByte(k, '(', 0);
            CountByte(k, ')', 0);
        }
        const char* next = i + 1 < to ? TreeToken(tree, i + 1) : "";
        bool complete = false;
        if (isTry) {
            complete = k.bracesOpened >= 1 && k.braces == 0 && closes && !TextIs(next, "catch") &&
                       !TextIs(next, "finally");
        } else {
            const bool separated = (n > 0 && text[n - 1] == ';') || LineEndAfter(tree, i);
            complete = EndRuleComplete(rule, k, separated ? ';' : 0);
            if (rule == RULE_BLOCK) {
                complete = complete && closes &&
                           !(isIf && (TextIs(next, "else") || TextIs(next, "elseif")));
            }
        }
        if (complete || i + 1 == to) {
            r = TolerantChild(level, tree, firstIndex, i + 1, depth, out);
            empty = true;
            k = {};
        } else if (opens && tree->close[i] < to && rule != RULE_PARAM) {
            const uint8_t marks = tree->marks[i];
            if ((marks & (k.parensOpened > 0 ? BLOCK_BRACE : BLOCK_BRACE_AFTER_PAREN)) != 0) k.blocksAfterParens++;
            if ((marks & BLOCK_PAREN) != 0) {
                k.parensOpened++;
                k.parensClosed++;
            }
            i = tree->close[i] - 1;   // the "}" is read next
        }
    }
    return r;
}

// Reads the block at the cursor and appends its children's text, one body deeper; a body
// beyond DEEP_MAX_BLOCKS is not followed and the statement fails (to become a raw line).
res TolerantBlock(DeepLevel* level, const TolerantTree* tree, StatementText* st, uint32_t depth, OutputText* out) {
    ScriptToken* open = nullptr;
    res r = NextToken(st, &open);
    if (r != RES_OK) return r;
    if (!TokenIs(open, "{")) return RES_FAIL;
    const uint32_t at = st->cursor - 1;
    const uint32_t close = tree->close[at];
    if (close >= st->tokenCount) {
        st->cursor = st->tokenCount;
        return RES_UNEXPECTED_END;
    }
    if (level->blocks >= DEEP_MAX_BLOCKS) {
        level->request->stats.flags |= DEEP_FLAG_NESTING;
        return RES_FAIL;
    }
    st->cursor = close + 1;
    level->blocks++;
    r = TolerantBody(level, tree, at + 1, close, depth, out);
    level->blocks--;
    return r;
}

// A token as the hooks write it, then `trailing` blanks.
res AppendToken(DeepLevel* level, OutputText* ot, ScriptToken* token, uint32_t trailing) {
    res r = level->hooks.simplify(&level->hooks, token);
    if (r != RES_OK) return r;
    return OutputAppend(ot, token->result, 0, trailing);
}

// A construct's header (a condition, a foreach header): evaluated within its brackets.
res AppendHeader(DeepLevel* level, OutputText* ot, ScriptToken* token) {
    const ScriptToken* saved = level->header;
    level->header = token;
    const res r = AppendToken(level, ot, token, 0);
    level->header = saved;
    return r;
}

res Take(StatementText* st, ScriptToken** token) { return NextToken(st, token); }

bool PeekIs(StatementText* st, const char* word) {
    ScriptToken* t = nullptr;
    return PeekToken(st, &t) == RES_OK && TextIs(t->text, word);
}

// The parts of a tolerant construct, read from the tokens at st's cursor as the emission
// reaches them: a block is the one that opens there, written one body deeper.
struct TolerantSource {
    OutputText* ot;
    DeepLevel* level;
    const TolerantTree* tree;
    StatementText* st;
    uint32_t bodyDepth;   // the depth a block's children are written at
    bool clauses;         // an if: elseif and else clauses may follow its block

    res Token(ScriptToken* token, uint32_t trailing) { return AppendToken(level, ot, token, trailing); }
    res Header(ScriptToken* token) { return AppendHeader(level, ot, token); }
    res Body(uint32_t) { return TolerantBlock(level, tree, st, bodyDepth, ot); }
    // elseif (or "else if") with its condition, else, or neither.
    res NextClause(construct_emit::Clause* clause) {
        clause->kind = construct_emit::CLAUSE_NONE;
        if (!clauses || !(PeekIs(st, "elseif") || PeekIs(st, "else"))) return RES_OK;
        ScriptToken* t = nullptr;
        Take(st, &t);
        const bool elseIf = TextIs(t->text, "elseif") || PeekIs(st, "if");
        if (TextIs(t->text, "else") && elseIf) Take(st, &t);
        if (!elseIf) {
            clause->kind = construct_emit::CLAUSE_ELSE;
            return RES_OK;
        }
        const res r = Take(st, &clause->condition);
        if (r == RES_OK) clause->kind = construct_emit::CLAUSE_ELSEIF;
        return r;
    }
    // Any number of catches, each with the tokens before its block as its types.
    res NextCatch(construct_emit::Catch* clause) {
        *clause = {false, 0, 0};
        if (!PeekIs(st, "catch")) return RES_OK;
        ScriptToken* t = nullptr;
        Take(st, &t);
        clause->present = true;
        clause->typesFrom = st->cursor;
        while (PeekToken(st, &t) == RES_OK && !TokenIs(t, "{")) Take(st, &t);
        clause->typesTo = st->cursor;
        return RES_OK;
    }
    bool Finally() {
        if (!PeekIs(st, "finally")) return false;
        ScriptToken* t = nullptr;
        Take(st, &t);
        return true;
    }
    const char* TypeText(uint32_t i) { return TokenAt(st, i); }
};

// The construct at st's cursor (st: the statement's range of the tree's tokens).
res TolerantConstruct(DeepLevel* level, const TolerantTree* tree, StatementText* st, uint32_t depth, OutputText* ot) {
    const int32_t d = static_cast<int32_t>(depth);
    ScriptToken* keyword = nullptr;
    res r = Take(st, &keyword);
    if (r != RES_OK) return r;
    const char* k = keyword->text;
    ScriptToken* t = nullptr;
    if (TextIs(k, "function")) {
        ScriptToken* name = nullptr;
        if ((r = Take(st, &name)) != RES_OK) return r;
        if (depth > 0) DeepForgetFunction(level->request, name->text);   // a definition that may not run
        ScriptToken* params = nullptr;
        if (PeekToken(st, &t) == RES_OK && t->text[0] == '(') Take(st, &params);
        TolerantSource source = {ot, level, tree, st, depth + 1, false};
        return construct_emit::EmitFunction(source, d, name, params);
    }
    if (TextIs(k, "foreach") || TextIs(k, "if")) {
        if ((r = Take(st, &t)) != RES_OK) return r;
        TolerantSource source = {ot, level, tree, st, depth + 1, k[0] == 'i'};
        return construct_emit::EmitKeywordHeader(source, d, k, t);
    }
    if (TextIs(k, "for")) {
        ScriptToken* header = nullptr;
        if ((r = Take(st, &header)) != RES_OK) return r;
        const uint32_t n = StrLen(header->text);
        if (n <= 2 || header->text[0] != '(' || header->text[n - 1] != ')') return RES_FAIL;
        StatementText* inner = nullptr;
        if ((r = CreateStatementTextWith(header->text + 1, n - 2, &kTolerant, &inner)) != RES_OK) return r;
        // The body's children stand at the loop's own depth.
        TolerantSource source = {ot, level, tree, st, depth, false};
        r = construct_emit::EmitFor(source, d, inner->tokens);
        DestroyStatementText(inner);
        return r;
    }
    // try: any number of catch blocks with optional types, then an optional finally.
    TolerantSource source = {ot, level, tree, st, depth + 1, false};
    return construct_emit::EmitTry(source, d);
}

res TolerantNode(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out) {
    if (to == from) return RES_OK;   // an empty statement makes no node
    const uint32_t saved = level->tolerant;
    level->tolerant = 1;
    const char* first = TreeToken(tree, from);
    OutputText* ot = nullptr;
    res r = OutputTextCreate(&ot);
    if (r == RES_OK && to - from >= 2 &&
        (TextIs(first, "function") || TextIs(first, "if") || TextIs(first, "for") ||
         TextIs(first, "foreach") || TextIs(first, "try"))) {
        StatementText range = *tree->st;
        range.cursor = from;
        range.tokenCount = to;
        r = TolerantConstruct(level, tree, &range, depth, ot);
        if (r == RES_OK) {
            char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(ot->length) + 1));
            r = joined == nullptr ? RES_NO_MEMORY : OutputJoin(ot, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
            MemFree(joined);
            level->request->stats.statements++;
        }
        // What follows the construct's last block on its line is read as further statements.
        if (r == RES_OK && range.cursor < to) r = TolerantBody(level, tree, range.cursor, to, depth, out);
    } else if (r == RES_OK) {
        // The whole statement is emitted on its own tokens; a child on copies of its range.
        const bool whole = from == 0 && to == tree->st->tokenCount;
        StatementText* st = tree->st;
        if (!whole) r = CopyRange(tree, from, to, &st);
        ScriptNode* node = nullptr;
        if (r == RES_OK) r = CreateStatementNode(st, NODE_PLAIN, depth, &node);
        StatementText* const savedCopy = level->source.copy;
        const uint32_t savedFrom = level->source.copyFrom;
        if (!whole && tree->st == level->source.top) {
            level->source.copy = st;
            level->source.copyFrom = from;
        }
        if (r == RES_OK) r = DeepEmitPlain(level, node);
        level->source.copy = savedCopy;
        level->source.copyFrom = savedFrom;
        if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        if (r == RES_OK) level->request->stats.statements++;
        if (!whole && st != tree->st) DestroyStatementText(st);
    }
    OutputTextDestroy(ot);
    level->tolerant = saved;
    return r;
}

}  // namespace

res TolerantStatement(DeepLevel* level, const char* text, uint32_t length, bool lineEnds, const char* source,
                      uint32_t sourceLength, StatementText* tokens, OutputText* out) {
    StatementText* st = tokens;
    res r = st != nullptr ? RES_OK : CreateStatementTextWith(text, length, &kTolerant, &st);
    if (r != RES_OK) return r;
    uint8_t* ends = nullptr;
    if (lineEnds && (r = TakeLineEnds(st, &ends)) != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    TolerantTree tree;
    r = TreeCreate(st, &tree);
    tree.lineEnds = ends;
    DeepSourceBegin(level, source, sourceLength, st);
    if (r == RES_OK) r = TolerantNode(level, &tree, 0, st->tokenCount, 0, out);
    DeepSourceEnd(level);
    TreeDestroy(&tree);
    DestroyStatementText(st);
    return r;
}

}  // namespace tolerant
