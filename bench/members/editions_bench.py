#!/usr/bin/env python3
"""The analysis of example projects under the three editions, timed by the host's own lines.

    bench/members/editions_bench.py [--build DIR] [--runs N] [--host BIN_DIR]... EXAMPLE...

Each example is copied from DIR/examples (default: build) once per edition into a scratch folder; under
Eurocode 2 and ACI the modeller first makes the edition's combinations ("dravo_read", "dravo_setloadzhuhe"),
then "BaseGenData" runs. Then, RUNS times (default 7), "BaseAnalysis" runs in a session of its own on a fresh
copy of each, the editions in turn (and the hosts in turn, each --host a build's bin folder; default
DIR/bin). A line's time is when it came (1 ms steps, not the log's 10 ms clock). Printed per example and
host, medians: the command's whole time, the analysis's span ("计算开始" to "计算完成"), the footing, cap and
strip stages where GB's takes 0.05 ms or more, and the ratios ec / gb and aci / gb taken run by run (median,
least-largest).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CODES = ("gb", "ec", "aci")
STAGES = ("独立基础计算", "桩承台计算", "墙下条基计算")


def session(veza, project, code, lines, folder):
    script = os.path.join(folder, "session.vzs")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return subprocess.Popen([veza, "--project", project, "--code", code, "--keep-going", "--script", script],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def prepare(veza, source, project, code, folder):
    shutil.copytree(source, project)
    steps = ([["label DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe"]] if code != "gb" else []) + [["BaseGenData"]]
    for lines in steps:
        p = session(veza, project, code, lines, folder)
        out = p.communicate()[0]
        if p.returncode != 0:
            sys.exit("%s under %s: %s failed:\n%s" % (project, code, lines[-1], out.decode("utf-8", "replace")[-2000:]))


def analyse(veza, project, code, folder):
    work = os.path.join(folder, "run")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(project, work)
    p = session(veza, work, code, ["BaseAnalysis"], folder)
    marks, stage, last = {}, None, None
    for raw in p.stdout:
        now = time.monotonic()
        line = raw.decode("utf-8", "replace").rstrip()
        if line.startswith("Command: BaseAnalysis"):
            marks["command"] = now
        elif line.startswith("[log] 计算开始"):
            marks["start"] = now
        elif line.startswith("[stage] ") or line.startswith("计算完成"):
            if stage in STAGES:
                marks[stage] = marks.get(stage, 0.0) + now - last
            stage, last = line[len("[stage] "):], now
            if line.startswith("计算完成"):
                marks["end"] = now
    p.wait()
    if p.returncode != 0 or not {"command", "start", "end"} <= marks.keys():
        sys.exit("%s under %s: BaseAnalysis did not finish" % (project, code))
    got = {"command": marks["end"] - marks["command"], "analysis": marks["end"] - marks["start"]}
    got.update({s: marks.get(s, 0.0) for s in STAGES})
    return {k: v * 1e3 for k, v in got.items()}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--host", action="append")
    ap.add_argument("examples", nargs="+")
    a = ap.parse_args()
    hosts = [os.path.join(h, "veza") for h in (a.host or [os.path.join(a.build, "bin")])]
    print("load average %.1f" % os.getloadavg()[0])
    with tempfile.TemporaryDirectory() as folder:
        for example in a.examples:
            source = os.path.join(a.build, "examples", example)
            if not os.path.isdir(source):
                sys.exit("no example %s in %s" % (example, os.path.join(a.build, "examples")))
            projects = {}
            for c in CODES:
                projects[c] = os.path.join(folder, "%s-%s" % (example, c))
                prepare(hosts[0], source, projects[c], c, folder)
            times = [{c: [] for c in CODES} for _ in hosts]
            for _ in range(a.runs):
                for h, veza in enumerate(hosts):
                    for c in CODES:
                        times[h][c].append(analyse(veza, projects[c], c, folder))
            for h, host in enumerate(hosts):
                for key in ("command", "analysis") + STAGES:
                    gb = [t[key] for t in times[h]["gb"]]
                    if key in STAGES and statistics.median(gb) < 0.05:
                        continue
                    row = "%-20s %-2s %-10s gb %7.1f ms" % (example, h + 1 if len(hosts) > 1 else "", key, statistics.median(gb))
                    for c in ("ec", "aci"):
                        v = [t[key] for t in times[h][c]]
                        r = [x / g for x, g in zip(v, gb) if g > 0]
                        row += "   %s %7.1f ms  %s / gb %.2f (%.2f-%.2f)" % (c, statistics.median(v), c, statistics.median(r), min(r), max(r))
                    print(row, flush=True)
    print("load average %.1f" % os.getloadavg()[0])


if __name__ == "__main__":
    main()
