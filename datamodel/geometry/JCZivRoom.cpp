#include "geometry/JCZivRoom.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "geometry/JCGridSlab.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/RaftGridLoops.h"
#include "geometry/kovZiv.h"
#include "members/JCRoomSlab.h"
#include "model/JCBaseModel.h"
#include "readers/SharedHelpers.h"

namespace {

JCBaseModel& RoomModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

void CopyInts(const CArray<int, int>& from, CArray<int, int>& to) {
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

JCZivRoom::JCZivRoom(const JCZivRoom& o) : JCObject() { *this = o; }

JCZivRoom& JCZivRoom::operator=(const JCZivRoom& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nRoomSlab = o.m_nRoomSlab;
  m_dAngle = o.m_dAngle;
  m_Poly = o.m_Poly;
  m_ptCenter = o.m_ptCenter;
  CopyInts(o.m_aGrids, m_aGrids);
  CopyInts(o.m_aNodes, m_aNodes);
  return *this;
}

JCZivRoom::~JCZivRoom() = default;

void JCZivRoom::CalcuPos() {
  m_Poly.RemoveAll();
  JCBaseModel& m = RoomModel(*this);
  for (INT_PTR i = 0; i < m_aNodes.GetSize(); ++i) {
    const gePoint3d& p = m.m_ZivNodeArray.GetAt(m_aNodes[i])->GetPos();
    m_Poly.Add(gePoint2d(p.x, p.y));
  }
}

JCRoomSlab* JCZivRoom::GetRoomSlabPtr() const {
  JCBaseModel* m = GetBaseModel();
  if (!m || m_nRoomSlab < 0 || m_nRoomSlab >= m->m_RoomSlabArray.GetSize()) return nullptr;
  return m->m_RoomSlabArray.GetAt(m_nRoomSlab);
}

int JCZivRoom::IsAngleEdited() const { return std::fabs(m_dAngle) > 0.001 ? 1 : 0; }

JCGridSlab::JCGridSlab(const JCGridSlab& o) : JCObject() { *this = o; }

JCGridSlab& JCGridSlab::operator=(const JCGridSlab& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nZivLine = o.m_nZivLine;
  m_nValue1 = o.m_nValue1;
  m_nValue2 = o.m_nValue2;
  m_dValue = o.m_dValue;
  m_Sect1 = o.m_Sect1;
  m_Sect2 = o.m_Sect2;
  std::copy(o.m_dReserved, o.m_dReserved + 4, m_dReserved);
  return *this;
}

JCGridSlab::~JCGridSlab() = default;

JCZivLine* JCGridSlab::GetZivLinePtr() const { return RoomModel(*this).m_ZivLineArray.GetAt(m_nZivLine); }

void GetRaftGridLoops(JCModel* root, JCBaseEle* raft, std::vector<int>& loops, std::vector<int>& inside) {
  JCBaseModel* m = root ? root->GetBaseModel() : nullptr;
  if (!m || !raft || m->m_ZivNodeArray.GetSize() == 0 || m->m_ZivLineArray.GetSize() == 0) return;
  std::vector<JCZivLine*> lines;
  for (INT_PTR i = 0; i < m->m_ZivLineArray.GetSize(); ++i) {
    JCZivLine* line = m->m_ZivLineArray.GetAt(i);
    if (line && IsGridLineInRoom(*line, *raft)) {
      inside.push_back(static_cast<int>(i));
      lines.push_back(line);
    }
  }
  // End nodes in order of first appearance, numbered locally from 0.
  std::map<int, int> local;
  std::vector<std::pair<float, float>> points;
  auto localOf = [&](int node, const gePoint2d& p) {
    auto [it, added] = local.emplace(node, static_cast<int>(points.size()));
    if (added) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return it->second;
  };
  std::vector<std::pair<int, int>> edges;
  std::vector<int> edgeLine;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    gePoint2dArray& pts = lines[k]->GetPosArray();
    const int a = localOf(lines[k]->GetBgZivNode(), pts.GetAt(0));
    const int b = localOf(lines[k]->GetEdZivNode(), pts.GetAt(1));
    edges.emplace_back(a + 1, b + 1);
    edgeLine.push_back(inside[inside.size() - lines.size() + k]);
  }
  std::vector<std::vector<int>> areas;
  kovZiv::FormCloseAreaOutline(points, edges, 2, areas);
  for (const std::vector<int>& area : areas) {
    if (area.size() < 3) continue;
    for (int e : area) loops.push_back(edgeLine[e - 1]);
  }
}
