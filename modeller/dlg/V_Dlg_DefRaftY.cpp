/*
 * Edits the length and height of a raft haunch in a modal dialog and remembers the accepted pair
 * in the settings. A new haunch starts from the remembered pair, an existing one from its own
 * values. The edits feed the working copy m_work, which the canvas draws and which OK hands back
 * to the caller.
 */
#include "dlg/V_Dlg_DefRaftY.h"

#include "data/MemberGroups.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "dlg/DlgTextValues.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <vector>

namespace {
// Reading and writing share this key; changing it loses the remembered sizes.
constexpr const wchar_t* kSection = L"V_ClsData_Def_RaftY";

void RegisterTemplate() {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_Def_RaftY::IDD;
  t.caption = en ? L"Haunching Define" : L"加腋定义";
  t.cx = 238, t.cy = 86;
  t.items = {{V_Dlg_Def_RaftY::kCanvas, ui::CtlKind::Static, L"", SS_NOTIFY, false, 7, 7, 112, 71},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Width (mm):" : L"腋长(mm)：", 0, false, 135, 11, 41, 8},
             {V_Dlg_Def_RaftY::kLength, ui::CtlKind::Edit, L"", 0, false, 186, 7, 45, 14},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"height (mm):" : L"腋高(mm)：", 0, false, 135, 32, 41, 8},
             {V_Dlg_Def_RaftY::kHeight, ui::CtlKind::Edit, L"", 0, false, 186, 29, 45, 14},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 125, 65, 50, 14},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 181, 65, 50, 14}};
  ui::RegisterDialogTemplate(t);
}
}  // namespace

V_Dlg_Def_RaftY::V_Dlg_Def_RaftY() : CDialog(IDD) { RegisterTemplate(); }

void V_Dlg_Def_RaftY::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kCanvas, m_canvas);
  DDX_Text(pDX, kLength, m_nLength);
  DDX_Text(pDX, kHeight, m_nHeight);
}

BOOL V_Dlg_Def_RaftY::OnInitDialog() {
  // The sizes are set before the base call because its exchange writes them into the edits; set
  // afterwards, they would show as 0. The same exchange attaches the canvas, so the preview has to
  // wait until after it.
  m_nLength = m_work.B;
  m_nHeight = m_work.H;
  CDialog::OnInitDialog();
  RefreshPreview(kViewNone);
  return TRUE;
}

void V_Dlg_Def_RaftY::OnLeaveSize() {
  if (!UpdateData(TRUE)) return;
  m_work.B = static_cast<std::int32_t>(m_nLength);
  m_work.H = static_cast<std::int32_t>(m_nHeight);
  m_canvas.DrawBackground();
}

void V_Dlg_Def_RaftY::OnOK() {
  // Read again because Enter confirms without taking the focus from the edit, in which case
  // OnLeaveSize has not run.
  if (!UpdateData(TRUE)) return;
  m_work.B = static_cast<std::int32_t>(m_nLength);
  m_work.H = static_cast<std::int32_t>(m_nHeight);
  if (m_nFlag == 0 && RefuseDuplicateDefinition(m_hWnd, kKindRaftY, &m_work, QGetLanguageCode() == 1 ? L"haunch" : L"加腋")) return;
  EndDialog(IDOK);
}

void V_Dlg_Def_RaftY::RefreshPreview(int view) {
  int x0 = -500, y0 = -500, x1 = 500, y1 = 500;
  m_work.GetPreviewExtents(x0, y0, x1, y1);
  CRect client;
  m_canvas.GetClientRect(&client);
  // At least 1, as both are used as divisors below.
  const double w = std::max(1, client.Width()), h = std::max(1, client.Height());
  const double dx = x1 - x0, dy = y1 - y0;
  double W = 0, H = 0;
  // One extent is doubled and the other side follows the canvas's aspect. Extents of 1500 × 1500
  // on a 300 × 200 canvas take the second branch: H is 3000 and W is 300 · 3000 / 200 = 4500.
  if (dy > dx) {
    W = 2 * dx;
    H = h * W / w;
  } else {
    H = 2 * dy;
    W = w * H / h;
  }
  m_dViewW = W, m_dViewH = H;
  // The centre point of the view plays no part in the canvas's mapping.
  m_canvas.m_bViewSwitcher = false;
  SetUpPreview(m_canvas, m_preview, view, W, H, zorPoint3D(W / 3, H * 0.25, H * 0.5));
}

LRESULT V_Dlg_Def_RaftY::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.Draw(m_work);
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_Def_RaftY, CDialog)
  ON_EN_KILLFOCUS(V_Dlg_Def_RaftY::kLength, &V_Dlg_Def_RaftY::OnLeaveSize)
  ON_EN_KILLFOCUS(V_Dlg_Def_RaftY::kHeight, &V_Dlg_Def_RaftY::OnLeaveSize)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_Def_RaftY::OnCanvasDraw)
END_MESSAGE_MAP()

int ShowDefRaftYDlg(V_ClsData_Def_RaftY* def, int flag) {
  if (def == nullptr) return FALSE;
  V_Dlg_Def_RaftY dlg;
  dlg.m_nFlag = flag;
  dlg.m_work.CopyValues(*def);
  if (flag == 0) {
    // Replaces the length and height just copied from def; its other values stay. The result is
    // indexed without a size test, so it must hold at least two entries.
    const std::vector<long> v = ReadSettingFields(kSection, {1500, 250});
    dlg.m_work.B = static_cast<std::int32_t>(v[0]);
    dlg.m_work.H = static_cast<std::int32_t>(v[1]);
  }
  if (dlg.DoModal() != IDOK) return FALSE;
  // Length first, then height, as they are read above. An edited existing haunch is remembered
  // too, and so becomes the start of the next new one.
  WriteSettingFields(kSection, {dlg.m_work.B, dlg.m_work.H});
  def->CopyValues(dlg.m_work);
  return TRUE;
}
