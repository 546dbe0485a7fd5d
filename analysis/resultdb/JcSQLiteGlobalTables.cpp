// Centroid, balance and anti-floating tables of the design-result database, summed afresh from the model
// (the caps' loads as the run kept them on the caps).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "codes/AntiFloatCheck.h"
#include "fea/CFsbModel.h"
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "loads/RegionLoads.h"
#include "loads/SeparateLoadTotals.h"
#include "resultdb/JcSQLiteDB.h"
#include "loads/BalanceCheck.h"
#include "loads/LoadTotals.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

// These numbers are the table indices handed to jcdb::WriteTable, so they have to stay in step
// with the index order of the table definitions; the last one, 56, is the highest index that
// kJcTableCount allows.
enum {
  kTblCenterRaft = 49,
  kTblCenterPile = 50,
  kTblCenterDais = 51,
  kTblBalanceIntegral = 52,
  kTblBalanceSeparate = 53,
  kTblBalanceFsb = 54,
  kTblKangfu = 55,
  kTblBalanceCheck = 56
};

// Main rafts with a region polygon, by number.
template <class F>
void ForEachMainRaftRegion(const RunContext& run, F visit) {
  // The callback gets the raft's position in m_aRaft as its number, so the numbers have gaps
  // wherever a null entry, another kind of raft or a raft without a polygon is passed over.
  const CRaftArray& rafts = run.model.m_aRaft;
  for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
    const CRaft* r = rafts[i];
    if (r == nullptr || r->nMainRaftId != kMainRaft) continue;
    if (const CZivPoly* poly = r->GetZivPolyPtr(run.model, run.fsb)) visit(static_cast<int>(i), *poly);
  }
}

// A case's total: the sum of its parts, added in their order.
using CasePart = double (*)(const CBaseModel&, const CFsbModel*, int);
using CaseParts = std::vector<CasePart>;

// The zero defaults matter: SumInTurn leaves the entry of a null case untouched, which keeps later
// totals at the position of their case.
struct CaseTotal {
  double load = 0, reaction = 0;
};

// One row per case: its load and its reaction.
void WriteBalanceRows(jcdb::RowWriter& w, const CLoadArray& cases, const std::vector<CaseTotal>& totals) {
  // Cases and totals are paired by position. The smaller size bounds the loop, so a list that is
  // shorter than the other cuts the rows instead of being read past its end.
  const int n = std::min(static_cast<int>(cases.GetSize()), static_cast<int>(totals.size()));
  for (int i = 0; i < n; ++i) {
    const CLoad* lc = cases[i];
    if (lc == nullptr) continue;
    const CaseTotal& t = totals[static_cast<std::size_t>(i)];
    const jcdb::BalanceRow b = jcdb::BalanceRowOf(t.load, t.reaction);
    w.Int(i).Text(lc->GetNameEN().GetString()).Real(b.f).Real(b.r).Real(b.dif).Real(b.ratio).Exec();
  }
}

// Case by case, the load's parts before the reaction's.
std::vector<CaseTotal> SumInTurn(const CBaseModel& model, const CFsbModel* fsb, const CLoadArray& cases,
                                 const CaseParts& load, const CaseParts& reaction) {
  // Floating-point addition depends on its order, so moving a part within its list can change the
  // last digits of a total. An empty list gives 0.
  const auto total = [&model, fsb](const CaseParts& parts, int i) {
    double sum = parts.empty() ? 0.0 : parts[0](model, fsb, i);
    for (std::size_t k = 1; k < parts.size(); ++k) sum += parts[k](model, fsb, i);
    return sum;
  };
  std::vector<CaseTotal> out(static_cast<std::size_t>(cases.GetSize()));
  for (int i = 0; i < static_cast<int>(cases.GetSize()); ++i) {
    if (cases[i] == nullptr) continue;
    out[static_cast<std::size_t>(i)].load = total(load, i);
    out[static_cast<std::size_t>(i)].reaction = total(reaction, i);
  }
  return out;
}

// The integral (separate) foundations' totals of the balances.
std::vector<CaseTotal> Totals(const std::vector<CaseBalance>& balances, bool separate) {
  // Entry k of the result comes from balance k, with nothing skipped or sorted, because
  // WriteBalanceRows takes entry k for case k.
  std::vector<CaseTotal> out;
  out.reserve(balances.size());
  for (const CaseBalance& b : balances)
    out.push_back(separate ? CaseTotal{b.separateLoad, b.separateReaction} : CaseTotal{b.integralLoad, b.integralReaction});
  return out;
}

const CaseParts kFsbLoad = {SumFsbPlateLoad, SumFsbSelfWeight, SumFsbSoilWeight};
// The two reaction sums take no model, so lambdas adapt them to the CasePart signature. They must
// stay without captures, or they no longer convert to that plain function pointer.
const CaseParts kFsbReaction = {
    [](const CBaseModel&, const CFsbModel* fsb, int i) { return SumFsbSupportReaction(fsb, i); },
    [](const CBaseModel&, const CFsbModel* fsb, int i) { return SumFsbAnchorTension(fsb, i); }};

}  // namespace

namespace jcdb {

BalanceRow BalanceRowOf(double load, double reaction) {
  BalanceRow b;
  b.f = load;
  b.r = reaction;
  b.dif = reaction - load;
  // The difference is negative when the reaction falls short: load 2000 and reaction 1990 give -10
  // and -0.5 %. The divisor is at least 1, so a zero load with reaction 5 gives 500 % and not a
  // division by zero.
  b.ratio = b.dif / std::max(load, 1.0) * 100.0;
  return b;
}

CenterRow CenterRowOf(double fz, double mx, double my, const gePoint2d& load, const gePoint2d& centroid, double modulus,
                      double area) {
  CenterRow c;
  c.fz = fz;
  c.mx = mx;
  c.my = my;
  const double dx = load.x - centroid.x, dy = load.y - centroid.y;
  // Coordinates come in mm and the offset is stored in m: dx 300 and dy 400 give 500 mm, so e =
  // 0.5. The modulus and the area are likewise scaled from mm³ and mm² to m³ and m².
  c.e = std::sqrt(dx * dx + dy * dy) * 0.001;
  c.w = modulus * 1e-9;
  c.a = area * 1e-6;
  // The ratio reaches 1 when e equals 0.1·W/A. With A = 100, e = 0.15 and W = 200 it is 15 / 20 =
  // 0.75. Without a usable modulus an eccentric load gets 999, which SaveCenterCheckRaft marks
  // FALSE, and a centred one gets 0.
  c.ratio = c.w > 0.0 ? c.a * c.e / (0.1 * c.w) : (c.e > 0.0 ? 999.0 : 0.0);
  return c;
}

KangfuRow KangfuRowOf(int edition, double gk, double nwk, double pfk, bool withPiles) {
  // A check without piles passes -1 whatever pfk holds, which keeps it distinct from a check with
  // piles whose value is 0.
  const AntiFloatVerdict v = AntiFloatVerdictOf(edition, gk, nwk, withPiles ? pfk : -1.0);
  return {v.ratio, v.factor, v.ok};
}

bool KangfuRegionTaken(double area, int kind, bool fsb, std::size_t total) {
  // Areas are in mm², so the limits are 1000 m² and 100 m². Among 8 regions, one of 2e8 that is
  // not of the slab model is taken with kind 1 but dropped with kind 2; with 5 regions or fewer
  // the size no longer matters.
  return area >= 1e9 || total <= 5 || fsb || (area >= 1e8 && kind != 2 && kind != 3);
}

}  // namespace jcdb

int JcSQLiteDB::SaveCenterCheckRaft() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblCenterRaft, [&](jcdb::RowWriter& w) {
    const int comb = run.quasiComb;
    if (comb < 0) return;  // no quasi-permanent combination: no rows
    ForEachMainRaftRegion(run, [&](int raft, const CZivPoly& poly) {
      double n = 0, mx = 0, my = 0, modulus = 0, area = 0;
      gePoint2d load, centroid;
      poly.GetLoadResultant(run, comb, 1, n, mx, my, load);
      poly.GetPlateCentroid(run.model, centroid);
      // The modulus is asked for with the offset of the load from the centroid, so both points
      // must be worked out before this call.
      poly.CalcuSectionModulus(run.model, load.x - centroid.x, load.y - centroid.y, modulus, area);
      const jcdb::CenterRow c = jcdb::CenterRowOf(n, mx, my, load, centroid, modulus, area);
      w.Int(raft).Real(c.fz).Real(c.mx).Real(c.my).Real(c.e).Real(c.w).Real(c.a).Real(c.ratio);
      w.Real(centroid.x).Real(centroid.y).Real(load.x).Real(load.y).Text(c.ratio <= 1.0 ? L"TRUE" : L"FALSE").Exec();
    });
  });
}

int JcSQLiteDB::SaveCenterCheckPile() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblCenterPile, [&](jcdb::RowWriter& w) {
    const int comb = run.quasiComb;
    if (comb < 0) return;
    ForEachMainRaftRegion(run, [&](int raft, const CZivPoly& poly) {
      // A region without piles has no pile centroid to compare with, so it gets no row.
      if (poly.CountPiles(run.model) == 0) return;
      double n = 0, mx = 0, my = 0;
      gePoint2d load, piles;
      poly.GetLoadResultant(run, comb, 1, n, mx, my, load);
      poly.GetPileCentroid(run.model, piles);
      w.Int(raft).Real(n).Real(mx).Real(my).Real(piles.x).Real(piles.y).Real(load.x).Real(load.y);
      // This distance stays in the units of the coordinates, unlike the eccentricity in the raft
      // table, which CenterRowOf turns into m.
      w.Real(std::hypot(load.x - piles.x, load.y - piles.y)).Exec();
    });
  });
}

int JcSQLiteDB::SaveCenterCheckDais() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblCenterDais, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    const int comb = run.quasiComb;
    if (comb < 0) return;
    for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
      const CDais& d = *m.m_aDais[i];
      const DaisLoad& kept = DaisLoadsOf(d).Comb(comb);
      const double n = kept.n, mx = kept.mx, my = kept.my;
      const double np = GetPileGroupReaction(run.model, run.fsb, d.m_aPile, comb);
      // Pile centroid: the mean of the pile positions; the load acts at My/N, -Mx/N from the reference point.
      gePoint2d piles = d.m_pt;
      int count = 0;
      double sx = 0, sy = 0;
      for (INT_PTR k = 0; k < d.m_aPile.GetSize(); ++k) {
        const int p = d.m_aPile[k];
        // Pile numbers outside the list and empty slots are left out of both the sums and the
        // count, so the mean covers just the piles found.
        if (p < 0 || p >= m.m_aPile.GetSize() || m.m_aPile[p] == nullptr) continue;
        sx += m.m_aPile[p]->m_pt.x;
        sy += m.m_aPile[p]->m_pt.y;
        ++count;
      }
      // With no pile found the cap's own reference point stands in for the centroid, which also
      // avoids dividing by zero.
      if (count > 0) piles = gePoint2d(sx / count, sy / count);
      gePoint2d load = d.m_pt;
      // Moment over force is in m and the coordinates are in mm, hence the factor 1000. N = 1000,
      // Mx = 20 and My = 50 move the load by +50 in x and -20 in y. A force near zero leaves it at
      // the reference point.
      if (std::fabs(n) > 1e-6) load = gePoint2d(d.m_pt.x + my / n * 1000.0, d.m_pt.y - mx / n * 1000.0);
      w.Int(static_cast<int>(i)).Real(piles.x).Real(piles.y).Real(np).Real(load.x).Real(load.y).Real(n);
      w.Real(std::hypot(load.x - piles.x, load.y - piles.y)).Exec();
    }
  });
}

int JcSQLiteDB::SaveBalanceZTSJC() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblBalanceIntegral, [&](jcdb::RowWriter& w) {
    // This table, the one for separate foundations and the mismatch table all draw on
    // CaseBalances(), so their figures rest on the same sums.
    WriteBalanceRows(w, run.model.m_aLoad, Totals(CaseBalances(), false));
  });
}

int JcSQLiteDB::SaveBalanceFLSJC() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblBalanceSeparate, [&](jcdb::RowWriter& w) {
    WriteBalanceRows(w, run.model.m_aLoad, Totals(CaseBalances(), true));
  });
}

int JcSQLiteDB::SaveBalanceFSB() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblBalanceFsb, [&](jcdb::RowWriter& w) {
    if (!run.model.IsHasFsb() || run.fsb == nullptr) return;
    // The slab model has its own case list, so the case numbers in this table are positions in
    // that list and not in the model's.
    const CLoadArray& cases = run.fsb->m_aLoad;
    WriteBalanceRows(w, cases, SumInTurn(run.model, run.fsb, cases, kFsbLoad, kFsbReaction));
  });
}

int JcSQLiteDB::SaveKangfu() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblKangfu, [&](jcdb::RowWriter& w) {
    struct Region {
      const CZivPoly* poly;
      bool fsb;
      double gk = 0, nwk = 0, pfk = 0;
      std::wstring rid;
    };
    std::vector<Region> regions;
    for (const CZivPoly* p : run.model.m_aZivPoly) regions.push_back({p, false, 0, 0, 0, {}});
    if (run.fsb != nullptr)
      for (const CZivPoly* p : run.fsb->m_aZivPoly) regions.push_back({p, true, 0, 0, 0, {}});
    // The count is taken before any filtering, so excluded regions also count towards the limit of
    // 5 in KangfuRegionTaken.
    const std::size_t total = regions.size();
    std::vector<Region> taken;
    double pileTotal = 0.0;
    for (Region& r : regions) {
      if (r.poly == nullptr || r.poly->m_bExclude != 0) continue;
      if (!jcdb::KangfuRegionTaken(r.poly->m_dArea, r.poly->GetRegionKind(), r.fsb, total)) continue;
      r.gk = SumZivPolyDeadLoad(run.model, r.poly);
      r.nwk = SumZivPolyBuoyancy(run.model, run.fsb, r.poly);
      r.pfk = SumZivPolyPileValue(run.model, r.poly);
      pileTotal += r.pfk;
      std::vector<CRaft*> inside;
      r.poly->GetRaftsInside(run.model, inside, r.fsb ? 1 : 0);
      for (const CRaft* raft : inside) {
        // A raft is listed only in a region of its own sort: waterproof slabs in slab regions,
        // other rafts in the model's regions.
        if ((raft->nMainRaftId == kWaterproofSlab) != r.fsb) continue;
        jcdb::AppendValue(r.rid, raft->m_nIndex);
      }
      // The region is copied with its sums and raft list, so both passes below reuse them without
      // summing again.
      taken.push_back(r);
    }
    // Slab regions and the model's regions are numbered separately, each from 1.
    int ids[2] = {0, 0};
    for (const Region& r : taken) {
      const jcdb::KangfuRow k = jcdb::KangfuRowOf(run.edition, r.gk, r.nwk, 0.0, false);
      w.Int(++ids[r.fsb ? 1 : 0]).Text(r.rid).Int(r.fsb ? 1 : 0).Int(0).Real(r.poly->m_dArea * 1e-6).Real(r.gk);
      w.Real(0.0).Real(r.nwk).Real(k.ratio).Real(k.factor).Text(k.ok ? L"TRUE" : L"FALSE").Exec();
    }
    // The rows with piles need more than 100 over all taken regions, and then at least 100 in the
    // region itself. Two regions of 60 and 70 pass here with 130, yet neither gets a row. The
    // negated comparison also stops on a NaN total.
    if (!(pileTotal > 100.0)) return;
    int pileIds[2] = {0, 0};
    for (const Region& r : taken) {
      if (!(r.pfk >= 100.0)) continue;
      const jcdb::KangfuRow k = jcdb::KangfuRowOf(run.edition, r.gk, r.nwk, r.pfk, true);
      w.Int(++pileIds[r.fsb ? 1 : 0]).Text(r.rid).Int(3).Int(r.poly->CountStiffPiles(run.model)).Real(r.poly->m_dArea * 1e-6);
      w.Real(r.gk).Real(r.pfk).Real(r.nwk).Real(k.ratio).Real(k.factor).Text(k.ok ? L"TRUE" : L"FALSE").Exec();
    }
  });
}

// Kind "ZTSJC" / "FLSJC": a case of the integral / separate foundations out of balance (F, R in kN,
// Ratio in %); "NoMember": a load on no member (F its N, kN or kN/m); Message the run's warning in the
// session's language, as the log and the balance report print it.
int JcSQLiteDB::SaveBalanceCheck() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblBalanceCheck, [&](jcdb::RowWriter& w) {
    // The language affects only the message text; the kind and the case name are written the same
    // way in every session.
    const bool english = QGetLanguageCode() == 1;
    // One counter runs through both loops, so the uncarried loads continue the numbering of the
    // mismatches.
    int id = 0;
    const CBaseModel& m = run.model;
    for (const BalanceMismatch& b : FindBalanceMismatches(m, CaseBalances())) {
      const CLoad* lc = m.m_aLoad.GetAt(b.caseIndex);
      w.Int(id++).Text(b.separate ? L"FLSJC" : L"ZTSJC").Text(lc != nullptr ? lc->GetNameEN().GetString() : L"");
      w.Real(b.load).Real(b.reaction).Real(b.Ratio() * 100.0).Text(BalanceMismatchText(m, b, english).GetString()).Exec();
    }
    for (const UncarriedLoad& u : FindUncarriedLoads(m)) {
      const CLoad* lc = m.m_aLoad.GetAt(u.caseIndex);
      w.Int(id++).Text(L"NoMember").Text(lc != nullptr ? lc->GetNameEN().GetString() : L"");
      // Nothing carries such a load, so its reaction is 0 and its ratio is written as -100 %, the
      // sign a missing reaction has in BalanceRowOf.
      w.Real(u.n).Real(0.0).Real(-100.0).Text(UncarriedLoadText(m, u, english).GetString()).Exec();
    }
  });
}
