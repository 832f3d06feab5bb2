// for loops: the header split into its own tokens, "for( part part ... )", then "{" with the
// body, read at the loop's own depth, following it directly, and "}".
#include "normalizer/construct_emit.h"

namespace {

// Copies every token of the inner statement into the for statement's pool and appends the
// copies to headerParts.
res CopyHeaderParts(ScriptNode* node, StatementText* inner) {
    void* pool = node->statement->pool;
    for (;;) {
        ScriptToken* token = nullptr;
        res r = NextToken(inner, &token);
        if (r == RES_UNEXPECTED_END) return RES_OK;
        if (r != RES_OK) return r;
        ScriptToken* part = nullptr;
        r = CreateToken(pool, token->text, StrLen(token->text), &part);
        if (r != RES_OK) return r;
        part->form = token->form;
        r = ListAppend(node->forLoop.headerParts, part);
        if (r != RES_OK) return r;
    }
}

}  // namespace

res SplitForHeader(ScriptNode* node, ScriptToken* header) {
    const uint32_t n = StrLen(header->text);
    if (n <= 2 || header->text[0] != '(' || header->text[n - 1] != ')') return RES_FAIL;

    char* innerText = static_cast<char*>(MemAlloc(n - 1));
    if (innerText == nullptr) return RES_NO_MEMORY;
    MemCopy(innerText, header->text + 1, n - 2);
    innerText[n - 2] = '\0';

    StatementText* inner = nullptr;
    res r = CreateStatementText(innerText, n - 2, &inner);
    if (r == RES_OK) {
        void* parts = nullptr;
        r = ListCreate(&parts);
        if (r == RES_OK) {
            node->forLoop.headerParts = parts;
            r = CopyHeaderParts(node, inner);
        }
        DestroyStatementText(inner);
    }
    MemFree(innerText);
    return r;
}

res ParseForNode(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "for", nullptr);
    if (r != RES_OK) return r;
    ScriptToken* header = nullptr;
    r = NextToken(statement, &header);
    if (r != RES_OK) return r;
    r = SplitForHeader(node, header);
    if (r != RES_OK) return r;
    ScriptToken* brace = nullptr;
    r = PeekToken(statement, &brace);
    if (r != RES_OK) return r;
    if (!TokenIs(brace, "{")) return RES_FAIL;
    // The body stays at the loop's own depth.
    return ParseBracedBody(statement, node->depth, &node->forLoop.children);
}

res EmitForNode(ScriptNode* node) { return EmitForNodeWith(node, nullptr); }

res EmitForNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    auto emit = [node](construct_emit::StrictSource& source, int32_t depth) {
        return construct_emit::EmitFor(source, depth, node->forLoop.headerParts);
    };
    return construct_emit::EmitStrictNode(node, hooks, node->forLoop.children, nullptr, emit);
}

res DestroyForNode(ScriptNode* node) {
    void* const lists[] = {node->forLoop.children};
    return DestroyConstructNode(node, node->forLoop.headerParts, lists, 1);
}
