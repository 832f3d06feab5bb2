// amsiscan's HTML report from the command line: scan --html and report over saved results, their
// exit codes and errors. (What the page shows is checked in a browser by tests/browser/.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#if AMSISCAN_WITH_RULES
#include <nlohmann/json.hpp>
#endif

#include "tests/support/process.h"
#include "tools/utf8.h"

namespace fs = std::filesystem;

namespace {

// $a's place in the normalized text as the page marks it (a record's own strings start with
// their excerpt).
const std::regex kPlaced("\\{\"identifier\":\"\\$a\",\"length\":17,\"offset\":[0-9]+,\"view\":\"normalized\"\\}");

class ReportCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AMSISCAN_WITH_RULES) GTEST_SKIP() << "this build has no scan";
        dir_ = fs::temp_directory_path() / ("amsiscan-report-" + std::to_string(testproc::ProcessId()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "in");
        std::ofstream(dir_ / "in" / "a.ps1", std::ios::binary) << "$x = ('Invo'+'ke-Ex'+'pression')\n";
        std::ofstream(dir_ / "r.yar", std::ios::binary)
            << "rule Revealed { strings: $a = \"invoke-expression\" nocase condition: $a }\n";
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    int Run(const std::string& args) {
        int code = testproc::RunCommandLine(testproc::Quote(testproc::NativePath(AMSISCAN_BINARY)) + " " + args + " >" +
                                            testproc::Quote((dir_ / "out").string()) + " 2>" +
                                            testproc::Quote((dir_ / "err").string()));
        err_ = testproc::Slurp((dir_ / "err").string());
        return code;
    }
    std::string Q(const fs::path& p) { return testproc::Quote(p.string()); }

    fs::path dir_;
    std::string err_;
};

TEST_F(ReportCliTest, ScanWritesThePageBesideItsUsualOutput) {
    ASSERT_EQ(Run("scan --rules " + Q(dir_ / "r.yar") + " --json --html " + Q(dir_ / "p.html") + " " + Q(dir_ / "in")), 1) << err_;
    std::string out = testproc::Slurp((dir_ / "out").string());
    EXPECT_EQ(out.find("{\"path\":"), 0u);   // the JSON lines as ever
    std::string page = testproc::Slurp((dir_ / "p.html").string());
    EXPECT_EQ(page.find("<!DOCTYPE html>"), 0u);
    EXPECT_NE(page.find("id=\"input-0\""), std::string::npos);
    EXPECT_NE(page.find("\"rule\":\"Revealed\""), std::string::npos);
    // The matched string's place in the normalized text, from libyara (as the page places it, not
    // the record's own, which has its excerpt).
    EXPECT_TRUE(std::regex_search(page, kPlaced)) << page.substr(page.find("id=\"input-0\""), 3000);

    // A page that cannot be written fails the run.
    EXPECT_EQ(Run("scan --rules " + Q(dir_ / "r.yar") + " --html " + Q(dir_ / "no" / "such" / "p.html") + " " + Q(dir_ / "in")), 2);
    EXPECT_NE(err_.find("cannot be written"), std::string::npos) << err_;
}

TEST_F(ReportCliTest, ReportFromSavedResultsAndItsErrors) {
    ASSERT_EQ(Run("scan --rules " + Q(dir_ / "r.yar") + " --json " + Q(dir_ / "in")), 1);
    fs::copy_file(dir_ / "out", dir_ / "results.jsonl");
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "p.html")), 0) << err_;
    std::string page = testproc::Slurp((dir_ / "p.html").string());
    EXPECT_NE(page.find("\"state\":\"verified\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(page, kPlaced)) << "the results carry the strings' places";

    // An input gone since: still a page, exit 1.
    fs::remove(dir_ / "in" / "a.ps1");
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "p.html")), 1);
    EXPECT_NE(err_.find("1 missing"), std::string::npos) << err_;
    EXPECT_NE(testproc::Slurp((dir_ / "p.html").string()).find("\"state\":\"missing\""), std::string::npos);

    // A line that is not a record is named with its number (the second is the scan's summary,
    // passed over as no input); usage errors.
    std::ofstream(dir_ / "results.jsonl", std::ios::app) << "not json\n";
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "p.html")), 2);
    EXPECT_NE(err_.find("results.jsonl:3: not a JSON record"), std::string::npos) << err_;
    EXPECT_NE(err_.find(": 1 inputs, 1 missing"), std::string::npos) << err_;
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl")), 2);
    EXPECT_NE(err_.find("--html"), std::string::npos);
    EXPECT_EQ(Run("report " + Q(dir_ / "nothing.jsonl") + " --html " + Q(dir_ / "p.html")), 2);
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "p.html") + " --max-view 0"), 2);
}

// Rules of two files (two namespaces): the page of the scan and the one made from its saved
// results name each match namespace:rule, as the text output does; one file keeps bare names.
TEST_F(ReportCliTest, RulesOfSeveralNamespacesAreNamedByNamespace) {
    fs::create_directories(dir_ / "rules");
    fs::copy_file(dir_ / "r.yar", dir_ / "rules" / "a.yar");
    std::ofstream(dir_ / "rules" / "b.yar", std::ios::binary)
        << "rule Revealed { strings: $b = \"ke-ex\" nocase condition: $b and view == \"normalized\" }\n";
    ASSERT_EQ(Run("scan --rules " + Q(dir_ / "rules") + " --json --html " + Q(dir_ / "p.html") + " " + Q(dir_ / "in")), 1)
        << err_;
    fs::copy_file(dir_ / "out", dir_ / "results.jsonl");
    ASSERT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "r.html")), 0) << err_;
    for (const char* page : {"p.html", "r.html"}) {
        std::string html = testproc::Slurp((dir_ / page).string());
        EXPECT_NE(html.find("[\"a.yar:Revealed\",\"normalized\"]"), std::string::npos) << page;
        EXPECT_NE(html.find("[\"b.yar:Revealed\",\"normalized\"]"), std::string::npos) << page;
        EXPECT_EQ(html.find("[\"Revealed\","), std::string::npos) << page;
    }
    // The scan's page places each rule's own string.
    std::string scanPage = testproc::Slurp((dir_ / "p.html").string());
    EXPECT_NE(scanPage.find("\"identifier\":\"$a\""), std::string::npos);
    EXPECT_NE(scanPage.find("\"identifier\":\"$b\""), std::string::npos);

    ASSERT_EQ(Run("scan --rules " + Q(dir_ / "rules" / "a.yar") + " --html " + Q(dir_ / "p.html") + " " + Q(dir_ / "in")), 1);
    EXPECT_NE(testproc::Slurp((dir_ / "p.html").string()).find("[\"Revealed\",\"normalized\"]"), std::string::npos);
}

#if AMSISCAN_WITH_RULES && !defined(_WIN32)
// A file name that is not UTF-8 (any bytes but NUL and "/" on POSIX): every JSON line is still
// valid UTF-8 for a strict parser, names the file with U+FFFD and keeps its bytes in path_base64,
// by which report finds the file again.
TEST_F(ReportCliTest, PathsThatAreNotUtf8AreValidJsonAndLeadBackToTheirFile) {
    const std::string name = "caf\xE9-\xFF\xC3(.ps1";   // Latin-1, a byte UTF-8 never has, a cut sequence
    std::ofstream(dir_ / "in" / name, std::ios::binary) << "Write-Host 'x'\n";
    ASSERT_EQ(Run("scan --rules " + Q(dir_ / "r.yar") + " --json " + Q(dir_ / "in")), 1) << err_;
    std::ifstream out(dir_ / "out", std::ios::binary);
    size_t records = 0, raw = 0;
    for (std::string line; std::getline(out, line);) {
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);   // strict about UTF-8
        ASSERT_FALSE(record.is_discarded()) << line;
        if (record.contains("summary")) continue;   // the last line
        ++records;
        std::string path = record["path"].get<std::string>();
        EXPECT_TRUE(amsiscan::IsUtf8(path)) << path;
        if (!record.contains("path_base64")) continue;
        ++raw;
        EXPECT_EQ(path, (dir_ / "in").string() + "/caf\uFFFD-\uFFFD\uFFFD(.ps1");
        std::string bytes;
        ASSERT_TRUE(amsiscan::FromBase64(record["path_base64"].get<std::string>(), &bytes));
        EXPECT_EQ(bytes, (dir_ / "in" / name).string());
    }
    EXPECT_EQ(records, 2u);
    EXPECT_EQ(raw, 1u);
    fs::copy_file(dir_ / "out", dir_ / "results.jsonl");
    EXPECT_EQ(Run("report " + Q(dir_ / "results.jsonl") + " --html " + Q(dir_ / "p.html")), 0) << err_;
    EXPECT_NE(err_.find(": 2 inputs\n"), std::string::npos) << err_;
    std::string page = testproc::Slurp((dir_ / "p.html").string());
    EXPECT_EQ(page.find("\"state\":\"missing\""), std::string::npos);
    EXPECT_NE(page.find("its invalid bytes are shown as U+FFFD"), std::string::npos);
}
#endif

}  // namespace
