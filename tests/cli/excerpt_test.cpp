// What the text output makes of an input's bytes: printable ASCII only, reading back to the
// same bytes, and excerpts cut at their bound without cutting an escape in two.
#include "tools/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace amsiscan {
namespace {

TEST(ExcerptTest, EveryByteOutsidePrintableAsciiIsEscaped) {
    const struct {
        std::string bytes;
        bool quoted;
        const char* shown;
    } cases[] = {
        {"Invoke-Expression 'x'", false, "Invoke-Expression 'x'"},
        {"C:\\Temp\\a.exe", false, "C:\\\\Temp\\\\a.exe"},
        {"a\r\nb\tc", false, "a\\r\\nb\\tc"},
        // A terminal's escape sequence, a NUL, DEL, UTF-8 (a right-to-left override among it).
        {std::string("\x1B[2J\0\x7F", 6), false, "\\x1B[2J\\x00\\x7F"},
        {"caf\xC3\xA9 \xE2\x80\xAE", false, "caf\\xC3\\xA9 \\xE2\\x80\\xAE"},
        {"say \"hi\"", false, "say \"hi\""},
        {"say \"hi\"", true, "say \\\"hi\\\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Escaped(c.bytes, c.quoted), c.shown) << c.shown;
}

TEST(ExcerptTest, ExcerptsStopAtTheirBoundOnAnEscapesEdge) {
    const struct {
        std::string bytes;
        uint64_t length;   // of the whole match
        size_t max;
        const char* text;
        bool cut;
    } cases[] = {
        {"abc", 3, 80, "abc", false},
        {"abc", 300, 80, "abc", true},              // only the first bytes of a long match are held
        {std::string(8, 'a'), 8, 8, "aaaaaaaa", false},
        {"aaaaaaa\x01", 8, 8, "aaaaaaa", true},     // "\x01" would pass the bound: left out whole
        {"\\\\\\", 3, 5, "\\\\\\\\", true},          // two backslashes of three fit
        {"", 0, 80, "", false},
    };
    for (const auto& c : cases) {
        Excerpt e = MatchExcerpt(c.bytes, c.length, c.max);
        EXPECT_EQ(e.text, c.text) << c.text;
        EXPECT_EQ(e.cut, c.cut) << c.text;
        EXPECT_LE(e.text.size(), c.max);
    }
}

}  // namespace
}  // namespace amsiscan
