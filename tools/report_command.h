// The HTML report from the command line: `scan ... --html FILE` collects the scan's records as
// it goes, and `report RESULTS.jsonl --html FILE` makes the same page from a saved `scan --json`
// run, reading each input again and normalizing it through the module.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "tools/report_html.h"

namespace amsiscan {

// The SHA-256 of data in lower-case hex, as the JSON records give the texts' digests.
std::string Sha256Hex(const std::string& data);

// A scan's report, filled from the thread that emits the records, in input order. With
// `namespaced` (the rules have several namespaces) matches are named "namespace:rule", and the
// hits handed to Add must be named so too.
class ScanHtml {
public:
    ScanHtml(const host::Module& module, std::u16string app, std::string rules, bool namespaced);
    ~ScanHtml();
    // One input: its JSON record as `scan --json` writes it (with where the rules' strings
    // matched) and its texts when the request ran (`content` is the content file's UTF-16LE bytes).
    void Add(const std::string& jsonLine, bool ran, const std::vector<uint8_t>& content, const std::string* normalized,
             const std::string* deep);
    // Writes the page; false after printing one line of error.
    bool Write(const std::string& path, double seconds);

private:
    const host::Module& module_;
    std::u16string app_;
    std::string rules_;
    report::HtmlReport report_;
};

}  // namespace amsiscan
