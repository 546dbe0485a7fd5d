#!/usr/bin/env python3
"""examples/scripts/own-building.sh from a clean folder: exit 0, the soil of the written geology in the
settlement, the load balance of the written loads under the three editions, a hand value per member
kind (a footing's bearing pressure and punching ratio, a pile reaction, the raft's pressure and
settlement load), the review report, result databases and pictures."""
import os
import re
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


def near(a, b, tol=0.05):
    return a is not None and abs(a - b) <= tol


def rows(db, sql):
    with sqlite3.connect(db) as c:
        return c.execute(sql).fetchall()


# The loads the walkthrough writes (kN): corners dead 900 live 300, edges 1500 / 500, inner 2400 / 800.
# Axis 1 (footings): nodes 1, 5, 9 = corner, edge, corner; axis 2 (caps): nodes 2, 6, 10 = edge, inner,
# edge; axes 3 and 4 (raft): 3 edge, 4 corner, 7 inner, 8 edge, 11 edge, 12 corner.
FOOTING_N = [900 + 300, 1500 + 500, 900 + 300]
CAP_N = [1500 + 500, 2400 + 800, 1500 + 500]
DEAD_ALL, LIVE_ALL = 4 * 900 + 6 * 1500 + 2 * 2400, 4 * 300 + 6 * 500 + 2 * 800
RAFT_DEAD, RAFT_LIVE = 1500 + 900 + 2400 + 1500 + 1500 + 900, 500 + 300 + 800 + 500 + 500 + 300
# Footing 3600 × 3600 × 500 under a 1800 × 1800 × 300 frustum, concrete 25 kN/m³.
FOOTING_G = 25 * (3.6 ** 2 * 0.5 + 0.3 / 3 * (3.6 ** 2 + 1.8 ** 2 + 3.6 * 1.8))
CAP_G = 25 * 2.4 * 2.4 * 1.0
RAFT_A = (22.6 - 13.4) * (13.0 + 1.0)
RAFT_G = 25 * RAFT_A * 0.8

with tempfile.TemporaryDirectory() as root:
    project = os.path.join(root, "mine")
    env = dict(os.environ, VEZA=os.path.join(BUILD, "bin", "veza"))
    run = subprocess.run([os.path.join(SOURCE, "examples", "scripts", "own-building.sh"), project],
                         capture_output=True, text=True, env=env, timeout=900)
    out = run.stdout + run.stderr
    check(run.returncode == 0, "the walkthrough exits 0:\n" + out[-4000:])
    check("钻孔4个，每孔土层2层" in out, "the geology is attached with its boreholes")
    check("未输入地质资料" not in out, "the analysis finds the geology")
    # dravo_read says what it took over: one storey, the twelve columns, dead and live load on every node.
    check("building.qel：楼层 1 个；基础上的柱 12 根、墙 0 片" in out, "dravo_read names the storeys, columns, walls")
    check(re.search(r"荷载取自 .*dsnjc\.txt：荷载工况 2 个：恒载 节点 12 个、网格线 0 条；活载 节点 12 个、网格线 0 条", out)
          is not None, "dravo_read names the loads file and the loads per case")
    # A new project has no model database yet: its first read makes one without a word of a missing file.
    check("no such database file" not in out, "the first dravo_read of a new project names no missing database")

    for suffix in ("", "EU", "US"):
        results = os.path.join(project, "基础计算及结果输出" + suffix)
        vdb = os.path.join(results, "dravo_1.vdb")
        check(os.path.isfile(vdb), suffix + ": result database written")
        if not os.path.isfile(vdb):
            continue
        # Settlement from the written soil: the raft base at -1.6 m in clay of 19 kN/m³, Pc = 30.4 kPa.
        settle = rows(vdb, "select Pc, s from tblRaft_Settle")
        check(len(settle) == 1 and near(settle[0][0], 19 * 1.6) and settle[0][1] > 0,
              suffix + ": raft Pc 30.4 kPa and settlement > 0: %r" % settle)
        # Load balance per load case: the loads are the columns' and the members' own weight, and the
        # reactions equal them (every combination is a sum of these cases).
        with open(os.path.join(results, "QEL-F平衡校核.out"), encoding="utf-8") as f:
            balance = f.read()
        parts = balance.split("二、分离式基础")
        check(len(parts) == 2, suffix + ": both parts of the balance")
        if len(parts) != 2:
            continue
        expected = [
            (parts[0], "恒载", RAFT_DEAD + RAFT_G), (parts[0], "活载", RAFT_LIVE),
            (parts[1], "恒载", DEAD_ALL - RAFT_DEAD + 3 * FOOTING_G + 3 * CAP_G),
            (parts[1], "活载", LIVE_ALL - RAFT_LIVE),
            (parts[0], "恒载（不计自重和覆土重）", RAFT_DEAD), (parts[1], "恒载（不计自重和覆土重）", DEAD_ALL - RAFT_DEAD),
        ]
        for text, case, load in expected:
            m = re.search(r"^  " + re.escape(case) + r"\s+(-?[0-9.]+)\s+(-?[0-9.]+)", text, re.M)
            check(m is not None and near(float(m.group(1)), load, 0.1) and near(float(m.group(2)), load, 0.1),
                  "%s: balance %s = %.1f: %s" % (suffix, case, load, m.group(0) if m else "missing"))
        check(os.path.isfile(os.path.join(project, "png-" + {"": "gb", "EU": "ec", "US": "aci"}[suffix],
                                          "03-DrawCjZud.png")), suffix + ": settlement picture")

    # Hand values under the Chinese codes, standard combination dead + live (GB 50007-2011 3.0.5).
    vdb = os.path.join(project, "基础计算及结果输出", "dravo_1.vdb")
    if os.path.isfile(vdb):
        pk = [r[0] for r in rows(vdb, "select pkavg from tblDuji_CZL order by ID")]
        check(len(pk) == 3 and all(near(p, (n + FOOTING_G) / 3.6 ** 2, 1e-3) for p, n in zip(pk, FOOTING_N)),
              "footing pk = (N + G) / A: %r" % pk)
        # Punching at the column face (GB 50007-2011 8.2.8) under the basic combination 1.3 D + 1.5 L
        # (GB 50068-2018 8.2.9): column 600, footing 3600 square and 800 deep, h0 = 800 - 50 cover;
        # Al = x·b - x² with x = b/2 - 0.3 - h0; C25, ft = 1.27 N/mm²; h ≤ 800 mm, βhp = 1.0;
        # am = (0.6 + min(0.6 + 2·h0, b)) / 2.
        h0, b = 0.75, 3.6
        x = b / 2 - 0.3 - h0
        al = x * b - x * x
        resistance = 0.7 * 1.0 * 1270 * (0.6 + min(0.6 + 2 * h0, b)) / 2 * h0
        punch = rows(vdb, "select Fl, RS from tblDuji_Punch order by ID")
        for (fl, rs), (dead, live) in zip(punch, [(900, 300), (1500, 500), (900, 300)]):
            demand = (1.3 * dead + 1.5 * live) / b ** 2 * al
            check(near(fl, demand, 1e-3) and near(rs, resistance / demand, 1e-4),
                  "footing punching Fl = pj·Al = %.3f, R/S = %.4f: %r" % (demand, resistance / demand, (fl, rs)))
        check(len(punch) == 3, "three footing punching rows: %r" % punch)
        nk = [r[0] for r in rows(vdb, "select Nkavg from tblDais_PileCZL order by ID")]
        check(len(nk) == 3 and all(near(v, (n + CAP_G) / 4, 1e-3) for v, n in zip(nk, CAP_N)),
              "pile reaction of a concentric four-pile cap = (N + G) / 4: %r" % nk)
        raft = rows(vdb, "select pkavg from tblRaft_DijiCZL")
        check(len(raft) == 1 and near(raft[0][0], (RAFT_DEAD + RAFT_LIVE + RAFT_G) / RAFT_A, 1e-3),
              "raft average pressure = (N + G) / A: %r" % raft)
        # Quasi-permanent load on the raft, live factor 0.5: P0 = (F + G) / A - Pc.
        fg = rows(vdb, "select TotalFG, P0 from tblRaft_Settle")
        total = RAFT_DEAD + 0.5 * RAFT_LIVE + RAFT_G
        check(len(fg) == 1 and near(fg[0][0], total, 0.1) and near(fg[0][1], total / RAFT_A - 19 * 1.6, 0.01),
              "raft settlement load and P0: %r" % fg)
    review = os.path.join(project, "基础计算及结果输出", "ExpCalcBook_Base.docx")
    check(os.path.isfile(review) and os.path.getsize(review) > 0, "the review report is written")

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
