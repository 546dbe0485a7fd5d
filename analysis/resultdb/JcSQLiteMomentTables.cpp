// Moment tables of the design-result database: governing reinforcement of every member kind, read from
// the section results the member designs stored.
#include <algorithm>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

enum {
  kTblDujiMoment = 3,
  kTblDujiLiangMoment = 5,
  kTblDaisMoment = 12,
  kTblDiliangMoment = 20,
  kTblLaliangMoment = 25,
  kTblTiaojiMoment = 28,
  kTblRaftRoom = 37,
  kTblRaftGrid = 38,
  kTblRaftColumn = 39,
  kTblRaftWall = 40,
  kTblRaftDiliang = 41,
};

// A strip without a section counts as zero area, so its row still gets a value in each column.
double SlabTopArea(const CSlabSect* s) { return s != nullptr ? s->GetAsu() : 0.0; }
double SlabBottomArea(const CSlabSect* s) { return s != nullptr ? s->GetAsd() : 0.0; }

// Returns the section through its base class, so the caller reads the same fields for each
// edition. The pointer is null when that edition's section was not stored; there is no fall back
// to m_pSect.
const CDaisSectBase* CapSectOfEdition(int edition, const CDais& d) {
  switch (edition) {
    case 1: return d.m_pSectEU;
    case 2: return d.m_pSectUS;
    default: return d.m_pSect;
  }
}

}  // namespace

// Copies the section's eight results into v. When edition 1 or 2 has no section of its own stored,
// the general m_pSect is used instead. False means there was none at all, and v is then left
// untouched.
bool jcdb::FootingSectValues(int edition, const CDuji& d, float v[8]) {
  if (edition == 1 && d.m_pSectEU != nullptr) {
    const CDujiSectEU& s = *d.m_pSectEU;
    // Areas fill slots 0 to 3 as x, y, top x, top y, and ratios fill 4 to 7 in the same order, so
    // v[k] and v[4 + k] belong together. SaveDujiMoment depends on that pairing, and the other two
    // copies below must keep it.
    const float a[8] = {s.m_fAsx, s.m_fAsy, s.m_fAsx_top, s.m_fAsy_top, s.m_fRsx, s.m_fRsy, s.m_fRsx_top, s.m_fRsy_top};
    std::copy(a, a + 8, v);
    return true;
  }
  if (edition == 2 && d.m_pSectUS != nullptr) {
    const CDujiSectUS& s = *d.m_pSectUS;
    const float a[8] = {s.m_fAsx, s.m_fAsy, s.m_fAsx_top, s.m_fAsy_top, s.m_fRsx, s.m_fRsy, s.m_fRsx_top, s.m_fRsy_top};
    std::copy(a, a + 8, v);
    return true;
  }
  if (d.m_pSect == nullptr) return false;
  const CDujiSect& s = *d.m_pSect;
  const float a[8] = {s.m_fAsx, s.m_fAsy, s.m_fAsx_top, s.m_fAsy_top, s.m_fRsx, s.m_fRsy, s.m_fRsx_top, s.m_fRsy_top};
  std::copy(a, a + 8, v);
  return true;
}

int JcSQLiteDB::SaveDujiMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiMoment, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDuji* d = footings[i];
      // Starts at zero because the result of FootingSectValues is not tested: a footing without a
      // section still gets a row, with zeros.
      float v[8] = {};
      jcdb::FootingSectValues(run.edition, *d, v);
      const int fea = d->IsFea(run.model) != 0 ? 1 : 0;
      // A footing analysed by finite elements lists the x, y, top x and top y values; the others
      // list only x and y. The fea flag at the end of the row tells a reader which length to
      // expect.
      const int n = fea ? 4 : 2;
      std::wstring as, rs;
      for (int k = 0; k < n; ++k) {
        jcdb::AppendValue(as, static_cast<double>(v[k]));
        // The stored ratio is a fraction and the table holds percent: 0.0015 is written as 0.15.
        jcdb::AppendValue(rs, static_cast<double>(v[4 + k]) * 100.0);
      }
      w.Int(static_cast<int>(i)).Text(as).Text(rs).Int(fea).Exec();
    }
  });
}

// Writes one row per footing that has beams, with three groups of three lists: governing
// combinations, areas and ratios. In each list the first entry belongs to the first beam and the
// second to the second.
int JcSQLiteDB::SaveDujiLiangMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiLiangMoment, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      const CDujiLiang* beams = footings[i]->m_pDujiLiang;
      // Footings without beams are left out rather than written as zeros, so the ids in this table
      // can have gaps.
      if (beams == nullptr || beams->m_nBeamNum < 1) continue;
      const jcdb::FootingBeamMoment m = jcdb::GoverningFootingBeams(*beams, jcdb::FootingBeamStirrupSpacing(run.model));
      std::wstring comb[3], area[3], ratio[3];
      // Both beam slots go into the lists even when the footing has one beam, so each list has two
      // entries.
      for (int b = 0; b < 2; ++b)
        for (int k = 0; k < 3; ++k) {
          jcdb::AppendValue(comb[k], m.beam[b][k].comb);
          jcdb::AppendValue(area[k], m.beam[b][k].area);
          jcdb::AppendValue(ratio[k], m.beam[b][k].ratio);
        }
      // Tells how many of the two list entries stand for real beams: 1 for a single beam, 2 for
      // two or more.
      w.Int(static_cast<int>(i)).Int(std::min(beams->m_nBeamNum, 2));
      // The order in the braces sets the column order: three combination lists, then three area
      // lists, then three ratio lists.
      for (const std::wstring* list : {comb, area, ratio})
        for (int k = 0; k < 3; ++k) w.Text(list[k]);
      w.Exec();
    }
  });
}

// Calculation types 3 and 4 take the two-pile path, which reads m_SecTwoPile and can leave a cap
// without a row. The remaining types read the edition's base section and get exactly one row each,
// with zeros when no section is stored.
int JcSQLiteDB::SaveDaisMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisMoment, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      const CDais& d = *caps[i];
      const int id = static_cast<int>(i);
      const int type = d.m_nCalcuType;
      if (type == 3 || type == 4) {
        // Two-pile caps: the row is rewritten after each section, so the key keeps the overall largest.
        CDaisSect scratch;
        const CDaisSect* s = jcdb::CapSectOfRun(run.edition, d, scratch);
        if (s == nullptr) continue;
        float largest = 0.0f, ratio = 0.0f;
        for (INT_PTR k = 0; k < s->m_SecTwoPile.GetSize(); ++k) {
          const jcdb::TwoPileArea a = jcdb::TwoPileSectionArea(s->m_SecTwoPile[k]);
          // The ratio follows the section with the largest area and is not a maximum of its own.
          // Areas of 1200, 900 and 1500 write 1200, 1200 and 1500, and the last write is the one
          // that stays. On equal areas the earlier section is kept.
          if (a.area > largest) {
            largest = a.area;
            ratio = a.ratio;
          }
          std::wstring as, rs;
          jcdb::AppendValue(as, static_cast<double>(largest));
          jcdb::AppendValue(rs, static_cast<double>(ratio));
          w.Int(id).Int(type).Text(as).Text(rs).Int(0).Exec();
        }
        continue;
      }
      const CDaisSectBase* s = CapSectOfEdition(run.edition, d);
      const int layout = jcdb::CapBarLayoutKind(s);
      // These four types count as rigid even when IsFea says otherwise, which affects both the
      // notes number and the length of the lists.
      const bool rigid = d.IsFea(run.model) == 0 || type == 8 || type == 9 || type == 11 || type == 12;
      // Packs two facts into one number: the base is 1 for rigid and 4 for the rest, and the
      // layout kind is added. A rigid cap with layout 1 gives 2, a non-rigid one with layout 0
      // gives 4.
      const int notes = (rigid ? 1 : 4) + layout;
      float as[4] = {}, rs[4] = {};
      if (s != nullptr) {
        const float a[4] = {s->Asx, s->Asy, s->Asx_top, s->Asy_top};
        const float r[4] = {s->Rsx, s->Rsy, s->Rsx_top, s->Rsy_top};
        std::copy(a, a + 4, as);
        std::copy(r, r + 4, rs);
      }
      // Layout 1 lists a single value. Layout 0 on a non-rigid cap lists four, including the top
      // bars, and the remaining cases list x and y only. A reader can tell the length from the
      // notes number, so the two must change together.
      const int count = layout == 1 ? 1 : (!rigid && layout == 0 ? 4 : 2);
      std::wstring asList, rsList;
      for (int k = 0; k < count; ++k) {
        jcdb::AppendValue(asList, static_cast<double>(as[k]));
        jcdb::AppendValue(rsList, static_cast<double>(rs[k]) * 100.0);
      }
      w.Int(id).Int(type).Text(asList).Text(rsList).Int(notes).Exec();
    }
  });
}

// The search for the governing results is done by GoverningFoundationBeam; this method only lays
// them out. The bottom results come as one entry per third and go into lists, the others into
// plain columns.
int JcSQLiteDB::SaveDiliangMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDiliangMoment, [&](jcdb::RowWriter& w) {
    const CDiliangArray& beams = run.model.m_aDiliang;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      const jcdb::FoundationBeamMoment m = jcdb::GoverningFoundationBeam(run.model, *beams[i]);
      std::wstring fbComb, fbAs, fbRs;
      // The three lists grow together, so entry n of each comes from the same governing result.
      for (const jcdb::Governing& g : m.bottomThirds) {
        jcdb::AppendValue(fbComb, g.comb);
        jcdb::AppendValue(fbAs, g.area);
        jcdb::AppendValue(fbRs, g.ratio * 100.0);
      }
      // From here on the call order is the column order: top, stirrup, the bottom lists, flange,
      // group, notes. Moving one of these lines would put its values into another column without
      // an error at compile time.
      w.Int(static_cast<int>(i));
      w.Int(m.top.comb).Real(m.top.area).Real(m.top.ratio * 100.0);
      w.Int(m.stirrup.comb).Real(m.stirrup.area).Real(m.stirrup.ratio * 100.0);
      w.Text(fbComb).Text(fbAs).Text(fbRs);
      w.Int(m.flange.comb).Real(m.flange.area).Real(m.flange.ratio * 100.0);
      w.Int(m.group.comb).Real(m.group.area).Real(m.group.ratio * 100.0);
      w.Int(m.notes).Exec();
    }
  });
}

int JcSQLiteDB::SaveLaliangMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblLaliangMoment, [&](jcdb::RowWriter& w) {
    const CLaliangArray& beams = run.model.m_aLaliang;
    for (INT_PTR i = 0; i < beams.GetSize(); ++i) {
      const jcdb::TieBeamMoment m = jcdb::GoverningTieBeam(run.model, *beams[i]);
      w.Int(static_cast<int>(i));
      // Three values for each of top, bottom and stirrup in that order, so nine columns follow the
      // id.
      for (const jcdb::Governing& g : {m.top, m.bottom, m.stirrup}) w.Int(g.comb).Real(g.area).Real(g.ratio * 100.0);
      w.Exec();
    }
  });
}

// A strip without a section still gets its row, with zero area and zero ratio, so the ids run
// without gaps.
int JcSQLiteDB::SaveTiaojiMoment() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTiaojiMoment, [&](jcdb::RowWriter& w) {
    const CTiaojiArray& strips = run.model.m_aTiaoji;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CTiaojiSect* s = strips[i]->m_pSect;
      const float as = s != nullptr ? s->m_fAsAdopt : 0.0f;
      const float rs = s != nullptr ? s->m_fRs * 100.0f : 0.0f;
      w.Int(static_cast<int>(i)).Real(as).Real(rs).Exec();
    }
  });
}

// The row has no running number; the room and the main and sub raft numbers identify the strip.
int JcSQLiteDB::SaveRaftMomentRoom() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftRoom, [&](jcdb::RowWriter& w) {
    const CRoomSlabArray& strips = run.model.m_aRoomSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CRoomSlab* s = strips[i];
      // Records 2 and 3 span the whole panel (x, y), records 0 and 1 its mid-span plates.
      w.Int(s->nRoom).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      // Each record gives its top area and then its bottom area, so eight values follow the
      // thickness. The whole-panel records come first, which is why the order is 2, 3, 0, 1 and
      // not the stored one.
      for (int k : {2, 3, 0, 1}) w.Real(SlabTopArea(s->pSect[k])).Real(SlabBottomArea(s->pSect[k]));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentGrid() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftGrid, [&](jcdb::RowWriter& w) {
    const CGridSlabArray& strips = run.model.m_aGridSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CGridSlab* s = strips[i];
      w.Int(s->nZivLine).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      // Here the stored order is kept: top and bottom of record 0, then top and bottom of record
      // 1.
      for (int k : {0, 1}) w.Real(SlabTopArea(s->pSect[k])).Real(SlabBottomArea(s->pSect[k]));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentColumn() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftColumn, [&](jcdb::RowWriter& w) {
    const CColumnSlabArray& strips = run.model.m_aColumnSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CColumnSlab* s = strips[i];
      w.Int(s->nColumn).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      // Only the bottom areas of the two records are written, so a column strip has two area
      // columns where a grid strip has four.
      w.Real(SlabBottomArea(s->pSect[0])).Real(SlabBottomArea(s->pSect[1])).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentWall() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftWall, [&](jcdb::RowWriter& w) {
    const CWallSlabArray& strips = run.model.m_aWallSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CWallSlab* s = strips[i];
      // A wall strip holds one section pointer instead of an array, hence a single bottom area; a
      // null pointer writes 0.
      w.Int(s->nWall).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick).Real(SlabBottomArea(s->pSect)).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentDiliang() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftDiliang, [&](jcdb::RowWriter& w) {
    const CDiliangSlabArray& strips = run.model.m_aDiliangSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CDiliangSlab* s = strips[i];
      // The stored thickness as it is, not the one with the rafts' thicknesses added.
      w.Int(s->nDiliang).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick).Real(SlabBottomArea(s->pSect)).Exec();
    }
  });
}
