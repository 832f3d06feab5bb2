// try statements: "try{", the try block and, when present, "catch {" and the catch block, each
// one level deeper.
#include "normalizer/construct_emit.h"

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
    auto emit = [](construct_emit::StrictSource& source, int32_t depth) {
        return construct_emit::EmitTry(source, depth);
    };
    return construct_emit::EmitStrictNode(node, hooks, node->tryCatch.tryChildren, node->tryCatch.catchChildren, emit);
}

res DestroyTryNode(ScriptNode* node) {
    void* const lists[] = {node->tryCatch.tryChildren, node->tryCatch.catchChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
