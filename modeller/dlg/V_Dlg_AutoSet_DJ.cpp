/*
 * Edits the automatic layout parameters of isolated footings, with m_rec as the one lasting copy.
 * ShowRecord takes the record into the control members and on into the window; ValidateAndCollect
 * goes back the same way, and DoDataExchange does the transfer and the range checks in between.
 * ExportStoredPara and ImportPara carry part of the record to and from a JCParaModel under fixed
 * numbers. Footing type, steel ratio, bottom level, its reference and the centre/centroid choice
 * stay out of the model and live in the record alone.
 */
#include "dlg/V_Dlg_AutoSet_DJ.h"

#include "model/JCParaModel.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>

namespace {

using AutoSetDj = V_Dlg_AutoSet_DJ;
// The parameters are addressed by bare number, so the same number must stand for the same field in
// ExportStoredPara and ImportPara; the compiler can't notice a mismatch.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

}  // namespace

// The constructor calls this for every page object; from the second call on the template is found
// and nothing is added twice.
void RegisterFootingAutoPageTemplate() {
  if (ui::FindDialogTemplate(AutoSetDj::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = AutoSetDj::kTemplate;
  PageTemplateItems b{t};
  b.label(Say(L"独立基础类型：", L"Footing type:"), true);
  b.add(AutoSetDj::kType, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST, true);
  b.label(Say(L"最小高度(mm)：", L"Minimum height(mm):"));
  b.edit(AutoSetDj::kMinHeight);
  b.label(Say(L"锥形基础坡度(规范8.2.1)  1：", L"Tapered footing slope (GB 50007-2011 8.2.1)  1:"));
  b.edit(AutoSetDj::kSlope);
  b.label(Say(L"独基底面长宽比：", L"Footing length/width ratio:"));
  b.edit(AutoSetDj::kRatio);
  b.label(Say(L"* 输入0 根据柱子尺寸自动调整长宽比", L"* 0 sets the ratio from the column size"));
  b.add(AutoSetDj::kLineLoads, ui::CtlKind::Button, Say(L"计算独基时考虑基础底面范围内的线荷载作用", L"Line loads within the footing base"), BS_AUTOCHECKBOX);
  b.label(Say(L"独立基础底板最小配筋率(%)：", L"Footing minimum steel ratio(%):"), true);
  b.edit(AutoSetDj::kMinSteel, true);
  b.label(Say(L"承载力计算时基础底面受拉面积/基础底面积(0~0.3)：", L"Base area without pressure / base area in bearing checks(0~0.3):"));
  b.edit(AutoSetDj::kTension);
  // WS_GROUP opens a radio group and the order of adding gives the index DDX_Radio uses: 0 for the
  // column base, 1 for ±0. The group runs until the next control with WS_GROUP, here kCentre, so a
  // radio button put in between would join it.
  b.add(AutoSetDj::kRelColumn, ui::CtlKind::Button, Say(L"相对于柱底", L"Relative to the column base"), BS_AUTORADIOBUTTON | WS_GROUP, true);
  b.add(AutoSetDj::kRelZero, ui::CtlKind::Button, Say(L"相对于结构正负0", L"Relative to the structure's ±0"), BS_AUTORADIOBUTTON, true);
  b.label(Say(L"基底标高(m)：", L"Bottom level(m):"), true);
  b.edit(AutoSetDj::kElevation, true);
  b.label(Say(L"基础布置方式", L"Footing placed at"), true);
  b.add(AutoSetDj::kCentre, ui::CtlKind::Button, Say(L"中心", L"Centre"), BS_AUTORADIOBUTTON | WS_GROUP, true);
  b.add(AutoSetDj::kCentroid, ui::CtlKind::Button, Say(L"重心", L"Centroid"), BS_AUTORADIOBUTTON, true);
  b.label(Say(L"阶形基础阶数：", L"Steps of stepped footings:"));
  // WS_GROUP on this list ends the centre/centroid group above.
  b.add(AutoSetDj::kSteps, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP);
  b.label(Say(L"剪切系数：", L"Shear factor:"));
  b.edit(AutoSetDj::kShear);
  b.add(AutoSetDj::kSquareCut, ui::CtlKind::Button, Say(L"按规范8.2.7单柱正方形独基进行剪切计算", L"Shear of square single-column footings by GB 50007-2011 8.2.7"), BS_AUTOCHECKBOX);
  b.label(Say(L"自动布置放大系数：", L"Auto layout magnification factor:"));
  b.edit(AutoSetDj::kEnlarge);
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_AutoSet_DJ, V_ChildDlg_Base)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_AutoSet_DJ::V_Dlg_AutoSet_DJ(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  // The base class has only received the template's id so far; the template itself has to exist
  // before the window is created from it.
  RegisterFootingAutoPageTemplate();
  m_bEscToParent = TRUE;
}

// Sorts a stored height into four bands, each holding one value of StepCode: 300 gives 0, 600
// gives 1, 1000 gives 2 and 10000 gives 3. The edges are 500/501, 899/900 and 9999/10000.
// StepIndex(StepCode(i)) must stay i for 0 to 3, or a list choice would come back as another one.
int V_Dlg_AutoSet_DJ::StepIndex(int hminJS) {
  if (hminJS <= 500) return 0;
  if (hminJS <= 899) return 1;
  return hminJS < 10000 ? 2 : 3;
}

int V_Dlg_AutoSet_DJ::StepCode(int index) {
  static const int codes[4] = {300, 600, 1000, 10000};
  // The clamp keeps the table access in bounds when the list has no selection: index -1 gives 300.
  return codes[std::clamp(index, 0, 3)];
}

// Each DDV call has to follow the DDX call of its own control, since a failed check puts the focus
// on the control exchanged last. A failure makes UpdateData return FALSE with the earlier members
// already overwritten, which is why the record is filled only afterwards.
void V_Dlg_AutoSet_DJ::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kType, m_nType);
  DDX_Text(pDX, kMinHeight, m_nMinHeight);
  DDV_MinMaxInt(pDX, m_nMinHeight, 10, 10000);
  DDX_Text(pDX, kSlope, m_dSlope);
  DDV_MinMaxDouble(pDX, m_dSlope, 3, 100);
  DDX_Text(pDX, kRatio, m_dRatio);
  // The lower limit lies below zero so that 0, the entry for a ratio taken from the column size,
  // passes.
  DDV_MinMaxDouble(pDX, m_dRatio, -0.1, 100);
  DDX_Check(pDX, kLineLoads, m_bLineLoads);
  DDX_Text(pDX, kMinSteel, m_dMinSteel);
  DDV_MinMaxDouble(pDX, m_dMinSteel, 0.01, 0.5);
  DDX_Text(pDX, kTension, m_dTension);
  DDV_MinMaxDouble(pDX, m_dTension, 0, 0.3);
  DDX_Radio(pDX, kRelColumn, m_nBGAbs);
  DDX_Text(pDX, kElevation, m_dElevation);
  DDV_MinMaxDouble(pDX, m_dElevation, -500, 500);
  DDX_Radio(pDX, kCentre, m_nSetType);
  DDX_CBIndex(pDX, kSteps, m_nStep);
  DDX_Text(pDX, kShear, m_dShear);
  DDV_MinMaxDouble(pDX, m_dShear, 0.01, 100);
  DDX_Check(pDX, kSquareCut, m_bSquareCut);
  DDX_Text(pDX, kEnlarge, m_dEnlarge);
  DDV_MinMaxDouble(pDX, m_dEnlarge, 1, 2);
}

BOOL V_Dlg_AutoSet_DJ::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // The position in this list is the stored nDJType, from 0 for tapered cast in place to 3 for
  // stepped precast, so the order can't change without changing the meaning of stored records.
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kType)))
    for (const wchar_t* s : {Say(L"锥形现浇", L"Tapered, cast in place"), Say(L"锥形预制", L"Tapered, precast"), Say(L"阶形现浇", L"Stepped, cast in place"), Say(L"阶形预制", L"Stepped, precast")}) list->AddString(s);
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kSteps)))
    for (const wchar_t* s : {L"1", L"2", L"3", Say(L"自动计算", L"Automatic")}) list->AddString(s);
  // Comes after both lists are filled, because an index can only be selected once its entry
  // exists.
  ShowRecord();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(
      GetDlgItem(kMinHeight),
      L"指程序确定独立基础起算高度。若冲切计算不能满足要求时，程序自动按照100mm的尺度逐渐增加基础各阶；");
  m_toolTip.AddWindowTool(
      GetDlgItem(kRatio),
      L"用来调整基础底板长和宽的比值。其初始值为1。该值仅对单柱基础起作用；输入0 根据柱子尺寸自动调整长宽比");
  m_toolTip.AddWindowTool(GetDlgItem(kSlope),
                          L"按照规范8.2.1第一条输入锥形基础坡度控制比例，不大于1:3,即输入值应大于等于3.0");
  m_toolTip.AddWindowTool(
      GetDlgItem(kTension),
      L"程序在计算基础底面积时允许基础底面局部不受压。填0时全底面受压（相当于规范中偏心距e<b/6）情况;");
  m_toolTip.AddWindowTool(
      GetDlgItem(kLineLoads),
      L"如果选择此项，则计算独立基础时取节点荷载和独立基础底面范围内的线荷载矢量和作为计算依据，否则不考虑线荷载;");
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  return TRUE;
}

void V_Dlg_AutoSet_DJ::ShowRecord() {
  m_nType = m_rec.nDJType;
  m_bLineLoads = m_rec.bDJCountNetLoad;
  // Index -1 checks neither button, so a value other than 0 and 1 is not shown as one of them.
  m_nBGAbs = m_rec.isBGAbs == 0 || m_rec.isBGAbs == 1 ? m_rec.isBGAbs : -1;
  m_nSetType = m_rec.nSetType != 0 ? 1 : 0;
  m_nMinHeight = static_cast<int>(std::lround(m_rec.hmindj));
  // A stored slope of 2.5 appears as 3, and the next successful ValidateAndCollect writes that 3
  // into the record.
  m_dSlope = std::max(m_rec.gbxs, 3.0);
  m_dRatio = m_rec.s_b;
  m_dMinSteel = m_rec.Romin_DJ;
  m_dTension = m_rec.pullarea;
  m_dElevation = m_rec.bg;
  m_nStep = StepIndex(m_rec.hminJS);
  m_dShear = m_rec.fJQXS;
  m_bSquareCut = m_rec.nSquareCut;
  m_dEnlarge = m_rec.Auto_Blp;
  // Before the window exists only the members are set; OnInitDialog calls ShowRecord again to fill
  // the controls.
  if (m_hWnd != nullptr) UpdateData(FALSE);
}

int V_Dlg_AutoSet_DJ::ValidateAndCollect() {
  // A page whose window was never created has nothing to read; the record stands and counts as
  // valid.
  if (m_hWnd == nullptr) return 1;
  if (!UpdateData(TRUE)) return 0;
  m_rec.nDJType = m_nType;
  // A height left as shown (whole millimetres) keeps the value it holds.
  if (m_nMinHeight != std::lround(m_rec.hmindj)) m_rec.hmindj = m_nMinHeight;
  m_rec.gbxs = m_dSlope;
  m_rec.s_b = m_dRatio;
  m_rec.bDJCountNetLoad = m_bLineLoads;
  m_rec.Romin_DJ = m_dMinSteel;
  m_rec.pullarea = m_dTension;
  // Index 0 is stored as 0; 1, and also -1 for neither button checked, as 1.
  m_rec.isBGAbs = m_nBGAbs == 0 ? 0 : 1;
  m_rec.bg = m_dElevation;
  m_rec.nSetType = m_nSetType == 0 ? 0 : 1;
  // With hminJS at 450 the list shows "1"; left there, 450 stays instead of becoming 300, while
  // choosing "2" stores 600.
  if (m_nStep != StepIndex(m_rec.hminJS)) m_rec.hminJS = StepCode(m_nStep);  // a step count left as shown stays
  m_rec.fJQXS = m_dShear;
  m_rec.nSquareCut = m_bSquareCut;
  m_rec.Auto_Blp = m_dEnlarge;
  return 1;
}

void V_Dlg_AutoSet_DJ::ExportPara(JCParaModel& model) {
  // If a check fails, the record still has its earlier values and those are what the model
  // receives.
  ValidateAndCollect();
  ExportStoredPara(model);
}

void V_Dlg_AutoSet_DJ::ExportStoredPara(JCParaModel& model) {
  model.SetDouble(Id(151), m_rec.hmindj);
  // The model gets the list index, not the height: 600 goes out as 1.
  model.SetInt(Id(152), StepIndex(m_rec.hminJS));
  model.SetDouble(Id(153), m_rec.s_b);
  model.SetDouble(Id(154), m_rec.fJQXS);
  model.SetBool(Id(155), m_rec.nSquareCut);
  model.SetDouble(Id(156), m_rec.gbxs);
  model.SetDouble(Id(157), m_rec.Auto_Blp);
  model.SetDouble(Id(158), m_rec.pullarea);
  model.SetBool(Id(159), m_rec.bDJCountNetLoad);
}

void V_Dlg_AutoSet_DJ::ImportPara(const JCParaModel& model) {
  m_rec.hmindj = model.GetDouble(Id(151));
  const int step = model.GetInt(Id(152));
  // The index turns back into its band's code, so a height of 450 exported as 0 returns as 300. An
  // index outside 0-3 leaves hminJS alone.
  if (step >= 0 && step <= 3) m_rec.hminJS = StepCode(step);
  m_rec.s_b = model.GetDouble(Id(153));
  m_rec.fJQXS = model.GetDouble(Id(154));
  m_rec.nSquareCut = model.GetBool(Id(155));
  m_rec.gbxs = model.GetDouble(Id(156));
  m_rec.Auto_Blp = model.GetDouble(Id(157));
  m_rec.pullarea = model.GetDouble(Id(158));
  m_rec.bDJCountNetLoad = model.GetBool(Id(159));
  // Replaces what the controls show, including entries not yet collected.
  ShowRecord();
}

BOOL V_Dlg_AutoSet_DJ::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\独基自动布置参数页.htm");
}
