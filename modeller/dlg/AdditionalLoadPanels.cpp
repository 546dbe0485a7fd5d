/*
 * Builds four load panels in code, moves numbers between their edits and memory, and sets which
 * kinds of object can be picked. Each constructor registers its dialog template, so a panel object
 * must exist before its window is created. The point and line panels share the helpers below,
 * which pair control ids, values and names by index, and keep their numbers in static arrays. The
 * deletion and tie-beam panels turn box clicks into a mask of locked kinds. The tie-beam panel is
 * driven through the open, get and close functions at the end, which also load and save its
 * setting.
 */
#include "dlg/AdditionalLoadPanels.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"

#include <string>

#include <cwchar>

namespace {

using ui::CtlKind;

ui::DialogItem Label(const wchar_t* text) { return {IDC_STATIC, CtlKind::Static, text, 0}; }
ui::DialogItem Edit(int id) { return {id, CtlKind::Edit, L"", 0}; }
ui::DialogItem Box(int id, const wchar_t* text) { return {id, CtlKind::Button, text, BS_AUTOCHECKBOX}; }

void Register(UINT id, std::vector<ui::DialogItem> items) {
  ui::DialogTemplate t;
  t.id = id;
  t.items = std::move(items);
  ui::RegisterDialogTemplate(t);
}

void ShowValues(CWnd& panel, const int* ids, const double* values, int n) {
  for (int i = 0; i < n; ++i) {
    CString text;
    text.Format(L"%g", values[i]);
    panel.SetDlgItemText(ids[i], text);
  }
}

// Works field by field: a text that does not parse leaves its own value alone while the others are
// still taken. ReadWholeValues is the all-or-nothing counterpart.
void TakeValues(CWnd& panel, const int* ids, double* values, int n) {
  for (int i = 0; i < n; ++i) {
    CString text;
    panel.GetDlgItemText(ids[i], text);
    double v = 0;
    if (ParseRealNumber(text, v)) values[i] = v;
  }
}

// Every edit read whole, named "ROW COLUMN" (its labels stand above and beside the edits); the
// values taken only when all are numbers.
template <int N>
bool ReadWholeValues(CWnd& panel, const int (&ids)[N], const std::wstring (&names)[N], double* values) {
  // Filled completely before values is touched, so a failure at the last edit still leaves the
  // earlier values as they were.
  double read[N] = {};
  for (int i = 0; i < N; ++i)
    if (!ReadControlReal(panel, ids[i], read[i], names[i].c_str())) return false;
  for (int i = 0; i < N; ++i) values[i] = read[i];
  return true;
}

void MarkNumbers(CWnd& panel, const int* ids, int n) {
  for (int i = 0; i < n; ++i) ui::MarkNumberField(&panel, ids[i], false);
}

// The trailing space separates the row from the column name appended to it, as in "Dead Stand
// N(kN)".
std::wstring RowLabel(bool dead) {
  const bool en = QGetLanguageCode() == 1;
  return dead ? (en ? L"Dead Stand " : L"恒载标准值 ") : (en ? L"Live Stand " : L"活载标准值 ");
}

// The listing's note of each edit of the table: its row's label and its column's head.
void NoteCells(UINT id, const int* ids, const std::wstring* rows, const std::wstring* columns, int n) {
  for (int i = 0; i < n; ++i)
    ui::NoteControl(id, ids[i], L"row \"" + rows[i] + L"\", column \"" + columns[i] + L"\"");
}

void ApplyMask(int mask) {
  // The restore comes first so that the mask is set from the restored state and not on top of the
  // previous click's mask.
  RestorePickableLayers();
  SetPickableLayers(mask, 0);
}

constexpr const wchar_t* kModifyLoadSection = L"ModifyLoad";

}  // namespace

// Static, so the numbers outlive a panel and appear again in the next one; they start at zero.
double V_Dlg_Point_Load::s_values[10] = {};
double V_Dlg_Line_Load::s_values[6] = {};

V_Dlg_Point_Load::V_Dlg_Point_Load(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  const bool en = QGetLanguageCode() == 1;
  // Edits in the order of the stored values.
  std::vector<ui::DialogItem> items = {Label(L"N(kN)"), Label(L"Mx(kN*m)"), Label(L"My(kN*m)"), Label(L"Vx(kN)"),
                                       Label(L"Vy(kN)"), Label(en ? L"Dead Stand:" : L"恒载标准值：")};
  // Items follow the reading order of the table: indexes 0 to 4 make the dead row, 5 to 9 the live
  // row.
  for (int i = 0; i < 5; ++i) items.push_back(Edit(kControls[i]));
  items.push_back(Label(en ? L"Live Stand:" : L"活载标准值："));
  for (int i = 5; i < 10; ++i) items.push_back(Edit(kControls[i]));
  Register(IDD, std::move(items));
  const std::wstring columns[5] = {L"N(kN)", L"Mx(kN*m)", L"My(kN*m)", L"Vx(kN)", L"Vy(kN)"};
  std::wstring rows[10], heads[10];
  // The index gives both names: i = 7 is in the live row, and 7 % 5 = 2 selects My.
  for (int i = 0; i < 10; ++i) rows[i] = en ? (i < 5 ? L"Dead Stand" : L"Live Stand") : (i < 5 ? L"恒载标准值" : L"活载标准值"), heads[i] = columns[i % 5];
  NoteCells(IDD, kControls, rows, heads, 10);
}

BOOL V_Dlg_Point_Load::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  ShowValues(*this, kControls, s_values, 10);
  MarkNumbers(*this, kControls, 10);
  return TRUE;
}

void V_Dlg_Point_Load::UpdateValues() { TakeValues(*this, kControls, s_values, 10); }

bool V_Dlg_Point_Load::ReadValues() {
  static const wchar_t* const columns[5] = {L"N(kN)", L"Mx(kN*m)", L"My(kN*m)", L"Vx(kN)", L"Vy(kN)"};
  std::wstring names[10];
  for (int i = 0; i < 10; ++i) names[i] = RowLabel(i < 5) + columns[i % 5];
  // The names must run in the order of kControls, since a field that fails is reported by the name
  // at its index.
  return ReadWholeValues(*this, kControls, names, s_values);
}

V_Dlg_Line_Load::V_Dlg_Line_Load(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  const bool en = QGetLanguageCode() == 1;
  // The screen order differs from the storage order: the dead row shows values 0, 1 and 4, the
  // live row 2, 3 and 5. Reordering kControls would therefore need changes here, in the row and
  // column names and in ReadValues.
  Register(IDD, {Label(L"Q(kN/m)"), Label(en ? L"M in-plane(kN*m/m)" : L"M内(kN*m/m)"), Label(en ? L"M out-of-plane(kN*m/m)" : L"M外(kN*m/m)"),
                 Label(en ? L"Dead Stand:" : L"恒载标准值："), Edit(kControls[0]), Edit(kControls[1]), Edit(kControls[4]),
                 Label(en ? L"Live Stand:" : L"活载标准值："), Edit(kControls[2]), Edit(kControls[3]), Edit(kControls[5]),
                 {3123, CtlKind::Static, L"", 0}});
  // In the order of the stored values: dead Q, dead M in, live Q, live M in, dead M out, live M out.
  const std::wstring dead = en ? L"Dead Stand" : L"恒载标准值", live = en ? L"Live Stand" : L"活载标准值";
  const std::wstring q = L"Q(kN/m)", in = en ? L"M in-plane(kN*m/m)" : L"M内(kN*m/m)",
                     out = en ? L"M out-of-plane(kN*m/m)" : L"M外(kN*m/m)";
  // Index 4, for example, pairs the dead row with the out-of-plane column.
  const std::wstring rows[6] = {dead, dead, live, live, dead, live}, heads[6] = {q, in, q, in, out, out};
  NoteCells(IDD, kControls, rows, heads, 6);
}

BOOL V_Dlg_Line_Load::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  ShowValues(*this, kControls, s_values, 6);
  MarkNumbers(*this, kControls, 6);
  return TRUE;
}

void V_Dlg_Line_Load::UpdateValues() { TakeValues(*this, kControls, s_values, 6); }

bool V_Dlg_Line_Load::ReadValues() {
  // In the order of the stored values: dead Q, dead M in, live Q, live M in, dead M out, live M out.
  const bool en = QGetLanguageCode() == 1;
  const std::wstring q = L"Q(kN/m)", in = en ? L"M in-plane(kN*m/m)" : L"M内(kN*m/m)", out = en ? L"M out-of-plane(kN*m/m)" : L"M外(kN*m/m)";
  const std::wstring names[6] = {RowLabel(true) + q,  RowLabel(true) + in,  RowLabel(false) + q,
                                 RowLabel(false) + in, RowLabel(true) + out, RowLabel(false) + out};
  return ReadWholeValues(*this, kControls, names, s_values);
}

V_Dlg_Load_Del::V_Dlg_Load_Del(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  const bool en = QGetLanguageCode() == 1;
  Register(IDD, {Box(kPoint, en ? L"Point additional" : L"点附加荷载"), Box(kLine, en ? L"line additional" : L"墙梁附加荷载")});
}

BOOL V_Dlg_Load_Del::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == kPoint || id == kLine)) {
    // A set bit locks a kind. The point box governs bits 1 and 4 (5 together), the line box bits
    // 2, 128 and 256 (386 together); with both boxes cleared by clicks the mask is 5 | 386 = 391.
    const int bits = id == kPoint ? (1 | 4) : (2 | 128 | 256);
    // An auto check box has already changed state when BN_CLICKED arrives, so this tests the new
    // state. The other box's bits stay as they are.
    m_nMask = IsTicked(id) ? (m_nMask & ~bits) : (m_nMask | bits);
    ApplyMask(m_nMask);
    return TRUE;
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

V_Dlg_ModifyLoad::V_Dlg_ModifyLoad(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  const bool en = QGetLanguageCode() == 1;
  Register(IDD, {Label(en ? L"Select object" : L"选择对象"), Box(kTieBeam, en ? L"Tie beam" : L"拉梁"),
                 Label(en ? L"Add Dead(kN/m):" : L"附加恒载(kN/m)："), Edit(kDead),
                 Label(en ? L"Add Live(kN/m):" : L"附加活载(kN/m)："), Edit(kLive)});
}

BOOL V_Dlg_ModifyLoad::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // "%.1f,%.1f,%1d"; missing fields keep 0.0, 0.0 and 1.
  double fields[3] = {0.0, 0.0, 1.0};
  const CString text = ReadSetting(kModifyLoadSection, L"VALUE", L"");
  const wchar_t* p = text;
  // An empty field keeps its default but still uses up its place: "2.5,,0" gives dead 2.5, live
  // 0.0 and an unticked box. An empty setting ends the loop at once.
  for (int i = 0; i < 3 && p != nullptr && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const double v = std::wcstod(p, &end);
    if (end != p) fields[i] = v;
    // Searches from the start of the field, so text after a number is skipped up to the comma.
    p = std::wcschr(p, L',');
    if (p != nullptr) ++p;
  }
  m_dDead = fields[0];
  m_dLive = fields[1];
  const bool tie = static_cast<int>(fields[2]) != 0;
  // 0xffbff is 0xfffff without bit 1024, the tie-beam bit that OnCommand switches. It is set here
  // because CheckDlgButton sends no BN_CLICKED.
  m_nMask = tie ? 0xffbff : 0xfffff;
  CheckDlgButton(kTieBeam, tie ? BST_CHECKED : BST_UNCHECKED);
  CString v;
  v.Format(L"%g", m_dDead);
  SetDlgItemText(kDead, v);
  v.Format(L"%g", m_dLive);
  SetDlgItemText(kLive, v);
  const int numbers[2] = {kDead, kLive};
  MarkNumbers(*this, numbers, 2);
  return TRUE;
}

BOOL V_Dlg_ModifyLoad::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kTieBeam) {
    // Ticking clears the tie-beam bit and so unlocks tie beams; the remaining bits are kept.
    m_nMask = IsDlgButtonChecked(kTieBeam) == BST_CHECKED ? (m_nMask & ~1024) : (m_nMask | 1024);
    ApplyMask(m_nMask);
    return TRUE;
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

// The caller owns the panel and releases it through CloseModifyLoadPanel. The pointer is
// overwritten at once, so it must not still own a panel.
void OpenModifyLoadPanel(V_Dlg_ModifyLoad*& panel) {
  panel = new V_Dlg_ModifyLoad(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!panel->Create(V_Dlg_ModifyLoad::IDD, panel->m_pParentWnd)) {
    delete panel;
    panel = nullptr;
    return;
  }
  // The answer's box clicks applied their masks already; the operation applies the final one.
  RestorePickableLayers();
  panel->ShowWindow(SW_SHOW);
}

bool GetModifyLoadValues(V_Dlg_ModifyLoad* panel, double& dead, double& live, int& mask) {
  if (panel == nullptr || panel->GetSafeHwnd() == nullptr) return false;
  // Both numbers are read and checked in locals first; on false neither the outputs nor the
  // panel's members have changed.
  double d = 0, l = 0;
  if (!ReadControlReal(*panel, V_Dlg_ModifyLoad::kDead, d) || !ReadControlReal(*panel, V_Dlg_ModifyLoad::kLive, l))
    return false;
  // The dead limit has one digit more than the live one. CloseModifyLoadPanel repeats both limits,
  // so change them together.
  if (!CheckInputRange(panel, d, 0, 9999999, 5, 0) || !CheckInputRange(panel, l, 0, 999999, 5, 0)) return false;
  panel->m_dDead = dead = d;
  panel->m_dLive = live = l;
  mask = panel->m_nMask;
  return true;
}

void CloseModifyLoadPanel(V_Dlg_ModifyLoad*& panel) {
  if (panel == nullptr) return;
  // Without a window there are no texts to read, so nothing is saved and only the object is
  // deleted.
  if (panel->GetSafeHwnd() != nullptr) {
    CString text;
    panel->GetDlgItemText(V_Dlg_ModifyLoad::kDead, text);
    const double d = RealOrNaN(text);
    panel->GetDlgItemText(V_Dlg_ModifyLoad::kLive, text);
    const double l = RealOrNaN(text);
    // Text still in the edits counts even if GetModifyLoadValues never took it; a number out of
    // range leaves the previous value to be saved.
    if (Within(d, 0, 9999999)) panel->m_dDead = d;
    if (Within(l, 0, 999999)) panel->m_dLive = l;
    // Writes the format that OnInitDialog parses, with loads rounded to one decimal: dead 2.36 and
    // live 0 with the box ticked become "2.4,0.0,1".
    text.Format(L"%.1f,%.1f,%1d", panel->m_dDead, panel->m_dLive,
                panel->IsDlgButtonChecked(V_Dlg_ModifyLoad::kTieBeam) == BST_CHECKED ? 1 : 0);
    WriteSetting(kModifyLoadSection, L"VALUE", text);
    // Comes after the edits and the box have been read, since their controls go with the window.
    panel->DestroyWindow();
  }
  delete panel;
  panel = nullptr;
}
