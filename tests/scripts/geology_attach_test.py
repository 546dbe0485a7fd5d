#!/usr/bin/env python3
"""Geology_Attach on copies of the footings example: the attached file's soil reaches the analysis;
a damaged, missing or clashing file is refused with its reason and the model database unchanged."""
import hashlib
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]
VEZA = os.path.join(BUILD, "bin", "veza")
EXAMPLE = os.path.join(BUILD, "examples", "footings")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def veza(project, *args):
    run = subprocess.run([VEZA, "--project", project, *args], capture_output=True, text=True, timeout=600)
    return run.returncode, run.stdout + run.stderr


def strpath(db):
    with sqlite3.connect(db) as c:
        return c.execute("select strPath from Ver").fetchone()[0]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def new_project(root, name):
    """A copy of the example that names no geological file, its file moved out to root/src/soil.txt."""
    project = os.path.join(root, name)
    shutil.copytree(EXAMPLE, project)
    os.makedirs(os.path.join(root, "src"), exist_ok=True)
    shutil.move(os.path.join(project, "geology.txt"), os.path.join(root, "src", "soil.txt"))
    with sqlite3.connect(os.path.join(project, "Dravo_0.MDB")) as c:
        c.execute("update Ver set strPath = ''")
    return project


with tempfile.TemporaryDirectory() as root:
    # Attached from outside the project: copied in, named by its bare name, its soil used.
    project = new_project(root, "attach")
    source = os.path.join(root, "src", "soil.txt")
    status, out = veza(project, "Geology_Attach " + source)
    check(status == 0, "attach exits 0:\n" + out)
    check(strpath(os.path.join(project, "Dravo_0.MDB")) == "soil.txt", "Ver.strPath names the copy")
    check(digest(os.path.join(project, "soil.txt")) == digest(source), "the copy holds the file's bytes")
    check("钻孔4个，每孔土层4层" in out, "the boreholes and layers are reported:\n" + out)
    check("钻孔3：x 22.00 y 22.00 m，孔口标高 0.00 m，水位 -3.00 m，层底标高 -1.00 -8.50 -18.00 -40.00 m" in out,
          "borehole 3 as the file gives it:\n" + out)
    status, out = veza(project, "BaseGenData", "BaseAnalysis", "OutputResult_script")
    check(status == 0, "the analysis after the attach exits 0:\n" + out)
    check("未输入地质资料" not in out, "the analysis finds the geology")
    largest = re.search(r"沉降计算结果：最大([0-9.]+)", out)
    check(largest is not None and float(largest.group(1)) > 0, "settlement > 0 from the soil:\n" + out)
    # Cap CT-1, bottom at -2.0 m above the water (-3.0 m): soil pressure at its base from the file's
    # layers, 18 kN/m³ to -1.0 m and 19 kN/m³ below: Pc = 18 · 1.0 + 19 · 1.0 = 37.0 kPa.
    with open(os.path.join(project, "基础计算及结果输出", "QEL-F沉降.out"), encoding="utf-8") as f:
        report = f.read()
    pc = re.search(r"CT-1\s.*?Pc=([0-9.]+)", report, re.S)
    check(pc is not None and abs(float(pc.group(1)) - 37.0) < 0.05, "CT-1 Pc = 37.0 kPa from the layers")

    # A file that is named where it lies in the project is not copied.
    project = new_project(root, "inside")
    shutil.copy(source, os.path.join(project, "ground.txt"))
    status, out = veza(project, "Geology_Attach ground.txt")
    check(status == 0 and strpath(os.path.join(project, "Dravo_0.MDB")) == "ground.txt", "a file of the project is named:\n" + out)

    # Refusals: the one message, exit 1, the model database byte-identical, no file left behind.
    damaged = os.path.join(root, "src", "damaged.txt")
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()
    lines[6] = "2 -8.0 7.5 19.0"  # borehole 1's second layer lacks three of its seven numbers
    with open(damaged, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    other = os.path.join(root, "src", "other", "soil.txt")
    os.makedirs(os.path.dirname(other))
    with open(other, "w", encoding="utf-8") as f:
        f.write("\n".join(lines[:6] + ["2 -9.0 7.5 19.0 0.6 15.0 20.0"] + lines[7:]) + "\n")
    cases = [
        ("damaged", [damaged], "地质资料文件Z:" + damaged.replace("/", "\\") + "第7行", "damaged.txt"),
        ("missing", [os.path.join(root, "src", "nothing.txt")], "文件不存在", "nothing.txt"),
        ("missing-en", ["--lang", "en", os.path.join(root, "src", "nothing.txt")], "geology not attached: no such file", "nothing.txt"),
        ("clash", [other], "工程文件夹中已有另一个同名文件", None),
    ]
    for name, args, message, left in cases:
        project = new_project(root, name)
        if name == "clash":
            shutil.copy(source, os.path.join(project, "soil.txt"))
        db = os.path.join(project, "Dravo_0.MDB")
        before = digest(db)
        *options, path = args
        status, out = veza(project, *options, "Geology_Attach " + path)
        check(status == 1, name + ": exits 1:\n" + out)
        check(message in out, name + ": says " + message + ":\n" + out)
        check(digest(db) == before, name + ": the model database is byte-identical")
        if left:
            check(not os.path.exists(os.path.join(project, left)), name + ": nothing copied")

    # No model database yet: the command says which command makes it.
    empty = os.path.join(root, "empty")
    os.makedirs(empty)
    status, out = veza(empty, "Geology_Attach " + source)
    check(status == 1 and "dravo_read" in out and not os.listdir(empty), "no model database: refused:\n" + out)

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
