#!/usr/bin/env python3
"""The benches that write projects under the temporary folder: with TMPDIR naming no folder each stops
at once with exit status 2 and a line naming itself and the folder, not an uncaught exception.

    bench_temp_test.py BIN_DIR
"""
import os
import subprocess
import sys
import tempfile

bin_dir = sys.argv[1]
failures = []
with tempfile.TemporaryDirectory() as scratch:
    missing = os.path.join(scratch, "gone")
    env = dict(os.environ, TMPDIR=missing)
    for bench in ("road_bench", "dao_bench", "raft_mesh_figures", "large_raft_figures"):
        run = subprocess.run([os.path.join(bin_dir, bench)], env=env, capture_output=True, text=True, timeout=60)
        want = f"{bench}: no temporary folder (TMPDIR {missing}): "
        if run.returncode != 2 or not run.stderr.startswith(want) or run.stdout.strip():
            failures.append(f"{bench}: exit {run.returncode}, stderr {run.stderr.strip()[:200]!r}, "
                            f"stdout {run.stdout.strip()[:100]!r}")
    if os.path.exists(missing):
        failures.append(f"a bench made {missing}")
for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)
