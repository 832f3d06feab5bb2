// Script statistics: a depth-first walk over the statement tree and the two ratios.
#include "normalizer/stats.h"

// Adds up counts for a statement tree by mutual recursion: AddNodeStats counts one node and passes
// its child lists to AddListStats, which calls it back for each element. Both only add to the
// caller's ScriptStats, so the record must start at zero. FinishStats comes last, once the whole
// tree is counted, and turns the counts into ratios.
static_assert(sizeof(ScriptStats) == 36);
static_assert(offsetof(ScriptStats, setCommandCount) == 0);
static_assert(offsetof(ScriptStats, statementCount) == 12);
static_assert(offsetof(ScriptStats, builtStatementRatio) == 20);
static_assert(offsetof(ScriptStats, deepFunctionCount) == 32);

namespace {

// CreateToken starts a token as FORM_PLAIN, so one whose form was never changed counts as not
// built.
bool IsBuilt(const ScriptToken* token) {
    return token->form == FORM_FORMAT || token->form == FORM_CONCAT;
}

// Stops at the first failure and leaves what was already added in stats, so the counts are only
// complete on RES_OK.
res AddListStats(void* list, ScriptStats* stats) {
    uint32_t count = 0;
    res r = ListCount(list, &count);
    if (r != RES_OK) return r;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        r = ListGet(list, i, &element);
        if (r != RES_OK) return r;
        r = AddNodeStats(static_cast<const ScriptNode*>(element), stats);
        if (r != RES_OK) return r;
    }
    return RES_OK;
}

// Counts one for, foreach or if statement, built when its header or condition is.
void AddConstructCount(ScriptStats* stats, bool built) {
    stats->statementCount += 1;
    if (built) stats->builtStatementCount += 1;
}

}  // namespace

res AddNodeStats(const ScriptNode* node, ScriptStats* stats) {
    switch (node->kind) {
    case NODE_PLAIN:
        // The flags are added as numbers, so they must be 0 or 1; a statement that was not emitted
        // adds nothing here.
        stats->statementCount += static_cast<int32_t>(node->plain.emittedFlag);
        stats->builtStatementCount += static_cast<int32_t>(node->plain.simplifiedFlag);
        stats->setCommandCount += static_cast<int32_t>(node->plain.setEmittedFlag);
        stats->setCommandBuiltCount += static_cast<int32_t>(node->plain.setSimplifiedFlag);
        return RES_OK;
    case NODE_FOR: {
        uint32_t count = 0;
        res r = ListCount(node->forLoop.headerParts, &count);
        if (r != RES_OK) return r;
        bool built = false;
        // One built part is enough, so a header with two of them still counts as one built
        // statement.
        for (uint32_t i = 0; i < count && !built; i++) {
            void* part = nullptr;
            r = ListGet(node->forLoop.headerParts, i, &part);
            if (r != RES_OK) return r;
            built = IsBuilt(static_cast<const ScriptToken*>(part));
        }
        AddConstructCount(stats, built);
        return AddListStats(node->forLoop.children, stats);
    }
    case NODE_FOREACH:
        AddConstructCount(stats, IsBuilt(node->foreachLoop.header));
        return AddListStats(node->foreachLoop.children, stats);
    case NODE_IF: {
        AddConstructCount(stats, IsBuilt(node->ifElse.condition));
        res r = AddListStats(node->ifElse.thenChildren, stats);
        // A null else list means there is nothing more to count, whereas the then list is read
        // without such a test.
        if (r != RES_OK || node->ifElse.elseChildren == nullptr) return r;
        return AddListStats(node->ifElse.elseChildren, stats);
    }
    // The try itself is not counted, only the statements in its bodies.
    case NODE_TRY: {
        res r = AddListStats(node->tryCatch.tryChildren, stats);
        if (r != RES_OK || node->tryCatch.catchChildren == nullptr) return r;
        return AddListStats(node->tryCatch.catchChildren, stats);
    }
    case NODE_FUNCTION:
        // Definitions are counted by depth alone and stay out of statementCount, though the
        // statements in their bodies go into it.
        if (node->depth == 0) {
            stats->topFunctionCount += 1;
        } else if (node->depth == 1) {
            stats->nestedFunctionCount += 1;
        } else {
            stats->deepFunctionCount += 1;
        }
        return AddListStats(node->function.children, stats);
    default:
        return RES_FAIL;
    }
}

void FinishStats(ScriptStats* stats) {
    // With no statements both ratios keep the values they came with, and the division below never
    // sees a zero.
    if (stats->statementCount <= 0) return;
    stats->builtStatementRatio = 0;
    if (stats->builtStatementCount > 0) {
        // Integer division rounds down: 3 built of 7 gives 30 / 7 = 4, and 1 of 20 gives 0.
        stats->builtStatementRatio = stats->builtStatementCount * 10 / stats->statementCount;
    }
    stats->setCommandBuiltRatio = 0;
    // Every statement of value 1 is counted in value 0 too; the guard only keeps a malformed
    // tree from dividing by zero.
    if (stats->setCommandBuiltCount > 0 && stats->setCommandCount > 0) {
        stats->setCommandBuiltRatio = stats->setCommandBuiltCount * 10 / stats->setCommandCount;
    }
}
