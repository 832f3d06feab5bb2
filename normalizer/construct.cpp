// Steps shared by the block constructs: keyword test, braced bodies, emission, destroy.
#include "normalizer/construct.h"

#include "normalizer/reader.h"
#include "normalizer/simplifier.h"

bool TokenIs(const ScriptToken* token, const char* text) { return StrCmp(token->text, text) == 0; }

res ExpectKeyword(StatementText* statement, const char* form, const char* otherForm) {
    ScriptToken* token = nullptr;
    res r = NextToken(statement, &token);
    if (r != RES_OK) return r;
    if (TokenIs(token, form)) return RES_OK;
    if (otherForm != nullptr && TokenIs(token, otherForm)) return RES_OK;
    return RES_FAIL;
}

namespace {

// True when the token's text is the one character c.
inline bool IsChar(const ScriptToken* token, char c) { return token->text[0] == c && token->text[1] == '\0'; }

// CollectBlock over the statement's own token list: takes the braced block at the cursor and
// gives the range of the tokens between its outer braces, [*first, *end), and the deepest
// nesting of blocks within it (0 when it holds none), with the cursor, the results and the
// failures of CollectBlock. The tokens stay where they are; no list is made of them.
res FindBlock(StatementText* statement, uint32_t* first, uint32_t* end, uint32_t* nesting) {
    ScriptToken* token = nullptr;
    res r = NextToken(statement, &token);
    if (r != RES_OK) return r;
    if (!IsChar(token, '{')) return RES_FAIL;
    *first = statement->cursor;
    uint32_t depth = 1;
    uint32_t deepest = 1;
    for (;;) {
        r = NextToken(statement, &token);
        if (r != RES_OK) return r;
        if (IsChar(token, '}')) {
            if (--depth == 0) break;
        } else if (IsChar(token, '{')) {
            if (++depth > deepest) deepest = depth;
        }
    }
    *end = statement->cursor - 1;
    *nesting = deepest - 1;
    return RES_OK;
}

}  // namespace

res ParseBracedBody(StatementText* statement, uint32_t bodyDepth, void** childField) {
    uint32_t first = 0;
    uint32_t end = 0;
    uint32_t nesting = 0;
    res r = FindBlock(statement, &first, &end, &nesting);
    // This body and the blocks within it; checked first at the outermost body, so that the
    // recursion never starts.
    if (r == RES_OK && nesting + 1 > MAX_BLOCK_NESTING) r = RES_FAIL;
    if (r != RES_OK) return r;
    void* children = nullptr;
    r = ListCreate(&children);
    if (r != RES_OK) return r;
    *childField = children;
    return ParseBodyTokens(statement->tokens, first, end, bodyDepth, children);
}

res ParseSecondBlock(StatementText* statement, const char* keyword, uint32_t bodyDepth, void** childField) {
    if (statement->cursor >= statement->tokenCount) return RES_OK;
    ScriptToken* next = nullptr;
    res r = PeekToken(statement, &next);
    if (r == RES_UNEXPECTED_END) return RES_OK;
    if (r != RES_OK) return r;
    if (!TokenIs(next, keyword)) return RES_FAIL;
    r = NextToken(statement, &next);
    if (r != RES_OK) return r;
    return ParseBracedBody(statement, bodyDepth, childField);
}

res EmissionAppendBlock(ConstructEmission* emission, res r, int32_t depth, const char* opening, void* childList) {
    if (r == RES_OK) r = OutputIndent(emission->ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(emission->ot, opening);
    if (r == RES_OK) r = EmissionAppendBody(emission, childList);
    if (r == RES_OK) r = OutputIndent(emission->ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(emission->ot, "}\n");
    return r;
}

res EmissionBegin(ConstructEmission* emission) { return EmissionBeginWith(emission, nullptr); }

res EmissionBeginWith(ConstructEmission* emission, const EmitHooks* hooks) {
    emission->ot = nullptr;
    emission->bodyText = nullptr;
    emission->hooks = hooks;
    return OutputTextCreate(&emission->ot);
}

res EmissionAppendToken(ConstructEmission* emission, ScriptToken* token, uint32_t trailing) {
    const EmitHooks* hooks = emission->hooks;
    res r = (hooks != nullptr && hooks->simplify != nullptr) ? hooks->simplify(hooks, token) : SimplifyToken(token);
    if (r != RES_OK) return r;
    return OutputAppend(emission->ot, token->result, 0, trailing);
}

res EmissionAppendBody(ConstructEmission* emission, void* childList) {
    if (emission->bodyText != nullptr) {
        MemFree(emission->bodyText);
        emission->bodyText = nullptr;
    }
    return OutputAppendNodeList(emission->ot, childList, emission->hooks);
}

res EmissionFinish(ConstructEmission* emission, ScriptNode* node) {
    const uint32_t length = emission->ot->length;
    char* buffer = static_cast<char*>(PoolAlloc(node->statement->pool, length + 1));
    if (buffer == nullptr) return RES_NO_MEMORY;
    res r = OutputJoin(emission->ot, buffer);
    if (r != RES_OK) return r;
    node->output = buffer;
    node->outputLength = length;
    return RES_OK;
}

res EmissionEnd(ConstructEmission* emission, res r) {
    if (emission->bodyText != nullptr) {
        MemFree(emission->bodyText);
        emission->bodyText = nullptr;
    }
    if (emission->ot != nullptr) {
        OutputTextDestroy(emission->ot);
        emission->ot = nullptr;
    }
    return r;
}

res BuildConstructNode(StatementText* statement, uint32_t depth, NodeKind kind, res (*parse)(ScriptNode* node),
                       res (*destroy)(ScriptNode* node), ScriptNode** outNode) {
    ScriptNode* node = nullptr;
    res r = CreateStatementNode(statement, kind, depth, &node);
    if (r != RES_OK) return r;
    r = parse(node);
    if (r != RES_OK) {
        // The caller destroys the statement, and with it the node's memory.
        node->statement = nullptr;
        destroy(node);
        return r;
    }
    *outNode = node;
    return RES_OK;
}

res DestroyConstructNode(ScriptNode* node, void* tokenCopies, void* const* childLists, uint32_t childCount) {
    if (tokenCopies != nullptr) {
        ReleaseTokenPieces(tokenCopies);
        ListDestroy(tokenCopies, 0);
    }
    for (uint32_t i = 0; i < childCount; i++) {
        if (childLists[i] == nullptr) continue;
        DestroyNodeList(childLists[i]);
        ListDestroy(childLists[i], 0);
    }
    // The node lives in its statement's pool: nothing of it may be touched after this.
    if (node->statement != nullptr) DestroyStatementText(node->statement);
    return RES_OK;
}
