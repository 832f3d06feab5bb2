#!/usr/bin/env bash
# Checks that the Windows build normalizes exactly like the Linux build: runs
# `amsiscan normalize --stats` of both builds over the bundled samples and compares the output
# byte for byte.
#
#   tools/compare-normalize.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR]   (default: build build-win)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
linux_dir="${1:-build}"
windows_dir="${2:-build-win}"
source tools/wine-env.sh

samples=(examples/*.ps1)
out="$(mktemp -d)"
"$linux_dir/amsiscan" normalize --stats --no-progress -j 1 "${samples[@]}" >"$out/linux.txt" 2>/dev/null
"$WINE" "$windows_dir/amsiscan.exe" normalize --stats --no-progress -j 1 "${samples[@]}" >"$out/windows.txt" 2>/dev/null
status=0
if ! cmp "$out/linux.txt" "$out/windows.txt"; then
    diff "$out/linux.txt" "$out/windows.txt" | head -20 >&2 || true
    status=1
elif [ ! -s "$out/linux.txt" ]; then
    echo "compare-normalize: no output" >&2
    status=1
else
    echo "compare-normalize: ${#samples[@]} samples, $(wc -c <"$out/linux.txt") bytes, identical"
fi
rm -rf "$out"
exit "$status"
