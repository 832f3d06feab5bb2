// The shared byte and text tests: where two of them look alike, the bytes on which they differ.
#include <gtest/gtest.h>

#include "normalizer/text.h"

namespace {

// Checks byte classes, case conversion and the comparison of words and counted bytes, with inputs
// picked where similar helpers disagree. The first test runs a table of single bytes through the
// byte helpers and their 16-bit counterparts, then tries units wider than a byte. The second
// compares NUL-terminated texts with a word, and the third covers counted comparisons, embedded
// NULs and the end of single-quoted strings. The tests share no state and can run in any order.
TEST(TextTest, ByteClassesDifferWhereTheirReadersNeedIt) {
    struct Case {
        char c;
        // The three space classes are different sets. blank holds space, tab, CR and LF; lineSpace
        // holds space, tab, vertical tab and form feed; spaceOrLine accepts what either of them
        // accepts. name includes the underscore, which alphanumeric leaves out.
        bool blank, lineSpace, spaceOrLine, name, lowerName, letter, digit, alphanumeric;
        // lower changes A-Z alone, while folded sets bit 0x20 whatever the byte is. That gives the
        // same result for letters but moves others: tab 0x09 becomes 0x29, a closing parenthesis,
        // and '_' 0x5F becomes 0x7F.
        char lower, folded, upper;
        // The value is -1 for a byte that is no hex digit, since 0 is the value of '0'.
        int hex;
    };
    // Many rows sit just outside a range to catch a bound that is off by one: 0x08 and 0x0E around
    // the control-character spaces, '/' and ':' around the digits, '@' and '[' around A-Z, '`' and
    // '{' around a-z. 0xC1 is 'A' with the top bit set.
    const Case cases[] = {
        {' ', true, true, true, false, false, false, false, false, ' ', ' ', ' ', -1},
        {'\t', true, true, true, false, false, false, false, false, '\t', ')', '\t', -1},
        {'\r', true, false, true, false, false, false, false, false, '\r', '-', '\r', -1},
        {'\n', true, false, true, false, false, false, false, false, '\n', '*', '\n', -1},
        {'\v', false, true, true, false, false, false, false, false, '\v', '+', '\v', -1},
        {'\f', false, true, true, false, false, false, false, false, '\f', ',', '\f', -1},
        {'\x08', false, false, false, false, false, false, false, false, '\x08', '(', '\x08', -1},
        {'\x0E', false, false, false, false, false, false, false, false, '\x0E', '.', '\x0E', -1},
        {'a', false, false, false, true, true, true, false, true, 'a', 'a', 'A', 10},
        {'F', false, false, false, true, false, true, false, true, 'f', 'f', 'F', 15},
        {'g', false, false, false, true, true, true, false, true, 'g', 'g', 'G', -1},
        {'Z', false, false, false, true, false, true, false, true, 'z', 'z', 'Z', -1},
        {'0', false, false, false, true, true, false, true, true, '0', '0', '0', 0},
        {'9', false, false, false, true, true, false, true, true, '9', '9', '9', 9},
        {'_', false, false, false, true, true, false, false, false, '_', '\x7f', '_', -1},
        {'@', false, false, false, false, false, false, false, false, '@', '`', '@', -1},
        {'`', false, false, false, false, false, false, false, false, '`', '`', '`', -1},
        {'[', false, false, false, false, false, false, false, false, '[', '{', '[', -1},
        {'{', false, false, false, false, false, false, false, false, '{', '{', '{', -1},
        {'/', false, false, false, false, false, false, false, false, '/', '/', '/', -1},
        {':', false, false, false, false, false, false, false, false, ':', ':', ':', -1},
        {'\0', false, false, false, false, false, false, false, false, '\0', ' ', '\0', -1},
        {'\xC1', false, false, false, false, false, false, false, false, '\xC1', '\xE1', '\xC1', -1},
    };
    for (const Case& c : cases) {
        // The trace prints the byte as a number because several rows are control characters that
        // would not show in a failure message.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        // The step through unsigned char is needed where char is signed: 0xC1 would otherwise
        // widen to 0xFFC1 instead of 0x00C1.
        const auto unit = static_cast<uint16_t>(static_cast<unsigned char>(c.c));
        EXPECT_EQ(IsBlank(c.c), c.blank);
        EXPECT_EQ(IsBlankUnit(unit), c.blank);
        EXPECT_EQ(IsLineSpace(c.c), c.lineSpace);
        EXPECT_EQ(IsSpaceOrLine(c.c), c.spaceOrLine);
        EXPECT_EQ(IsSpaceOrLineUnit(unit), c.spaceOrLine);
        EXPECT_EQ(IsNameByte(c.c), c.name);
        EXPECT_EQ(IsNameUnit(unit), c.name);
        // This differs from IsNameByte on upper-case letters: 'F' and 'Z' are refused here, while
        // digits and the underscore pass both.
        EXPECT_EQ(IsLowerNameByte(c.c), c.lowerName);
        EXPECT_EQ(IsAsciiLetter(c.c), c.letter);
        EXPECT_EQ(IsDigit(c.c), c.digit);
        EXPECT_EQ(IsAlphanumericUnit(unit), c.alphanumeric);
        EXPECT_EQ(LowerAscii(c.c), c.lower);
        EXPECT_EQ(LowerByte(c.c), static_cast<unsigned char>(c.lower));   // 0xC1 stays 0xC1, not negative
        EXPECT_EQ(LowerAsciiUnit(unit), static_cast<uint16_t>(static_cast<unsigned char>(c.lower)));
        EXPECT_EQ(UpperAsciiUnit(unit), static_cast<uint16_t>(static_cast<unsigned char>(c.upper)));
        EXPECT_EQ(FoldLetterBit(c.c), c.folded);
        EXPECT_EQ(HexDigitValue(unit), c.hex);
    }
    // Units beyond a byte are neither lowered nor name units, whatever their low byte.
    EXPECT_EQ(LowerAsciiUnit(0x0141), 0x0141);
    EXPECT_EQ(LowerAsciiUnit('Q'), 'q');
    // The low bytes from here down are 'a', space, 'a', tab, 'A' and 'A', so a helper that cut its
    // unit down to a byte would give the wrong answer.
    EXPECT_FALSE(IsNameUnit(0x0161));
    EXPECT_FALSE(IsBlankUnit(0x0120));
    EXPECT_EQ(UpperAsciiUnit(0x0161), 0x0161);
    EXPECT_FALSE(IsSpaceOrLineUnit(0x0109));
    EXPECT_FALSE(IsAlphanumericUnit(0x0141));
    EXPECT_EQ(HexDigitValue(0x0141), -1);
}

TEST(TextTest, WordComparisons) {
    struct Case {
        const char* text;
        const char* word;
        // lower and prefix lower the text but take the word as written, so the word has to be
        // given in lower case. prefix needs only the start to match: "foreach" passes against
        // "for", which lower refuses because the text goes on.
        bool exact, lower, prefix;
    };
    // The counted forms agree with the NUL-terminated ones when the count is the text's length.
    const Case cases[] = {
        {"foreach", "foreach", true, true, true},
        {"ForEach", "foreach", false, true, true},
        {"foreach", "for", false, false, true},
        {"for", "foreach", false, false, false},
        {"", "", true, true, true},
        {"x", "", false, false, true},
        {"IF", "IF", true, false, false},       // the lower-case forms never match an upper-case literal
        {"Env:Path", "env:", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.word);
        EXPECT_EQ(TextIs(c.text, c.word), c.exact);
        EXPECT_EQ(TextIsLower(c.text, c.word), c.lower);
        EXPECT_EQ(PrefixIsLower(c.text, c.word), c.prefix);
        // The count covers the whole text, which is what makes the counted result comparable with
        // TextIsLower.
        const auto n = static_cast<uint32_t>(std::string(c.text).size());
        EXPECT_EQ(WordIsLower(c.text, n, c.word), c.lower);
    }
}

TEST(TextTest, CountedWordsAndBytes) {
    // Compared on the count, not the NUL: the text goes on past the word.
    EXPECT_TRUE(WordIsFolded("JOIN(", 4, "join"));
    // With a count of 5 the parenthesis belongs to the text, and the word ends one byte too early
    // to match.
    EXPECT_FALSE(WordIsFolded("JOIN(", 5, "join"));
    EXPECT_FALSE(WordIsFolded("joi", 3, "join"));
    EXPECT_TRUE(WordIsFolded("", 0, ""));
    // A NUL inside the count is an ordinary byte: it folds to a space, which is not the 'o'
    // expected there.
    EXPECT_FALSE(WordIsFolded("j\0in", 4, "join"));
    // WordIs compares exactly, on the count.
    EXPECT_TRUE(WordIs("-f)", 2, "-f"));
    EXPECT_FALSE(WordIs("-F", 2, "-f"));
    EXPECT_FALSE(WordIs("-", 1, "-f"));
    EXPECT_FALSE(WordIs("-fx", 3, "-f"));
    // The second counted byte is NUL and equals the word's own terminator, so comparing bytes
    // alone would accept it. The word must also be as long as the count.
    EXPECT_FALSE(WordIs("-\0", 2, "-"));
    EXPECT_TRUE(WordIs("", 0, ""));
    // WordIsLower lowers A-Z only where WordIsFolded sets bit 0x20 of every byte.
    EXPECT_TRUE(WordIsLower("JOIN(", 4, "join"));
    EXPECT_FALSE(WordIsLower("JOIN(", 5, "join"));
    EXPECT_FALSE(WordIsLower("joi", 3, "join"));
    EXPECT_FALSE(WordIsLower("j\0in", 4, "join"));
    // 0x1A with bit 0x20 set is 0x3A, the colon. The folded form therefore suits words made of
    // letters, and a word with punctuation, such as "env:", needs WordIsLower.
    EXPECT_TRUE(WordIsFolded("\x1A", 1, ":"));
    EXPECT_FALSE(WordIsLower("\x1A", 1, ":"));
    EXPECT_TRUE(WordIsLower("Env:", 4, "env:"));

    EXPECT_TRUE(SameBytes("a\0b", "a\0b", 3));
    // The difference lies behind the NUL, so the comparison has to run for the full count.
    EXPECT_FALSE(SameBytes("a\0b", "a\0c", 3));
    EXPECT_TRUE(SameBytes("ab", "ac", 1));
    EXPECT_TRUE(SameBytes("x", "y", 0));

    // A single-quoted string ends at a quote not doubled, within the length.
    struct Quoted {
        const char* text;
        // open is the index of the opening quote and end the index just past the closing one. An
        // end of 0 means the string does not close, which cannot be confused with a real end
        // because that is at least open + 2.
        uint32_t length, open, end;
    };
    // In "'a''b'" the quotes at 2 and 3 form a pair and are passed over, and the one at 5 closes,
    // giving 6. In "'a''" the pair uses up the last quotes and the result is 0. "'ab'" with length
    // 3 hides its closing quote and also gives 0.
    const Quoted quoted[] = {
        {"'ab'", 4, 0, 4},     {"'a''b'", 6, 0, 6}, {"'a''", 4, 0, 0}, {"'a'''", 5, 0, 5},
        {"''", 2, 0, 2},       {"''''", 4, 0, 4},   {"'", 1, 0, 0},    {"x'y' z", 6, 1, 4},
        {"'ab' 'c'", 8, 5, 8}, {"'ab'", 3, 0, 0},   {"'a'x'", 5, 0, 3},
    };
    for (const Quoted& q : quoted) {
        EXPECT_EQ(SingleQuotedEnd(q.text, q.length, q.open), q.end) << q.text << " / " << q.length;
    }

    // Both sides lowered: either may hold upper case; only A-Z fold.
    EXPECT_TRUE(SameBytesLower("Local:", "LOCAL:x", 6));
    EXPECT_FALSE(SameBytesLower("Local:", "LOCAL;", 6));
    // '@' is 0x40 and the backtick 0x60, so they differ in bit 0x20 alone; folding by that bit
    // would call them equal.
    EXPECT_FALSE(SameBytesLower("@", "`", 1));
    EXPECT_TRUE(SameBytesLower("a\0B", "A\0b", 3));
}

}  // namespace
