#!/usr/bin/env python3
"""One book in two languages: every example analysed under each code edition, then the report of the first
member of each kind written by a Chinese and by an English session. Every English book holds no Chinese
line; the two books of a member carry the same chapters and the same numbers in their tables (legends and
the appendix of combinations aside); a raft without piles says its pile check is not made, and prints no
verdict for it.

    bilingual_books_test.py BUILD_DIR
"""
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]
VEZA = os.path.join(BUILD, "bin", "veza")
EXAMPLES = ["raft", "pileraft", "footings", "tiebeams", "caps", "footing-kinds", "beam-footing", "strips", "beams",
            "waterproof", "waterproof-footings"]
CODES = ["gb", "ec", "aci"]
TAGS = ["qz_Raft", "qz_Dais", "qz_Duji", "qz_DujiLiang", "qz_Diliang", "qz_Laliang", "qz_Tiaoji", "qz_Pile"]
FOLDERS = {"gb": "基础计算及结果输出", "ec": "基础计算及结果输出EU", "aci": "基础计算及结果输出US"}
CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
ZH_CHAPTER = re.compile(r"^[一二三四五六七八九十]+、")
EN_CHAPTER = re.compile(r"^\d+\.?\s+[A-Z]")
NUMBER = re.compile(r"-?\d+\.\d+")
# The keys of the buoyancy cases, which an English book names in words.
KEYS = re.compile(r"Floate_dbkf|Flotage")
# Books whose two languages still differ in their table numbers (a number printed in one language only,
# or with other digits), by (example, Chinese book): each is a fault left to mend; a pair that comes to
# agree is named so that it leaves the list, and a pair not listed that differs fails.
NUMBER_GAPS = {}
# The summaries "OutputResult_script" writes in the session's language, Chinese and English names.
SUMMARIES = [("QEL-F计算参数.out", "QEL-F Paremeter.out"), ("QEL-F平衡校核.out", "QEL-F Balance Check.out"),
             ("QEL-F混凝土构件正截面配筋设计.out", "QEL-F Reinforcement Design for Normal Section of Concrete.out"),
             ("QEL-F构件内力.out", "QEL-F Internal Force of Members.out"),
             ("QEL-F地基承载力验算.out", "QEL-F calculation of foundation bearing capacity.out"),
             ("QEL-F桩承载力验算.out", "QEL-F calculation of pile bearing capacity.out"),
             ("QEL-F沉降.out", "QEL-F settlement.out")]
# Summaries whose two languages print the same lines, one for one (blank lines aside).
SAME_LINES = {"QEL-F计算参数.out", "QEL-F平衡校核.out"}
failures = []
notes = []


def veza(*args):
    r = subprocess.run([VEZA, *args], capture_output=True, text=True, timeout=600)
    return r.returncode, r.stdout + r.stderr


def books(folder):
    """The .out books of the result folder by name with their lines."""
    out = {}
    if not os.path.isdir(folder):
        return out
    for name in os.listdir(folder):
        if name.endswith(".out"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                out[name] = f.read().splitlines()
    return out


def chapters(lines, english):
    pattern = EN_CHAPTER if english else ZH_CHAPTER
    return [l.strip() for l in lines if pattern.match(l)]


def table_numbers(lines, english):
    """The decimal numbers of the table rows, before the appendix of combinations; legend boxes left out."""
    nums = []
    for l in lines:
        s = l.strip()
        # "附…" opens the Chinese appendix; "附加荷载" is a row.
        if s.startswith(("Appendix", "Attached", "Attachment")) or (s.startswith("附") and not s.startswith("附加")):
            break
        # Legend boxes and the time line (its version number) are no table.
        if s.startswith("*") or not s or s.startswith(("计算时间", "Calculated On")):
            continue
        nums += NUMBER.findall(s)
    return collections.Counter(nums)


def chapter_numbers(lines, english, title):
    """The table numbers of the chapter whose heading holds title."""
    pattern = EN_CHAPTER if english else ZH_CHAPTER
    inside, body = False, []
    for l in lines:
        if pattern.match(l):
            inside = title in l
            continue
        if inside:
            body.append(l)
    return table_numbers(body, english)


def run(example, code, root):
    found = []
    base = os.path.join(root, f"{example}-{code}")
    shutil.copytree(os.path.join(BUILD, "examples", example), base)
    args = ["--code", code, "--project", base]
    if code != "gb":
        veza(*args, "label", "DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe")
    status, out = veza(*args, "BaseGenData", "BaseAnalysis", "dravo1")
    if status != 0:
        return [f"{example}-{code}: the analysis failed: {out[-500:]}"]
    script = os.path.join(root, f"{example}-{code}.vzs")
    with open(script, "w", encoding="utf-8") as f:
        f.write("BaseReadData\nOutputResult_script\n")
        for tag in TAGS:
            f.write("OutputMemberInfoTxt\npick xdata:%s=0\npick cancel\n" % tag)
    folder = FOLDERS[code]
    before = set(books(os.path.join(base, folder)))
    written = {}
    for lang in ("zh", "en"):
        project = base + "-" + lang
        shutil.copytree(base, project)
        veza("--lang", lang, "--code", code, "--project", project, "--keep-going", "--script", script)
        written[lang] = {n: l for n, l in books(os.path.join(project, folder)).items() if n not in before}
    tag = f"{example}-{code}"
    # The summaries of the script command, in the session's language with the same numbers.
    for zname, ename in SUMMARIES:
        a, b = written["zh"].pop(zname, None), written["en"].pop(ename, None)
        if a is None or b is None:
            found.append(f"{tag}: the summary '{zname if a is None else ename}' was not written")
            continue
        na, nb = table_numbers(a, False), table_numbers(b, True)
        if na != nb:
            found.append(f"{tag}: '{zname}' and '{ename}' differ in their numbers: only Chinese "
                         f"{sorted((na - nb).elements())[:8]}, only English {sorted((nb - na).elements())[:8]}")
        if zname in SAME_LINES:
            la, lb = [l for l in a if l.strip()], [l for l in b if l.strip()]
            ca, cb = chapters(a, False), chapters(b, True)
            if len(la) != len(lb) or (zname == "QEL-F平衡校核.out" and len(ca) != len(cb)):
                found.append(f"{tag}: '{zname}' has {len(la)} lines and chapters {ca}, '{ename}' {len(lb)} and {cb}")
        if zname in written["en"]:
            found.append(f"{tag}: the English session wrote the Chinese summary '{zname}'")
        bad = [l for l in b if CJK.search(l) or KEYS.search(l)]
        if bad:
            found.append(f"{tag}: '{ename}' has {len(bad)} Chinese lines or case keys, the first: {bad[0].strip()[:100]}")
    zh = {n: l for n, l in written["zh"].items() if CJK.search(n)}
    en = {n: l for n, l in written["en"].items() if not CJK.search(n)}
    for name, lines in en.items():
        bad = [l for l in lines if CJK.search(l)]
        if bad:
            found.append(f"{tag}: '{name}' has {len(bad)} Chinese lines, the first: {bad[0].strip()[:100]}")
        keys = [l for l in lines if KEYS.search(l)]
        if keys:
            found.append(f"{tag}: '{name}' names a load case by its key: {keys[0].strip()[:100]}")
    # A member's two books: the one Chinese book of its kind beside the one English book of its kind.
    pairs = pair_books(zh, en)
    for zname, ename in pairs:
        a, b = zh[zname], en[ename]
        ca, cb = chapters(a, False), chapters(b, True)
        if len(ca) != len(cb):
            found.append(f"{tag}: '{zname}' has {len(ca)} chapters, '{ename}' {len(cb)}: {ca} / {cb}")
        na, nb = table_numbers(a, False), table_numbers(b, True)
        known = code in NUMBER_GAPS.get((example, zname), "").split()
        if na == nb and known:
            notes.append(f"{tag}: '{zname}' and '{ename}' now carry the same numbers: take them off NUMBER_GAPS")
        if na != nb and not known:
            only_a, only_b = na - nb, nb - na
            found.append(f"{tag}: '{zname}' and '{ename}' differ in their numbers: "
                         f"only Chinese {sorted(only_a.elements())[:8]}, only English {sorted(only_b.elements())[:8]}")
        # Each chapter's numbers where the whole book's still differ: the local compression of a raft.
        if "筏板" in zname:
            za, zb = chapter_numbers(a, False, "局部受压"), chapter_numbers(b, True, "Local Compression")
            if not za or za != zb:
                found.append(f"{tag}: the local compression of '{zname}' {sorted(za.elements())[:8]} and of "
                             f"'{ename}' {sorted(zb.elements())[:8]}")
    for name, lines in list(zh.items()) + list(en.items()):
        text = "\n".join(lines)
        if ("筏板下无桩" in text or "No pile under the raft" in text) and re.search(
                r"Nk,avg\s+Nk,max", text):
            found.append(f"{tag}: '{name}' says the raft has no pile and prints a pile table")
    # The pile raft's base at -1.6 m under soil of 19 kN/m³ above the water: Pc = 1.6 × 19 = 30.4 kPa in the
    # settlement of both books (the thickened zone's -2.0 m would give 38.0).
    if example == "pileraft" and code == "gb":
        for name, lines in list(zh.items()) + list(en.items()):
            if ("筏板" in name or "Raft" in name) and not any("Pc=30.4" in l for l in lines):
                found.append(f"{tag}: '{name}' does not print the settlement's Pc=30.4")
    # The raft's bearing takes the bearing parameters' depth, 0 unless set (the raft lies 1.6 m deep):
    # fak 180.0 uncorrected, and the book says so in both languages.
    if example == "raft" and code == "gb":
        for name, lines in list(zh.items()) + list(en.items()):
            if ("筏板" in name or "Raft" in name) and not any(
                    "d=0.00m计算(取地基承载力参数的默认值0)" in l or "d = 0.00 m (the bearing parameters' default 0)" in l
                    for l in lines):
                found.append(f"{tag}: '{name}' does not name the embedment depth its fa takes")
    if example == "raft":
        for name, lines in list(zh.items()) + list(en.items()):
            if "筏板" in name or "Raft" in name:
                text = "\n".join(lines)
                if "筏板下无桩" not in text and "No pile under the raft" not in text:
                    found.append(f"{tag}: '{name}' of a raft without piles does not say its pile check is not made")
    return found


KINDS = [("筏板", "Raft"), ("承台", "Platform"), ("梁式独基", "Beam I"), ("独立基础", "Footing"), ("地基梁", "Base Beam"),
         ("拉梁", "QEL-F Beam "), ("条形基础", "Strip"), ("桩", "Pile")]


def pair_books(zh, en):
    pairs = []
    for zkey, ekey in KINDS:
        a = sorted(n for n in zh if zkey in n and not (zkey == "独立基础" and "梁式" in n) and
                   not (zkey == "桩" and "桩筏" in n))
        b = sorted(n for n in en if ekey in n and not (ekey == "QEL-F Beam " and "Independent" in n)
                   and not (ekey == "QEL-F Beam " and "Isolate" in n))
        if zkey == "梁式独基":
            b = sorted(n for n in en if "Beam Independent" in n or "Beam Isolate" in n)
        if len(a) == 1 and len(b) == 1:
            pairs.append((a[0], b[0]))
    return pairs


def main():
    root = tempfile.mkdtemp(prefix="bilingual-")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("BILINGUAL_JOBS", "5"))) as pool:
            only = os.environ.get("BILINGUAL_ONLY", "").split()
            jobs = [pool.submit(run, e, c, root) for e in EXAMPLES for c in CODES if not only or f"{e}-{c}" in only]
            for j in jobs:
                failures.extend(j.result())
    finally:
        if not os.environ.get("BILINGUAL_KEEP"):
            shutil.rmtree(root, ignore_errors=True)
        else:
            print("kept", root)
    for n in notes:
        print("NOTE:", n)
    for f in failures:
        print("FAIL:", f)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
