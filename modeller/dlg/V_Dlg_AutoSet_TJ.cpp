/*
 * Edits the automatic layout parameters of strip footings, held in m_rec. ShowRecord rounds the
 * stored sizes to whole millimetres for the controls, and ValidateAndCollect writes a size back
 * only if its shown number was changed, so opening and confirming the page doesn't alter
 * fractions. ExportStoredPara and ImportPara exchange the record with a JCParaModel, except for
 * the bottom level and its reference, which stay in the record.
 */
#include "dlg/V_Dlg_AutoSet_TJ.h"

#include "model/JCParaModel.h"
#include "winapi/WinUser.h"

#include <cmath>

namespace {

using D = V_Dlg_AutoSet_TJ;
// The numbers are plain ids shared by ExportStoredPara and ImportPara; both must use the same one
// for a field.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }
// Rounds to the nearest millimetre. It serves both for showing a size and for testing whether it
// was edited; with two different roundings an untouched field would look changed.
int Whole(double mm) { return static_cast<int>(std::lround(mm)); }

}  // namespace

// Registers once; later page objects find the template and leave it as it is.
void RegisterStripAutoPageTemplate() {
  if (ui::FindDialogTemplate(D::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = D::kTemplate;
  PageTemplateItems b{t};
  b.label(Say(L"条形基础类型：", L"Strip footing type:"));
  b.add(D::kType, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"毛石条基", L"Rubble strip footings"));
  b.label(Say(L"基础台阶宽(mm)：", L"Step width(mm):"));
  b.edit(D::kStepWidth);
  b.label(Say(L"基础台阶高(mm)：", L"Step height(mm):"));
  b.edit(D::kStepHeight);
  b.label(Say(L"毛石条基顶部宽(mm)：", L"Rubble footing top width(mm):"));
  b.edit(D::kTopWidth);
  b.label(Say(L"砖放脚宽", L"Brick footing offset"));
  b.label(Say(L"无砂浆缝(mm)：", L"Without mortar joint(mm):"));
  b.edit(D::kBrick);
  b.label(Say(L"有砂浆缝(mm)：", L"With mortar joint(mm):"));
  b.edit(D::kBrickJoint);
  b.label(Say(L"其它参数", L"Other parameters"));
  b.label(Say(L"无筋基础台阶宽高比 1：", L"Plain footing step width/height 1:"));
  b.edit(D::kRatio);
  b.label(Say(L"条形基础底板最小配筋率(%)：", L"Strip footing minimum steel ratio(%):"), true);
  b.edit(D::kMinSteel, true);
  // The first button of the group has index 0 and the second index 1, the values kept in isBGAbs.
  // The group ends at the column loads box, which has WS_GROUP itself.
  b.add(D::kRelColumn, ui::CtlKind::Button, Say(L"相对于柱底", L"Relative to the column base"), BS_AUTORADIOBUTTON | WS_GROUP, true);
  b.add(D::kRelZero, ui::CtlKind::Button, Say(L"相对于结构正负0", L"Relative to the structure's ±0"), BS_AUTORADIOBUTTON, true);
  b.label(Say(L"基底标高(m)：", L"Bottom level(m):"), true);
  b.edit(D::kElevation, true);
  b.add(D::kColumnLoads, ui::CtlKind::Button, Say(L"条基自动布置与计算考虑柱荷载的分配", L"Strip auto layout and design share the column loads"), BS_AUTOCHECKBOX | WS_GROUP);
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_AutoSet_TJ, V_ChildDlg_Base)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_AutoSet_TJ::V_Dlg_AutoSet_TJ(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  // Has to happen before the window is created, as the base class was given only the template's
  // id.
  RegisterStripAutoPageTemplate();
  m_bEscToParent = TRUE;
}

// Keep each range check directly after the transfer of its control: on failure the focus goes to
// the control exchanged last. Members read before the failure have changed by then, but the record
// has not.
void V_Dlg_AutoSet_TJ::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kType, m_nType);
  DDX_Text(pDX, kStepWidth, m_nStepWidth);
  DDV_MinMaxInt(pDX, m_nStepWidth, 10, 10000);
  DDX_Text(pDX, kStepHeight, m_nStepHeight);
  DDV_MinMaxInt(pDX, m_nStepHeight, 10, 10000);
  DDX_Text(pDX, kTopWidth, m_nTopWidth);
  DDV_MinMaxInt(pDX, m_nTopWidth, 10, 10000);
  DDX_Text(pDX, kBrick, m_nBrick);
  DDV_MinMaxInt(pDX, m_nBrick, 10, 1000);
  DDX_Text(pDX, kBrickJoint, m_nBrickJoint);
  DDV_MinMaxInt(pDX, m_nBrickJoint, 10, 1000);
  DDX_Text(pDX, kRatio, m_dRatio);
  DDV_MinMaxDouble(pDX, m_dRatio, 0.1, 10);
  DDX_Radio(pDX, kRelColumn, m_nBGAbs);
  DDX_Text(pDX, kElevation, m_dElevation);
  DDV_MinMaxDouble(pDX, m_dElevation, -500, 500);
  DDX_Check(pDX, kColumnLoads, m_bColumnLoads);
}

BOOL V_Dlg_AutoSet_TJ::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // The position is the stored nTJType, from 0 for lime-soil over 2 for reinforced concrete to 6
  // for concrete and rubble; a new type belongs at the end, or stored numbers would change
  // meaning.
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kType)))
    for (const wchar_t* s : {Say(L"灰土基础", L"Lime-soil footing"), Say(L"素混凝土基础", L"Plain concrete footing"), Say(L"钢筋混凝土基础", L"Reinforced concrete footing"), Say(L"带卧梁钢筋混凝土基础", L"Reinforced concrete footing with ground beam"),
                             Say(L"毛石、片石基础", L"Rubble stone footing"), Say(L"砖基础", L"Brick footing"), Say(L"钢混毛石基础", L"Reinforced concrete and rubble footing")})
      list->AddString(s);
  // Follows the filling of the list, so that the stored type's entry is there to be selected.
  ShowRecord();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kStepWidth),
                          L"用来调整毛石基础放角的尺寸，用户应按毛石的尺寸来填写。其初始值为150；");
  m_toolTip.AddWindowTool(GetDlgItem(kStepHeight),
                          L"用来调整毛石基础放角的尺寸，用户应按毛石的尺寸来填写。其初始值为300；");
  const wchar_t* brick = L"是砖放脚的模数，其初始值为，对于普通粘土砖，无砂浆缝可填60，有砂浆缝填65；";
  m_toolTip.AddWindowTool(GetDlgItem(kBrick), brick);
  m_toolTip.AddWindowTool(GetDlgItem(kBrickJoint), brick);
  m_toolTip.AddWindowTool(GetDlgItem(kRatio), L"用来设置无筋基础台阶宽高比，其初始值为1：1.5；");
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  return TRUE;
}

void V_Dlg_AutoSet_TJ::ShowRecord() {
  m_nType = m_rec.nTJType;
  // A reference other than 0 or 1 becomes -1, which leaves both buttons unchecked.
  m_nBGAbs = m_rec.isBGAbs == 0 || m_rec.isBGAbs == 1 ? m_rec.isBGAbs : -1;
  m_nStepWidth = Whole(m_rec.bstone);
  m_nStepHeight = Whole(m_rec.hstone);
  m_nTopWidth = Whole(m_rec.topwstone);
  m_nBrick = Whole(m_rec.brickw);
  m_nBrickJoint = Whole(m_rec.brickw2);
  m_bColumnLoads = m_rec.nColumnLoad;
  m_dRatio = m_rec.TJtana;
  m_dElevation = m_rec.bg;
  // Without a window the members alone are set, and OnInitDialog repeats the call.
  if (m_hWnd != nullptr) UpdateData(FALSE);
}

int V_Dlg_AutoSet_TJ::ValidateAndCollect() {
  // With no window there is no input to check, so the record counts as valid as it stands.
  if (m_hWnd == nullptr) return 1;
  // A failed range check ends the method before the first write to the record.
  if (!UpdateData(TRUE)) return 0;
  m_rec.nTJType = m_nType;
  // Whole millimetres left as shown keep the values they stand for.
  auto take = [](double& stored, int shown) {
    // A stored 149.7 is shown as 150: if 150 is still there, 149.7 stays, while 160 replaces it.
    if (shown != Whole(stored)) stored = shown;
  };
  take(m_rec.bstone, m_nStepWidth);
  take(m_rec.hstone, m_nStepHeight);
  take(m_rec.topwstone, m_nTopWidth);
  take(m_rec.brickw, m_nBrick);
  take(m_rec.brickw2, m_nBrickJoint);
  m_rec.TJtana = m_dRatio;
  // Only index 0 gives 0; with neither button checked the index is -1 and 1 is stored.
  m_rec.isBGAbs = m_nBGAbs == 0 ? 0 : 1;
  m_rec.bg = m_dElevation;
  m_rec.nColumnLoad = m_bColumnLoads;
  return 1;
}

void V_Dlg_AutoSet_TJ::ExportPara(JCParaModel& model) {
  // Should a check fail, the export below sends the record's earlier values.
  ValidateAndCollect();
  ExportStoredPara(model);
}

void V_Dlg_AutoSet_TJ::ExportStoredPara(JCParaModel& model) {
  // Unlike the sizes, which go out unrounded, the type is sent as its list position.
  model.SetInt(Id(101), m_rec.nTJType);
  model.SetDouble(Id(102), m_rec.topwstone);
  model.SetDouble(Id(103), m_rec.bstone);
  model.SetDouble(Id(104), m_rec.hstone);
  model.SetDouble(Id(105), m_rec.brickw);
  model.SetDouble(Id(106), m_rec.brickw2);
  model.SetDouble(Id(107), m_rec.TJtana);
  model.SetBool(Id(108), m_rec.nColumnLoad);
}

void V_Dlg_AutoSet_TJ::ImportPara(const JCParaModel& model) {
  m_rec.nTJType = model.GetInt(Id(101));
  m_rec.topwstone = model.GetDouble(Id(102));
  m_rec.bstone = model.GetDouble(Id(103));
  m_rec.hstone = model.GetDouble(Id(104));
  m_rec.brickw = model.GetDouble(Id(105));
  m_rec.brickw2 = model.GetDouble(Id(106));
  m_rec.TJtana = model.GetDouble(Id(107));
  m_rec.nColumnLoad = model.GetBool(Id(108));
  // Brings the imported values into the controls at once; otherwise the next ValidateAndCollect
  // would write the old entries back over them.
  ShowRecord();
}

BOOL V_Dlg_AutoSet_TJ::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\条基自动布置参数页.htm");
}
