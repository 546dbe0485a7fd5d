#!/usr/bin/env python3
"""Two builds (or more) side by side: the engine's phases and the strips' design, runs alternated.

    bench/compare_builds.py [--runs N] [--cores LIST] [--threads T] [--size N] [--strip-rounds R]
                            [--strip-editions LIST] [--examples DIR] [--skip fea|strip] BIN_A BIN_B [BIN_C ...]

BIN_x is a build's bin folder (fea_bench and strip_bench in it). Each round runs every build's
`fea_bench SIZE 1` (one case, a fresh process each: the first analysis) and `strip_bench`, one build
after the other, pinned to the cores by taskset, with VEZA_THREADS=T. The strips' example is that of
the first build's tree unless --examples names one, so both design the same strip. Prints each run with
the load average (1 min) beside it, then per build the medians and ranges, and each later build's
medians over the first's. --strip-editions (e.g. "aci") is handed to strip_bench, which then designs
those editions alone (a build whose strip_bench takes no such argument designs all three).

A worktree of an older commit for BIN_A:
    git worktree add /tmp/base COMMIT && cmake -S /tmp/base -B /tmp/base/build -G Ninja ... &&
    cmake --build /tmp/base/build --target fea_bench strip_bench
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

FEA_KEYS = ("parse", "assemble", "factor", "solve", "recover", "total")


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def run_fea(bin_dir, size, cores, threads, folder):
    env = dict(os.environ, VEZA_THREADS=str(threads))
    cmd = ["taskset", "-c", cores, os.path.join(bin_dir, "fea_bench"), str(size), "1", folder]
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, check=True).stdout
    fig = {}
    for line in out.splitlines():
        if line.startswith("parse ") and "assemble" in line:
            for key in FEA_KEYS:
                m = re.search(r"\b%s ([0-9.]+)" % key, line)
                if m:
                    fig[key] = float(m.group(1))
        m = re.search(r"ordering ([0-9.]+) s, numeric ([0-9.]+) s", line)
        if m:
            fig["ordering"], fig["numeric"] = float(m.group(1)), float(m.group(2))
            fig["ordering/numeric"] = fig["ordering"] / fig["numeric"] if fig["numeric"] > 0 else 0.0
    return fig


def run_strip(bin_dir, examples, rounds, cores, editions):
    cmd = ["taskset", "-c", cores.split(",")[0].split("-")[0], os.path.join(bin_dir, "strip_bench"),
           examples, str(rounds)] + ([editions] if editions else [])
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    fig = {}
    for line in out.splitlines():
        m = re.match(r"\s*(gb|ec|aci)\s+([0-9.]+) (m?s)\b", line)
        if m:
            fig["strip " + m.group(1)] = float(m.group(2)) * (1e-3 if m.group(3) == "ms" else 1.0)
    return fig


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bins", nargs="+")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--cores", default="0-7")
    ap.add_argument("--threads", type=int, default=8)
    ap.add_argument("--size", type=int, default=300)
    ap.add_argument("--strip-rounds", type=int, default=30)
    ap.add_argument("--strip-editions", default="")
    ap.add_argument("--examples", default="")
    ap.add_argument("--skip", action="append", default=[])
    a = ap.parse_args()
    if len(a.bins) < 2:
        ap.error("two builds at least")
    examples = a.examples or os.path.join(os.path.dirname(os.path.abspath(a.bins[0])), "examples", "strips")
    scratch = tempfile.mkdtemp(prefix="compare-builds-")
    figs = [dict() for _ in a.bins]
    try:
        for r in range(a.runs):
            for i, b in enumerate(a.bins):
                fig = {}
                if "fea" not in a.skip:
                    fig.update(run_fea(b, a.size, a.cores, a.threads, os.path.join(scratch, "fea%d" % i)))
                if "strip" not in a.skip:
                    fig.update(run_strip(b, examples, a.strip_rounds, a.cores, a.strip_editions))
                load = load_average()
                for k, v in fig.items():
                    figs[i].setdefault(k, []).append(v)
                shown = "  ".join("%s %.5f" % (k, v) for k, v in fig.items())
                print("run %d  %-2s load %5.2f  %s" % (r + 1, chr(65 + i), load, shown), flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print()
    for i, b in enumerate(a.bins):
        print("%s = %s" % (chr(65 + i), b))
    keys = list(figs[0].keys())
    print("%-18s" % "median (range)" + "".join("%-28s" % chr(65 + i) for i in range(len(a.bins))) +
          "".join("%s / A  " % chr(65 + i) for i in range(1, len(a.bins))))
    for k in keys:
        cells, meds = [], []
        for f in figs:
            v = f.get(k, [])
            med = statistics.median(v) if v else float("nan")
            meds.append(med)
            cells.append("%.5f (%.5f-%.5f)" % (med, min(v), max(v)) if v else "-")
        ratios = ["%.2f" % (m / meds[0]) if meds[0] > 0 else "-" for m in meds[1:]]
        print("%-18s" % k + "".join("%-28s" % c for c in cells) + "".join("%-8s" % r for r in ratios))
    return 0


if __name__ == "__main__":
    sys.exit(main())
