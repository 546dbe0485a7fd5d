/*
 * Answers questions about a soil column, such as self-weight stress and the layer at a level, and
 * reads moduli from compression curves. MakeVirtualBorehole only records boreholes and weights for
 * a point; CSoilModel applies them layer by layer through MixSoilLayers. Column queries go through
 * GetUsedLayerCount and need layers ordered from the top down. Curve queries need ascending
 * pressures, so an unordered curve must pass SortCurve first.
 */
#include "members/pile/CSoilData.h"

#include <algorithm>
#include <cmath>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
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

// A negative count means the whole list, 0 means no soil. The cap keeps loops that index by the
// count inside the array.
int CSoilData::GetUsedLayerCount() const {
  const int size = static_cast<int>(m_aLayer.GetSize());
  return m_nUsedLayers < 0 ? size : std::min(m_nUsedLayers, size);
}

// With z = -3, gammaW = 10 and water at -1, a layer from 0 to -2 of 18 kN/m³ gives 36 - 10 = 26
// and a last layer from -2 of 20 kN/m³ gives 20 - 10 = 10, so the stress is 36 kPa.
double CSoilData::CalcuSelfWeightStress(double z, double gammaW) const {
  const int n = GetUsedLayerCount();
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const CSoilLayer* l = m_aLayer[i];
    if (!(l->m_dTop > z)) break;
    const double d = i == n - 1 ? z : std::max(l->m_dBottom, z);
    double term = (l->m_dTop - d) * l->m_dGamma;
    if (m_dWater > d) term -= (std::min(m_dWater, l->m_dTop) - d) * gammaW;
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
  // These are taken whole from a, whatever its weight, so a must not be null. m_nCode stays as the
  // caller set it.
  target->m_nFlags = a->m_nFlags;
  target->m_aVoidRatio = a->m_aVoidRatio;
  target->m_aPressure = a->m_aPressure;
}

void MakeVirtualBorehole(const CSoilModel* soil, CSoilDataVirtual* rec, double x, double y) {
  const CSoilModel* model = soil;
  if (model == nullptr) return;
  // The triangle is found by its outline, so BuildOutline must have run before this.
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
    // Squared distances: a point 1 m from the first borehole and 2 m from the second gives d1 = 1,
    // d2 = 4 and weights 0.8 and 0.2. A sum below 1 gives 0.5 each, which also avoids 0 / 0 when
    // both boreholes lie on the point.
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

// ---- Soil type records and the compression curve ----------------------------------------------------

void CSoilType::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_nCode << m_dEs << m_dGamma << m_dState << m_dPhi << m_dC << m_dQsk << m_dQpk;
    ar << static_cast<WORD>(m_nFlags);
    const int n = static_cast<int>(m_aVoidRatio.size());
    ar << n;
    for (int i = 0; i < n; ++i)
      ar << m_aVoidRatio[i] << (i < static_cast<int>(m_aPressure.size()) ? m_aPressure[i] : 0.0);
    return;
  }
  ar >> m_nCode >> m_dEs >> m_dGamma >> m_dState >> m_dPhi >> m_dC >> m_dQsk >> m_dQpk;
  // Older records end here, so the flags and curve keep the values the object already had.
  if (version < 20161027) return;
  WORD flags = 0;
  ar >> flags;
  m_nFlags = flags;
  int n = 0;
  ar >> n;
  // A count the archive cannot hold is damage: each point takes 16 bytes.
  if (n < 0 || n > (1 << 24)) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  // The count is still unproven, so at most 4096 points are reserved up front. Reading into locals
  // means a read that throws leaves the old curve whole.
  std::vector<double> e, p;
  e.reserve(static_cast<std::size_t>(std::min(n, 4096)));
  p.reserve(static_cast<std::size_t>(std::min(n, 4096)));
  for (int i = 0; i < n; ++i) {
    double ei = 0.0, pi = 0.0;
    ar >> ei >> pi;
    e.push_back(ei);
    p.push_back(pi);
  }
  m_aVoidRatio = std::move(e);
  m_aPressure = std::move(p);
}

void CSoilLayer::Serialize(CArchive& ar, int version) {
  CSoilType::Serialize(ar, version);
  if (ar.IsStoring())
    ar << m_dTop << m_dBottom;
  else
    ar >> m_dTop >> m_dBottom;
}

int CSoilType::SortCurve() {
  if (m_aVoidRatio.size() != m_aPressure.size()) return 0;
  std::size_t end = m_aPressure.size();
  while (end > 1) {
    // Nothing past the last swap is out of order, so the next pass stops there: 100, 50, 200 swaps
    // at i = 1 and is done after one pass.
    std::size_t lastSwap = 0;
    for (std::size_t i = 1; i < end; ++i) {
      if (m_aPressure[i - 1] > m_aPressure[i]) {
        std::swap(m_aPressure[i - 1], m_aPressure[i]);
        std::swap(m_aVoidRatio[i - 1], m_aVoidRatio[i]);
        lastSwap = i;
      }
    }
    end = lastSwap;
  }
  return 1;
}

double CSoilType::GetVoidRatio(double p) const {
  const std::size_t n = std::min(m_aPressure.size(), m_aVoidRatio.size());
  if (n == 0) return 0.0;
  if (n == 1) return m_aVoidRatio[0];
  std::size_t a = 0;
  if (p > m_aPressure[n - 1]) {
    a = n - 2;
  } else {
    // Finds the segment start: with pressures 0, 100, 200 and ratios 0.9, 0.8, 0.75, p = 150 stops
    // at a = 1 and gives 0.8 - 0.05 * 50 / 100 = 0.775.
    for (std::size_t i = 0; i < n && m_aPressure[i] < p; ++i) a = i;
    if (a > n - 2) a = n - 2;
  }
  const double dp = m_aPressure[a + 1] - m_aPressure[a];
  if (std::fabs(dp) < 1e-6) return m_aVoidRatio[a];
  return m_aVoidRatio[a] + (m_aVoidRatio[a + 1] - m_aVoidRatio[a]) * (p - m_aPressure[a]) / dp;
}

double CSoilType::GetEs(double p1, double p2) const {
  if (std::fabs(p2 - p1) < 1.0) p2 = p1 + 1.0;
  const double e1 = GetVoidRatio(p1), e2 = GetVoidRatio(p2);
  // The floor keeps a flat or rising curve from dividing by zero or by a negative change. From 100
  // to 200 kPa with ratios 0.8 and 0.75 the result is 1.8 * 100 * 0.001 / 0.05 = 3.6 MPa, the
  // 0.001 turning kPa into MPa.
  const double d = e1 - e2 > 1e-6 ? e1 - e2 : 1e-6;
  return (1.0 + e1) * (p2 - p1) * 0.001 / d;
}

// ---- Soil columns ---------------------------------------------------------------------------------

void CSoilData::InitLayerSlots() {
  m_aLayer.DeepRemoveAll();
  for (int i = 0; i < kSoilColumnSlots; ++i) m_aLayer.Add(new CSoilLayer);
}

CSoilLayer* CSoilData::GetLayerAt(double z) const {
  const int n = GetUsedLayerCount();
  if (n <= 0) return nullptr;
  if (z > m_aLayer[0]->m_dTop - 1e-6) return m_aLayer[0];
  if (z < m_aLayer[n - 1]->m_dBottom + 1e-6) return m_aLayer[n - 1];
  // A level on a boundary belongs to the upper layer, as the first match wins.
  for (int i = 0; i < n; ++i)
    if (!(m_aLayer[i]->m_dBottom - 1e-6 > z)) return m_aLayer[i];
  return nullptr;
}

CSoilLayer* CSoilData::GetSettleLayerAt(double z, double& lower, int& softer) const {
  const int n = GetUsedLayerCount();
  if (n <= 0) return nullptr;
  // Steps go downward, so a level on a boundary belongs to the layer below, unlike in GetLayerAt.
  const double zz = z - 1e-6;
  auto thick = [&](int i) { return m_aLayer[i]->m_dTop > m_aLayer[i]->m_dBottom + 0.01; };
  int k = -1;
  for (int i = 0; i < n && k < 0; ++i)
    if (zz > m_aLayer[i]->m_dBottom && thick(i)) k = i;
  for (int i = n - 1; i >= 0 && k < 0; --i)
    if (thick(i)) k = i;
  // With no thick layer, lower and softer keep the caller's values.
  if (k < 0) return m_aLayer[0];
  const CSoilLayer* layer = m_aLayer[k];
  if (layer->m_dBottom > lower && zz > layer->m_dBottom) lower = layer->m_dBottom;
  softer = 0;
  for (int j = k + 1; j < n; ++j) {
    const CSoilLayer* below = m_aLayer[j];
    if (below->m_dTop - below->m_dBottom >= 0.01 && below->m_dEs < layer->m_dEs - 1e-6) {
      softer = 1;
      break;
    }
  }
  return m_aLayer[k];
}

CSoilTri* CSoilTri::clone() const {
  CSoilTri* t = new CSoilTri;
  for (int k = 0; k < 3; ++k) t->m_nHole[k] = m_nHole[k];
  return t;
}

void CSoilTri::BuildOutline(const CSoilModel& soil) {
  m_poly.RemoveAll();
  const CSoilDataArray& holes = soil.m_aBorehole;
  for (int hole : m_nHole) {
    // An unset number of -1 throws here instead of indexing outside the list; the outline then
    // holds just the corners added so far.
    if (hole < 1 || hole > holes.GetSize()) AfxThrowInvalidArgException();
    m_poly.Add(holes[hole - 1]->m_pos.To2d());
  }
}
