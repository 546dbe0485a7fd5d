/*
 * Edits the width and height of a tie beam in a modal dialog, on a copy that goes back to the
 * caller on OK. TakeSizes is the one way from the edits into that copy; it runs when an edit loses
 * the focus and again on OK. The canvas draws from the copy, so a refused size never reaches the
 * picture. The view's scale is set once, at opening.
 */
#include "dlg/V_Dlg_DefLL.h"

#include "data/MemberGroups.h"
#include "dlgbase/CheckInputRange.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

namespace {

constexpr UINT kTieBeamIdd = 3054;
constexpr int kCanvas = 1009;
constexpr int kWidthEdit = 3001;
constexpr int kHeightEdit = 3002;
// A section below 1 mm is no section; the upper bound is the data exchange's of the other
// beam dialogs.
constexpr double kMinSize = 1.0, kMaxSize = 999999.0;

}  // namespace

V_Dlg_DefLL::V_Dlg_DefLL() : CDialog(kTieBeamIdd) {
  ui::DialogTemplate t;
  t.id = kTieBeamIdd;
  const bool en = QGetLanguageCode() == 1;
  t.caption = en ? L"Link Beam Define" : L"拉梁定义";
  t.cx = 260, t.cy = 150;
  t.items = {{kCanvas, ui::CtlKind::Static, L"", 0, false, 7, 7, 150, 136},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"width(mm):" : L"拉梁宽(mm)：", 0, false, 164, 9, 52, 8},
             {kWidthEdit, ui::CtlKind::Edit, L"", 0, false, 218, 7, 35, 12},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"height(mm):" : L"拉梁高(mm)：", 0, false, 164, 26, 52, 8},
             {kHeightEdit, ui::CtlKind::Edit, L"", 0, false, 218, 24, 35, 12},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 164, 111, 89, 14},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 164, 129, 89, 14}};
  ui::RegisterDialogTemplate(t);
}

// Transfers the numbers without a range check; the limits are applied in TakeSizes.
void V_Dlg_DefLL::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kWidthEdit, m_nWidth);
  DDX_Text(pDX, kHeightEdit, m_nHeight);
}

BOOL V_Dlg_DefLL::OnInitDialog() {
  CDialog::OnInitDialog();
  m_canvas.SubclassDlgItem(kCanvas, this);
  m_nWidth = m_work.B;
  m_nHeight = m_work.H;
  // The exchange in the base OnInitDialog ran before the sizes were loaded, so they are sent to
  // the edits here.
  UpdateData(FALSE);
  SetupPreview(kViewNone);
  return TRUE;
}

BOOL V_Dlg_DefLL::TakeSizes() {
  if (!UpdateData(TRUE)) return FALSE;
  // Both sizes are tested before either is stored, so m_work never mixes a new width with a
  // refused height. A bad width ends the test, and the height is not looked at.
  if (!CheckInputRange(this, m_nWidth, kMinSize, kMaxSize, 3, 0) ||
      !CheckInputRange(this, m_nHeight, kMinSize, kMaxSize, 3, 0))
    return FALSE;
  m_work.B = static_cast<std::int32_t>(m_nWidth);
  m_work.H = static_cast<std::int32_t>(m_nHeight);
  return TRUE;
}

void V_Dlg_DefLL::OnKillFocusSize() {
  // The view stays as set up when the dialog opened: a new size is drawn at the same scale.
  if (TakeSizes()) m_canvas.DrawBackground();
}

void V_Dlg_DefLL::OnOK() {
  // Enter triggers OK while the focus is still in an edit, so the kill-focus handler may not have
  // stored the last typing.
  if (!TakeSizes()) return;
  w3nUniqueID same;
  if (!m_bEditing && FindSameDefinition(kKindLL, &m_work, same, 0) == 1) {
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"This tie beam is the same as definition %ld: change its values!" : L"该拉梁和第%ld个定义相同，请更改参数!", GetDefinitionNumber(kKindLL, same));
    MessageBoxW(m_hWnd, text.GetString(), QGetLanguageCode() == 1 ? L"Duplicate definition" : L"重复定义", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CDialog::OnOK();
}

void V_Dlg_DefLL::SetupPreview(int view) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  m_work.GetPlanExtents(xmin, ymin, xmax, ymax);
  CRect client;
  m_canvas.GetClientRect(&client);
  const int cw = client.Width(), ch = client.Height();
  const double H = 2.0 * (ymax - ymin);
  // Extents 600 high on a 300 × 200 canvas give H 1200 and W 300 · 1200 / 200 = 1800, anchored at
  // x 600, y 300. A canvas without height gets a square view instead of a division by zero.
  const double W = ch > 0 ? cw * H / ch : H;
  m_canvas.m_bViewSwitcher = false;
  SetUpPreview(m_canvas, m_preview, view, W, H, zorPoint3D(W / 3, H * 0.25, H * 0.5));
}

LRESULT V_Dlg_DefLL::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.Draw(m_work);
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_DefLL, CDialog)
  ON_EN_KILLFOCUS(kWidthEdit, &V_Dlg_DefLL::OnKillFocusSize)
  ON_EN_KILLFOCUS(kHeightEdit, &V_Dlg_DefLL::OnKillFocusSize)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_DefLL::OnCanvasDraw)
END_MESSAGE_MAP()

int ShowDefLLDlg(V_ClsData_Def_Beam* def, int editing) {
  if (def == nullptr) return 0;
  V_Dlg_DefLL dlg;
  dlg.m_bEditing = editing;
  // OnInitDialog reads m_work, so the copy is made before DoModal.
  dlg.m_work.CopyValues(*def);
  if (dlg.DoModal() != IDOK) return 0;
  def->CopyValues(dlg.m_work);
  return 1;
}
