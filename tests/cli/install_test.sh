#!/bin/sh
# cmake --install into a temporary prefix: the command, the module, the manual page, the bash
# completion and the merge of shards' results are where GNUInstallDirs puts them, and the installed command runs and finds its
# module, there and after the installed tree is moved.
#
#   install_test.sh CMAKE BUILD SOURCE BINDIR LIBDIR MANDIR DATADIR VERSION
set -eu
cmake=$1 build=$2 source=$3 bindir=$4 libdir=$5 mandir=$6 datadir=$7 version=$8
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$top/prefix" >"$top/install.log" || fail "cmake --install failed: $(cat "$top/install.log")"
for file in "$bindir/amsiscan" "$libdir/libamsimod.so" "$mandir/man1/amsiscan.1" \
            "$datadir/bash-completion/completions/amsiscan"; do
    [ -f "$top/prefix/$file" ] || fail "$file is not installed"
done
[ -x "$top/prefix/$bindir/amsiscan" ] || fail "amsiscan is not executable"
[ -x "$top/prefix/$bindir/amsiscan-merge" ] || fail "amsiscan-merge is not installed"

# The installed command: its version, and the module it found.
check_runs() {
    amsiscan=$1/$bindir/amsiscan
    "$amsiscan" --version >"$top/version" || fail "$amsiscan --version failed"
    [ "$(head -n 1 "$top/version")" = "amsiscan $version" ] || fail "--version says: $(cat "$top/version")"
    grep -qx "module: $1/$libdir/libamsimod.so" "$top/version" || fail "--version names another module: $(cat "$top/version")"
    # A bundled example normalized by the installed command as by the built one.
    "$amsiscan" normalize --no-progress "$source/examples/dropper-concat.ps1" >"$top/installed.txt" ||
        fail "the installed amsiscan could not normalize an example"
    "$build/amsiscan" normalize --no-progress "$source/examples/dropper-concat.ps1" >"$top/built.txt"
    cmp -s "$top/installed.txt" "$top/built.txt" || fail "the installed amsiscan normalizes otherwise"
}
check_runs "$top/prefix"
# The merge, where python3 is at hand: a record that matched, and scan's exit code for it.
if command -v python3 >/dev/null 2>&1; then
    set +e
    echo '{"path":"a.ps1","bytes":1,"status":"scanned","problems":[],"matches":[{"rule":"R"}]}' |
        "$top/prefix/$bindir/amsiscan-merge" - >"$top/merged" 2>"$top/merged.err"
    code=$?
    set -e
    [ "$code" -eq 1 ] && grep -q '^inputs 1 (scanned 1,.*matched 1$' "$top/merged.err" ||
        fail "amsiscan-merge exited $code: $(cat "$top/merged.err")"
fi
mv "$top/prefix" "$top/moved"
check_runs "$top/moved"

# The manual page is roff made from the table of options.
man=$top/moved/$mandir/man1/amsiscan.1
head -n 1 "$man" | grep -q '^\.TH AMSISCAN 1 ' || fail "the manual page has no .TH line"
grep -q '^\\fB\\-\\-files\\-from\\fR \\fILIST\\fR$' "$man" || fail "the manual page lacks --files-from"

# The completion: the options of the command being typed, and only those.
completion=$top/moved/$datadir/bash-completion/completions/amsiscan
complete_words() {
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _amsiscan; echo "${COMPREPLY[*]}"' _ "$completion" "$@"
}
[ "$(complete_words amsiscan scan --fol)" = "--follow" ] || fail "scan --fol does not complete to --follow"
[ "$(complete_words amsiscan normalize --rul)" = "" ] || fail "normalize --rul completes to an option of scan"
[ "$(complete_words amsiscan -j 4 nor)" = "normalize" ] || fail "a command after an option's value does not complete"
echo "install_test: installed and ran under $top"
