// The HTML report in a real browser: headless Chromium renders the page made by amsiscan, and
// the document its script built is read back (--dump-dom) and checked. Skipped when Chromium is
// not installed (tools/setup.sh --report-tests installs it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/process.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#if !defined(_WIN32) && AMSISCAN_WITH_RULES

std::string FindChromium() {
    if (const char* named = std::getenv("AMSISCAN_CHROMIUM"); named != nullptr && *named != '\0') return named;
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (fs::exists(candidate)) return candidate;
    return "";
}

size_t Count(const std::string& text, const std::regex& pattern) {
    return static_cast<size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The document with every tag taken out (std::regex recurses per character; a page is long).
std::string WithoutTags(const std::string& dom) {
    std::string text;
    bool inTag = false;
    for (char c : dom) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) text.push_back(c);
    }
    return text;
}

// The start tag of the table row of input `index`, through its end.
std::string Row(const std::string& dom, int index) {
    size_t begin = dom.find("<tr data-index=\"" + std::to_string(index) + "\"");
    if (begin == std::string::npos) return "";
    return dom.substr(begin, dom.find("</tr>", begin) - begin);
}

class ReportBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        chromium_ = FindChromium();
        if (chromium_.empty()) GTEST_SKIP() << "chromium is not installed; tools/setup.sh --report-tests installs it";
        dir_ = fs::temp_directory_path() / ("amsiscan-browser-" + std::to_string(testproc::ProcessId()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    int Amsiscan(const std::string& args) {
        return testproc::RunCommandLine(testproc::Quote(AMSISCAN_BINARY) + " " + args + " >" +
                                        testproc::Quote((dir_ / "amsiscan.out").string()) + " 2>" +
                                        testproc::Quote((dir_ / "amsiscan.err").string()));
    }

    // Chromium with a new empty profile and nothing that reaches out; the sandbox is left off
    // only where it cannot run, as root. `mode` is "--dump-dom" or "--screenshot=FILE".
    std::string Chromium(const fs::path& page, const std::string& fragment, const std::string& mode) {
        fs::path profile = dir_ / ("profile-" + std::to_string(runs_++));
        fs::create_directories(profile);
        std::string command = "timeout 120 " + testproc::Quote(chromium_) +
                              " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                              " --disable-component-update --disable-sync --disable-extensions --disable-default-apps"
                              " --user-data-dir=" + testproc::Quote(profile.string()) +
                              (geteuid() == 0 ? " --no-sandbox" : "") +
                              " --window-size=1400,1700 --virtual-time-budget=5000 " + mode + " " +
                              testproc::Quote("file://" + fs::absolute(page).string() + fragment) + " >" +
                              testproc::Quote((dir_ / "chromium.out").string()) + " 2>" +
                              testproc::Quote((dir_ / "chromium.err").string());
        int code = testproc::RunCommandLine(command);
        EXPECT_EQ(code, 0) << testproc::Slurp((dir_ / "chromium.err").string());
        return testproc::Slurp((dir_ / "chromium.out").string());
    }

    std::string chromium_;
    fs::path dir_;
    int runs_ = 0;
};

TEST_F(ReportBrowserTest, BundledSamplesShowTheirCountsRulesAndLayer) {
    fs::path page = dir_ / "examples.html";
    std::string source = AMSIMOD_SOURCE_DIR;
    ASSERT_EQ(Amsiscan("scan --rules " + testproc::Quote(source + "/examples/rules") + " --html " +
                       testproc::Quote(page.string()) + " " + testproc::Quote(source + "/examples")),
              1)   // something matched
        << testproc::Slurp((dir_ / "amsiscan.err").string());

    // The layered sample is the fourth input (the folder is read in sorted order).
    std::string dom = Chromium(page, "#open=3", "--dump-dom");
    ASSERT_NE(dom.find("data-ready=\"1\""), std::string::npos) << "the page's script did not run to its end";

    // The overview: four inputs, three matched, three normalized and one refused by the strict
    // normalizer (which still has a deep text).
    EXPECT_NE(dom.find("id=\"ov-inputs\">4<"), std::string::npos);
    EXPECT_NE(dom.find("id=\"ov-matched\">3<"), std::string::npos);
    EXPECT_NE(dom.find("<tr data-status=\"normalized\"><td>normalized</td><td class=\"n\" data-count=\"3\">"), std::string::npos);
    EXPECT_NE(dom.find("<tr data-status=\"refused, deep-normalized\"><td>refused, deep-normalized</td><td class=\"n\" data-count=\"1\">1</td><td class=\"n\">1</td>"),
              std::string::npos);
    EXPECT_NE(dom.find("<svg"), std::string::npos);
    EXPECT_EQ(Count(dom, std::regex("<rect [^>]*class=\"bar\"")), 2u);   // two statuses

    // The rules of each input in its row.
    EXPECT_EQ(Count(Row(dom, 0), std::regex("class=\"rule\"")), 0u);
    std::string concat = Row(dom, 1);
    EXPECT_NE(concat.find("<span class=\"rule\">BuiltInvokeExpression</span>"), std::string::npos) << concat;
    EXPECT_NE(concat.find("<span class=\"rule\">BuiltWebClient</span>"), std::string::npos);
    std::string format = Row(dom, 2);
    for (const char* rule : {"BuiltExecutionPolicyBypass", "BuiltCredentialTool", "BuiltDownloadFile"})
        EXPECT_NE(format.find(std::string("<span class=\"rule\">") + rule + "</span>"), std::string::npos) << rule;
    std::string layered = Row(dom, 3);
    EXPECT_NE(layered.find("<span class=\"rule\">DecodedBeacon</span>"), std::string::npos);
    EXPECT_EQ(Count(layered, std::regex("class=\"rule\"")), 1u);

    // The layered sample's detail: its rule in the deep view, the decoded payload as a layer of
    // depth 1 holding the decoded command, the matched string marked inside it.
    EXPECT_NE(dom.find("id=\"detail\" data-index=\"3\""), std::string::npos);
    EXPECT_NE(dom.find("data-rule=\"DecodedBeacon\" data-view=\"deep\" title=\"description = &quot;the URL a layered "
                       "sample's base64 payload calls&quot;\nseverity = 3\""),
              std::string::npos)
        << "the rule's meta as its title";
    size_t layer = dom.find("<div class=\"layer\" data-depth=\"1\" data-label=\"iex\">");
    ASSERT_NE(layer, std::string::npos);
    size_t command = dom.find("invoke-webrequest -uri ", layer);
    ASSERT_NE(command, std::string::npos);
    EXPECT_TRUE(std::regex_search(dom.substr(command), std::regex("<span class=\"[^\"]*\\bhit\\b[^\"]*\"[^>]*data-rule=\"DecodedBeacon\">")));
    // Its indicators: the URL and its host.
    EXPECT_NE(dom.find("<td class=\"v\">http://c2.example.invalid/beacon</td>"), std::string::npos);
    EXPECT_NE(dom.find("<tr data-kind=\"domain\"><td>domain</td><td class=\"v\">c2.example.invalid</td>"), std::string::npos);

    // A screenshot of the same page, a real PNG of the window's size.
    fs::path shot = dir_ / "examples.png";
    Chromium(page, "#open=3", "--screenshot=" + testproc::Quote(shot.string()));
    std::string png = testproc::Slurp(shot.string());
    ASSERT_GT(png.size(), 10000u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::error_code ec;
    fs::copy_file(shot, fs::path(AMSISCAN_BINARY).parent_path() / "report-examples.png", fs::copy_options::overwrite_existing, ec);
}

// Script text written to do harm when put into a page as markup. If anything of it ran, the
// page's root element would carry data-pwned.
const char kHostile[] =
    "# <script>alert(1)</script>\n"
    "# <script>document.documentElement.setAttribute('data-pwned','script')</script>\n"
    "Write-Host '</textarea><img src=x onerror=alert(1)>'\n"
    "Write-Host '<img src=x onerror=\"document.documentElement.setAttribute(`data-pwned`,`img`)\">'\n"
    "$u = 'javascript:document.documentElement.setAttribute(\"data-pwned\",\"href\")'\n"
    "</script><iframe srcdoc=\"<script>parent.document.documentElement.setAttribute('data-pwned','frame')</script>\"></iframe>\n";

TEST_F(ReportBrowserTest, HostileScriptRendersAsTextAndRunsNothing) {
    fs::path inputs = dir_ / "in";
    fs::create_directories(inputs);
    std::ofstream(inputs / "hostile.ps1", std::ios::binary) << kHostile;
    std::ofstream(inputs / "x<img src=x onerror=alert(1)>.ps1", std::ios::binary) << "Write-Host 'name'\n";
    std::ofstream(dir_ / "hostile.yar", std::ios::binary)
        << "rule Hostile { strings: $a = \"<img src=x\" ascii wide condition: $a }\n";
    fs::path page = dir_ / "hostile.html";
    ASSERT_EQ(Amsiscan("scan --rules " + testproc::Quote((dir_ / "hostile.yar").string()) + " --html " +
                       testproc::Quote(page.string()) + " " + testproc::Quote(inputs.string())),
              1)
        << testproc::Slurp((dir_ / "amsiscan.err").string());

    std::string dom = Chromium(page, "#open=0", "--dump-dom");
    ASSERT_NE(dom.find("data-ready=\"1\""), std::string::npos) << "the page's script did not run to its end";
    // Nothing ran: the root element has no mark, the title is the page's own.
    std::smatch root;
    ASSERT_TRUE(std::regex_search(dom, root, std::regex("<html[^>]*>")));
    EXPECT_EQ(root.str().find("data-pwned"), std::string::npos) << root.str();
    EXPECT_NE(dom.find("<title>amsiscan report</title>"), std::string::npos);
    // Nothing of it became an element: no image, frame, text area or link, and the only script
    // elements are the page's own (its index, the two inputs' data and its script).
    EXPECT_EQ(Count(dom, std::regex("<img")), 0u);
    EXPECT_EQ(Count(dom, std::regex("<iframe")), 0u);
    EXPECT_EQ(Count(dom, std::regex("<textarea")), 0u);
    EXPECT_EQ(Count(dom, std::regex("href=")), 0u);
    EXPECT_EQ(Count(dom, std::regex("<script")), 4u);
    // It shows as text (what the document says with its elements taken out): in the raw view
    // and, for the file's name, in the table.
    std::string text = WithoutTags(dom);
    EXPECT_NE(text.find("# &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(text.find("Write-Host '&lt;/textarea&gt;&lt;img src=x onerror=alert(1)&gt;'"), std::string::npos);
    EXPECT_NE(text.find("$u = 'javascript:document.documentElement.setAttribute(\"data-pwned\",\"href\")'"), std::string::npos);
    EXPECT_NE(text.find("&lt;/script&gt;&lt;iframe srcdoc="), std::string::npos);
    EXPECT_NE(text.find("x&lt;img src=x onerror=alert(1)&gt;.ps1"), std::string::npos);
    // The rule that matched the hostile text is marked on it, as text.
    EXPECT_TRUE(std::regex_search(dom, std::regex("data-rule=\"Hostile\">&lt;img src=x</span>")));
}

TEST_F(ReportBrowserTest, ReportFromSavedResultsMarksMissingAndChangedInputs) {
    fs::path inputs = dir_ / "in";
    fs::create_directories(inputs);
    std::ofstream(inputs / "a.ps1", std::ios::binary) << "$x = ('Invo'+'ke-Ex'+'pression')\n";
    std::ofstream(inputs / "b.ps1", std::ios::binary) << "Write-Host 'b'\n";
    std::ofstream(inputs / "c.ps1", std::ios::binary) << "Write-Host 'c'\n";
    std::ofstream(dir_ / "r.yar", std::ios::binary)
        << "rule Revealed { strings: $a = \"invoke-expression\" nocase condition: $a }\n";
    fs::path results = dir_ / "results.jsonl";
    ASSERT_EQ(testproc::RunCommandLine(testproc::Quote(AMSISCAN_BINARY) + " scan --json --rules " +
                                       testproc::Quote((dir_ / "r.yar").string()) + " " + testproc::Quote(inputs.string()) +
                                       " >" + testproc::Quote(results.string()) + " 2>/dev/null"),
              1);
    fs::remove(inputs / "b.ps1");
    std::ofstream(inputs / "c.ps1", std::ios::binary) << "Write-Host 'changed'\n";
    fs::path page = dir_ / "report.html";
    EXPECT_EQ(Amsiscan("report " + testproc::Quote(results.string()) + " --html " + testproc::Quote(page.string())), 1)
        << testproc::Slurp((dir_ / "amsiscan.err").string());

    std::string dom = Chromium(page, "#open=2", "--dump-dom");
    ASSERT_NE(dom.find("data-ready=\"1\""), std::string::npos);
    EXPECT_NE(Row(dom, 0).find("<span class=\"badge verified\">verified</span>"), std::string::npos) << Row(dom, 0);
    EXPECT_NE(Row(dom, 0).find("<span class=\"rule\">Revealed</span>"), std::string::npos);
    EXPECT_NE(Row(dom, 1).find("<span class=\"badge missing\">missing</span>"), std::string::npos) << Row(dom, 1);
    EXPECT_NE(Row(dom, 2).find("<span class=\"badge changed\">changed</span>"), std::string::npos) << Row(dom, 2);
    // The changed input's detail says which text differs, and shows today's text.
    EXPECT_NE(dom.find("the normalized text differs from the results"), std::string::npos);
    EXPECT_NE(dom.find("Write-Host 'changed'"), std::string::npos);
    EXPECT_NE(dom.find("id=\"ov-checks\""), std::string::npos);
}

#else

TEST(ReportBrowserTest, NeedsChromiumAndTheRuleEngine) { GTEST_SKIP() << "the report and its browser run only on Linux builds with scan"; }

#endif

}  // namespace
