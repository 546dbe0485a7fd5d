#!/usr/bin/env python3
"""The C++ tests write their scratch files in a folder of their own: every name under the shared
temporary folder goes through veza_test::PrivateTemp (tests/PrivateTemp.h, a mkdtemp folder of the
process) or a mkdtemp of its own, never a fixed name a link could have been planted at.

    test_temp_test.py SOURCE_DIR
"""
import os
import re
import sys

root = sys.argv[1]
tests = os.path.join(root, "tests")
# The shared temporary folder named directly: the standard library's, gtest's, the environment's.
shared = re.compile(r'temp_directory_path\(\)|testing::TempDir\(\)|getenv\("TMPDIR"\)|"/tmp[/"]|"test-tmp"')
allowed = {os.path.join(tests, "PrivateTemp.h")}
failures = []
for folder, _, names in os.walk(tests):
    for name in names:
        if not name.endswith((".cpp", ".h", ".cc")):
            continue
        path = os.path.join(folder, name)
        if path in allowed:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            if not shared.search(line):
                continue
            # A mkdtemp template of its own is private too.
            if "XXXXXX" in line and any("mkdtemp" in l for l in lines[number - 1:number + 3]):
                continue
            failures.append("%s:%d: %s" % (os.path.relpath(path, root), number, line.strip()))
for f in failures:
    print("a scratch name in the shared temporary folder (use veza_test::PrivateTemp()):", f)
print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
