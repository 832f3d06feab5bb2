// What became of one input of a run, and the words the command line uses for it: the input's
// state (scanned in all its views, or not, and why), each view's outcome, and the run's summary.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/indicators.h"
#include "tools/request.h"
#include "tools/rules.h"

namespace amsiscan {

// The views of an input that rules are matched against.
enum View : uint8_t {
    kViewFile = 0,        // the input's bytes as read
    kViewContent = 1,      // the UTF-16LE text handed to the module (the volume's content file)
    kViewNormalized = 2,   // "AMSI_FILE_PWS"
    kViewDeep = 3,         // "AMSI_FILE_PWS_DEEP"
    kViewCount = 4,
};
extern const char* const kViewNames[kViewCount];   // "file", "content", "normalized", "deep"
// The names of the views whose bits are set, in View order: "normalized,deep".
std::string ViewNames(uint8_t views, const char* separator);

// Why an input was not scanned (or, for normalize, not handled) in full. The first six mean
// that nothing of it was read.
enum class Problem : uint8_t {
    kCannotRead,         // the file cannot be opened or read
    kFolderUnreadable,   // a folder that cannot be listed
    kDanglingLink,       // a symbolic link to nothing
    kFolderLink,         // a symbolic link to a folder, not followed by the walk
    kNotRegular,         // a device, pipe or socket
    kFolderLoop,         // with --follow, a symbolic link back to a folder the walk is inside of
    kOverMaxFilesize,    // larger than --max-filesize: only its first bytes were scanned, as bytes
    kNotDecoded,         // the converter of --encoding refused it
    kTooLarge,           // more than one request holds: the volume was not opened
    kOpenFailed,         // the volume refused to open for another reason
    kOutOfMemory,        // no memory to go on with it
    kTimeout,            // rule matching stopped at --timeout
    kScanFailed,         // the rule engine failed
    kNotWritten,         // normalize --out: the file could not be written
    kFailed,             // anything else that broke off its work
    kCount,
};
// A short name ("timeout", "dangling link", ...) for summaries and the JSON "kind".
const char* ProblemName(Problem problem);
bool MeansUnread(Problem problem);

struct ProblemNote {
    Problem kind;
    std::string detail;   // one clause, e.g. "after 1 s in content, deep"
};

// A string of a rule, where it matched in one view.
struct ViewString {
    View view;
    StringMatch string;
};

// One rule that matched an input, in one or more of its views.
struct InputMatch {
    RuleMatch match;                   // the rule; its strings are moved into `strings`
    uint8_t views = 0;                 // bit per View
    std::vector<ViewString> strings;   // the deep view's first, then normalized, content, file; each by offset
    uint64_t stringsOmitted = 0;       // over every view: beyond RuleSet::kMaxStringMatches, not recorded
    View FirstView() const;            // the first of `views` in View order
};

// The strict normalizer's outcome: ok, refused (with a reason), not run for this application,
// or none (no volume).
enum class NormalizedState : uint8_t { kOk, kRefused, kNotRun, kNone };
// The deep normalizer's outcome.
enum class DeepState : uint8_t { kOk, kPartly, kEmpty, kOff, kNotRun, kFailed, kNone };

struct Outcome {
    std::string path;
    const std::string* source = nullptr;   // the input's own path, kept for when copying it failed
    bool read = false;                    // its bytes (all, or the first --max-filesize) were read
    uint64_t bytes = 0;                   // the input's size
    bool sizeIsLowerBound = false;        // standard input cut at --max-filesize
    bool binary = false;
    std::string encoding;                 // "utf-8", "utf-8-bom", "utf-16le", "utf-16be" or a code page
    const char* encodingBy = "";          // "bom", "zero bytes", "--encoding", "default"
    uint64_t invalidSequences = 0;
    bool requested = false;               // a request was made of it (RunRequest)
    bool opened = false;                  // the volume was opened
    RequestResult request;                // scan drops the texts once they are scanned
    bool deepOn = true;                   // the volumes of this run make deep files
    bool refusalForSize = false;          // a RES_NO_MEMORY refusal of a statement too long to hold
    uint64_t normalizedLength = 0, deepLength = 0;
    std::string normalizedSha256, deepSha256;   // scan --json
    uint8_t scannedViews = 0;             // bit per View: matched in full
    std::vector<InputMatch> matches;      // in order of the first view each matched in
    // scan --json and --indicators: the distinct indicators of the deep text, or of the
    // normalized text where there is none; indicatorsFrom is kViewCount when neither is at hand.
    std::vector<Indicator> indicators;
    size_t indicatorsOmitted = 0;         // distinct ones beyond the bound (kMaxIndicators)
    View indicatorsFrom = kViewCount;
    bool scanFailed = false;
    std::vector<ProblemNote> problems;
    bool unrecordedFailure = false;       // a lack of memory left no room even to say so
};

// Adds the rules that matched in `view` (scanned after the views before it) to o->matches: a
// rule that matched in an earlier view gains this view and its strings.
void AddViewMatches(Outcome* o, View view, std::vector<RuleMatch>& found);

constexpr size_t kMaxIndicators = 200;   // distinct indicators an input's record lists

// The input's state: "scanned" (every view it has was produced and matched in full; for
// normalize "complete"), "not fully scanned" ("incomplete"), or "unreadable" (nothing read).
enum class InputState : uint8_t { kComplete, kIncomplete, kUnreadable };
InputState StateOf(const Outcome& o);
const char* StateName(InputState state, bool scan);

NormalizedState NormalizedStateOf(const Outcome& o);
DeepState DeepStateOf(const Outcome& o);
// "ok", "refused", "not run", "none"; "ok", "partly evaluated", "empty", "off", "not run", "failed", "none".
const char* NormalizedStateName(NormalizedState state);
const char* DeepStateName(DeepState state);

// A refusal's reason: a short name ("token too long") and what it means.
struct Refusal {
    const char* name;
    const char* meaning;
};
Refusal RefusalOf(const Outcome& o);
// The names of the flags of the deep statistics (what limited the deep text), lowest bit first.
std::vector<std::string> DeepLimitNames(uint32_t flags);

// "normalized: refused (token too long, RES_TOO_LONG)" (verbose: with what the reason means) and
// "deep: partly evaluated (raw lines) [raw lines 3, evaluated 0, payloads 0]".
std::string NormalizedText(const Outcome& o, bool verbose);
std::string DeepText(const Outcome& o);
// "scanned", "not fully scanned (timeout: ...; ...)", "unreadable (dangling link: ...)".
std::string StateText(const Outcome& o, bool scan);
// The line scan prints for an input (and normalize -v on standard error); scan's `rules` name
// the matches (RuleSet::ShownName), their bare names without.
std::string StatusLine(const Outcome& o, bool scan, bool verbose, const RuleSet* rules = nullptr);

struct Summary {
    size_t inputs = 0, binary = 0, normalized = 0, deep = 0, partly = 0, matched = 0;
    std::array<size_t, 3> states{};                   // by InputState
    std::map<std::string, size_t> refused;            // by refusal name
    std::map<std::string, size_t> incomplete, unread; // by problem name
    uint64_t bytes = 0, rawLines = 0, evaluated = 0, payloads = 0;

    void Add(const Outcome& o);
    // One line; scan adds the matches.
    std::string Line(double seconds, bool scan) const;
};

// The path to show for an outcome: its own, or the input's when even that copy failed.
inline const std::string& ShownPath(const Outcome& o) {
    static const std::string kUnknown = "<unknown input>";
    return !o.path.empty() || o.source == nullptr ? (o.path.empty() ? kUnknown : o.path) : *o.source;
}

}  // namespace amsiscan
