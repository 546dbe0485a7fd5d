#include "members/pile/CSoilData.h"

#include <algorithm>
#include <cmath>

#include "common/CommonGeom.h"
#include "members/pile/CSoilModel.h"

CSoilType::~CSoilType() = default;
CSoilType* CSoilType::clone() const { return new CSoilType(*this); }
CSoilLayer::~CSoilLayer() = default;
CSoilLayer* CSoilLayer::clone() const { return new CSoilLayer(*this); }
CSoilDataVirtual::~CSoilDataVirtual() = default;
CSoilTri::~CSoilTri() = default;

CSoilData* g_pSoilData = nullptr;

CSoilData::CSoilData(const CSoilData& src)
    : m_pos(src.m_pos), m_dWater(src.m_dWater), m_nUsedLayers(src.m_nUsedLayers) {
  m_aLayer.DeepAppend(src.m_aLayer);
}

CSoilData::~CSoilData() { m_aLayer.DeepRemoveAll(); }

CSoilData* CSoilData::clone() const { return new CSoilData(*this); }

int CSoilData::GetUsedLayerCount() const {
  const int size = static_cast<int>(m_aLayer.GetSize());
  return m_nUsedLayers < 0 ? size : std::min(m_nUsedLayers, size);
}

double CSoilData::CalcuSelfWeightStress(double z) const {
  constexpr double kWater = 9.806;  // kN/m³
  const int n = GetUsedLayerCount();
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const CSoilLayer* l = m_aLayer[i];
    if (!(l->m_dTop > z)) break;
    const double d = i == n - 1 ? z : std::max(l->m_dBottom, z);
    double term = (l->m_dTop - d) * l->m_dGamma;
    if (m_dWater > d) term -= (std::min(m_dWater, l->m_dTop) - d) * kWater;
    if (term > 0.0) sum += term;
  }
  return sum;
}

void MixSoilLayers(const CSoilLayer* a, const CSoilLayer* b, const CSoilLayer* c, const double w[3],
                   CSoilLayer* target) {
  const CSoilLayer* layers[3] = {a, b, c};
  auto mix = [&](double CSoilLayer::*field) {
    double v = 0.0;
    for (int k = 0; k < 3; ++k)
      if (std::fabs(w[k]) > 0.001 && layers[k] != nullptr) v += w[k] * (layers[k]->*field);
    target->*field = v;
  };
  // Type fields are reached through the layer type.
  for (double CSoilLayer::*f : {&CSoilLayer::m_dTop, &CSoilLayer::m_dBottom}) mix(f);
  for (double CSoilType::*f : {&CSoilType::m_dEs, &CSoilType::m_dGamma, &CSoilType::m_dState, &CSoilType::m_dPhi,
                               &CSoilType::m_dC, &CSoilType::m_dQsk, &CSoilType::m_dQpk}) {
    mix(static_cast<double CSoilLayer::*>(f));
  }
  target->m_nFlags = a->m_nFlags;
  target->m_aVoidRatio = a->m_aVoidRatio;
  target->m_aPressure = a->m_aPressure;
}

void MakeVirtualBorehole(CSoilDataVirtual* rec, double x, double y) {
  const CSoilModel* model = g_pSoilModel;
  if (model == nullptr) return;
  if (const CSoilTri* t = model->FindTriangleAt(x, y)) {
    const CSoilDataArray& holes = model->m_aBorehole;
    const CSoilData* b[3] = {holes.GetAt(t->m_nHole[0] - 1), holes.GetAt(t->m_nHole[1] - 1),
                             holes.GetAt(t->m_nHole[2] - 1)};
    double w[3] = {0.0, 0.0, 0.0};
    AlgDzzlChazhi(b[0]->m_pos.x, b[0]->m_pos.y, b[1]->m_pos.x, b[1]->m_pos.y, b[2]->m_pos.x, b[2]->m_pos.y, x,
                         y, w);
    rec->m_nKind = 3;
    for (int k = 0; k < 3; ++k) rec->m_nHole[k] = t->m_nHole[k], rec->m_dWeight[k] = w[k];
    return;
  }
  int near[2] = {-1, -1};
  const int found = model->FindNearestBoreholes(x, y, near);
  if (found == 2) {
    const CSoilData* b1 = model->m_aBorehole.GetAt(near[0]);
    const CSoilData* b2 = model->m_aBorehole.GetAt(near[1]);
    const double d1 = (b1->m_pos.x - x) * (b1->m_pos.x - x) + (b1->m_pos.y - y) * (b1->m_pos.y - y);
    const double d2 = (b2->m_pos.x - x) * (b2->m_pos.x - x) + (b2->m_pos.y - y) * (b2->m_pos.y - y);
    rec->m_nKind = 2;
    rec->m_nHole[0] = near[0] + 1, rec->m_nHole[1] = near[1] + 1, rec->m_nHole[2] = -1;
    // Inverse-distance share: the nearer borehole weighs more.
    rec->m_dWeight[0] = d1 + d2 < 1.0 ? 0.5 : d2 / (d1 + d2);
    rec->m_dWeight[1] = 1.0 - rec->m_dWeight[0];
    rec->m_dWeight[2] = 0.0;
  } else if (found == 1) {
    rec->m_nKind = 1;
    rec->m_nHole[0] = near[0] + 1, rec->m_nHole[1] = -1, rec->m_nHole[2] = -1;
    rec->m_dWeight[0] = 1.0, rec->m_dWeight[1] = 0.0, rec->m_dWeight[2] = 0.0;
  }
}
