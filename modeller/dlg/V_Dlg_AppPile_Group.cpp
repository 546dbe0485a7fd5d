/*
 * Asks for the layout of a pile group in a modal dialog with a live preview. The spacings exist
 * twice: as the typed text, which is stored, and as the parsed lists m_xList and m_yList, which
 * the preview draws and the caller receives. Leaving a spacing edit parses its text again and
 * refits the view; other changes only repaint. RunPileGroupDialog loads the settings, runs the
 * dialog, and stores and returns the values unless it was cancelled. m_nResult tells a plain OK
 * from a request to pick the angle, as both close with IDOK.
 */
#include "dlg/V_Dlg_AppPile_Group.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityUtilities.h"
#include "precalc/PileLayout.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const wchar_t* kSectionPileGroup = L"AppGroupPile";
constexpr std::size_t kMaxSpacings = 1000;
using W = V_Dlg_AppPile_Group;

void RegisterGroupTemplate() {
  // The template is registered once, so its texts keep the language of the first registration.
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Pile group" : L"群桩布置";
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Alignment" : L"对齐方式", BS_GROUPBOX});
  AddRadioGroup(t, W::kAligned, {en ? L"Aligned" : L"对齐", en ? L"Staggered" : L"交错"});
  AddLabelledEdit(t, en ? L"X spacing(mm):" : L"X方向间距(mm)：", W::kX);
  AddLabelledEdit(t, en ? L"Y spacing(mm):" : L"Y方向间距(mm)：", W::kY);
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"*input(spacing*num):“3500*5,2000*2”." : L"＊输入方式(距离*数量)。如：“3500＊5,2000＊2”。", 0});
  AddLabelledEdit(t, en ? L"Arrangement angle°:" : L"桩排布角度°：", W::kAngle);
  t.items.push_back({W::kCanvas, ui::CtlKind::Static, en ? L"Pile type" : L"选桩类型", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Base point:" : L"基点信息：", 0});
  t.items.push_back({W::kBasePoint, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
  AddLabelledEdit(t, en ? L"Pile top elev(m):" : L"桩顶标高(m)：", W::kTop);
  AddLabelledEdit(t, en ? L"Square pile angle°:" : L"方桩角度°：", W::kSquareAngle);
  AddLabelledEdit(t, en ? L"pile length(m):" : L"桩长(m)：", W::kLength);
  t.items.push_back({W::kPileType, ui::CtlKind::Button, en ? L"Pile type..." : L"桩类型...", 0});
  t.items.push_back({W::kPileText, ui::CtlKind::Static, L"", 0});
  t.items.push_back({W::kPickAngle, ui::CtlKind::Button, en ? L"Pick grid angle" : L"拾取网格角度", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"*auto adjust top to raft and beam" : L"＊如上部有筏板与地基梁将自动调整顶标高", 0});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", 0});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  // Takes the Enter key; the template keeps it out of sight.
  t.items.push_back({W::kEnter, ui::CtlKind::Button, L"", BS_DEFPUSHBUTTON});
  ui::RegisterDialogTemplate(t);
}


// Adds in double, so a long list of large spacings cannot overflow an int.
double Sum(const std::vector<int>& list) {
  double sum = 0;
  for (int v : list) sum += v;
  return sum;
}

}  // namespace

// The text is written as spacing*number, so "3500*5,2000*2" stands for seven spacings.
std::vector<int> ParseGroupSpacings(const CString& text) {
  std::vector<int> list;
  ParseSpacingList(text.GetString(), list, 0);
  // A list over the limit is dropped as a whole, not cut short: 1000 spacings pass, 1001 give an
  // empty list.
  if (list.size() > kMaxSpacings) list.clear();
  return list;
}

BEGIN_MESSAGE_MAP(V_Dlg_AppPile_Group, CDialog)
  ON_EN_KILLFOCUS(V_Dlg_AppPile_Group::kX, &V_Dlg_AppPile_Group::OnKillFocusX)
  ON_EN_KILLFOCUS(V_Dlg_AppPile_Group::kY, &V_Dlg_AppPile_Group::OnKillFocusY)
  ON_EN_KILLFOCUS(V_Dlg_AppPile_Group::kAngle, &V_Dlg_AppPile_Group::OnRedrawChange)
  ON_EN_KILLFOCUS(V_Dlg_AppPile_Group::kSquareAngle, &V_Dlg_AppPile_Group::OnRedrawChange)
  ON_CBN_SELCHANGE(V_Dlg_AppPile_Group::kBasePoint, &V_Dlg_AppPile_Group::OnRedrawChange)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kAligned, &V_Dlg_AppPile_Group::OnRedrawChange)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kStaggered, &V_Dlg_AppPile_Group::OnRedrawChange)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kEnter, &V_Dlg_AppPile_Group::OnEnter)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kPileType, &V_Dlg_AppPile_Group::OnPileType)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kPickAngle, &V_Dlg_AppPile_Group::OnPickAngle)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_AppPile_Group::OnCanvasDraw)
END_MESSAGE_MAP()

V_Dlg_AppPile_Group::V_Dlg_AppPile_Group() : CDialog(IDD, nullptr) { RegisterGroupTemplate(); }

void V_Dlg_AppPile_Group::Load() {
  m_strX = ReadSetting(kSectionPileGroup, L"m_strX", L"3000*3");
  m_strY = ReadSetting(kSectionPileGroup, L"m_strY", L"2000*2");
  m_nAlg = _wtoi(ReadSetting(kSectionPileGroup, L"m_nAlg", L"0"));
  m_dBG = _wtof(ReadSetting(kSectionPileGroup, L"m_dBG", L"-10"));
  m_nAppStyle = _wtoi(ReadSetting(kSectionPileGroup, L"m_nAppStyle", L"0")) == 1 ? 1 : 0;
  // Keeps the index within the five base points that OnInitDialog adds to the box.
  m_nCurSel = std::clamp(_wtoi(ReadSetting(kSectionPileGroup, L"m_nCurSel", L"0")), 0, 4);
  m_nAng_Rect = _wtoi(ReadSetting(kSectionPileGroup, L"m_nAng_Rect", L"0"));
  m_dPileL = _wtof(ReadSetting(kSectionPileGroup, L"m_dPileL", L"10.0"));
}

void V_Dlg_AppPile_Group::Store() const {
  WriteSetting(kSectionPileGroup, L"m_strX", m_strX);
  WriteSetting(kSectionPileGroup, L"m_strY", m_strY);
  WriteSetting(kSectionPileGroup, L"m_nAlg", Text(m_nAlg));
  WriteSetting(kSectionPileGroup, L"m_dBG", Text(L"%f", m_dBG));
  WriteSetting(kSectionPileGroup, L"m_nAppStyle", Text(m_nAppStyle));
  WriteSetting(kSectionPileGroup, L"m_nCurSel", Text(m_nCurSel));
  WriteSetting(kSectionPileGroup, L"m_nAng_Rect", Text(m_nAng_Rect));
  WriteSetting(kSectionPileGroup, L"m_dPileL", Text(L"%f", m_dPileL));
}

BOOL V_Dlg_AppPile_Group::OnInitDialog() {
  m_canvas.SubclassDlgItem(kCanvas, this);
  // The items must be in the box before CDialog::OnInitDialog, whose data exchange selects the
  // entry m_nCurSel.
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kBasePoint)))
    for (const wchar_t* item : {Say(L"图形中心", L"Centre"), Say(L"左上角", L"Top left"), Say(L"右上角", L"Top right"),
                                Say(L"左下角", L"Bottom left"), Say(L"右下角", L"Bottom right")})
      box->AddString(item);
  if (CheckCurrentPileDef(0)) SetDlgItemText(kPileText, GetPileDefDescription(g_nCurPileDefId));
  CDialog::OnInitDialog();
  // Runs after the base call, because it reads the angle from the edit that the exchange has just
  // filled.
  FitPreview();
  return TRUE;
}

void V_Dlg_AppPile_Group::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kAligned, m_nAppStyle);
  DDX_Text(pDX, kX, m_strX);
  DDX_Text(pDX, kY, m_strY);
  DDX_Text(pDX, kAngle, m_nAlg);
  CheckRange(pDX, this, m_nAlg, 0, 360, 2);
  DDX_CBIndex(pDX, kBasePoint, m_nCurSel);
  DDX_Text(pDX, kTop, m_dBG);
  CheckRange(pDX, this, m_dBG, -100, 100, 5);
  DDX_Text(pDX, kSquareAngle, m_nAng_Rect);
  CheckRange(pDX, this, m_nAng_Rect, 0, 360, 2);
  DDX_Text(pDX, kLength, m_dPileL);
  CheckRange(pDX, this, m_dPileL, 1, 200, 5);
}

void V_Dlg_AppPile_Group::FitPreview() {
  // Parses only when a list is empty, as on the first call. After a text change the list has to be
  // replaced before this is called, which the kill-focus handlers do.
  if (m_xList.empty()) m_xList = ParseGroupSpacings(m_strX);
  if (m_yList.empty()) m_yList = ParseGroupSpacings(m_strY);
  // The group's rectangle turned by the angle typed in the angle edit, half extents at least 500 mm.
  const double w = Sum(m_xList), h = Sum(m_yList);
  const double a = ControlReal(*this, kAngle) * std::numbers::pi / 180.0;
  double hx = 500, hy = 500;
  if (!m_xList.empty() || !m_yList.empty()) {
    // Two corners are enough, as the other two are their mirror images through the centre with the
    // same absolute values. For w = 9000 and h = 4000, an angle of 0 gives hx = 4500 and hy =
    // 2000; at 90 degrees they change places.
    for (const auto& [x, y] : {std::pair{w / 2, h / 2}, std::pair{-w / 2, h / 2}}) {
      hx = std::max(hx, std::fabs(x * std::cos(a) - y * std::sin(a)));
      hy = std::max(hy, std::fabs(x * std::sin(a) + y * std::cos(a)));
    }
    // Without spacings in a direction, its half extent goes back to 500, whatever the rotation
    // gave.
    if (m_xList.empty()) hx = 500;
    if (m_yList.empty()) hy = 500;
  }
  // Twice the half extent plus a fifth as margin: hx = 4500 gives a width of 10800.
  double width = 2 * hx * 1.2, height = 2 * hy * 1.2;
  // Comes before the anchor is worked out, so that the anchor is the middle of the sizes passed on
  // to the preview.
  FitToCanvasAspect(m_canvas, width, height);
  SetUpPreview(m_canvas, m_preview, kViewPlan, width, height, zorPoint3D(width / 2, height / 2, 0));
}

LRESULT V_Dlg_AppPile_Group::OnCanvasDraw(WPARAM, LPARAM) {
  const auto* def = CheckCurrentPileDef(0) ? BlockAs<V_ClsData_Def_Pile>(g_nCurPileDefId) : nullptr;
  const double rad = std::numbers::pi / 180.0;
  // Without a current pile definition there is no pile to draw, so only the spacing grid is shown.
  if (def == nullptr) {
    DrawSpacingGrid();
    return 1;
  }
  m_preview.Draw(m_xList, m_yList, m_nAlg * rad, m_nAng_Rect * rad, m_nCurSel, *def, m_nAppStyle, def->B);
  return 1;
}

int V_Dlg_AppPile_Group::DrawSpacingGrid() {
  PileGroupLayout group;
  group.xSpacings = m_xList;
  group.ySpacings = m_yList;
  group.groupAngle = m_nAlg * std::numbers::pi / 180.0;
  group.basePoint = m_nCurSel;
  const std::vector<zorPoint2D> grid = LayoutPileGroup(group, zorPoint2D(m_preview.m_ptBase.x, m_preview.m_ptBase.y));
  // n spacings separate n + 1 piles: "3000*3" by "2000*2" gives 4 columns and 3 rows, 12 points
  // and 7 lines.
  const std::size_t cols = m_xList.size() + 1, rows = m_yList.size() + 1;
  // The indexing below relies on a full grid, so an empty list or a different number of points
  // draws nothing and returns 0.
  if (m_xList.empty() || m_yList.empty() || grid.size() != cols * rows) return 0;
  PreviewPen pen(m_preview);
  pen.Use(RGB(255, 0, 0));
  auto line = [&](const zorPoint2D& a, const zorPoint2D& b) {
    m_preview.DrawLine(zorPoint3D(a.x, a.y, 0), zorPoint3D(b.x, b.y, 0));
  };
  // Points are stored row by row, so r * cols is the first of a row and cols - 1 further on is its
  // last.
  for (std::size_t r = 0; r < rows; ++r) line(grid[r * cols], grid[r * cols + cols - 1]);
  for (std::size_t c = 0; c < cols; ++c) line(grid[c], grid[(rows - 1) * cols + c]);
  return static_cast<int>(rows + cols);
}

void V_Dlg_AppPile_Group::OnKillFocusX() {
  // If the exchange fails, the previous list and preview stay.
  if (!UpdateData(TRUE)) return;
  m_xList = ParseGroupSpacings(m_strX);
  FitPreview();
}

void V_Dlg_AppPile_Group::OnKillFocusY() {
  if (!UpdateData(TRUE)) return;
  m_yList = ParseGroupSpacings(m_strY);
  FitPreview();
}

void V_Dlg_AppPile_Group::OnRedrawChange() {
  // Repaints in the view as last fitted, without working out the extents again.
  if (UpdateData(TRUE)) m_canvas.DrawBackground();
}

void V_Dlg_AppPile_Group::OnEnter() {
  // Moving the focus first makes the edit being left run its kill-focus handler, so FitPreview
  // works with the new list.
  NextDlgCtrl();
  FitPreview();
}

void V_Dlg_AppPile_Group::OnPileType() {
  if (SelectCurrentPileDef(1, 0) == 1) SetDlgItemText(kPileText, GetPileDefDescription(g_nCurPileDefId));
  m_canvas.DrawBackground();
}

void V_Dlg_AppPile_Group::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_nResult = 1;
  EndDialog(IDOK);
}

void V_Dlg_AppPile_Group::OnPickAngle() {
  if (!UpdateData(TRUE)) return;
  // Checks the input just as OnOK does; the 2 tells the caller that the angle is to be picked,
  // with the other values already returned.
  m_nResult = 2;
  EndDialog(IDOK);
}

void V_Dlg_AppPile_Group::OnCancel() {
  m_nResult = 0;
  CDialog::OnCancel();
}

int RunPileGroupDialog(double& angle, int& basePoint, int& alignment, double& topElevation, double& length,
                       double& squareAngle, std::vector<int>& xList, std::vector<int>& yList, int useAngle) {
  V_Dlg_AppPile_Group dlg;
  dlg.Load();
  // The caller's angle replaces the stored one. The cast drops the fraction of a degree: 0.6 rad
  // is 34.38 degrees and becomes 34.
  if (useAngle == 1) dlg.m_nAlg = static_cast<int>(angle * 180.0 / std::numbers::pi);
  // On cancel nothing is stored and the caller's variables keep their values.
  if (dlg.DoModal() != IDOK || dlg.m_nResult == 0) return 0;
  dlg.Store();
  const double rad = std::numbers::pi / 180.0;
  // The dialog works in whole degrees, the caller in radians: 45 is returned as about 0.785.
  angle = dlg.m_nAlg * rad;
  basePoint = dlg.m_nCurSel;
  alignment = dlg.m_nAppStyle;
  topElevation = dlg.m_dBG;
  length = dlg.m_dPileL;
  squareAngle = dlg.m_nAng_Rect * rad;
  xList = dlg.m_xList;
  yList = dlg.m_yList;
  return dlg.m_nResult;
}
