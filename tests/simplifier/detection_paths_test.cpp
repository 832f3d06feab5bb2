// The detectors' quick decisions and their two ways of cutting accepted pieces: every character
// that ends an operator piece, tokens whose first character or missing "+" or "{" decides them,
// and accepted tokens of more pieces than the counting walk notes.
#include <string>
#include <vector>

#include "tests/simplifier/token_pool.h"

namespace {

struct Case {
    std::string text;
    uint32_t form;
    const char* result;   // null: the token's own text
};

class DetectionPaths : public TokenPoolTest {
protected:
    void Check(const Case& c) {
        SCOPED_TRACE(c.text);
        ScriptToken* token = MakeToken(c.text);
        ASSERT_NE(token, nullptr);
        ASSERT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(token->form, c.form);
        if (c.result == nullptr) {
            EXPECT_EQ(token->result, token->text);
            EXPECT_EQ(token->pieces, nullptr);
        } else {
            ASSERT_NE(token->result, nullptr);
            EXPECT_STREQ(token->result, c.result);
            EXPECT_NE(token->pieces, nullptr);
        }
    }
};

TEST_F(DetectionPaths, EveryCharacterThatEndsTheOperatorPiece) {
    const Case cases[] = {
        {"'{0}'-f\"a\"", FORM_FORMAT, "a"},
        {"'{0}'-f'a'", FORM_FORMAT, "a"},
        {"'{0}'-f(", FORM_FORMAT, "("},
        {"'{0}'-f)", FORM_FORMAT, ")"},
        {"'{0}'-f[a b]", FORM_FORMAT, "[a b]"},
        {"'{0}'-f-a", FORM_FORMAT, "-a"},
        {"'{0}'-F,'a'", FORM_FORMAT, "a"},
        {"'{0}'-f 'a'", FORM_FORMAT, "a"},
        // The operator piece goes on with any other character.
        {"'{0}'-fa", FORM_PLAIN, nullptr},
        {"'{0}'-f+'a'", FORM_PLAIN, nullptr},
        {"'{0}'-f{'a'", FORM_PLAIN, nullptr},
        {"'{0}'-f]'a'", FORM_PLAIN, nullptr},
        {"'{0}' -Force 'a'", FORM_PLAIN, nullptr},
        // No "{" anywhere, or the operator only inside a string.
        {"'0' -f 'a'", FORM_PLAIN, nullptr},
        {"('{0}' '-f' 'a')", FORM_PLAIN, nullptr},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(DetectionPaths, FirstCharacterAndPlusOfAConcatenation) {
    const Case cases[] = {
        {" 'a'+'b'", FORM_CONCAT, "ab"},
        {"+'a''b'", FORM_CONCAT, "ab"},
        {"\"a\"+\"b\"", FORM_CONCAT, "ab"},
        {"('a'+'b')", FORM_CONCAT, "ab"},
        {")'a'+'b'", FORM_PLAIN, nullptr},
        {"x'a'+'b'", FORM_PLAIN, nullptr},
        {"$'a'+'b'", FORM_PLAIN, nullptr},
        {"('a' 'b')", FORM_PLAIN, nullptr},
        {"'a+b' 'c'", FORM_PLAIN, nullptr},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(DetectionPaths, ANulEndsTheDecisionAsItEndsTheWalk) {
    using namespace std::string_literals;
    Check({"('a'+'b')\0+'c'"s, FORM_CONCAT, "ab"});
    Check({"'{0}'\0-f'a'"s, FORM_PLAIN, nullptr});
    Check({"'a'\0+'b'"s, FORM_PLAIN, nullptr});
}

std::string Concatenation(uint32_t literals) {
    std::string text;
    for (uint32_t i = 0; i < literals; ++i) {
        if (i > 0) text += "+";
        text += "'" + std::string(1, static_cast<char>('a' + i % 26)) + "'";
    }
    return text;
}

std::string Letters(uint32_t n) {
    std::string out;
    for (uint32_t i = 0; i < n; ++i) out += static_cast<char>('a' + i % 26);
    return out;
}

TEST_F(DetectionPaths, ManyPiecesAreCutLikeFewAcrossTheNotedLimit) {
    // 2n - 1 pieces, and two more with the outer pair; both sides of 256 pieces, and a text of
    // more than 1023 characters.
    for (uint32_t n : {2u, 31u, 32u, 33u, 34u, 40u, 127u, 128u, 129u, 300u}) {
        for (bool parens : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (parens ? " in parentheses" : ""));
            const std::string body = Concatenation(n);
            const std::string text = parens ? "(" + body + ")" : body;
            ScriptToken* token = MakeToken(text);
            ASSERT_EQ(SimplifyToken(token), RES_OK);
            EXPECT_EQ(token->form, FORM_CONCAT);
            EXPECT_EQ(std::string(token->result), Letters(n));
            std::vector<std::string> pieces = ListStrings(token->pieces);
            ASSERT_EQ(pieces.size(), 2u * n - 1);
            EXPECT_EQ(pieces.front(), "'a'");
            EXPECT_EQ(pieces[1], "+");
            EXPECT_EQ(pieces.back(), "'" + Letters(n).substr(n - 1) + "'");
        }
    }
    // One "+" too many is rejected on both paths.
    for (uint32_t n : {3u, 40u, 130u}) {
        SCOPED_TRACE(n);
        ScriptToken* token = MakeToken(Concatenation(n) + "+");
        ASSERT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(token->form, FORM_PLAIN);
        EXPECT_EQ(token->pieces, nullptr);
    }
}

TEST_F(DetectionPaths, FormatWithManyArguments) {
    for (uint32_t n : {1u, 60u, 61u, 62u, 70u}) {
        SCOPED_TRACE(n);
        std::string format;
        std::string arguments;
        std::string expected;
        for (uint32_t i = 0; i < n; ++i) {
            format += "{" + std::to_string(n - 1 - i) + "}";
            arguments += (i > 0 ? "," : "") + std::string("'") + static_cast<char>('a' + i % 26) + "'";
        }
        for (uint32_t i = 0; i < n; ++i) expected += static_cast<char>('a' + (n - 1 - i) % 26);
        ScriptToken* token = MakeToken("('" + format + "' -f " + arguments + ")");
        ASSERT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(token->form, FORM_FORMAT);
        EXPECT_EQ(std::string(token->result), expected);
        EXPECT_EQ(ListStrings(token->pieces).size(), n + 2u);
    }
}

TEST_F(DetectionPaths, LongTokensAreWalkedForTheirPieceBound) {
    // Neither "{" nor "+": only the walk finds the piece of 1024 characters.
    const std::string literal1024 = "'" + std::string(1022, 'x') + "'";
    for (const std::string& text : {literal1024, "(" + literal1024 + ")", "x " + literal1024, " " + literal1024}) {
        SCOPED_TRACE(text.substr(0, 3));
        ScriptToken* token = MakeToken(text);
        EXPECT_EQ(SimplifyToken(token), RES_TOO_LONG);
        EXPECT_EQ(token->pieces, nullptr);
    }
    // A text of 1023 characters cannot hold such a piece; a longer one of short pieces is fine.
    for (const std::string& text : {"'" + std::string(1021, 'x') + "'", std::string(600, 'a') + " " + std::string(600, 'b')}) {
        ScriptToken* token = MakeToken(text);
        EXPECT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(token->form, FORM_PLAIN);
    }
    // The concatenation walk stops at a first "x" before any piece, whatever follows.
    ScriptToken* stopped = MakeToken("x+" + literal1024);
    uint32_t found = 7;
    EXPECT_EQ(DetectConcatenation(stopped, &found), RES_OK);
    EXPECT_EQ(found, 0u);
    EXPECT_EQ(SimplifyToken(stopped), RES_TOO_LONG) << "the format walk cuts the long literal";
}

}  // namespace
