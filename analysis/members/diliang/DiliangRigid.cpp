// Rigid-body solution of foundation-beam groups on piles and soil springs (older driver).
#include <cmath>

#include "codes/RigidStiffMatrix.h"
#include "common/ComFunc.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangRigid.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"

namespace {

// Treats each beam group as a rigid body on springs and finds its settlement plane for every load
// case. SolveAllDiliangGroups builds the stiffness matrices about the group centre, sums the case
// loads about the same centre, and picks piles, soil or both to carry them. The solvers write pile
// reactions and element pressures into existing case results, and MapGroupPressuresToDiliang
// finally carries the pressures to the beam sections. Group codes and centres must be set
// beforehand.
void Lists(const CBaseModel& model, const CDiliangGroup& g, CPilePtrList* piles, CFeaBeamPtrList* beams) {
  if (piles != nullptr)
    for (int k : g.m_aPile)
      if (CPile* p = model.m_aPile.GetAt(k)) piles->AddTail(p);
  if (beams != nullptr)
    for (int k : g.m_aFeaBeam)
      if (CFeaBeam* e = model.m_aFeaBeam.GetAt(k)) beams->AddTail(e);
}

}  // namespace

// A count of zero makes SolveAllDiliangGroups leave the whole load to the soil.
int GetDiliangGroupBearingPiles(const CBaseModel& model, const CDiliangGroup& g) {
  int n = 0;
  for (int k : g.m_aPile)
    if (const CPile* p = model.m_aPile.GetAt(k); p != nullptr && !p->IsAnchorRod(model)) ++n;
  return n;
}

void SumDiliangGroupCaseLoads(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double& N, double& Mx,
                              double& My) {
  if (caseIndex < 0 || caseIndex >= model.m_aLoad.GetSize() || model.m_aLoad[caseIndex] == nullptr) return;
  const CLoad& lc = *model.m_aLoad[caseIndex];
  N = Mx = My = 0.0;
  // Loads belong to the group when their region holds the same ~index code that its beams carry.
  const int code = ~g.m_nIndex;
  const double xc = g.m_ptCenter.x, yc = g.m_ptCenter.y;
  for (const CPointLoadArray* list : {&lc.m_aPointLoad2, &lc.m_aPointLoad3})
    for (const CPointLoad* p : *list) {
      if (p == nullptr || p->nRegion != code || std::fabs(p->dN) + std::fabs(p->dMx) + std::fabs(p->dMy) < 0.001) continue;
      const double n = (p->nFlags & 1) != 0 ? p->dN * GetLoadPointFactor(model, p) : p->dN;
      double mx = 0.0, my = 0.0;
      p->GetGlobalMoment(model, mx, my, 1);
      N += n;
      // Coordinates are in mm, hence 0.001: 100 kN acting 2000 mm to the right of the centre adds
      // 200 to My, and 2000 mm above it takes 200 from Mx.
      Mx += mx - n * 0.001 * (p->pt.y - yc);
      My += my + n * 0.001 * (p->pt.x - xc);
    }
  for (const CLineLoadArray* list : {&lc.m_aLineLoad2, &lc.m_aLineLoad3})
    for (const CLineLoad* l : *list) {
      if (l == nullptr || l->nRegion != code || std::fabs(l->dN) < 0.001) continue;
      const double len = l->line.Length();
      // A line without length has no direction, and the division by len below needs one.
      if (len <= 0.0) continue;
      const double f = (l->nFlags & 1) != 0 ? l->GetLoadPointFactor(model) : 1.0;
      const double L = len * 0.001, W = L * l->dN * f;
      const double c = (l->line.Point2().x - l->line.Point1().x) / len, s = (l->line.Point2().y - l->line.Point1().y) / len;
      const double m1 = l->dMx * f, m2 = l->dMy * f;
      // Turns the line's own moments into global axes: along x (c = 1, s = 0) A = m2 and B = -m1;
      // along y A = m1 and B = m2.
      const double A = m2 * c + m1 * s, B = m2 * s - m1 * c;
      const gePoint2d mid = l->line.MidPoint();
      N += W;
      Mx += L * A - W * 0.001 * (mid.y - yc);
      My += L * B + W * 0.001 * (mid.x - xc);
    }
  // For these two case types the element loads enter N alone, without a moment about the centre.
  if (lc.nType == 101 || lc.nType == 109)
    for (int k : g.m_aFeaBeam)
      if (const CFeaBeam* e = model.m_aFeaBeam.GetAt(k)) N += e->m_dLength * 0.001 * e->AutoCalcuLoad(model, 2 | 4);
}

// Solves K (θ1, θ2, w) = (My', −Mx', N); a singular matrix keeps the vertical equation alone.
static void SolveRigid(const CDiliangGroup& g, int caseIndex, const double load[3], const double K[9], double x[3]) {
  const double rhs[3] = {load[2], -load[1], load[0]};
  if (ComFunc::MatrixSolver_3x3(K, x, rhs) != 0) return;
  x[0] = x[1] = 0.0;
  // The rotations are dropped and the vertical term alone gives the settlement; without vertical
  // stiffness it is zero rather than a division by zero.
  x[2] = K[8] > 0.0 ? load[0] / K[8] : 0.0;
  CString text;
  text.Format(L"地基梁组%d 工况%d 刚性基础刚度矩阵奇异，只按竖向力求解", g.m_nIndex + 1, caseIndex + 1);
  CommandFunc::RefPrint(text, 1);
}

// Height of the settlement plane at a point, with arms in metres: 3000 mm along x with x[0] =
// 0.001 and x[2] = 0.01 gives 0.013.
static double Settlement(const CDiliangGroup& g, const double x[3], const gePoint2d& p) {
  return (p.x - g.m_ptCenter.x) * 0.001 * x[0] + (p.y - g.m_ptCenter.y) * 0.001 * x[1] + x[2];
}

static void WritePiles(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double x[3]) {
  for (int k : g.m_aPile) {
    CPile* p = model.m_aPile.GetAt(k);
    if (p == nullptr) continue;
    CPileResult* r = p->m_aCaseResult.GetAt(caseIndex);
    // Reaction is spring stiffness times settlement at the pile; piles without a result record for
    // the case are passed over.
    if (r != nullptr) r->dValue[0] = RigidPileK(model, *p) * Settlement(g, x, p->m_pt);
  }
}

static void WriteSoil(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double x[3]) {
  for (int k : g.m_aFeaBeam) {
    CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
    if (e == nullptr) continue;
    CFeaBeamResult* r = e->m_aCaseResult.GetAt(caseIndex);
    if (r == nullptr) continue;
    const double p = e->GetKc(model) * Settlement(g, x, e->m_pt);
    // The settlement is taken at the element's own point, so all sections of one element get the
    // same pressure and a tilt shows only between elements.
    for (double& v : r->dValue[0]) v = p;
  }
}

void SolveDiliangGroupPiles(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                            const double K[9]) {
  // Leaving before the solve also avoids the singular-matrix message for a group without piles.
  if (g.m_aPile.GetSize() == 0) return;
  double x[3];
  SolveRigid(g, caseIndex, load, K, x);
  WritePiles(model, g, caseIndex, x);
}

void SolveDiliangGroupSoil(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                           const double K[9]) {
  if (g.m_aFeaBeam.GetSize() == 0) return;
  double x[3];
  SolveRigid(g, caseIndex, load, K, x);
  WriteSoil(model, g, caseIndex, x);
}

// One solve serves piles and soil, so both follow the same settlement plane and share the load by
// stiffness.
void SolveDiliangGroupBoth(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                           const double K[9]) {
  double x[3];
  SolveRigid(g, caseIndex, load, K, x);
  if (g.m_aPile.GetSize() > 0) WritePiles(model, g, caseIndex, x);
  if (g.m_aFeaBeam.GetSize() > 0) WriteSoil(model, g, caseIndex, x);
}

void MapGroupPressuresToDiliang(const CBaseModel& model) {
  for (CDiliang* d : model.m_aDiliang) {
    // Only beams with a negative group code, thus members of a rigid group, are mapped.
    if (d == nullptr || d->m_nGroup >= 0 || d->m_aFeaBeam.GetSize() == 0) continue;
    std::vector<const CFeaBeam*> elements;
    std::vector<double> C{0.0};
    for (int k : d->m_aFeaBeam) {
      const CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
      elements.push_back(e);
      // Running element ends: lengths 2000 and 3000 give 0, 2000, 5000. A missing element adds
      // zero length, which keeps the element indices aligned.
      C.push_back(C.back() + (e != nullptr ? e->m_dLength : 0.0));
    }
    const double len = d->m_line.Length();
    for (int l = 0; l < 9; ++l) {
      const double p = l * len / 8.0;
      size_t element = 0;
      double t = 0.0;
      if (p < C.front()) {
        t = 1.0;
      } else if (p > C.back()) {
        element = elements.size() - 1, t = 1.0;
      } else {
        size_t i2 = 1;
        while (i2 + 1 < C.size() && C[i2] < p) ++i2;
        // The search stops at the first end not below p: p = 2500 with ends 0, 2000, 5000 gives
        // element 1.
        element = i2 - 1;
        t = C[i2] > C[i2 - 1] ? std::fabs(C[i2] - p) / (C[i2] - C[i2 - 1]) : 0.0;
      }
      const CFeaBeam* e = elements[element];
      if (e == nullptr) continue;
      for (INT_PTR c = 0; c < model.m_aCaseResult.GetSize(); ++c) {
        const CFeaBeamResult* from = e->m_aCaseResult.GetAt(c);
        CDiliangResult* to = d->m_aCaseResult.GetAt(c);
        if (from == nullptr || to == nullptr) continue;
        const double ev = 8.0 * t;
        const int s = static_cast<int>(ev);
        const double* v = from->dValue[0];
        // Linear between neighbouring sections: t = 0.3 gives ev = 2.4 and 0.4 v[3] + 0.6 v[2]. At
        // s = 8 the last value is used directly, as v[9] would lie outside the nine sections.
        to->m_dP[l] = s >= 8 ? v[8] : (ev - s) * v[s + 1] + (s + 1 - ev) * v[s];
      }
    }
  }
}

void SolveAllDiliangGroups(CBaseModel& model) {
  CBaseModel* pm = &model;
  const CCalPara& para = *pm->m_pCalPara;
  for (const CDiliangGroup* g : pm->m_aDiliangGroup) {
    if (g == nullptr) continue;
    const int n = GetDiliangGroupBearingPiles(model, *g);
    CPilePtrList piles;
    CFeaBeamPtrList beams;
    Lists(model, *g, &piles, &beams);
    double Kp[9] = {}, Ks[9] = {}, Kb[9] = {};
    // The matrices do not depend on the load case, so they are built once per group for piles,
    // soil and both together.
    CalcuRigidStiffMatrix(*pm, &piles, nullptr, nullptr, g->m_ptCenter, Kp);
    CalcuRigidStiffMatrix(*pm, nullptr, nullptr, &beams, g->m_ptCenter, Ks);
    CalcuRigidStiffMatrix(*pm, &piles, nullptr, &beams, g->m_ptCenter, Kb);
    for (INT_PTR j = 0; j < pm->m_aLoad.GetSize(); ++j) {
      const int c = static_cast<int>(j);
      double N = 0.0, Mx = 0.0, My = 0.0;
      SumDiliangGroupCaseLoads(model, *g, c, N, Mx, My);
      const double load[3] = {N, -Mx, My};
      if (n == 0) {
        SolveDiliangGroupSoil(model, *g, c, load, Ks);
      } else if (para.nDIJITYPE == 0) {
        SolveDiliangGroupPiles(model, *g, c, load, Kp);
      } else if (para.nFHBL_TYPE != 0) {
        SolveDiliangGroupBoth(model, *g, c, load, Kb);
      } else {
        // Here the load is split by a fixed fraction, each share solved on its own matrix: fFHBL =
        // 0.3 sends 300 of 1000 kN to the soil and 700 to the piles.
        const double e = para.fFHBL;
        const double soil[3] = {e * load[0], e * load[1], e * load[2]};
        const double pile[3] = {(1 - e) * load[0], (1 - e) * load[1], (1 - e) * load[2]};
        SolveDiliangGroupSoil(model, *g, c, soil, Ks);
        SolveDiliangGroupPiles(model, *g, c, pile, Kp);
      }
    }
  }
  // Must come after the loops, since it reads the element pressures they write.
  MapGroupPressuresToDiliang(model);
}
