// Settlement tables of the design-result database: every settlement is worked out afresh at write time
// through one shared settlement model per table.
#include <algorithm>
#include <cmath>
#include <memory>

#include "members/pile/CSoilData.h"
#include "codes/AlgCode_5_5_9.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSettle.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

// These numbers are positions in the table list kTables, so they must move with any entry inserted
// there: 10 picks tblDuji_Settle and 47 picks tblRaft_HT. Each Save method below hands its number
// to jcdb::WriteTable with a lambda that walks one member array and writes the values in column
// order. Where settlement cannot be worked out a row is still written, and its Notes code gives
// the reason.
enum {
  kTblDujiSettle = 10,
  kTblDaisSettle = 19,
  kTblDiliangSettle = 24,
  kTblTiaojiSettle = 31,
  kTblPileSettle = 35,
  kTblRaftSettle = 46,
  kTblRaftHT = 47
};

// The null test comes first because the size is read through the model pointer. On false the
// callers skip the settlement work and write their rows with note 0.
bool SettleTablesHaveBoreholes(const RunContext& run) { return run.soil.model != nullptr && run.soil.model->m_aBorehole.GetSize() > 0; }

// Overburden at a member's base level and reference point.
double SettleOverburdenAt(const RunContext& run, double level, const gePoint2d& pt) {
  return CalcuSoilOverburden(run.model.m_pCalPara, run.soil, level, &pt);
}

// Piles of a list that are no anchor rods.
int SettleGroupPileCount(const CBaseModel& model, const CIntArray& piles) {
  const CPileArray& all = model.m_aPile;
  int n = 0;
  for (INT_PTR k = 0; k < piles.GetSize(); ++k) {
    const int p = piles[k];
    // Indices outside the pile array and empty slots are passed over before the pile is
    // dereferenced. With 10 piles a list of 3, -1 and 99 counts at most 1.
    if (p < 0 || p >= all.GetSize() || all[p] == nullptr) continue;
    if (!all[p]->IsAnchorRod(model)) ++n;
  }
  return n;
}

// Values go out by position, so this order must match the column list: ID, TotalFG, AREA, Pc, P0,
// CJXS, then DXCJXS for the cap table alone, then E, Zn, totals, s and Notes. Passing the wrong
// withPsiE for a table would shift each later value by one column.
void WriteShallowSettleRow(jcdb::RowWriter& w, int id, const jcdb::SettleRow& v, int notes, bool withPsiE) {
  w.Int(id).Real(v.totalFG).Real(v.area).Real(v.pc).Real(v.p0).Real(v.psi);
  if (withPsiE) w.Real(v.psiE);
  w.Real(v.es).Real(v.zn).Real(v.sumS).Real(v.s).Int(notes).Exec();
}

}  // namespace

// Two straight lines and a plateau that meet at their ends: from 0 up to sc * r0 at p = ratio0 *
// pc, on to sc * rR at p = pc, then constant. With sc 20, pc 100, ratio0 0.4, r0 0.2 and rR 1.1, p
// = 20 gives 2, p = 40 gives 4, p = 70 gives 20 * (0.2 + 1.5 * 0.3) = 13, and p = 100 or more
// gives 22.
double jcdb::RecompressSettle(double sc, double p, double pc, double ratio0, double r0, double rR) {
  // Both sloping branches divide by pc, so a vanishing overburden returns 0 before they are
  // reached.
  if (pc < 1e-6) return 0.0;
  if (p < ratio0 * pc) return sc * r0 * p / (ratio0 * pc);
  if (p <= pc) return sc * (r0 + (rR - r0) / (1.0 - ratio0) * (p / pc - ratio0));
  return sc * rR;
}

jcdb::SettleRow jcdb::DujiSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint* point, CDuji& d, int quasi) {
  SettleRow v;
  // A footing that overturns under the combination has no base pressure: no settlement, its pressures kept.
  const bool over = d.OverturnsUnder(quasi);
  // This changes the footing itself: CalcuSettleRun is skipped for it, so a settlement stored
  // earlier would otherwise stay in the model.
  if (over) d.m_dSettle = 0.0;
  if (!over) v.s = d.CalcuSettleRun({*point, cj, run.soil.model, run.para});
  // The point is shared by all footings of the table, so its values are copied out here, before
  // the next footing is settled with it.
  if (point != nullptr && !over) {
    v.es = point->m_dEsEq;
    v.zn = point->m_dDepth;
    v.sumS = point->m_dSettle;
  }
  // The coefficient is worked back from the two settlements: s 24 over sumS 30 gives 0.8. A sum of
  // practically zero gives 1.0 instead of a division by zero.
  v.psi = over ? 0.0 : (v.sumS > 1e-9 ? v.s / v.sumS : 1.0);
  const CDujiDef* def = d.FindDef(run.model);
  // Plan sizes in millimetres give square metres: 2000 by 3000 becomes 6.0. A footing without a
  // definition has area 0, which also makes its total load 0.
  v.area = def != nullptr ? def->m_dS[0] * def->m_dB[0] * 1e-6 : 0.0;
  const CDujiResult* r = d.GetResult(quasi, 1);
  v.totalFG = r != nullptr ? r->m_fPavg * v.area : 0.0;
  v.pc = SettleOverburdenAt(run, d.m_dBotElev, d.m_pt);
  v.p0 = d.m_dP0;
  return v;
}

// The unnamed point parameter is unused, as the working values come back in a DaisSettleRec. The
// inner block sets the lifetime of the Code559Use object: it exists before CalcuSettle runs and is
// gone before the remaining fields are filled.
jcdb::SettleRow jcdb::DaisSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint*, CDais& d, int quasi) {
  SettleRow v;
  {
    // The cap's own record, as its report prints it; the pile-group table belongs to this cap only.
    const Code559Use table;
    auto rec = std::make_unique<DaisSettleRec>();
    d.CalcuSettle(run, *rec, cj);
    v.psi = rec->psi;
    v.psiE = rec->psiE;
    v.es = rec->esEq;
    v.zn = rec->zn;
    v.sumS = rec->sumS;
    v.s = rec->s;
  }
  // The outline's area: the cap's outward offset is not held by the model.
  v.area = d.m_poly.Area() * 1e-6;
  const CDaisResult* r = d.GetCombResult(quasi);
  // The total is the pile count times the mean reaction, so 4 piles at 850 give 3400. Without a
  // result for the combination it is 0.
  v.totalFG = r != nullptr ? d.m_aPile.GetSize() * static_cast<double>(r->Navg) : 0.0;
  v.pc = SettleOverburdenAt(run, d.m_dBotElevat, d.m_pt);
  v.p0 = d.m_dNetPress;
  return v;
}

jcdb::SettleRow jcdb::TiaojiSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint*, CTiaoji& t, int quasi) {
  SettleRow v;
  auto detail = std::make_unique<CSettleDetail>();
  v.s = t.CalcuSettle(run, *detail, cj);
  v.psi = detail->dCoef;
  v.es = detail->dEsEq;
  v.zn = detail->dDepth;
  v.sumS = detail->dSumS;
  v.area = t.CalcuBaseArea(run.model) * 1e-6;
  // The result array is indexed directly, so the combination number is checked against both ends
  // first. A missing result leaves the total load at 0.
  const CTiaojiResult* r = quasi >= 0 && quasi < t.m_aCombResult.GetSize() ? t.m_aCombResult[quasi] : nullptr;
  v.totalFG = r != nullptr ? r->m_fPkAvg * v.area : 0.0;
  v.pc = SettleOverburdenAt(run, t.m_dBotElevat, t.m_pt);
  v.p0 = t.m_dP0;
  return v;
}

// The result made for the combination is tied to this function: MakeCombResult comes first, the
// mean pressure is read out, and DeleteCombResult follows. The caller must pass a quasi of 0 or
// more that is a valid combination index, because the combination is fetched with it unchecked.
jcdb::SettleRow jcdb::DiliangSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint*, CDiliang& b, int quasi) {
  const CBaseModel& m = run.model;
  SettleRow v;
  // Mean base pressure of the quasi-permanent combination, from a result made for the row and freed.
  b.MakeCombResult(m, quasi);
  const CLoadComb* c = m.m_aLoadComb.GetAt(quasi);
  const CDiliangResult* r = nullptr;
  // An active combination takes its result from m_aSrcResult at the combination's own nIndexNonL,
  // which need not equal quasi. Otherwise the result is asked for by quasi itself.
  if (m.IsCombActive(quasi, 1)) {
    const int src = c->nIndexNonL;
    r = src >= 0 && src < b.m_aSrcResult.GetSize() ? b.m_aSrcResult[src] : nullptr;
  } else {
    r = b.GetResult(m, quasi, 1);
  }
  if (r != nullptr) {
    double hi = 0.0, lo = 0.0;
    // The maximum and minimum are required outputs that are dropped here; the third output, the
    // mean, becomes the row's P.
    r->GetMaxMinValue(hi, lo, v.p);
  }
  // This must stay after the last use of r, which may point at the result being freed.
  b.DeleteCombResult(quasi);
  DiliangSettleRecord rec;
  b.CalcuSettle(run, rec, cj);
  v.pc = SettleOverburdenAt(run, b.m_dBotElevat, b.m_pt);
  v.p0 = b.GetMaxFeaBeamPara(m);
  v.psi = rec.psi;
  v.es = rec.EsEq;
  v.zn = rec.Zn;
  v.sumS = rec.sumS;
  v.s = rec.s;
  return v;
}

// The row has two halves. Elastic compression of the pile is worked out with or without boreholes,
// while the soil settlement needs them, so without soil the function returns before it touches the
// settle pointer. With istander 2 or 3 the compression is left out of the row's xiE, se and s.
jcdb::PileSettleRow jcdb::PileSettleRowOf(const RunContext& run, CPile& p, bool soil, const cjModel* settle) {
  const CCalPara& para = run.para;
  PileSettleRow v;
  v.dgj = para.istander == 2 || para.istander == 3;
  const double n = p.GetCurReaction();
  PileCompressInfo info;
  // Qj is an input to CalcuElasticCompress and must be set before the call; the other fields of
  // info are read afterwards.
  info.Qj = n;
  p.CalcuElasticCompress(run.model, info);
  v.xiE = v.dgj ? 0.0 : info.xi_e;
  // The reaction is shown only when bAddForceMindlinCJ is on, while Qj carries it regardless of
  // that switch.
  v.r = para.bAddForceMindlinCJ != 0 ? n : 0.0;
  v.qj = info.Qj, v.lj = info.Lj, v.ec = info.Ec, v.aps = info.Aps;
  v.se = v.dgj ? 0.0 : info.se;
  if (!soil) return v;
  auto detail = std::make_unique<PileSettleDetail>();
  p.CalcuSettle(run, *detail, 0, settle);
  v.psi = detail->psi;
  // A nonzero JS_ALF selects the pile's own value; otherwise all piles show the one set in the
  // parameters.
  v.alpha = para.JS_ALF != 0 ? p.m_dALFQ : para.S_ALF;
  v.es = detail->EsBar, v.zn = detail->Zn, v.sumS = detail->sumS;
  // With dgj set, a settlement of 18.5 that includes 3.5 of compression is written as 15.0, in
  // step with the zero written for se.
  v.s = v.dgj ? detail->s - detail->se : detail->s;
  return v;
}

// The rebound sc is set on each call. The recompression scp stays 0 when the raft has no polygon,
// the polygon has no area or there is no quasi-permanent combination.
void jcdb::RaftReboundOf(const RunContext& run, const CRaft& r, int quasi, double& sc, double& scp) {
  const CCalPara& para = run.para;
  auto rebound = std::make_unique<RaftReboundResult>();
  r.CalcuCenterSettle(run.model, run.fsb, run.soil, run.quasiComb, *rebound);
  sc = rebound->s;
  scp = 0.0;
  const CZivPoly* poly = r.GetZivPolyPtr(run.model, run.fsb);
  if (poly != nullptr && quasi >= 0 && poly->m_dArea > 0.0) {
    // The pressure is the load over the area in square metres: 120000 over 600 gives 200. The area
    // test above keeps the divisor from being zero.
    const double p = poly->GetQuasiLoad(run) / (poly->m_dArea * 1e-6);
    const double pc = SettleOverburdenAt(run, r.dBotElevat, r.m_pt);
    scp = RecompressSettle(sc, p, pc, para.dRR0, para.dr0, para.dr_R);
  }
}

// The settlement model of a table is built only when the table has members to settle.
int JcSQLiteDB::SaveDujiSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiSettle, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    const bool soil = SettleTablesHaveBoreholes(run);
    const int quasi = run.quasiComb;
    // The scope lives outside the loop so that one model serves all footings. A null builder is
    // passed when there are no boreholes or no footings, as the model would go unused.
    CjScope scope(soil && footings.GetSize() > 0 ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      CDuji& d = *footings[i];
      jcdb::SettleRow v;
      // Notes is 0 without boreholes, 1 with boreholes but no quasi-permanent combination, 2 for a
      // settled footing and 3 for one that overturns. The first two write a default row, so each
      // footing keeps its ID in the table.
      if (!soil || quasi < 0) {
        WriteShallowSettleRow(w, static_cast<int>(i), v, soil ? 1 : 0, false);
        continue;
      }
      v = jcdb::DujiSettleRowOf(run, scope.Model(), &scope.Point(), d, quasi);
      WriteShallowSettleRow(w, static_cast<int>(i), v, d.OverturnsUnder(quasi) ? 3 : 2, false);
    }
  });
}

int JcSQLiteDB::SaveDaisSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(
      *this, kTblDaisSettle,
      [&](jcdb::RowWriter& w) {
        const CDaisArray& caps = run.model.m_aDais;
        const bool soil = SettleTablesHaveBoreholes(run);
        const int quasi = run.quasiComb;
        CjScope scope(soil && caps.GetSize() > 0 ? BuildCjModel : nullptr, &run);
        for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
          CDais& d = *caps[i];
          jcdb::SettleRow v;
          if (!soil || quasi < 0) {
            WriteShallowSettleRow(w, static_cast<int>(i), v, soil ? 1 : 0, true);
            continue;
          }
          v = jcdb::DaisSettleRowOf(run, scope.Model(), &scope.Point(), d, quasi);
          WriteShallowSettleRow(w, static_cast<int>(i), v, 2, true);
        }
      },
      true);
}

int JcSQLiteDB::SaveTiaojiSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTiaojiSettle, [&](jcdb::RowWriter& w) {
    const CTiaojiArray& strips = run.model.m_aTiaoji;
    const bool soil = SettleTablesHaveBoreholes(run);
    const int quasi = run.quasiComb;
    CjScope scope(soil && strips.GetSize() > 0 ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      CTiaoji& t = *strips[i];
      jcdb::SettleRow v;
      if (!soil || quasi < 0) {
        WriteShallowSettleRow(w, static_cast<int>(i), v, soil ? 1 : 0, false);
        continue;
      }
      v = jcdb::TiaojiSettleRowOf(run, scope.Model(), &scope.Point(), t, quasi);
      WriteShallowSettleRow(w, static_cast<int>(i), v, 2, false);
    }
  });
}

int JcSQLiteDB::SaveDiliangSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDiliangSettle, [&](jcdb::RowWriter& w) {
    CBaseModel& m = run.model;
    const bool soil = SettleTablesHaveBoreholes(run);
    const int quasi = run.quasiComb;
    CjScope scope(soil && m.m_aDiliang.GetSize() > 0 ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
      CDiliang& b = *m.m_aDiliang[i];
      // A negative m_nGroup holds the bitwise complement of a group index: -1 means group 0 and -3
      // means group 2. Zero or more gives -1 here, and the pile count is then 0.
      const int group = b.m_nGroup < 0 ? ~b.m_nGroup : -1;
      const int piles = group >= 0 && group < m.m_aDiliangGroup.GetSize() && m.m_aDiliangGroup[group] != nullptr
                            ? SettleGroupPileCount(m, m.m_aDiliangGroup[group]->m_aPile)
                            : 0;
      w.Int(static_cast<int>(i));
      if (!soil || quasi < 0) {
        // The eight zeros fill P, Pc, P0, CJXS, E, Zn, totals and s; the pile count does not
        // depend on settlement and is still written.
        w.Real(0).Real(0).Real(0).Real(0).Real(0).Real(0).Real(0).Real(0).Int(piles).Int(soil ? 1 : 0).Exec();
        continue;
      }
      const jcdb::SettleRow v = jcdb::DiliangSettleRowOf(run, scope.Model(), &scope.Point(), b, quasi);
      w.Real(v.p).Real(v.pc).Real(v.p0).Real(v.psi);
      w.Real(v.es).Real(v.zn).Real(v.sumS).Real(v.s).Int(piles).Int(2).Exec();
    }
  });
}

int JcSQLiteDB::SavePileSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblPileSettle, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    const bool soil = SettleTablesHaveBoreholes(run);
    CjScope scope(soil && m.m_aPile.GetSize() > 0 ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < m.m_aPile.GetSize(); ++i) {
      // Without soil the scope was given no builder, which is harmless because PileSettleRowOf
      // returns before using the model.
      const jcdb::PileSettleRow v = jcdb::PileSettleRowOf(run, *m.m_aPile[i], soil, scope.Model());
      w.Int(static_cast<int>(i)).Real(v.xiE).Real(v.r).Real(v.qj).Real(v.lj).Real(v.ec).Real(v.aps).Real(v.se);
      if (!soil) {
        // Six zeros stand for CJXS, Alfa, E, Zn, totals and s. The compression values before them
        // are real even with note 0.
        w.Real(0).Real(0).Real(0).Real(0).Real(0).Real(0).Int(0).Exec();
        continue;
      }
      w.Real(v.psi).Real(v.alpha).Real(v.es).Real(v.zn).Real(v.sumS).Real(v.s).Int(v.dgj ? 2 : 1).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftSettle() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftSettle, [&](jcdb::RowWriter& w) {
    const CRaftArray& rafts = run.model.m_aRaft;
    const bool soil = SettleTablesHaveBoreholes(run);
    const int quasi = run.quasiComb;
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
      const CRaft& r = *rafts[i];
      // Rafts that are not main rafts get no row, so the IDs are array positions and may have
      // gaps.
      if (r.nMainRaftId != kMainRaft) continue;
      const int piles = r.GetPileNum(run.model, run.fsb, 1);
      const CZivPoly* poly = r.GetZivPolyPtr(run.model, run.fsb);
      // The first obstacle found decides the note: 0 no boreholes, 1 no polygon, 2 no
      // quasi-permanent combination. The value -1 means none applies, and it guarantees that poly
      // is not null where it is dereferenced below.
      const int notes = !soil ? 0 : (poly == nullptr ? 1 : (quasi < 0 ? 2 : -1));
      w.Int(static_cast<int>(i));
      if (notes >= 0) {
        // Ten zeros cover the columns from TotalFG to s.
        for (int k = 0; k < 10; ++k) w.Real(0.0);
        w.Int(piles).Int(notes).Exec();
        continue;
      }
      auto rec = std::make_unique<RaftSettleResult>();
      const Code559Use table;
      r.CalcuSettle(run.model, run.fsb, run.quasiComb, run.soil, table.Table(), *rec);
      // The equivalent coefficient applies to a raft on piles unless iEqualActionMethod is 1.
      // Otherwise DXCJXS is written as -1 and the note is 4 instead of 3.
      const bool psiE = piles != 0 && run.para.iEqualActionMethod != 1;
      w.Real(poly->GetQuasiLoad(run))
          .Real(r.GetBaseArea(run.model, run.fsb))
          .Real(SettleOverburdenAt(run, r.dBotElevat, r.m_pt))
          .Real(r.GetSettleP0(run.model, run.fsb, run.quasiComb, run.soil));
      w.Real(rec->psi).Real(psiE ? rec->psiE : -1.0).Real(rec->EsBar).Real(rec->Zn).Real(rec->sumS).Real(rec->s);
      w.Int(piles).Int(psiE ? 3 : 4).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftHT() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftHT, [&](jcdb::RowWriter& w) {
    const CCalPara& para = run.para;
    const CRaftArray& rafts = run.model.m_aRaft;
    const int quasi = run.quasiComb;
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
      const CRaft& r = *rafts[i];
      if (r.nMainRaftId != kMainRaft) continue;
      w.Int(static_cast<int>(i));
      // Rebound is worked out for rafts without piles while IFHUIT is 1; any other main raft gets
      // zeros and note 0.
      if (para.IFHUIT != 1 || r.GetPileNum(run.model, run.fsb, 1) != 0) {
        w.Real(0.0).Real(0.0).Int(0).Exec();
        continue;
      }
      double sc = 0.0, scp = 0.0;
      jcdb::RaftReboundOf(run, r, quasi, sc, scp);
      w.Real(sc).Real(scp).Int(1).Exec();
    }
  });
}
