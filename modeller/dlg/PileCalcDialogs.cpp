/*
 * Runs two modal dialogs: a small push or pull choice, and a variable-stiffness pile layout for a
 * weakening region (index 0) and a reinforcement area (index 1). Each region has its own pile
 * type, spacing limits, angles and pile length, loaded from the settings file before the dialog
 * opens and saved again after OK. The calculate button checks the input, writes the model data and
 * three parameter rows to the current database, calls RunPileChangeKLayout and reads the result
 * rows back from the same TmpData table. The first result row carries the status held in
 * m_nStatus, and OK is refused while that is 0. Pile types are kept as 0-based indexes into the
 * pile definition group, with -1 for none chosen.
 */
#include "dlg/PileCalcDialogs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/PileDefinitionDialogs.h"
#include "dlgbase/V_Dlg_Base.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "winapi/Profile.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

// Called from the dialog's constructor, so the template is registered under its IDD before the
// dialog can be shown.
void RegisterPileNumsTemplate() {
  using ui::CtlKind;
  // The language is read at each registration, so the captions follow the language in force when
  // the dialog object is made.
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = CDlgCalPileNums::IDD;
  t.caption = en ? L"Pile Num Graph" : L"桩数量图";
  t.cx = 137;
  t.cy = 63;
  // WS_GROUP on the push button opens the radio group and WS_GROUP on OK ends it. DDX_Radio
  // depends on this: without the second flag the group would run on past the pull button.
  t.items = {{IDC_STATIC, CtlKind::Button, en ? L"Type" : L"计算类型", BS_GROUPBOX},
             {CDlgCalPileNums::kPush, CtlKind::Button, en ? L"Push" : L"抗压", BS_AUTORADIOBUTTON | WS_GROUP},
             {CDlgCalPileNums::kPull, CtlKind::Button, en ? L"Pull" : L"抗拔", BS_AUTORADIOBUTTON},
             {IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON | WS_GROUP},
             {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

CDlgCalPileNums::CDlgCalPileNums(CWnd* pParent) : CDialog(IDD, pParent) { RegisterPileNumsTemplate(); }

void CDlgCalPileNums::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Transfers the position within the radio group that starts at kPush: 0 is push, 1 is pull, and
  // -1 stands for neither ticked.
  DDX_Radio(pDX, kPush, m_nType);
}


// ---- variable-stiffness layout --------------------------------------------------------------

namespace {

// Shared by ReadKey and WriteKey; values stored under another section name would no longer be
// found, and the defaults would come back.
constexpr const wchar_t* kSection = L"AppPileChangeKDlgPara";

void RegisterChangeKTemplate() {
  using ui::CtlKind;
  using D = SetPile_CahngeK_Dlg;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"Variable stiffness leveling piles arrangement" : L"变刚度调平布置桩";
  t.cx = 466;
  t.cy = 310;
  // Appends the same set of controls for one region, so the two regions differ only in group title
  // and ids. The two type labels and the unit boxes start empty; ShowType and OnInitDialog fill
  // them.
  auto zone = [&](const wchar_t* group, int select, int label1, int label2, int minEdit, int minUnit, int maxEdit,
                  int maxUnit, int angle, int square, int length) {
    t.items.push_back({IDC_STATIC, CtlKind::Button, group, BS_GROUPBOX});
    t.items.push_back({select, CtlKind::Button, en ? L"Select Type..." : L"选桩类型...", 0});
    t.items.push_back({label1, CtlKind::Static, L"", 0});
    t.items.push_back({label2, CtlKind::Static, L"", 0});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Min dis:" : L"最小桩间距：", 0});
    t.items.push_back({minEdit, CtlKind::Edit, L"", 0});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Unit:" : L"单位：", 0});
    t.items.push_back({minUnit, CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Max dis:" : L"最大桩间距：", 0});
    t.items.push_back({maxEdit, CtlKind::Edit, L"", 0});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Unit:" : L"单位：", 0});
    t.items.push_back({maxUnit, CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"pile angle:" : L"桩排布角度：", 0});
    t.items.push_back({angle, CtlKind::Edit, L"", 0});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Sq pile ang:" : L"方桩角度 ：", 0});
    t.items.push_back({square, CtlKind::Edit, L"", 0});
    t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"pile length:" : L"桩长(m)：", 0});
    t.items.push_back({length, CtlKind::Edit, L"", 0});
  };
  zone(en ? L"Weakening region" : L"弱化区", D::kSelectWeak, D::kWeakType1, D::kWeakType2, D::kWeakMin, D::kWeakMinUnit,
       D::kWeakMax, D::kWeakMaxUnit, D::kWeakAngle, D::kWeakSquare, D::kWeakLength);
  zone(en ? L"Reinforcement area" : L"强化区", D::kSelectStrong, D::kStrongType1, D::kStrongType2, D::kStrongMin,
       D::kStrongMinUnit, D::kStrongMax, D::kStrongMaxUnit, D::kStrongAngle, D::kStrongSquare, D::kStrongLength);
  t.items.push_back({D::kCanvas, CtlKind::Static, L"", 0});
  t.items.push_back({D::kTable, CtlKind::ListCtrl, L"", LVS_REPORT});
  t.items.push_back({D::kCalc, CtlKind::Button, en ? L"pile arrangement" : L"计算桩布置", 0});
  t.items.push_back({IDOK, CtlKind::Button, en ? L"OK" : L"确定布桩", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  ui::RegisterDialogTemplate(t);
}

// Gives the default when the key or the file is missing. The size passed is 260 including the
// terminator, so a longer value is cut to 259 characters.
CString ReadKey(const wchar_t* key, const wchar_t* def) {
  wchar_t buffer[261] = {};
  GetPrivateProfileStringW(kSection, key, def, buffer, 260, g_SettingsIniPath.GetString());
  return buffer;
}

void WriteKey(const wchar_t* key, const CString& value) {
  WritePrivateProfileStringW(kSection, key, value.GetString(), g_SettingsIniPath.GetString());
}

// The overload is picked by the argument's type, and the format must match it: %f forms for a
// double, %d for an int. A mismatch compiles but prints garbage.
CString Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}
CString Fmt(const wchar_t* format, int v) {
  CString s;
  s.Format(format, v);
  return s;
}

// Gives null when there is no definition group or the index lies outside it, which covers -1 and
// an index stored when the group was longer. Callers have to handle null.
const V_ClsData_Def_Pile* PileDefAt(int index) {
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  if (group == nullptr || index < 0 || index >= group->GetCount()) return nullptr;
  return BlockAs<V_ClsData_Def_Pile>((*group)[index]);
}

// Control ids by region, 0 weakening and 1 reinforcement, in step with the member arrays such as
// m_nMinMm and m_nMinUnit.
const int kMinIds[2] = {SetPile_CahngeK_Dlg::kWeakMin, SetPile_CahngeK_Dlg::kStrongMin};
const int kMaxIds[2] = {SetPile_CahngeK_Dlg::kWeakMax, SetPile_CahngeK_Dlg::kStrongMax};
const int kMinUnitIds[2] = {SetPile_CahngeK_Dlg::kWeakMinUnit, SetPile_CahngeK_Dlg::kStrongMinUnit};
const int kMaxUnitIds[2] = {SetPile_CahngeK_Dlg::kWeakMaxUnit, SetPile_CahngeK_Dlg::kStrongMaxUnit};

}  // namespace

// The four unit boxes share one handler and the four spacing edits another; neither needs to know
// the sender, since each reads all of its controls again.
BEGIN_MESSAGE_MAP(SetPile_CahngeK_Dlg, CDialog)
  ON_BN_CLICKED(SetPile_CahngeK_Dlg::kCalc, &SetPile_CahngeK_Dlg::OnBnClickedCalcLayout)
  ON_BN_CLICKED(SetPile_CahngeK_Dlg::kSelectWeak, &SetPile_CahngeK_Dlg::OnBnClickedSelectWeakType)
  ON_BN_CLICKED(SetPile_CahngeK_Dlg::kSelectStrong, &SetPile_CahngeK_Dlg::OnBnClickedSelectStrongType)
  ON_CBN_SELCHANGE(SetPile_CahngeK_Dlg::kWeakMinUnit, &SetPile_CahngeK_Dlg::OnUnitChanged)
  ON_CBN_SELCHANGE(SetPile_CahngeK_Dlg::kWeakMaxUnit, &SetPile_CahngeK_Dlg::OnUnitChanged)
  ON_CBN_SELCHANGE(SetPile_CahngeK_Dlg::kStrongMinUnit, &SetPile_CahngeK_Dlg::OnUnitChanged)
  ON_CBN_SELCHANGE(SetPile_CahngeK_Dlg::kStrongMaxUnit, &SetPile_CahngeK_Dlg::OnUnitChanged)
  ON_EN_KILLFOCUS(SetPile_CahngeK_Dlg::kWeakMin, &SetPile_CahngeK_Dlg::OnEnKillfocusSpacing)
  ON_EN_KILLFOCUS(SetPile_CahngeK_Dlg::kWeakMax, &SetPile_CahngeK_Dlg::OnEnKillfocusSpacing)
  ON_EN_KILLFOCUS(SetPile_CahngeK_Dlg::kStrongMin, &SetPile_CahngeK_Dlg::OnEnKillfocusSpacing)
  ON_EN_KILLFOCUS(SetPile_CahngeK_Dlg::kStrongMax, &SetPile_CahngeK_Dlg::OnEnKillfocusSpacing)
  ON_MESSAGE(WM_CANVAS_DRAW, &SetPile_CahngeK_Dlg::OnDrawPreview)
END_MESSAGE_MAP()

SetPile_CahngeK_Dlg::SetPile_CahngeK_Dlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterChangeKTemplate(); }

// Has to run before DoModal, because OnInitDialog and the data exchange copy these members into
// the controls. Millimetre and multiple values are both loaded whichever unit is active, so a unit
// switch has a value to show. Text that is not a number becomes 0, and no range is checked here.
void SetPile_CahngeK_Dlg::LoadSettings() {
  m_nMinMm[0] = _wtoi(ReadKey(L"m_nMinDistmm_1", L"1500"));
  m_nMaxMm[0] = _wtoi(ReadKey(L"m_nMaxDistmm_1", L"3000"));
  m_nMinMm[1] = _wtoi(ReadKey(L"m_nMinDistmm_2", L"1500"));
  m_nMaxMm[1] = _wtoi(ReadKey(L"m_nMaxDistmm_2", L"3000"));
  m_dMinTimes[0] = _wtof(ReadKey(L"m_dMinDistTimes_1", L"2"));
  m_dMaxTimes[0] = _wtof(ReadKey(L"m_dMaxDistTimes_1", L"6"));
  m_dMinTimes[1] = _wtof(ReadKey(L"m_dMinDistTimes_2", L"2"));
  m_dMaxTimes[1] = _wtof(ReadKey(L"m_dMaxDistTimes_2", L"6"));
  // In these keys the first digit is the region and the second the angle: 1 for the pile
  // arrangement, 2 for the square pile. So m_nAng1_2 is the square-pile angle of the weakening
  // region.
  m_nAngle[0] = _wtoi(ReadKey(L"m_nAng1_1", L"0"));
  m_nSquareAngle[0] = _wtoi(ReadKey(L"m_nAng1_2", L"0"));
  m_nAngle[1] = _wtoi(ReadKey(L"m_nAng2_1", L"0"));
  m_nSquareAngle[1] = _wtoi(ReadKey(L"m_nAng2_2", L"0"));
  m_nMinUnit[0] = _wtoi(ReadKey(L"m_nMinType1", L"0"));
  m_nMaxUnit[0] = _wtoi(ReadKey(L"m_nMaxType1", L"0"));
  m_nMinUnit[1] = _wtoi(ReadKey(L"m_nMinType2", L"0"));
  m_nMaxUnit[1] = _wtoi(ReadKey(L"m_nMaxType2", L"0"));
  m_dLength[0] = _wtof(ReadKey(L"m_fPileLen_1", L"10.0"));
  m_dLength[1] = _wtof(ReadKey(L"m_fPileLen_2", L"10.0"));
  // The default must be -1, since 0 already means the first pile definition.
  m_nPileType[0] = _wtoi(ReadKey(L"m_nPileTypeNum1", L"-1"));
  m_nPileType[1] = _wtoi(ReadKey(L"m_nPileTypeNum2", L"-1"));
}

void SetPile_CahngeK_Dlg::SaveSettings() const {
  WriteKey(L"m_nMinDistmm_1", Fmt(L"%d", m_nMinMm[0]));
  WriteKey(L"m_nMaxDistmm_1", Fmt(L"%d", m_nMaxMm[0]));
  WriteKey(L"m_nMinDistmm_2", Fmt(L"%d", m_nMinMm[1]));
  WriteKey(L"m_nMaxDistmm_2", Fmt(L"%d", m_nMaxMm[1]));
  // Multiples are stored with one decimal, so an entered 2.34 comes back as 2.3 the next time the
  // dialog opens.
  WriteKey(L"m_dMinDistTimes_1", Fmt(L"%.1f", m_dMinTimes[0]));
  WriteKey(L"m_dMaxDistTimes_1", Fmt(L"%.1f", m_dMaxTimes[0]));
  WriteKey(L"m_dMinDistTimes_2", Fmt(L"%.1f", m_dMinTimes[1]));
  WriteKey(L"m_dMaxDistTimes_2", Fmt(L"%.1f", m_dMaxTimes[1]));
  WriteKey(L"m_nAng1_1", Fmt(L"%d", m_nAngle[0]));
  WriteKey(L"m_nAng1_2", Fmt(L"%d", m_nSquareAngle[0]));
  WriteKey(L"m_nAng2_1", Fmt(L"%d", m_nAngle[1]));
  WriteKey(L"m_nAng2_2", Fmt(L"%d", m_nSquareAngle[1]));
  WriteKey(L"m_nMinType1", Fmt(L"%d", m_nMinUnit[0]));
  WriteKey(L"m_nMaxType1", Fmt(L"%d", m_nMaxUnit[0]));
  WriteKey(L"m_nMinType2", Fmt(L"%d", m_nMinUnit[1]));
  WriteKey(L"m_nMaxType2", Fmt(L"%d", m_nMaxUnit[1]));
  WriteKey(L"m_fPileLen_1", Fmt(L"%f", m_dLength[0]));
  WriteKey(L"m_fPileLen_2", Fmt(L"%f", m_dLength[1]));
  WriteKey(L"m_nPileTypeNum1", Fmt(L"%d", m_nPileType[0]));
  WriteKey(L"m_nPileTypeNum2", Fmt(L"%d", m_nPileType[1]));
}

// Returns the same definition value that ShowType prints as the diameter in mm, or 0 without a
// definition. A spacing given as a multiple would then come out as 0, so the calculation checks
// both definitions before using this.
int SetPile_CahngeK_Dlg::Diameter(int zone) const {
  const V_ClsData_Def_Pile* def = PileDefAt(m_nPileType[zone]);
  return def != nullptr ? def->GetTotalLength() : 0;
}

// Besides filling the two labels, this resets an index that no longer finds a definition to -1. A
// stored index of 7 in a group of 5 thus turns into "not chosen", and the calculation asks for a
// type.
void SetPile_CahngeK_Dlg::ShowType(int zone) {
  const int l1 = zone == 0 ? kWeakType1 : kStrongType1, l2 = zone == 0 ? kWeakType2 : kStrongType2;
  const V_ClsData_Def_Pile* def = PileDefAt(m_nPileType[zone]);
  if (def == nullptr) {
    m_nPileType[zone] = -1;
    SetDlgItemText(l1, Say(L"没有确定桩类型!", L"No pile type chosen!"));
    SetDlgItemText(l2, zone == 0 ? Say(L"请选择弱化区的桩类型!", L"Choose the pile type of the weakening region!")
                                 : Say(L"请选择强化区的桩类型!", L"Choose the pile type of the reinforcement area!"));
    return;
  }
  CString a, b;
  // The number shown counts from 1, so index 0 reads as pile type 1. The casts to long match the
  // %ld in the format.
  a.Format(Say(L"桩类型%ld 直径%ldmm", L"Pile type %ld diameter %ldmm"), static_cast<long>(m_nPileType[zone] + 1),
           static_cast<long>(def->GetTotalLength()));
  b.Format(Say(L"桩竖向承载力%.0fkN", L"Vertical pile capacity %.0fkN"), def->F1);
  SetDlgItemText(l1, a);
  SetDlgItemText(l2, b);
}

// Shows the value belonging to the active unit of each field: the multiple with one decimal for
// unit 1, otherwise whole millimetres.
void SetPile_CahngeK_Dlg::ShowSpacings() {
  for (int z = 0; z < 2; ++z) {
    SetDlgItemText(kMinIds[z], m_nMinUnit[z] == 1 ? Fmt(L"%.1f", m_dMinTimes[z]) : Fmt(L"%d", m_nMinMm[z]));
    SetDlgItemText(kMaxIds[z], m_nMaxUnit[z] == 1 ? Fmt(L"%.1f", m_dMaxTimes[z]) : Fmt(L"%d", m_nMaxMm[z]));
  }
}

BOOL SetPile_CahngeK_Dlg::OnInitDialog() {
  // The base call transfers the members into the controls and, through DDX_Control, attaches
  // m_canvas. InitPreview needs that window, so it has to come later.
  CDialog::OnInitDialog();
  // Keeps OK blocked until a calculation in this session of the dialog has returned a nonzero
  // status.
  m_nStatus = 0;
  // Goes into the first parameter row of the calculation; 0 when no raft was given.
  m_nRaftNumber = m_pRaft != nullptr ? static_cast<int>(m_pRaft->Getid().GetSave()) : 0;
  ShowType(0);
  ShowType(1);
  for (int z = 0; z < 2; ++z)
    for (int id : {kMinUnitIds[z], kMaxUnitIds[z]})
      if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) {
        // The order of the two strings defines the unit codes used everywhere else: 0 for mm, 1
        // for multiples of the pile diameter. They must be added before SetCurSel, which cannot
        // select in an empty list.
        combo->AddString(L"mm");
        combo->AddString(Say(L"倍桩径", L"x pile dia."));
        combo->SetCurSel(id == kMinUnitIds[z] ? m_nMinUnit[z] : m_nMaxUnit[z]);
      }
  ShowSpacings();
  for (int id : {kWeakMin, kWeakMax, kStrongMin, kStrongMax}) ui::MarkNumberField(this, id, false);
  if (auto* table = static_cast<CListCtrl*>(GetDlgItem(kTable))) {
    table->SetExtendedStyle(table->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Columns 1 to 3 receive the nn, n1 and n2 of a result row in that order, and column 4 the
    // failure remark; the calculation fills them by number.
    table->InsertColumn(0, Say(L"区域号", L"Region"), LVCFMT_LEFT, 70);
    table->InsertColumn(1, Say(L"桩数量", L"Piles"), LVCFMT_LEFT, 70);
    table->InsertColumn(2, Say(L"最大桩反力(kN)", L"Max pile reaction(kN)"), LVCFMT_LEFT, 120);
    table->InsertColumn(3, Say(L"最小桩反力(kN)", L"Min pile reaction(kN)"), LVCFMT_LEFT, 120);
    table->InsertColumn(4, Say(L"备注", L"Remark"), LVCFMT_LEFT, 120);
  }
  InitPreview();
  return TRUE;
}

void SetPile_CahngeK_Dlg::InitPreview() {
  if (m_canvas.m_hWnd == nullptr) return;
  CRect client;
  m_canvas.GetClientRect(&client);
  // A canvas that already has an area keeps its place; only an empty one is moved to the fallback
  // position.
  if (client.IsRectEmpty()) {
    // Between the two zone groups of the 466 × 310 template: 150 × 150 dialog units.
    const CSize size = ui::DialogUnitsToPixels(150, 150);
    m_canvas.MoveWindow(ui::DialogUnitsToPixels(158, 10).cx, ui::DialogUnitsToPixels(158, 10).cy, size.cx, size.cy);
  }
  std::vector<w3nPoint3d> points;
  int count = 0;
  if (m_pRaft != nullptr) m_pRaft->GetOutline3D(points, count, 0.0);
  // Bounding box of the raft outline. The first point sets all four limits, because starting from
  // 0 would stretch the box to the origin for a raft lying away from it. Without a raft it stays
  // at zero.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i) {
    const w3nPoint3d& p = points[static_cast<std::size_t>(i)];
    if (i == 0) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
    }
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Adds a fifth to each extent as margin: an outline of 30 by 20 gives a view of 36 by 24.
  double width = (x1 - x0) * 1.2, height = (y1 - y0) * 1.2;
  FitToCanvasAspect(m_canvas, width, height);
  SetUpPreview(m_canvas, m_drawRaft, kViewNone, width, height, zorPoint3D(width / 2, height / 2, height / 2));
}

LRESULT SetPile_CahngeK_Dlg::OnDrawPreview(WPARAM, LPARAM) {
  m_drawRaft.Draw(m_pRaft);
  return 1;
}

// Spacings are left out because the meaning and range of their text depend on the unit box;
// ReadSpacingInputs handles them. A full check therefore needs UpdateData followed by
// ReadSpacingInputs.
void SetPile_CahngeK_Dlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  const int angles[4] = {kWeakAngle, kWeakSquare, kStrongAngle, kStrongSquare};
  int* values[4] = {&m_nAngle[0], &m_nSquareAngle[0], &m_nAngle[1], &m_nSquareAngle[1]};
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, angles[i], *values[i]);
    // Has to follow its DDX_Text directly, since a failed check returns the focus to the control
    // exchanged last. The failure also ends the exchange, so UpdateData returns FALSE.
    DDV_MinMaxInt(pDX, *values[i], 0, 360);
  }
  DDX_Text(pDX, kWeakLength, m_dLength[0]);
  // Only the checked value is narrowed to float; the member keeps the double. The lower limit
  // itself passes, as 0.1 becomes about 0.1000000015 in a float.
  DDV_MinMaxDouble(pDX, static_cast<float>(m_dLength[0]), 0.1, 1000);
  DDX_Text(pDX, kStrongLength, m_dLength[1]);
  DDV_MinMaxDouble(pDX, static_cast<float>(m_dLength[1]), 0.1, 1000);
  DDX_Control(pDX, kCanvas, m_canvas);
}

// With check false it takes over whatever parses and always returns 1. With check true it stops at
// the first bad field and returns 0. A number that parses is stored before its range is tested, so
// a refused value still stands in the member.
int SetPile_CahngeK_Dlg::ReadSpacingInputs(bool check) {
  for (int z = 0; z < 2; ++z) {
    // GetCurSel gives -1 when nothing is selected; the maximum with 0 turns that into mm.
    if (auto* c = static_cast<CComboBox*>(GetDlgItem(kMinUnitIds[z]))) m_nMinUnit[z] = std::max(c->GetCurSel(), 0);
    if (auto* c = static_cast<CComboBox*>(GetDlgItem(kMaxUnitIds[z]))) m_nMaxUnit[z] = std::max(c->GetCurSel(), 0);
  }
  const int ids[4] = {kWeakMin, kWeakMax, kStrongMin, kStrongMax};
  for (int i = 0; i < 4; ++i) {
    // The ids run in min and max pairs, so index 2 gives region 1 and its minimum.
    const int zone = i / 2;
    const bool isMin = i % 2 == 0;
    const int unit = isMin ? m_nMinUnit[zone] : m_nMaxUnit[zone];
    // A text that is no number keeps the last value, and is refused when checking.
    CString text;
    GetDlgItemText(ids[i], text);
    if (unit == 1) {
      double v = (isMin ? m_dMinTimes : m_dMaxTimes)[zone];
      // The parse must stay in front of the check flag: it fills v in both modes, while the flag
      // only decides whether a failure counts.
      if (!ParseRealNumber(text, v) && check) {
        ReadControlReal(*this, ids[i], v);
        return 0;
      }
      (isMin ? m_dMinTimes : m_dMaxTimes)[zone] = v;
      // A multiple has to lie between 2 and 20 pile diameters; millimetre spacings below are held
      // to 750 to 10000.
      if (check && CheckInputRange(this, v, 2, 20, 5, 0.001) == 0) {
        GotoDlgCtrl(GetDlgItem(ids[i]));
        return 0;
      }
    } else {
      long v = (isMin ? m_nMinMm : m_nMaxMm)[zone];
      if (!ParseWholeNumber(text, v) && check) {
        ReadControlWhole(*this, ids[i], v);
        return 0;
      }
      (isMin ? m_nMinMm : m_nMaxMm)[zone] = static_cast<int>(v);
      if (check && CheckInputRange(this, v, 750, 10000, 5, 0.001) == 0) {
        GotoDlgCtrl(GetDlgItem(ids[i]));
        return 0;
      }
    }
  }
  return 1;
}

// Stores the typed text when the edit loses focus. Moving on to a unit box triggers this while the
// old unit is still selected, so the number lands in the member of the unit it was typed in.
void SetPile_CahngeK_Dlg::OnEnKillfocusSpacing() { ReadSpacingInputs(false); }

// Reads the unit boxes only, as the edits still hold text in the previous unit. Nothing is
// converted: with the default settings, 1500 mm changes to the separately kept multiple 2.0, and
// switching back shows 1500 again.
void SetPile_CahngeK_Dlg::OnUnitChanged() {
  for (int z = 0; z < 2; ++z) {
    if (auto* c = static_cast<CComboBox*>(GetDlgItem(kMinUnitIds[z]))) m_nMinUnit[z] = std::max(c->GetCurSel(), 0);
    if (auto* c = static_cast<CComboBox*>(GetDlgItem(kMaxUnitIds[z]))) m_nMaxUnit[z] = std::max(c->GetCurSel(), 0);
  }
  ShowSpacings();
}

void SetPile_CahngeK_Dlg::OnBnClickedSelectWeakType() {
  // Stays ERR when no valid type is chosen yet; otherwise the current definition is handed to the
  // selection.
  w3nUniqueID id = w3nUniqueID::ERR;
  if (const w3nDbGroup* g = GetDefinitionGroup(kKindPile); g != nullptr && m_nPileType[0] >= 0 && m_nPileType[0] < g->GetCount())
    id = (*g)[m_nPileType[0]];
  int index = -1;
  // The stored index and labels change only on a result of 1, so a selection given up leaves the
  // earlier type in place.
  if (SelectPileDefinition(id, index, 0, 1) == 1) {
    m_nPileType[0] = index;
    ShowType(0);
  }
}

// Same course as for the weakening region, working on index 1.
void SetPile_CahngeK_Dlg::OnBnClickedSelectStrongType() {
  w3nUniqueID id = w3nUniqueID::ERR;
  if (const w3nDbGroup* g = GetDefinitionGroup(kKindPile); g != nullptr && m_nPileType[1] >= 0 && m_nPileType[1] < g->GetCount())
    id = (*g)[m_nPileType[1]];
  int index = -1;
  if (SelectPileDefinition(id, index, 0, 1) == 1) {
    m_nPileType[1] = index;
    ShowType(1);
  }
}

void SetPile_CahngeK_Dlg::OnBnClickedCalcLayout() {
  // Nothing is written to the database until the fields and both pile types have passed. The ||
  // skips the spacing check when UpdateData has already failed.
  if (!UpdateData(TRUE) || ReadSpacingInputs(true) == 0) return;
  if (m_nPileType[0] == -1)
    return void(AfxMessageBox(Say(L"请选择弱化区的桩类型!", L"Choose the pile type of the weakening region!")));
  if (m_nPileType[1] == -1)
    return void(AfxMessageBox(Say(L"请选择强化区的桩类型!", L"Choose the pile type of the reinforcement area!")));
  // An index other than -1 can still point to no definition if the group has changed since the
  // choice, so the lookup is tested separately.
  if (PileDefAt(m_nPileType[0]) == nullptr)
    return void(MessageBoxW(GetSafeHwnd(),
                            Say(L"没有找到弱化区的桩类型，请重新选择！",
                                L"The pile type of the weakening region is gone: choose it again!"),
                            Say(L"弱化区", L"Weakening region"), MB_OK | MB_ICONEXCLAMATION));
  if (PileDefAt(m_nPileType[1]) == nullptr)
    return void(MessageBoxW(GetSafeHwnd(),
                            Say(L"没有找到强化区的桩类型，请重新选择！",
                                L"The pile type of the reinforcement area is gone: choose it again!"),
                            Say(L"强化区", L"Reinforcement area"), MB_OK | MB_ICONEXCLAMATION));
  {
    // This block finishes and closes its database before the same file is opened again below for
    // the parameter rows. A refused load-combination check leaves before the slab and pile data
    // are written.
    clsJcModelDb db;
    if (db.Open(g_CurDbName, 1) == 0) return;
    if (db.CheckLoadCombinations() == 0) {
      db.Close();
      return;
    }
    db.WriteRaftSlab();
    db.WriteAppPile();
    db.WriteDefPile();
    db.ClearTmpData();
    db.Close();
  }
  // The three parameter rows; spacings in mm.
  {
    // The scope closes the recordset and the database before RunPileChangeKLayout is called, so
    // the rows are complete by then.
    zorDAODatabase raw;
    if (!raw.Open(g_CurDbName, L"", L"")) return;
    zorDAORecordset rs(&raw);
    if (rs.Open(dbOpenDynaset, L"select * from TmpData")) {
      // Appends one row. Update is what stores it; a row begun with AddNew is lost without it.
      auto add = [&](long nn, long n1, long n2, double xx, double yy, double zz) {
        rs.AddNew();
        rs.SetFieldValue(L"nn", COleVariant(nn));
        rs.SetFieldValue(L"n1", COleVariant(n1));
        rs.SetFieldValue(L"n2", COleVariant(n2));
        rs.SetFieldValue(L"xx", COleVariant(xx));
        rs.SetFieldValue(L"yy", COleVariant(yy));
        rs.SetFieldValue(L"zz", COleVariant(zz));
        rs.Update();
      };
      // Gives a spacing limit in mm whatever the unit. A multiple is applied to the region's pile
      // diameter and cut to whole mm: 2.5 times 600 gives 1500, and 2.3 times 455 gives 1046.
      auto mm = [&](int zone, bool isMin) {
        const int unit = isMin ? m_nMinUnit[zone] : m_nMaxUnit[zone];
        return unit == 1 ? static_cast<int>((isMin ? m_dMinTimes : m_dMaxTimes)[zone] * Diameter(zone))
                         : (isMin ? m_nMinMm : m_nMaxMm)[zone];
      };
      // The first row holds the raft number and the two 0-based pile type indexes.
      add(m_nRaftNumber, m_nPileType[0], m_nPileType[1], 0, 0, 0);
      // One row for each region, weakening first. No field names the region, so the order is what
      // tells them apart. With the default settings a row reads nn 0, n1 0, n2 0, xx 1500, yy 3000
      // and zz 10, the last being the pile length in metres.
      for (int z = 0; z < 2; ++z) add(0, m_nAngle[z], m_nSquareAngle[z], mm(z, true), mm(z, false), m_dLength[z]);
      rs.Close();
    }
    raw.Close();
  }
  RunPileChangeKLayout();
  // The region rows back.
  zorDAODatabase raw;
  if (!raw.Open(g_CurDbName, L"", L"")) return;
  zorDAORecordset rs(&raw);
  std::vector<std::array<double, 3>> regions;
  int k = 0;
  // Cleared before reading, so that an empty table or a failed query leaves OK blocked instead of
  // keeping the status of an earlier calculation.
  m_nStatus = 0;
  // The sort by ID matters because the first row is read as a header and the others by position.
  if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID")) {
    double v = 0;
    if (!rs.IsEOF()) {
      // In the header row n1 is the number of region rows that follow and n2 the status that OnOK
      // tests.
      rs.GetStoredNumber(L"n1", v), k = static_cast<int>(v);
      rs.GetStoredNumber(L"n2", v), m_nStatus = static_cast<int>(v);
      rs.MoveNext();
    }
    // Stops at the announced count, at 100 rows or at the end of the table, whichever comes first,
    // so fewer regions than announced are accepted.
    for (int i = 0; i < std::min(k, 100) && !rs.IsEOF(); ++i, rs.MoveNext()) {
      std::array<double, 3> r{};
      rs.GetStoredNumber(L"nn", r[0]);
      rs.GetStoredNumber(L"n1", r[1]);
      rs.GetStoredNumber(L"n2", r[2]);
      regions.push_back(r);
    }
    rs.Close();
  }
  raw.Close();
  if (auto* table = static_cast<CListCtrl*>(GetDlgItem(kTable))) {
    table->DeleteAllItems();
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
      CString name;
      // The last row is the weakening region and those before it are numbered reinforcement areas.
      // Three rows give areas 1 and 2 and then the weakening region; a single row is the weakening
      // region alone.
      if (i + 1 < static_cast<int>(regions.size()))
        name.Format(Say(L"强化区%d", L"Reinforcement area %d"), i + 1);
      else
        name = Say(L"弱化区", L"Weakening region");
      table->InsertItem(i, name);
      // The cast drops decimals, so a reaction of 812.7 kN is listed as 812.
      for (int c = 0; c < 3; ++c) table->SetItemText(i, c + 1, Fmt(L"%d", static_cast<int>(regions[i][c])));
      // A pile count of 0 marks a region for which no layout was found.
      if (regions[i][0] == 0)
        table->SetItemText(i, 4, Say(L"计算参数不合理，计算失败!", L"Unsuitable parameters, no layout found!"));
    }
  }
}

// Closes only after a calculation with a nonzero status.
void SetPile_CahngeK_Dlg::OnOK() {
  if (m_nStatus == 0) {
    MessageBoxW(
        GetSafeHwnd(),
        Say(L"没有计算桩布置或计算出结果不适合，请调整计算参数，点击“计算桩布置”按钮！",
            L"No layout calculated, or it does not suit: change the parameters and press \"pile arrangement\"!"),
        Say(L"没有适合的桩基础", L"No suitable pile foundation"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The fields are checked again because they can be edited after the calculation. This also
  // brings the members up to date for SaveSettings, and a failure keeps the dialog open.
  if (!UpdateData(TRUE) || ReadSpacingInputs(true) == 0) return;
  CDialog::OnOK();
}

// Returns true only after OK; on Cancel the stored settings stay as they were. The raft pointer is
// only lent to the dialog for the length of the call.
bool ShowPileChangeKDialog(V_qelAppRaft* raft) {
  SetPile_CahngeK_Dlg dlg;
  dlg.m_pRaft = raft;
  dlg.LoadSettings();
  if (dlg.DoModal() != IDOK) return false;
  dlg.SaveSettings();
  return true;
}
