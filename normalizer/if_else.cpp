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
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    construct_emit::StrictSource source(&e, node->ifElse.thenChildren, node->ifElse.elseChildren);
    r = construct_emit::EmitKeywordHeader(source, static_cast<int32_t>(node->depth), "if", node->ifElse.condition);
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyIfNode(ScriptNode* node) {
    void* const lists[] = {node->ifElse.thenChildren, node->ifElse.elseChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
