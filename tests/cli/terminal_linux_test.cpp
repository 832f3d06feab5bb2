// The progress bar on a terminal (a pseudo-terminal made by script(1)): off by default when the
// results go to the same terminal, and with --progress cleared before every result, so that what
// the terminal shows is the results alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/amsiscan_fixture.h"

namespace {

using clitest::AmsiscanTest;
using clitest::Slurp;
using clitest::Write;
using testproc::Quote;

// What a terminal shows of `raw`: each line as carriage returns overwrite it, trailing blanks
// dropped; the elapsed time of the summary left out.
std::vector<std::string> Screen(const std::string& raw) {
    std::vector<std::string> lines;
    std::istringstream in(raw);
    for (std::string line; std::getline(in, line);) {
        std::string shown;
        size_t column = 0;
        for (char c : line) {
            if (c == '\r') {
                column = 0;
                continue;
            }
            if (column < shown.size())
                shown[column] = c;
            else
                shown.push_back(c);
            ++column;
        }
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (size_t at = shown.find(", elapsed "); at != std::string::npos) shown.erase(at);
        lines.push_back(shown);
    }
    return lines;
}

class TerminalTest : public AmsiscanTest {
protected:
    // What the terminal received while amsiscan ran on it with `args`.
    std::string OnTerminal(const std::string& args) {
        const std::string command = testproc::NativePath(AMSISCAN_BINARY) + " " + args;
        const std::string out = (dir_ / "terminal").string();
        int code = std::system(("script -qec " + Quote(command) + " /dev/null >" + Quote(out) + " 2>&1 </dev/null").c_str());
        EXPECT_EQ(code, 0) << command;
        return Slurp(out);
    }
};

TEST_F(TerminalTest, TheProgressBarNeverSharesALineWithAResult) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1) to make a terminal";
    std::string inputs;
    for (const char* name : {"a.ps1", "b.ps1", "c.ps1"}) {
        Write(dir_ / name, "$x = 1\n");   // normalized texts shorter than the bar
        inputs += " " + Quote((dir_ / name).string());
    }
    const std::string bar = "] 1/3 ";
    // Results and bar on one terminal: no bar unless asked for.
    const std::string plain = OnTerminal("normalize -j 1" + inputs);
    EXPECT_EQ(plain.find(bar), std::string::npos) << plain;
    EXPECT_NE(plain.find("inputs 3 (complete 3"), std::string::npos) << plain;
    // The results elsewhere: the bar is on by default.
    const std::string elsewhere = OnTerminal("normalize -j 1" + inputs + " >" + Quote((dir_ / "texts").string()));
    EXPECT_NE(elsewhere.find(bar), std::string::npos) << elsewhere;
    EXPECT_EQ(Slurp(dir_ / "texts").find("==> "), 0u);
    // Asked for: drawn, and the terminal shows the same lines as without it.
    const std::string asked = OnTerminal("normalize -j 1 --progress" + inputs);
    EXPECT_NE(asked.find(bar), std::string::npos) << asked;
    EXPECT_EQ(Screen(asked), Screen(plain)) << asked;
}

}  // namespace
