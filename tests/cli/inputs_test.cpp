// What a run takes for its inputs: folders walked with --all, --include, --exclude and --follow,
// and lists of paths read with --files-from (and -0).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/cli/amsiscan_fixture.h"
#include "tools/inputs.h"

namespace fs = std::filesystem;

namespace {

using clitest::AmsiscanTest;
using clitest::RunResult;
using clitest::Write;
using testproc::Quote;

class InputsTest : public AmsiscanTest {
protected:
    void SetUp() override {
        AmsiscanTest::SetUp();
        for (const char* name : {"a.ps1", "b.txt", "sub/c.ps1", "sub/deep/d.psm1", "skip/e.ps1"})
            Write(dir_ / "in" / name, "Write-Host 'hello'\n");
    }

    // The inputs a normalize run took, each "PATH STATE" below the folder `in` (with "/"), in
    // the order reported; *code gets the exit code.
    std::string Taken(const std::string& options, const std::string& stdinText = "", int* code = nullptr) {
        RunResult r = Exec("normalize -v --no-progress -j 1 " + options, stdinText);
        if (code != nullptr) *code = r.code;
        std::string prefix = "amsiscan: " + (dir_ / "in").string(), taken;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(prefix, 0) != 0) continue;
            std::string rest = line.substr(prefix.size() + 1);
            for (char& c : rest)
                if (c == '\\') c = '/';
            size_t colon = rest.find(": ");
            if (colon == std::string::npos) continue;   // a name with a line's end in it
            std::string state = rest.substr(colon + 2, rest.find_first_of(";(", colon) - colon - 2);
            if (!state.empty() && state.back() == ' ') state.pop_back();
            taken += (taken.empty() ? "" : ", ") + rest.substr(0, colon) + " " + state;
        }
        return taken;
    }

    std::string In() const { return " " + Quote((dir_ / "in").string()); }
};

TEST_F(InputsTest, GlobsChooseTheFilesOfAFolder) {
    const struct {
        std::string options;
        const char* taken;
    } cases[] = {
        {"", "a.ps1 complete, skip/e.ps1 complete, sub/c.ps1 complete, sub/deep/d.psm1 complete"},
        {"--all", "a.ps1 complete, b.txt complete, skip/e.ps1 complete, sub/c.ps1 complete, sub/deep/d.psm1 complete"},
        // --include takes the place of the script extensions.
        {"--include " + Quote("*.psm1"), "sub/deep/d.psm1 complete"},
        {"--include " + Quote("*.txt") + " --include " + Quote("sub/*.ps1"), "b.txt complete, sub/c.ps1 complete"},
        {"--include " + Quote("**/*.ps1") + " --exclude " + Quote("/a.ps1"), "skip/e.ps1 complete, sub/c.ps1 complete"},
        // --exclude leaves out files and whole folders.
        {"--exclude skip --exclude " + Quote("*.psm1"), "a.ps1 complete, sub/c.ps1 complete"},
        {"--exclude sub/", "a.ps1 complete, skip/e.ps1 complete"},
        {"--all --exclude sub/deep", "a.ps1 complete, b.txt complete, skip/e.ps1 complete, sub/c.ps1 complete"},
    };
    for (const auto& c : cases) EXPECT_EQ(Taken(c.options + In()), c.taken) << c.options;
    // Paths given are taken whatever the globs say.
    EXPECT_EQ(Taken("--exclude " + Quote("*.txt") + " " + Quote((dir_ / "in" / "b.txt").string())), "b.txt complete");
}

TEST_F(InputsTest, ListsOfInputsAddToThoseGiven) {
    const std::string base = (dir_ / "in").string() + "/";
    Write(dir_ / "list", base + "a.ps1\r\n\n" + base + "sub\n" + base + "missing.ps1");
    int code = 0;
    EXPECT_EQ(Taken("--files-from " + Quote((dir_ / "list").string()), "", &code),
              "a.ps1 complete, sub/c.ps1 complete, sub/deep/d.psm1 complete, missing.ps1 unreadable");
    EXPECT_EQ(code, 2);
    // NUL-separated on standard input, after an input given; a name may hold a line's end (where
    // the file system allows one). A folder's walk joins names with the system's separator.
#ifdef _WIN32
    const std::string odd = "odd name.ps1";
    const std::string walked = "skip\\e.ps1";
#else
    const std::string odd = "odd\nname.ps1";
    const std::string walked = "skip/e.ps1";
#endif
    Write(dir_ / "in" / odd, "Write-Host 1\n");
    const std::string list = base + "b.txt" + std::string(1, '\0') + base + odd + std::string(1, '\0');
    RunResult nul = Exec("normalize -v --no-progress -j 1 " + Quote(base + "skip") + " -0 --files-from -", list);
    EXPECT_EQ(nul.code, 0) << nul.err;
    const std::string reported[] = {walked, "b.txt", odd};
    size_t at = 0;
    for (const std::string& name : reported) {
        at = nul.err.find("amsiscan: " + base + name + ": complete;", at);
        EXPECT_NE(at, std::string::npos) << name << " in\n" << nul.err;
    }
    // An empty list is nothing to do, not an error.
    Write(dir_ / "empty", "");
    RunResult empty = Exec("normalize --files-from " + Quote((dir_ / "empty").string()));
    EXPECT_EQ(empty.code, 0) << empty.err;
    EXPECT_EQ(empty.out, "");

#ifdef _WIN32
    const std::string kTrailingBackslash = "\"x\\\\\"";   // before a quote, two backslashes are one
#else
    const std::string kTrailingBackslash = Quote("x\\");
#endif
    const struct {
        std::string args;
        std::string error;
    } bad[] = {
        {"--files-from " + Quote((dir_ / "nowhere").string()),
         "amsiscan: --files-from " + (dir_ / "nowhere").string() + ": No such file or directory"},
        {"--files-from " + Quote((dir_ / "in").string()),
         "amsiscan: --files-from " + (dir_ / "in").string() + ": a folder, not a list of inputs"},
        {"--files-from - -", "amsiscan: --files-from - and the input - both read standard input"},
        {"--include " + Quote("a[") + In(), "amsiscan: --include: unterminated [ in 'a['"},
        {"--exclude " + kTrailingBackslash + In(), "amsiscan: --exclude: 'x\\' ends in \\"},
    };
    for (const auto& c : bad) {
        RunResult r = Exec("normalize " + c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, c.error + " (see amsiscan --help)\n") << c.args;
    }
}

#if !defined(_WIN32)
// Links to folders are reported unless --follow; with it, a link back into the walk is reported
// once, in its place, and a dangling link stays unreadable.
TEST_F(InputsTest, FollowWalksLinksToFoldersAndReportsLoopsOnce) {
    fs::create_directories(dir_ / "other");
    Write(dir_ / "other" / "o.ps1", "Write-Host 1\n");
    fs::create_directory_symlink(dir_ / "other", dir_ / "in" / "lnk");
    fs::create_directory_symlink("..", dir_ / "in" / "sub" / "up");
    fs::create_directory_symlink("../../sub", dir_ / "in" / "sub" / "deep" / "back");
    fs::create_symlink("nowhere.ps1", dir_ / "in" / "dangling.ps1");
    const std::string common = "a.ps1 complete, dangling.ps1 unreadable";
    EXPECT_EQ(Taken(In()), common +
                               ", lnk unreadable, skip/e.ps1 complete, sub/c.ps1 complete, sub/deep/back unreadable, "
                               "sub/deep/d.psm1 complete, sub/up unreadable");
    RunResult follow = Exec("normalize -v --no-progress --follow" + In());
    EXPECT_EQ(follow.code, 2);
    EXPECT_EQ(Taken("--follow" + In()), common +
                                            ", lnk/o.ps1 complete, skip/e.ps1 complete, sub/c.ps1 complete, "
                                            "sub/deep/back unreadable, sub/deep/d.psm1 complete, sub/up unreadable");
    const std::string in = (dir_ / "in").string();
    EXPECT_NE(follow.err.find(in + "/sub/up: unreadable (file system loop: it leads back to " + in + ")\n"),
              std::string::npos)
        << follow.err;
    EXPECT_NE(follow.err.find(in + "/sub/deep/back: unreadable (file system loop: it leads back to " + in + "/sub)\n"),
              std::string::npos)
        << follow.err;
    EXPECT_NE(follow.err.find("unreadable 3: dangling link 1, file system loop 2)"), std::string::npos) << follow.err;
}
#endif

// A file is read whole into the input's bytes, or cut at the limit with the one byte more that
// tells there is more: at sizes around the first read and the 64 KiB blocks behind it, with zero
// bytes among the bytes; a file that reports no size (/proc) is read to its end all the same.
TEST(ReadInputTest, ReadsFilesWholeOrCutAtTheLimit) {
    const fs::path dir = fs::temp_directory_path() / ("amsiscan-read-" + std::to_string(std::random_device()()));
    fs::create_directories(dir);
    std::mt19937 random(11);
    for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{65536}, size_t{65537}, size_t{200001}}) {
        std::string content(size, '\0');
        for (char& c : content) c = static_cast<char>(random() % 4 == 0 ? 0 : random());
        const fs::path path = dir / ("in-" + std::to_string(size));
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        for (uint64_t limit : {uint64_t{0}, uint64_t{1}, uint64_t{size} - 1, uint64_t{size}, uint64_t{size} + 1}) {
            if (size == 0 && limit == UINT64_MAX) continue;
            SCOPED_TRACE("size " + std::to_string(size) + ", limit " + std::to_string(limit));
            amsiscan::InputBytes bytes;
            const amsiscan::ReadResult read = amsiscan::ReadInput(amsiscan::Input{path.string(), amsiscan::WalkProblem::kNone, {}}, limit, &bytes);
            ASSERT_TRUE(read.ok) << read.error;
            EXPECT_EQ(read.size, size);
            EXPECT_FALSE(read.sizeIsLowerBound);
            const bool cut = limit != 0 && size > limit;
            EXPECT_EQ(read.truncated, cut);
            EXPECT_EQ(std::string_view(bytes), std::string_view(content).substr(0, cut ? limit : size));
        }
    }
    amsiscan::InputBytes bytes;
    const amsiscan::ReadResult missing = amsiscan::ReadInput(amsiscan::Input{(dir / "none").string(), amsiscan::WalkProblem::kNone, {}}, 0, &bytes);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, std::strerror(ENOENT));
    fs::remove_all(dir);
#ifdef __linux__
    const amsiscan::ReadResult status = amsiscan::ReadInput(amsiscan::Input{"/proc/self/status", amsiscan::WalkProblem::kNone, {}}, 0, &bytes);
    ASSERT_TRUE(status.ok) << status.error;
    EXPECT_EQ(std::string_view(bytes).substr(0, 5), "Name:");
    EXPECT_EQ(std::string_view(bytes).back(), '\n');
    EXPECT_EQ(status.size, bytes.size());
    const amsiscan::ReadResult cut = amsiscan::ReadInput(amsiscan::Input{"/proc/self/status", amsiscan::WalkProblem::kNone, {}}, 10, &bytes);
    ASSERT_TRUE(cut.ok) << cut.error;
    EXPECT_TRUE(cut.truncated && cut.sizeIsLowerBound);
    EXPECT_EQ(cut.size, 11u);
    EXPECT_EQ(bytes.size(), 10u);
    EXPECT_EQ(std::string_view(bytes).substr(0, 5), "Name:");
#endif
}

}  // namespace
