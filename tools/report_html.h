// The HTML report of a scan: one self-contained page (inline style and script, no request to any
// other address, a Content-Security-Policy that forbids network access) for a person triaging a
// batch: an overview, a sortable and filterable table of the inputs, and per input on demand its
// raw script beside its deep and normalized texts with the matches, the decoded layers, the raw
// lines and the indicators marked.
//
// Each input is handed over as the JSON record `amsiscan scan --json` writes for it (whatever
// fields and statuses that record has), with its texts and, where known, where the rules'
// strings matched. Every text from an input reaches the page as JSON inside a
// <script type="application/json"> with <, >, & and U+2028/U+2029 escaped, and the page's script
// puts it into the document only as text.
//
// The page's data model (positions are UTF-16 code units into the text as shown, which is what
// the page's script indexes strings by):
//   index:  {"inputs":[{"path","bytes","encoding","status","code","matches":[[rule,view],..],
//            "deep":{"rawLines","evaluated","decodedPayloads","deepestPayloadLevel","flags"}|null,
//            "check","texts"}], "run":{..}, "limits":{..}}
//   detail: {"record":{the JSON record}, "check":{"state","notes"}, "shownUpTo", "omitted"?,
//            "views":{"content"|"normalized"|"deep":{"text"|"sameAs","total","shown","unit"}|null},
//            "matches":[{"rule","tags","meta","view","strings":[{"identifier","view","offset","length"}],
//                        "unplaced"}],
//            "layers":[{"label","depth","open","close","closed"}], "rawLines":[line,..], "rawLineNote",
//            "indicators":[{"kind","value","places":[{"view","offset","line","count"}]}]}
// A string match handed over in bytes of its view (the content file's UTF-16LE bytes for
// "content", the text's bytes for "normalized" and "deep") is turned into positions here; the
// JSON record's own "strings" (same form, as scan writes them) are read the same way. A record's
// match of several "views" is a match of the page per view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace amsiscan::report {

// The texts of one input, as the module gave them when the report was made.
struct InputTexts {
    bool present = false;                 // false: the input could not be had again
    std::u16string content;               // the script as the module got it
    std::optional<std::string> normalized;
    std::optional<std::string> deep;
};

// Where one of a rule's strings matched, in bytes of the view it matched in.
struct StringHit {
    std::string rule;      // as the report names it (see HtmlReport::NameRulesByNamespace)
    std::string identifier;
    std::string view;      // "content", "normalized", "deep"
    uint64_t offset;
    uint64_t length;
};

// Whether the texts shown are those the record describes.
struct Check {
    std::string state = "scanned";        // "scanned" (this run), "verified", "missing", "changed"
    std::vector<std::string> notes;       // one line each, shown with the input
};

// Reads one statement of a script alone through the module: true when the deep normalizer left
// it as a raw line.
using RawLineProbe = std::function<bool(std::string_view statementUtf8)>;

struct Limits {
    size_t perView = 64 * 1024;           // bytes of one text shown
    size_t total = 48 * 1024 * 1024;      // bytes of text on the whole page (see Add)
    size_t indicators = 200;              // distinct indicators listed per input
    size_t stringsPerMatch = 64;          // places highlighted per rule match
    size_t layers = 512;                  // decoded layers drawn per input
    size_t rawLineProbes = 256;           // statements read alone per input
};

struct RunInfo {
    std::string source;                   // "scan" or "report"
    std::string rules;                    // the rules' path, when known
    std::string results;                  // the results file a report was made from
    std::optional<double> seconds;        // how long the scan took, when known
    std::optional<double> reportSeconds;  // how long making the report took (report command)
};

class HtmlReport {
public:
    explicit HtmlReport(Limits limits = Limits()) : limits_(limits) {}

    // With `on`, inputs added from now on name a match whose record gives its "namespace" as
    // "namespace:rule", as scan's text output does when the rules have several namespaces.
    void NameRulesByNamespace(bool on) { namespaced_ = on; }

    // One input, in order. `record` is its JSON record.
    void Add(const nlohmann::json& record, const InputTexts& texts, const std::vector<StringHit>& hits,
             const Check& check, const RawLineProbe& probe);

    // The whole page.
    void WritePage(std::ostream& out, const RunInfo& run) const;
    std::string Page(const RunInfo& run) const;
    // Writes the page to `path`; false with *error set when it cannot be written.
    bool Write(const std::string& path, const RunInfo& run, std::string* error) const;

    size_t Inputs() const { return index_.size(); }
    size_t TextBytes() const { return textBytes_; }

private:
    Limits limits_;
    bool namespaced_ = false;
    size_t textBytes_ = 0;                // text put on the page so far
    size_t textsOmitted_ = 0;             // inputs whose texts the page's cap left out
    std::vector<nlohmann::json> index_;
    std::vector<std::string> details_;    // each input's detail, as escaped JSON
};

// JSON text safe to stand inside a <script> element: <, >, &, U+2028 and U+2029 escaped.
std::string ScriptSafeJson(const nlohmann::json& value);

}  // namespace amsiscan::report
