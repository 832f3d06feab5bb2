#!/usr/bin/env bash
# Prepares a Debian 12 machine for building and testing, and optionally builds.
#
#   tools/setup.sh                      install what is missing (compiler, CMake, GoogleTest, ...)
#   tools/setup.sh DIR [CMAKE_ARGS...]  the same, then configure and build into DIR
#   tools/setup.sh --windows [DIR [CMAKE_ARGS...]]
#                                       also install the mingw-w64 cross compiler, wine64 and the
#                                       GoogleTest sources, and build the Windows products
#                                       (amsimod.dll, amsiscan.exe, the tests) into DIR
#   tools/setup.sh --report-tests [DIR [CMAKE_ARGS...]]
#                                       also install Chromium, in which the HTML report's tests
#                                       (ctest -L browser) render the page; without it they skip
#
# Only missing packages are installed (with sudo when not run as root); running it again
# changes nothing.
set -euo pipefail

packages=(g++ make cmake binutils pkg-config libgtest-dev libgmock-dev libbenchmark-dev libyara-dev libssl-dev zlib1g-dev libpcre2-dev
          nlohmann-json3-dev)
# libgcrypt, with which the deep tests encrypt SecureString layers and check the module's AES
# (the module itself links no cryptographic library).
packages+=(libgcrypt20-dev)
# yarac, whose compiled rules the command line's tests load (without it they compile with libyara).
packages+=(yara)
# Fuzzing (clang with its sanitizer runtimes) and memcheck, used by .ci/run.
packages+=(clang libclang-rt-dev valgrind)
# GNU parallel, with which the batch recipe's test scans shards of a list of inputs.
packages+=(parallel)

windows=0
while [ "$#" -gt 0 ]; do
    case "$1" in
        --windows)
            windows=1
            packages+=(g++-mingw-w64-x86-64-posix wine64 googletest libz-mingw-w64-dev)
            ;;
        --report-tests)
            packages+=(chromium)
            ;;
        *) break ;;
    esac
    shift
done

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null 2>&1; then
        sudo=(sudo)
    else
        echo "setup: need root or sudo to install: ${missing[*]}" >&2
        exit 1
    fi
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$#" -gt 0 ]; then
    source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    build_dir="$1"
    shift
    if [ "$windows" -eq 1 ]; then
        set -- -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" "$@"
    fi
    cmake -S "$source_dir" -B "$build_dir" "$@"
    cmake --build "$build_dir" -j"$(nproc)"
fi
