#!/usr/bin/env python3
"""Summarizes a JSON result file of amsimod_bench: throughput in MB/s (10^6 bytes), the ratios
between benchmarks run side by side, and each goal met or missed. Usage: summarize.py RESULTS.json"""

import json
import sys

MB = 1e6


def load(path):
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        # Drop the suffixes Google Benchmark adds (min_time, iterations, real_time).
        name = "/".join(p for p in b["name"].split("/") if not p.startswith(("min_time:", "iterations:", "real_time")))
        runs[name] = b
    return data.get("context", {}), runs


def mbps(b, key="bytes_per_second"):
    return b[key] / MB if b and key in b else None


def fmt(x, digits=1):
    return "n/a" if x is None else ("%.*f" % (digits, x))


def verdict(ok):
    return "n/a" if ok is None else ("met" if ok else "MISSED")


INPUTS = ["corpus:admin", "corpus:module", "corpus:obfuscated", "corpus:mixed",
          "shape:short", "shape:nested", "shape:longtokens"]


def main():
    context, runs = load(sys.argv[1])
    get = runs.get
    print("## Normalizer (parse + generate + free)\n")
    print("| input | UTF-16 MB/s | source MB/s | memcpy MB/s | byte scan MB/s | memcpy / normalizer | scan / normalizer |")
    print("|---|---|---|---|---|---|---|")
    for inp in INPUTS:
        n, m, s = get("normalize/" + inp), get("memcpy/" + inp), get("bytescan/" + inp)
        if not n:
            print("| %s | skipped or failed | | | | | |" % inp)
            continue
        nm = mbps(n)
        print("| %s | %s | %s | %s | %s | %s | %s |" % (
            inp, fmt(nm), fmt(mbps(n, "source_bytes_per_second")), fmt(mbps(m), 0), fmt(mbps(s), 0),
            fmt(mbps(m) / nm if m else None, 0), fmt(mbps(s) / nm if s else None, 0)))
    mixed, mixed_copy = get("normalize/corpus:mixed"), get("memcpy/corpus:mixed")
    src = mbps(mixed, "source_bytes_per_second") if mixed else None
    print("\nGoal: at least 90 MB/s of source text (10 x 9 MB/s): mixed corpus %s MB/s: %s" % (
        fmt(src), verdict(None if src is None else src >= 90)))
    if any(get("treesitter/" + inp) for inp in INPUTS):
        print("\n### Beside the reference GLR parser (same UTF-16 input, one run)\n")
        print("| input | normalizer source MB/s | reference parser source MB/s | normalizer / parser | parses with errors |")
        print("|---|---|---|---|---|")
        for inp in INPUTS:
            n, t = get("normalize/" + inp), get("treesitter/" + inp)
            if not n or not t:
                continue
            ns, ts = mbps(n, "source_bytes_per_second"), mbps(t, "source_bytes_per_second")
            print("| %s | %s | %s | %s | %.0f of %.0f |" % (inp, fmt(ns), fmt(ts), fmt(ns / ts), t["parses_with_errors"],
                                                            t["scripts"]))
        low = [inp for inp in INPUTS if get("normalize/" + inp) and get("treesitter/" + inp) and
               mbps(get("normalize/" + inp)) < 10 * mbps(get("treesitter/" + inp))]
        print("\nGoal: at least 10 x the reference parser on the same input: %s" % (
            verdict(not low) + ("" if not low else " (below on " + ", ".join(low) + ")")))
    if mixed and mixed_copy:
        ratio = mbps(mixed) / mbps(mixed_copy)
        print("Goal: at least 1/20 of memcpy on the mixed corpus: 1/%.0f: %s" % (1 / ratio, verdict(ratio >= 1 / 20)))

    print("\n## Peak memory held through the host\n")
    print("| script | input bytes (UTF-16) | peak bytes | per input byte | per source character |")
    print("|---|---|---|---|---|")
    worst = None
    for name, b in sorted(runs.items()):
        if name.startswith("peak_memory/"):
            per = b["peak_per_input_byte"]
            worst = per if worst is None else max(worst, per)
            print("| %s | %.0f | %.0f | %.1f | %.1f |" % (name[len("peak_memory/"):], b["input_bytes"], b["peak_bytes"],
                                                       per, b["peak_per_source_char"]))
    print("\nGoal: at most 12 bytes per input byte: worst %s: %s" % (fmt(worst), verdict(None if worst is None else worst <= 12)))
    pool = [(n, b) for n, b in sorted(runs.items()) if n.startswith("peak_memory_pool/")]
    if pool:
        print("\nCandidate pool policies (experiment, see pool_policy.h):\n")
        print("| policy / script | peak bytes | per input byte |")
        print("|---|---|---|")
        for n, b in pool:
            print("| %s | %.0f | %.1f |" % (n[len("peak_memory_pool/"):], b["peak_bytes"], b["peak_per_input_byte"]))

    print("\n## Paged files, memfd and memcpy (64 MiB)\n")
    print("| operation | call | paged MB/s | memfd MB/s | memcpy MB/s | paged / memcpy | paged / memfd |")
    print("|---|---|---|---|---|---|---|")
    goals = []
    for op, copy in [("write_fresh", "write_fresh"), ("write_over", "write"), ("read", "read"), ("read_holes", "read")]:
        for call in ["4096", "1048576"]:
            p, f, c = get("paged/%s/%s" % (op, call)), get("memfd/%s/%s" % (op, call)), get("memcpy/%s/%s" % (copy, call))
            if not p:
                continue
            rc = mbps(p) / mbps(c) if c else None
            rf = mbps(p) / mbps(f) if f else None
            if op != "read_holes":
                goals.append((op, call, rc, rf))
            print("| %s | %s | %s | %s | %s | %s | %s |" % (op, call, fmt(mbps(p), 0), fmt(mbps(f), 0), fmt(mbps(c), 0),
                                                     fmt(rc, 2), fmt(rf, 2)))
    p, f, c = get("paged/random_write_4k"), get("memfd/random_write_4k"), get("memcpy/random_write_4k")
    if p:
        print("| random_write | 4096 | %s | %s | %s | %s | %s |" % (
            fmt(mbps(p), 0), fmt(mbps(f), 0), fmt(mbps(c), 0), fmt(mbps(p) / mbps(c) if c else None, 2),
            fmt(mbps(p) / mbps(f) if f else None, 2)))
    for target in ["0", "33566777"]:
        p, f = get("paged/shrink/" + target), get("memfd/shrink/" + target)
        if p:
            print("| shrink to %s | | %.2f ms | %s ms | | | |" % (target, p["real_time"] / 1e3 if p["time_unit"] == "us" else p["real_time"],
                                                          fmt(f["real_time"] / 1e3 if f and f["time_unit"] == "us" else None, 2)))
    for op, call, rc, rf in goals:
        print("Goal (%s, %s-byte calls): paged >= memcpy / 2: %s; paged faster than memfd: %s" % (
            op, call, verdict(None if rc is None else rc >= 0.5), verdict(None if rf is None else rf > 1)))

    print("\n## Buffer files\n")
    print("| operation | call | buffer file MB/s | memcpy MB/s | ratio |")
    print("|---|---|---|---|---|")
    for op in ["read", "write"]:
        for call in ["4096", "1048576"]:
            b, c = get("buffer/%s/%s" % (op, call)), get("memcpy/%s/%s" % (op, call))
            if b:
                print("| %s | %s | %s | %s | %s |" % (op, call, fmt(mbps(b), 0), fmt(mbps(c), 0),
                                                   fmt(mbps(b) / mbps(c) if c else None, 2)))

    print("\n## AMSI round trip\n")
    print("| request | round trip us | requests/s per core | normalizer alone us | ratio |")
    print("|---|---|---|---|---|")
    for size in ["4096", "65536"]:
        r, n = get("amsi/round_trip/" + size), get("amsi/normalizer_only/" + size)
        if r and n:
            ratio = r["real_time"] / n["real_time"]
            print("| %s bytes | %.1f | %.0f | %.1f | %.2f (goal <= 1.3: %s) |" % (
                size, r["real_time"], r["items_per_second"], n["real_time"], ratio, verdict(ratio <= 1.3)))

    print("\n## amsiscan scan over the corpus\n")
    one, all_ = get("amsiscan/scan_corpus/jobs:1"), get("amsiscan/scan_corpus/jobs:0")
    if one:
        print("| workers | wall time ms | corpus MB/s |")
        print("|---|---|---|")
        for b in [one, all_]:
            if b:
                print("| %d | %.0f | %.1f |" % (b["jobs"], b["real_time"], mbps(b)))
        if all_:
            print("\nSpeed-up with %d workers: %.1f x" % (all_["jobs"], one["real_time"] / all_["real_time"]))
    else:
        print("skipped (amsiscan scan not available)")


if __name__ == "__main__":
    main()
