/*
 * Edits the automatic layout and calculation parameters of pile caps, kept in the two records
 * m_rec and m_cal. Most controls pass through DoDataExchange, but pile spacing and edge distance
 * go through DistanceText and ReadDistance, because the sign of the stored number tells its unit:
 * positive for mm, otherwise pile diameters. Beside the records the page remembers one value per
 * unit for both distances, loaded in the constructor and saved by WriteSettings, so that switching
 * the unit list can bring back the earlier number. ValidateAndCollect works on copies and commits
 * them together at its end.
 */
#include "dlg/V_Dlg_AutoSet_Dais.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/DefinitionServices.h"
#include "model/JCParaModel.h"
#include "session/ModellerGlobals.h"
#include "winapi/WinUser.h"

#include <cmath>

namespace {

using D = V_Dlg_AutoSet_Dais;
// Turns a bare number into a model parameter id; export and import have to agree on the numbers.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

// The value in the edit: a multiple of the pile diameter from its negative, else mm.
CString DistanceText(double stored, int& mm, double& diameters, int& unit) {
  // Only the remembered value of the unit in use is written; the other keeps what it had. For
  // example 1499.6 gives unit 0 and "1500", and -2.54 gives unit 1 and "2.5". Zero falls into the
  // diameter branch and shows as "0.0".
  if (stored > 0) {
    unit = 0;
    mm = static_cast<int>(std::lround(stored));
    return Text(static_cast<long>(mm));
  }
  unit = 1;
  diameters = std::fabs(stored);
  return Text(L"%.1f", diameters);
}

// A distance typed in its unit within its limits: stored (negative for diameters) and remembered.
bool ReadDistance(CWnd* page, int editId, int unit, double diaMin, double diaMax, double& stored, int& mm,
                  double& diameters) {
  CString text;
  page->GetDlgItemText(editId, text);
  // Left as shown in its unit, the stored distance stays (not rounded to the shown digits).
  int shownMm = mm, shownUnit = unit;
  // DistanceText writes through its reference arguments, so it gets copies; the comparison must
  // not alter the caller's values or unit.
  double shownDiameters = diameters;
  // With -2.54 stored and "2.5" still in the edit, -2.54 is kept; typing "2.6" stores -2.6. The
  // unit has to match too, since the same digits under the other unit mean another distance. This
  // return comes before the range check, so a stored distance that was left alone is accepted
  // whatever its size.
  if (CString(text).Trim() == DistanceText(stored, shownMm, shownDiameters, shownUnit) && shownUnit == unit) return true;
  const double v = RealOrNaN(text);
  const bool inDiameters = unit == 1;
  if (!CheckInputRange(page, v, inDiameters ? diaMin : 150.0, inDiameters ? diaMax : 10000.0, 5, 0.0)) {
    // These edits are not part of DoDataExchange, so the focus is set here by hand; the whole text
    // is selected, ready to be typed over.
    if (CWnd* edit = page->GetDlgItem(editId)) {
      edit->SetFocus();
      static_cast<CEdit*>(edit)->SetSel(0, -1);
    }
    return false;
  }
  if (inDiameters) {
    diameters = v;
    // Both callers pass a lower limit above zero, so the negated value is truly negative and reads
    // back as diameters: 4 is stored as -4.
    stored = -v;
  } else {
    // The record keeps the fraction, while the remembered value is whole: 1500.4 is stored as
    // typed and remembered as 1500.
    stored = v;
    mm = static_cast<int>(std::lround(v));
  }
  return true;
}

}  // namespace

// Does nothing once the template is registered, so creating several page objects is harmless to
// the registry.
void RegisterCapAutoPageTemplate() {
  if (ui::FindDialogTemplate(D::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = D::kTemplate;
  PageTemplateItems b{t};
  b.label(Say(L"最小高度(mm)：", L"Minimum height(mm):"));
  b.edit(D::kMinHeight);
  b.label(Say(L"桩间距：", L"Pile spacing:"));
  b.edit(D::kSpacing);
  b.add(D::kSpacingUnit, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"桩边距：", L"Edge distance:"));
  b.edit(D::kEdge);
  b.add(D::kEdgeUnit, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST);
  b.label(Say(L"承台尺寸模数(mm)：", L"Cap size module(mm):"));
  b.edit(D::kModule);
  b.label(Say(L"承台形状", L"Cap shape"));
  // The order within a radio pair is the stored value: stepped 0 and tapered 1, then precast 0 and
  // cast in place 1. WS_GROUP on the first button of a pair separates it from the pair before.
  b.add(D::kStepped, ui::CtlKind::Button, Say(L"阶梯形", L"Stepped"), BS_AUTORADIOBUTTON | WS_GROUP);
  b.add(D::kTapered, ui::CtlKind::Button, Say(L"倒锥形", L"Tapered"), BS_AUTORADIOBUTTON);
  b.label(Say(L"施工方法", L"Construction"));
  b.add(D::kPrecast, ui::CtlKind::Button, Say(L"预制", L"Precast"), BS_AUTORADIOBUTTON | WS_GROUP);
  b.add(D::kCastInPlace, ui::CtlKind::Button, Say(L"现浇", L"Cast in place"), BS_AUTORADIOBUTTON);
  b.label(Say(L"四桩及四桩以上矩形承台", L"Rectangular caps of four piles or more"));
  b.label(Say(L"承台阶数：", L"Cap steps:"));
  b.edit(D::kSteps);
  b.label(Say(L"承台阶高(mm)：", L"Cap step height(mm):"));
  b.edit(D::kStepHeight);
  // WS_GROUP here closes the precast/cast in place pair; the corner slope box and the pile type
  // button below do the same for the pairs before them.
  b.add(D::kLineLoads, ui::CtlKind::Button, Say(L"考虑承台范围内的线荷载作用", L"Line loads within the cap"), BS_AUTOCHECKBOX | WS_GROUP, true);
  b.label(Say(L"承台底标高", L"Cap bottom level"), true);
  b.add(D::kRelColumn, ui::CtlKind::Button, Say(L"相对于柱底", L"Relative to the column base"), BS_AUTORADIOBUTTON | WS_GROUP, true);
  b.add(D::kRelZero, ui::CtlKind::Button, Say(L"相对于结构正负0", L"Relative to the structure's ±0"), BS_AUTORADIOBUTTON, true);
  b.label(Say(L"基底标高(m)：", L"Bottom level(m):"), true);
  b.edit(D::kElevation, true);
  b.label(Say(L"承台桩桩长(m)：", L"Cap pile length(m):"));
  b.edit(D::kPileLength);
  b.add(D::kCornerSlope, ui::CtlKind::Button, Say(L"角桩冲切计算考虑锥形承台坡度(规范不考虑)", L"Corner pile punching with the tapered cap's slope (not in the code)"), BS_AUTOCHECKBOX | WS_GROUP);
  b.label(Say(L"自动布置放大系数：", L"Auto layout magnification factor:"));
  b.edit(D::kEnlarge);
  b.label(Say(L"承台受拉区构造配筋率(%)：(0为自动计算)", L"Minimum tension steel ratio of caps(%):(0 = automatic)"), true);
  b.edit(D::kTensionRatio, true);
  b.add(D::kMergeSteps, ui::CtlKind::Button, Say(L"多阶承台归并时考虑每阶高度", L"Merge stepped caps by each step's height"), BS_AUTOCHECKBOX);
  b.add(D::kCapEffect, ui::CtlKind::Button, Say(L"按照5.2.5考虑承台效应的复合基桩竖向承载力特征值", L"Composite pile vertical capacity with the cap effect (JGJ 94-2008 5.2.5)"), BS_AUTOCHECKBOX, true);
  b.label(Say(L"桩与承台连接", L"Pile to cap connection"), true);
  b.add(D::kHinged, ui::CtlKind::Button, Say(L"铰接", L"Pinned"), BS_AUTORADIOBUTTON | WS_GROUP, true);
  b.add(D::kFixed, ui::CtlKind::Button, Say(L"刚接", L"Fixed"), BS_AUTORADIOBUTTON, true);
  b.add(D::kPileType, ui::CtlKind::Button, Say(L"选桩类型...", L"Pile type..."), WS_GROUP);
  b.add(D::kPileLabel, ui::CtlKind::Static, L"");
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_AutoSet_Dais, V_ChildDlg_Base)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_AutoSet_Dais::V_Dlg_AutoSet_Dais(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterCapAutoPageTemplate();
  m_bEscToParent = TRUE;
  // The fallback texts equal the members' initial values, and a text that can't be parsed leaves
  // the initial value standing, so each remembered distance has a usable number either way.
  long whole = 0;
  if (ParseWholeNumber(ReadSetting(kSection, L"m_nJJDistmm", L"1500"), whole)) m_nJJDistmm = static_cast<int>(whole);
  if (ParseWholeNumber(ReadSetting(kSection, L"m_nBJDistmm", L"750"), whole)) m_nBJDistmm = static_cast<int>(whole);
  double real = 0;
  if (ParseRealNumber(ReadSetting(kSection, L"m_dJJMultipleDia", L"6"), real)) m_dJJMultipleDia = real;
  if (ParseRealNumber(ReadSetting(kSection, L"m_dBJMultipleDia", L"2"), real)) m_dBJMultipleDia = real;
}

// Destroying the page saves nothing; the remembered values last only if WriteSettings was called
// before.
V_Dlg_AutoSet_Dais::~V_Dlg_AutoSet_Dais() = default;

// The keys must match those read in the constructor. Diameters are written with one decimal, so
// 2.54 comes back as 2.5 in the next page object.
void V_Dlg_AutoSet_Dais::WriteSettings() const {
  WriteSetting(kSection, L"m_nJJDistmm", Text(static_cast<long>(m_nJJDistmm)));
  WriteSetting(kSection, L"m_dJJMultipleDia", Text(L"%.1f", m_dJJMultipleDia));
  WriteSetting(kSection, L"m_nBJDistmm", Text(static_cast<long>(m_nBJDistmm)));
  WriteSetting(kSection, L"m_dBJMultipleDia", Text(L"%.1f", m_dBJMultipleDia));
}

// The texts of spacing and edge distance are left out because their limits depend on the unit
// chosen; ShowRecord writes them and ReadDistance reads them after this exchange.
void V_Dlg_AutoSet_Dais::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, kMinHeight, m_nMinHeight);
  DDV_MinMaxInt(pDX, m_nMinHeight, 300, 10000);
  DDX_Text(pDX, kModule, m_nModule);
  DDV_MinMaxInt(pDX, m_nModule, 0, 1000);
  DDX_Radio(pDX, kStepped, m_nShape);
  DDX_Radio(pDX, kPrecast, m_nMeans);
  DDX_Text(pDX, kSteps, m_nSteps);
  DDV_MinMaxInt(pDX, m_nSteps, 1, 2);
  DDX_Text(pDX, kStepHeight, m_nStepHeight);
  DDV_MinMaxInt(pDX, m_nStepHeight, 10, 10000);
  DDX_Check(pDX, kLineLoads, m_bLineLoads);
  DDX_Radio(pDX, kRelColumn, m_nBGAbs);
  DDX_Text(pDX, kElevation, m_dElevation);
  DDV_MinMaxDouble(pDX, m_dElevation, -500, 500);
  DDX_Text(pDX, kPileLength, m_dPileLength);
  DDV_MinMaxDouble(pDX, m_dPileLength, 1, 500);
  DDX_Check(pDX, kCornerSlope, m_bCornerSlope);
  DDX_Text(pDX, kEnlarge, m_dEnlarge);
  DDX_Check(pDX, kMergeSteps, m_bMergeSteps);
  DDX_Check(pDX, kCapEffect, m_bCapEffect);
  DDX_Radio(pDX, kHinged, m_nHinge);
  // The unit indexes arrive with UpdateData(TRUE), so ValidateAndCollect must run that before it
  // hands them to ReadDistance.
  DDX_CBIndex(pDX, kSpacingUnit, m_nSpacingUnit);
  DDX_CBIndex(pDX, kEdgeUnit, m_nEdgeUnit);
}

BOOL V_Dlg_AutoSet_Dais::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  for (int id : {static_cast<int>(kSpacingUnit), static_cast<int>(kEdgeUnit)})
    if (auto* list = static_cast<CComboBox*>(GetDlgItem(id))) {
      // The entries have to stay in this order: 0 for mm and 1 for pile diameters are the unit
      // codes DistanceText sets and ReadDistance tests.
      list->ResetContent();
      list->AddString(L"mm");
      list->AddString(Say(L"倍桩径", L"x pile dia."));
    }
  // Needs the filled unit lists, or the selection by index would find no entry.
  ShowRecord();
  ShowPileType();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kSpacing), L"指承台内桩形心到桩形心的最小距离，单位为mm或桩径倍数");
  m_toolTip.AddWindowTool(GetDlgItem(kEdge), L"指承台内桩形心到承台边的最小距离。单位为mm或桩径倍数；");
  m_toolTip.AddWindowTool(GetDlgItem(kPileLength),
                          L"该值用于为每根桩赋初始桩长值，最终选用的桩长还需要在桩长计算、修改中进行计算及修改；");
  m_toolTip.AddWindowTool(
      GetDlgItem(kModule),
      L"承台尺寸模数在计算承台底面积时起作用，即根据用户填入的数值计算得到承台的最终的长、宽为此值的倍数；");
  m_toolTip.AddWindowTool(GetDlgItem(kStepHeight),
                          L"此参数对所有承台均起作用，此值为承台阶高的初值，承台最终的高度由冲切及剪切结果控制；");
  const wchar_t* hinge =
      L"在承台计算时起作用，是否考虑承台与基桩协同工作和土的弹性抗力作用的计算，铰接不考虑，刚接考虑；选择刚接时必须要"
      L"有地质资料；";
  m_toolTip.AddWindowTool(GetDlgItem(kHinged), hinge);
  m_toolTip.AddWindowTool(GetDlgItem(kFixed), hinge);
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  return TRUE;
}

void V_Dlg_AutoSet_Dais::ShowRecord() {
  // Besides returning the text, the calls set the unit indexes and remembered values, so they come
  // before UpdateData(FALSE), which selects the units in the lists.
  const CString spacing = DistanceText(m_rec.pilezj, m_nJJDistmm, m_dJJMultipleDia, m_nSpacingUnit);
  const CString edge = DistanceText(m_rec.pilebj, m_nBJDistmm, m_dBJMultipleDia, m_nEdgeUnit);
  m_bLineLoads = m_rec.bDJCountNetLoad;
  // Unlike the pairs below, this one shows pinned for a value other than 1, so one of its buttons
  // is checked in every case.
  m_nHinge = m_cal.IFCDLJ == 1 ? 1 : 0;
  // A value other than 0 or 1 checks neither radio of its pair.
  auto pair = [](int v) { return v == 0 || v == 1 ? v : -1; };
  m_nBGAbs = pair(m_rec.isBGAbs);
  m_nShape = pair(m_rec.daisshape);
  m_nMeans = pair(m_rec.daismeans);
  m_bCapEffect = m_cal.IFFORC;
  m_bMergeSteps = m_cal.IFHGB;
  m_bCornerSlope = m_rec.nCQMark;
  m_nSteps = m_rec.daisstep;
  m_nStepHeight = m_rec.daish;
  m_dElevation = m_rec.bgdais;
  // The fraction is cut off, not rounded: 599.6 shows as 599. ValidateAndCollect has to compare
  // with the same cast to notice an untouched field.
  m_nModule = static_cast<int>(m_rec.moddais);
  m_nMinHeight = static_cast<int>(m_rec.hminCT);
  m_dPileLength = m_rec.pilelen;
  m_dEnlarge = m_rec.Auto_Blp;
  if (m_hWnd == nullptr) return;
  UpdateData(FALSE);
  // Selecting a unit from code sends no CBN_SELCHANGE, so OnUnitChanged doesn't run and the two
  // texts must be set here.
  SetDlgItemText(kSpacing, spacing);
  SetDlgItemText(kEdge, edge);
}

int V_Dlg_AutoSet_Dais::ValidateAndCollect() {
  if (m_hWnd == nullptr) return 1;
  if (!UpdateData(TRUE)) return 0;
  // The distances are checked after other fields have been taken over, so everything goes into
  // copies; an early return then leaves both records as they were.
  DaisAutoParaRec rec = m_rec;
  DaisCalParaRec cal = m_cal;
  cal.IFCDLJ = m_nHinge == 1 ? 1 : 0;
  cal.IFFORC = m_bCapEffect;
  cal.IFHGB = m_bMergeSteps;
  rec.Auto_Blp = m_dEnlarge;
  rec.nCQMark = m_bCornerSlope;
  // The remembered values are copied for the same reason: a valid spacing followed by a wrong edge
  // distance must not leave one of them changed.
  int jjmm = m_nJJDistmm, bjmm = m_nBJDistmm;
  double jjdia = m_dJJMultipleDia, bjdia = m_dBJMultipleDia;
  if (!ReadDistance(this, kSpacing, m_nSpacingUnit, 2, 200, rec.pilezj, jjmm, jjdia)) return 0;
  if (!ReadDistance(this, kEdge, m_nEdgeUnit, 1, 10, rec.pilebj, bjmm, bjdia)) return 0;
  rec.bDJCountNetLoad = m_bLineLoads;
  // With neither button checked the index is -1 and the stored value stays, even one the page
  // can't show. The next two lines follow the same rule.
  if (m_nBGAbs == 0 || m_nBGAbs == 1) rec.isBGAbs = m_nBGAbs;
  if (m_nShape == 0 || m_nShape == 1) rec.daisshape = m_nShape;
  if (m_nMeans == 0 || m_nMeans == 1) rec.daismeans = m_nMeans;
  rec.daisstep = m_nSteps;
  rec.daish = m_nStepHeight;
  rec.bgdais = m_dElevation;
  // Whole millimetres left as shown keep the values they stand for.
  if (m_nModule != static_cast<int>(m_rec.moddais)) rec.moddais = m_nModule;
  // A stored 599.6 was shown as 599; if 599 is still there, 599.6 is kept, and 650 replaces it.
  if (m_nMinHeight != static_cast<int>(m_rec.hminCT)) rec.hminCT = m_nMinHeight;
  rec.pilelen = m_dPileLength;
  // From here on nothing can fail, so records and remembered values change together.
  m_rec = rec;
  m_cal = cal;
  m_nJJDistmm = jjmm, m_nBJDistmm = bjmm, m_dJJMultipleDia = jjdia, m_dBJMultipleDia = bjdia;
  return 1;
}

void V_Dlg_AutoSet_Dais::ExportPara(JCParaModel& model) {
  // After a failed check the records are unchanged, and the model gets those earlier values.
  ValidateAndCollect();
  ExportStoredPara(model);
}

void V_Dlg_AutoSet_Dais::ExportStoredPara(JCParaModel& model) {
  // A constant, not taken from the records; ImportPara doesn't read it back.
  model.SetInt(Id(201), 0);
  model.SetDouble(Id(202), m_rec.pilezj);
  // The unit follows from the sign, -6 giving 1 and 1500 giving 0, and zero counts as diameters
  // just as in DistanceText. Import can do without ids 203 and 205, since the sign in 202 and 204
  // already tells the unit.
  model.SetInt(Id(203), m_rec.pilezj > 0 ? 0 : 1);
  model.SetDouble(Id(204), m_rec.pilebj);
  model.SetInt(Id(205), m_rec.pilebj > 0 ? 0 : 1);
  model.SetDouble(Id(206), m_rec.pilelen);
  model.SetDouble(Id(207), m_rec.moddais);
  model.SetDouble(Id(208), m_rec.hminCT);
  model.SetDouble(Id(209), m_rec.Auto_Blp);
  model.SetInt(Id(210), m_rec.daisshape);
  model.SetInt(Id(211), m_rec.daismeans);
  model.SetInt(Id(212), m_rec.daisstep);
  model.SetDouble(Id(213), m_rec.daish);
  model.SetBool(Id(214), m_cal.IFHGB);
  model.SetBool(Id(215), m_rec.nCQMark);
}

// Line loads, bottom level and its reference, the cap effect and the pile connection are not in
// the model and keep their values in the records.
void V_Dlg_AutoSet_Dais::ImportPara(const JCParaModel& model) {
  m_rec.pilezj = model.GetDouble(Id(202));
  m_rec.pilebj = model.GetDouble(Id(204));
  m_rec.pilelen = model.GetDouble(Id(206));
  m_rec.moddais = model.GetDouble(Id(207));
  m_rec.hminCT = model.GetDouble(Id(208));
  m_rec.Auto_Blp = model.GetDouble(Id(209));
  m_rec.daisshape = model.GetInt(Id(210));
  m_rec.daismeans = model.GetInt(Id(211));
  m_rec.daisstep = model.GetInt(Id(212));
  // The step height travels as a double and loses a possible fraction on its way back to a whole
  // number.
  m_rec.daish = static_cast<int>(model.GetDouble(Id(213)));
  m_cal.IFHGB = model.GetBool(Id(214));
  m_rec.nCQMark = model.GetBool(Id(215));
  // Also sets the units and the remembered values anew from the signs of the imported distances.
  ShowRecord();
}

// Runs when an edit loses the focus, which happens before the user can pick another unit from the
// list. Typing 1800 mm and switching to diameters thus stores 1800 first, and switching back shows
// it again. The limits are not tested here but in ReadDistance.
void V_Dlg_AutoSet_Dais::RememberTyped(int editId, int listId) {
  CString text;
  GetDlgItemText(editId, text);
  const auto* list = static_cast<CComboBox*>(GetDlgItem(listId));
  const bool diameters = list != nullptr && list->GetCurSel() == 1;
  const bool spacing = editId == kSpacing;
  if (diameters) {
    double v = 0;
    // The conditional yields a reference, so the value lands in the member for spacing or edge
    // distance; a text that can't be parsed leaves it unchanged.
    if (ParseRealNumber(text, v)) (spacing ? m_dJJMultipleDia : m_dBJMultipleDia) = v;
  } else {
    long v = 0;
    if (ParseWholeNumber(text, v)) (spacing ? m_nJJDistmm : m_nBJDistmm) = static_cast<int>(v);
  }
}

// Swaps in the number remembered for the new unit; nothing is converted by a pile diameter. The
// record changes only when ValidateAndCollect reads the edit.
void V_Dlg_AutoSet_Dais::OnUnitChanged(int listId) {
  const auto* list = static_cast<CComboBox*>(GetDlgItem(listId));
  if (list == nullptr) return;
  const bool spacing = listId == kSpacingUnit;
  const bool diameters = list->GetCurSel() == 1;
  const CString text = diameters ? Text(L"%.1f", spacing ? m_dJJMultipleDia : m_dBJMultipleDia)
                                 : Text(static_cast<long>(spacing ? m_nJJDistmm : m_nBJDistmm));
  SetDlgItemText(spacing ? kSpacing : kEdge, text);
}

void V_Dlg_AutoSet_Dais::ShowPileType() {
  // The label exists only with the window; OnInitDialog calls this once it does.
  if (m_hWnd == nullptr) return;
  SetDlgItemText(kPileLabel, CheckCurrentPileDef(1) ? GetPileDefDescription(g_nCurPileDefId)
                                                    : CString(Say(L"您还没有设置桩类型!", L"No pile type set yet!")));
}

// The low word of wParam is the control and the high word its notification. Cases handled here
// return TRUE and don't reach the base class; the rest must be passed on, or the other controls'
// commands would be lost.
BOOL V_Dlg_AutoSet_Dais::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && (id == kSpacingUnit || id == kEdgeUnit)) {
    OnUnitChanged(id);
    return TRUE;
  }
  if (code == EN_KILLFOCUS && (id == kSpacing || id == kEdge)) {
    // Each edit goes with its own unit list, since the list decides which remembered value the
    // text belongs to.
    RememberTyped(id, id == kSpacing ? kSpacingUnit : kEdgeUnit);
    return TRUE;
  }
  if (code == BN_CLICKED && id == kPileType) {
    // Result 1 is the only one that refreshes the label.
    if (SelectCurrentPileDef(1, 0) == 1) ShowPileType();
    return TRUE;
  }
  return V_ChildDlg_Base::OnCommand(wParam, lParam);
}

BOOL V_Dlg_AutoSet_Dais::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\承台自动布置参数页.htm");
}
