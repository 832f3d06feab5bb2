// Statement tokenizer: texts to tokens, failures and limits, the cursor and block collection.
#include <random>

#include "tests/normalizer/normalizer_support.h"

using normtest::TokenTexts;

namespace {

class TokenizerTest : public BoundModuleTest {
protected:
    void TearDown() override {
        DestroyStatementText(st_);
        st_ = nullptr;
        BoundModuleTest::TearDown();
    }
    res Tokenize(const std::string& text) {
        DestroyStatementText(st_);
        st_ = nullptr;
        text_ = text;
        return CreateStatementText(text_.data(), static_cast<uint32_t>(text_.size()), &st_);
    }
    std::string text_;
    StatementText* st_ = nullptr;
};

struct TokenCase {
    const char* text;
    std::vector<std::string> tokens;
};

class TokenizerCases : public TokenizerTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(TokenizerCases, CutsTextIntoTokens) {
    const TokenCase& c = GetParam();
    ASSERT_EQ(Tokenize(c.text), RES_OK);
    EXPECT_EQ(TokenTexts(st_->tokens), c.tokens);
    EXPECT_EQ(st_->tokenCount, c.tokens.size());
    EXPECT_EQ(st_->cursor, 0u);
    EXPECT_EQ(st_->ownedTokens, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerCases,
    ::testing::Values(
        TokenCase{"Write-Host 'Hello World'", {"write-host", "'Hello World'"}},
        TokenCase{"$a=(Get-Item X).Name;", {"$a=", "(Get-Item X)", ".name", ";"}},
        TokenCase{"if($x){Y}", {"if", "($x)", "{", "y", "}"}},
        TokenCase{"a{b}c", {"a", "{", "b", "}", "c"}},
        TokenCase{"'it''s' here", {"'it''s'", "here"}},
        TokenCase{"((a (b)))", {"((a (b)))"}},
        TokenCase{"", {}},
        TokenCase{"   ", {}},
        TokenCase{"  a   b  ", {"a", "b"}},
        // Only the space separates: a tab stays inside the word.
        TokenCase{"a\tb c", {"a\tb", "c"}},
        TokenCase{"x;y;", {"x", ";", "y", ";"}},
        TokenCase{"\"Mixed Case\" WORD", {"\"Mixed Case\"", "word"}},
        // Backtick escapes: `n and `r and `" vanish whole, other escapes lose only the backtick.
        TokenCase{"a`nb", {"ab"}},
        TokenCase{"a`rb", {"ab"}},
        TokenCase{"c`td", {"ctd"}},
        TokenCase{"\"x`\"y\" z", {"\"xy\"", "z"}},
        TokenCase{"`\"A", {"a"}},
        TokenCase{"a``nb", {"ab"}},
        // Text glued to a group is cut off on both sides; the group keeps its case and spaces.
        TokenCase{"Foo(Bar Baz)Qux", {"foo", "(Bar Baz)", "qux"}},
        // Quotes inside a group are still tracked: the ")" inside the string does not close it.
        TokenCase{"(a ')' b) c", {"(a ')' b)", "c"}},
        // A brace or semicolon inside quotes or a group is ordinary text.
        TokenCase{"'{;}' ({;})", {"'{;}'", "({;})"}},
        // A comment statement is tokenized like any other.
        TokenCase{"# A Comment", {"#", "a", "comment"}}));

struct FailCase {
    const char* text;
    res result;
};

class TokenizerFailures : public TokenizerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(TokenizerFailures, FailsAndHandsOutNothing) {
    const FailCase& c = GetParam();
    ASSERT_EQ(Tokenize(c.text), c.result);
    EXPECT_EQ(st_, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerFailures,
    ::testing::Values(FailCase{"a)", RES_FAIL}, FailCase{"'abc", RES_FAIL}, FailCase{"\"abc", RES_FAIL},
                      FailCase{"(a", RES_FAIL}, FailCase{"a (b (c)", RES_FAIL},
                      // Each quote flag toggles on its own character: the apostrophe inside the
                      // double-quoted string opens a single quote that never closes.
                      FailCase{"\"it's\"", RES_FAIL},
                      // An escaped closing quote does not close the string.
                      FailCase{"\"abc`\"", RES_FAIL}));

TEST_F(TokenizerTest, NestingDepthLimitIsNineteen) {
    const std::string nineteen = std::string(19, '(') + "a" + std::string(19, ')');
    ASSERT_EQ(Tokenize(nineteen), RES_OK);
    EXPECT_EQ(TokenTexts(st_->tokens), std::vector<std::string>{nineteen});

    EXPECT_EQ(Tokenize(std::string(20, '(') + "a" + std::string(20, ')')), RES_FAIL);
    EXPECT_EQ(st_, nullptr);
    // Parentheses inside quotes do not count.
    ASSERT_EQ(Tokenize("('" + std::string(30, '(') + "')"), RES_OK);
}

TEST_F(TokenizerTest, TokenLengthLimitIs1023) {
    const std::string longest(1023, 'w');
    ASSERT_EQ(Tokenize(longest + " b"), RES_OK);
    EXPECT_EQ(TokenTexts(st_->tokens), (std::vector<std::string>{longest, "b"}));

    // A token of 1024 characters fails wherever it is finished: at a space, at a brace, at the
    // end of the text, at the close of its group or while a character more is appended.
    const std::string word(1024, 'w');
    EXPECT_EQ(Tokenize(word), RES_TOO_LONG);
    EXPECT_EQ(Tokenize(word + " b"), RES_TOO_LONG);
    EXPECT_EQ(Tokenize(word + "{"), RES_TOO_LONG);
    EXPECT_EQ(Tokenize(word + "w"), RES_TOO_LONG);
    EXPECT_EQ(Tokenize("(" + std::string(1022, 'p') + ")"), RES_TOO_LONG);
    EXPECT_EQ(Tokenize("'" + std::string(1022, 'q') + "'"), RES_TOO_LONG);
    EXPECT_EQ(st_, nullptr);
    ASSERT_EQ(Tokenize("(" + std::string(1021, 'p') + ")"), RES_OK);
    EXPECT_EQ(st_->tokenCount, 1u);
}

// The tokenizer against its character rules applied one character at a time, on texts with long
// runs of letters in either case, runs of blanks, bytes above 127, quotes, groups, backtick
// escapes and tokens near the length limit, so that every run the tokenizer copies or skips in
// one step (blocks of 16 bytes among them) ends where the rules end it.
TEST_F(TokenizerTest, CutsWhatTheCharacterRulesCut) {
    auto byRules = [](const std::string& text, std::vector<std::string>* out) -> res {
        std::string token;
        signed char previous = 0;
        bool singleQuote = false;
        bool doubleQuote = false;
        int depth = 0;
        auto append = [&](char c) -> res {
            if (token.size() >= TEXT_BUFFER_SIZE) return RES_TOO_LONG;
            token += c;
            return RES_OK;
        };
        auto flush = [&]() -> res {
            if (token.empty()) return RES_OK;
            if (token.size() >= TEXT_BUFFER_SIZE) return RES_TOO_LONG;
            out->push_back(token);
            token.clear();
            return RES_OK;
        };
        for (char ch : text) {
            const signed char c = static_cast<signed char>(ch);
            const signed char before = previous;
            previous = c;
            if (c == '`') continue;
            if (before == '`' && (c == 'r' || c == 'n' || c == '"')) continue;
            res r = RES_OK;
            if (c == '\'') {
                r = append(ch);
                singleQuote = !singleQuote;
            } else if (c == '"') {
                r = append(ch);
                doubleQuote = !doubleQuote;
            } else if (singleQuote || doubleQuote) {
                r = append(ch);
            } else if (depth > 0) {
                r = append(ch);
                if (r == RES_OK && c == '(' && ++depth > 19) r = RES_FAIL;
                if (r == RES_OK && c == ')' && --depth == 0) r = flush();
            } else if (c == ' ') {
                r = flush();
            } else if (c == '{' || c == '}' || c == ';') {
                r = flush();
                if (r == RES_OK) r = append(ch);
                if (r == RES_OK) r = flush();
            } else if (c == '(') {
                r = flush();
                if (r == RES_OK) r = append(ch);
                depth = 1;
            } else if (c == ')') {
                r = RES_FAIL;
            } else {
                r = append(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : ch);
            }
            if (r != RES_OK) return r;
        }
        const res r = flush();
        if (r != RES_OK) return r;
        return singleQuote || doubleQuote || depth > 0 ? RES_FAIL : RES_OK;
    };
    const std::string pieces[] = {"Get-ChildItem", "ABCDEFGHIJKLMNOPQRSTUVWXYZ@[", "abcdefghijklmnopqrstuvwxyz0123456789",
                                  " ", "'", "\"", "(", ")", "{", "}", ";", "`", "`n", "`\"", "\xC3\x84\xC3\xA9",
                                  "\x80\xFF\x9A", std::string(40, 'Q'), std::string(17, 'x'), "$Var", "-F", "+",
                                  std::string(1000, 'L'), std::string(19, ' '), "    "};
    std::vector<std::string> texts = {
        std::string(1023, 'W'),
        std::string(1024, 'W'),
        "'" + std::string(1021, 'q') + "'",
        "(" + std::string(1030, 'P') + ")",
        "aBcDeFgHiJkLmNoPqRsTuVwXyZ'QUOTED Text(1)'Tail(GROUP A (B) C)x",
    };
    std::mt19937 random(20261222);
    for (int n = 0; n < 1500; n++) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 24);
        for (int k = 0; k < count; k++) text += pieces[random() % std::size(pieces)];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        std::vector<std::string> want;
        const res expected = byRules(text, &want);
        ASSERT_EQ(Tokenize(text), expected) << text;
        if (expected == RES_OK) {
            EXPECT_EQ(TokenTexts(st_->tokens), want) << text;
        }
    }
}

TEST_F(TokenizerTest, CreateTokenCopiesBytes) {
    ASSERT_EQ(Tokenize("x"), RES_OK);
    const char bytes[] = "abcdef";
    ScriptToken* token = nullptr;
    ASSERT_EQ(CreateToken(st_->pool, bytes, 3, &token), RES_OK);
    EXPECT_STREQ(token->text, "abc");
    EXPECT_NE(token->text, bytes);
    EXPECT_EQ(token->size, 4u);
    EXPECT_EQ(token->result, nullptr);
    EXPECT_EQ(token->form, FORM_PLAIN);
    EXPECT_EQ(token->pieces, nullptr);
    EXPECT_EQ(token->pool, st_->pool);
}

TEST_F(TokenizerTest, CursorTakesAndPeeksUntilTheEnd) {
    ASSERT_EQ(Tokenize("a b"), RES_OK);
    ScriptToken* token = nullptr;
    ASSERT_EQ(PeekToken(st_, &token), RES_OK);
    EXPECT_STREQ(token->text, "a");
    EXPECT_EQ(st_->cursor, 0u);
    ASSERT_EQ(NextToken(st_, &token), RES_OK);
    EXPECT_STREQ(token->text, "a");
    ASSERT_EQ(NextToken(st_, &token), RES_OK);
    EXPECT_STREQ(token->text, "b");
    EXPECT_EQ(st_->cursor, 2u);

    ScriptToken* untouched = reinterpret_cast<ScriptToken*>(0x1);
    EXPECT_EQ(NextToken(st_, &untouched), RES_UNEXPECTED_END);
    EXPECT_EQ(PeekToken(st_, &untouched), RES_UNEXPECTED_END);
    EXPECT_EQ(untouched, reinterpret_cast<ScriptToken*>(0x1));
    EXPECT_EQ(st_->cursor, 2u);
}

TEST_F(TokenizerTest, CollectBlockTakesTheTokensBetweenTheOuterBraces) {
    ASSERT_EQ(Tokenize("{ a { b } c } d"), RES_OK);
    void* list = nullptr;
    ASSERT_EQ(ListCreate(&list), RES_OK);
    EXPECT_EQ(CollectBlock(st_, list), RES_OK);
    EXPECT_EQ(TokenTexts(list), (std::vector<std::string>{"a", "{", "b", "}", "c"}));
    ScriptToken* next = nullptr;
    ASSERT_EQ(PeekToken(st_, &next), RES_OK);
    EXPECT_STREQ(next->text, "d");
    ListDestroy(list, 0);
}

TEST_F(TokenizerTest, CollectBlockFailures) {
    void* list = nullptr;
    ASSERT_EQ(ListCreate(&list), RES_OK);

    ASSERT_EQ(Tokenize("a { b }"), RES_OK);
    EXPECT_EQ(CollectBlock(st_, list), RES_FAIL);
    EXPECT_EQ(normtest::ListSize(list), 0u);

    // The block never closes: what was collected stays in the list.
    ASSERT_EQ(Tokenize("{ a { b }"), RES_OK);
    EXPECT_EQ(CollectBlock(st_, list), RES_UNEXPECTED_END);
    EXPECT_EQ(TokenTexts(list), (std::vector<std::string>{"a", "{", "b", "}"}));
    EXPECT_EQ(st_->cursor, st_->tokenCount);

    ASSERT_EQ(Tokenize(""), RES_OK);
    EXPECT_EQ(CollectBlock(st_, list), RES_UNEXPECTED_END);
    ListDestroy(list, 0);
}

TEST_F(TokenizerTest, DestroyReleasesPieceListsOfBothTokenLists) {
    ASSERT_EQ(Tokenize("a b"), RES_OK);
    ScriptToken* token = nullptr;
    ASSERT_EQ(PeekToken(st_, &token), RES_OK);
    ASSERT_EQ(ListCreate(&token->pieces), RES_OK);

    ASSERT_EQ(ListCreate(&st_->ownedTokens), RES_OK);
    ScriptToken* owned = nullptr;
    ASSERT_EQ(CreateToken(st_->pool, "c", 1, &owned), RES_OK);
    ASSERT_EQ(ListCreate(&owned->pieces), RES_OK);
    ASSERT_EQ(ListAppend(st_->ownedTokens, owned), RES_OK);

    const uint64_t listsBefore = host::Account().liveLists;
    DestroyStatementText(st_);
    st_ = nullptr;
    // tokens, ownedTokens and both piece lists
    EXPECT_EQ(host::Account().liveLists, listsBefore - 4);
}

TEST_F(TokenizerTest, ReleaseTokenPiecesKeepsListAndTokens) {
    ASSERT_EQ(Tokenize("a b"), RES_OK);
    ScriptToken* token = nullptr;
    ASSERT_EQ(PeekToken(st_, &token), RES_OK);
    ASSERT_EQ(ListCreate(&token->pieces), RES_OK);
    EXPECT_EQ(ReleaseTokenPieces(st_->tokens), RES_OK);
    EXPECT_EQ(token->pieces, nullptr);
    EXPECT_EQ(TokenTexts(st_->tokens), (std::vector<std::string>{"a", "b"}));

    void* empty = nullptr;
    ASSERT_EQ(ListCreate(&empty), RES_OK);
    EXPECT_EQ(ReleaseTokenPieces(empty), RES_OK);
    ListDestroy(empty, 0);
}

}  // namespace
