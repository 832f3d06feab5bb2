// The construct parsers called directly on statements whose tokens a test may rewrite: the
// keyword forms each accepts, missing tokens, braced bodies and the for header split.
#include "tests/constructs/normalize.h"

namespace {

// Makes a StatementText of text and replaces the text of one token (index -1: none).
StatementText* MakeStatement(const std::string& text, int replaceIndex = -1, const char* replacement = nullptr) {
    StatementText* st = nullptr;
    EXPECT_EQ(CreateStatementText(text.data(), static_cast<uint32_t>(text.size()), &st), RES_OK);
    // Index -1 leaves the text as it was tokenized. A failed creation also returns here, as null,
    // which the callers check with ASSERT_NE; this function returns a value, so it cannot use
    // ASSERT itself.
    if (st == nullptr || replaceIndex < 0) return st;
    void* element = nullptr;
    EXPECT_EQ(ListGet(st->tokens, static_cast<uint32_t>(replaceIndex), &element), RES_OK);
    ScriptToken* fresh = nullptr;
    // The new text comes from the statement's own pool, so it lives as long as the statement whose
    // token will point at it.
    EXPECT_EQ(CreateToken(st->pool, replacement, StrLen(replacement), &fresh), RES_OK);
    auto* token = static_cast<ScriptToken*>(element);
    token->text = fresh->text;
    token->size = fresh->size;
    return st;
}

// Runs the construct's parse as the dispatcher does, with its failure protocol; returns the
// parser's code and releases everything.
res RunConstructParse(NodeKind kind, StatementText* st) {
    ScriptNode* node = nullptr;
    if (kind == NODE_FUNCTION || kind == NODE_FOREACH) {
        // A made-up address that is not read through: a null start value could not tell an
        // untouched slot from one the builder set to null.
        ScriptNode* untouched = reinterpret_cast<ScriptNode*>(0x1);
        node = untouched;
        res r = kind == NODE_FUNCTION ? BuildFunctionNode(st, 0, &node) : BuildForeachNode(st, 0, &node);
        if (r != RES_OK) {
            EXPECT_EQ(node, untouched) << "the node slot was written on failure";
            // A failed build leaves the statement with the caller. After a successful one the node
            // holds it, and destroying the node is the whole release.
            DestroyStatementText(st);
            return r;
        }
        EXPECT_EQ(node->kind, kind);
        EXPECT_EQ(node->statement, st);
        return kind == NODE_FUNCTION ? DestroyFunctionNode(node) : DestroyForeachNode(node);
    }
    // The for, if and try parsers fill a node that already exists, so it is created here first, at
    // depth 0. The function and foreach builders above create their own.
    EXPECT_EQ(CreateStatementNode(st, kind, 0, &node), RES_OK);
    res (*parse)(ScriptNode*) = kind == NODE_FOR ? &ParseForNode : kind == NODE_IF ? &ParseIfNode : &ParseTryNode;
    res (*destroy)(ScriptNode*) = kind == NODE_FOR  ? &DestroyForNode
                                  : kind == NODE_IF ? &DestroyIfNode
                                                    : &DestroyTryNode;
    res r = parse(node);
    if (r != RES_OK) {
        // The statement is detached before the node is destroyed, because destroying a node also
        // releases the statement it holds, and the release below would then be a second one. The
        // destroy still has to run, to free the node and what the parse attached before it failed.
        node->statement = nullptr;
        EXPECT_EQ(destroy(node), RES_OK);
        DestroyStatementText(st);
        return r;
    }
    EXPECT_EQ(destroy(node), RES_OK);
    return RES_OK;
}

// One parse of text, with the token at replaceIndex rewritten first. Tokenizing lower-cases plain
// words, so a capitalised keyword reaches the parser by rewriting. In "if ($a) { } else { }" the
// tokens are if, ($a), {, } and else, which makes index 4 the else.
struct KeywordCase {
    const char* name;
    NodeKind kind;
    std::string text;
    int replaceIndex;
    const char* replacement;
    res code;
};

class KeywordTest : public BoundModuleTest, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(KeywordTest, AcceptsOnlyItsForms) {
    const KeywordCase& c = GetParam();
    StatementText* st = MakeStatement(c.text, c.replaceIndex, c.replacement);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(RunConstructParse(c.kind, st), c.code);
}

// function, foreach and try are accepted in lower case and with a capital first letter; for, if,
// else and catch in lower case alone. Spellings such as FUNCTION, ForEach or TRY give RES_FAIL,
// while running out of tokens gives RES_UNEXPECTED_END.
const KeywordCase kKeywords[] = {
    {"FunctionLower", NODE_FUNCTION, "function f { }", -1, nullptr, RES_OK},
    {"FunctionCapital", NODE_FUNCTION, "function f { }", 0, "Function", RES_OK},
    {"FunctionUpper", NODE_FUNCTION, "function f { }", 0, "FUNCTION", RES_FAIL},
    {"FunctionOtherWord", NODE_FUNCTION, "filter f { }", -1, nullptr, RES_FAIL},
    {"ForeachLower", NODE_FOREACH, "foreach ($a) { }", -1, nullptr, RES_OK},
    {"ForeachCapital", NODE_FOREACH, "foreach ($a) { }", 0, "Foreach", RES_OK},
    {"ForeachMixed", NODE_FOREACH, "foreach ($a) { }", 0, "ForEach", RES_FAIL},
    {"ForLower", NODE_FOR, "for (;;) { }", -1, nullptr, RES_OK},
    {"ForCapital", NODE_FOR, "for (;;) { }", 0, "For", RES_FAIL},
    {"IfLower", NODE_IF, "if ($a) { }", -1, nullptr, RES_OK},
    {"IfCapital", NODE_IF, "if ($a) { }", 0, "If", RES_FAIL},
    {"IfOtherWord", NODE_IF, "while ($a) { }", -1, nullptr, RES_FAIL},
    {"ElseCapital", NODE_IF, "if ($a) { } else { }", 4, "Else", RES_FAIL},
    {"TryLower", NODE_TRY, "try { }", -1, nullptr, RES_OK},
    {"TryCapital", NODE_TRY, "try { } catch { }", 0, "Try", RES_OK},
    {"TryUpper", NODE_TRY, "try { }", 0, "TRY", RES_FAIL},
    {"CatchCapital", NODE_TRY, "try { } catch { }", 3, "Catch", RES_FAIL},
    // Statements that end before a required token.
    {"FunctionNoTokens", NODE_FUNCTION, "", -1, nullptr, RES_UNEXPECTED_END},
    {"FunctionKeywordOnly", NODE_FUNCTION, "function", -1, nullptr, RES_UNEXPECTED_END},
    {"ForeachKeywordOnly", NODE_FOREACH, "foreach", -1, nullptr, RES_UNEXPECTED_END},
    {"ForKeywordOnly", NODE_FOR, "for", -1, nullptr, RES_UNEXPECTED_END},
    {"IfNoTokens", NODE_IF, "", -1, nullptr, RES_UNEXPECTED_END},
    {"IfKeywordOnly", NODE_IF, "if", -1, nullptr, RES_UNEXPECTED_END},
    {"TryKeywordOnly", NODE_TRY, "try", -1, nullptr, RES_UNEXPECTED_END},
};

INSTANTIATE_TEST_SUITE_P(Constructs, KeywordTest, ::testing::ValuesIn(kKeywords),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the dispatcher: every construct kind is built, and a failing one leaves the slot alone.
class DispatcherTest : public BoundModuleTest {};

TEST_F(DispatcherTest, EachConstructKindIsBuiltOrFailsCleanly) {
    struct Case {
        const char* text;
        NodeKind kind;
        res code;
    };
    const Case cases[] = {
        {"function f { a }", NODE_FUNCTION, RES_OK}, {"foreach ($a in $b) { a }", NODE_FOREACH, RES_OK},
        {"for (;;) { a }", NODE_FOR, RES_OK},        {"if ($x) { a } else { b }", NODE_IF, RES_OK},
        {"try { a } catch { b }", NODE_TRY, RES_OK}, {"function f($x) { }", NODE_FUNCTION, RES_FAIL},
        {"foreach $a in $b { }", NODE_FOREACH, RES_FAIL}, {"for () { }", NODE_FOR, RES_FAIL},
        {"if ($x) { } else", NODE_IF, RES_UNEXPECTED_END}, {"try { } finally { }", NODE_TRY, RES_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptNode* const sentinel = reinterpret_cast<ScriptNode*>(0x10);
        ScriptNode* node = sentinel;
        // Depth 2 is passed so that a node left at depth 0 would be noticed below. The length
        // leaves out the terminating null, unlike the lengths these tests give to ParseScript.
        ASSERT_EQ(BuildStatementNode(c.text, StrLen(c.text), 2, &node), c.code);
        if (c.code != RES_OK) {
            EXPECT_EQ(node, sentinel);
            // The slot still holds the made-up address, so nothing below may read through it.
            continue;
        }
        EXPECT_EQ(node->kind, c.kind);
        EXPECT_EQ(node->depth, 2u);
        EXPECT_EQ(node->output, nullptr);
        const NodeKindOps* ops = FindNodeKindOps(node->kind);
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(ops->destroy(node), RES_OK);
    }
}

class BracedBodyTest : public BoundModuleTest {};

TEST_F(BracedBodyTest, EmptyBodyGivesAnEmptyListAndMovesTheCursorPastIt) {
    StatementText* st = MakeStatement("{ } next");
    ASSERT_NE(st, nullptr);
    void* children = nullptr;
    ASSERT_EQ(ParseBracedBody(st, 1, &children), RES_OK);
    ASSERT_NE(children, nullptr);
    uint32_t count = 7;
    EXPECT_EQ(ListCount(children, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    // The { is token 0 and the } is token 1, so the cursor stops at 2, on next.
    EXPECT_EQ(st->cursor, 2u);
    ListDestroy(children, 0);
    DestroyStatementText(st);
}

TEST_F(BracedBodyTest, BodyStatementsGetTheBodyDepth) {
    StatementText* st = MakeStatement("{ a; b } c");
    ASSERT_NE(st, nullptr);
    void* children = nullptr;
    ASSERT_EQ(ParseBracedBody(st, 3, &children), RES_OK);
    uint32_t count = 0;
    ASSERT_EQ(ListCount(children, &count), RES_OK);
    ASSERT_EQ(count, 2u);
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        ASSERT_EQ(ListGet(children, i, &element), RES_OK);
        // The depth argument goes to the children unchanged, so going one level deeper is up to
        // the caller.
        EXPECT_EQ(static_cast<ScriptNode*>(element)->depth, 3u);
        EXPECT_EQ(static_cast<ScriptNode*>(element)->kind, NODE_PLAIN);
    }
    // The tokens {, a, ;, b and } take indexes 0 to 4, so the cursor ends at 5, on c.
    EXPECT_EQ(st->cursor, 5u);
    DestroyNodeList(children);
    ListDestroy(children, 0);
    DestroyStatementText(st);
}

TEST_F(BracedBodyTest, NoBlockLeavesTheFieldNull) {
    struct Case {
        const char* text;
        res code;
    };
    // The first text has another token where { must stand, the second ends before its }, and the
    // third has no token at all.
    for (const Case& c : {Case{"x { }", RES_FAIL}, Case{"{ a", RES_UNEXPECTED_END}, Case{"", RES_UNEXPECTED_END}}) {
        SCOPED_TRACE(c.text);
        StatementText* st = MakeStatement(c.text);
        ASSERT_NE(st, nullptr);
        void* children = nullptr;
        EXPECT_EQ(ParseBracedBody(st, 1, &children), c.code);
        EXPECT_EQ(children, nullptr);
        DestroyStatementText(st);
    }
}

TEST_F(BracedBodyTest, FailingBodyStatementKeepsEarlierChildrenInTheField) {
    // The for loop's two-byte header fails; the first child stays in the list for the node's
    // destroy to release.
    StatementText* st = MakeStatement("{ a; for () { } }");
    ASSERT_NE(st, nullptr);
    void* children = nullptr;
    // The list is handed over despite the error code, so a caller that ignored it on failure would
    // leak the node for a.
    EXPECT_EQ(ParseBracedBody(st, 1, &children), RES_FAIL);
    ASSERT_NE(children, nullptr);
    uint32_t count = 0;
    EXPECT_EQ(ListCount(children, &count), RES_OK);
    EXPECT_EQ(count, 1u);
    DestroyNodeList(children);
    ListDestroy(children, 0);
    DestroyStatementText(st);
}

// The parts are compared when code is RES_OK; for a failing header the node's field must stay null
// instead.
struct SplitCase {
    const char* header;
    res code;
    std::vector<std::string> parts;
};

class SplitForHeaderTest : public BoundModuleTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitForHeaderTest, CutsTheInnerText) {
    const SplitCase& c = GetParam();
    // This statement supplies just a node and a pool. The header token is made by hand so that
    // texts such as "ab" reach the splitter directly.
    StatementText* st = MakeStatement("for");
    ASSERT_NE(st, nullptr);
    ScriptNode* node = nullptr;
    ASSERT_EQ(CreateStatementNode(st, NODE_FOR, 0, &node), RES_OK);
    ScriptToken* header = nullptr;
    ASSERT_EQ(CreateToken(st->pool, c.header, StrLen(c.header), &header), RES_OK);
    EXPECT_EQ(SplitForHeader(node, header), c.code);
    if (c.code == RES_OK) {
        uint32_t count = 0;
        ASSERT_EQ(ListCount(node->forLoop.headerParts, &count), RES_OK);
        std::vector<std::string> parts;
        for (uint32_t i = 0; i < count; i++) {
            void* element = nullptr;
            ASSERT_EQ(ListGet(node->forLoop.headerParts, i, &element), RES_OK);
            parts.emplace_back(static_cast<ScriptToken*>(element)->text);
        }
        EXPECT_EQ(parts, c.parts);
    } else {
        EXPECT_EQ(node->forLoop.headerParts, nullptr);
    }
    // Unlike in RunConstructParse, the statement stays attached after a failure too, so this call
    // releases it along with its pool and the header token made from it.
    EXPECT_EQ(DestroyForNode(node), RES_OK);
}

// A header needs ( first, ) last and at least one byte between them: "( )" gives an empty list but
// "()" fails. The inner text is tokenized afresh, which lower-cases A to a, while a nested group
// stays one token and keeps its case, as in ('B' C).
const SplitCase kSplits[] = {
    {"(a b)", RES_OK, {"a", "b"}},
    {"( )", RES_OK, {}},
    {"(;;)", RES_OK, {";", ";"}},
    {"(A ('B' C) 'D')", RES_OK, {"a", "('B' C)", "'D'"}},
    {"(x)", RES_OK, {"x"}},
    {"()", RES_FAIL, {}},
    {"(", RES_FAIL, {}},
    {"ab", RES_FAIL, {}},
    {"(ab", RES_FAIL, {}},
    {"ab)", RES_FAIL, {}},
    {"(a))", RES_FAIL, {}},   // the inner text "a)" does not tokenize
};

INSTANTIATE_TEST_SUITE_P(Constructs, SplitForHeaderTest, ::testing::ValuesIn(kSplits));

}  // namespace
