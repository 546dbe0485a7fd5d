#include "fea/CFeaPlate.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"

CFeaPlateDef::~CFeaPlateDef() = default;

CFeaPlate::~CFeaPlate() {
  m_aKiA.DeepRemoveAll();
  m_aKiB.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

CFeaPlateResult* CFeaPlate::GetResult(int number, int set) const {
  if (set != 0 && set != 1) return nullptr;
  const CFeaPlateResultArray& a = set == 0 ? m_aCaseResult : m_aSrcResult;
  return number >= 0 && number < a.GetSize() ? a[number] : nullptr;
}

CZivPoly* CFeaPlate::GetPolyPtr() const {
  const CZivPolyArray* polys = nullptr;
  if (m_bFsb != 0) {
    if (g_pFsbModel != nullptr) polys = &g_pFsbModel->m_aZivPoly;
  } else if (g_pCurModel != nullptr) {
    polys = &g_pCurModel->m_aZivPoly;
  }
  if (polys == nullptr || m_nRegion < 0 || m_nRegion >= polys->GetSize()) return nullptr;
  return polys->GetAt(m_nRegion);
}

int CFeaPlate::IsInNonFeaBase() const {
  if (g_pCurModel == nullptr) return 0;
  if (m_nOwner >= 10000 && m_nOwner < 20000) {
    const CDais* cap = g_pCurModel->m_aDais.GetAt(m_nOwner - 10000);
    return cap != nullptr && cap->m_bFea == 0 ? 1 : 0;
  }
  if (m_nOwner >= 20000 && m_nOwner < 30000) {
    const CDuji* footing = g_pCurModel->m_aDuji.GetAt(m_nOwner - 20000);
    return footing != nullptr && footing->IsFea() == 0 ? 1 : 0;
  }
  return 0;
}

namespace {
double g_interpX[4];
double g_interpY[4];
}  // namespace

void CFeaPlate::LoadInterpNodes() const {
  const CFeaPointArray* nodes = nullptr;
  if (m_bFsb != 0 && g_pFsbModel != nullptr)
    nodes = &g_pFsbModel->m_aFeaPoint;
  else if (g_pCurModel != nullptr)
    nodes = &g_pCurModel->m_aFeaPoint;
  if (nodes == nullptr) return;
  const INT_PTR n = std::min<INT_PTR>(m_aNode.GetSize(), 4);
  for (INT_PTR i = 0; i < n; ++i) {
    const CFeaPoint* p = nodes->GetAt(m_aNode[i]);
    g_interpX[i] = p->m_pos.x;
    g_interpY[i] = p->m_pos.y;
  }
}

int GetTriInterpWeights(double px, double py, double w[3]) {
  const double *x = g_interpX, *y = g_interpY;
  const double m2 = (x[1] * y[2] - x[2] * y[1]) - (y[2] - y[1]) * x[0] + (x[2] - x[1]) * y[0];
  w[0] = ((y[1] - y[2]) * px + (x[1] * y[2] - x[2] * y[1]) + (x[2] - x[1]) * py) / m2;
  w[1] = ((y[2] - y[0]) * px + (x[2] * y[0] - x[0] * y[2]) + (x[0] - x[2]) * py) / m2;
  w[2] = ((y[0] - y[1]) * px + (x[0] * y[1] - x[1] * y[0]) + (x[1] - x[0]) * py) / m2;
  return 3;
}

int GetQuadInterpWeights(double px, double py, double w[4]) {
  const double *x = g_interpX, *y = g_interpY;
  // Sub-triangle area of P with the edge from node i to node j.
  const auto area = [&](int i, int j) {
    return std::fabs((x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i])) / 2;
  };
  const double a1 = area(1, 2), a2 = area(2, 3), a3 = area(3, 0), a0 = area(0, 1);
  const double a = a0 + a1 + a2 + a3;
  const double g1 = ((y[3] - y[0]) * x[1] + (y[1] - y[3]) * x[0] + (y[0] - y[1]) * x[3]) / (2 * a);
  const double g2 = ((y[2] - y[0]) * x[1] + (y[1] - y[2]) * x[0] + (y[0] - y[1]) * x[2]) / (2 * a);
  const double v = 1 - g1, u = 1 - g2;
  const double xi = (a3 - a1) / a, eta = (a0 - a2) / a;
  const double k = (3 * xi * eta - (g2 - v) * xi - (g1 - g2) * eta - (u * g2 - v * g1) / 2) / (v * g1 + 1 + u * g2);
  w[0] = (a1 + a2) / a - v / 2 + v * k;
  w[1] = (a2 + a3) / a - u / 2 - u * k;
  w[2] = (a3 + a0) / a - g1 / 2 + g1 * k;
  w[3] = (a0 + a1) / a - g2 / 2 - g2 * k;
  for (int i = 0; i < 4; ++i) w[i] = std::clamp(w[i], 0.0, 1.0);
  return 4;
}

void CFeaPlate::CalcuGemoPara() {
  const int n = m_poly.NumVerts();
  if (n < 3) {
    m_dArea = 0.0;
    if (n > 0) m_pt = m_poly.BaryCenter();
    return;
  }
  // Fan of triangles from vertex 0: signed areas weight the triangle centroids.
  const gePoint2d& p0 = m_poly[0];
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 1; i + 1 < n; ++i) {
    const gePoint2d& a = m_poly[i];
    const gePoint2d& b = m_poly[i + 1];
    const double t = 0.5 * ((a.x - p0.x) * (b.y - p0.y) - (b.x - p0.x) * (a.y - p0.y));
    area += t;
    sx += t * (p0.x + a.x + b.x) / 3.0;
    sy += t * (p0.y + a.y + b.y) / 3.0;
  }
  m_dArea = std::fabs(area);
  m_pt = std::fabs(area) > 1e-12 ? gePoint2d(sx / area, sy / area) : m_poly.BaryCenter();
}
