#!/usr/bin/env python3
"""Writes the 64 MiB scripts of the resident-memory measurements into a folder (they are not
kept in the tree): the same bytes on every run.

  large_scripts.py DIR [--mib N]

- short64.ps1: the five short statement forms of bench/shapes.h (ShortStatements), one per line,
  as many as fit in N MiB (2 537 002 statements, 67 108 859 bytes for 64).
- admin64.ps1, obfuscated64.ps1: the files of bench/corpus/admin/ and bench/corpus/obfuscated/ in
  name order, repeated while the next whole file fits (67 089 258 and 67 092 021 bytes for 64).
"""

import argparse
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# bench/shapes.h, ShortStatements: printf formats with (i % 1000, i), each line ended by CR LF.
SHORT_FORMS = [
    "$a%d = %d",
    "Write-Host $a%d %d",
    "$b = $a%d + %d",
    "Stop-Job -Id %d -Force %d",
    "$list.Add($a%d) | Out-Null %d",
]


def short_statements(limit):
    out, size, i = [], 0, 0
    while True:
        line = (SHORT_FORMS[i % 5] % (i % 1000, i)) + "\r\n"
        if size + len(line) > limit:
            return "".join(out).encode("ascii")
        out.append(line)
        size += len(line)
        i += 1


def repeated_class(name, limit):
    folder = os.path.join(HERE, "corpus", name)
    files = []
    for entry in sorted(os.listdir(folder)):
        with open(os.path.join(folder, entry), "rb") as f:
            files.append(f.read())
    out, k = bytearray(), 0
    while len(out) + len(files[k % len(files)]) <= limit:
        out += files[k % len(files)]
        k += 1
    return bytes(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("dir")
    ap.add_argument("--mib", type=int, default=64)
    args = ap.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    limit = args.mib << 20
    scripts = {
        "short%d.ps1" % args.mib: short_statements(limit),
        "admin%d.ps1" % args.mib: repeated_class("admin", limit),
        "obfuscated%d.ps1" % args.mib: repeated_class("obfuscated", limit),
    }
    for name, data in scripts.items():
        with open(os.path.join(args.dir, name), "wb") as f:
            f.write(data)
        print("%s: %d bytes" % (os.path.join(args.dir, name), len(data)))


if __name__ == "__main__":
    main()
