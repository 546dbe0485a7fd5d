/*
 * Runs the column-pier dialog on a working copy, m_work, with the control values held in separate
 * members. Edits reach m_work through Apply, which runs on each radio click, on leaving an edit
 * field and on OK, and then redraws the preview. One edit field serves two values, the end height
 * of an upper pier and the ground angle of a lower one, and the direction decides which it holds.
 * ShowDefZDDlg loads the starting values, and stores the result and the settings after IDOK.
 */
#include "dlg/V_Dlg_DefZD.h"

#include "data/MemberGroups.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <vector>

namespace {
constexpr const wchar_t* kSectionDefZD = L"V_ClsData_Def_ZD";

void RegisterTemplate() {
  using D = V_Dlg_Def_ZD;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"pier define" : L"柱墩定义";
  t.cx = 341, t.cy = 211;
  // The order of the items matters: the two radio buttons follow each other, the first with
  // WS_GROUP, and the next group box starts a new group. DDX_Radio counts buttons within such a
  // group to get 0 for upper and 1 for lower.
  t.items = {{D::kCanvas, ui::CtlKind::Static, L"", SS_NOTIFY, false, 7, 7, 188, 196},
             {IDC_STATIC, ui::CtlKind::Button, en ? L"pier direction" : L"柱墩方向", BS_GROUPBOX | WS_GROUP, false, 203, 7, 133, 32},
             {D::kUpper, ui::CtlKind::Button, en ? L"Upper pier" : L"上柱墩", BS_AUTORADIOBUTTON | WS_GROUP, false, 212, 22, 40, 10},
             {D::kLower, ui::CtlKind::Button, en ? L"Down pier" : L"下柱墩", BS_AUTORADIOBUTTON, false, 272, 22, 40, 10},
             {IDC_STATIC, ui::CtlKind::Button, en ? L"pier parameter" : L"柱墩参数", BS_GROUPBOX | WS_GROUP, false, 204, 47, 133, 94},
             {3212, ui::CtlKind::Static, en ? L"length(mm):" : L"长(mm)：", 0, false, 210, 65, 33, 8},
             {D::kLength, ui::CtlKind::Edit, L"", 0, false, 299, 61, 31, 14},
             {3213, ui::CtlKind::Static, en ? L"width(mm):" : L"宽(mm)：", 0, false, 210, 84, 33, 8},
             {D::kWidth, ui::CtlKind::Edit, L"", 0, false, 299, 81, 31, 14},
             {3214, ui::CtlKind::Static, en ? L"total height(mm):" : L"总高(mm)：", 0, false, 210, 103, 41, 8},
             {D::kHeight, ui::CtlKind::Edit, L"", 0, false, 299, 99, 31, 14},
             {D::kFourthLabel, ui::CtlKind::Static, en ? L"end height(mm):" : L"端高(mm)：", 0, false, 210, 122, 72, 8},
             {D::kFourth, ui::CtlKind::Edit, L"", 0, false, 299, 119, 31, 14},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 228, 191, 50, 14},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 287, 191, 50, 14}};
  ui::RegisterDialogTemplate(t);
}

CString IntText(int v) {
  CString s;
  s.Format(L"%d", v);
  return s;
}
}  // namespace

V_Dlg_Def_ZD::V_Dlg_Def_ZD() : CDialog(IDD) { RegisterTemplate(); }

// The fourth field is not exchanged here because its meaning depends on the direction; OnUpper and
// OnLower write it, OnLeaveFourth reads it.
void V_Dlg_Def_ZD::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kCanvas, m_canvas);
  DDX_Radio(pDX, kUpper, m_nDirection);
  DDX_Text(pDX, kLength, m_nLength);
  DDX_Text(pDX, kWidth, m_nWidth);
  DDX_Text(pDX, kHeight, m_nHeight);
}

BOOL V_Dlg_Def_ZD::OnInitDialog() {
  // An existing pier is loaded before the base call, which writes the members into the controls.
  // h1 goes to the angle or the end height by kind, and the other member keeps its initial value.
  // For a new pier ShowDefZDDlg has already set the members.
  if (m_nFlag != 0) {
    m_nLength = m_work.x;
    m_nWidth = m_work.y;
    m_nHeight = m_work.h;
    m_nDirection = m_work.kind == 1 ? 1 : 0;
    if (m_work.kind == 1) m_nAngle = m_work.h1;
    else m_nEndHeight = m_work.h1;
  }
  CDialog::OnInitDialog();
  // Sets the label and text of the fourth field to match the direction. Both handlers call Apply,
  // which reads the controls back, so they must run after the base call has filled them.
  if (m_nDirection == 1) OnLower();
  else OnUpper();
  RefreshPreview(kViewFront);
  return TRUE;
}

void V_Dlg_Def_ZD::OnUpper() {
  SetDlgItemText(kFourthLabel, QGetLanguageCode() == 1 ? L"end height(mm):" : L"端高(mm)：");
  SetDlgItemText(kFourth, IntText(m_nEndHeight));
  Apply();
}

void V_Dlg_Def_ZD::OnLower() {
  SetDlgItemText(kFourthLabel, QGetLanguageCode() == 1 ? L"slope angle to the ground(°)" : L"放坡地地面角度(°)");
  SetDlgItemText(kFourth, IntText(m_nAngle));
  Apply();
}

void V_Dlg_Def_ZD::OnLeaveSize() { Apply(); }

void V_Dlg_Def_ZD::OnLeaveFourth() {
  CString text;
  GetDlgItemText(kFourth, text);
  // A value that fails the check leaves the member as it was, so Apply goes on with the last
  // accepted one. The end height may run from 0 to 5000, the angle from 15 to 90.
  const double v = WholeOrNaN(text);
  if (IsDlgButtonChecked(kUpper)) {
    if (CheckInputRange(this, v, 0, 5000, 3, 0.001)) m_nEndHeight = static_cast<int>(v);
  } else if (IsDlgButtonChecked(kLower)) {
    if (CheckInputRange(this, v, 15, 90, 3, 0.001)) m_nAngle = static_cast<int>(v);
  }
  Apply();
}

// When UpdateData refuses a field, m_work stays untouched. h1 takes just the value of the current
// direction, while the other waits in its member: with end height 400 and angle 45, switching to
// lower sets h1 to 45 and switching back restores 400.
bool V_Dlg_Def_ZD::Apply() {
  if (!UpdateData(TRUE)) return false;
  m_work.x = static_cast<std::int32_t>(m_nLength);
  m_work.y = static_cast<std::int32_t>(m_nWidth);
  m_work.h = static_cast<std::int32_t>(m_nHeight);
  m_work.kind = m_nDirection == 1 ? 1 : 0;
  m_work.h1 = m_nDirection == 1 ? m_nAngle : m_nEndHeight;
  // Passing the current mode keeps the view the user switched to while sizes change.
  RefreshPreview(m_preview.m_nViewMode);
  return true;
}

void V_Dlg_Def_ZD::OnOK() {
  if (!Apply()) return;
  // Apply must come first, since the duplicate test compares m_work. Only a new pier is tested.
  if (m_nFlag == 0 && RefuseDuplicateDefinition(m_hWnd, kKindPier, &m_work, QGetLanguageCode() == 1 ? L"column pier" : L"柱墩")) return;
  EndDialog(IDOK);
}

void V_Dlg_Def_ZD::RefreshPreview(int view) {
  int x0 = -500, y0 = -500, x1 = 500, y1 = 500;
  m_work.GetPreviewExtents(x0, y0, x1, y1);
  CRect client;
  m_canvas.GetClientRect(&client);
  const double w = std::max(1, client.Width()), h = std::max(1, client.Height());
  double W = 2.0 * (x1 - x0), H = 2.0 * (y1 - y0);
  if (W <= 0 || H <= 0) W = H = 2000.0;  // a pier without sizes: the ±500 square
  // Twice the extents, then the shorter side is widened to the canvas's aspect. Extents of ±1500
  // give W = H = 6000, and a 200 by 100 canvas makes W = 12000.
  if (w / h > W / H) W = w * H / h;
  else H = h * W / w;
  m_dViewW = W, m_dViewH = H;
  zorPoint3D anchor(W / 2, H / 2, H / 4);
  if (view == kViewPlan) anchor = zorPoint3D(W / 2, H / 2, 0);
  if (view == kViewSide) anchor = zorPoint3D(0, H / 2, H / 4);
  if (view == kViewFront) anchor = zorPoint3D(W / 2, 0, H / 4);
  if (view == kView3D) anchor = zorPoint3D(W / 2, H / 4, H / 4);
  m_canvas.m_bViewSwitcher = true;
  SetUpPreview(m_canvas, m_preview, view, W, H, anchor);
}

LRESULT V_Dlg_Def_ZD::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.Draw(m_work);
  return 1;
}

LRESULT V_Dlg_Def_ZD::OnCanvasView(WPARAM, LPARAM lParam) {
  RefreshPreview(static_cast<int>(lParam));
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_Def_ZD, CDialog)
  ON_BN_CLICKED(V_Dlg_Def_ZD::kUpper, &V_Dlg_Def_ZD::OnUpper)
  ON_BN_CLICKED(V_Dlg_Def_ZD::kLower, &V_Dlg_Def_ZD::OnLower)
  ON_EN_KILLFOCUS(V_Dlg_Def_ZD::kLength, &V_Dlg_Def_ZD::OnLeaveSize)
  ON_EN_KILLFOCUS(V_Dlg_Def_ZD::kWidth, &V_Dlg_Def_ZD::OnLeaveSize)
  ON_EN_KILLFOCUS(V_Dlg_Def_ZD::kHeight, &V_Dlg_Def_ZD::OnLeaveSize)
  ON_EN_KILLFOCUS(V_Dlg_Def_ZD::kFourth, &V_Dlg_Def_ZD::OnLeaveFourth)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_Def_ZD::OnCanvasDraw)
  ON_MESSAGE(WM_CANVAS_VIEW, &V_Dlg_Def_ZD::OnCanvasView)
END_MESSAGE_MAP()

int ShowDefZDDlg(V_ClsData_Def_ZD& def, int flag) {
  V_Dlg_Def_ZD dlg;
  dlg.m_nFlag = flag;
  // Copied for a new pier as well, so whatever the dialog does not edit still comes from def.
  dlg.m_work.CopyValues(def);
  if (flag == 0) {
    // The order is length, width, height, end height, angle, direction; it must stay the same as
    // in the WriteSettingFields call below.
    const std::vector<long> v = ReadSettingFields(kSectionDefZD, {3000, 3000, 600, 400, 45, 0});
    dlg.m_nLength = v[0], dlg.m_nWidth = v[1], dlg.m_nHeight = v[2];
    dlg.m_nEndHeight = static_cast<int>(v[3]);
    dlg.m_nAngle = static_cast<int>(v[4]);
    dlg.m_nDirection = v[5] == 1 ? 1 : 0;
  }
  if (dlg.DoModal() != IDOK) return 0;
  // Written for an edited pier too, so the next new pier starts from the values confirmed last,
  // whichever way they were entered.
  WriteSettingFields(kSectionDefZD, {dlg.m_nLength, dlg.m_nWidth, dlg.m_nHeight, dlg.m_nEndHeight, dlg.m_nAngle,
                                dlg.m_nDirection});
  def.CopyValues(dlg.m_work);
  return 1;
}
