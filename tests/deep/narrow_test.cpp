// What the deep reader sees of UTF-16 content: every unit (a NUL is a blank and sets the NUL
// flag), PowerShell's dashes, quotation marks and space separators as their ASCII forms, in the
// content and in payloads decoded from base64.
#include <string>
#include <vector>

#include "normalizer/deep.h"
#include "normalizer/deep_narrow.h"
#include "tests/deep/deep_fixture.h"
#include "tests/support/utf16.h"

namespace {

using deeptest::Base64;
using testutf16::Utf16;
using testutf16::Utf16Text;

// Replaces every "@" of a template with the unit c.
std::u16string With(const std::u16string& shape, char16_t c) {
    std::u16string out = shape;
    for (char16_t& u : out)
        if (u == u'@') u = c;
    return out;
}
std::string With(const std::string& shape, char c) {
    std::string out = shape;
    for (char& u : out)
        if (u == '@') u = c;
    return out;
}

class DeepNarrowTest : public deeptest::DeepFixture {
protected:
    // The deep text and statistics of UTF-16 content.
    res DeepWide(const std::u16string& script, std::string* out, DeepStats* stats) {
        const std::vector<uint8_t> bytes = Utf16(script);
        char* text = nullptr;
        uint32_t length = 0;
        res r = DeepNormalize(bytes.data(), static_cast<uint32_t>(bytes.size()), &text, &length, stats);
        if (r != RES_OK) return r;
        out->assign(text, length);
        MemFree(text);
        return RES_OK;
    }
};

// A NUL no longer ends the deep text: what follows it is read, the NUL as a blank, and the
// statistics say that the content held one. The reading is that of the same script with a blank
// in the NUL's place, to the byte.
TEST_F(DeepNarrowTest, NulIsABlankThatHidesNothing) {
    struct NulCase {
        const char* label;
        std::u16string script;
        const char* hidden;   // text found only when the NUL ends nothing ("" for none)
    };
    const std::u16string statement = u"$x = ('Net.'+'WebClient')\r\n";
    const NulCase cases[] = {
        {"Middle", u"write-host 1" + std::u16string(1, u'\0') + statement, "webclient"},
        {"MiddleOwnLine", u"write-host 1\r\n" + std::u16string(1, u'\0') + statement, "webclient"},
        {"Several", std::u16string(3, u'\0') + u"write-host 1\r\n" + std::u16string(2, u'\0') + statement, "webclient"},
        {"AtTheEnd", u"write-host 1\r\n" + statement + std::u16string(1, u'\0'), ""},
        {"Alone", std::u16string(1, u'\0'), ""},
    };
    for (const NulCase& c : cases) {
        std::string deep;
        DeepStats stats{};
        ASSERT_EQ(DeepWide(c.script, &deep, &stats), RES_OK) << c.label;
        std::string blanked;
        for (char16_t u : c.script) blanked += u == 0 ? ' ' : static_cast<char>(u);
        std::string expected;
        DeepStats expectedStats{};
        ASSERT_EQ(Deep(blanked, &expected, &expectedStats), RES_OK) << c.label;
        EXPECT_EQ(deep, expected) << c.label;
        EXPECT_EQ(stats.flags, expectedStats.flags | DEEP_FLAG_NUL) << c.label;
        EXPECT_EQ(stats.statements, expectedStats.statements) << c.label;
        if (*c.hidden != '\0') {
            std::string lower = deep;
            for (char& ch : lower) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
            EXPECT_NE(lower.find(c.hidden), std::string::npos) << c.label << ": " << deep;
        }
    }
    // Without a NUL the flag stays clear.
    std::string deep;
    DeepStats stats{};
    ASSERT_EQ(DeepWide(u"write-host 1\r\n" + statement, &deep, &stats), RES_OK);
    EXPECT_EQ(stats.flags & DEEP_FLAG_NUL, 0u);
}

// Each character PowerShell reads as a dash, a quotation mark or a blank reads as its ASCII form:
// the deep text is that of the ASCII script, evaluation included. Other units keep their low
// byte, and a unit whose low byte is 0 is a blank without being a NUL.
TEST_F(DeepNarrowTest, PowerShellsUnicodeSyntaxReadsAsAscii) {
    struct Shape {
        std::u16string wide;
        std::string ascii;
    };
    const Shape dash{u"$x = [char[]](105,101,120) @join ''\r\n", "$x = [char[]](105,101,120) @join ''\r\n"};
    const Shape single{u"$x = @i@ + @ex@\r\n", "$x = @i@ + @ex@\r\n"};
    const Shape dbl{u"$x = @i@ + @ex@\r\n", "$x = @i@ + @ex@\r\n"};
    const Shape blank{u"$x@=@'i'@+@'ex'\r\n", "$x@=@'i'@+@'ex'\r\n"};
    struct UnitCase {
        char16_t unit;
        const Shape* shape;
        char ascii;
    };
    std::vector<UnitCase> cases;
    for (char16_t u : {u'\u2013', u'\u2014', u'\u2015'}) cases.push_back({u, &dash, '-'});
    for (char16_t u : {u'\u2018', u'\u2019', u'\u201A', u'\u201B'}) cases.push_back({u, &single, '\''});
    for (char16_t u : {u'\u201C', u'\u201D', u'\u201E'}) cases.push_back({u, &dbl, '"'});
    for (char16_t u : {u'\u00A0', u'\u1680', u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004', u'\u2005',
                       u'\u2006', u'\u2007', u'\u2008', u'\u2009', u'\u200A', u'\u202F', u'\u205F', u'\u3000'}) {
        cases.push_back({u, &blank, ' '});
    }
    // U+0100 narrows to 0 and would end the text: a blank, but no NUL in the content.
    cases.push_back({u'\u0100', &blank, ' '});
    for (const UnitCase& c : cases) {
        std::string deep, expected;
        DeepStats stats{}, expectedStats{};
        ASSERT_EQ(DeepWide(With(c.shape->wide, c.unit), &deep, &stats), RES_OK) << std::hex << static_cast<uint32_t>(c.unit);
        ASSERT_EQ(Deep(With(c.shape->ascii, c.ascii), &expected, &expectedStats), RES_OK) << std::hex << static_cast<uint32_t>(c.unit);
        EXPECT_EQ(deep, expected) << std::hex << static_cast<uint32_t>(c.unit);
        EXPECT_EQ(deep, "$x = iex \n") << std::hex << static_cast<uint32_t>(c.unit);
        EXPECT_EQ(stats.flags, expectedStats.flags) << std::hex << static_cast<uint32_t>(c.unit);
        EXPECT_EQ(stats.evaluated, 1u) << std::hex << static_cast<uint32_t>(c.unit);
    }
    // Characters outside the list keep their low byte: U+2010 (hyphen) and U+2212 (minus sign)
    // are no dashes to PowerShell, U+2060 (word joiner) and U+200B are no space separators.
    for (char16_t u : {u'\u2010', u'\u2212', u'\u2060', u'\u200B', u'\u00AD'}) {
        EXPECT_EQ(DeepNarrowUnit(u), static_cast<char>(u & 0xFF)) << std::hex << static_cast<uint32_t>(u);
    }
}

// Payloads of -encodedcommand are UTF-16LE too and are read the same way: a NUL inside one hides
// nothing and sets the flag; a Unicode dash inside one is a dash.
TEST_F(DeepNarrowTest, EncodedPayloadsAreReadLikeTheContent) {
    struct PayloadCase {
        const char* label;
        std::u16string payload;
        uint32_t nulFlag;
    };
    const PayloadCase cases[] = {
        {"NulInside", u"write-host 1" + std::u16string(1, u'\0') + u"$x = [char[]](105,101,120) -join ''", DEEP_FLAG_NUL},
        {"NulOnItsLine", u"write-host 1\r\n" + std::u16string(1, u'\0') + u"\r\n$x = [char[]](105,101,120) -join ''",
         DEEP_FLAG_NUL},
        {"UnicodeDash", u"$x = [char[]](105,101,120) \u2013join ''", 0},
    };
    for (const PayloadCase& c : cases) {
        const std::string b64 = Base64(Utf16Text(c.payload));
        const std::u16string script = u"powershell -e '" + std::u16string(b64.begin(), b64.end()) + u"'\r\n";
        std::string deep;
        DeepStats stats{};
        ASSERT_EQ(DeepWide(script, &deep, &stats), RES_OK) << c.label;
        EXPECT_EQ(stats.payloads, 1u) << c.label;
        EXPECT_EQ(stats.flags & DEEP_FLAG_NUL, c.nulFlag) << c.label;
        EXPECT_NE(deep.find("powershell -encodedcommand {\n"), std::string::npos) << c.label << ": " << deep;
        EXPECT_NE(deep.find("$x = iex \n"), std::string::npos) << c.label << ": " << deep;
    }
}

}  // namespace

namespace {

// Long content is narrowed a block of units at a time: a unit that is not plain ASCII anywhere in
// a block (first, last, between blocks, a NUL, U+0100 whose low byte is 0, a high unit) is read as
// it is read alone, and the NUL flag is set for a NUL in any block.
TEST(DeepNarrowBlocks, EveryUnitReadAsItIsAlone) {
    const char16_t specials[] = {0x0000, 0x0080, 0x00A0, 0x0100, 0x2013, 0x201C, 0x7F41, u'\n', 0x007F, 0x0001};
    for (size_t length : {size_t(15), size_t(16), size_t(17), size_t(31), size_t(32), size_t(33), size_t(100)}) {
        for (size_t at = 0; at < length; at++) {
            for (char16_t special : specials) {
                std::u16string text;
                for (size_t i = 0; i < length; i++) text += static_cast<char16_t>('a' + i % 26);
                text[at] = special;
                const std::vector<uint8_t> bytes = Utf16(text);
                std::string out(length, '?');
                const uint32_t flags = DeepNarrowBytes(bytes.data(), static_cast<uint32_t>(length), out.data());
                std::string expected;
                for (char16_t c : text) expected += DeepNarrowUnit(c);
                ASSERT_EQ(out, expected) << "length " << length << ", unit " << std::hex << static_cast<uint32_t>(special) << " at " << at;
                ASSERT_EQ(flags, special == 0 ? DEEP_FLAG_NUL : 0u) << "length " << length << " at " << at;
            }
        }
    }
}

}  // namespace
