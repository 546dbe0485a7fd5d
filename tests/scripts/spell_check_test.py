#!/usr/bin/env python3
"""scripts/spell-check passes a tree whose English words are all known and fails one with a
misspelt word in a report's literal, a message or a document, naming the word and its place."""

import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
checker = os.path.join(root, "scripts", "spell-check")


def tree(folder, report, message, doc):
    os.makedirs(os.path.join(folder, "analysis", "reports"))
    os.makedirs(os.path.join(folder, "analysis", "io"))
    os.makedirs(os.path.join(folder, "docs"))
    os.makedirs(os.path.join(folder, "tests", "spelling"))
    with open(os.path.join(folder, "analysis", "reports", "Book.cpp"), "w") as f:
        f.write(f'  item("总荷载(kN)", "{report}", ReportFormat("%.1f", total));\n')
        f.write('  name.Format(L"QEL-F Paremeter.out");\n')  # a file name keeps its spelling
    with open(os.path.join(folder, "analysis", "io", "Reader.cpp"), "w") as f:
        f.write(f'  text.Format(InLanguage(L"表缺少", L"{message}"), table);\n')
    with open(os.path.join(folder, "README.md"), "w") as f:
        f.write(f"# Tool\n{doc} `dravo_read`\n")
    with open(os.path.join(folder, "tests", "spelling", "words.txt"), "w") as f:
        f.write("# none\nkpa\n")


cases = [
    # report, message, document, the unknown word or None
    ("Total load(kN)", "the table is read as empty", "Reads the model.", None),
    ("Totel load(kN)", "the table is read as empty", "Reads the model.", "Totel"),
    ("Total load(kN)", "the tabel is read as empty", "Reads the model.", "tabel"),
    ("Total load(kN)", "the table is read as empty", "Reads the modle.", "modle"),
]
failed = 0
for report, message, doc, word in cases:
    with tempfile.TemporaryDirectory() as folder:
        tree(folder, report, message, doc)
        r = subprocess.run([sys.executable, checker, "--quiet", folder], capture_output=True, text=True)
        ok = r.returncode == 0 if word is None else r.returncode == 1 and r.stdout.startswith(word + ":")
        if not ok:
            failed += 1
            print(f"FAIL {report!r} {message!r} {doc!r}: exit {r.returncode}\n{r.stdout}{r.stderr}")
print(f"{len(cases) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
