#!/usr/bin/env python3
"""Scripted dialog answers that the windows refuse: each run exits 1, names the control and the value,
and leaves the model database as the last good line left it. A table over the tick boxes and radio
buttons of the placement and parameter windows by "abc", "nan", "", "-1", "2"; the strip
definition's sizes by -1 and 0; a refused property line stores none of its values; a refused answer
in the cap's pile selection, or its OK refused by the dialog, fails its command; the cap definition's default pile rows
and its sizes; a duplicate definition's message once; and the
Chinese placement scripts run unchanged under --lang en."""
import concurrent.futures
import hashlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

SOURCE, BUILD = sys.argv[1], sys.argv[2]
VEZA = os.path.join(BUILD, "bin", "veza")
EXAMPLES = os.path.join(BUILD, "examples")
SCRIPTS = os.path.join(SOURCE, "examples", "scripts")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def veza(project, script, *args):
    vzs = project + ".vzs"
    with open(vzs, "w", encoding="utf-8") as f:
        f.write(script)
    r = subprocess.run([VEZA, "--project", project, *args, "--script", vzs], capture_output=True, text=True, timeout=300)
    return r.returncode, r.stdout + r.stderr


def fresh(root, name, source):
    """A copy of a project folder (a built example, or the superstructure files of one alone)."""
    dest = os.path.join(root, name)
    if isinstance(source, tuple):  # (example, its .qel): an empty project of that building
        example, qel = source
        os.makedirs(os.path.join(dest, "中间数据"))
        shutil.copy(os.path.join(EXAMPLES, example, qel), dest)
        shutil.copy(os.path.join(EXAMPLES, example, "中间数据", "dsnjc.data"), os.path.join(dest, "中间数据"))
    else:
        shutil.copytree(source, dest)
    return dest


def parameters(project):
    """Every table of the model database by its values (without row ids)."""
    out = {}
    with sqlite3.connect(os.path.join(project, "Dravo_0.MDB")) as db:
        for (t,) in db.execute("select name from sqlite_master where type='table' and name not like 'sqlite%'"):
            cols = [c[1] for c in db.execute('pragma table_info("%s")' % t) if c[1].upper() != "ID"]
            if not cols:
                continue
            out[t] = sorted(db.execute('select %s from "%s"' % (",".join('"%s"' % c for c in cols), t)).fetchall(), key=repr)
    return out


def without_line(script, line):
    """The script up to the line, the line's dialog cancelled (a modal one, its answer ending in OK)
    or left with its values (a panel, "-"), nothing after it: what was said and taken before it."""
    lines = script.splitlines(keepends=True)
    at = next(i for i, l in enumerate(lines) if l.rstrip("\n") == line)
    modal = line.split()[-1] in ("IDOK", "确定", "OK")
    return "".join(lines[:at]) + ("dialog IDCANCEL\n" if modal else "dialog -\n")


with tempfile.TemporaryDirectory() as root:
    # The own building before placement, as own-building.sh writes it (its lines up to Geology_Attach).
    own = os.path.join(root, "own")
    os.makedirs(own)
    text = read(os.path.join(SCRIPTS, "own-building.sh"))
    part = text[text.index('cat > "$P/building.qel"'):text.index('"$veza" --project "$P" --script')]
    run = subprocess.run(["sh", "-euc", part], env=dict(os.environ, P=own, veza=VEZA), capture_output=True, text=True)
    check(run.returncode == 0, "the own building is written:\n" + run.stdout[-2000:] + run.stderr[-2000:])
    place = read(os.path.join(SCRIPTS, "own-building-place.vzs"))
    strips = read(os.path.join(SCRIPTS, "new-strips.vzs")).split("\nlabel DRAVO_RESULT")[0] + "\n"
    newproject = read(os.path.join(SCRIPTS, "new-project.vzs")).split("\nlabel DRAVO_RESULT")[0] + "\n"
    setpara = "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=200 IDOK\n"

    # Script, project, the line answered, the answer of the tick box or radio in it.
    TICKS = [
        (place, own, "dialog 基底标高=-1.5 相对于柱底=1 光标=1", "相对于柱底=1"),
        (place, own, "dialog 基底标高=-1.5 相对于柱底=1 光标=1", "光标=1"),
        (place, own, "dialog 基底标高=-2.0 承台桩长=12 相对于柱底=1 光标=1", "相对于柱底=1"),
        (place, own, "dialog 任意轮廓=1 多边形=1 板厚(mm)=800 相对于结构正负0=1 基底标高=-1.6 确定", "任意轮廓=1"),
        (place, own, "dialog 任意轮廓=1 多边形=1 板厚(mm)=800 相对于结构正负0=1 基底标高=-1.6 确定", "相对于结构正负0=1"),
        (newproject, ("footings", "footings.qel"), "dialog 3093=-1.5 13031=1 13033=1", "13031=1"),
        (strips, ("strips", "strips.qel"), "dialog 3093=-1.5 13032=1", "13032=1"),
        (strips, ("strips", "strips.qel"),
         "dialog 3106=0 3005=0 3006=0 3007=0 3011=1 3216=1 3001=150 3237=1 3238=1.5 3300=0 3217=1 3333=1.6 3218=1 3334=0.3",
         "3011=1"),
        (strips, ("strips", "strips.qel"),
         "dialog 3106=0 3005=0 3006=0 3007=0 3011=1 3216=1 3001=150 3237=1 3238=1.5 3300=0 3217=1 3333=1.6 3218=1 3334=0.3",
         "3217=1"),
    ]
    BAD = ["abc", "nan", "", "-1", "2"]
    # The strip definition's sizes (a property grid) by -1 and 0.
    STRIP_DEF = "dialog -1.基础材料=带卧梁钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 -1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.卧梁数据.卧梁高(mm)=500 -1.参考墙厚(mm)=240 IDOK"
    SIZES = ["-1.基础底面宽度(mm)=2000", "-1.基础高度(mm)=500", "-1.混凝土条基端部高.左端高(mm)=500",
             "-1.混凝土条基端部高.右端高(mm)=500", "-1.卧梁数据.卧梁高(mm)=500", "-1.参考墙厚(mm)=240"]

    cases = []
    for script, project, line, answer in TICKS:
        for bad in BAD:
            name = answer.split("=")[0]
            value = '"%s"' % bad if bad == "" else bad
            cases.append((script, project, line, line.replace(answer, "%s=%s" % (name, value), 1), name, bad))
    for size in SIZES:
        for bad in ["-1", "0"]:
            name = size.split("=")[0]
            cases.append((strips, ("strips", "strips.qel"), STRIP_DEF, STRIP_DEF.replace(size, name + "=" + bad, 1),
                          name.split(".")[-1], bad))

    def one(n, case):
        script, project, line, bad_line, name, bad = case
        # The last good line's model database, in the same folder (the database names its folder).
        proj = fresh(root, "case%d" % n, project)
        veza(proj, without_line(script, line))
        good = digest(os.path.join(proj, "Dravo_0.MDB"))
        shutil.rmtree(proj)
        proj = fresh(root, "case%d" % n, project)
        rc, out = veza(proj, script.replace(line, bad_line, 1))
        what = "%s <- %r (%s)" % (name, bad, bad_line[:60])
        check(rc == 1, what + ": exit 1, not %d\n%s" % (rc, out[-2500:]))
        check("refused" in out and name.split("(")[0] in out, what + ": the log names the control\n" + out[-2500:])
        check(" 0 failed" not in out, what + ": the run counts the failure")
        mdb = os.path.join(proj, "Dravo_0.MDB")
        check(os.path.exists(mdb) and digest(mdb) == good, what + ": the model database as the last good line left it")
        shutil.rmtree(proj)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda a: one(*a), enumerate(cases)))

    # The unchanged scripts place their members.
    for name, script, project in (("place", place, own), ("strips", strips, ("strips", "strips.qel")),
                                  ("new project", newproject, ("footings", "footings.qel"))):
        rc, out = veza(fresh(root, "ok-" + name.replace(" ", "-"), project), script)
        check(rc == 0, name + ": the script as given runs\n" + out[-2500:])

    # A refused property line stores none of its values: fak stays 180 (the raft example's).
    raft = fresh(root, "fak", os.path.join(EXAMPLES, "raft"))
    for lang, page, fak in (("en", "Bearing capacity parameters", "Characteristic bearing capacity fak (kPa)"),
                            ("zh", "地基承载力计算参数", "地基承载力特征值fak (kPa)")):
        veza(raft, "label DRAVO_BUILDING\ndravo_read\n", "--lang", lang)
        before = parameters(raft)
        rc, out = veza(raft, 'label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041="%s" 3045.xyz=1 3045."%s"=124 OK\n'
                       % (page, fak), "--lang", lang)
        check(rc == 1 and "no such property" in out, lang + ": the unknown property fails the line\n" + out[-2000:])
        # (The parameter dialog rewrites its code-edition rows as it opens, the same values under new
        # row ids: the values are compared.)
        check(parameters(raft) == before, lang + ": the refused line writes nothing")
        with sqlite3.connect(os.path.join(raft, "Dravo_0.MDB")) as db:
            value = db.execute("select strValue from CalPara where strSecName='JcPara' and strName='fk'").fetchone()
        check(value is not None and abs(float(value[0]) - 180) < 1e-9, lang + ": fk stays 180, not %r" % (value,))
    # The material grid: a fixed cell refused after a cover answered stores neither.
    before = parameters(raft)
    rc, out = veza(raft, "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041=材料表 3097[1,4]=68 3097[1,5]=68 IDOK\n")
    check(rc == 1 and "fixed or read-only" in out, "material grid: the fixed cell fails the line\n" + out[-2000:])
    check(parameters(raft) == before, "material grid: the cover is not stored")

    # Once a pile is defined the cap's Add opens the pile selection (read-only grid): a value typed
    # there is refused, and the command fails.
    caps = fresh(root, "caps", os.path.join(EXAMPLES, "caps"))
    rc, out = veza(caps, "label DRAVO_BUILDING\ndravo_read\ndravo_dais_app\ndialog 添加\ndialog 1687[2,1]=900 OK\n"
                         "dialog 基底标高=-1.5 相对于柱底=1 光标=1\npick at 0,0\npick cancel\n")
    check(rc == 1 and "grid 1687[2,1] is disabled" in out and "Command failed: dravo_dais_app" in out,
          "pile selection: the refused answer fails the command\n" + out[-2500:])
    # The pile selection left unanswered, or its OK pressed with no pile chosen: the dialog refuses its
    # OK ("请选择一种桩类型！"), is cancelled, nothing is placed, and the command fails.
    for answer, said in (("", "refused its OK (no answer given)"), ("dialog IDOK\n", "refused its OK:")):
        caps = fresh(root, "caps-unanswered", os.path.join(EXAMPLES, "caps"))
        veza(caps, "label DRAVO_BUILDING\ndravo_read\ndravo_save\n")
        before = parameters(caps)
        rc, out = veza(caps, "label DRAVO_BUILDING\ndravo_read\ndravo_dais_app\ndialog 添加\n%spick at 0,0\npick cancel\n"
                             "dravo_save\n" % answer, "--keep-going")
        check(rc == 1 and said in out and "Command failed: dravo_dais_app" in out,
              "pile selection %r: the cancel nobody asked for fails the command\n%s" % (answer, out[-2500:]))
        check(parameters(caps) == before, "pile selection %r: nothing placed" % answer)
        shutil.rmtree(caps)
    # A cap unite with no fence points: the true reason, failed.
    rc, out = veza(fresh(root, "unite", ("footings", "footings.qel")), "label DRAVO_BUILDING\ndravo_read\ndravo_dais_unite\n",
                   "--lang", "en")
    check(rc == 1 and "fewer than three points" in out and "pile capacity is too small" not in out,
          "cap unite without a fence: the true reason, failed\n" + out[-2500:])

    # The cap definition's pile grid as it opens: four default rows; three piles typed are refused
    # with the fourth named, and accepted once it is deleted.
    listing = subprocess.run([VEZA, "--dialogs", "3040"], capture_output=True, text=True, timeout=60).stdout
    for row in ('row [1] "1" "-750" "-750"', 'row [4] "4" "750" "-750"', 'deleted (the selected row) by button 1017'):
        check(row in listing, "--dialogs 3040 lists " + row + "\n" + listing[-1500:])
    three = ("label DRAVO_BUILDING\ndravo_read\ndravo_dais_app\ndialog 1013\n"
             "dialog 1687[1,1]=水下冲(钻)孔桩 1687[2,1]=800 1687[5,1]=400 IDOK\n"
             "dialog 100210.下阶高(mm)=1000 1672[1,1]=2400 1672[1,2]=2400 1682[1,1]=0 1682[1,2]=800 1682[2,1]=-700 "
             "1682[2,2]=-400 1682[3,1]=700 1682[3,2]=-400 %sIDOK\ndialog 3093=-2.0 1293=12 13031=1 13033=1\npick at 6000,0\n")
    rc, out = veza(fresh(root, "three", ("footings", "footings.qel")), three % "")
    check(rc == 1 and "row(s) 4 (4, 750, -750) left as the dialog opened them" in out,
          "three piles typed: the fourth default row named, refused\n" + out[-2500:])
    proj = fresh(root, "three-deleted", ("footings", "footings.qel"))
    rc, out = veza(proj, three % "1682[4,0]=#select 删除 " + "dravo_save\n")
    check(rc == 0, "three piles typed and the fourth deleted: placed\n" + out[-2500:])
    with sqlite3.connect(os.path.join(proj, "Dravo_0.MDB")) as db:
        piles = db.execute("select count(*) from app_Pile").fetchone()[0] if db.execute(
            "select count(*) from sqlite_master where name='app_Pile'").fetchone()[0] else None
    check(piles in (None, 3), "three piles placed, not %r" % (piles,))
    # On that project the cap definition opens with the three piles its settings keep, not the defaults.
    listing = subprocess.run([VEZA, "--project", proj, "--dialogs", "3040"], capture_output=True, text=True, timeout=60).stdout
    check("(the project's values" in listing and 'row [1] "1" "0" "800"' in listing and 'row [3] "3" "700" "-400"' in listing
          and "row [4]" not in listing, "--project --dialogs 3040 lists the project's three piles\n" + listing[-1500:])
    # The material grid's rows with the project's values: a cover and a grade set, then listed.
    raft = fresh(root, "material", os.path.join(EXAMPLES, "raft"))
    rc, out = veza(raft, "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041=材料表 3097[5,4]=68 3097[1,1]=C35 IDOK\n"
                         "dravo_save\n")
    check(rc == 0, "material grid: a cover and a grade stored\n" + out[-2000:])
    for project, rows in ((raft, ('row [1] "独基" "C35"', 'row [5] "筏板(防水板)" "C30" "HRB335" "--" "68" "40"')),
                          (None, ('row [1] "独基" "C25"', 'row [5] "筏板(防水板)" "C30" "HRB400" "--" "40" "40"'))):
        listing = subprocess.run([VEZA, *(["--project", project] if project else []), "--dialogs", "3057"],
                                 capture_output=True, text=True, timeout=60).stdout
        for row in rows:
            check(row in listing, "--dialogs 3057 %s lists %s\n%s" % ("on the project" if project else "alone", row, listing[-1500:]))

    # The cap definition's size grid by scripted sizes: the window takes 1 mm to 100 m (its step heights,
    # not its sizes, are bounded to 100 - 10000); a size outside is refused by the cell's name, fails the
    # command and stores nothing: the model database as with the dialog cancelled there.
    cap = ("label DRAVO_BUILDING\ndravo_read\ndravo_dais_app\ndialog 1013\n"
           "dialog 1687[1,1]=水下冲(钻)孔桩 1687[2,1]=800 1687[5,1]=400 IDOK\n"
           "dialog 100210.下阶高(mm)=1000 承台尺寸[1,1]=2400 承台尺寸[1,2]=%s IDOK\n"
           "dialog 3093=-2.0 1293=12 13031=1 13033=1\npick at 6000,0\npick cancel\ndravo_save\n")
    # (In one folder: the database names its folder.)
    cancelled = fresh(root, "cap-size", ("footings", "footings.qel"))
    veza(cancelled, without_line(cap % "2400", "dialog 100210.下阶高(mm)=1000 承台尺寸[1,1]=2400 承台尺寸[1,2]=2400 IDOK"))
    untouched = parameters(cancelled)
    shutil.rmtree(cancelled)
    for size, taken in (("50", True), ("99", True), ("100", True), ("10000", True), ("10001", True), ("100000", True),
                        ("100001", False), ("-1", False), ("0", False), ("abc", False), ('""', False)):
        proj = fresh(root, "cap-size", ("footings", "footings.qel"))
        rc, out = veza(proj, cap % size)
        if taken and int(size) < 1500:
            # Taken by the grid, but the default piles at y = ±750 mm lie outside a cap so narrow.
            check(rc == 1 and "不在承台底面内" in out and "Command failed: dravo_dais_app" in out,
                  "cap size %s: piles outside refused\n%s" % (size, out[-2000:]))
            check(parameters(proj) == untouched, "cap size %s: nothing stored" % size)
        elif taken:
            check(rc == 0 and "承台尺寸[1,2]=%s IDOK -> IDOK" % size in out, "cap size %s: taken\n%s" % (size, out[-2000:]))
        else:
            check(rc == 1 and ("承台尺寸[1,2]" in out or "1672[1,2]" in out) and "refused" in out
                  and "Command failed: dravo_dais_app" in out, "cap size %s: refused by the cell's name\n%s" % (size, out[-2000:]))
            check(parameters(proj) == untouched, "cap size %s: nothing stored" % size)
        shutil.rmtree(proj)

    # A definition the same as one defined: its message once, and the command fails.
    for kind, command, define, said in (
            ("tie beam", "dravo_ll_app", "dialog 1013\ndialog 3001=300 3002=600 IDOK\n", "the same as definition 1"),
            ("footing", "dravo_dj_app", "dialog 添加\ndialog -1.剖面形状=锥形现浇 -1.阶数=2 -1.第一阶=3200,3200,500 "
             "-1.第二阶=1600,1600,300 确定\n", "This footing is the same as definition 1")):
        proj = fresh(root, "same-" + command, ("footings", "footings.qel"))
        rc, out = veza(proj, "label DRAVO_BUILDING\ndravo_read\n%s\n%sdialog -\npick cancel\n%s\n%s"
                       % (command, define, command, define), "--lang", "en", "--keep-going")
        boxes = [l for l in out.splitlines() if l.startswith("[msgbox]") and said in l]
        check(rc == 1 and len(boxes) == 1 and "Command failed: %s" % command in out,
              "%s defined twice: one message box, not %d; the command fails\n%s" % (kind, len(boxes), out[-2000:]))

    # The Chinese placement scripts run unchanged under --lang en and place the same model.
    models = {}
    for lang in ("zh", "en"):
        proj = fresh(root, "place-" + lang, own)
        rc, out = veza(proj, place, "--lang", lang)
        check(rc == 0, lang + ": own-building-place.vzs runs\n" + out[-2500:])
        with sqlite3.connect(os.path.join(proj, "Dravo_0.MDB")) as db:
            tables = [t for (t,) in db.execute("select name from sqlite_master where type='table'") if t != "ver"]
            models[lang] = {t: db.execute("select * from \"%s\"" % t).fetchall() for t in tables}
    check(models["zh"] == models["en"], "the model placed under --lang en is the one placed under Chinese")
    raft = fresh(root, "setpara-en", os.path.join(EXAMPLES, "raft"))
    rc, out = veza(raft, setpara, "--lang", "en")
    with sqlite3.connect(os.path.join(raft, "Dravo_0.MDB")) as db:
        value = db.execute("select strValue from CalPara where strSecName='JcPara' and strName='fk'").fetchone()
    check(rc == 0 and value is not None and abs(float(value[0]) - 200) < 1e-9,
          "setpara in Chinese under --lang en stores fk 200, not %r (exit %d)\n%s" % (value, rc, out[-2000:]))

print("%d case(s), %d failure(s)" % (len(cases), len(failures)))
sys.exit(1 if failures else 0)
