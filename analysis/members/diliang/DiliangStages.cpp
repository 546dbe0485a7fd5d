// Foundation-beam steps of the analysis driver.
#include <algorithm>
#include <cmath>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "session/StagedRunEntries.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangRigid.h"
#include "members/diliang/DiliangStages.h"
#include "members/pile/CSoilModel.h"
#include "members/diliang/DiliangTransfer.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/PlanQueries.h"

namespace {

// Width in mm that bears on the soil: the larger of web and flange. A missing definition gives 0,
// so such a beam adds neither base area nor overlap instead of failing.
double BottomWidth(const CBaseModel& m, const CDiliang& d) {
  if (d.m_nDef < 0 || d.m_nDef >= m.m_aDiliangDef.GetSize() || m.m_aDiliangDef[d.m_nDef] == nullptr) return 0.0;
  const CDiliangDef& def = *m.m_aDiliangDef[d.m_nDef];
  return std::max(def.m_nB, def.m_nBf);
}

// Direction of a beam at one of its nodes.
geVector2d DirectionAt(const CDiliang& d, int node) {
  // A straight beam returns its whole line vector whichever node is asked for; neither sign nor
  // length matters, because the caller normalises it and takes |cos| and |sin|.
  if (d.m_bArc == 0) return d.m_line.AsVector();
  const gePoint2d p = node == d.m_nBg ? d.m_arc.StartPoint() : d.m_arc.EndPoint();
  const geVector2d r = p - d.m_arc.Center();
  // The tangent of an arc is perpendicular to its radius, so it differs between the two end nodes
  // and has to be taken at the node in question.
  return geVector2d(r.y, -r.x);  // turned by -90°
}

}  // namespace

// The two output arrays run in parallel: shares[i] belongs to beams[i]. Both are emptied first, so
// a node without element data returns them empty.
void GetDiliangOverlaps(const CBaseModel& model, const CZivNode& node, CIntArray& beams,
                        CArray<double, double>& shares) {
  beams.RemoveAll();
  shares.RemoveAll();
  const CElemOnNode* on = node.GetElemOnNode();
  if (on == nullptr) return;
  // A null beam or one with zero length still gets an entry with share 0, which keeps the
  // positions of the two arrays aligned.
  for (int b : on->m_aDiliang) beams.Add(b), shares.Add(0.0);
  for (INT_PTR j = 0; j < beams.GetSize(); ++j) {
    const CDiliang* dj = model.m_aDiliang.GetAt(beams[j]);
    if (dj == nullptr) continue;
    const geVector2d uj = DirectionAt(*dj, node.GetIndex());
    // Each ordered pair is visited, so a crossing is credited once to beam j and once to beam k,
    // half of the common area to each.
    for (INT_PTR k = 0; k < beams.GetSize(); ++k) {
      const CDiliang* dk = model.m_aDiliang.GetAt(beams[k]);
      if (k == j || dk == nullptr) continue;
      const geVector2d uk = DirectionAt(*dk, node.GetIndex());
      const double lj = uj.Length(), lk = uk.Length();
      if (lj <= 0.0 || lk <= 0.0) continue;
      const double sinT = (uj.x * uk.y - uj.y * uk.x) / (lj * lk), cosT = (uj.x * uk.x + uj.y * uk.y) / (lj * lk);
      // At a right-angled corner the half widths overlap in B_j/2·B_k/2; each beam takes half of
      // that, hence 1/8. Widths of 400 and 600 mm give 30000 mm² per beam.
      const double bb = BottomWidth(model, *dj) * BottomWidth(model, *dk) * 0.125;
      // Perpendicular beams take the full value. Beams in line with each other (|sin| below 1e-6)
      // match neither branch and add nothing, since one merely continues the other.
      if (std::fabs(cosT) < 1e-6) shares[j] += bb;
      else if (std::fabs(sinT) >= 1e-6) shares[j] += bb * std::fabs(sinT);
    }
  }
}

// Both end nodes of the beam must exist in the model, because the nodes are dereferenced here. The
// index is needed besides the beam itself, as the node lists refer to beams by number.
double GetDiliangNodeOverlap(const CBaseModel& model, const CDiliang& d, int index) {
  double sum = 0.0;
  for (int n : {d.m_nBg, d.m_nEd}) {
    CIntArray beams;
    CArray<double, double> shares;
    GetDiliangOverlaps(model, *model.m_aZivNode.GetAt(n), beams, shares);
    INT_PTR at = -1;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i)
      if (beams[i] == index) at = i;
    // This leaves the function at once, so a share already summed at the first node is not part of
    // the result.
    if (at < 0) return 1.0;
    sum += shares[at];
  }
  return sum;
}

// One ratio is worked out for a whole group and written to each of its beams, so beams of the same
// group never differ in it. Flag 0 skips the sums and resets the ratio to 1.
void ApplyDiliangAreaRatio(CBaseModel& model, int flag) {
  CBaseModel* m = &model;
  for (const CDiliangGroup* g : m->m_aDiliangGroup) {
    if (g == nullptr) continue;
    double a = 0.0, s = 0.0;
    if (flag != 0) {
      for (int b : g->m_aDiliang) {
        const CDiliang* d = m->m_aDiliang.GetAt(b);
        if (d == nullptr) continue;
        // Axis length times bottom width in mm², counting crossings more than once; the overlaps
        // subtracted below make up for that.
        a += d->GetAxisLength() * BottomWidth(model, *d);
        s += GetDiliangNodeOverlap(model, *d, b);
      }
      if (g->m_aDiliang.GetSize() == 0) a = 1.0;
      // Keeps the divisor at 1 mm² or more when the beams have no length or no definition.
      a = std::max(a, 1.0);
    }
    // With a = 10,000,000 mm² and s = 120,000 mm² the ratio is 0.988.
    double r = flag != 0 ? 1.0 - s / a : 1.0;
    // An implausible ratio is dropped rather than clamped: overlaps of 95 % of the area give 0.05,
    // which becomes 1 and not 0.1.
    if (r > 1.001 || r < 0.1) r = 1.0;
    for (int b : g->m_aDiliang)
      if (CDiliang* d = m->m_aDiliang.GetAt(b)) d->m_dAreaRatio = r;
  }
}

// Returns 1 when the case was evaluated, even if no load was found, and 0 when there is no such
// case. The beam index must be valid, as the beam is dereferenced without a test.
int GetDiliangTransverseLoads(const CBaseModel& model, int beam, int caseIndex, double& moment) {
  moment = 0.0;
  if (caseIndex < 0 || caseIndex >= model.m_aLoad.GetSize() || model.m_aLoad[caseIndex] == nullptr) return 0;
  const CDiliang& d = *model.m_aDiliang.GetAt(beam);
  const CLoad& lc = *model.m_aLoad[caseIndex];
  const CZivLine* grid = model.m_aZivLine.GetAt(d.ngrid);
  // Bit 0 of nFlags decides whether a load is scaled by its load point factor; other loads count
  // in full.
  auto factor = [&model](const CLineLoad& l) { return (l.nFlags & 1) != 0 ? l.GetLoadPointFactor(model) : 1.0; };
  // This load list acts on the beam only through a wall standing on its grid line; without one,
  // just the m_aLineLoad3 loads below contribute.
  if (grid != nullptr && grid->GetElemOnGrid() != nullptr && grid->GetElemOnGrid()->m_nWall >= 0) {
    if (const CLineLoad* l = lc.FindLineLoad(d.ngrid)) {
      const double f = factor(*l);
      moment += d.ec * 0.001 * l->dN * f + l->dMx * f;
      const CZivNode* n1 = model.m_aZivNode.GetAt(grid->GetBgZivNode());
      const CZivNode* n2 = model.m_aZivNode.GetAt(grid->GetEdZivNode());
      // The shear acts at the mean height of the grid line's nodes, so its lever arm reaches down
      // to the beam's bottom. Node heights are in mm and the bottom elevation in m: nodes at -1000
      // and a bottom at -1.8 give 0.8 m, and dQy = 50 adds 40 kN·m/m.
      if (n1 != nullptr && n2 != nullptr)
        moment += ((n1->GetPos().z + n2->GetPos().z) * 0.5 * 0.001 - d.m_dBotElevat) * l->dQy * f;
    }
  }
  // Several loads of this list may lie on the same grid line, and their moments add up. Only dMx
  // is taken from them; their shears bring no moment here.
  for (const CLineLoad* l : lc.m_aLineLoad3) {
    if (l == nullptr || l->nLine != d.ngrid) continue;
    if (std::fabs(l->dN) + std::fabs(l->dMx) + std::fabs(l->dMy) + std::fabs(l->dQx) + std::fabs(l->dQy) < 0.001) continue;
    moment += l->dMx * factor(*l);
  }
  return 1;
}

// Writes the edge pressures into the case result the beam already holds. Returns null when
// GetResult gives none; with a zero bottom width the result comes back with its edge values
// untouched.
CDiliangResult* MakeDiliangOutOfPlaneResult(const CBaseModel& model, CDiliang& d, int index, int caseIndex) {
  double mt = 0.0;
  GetDiliangTransverseLoads(model, index, caseIndex, mt);
  const double b = BottomWidth(model, d) * 0.001;
  CDiliangResult* r = d.GetResult(model, caseIndex, 0);
  if (r != nullptr && b > 0.0) {
    // A strip 1 m long has the section modulus B²/6. A moment of 12 kN·m/m on a base 2 m wide
    // gives +18 and -18 kN/m² at the two edges.
    r->m_dEdgeP1 = 6.0 * mt / (b * b);
    r->m_dEdgeP2 = -6.0 * mt / (b * b);
  }
  return r;
}

// Needs the case results of the beams to be present already, because the loop runs over each
// beam's own result list.
void MakeAllDiliangOutOfPlane(CBaseModel& model) {
  CBaseModel* m = &model;
  for (INT_PTR i = 0; i < m->m_aDiliang.GetSize(); ++i) {
    CDiliang* d = m->m_aDiliang[i];
    // Groups are coded as ~g, which is negative, so a value of 0 or more means the beam belongs to
    // no group.
    if (d == nullptr || d->m_nGroup >= 0) continue;
    const CDiliangDef* def = d->m_nDef >= 0 && d->m_nDef < m->m_aDiliangDef.GetSize() ? m->m_aDiliangDef[d->m_nDef] : nullptr;
    // Beams whose flange is not wider than the web by at least 0.001 mm are left out.
    if (def == nullptr || def->m_nB + 0.001 > def->m_nBf) continue;
    for (INT_PTR k = 0; k < d->m_aCaseResult.GetSize(); ++k)
      MakeDiliangOutOfPlaneResult(model, *d, static_cast<int>(i), static_cast<int>(k));
  }
}

void SumDiliangGroupShears(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double& qx, double& qy,
                           double& mz) {
  // On a missing case the outputs keep what the caller put in them, so the caller has to preset
  // them.
  if (caseIndex < 0 || caseIndex >= model.m_aLoad.GetSize() || model.m_aLoad[caseIndex] == nullptr) return;
  const CLoad& lc = *model.m_aLoad[caseIndex];
  qx = qy = mz = 0.0;
  // The bitwise complement maps group 0 to -1 and group 2 to -3, so group codes can't collide with
  // region numbers of 0 and above.
  const int code = ~g.m_nIndex;
  const gePoint2d c = g.m_ptCenter;
  for (const CPointLoadArray* list : {&lc.m_aPointLoad2, &lc.m_aPointLoad3})
    for (const CPointLoad* p : *list) {
      if (p == nullptr || p->nRegion != code || std::fabs(p->dQx) + std::fabs(p->dQy) < 0.001) continue;
      double x = p->dQx, y = p->dQy;
      // The load's components are given in axes turned by dAngle and are rotated into the global
      // ones. At 90°, dQx = 10 becomes x = 0, y = 10.
      if (std::fabs(p->dAngle) >= 1e-6) {
        x = p->dQx * std::cos(p->dAngle) - p->dQy * std::sin(p->dAngle);
        y = p->dQx * std::sin(p->dAngle) + p->dQy * std::cos(p->dAngle);
      }
      const double f = (p->nFlags & 1) != 0 ? GetLoadPointFactor(model, p) : 1.0;
      x *= f, y *= f;
      qx += x, qy += y;
      // Moment as x·Fy - y·Fx about the group centre, counter-clockwise positive; 0.001 turns the
      // mm offsets into m.
      mz += (p->pt.x - c.x) * 0.001 * y - (p->pt.y - c.y) * 0.001 * x;
    }
  for (const CLineLoadArray* list : {&lc.m_aLineLoad2, &lc.m_aLineLoad3})
    for (const CLineLoad* l : *list) {
      if (l == nullptr || l->nRegion != code || std::fabs(l->dQx) + std::fabs(l->dQy) < 0.001) continue;
      const double len = l->line.Length();
      // A line without length carries no force and could not be normalised below.
      if (len <= 0.0) continue;
      // u runs along the line and n is u turned by -90°, so dQx acts along the line and dQy across
      // it.
      const geVector2d u = l->line.AsVector() * (1.0 / len), n(u.y, -u.x);
      const double f = (l->nFlags & 1) != 0 ? l->GetLoadPointFactor(model) : 1.0;
      // The load is given per metre, so it is multiplied by the length in m: 10 kN/m on 4000 mm
      // gives 40 kN.
      const geVector2d F = (u * l->dQx + n * l->dQy) * (len * 0.001 * f);
      // A uniform load can be replaced by its resultant at the midpoint without changing its
      // moment about the centre.
      const gePoint2d mid = l->line.MidPoint();
      qx += F.x, qy += F.y;
      mz += (mid.x - c.x) * 0.001 * F.y - (mid.y - c.y) * 0.001 * F.x;
    }
}

// The first pass counts the piles and sums the squared distances; the second writes the forces.
// The shares depend on the complete sums, so the two can't be merged.
void DistributeDiliangGroupShears(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double qx, double qy,
                                  double mz) {
  int bearing = 0;
  double J = 0.0;
  for (int k : g.m_aPile) {
    const CPile* p = model.m_aPile.GetAt(k);
    if (p == nullptr) continue;
    if (!p->IsAnchorRod(model)) ++bearing;
    // J is in mm² and includes the anchors, which take part in the torsion even when they take no
    // share of Qx and Qy.
    J += (p->m_pt.x - g.m_ptCenter.x) * (p->m_pt.x - g.m_ptCenter.x) + (p->m_pt.y - g.m_ptCenter.y) * (p->m_pt.y - g.m_ptCenter.y);
  }
  if (g.m_aPile.GetSize() == 0) return;
  // Bearing piles share the translation; a group of anchors only shares it among all of them.
  const int n = bearing > 0 ? bearing : static_cast<int>(g.m_aPile.GetSize());
  // J is zero when the piles all sit at the group centre, such as a single pile. No lever arm is
  // then available for the moment, so it is reported; below 0.1 it is ignored silently.
  if (J < 1.0 && std::fabs(mz) >= 0.1) {
    CString text;
    text.Format(L"地基梁组%d 桩群极惯性矩为零，扭矩 %.1f kN·m 未分配", g.m_nIndex + 1, mz);
    CommandFunc::RefPrint(text, 1);
  }
  for (int k : g.m_aPile) {
    CPile* p = model.m_aPile.GetAt(k);
    if (p == nullptr) continue;
    CPileResult* r = p->m_aCaseResult.GetAt(caseIndex);
    if (r == nullptr) continue;
    const bool share = bearing == 0 || !p->IsAnchorRod(model);
    double hx = share ? qx / n : 0.0, hy = share ? qy / n : 0.0;
    if (J >= 1.0) {
      // Torsion about the centre: force ∝ distance, perpendicular to the radius.
      const geVector2d rv(-(p->m_pt.y - g.m_ptCenter.y), p->m_pt.x - g.m_ptCenter.x);
      const double e = rv.Length();
      if (e > 0.0) {
        // The factor 1000 turns kN·m into kN·mm to match J in mm². Two piles 1000 mm either side
        // of the centre give J = 2,000,000; mz = 100 then puts 50 kN on each, and 50 kN over 2 m
        // restores the 100 kN·m.
        hx += e * 1000.0 / J * mz * (rv.x / e);
        hy += e * 1000.0 / J * mz * (rv.y / e);
      }
    }
    // The values are assigned, not added, so repeating the step for the same case does not build
    // up forces. Slot 0, read elsewhere as the pile's settlement load, stays as it is.
    r->dValue[1] = hx;
    r->dValue[2] = hy;
  }
}

// Runs through each group with piles and each load case, summing the loads first and then sharing
// them out.
void DistributeDiliangPileShears(CBaseModel& model) {
  CBaseModel* m = &model;
  for (const CDiliangGroup* g : m->m_aDiliangGroup) {
    if (g == nullptr || g->m_aPile.GetSize() == 0) continue;
    for (INT_PTR k = 0; k < m->m_aCaseResult.GetSize(); ++k) {
      double qx = 0.0, qy = 0.0, mz = 0.0;
      SumDiliangGroupShears(model, *g, static_cast<int>(k), qx, qy, mz);
      // When the three sums are all negligible the piles keep the horizontal values their results
      // already hold.
      if (std::fabs(qx) < 0.1 && std::fabs(qy) < 0.1 && std::fabs(mz) < 0.1) continue;
      DistributeDiliangGroupShears(model, *g, static_cast<int>(k), qx, qy, mz);
    }
  }
}

void DesignAllDiliangSects(CBaseModel& model, const CCombKindLists& combs) {
  if (combs.BasicCombs.GetSize() == 0) return;
  for (CDiliang* d : model.m_aDiliang) {
    if (d == nullptr) continue;
    QProcessUI_StepIt();
    for (CDiliangSect* s : d->m_pSect) s->Initialize(model);
    d->DesignSections(model, combs);
  }
}

// Stores the moments of up to two standard combinations in m_fStdVal[section][k]. The combination
// results are temporary: built, read and deleted one at a time.
void MakeAllDiliangCombResults(CBaseModel& m) {
  int c1 = -1, c2 = -1;
  if (!FindStdCombs(m, c1, c2)) return;
  for (CDiliang* d : m.m_aDiliang) {
    if (d == nullptr) continue;
    const int combs[2] = {c1, c2};
    for (int k = 0; k < 2; ++k) {
      // A combination that was not found leaves its column of m_fStdVal unchanged.
      if (combs[k] < 0) continue;
      d->MakeCombResult(m, combs[k]);
      if (const CDiliangResult* r = d->GetResult(m, combs[k], 1))
        for (int j = 0; j < 9; ++j) d->m_fStdVal[j][k] = static_cast<float>(r->m_dM[j]);
      // Must come after the copy, because r points to the result being deleted.
      d->DeleteCombResult(combs[k]);
    }
  }
}

// Builds the combination result of each pile and element, reads it and deletes it again, so what
// remains are the stored loads m_dSettleLoad and m_dP0.
void CalcuDiliangGroupSettleLoads(CBaseModel& model, CDiliangGroup& g, int q, const SoilState& soil) {
  const int code = ~g.m_nIndex;
  for (int k : g.m_aPile) {
    CPile* p = model.m_aPile.GetAt(k);
    // A pile listed in the group but carrying another region code is passed over.
    if (p == nullptr || p->m_nRegion != code) continue;
    p->MakeCombResult(model, nullptr, q);  // a beam group's piles are the main model's
    const CPileResult* r = p->GetResult(model, q, 1);
    const double n = r != nullptr ? r->dValue[0] : 0.0;
    // A pile in uplift, or one without a result, loads the soil with 0.
    p->m_dSettleLoad = std::max(n, 0.0);
    p->DeleteCombResult(q);
  }
  // One overburden value, taken at the group centre and base elevation, serves the elements of the
  // whole group.
  const double sigma = CalcuSoilOverburden(model.m_pCalPara, soil, g.m_dBaseElev, &g.m_ptCenter);
  for (int k : g.m_aFeaBeam) {
    CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
    if (e == nullptr || e->m_nRegion != code || e->m_bSoil == 0) continue;
    e->MakeCombResult(FeaModels{&model, nullptr}, q);
    double mean = 0.0;
    if (const CFeaBeamResult* r = e->GetResult(FeaModels{&model, nullptr}, q, 1)) {
      const double* p = r->dValue[0];
      // Trapezoidal mean over nine stations and eight equal intervals, so the end stations count
      // half. Ends of 80 and inner values of 100 give (80 + 700) / 8 = 97.5.
      mean = (p[0] + p[8]) * 0.5;
      for (int j = 1; j < 8; ++j) mean += p[j];
      mean /= 8.0;
    }
    // Only the pressure above the former overburden causes settlement: a mean of 97.5 with sigma
    // 40 leaves 57.5, and a mean below sigma leaves 0.
    e->m_dP0 = std::max(mean - sigma, 0.0);
    e->DeleteCombResult(q);
  }
}

void CalcuAllDiliangSettleLoads(CBaseModel& model, int quasiComb, const SoilState& soil) {
  CBaseModel* m = &model;
  const int q = quasiComb;
  if (q < 0 || q >= m->m_aLoadComb.GetSize()) return;
  for (CDiliangGroup* g : m->m_aDiliangGroup)
    if (g != nullptr) CalcuDiliangGroupSettleLoads(model, *g, q, soil);
}

void CalcuDiliangQuasiValues(CBaseModel& model, int quasiComb) { TransferDiliangQuasiResults(model, quasiComb); }
void UpdateDiliangQuasiLoads(CBaseModel& model, int quasiComb, const SoilState& soil) {
  CalcuAllDiliangSettleLoads(model, quasiComb, soil);
}

// Stage operations of the staged run.
// Beam-element model: each beam's section with its raft flange, equal sections shared.
void BuildVirtualBeams(CBaseModel& model) { model.BuildBeamSectionDefs(); }
void SetDiliangOverlapOption(CBaseModel& model, int option) { ApplyDiliangAreaRatio(model, option); }
void TakeOverFsbBeamLoads(const RunContext& run) { TransferDiliangFsbResults(run.model, run.fsb); }
void CompleteDiliangResults(CBaseModel& model) { TransferDiliangFeaResults(model); }
// The settlement loads are read from pile and element results, so they are derived after the
// groups have been solved.
void CalcuDiliangRegionReactions(const RunContext& run) {
  SolveAllDiliangGroups(run.model);
  CalcuAllDiliangSettleLoads(run.model, run.quasiComb, run.soil);
}
void CalcuDiliangOutPlane(CBaseModel& model) { MakeAllDiliangOutOfPlane(model); }
void DistributeDiliangPileForces(CBaseModel& model) { DistributeDiliangPileShears(model); }
void DesignAllDiliangBars(const RunContext& run) { DesignAllDiliangSects(run.model, run.combs); }
