# Sourced by the scripts that run Windows programs: wine64, quiet, with a fresh prefix of its own
# in a temporary folder (wine writes the prefix on its first start), removed on exit.
WINE="${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}"
export WINEDEBUG=-all
if [ -z "${AMSIMOD_WINE_KEEP_PREFIX:-}" ]; then
    wine_tmp="$(mktemp -d)"
    export WINEPREFIX="$wine_tmp/prefix"
    trap '"${WINE%/*}/wineserver" -k >/dev/null 2>&1 || true; rm -rf "$wine_tmp"' EXIT
    "$WINE" wineboot --init >/dev/null 2>&1
fi
