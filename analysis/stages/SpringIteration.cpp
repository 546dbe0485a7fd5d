// Spring stiffness of piles, plates and beams iterated until the finite-element settlement agrees with the
// layer-wise settlement of the quasi-permanent combination.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "stages/SettleIteration.h"
#include "session/StagedRunEntries.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/RunContext.h"
#include "stages/SettleRuns.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/StiffIterRatio.h"

// Compares for each member the settlement u read from its finite-element nodes with the computed
// settlement s, and changes m_dCurK to bring the two together. IterateSpringStiffness moves
// members one by one in a single pass. IterateSpringStiffness2 measures all of them first, tests
// for convergence, and only then updates them with the ratios and caps of their region or beam
// group. The member histories of K, settlement and displacement carry state from step to step.
// Neither routine solves the model itself, so u reflects the stiffness of the last solve.
double CPile::GetFeaSettle(const FeaModels& models, int comb) const {
  double sum = 0.0;
  for (const CNodeKi* k : m_aKi) {
    if (k == nullptr || k->pNode == nullptr) continue;
    CFeaPoint& n = *k->pNode;
    // The combination result exists only between this call and DeleteCombResult, so the
    // displacement is copied out in between. A node without a result adds 0 to the share-weighted
    // sum.
    n.MakeCombResult(models, comb);
    const CFeaPointResult* r = n.GetResult(models, comb, 1);
    const double w = r != nullptr ? r->dValue[3] : 0.0;
    n.DeleteCombResult(comb);
    sum += k->dShare * w;
  }
  return std::clamp(sum, -99999.0, 99999.0);
}

// Only a pile stiffer than 999 gets the layer-wise settlement. A softer one takes its
// finite-element displacement, or 0 when there is no quasi-permanent combination (quasiComb below
// 0).
double CPile::CalcuSettleOrFea(const FeaModels& models, const SettlePointRun& run, int quasiComb,
                               const CPileSoilCache* cache) {
  if (GetKnC(*models.main) > 999.0) return CalcuSettleSimple(*models.main, run, cache);
  m_dSettle = quasiComb >= 0 ? GetFeaSettle(models, quasiComb) : 0.0;
  return m_dSettle;
}

// Updates m_dCurK from the last entries of the histories and returns 0 when they agree within the
// tolerance, otherwise 1. Without a history the stiffness stays as it is.
int CPile::IterStiff(const CBaseModel& model, double ratio, double tolerance) {
  if (m_aIterDisp.GetSize() == 0 || m_aIterSettle.GetSize() == 0) return 1;
  const float w = m_aIterDisp[m_aIterDisp.GetSize() - 1];
  const float s = m_aIterSettle[m_aIterSettle.GetSize() - 1];
  // A negative displacement means the pile lifts, so the tension stiffness replaces the iterated
  // one and neither ratio is applied.
  if (w < 0.0f) {
    m_dCurK = GetKnT(model);
    return 1;
  }
  if (std::fabs(w - s) < tolerance) {
    // The group ratio still applies to a pile that agrees, so that it moves along with its group.
    m_dCurK *= ratio;
    return 0;
  }
  m_dCurK *= CalcuStiffIterRatio(m_aIterSettle, m_aIterDisp, m_aIterK, tolerance) * ratio;
  return 1;
}

namespace {

// Indices into the count, maximum and mean arrays, shared by the totals and the step results; the
// order must stay the same in all of them.
constexpr int kPile = 0, kPlate = 1, kBeam = 2;

// In millimetres, like the settlements it is compared with; 2.0 when the model has no calculation
// parameters.
double Tolerance(const CBaseModel& m) {
  const CCalPara* p = m.m_pCalPara;
  return p != nullptr ? p->dSettleIterTol : 2.0;
}

// Soft piles (999 or less) stay out of the iteration, the same limit that CalcuSettleOrFea uses.
bool PileTakesPart(const CBaseModel& m, const CPile& p) { return p.m_bFea != 0 && p.GetKnC(m) > 999.0; }

const CPileList* RegionPiles(const CBaseModel& m, const CZivPoly& z) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyPile.Find(&z) : nullptr;
}
const CFeaPlateList* IterRegionPlates(const CBaseModel& m, const CZivPoly& z) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(&z) : nullptr;
}
const CFeaBeamList* IterRegionBeams(const CBaseModel& m, const CZivPoly& z) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyFeaBeam.Find(&z) : nullptr;
}

// Decides whether the second settlement part is computed and added; SettlePlates and
// PlateIterSettle must both ask here so that the sum matches what was calculated.
bool Recompress(const CBaseModel& m) {
  const CCalPara* para = m.m_pCalPara;
  return para != nullptr && para->IFHUIT != 0;
}

// The layer-wise settlement of every plate of the step (each with m_dCurK above 99) on its settlement model
// and point, side by side.
void SettlePlates(const RunContext& run, const CjCalc& cj, const std::vector<CFeaPlate*>& plates) {
  CalcuSettleOfPlates(run, cj, plates, Recompress(run.model), true);
}

// The settlement of a plate that SettlePlates has summed.
double PlateIterSettle(const CBaseModel& m, const CFeaPlate& p) {
  return p.m_dSettle[0] + (Recompress(m) ? p.m_dSettle[1] : 0.0);
}

// Builds the combination result, copies its first value and deletes the result again, so the
// pointer r must not be used after the delete. A missing result gives 0.
double PlateCombPressure(const FeaModels& models, CFeaPlate& p, int comb) {
  p.MakeCombResult(models, comb);
  const CFeaPlateResult* r = p.GetResult(models, comb, 1);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(comb);
  return v;
}

double PileCombReaction(const RunContext& run, CPile& p, int comb) {
  p.MakeCombResult(run.model, run.fsb, comb);
  const CPileResult* r = p.GetResult(run.model, comb, kResultComb);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(comb);
  return v;
}

// Per-kind results of one step.
struct StepSums {
  int count[3] = {};
  double maxDiff[3] = {};
  double sum[3] = {};
  // Takes in a member that is out of tolerance. The mean covers only these members, while
  // IterateSpringStiffness also raises maxDiff directly for members within tolerance.
  void Count(int kind, double d) {
    ++count[kind];
    sum[kind] += d;
    maxDiff[kind] = std::max(maxDiff[kind], d);
  }
  void Out(int counts[3], double maxOut[3], double meanOut[3]) const {
    for (int k = 0; k < 3; ++k) {
      counts[k] = count[k];
      maxOut[k] = maxDiff[k];
      // A kind with no counted member reports a mean of 0 instead of dividing by zero.
      meanOut[k] = count[k] > 0 ? sum[k] / count[k] : 0.0;
    }
  }
};

// Moves a stiffness towards the value that gives the finite-element settlement u the computed s; returns
// whether it changed. floor: the smallest stiffness.
bool MoveStiffness(double& k, double s, double u, double e, double ks, double floor, double guard) {
  // The ground is too soft when u exceeds s, so k rises, at least to ks. With k 1000, u 20, s 10
  // and e 2 the value is 1010 * 20 / 11, about 1836. The e / 2 keeps the divisor above zero when s
  // is 0.
  if (u > s) {
    k = std::max(ks, (k + 10.0) * u / (s + e / 2.0));
    return true;
  }
  // A stiffness already at its floor cannot fall further. Returning false keeps the member out of
  // the count, so it does not hold the iteration open; the guard lies slightly above the floor to
  // absorb rounding.
  if (k <= guard) return false;
  // Lowering is capped by ks. With k 1000, u 10, s 20 and e 2 the value is 1000 * 11 / 20 = 550.
  // Callers treat u below 0 beforehand, so s is positive here.
  const double v = std::min(ks, k * (u + e / 2.0) / s);
  k = v > floor ? v : floor;
  return true;
}

}  // namespace

// Gives the totals that the convergence test of IterateSpringStiffness2 measures its counts
// against. Regions with m_bFsb set are left out; piles and beams with m_nRegion below 0 are added
// from the model's own lists.
void CountIterationMembers(const CBaseModel& m, int totals[3]) {
  totals[0] = totals[1] = totals[2] = 0;
  for (CZivPoly* z : m.m_aZivPoly) {
    if (z == nullptr || z->m_bFsb != 0) continue;
    if (const CPileList* piles = RegionPiles(m, *z))
      for (const CPile* p : *piles)
        if (p != nullptr && PileTakesPart(m, *p)) ++totals[kPile];
    if (const CFeaPlateList* plates = IterRegionPlates(m, *z))
      for (const CFeaPlate* p : *plates)
        if (p != nullptr && p->m_dCurK > 99.0) ++totals[kPlate];
  }
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && PileTakesPart(m, *p) && p->m_nRegion < 0) ++totals[kPile];
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr && b->m_nRegion < 0 && b->m_dCurK > 99.0) ++totals[kBeam];
}

// Caps each plate at ten times the mean stiffness of its raft. The mean is taken before any plate
// is changed and includes the stiff ones: 19 plates at 100 and one at 100000 give a mean of 5095,
// so the last is cut to 50950. Waterproof slabs are left alone.
void LimitRaftPlateStiffness(const CBaseModel& m) {
  if (m.m_pBaseMap == nullptr) return;
  for (CRaft* raft : m.m_aRaft) {
    if (raft == nullptr || raft->nMainRaftId == kWaterproofSlab) continue;
    const CFeaPlateList* plates = m.m_pBaseMap->m_mapRaftFeaPlate.Find(raft);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    double sum = 0.0;
    int n = 0;
    for (const CFeaPlate* p : *plates)
      if (p != nullptr) {
        sum += p->m_dCurK;
        ++n;
      }
    if (n == 0) continue;
    const double limit = 10.0 * sum / n;
    for (CFeaPlate* p : *plates)
      if (p != nullptr && p->m_dCurK > limit) p->m_dCurK = limit;
  }
}

// One step of the member-by-member scheme. Without a quasi-permanent combination it returns before
// the outputs are zeroed, so the caller's arrays keep their old contents.
void IterateSpringStiffness(const RunContext& run, int counts[3], double maxDiff[3], double meanDiff[3]) {
  const int q = run.quasiComb;
  if (q == -1) return;
  for (int k = 0; k < 3; ++k) counts[k] = 0, maxDiff[k] = meanDiff[k] = 0.0;
  CBaseModel& m = run.model;
  const FeaModels models{&m, run.fsb};
  const double e = Tolerance(m);
  StepSums r;
  {
    const CjScope step(BuildCjModelForIteration, &run, true);
    const SettlePointRun at{step.Point(), step.Model(), run.soil.model, run.para};
    for (CPile* p : m.m_aPile) {
      if (p == nullptr || !PileTakesPart(m, *p)) continue;
      const double s = p->CalcuSettleSimple(m, at, run.soilCache.get());
      const double u = p->GetFeaSettle({&m, run.fsb}, q);
      const double d = std::fabs(s - u);
      if (u < 0.0) {
        // A lifting pile falls back to its tension stiffness, but never below 100, so that the
        // spring does not vanish. It counts as unconverged only if it should have settled.
        p->m_dCurK = std::max(p->GetKnT(m), 100.0);
        if (s > 0.001) r.Count(kPile, d);
      } else if (d > e) {
        // Mean of the two settlements, turned from millimetres to metres: 12 and 8 give 0.010. A
        // reaction of 1500 then yields a secant stiffness ks of 150000. A mean near zero would
        // make the division meaningless, so such a pile is skipped uncounted.
        const double mean = (u + s) * 0.0005;
        if (std::fabs(mean) <= 1e-9) continue;
        const double ks = std::fabs(PileCombReaction(run, *p, q) / mean);
        if (MoveStiffness(p->m_dCurK, s, u, e, ks, 100.0, 100.1)) r.Count(kPile, d);
      } else {
        // Within tolerance the stiffness stays and nothing is counted, yet the reported maximum
        // still includes the difference.
        r.maxDiff[kPile] = std::max(r.maxDiff[kPile], d);
      }
    }
    for (CFeaBeam* b : m.m_aFeaBeam) {
      // Beams that belong to a region are passed over here, as are those whose stiffness is 99 or
      // less.
      if (b == nullptr || b->m_nRegion >= 0 || b->m_dCurK <= 99.0) continue;
      b->CalcuLayerSettle(run, step.Calc());
      const double s = b->m_dSettle;
      const double u = b->GetAvgNodeCombDisp(models, q);
      const double d = std::fabs(s - u);
      if (u < 0.0) {
        // A lifting beam restarts from its own stiffness, at least 10, instead of from the
        // iterated value.
        b->m_dCurK = std::max(b->GetKc(m), 10.0);
        if (s > 0.001) r.Count(kBeam, d);
      } else if (d > e) {
        // A beam with no computed settlement offers no target to move towards, so its stiffness is
        // kept.
        if (s <= 0.0) continue;
        const double ks = b->GetAvgCombSoilR(models, q) / ((u + s) * 0.0005);
        if (MoveStiffness(b->m_dCurK, s, u, e, ks, 10.0, 10.01)) r.Count(kBeam, d);
      } else {
        r.maxDiff[kBeam] = std::max(r.maxDiff[kBeam], d);
      }
    }
    // Collected first, because SettlePlates sums all plates side by side and the loop below reads
    // its results from m_dSettle.
    std::vector<CFeaPlate*> plates;
    for (CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr && p->m_dCurK > 99.0) plates.push_back(p);
    SettlePlates(run, step.Calc(), plates);
    for (CFeaPlate* p : plates) {
      const double s = PlateIterSettle(m, *p);
      const double u = p->GetAvgNodeDisp(models, q);
      const double d = std::fabs(s - u);
      const double t = (u + s) * 0.0005;
      if (u < 0.0) {
        // A lifting plate loses nine tenths of its stiffness per step: 5000 becomes 500, then 50.
        // At 50 it is below the limit of 99 and a later step no longer collects it.
        p->m_dCurK = std::max(0.1 * p->m_dCurK, 10.0);
        if (s > 0.001) r.Count(kPlate, d);
      } else if (d > e && t > 1e-9) {
        const double ks = PlateCombPressure(models, *p, q) / t;
        if (MoveStiffness(p->m_dCurK, s, u, e, ks, 10.0, 10.1)) r.Count(kPlate, d);
      } else {
        r.maxDiff[kPlate] = std::max(r.maxDiff[kPlate], d);
      }
    }
  }
  r.Out(counts, maxDiff, meanDiff);
  // Comes last, since the mean of a raft has to rest on the stiffnesses this step has just set.
  LimitRaftPlateStiffness(m);
}

namespace {

// Accumulators of one region or beam group: [0] plates and beams (or beams), [1] piles.
struct GroupSums {
  double s[2] = {}, u[2] = {}, k[2] = {};
  int n[2] = {};
  // Stays 1, which leaves the stiffness unscaled, unless CloseGroup sets it in the first two
  // steps.
  double ratio[2] = {1.0, 1.0};
  void Add(int set, double si, double ui, double ki) {
    s[set] += si;
    u[set] += ui;
    k[set] += ki;
    ++n[set];
  }
};

// Six histories: plates-and-beams mean s, u, k; piles mean s, u, k.
void CloseGroup(GroupSums& g, std::vector<double> (&hist)[6], int step, double e) {
  for (int set = 0; set < 2; ++set) {
    // An empty set appends zeros, so the six histories keep the same length.
    const int n = std::max(g.n[set], 1);
    hist[3 * set + 0].push_back(g.s[set] / n);
    hist[3 * set + 1].push_back(g.u[set] / n);
    hist[3 * set + 2].push_back(g.k[set] / n);
    // Only steps 0 and 1 scale a whole group. Mean u 30 against mean s 20 gives a ratio of 1.5,
    // which stiffens every member of the set; later steps leave the correction to each member's
    // own history.
    if (step == 0 || step == 1)
      g.ratio[set] = std::fabs(hist[3 * set + 1].back() / std::max(hist[3 * set].back(), e / 2.0));
  }
}

// Latest group mean; the 0 for an empty history switches off the caps in the update functions.
double MeanK(const std::vector<double>& h) { return h.empty() ? 0.0 : std::fabs(h.back()); }

template <class T>
void Record(T& member, double k, double s, double u) {
  // The three histories grow together, so entries with the same index belong to the same step: the
  // stiffness used and the two settlements found with it.
  member.m_aIterK.Add(static_cast<float>(k));
  member.m_aIterSettle.Add(static_cast<float>(s));
  member.m_aIterDisp.Add(static_cast<float>(u));
}

// The measuring pass of IterateSpringStiffness2. It records and sums but changes no stiffness, so
// the group means all describe the same state.
struct Step2 {
  const RunContext& context;
  const CBaseModel& m;
  int q;
  double e;
  StepSums sums;
  SettlePointRun at;  // the point and settlement model of the step, the run's geology and parameters
  FeaModels models;   // the run's model and slab model
  CjCalc cj;          // the step's settlement model and point

  void Diff(int kind, double s, double u) {
    const double d = std::fabs(u - s);
    // A difference within tolerance leaves even the maximum untouched, so a step in which all
    // members agree reports zeros.
    if (d > e) sums.Count(kind, d);
  }
  void Pile(CPile& p, GroupSums& g) {
    const double s = p.CalcuSettleSimple(m, at, context.soilCache.get());
    const double u = p.GetFeaSettle(models, q);
    Record(p, p.m_dCurK, s, u);
    g.Add(1, s, u, p.m_dCurK);
    Diff(kPile, s, u);
  }
  void Plate(CFeaPlate& p, GroupSums& g) {
    // Reads m_dSettle, so SettlePlates must have run on this plate in the same step.
    const double s = PlateIterSettle(m, p);
    const double u = p.GetAvgNodeDisp(models, q);
    Record(p, p.m_dCurK, s, u);
    g.Add(0, s, u, p.m_dCurK);
    Diff(kPlate, s, u);
  }
  void Beam(CFeaBeam& b, GroupSums& g) {
    b.CalcuLayerSettle(context, cj);
    const double s = b.m_dSettle;
    const double u = b.GetAvgNodeCombDisp(models, q);
    Record(b, b.m_dCurK, s, u);
    g.Add(0, s, u, b.m_dCurK);
    Diff(kBeam, s, u);
  }
};

void UpdatePile(const CBaseModel& m, CPile& p, double ratio, double e, double mean) {
  p.IterStiff(m, ratio, e);
  // The cap uses the mean recorded before this update: with a group mean of 40000 no pile leaves
  // the step above 400000.
  if (mean > 0.0) p.m_dCurK = std::min(p.m_dCurK, 10.0 * mean);
}

template <class T>
void UpdateSoil(T& member, double ratio, double e, double mean) {
  member.UpdateWorkingModulus(ratio, e);
  if (mean > 0.0) member.m_dCurK = std::min(member.m_dCurK, 10.0 * mean);
}

void UpdatePlate(CFeaPlate& p, double ratio, double e, double mean) {
  p.UpdateWorkingModulus(ratio, 0.0, e);
  if (mean > 0.0) p.m_dCurK = std::min(p.m_dCurK, 10.0 * mean);
}

}  // namespace

// Returns true when the stiffnesses were changed and another solve is due, false when the step has
// converged or there is no quasi-permanent combination. On convergence the stiffnesses stay as
// solved, though the member histories have already gained an entry.
bool IterateSpringStiffness2(const RunContext& context, const int totals[3], int step, int counts[3], double maxDiff[3],
                             double meanDiff[3]) {
  if (context.quasiComb == -1) return false;
  CBaseModel& m = context.model;
  const CjScope model(BuildCjModelForIteration, &context, true);
  for (int k = 0; k < 3; ++k) counts[k] = 0, maxDiff[k] = meanDiff[k] = 0.0;
  Step2 run{context,
            m,
            context.quasiComb,
            Tolerance(m),
            {},
            {model.Point(), model.Model(), context.soil.model, context.para},
            {&m, context.fsb},
            model.Calc()};

  std::vector<CZivPoly*> regions;
  for (CZivPoly* z : m.m_aZivPoly)
    if (z != nullptr && z->m_bFsb == 0) regions.push_back(z);
  // Runs parallel to regions: index i means the same region in the measuring and the updating
  // loop.
  std::vector<GroupSums> regionSums(regions.size());
  {
    // The plates of all regions are settled in one go, before the loop that reads them through
    // Plate.
    std::vector<CFeaPlate*> plates;
    for (const CZivPoly* z : regions)
      if (const CFeaPlateList* list = IterRegionPlates(m, *z))
        for (CFeaPlate* p : *list)
          if (p != nullptr && p->m_dCurK > 99.0) plates.push_back(p);
    SettlePlates(context, run.cj, plates);
  }
  for (size_t i = 0; i < regions.size(); ++i) {
    const CZivPoly& z = *regions[i];
    if (const CPileList* piles = RegionPiles(m, z))
      for (CPile* p : *piles)
        if (p != nullptr && PileTakesPart(m, *p)) run.Pile(*p, regionSums[i]);
    if (const CFeaPlateList* plates = IterRegionPlates(m, z))
      for (CFeaPlate* p : *plates)
        if (p != nullptr && p->m_dCurK > 99.0) run.Plate(*p, regionSums[i]);
    if (const CFeaBeamList* beams = IterRegionBeams(m, z))
      for (CFeaBeam* b : *beams)
        if (b != nullptr && b->m_dCurK > 99.0) run.Beam(*b, regionSums[i]);
  }
  // One entry per group, null groups included, so that the index g fits both lists.
  std::vector<GroupSums> groupSums(m.m_aDiliangGroup.GetSize());
  for (INT_PTR g = 0; g < m.m_aDiliangGroup.GetSize(); ++g) {
    const CDiliangGroup* group = m.m_aDiliangGroup[g];
    if (group == nullptr) continue;
    for (int i : group->m_aPile)
      if (CPile* p = m.m_aPile.GetAt(i); p != nullptr && PileTakesPart(m, *p)) run.Pile(*p, groupSums[g]);
    for (int i : group->m_aFeaBeam)
      if (CFeaBeam* b = m.m_aFeaBeam.GetAt(i); b != nullptr && b->m_dCurK > 99.0) run.Beam(*b, groupSums[g]);
  }
  run.sums.Out(counts, maxDiff, meanDiff);

  const double e = run.e;
  const double largest = std::max({maxDiff[0], maxDiff[1], maxDiff[2]});
  // Both conditions must hold: no difference reaches five tolerances, and for each kind fewer than
  // 0.1 percent of the members plus one are off. Of 3000 piles at most 3 may be out; with a total
  // of 0 none may.
  bool converged = largest < 5.0 * e;
  for (int k = 0; k < 3; ++k) converged = converged && counts[k] < 0.001 * totals[k] + 1.0;
  if (converged) return false;

  for (size_t i = 0; i < regions.size(); ++i) {
    CZivPoly& z = *regions[i];
    GroupSums& g = regionSums[i];
    // Must precede the updates: it appends this step's mean stiffness, which MeanK reads from
    // entries 2 and 5, and sets the ratios.
    CloseGroup(g, z.m_aIter, step, e);
    if (const CPileList* piles = RegionPiles(m, z))
      for (CPile* p : *piles)
        if (p != nullptr && PileTakesPart(m, *p)) UpdatePile(m, *p, g.ratio[1], e, MeanK(z.m_aIter[5]));
    if (const CFeaPlateList* plates = IterRegionPlates(m, z))
      for (CFeaPlate* p : *plates)
        if (p != nullptr && p->m_dCurK > 99.0) UpdatePlate(*p, g.ratio[0], e, MeanK(z.m_aIter[2]));
    if (const CFeaBeamList* beams = IterRegionBeams(m, z))
      for (CFeaBeam* b : *beams)
        if (b != nullptr && b->GetKc(m) > 99.0) UpdateSoil(*b, g.ratio[0], e, MeanK(z.m_aIter[2]));
  }
  for (INT_PTR gi = 0; gi < m.m_aDiliangGroup.GetSize(); ++gi) {
    CDiliangGroup* group = m.m_aDiliangGroup[gi];
    if (group == nullptr) continue;
    GroupSums& g = groupSums[gi];
    CloseGroup(g, group->m_aIter, step, e);
    for (int i : group->m_aPile)
      if (CPile* p = m.m_aPile.GetAt(i); p != nullptr && PileTakesPart(m, *p))
        UpdatePile(m, *p, g.ratio[1], e, MeanK(group->m_aIter[5]));
    for (int i : group->m_aFeaBeam)
      if (CFeaBeam* b = m.m_aFeaBeam.GetAt(i); b != nullptr && b->GetKc(m) > 99.0)
        UpdateSoil(*b, g.ratio[0], e, MeanK(group->m_aIter[2]));
  }
  return true;
}


void CountSettleElements(const RunContext& run, int& piles, int& plates, int& beams) {
  int totals[3];
  CountIterationMembers(run.model, totals);
  piles = totals[0];
  plates = totals[1];
  beams = totals[2];
}

void UpdateSettleStiffness(const RunContext& run, SettleIterRecord& record) {
  IterateSpringStiffness(run, record.nUnconverged, record.dMaxError, record.dAvgError);
}

// Counts the members anew on each call, so the totals follow plates and beams whose stiffness has
// crossed the limit. Returns 1 while the stiffness is still being changed.
int UpdateSettleStiffnessAndCheck(const RunContext& run, int step, SettleIterRecord& record) {
  int totals[3];
  CountIterationMembers(run.model, totals);
  return IterateSpringStiffness2(run, totals, step, record.nUnconverged, record.dMaxError, record.dAvgError) ? 1 : 0;
}

int HasSettleModelStiffness(const RunContext& run) { return run.model.HasIteratedStiffness() ? 1 : 0; }

// Makes the iterated value the pile's own stiffness, with m_nKcDef at -1. Piles at 999 or below
// took no part in the iteration and keep their settings.
void UseSettleModelStiffness(const RunContext& run) {
  for (CPile* p : run.model.m_aPile) {
    if (p == nullptr || p->GetKnC(run.model) <= 999.0) continue;
    p->m_nKcDef = -1;
    p->m_dKc = p->m_dCurK;
  }
}

// Overwrites the iterated value of every pile, soft ones included; m_nKcDef and m_dKc are not
// touched.
void UseNormalPileStiffness(const RunContext& run) {
  for (CPile* p : run.model.m_aPile)
    if (p != nullptr) p->m_dCurK = p->GetKnC(run.model);
}
