// How the report shows a text, finds the decoded layers of a deep text and the lines that may be
// raw lines.
#include "tools/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amsiscan::report {
namespace {

TEST(ShownTextTest, InvalidBytesShowAsReplacementAndOffsetsBecomeCodeUnits) {
    // "a", U+00E9 (2 bytes), an invalid byte, U+1F600 (4 bytes, 2 code units), "z".
    std::string bytes = "a\xC3\xA9\xFF\xF0\x9F\x98\x80z";
    ShownText t(bytes, 1000);
    EXPECT_EQ(t.Utf8(), "a\xC3\xA9\xEF\xBF\xBD\xF0\x9F\x98\x80z");
    EXPECT_FALSE(t.Truncated());
    EXPECT_EQ(t.Units(), 6u);   // a, é, U+FFFD, two surrogates, z
    struct Case {
        uint64_t offset, length;
        bool placed;
        size_t begin, end;
    };
    const Case cases[] = {
        {0, 1, true, 0, 1},
        {1, 2, true, 1, 2},     // é whole
        {2, 1, true, 1, 2},     // the second byte of é: the whole character
        {3, 1, true, 2, 3},     // the invalid byte
        {4, 1, true, 3, 5},     // the first byte of the emoji takes both of its code units
        {8, 100, true, 5, 6},   // runs past the end: cut
        {9, 1, false, 0, 0},    // past the end
    };
    for (const Case& c : cases) {
        size_t b = 0, e = 0;
        ASSERT_EQ(t.Range(c.offset, c.length, &b, &e), c.placed) << c.offset;
        if (!c.placed) continue;
        EXPECT_EQ(b, c.begin) << c.offset;
        EXPECT_EQ(e, c.end) << c.offset;
    }
}

TEST(ShownTextTest, CutAtTheBoundKeepsWholeCharacters) {
    std::string bytes = "ab\xE2\x82\xAC" "cd";   // the euro sign is 3 bytes at 2..4
    ShownText t(bytes, 4);
    EXPECT_TRUE(t.Truncated());
    EXPECT_EQ(t.ShownBytes(), 2u);
    EXPECT_EQ(t.Utf8(), "ab");
    EXPECT_EQ(t.TotalBytes(), 7u);
    size_t b, e;
    EXPECT_FALSE(t.Range(2, 3, &b, &e));
    // A lone surrogate stays one code unit, so content positions hold.
    EXPECT_EQ(Utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
}

struct LayerCase {
    const char* name;
    std::string deep;
    std::vector<Layer> expected;
};

TEST(FindLayersTest, NestedBlocksWithTheirDepthAndLines) {
    const LayerCase cases[] = {
        {"one payload",
         "$p = x \nFunction f {\n    iex {\n        iwr http://a \n    }\n\n}\n",
         {{"iex", 1, 2, 4, true}}},
        {"nested, and a file",
         "powershell -encodedcommand {\n    iex {\n        a \n\n        out-file {\n            b \n        }\n    }\n}\n",
         {{"powershell -encodedcommand", 1, 0, 8, true}, {"iex", 2, 1, 7, true}, {"out-file", 3, 4, 6, true}}},
        {"left open at the end of the text", "iex {\n    a \n    b ", {{"iex", 1, 0, 2, false}}},
        {"left open where a line stands outside it", "iex {\n    a \nb \n", {{"iex", 1, 0, 1, false}}},
        // Not openings: text after the brace, another word, a "}" at another indentation.
        {"look-alikes", "iex {x}\nwrite-host iex {\n  iex {\n  }\n", {{"iex", 1, 2, 3, true}}},
    };
    for (const LayerCase& c : cases) {
        std::vector<Layer> got = FindLayers(c.deep, 100);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].label, c.expected[i].label) << c.name;
            EXPECT_EQ(got[i].depth, c.expected[i].depth) << c.name;
            EXPECT_EQ(got[i].openLine, c.expected[i].openLine) << c.name;
            EXPECT_EQ(got[i].closeLine, c.expected[i].closeLine) << c.name;
            EXPECT_EQ(got[i].closed, c.expected[i].closed) << c.name;
        }
    }
    // The bound on layers, and a hostile nest of openings that never close.
    std::string many;
    for (int i = 0; i < 2000; ++i) many += std::string(4 * i, ' ') + "iex {\n";
    std::vector<Layer> bounded = FindLayers(many, 64);
    ASSERT_EQ(bounded.size(), 64u);
    EXPECT_EQ(bounded.back().depth, 64u);
}

TEST(RawLineCandidatesTest, LinesThatReproduceTheScriptPointAtTheirStatement) {
    std::string source =
        "# a comment\n"
        "Write-Host 'A  B' ; [CmdletBinding(X=1)]\tParam($A)\n"
        "Get-Thing -Name  X\n";
    std::string deep =
        "write-host 'A  B' \n"
        "[cmdletbinding (X=1) ] param ($A) \n"
        "iex {\n"
        "    decoded text that is not in the script \n"
        "}\n"
        "get-thing -name x \n";
    std::vector<RawLineCandidate> got = FindRawLineCandidates(deep, source, 100, 1 << 20);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].line, 0u);
    EXPECT_EQ(source.substr(got[0].sourceOffset, got[0].sourceLength), "Write-Host 'A  B'");
    EXPECT_EQ(got[1].line, 1u);
    EXPECT_EQ(source.substr(got[1].sourceOffset, got[1].sourceLength), "[CmdletBinding(X=1)]\tParam($A)");
    EXPECT_EQ(got[2].line, 5u);
    EXPECT_EQ(source.substr(got[2].sourceOffset, got[2].sourceLength), "Get-Thing -Name  X");

    // Case is kept inside quotes and parentheses; a match inside a word is no statement.
    EXPECT_TRUE(FindRawLineCandidates("write-host 'a  b' \n", source, 100, 1 << 20).empty());
    EXPECT_TRUE(FindRawLineCandidates("host \n", source, 100, 1 << 20).empty());
    // The bounds: on candidates and on the bytes compared.
    EXPECT_EQ(FindRawLineCandidates(deep, source, 1, 1 << 20).size(), 1u);
    EXPECT_TRUE(FindRawLineCandidates(deep, source, 100, 10).empty());
}

}  // namespace
}  // namespace amsiscan::report
