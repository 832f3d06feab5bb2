// Function definitions: "Function name {", the body one level deeper, "}".
#include "normalizer/construct_emit.h"

namespace {

res ParseFunctionTokens(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "function", "Function");
    if (r != RES_OK) return r;
    // The keyword must be consumed first, since NextToken takes whatever token comes next as the
    // name. The body is read last, from the brace on.
    r = NextToken(statement, &node->function.name);
    if (r != RES_OK) return r;
    return ParseBracedBody(statement, node->depth + 1, &node->function.children);
}

}  // namespace

res BuildFunctionNode(StatementText* statement, uint32_t depth, ScriptNode** outNode) {
    return BuildConstructNode(statement, depth, NODE_FUNCTION, &ParseFunctionTokens, &DestroyFunctionNode, outNode);
}

// Without hooks this takes the same path as EmitFunctionNodeWith, so a change to the output
// belongs there.
res EmitFunctionNode(ScriptNode* node) { return EmitFunctionNodeWith(node, nullptr); }

res EmitFunctionNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    auto emit = [node](construct_emit::StrictSource& source, int32_t depth) {
        return construct_emit::EmitFunction(source, depth, node->function.name, nullptr);
    };
    // The children go in as the first block, and the null means there is no second one.
    return construct_emit::EmitStrictNode(node, hooks, node->function.children, nullptr, emit);
}

res DestroyFunctionNode(ScriptNode* node) {
    // The list holds the body's children only; the name token is not passed on.
    void* const lists[] = {node->function.children};
    return DestroyConstructNode(node, nullptr, lists, 1);
}
