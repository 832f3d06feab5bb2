// The strict and the tolerant statement readers step the same counts over the same bytes: on a
// line with no comment, line end or here-string across a cut, both must cut the same first
// statement, whatever quotes, backtick escapes and brackets hide its separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "normalizer/deep_tolerant.h"
#include "normalizer/reader.h"
#include "tests/deep/deep_fixture.h"
#include "tests/normalizer/normalizer_support.h"

namespace {

using TolerantCountsTest = deeptest::DeepFixture;

res CollectStatements(void* context, const char* text, uint32_t length, uint32_t) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(text, length);
    return RES_OK;
}

struct CountCase {
    const char* label;
    const char* script;
    const char* first;        // the first statement both readers cut
    int32_t deepestParens;    // the most parentheses the tolerant reader saw open at once
};

const CountCase kCases[] = {
    {"SeparatorInSingleQuotes", "$a = 'x;y'; b", "$a = 'x;y';", 0},
    {"DoubledSingleQuote", "$a = 'it''s;x'; b", "$a = 'it''s;x';", 0},
    {"BacktickQuoteInDouble", "$a = \"q`\";r\"; b", "$a = \"q`\";r\";", 0},
    {"SingleQuoteInDouble", "$a = \"it's;\"; b", "$a = \"it's;\";", 0},
    {"DoubleQuoteInSingle", "$a = '\";'; b", "$a = '\";';", 0},
    {"SeparatorInParens", "f (a; (b; c)); d", "f (a; (b; c));", 2},
    {"SeparatorInBrackets", "$x[1;2]; y", "$x[1;2];", 0},
    {"SeparatorInBraces", "& { a; b }; c", "& { a; b };", 0},
    {"QuoteInsideParens", "f ('(' + \")\"); g", "f ('(' + \")\");", 1},
    {"OneLineHereString", "$h = @'a;b'@; c", "$h = @'a;b'@;", 0},
    {"HashAfterAWord", "a#b; c", "a#b;", 0},
    {"DollarAndAt", "$a@b = $c; d", "$a@b = $c;", 0},
    {"LongPlainRun", "Write-Host aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa; z",
     "Write-Host aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;", 0},
    // a ")" before any "(" leaves the depth below zero: no separator after it cuts
    {"UnbalancedCloserFirst", "a) b; c", "a) b; c", 0},
};

TEST_F(TolerantCountsTest, StrictAndTolerantCutTheSameStatement) {
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.label);
        const std::string script = c.script;
        std::vector<std::string> strict;
        ASSERT_EQ(ReadScriptStatements(script.c_str(), static_cast<uint32_t>(script.size()), &CollectStatements,
                                       &strict),
                  RES_OK);
        ASSERT_FALSE(strict.empty());
        EXPECT_EQ(strict[0], c.first);

        tolerant::VerbatimScans scans = {};
        tolerant::TolerantText read = {};
        const bool ok = tolerant::ReadTolerantStatement(&scans, script.c_str(), static_cast<uint32_t>(script.size()),
                                                        0, &read);
        const std::string text = read.buffer.bytes != nullptr ? std::string(read.buffer.bytes, read.buffer.length) : "";
        MemFree(read.buffer.bytes);
        if (read.tokens != nullptr) DestroyStatementText(read.tokens);
        ASSERT_TRUE(ok);
        EXPECT_EQ(text, c.first);
        EXPECT_EQ(read.end, std::string(c.first).size());
        EXPECT_EQ(read.deepestParens, c.deepestParens);
        EXPECT_EQ(read.lineEnds, 0u);
    }
}

// Every token's size is its text's length and the NUL.
bool SizesMatchTexts(StatementText* st) {
    for (uint32_t i = 0; i < st->tokenCount; i++) {
        void* e = nullptr;
        if (ListGet(st->tokens, i, &e) != RES_OK) return false;
        const ScriptToken* token = static_cast<ScriptToken*>(e);
        if (token->size != std::string(token->text).size() + 1) return false;
    }
    return true;
}

// Statements that rule 2 joins over lines: the tokens the reader made of the joined text, piece
// by piece, and hands on must be those of the whole text tokenized at once.
struct JoinCase {
    const char* label;
    const char* script;
    bool handedOn;   // the reader's tokens reach the whole statement
};

const JoinCase kJoinCases[] = {
    {"FunctionBraceNextLine", "function Get-X\n{\n  $a = 1\n  'b'\n}\nc", true},
    {"IfElseOverLines", "if ($a)\n{\n x\n}\nelse\n{\n y\n}\nz", true},
    {"TryCatchFinally", "try\n{\n a\n}\ncatch [System.Exception]\n{\n b\n}\nfinally\n{ c }\nd", true},
    {"HereStringAcrossLines", "function F\n{\n $h = @'\nx } y\n'@\n $d = ${a b}\n}\ne", true},
    {"WordRunsOnAfterDroppedLineEnd", "foreach ($i in $l)\n{\n w$i\n}\nv", true},
    {"BacktickBeforeBrace", "if ($a)`\n{ b }\nc", false},
    // the tokens made at the joined line end are brought up to the separator that ends it
    {"EndsAtSeparatorAfterJoin", "if ($a)\n{ b 'c d' }; e", true},
    {"EndsAtInputEndAfterJoin", "function H\n{ $x = \"y z\" }", true},
    {"CommentsDropped", "function G # note\n{ <# block } #> a }\nb", true},
};

TEST_F(TolerantCountsTest, TokensHandedOnAreThoseOfTheWholeText) {
    uint32_t handedOn = 0;
    for (const JoinCase& c : kJoinCases) {
        SCOPED_TRACE(c.label);
        const std::string script = c.script;
        tolerant::VerbatimScans scans = {};
        tolerant::TolerantText read = {};
        ASSERT_TRUE(tolerant::ReadTolerantStatement(&scans, script.c_str(), static_cast<uint32_t>(script.size()), 0,
                                                    &read));
        StatementText* whole = nullptr;
        ASSERT_EQ(CreateStatementTextWith(read.buffer.bytes, read.buffer.length, &tolerant::kTolerant, &whole), RES_OK);
        if (read.tokens != nullptr) {
            handedOn++;
            EXPECT_EQ(normtest::TokenTexts(read.tokens->tokens), normtest::TokenTexts(whole->tokens));
            EXPECT_EQ(read.tokens->tokenCount, whole->tokenCount);
            EXPECT_TRUE(SizesMatchTexts(read.tokens));
            DestroyStatementText(read.tokens);
        }
        if (c.handedOn) {
            EXPECT_NE(read.tokens, nullptr);
        }
        DestroyStatementText(whole);
        MemFree(read.buffer.bytes);
    }
    EXPECT_GT(handedOn, 0u);
}

}  // namespace
