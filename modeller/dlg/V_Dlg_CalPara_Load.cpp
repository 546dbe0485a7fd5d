#include "dlg/V_Dlg_CalPara_Load.h"

#include "data/clsJcModelDb.h"
#include "dlg/CDlgStandardOption.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_CalPara_LoadGrids.h"
#include "entities/EntityServices.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadSources.h"
#include "loads/LoadZhuHeFile.h"
#include "loads/LoadZhuHeTables.h"
#include "model/JCParaModel.h"
#include "session/ModellerGlobals.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

enum : int {
  kTabs = 3045, kDefault = 3243, kAddRow = 3089, kDeleteRow = 3047, kImport = 3048, kExport = 3049,
  kStandardFactor = 3078, kBasicFactor = 1061, kLowLevel = 1060, kHighLevel = 1030, kNote = 3233,
  kLowWater = 3104, kHighWater = 1031, kMerge = 3106, kWaterSlab = 3107, kDefence = 1159, kStaticLoad = 1617,
  kSteps = 3077, kIterations = 3001, kTolerance = 3002, kDisplacement = 1032, kLoadControl = 3236,
  kConcrete = 3061, kWater = 3062, kOwnWeight = 3103, kEquivalent = 3411,
};

const wchar_t* const kGrades[8] = {L"底板0.0", L"4级(核) ", L"4B级(核)", L"5级(核)",
                                   L"5级(常规)", L"6级(核)", L"6级(常规)", L"6B级(核)"};
const wchar_t* const kGradesEn[8] = {L"Base slab 0.0", L"4(Nuclear)", L"4B(Nuclear)", L"5(Nuclear)",
                                     L"5(Normal)",     L"6(Nuclear)", L"6(Normal)",   L"6B(Nuclear)"};

JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

}  // namespace

void RegisterCombinationPageTemplate() {
  if (ui::FindDialogTemplate(V_Dlg_CalPara_Load::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_CalPara_Load::kTemplate;
  // The English template has no texts on the two hidden check boxes.
  const bool en = QGetLanguageCode() == 1;
  auto say = [en](const wchar_t* zh, const wchar_t* english) { return en ? english : zh; };
  PageTemplateItems b{t};
  b.add(kTabs, ui::CtlKind::TabCtrl, L"");
  b.add(kDefault, ui::CtlKind::Button, say(L"生成默认组合", L"default"));
  b.add(kAddRow, ui::CtlKind::Button, say(L"增行", L"Add"));
  b.add(kDeleteRow, ui::CtlKind::Button, say(L"删行", L"Del"));
  b.add(kImport, ui::CtlKind::Button, say(L"导入", L"Import"));
  b.add(kExport, ui::CtlKind::Button, say(L"导出", L"Export"));
  b.label(say(L"水浮力参数", L"buoyancy parameter"));
  b.labelledEdit(say(L"水浮力的标准组合系数：", L"buoyancy stand com parameter:"), kStandardFactor);
  b.labelledEdit(say(L"水浮力的基本组合系数：", L"buoyancy basic com parameter:"), kBasicFactor);
  b.labelledEdit(say(L"历史最低水位(参与组合)(m)：", L"Lowest water level(m):"), kLowLevel);
  b.labelledEdit(say(L"历史最高水位(抗浮设计水位)(m)：", L"Highest water level(m):"), kHighLevel);
  b.label(kNote, say(L"(*注:水位,相对结构正负0)", L"(*Note:level,to 0.0)"));
  b.check(kLowWater, say(L"历史最低水位参与荷载组合", L"consider lowest water"));
  b.check(kHighWater, say(L"底板抗浮验算(增加抗浮组合)", L"consider highest water"));
  b.check(kMerge, say(L"基本组合高水归并", L"reduce highest water com"));
  b.check(kWaterSlab, say(L"防水板荷载所有组合都传递到基础", L"Waterproof plate load all comb to base"));
  b.label(say(L"(不勾选只传高水组合)", L"(otherwise only highest water com)"));
  b.label(say(L"人防荷载参数", L"Civil air defense load parameters"));
  b.label(say(L"人防等级：", L"Defense Degree:"));
  b.add(kDefence, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.labelledEdit(say(L"底板等效静荷载(kPa)：", L"Equivalent static load(kPa):"), kStaticLoad);
  b.label(say(L"非线性分析", L"Nonlinear analysis"));
  b.labelledEdit(say(L"加载步数", L"Step number:"), kSteps);
  b.labelledEdit(say(L"每步最大迭代次数", L"Max iteration:"), kIterations);
  b.labelledEdit(say(L"控制误差", L"Tolerance:"), kTolerance);
  b.label(say(L"收敛准则", L"Converge law"));
  b.check(kDisplacement, say(L"位移控制", L"Displace"));
  b.check(kLoadControl, say(L"荷载控制", L"Load"));
  b.label(say(L"选项", L"options"));
  b.labelledEdit(say(L"混凝土容重(kN/m^3)", L"Density of concrete(kN/m^3)"), kConcrete);
  b.labelledEdit(say(L"水容重(kN/m^3)", L"Density of water (kN/m^3)"), kWater);
  b.check(kOwnWeight, say(L"基本组合考虑基础自重与覆土重", L""));
  b.check(kEquivalent, say(L"柱、墙荷载静力等效到周边节点", L""));
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_CalPara_Load, V_ChildDlg_Base)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_CalPara_Load::V_Dlg_CalPara_Load(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterCombinationPageTemplate();
  RegisterCombinationGridTemplates();
}

V_Dlg_CalPara_Load::~V_Dlg_CalPara_Load() = default;

void V_Dlg_CalPara_Load::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kDefence, m_defence);
  DDX_Text(pDX, kStaticLoad, m_nStaticLoad);
  DDV_MinMaxInt(pDX, m_nStaticLoad, 0, 1000);
  DDX_Control(pDX, kTabs, m_tabs);
  DDX_Check(pDX, kLowWater, m_nLowWater);
  DDX_Check(pDX, kHighWater, m_nHighWater);
  DDX_Check(pDX, kWaterSlab, m_nWaterSlabToBase);
  DDX_Text(pDX, kStandardFactor, m_dStandardFactor);
  DDV_MinMaxDouble(pDX, m_dStandardFactor, 0.5, 2);
  DDX_Text(pDX, kBasicFactor, m_dBasicFactor);
  DDV_MinMaxDouble(pDX, m_dBasicFactor, 1, 10);
  DDX_Text(pDX, kLowLevel, m_dLowLevel);
  DDV_MinMaxDouble(pDX, m_dLowLevel, -500, 500);
  DDX_Text(pDX, kHighLevel, m_dHighLevel);
  DDV_MinMaxDouble(pDX, m_dHighLevel, -500, 500);
  DDX_Check(pDX, kOwnWeight, m_nOwnWeight);
  DDX_Text(pDX, kIterations, m_nMaxIterations);
  DDV_MinMaxInt(pDX, m_nMaxIterations, 1, 200);
  DDX_Text(pDX, kTolerance, m_dTolerance);
  DDV_MinMaxDouble(pDX, m_dTolerance, 1e-20, 1000);
  DDX_Check(pDX, kEquivalent, m_nEquivalentNodes);
  DDX_Text(pDX, kConcrete, m_dConcreteDensity);
  DDV_MinMaxDouble(pDX, m_dConcreteDensity, 0, 100);
  DDX_Text(pDX, kWater, m_dWaterDensity);
  DDV_MinMaxDouble(pDX, m_dWaterDensity, 0, 20);
  DDX_Check(pDX, kMerge, m_nMergeHighWater);
  DDX_Control(pDX, kNote, m_note);
  DDX_Text(pDX, kSteps, m_nLoadSteps);
  DDV_MinMaxInt(pDX, m_nLoadSteps, 1, 100);
  DDX_Check(pDX, kDisplacement, m_nDisplacementControl);
  DDX_Check(pDX, kLoadControl, m_nLoadControl);
}

BOOL V_Dlg_CalPara_Load::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  if (!g_CurDbName.IsEmpty()) {
    clsJcModelDb db;
    if (db.Open(g_CurDbName, 0)) {
      db.ReadDataSource(g_DataSource);
      db.Close();
    }
  }
  LoadCombFactors factors;
  if (g_DataSource.IsNotLoadCombByJC()) {
    UpperLoadKindFlags flags;
    GetCombinationSettings(m_nLoadSource, factors, m_switches, flags);
  } else {
    GetCombinationSettings(m_nLoadSource, factors, m_switches);
  }
  if (m_defence.GetCount() == 0)
    for (int g = 0; g < 8; ++g) m_defence.AddString(Say(kGrades[g], kGradesEn[g]));
  LoadFromRecord();
  CreatePages();
  m_note.SetColors(GetSysColor(COLOR_BTNFACE), 0x0000FF);
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kLowLevel), 3124);
  m_toolTip.AddWindowTool(GetDlgItem(kHighLevel), 3124);
  if (CWnd* merge = GetDlgItem(kMerge)) merge->EnableWindow(IsTicked(kHighWater));
  return TRUE;
}

void V_Dlg_CalPara_Load::LoadFromRecord() {
  if (m_pRaft == nullptr) return;
  const RaftCalParaRec& r = *m_pRaft;
  if (m_defence.m_hWnd != nullptr) m_defence.SetCurSel(r.rfdj);
  m_nStaticLoad = r.iRFHZRaft;
  m_nLowWater = r.IF_WATER1;
  m_dLowLevel = r.HEADW1;
  m_nHighWater = r.IF_WATERK;
  m_dHighLevel = r.HEADWK;
  m_nOwnWeight = r.lOwnWeight;
  m_dStandardFactor = r.cwater_bz;
  m_dBasicFactor = r.cwater;
  m_nWaterSlabToBase = r.nWaterLoad;
  m_nMaxIterations = r.m_nNolinearIteration;
  m_dTolerance = r.m_dNonlinearTol;
  m_nLoadSteps = r.nNonlinearStepNum;
  m_nDisplacementControl = (r.iConvergeMethod & 1) != 0 ? 1 : 0;
  m_nLoadControl = (r.iConvergeMethod & 2) != 0 ? 1 : 0;
  m_nEquivalentNodes = r.m_nEquivalentNode;
  m_dConcreteDensity = r.dBetonVolumeWeight;
  m_dWaterDensity = r.dWaterVolumeWeight;
  m_nMergeHighWater = r.nBaseLoadTopWaterMerge;
  if (m_hWnd != nullptr) UpdateData(FALSE);
}

int V_Dlg_CalPara_Load::SaveToRecord() {
  if (!UpdateData(TRUE)) return 0;
  if (m_pRaft != nullptr) {
    RaftCalParaRec& r = *m_pRaft;
    r.rfdj = m_defence.m_hWnd != nullptr ? m_defence.GetCurSel() : r.rfdj;
    r.iRFHZRaft = m_nStaticLoad;
    r.IF_WATER1 = m_nLowWater;
    r.HEADW1 = m_dLowLevel;
    r.IF_WATERK = m_nHighWater;
    r.HEADWK = m_dHighLevel;
    r.lOwnWeight = m_nOwnWeight;
    r.cwater_bz = m_dStandardFactor;
    r.cwater = m_dBasicFactor;
    r.nWaterLoad = m_nWaterSlabToBase;
    r.m_nNolinearIteration = m_nMaxIterations;
    r.m_dNonlinearTol = m_dTolerance;
    r.nNonlinearStepNum = m_nLoadSteps;
    r.iConvergeMethod = (m_nDisplacementControl ? 1 : 0) | (m_nLoadControl ? 2 : 0);
    r.m_nEquivalentNode = m_nEquivalentNodes;
    r.dBetonVolumeWeight = m_dConcreteDensity;
    r.dWaterVolumeWeight = m_dWaterDensity;
    r.nBaseLoadTopWaterMerge = m_nMergeHighWater;
  }
  return CommitRows() ? 1 : 0;
}

void V_Dlg_CalPara_Load::ExportToParaModel(JCParaModel& model) {
  SaveToRecord();
  if (m_pRaft == nullptr) return;
  const RaftCalParaRec& r = *m_pRaft;
  model.SetDouble(Id(351), r.cwater_bz);
  model.SetDouble(Id(352), r.cwater);
  model.SetDouble(Id(353), r.HEADW1);
  model.SetDouble(Id(354), r.HEADWK);
  model.SetBool(Id(355), r.IF_WATER1);
  model.SetBool(Id(356), r.IF_WATERK);
  model.SetBool(Id(357), r.nBaseLoadTopWaterMerge);
  model.SetBool(Id(358), r.nWaterLoad);
  model.SetInt(Id(359), m_defence.m_hWnd != nullptr ? m_defence.GetCurSel() : r.rfdj);
  model.SetDouble(Id(360), static_cast<double>(r.iRFHZRaft));
  model.SetInt(Id(361), r.nNonlinearStepNum);
  model.SetInt(Id(362), r.m_nNolinearIteration);
  model.SetDouble(Id(363), r.m_dNonlinearTol);
  model.SetBool(Id(364), (r.iConvergeMethod & 1) != 0);
  model.SetBool(Id(365), (r.iConvergeMethod & 2) != 0);
  model.SetDouble(Id(366), r.dBetonVolumeWeight);
  model.SetDouble(Id(367), r.dWaterVolumeWeight);
}

void V_Dlg_CalPara_Load::ImportFromParaModel(const JCParaModel& model) {
  if (m_pRaft == nullptr) return;
  RaftCalParaRec& r = *m_pRaft;
  r.cwater_bz = model.GetDouble(Id(351));
  r.cwater = model.GetDouble(Id(352));
  r.HEADW1 = model.GetDouble(Id(353));
  r.HEADWK = model.GetDouble(Id(354));
  r.IF_WATER1 = model.GetBool(Id(355));
  r.IF_WATERK = model.GetBool(Id(356));
  r.nBaseLoadTopWaterMerge = model.GetBool(Id(357));
  r.nWaterLoad = model.GetBool(Id(358));
  r.rfdj = model.GetInt(Id(359));
  r.iRFHZRaft = static_cast<int>(model.GetDouble(Id(360)));
  r.nNonlinearStepNum = model.GetInt(Id(361));
  r.m_nNolinearIteration = model.GetInt(Id(362));
  r.m_dNonlinearTol = model.GetDouble(Id(363));
  r.iConvergeMethod = (model.GetBool(Id(364)) ? 1 : 0) | (model.GetBool(Id(365)) ? 2 : 0);
  r.dBetonVolumeWeight = model.GetDouble(Id(366));
  r.dWaterVolumeWeight = model.GetDouble(Id(367));
  LoadFromRecord();
  if (CWnd* merge = GetDlgItem(kMerge)) merge->EnableWindow(r.IF_WATERK == 1);
}

V_Dlg_CalPara_Load_Twin* V_Dlg_CalPara_Load::TwinPage(int tab) const {
  if (m_tabs.GetPageCount() <= tab) return nullptr;
  return dynamic_cast<V_Dlg_CalPara_Load_Twin*>(m_tabs.GetPage(tab));
}

V_Dlg_CalPara_Load_Forever* V_Dlg_CalPara_Load::QuasiPage() const {
  if (m_tabs.GetPageCount() <= 2) return nullptr;
  return dynamic_cast<V_Dlg_CalPara_Load_Forever*>(m_tabs.GetPage(2));
}

void V_Dlg_CalPara_Load::CreatePages() {
  if (m_tabs.GetPageCount() > 0) return;
  auto* standard = new V_Dlg_CalPara_Load_Standard;
  auto* basic = new V_Dlg_CalPara_Load_Base;
  auto* quasi = new V_Dlg_CalPara_Load_Forever;
  for (V_Dlg_CalPara_LoadGridPage* p : {static_cast<V_Dlg_CalPara_LoadGridPage*>(standard),
                                        static_cast<V_Dlg_CalPara_LoadGridPage*>(basic),
                                        static_cast<V_Dlg_CalPara_LoadGridPage*>(quasi)})
    p->m_owner = this;
  standard->m_nNewRowMark = basic->m_nNewRowMark = m_nLoadSource != 0 ? 1 : 0;
  m_tabs.AddPage(standard, 3126, Say(L"标准组合", L"Standard combinations"));
  m_tabs.AddPage(basic, 3127, Say(L"基本组合", L"Basic combinations"));
  m_tabs.AddPage(quasi, 3125, Say(L"准永久组合", L"Quasi-permanent combinations"));
  m_tabs.InitPages();
}

bool V_Dlg_CalPara_Load::CommitRows() {
  std::vector<LoadZhuHeItem> rows;
  for (const LoadZhuHeItem& r : m_rows)
    if (r.nType == 0) rows.push_back(r);
  if (m_tabs.GetPageCount() > 0) {
    if (!TwinPage(0)->CollectRows(rows) || !TwinPage(1)->CollectRows(rows) || !QuasiPage()->CollectRow(rows))
      return false;
  }
  m_rows = std::move(rows);
  return true;
}

double V_Dlg_CalPara_Load::EditValue(int id) const {
  CString text;
  GetDlgItemText(id, text);
  // A text that is no number keeps the factor last taken.
  double v = id == kBasicFactor ? m_dBasicFactor : m_dStandardFactor;
  ParseRealNumber(text, v);
  return v;
}

bool V_Dlg_CalPara_Load::IsTicked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

void V_Dlg_CalPara_Load::ApplyWaterSwitch(int on, int which) {
  if (m_tabs.GetPageCount() == 0) return;
  TwinPage(0)->ApplyWaterToGrid(on, EditValue(kStandardFactor), which);
  TwinPage(1)->ApplyWaterToGrid(on, EditValue(kBasicFactor), which, on == 1 ? (IsTicked(kMerge) ? 1 : 0) : 0);
}

void V_Dlg_CalPara_Load::AddOrDeleteRow(int add) {
  if (!UpdateData(TRUE) || m_tabs.GetPageCount() == 0) return;
  const int tab = m_tabs.GetCurSel();
  if (tab == 0) TwinPage(0)->AddOrDeleteGridRow(add, m_dStandardFactor, m_nHighWater, m_nLowWater);
  else if (tab == 1) TwinPage(1)->AddOrDeleteGridRow(add, m_dBasicFactor, m_nHighWater, m_nLowWater);
}

void V_Dlg_CalPara_Load::RebuildGrids() {
  if (m_tabs.GetPageCount() == 0) return;
  TwinPage(0)->BuildGrid();
  TwinPage(1)->BuildGrid();
  QuasiPage()->BuildGrid();
}

void V_Dlg_CalPara_Load::OnDefaultCombinations() {
  if (!UpdateData(TRUE)) return;
  if (m_pOption != nullptr && m_pOption->m_hWnd != nullptr) m_pOption->ApplyOptions();
  const StandardOptionData option = m_pOption != nullptr ? m_pOption->m_option : StandardOptionData();
  const int code = QGetBuildingCodeType();
  std::vector<LoadZhuHeItem> built;
  auto run = [&](auto& table, int& source) {
    LoadCombFactors factors;
    LoadCombSwitches switches;
    GetCombinationSettings(source, factors, switches);
    table.SetOption(option);
    table.SetSwitches(switches);
    double twelve[12];
    for (int i = 0; i < 12; ++i) twelve[i] = factors[i];
    table.SetFactors(twelve, 1);
    table.SetWaterOptions(m_nHighWater, m_nLowWater, m_dStandardFactor, m_dBasicFactor, m_nMergeHighWater);
    table.Generate();
    built.assign(table.Rows(), table.Rows() + table.Count());
  };
  if (code == 1) {
    LoadZhuHeTableEU table;
    int source = 1;  // the page's own load source stays
    run(table, source);
  } else if (code == 2) {
    LoadZhuHeTableUS table;
    run(table, m_nLoadSource);
  } else {
    std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
    for (LoadZhuHeItem& r : table) InitLoadZhuHeItem(r);
    int count = 0;
    BuildCombinationRows(table.data(), count, m_nLoadSource, m_nHighWater, m_nLowWater, m_dStandardFactor,
                         m_dBasicFactor, m_nMergeHighWater);
    built.assign(table.begin(), table.begin() + std::clamp(count, 0, kLoadZhuHeRows));
  }
  m_rows = std::move(built);
  RebuildGrids();
}

void V_Dlg_CalPara_Load::OnExportTable() {
  if (!CommitRows()) return;
  LoadZhuHeFile file;
  if (m_rows.size() > file.m_rows.size()) file.m_rows.resize(m_rows.size());
  std::copy(m_rows.begin(), m_rows.end(), file.m_rows.begin());
  file.m_count = static_cast<int>(m_rows.size());
  file.Export();
}

void V_Dlg_CalPara_Load::OnImportTable() {
  LoadZhuHeFile file;
  file.Import();
  if (file.m_count <= 0) return;
  m_rows.assign(file.m_rows.begin(), file.m_rows.begin() + file.m_count);
  RebuildGrids();
}

void V_Dlg_CalPara_Load::OnDefenceGradeChange() {
  static const int loads[8] = {0, 210, 140, 75, 0, 40, 0, 30};
  const int index = m_defence.GetCurSel();
  if (index < 0 || index > 7) return;
  m_nStaticLoad = loads[index];
  CString text;
  text.Format(L"%d", m_nStaticLoad);
  SetDlgItemText(kStaticLoad, text);
}

// A changed water factor of the standard (page 0) or basic (page 1) combinations goes to its grid's water columns.
void V_Dlg_CalPara_Load::OnWaterFactorKillFocus(int control, int page, double& stored) {
  const double x = EditValue(control);
  if (std::fabs(x - stored) < 0.001) return;
  if ((IsTicked(kLowWater) || IsTicked(kHighWater)) && TwinPage(page) != nullptr) {
    V_Dlg_CalPara_Load_Twin* p = TwinPage(page);
    p->SetWaterFactor(x, IsTicked(kLowWater), IsTicked(kHighWater), p->m_nLowWaterCol, p->m_nHighWaterCol);
  }
  stored = x;
}

void V_Dlg_CalPara_Load::OnStandardFactorKillFocus() { OnWaterFactorKillFocus(kStandardFactor, 0, m_dStandardFactor); }

void V_Dlg_CalPara_Load::OnBasicFactorKillFocus() { OnWaterFactorKillFocus(kBasicFactor, 1, m_dBasicFactor); }

BOOL V_Dlg_CalPara_Load::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\水浮力人防荷载组合计算参数页.htm");
}

BOOL V_Dlg_CalPara_Load::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED) {
    switch (id) {
      case kDefault: OnDefaultCombinations(); return TRUE;
      case kAddRow: AddOrDeleteRow(1); return TRUE;
      case kDeleteRow: AddOrDeleteRow(0); return TRUE;
      case kImport: OnImportTable(); return TRUE;
      case kExport: OnExportTable(); return TRUE;
      case kLowWater: ApplyWaterSwitch(IsTicked(kLowWater) ? 1 : 0, 1); return TRUE;
      case kHighWater:
        ApplyWaterSwitch(IsTicked(kHighWater) ? 1 : 0, 2);
        if (CWnd* merge = GetDlgItem(kMerge)) merge->EnableWindow(IsTicked(kHighWater));
        return TRUE;
      case kMerge:
        if (TwinPage(1) != nullptr) TwinPage(1)->ApplyWaterToGrid(1, EditValue(kBasicFactor), 2, IsTicked(kMerge) ? 1 : 0);
        return TRUE;
      default: break;
    }
  } else if (code == CBN_SELCHANGE && id == kDefence) {
    OnDefenceGradeChange();
    return TRUE;
  } else if (code == EN_KILLFOCUS && id == kStandardFactor) {
    OnStandardFactorKillFocus();
    return TRUE;
  } else if (code == EN_KILLFOCUS && id == kBasicFactor) {
    OnBasicFactorKillFocus();
    return TRUE;
  }
  return V_ChildDlg_Base::OnCommand(wParam, lParam);
}

BOOL V_Dlg_CalPara_Load::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // The tab control shows the page of the tab picked.
  if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam); hdr != nullptr && hdr->idFrom == kTabs &&
                                                                 hdr->code == TCN_SELCHANGE)
    m_tabs.SelectPage(m_tabs.GetCurSel());
  return V_ChildDlg_Base::OnNotify(wParam, lParam, pResult);
}
