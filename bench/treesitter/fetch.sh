#!/bin/sh
# Fetches the reference parser measured beside the normalizer: a generated GLR parser of the
# language and its C runtime, both from the npm registry at pinned versions. Each tarball is
# checked against its pinned SHA-512 before it is unpacked; nothing in it is run, only its C
# sources are compiled into the benchmark program.
#
#   bench/treesitter/fetch.sh DIR     unpacks into DIR/grammar and DIR/runtime
#
# Exits non-zero (and DIR holds no sources) when npm is missing, the registry cannot be reached
# or a tarball does not match.
set -eu
dir=$1
grammar="tree-sitter-powershell@0.26.4"
grammar_sha512=e51c0d5bfa8dfdc280ad9634ce7bd3386f8e5926aeec081e9792b403c290e4db9bc3fe12c99e4a0b4d91282698700daeaf9510f1eb32c5ef7eeb25eea7631793
runtime="tree-sitter@0.25.1"
runtime_sha512=9ab70476462d1dfacad40e9fb373ba171901a344228395d45ea1e1c54390bb46e63e8d34405e17692c7879da5acdd1f0c674828e518a1a022a59d68de1dbd32c

if [ -f "$dir/grammar/src/parser.c" ] && [ -f "$dir/runtime/vendor/tree-sitter/lib/src/lib.c" ]; then
    exit 0
fi
command -v npm >/dev/null 2>&1 || { echo "fetch.sh: npm not found" >&2; exit 1; }
rm -rf "$dir/grammar" "$dir/runtime" "$dir/packs"
mkdir -p "$dir/packs"

# fetch NAME@VERSION SHA512 SUBDIR
fetch() {
    tarball=$(cd "$dir/packs" && npm pack --silent "$1" 2>/dev/null | tail -n 1)
    [ -n "$tarball" ] && [ -f "$dir/packs/$tarball" ] || { echo "fetch.sh: cannot fetch $1" >&2; return 1; }
    got=$(sha512sum "$dir/packs/$tarball" | cut -d ' ' -f 1)
    if [ "$got" != "$2" ]; then
        echo "fetch.sh: $1 does not match its pinned SHA-512" >&2
        return 1
    fi
    mkdir -p "$dir/$3"
    tar -xzf "$dir/packs/$tarball" -C "$dir/$3" --strip-components=1 || return 1
}
if ! { fetch "$grammar" "$grammar_sha512" grammar && fetch "$runtime" "$runtime_sha512" runtime; }; then
    rm -rf "$dir/grammar" "$dir/runtime"
    exit 1
fi
