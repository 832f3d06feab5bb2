// How scan loads its rules: a namespace per file, includes kept inside the rules folder, every
// compile error named, warnings, external variables (-d and the built-ins) and compiled rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/process.h"

#if AMSISCAN_WITH_RULES
#include <nlohmann/json.hpp>
// After nlohmann-json: yara.h defines macros with names the JSON parser uses.
#include <yara.h>
#endif

namespace fs = std::filesystem;

namespace {

#if AMSISCAN_WITH_RULES
using nlohmann::json;

// What one run of the binary left behind. Through these tests a scan that ran and matched is
// expected to give code 1, and one whose rules or options were refused gives 2 with nothing in
// out.
struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// getline drops the line ends, and a final newline adds no empty line: "a\nb\n" gives two lines
// and an empty text gives none. An empty line in the middle is kept. The tests rely on this when
// they compare the number of lines on stderr with the number of errors they expect.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A YARA string literal holding `text`.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // The quote would end the literal and the backslash would start an escape, so both get a
        // backslash in front: C:\a becomes "C:\\a". Other characters pass unchanged, so a newline
        // in the text would end up raw in the rule.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The rules below look for pieces of this text: "write-host" without regard to case, "hello", and
// the single letter "e". Changing it changes which of them match and in which views.
const char kScript[] = "Write-Host 'hello'\n";

// Gives each test a folder of its own with one input, in/x.ps1, and runs the real binary over it.
// A test writes its rules with Write, names them on the command line with Q, runs Scan and reads
// the result as text or through Matches.
class RulesCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test's name
        // keeps tests of one process apart.
        dir_ = fs::temp_directory_path() / ("amsiscan-rules-" + std::to_string(testproc::ProcessId()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run may carry the same name if the process id comes
        // round again. Stale rule files in it would be compiled along with the test's own, so it
        // goes before the new one is made.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Since this input is there for every test, counts over in/ must include it besides the
        // files a test adds.
        Write("in/x.ps1", kScript);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Makes missing parent folders and replaces a file that is already there, which lets the
    // table-driven tests rewrite the same rules file for each case. Binary mode keeps "\n" as one
    // byte on every platform. The returned path is the one that expected messages are built from.
    fs::path Write(const std::string& relative, const std::string& text) {
        fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Q(const std::string& relative) { return testproc::Quote((dir_ / relative).string()); }

    // scan over in/ (`inputs` empty: only the inputs `args` names).
    RunResult Scan(const std::string& args, const std::string& inputs = "in") {
        // Both files lie beside in/, not inside it, so a scan of in/ does not pick up its own
        // output. The next Scan overwrites them, which is why their contents are read into the
        // result before returning.
        fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        int code = testproc::RunCommandLine(testproc::Quote(testproc::NativePath(AMSISCAN_BINARY)) +
                                            " scan --no-progress " + args + (inputs.empty() ? "" : " " + Q(inputs)) + " >" +
                                            testproc::Quote(out.string()) + " 2>" + testproc::Quote(err.string()));
        return RunResult{code, testproc::Slurp(out.string()), testproc::Slurp(err.string())};
    }

    // Every match of a --json run as (input's file name, namespace, rule, view), one per view a
    // rule matched in; the last line, the summary, is none.
    std::multiset<std::tuple<std::string, std::string, std::string, std::string>> Matches(const RunResult& r) {
        // A multiset, so that a match reported twice for the same view is counted twice and not
        // hidden. Only the file name of the path is kept, which leaves the tests' expectations
        // free of the temporary folder. A line that is not JSON makes json::parse throw and fails
        // the test.
        std::multiset<std::tuple<std::string, std::string, std::string, std::string>> found;
        for (const std::string& line : Lines(r.out)) {
            json record = json::parse(line);
            if (record.contains("summary")) continue;
            for (const json& m : record.at("matches")) {
                EXPECT_TRUE(m.at("tags").is_array()) << line;
                // The record's "file" repeats the first of its views: with views file, normalized,
                // deep it must be "file". at() throws if a field or the first view is absent.
                EXPECT_EQ(m.at("file"), m.at("views").at(0)) << line;
                for (const json& view : m.at("views"))
                    found.emplace(fs::path(record.at("path").get<std::string>()).filename().string(),
                                  m.at("namespace").get<std::string>(), m.at("rule").get<std::string>(),
                                  view.get<std::string>());
            }
        }
        return found;
    }

    fs::path dir_;
};

// Two files of a folder define the same rule name: both compile, each in the namespace of its
// path below the folder; text output names them namespace:rule, JSON keeps the bare name.
TEST_F(RulesCliTest, EachFileOfAFolderHasItsOwnNamespace) {
    // The two strings differ in encoding so that the views can be told apart. A plain string is
    // sought as single bytes and is found in file, normalized and deep. The wide one below is
    // sought with a zero byte after each character, and is found in content, the view its
    // condition also demands.
    Write("rules/a.yar", "rule Shared : first { strings: $a = \"write-host\" nocase condition: $a }\n");
    Write("rules/sub/b.yara", "rule Shared { strings: $a = \"hello\" wide condition: $a and view == \"content\" }\n");
    RunResult json = Scan("--json --rules " + Q("rules"));
    ASSERT_EQ(json.code, 1) << json.err;
    auto matches = Matches(json);
    EXPECT_EQ(matches.count({"x.ps1", "a.yar", "Shared", "normalized"}), 1u) << json.out;
    EXPECT_EQ(matches.count({"x.ps1", "sub/b.yara", "Shared", "content"}), 1u) << json.out;
    // Compared as raw text because the order of the fields is what is being checked, and a parsed
    // json object would not keep it.
    EXPECT_TRUE(Contains(json.out, "{\"rule\":\"Shared\",\"tags\":[\"first\"],\"file\":\"file\",\"namespace\":\"a.yar\","
                                   "\"views\":[\"file\",\"normalized\",\"deep\"]"))
        << "the fields that were there stay first and unchanged: " << json.out;

    RunResult text = Scan("--rules " + Q("rules"));
    // The blank at the end closes the list of views: a further view after deep would put a comma
    // there and the text would not be found.
    EXPECT_TRUE(Contains(text.out, "a.yar:Shared@file,normalized,deep ")) << text.out;
    EXPECT_TRUE(Contains(text.out, "sub/b.yara:Shared@content ")) << text.out;

    // One namespace: the bare name in text output; the namespace is the file's name.
    RunResult single = Scan("--rules " + Q("rules/a.yar"));
    // rfind with position 0 looks at the start of the text only, so the line must begin with the
    // bare name, without any namespace before it.
    EXPECT_EQ(single.out.rfind("Shared@file,normalized,deep ", 0), 0u) << single.out;
    EXPECT_FALSE(Contains(single.out, ":Shared")) << single.out;
    EXPECT_EQ(Matches(Scan("--json --rules " + Q("rules/a.yar"))).count({"x.ps1", "a.yar", "Shared", "normalized"}), 1u);
}

// index.yar includes lib/one.inc, which includes "two.yar": lib/two.yar, not the two.yar beside
// index.yar (whose Two never matches). Included files take the index's namespace and are not
// compiled again on their own.
TEST_F(RulesCliTest, IncludesAreRelativeToTheIncludingFile) {
    Write("rules/index.yar", "include \"lib/one.yar\"\nrule Top { condition: true }\n");
    Write("rules/lib/one.yar", "include \"two.yar\"\nrule One { condition: Two }\n");
    Write("rules/lib/two.yar", "rule Two { condition: true }\n");
    Write("rules/two.yar", "rule Two { condition: false }\n");
    // Given the folder, the scan sees all four files; given the index, it starts from that one.
    // Both must come to the same three rules. Had lib/two.yar been compiled on its own as well, a
    // pair with another namespace would show up in the set.
    for (const char* rules : {"rules", "rules/index.yar"}) {
        RunResult r = Scan("--json --rules " + Q(rules));
        ASSERT_EQ(r.code, 1) << rules << ": " << r.err;
        // The rules that match here do so in several views. Dropping the view and collecting into
        // a set leaves one pair for each rule, whatever the number of views.
        std::set<std::pair<std::string, std::string>> rulesMatched;
        for (const auto& [input, ns, rule, view] : Matches(r)) rulesMatched.emplace(ns, rule);
        EXPECT_EQ(rulesMatched, (std::set<std::pair<std::string, std::string>>{
                                    {"index.yar", "One"}, {"index.yar", "Top"}, {"index.yar", "Two"}}))
            << rules << ": " << r.out;
    }
}

// What decides is where an include leads once resolved, not how it is spelled.
// "lib/../../outside.yar" starts inside the folder and ends outside it, so it is refused;
// "lib/../inside.yar" also holds ".." but comes back to the folder and is taken. Absolute paths
// are judged by the same measure.
TEST_F(RulesCliTest, IncludeOutsideTheRulesFolderIsRefused) {
    Write("outside.yar", "rule Outside { condition: true }\n");
    Write("rules/inside.yar", "rule Inside { condition: true }\n");
    std::error_code ec;
    fs::create_directories(dir_ / "rules" / "lib");
    // The error_code form does not throw where links cannot be made, for lack of a privilege or of
    // support in the file system. The one case that needs the link is then skipped and the others
    // still run.
    fs::create_symlink(dir_ / "outside.yar", dir_ / "rules" / "lib" / "link.yar", ec);
    const bool links = !ec;
    const struct {
        std::string include;
        bool refused;
        bool needsLinks;
    } cases[] = {
        {"../outside.yar", true, false},
        {"lib/../../outside.yar", true, false},
        {(dir_ / "outside.yar").generic_string(), true, false},
        {"lib/link.yar", true, true},               // a link inside the folder to a file outside
        {"lib/../inside.yar", false, false},
        {(dir_ / "rules" / "inside.yar").generic_string(), false, false},
    };
    for (const auto& c : cases) {
        if (c.needsLinks && !links) continue;
        fs::path index = Write("rules/index.yar", "rule Before { condition: true }\ninclude " + Literal(c.include) + "\n");
        RunResult r = Scan("--rules " + Q("rules/index.yar"));
        if (!c.refused) {
            EXPECT_EQ(r.code, 1) << c.include << ": " << r.err;
            // The exit code alone would not show that the include was read, since Before matches
            // by itself. Inside must be in the output too.
            EXPECT_TRUE(Contains(r.out, "Inside@file,content,normalized,deep ")) << c.include << ": " << r.out;
            continue;
        }
        EXPECT_EQ(r.code, 2) << c.include;
        EXPECT_EQ(r.out, "") << c.include << ": nothing may be scanned";
        std::vector<std::string> err = Lines(r.err);
        // One line for the refusal and one for the summary. ASSERT stops here on any other count,
        // before err[0] and err[1] are read.
        ASSERT_EQ(err.size(), 2u) << r.err;
        // The index is named as it was given, while the target and the rules folder are named with
        // links resolved. canonical gives the expected text that form even where the temporary
        // folder is itself reached through a link.
        EXPECT_EQ(err[0], "amsiscan: " + index.string() + ":2: include " + Literal(c.include) +
                              " is refused: it resolves to " + fs::canonical(dir_ / "outside.yar").string() +
                              ", outside the rules folder " + fs::canonical(dir_ / "rules").string())
            << c.include;
        EXPECT_EQ(err[1], "amsiscan: 1 rule file does not compile (" + index.string() + "); nothing was scanned");
    }
}

// A folder with broken files, two of them reached only through an index's includes: every one
// is named with its line, in the file it is in, and nothing is scanned. (The index comes first,
// so that it is compiled with the good files, before anything has failed.)
TEST_F(RulesCliTest, EveryBrokenFileIsNamedAndNothingIsScanned) {
    Write("rules/a-index.yar",
          "include \"lib/first.inc\"\ninclude \"lib/second.inc\"\ninclude \"lib/absent.inc\"\nrule Index { condition: true }\n");
    Write("rules/lib/first.inc", "rule First { condition: true }\nrule Missing { condition: $missing }\n");
    Write("rules/lib/second.inc", "rule Second { condition: Unknown }\n");
    Write("rules/b-good.yar", "rule Good { condition: true }\n");
    Write("rules/c-syntax.yar", "rule Fine { condition: true }\n\nrule Broken { condition: and }\nrule Later { condition: $none }\n");
    Write("rules/d-good.yar", "rule AlsoGood { condition: true }\n");
    Write("rules/e-identifier.yar", "rule Dup { condition: true }\nrule Dup { condition: true }\n");
    RunResult r = Scan("--rules " + Q("rules"));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "") << "nothing may be scanned";
    auto shown = [&](const char* file) { return (dir_ / "rules" / file).string(); };
    const struct {
        const char* file;
        int line;
        const char* message;
    } expected[] = {
        {"lib/first.inc", 2, "undefined string \"$missing\""},
        {"lib/second.inc", 1, "undefined identifier \"Unknown\""},
        {"a-index.yar", 3, "include \"lib/absent.inc\": cannot be read"},
        {"c-syntax.yar", 3, "syntax error"},
        {"c-syntax.yar", 4, "undefined string \"$none\""},   // not only a file's first error
        {"e-identifier.yar", 2, "duplicated identifier \"Dup\""},
    };
    std::vector<std::string> err = Lines(r.err);
    // Six errors and the summary make seven lines. The good files add none, and the order of the
    // table is the order of the output.
    ASSERT_EQ(err.size(), std::size(expected) + 1) << r.err;
    std::string names;
    for (size_t i = 0; i < std::size(expected); ++i) {
        std::string prefix = "amsiscan: " + shown(expected[i].file) + ":" + std::to_string(expected[i].line) + ": ";
        EXPECT_EQ(err[i].rfind(prefix, 0), 0u) << prefix << " in " << err[i];
        EXPECT_TRUE(Contains(err[i], expected[i].message)) << err[i];
        // Builds the summary's list, where a file with several errors is named once: the two
        // entries of c-syntax.yar give one name, so six errors come to five files. The test for i
        // == 0 must come first, as there is no entry before it, and std::string makes the
        // comparison one of text and not of pointers.
        if (i == 0 || std::string(expected[i].file) != expected[i - 1].file)   // a file's errors are together
            names += (i ? ", " : "") + shown(expected[i].file);
    }
    EXPECT_EQ(err.back(), "amsiscan: 5 rule files do not compile (" + names + "); nothing was scanned");
}

TEST_F(RulesCliTest, WarningsArePrintedSilencedOrFatal) {
    // A string of one character draws a warning from libyara but still compiles. The letter occurs
    // in the script, so exit 1 shows that the rule was used in spite of the warning.
    Write("rules/slow.yar", "rule Slow { strings: $a = \"e\" condition: $a }\n");
    const std::string warning = "amsiscan: " + (dir_ / "rules" / "slow.yar").string() + ":1: warning: ";
    const struct {
        const char* options;
        int code;
        bool warned;
    } cases[] = {
        {"", 1, true},
        {"-w", 1, false},
        {"--no-warnings", 1, false},
        {"--fail-on-warnings", 2, true},
        {"--no-warnings --fail-on-warnings", 2, true},   // a warning that fails the run is said
    };
    for (const auto& c : cases) {
        RunResult r = Scan(std::string(c.options) + " --rules " + Q("rules"));
        EXPECT_EQ(r.code, c.code) << c.options << ": " << r.err;
        EXPECT_EQ(Contains(r.err, warning), c.warned) << c.options << ": " << r.err;
        if (c.code == 2) {
            EXPECT_EQ(r.out, "") << c.options;
            EXPECT_TRUE(Contains(r.err, "1 rule file does not compile (" + (dir_ / "rules" / "slow.yar").string() +
                                            "), warnings counting as errors; nothing was scanned"))
                << r.err;
        }
    }
}

// One rule per view: each matches only in the view it names, and the built-ins tell the file
// scanned, each scan its own (eight inputs on four workers).
TEST_F(RulesCliTest, BuiltinExternalsTellTheViewAndTheFile) {
    std::string rules;
    for (const char* view : {"file", "content", "normalized", "deep"})
        rules += "rule In_" + std::string(view) + " { condition: view == \"" + view + "\" }\n";
    // The name is in mixed case on purpose. The rule compares filename with "Named.PS1" but
    // extension with ".ps1", and == in YARA heeds case, so filename must keep its spelling while
    // extension comes in lower case.
    const fs::path named = Write("in/Named.PS1", kScript);
    rules += "rule Named { condition: filename == \"Named.PS1\" and extension == \".ps1\" and filepath == " +
             Literal(named.string()) + " and view == \"content\" }\n";
    // Eight inputs share the same text and differ in name alone. If one worker's scan saw the
    // externals of another's, this rule would match for the wrong file or not at all.
    rules += "rule Third { condition: filename == \"s3.ps1\" and view == \"content\" }\n";
    Write("rules.yar", rules);
    for (int i = 0; i < 8; ++i) Write("in/s" + std::to_string(i) + ".ps1", kScript);
    RunResult r = Scan("--json -j 4 --rules " + Q("rules.yar"));
    ASSERT_EQ(r.code, 1) << r.err;
    std::map<std::string, std::set<std::string>> views;   // rule -> views it matched in
    for (const auto& [input, ns, rule, view] : Matches(r)) {
        if (rule.rfind("In_", 0) == 0) {
            EXPECT_EQ(rule, "In_" + view) << input;
            // insert tells through second whether the pair was new, so a match reported twice for
            // one input and view fails here, although the set would swallow it.
            EXPECT_TRUE(views[rule].insert(view + " " + input).second) << "once per view and input: " << rule;
        } else {
            EXPECT_EQ(view, "content") << rule;
            EXPECT_EQ(input, rule == "Named" ? "Named.PS1" : "s3.ps1") << rule;
            views[rule].insert(input);
        }
    }
    for (const char* view : {"file", "content", "normalized", "deep"})
        EXPECT_EQ(views["In_" + std::string(view)].size(), 10u) << view << ": every input";   // 8 + x.ps1 + Named.PS1
    EXPECT_EQ(views["Named"].size(), 1u);
    EXPECT_EQ(views["Third"].size(), 1u);
}

// Each value is typed as yara's command line types it; a condition that compares it with a
// literal of another type would not compile (exit 2), so a match shows the type.
TEST_F(RulesCliTest, DefinesAreTypedAsYaraTypesThem) {
    // The rows mark the borders between the types. 007 is the decimal 7; 9223372036854775807 is
    // the largest signed 64-bit integer; "5." is a float but ".5" and "1e3" stay strings; TRUE in
    // capitals is no boolean; and in v=a=b the name ends at the first "=". The condition for false
    // is "not v", since a bare v would not match.
    const struct {
        const char* define;
        const char* condition;
    } cases[] = {
        {"v=true", "v"},
        {"v=false", "not v"},
        {"v=-42", "v == -42"},
        {"v=007", "v == 7"},
        {"v=9223372036854775807", "v == 9223372036854775807"},
        {"v=1.5", "v == 1.5"},
        {"v=5.", "v == 5.0"},
        {"v=-0.25", "v == -0.25"},
        {"v=abc", "v == \"abc\""},
        {"v=0x10", "v == \"0x10\""},   // yara types no hexadecimal integer
        {"v=.5", "v == \".5\""},
        {"v=1e3", "v == \"1e3\""},
        {"v=TRUE", "v == \"TRUE\""},
        {"v=a=b", "v == \"a=b\""},
        {"v=", "v == \"\""},
        {"v=\"q\"", "v == \"\\\"q\\\"\""},   // quotes are kept
    };
    for (const auto& c : cases) {
        Write("rules.yar", "rule T { condition: " + std::string(c.condition) + " }\n");
        // Quote carries the define through the shell as one word, so the quotes in v="q" reach the
        // program as part of the value.
        RunResult r = Scan("-d " + testproc::Quote(c.define) + " --rules " + Q("rules.yar"));
        EXPECT_EQ(r.code, 1) << "-d " << c.define << " with " << c.condition << ": " << r.err;
    }
    // Several defines, and a rule that uses none of them.
    Write("rules.yar", "rule T { condition: a and b == 2 and c == \"x\" }\nrule U { condition: true }\n");
    EXPECT_EQ(Scan("-d a=true --define b=2 -d c=x --rules " + Q("rules.yar")).code, 1);
    // An external no -d defines is unknown to the compiler.
    RunResult undefined = Scan("--rules " + Q("rules.yar"));
    EXPECT_EQ(undefined.code, 2);
    EXPECT_TRUE(Contains(undefined.err, "rules.yar:1: undefined identifier \"a\"")) << undefined.err;
}

TEST_F(RulesCliTest, BadRuleOptionsGiveOneLineAndExitTwo) {
    Write("rules.yar", "rule T { condition: true }\n");
    // A folder that exists but holds no rules, to be told apart from a path that does not exist.
    fs::create_directories(dir_ / "empty");
    const std::string rules = " --rules " + Q("rules.yar");
    // Messages that start with "amsiscan: " also fix what the line opens with; the shorter ones
    // check a part of it. The number of twenty nines is larger than a signed 64-bit integer can
    // hold and must be refused, not fall back to a string.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"-d novalue" + rules, "amsiscan: -d takes NAME=VALUE, not 'novalue' (see amsiscan --help)"},
        {"-d 1x=1" + rules, "amsiscan: -d 1x=1: '1x' is not a rule identifier"},
        {"-d a-b=1" + rules, "'a-b' is not a rule identifier"},
        {"-d =1" + rules, "'' is not a rule identifier"},
        {"-d view=deep" + rules, "amsiscan: -d view=deep: 'view' is set by amsiscan for each scanned text (built-ins: "
                                 "filename, filepath, extension, view)"},
        {"-d filename=x" + rules, "'filename' is set by amsiscan"},
        {"-d n=1 -d n=2" + rules, "amsiscan: -d n is given twice"},
        {"-d n=99999999999999999999" + rules, "-d n=99999999999999999999: the integer does not fit in 64 bits"},
        {Q("in") + rules + " -d", "amsiscan: -d needs a value"},
        {Q("in") + rules + " --compiled-rules", "amsiscan: --compiled-rules needs a value"},
        {"--bogus" + rules, "amsiscan: unknown option --bogus"},
        {"", "amsiscan: scan needs --rules RULES or --compiled-rules FILE"},
        {rules + " --compiled-rules " + Q("rules.yar"), "amsiscan: --rules and --compiled-rules exclude each other"},
        {"--rules " + Q("missing"), "amsiscan: " + (dir_ / "missing").string() + ": no such rule file or folder"},
        {"--rules " + Q("empty"), "amsiscan: " + (dir_ / "empty").string() + ": no rule files (.yar, .yara) in this folder"},
    };
    for (const auto& c : cases) {
        // Scan puts the input after args, where an option standing last would take it for its
        // value: "-d" would read the path of in/. The cases that check for a missing value
        // therefore name the input first themselves, and Scan is told to add none.
        RunResult r = Scan(c.args, c.args.rfind(Q("in"), 0) == 0 ? "" : "in");
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        std::vector<std::string> err = Lines(r.err);
        ASSERT_EQ(err.size(), 1u) << c.args << ": " << r.err;
        EXPECT_TRUE(Contains(err[0], c.message)) << c.args << ": " << err[0];
    }
}

// ---- compiled rules -----------------------------------------------------------------------------
// Two namespaces with the same rule name and the view and n externals (defined at compile time).
const char kFirst[] = "rule Same : compiled { strings: $a = \"write-host\" nocase condition: $a and view == \"normalized\" and n == 5 }\n";
// Does not use n, so it matches in content whatever value n has. That makes it the one match left
// when n keeps the 0 compiled in.
const char kSecond[] = "rule Same { condition: view == \"content\" }\n";

bool HaveYarac() {
#if defined(_WIN32)
    return false;
#else
    // "command -v" is the shell's own lookup and exits with 0 when the program is found on the
    // path; its output is thrown away.
    return testproc::RunCommandLine("command -v yarac >/dev/null 2>&1") == 0;
#endif
}

// Writes the compiled form of kFirst (namespace "one") and kSecond ("two"): with yarac when it
// is installed, otherwise with libyara's own compiler.
void WriteCompiled(const fs::path& dir, const fs::path& out) {
    std::ofstream(dir / "first.yar", std::ios::binary) << kFirst;
    std::ofstream(dir / "second.yar", std::ios::binary) << kSecond;
    if (HaveYarac()) {
        // The text before the colon is the namespace of that source file. The values given here
        // also settle the type of each external: view becomes a string and n an integer, which a
        // later -d n= has to agree with.
        std::string command = "yarac -d view= -d n=0 " + testproc::Quote("one:" + (dir / "first.yar").string()) + " " +
                              testproc::Quote("two:" + (dir / "second.yar").string()) + " " +
                              testproc::Quote(out.string());
        ASSERT_EQ(testproc::RunCommandLine(command), 0) << command;
        return;
    }
    // yr_initialize has to come before the other calls and is paired with yr_finalize at the end.
    // Once the compiler exists the checks are EXPECT and no longer ASSERT, because an early return
    // would skip the destroy calls.
    ASSERT_EQ(yr_initialize(), ERROR_SUCCESS);
    YR_COMPILER* compiler = nullptr;
    ASSERT_EQ(yr_compiler_create(&compiler), ERROR_SUCCESS);
    // Externals must be known before the sources are added, or the conditions that use view and n
    // would fail as undefined identifiers.
    EXPECT_EQ(yr_compiler_define_string_variable(compiler, "view", ""), ERROR_SUCCESS);
    EXPECT_EQ(yr_compiler_define_integer_variable(compiler, "n", 0), ERROR_SUCCESS);
    // Returns the number of errors in the source, not an error code, hence the plain 0.
    EXPECT_EQ(yr_compiler_add_string(compiler, kFirst, "one"), 0);
    EXPECT_EQ(yr_compiler_add_string(compiler, kSecond, "two"), 0);
    YR_RULES* rules = nullptr;
    EXPECT_EQ(yr_compiler_get_rules(compiler, &rules), ERROR_SUCCESS);
    // Stays null when the rules could not be built; there is then nothing to save or destroy, and
    // the failed check above has already marked the test.
    if (rules != nullptr) {
        EXPECT_EQ(yr_rules_save(rules, out.string().c_str()), ERROR_SUCCESS);
        yr_rules_destroy(rules);
    }
    yr_compiler_destroy(compiler);
    yr_finalize();
}

TEST_F(RulesCliTest, CompiledRulesLoadWithTheirNamespacesAndExternals) {
    // Which of the two ways made the file depends on the machine, so a failure says which one it
    // was.
    SCOPED_TRACE(HaveYarac() ? "compiled by yarac" : "compiled by yr_rules_save");
    WriteCompiled(dir_, dir_ / "rules.yarc");
    for (std::string given : {"--compiled-rules " + Q("rules.yarc"), "--rules " + Q("rules.yarc")}) {
        RunResult r = Scan("--json -d n=5 " + given);
        ASSERT_EQ(r.code, 1) << given << ": " << r.err;
        auto matches = Matches(r);
        // Equality of the whole multiset shows that there is no further match in any view. The
        // outer parentheses keep the macro from taking the commas inside the braces as separators
        // of its arguments.
        EXPECT_EQ(matches, (decltype(matches){{"x.ps1", "two", "Same", "content"}, {"x.ps1", "one", "Same", "normalized"}}))
            << given << ": " << r.out;
        RunResult text = Scan("-d n=5 " + given);
        EXPECT_TRUE(Contains(text.out, "two:Same@content ")) << text.out;
        EXPECT_TRUE(Contains(text.out, "one:Same@normalized ")) << text.out;
    }
    // The value compiled in holds without -d: n is 0.
    EXPECT_EQ(Matches(Scan("--json --compiled-rules " + Q("rules.yarc"))).size(), 1u);

    const std::string compiled = (dir_ / "rules.yarc").string();
    // The values are typed first, just as for source rules: abc is a string and true a boolean,
    // and neither fits the integer n of the compiled file. zz=1 has a usable value but no external
    // to go to.
    const struct {
        std::string define;
        std::string message;
    } bad[] = {
        {"-d n=abc", "amsiscan: -d n: the compiled rules " + compiled + " define n as an integer, not a string"},
        {"-d n=true", "define n as an integer, not a boolean"},
        {"-d zz=1", "amsiscan: -d zz: the compiled rules " + compiled + " have no external variable zz"},
    };
    for (const auto& c : bad) {
        RunResult r = Scan(c.define + " --compiled-rules " + Q("rules.yarc"));
        EXPECT_EQ(r.code, 2) << c.define;
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    }
}

TEST_F(RulesCliTest, CompiledRulesOfAnotherVersionOrDamagedAreRefused) {
    WriteCompiled(dir_, dir_ / "rules.yarc");
    std::string bytes = testproc::Slurp((dir_ / "rules.yarc").string());
    // Makes sure that the cuts below, at half the length and at 6 bytes, really shorten the file
    // and that byte 4 exists.
    ASSERT_GT(bytes.size(), 64u);
    ASSERT_EQ(bytes.substr(0, 4), "YARA");
    std::string older = bytes;
    // Going through unsigned char keeps the arithmetic free of the sign of char. The same
    // conversion is used for the expected message, so the number printed is between 0 and 255.
    older[4] = static_cast<char>(static_cast<unsigned char>(older[4]) - 1);   // the format's version
    Write("older.yarc", older);
    Write("truncated.yarc", bytes.substr(0, bytes.size() / 2));
    // Six bytes keep the "YARA" mark and the version byte intact, so the refusal has to come from
    // what is lacking after them.
    Write("header-only.yarc", bytes.substr(0, 6));
    Write("source.yar", kSecond);
    // missing.yarc is never written, which gives the case of a file that cannot be read.
    // source.yar holds valid rules, but as text, and --compiled-rules does not compile them.
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"older.yarc", ": compiled rules of format " + std::to_string(static_cast<unsigned char>(older[4])) +
                           "; this amsiscan's libyara " YR_VERSION " reads format " +
                           std::to_string(static_cast<unsigned char>(bytes[4])) + " only"},
        {"truncated.yarc", ": the compiled rules are corrupt (truncated or damaged)"},
        {"header-only.yarc", ": the compiled rules are corrupt (truncated or damaged)"},
        {"source.yar", ": not a compiled rules file (it does not start with \"YARA\")"},
        {"missing.yarc", ": the compiled rules cannot be read"},
    };
    for (const auto& c : cases) {
        RunResult r = Scan("--compiled-rules " + Q(c.file));
        EXPECT_EQ(r.code, 2) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_TRUE(Contains(r.err, "amsiscan: " + (dir_ / c.file).string() + c.message)) << r.err;
    }
    // Detected by its header when given to --rules, with the same refusal.
    EXPECT_TRUE(Contains(Scan("--rules " + Q("older.yarc")).err, "compiled rules of format"));
}
#endif  // AMSISCAN_WITH_RULES

}  // namespace
