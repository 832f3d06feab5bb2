// Rules compiled (or loaded compiled) once and matched against the texts of each request.
//
// Namespaces: each rule file of a folder is compiled in a namespace of its own, its path below
// the folder ("sub/a.yar"), so that two files may define the same rule name; a single file's
// namespace is its file name, and files it includes share it. Compiled rules keep the
// namespaces they were compiled with. A match carries its rule's bare name and its namespace;
// text output writes "namespace:rule" when the rules have more than one namespace.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/rule_options.h"

namespace amsiscan {

// Where one of a rule's strings matched, in the buffer scanned.
struct StringMatch {
    std::string identifier;
    uint64_t offset;
    uint64_t length;
    std::string excerpt;   // the first bytes matched, at most RuleSet::kExcerptBytes of them
};

// One item of a rule's meta section: a string, an integer or a boolean (0 or 1 in `number`).
struct RuleMeta {
    enum class Type : uint8_t { kString, kInteger, kBoolean };
    std::string name;
    Type type;
    std::string text;
    int64_t number;
};

struct RuleMatch {
    std::string rule;
    std::vector<std::string> tags;
    std::vector<StringMatch> strings;   // only when asked for; at most RuleSet::kMaxStringMatches, by offset
    std::string ns;                     // the rule's namespace
    std::vector<RuleMeta> meta;         // in the order the rule gives them
    uint64_t stringsOmitted = 0;        // matches of its strings beyond kMaxStringMatches, not recorded
};

// Which rules are reported (-t TAG, -i NAME): a rule with one of `tags` when any are given, and
// one of `names` (its bare name or namespace:rule) when any are given. A rule left out is not
// reported at all: it does not count as a match.
struct RuleFilter {
    std::vector<std::string> tags;
    std::vector<std::string> names;
    bool Keeps(const char* rule, const char* ns, const std::vector<std::string>& ruleTags) const;
};

// The text being scanned, as the built-in externals tell it to the rules.
struct ScanTarget {
    std::string path;   // the input as listed ("-" for standard input)
    const char* view;   // "file", "content", "normalized" or "deep"
};

struct RuleDiagnostic {
    bool error;         // false: a warning
    std::string text;   // "file:line: message", "file:line: warning: message", or a line on its own
};

struct RuleDiagnostics {
    std::vector<RuleDiagnostic> lines;      // in the order they were met
    std::vector<std::string> failedFiles;   // the rule files that do not compile, as shown in `lines`
};

// How matching one buffer ended.
enum class ScanStatus { kComplete, kTimeout, kFailed };
struct ScanOutcome {
    ScanStatus status = ScanStatus::kComplete;
    std::string error;   // kFailed: the rule engine's reason
};

class RuleSet {
public:
    // Compiles the rule file or folder `path` names, or loads compiled rules: those
    // options.compiledRules names, or `path` when it is a compiled file. Every error and warning
    // goes to *diagnostics (every file is compiled, whatever the others do); null when the rules
    // cannot be used (with options.failOnWarnings also when there are warnings).
    static std::unique_ptr<RuleSet> Load(const std::string& path, const RuleOptions& options,
                                         RuleDiagnostics* diagnostics);
    ~RuleSet();
    // Thread-safe: each call uses a scanner of its own (one that an earlier call has given back,
    // or a new one), with the built-in externals set for `target`.
    // timeoutSeconds 0: no timeout. Matches found before a timeout or failure are kept. With
    // `withStrings` each match also tells where its strings matched.
    ScanOutcome Scan(const void* data, size_t size, const ScanTarget& target, int timeoutSeconds,
                     std::vector<RuleMatch>* matches, bool withStrings = false) const;
    // Per rule and scanned buffer: the string matches of lowest offsets are recorded, the others
    // only counted (libyara holds up to YR_MAX_STRING_MATCHES of each string, and fails the scan
    // beyond), each with the first bytes it matched.
    static constexpr size_t kMaxStringMatches = 64;
    static constexpr size_t kExcerptBytes = 80;
    // Reports only the rules `filter` keeps from now on. False, with *error naming it, when a tag
    // or a name of the filter is none of the rules' that are reported (private rules never are):
    // a misspelt -t or -i would hide every match.
    bool Select(const RuleFilter& filter, std::string* error);
    // A match's rule as text output names it: "namespace:rule" when the rules have more than one
    // namespace, the bare name otherwise.
    std::string ShownName(const RuleMatch& match) const {
        return namespaces_ > 1 ? match.ns + ":" + match.rule : match.rule;
    }
    size_t Namespaces() const { return namespaces_; }

private:
    RuleSet() = default;
    // A scanner no call is using, or a new one (null without memory); Release keeps it for the
    // next call. Scanners are made for rules_ and go with them.
    void* AcquireScanner() const;
    void ReleaseScanner(void* scanner) const;
    void* rules_ = nullptr;
    mutable std::mutex scannersMutex_;
    mutable std::vector<void*> scanners_;   // idle ones
    size_t namespaces_ = 0;
    unsigned builtins_ = 0;   // bit i: kBuiltinExternals[i] is one of the rules' externals
    RuleFilter filter_;
};

// Loads the rules for scan: prints each diagnostic on standard error (warnings unless
// options.noWarnings), and when the rules cannot be used a last line naming the files that do
// not compile, then returns null.
std::unique_ptr<RuleSet> LoadScanRules(const std::string& path, const RuleOptions& options);

}  // namespace amsiscan
