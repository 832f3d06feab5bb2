// foreach loops: "foreach" glued to the header, "{", the body one level deeper, "}".
#include "normalizer/construct_emit.h"

namespace {

res ParseForeachTokens(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "foreach", "Foreach");
    if (r != RES_OK) return r;
    r = NextToken(statement, &node->foreachLoop.header);
    if (r != RES_OK) return r;
    return ParseBracedBody(statement, node->depth + 1, &node->foreachLoop.children);
}

}  // namespace

res BuildForeachNode(StatementText* statement, uint32_t depth, ScriptNode** outNode) {
    ScriptNode* node = nullptr;
    res r = CreateStatementNode(statement, NODE_FOREACH, depth, &node);
    if (r != RES_OK) return r;
    r = ParseForeachTokens(node);
    if (r != RES_OK) {
        // The caller destroys the statement, and with it the node's memory.
        node->statement = nullptr;
        DestroyForeachNode(node);
        return r;
    }
    *outNode = node;
    return RES_OK;
}

res EmitForeachNode(ScriptNode* node) { return EmitForeachNodeWith(node, nullptr); }

res EmitForeachNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    construct_emit::StrictSource source(&e, node->foreachLoop.children, nullptr);
    r = construct_emit::EmitKeywordHeader(source, static_cast<int32_t>(node->depth), "foreach",
                                          node->foreachLoop.header);
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyForeachNode(ScriptNode* node) {
    void* const lists[] = {node->foreachLoop.children};
    return DestroyConstructNode(node, nullptr, lists, 1);
}
