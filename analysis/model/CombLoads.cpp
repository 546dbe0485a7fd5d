// Combined point and line loads of one load combination.
#include <algorithm>
#include <cmath>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

// Sums the load cases of one combination, weighted by its coefficients, into the combined load
// with the same index. Point loads come first, one per node, and are always made. Line loads then
// follow one of two routes, chosen by the coefficients of the cases of type 109 and 110: either
// those two and the case at index 13, or the other cases laid along the lines of the type 101
// case. Results are appended to the target's arrays, which are not cleared here, so entry k
// matches node or line k only if they start empty.
bool IsLiveType(int t) { return t == 102 || t == 110; }

// The coefficient of combination c for load case j; 0 beyond its terms.
double CoffOf(const CLoadComb& c, INT_PTR j) { return j < c.arrCoff.GetSize() ? c.arrCoff[j] : 0.0; }

}  // namespace

// The index must be valid in both m_aLoadComb and m_aCombLoad, as neither entry is checked for
// null.
void CBaseModel::MakeCombLoads(int index, int liveFactorOn, int amplifyOn, int pointPair1, int linePair1) {
  const CLoadComb* comb = m_aLoadComb.GetAt(index);
  CLoad* target = m_aCombLoad.GetAt(index);
  const int pointPair = pointPair1 != 0 ? 1 : 2;
  const int linePair = linePair1 != 0 ? 1 : 2;

  // Cases considered: 14, plus 8 with the crane cases, plus 50 with the user cases.
  const int choice = m_pCalPara != nullptr ? m_pCalPara->nLoadKindFlags : 0;
  // With flags 0xA0 the limit is 14 + 8 + 50 = 72; a model with 30 cases still uses only 30.
  INT_PTR cap = 14;
  if ((choice & 0x20) != 0) cap += 8;
  if ((choice & 0x80) != 0) cap += 50;
  const INT_PTR nCases = std::min<INT_PTR>(m_aLoad.GetSize(), cap);
  const double amplify = m_pCalPara != nullptr ? m_pCalPara->GetMomentAmplifyFactor() : 1.0;
  const INT_PTR nLoadPoints = m_aLoadPoint.GetSize();

  for (INT_PTR k = 0; k < m_aZivNode.GetSize(); ++k) {
    const CZivNode* node = m_aZivNode[k];
    CPointLoad* sum = new CPointLoad();
    // A sum is added even for a null node or one without loads, which keeps the position in the
    // array equal to the node index. The array holds the raw pointer from here on.
    target->PointLoads(pointPair).Add(sum);
    if (node != nullptr) sum->pt = gePoint2d(node->GetPos().x, node->GetPos().y);
    sum->nNode = static_cast<int>(k);
    const CPointLoad* last = nullptr;
    for (INT_PTR j = 0; j < nCases; ++j) {
      CLoad* lc = m_aLoad[j];
      if (lc == nullptr) continue;
      CPointLoadArray& loads = lc->PointLoads(pointPair);
      if (loads.GetSize() <= k || loads[k] == nullptr) continue;
      const CPointLoad* p = loads[k];
      // Noted before the coefficient test, so a case with coefficient 0 can still supply the
      // angle.
      last = p;
      const double e = CoffOf(*comb, j);
      if (std::fabs(e) < 1e-6) continue;
      // The live factor is looked up by the load's own nNode, and stays 1 when that index has no
      // load point.
      double g = 1.0;
      if (IsLiveType(lc->nType) && liveFactorOn != 0 && p->nNode >= 0 && p->nNode <= nLoadPoints - 1 &&
          m_aLoadPoint[p->nNode] != nullptr)
        g = m_aLoadPoint[p->nNode]->dLiveFactor;
      // The amplification reaches only the moments. With e = 1.3, g = 1 and h = 1.2, a dN of 100
      // adds 130 while a dMx of 50 adds 78.
      double h = 1.0;
      if (lc->nSet == 0 && (lc->nType == 105 || lc->nType == 106 || lc->nType == 504) && amplifyOn != 0) h = amplify;
      sum->dN += g * e * p->dN;
      sum->dMx += g * h * e * p->dMx;
      sum->dMy += g * h * e * p->dMy;
      sum->dQx += g * e * p->dQx;
      sum->dQy += g * e * p->dQy;
    }
    if (last == nullptr) continue;
    sum->dAngle = last->dAngle;
    // A column on the node overrides the position and angle set so far, but only when some case
    // had a load here.
    const int col = node != nullptr && node->GetElemOnNode() != nullptr ? node->GetElemOnNode()->m_nColumn : -1;
    if (col >= 0) {
      const CColumn* column = m_aColumn.GetAt(col);
      if (column != nullptr) {
        sum->pt = column->m_pt;
        sum->dAngle = column->m_dAng;
      }
    }
  }

  const int iPmDead = FindLoadIndexByType(109);
  const int iPmLive = FindLoadIndexByType(110);
  const double a = iPmDead >= 0 ? CoffOf(*comb, iPmDead) : 0.0;
  const double b = iPmLive >= 0 ? CoffOf(*comb, iPmLive) : 0.0;

  // Coefficients of 1.2 and 1.4 give 2.6 and take this route; when both cases are absent or have
  // coefficient 0, the code below runs instead.
  if (a + b > 0.1) {
    // Plan loads: q and m1 of the plan cases and of case 13 per grid line.
    for (INT_PTR k = 0; k < m_aZivLine.GetSize(); ++k) {
      CLineLoad* sum = new CLineLoad();
      target->LineLoads(linePair).Add(sum);
      const CLineLoad* last = nullptr;
      const auto addFrom = [&](INT_PTR j) {
        CLoad* lc = m_aLoad[j];
        if (lc == nullptr) return;
        CLineLoadArray& lines = lc->LineLoads(linePair);
        if (lines.GetSize() <= k || lines[k] == nullptr) return;
        const CLineLoad* q = lines[k];
        last = q;
        const double e = CoffOf(*comb, j);
        // The factor is worked out against g_pCurModel and not this object, so that pointer must
        // be set before live line loads are combined.
        const double f = IsLiveType(lc->nType) && liveFactorOn != 0 ? q->GetLoadPointFactor(*g_pCurModel) : 1.0;
        sum->dN += f * e * q->dN;
        sum->dMx += f * e * q->dMx;
      };
      if (iPmDead >= 0) addFrom(iPmDead);
      if (iPmLive >= 0) addFrom(iPmLive);
      // This case is picked by position, not by type, and gets no live factor. Both the
      // coefficient list and the case list must reach index 13.
      if (comb->arrCoff.GetSize() > 13 && m_aLoad.GetSize() >= 14 && m_aLoad[13] != nullptr) {
        CLineLoadArray& lines = m_aLoad[13]->LineLoads(linePair);
        if (lines.GetSize() > k && lines[k] != nullptr) {
          const CLineLoad* q = lines[k];
          last = q;
          sum->dN += comb->arrCoff[13] * q->dN;
          sum->dMx += comb->arrCoff[13] * q->dMx;
        }
      }
      // Geometry and member come from the last case that had line k: index 13 before the type 110
      // case, and that before type 109.
      if (last != nullptr) {
        sum->line = last->line;
        sum->nStartNode = last->nStartNode;
        sum->nEndNode = last->nEndNode;
        sum->nMember = last->nMember;
      }
    }
    return;
  }

  // No plan loads: every considered case but the plan cases, along the dead-load case's lines.
  const CLoad* tmpl = GetLoadByType(101);
  // Without a type 101 case there are no lines to follow, so the target gets point loads only.
  if (tmpl == nullptr) return;
  const int iPmDeadEx = FindLoadIndexByType(114);
  // The cast serves only to call LineLoads; the template's lines are read and not changed.
  CLineLoadArray& tmplLines = const_cast<CLoad*>(tmpl)->LineLoads(linePair);
  for (INT_PTR k = 0; k < tmplLines.GetSize(); ++k) {
    CLineLoad* sum = new CLineLoad();
    target->LineLoads(linePair).Add(sum);
    int startNode = -1;
    for (INT_PTR m = 0; m < nCases; ++m) {
      // An index below 0, meaning the case is absent, matches no m and so excludes nothing.
      if (m == iPmDead || m == iPmLive || m == iPmDeadEx) continue;
      CLoad* lc = m_aLoad[m];
      if (lc == nullptr) continue;
      CLineLoadArray& lines = lc->LineLoads(linePair);
      if (lines.GetSize() <= k || lines[k] == nullptr) continue;
      const CLineLoad* q = lines[k];
      const double e = CoffOf(*comb, m);
      const double f = IsLiveType(lc->nType) && liveFactorOn != 0 ? q->GetLoadPointFactor(*g_pCurModel) : 1.0;
      sum->dN += e * f * q->dN;
      sum->dMx += e * f * q->dMx;
      sum->dMy += e * f * q->dMy;
      sum->dQx += e * f * q->dQx;
      sum->dQy += e * f * q->dQy;
      startNode = q->nStartNode;
    }
    const CLineLoad* t = tmplLines[k];
    if (t != nullptr) {
      sum->line = t->line;
      sum->nEndNode = t->nEndNode;
      sum->nMember = t->nMember;
    }
    // Stays -1 when none of the summed cases has line k.
    sum->nStartNode = startNode;
  }
}
