// Inputs that a scanner could miss without a word, run through amsiscan scan: each must end
// scanned in all its views, or reported as not (fully) scanned with the reason, in the line, the
// JSON, the summary and the exit code; and whatever of it could be read is still matched.
// Linux only: scan needs the rule engine, and the cases use permissions, symbolic links, an
// unprivileged user and address-space limits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/cli/amsiscan_fixture.h"
#include "tests/support/utf16.h"

namespace fs = std::filesystem;

namespace {

using clitest::AmsiscanTest;
using clitest::RunResult;
using clitest::Write;
using testutf16::Utf16Text;

#if AMSISCAN_WITH_RULES

// The marker every readable input carries in its bytes: ASCII, UTF-16LE ("wide") and UTF-16BE.
const char kMarker[] = "MARKER-7f3a";
std::string MarkerRules() {
    std::string be;
    for (const char* c = kMarker; *c != '\0'; ++c) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "00 %02X ", static_cast<unsigned char>(*c));
        be += hex;
    }
    return std::string("rule Marker { strings: $a = \"") + kMarker + "\" ascii wide $b = { " + be +
           "} condition: any of them }\n"
           "rule Revealed { strings: $a = \"invoke-expression\" nocase condition: $a }\n";
}

// A script whose normalized text reveals what its bytes hide.
std::string Script() { return std::string("# ") + kMarker + "\n$c = ('Invo'+'ke-Ex'+'pression')\nWrite-Host $c\n"; }

// The command that runs amsiscan as an unprivileged user when the tests run as root (who reads
// every folder); empty when no such way is at hand.
std::string Unprivileged() {
    if (geteuid() != 0) return " ";
    if (std::system("command -v setpriv >/dev/null 2>&1") == 0) return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (std::system("command -v runuser >/dev/null 2>&1") == 0) return "runuser -u nobody -- ";
    return "";
}

struct Hostile {
    const char* name;
    std::function<void(const fs::path& dir)> make;   // makes dir/"in"/name (or what stands for it)
    std::string options;
    std::string status;      // in the text line, after "PATH: "
    int exitCode;
    bool bytesMatched;       // the marker was found in the file view
    const char* jsonStatus;
    bool unprivileged = false;
};

TEST_F(AmsiscanTest, HostileInputsAreScannedOrReportedWithTheirReason) {
    Write(dir_ / "rules.yar", MarkerRules());
    // Every step of i costs a thousand of j: far beyond a second for a megabyte.
    Write(dir_ / "slow.yar",
          "rule Slow { condition: for all i in (0..filesize) : ( for all j in (0..1000) : ( uint8(i) != 0x100 + j ) ) }\n");
    const Hostile cases[] = {
        {"nul.ps1", [](const fs::path& d) { Write(d / "in" / "nul.ps1", Script() + std::string("\0\nWrite-Host 1\n", 15)); },
         "", "scanned, binary", 1, true, "scanned"},
        {"le.ps1", [](const fs::path& d) { Write(d / "in" / "le.ps1", Utf16Text(Script(), false, false)); }, "-v",
         "scanned; " + std::to_string(2 * Script().size()) + " bytes, encoding utf-16le (zero bytes); normalized: ok", 1,
         true, "scanned"},
        {"be.ps1", [](const fs::path& d) { Write(d / "in" / "be.ps1", Utf16Text(Script(), true, false)); }, "-v",
         "scanned; " + std::to_string(2 * Script().size()) + " bytes, encoding utf-16be (zero bytes); normalized: ok", 1,
         true, "scanned"},
        {"locked",
         [](const fs::path& d) {
             Write(d / "in" / "locked" / "inside.ps1", Script());
             fs::permissions(d / "in" / "locked", fs::perms::none);
         },
         "", "unreadable (folder cannot be read: Permission denied)", 2, false, "unreadable", true},
        {"dangling.ps1",
         [](const fs::path& d) {
             fs::create_directories(d / "in");
             fs::create_symlink(d / "nowhere.ps1", d / "in" / "dangling.ps1");
         },
         "", "unreadable (dangling link: its target does not exist)", 2, false, "unreadable"},
        {"program.bin",
         [](const fs::path& d) {
             std::string bytes("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16);
             for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xFF));
             Write(d / "in" / "program.bin", bytes + kMarker + std::string(64, '\0'));
         },
         "--all", "scanned, binary", 1, true, "scanned"},
        {"big.ps1", [](const fs::path& d) { Write(d / "in" / "big.ps1", Script() + std::string(8192, '#') + "\n"); },
         "--max-filesize 1K",
         "not fully scanned (over --max-filesize: " + std::to_string(Script().size() + 8193) +
             " bytes; only its first 1024 were read); scanned in full: file",
         2, true, "not fully scanned"},
        {"slow.ps1", [](const fs::path& d) { Write(d / "in" / "slow.ps1", std::string(1 << 20, 'x')); },
         "--timeout 1 --rules SLOW", "not fully scanned (timeout: rule matching stopped after 1 s in file", 2, false,
         "not fully scanned"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "in");
        c.make(dir_);
        std::string prefix;
        if (c.unprivileged) {
            prefix = Unprivileged();
            if (prefix.empty()) {
                std::printf("note: %s skipped: running as root, and neither setpriv nor runuser can drop to an "
                            "unprivileged user\n", c.name);
                continue;
            }
        }
        // Inputs scanned in full are listed with -v; the others are listed without it too.
        std::string options = c.options + (c.exitCode == 2 ? "" : " -v");
        std::string rules = (dir_ / "rules.yar").string();
        if (size_t at = options.find("--rules SLOW"); at != std::string::npos) {
            options.erase(at, 12);
            rules = (dir_ / "slow.yar").string();
        }
        std::string args = "scan --no-progress -j 2 " + options + " --rules " + rules + " " + (dir_ / "in").string();
        RunResult text = Exec(args, "", prefix);
        const std::string path = (dir_ / "in" / c.name).string();
        EXPECT_EQ(text.code, c.exitCode) << text.out << text.err;
        EXPECT_NE(text.out.find(path + ": " + c.status), std::string::npos) << text.out << text.err;
        EXPECT_EQ(text.out.find(std::string("Marker@file")) != std::string::npos, c.bytesMatched) << text.out;
        EXPECT_NE(text.err.find("inputs 1 ("), std::string::npos) << text.err;
        if (c.exitCode == 2) {
            EXPECT_EQ(text.err.find("(scanned 1,"), std::string::npos) << "the summary counts it as not scanned: " << text.err;
        }

        RunResult json = Exec(args + " --json", "", prefix);
        EXPECT_EQ(json.code, c.exitCode) << json.out;
        EXPECT_NE(json.out.find(std::string("\"status\":\"") + c.jsonStatus + "\""), std::string::npos) << json.out;
        const char* problems = c.exitCode == 2 ? "\"problems\":[{\"kind\":" : "\"problems\":[]";
        EXPECT_NE(json.out.find(problems), std::string::npos) << json.out;
    }
}

// Under an address-space limit the inputs that fit are scanned, the one that does not is
// reported out of memory with its bytes still matched, and the run ends normally.
TEST_F(AmsiscanTest, RunUnderAMemoryLimitReportsEveryInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#else
    Write(dir_ / "rules.yar", MarkerRules());
    Write(dir_ / "in" / "a.ps1", Script());
    Write(dir_ / "in" / "c.ps1", Script());
    const std::string rules = " -v --no-progress -j 1 --rules " + (dir_ / "rules.yar").string() + " ";
    // The smallest limit (in steps of 32 MiB) under which a small script is scanned; with 128 MiB
    // more, a 64 MiB input can be read but not decoded, normalized and copied (some 7 times its size).
    unsigned long limitKiB = 0;
    for (unsigned long kib = 64 * 1024; kib <= 4096 * 1024; kib += 32 * 1024) {
        RunResult probe = Exec("scan" + rules + (dir_ / "in" / "a.ps1").string(), "",
                               "ulimit -v " + std::to_string(kib) + " && ");
        if (probe.code == 1) {
            limitKiB = kib + 128 * 1024;
            break;
        }
    }
    ASSERT_NE(limitKiB, 0u) << "amsiscan does not start under 4 GiB of address space";
    std::string big = Script();
    big.resize(64u << 20, '\n');
    Write(dir_ / "in" / "b.ps1", big);
    RunResult r = Exec("scan" + rules + (dir_ / "in").string(), "", "ulimit -v " + std::to_string(limitKiB) + " && ");
    EXPECT_EQ(r.code, 2) << r.out << r.err;
    for (const char* name : {"a.ps1", "c.ps1"})
        EXPECT_NE(r.out.find((dir_ / "in" / name).string() + ": scanned;"), std::string::npos) << r.out;
    const std::string b = (dir_ / "in" / "b.ps1").string() + ": not fully scanned (out of memory";
    size_t line = r.out.find(b);
    ASSERT_NE(line, std::string::npos) << r.out;
    EXPECT_NE(r.out.substr(line, r.out.find('\n', line) - line).find("Marker@file"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("inputs 3 (scanned 2, not fully scanned 1: out of memory 1"), std::string::npos) << r.err;

    // With several workers the small inputs meet the lack of memory too, in the middle of any
    // step, the rule engine's included: whatever becomes of each, the run ends normally and
    // every input has its line.
    for (int i = 0; i < 40; ++i) Write(dir_ / "in" / ("s" + std::to_string(i) + ".ps1"), Script());
    RunResult many = Exec("scan -v --no-progress -j 8 --rules " + (dir_ / "rules.yar").string() + " " +
                              (dir_ / "in").string() + " " + (dir_ / "in" / "b.ps1").string(),
                          "", "ulimit -v " + std::to_string(limitKiB) + " && ");
    EXPECT_EQ(many.code, 2) << many.err;
    size_t lines = 0;   // that start with an input's path: its status, or that it could not be written
    for (size_t at = 0; (at = many.out.find("\n" + (dir_ / "in").string(), at)) != std::string::npos; ++at) ++lines;
    if (many.out.rfind((dir_ / "in").string(), 0) == 0) ++lines;
    EXPECT_EQ(lines, 44u) << many.out;
    EXPECT_NE(many.err.find("inputs 44 ("), std::string::npos) << many.err;
#endif
}

#endif  // AMSISCAN_WITH_RULES

}  // namespace
