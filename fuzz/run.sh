#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#
#   fuzz/run.sh [SECONDS] [BUILD_DIR]    default: 60 seconds each, build-fuzz/
#
# Each target starts from its seed corpus in fuzz/corpus/NAME/ (new inputs go to a working copy
# in BUILD_DIR/corpus/NAME/, the seeds stay as they are). A crash, a sanitizer report, a leak or
# a failed check stops that target; its reproducer is saved in BUILD_DIR/artifacts/NAME/ and the
# script fails after running the others. Reproduce with: BUILD_DIR/fuzz/fuzz_NAME FILE
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build_dir="${2:-$source_dir/build-fuzz}"

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAMSIMOD_FUZZ=ON -DAMSIMOD_TESTS=OFF -DAMSIMOD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target fuzzers -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# Targets that read PowerShell text take the dictionary of its operators, types and methods.
declare -A dictionary=([evaluator]=powershell.dict [deep]=powershell.dict [amsi_deep]=powershell.dict)
failed=()
for corpus in "$source_dir"/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    work="$build_dir/corpus/$name"
    artifacts="$build_dir/artifacts/$name"
    mkdir -p "$work" "$artifacts"
    options=()
    if [ -n "${dictionary[$name]:-}" ]; then options+=(-dict="$source_dir/fuzz/${dictionary[$name]}"); fi
    echo "fuzz: $name for ${seconds}s (artifacts in $artifacts)"
    if ! "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
            -max_len=65536 -print_final_stats=1 "${options[@]}" -artifact_prefix="$artifacts/" "$work" "$corpus" \
            >"$build_dir/fuzz_$name.log" 2>&1; then
        tail -n 60 "$build_dir/fuzz_$name.log"
        echo "fuzz: $name FAILED; reproducer(s) in $artifacts:" && ls -l "$artifacts"
        failed+=("$name")
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build_dir/fuzz_$name.log" | tail -n 2 || true
        grep -E '^stat::(average_exec_per_sec|peak_rss_mb)' "$build_dir/fuzz_$name.log" || true
    fi
done
if [ "${#failed[@]}" -gt 0 ]; then
    echo "fuzz: failed: ${failed[*]}"
    exit 1
fi
echo "fuzz: all targets ran clean"
