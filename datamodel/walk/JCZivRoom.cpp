/*
 * Builds and draws the rooms of the grid, copies rooms and grid slabs, and finds the closed loops
 * of grid lines within a raft. Rooms and slabs keep indices into the model's lists and resolve
 * them through the owning model when used. Drawing relies on the stored outline, so CalcuPos has
 * to run after the nodes are placed or moved. The loop search picks the lines, numbers their end
 * nodes locally, lets kovZiv form the areas and translates the edges back into line indices.
 */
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
#include "model/SharedHelpers.h"
#include "common/CommonGeom.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/JCRaft.h"

namespace {

// Raises when the object has no model, for callers that cannot go on without one. GetRoomSlabPtr
// asks GetBaseModel itself because it can answer null.
JCBaseModel& RoomModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

// The target is emptied first, so source and target must be different arrays; the self-assignment
// test in operator= ensures that.
void CopyInts(const CArray<int, int>& from, CArray<int, int>& to) {
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

// Starts with a fresh JCObject part and lets the assignment copy the members it names. The model
// link is not among them, so a copy needs SetJCModel before its indices can be resolved.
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

// Takes the corners in the order of m_aNodes and drops their height. The indices must be valid in
// the node list. m_ptCenter is not updated here.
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

// The limit is in radians, about 0.06 degrees; smaller turns count as unedited.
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
  // The rows lie next to each other in memory, so the array is copied as one run of 8 values.
  std::copy(&o.m_fCrackM[0][0], &o.m_fCrackM[0][0] + 8, &m_fCrackM[0][0]);
  return *this;
}

JCGridSlab::~JCGridSlab() = default;

JCZivLine* JCGridSlab::GetZivLinePtr() const { return RoomModel(*this).m_ZivLineArray.GetAt(m_nZivLine); }

// Both result vectors are appended to, not cleared. Nothing is added when the model or raft is
// missing, or when there are no nodes or no lines.
void CollectGridLinesInRaft(JCModel* root, JCBaseEle* raft, std::vector<std::vector<int>>& outlines,
                            std::vector<int>& inside) {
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
    // Skips entries that were in the vector before the call: with 3 old and 2 new ones, k = 0
    // reads position 5 - 2 + 0 = 3, the first new line.
    edgeLine.push_back(inside[inside.size() - lines.size() + k]);
  }
  std::vector<std::vector<int>> areas;
  kovZiv::FormCloseAreaOutline(points, edges, 2, areas);
  for (const std::vector<int>& area : areas) {
    if (area.size() < 3) continue;
    std::vector<int> outline;
    // Edge numbers in an area count from 1, hence the shift before the lookup.
    for (int e : area) outline.push_back(edgeLine[e - 1]);
    outlines.push_back(std::move(outline));
  }
}

// Joins the loops end to end without separators, so the caller cannot tell where one stops;
// CollectGridLinesInRaft keeps them apart.
void GetRaftGridLoops(JCModel* root, JCBaseEle* raft, std::vector<int>& loops, std::vector<int>& inside) {
  std::vector<std::vector<int>> outlines;
  CollectGridLinesInRaft(root, raft, outlines, inside);
  for (const std::vector<int>& outline : outlines) loops.insert(loops.end(), outline.begin(), outline.end());
}

// Drawing.
namespace {

std::uint64_t RoomLayer(JCZiziRedave* dc, int handle) { return dc->m_pLayer->m_hLayer[handle]; }

int AddRoomOutline(const gePolygon2d& poly, std::uint64_t* id) {
  std::vector<double> xs, ys;
  for (int i = 0; i < poly.NumVerts(); ++i) {
    xs.push_back(poly[i].x);
    ys.push_back(poly[i].y);
  }
  return GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), id, 1);
}

// id by reference: read after rc, so the adding call may stand in the argument list.
void TagRoom(int rc, const std::uint64_t& id, int number) {
  // A non-zero code means nothing was drawn, so there is no object to tag.
  if (rc != 0) return;
  huxXDataArray data;
  data.Add(huxXData(number, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, L"qz_ZivRoom", data);
}

}  // namespace

void JCZivRoom::Draw(JCZiziRedave* dc) {
  const JCBasePrinter* p = dc->m_pPrinter;
  if (p->m_nModelScope == 0 || p->m_nModelScope == 1) {
    const JCRoomSlab* slab = GetRoomSlabPtr();
    if (!slab) return;  // without its slab the room's region is unknown
    // A parent id of -2 marks a waterproof-slab raft. The slab's m_nMainRaft must be a valid index
    // in the raft list.
    const bool fsb = RoomModel(*this).m_RaftArray.GetAt(slab->m_nMainRaft)->m_nParentID == -2;
    // Scope 0 leaves out waterproof-slab rooms and scope 1 leaves out all others; any other scope
    // skips this test and draws both.
    if ((p->m_nModelScope == 0) == fsb) return;
  }
  if (p->m_bZivRoom) DrawZivRoom(dc);
  if (p->m_bZivRoomID) DrawID(dc);
  if (p->m_nDisplayMode == 804 || p->m_nDisplayMode == 852)
    DrawRoomAngle(dc);
  else if (p->m_nDisplayMode == 1006)
    DrawRange(dc);
}

void JCZivRoom::DrawZivRoom(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(RoomLayer(dc, JCBaseLayer::kRoom));
  std::uint64_t id = 0;
  TagRoom(AddRoomOutline(m_Poly, &id), id, m_nIndex);
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x200)) {
    const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
    // The axes follow the room angle: at angle 0 they are (1, 0) and (0, 1).
    dc->DrawLocalSystem(m_ptCenter, geVector2d(c, s), geVector2d(-s, c), 200.0);
  }
}

void JCZivRoom::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(RoomLayer(dc, JCBaseLayer::kRoom));
  const double h = 0.8 * dc->m_dTextHeight;
  // Works on a copy because AngleTo14 changes the variable it is given, and the room's own angle
  // must stay as it is.
  double angle = m_dAngle;
  AngleTo14(angle);
  CString text;
  text.Format(L"%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 33, RoomLayer(dc, JCBaseLayer::kTextStyle), h, angle);
  GraphicFunc::AddCircle2d(m_ptCenter.x, m_ptCenter.y, h, nullptr);
}

void JCZivRoom::DrawRoomAngle(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(RoomLayer(dc, JCBaseLayer::kRoom));
  CString text;
  // The angle is shown in whole degrees, so pi / 6 reads "30".
  text.Format(L"%.0f", m_dAngle * 180.0 / 3.14159265358979323846);
  std::uint64_t id = 0;
  TagRoom(GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, &id, 33, RoomLayer(dc, JCBaseLayer::kTextStyle),
                               0.8 * dc->m_dTextHeight, m_dAngle),
          id, m_nIndex);
  if (IsAngleEdited()) GraphicFunc::ClearOverrideColor();
}

// A room without a slab gets no extent, even if its outline is filled.
void JCZivRoom::DrawRange(JCZiziRedave* dc) {
  if (!GetRoomSlabPtr()) return;
  GraphicFunc::SetCurrentLayer(RoomLayer(dc, JCBaseLayer::kExtent));
  gePolygon2d copy = m_Poly;
  AddRoomOutline(copy, nullptr);
}

// Tests against the stored outline, so CalcuPos must have filled it.
int IsGridLineInRoom(JCZivLine& line, JCZivRoom& room) { return IsGridLineInPolygon(line, room.m_Poly); }
