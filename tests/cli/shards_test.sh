#!/bin/sh
# The batch recipe of the README: a list of inputs split into shards by GNU parallel, each shard
# scanned by its own amsiscan (--files-from -), the JSON lines merged by tools/merge-results.py.
# The merged records, summary and exit code must be those of one scan over the whole list.
#
#   shards_test.sh AMSISCAN SOURCE PYTHON
set -eu
amsiscan=$1 source=$2 python=$3
if ! command -v parallel >/dev/null 2>&1; then
    echo "shards_test: GNU parallel is not installed (tools/setup.sh installs it); skipped"
    exit 77
fi
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail() { echo "shards_test: $*" >&2; exit 1; }
cd "$source"
scan="$amsiscan scan --json --no-progress -j 2 --rules examples/rules"

# The bundled samples, and one path that cannot be read, so that the merged exit code is 2 and the
# summary counts a problem.
{ find examples -name '*.ps1' | sort; echo examples/missing.ps1; } >"$top/all.list"
[ "$(wc -l <"$top/all.list")" -eq 5 ] || fail "expected 4 samples and a missing path: $(cat "$top/all.list")"

set +e
$scan --files-from "$top/all.list" >"$top/one.jsonl" 2>"$top/one.err"
one=$?
# Two shards (at most 3 paths each), run as jobs on this machine (":" is the local host for
# --sshlogin; a list of hosts spreads the shards over them).
parallel --will-cite --pipe -N 3 --sshlogin : $scan --files-from - <"$top/all.list" >"$top/shards.jsonl" 2>"$top/shards.err"
"$python" "$source/tools/merge-results.py" "$top/shards.jsonl" >"$top/merged.jsonl" 2>"$top/merged.err"
merged=$?
set -e

[ "$one" -eq 2 ] || fail "one scan exited $one: $(cat "$top/one.err")"
[ "$merged" -eq "$one" ] || fail "the merge exited $merged, one scan $one"
[ "$(grep -c '^inputs ' "$top/shards.err")" -eq 2 ] || fail "not two shards: $(cat "$top/shards.err")"
# Each shard ends its lines with its summary, which the merge counts anew.
[ "$(grep -c '^{"summary":' "$top/shards.jsonl")" -eq 2 ] || fail "not two shards' summary lines"

# The same records as parsed data, sorted by path, and the same summary object, timing fields
# aside; the same summary line.
"$python" - "$top/one.jsonl" "$top/merged.jsonl" <<'PY' || fail "the merged records differ from one scan's"
import json, sys

def untimed(value):
    if isinstance(value, dict):
        return {k: untimed(v) for k, v in value.items() if not any(t in k for t in ("elapsed", "seconds", "time"))}
    if isinstance(value, list):
        return [untimed(v) for v in value]
    return value

def lines(name):
    with open(name, encoding="utf-8") as f:
        parsed = [untimed(json.loads(line)) for line in f if line.strip()]
    records = sorted((r for r in parsed if "path" in r), key=lambda r: r["path"])
    return records, [r for r in parsed if "path" not in r]

one, merged = lines(sys.argv[1]), lines(sys.argv[2])
if len(one[0]) != 5 or len(one[1]) != 1 or one != merged:
    sys.exit(f"one scan: {json.dumps(one)}\nmerged: {json.dumps(merged)}")
PY
expected=$(grep '^inputs ' "$top/one.err" | sed 's/, elapsed [0-9.]* s$//')
[ "$(cat "$top/merged.err")" = "$expected" ] ||
    fail "the merged summary differs: $(cat "$top/merged.err") != $expected"
grep -q 'unreadable 1: cannot be read 1' "$top/merged.err" || fail "the summary misses the unreadable path"
echo "shards_test: $expected"
