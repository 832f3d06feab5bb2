// Construct layouts byte for byte and the parse failures, through the script reader, the
// dispatcher and the generation driver.
#include "tests/constructs/normalize.h"

namespace {

struct LayoutCase {
    const char* name;
    std::string script;
    std::string text;   // what the driver writes for the whole script
};

// The string constructor takes the count first. Swapped arguments would still compile, through
// implicit conversions, and give another string.
std::string Repeat(char c, size_t n) { return std::string(n, c); }

class LayoutTest : public NormalizeTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, WritesCanonicalText) {
    std::string text;
    ASSERT_EQ(Normalize(GetParam().script, &text), RES_OK);
    EXPECT_EQ(text, GetParam().text);
}

// A plain statement is written as its tokens, each followed by a space, then a line end; a
// construct ends with } and an empty line. One depth is four spaces. A for body keeps the loop's
// own depth and no line end follows its {, so for a loop at depth 1 the first body line reads {,
// four spaces, x. Headers in parentheses keep their case, except the for header, which is
// tokenized again and lower-cased outside quotes. Tokens after a function, foreach or for body are
// dropped.
const LayoutCase kLayouts[] = {
    // Function definitions.
    {"FunctionEmpty", "function Get-Data { }", "Function get-data {\n}\n\n"},
    {"FunctionCapitalAcrossLines", "Function F {\n    write-host 1\n}", "Function f {\n    write-host 1 \n}\n\n"},
    {"FunctionNested", "function a { function b { x } }",
     "Function a {\n    Function b {\n        x \n    }\n\n}\n\n"},
    {"FunctionParamBlock", "function f {\n    param($p)\n    write-host $p\n}",
     "Function f {\n    param ($p) \n    write-host $p \n}\n\n"},
    {"FunctionNameSimplified", "function ('get'+'x') { }", "Function getx {\n}\n\n"},
    {"FunctionTokensAfterBody", "function f { a } b c", "Function f {\n    a \n}\n\n"},
    // foreach loops.
    {"ForeachEmpty", "ForEach ($Item in $List) { }", "foreach($Item in $List)\n{\n}\n\n"},
    {"ForeachNested", "foreach ($a in $b) { foreach ($c in $d) { x } }",
     "foreach($a in $b)\n{\n    foreach($c in $d)\n    {\n        x \n    }\n\n}\n\n"},
    {"ForeachPlainThenIf", "foreach ($i in $l) { a; if ($x) { } }",
     "foreach($i in $l)\n{\n    a ; \n    if($x)\n    {\n    }\n\n}\n\n"},
    {"ForeachHeaderSimplified", "foreach ('{0}' -f 'x') { }", "foreachx\n{\n}\n\n"},
    {"ForeachTokensAfterBody", "foreach ($a in $b) { } c", "foreach($a in $b)\n{\n}\n\n"},
    // for loops: the header in parts, the body at the loop's own depth.
    {"ForClassic", "for ($i = 0; $i -lt 10; $i++) { }", "for( $i = 0 ; $i -lt 10 ; $i++ )\n{}\n\n"},
    {"ForCompact", "for($i=0;$i -lt 3;$i++){ }", "for( $i=0 ; $i -lt 3 ; $i++ )\n{}\n\n"},
    {"ForSemicolonsOnly", "for (;;) { }", "for( ; ; )\n{}\n\n"},
    {"ForNoParts", "for ( ) { }", "for( )\n{}\n\n"},
    {"ForHeaderLowered", "for ($I -LT 10) { }", "for( $i -lt 10 )\n{}\n\n"},
    {"ForHeaderKeepsQuotedCase", "for ($i -eq 'AB') { }", "for( $i -eq 'AB' )\n{}\n\n"},
    {"ForBodyAtOwnDepth", "for (;;) { x; y }", "for( ; ; )\n{x ; \ny \n}\n\n"},
    {"ForHeaderPartSimplified", "for (('a'+'b') ('{0}' -f 'c')) { }", "for( ab c )\n{}\n\n"},
    {"ForNestedInFunction", "function f { for (;;) { x } }",
     "Function f {\n    for( ; ; )\n    {    x \n    }\n\n}\n\n"},
    {"ForTokensAfterBody", "for (;;) { } z", "for( ; ; )\n{}\n\n"},
    // if and else.
    {"IfEmpty", "if ($a -eq 1) { }", "if($a -eq 1)\n{\n}\n\n"},
    {"IfConditionKeepsCase", "If ($A) { }", "if($A)\n{\n}\n\n"},
    {"IfBareCondition", "if $a { }", "if$a\n{\n}\n\n"},
    {"IfConditionSimplified", "if ('a'+'b') { }", "ifab\n{\n}\n\n"},
    {"IfElseEmpty", "if ($a) { } else { }", "if($a)\n{\n}\nelse {\n}\n\n"},
    {"IfElseBodies", "if ($a) { x } else { y; z }", "if($a)\n{\n    x \n}\nelse {\n    y ; \n    z \n}\n\n"},
    {"IfElseTokensAfter", "if ($a) { } else { } z", "if($a)\n{\n}\nelse {\n}\n\n"},
    // In a body the reader cuts after the first block, so the else part is a plain statement.
    {"IfElseInBody", "function f { if ($x) { a } else { b } }",
     "Function f {\n    if($x)\n    {\n        a \n    }\n\n    else { b } \n}\n\n"},
    {"IfElseNestedConstructs", "if ($a) { foreach ($b in $c) { } } else { try { } }",
     "if($a)\n{\n    foreach($b in $c)\n    {\n    }\n\n}\nelse {\n    try{\n    }\n\n}\n\n"},
    // try and catch.
    {"TryCatchEmpty", "try { } catch { }", "try{\n}\ncatch {\n}\n\n"},
    {"TryAlone", "try { }", "try{\n}\n\n"},
    {"TryUpperCase", "TRY { } CATCH { }", "try{\n}\ncatch {\n}\n\n"},
    {"TryFinallyDropped", "try { } catch { } finally { x }", "try{\n}\ncatch {\n}\n\n"},
    {"TrySecondCatchDropped", "try { a } catch { b } catch { c }", "try{\n    a \n}\ncatch {\n    b \n}\n\n"},
    {"TryNestedBlock", "try { foreach ($a in $b) { } }", "try{\n    foreach($a in $b)\n    {\n    }\n\n}\n\n"},
    {"TryDeepIndent", "function a { function b { try { x } catch { y } } }",
     "Function a {\n    Function b {\n        try{\n            x \n        }\n        catch {\n            y \n"
     "        }\n\n    }\n\n}\n\n"},
    // Constructs between plain statements at the top level.
    {"MixedTopLevel", "a\nif ($x) { }\nb", "a \nif($x)\n{\n}\n\nb \n"},
};

// googletest appends this name to the test's own, so the names in the table must be unique and
// hold letters and digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Constructs, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::string script;
    res code;
};

class ParseFailureTest : public NormalizeTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ParseFailureTest, FailsAndReleasesEverything) {
    // ParseScript must leave this slot alone on failure, and a null start value could not reveal a
    // write of null. The address is made up and not read through.
    void* list = reinterpret_cast<void*>(0x1);
    // The size counts the terminating null, as it does in the fixture's Parse helper.
    EXPECT_EQ(ParseScript(GetParam().script.c_str(), static_cast<uint32_t>(GetParam().script.size() + 1), &list),
              GetParam().code);
    EXPECT_EQ(list, reinterpret_cast<void*>(0x1)) << "the list slot was written on failure";
    // The fixture's tear-down proves that nothing of the failed parse is still alive.
}

// RES_FAIL means that a token is there but is not the one the construct needs, RES_UNEXPECTED_END
// that the tokens ran out: "if ($a) x { }" against "if ($a)". A nested code is passed up
// unchanged, so "function f { function g }" gives RES_UNEXPECTED_END although the outer braces
// close. A token after an if block must be else, and { must follow that, which rejects both elseif
// and else if. After a try block the same holds for catch.
const FailureCase kFailures[] = {
    {"FunctionParamList", "function f($x) { }", RES_FAIL},
    {"FunctionNoName", "function { }", RES_FAIL},
    {"FunctionNothingAfterName", "function f", RES_UNEXPECTED_END},
    {"FunctionBodyNeverCloses", "function f { a", RES_UNEXPECTED_END},
    {"ForeachNoParens", "foreach $x in $list { }", RES_FAIL},
    {"ForeachNoBody", "foreach ($x in $y)", RES_UNEXPECTED_END},
    {"ForeachBodyNeverCloses", "foreach ($x in $y) { a", RES_UNEXPECTED_END},
    {"ForTwoByteHeader", "for () { }", RES_FAIL},
    {"ForHeaderNotParenthesised", "for $i { }", RES_FAIL},
    {"ForTokenAfterHeader", "for ($i) x { }", RES_FAIL},
    {"ForNothingAfterHeader", "for ($i)", RES_UNEXPECTED_END},
    {"ForBodyNeverCloses", "for (;;) { a", RES_UNEXPECTED_END},
    {"IfNoBlock", "if ($a)", RES_UNEXPECTED_END},
    {"IfTokenAfterCondition", "if ($a) x { }", RES_FAIL},
    {"IfBlockNeverCloses", "if ($a) { x", RES_UNEXPECTED_END},
    {"IfElseif", "if ($a) { } elseif ($b) { }", RES_FAIL},
    {"IfElseIf", "if ($a) { } else if ($b) { }", RES_FAIL},
    {"IfOtherCommandAfterBlock", "if ($a) { } b", RES_FAIL},
    {"IfElseLast", "if ($a) { } else", RES_UNEXPECTED_END},
    {"IfElseNeverCloses", "if ($a) { } else { x", RES_UNEXPECTED_END},
    {"TryNoBrace", "try x { }", RES_FAIL},
    {"TryBlockNeverCloses", "try { x", RES_UNEXPECTED_END},
    {"TryCatchType", "try { } catch [System.Exception] { }", RES_FAIL},
    {"TryFinally", "try { } finally { }", RES_FAIL},
    {"TryCatchLast", "try { } catch", RES_UNEXPECTED_END},
    {"TryCatchNeverCloses", "try { } catch { x", RES_UNEXPECTED_END},
    // A body statement that fails fails its construct, the script and the constructs around it.
    {"BodyStatementFails", "function f { foreach $x in $y { } }", RES_FAIL},
    {"BodyCodePassedUp", "function f { function g }", RES_UNEXPECTED_END},
    {"DeepBodyFails", "try { } catch { if ($a) { for () { } } }", RES_FAIL},
    {"ElseBodyFails", "if ($a) { } else { try x }", RES_FAIL},
    {"ForBodyFails", "for (;;) { function f }", RES_UNEXPECTED_END},
    {"LaterStatementFails", "function f { a }\nforeach $x in $y { }", RES_FAIL},
};

INSTANTIATE_TEST_SUITE_P(Constructs, ParseFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Tree shapes the layouts do not show: optional blocks, empty bodies, depths, header parts.
class TreeTest : public NormalizeTest {};

// A null list means that the block was not written, an empty list that it was written with nothing
// in it. The layouts show the difference: an empty else block is still printed with its braces, an
// absent one leaves no text.
TEST_F(TreeTest, OptionalSecondBlocksExistOnlyWhenWritten) {
    ASSERT_EQ(Parse("if ($a) { }\nif ($a) { } else { }\ntry { }\ntry { } catch { }"), RES_OK);
    // Line ends separate the statements, so the indexes below follow the source order. The count
    // is asserted because the code below reads through what NodeAt returns.
    ASSERT_EQ(CountOf(list_), 4u);
    // These pointers are borrowed from list_; another Parse would free the nodes behind them.
    ScriptNode* ifAlone = NodeAt(list_, 0);
    ScriptNode* ifElse = NodeAt(list_, 1);
    ScriptNode* tryAlone = NodeAt(list_, 2);
    ScriptNode* tryCatch = NodeAt(list_, 3);
    ASSERT_EQ(ifAlone->kind, NODE_IF);
    EXPECT_EQ(CountOf(ifAlone->ifElse.thenChildren), 0u);
    EXPECT_EQ(ifAlone->ifElse.elseChildren, nullptr);
    ASSERT_NE(ifElse->ifElse.elseChildren, nullptr);
    EXPECT_EQ(CountOf(ifElse->ifElse.elseChildren), 0u);
    ASSERT_EQ(tryAlone->kind, NODE_TRY);
    EXPECT_EQ(tryAlone->tryCatch.catchChildren, nullptr);
    ASSERT_NE(tryCatch->tryCatch.catchChildren, nullptr);
    EXPECT_EQ(CountOf(tryCatch->tryCatch.catchChildren), 0u);
}

TEST_F(TreeTest, BodiesAreOneLevelDeeperExceptTheForLoop) {
    // The depths run function 0, foreach 1, for 2, if 2 and x 3: the for loop gives its body its
    // own depth, the others give theirs plus one.
    ASSERT_EQ(Parse("function f { foreach ($a in $b) { for (;;) { if ($c) { x } } } }"), RES_OK);
    ScriptNode* function = NodeAt(list_, 0);
    ASSERT_EQ(function->kind, NODE_FUNCTION);
    EXPECT_EQ(function->depth, 0u);
    EXPECT_STREQ(function->function.name->text, "f");
    ScriptNode* foreachNode = NodeAt(function->function.children, 0);
    ASSERT_EQ(foreachNode->kind, NODE_FOREACH);
    EXPECT_EQ(foreachNode->depth, 1u);
    // The foreach header is kept as one token, parentheses included, unlike the for header, which
    // is split into parts.
    EXPECT_STREQ(foreachNode->foreachLoop.header->text, "($a in $b)");
    ScriptNode* forNode = NodeAt(foreachNode->foreachLoop.children, 0);
    ASSERT_EQ(forNode->kind, NODE_FOR);
    EXPECT_EQ(forNode->depth, 2u);
    ScriptNode* ifNode = NodeAt(forNode->forLoop.children, 0);
    ASSERT_EQ(ifNode->kind, NODE_IF);
    EXPECT_EQ(ifNode->depth, 2u);
    EXPECT_STREQ(ifNode->ifElse.condition->text, "($c)");
    EXPECT_EQ(NodeAt(ifNode->ifElse.thenChildren, 0)->depth, 3u);
}

TEST_F(TreeTest, ForHeaderPartsAreCopiesInTheStatementPool) {
    ASSERT_EQ(Parse("for ($i = 0; $I -LT 10; $i++) { }"), RES_OK);
    ScriptNode* node = NodeAt(list_, 0);
    ASSERT_EQ(node->kind, NODE_FOR);
    const std::vector<std::string> expected = {"$i", "=", "0", ";", "$i", "-lt", "10", ";", "$i++"};
    ASSERT_EQ(CountOf(node->forLoop.headerParts), expected.size());
    for (uint32_t i = 0; i < expected.size(); i++) {
        void* element = nullptr;
        ASSERT_EQ(ListGet(node->forLoop.headerParts, i, &element), RES_OK);
        auto* part = static_cast<ScriptToken*>(element);
        EXPECT_EQ(part->text, expected[i]);
        // The size counts the terminating null: $i++ has 4 characters and size 5.
        EXPECT_EQ(part->size, expected[i].size() + 1);
        EXPECT_EQ(part->pool, node->statement->pool);
        // Parsing does not simplify the parts, so result, form and pieces still have their start
        // values here.
        EXPECT_EQ(part->result, nullptr);
        EXPECT_EQ(part->form, FORM_PLAIN);
        EXPECT_EQ(part->pieces, nullptr);
    }
    EXPECT_EQ(CountOf(node->forLoop.children), 0u);
}

TEST_F(TreeTest, EmissionFailureLeavesTheTreeForAnotherTry) {
    // A format result longer than a working buffer fails the emitter of every construct that
    // simplifies a token.
    const std::string big = "('{0}{0}' -f '" + Repeat('x', 600) + "','y')";
    // In big, {0}{0} repeats a 600-character argument, so the result has 1200 characters. The
    // scripts put it into a function name, a foreach header, an if condition and a for part; try
    // has no such token of its own and fails through an if in its body. The last script fails in
    // an else body after a whole function was emitted, so text already produced has to be
    // discarded as well.
    const std::string scripts[] = {
        "function " + big + " { }",
        "foreach " + big + " { }",
        "if " + big + " { }",
        "for (" + big + ") { }",
        "try { if " + big + " { } }",
        "function f { } \nif ($a) { } else { foreach " + big + " { } }",
    };
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script.substr(0, 20));
        // Parse first releases the tree of the previous round, which relies on the failed
        // generation having left that tree whole.
        ASSERT_EQ(Parse(script), RES_OK);
        std::string text = "unchanged";
        EXPECT_EQ(Generate(&text), RES_TOO_LONG);
        EXPECT_EQ(text, "unchanged");
    }
}

TEST_F(TreeTest, ConstructsEmitAgainFromTheSameTree) {
    // Construct emitters do not move any cursor, so a second generation gives the same text.
    ASSERT_EQ(Parse("function f { }\nfor (;;) { }\nif ($a) { } else { }\ntry { } catch { }"), RES_OK);
    // The bodies are all empty, so this exercises the construct emitters and no plain statements.
    std::string first;
    std::string second;
    ASSERT_EQ(Generate(&first), RES_OK);
    ASSERT_EQ(Generate(&second), RES_OK);
    EXPECT_EQ(first, second);
    // Two equal but wrong texts would pass the comparison above, so the first is also checked
    // against the exact layout.
    EXPECT_EQ(first, "Function f {\n}\n\nfor( ; ; )\n{}\n\nif($a)\n{\n}\nelse {\n}\n\ntry{\n}\ncatch {\n}\n\n");
}

}  // namespace
