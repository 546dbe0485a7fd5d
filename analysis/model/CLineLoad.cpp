// Line loads of a load case: factors, end nodes and geometry.
#include "model/CLineLoad.h"

#include <cmath>
#include <new>

#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "geometry/gePolyCurve.h"
#include "model/CLoadPoint.h"
#include "model/CWall.h"
#include "model/PlanLoadGeometry.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"

CLineLoad::~CLineLoad() = default;

CLineLoad* CLineLoad::Clone() const { return new (std::nothrow) CLineLoad(*this); }

double CLineLoad::GetLoadPointFactor(const CBaseModel& model) const {
  const CLoadPointArray& pts = model.m_aLoadPoint;
  double sum = 0.0;
  int n = 0;
  // An end outside the list is left out of both sum and count, so with one valid end of factor 0.8
  // the mean is 0.8, not 0.4.
  for (int node : {nStartNode, nEndNode}) {
    if (node >= 0 && node < pts.GetSize()) {
      sum += GetLoadPointFactorAt(pts, node);
      ++n;
    }
  }
  return n > 0 ? sum / n : 1.0;
}

namespace {
// The result can be null for a valid index too, when the list holds a null entry, so callers test
// the pointer.
CZivNode* NodeAt(const CBaseModel& model, int index) {
  if (index < 0 || index >= model.m_aZivNode.GetSize()) return nullptr;
  return model.m_aZivNode[index];
}
}  // namespace

CZivNode* CLineLoad::GetStartNode(const CBaseModel& model) const { return NodeAt(model, nStartNode); }

CZivNode* CLineLoad::GetEndNode(const CBaseModel& model) const { return NodeAt(model, nEndNode); }

bool CLineLoad::IsZero() const {
  return std::fabs(dN) + std::fabs(dMx) + std::fabs(dMy) + std::fabs(dQx) + std::fabs(dQy) < 0.001;
}

double CLineLoad::GetFactoredN(const CBaseModel& model) const { return (nFlags & 1) != 0 ? dN * GetLoadPointFactor(model) : dN; }

double CLineLoad::GetMeanNodeHeight(const CBaseModel& model) const {
  const CZivNode* a = GetStartNode(model);
  const CZivNode* b = GetEndNode(model);
  // The load's own end nodes come first, and one of them is enough. Only when both are missing are
  // the ends of the grid line used, and there both must exist, otherwise the height is 0.
  if (a != nullptr && b != nullptr) return 0.5 * (a->GetHeightAboveBase(model) + b->GetHeightAboveBase(model));
  if (a != nullptr) return a->GetHeightAboveBase(model);
  if (b != nullptr) return b->GetHeightAboveBase(model);
  const CBaseModel* m = &model;
  if (nLine < 0 || nLine >= m->m_aZivLine.GetSize() || m->m_aZivLine[nLine] == nullptr) return 0.0;
  const CZivLine* g = m->m_aZivLine[nLine];
  const CZivNode* s = NodeAt(model, g->GetBgZivNode());
  const CZivNode* e = NodeAt(model, g->GetEdZivNode());
  if (s == nullptr || e == nullptr) return 0.0;
  return 0.5 * (s->GetHeightAboveBase(model) + e->GetHeightAboveBase(model));
}

namespace {
// M plus sign times the shear's moment at the mean node height (M −= Qy·h for Mx, M += Qx·h for My).
void WithShear(const CBaseModel& model, const CLineLoad& l, double& m, double moment, double shear, double sign, int forceShear) {
  const bool live = (l.nFlags & 1) != 0;
  const double f = live ? l.GetLoadPointFactor(model) : 1.0;
  // m is overwritten, not added to, and is set before the early return, so the caller gets the
  // factored moment even when the shear is left out.
  m = moment * f;
  const bool option = model.m_pCalPara != nullptr && (model.m_pCalPara->nCalOption & 0x400) != 0;
  if (!option && forceShear == 0) return;
  const double h = l.GetMeanNodeHeight(model);
  // The shear carries the same factor as the moment. With dMx = 50, dQy = 10, factor 1 and h = 2,
  // Mx becomes 50 - 20 = 30.
  if (std::fabs(h) > 0.001) m += sign * shear * f * h;
}
}  // namespace

void CLineLoad::GetMxWithShear(const CBaseModel& model, double& m, int forceShear) const {
  WithShear(model, *this, m, dMx, dQy, -1.0, forceShear);
}

void CLineLoad::GetMyWithShear(const CBaseModel& model, double& m, int forceShear) const {
  WithShear(model, *this, m, dMy, dQx, 1.0, forceShear);
}

// Works on the global current model, unlike the methods that take the model as a parameter;
// without one the answer is 0.
int CLineLoad::IsMidInRegion() const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  const gePoint2d mid = line.PointAt(0.5);
  for (const CZivPoly* p : m->m_aZivPoly)
    if (p != nullptr && p->m_bFsb == 0 && p->m_poly.PtIn(mid)) return 1;
  return 0;
}

int CLineLoad::GetOutline(gePolyCurve& band) const {
  // Emptied first, so that the early return below leaves no outline from an earlier call.
  band.RemoveAll();
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || nLine < 0 || nLine >= m->m_aZivLine.GetSize() || m->m_aZivLine[nLine] == nullptr) return 0;
  const CZivLine* g = m->m_aZivLine[nLine];
  // The wall is reached through the element on the grid line; -1 stands for no element and fails
  // the range test below.
  const int w = g->GetElemOnGrid() != nullptr ? g->GetElemOnGrid()->m_nWall : -1;
  const CShearWall* wall = w >= 0 && w < m->m_aShearWall.GetSize() ? m->m_aShearWall[w] : nullptr;
  if (wall == nullptr) return g->GetBandOutline(band, 101.0, 0.0);
  // Exactly one of the two axis pointers is set, by the wall's arc flag. A wall 200 mm thick gets
  // a half width of 100 + 101 = 201 mm.
  GetAxisBand(wall->m_bArc != 0 ? nullptr : &wall->m_line, wall->m_bArc != 0 ? &wall->m_arc : nullptr, band,
              0.5 * wall->m_nThick + 101.0, -1.0);
  return 1;
}
