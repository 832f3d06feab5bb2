#!/usr/bin/env python3
"""Merges the JSON lines of several `amsiscan scan --json` runs over parts of one list of inputs
(shards run one after the other, side by side, or on other machines with GNU parallel):

    tools/merge-results.py [--keep-order] RESULTS.jsonl... > all.jsonl

Writes every record, unchanged, sorted by path (by the path's own bytes, `path_base64` when the
path is not UTF-8; --keep-order keeps the order read), then the line {"summary":{...}} one scan
over all the inputs ends with, counted from the records ("unreported" and "elapsed_seconds", which
records do not tell, are the shards' added up), and on standard error the summary line that scan
prints, without its elapsed time. Exits as that scan would: 0 every input scanned and nothing
matched, 1 every input scanned and something matched, 2 some input not fully scanned or
unreadable, an input a shard could not report, or a line that is not JSON. A shard's summary line
(a JSON object without "path") is not a record. `-` reads standard input.
"""
import base64
import json
import sys


def path_key(record):
    raw = record.get("path_base64")
    if isinstance(raw, str):
        return base64.b64decode(raw)
    return str(record.get("path", "")).encode("utf-8", "surrogateescape")


def add(table, name):
    table[name] = table.get(name, 0) + 1


def count(records, shard_summaries):
    """The counts of scan's summary (tools/outcome.cpp, Summary), keyed as scan --json gives them."""
    s = {"inputs": len(records), "scanned": 0, "not_fully_scanned": 0, "not_fully_scanned_by": {},
         "unreadable": 0, "unreadable_by": {}, "binary": 0, "bytes": 0, "normalized": 0, "refused": 0,
         "refused_by": {}, "deep": 0, "partly_evaluated": 0, "raw_lines": 0, "evaluated": 0,
         "decoded_payloads": 0, "matched": 0, "unreported": 0, "elapsed_seconds": 0.0}
    state_keys = {"scanned": "scanned", "not fully scanned": "not_fully_scanned", "unreadable": "unreadable"}
    for r in records:
        state = state_keys.get(r.get("status"), "not_fully_scanned")
        s[state] += 1
        by = s["unreadable_by"] if state == "unreadable" else s["not_fully_scanned_by"]
        for problem in r.get("problems") or []:
            add(by, problem["kind"])
        s["binary"] += bool(r.get("binary"))
        s["bytes"] += r.get("bytes") or 0
        normalized = r.get("normalized") or {}
        if normalized.get("status") == "ok":
            s["normalized"] += 1
        elif normalized.get("status") == "refused":
            s["refused"] += 1
            add(s["refused_by"], normalized["reason"])
        s["deep"] += r.get("deep_length") is not None
        s["partly_evaluated"] += (r.get("deep") or {}).get("status") == "partly evaluated"
        s["matched"] += bool(r.get("matches"))
        stats = r.get("deep_stats") or {}
        s["raw_lines"] += stats.get("rawLines", 0)
        s["evaluated"] += stats.get("evaluated", 0)
        s["decoded_payloads"] += stats.get("decodedPayloads", 0)
    for shard in shard_summaries:
        s["unreported"] += shard.get("unreported", 0)
        s["elapsed_seconds"] += shard.get("elapsed_seconds", 0)
    s["elapsed_seconds"] = round(s["elapsed_seconds"], 3)
    for key in ("not_fully_scanned_by", "unreadable_by", "refused_by"):
        s[key] = dict(sorted(s[key].items()))
    return s


def summary_line(s):
    """scan's summary on standard error (Summary::Line), without the elapsed time."""
    def counts(table):
        return ", ".join(f"{name} {n}" for name, n in table.items())
    line = f"inputs {s['inputs']} (scanned {s['scanned']}, not fully scanned {s['not_fully_scanned']}"
    if s["not_fully_scanned_by"]:
        line += ": " + counts(s["not_fully_scanned_by"])
    line += f", unreadable {s['unreadable']}"
    if s["unreadable_by"]:
        line += ": " + counts(s["unreadable_by"])
    line += f"), binary {s['binary']}, bytes {s['bytes']}, normalized {s['normalized']}, refused {s['refused']}"
    if s["refused_by"]:
        line += f" ({counts(s['refused_by'])})"
    return line + (f", deep {s['deep']} (partly evaluated {s['partly_evaluated']}, raw lines {s['raw_lines']}, "
                   f"evaluated {s['evaluated']}, decoded payloads {s['decoded_payloads']}), matched {s['matched']}")


def main(argv):
    keep_order = "--keep-order" in argv
    names = [a for a in argv if a != "--keep-order"] or ["-"]
    records, shard_summaries, bad = [], [], 0
    for name in names:
        stream = sys.stdin.buffer if name == "-" else open(name, "rb")
        with stream:
            for number, raw in enumerate(stream, 1):
                text = raw.rstrip(b"\r\n")
                if not text.strip():
                    continue
                try:
                    record = json.loads(text.decode("utf-8"))
                except (UnicodeDecodeError, json.JSONDecodeError):
                    print(f"merge-results: {name}:{number}: not a JSON record", file=sys.stderr)
                    bad += 1
                    continue
                if not isinstance(record, dict):
                    continue
                if "path" in record:
                    records.append((path_key(record), record, text))
                elif isinstance(record.get("summary"), dict):
                    shard_summaries.append(record["summary"])
    if not keep_order:
        records.sort(key=lambda entry: entry[0])
    s = count([record for _, record, _ in records], shard_summaries)
    out = sys.stdout.buffer
    for _, _, text in records:
        out.write(text + b"\n")
    out.write(json.dumps({"summary": s}, separators=(",", ":"), ensure_ascii=False).encode("utf-8") + b"\n")
    out.flush()
    print(summary_line(s), file=sys.stderr)
    if bad or s["scanned"] != s["inputs"] or s["unreported"]:
        return 2
    return 1 if s["matched"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
