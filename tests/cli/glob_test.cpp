// The globs of --include and --exclude.
#include <gtest/gtest.h>

#include <string>

#include "tools/glob.h"

namespace amsiscan {
namespace {

TEST(GlobTest, MatchesNamesAtAnyDepthAndPathsFromTheFolderGiven) {
    const struct {
        const char* glob;
        const char* path;
        bool folder;
        bool matches;
    } cases[] = {
        // No "/": the last part, at any depth.
        {"*.ps1", "a.ps1", false, true},
        {"*.ps1", "sub/deep/a.ps1", false, true},
        {"*.ps1", "a.ps1.txt", false, false},
        {"*.ps1", "sub.ps1/a.txt", false, false},
        {"a?c", "abc", false, true},
        {"a?c", "ac", false, false},
        {"a?c", "a\xC3\xA9" "c", false, true},   // one character, two bytes of UTF-8
        {"*", "", false, false},
        {"*x*y*", "axxbyc", false, true},
        {"*x*y*", "ayxb", false, false},
        // Sets and ranges, negated, with "]" and "-" as members.
        {"[abc].ps1", "b.ps1", false, true},
        {"[a-c]1", "d1", false, false},
        {"[!a-c]1", "d1", false, true},
        {"[^a-c]1", "a1", false, false},
        {"[]x]", "]", false, true},
        {"[a-]", "-", false, true},
        {"\\*", "*", false, true},
        {"\\*", "a", false, false},
        // With "/": the whole path; "*" stays inside one part.
        {"sub/*.ps1", "sub/a.ps1", false, true},
        {"sub/*.ps1", "x/sub/a.ps1", false, false},
        {"sub/*.ps1", "sub/deep/a.ps1", false, false},
        {"/sub/*.ps1", "sub/a.ps1", false, true},
        // "**": any number of folders, none included.
        {"**/a.ps1", "a.ps1", false, true},
        {"**/a.ps1", "x/y/a.ps1", false, true},
        {"sub/**", "sub/x/y.ps1", false, true},
        {"sub/**", "other/y.ps1", false, false},
        {"a/**/b/*.ps1", "a/b/c.ps1", false, true},
        {"a/**/b/*.ps1", "a/x/y/b/c.ps1", false, true},
        {"a/**/b/*.ps1", "a/x/y/c.ps1", false, false},
        // A final "/": folders only.
        {"test/", "src/test", true, true},
        {"test/", "src/test", false, false},
        {"test", "src/test", false, true},
    };
    for (const auto& c : cases) {
        Glob glob;
        std::string error;
        ASSERT_TRUE(Glob::Parse(c.glob, &glob, &error)) << c.glob << ": " << error;
        EXPECT_EQ(glob.Matches(c.path, c.folder), c.matches) << c.glob << " on " << c.path;
    }
}

TEST(GlobTest, AGlobThatCannotBeUsedIsRefused) {
    const struct {
        const char* glob;
        const char* error;
    } cases[] = {
        {"a[bc", "unterminated [ in 'a[bc'"},
        {"[!]", "unterminated [ in '[!]'"},
        {"a\\", "'a\\' ends in \\"},
        {"", "'' matches nothing (an empty glob)"},
        {"//", "'//' matches nothing (an empty glob)"},
    };
    for (const auto& c : cases) {
        Glob glob;
        std::string error;
        EXPECT_FALSE(Glob::Parse(c.glob, &glob, &error)) << c.glob;
        EXPECT_EQ(error, c.error) << c.glob;
    }
}

}  // namespace
}  // namespace amsiscan
