// Plan drawing of pile caps: outline with its extended data, number and the pile-reaction labels.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

struct LayerStyle {
  const wchar_t* name;
  huxColor color;
  int weight;
};

const LayerStyle kCapLayer{L"承台", huxColor(205, 137, 66), 35};
const LayerStyle kCapLabelLayer{L"承台标注", huxColor(205, 137, 66), 18};
const LayerStyle kResultLayer{L"计算结果1", huxColor(255, 255, 255), 18};
const LayerStyle kFailLayer{L"不符合要求的计算结果", huxColor(255, 0, 0), 18};

// The layer by name, made with its look when the drawing lacks it.
void UseLayer(const LayerStyle& style) {
  std::uint64_t id = 0;
  if (GraphicFunc::GetLayerIDByName(style.name, &id) != 0) {
    huxLayer layer;
    layer.SetName(style.name);
    layer.SetColor(style.color);
    layer.SetLineWeight(style.weight);
    GraphicFunc::SetLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
}

// Largest vertical capacity over the definitions of the cap's piles, -1 without piles.
double CapRa(const CDais& d) {
  double ra = -1.0;
  for (INT_PTR i = 0; i < d.m_aPile.GetSize(); ++i) {
    const CPile* p = g_pCurModel->m_aPile.GetAt(d.m_aPile[i]);
    if (p != nullptr && p->m_nDef >= 0) ra = std::max(ra, p->GetDefPtr()->F1);
  }
  return ra;
}

void Format(wchar_t* out, size_t n, const wchar_t* pattern, double value, int decimals) {
  wchar_t number[64];
  std::swprintf(number, 64, L"%.*f", decimals, value);
  std::swprintf(out, n, pattern, number);
}

}  // namespace

void CDais::DrawDais(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kCapLayer);
  std::uint64_t id = 0;
  int rc = 0;
  if (m_pDef != nullptr && m_pDef->ns == 0) {
    rc = GraphicFunc::AddCircle2d(m_pt.x, m_pt.y, m_pDef->m_dD / 2, &id);
  } else {
    std::vector<double> xs, ys;
    for (int i = 0; i < m_poly.NumVerts(); ++i) {
      xs.push_back(m_poly[i].x);
      ys.push_back(m_poly[i].y);
    }
    if (xs.size() < 3) return;
    rc = GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), &id, 1);
  }
  if (rc != 0) return;
  huxXDataArray data;
  data.Add(huxXData(m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, L"qz_Dais", data);
}

void CDais::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseLayer(kCapLabelLayer);
  double angle = m_dAng;
  AngleTo14(angle);
  wchar_t text[32];
  std::swprintf(text, 32, L"CT-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_pt.x, m_pt.y, nullptr, 49, drawer->m_nTextStyle, 0.7 * drawer->textSize, angle);
}

void CDais::DrawPileCapV(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const double ra = CapRa(*this);
  const CArray<int, int>& list = g_CombKindLists.StandNonSeismicCombs;
  double avg = -1e300, mx = -1e300;
  int cAvg = -1, cMax = -1;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CDaisResult* r = GetCombResult(list[i]);
    if (r == nullptr) continue;
    if (r->Navg > avg) {
      avg = r->Navg;
      cAvg = list[i];
    }
    if (r->Nmax > mx) {
      mx = r->Nmax;
      cMax = list[i];
    }
  }
  if (cAvg < 0 || cMax < 0 || ra < 0) return;
  const double g0 = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->Safety : 1.0;
  if (std::fabs(g0 - 1) > 1e-6) {
    avg *= g0;
    mx *= g0;
  }
  UseLayer(avg <= ra && mx <= 1.2 * ra ? kResultLayer : kFailLayer);
  const int n = drawer->nDecimals;
  wchar_t a[96], b[96], c[96], all[320];
  Format(a, 96, L"Nk,avg=%ls", avg, n);
  Format(b, 96, L"Nk,max=%ls", mx, n);
  Format(c, 96, L"[Ra=%ls]", ra, n);
  std::swprintf(all, 320, L"%ls(%d)\\P%ls(%d)\\P%ls", a, cAvg + 1, b, cMax + 1, c);
  const geRect2d box = m_poly.RectBound();
  huxMText text;
  text.SetTextString(all);
  text.SetAlignMode(48);
  text.SetTextStyle(drawer->m_nTextStyle);
  text.SetPosition((box.left + box.right) / 2, box.top - 0.5 * drawer->textSize);
  text.SetHeight(0.5 * drawer->textSize);
  text.SetRotation(0.0);
  text.SetWidthFactor(0.7);
  GraphicFunc::AddMText(text, nullptr);
}

void CDais::DrawPileCapVByRatio(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const double ra = CapRa(*this);
  const double xi = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->UsSoilCapModify : 1.0;
  const CArray<int, int>& list = g_CombKindLists.StandNonSeismicCombs;
  double best = 0, bestN = 0;
  int comb = -1;
  bool single = false;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CDaisResult* r = GetCombResult(list[i]);
    if (r == nullptr) continue;
    const CLoadComb* c = g_pCurModel->m_aLoadComb.GetAt(list[i]);
    double ratio = r->Nmax <= 1e-6 ? 50.0 : std::min(50.0, ra / r->Nmax);
    const bool lateral = c != nullptr && c->IsSingleLateral() != 0;
    if (lateral) ratio = std::min(50.0, ratio * xi);
    if (comb < 0 || ratio < best) {
      best = ratio;
      bestN = r->Nmax;
      comb = list[i];
      single = lateral;
    }
  }
  if (comb < 0) return;
  UseLayer(best < 1 ? kFailLayer : kResultLayer);
  const int n = drawer->nDecimals;
  wchar_t a[96], c[96], all[256];
  Format(a, 96, L"Nk,max=%ls", bestN > 0 ? bestN : 0.0, n);
  Format(c, 96, single ? L"[ξa*Ra=%ls]" : L"[Ra=%ls]", single ? xi * ra : ra, n);
  std::swprintf(all, 256, L"%ls(%d)\\P%ls", a, comb + 1, c);
  const geRect2d box = m_poly.RectBound();
  huxMText text;
  text.SetTextString(all);
  text.SetAlignMode(48);
  text.SetTextStyle(drawer->m_nTextStyle);
  text.SetPosition((box.left + box.right) / 2, box.top - 0.5 * drawer->textSize);
  text.SetHeight(0.5 * drawer->textSize);
  text.SetWidthFactor(0.7);
  GraphicFunc::AddMText(text, nullptr);
}

void CDais::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  DrawDais(drawer);
  DrawID(drawer);
  if (drawer->printer->nDrawKind == 307) {
    if (g_pCurModel->m_nCodeType == 0)
      DrawPileCapV(drawer);
    else
      DrawPileCapVByRatio(drawer);
  }
}
