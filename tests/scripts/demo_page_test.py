#!/usr/bin/env python3
"""The demonstration page of scripts/run-demo.

    demo_page_test.py files BUILD_DIR    the page of three examples: every link and picture exists,
                                         each example shows the pictures its members call for
    demo_page_test.py failures BUILD_DIR a failed pick and an unknown view planted in the footings run's
                                         views session: each is a red row of the page with its reason,
                                         and run-demo names the session and exits 1
    demo_page_test.py browser BUILD_DIR  the raft example's page in headless Chromium: its settlement,
                                         plate moment, steel and punching pictures are loaded images,
                                         and a broken or missing picture is reported as such
"""
import html.parser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Page(html.parser.HTMLParser):
    """Links, pictures (with the table they stand in) and element attributes of a page."""

    def __init__(self):
        super().__init__()
        self.links, self.images, self.by_id = [], [], {}
        self.table = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.by_id[a["id"]] = a
        if tag == "table":
            self.table = a.get("id")
        elif tag == "a" and "href" in a and not a["href"].startswith("#"):
            self.links.append(a["href"])
        elif tag == "img":
            self.images.append(dict(a, table=self.table))


def parse(text):
    p = Page()
    p.feed(text)
    return p


def run_demo(build, out, examples, codes):
    env = dict(os.environ, DEMO_OUT=out, DEMO_EXAMPLES=examples, DEMO_CODES=codes)
    p = subprocess.run([os.path.join(ROOT, "scripts", "run-demo"), build], env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True)
    print(p.stdout)
    return p.returncode, p.stdout


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return (0, 0)
    return struct.unpack(">II", head[16:24])


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def test_files(build):
    out = tempfile.mkdtemp(prefix="demo-page-")
    try:
        # The piles example is refused on purpose (free piles alone): its row links only what its run wrote.
        status, log = run_demo(build, out, "pileraft footings piles", "gb")
        check(status == 0, "run-demo exits 0")
        index = os.path.join(out, "index.html")
        check(index in log, "run-demo prints the page's path")
        for run in ("pileraft-gb", "footings-gb"):
            line = [l for l in log.splitlines() if l.startswith(run + " ")]
            check(bool(line) and all(w in line[0] for w in ("balance", "largest settlement", "smallest punching ratio",
                                                            "governing bearing ratio")),
                  "a summary line for %s" % run)
            # 50 is what the design stores for a member that was not checked, never a ratio.
            check(bool(line) and "punching ratio 50.00" not in line[0], "no unchecked value as a ratio for %s" % run)
        if not os.path.exists(index):
            check(False, "index.html exists")
            return
        page = parse(open(index, encoding="utf-8").read())
        for ref in page.links + [i["src"] for i in page.images]:
            path = os.path.join(out, urllib.parse.unquote(ref))
            check(os.path.isfile(path), "the page's reference %s exists" % ref)
        shown = {}
        for img in page.images:
            path = os.path.join(out, urllib.parse.unquote(img["src"]))
            if os.path.isfile(path):
                check(min(png_size(path)) > 0, "%s is a PNG with a size" % img["src"])
            shown.setdefault(img["table"], set()).add(img.get("data-picture"))
        # What the raft on piles and the footings and caps call for.
        wanted = {
            "pileraft-gb": {"model", "base-pressure", "settlement", "moment-mx", "moment-my", "steel-top-x",
                            "steel-top-y", "steel-bottom-x", "steel-bottom-y", "punching", "pile-punching",
                            "pile-reactions"},
            "footings-gb": {"model", "base-pressure", "bearing", "member-punching", "member-steel",
                            "pile-reactions"},
        }
        for run, pictures in wanted.items():
            missing = pictures - shown.get(run, set())
            check(not missing, "%s shows %s" % (run, ", ".join(sorted(missing)) or "every picture"))
        reports = [l for l in page.links if l.startswith("pileraft-gb/") and l.endswith(".out")]
        check(any("%E7%AD%8F%E6%9D%BF1.out" in l for l in reports), "the raft report is linked")
        check(any(l.endswith("dravo_1.vdb") for l in page.links if l.startswith("footings-gb/")),
              "the result database is linked")
        piles = [l for l in page.links if l.startswith("piles-gb/")]
        check(piles == ["piles-gb/road.log"], "the refused piles run links its road log alone: %s" % piles)
    finally:
        shutil.rmtree(out, ignore_errors=True)


# The real veza with two failing lines added to the script of a views session (the one that reads the
# stored results): a pick of a tag no entity of the view carries, and a command that does not exist.
WRAPPER = """#!/bin/bash
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[i]}" = --script ] && grep -qx BaseReadData "${args[i+1]}"; then
    printf 'OutputMemberInfoTxt\\npick xdata:qz_Nothing=0\\npick cancel\\nNoSuchView\\n' >> "${args[i+1]}"
  fi
done
exec %s "$@"
"""


def test_failures(build):
    work = tempfile.mkdtemp(prefix="demo-failures-")
    try:
        fake = os.path.join(work, "build")
        os.makedirs(os.path.join(fake, "bin"))
        os.symlink(os.path.join(build, "examples"), os.path.join(fake, "examples"))
        os.symlink(os.path.join(build, "bin", "libvezaTestPlugin.so"), os.path.join(fake, "bin", "libvezaTestPlugin.so"))
        wrapper = os.path.join(fake, "bin", "veza")
        with open(wrapper, "w") as f:
            f.write(WRAPPER % os.path.join(build, "bin", "veza"))
        os.chmod(wrapper, 0o755)
        out = os.path.join(work, "out")
        env = dict(os.environ, DEMO_OUT=out, DEMO_EXAMPLES="footings", DEMO_CODES="gb")
        p = subprocess.run([os.path.join(ROOT, "scripts", "run-demo"), fake], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        print(p.stdout)
        check(p.returncode == 1, "run-demo exits 1 when a session failed (%d)" % p.returncode)
        check(re.search(r"footings-gb: session views exited 1: OutputMemberInfoTxt.*NoSuchView", p.stdout) is not None,
              "run-demo names the failed session and its failed lines")
        index = os.path.join(out, "index.html")
        text = open(index, encoding="utf-8").read() if os.path.exists(index) else ""
        rows = [re.sub(r"<[^>]+>", "", r) for r in re.findall(r'<tr class="failed"[^>]*>(.*?)</tr>', text, re.S)]
        print("\n".join(rows))
        check(len(rows) == 2, "two failed rows, the planted ones (%d)" % len(rows))
        check(any("OutputMemberInfoTxt" in r and "qz_Nothing=0 fits no pickable entity" in r for r in rows),
              "the failed pick is a row with its reason")
        check(any("NoSuchView" in r and "Unknown command" in r for r in rows), "the unknown view is a row with its reason")
        check(all('class="bad">failed in views.log' in r for r in re.findall(r'<tr class="failed".*?</tr>', text, re.S)),
              "the failed rows are red and name their session")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def browser_binary():
    for name in ("chromium-headless-shell", "chromium", "chromium-browser"):
        path = shutil.which(name) or (os.path.join("/usr/bin", name) if os.path.exists(os.path.join("/usr/bin", name))
                                      else None)
        if path:
            return path
    for path in ("/usr/lib/chromium/headless_shell", "/usr/lib/chromium-headless-shell/chromium-headless-shell"):
        if os.path.exists(path):
            return path
    return None


def dump_dom(binary, index, profile):
    cmd = [binary, "--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile,
           "--virtual-time-budget=20000", "--dump-dom", "file://" + urllib.parse.quote(index)]
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
    return p.stdout


def test_browser(build):
    binary = browser_binary()
    check(binary is not None, "headless Chromium is installed (scripts/install-deps)")
    if binary is None:
        return
    out = tempfile.mkdtemp(prefix="demo-browser-")
    try:
        status, _ = run_demo(build, out, "raft", "gb")
        check(status == 0, "run-demo exits 0")
        index = os.path.join(out, "index.html")
        keys = ["settlement", "moment-mx", "moment-my", "steel-top-x", "steel-bottom-x", "punching"]

        def loaded(dom):
            page = parse(dom)
            state = {i.get("data-picture"): i.get("data-loaded") for i in page.images if i["table"] == "raft-gb"}
            return page, state

        page, state = loaded(dump_dom(binary, index, os.path.join(out, "profile")))
        check(page.by_id.get("broken", {}).get("data-checked") == "yes", "the page's check ran in the browser")
        for k in keys:
            check(state.get(k) == "yes", "the raft's %s picture is a loaded image (%s)" % (k, state.get(k)))

        # A broken and a missing picture are reported as not loaded.
        srcs = {i.get("data-picture"): i["src"] for i in page.images if i["table"] == "raft-gb"}
        if "settlement" in srcs and "moment-mx" in srcs:
            with open(os.path.join(out, urllib.parse.unquote(srcs["settlement"])), "wb") as f:
                f.write(b"not a picture")
            os.remove(os.path.join(out, urllib.parse.unquote(srcs["moment-mx"])))
            page, state = loaded(dump_dom(binary, index, os.path.join(out, "profile2")))
            check(state.get("settlement") == "no", "a broken picture is reported (%s)" % state.get("settlement"))
            check(state.get("moment-mx") == "no", "a missing picture is reported (%s)" % state.get("moment-mx"))
            check(state.get("moment-my") == "yes", "the other pictures still load")
    finally:
        shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("files", "failures", "browser"):
        print(__doc__)
        sys.exit(2)
    build = os.path.abspath(sys.argv[2])
    {"files": test_files, "failures": test_failures, "browser": test_browser}[sys.argv[1]](build)
    print("%d failure(s)" % len(failures))
    sys.exit(1 if failures else 0)
