#!/usr/bin/env bash
# Records what a build writes for every script under the given folders, so that two builds (or
# a build before and after a change) can be compared byte for byte:
#
#   tools/snapshot-outputs.sh BUILD_DIR SNAPSHOT_DIR FOLDER...
#   diff -r SNAPSHOT_A SNAPSHOT_B
#
# For each file and each mode (strict: --strict; default: the normalized text; deep: --deep) the
# snapshot holds, in one file, the text and statistics written to standard output, the messages
# written to standard error and the exit code. Files are named after their path below the folder
# given, prefixed with the folder's own name, with "/" as "%", so that snapshots taken from two
# checkouts compare.
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
snapshot="$2"
shift 2
mkdir -p "$snapshot"/strict "$snapshot"/default "$snapshot"/deep
export AMSISCAN="$build_dir/amsiscan" SNAPSHOT="$(cd "$snapshot" && pwd)"
one() {
    local file="$1" rel="${1#"$ROOT"/}" name mode
    name="$(basename "$ROOT")%${rel//\//%}"
    for mode in strict default deep; do
        local flag=()
        case "$mode" in strict) flag=(--strict) ;; deep) flag=(--deep) ;; esac
        {
            (cd "$ROOT" && "$AMSISCAN" normalize --stats --no-progress -j 1 "${flag[@]}" "$rel" 2>&1)
            echo "# exit $?"
        } >"$SNAPSHOT/$mode/$name" || true
    done
}
export -f one
for folder in "$@"; do
    export ROOT="$(cd "$folder" && pwd)"
    find "$ROOT" -type f \( -name '*.ps1' -o -name '*.psm1' -o -name '*.psd1' \) -print0 | sort -z |
        xargs -0 -n 8 -P "$(nproc)" bash -c 'for f in "$@"; do one "$f"; done' _
done
echo "snapshot-outputs: $(find "$SNAPSHOT/deep" -type f | wc -l) files in $SNAPSHOT"
