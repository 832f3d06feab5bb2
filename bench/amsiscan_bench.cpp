// The command line end to end: `amsiscan scan` over each corpus folder with a small rule set, on
// one worker and on one worker per core. Skipped when the binary or its scan command is missing.
// bench/processes.py measures the same commands, and the rule engine's own scanner, with medians.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "bench/bench_support.h"

extern char** environ;

namespace {

// Runs the binary with its output sent to /dev/null; the exit code, or -1 when it could not run
// or ended by a signal.
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The bytes of the script files amsiscan collects from the folder.
uint64_t CorpusBytes(const std::string& dir) {
    uint64_t total = 0;
    for (const auto& f : bench::ScriptFiles(dir)) total += std::filesystem::file_size(f);
    return total;
}

void BM_AmsiscanScan(benchmark::State& state, bench::Corpus corpus) {
    const unsigned jobs = state.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                                              : static_cast<unsigned>(state.range(0));
    const std::string binary = AMSISCAN_BINARY;
    if (access(binary.c_str(), X_OK) != 0) {
        state.SkipWithError("amsiscan is not built");
        return;
    }
    const std::vector<std::string> args = {binary, "scan", "--rules", AMSIMOD_BENCH_RULES, "-j", std::to_string(jobs),
                                           "--no-progress", corpus.dir};
    // Exit code 0: no match, 1: matches; anything else means the command is not usable here
    // (not built with its rule engine, or failing).
    int probe = Run(args);
    if (probe != 0 && probe != 1) {
        const std::string why = "amsiscan scan is not available (exit code " + std::to_string(probe) + ")";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        if (int rc = Run(args); rc != 0 && rc != 1) {
            state.SkipWithError("amsiscan scan failed during the run");
            return;
        }
    }
    state.counters["jobs"] = jobs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * CorpusBytes(corpus.dir)));
}

const bool kRegistered = bench::OnEveryCorpus([](const bench::Corpus& c) {
    benchmark::RegisterBenchmark(("amsiscan/" + c.label + "/scan_corpus").c_str(), BM_AmsiscanScan, c)
        ->ArgName("jobs")
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
});

}  // namespace
