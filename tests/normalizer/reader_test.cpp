// Script reader: statement cutting over scripts and body tokens, first words, the end rules and
// the limits.
#include <cstring>
#include <memory>
#include <random>

#include "tests/normalizer/normalizer_support.h"

using normtest::CutScript;
using normtest::CutStatement;

namespace {

class ReaderTest : public BoundModuleTest {
protected:
    void TearDown() override {
        for (StatementText* st : statements_) DestroyStatementText(st);
        statements_.clear();
        BoundModuleTest::TearDown();
    }
    // The tokens of a statement text, as a construct's body would hand them over.
    void* TokensOf(const std::string& text) {
        StatementText* st = nullptr;
        EXPECT_EQ(CreateStatementText(text.data(), static_cast<uint32_t>(text.size()), &st), RES_OK);
        if (st == nullptr) return nullptr;
        statements_.push_back(st);
        return st->tokens;
    }
    // A token list holding exactly the given token texts.
    void* TokenList(const std::vector<std::string>& texts) {
        StatementText* st = nullptr;
        EXPECT_EQ(CreateStatementText("", 0, &st), RES_OK);
        statements_.push_back(st);
        for (const std::string& text : texts) {
            ScriptToken* token = nullptr;
            EXPECT_EQ(CreateToken(st->pool, text.data(), static_cast<uint32_t>(text.size()), &token), RES_OK);
            EXPECT_EQ(ListAppend(st->tokens, token), RES_OK);
        }
        return st->tokens;
    }
    res CutBlock(void* tokens, uint32_t depth, std::vector<CutStatement>* out) {
        return ReadBlockStatements(tokens, depth, &normtest::CollectSink, out);
    }
    // Feeds bytes through ReaderAddChar into a fresh reader.
    ScriptReader* Feed(const std::string& bytes) {
        reader_ = std::make_unique<ScriptReader>();
        MemSet(reader_.get(), 0, sizeof(ScriptReader));
        for (char c : bytes) EXPECT_EQ(ReaderAddChar(reader_.get(), static_cast<uint8_t>(c)), RES_OK);
        return reader_.get();
    }
    std::vector<StatementText*> statements_;
    std::unique_ptr<ScriptReader> reader_;
};

std::vector<CutStatement> AtDepth(uint32_t depth, const std::vector<std::string>& texts) {
    std::vector<CutStatement> out;
    for (const std::string& t : texts) out.push_back({t, depth});
    return out;
}

struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<std::string> statements;
};

class ScriptCutting : public ReaderTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCutting, CutsTopLevelStatements) {
    const ScriptCase& c = GetParam();
    std::vector<CutStatement> got;
    ASSERT_EQ(CutScript(c.script, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, c.statements));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptCutting,
    ::testing::Values(
        ScriptCase{"Empty", "", {}},
        ScriptCase{"LineEndsOnly", "\n\n\r\n", {}},
        ScriptCase{"CarriageReturnsNeverReachAStatement", "a\r\nb\r\n", {"a", "b"}},
        ScriptCase{"SemicolonEndsAndNextKeepsItsBlank", "a; b", {"a;", " b"}},
        ScriptCase{"OpenBlockJoinsLinesWithNothingBetween", "function f {\nx }", {"function f {x }"}},
        ScriptCase{"FourLinesOfAFunction", "function f {\na\nb\n}", {"function f {ab}"}},
        ScriptCase{"WorkedExample",
                   "$a = 'x' + 'y'\nfunction Get-Foo {\n    param($p)\n    Write-Host $p\n}\n"
                   "Get-Foo 1; Get-Foo 2",
                   {"$a = 'x' + 'y'", "function Get-Foo {    param($p)    Write-Host $p}", "Get-Foo 1;",
                    " Get-Foo 2"}},
        ScriptCase{"WorkedExampleWithFinalLineEnd", "Get-Foo 1; Get-Foo 2\n", {"Get-Foo 1;", " Get-Foo 2"}},
        ScriptCase{"IfElseOnOneLineIsOneStatement", "if ($x) { a } else { b }", {"if ($x) { a } else { b }"}},
        ScriptCase{"IfCutAtFirstLineEnd", "if ($x)\n{ a }", {"if ($x)", "{ a }"}},
        // The keyword rules never apply at the top level: the first word keeps its blank.
        ScriptCase{"FunctionRuleDoesNotApplyAtTopLevel", "function f { a } b; c", {"function f { a } b;", " c"}},
        ScriptCase{"BracketsKeepTheStatementOpen", "$a = [\nint]\nb", {"$a = [int]", "b"}},
        ScriptCase{"SemicolonInsideBracketsDoesNotEnd", "$a = (1; 2); b", {"$a = (1; 2);", " b"}},
        ScriptCase{"StrayCloseParenRunsOnUntilReopened", "a)\nb;\nc(\nd", {"a)b;c(", "d"}},
        ScriptCase{"LineEndInsideStringIsDropped", "$x = 'a\nb'\nc", {"$x = 'ab'", "c"}},
        ScriptCase{"DoubledApostropheIsBalanced", "$s = 'it''s'\nb", {"$s = 'it''s'", "b"}},
        ScriptCase{"EscapedQuoteDoesNotCloseString", "$s = \"a`\"b\nc\"\nd", {"$s = \"a`\"bc\"", "d"}},
        ScriptCase{"ApostropheInDoubleQuotesNotCounted", "$s = \"it's\"\nb", {"$s = \"it's\"", "b"}},
        ScriptCase{"CommentIgnoresQuotesAndBrackets", "# it's a (comment {\nb", {"# it's a (comment {", "b"}},
        ScriptCase{"SemicolonEndsCommentEarly", "# a; b\n", {"# a;", " b"}},
        ScriptCase{"BlockCommentLineEndsAtLineEnd", "<# it's\nx\n", {"<# it's", "x"}},
        ScriptCase{"HashAfterBlankIsOrdinary", " # it's\nb'\nc", {" # it'sb'", "c"}},
        ScriptCase{"HashAfterCodeIsOrdinary", "a # it's\nb'\nc", {"a # it'sb'", "c"}},
        // Inside an open block a comment is ordinary text: its apostrophe opens a quote.
        ScriptCase{"CommentInsideBlockOpensQuote", "function f {\n# it's\n}\nx\n", {"function f {# it's}x"}},
        ScriptCase{"BlankLineAfterSemicolon", "a;\n  \nb", {"a;", "  ", "b"}}));

TEST_F(ReaderTest, ScriptStopsAtNulAndAtCount) {
    std::vector<CutStatement> got;
    const char text[] = "a\0b";
    ASSERT_EQ(ReadScriptStatements(text, 4, &normtest::CollectSink, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, {"a"}));

    got.clear();
    ASSERT_EQ(ReadScriptStatements("ab;cd", 3, &normtest::CollectSink, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, {"ab;"}));
}

TEST_F(ReaderTest, SinkFailureEndsTheDriver) {
    auto failing = [](void* context, const char*, uint32_t, uint32_t) -> res {
        ++*static_cast<int*>(context);
        return RES_BAD_ARG;
    };
    int calls = 0;
    EXPECT_EQ(ReadScriptStatements("a;b;c;", 7, failing, &calls), RES_BAD_ARG);
    EXPECT_EQ(calls, 1);
}

struct BlockCase {
    const char* name;
    std::string body;
    std::vector<std::string> statements;
};

class BlockCutting : public ReaderTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockCutting, CutsBodyTokensIntoStatements) {
    const BlockCase& c = GetParam();
    std::vector<CutStatement> got;
    ASSERT_EQ(CutBlock(TokensOf(c.body), 2, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(2, c.statements));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BlockCutting,
    ::testing::Values(
        BlockCase{"IfThenElse", "if ($x) { a } else { b }", {"if ($x) { a } ", "else { b } "}},
        BlockCase{"ParamThenAssignment", "param($a) $b = 1;", {"param ($a) ", "$b = 1 ;"}},
        BlockCase{"ForeachEndsAfterItsBlock", "foreach ($i in $l) { x } y", {"foreach ($i in $l) { x } ", "y "}},
        BlockCase{"ForEndsAfterItsBlock", "for ($i=0;$i -lt 2;$i++) { x } y",
                  {"for ($i=0;$i -lt 2;$i++) { x } ", "y "}},
        BlockCase{"FunctionEndsWhenBracesBalance", "function g { a { b } } c", {"function g { a { b } } ", "c "}},
        // A block before any parenthesis does not count for if: it goes on to the next block.
        BlockCase{"IfNeedsBlockAfterParens", "if { a } ($x) { b } c", {"if { a } ($x) { b } ", "c "}},
        BlockCase{"SemicolonTokens", "a ; b ;", {"a ;", "b ;"}},
        BlockCase{"Empty", "", {}}));

TEST_F(ReaderTest, CommentInBodyCountsNothingAndEndsAtSemicolon) {
    std::vector<CutStatement> got;
    ASSERT_EQ(CutBlock(TokenList({"#", "it's", "{", ";", "y"}), 0, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, {"# it's { ;", "y "}));
}

TEST_F(ReaderTest, WorkedExampleFunctionBody) {
    const std::string statement = "function Get-Foo {    param($p)    Write-Host $p}";
    StatementText* st = nullptr;
    ASSERT_EQ(CreateStatementText(statement.data(), static_cast<uint32_t>(statement.size()), &st), RES_OK);
    statements_.push_back(st);
    ScriptToken* token = nullptr;
    ASSERT_EQ(NextToken(st, &token), RES_OK);
    ASSERT_EQ(NextToken(st, &token), RES_OK);
    void* body = nullptr;
    ASSERT_EQ(ListCreate(&body), RES_OK);
    ASSERT_EQ(CollectBlock(st, body), RES_OK);
    EXPECT_EQ(normtest::TokenTexts(body), (std::vector<std::string>{"param", "($p)", "write-host", "$p"}));
    std::vector<CutStatement> got;
    EXPECT_EQ(CutBlock(body, 1, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(1, {"param ($p) ", "write-host $p "}));
    ListDestroy(body, 0);
}

TEST_F(ReaderTest, EmptyTokenInBodyFails) {
    std::vector<CutStatement> got;
    EXPECT_EQ(CutBlock(TokenList({"a", ""}), 0, &got), RES_FAIL);
}

struct WordCase {
    std::string bytes;
    std::string firstWord;
};

class FirstWords : public ReaderTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(FirstWords, KeepTheirDelimitingByte) {
    ScriptReader* reader = Feed(GetParam().bytes);
    EXPECT_STREQ(reader->firstWord, GetParam().firstWord.c_str());
    EXPECT_EQ(reader->firstWordLength, static_cast<int32_t>(GetParam().firstWord.size()));
}

INSTANTIATE_TEST_SUITE_P(Statements, FirstWords,
                         ::testing::Values(WordCase{"If ($x)", "if "}, WordCase{"function f", "function "},
                                           WordCase{"param($p)", "param("}, WordCase{"  x", " "},
                                           WordCase{"Foo{", "foo{"}, WordCase{"abc", ""}));

TEST_F(ReaderTest, CommentMarkReplacesTheFirstWord) {
    ScriptReader* reader = Feed("#Abc def");
    EXPECT_STREQ(reader->firstWord, "#");
    EXPECT_EQ(reader->firstWordLength, 5);
    reader = Feed("<#x (y");
    EXPECT_STREQ(reader->firstWord, "<#");
    EXPECT_EQ(reader->counts.parens, 0);
}

TEST_F(ReaderTest, FirstWordLimitAt127Bytes) {
    std::vector<CutStatement> got;
    // The delimiter at byte 126: the first word of 126 bytes fits.
    const std::string fits = std::string(125, 'x') + " y";
    ASSERT_EQ(CutScript(fits, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, {fits}));
    // At byte 127 it does not, at the top level or in a body.
    EXPECT_EQ(CutScript(std::string(126, 'x') + " y", &got), RES_FAIL);
    EXPECT_EQ(CutScript(std::string(126, 'x') + "(y)", &got), RES_FAIL);
    EXPECT_EQ(CutBlock(TokenList({std::string(127, 'x')}), 0, &got), RES_FAIL);
    got.clear();
    ASSERT_EQ(CutBlock(TokenList({std::string(126, 'x')}), 0, &got), RES_OK);
    EXPECT_EQ(got, AtDepth(0, {std::string(126, 'x') + " "}));
    // Without any delimiter no first word is taken and the length does not matter.
    got.clear();
    ASSERT_EQ(CutScript(std::string(300, 'x'), &got), RES_OK);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(ReaderTest, StatementLimitAt65536Bytes) {
    std::vector<CutStatement> got;
    const std::string full = std::string(65535, 'a') + ";";
    ASSERT_EQ(CutScript(full + "b", &got), RES_OK);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text.size(), 65536u);
    EXPECT_EQ(CutScript(std::string(65536, 'a') + ";", &got), RES_NO_MEMORY);
    EXPECT_EQ(CutScript(std::string(65536, 'a') + "\n", &got), RES_NO_MEMORY);
    got.clear();
    ASSERT_EQ(CutScript(std::string(65536, 'a'), &got), RES_OK);
    EXPECT_EQ(got[0].text.size(), 65536u);

    // In a body the separator space counts as well.
    const std::string head = "x ";
    got.clear();
    ASSERT_EQ(CutBlock(TokenList({head + std::string(65533, 'a')}), 0, &got), RES_OK);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text.size(), 65536u);
    EXPECT_EQ(CutBlock(TokenList({head + std::string(65534, 'a')}), 0, &got), RES_NO_MEMORY);
}

TEST_F(ReaderTest, CountersOfAddChar) {
    ScriptReader* reader = Feed("if ($a) { [x] } ) }");
    EXPECT_EQ(reader->counts.parens, -1);
    EXPECT_EQ(reader->counts.parensOpened, 1);
    EXPECT_EQ(reader->counts.parensClosed, 2);
    EXPECT_EQ(reader->counts.braces, -1);
    EXPECT_EQ(reader->counts.bracesOpened, 1);
    EXPECT_EQ(reader->counts.bracesClosed, 2);
    EXPECT_EQ(reader->counts.blocksAfterParens, 1);
    EXPECT_EQ(reader->counts.brackets, 0);
    EXPECT_FALSE(ReaderIsBalanced(reader));

    // Quotes never go below zero; a line end is not kept.
    reader = Feed("'a\n'\"b`\"c\"");
    EXPECT_EQ(reader->counts.singleQuotes, 0);
    EXPECT_EQ(reader->counts.doubleQuotes, 0);
    EXPECT_EQ(reader->length, 9);
    EXPECT_TRUE(ReaderIsBalanced(reader));
}

TEST_F(ReaderTest, EndRules) {
    struct Rule {
        std::string word;
        std::string bytes;
        int32_t complete;
    };
    const Rule rules[] = {
        {"function", "function f { a }", 1},
        {"function", "function f { a } '", 1},    // quotes not looked at
        {"function", "function f (", 0},
        {"if", "if ($x) { a }", 1},
        {"if", "if { a }", 0},                    // no block after parentheses
        {"foreach", "foreach ($x) { a } '", 0},   // not balanced
        {"for", "for (a) { b }", 1},
        {"param", "param($p)", 1},
        {"param", "param(", 0},
        {"", "a;", 1},
        {"", "(a;", 0},
        {"", "a", 0},
        {"#", "#a;", 1},
    };
    for (const Rule& rule : rules) {
        ScriptReader* reader = Feed(rule.bytes);
        StrCopy(reader->firstWord, rule.word.c_str());
        EXPECT_EQ(ReaderCheckEnd(reader), RES_OK);
        EXPECT_EQ(reader->complete, rule.complete) << rule.bytes;
    }
}

TEST_F(ReaderTest, LowerCopy) {
    char dest[8];
    MemSet(dest, 'z', sizeof(dest));
    EXPECT_EQ(LowerCopy("AbC", 3, dest, 4, 3), RES_OK);
    EXPECT_STREQ(dest, "abc");

    MemSet(dest, 'z', sizeof(dest));
    EXPECT_EQ(LowerCopy("AB\0CD", 5, dest, 8, 5), RES_OK);
    EXPECT_STREQ(dest, "ab");
    EXPECT_EQ(dest[3], 'z');  // stops after the NUL

    // No terminator written when end is outside the capacity.
    MemSet(dest, 'z', sizeof(dest));
    EXPECT_EQ(LowerCopy("AB", 2, dest, 2, 2), RES_OK);
    EXPECT_EQ(dest[2], 'z');

    EXPECT_EQ(LowerCopy("abc", 0, dest, 4, 0), RES_FAIL);
    EXPECT_EQ(LowerCopy("abcd", 4, dest, 3, 3), RES_FAIL);
    EXPECT_EQ(LowerCopy("\0a", 2, dest, 4, 2), RES_FAIL);
}

// ParseScript builds nodes through the dispatcher.
TEST_F(ReaderTest, ParseScriptBuildsTopLevelNodes) {
    const std::string script = "Get-Process\r\n$a = 1\nSet x 'y'; & $f";
    void* list = nullptr;
    ASSERT_EQ(ParseScript(script.c_str(), static_cast<uint32_t>(script.size() + 1), &list), RES_OK);
    ASSERT_EQ(normtest::ListSize(list), 4u);
    const PlainVariant variants[] = {PLAIN_GENERAL, PLAIN_ASSIGNMENT, PLAIN_SET_COMMAND, PLAIN_INVOCATION};
    for (uint32_t i = 0; i < 4; i++) {
        ScriptNode* node = normtest::NodeAt(list, i);
        EXPECT_EQ(node->kind, NODE_PLAIN);
        EXPECT_EQ(node->variant, variants[i]);
        EXPECT_EQ(node->depth, 0u);
        // The reader's buffer is not referred to after the statement was built.
        EXPECT_EQ(node->statement->cursor, 0u);
    }
    normtest::FreeNodeList(list);

    for (const char* empty : {"", "\n\r\n"}) {
        list = nullptr;
        ASSERT_EQ(ParseScript(empty, StrLen(empty) + 1, &list), RES_OK);
        EXPECT_EQ(normtest::ListSize(list), 0u);
        normtest::FreeNodeList(list);
    }
}

TEST_F(ReaderTest, ParseScriptFailuresReleaseEverything) {
    const char* scripts[] = {
        "a\n   \nb",                 // a line of blanks
        "a; ",                       // blanks after the final ";"
        "a\nb\n$x = 'it's'",         // tokenizer failure: a quote left open
        "a\nb)c(\n'x",               // tokenizer failure after two good statements
    };
    for (const char* script : scripts) {
        void* sentinel = reinterpret_cast<void*>(0x20);
        void* list = sentinel;
        EXPECT_EQ(ParseScript(script, StrLen(script) + 1, &list), RES_FAIL) << script;
        EXPECT_EQ(list, sentinel);
    }
}

TEST_F(ReaderTest, ParseBlockAppendsNodesAtItsDepth) {
    void* nodes = nullptr;
    ASSERT_EQ(ListCreate(&nodes), RES_OK);
    EXPECT_EQ(ParseBlock(TokensOf("$a = 1 ; b c"), 4, nodes), RES_OK);
    ASSERT_EQ(normtest::ListSize(nodes), 2u);
    EXPECT_EQ(normtest::NodeAt(nodes, 0)->variant, PLAIN_ASSIGNMENT);
    EXPECT_EQ(normtest::NodeAt(nodes, 0)->depth, 4u);
    EXPECT_EQ(normtest::NodeAt(nodes, 1)->depth, 4u);

    // On failure the nodes built before stay in the caller's list.
    EXPECT_EQ(ParseBlock(TokenList({"x", ";", "y", ""}), 1, nodes), RES_FAIL);
    EXPECT_EQ(normtest::ListSize(nodes), 3u);
    normtest::FreeNodeList(nodes);
}

// The script driver against the one-byte operations on a record zeroed after every statement:
// the same statements and the same result, on scripts with long plain runs, quotes, comments,
// line ends inside and outside brackets and first words near their limit.
TEST_F(ReaderTest, ScriptDriverCutsWhatTheOneByteOperationsCut) {
    auto cutByBytes = [](const std::string& script, std::vector<CutStatement>* out) {
        auto reader = std::make_unique<ScriptReader>();
        ScriptReader* ref = reader.get();
        MemSet(ref, 0, sizeof(ScriptReader));
        auto take = [&]() {
            out->push_back({std::string(ref->buffer, static_cast<size_t>(ref->length)), 0});
            MemSet(ref, 0, sizeof(ScriptReader));
        };
        for (char ch : script) {
            const uint8_t c = static_cast<uint8_t>(ch);
            if (c == 0) break;
            if (c == '\r') continue;
            if (c == '\n') {
                if (ref->length == 0) continue;
                const res r = ReaderAddChar(ref, c);
                if (r != RES_OK) return r;
                if (ReaderIsBalanced(ref)) take();
                continue;
            }
            res r = ReaderAddChar(ref, c);
            if (r == RES_OK) r = ReaderCheckEnd(ref);
            if (r != RES_OK) return r;
            if (ref->complete) take();
        }
        if (ref->length > 0) take();
        return RES_OK;
    };
    std::vector<std::string> scripts = {
        "Write-Host 'a b c'; $x = \"q`\"r\" ; [int]$y = (1 + (2))\n# it's a comment; x\n<# c #> d\n",
        "function f {\n  param($p)\n  if ($p) { 'x' }\n}\r\nforeach ($i in $l) {\n $s += $i }\n",
        std::string(125, 'w') + " ok\n" + std::string(126, 'v') + " fails\n",
        "#" + std::string(130, 'c') + " a comment whose first word is too long\n",
        "a) b; c (\n d\n e) f\n",
        "$s = 'line one\nline two' ; \"x\n y\" z\n",
    };
    static const std::string kLongRun(40, 'p');
    const char* const pieces[] = {"abc", " ", ";", "\n", "\r\n", "'", "\"", "`", "(", ")", "[", "]", "{",
                                  "}", "#", "<#", "#>", "$x = 1", kLongRun.c_str(), "\0"};
    std::mt19937 random(20261223);
    for (int n = 0; n < 500; n++) {
        std::string s;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < count; k++) {
            const char* piece = pieces[random() % std::size(pieces)];
            s += *piece == '\0' ? std::string(1, '\0') : std::string(piece);
        }
        scripts.push_back(s);
    }
    for (const std::string& script : scripts) {
        std::vector<CutStatement> want;
        std::vector<CutStatement> got;
        const res expected = cutByBytes(script, &want);
        const res actual = ReadScriptStatements(script.data(), static_cast<uint32_t>(script.size()),
                                                &normtest::CollectSink, &got);
        EXPECT_EQ(actual, expected) << script;
        EXPECT_EQ(got, want) << script;
    }
}

// The block driver against the one-byte operations (a blank recorded after every token that does
// not end with ";", the first word taken after the first token when no byte took it, the comment
// marks applied after the blank), on token lists of any texts: keywords with their end rules,
// quotes left open across tokens, comment marks, brackets, ";" and over-long first words.
TEST_F(ReaderTest, BlockDriverCutsWhatTheOneByteOperationsCut) {
    auto cutByBytes = [](const std::vector<std::string>& tokens, std::vector<CutStatement>* out) {
        auto reader = std::make_unique<ScriptReader>();
        ScriptReader* ref = reader.get();
        MemSet(ref, 0, sizeof(ScriptReader));
        auto take = [&]() {
            out->push_back({std::string(ref->buffer, static_cast<size_t>(ref->length)), 3});
            MemSet(ref, 0, sizeof(ScriptReader));
        };
        for (const std::string& token : tokens) {
            if (token.empty()) return RES_FAIL;
            for (char c : token) {
                const res r = ReaderAddChar(ref, static_cast<uint8_t>(c));
                if (r != RES_OK) return r;
            }
            if (ref->firstWordLength == 0 && ref->length > 0) {
                const res r = ReaderTakeFirstWord(ref);
                if (r != RES_OK) return r;
            }
            if (token.back() != ';') {
                ref->counts.previousChar = ref->counts.currentChar;
                ref->counts.currentChar = ' ';
                if (ref->length >= READER_BUFFER_SIZE) return RES_NO_MEMORY;
                ref->buffer[ref->length++] = ' ';
                if (ref->buffer[0] == '#') StrCopy(ref->firstWord, "#");
                else if (ref->length >= 2 && ref->buffer[0] == '<' && ref->buffer[1] == '#') StrCopy(ref->firstWord, "<#");
            }
            ReaderCheckEnd(ref);
            if (ref->complete) take();
        }
        if (ref->length > 0) take();
        return RES_OK;
    };
    std::vector<std::vector<std::string>> lists = {
        {"function", "f", "{", "a", "}", "b"},
        {"if", "($a)", "{", "b", "}", "else", "{", "c", "}", "d", ";"},
        {"for", "($i=0;", "$i", ")", "{", "x", "}", "y"},
        {"param($x)", "$y", "=", "1", ";", "z"},
        {"#", "it's", "{", ";", "y"},
        {"<#", "a", "#>", ";", "b"},
        {"#x;y", "z", ";"},
        {"'a", "b'", ";", "\"c", "'", "d\"", ";"},
        {"'\"'\"", "x", "\"", ";", "w"},
        {std::string(127, 'x'), "y"},
        {std::string(126, 'x'), "y", ";"},
        {"a", "", "b"},
        {"if", "(a", "b){", "c", "}", "d"},   // a block opened by the token that closes the parentheses
        {"if", "(a", "(b){", "c", "}", "d"},  // a brace still inside them
    };
    const char* const words[] = {"function", "if", "for", "foreach", "param", "param(", "($a)", "(", ")", "{",
                                 "}", ";", "[", "]", "'", "\"", "`\"", "#", "<#", "#a", "a b", "x", "$v", "=",
                                 "else", "{x}", "'q;'", "a;b", "\n", "\r", "(a){b}", "(a)(b){", "x(y{", "a)b{",
                                 ")){", "(a{)", "\"{\"", "'{'", "{{", "]{", "(\"`\"\"{)", "a\nb"};
    std::mt19937 random(20261224);
    for (int n = 0; n < 600; n++) {
        std::vector<std::string> list;
        const int count = 1 + static_cast<int>(random() % 18);
        for (int k = 0; k < count; k++) list.push_back(words[random() % std::size(words)]);
        lists.push_back(list);
    }
    // Each list is cut three times, as nested bodies cut their tokens again: byte by byte, then
    // taking each token's counts, then applying the counts kept.
    for (const auto& texts : lists) {
        std::string shown;
        for (const std::string& t : texts) shown += "[" + t + "]";
        std::vector<CutStatement> want;
        const res expected = cutByBytes(texts, &want);
        void* tokens = TokenList(texts);
        for (int cut = 1; cut <= 3; cut++) {
            std::vector<CutStatement> got;
            EXPECT_EQ(CutBlock(tokens, 3, &got), expected) << cut << ": " << shown;
            EXPECT_EQ(got, want) << cut << ": " << shown;
        }
    }
}

// A construct body made of its statement's own tokens must give the very tree ParseBlock gives
// when it tokenizes each statement's text again: the same result, and the same generated text
// (which shows every node's kind, depth, tokens and children). Each body is cut three times, as
// nested bodies cut their tokens again: the first cut reads every token byte by byte, the
// second takes each token's counts, the third applies the counts kept.
TEST_F(ReaderTest, BodyOfSharedTokensBuildsWhatParseBlockBuilds) {
    std::vector<std::string> bodies = {
        "$a = 1 ; b c",
        "if ($x) { a } else { b } foreach ($i in $l) { write-host $i ; } c",
        "function f { param($p) $p + 1 } try { x } catch { y }",
        "for ($i=0; $i -lt 3; $i++) { $s += ('a'+'b') ; }",
        "\"a b\" x ; 'a''b' ; (('{1}{0}' -f 'b','a')) ; SV x 1 ; & $c ; \"{\" ; '}'",
        "# note 'q' ; x",
        "if ($a) { if ($b) { if ($c) { deep } } }",
        "x { y",                        // a block left open: the reader's failure paths
        "else { b }",
        std::string(130, 'w') + " y",   // a first word too long
    };
    // More groups than a token's kept counts hold, and a brace deeper than they hold.
    std::string manyGroups = "(";
    for (int k = 0; k < 130; k++) manyGroups += "(a)";
    manyGroups += ")";
    const std::string words[] = {"if", "($a)", "{", "}", ";", "else", "x", "'q r'", "\"s{t\"", "'it''s'", "#", "<#",
                                 "function", "f", "foreach", "($i in $l)", "try", "catch", "param($p)", "$v", "=",
                                 "($x|%{$_})", "(a)(b){c}", "[int]", "[", "]", "\"a`\"{\"", "a;",
                                 manyGroups, std::string(9, ']'),
                                 std::string(18, '(') + "{x}" + std::string(18, ')')};
    std::mt19937 random(1222);
    for (int n = 0; n < 300; n++) {
        std::string body;
        const int count = 1 + static_cast<int>(random() % 16);
        for (int k = 0; k < count; k++) body += std::string(k ? " " : "") + words[random() % std::size(words)];
        bodies.push_back(body);
    }
    for (const std::string& body : bodies) {
        StatementText* st = nullptr;
        ASSERT_EQ(CreateStatementText(body.data(), static_cast<uint32_t>(body.size()), &st), RES_OK) << body;
        statements_.push_back(st);
        void* tokens = st->tokens;
        void* expected = nullptr;
        void* shared = nullptr;
        ASSERT_EQ(ListCreate(&expected), RES_OK);
        const res want = ParseBlock(tokens, 2, expected);
        char* wantText = nullptr;
        uint32_t wantLength = 0;
        const res generated = want == RES_OK ? GenerateNodeList(expected, &wantText, &wantLength) : RES_FAIL;
        for (int cut = 1; cut <= 3; cut++) {
            ASSERT_EQ(ListCreate(&shared), RES_OK);
            EXPECT_EQ(ParseBodyTokens(tokens, 0, normtest::ListSize(tokens), 2, shared), want) << cut << ": " << body;
            ASSERT_EQ(normtest::ListSize(shared), normtest::ListSize(expected)) << cut << ": " << body;
            if (want == RES_OK) {
                char* gotText = nullptr;
                uint32_t gotLength = 0;
                EXPECT_EQ(GenerateNodeList(shared, &gotText, &gotLength), generated) << cut << ": " << body;
                if (generated == RES_OK) {
                    EXPECT_EQ(std::string(gotText, gotLength), std::string(wantText, wantLength))
                        << cut << ": " << body;
                    MemFree(gotText);
                }
            }
            normtest::FreeNodeList(shared);
        }
        if (wantText != nullptr) MemFree(wantText);
        normtest::FreeNodeList(expected);
    }
}

// The run the drivers use (end rule kept beside the record, plain bytes stored directly, partial
// wipe) must leave the record exactly as the one-byte operations on a fully zeroed record do, at
// every statement, failure and end of input.
TEST_F(ReaderTest, RunScanLeavesTheRecordOfTheOneByteOperations) {
    std::vector<std::string> scripts = {
        "a; b\nfunction f {\n x }\nif ($a) { b }\nparam($x)\n",
        "#foo bar; (x\n y\n",            // a line comment whose first word is taken at the blank
        "<# a ; b #> c;\n#x;\n",          // block comment mark, then a mark with its own ";"
        "$x = 'it''s'; \"a`\"b\"; [int]$y = (1 + (2)); {z}\n",
        std::string(200, 'w') + " y;\n",  // a first word too long for the record: a failure
        "foreach ($i in $l) { $s += $i; }\r\nfor ($i = 0; $i -lt 3; $i++) { x }",
    };
    const char alphabet[] = "ab #<;{}()[]'\"` \n\r$fiunctopram";
    std::mt19937 random(20261222);
    for (int n = 0; n < 400; n++) {
        std::string s;
        const int length = 1 + static_cast<int>(random() % 60);
        for (int k = 0; k < length; k++) s += alphabet[random() % (sizeof alphabet - 1)];
        scripts.push_back(s);
    }

    constexpr size_t kFields = offsetof(ScriptReader, length);
    auto reference = std::make_unique<ScriptReader>();
    for (const std::string& script : scripts) {
        const char* text = script.c_str();
        const uint32_t count = static_cast<uint32_t>(script.size());
        ReaderRun run;
        ASSERT_EQ(ReaderRunCreate(&run), RES_OK);
        MemSet(reference.get(), 0, sizeof(ScriptReader));
        uint32_t position = 0, start = 0;
        uint32_t refPosition = 0, refStart = 0;
        for (int events = 0; events < 1000; events++) {
            ReaderEvent event = READER_END;
            const res got = ReaderRunScan(&run, text, count, &position, &start, &event);

            // The same loop over the one-byte operations.
            ScriptReader* ref = reference.get();
            ReaderEvent refEvent = READER_END;
            res refResult = RES_OK;
            while (refPosition < count && text[refPosition] != '\0') {
                const uint8_t c = static_cast<uint8_t>(text[refPosition]);
                if (ref->length == 0) refStart = refPosition;
                refPosition++;
                if (c == '\r') continue;
                bool take = false;
                if (c == '\n') {
                    if (ref->length == 0) continue;
                    refResult = ReaderAddChar(ref, c);
                    take = refResult == RES_OK && ReaderIsBalanced(ref);
                } else {
                    refResult = ReaderAddChar(ref, c);
                    if (refResult == RES_OK) refResult = ReaderCheckEnd(ref);
                    take = refResult == RES_OK && ref->complete;
                }
                if (refResult != RES_OK) {
                    refEvent = READER_FAILED;
                    break;
                }
                if (take) {
                    refEvent = READER_STATEMENT;
                    break;
                }
            }

            ASSERT_EQ(event, refEvent) << script;
            ASSERT_EQ(got, refResult) << script;
            ASSERT_EQ(position, refPosition) << script;
            ASSERT_EQ(start, refStart) << script;
            ASSERT_EQ(run.reader->length, ref->length) << script;
            ASSERT_EQ(std::memcmp(run.reader->buffer, ref->buffer, static_cast<size_t>(ref->length)), 0) << script;
            ASSERT_EQ(std::memcmp(reinterpret_cast<const char*>(run.reader) + kFields,
                                  reinterpret_cast<const char*>(ref) + kFields, sizeof(ScriptReader) - kFields),
                      0)
                << script;
            if (event == READER_END) break;
            ReaderRunWipe(&run);
            MemSet(ref, 0, sizeof(ScriptReader));
        }
        ReaderRunDestroy(&run);
    }
}

// A record handed in from outside may hold a first word that is not the comment mark its buffer
// starts with: the next byte, even a plain one, puts the mark in place.
TEST_F(ReaderTest, AnyByteAppliesACommentMarkTheFirstWordLacks) {
    struct Case {
        const char* buffer;
        const char* mark;
    };
    for (const Case& c : {Case{"#ab", "#"}, Case{"<#ab", "<#"}}) {
        auto reader = std::make_unique<ScriptReader>();
        MemSet(reader.get(), 0, sizeof(ScriptReader));
        reader->length = static_cast<int32_t>(StrLen(c.buffer));
        MemCopy(reader->buffer, c.buffer, static_cast<uint64_t>(reader->length));
        StrCopy(reader->firstWord, "get-x");
        reader->firstWordLength = 5;
        ASSERT_EQ(ReaderAddChar(reader.get(), 'z'), RES_OK);
        EXPECT_STREQ(reader->firstWord, c.mark);
        const int32_t stored = static_cast<int32_t>(StrLen(c.buffer));
        ASSERT_EQ(reader->length, stored + 1);
        EXPECT_EQ(reader->buffer[stored], 'z');
    }
}

}  // namespace
