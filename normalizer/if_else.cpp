// if statements: "if" glued to the condition, the then block and, when present, the else block,
// each one level deeper.
#include "normalizer/construct_emit.h"

res ParseIfNode(ScriptNode* node) {
    StatementText* statement = node->statement;
    res r = ExpectKeyword(statement, "if", nullptr);
    if (r != RES_OK) return r;
    r = NextToken(statement, &node->ifElse.condition);
    if (r != RES_OK) return r;
    r = ParseBracedBody(statement, node->depth + 1, &node->ifElse.thenChildren);
    if (r != RES_OK) return r;

    // Tokens after the else block are not examined.
    return ParseSecondBlock(statement, "else", node->depth + 1, &node->ifElse.elseChildren);
}

res EmitIfNode(ScriptNode* node) { return EmitIfNodeWith(node, nullptr); }

res EmitIfNodeWith(ScriptNode* node, const EmitHooks* hooks) {
    auto emit = [node](construct_emit::StrictSource& source, int32_t depth) {
        return construct_emit::EmitKeywordHeader(source, depth, "if", node->ifElse.condition);
    };
    return construct_emit::EmitStrictNode(node, hooks, node->ifElse.thenChildren, node->ifElse.elseChildren, emit);
}

res DestroyIfNode(ScriptNode* node) {
    void* const lists[] = {node->ifElse.thenChildren, node->ifElse.elseChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
