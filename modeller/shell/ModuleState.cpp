// Activation and reset of the modelling module of session/ModuleState.h.
#include "session/ModuleState.h"

#include "data/MemberGroups.h"
#include "entities/PluginLoadModel.h"
#include "data/GlobalParameters.h"
#include "data/clsDbReactor.h"
#include "data/CalParaRecords.h"
#include "data/clsJcModelDb.h"
#include "data/MemberLabels.h"
#include "dlg/L_PropertiesWnd.h"
#include "entities/MemberKinds.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nInterfaceMgr.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "shell/AccessEngineTest.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <array>
#include <cmath>
#include <cwctype>
#include <numbers>
#include <string>
#include <vector>

namespace {

// EnableModelElements switches these as one set: ActivateModule turns them on when the working
// copy opened and off when it did not. The declared size must equal the number of names, since a
// shorter list would leave null pointers for QEnableElement.
constexpr std::array<const wchar_t*, 55> kModelElements = {
    L"ID_DRAVO_DJ_APP", L"ID_DRAVO_DJ_AUTOS", L"ID_DRAVO_DJ_AUTODLG", L"ID_DRAVO_DJ_AUTO",
    L"ID_DRAVO_DJ_MULTICAL", L"ID_DRAVO_DJ_CAL_ONE", L"DRAVO_DJ_BOOKOUT_ONE", L"DRAVO_DJ_BOOKOUT_ALL",
    L"ID_DRAVO_FBeam_APP", L"ID_DRAVO_FBeam_EDIT_STRETCH", L"ID_DRAVO_FBeam_APP_OTHER", L"ID_DRAVO_RAFT_PP",
    L"ID_DRAVO_RAFT_EDIT_TOTAL", L"ID_DRAVO_PILE_SEL", L"ID_DRAVO_DAIS_APP", L"ID_DRAVO_Dais_AUTOS",
    L"ID_DRAVO_Dais_AUTO_DLG", L"ID_DRAVO_Dais_AUTO", L"ID_DRAVO_Dais_RANDOM", L"ID_DRAVO_Dais_UNITE",
    L"ID_DRAVO_Dais_round", L"ID_DRAVO_Dais_PARALLEL", L"DRAVO_DAIS_BOOKOUT_ONE", L"DRAVO_DAIS_BOOKOUT_ALL",
    L"DRAVO_DAIS_BOOKOUT_ALL_ONELOADZH", L"ID_DRAVO_PILE_APP", L"ID_DRAVO_PILEL_CALL", L"ID_DRAVO_PILEL",
    L"ID_DRAVO_PILEL_GROUP", L"ID_DRAVO_PILEL_BEAM", L"ID_DRAVO_PILEL_RAFT", L"ID_DRAVO_CALBARYCENTER",
    L"ID_DRAVO_CALCRUSH", L"ID_DRAVO_ZD_APP", L"ID_dravo_zd_auto", L"ID_DRAVO_LL_APP", L"ID_DRAVO_DEL_OBJ",
    L"ID_DRAVO_LOAD_MENU", L"ID_DRAVO_PT_LOAD_EDIT", L"ID_DRAVO_LINE_LOAD_EDIT", L"ID_DRAVO_LOAD_DEL",
    L"ID_DRAVO_EDIT_ELEVATE", L"ID_DRAVO_PILEL_EDIT", L"ID_DRAVO_ASSISTOOL", L"ID_DRAVO_TOTALMODIFY",
    L"ID_DRAVO_TJ_APP", L"ID_DRAVO_TJ_AUTOS", L"ID_DRAVO_SETPARA", L"ID_DRAVO_GEOLOGY_MENU",
    L"ID_CMDMNG_GEOLOGY_OLD", L"ID_dravo_pick_app", L"ID_dravo_pick_MODIFY",
    L"ID_DRAVO_FBeam_EDIT_STRETCH_NO_RAFT", L"ID_DRAVO_PILEL_IMPORTDWG", L"ID_DRAVO_EDITGRID"};

// IsSuiteModelLabel compares against these without regard to case. kOtherModuleElements holds the
// same seven plus "IDModule_Calc", so the calculation is enabled and disabled with them but does
// not count as a model label.
constexpr std::array<const wchar_t*, 7> kSuiteModelLabels = {
    L"IDModule_Axis", L"IDModule_Element", L"IDModule_Slab", L"IDModule_Load",
    L"IDModule_Layer", L"IDModule_SPACE", L"IDModule_JDJG"};

// The other modules' ribbon elements: the superstructure modeller's labels and its calculation.
constexpr std::array<const wchar_t*, 8> kOtherModuleElements = {
    L"IDModule_Axis", L"IDModule_Element", L"IDModule_Slab", L"IDModule_Load",
    L"IDModule_Layer", L"IDModule_SPACE", L"IDModule_JDJG", L"IDModule_Calc"};

constexpr const wchar_t* kSaveQuestionModule = L"您是否要保存当前工程！";

std::wstring Upper(const wchar_t* s) {
  std::wstring u = s ? s : L"";
  for (auto& c : u) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return u;
}

}  // namespace

void InitModuleUi() {
  g_ModuleActive = 1;
  QShowFixPanel(0);
  w3nInterfaceMgr::SetTypeApplication(2);
  w3nInterfaceMgr::ShowPointSize(1);
  // Read before the next line sets 17, since ResetModule puts this value back; the other order
  // would keep 17 as the scale to restore.
  g_SavedPointScale = w3nInterfaceMgr::GetShowScaleofPointSize();
  w3nInterfaceMgr::SetShowScaleofPointSize(17);
  CommandFunc::SetShowLineWidth(1);
  // The white list is recorded for the host; this host does not enforce it.
  QCreateWhiteNameList(23);
  std::vector<std::wstring> basic;
  w3nInterfaceMgr::GetBasicCmdNameArray(basic);
  for (const std::wstring& name : basic) QAddWhiteName(name.c_str());
  for (const wchar_t* name : {L"dravo_save", L"dravo_setparaex", L"qelcmp_jcnld", L"dravo_raft_edit_linkptnew",
                              L"dravo_raft_edit_tretchlinenew", L"dravo_raft_edit_outlennew",
                              L"dravo_raft_edit_regionnew", L"dravo_raft_show"})
    QAddWhiteName(name);
  // Radians per arc segment: a count of 36 gives 2π / 36, about 0.1745, or 10 degrees. The count
  // must not be zero.
  g_dArcStepAngle = 2.0 * std::numbers::pi / GlobalVariable::s_intCountofArcSegMent;
  g_strInstallDataFolder = PluginFolder() + L"qeljc\\";
  g_pWorkingDataBase = w3nDbAdministrator::GetWorkingDataBase();
}

// The model's own parameters; the block starts from a new project's values, so that keys the
// database lacks do not keep the previous project's.
void ReadModelParameters(clsJcModelDb& db) {
  db.CheckLoadCombinations();
  db.ReadZiDingYiName();
  ResetGlobalParameters();
  db.ReadJcPara();
  db.ReadMaterialPara();
  db.ReadDataSource(g_DataSource);
}

// The general parameters of a new project; the storey numbers "n1_zqw" to "n9_zqw" keep theirs.
void ResetJcParaKeepingStoreys() {
  // A copy by value, not a reference: the next line overwrites g_JcPara, and the nine storey
  // numbers are then put back from here.
  const JcParaRec kept = g_JcPara;
  g_JcPara = JcParaRec();
  g_JcPara.n1_zqw = kept.n1_zqw, g_JcPara.n2_zqw = kept.n2_zqw, g_JcPara.n3_zqw = kept.n3_zqw;
  g_JcPara.n4_zqw = kept.n4_zqw, g_JcPara.n5_zqw = kept.n5_zqw, g_JcPara.n6_zqw = kept.n6_zqw;
  g_JcPara.n7_zqw = kept.n7_zqw, g_JcPara.n8_zqw = kept.n8_zqw, g_JcPara.n9_zqw = kept.n9_zqw;
}

// The working files are synchronised first, then the working copy is opened, the schema upgraded
// and the parameters read, so the order must stay. After a label switch bRestoreDb is 0 when
// coming from the result label and 1 otherwise; opening a model file passes 1. ResetModule is the
// counterpart.
void ActivateModule(int bRestoreDb) {
  w3nInterfaceMgr::RegisterReactor(&GetDbReactor());
  // Minutes to milliseconds: 10 minutes give 600000. ResetModule stops the same timer.
  StartPluginTimer(kBackupTimerId, static_cast<UINT>(g_nBackupMinutes) * 60000u);
  InitModuleUi();
  TestAccessEngine();
  SyncWorkingFiles(g_WorkPath, g_ModelName, 0, bRestoreDb);
  const int opened = OpenWorkingCopy(g_WorkPath);
  clsJcModelDb db;
  const bool dbOpen = !g_CurDbName.IsEmpty() && db.Open(g_CurDbName, 0);
  if (dbOpen) db.UpgradeSchema();
  if (opened) {
    if (dbOpen) ReadModelParameters(db);
    db.Close();
    EnableModelElements(1);
    QSetTitleString(g_WorkPath + L"\\" + g_ModelName, 2);
  } else {
    db.Close();
    ClearProjectPaths();
    EnableModelElements(0);
  }
  // Runs on both branches, so no undo step from before the activation reaches into the new state.
  w3nInterfaceMgr::ClearUndoData();
}

// The data-check tool bar of later shares does not exist here.
void ResetModule(int bSave) {
  // The point display, the timer and the node elevations are reset on each call; the rest runs
  // only while g_ModuleActive is 1, so a second call in a row neither saves nor clears the drawing
  // again.
  w3nInterfaceMgr::ShowPointSize(0);
  w3nInterfaceMgr::SetShowScaleofPointSize(g_SavedPointScale);
  if (g_ModuleActive == 1) {
    CloseParaPanels();
    QShowPropertyWnd(0);
    QShowFixPanel(1);
    CloseResultsPanel();
    ResetJcParaKeepingStoreys();
    InitMemberMaterialTable(g_MaterialRows);
    g_DataSource = JCData_DataSource();
    // Needs both the caller's wish and a changed model. It must stay ahead of ClearDrawingState
    // and of the line that zeroes g_ModelModified, or the test would fail and nothing be saved.
    if (bSave && g_ModelModified) SaveProject();
    ReleasePluginLoadModel();
    g_nShowPileLength = 0;
    ClearDrawingState();
    g_ModuleActive = 0;
    g_ModelModified = 0;
  }
  StopPluginTimer(kBackupTimerId);
  ClearNodeElevations();
}

void ShowFileElements(int bShow) {
  QResetToolWnd();
  QShowElement(L"ID_Save", 1);
  QShowElement(L"ID_SaveAs", bShow);
  QShowElement(L"ID_TransDWG", bShow);
  QShowElement(L"ID_qelimport", bShow);
  QShowElement(L"ID_qelexport", bShow);
  QShowElement(L"ID_Export", 0);
  QShowElement(L"ID_New", bShow);
  QAddToolbar(L"IDT_JCBUILDING_BASEBAR");
  QUpdateToolWnd();
  QUpdateRapidBar();
}

void EnableModelElements(int bEnable) {
  for (const wchar_t* id : kModelElements) QEnableElement(id, bEnable);
  QUpdateUiElement();
}

void EnableOtherModuleElements(int bEnable) {
  for (const wchar_t* id : kOtherModuleElements) QEnableElement(id, bEnable);
}

// Gives 1 only on Yes; 0 on No, and also with no open database or an unchanged model, where no
// question appears. The message handlers pass the result straight to ResetModule as bSave, and
// without a Cancel button the user cannot stop the reset here.
int AskSaveProject() {
  if (g_CurDbName.IsEmpty() || g_ModelModified == 0) return 0;
  return MessageBoxW(QGetMainhWnd(), kSaveQuestionModule, ModellerCaption(), MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

// Whole names must match, but not their case: "idmodule_axis" gives 1, while "IDModule_Calc" and
// null give 0.
int IsSuiteModelLabel(const wchar_t* label) {
  const std::wstring u = Upper(label);
  for (const wchar_t* l : kSuiteModelLabels)
    if (Upper(l) == u) return 1;
  return 0;
}

int HasNodes() { return GetGroupCount(kKindNode) > 0 ? 1 : 0; }

// True means refused and already reported, so the caller has only to return. The test is the node
// count, so an open project without nodes is refused too.
bool RefuseWithoutModel(const wchar_t* command) {
  if (HasNodes()) return false;
  FailWithoutModel(command);
  return true;
}

namespace {

// Fails the command with its name before the reason of the host's language.
void FailNamingCommand(const wchar_t* command, const wchar_t* english, const wchar_t* chinese) {
  // Language code 1 takes the English reason and an ASCII colon, any other code the Chinese reason
  // and a full-width colon.
  CString text;
  text.Format(QGetLanguageCode() == 1 ? L"%ls: %ls" : L"%ls：%ls", command, QGetLanguageCode() == 1 ? english : chinese);
  CommandFunc::FailCommand(text);
}

}  // namespace

void FailWithoutModel(const wchar_t* command) {
  FailNamingCommand(command, L"the session holds no foundation model: read the model first (dravo_read)",
                    L"当前没有读入基础模型，请先读入模型（dravo_read）");
}

// Looks at the database name, not at the nodes: an open model that is still empty passes here but
// not RefuseWithoutModel.
bool RefuseBeforeRead(const wchar_t* command) {
  if (!g_CurDbName.IsEmpty()) return false;
  // A model file that did not open whole: the save refuses with that reason itself.
  const CString name = command != nullptr ? command : L"";
  if (g_ModelFileUnread && (name.CompareNoCase(L"dravo_save") == 0 || name.CompareNoCase(L"dravo_saveas") == 0))
    return false;
  FailWithoutModel(command);
  return true;
}

namespace {

// Holds from one command to the next until NoteModelReadFailed is called with false; refusing a
// command does not clear it.
bool s_modelReadFailed = false;

}  // namespace

void NoteModelReadFailed(bool failed) { s_modelReadFailed = failed; }

bool RefuseAfterFailedRead(const wchar_t* command) {
  if (!s_modelReadFailed) return false;
  FailNamingCommand(command, L"the read of this session (dravo_read) failed, so there is no model to work on: not run",
                    L"本次会话的读入（dravo_read）失败，没有可用的基础模型，未执行");
  return true;
}

namespace {

// Shows a bar and docks it again.
void ShowAndDock(QControlBar* bar) {
  QShowControlBar(bar);
  QAdjustFloatWnd(bar, 0);
}

bool LiveAndVisible(QControlBar* bar) { return bar != nullptr && bar->GetSafeHwnd() != nullptr && QIsVisible(bar); }

}  // namespace

// The bar is looked up once and kept in m_pBar. A newly found bar is shown at once, a known one
// only when hidden; if none is found, the next call looks again. The return value is 0 in every
// case.
int ShowDefinitionPanel() {
  L_PropertiesWnd* panel = L_PropertiesWnd::Current();
  if (panel == nullptr) return 0;
  if (panel->m_pBar == nullptr) {
    panel->m_pBar = QGetControlBar(panel);
    if (panel->m_pBar != nullptr) ShowAndDock(panel->m_pBar);
  } else if (!QIsVisible(panel->m_pBar)) {
    ShowAndDock(panel->m_pBar);
  }
  panel->m_dlg.m_bClosingByProgram = 0;
  return 0;
}

int CloseParaPanels() {
  if (L_PropertiesWnd* panel = L_PropertiesWnd::Current(); panel != nullptr && LiveAndVisible(panel->m_pBar)) {
    // Set before the close so that the flag already stands while the window closes;
    // ShowDefinitionPanel sets it back to 0.
    panel->m_dlg.m_bClosingByProgram = 1;
    QCloseWindow(panel->m_pBar);
  }
  if (L_Properties_ReplaceDef* panel = L_Properties_ReplaceDef::Current(); panel != nullptr) {
    if (panel->m_pBar == nullptr) panel->m_pBar = QGetControlBar(panel);
    if (LiveAndVisible(panel->m_pBar)) QCloseWindow(panel->m_pBar);
  }
  return 0;
}
