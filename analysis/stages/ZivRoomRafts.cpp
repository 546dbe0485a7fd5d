// CZivRoom's plate directions; rooms bounded by the rafts' marked grid lines; a raft's bounding grid lines.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/kovZiv.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivRoom.h"

// The slab's plate numbers index either the fsb model's plates or the main model's, as its bFsb
// flag says. An fsb slab without an fsb model is left alone, because its numbers would hit
// unrelated plates in the main list.
void CZivRoom::SetAngleToPlates(const CBaseModel& m, const CFsbModel* fsb) const {
  const CRoomSlab* slab =
      m_nRoomSlab >= 0 && m_nRoomSlab < m.m_aRoomSlab.GetSize() ? m.m_aRoomSlab[m_nRoomSlab] : nullptr;
  if (slab == nullptr) return;
  const CFeaPlateArray* plates = nullptr;
  if (slab->bFsb != 0)
    plates = fsb != nullptr ? &fsb->m_aFeaPlate : nullptr;
  else
    plates = &m.m_aFeaPlate;
  if (plates == nullptr) return;
  // The method is const for the room, yet it writes m_dAngle into the plates it finds. Null plates
  // are skipped.
  for (int k = 0; k < slab->arrPlate.GetSize(); ++k)
    if (CFeaPlate* p = (*plates)[slab->arrPlate[k]]) p->m_dAngle = m_dAng;
}

namespace {

// First raft holding both ends of the line; null when none.
const CRaft* RaftOfLine(const CBaseModel& m, const CZivLine& line) {
  const gePoint2d a = line.GetLine2d().Point1(), b = line.GetLine2d().Point2();
  for (int r = 0; r < m.m_aRaft.GetSize(); ++r) {
    const CRaft* raft = m.m_aRaft[r];
    if (raft != nullptr && raft->m_poly.PtIn(a, xTol::kTolApprox) != 0 && raft->m_poly.PtIn(b, xTol::kTolApprox) != 0)
      return raft;
  }
  return nullptr;
}

// A negative node number means no node and is answered with false, so callers can pass a line's
// end without testing it.
bool RoomNodeHasColumn(const CBaseModel& m, int node) {
  if (node < 0) return false;
  const CZivNode* n = m.m_aZivNode[node];
  return n != nullptr && n->GetElemOnNode() != nullptr && n->GetElemOnNode()->m_nColumn >= 0;
}

// Closed areas of the graph of the given lines: each as (its line indexes, its grid nodes).
struct ZivRoomArea {
  std::vector<int> lines, nodes;
};

std::vector<ZivRoomArea> CloseAreas(const CBaseModel& m, const std::vector<int>& lines, int mode) {
  std::map<int, int> vertexOf;  // grid node -> vertex number
  std::vector<int> nodeOf;
  std::vector<std::pair<float, float>> vertices;
  auto vertex = [&](int node, const gePoint2d& p) {
    const auto it = vertexOf.find(node);
    // A node met again returns its first number. This is what joins lines at shared nodes: closure
    // depends on node numbers, not on equal coordinates.
    if (it != vertexOf.end()) return it->second;
    const int v = static_cast<int>(vertices.size());
    vertexOf[node] = v;
    nodeOf.push_back(node);
    vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return v;
  };
  std::vector<std::pair<int, int>> edges;
  for (int g : lines) {
    const CZivLine& l = *m.m_aZivLine[g];
    const int s = vertex(l.GetBgZivNode(), l.GetLine2d().Point1());
    const int e = vertex(l.GetEdZivNode(), l.GetLine2d().Point2());
    // Edge ends are numbered from 1 here, while nodeOf and vertices count from 0.
    edges.emplace_back(s + 1, e + 1);
  }
  std::vector<std::vector<int>> areas;
  kovZiv::FormCloseAreaOutline(vertices, edges, mode, areas);
  std::vector<ZivRoomArea> out;
  for (const std::vector<int>& a : areas) {
    if (a.size() < 3) continue;
    ZivRoomArea area;
    // An area names its edges from 1, so entry 2 is lines[1]. This works because edges holds
    // exactly one entry per line, in the same order.
    for (int e : a) area.lines.push_back(lines[static_cast<size_t>(e - 1)]);
    std::vector<int> seq;
    kovZiv::GetAreaPoints(edges, a, seq);
    // The points from GetAreaPoints are used as vertex numbers from 0, unlike the edge numbers
    // above.
    for (int v : seq) area.nodes.push_back(nodeOf[static_cast<size_t>(v)]);
    out.push_back(std::move(area));
  }
  return out;
}

}  // namespace

// Sets a flag of 0 or 1 per grid line. A line with a wall or m_nDiliang element is marked by
// itself. If a line of the axis has a wall or a column at an end, the line chains of that axis are
// marked as well, bare lines included.
void MarkRoomLines(const CBaseModel& m, std::vector<int>& flags) {
  const int lines = static_cast<int>(m.m_aZivLine.GetSize());
  flags.assign(static_cast<size_t>(lines), 0);
  std::vector<std::vector<int>> byAxis(static_cast<size_t>(m.m_aZivAxis.GetSize()));
  for (int g = 0; g < lines; ++g) {
    const CZivLine* l = m.m_aZivLine[g];
    if (l == nullptr || RaftOfLine(m, *l) == nullptr) continue;
    const int axis = l->GetAxisID();
    // A line without a valid axis stays unmarked, even when it carries a wall.
    if (axis < 0 || axis >= static_cast<int>(byAxis.size())) continue;
    std::vector<int>& list = byAxis[static_cast<size_t>(axis)];
    if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
  }
  for (const std::vector<int>& list : byAxis) {
    bool wall = false, column = false;
    for (int g : list) {
      const CZivLine& l = *m.m_aZivLine[g];
      const CElemOnGrid* on = l.GetElemOnGrid();
      const bool hasWall = on != nullptr && on->m_nWall >= 0;
      if (hasWall || (on != nullptr && on->m_nDiliang >= 0)) flags[static_cast<size_t>(g)] = 1;
      wall = wall || hasWall;
      column = column || RoomNodeHasColumn(m, l.GetBgZivNode()) || RoomNodeHasColumn(m, l.GetEdZivNode());
    }
    // An axis with m_nDiliang elements alone stops here: its own lines keep their marks but no
    // chain is extended from them.
    if (!wall && !column) continue;
    std::vector<std::vector<int>> chainLines, chainNodes;
    CZivAxis::GetLineChains(m, list, chainLines, chainNodes);
    for (const std::vector<int>& chain : chainLines)
      for (int g : chain) flags[static_cast<size_t>(g)] = 1;
  }
}

// Marks the lines, closes them into areas, adds one room per area, drops rooms over openings and
// numbers the rest. Rooms are appended to m_aZivRoom, so those already there stay in the list and
// pass through the opening test and the numbering too.
void BuildZivRooms(CBaseModel& m) {
  if (m.m_aZivNode.GetSize() == 0 || m.m_aZivLine.GetSize() == 0) return;
  std::vector<int> flags;
  MarkRoomLines(m, flags);
  std::vector<int> marked;
  for (int g = 0; g < m.m_aZivLine.GetSize(); ++g) {
    // The mark is stored on the line as well, so the strip flag of each existing line is
    // rewritten, to 0 where it is unmarked.
    if (m.m_aZivLine[g] != nullptr) m.m_aZivLine[g]->SetStripFlag(flags[static_cast<size_t>(g)]);
    if (flags[static_cast<size_t>(g)] != 0) marked.push_back(g);
  }
  for (const ZivRoomArea& a : CloseAreas(m, marked, 1)) {
    if (a.nodes.size() < 3) continue;
    CZivRoom* room = new CZivRoom();
    for (int g : a.lines) room->m_aGrid.Add(g);
    for (int n : a.nodes) {
      room->m_poly.Add(m.m_aZivNode[n]->GetPos().To2d());
      room->m_aNode.Add(n);
    }
    // The centre can be taken only once the polygon is complete; the opening test below relies on
    // it.
    room->m_ptCenter = room->m_poly.BaryCenter();
    m.m_aZivRoom.Add(room);
  }
  // Panels in openings of the rafts are removed.
  for (INT_PTR i = m.m_aZivRoom.GetSize() - 1; i >= 0; --i) {
    // The list is walked from the end, so RemoveAt shifts only rooms already visited.
    CZivRoom* room = m.m_aZivRoom[i];
    if (room == nullptr) continue;
    for (int r = 0; r < m.m_aRaft.GetSize(); ++r) {
      const CRaft* raft = m.m_aRaft[r];
      // An opening is a raft entry whose nMainRaftId is neither -1 nor -2, thinner than 0.1, with
      // nCeng neither 2 nor 3. The room goes when its centre lies in it; a partial overlap that
      // misses the centre leaves it.
      if (raft == nullptr || raft->nMainRaftId == -1 || raft->nMainRaftId == -2 || raft->thick >= 0.1 ||
          raft->nCeng == 2 || raft->nCeng == 3 || raft->m_poly.PtIn(room->m_ptCenter, xTol::kTolDefault) == 0)
        continue;
      delete room;
      m.m_aZivRoom.RemoveAt(i);
      // The room is deleted at this point, so the search must end before another raft tests its
      // centre.
      break;
    }
  }
  // Numbering comes last because the removals shift positions; afterwards m_nIndex equals the
  // place in the array.
  for (int i = 0; i < m.m_aZivRoom.GetSize(); ++i)
    if (m.m_aZivRoom[i] != nullptr) m.m_aZivRoom[i]->m_nIndex = i;
}

// Adds to both arrays without emptying them. selected receives the lines with both ends in the
// raft, and bound those on the areas closed with mode 2. A line belonging to two returned areas is
// added to bound twice.
void GetRaftBoundLines(const CBaseModel& m, const CRaft& raft, CIntArray& bound, CIntArray& selected) {
  if (m.m_aZivNode.GetSize() == 0 || m.m_aZivLine.GetSize() == 0) return;
  std::vector<int> lines;
  for (int g = 0; g < m.m_aZivLine.GetSize(); ++g) {
    const CZivLine* l = m.m_aZivLine[g];
    if (l == nullptr || raft.m_poly.PtIn(l->GetLine2d().Point1(), xTol::kTolApprox) == 0 ||
        raft.m_poly.PtIn(l->GetLine2d().Point2(), xTol::kTolApprox) == 0)
      continue;
    lines.push_back(g);
    selected.Add(g);
  }
  for (const ZivRoomArea& a : CloseAreas(m, lines, 2))
    for (int g : a.lines) bound.Add(g);
}
