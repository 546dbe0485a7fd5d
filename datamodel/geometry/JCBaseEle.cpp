/*
 * Holds the geometry that placed members share and answers queries on it. Length and area depend
 * on the line flag, which selects either the axis or the outline as the source. The plate and node
 * queries pass the outline to the chess board of the base model, and the foundation-beam check
 * builds on the node query. Centre and outline are stored separately, so setting the outline alone
 * leaves the centre as it was.
 */
#include "geometry/JCBaseEle.h"

#include <cmath>

#include "geometry/JCElemOnNode.h"
#include "geometry/JCZivNode.h"
#include "model/JCBaseModel.h"
#include "model/JCChessBoard.h"

JCBaseEle& JCBaseEle::operator=(const JCBaseEle& o) {
  if (this == &o) return *this;
  JCObject::operator=(o);
  m_ptCenter = o.m_ptCenter;
  m_Poly = o.m_Poly;
  m_Line = o.m_Line;
  m_Arc = o.m_Arc;
  m_nIndex = o.m_nIndex;
  m_bLine = o.m_bLine;
  m_bCircle = o.m_bCircle;
  m_dDiameter = o.m_dDiameter;
  return *this;
}

JCBaseEle::~JCBaseEle() = default;

void JCBaseEle::SetPosArray(double pts[][2], int n) {
  m_Poly.RemoveAll();
  for (int i = 0; i < n; ++i) m_Poly.AddVertex(gePoint2d(pts[i][0], pts[i][1]));
}

void JCBaseEle::SetCenterAndPosArray(gePoint2d& c, double pts[][2], int n, double angle) {
  m_Poly.RemoveAll();
  m_ptCenter = c;
  double cs = 1.0, sn = 0.0;
  // Angles up to 1e-6 rad count as zero, which keeps unrotated outlines free of rounding from the
  // sine and cosine.
  if (std::fabs(angle) > 1e-6) {
    cs = std::cos(angle);
    sn = std::sin(angle);
  }
  for (int i = 0; i < n; ++i) {
    const double u = pts[i][0], v = pts[i][1];
    // With angle π/2 the local point (100, 0) lands at (c.x, c.y + 100).
    m_Poly.AddVertex(gePoint2d(c.x + u * cs - v * sn, c.y + u * sn + v * cs));
  }
}

void JCBaseEle::CalcuCenterPos() { m_ptCenter = m_Poly.BaryCenter(); }

double JCBaseEle::CalcuArea() const { return m_bLine ? 0.0 : m_Poly.Area(); }

double JCBaseEle::CalcuLength() const {
  if (!m_bLine) return 0.0;
  return m_bCircle ? m_Arc.Length() : m_Line.Length();
}

double JCBaseEle::GetLineAngle() const { return m_bLine ? m_Line.Direction1() : 0.0; }

int JCBaseEle::bInsideElePolygon(double x, double y, xTol tol) const { return m_Poly.PtIn(gePoint2d(x, y), tol); }

void JCBaseEle::GetFeaPlateArray(int kind, JCFeaPlateArray& plates) {
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr || base->m_pChessBoard == nullptr) return;
  base->m_pChessBoard->QueryPlatesInPolygon(m_Poly, kind != 0 ? 1 : 0, plates);
}

void JCBaseEle::GetAllZivNode(CArray<int, int>& nodes) {
  // Emptying comes before the model check, so a member without a model yields an empty list and
  // not the caller's old numbers.
  nodes.RemoveAll();
  nodes.FreeExtra();
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr || base->m_pChessBoard == nullptr) return;
  base->m_pChessBoard->QueryNodesInPolygon(m_Poly, nodes);
}

int JCBaseEle::bHasDiLiangLinked() {
  JCBaseModel* base = GetBaseModel();
  // A model without foundation beams is answered here, before the polygon query is made.
  if (base == nullptr || base->m_DiliangArray.GetSize() == 0) return 0;
  CArray<int, int> nodes;
  GetAllZivNode(nodes);
  for (int n : nodes) {
    JCZivNode* node = base->GetZivNode(n);
    if (node != nullptr && node->GetElemOnNode() != nullptr && node->GetElemOnNode()->m_arrDiliang.GetSize() > 0)
      return 1;
  }
  return 0;
}
