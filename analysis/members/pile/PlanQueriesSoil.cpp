// The settlement point nearest a plan point and the soil above and between levels at a plan point.
#include "model/PlanQueries.h"

#include <algorithm>

#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

CSettlePoint* FindSettlePointNear(double x, double y) {
  CSettlePoint* best = nullptr;
  double bestD = 1e12;
  for (CSettlePoint* p : g_arrSettlePoint) {
    if (p == nullptr) continue;
    const double d = (x - p->m_pt.x) * (x - p->m_pt.x) + (y - p->m_pt.y) * (y - p->m_pt.y);
    if (d < bestD) bestD = d, best = p;
  }
  return best;
}

// ---- Soil at a plan point ---------------------------------------------------------------------------

namespace {

bool HasSoilData() { return g_pSoilModel != nullptr && g_pSoilModel->m_nMode != 0 && g_pSoilData != nullptr; }

/// Column of the project's geology at a plan point (mm).
CSoilData SoilColumnAt(const gePoint2d& pt) {
  CSoilData column(*g_pSoilData);
  const double x = pt.x / 1000.0, y = pt.y / 1000.0;
  if (g_pSoilModel->m_nMode == 2) {
    g_pSoilModel->GetSoilDataFromSurfaces(x, y, &column);
  } else {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(&rec, x, y);
    g_pSoilModel->FillSoilDataFromVirtual(&rec, &column);
  }
  return column;
}

// A virtual borehole fills the first layers of a column and sets their count, and the stress reads no
// other: the column at the point holds only those (the template has 500 slots). The soil from surfaces,
// or a point no borehole fills, takes the whole column.
double OverburdenAt(double level, const gePoint2d& pt) {
  if (g_pSoilModel->m_nMode != 2) {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(&rec, pt.x / 1000.0, pt.y / 1000.0);
    if (rec.m_nKind >= 1 && rec.m_nKind <= 3) {
      const INT_PTR n = g_pSoilModel->m_aBorehole.GetAt(rec.m_nHole[0] - 1)->m_aLayer.GetSize();
      if (n <= g_pSoilData->m_aLayer.GetSize()) {
        CSoilData column;
        column.m_pos = g_pSoilData->m_pos;
        column.m_dWater = g_pSoilData->m_dWater;
        column.m_nUsedLayers = g_pSoilData->m_nUsedLayers;
        for (INT_PTR i = 0; i < n; ++i) column.m_aLayer.Add(g_pSoilData->m_aLayer[i]->clone());
        g_pSoilModel->FillSoilDataFromVirtual(&rec, &column);
        return column.CalcuSelfWeightStress(level);
      }
    }
  }
  return SoilColumnAt(pt).CalcuSelfWeightStress(level);
}

}  // namespace

double CalcuSoilOverburden(double level, const gePoint2d* pt) {
  if (pt != nullptr && HasSoilData()) return OverburdenAt(level, *pt);
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  if (para == nullptr) return 0.0;
  // A base above the outdoor ground has no soil over it.
  return std::max(0.0, (para->Elev_OutRoom - level) * para->fSoil_GG);
}

double CalcuSoilAvgBetween(const gePoint2d& pt, double level1, double level2) {
  if (!HasSoilData()) return 0.0;
  const CSoilData column = SoilColumnAt(pt);
  const double top = std::max(level1, level2), bottom = std::min(level1, level2);
  const int n = column.GetUsedLayerCount();
  double total = 0.0, sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const CSoilLayer* layer = column.m_aLayer[i];
    if (layer->m_dBottom > top) continue;
    if (layer->m_dTop < bottom) break;
    const double t = std::min(top, layer->m_dTop) - std::max(bottom, layer->m_dBottom);
    total += t;
    sum += t * layer->m_dPhi;
  }
  return total > 0.001 ? sum / total : sum;
}
