#!/usr/bin/env python3
"""A placement script written from what `veza --dialogs` and a bare run of each command show: a
footing, a four-pile cap and a raft on a building of its own, analysed under gb, checked by hand."""
import os
import re
import subprocess
import sys
import tempfile

SOURCE, BUILD = sys.argv[1], sys.argv[2]
VEZA = os.path.join(BUILD, "bin", "veza")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


# Two bays of 6 m by 3 bays on axes A (y 0) and B (y 6000), axes 1..4 at x 0, 6000, 12000, 18000;
# columns 500 × 500 at nodes 1 (0,0), 3, 4, 5 (0,6000), 7, 8 — none on axis 2.
QEL = """QEL 2
STOREY 0 0
COLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,500,500,
FLOOR 1 1
JD 0 0 1
JD 6000 0 2
JD 12000 0 3
JD 18000 0 4
JD 0 6000 5
JD 6000 6000 6
JD 12000 6000 7
JD 18000 6000 8
ZX 1 4 0 0 A
ZX 5 8 0 1 B
ZX 1 5 0 2 1
ZX 2 6 0 3 2
ZX 3 7 0 4 3
ZX 4 8 0 5 4
WG 1 2 1 1
WG 2 3 2 1
WG 3 4 3 1
WG 5 6 4 2
WG 6 7 5 2
WG 7 8 6 2
WG 1 5 7 3
WG 2 6 8 4
WG 3 7 9 5
WG 4 8 10 6
COLM 1 1 0 0 0 0 0 0
COLM 1 3 0 0 0 0 0 0
COLM 1 4 0 0 0 0 0 0
COLM 1 5 0 0 0 0 0 0
COLM 1 7 0 0 0 0 0 0
COLM 1 8 0 0 0 0 0 0
LEVEL 1 1 0
"""
# (x, y, dead N, live N) per column in COLM order, kN.
COLUMNS = [(0, 0, 1100, 300), (12000, 0, 1000, 250), (18000, 0, 1200, 300),
           (0, 6000, 1300, 400), (12000, 6000, 900, 200), (18000, 6000, 1100, 280)]
LOADS = "LOADS 1\nCASE 1 dead\nCASE 2 live\n" + "".join(
    f"COLUMN {i} {x} {y}\nLOAD 1 {d} 0 0 0 0\nLOAD 2 {l} 0 0 0 0\n"
    for i, (x, y, d, l) in enumerate(COLUMNS, 1))

# Dialog numbers and labels as `veza --dialogs` lists them; the order of the dialogs as a run of the
# bare command shows ("[dialog] ... #3036 (modeless)", then "定义独基 #3033" after 添加, ...).
SCRIPT = """# soil above the foundation base: 1.5 m of 18 kN/m3 (general parameters, page 3083 of 3021)
dravo_setpara
dialog 基础底面以上覆土厚度=1.5 覆土重度=18 IDOK
# isolated footing, one step 2500 x 2500 x 600, base -1.5 m below the column, under column 1
dravo_dj_app
dialog 添加
dialog -1.剖面形状=阶形现浇 -1.阶数=1 -1.第一阶.长S(mm)=2500 -1.第一阶.宽B(mm)=2500 -1.第一阶.高H(mm)=600 IDOK
dialog 基底标高=-1.5 相对于柱底=1 光标=1
pick at 0,0
pick cancel
# pile 500 mm, Ra 1500 kN (grid 1687 rows 2 and 5); cap 2400 x 2400 x 1000 on four piles at +-700
dravo_dais_app
dialog 添加
dialog 1687[2,1]=1500 1687[5,1]=500 IDOK
dialog 100210.下阶高(mm)=1000 承台尺寸[1,1]=2400 承台尺寸[1,2]=2400 桩坐标[1,1]=-700 桩坐标[1,2]=-700 桩坐标[2,1]=700 桩坐标[2,2]=-700 桩坐标[3,1]=700 桩坐标[3,2]=700 桩坐标[4,1]=-700 桩坐标[4,2]=700 IDOK
dialog 基底标高=-1.5 相对于柱底=1 光标=1 承台桩长=15
pick at 0,6000
pick cancel
# raft 600 mm over the bay of axes 3-4 / A-B, 500 mm beyond the grid
dravo_raft_app
dialog 筏板=1 围区生成=1 挑出宽度=500 板厚=600 相对于柱底=1 基底标高=-1.5 覆土荷载=0 板面恒载=0 板面活载=0 IDOK
answer 11000,-1000
answer 19000,-1000
answer 19000,7000
answer 11000,7000
answer C
dravo_save
"""

# Hand values, gb standard combination 1.0 dead + 1.0 live, concrete 25 kN/m3:
# footing A = 2.5² = 6.25 m², G = 25·6.25·0.6 = 93.75, soil 18·6.25·(1.5 − 0.6) = 101.25 kN;
#   pk = (1100 + 300 + 93.75 + 101.25) / 6.25 = 1595 / 6.25 = 255.2 kPa
# cap A = 2.4² = 5.76 m², G = 25·5.76·1.0 = 144, soil 18·5.76·(1.5 − 1.0) = 51.84 kN;
#   Nk,avg = (1300 + 400 + 144 + 51.84) / 4 = 473.96 kN
# raft 7 × 7 m (6 m bay + 2 × 0.5 m), G = 25·49·0.6 = 735 kN: dead 1000+1200+900+1100 + 735 = 4935,
#   live 250 + 300 + 200 + 280 = 1030 kN, reaction the same.
FOOTING_PK = (1100 + 300 + 25 * 6.25 * 0.6 + 18 * 6.25 * 0.9) / 6.25
CAP_NK = (1300 + 400 + 25 * 5.76 * 1.0 + 18 * 5.76 * 0.5) / 4
RAFT_DEAD, RAFT_LIVE = 1000 + 1200 + 900 + 1100 + 25 * 49 * 0.6, 250 + 300 + 200 + 280


def veza(*args):
    return subprocess.run([VEZA, *args], capture_output=True, text=True, timeout=120)


def section(text, head, stop):
    start = text.find(head)
    end = text.find(stop, start + 1) if start >= 0 else -1
    return text[start:end] if start >= 0 else ""


def first_row(text, name):
    """First combination line after the member name: its numbers."""
    m = re.search(re.escape(name) + r"\s.*?\(\s*\d+\)\s+([-\d.\s]+)", text, re.S)
    return [float(v) for v in m.group(1).split()] if m else []


# Every label the script answers by is one the listing shows (a quoted text after its number): the
# whole listing (templates) and the dialogs answered listed by number (opened: grids, property grids).
listing = ""
for name in ("", "3033", "3039", "3007", "3040", "3085", "3043"):
    run = veza("--dialogs", *([name] if name else []))
    check(run.returncode == 0, f"veza --dialogs {name} exits 0")
    listing += run.stdout
for line in SCRIPT.splitlines():
    if not line.startswith("dialog "):
        continue
    for item in line.split()[1:]:
        key = re.sub(r"\[.*", "", item.split("=")[0])
        prop = re.match(r"^(-1|\d+)\.(.+)", key)
        if prop:  # a property by its path, listed as "PATH = VALUE"
            found = re.search(r"^\s+" + re.escape(prop.group(2)) + " = ", listing, re.M)
        elif key and not key.isdigit() and not key.startswith("ID"):
            found = re.search(r'"' + re.escape(key) + r'(\([^)]*\))?"', listing)
        else:
            continue
        check(found is not None, f"'{item}' answers a label --dialogs lists")

with tempfile.TemporaryDirectory(prefix="from-dialogs-") as project:
    os.makedirs(os.path.join(project, "中间数据"))
    with open(os.path.join(project, "fd.qel"), "w", encoding="utf-8") as f:
        f.write(QEL)
    with open(os.path.join(project, "中间数据", "dsnjc.txt"), "w", encoding="utf-8") as f:
        f.write(LOADS)
    script = os.path.join(project, "place.vzs")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)

    run = veza("--project", project, "dravo_read")
    check(run.returncode == 0, "dravo_read makes the model database: " + run.stdout[-400:])
    run = veza("--project", project, "--script", script, "dravo_read")
    check(run.returncode == 0 and "failed" not in run.stdout.replace("0 failed", ""),
          "the placement script runs: " + run.stdout[-800:])
    # A property answered without its grid's number fits no control; the failure lists the grid by
    # the number to answer it by (-1 here, as --dialogs 3033 shows it).
    wrong = os.path.join(project, "wrong.vzs")
    with open(wrong, "w", encoding="utf-8") as f:
        f.write("dravo_dj_app\ndialog 添加\ndialog 剖面形状=阶形现浇 IDOK\n")
    run = veza("--project", project, "--script", wrong, "dravo_read")
    check(run.returncode == 1 and re.search(r"\[controls\] 定义独基 #3033: .*-1 property grid", run.stdout),
          "a property without its grid's number fails, listing '-1 property grid': " + run.stdout[-600:])
    run = veza("--project", project, "BaseGenData", "BaseAnalysis", "OutputResult_script")
    check(run.returncode == 0, "BaseGenData BaseAnalysis OutputResult_script: " + run.stdout[-800:])
    check("警告" not in run.stdout, "no warning: every load on a member, every case in balance")

    out = os.path.join(project, "基础计算及结果输出")

    def report(name):
        path = os.path.join(out, name)
        return open(path, encoding="utf-8").read() if os.path.exists(path) else ""

    bearing = section(report("QEL-F地基承载力验算.out"), "五、独立基础", "附：")
    row = first_row(bearing, "DJ-1")
    check(len(row) >= 3 and abs(row[0] - FOOTING_PK) <= 0.1 and abs(row[1] - FOOTING_PK) <= 0.1,
          f"footing DJ-1 pk,avg and pk,max = {FOOTING_PK:.1f} kPa (read {row[:3]})")

    piles = section(report("QEL-F桩承载力验算.out"), "三、承台群桩承载力", "附：")
    row = first_row(piles, "CT-1")
    check(len(row) >= 4 and abs(row[0] - CAP_NK) <= 0.1 and abs(row[3] - 1500) <= 0.1,
          f"cap CT-1 Nk,avg = {CAP_NK:.2f} kN, R = 1500 (read {row[:4]})")

    balance = section(report("QEL-F平衡校核.out"), "一、整体式基础", "1.恒载")
    for case, hand in (("恒载", RAFT_DEAD), ("活载", RAFT_LIVE)):
        m = re.search(r"^\s*" + case + r"\s+([-\d.]+)\s+([-\d.]+)", balance, re.M)
        got = (float(m.group(1)), float(m.group(2))) if m else None
        check(got is not None and all(abs(v - hand) <= 0.1 for v in got),
              f"raft balance {case}: load = reaction = {hand:.1f} kN (read {got})")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all checks passed")
