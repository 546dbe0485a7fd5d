#include "shell/AnalysisCommands.h"
#include "shell/DrawingCommands.h"

#include <algorithm>
#include <optional>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "w3n/w3nInterfaceMgr.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "session/AnalysisDriverState.h"
#include "stages/BaseModelRun.h"
#include "stages/CurrentRun.h"
#include "stages/GenData.h"
#include "drawing/CZiziRedave.h"
#include "shell/ResultDrawerSetup.h"
#include "fea/CFsbModel.h"
#include "model/CLoadComb.h"
#include "model/CBaseModel.h"
#include "reports/ReportFile.h"
#include "reports/ReportClass.h"
#include "reports/members/CPileTxt.h"
#include "reports/summary/AntiFloatReport.h"
#include "reports/summary/BalanceReport.h"
#include "reports/summary/CalcuParaReport.h"
#include "reports/summary/MemberReports.h"
#include "reports/summary/OverReinforcedReport.h"
#include "reports/summary/ProjectReports.h"
#include "reports/summary/UpliftReport.h"
#include "stages/CurrentRun.h"
#include "session/AnalysisStatus.h"
#include "shell/DlgAdvanPara.h"
#include "shell/DlgAnalysisOption.h"
#include "session/DriverEntries.h"
#include "session/PluginGlobals.h"
#include "shell/ZoroZari_PluginEntry.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"

namespace {

bool HasProject() { return EnterResultLabel(); }

// Stops a command that cannot run: its reason on the command line, and the command fails.
void Refuse(const wchar_t* reason) { CommandFunc::FailCommand(reason); }

bool English() { return QGetLanguageCode() == 1; }

// Base-model plan of the result view.
void ShowBaseModel() {
  if (g_pDrawer == nullptr) CreateDrawer();
  if (g_pDrawer == nullptr) return;
  g_pDrawer->printer->SetOption_BaseModel();
  RedrawCurrentRun(*g_pDrawer);
}

// The session's data belong to a model changed since they were generated: read after a change the
// modeller marked, or the model database changed after this session generated or read them.
bool DataOfAChangedModel() {
  if (g_bModelChanged != 0 && !StaleResultsReason().IsEmpty()) return true;
  return !SessionModelChangedReason().IsEmpty();
}

CString ChangedModelRefusal(bool reinforcement) {
  if (English())
    return CString(L"The model has changed: the model database changed after the data were last generated, so the "
                   L"data in the session belong to the model before the change; ") +
           (reinforcement ? L"the reinforcement was not recalculated" : L"nothing was analysed") +
           L": generate the data again (BaseGenData)";
  return CString(L"模型已更改：基础模型数据库在上次生成数据后已改动，当前数据属于改动前的模型，") +
         (reinforcement ? L"未重新计算配筋" : L"未计算") + L"；请重新生成数据（BaseGenData）";
}

}  // namespace

// A failed generation or analysis leaves nothing to read or write in this session: every later
// command that reads or writes results refuses with this reason.
void RefuseLaterResults(const wchar_t* command, const CString& failureBefore) {
  const CString reason = CommandFunc::LastFailureReason();
  const bool own = !reason.IsEmpty() && reason != failureBefore;
  CString text = English() ? CString(L"No results to use: ") + command + L" failed"
                           : CString(L"计算结果不可用：") + command + L"失败";
  if (own) text += English() ? CString(L" (") + reason + L")" : CString(L"（") + reason + L"）";
  g_strResultsRefusal = text;
}

const wchar_t* NotAnalysedText() {
  return English() ? L"The project is not analysed: there are no results (run BaseAnalysis first)"
                   : L"工程未计算，没有计算结果：请先计算（BaseAnalysis）";
}

namespace {

// Without results in this session: whether the stored ones were made from another model database than
// the project's (the project named by the host when no label holds it yet).
CString StoredResultsStale() {
  const bool borrowed = g_strProjectPath.IsEmpty();
  if (borrowed) g_strProjectPath = kovProjectInfo::ProjectPath();
  const CString stale = g_strProjectPath.IsEmpty() ? CString() : StaleResultsReason();
  if (borrowed) g_strProjectPath.Empty();
  return stale;
}

}  // namespace

bool SessionResultsRefusal(CString& reason) {
  if (!g_strResultsRefusal.IsEmpty()) reason = g_strResultsRefusal;
  else if (g_bDataGenerated != 0 && g_bAnalysisDone == 0) reason = NotAnalysedText();
  else if (const CString changed = g_bDataGenerated != 0 ? SessionModelChangedReason() : StoredResultsStale();
           !changed.IsEmpty())
    reason = changed;
  else return false;
  return true;
}

namespace {
bool s_enteringForGeneration = false;
// The command that last closed this session's results ("Close" or "SGTDrawAsux").
CString s_closedBy;
}  // namespace

CString ClosedResultsText() {
  if (s_closedBy.IsEmpty()) return CString();
  // "Close" clears the session's results; the status file keeps whether the stored ones are analysed,
  // so a reload (here or in a new session) shows them as they were.
  return English() ? CString(L"There are no results to show: ") + s_closedBy +
                         L" closed the results of this session; read them again (BaseReadData) or show them in "
                         L"a new session"
                   : CString(L"没有可显示的计算结果：") + s_closedBy +
                         L"已关闭本次的计算结果，请重新读入（BaseReadData）或在新的会话中显示";
}

void ForgetClosedResults() { s_closedBy.Empty(); }

bool EnterResultLabel(bool forGeneration) {
  // A command given outside the result label (on the host's command line) enters it first:
  // the label set-up finds the project and reloads its results.
  if (g_strProjectPath.IsEmpty() && QGetCurrentRibbonLabel() != kLabelResult) {
    s_enteringForGeneration = forGeneration;
    QSetCurrentRibbonLabel(kLabelResult, 1);
    s_enteringForGeneration = false;
  }
  return !g_strProjectPath.IsEmpty();
}

bool EnteringResultLabelForGeneration() { return s_enteringForGeneration; }

void Cmd_BaseGenData() {
  // The files the new data replace are freed once the command ends: their blocks, discarded by the
  // disk meanwhile, would hold up the removals and writes that follow.
  HoldDroppedFiles hold;
  QLockMainWindow();
  if (!EnterResultLabel(true)) {
    QUnlockMainWindow();
    Refuse(English() ? L"No project is open: no data generated" : L"没有打开工程，无法生成数据");
    return;
  }
  // The old results go only once the new data are complete (inside the generation). A failed
  // generation has said why and failed the command; what it left in memory is neither shown nor saved.
  const CString failureBefore = CommandFunc::LastFailureReason();
  if (BuildAnalysisModel() == 0) {
    g_bDataGenerated = 0;
    RefuseLaterResults(L"BaseGenData", failureBefore);
    QUnlockMainWindow();
    return;
  }
  g_strResultsRefusal.Empty();
  ForgetClosedResults();
  g_bDataGenerated = 1;
  g_bMeshOk = 1;
  g_bAnalysisDone = 0;
  g_bRecalcTitlePos = 1;
  g_bModelChanged = 0;
  WriteStatusFile();
  g_bRedrawAll = 1;
  ShowBaseModel();
  ShowResultPanel(1);
  SetPlanViewMode();
  CommandFunc::Zoome();
  QUnlockMainWindow();
}

void Cmd_BaseAnalysis() {
  // The window is unlocked and the stage switches restored on every way out, a failed run too.
  struct Guard {
    bool processOpen = false;
    Guard() { QLockMainWindow(); }
    ~Guard() {
      if (processOpen) QEndProcessUI();
      g_bRunAllStages = 1;
      g_bRunFromOptions = 0;  // a later analysis of its own runs every stage
      QUnlockMainWindow();
    }
  } guard;
  if (g_bDataGenerated == 0) {
    Refuse(English() ? L"No data generated: nothing to analyse" : L"未生成数据，无法计算");
    return;
  }
  // Data of the model before a change are not analysed as the model's: the mark stays for the generation.
  if (DataOfAChangedModel()) {
    Refuse(ChangedModelRefusal(false));
    return;
  }
  PreloadFeaEngine();
  // The results of the last run stay until the new ones are complete (the driver deletes them then).
  CBaseReader reader;
  reader.ReadParameters(nullptr);
  g_bRunAllStages = g_bRunFromOptions == 0 ? 1 : 0;
  const CString failureBefore = CommandFunc::LastFailureReason();
  g_bStoredResultsReplaced = 0;
  QStartProcessUI();
  guard.processOpen = true;
  const UINT failed = QEnterMonitorSection(AnalysisWorker, nullptr);
  QEndProcessUI();
  guard.processOpen = false;
  QEnsureFloatingVisual();
  g_bRedrawAll = 1;
  if (failed != 0) {
    // The run has said why and failed the command. The model's results were cleared for it, so
    // nothing of it may be shown or saved in this session. The stored results of the last run stay
    // as they were, status file too, unless the run had begun to replace them: then they are
    // marked not calculated.
    g_bAnalysisDone = 0;
    g_bDataGenerated = 0;
    RefuseLaterResults(L"BaseAnalysis", failureBefore);
    if (g_bStoredResultsReplaced != 0) WriteStatusFile();
    return;
  }
  g_bModelChanged = 0;
  g_bAnalysisDone = 1;
  WriteStatusFile();
}

void Cmd_BaseReadData() {
  if (!HasProject()) {
    Refuse(English() ? L"No project is open: no results read" : L"没有打开工程，无法读入计算结果");
    return;
  }
  // A change the modeller did not mark (a tool's edit of the model database) leaves results of another model.
  if (const CString stale = g_bModelChanged == 0 ? StaleResultsReason() : CString(); !stale.IsEmpty()) {
    CommandFunc::FailCommand(stale);
    return;
  }
  // After a change the modeller marked, the last results are those of the model before it: they are
  // shown, and the mark (model changed, mesh to be made again) stays in the status file.
  const bool markedChange = g_bModelChanged != 0 && !StaleResultsReason().IsEmpty();
  if (LoadAnalysisResults() == 0) {
    CommandFunc::FailCommand(L"");  // the load has said why
    return;
  }
  // A "Close" earlier in the session cleared the analysed flag with the results it closed: the
  // status file still says whether the stored results are analysed.
  if (!s_closedBy.IsEmpty()) g_bAnalysisDone = StoredResultsAnalysed() ? 1 : 0;
  ForgetClosedResults();
  g_bDataGenerated = 1;
  g_bRecalcTitlePos = 1;
  if (markedChange) {
    g_bMeshOk = 0;
  } else {
    g_bMeshOk = 1;
    g_bModelChanged = 0;
    WriteStatusFile();
  }
  if (g_bAnalysisDone == 0)
    CommandFunc::RefPrint(English() ? L"The data are generated but not analysed: there are no results yet."
                                    : L"已生成数据，尚未计算，还没有计算结果", 1);
  g_bRedrawAll = 1;
  ShowBaseModel();
  SetPlanViewMode();
  CloseResultPanel();
  QEnsureFloatingVisual();
  CommandFunc::Zoome();
}

void Cmd_BaseAnalysis_Option() { RunAnalysisOption(); }

void Cmd_BaseCalOption() {
  if (GetModuleHandleW(L"dravo.dll") == nullptr) return;
  w3nInterfaceMgr::RunCmdFromName(L"dravo_setparaEx", 0, 0);
}

void Cmd_BaseCalOptionEx() { RunAdvancedParameters(); }

void Cmd_ReCalcuSteelBar() {
  const CBaseModel* m = g_pCurModel;
  // Without a generated or loaded model there is nothing to design, and the stored results stay as they are.
  if (m == nullptr || g_bDataGenerated == 0) {
    Refuse(English() ? L"No data generated: the reinforcement cannot be recalculated" : L"未生成数据，无法重新计算配筋");
    return;
  }
  if (DataOfAChangedModel()) {
    Refuse(ChangedModelRefusal(true));
    return;
  }
  int range = 100;
  if (m != nullptr)
    range = std::max<int>(100, static_cast<int>(2 * m->m_aDuji.GetSize() + m->m_aTiaoji.GetSize() +
                                                m->m_aLaliang.GetSize() + m->m_aDiliang.GetSize() +
                                                m->m_aRaft.GetSize()));
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Calculating" : L"正在计算", 0, range);
  const RunContext run = CurrentRunContext();
  RedesignRaftStrips(run);
  CommandFunc::SetProgressBarPos(range);
  CommandFunc::RestoreProgressBar();
  const int writeFailures = ResultWriteFailures();
  SaveDravoPre();
  SaveDravoResult();
  SaveJcSqlDB(run);
  g_bRedrawAll = 1;
  // A file that could not be written has been named and has failed the command.
  if (ResultWriteFailures() != writeFailures) return;
  CommandFunc::RefPrint(English() ? L"Reinforcement recalculated" : L"重新计算配筋完成", 1);
  g_bAnalysisDone = 1;
  WriteStatusFile();
}

void Cmd_DRAVO_Result_Save() {
  // Results of a model changed since (by a tool, or by the modeller before they were read) are not
  // saved over, nor is the save passed in silence.
  if (const CString stale = StaleResultsReason(); !stale.IsEmpty()) {
    CommandFunc::FailCommand(stale);
    return;
  }
  if (g_pCurModel == nullptr) return;
  // Only a model whose data were generated or loaded is saved: the empty model that the result label
  // makes for a changed project must not overwrite the last stored results.
  if (g_bDataGenerated == 0) return;
  // Nor are results saved over whose model changed since this session made or read them.
  if (const CString changed = SessionModelChangedReason(); !changed.IsEmpty()) {
    CommandFunc::FailCommand(changed);
    return;
  }
  const int writeFailures = ResultWriteFailures();
  // An archive that already holds these results (saved by the generation or the analysis, or by
  // this command before) is left as it is.
  KeepUnchangedResultFiles keep;
  SaveDravoResult();
  SaveJcfsbResult();
  SaveJcdlgPre();
  SaveDravoPre();
  SaveJcSqlDB(CurrentRunContext());
  // A file that could not be written has failed the command: the model stays marked as changed and
  // the status file is not written.
  if (ResultWriteFailures() != writeFailures) return;
  g_bModelChanged = 0;
  WriteStatusFile();
}

void Cmd_Close() {
  ResetResultPanels();
  DestroyPluginGlobals();
  GraphicFunc::ClearCurrentMdl();
  s_closedBy = L"Close";
}

void Cmd_SGTDrawAsux() {
  Cmd_Close();
  s_closedBy = L"SGTDrawAsux";
  double values[8] = {};
  DrawPjZud(1, values);
}

// ---- report commands: the run context built once, then handed to the books ----------------------

std::optional<RunContext> ReportRunContext(bool rebuildLists) {
  if (g_pCurModel == nullptr) return std::nullopt;
  // The lists are rebuilt before the context takes the quasi-permanent combination.
  if (rebuildLists) BuildCombKindLists();
  return ReportFolderRunContext();
}

RunContext ReportFolderRunContext() {
  LearnProjectFolder();  // the context takes the folder the reports go to
  return CurrentRunContext();
}

namespace {

// The context of a project report of the result folder; without a model one line says no report is written.
std::optional<RunContext> ProjectReportContext(bool rebuildLists) {
  std::optional<RunContext> run = ReportRunContext(rebuildLists);
  if (!run)
    CommandFunc::RefPrint(IsEnglishReport() ? L"No analysis model: no report is written." : L"没有计算模型，不输出计算结果文本。");
  return run;
}

}  // namespace

void Cmd_OutputMemberInfoTxt() {
  if (const auto run = ReportRunContext(true)) IsEnglishReport() ? ShowMemberReports_EN(*run) : ShowMemberReports(*run);
}

void Cmd_OutputMemberCJTxt() {
  if (const auto run = ReportRunContext(true))
    IsEnglishReport() ? ShowMemberSettleReports_EN(*run) : ShowMemberSettleReports(*run);
}

void Cmd_CalcuPara() {
  if (const auto run = ProjectReportContext(false))
    IsEnglishReport() ? ShowCalcuParaReport_EN(*run) : ShowCalcuParaReport(*run, 1);
}

void Cmd_EqualCheck() {
  if (const auto run = ProjectReportContext(false))
    IsEnglishReport() ? ShowBalanceCheckReport_EN(*run) : ShowBalanceCheckReport(*run, 1);
}

void Cmd_Txt_jcpeijin() {
  if (const auto run = ReportRunContext(true)) ShowReinforceReport(*run, IsEnglishReport(), 1);
}

void Cmd_Txt_jcgjnl() {
  if (const auto run = ReportRunContext(true)) ShowInnerForceReport(*run, IsEnglishReport(), 1);
}

void Cmd_Txt_jcdiji() {
  if (const auto run = ReportRunContext(true)) ShowBearingReport(*run, IsEnglishReport(), 1);
}

void Cmd_Txt_jczhuang() {
  if (const auto run = ReportRunContext(true)) ShowPileBearingReport(*run, IsEnglishReport(), 1);
}

void Cmd_Txt_jccj() {
  if (const auto run = ReportRunContext(true)) ShowSettleReport(*run, IsEnglishReport(), 1);
}

void Cmd_Txt_jckf() {
  if (const auto run = ProjectReportContext(false))
    IsEnglishReport() ? ShowAntiFloatReport_EN(*run) : ShowAntiFloatReport(*run);
}

void Cmd_Txt_jcchaojin() {
  if (const auto run = ReportRunContext(true))
    IsEnglishReport() ? ShowOverReinforcedReport_EN(*run) : ShowOverReinforcedReport(*run);
}

void Cmd_Txt_Uplift() {
  if (const auto run = ProjectReportContext(false))
    IsEnglishReport() ? ShowUpliftReport_EN(*run) : ShowUpliftReport(*run);
}

void Cmd_OutputPileParas() {
  if (const auto run = ReportRunContext(false))
    IsEnglishReport() ? CPileTxt_EN().WritePileParaList(*run) : CPileTxt().WritePileParaList(*run);
}

void Cmd_OutputPileQKS() {
  if (const auto run = ReportRunContext(false))
    IsEnglishReport() ? CPileTxt_EN().WritePileReactionList(*run) : CPileTxt().WritePileReactionList(*run);
}
