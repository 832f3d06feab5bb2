// Forms, results and piece lists of the expression simplifier, its bounds and its rejections.
#include <string>
#include <vector>

#include "tests/simplifier/token_pool.h"

namespace {

using Pieces = std::vector<std::string>;

// One row serves two tests: one checks form and result after SimplifyToken, the other checks only
// the form from ClassifyToken, so a new row must hold for both.
struct FormCase {
    const char* text;
    uint32_t form;
    const char* result;   // null: the token's own text, not a copy
};

// In the accepted format rows the format string has one "{" per argument: '{1}{0}' with 'ex','i'
// passes, '{0}{0}' with one argument does not, and 'it''s' fails because it is cut into two
// arguments for one placeholder. The accepted concatenations have one "+" fewer than literals,
// wherever the "+" stands, so 'a' 'b' + passes. Only one outer pair is stripped, which leaves
// (('a'+'b')) with parentheses among its pieces and so plain.
const FormCase kFormCases[] = {
    {"('i'+'ex')", FORM_CONCAT, "iex"},
    {"'ab'+'cd'", FORM_CONCAT, "abcd"},
    {"('{1}{0}' -f 'ex','i')", FORM_FORMAT, "iex"},
    {"'{0}'-f'a'", FORM_FORMAT, "a"},
    {"('{0}' -F 'a')", FORM_FORMAT, "a"},
    {"('{0}' -f [a b])", FORM_FORMAT, "[a b]"},
    {"('{0}{0}' -f 'a')", FORM_PLAIN, nullptr},
    {"(''+'abc')", FORM_PLAIN, nullptr},
    {"('a' 'b' +)", FORM_CONCAT, "ab"},
    {"(('a'+'b'))", FORM_PLAIN, nullptr},
    {"('x'+'y'.ToUpper())", FORM_PLAIN, nullptr},
    {"('{0}' -f 'it''s')", FORM_PLAIN, nullptr},
    {"'ab'", FORM_PLAIN, nullptr},
    {"'a'", FORM_PLAIN, nullptr},
    // Further forms: double-quoted literals, quotes of the other kind kept inside a literal,
    // variables and numbers as format arguments, a parenthesis without its partner.
    {"(\"a'b\"+'c\"d')", FORM_CONCAT, "a'bc\"d"},
    {"('{0}-{1}' -f $x,42)", FORM_FORMAT, "$x-42"},
    {"(\"{0}'s\" -f 'it')", FORM_FORMAT, "its"},
    {"('{0}' -f \"it's\")", FORM_FORMAT, "its"},
    {"('a'+'b'", FORM_PLAIN, nullptr},
    {"'a'+'b')", FORM_PLAIN, nullptr},
    {"'a'+'b'+", FORM_PLAIN, nullptr},
    {"'a'+'b", FORM_PLAIN, nullptr},
    {"('a'-'b')", FORM_PLAIN, nullptr},
    {"('{0}' -g 'a')", FORM_PLAIN, nullptr},
    {"('{0}' -f 'a]')", FORM_FORMAT, "a]"},
    {"('{0}' -f 'a')]", FORM_PLAIN, nullptr},
    {"('a'+[b])", FORM_PLAIN, nullptr},
};

class SimplifyTokenTable : public TokenPoolTest {};

// Runs the whole path, detection and then rendering or joining, and checks what it leaves in the
// token.
TEST_F(SimplifyTokenTable, FormAndResultOfEachToken) {
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.text);
        ScriptToken* token = MakeToken(c.text);
        ASSERT_NE(token, nullptr);
        ASSERT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(token->form, c.form);
        ASSERT_NE(token->result, nullptr);
        if (c.result == nullptr) {
            // On two char pointers EXPECT_EQ compares addresses, not characters. A plain token's
            // result therefore shares the token's text, and code that changes or frees one touches
            // the other.
            EXPECT_EQ(token->result, token->text) << "a plain token's result is its own text";
            EXPECT_EQ(token->pieces, nullptr) << "a rejected token keeps no piece list";
        } else {
            EXPECT_STREQ(token->result, c.result);
            EXPECT_NE(token->pieces, nullptr);
        }
    }
}

// ClassifyToken answers through its out parameter alone: even for a row that is a concatenation or
// a format, the token's own form stays FORM_PLAIN and its result stays null. The starting value 99
// is no form used in the table, so a call that forgot to write the answer would fail the
// comparison.
TEST_F(SimplifyTokenTable, ClassifyDecidesTheFormWithoutAResult) {
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.text);
        ScriptToken* token = MakeToken(c.text);
        uint32_t form = 99;
        ASSERT_EQ(ClassifyToken(token, &form), RES_OK);
        EXPECT_EQ(form, c.form);
        EXPECT_EQ(token->result, nullptr);
        EXPECT_EQ(token->form, FORM_PLAIN);
    }
}

// The texts have at most three characters. An accepted expression needs more than that, so the
// text can be handed back as the result at once.
TEST_F(SimplifyTokenTable, ShortTokensAreNeverScanned) {
    // With the first allocation failing, a token that allocated anything would fail.
    for (const char* text : {"", "a", "'a'", "(a)"}) {
        SCOPED_TRACE(text);
        ScriptToken* token = MakeToken(text);
        // Armed only after MakeToken, so that building the token cannot use up the injected
        // failure.
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, 1);
        EXPECT_EQ(SimplifyToken(token), RES_OK);
        EXPECT_EQ(host::CountedAllocations(), 0u);
        // Disarmed before the next round, whose MakeToken would otherwise run with the fault still
        // set. The checks in between are EXPECT and not ASSERT, because an ASSERT that failed
        // would leave the test with the fault armed.
        host::FailNthAllocation(0, 0);
        EXPECT_EQ(token->form, FORM_PLAIN);
        EXPECT_EQ(token->result, token->text);
    }
    // Only an accepted token allocates: its piece list comes first.
    ScriptToken* accepted = MakeToken("'a'+'b'");
    host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, 1);
    EXPECT_EQ(SimplifyToken(accepted), RES_NO_MEMORY) << "an accepted token makes its piece list";
    host::FailNthAllocation(0, 0);
    // A failure while the piece list is being made must not leave a half-built list on the token.
    EXPECT_EQ(accepted->pieces, nullptr);
}

// The texts leave the detectors at different points: a single piece, a format or concatenation
// that fails its acceptance tests, a scan stopped by an ordinary character, an operator piece that
// grew to "-fx", and a parenthesis without its partner.
TEST_F(SimplifyTokenTable, RejectedTokensAllocateNothing) {
    // Scanned and rejected at every stage: no piece list, no piece string, no pointer array.
    for (const char* text : {"'ab'", "('{0}{0}' -f 'a')", "(''+'abc')", "('x'+'y'.ToUpper())", "Write-Host",
                             "-ForegroundColor", "'{0}' -fx 'a'", "('a'+'b'"}) {
        SCOPED_TRACE(text);
        ScriptToken* token = MakeToken(text);
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, 1);
        EXPECT_EQ(SimplifyToken(token), RES_OK);
        // RES_OK alone would also come from code that tried an allocation and ignored its failure;
        // the count of zero rules that out.
        EXPECT_EQ(host::CountedAllocations(), 0u) << "a list, piece string or array was allocated";
        host::FailNthAllocation(0, 0);
        EXPECT_EQ(token->form, FORM_PLAIN);
        EXPECT_EQ(token->result, token->text);
        EXPECT_EQ(token->pieces, nullptr);
    }
}

// Pieces attached to an accepted token, after the outer pair is stripped.
struct AttachedCase {
    const char* text;
    Pieces pieces;
};

// The attached list is what rendering and joining read later. Commas and spaces only separate
// pieces and are not in it, so the format string is item 0, the operator item 1 and the arguments
// start at item 2.
TEST_F(SimplifyTokenTable, AcceptedTokensKeepTheirPieces) {
    const AttachedCase cases[] = {
        {"('i'+'ex')", {"'i'", "+", "'ex'"}},
        {"('{1}{0}' -f 'ex','i')", {"'{1}{0}'", "-f", "'ex'", "'i'"}},
        {"'{0}'-f'a'", {"'{0}'", "-f", "'a'"}},
        {"('{0}' -f [a b])", {"'{0}'", "-f", "[a b]"}},
        {"('a' 'b' +)", {"'a'", "'b'", "+"}},
    };
    for (const AttachedCase& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptToken* token = MakeToken(c.text);
        ASSERT_EQ(SimplifyToken(token), RES_OK);
        ASSERT_NE(token->pieces, nullptr);
        EXPECT_EQ(JoinPieces(ListStrings(token->pieces)), JoinPieces(c.pieces));
    }
}

// The third row mixes both operators and is neither. For the format detector 'a', + and 'b' are
// three pieces after the operator against one placeholder; the concatenation scan stops at the
// "-".
TEST_F(SimplifyTokenTable, DetectorsReportFoundAndAttachOnlyOnAcceptance) {
    struct Case {
        const char* text;
        uint32_t format;
        uint32_t concat;
    };
    const Case cases[] = {
        {"('{0}' -f 'a')", 1, 0},
        {"('a'+'b')", 0, 1},
        {"('{0}' -f 'a'+'b')", 0, 0},
        {"abcd", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at 7, which is neither answer, so a detector that returns without writing its
        // answer is noticed.
        uint32_t found = 7;
        ScriptToken* f = MakeToken(c.text);
        ASSERT_EQ(DetectFormatOperator(f, &found), RES_OK);
        EXPECT_EQ(found, c.format);
        EXPECT_EQ(f->pieces != nullptr, c.format == 1);
        found = 7;
        // A fresh token for the second detector: the first may already have attached pieces, and
        // the check for attached pieces below would then say nothing about this one.
        ScriptToken* k = MakeToken(c.text);
        ASSERT_EQ(DetectConcatenation(k, &found), RES_OK);
        EXPECT_EQ(found, c.concat);
        EXPECT_EQ(k->pieces != nullptr, c.concat == 1);
    }
}

// ---- the piece scanner --------------------------------------------------------------------

struct ScanCase {
    const char* text;
    uint32_t variant;
    Pieces pieces;
    // 1 when the walk reached the end of the text outside a quoted string, 0 when a character
    // stopped it or a string was still open. The pieces cut up to that point are expected in both
    // cases.
    uint32_t complete;
};

class PieceScanner : public TokenPoolTest {};

TEST_F(PieceScanner, CutsTokensIntoPieces) {
    // The same text can be cut differently by the two variants. In the format scan an opening
    // parenthesis joins ordinary characters that follow it directly, so (abc+'d') starts with the
    // piece "(abc+", whereas "( ab" gives two pieces. The concatenation scan has no ordinary
    // pieces: it keeps the "(" and stops at the "a".
    const ScanCase cases[] = {
        {"('i'+'ex')", SCAN_FORMAT, {"(", "'i'", "+", "'ex'", ")"}, 1},
        {"('i'+'ex')", SCAN_CONCAT, {"(", "'i'", "+", "'ex'", ")"}, 1},
        {"('{1}{0}' -f 'ex','i')", SCAN_FORMAT, {"(", "'{1}{0}'", "-f", "'ex'", "'i'", ")"}, 1},
        {"('{1}{0}' -f 'ex','i')", SCAN_CONCAT, {"(", "'{1}{0}'"}, 0},
        {"(abc+'d')", SCAN_FORMAT, {"(abc+", "'d'", ")"}, 1},
        {"(abc+'d')", SCAN_CONCAT, {"("}, 0},
        {"'{0}'-f'a'", SCAN_FORMAT, {"'{0}'", "-f", "'a'"}, 1},
        {"'{0}'-f'a'", SCAN_CONCAT, {"'{0}'"}, 0},
        // Quotes of the other kind and brackets are ordinary inside a string.
        {"\"a'[b\"+'c\"]'", SCAN_CONCAT, {"\"a'[b\"", "+", "'c\"]'"}, 1},
        // Inside brackets quotes are ordinary; spaces and commas outside are not kept.
        {"[a 'b, c] ,x", SCAN_FORMAT, {"[a 'b, c]", "x"}, 1},
        // A bracket left open is simply the last piece.
        {"'{0}' -f [a b", SCAN_FORMAT, {"'{0}'", "-f", "[a b"}, 1},
        // A stray closing bracket stops the format scan.
        {"'{0}']-f'a'", SCAN_FORMAT, {"'{0}'"}, 0},
        // A quoted string still open at the end.
        {"'ab'+'cd", SCAN_CONCAT, {"'ab'", "+", "'cd"}, 0},
        {"x \"ab", SCAN_FORMAT, {"x", "\"ab"}, 0},
        // "-" and "+" start pieces that grow with the ordinary characters after them.
        {"-fx+y ( ab)", SCAN_FORMAT, {"-fx+y", "(", "ab", ")"}, 1},
        {"++  +", SCAN_CONCAT, {"+", "+", "+"}, 1},
        // The concatenation scan stops at a bracket, comma or any ordinary character.
        {"'a'+[b]", SCAN_CONCAT, {"'a'", "+"}, 0},
        {"'a','b'", SCAN_CONCAT, {"'a'"}, 0},
        {"'a'+b", SCAN_CONCAT, {"'a'", "+"}, 0},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.variant == SCAN_FORMAT ? " (format)" : " (concat)"));
        ScriptToken* token = MakeToken(c.text);
        void* list = nullptr;
        uint32_t complete = 9;
        ASSERT_EQ(ScanPieces(token, c.variant, &list, &complete), RES_OK);
        // An incomplete scan still returns RES_OK and a list, so a caller has to look at the
        // complete flag before trusting the pieces, and has to destroy the list either way.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(JoinPieces(ListStrings(list)), JoinPieces(c.pieces));
        EXPECT_EQ(complete, c.complete);
        ListDestroy(list, 0);
    }
}

TEST_F(PieceScanner, ANulEndsTheWalkBeforeSize) {
    ScriptToken* token = MakeToken("'a'+'b'+'c'");
    // Index 7 is the second "+", as 'a'+'b' fills indexes 0 to 6. The token's size is left as it
    // was, so a walk that went by size alone would go on past the NUL and not give "ab".
    token->text[7] = 0;   // "'a'+'b'"
    ASSERT_EQ(SimplifyToken(token), RES_OK);
    EXPECT_EQ(token->form, FORM_CONCAT);
    EXPECT_STREQ(token->result, "ab");
}

// ---- StripOuterParens ---------------------------------------------------------------------

class StripParens : public TokenPoolTest {
protected:
    // List and array hold the same pointers into the caller's strings. The storage is taken by
    // reference because a copy would die on return; it must not be resized or moved while the list
    // is in use, since short strings keep their characters inside the string object.
    void* MakeList(std::vector<std::string>& storage, std::vector<char*>& array) {
        void* list = nullptr;
        EXPECT_EQ(ListCreate(&list), RES_OK);
        for (std::string& s : storage) {
            array.push_back(s.data());
            EXPECT_EQ(ListAppend(list, s.data()), RES_OK);
        }
        return list;
    }
};

// List, array and count must change together. Here five pieces become three: both ends go, the
// rest of the array moves down one place, and the inner pair stays because only one pair is
// removed per call.
TEST_F(StripParens, RemovesOneEnclosingPairFromListAndArray) {
    std::vector<std::string> storage = {"(", "(", "'a'", ")", ")"};
    std::vector<char*> array;
    void* list = MakeList(storage, array);
    uint32_t count = 5;
    ASSERT_EQ(StripOuterParens(list, array.data(), &count), RES_OK);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(JoinPieces(ListStrings(list)), "( | 'a' | )");
    EXPECT_STREQ(array[0], "(");
    EXPECT_STREQ(array[1], "'a'");
    EXPECT_STREQ(array[2], ")");
    // The items belong to the strings in storage, so this relies on a second argument of 0 leaving
    // the items themselves alone.
    ListDestroy(list, 0);
}

// Having nothing to strip is a success, not an error. Both ends must be there, and each must be a
// parenthesis alone: "(x" and "x)" are not a pair.
TEST_F(StripParens, LeavesUnpairedPiecesAlone) {
    for (std::vector<std::string> storage : {std::vector<std::string>{"(", "'a'", "'b'"},
                                             std::vector<std::string>{"'a'", "'b'", ")"},
                                             std::vector<std::string>{"(x", "'b'", "x)"}}) {
        std::vector<char*> array;
        void* list = MakeList(storage, array);
        uint32_t count = 3;
        ASSERT_EQ(StripOuterParens(list, array.data(), &count), RES_OK);
        EXPECT_EQ(count, 3u);
        EXPECT_EQ(ListStrings(list), storage);
        ListDestroy(list, 0);
    }
}

// Even a matching "(" and ")" is refused when nothing stands between them, and list and count stay
// as they were. A caller has to make sure of three pieces before it strips.
TEST_F(StripParens, FewerThanThreePiecesFail) {
    std::vector<std::string> storage = {"(", ")"};
    std::vector<char*> array;
    void* list = MakeList(storage, array);
    uint32_t count = 2;
    EXPECT_EQ(StripOuterParens(list, array.data(), &count), RES_FAIL);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(ListStrings(list).size(), 2u);
    ListDestroy(list, 0);
}

// ---- rendering and joining ----------------------------------------------------------------

class RenderAndJoin : public TokenPoolTest {
protected:
    // A token whose piece list holds the given strings (copied into the pool).
    ScriptToken* TokenWithPieces(const Pieces& pieces) {
        // Going around the detectors lets the tests feed RenderFormat and JoinConcatenation with
        // piece lists that detection would not accept. The text of the token plays no part, only
        // its pieces do.
        ScriptToken* token = MakeToken("unused");
        void* list = nullptr;
        EXPECT_EQ(ListCreate(&list), RES_OK);
        for (const std::string& p : pieces) {
            auto* copy = static_cast<char*>(PoolAlloc(pool_, static_cast<uint32_t>(p.size()) + 1));
            StrCopy(copy, p.c_str());
            EXPECT_EQ(ListAppend(list, copy), RES_OK);
        }
        // From here the list hangs on the token, and the tests that use this helper do not destroy
        // it themselves.
        token->pieces = list;
        return token;
    }
};

// The text is a valid concatenation, yet both calls fail: they work from the attached pieces and
// do not scan the text, so a detector has to accept the token first.
TEST_F(RenderAndJoin, TokensWithoutPiecesFail) {
    ScriptToken* token = MakeToken("('a'+'b')");
    EXPECT_EQ(RenderFormat(token), RES_FAIL);
    EXPECT_EQ(JoinConcatenation(token), RES_FAIL);
    EXPECT_EQ(token->result, nullptr);
}

TEST_F(RenderAndJoin, MalformedFormatStrings) {
    struct Case {
        Pieces pieces;
        res code;
        const char* result;
    };
    // Placeholder n reads item n + 2 of the piece list. With '{1}', -f and 'a' there are items 0
    // to 2, so {1} asks for item 3 and fails, while {-1} reaches item 1, the operator. {-3} would
    // be item -1, which does not exist.
    const Case cases[] = {
        // "}" outside a placeholder is copied; a placeholder open at the end adds nothing.
        {{"'}{0'", "-f", "'a'"}, RES_OK, "}"},
        {{"'a{0}b{1'", "-f", "'x'"}, RES_OK, "axb"},
        // "{" inside a placeholder is part of its text.
        {{"'{{0}'", "-f", "'x'"}, RES_OK, "x"},
        // The host's conversion decides: no digits is 0, text after the number is ignored,
        // -1 names the operator piece.
        {{"'{x}'", "-f", "'a'"}, RES_OK, "a"},
        {{"'{1:x}'", "-f", "'a'", "'b'"}, RES_OK, "b"},
        {{"'{-1}'", "-f", "'a'"}, RES_OK, "-f"},
        // A placeholder naming a missing argument: the list read's failure.
        {{"'{1}'", "-f", "'a'"}, RES_UNEXPECTED_END, nullptr},
        {{"'{-3}'", "-f", "'a'"}, RES_UNEXPECTED_END, nullptr},
        // Quotes vanish from both the format string and the arguments.
        {{"\"'{0}'\"", "-f", "\"it's\""}, RES_OK, "its"},
        {{"'{}'", "-f", "'a'"}, RES_OK, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(JoinPieces(c.pieces));
        ScriptToken* token = TokenWithPieces(c.pieces);
        EXPECT_EQ(RenderFormat(token), c.code);
        if (c.result != nullptr) {
            ASSERT_NE(token->result, nullptr);
            EXPECT_STREQ(token->result, c.result);
        } else {
            EXPECT_EQ(token->result, nullptr);
        }
    }
}

TEST_F(RenderAndJoin, JoinDropsTheQuotesOfEachLiteralAndSkipsShortPieces) {
    // Joining takes off the first and last character of a literal and keeps quotes inside it,
    // unlike format rendering, which drops quotes wherever they stand. So 'a"b' gives a"b, "c'"
    // gives c' and 'd' gives d, while "+", '' and x add nothing.
    ScriptToken* token = TokenWithPieces({"'a\"b'", "+", "\"c'\"", "''", "x", "'d'"});
    ASSERT_EQ(JoinConcatenation(token), RES_OK);
    EXPECT_STREQ(token->result, "a\"bc'd");
}

// Detection accepts one placeholder with one argument without looking at the number in it; only
// rendering finds that argument 1 is missing. The form is already set by then, so a caller must go
// by the return code and not by the form.
TEST_F(SimplifyTokenTable, MissingArgumentLeavesFormatFormWithoutResult) {
    ScriptToken* token = MakeToken("('{1}' -f 'a')");
    EXPECT_EQ(SimplifyToken(token), RES_UNEXPECTED_END);
    EXPECT_EQ(token->form, FORM_FORMAT);
    EXPECT_EQ(token->result, nullptr);
    EXPECT_NE(token->pieces, nullptr) << "the accepted pieces belong to the token";
}

TEST_F(SimplifyTokenTable, SimplifyingATokenAgainKeepsOnePieceList) {
    ScriptToken* token = MakeToken("('a'+'b')");
    ASSERT_EQ(SimplifyToken(token), RES_OK);
    // Taken after the first run, when the token already holds its list. A second run that attached
    // a new list without destroying the old one would raise the count by one.
    uint64_t lists = host::Account().liveLists;
    ASSERT_EQ(SimplifyToken(token), RES_OK);
    EXPECT_STREQ(token->result, "ab");
    EXPECT_EQ(host::Account().liveLists, lists) << "the first detection's list was lost";
}

// ---- bounds -------------------------------------------------------------------------------

class Bounds : public TokenPoolTest {};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The bound covers the piece with its quotes: 1021 + 2 = 1023 characters pass, 1022 + 2 = 1024
// fail. Exceeding it is an error for the whole token, which is not quietly treated as plain.
TEST_F(Bounds, PieceOf1023CharactersIsKept1024Fail) {
    // A literal piece of 1023 characters, quotes included.
    std::string literal1023 = "'" + Repeat('x', 1021) + "'";
    ScriptToken* ok = MakeToken(literal1023 + "+'b'");
    ASSERT_EQ(SimplifyToken(ok), RES_OK);
    EXPECT_EQ(ok->form, FORM_CONCAT);
    EXPECT_EQ(std::string(ok->result), Repeat('x', 1021) + "b");

    ScriptToken* tooLong = MakeToken("'" + Repeat('x', 1022) + "'+'b'");
    EXPECT_EQ(SimplifyToken(tooLong), RES_TOO_LONG);
    EXPECT_EQ(tooLong->result, nullptr);
    EXPECT_EQ(tooLong->pieces, nullptr);

    // An ordinary run flushed at the end, and one that grows past the buffer.
    ScriptToken* word1023 = MakeToken(Repeat('w', 1023));
    ASSERT_EQ(SimplifyToken(word1023), RES_OK);
    EXPECT_EQ(word1023->form, FORM_PLAIN);
    // The bound holds for ordinary words too, although they could never be simplified. 1024 is the
    // first length that fails; the longer ones pass the limit in the middle of the run.
    for (size_t n : {size_t{1024}, size_t{1025}, size_t{2000}}) {
        SCOPED_TRACE(n);
        ScriptToken* word = MakeToken(Repeat('w', n));
        EXPECT_EQ(SimplifyToken(word), RES_TOO_LONG);
    }
}

// The pieces, 1002 and 25 or 26 characters with quotes, are within the piece bound, so only the
// joined length decides: 1000 + 23 = 1023 fits, 1000 + 24 = 1024 does not. The second token fails
// after detection, hence its form is set and its result is not.
TEST_F(Bounds, ConcatenationResultOf1023CharactersIsKept1024Fail) {
    ScriptToken* ok = MakeToken("'" + Repeat('x', 1000) + "'+'" + Repeat('y', 23) + "'");
    ASSERT_EQ(SimplifyToken(ok), RES_OK);
    EXPECT_EQ(std::string(ok->result), Repeat('x', 1000) + Repeat('y', 23));

    ScriptToken* tooLong = MakeToken("'" + Repeat('x', 1000) + "'+'" + Repeat('y', 24) + "'");
    EXPECT_EQ(SimplifyToken(tooLong), RES_TOO_LONG);
    EXPECT_EQ(tooLong->form, FORM_CONCAT);
    EXPECT_EQ(tooLong->result, nullptr);
}

TEST_F(Bounds, FormatResultOf1023CharactersIsKept1024Fail) {
    // Three copies of 341 characters make exactly 1023. The arguments 'a' and 'b' are never
    // printed; they bring the number of arguments up to the three placeholders, so that the token
    // is accepted as a format.
    std::string arg = "'" + Repeat('x', 341) + "'";
    ScriptToken* ok = MakeToken("('{0}{0}{0}' -f " + arg + ",'a','b')");
    ASSERT_EQ(SimplifyToken(ok), RES_OK);
    EXPECT_EQ(ok->form, FORM_FORMAT);
    EXPECT_EQ(std::string(ok->result), Repeat('x', 1023));

    // One more character copied from the format string itself.
    ScriptToken* tooLong = MakeToken("('{0}{0}{0}z' -f " + arg + ",'a','b')");
    EXPECT_EQ(SimplifyToken(tooLong), RES_TOO_LONG);
    EXPECT_EQ(tooLong->result, nullptr);
    // One more character copied from an argument.
    ScriptToken* tooLongArg = MakeToken("('{0}{0}{1}' -f " + arg + ",'" + Repeat('y', 342) + "','b')");
    EXPECT_EQ(SimplifyToken(tooLongArg), RES_TOO_LONG);
}

TEST_F(Bounds, PlaceholderOf15CharactersIsRead16Fail) {
    // Fourteen zeros and a 1 are fifteen characters that still convert to 1, so the second
    // placeholder prints 'b'.
    ScriptToken* ok = MakeToken("('{0}{" + Repeat('0', 14) + "1}' -f 'a','b')");
    ASSERT_EQ(SimplifyToken(ok), RES_OK);
    EXPECT_EQ(ok->form, FORM_FORMAT);
    EXPECT_STREQ(ok->result, "ab");

    for (size_t n : {size_t{16}, size_t{17}, size_t{40}}) {
        SCOPED_TRACE(n);
        ScriptToken* tooLong = MakeToken("('{" + Repeat('0', n) + "}' -f 'a')");
        EXPECT_EQ(SimplifyToken(tooLong), RES_TOO_LONG);
        EXPECT_EQ(tooLong->form, FORM_FORMAT);
        EXPECT_EQ(tooLong->result, nullptr);
    }
    // Sixteen characters never closed contribute nothing; a seventeenth fails.
    ScriptToken* open16 = MakeToken("('}a{" + Repeat('0', 16) + "' -f 'a')");
    ASSERT_EQ(SimplifyToken(open16), RES_OK);
    EXPECT_STREQ(open16->result, "}a");
    // Storing the seventeenth character already fails, with no closing brace needed. A closed
    // placeholder fails one character earlier, at sixteen.
    ScriptToken* open17 = MakeToken("('}a{" + Repeat('0', 17) + "' -f 'a')");
    EXPECT_EQ(SimplifyToken(open17), RES_TOO_LONG);
}

// ---- SimplifyTokenList --------------------------------------------------------------------

class TokenList : public TokenPoolTest {
protected:
    void* ListOf(const std::vector<std::string>& texts) {
        void* list = nullptr;
        EXPECT_EQ(ListCreate(&list), RES_OK);
        for (const std::string& t : texts) EXPECT_EQ(ListAppend(list, MakeToken(t)), RES_OK);
        // Registered here so that TearDown destroys the list even when an ASSERT ends the test
        // early.
        lists_.push_back(list);
        return list;
    }
    // The lists go first, while the tokens they point to still exist. The base TearDown must be
    // called explicitly, because this override replaces it.
    void TearDown() override {
        for (void* list : lists_) ListDestroy(list, 0);
        TokenPoolTest::TearDown();
    }
    std::vector<void*> lists_;
};

// Each token counts the length of its result plus one, plain tokens with their own text: "abc" and
// "ab" need 4 + 3 = 7. An empty list is a success that writes 0, which the starting value 12345
// makes visible.
TEST_F(TokenList, TotalIsTheRoomForEveryResultAndASeparator) {
    struct Case {
        std::vector<std::string> texts;
        uint32_t total;
    };
    const Case cases[] = {
        {{}, 0},
        {{"abc", "('a'+'b')"}, 7},
        {{"a"}, 2},
        {{"('{1}{0}' -f 'ex','i')", "x", "'ab'+'cd'"}, 4 + 2 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.size());
        void* list = ListOf(c.texts);
        uint32_t total = 12345;
        ASSERT_EQ(SimplifyTokenList(list, &total), RES_OK);
        EXPECT_EQ(total, c.total);
        for (uint32_t i = 0; i < c.texts.size(); ++i) {
            void* item = nullptr;
            ASSERT_EQ(ListGet(list, i, &item), RES_OK);
            EXPECT_NE(static_cast<ScriptToken*>(item)->result, nullptr);
        }
    }
}

// Work done before the failure is not undone: the first token keeps its result, and with it the
// pieces it was given. The total keeps its old value, so it means nothing unless the call returned
// RES_OK.
TEST_F(TokenList, StopsAtTheFirstFailingTokenWithoutWritingTotal) {
    void* list = ListOf({"('a'+'b')", "('{1}' -f 'a')", "('c'+'d')"});
    uint32_t total = 12345;
    EXPECT_EQ(SimplifyTokenList(list, &total), RES_UNEXPECTED_END);
    EXPECT_EQ(total, 12345u);
    void* first = nullptr;
    void* last = nullptr;
    ASSERT_EQ(ListGet(list, 0, &first), RES_OK);
    ASSERT_EQ(ListGet(list, 2, &last), RES_OK);
    EXPECT_STREQ(static_cast<ScriptToken*>(first)->result, "ab");
    EXPECT_EQ(static_cast<ScriptToken*>(last)->result, nullptr) << "no token after the failure is touched";
    EXPECT_EQ(static_cast<ScriptToken*>(last)->form, FORM_PLAIN);
}

}  // namespace
