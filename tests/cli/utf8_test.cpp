// Paths that may not be UTF-8: told, repaired for JSON, and kept in base64.
#include <gtest/gtest.h>

#include <string>

#include "tools/utf8.h"

namespace amsiscan {
namespace {

// Runs a table of byte strings through the UTF-8 check, the repair and base64 in both directions,
// then feeds the decoder malformed text. The base64 column also labels a failing row, since it
// stays printable where the raw bytes may not. The constant is U+FFFD in UTF-8, the mark that
// repair puts in place of bad bytes.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(Utf8Test, RepairAndBase64) {
    const struct {
        std::string bytes;
        bool valid;
        std::string repaired;
        std::string base64;
    } cases[] = {
        {"", true, "", ""},
        {"a", true, "a", "YQ=="},
        {"ab", true, "ab", "YWI="},
        {"abc", true, "abc", "YWJj"},
        {"caf\xC3\xA9", true, "caf\xC3\xA9", "Y2Fmw6k="},
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80", "8J+YgA=="},
        {"caf\xE9", false, "caf\xEF\xBF\xBD", "Y2Fm6Q=="},
        {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD", "wK8="},              // overlong "/"
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "7aCA"},   // a surrogate
        {"\xF4\x90\x80\x80", false, kFffd + kFffd + kFffd + kFffd, "9JCAgA=="},   // past U+10FFFF
        {"\xE2\x82", false, "\xEF\xBF\xBD\xEF\xBF\xBD", "4oI="},                // cut short
    };
    // Repair works byte by byte here: the cut short E2 82 becomes two marks, not one.
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8(c.bytes), c.valid) << c.base64;
        std::string repaired = RepairedUtf8(c.bytes);
        EXPECT_EQ(repaired, c.repaired) << c.base64;
        // Holds for the invalid rows too, so repaired text is valid.
        EXPECT_TRUE(IsUtf8(repaired)) << c.base64;
        EXPECT_EQ(Base64(c.bytes), c.base64);
        std::string back;
        EXPECT_TRUE(FromBase64(c.base64, &back)) << c.base64;
        EXPECT_EQ(back, c.bytes) << c.base64;
    }
    std::string ignored;
    for (const char* bad : {"YQ", "Y===", "YQ=a", "Y!==", "YQ==YQ=="}) EXPECT_FALSE(FromBase64(bad, &ignored)) << bad;
}

}  // namespace
}  // namespace amsiscan
