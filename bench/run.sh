#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: checks that the generated corpus normalizes, runs
# every benchmark, times the command lines as whole processes beside the rule engine's scanner,
# keeps the raw figures as JSON and prints a summary with the ratios and the goals.
#
#   bench/run.sh [--build DIR] [--corpus [LABEL=]DIR]... [--repetitions K] [--no-processes]
#                [--baseline AMSISCAN] [amsimod_bench options, e.g. --benchmark_filter=paged]
#
# DIR defaults to build-bench/ at the top of the tree; the figures go to DIR/bench-results.json
# and DIR/process-results.json. Each --corpus folder (real scripts, e.g. /work/shared/corpus, read
# where it is) is measured script by script and as whole processes, and so is the generated
# corpus after it. K is the number of rounds of the whole-process timings (default 7), whose
# medians are reported; --no-processes leaves them out. --baseline names the amsiscan of another
# build, whose command lines are timed in the same rounds, side by side.
# The reference parser (bench/treesitter/fetch.sh) is fetched into DIR/treesitter and measured
# beside the normalizer; where npm or the registry is not at hand the run goes on without it. The
# rule engine's scanner (Debian's yara) is installed when it is missing, as tools/setup.sh
# installs packages; without it the run goes on without the comparison.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
repetitions=7
processes=1
corpora=()     # --corpus options for both programs
baseline=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$2; shift 2 ;;
        --corpus) corpora+=(--corpus "$2"); shift 2 ;;
        --corpus=*) corpora+=(--corpus "${1#--corpus=}"); shift ;;
        --repetitions) repetitions=$2; shift 2 ;;
        --no-processes) processes=0; shift ;;
        --baseline) baseline=(--baseline "$2"); shift 2 ;;
        *) break ;;
    esac
done
mkdir -p "$build"
reference="$build/treesitter"
if ! "$top/bench/treesitter/fetch.sh" "$reference"; then
    echo "run.sh: the reference parser is not at hand; its benchmarks are left out" >&2
    reference=""
fi
if [ "$processes" = 1 ] && ! command -v yara >/dev/null 2>&1; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 && sudo=(sudo) || sudo=(false)
    fi
    echo "run.sh: installing yara"
    { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends yara >/dev/null; } ||
        echo "run.sh: yara could not be installed (root or sudo needed); the comparison with it is left out" >&2
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DAMSIMOD_BENCH=ON -DAMSIMOD_TESTS=OFF \
    -DAMSIMOD_BENCH_TREESITTER="$reference" >/dev/null
cmake --build "$build" -j"$(nproc)" --target amsimod_bench corpus_check amsiscan amsimod
"$build/bench/corpus_check"
"$build/bench/amsimod_bench" "${corpora[@]}" --benchmark_out="$build/bench-results.json" --benchmark_out_format=json "$@"
results=("$build/bench-results.json")
if [ "$processes" = 1 ]; then
    python3 "$top/bench/processes.py" --amsiscan "$build/amsiscan" --rules "$top/bench/rules/bench.yar" \
        --repetitions "$repetitions" --out "$build/process-results.json" "${baseline[@]}" \
        "${corpora[@]}" --corpus "generated=$top/bench/corpus"
    results+=("$build/process-results.json")
fi
python3 "$top/bench/summarize.py" "${results[@]}"
