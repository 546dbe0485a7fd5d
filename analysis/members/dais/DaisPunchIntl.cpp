// Punching of pile caps by their columns and walls, or by the upper step, under EN 1992-1-1 6.4 and
// ACI 318M-14 22.6, through the cap punching bodies of the punching members; one body per step. The piles
// of the EC2 direct shear at their faces.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "codes/Ec2AciFormulas.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CPunchMember.h"
#include "members/duji/PunchMemberCodes.h"
#include "model/CBaseModel.h"

namespace {

// One body per step, counted down from the step count; a sloped second step has no body of its own.
template <class Body>
void DaisMakeStepBodies(const CDais& d, Body** out, int& n, int modeBase) {
  // The step count is held to 1 or 2, so a definition with 0 steps still gets one body. Two steps
  // with modeBase 2 give step 2 in mode 2 and step 1 in mode 3.
  n = 0;
  const CDaisDef* def = d.m_pDef;
  if (def != nullptr) {
    const int steps = std::clamp(def->nstep, 1, 2);
    for (int i = steps; i >= 1 && n < kDaisPunchMembers; --i) {
      // With a sloped second step only the body of step 2 is made, still in the column mode.
      if (i == 1 && steps == 2 && def->Step2IsConical() != 0) continue;
      // The bodies are allocated here and handed out as raw pointers; nothing in this function
      // frees them, so they pass to the caller.
      auto* b = new Body();
      b->m_aWall.Append(d.m_aWall);
      b->m_aColumn.Append(d.m_aColumn);
      b->m_nMode = (i == steps ? 0 : 1) + modeBase;
      b->m_nDais = d.m_nIndex;
      b->m_nStep = i;
      b->m_nBearId = 10000 + d.m_nIndex;  // the cap's concrete and steel
      // Piles and combination change from run to run; the check routines fill them in just before
      // each calculation.
      b->m_pPileRec = nullptr;
      b->m_nPileRec = 0;
      b->m_nComb = -1;
      out[n++] = b;
    }
  }
  // No body is reported as −1, not 0; the check loops then run zero times.
  if (n == 0) n = -1;
}

// Runs one EC2 body for a combination; the governing record's index or -1.
int DaisRunBody_EC2(CPunchMemberEUDais& b, int comb, const DaisPileRec* piles, int np) {
  // The results live in the global workspace until the next reset, so the caller must read the
  // record, depth and perimeter before it runs another body.
  ResetPunchWorkspace();
  b.m_pPileRec = piles;
  b.m_nPileRec = np;
  b.m_nComb = comb;
  // Modes 0 and 1 are punching by column and by step, 2 and 3 the shear at their faces, matching
  // the mode bases 0 and 2 used when the bodies are made.
  switch (b.m_nMode) {
    case 0: b.CalcuColumnPunch(); break;
    case 1: b.CalcuStepPunch(); break;
    case 2: b.CalcuColumnFacePunch(); break;
    default: b.CalcuStepFacePunch(); break;
  }
  return FindMinPunchRatio(g_PunchWorkspace);
}

double DaisPunchBeta_EC2(const PunchSectRec& rec) {
  double beta = 1.0;
  // A force of practically zero keeps beta at 1. The workspace must still hold the run that
  // produced the record.
  if (std::fabs(rec.dFl) > 1e-6) CalcuPunchBeta_EC2(0, rec, g_PunchWorkspace, &beta, std::fabs(rec.dFl));
  return beta;
}

// The EC2 bodies of one kind pair (punching or loaded-face shear) for a combination: the records of the
// set's list, numbered over the bodies that found one, and the combination's column punching ratio.
template <class Rec>
void DaisCheckBodies_EC2(CDais& cap, int comb, const DaisPileRec* piles, int np, CPunchMemberEUDais* const* bodies,
                         int n, CArray<Rec, const Rec&>& list, bool face) {
  CDaisResult* res = cap.GetCombResult(comb);
  // Only result records of kind 1 are checked; for others no body is run.
  if (res == nullptr || res->m_nKind != 1) return;
  double kept = 50.0;
  bool found = false;
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    CPunchMemberEUDais* b = bodies[i];
    // One array may hold bodies of other caps or of the other check; they take no slot in the
    // list.
    if (b == nullptr || b->m_nDais != cap.m_nIndex || (b->m_nMode >= 2) != face) continue;
    const int k = DaisRunBody_EC2(*b, comb, piles, np);
    if (k < 0) continue;
    const PunchWorkspace& w = g_PunchWorkspace;
    const PunchSectRec& rec = w.pSectRec[k];
    const double ratio = std::min(rec.dRatio, 50.0);
    if (ratio < kept + 1e-6) kept = ratio;
    found = true;
    // A body beyond the end of the list still lowers the combination's ratio above, but has no
    // entry to write its details to.
    if (slot >= list.GetSize()) continue;
    Rec& r = list[slot++];
    // The entry keeps the worst combination over successive calls: RS 1.20 gives way to 1.05, and
    // a later 1.10 leaves it alone. Its RS must therefore carry a start value before the first
    // combination.
    if (!(ratio < r.RS + 1e-6)) continue;
    r.step = b->m_nStep;
    // A record without a combination of its own belongs to the one being run.
    r.comb = rec.nComb < 0 ? comb : rec.nComb;
    r.MEdx = rec.dMunbX;
    r.MEdy = rec.dMunbY;
    r.d = w.dH0;
    r.beta = DaisPunchBeta_EC2(rec);
    r.RS = static_cast<float>(ratio);
    // The list's record type decides at compile time: one with a Pcr field takes the punching
    // values, the other the loaded-face shear.
    if constexpr (requires { r.Pcr; }) {
      r.VEd2 = rec.dFl;
      r.Pcr = w.dUm;
      r.a = b->m_dPerimeterDist;  // where the perimeter stands; 2d/a takes a ≥ d/2 (EN 1992-1-1 6.2.2(6))
    } else {
      r.VEd = rec.dFl;
      r.u0 = w.dUm;
      r.w = w.dIsx;
    }
  }
  // The ratio already in the record takes part, so punching and face shear can run in either
  // order: 1.3 and 0.9 leave 0.9.
  if (found) res->RS_ColPunch = static_cast<float>(std::min({static_cast<double>(res->RS_ColPunch), kept, 50.0}));
}

}  // namespace

void CDais::MakePunchMembers_EU(CPunchMemberEUDais** members, int& n) const { DaisMakeStepBodies(*this, members, n, 0); }

void CDais::MakeFaceShearMembers_EU(CPunchMemberEUDais** members, int& n) const {
  DaisMakeStepBodies(*this, members, n, 2);
}

void CDais::MakePunchMembers_US(CPunchMemberUSDais** members, int& n) const { DaisMakeStepBodies(*this, members, n, 0); }

// A section set of another type, or none, fails the cast and the check does nothing.
void CDais::CheckColumnPunch_EU(int comb, const DaisPileRec* piles, int np, CPunchMemberEUDais* const* bodies, int n) {
  if (auto* eu = dynamic_cast<CDaisSectEU*>(m_pSectEU))
    DaisCheckBodies_EC2(*this, comb, piles, np, bodies, n, eu->m_SecColPunch, false);
}

void CDais::CheckColumnFaceShear_EU(int comb, const DaisPileRec* piles, int np, CPunchMemberEUDais* const* bodies,
                                    int n) {
  if (auto* eu = dynamic_cast<CDaisSectEU*>(m_pSectEU))
    DaisCheckBodies_EC2(*this, comb, piles, np, bodies, n, eu->m_SecColShear, true);
}

// Follows the EC2 loop with the ACI bodies, which have punching modes only; modes from 2 up are
// skipped. Slots, ties and the worst combination per entry work the same way.
void CDais::CheckColumnPunch_US(int comb, const DaisPileRec* piles, int np, CPunchMemberUSDais* const* bodies, int n) {
  auto* us = dynamic_cast<CDaisSectUS*>(m_pSectUS);
  CDaisResult* res = GetCombResult(comb);
  if (us == nullptr || res == nullptr || res->m_nKind != 1) return;
  double kept = 50.0;
  bool found = false;
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    CPunchMemberUSDais* b = bodies[i];
    if (b == nullptr || b->m_nDais != m_nIndex || b->m_nMode >= 2) continue;
    ResetPunchWorkspace();
    b->m_pPileRec = piles;
    b->m_nPileRec = np;
    b->m_nComb = comb;
    b->m_nMode == 0 ? b->CalcuColumnPunch() : b->CalcuStepPunch();
    const PunchWorkspace& w = g_PunchWorkspace;
    const int k = FindMinPunchRatio(w);
    if (k < 0) continue;
    const PunchSectRec& rec = w.pSectRec[k];
    const double ratio = std::min(rec.dRatio, 50.0);
    if (ratio < kept + 1e-6) kept = ratio;
    found = true;
    if (slot >= us->m_SecColPunch.GetSize()) continue;
    CDaisSectUS::SecColPunch& r = us->m_SecColPunch[slot++];
    if (!(ratio < r.RS + 1e-6)) continue;
    r.formula = b->m_nPosCase;
    r.step = b->m_nStep;
    r.comb = rec.nComb < 0 ? comb : rec.nComb;
    r.VEd2 = rec.dFl;
    r.perSide = w.bFourDir;
    r.len[0] = w.dUm;
    r.dep[0] = w.dH0;
    // Index 0 holds the whole perimeter and its depth, 1 to 4 the single sides; perSide tells
    // whether the sides were checked separately.
    for (int j = 1; j <= 4; ++j) {
      r.sideFlag[j] = w.nDirPierState[j];
      r.len[j] = w.dDirUm[j];
      r.dep[j] = w.dDirH0[j];
    }
    r.Cp = b->m_fCp;
    r.RS = static_cast<float>(ratio);
  }
  if (found) res->RS_ColPunch = static_cast<float>(std::min({static_cast<double>(res->RS_ColPunch), kept, 50.0}));
}

// Works on a plain array of piles and takes the cover from the current model. A pile is listed
// unless its test square lies wholly in the loaded area, and the list ends at capacity.
void CDais::MakePileFaceShears_EU(const DaisPileRec* piles, int np, DaisPileFace* faces, int& n, int capacity) const {
  n = 0;
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  const CCalPara* p = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  const double as = (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50) + 10.0;
  double r[8];
  GetLoadedAreaRect(*g_pCurModel, r);
  const geRect2d loaded(r[4], r[1], r[0], r[5]);
  const bool two = def->nstep >= 2 && def->m_aStep[1].NumVerts() >= 3;
  const geRect2d step2 = two ? def->m_aStep[1].RectBound() : geRect2d();
  for (int i = 0; i < np && n < capacity; ++i) {
    const DaisPileRec& pile = piles[i];
    const double size = pile.size > 0 ? pile.size : pile.width;
    // A round pile of size 600 is tested with a half side of 180, a square one with 300.
    const double h = (pile.round != 0 ? 0.3 : 0.5) * size;
    const gePoint2d corners[4] = {
        {pile.lx + h, pile.ly + h}, {pile.lx - h, pile.ly + h}, {pile.lx - h, pile.ly - h}, {pile.lx + h, pile.ly - h}};
    bool inLoaded = true, inStep2 = two;
    for (const gePoint2d& c : corners) {
      inLoaded = inLoaded && loaded.PtIn(c);
      inStep2 = inStep2 && step2.PtIn(c);
    }
    if (inLoaded) continue;
    DaisPileFace& f = faces[n++];
    f.pile = pile.pile;
    f.d = def->m_nHeight1 + (inStep2 ? def->m_nHeight2 : 0) - as;
    // The full pile outline counts wherever the pile stands: size 600 gives about 1885 round and
    // 2400 square.
    f.perimeter = pile.round != 0 ? std::numbers::pi * size : 4 * size;
  }
}
