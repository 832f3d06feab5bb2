// Statement model: classification, the node dispatcher and node list destruction.
#include "normalizer/statement.h"

#include "normalizer/construct.h"
#include "normalizer/plain.h"
#include "normalizer/text.h"

// Turns one statement's text, or a range of tokens made earlier, into a ScriptNode: the first two
// tokens decide the kind, and the kind's table entry supplies the function that fills or makes the
// node. Node and statement live and die together, because the node is allocated in the statement's
// pool and points back to it. Until a build succeeds the statement belongs to the build step,
// which destroys it on failure; afterwards the node owns it. Lists of nodes are destroyed through
// the same table.
static_assert(offsetof(ScriptNode, kind) == 0);
static_assert(offsetof(ScriptNode, variant) == 4);
static_assert(offsetof(ScriptNode, simplifiedSeen) == 8);
static_assert(offsetof(ScriptNode, sourceStart) == 12);
static_assert(offsetof(ScriptNode, statement) == 16);
static_assert(offsetof(ScriptNode, plain) == 24);
static_assert(offsetof(ScriptNode, ifElse) == 24);
// IfFields, the largest union member with three 8-byte pointers, gives the union 24 bytes, so
// depth lands at 24 + 24 = 48.
static_assert(offsetof(ScriptNode, depth) == 48);
static_assert(offsetof(ScriptNode, sourceEnd) == 52);
static_assert(offsetof(ScriptNode, output) == 56);
static_assert(offsetof(ScriptNode, outputLength) == 64);
// The last field ends at 64 + 4 = 68, and the pointers' 8-byte alignment rounds the size up to 72.
static_assert(sizeof(ScriptNode) == 72);
static_assert(sizeof(PlainFields) == 16);
static_assert(sizeof(IfFields) == 24);

namespace {

// Null parse and build entries are no error for this kind: BuildNodeOn handles NODE_PLAIN before
// it looks at them.
const NodeKindOps kPlainOps = {nullptr, nullptr, &EmitPlainStatement, &DestroyPlainStatement};
const NodeKindOps kForOps = {&ParseForNode, nullptr, &EmitForNode, &DestroyForNode};
const NodeKindOps kForeachOps = {nullptr, &BuildForeachNode, &EmitForeachNode, &DestroyForeachNode};
const NodeKindOps kIfOps = {&ParseIfNode, nullptr, &EmitIfNode, &DestroyIfNode};
const NodeKindOps kTryOps = {&ParseTryNode, nullptr, &EmitTryNode, &DestroyTryNode};
const NodeKindOps kFunctionOps = {nullptr, &BuildFunctionNode, &EmitFunctionNode, &DestroyFunctionNode};

// A token's text as the classification sees it: lower-cased (A-Z only), and refused when it is
// empty or does not fit a working area of TEXT_BUFFER_SIZE bytes. The comparisons below fold
// case on the fly, which is the same as comparing a lower-cased copy.
res CheckTokenText(const ScriptToken* token) {
    const uint32_t length = StrLen(token->text);
    // The longest text accepted is TEXT_BUFFER_SIZE - 1 characters, which leaves a byte for the
    // NUL.
    if (length == 0 || length >= TEXT_BUFFER_SIZE) return RES_FAIL;
    return RES_OK;
}

}  // namespace

const NodeKindOps* FindNodeKindOps(NodeKind kind) {
    switch (kind) {
    case NODE_PLAIN: return &kPlainOps;
    case NODE_FOR: return &kForOps;
    case NODE_FOREACH: return &kForeachOps;
    case NODE_IF: return &kIfOps;
    case NODE_TRY: return &kTryOps;
    case NODE_FUNCTION: return &kFunctionOps;
    default: return nullptr;
    }
}

res CreateStatementNode(StatementText* statement, NodeKind kind, uint32_t depth, ScriptNode** outNode) {
    ScriptNode* node = static_cast<ScriptNode*>(PoolAlloc(statement->pool, sizeof(ScriptNode)));
    if (node == nullptr) return RES_NO_MEMORY;
    // The zero fill makes the child lists and output null, so a parse that fails half way hands
    // destroy no stray pointers.
    MemSet(node, 0, sizeof(ScriptNode));
    node->kind = kind;
    node->statement = statement;
    node->depth = depth;
    *outNode = node;
    return RES_OK;
}

// Fails without writing either output, and looks at no token past the second.
res ClassifyStatement(StatementText* statement, NodeKind* outKind, PlainVariant* outVariant) {
    if (statement->tokenCount == 0) return RES_FAIL;
    // The text of a lone token is not examined: "$x=1" has no blank to split it, so it is general
    // and not an assignment.
    if (statement->tokenCount == 1) {
        *outKind = NODE_PLAIN;
        *outVariant = PLAIN_GENERAL;
        return RES_OK;
    }
    void* first = nullptr;
    void* second = nullptr;
    res r = ListGet(statement->tokens, 0, &first);
    if (r != RES_OK) return r;
    r = ListGet(statement->tokens, 1, &second);
    if (r != RES_OK) return r;

    // Both tokens must pass, even where the first alone would settle the kind.
    r = CheckTokenText(static_cast<ScriptToken*>(first));
    if (r != RES_OK) return r;
    r = CheckTokenText(static_cast<ScriptToken*>(second));
    if (r != RES_OK) return r;
    const char* a = static_cast<ScriptToken*>(first)->text;
    const char* b = static_cast<ScriptToken*>(second)->text;

    NodeKind kind = NODE_PLAIN;
    PlainVariant variant = PLAIN_GENERAL;
    // The tests of this chain exclude one another, since names are compared whole ("set" does not
    // match "set-item") and the rest go by a first character no name has. A new prefix test would
    // make their order matter.
    if (TextIsLower(a, "set-variable") || TextIsLower(a, "sv") || TextIsLower(a, "set")) {
        variant = PLAIN_SET_COMMAND;
    } else if (TextIsLower(a, "set-item")) {
        variant = PLAIN_SET_ITEM;
    } else if (a[0] == '&' || a[0] == '.') {
        variant = PLAIN_INVOCATION;
    } else if (TextIsLower(a, "function")) {
        kind = NODE_FUNCTION;
    } else if (TextIsLower(a, "if")) {
        kind = NODE_IF;
    } else if (TextIsLower(a, "for")) {
        kind = NODE_FOR;
    } else if (TextIsLower(a, "foreach")) {
        kind = NODE_FOREACH;
    } else if (TextIsLower(a, "try")) {
        kind = NODE_TRY;
    } else if (TextIsLower(b, "=") && a[0] == '$' && statement->tokenCount >= 3) {
        // "$x = 1" gives the tokens "$x", "=" and "1" and ends here; "$x =" has only two and stays
        // PLAIN_GENERAL.
        variant = PLAIN_ASSIGNMENT;
    }
    *outKind = kind;
    *outVariant = variant;
    return RES_OK;
}

namespace {

// Classifies a statement and builds its node; on failure the statement is destroyed.
res BuildNodeOn(StatementText* statement, uint32_t depth, ScriptNode** outNode) {
    NodeKind kind = NODE_PLAIN;
    PlainVariant variant = PLAIN_GENERAL;
    ScriptNode* node = nullptr;
    res r = ClassifyStatement(statement, &kind, &variant);
    if (r == RES_OK) {
        const NodeKindOps* ops = FindNodeKindOps(kind);
        if (ops == nullptr) {
            r = RES_FAIL;
        } else if (kind == NODE_PLAIN) {
            r = CreateStatementNode(statement, kind, depth, &node);
            if (r == RES_OK) node->variant = variant;
        } else if (ops->parse != nullptr) {
            r = CreateStatementNode(statement, kind, depth, &node);
            if (r == RES_OK) {
                r = ops->parse(node);
                if (r != RES_OK) {
                    // The statement goes below; the destroy releases only the node's lists.
                    node->statement = nullptr;
                    // This has to run before DestroyStatementText below, because the node itself
                    // lies in the statement's pool.
                    ops->destroy(node);
                    node = nullptr;
                }
            }
        } else if (ops->build != nullptr) {
            // A builder that fails must leave the statement alive, as it is destroyed below and
            // would otherwise be freed twice.
            r = ops->build(statement, depth, &node);
        } else {
            r = RES_FAIL;
        }
    }
    if (r != RES_OK) {
        DestroyStatementText(statement);
        return r;
    }
    *outNode = node;
    return RES_OK;
}

}  // namespace

// The statement keeps text by pointer, while its tokens are copies in its own pool.
res BuildStatementNode(const char* text, uint32_t length, uint32_t depth, ScriptNode** outNode) {
    StatementText* statement = nullptr;
    res r = CreateStatementText(text, length, &statement);
    if (r != RES_OK) return r;
    return BuildNodeOn(statement, depth, outNode);
}

// The shared tokens stay in the pool they were made from, so that pool must outlive this node:
// destroying the node's statement still reads them to release their pieces. With first = 3 and end
// = 7 the statement has 4 tokens.
res BuildStatementNodeFromTokens(const char* text, uint32_t length, void* tokens, uint32_t first, uint32_t end,
                                 uint32_t depth, ScriptNode** outNode) {
    StatementText* statement = nullptr;
    res r = ShareStatementTokens(text, length, tokens, first, end, &statement);
    if (r != RES_OK) return r;
    return BuildNodeOn(statement, depth, outNode);
}

// Carries on past an element that cannot be fetched or has no destroy function, so that the others
// are still released. Afterwards the list's pointers must not be followed.
res DestroyNodeList(void* list) {
    uint32_t count = 0;
    res r = ListCount(list, &count);
    if (r != RES_OK) return r;
    res last = RES_OK;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        last = ListGet(list, i, &element);
        if (last != RES_OK) continue;
        ScriptNode* node = static_cast<ScriptNode*>(element);
        const NodeKindOps* ops = FindNodeKindOps(node->kind);
        if (ops == nullptr || ops->destroy == nullptr) continue;
        ops->destroy(node);
    }
    return last;
}
