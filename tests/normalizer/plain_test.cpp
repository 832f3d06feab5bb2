// Plain statement emission: canonical lines, the split of long parenthesised tokens and the
// statistic flags.
#include "tests/normalizer/normalizer_support.h"

namespace {

// Build records every node it makes, and TearDown destroys them before the base fixture is taken
// down. Tests therefore must not destroy a node themselves.
class PlainTest : public BoundModuleTest {
protected:
    void TearDown() override {
        for (ScriptNode* node : nodes_) DestroyPlainStatement(node);
        nodes_.clear();
        BoundModuleTest::TearDown();
    }
    ScriptNode* Build(const std::string& text, uint32_t depth = 0) {
        ScriptNode* node = nullptr;
        // A gtest ASSERT needs a function returning void, so a failure here is recorded and the
        // caller gets null. Callers that go on to use the node have to allow for that.
        EXPECT_EQ(BuildStatementNode(text.data(), static_cast<uint32_t>(text.size()), depth, &node), RES_OK);
        if (node != nullptr) nodes_.push_back(node);
        return node;
    }
    std::vector<ScriptNode*> nodes_;
};

// Flags besides emittedFlag, which every successful emission sets.
constexpr uint32_t SEEN = 1, SIMPLIFIED = 2, SET_EMITTED = 4, SET_SIMPLIFIED = 8;

// One row of the table. The line is compared exactly, with its indent of four spaces per depth and
// its trailing space, and flags combines the constants above. A flag left out of a row must be 0
// on the node, so each row also checks what is not set.
struct EmitCase {
    const char* name;
    const char* statement;
    uint32_t depth;
    const char* line;
    uint32_t flags;
};

class EmitCases : public PlainTest, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(EmitCases, WritesTheCanonicalLine) {
    const EmitCase& c = GetParam();
    ScriptNode* node = Build(c.statement, c.depth);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(EmitPlainStatement(node), RES_OK);
    ASSERT_NE(node->output, nullptr);
    EXPECT_EQ(std::string(node->output), c.line);
    // The length leaves out the terminating NUL.
    EXPECT_EQ(node->outputLength, StrLen(c.line));
    EXPECT_EQ(node->plain.emittedFlag, 1u);
    EXPECT_EQ(node->simplifiedSeen, (c.flags & SEEN) ? 1u : 0u);
    EXPECT_EQ(node->plain.simplifiedFlag, (c.flags & SIMPLIFIED) ? 1u : 0u);
    EXPECT_EQ(node->plain.setEmittedFlag, (c.flags & SET_EMITTED) ? 1u : 0u);
    EXPECT_EQ(node->plain.setSimplifiedFlag, (c.flags & SET_SIMPLIFIED) ? 1u : 0u);
    // A successful emission uses up all tokens, which is why a node can be emitted only once.
    EXPECT_EQ(node->statement->cursor, node->statement->tokenCount);
}

// Each expression is normally followed by one space, but a lead operator such as & is not. "(abc
// (d)e)" has 10 characters and is split into "abc ", "(d)" and "e"; the first piece keeps its own
// space, so two spaces follow abc. "(ab (c)d)" has 9 and stays whole. In "(a (b) (c))" the piece
// between the groups would be a single space, and it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, EmitCases,
    ::testing::Values(
        EmitCase{"LeadOperatorAndConcat", "& ('i'+'ex')", 0, "&iex ", SEEN | SIMPLIFIED},
        EmitCase{"SetCommand", "set-variable x ('a'+'b')", 1, "    set-variable x ab ",
                 SEEN | SIMPLIFIED | SET_EMITTED | SET_SIMPLIFIED},
        EmitCase{"Assignment", "$x = 'abc'", 0, "$x = 'abc' ", 0},
        EmitCase{"CutPieceKeepsItsSpace", "(iex ('a'+'b'))", 0, "iex  ab ", SEEN | SIMPLIFIED},
        // One cut: the piece is written, then the whole token after it.
        EmitCase{"OneCutWritesTheWholeTokenToo", "((cd) ef gh)", 0, "(cd) ((cd) ef gh) ", 0},
        EmitCase{"LoneSpaceBeforeGroupDropped", "(a (b) (c))", 0, "a  (b) (c) ", 0},
        EmitCase{"TenCharactersAreSplit", "(abc (d)e)", 0, "abc  (d) e ", 0},
        EmitCase{"NineCharactersAreNot", "(ab (c)d)", 0, "(ab (c)d) ", 0},
        EmitCase{"ShortGroupNeverSplit", "('a'+'b')", 0, "ab ", SEEN | SIMPLIFIED},
        EmitCase{"InnerGroupCutAndSimplified", "(('a'+'b'))", 0, "ab ", SEEN | SIMPLIFIED},
        EmitCase{"GroupWithoutInnerParensIsCopiedWhole", "('{1}{0}' -f 'ex','i')", 0, "iex ", SEEN | SIMPLIFIED},
        EmitCase{"LeadOperatorAlone", "$", 2, "        $", 0},
        EmitCase{"LeadOperatorGluesToNext", ". ./lib.ps1", 0, "../lib.ps1 ", 0},
        EmitCase{"LongerFirstTokenIsNoLead", "$a b", 0, "$a b ", 0},
        EmitCase{"TwoSimplifiedSetEachFlagOnce", "write ('a'+'b') ('c'+'d')", 0, "write ab cd ", SEEN | SIMPLIFIED},
        EmitCase{"SetCommandWithoutSimplification", "set x 1", 0, "set x 1 ", SET_EMITTED},
        EmitCase{"SemicolonIsAnExpression", "a;", 3, "            a ; ", 0}));

// The failed second call leaves the first output in place: same pointer, neither replaced nor
// cleared.
TEST_F(PlainTest, SecondEmissionFindsNoTokenLeft) {
    ScriptNode* node = Build("a b");
    ASSERT_EQ(EmitPlainStatement(node), RES_OK);
    char* first = node->output;
    EXPECT_EQ(EmitPlainStatement(node), RES_UNEXPECTED_END);
    EXPECT_EQ(node->output, first);
}

TEST_F(PlainTest, SimplifierFailureStopsTheEmission) {
    // The placeholder names an argument that is not there.
    ScriptNode* node = Build("x ('{1}' -f 'a')");
    EXPECT_NE(EmitPlainStatement(node), RES_OK);
    EXPECT_EQ(node->output, nullptr);
    EXPECT_EQ(node->outputLength, 0u);
}

// Calls SplitParenToken directly. The node built from "x" only supplies a statement, with its
// token pool and its ownedTokens list, and expressions_ receives the pieces. TearDown destroys
// that list before PlainTest destroys the node.
class SplitTest : public PlainTest {
protected:
    void SetUp() override {
        PlainTest::SetUp();
        node_ = Build("x");
        ASSERT_NE(node_, nullptr);
        ASSERT_EQ(ListCreate(&expressions_), RES_OK);
    }
    void TearDown() override {
        ListDestroy(expressions_, 0);
        PlainTest::TearDown();
    }
    // The token is made in the statement's pool but added to neither list here, so what the tests
    // find in the lists was put there by SplitParenToken. Its result is returned unchecked because
    // some tests expect a failure.
    res Split(const std::string& text) {
        ScriptToken* token = nullptr;
        EXPECT_EQ(CreateToken(node_->statement->pool, text.data(), static_cast<uint32_t>(text.size()), &token),
                  RES_OK);
        return SplitParenToken(node_->statement, expressions_, token);
    }
    ScriptNode* node_ = nullptr;
    void* expressions_ = nullptr;
};

// Blanks before the group and the text after its closing parenthesis appear in no piece. The
// spaces inside the group stay with the pieces, as in "a " and " c".
TEST_F(SplitTest, CutsSubExpressionsIntoBothLists) {
    ASSERT_EQ(Split("  (a (b) c) zzz"), RES_OK);
    const std::vector<std::string> cuts = {"a ", "(b)", " c"};
    EXPECT_EQ(normtest::TokenTexts(expressions_), cuts);
    EXPECT_EQ(normtest::TokenTexts(node_->statement->ownedTokens), cuts);
}

// With no cut made, the whole token becomes the single expression, outer parentheses included.
TEST_F(SplitTest, QuotedParenthesesAreNotCut) {
    ASSERT_EQ(Split("(x ')(' \"(\" y)"), RES_OK);
    EXPECT_EQ(normtest::TokenTexts(expressions_), std::vector<std::string>{"(x ')(' \"(\" y)"});
}

TEST_F(SplitTest, Failures) {
    EXPECT_EQ(Split("(abc (d) e"), RES_FAIL);   // the group never closes
    EXPECT_EQ(Split("()"), RES_FAIL);           // nothing in it, nothing cut
    EXPECT_EQ(Split("((a)"), RES_FAIL);
    // The pieces cut before a failure stay with the statement.
    EXPECT_EQ(normtest::TokenTexts(node_->statement->ownedTokens), (std::vector<std::string>{"abc ", "(d)", "(a)"}));
}

}  // namespace
