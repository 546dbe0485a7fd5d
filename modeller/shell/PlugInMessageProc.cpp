// Host message entry of the modelling plug-in.
//
// Layer  modeller/shell, the top of the modeller: stands on every other modeller folder; the host (veza)
//        calls PlugInMessageProc, GetDllVersion and GetCurDbName by name.
// In     the host's messages: 1 load (commands registered), 2 ribbon (save commands, open filter), 3 close,
//        4 and 5 unregistered, 7 a file opened ("*.qel" superstructure, "*.qlc" foundation model or its
//        backup), 9 may the label close, 80-82 before, at and after a label switch, 112 and 113 undo and
//        redo, 128 the package's files; the host's project name (qelGetPrjName); g_CurDbName (GetCurDbName).
// Out    the module activated or reset (ModuleState), the model saved or left (ProjectSave), the project
//        name handed back (qelSetPrjName), commands pushed ("dravo_verifydata", "dravo_undo", "dravo_redo").
// Sets   g_ModelActive, g_ModelModified, g_SaveAnswer, g_RegisteredParts, g_WorkPath and the model name.
// Steps  leaving the modeller's label: the pile spacing checked (the data check on a yes), the save asked
//        when the model changed; at the switch the module reset, saved when asked or when the result label
//        is entered; after it the module activated on the modeller's label, real-time backup off there.
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "shell/CommandDescriptions.h"
#include "session/BackupManager.h"
#include "shell/CommandTable.h"
#include "entities/PluginGlobals.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "checks/clsVerifyPile.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <string>

namespace {

constexpr const wchar_t* kSaveQuestion = L"您是否要保存当前工程！";

bool Is(const wchar_t* s, const wchar_t* label) { return s != nullptr && std::wstring(s) == label; }

CString HostProjectName() {
  wchar_t buffer[1024] = {};
  return qelGetPrjName(buffer, 1024) ? CString(buffer) : CString();
}

int AskSaveYesNoCancel() {
  return MessageBoxW(QGetMainhWnd(), kSaveQuestion, ModellerCaption(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

void OnClose(const wchar_t* label) {
  g_ModelActive = 0;
  if (Is(label, kModellerLabel)) {
    if (!IsRunScript()) ResetModule(g_SaveAnswer == IDYES);
    qelSetPrjName(L"");
  } else if (Is(label, kResultLabel)) {
    CommitModelDatabase(g_WorkPath);
  }
  EnableOtherModuleElements(1);
}

void OnFileOpened(const wchar_t* path, const wchar_t* ext) {
  g_ModelActive = 0;
  QEnableElement(kModellerLabel, 1);
  const CString file = path ? path : L"";
  if (!Is(ext, L"qlc")) {
    if (Is(ext, L"qel")) {
      EnableOtherModuleElements(1);
      if (QGetCurrentRibbonLabel() == kModellerLabel) ResetModule(AskSaveProject());
      g_WorkPath = FolderOf(file);
      const int dot = file.ReverseFind(L'.');
      SetModelName(dot < 0 ? file : file.Left(dot));
    }
    return;
  }
  qelSetPrjName(L"");
  g_ModelActive = 1;
  const CString label = QGetCurrentRibbonLabel();
  if (label == kModellerLabel || label == kResultLabel) {
    ResetModule(AskSaveProject());
    g_ModelModified = 0;
    CallCleanBaseModel();
  }
  CString opened = file;
  if (!BackupManager().RestoreIfBackup(opened)) {
    QEnableElement(kModellerLabel, 0);
    QEnableElement(L"ID_DRAVO_REREADDATA", 0);
    EnableModelElements(0);
    return;
  }
  QEnableElement(kModellerLabel, 1);
  SetPathsFromModelFile(opened);
  QRegOpenFile(g_WorkPath + L"\\" + g_ModelName + L".qlc", kModellerLabel);
  EnableOtherModuleElements(0);
  if (label != kModellerLabel) {
    QSetCurrentRibbonLabel(kModellerLabel, 0);
  } else {
    ShowFileElements(0);
    ActivateModule(1);
  }
}

int OnAskClose(const wchar_t* label) {
  g_SaveAnswer = IDNO;
  if (Is(label, kModellerLabel) && !IsRunScript() && HasNodes() && g_ModelModified) {
    g_SaveAnswer = AskSaveYesNoCancel();
    if (g_SaveAnswer == IDCANCEL) return 1;
  }
  return 0;
}

int BeforeSwitch(const wchar_t* left, const wchar_t* entered) {
  g_SaveAnswer = IDNO;
  if (!Is(left, kModellerLabel) || IsRunScript()) return 0;
  // Piles too close and the user wants to adjust them: the label stays and the data check
  // follows (there are no main-window timers on this host: it is queued after the message).
  int answer = 0;
  if (CheckPileSpacingOnLeave(answer) && answer == IDYES) {
    CommandFunc::PushCommand(L"dravo_verifydata");
    return 1;
  }
  if (HasNodes()) {
    if (Is(entered, kResultLabel)) {
      g_SaveAnswer = IDYES;
    } else if (g_ModelModified) {
      g_SaveAnswer = AskSaveYesNoCancel();
      if (g_SaveAnswer == IDCANCEL) return 1;
    } else {
      g_SaveAnswer = IDYES;
    }
  }
  return 0;
}

void AtSwitch(const wchar_t* left, const wchar_t* entered) {
  if (IsSuiteModelLabel(left)) {
    const CString project = HostProjectName();
    if (!project.IsEmpty()) SetPathsFromProjectPath(project);
  } else if (Is(left, kModellerLabel)) {
    const bool save = g_ModelModified && (Is(entered, kResultLabel) || g_SaveAnswer == IDYES);
    ResetModule(save ? 1 : 0);
    if (IsSuiteModelLabel(entered)) {
      EnableOtherModuleElements(1);
      const CString project = HostProjectName();
      const bool same = !project.IsEmpty() && project.Mid(project.ReverseFind(L'\\') + 1) + L"_F" == g_ModelName;
      if (!same) qelSetPrjName(g_WorkPath + L"\\" + g_ModelName.Left(g_ModelName.GetLength() - 2));
    }
  }
}

int AfterSwitch(const wchar_t* left, const wchar_t* entered) {
  g_ModelActive = 0;
  if (Is(entered, kModellerLabel)) {
    g_ModelActive = 1;
    CloseResultsPanel();
    ShowFileElements(0);
    ActivateModule(Is(left, kResultLabel) ? 0 : 1);
    w3nInterfaceMgr::SetRealTimeBackup(0);
    return 2;
  }
  if (Is(left, kModellerLabel)) {
    if (!g_WorkPath.IsEmpty())
      QSetTitleString(GetProjectPathName(), 2);
    w3nInterfaceMgr::SetRealTimeBackup(1);
  }
  return 0;
}

void PushUndoRedo(const wchar_t* label, const wchar_t* command) {
  if (!Is(label, kModellerLabel)) return;
  w3nCmdViewHookStack* stack = w3nCmdAdministrator::GetWorkingHookStack();
  stack->AbortCurrentCmd(L"");
  stack->PushCommand(command);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int PlugInMessageProc(unsigned int code, wchar_t* a, wchar_t* b) {
  switch (code) {
    case 1:
      if (!(g_RegisteredParts & 1)) {
        RegisterModellerCommands();
        DescribeModellerCommands();
        g_RegisteredParts |= 1;
      }
      return 0;
    case 2:
      if (!(g_RegisteredParts & 2)) {
        QRegRibbonLabelSave(kModellerLabel, L"dravo_save", L"dravo_saveas");
        QSetOpenFilter(kModellerLabel, L"结构数据(*.qel);基础数据(*.qlc)|*.qel;*.qlc");
        g_RegisteredParts |= 2;
      }
      return 0;
    case 3:
      OnClose(a);
      return 0;
    case 4:
      g_RegisteredParts &= ~2;
      return 0;
    case 5:
      g_RegisteredParts &= ~1;
      return 0;
    case 7:
      OnFileOpened(a, b);
      return 0;
    case 9:
      return OnAskClose(a);
    case 80:
      return BeforeSwitch(a, b);
    case 81:
      AtSwitch(a, b);
      return 0;
    case 82:
      return AfterSwitch(a, b);
    case 112:
      PushUndoRedo(a, L"dravo_undo");
      return 0;
    case 113:
      PushUndoRedo(a, L"dravo_redo");
      return 0;
    case 128:
      AddPackageFiles(CString(a ? a : L""), b);
      return 0;
    default:
      return 0;
  }
}

extern "C" __attribute__((visibility("default"))) int GetDllVersion() { return 201206214; }

extern "C" __attribute__((visibility("default"))) int GetCurDbName(wchar_t* dst, int size) {
  if (dst == nullptr || size <= 0) return 1;
  // A path cut short would name another file: a path that does not fit gives "".
  const int n = g_CurDbName.GetLength();
  if (n >= size) {
    dst[0] = 0;
    return 1;
  }
  for (int i = 0; i < n; ++i) dst[i] = g_CurDbName[i];
  dst[n] = 0;
  return 0;
}
