#include "tools/commands.h"

#if AMSISCAN_WITH_RULES
#include <openssl/evp.h>
#endif
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "tools/decode.h"
#include "tools/inputs.h"
#include "tools/request.h"
#include "tools/rules.h"
#if AMSISCAN_WITH_RULES
#include "tools/report_command.h"
#endif

namespace amsiscan {
namespace {

// ---- options -------------------------------------------------------------------------------------
struct RunOptions {
    std::string app = kDefaultAppName;
    bool all = false;
    unsigned jobs = 0;                 // 0: one per core
    std::optional<bool> progress;      // unset: on when standard error is a terminal
    bool json = false;
    bool stats = false;
    bool strict = false;               // no deep normalization
    bool deepOut = false;              // normalize: write the deep text
    std::string outDir;
    std::string rules;
    std::string html;                  // scan: also write the HTML report here
    std::vector<std::string> paths;
};

bool UsageError(const std::string& message) {
    std::cerr << "amsiscan: " << message << " (see amsiscan --help)\n";
    return false;
}

// Parses the options of normalize (scan = false) or scan (scan = true).
bool ParseRunOptions(const std::vector<std::string>& args, bool scan, RunOptions* o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            *out = args[++i];
            return true;
        };
        if (a == "--app") {
            if (!value(&o->app)) return false;
        } else if (a == "--all") {
            o->all = true;
        } else if (a == "-j" || a == "--jobs") {
            std::string n;
            if (!value(&n)) return false;
            char* end = nullptr;
            unsigned long jobs = std::strtoul(n.c_str(), &end, 10);
            if (n.empty() || *end != '\0' || jobs == 0 || jobs > 1024) return UsageError("-j takes a number from 1 to 1024");
            o->jobs = static_cast<unsigned>(jobs);
        } else if (a == "--progress") {
            o->progress = true;
        } else if (a == "--no-progress") {
            o->progress = false;
        } else if (a == "--strict") {
            o->strict = true;
        } else if (!scan && a == "--deep") {
            o->deepOut = true;
        } else if (!scan && a == "--stats") {
            o->stats = true;
        } else if (!scan && a == "--out") {
            if (!value(&o->outDir)) return false;
        } else if (scan && a == "--rules") {
            if (!value(&o->rules)) return false;
        } else if (scan && a == "--json") {
            o->json = true;
        } else if (scan && a == "--html") {
            if (!value(&o->html)) return false;
        } else if (a == "--") {
            o->paths.insert(o->paths.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        } else if (a.size() > 1 && a[0] == '-') {
            return UsageError("unknown option " + a);
        } else {
            o->paths.push_back(a);
        }
    }
    if (o->paths.empty()) return UsageError("no input given");
    if (o->strict && o->deepOut) return UsageError("--deep and --strict exclude each other");
    if (scan && o->rules.empty()) return UsageError("scan needs --rules RULES");
    if (o->jobs == 0) o->jobs = std::max(1u, std::thread::hardware_concurrency());
    if (!o->progress) o->progress = isatty(STDERR_FILENO) != 0;
    return true;
}

// Volumes look their files up by name (configuration 39.2 = 1) and deep normalization is on
// (39.3 = 1), unless the command line or the environment said otherwise; --strict turns deep
// normalization off.
void ConfigureVolumes(const RunOptions& o) {
    if (!host::ConfigIsSet(39, 2)) host::SetConfig(39, 2, 1);
    if (o.strict)
        host::SetConfig(39, 3, 0);
    else if (!host::ConfigIsSet(39, 3))
        host::SetConfig(39, 3, 1);
}

// ---- one input's outcome ------------------------------------------------------------------------
struct FileMatch {
    RuleMatch match;
    const char* file;   // "content", "normalized" or "deep"
};

struct Outcome {
    std::string path;
    bool readable = false;
    std::string readError;
    uint64_t bytes = 0;
    const char* encoding = "";
    uint64_t invalidSequences = 0;
    RequestResult request;
    std::vector<FileMatch> matches;
    bool scanFailed = false;
};

#if AMSISCAN_WITH_RULES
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

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    return out + "\"";
}
#endif  // AMSISCAN_WITH_RULES

std::string CodeText(res code) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%08X", code);
    return ResultName(code) + " (" + number + ")";
}

// ---- the run ------------------------------------------------------------------------------------
class Progress {
public:
    Progress(bool on, size_t total) : on_(on), total_(total), start_(std::chrono::steady_clock::now()) {}
    void Step(size_t done) {
        if (!on_) return;
        double elapsed = Seconds();
        double rate = elapsed > 0 ? done / elapsed : 0;
        double left = rate > 0 ? (total_ - done) / rate : 0;
        int filled = total_ ? static_cast<int>(30.0 * done / total_) : 30;
        std::fprintf(stderr, "\r[%-30s] %zu/%zu %.1f/s %.0fs left ", std::string(filled, '#').c_str(), done, total_,
                     rate, left);
        std::fflush(stderr);
    }
    void Finish() {
        if (on_) std::fprintf(stderr, "\r%60s\r", "");
    }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    bool on_;
    size_t total_;
    std::chrono::steady_clock::time_point start_;
};

// Runs every input on `jobs` workers and hands the outcomes to `emit` in input order. Workers
// run at most a few inputs per worker ahead of `emit`, so that outcomes waiting for a slow
// `emit` do not pile up in memory.
template <typename Work, typename Emit>
void RunAll(const std::vector<Input>& inputs, unsigned jobs, Progress& progress, Work work, Emit emit) {
    std::vector<std::optional<Outcome>> results(inputs.size());
    std::mutex mutex;
    std::condition_variable ready, room;
    std::atomic<size_t> next{0};
    size_t emittedCount = 0;   // under `mutex`
    const size_t ahead = 4 * static_cast<size_t>(jobs) + 16;
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < inputs.size();) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                room.wait(lock, [&] { return i < emittedCount + ahead; });
            }
            Outcome outcome = work(inputs[i]);
            std::lock_guard<std::mutex> guard(mutex);
            results[i] = std::move(outcome);
            ready.notify_one();
        }
    };
    std::vector<std::thread> threads;
    size_t workers = std::min<size_t>(jobs, inputs.size());
    for (size_t t = 0; t < workers; ++t) threads.emplace_back(worker);
    for (size_t emitted = 0; emitted < inputs.size(); ++emitted) {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return results[emitted].has_value(); });
        Outcome outcome = std::move(*results[emitted]);
        results[emitted].reset();
        emittedCount = emitted + 1;
        lock.unlock();
        room.notify_all();
        emit(outcome);
        progress.Step(emitted + 1);
    }
    for (std::thread& t : threads) t.join();
}

Outcome RunInput(const host::Module& module, const Input& input, const std::u16string& app) {
    Outcome o;
    o.path = input.path;
    std::string bytes;
    if (!ReadInput(input, &bytes, &o.readError)) return o;
    o.readable = true;
    o.bytes = bytes.size();
    DecodedScript script = DecodeScript(bytes);
    o.encoding = script.encoding;
    o.invalidSequences = script.invalidSequences;
    std::u16string name = Utf8ToUtf16(input.path == "-" ? "<stdin>" : input.path);
    o.request = RunRequest(module, app, name, name, script.text);
    return o;
}

std::string StatusText(const Outcome& o) {
    if (!o.readable) return "unreadable";
    if (o.request.openCode != RES_OK) return "open failed " + CodeText(o.request.openCode);
    if (o.request.normalized) return "normalized";
    return "refused " + CodeText(o.request.normalizerCode);
}

struct Summary {
    size_t inputs = 0, normalized = 0, deep = 0, matched = 0, errors = 0;
    uint64_t bytes = 0, rawLines = 0, evaluated = 0, payloads = 0;
    std::map<std::string, size_t> refused;

    void Add(const Outcome& o) {
        ++inputs;
        bytes += o.bytes;
        if (!o.readable || o.request.openCode != RES_OK || o.scanFailed) ++errors;
        else if (o.request.normalized) ++normalized;
        else ++refused[ResultName(o.request.normalizerCode)];
        if (!o.matches.empty()) ++matched;
        if (o.request.deep) ++deep;
        if (o.request.deepStatsPresent) {
            rawLines += o.request.deepStats[1];
            evaluated += o.request.deepStats[2];
            payloads += o.request.deepStats[3];
        }
    }
    void Print(double seconds, bool withMatches) const {
        std::ostringstream refusedText;
        for (const auto& [code, n] : refused) refusedText << (refusedText.tellp() ? ", " : "") << code << " " << n;
        std::cerr << "inputs " << inputs << ", bytes " << bytes << ", normalized " << normalized << ", refused "
                  << (refused.empty() ? "0" : refusedText.str());
        std::cerr << ", deep " << deep << " (raw lines " << rawLines << ", evaluated " << evaluated
                  << ", decoded payloads " << payloads << ")";
        if (withMatches) std::cerr << ", matched " << matched;
        char elapsed[32];
        std::snprintf(elapsed, sizeof elapsed, "%.2f s", seconds);
        std::cerr << ", errors " << errors << ", elapsed " << elapsed << "\n";
    }
};

// A path under `dir` for an input: its relative form with any root and ".." parts removed, so
// that no input can make the tool write outside the folder it was given.
std::filesystem::path OutputPath(const std::string& dir, const std::string& input, const char* suffix) {
    namespace fs = std::filesystem;
    fs::path safe;
    for (const fs::path& part : fs::path(input == "-" ? "stdin" : input).relative_path()) {
        if (part == ".." || part == "." || part.empty()) continue;
        safe /= part;
    }
    if (safe.empty()) safe = "input";
    safe += suffix;
    return fs::path(dir) / safe;
}

}  // namespace

int RunNormalize(const host::Module& module, const std::vector<std::string>& args) {
    RunOptions o;
    if (!ParseRunOptions(args, false, &o)) return 2;
    ConfigureVolumes(o);
    std::vector<Input> inputs = CollectInputs(o.paths, o.all);
    std::u16string app = Utf8ToUtf16(o.app);
    Progress progress(*o.progress, inputs.size());
    Summary summary;
    bool failed = false;
    RunAll(inputs, o.jobs, progress, [&](const Input& in) { return RunInput(module, in, app); },
           [&](const Outcome& out) {
               summary.Add(out);
               if (!out.readable) {
                   std::cerr << "amsiscan: " << out.path << ": cannot be read: " << out.readError << "\n";
                   failed = true;
                   return;
               }
               // The text asked for: the normalized file, or with --deep the deep file.
               bool present = o.deepOut ? out.request.deep : out.request.normalized;
               const std::string& text = o.deepOut ? out.request.deepText : out.request.normalizedText;
               if (!present) {
                   if (out.request.openCode != RES_OK || !o.deepOut)
                       std::cerr << "amsiscan: " << out.path << ": " << StatusText(out) << "\n";
                   else
                       std::cerr << "amsiscan: " << out.path << ": no deep text\n";
                   if (out.request.openCode != RES_OK) failed = true;
               } else if (!o.outDir.empty()) {
                   std::filesystem::path target = OutputPath(o.outDir, out.path, o.deepOut ? ".deep" : ".normalized");
                   std::error_code ec;
                   std::filesystem::create_directories(target.parent_path(), ec);
                   std::ofstream file(target, std::ios::binary);
                   file << text;
                   if (!file) {
                       std::cerr << "amsiscan: " << target.string() << ": cannot be written\n";
                       failed = true;
                   }
               } else {
                   std::cout << text;
               }
               if (o.stats && out.request.openCode == RES_OK) {
                   std::cout << "# " << out.path << "\n";
                   for (int i = 0; i < 9; ++i)
                       std::cout << "# " << kStatNames[i] << " " << static_cast<int32_t>(out.request.stats[i]) << "\n";
                   if (out.request.deepStatsPresent)
                       for (int i = 0; i < 7; ++i)
                           std::cout << "# deep." << kDeepStatNames[i] << " " << out.request.deepStats[i] << "\n";
               }
               std::cout.flush();
           });
    progress.Finish();
    if (inputs.size() > 1 || *o.progress) summary.Print(progress.Seconds(), false);
    return failed ? 2 : 0;
}

#if AMSISCAN_WITH_RULES
int RunScan(const host::Module& module, const std::vector<std::string>& args) {
    RunOptions o;
    if (!ParseRunOptions(args, true, &o)) return 2;
    ConfigureVolumes(o);
    std::vector<std::string> errors;
    std::unique_ptr<RuleSet> rules = RuleSet::Compile(o.rules, &errors);
    if (!rules) {
        for (const std::string& e : errors) std::cerr << "amsiscan: " << e << "\n";
        std::cerr << "amsiscan: the rules do not compile; nothing was scanned\n";
        return 2;
    }
    std::vector<Input> inputs = CollectInputs(o.paths, o.all);
    std::u16string app = Utf8ToUtf16(o.app);
    Progress progress(*o.progress, inputs.size());
    Summary summary;
    bool unreadable = false;
    auto work = [&](const Input& in) {
        Outcome out = RunInput(module, in, app);
        if (!out.readable || out.request.openCode != RES_OK) return out;
        std::vector<RuleMatch> found;
        const std::vector<uint8_t>& content = out.request.content;
        if (!rules->Scan(content.data(), content.size(), &found, !o.html.empty())) out.scanFailed = true;
        for (RuleMatch& m : found) out.matches.push_back(FileMatch{std::move(m), "content"});
        if (out.request.normalized) {
            found.clear();
            const std::string& text = out.request.normalizedText;
            if (!rules->Scan(text.data(), text.size(), &found, !o.html.empty())) out.scanFailed = true;
            for (RuleMatch& m : found) out.matches.push_back(FileMatch{std::move(m), "normalized"});
        }
        if (out.request.deep) {
            found.clear();
            const std::string& text = out.request.deepText;
            if (!rules->Scan(text.data(), text.size(), &found, !o.html.empty())) out.scanFailed = true;
            for (RuleMatch& m : found) out.matches.push_back(FileMatch{std::move(m), "deep"});
        }
        return out;
    };
    // The JSON record goes to standard output with --json and to the page with --html.
    std::unique_ptr<ScanHtml> html = o.html.empty() ? nullptr : std::make_unique<ScanHtml>(module, app, o.rules);
    auto record = [&](const std::string& line, const Outcome& out) {
        if (o.json) std::cout << line << "\n";
        if (!html) return;
        std::vector<report::StringHit> hits;
        for (const FileMatch& m : out.matches)
            for (const StringMatch& s : m.match.strings)
                hits.push_back(report::StringHit{m.match.rule, s.identifier, m.file, s.offset, s.length});
        const RequestResult& r = out.request;
        html->Add(line, out.readable && r.openCode == RES_OK, r.content, r.normalized ? &r.normalizedText : nullptr,
                  r.deep ? &r.deepText : nullptr, hits);
    };
    auto emitAs = [&](const Outcome& out, bool json) {
        if (json) {
            std::ostringstream j;
            j << "{\"path\":" << JsonString(out.path) << ",\"bytes\":" << out.bytes;
            if (!out.readable) {
                j << ",\"status\":\"unreadable\",\"error\":" << JsonString(out.readError) << "}";
                record(j.str(), out);
                return;
            }
            res code = out.request.openCode != RES_OK ? out.request.openCode : out.request.normalizerCode;
            const char* status = out.request.openCode != RES_OK ? "open_failed"
                                 : out.request.normalized       ? "normalized"
                                                                : "refused";
            j << ",\"encoding\":\"" << out.encoding << "\",\"invalid_sequences\":" << out.invalidSequences
              << ",\"status\":\"" << status << "\",\"code\":\"" << ResultName(code) << "\",\"code_value\":" << code
              << ",\"stats\":{";
            for (int i = 0; i < 9; ++i)
                j << (i ? "," : "") << "\"" << kStatNames[i] << "\":" << static_cast<int32_t>(out.request.stats[i]);
            j << "}";
            if (out.request.normalized)
                j << ",\"normalized_length\":" << out.request.normalizedText.size() << ",\"normalized_sha256\":\""
                  << Sha256Hex(out.request.normalizedText) << "\"";
            else
                j << ",\"normalized_length\":null,\"normalized_sha256\":null";
            if (out.request.deep)
                j << ",\"deep_length\":" << out.request.deepText.size() << ",\"deep_sha256\":\""
                  << Sha256Hex(out.request.deepText) << "\"";
            else
                j << ",\"deep_length\":null,\"deep_sha256\":null";
            if (out.request.deepStatsPresent) {
                j << ",\"deep_stats\":{";
                for (int i = 0; i < 8; ++i)
                    j << (i ? "," : "") << "\"" << kDeepStatNames[i] << "\":" << out.request.deepStats[i];
                j << "}";
            } else {
                j << ",\"deep_stats\":null";
            }
            j << ",\"matches\":[";
            for (size_t m = 0; m < out.matches.size(); ++m) {
                j << (m ? "," : "") << "{\"rule\":" << JsonString(out.matches[m].match.rule) << ",\"tags\":[";
                for (size_t t = 0; t < out.matches[m].match.tags.size(); ++t)
                    j << (t ? "," : "") << JsonString(out.matches[m].match.tags[t]);
                j << "],\"file\":\"" << out.matches[m].file << "\"}";
            }
            j << "],\"scan_error\":" << (out.scanFailed ? "true" : "false") << "}";
            record(j.str(), out);
        } else {
            std::ostringstream line;
            line << out.path << ": ";
            if (!out.readable) {
                line << "cannot be read: " << out.readError;
            } else {
                line << StatusText(out);
                const auto& s = out.request.stats;
                line << " [statements " << s[3] << ", built " << s[4] << ", functions " << s[6] << "/" << s[7] << "/"
                     << s[8] << "]";
                if (out.request.deepStatsPresent) {
                    const auto& d = out.request.deepStats;
                    line << " deep" << (out.request.deep ? "" : " (empty)") << " [raw lines " << d[1] << ", evaluated "
                         << d[2] << ", payloads " << d[3] << "]";
                }
                if (out.matches.empty()) {
                    line << " no match";
                } else {
                    line << " matches:";
                    for (const FileMatch& m : out.matches) line << " " << m.match.rule << "@" << m.file;
                }
                if (out.scanFailed) line << " (scan error)";
            }
            std::cout << line.str() << "\n";
        }
        std::cout.flush();
    };
    auto emit = [&](const Outcome& out) {
        summary.Add(out);
        if (!out.readable) unreadable = true;
        emitAs(out, o.json);
        if (html && !o.json) emitAs(out, true);
    };
    RunAll(inputs, o.jobs, progress, work, emit);
    progress.Finish();
    summary.Print(progress.Seconds(), true);
    if (html && !html->Write(o.html, progress.Seconds())) return 2;
    if (unreadable) return 2;
    return summary.matched > 0 ? 1 : 0;
}
#else
// Built without the rule engine and its digest library (they are not available for every
// platform): info and normalize work, scan says why it cannot.
int RunScan(const host::Module&, const std::vector<std::string>&) {
    std::cerr << "amsiscan: scan is not available in this build (it has no rule engine)\n";
    return 2;
}
#endif  // AMSISCAN_WITH_RULES

}  // namespace amsiscan
