// Bearing-capacity tables of the design-result database: soil pressure under footings, beams, strip
// footings and rafts, pile reactions of caps and rafts, and the single-pile checks. Every check is
// evaluated from the member results at write time.
#include <algorithm>
#include <cmath>
#include <functional>

#include "codes/BearingCapacity.h"
#include "codes/PileCheckFactors.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiDesign.h"
#include "members/pile/CPile.h"
#include "fea/CFeaResults.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftQueries.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"

namespace {

enum {
  kTblDujiCZL = 9,
  kTblDaisCZL = 17,
  kTblDaisPileCZL = 18,
  kTblDiliangCZL = 23,
  kTblTiaojiCZL = 30,
  kTblPileVertical = 32,
  kTblPileKangBa = 33,
  kTblPileLevel = 34,
  kTblRaftDijiCZL = 44,
  kTblRaftPileCZL = 45,
};

const wchar_t* const kCheckTrue = L"TRUE";
const wchar_t* const kCheckFalse = L"FALSE";
const wchar_t* const kNotChecked = L"";  ///< a check not made: no verdict
const wchar_t* CheckText(bool ok) { return ok ? kCheckTrue : kCheckFalse; }

// Standard combinations of the model by group, in list order, read from its combination results
// (the process-wide kind lists are left to the analysis).
enum class StandGroup { All, NonSeismic, Seismic };
std::vector<int> StandCombs(const CBaseModel& m, StandGroup group) {
  std::vector<int> out;
  for (const CResult* r : m.m_aCombResult) {
    if (r == nullptr || r->nType != 2) continue;
    const int n = r->nNumber;
    const CLoadComb* c = n >= 0 && n < m.m_aLoadComb.GetSize() ? m.m_aLoadComb[n] : nullptr;
    const bool rf = c != nullptr && c->IsHasRenfang() != 0;
    const bool eq = c != nullptr && c->IsHasQuake() != 0;
    if (group == StandGroup::All || (group == StandGroup::NonSeismic && !rf && !eq) ||
        (group == StandGroup::Seismic && eq && !rf))
      out.push_back(n);
  }
  return out;
}

// Largest value over the combinations: starts at -1, a combination takes over only when strictly larger.
struct LargestScan {
  int comb = -1;
  double value = -1.0;
  double extra = 0.0;  ///< a companion value of the governing combination
  bool met = false;    ///< a combination was visited
  void Visit(int c, double v, double companion = 0.0) {
    met = true;
    if (v > value) {
      comb = c;
      value = v;
      extra = companion;
    }
  }
  bool Found() const { return comb >= 0; }
};

// The verdict of a scan: none when it met no combination.
const wchar_t* Verdict(const LargestScan& s, bool ok) { return s.met ? CheckText(ok) : kNotChecked; }

// Soil pressures of one combination: average, largest, the edge pressure added to the largest for the
// check, and the smallest; false when the member has no result for it.
struct SoilPressure {
  double avg = 0.0, max = 0.0, edge = 0.0, min = 0.0, zeroArea = 0.0;
  bool overturns = false;  ///< the load's resultant outside the base (e > b/2): no pressure, both checks fail
};
using SoilPressureFn = std::function<bool(int comb, SoilPressure& p)>;

// One group of a soil table: the average and the largest pressure with their checks against f / η.
struct SoilGroupResult {
  bool met = false;  ///< a listed combination had a result
  LargestScan avg, max;
  int overturn = -1;  ///< the first combination under which the member overturns, which then governs
  double overturnAvg = 0.0;
};

SoilGroupResult ScanSoilGroup(const std::vector<int>& combs, const SoilPressureFn& pressure) {
  SoilGroupResult g;
  for (int c : combs) {
    SoilPressure p;
    if (!pressure(c, p)) continue;
    g.met = true;
    if (p.overturns && g.overturn < 0) g.overturn = c, g.overturnAvg = p.avg;
    g.avg.Visit(c, p.avg);
    // The largest pressure governs with its edge pressure included; both are written apart.
    g.max.Visit(c, p.max + p.edge, p.edge);
  }
  return g;
}

// iCombAvg, pkavg, AVG, iCombMax, pkmax[, RM], MAX of a group; texts empty when nothing governs.
void WriteSoilGroup(jcdb::RowWriter& w, const SoilGroupResult& g, double f, double eta, bool withEdge) {
  const double e = eta > 0.0 ? eta : 1.0;
  if (g.overturn >= 0) {
    w.Int(g.overturn).Real(g.overturnAvg).Text(CheckText(false));
    w.Int(g.overturn).Real(0.0);
    if (withEdge) w.Real(0.0);
    w.Text(CheckText(false));
    return;
  }
  w.Int(g.avg.comb).Real(g.avg.value);
  w.Text(!g.avg.Found() ? L"" : CheckText(!(f < g.avg.value / e)));
  const double pkmax = g.max.Found() ? g.max.value - g.max.extra : -1.0;
  w.Int(g.max.comb).Real(pkmax);
  if (withEdge) w.Real(g.max.Found() ? g.max.extra : 0.0);
  w.Text(!g.max.Found() ? L"" : CheckText(!(g.max.value / e > kBearingMaxFactor * f)));
}

// The capacities are written once a listed combination of either group had a result.
double Fa(const CDijiCap* cap, bool met) { return met && cap != nullptr ? cap->fa : 0.0; }
double FaE(const CDijiCap* cap, bool met) { return met && cap != nullptr ? cap->faE : 0.0; }

// The ACI 318M-14 books' rule, row by row: pk,max (with a beam's edge pressure) over the effective-area ratio
// <= the row's own allowable pressure (ξa·fak under one lateral action alone, fak under the others), the
// average likewise. The row of the largest ratio governs and its allowable pressure is the group's capacity.
struct AciSoilGroup {
  bool met = false;
  LargestScan avg, max;  ///< by ratio to the row's capacity, companions the pressures
  double avgCap = 0.0, maxCap = 0.0, maxEdge = 0.0;
  int overturn = -1;
  double overturnAvg = 0.0, overturnCap = 0.0;
};

double AciRowCapacity(const RunContext& run, const CDijiCap* cap, int comb) {
  const double fak = cap != nullptr ? cap->fk : 0.0;
  const CLoadComb* c = comb >= 0 && comb < run.model.m_aLoadComb.GetSize() ? run.model.m_aLoadComb[comb] : nullptr;
  return c != nullptr && c->IsSingleLateral() != 0 ? run.para.UsSoilCapModify * fak : fak;
}

using RowCapacityFn = std::function<double(int comb)>;

// Each row against its own allowable pressure, by ratio (the ACI and EC2 books' rule).
AciSoilGroup ScanRowSoilGroup(const std::vector<int>& combs, const SoilPressureFn& pressure,
                              const RowCapacityFn& capacity, double eta = 1.0) {
  AciSoilGroup g;
  const double e = eta > 1e-9 ? eta : 1.0;
  const auto ratio = [](double p, double f) { return f > 1e-9 ? p / f : (p > 0.0 ? 1e9 * p : 0.0); };
  for (int c : combs) {
    SoilPressure p;
    if (!pressure(c, p)) continue;
    g.met = true;
    const double f = capacity(c);
    if (p.overturns && g.overturn < 0) g.overturn = c, g.overturnAvg = p.avg, g.overturnCap = f;
    const double ra = ratio(p.avg / e, f), rm = ratio((p.max + p.edge) / e, f);
    if (ra > g.avg.value) g.avgCap = f;
    g.avg.Visit(c, ra, p.avg);
    if (rm > g.max.value) g.maxCap = f, g.maxEdge = p.edge;
    g.max.Visit(c, rm, p.max);
  }
  return g;
}

AciSoilGroup ScanAciSoilGroup(const RunContext& run, const CDijiCap* cap, const std::vector<int>& combs,
                              const SoilPressureFn& pressure, double eta = 1.0) {
  return ScanRowSoilGroup(combs, pressure, [&](int c) { return AciRowCapacity(run, cap, c); }, eta);
}

// The capacity column of an ACI group: the governing row's; without a row the record's value as before.
double AciGroupCapacity(const AciSoilGroup& g, double recordValue) {
  if (g.overturn >= 0) return g.overturnCap;
  return g.max.Found() ? g.maxCap : recordValue;
}

// iCombAvg, pkavg, AVG, iCombMax, pkmax[, RM], MAX of an ACI group; texts empty when nothing governs. A check
// holds while its ratio to the row's allowable pressure is at most 1.
void WriteAciSoilGroup(jcdb::RowWriter& w, const AciSoilGroup& g, bool withEdge = false) {
  if (g.overturn >= 0) {
    w.Int(g.overturn).Real(g.overturnAvg).Text(CheckText(false));
    w.Int(g.overturn).Real(0.0);
    if (withEdge) w.Real(0.0);
    w.Text(CheckText(false));
    return;
  }
  w.Int(g.avg.comb).Real(g.avg.Found() ? g.avg.extra : -1.0);
  w.Text(!g.avg.Found() ? L"" : CheckText(!(g.avg.value > 1.0)));
  w.Int(g.max.comb).Real(g.max.Found() ? g.max.extra : -1.0);
  if (withEdge) w.Real(g.max.Found() ? g.maxEdge : 0.0);
  w.Text(!g.max.Found() ? L"" : CheckText(!(g.max.value > 1.0)));
}

// ID, fa and the non-seismic group, faE and the seismic group of a member without effective-area ratio.
void WriteSoilGroups(jcdb::RowWriter& w, int id, const CDijiCap* cap, const std::vector<int>& nonSeismic,
                     const std::vector<int>& seismic, const SoilPressureFn& pressure) {
  const SoilGroupResult g = ScanSoilGroup(nonSeismic, pressure);
  const SoilGroupResult e = ScanSoilGroup(seismic, pressure);
  const double fa = Fa(cap, g.met || e.met), faE = FaE(cap, g.met || e.met);
  w.Int(id).Real(fa);
  WriteSoilGroup(w, g, fa, 1.0, false);
  w.Real(faE);
  WriteSoilGroup(w, e, faE, 1.0, false);
}

// The same under the ACI 318M-14 edition, each group by the books' rule (AciSoilGroup).
void WriteAciSoilGroups(const RunContext& run, jcdb::RowWriter& w, int id, const CDijiCap* cap,
                        const std::vector<int>& nonSeismic, const std::vector<int>& seismic,
                        const SoilPressureFn& pressure) {
  const AciSoilGroup g = ScanAciSoilGroup(run, cap, nonSeismic, pressure);
  const AciSoilGroup e = ScanAciSoilGroup(run, cap, seismic, pressure);
  const bool met = g.met || e.met;
  w.Int(id).Real(AciGroupCapacity(g, Fa(cap, met)));
  WriteAciSoilGroup(w, g);
  w.Real(AciGroupCapacity(e, FaE(cap, met)));
  WriteAciSoilGroup(w, e);
}

// Vertical reaction and horizontal resultant of a pile for one combination, its result made and deleted.
bool PileCombForces(const RunContext& run, CPile& pile, int comb, double& n, double& h) {
  pile.MakeCombResult(run.model, run.fsb, comb);
  const CPileResult* r = pile.GetResult(run.model, comb, kResultComb);
  n = r != nullptr ? r->dValue[0] : 0.0;
  h = r != nullptr ? std::hypot(r->dValue[1], r->dValue[2]) : 0.0;
  pile.DeleteCombResult(comb);
  return r != nullptr;
}

const CPileDef* PileDefOf(const CBaseModel& model, const CPile& pile) {
  const CPileDefArray& defs = model.m_aPileDef;
  return pile.m_nDef >= 0 && pile.m_nDef < defs.GetSize() ? defs[pile.m_nDef] : nullptr;
}

// Average, largest and smallest reaction of a set of piles for one combination.
using PileReactionFn = std::function<void(int comb, double& avg, double& max, double& min)>;
// The capacities the average and the largest reaction of a combination are checked against (kN): those of
// the governing piles where a cap's piles differ in capacity.
using PileCapacityFn = std::function<void(int comb, double& avgR, double& maxR)>;

// The pile-reaction columns from iCombAvg to Notes by the general or the regional rules; without a
// capacity function every reaction is checked against r, with one each against its own and the
// combination governing by N/R is stored.
// checked false: no standard combination, nothing is checked (combinations and reactions -1, no verdict).
void WritePileReactionGroups(const RunContext& run, jcdb::RowWriter& w, double r, const PileReactionFn& reactions,
                             const PileCapacityFn& capacity = {}, bool basicSeismic = false, bool checked = true) {
  const CCalPara& p = run.para;
  const double g0 = p.dPileImportant;
  const bool regional = p.nCengZaiLi != 0;
  std::vector<int> nonSeismic, seismic;
  if (checked) {
    nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    seismic = StandCombs(run.model, StandGroup::Seismic);
    // Without standard seismic rows a cap's book takes the basic seismic ones (SeismicBearingCombs).
    if (basicSeismic && seismic.empty())
      for (int c : run.combs.BasicSeismicCombs) seismic.push_back(c);
  }
  // By ratio to the own capacity (companion the reaction) when a capacity function is given.
  const bool own = static_cast<bool>(capacity);
  LargestScan avg, max, avgW, maxW, avgE, maxE;
  const auto visit = [&](LargestScan& s, int c, double n, double R) {
    if (own) s.Visit(c, R > 1e-9 ? n / R : n, n);
    else s.Visit(c, n);
  };
  // JGJ 94-2008 5.2.1 as the books check it: Nk,max <= 1.2 R, or <= R without wind by the option.
  const bool calmToR = p.IsPileCompareToRa() != 0;
  bool maxOk = r >= 0.0;  // -1: no piles
  for (int c : nonSeismic) {
    double a = 0.0, m = 0.0, n = 0.0, ra = r, rm = r;
    reactions(c, a, m, n);
    if (own) capacity(c, ra, rm);
    const CLoadComb* comb = run.model.m_aLoadComb.GetAt(c);
    const bool hasWind = comb != nullptr && comb->IsHasWind() != 0;
    const bool wind = regional && hasWind;
    visit(wind ? avgW : avg, c, a, ra);
    visit(wind ? maxW : max, c, m, rm);
    if ((calmToR && !hasWind ? 1.0 : 1.2) * rm < g0 * m) maxOk = false;
  }
  for (int c : seismic) {
    double a = 0.0, m = 0.0, n = 0.0, ra = r, rm = r;
    reactions(c, a, m, n);
    if (own) capacity(c, ra, rm);
    visit(avgE, c, a, ra);
    visit(maxE, c, m, rm);
  }
  // Reaction and whether γ·N ≤ k·R: by ratio (value N/R) with a capacity function, else against r.
  // A group without a combination is not checked.
  const auto put = [&](const LargestScan& s, double gamma, double k) {
    const double n = own && s.Found() ? s.extra : s.value;
    const bool ok = own ? gamma * s.value <= k : gamma * s.value <= k * r;
    w.Int(s.comb).Real(n).Text(Verdict(s, ok));
  };
  if (regional) {
    put(avg, 1.0, 1.0);
    put(max, 1.0, 1.1);
    put(avgW, 1.0, 1.2);
    put(maxW, 1.0, 1.3);
  } else {
    put(avg, g0, 1.0);
    const double maxN = own && max.Found() ? max.extra : max.value;
    w.Int(max.comb).Real(maxN).Text(Verdict(max, maxOk));
    w.Int(0).Real(0.0).Text(kCheckTrue);
    w.Int(0).Real(0.0).Text(kCheckTrue);
  }
  put(avgE, 1.0, kPileSeismicAvgFactor);
  put(maxE, 1.0, kPileSeismicMaxFactor);
  w.Int(regional ? 1 : 0);
}

}  // namespace

int JcSQLiteDB::SaveDujiCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiCZL, [&](jcdb::RowWriter& w) {
    const double pullarea = run.para.pullarea;
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    const std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    const CDujiArray& footings = run.model.m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDuji& d = *footings[i];
      // The zero-stress area ratio: one running maximum over both groups, always as a fraction.
      LargestScan zero;
      double zeroMin = -1.0;
      const SoilPressureFn pressure = [&](int c, SoilPressure& p) {
        const CDujiResult* r = d.GetResult(c, 1);
        if (r == nullptr) return false;
        p.avg = r->m_fPavg;
        p.max = r->m_fPmax;
        p.min = r->m_fPmin;
        p.overturns = r->Overturns();
        if (r->m_fZeroArea > zero.value) zeroMin = r->m_fPmin;
        zero.Visit(c, r->m_fZeroArea);
        return true;
      };
      // The EC2 book's rule for its standard rows (DujiBearingRowsEU): pk,max <= fak in each, fa = fak.
      const double fd = Fa(d.m_pDijiCap, true);
      const auto ec2Group = [&](const std::vector<int>& combs) {
        return ScanRowSoilGroup(combs, pressure, [fd](int) { return fd; });
      };
      if (run.edition == 2) {
        WriteAciSoilGroups(run, w, static_cast<int>(i), d.m_pDijiCap, nonSeismic, seismic, pressure);
      } else if (run.edition == 1 && !seismic.empty()) {
        // The standard seismic rows stand in the book's one table, by the same rule.
        const AciSoilGroup g = ec2Group(nonSeismic), e = ec2Group(seismic);
        const bool met = g.met || e.met;
        w.Int(static_cast<int>(i)).Real(Fa(d.m_pDijiCap, met));
        WriteAciSoilGroup(w, g);
        w.Real(FaE(d.m_pDijiCap, met));
        WriteAciSoilGroup(w, e);
      } else if (!seismic.empty()) {
        WriteSoilGroups(w, static_cast<int>(i), d.m_pDijiCap, nonSeismic, seismic, pressure);
      } else {
        // Without standard seismic rows (Eurocode's seismic design situation stands among the basic rows) the
        // seismic rows as the footing's book takes them.
        const std::vector<DujiSeismicBearingRow> own = DujiSeismicBearingRows(run.model, run.combs, d);
        std::vector<int> ownCombs;
        for (const DujiSeismicBearingRow& r : own) ownCombs.push_back(r.comb);
        const SoilPressureFn ownPressure = [&](int c, SoilPressure& p) {
          for (const DujiSeismicBearingRow& r : own)
            if (r.comb == c) {
              p.avg = r.avg, p.max = r.max, p.min = r.min, p.overturns = r.overturns;
              return true;
            }
          return false;
        };
        const SoilGroupResult g = ScanSoilGroup(nonSeismic, pressure);
        const SoilGroupResult e = ScanSoilGroup(ownCombs, ownPressure);
        const double fa = Fa(d.m_pDijiCap, g.met || e.met), faE = FaE(d.m_pDijiCap, g.met || e.met);
        w.Int(static_cast<int>(i)).Real(fa);
        if (run.edition == 1)
          WriteAciSoilGroup(w, ec2Group(nonSeismic));
        else
          WriteSoilGroup(w, g, fa, 1.0, false);
        w.Real(faE);
        WriteSoilGroup(w, e, faE, 1.0, false);
      }
      w.Int(zero.comb).Real(zeroMin).Real(zero.value);
      w.Text(!zero.Found() ? L"" : CheckText(!(zero.value > pullarea)));
      w.Int(0).Exec();
    }
  });
}

int JcSQLiteDB::SaveDaisCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisCZL, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    if (run.para.nDIJITYPE == 0) {
      // The soil under caps is not checked: no verdict.
      for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
        w.Int(static_cast<int>(i)).Real(0.0);
        for (int g = 0; g < 2; ++g) {
          if (g == 1) w.Real(0.0);
          w.Int(0).Real(0.0).Text(kNotChecked).Int(0).Real(0.0).Text(kNotChecked);
        }
        w.Exec();
      }
      return;
    }
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    const bool standSeismic = !seismic.empty();
    // Without standard seismic rows a cap's book takes the basic seismic ones (SeismicBearingCombs).
    if (seismic.empty())
      for (int c : run.combs.BasicSeismicCombs) seismic.push_back(c);
    const double share = run.para.GetSoilLoadShare(run.model);
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      const CDais& d = *caps[i];
      // The soil as the book takes it (CDais::GetCompositeSoilPressure): under a cap analysed by plates their
      // pressures over the whole base, under a rigid one its share of the load; nothing bears on neither.
      const SoilPressureFn pressure = [&](int c, SoilPressure& p) {
        if (d.m_aPlate.GetSize() == 0 && d.m_aPile.GetSize() == 0) return false;
        d.GetCompositeSoilPressure(run.model, share, c, &p.avg, &p.max, &p.min);
        return true;
      };
      if (run.edition == 2) {
        WriteAciSoilGroups(run, w, static_cast<int>(i), d.m_pDijiCap, nonSeismic, seismic, pressure);
      } else if (run.edition == 1) {
        // The EC2 book's rule (DaisEuSoilRows): pk,max <= fak in each standard row, fa = fak; the basic seismic
        // rows against faE (pk,avg <= faE, pk,max <= 1.2 faE).
        const double fd = Fa(d.m_pDijiCap, true);
        const auto ec2Group = [&](const std::vector<int>& combs) {
          return ScanRowSoilGroup(combs, pressure, [fd](int) { return fd; });
        };
        const AciSoilGroup g = ec2Group(nonSeismic);
        if (standSeismic) {
          const AciSoilGroup e = ec2Group(seismic);
          const bool met = g.met || e.met;
          w.Int(static_cast<int>(i)).Real(Fa(d.m_pDijiCap, met));
          WriteAciSoilGroup(w, g);
          w.Real(FaE(d.m_pDijiCap, met));
          WriteAciSoilGroup(w, e);
        } else {
          const SoilGroupResult e = ScanSoilGroup(seismic, pressure);
          const bool met = g.met || e.met;
          const double faE = FaE(d.m_pDijiCap, met);
          w.Int(static_cast<int>(i)).Real(Fa(d.m_pDijiCap, met));
          WriteAciSoilGroup(w, g);
          w.Real(faE);
          WriteSoilGroup(w, e, faE, 1.0, false);
        }
      } else {
        WriteSoilGroups(w, static_cast<int>(i), d.m_pDijiCap, nonSeismic, seismic, pressure);
      }
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveDaisPileCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisPileCZL, [&](jcdb::RowWriter& w) {
    // The rows the cap's book lists: the standard combinations and, without standard seismic ones, the basic
    // seismic rows (SeismicBearingCombs).
    const bool listed = !StandCombs(run.model, StandGroup::All).empty() || run.combs.BasicSeismicCombs.GetSize() > 0;
    const CDaisArray& caps = run.model.m_aDais;
    CPileArray& piles = run.model.m_aPile;
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      const CDais& d = *caps[i];
      // Largest capacity among the cap's pile definitions; -1 without piles, 0 without combinations, when no
      // pile check is made.
      double r = d.m_aPile.GetSize() > 0 ? 0.0 : -1.0;
      if (r == 0.0)
        for (INT_PTR k = 0; k < d.m_aPile.GetSize(); ++k) {
          const int p = d.m_aPile[k];
          if (p < 0 || p >= piles.GetSize()) continue;
          if (const CPileDef* def = PileDefOf(run.model, *piles[p])) r = std::max(r, def->F1);
        }
      // JGJ 94-2008 5.2.1 is a check of each pile: piles of several capacities, each against its own (R the
      // smallest of them).
      bool several = false;
      for (INT_PTR k = 0; k < d.m_aPile.GetSize(); ++k) {
        const int p = d.m_aPile[k];
        if (p < 0 || p >= piles.GetSize() || PileDefOf(run.model, *piles[p]) == nullptr) {
          several = false;
          break;
        }
        several = several || std::fabs(PileDefOf(run.model, *piles[p])->F1 - r) > 1e-6;
      }
      if (several) {
        for (INT_PTR k = 0; k < d.m_aPile.GetSize(); ++k) r = std::min(r, PileDefOf(run.model, *piles[d.m_aPile[k]])->F1);
        if (!listed) r = 0.0;
        w.Int(static_cast<int>(i)).Real(r);
        WritePileReactionGroups(run, w, r,
            [&](int c, double& avg, double& max, double& min) {
              const CDais::PileCapacityCheck k = d.GetPileCapacityCheck(run.model, c);
              avg = k.avg, max = k.max, min = k.min;
            },
            [&](int c, double& avgR, double& maxR) {
              const CDais::PileCapacityCheck k = d.GetPileCapacityCheck(run.model, c);
              avgR = k.avgR, maxR = k.maxR;
            },
            true, listed);
        w.Exec();
        continue;
      }
      if (!listed && r >= 0.0) r = 0.0;
      w.Int(static_cast<int>(i)).Real(r);
      WritePileReactionGroups(run, w, r, [&](int c, double& avg, double& max, double& min) {
        avg = max = min = 0.0;
        int n = 0;
        for (INT_PTR k = 0; k < d.m_aPile.GetSize(); ++k) {
          const int p = d.m_aPile[k];
          if (p < 0 || p >= piles.GetSize()) continue;
          const double v = piles[p]->BearingCombReaction(run.model, run.fsb, c);
          avg += v;
          max = n == 0 ? v : std::max(max, v);
          min = n == 0 ? v : std::min(min, v);
          ++n;
        }
        if (n > 0) avg /= n;
      }, {}, true, listed);
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveDiliangCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDiliangCZL, [&](jcdb::RowWriter& w) {
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    // Without standard seismic rows the beam's book takes the basic seismic ones (DiliangSeismicBearingCombs);
    // the ACI book checks the standard rows only.
    if (seismic.empty() && run.edition != 2)
      for (int c : run.combs.BasicSeismicCombs) seismic.push_back(c);
    const CDiliangArray& beams = run.model.m_aDiliang;
    const INT_PTR combCount = run.model.m_aLoadComb.GetSize();
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      CDiliang& b = *beams[i];
      const double eta = b.m_dAreaRatio;
      const SoilPressureFn pressure = [&](int c, SoilPressure& p) {
        if (c < 0 || c >= combCount) return false;
        b.MakeCombResult(run.model, c);
        const CDiliangResult* r = c < b.m_aCombResult.GetSize() ? b.m_aCombResult[c] : nullptr;
        if (r != nullptr) {
          r->GetMaxMinValue(p.max, p.min, p.avg);
          p.edge = std::max(r->m_dEdgeP1, r->m_dEdgeP2);
        }
        b.DeleteCombResult(c);
        return r != nullptr;
      };
      if (run.edition == 2) {
        const AciSoilGroup g = ScanAciSoilGroup(run, b.m_pDijiCap, nonSeismic, pressure, eta);
        const AciSoilGroup e = ScanAciSoilGroup(run, b.m_pDijiCap, seismic, pressure, eta);
        const bool met = g.met || e.met;
        w.Int(static_cast<int>(i)).Real(eta * 100.0).Real(AciGroupCapacity(g, Fa(b.m_pDijiCap, met)));
        WriteAciSoilGroup(w, g, true);
        w.Real(AciGroupCapacity(e, FaE(b.m_pDijiCap, met)));
        WriteAciSoilGroup(w, e, true);
        w.Int(1).Exec();
        continue;
      }
      const SoilGroupResult g = ScanSoilGroup(nonSeismic, pressure);
      const SoilGroupResult e = ScanSoilGroup(seismic, pressure);
      const double fa = Fa(b.m_pDijiCap, g.met || e.met), faE = FaE(b.m_pDijiCap, g.met || e.met);
      w.Int(static_cast<int>(i)).Real(eta * 100.0).Real(fa);
      WriteSoilGroup(w, g, fa, eta, true);
      w.Real(faE);
      WriteSoilGroup(w, e, faE, eta, true);
      w.Int(1).Exec();
    }
  });
}

int JcSQLiteDB::SaveTiaojiCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTiaojiCZL, [&](jcdb::RowWriter& w) {
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    const std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    const CTiaojiArray& strips = run.model.m_aTiaoji;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CTiaoji& t = *strips[i];
      const double eta = t.m_dAreaRatio;
      const SoilPressureFn pressure = [&](int c, SoilPressure& p) {
        const CTiaojiResult* r = c >= 0 && c < t.m_aCombResult.GetSize() ? t.m_aCombResult[c] : nullptr;
        if (r == nullptr) return false;
        p.avg = r->m_fPkAvg;
        p.max = r->m_fPkMax;
        return true;
      };
      if (run.edition == 2) {
        // The standard rows as the strip's ACI book checks them (TiaojiAciBearingRows).
        const AciSoilGroup g = ScanAciSoilGroup(run, t.m_pDijiCap, nonSeismic, pressure, eta);
        const AciSoilGroup e = ScanAciSoilGroup(run, t.m_pDijiCap, seismic, pressure, eta);
        const bool met = g.met || e.met;
        w.Int(static_cast<int>(i)).Real(eta * 100.0).Real(AciGroupCapacity(g, Fa(t.m_pDijiCap, met)));
        WriteAciSoilGroup(w, g);
        w.Real(AciGroupCapacity(e, FaE(t.m_pDijiCap, met)));
        WriteAciSoilGroup(w, e);
        w.Int(0).Exec();
        continue;
      }
      const SoilGroupResult g = ScanSoilGroup(nonSeismic, pressure);
      // Without standard seismic rows (Eurocode's seismic design situation stands among the basic rows) the
      // seismic rows as the strip's book takes them.
      std::vector<TiaojiBearingRow> own;
      std::vector<int> ownCombs;
      if (seismic.empty()) {
        own = TiaojiSeismicBearingRows(run.model, run.combs, t);
        for (const TiaojiBearingRow& r : own) ownCombs.push_back(r.comb);
      }
      const SoilPressureFn ownPressure = [&](int c, SoilPressure& p) {
        for (const TiaojiBearingRow& r : own)
          if (r.comb == c) {
            p.avg = r.avg;
            p.max = r.max;
            return true;
          }
        return false;
      };
      const SoilGroupResult e = seismic.empty() ? ScanSoilGroup(ownCombs, ownPressure) : ScanSoilGroup(seismic, pressure);
      const double fa = Fa(t.m_pDijiCap, g.met || e.met), faE = FaE(t.m_pDijiCap, g.met || e.met);
      w.Int(static_cast<int>(i)).Real(eta * 100.0).Real(fa);
      WriteSoilGroup(w, g, fa, eta, false);
      w.Real(faE);
      WriteSoilGroup(w, e, faE, eta, false);
      w.Int(0).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftDijiCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftDijiCZL, [&](jcdb::RowWriter& w) {
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    // Without standard seismic rows Eurocode's raft book takes the basic seismic ones against faE = fak.
    if (seismic.empty() && run.edition == 1)
      for (int c : run.combs.BasicSeismicCombs) seismic.push_back(c);
    const CRaftArray& rafts = run.model.m_aRaft;
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
      const CRaft& r = *rafts[i];
      if (r.nMainRaftId != kMainRaft) continue;
      const SoilPressureFn pressure = [&](int c, SoilPressure& p) {
        r.GetBasePressure(run.model, p.avg, p.max, p.min, c);
        return true;
      };
      if (run.edition == 2) {
        // Row by row as the raft's ACI book checks them.
        WriteAciSoilGroups(run, w, static_cast<int>(i), r.pDijiCap, nonSeismic, seismic, pressure);
        w.Exec();
        continue;
      }
      if (run.edition == 1) {
        // The EC2 book's rule: pk,max <= fak in every row, fa and faE both fak.
        const double fd = Fa(r.pDijiCap, true), fdE = FaE(r.pDijiCap, true);
        const AciSoilGroup g = ScanRowSoilGroup(nonSeismic, pressure, [fd](int) { return fd; });
        const AciSoilGroup e = ScanRowSoilGroup(seismic, pressure, [fdE](int) { return fdE; });
        const bool met = g.met || e.met;
        w.Int(static_cast<int>(i)).Real(Fa(r.pDijiCap, met));
        WriteAciSoilGroup(w, g);
        w.Real(FaE(r.pDijiCap, met));
        WriteAciSoilGroup(w, e);
        w.Exec();
        continue;
      }
      const SoilGroupResult g = ScanSoilGroup(nonSeismic, pressure);
      const SoilGroupResult e = ScanSoilGroup(seismic, pressure);
      const double fd = Fa(r.pDijiCap, g.met || e.met), fdE = FaE(r.pDijiCap, g.met || e.met);
      w.Int(static_cast<int>(i)).Real(fd);
      WriteSoilGroup(w, g, fd, 1.0, false);
      w.Real(fdE);
      WriteSoilGroup(w, e, fdE, 1.0, false);
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftPileCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftPileCZL, [&](jcdb::RowWriter& w) {
    const CRaftArray& rafts = run.model.m_aRaft;
    int row = 0;
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
      const CRaft& raft = *rafts[i];
      if (raft.nMainRaftId != kMainRaft) continue;
      CArray<double, double> capacities;
      raft.GetPileCapacityList(run.model, capacities, 1.0);
      for (INT_PTR k = 0; k < capacities.GetSize(); ++k) {
        const double ra = capacities[k];
        w.Int(row++).Int(static_cast<int>(i)).Real(ra);
        WritePileReactionGroups(run, w, ra, [&](int c, double& avg, double& max, double& min) {
          const RaftSpread s = raft.GetPileReactionsByRa(run.model, ra, c);
          avg = s.avg, max = s.max, min = s.min;
        }, {}, true);
        w.Exec();
      }
    }
  });
}

int JcSQLiteDB::SavePileVerticalCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblPileVertical, [&](jcdb::RowWriter& w) {
    const CCalPara& para = run.para;
    const double g0 = para.dPileImportant;
    const bool regional = para.nCengZaiLi != 0;
    const bool option = ((para.nCalOption >> 2) & 1u) != 0;
    const std::vector<int> stand = StandCombs(run.model, StandGroup::All);
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    // Without standard seismic rows the pile's book takes the basic seismic ones (SeismicBearingCombs).
    if (seismic.empty())
      for (int c : run.combs.BasicSeismicCombs) seismic.push_back(c);
    CPileArray& piles = run.model.m_aPile;
    for (INT_PTR i = 0; i < piles.GetSize(); ++i) {
      CPile& pile = *piles[i];
      const CPileDef* def = PileDefOf(run.model, pile);
      const double ra = def != nullptr ? def->F1 : 0.0;
      w.Int(static_cast<int>(i)).Real(ra);
      auto reaction = [&](int c) {
        double n = 0.0, h = 0.0;
        PileCombForces(run, pile, c, n, h);
        return n;
      };
      auto windOf = [&](int c) {
        const CLoadComb* comb = run.model.m_aLoadComb.GetAt(c);
        return comb != nullptr && comb->IsHasWind() != 0;
      };
      auto quakeOf = [&](int c) {
        const CLoadComb* comb = run.model.m_aLoadComb.GetAt(c);
        return comb != nullptr && comb->IsHasQuake() != 0;
      };
      LargestScan n, nw, ne;
      int notes = 0;
      if (regional) {
        for (int c : nonSeismic) (windOf(c) ? nw : n).Visit(c, reaction(c));
        for (int c : seismic) ne.Visit(c, reaction(c));
        w.Int(n.comb).Real(n.value).Text(Verdict(n, !(n.value > 1.1 * ra)));
        w.Int(nw.comb).Real(nw.value).Text(Verdict(nw, !(nw.value > 1.3 * ra)));
        notes = 3;
      } else if (option && stand.empty()) {
        for (int k = 0; k < 3; ++k) w.Int(0).Real(0.0).Text(kNotChecked);
        w.Int(1).Exec();
        continue;
      } else if (option) {
        for (int c : stand) {
          const bool quake = quakeOf(c);
          (quake ? ne : (windOf(c) ? nw : n)).Visit(c, reaction(c));
        }
        if (ne.comb < 0)
          for (int c : seismic) ne.Visit(c, reaction(c));
        w.Int(n.comb).Real(n.value).Text(Verdict(n, ra >= g0 * n.value));
        w.Int(nw.comb).Real(nw.value).Text(Verdict(nw, kPileMaxFactor * ra >= g0 * nw.value));
        notes = 2;
      } else {
        for (int c : nonSeismic) n.Visit(c, reaction(c));
        for (int c : seismic) ne.Visit(c, reaction(c));
        w.Int(n.comb).Real(n.value).Text(Verdict(n, kPileMaxFactor * ra >= g0 * n.value));
        w.Int(0).Real(0.0).Text(kCheckTrue);
      }
      w.Int(ne.comb).Real(ne.value).Text(Verdict(ne, ne.value <= kPileSeismicMaxFactor * ra));
      w.Int(notes).Exec();
    }
  });
}

int JcSQLiteDB::SavePileKangBaCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblPileKangBa, [&](jcdb::RowWriter& w) {
    const std::vector<int> stand = StandCombs(run.model, StandGroup::All);
    CPileArray& piles = run.model.m_aPile;
    for (INT_PTR i = 0; i < piles.GetSize(); ++i) {
      CPile& pile = *piles[i];
      const CPileDef* def = PileDefOf(run.model, pile);
      const double resist = def != nullptr ? def->F2 + pile.GetUpliftSelfWeight(run.model, run.soil.model) : 0.0;
      LargestScan uplift;
      for (int c : stand) {
        double n = 0.0, h = 0.0;
        PileCombForces(run, pile, c, n, h);
        uplift.Visit(c, std::max(0.0, -n));
      }
      w.Int(static_cast<int>(i)).Int(uplift.comb).Real(uplift.value).Real(resist);
      w.Text(Verdict(uplift, !(uplift.value > resist))).Exec();
    }
  });
}

int JcSQLiteDB::SavePileLevelCZL() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblPileLevel, [&](jcdb::RowWriter& w) {
    const std::vector<int> nonSeismic = StandCombs(run.model, StandGroup::NonSeismic);
    const std::vector<int> seismic = StandCombs(run.model, StandGroup::Seismic);
    CPileArray& piles = run.model.m_aPile;
    for (INT_PTR i = 0; i < piles.GetSize(); ++i) {
      CPile& pile = *piles[i];
      const CPileDef* def = PileDefOf(run.model, pile);
      if (def != nullptr && def->m_nShape == 8) continue;  // anchor rods have no horizontal check
      const bool none = nonSeismic.empty() && seismic.empty();
      const double rh = none ? -1.0 : (def != nullptr ? def->F0 : 0.0);
      auto horizontal = [&](int c) {
        double n = 0.0, h = 0.0;
        PileCombForces(run, pile, c, n, h);
        return h;
      };
      LargestScan h1, h3;
      for (int c : nonSeismic) h1.Visit(c, horizontal(c));
      for (int c : seismic) h3.Visit(c, horizontal(c));
      w.Int(static_cast<int>(i)).Real(rh);
      w.Int(h1.comb).Real(h1.value).Text(!h1.Found() ? L"-" : CheckText(!(h1.value > rh)));
      w.Int(-1).Real(-1.0).Text(L"-");
      w.Int(h3.comb).Real(h3.value).Text(!h3.Found() ? L"-" : CheckText(!(h3.value > kPileSeismicHorizontalFactor * rh)));
      w.Exec();
    }
  });
}
