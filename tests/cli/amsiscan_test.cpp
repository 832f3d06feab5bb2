// End-to-end runs of the amsiscan binary over small fixture folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/amsiscan_fixture.h"
#include "tests/support/utf16.h"
#include "tools/cli.h"

namespace fs = std::filesystem;

namespace {

using clitest::AmsiscanTest;
using clitest::RunResult;
using clitest::Slurp;
using clitest::Write;
using testutf16::Utf16Text;

// The name Invoke-Expression is split over three literals, so it never appears whole in the raw
// file. Finding it in an output or a match shows that the pieces were joined: 'Invo' + 'ke-Ex' +
// 'pression'.
const char kObfuscated[] = "$c = ('Invo'+'ke-Ex'+'pression')\nWrite-Host $c\n";
// Matches neither rule in these tests. Its normalized form is "write-host 'hello' \n", with the
// command in lower case and a space before the line end, and several tests compare with exactly
// that.
const char kPlain[] = "Write-Host 'hello'\n";
// `nocase` is needed because the joined literal keeps its capitals, while the pattern is in lower
// case. The tag comes back in the JSON match record.
const char kRule[] =
    "rule Revealed : execution { strings: $a = \"invoke-expression\" ascii wide nocase condition: $a }\n";

TEST_F(AmsiscanTest, EveryEncodingGivesTheSameNormalizedText) {
    const std::string script = kObfuscated;
    // The bytes are held in std::string because UTF-16 text contains zero bytes, which would cut a
    // C string short. In the Utf16Text calls the first flag selects big-endian order and the
    // second adds the byte-order mark.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"utf8.ps1", script},
        {"utf8bom.ps1", "\xEF\xBB\xBF" + script},
        {"utf16le.ps1", Utf16Text(script, false, true)},
        {"utf16be.ps1", Utf16Text(script, true, true)},
        // Without a byte-order mark UTF-16 is told by its zero bytes.
        {"utf16le-nobom.ps1", Utf16Text(script, false, false)},
        {"utf16be-nobom.ps1", Utf16Text(script, true, false)},
    };
    std::string expected;
    // The first case, plain UTF-8, sets the reference and the other five are compared with it. A
    // single input gets no header line, so the outputs do not differ by file name.
    for (const auto& c : cases) {
        Write(dir_ / c.name, c.bytes);
        RunResult r = Exec("normalize " + (dir_ / c.name).string());
        ASSERT_EQ(r.code, 0) << c.name << ": " << r.err;
        EXPECT_NE(r.out.find("Invoke-Expression"), std::string::npos) << c.name << ": " << r.out;
        if (expected.empty()) expected = r.out;
        EXPECT_EQ(r.out, expected) << c.name;
    }
}

// scan needs the rule engine, which only some builds of amsiscan have.
TEST_F(AmsiscanTest, EncodingOptionReadsALegacyCodePage) {
    // "caf\xE9" in windows-1252: not UTF-8 (one invalid sequence) unless the code page is named.
    Write(dir_ / "cp1252.ps1", "Write-Host 'caf\xE9'\n");
    // The leading space lets the path be appended straight after any list of options.
    const std::string input = " " + (dir_ / "cp1252.ps1").string();
    RunResult named = Exec("normalize --stats --encoding windows-1252" + input);
    EXPECT_EQ(named.code, 0) << named.err;
    // The byte E9 comes out as it went in, as one byte. In UTF-8 the same letter would be the two
    // bytes C3 A9.
    EXPECT_NE(named.out.find("write-host 'caf\xE9' \n"), std::string::npos) << named.out;
    EXPECT_NE(named.out.find("# encoding windows-1252 (--encoding)\n"), std::string::npos) << named.out;

    RunResult guessed = Exec("normalize --stats" + input);
    // In UTF-8, E9 opens a three-byte sequence, but the quote after it is not a continuation byte.
    // The sequence is therefore invalid and the raw byte must not reach the output.
    EXPECT_EQ(guessed.out.find("caf\xE9"), std::string::npos) << guessed.out;
    EXPECT_NE(guessed.out.find("# encoding utf-8 (default)\n"), std::string::npos) << guessed.out;

    RunResult unknown = Exec("normalize --encoding no-such-code-page" + input);
    EXPECT_EQ(unknown.code, 2);
    // Compares just the start of the list of known names, so encodings listed after these can
    // change without breaking the test.
    EXPECT_NE(unknown.err.find("unknown encoding 'no-such-code-page' (utf-8, utf-16le"), std::string::npos)
        << unknown.err;
}

// What the strict normalizer did not do is said by its reason, never by a code that reads as
// success or as a lack of memory it did not have.
TEST_F(AmsiscanTest, NormalizedViewSaysWhyItIsMissing) {
    Write(dir_ / "plain.ps1", kPlain);
    // The script is harmless to the normalizer; the application name alone decides that the view
    // is not run. That is no error, so the exit code stays 0.
    RunResult notepad = Exec("normalize --app notepad.exe " + (dir_ / "plain.ps1").string());
    EXPECT_EQ(notepad.code, 0) << notepad.err;
    EXPECT_NE(notepad.err.find("plain.ps1: normalized: not run (not a PowerShell application)"), std::string::npos)
        << notepad.err;
    EXPECT_EQ(notepad.err.find("RES_OK"), std::string::npos) << notepad.err;

    // One statement (an if block) of more than 64 KiB: more than the strict reader holds.
    std::string block = "if ($x) {\n";
    while (block.size() < 70000) block += "Write-Host 'line'\n";
    Write(dir_ / "block.ps1", block + "}\n");
    RunResult large = Exec("normalize " + (dir_ / "block.ps1").string());
    EXPECT_EQ(large.code, 0) << large.err;
    // A refusal is told on standard error with both its reason and its code, and it does not
    // change the exit code.
    EXPECT_NE(large.err.find("block.ps1: normalized: refused (statement too large, RES_NO_MEMORY)"), std::string::npos)
        << large.err;
}

// Covers three ways in which one input could hide another: reading standard input twice, writing
// two results to one path, and printing several texts with nothing between them.
TEST_F(AmsiscanTest, NothingIsLostBetweenInputs) {
    Write(dir_ / "in" / "x.ps1", kObfuscated);
    Write(dir_ / "in" / "y.ps1", kPlain);
    // Standard input can be read once.
    RunResult twice = Exec("normalize - -", kPlain);
    EXPECT_EQ(twice.code, 2);
    EXPECT_NE(twice.err.find("- (standard input) is given more than once"), std::string::npos) << twice.err;
    EXPECT_EQ(twice.out, "");

    // Two inputs that --out would write to one file: nothing is written.
    const std::string x = (dir_ / "in" / "x.ps1").string(), sameX = (dir_ / "in" / "." / "x.ps1").string();
    // The two paths are different strings for one file, so the clash shows up only when the output
    // paths are compared, not the arguments as typed.
    RunResult clash = Exec("normalize --out " + (dir_ / "out").string() + " " + x + " " + sameX);
    EXPECT_EQ(clash.code, 2);
    EXPECT_NE(clash.err.find(x + " and " + sameX + " would both be written to "), std::string::npos) << clash.err;
    // The clash is found before any output, so not even the folder is created.
    EXPECT_FALSE(fs::exists(dir_ / "out"));

    // Several texts on standard output: a header line before each.
    RunResult both = Exec("normalize " + x + " " + (dir_ / "in" / "y.ps1").string());
    EXPECT_EQ(both.code, 0) << both.err;
    const std::string yHeader = "==> " + (dir_ / "in" / "y.ps1").string() + " <==\nwrite-host 'hello' \n";
    EXPECT_EQ(both.out.find("==> " + x + " <==\n"), 0u) << both.out;
    // Checks that the output ends with this text: the distance from its last occurrence to the end
    // must equal its own length. If it is absent, npos wraps the subtraction to out.size() + 1,
    // which does not match for output at least as long as the text.
    EXPECT_EQ(both.out.size() - both.out.rfind(yHeader), yHeader.size()) << both.out;
}

#if AMSISCAN_WITH_RULES
TEST_F(AmsiscanTest, JsonCarriesEveryFieldAndMatchesOnlyTheNormalizedFile) {
    Write(dir_ / "rules.yar", kRule);
    Write(dir_ / "in" / "a.ps1", kObfuscated);
    // C3 opens a two-byte UTF-8 sequence, and "(" cannot continue it. The file is still scanned,
    // with the damage counted in its record.
    Write(dir_ / "in" / "b.ps1", std::string(kPlain) + "\xC3(\n");   // one invalid UTF-8 sequence
    RunResult r = Exec("scan --json --no-progress --rules " + (dir_ / "rules.yar").string() + " " + (dir_ / "in").string());
    EXPECT_EQ(r.code, 1) << r.err;
    std::istringstream lines(r.out);
    std::string a, b, summary, extra;
    ASSERT_TRUE(std::getline(lines, a));
    ASSERT_TRUE(std::getline(lines, b));
    ASSERT_TRUE(std::getline(lines, summary));
    // Exactly three lines: a record for each of the two inputs, in sorted order, and then the
    // summary.
    EXPECT_FALSE(std::getline(lines, extra));
    // rfind with position 0 tests for a prefix. The rest of the summary is left open because it
    // includes the time taken.
    EXPECT_EQ(summary.rfind("{\"summary\":{\"inputs\":2,\"scanned\":2,", 0), 0u) << summary;
    // The script has two statements, of which the first alone joins string pieces, hence a
    // statementCount of 2 and a builtStatementCount of 1.
    for (const char* field : {"\"path\":", "\"bytes\":", "\"encoding\":\"utf-8\"", "\"status\":\"scanned\"",
                              "\"normalized\":{\"status\":\"ok\"}", "\"statementCount\":2", "\"builtStatementCount\":1",
                              "\"deepFunctionCount\":0", "\"normalized_length\":", "\"normalized_sha256\":\"",
                              "\"matches\":["})
        EXPECT_NE(a.find(field), std::string::npos) << field << " in " << a;
    // The fields of a match stay first; it names every view it matched in.
    EXPECT_NE(a.find("{\"rule\":\"Revealed\",\"tags\":[\"execution\"],\"file\":\"normalized\",\"namespace\":\"rules.yar\","
                     "\"views\":[\"normalized\",\"deep\"],"),
              std::string::npos) << a;
    // In the raw content the quotes and plus signs interrupt the name, so a match there would mean
    // the views had been mixed up.
    EXPECT_EQ(a.find("\"file\":\"content\""), std::string::npos) << a;
    EXPECT_TRUE(std::regex_search(a, std::regex("\"normalized_sha256\":\"[0-9a-f]{64}\""))) << a;
    EXPECT_NE(b.find("\"invalid_sequences\":1"), std::string::npos) << b;
    EXPECT_NE(b.find("\"matches\":[]"), std::string::npos) << b;
    // Standard output carries JSON lines alone; the readable totals go to standard error, even
    // with --no-progress.
    EXPECT_NE(r.err.find("inputs 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("matched 1"), std::string::npos) << r.err;
}

// 0 means that nothing matched, 1 that a rule matched, and 2 that something could not be used: an
// input, an option, a command or missing rules.
TEST_F(AmsiscanTest, ExitCodes) {
    Write(dir_ / "rules.yar", kRule);
    Write(dir_ / "plain.ps1", kPlain);
    Write(dir_ / "bad.ps1", kObfuscated);
    // Spaces at both ends let it stand between the command and a path.
    std::string rules = " --no-progress --rules " + (dir_ / "rules.yar").string() + " ";
    EXPECT_EQ(Exec("scan" + rules + (dir_ / "plain.ps1").string()).code, 0);
    EXPECT_EQ(Exec("scan" + rules + (dir_ / "bad.ps1").string()).code, 1);
    // The unreadable input sets the exit code to 2, though the other input is scanned and
    // reported. Here -v is what the two status lines are read from.
    RunResult missing = Exec("scan -v" + rules + (dir_ / "plain.ps1").string() + " " + (dir_ / "missing.ps1").string());
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.out.find("missing.ps1: unreadable (cannot be read: "), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("plain.ps1: scanned"), std::string::npos) << "the run goes on: " << missing.out;
    EXPECT_EQ(Exec("scan " + (dir_ / "plain.ps1").string()).code, 2);         // no rules
    EXPECT_EQ(Exec("scan --bogus" + rules + (dir_ / "plain.ps1").string()).code, 2);
    EXPECT_EQ(Exec("frobnicate").code, 2);
}

TEST_F(AmsiscanTest, BrokenRuleFileIsReportedWithItsLineAndNothingIsScanned) {
    Write(dir_ / "rules" / "good.yar", kRule);
    Write(dir_ / "rules" / "broken.yar", "rule Broken {\n  strings:\n    $a = \"x\"\n  condition:\n    $b\n}\n");
    Write(dir_ / "a.ps1", kObfuscated);
    RunResult r = Exec("scan --no-progress --rules " + (dir_ / "rules").string() + " " + (dir_ / "a.ps1").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(std::regex_search(r.err, std::regex("broken\\.yar:6: undefined string"))) << r.err;
    // good.yar compiles and would match a.ps1, so empty output shows that one broken file stops
    // the whole run instead of being passed over.
    EXPECT_EQ(r.out, "") << "nothing may be scanned";
}

#endif  // AMSISCAN_WITH_RULES

// A base64 payload handed to iex; the apostrophe in the comment makes the strict normalizer
// refuse the whole script, so only the deep file shows the command.
const char kLayered[] =
    "# it's layered\n"
    "$p = 'V3JpdGUtSG9zdCAnYmVhY29uLmV4YW1wbGUuaW52YWxpZCc='\n"
    "iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($p)))\n";
// The script spells this host name only inside its base64 payload, so a match requires that the
// payload was decoded.
const char kBeaconRule[] = "rule Beacon { strings: $a = \"beacon.example.invalid\" condition: $a }\n";

#if AMSISCAN_WITH_RULES
TEST_F(AmsiscanTest, DeepFileIsScannedByDefaultAndStrictTurnsItOff) {
    Write(dir_ / "rules.yar", kBeaconRule);
    Write(dir_ / "layered.ps1", kLayered);
    // Shared by the three runs below. It starts with a space and leaves out the command, so that
    // --strict or --config can be put in front.
    std::string args = " --json --no-progress --rules " + (dir_ / "rules.yar").string() + " " +
                       (dir_ / "layered.ps1").string();
    RunResult deep = Exec("scan" + args);
    EXPECT_EQ(deep.code, 1) << deep.err;
    // The strict view's refusal is recorded with its reason but does not end the scan; the deep
    // view of the same input still succeeds and supplies the match.
    EXPECT_NE(deep.out.find("\"normalized\":{\"status\":\"refused\",\"reason\":\"unsupported syntax\",\"code\":\"RES_FAIL\""),
              std::string::npos)
        << deep.out;
    EXPECT_NE(deep.out.find("\"deep\":{\"status\":\"ok\""), std::string::npos) << deep.out;
    EXPECT_NE(deep.out.find("{\"rule\":\"Beacon\",\"tags\":[],\"file\":\"deep\",\"namespace\":\"rules.yar\",\"views\":[\"deep\"],"),
              std::string::npos) << deep.out;
    // One payload is decoded and nothing is nested inside it, so both the count and the deepest
    // level are 1.
    for (const char* field : {"\"deep_stats\":{\"statements\":", "\"decodedPayloads\":1", "\"deepestPayloadLevel\":1",
                              "\"rereadStatements\":", "\"deep_sha256\":\""})
        EXPECT_NE(deep.out.find(field), std::string::npos) << field << " in " << deep.out;
    EXPECT_NE(deep.err.find("decoded payloads 1"), std::string::npos) << deep.err;

    // With the deep view off and the strict one refused, no view shows the host name, so the same
    // file and rule now give exit code 0.
    RunResult strict = Exec("scan --strict" + args);
    EXPECT_EQ(strict.code, 0) << strict.err;
    EXPECT_NE(strict.out.find("\"deep_stats\":null"), std::string::npos) << strict.out;
    EXPECT_NE(strict.out.find("\"matches\":[]"), std::string::npos) << strict.out;

    // The setting is given before the command and has to survive scan's own default; the result is
    // again no match, as with --strict.
    RunResult configured = Exec("--config 39.3=0 scan" + args);
    EXPECT_EQ(configured.code, 0) << "an explicit setting is kept: " << configured.out;
}
#endif  // AMSISCAN_WITH_RULES

// The same script goes through normalize twice, with and without --deep, to show that the command
// comes from the deep view alone.
TEST_F(AmsiscanTest, NormalizeDeepWritesTheDecodedPayload) {
    Write(dir_ / "layered.ps1", kLayered);
    RunResult deep = Exec("normalize --deep " + (dir_ / "layered.ps1").string());
    EXPECT_EQ(deep.code, 0) << deep.err;
    EXPECT_NE(deep.out.find("write-host 'beacon.example.invalid'"), std::string::npos) << deep.out;
    EXPECT_EQ(deep.out.find("it's"), std::string::npos) << "comments are dropped: " << deep.out;

    RunResult plain = Exec("normalize " + (dir_ / "layered.ps1").string());
    // A refused text leaves standard output empty; the explanation appears on standard error.
    EXPECT_EQ(plain.out, "");
    EXPECT_NE(plain.err.find("normalized: refused (unsupported syntax, RES_FAIL)"), std::string::npos) << plain.err;
    // The two options contradict each other, so the pair is rejected as a usage error instead of
    // one winning silently.
    EXPECT_EQ(Exec("normalize --deep --strict " + (dir_ / "layered.ps1").string()).code, 2);
}

TEST_F(AmsiscanTest, RefusedInputIsReportedByCodeAndTheRunGoesOn) {
    Write(dir_ / "a.ps1", "Write-Host 'x\n");   // an open quote: the normalizer refuses it
    Write(dir_ / "b.ps1", kPlain);
    RunResult r = Exec("normalize " + (dir_ / "a.ps1").string() + " " + (dir_ / "b.ps1").string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("a.ps1: normalized: refused (unsupported syntax, RES_FAIL)"), std::string::npos) << r.err;
    // The header still appears although just one text is printed, since it depends on the number
    // of inputs given and not on how many succeed. Comparing the whole output also shows that
    // nothing of a.ps1 leaked into it.
    EXPECT_EQ(r.out, "==> " + (dir_ / "b.ps1").string() + " <==\nwrite-host 'hello' \n");
}

#if AMSISCAN_WITH_RULES
TEST_F(AmsiscanTest, ParallelRunGivesTheSameOutputInInputOrder) {
    Write(dir_ / "rules.yar", kRule);
    // Indexes divisible by 3 (0, 3, ... 39) give 14 files that match; the other 26 hold different
    // numbers, so their texts differ too. Two-digit names make sorted order equal numeric order,
    // which the order check below relies on.
    for (int i = 0; i < 40; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "s%02d.ps1", i);
        Write(dir_ / "in" / name, i % 3 == 0 ? std::string(kObfuscated) : "$v = " + std::to_string(i) + "\n");
    }
    std::string args = "scan --json --no-progress --rules " + (dir_ / "rules.yar").string() + " " + (dir_ / "in").string();
    // The records without the last line, the summary, which tells the time taken.
    auto records = [](RunResult r) {
        // Needs a summary to be there: without one, rfind returns npos and erase throws, which
        // fails the test.
        r.out.erase(r.out.rfind("{\"summary\":"));
        return r;
    };
    // One worker gives the reference order and content for the runs with four workers.
    RunResult serial = records(Exec(args + " -j 1"));
    RunResult parallel = records(Exec(args + " -j 4"));
    EXPECT_EQ(serial.code, 1) << serial.err;
    EXPECT_EQ(parallel.out, serial.out);
    EXPECT_NE(serial.out.find("s00.ps1"), std::string::npos);
    EXPECT_LT(serial.out.find("s00.ps1"), serial.out.find("s39.ps1"));

    // As they finish: the same lines, in some order.
    RunResult unordered = records(Exec(args + " -j 4 --unordered"));
    EXPECT_EQ(unordered.code, 1) << unordered.err;
    // Sorting removes the order but keeps duplicates, so a lost, repeated or broken line still
    // makes the two sides differ.
    auto sortedLines = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    EXPECT_EQ(sortedLines(unordered.out), sortedLines(serial.out));
}

#endif  // AMSISCAN_WITH_RULES

TEST_F(AmsiscanTest, StandardInputAndOutputFolder) {
    // "-" stands for standard input. This output is kept as the reference for the file written
    // further down.
    RunResult r = Exec("normalize -", kObfuscated);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Invoke-Expression"), std::string::npos) << r.out;

    Write(dir_ / "in" / "sub" / "x.ps1", kObfuscated);
    RunResult out = Exec("normalize --stats --out " + (dir_ / "out").string() + " " + (dir_ / "in").string());
    EXPECT_EQ(out.code, 0) << out.err;
    // The input's path is rebuilt under the output folder without its root, so /t/in/sub/x.ps1
    // becomes out/t/in/sub/x.ps1.normalized. Dropping the root matters: joining an absolute path
    // with `/` would replace the output folder instead of extending it.
    fs::path written = dir_ / "out" / fs::path((dir_ / "in" / "sub" / "x.ps1").relative_path().string() + ".normalized");
    ASSERT_TRUE(fs::exists(written)) << out.out;
    // The file holds the text alone, with no header and no statistics; the statistics go to
    // standard output.
    EXPECT_EQ(Slurp(written), r.out);
    EXPECT_NE(out.out.find("# builtStatementCount 1"), std::string::npos) << out.out;
}

// help COMMAND and COMMAND --help give one text: every option of the command on a line of its
// own, then the statuses and exit codes.
TEST_F(AmsiscanTest, HelpOfACommandListsEachOfItsOptionsOnOneLine) {
    using amsiscan::Command;
    // Compares the printed help with the option table itself, so an option added to kOptions is
    // checked without touching this test.
    for (Command command : {Command::kInfo, Command::kNormalize, Command::kScan, Command::kReport}) {
        const std::string name = amsiscan::CommandName(command);
        RunResult help = Exec("help " + name);
        RunResult flag = Exec(name + " --help");
        EXPECT_EQ(help.code, 0) << name << ": " << help.err;
        EXPECT_EQ(flag.out, help.out) << name;
        EXPECT_EQ(help.out.rfind("usage: amsiscan " + name, 0), 0u) << help.out;
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
        for (size_t i = 0; i < amsiscan::kOptionCount; ++i) {
            const amsiscan::OptionSpec& spec = amsiscan::kOptions[i];
            // `commands` is a bit mask, so one option can belong to several commands.
            const bool applies = (spec.commands & amsiscan::CommandBit(command)) != 0;
            // "  -j, --jobs N ... workers (default: one per core)": its forms, then its help.
            const std::string forms = "  " + (spec.letter ? std::string("-") + spec.letter + ", " : "") + "--" + spec.name + " ";
            const std::string says = spec.help;
            // A row counts if it starts with the option's forms and ends with its help text; the
            // value name and padding between them are free. The size check keeps the subtraction
            // from wrapping on short rows, and the space that ends `forms` keeps one name from
            // matching as the start of a longer one.
            bool listed = false;
            std::istringstream rows(help.out);
            for (std::string line; std::getline(rows, line);)
                listed |= line.rfind(forms, 0) == 0 && line.size() >= says.size() &&
                          line.compare(line.size() - says.size(), says.size(), says) == 0;
            // Works in both directions: an option that applies must be listed, and one that does
            // not must be absent.
            EXPECT_EQ(listed, applies) << name << " --" << spec.name << "\n" << help.out;
        }
        // These two commands process inputs through the normalizer, so their help also has to
        // explain the statuses they print.
        if (command == Command::kNormalize || command == Command::kScan) {
            EXPECT_NE(help.out.find("\ninput status"), std::string::npos) << help.out;
            EXPECT_NE(help.out.find("\nview status:\n"), std::string::npos) << help.out;
        }
        EXPECT_NE(help.out.find("\nexit codes:\n  0 "), std::string::npos) << help.out;
    }
    RunResult general = Exec("--help");
    EXPECT_EQ(general.code, 0);
    EXPECT_NE(general.out.find("\n  scan "), std::string::npos) << general.out;
    RunResult unknown = Exec("help frobnicate");
    // `help` with an unknown name is an error, not a fallback to the general text.
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "amsiscan: unknown command frobnicate (see amsiscan --help)\n");
}

TEST_F(AmsiscanTest, UnusableOptionsGiveOneLineAndExitTwo) {
    Write(dir_ / "a.ps1", kPlain);
    const std::string a = " " + (dir_ / "a.ps1").string();
    // The messages are compared whole, so any extra line on standard error fails the test as well.
    const struct {
        std::string args;
        std::string error;
    } cases[] = {
        {"scan" + a + " --rules", "amsiscan: --rules needs a value (see amsiscan --help)\n"},
        {"normalize --rules r.yar" + a, "amsiscan: --rules is not an option of normalize (it is an option of scan) (see amsiscan --help)\n"},
        {"normalize --stats=1" + a, "amsiscan: --stats takes no value (see amsiscan --help)\n"},
        {"-j 0 normalize" + a, "amsiscan: -j takes a number from 1 to 1024, not '0' (see amsiscan --help)\n"},
    };
    for (const auto& c : cases) {
        RunResult r = Exec(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        // Options are checked before any input is processed, so a.ps1, though readable, gives no
        // output.
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, c.error) << c.args;
    }
    // Options after the inputs and before the command, and "--" before an input named like one.
    Write(dir_ / "-v.ps1", kPlain);
    RunResult r = Exec("-j 1 normalize --no-progress" + a + " --stats -- " + (dir_ / "-v.ps1").string());
    EXPECT_EQ(r.code, 0) << r.err;
    // The "# " after the text is the start of the statistics, which shows that --stats took effect
    // although it came after the first input.
    EXPECT_NE(r.out.find("==> " + (dir_ / "-v.ps1").string() + " <==\nwrite-host 'hello' \n# "), std::string::npos) << r.out;
}

}  // namespace
