// The command line's decoding of script files to UTF-16 (tools/decode.cpp), on the mixed corpus
// as it is stored (ASCII with a few UTF-8 characters), on text that is mostly three-byte UTF-8
// characters, and on UTF-16LE with its byte-order mark. MB/s of input bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/shapes.h"
#include "tests/support/utf16.h"
#include "tools/decode.h"

namespace {

constexpr size_t kBytes = 8 << 20;

std::string Input(const std::string& kind) {
    std::string corpus = bench::CorpusScript("", kBytes);
    if (kind == "utf8_corpus") return corpus;
    if (kind == "utf8_wide") {
        std::string out;
        for (size_t i = 0; out.size() < kBytes; ++i) out += i % 8 == 0 ? "x = " : "\xE2\x94\x82";
        return out;
    }
    return testutf16::Utf16Text(corpus, false, true);
}

void BM_Decode(benchmark::State& state, std::string kind) {
    const std::string input = Input(kind);
    if (input.size() < kBytes) {
        state.SkipWithError("no input (corpus missing?)");
        return;
    }
    size_t units = 0;
    for (auto _ : state) {
        amsiscan::DecodedScript script = amsiscan::DecodeScript(input);
        units = script.text.size();
        benchmark::DoNotOptimize(script.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["units"] = static_cast<double>(units);
}

const bool kRegistered = [] {
    for (const char* kind : {"utf8_corpus", "utf8_wide", "utf16le_corpus"})
        benchmark::RegisterBenchmark((std::string("decode/") + kind).c_str(), BM_Decode, std::string(kind))
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
