#!/usr/bin/env python3
"""Summarizes a JSON result file of amsimod_bench and, when given, one of bench/processes.py:
throughput in MB/s (10^6 bytes), the ratios between benchmarks run side by side, and each goal
met or missed. With repetitions (--benchmark_repetitions) every figure is the median of the
repetitions. Usage: summarize.py RESULTS.json [PROCESSES.json]"""

import json
import statistics
import sys

MB = 1e6


def short_name(name):
    # Drop the suffixes Google Benchmark adds (min_time, iterations, repeats, real_time).
    return "/".join(p for p in name.split("/")
                    if not p.startswith(("min_time:", "iterations:", "repeats:", "real_time")))


def median_run(reps):
    """One run whose numeric fields are the medians over the repetitions."""
    out = dict(reps[-1])
    for key, value in reps[-1].items():
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            values = [r[key] for r in reps if isinstance(r.get(key), (int, float))]
            out[key] = statistics.median(values)
    out["repetitions"] = len(reps)
    return out


def load(path):
    with open(path) as f:
        data = json.load(f)
    reps, medians = {}, {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            continue
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[short_name(b["run_name"])] = b
            continue
        reps.setdefault(short_name(b.get("run_name", b["name"])), []).append(b)
    runs = {name: median_run(r) for name, r in reps.items()}
    # With only the aggregates reported, the median aggregate stands for the runs.
    for name, b in medians.items():
        runs.setdefault(name, b)
    return data.get("context", {}), runs


def mbps(b, key="bytes_per_second"):
    return b[key] / MB if b and key in b else None


def fmt(x, digits=1):
    return "n/a" if x is None else ("%.*f" % (digits, x))


def verdict(ok):
    return "n/a" if ok is None else ("met" if ok else "MISSED")


INPUTS = ["corpus:admin", "corpus:module", "corpus:obfuscated", "corpus:mixed",
          "shape:short", "shape:nested", "shape:longtokens"]


def corpus_labels(context, runs):
    """The corpora of the run in the order given (the generated corpus last)."""
    labels = [entry.split("=", 1)[0] for entry in context.get("corpora", "").split(";") if entry]
    for name in runs:
        if name.startswith("scripts/"):
            label = name.split("/")[1]
            if label not in labels:
                labels.append(label)
    return labels


SCRIPT_ROWS = [
    # (benchmark, what it measures, subset, reference parser benchmark of the same scripts)
    ("memcpy", "memcpy of each script's UTF-16 buffer", "all", "parser_all"),
    ("bytescan", "one-pass byte scan of the same buffers", "all", "parser_all"),
    ("parser_all", "reference GLR parser", "all", "parser_all"),
    ("parser_accepted", "reference GLR parser", "accepted", "parser_accepted"),
    ("strict_accepted", "strict normalizer", "accepted", "parser_accepted"),
    ("strict_all", "strict normalizer (refusals included)", "all", "parser_all"),
    ("default_path", "default path: strict, then deep", "all", "parser_all"),
    ("deep_only", "deep normalizer alone", "all", "parser_all"),
    ("amsi_deep", "AMSI open (deep on), read of every file, close", "all", "parser_all"),
]


def real_scripts(context, runs, processes):
    """The per-script and whole-process figures of each corpus, and the goals on the first one."""
    get = runs.get
    labels = corpus_labels(context, runs)
    if not labels:
        return
    for label in labels:
        pre = "scripts/%s/" % label
        base = get(pre + "memcpy") or get(pre + "strict_all") or {}
        print("## Scripts of %s, one by one as AMSI requests\n" % label)
        if base:
            print("%d scripts (%d accepted by the strict normalizer), %.1f MB as stored, %.1f MB as UTF-16; "
                  "%d UTF-16 files, %d UTF-8 files with a byte-order mark. Source MB/s: bytes of the files as "
                  "stored per second, one core.\n" % (
                      base.get("corpus_scripts", 0), base.get("accepted_scripts", 0),
                      base.get("file_bytes", 0) / MB, base.get("utf16_bytes", 0) / MB, base.get("utf16_files", 0),
                      base.get("bom_files", 0)))
        print("| measurement | scripts | source MB/s | UTF-16 MB/s | x reference parser (same scripts) "
              "| memcpy / it | byte scan / it |")
        print("|---|---|---|---|---|---|---|")
        memcpy, scan = mbps(get(pre + "memcpy")), mbps(get(pre + "bytescan"))
        for bench, what, subset, parser in SCRIPT_ROWS:
            b = get(pre + bench)
            if not b:
                continue
            rate, ref = mbps(b), mbps(get(pre + parser))
            print("| %s (`%s`) | %s | %s | %s | %s | %s | %s |" % (
                what, bench, subset, fmt(rate), fmt(mbps(b, "utf16_bytes_per_second")),
                fmt(rate / ref if ref else None, 2), fmt(memcpy / rate if memcpy else None, 1),
                fmt(scan / rate if scan else None, 1)))
        p = get(pre + "parser_all")
        if p:
            print("\nThe reference parser finds errors in %.0f of %.0f scripts." % (p["parses_with_errors"], p["scripts"]))
        d = get(pre + "default_path")
        if d:
            print("Deep texts: %.0f of %.0f scripts (raw lines %.0f of %.0f statements)." % (
                d["deep_texts"], d["scripts"], d["raw_lines"], d["statements"]))
        r, n = get("amsi/%s/round_trip_deep/4096" % label), get("amsi/%s/normalizer_only/4096" % label)
        if r and n:
            print("4 KiB request of these scripts: open with deep on, read of the three files, close %.1f us; "
                  "strict normalizer alone %.1f us (%.2f x)." % (r["real_time"], n["real_time"],
                                                                r["real_time"] / n["real_time"]))
        proc = processes.get("runs", {}) if processes else {}
        rows = [(k[len(label) + 1:], v) for k, v in proc.items() if k.startswith(label + "/")]
        if rows:
            ctx = processes["context"]
            size = next((c["bytes"] for c in ctx["corpora"] if c["label"] == label), 0)
            yara_n = proc.get(label + "/yara/pN")
            print("\nWhole processes over the same files (N = %d; medians of %d rounds, load average %.1f before, "
                  "%.1f after):\n" % (ctx["jobs"], ctx["repetitions"], ctx["load_before"][0], ctx["load_after"][0]))
            print("| command | wall s | CPU s (user + sys) | source MB/s (wall) | peak RSS MiB | wall / yara -p N |")
            print("|---|---|---|---|---|---|")
            for name, v in rows:
                print("| %s | %.3f | %.3f | %.1f | %.0f | %s |" % (
                    v.get("title", name), v["wall_median"], v["cpu_median"],
                    size / v["wall_median"] / MB, v["maxrss_kib_median"] / 1024,
                    fmt(v["wall_median"] / yara_n["wall_median"] if yara_n else None, 2)))
        print()

    # The goals, on the first corpus named (the real scripts when one was given).
    label = labels[0]
    pre = "scripts/%s/" % label
    print("## Goals on %s\n" % label)

    def ratio(a, b):
        a, b = get(pre + a), get(pre + b)
        return mbps(a) / mbps(b) if a and b else None

    def line(text, value, ok, unit="x"):
        mark = "n/a" if ok is None else ("met \u2713" if ok else "MISSED \u2717")
        print("- %s: %s%s: %s" % (text, fmt(value, 2), "" if value is None else " " + unit, mark))

    deep = ratio("default_path", "parser_all")
    line("default path (strict, then deep) >= 10 x the reference parser, one core, per script", deep,
         None if deep is None else deep >= 10)
    strict = ratio("strict_accepted", "parser_accepted")
    line("strict >= 20 x the reference parser on the scripts it accepts", strict, None if strict is None else strict >= 20)
    proc = processes.get("runs", {}) if processes else {}
    scan_n, yara_n, scan_1 = proc.get(label + "/scan/jN"), proc.get(label + "/yara/pN"), proc.get(label + "/scan/j1")
    v = scan_n["wall_median"] / yara_n["wall_median"] if scan_n and yara_n else None
    line("amsiscan scan -j N (file, content, normalized and deep views) <= 1.5 x the wall time of yara -p N on the raw files",
         v, None if v is None else v <= 1.5)
    if scan_n and scan_1:
        jobs = processes["context"]["jobs"]
        speedup = scan_1["wall_median"] / scan_n["wall_median"]
        line("scan -j %d >= 0.8 x %d = %.1f times as fast as -j 1" % (jobs, jobs, 0.8 * jobs), speedup,
             speedup >= 0.8 * jobs)
        copies = proc.get(label + "/scan/j1xN")
        if copies:
            bound = jobs * scan_1["wall_median"] / copies["wall_median"]
            print("  (the machine's bound: %d processes of scan -j 1 at once take %.2f x the time of one, so %d cores "
                  "give at most %.1f x; scan -j %d reaches %.0f %% of it)" % (
                      jobs, copies["wall_median"] / scan_1["wall_median"], jobs, bound, jobs, 100 * speedup / bound))
    else:
        line("scan -j N >= 0.8 N times as fast as -j 1", None, None)
    r, n = get("amsi/%s/round_trip_deep/4096" % label), get("amsi/%s/normalizer_only/4096" % label)
    v = r["real_time"] / n["real_time"] if r and n else None
    line("4 KiB AMSI request: open (deep on), read of the three files, close < 1.3 x the strict normalizer alone", v,
         None if v is None else v < 1.3)
    print()


def main():
    context, runs = load(sys.argv[1])
    processes = None
    if len(sys.argv) > 2:
        with open(sys.argv[2]) as f:
            processes = json.load(f)
    get = runs.get
    real_scripts(context, runs, processes)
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
    deep = [(n, b) for n, b in sorted(runs.items()) if n.startswith("peak_memory_deep/")]
    if deep:
        print("\nDeep normalization alone:\n")
        print("| script | peak bytes | per input byte |")
        print("|---|---|---|")
        for n, b in deep:
            print("| %s | %.0f | %.1f |" % (n[len("peak_memory_deep/"):], b["peak_bytes"], b["peak_per_input_byte"]))
        worst_deep = max(b["peak_per_input_byte"] for _, b in deep)
        print("\nGoal: deep normalization at most 16 bytes per input byte: worst %s: %s" % (fmt(worst_deep), verdict(worst_deep <= 16)))
    pool = [(n, b) for n, b in sorted(runs.items()) if n.startswith("peak_memory_pool/")]
    if pool:
        print("\nCandidate pool policies (experiment, see pool_policy.h):\n")
        print("| policy / script | peak bytes | per input byte |")
        print("|---|---|---|")
        for n, b in pool:
            print("| %s | %.0f | %.1f |" % (n[len("peak_memory_pool/"):], b["peak_bytes"], b["peak_per_input_byte"]))

    decode = [(n, b) for n, b in sorted(runs.items()) if n.startswith("decode/")]
    if decode:
        print("\n## amsiscan's decoding to UTF-16\n")
        print("| input | MB/s of input bytes |")
        print("|---|---|")
        for n, b in decode:
            print("| %s | %s |" % (n[len("decode/"):], fmt(mbps(b))))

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

    for label in corpus_labels(context, runs):
        amsiscan_section(runs, label)


def amsiscan_section(runs, label):
    get = runs.get
    print("\n## amsiscan scan over %s (Google Benchmark)\n" % label)
    one, all_ = get("amsiscan/%s/scan_corpus/jobs:1" % label), get("amsiscan/%s/scan_corpus/jobs:0" % label)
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
