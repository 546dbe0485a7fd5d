#!/usr/bin/env python3
"""What `veza --dialogs` and `veza --commands` tell a stranger.

    dialog_listing_test.py BUILD_DIR

Every template and tree page opened by its number: each answerable control has a label or says why
not; a page tree names each leaf's page and the page names its dialog; a word is found in any letter
case over page names and labels; buttons and edits without a grid or label of their own say what they
belong to; drop-down cells list their options, and a refused cell names them; with --project the
parameter pages show the project's values and write nothing.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

build = os.path.abspath(sys.argv[1])
veza = os.path.join(build, "bin", "veza")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def run(*args, cwd=None):
    p = subprocess.run([veza, *args], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, cwd=cwd)
    return p.returncode, p.stdout


# A template's control line: "    ID  KIND  "LABEL"[  = "TEXT"][  (NOTE)]".
CONTROL = re.compile(r'^    (-|\d+)  (\w[\w-]*)  "(.*?)"(?:  = ".*?")?(?:  \((.+)\))?$')
UNLABELLED_KINDS = {"static", "group"}


def listing_of(number, *extra):
    status, out = run("--lang", "en", *extra, "--dialogs", str(number))
    return status, out


def controls(out):
    return [m for m in (CONTROL.match(l) for l in out.splitlines()) if m]


# Every template, by its number.
status, whole = run("--lang", "en", "--dialogs")
check(status == 0, "veza --dialogs exits 0")
numbers = [int(m.group(1)) for m in (re.match(r"^(\d+)  \S+  \"", l) for l in whole.splitlines()) if m]
check(len(numbers) > 100, "the listing holds the plug-ins' templates (%d)" % len(numbers))
silent = []
for n in numbers:
    status, out = listing_of(n)
    if status != 0 or not out.splitlines() or "veza: 1 dialog(s)" not in out:
        check(False, "veza --dialogs %d lists that dialog alone (exit %d)" % (n, status))
        continue
    for m in controls(out):
        ident, kind, label, note = m.groups()
        if ident == "-" or kind in UNLABELLED_KINDS:
            continue
        if not label and not note:
            silent.append("%d: %s %s" % (n, ident, kind))
check(not silent, "every answerable control has a label or says why not: %s" % ", ".join(silent[:20]))

# Every control says what it holds: none is left as "no label" under either language; the table edits of
# the point and line loads name their row and column (with the unit), the haunch edits their size.
for lang in ("en", "zh"):
    status, whole = run("--lang", lang, "--dialogs")
    bare = [l.strip() for l in whole.splitlines() if "no label; answer it by its number" in l]
    check(status == 0 and not bare, "%s: no control listed without what it holds: %s" % (lang, bare[:5]))
    # Nor named only by its group box or its dialog: each list, table, tree, tab, choice or value says what
    # it holds.
    generic = [l.strip() for l in whole.splitlines()
               if re.search(r'\(the (list|table|tree|tabs|progress bar|choices|value) of (dialog|group) ', l)]
    check(not generic, "%s: no control named only by its group or dialog: %s" % (lang, generic[:5]))
status, loads = run("--lang", "en", "--dialogs", "3006")
check(re.search(r'^    3003  edit  ""  \(row "Dead Stand", column "My\(kN\*m\)"\)$', loads, re.M) is not None
      and re.search(r'^    3008  edit  ""  \(row "Live Stand", column "Vy\(kN\)"\)$', loads, re.M) is not None,
      "the point load's edits name row and column: %s" % [l for l in loads.splitlines() if " edit " in l][:4])
status, line_loads = run("--lang", "en", "--dialogs", "3078")
check(re.search(r'^    3125  edit  ""  \(row "Dead Stand", column "M out-of-plane\(kN\*m/m\)"\)$', line_loads, re.M) is not None,
      "the line load's edits name row and column: %s" % [l for l in line_loads.splitlines() if " edit " in l][:4])
# A page of the parameter dialog names that dialog, also when its own command opens it (3008, 3010, 3013),
# and the tree says that its places hold under every command.
for page in ("3017", "3022", "3057"):
    _, listed = run("--lang", "en", "--dialogs", page)
    check(re.search(r'^%s  \S+  ".*"  page ".*" of 3021$' % page, listed, re.M) is not None,
          "--dialogs %s names the page of 3021: %s" % (page, listed.splitlines()[3:4]))
_, para = run("--lang", "en", "--dialogs", "3021")
check(re.search(r'^    3041  tree  .*the same places under every command', para, re.M) is not None,
      "3041 says its places hold under every command")
# A renamed English label is listed with its former spelling, which still answers.
status, modify = run("--lang", "en", "--dialogs", "3109")
check(re.search(r'^    3237  check  "Embedment depth H \(m\)"  \(also answers to its former label "Embedded depth H\(m\)"\)$',
                modify, re.M) is not None,
      "3109 lists the former label of 3237: %s" % [l for l in modify.splitlines() if "3237" in l])
status, haunch = run("--lang", "en", "--dialogs", "3155")
check(re.search(r'^    3077  edit  ""  \(Right haunch length \(cm\) with "Horizontal ribbed"', haunch, re.M) is not None,
      "the haunch edits name their size: %s" % [l for l in haunch.splitlines() if " edit " in l][:4])

# The page tree of the parameter dialog: every leaf names its page, and each page its dialog and item.
status, para = listing_of(3021)
leaves = re.findall(r'^        #\d+ "(.+?)"  page (\d+)(?:  \(.*\))?$', para, re.M)
check(len(leaves) >= 8, "the parameter tree names the page of each item (%d)" % len(leaves))
check(("Bearing capacity parameters", "3022") in leaves, "the bearing page is template 3022: %s" % leaves[:3])
for name, page in leaves:
    _, out = listing_of(page)
    check(re.search(r'^%s  \S+  ".*"  page "%s" of 3021$' % (page, re.escape(name)), out, re.M) is not None,
          "page %s names its dialog and item \"%s\"" % (page, name))

# A word in any letter case, over page names and labels: the bearing page with its template and grid.
_, lower = run("--lang", "en", "--dialogs", "bearing")
_, upper = run("--lang", "en", "--dialogs", "Bearing")
check(lower == upper, "\"Bearing\" and \"bearing\" list the same dialogs")
check(re.search(r'^3022  V_Dlg_DJCZL  ""  page "Bearing capacity parameters" of 3021$', lower, re.M) is not None,
      "--dialogs bearing lists the bearing page with its template")
check(re.search(r"^    3045  property grid", lower, re.M) is not None and "Characteristic bearing capacity fak" in lower,
      "--dialogs bearing lists the bearing page's grid 3045 with fak")
check(re.search(r'^3021  V_Dlg_ParaGroup  ".*"$', lower, re.M) is not None, "--dialogs bearing lists the dialog showing it")

# What the cap definition's row buttons act on: the pile grid, not the size grid beside them.
_, cap = listing_of(3040)
for button in ("1016", "3074", "1017"):
    line = [l for l in cap.splitlines() if l.startswith("    %s  button" % button)]
    check(bool(line) and 'grid 1682 "Position"' in line[0], "button %s names the grid it acts on: %s" % (button, line))

# The pile definition's controls without a label say what they hold, and are answered by number.
_, pile = listing_of(3007)
held = {m.group(1): m.group(4) or "" for m in controls(pile)}
for number, word in (("1008", "row height"), ("3107", "pile top level"), ("3001", "reference point"),
                     ("3061", "reference point")):
    check(word in held.get(number, "") and "no label" not in held.get(number, ""),
          "3007: control %s says it holds the %s: %s" % (number, word, held.get(number)))

# The edits of the bearing-capacity change: each is labelled as the property box beside it reads, in
# either language, and names that box.
labels = {"en": ("Characteristic bearing capacity fak (kPa)", "Embedment depth H (m)", "Thickness of overlying soil (m)",
                 "Depth correction factor ηd", "Width correction factor ηb"),
          "zh": ("地基承载力特征值fak (kPa)", "基础埋置深度H(m)", "基础底面以上覆土厚度(m)", "深度修正系数ηd", "宽度修正系数ηb")}
for lang, texts in labels.items():
    _, modify = run("--lang", lang, "--dialogs", "3109")
    listed = {m.group(1): m for m in controls(modify)}
    for (edit, box), text in zip((("3001", "3216"), ("3238", "3237"), ("3239", "3300"), ("3333", "3217"), ("3334", "3218")),
                                 texts):
        line = listed.get(edit)
        check(line is not None and line.group(2) == "edit" and line.group(3) == text and "check %s" % box in (line.group(4) or ""),
              "%s: edit %s is labelled \"%s\" and names check %s: %s" % (lang, edit, text, box, line and line.group(0)))
        check(box in listed and listed[box].group(3) == text, "%s: check %s reads \"%s\"" % (lang, box, text))

# The options of the material grid under ACI 318M-14 and of the pile kind.
_, material = listing_of(3057, "--code", "aci")
grades = re.search(r'^        options of \[2\] "Rebar grade": (.*)$', material, re.M)
check(grades is not None and all(g in grades.group(1).split(" | ") for g in ("G40", "G60", "G75", "B400", "B500", "B600")),
      "the rebar grades of grid 3097 are listed: %s" % (grades.group(1) if grades else None))
_, pile = run("--dialogs", "3007")
check(re.search(r'^        options of \[1,1\] "桩类型": .*预制方桩', pile, re.M) is not None,
      "the pile kinds of grid 1687 are listed")

# Which dialog comes where the project's state decides: the pile definition dialogs and the cap's say so
# under their caption line, the commands that need a current pile definition in their line.
for number, words in ((3007, ("holds none", "dravo_dais_auto", "3047")), (3047, ("holds some", "saved project", "3007")),
                      (3040, ("at once", "3007", "3047"))):
    _, out = listing_of(number)
    comes = re.search(r'^%d  \S+  ".*"\n    comes: (.+)$' % number, out, re.M)
    check(comes is not None and all(w in comes.group(1) for w in words),
          "--dialogs %d says when it comes: %s" % (number, comes.group(1) if comes else out[:300]))
# The page of the Eurocode and ACI parameters: under gb, where the parameter dialog shows no such page, its
# listing (found by its ksi_a) says under which codes it is page #9 of 3021.
_, ksi = run("--lang", "en", "--code", "gb", "--dialogs", "ksi_a")
comes = re.search(r'^3157  \S+  ".*"\n    comes: (.+)$', ksi, re.M)
check(comes is not None and all(w in comes.group(1) for w in ("#9", "Code edition options", "3021", "ec and aci only")),
      "--dialogs ksi_a under gb says page 3157 is shown under ec and aci: %s" % (comes.group(1) if comes else ksi[:300]))
_, commands = run("--commands")
for name, words in (("dravo_dais_app", ('"Cap define" (3040) at once', "(3007", "(3047")),
                    ("dravo_dais_auto", ("(3007) when the project holds no pile definition", "(3047) when it holds some")),
                    ("dravo_pile_group", ("(3007)", "(3047)")), ("dravo_calpilenums", ("(3007)", "(3047) every time"))):
    line = [l for l in commands.splitlines() if re.search(r"\s%s\s" % name, l)]
    check(bool(line) and all(w in line[0] for w in words), "%s says which dialog comes first: %s" % (name, line))

# The material page without a project lists the rows a read under that edition gives a new model: under
# the Chinese codes bars and stirrups HRB400 with the minimum ratio 0.15 %, under Eurocode 2 and ACI
# 318M-14 B500 or G60 with 0, not the template's HRB335.
MATERIAL_ROW = re.compile(r'^        row \[\d+\] .*$', re.M)
_, listed = listing_of(3057, "--code", "gb")
rows = MATERIAL_ROW.findall(listed)[:8]
check(len(rows) == 8 and all('"HRB335"' not in r and '"HPB300"' not in r and '"HRB400"' in r for r in rows),
      "gb: the edition's material defaults: %s" % rows)
for code, grade in (("ec", "B500"), ("aci", "G60")):
    _, listed = listing_of(3057, "--code", code)
    rows = MATERIAL_ROW.findall(listed)
    check(len(rows) == 8 + 14 and all('"HRB335"' not in r and '"0.15"' not in r for r in rows[:8])
          and all('"%s"' % grade in r for r in rows[:8]), "%s: the edition's material defaults: %s" % (code, rows[:8]))
    work = tempfile.mkdtemp(prefix="dialog-listing-")
    try:
        project = os.path.join(work, "footings")
        shutil.copytree(os.path.join(build, "examples", "footings"), project)
        status, out = run("--project", project, "--code", code, "label", "DRAVO_BUILDING", "dravo_read")
        check(status == 0, "%s: the read:\n%s" % (code, out[-1500:]))
        _, read = listing_of(3057, "--code", code, "--project", project)
        check(MATERIAL_ROW.findall(read)[:8] == rows[:8],
              "%s: the rows without a project are those of a read: %s" % (code, MATERIAL_ROW.findall(read)[:8]))
    finally:
        shutil.rmtree(work, ignore_errors=True)

# The commands that ask for points say so.
for name in ("dravo_dais_unite", "dravo_pile_app"):
    line = [l for l in commands.splitlines() if re.search(r"\s%s\s" % name, l)]
    check(bool(line) and "answer X,Y" in line[0] and "picked" not in line[0], "%s says what it asks for: %s" % (name, line))

# With a project: its bearing capacity, not the template's; a refused grade names the options; the
# listing writes nothing.
work = tempfile.mkdtemp(prefix="dialog-listing-")
try:
    project = os.path.join(work, "footings")
    shutil.copytree(os.path.join(build, "examples", "footings"), project)
    script = os.path.join(project, "fak.vzs")
    with open(script, "w", encoding="utf-8") as f:
        f.write('dravo_read\ndravo_setpara\ndialog 3041=地基承载力计算参数 3045."地基承载力特征值fak (kPa)"=150 IDOK\n'
                'dravo_save\n')
    status, out = run("--project", project, "--script", script)
    check(status == 0, "the project's fak is set to 150:\n" + out[-2000:])

    def state():
        return {os.path.relpath(os.path.join(d, f), project): hashlib.sha256(open(os.path.join(d, f), "rb").read()).hexdigest()
                for d, _, files in os.walk(project) for f in files}

    before = state()
    fak = r'"Characteristic bearing capacity fak \(kPa\)" = "([0-9.]+)"'
    _, default = listing_of(3022)
    _, own = listing_of(3022, "--project", project)
    check(re.findall(fak, default) == ["180.00"], "without a project the template's fak: %s" % re.findall(fak, default))
    check(re.findall(fak, own) == ["150.00"], "with --project the project's fak: %s" % re.findall(fak, own))
    check(state() == before, "the listing on the project writes nothing")

    with open(script, "w", encoding="utf-8") as f:
        f.write("dravo_read\ndravo_setpara\ndialog 3041=#8 3097[1,2]=G420 IDOK\n")
    status, out = run("--project", project, "--lang", "en", "--code", "aci", "--script", script)
    refusal = [l for l in out.splitlines() if "has no value G420" in l]
    check(status == 1, "a grade no option fits fails the command (%d)" % status)
    check(bool(refusal) and all(g in refusal[0] for g in ("G40", "G60", "G75")), "the refusal names the options: %s" % refusal)

    # A page answers by its place in the listing of 3021 under every command that shows the tree; a
    # control only its page holds shows which page the place opened. A page the command leaves out is
    # refused with its name and the commands that show it, in the session's language.
    _, tree = listing_of(3021)
    places = dict(re.findall(r'^        (#\d+) "([^"]+)"', tree, re.M))
    check(places.get("#6", "").startswith("Raft") and places.get("#3") == "Isolated footing placement parameters",
          "3021 lists the raft page #6 and the footing placement page #3: %s" % places)
    for n in ("#2", "#3", "#4"):
        row = [l for l in tree.splitlines() if l.startswith("        %s " % n)]
        check(bool(row) and 'left out by "dravo_setparaex"' in row[0], "the listing says who leaves out %s: %s" % (n, row))
    cases = [  # command, language, answer, refusal's words (None: taken)
        ("dravo_setpara", "en", "3041=#3 3050=300", None),
        ("dravo_setpara", "en", "3041=#6 1670=1.5", None),
        ("dravo_setparaex", "en", "3041=#6 1670=1.5", None),
        ("dravo_setparaex", "en", "3041=#7 1060=-3", None),
        ("dravo_setparaex", "en", "3041=#8 3097[1,2]=HRB400", None),
        ("dravo_setparaex", "en", "3041=#7 1670=1.5", ["no control 1670"]),
        ("dravo_setparaex", "en", "3041=#3 3050=300", ['#3 "Isolated footing placement parameters"', '"dravo_setpara"']),
        ("dravo_setparaex", "en", '3041="Pile cap placement parameters"', ['#4 "Pile cap placement parameters"', "shown by"]),
        ("dravo_setparaex", "zh", "3041=#2", ["第#2页", "本命令不显示", "“dravo_setpara”"]),
    ]
    for command, lang, answer, refused in cases:
        with open(script, "w", encoding="utf-8") as f:
            f.write("dravo_read\n%s\ndialog %s IDOK\n" % (command, answer))
        status, out = run("--project", project, "--lang", lang, "--script", script)
        what = "%s under %s, %s" % (command, lang, answer)
        if refused is None:
            check(status == 0 and "-> IDOK" in out, what + " is taken:\n" + out[-1500:])
        else:
            line = [l for l in out.splitlines() if l.startswith("[dialog]") and all(w in l for w in refused)]
            check(status == 1 and bool(line), what + " is refused with %s:\n%s" % (refused, out[-1500:]))
finally:
    shutil.rmtree(work, ignore_errors=True)

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
