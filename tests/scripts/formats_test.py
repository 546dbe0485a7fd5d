#!/usr/bin/env python3
"""docs/FORMATS.md's table of "dravo_1.vdb" against a database the program writes: every table of the
database is documented and every documented table exists; every column a row names exists in one of
the row's tables at least, and in each table named in brackets right after it ("`overLapArea`
(`tblTiaoji_CZL`, `tblDiliang_CZL`: ...)": in both); in a row of one kind of table for several members
("tblDuji_CZL", "tblTiaoji_CZL", ...) in each of them.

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
            holders = re.findall(r"`(tbl\w+)`", only.group(1)) if only else None
            # "`Top_*`", "`Asu*`": a family of columns by its start.
            columns.append((m.group(1), holders))
        rows.append((tables, columns))
    return rows


def family(tables):
    """Tables of one kind for several members ("tblDuji_CZL", "tblTiaoji_CZL"): a column a row names
    without brackets is in each."""
    return len(tables) > 1 and len({t.rsplit("_", 1)[-1] for t in tables}) == 1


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
            def holds(t, column):
                have = schema.get(t, [])
                return any(c.startswith(column[:-1]) for c in have) if column.endswith("*") else column in have

            for column, holders in columns:
                if holders is not None:
                    for t in holders:
                        if t not in tables:
                            failures.append("FORMATS.md names %s for column %s outside its row" % (t, column))
                        elif not holds(t, column):
                            failures.append("FORMATS.md names column %s for %s, which has %s" % (
                                column, t, " ".join(schema.get(t, []))))
                elif family(tables):
                    for t in tables:
                        if not holds(t, column):
                            failures.append("FORMATS.md names column %s for %s, which has %s" % (
                                column, t, " ".join(schema.get(t, []))))
                elif not any(holds(t, column) for t in tables):
                    failures.append("FORMATS.md names column %s, which none of %s has" % (column, ", ".join(tables)))
    for f in failures:
        print("FAILED: " + f)
    print("FORMATS.md against the database: " + ("%d problem(s)" % len(failures) if failures else "ok"))
    return 1 if failures else 0


sys.exit(main())
