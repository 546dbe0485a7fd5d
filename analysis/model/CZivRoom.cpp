/*
 * Stores slab panels in the result archive, finds their room slab in the current model and relates
 * their outline edges to grid lines. Edge numbers from FindEdge start at 1 and can be passed
 * straight to GetEdgeFactor. The room-slab index is not archived, so a load leaves it as it was.
 */
#include "model/CZivRoom.h"

#include "classlib/CArchive.h"
#include "geometry/Ziv.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"

CZivRoom::~CZivRoom() = default;

CZivRoom* CZivRoom::clone() const { return new CZivRoom(*this); }

void CZivRoom::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_nIndex << m_dAng << m_poly.NumVerts();
    for (int i = 0; i < m_poly.NumVerts(); ++i) ar << m_poly[i].x << m_poly[i].y;
    ar << m_ptCenter.x << m_ptCenter.y << m_nFlag;
    m_aGrid.Serialize(ar);
    m_aNode.Serialize(ar);
    return;
  }
  int n = 0;
  ar >> m_nIndex >> m_dAng >> n;
  // Emptied first, so that loading into a panel already in use does not append to its old outline.
  m_poly.RemoveAll();
  for (int i = 0; i < n; ++i) {
    gePoint2d p;
    ar >> p.x >> p.y;
    m_poly.Add(p);
  }
  ar >> m_ptCenter.x >> m_ptCenter.y;
  int flag = 0;
  ar >> flag;
  if (version >= 20151209) m_nFlag = flag;
  m_aGrid.Serialize(ar);
  m_aNode.Serialize(ar);
}

CRoomSlab* CZivRoom::GetRoomSlab() const {
  if (g_pCurModel == nullptr || m_nRoomSlab < 0 || m_nRoomSlab >= g_pCurModel->m_aRoomSlab.GetSize()) return nullptr;
  return g_pCurModel->m_aRoomSlab[m_nRoomSlab];
}

// Both ends must match within tolerance. sameDirection is not written for a matching direction, so
// the caller must preset it; without a match both outputs stay untouched.
bool CZivRoom::FindEdge(const CZivLine& line, int& edge, int& sameDirection) const {
  const gePoint2d a = line.GetLine2d().Point1(), b = line.GetLine2d().Point2();
  const int n = m_poly.NumVerts();
  for (int i = 0; i < n; ++i) {
    const gePoint2d& s = m_poly[i];
    const gePoint2d& e = m_poly[(i + 1) % n];
    if (s.IsEqualTo(a, xTol::kTolApprox) && e.IsEqualTo(b, xTol::kTolApprox)) {
      edge = i + 1;
      return true;
    }
    if (s.IsEqualTo(b, xTol::kTolApprox) && e.IsEqualTo(a, xTol::kTolApprox)) {
      edge = i + 1;
      sameDirection = 0;
      return true;
    }
  }
  return false;
}

double CZivRoom::GetEdgeFactor(int edge) const {
  const int n = m_poly.NumVerts();
  if (edge < 1 || n < edge) return 0.0;
  if (n > 50) return 1.0;
  // Entry 0 is unused because vertices are passed from 1, so 51 entries hold the 50 vertices let
  // through above.
  double xs[51], ys[51];
  for (int i = 0; i < n; ++i) {
    xs[i + 1] = m_poly[i].x;
    ys[i + 1] = m_poly[i].y;
  }
  double factor = 0.0;
  ZivCornerFactor(n, xs, ys, edge, factor);
  return factor;
}
