#!/usr/bin/env python3
"""Under --lang en every picture, report, log line and message box is English: on copies of the examples,
the road (data generation, analysis, the summaries, the result database), each picture command and each
report command of `veza --commands`, then the report of one picked member of each kind, under the Chinese
codes and for four examples under Eurocode 2 and ACI; the audit of the "audit" example, and the audits an
old review copy, old construction drawings or a project without results refuse, with their messages. No
text of a picture (SVG) or of a report with an English file name, and no line of the log (paths and file
names aside) holds a CJK character, but for the audit's findings: "[check]" lines, citing the Chinese
clauses in Chinese. The English reports name the load cases in English words, not by their keys. The seven
summary reports of OutputResult_script stay Chinese, wholly: their load cases and combinations carry
Chinese names. Reports with a Chinese file name are Chinese by name: the summaries, and the ACI
foundation-beam report, which keeps the Chinese report's file name and force-table heading in English too.

    english_output_test.py BUILD_DIR
"""
import concurrent.futures
import html
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]
VEZA = os.path.join(BUILD, "bin", "veza")
EXAMPLES = ["raft", "footings", "caps", "beams", "strips", "pileraft", "tiebeams", "waterproof"]
CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
# Paths in the log: a drive letter up to the end of the line or a quote (file names may hold blanks).
PATH = re.compile(r'(?:[A-Z]:\\|(?<!\S)/[^\s"/]+/)[^"\n]*?(?=" |"$| -- |: |$)')
# Load-case keys and wordings the English reports must not show.
KEYS = re.compile(r"^\s*(Flotage|Floate_dbkf|PmDead|PmLive|DeadEx|PmDeadEx|RF|EX|EY|EV|WindX|WindY)\s+-?\d")
TYPOS = re.compile(r"\baximum|\brection\b|\b\d+th point|Hight|plarform|and pop,|Aie deforce")
# Result commands that draw a picture or write a report without a pick; panels and picks are left out.
WRITERS = re.compile(r"^(Draw|DJTJCT_|ColumnPunch|ColumnPierPunch|BotPierReversePunch|PilePunch|SlabPunchShear|"
                     r"Compress$|CalcuPara|EqualCheck|Txt_|RaftCenterCheck|PileCenterCheck|DaisCenterCheck|"
                     r"FeaPlateThick|FsbFeaPlateThick|RfGrade|FsbRfGrade|SetGroup|Range|PJRg|Pier|OutputPile|SGTDraw)")
PANELS = {"DrawDijiCap", "DrawBaseSettle", "DrawMomentMaxMin", "DrawShearMaxMin"}
MEMBER_TAGS = ["qz_Raft", "qz_Dais", "qz_Duji", "qz_Diliang", "qz_Laliang", "qz_Tiaoji", "qz_Pile"]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def veza(*args, log=None):
    run = subprocess.run([VEZA, *args], capture_output=True, text=True, timeout=900)
    if log is not None:
        log.append(run.stdout + run.stderr)
    return run.returncode, run.stdout + run.stderr


def cjk_log_lines(text):
    """Lines of a log with a CJK character once its paths are taken out."""
    return [l for l in text.splitlines() if CJK.search(PATH.sub("", l))]


def writer_commands():
    _, out = veza("--commands")
    names = [f[1] for f in (l.split() for l in out.splitlines()) if len(f) > 2 and f[0] == "ZoroZari" and f[2] == "*"]
    return [n for n in names if WRITERS.match(n) and n not in PANELS]


def cjk_texts(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    if path.endswith(".svg"):
        pieces = [html.unescape(t) for t in re.findall(r"<text[^>]*>(.*?)</text>", text, re.S)]
    else:
        pieces = text.splitlines()
    return [p.strip() for p in pieces if CJK.search(p)]


def run_example(root, name, commands, code="gb"):
    run = name + "-" + code
    project, pictures = os.path.join(root, run), os.path.join(root, run + "-svg")
    shutil.copytree(os.path.join(BUILD, "examples", name), project)
    os.makedirs(pictures)
    lang = ["--lang", "en", "--code", code]
    logs = []
    if code != "gb":  # the examples' combinations are made for the Chinese codes
        veza(*lang, "--project", project, "label", "DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe", log=logs)
    status, out = veza(*lang, "--project", project, "BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1",
                       log=logs)
    if status != 0:
        return [f"{run}: the analysis failed:\n{out[-2000:]}"], 0
    veza(*lang, "--project", project, "--svg", pictures, "--keep-going", "BaseReadData", *commands, log=logs)
    # The report of one picked member of each kind the example has (a tag the plan does not show fails
    # its line alone under --keep-going).
    script = os.path.join(root, run + "-members.vzs")
    with open(script, "w", encoding="utf-8") as f:
        f.write("BaseReadData\n")
        for tag in MEMBER_TAGS:
            f.write("OutputMemberInfoTxt\npick xdata:%s=0\npick cancel\n" % tag)
    veza(*lang, "--project", project, "--keep-going", "--script", script, log=logs)
    found, files = [], 0
    for i, text in enumerate(logs):
        for line in cjk_log_lines(text)[:5]:
            found.append(f"{run}: log of session {i + 1}: {line[:160]}")
    written = [os.path.join(pictures, f) for f in os.listdir(pictures) if f.endswith(".svg")]
    for folder, _, names in os.walk(project):
        written += [os.path.join(folder, f) for f in names if f.endswith(".out") and not CJK.search(f)]
    for path in written:
        files += 1
        for t in cjk_texts(path)[:3]:
            found.append(f"{run}: {os.path.basename(path)}: {t[:160]}")
        if path.endswith(".out"):
            lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
            for t in [l for l in lines if KEYS.match(l) or TYPOS.search(l)][:3]:
                found.append(f"{run}: {os.path.basename(path)}: a key or a misspelling: {t.strip()[:160]}")
    return found, files


AUDIT = ["QELAudit_InitAuditBase", "QELAudit_InitAuditZoroZari", "QELAudit_AuditBase_Run", "QELAudit_ShowResult_AllBase"] + \
        ["QELAudit_ShowResult_" + k for k in ("Raft", "Pile", "Dais", "Duji", "Diliang", "Tiaoji", "Laliang", "Pier", "Fsb")] + \
        ["QELCheckUp_Activate", "QELCheckUp_Activate 999", "QELAudit_CloseAuditBase", "QELAudit_CloseAuditZoroZari"]


def set_value(db_path, sql, value):
    db = sqlite3.connect(db_path)
    try:
        db.execute(sql, (value,))
        db.commit()
    finally:
        db.close()


def run_audit(root):
    """The audit example's road and audit under --lang en, then the audits refused by an old review copy,
    old construction drawings and a project without results: (CJK log lines, message boxes)."""
    base = os.path.join(root, "audit")
    shutil.copytree(os.path.join(BUILD, "examples", "audit"), base)
    logs = []
    veza("--lang", "en", "--project", base, "BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1", log=logs)
    veza("--lang", "en", "--project", base, "--keep-going", *AUDIT, log=logs)
    results = os.path.join("基础计算及结果输出", "dravo_1.vdb")
    drawings = os.path.join("基础施工图", "JCPlan.vdb")
    model = os.path.join("基础计算及结果输出", "dravo.vdb")
    refusals = {
        "old-results": lambda p: set_value(os.path.join(p, results), "UPDATE tblAllCalPara SET PareValue = ? WHERE ID = 1", 20190128),
        "old-drawings": lambda p: set_value(os.path.join(p, drawings), "UPDATE tblProjectPara SET ParaVal = ? WHERE ID = 0",
                                            "2012-03-06"),
        "old-model": lambda p: set_value(os.path.join(p, model), "UPDATE tblCalPara SET PareValue = ? WHERE ID = 1", 20191018),
        "no-results": lambda p: shutil.rmtree(os.path.join(p, "基础计算及结果输出")),
    }
    for name, spoil in refusals.items():
        project = os.path.join(root, "audit-" + name)
        shutil.copytree(base, project)
        shutil.rmtree(os.path.join(project, "工程校审"), ignore_errors=True)
        spoil(project)
        veza("--lang", "en", "--project", project, "--keep-going", "QELAudit_AuditBase_Run", "QELAudit_CloseAuditBase",
             log=logs)
    found, boxes = [], []
    for i, text in enumerate(logs):
        # The findings, as the checking viewer lists them, cite the Chinese clauses in Chinese.
        found += ["audit: log of session %d: %s" % (i + 1, l[:160]) for l in cjk_log_lines(text) if not l.startswith("[check]")]
        boxes += [l for l in text.splitlines() if l.startswith("[msgbox] ")]
    return found, boxes


with tempfile.TemporaryDirectory() as root:
    commands = writer_commands()
    # The audit: its stages, progress lines and messages in English; a refused copy says why in English.
    found, boxes = run_audit(root)
    for f in found[:20]:
        check(False, "Chinese text under --lang en: " + f)
    for what in ("dravo_1.vdb is older than the analysis data", "dravo.vdb is older than the analysis data",
                 "JCPlan.vdb is older than the drawing data", "construction drawings could not be read",
                 "analysis results could not be read", "model data could not be initialised"):
        check(any(what in b for b in boxes), "the audit's message box \"%s\" is shown: %s" % (what, boxes))
    check(len(commands) > 100 and "DrawCjZud" in commands and "CalcuPara" in commands,
          f"the picture and report commands are listed: {len(commands)}")
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        runs = {e + "-gb": pool.submit(run_example, root, e, commands) for e in EXAMPLES}
        # Eurocode 2 and ACI write reports and pictures of their own.
        runs.update({"%s-%s" % (e, c): pool.submit(run_example, root, e, commands, c)
                     for e in ("raft", "footings", "caps", "beams") for c in ("ec", "aci")})
    for example, run in runs.items():
        found, files = run.result()
        check(files > 20, f"{example}: pictures and English reports were written ({files})")
        for f in found:
            check(False, "Chinese text under --lang en: " + f)

    # The seven summaries are Chinese: their load cases carry Chinese names, not the English keys.
    project = os.path.join(root, "raft-gb")
    status, out = veza("--lang", "en", "--project", project, "BaseReadData", "OutputResult_script")
    check(status == 0, "OutputResult_script under --lang en exits 0:\n" + out[-2000:])
    folder = os.path.join(project, "基础计算及结果输出")
    balance = open(os.path.join(folder, "QEL-F平衡校核.out"), encoding="utf-8").read()
    for key in ("Floate_dbkf", "DeadEx", "PmDead", "Flotage"):
        check(key not in balance, f"the balance summary names no case by its key {key}")
    for name in ("水浮力（最高水位）", "恒载（不计自重和覆土重）", "平面恒载"):
        check(name in balance, f"the balance summary names the case {name}")
    # Every summary is Chinese throughout: a combination reads 1.3恒+1.5活, not 1.3Dead+1.5Live.
    summaries = [f for f in os.listdir(folder) if f.endswith(".out") and CJK.search(f)]
    check(len(summaries) == 7, f"seven Chinese summaries: {summaries}")
    for name in summaries:
        text = open(os.path.join(folder, name), encoding="utf-8").read()
        latin = re.findall(r"\d(?:Dead|Live|WindX|WindY|EX|EY|EV|RF|PmDead|DeadEx)\b", text)
        check(not latin, f"{name} names combinations in Chinese alone: {latin[:3]}")
    combos = open(os.path.join(folder, "QEL-F计算参数.out"), encoding="utf-8").read()
    check("1.3恒+1.5活" in combos, "the parameter summary lists 1.3恒+1.5活")

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("english output: every picture and English report is free of Chinese text")
