// Function definitions: "Function name {", the body one level deeper, "}".
#include "normalizer/construct_emit.h"

namespace {

res ParseFunctionTokens(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "function", "Function");
    if (r != RES_OK) return r;
    r = NextToken(statement, &node->function.name);
    if (r != RES_OK) return r;
    return ParseBracedBody(statement, node->depth + 1, &node->function.children);
}

}  // namespace

res BuildFunctionNode(StatementText* statement, uint32_t depth, ScriptNode** outNode) {
    ScriptNode* node = nullptr;
    res r = CreateStatementNode(statement, NODE_FUNCTION, depth, &node);
    if (r != RES_OK) return r;
    r = ParseFunctionTokens(node);
    if (r != RES_OK) {
        // The caller destroys the statement, and with it the node's memory.
        node->statement = nullptr;
        DestroyFunctionNode(node);
        return r;
    }
    *outNode = node;
    return RES_OK;
}

res EmitFunctionNode(ScriptNode* node) { return EmitFunctionNodeWith(node, nullptr); }

res EmitFunctionNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    construct_emit::StrictSource source(&e, node->function.children, nullptr);
    r = construct_emit::EmitFunction(source, static_cast<int32_t>(node->depth), node->function.name, nullptr);
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyFunctionNode(ScriptNode* node) {
    void* const lists[] = {node->function.children};
    return DestroyConstructNode(node, nullptr, lists, 1);
}
