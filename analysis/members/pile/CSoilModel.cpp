#include "members/pile/CSoilModel.h"

#include <cmath>

#include "geometry/Ziv.h"

CSoilModel::~CSoilModel() {
  m_aTri.DeepRemoveAll();
  m_aBorehole.DeepRemoveAll();
  m_aSoilType.DeepRemoveAll();
}

CSoilModel* g_pSoilModel = nullptr;

void CSoilModel::GetSoilDataAt(double x, double y, CSoilData* column) {
  if (m_nMode == 2) {
    GetSoilDataFromSurfaces(x, y, column);
    return;
  }
  CSoilDataVirtual rec;
  MakeVirtualBorehole(&rec, x, y);
  FillSoilDataFromVirtual(&rec, column);
}

void CSoilModel::GetSoilDataFromSurfaces(double x, double y, CSoilData* column) {
  constexpr int kSize = 50;
  int n = 0, aux[kSize] = {}, kinds[kSize] = {};
  double levels[kSize] = {}, qsk[kSize] = {}, qpk[kSize] = {}, es[kSize] = {}, gamma[kSize] = {}, state[kSize] = {},
         phi[kSize] = {}, c[kSize] = {}, water = 0.0;
  ZivSoilSurfaceLevels(x, y, n, levels, aux, kinds, qsk, qpk, es, gamma, state, phi, c, water);
  if (n < 2) {
    m_nMode = 0;
    return;
  }
  column->m_pos = gePoint3d(x, y, 0.0);
  column->m_dWater = water;
  column->m_nUsedLayers = n - 1;
  for (int i = 0; i <= n - 2; ++i) {
    if (i >= column->m_aLayer.GetSize()) column->m_aLayer.Add(new CSoilLayer);
    CSoilLayer* l = column->m_aLayer[i];
    // The values of a layer are those of the surface at its bottom.
    l->m_dTop = levels[i + 1] * 0.001;
    l->m_dBottom = levels[i + 2] * 0.001;
    l->m_dEs = es[i + 2];
    l->m_dGamma = gamma[i + 2];
    l->m_dState = state[i + 2];
    l->m_dPhi = phi[i + 2];
    l->m_dC = c[i + 2];
    l->m_dQsk = qsk[i + 2];
    l->m_dQpk = qpk[i + 2];
  }
}

void CSoilModel::FillSoilDataFromVirtual(const CSoilDataVirtual* rec, CSoilData* column) const {
  if (rec->m_nKind < 1 || rec->m_nKind > 3) return;
  const CSoilData* b1 = m_aBorehole.GetAt(rec->m_nHole[0] - 1);
  const int n = static_cast<int>(b1->m_aLayer.GetSize());
  if (column->m_aLayer.GetSize() < n) AfxThrowInvalidArgException();
  if (rec->m_nKind == 1) {
    column->m_pos = b1->m_pos;
    column->m_nUsedLayers = n;
    for (int i = 0; i < n; ++i) {
      if (column->m_aLayer[i] != b1->m_aLayer[i]) *column->m_aLayer[i] = *b1->m_aLayer[i];
    }
    column->m_dWater = b1->m_dWater;
    return;
  }
  const CSoilData* b2 = m_aBorehole.GetAt(rec->m_nHole[1] - 1);
  const CSoilData* b3 = rec->m_nKind == 3 ? m_aBorehole.GetAt(rec->m_nHole[2] - 1) : b1;
  const double w[3] = {rec->m_dWeight[0], rec->m_dWeight[1], rec->m_nKind == 3 ? rec->m_dWeight[2] : 0.0};
  if (b2->m_aLayer.GetSize() < n || b3->m_aLayer.GetSize() < n) AfxThrowInvalidArgException();
  column->m_pos = gePoint3d(w[0] * b1->m_pos.x + w[1] * b2->m_pos.x + w[2] * b3->m_pos.x,
                            w[0] * b1->m_pos.y + w[1] * b2->m_pos.y + w[2] * b3->m_pos.y,
                            w[0] * b1->m_pos.z + w[1] * b2->m_pos.z + w[2] * b3->m_pos.z);
  column->m_nUsedLayers = n;
  for (int i = 0; i < n; ++i) {
    CSoilLayer* target = column->m_aLayer[i];
    target->m_nCode = b1->m_aLayer[i]->m_nCode;
    MixSoilLayers(b1->m_aLayer[i], b2->m_aLayer[i], b3->m_aLayer[i], w, target);
  }
  column->m_dWater = w[0] * b1->m_dWater + w[1] * b2->m_dWater + w[2] * b3->m_dWater;
}

CSoilTri* CSoilModel::FindTriangleAt(double x, double y) const {
  for (CSoilTri* t : m_aTri)
    if (t != nullptr && t->m_poly.PtIn(gePoint2d(x, y), xTol::kTolDefault)) return t;
  return nullptr;
}

int CSoilModel::FindNearestBoreholes(double x, double y, int out[2]) const {
  const int count = static_cast<int>(m_aBorehole.GetSize());
  if (count < 3) {
    for (int i = 0; i < count; ++i) out[i] = i;
    return count;
  }
  auto dist = [&](int i) { return std::fabs(m_aBorehole[i]->m_pos.x - x) + std::fabs(m_aBorehole[i]->m_pos.y - y); };
  int first = 0, second = 1;
  if (dist(1) < dist(0)) first = 1, second = 0;
  for (int i = 2; i < count; ++i) {
    const double d = dist(i);
    if (d > dist(second)) continue;
    if (d < dist(first)) {
      second = first;
      first = i;
    } else {
      second = i;
    }
  }
  out[0] = first;
  out[1] = second;
  return 2;
}
