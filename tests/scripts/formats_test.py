#!/usr/bin/env python3
"""docs/FORMATS.md's table of "dravo_1.vdb" against a database the program writes: every table of the
database is documented and every documented table exists; every column a row names exists in each of
the row's tables, or in each table named in brackets right after it ("`overLapArea` (`tblTiaoji_CZL`,
`tblDiliang_CZL`: ...)" holds it in those two only).

    formats_test.py SOURCE_DIR BUILD_DIR
"""
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

root, build = sys.argv[1], sys.argv[2]
failures = []


def documented(text):
    """(tables, [(column, tables that hold it)]) per row of the "## Tables" section."""
    section = text.split("\n## Tables\n", 1)[1]
    rows = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 3 or not cells[0].startswith("`"):
            continue
        tables, prefix = [], ""
        for name in re.findall(r"`([^`]+)`", cells[0]):
            if name.startswith("_") and prefix:
                name = prefix + name
            else:
                prefix = name.rsplit("_", 1)[0]
            tables.append(name)
        columns = []
        described = cells[2]
        for m in re.finditer(r"`([^`]+)`", described):
            if m.group(1).startswith("tbl"):
                continue
            after = described[m.end():]
            only = re.match(r"\s*\(((?:`tbl\w+`(?:,\s*)?)+)", after)
            holders = re.findall(r"`(tbl\w+)`", only.group(1)) if only else tables
            # "`Top_*`", "`Asu*`": a family of columns by its start.
            columns.append((m.group(1), holders))
        rows.append((tables, columns))
    return rows


def database_columns(build):
    work = tempfile.mkdtemp(prefix="formats-")
    try:
        project = os.path.join(work, "footings")
        shutil.copytree(os.path.join(build, "examples", "footings"), project)
        p = subprocess.run([os.path.join(build, "bin", "veza"), "--project", project, "BaseGenData", "BaseAnalysis",
                            "dravo1"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if p.returncode != 0:
            print(p.stdout[-3000:])
            failures.append("the footings road failed (exit %d)" % p.returncode)
            return {}
        db = sqlite3.connect(os.path.join(project, "基础计算及结果输出", "dravo_1.vdb"))
        try:
            names = [r[0] for r in db.execute("select name from sqlite_master where type = 'table'")]
            return {n: [r[1] for r in db.execute('pragma table_info("%s")' % n)] for n in names}
        finally:
            db.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    text = open(os.path.join(root, "docs", "FORMATS.md"), encoding="utf-8").read()
    rows = documented(text)
    if not rows:
        failures.append("FORMATS.md has no table rows under '## Tables'")
    schema = database_columns(build)
    if schema:
        named = {t for tables, _ in rows for t in tables}
        for t in sorted(set(schema) - named):
            failures.append("table %s of the database is not in FORMATS.md" % t)
        for t in sorted(named - set(schema)):
            failures.append("FORMATS.md names table %s, which the database does not have" % t)
        for tables, columns in rows:
            for column, holders in columns:
                for t in holders:
                    if t not in schema:
                        continue
                    have = schema[t]
                    ok = any(c.startswith(column[:-1]) for c in have) if column.endswith("*") else column in have
                    if not ok:
                        failures.append("FORMATS.md names column %s for %s, which has %s" % (column, t, " ".join(have)))
    for f in failures:
        print("FAILED: " + f)
    print("FORMATS.md against the database: " + ("%d problem(s)" % len(failures) if failures else "ok"))
    return 1 if failures else 0


sys.exit(main())
