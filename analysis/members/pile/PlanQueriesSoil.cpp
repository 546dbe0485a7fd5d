// The settlement point nearest a plan point and the soil above and between levels at a plan point.
#include "members/pile/CSoilModel.h"

#include <algorithm>

#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilData.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

CSettlePoint* FindSettlePointNear(const CSettlePointArray& points, double x, double y) {
  CSettlePoint* best = nullptr;
  double bestD = 1e12;
  for (CSettlePoint* p : points) {
    if (p == nullptr) continue;
    const double d = (x - p->m_pt.x) * (x - p->m_pt.x) + (y - p->m_pt.y) * (y - p->m_pt.y);
    if (d < bestD) bestD = d, best = p;
  }
  return best;
}

// ---- Soil at a plan point ---------------------------------------------------------------------------

namespace {

bool HasSoilData(const SoilState& soil) {
  return soil.model != nullptr && soil.model->m_nMode != 0 && soil.column != nullptr;
}

/// Column of the geology at a plan point (mm).
CSoilData SoilColumnAt(const SoilState& soil, const gePoint2d& pt) {
  CSoilData column(*soil.column);
  const double x = pt.x / 1000.0, y = pt.y / 1000.0;
  if (soil.model->m_nMode == 2) {
    soil.model->GetSoilDataFromSurfaces(x, y, &column);
  } else {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(soil.model, &rec, x, y);
    soil.model->FillSoilDataFromVirtual(&rec, &column);
  }
  return column;
}

// The water's unit weight (kN/m³) the parameters give, as the buoyancy takes it.
double WaterWeightOf(const CCalPara* para) {
  static const double kDefault = CCalPara().dWaterVolumeWeight;
  return para != nullptr ? para->dWaterVolumeWeight : kDefault;
}

// A virtual borehole fills the first layers of a column and sets their count, and the stress reads no
// other: the column at the point holds only those (the template has 500 slots). The soil from surfaces,
// or a point no borehole fills, takes the whole column.
double OverburdenAt(const SoilState& soil, double level, const gePoint2d& pt, double gammaW, const double* water = nullptr) {
  const CSoilModel& model = *soil.model;
  const CSoilData& data = *soil.column;
  if (model.m_nMode != 2) {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(&model, &rec, pt.x / 1000.0, pt.y / 1000.0);
    if (rec.m_nKind >= 1 && rec.m_nKind <= 3) {
      const INT_PTR n = model.m_aBorehole.GetAt(rec.m_nHole[0] - 1)->m_aLayer.GetSize();
      if (n <= data.m_aLayer.GetSize()) {
        CSoilData column;
        column.m_pos = data.m_pos;
        column.m_dWater = data.m_dWater;
        column.m_nUsedLayers = data.m_nUsedLayers;
        for (INT_PTR i = 0; i < n; ++i) column.m_aLayer.Add(data.m_aLayer[i]->clone());
        model.FillSoilDataFromVirtual(&rec, &column);
        if (water != nullptr) column.m_dWater = *water;
        return column.CalcuSelfWeightStress(level, gammaW);
      }
    }
  }
  CSoilData column = SoilColumnAt(soil, pt);
  if (water != nullptr) column.m_dWater = *water;
  return column.CalcuSelfWeightStress(level, gammaW);
}

}  // namespace

double CalcuSoilOverburden(const CCalPara* para, const SoilState& soil, double level, const gePoint2d* pt) {
  if (pt != nullptr && HasSoilData(soil)) return OverburdenAt(soil, level, *pt, WaterWeightOf(para));
  if (para == nullptr) return 0.0;
  // A base above the outdoor ground has no soil over it.
  return std::max(0.0, (para->Elev_OutRoom - level) * para->fSoil_GG);
}

double CalcuSoilOverburdenAtWater(const CCalPara* para, const SoilState& soil, double level, const gePoint2d* pt,
                                  double water) {
  if (pt != nullptr && HasSoilData(soil)) return OverburdenAt(soil, level, *pt, WaterWeightOf(para), &water);
  return CalcuSoilOverburden(para, soil, level, pt);
}

bool SoilWaterLevelAt(const SoilState& soil, const gePoint2d& pt, double& level) {
  if (!HasSoilData(soil)) return false;
  level = SoilColumnAt(soil, pt).m_dWater;
  return true;
}

double CalcuSoilAvgBetween(const SoilState& soil, const gePoint2d& pt, double level1, double level2) {
  if (!HasSoilData(soil)) return 0.0;
  const CSoilData column = SoilColumnAt(soil, pt);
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
