// Isolated footings on the result drawing: plan outline, number and the check views (punching, shear,
// local compression or bearing ratios over the basic combinations).
#include "drawing/FootingDrawing.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "io/CCalPara.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"

namespace {

enum class Check { Punch, Shear, Compress };

float RatioOf(const CDujiResult& r, Check c) {
  switch (c) {
    case Check::Punch: return r.m_fPunchRatio;
    case Check::Shear: return r.m_fShearRatio;
    default: return r.m_fCompressRatio;
  }
}

// Smallest ratio over the listed combinations, the later one on a tie within 1e-6; 0 when the first
// listed combination has no record.
int MinRatio(const CDuji& d, const int* list, int n, Check c, double& ratio, int& comb) {
  if (n <= 0) return 0;
  const CDujiResult* first = d.GetResult(list[0], 1);
  if (first == nullptr) return 0;
  ratio = RatioOf(*first, c);
  comb = list[0];
  for (int i = 0; i < n; ++i) {
    const CDujiResult* r = d.GetResult(list[i], 1);
    if (r == nullptr) continue;
    const double x = RatioOf(*r, c);
    if (x >= 0 && x < ratio + 1e-6) {
      ratio = x;
      comb = list[i];
    }
  }
  return 1;
}

double ReadingAngle(double a) {
  AngleTo14(a);
  return a;
}

void Text(const wchar_t* s, const gePoint2d& p, double height, double angle) {
  GraphicFunc::AddText(s, p.x, p.y, nullptr, 48, g_pDrawer != nullptr ? g_pDrawer->layer->textStyle : 0, height,
                       angle);
}

}  // namespace

int CDuji::GetMinPunchRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Punch, ratio, comb);
}
int CDuji::GetMinShearRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Shear, ratio, comb);
}
int CDuji::GetMinCompressRatio(const int* list, int n, double& ratio, int& comb) const {
  return MinRatio(*this, list, n, Check::Compress, ratio, comb);
}

void CDuji::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || g_pCurModel == nullptr) return;
  const CBaseLayer& layers = *drawer->layer;
  const CDujiDef* def = FindDef();
  // Plan: the base outline, tagged with the footing's number for picking.
  if (layers.showFootings != 0 && m_poly.GetCount() >= 3) {
    UseResultLayer(layers.footingLayer, L"独基");
    std::uint64_t id = 0;
    const int nv = m_poly.GetCount();
    std::vector<double> x(static_cast<size_t>(nv)), y(static_cast<size_t>(nv));
    for (int i = 0; i < nv; ++i) {
      x[static_cast<size_t>(i)] = m_poly.VertexAt(i).x;
      y[static_cast<size_t>(i)] = m_poly.VertexAt(i).y;
    }
    if (GraphicFunc::AddPolyCurve2d(nv, x.data(), y.data(), &id, 1) == 0) {
      huxXDataArray xd;
      xd.Add(huxXData(m_nIndex, huxXData::kInt));
      GraphicFunc::SetXDatasetAt(id, def != nullptr && def->IsBeamKind() ? L"qz_DujiLiang" : L"qz_Duji", xd);
    }
  }
  const int kind = drawer->printer->nDrawKind;
  if (kind != 611 && kind != 612 && kind != 613) return;
  const CArray<int, int>& basic = g_CombKindLists.BasicCombs;
  const int n = static_cast<int>(basic.GetSize());
  if (n == 0) return;
  double r = 50.0;
  int c = -1;
  const int found = kind == 611   ? GetMinPunchRatio(basic.GetData(), n, r, c)
                    : kind == 612 ? GetMinShearRatio(basic.GetData(), n, r, c)
                                  : GetMinCompressRatio(basic.GetData(), n, r, c);
  if (found == 0 || c < 0) return;
  const double h = drawer->textSize * 0.7, angle = ReadingAngle(m_dAng);
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.2f(%d)", r, c + 1);
  if (kind == 612) {
    const CCalPara* p = g_pCurModel->m_pCalPara;
    const bool squareRule = g_pCurModel->m_nCodeType == 0 && def != nullptr && !def->IsBeamKind() && p != nullptr &&
                            p->nSquareCut == 0 && std::fabs(def->m_dS[0] - def->m_dB[0]) < 1.0;
    if (squareRule) r = 50.0;
    if (r > 49.5) std::swprintf(buf, 64, L"50.0");
  }
  if (kind == 613) {
    UseResultLayer(r < 1.595 ? layers.failLayer : layers.resultLayer,
                   r < 1.595 ? L"不符合要求的计算结果" : L"计算结果1");
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[r < 0.995 ? 12 : (r < 1.595 ? 14 : 15)]);
    Text(buf, m_pt, h, angle);
    GraphicFunc::ClearOverrideColor();
    return;
  }
  const bool fail = r < 0.995;
  UseResultLayer(fail ? layers.failLayer : layers.resultLayer, fail ? L"不符合要求的计算结果" : L"计算结果1");
  Text(buf, m_pt, h, angle);
}

void CZiziRedave::DrawFootings() {
  if (g_pCurModel == nullptr) return;
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr) d->Draw(this);
}

void ShowFootingCheckView(int drawKind) {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  g_pDrawer->printer->nDrawKind = drawKind;
  GraphicFunc::ClearCurrentMdl();
  g_pDrawer->layer->FindLayerIds();
  BuildCombKindLists();
  g_pDrawer->DrawFootings();
  g_pDrawer->DrawDaisPass();
  GraphicFunc::Regen();
}

void Cmd_DJTJCT_Punch() { ShowFootingCheckView(611); }
void Cmd_DJTJCT_Shear() { ShowFootingCheckView(612); }
void Cmd_DJTJCT_Compress() { ShowFootingCheckView(613); }
