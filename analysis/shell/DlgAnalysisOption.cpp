/*
 * Lets the user choose which calculation stages run, by moving global stage switches into check
 * boxes and back. The constructor registers the dialog template, OnInitDialog loads the boxes, and
 * both OK and Run store them through ExchangeSwitches before closing. OK then saves the settings
 * with SaveJcdlgPre, while Run pushes the analysis command. The switches are globals, so the
 * choice outlives the dialog object that RunAnalysisOption creates on its stack.
 */
#include "shell/DlgAnalysisOption.h"

#include "session/AnalysisDriverState.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "session/AnalysisStatus.h"
#include "shell/DlgAdvanPara.h"

namespace {

constexpr UINT kPhasesTemplate = 16032;
constexpr int kPhaseOutputBaseModel = 15285;
// Check boxes of the stage switches, in the order of g_nStageSwitches.
constexpr int kPhaseChecks[kStageSwitchCount] = {15218, 15216, 15215, 15217, 15219, 15220, 15221};

void RegisterPhasesTemplate() {
  // The static initialiser runs once per process, so the captions keep the language that was
  // active when the first dialog was constructed.
  static const bool registered = [] {
    using ui::CtlKind;
    const bool en = QGetLanguageCode() == 1;
    auto say = [en](const wchar_t* zh, const wchar_t* english) { return std::wstring(en ? english : zh); };
    ui::DialogTemplate tpl;
    tpl.id = kPhasesTemplate;
    tpl.caption = say(L"分项计算", L"Calculate Phases");
    // OK has its own id 15104 instead of IDOK, so its click reaches OnOkButton through the message
    // map.
    tpl.items = {{IDC_STATIC, CtlKind::Button, say(L"分项计算", L"Calculate Phases"), BS_GROUPBOX},
                 {15218, CtlKind::Button, say(L"防水板有限元计算", L"Waterproof Slab FEA Analysis"), BS_AUTOCHECKBOX},
                 {15216, CtlKind::Button, say(L"整体式基础计算【筏板桩筏弹性地基梁】", L"FEA Analysis"), BS_AUTOCHECKBOX},
                 {15285, CtlKind::Button, say(L"生成上部分析考虑基础变形计算时的基础模型", L"Output Base Model for Superstructure"), BS_AUTOCHECKBOX},
                 {IDC_STATIC, CtlKind::Static, say(L"【做基础设计时不能勾选！！！】", L"[Not for foundation design!]"), 0},
                 {15215, CtlKind::Button, say(L"分离式基础计算【独基、承台、条基】", L"Single Footing, Pile Cap, Strip Footing"), BS_AUTOCHECKBOX},
                 {15217, CtlKind::Button, say(L"桩基水平力计算", L"Pile Horizontal Capacity Check"), BS_AUTOCHECKBOX},
                 {15219, CtlKind::Button, say(L"配筋计算", L"Calculation of Reinforcements"), BS_AUTOCHECKBOX},
                 {15220, CtlKind::Button, say(L"沉降计算", L"Settlement calculation"), BS_AUTOCHECKBOX},
                 {15221, CtlKind::Button, say(L"地基承载力计算", L"Calculation of foundation bearing capacity"), BS_AUTOCHECKBOX},
                 {15279, CtlKind::Button, say(L"高级参数", L"Advanced options"), 0},
                 {15099, CtlKind::Button, say(L"开始计算", L"Run"), 0},
                 {15104, CtlKind::Button, say(L"确定", L"OK"), BS_DEFPUSHBUTTON},
                 {IDCANCEL, CtlKind::Button, say(L"取消", L"Cancel"), 0}};
    ui::RegisterDialogTemplate(tpl);
    return true;
  }();
  (void)registered;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAnalysisOption, CDllDialog)
  ON_BN_CLICKED(15216, &CDlgAnalysisOption::OnIntegralClicked)
  ON_BN_CLICKED(15104, &CDlgAnalysisOption::OnOkButton)
  ON_BN_CLICKED(15099, &CDlgAnalysisOption::OnRun)
  ON_BN_CLICKED(15279, &CDlgAnalysisOption::OnAdvanced)
END_MESSAGE_MAP()

CDlgAnalysisOption::CDlgAnalysisOption(CWnd* pParent) : CDllDialog(kPhasesTemplate, pParent) {
  RegisterPhasesTemplate();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

BOOL CDlgAnalysisOption::OnInitDialog() {
  ExchangeSwitches(0);
  return TRUE;
}

void CDlgAnalysisOption::ExchangeSwitches(int store) {
  if (store == 0) {
    // Box ids do not ascend with the switch index: switch 0 belongs to box 15218 and switch 1 to
    // 15216, so the table has to be used in both directions.
    for (int i = 0; i < kStageSwitchCount; ++i) CheckDlgButton(kPhaseChecks[i], g_nStageSwitches[i] != 0 ? 1 : 0);
    CheckDlgButton(kPhaseOutputBaseModel, g_bSuperBaseModel != 0 ? 1 : 0);
    return;
  }
  for (int i = 0; i < kStageSwitchCount; ++i) g_nStageSwitches[i] = IsDlgButtonChecked(kPhaseChecks[i]) != 0 ? 1 : 0;
  const int output = IsDlgButtonChecked(kPhaseOutputBaseModel) != 0 ? 1 : 0;
  // The old value must be compared before it is overwritten. Storing an unchanged choice leaves
  // g_bMeshOk alone, so a valid mesh survives a plain OK.
  if (output != g_bSuperBaseModel) {
    g_bSuperBaseModel = output;
    g_bMeshOk = 0;  // the next data generation builds the mesh again
  }
}

void CDlgAnalysisOption::OnIntegralClicked() {
  // The base-model box can be used only while the box 15216 is checked; disabling it keeps its
  // check mark, which ExchangeSwitches still reads.
  if (CWnd* output = GetDlgItem(kPhaseOutputBaseModel)) output->EnableWindow(IsDlgButtonChecked(15216) != 0);
}

void CDlgAnalysisOption::OnOkButton() {
  ExchangeSwitches(1);
  EndDialog(IDOK);
  SaveJcdlgPre();
}

void CDlgAnalysisOption::OnRun() {
  g_bRunFromOptions = 1;
  // The switches are stored before the command is pushed, so the analysis finds the choices as
  // they stand in the boxes.
  ExchangeSwitches(1);
  CommandFunc::PushCommand(L"ZoroZari_BaseAnalysis");
  EndDialog(IDOK);
}

void CDlgAnalysisOption::OnAdvanced() { RunAdvancedParameters(); }

void RunAnalysisOption() {
  CDlgAnalysisOption dlg;
  dlg.DoModal();
}
