// The nine statistics over generated trees, through the three services, and the walk and ratio
// steps on their own.
#include "tests/constructs/normalize.h"

namespace {

struct StatsCase {
    const char* name;
    std::string script;
    // The nine values in order: set commands, the built ones among them and their ratio;
    // statements, the built ones and their ratio; functions at depth 0, at depth 1 and deeper. The
    // ratios are in tenths, rounded down.
    StatValues stats;
};

class StatsTest : public BoundModuleTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsTest, CountsTheGeneratedTree) {
    std::string text;
    StatValues stats{};
    ASSERT_EQ(RunServices(Utf16(GetParam().script), &text, &stats), RES_OK);
    EXPECT_EQ(stats, GetParam().stats);
}

// A foreach, for or if node counts as one statement besides those in its body; function and try
// nodes do not. A statement counts as built once, however many built expressions it holds. In the
// first script 2 of 5 statements are built, giving 20 / 5 = 4, and its one set command is built,
// giving 10 / 1 = 10.
const StatsCase kStats[] = {
    {"FivePlainStatements",
     "set-variable x ('{0}' -f 'a')\n$b = ('x'+'y')\nwrite-host 1\nfunction f { write-host 2 }\nget-date",
     {1, 1, 10, 5, 2, 4, 1, 0, 0}},
    {"OnlyEmptyFunctions", "function a { }\nfunction b { function c { } }", {0, 0, 0, 0, 0, 0, 2, 1, 0}},
    {"FunctionDepths", "function a { function b { function c { function d { } } } }", {0, 0, 0, 0, 0, 0, 1, 1, 2}},
    {"ForHeaderWithTwoFormats", "for (('{0}' -f 'a') ('{0}' -f 'b')) { }", {0, 0, 0, 1, 1, 10, 0, 0, 0}},
    {"ForHeaderPlain", "for ($i = 0; $i -lt 2; $i++) { }", {0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"TryCountsOnlyItsStatements", "try { a } catch { ('a'+'b') }", {0, 0, 0, 2, 1, 5, 0, 0, 0}},
    {"StatementRatioTruncated", "$a = ('x'+'y')\n$b = ('p'+'q')\nwrite-host 1", {0, 0, 0, 3, 2, 6, 0, 0, 0}},
    {"SetRatioTruncated", "set-variable a ('x'+'y')\nset-variable b 1\nsv c 2", {3, 1, 3, 3, 1, 3, 0, 0, 0}},
    {"IfConditionAndElseBlock", "if ('a'+'b') { x } else { function f { } }", {0, 0, 0, 2, 1, 5, 0, 1, 0}},
    {"ForeachHeaderBuilt", "foreach ('{0}' -f 'x') { y }", {0, 0, 0, 2, 1, 5, 0, 0, 0}},
    {"FunctionInForBodyIsTopLevel", "for (;;) { function f { } }", {0, 0, 0, 1, 0, 0, 1, 0, 0}},
    {"TwoBuiltExpressionsCountOnce", "write-host ('a'+'b') ('c'+'d')", {0, 0, 0, 1, 1, 10, 0, 0, 0}},
    {"EmptyScript", "\n\n\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Constructs, StatsTest, ::testing::ValuesIn(kStats),
                         [](const auto& info) { return std::string(info.param.name); });

class StatsStepTest : public NormalizeTest {};

TEST_F(StatsStepTest, FinishStatsNeedsStatements) {
    ScriptStats stats{};
    // The seeds 7 and 9 are not 0, so that a reset by the early calls would show.
    stats.setCommandBuiltRatio = 7;
    stats.builtStatementRatio = 9;
    stats.builtStatementCount = 3;
    FinishStats(&stats);   // value 3 is 0: nothing changes
    EXPECT_EQ(stats.setCommandBuiltRatio, 7);
    EXPECT_EQ(stats.builtStatementRatio, 9);
    stats.statementCount = -1;
    FinishStats(&stats);
    EXPECT_EQ(stats.builtStatementRatio, 9);

    stats.statementCount = 4;
    stats.builtStatementCount = 0;
    // setCommandCount is still 0 here, so the set ratio has to become 0 without a division by it.
    FinishStats(&stats);   // both ratios are recomputed, and are 0 without built statements
    EXPECT_EQ(stats.builtStatementRatio, 0);
    EXPECT_EQ(stats.setCommandBuiltRatio, 0);

    stats.builtStatementCount = 3;
    stats.setCommandCount = 3;
    stats.setCommandBuiltCount = 2;
    FinishStats(&stats);
    EXPECT_EQ(stats.builtStatementRatio, 7);    // 30 / 4
    EXPECT_EQ(stats.setCommandBuiltRatio, 6);   // 20 / 3
}

TEST_F(StatsStepTest, UnknownKindEndsTheWalkKeepingEarlierCounts) {
    std::string text;
    ASSERT_EQ(Normalize("function f { a }", &text), RES_OK);
    ScriptNode* function = NodeAt(list_, 0);
    ScriptNode stray{};
    stray.kind = 5;
    ASSERT_EQ(ListAppend(function->function.children, &stray), RES_OK);
    ScriptStats stats{};
    // The walk has counted the function and its child a before it meets stray at index 1, and the
    // error does not undo those counts.
    EXPECT_EQ(AddNodeStats(function, &stats), RES_FAIL);
    EXPECT_EQ(stats.topFunctionCount, 1);
    EXPECT_EQ(stats.statementCount, 1);
    // Taken out before tear-down, which destroys the nodes still in the list: stray lives on the
    // stack.
    ASSERT_EQ(ListRemove(function->function.children, 1), RES_OK);

    for (NodeKind kind : {5u, 6u, 8u, 0xffffffffu}) {
        stray.kind = kind;
        EXPECT_EQ(AddNodeStats(&stray, &stats), RES_FAIL) << kind;
    }
}

TEST_F(StatsStepTest, WalkReadsFlagsAndFormsNotText) {
    // Before generation no flag or form is set: the constructs count, their contents do not.
    ASSERT_EQ(Parse("if ('a'+'b') { x }\nset-variable y ('a'+'b')"), RES_OK);
    ScriptStats stats{};
    for (uint32_t i = 0; i < CountOf(list_); i++) ASSERT_EQ(AddNodeStats(NodeAt(list_, i), &stats), RES_OK);
    // The if is the one statement counted. After generation the same tree would give 3, the if, x
    // and set-variable, with 2 of them built.
    EXPECT_EQ(stats.statementCount, 1);
    EXPECT_EQ(stats.builtStatementCount, 0);
    EXPECT_EQ(stats.setCommandCount, 0);
}

}  // namespace
