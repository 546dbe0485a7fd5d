#!/usr/bin/env python3
"""examples/scripts/own-building-place.vzs with one answer replaced by a value out of its range: each
run exits 1, its log names the field, and the run stops there without saving. A table over the kinds of
field (length, count, position, grade, thickness, elevation) by the bad values; the script unchanged
passes."""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE, BUILD = sys.argv[1], sys.argv[2]
VEZA = os.path.join(BUILD, "bin", "veza")
PLACE = os.path.join(SOURCE, "examples", "scripts", "own-building-place.vzs")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


BAD = ["nan", "inf", "-inf", "1e308", "-1e308", "-1", "0", "abc", "", "2147483648", "1,5"]

# Kind, the answer as the script gives it, the field its refusal names, the bad values that are in
# range for it (a position or an elevation may be -1 or 0: those runs must pass).
FIELDS = [
    ("length", "承台桩长=12", "承台桩长", {}),
    ("length", "1687[5,1]=400", "桩直径", {}),
    ("count", "-1.阶数=2", "阶数", {}),
    ("position", "桩坐标[1,1]=-800", "桩坐标", {"-1", "0"}),
    ("position", "pick at 0,6000", "at X,Y", {"-1", "0"}),
    # The raft's last corner: x = -1 or 0 there keeps the outline simple (a bad first number of its
    # third corner would make it cross itself, which is refused on its own).
    ("position", "answer 13400,13000", "不是一个点", {"-1", "0"}),
    ("grade", "1687[2,1]=1000", "竖向承载力", {}),
    ("thickness", "板厚(mm)=800", "板厚", {}),
    ("thickness", "-1.第一阶=3600,3600,500", "第一阶", {}),
    ("elevation", "基底标高=-1.5", "基底标高", {"-1", "0"}),
    ("elevation", "基底标高=-1.6", "基底标高", {"-1", "0"}),
]


def sums(folder):
    out = {}
    for root, _, files in os.walk(folder):
        for f in files:
            p = os.path.join(root, f)
            with open(p, "rb") as h:
                out[os.path.relpath(p, folder)] = hashlib.sha256(h.read()).hexdigest()
    return out


def replaced(script, answer, bad):
    """The script with the one answer given the bad value (the first number of a pick or point)."""
    if answer.startswith("pick at "):
        new = "pick at %s,6000" % bad
    elif answer.startswith("answer "):
        new = "answer %s,13000" % bad
    else:
        head, value = answer.split("=", 1)
        parts = value.split(",")
        parts[-1 if head.startswith("-1.") and len(parts) > 1 else 0] = bad
        new = head + "=" + (",".join(parts) if not re.search(r"\s", bad) else '"%s"' % ",".join(parts))
    assert script.count(answer) >= 1, answer
    return script.replace(answer, new, 1)


with tempfile.TemporaryDirectory() as root:
    base = os.path.join(root, "base")
    # The project before placement, as own-building.sh writes it (its lines up to Geology_Attach).
    text = open(os.path.join(SOURCE, "examples", "scripts", "own-building.sh"), encoding="utf-8").read()
    part = text[text.index('cat > "$P/building.qel"'):text.index('"$veza" --project "$P" --script')]
    os.makedirs(base)
    run = subprocess.run(["sh", "-euc", part], env=dict(os.environ, P=base, veza=VEZA), capture_output=True, text=True)
    check(run.returncode == 0, "the project is written:\n" + run.stdout[-2000:] + run.stderr[-2000:])
    script = open(PLACE, encoding="utf-8").read()

    def place(name, body):
        proj = os.path.join(root, name)
        shutil.copytree(base, proj)
        vzs = os.path.join(root, name + ".vzs")
        with open(vzs, "w", encoding="utf-8") as f:
            f.write(body)
        before = sums(proj)
        r = subprocess.run([VEZA, "--project", proj, "--script", vzs], capture_output=True, text=True, timeout=120)
        after = sums(proj)
        shutil.rmtree(proj)
        return r.returncode, r.stdout + r.stderr, before, after

    rc, out, before, after = place("unchanged", script)
    check(rc == 0, "the script as given places its members:\n" + out[-3000:])
    check(before != after, "the script as given saves the model")

    n = 0
    for kind, answer, field, valid in FIELDS:
        for bad in BAD:
            n += 1
            rc, out, before, after = place("case%d" % n, replaced(script, answer, bad))
            what = "%s %s <- %r" % (kind, answer, bad)
            if bad in valid:
                check(rc == 0, what + ": in range, placed (exit %d)\n%s" % (rc, out[-2000:]))
                continue
            check(rc == 1, what + ": exit 1, not %d\n%s" % (rc, out[-3000:]))
            check(field in out, what + ": the log names " + field + "\n" + out[-3000:])
            # The definitions answered before the bad value live in the model database as soon as
            # their dialogs end; the placement is saved only by the last line, which must not run.
            check("Command: dravo_save" not in out and "stopped at the failed line" in out,
                  what + ": the run stops at the failed line, nothing saved")

print("%d case(s), %d failure(s)" % (n, len(failures)))
sys.exit(1 if failures else 0)
