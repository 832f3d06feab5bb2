// The benchmark program's entry: takes the corpora named with --corpus, binds the module to the
// host once, then runs the benchmarks.
//
//   amsimod_bench [--corpus [LABEL=]DIR]... [Google Benchmark options]
//
// Each folder given (and after them the generated corpus, as "generated") gets the scripts/
// benchmarks over all its .ps1, .psm1 and .psd1 files; the label names them (default: the
// folder's name).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
    // The host allocates with malloc. glibc raises its mmap and trim thresholds after the first
    // large block is freed, so that later benchmarks would find memory kept from earlier ones
    // and skip the page faults and returns a fresh process pays. Fixing the thresholds at their
    // defaults makes every benchmark see the heap a fresh process sees, whatever ran before.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    // --corpus DIR and --corpus=DIR are taken out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--corpus") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "amsimod_bench: --corpus needs a folder\n");
                return 1;
            }
            value = argv[++i];
        } else if (std::strncmp(argv[i], "--corpus=", 9) == 0) {
            value = argv[i] + 9;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        std::string why;
        if (!bench::AddCorpus(value, &why)) {
            std::fprintf(stderr, "amsimod_bench: %s\n", why.c_str());
            return 1;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    bench::RegisterCorpusBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::string error;
    if (!bench::BindModule(&error)) {
        std::fprintf(stderr, "amsimod_bench: cannot bind the module: %s\n", error.c_str());
        return 2;
    }
    benchmark::AddCustomContext("corpus", bench::CorpusDir());
    // Every corpus is read, decoded and sorted into accepted and refused scripts once, here, so
    // that no benchmark (nor a profile of one) carries that work.
    std::string corpora;
    for (const bench::Corpus& c : bench::Corpora()) {
        bench::Scripts(c);
        corpora += (corpora.empty() ? "" : ";") + c.label + "=" + c.dir;
    }
    benchmark::AddCustomContext("corpora", corpora);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::UnbindModule();
    return 0;
}
