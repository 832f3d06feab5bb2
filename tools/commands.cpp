#include "tools/cli.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <thread>

#include "tools/decode.h"
#include "tools/encoding.h"
#include "tools/inputs.h"
#include "tools/outcome.h"
#include "tools/print_json.h"
#include "tools/print_text.h"
#include "tools/request.h"
#include "tools/rules.h"
#if AMSISCAN_WITH_RULES
#include "tools/report_command.h"
#endif
#include "tools/run.h"
#include "tools/terminal.h"

namespace amsiscan {
namespace {

// ---- options -------------------------------------------------------------------------------------
bool Refuse(const std::string& message) {
    UsageError(message);
    return false;
}

// What the options of normalize (scan = false) or scan (scan = true) leave to be checked
// together, and the defaults that depend on the machine; false after printing one line.
bool PrepareRun(Options* o, bool scan) {
    for (const std::string& list : o->filesFrom) {
        if (list == "-" && std::count(o->inputs.begin(), o->inputs.end(), "-") > 0)
            return Refuse("--files-from - and the input - both read standard input");
        std::string error;
        if (!ReadInputList(list, o->nullSeparated, &o->inputs, &error)) return Refuse(error);
    }
    // An empty list is no inputs, not a usage error: a batch may have nothing to do.
    if (o->inputs.empty() && o->filesFrom.empty()) return Refuse("no input given");
    if (std::count(o->inputs.begin(), o->inputs.end(), "-") > 1)
        return Refuse("- (standard input) is given more than once; it can be read only once");
    if (o->strict && o->deepOut) return Refuse("--deep and --strict exclude each other");
    if (scan && o->rules.empty() && o->ruleOptions.compiledRules.empty())
        return Refuse("scan needs --rules RULES or --compiled-rules FILE");
    if (o->quiet && (o->json || o->text.count || o->verbose)) return Refuse("-q excludes --json, -c and -v");
    o->text.verbose = o->verbose;
    if (o->jobs == 0) o->jobs = std::max(1u, std::thread::hardware_concurrency());
    // The bar is drawn on standard error when it is a terminal, but by default not over results
    // that go to the same terminal (scan's lines unless -q, normalize's texts without --out).
    const bool resultsOnOutput = scan ? !o->quiet : o->outDir.empty();
    const bool resultsShowWithBar = resultsOnOutput && OutputSharesTerminalWithError();
    if (!o->progress) o->progress = StandardErrorIsTerminal() && !resultsShowWithBar;
    return true;
}

// Volumes look their files up by name (configuration 39.2 = 1) and deep normalization is on
// (39.3 = 1), unless the command line or the environment said otherwise; --strict turns deep
// normalization off. Returns whether the volumes make deep files.
bool ConfigureVolumes(const Options& o) {
    if (!host::ConfigIsSet(39, 2)) host::SetConfig(39, 2, 1);
    if (o.strict)
        host::SetConfig(39, 3, 0);
    else if (!host::ConfigIsSet(39, 3))
        host::SetConfig(39, 3, 1);
    auto configQuery = reinterpret_cast<ConfigQueryFn>(host::ServiceById(210200));
    return configQuery(39, 3) != 0;
}

// ---- one input ----------------------------------------------------------------------------------
// A volume takes contents of fewer than 2^31 bytes (the host's file sizes are signed 32-bit).
constexpr uint64_t kVolumeContentLimit = 0x80000000ull;
// The strict reader holds a statement of fewer than 64 KiB; a longer one it refuses with
// RES_NO_MEMORY though no allocation failed.
constexpr uint64_t kStrictStatementLimit = 65536;

// True when `bytes` of memory can be had now (and are given back at once).
bool MemoryAtHand(uint64_t bytes) {
    void* block = std::malloc(static_cast<size_t>(bytes));
    std::free(block);
    return block != nullptr;
}

struct Context {
    const host::Module& module;
    const Options& options;
    std::u16string app;
    bool deepOn;
    const RuleSet* rules;   // null: normalize
    uint32_t reads;         // the volume's files read back (RequestReads)
};

// Matches the rules against one view, within what is left of the input's --timeout.
class ViewScanner {
public:
    ViewScanner(const Context& context, Outcome* outcome) : context_(context), outcome_(outcome) {}

    void Scan(View view, const void* data, size_t size) {
#if !AMSISCAN_WITH_RULES
        (void)view, (void)data, (void)size;   // a build without the rule engine only normalizes
#else
        if (context_.rules == nullptr) return;
        // The rule engine takes whole seconds: a view gets what is left, rounded up.
        int seconds = 0;
        if (context_.options.timeout > 0) {
            double left = context_.options.timeout - spent_;
            if (left <= 0) {
                timedOut_ |= 1u << view;
                return;
            }
            seconds = static_cast<int>(std::ceil(left));
        }
        std::vector<RuleMatch> found;
        auto start = std::chrono::steady_clock::now();
        const Options& o = context_.options;
        ScanOutcome result = context_.rules->Scan(data, size, ScanTarget{outcome_->path, kViewNames[view]}, seconds,
                                                  &found, o.json || !o.html.empty() || o.text.strings);
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        AddViewMatches(outcome_, view, found);
        if (result.status == ScanStatus::kComplete) {
            outcome_->scannedViews |= 1u << view;
        } else if (result.status == ScanStatus::kTimeout) {
            timedOut_ |= 1u << view;
        } else {
            outcome_->scanFailed = true;
            outcome_->problems.push_back({Problem::kScanFailed, std::string(kViewNames[view]) + ": " + result.error});
        }
#endif
    }

    // Records the views that the timeout cut short or left out.
    void Finish() {
        if (timedOut_ == 0) return;
        std::string views;
        for (int v = 0; v < kViewCount; ++v)
            if (timedOut_ & (1u << v)) views += std::string(views.empty() ? "" : ", ") + kViewNames[v];
        outcome_->problems.push_back({Problem::kTimeout, "rule matching stopped after " +
                                                             std::to_string(context_.options.timeout) + " s in " + views});
    }

private:
    const Context& context_;
    Outcome* outcome_;
    double spent_ = 0;   // seconds of matching so far
    uint32_t timedOut_ = 0;
};

// Reads, decodes, runs the request and (for scan) matches every view of one input. The file's
// bytes are matched as soon as they are read, so that whatever fails after leaves them scanned.
// Never throws: a lack of memory is the input's problem, and the run goes on.
// Room for every problem one input can have, taken before anything else, so that recording a
// lack of memory needs none.
constexpr size_t kProblemRoom = 16;

// Gives a string's or a vector's memory back (assigning an empty one would keep its buffer).
template <typename Buffer>
void Release(Buffer& buffer) noexcept {
    Buffer().swap(buffer);
}

// The texts of the request, which an outcome waiting for its turn does not keep.
void ReleaseTexts(RequestResult& request) noexcept {
    Release(request.content);
    Release(request.normalizedText);
    Release(request.deepText);
}

// The bytes a finished outcome holds while it waits for its turn: its texts (RunAll's weight).
size_t HeldBytes(const Outcome& o) noexcept {
    return o.request.content.capacity() + o.request.normalizedText.capacity() + o.request.deepText.capacity();
}

void RecordFailure(Outcome* o, Problem kind, const char* stage, const char* what) noexcept {
    // What was being made is released on the way here; the outcome keeps no large text.
    ReleaseTexts(o->request);
    if (o->problems.size() == o->problems.capacity()) {   // no room was taken
        o->unrecordedFailure = true;
        return;
    }
    try {
        o->problems.push_back({kind, std::string("while ") + stage + (what != nullptr ? std::string(": ") + what : "")});
    } catch (...) {
        o->problems.push_back({kind, std::string()});   // in the room taken: no allocation
    }
}

// The distinct indicators of the deep text, or of the normalized text where there is none.
void FindInputIndicators(Outcome* o) {
    const std::string* text = o->request.deep ? &o->request.deepText : o->request.normalized ? &o->request.normalizedText : nullptr;
    if (text == nullptr) return;
    o->indicatorsFrom = o->request.deep ? kViewDeep : kViewNormalized;
    IndicatorSet set(kMaxIndicators);
    set.Add(kViewNames[o->indicatorsFrom], *text);
    o->indicators = set.Items();
    o->indicatorsOmitted = set.Dropped();
}

Outcome ProcessInput(const Context& context, const Input& input) noexcept {
    Outcome o;
    o.deepOn = context.deepOn;
    o.source = &input.path;   // the inputs outlive their outcomes
    const char* stage = "starting";
    try {
        o.problems.reserve(kProblemRoom);
        o.path = input.path;
    } catch (...) {
        o.unrecordedFailure = true;   // not even its name fits: it is still counted, as not scanned
        return o;
    }
    try {
        switch (input.problem) {
            case WalkProblem::kNone: break;
            case WalkProblem::kFolderUnreadable: o.problems.push_back({Problem::kFolderUnreadable, input.detail}); return o;
            case WalkProblem::kDanglingLink:
                o.problems.push_back({Problem::kDanglingLink, "its target does not exist"});
                return o;
            case WalkProblem::kFolderLink:
                o.problems.push_back({Problem::kFolderLink, "not followed; give the folder itself, or --follow"});
                return o;
            case WalkProblem::kNotRegular: o.problems.push_back({Problem::kNotRegular, "a device, pipe or socket"}); return o;
            case WalkProblem::kFolderLoop: o.problems.push_back({Problem::kFolderLoop, input.detail}); return o;
        }
    } catch (const std::bad_alloc&) {
        RecordFailure(&o, Problem::kOutOfMemory, "reporting it", nullptr);
        return o;
    }
    stage = "reading it";
    try {
        ViewScanner scanner(context, &o);
        InputBytes bytes;
        ReadResult read = ReadInput(input, context.options.maxFileSize, &bytes);
        if (!read.ok) {
            o.problems.push_back({Problem::kCannotRead, read.error});
            return o;
        }
        o.read = true;
        o.bytes = read.size;
        o.sizeIsLowerBound = read.sizeIsLowerBound;
        stage = "matching its bytes";
        scanner.Scan(kViewFile, bytes.data(), bytes.size());
        if (read.truncated) {
            o.problems.push_back({Problem::kOverMaxFilesize, (read.sizeIsLowerBound ? "more than " : "") +
                                                                 std::to_string(read.sizeIsLowerBound ? bytes.size()
                                                                                                      : read.size) +
                                                                 " bytes; only its first " +
                                                                 std::to_string(bytes.size()) + " were read"});
            scanner.Finish();
            return o;
        }

        stage = "decoding it";
        EncodingChoice choice = ChooseEncoding(bytes, context.options.encoding);
        DecodedScript script;
        std::string error;
        if (!DecodeScriptAs(bytes, choice, context.options.encoding.codePage, &script, &error)) {
            o.problems.push_back({Problem::kNotDecoded, context.options.encoding.codePage + ": " + error});
            scanner.Finish();
            return o;
        }
        o.encoding = script.encoding;
        o.encodingBy = choice.by;
        o.invalidSequences = script.invalidSequences;
        o.binary = LooksBinary(script.text, choice.encoding);
        Release(bytes);   // matched already; the request needs only the text

        stage = "running its request";
        o.requested = true;
        std::u16string name = Utf8ToUtf16(input.path == "-" ? "<stdin>" : input.path);
        o.request = RunRequest(context.module, context.app, name, name, script.text, context.reads);
        const uint64_t contentBytes = 2 * static_cast<uint64_t>(script.text.size());
        Release(script.text);
        if (o.request.openCode != RES_OK) {
            if (o.request.openCode == RES_BAD_ARG && contentBytes >= kVolumeContentLimit)
                o.problems.push_back({Problem::kTooLarge, std::to_string(contentBytes / 2) +
                                                              " characters; a request holds fewer than 2^30 (" +
                                                              ResultName(o.request.openCode) + ")"});
            else if (o.request.openCode == RES_NO_MEMORY)
                o.problems.push_back({Problem::kOutOfMemory, "the volume could not be opened (RES_NO_MEMORY)"});
            else
                o.problems.push_back({Problem::kOpenFailed, "the volume could not be opened (" +
                                                                ResultName(o.request.openCode) + ")"});
            scanner.Finish();
            return o;
        }
        o.opened = true;
        // The strict reader's statement bound is also refused with RES_NO_MEMORY: when memory is
        // at hand now, that bound was the reason.
        if (!o.request.normalized && o.request.normalizerCode == RES_NO_MEMORY)
            o.refusalForSize = contentBytes / 2 >= kStrictStatementLimit && MemoryAtHand(contentBytes + (1u << 20));

        if (context.rules != nullptr) {
            stage = "matching its views";
            const std::vector<uint8_t>& content = o.request.content;
            scanner.Scan(kViewContent, content.data(), content.size());
            if (o.request.normalized)
                scanner.Scan(kViewNormalized, o.request.normalizedText.data(), o.request.normalizedText.size());
            if (o.request.deep) scanner.Scan(kViewDeep, o.request.deepText.data(), o.request.deepText.size());
            scanner.Finish();
            if (context.options.json || context.options.text.indicators) FindInputIndicators(&o);
            // Only what the report needs is kept while the result waits for its turn.
            o.normalizedLength = o.request.normalizedText.size();
            o.deepLength = o.request.deepText.size();
#if AMSISCAN_WITH_RULES
            if (context.options.json || !context.options.html.empty()) {
                if (o.request.normalized) o.normalizedSha256 = Sha256Hex(o.request.normalizedText);
                if (o.request.deep) o.deepSha256 = Sha256Hex(o.request.deepText);
            }
#endif
            if (!context.options.html.empty()) return o;   // the report shows the texts
            ReleaseTexts(o.request);
        }
    } catch (const std::bad_alloc&) {
        RecordFailure(&o, Problem::kOutOfMemory, stage, nullptr);
    } catch (const std::exception& e) {
        RecordFailure(&o, Problem::kFailed, stage, e.what());
    }
    return o;
}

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

// Two different inputs that --out would write to the same file: false after naming them.
bool OutputNamesAreDistinct(const std::vector<Input>& inputs, const Options& o) {
    std::map<std::string, const std::string*> owner;
    bool distinct = true;
    for (const Input& in : inputs) {
        std::string target = OutputPath(o.outDir, in.path, o.deepOut ? ".deep" : ".normalized").string();
#if defined(_WIN32)
        // Names that differ only in case are one file there.
        std::transform(target.begin(), target.end(), target.begin(), [](unsigned char c) { return std::tolower(c); });
#endif
        auto [it, fresh] = owner.emplace(target, &in.path);
        if (!fresh && *it->second != in.path) {
            std::cerr << "amsiscan: --out: " << *it->second << " and " << in.path << " would both be written to "
                      << target << "\n";
            distinct = false;
        }
    }
    return distinct;
}

// Runs a command's body; a lack of memory outside the inputs' work (the list of inputs, the
// report) ends the run with a message and exit code 2 instead of an abort.
template <typename Body>
int Guarded(Body body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::fputs("amsiscan: out of memory; the run stopped\n", stderr);
        return 2;
    }
}

}  // namespace

int RunNormalize(const Options& options) {
    return Guarded([&] {
        Options o = options;
        if (!PrepareRun(&o, false)) return 2;
        std::unique_ptr<host::Module> loaded = LoadModule(o);
        if (!loaded) return 2;
        const host::Module& module = *loaded;
        const bool deepOn = ConfigureVolumes(o);
        std::vector<Input> inputs = CollectInputs(o.inputs, o.walk);
        if (!o.outDir.empty() && !OutputNamesAreDistinct(inputs, o)) {
            std::cerr << "amsiscan: nothing was written (see amsiscan --help)\n";
            return 2;
        }
        // Only the text written out is read back from the volume.
        Context context{module, o, Utf8ToUtf16(o.app), deepOn, nullptr, o.deepOut ? READ_DEEP : READ_NORMALIZED};
        Progress progress(*o.progress, inputs.size());
        Summary summary;
        // Several texts on standard output are told apart by a header line each.
        const bool headers = o.outDir.empty() && inputs.size() > 1;
        auto write = [&](Outcome& out) {
            // The text asked for: the normalized file, or with --deep the deep file.
            bool present = o.deepOut ? out.request.deep : out.request.normalized;
            const std::string& text = o.deepOut ? out.request.deepText : out.request.normalizedText;
            if (present && !o.outDir.empty()) {
                std::filesystem::path target = OutputPath(o.outDir, ShownPath(out), o.deepOut ? ".deep" : ".normalized");
                std::error_code ec;
                std::filesystem::create_directories(target.parent_path(), ec);
                std::ofstream file(target, std::ios::binary);
                file << text;
                if (!file) out.problems.push_back({Problem::kNotWritten, target.string() + " cannot be written"});
            } else if (present) {
                if (headers) std::cout << "==> " << ShownPath(out) << " <==\n";
                std::cout << text;
                if (headers && !text.empty() && text.back() != '\n') std::cout << "\n";
            }
            summary.Add(out);
            if (o.verbose || StateOf(out) != InputState::kComplete || out.binary) {
                std::cerr << "amsiscan: " << StatusLine(out, false, o.verbose) << "\n";
            } else if (!present && !o.deepOut) {
                std::cerr << "amsiscan: " << ShownPath(out) << ": " << NormalizedText(out, false) << "\n";
            } else if (!present) {
                std::cerr << "amsiscan: " << ShownPath(out) << ": no deep text (" << DeepText(out) << ")\n";
            }
            if (o.stats && out.opened) {
                std::cout << "# " << ShownPath(out) << "\n";
                std::cout << "# encoding " << out.encoding << " (" << out.encodingBy << ")"
                          << (out.binary ? ", binary" : "") << "\n";
                for (int i = 0; i < 9; ++i)
                    std::cout << "# " << kStatNames[i] << " " << static_cast<int32_t>(out.request.stats[i]) << "\n";
                if (out.request.deepStatsPresent)
                    for (int i = 0; i < 8; ++i)
                        std::cout << "# deep." << kDeepStatNames[i] << " " << out.request.deepStats[i] << "\n";
            }
        };
        size_t lost = 0;   // results that could not be reported for lack of memory
        auto emit = [&](Outcome& out) noexcept {
            progress.Clear();
            try {
                write(out);
            } catch (const std::bad_alloc&) {
                ++lost;
                std::fprintf(stderr, "amsiscan: %s: out of memory while writing its result\n", ShownPath(out).c_str());
            }
            std::cout.flush();
        };
        RunAll<Outcome>(inputs, o.jobs, !o.unordered, progress, [&](const Input& in) { return ProcessInput(context, in); },
                        emit, HeldBytes);
        progress.Finish();
        if (inputs.size() > 1 || *o.progress) std::cerr << summary.Line(progress.Seconds(), false) << "\n";
        if (lost != 0) std::cerr << "amsiscan: " << lost << " results could not be reported (out of memory)\n";
        return summary.states[0] == summary.inputs && lost == 0 ? 0 : 2;
    });
}

#if AMSISCAN_WITH_RULES
int RunScan(const Options& options) {
    return Guarded([&] {
        Options o = options;
        if (!PrepareRun(&o, true)) return 2;
        std::unique_ptr<host::Module> loaded = LoadModule(o);
        if (!loaded) return 2;
        const host::Module& module = *loaded;
        const bool deepOn = ConfigureVolumes(o);
        // The inputs are collected on a thread of their own while the rules compile (both take
        // milliseconds before any worker can start); the walk writes nothing.
        std::future<std::vector<Input>> walked =
            std::async(std::launch::async, [&o] { return CollectInputs(o.inputs, o.walk); });
        std::unique_ptr<RuleSet> rules = LoadScanRules(o.rules, o.ruleOptions);
        if (!rules) return 2;
        if (std::string error; !rules->Select(o.filter, &error)) {
            UsageError(error);
            return 2;
        }
        std::vector<Input> inputs = walked.get();
        Context context{module, o, Utf8ToUtf16(o.app), deepOn, rules.get(), READ_ALL};
        Progress progress(*o.progress, inputs.size());
        Summary summary;
        size_t lost = 0;   // results that could not be reported for lack of memory
        // The page of --html gets each input's JSON record (with its string matches) and texts,
        // in input order.
        const std::string& rulesPath = o.rules.empty() ? o.ruleOptions.compiledRules : o.rules;
        std::unique_ptr<ScanHtml> html =
            o.html.empty() ? nullptr : std::make_unique<ScanHtml>(module, context.app, rulesPath, rules->Namespaces() > 1);
        auto emit = [&](Outcome& out) noexcept {
            progress.Clear();
            try {
                summary.Add(out);
                std::string json = o.json || html ? JsonLine(out) : std::string();
                if (o.json) {
                    std::cout << json << "\n";
                } else if (!o.quiet) {
                    std::cout << InputText(out, o.text, *rules);
                } else if (StateOf(out) != InputState::kComplete) {
                    // Quiet, but an input not fully scanned is never passed over without a word.
                    std::cerr << "amsiscan: " << StatusLine(out, true, false, rules.get()) << "\n";
                }
                if (html) {
                    const RequestResult& r = out.request;
                    html->Add(json, out.opened, r.content, r.normalized ? &r.normalizedText : nullptr,
                              r.deep ? &r.deepText : nullptr);
                    out.request = RequestResult();
                }
            } catch (const std::bad_alloc&) {
                ++lost;
                std::fprintf(o.quiet ? stderr : stdout, "%s: out of memory while writing its result\n", ShownPath(out).c_str());
            }
            std::cout.flush();
        };
        RunAll<Outcome>(inputs, o.jobs, !o.unordered, progress, [&](const Input& in) { return ProcessInput(context, in); },
                        emit, HeldBytes);
        progress.Finish();
        if (o.json) std::cout << SummaryJson(summary, progress.Seconds(), lost) << "\n" << std::flush;
        if (!o.quiet && !o.noSummary) std::cerr << summary.Line(progress.Seconds(), true) << "\n";
        if (lost != 0) std::cerr << "amsiscan: " << lost << " results could not be reported (out of memory)\n";
        if (html && !html->Write(o.html, progress.Seconds())) return 2;
        // Not everything scanned outweighs a match: 2 says that the output must be read.
        if (summary.states[0] != summary.inputs || lost != 0) return 2;
        return summary.matched > 0 ? 1 : 0;
    });
}
#else
// Built without the rule engine and its digest library (they are not available for every
// platform): info and normalize work, scan and report say why they cannot.
int RunScan(const Options&) {
    std::cerr << "amsiscan: scan is not available in this build (it has no rule engine)\n";
    return 2;
}

int RunReport(const Options&) {
    std::cerr << "amsiscan: report is not available in this build (it has no rule engine)\n";
    return 2;
}
#endif  // AMSISCAN_WITH_RULES

}  // namespace amsiscan
