// foreach loops: "foreach" glued to the header, "{", the body one level deeper, "}".
#include "normalizer/construct_emit.h"

namespace {

res ParseForeachTokens(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "foreach", "Foreach");
    if (r != RES_OK) return r;
    // The whole header is kept as one token and handed back unchanged when emitting, unlike a for
    // loop's, which is split into parts.
    r = NextToken(statement, &node->foreachLoop.header);
    if (r != RES_OK) return r;
    // The body's depth is one more than the loop's, while a for loop keeps its body at its own
    // depth.
    return ParseBracedBody(statement, node->depth + 1, &node->foreachLoop.children);
}

}  // namespace

res BuildForeachNode(StatementText* statement, uint32_t depth, ScriptNode** outNode) {
    return BuildConstructNode(statement, depth, NODE_FOREACH, &ParseForeachTokens, &DestroyForeachNode, outNode);
}

res EmitForeachNode(ScriptNode* node) { return EmitForeachNodeWith(node, nullptr); }

res EmitForeachNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    auto emit = [node](construct_emit::StrictSource& source, int32_t depth) {
        return construct_emit::EmitKeywordHeader(source, depth, "foreach", node->foreachLoop.header);
    };
    // The null stands where an if passes its else children: a foreach has one block.
    return construct_emit::EmitStrictNode(node, hooks, node->foreachLoop.children, nullptr, emit);
}

res DestroyForeachNode(ScriptNode* node) {
    // The count passed below must match this array's length.
    void* const lists[] = {node->foreachLoop.children};
    return DestroyConstructNode(node, nullptr, lists, 1);
}
