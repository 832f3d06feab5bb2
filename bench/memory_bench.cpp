// Memory held through the host while normalizing: the account's peak (MemAlloc blocks plus pool
// blocks) from before the parse to the end of generation, per input byte, for a 1 MB script of
// each corpus class and for a script of 100 000 short statements.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <functional>

#include "bench/pool_policy.h"
#include "bench/shapes.h"
#include "normalizer/deep.h"

namespace {

struct Sample {
    uint64_t inputBytes = 0;     // UTF-16 bytes handed to NormalizerParse
    uint64_t peak = 0;           // peak held above the level before the parse
    uint64_t afterParse = 0;     // held after the parse (the tree)
    uint64_t poolsAfterParse = 0;
    uint64_t poolBytesAfterParse = 0;
    uint64_t blockBytesAfterParse = 0;
    uint64_t textLength = 0;
    res result = RES_OK;
};

uint64_t Held(const host::MemoryAccount& a) { return a.liveBytes + a.poolBytes; }

// One normalization with the account read around it. The figures come from the host's
// account alone; the benchmark's own containers are not host memory.
Sample Measure(const std::vector<uint8_t>& input) {
    Sample s;
    s.inputBytes = input.size();
    const host::MemoryAccount before = host::Account();
    host::ResetPeak();
    void* context = nullptr;
    s.result = NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context);
    if (s.result != RES_OK) return s;
    const host::MemoryAccount parsed = host::Account();
    s.afterParse = Held(parsed) - Held(before);
    s.poolsAfterParse = parsed.livePools - before.livePools;
    s.poolBytesAfterParse = parsed.poolBytes - before.poolBytes;
    s.blockBytesAfterParse = parsed.liveBytes - before.liveBytes;
    uint32_t stats[9];
    char* text = nullptr;
    uint32_t length = 0;
    s.result = NormalizerGenerate(context, stats, &text, &length);
    s.peak = host::Account().peakBytes - Held(before);
    if (s.result == RES_OK) {
        s.textLength = length;
        MemFree(text);
    }
    res f = NormalizerFree(context);
    if (s.result == RES_OK) s.result = f;
    return s;
}

const std::vector<uint8_t>& Script(const std::string& name) {
    static std::map<std::string, std::unique_ptr<std::vector<uint8_t>>> cache;
    auto& slot = cache[name];
    if (!slot) {
        std::string text;
        if (name == "statements:100000")
            text = bench::ShortStatements(100000);
        else if (name.rfind("corpus:", 0) == 0)
            text = bench::CorpusScript(name == "corpus:mixed" ? "" : name.substr(7), 1000000);
        slot = std::make_unique<std::vector<uint8_t>>(bench::Utf16(text));
    }
    return *slot;
}

void BM_PeakMemory(benchmark::State& state, std::string name) {
    const std::vector<uint8_t>& input = Script(name);
    if (input.empty()) {
        state.SkipWithError("no input (corpus missing?)");
        return;
    }
    Sample s;
    for (auto _ : state) {
        s = Measure(input);
        if (s.result != RES_OK) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "normalization failed: 0x%08x", s.result);
            state.SkipWithError(buf);
            return;
        }
    }
    const double in = static_cast<double>(s.inputBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.inputBytes));
    state.counters["input_bytes"] = in;
    state.counters["peak_bytes"] = static_cast<double>(s.peak);
    state.counters["peak_per_input_byte"] = static_cast<double>(s.peak) / in;
    state.counters["peak_per_source_char"] = static_cast<double>(s.peak) / (in / 2);
    state.counters["tree_bytes"] = static_cast<double>(s.afterParse);
    state.counters["tree_pools"] = static_cast<double>(s.poolsAfterParse);
    state.counters["tree_pool_bytes"] = static_cast<double>(s.poolBytesAfterParse);
    state.counters["tree_block_bytes"] = static_cast<double>(s.blockBytesAfterParse);
    state.counters["text_bytes"] = static_cast<double>(s.textLength);
}

// Deep normalization alone: the account's peak from before DeepNormalize to its return, above
// what was held before, per UTF-16 input byte (the strict normalizer's tree is not held here).
void BM_PeakMemoryDeep(benchmark::State& state, std::string name) {
    const std::vector<uint8_t>& input = Script(name);
    if (input.empty()) {
        state.SkipWithError("no input (corpus missing?)");
        return;
    }
    uint64_t peak = 0;
    uint32_t length = 0;
    for (auto _ : state) {
        const host::MemoryAccount before = host::Account();
        host::ResetPeak();
        char* text = nullptr;
        DeepStats stats;
        res r = DeepNormalize(input.data(), static_cast<uint32_t>(input.size()), &text, &length, &stats);
        peak = host::Account().peakBytes - Held(before);
        if (r != RES_OK) {
            state.SkipWithError("deep normalization failed");
            return;
        }
        MemFree(text);
    }
    const double in = static_cast<double>(input.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["input_bytes"] = in;
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["peak_per_input_byte"] = static_cast<double>(peak) / in;
    state.counters["text_bytes"] = static_cast<double>(length);
}

// The normalized text of a script under the pools currently installed, for the check that a
// pool policy changes no result.
std::string NormalizedText(const std::vector<uint8_t>& input) {
    void* context = nullptr;
    std::string out;
    if (NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context) != RES_OK) return out;
    uint32_t stats[9];
    char* text = nullptr;
    uint32_t length = 0;
    if (NormalizerGenerate(context, stats, &text, &length) == RES_OK) {
        out.assign(text, length);
        for (uint32_t v : stats) {
            out += '|';
            out += std::to_string(v);
        }
        MemFree(text);
    }
    NormalizerFree(context);
    return out;
}

// The same measurement with a candidate pool policy in the module's slots (see pool_policy.h).
void BM_PeakMemoryPolicy(benchmark::State& state, std::string name, uint32_t first, bool doubling) {
    const std::vector<uint8_t>& input = Script(name);
    if (input.empty()) {
        state.SkipWithError("no input (corpus missing?)");
        return;
    }
    const std::string expected = NormalizedText(input);
    uint64_t peak = 0;
    for (auto _ : state) {
        bench::ScopedGrowingPool policy(first, doubling);
        if (NormalizedText(input) != expected) {
            state.SkipWithError("the pool policy changed the normalized text or statistics");
            return;
        }
        const uint64_t before = bench::ScopedGrowingPool::Held();
        bench::ScopedGrowingPool::ResetPeak();
        Sample s = Measure(input);
        if (s.result != RES_OK) {
            state.SkipWithError("normalization failed");
            return;
        }
        peak = bench::ScopedGrowingPool::Peak() - before;
    }
    const double in = static_cast<double>(input.size());
    state.counters["input_bytes"] = in;
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["peak_per_input_byte"] = static_cast<double>(peak) / in;
    state.counters["peak_per_source_char"] = static_cast<double>(peak) / (in / 2);
}

const bool kRegistered = [] {
    for (const char* name : {"corpus:mixed", "corpus:admin", "corpus:module", "corpus:obfuscated",
                             "statements:100000"}) {
        benchmark::RegisterBenchmark((std::string("peak_memory/") + name).c_str(), BM_PeakMemory, std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    for (const char* name : {"corpus:mixed", "corpus:admin", "corpus:module", "corpus:obfuscated",
                             "statements:100000"}) {
        benchmark::RegisterBenchmark((std::string("peak_memory_deep/") + name).c_str(), BM_PeakMemoryDeep,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    // Candidate pool policies on the host's arena: the one before the doubling (256 bytes, then
    // the block size; labelled "present" from when it was the host's), and geometric growth from
    // a small first block up to the requested block size. Doubling from 64 is the host's policy:
    // it gives the host's figures, a check of the experiment.
    struct Policy {
        const char* label;
        uint32_t first;
        bool doubling;
    };
    for (const char* name : {"corpus:mixed", "statements:100000"}) {
        for (Policy p : {Policy{"present_256_then_block", 256, false}, Policy{"doubling_from_256", 256, true},
                         Policy{"doubling_from_128", 128, true}, Policy{"doubling_from_64", 64, true}}) {
            benchmark::RegisterBenchmark((std::string("peak_memory_pool/") + p.label + "/" + name).c_str(),
                                         BM_PeakMemoryPolicy, std::string(name), p.first, p.doubling)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    return true;
}();

}  // namespace
