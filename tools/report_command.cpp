/*
 * Feeds scan records and the texts they describe into an HTML report, by two routes. ScanHtml
 * takes records during a scan together with texts the scan already holds; RunReport reads saved
 * records, normalizes each input again and compares the new texts with the recorded hashes. Both
 * parse with ParseRecord, give the report a probe that runs single statements through the module,
 * and write the page once after the last record. How rules are named is set on the report before
 * any record is added.
 */
#include "tools/report_command.h"

#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "tools/cli.h"
#include "tools/decode.h"
#include "tools/inputs.h"
#include "tools/request.h"
#include "tools/report_text.h"
#include "tools/utf8.h"

namespace amsiscan {

// Writes the high half of each byte first, so 0x3f becomes "3f", and the 32-byte digest gives 64
// lower-case digits. RunReport compares these as plain strings with the saved ones, so the letter
// case matters.
std::string Sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

namespace {

using nlohmann::json;

// Joins byte pairs low byte first: 41 00 becomes U+0041. The halved size rounds down, so an odd
// last byte is dropped and 5 bytes give 2 units.
std::u16string ContentText(const std::vector<uint8_t>& content) {
    std::u16string text(content.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(content[2 * i] | (content[2 * i + 1] << 8));
    return text;
}

// A record as JSON; a line whose strings are not valid UTF-8 (a path of raw bytes) is read with
// those bytes as U+FFFD and *repaired set.
bool ParseRecord(const std::string& line, json* record, bool* repaired) {
    *repaired = false;
    *record = json::parse(line, nullptr, false);
    // With exceptions turned off in the call above, a failed parse shows up as a discarded value.
    // The repair is tried after any failure, so *repaired means something only when the function
    // returns true.
    if (record->is_discarded()) {
        *record = json::parse(report::ShownText(line, line.size()).Utf8(), nullptr, false);
        *repaired = true;
    }
    // Arrays and bare numbers are turned away too, so callers can look up keys at once.
    return !record->is_discarded() && record->is_object();
}

// Whether the matches of saved results come from more than one namespace. Lines that are not
// records are left to the pass that reports them.
bool MatchesSpanNamespaces(std::istream& in) {
    // Reads until a second distinct namespace turns up or the lines end. Either way the stream has
    // moved, and the caller must rewind it before reading the records.
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        // A cheap text search spares parsing lines that cannot add a namespace.
        if (line.find("\"namespace\"") == std::string::npos) continue;
        json record;
        bool repaired = false;
        if (!ParseRecord(line, &record, &repaired)) continue;
        auto matches = record.find("matches");
        if (matches == record.end() || !matches->is_array()) continue;
        for (const json& m : *matches) {
            if (!m.is_object()) continue;
            auto ns = m.find("namespace");
            if (ns != m.end() && ns->is_string()) seen.insert(ns->get<std::string>());
            if (seen.size() > 1) return true;
        }
    }
    return false;
}

// The module is captured by reference and must outlive every use of the probe, while the
// application name is copied into it.
report::RawLineProbe MakeProbe(const host::Module& module, const std::u16string& app) {
    return [&module, app](std::string_view statement) {
        std::u16string name = u"statement";
        RequestResult r = RunRequest(module, app, name, name, Utf8ToUtf16(statement));
        // The presence flag is tested first, so a request without deep statistics answers false
        // and its counters are not looked at.
        return r.deepStatsPresent && r.deepStats[1] >= 1;
    };
}

}  // namespace

ScanHtml::ScanHtml(const host::Module& module, std::u16string app, std::string rules, bool namespaced)
    : module_(module), app_(std::move(app)), rules_(std::move(rules)) {
    report_.NameRulesByNamespace(namespaced);
}

ScanHtml::~ScanHtml() = default;

// With ran false the texts stay marked as not present and the other arguments are not used. A null
// normalized or deep means there is no such text, which the report is told apart from an empty
// one.
void ScanHtml::Add(const std::string& jsonLine, bool ran, const std::vector<uint8_t>& content,
                   const std::string* normalized, const std::string* deep) {
    json record;
    bool repaired = false;
    if (!ParseRecord(jsonLine, &record, &repaired)) return;   // the scan writes every record itself
    report::InputTexts texts;
    if (ran) {
        texts.present = true;
        texts.content = ContentText(content);
        if (normalized) texts.normalized = *normalized;
        if (deep) texts.deep = *deep;
    }
    report::Check check;
    // Either sign is enough: a line that had to be repaired, or a record that carries the path's
    // raw bytes separately.
    if (repaired || record.contains("path_base64"))
        check.notes.push_back("the path is not valid UTF-8; its invalid bytes are shown as U+FFFD");
    report_.Add(record, texts, {}, check, MakeProbe(module_, app_));
}

// Failure is told on standard error and by false; the exit code is left to the caller.
bool ScanHtml::Write(const std::string& path, double seconds) {
    report::RunInfo run;
    run.source = "scan";
    run.rules = rules_;
    run.seconds = seconds;
    std::string error;
    if (!report_.Write(path, run, &error)) {
        std::cerr << "amsiscan: " << error << "\n";
        return false;
    }
    return true;
}

// amsiscan report RESULTS.jsonl --html FILE. The results' last line, scan's {"summary":{..}},
// is no input and is passed over. The results do not tell how many namespaces the
// rules had: matches are named "namespace:rule" when those of the results come from more than
// one. 0 written with every input's texts as recorded, 1 written but an input is missing or its
// texts changed, 2 a usage error, an unreadable results file or a record that is not JSON.
int RunReport(const Options& options) {
    if (options.inputs.empty()) return UsageError("report needs the results of scan --json");
    if (options.inputs.size() > 1) return UsageError("report takes one results file");
    if (options.html.empty()) return UsageError("report needs --html FILE");
    const std::string& results = options.inputs[0];
    const std::string& html = options.html;
    const bool strict = options.strict;
    report::Limits limits;
    // Zero stands for an option not given and keeps the default of report::Limits; 8 KiB becomes
    // 8192 bytes.
    if (options.maxViewKiB != 0) limits.perView = options.maxViewKiB * 1024;
    if (options.maxTotalMiB != 0) limits.total = options.maxTotalMiB * 1024 * 1024;
    std::unique_ptr<host::Module> loaded = LoadModule(options);
    if (!loaded) return 2;
    const host::Module& module = *loaded;

    // The same volumes as scan: files looked up by name, deep normalization on unless --strict.
    if (!host::ConfigIsSet(39, 2)) host::SetConfig(39, 2, 1);
    // --strict overrides a setting already made, while without it such a setting is kept and only
    // an unset one is switched on.
    if (strict)
        host::SetConfig(39, 3, 0);
    else if (!host::ConfigIsSet(39, 3))
        host::SetConfig(39, 3, 1);

    std::ifstream in(results, std::ios::binary);
    if (!in) {
        std::cerr << "amsiscan: " << results << ": cannot be read\n";
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::u16string app16 = Utf8ToUtf16(options.app);
    report::HtmlReport report(limits);
    // Results that can be read twice (not a pipe) are read once first for their namespaces.
    std::error_code ec;
    // A pipe cannot be rewound, so it skips this pass and keeps the report's default naming.
    if (std::filesystem::is_regular_file(results, ec)) {
        report.NameRulesByNamespace(MatchesSpanNamespaces(in));
        // The first pass may have run to the end of the file, and seekg does nothing on a stream
        // still in a failed state, so clear has to come first.
        in.clear();
        in.seekg(0);
    }
    report::RawLineProbe probe = MakeProbe(module, app16);
    size_t lineNumber = 0, badLines = 0, missing = 0, changed = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines are counted too, so the numbers in messages match the file.
        ++lineNumber;
        // The file is opened in binary mode, so a line ending of CR LF leaves its CR here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        json record;
        bool repaired = false;
        if (!ParseRecord(line, &record, &repaired)) {
            std::cerr << "amsiscan: " << results << ":" << lineNumber << ": not a JSON record\n";
            // A bad line does not stop the run: the other records still reach the report, and the
            // exit code tells of it at the end.
            ++badLines;
            continue;
        }
        // The line a scan ends its records with: its counts, which the report makes of its own.
        if (record.size() == 1 && record.contains("summary")) continue;
        report::Check check;
        report::InputTexts texts;
        std::string path = record.contains("path") && record["path"].is_string() ? record["path"].get<std::string>() : "";
        // A path that is not UTF-8 is in "path" with U+FFFD for its invalid bytes, and as it is in
        // "path_base64".
        auto raw = record.find("path_base64");
        // FromBase64 writes into path, replacing the form with U+FFFD by the real bytes before the
        // input is looked up.
        if (raw != record.end() && (!raw->is_string() || !FromBase64(raw->get<std::string>(), &path))) {
            std::cerr << "amsiscan: " << results << ":" << lineNumber << ": path_base64 is not base64\n";
            ++badLines;
            continue;
        }
        // A null field and an absent one both give nullopt, since JsonLine writes null where there
        // was no text.
        auto hash = [&](const char* field) -> std::optional<std::string> {
            auto it = record.find(field);
            if (it == record.end() || !it->is_string()) return std::nullopt;
            return it->get<std::string>();
        };
        InputBytes bytes;
        // The first three branches end as "missing", for a path that lost bytes, no usable path,
        // or a failed read. Their records are still added, without texts.
        if (repaired) {
            check.state = "missing";
            check.notes.push_back("the recorded path is not valid UTF-8, so the input cannot be found again");
        } else if (path.empty() || path == "-") {
            check.state = "missing";
            check.notes.push_back(path.empty() ? "the record names no input" : "the input was standard input");
        } else if (ReadResult read = ReadInput(Input{path, WalkProblem::kNone, {}}, 0, &bytes); !read.ok) {
            check.state = "missing";
            check.notes.push_back("the input cannot be read now: " + read.error);
        } else {
            DecodedScript script = DecodeScript(bytes);
            std::u16string name = Utf8ToUtf16(path);
            RequestResult r = RunRequest(module, app16, name, name, script.text);
            // If the volume does not open, the texts stay empty, and a hash saved in the results
            // then counts as a difference below.
            if (r.openCode == RES_OK) {
                texts.present = true;
                texts.content = ContentText(r.content);
                if (r.normalized) texts.normalized = r.normalizedText;
                if (r.deep) texts.deep = r.deepText;
            }
            // Only a starting value: from here to the test of check.notes, adding any note turns
            // the state into "changed".
            check.state = "verified";
            if (record.contains("bytes") && record["bytes"].is_number_unsigned() && record["bytes"].get<uint64_t>() != bytes.size())
                check.notes.push_back("the input is " + std::to_string(bytes.size()) + " bytes now, " +
                                      std::to_string(record["bytes"].get<uint64_t>()) + " in the results");
            struct Text {
                const char* name;
                const char* field;
                const std::optional<std::string>& now;
            };
            for (const Text& t : {Text{"normalized", "normalized_sha256", texts.normalized}, Text{"deep", "deep_sha256", texts.deep}}) {
                std::optional<std::string> saved = hash(t.field);
                std::optional<std::string> now = t.now ? std::optional<std::string>(Sha256Hex(*t.now)) : std::nullopt;
                // Two empty optionals compare equal, so a text that was absent then and is absent
                // now passes without a note. Past this line at least one side has a hash, and the
                // branches below tell which.
                if (saved == now) continue;
                if (!saved)
                    check.notes.push_back(std::string("the results have no ") + t.name + " text; normalizing now gives one");
                else if (!now)
                    check.notes.push_back(std::string("the results have a ") + t.name + " text; normalizing now gives none");
                else
                    check.notes.push_back(std::string("the ") + t.name + " text differs from the results (sha256 " +
                                          saved->substr(0, 16) + "... then, " + now->substr(0, 16) + "... now)");
            }
            if (!check.notes.empty()) {
                check.state = "changed";
                check.notes.push_back("the texts shown are today's; the matches are those of the results");
            } else {
                check.notes.push_back("read again: the texts match the results' sha256");
            }
        }
        // Has to stay after the state is settled, or this note alone would make an unchanged input
        // count as changed.
        if (raw != record.end()) check.notes.push_back("the path is not valid UTF-8; its invalid bytes are shown as U+FFFD");
        if (check.state == "missing") ++missing;
        if (check.state == "changed") ++changed;
        report.Add(record, texts, {}, check, probe);
    }
    report::RunInfo run;
    run.source = "report";
    run.results = results;
    // Covers reading and normalizing the inputs again, but not writing the page, which starts
    // after this.
    run.reportSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string error;
    if (!report.Write(html, run, &error)) {
        std::cerr << "amsiscan: " << error << "\n";
        return 2;
    }
    std::cerr << "amsiscan: " << html << ": " << report.Inputs() << " inputs";
    if (missing) std::cerr << ", " << missing << " missing";
    if (changed) std::cerr << ", " << changed << " changed since the results";
    std::cerr << "\n";
    // Unreadable records outrank the rest: one bad line and three missing inputs give 2, not 1,
    // though the page has been written.
    if (badLines) return 2;
    return missing || changed ? 1 : 0;
}

}  // namespace amsiscan
