// The analysis plug-in's entry object g_thePlugin: its names, its command table and the result label's
// set-up and clean-up (the exports that reach it: PluginExports.cpp).
//
// Layer  shell (analysis/), the top layer: it may include every layer below. The host loads the plug-in as
//        "qelZoroZari.dll" and calls it through qelEntryPoint (framework/PluginBase).
// In     the host's events: load, init, command registration (the table of CommandTable.cpp under the group
//        "ZoroZari", with the prologue AnalysisCommandPrologue), the result label entered, left or closed;
//        the project folder (from the modelling label, else the host's project info), the status file.
// Out    the result label's tool bars and buttons; the stored results reloaded into a fresh model
//        (stages/GenData.cpp LoadAnalysisResults; for a data generation only the parameters they were made
//        with, TakeStoredParameters) when they still belong to the model, else a warning.
// Reads  g_SavedViewState, g_bModelChanged, g_bAnalysisDone, g_bDataGenerated, g_strResultsRefusal.
// Sets   g_pCurModel = g_pMainModel, g_bDataGenerated and g_bMeshOk after a reload, g_bRedrawAll, the plug-in
//        globals (CreatePluginGlobals, DestroyPluginGlobals, SuspendResultMode, ExitResultMode).
// Steps  entering the result label: view buttons, save commands, project folder; the models kept from a visit to
//        the modelling or detailing label, else the stored results reloaded; the dialogs' archive "jcdlg.pre".
//        Leaving it: for those labels the models kept (SuspendResultMode), else freed and the model database
//        committed. Closing it: "ZoroZari_DRAVO_Result_Save" run for data of the session not analysed, unless
//        a refusal g_strResultsRefusal stands or the model changed since; the result mode left.
#include "shell/ZoroZari_PluginEntry.h"
#include "shell/DrawingCommands.h"

#include <cwchar>

#include "drawing/CZiziRedave.h"
#include "session/AnalysisDriverState.h"
#include "stages/GenData.h"
#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "graphics/huxColor.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/ResultViewModes.h"
#include "shell/AnalysisCommands.h"
#include "session/AnalysisStatus.h"
#include "shell/CommandTable.h"
#include "session/PluginGlobals.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "winapi/Module.h"
#include "winapi/WinCrt.h"

huxColor g_clrEntityColor = huxColor::ColorCFG[11];
ZoroZari_PluginEntry g_thePlugin;

namespace {

bool Same(const wchar_t* a, const wchar_t* b) { return a != nullptr && b != nullptr && std::wcscmp(a, b) == 0; }

void ShowElements(std::initializer_list<const wchar_t*> ids, int show) {
  for (const wchar_t* id : ids) QShowElement(id, show);
}

constexpr std::initializer_list<const wchar_t*> kViewButtons3D = {
    L"ID_TopView", L"ID_LeftView", L"ID_FrontView", L"ID_ViewTRF", L"ID_orbit", L"ID_hideinvisible", L"ID_shader"};

}  // namespace

ZoroZari_PluginEntry::ZoroZari_PluginEntry() = default;
ZoroZari_PluginEntry::~ZoroZari_PluginEntry() = default;

int ZoroZari_PluginEntry::OnLoad(std::uint64_t hostHandle, std::int64_t reserved) {
  PluginBase::OnLoad(hostHandle, reserved);
  return 0;
}

int ZoroZari_PluginEntry::OnUnload() {
  PluginBase::OnUnload();
  return 0;
}

int ZoroZari_PluginEntry::OnInit() {
  DestroyPluginGlobals();
  return PluginBase::OnInit();
}

int ZoroZari_PluginEntry::OnTerm() {
  DestroyPluginGlobals();
  return PluginBase::OnTerm();
}

const wchar_t* ZoroZari_PluginEntry::GetDisplayName() { return L"基础设计"; }
const wchar_t* ZoroZari_PluginEntry::GetPluginName() { return L"ZoroZari"; }
PluginBase* ZoroZari_PluginEntry::GetPluginInstance() { return &g_thePlugin; }
int ZoroZari_PluginEntry::GetPluginVersion() { return kPluginVersion; }

int ZoroZari_PluginEntry::RegisterCommands() {
  int count = 0;
  const CommandTableEntry* table = GetCommandTable(count);
  const int rc = RegisterCommandEntries(*this, table, count);
  CommandFunc::SetCommandPrologue(GetPluginName(), AnalysisCommandPrologue);
  return rc;
}

int ZoroZari_PluginEntry::UnregisterCommands() { return CommandFunc::RemoveCmdGroup(L"ZoroZari"); }

int ZoroZari_PluginEntry::QueryPluginCode() { return static_cast<int>(KOV_PLUGIN_CODE); }

HMODULE ZoroZari_PluginEntry::GetResourceModule() { return GetModuleHandleW(L"qelZudDrawer.dll"); }

int ZoroZari_PluginEntry::OnRibbonTabSetup(const wchar_t* oldLabel, const wchar_t* newLabel) {
  if (!Same(newLabel, kLabelResult)) return 0;

  g_bLineWidthShownBefore = CommandFunc::IsShowLineWidth();
  CommandFunc::SetPreSelect(0);
  CommandFunc::SetShowScaleofLineWidth(4);
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::EnablePropertyBar(0);
  CommandFunc::EnableChangeSelectMethodbyTab(1);
  QShowFixPanel(0);
  QResetToolWnd();
  QAddToolbar(L"IDT_COMMON");
  QAddToolbar(L"IDT_EDIT2D");
  QAddToolbar(L"IDT_ZOROZARIEDIT");

  ShowElements(kViewButtons3D, 0);
  if (g_SavedViewState.nRendMode == 2 || g_SavedViewState.nRendMode == 3) ShowElements(kViewButtons3D, 1);

  ShowElements({L"ID_Stretch", L"ID_insertfile2D"}, 0);
  QUpdateToolWnd();
  ShowElements({L"ID_New", L"ID_SaveAs", L"ID_Undo", L"ID_Redo", L"ID_Export"}, 0);
  ShowElements({L"ID_Save", L"ID_Open", L"ID_Print", L"ID_Close"}, 1);
  QUpdateUiElement();

  QRegRibbonLabelSave(kLabelResult, L"ZoroZari_DRAVO_Result_Save", L"ZoroZari_DRAVO_Result_Save");
  QAddRibbonCommandOverload(L"_insertreference", L"ZoroZari_InsertReference");
  QAddRibbonCommandOverload(L"_clearreference", L"ZoroZari_ClearReference");

  CString folder;
  if (Same(oldLabel, kLabelBuilding)) {
    GetProjectPath(folder);
  } else {
    kovProjectInfo::LoadProjectPath();
    folder = kovProjectInfo::ProjectPath();
  }
  if (folder.IsEmpty()) return 0;
  SetProjectPath(folder);

  g_pCurModel = g_pMainModel;
  if (g_pMainModel != nullptr) {
    // The working objects survived a visit to the modelling or detailing label.
    g_bRedrawAll = 1;
    RestoreViewState();
    ShowResultPanel(0);
    if (g_bModelChanged)
      CommandFunc::RefPrint(QGetLanguageCode() == 1 ? kModelChangedWarningEn : kModelChangedWarning, 1);
    return 0;
  }

  bool loaded = false;
  CString archive, stale;
  GetResultArchivePath(archive);
  if (g_bModelChanged == 0 && !archive.IsEmpty() && _waccess(archive, 0) != -1) {
    ReadStatusFile();
    // A generation reads the model anew: it needs of the last results only the parameters they
    // were made with (whether the mesh stays), so the results are not loaded or drawn for it.
    const bool generation = EnteringResultLabelForGeneration();
    // Results of a model a tool changed since (the modeller marks its own changes) are not loaded.
    stale = g_bModelChanged == 0 && !generation ? StaleResultsReason() : CString();
    if (g_bModelChanged == 0 && stale.IsEmpty() &&
        (generation ? TakeStoredParameters() : LoadAnalysisResults()) == 1) {
      g_bDataGenerated = 1;
      g_bMeshOk = 1;
      if (g_pDrawer != nullptr && !generation) {
        g_pDrawer->printer->SetOption_BaseModel();
        RedrawCurrentRun(*g_pDrawer);
      }
      RestoreViewState();
      ShowResultPanel(1);
      ForgetClosedResults();
      loaded = true;
    }
  }
  if (!loaded) {
    CommandFunc::RefPrint(!stale.IsEmpty()               ? stale.GetString()
                          : QGetLanguageCode() == 1 ? kModelChangedWarningEn
                                                    : kModelChangedWarning,
                          1);
    CreatePluginGlobals();
    g_pCurModel = g_pMainModel;
  }
  LoadJcdlgPre();
  return 0;
}

int ZoroZari_PluginEntry::OnRibbonSwitched(const wchar_t* oldLabel, const wchar_t* newLabel) {
  const auto showFileButtons = [] { ShowElements({L"ID_Save", L"ID_SaveAs", L"ID_Undo", L"ID_Redo", L"ID_Export"}, 1); };
  if (Same(oldLabel, kLabelResult)) {
    if (Same(newLabel, kLabelResult)) return 1;
    showFileButtons();
    if (Same(newLabel, kLabelBuilding) || Same(newLabel, kLabelDetailing)) {
      SuspendResultMode();
    } else {
      ExitResultMode();
      CommitModelDatabase();
    }
    return 1;
  }
  if (Same(oldLabel, kLabelBuilding) && !Same(newLabel, kLabelResult) && !Same(newLabel, kLabelDetailing)) {
    ExitFoundationMode();
  } else if (Same(oldLabel, kLabelDetailing) && !Same(newLabel, kLabelResult) && !Same(newLabel, kLabelBuilding)) {
    ExitFoundationMode();
  }
  return 1;
}

int ZoroZari_PluginEntry::OnRibbonLabelClosing(const wchar_t* label) {
  // After a failed generation or analysis there is nothing of this session to save; nor without data
  // of the session, nor for results of a model changed since (by the modeller or a tool): those stay
  // as stored, and the close does not fail for them.
  if (Same(label, kLabelResult) && g_bAnalysisDone == 0 && g_strResultsRefusal.IsEmpty() && g_bDataGenerated != 0 &&
      g_bModelChanged == 0 && StaleResultsReason().IsEmpty() && SessionModelChangedReason().IsEmpty())
    CommandFunc::RunCommand(L"ZoroZari_DRAVO_Result_Save");
  if (Same(label, kLabelResult) || Same(label, kLabelBuilding) || Same(label, kLabelDetailing)) {
    ShowElements({L"ID_New", L"ID_Save", L"ID_SaveAs", L"ID_Undo", L"ID_Redo", L"ID_Export"}, 1);
    ExitResultMode();
  }
  return 1;
}
