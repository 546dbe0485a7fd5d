"""The README as a newcomer reads it: short, its sections in place, nothing built called unbuilt."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
readme = (root / "README.md").read_text(encoding="utf-8")
features = (root / "docs" / "FEATURES.md").read_text(encoding="utf-8")
failures = []

words = len(readme.split())
if words > 1500:
    failures.append(f"README.md has {words} words (at most 1,500)")

sections = re.findall(r"^## (.+)$", readme, re.M)
for wanted in ("Set-up (Debian)", "First run", "Your own building", "What works and what does not",
               "What it does not do"):
    if wanted not in sections:
        failures.append(f"README.md lacks the section '{wanted}' (has {sections})")

works = re.search(r"^## What works and what does not\n(.*?)(?=^## )", readme, re.M | re.S)
if works:
    lines = [l for l in works.group(1).splitlines() if l.strip()]
    if len(lines) > 25:
        failures.append(f"'What works and what does not' has {len(lines)} lines (at most 25)")

for name, text in (("README.md", readme), ("docs/FEATURES.md", features)):
    for n, line in enumerate(text.splitlines(), 1):
        if re.search(r"not built", line, re.I):
            failures.append(f"{name}:{n} says 'not built': {line.strip()}")

for f in failures:
    print(f)
print("README check: " + ("%d problem(s)" % len(failures) if failures else "ok"))
sys.exit(1 if failures else 0)
