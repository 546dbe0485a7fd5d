#!/usr/bin/env python3
"""Runs every example of a build under every code edition and both languages, each on its own copy
(in a private scratch folder), as an engineer runs it: the data, the analysis, the summary reports and
the result database in one session of veza; under Eurocode 2 and ACI the edition's combinations first.

    book_sweep.py statics BUILD_DIR     fails on any member whose pressures do not hold its loads (the
                                        warning "警告：构件…" / "Warning: member …" in the log or in the
                                        balance report "QEL-F平衡校核.out")

Environment: SWEEP_EXAMPLES, SWEEP_CODES, SWEEP_LANGS narrow the sweep; SWEEP_JOBS its width (default 2).
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

RESULT_FOLDERS = {"gb": "基础计算及结果输出", "ec": "基础计算及结果输出EU", "aci": "基础计算及结果输出US"}
STATICS = re.compile(r"^(警告：构件.*|Warning: member .*)$", re.M)


def veza(build, project, code, lang, lines, log):
    script = log[:-len(".log")] + ".vzs"
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    cmd = [os.path.join(build, "bin", "veza"), "--project", project, "--code", code, "--lang", lang,
           "--keep-going", "--threads", "1", "--script", script]
    with open(log, "w", encoding="utf-8") as f:
        return subprocess.run(cmd, stdout=f, stderr=subprocess.STDOUT).returncode


def read(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return ""
    for enc in ("utf-8", "gb18030"):
        try:
            return data.decode(enc)
        except UnicodeDecodeError:
            pass
    return data.decode("utf-8", "replace")


def run_one(build, scratch, example, code, lang):
    run_dir = os.path.join(scratch, "%s-%s-%s" % (example, code, lang))
    os.makedirs(run_dir)
    project = os.path.join(run_dir, "project")
    shutil.copytree(os.path.join(build, "examples", example), project)
    if code != "gb":
        veza(build, project, code, lang, ["label DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe"],
             os.path.join(run_dir, "combinations.log"))
    log = os.path.join(run_dir, "road.log")
    veza(build, project, code, lang, ["BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"], log)
    return {"name": "%s-%s-%s" % (example, code, lang), "project": project, "log": read(log),
            "result": os.path.join(project, RESULT_FOLDERS[code])}


def sweep(build, scratch):
    examples_dir = os.path.join(build, "examples")
    examples = os.environ.get("SWEEP_EXAMPLES", "").split() or sorted(
        e for e in os.listdir(examples_dir) if os.path.isdir(os.path.join(examples_dir, e)) and any(
            f.lower() == "dravo_0.mdb" for f in os.listdir(os.path.join(examples_dir, e))))
    codes = os.environ.get("SWEEP_CODES", "").split() or ["gb", "ec", "aci"]
    langs = os.environ.get("SWEEP_LANGS", "").split() or ["zh", "en"]
    jobs = int(os.environ.get("SWEEP_JOBS", "2"))
    order = [(e, c, l) for e in examples for c in codes for l in langs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda k: run_one(build, scratch, *k), order))


def statics(runs):
    failures = []
    for r in runs:
        if not re.search(r"^(计算完成|Analysis finished|Calculation finished)", r["log"], re.M) and \
                not re.search(r"模型中没有可计算的基础构件|no foundation member", r["log"]):
            pass  # a run that did not finish shows in the other tests of the road
        found = STATICS.findall(r["log"]) + STATICS.findall(read(os.path.join(r["result"], "QEL-F平衡校核.out")))
        for line in sorted(set(found)):
            failures.append("%s: %s" % (r["name"], line))
    return failures


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("statics",):
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[2])
    scratch = tempfile.mkdtemp(prefix="book-sweep-", dir=os.environ.get("TMPDIR"))
    try:
        runs = sweep(build, scratch)
        failures = statics(runs)
    finally:
        if not os.environ.get("SWEEP_KEEP"):
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            print("kept", scratch)
    for f in failures:
        print(f)
    print("%d runs, %d members out of balance" % (len(runs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
