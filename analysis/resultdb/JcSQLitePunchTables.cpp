// Punching and local-compression tables of the design-result database. Results that live only in the
// punching and local-compression members are worked out at write time through the shared workspaces.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/CDujiDef.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSpatialIndex.h"
#include "model/CZivNode.h"
#include "model/MarkArrays.h"
#include "model/ScratchPools.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSQLiteSections.h"
#include "winapi/Threads.h"

namespace {

enum {
  kTblDujiPunch = 7,
  kTblDujiCompress = 8,
  kTblDaisPunch = 15,
  kTblDaisCompress = 16,
  kTblDiliangCompress = 22,
  kTblRaftPunch = 42,
  kTblRaftCompress = 43,
  kTblFsbPunch = 48
};

constexpr int kPunchCapBase = 10000;
constexpr int kPunchFootingBase = 20000;
// Marker of a column-side record that punches a step of the cap.
constexpr int kCapStepMarker = -9999;

const wchar_t* PunchCheckText(double ratio) { return ratio < 0.995 ? L"FALSE" : L"TRUE"; }

bool NamesMember(const CPunchMember& p, int id) { return p.m_nBearId == id || p.m_nBearSubId == id; }

// First body of a member for its kind; the list's GetAt refuses an empty list.
int FirstPunchBody(const CPunchMember& p) {
  switch (p.m_nKind) {
    case kPunchColumn:
    case kPunchColumnPier: return p.m_aColumn.GetAt(0);
    case kPunchPile: return p.m_aPile.GetAt(0);
    case kPunchDuji: return p.m_aDuji.GetAt(0);
    case kPunchDais: return p.m_aDais.GetAt(0);
    case kPunchThickArea: return p.m_aRaft.GetAt(0);
    case kPunchWall:
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return p.m_aWall.GetAt(0);
    default: return p.m_aColumn.GetSize() > 0 ? p.m_aColumn.GetAt(0) : p.m_aWall.GetAt(0);
  }
}

int FirstCompressBody(const CCompressMember& c) {
  switch (c.m_nKind) {
    case kCompressWall: return c.m_aWall.GetAt(0);
    case kCompressPile: return c.m_aPile.GetAt(0);
    default: return c.m_aColumn.GetAt(0);
  }
}

// Runs a local-compression member from a reset workspace; the workspace then holds its result.
void RunCompress(const RunContext& run, CCompressWorkspace& ws, CCompressMember& c) {
  InitCompressWorkspace(ws);
  c.CalcuCompress(CompressInput{run.model, run.combs, ws});
}

// Smallest ratio of the column, wall and pile compression members that bear on a cap; false without one.
bool SpotCapCompress(const RunContext& run, CCompressWorkspace& ws, const CDais& cap, jcdb::SpotRecord& out) {
  const int id = kPunchCapBase + cap.m_nIndex;
  bool found = false;
  for (CCompressMember* c : run.model.m_aCompressMember) {
    if (c == nullptr || c->m_nKind < kCompressColumn || c->m_nKind > kCompressPile) continue;
    if (c->m_nBearId != id && c->m_nBearSubId != id) continue;
    RunCompress(run, ws, *c);
    if (ws.nGovComb < 0 || !(ws.dRatio < out.ratio + 1e-6)) continue;
    out.comb = ws.nGovComb;
    out.force = ws.dGovFl;
    out.ratio = ws.dRatio;
    found = true;
  }
  return found;
}

}  // namespace

namespace jcdb {

bool SpotPunch(const PunchInput& in, CPunchMember& member, SpotRecord& out, double mode) {
  PunchWorkspace& ws = in.ws;
  InitPunchWorkspace(ws);
  member.CalcuPunch(in, mode);
  const int k = FindMinPunchRatio(ws);
  if (k < 0 || k >= ws.nSectRecCount) return false;
  const PunchSectRec& r = ws.pSectRec[k];
  out.comb = r.nComb;
  out.force = r.dFl;
  out.ratio = r.dRatio;
  return true;
}

// A body that presses on the cap under no combination gives a record with no force: nothing checked.
bool NoPunchForce(const SpotRecord& s) { return s.force <= 1e-6 && s.ratio >= 49.995; }

int CompressNotes(double ratio) {
  if (ratio < 0.995) return 0;
  return ratio < 1.6 - 0.005 ? 1 : 2;
}

DaisPunchRow DaisPunchRowOf(const CBaseModel& m, const CDaisSect* sect, int pileCount, bool fea, bool sloped,
                            int capNumber, const SpotPunchFn& spot, int pileFaces) {
  DaisPunchRow r;
  const int capId = kPunchCapBase + capNumber;
  const int twoPile = sect != nullptr ? static_cast<int>(sect->m_SecTwoPile.GetSize()) : 0;
  const int nCol = sect != nullptr ? static_cast<int>(sect->m_SecColPunch.GetSize()) : 0;
  // Two-pile caps are beams; under EC2 their design still checks the shear at the column and pile faces.
  if ((twoPile == 1 || twoPile == 2) && nCol == 0 && sect->m_SecCornerPile.GetSize() == 0) return r;
  const bool stepOnly = nCol == 1 && sect->m_SecColPunch[0].nCol == 1 && sect->m_SecColPunch[0].colId[0] == kCapStepMarker;
  const INT_PTR members = m.m_aPunchMember.GetSize();
  // Column side.
  if (((nCol == 0 && pileCount > 2) || (fea && stepOnly)) && members == 0) {
    // No member to check the column side; the pile side still reads the cap's corner lists below.
    r.columnNotes = 1;
  } else if ((nCol == 0 && pileCount > 2) || (fea && stepOnly)) {
    double ratio = 51.0;
    bool others = false, found = false;
    for (INT_PTR i = 0; i < members; ++i) {
      CPunchMember* p = m.m_aPunchMember[i];
      if (p == nullptr || p->m_nKind == kPunchPile) continue;
      others = true;
      if (!NamesMember(*p, capId)) continue;
      SpotRecord s;
      if (!spot(*p, s) || NoPunchForce(s) || !(s.ratio < ratio)) continue;
      ratio = s.ratio;
      found = true;
      r.columnComb = s.comb;
      r.columnForce = s.force;
      r.columnRatio = s.ratio;
      r.columnText = PunchCheckText(s.ratio);
      r.columnNotes = s.ratio < 0.995 ? 5 : 6;
      r.colPunchType = p->m_nKind == kPunchColumn ? 2 : (p->m_nKind == kPunchWall ? 3 : 4);
    }
    if (!found) r.columnNotes = others ? 3 : 2;
  } else if (nCol > 0) {
    double ratio = 51.0;
    for (int i = 0; i < nCol; ++i) {
      const CDaisSect::SecColPunch& c = sect->m_SecColPunch[i];
      if (!(c.RS < ratio)) continue;
      ratio = c.RS;
      r.columnComb = c.comb;
      r.columnForce = c.Fl;
      r.columnRatio = c.RS;
      r.columnText = PunchCheckText(c.RS);
      r.columnNotes = c.RS < 0.995 ? 5 : 6;
      if (c.nCol == 1 && c.nWall == 0 && c.colId[0] == kCapStepMarker) r.colPunchType = 1;
      else if (c.nCol == 1 && c.nWall == 0 && c.colId[0] >= 0) r.colPunchType = 2;
      else if (c.nCol == 0 && c.nWall == 1 && c.wallId[0] >= 0) r.colPunchType = 3;
      else r.colPunchType = 4;
    }
    if (ratio >= 51.0) r.columnRatio = 51.0;
  } else {
    r.columnNotes = 4;
  }
  // Pile side: the three corner-pile lists with one running minimum.
  double ratio = 51.0;
  bool governed = false;
  auto take = [&](int comb, double nl, double rs, int notes) {
    if (!(rs < ratio)) return;
    ratio = rs;
    governed = true;
    r.pileComb = comb;
    r.pileForce = nl;
    r.pileRatio = rs;
    r.pileText = PunchCheckText(rs);
    r.pileNotes = notes;
  };
  const int n1 = sect != nullptr ? static_cast<int>(sect->m_SecCornerPile.GetSize()) : 0;
  const int n2 = sect != nullptr ? static_cast<int>(sect->m_SecTriBottom.GetSize()) : 0;
  const int n3 = sect != nullptr ? static_cast<int>(sect->m_SecTriTop.GetSize()) : 0;
  const int firstNotes = sloped && m.m_pCalPara->nCQMark == 1 ? 2 : 3;
  for (int i = 0; i < n1; ++i) take(sect->m_SecCornerPile[i].comb, sect->m_SecCornerPile[i].Nl, sect->m_SecCornerPile[i].RS, firstNotes);
  for (int i = 0; i < n2; ++i) take(sect->m_SecTriBottom[i].comb, sect->m_SecTriBottom[i].Nl, sect->m_SecTriBottom[i].RS, 4);
  for (int i = 0; i < n3; ++i) take(sect->m_SecTriTop[i].comb, sect->m_SecTriTop[i].Nl, sect->m_SecTriTop[i].RS, 5);
  // Pile-face shears close the first list; the pile punching beside them is left to the pile members.
  const bool punchLists = n1 - std::clamp(pileFaces, 0, n1) + n2 + n3 > 0;
  if (governed && punchLists) return r;
  if (punchLists) {
    r.pileNotes = 6;
    return r;
  }
  if (members == 0) {
    // The column side read from the cap is kept; only the pile side is not checked.
    if (!governed) r.pileNotes = n1 > 0 ? 6 : 1;
    return r;
  }
  bool named = false, needed = false;
  for (INT_PTR i = 0; i < members; ++i) {
    CPunchMember* p = m.m_aPunchMember[i];
    if (p == nullptr || p->m_nKind != kPunchPile || !NamesMember(*p, capId)) continue;
    named = true;
    if (p->m_bCheck == 0) continue;
    needed = true;
    SpotRecord s;
    if (spot(*p, s) && !NoPunchForce(s)) take(s.comb, s.force, s.ratio, s.ratio < 0.995 ? 9 : 10);
  }
  if (!governed) r.pileNotes = !named || n1 > 0 ? 6 : (!needed ? 7 : 8);
  return r;
}

}  // namespace jcdb

int JcSQLiteDB::SaveDujiPunch() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiPunch, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    // The concrete strength the edition's check takes: ft of GB 50010 under the Chinese codes, fck under
    // EN 1992-1-1 6.4.4 and fc' under ACI 318M-14 22.6.5.2 (the grade's number, as the books print it).
    const int grade = m.m_pCalPara->nBetonLevel[CCalPara::kDJ];
    const double ft = m.m_nCodeType == 1 || m.m_nCodeType == 2 ? static_cast<double>(grade) : GetConcreteFt(grade);
    for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
      CDujiSect scratch;
      const CDujiSect* s = jcdb::FootingSectOfRun(run.edition, *m.m_aDuji[i], scratch);
      const int count = s != nullptr ? s->m_nPunch : -1;
      if (count < -1) continue;
      // Nothing was checked on a footing that overturns under every basic combination: no verdict.
      if (DujiOverturnsUnderEveryBasicComb(run.combs, *m.m_aDuji[i])) {
        w.Int(static_cast<int>(i)).Int(-1).Real(0.0).Real(ft).Real(50.0).Text(L"").Int(jcdb::kDujiNotCheckedOverturns).Exec();
        continue;
      }
      int comb = 0, notes = 0;
      double fl = 0.0, f = 0.0, ratio = 50.0;
      const wchar_t* text = L"TRUE";
      if (count == 0) {
        std::unique_ptr<PunchWorkspaceOwner> work;  // of this footing's members, made for the first
        comb = -1;
        ratio = 51.0;
        const int id = kPunchFootingBase + static_cast<int>(i);
        auto visit = [&](bool walls) {
          for (INT_PTR k = 0; k < m.m_aPunchMember.GetSize(); ++k) {
            CPunchMember* p = m.m_aPunchMember[k];
            if (p == nullptr) continue;
            const bool wanted = walls ? (p->m_nKind == kPunchWall || p->m_nKind == kPunchShortLimbGroup) && p->m_nBearId == id
                                      : p->m_nKind == kPunchColumn && NamesMember(*p, id);
            if (!wanted) continue;
            if (work == nullptr) work = std::make_unique<PunchWorkspaceOwner>();
            jcdb::SpotRecord r;
            if (!jcdb::SpotPunch({run.model, run.combs, run.fsb, work->ws, m_punchCheck}, *p, r) || !(r.ratio < ratio))
              continue;
            ratio = r.ratio;
            comb = r.comb;
            fl = r.force;
            f = ft;
            text = PunchCheckText(ratio);
            notes = walls ? 2 : 1;
          }
        };
        visit(false);
        visit(true);
      } else if (count > 0) {
        ratio = 51.0;
        for (int k = 0; k < std::min(count, kDujiMaxPunchSects); ++k)
          if (s->m_Punch[k].fRatio < ratio) {
            ratio = s->m_Punch[k].fRatio;
            comb = s->m_Punch[k].nComb;
            fl = s->m_Punch[k].fFl;
          }
        f = ft;
        text = PunchCheckText(ratio);
        notes = ratio < 0.995 ? 3 : 4;
      }
      w.Int(static_cast<int>(i)).Int(comb).Real(fl).Real(f).Real(ratio).Text(text).Int(notes).Exec();
    }
  });
}

int JcSQLiteDB::SaveDujiCompress() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiCompress, [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    for (INT_PTR i = 0; i < footings.GetSize(); ++i) {
      CDujiSect scratch;
      const CDujiSect* s = jcdb::FootingSectOfRun(run.edition, *footings[i], scratch);
      w.Int(static_cast<int>(i));
      if (DujiOverturnsUnderEveryBasicComb(run.combs, *footings[i])) {
        w.Int(-1).Real(0.0).Real(50.0).Text(L"").Int(jcdb::kDujiNotCheckedOverturns).Exec();
        continue;
      }
      // The footing beams of a beam-type footing carry its columns: its books check no local compression.
      const CDujiDef* def = footings[i]->FindDef(run.model);
      const bool beamsCarry = def != nullptr && def->IsBeamKind();
      if (s != nullptr && s->m_bCompress == 1 && !beamsCarry) {
        const double ratio = s->m_Compress.fRatio;
        w.Int(s->m_Compress.nComb).Real(s->m_Compress.fFl).Real(ratio).Text(PunchCheckText(ratio));
        w.Int(jcdb::CompressNotes(ratio)).Exec();
      } else {
        w.Int(0).Real(0.0).Real(50.0).Text(L"TRUE").Int(3).Exec();
      }
    }
  });
}

int JcSQLiteDB::SaveDaisCompress() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisCompress, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    CompressWorkspaceOwner work;
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      CDaisSect scratch;
      const CDaisSect* s = jcdb::CapSectOfRun(run.edition, *caps[i], scratch);
      const int n = s != nullptr ? static_cast<int>(s->m_SecN.GetSize()) : 0;
      w.Int(static_cast<int>(i));
      if (n == 0) {
        // Under EC2 a cap analysed by plates takes its local compression from the model's members
        // (EN 1992-1-1 6.7), as its design does.
        jcdb::SpotRecord spot;
        if (run.edition == 1 && caps[i]->IsFea(run.model) != 0 && SpotCapCompress(run, work.ws, *caps[i], spot)) {
          w.Int(spot.comb).Real(spot.force).Real(spot.ratio).Text(PunchCheckText(spot.ratio));
          w.Int(jcdb::CompressNotes(spot.ratio)).Exec();
          continue;
        }
        w.Int(0).Real(0.0).Real(50.0).Text(L"TRUE").Int(3).Exec();
        continue;
      }
      int comb = 0;
      double nl = 0.0, ratio = 51.0;
      for (int k = 0; k < n; ++k)
        if (s->m_SecN[k].RS < ratio) {
          ratio = s->m_SecN[k].RS;
          comb = s->m_SecN[k].comb;
          nl = s->m_SecN[k].Nl;
        }
      w.Int(comb).Real(nl).Real(ratio).Text(PunchCheckText(ratio)).Int(jcdb::CompressNotes(ratio)).Exec();
    }
  });
}

int JcSQLiteDB::SaveDiliangCompress() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDiliangCompress, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    CompressWorkspaceOwner work;
    CCompressWorkspace& ws = work.ws;
    for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
      int comb = 0;
      double nl = 0.0, ratio = 51.0;
      bool any = false;
      for (INT_PTR k = 0; k < m.m_aCompressMember.GetSize(); ++k) {
        CCompressMember* c = m.m_aCompressMember[k];
        if (c == nullptr || c->IsOnDiliang(run.model, static_cast<int>(i)) == 0) continue;
        any = true;
        InitCompressWorkspace(ws);
        c->CalcuCompress_ColumnOnBeam(CompressInput{run.model, run.combs, ws});
        if (ws.dRatio < ratio) {
          ratio = ws.dRatio;
          comb = ws.nGovComb;
          nl = ws.dGovFl;
        }
      }
      w.Int(static_cast<int>(i));
      if (!any)
        w.Int(0).Real(0.0).Real(50.0).Text(L"TRUE").Int(3).Exec();
      else
        w.Int(comb).Real(nl).Real(ratio).Text(PunchCheckText(ratio)).Int(jcdb::CompressNotes(ratio)).Exec();
    }
  });
}

int JcSQLiteDB::SaveDaisPunch() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisPunch, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    PunchWorkspaceOwner work;
    const PunchInput in{run.model, run.combs, run.fsb, work.ws, m_punchCheck};
    for (INT_PTR i = 0; i < caps.GetSize(); ++i) {
      const CDais& c = *caps[i];
      const bool sloped = c.m_pDef != nullptr && c.m_pDef->Step2IsConical() != 0;
      CDaisSect scratch;
      const jcdb::DaisPunchRow r = jcdb::DaisPunchRowOf(
          run.model, jcdb::CapSectOfRun(run.edition, c, scratch), static_cast<int>(c.m_aPile.GetSize()),
          c.IsFea(run.model) != 0, sloped, static_cast<int>(i),
          [&](CPunchMember& p, jcdb::SpotRecord& r) { return jcdb::SpotPunch(in, p, r); },
          jcdb::CapPileFacesOfRun(run.edition, c));
      w.Int(static_cast<int>(i)).Int(r.colPunchType).Int(r.columnComb).Real(r.columnForce).Real(r.columnRatio);
      w.Text(r.columnText).Int(r.columnNotes).Int(r.pileComb).Real(r.pileForce).Real(r.pileRatio).Text(r.pileText);
      w.Int(r.pileNotes).Exec();
    }
  });
}

namespace {

// The bodies' checks run side by side, each thread on its own workspace and scratch pools (those of the
// other threads are freed after their share), on an index built ahead so that its queries only read.
// The combination slots the checks read are emptied afterwards, and the rows written, in the bodies'
// order; the first body that failed in that order fails the table, as in turn.
// The bodies whose face shear the EC2 raft book checks: single columns, walls and piles.
bool FaceChecked(const CPunchMember& body) {
  return body.m_nKind == kPunchColumn || body.m_nKind == kPunchWall || body.m_nKind == kPunchPile;
}

// The workspace of the share a thread runs (set around it).
thread_local PunchWorkspace* t_work = nullptr;

int SaveSlabPunch(const RunContext& run, PunchCheckFn check, JcSQLiteDB& db, int table, int kind) {
  return jcdb::WriteTable(db, table, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    const int wantFsb = kind == kWaterproofSlab ? 1 : 0;
    const bool ec2 = run.edition == 1;
    struct Spot {
      int raft = -1;
      CPunchMember* body = nullptr;
      jcdb::SpotRecord record;
      bool found = false;
      CombSlotLog slots;
      std::exception_ptr failure;
    };
    std::vector<Spot> spots;
    for (INT_PTR r = 0; r < m.m_aRaft.GetSize(); ++r) {
      const CRaft* raft = m.m_aRaft[r];
      if (raft == nullptr || raft->nMainRaftId != kind) continue;
      for (INT_PTR k = 0; k < m.m_aPunchMember.GetSize(); ++k) {
        CPunchMember* p = m.m_aPunchMember[k];
        if (p == nullptr || p->m_nBearId != r || p->m_nBearId >= kPunchCapBase || (p->m_bFsb != 0) != (wantFsb != 0))
          continue;
        Spot& s = spots.emplace_back();
        s.raft = static_cast<int>(r);
        s.body = p;
      }
    }
    if (spots.size() > 1 && m.m_pSpatialIndex != nullptr) m.m_pSpatialIndex->BuildQueryBuckets();
    std::atomic<std::size_t> firstFailed{spots.size()};
    const std::thread::id caller = std::this_thread::get_id();
    RunParallel(
        static_cast<int>(spots.size()), 1,
        [&](int i) {
          const std::size_t k = static_cast<std::size_t>(i);
          if (k > firstFailed.load()) return;  // in turn it would not have run
          Spot& s = spots[k];
          CombSlotScope scope(s.slots);
          try {
            const PunchInput in{run.model, run.combs, run.fsb, *t_work, check};
            s.found = jcdb::SpotPunch(in, *s.body, s.record);
            // EN 1992-1-1 6.4.5(3): under EC2 the column, wall or pile face u0 is a critical
            // section of its own (VEd/(u0 d) <= vRd,max), checked apart from the perimeter u1.
            jcdb::SpotRecord face;
            if (ec2 && FaceChecked(*s.body) && jcdb::SpotPunch(in, *s.body, face, 0.0) &&
                (!s.found || face.ratio < s.record.ratio)) {
              s.record = face;
              s.found = true;
            }
          } catch (...) {
            s.failure = std::current_exception();
            std::size_t seen = firstFailed.load();
            while (k < seen && !firstFailed.compare_exchange_weak(seen, k)) {
            }
          }
        },
        0,
        [caller, &m](const std::function<void()>& share) {
          // The share checks on a workspace of its own, freed after it.
          PunchWorkspaceOwner own;
          PunchWorkspace* const outer = t_work;
          t_work = &own.ws;
          struct Back {
            PunchWorkspace* outer;
            ~Back() { t_work = outer; }
          } back{outer};
          if (std::this_thread::get_id() == caller) return share();
          struct Release {
            ~Release() {
              FreeZivScratchPools();
              FreeNodeMarks2();
            }
          } release;
          ResetZivScratchPools(&m);
          share();
        });
    int id = 0;
    for (Spot& s : spots) {
      s.slots.Apply();
      if (s.failure) std::rethrow_exception(s.failure);
      if (!s.found) continue;
      w.Int(id++).Int(s.raft).Int(FirstPunchBody(*s.body)).Int(s.body->m_nKind).Int(s.record.comb).Real(s.record.ratio);
      // The workspace keeps no shear-span switch.
      w.Int(0).Exec();
    }
  });
}

}  // namespace

int JcSQLiteDB::SaveRaftPunch() { return SaveSlabPunch(m_run, m_punchCheck, *this, kTblRaftPunch, kMainRaft); }

int JcSQLiteDB::SaveFsbPunch() { return SaveSlabPunch(m_run, m_punchCheck, *this, kTblFsbPunch, kWaterproofSlab); }

int JcSQLiteDB::SaveRaftCompress() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftCompress, [&](jcdb::RowWriter& w) {
    const CBaseModel& m = run.model;
    CompressWorkspaceOwner work;
    const CCompressWorkspace& ws = work.ws;
    int id = 0;
    for (INT_PTR r = 0; r < m.m_aRaft.GetSize(); ++r) {
      const CRaft* raft = m.m_aRaft[r];
      if (raft == nullptr || raft->nMainRaftId != kMainRaft) continue;
      for (INT_PTR k = 0; k < m.m_aCompressMember.GetSize(); ++k) {
        CCompressMember* c = m.m_aCompressMember[k];
        if (c == nullptr || c->m_nBearId != r || c->m_nBearId >= kPunchCapBase) continue;
        RunCompress(run, work.ws, *c);
        w.Int(id++).Int(static_cast<int>(r)).Int(FirstCompressBody(*c)).Int(c->m_nKind).Int(ws.nGovComb);
        w.Real(ws.dGovFl).Real(ws.dRatio).Int(jcdb::CompressNotes(ws.dRatio)).Exec();
      }
    }
  });
}
