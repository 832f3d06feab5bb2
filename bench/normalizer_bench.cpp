// Normalizer throughput: parse + generate + free over each corpus class and each script shape,
// beside the bounds on the same input: a plain memcpy and a one-pass byte scan, and, when it is
// compiled in, a generated GLR parser of the language parsing the same UTF-16 input.
#include <benchmark/benchmark.h>
#ifdef AMSIMOD_BENCH_TREESITTER
#include <tree_sitter/api.h>
extern "C" const TSLanguage* tree_sitter_powershell(void);
#endif

#include <map>
#include <memory>

#include "bench/part_loops.h"
#include "bench/shapes.h"

namespace {

struct Input {
    std::vector<std::vector<uint8_t>> parts;   // UTF-16 scripts, each normalized on its own
    uint64_t bytes = 0;                        // UTF-16 bytes of all parts
    size_t largest = 0;
    size_t rejected = 0;                       // corpus files the normalizer refuses (left out)
    std::string error;
};

void AddPart(Input* in, std::vector<uint8_t> utf16) {
    in->bytes += utf16.size();
    in->largest = std::max(in->largest, utf16.size());
    in->parts.push_back(std::move(utf16));
}

// Inputs are built on first use, after the module is bound, and kept for the whole run.
const Input& GetInput(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Input>> cache;
    auto& slot = cache[name];
    if (slot) return *slot;
    slot = std::make_unique<Input>();
    Input* in = slot.get();
    if (name.rfind("corpus:", 0) == 0) {
        std::string cls = name.substr(7);
        std::vector<bench::Script> scripts = bench::LoadCorpus(cls == "mixed" ? "" : cls);
        for (auto& s : scripts) {
            if (bench::NormalizeOnce(s.utf16) != RES_OK) {
                ++in->rejected;
                continue;
            }
            AddPart(in, std::move(s.utf16));
        }
        if (in->parts.empty()) in->error = "no corpus script of class " + cls + " normalizes";
    } else {
        std::string text;
        if (name == "shape:short") text = bench::ShortStatements(50000);
        if (name == "shape:nested") text = bench::DeepNesting(32, 1 << 20);
        if (name == "shape:longtokens") text = bench::LongStringTokens(1 << 20);
        std::vector<uint8_t> utf16 = bench::Utf16(text);
        res r = bench::NormalizeOnce(utf16);
        if (r != RES_OK) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "the normalizer refuses %s: 0x%08x", name.c_str(), r);
            in->error = buf;
        }
        AddPart(in, std::move(utf16));
    }
    return *in;
}

void SetCounters(benchmark::State& state, const Input& in) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes));
    // Throughput in characters of script source (half the UTF-16 bytes).
    state.counters["source_bytes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * in.bytes / 2), benchmark::Counter::kIsRate);
    state.counters["input_bytes"] = static_cast<double>(in.bytes);
    state.counters["scripts"] = static_cast<double>(in.parts.size());
    state.counters["rejected"] = static_cast<double>(in.rejected);
}

void BM_Normalize(benchmark::State& state, std::string name) {
    const Input& in = GetInput(name);
    if (!in.error.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    const bool ran = bench::RunOnEach(state, in.parts, "a normalization failed during the run",
                                      [](const std::vector<uint8_t>& p, uint32_t* length) {
                                          return bench::NormalizeOnce(p, length);
                                      });
    if (ran) SetCounters(state, in);
}

void BM_Memcpy(benchmark::State& state, std::string name) {
    const Input& in = GetInput(name);
    if (in.parts.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    bench::CopyEach(state, in.parts, in.largest);
    SetCounters(state, in);
}

// One pass over every byte, counting statement separators and line ends.
void BM_ByteScan(benchmark::State& state, std::string name) {
    const Input& in = GetInput(name);
    if (in.parts.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    bench::ScanEach(state, in.parts);
    SetCounters(state, in);
}

#ifdef AMSIMOD_BENCH_TREESITTER
// The reference parser builds its syntax tree of each script from the same UTF-16 bytes and
// frees it. Its grammar does not know every form the corpus uses (numbers with size suffixes
// among them): such scripts parse with error nodes, counted in parses_with_errors.
void BM_TreeSitter(benchmark::State& state, std::string name) {
    const Input& in = GetInput(name);
    if (in.parts.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    TSParser* parser = ts_parser_new();
    if (!ts_parser_set_language(parser, tree_sitter_powershell())) {
        ts_parser_delete(parser);
        state.SkipWithError("the reference parser rejects its grammar");
        return;
    }
    size_t withErrors = 0;
    for (const auto& p : in.parts) {
        TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(p.data()),
                                                       static_cast<uint32_t>(p.size()), TSInputEncodingUTF16LE);
        withErrors += ts_node_has_error(ts_tree_root_node(tree)) ? 1 : 0;
        ts_tree_delete(tree);
    }
    for (auto _ : state) {
        for (const auto& p : in.parts) {
            TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(p.data()),
                                                           static_cast<uint32_t>(p.size()), TSInputEncodingUTF16LE);
            benchmark::DoNotOptimize(tree);
            ts_tree_delete(tree);
        }
    }
    ts_parser_delete(parser);
    SetCounters(state, in);
    state.counters["parses_with_errors"] = static_cast<double>(withErrors);
}
#endif

const char* const kInputs[] = {
    "corpus:admin", "corpus:module", "corpus:obfuscated", "corpus:mixed",
    "shape:short", "shape:nested", "shape:longtokens",
};

const bool kRegistered = [] {
    for (const char* name : kInputs) {
        benchmark::RegisterBenchmark((std::string("normalize/") + name).c_str(), BM_Normalize, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
        benchmark::RegisterBenchmark((std::string("memcpy/") + name).c_str(), BM_Memcpy, std::string(name))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("bytescan/") + name).c_str(), BM_ByteScan, std::string(name))
            ->Unit(benchmark::kMicrosecond);
#ifdef AMSIMOD_BENCH_TREESITTER
        benchmark::RegisterBenchmark((std::string("treesitter/") + name).c_str(), BM_TreeSitter, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
#endif
    }
    return true;
}();

}  // namespace
