// try statements: "try{", the try block and, when present, "catch {" and the catch block, each
// one level deeper.
#include "normalizer/construct.h"

res ParseTryNode(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "try", "Try");
    if (r != RES_OK) return r;
    r = ParseBracedBody(statement, node->depth + 1, &node->tryCatch.tryChildren);
    if (r != RES_OK) return r;

    if (statement->cursor >= statement->tokenCount) return RES_OK;
    ScriptToken* next = nullptr;
    r = PeekToken(statement, &next);
    if (r == RES_UNEXPECTED_END) return RES_OK;
    if (r != RES_OK) return r;
    if (!TokenIs(next, "catch")) return RES_FAIL;
    r = NextToken(statement, &next);
    if (r != RES_OK) return r;
    // Tokens after the catch block (a finally block, a second catch) are not examined.
    return ParseBracedBody(statement, node->depth + 1, &node->tryCatch.catchChildren);
}

res EmitTryNode(ScriptNode* node) { return EmitTryNodeWith(node, nullptr); }

res EmitTryNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    const int32_t depth = static_cast<int32_t>(node->depth);
    r = OutputIndent(e.ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(e.ot, "try{\n");
    if (r == RES_OK) r = EmissionAppendBody(&e, node->tryCatch.tryChildren);
    if (r == RES_OK) r = OutputIndent(e.ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(e.ot, "}\n");
    if (node->tryCatch.catchChildren != nullptr) {
        if (r == RES_OK) r = OutputIndent(e.ot, depth);
        if (r == RES_OK) r = OutputAppendLiteral(e.ot, "catch {\n");
        if (r == RES_OK) r = EmissionAppendBody(&e, node->tryCatch.catchChildren);
        if (r == RES_OK) r = OutputIndent(e.ot, depth);
        if (r == RES_OK) r = OutputAppendLiteral(e.ot, "}\n");
    }
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyTryNode(ScriptNode* node) {
    void* const lists[] = {node->tryCatch.tryChildren, node->tryCatch.catchChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
