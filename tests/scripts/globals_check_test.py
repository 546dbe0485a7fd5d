"""scripts/globals-check on small trees: a listed reader passes, a new one fails, and what is no read
(comments, strings, a folder's own definition, the scratch pools, the model-taking accessor) passes; a call to a
current-model form fails, to its model-taking form passes; so does a call to an accessor defined out of line."""
import pathlib
import subprocess
import sys
import tempfile

script = pathlib.Path(sys.argv[1]) / "scripts" / "globals-check"
failures = []

base = {
    "analysis/model/CBaseModel.h": "#pragma once\nclass CBaseModel { public: int m_nCodeType; };\n"
                                   "extern CBaseModel* g_pCurModel;\nextern const int g_SlabColors[6];\n",
    "analysis/model/CurCalPara.h": (
        '#pragma once\n#include "model/CBaseModel.h"\n'
        "inline int CodeOf(const CBaseModel& model) { return model.m_nCodeType; }\n"
        "inline int CurCode() {\n  return g_pCurModel != nullptr ? CodeOf(*g_pCurModel) : 0;\n}\n"
        "inline int CurCodeTwice() { return 2 * CurCode(); }\n"
        "inline int GradeText(const CBaseModel& model, int kind) { return model.m_nCodeType + kind; }\n"
        "inline int GradeText(const CCalPara& p, int kind) { return CurCode() + kind; }\n"),
    "analysis/model/ScratchPools.h": "#pragma once\nstruct HullPool {};\nextern thread_local HullPool g_zivHullPool;\n",
    "analysis/members/pile/CSoilModel.h": "#pragma once\nclass CSoilModel {};\nextern CSoilModel* g_pSoilModel;\n",
    "analysis/members/pile/CSoilModel.cpp": '#include "members/pile/CSoilModel.h"\nCSoilModel* g_pSoilModel = nullptr;\n',
    "analysis/members/dais/CDais.cpp": ('#include "model/CurCalPara.h"\n'
                                        "int DaisCode() { return g_pCurModel->m_nCodeType; }\n"),
    "analysis/stages/Run.cpp": "void Run() { DesignAll(*g_pCurModel); }\n",
}
listed = ("analysis/members/dais/CDais.cpp: g_pCurModel — not yet rewritten\n"
          "analysis/stages/Run.cpp: g_pCurModel — the run's entry\n")
doc = "# Architecture\n\nText.\n\n```readers\n{lines}```\n"


def run(files, lines=listed, *flags):
    root = pathlib.Path(tempfile.mkdtemp(prefix="globals-check-"))
    for path, text in {**base, **files, "docs/ARCHITECTURE.md": doc.format(lines=lines)}.items():
        f = root / path
        f.parent.mkdir(parents=True, exist_ok=True)
        f.write_text(text, encoding="utf-8")
    out = subprocess.run([sys.executable, str(script), *flags, str(root)], capture_output=True, text=True)
    return out.returncode, out.stdout + out.stderr


def check(name, files, passes, says=None, lines=listed, flags=()):
    code, text = run(files, lines, *flags)
    if (code == 0) != passes:
        failures.append(f"{name}: exit {code}, wanted {'0' if passes else 'non-zero'}\n{text}")
    if says and says not in text:
        failures.append(f"{name}: output lacks '{says}'\n{text}")


def member(body):
    return {"analysis/members/duji/CDuji.cpp": '#include "model/CurCalPara.h"\n' + body}


check("listed reader", {}, True, "globals check passed")
check("new reader", member("int F() { return g_pCurModel->m_nCodeType; }\n"), False,
      "analysis/members/duji/CDuji.cpp reads g_pCurModel, and is not listed")
check("the fix is printed", member("int F() { return g_pCurModel->m_nCodeType; }\n"), False,
      "PATH: NAME NAME — REASON")
check("listed file reads one more", {"analysis/members/dais/CDais.cpp": base["analysis/members/dais/CDais.cpp"] +
                                     "CSoilModel* S() { return g_pSoilModel; }\n"}, False,
      "reads g_pSoilModel, which its line")
check("a line without reason", {}, False, "has no reason", lines="analysis/members/dais/CDais.cpp: g_pCurModel\n")
# What is no read: comments, strings, constants, the scratch pools, the model-taking form of an accessor.
check("no reads", member("// reads g_pCurModel no more\nconst char* k = \"g_pCurModel\";\n"
                         "int F(const CBaseModel& model) { HullPool& h = g_zivHullPool; (void)h;\n"
                         "  return GradeText(model, 1) + g_SlabColors[0] + model.CurCode(); }\n"), True)
# A reader through an accessor, directly or through another one, and through the current-model overload.
for call in ("CurCode()", "CurCodeTwice()", "GradeText(p, 1)", "GradeText(CCalPara(), 1)"):
    check(f"accessor {call}", member(f"int F(const CCalPara& p) {{ return {call}; }}\n"), False,
          f"analysis/members/duji/CDuji.cpp reads {call.split('(')[0]}")
# A folder defines its own global, but no function of it reads it.
check("own definition", {}, True)
check("own global read", {"analysis/members/pile/Settle.cpp": '#include "members/pile/CSoilModel.h"\n'
                          "CSoilModel* Soil() { return g_pSoilModel; }\n"}, False,
      "analysis/members/pile/Settle.cpp reads g_pSoilModel")
# A global declared in a new header is covered without a change to the script; a listed stage may read it.
check("new global", {"analysis/fea/Fsb.h": "#pragma once\nextern int g_nFsbNew;\n",
                     "analysis/stages/Run.cpp": "int R() { return g_nFsbNew; }\n",
                     **member("int F() { return g_nFsbNew; }\n")}, False,
      "analysis/members/duji/CDuji.cpp reads g_nFsbNew, and is not listed",
      lines=("analysis/members/dais/CDais.cpp: g_pCurModel — a reason\n"
             "analysis/stages/Run.cpp: g_nFsbNew — a reason\n"))
# The stages are checked: a stage below the entries that reads the current model fails; an inline accessor
# of a checked header reads for its callers too.
check("stage reader", {"analysis/stages/Springs.cpp": "int K() { return g_pCurModel->m_nCodeType; }\n"}, False,
      "analysis/stages/Springs.cpp reads g_pCurModel, and is not listed")
checked_inline = {"analysis/stages/CurIn.h": ('#pragma once\n#include "model/CBaseModel.h"\n'
                                              "inline int CurIn() { return g_pCurModel->m_nCodeType; }\n"),
                  "analysis/drawing/Draw.cpp": '#include "stages/CurIn.h"\nint D() { return CurIn(); }\n'}
check("checked inline accessor", checked_inline, False, "analysis/drawing/Draw.cpp reads CurIn, and is not listed",
      lines=listed + "analysis/stages/CurIn.h: g_pCurModel — the current model's form\n")
# A line whose file reads nothing any more: a warning, a failure under --strict.
gone = {"analysis/members/dais/CDais.cpp": "int DaisCode(const CBaseModel& model) { return model.m_nCodeType; }\n"}
check("stale line", gone, True, "reads no global any more")
check("stale line strict", gone, False, "reads no global any more", flags=("--strict",))

# A call to a current-model form is a read; its model-taking form of the same name is not. The forms are
# told apart by receiver and argument count (defaults from the header), directly or through a helper.
forms = {
    "analysis/model/Forms.h": (
        '#pragma once\n#include "model/CBaseModel.h"\nstruct CCombKindLists {};\nextern CCombKindLists g_CombKindLists;\n'
        "int IsSeismicComb(int n);\nint IsSeismicComb(const CCombKindLists& combs, int n);\n"
        "double Factor(int comb, int fsb = 0);\ndouble Factor(const CBaseModel& model, int comb, int fsb, int slab);\n"
        "class CPlate {\n public:\n  void Reinforce(int face) const;\n  double Weight(const CBaseModel& model) const;\n"
        "  void Reinforce(const CBaseModel& model, int face) const;\n};\n"
        "class CBeam {\n public:\n  void Reinforce(int face, int side) const;\n};\n"
        "double Weight(const CPlate* p);\ndouble Weight(const CBaseModel& model, const CPlate* p);\n"),
    "analysis/model/CLoadComb.cpp": ('#include "model/Forms.h"\n'
                                     "int IsSeismicComb(int n) { return IsSeismicComb(g_CombKindLists, n); }\n"
                                     "int IsSeismicComb(const CCombKindLists& combs, int n) { return n; }\n"
                                     "double Weight(const CPlate* p) { return Weight(*g_pCurModel, p); }\n"),
    "analysis/shell/CurrentModelForms.cpp": (
        '#include "model/Forms.h"\nnamespace {\nconst CBaseModel& Cur() { return *g_pCurModel; }\n}  // namespace\n'
        "double Factor(int comb, int fsb) { return Factor(Cur(), comb, fsb, 0); }\n"
        "void CPlate::Reinforce(int face) const { Reinforce(*g_pCurModel, face); }\n"),
}
forms_listed = listed


def form_member(call):
    return {**forms, "analysis/members/duji/CDuji.cpp": (
        '#include "model/Forms.h"\nvoid F(const CBaseModel& model, const CCombKindLists& combs, const CPlate& plate,\n'
        f"       const CPlate* p, const CBeam& beam, int c) {{\n  {call};\n}}\n")}


for call, form in (("IsSeismicComb(c)", "IsSeismicComb"), ("Factor(c)", "Factor"), ("Factor(c, (1, 0))", "Factor"),
                   ("plate.Reinforce(1)", "CPlate::Reinforce"), ("p->Reinforce(c)", "CPlate::Reinforce"),
                   ("Weight(p)", "Weight")):
    check(f"form {call}", form_member(call), False, f"analysis/members/duji/CDuji.cpp reads {form}", lines=forms_listed)
for call in ("IsSeismicComb(combs, c)", "Factor(model, c, 0, 1)", "p->Reinforce(model, 1)", "beam.Reinforce(1, 2)",
             "plate.Weight(model)", "(void)0 /* IsSeismicComb(c) */"):
    check(f"model form {call}", form_member(call), True, lines=forms_listed)
check("listed form caller", form_member("IsSeismicComb(c)"), True,
      lines=forms_listed + "analysis/members/duji/CDuji.cpp: IsSeismicComb — a reason\n")
# A current-model form that takes as many arguments as its model-taking form cannot be told from it.
clash = {**form_member("IsSeismicComb(combs, c)"), "analysis/model/Forms.h": forms["analysis/model/Forms.h"] +
         "int IsSeismicComb(const CBaseModel& model);\n"}
check("form clash", clash, False, "IsSeismicComb (analysis/model/CLoadComb.cpp) takes 1 argument(s)", lines=forms_listed)

# An accessor defined out of line: a free function a .cpp defines (in a checked folder or below) and a header
# declares, reading a global directly or through another accessor. Its callers read; the header's declaration,
# the defining file's own call, a method's call of the name and the model-taking overload do not.
outline = {
    "analysis/fea/FeaPlateInternal.h": ('#pragma once\n#include "model/CBaseModel.h"\nconst CBaseModel* MainModel();\n'
                                        "int GroupWith(const CBaseModel& model, int g);\nint GroupWith(int g);\n"),
    "analysis/fea/CFeaPlate.cpp": ('#include "fea/FeaPlateInternal.h"\n#include "model/CurCalPara.h"\n'
                                   "const CBaseModel* MainModel() { return g_pCurModel; }\n"
                                   "int GroupWith(const CBaseModel& model, int g) { return model.m_nCodeType + g; }\n"
                                   "int GroupWith(int g) { return GroupWith(*MainModel(), g); }\n"),
    "analysis/model/Cur.h": "#pragma once\nint CodeNow();\nint CodeOnce();\n",
    "analysis/model/Cur.cpp": ('#include "model/Cur.h"\n#include "model/CurCalPara.h"\n'
                               "namespace {\nint Hidden() { return g_pCurModel->m_nCodeType; }\n}  // namespace\n"
                               "int CodeNow() { return CurCode(); }\nint CodeOnce() { return Hidden(); }\n"),
}
outline_listed = listed + "analysis/fea/CFeaPlate.cpp: g_pCurModel — the plates' owner model\n"
for call, name in (("MainModel()->m_nCodeType", "MainModel"), ("GroupWith(2)", "GroupWith"), ("CodeNow()", "CodeNow"),
                   ("CodeOnce()", "CodeOnce")):
    check(f"out-of-line accessor {call}", {**outline, "analysis/fea/PlateLoads.cpp": (
        '#include "fea/FeaPlateInternal.h"\n#include "model/Cur.h"\nint F() {\n  return ' + call + ';\n}\n')}, False,
          f"analysis/fea/PlateLoads.cpp reads {name}, and is not listed", lines=outline_listed)
check("out-of-line accessor not called", {**outline, "analysis/model/RunContext.h": (
    "#pragma once\nstruct RunContext {\n  CBaseModel& model;\n};\n"), "analysis/fea/PlateLoads.cpp": (
    '#include "fea/FeaPlateInternal.h"\n#include "model/RunContext.h"\nstruct P { int MainModel() const; };\n'
    "int F(const CBaseModel& m, const P& p) { return GroupWith(m, 2) + p.MainModel(); }\n"),
    "analysis/members/duji/CDuji.cpp": ('#include "fea/FeaPlateInternal.h"\n#include "model/RunContext.h"\n'
                                        "int G(const RunContext& run) { return GroupWith(run.model, 2); }\n")},
      True, lines=outline_listed)

# An overload is told by its argument count first: the workspace-taking form of an accessor is no read even
# when its argument is a member the file does not declare. A function of a file of forms with no
# model-taking form beside it is an accessor like any other.
counted = {
    "analysis/model/Ws.h": "#pragma once\nstruct Ws {};\nextern Ws g_ws;\nvoid InitWs(Ws& w);\nvoid InitWs();\n",
    "analysis/model/Ws.cpp": '#include "model/Ws.h"\nvoid InitWs(Ws& w) { (void)w; }\nvoid InitWs() { InitWs(g_ws); }\n',
    "analysis/model/Forms.h": forms["analysis/model/Forms.h"] + "int QuasiNo();\n",
    "analysis/model/CLoadComb.cpp": forms["analysis/model/CLoadComb.cpp"] + "int QuasiNo() { return g_CombKindLists ? 1 : 0; }\n",
}
for call, name in (("InitWs()", "InitWs"), ("QuasiNo()", "QuasiNo")):
    check(f"counted {call}", {**forms, **counted, "analysis/members/duji/CDuji.cpp": (
        '#include "model/Ws.h"\n#include "model/Forms.h"\nvoid F() {\n  ' + call + ';\n}\n')}, False,
          f"analysis/members/duji/CDuji.cpp reads {name}, and is not listed", lines=forms_listed)
check("counted InitWs(ctx.ws)", {**forms, **counted, "analysis/members/duji/CDuji.cpp": (
    '#include "model/Ws.h"\nstruct In;\nvoid F(In& ctx) {\n  InitWs(ctx.ws);\n}\n')}, True, lines=forms_listed)

code, text = run(member("int F() { return CurCode() + g_pCurModel->m_nCodeType; }\n"), listed, "--list")
wanted = ("analysis/members/dais/CDais.cpp: g_pCurModel — not yet rewritten\n"
          "analysis/members/duji/CDuji.cpp: CurCode g_pCurModel — not yet rewritten\n"
          "analysis/stages/Run.cpp: g_pCurModel — the run's entry\n")
if code != 0 or text != wanted:
    failures.append(f"--list: exit {code}, printed\n{text}wanted\n{wanted}")

# --update rewrites the block: the new reader gets a line, the stale one goes, kept reasons stay.
root = pathlib.Path(tempfile.mkdtemp(prefix="globals-check-"))
kept = "analysis/members/dais/CDais.cpp: g_pCurModel — a reason of its own\n"
files = {**base, **member("int F() { return CurCode(); }\n"), "docs/ARCHITECTURE.md": doc.format(
    lines=kept + "analysis/members/raft/Gone.cpp: g_pCurModel — not yet rewritten\n")}
for path, text in files.items():
    (root / path).parent.mkdir(parents=True, exist_ok=True)
    (root / path).write_text(text, encoding="utf-8")
subprocess.run([sys.executable, str(script), "--update", str(root)], capture_output=True)
after = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")
strict = subprocess.run([sys.executable, str(script), "--strict", str(root)], capture_output=True, text=True)
if after != doc.format(lines=kept + "analysis/members/duji/CDuji.cpp: CurCode — not yet rewritten\n"
                       "analysis/stages/Run.cpp: g_pCurModel — not yet rewritten\n") or strict.returncode:
    failures.append(f"--update wrote\n{after}\nand the strict check then says\n{strict.stdout}")

for f in failures:
    print(f)
print("globals-check test: " + (f"{len(failures)} failure(s)" if failures else "ok"))
sys.exit(1 if failures else 0)
