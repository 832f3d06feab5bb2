// Statement model: classification by the first two tokens, the dispatcher and node lists.
#include "tests/normalizer/normalizer_support.h"

namespace {

// Checks how a statement's text becomes a node. The text is cut into tokens, the leading tokens
// decide a kind and a variant, and the kind selects a table row holding the functions that parse,
// build, emit and destroy. The parameterized suites send rows of texts through ClassifyStatement
// and BuildStatementNode, while the single tests cover edited tokens, missing tokens, pool
// ownership and lists of nodes. A test destroys the statements and nodes it created, because the
// inherited fixture checks for what was left behind.
class StatementTest : public BoundModuleTest {};

struct ClassifyCase {
    const char* text;
    NodeKind kind;
    // The rows for the construct kinds expect PLAIN_GENERAL here, so the variant tells statements
    // apart only beside NODE_PLAIN.
    PlainVariant variant;
};

class ClassifyCases : public StatementTest, public ::testing::WithParamInterface<ClassifyCase> {};

TEST_P(ClassifyCases, ClassifiesByFirstTwoTokens) {
    const ClassifyCase& c = GetParam();
    StatementText* st = nullptr;
    ASSERT_EQ(CreateStatementText(c.text, StrLen(c.text), &st), RES_OK);
    // Both results start at 99, so a call that returned RES_OK without storing them would show up
    // in the comparisons below.
    NodeKind kind = 99;
    PlainVariant variant = 99;
    EXPECT_EQ(ClassifyStatement(st, &kind, &variant), RES_OK);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(variant, c.variant);
    // Classification looks at the tokens without taking them, so the cursor still stands at token
    // 0 for whatever reads the statement next.
    EXPECT_EQ(st->cursor, 0u);
    DestroyStatementText(st);
}

// Spacing matters because the tokenizer cuts first. "$a = 1" gives "$a", "=" and "1" and is an
// assignment; "$a=1" is a single token and stays general, as do "$a =" with nothing after the sign
// and "a = 1" without the dollar. "&$cmd x" starts with the token "&$cmd", so the ampersand counts
// even when glued to its operand. A lone "function" is general, and "'if' x" keeps its quotes in
// the token and so is no keyword.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClassifyCases,
    ::testing::Values(ClassifyCase{"Set-Variable x 1", NODE_PLAIN, PLAIN_SET_COMMAND},
                      ClassifyCase{"SV x 1", NODE_PLAIN, PLAIN_SET_COMMAND},
                      ClassifyCase{"set x 1", NODE_PLAIN, PLAIN_SET_COMMAND},
                      ClassifyCase{"Set-Item env:x 1", NODE_PLAIN, PLAIN_SET_ITEM},
                      ClassifyCase{"& $cmd", NODE_PLAIN, PLAIN_INVOCATION},
                      ClassifyCase{". ./lib.ps1", NODE_PLAIN, PLAIN_INVOCATION},
                      ClassifyCase{"&$cmd x", NODE_PLAIN, PLAIN_INVOCATION},
                      ClassifyCase{"$a = 1", NODE_PLAIN, PLAIN_ASSIGNMENT},
                      ClassifyCase{"$a =", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"a = 1", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"$a=1", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"Get-Process", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"function", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"Function f { }", NODE_FUNCTION, PLAIN_GENERAL},
                      ClassifyCase{"if ($x) { }", NODE_IF, PLAIN_GENERAL},
                      ClassifyCase{"for ($i=0; $i -lt 3; $i++) { }", NODE_FOR, PLAIN_GENERAL},
                      ClassifyCase{"FOREACH ($x in $y) { }", NODE_FOREACH, PLAIN_GENERAL},
                      ClassifyCase{"try { }", NODE_TRY, PLAIN_GENERAL},
                      // Earlier rows win: a set command whose second word is "=".
                      ClassifyCase{"set = 1", NODE_PLAIN, PLAIN_SET_COMMAND},
                      ClassifyCase{"else { }", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"catch { }", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"param($p)", NODE_PLAIN, PLAIN_GENERAL},
                      ClassifyCase{"'if' x", NODE_PLAIN, PLAIN_GENERAL}));

TEST_F(StatementTest, ClassificationComparesLowerCasedCopies) {
    StatementText* st = nullptr;
    ASSERT_EQ(CreateStatementText("set x", 5, &st), RES_OK);
    void* element = nullptr;
    ASSERT_EQ(ListGet(st->tokens, 0, &element), RES_OK);
    ScriptToken* first = static_cast<ScriptToken*>(element);
    // The tokenizer lowers unquoted words, so mixed case has to be written into the token by hand
    // to reach the comparison.
    first->text[0] = 'S';
    first->text[2] = 'T';
    NodeKind kind = 99;
    PlainVariant variant = 99;
    EXPECT_EQ(ClassifyStatement(st, &kind, &variant), RES_OK);
    EXPECT_EQ(variant, PLAIN_SET_COMMAND);
    EXPECT_STREQ(first->text, "SeT");  // the token itself is not changed

    // An empty token text fails the classification.
    first->text[0] = '\0';
    EXPECT_EQ(ClassifyStatement(st, &kind, &variant), RES_FAIL);
    DestroyStatementText(st);
}

// Three blanks tokenize successfully into an empty list, so creation returns RES_OK and it is the
// classification that fails, leaving kind at its preset value.
TEST_F(StatementTest, StatementWithoutTokensFails) {
    StatementText* st = nullptr;
    ASSERT_EQ(CreateStatementText("   ", 3, &st), RES_OK);
    NodeKind kind = 99;
    PlainVariant variant = 99;
    EXPECT_EQ(ClassifyStatement(st, &kind, &variant), RES_FAIL);
    EXPECT_EQ(kind, 99u);
    DestroyStatementText(st);
}

TEST_F(StatementTest, BuildsPlainNodeInItsStatementPool) {
    const char text[] = "Set x 1";
    ScriptNode* node = nullptr;
    // The seven bytes give the tokens "set", "x" and "1"; the first selects the variant, and the
    // depth argument 3 is stored in the node as passed.
    ASSERT_EQ(BuildStatementNode(text, 7, 3, &node), RES_OK);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->kind, NODE_PLAIN);
    EXPECT_EQ(node->variant, PLAIN_SET_COMMAND);
    EXPECT_EQ(node->depth, 3u);
    EXPECT_EQ(node->output, nullptr);
    EXPECT_EQ(node->outputLength, 0u);
    EXPECT_EQ(node->simplifiedSeen, 0u);
    EXPECT_EQ(node->plain.emittedFlag, 0u);
    ASSERT_NE(node->statement, nullptr);
    EXPECT_EQ(node->statement->tokenCount, 3u);
    // The node is pool memory: only the pool and the statement record are live blocks.
    const uint64_t blocks = host::Account().liveBlocks;
    // The node lives in the pool of its own statement, so neither node nor node->statement may be
    // read after this call. The block count is therefore taken before it, and a drop of exactly
    // one shows that the node had no block of its own.
    EXPECT_EQ(DestroyPlainStatement(node), RES_OK);
    EXPECT_EQ(host::Account().liveBlocks, blocks - 1);
}

struct BuildFailCase {
    const char* text;
    res result;
};

class BuildFailures : public StatementTest, public ::testing::WithParamInterface<BuildFailCase> {};

TEST_P(BuildFailures, LeaveNothingAndTheSlotUnchanged) {
    const BuildFailCase& c = GetParam();
    // The address is never dereferenced. It is a non-null marker that shows the output slot is
    // written on success only, where a null start could not tell "untouched" from "cleared".
    ScriptNode* sentinel = reinterpret_cast<ScriptNode*>(0x10);
    ScriptNode* node = sentinel;
    EXPECT_EQ(BuildStatementNode(c.text, StrLen(c.text), 0, &node), c.result);
    EXPECT_EQ(node, sentinel);
}

// The blank and empty texts yield no tokens and fail in classification. The others fail while
// being cut: a closing parenthesis without an opening one, a quote left open, and parentheses
// nested deeper than the tokenizer's limit of nineteen.
INSTANTIATE_TEST_SUITE_P(
    Statements, BuildFailures,
    ::testing::Values(BuildFailCase{"   ", RES_FAIL}, BuildFailCase{"", RES_FAIL},
                      BuildFailCase{"a)", RES_FAIL}, BuildFailCase{"'abc", RES_FAIL},
                      BuildFailCase{"x (((((((((((((((((((((a)))))))))))))))))))))", RES_FAIL}));

// A construct kind whose parser is not in the kind table fails the statement and leaves
// nothing behind.
TEST_F(StatementTest, ConstructWithoutParserFails) {
    struct Construct {
        const char* text;
        NodeKind kind;
    };
    const Construct constructs[] = {{"function f { a }", NODE_FUNCTION}, {"if ($x) { a }", NODE_IF},
                                    {"for (;;) { a }", NODE_FOR}, {"foreach ($a in $b) { a }", NODE_FOREACH},
                                    {"try { a }", NODE_TRY}};
    uint32_t checked = 0;
    for (const Construct& c : constructs) {
        const NodeKindOps* ops = FindNodeKindOps(c.kind);
        ASSERT_NE(ops, nullptr);
        // A kind whose row already has a parse or build function is passed over, so the test holds
        // whichever constructs the table supports.
        if (ops->parse != nullptr || ops->build != nullptr) continue;
        ScriptNode* sentinel = reinterpret_cast<ScriptNode*>(0x10);
        ScriptNode* node = sentinel;
        // These texts are well formed and tokenize, so the failure comes from the table row and
        // not from the cutting.
        EXPECT_EQ(BuildStatementNode(c.text, StrLen(c.text), 0, &node), RES_FAIL) << c.text;
        EXPECT_EQ(node, sentinel);
        checked++;
    }
    // When the loop passed over every construct nothing was compared, and the test reports a skip
    // instead of a pass.
    if (checked == 0) GTEST_SKIP() << "every construct has its parser";
}

TEST_F(StatementTest, NodeKindTableCoversExactlyTheSixKinds) {
    for (NodeKind kind : {NODE_PLAIN, NODE_FOR, NODE_FOREACH, NODE_IF, NODE_TRY, NODE_FUNCTION}) {
        EXPECT_NE(FindNodeKindOps(kind), nullptr) << kind;
    }
    // Kind numbers are not contiguous, so a lookup can miss between valid values; it returns null,
    // which callers have to test before using the row.
    for (NodeKind kind : {5u, 6u, 8u, 0xFFFFFFFFu}) EXPECT_EQ(FindNodeKindOps(kind), nullptr) << kind;
    const NodeKindOps* plain = FindNodeKindOps(NODE_PLAIN);
    EXPECT_EQ(plain->emit, &EmitPlainStatement);
    EXPECT_EQ(plain->destroy, &DestroyPlainStatement);
}

TEST_F(StatementTest, DestroyNodeListSkipsKindsOutsideTheTable) {
    void* list = nullptr;
    ASSERT_EQ(ListCreate(&list), RES_OK);
    // An empty list is valid input and returns RES_OK.
    EXPECT_EQ(DestroyNodeList(list), RES_OK);

    // This node is on the stack and has no statement or pool, so destroying it would release
    // memory that was never allocated. Placing it first also shows that an unknown kind does not
    // stop the walk before the plain node.
    ScriptNode stray{};
    stray.kind = 5;
    ScriptNode* plain = nullptr;
    ASSERT_EQ(BuildStatementNode("a b", 3, 0, &plain), RES_OK);
    ASSERT_EQ(ListAppend(list, &stray), RES_OK);
    ASSERT_EQ(ListAppend(list, plain), RES_OK);
    // The plain node is released (the fixture checks), the stray one left alone.
    EXPECT_EQ(DestroyNodeList(list), RES_OK);
    EXPECT_EQ(stray.kind, 5u);
    // DestroyNodeList releases nodes but leaves the list and its entries in place. The second
    // entry now points to a released node, so the list may be counted and freed but its nodes no
    // longer read.
    EXPECT_EQ(normtest::ListSize(list), 2u);
    ListDestroy(list, 0);
}

}  // namespace
