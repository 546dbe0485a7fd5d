#include "fea/JCFeaPlate.h"

#include <cmath>

#include "fea/JCPlateLoadDef.h"
#include "fea/JCSlabGroup.h"
#include "fea/JCSoilGDef.h"
#include "geometry/JCZivPoly.h"
#include "model/JCBaseModel.h"

namespace {

enum class PlateLoadMap { kPlateLoad, kSoilG };

struct PlateLoadRule {
  int id;
  PlateLoadMap map;
  int groupBit;
  bool fsbHoldsValue;  // a waterproof-slab plate keeps the load itself in hundredths of a kPa
};

}  // namespace

JCFeaPlate::~JCFeaPlate() {
  m_aPoints.RemoveAll();  // the nodes belong to the model
}

void JCFeaPlate::SetPosArray(double pos[][2], int count) {
  m_Poly.RemoveAll();
  for (int i = 0; i < count; ++i) m_Poly.Add(gePoint2d(pos[i][0], pos[i][1]));
}

void JCFeaPlate::CalcuGemoPara() {
  const int n = m_Poly.NumVerts();
  if (n < 3) return;
  const gePoint2d& p0 = m_Poly[0];
  double area = 0.0, cx = 0.0, cy = 0.0;
  for (int i = 2; i < n; ++i) {
    const gePoint2d& a = m_Poly[i - 1];
    const gePoint2d& b = m_Poly[i];
    double t = 0.5 * std::fabs((a.x - p0.x) * (b.y - p0.y) - (a.y - p0.y) * (b.x - p0.x));
    area += t;
    cx += t * (p0.x + a.x + b.x) / 3.0;
    cy += t * (p0.y + a.y + b.y) / 3.0;
  }
  m_dArea = area;
  if (area < 1e-6) {
    cx = cy = 0.0;
    for (int i = 0; i < n; ++i) {
      cx += m_Poly[i].x;
      cy += m_Poly[i].y;
    }
    m_ptCenter = gePoint2d(cx / n, cy / n);
  } else {
    m_ptCenter = gePoint2d(cx / area, cy / area);
  }
}

JCZivPoly* JCFeaPlate::GetPolyPtr() const {
  JCBaseModel* model = GetBaseModel();
  if (!model) return nullptr;
  const JCZivPolyArray& list = m_bFsb ? model->m_DetailFsbZivPolyArray : model->m_ZivPolyArray;
  if (m_nPoly < 0 || m_nPoly >= list.GetSize()) return nullptr;
  return list.GetAt(m_nPoly);
}

int JCFeaPlate::bSubDaisDujiColEle() const { return m_nColumnPier > 0 || m_nOwnerID > 9999 ? 1 : 0; }

JCSlabGroup* JCFeaPlate::GetSlabGroup() const {
  JCBaseModel* model = GetBaseModel();
  JCSlabGroup* group = nullptr;
  if (!model || !model->m_mapSlabGroup.Lookup(m_nSlabGroup, group)) return nullptr;
  return group;
}

namespace {

// Attribute definition first, then a slab group with the bit set, then the plate's own value.
double PlateLoadByPrecedence(const JCFeaPlate& p, const PlateLoadRule& rule, double JCSlabGroup::*groupValue,
                             double own) {
  JCBaseModel* model = p.GetBaseModel();
  if (rule.id != -1) {
    if (p.m_bFsb && rule.fsbHoldsValue) return rule.id / 100.0;
    if (model && rule.map == PlateLoadMap::kPlateLoad) {
      JCPlateLoadDef* def = nullptr;
      if (model->m_mapPlateLoadDef.Lookup(rule.id, def) && def) return def->m_dValue;
    } else if (model) {
      JCSoilGDef* def = nullptr;
      if (model->m_mapSoilGDef.Lookup(rule.id, def) && def) return def->m_dValue;
    }
  }
  if (p.m_nSlabGroup != -1) {
    const JCSlabGroup* g = p.GetSlabGroup();
    if (g && (g->m_nOverride & rule.groupBit)) return g->*groupValue;
  }
  return own;
}

}  // namespace

double JCFeaPlate::GetDeadLoad() const {
  return PlateLoadByPrecedence(*this, {m_nDeadID, PlateLoadMap::kPlateLoad, JCSlabGroup::kDeadLoad, true},
                               &JCSlabGroup::m_dDeadLoad, m_dDead);
}

double JCFeaPlate::GetLiveLoad() const {
  return PlateLoadByPrecedence(*this, {m_nLiveID, PlateLoadMap::kPlateLoad, JCSlabGroup::kLiveLoad, true},
                               &JCSlabGroup::m_dLiveLoad, m_dLive);
}

double JCFeaPlate::GetLowWaterLoad() const {
  return PlateLoadByPrecedence(*this, {m_nLowWaterID, PlateLoadMap::kPlateLoad, JCSlabGroup::kLowWater, false},
                               &JCSlabGroup::m_dLowWater, m_dLowWater);
}

double JCFeaPlate::GetHighWaterLoad() const {
  return PlateLoadByPrecedence(*this, {m_nHighWaterID, PlateLoadMap::kPlateLoad, JCSlabGroup::kHighWater, true},
                               &JCSlabGroup::m_dHighWater, m_dHighWater);
}

double JCFeaPlate::GetRenfangLoad() const {
  return PlateLoadByPrecedence(*this, {m_nRenfangID, PlateLoadMap::kPlateLoad, JCSlabGroup::kRenfangLoad, true},
                               &JCSlabGroup::m_dRenfangLoad, m_dRenfang);
}

double JCFeaPlate::GetSoilG() const {
  return PlateLoadByPrecedence(*this, {m_nSoilGID, PlateLoadMap::kSoilG, JCSlabGroup::kSoilG, false},
                               &JCSlabGroup::m_dSoilG, m_dSoilG);
}

double JCFeaPlate::AutoCalcuLoad(int flags) const {
  const double a = m_dArea * 1e-6;  // m²
  double q = 0.0;
  if (flags & kDead) q += GetDeadLoad() * a;
  if (flags & kSelf) q += m_dSelfG * a;
  if (flags & kSoil) q += GetSoilG() * a;
  if (flags & kLive) q += GetLiveLoad() * a;
  if (flags & kLowWater) q -= GetLowWaterLoad() * a;
  if (flags & kHighWater) q -= GetHighWaterLoad() * a;
  if (flags & kRenfang) q -= GetRenfangLoad() * a;
  return q;
}
