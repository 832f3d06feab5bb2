// if statements: "if" glued to the condition, the then block and, when present, the else block,
// each one level deeper.
#include "normalizer/construct.h"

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
    const int32_t depth = static_cast<int32_t>(node->depth);
    r = OutputIndent(e.ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(e.ot, "if");
    if (r == RES_OK) r = EmissionAppendToken(&e, node->ifElse.condition, 0);
    if (r == RES_OK) r = OutputAppendLiteral(e.ot, "\n");
    r = EmissionAppendBlock(&e, r, depth, "{\n", node->ifElse.thenChildren);
    // The else block is written too, so that what the branch does is in the scanned text.
    if (node->ifElse.elseChildren != nullptr) r = EmissionAppendBlock(&e, r, depth, "else {\n", node->ifElse.elseChildren);
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

res DestroyIfNode(ScriptNode* node) {
    void* const lists[] = {node->ifElse.thenChildren, node->ifElse.elseChildren};
    return DestroyConstructNode(node, nullptr, lists, 2);
}
