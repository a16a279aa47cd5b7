#!/usr/bin/env python3
"""Runs bench/effects and prints each style's time per frame as a multiple of the one-frame
memcpy baseline of the same size, worst first.

    bench/effect_ratios.py BUILD_DIR/bench/effects [--size 1920x1080|all] [--repetitions N]
                           [extra benchmark arguments, e.g. --benchmark_filter=style_00]

Figures are CPU time per frame (time the thread was off the processor does not count), and
with repetitions each is the fastest repetition: on a shared machine that is the run least
disturbed by other work, for the effects and the baseline alike; the repetitions are
interleaved at random so that a busy spell does not hit all repetitions of one style.
"""
import argparse
import json
import re
import subprocess
import sys
from collections import defaultdict


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--size", default="1920x1080", help="frame size to report, e.g. 3840x2160 or all")
    parser.add_argument("--repetitions", type=int, default=3)
    args, extra = parser.parse_known_args()

    out = subprocess.run([args.binary, "--benchmark_format=json",
                          f"--benchmark_repetitions={args.repetitions}",
                          "--benchmark_enable_random_interleaving=true", *extra], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    runs = json.loads(out)["benchmarks"]

    baseline = {}
    times = defaultdict(dict)  # (style, size) -> {progress: time}
    for run in runs:
        if run.get("run_type") == "aggregate":
            continue
        name, t = run["name"], run["cpu_time"]
        m = re.match(r"baseline_memcpy/(\d+x\d+)", name)
        if m:
            baseline[m.group(1)] = min(t, baseline.get(m.group(1), t))
            continue
        m = re.match(r"style_(\d+)/(\d+x\d+)/p(\d+)", name)
        if m:
            cell = times[(int(m.group(1)), m.group(2))]
            cell[int(m.group(3))] = min(t, cell.get(int(m.group(3)), t))

    rows = []
    for (style, size), by_progress in times.items():
        if args.size != "all" and size != args.size:
            continue
        base = baseline[size]
        worst = max(by_progress.values())
        rows.append((worst / base, style, size, by_progress, base))
    rows.sort(reverse=True)
    unit = runs[0].get("time_unit", "us") if runs else "us"
    for size, base in sorted(baseline.items()):
        print(f"baseline memcpy {size}: {base:.0f} {unit}")
    print(f"{'style':>5} {'size':>10} {'p25':>9} {'p50':>9} {'p75':>9}  worst/baseline")
    for ratio, style, size, by_progress, base in rows:
        cells = " ".join(f"{by_progress.get(p, float('nan')):9.0f}" for p in (25, 50, 75))
        print(f"{style:5d} {size:>10} {cells}  {ratio:5.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
