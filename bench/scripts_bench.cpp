// Whole corpora, script by script as AMSI requests come: every script of a folder (the ones named
// with --corpus, then the generated corpus) decoded to UTF-16LE, and over those same buffers the
// reference GLR parser, the strict normalizer (on the scripts it accepts and on all), the default
// path of an AMSI open with deep normalization on (strict, then deep), the deep normalizer alone,
// and the two bounds: memcpy and a one-pass byte scan. Rates are in bytes of the files as stored.
#include <benchmark/benchmark.h>
#ifdef AMSIMOD_BENCH_TREESITTER
#include <tree_sitter/api.h>
extern "C" const TSLanguage* tree_sitter_powershell(void);
#endif


#include "bench/bench_support.h"
#include "bench/part_loops.h"
#include "normalizer/context.h"
#include "normalizer/deep.h"

namespace {

// Which scripts of the set a benchmark runs over.
enum class Subset { kAll, kAccepted };

// Calls f(index) for every script of the subset.
template <typename F>
void ForEach(const bench::ScriptSet& set, Subset subset, F&& f) {
    if (subset == Subset::kAll) {
        for (size_t i = 0; i < set.utf16.size(); ++i) f(i);
    } else {
        for (size_t i : set.accepted) f(i);
    }
}

bool Empty(benchmark::State& state, const bench::ScriptSet& set, Subset subset) {
    if (subset == Subset::kAll ? set.utf16.empty() : set.accepted.empty()) {
        state.SkipWithError(subset == Subset::kAll ? "no script in the corpus" : "the strict normalizer accepts no script");
        return true;
    }
    return false;
}

void SetCounters(benchmark::State& state, const bench::ScriptSet& set, Subset subset) {
    const bool all = subset == Subset::kAll;
    const uint64_t fileBytes = all ? set.allFileBytes : set.acceptedFileBytes;
    const uint64_t utf16Bytes = all ? set.allUtf16Bytes : set.acceptedUtf16Bytes;
    const auto iterations = static_cast<double>(state.iterations());
    // bytes_per_second counts the files as stored (what a scanner of raw files reads).
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileBytes));
    state.counters["utf16_bytes_per_second"] = benchmark::Counter(iterations * utf16Bytes, benchmark::Counter::kIsRate);
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["utf16_bytes"] = static_cast<double>(utf16Bytes);
    state.counters["scripts"] = static_cast<double>(all ? set.utf16.size() : set.accepted.size());
    state.counters["corpus_scripts"] = static_cast<double>(set.utf16.size());
    state.counters["accepted_scripts"] = static_cast<double>(set.accepted.size());
    state.counters["utf16_files"] = static_cast<double>(set.utf16Files);
    state.counters["bom_files"] = static_cast<double>(set.bomFiles);
}

void BM_Memcpy(benchmark::State& state, bench::Corpus corpus) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, Subset::kAll)) return;
    bench::CopyEach(state, set.utf16, set.largest);
    SetCounters(state, set, Subset::kAll);
}

// One pass over every byte, counting statement separators and line ends.
void BM_ByteScan(benchmark::State& state, bench::Corpus corpus) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, Subset::kAll)) return;
    bench::ScanEach(state, set.utf16);
    SetCounters(state, set, Subset::kAll);
}

// Strict normalization (parse, generate, free) of each script; on all scripts the refused ones
// cost what it takes to refuse them.
void BM_Strict(benchmark::State& state, bench::Corpus corpus, Subset subset) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, subset)) return;
    size_t refused = 0;
    for (auto _ : state) {
        refused = 0;
        ForEach(set, subset, [&](size_t i) {
            uint32_t length = 0;
            if (bench::NormalizeOnce(set.utf16[i], &length) != RES_OK) ++refused;
            benchmark::DoNotOptimize(length);
        });
    }
    if (subset == Subset::kAccepted && refused != 0) {
        state.SkipWithError("a script accepted when the corpus was read is refused now");
        return;
    }
    SetCounters(state, set, subset);
    state.counters["refused"] = static_cast<double>(refused);
}

// Deep normalization of each script; with `strictFirst` the strict normalizer runs on it first,
// whatever it returns, and the deep normalizer is given its context, as an AMSI open with deep
// normalization on does (the default path).
void BM_Deep(benchmark::State& state, bench::Corpus corpus, bool strictFirst, Subset subset) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, subset)) return;
    size_t deepTexts = 0, failed = 0;
    uint64_t rawLines = 0, statements = 0;
    for (auto _ : state) {
        deepTexts = failed = 0;
        rawLines = statements = 0;
        ForEach(set, subset, [&](size_t i) {
            const auto& p = set.utf16[i];
            // As the volume does: parse and generation, then the deep normalizer given the
            // strict context, which is freed last.
            void* context = nullptr;
            if (strictFirst && NormalizerParse(p.data(), static_cast<uint32_t>(p.size()), &context) == RES_OK) {
                uint32_t strictStats[9] = {};
                char* strictText = nullptr;
                uint32_t strictLength = 0;
                if (NormalizerGenerate(context, strictStats, &strictText, &strictLength) == RES_OK) MemFree(strictText);
                benchmark::DoNotOptimize(strictLength);
            }
            char* text = nullptr;
            uint32_t length = 0;
            DeepStats stats{};
            const res r = DeepNormalizeAfter(p.data(), static_cast<uint32_t>(p.size()),
                                             static_cast<NormalizerContext*>(context), &text, &length, &stats);
            if (context != nullptr) NormalizerFree(context);
            if (r != RES_OK) {
                ++failed;
                return;
            }
            if (length > 0) ++deepTexts;
            rawLines += stats.rawLines;
            statements += stats.statements;
            MemFree(text);
            benchmark::DoNotOptimize(length);
        });
    }
    SetCounters(state, set, subset);
    state.counters["deep_texts"] = static_cast<double>(deepTexts);
    state.counters["deep_failed"] = static_cast<double>(failed);
    state.counters["statements"] = static_cast<double>(statements);
    state.counters["raw_lines"] = static_cast<double>(rawLines);
}

// The host account's peak during deep normalization of each script alone (the strict
// normalizer's tree is not held), above what was held before, per UTF-16 byte of the script: the
// most of any script of at least 16 KiB (smaller ones are mostly the fixed records), and the sum
// of the peaks over the sum of their bytes.
void BM_DeepPeakMemory(benchmark::State& state, bench::Corpus corpus) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, Subset::kAll)) return;
    constexpr size_t kLeast = 16 * 1024;
    double most = 0, mostBytes = 0;
    uint64_t peaks = 0, bytes = 0, scripts = 0;
    for (auto _ : state) {
        most = mostBytes = 0;
        peaks = bytes = scripts = 0;
        for (const auto& p : set.utf16) {
            if (p.size() < kLeast) continue;
            const host::MemoryAccount before = host::Account();
            host::ResetPeak();
            char* text = nullptr;
            uint32_t length = 0;
            DeepStats stats{};
            const res r = DeepNormalize(p.data(), static_cast<uint32_t>(p.size()), &text, &length, &stats);
            const uint64_t peak = host::Account().peakBytes - (before.liveBytes + before.poolBytes);
            if (r == RES_OK) MemFree(text);
            const double perByte = static_cast<double>(peak) / static_cast<double>(p.size());
            if (perByte > most) {
                most = perByte;
                mostBytes = static_cast<double>(p.size());
            }
            peaks += peak;
            bytes += p.size();
            ++scripts;
        }
    }
    state.counters["scripts_measured"] = static_cast<double>(scripts);
    state.counters["peak_per_input_byte_max"] = most;
    state.counters["max_script_input_bytes"] = mostBytes;
    state.counters["peak_per_input_byte_all"] = bytes ? static_cast<double>(peaks) / static_cast<double>(bytes) : 0;
}

#ifdef AMSIMOD_BENCH_TREESITTER
// The reference parser builds its syntax tree of each script from the same UTF-16 bytes and frees
// it; one parser object serves every script. Scripts its grammar does not fully know parse with
// error nodes, counted in parses_with_errors.
void BM_Parser(benchmark::State& state, bench::Corpus corpus, Subset subset) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (Empty(state, set, subset)) return;
    TSParser* parser = ts_parser_new();
    if (!ts_parser_set_language(parser, tree_sitter_powershell())) {
        ts_parser_delete(parser);
        state.SkipWithError("the reference parser rejects its grammar");
        return;
    }
    auto parse = [&](size_t i) {
        const auto& p = set.utf16[i];
        return ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(p.data()),
                                               static_cast<uint32_t>(p.size()), TSInputEncodingUTF16LE);
    };
    size_t withErrors = 0;
    for (auto _ : state) {
        withErrors = 0;
        ForEach(set, subset, [&](size_t i) {
            TSTree* tree = parse(i);
            withErrors += ts_node_has_error(ts_tree_root_node(tree)) ? 1 : 0;
            ts_tree_delete(tree);
        });
    }
    ts_parser_delete(parser);
    SetCounters(state, set, subset);
    state.counters["parses_with_errors"] = static_cast<double>(withErrors);
}
#endif

const bool kRegistered = bench::OnEveryCorpus([](const bench::Corpus& c) {
    const std::string prefix = "scripts/" + c.label + "/";
    auto add = [&](const std::string& name, auto fn, auto... args) {
        return benchmark::RegisterBenchmark((prefix + name).c_str(), fn, c, args...)->Unit(benchmark::kMillisecond);
    };
    add("memcpy", BM_Memcpy)->Unit(benchmark::kMicrosecond);
    add("bytescan", BM_ByteScan)->Unit(benchmark::kMicrosecond);
#ifdef AMSIMOD_BENCH_TREESITTER
    add("parser_all", BM_Parser, Subset::kAll)->MinTime(1.0);
    add("parser_accepted", BM_Parser, Subset::kAccepted)->MinTime(1.0);
#endif
    add("strict_accepted", BM_Strict, Subset::kAccepted)->MinTime(1.0);
    add("strict_all", BM_Strict, Subset::kAll)->MinTime(1.0);
    add("default_path", BM_Deep, true, Subset::kAll)->MinTime(1.0);
    add("deep_only", BM_Deep, false, Subset::kAll)->MinTime(1.0);
    add("default_path_accepted", BM_Deep, true, Subset::kAccepted)->MinTime(1.0);
    add("deep_accepted", BM_Deep, false, Subset::kAccepted)->MinTime(1.0);
    add("deep_peak_memory", BM_DeepPeakMemory)->Iterations(1);
});

}  // namespace
