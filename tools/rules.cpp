#include "tools/rules.h"

#include <yara.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <new>
#include <semaphore>
#include <set>
#include <string>

#include "tools/rule_sources.h"

namespace amsiscan {
namespace {
namespace fs = std::filesystem;

std::once_flag g_yaraInit;

void InitializeYara() {
    std::call_once(g_yaraInit, [] { yr_initialize(); });
}

// ---- scanning -----------------------------------------------------------------------------------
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
    const RuleFilter& filter;
    const uint8_t* data;   // the buffer scanned, for the excerpts
    size_t size;
};

std::vector<RuleMeta> MetaOf(const YR_RULE* rule) {
    std::vector<RuleMeta> meta;
    const YR_META* item;
    yr_rule_metas_foreach(rule, item) {
        RuleMeta m{item->identifier, RuleMeta::Type::kInteger, {}, item->integer};
        if (item->type == META_TYPE_STRING) {
            m.type = RuleMeta::Type::kString;
            m.text = item->string != nullptr ? item->string : "";
        } else if (item->type == META_TYPE_BOOLEAN) {
            m.type = RuleMeta::Type::kBoolean;
            m.number = item->integer != 0;
        }
        meta.push_back(std::move(m));
    }
    return meta;
}

// The places of a rule's strings in the buffer: of each string its first kMaxStringMatches (its
// list is in offset order), then of them all the kMaxStringMatches of lowest offsets; every
// other match is only counted. Private strings are not reported.
void CollectStrings(const YR_SCAN_CONTEXT* context, const YR_RULE* rule, const Collected& collected, RuleMatch* match) {
    uint64_t total = 0;
    const YR_STRING* string;
    yr_rule_strings_foreach(rule, string) {
        size_t taken = 0;
        // libyara keeps match records in a notebook that does not align them, so their fields
        // are copied out rather than read in place.
        for (const YR_MATCH* hit = context->matches[string->idx].head; hit != nullptr;
             hit = Field<const YR_MATCH*>(hit, offsetof(YR_MATCH, next))) {
            if (Field<bool>(hit, offsetof(YR_MATCH, is_private))) continue;
            ++total;
            if (taken == RuleSet::kMaxStringMatches) continue;
            ++taken;
            int64_t at = Field<int64_t>(hit, offsetof(YR_MATCH, base)) + Field<int64_t>(hit, offsetof(YR_MATCH, offset));
            int32_t length = Field<int32_t>(hit, offsetof(YR_MATCH, match_length));
            StringMatch s{string->identifier, static_cast<uint64_t>(at), static_cast<uint64_t>(std::max<int32_t>(length, 0)), {}};
            if (at >= 0 && s.offset < collected.size) {
                size_t bytes = static_cast<size_t>(std::min<uint64_t>({s.length, RuleSet::kExcerptBytes, collected.size - s.offset}));
                s.excerpt.assign(reinterpret_cast<const char*>(collected.data) + s.offset, bytes);
            }
            match->strings.push_back(std::move(s));
        }
    }
    std::stable_sort(match->strings.begin(), match->strings.end(),
                     [](const StringMatch& a, const StringMatch& b) { return a.offset < b.offset; });
    if (match->strings.size() > RuleSet::kMaxStringMatches) match->strings.resize(RuleSet::kMaxStringMatches);
    match->stringsOmitted = total - match->strings.size();
}

// Called from the rule engine's C code, which no exception may cross.
int CollectMatch(YR_SCAN_CONTEXT* context, int message, void* data, void* user) {
    if (message != CALLBACK_MSG_RULE_MATCHING) return CALLBACK_CONTINUE;
    auto* collected = static_cast<Collected*>(user);
    try {
        auto* rule = static_cast<YR_RULE*>(data);
        RuleMatch match{rule->identifier, {}, {}, rule->ns->name, {}, 0};
        const char* tag;
        yr_rule_tags_foreach(rule, tag) { match.tags.emplace_back(tag); }
        if (!collected->filter.Keeps(rule->identifier, rule->ns->name, match.tags)) return CALLBACK_CONTINUE;
        match.meta = MetaOf(rule);
        if (collected->withStrings) CollectStrings(context, rule, *collected, &match);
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

// The built-in externals' values for one text, in kBuiltinExternals' order.
static_assert(kBuiltinExternalCount == 4, "BuiltinValues sets each built-in");
void BuiltinValues(const ScanTarget& target, std::string (&values)[kBuiltinExternalCount]) {
    fs::path path(target.path);
    std::string extension = path.filename().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    values[0] = path.filename().string();
    values[1] = target.path;
    values[2] = extension;
    values[3] = target.view;
}

// ---- compiling ----------------------------------------------------------------------------------
// One message of the compiler, with the file it is about as shown.
struct Message {
    bool error;
    std::string text;
    std::string file;
};

// What the compiler's callbacks share while one top-level file is added.
struct Compilation {
    const RuleOptions& options;
    IncludeResolver& resolver;
    std::string topName;             // the top-level file, by the name it was added under
    std::vector<Message> messages;   // this file's, in order
    size_t errors = 0;
    bool errorInInclude = false;     // an error lay in an included file
    std::string includeRefused;      // why the include just asked for was refused
    bool outOfMemory = false;        // a callback could not do its work
};

// The compiler's callbacks are called from the rule engine's C code, which no exception may
// cross: a lack of memory in them is recorded, and CompileFiles throws it once the compilers
// are gone.
void CompilerMessage(int level, const char* file, int line, const YR_RULE*, const char* message, void* user) try {
    auto* c = static_cast<Compilation*>(user);
    bool error = level == YARA_ERROR_LEVEL_ERROR;
    if (error) {
        ++c->errors;
        if (file != nullptr && c->topName != file) c->errorInInclude = true;
    }
    std::string text = message;
    // A refused include reaches here as libyara's "callback failed to provide include resource";
    // the resolver said why.
    if (error && !c->includeRefused.empty() && text.rfind("callback failed to provide include resource", 0) == 0) {
        text = c->includeRefused;
        c->includeRefused.clear();
    }
    std::string shown = c->resolver.Display(file);
    c->messages.push_back(Message{error, shown + ":" + std::to_string(line) + ": " + (error ? "" : "warning: ") + text, shown});
} catch (const std::bad_alloc&) {
    static_cast<Compilation*>(user)->outOfMemory = true;
}

const char* IncludeText(const char* name, const char* calling, const char*, void* user) try {
    auto* c = static_cast<Compilation*>(user);
    std::string why;
    const char* text = c->resolver.Resolve(name, calling, &why);
    if (text == nullptr) c->includeRefused = why;
    return text;
} catch (const std::bad_alloc&) {
    static_cast<Compilation*>(user)->outOfMemory = true;
    return nullptr;
}

void ReleaseInclude(const char* text, void* user) {
    static_cast<Compilation*>(user)->resolver.Release(text);
}

// A compiler with the callbacks and every external defined: the built-ins as empty strings
// (each scan sets them), then the -d values. Null after adding an error to *diagnostics.
YR_COMPILER* NewCompiler(Compilation* c, RuleDiagnostics* diagnostics) {
    YR_COMPILER* compiler = nullptr;
    if (yr_compiler_create(&compiler) != ERROR_SUCCESS) {
        diagnostics->lines.push_back(RuleDiagnostic{true, "cannot create the rule compiler"});
        return nullptr;
    }
    yr_compiler_set_callback(compiler, CompilerMessage, c);
    yr_compiler_set_include_callback(compiler, IncludeText, ReleaseInclude, c);
    int result = ERROR_SUCCESS;
    for (const char* name : kBuiltinExternals)
        if (result == ERROR_SUCCESS) result = yr_compiler_define_string_variable(compiler, name, "");
    for (const External& e : c->options.defines) {
        if (result != ERROR_SUCCESS) break;
        const char* name = e.name.c_str();
        switch (e.type) {
            case ExternalType::Boolean: result = yr_compiler_define_boolean_variable(compiler, name, e.boolean); break;
            case ExternalType::Integer: result = yr_compiler_define_integer_variable(compiler, name, e.integer); break;
            case ExternalType::Float: result = yr_compiler_define_float_variable(compiler, name, e.real); break;
            case ExternalType::String: result = yr_compiler_define_string_variable(compiler, name, e.text.c_str()); break;
        }
    }
    if (result != ERROR_SUCCESS) {
        diagnostics->lines.push_back(
            RuleDiagnostic{true, "the external variables cannot be defined (libyara error " + std::to_string(result) + ")"});
        yr_compiler_destroy(compiler);
        return nullptr;
    }
    return compiler;
}

// Adds one top-level file to `compiler`, its messages left in c->messages; false when it fails.
bool AddFile(YR_COMPILER* compiler, const RuleSource& file, bool markIncludeEnds, Compilation* c) {
    std::string shown = file.path.string();
    c->topName = shown;
    c->messages.clear();
    c->errors = 0;
    c->errorInInclude = false;
    c->includeRefused.clear();
    c->resolver.Begin(file, shown);
    c->resolver.MarkIncludeEnds(markIncludeEnds);
    FILE* in = std::fopen(shown.c_str(), "rb");
    if (in == nullptr) {
        c->messages.push_back(Message{true, shown + ": cannot be read: " + std::strerror(errno), shown});
        return false;
    }
    int errors = yr_compiler_add_file(compiler, in, file.ns.c_str(), shown.c_str());
    std::fclose(in);
    if (errors != 0 && c->errors == 0) c->messages.push_back(Message{true, shown + ": does not compile", shown});
    return errors == 0;
}

// Compiles `files` into one set of rules, every error of every file reported: once a file
// fails, each later one is compiled on its own (libyara takes no more sources after an error).
// libyara 4.2 loses track of an included file whose error its parser recovers from past the
// file's end, and then names later messages after it; a file with an error in an included file
// is compiled again on its own with the ends of included files marked (see
// IncludeResolver::MarkIncludeEnds), and the messages of that run are the ones reported.
YR_RULES* CompileFiles(const RuleTree& tree, const std::vector<RuleSource>& files, const RuleOptions& options,
                       RuleDiagnostics* diagnostics, std::set<std::string>* included) {
    IncludeResolver resolver(tree, YR_MAX_INCLUDE_DEPTH);
    Compilation c{options, resolver, {}, {}, 0, false, {}};
    YR_COMPILER* main = NewCompiler(&c, diagnostics);
    if (main == nullptr) return nullptr;
    std::set<std::string> reported, failedFiles, warnedFiles;
    std::vector<std::string> warned;
    bool failed = false;
    for (const RuleSource& file : files) {
        YR_COMPILER* compiler = failed ? NewCompiler(&c, diagnostics) : main;
        if (compiler == nullptr) {
            failed = true;
            break;
        }
        bool onMain = compiler == main;
        bool ok = AddFile(compiler, file, failed, &c);
        if (!onMain) yr_compiler_destroy(compiler);
        if (!ok && c.errorInInclude && onMain) {
            if (YR_COMPILER* alone = NewCompiler(&c, diagnostics)) {
                AddFile(alone, file, true, &c);
                yr_compiler_destroy(alone);
            }
        }
        failed = failed || !ok;
        // A file included from two places says the same twice: once is enough.
        for (Message& m : c.messages) {
            if (!reported.insert(m.text).second) continue;
            diagnostics->lines.push_back(RuleDiagnostic{m.error, m.text});
            if (m.error && failedFiles.insert(m.file).second) diagnostics->failedFiles.push_back(m.file);
            if (!m.error && warnedFiles.insert(m.file).second) warned.push_back(m.file);
        }
    }
    YR_RULES* rules = nullptr;
    if (!failed && yr_compiler_get_rules(main, &rules) != ERROR_SUCCESS) {
        diagnostics->lines.push_back(RuleDiagnostic{true, tree.root.string() + ": the rules cannot be built"});
        rules = nullptr;
    }
    yr_compiler_destroy(main);
    if (c.outOfMemory) {
        if (rules != nullptr) yr_rules_destroy(rules);
        throw std::bad_alloc();
    }
    if (rules != nullptr && options.failOnWarnings && !warned.empty()) {
        for (RuleDiagnostic& line : diagnostics->lines) line.error = true;
        for (const std::string& file : warned)
            if (failedFiles.insert(file).second) diagnostics->failedFiles.push_back(file);
        yr_rules_destroy(rules);
        rules = nullptr;
    }
    *included = resolver.Included();
    return rules;
}

// ---- compiled rules -----------------------------------------------------------------------------
bool IsCompiledRulesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, sizeof magic) && std::memcmp(magic, "YARA", 4) == 0;
}

std::string LoadError(const std::string& path, int code) {
    switch (code) {
        case ERROR_COULD_NOT_OPEN_FILE: return path + ": the compiled rules cannot be read";
        case ERROR_INVALID_FILE: return path + ": not a compiled rules file (it does not start with \"YARA\")";
        case ERROR_UNSUPPORTED_FILE_VERSION: {
            std::ifstream in(path, std::ios::binary);
            char header[5] = {};
            in.read(header, sizeof header);
            return path + ": compiled rules of format " + std::to_string(static_cast<unsigned char>(header[4])) +
                   "; this amsiscan's libyara " YR_VERSION " reads format " + std::to_string(YR_ARENA_FILE_VERSION) +
                   " only (compile them again with its yarac, or give their sources with --rules)";
        }
        case ERROR_CORRUPT_FILE: return path + ": the compiled rules are corrupt (truncated or damaged)";
        case ERROR_INSUFFICIENT_MEMORY: return path + ": not enough memory to load the compiled rules";
        default: return path + ": the compiled rules cannot be loaded (libyara error " + std::to_string(code) + ")";
    }
}

// "a string", "an integer", ...
std::string WithArticle(const char* type) { return (type[0] == 'i' ? "an " : "a ") + std::string(type); }

const char* CompiledTypeName(int32_t type) {
    switch (type) {
        case EXTERNAL_VARIABLE_TYPE_FLOAT: return "float";
        case EXTERNAL_VARIABLE_TYPE_INTEGER: return "integer";
        case EXTERNAL_VARIABLE_TYPE_BOOLEAN: return "boolean";
        default: return "string";
    }
}

bool SameType(ExternalType type, int32_t compiled) {
    switch (type) {
        case ExternalType::Boolean: return compiled == EXTERNAL_VARIABLE_TYPE_BOOLEAN;
        case ExternalType::Integer: return compiled == EXTERNAL_VARIABLE_TYPE_INTEGER;
        case ExternalType::Float: return compiled == EXTERNAL_VARIABLE_TYPE_FLOAT;
        case ExternalType::String:
            return compiled == EXTERNAL_VARIABLE_TYPE_STRING || compiled == EXTERNAL_VARIABLE_TYPE_MALLOC_STRING;
    }
    return false;
}

const YR_EXTERNAL_VARIABLE* FindExternal(const YR_RULES* rules, const std::string& name) {
    for (const YR_EXTERNAL_VARIABLE* e = rules->ext_vars_table; !EXTERNAL_VARIABLE_IS_NULL(e); ++e)
        if (name == e->identifier) return e;
    return nullptr;
}

// Sets the -d values in compiled rules, which must have each external, with the value's type.
bool DefineCompiledExternals(YR_RULES* rules, const std::string& path, const RuleOptions& options, std::string* error) {
    for (const External& e : options.defines) {
        const YR_EXTERNAL_VARIABLE* known = FindExternal(rules, e.name);
        if (known == nullptr) {
            *error = "-d " + e.name + ": the compiled rules " + path + " have no external variable " + e.name +
                     " (yarac -d defines them)";
            return false;
        }
        if (!SameType(e.type, known->type)) {
            *error = "-d " + e.name + ": the compiled rules " + path + " define " + e.name + " as " +
                     WithArticle(CompiledTypeName(known->type)) + ", not " + WithArticle(ExternalTypeName(e.type));
            return false;
        }
        const char* name = e.name.c_str();
        int result = ERROR_SUCCESS;
        switch (e.type) {
            case ExternalType::Boolean: result = yr_rules_define_boolean_variable(rules, name, e.boolean); break;
            case ExternalType::Integer: result = yr_rules_define_integer_variable(rules, name, e.integer); break;
            case ExternalType::Float: result = yr_rules_define_float_variable(rules, name, e.real); break;
            case ExternalType::String: result = yr_rules_define_string_variable(rules, name, e.text.c_str()); break;
        }
        if (result != ERROR_SUCCESS) {
            *error = "-d " + e.name + ": cannot be set (libyara error " + std::to_string(result) + ")";
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<RuleSet> RuleSet::Load(const std::string& path, const RuleOptions& options, RuleDiagnostics* diagnostics) {
    InitializeYara();
    auto fail = [&](const std::string& line) {
        diagnostics->lines.push_back(RuleDiagnostic{true, line});
        return nullptr;
    };
    if (!path.empty() && !options.compiledRules.empty())
        return fail("--rules and --compiled-rules exclude each other: give one");
    std::unique_ptr<RuleSet> set(new RuleSet);
    std::string compiled = !options.compiledRules.empty() ? options.compiledRules
                           : (fs::is_regular_file(path) && IsCompiledRulesFile(path)) ? path
                                                                                      : "";
    YR_RULES* rules = nullptr;
    if (!compiled.empty()) {
        int result = yr_rules_load(compiled.c_str(), &rules);
        if (result != ERROR_SUCCESS) return fail(LoadError(compiled, result));
        set->rules_ = rules;
        std::string error;
        if (!DefineCompiledExternals(rules, compiled, options, &error)) return fail(error);
        for (size_t i = 0; i < kBuiltinExternalCount; ++i) {
            const YR_EXTERNAL_VARIABLE* e = FindExternal(rules, kBuiltinExternals[i]);
            if (e == nullptr) continue;   // rules compiled without it do not use it
            if (!SameType(ExternalType::String, e->type))
                return fail(compiled + ": the compiled rules define the built-in " + kBuiltinExternals[i] + " as " +
                            WithArticle(CompiledTypeName(e->type)) + "; amsiscan sets it to a string for each scanned text");
            set->builtins_ |= 1u << i;
        }
    } else {
        RuleTree tree;
        std::string error;
        if (!FindRuleSources(path, &tree, &error)) return fail(error);
        std::set<std::string> included;
        rules = CompileFiles(tree, tree.files, options, diagnostics, &included);
        if (rules == nullptr) return nullptr;
        set->rules_ = rules;
        // A file of the folder that another one includes is compiled as part of that one only.
        std::vector<RuleSource> own;
        for (const RuleSource& file : tree.files) {
            std::error_code ec;
            if (included.count(fs::canonical(file.path, ec).string()) == 0 || ec) own.push_back(file);
        }
        if (own.size() != tree.files.size()) {
            yr_rules_destroy(rules);
            set->rules_ = nullptr;
            RuleDiagnostics again;
            rules = CompileFiles(tree, own, options, &again, &included);
            *diagnostics = std::move(again);
            if (rules == nullptr) return nullptr;
            set->rules_ = rules;
        }
        set->builtins_ = (1u << kBuiltinExternalCount) - 1;
    }
    std::set<std::string> namespaces;
    const YR_RULE* rule;
    yr_rules_foreach(rules, rule) { namespaces.insert(rule->ns->name); }
    set->namespaces_ = namespaces.size();
    return set;
}

bool RuleFilter::Keeps(const char* rule, const char* ns, const std::vector<std::string>& ruleTags) const {
    if (!tags.empty() && std::none_of(ruleTags.begin(), ruleTags.end(), [&](const std::string& t) {
            return std::find(tags.begin(), tags.end(), t) != tags.end();
        }))
        return false;
    if (names.empty()) return true;
    std::string qualified = std::string(ns) + ":" + rule;
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n == rule || n == qualified; });
}

bool RuleSet::Select(const RuleFilter& filter, std::string* error) {
    std::set<std::string> tags, names;
    const YR_RULE* rule;
    yr_rules_foreach(static_cast<YR_RULES*>(rules_), rule) {
        if (RULE_IS_PRIVATE(rule)) continue;   // never reported
        names.insert(rule->identifier);
        names.insert(std::string(rule->ns->name) + ":" + rule->identifier);
        const char* tag;
        yr_rule_tags_foreach(rule, tag) { tags.insert(tag); }
    }
    for (const std::string& t : filter.tags)
        if (tags.count(t) == 0) {
            *error = "-t " + t + ": no rule that is reported has this tag";
            return false;
        }
    for (const std::string& n : filter.names)
        if (names.count(n) == 0) {
            *error = "-i " + n + ": no rule that is reported has this name";
            return false;
        }
    filter_ = filter;
    return true;
}

RuleSet::~RuleSet() {
    for (void* scanner : scanners_) yr_scanner_destroy(static_cast<YR_SCANNER*>(scanner));
    if (rules_ != nullptr) yr_rules_destroy(static_cast<YR_RULES*>(rules_));
}

// A scanner is made once per concurrent scan, not per scan: making one allocates its tables and
// objects for every external and draws its canary from rand(), whose lock every scanning thread
// would take. Each scan sets everything a scan reads (externals, callback, flags, timeout), and
// libyara clears a scanner's matches and flags at the start of every scan.
void* RuleSet::AcquireScanner() const {
    {
        std::lock_guard<std::mutex> guard(scannersMutex_);
        if (!scanners_.empty()) {
            void* scanner = scanners_.back();
            scanners_.pop_back();
            return scanner;
        }
    }
    YR_SCANNER* scanner = nullptr;
    if (yr_scanner_create(static_cast<YR_RULES*>(rules_), &scanner) != ERROR_SUCCESS) return nullptr;
    if (!ScannerIsWhole(scanner)) {
        yr_scanner_destroy(scanner);
        return nullptr;
    }
    return scanner;
}

void RuleSet::ReleaseScanner(void* scanner) const {
    std::lock_guard<std::mutex> guard(scannersMutex_);
    try {
        scanners_.push_back(scanner);
    } catch (const std::bad_alloc&) {   // not kept: the next scan makes one again
        yr_scanner_destroy(static_cast<YR_SCANNER*>(scanner));
    }
}

ScanOutcome RuleSet::Scan(const void* data, size_t size, const ScanTarget& target, int timeoutSeconds,
                          std::vector<RuleMatch>* matches, bool withStrings) const {
    // Made before a slot is taken, so that nothing which may throw runs while one is held.
    std::string values[kBuiltinExternalCount];
    BuiltinValues(target, values);
    // The rule engine serves at most YR_MAX_THREADS scans at once and fails the others.
    static std::counting_semaphore<YR_MAX_THREADS> slots(YR_MAX_THREADS);
    slots.acquire();
    ScanOutcome outcome;
    Collected collected{matches, withStrings, false, filter_, static_cast<const uint8_t*>(data), size};
    auto* scanner = static_cast<YR_SCANNER*>(AcquireScanner());
    int r = scanner != nullptr ? ERROR_SUCCESS : ERROR_INSUFFICIENT_MEMORY;
    for (size_t i = 0; i < kBuiltinExternalCount && r == ERROR_SUCCESS; ++i)
        if (builtins_ & (1u << i)) r = yr_scanner_define_string_variable(scanner, kBuiltinExternals[i], values[i].c_str());
    if (r == ERROR_SUCCESS) {
        // Only matching rules are reported. The engine's guard against faults while reading
        // mapped files is not wanted: these are buffers in memory, and the signal handler it
        // installs for the whole process spins on a fault outside its guarded region.
        yr_scanner_set_flags(scanner, SCAN_FLAGS_REPORT_RULES_MATCHING | SCAN_FLAGS_NO_TRYCATCH);
        yr_scanner_set_callback(scanner, CollectMatch, &collected);
        yr_scanner_set_timeout(scanner, timeoutSeconds > 0 ? timeoutSeconds : 0);
        r = yr_scanner_scan_mem(scanner, static_cast<const uint8_t*>(data), size);
        // The scan's buffer and matches are not held past it.
        yr_scanner_set_callback(scanner, CollectMatch, nullptr);
    }
    if (scanner != nullptr) ReleaseScanner(scanner);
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

std::unique_ptr<RuleSet> LoadScanRules(const std::string& path, const RuleOptions& options) {
    RuleDiagnostics diagnostics;
    std::unique_ptr<RuleSet> rules = RuleSet::Load(path, options, &diagnostics);
    for (const RuleDiagnostic& line : diagnostics.lines)
        if (line.error || !options.noWarnings) std::cerr << "amsiscan: " << line.text << "\n";
    if (rules) return rules;
    const std::vector<std::string>& files = diagnostics.failedFiles;
    if (!files.empty()) {
        std::string names;
        for (const std::string& f : files) names += (names.empty() ? "" : ", ") + f;
        std::cerr << "amsiscan: " << files.size() << (files.size() == 1 ? " rule file does" : " rule files do")
                  << " not compile (" << names << ")" << (options.failOnWarnings ? ", warnings counting as errors" : "")
                  << "; nothing was scanned\n";
    }
    return nullptr;
}

}  // namespace amsiscan
