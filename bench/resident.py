#!/usr/bin/env python3
"""Peak resident memory of whole `amsiscan normalize` processes, per byte of the script, beside
one another: each build, mode and script in turn, REPETITIONS rounds (the peak resident set of a
process varies little; the medians are given). The scripts come from bench/large_scripts.py.

  resident.py --amsiscan [LABEL=]BIN [--amsiscan ...] [--repetitions K] [--out FILE] SCRIPT...

Modes: `--strict` and the default (strict, then deep normalization). Peak RSS and time from wait4.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

MODES = [("strict", ["--strict"]), ("default", [])]


def run_once(argv):
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, stdout=null, stderr=null)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    return wall, usage.ru_maxrss * 1024, os.waitstatus_to_exitcode(status)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--amsiscan", action="append", required=True)
    ap.add_argument("--repetitions", type=int, default=3)
    ap.add_argument("--out", default="")
    ap.add_argument("scripts", nargs="+")
    args = ap.parse_args()
    builds = []
    for spec in args.amsiscan:
        label, _, path = spec.rpartition("=")
        builds.append((label or path, path))
    results = {}
    load_before = os.getloadavg()
    for _ in range(args.repetitions):
        for script in args.scripts:
            for mode, flags in MODES:
                for label, binary in builds:
                    argv = [binary, "normalize", "--stats", "--no-progress", "-j", "1"] + flags + [script]
                    wall, rss, code = run_once(argv)
                    if code != 0:
                        sys.exit("resident.py: %s exited with %d" % (" ".join(argv), code))
                    key = (os.path.basename(script), mode, label)
                    results.setdefault(key, []).append((wall, rss))
    load_after = os.getloadavg()
    rows = []
    for (script, mode, label), runs in results.items():
        size = os.path.getsize(next(s for s in args.scripts if os.path.basename(s) == script))
        rss = statistics.median(r[1] for r in runs)
        wall = statistics.median(r[0] for r in runs)
        rows.append({"script": script, "mode": mode, "build": label, "bytes": size, "rss_median": rss,
                     "rss_per_byte": rss / size, "wall_median": wall, "runs": runs})
        print("%-18s %-8s %-12s RSS %7.0f MB  %5.1f per byte  %6.2f s" % (script, mode, label, rss / 1e6, rss / size, wall))
    print("load average %.1f before, %.1f after" % (load_before[0], load_after[0]))
    if args.out:
        with open(args.out, "w") as f:
            json.dump({"load_before": load_before, "load_after": load_after, "rows": rows}, f, indent=1)


if __name__ == "__main__":
    main()
