/*
 * Runs the host's script commands: they edit parameter rows, generate the analysis data and write
 * reports and statistics without dialogs. The parameter commands turn the first script element
 * into one or two row edits and pass them to a shared helper, which also copies the edited
 * database to the result folder. Data generation first repairs the geological file path, then
 * builds the model, and only after a successful build sets the data flags and redraws. The report
 * command ends with the statistics block, which reads the current model through the global pointer
 * and prints line by line on the command line.
 */
#include "shell/ScriptCommands.h"
#include "shell/DrawingCommands.h"

#include <cstdio>

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "drawing/CZiziRedave.h"
#include "shell/ResultDrawerSetup.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaSolid.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "stages/SettleRuns.h"
#include "stages/UnsupportedRegions.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"
#include "reports/ReportClass.h"
#include "reports/summary/BalanceReport.h"
#include "loads/BalanceCheck.h"
#include "loads/LoadTotals.h"
#include "reports/summary/CalcuParaReport.h"
#include "reports/summary/MemberStatics.h"
#include "reports/summary/ProjectReports.h"
#include "shell/AnalysisCommands.h"
#include "session/AnalysisStatus.h"
#include "session/DriverEntries.h"
#include "io/ModelDbParams.h"
#include "shell/ResultPanels.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

namespace {

// First element of the running command's script line; false when there is none.
bool ScriptArgument(CString& arg) {
  CString params, rest;
  CommandFunc::GetScriptParamString(params);
  // A negative return of GetElement is taken as "no element"; the remainder of the line is
  // dropped.
  return CommandFunc::GetElement(params, arg, rest) >= 0;
}

// A missing argument and text that is no number both give 0, so callers cannot tell them from a
// written 0.
int ScriptIntArgument() {
  CString arg;
  return ScriptArgument(arg) ? _wtoi(arg) : 0;
}

// One or two parameter rows written, then the project's model database copied into the result folder.
// An edit that cannot be made fails the command with its reason.
void EditRowsForScript(const CalParaEdit* edits, int count) {
  CString problem;
  // If the rows cannot be changed, the function ends here and the copy in the result folder keeps
  // its former state.
  if (!EditCalParaRows(edits, count, &problem)) {
    CommandFunc::FailCommand((QGetLanguageCode() == 1 ? L"Parameters not changed: " : L"参数未修改：") + problem);
    return;
  }
  CString results;
  GetResultPath(results);
  // Without a result folder the edit in the project stands and only the copy is skipped.
  if (results.IsEmpty()) return;
  // FALSE lets CopyFileW overwrite the copy left by an earlier edit.
  if (!CopyFileW(g_strProjectPath + L"\\Dravo_0.MDB", results + L"\\Dravo_0.MDB", FALSE))
    CommandFunc::FailCommand(QGetLanguageCode() == 1
                                  ? CString(L"The model database could not be copied to ") + results + L": " + LastSystemErrorText().c_str()
                                  : CString(L"基础模型数据库未能复制到") + results + L"：" + LastSystemErrorText().c_str());
}

CString FormatInt(int value) {
  CString s;
  s.Format(L"%d", value);
  return s;
}

// The geological file named in "Ver", or the installation's sample when that file is gone.
void PointGeologyToExistingFile() {
  const CString path = g_strProjectPath + L"\\Dravo_0.MDB";
  if (_waccess(path, 0) == -1) return;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return;
  {
    // The inner block ends the life of the row set before the database is closed below.
    dbrows::Rows rows(db, dbrows::Plain(L"Ver"), L"Ver");
    if (!rows.Eof()) {
      CString file = rows.Str(L"strPath");
      // A name without a drive lies in the project folder, as the reader takes it.
      CString full = file;
      // "a.dz" becomes the project folder plus "\a.dz", while "D:\geo\a.dz" holds a colon and
      // stays as it is. The completed path serves only the existence test.
      if (!full.IsEmpty() && full.Find(L':') < 0) full = g_strProjectPath + L"\\" + full;
      if (full.IsEmpty() || _waccess(full, 0) == -1) {
        CString exe;
        GetExeFolder(exe);
        file = exe + L"\\qeljc\\北京地区典型地质资料.dz";
      }
      // The row is written in both cases. A file that exists keeps the name as stored, so a
      // relative name stays relative.
      zorDAORecordset& rs = rows.Recordset();
      rs.Edit();
      rs.SetFieldValue(L"strPath", COleVariant(file));
      rs.Update();
    }
  }
  db.Close();
}

void PrintLine(const CString& text) { CommandFunc::RefPrint(text, 1); }

// Mean over an array: null entries count and add nothing; an empty array gives 0.
template <class Array, class Value>
double MeanOf(const Array& items, Value value) {
  // With values 10, null and 20 the sum is 30 and the divisor 3, so the mean is 10, not 15.
  double sum = 0.0;
  for (const auto* item : items)
    if (item != nullptr) sum += value(*item);
  return items.GetSize() > 0 ? sum / static_cast<double>(items.GetSize()) : sum;
}

// Order of choice: definition number -1 means the pile's own m_dKc; with m_bDirectK set the number
// is taken as the value; otherwise the definition is looked up in the current model. A number
// without a definition falls back to the pile's own m_dKc.
double InitialPileStiffness(const CPile& pile) {
  if (pile.m_nKcDef == -1) return pile.m_dKc;
  if (pile.m_bDirectK != 0) return pile.m_nKcDef;  // the number is the stiffness itself
  CPileKDef* def = nullptr;
  if (g_pCurModel->m_mapPileKDef.Lookup(pile.m_nKcDef, def) && def != nullptr) return def->m_dKc;
  return pile.m_dKc;
}

// "最大,最小,平均" of a value list: the largest from 0, the smallest from 1e10 (the largest when
// nothing was counted).
struct Spread {
  double max = 0.0;
  double min = 1e10;
  double sum = 0.0;
  int count = 0;
  // Since max starts at 0, values that are all negative leave it at 0; a single -2 gives max 0 and
  // min -2.
  void Add(double v) {
    if (v > max) max = v;
    if (v < min) min = v;
    sum += v;
    ++count;
  }
  void Print(const wchar_t* format) const {
    CString line;
    // Values 3 and 5 print as 5, 3 and 4. With nothing added, min is still 1e10 and exceeds max,
    // so 0 is printed for it, and the zero count skips the division.
    line.Format(format, max, max < min ? max : min, count > 0 ? sum / count : 0.0);
    PrintLine(line);
  }
};

}  // namespace

void Cmd_SetUpStiff_script() {
  if (!CommandFunc::IsScriptRunning()) return;
  // Any number other than 0 is stored as 1; a missing argument stores 0.
  const CalParaEdit edit{L"RaftCalPara", L"ITAT", ScriptIntArgument() != 0 ? L"1" : L"0"};
  EditRowsForScript(&edit, 1);
}

// A missing argument means 1.0, whereas text that is no number gives 0.0 through _wtof. The value
// is stored with one decimal, so 1.26 becomes "1.3".
void Cmd_SetMeshSize_script() {
  if (!CommandFunc::IsScriptRunning()) return;
  CString arg;
  const double size = ScriptArgument(arg) ? _wtof(arg) : 1.0;
  CString value;
  value.Format(L"%.1f", size);
  const CalParaEdit edit{L"RaftCalPara", L"Grid_Len", value};
  EditRowsForScript(&edit, 1);
}

void Cmd_SetMethod_script() {
  if (!CommandFunc::IsScriptRunning()) return;
  const CalParaEdit edit{L"RaftCalPara", L"CALMETHOD", FormatInt(ScriptIntArgument())};
  EditRowsForScript(&edit, 1);
}

void Cmd_SetFEAELementMethod_script() {
  if (!CommandFunc::IsScriptRunning()) return;
  // Both rows go through one call, so a refusal is reported once and the database is copied once,
  // after both edits.
  const CalParaEdit edits[2] = {{L"JcPara", L"nGrid_Mark_New", L"1"},
                                {L"JcPara", L"nGrid3D", FormatInt(ScriptIntArgument())}};
  EditRowsForScript(edits, 2);
}

void Cmd_GenData_script() {
  if (!CommandFunc::IsScriptRunning()) return;
  if (g_strProjectPath.IsEmpty()) {
    CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"No project is open: no data generated" : L"没有打开工程，无法生成数据");
    return;
  }
  // Has to come before the build, so that the build meets the adjusted path in the database.
  PointGeologyToExistingFile();
  // The generation deletes the old results itself once the new data are complete.
  const CString failureBefore = CommandFunc::LastFailureReason();
  if (BuildAnalysisModel() == 0) {
    // After a failed build the data count as not generated, and the function leaves before any
    // flag, panel or drawing is touched.
    g_bDataGenerated = 0;
    RefuseLaterResults(L"GenData_script", failureBefore);
    return;
  }
  // Reached only after a successful build: an earlier refusal is lifted and the result drawings
  // are deleted. ShowSavedDrawing prefers an existing file to a fresh drawing, so a drawing left
  // from the former model would be shown for the new one.
  g_strResultsRefusal.Empty();
  DeleteResultDrawingFiles();
  g_bDataGenerated = 1;
  g_bMeshOk = 1;
  if (g_pDrawer == nullptr) CreateDrawer();
  // Tested again because CreateDrawer may leave the pointer null; the data stay valid without a
  // picture.
  if (g_pDrawer != nullptr) {
    g_pDrawer->printer->SetOption_BaseModel();
    RedrawCurrentRun(*g_pDrawer);
  }
  CloseResultPanel();
  QEnsureFloatingVisual();
  CommandFunc::Zoome();
}

void Cmd_OutputResult_script() {
  // The seven summaries are written in the session's language; the member summaries rebuild the
  // combination lists first.
  if (const auto run = ReportRunContext(false)) {
    // Each group of reports needs its own run context, and a context that cannot be had skips only
    // that group. The statistics at the end are printed in either case.
    if (IsEnglishReport()) {
      ShowCalcuParaReport_EN(*run, 0);
      ShowBalanceCheckReport_EN(*run, 0);
    } else {
      ShowCalcuParaReport(*run, 0);
      ShowBalanceCheckReport(*run, 0);
    }
  }
  if (const auto run = ReportRunContext(true)) {
    const bool english = IsEnglishReport();
    ShowReinforceReport(*run, english, 0);
    ShowInnerForceReport(*run, english, 0);
    ShowBearingReport(*run, english, 0);
    ShowPileBearingReport(*run, english, 0);
    ShowSettleReport(*run, english, 0);
  }
  PrintModelStatistics();
}

void PrintModelStatistics() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const bool english = QGetLanguageCode() == 1;
  // Picks the text by the language read once above, so the whole block is printed in one language.
  const auto say = [english](const wchar_t* zh, const wchar_t* en) { return english ? en : zh; };
  CString line;
  PrintLine(say(L"1)---构件信息---", L"1)---Members---"));
  int freePiles = 0;
  for (const CPile* p : m->m_aPile)
    if (p != nullptr && (p->m_nOwner < 10000 || p->m_nOwner > 19999)) ++freePiles;
  line.Format(say(L"[主筏板]%d，[加厚区]%d，[洞口]%d，[承台桩]%d，[非承台桩]%d",
                  L"[rafts]%d, [thickened zones]%d, [openings]%d, [cap piles]%d, [other piles]%d"),
              CountRafts(*m, 1), CountRafts(*m, 2), CountRafts(*m, 3), CountPilesByKind(*m, 1), freePiles);
  PrintLine(line);
  int groupedBeams = 0;
  for (const CDiliang* d : m->m_aDiliang)
    if (d != nullptr && d->m_nKind == 0 && d->m_nGroup < 0) ++groupedBeams;
  line.Format(say(L"[承台]%d，[地基梁]%d，[拉梁]%d，[条形基础]%d，[独立基础]%d",
                  L"[pile caps]%d, [foundation beams]%d, [tie beams]%d, [strip footings]%d, [isolated footings]%d"),
              static_cast<int>(m->m_aDais.GetSize()), groupedBeams + CountUngroupedDiliang(*m),
              static_cast<int>(m->m_aLaliang.GetSize()), static_cast<int>(m->m_aTiaoji.GetSize()),
              static_cast<int>(m->m_aDuji.GetSize()));
  PrintLine(line);
  PrintLine(say(L"2)---有限元模型信息---", L"2)---Finite-element model---"));
  line.Format(say(L"[节点]%d,[板元]%d,[梁元]%d,[体元]%d", L"[nodes]%d, [plates]%d, [beams]%d, [solids]%d"),
              static_cast<int>(m->m_aFeaPoint.GetSize()), static_cast<int>(m->m_aFeaPlate.GetSize()),
              static_cast<int>(m->m_aFeaBeam.GetSize()), static_cast<int>(m->m_aFeaSolid.GetSize()));
  PrintLine(line);
  line.Format(say(L"初始的桩土平均刚度：[梁元]%.2f,[板元]%.2f,[梁元]%.2f",
                  L"Initial mean pile and soil stiffness: [beams]%.2f, [plates]%.2f, [piles]%.2f"),
              MeanOf(m->m_aFeaBeam, [m](const CFeaBeam& b) { return b.GetKc(*m); }),
              MeanOf(m->m_aFeaPlate, [m](const CFeaPlate& p) { return p.GetSoilK(*m); }),
              MeanOf(m->m_aPile, [](const CPile& p) { return InitialPileStiffness(p); }));
  PrintLine(line);
  // The initial means above are worked out from the model and its definitions; these read the
  // value stored in each element as m_dCurK.
  line.Format(say(L"迭代后的桩土平均刚度：[梁元]%.2f,[板元]%.2f,[梁元]%.2f",
                  L"Mean pile and soil stiffness after iterating: [beams]%.2f, [plates]%.2f, [piles]%.2f"),
              MeanOf(m->m_aFeaBeam, [](const CFeaBeam& b) { return b.m_dCurK; }),
              MeanOf(m->m_aFeaPlate, [](const CFeaPlate& p) { return p.m_dCurK; }),
              MeanOf(m->m_aPile, [](const CPile& p) { return p.m_dCurK; }));
  PrintLine(line);
  PrintLine(say(L"3)---计算结果输出---", L"3)---Results---"));
  // Without plates the reinforcement lines are left out, while the settlement line below is still
  // printed.
  if (!m->m_aFeaPlate.IsEmpty()) {
    // The order of the texts must match the face number given to the calculation: top x, bottom x,
    // top y, bottom y.
    static const wchar_t* const kFaces[4] = {
        L"基本模型X向顶筋：最大%.2f,最小%.2f,平均%.2f", L"基本模型X向底筋：最大%.2f,最小%.2f,平均%.2f",
        L"基本模型Y向顶筋：最大%.2f,最小%.2f,平均%.2f", L"基本模型Y向底筋：最大%.2f,最小%.2f,平均%.2f"};
    static const wchar_t* const kFacesEn[4] = {L"Base model, top steel in x: max %.2f, min %.2f, mean %.2f",
                                               L"Base model, bottom steel in x: max %.2f, min %.2f, mean %.2f",
                                               L"Base model, top steel in y: max %.2f, min %.2f, mean %.2f",
                                               L"Base model, bottom steel in y: max %.2f, min %.2f, mean %.2f"};
    // The values are read from m_dShow[0] directly after each calculation, before the next face is
    // calculated. The calculation therefore also changes the plates' display values.
    for (int face = 0; face < 4; ++face) {
      CalcuAllFeaPlateReinforce(*m, g_pFsbModel, g_CombKindLists, face);  // the ACI routine under that edition
      Spread s;
      for (const CFeaPlate* p : m->m_aFeaPlate)
        if (p != nullptr) s.Add(p->m_dShow[0]);
      // The count becomes the array size, so null entries lower the mean as in MeanOf: three
      // plates summing to 6 and one null give 1.5.
      s.count = static_cast<int>(m->m_aFeaPlate.GetSize());
      s.Print(english ? kFacesEn[face] : kFaces[face]);
    }
  }
  // The shared settlement list is filled just for this line and cleared right after it, so no
  // points remain from this call.
  if (g_pCurModel != nullptr) BuildSettlePointList(*g_pCurModel, g_arrSettlePoint);
  Spread settle;
  for (const CSettlePoint* p : g_arrSettlePoint)
    if (p != nullptr) settle.Add(p->m_dSettle);
  settle.Print(say(L"沉降计算结果：最大%.2f,最小%.2f,平均%.2f", L"Settlement: max %.2f, min %.2f, mean %.2f"));
  ClearSettlePointList(g_arrSettlePoint);
  for (const BalanceMismatch& b : FindBalanceMismatches(*m, g_pFsbModel)) PrintLine(BalanceMismatchText(*m, b, english));
  for (const UncarriedLoad& u : FindUncarriedLoads(*m)) PrintLine(UncarriedLoadText(*m, u, english));
  // Static faults are searched in the run context where one can be had, otherwise in the model
  // alone. The context is held in a variable so that it lives through the loop.
  const auto run = ReportRunContext(false);
  for (const StaticsFault& s : run ? FindStaticsFaults(*run) : FindStaticsFaults(*m))
    PrintLine(StaticsFaultText(s, english));
  for (const UnsupportedRegion& r : FindUnsupportedRegions(*m)) PrintLine(UnsupportedRegionText(r, english));
}
