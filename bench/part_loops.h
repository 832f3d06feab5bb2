// The timed loops the benchmarks run over a set of UTF-16 scripts: one operation on every script
// per iteration, and the two bounds measured beside the normalizers on the same bytes (a plain
// memcpy and a one-pass byte scan).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "module/module.h"

namespace bench {

using Parts = std::vector<std::vector<uint8_t>>;

// once(script, &length) on every script in each iteration; false, with `failure` as the
// benchmark's error, as soon as one does not return RES_OK.
template <typename Once>
bool RunOnEach(benchmark::State& state, const Parts& parts, const char* failure, Once&& once) {
    for (auto _ : state) {
        for (const auto& p : parts) {
            uint32_t length = 0;
            if (once(p, &length) != RES_OK) {
                state.SkipWithError(failure);
                return false;
            }
            benchmark::DoNotOptimize(length);
        }
    }
    return true;
}

// Copies every script into a buffer of `largest` bytes in each iteration.
inline void CopyEach(benchmark::State& state, const Parts& parts, size_t largest) {
    std::vector<uint8_t> dest(largest);
    for (auto _ : state) {
        for (const auto& p : parts) {
            std::memcpy(dest.data(), p.data(), p.size());
            benchmark::DoNotOptimize(dest.data());
            benchmark::ClobberMemory();
        }
    }
}

// One pass over every byte of every script in each iteration, counting statement separators and
// line ends.
inline void ScanEach(benchmark::State& state, const Parts& parts) {
    for (auto _ : state) {
        for (const auto& p : parts) {
            const uint8_t* b = p.data();
            const size_t n = p.size();
            uint64_t count = 0;
            for (size_t i = 0; i < n; ++i) count += (b[i] == ';') | (b[i] == '\n');
            benchmark::DoNotOptimize(count);
        }
    }
}

}  // namespace bench
