#!/usr/bin/env python3
"""Under --lang en every picture, report, log line and message box is English: on copies of the examples,
the road (data generation, analysis, the summaries, the result database), each picture command and each
report command of `veza --commands`, then the report of one picked member of each kind, under the Chinese
codes and for four examples under Eurocode 2 and ACI; the audit of the "audit" example, and the audits an
old review copy, old construction drawings or a project without results refuse, with their messages. No
text of a picture (SVG) or of a report with an English file name, and no line of the log (paths and file
names aside) holds a CJK character, but for the audit's findings: "[check]" lines, citing the Chinese
clauses in Chinese. The English reports name the load cases in English words, not by their keys.
The same on a building of our own (4 x 4 columns on 6.6 x 5.4 m bays) placed by a script that answers
the dialogs by their Chinese labels: the placement commands, the road, every result command, the member
reports, the audit (its parameter sheet "工程校审参数设置" stays Chinese), and the failure paths: refused
answers, a duplicate definition, a missing file, commands before the model is read or analysed, every
modeller command on the model without members. A
script's own answers, echoed in the log, are the script's words. The seven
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
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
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


def result_commands():
    """Every command that needs results but the review report (Chinese only, by its converter)."""
    _, out = veza("--commands")
    names = [f[1] for f in (l.split() for l in out.splitlines()) if len(f) > 2 and f[0] == "ZoroZari" and f[2] == "*"]
    return [n for n in names if n not in ("ReportDoc", "ReportDocOption")]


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
    books = []
    for folder, _, names in os.walk(project):
        books += [os.path.join(folder, f) for f in names if f.endswith(".out") and not CJK.search(f)]
    if books:  # every English word of the books known to en_US or the project's word list
        r = subprocess.run([sys.executable, os.path.join(SOURCE, "scripts", "spell-check"), "--quiet", SOURCE, "--files",
                            *books], capture_output=True, text=True)
        if r.returncode != 0:
            found += [f"{run}: misspelt: {l}" for l in (r.stdout + r.stderr).splitlines()][:5]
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


def write_building(project):
    """Superstructure file, column loads and geology of a building of 4 x 4 columns on 6.6 x 5.4 m bays,
    axes A-D along x and 1-4 along y (docs/FORMATS.md)."""
    nx, ny, dx, dy = 4, 4, 6600, 5400
    nodes = [(i * dx, j * dy) for j in range(ny) for i in range(nx)]
    lines = ["QEL 2", "STOREY 0 0", "COLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,500,500,", "FLOOR 1 1"]
    lines += ["JD %d %d %d" % (x, y, k + 1) for k, (x, y) in enumerate(nodes)]
    lines += ["ZX %d %d 0 %d %s" % (j * nx + 1, j * nx + nx, j, "ABCD"[j]) for j in range(ny)]
    lines += ["ZX %d %d 0 %d %d" % (i + 1, (ny - 1) * nx + i + 1, ny + i, i + 1) for i in range(nx)]
    grid = [(j * nx + i + 1, j * nx + i + 2, j + 1) for j in range(ny) for i in range(nx - 1)]
    grid += [(j * nx + i + 1, (j + 1) * nx + i + 1, ny + i + 1) for i in range(nx) for j in range(ny - 1)]
    lines += ["WG %d %d %d %d" % (a, b, n + 1, axis) for n, (a, b, axis) in enumerate(grid)]
    lines += ["COLM 1 %d 0 0 0 0 0 0" % (k + 1) for k in range(len(nodes))]
    lines += ["LEVEL 1 1 0"] + ["UPFLR 1 %d 6" % (k + 1) for k in range(len(nodes))]
    os.makedirs(os.path.join(project, "中间数据"))
    with open(os.path.join(project, "ours.qel"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    loads = ["LOADS 1", "CASE 1 dead", "CASE 2 live"]
    for k, (x, y) in enumerate(nodes):
        dead = (2100, 1300, 700)[(k % nx in (0, nx - 1)) + (k // nx in (0, ny - 1))]
        loads += ["COLUMN %d %d %d" % (k + 1, x, y), "LOAD 1 %d 0 0 0 0" % dead, "LOAD 2 %d 0 0 0 0" % (dead // 3)]
    with open(os.path.join(project, "中间数据", "dsnjc.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(loads) + "\n")
    hole = "1 -6.0 5.0 18.5 0.5 12.0 20.0\n2 -40.0 22.0 20.0 20.0 28.0 0.0\n"
    with open(os.path.join(project, "geology.txt"), "w", encoding="utf-8") as f:
        f.write("4 2 2 0.0 0 0 0\n1 1 2 3\n2 1 3 4\n4 73\n" +
                "".join("%d %d %d 0.0 -2.5\n%s" % (n + 1, x, y, hole) for n, (x, y) in
                        enumerate([(-5, -5), (25, -5), (25, 22), (-5, 22)])) +
                "Fs,Fp\n1 45 0 0 5.0 18.5 12.0 20.0 0.5\n2 65 2800 0 22.0 20.0 28.0 0.0 20.0\n")


# Footings on axis A, four-pile caps on axis B, a raft under C and D, tie beams between the footings,
# piles under the raft; then the model checks, the quantities, the centroid checks, backups.
PLACE = """dravo_read
dravo_dj_app
dialog 添加
dialog -1.剖面形状=锥形现浇 -1.阶数=2 -1.第一阶=3200,3200,500 -1.第二阶=1600,1600,300 确定
dialog 基底标高=-1.5 相对于柱底=1 光标=1
pick at 0,0 at 0,5400 at 0,10800 at 0,16200
dravo_dais_app
dialog 添加
dialog 1687[1,1]=水下冲(钻)孔桩 1687[2,1]=900 1687[5,1]=400 确定
dialog 100210.下阶高(mm)=1000 承台尺寸[1,1]=2400 承台尺寸[1,2]=2400 桩坐标[1,1]=-800 桩坐标[1,2]=-800 桩坐标[2,1]=-800 桩坐标[2,2]=800 桩坐标[3,1]=800 桩坐标[3,2]=800 桩坐标[4,1]=800 桩坐标[4,2]=-800 确定
dialog 基底标高=-2.0 承台桩长=12 相对于柱底=1 光标=1
pick at 6600,0 at 6600,5400 at 6600,10800 at 6600,16200
dravo_raft_app
dialog 任意轮廓=1 多边形=1 板厚(mm)=700 相对于结构正负0=1 基底标高=-1.6 确定
answer 12200,-1000
answer 20800,-1000
answer 20800,17200
answer 12200,17200
answer enter
dravo_ll_app
dialog 1013
dialog 3001=300 3002=600 IDOK
dialog 3093=-1.0 3176=10 3177=5 13031=1 13033=1
pick at 0,2700 at 0,8100
dravo_setpara
dialog 3041=地基承载力计算参数 3045."地基承载力特征值fak (kPa)"=210 IDOK
dravo_verifydata
dialog 3283 IDCANCEL
dravo_calVolume
dialog 3089 IDOK
dravo_xiaohe_raft
dialog 3069=#0 IDOK
dravo_undo
dravo_redo
dravo_handwork_backup
dravo_dj_bookout_all
dravo_dais_bookout_all
dravo_save
"""
# Refused answers (a number out of range or not a number, a duplicate definition, a value a grid does
# not offer), a command that needs the analysis first, a dialog left to its defaults.
REFUSED = """dravo_read
dravo_setpara
dialog 3041=地基承载力计算参数 3045."地基承载力特征值fak (kPa)"=abc IDOK
dravo_setpara
dialog 3041=地基承载力计算参数 3045."地基承载力特征值fak (kPa)"=0 IDOK
dravo_modifyproperty
dialog 3216=1 3001=abc IDOK
dravo_dj_app
dialog 添加
dialog -1.剖面形状=锥形现浇 -1.阶数=2 -1.第一阶=3200,3200,500 -1.第二阶=1600,1600,300 确定
dravo_dj_app
dialog 添加
dialog -1.剖面形状=锥形现浇 -1.阶数=2 -1.第一阶=abc,3200,500 确定
dravo_raft_app
dialog 板厚(mm)=-5 确定
dravo_ll_app
dialog 1013
dialog 3001=300 3002=600 IDOK
dravo_setparaex
dialog 3041=材料表 3097[1,2]=G420 IDOK
dravo_setpara
dialog 1152=nosuch.jcpar IDOK
dravo_calpilenums
dravo_zd_auto
dravo_raft_app_thin
"""


def script_words(script):
    """The answers a script gives, whole and either side of "=", longest first: the log echoes them."""
    words = set()
    for line in script.splitlines():
        if line.startswith("dialog "):
            for token in line.split()[1:]:
                words.update(w for w in [token, *token.split("=", 1)] if CJK.search(w))
    return sorted(words, key=len, reverse=True)


def own_cjk_lines(text, script=""):
    """CJK log lines once the script's echoed answers, the audit's findings and its parameter sheet
    (named by the README as Chinese) are taken out."""
    words = script_words(script)
    found = []
    for line in cjk_log_lines(text):
        if line.startswith("[check]") or "工程校审参数设置" in line:
            continue
        for w in words:
            line = line.replace(w, "")
        if CJK.search(PATH.sub("", line)):
            found.append(line)
    return found


def run_own_building(root, commands, code):
    """Our building under --lang en: (CJK lines, message boxes, the log, pictures and English reports)."""
    project, pictures = os.path.join(root, "ours-" + code), os.path.join(root, "ours-%s-svg" % code)
    os.makedirs(pictures)
    write_building(project)
    lang = ["--lang", "en", "--code", code]
    place, refused, members = (os.path.join(root, "ours-%s-%s.vzs" % (code, n)) for n in ("place", "refused", "members"))
    for path, text in ((place, PLACE), (refused, REFUSED)):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    with open(members, "w", encoding="utf-8") as f:
        f.write("BaseReadData\n" + "".join("OutputMemberInfoTxt\npick xdata:%s=0\npick cancel\n" % t for t in MEMBER_TAGS))
    sessions = []  # (log, script)

    def session(*args, script=""):
        sessions.append((veza(*lang, "--project", project, "--keep-going", *args)[1], script))

    # Before the model is read: a missing file, a placement, results and data asked for.
    session("Geology_Attach nosuch.txt", "dravo_dj_app", "BaseReadData", "DrawCjZud", "OutputMemberInfoTxt", "BaseGenData")
    # Every modeller command on the model without members or geology: the refusals of the commands
    # that need a raft, a cap or the geology (on a copy: some commands change the model unanswered).
    bare = project + "-bare"
    shutil.copytree(project, bare)
    modeller = [f[1] for f in (l.split() for l in veza("--commands")[1].splitlines()) if len(f) > 1 and f[0] == "dravo"]
    sessions.append((veza(*lang, "--project", bare, "--keep-going", "dravo_read", *modeller)[1], ""))
    session("dravo_read", "Geology_Attach geology.txt")
    session("--script", place, script=PLACE)
    session("--script", refused, script=REFUSED)
    if code != "gb":
        session("dravo_read", "dravo_setloadzhuhe")
    session("BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1")
    session("--svg", pictures, "BaseReadData", *commands)
    session("--script", members)
    session(*AUDIT[:2], "QELAudit_AuditBase_Para", *AUDIT[2:])
    found, boxes, files = [], [], 0
    for i, (text, script) in enumerate(sessions):
        found += ["ours-%s: log of session %d: %s" % (code, i + 1, l[:160]) for l in own_cjk_lines(text, script)]
        boxes += [l for l in text.splitlines() if l.startswith("[msgbox] ")]
    written = [os.path.join(pictures, f) for f in os.listdir(pictures) if f.endswith(".svg")]
    for folder, _, names in os.walk(project):
        written += [os.path.join(folder, f) for f in names if f.endswith(".out") and not CJK.search(f)]
    for path in written:
        files += 1
        found += ["ours-%s: %s: %s" % (code, os.path.basename(path), t[:160]) for t in cjk_texts(path)[:3]]
        if path.endswith(".out"):
            lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
            found += ["ours-%s: %s: a key or a misspelling: %s" % (code, os.path.basename(path), t.strip()[:160])
                      for t in [l for l in lines if KEYS.match(l) or TYPOS.search(l)][:3]]
    return found, boxes, "\n".join(t for t, _ in sessions), files


with tempfile.TemporaryDirectory() as root:
    commands = writer_commands()
    # Our building: every line English, the script's own Chinese answers aside.
    every = result_commands()
    for code in ("gb", "ec"):
        found, boxes, log, files = run_own_building(root, every, code)
        check(files > 100, f"ours-{code}: pictures and English reports were written ({files})")
        for f in found[:30]:
            check(False, "Chinese text under --lang en: " + f)
        for what in ("No project is open: no results read", "No project is open: no data generated",
                     "Backup saved as:", "Duplicate definition", "Generate the data and analyse first",
                     "Saving ", "Draw a polygon: the loads inside it are summed", "Pick piles: the centroid",
                     "Thinned zone #3107", "The project has no raft: the command does not apply!",
                     "The project has no pile cap", "The project has no geological data"):
            check(what in log, f"ours-{code}: the log says \"{what}\"")
        check(any("Enter a number between 10.00 and 10000.00" in b for b in boxes),
              f"ours-{code}: a refused fak says its range: {boxes[:5]}")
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

    # The seven summaries are English: their load cases by their English titles, not the keys.
    project = os.path.join(root, "raft-gb")
    status, out = veza("--lang", "en", "--project", project, "BaseReadData", "OutputResult_script")
    check(status == 0, "OutputResult_script under --lang en exits 0:\n" + out[-2000:])
    folder = os.path.join(project, "基础计算及结果输出")
    balance = open(os.path.join(folder, "QEL-F Balance Check.out"), encoding="utf-8").read()
    for key in ("Floate_dbkf", "DeadEx", "PmDead", "Flotage"):
        check(key not in balance, f"the balance summary names no case by its key {key}")
    for name in ("Buoyancy (highest water)", "Dead (no self-wt/soil)", "Plan dead"):
        check(name in balance, f"the balance summary names the case {name}")
    # The hidden analysis commands and the displacement picture ask in English (their prompts unanswered).
    hidden = ["SetMomentCoff", "SetDepth", "WallMoment", "WallLoadDrawOption", "SetLoad45", "SetDiliangSeismicGrade",
              "SetFsbLoadTransfer", "ZhuangChongQie", "Diedaijisuan", "DrawDisplaceGK", "DrawDisplaceZH"]
    status, out = veza("--lang", "en", "--project", project, "--keep-going", "BaseReadData", *hidden)
    asked = [l for l in out.splitlines() if CJK.search(PATH.sub("", l))]
    check(not asked, "the hidden commands ask in English: %s" % asked[:5])
    for what in ("Least settlement calculation depth", "Pile punching mode", "Choose the load case number"):
        check(what in out, f"the hidden commands' log says \"{what}\"\n" + out[-1500:])
    # The seven summaries are English, without a Chinese line: a combination reads 1.3Dead+1.5Live.
    summaries = sorted(f for f in os.listdir(folder) if f.endswith(".out") and CJK.search(f))
    check(not summaries, f"no Chinese summary under --lang en: {summaries}")
    for name in ("QEL-F Paremeter.out", "QEL-F Balance Check.out",
                 "QEL-F Reinforcement Design for Normal Section of Concrete.out", "QEL-F Internal Force of Members.out",
                 "QEL-F calculation of foundation bearing capacity.out", "QEL-F calculation of pile bearing capacity.out",
                 "QEL-F settlement.out"):
        path = os.path.join(folder, name)
        check(os.path.exists(path), f"the English summary {name} is written")
        if os.path.exists(path):
            chinese = [l for l in open(path, encoding="utf-8") if CJK.search(l)]
            check(not chinese, f"{name} holds no Chinese line: {chinese[:2]}")
    combos = open(os.path.join(folder, "QEL-F Paremeter.out"), encoding="utf-8").read()
    check("1.3Dead+1.5Live" in combos, "the parameter summary lists 1.3Dead+1.5Live")

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("english output: every picture and English report is free of Chinese text")
