// The nine statistics of a normalized script, counted over its generated statement tree.
#pragma once

#include "normalizer/statement.h"

constexpr uint32_t SCRIPT_STATS_COUNT = 9;

struct ScriptStats {
    int32_t setCommandCount;        // emitted PLAIN_SET_COMMAND statements
    int32_t setCommandBuiltCount;   // of those, the ones with a built expression
    int32_t setCommandBuiltRatio;   // tenths
    int32_t statementCount;         // emitted plain statements, for, foreach and if statements
    int32_t builtStatementCount;    // of those, the ones with a built expression
    int32_t builtStatementRatio;    // tenths
    int32_t topFunctionCount;       // function definitions at depth 0
    int32_t nestedFunctionCount;    // at depth 1
    int32_t deepFunctionCount;      // at depth 2 or more
};

// Adds the node and every node below it to stats. Must run after generation, which sets the
// plain statements' flags and the tokens' forms it reads.
res AddNodeStats(const ScriptNode* node, ScriptStats* stats);
// Derives the two ratios from the counts.
void FinishStats(ScriptStats* stats);
