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

    school_ratio = d["tabulo_200.ready_ms"] / d["tabulo.ready_ms"]

    def ratio(key, target=None):
        """Median of the rounds' ratios tabulo / floor, its spread, and the target."""
        r = d[f"ratio.{key}"]
        text = f"{r['median']:.3f} (quartiles {r['q1']:.3f}-{r['q3']:.3f}, {r['least']:.3f}-{r['most']:.3f})"
        return text, "" if target is None else f"<= {target}", None if target is None else r["median"] <= target

    rows = [
        # figure, median, target text, met (None: reported only)
        ("window mapped: tabulo / floor_window (ms)", f"{d['tabulo.map_ms']:.1f} / {d['floor_window.map_ms']:.1f}",
         "", None),
        ("window mapped, ratio per round", *ratio("map", 1.15)),
        ("first frame: tabulo / floor_window (ms)",
         f"{d['tabulo.frame_ms']:.1f} / {d['floor_window.frame_ms']:.1f}", "", None),
        ("first frame, ratio per round", *ratio("frame")),
        ("ready for input: tabulo / floor_window (ms)",
         f"{d['tabulo.ready_ms']:.1f} / {d['floor_window.ready_ms']:.1f}", "", None),
        ("ready for input, ratio per round", *ratio("ready", 1.3)),
        ("ready for input, tabulo with 200 classes in PLAN (ms)", f"{d['tabulo_200.ready_ms']:.1f}", "", None),
        ("ready for input, ratio 200 classes / empty PLAN", f"{school_ratio:.3f}", "<= 1.05", school_ratio <= 1.05),
        ("peak memory: tabulo / floor_window (MiB VmHWM)",
         f"{d['tabulo.hwm_mib']:.1f} / {d['floor_window.hwm_mib']:.1f}", "", None),
        ("peak memory, ratio per round", *ratio("hwm", 1.15)),
        (f"idle CPU tabulo over {d['idle_seconds']:g} s (% of a core)", f"{d['tabulo.idle_percent']:.3f}",
         "< 0.5", d["tabulo.idle_percent"] < 0.5),
    ]
    for name, ms in printout.items():
        rows.append((f"{name} (ms)", f"{ms:.2f}", "< 50", ms < 50))
    for name, ms in records.items():
        rows.append((f"{name} (us)", f"{ms * 1000:.1f}", "report", None))

    print(f"\nMedians of {d['runs']} rounds (the ratios with their spread over the rounds), "
          f"idle CPU of {d['idle_runs']} runs.\n")
    header = ("figure", "median", "target", "result")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(3)]
    line = f"{{:<{widths[0]}}}  {{:>{widths[1]}}}  {{:<{widths[2]}}}  {{}}"
    print(line.format(*header))
    print(line.format(*("-" * w for w in widths), "------"))
    for name, value, target, met in rows:
        print(line.format(name, value, target, "" if met is None else ("met" if met else "MISSED")))


if __name__ == "__main__":
    main()
