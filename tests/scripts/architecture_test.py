"""docs/ARCHITECTURE.md as a newcomer reads it: the page of folders short-lined and naming files that
exist, and every glossary word a name the code really uses."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
doc = (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
failures = []


def section(title):
    found = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", doc, re.M | re.S)
    if not found:
        failures.append(f"docs/ARCHITECTURE.md lacks the section '{title}'")
        return ""
    return found.group(1)


SOURCE = (".h", ".cpp")
files = [p for d in ("analysis", "datamodel", "modeller", "audit", "mesher", "platform", "examples")
         for p in (root / d).rglob("*") if p.suffix in SOURCE]
names = {p.name for p in files} | {p.name for p in (root / "docs").iterdir()}

page = section("Where a subsystem's code lives")
for n, line in enumerate(page.splitlines(), 1):
    if len(line) > 200:
        failures.append(f"'Where a subsystem's code lives' line {n} has {len(line)} characters (at most 200)")
for name in sorted(set(re.findall(r"`([A-Za-z0-9_]+\.(?:h|cpp|md))`", page))):
    if name not in names:
        failures.append(f"'Where a subsystem's code lives' names {name}, which no folder holds")

glossary = section("Glossary of names in the code")
words = []
for line in glossary.splitlines():
    head = re.match(r"- (`[^`]+`(?: / `[^`]+`)*) — ", line)
    if line.startswith("- ") and not head:
        failures.append(f"glossary line not of the form '- `WORD` / `WORD` — meaning': {line}")
    if head:
        words += re.findall(r"`([^`]+)`", head.group(1))
if len(words) < 50:
    failures.append(f"the glossary has {len(words)} words; it lists every pinyin word that names code")
code = "\n".join(p.read_text(encoding="utf-8", errors="replace") for p in files)
for w in words:
    if not re.search(r"(?<![A-Za-z])" + re.escape(w) if w[:1].islower() else re.escape(w), code):
        failures.append(f"the glossary word {w} names nothing in the code")

for f in failures:
    print(f)
print("ARCHITECTURE check: " + ("%d problem(s)" % len(failures) if failures else "ok (%d glossary words)" % len(words)))
sys.exit(1 if failures else 0)
