"""scripts/link-check: it passes the build's programs and libraries, and fails on a library that uses a
function of another without naming it (it links only because a program loaded the other first)."""
import pathlib
import subprocess
import sys
import tempfile

source, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
script = source / "scripts" / "link-check"
failures = []


def run(folder):
    out = subprocess.run(["bash", str(script), str(folder)], capture_output=True, text=True)
    return out.returncode, out.stdout + out.stderr


def library(folder, name, code, *link):
    c = folder / (name + ".c")
    c.write_text(code)
    subprocess.run(["cc", "-shared", "-fPIC", "-o", str(folder / ("lib" + name + ".so")), str(c),
                    "-L" + str(folder), *link, "-Wl,-rpath,$ORIGIN"], check=True)


code, text = run(build / "bin")
if code != 0:
    failures.append(f"the build's bin: exit {code}\n{text}")

for named, passes in ((False, False), (True, True)):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="link-check-"))
    library(folder, "rows", "int cell_text(void) { return 7; }\n")
    library(folder, "mesher", "int cell_text(void);\nint mesh(void) { return cell_text(); }\n",
            *(["-lrows"] if named else []))
    code, text = run(folder)
    if (code == 0) != passes:
        failures.append(f"mesher {'naming' if named else 'without'} rows: exit {code}\n{text}")
    if not passes and "libmesher.so is not linked with every library it uses" not in text:
        failures.append(f"the underlinked library is not named\n{text}")
    if not passes and "cell_text" not in text:
        failures.append(f"the missing function is not named\n{text}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
