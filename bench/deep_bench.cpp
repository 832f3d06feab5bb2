// Deep normalization: throughput over each corpus class, its time against the strict normalizer
// on the scripts both accept, and its reach over the real-looking scripts (admin, module,
// freeform): the share that get a deep file and the share of raw lines among all statements.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/bench_support.h"
#include "bench/part_loops.h"
#include "normalizer/deep.h"

namespace {

// One named set of scripts, shared by the deep and the strict benchmarks. GetDeepInput sets error
// exactly when parts stays empty, so a caller tests error before it runs anything.
struct DeepInput {
    std::vector<std::vector<uint8_t>> parts;   // UTF-16 scripts
    uint64_t bytes = 0;
    std::string error;
};

// The text is returned to the module through MemFree, and only after success. Both the
// normalization and the free fall inside the time of whoever calls this.
res DeepOnce(const std::vector<uint8_t>& utf16, uint32_t* length, DeepStats* stats) {
    char* text = nullptr;
    res r = DeepNormalize(utf16.data(), static_cast<uint32_t>(utf16.size()), &text, length, stats);
    if (r == RES_OK) MemFree(text);
    return r;
}

// "class" or "class:both" (only the scripts the strict normalizer accepts); "mixed" is every class.
const DeepInput& GetDeepInput(const std::string& name) {
    // Kept for the life of the process: the library may call a benchmark function several times
    // while it settles the iteration count, and the corpus is read and filtered on the first call
    // alone. The returned reference stays valid when other names are added.
    static std::map<std::string, std::unique_ptr<DeepInput>> cache;
    // A null pointer here means the name has not been loaded yet. A load that found nothing is
    // kept too, with its error.
    auto& slot = cache[name];
    if (slot) return *slot;
    slot = std::make_unique<DeepInput>();
    // "admin:both" splits at 5 into class "admin" with the filter on; plain "admin" has no colon,
    // so substr takes the whole name.
    const size_t colon = name.find(':');
    const std::string cls = name.substr(0, colon);
    const bool both = colon != std::string::npos;
    for (auto& s : bench::LoadCorpus(cls == "mixed" ? "" : cls)) {
        if (both && bench::NormalizeOnce(s.utf16) != RES_OK) continue;
        // The size has to be added before the next line moves the vector out of s.
        slot->bytes += s.utf16.size();
        slot->parts.push_back(std::move(s.utf16));
    }
    if (slot->parts.empty()) slot->error = "no corpus script for " + name;
    return *slot;
}

// Call it after the timing loop, when iterations() is final. Halving the UTF-16 bytes gives code
// units, which equals source bytes for ASCII text: a 1000-character script counts as 2000 bytes
// processed and 1000 source bytes.
void Counters(benchmark::State& state, const DeepInput& in) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes));
    state.counters["source_bytes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * in.bytes / 2), benchmark::Counter::kIsRate);
    state.counters["scripts"] = static_cast<double>(in.parts.size());
}

void BM_Deep(benchmark::State& state, std::string name) {
    const DeepInput& in = GetDeepInput(name);
    if (!in.error.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    const bool ran = bench::RunOnEach(state, in.parts, "a deep normalization failed",
                                      [](const std::vector<uint8_t>& p, uint32_t* length) {
                                          DeepStats stats{};
                                          return DeepOnce(p, length, &stats);
                                      });
    if (ran) Counters(state, in);
}

// The strict normalizer over the same scripts, for the ratio.
void BM_Strict(benchmark::State& state, std::string name) {
    // The same cached entry as the deep run of that name, so both time identical bytes.
    const DeepInput& in = GetDeepInput(name);
    if (!in.error.empty()) {
        state.SkipWithError(in.error.c_str());
        return;
    }
    const bool ran = bench::RunOnEach(state, in.parts, "a strict normalization failed",
                                      [](const std::vector<uint8_t>& p, uint32_t* length) {
                                          return bench::NormalizeOnce(p, length);
                                      });
    if (ran) Counters(state, in);
}

// One pass over the real-looking scripts: how many get a deep file (and a strict one), and the
// share of raw lines among the statements.
void BM_Coverage(benchmark::State& state) {
    double scripts = 0, deepFiles = 0, strictFiles = 0, statements = 0, rawLines = 0, evaluated = 0, payloads = 0;
    for (auto _ : state) {
        // Reset per pass, so the counters describe a single pass and not a sum over iterations.
        scripts = deepFiles = strictFiles = statements = rawLines = evaluated = payloads = 0;
        for (const char* cls : {"admin", "module", "freeform"}) {
            for (const auto& s : bench::LoadCorpus(cls)) {
                scripts++;
                uint32_t length = 0, strictLength = 0;
                DeepStats stats{};
                // An empty result does not count as a deep file. Statements and raw lines come
                // from counted files alone: with 10 scripts, 8 deep files, 200 statements and 10
                // raw lines, the shares are 0.8 and 0.05.
                if (DeepOnce(s.utf16, &length, &stats) == RES_OK && length > 0) {
                    deepFiles++;
                    statements += stats.statements;
                    rawLines += stats.rawLines;
                    evaluated += stats.evaluated;
                    payloads += stats.payloads;
                }
                if (bench::NormalizeOnce(s.utf16, &strictLength) == RES_OK && strictLength > 0) strictFiles++;
            }
        }
    }
    state.counters["scripts"] = scripts;
    state.counters["deep_file_share"] = scripts > 0 ? deepFiles / scripts : 0;
    state.counters["strict_file_share"] = scripts > 0 ? strictFiles / scripts : 0;
    state.counters["raw_line_share"] = statements > 0 ? rawLines / statements : 0;
    state.counters["statements"] = statements;
    state.counters["raw_lines"] = rawLines;
    state.counters["evaluated"] = evaluated;
    state.counters["payloads"] = payloads;
}

// Runs during static initialization, before main binds the module, so it hands over names only;
// the corpus is loaded when a benchmark runs.
const bool kRegistered = [] {
    for (const char* name : {"admin", "module", "obfuscated", "freeform", "mixed"}) {
        benchmark::RegisterBenchmark((std::string("deep/") + name).c_str(), BM_Deep, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
    // Each name is registered twice over the same scripts, so deep/admin:both against
    // deep_strict/admin:both gives the ratio.
    for (const char* name : {"admin:both", "module:both", "obfuscated:both", "mixed:both"}) {
        benchmark::RegisterBenchmark((std::string("deep/") + name).c_str(), BM_Deep, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
        benchmark::RegisterBenchmark((std::string("deep_strict/") + name).c_str(), BM_Strict, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
    benchmark::RegisterBenchmark("deep_coverage/real", BM_Coverage)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
