// The strips made for the columns, walls, grid lines, foundation beams and panels standing on the raft regions.
#include "model/RaftRegions.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "stages/CurrentRun.h"
#include "fea/CFsbModel.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/CSpatialIndex.h"
#include "winapi/Threads.h"

namespace {

// Works for any array whose members keep column indices in m_aColumn; BuildRaftStrips asks it of
// both m_aDuji and m_aDais. Null members are passed over, and an empty array gives false.
template <class LIST>
bool ListsIndex(const LIST& members, int index) {
  for (INT_PTR i = 0; i < members.GetSize(); ++i) {
    const auto* member = members[i];
    if (member == nullptr) continue;
    for (INT_PTR k = 0; k < member->m_aColumn.GetSize(); ++k)
      if (member->m_aColumn[k] == index) return true;
  }
  return false;
}

template <class LIST>
bool ListsWall(const LIST& members, int index) {
  for (INT_PTR i = 0; i < members.GetSize(); ++i) {
    const auto* member = members[i];
    if (member == nullptr) continue;
    for (INT_PTR k = 0; k < member->m_aWall.GetSize(); ++k)
      if (member->m_aWall[k] == index) return true;
  }
  return false;
}

// Turns a raft's lID into its position in m_aRaft, because nMainRaftId holds an id while strips
// store positions. The first match wins; -1 means no raft has that id.
int RaftIndexOfId(const CBaseModel& m, int id) {
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i)
    if (m.m_aRaft[i] != nullptr && m.m_aRaft[i]->lID == id) return static_cast<int>(i);
  return -1;
}

// Three passes over the sorted rafts: sub-regions (not those of kind skipKind), main rafts, waterproof
// slabs. Each candidate is assigned once; make(candidate, raft, subRegion, pass) creates its strip.
template <class POINT, class MAKE>
void AssignByRegion(const CBaseModel& m, const std::vector<int>& candidates, POINT point, int skipKind, MAKE make) {
  std::vector<CRaft*> sorted;
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i)
    if (m.m_aRaft[i] != nullptr) sorted.push_back(m.m_aRaft[i]);
  // The sorted order decides overlaps: within a pass, the first raft in it that contains a
  // candidate's point takes the candidate.
  SortRaftsByKind(m, sorted);
  std::vector<char> done(candidates.size(), 0);
  for (int pass = 1; pass <= 3; ++pass) {
    for (const CRaft* r : sorted) {
      const bool sub = r->nMainRaftId != -1 && r->nMainRaftId != -2;
      // Sorts rafts into passes by nMainRaftId: with 7 (the id of a main raft) sub is true and
      // only pass 1 goes on, with -1 only pass 2, with -2 only pass 3.
      if ((pass == 1) != sub) continue;
      if (pass == 2 && r->nMainRaftId != -1) continue;
      if (pass == 3 && r->nMainRaftId != -2) continue;
      int parent = -1;
      if (pass == 1) {
        // Leaving the region here does not mark its candidates done, so the main raft or a
        // waterproof slab can still take them in a later pass. The same holds when the parent id
        // is not found.
        if (r->nCeng == skipKind) continue;
        parent = RaftIndexOfId(m, r->nMainRaftId);
        if (parent < 0) continue;
      }
      for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (done[k] || !r->m_poly.PtIn(point(candidates[k]), xTol::kTolDefault)) continue;
        // Marked before the thickness test below, so a point in a zero-thickness sub-region gets
        // no strip at all: the main raft around it will not pick it up in pass 2.
        done[k] = 1;
        if (pass == 1) {
          if (!IsZeroThickSubRaft(*r)) make(candidates[k], parent, r->m_nIndex, pass);
        } else {
          make(candidates[k], r->m_nIndex, -1, pass);
        }
      }
    }
  }
}

template <class STRIP>
void Fill(const CBaseModel& m, STRIP& s, int raft, int subRaft) {
  // raft must be a valid position of a non-null raft, since it is dereferenced unchecked. A main
  // id of -2 marks the strip as one of the waterproof slab.
  s.bFsb = m.m_aRaft.GetAt(raft)->nMainRaftId == -2 ? 1 : 0;
  s.nMainRaft = raft;
  s.nSubRaft = subRaft;
  s.dThick = 0.0;
  // Called last, when the raft, sub-region and slab flag of the strip are already set.
  s.GetThick(m);
}

}  // namespace

namespace {

// Strips made while a batch is open are searched side by side when it runs and then taken one by one
// in the order they were made (taking marks plates that later strips test): as if made in turn.
class StripBatch {
 public:
  using Step = std::function<void(StripPlateSearch&)>;
  // Batches nest: opening one remembers the batch open before it, and the destructor puts that one
  // back. The destructor does not run queued strips, so Run must come before the batch goes out of
  // scope.
  explicit StripBatch(CBaseModel& model) : m_model(model), m_outer(s_open) { s_open = this; }
  ~StripBatch() { s_open = m_outer; }
  StripBatch(const StripBatch&) = delete;
  StripBatch& operator=(const StripBatch&) = delete;

  // Searches and takes at once when no batch is open.
  static void Add(Step search, Step take) {
    if (s_open == nullptr) {
      StripPlateSearch found;
      search(found);
      take(found);
      return;
    }
    s_open->m_strips.push_back({std::move(search), std::move(take)});
  }

  void Run() {
    // The plate buckets are built here, on the calling thread, before the parallel searches start.
    if (m_model.m_pSpatialIndex != nullptr) m_model.m_pSpatialIndex->BuildPlateBuckets();
    // One result per strip, sized beforehand, so each search writes to its own slot and the take
    // loop can read them in queue order whichever search ended first.
    std::vector<StripPlateSearch> found(m_strips.size());
    RunParallel(static_cast<int>(m_strips.size()), 4, [&](int i) { m_strips[i].search(found[i]); });
    for (std::size_t i = 0; i < m_strips.size(); ++i) m_strips[i].take(found[i]);
    // Emptying the queue leaves the batch open, so the same batch serves the next kind of strip.
    m_strips.clear();
  }

 private:
  struct Strip {
    Step search, take;
  };
  static inline StripBatch* s_open = nullptr;
  CBaseModel& m_model;
  StripBatch* m_outer;
  std::vector<Strip> m_strips;
};

}  // namespace

void AddColumnSlab(const StripModels& in, int column, int raft, int subRaft, int onFooting) {
  if (raft < 0) return;
  CBaseModel& m = in.model;
  CColumnSlab* s = new CColumnSlab();
  m.m_aColumnSlab.Add(s);
  // The id is the strip's position in its array, as it has just been added at the end. Members
  // refer to their strip by this number, so the array must keep its order.
  s->nId = static_cast<int>(m.m_aColumnSlab.GetSize()) - 1;
  s->nColumn = column;
  s->nFlag = onFooting ? 1 : 0;
  Fill(m, *s, raft, subRaft);
  StripBatch::Add(
      [s, in](StripPlateSearch& f) {
        // The search is handed the models without the plate marks; only the take step below passes
        // them on, and takes run one at a time.
        s->SearchPlates(StripModels{in.model, in.fsb, in.services}, f);
      },
      [s, column, in](StripPlateSearch& f) {
        s->TakePlates(in, f);
        // The column learns its strip only in the take step, so with a batch open m_nColumnSlab is
        // not set until Run.
        in.model.m_aColumn.GetAt(column)->m_nColumnSlab = s->nId;
      });
}

void AddWallSlab(const StripModels& in, int wall, int raft, int subRaft, int onFooting) {
  CBaseModel& m = in.model;
  CWallSlab* s = new CWallSlab();
  m.m_aWallSlab.Add(s);
  s->nId = static_cast<int>(m.m_aWallSlab.GetSize()) - 1;
  s->nWall = wall;
  s->nFlag = onFooting ? 1 : 0;
  Fill(m, *s, raft, subRaft);
  StripBatch::Add(
      [s, in](StripPlateSearch& f) {
        s->SearchPlates(StripModels{in.model, in.fsb, in.services}, f);
      },
      [s, wall, in](StripPlateSearch& f) {
        s->TakePlates(in, f);
        in.model.m_aShearWall.GetAt(wall)->m_nWallSlab = s->nId;
      });
}

void AddGridSlab(const StripModels& in, int line, int raft, int subRaft) {
  CBaseModel& m = in.model;
  CGridSlab* s = new CGridSlab();
  m.m_aGridSlab.Add(s);
  s->nId = static_cast<int>(m.m_aGridSlab.GetSize()) - 1;
  s->nZivLine = line;
  Fill(m, *s, raft, subRaft);
  StripBatch::Add(
      [s, in](StripPlateSearch& f) {
        s->SearchPlates(StripModels{in.model, in.fsb, in.services}, f);
      },
      [s, line, in](StripPlateSearch& f) {
        s->TakePlates(in, f);
        in.model.m_aZivLine.GetAt(line)->SetGridSlab(s->nId);
      });
}

void AddDiliangSlab(const StripModels& in, int beam, int raft, int subRaft) {
  CBaseModel& m = in.model;
  CDiliangSlab* s = new CDiliangSlab();
  m.m_aDiliangSlab.Add(s);
  s->nId = static_cast<int>(m.m_aDiliangSlab.GetSize()) - 1;
  s->nDiliang = beam;
  Fill(m, *s, raft, subRaft);
  // Beam strips bypass the batch and find their plates at once. That keeps the order only while no
  // earlier strip is waiting in the queue.
  s->FindPlates(in);
  m.m_aDiliang.GetAt(beam)->m_nSlab = s->nId;
}

void AddRoomSlab(const StripModels& in, int room, int raft, int subRaft) {
  CBaseModel& m = in.model;
  CRoomSlab* s = new CRoomSlab();
  m.m_aRoomSlab.Add(s);
  s->nId = static_cast<int>(m.m_aRoomSlab.GetSize()) - 1;
  s->nRoom = room;
  Fill(m, *s, raft, subRaft);
  CZivRoom* panel = m.m_aZivRoom.GetAt(room);
  const double angle = m.m_aRaft.GetAt(raft)->dRebarAngle;
  // An angle of -9998 or below counts as not given: at -9999 the panel keeps its own m_dAng, at 30
  // it takes 30.
  if (angle > -9998.0) panel->m_dAng = angle;
  StripBatch::Add(
      [s, in](StripPlateSearch& f) {
        s->SearchOwnPlates(StripModels{in.model, in.fsb, in.services}, f);
      },
      [s, panel, in](StripPlateSearch& f) {
        s->TakeOwnPlates(in, f);
        panel->m_nRoomSlab = s->nId;
      });
}

// The order of the kinds matters, because plates marked by one strip are left by later ones:
// columns come first, then walls, grid lines, foundation beams and panels.
void BuildRaftStrips(CBaseModel& model, CFsbModel* fsb) {
  CBaseModel* m = &model;
  // The plates a strip has taken, of either model: later strips leave them.
  std::vector<int> plateMarks(static_cast<size_t>(model.m_aFeaPlate.GetSize()), 0);
  std::vector<int> fsbPlateMarks(static_cast<size_t>(fsb != nullptr ? fsb->m_aFeaPlate.GetSize() : 0), 0);
  const CStripPlateServices services = FeaStripPlateServices();
  // The strips hold raw pointers into the two mark vectors, so these must neither be resized nor
  // go out of scope before the last Run. An empty vector is passed as null.
  const StripModels in{model, fsb, services, plateMarks.empty() ? nullptr : plateMarks.data(),
                       fsbPlateMarks.empty() ? nullptr : fsbPlateMarks.data()};
  StripBatch batch(model);

  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    const CColumn* c = m->m_aColumn[i];
    if (c == nullptr || c->m_nRaft == -1) continue;
    const int index = static_cast<int>(i);
    // Set when any member of either array lists the column, whatever kind of raft it stands on;
    // walls get the flag only in pass 3.
    const int onFooting = ListsIndex(m->m_aDuji, index) || ListsIndex(m->m_aDais, index) ? 1 : 0;
    AddColumnSlab(in, index, c->m_nRaft, c->m_nSubRaft, onFooting);
  }
  batch.Run();

  std::vector<int> walls;
  for (INT_PTR i = 0; i < m->m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m->m_aShearWall[i];
    const CZivLine* g = (w->ngrid >= 0 && w->ngrid < m->m_aZivLine.GetSize()) ? m->m_aZivLine[w->ngrid] : nullptr;
    // A wall on a grid line that carries a foundation beam gets no wall strip. A wall whose ngrid
    // is out of range has no line to test and stays a candidate.
    if (g != nullptr && g->GetElemOnGrid()->m_nDiliang != -1) continue;
    walls.push_back(static_cast<int>(i));
  }
  AssignByRegion(
      model, walls, [m](int w) { return m->m_aShearWall[w]->m_pt; }, -1000,
      [m, &in](int w, int raft, int sub, int pass) {
        const int onFooting = pass == 3 && (ListsWall(m->m_aDuji, w) || ListsWall(m->m_aDais, w)) ? 1 : 0;
        AddWallSlab(in, w, raft, sub, onFooting);
      });
  batch.Run();

  std::vector<int> lines;
  for (INT_PTR i = 0; i < m->m_aZivLine.GetSize(); ++i) {
    const CZivLine* g = m->m_aZivLine[i];
    // A grid line needs its strip flag and must carry neither wall nor foundation beam.
    if (!g->GetStripFlag() || g->GetElemOnGrid()->m_nWall != -1 || g->GetElemOnGrid()->m_nDiliang != -1) continue;
    lines.push_back(static_cast<int>(i));
  }
  AssignByRegion(
      model, lines,
      [m](int g) {
        const CZivLine* line = m->m_aZivLine[g];
        // The midpoint alone decides the region, so a line crossing two regions gets one strip, in
        // the region that holds its middle.
        return line->IsArcGrid() ? line->GetArc2d().PointAt(0.5) : line->GetLine2d().PointAt(0.5);
      },
      2, [&in](int g, int raft, int sub, int) { AddGridSlab(in, g, raft, sub); });
  // Must run before the beams below, which take their plates immediately.
  batch.Run();

  std::vector<int> beams;
  for (INT_PTR i = 0; i < m->m_aDiliang.GetSize(); ++i) beams.push_back(static_cast<int>(i));
  AssignByRegion(
      model, beams, [m](int b) { return m->m_aDiliang[b]->m_pt; }, -1000,
      [&in](int b, int raft, int sub, int) { AddDiliangSlab(in, b, raft, sub); });

  std::vector<int> rooms;
  for (INT_PTR i = 0; i < m->m_aZivRoom.GetSize(); ++i)
    if (m->m_aZivRoom[i] != nullptr) rooms.push_back(static_cast<int>(i));
  AssignByRegion(
      model, rooms, [m](int r) { return m->m_aZivRoom[r]->m_ptCenter; }, 2,
      [&in](int r, int raft, int sub, int) { AddRoomSlab(in, r, raft, sub); });
  // Sets m_nRoomSlab of the queued panels. Without it the loop below would find -1 there and
  // delete them.
  batch.Run();

  // Panels without a room slab leave the model; the others are renumbered.
  CZivRoomArray& panels = m->m_aZivRoom;
  // Runs backwards because RemoveAt shifts the later entries down.
  for (INT_PTR i = panels.GetSize() - 1; i >= 0; --i) {
    CZivRoom* room = panels[i];
    if (room == nullptr || room->m_nRoomSlab != -1) continue;
    if (m->m_pBaseMap != nullptr)
      for (auto& entry : m->m_pBaseMap->m_mapLineRoom) {
        auto& v = entry.second;
        // The line-to-room map holds raw pointers, so the panel is taken out of its lists before
        // it is deleted.
        v.erase(std::remove(v.begin(), v.end(), room), v.end());
      }
    panels.RemoveAt(i);
    delete room;
  }
  for (INT_PTR i = 0; i < panels.GetSize(); ++i) {
    CZivRoom* room = panels[i];
    if (room == nullptr) continue;
    room->m_nIndex = static_cast<int>(i);
    // Strips refer to panels by position: if panel 1 of 0, 1, 2 is removed, panel 2 becomes 1 and
    // its strip's nRoom changes from 2 to 1.
    if (room->m_nRoomSlab >= 0 && room->m_nRoomSlab < m->m_aRoomSlab.GetSize())
      m->m_aRoomSlab[room->m_nRoomSlab]->nRoom = static_cast<int>(i);
  }
}
