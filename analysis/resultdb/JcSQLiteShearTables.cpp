// Shear tables of the design-result database: footings, pile caps, two-pile caps, foundation beams, tie
// beams, strip footings and the beams of beam-type footings, read from their section records.
#include <algorithm>
#include <cmath>

#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/CDujiLiang.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

// Positions in kTables, passed to jcdb::WriteTable by the Save methods: 4 must stay tblDuji_Shear
// and 29 tblTiaoji_Shear. Each method picks the governing section of a member, by largest shear or
// by smallest ratio, and writes it as one row. For footings, caps and two-pile caps that choice is
// made by a ...RowOf function which needs just the records and a few numbers, not the database.
enum {
  kTblDujiShear = 4,
  kTblDujiLiangShear = 6,
  kTblDaisShear = 13,
  kTblTwoPileDaisShear = 14,
  kTblDiliangShear = 21,
  kTblLaliangShear = 26,
  kTblTiaojiShear = 29
};

// A stirrup value at or beyond this marks a section whose shear exceeds its limit.
constexpr float kShearOverLimitMark = 99998.0f;

const wchar_t* ShearCheckText(bool ok) { return ok ? L"TRUE" : L"FALSE"; }

// The mark counts with either sign, so 99999 and -99999 are both over the limit.
bool ShearOverLimit(float flagged) { return flagged >= kShearOverLimitMark || flagged <= -kShearOverLimitMark; }

}  // namespace

int JcSQLiteDB::SaveLaliangShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblLaliangShear, [&](jcdb::RowWriter& w) {
    const CLaliangArray& beams = run.model.m_aLaliang;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      // The largest shear from -1; ties keep the earlier section.
      const CLaliangSect* governing = nullptr;
      // Starting at -1 lets a section with zero shear govern. With no section at all the row shows
      // a shear of -1 and the verdict TRUE.
      float largest = -1.0f;
      for (const CLaliangSect* s : beams[i]->m_pSect)
        if (s != nullptr && s->m_fVChk > largest) {
          largest = s->m_fVChk;
          governing = s;
        }
      w.Int(static_cast<int>(i));
      if (governing == nullptr) {
        w.Int(0).Real(-1.0).Real(0.0).Text(L"TRUE").Exec();
        continue;
      }
      w.Int(governing->m_nCombVmax).Real(governing->m_fVChk).Real(governing->m_fVmax);
      // The verdict comes from the mark held in m_fExcV, not from comparing the two shears written
      // beside it.
      w.Text(ShearCheckText(!(governing->m_fExcV >= kShearOverLimitMark || governing->m_fExcV <= -kShearOverLimitMark)));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveTiaojiShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTiaojiShear, [&](jcdb::RowWriter& w) {
    const CTiaojiArray& strips = run.model.m_aTiaoji;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CTiaojiSect* s = strips[i]->m_pSect;
      // The smallest ratio from 51; ties keep the earlier record.
      int comb = 0;
      double vs = 0.0, ratio = 51.0;
      // The record count is held to the range 0 to 2 before m_secV is indexed, and a strip without
      // a section record counts as 0.
      const int count = s != nullptr ? std::min(std::max(s->m_nSecV, 0), 2) : 0;
      for (int k = 0; k < count; ++k)
        if (s->m_secV[k].m_fRatio < ratio) {
          ratio = s->m_secV[k].m_fRatio;
          comb = s->m_secV[k].m_nComb;
          vs = s->m_secV[k].m_fV;
        }
      w.Int(static_cast<int>(i)).Int(comb).Real(vs).Real(ratio);
      // A ratio still at 51 means no record was taken, and the verdict is blank. Otherwise 0.995
      // is the pass mark: 0.996 reads TRUE and 0.99 reads FALSE.
      w.Text(ratio >= 51.0 ? L"" : ShearCheckText(!(ratio < 0.995))).Exec();
    }
  });
}

int JcSQLiteDB::SaveDujiLiangShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiLiangShear, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDujiLiang* beams = footings[i]->m_pDujiLiang;
      // A footing without beams gets no row, so the IDs of this table can have gaps.
      if (beams == nullptr || beams->m_nBeamNum < 1) continue;
      std::wstring comb, v, vmax, over;
      // Both beams are walked whatever m_nBeamNum says, so the four lists hold two entries each in
      // the same beam order, and the BeamNum column tells how many are meant.
      for (CDujiLiangSect* const* sects : {beams->m_pBeam1Sect, beams->m_pBeam2Sect}) {
        // The largest positive shear of the beam's three sections.
        const CDujiLiangSect* governing = nullptr;
        // The start at 0 means a beam without positive shear has no governing section; zeros are
        // appended for it so that the lists stay aligned.
        float largest = 0.0f;
        for (int k = 0; k < 3; ++k)
          if (sects[k] != nullptr && sects[k]->m_fVComb > largest) {
            largest = sects[k]->m_fVComb;
            governing = sects[k];
          }
        jcdb::AppendValue(comb, governing != nullptr ? governing->m_nCombVmax : 0);
        jcdb::AppendValue(v, governing != nullptr ? static_cast<double>(governing->m_fVComb) : 0.0);
        jcdb::AppendValue(vmax, governing != nullptr ? static_cast<double>(governing->m_fVmax) : 0.0);
        const bool overLimit = governing != nullptr && (governing->GetExcV() >= kShearOverLimitMark ||
                                                        governing->GetExcV() <= -kShearOverLimitMark);
        jcdb::AppendValue(over, overLimit ? 1 : 0);
      }
      w.Int(static_cast<int>(i)).Int(std::min(beams->m_nBeamNum, 2)).Text(comb).Text(v).Text(vmax).Text(over).Exec();
    }
  });
}

namespace jcdb {

// Without a definition the geometry is returned with its defaults. Otherwise h0 is the total
// height less the bar level, and the distances run from the column faces to the edges of the base.
DujiShearGeometry DujiShearGeometryOf(const CBaseModel& model, const CDuji& footing) {
  DujiShearGeometry g;
  const CDujiDef* def = footing.FindDef(model);
  if (def == nullptr) return g;
  g.bx = def->m_dS[0];
  g.by = def->m_dB[0];
  g.h0 = def->GetTotH() - CDujiDef::BarLevel(model);
  g.kind = def->m_nKind;
  DujiRect e;
  footing.CalcuExtents(model, e);
  // Corner 0 less corner 1 gives the width in x, corner 0 less corner 3 the width in y. With bx
  // 3000 and faces at 350 and -150, bcx is 500 and the edge distances are 1150 and 1350, which
  // together make up 3000 again.
  g.bcx = e.pt[0][0] - e.pt[1][0];
  g.bcy = e.pt[0][1] - e.pt[3][1];
  // The base step is centred on the reference point; the extents are in the same axes.
  g.dist[0] = g.bx / 2 - e.pt[0][0];
  g.dist[1] = e.pt[1][0] + g.bx / 2;
  g.dist[2] = g.by / 2 - e.pt[0][1];
  g.dist[3] = e.pt[3][1] + g.by / 2;
  return g;
}

// The order of the exits matters: the "not required" case is tried first, then the square base,
// then the lack of records, and the smallest ratio is sought last. Notes ends as 0 for a square
// base without the square cut, 1 for not required, 2 for no records, 3 for passed and 4 for
// failed. The four edge comparisons are filled in before any exit.
DujiShearRow DujiShearRowOf(const DujiShearGeometry& g, const DujiShearRec* recs, int count, int squareCut, double ft,
                            int edition) {
  DujiShearRow r;
  // The small margin makes a distance equal to h0 read as "<=h0" despite rounding.
  const double h = g.h0 + 1e-6;
  auto side = [&](int k, const wchar_t* name) {
    return std::wstring(L"Dist[") + name + (g.dist[k] > h ? L"]>h0" : L"]<=h0");
  };
  r.xResult = side(0, L"x+") + L"," + side(1, L"x-");
  r.yResult = side(2, L"y+") + L"," + side(3, L"y-");
  r.sResult = squareCut == 0 ? L"TRUE" : L"FALSE";
  bool farFromEdge = true;
  // One record with no effective depth, or lying nearer than its h0, is enough to clear the flag.
  // The depth is tested first so that the division is not reached with zero. With no records the
  // flag stays true.
  for (int k = 0; k < count; ++k)
    if (!(recs[k].fH0 > 0.0f) || recs[k].fDist / recs[k].fH0 < 1.00001) farFromEdge = false;
  // The base must reach beyond the column by more than h0 on both sides in each direction: with h0
  // 500 and a column of 400, a base of 3000 exceeds 1400.
  const bool wide = std::fabs(g.bx) > std::fabs(2 * g.h0 + g.bcx) + 1e-6 &&
                    std::fabs(g.by) > std::fabs(2 * g.h0 + g.bcy) + 1e-6;
  const bool clear = g.dist[0] > h && g.dist[1] > h && g.dist[2] > h && g.dist[3] > h;
  const bool gb = edition != 1 && edition != 2;
  // GB 50007-2011 8.2.9 requires no one-way shear check here: the books' "not required", no verdict.
  if (gb && wide && clear && g.kind != DUJI_ONE_BEAM && g.kind != DUJI_TWO_BEAMS && farFromEdge) {
    r.notes = 1;
    r.rsResult.clear();
    return r;
  }
  // Sides that differ by less than 1 count as square, so 2000 by 2000.5 leaves here with note 0
  // and its section fields at their defaults.
  if (gb && squareCut == 0 && std::fabs(g.bx - g.by) < 1.0) {
    r.notes = 0;
    return r;
  }
  if (count <= 0) {
    r.notes = 2;
    return r;
  }
  // The value 51 lies above the 50 used for "no shear", so such a record can still be taken. The
  // comparison is strict, which keeps the first of equal ratios and skips a record of 51 or more.
  r.ratio = 51.0;
  for (int k = 0; k < count; ++k) {
    const DujiShearRec& s = recs[k];
    if (!(s.fRatio < r.ratio)) continue;
    r.ratio = s.fRatio;
    ++r.iSec;
    r.step = s.nStep;
    r.direct = GetSideName(s.nSide, s.nStep == -1 ? 1 : 0).GetString();
    r.comb = s.nComb;
    r.vs = s.fVs;
    r.a0 = s.fA0;
    const double h0 = s.fH0;
    // Edition 1 gives 1.5 at h0 800 and is capped at 2.0 from h0 200 downwards. Edition 2 has no
    // depth effect. The remaining case is 1.0 below 800 and the fourth root of 800 / h0 above, so
    // 1600 gives about 0.841; past 2000 it holds the value reached there.
    if (edition == 1)
      r.betaHs = h0 > 0.0 ? std::min(1.0 + std::sqrt(200.0 / h0), 2.0) : 2.0;  // EN 1992-1-1 6.2.2(1)
    else if (edition == 2)
      r.betaHs = 1.0;
    else
      r.betaHs = h0 < 800.0 ? 1.0 : (h0 > 2000.0 ? 0.7952707288 : std::pow(800.0 / h0, 0.25));
    r.ft = ft;
    // The verdict is rewritten with each new minimum, so the last one written belongs to the
    // governing record.
    const bool ok = !(r.ratio < 0.995);
    r.rsResult = ShearCheckText(ok);
    r.notes = ok ? 3 : 4;
  }
  // No shear across the governing section (Vs, VEd1 0, the ratio left at 50): the books' "not required", no verdict.
  if (r.iSec > 0 && r.ratio >= 49.995 && r.vs <= 1e-6) {
    // The earlier verdict and note 3 are overwritten, while the section, combination and ratio
    // stay in the row.
    r.rsResult.clear();
    r.notes = 1;
  }
  return r;
}

// Notes is 0 for a cap on a single body, 2 for no records, 1 for zero-width sections alone, 6 for
// failed and 7 for passed. The first two exits leave the verdict at TRUE.
DaisShearRow DaisShearRowOf(const CDaisSect::SecQ* recs, int count, bool feaSingleBody) {
  DaisShearRow r;
  if (feaSingleBody) {
    r.notes = 0;
    r.sResult = L"TRUE";
    return r;
  }
  if (count <= 0) {
    r.notes = 2;
    r.sResult = L"TRUE";
    return r;
  }
  // Zero-width sections are skipped, as the cap report does; a cap with only such sections is noted 1.
  double ratio = 51.0;
  r.ratio = 51.0;
  r.sResult = L"TRUE";
  bool any = false;
  for (int k = 0; k < count; ++k) {
    const CDaisSect::SecQ& q = recs[k];
    // The skip comes before the flag is set, so that a cap with nothing but such sections ends
    // with any still false.
    if (q.b0 < 1e-6f) continue;
    any = true;
    if (!(q.RS < ratio)) continue;
    ratio = q.RS;
    r.comb = q.comb;
    r.vs = q.V;
    r.ratio = q.RS;
    const bool ok = !(ratio < 0.995);
    r.sResult = ShearCheckText(ok);
    r.notes = ok ? 7 : 6;
  }
  if (!any) {
    // The ratio is set back from the starting value 51 to 50, and the verdict is cleared because
    // nothing was checked.
    r.notes = 1;
    r.ratio = 50.0;
    r.sResult.clear();
  }
  return r;
}

// A false return means the cap is no two-pile case, with neither one nor two records, and the
// caller then writes no row. In that case r is left as it was passed in.
bool TwoPileShearRowOf(const CDaisSect::SecTwoPile* recs, int count, double spacing, TwoPileShearRow& r) {
  if (count < 1 || count > 2) return false;
  r = TwoPileShearRow();
  bool horizontal = false;
  // Horizontal steel in either record switches the note and the Ash and Rsh columns for the whole
  // row, so this is settled before a record is chosen.
  for (int k = 0; k < count; ++k)
    if (recs[k].AshCalc > 0.0f || recs[k].RshMin > 0.0f) horizontal = true;
  r.notes = horizontal ? 1 : 0;
  // This -1 stays in the row when no horizontal steel is called for.
  r.ash = -1.0;
  for (int k = 0; k < count; ++k) {
    const CDaisSect::SecTwoPile& t = recs[k];
    // A record's calculated area is compared with the stored one, which may already have been
    // raised to the minimum. With spacing 200, b 600 and RsvMin 0.0025 the minimum is 300, so a
    // first record of 250 is stored as 300 and a second of 280 does not replace it. The 0.001 lets
    // the later of two equal records win.
    if (!(t.AsvCalc + 0.001 > r.asv)) continue;
    const double sb = spacing * t.b;
    r.combV = t.combV;
    r.v = t.V;
    r.vmax = t.Vmax;
    r.spacing = spacing;
    r.asv = std::max(static_cast<double>(t.AsvCalc), t.RsvMin * sb);
    // An area beyond 99998 is a mark rather than a quantity, so the ratio is written as 999.99
    // instead of being divided out.
    r.rsv = std::fabs(r.asv) > 99998.0 ? 999.99
                                       : std::max(static_cast<double>(t.RsvMin), sb > 0.0 ? t.AsvCalc / sb : 0.0);
    if (horizontal) {
      r.ash = std::max(static_cast<double>(t.AshCalc), t.RshMin * sb);
      r.rsh = std::max(static_cast<double>(t.RshMin), sb > 0.0 ? t.AshCalc / sb : 0.0);
    }
  }
  // A negative area has no meaningful ratio, so 0 is written for it.
  if (r.asv < 0.0) r.rsv = 0.0;
  return true;
}

}  // namespace jcdb

int JcSQLiteDB::SaveDujiShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiShear, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    const CCalPara& para = run.para;
    const double ft = GetConcreteFt(para.nBetonLevel[CCalPara::kDJ]);
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDuji& d = *footings[i];
      const jcdb::DujiShearGeometry g = jcdb::DujiShearGeometryOf(run.model, d);
      // The section pointer may refer to this object, so it is declared in the loop body and
      // outlives the last use of s.
      CDujiSect scratch;
      const CDujiSect* s = jcdb::FootingSectOfRun(run.edition, d, scratch);
      // The count is clamped to the size of the record array before the records are walked. With
      // no section it is 0, and the null pointer passed on is then not read.
      const int count = s != nullptr ? std::clamp(s->m_nShear, 0, kDujiMaxShearSects) : 0;
      jcdb::DujiShearRow r = jcdb::DujiShearRowOf(g, s != nullptr ? s->m_Shear : nullptr, count, para.nSquareCut,
                                                  ft, run.edition);
      // Nothing was checked on a footing that overturns under every basic combination: no verdict.
      if (DujiOverturnsUnderEveryBasicComb(run.combs, d)) {
        // The two edge texts depend on geometry alone, so they are saved across the reset.
        // Everything else returns to its default, with blank verdicts and combination -1.
        const std::wstring x = r.xResult, y = r.yResult;
        r = jcdb::DujiShearRow{};
        r.xResult = x, r.yResult = y;
        r.sResult = r.rsResult = L"";
        r.comb = -1;
        r.notes = jcdb::kDujiNotCheckedOverturns;
      }
      w.Int(static_cast<int>(i)).Real(g.h0).Text(r.xResult).Text(r.yResult).Text(r.sResult);
      w.Int(r.iSec).Int(r.step).Text(r.direct).Int(r.comb).Real(r.vs).Real(r.betaHs).Real(r.a0).Real(r.ft);
      w.Real(r.ratio).Text(r.rsResult).Int(r.notes).Exec();
    }
  });
}

int JcSQLiteDB::SaveDaisShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisShear, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      const CDais& c = *caps[i];
      const int type = c.GetCalcuType(run.model);
      // Caps of calculation type 3 or 4 have no row in this table, so the IDs are array positions
      // with possible gaps.
      if (type == 3 || type == 4) continue;
      CDaisSect scratch;
      const CDaisSect* s = jcdb::CapSectOfRun(run.edition, c, scratch);
      const int count = s != nullptr ? static_cast<int>(s->m_SecQ.GetSize()) : 0;
      // Both conditions are needed: a cap on a single body that is not calculated by finite
      // elements still goes through its section records.
      const bool single = c.IsFea(run.model) != 0 && c.IsSingleBodySupport(run.model) != 0;
      const jcdb::DaisShearRow r = jcdb::DaisShearRowOf(count > 0 ? s->m_SecQ.GetData() : nullptr, count, single);
      w.Int(static_cast<int>(i)).Int(r.comb).Real(r.vs).Real(r.ratio).Text(r.sResult).Int(r.notes).Exec();
    }
  });
}

int JcSQLiteDB::SaveTwoPileDaisShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTwoPileDaisShear, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    const double spacing = run.para.m_nFBeamSteelSpace;
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      CDaisSect scratch;
      const CDaisSect* s = jcdb::CapSectOfRun(run.edition, *caps[i], scratch);
      if (s == nullptr) continue;
      jcdb::TwoPileShearRow r;
      // Caps without one or two records are dropped here, before anything has been written for the
      // row.
      if (!jcdb::TwoPileShearRowOf(s->m_SecTwoPile.GetData(), static_cast<int>(s->m_SecTwoPile.GetSize()), spacing, r))
        continue;
      w.Int(static_cast<int>(i)).Int(r.combV).Real(r.v).Real(r.vmax).Real(r.spacing).Real(r.asv).Real(r.rsv);
      w.Real(r.ash).Real(r.rsh).Int(r.notes).Exec();
    }
  });
}

// A row joins two searches that may settle on different sections: the largest m_fExt1 for the
// first columns and the smallest m_fFlg7 for the T_ columns. Both are written with one Exec, so
// each branch has to supply all of its columns.
int JcSQLiteDB::SaveDiliangShear() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDiliangShear, [&](jcdb::RowWriter& w) {
    const CDiliangArray& beams = run.model.m_aDiliang;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      const CDiliang& b = *beams[i];
      // The largest shear from -1; ties keep the earlier section.
      const CDiliangSect* governing = nullptr;
      float largest = -1.0f;
      for (const CDiliangSect* s : b.m_pSect)
        if (s != nullptr && s->m_fExt1 > largest) {
          largest = s->m_fExt1;
          governing = s;
        }
      w.Int(static_cast<int>(i));
      // As with the tie beams, the verdict reads the over-limit mark, here in m_fV, while the two
      // values shown are m_fExt1 and m_fExt2.
      if (governing != nullptr)
        w.Int(governing->m_nExt1).Real(governing->m_fExt1).Real(governing->m_fExt2).Text(ShearCheckText(!ShearOverLimit(governing->m_fV)));
      else
        w.Int(0).Real(-1.0).Real(0.0).Text(L"TRUE");
      const CDiliangDefArray& defs = run.model.m_aDiliangDef;
      // The definition index is checked at both ends, and a beam without a valid one falls into
      // the note 0 case below.
      const CDiliangDef* def = b.m_nDef >= 0 && b.m_nDef < defs.GetSize() ? defs[b.m_nDef] : nullptr;
      int notes = 0;
      int comb = 0;
      double v = 0.0, ratio = 50.0;
      const wchar_t* text = L"TRUE";
      // Note 0 covers a beam whose m_nB is not below m_nBf, with a tolerance of 0.001. It and the
      // note 1 case keep ratio 50 and the verdict TRUE, as no section is looked at.
      if (def == nullptr || def->m_nB + 0.001 > def->m_nBf) {
        notes = 0;
      } else if (b.m_nGroup >= 0) {
        notes = 1;
      } else {
        // The search starts above 50 so that a section holding 50 is still taken. If none lies
        // below 51, the row keeps 51 and passes with note 2.
        ratio = 51.0;
        for (const CDiliangSect* s : b.m_pSect)
          if (s != nullptr && s->m_fFlg7 < ratio) {
            ratio = s->m_fFlg7;
            comb = s->m_nFlg2;
            v = s->m_fFlg8;
          }
        const bool ok = !(ratio < 0.995);
        text = ShearCheckText(ok);
        notes = ok ? 2 : 3;
      }
      w.Int(comb).Real(v).Real(ratio).Text(text).Int(notes).Exec();
    }
  });
}
