// Parameter, room and load tables of the design-result database.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "fea/CFsbModel.h"
#include "loads/RegionLoads.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiLoads.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "winapi/Threads.h"

namespace {

// Length of each per-case list. A model with fewer cases gets the fixed zero lists, while cases
// past the fourteenth are not written.
constexpr int kLoadCaseCount = 14;

enum { kTblAllCalPara = 0, kTblZivRoom = 1, kTblDujiLoad = 2, kTblDaisLoad = 11, kTblTiaojiLoad = 27,
       kTblRaftLoad = 36 };

// Shifts bit n down to position 0 and masks the rest: with word 0x22, n = 1 and n = 5 give 1 and n
// = 2 gives 0.
int Bit(unsigned word, int n) { return static_cast<int>((word >> n) & 1u); }

// Little-endian 4-byte integers of an index list.
std::vector<unsigned char> PackInts(const CIntArray& list) {
  // Bytes are taken by shifting, so the blob is the same whatever the machine's byte order. The
  // value 258 becomes 02 01 00 00, and -1 becomes four FF bytes through the unsigned cast.
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<size_t>(list.GetSize()) * 4);
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const auto v = static_cast<std::uint32_t>(list[i]);
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<unsigned char>(v >> (8 * b)));
  }
  return bytes;
}

// An empty vector's data() need not be a null pointer, so the empty case is spelled out. It still
// binds something, because the writer takes its columns in call order.
void BindBlob(jcdb::RowWriter& w, const std::vector<unsigned char>& bytes) {
  if (bytes.empty())
    w.Blob(nullptr, 0);
  else
    w.Blob(bytes.data(), static_cast<int>(bytes.size()));
}

int LoadCaseCount(const CBaseModel& model) { return static_cast<int>(model.m_aLoad.GetSize()); }

// Footing and cap rows: number, centre, angle, the five lists in member axes and "Notes" 1; with fewer
// than 14 load cases the zero lists and "Notes" 0. load(i, case, nmq) gives member i's case load.
template <class Member, class Load>
void WriteBaseLoadRows(jcdb::RowWriter& w, const CBaseModel& model, const COwnArray<Member>& members, Load load) {
  // Depends on the model alone, so one table holds either zero lists for its members or worked-out
  // lists for them, not a mix.
  const bool fewCases = LoadCaseCount(model) < kLoadCaseCount;
  for (INT_PTR i = 0; i < members.GetSize(); ++i) {
    const Member* m = members[i];
    w.Int(static_cast<int>(i)).Real(m->m_pt.x).Real(m->m_pt.y).Real(m->m_dAng);
    if (fewCases) {
      for (int k = 0; k < 5; ++k) w.Text(jcdb::kZeroList14);
      w.Int(0).Exec();
      continue;
    }
    // One string per component. Cases run in the outer loop and components in the inner one, so
    // entry j of each of the five lists belongs to the same case.
    std::wstring lists[5];
    for (int j = 0; j < kLoadCaseCount; ++j) {
      // Must be zeroed anew for each case: the loaders return without writing when they have
      // nothing for it, and the previous case's numbers would otherwise be repeated.
      double v[5] = {};
      load(static_cast<int>(i), j, v);
      ToMemberAxes(m->m_dAng, v);
      for (int k = 0; k < 5; ++k) jcdb::AppendValue(lists[k], v[k]);
    }
    for (const std::wstring& l : lists) w.Text(l);
    w.Int(1).Exec();
  }
}

}  // namespace

// Fills nmq in the order n, mx, my, qx, qy that ToMemberAxes and the row writers rely on. A case
// number outside the stored list leaves nmq untouched, so the caller has to zero it first.
void JcDujiCaseLoad(const CDuji& duji, int loadCase, double nmq[5]) {
  const DujiLoads& loads = DujiLoadsOf(duji);
  if (loadCase < 0 || static_cast<size_t>(loadCase) >= loads.cases.size()) return;
  const DujiLoad& v = loads.cases[static_cast<size_t>(loadCase)];
  nmq[0] = v.n;
  nmq[1] = v.mx;
  nmq[2] = v.my;
  nmq[3] = v.qx;
  nmq[4] = v.qy;
}

// Same slot order and same contract as the footing version: when the cap has no record for the
// case, nmq keeps what the caller put there.
void JcDaisCaseLoad(const CDais& dais, int loadCase, double nmq[5]) {
  const DaisLoad* v = DaisLoadsOf(dais).Case(loadCase);
  if (v == nullptr) return;
  nmq[0] = v->n;
  nmq[1] = v->mx;
  nmq[2] = v->my;
  nmq[3] = v->qx;
  nmq[4] = v->qy;
}

// Two sums share the five slots: SumCaseLoads fills the first three and SumCaseShears the last
// two. The torsion it also returns is dropped, since the row has no list for it. Without a polygon
// nmq stays as the caller set it.
void JcRaftCaseLoad(const RunContext& run, int raft, int loadCase, double nmq[5]) {
  const CZivPoly* poly = run.model.m_aRaft[raft]->GetZivPolyPtr(run.model, run.fsb);
  if (poly == nullptr) return;
  double torsion = 0.0;
  poly->SumCaseLoads(run, loadCase, nmq[0], nmq[1], nmq[2], 1);
  poly->SumCaseShears(run.model, loadCase, nmq[3], nmq[4], torsion);
}

// Turns the pairs (mx, my) and (qx, qy) by the member's angle in radians, in place; nmq[0] has no
// direction in plan and is left alone. At a quarter turn c is 0 and s is 1, so mx = 10, my = 0
// becomes mx = 0, my = -10.
void ToMemberAxes(double angle, double nmq[5]) {
  double c = 1.0, s = 0.0;
  // Members with practically no rotation keep c = 1 and s = 0 exactly, so their values pass
  // through without rounding from cos and sin.
  if (std::fabs(angle) > 1e-10) {
    c = std::cos(angle);
    s = std::sin(angle);
  }
  // Copied before anything is written back: nmq[2] needs the old mx, which the line for nmq[1] has
  // already replaced.
  const double mx = nmq[1], my = nmq[2], qx = nmq[3], qy = nmq[4];
  nmq[1] = c * mx + s * my;
  nmq[2] = c * my - s * mx;
  nmq[3] = c * qx + s * qy;
  nmq[4] = c * qy - s * qx;
}

// Lays the parameters out as a local array and writes one row for each entry, in the order id,
// value, key. A new parameter needs only a new entry with an id of its own.
int JcSQLiteDB::SaveAllCalPara() {
  const CCalPara& p = m_run.para;
  // A word of yes/no switches; the Bit entries below store each chosen switch as its own row
  // holding 0 or 1.
  const unsigned opt = p.nCalOption;
  struct Row {
    int id;
    const wchar_t* key;
    bool isInt;
    int i;
    double d;
  };
  auto I = [](int id, const wchar_t* key, int v) { return Row{id, key, true, v, 0.0}; };
  auto R = [](int id, const wchar_t* key, double v) { return Row{id, key, false, 0, v}; };
  // The key is the stored name and need not match the field: "fak" holds p.fk and "dSoilThick"
  // holds p.Elev_InRoom. Renaming a field must therefore leave the key text alone.
  const Row rows[] = {
      I(1, L"sqlversion", kJcSqlVersion),
      I(2, L"istander", p.istander),
      I(3, L"nCengZaiLi", p.nCengZaiLi),
      R(4, L"fak", p.fk),
      R(5, L"amb", p.amb),
      R(6, L"amd", p.amd),
      R(7, L"fadd", p.fk_dd),
      R(8, L"dKZCZLXS", p.dKZCZLXS),
      R(9, L"dSoilThick", p.Elev_InRoom),
      R(11, L"Weight_Below", p.gama),
      R(12, L"Weight_Above", p.gama0),
      R(13, L"gamare", p.gamare),
      R(14, L"Safety", static_cast<double>(p.Safety)),
      R(15, L"llkw", p.llkw),
      I(16, L"nColuMxMy_Blp", p.nColuMxMy_Blp),
      I(17, L"nLiveLoad_Type", p.nLiveLoad_Type),
      R(18, L"fLiveLoad_Blp", p.fLiveLoad_Blp),
      I(19, L"iWaterAndRenfang", p.iWaterAndRenfang),
      I(20, L"FsbNoDeadLive", Bit(opt, 5)),
      I(21, L"DujiFsbForLine", Bit(opt, 9)),
      I(22, L"NoFsbImpact", Bit(opt, 7)),
      I(23, L"RotateResOnWall", Bit(opt, 14)),
      I(24, L"DiLiangOverLap", Bit(opt, 1)),
      R(25, L"dRsMinYyBot", p.dRsMinYyBot),
      R(26, L"dLLTorsionModify", p.dLLTorsionModify),
      I(27, L"iTwoPileDaisMethod", p.iTwoPileDaisMethod),
      R(28, L"dDaisLBRatio", p.dDaisLBRatio),
      I(29, L"WallPunchMoment", Bit(opt, 13)),
      R(30, L"dCtrlLambda", p.dCtrlLambda),
      R(31, L"dWallRatioLB", p.dWallRatioLB),
      I(32, L"GenLongLegPunch", Bit(opt, 20)),
      I(33, L"bNewMethodCalK", p.bNewMethodCalK != 0 ? 1 : 0),
      I(34, L"bAddForceMindlinCJ", p.bAddForceMindlinCJ != 0 ? 1 : 0),
      I(35, L"iMultiLayerMethod", p.iMultiLayerMethod),
      I(36, L"iEqualActionMethod", p.iEqualActionMethod),
      R(37, L"dDeformRatio", p.dDeformRatio),
      R(38, L"dStressRatio", p.dStressRatio),
      I(39, L"PileCompareToRa", Bit(opt, 2)),
      R(40, L"dPileImportant", p.dPileImportant),
  };
  return jcdb::WriteTable(
      *this, kTblAllCalPara,
      [&](jcdb::RowWriter& w) {
        for (const Row& r : rows) {
          w.Int(r.id);
          if (r.isInt)
            w.Int(r.i);
          else
            w.Real(r.d);
          w.Text(r.key).Exec();
        }
      },
      true);
}

// Takes the database and the model as arguments and reads nothing from m_run, so it can write the
// rooms of a model other than the run's own.
int JcSQLiteDB::SaveZivRoom(vSqlDB& db, const CBaseModel& model) {
  return jcdb::WriteTable(
      db, kTblZivRoom,
      [&](jcdb::RowWriter& w) {
        const CZivRoomArray& rooms = model.m_aZivRoom;
        for (INT_PTR i = 0; i < rooms.GetSize(); ++i) {
          const CZivRoom* r = rooms[i];
          // The row carries the room's own m_nIndex, not its position i in the array.
          w.Int(r->m_nIndex).Real(r->m_dAng);
          BindBlob(w, PackInts(r->m_aNode));
          BindBlob(w, PackInts(r->m_aGrid));
          w.Exec();
        }
      },
      true);
}

// Hands WriteBaseLoadRows a small adapter that turns member number and case into a call of
// JcDujiCaseLoad; the rotation and the list building happen there.
int JcSQLiteDB::SaveDujiLoad() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDujiLoad,
                          [&](jcdb::RowWriter& w) {
    const CDujiArray& footings = run.model.m_aDuji;
    WriteBaseLoadRows(w, run.model, footings, [&](int i, int j, double v[5]) { JcDujiCaseLoad(*footings[i], j, v); });
  });
}

int JcSQLiteDB::SaveDaisLoad() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblDaisLoad, [&](jcdb::RowWriter& w) {
    const CDaisArray& caps = run.model.m_aDais;
    WriteBaseLoadRows(w, run.model, caps, [&](int i, int j, double v[5]) { JcDaisCaseLoad(*caps[i], j, v); });
  });
}

// Writes three 14-value lists from the member's case loads, as they come and without rotation,
// then three 5-value lists from the run's fsb results. The closing number tells what was found: 0
// for too few cases, 1 for case loads only, 2 for both.
int JcSQLiteDB::SaveTiaojiLoad() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblTiaojiLoad, [&](jcdb::RowWriter& w) {
    const bool fewCases = LoadCaseCount(run.model) < kLoadCaseCount;
    // The null test has to come first, as a run may have no fsb; without points there the second
    // group of lists is zero.
    const bool fsbNodes = run.fsb != nullptr && run.fsb->m_aFeaPoint.GetSize() > 0;
    const CTiaojiArray& strips = run.model.m_aTiaoji;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CTiaoji* t = strips[i];
      w.Int(static_cast<int>(i)).Real(t->m_pt.x).Real(t->m_pt.y);
      if (fewCases) {
        for (int k = 0; k < 6; ++k) w.Text(jcdb::kZeroList14);
        w.Int(0).Exec();
        continue;
      }
      std::wstring n, my, qx;
      for (int j = 0; j < kLoadCaseCount; ++j) {
        double v[5] = {};
        JcTiaojiCaseLoad(*t, j, v);
        jcdb::AppendValue(n, v[0]);
        jcdb::AppendValue(my, v[2]);
        jcdb::AppendValue(qx, v[3]);
      }
      w.Text(n).Text(my).Text(qx);
      double a[5] = {}, b[5] = {}, sum = 0.0;
      if (fsbNodes) {
        for (int r = 0; r < 5; ++r) {
          JcTiaojiFsbLoad(run, static_cast<int>(i), r, a[r], b[r]);
          sum += std::fabs(a[r]);
        }
      }
      // The sum takes absolute values so that opposite signs cannot cancel: 3 and -3 give 6 and
      // are written, while 0.3 and -0.4 give 0.7 and count as no load. Without fsb points the sum
      // stays 0 and ends here too. Only a is tested, so b alone does not bring the row to 2.
      if (sum < 1.0) {
        for (int k = 0; k < 3; ++k) w.Text(jcdb::kZeroList5);
        w.Int(1).Exec();
        continue;
      }
      std::wstring fa, fb, fz;
      for (int r = 0; r < 5; ++r) {
        jcdb::AppendValue(fa, a[r]);
        jcdb::AppendValue(fb, b[r]);
        jcdb::AppendValue(fz, 0.0);
      }
      w.Text(fa).Text(fb).Text(fz).Int(2).Exec();
    }
  });
}

// Works out the case loads of the main rafts that have a polygon, in parallel, and hands the
// result to the caller. With too few load cases no raft is numbered, so there are no tasks and
// values stays empty.
std::unique_ptr<RaftLoadSums> SumRaftLoads(const RunContext& run) {
  auto out = std::make_unique<RaftLoadSums>();
  RaftLoadSums& s = *out;
  const CRaftArray& rafts = run.model.m_aRaft;
  s.fewCases = LoadCaseCount(run.model) < kLoadCaseCount;
  // Every main raft's case loads side by side; their "Load.txt" listings are kept for the table.
  s.summed.assign(static_cast<std::size_t>(rafts.GetSize()), -1);
  // Numbers the qualifying rafts without gaps. With a main raft, another kind and a main raft,
  // summed becomes 0, -1, 1 and count 2.
  int count = 0;
  if (!s.fewCases)
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i)
      if (rafts[i]->nMainRaftId == kMainRaft && rafts[i]->GetZivPolyPtr(run.model, run.fsb) != nullptr)
        s.summed[static_cast<std::size_t>(i)] = count++;
  // The reverse of summed, from dense number back to raft index; in that example it holds 0 and 2.
  std::vector<int> raftOf(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < s.summed.size(); ++i)
    if (s.summed[i] >= 0) raftOf[static_cast<std::size_t>(s.summed[i])] = static_cast<int>(i);
  const std::size_t tasks = static_cast<std::size_t>(count) * kLoadCaseCount;
  // Both arrays get their full size before the threads start, so each task writes only its own
  // slot and nothing is reallocated under it.
  s.values.assign(tasks, std::array<double, 5>{});
  s.listings.resize(tasks);
  RunParallel(static_cast<int>(tasks), 1, [&](int t) {
    const std::size_t k = static_cast<std::size_t>(t);
    // The task number holds both raft and case: task 17 is 17 / 14 = 1, the second summed raft,
    // and 17 % 14 = 3, its case 3.
    s.listings[k].Keep([&] { JcRaftCaseLoad(run, raftOf[k / kLoadCaseCount], t % kLoadCaseCount, s.values[k].data()); });
  });
  return out;
}

// Writes one row per main raft. Sums prepared ahead are moved out of m_raftLoadsAhead, so they
// serve one save and a later one works them out again. They must come from the same rafts and
// cases as the model being written.
int JcSQLiteDB::SaveRaftLoad() {
  const RunContext& run = m_run;
  return jcdb::WriteTable(*this, kTblRaftLoad, [&](jcdb::RowWriter& w) {
    const CRaftArray& rafts = run.model.m_aRaft;
    // The sums worked out ahead, else here; their listings then written in turn.
    const std::unique_ptr<RaftLoadSums> sums = m_raftLoadsAhead != nullptr ? std::move(m_raftLoadsAhead) : SumRaftLoads(run);
    // Written in task order, raft by raft and case by case, whatever order the threads finished
    // in.
    for (const RegionListings& l : sums->listings) l.Write(run);
    for (INT_PTR i = 0; i < rafts.GetSize(); ++i) {
      const CRaft* r = rafts[i];
      // Other rafts get no row, and the id is the raft's index, so the ids can have gaps.
      if (r->nMainRaftId != kMainRaft) continue;
      const CZivPoly* poly = r->GetZivPolyPtr(run.model, run.fsb);
      if (poly == nullptr) {
        w.Int(static_cast<int>(i)).Real(0.0).Real(0.0);
        for (int k = 0; k < 5; ++k) w.Text(jcdb::kZeroList14);
        w.Int(0).Exec();
        continue;
      }
      w.Int(static_cast<int>(i)).Real(poly->m_ptCenter.x).Real(poly->m_ptCenter.y);
      // Asks the sums rather than the model, because it is their values array that is empty in
      // this case.
      if (sums->fewCases) {
        for (int k = 0; k < 5; ++k) w.Text(jcdb::kZeroList14);
        w.Int(1).Exec();
        continue;
      }
      std::wstring lists[5];
      // Start of this raft's block of 14: dense number 1 begins at 14 and ends at 27. The tests
      // above must stay ahead of this line, since they remove the rafts whose summed entry is -1,
      // which would give a wild index.
      const std::size_t first = static_cast<std::size_t>(sums->summed[static_cast<std::size_t>(i)]) * kLoadCaseCount;
      for (int j = 0; j < kLoadCaseCount; ++j) {
        const std::array<double, 5>& v = sums->values[first + static_cast<std::size_t>(j)];
        for (int k = 0; k < 5; ++k) jcdb::AppendValue(lists[k], v[static_cast<std::size_t>(k)]);
      }
      for (const std::wstring& l : lists) w.Text(l);
      w.Int(2).Exec();
    }
  });
}
