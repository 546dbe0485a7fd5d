// Drawing of region polygons on the result drawing.
#include <cstdint>
#include <cwchar>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "geometry/geRect2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/DrawLayers.h"

// Puts a region polygon on the result drawing: its outline with the one-based region number, and
// the zero-stress text below it. The two methods are independent; neither draws for a null drawer
// or an empty polygon, and each selects its own layer before adding anything. Both only read what
// the polygon already holds, so the zero-stress results must be set beforehand.
void CZivPoly::DrawOutline(CZiziRedave* drawer) const {
  const int n = m_poly.NumVerts();
  if (drawer == nullptr || n == 0) return;
  UseResultLayer(drawer->layer ? drawer->layer->polygonLayer : 0, L"多边形");
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i)] = m_poly[i].x;
    y[static_cast<size_t>(i)] = m_poly[i].y;
  }
  GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), nullptr, 1, nullptr, 0.0);
  wchar_t text[32];
  std::swprintf(text, 32, L"%d", m_nIndex + 1);
  const gePoint2d c = m_poly.BaryCenter();
  GraphicFunc::AddText(text, c.x, c.y + 1.5 * drawer->textSize, nullptr, 49, drawer->m_nTextStyle,
                       3.0 * drawer->textSize, 0.0);
}

void CZivPoly::DrawZeroStress(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_poly.NumVerts() == 0 || m_nWorstComb == -1) return;
  if (GetDais() != nullptr || GetDuji() != nullptr) return;
  wchar_t percent[64];
  std::swprintf(percent, 64, L"%.0f", m_dZeroPercent);
  // The note needs at least 5 percent and a worst combination that IsCombActive rejects. At 8
  // percent such a combination puts the text on the failure layer, while an active one leaves it
  // on the normal layer; above 15 percent the failure layer is used either way. The tests take the
  // unrounded value, so 15.4 prints as 15 yet counts as failed.
  const bool note = m_dZeroPercent >= 5 && !drawer->run->model.IsCombActive(m_nWorstComb, 1);
  wchar_t text[256];
  if (note)
    std::swprintf(text, 256, L"零应力区百分比A0/A=%ls%%\\P最不利工况是第%d工况(注意：未采用非线性分析)", percent,
                  m_nWorstComb + 1);
  else
    std::swprintf(text, 256, L"零应力区百分比A0/A=%ls%%\\P最不利工况是第%d工况", percent, m_nWorstComb + 1);
  if (m_dZeroPercent > 15 || note) UseResultLayer(drawer->layer ? drawer->layer->failLayer : 0, L"不符合要求的计算结果");
  else UseResultLayer(drawer->layer ? drawer->layer->resultLayer : 0, L"计算结果1");
  const geRect2d box = m_poly.RectBound();
  huxMText mtext;
  mtext.SetTextString(text);
  mtext.SetPosition(0.5 * (box.left + box.right), box.bottom - 300.0);
  mtext.SetAlignMode(49);
  mtext.SetTextStyle(drawer->m_nTextStyle);
  mtext.SetHeight(1.5 * drawer->textSize);
  mtext.SetWidthFactor(0.7);
  GraphicFunc::AddMText(mtext);
}
