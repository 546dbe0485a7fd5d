#!/usr/bin/env python3
"""examples/scripts/pile-layouts.vzs on a copy of the raft example: the six-pile cap holds its piles at the
coordinates its grid was given column by column, and the raft's automatic layout lays piles of the chosen
length inside the raft outline, none closer than the minimum spacing.

    pile_layouts_test.py SOURCE_DIR BUILD_DIR
"""
import itertools
import math
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

SOURCE, BUILD = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


with tempfile.TemporaryDirectory() as root:
    project = os.path.join(root, "raft")
    shutil.copytree(os.path.join(BUILD, "examples", "raft"), project)
    run = subprocess.run([os.path.join(BUILD, "bin", "veza"), "--project", project, "--script",
                          os.path.join(SOURCE, "examples", "scripts", "pile-layouts.vzs")],
                         capture_output=True, text=True, timeout=600)
    out = run.stdout + run.stderr
    check(run.returncode == 0 and "0 failed" in out, "the script runs without a failure:\n" + out[-3000:])
    with sqlite3.connect(os.path.join(project, "Dravo_0.MDB")) as db:
        piles = db.execute("select x, y, idaispilelen, DaisFlag from app_Pile").fetchall()
    # Cap piles are stored in the cap's axes (DaisFlag 0), free piles in plan coordinates (-1).
    cap = sorted((x, y) for x, y, length, flag in piles if flag == 0 and length == 12.0)
    check(cap == sorted([(-1200.0, -500.0), (0.0, -500.0), (1200.0, -500.0), (-1200.0, 500.0), (0.0, 500.0),
                         (1200.0, 500.0)]), "the cap's six piles stand where its grid put them: %s" % cap)
    raft = [(x, y) for x, y, length, flag in piles if flag == -1]
    check(len(raft) >= 4, "the raft's layout laid piles: %d" % len(raft))
    check(all(length == 15.0 for x, y, length, flag in piles if flag == -1), "the raft piles are 15 m long")
    # The raft outline runs from -1000 to 13000 mm both ways.
    check(all(-1000 < x < 13000 and -1000 < y < 13000 for x, y in raft), "every raft pile lies inside the raft")
    closest = min((math.dist(a, b) for a, b in itertools.combinations(raft, 2)), default=0.0)
    check(closest >= 1500.0, "no two raft piles closer than the minimum spacing 1500 mm: %.0f" % closest)

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("pile layouts: the cap grid and the raft layout as the script asked")
