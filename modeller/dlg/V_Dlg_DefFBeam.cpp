/*
 * Lets the user edit a foundation-beam section in a modal dialog that works on a copy, m_work, and
 * hands the values back on OK. Opening loads m_work into the controls; a later change goes through
 * TakeFields into m_work, and the canvas is repainted from it. OK reads the controls once more,
 * normalises the section and tests a new one for a duplicate before closing. The preview draws
 * m_work, not the controls, so m_work has to be updated before a repaint is asked for.
 */
#include "dlg/V_Dlg_DefFBeam.h"

#include "data/MemberGroups.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr UINT kFBeamIdd = 3019;
constexpr int kCanvas = 1009;
// The same ids tie together the template, the data exchange and the message map; the four flange
// edits are also listed in EnableFlangeEdits.
constexpr int kRibEdit = 1181, kHeightEdit = 1184, kFlangeEdit = 1182, kRootEdit = 1185, kEndEdit = 1186,
              kEccentricityEdit = 1187;
constexpr int kRectangularCheck = 1135;
constexpr long kMaxSize = 999999;

}  // namespace

V_Dlg_DefFBeam::V_Dlg_DefFBeam() : CDialog(kFBeamIdd) {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = kFBeamIdd;
  t.caption = en ? L"Beam Base Define" : L"定义地基梁";
  t.cx = 324, t.cy = 203;
  t.items = {{kCanvas, CtlKind::Static, L"", 0, false, 7, 7, 182, 188},
             {IDC_STATIC, CtlKind::Static, en ? L"rib width(mm):" : L"梁肋宽(mm)：", 0, false, 198, 9, 76, 8},
             {kRibEdit, CtlKind::Edit, L"", 0, false, 276, 7, 29, 12},
             {IDC_STATIC, CtlKind::Static, en ? L"beam height(mm):" : L"梁高(mm)：", 0, false, 198, 24, 76, 8},
             {kHeightEdit, CtlKind::Edit, L"", 0, false, 276, 22, 29, 12},
             {IDC_STATIC, CtlKind::Button, en ? L"Flange parameters" : L"翼缘参数", BS_GROUPBOX, false, 196, 45, 110, 77},
             {1372, CtlKind::Static, en ? L"width(mm):" : L"翼缘宽(mm)：", 0, false, 201, 60, 73, 8},
             {kFlangeEdit, CtlKind::Edit, L"", 0, false, 276, 58, 29, 12},
             {1374, CtlKind::Static, en ? L"end width(mm):" : L"翼缘根部高(mm)：", 0, false, 201, 75, 73, 8},
             {kRootEdit, CtlKind::Edit, L"", 0, false, 276, 73, 29, 12},
             {1376, CtlKind::Static, en ? L"end height(mm):" : L"翼缘端高(mm)：", 0, false, 201, 90, 73, 8},
             {kEndEdit, CtlKind::Edit, L"", 0, false, 276, 88, 29, 12},
             {1378, CtlKind::Static, en ? L"eccentricity(mm):" : L"翼缘偏心(mm)：", 0, false, 201, 105, 73, 8},
             {kEccentricityEdit, CtlKind::Edit, L"", 0, false, 276, 103, 29, 12},
             {kRectangularCheck, CtlKind::Button, en ? L"slab rib or rectangular beam" : L"筏板肋梁或矩形梁",
              BS_AUTOCHECKBOX, false, 201, 131, 77, 11},
             {IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 194, 182, 50, 14},
             {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 267, 183, 50, 14}};
  // The base class is given just the id, so the template must be registered before DoModal; doing
  // it here also fixes the caption language per dialog object.
  ui::RegisterDialogTemplate(t);
}

// Each range check directly follows its field's transfer, because MFC returns the focus to the
// control exchanged last when a check fails.
void V_Dlg_DefFBeam::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kRibEdit, m_nRib);
  DDV_MinMaxLong(pDX, m_nRib, 0, kMaxSize);
  DDX_Text(pDX, kHeightEdit, m_nHeight);
  DDV_MinMaxLong(pDX, m_nHeight, 0, kMaxSize);
  DDX_Text(pDX, kFlangeEdit, m_nFlange);
  DDV_MinMaxLong(pDX, m_nFlange, 0, kMaxSize);
  DDX_Text(pDX, kRootEdit, m_nRootHeight);
  DDV_MinMaxLong(pDX, m_nRootHeight, 0, kMaxSize);
  DDX_Text(pDX, kEndEdit, m_nEndHeight);
  DDV_MinMaxLong(pDX, m_nEndHeight, 0, kMaxSize);
  DDX_Control(pDX, kRectangularCheck, m_chkRect);
}

BOOL V_Dlg_DefFBeam::OnInitDialog() {
  CDialog::OnInitDialog();
  m_canvas.SubclassDlgItem(kCanvas, this);
  const V_ClsData_Def_FBeam& d = m_work;
  m_nRib = d.b;
  m_nHeight = d.h;
  // A rectangular section shows its rib width as the flange width, whatever bb holds.
  m_nFlange = d.nSpare7 ? d.b : d.bb;
  m_nRootHeight = d.h1;
  m_nEndHeight = d.h2;
  m_chkRect.SetCheck(d.nSpare7 ? BST_CHECKED : BST_UNCHECKED);
  // The base OnInitDialog has already run an exchange with the size fields still 0, so the loaded
  // sizes need a second transfer to the edits.
  UpdateData(FALSE);
  CString ec;
  ec.Format(L"%ld", static_cast<long>(d.ec));
  SetDlgItemText(kEccentricityEdit, ec);
  ui::MarkNumberField(this, kEccentricityEdit, true);
  // Reads the check box, so it must follow SetCheck.
  EnableFlangeEdits();
  // The check box's state reaches the preview only when it is clicked.
  SetupPreview(kViewNone, FALSE);
  return TRUE;
}

void V_Dlg_DefFBeam::EnableFlangeEdits() {
  const BOOL flanged = m_chkRect.GetCheck() != BST_CHECKED;
  for (int id : {kFlangeEdit, kRootEdit, kEndEdit, kEccentricityEdit})
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(flanged);
}

BOOL V_Dlg_DefFBeam::TakeFields(bool whole) {
  if (!UpdateData(TRUE)) return FALSE;
  V_ClsData_Def_FBeam& d = m_work;
  // The eccentricity has no exchange of its own: a text that is no whole number keeps the last,
  // and is refused when storing.
  long ec = d.ec;
  const CWnd* ecEdit = GetDlgItem(kEccentricityEdit);
  // Strict reading applies to OK with the edit enabled; a greyed eccentricity cannot block closing
  // a rectangular section. While typing "-120", the lone "-" takes the lenient branch and the
  // previous value stays.
  if (whole && ecEdit != nullptr && ecEdit->IsWindowEnabled()) {
    if (!ReadControlWhole(*this, kEccentricityEdit, ec)) return FALSE;
  } else {
    CString text;
    GetDlgItemText(kEccentricityEdit, text);
    ParseWholeNumber(text, ec);
  }
  // Every refusal has returned by now, so m_work takes over the whole set of values or none of it.
  d.ec = static_cast<std::int32_t>(ec);
  d.b = static_cast<std::int32_t>(m_nRib);
  d.h = static_cast<std::int32_t>(m_nHeight);
  d.bb = static_cast<std::int32_t>(m_nFlange);
  d.h1 = static_cast<std::int32_t>(m_nRootHeight);
  d.h2 = static_cast<std::int32_t>(m_nEndHeight);
  d.nSpare7 = m_chkRect.GetCheck() == BST_CHECKED ? 1 : 0;
  return TRUE;
}

void V_Dlg_DefFBeam::OnRectangular() {
  EnableFlangeEdits();
  // The rectangular and the flanged section have different extents, so the view is fitted anew
  // here, while a size change just redraws at the present scale.
  if (TakeFields()) SetupPreview(kViewNone, m_chkRect.GetCheck() == BST_CHECKED);
}

void V_Dlg_DefFBeam::OnSizeChanged() {
  if (TakeFields()) m_canvas.DrawBackground();
}

void V_Dlg_DefFBeam::OnOK() {
  if (!TakeFields(true)) return;
  V_ClsData_Def_FBeam& d = m_work;
  // With b 400, bb 1200 and h, h1 and h2 all 600, b becomes 1200. This runs before the duplicate
  // search so that the search sees the normalised widths. The edits are not updated: if the dialog
  // stays open, the next TakeFields puts their values back into m_work.
  if (d.nSpare7) d.bb = d.b;
  else if (d.h2 == d.h1 && d.h1 == d.h) d.b = std::max(d.b, d.bb);  // flanges as high as the beam: one rectangle
  w3nUniqueID same;
  if (!m_bEditing && FindSameDefinition(kKindFBeam, &d, same, 0) == 1) {
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"This foundation beam is the same as definition %ld: change its values!"
                                        : L"该地基梁和第%ld个定义相同，请更改参数!", GetDefinitionNumber(kKindFBeam, same));
    MessageBoxW(m_hWnd, text.GetString(), QGetLanguageCode() == 1 ? L"Duplicate definition" : L"重复定义", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CDialog::OnOK();
}

void V_Dlg_DefFBeam::SetupPreview(int view, BOOL rectangular) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  m_work.GetPreviewExtents(rectangular != FALSE, x0, y0, x1, y1);
  // A section 1200 wide and 600 high asks for a view of 2400 × 1200 before the fit to the canvas's
  // aspect.
  double W = 2.0 * (x1 - x0), H = 2.0 * (y1 - y0);
  FitToCanvasAspect(m_canvas, W, H);
  m_canvas.m_bViewSwitcher = false;
  SetUpPreview(m_canvas, m_preview, view, W, H, zorPoint3D(rectangular ? W / 2 : W / 3, H / 4, H / 2));
}

LRESULT V_Dlg_DefFBeam::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.Draw(m_work);
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_DefFBeam, CDialog)
  ON_BN_CLICKED(kRectangularCheck, &V_Dlg_DefFBeam::OnRectangular)
  ON_EN_CHANGE(kRibEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_EN_CHANGE(kHeightEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_EN_CHANGE(kFlangeEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_EN_CHANGE(kRootEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_EN_CHANGE(kEndEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_EN_CHANGE(kEccentricityEdit, &V_Dlg_DefFBeam::OnSizeChanged)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_DefFBeam::OnCanvasDraw)
END_MESSAGE_MAP()

int ShowDefFBeamDlg(V_ClsData_Def_FBeam* def, int editing) {
  if (def == nullptr) return FALSE;
  V_Dlg_DefFBeam dlg;
  dlg.m_bEditing = editing;
  // Must precede DoModal, since OnInitDialog fills the controls from m_work.
  dlg.m_work.CopyValues(*def);
  if (dlg.DoModal() != IDOK) return FALSE;
  def->CopyValues(dlg.m_work);
  return TRUE;
}
