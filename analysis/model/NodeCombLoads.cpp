// Combined loads of a grid node under one combination, and their envelopes, for the load drawings.
#include <algorithm>
#include <cmath>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"

namespace {

// Load cases from index 72 on do not enter the sum.
constexpr int kNodeCombMaxCases = 72;
constexpr double kNodeCombZeroCoff = 1e-6;

bool IsNodeCombLiveType(int t) { return t == 102 || t == 110; }
// For these types the amplification factor raises Mx and My, and only in cases with nSet 0; N, Qx
// and Qy stay as they are.
bool IsNodeCombAmplifiedType(int t) { return t == 105 || t == 106 || t == 504; }

enum class NodeCombPart { N, Mx, My };

double NodeCombComponent(const CPointLoad& p, NodeCombPart part) {
  return part == NodeCombPart::N ? p.dN : part == NodeCombPart::Mx ? p.dMx : p.dMy;
}

}  // namespace

// Sums the node's point loads over the cases of combination k of the global current model. Returns
// 0 with out untouched when the combination is missing or no case has a record for this node, else
// 1.
int CZivNode::GetDrawCombLoad(int k, CPointLoad& out, int useFactor, int useAmplify) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || k < 0 || k >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[k] == nullptr) return 0;
  const CLoadComb& comb = *m->m_aLoadComb[k];
  const double amplify = m->m_pCalPara != nullptr ? m->m_pCalPara->GetMomentAmplifyFactor() : 1.0;
  double n = 0, mx = 0, my = 0, qx = 0, qy = 0;
  const CPointLoad* last = nullptr;
  // Case i and coefficient i belong together, so the loop stops at the shorter of the two lists.
  const INT_PTR cases = std::min<INT_PTR>({m->m_aLoad.GetSize(), comb.arrCoff.GetSize(), kNodeCombMaxCases});
  for (INT_PTR i = 0; i < cases; ++i) {
    const CLoad* lc = m->m_aLoad[i];
    if (lc == nullptr || m_nIndex < 0 || m_nIndex >= lc->m_aPointLoad2.GetSize()) continue;
    const CPointLoad* r = lc->m_aPointLoad2[m_nIndex];
    if (r == nullptr) continue;
    // Set before the coefficient test: a node whose cases all have zero coefficients still counts
    // as loaded and returns 1 with zero forces.
    last = r;
    const double c = comb.arrCoff[i];
    if (std::fabs(c) < kNodeCombZeroCoff) continue;
    const double b = useFactor != 0 && IsNodeCombLiveType(lc->nType) ? GetLoadPointFactor(*m, r) : 1.0;
    const double a = useAmplify != 0 && lc->nSet == 0 && IsNodeCombAmplifiedType(lc->nType) ? amplify : 1.0;
    n += b * r->dN * c;
    mx += b * r->dMx * a * c;
    my += b * r->dMy * a * c;
    qx += b * r->dQx * c;
    qy += b * r->dQy * c;
  }
  if (last == nullptr) return 0;
  out.nNode = m_nIndex;
  out.dAngle = last->dAngle;
  out.dEx = out.dEy = 0.0;
  const int col = m_pElemOnNode != nullptr ? m_pElemOnNode->m_nColumn : -1;
  if (col >= 0 && col < m->m_aColumn.GetSize() && m->m_aColumn[col] != nullptr) {
    const CColumn& c = *m->m_aColumn[col];
    const double dx = c.m_dOffX + c.m_dShapeX, dy = c.m_dOffY + c.m_dShapeY;
    // N acting at the offset (dx, dy) adds to the moments, and 0.001 turns kN·mm into kN·m. With
    // dx = 200, dy = 0 and N = 1000, My drops by 200 and Mx is unchanged.
    mx += dy * n * 0.001;
    my -= dx * n * 0.001;
    out.dEx = c.m_ptCenter.x - m_pos.x;
    out.dEy = c.m_ptCenter.y - m_pos.y;
    out.dAngle = c.m_dAng;
  }
  out.dN = n;
  out.dMx = mx;
  out.dMy = my;
  out.dQx = qx;
  out.dQy = qy;
  return 1;
}

namespace {

// Compares one signed component and keeps the whole load of the winning combination, so the other
// components in out act together with it. An empty list leaves out and governing untouched.
void Envelope(const CZivNode& node, const int* list, int count, CPointLoad& out, int& governing, int useFactor,
              int useAmplify, NodeCombPart part, bool largest) {
  double best = largest ? -1e10 : 1e10;
  for (int i = 0; i < count; ++i) {
    CPointLoad candidate;
    node.GetDrawCombLoad(list[i], candidate, useFactor, useAmplify);
    const double v = NodeCombComponent(candidate, part);
    // The 1e-10 margin lets a later equal value replace an earlier one: if combinations 3 and 7
    // both give N = 500, in that order, governing ends as 7.
    if (largest ? v > best - 1e-10 : v < best + 1e-10) {
      best = v;
      out = candidate;
      governing = list[i];
    }
  }
}

}  // namespace

void CZivNode::GetEnvMaxN(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::N, true);
}
void CZivNode::GetEnvMinN(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::N, false);
}
// The moments compared here already include the amplification and the column offset term.
void CZivNode::GetEnvMaxMx(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::Mx, true);
}
void CZivNode::GetEnvMinMx(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::Mx, false);
}
void CZivNode::GetEnvMaxMy(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::My, true);
}
void CZivNode::GetEnvMinMy(const int* l, int n, CPointLoad& o, int& g, int f, int a) const {
  Envelope(*this, l, n, o, g, f, a, NodeCombPart::My, false);
}
