// Rule files compiled once and matched against the files of each request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace amsiscan {

// Where one of a rule's strings matched, in the buffer scanned.
struct StringMatch {
    std::string identifier;
    uint64_t offset;
    uint64_t length;
};

struct RuleMatch {
    std::string rule;
    std::vector<std::string> tags;
    std::vector<StringMatch> strings;   // only when asked for; at most RuleSet::kMaxStringMatches
};

// How matching one buffer ended.
enum class ScanStatus { kComplete, kTimeout, kFailed };
struct ScanOutcome {
    ScanStatus status = ScanStatus::kComplete;
    std::string error;   // kFailed: the rule engine's reason
};

class RuleSet {
public:
    // Compiles a rule file, or every .yar/.yara file under a folder. On failure returns null
    // and fills *errors with "file:line: message" lines.
    static std::unique_ptr<RuleSet> Compile(const std::string& path, std::vector<std::string>* errors);
    ~RuleSet();
    // Thread-safe: each call uses its own scanner. timeoutSeconds 0: no timeout. Matches found
    // before a timeout or failure are kept. With `withStrings` each match also tells where its
    // strings matched.
    ScanOutcome Scan(const void* data, size_t size, int timeoutSeconds, std::vector<RuleMatch>* matches,
                     bool withStrings = false) const;
    static constexpr size_t kMaxStringMatches = 256;   // per rule match
    size_t RuleFiles() const { return files_; }

private:
    RuleSet() = default;
    void* rules_ = nullptr;
    size_t files_ = 0;
};

}  // namespace amsiscan
