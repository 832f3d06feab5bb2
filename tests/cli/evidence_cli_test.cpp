// What scan shows of its matches: one entry per rule and input with the views it matched in,
// the matched strings (-s) with their offsets in each view and escaped excerpts, meta and tags,
// the -t/-i filters, -c, -q, the listing with and without -v, the indicators and the JSON
// summary line; and that an input not fully scanned is never left out by any of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/amsiscan_fixture.h"

#if AMSISCAN_WITH_RULES
#include <nlohmann/json.hpp>
#endif

namespace {

#if AMSISCAN_WITH_RULES
using clitest::AmsiscanTest;
using clitest::RunResult;
using clitest::Write;
using nlohmann::json;

// A rule per view: Revealed matches what the normalizer joins (normalized and deep), DeepOnly a
// string that only the deep text has (a base64 payload's), restricted to the deep view by the
// built-in external; Escapes and Many only the file's bytes.
const char kRules[] =
    "rule Revealed : execution lolbin {\n"
    "  meta: author = \"a \\\"quoted\\\" name\" score = 7 enabled = true\n"
    "  strings: $a = \"invoke-expression\" nocase\n"
    "  condition: $a }\n"
    "rule DeepOnly : decoded { strings: $b = \"beacon.example.invalid\" condition: $b and view == \"deep\" }\n"
    "rule Escapes : raw {\n"
    "  strings: $r = { 74 61 62 09 68 65 72 65 01 7F 5C 20 65 6E 64 0A } $long = /\\x01{30}/\n"
    "  condition: view == \"file\" and any of them }\n"
    "rule Many : raw { strings: $z = \"zz \" condition: view == \"file\" and $z }\n"
    "private rule Hidden { condition: true }\n";

const char kConcat[] = "$c = ('Invo'+'ke-Ex'+'pression')\nWrite-Host $c\n";
const char kClean[] = "Write-Host 'hello'\n";
// The apostrophe makes the strict normalizer refuse it; the deep text holds the payload.
const std::string kEscapes = "# tab\there\x01\x7F\\ end\n";
std::string Layered() {
    std::string many;
    for (int i = 0; i < 200; ++i) many += "zz ";
    return "# it's layered\n" + kEscapes + "# " + std::string(30, '\x01') + "\n# " + many + "\n" +
           "$p = 'V3JpdGUtSG9zdCAnYmVhY29uLmV4YW1wbGUuaW52YWxpZCc='\n"
           "iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($p)))\n";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Hex(size_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%zx", offset);
    return text;
}

class EvidenceTest : public AmsiscanTest {
protected:
    void SetUp() override {
        AmsiscanTest::SetUp();
        Write(dir_ / "rules.yar", kRules);
        Write(dir_ / "in" / "concat.ps1", kConcat);
        Write(dir_ / "in" / "clean.ps1", kClean);
        Write(dir_ / "in" / "layered.ps1", Layered());
        concat_ = (dir_ / "in" / "concat.ps1").string();
        clean_ = (dir_ / "in" / "clean.ps1").string();
        layered_ = (dir_ / "in" / "layered.ps1").string();
    }
    // scan with the fixture's rules over the inputs named, in this order.
    RunResult Scan(const std::string& options, const std::string& inputs) {
        return Exec("scan --no-progress -j 2 --rules " + (dir_ / "rules.yar").string() + " " + options + " " + inputs);
    }
    std::string All() const { return concat_ + " " + clean_ + " " + layered_; }
    // The text of a view as the module gives it.
    std::string Text(const std::string& input, const char* mode) {
        RunResult r = Exec(std::string("normalize ") + mode + " " + input);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    }

    std::string concat_, clean_, layered_;
};

TEST_F(EvidenceTest, JsonHasOneMatchPerRuleWithItsViewsMetaStringsAndASummaryLine) {
    RunResult r = Scan("--json", All());
    ASSERT_EQ(r.code, 1) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    std::vector<json> records;
    for (const std::string& line : lines) records.push_back(json::parse(line));
    // The last line is the summary, told by its only key, with the counts of the text summary.
    ASSERT_EQ(records[3].size(), 1u);
    const json& summary = records[3].at("summary");
    EXPECT_EQ(summary.at("inputs"), 3);
    EXPECT_EQ(summary.at("scanned"), 3);
    EXPECT_EQ(summary.at("matched"), 2);
    EXPECT_EQ(summary.at("refused"), 1);
    EXPECT_EQ(summary.at("refused_by"), json::parse(R"({"unsupported syntax":1})"));
    EXPECT_EQ(summary.at("decoded_payloads"), 1);
    EXPECT_NE(r.err.find("inputs 3 (scanned 3,"), std::string::npos) << r.err;

    // concat.ps1: Revealed once, in two views, its deep strings first; tags, meta.
    const json& concat = records[0];
    ASSERT_EQ(concat.at("matches").size(), 1u) << lines[0];
    const json& revealed = concat["matches"][0];
    EXPECT_EQ(revealed.at("views"), json::parse(R"(["normalized","deep"])"));
    EXPECT_EQ(revealed.at("file"), "normalized");
    EXPECT_EQ(revealed.at("tags"), json::parse(R"(["execution","lolbin"])"));
    EXPECT_EQ(revealed.at("meta"), json::parse(R"({"author":"a \"quoted\" name","score":7,"enabled":true})"));
    EXPECT_EQ(revealed.at("strings_omitted"), 0);
    const std::string deep = Text(concat_, "--deep"), normalized = Text(concat_, "");
    ASSERT_EQ(revealed.at("strings").size(), 2u);
    const struct {
        const char* view;
        const std::string& text;
    } views[] = {{"deep", deep}, {"normalized", normalized}};
    for (size_t i = 0; i < 2; ++i) {
        const json& s = revealed["strings"][i];
        EXPECT_EQ(s.at("view"), views[i].view);
        EXPECT_EQ(s.at("identifier"), "$a");
        size_t at = s.at("offset").get<size_t>();
        EXPECT_EQ(at, views[i].text.find("Invoke-Expression")) << views[i].view << ": " << views[i].text;
        EXPECT_EQ(s.at("length"), 17);
        EXPECT_EQ(s.at("excerpt"), views[i].text.substr(at, 17));
        EXPECT_EQ(s.at("excerpt_cut"), false);
    }

    // clean.ps1: nothing; every field is there all the same.
    EXPECT_EQ(records[1].at("matches"), json::array());
    EXPECT_TRUE(records[1].at("indicators").is_array());

    // layered.ps1: the deep-only rule, the escaped and the cut excerpts, the bound.
    const json& layered = records[2];
    std::map<std::string, json> byRule;
    for (const json& m : layered.at("matches")) byRule[m.at("rule").get<std::string>()] = m;
    ASSERT_EQ(byRule.size(), 3u) << lines[2];
    const json& deepOnly = byRule["DeepOnly"];
    EXPECT_EQ(deepOnly.at("views"), json::parse(R"(["deep"])"));
    EXPECT_EQ(deepOnly.at("meta"), json::object());
    EXPECT_EQ(deepOnly.at("strings")[0].at("offset").get<size_t>(), Text(layered_, "--deep").find("beacon.example.invalid"));
    const json& escapes = byRule["Escapes"];
    ASSERT_EQ(escapes.at("strings").size(), 2u);
    EXPECT_EQ(escapes["strings"][0].at("offset").get<size_t>(), Layered().find(kEscapes) + 2);
    EXPECT_EQ(escapes["strings"][0].at("excerpt"), "tab\\there\\x01\\x7F\\\\ end\\n");
    EXPECT_EQ(escapes["strings"][0].at("excerpt_cut"), false);
    // 30 bytes of 0x01 escape to 120: the excerpt holds 20 of them, no escape cut in two.
    EXPECT_EQ(escapes["strings"][1].at("length"), 30);
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "\\x01";
    EXPECT_EQ(escapes["strings"][1].at("excerpt"), twenty);
    EXPECT_EQ(escapes["strings"][1].at("excerpt_cut"), true);
    // 200 matches in one view: the first 64 recorded, in offset order, the others counted.
    const json& many = byRule["Many"];
    ASSERT_EQ(many.at("strings").size(), 64u);
    EXPECT_EQ(many.at("strings_omitted"), 136);
    EXPECT_EQ(many["strings"][1].at("offset").get<size_t>() - many["strings"][0].at("offset").get<size_t>(), 3u);
    // Indicators of the deep text, where the payload's host stands.
    EXPECT_EQ(layered.at("indicators_from"), "deep");
    EXPECT_EQ(layered.at("indicators"), json::parse(R"([{"kind":"domain","value":"beacon.example.invalid",
                                                      "offset":)" + std::to_string(deepOnly["strings"][0]["offset"].get<size_t>()) +
                                                    R"(,"count":1}])"));
}

TEST_F(EvidenceTest, PrintStringsMetaTagsAndIndicatorsInTheTextOutput) {
    RunResult r = Scan("-s -m -g --indicators", concat_ + " " + layered_);
    ASSERT_EQ(r.code, 1) << r.err;
    const std::string deep = Text(concat_, "--deep"), normalized = Text(concat_, "");
    const std::string layeredDeep = Text(layered_, "--deep");
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "\\x01";
    std::vector<std::string> expected = {
        "Revealed@normalized,deep [execution,lolbin] [author=\"a \\\"quoted\\\" name\",score=7,enabled=true] " + concat_,
        Hex(deep.find("Invoke-Expression")) + "@deep:$a: Invoke-Expression",
        Hex(normalized.find("Invoke-Expression")) + "@normalized:$a: Invoke-Expression",
        "Escapes@file [raw] [] " + layered_,
        Hex(Layered().find(kEscapes) + 2) + "@file:$r: tab\\there\\x01\\x7F\\\\ end\\n",
        Hex(Layered().find('\x01', Layered().find(kEscapes) + kEscapes.size())) + "@file:$long: " + twenty + "...",
    };
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), expected.size()) << r.out;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << r.out;
    // Many's 64 lines, then what the bound left out; the deep-only rule and the indicator.
    size_t many = 0;
    while (many < lines.size() && lines[many] != "Many@file [raw] [] " + layered_) ++many;
    ASSERT_LT(many + 66, lines.size()) << r.out;
    EXPECT_EQ(lines[many + 1].substr(lines[many + 1].find('@')), "@file:$z: zz ");
    EXPECT_EQ(lines[many + 65], "... 136 more string matches not recorded (at most 64 per rule and view)");
    EXPECT_EQ(lines[many + 66], "DeepOnly@deep [decoded] [] " + layered_);
    EXPECT_EQ(lines[many + 67], Hex(layeredDeep.find("beacon.example.invalid")) + "@deep:$b: beacon.example.invalid");
    EXPECT_EQ(lines.back(), layered_ + ": indicator domain beacon.example.invalid");
}

// Which inputs and rules are listed, and the exit code, under each option. "{concat}" and the
// like stand for the inputs' paths; a line ending in "*" is a prefix.
TEST_F(EvidenceTest, FiltersListingCountsAndQuietSetTheLinesAndTheExitCode) {
    Write(dir_ / "in" / "big.ps1", kClean + std::string(4096, '#') + "\n");
    const struct {
        std::string options;
        std::string inputs;   // "all" or "big" (big.ps1, cut by --max-filesize)
        int code;
        std::vector<std::string> out;
        std::string err;      // a part of standard error; "" for none at all
    } cases[] = {
        {"", "all", 1,
         {"Revealed@normalized,deep {concat}", "Escapes@file {layered}", "Many@file {layered}", "DeepOnly@deep {layered}"},
         "inputs 3 (scanned 3,"},
        {"-t decoded", "all", 1, {"DeepOnly@deep {layered}"}, "matched 1,"},
        {"-t decoded -t execution", "all", 1, {"Revealed@normalized,deep {concat}", "DeepOnly@deep {layered}"}, "matched 2,"},
        {"-i Revealed -i rules.yar:Many", "all", 1, {"Revealed@normalized,deep {concat}", "Many@file {layered}"}, "matched 2,"},
        // Both filters: a rule must pass each; none does, so nothing matched.
        {"-t decoded -i Revealed", "all", 0, {}, "matched 0,"},
        {"-t nosuch", "all", 2, {}, "amsiscan: -t nosuch: no rule that is reported has this tag"},
        {"-i Nosuch", "all", 2, {}, "amsiscan: -i Nosuch: no rule that is reported has this name"},
        {"-i Hidden", "all", 2, {}, "amsiscan: -i Hidden: no rule that is reported has this name"},
        {"-c -t raw", "all", 1, {"{concat}: 0", "{clean}: 0", "{layered}: 2"}, "matched 1,"},
        {"-v -t execution", "all", 1,
         {"{concat}: scanned; 47 bytes, encoding utf-8 (default); normalized: ok*", "Revealed@normalized,deep {concat}",
          "{clean}: scanned; 19 bytes, encoding utf-8 (default); normalized: ok*", "{layered}: scanned; *"},
         "inputs 3"},
        {"-q", "all", 1, {}, ""},
        {"--no-summary -t decoded", "all", 1, {"DeepOnly@deep {layered}"}, ""},
        {"-q --json", "all", 2, {}, "-q excludes --json, -c and -v"},
        // Not fully scanned: listed by default, under a filter that leaves no rule, with -c,
        // named on standard error under -q; exit 2 each time.
        {"--max-filesize 1K", "big", 2, {"{big}: not fully scanned (over --max-filesize: 4116 bytes; only its first 1024*"},
         "not fully scanned 1: over --max-filesize 1"},
        {"--max-filesize 1K -t decoded", "big", 2, {"{big}: not fully scanned (over --max-filesize*"}, "matched 0,"},
        {"--max-filesize 1K -c", "big", 2, {"{big}: not fully scanned (over --max-filesize*", "{big}: 0"}, "inputs 1"},
        {"--max-filesize 1K -q", "big", 2, {}, "amsiscan: {big}: not fully scanned (over --max-filesize*"},
    };
    auto paths = [&](std::string text) {
        for (const auto& [name, path] : {std::pair<std::string, std::string>{"{concat}", concat_}, {"{clean}", clean_},
                                         {"{layered}", layered_}, {"{big}", (dir_ / "in" / "big.ps1").string()}})
            for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), path);
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        RunResult r = Scan(c.options, c.inputs == "all" ? All() : paths("{big}"));
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), c.out.size()) << r.out;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string want = paths(c.out[i]);
            if (!want.empty() && want.back() == '*')
                EXPECT_EQ(lines[i].rfind(want.substr(0, want.size() - 1), 0), 0u) << lines[i];
            else
                EXPECT_EQ(lines[i], want);
        }
        std::string err = paths(c.err);
        if (err.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find(err.back() == '*' ? err.substr(0, err.size() - 1) : err), std::string::npos) << r.err;
    }
}

// A record not fully scanned, under a filter that leaves no match, and its summary line.
TEST_F(EvidenceTest, JsonRecordsAnInputNotFullyScannedWhateverTheFilter) {
    Write(dir_ / "in" / "big.ps1", std::string(kConcat) + std::string(4096, '#') + "\n");
    RunResult r = Scan("--json --max-filesize 1K -t decoded", (dir_ / "in" / "big.ps1").string());
    EXPECT_EQ(r.code, 2) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    json record = json::parse(lines[0]), summary = json::parse(lines[1]).at("summary");
    EXPECT_EQ(record.at("status"), "not fully scanned");
    EXPECT_EQ(record.at("problems")[0].at("kind"), "over --max-filesize");
    EXPECT_EQ(record.at("views"), json::parse(R"(["file"])"));
    EXPECT_EQ(record.at("matches"), json::array());
    EXPECT_EQ(record.at("indicators_from"), nullptr);
    EXPECT_EQ(summary.at("not_fully_scanned"), 1);
    EXPECT_EQ(summary.at("not_fully_scanned_by"), json::parse(R"({"over --max-filesize":1})"));
    EXPECT_EQ(summary.at("matched"), 0);
}
#endif  // AMSISCAN_WITH_RULES

}  // namespace
