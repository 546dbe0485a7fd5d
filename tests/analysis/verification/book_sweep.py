#!/usr/bin/env python3
"""Runs every example of a build under every code edition and both languages, each on its own copy
(in a private scratch folder), as an engineer runs it: the data, the analysis, the summary reports and
the result database in one session of veza; under Eurocode 2 and ACI the edition's combinations first.

    book_sweep.py statics BUILD_DIR     fails on any member whose pressures do not hold its loads (the
                                        warning "警告：构件…" / "Warning: member …" in the log or in the
                                        balance report "QEL-F平衡校核.out")
    book_sweep.py verdicts BUILD_DIR    writes the member books too (the first members of each kind), collects
                                        every verdict the books and summaries print (book, section, word) and
                                        fails on one that no line of BookVerdicts.tsv holds, or whose check has
                                        no row under that edition in docs/VERIFICATION.md
    book_sweep.py agree BUILD_DIR       reads a footing's and a strip's bearing check, a cap's and a pile raft's pile
                                        check in the member's book, the summary and the result database, and
                                        the loads a footing's, cap's and strip's book lists per case against
                                        those its design held, and fails where two of them disagree (those
                                        listed in KNOWN are printed and handed back)

Environment: SWEEP_EXAMPLES, SWEEP_CODES, SWEEP_LANGS narrow the sweep; SWEEP_JOBS its width (default 2).
"""
import concurrent.futures
import importlib.machinery
import importlib.util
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


def demo_module():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "..", "scripts", "run-demo")
    loader = importlib.machinery.SourceFileLoader("run_demo", path)
    spec = importlib.util.spec_from_loader("run_demo", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


DEMO = None
# Further members of a kind whose books are written beside the first (numbers past the last one fail
# their pick, and the session goes on).
MORE = {"qz_Duji": 4, "qz_Dais": 4, "qz_Tiaoji": 2, "qz_Diliang": 2, "qz_Pile": 2}


def books(build, project, code, lang, run_dir, result):
    db = os.path.join(result, "dravo_1.vdb")
    if not os.path.exists(db):
        return
    picks = DEMO.member_picks(db, DEMO.member_kinds(db))
    lines = ["BaseReadData", "DrawBaseModel"]
    for tag, number in picks:
        numbers = [number] + ([number + k for k in range(1, MORE.get(tag, 0))] if tag != "qz_DujiLiang" else [])
        for n in numbers:
            lines += ["OutputMemberInfoTxt", "pick xdata:%s=%d" % (tag, n), "pick cancel"]
    veza(build, project, code, lang, lines, os.path.join(run_dir, "books.log"))


def run_one(build, scratch, example, code, lang, with_books=False):
    run_dir = os.path.join(scratch, "%s-%s-%s" % (example, code, lang))
    os.makedirs(run_dir)
    project = os.path.join(run_dir, "project")
    shutil.copytree(os.path.join(build, "examples", example), project)
    if code != "gb":
        veza(build, project, code, lang, ["label DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe"],
             os.path.join(run_dir, "combinations.log"))
    log = os.path.join(run_dir, "road.log")
    veza(build, project, code, lang, ["BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"], log)
    if with_books:
        books(build, project, code, lang, run_dir, os.path.join(project, RESULT_FOLDERS[code]))
    return {"example": example, "code": code, "lang": lang,"name": "%s-%s-%s" % (example, code, lang), "project": project, "log": read(log),
            "result": os.path.join(project, RESULT_FOLDERS[code])}


def sweep(build, scratch, with_books=False):
    examples_dir = os.path.join(build, "examples")
    examples = os.environ.get("SWEEP_EXAMPLES", "").split() or sorted(
        e for e in os.listdir(examples_dir) if os.path.isdir(os.path.join(examples_dir, e)) and any(
            f.lower() == "dravo_0.mdb" for f in os.listdir(os.path.join(examples_dir, e))))
    codes = os.environ.get("SWEEP_CODES", "").split() or ["gb", "ec", "aci"]
    langs = os.environ.get("SWEEP_LANGS", "").split() or ["zh", "en"]
    jobs = int(os.environ.get("SWEEP_JOBS", "2"))
    order = [(e, c, l) for e in examples for c in codes for l in langs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda k: run_one(build, scratch, *k, with_books=with_books), order))


def statics(runs):
    failures = []
    for r in runs:
        # A project without a member the analysis computes (free piles alone) is refused, as it should be.
        if re.search(r"^(模型中没有可计算的基础构件|The model has no member to calculate)", r["log"], re.M):
            continue
        if not re.search(r"^(计算完成|Analysis finished)", r["log"], re.M):
            failures.append("%s: the analysis did not finish" % r["name"])
            continue
        found = STATICS.findall(r["log"]) + STATICS.findall(read(os.path.join(r["result"], "QEL-F平衡校核.out")))
        for line in sorted(set(found)):
            failures.append("%s: %s" % (r["name"], line))
    return failures


# A verdict word at the end of a book's line (its last column), in either language.
VERDICT_WORDS = ["不配筋满足", "配间接钢筋", "不需验算", "不验算", "不满足", "满足", "超筋", "Not satisfied",
                 "Not required", "not required", "Not checked", "Without Indirect Reinforcement",
                 "Without indirect reinforcement", "With indirect reinforcement", "Satisfied", "Not OK", "OK", "Ok",
                 "NG", "NO", "YES"]
# A verdict word is a cell of its own in a table line (not in a note, "*  …").
VERDICT = re.compile(r"(?<!\S)(%s)(?!\S)" % "|".join(re.escape(w) for w in VERDICT_WORDS))
SECTION = re.compile(r"^(?:[一二三四五六七八九十]+、|\d+(?:\.\d+)*(?:[.、]\s*|\s+))(\S.*?)\s*$")


def book_kind(name):
    """The book's kind from its file name: QEL-F独立基础1.out → 独立基础."""
    stem = os.path.splitext(name)[0]
    stem = re.sub(r"^QEL-F\s*", "", stem)
    return re.sub(r"[\s_-]*\d+$", "", stem).strip()


def collect(runs):
    """(edition, book kind, section, word) of every verdict every book and summary of the runs prints."""
    found = {}
    for r in runs:
        folder = r["result"]
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".out"):
                continue
            kind, section = book_kind(name), ""
            for line in read(os.path.join(folder, name)).splitlines():
                m = SECTION.match(line)
                if m and not VERDICT.search(line):
                    section = re.sub(r"\s+", " ", m.group(1))
                    continue
                if line.lstrip().startswith("*"):
                    continue
                for word in VERDICT.findall(line):
                    key = (r["code"], kind, section, word)
                    found.setdefault(key, "%s: %s" % (r["name"], line.strip()))
    return found


def load_coverage(path):
    """The coverage list: book kind, section pattern, editions, then the manual's check or "uncovered: reason"."""
    entries = []
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 4:
            raise SystemExit("%s: a line of four tab-separated cells: %r" % (path, line))
        entries.append({"kind": re.compile(cells[0]), "section": re.compile(cells[1]), "editions": cells[2].split(),
                        "target": cells[3]})
    return entries


def manual_rows(path):
    """Rows per (check title, edition) of the generated manual."""
    rows, title = {}, None
    for line in open(path, encoding="utf-8"):
        if line.startswith("## "):
            title = line[3:].strip()
        elif title and line.startswith("| ") and not line.startswith("| Case") and line.count("|") > 8:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) > 2 and cells[1] in ("gb", "ec", "aci"):
                rows[(title, cells[1])] = rows.get((title, cells[1]), 0) + 1
    return rows


def verdicts(runs, coverage, manual):
    failures = []
    for (code, kind, section, word), where in sorted(collect(runs).items()):
        entry = next((e for e in coverage if code in e["editions"] and e["kind"].search(kind) and
                      e["section"].search("%s | %s" % (section, word))), None)
        if entry is None:
            failures.append("%s, book %s, section \"%s\", verdict \"%s\": no row covers it and the manual does not "
                            "declare it uncovered (%s)" % (code, kind, section, word, where))
            continue
        target = entry["target"]
        if target.startswith("uncovered:"):
            continue
        if not any(t.startswith(target) and n > 0 for (t, e), n in manual.items() if e == code):
            failures.append("%s, book %s, section \"%s\", verdict \"%s\": the check \"%s\" has no row under %s (%s)"
                            % (code, kind, section, word, target, code, where))
    return failures


FAIL = {"不满足", "NO", "NG", "Not satisfied", "Not OK", "超筋"}
ROW = re.compile(r"^\s*([WE]?)\(\s*(\d+)\)\s+(.*)$")
LABEL = re.compile(r"^\s*([A-Z]+-\d+)\s*$")
NUMBER = re.compile(r"^-?\d+(?:\.\d+)?$")


def section_lines(text, heading):
    """The lines of the first section whose heading matches."""
    out, inside = [], False
    for line in text.splitlines():
        m = SECTION.match(line)
        if m and not VERDICT.search(line):
            if inside:
                break
            inside = bool(re.search(heading, m.group(1)))
            continue
        if inside:
            out.append(line)
    return out


def check_rows(lines, label=None):
    """(seismic flag, combination, first four numbers, fails) of the table rows, of the block of that label."""
    rows, current = [], None
    for line in lines:
        m = LABEL.match(line)
        if m:
            current = m.group(1)
            continue
        if label is not None and current != label:
            continue
        m = ROW.match(line)
        if not m:
            continue
        tokens = m.group(3).split()
        numbers = []
        for t in tokens:
            if not NUMBER.match(t):
                break
            numbers.append(float(t))
        words = VERDICT.findall(m.group(3))
        if len(numbers) >= 4 and words:
            rows.append((m.group(1), int(m.group(2)), numbers[:4], any(w in FAIL for w in words)))
    return rows


def db_rows(path, table, key=None):
    import sqlite3
    import urllib.parse
    try:
        db = sqlite3.connect("file:%s?mode=ro" % urllib.parse.quote(path), uri=True)
    except sqlite3.Error:
        return {}
    try:
        cur = db.execute('select * from "%s"' % table)
        names = [d[0] for d in cur.description]
        rows = [dict(zip(names, r)) for r in cur.fetchall()]
        return {r[key] if key else r[names[0]]: r for r in reversed(rows)}
    except sqlite3.Error:
        return {}
    finally:
        db.close()


# The checks read in three places: the member's book (file name, section heading), the summary (file,
# section heading, the member's label) and the result database (table; columns of the capacity, the mean
# and the largest value with their combinations and verdicts).
AGREE = [
    {"what": "isolated footing bearing", "book": r"^QEL-F ?(独立基础|Footing) ?(\d+)\.out$",
     "section": r"地基承载力验算|Bearing Capacity", "summary": "QEL-F地基承载力验算.out", "summary_en": "QEL-F calculation of foundation bearing capacity.out",
     "sum_section": r"独立基础|[Ff]ooting",
     "prefix": "DJ", "table": "tblDuji_CZL", "cap": "fa", "avg": ("iCombAvg", "pkavg", "AVG"),
     "max": ("iCombMax", "pkmax", "MAX")},
    {"what": "strip footing bearing", "book": r"^QEL-F ?(条形基础|Strip Foundation) ?(\d+)\.out$",
     "section": r"地基承载力验算|[Bb]earing [Cc]apacity", "summary": "QEL-F地基承载力验算.out",
     "summary_en": "QEL-F calculation of foundation bearing capacity.out",
     "sum_section": r"条形基础|[Ss]trip", "prefix": "TJ", "table": "tblTiaoji_CZL", "cap": "fa",
     "avg": ("iCombAvg", "pkavg", "AVG"), "max": ("iCombMax", "pkmax", "MAX")},
    {"what": "pile cap piles", "book": r"^QEL-F ?(承台|Platform) ?(\d+)\.out$",
     "section": r"桩承载力验算|Pile Bearing", "summary": "QEL-F桩承载力验算.out",
     "summary_en": "QEL-F calculation of pile bearing capacity.out", "sum_section": r"承台群桩|under pile cap",
     "prefix": "CT", "table": "tblDais_PileCZL", "cap": "R", "avg": ("iCombAvg", "Nkavg", "AVG"),
     "max": ("iCombMax", "Nkmax", "MAX")},
    {"what": "pile raft piles", "book": r"^QEL-F ?(筏板|Raft) ?(\d+)\.out$",
     "section": r"桩承载力验算|[Pp]ile [Bb]earing", "summary": "QEL-F桩承载力验算.out",
     "summary_en": "QEL-F calculation of pile bearing capacity.out", "sum_section": r"筏板群桩|[Rr]aft",
     "prefix": "FB", "table": "tblRaft_PileCZL", "key": "RaftID", "cap": "R", "avg": ("iCombAvg", "Nkavg", "AVG"),
     "max": ("iCombMax", "Nkmax", "MAX")},
]


# Disagreements known and handed back, listed by the run and not failing it: (pattern of the line, why).
KNOWN = [
    (r"^[a-z-]+-aci-(zh|en), isolated footing bearing DJ-\d+, combination W\d+: the book prints \[[^]]*\] (fails|passes), "
     r"the summary \[[^]]*\] (fails|passes)$",
     "ACI isolated footing, rows of wind and seismic combinations: the book checks against 1.33·fak (239.4), the "
     "summary prints and checks against fak (180.0), so a base the book passes the summary can fail"),
    (r"^[a-z-]+-(gb|ec|aci)-(zh|en), pile raft piles FB-\d+: the book prints (combination \d+, the summary no row|"
     r"\[(\('', \d+, \[0\.0, 0\.0, 0\.0, 0\.0\], False\)(, )?)+\] and the database holds no row)$",
     "a raft without piles: its book prints a pile check of zeros marked as a pass, which neither the summary nor "
     "the database holds"),
]


# The loads a member's book lists per load case against those its design held (the database's lists).
LOADS = [(r"^QEL-F ?(独立基础|Footing) ?(\d+)\.out$", "DJ", "tblDuji_Load"),
         (r"^QEL-F ?(承台|Platform) ?(\d+)\.out$", "CT", "tblDais_Load"),
         (r"^QEL-F ?(条形基础|Strip Foundation) ?(\d+)\.out$", "TJ", "tblTiaoji_Load")]


def book_loads(text):
    """The book's load table: {column: [value per case]}, from its header ("工况" / "Load case")."""
    lines = section_lines(text, r"荷载信息|Load Information")
    columns, values = None, {}
    for line in lines:
        tokens = line.split()
        if tokens and tokens[0] in ("工况", "Load") and columns is None:
            columns = [t for t in tokens if t not in ("工况", "Load", "case")]
            values = {c: [] for c in columns}
            continue
        if columns is None or len(tokens) <= len(columns):
            continue
        tail = tokens[-len(columns):]
        if all(NUMBER.match(t) for t in tail):
            for c, t in zip(columns, tail):
                values[c].append(float(t))
    return values


def load_agreement(r, folder, db):
    failures, compared = [], 0
    for pattern, prefix, table in LOADS:
        rows = db_rows(db, table)
        for name in sorted(os.listdir(folder)):
            m = re.match(pattern, name)
            if not m:
                continue
            number = int(m.group(2))
            where = "%s, loads of %s-%d" % (r["name"], prefix, number)
            listed, row = book_loads(read(os.path.join(folder, name))), rows.get(number - 1)
            if not listed or row is None:
                continue
            compared += 1
            for column, values in listed.items():
                if column not in row:
                    continue
                held = [float(v) for v in str(row[column]).split(",") if v.strip()]
                if len(held) != len(values) or not all(near(a, b) for a, b in zip(values, held)):
                    failures.append("%s: the book lists %s %s, the design held %s" % (where, column, values, held))
    return failures, compared


def near(a, b):
    return abs(a - b) <= 0.051 + 1e-4 * abs(b)


def agreement(runs):
    failures, compared = [], 0
    for r in runs:
        folder = r["result"]
        if not os.path.isdir(folder):
            continue
        db = os.path.join(folder, "dravo_1.vdb")
        for a in AGREE:
            table = db_rows(db, a["table"], a.get("key"))
            # The summary of the session's language (an English session writes it under its English name).
            name = a["summary"] if os.path.exists(os.path.join(folder, a["summary"])) else a["summary_en"]
            summary = section_lines(read(os.path.join(folder, name)), a["sum_section"])
            for name in sorted(os.listdir(folder)):
                m = re.match(a["book"], name)
                if not m:
                    continue
                number = int(m.group(2))
                label = "%s-%d" % (a["prefix"], number)
                where = "%s, %s %s" % (r["name"], a["what"], label)
                every = check_rows(section_lines(read(os.path.join(folder, name)), a["section"]))
                book = [x for x in every if x[0] == ""]  # the database keeps the rows of no seismic or wind mark
                held = check_rows(summary, label)
                row = table.get(number - 1)
                if not book:
                    continue
                compared += 1
                # The summary may list more combinations than the book's governing ones: each of the book's
                # rows is the summary's row of its combination.
                by_comb = {c: (n, f) for _, c, n, f in held}
                for flag, comb, numbers, fails in every:
                    if not held:
                        failures.append("%s: the book prints combination %d, the summary no row" % (where, comb))
                        break
                    other = by_comb.get(comb)
                    if other is None or other[1] != fails or not all(near(p, q) for p, q in zip(numbers, other[0])):
                        failures.append("%s, combination %s%d: the book prints %s %s, the summary %s" % (
                            where, flag, comb, numbers, "fails" if fails else "passes",
                            "no row" if other is None else "%s %s" % (other[0], "fails" if other[1] else "passes")))
                if row is None:
                    failures.append("%s: the book prints %s and the database holds no row" % (where, book))
                    continue
                for _, comb, numbers, fails in book:
                    if not near(numbers[3], float(row[a["cap"]])):
                        failures.append("%s: capacity %.1f in the book, %.1f in the database" %
                                        (where, numbers[3], row[a["cap"]]))
                    for k, (ic, value, _) in ((0, a["avg"]), (1, a["max"])):
                        if int(row[ic]) + 1 == comb and not near(numbers[k], float(row[value])):
                            failures.append("%s: %s %.1f in the book (combination %d), %.3f in the database" %
                                            (where, value, numbers[k], comb, row[value]))
                db_fails = any(str(row[v]).upper() == "FALSE" for _, _, v in (a["avg"], a["max"]))
                book_fails = any(f for _, _, _, f in book)
                if db_fails != book_fails:
                    failures.append("%s: the book %s, the database %s" % (
                        where, "fails" if book_fails else "passes", "fails" if db_fails else "passes"))
        if os.path.isdir(folder):
            more, n = load_agreement(r, folder, db)
            failures += more
            compared += n
    return failures, compared


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("statics", "verdicts", "agree"):
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[2])
    here = os.path.dirname(os.path.abspath(__file__))
    global DEMO
    DEMO = demo_module()
    scratch = tempfile.mkdtemp(prefix="book-sweep-", dir=os.environ.get("TMPDIR"))
    try:
        if sys.argv[1] == "statics":
            runs = sweep(build, scratch)
            failures = statics(runs)
        elif sys.argv[1] == "agree":
            runs = sweep(build, scratch, with_books=True)
            failures, compared = agreement(runs)
            print("%d members read in book, summary and database" % compared)
            known = [(f, why) for f in failures for pattern, why in KNOWN if re.search(pattern, f)]
            for f, why in known:
                print("known, handed back (%s): %s" % (why, f))
            failures = [f for f in failures if f not in {k for k, _ in known}]
        else:
            runs = sweep(build, scratch, with_books=True)
            failures = verdicts(runs, load_coverage(os.path.join(here, "BookVerdicts.tsv")),
                                manual_rows(os.path.join(here, "..", "..", "..", "docs", "VERIFICATION.md")))
    finally:
        if not os.environ.get("SWEEP_KEEP"):
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            print("kept", scratch)
    if not runs:
        failures.append("no example project under %s/examples (build the examples first)" % build)
    for f in failures:
        print(f)
    print("%d runs, %d failures" % (len(runs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
