// The shared byte and text tests: where two of them look alike, the bytes on which they differ.
#include <gtest/gtest.h>

#include "normalizer/text.h"

namespace {

TEST(TextTest, ByteClassesDifferWhereTheirReadersNeedIt) {
    struct Case {
        char c;
        bool blank, name, lowerName, letter;
        char lower, folded;
    };
    const Case cases[] = {
        {' ', true, false, false, false, ' ', ' '},
        {'\t', true, false, false, false, '\t', ')'},
        {'\r', true, false, false, false, '\r', '-'},
        {'\n', true, false, false, false, '\n', '*'},
        {'\v', false, false, false, false, '\v', '+'},
        {'\f', false, false, false, false, '\f', ','},
        {'a', false, true, true, true, 'a', 'a'},
        {'Z', false, true, false, true, 'z', 'z'},
        {'5', false, true, true, false, '5', '5'},
        {'_', false, true, true, false, '_', '\x7f'},
        {'@', false, false, false, false, '@', '`'},
        {'[', false, false, false, false, '[', '{'},
        {'\0', false, false, false, false, '\0', ' '},
        {'\xC1', false, false, false, false, '\xC1', '\xE1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(IsBlank(c.c), c.blank);
        EXPECT_EQ(IsBlankUnit(static_cast<uint16_t>(static_cast<unsigned char>(c.c))), c.blank);
        EXPECT_EQ(IsNameByte(c.c), c.name);
        EXPECT_EQ(IsNameUnit(static_cast<uint16_t>(static_cast<unsigned char>(c.c))), c.name);
        EXPECT_EQ(IsLowerNameByte(c.c), c.lowerName);
        EXPECT_EQ(IsAsciiLetter(c.c), c.letter);
        EXPECT_EQ(LowerAscii(c.c), c.lower);
        EXPECT_EQ(FoldLetterBit(c.c), c.folded);
    }
    // Units beyond a byte are neither lowered nor name units, whatever their low byte.
    EXPECT_EQ(LowerAsciiUnit(0x0141), 0x0141);
    EXPECT_EQ(LowerAsciiUnit('Q'), 'q');
    EXPECT_FALSE(IsNameUnit(0x0161));
    EXPECT_FALSE(IsBlankUnit(0x0120));
}

TEST(TextTest, WordComparisons) {
    struct Case {
        const char* text;
        const char* word;
        bool exact, lower, prefix;
    };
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
    }
}

TEST(TextTest, CountedWordsAndBytes) {
    // Compared on the count, not the NUL: the text goes on past the word.
    EXPECT_TRUE(WordIsFolded("JOIN(", 4, "join"));
    EXPECT_FALSE(WordIsFolded("JOIN(", 5, "join"));
    EXPECT_FALSE(WordIsFolded("joi", 3, "join"));
    EXPECT_TRUE(WordIsFolded("", 0, ""));
    EXPECT_FALSE(WordIsFolded("j\0in", 4, "join"));

    EXPECT_TRUE(SameBytes("a\0b", "a\0b", 3));
    EXPECT_FALSE(SameBytes("a\0b", "a\0c", 3));
    EXPECT_TRUE(SameBytes("ab", "ac", 1));
    EXPECT_TRUE(SameBytes("x", "y", 0));
}

}  // namespace
