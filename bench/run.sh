#!/bin/sh
# Builds the benchmarks (Release) and runs them: checks that the corpus normalizes, runs every
# benchmark, keeps the raw figures as JSON and prints a summary with the ratios and the goals.
#
#   bench/run.sh [--build DIR] [amsimod_bench options, e.g. --benchmark_filter=paged]
#
# DIR defaults to build-bench/ at the top of the tree; the figures go to DIR/bench-results.json.
# The reference parser (bench/treesitter/fetch.sh) is fetched into DIR/treesitter and measured
# beside the normalizer; where npm or the registry is not at hand the run goes on without it.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
if [ "${1:-}" = "--build" ]; then
    build=$2
    shift 2
fi
mkdir -p "$build"
reference="$build/treesitter"
if ! "$top/bench/treesitter/fetch.sh" "$reference"; then
    echo "run.sh: the reference parser is not at hand; its benchmarks are left out" >&2
    reference=""
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DAMSIMOD_BENCH=ON -DAMSIMOD_TESTS=OFF \
    -DAMSIMOD_BENCH_TREESITTER="$reference" >/dev/null
cmake --build "$build" -j"$(nproc)" --target amsimod_bench corpus_check amsiscan amsimod
"$build/bench/corpus_check"
"$build/bench/amsimod_bench" --benchmark_out="$build/bench-results.json" --benchmark_out_format=json "$@"
python3 "$top/bench/summarize.py" "$build/bench-results.json"
