"""scripts/layer-check on small trees: it passes a layered tree and fails each way a tree can break."""
import pathlib
import subprocess
import sys
import tempfile

script = pathlib.Path(sys.argv[1]) / "scripts" / "layer-check"
failures = []


def tree(files):
    root = pathlib.Path(tempfile.mkdtemp(prefix="layer-check-"))
    for path, includes in files.items():
        f = root / path
        f.parent.mkdir(parents=True, exist_ok=True)
        f.write_text(includes if isinstance(includes, str) else "".join(f'#include "{i}"\n' for i in includes))
    return root


def check(name, files, passes, says=None):
    out = subprocess.run([sys.executable, str(script), "--quiet", str(tree(files))], capture_output=True, text=True)
    text = out.stdout + out.stderr
    if (out.returncode == 0) != passes:
        failures.append(f"{name}: exit {out.returncode}, wanted {'0' if passes else 'non-zero'}\n{text}")
    if says and says not in text:
        failures.append(f"{name}: output lacks '{says}'\n{text}")


base = {
    "platform/winapi/Win.h": [],
    "analysis/model/CBaseModel.h": ["winapi/Win.h"],
    "analysis/fea/CFeaPlate.h": ["model/CBaseModel.h"],
    "analysis/members/dais/CDais.h": ["model/CBaseModel.h"],
    "analysis/members/dais/CDais.cpp": ["members/dais/CDais.h", "fea/CFeaPlate.h"],
    "analysis/stages/Walk.cpp": ["members/dais/CDais.h", "fea/CFeaPlate.h"],
    "analysis/shell/Commands.cpp": ["stages/Walk.h", "members/dais/CDais.h"],
}
check("layered", base, True, "layer check passed")
# A model file that reaches a member kind runs back up even without a circle.
check("upward", {**base, "analysis/model/CBaseModel.cpp": ["members/dais/CDais.h"]}, False,
      "analysis/model/CBaseModel.cpp -> analysis/members/dais/CDais.h")
# A new folder must be placed in the layer list.
check("unlisted", {**base, "analysis/extras/X.cpp": ["model/CBaseModel.h"]}, False, "not in the layer list: extras")
# Two platform folders that include each other.
check("circle", {**base, "platform/ui/Wnd.h": ["winapi/Win.h"], "platform/winapi/Win.cpp": ["ui/Wnd.h"]}, False,
      "circle of 2")
# A lower deliverable including a higher one.
check("deliverables", {**base, "platform/winapi/Use.cpp": ["model/CBaseModel.h"]}, False,
      "includes run up from a lower deliverable")
# The data model is layered too: the container's walks stand above the member records.
model = {
    **base,
    "datamodel/model/JCBaseModel.h": ["winapi/Win.h"],
    "datamodel/members/JCColumn.h": ["model/JCBaseModel.h"],
    "datamodel/walk/JCBaseMap.h": ["model/JCBaseModel.h"],
    "datamodel/walk/JCBaseModel.cpp": ["walk/JCBaseMap.h", "members/JCColumn.h"],
}
check("datamodel layered", model, True, "layer check passed")
check("datamodel upward", {**model, "datamodel/members/JCColumn.cpp": ["walk/JCBaseMap.h"]}, False,
      "datamodel/members/JCColumn.cpp -> datamodel/walk/JCBaseMap.h")
# Two platform folders on a circle only at the first level: ui/wnd -> graphics -> ui/base.
check("first level", {**base, "platform/ui/base/Base.h": [], "platform/graphics/Gdi.h": ["ui/base/Base.h"],
                      "platform/ui/wnd/Wnd.cpp": ["graphics/Gdi.h"]}, False, "circle of 2: graphics ui")

# A method of a model record defined in a stage: its header must name the stage's file.
model_h = '#pragma once\n{block}class CBaseModel {{\n public:\n  void Walk();\n  static int Count();\n}};\n'
walk = ('#include "model/CBaseModel.h"\nnamespace {\nint Local() { return CBaseModel::Count(); }\n}\n'
        'void CBaseModel::Walk() {\n  CBaseModel::Count();\n}\n')
named = "// Methods defined in higher layers (scripts/layer-check --halves):\n//   CBaseModel: stages/Walk.cpp\n"
check("halves named", {**base, "analysis/model/CBaseModel.h": model_h.format(block=named),
                       "analysis/stages/Walk.cpp": walk}, True)
check("halves missing", {**base, "analysis/model/CBaseModel.h": model_h.format(block=""),
                         "analysis/stages/Walk.cpp": walk}, False, "lacks: //   CBaseModel: stages/Walk.cpp")
# Calls through the class name are no definitions: the line naming the file is stale then.
check("halves stale", {**base, "analysis/model/CBaseModel.h": model_h.format(block=named),
                       "analysis/stages/Walk.cpp": walk.replace("void CBaseModel::Walk() {", "void Go() {")},
      False, "names: //   CBaseModel: stages/Walk.cpp")

# The modeller is layered as well: a dialog reaching up into the placement operations fails.
check("modeller upward", {**base, "modeller/ops/clsAppBase.h": [], "modeller/dlg/Panel.cpp": ["ops/clsAppBase.h"]},
      False, "modeller/dlg/Panel.cpp -> modeller/ops/clsAppBase.h")

# A free function declared with the model and defined in a stage: its header names the stage's file.
counts_h = '#pragma once\n{block}int CountRafts(const CBaseModel& model);\nint CountPiles();\n'
counts = ('#include "model/Counts.h"\nnamespace {\nint CountPiles() { return 0; }\n}\nstatic int Local() { return 1; }\n'
          'int CountRafts(const CBaseModel& model) {\n  return Local() + CountPiles();\n}\n')
fn_named = "// Functions defined in higher layers (scripts/layer-check --halves):\n//   CountRafts: stages/Counts.cpp\n"
check("function halves named", {**base, "analysis/model/Counts.h": counts_h.format(block=fn_named),
                                "analysis/stages/Counts.cpp": counts}, True)
# The one in an anonymous namespace is a function of its own: the header must not name it.
check("function halves missing", {**base, "analysis/model/Counts.h": counts_h.format(block=""),
                                  "analysis/stages/Counts.cpp": counts}, False,
      "lacks: //   CountRafts: stages/Counts.cpp")
check("function halves stale", {**base, "analysis/model/Counts.h": counts_h.format(block=fn_named + "//   CountPiles: stages/Counts.cpp\n"),
                                "analysis/stages/Counts.cpp": counts}, False,
      "names: //   CountPiles: stages/Counts.cpp")
# Defined in the header's own folder (a stand-in there, say) as well as higher: still a half, named.
check("function halves beside a stand-in", {**base, "analysis/model/Counts.h": counts_h.format(block=""),
                                            "analysis/model/Counts.cpp": counts, "analysis/stages/Counts.cpp": counts},
      False, "lacks: //   CountRafts: stages/Counts.cpp")

for f in failures:
    print(f)
print("layer check test: " + ("%d problem(s)" % len(failures) if failures else "ok"))
sys.exit(1 if failures else 0)
