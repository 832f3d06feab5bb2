#include "tools/rules.h"

#include <yara.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <new>
#include <semaphore>
#include <string>

namespace amsiscan {
namespace {

std::once_flag g_yaraInit;

void CompilerMessage(int level, const char* file, int line, const YR_RULE*, const char* message, void* user) {
    if (level != YARA_ERROR_LEVEL_ERROR) return;
    auto* errors = static_cast<std::vector<std::string>*>(user);
    errors->push_back(std::string(file ? file : "?") + ":" + std::to_string(line) + ": " + message);
}

template <typename T>
T Field(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

struct Collected {
    std::vector<RuleMatch>* matches;
    bool withStrings;
    bool outOfMemory;
};

// Called from the rule engine's C code, which no exception may cross.
int CollectMatch(YR_SCAN_CONTEXT* context, int message, void* data, void* user) {
    if (message != CALLBACK_MSG_RULE_MATCHING) return CALLBACK_CONTINUE;
    auto* collected = static_cast<Collected*>(user);
    try {
        auto* rule = static_cast<YR_RULE*>(data);
        RuleMatch match{rule->identifier, {}, {}};
        const char* tag;
        yr_rule_tags_foreach(rule, tag) { match.tags.emplace_back(tag); }
        if (collected->withStrings) {
            const YR_STRING* string;
            yr_rule_strings_foreach(rule, string) {
                // libyara keeps match records in a notebook that does not align them, so their
                // fields are copied out rather than read in place.
                const YR_MATCH* hit = context->matches[string->idx].head;
                while (hit != nullptr && match.strings.size() < RuleSet::kMaxStringMatches) {
                    if (!Field<bool>(hit, offsetof(YR_MATCH, is_private))) {
                        int64_t at = Field<int64_t>(hit, offsetof(YR_MATCH, base)) +
                                     Field<int64_t>(hit, offsetof(YR_MATCH, offset));
                        int32_t length = Field<int32_t>(hit, offsetof(YR_MATCH, match_length));
                        match.strings.push_back(StringMatch{string->identifier, static_cast<uint64_t>(at),
                                                            static_cast<uint64_t>(length)});
                    }
                    hit = Field<const YR_MATCH*>(hit, offsetof(YR_MATCH, next));
                }
            }
        }
        collected->matches->push_back(std::move(match));
    } catch (const std::bad_alloc&) {
        collected->outOfMemory = true;
        return CALLBACK_ERROR;
    }
    return CALLBACK_CONTINUE;
}

// yr_scanner_create does not check the tables it allocates (one bit per rule and per
// namespace, one list per string): without memory it returns a scanner with null tables, which
// the scan then dereferences.
bool ScannerIsWhole(const YR_SCANNER* scanner) {
    const YR_RULES* rules = scanner->rules;
    if (scanner->rule_matches_flags == nullptr || scanner->ns_unsatisfied_flags == nullptr) return false;
    if (rules->num_strings == 0) return true;
    return scanner->matches != nullptr && scanner->unconfirmed_matches != nullptr &&
           scanner->strings_temp_disabled != nullptr;
}

std::vector<std::string> RuleFilesAt(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::string ext = it->path().extension().string();
            if (it->is_regular_file(ec) && (ext == ".yar" || ext == ".yara")) files.push_back(it->path().string());
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

}  // namespace

std::unique_ptr<RuleSet> RuleSet::Compile(const std::string& path, std::vector<std::string>* errors) {
    std::call_once(g_yaraInit, [] { yr_initialize(); });
    std::vector<std::string> files = RuleFilesAt(path);
    if (files.empty()) {
        errors->push_back(path + ": no rule files (.yar, .yara)");
        return nullptr;
    }
    YR_COMPILER* compiler = nullptr;
    if (yr_compiler_create(&compiler) != ERROR_SUCCESS) {
        errors->push_back("cannot create the rule compiler");
        return nullptr;
    }
    yr_compiler_set_callback(compiler, CompilerMessage, errors);
    for (const std::string& file : files) {
        FILE* in = std::fopen(file.c_str(), "rb");
        if (in == nullptr) {
            errors->push_back(file + ":0: cannot be read");
            continue;
        }
        yr_compiler_add_file(compiler, in, nullptr, file.c_str());
        std::fclose(in);
        // After an error the compiler accepts no more sources; report what is known.
        if (!errors->empty()) break;
    }
    std::unique_ptr<RuleSet> set;
    if (errors->empty()) {
        YR_RULES* rules = nullptr;
        if (yr_compiler_get_rules(compiler, &rules) == ERROR_SUCCESS) {
            set.reset(new RuleSet);
            set->rules_ = rules;
            set->files_ = files.size();
        } else {
            errors->push_back(path + ": rules could not be built");
        }
    }
    yr_compiler_destroy(compiler);
    return set;
}

RuleSet::~RuleSet() {
    if (rules_ != nullptr) yr_rules_destroy(static_cast<YR_RULES*>(rules_));
}

ScanOutcome RuleSet::Scan(const void* data, size_t size, int timeoutSeconds, std::vector<RuleMatch>* matches,
                          bool withStrings) const {
    // The rule engine serves at most YR_MAX_THREADS scans at once and fails the others.
    static std::counting_semaphore<YR_MAX_THREADS> slots(YR_MAX_THREADS);
    slots.acquire();
    ScanOutcome outcome;
    Collected collected{matches, withStrings, false};
    YR_SCANNER* scanner = nullptr;
    int r = yr_scanner_create(static_cast<YR_RULES*>(rules_), &scanner);
    if (r == ERROR_SUCCESS && !ScannerIsWhole(scanner)) {
        yr_scanner_destroy(scanner);
        r = ERROR_INSUFFICIENT_MEMORY;
    }
    if (r == ERROR_SUCCESS) {
        // Only matching rules are reported. The engine's guard against faults while reading
        // mapped files is not wanted: these are buffers in memory, and the signal handler it
        // installs for the whole process spins on a fault outside its guarded region.
        yr_scanner_set_flags(scanner, SCAN_FLAGS_REPORT_RULES_MATCHING | SCAN_FLAGS_NO_TRYCATCH);
        yr_scanner_set_callback(scanner, CollectMatch, &collected);
        if (timeoutSeconds > 0) yr_scanner_set_timeout(scanner, timeoutSeconds);
        r = yr_scanner_scan_mem(scanner, static_cast<const uint8_t*>(data), size);
        yr_scanner_destroy(scanner);
    }
    slots.release();
    if (r == ERROR_SCAN_TIMEOUT) {
        outcome.status = ScanStatus::kTimeout;
    } else if (r != ERROR_SUCCESS) {
        outcome.status = ScanStatus::kFailed;
        outcome.error = r == ERROR_INSUFFICIENT_MEMORY || collected.outOfMemory ? "out of memory"
                        : r == ERROR_TOO_MANY_MATCHES  ? "too many matches"
                                                       : "rule engine error " + std::to_string(r);
    }
    return outcome;
}

}  // namespace amsiscan
