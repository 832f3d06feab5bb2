#!/usr/bin/env python3
"""Whole-process timings over corpus folders: `amsiscan normalize` and `amsiscan scan` on one
worker and on N, beside the rule engine's own command line scanner (`yara`) on one thread and on N
over the raw files, with the same rules and the same files (the .ps1, .psm1 and .psd1 files
amsiscan collects from the folder, handed to yara as a list).

Each command runs once to warm the page cache, then the commands take turns, REPETITIONS rounds,
so that a change in the machine's load falls on all of them alike. Wall time, user and system CPU
time and peak resident size come from wait4; the JSON keeps every run and the medians.

  processes.py --amsiscan BIN --rules RULES [--baseline BIN] [--yara BIN] [--jobs N]
               [--repetitions K] [--out FILE] [--corpus [LABEL=]DIR]...

--baseline BIN times the same amsiscan commands of another build in the same rounds (named
"baseline/..."), so that a change is measured side by side under the same load.

"scan/j1xN" runs N processes of `amsiscan scan -j 1` over all the files at once (wall time until
the last ends, CPU per process): what N cores give of N times the work with nothing shared but the
machine, the bound for the speed-up of scan -j N on it.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT_SUFFIXES = (".ps1", ".psm1", ".psd1")


def script_files(folder):
    """The files amsiscan collects from a folder, in its order (sorted paths)."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if name.lower().endswith(SCRIPT_SUFFIXES) and os.path.isfile(path):
                found.append(path)
    return sorted(found)


def run_once(argv, copies=1):
    """Runs argv (`copies` processes at once) with its output thrown away: (wall seconds until
    the last ends, user and system seconds per process, max RSS KiB, the first bad exit code)."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        procs = [subprocess.Popen(argv, stdout=null, stderr=null) for _ in range(copies)]
        user = system = 0.0
        rss, codes = 0, []
        for proc in procs:
            _, status, usage = os.wait4(proc.pid, 0)
            user += usage.ru_utime
            system += usage.ru_stime
            rss = max(rss, usage.ru_maxrss)
            codes.append(os.waitstatus_to_exitcode(status))
        wall = time.perf_counter() - start
    bad = [c for c in codes if c not in (0, 1)]
    return wall, user / copies, system / copies, rss, bad[0] if bad else max(codes)


def parse_corpus(arg, taken):
    label, folder = None, arg
    eq = arg.find("=")
    if eq > 0 and ("/" not in arg or arg.find("/") > eq):
        label, folder = arg.split("=", 1)
    if not os.path.isdir(folder):
        sys.exit("processes.py: --corpus %s: not a folder" % arg)
    if not label:
        label = os.path.basename(os.path.normpath(folder)) or "corpus"
        base, n = label, 2
        while label in taken:
            label, n = "%s-%d" % (base, n), n + 1
    return label, folder


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--amsiscan", required=True)
    ap.add_argument("--baseline", default="", help="another amsiscan, timed beside the first")
    ap.add_argument("--rules", required=True)
    ap.add_argument("--yara", default="yara", help="the rule engine's scanner ('' to leave it out)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="N (default: the number of cores)")
    ap.add_argument("--repetitions", type=int, default=7)
    ap.add_argument("--out", default="-")
    ap.add_argument("--corpus", action="append", default=[], required=True)
    args = ap.parse_args()

    yara = None
    if args.yara:
        from shutil import which
        yara = which(args.yara)
        if yara is None:
            print("processes.py: %s not found; the rule engine's scanner is left out" % args.yara, file=sys.stderr)

    corpora, commands = [], []   # commands: (label, name, title, argv, accepted exit codes)
    lists = []
    for arg in args.corpus:
        label, folder = parse_corpus(arg, [c["label"] for c in corpora])
        files = script_files(folder)
        size = sum(os.path.getsize(f) for f in files)
        corpora.append({"label": label, "dir": os.path.abspath(folder), "files": len(files), "bytes": size})
        common = ["--no-progress"]
        n = str(args.jobs)
        builds = [("", "", args.amsiscan)]
        if args.baseline:
            builds.append(("baseline/", " (baseline)", args.baseline))
        for prefix, suffix, binary in builds:
            amsiscan = [binary]
            commands += [
                (label, prefix + "normalize_strict/j1", "amsiscan normalize --strict -j 1" + suffix,
                 amsiscan + ["normalize", "--strict", "-j", "1"] + common + [folder], (0,)),
                (label, prefix + "normalize/j1", "amsiscan normalize -j 1" + suffix,
                 amsiscan + ["normalize", "-j", "1"] + common + [folder], (0,)),
                (label, prefix + "normalize/jN", "amsiscan normalize -j N" + suffix,
                 amsiscan + ["normalize", "-j", n] + common + [folder], (0,)),
                (label, prefix + "scan/j1", "amsiscan scan -j 1" + suffix,
                 amsiscan + ["scan", "--rules", args.rules, "-j", "1"] + common + [folder], (0, 1)),
                (label, prefix + "scan/jN", "amsiscan scan -j N" + suffix,
                 amsiscan + ["scan", "--rules", args.rules, "-j", n] + common + [folder], (0, 1)),
            ]
        commands.append((label, "scan/j1xN", "N processes of amsiscan scan -j 1 at once",
                         [args.amsiscan, "scan", "--rules", args.rules, "-j", "1"] + common + [folder], (0, 1), args.jobs))
        if yara:
            listing = tempfile.NamedTemporaryFile("w", prefix="processes-", suffix=".list", delete=False)
            listing.write("".join(f + "\n" for f in files))
            listing.close()
            lists.append(listing.name)
            commands += [
                (label, "yara/p1", "yara -p 1", [yara, "-p", "1", args.rules, "--scan-list", listing.name], (0,)),
                (label, "yara/pN", "yara -p N", [yara, "-p", n, args.rules, "--scan-list", listing.name], (0,)),
            ]

    results = {}
    try:
        load_before = os.getloadavg()
        commands = [c if len(c) == 6 else c + (1,) for c in commands]
        for label, name, title, argv, ok, copies in commands:
            wall, _, _, _, code = run_once(argv, copies)   # warm-up
            if code not in ok:
                sys.exit("processes.py: %s exited with %d: %s" % (name, code, " ".join(argv)))
            results[label + "/" + name] = {"title": title, "argv": argv, "wall": [], "user": [], "sys": [], "maxrss_kib": [], "load": []}
        for _ in range(args.repetitions):
            for label, name, _, argv, ok, copies in commands:
                r = results[label + "/" + name]
                wall, user, system, rss, code = run_once(argv, copies)
                if code not in ok:
                    sys.exit("processes.py: %s exited with %d" % (name, code))
                r["wall"].append(wall)
                r["user"].append(user)
                r["sys"].append(system)
                r["maxrss_kib"].append(rss)
                r["load"].append(os.getloadavg()[0])
        load_after = os.getloadavg()
    finally:
        for path in lists:
            os.unlink(path)

    for r in results.values():
        for key in ("wall", "user", "sys", "maxrss_kib"):
            r[key + "_median"] = statistics.median(r[key])
        r["cpu_median"] = statistics.median(u + s for u, s in zip(r["user"], r["sys"]))
    out = {
        "context": {"jobs": args.jobs, "cores": os.cpu_count(), "repetitions": args.repetitions,
                    "amsiscan": os.path.abspath(args.amsiscan),
                    "baseline": os.path.abspath(args.baseline) if args.baseline else None,
                    "load_before": load_before, "load_after": load_after, "corpora": corpora,
                    "yara": yara, "rules": os.path.abspath(args.rules)},
        "runs": results,
    }
    text = json.dumps(out, indent=1)
    if args.out == "-":
        print(text)
    else:
        with open(args.out, "w") as f:
            f.write(text + "\n")
    print(file=sys.stderr)
    for key, r in results.items():
        print("%-40s wall %7.3f s  cpu %7.3f s  (median of %d)" % (key, r["wall_median"], r["cpu_median"], len(r["wall"])),
              file=sys.stderr)


if __name__ == "__main__":
    main()
