#!/usr/bin/env python3
"""Prints the benchmark figures against their targets.

Usage: summary.py DESKTOP.json PRINTOUT.json RECORDS.json
The first comes from desktop_figures.py, the others are Google Benchmark's
JSON output with repetitions (their median aggregates are taken).
"""

import json
import sys


def benchmark_medians(path):
    """Median real time of each benchmark, in milliseconds."""
    to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    with open(path) as f:
        report = json.load(f)
    return {b["run_name"]: b["real_time"] * to_ms[b["time_unit"]]
            for b in report["benchmarks"] if b.get("aggregate_name") == "median"}


def main():
    desktop_path, printout_path, records_path = sys.argv[1:4]
    with open(desktop_path) as f:
        d = json.load(f)
    printout = benchmark_medians(printout_path)
    records = benchmark_medians(records_path)

    start_ratio = d["tabulo.ready_ms"] / d["floor_window.ready_ms"]
    memory_ratio = d["tabulo.hwm_mib"] / d["floor_window.hwm_mib"]
    school_ratio = d["tabulo_200.ready_ms"] / d["tabulo.ready_ms"]
    rows = [
        # figure, median, target text, met (None: reported only)
        ("start-up tabulo (ms)", f"{d['tabulo.ready_ms']:.1f}", "", None),
        ("start-up floor_window (ms)", f"{d['floor_window.ready_ms']:.1f}", "", None),
        ("start-up ratio tabulo / floor", f"{start_ratio:.3f}", "<= 1.3", start_ratio <= 1.3),
        ("start-up tabulo, 200 classes in PLAN (ms)", f"{d['tabulo_200.ready_ms']:.1f}", "", None),
        ("start-up ratio 200 classes / empty PLAN", f"{school_ratio:.3f}", "<= 1.05", school_ratio <= 1.05),
        ("peak memory tabulo (MiB VmHWM)", f"{d['tabulo.hwm_mib']:.1f}", "", None),
        ("peak memory floor_window (MiB VmHWM)", f"{d['floor_window.hwm_mib']:.1f}", "", None),
        ("peak memory ratio tabulo / floor", f"{memory_ratio:.3f}", "<= 1.3", memory_ratio <= 1.3),
        (f"idle CPU tabulo over {d['idle_seconds']:g} s (% of a core)", f"{d['tabulo.idle_percent']:.3f}",
         "< 0.5", d["tabulo.idle_percent"] < 0.5),
    ]
    for name, ms in printout.items():
        rows.append((f"{name} (ms)", f"{ms:.2f}", "< 50", ms < 50))
    for name, ms in records.items():
        rows.append((f"{name} (us)", f"{ms * 1000:.1f}", "report", None))

    print(f"\nMedians of {d['runs']} runs each.\n")
    header = ("figure", "median", "target", "result")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(3)]
    line = f"{{:<{widths[0]}}}  {{:>{widths[1]}}}  {{:<{widths[2]}}}  {{}}"
    print(line.format(*header))
    print(line.format(*("-" * w for w in widths), "------"))
    for name, value, target, met in rows:
        print(line.format(name, value, target, "" if met is None else ("met" if met else "MISSED")))


if __name__ == "__main__":
    main()
