// The benchmark program's entry: binds the module to the host once, then runs the benchmarks.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
    // The host allocates with malloc. glibc raises its mmap and trim thresholds after the first
    // large block is freed, so that later benchmarks would find memory kept from earlier ones
    // and skip the page faults and returns a fresh process pays. Fixing the thresholds at their
    // defaults makes every benchmark see the heap a fresh process sees, whatever ran before.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::string error;
    if (!bench::BindModule(&error)) {
        std::fprintf(stderr, "amsimod_bench: cannot bind the module: %s\n", error.c_str());
        return 2;
    }
    benchmark::AddCustomContext("corpus", bench::CorpusDir());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::UnbindModule();
    return 0;
}
