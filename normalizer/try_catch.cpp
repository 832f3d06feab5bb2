// try statements: "try{", the try block and, when present, "catch {" and the catch block, each
// one level deeper.
#include "normalizer/construct.h"

res ParseTryNode(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "try", "Try");
    if (r != RES_OK) return r;
    r = ParseBracedBody(statement, node->depth + 1, &node->tryCatch.tryChildren);
    if (r != RES_OK) return r;

    // Tokens after the catch block (a finally block, a second catch) are not examined.
    return ParseSecondBlock(statement, "catch", node->depth + 1, &node->tryCatch.catchChildren);
}

res EmitTryNode(ScriptNode* node) { return EmitTryNodeWith(node, nullptr); }

res EmitTryNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    const int32_t depth = static_cast<int32_t>(node->depth);
    r = EmissionAppendBlock(&e, r, depth, "try{\n", node->tryCatch.tryChildren);
    if (node->tryCatch.catchChildren != nullptr)
        r = EmissionAppendBlock(&e, r, depth, "catch {\n", node->tryCatch.catchChildren);
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyTryNode(ScriptNode* node) {
    void* const lists[] = {node->tryCatch.tryChildren, node->tryCatch.catchChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
