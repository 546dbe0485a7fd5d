/*
 * Lets the user pick one of the standard pile-cap arrangements from a picture list and enter the
 * pile spacing and edge distance. The constructor registers the dialog template and a bitmap whose
 * pictures PaintStrip draws with PileCapLayoutTemplates. One index ties everything together: the
 * picture's cell, the list item, the row in kStyles and the m_nStyle handed back by OnOK are the
 * same number, so their order must stay in step.
 */
#include "dlg/V_Dlg_SelDaisStyle.h"

#include "data/V_ClsData_Def_Dais.h"
#include "hostapi/VezaHost.h"
#include "precalc/PileCapLayoutTemplates.h"
#include "ui/Controls.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT kStyleIdd = 3042;
constexpr int kStyleList = 3069;
constexpr int kSpacingEdit = 3001;
constexpr int kEdgeEdit = 3002;
constexpr UINT kStripBitmap = 3041;
constexpr int kImage = 64;

// The strip of pictures: each arrangement's cap outline and piles, in cell i of 64 × 64 pixels on
// white, at a spacing of 1500 and an edge distance of 750 scaled to fill the cell less a margin.
void PaintStrip(CDC& dc) {
  constexpr double kSpacing = 1500, kEdge = 750, kPile = 400;
  CBrush white(0xFFFFFF);
  CPen pen(PS_SOLID, 1, 0x000000);
  CBrush pile(0x808080);
  dc.SelectObject(&pen);
  for (int i = 0; i < V_Dlg_SelDaisStyle::kStyleCount; ++i) {
    const int x0 = i * kImage;
    const RECT cell{x0, 0, x0 + kImage, kImage};
    dc.FillRect(&cell, &white);
    // A new cap for each arrangement keeps the piles and outline of the previous one out of the
    // picture.
    V_ClsData_Def_Dais cap;
    PileCapLayoutTemplates layouts;
    layouts.cap = &cap;
    layouts.ApplyTemplate(i, kSpacing, kEdge);
    // The limits start reversed so that the first outline point replaces all four.
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const auto& p : cap.outline[0])
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    // The longer side fills 56 of the 64 pixels, leaving 4 at either end. An outline 3000 long is
    // drawn at 56 / 3000, about 0.0187 pixels per mm.
    const double scale = (kImage - 8) / std::max(xmax - xmin, ymax - ymin);
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    // Centres the outline in its cell. The y term is subtracted because pixel rows count downwards
    // while the cap's y axis points up.
    auto px = [&](double x, double y) {
      return POINT{x0 + kImage / 2 + static_cast<LONG>(std::lround((x - cx) * scale)),
                   kImage / 2 - static_cast<LONG>(std::lround((y - cy) * scale))};
    };
    std::vector<POINT> outline;
    for (const auto& p : cap.outline[0]) outline.push_back(px(p.x, p.y));
    dc.SelectObject(&white);
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));
    dc.SelectObject(&pile);
    // At 0.0187 pixels per mm the pile radius of 200 comes to 3.7 and is rounded to 4; the lower
    // limit of 2 keeps piles visible on larger caps.
    const int r = std::max(2, static_cast<int>(std::lround(kPile / 2 * scale)));
    for (auto it = cap.GetFirstPile(); it != cap.GetPileListEnd(); ++it) {
      const POINT c = px(it->x, it->y);
      dc.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    }
  }
}

// Pile count and variant of each arrangement, in list order.
constexpr int kStyles[V_Dlg_SelDaisStyle::kStyleCount][2] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 1},
                                                             {5, 1}, {5, 2}, {6, 1}, {6, 2}, {6, 3}, {7, 1},
                                                             {7, 2}, {8, 1}, {8, 2}, {8, 3}, {8, 4}};

}  // namespace

// Both resources are registered before a window can be created from them. The strip is 17 × 64 =
// 1088 pixels wide, one cell per arrangement.
V_Dlg_SelDaisStyle::V_Dlg_SelDaisStyle() : CDialog(kStyleIdd) {
  ui::DialogTemplate t;
  t.id = kStyleIdd;
  const bool en = QGetLanguageCode() == 1;
  t.caption = en ? L"Select cap type" : L"选择承台类型";
  t.items = {{kStyleList, ui::CtlKind::ListCtrl, L"", 0},
             {kSpacingEdit + 100, ui::CtlKind::Static, en ? L"Pile spacing(mm):" : L"桩心间距(mm)：", 0},
             {kSpacingEdit, ui::CtlKind::Edit, L"", 0},
             {kEdgeEdit + 100, ui::CtlKind::Static, en ? L"Edge distance(mm):" : L"桩边距(mm)：", 0},
             {kEdgeEdit, ui::CtlKind::Edit, L"", 0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
  ui::RegisterBitmapResource(kStripBitmap, kStyleCount * kImage, kImage, &PaintStrip);
}

// Index 3 gives "3 桩承台布置 2", the second variant with three piles. An index out of range gives an
// empty string.
CString V_Dlg_SelDaisStyle::GetStyleName(int index) {
  CString s;
  if (index >= 0 && index < kStyleCount) s.Format(L"%d 桩承台布置 %d", kStyles[index][0], kStyles[index][1]);
  return s;
}

void V_Dlg_SelDaisStyle::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpacingEdit, m_lPileSpaceDis);
  DDV_MinMaxLong(pDX, m_lPileSpaceDis, 100, 10000);
  DDX_Text(pDX, kEdgeEdit, m_lPileSideDis);
  DDV_MinMaxLong(pDX, m_lPileSideDis, 0, 5000);
}

BOOL V_Dlg_SelDaisStyle::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kStyleList));
  // Created only once, so opening the same object again does not append the pictures a second
  // time.
  if (m_images.GetImageCount() == 0) m_images.Create(kStripBitmap, kImage, 1, 0xFFFFFF);
  list->SetImageList(&m_images, LVSIL_NORMAL);
  // The item and its picture share the index i, and OnOK returns the item's position as the
  // arrangement.
  for (int i = 0; i < kStyleCount; ++i) list->InsertItem(i, GetStyleName(i).GetString(), i);
  return TRUE;
}

// The numbers are checked before the selection. If no arrangement is selected the window stays
// open and m_nStyle is unchanged, though the two distances have already been taken over.
void V_Dlg_SelDaisStyle::OnOK() {
  if (!UpdateData(TRUE)) return;
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kStyleList));
  const int selected = list->GetNextItem(-1, LVNI_SELECTED);
  if (selected < 0) {
    MessageBoxW(m_hWnd, Say(L"请你选择承台类型！", L"Choose a cap kind!"), Say(L"承台设计", L"Cap design"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_nStyle = selected;
  // Closes directly, since the exchange has already been done above.
  EndDialog(IDOK);
}
