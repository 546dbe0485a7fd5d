// Grid nodes, grid lines, axes and region polygons: construction, copies and geometry.
#include "classlib/CException.h"
#include "geometry/JCElemOnAxis.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCElemOnNode.h"
#include "geometry/JCGridSlab.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "model/JCBaseModel.h"

// The member record exists from construction on, and the Add methods and copies below use it
// without a null check.
JCZivNode::JCZivNode() : m_pElemOnNode(new JCElemOnNode) {}

// The copy gets its own record, so adding members to one node does not alter the other.
JCZivNode::JCZivNode(const JCZivNode& o)
    : JCObject(o),
      m_nIndex(o.m_nIndex),
      m_Pos(o.m_Pos),
      m_nIdOld(o.m_nIdOld),
      m_nJcAdd(o.m_nJcAdd),
      m_pElemOnNode(new JCElemOnNode(*o.m_pElemOnNode)) {}

JCZivNode& JCZivNode::operator=(const JCZivNode& o) {
  if (this == &o) return *this;
  // The new record is built before anything changes. If the allocation throws, the target keeps
  // its old values and its old record.
  auto* record = new JCElemOnNode(*o.m_pElemOnNode);
  JCObject::operator=(o);
  m_nIndex = o.m_nIndex;
  m_Pos = o.m_Pos;
  m_nIdOld = o.m_nIdOld;
  m_nJcAdd = o.m_nJcAdd;
  delete m_pElemOnNode;
  m_pElemOnNode = record;
  return *this;
}

JCZivNode::~JCZivNode() { delete m_pElemOnNode; }

// Column, cap and the like have a single slot, so a later call replaces the earlier number. Walls,
// beams and the other list members accumulate without duplicates.
void JCZivNode::AddColumnToNode(int i) { m_pElemOnNode->m_nColumn = i; }
void JCZivNode::AddDaisToNode(int i) { m_pElemOnNode->m_nDais = i; }
void JCZivNode::AddDujiToNode(int i) { m_pElemOnNode->m_nDuji = i; }
void JCZivNode::AddWallToNode(int i) { m_pElemOnNode->AddWall(i); }
void JCZivNode::AddDiliangToNode(int i) { m_pElemOnNode->AddDiliang(i); }
void JCZivNode::AddLaliangToNode(int i) { m_pElemOnNode->AddLaliang(i); }
void JCZivNode::AddTiaojiToNode(int i) { m_pElemOnNode->AddTiaoji(i); }

JCZivLine::JCZivLine() : m_pElemOnGrid(new JCElemOnGrid) {}

// Vertices, line, arc and storey are absent from this list, so call CalcuZivLinePos on the copy
// before asking for its length or angle.
JCZivLine::JCZivLine(const JCZivLine& o)
    : JCObject(o),
      m_nIndex(o.m_nIndex),
      m_nBgZivNode(o.m_nBgZivNode),
      m_nEdZivNode(o.m_nEdZivNode),
      m_nArcCenter(o.m_nArcCenter),
      m_nAxisID(o.m_nAxisID),
      m_strName(o.m_strName),
      m_nIdOld(o.m_nIdOld),
      m_nJcAdd(o.m_nJcAdd),
      m_nIdRaft(o.m_nIdRaft),
      m_nIdDefYL(o.m_nIdDefYL),
      m_nIdDefYR(o.m_nIdDefYR),
      m_nGridSlab(o.m_nGridSlab),
      m_pElemOnGrid(new JCElemOnGrid(*o.m_pElemOnGrid)) {}

// Vertices, line, arc and storey of the target keep their former values here. Run CalcuZivLinePos
// afterwards so that the geometry follows the newly assigned node numbers.
JCZivLine& JCZivLine::operator=(const JCZivLine& o) {
  if (this == &o) return *this;
  auto* record = new JCElemOnGrid(*o.m_pElemOnGrid);
  JCObject::operator=(o);
  m_nIndex = o.m_nIndex;
  m_nBgZivNode = o.m_nBgZivNode;
  m_nEdZivNode = o.m_nEdZivNode;
  m_nArcCenter = o.m_nArcCenter;
  m_nAxisID = o.m_nAxisID;
  m_strName = o.m_strName;
  m_nIdOld = o.m_nIdOld;
  m_nJcAdd = o.m_nJcAdd;
  m_nIdRaft = o.m_nIdRaft;
  m_nIdDefYL = o.m_nIdDefYL;
  m_nIdDefYR = o.m_nIdDefYR;
  m_nGridSlab = o.m_nGridSlab;
  delete m_pElemOnGrid;
  m_pElemOnGrid = record;
  return *this;
}

JCZivLine::~JCZivLine() { delete m_pElemOnGrid; }

namespace {
// Node n of the owner's base model; CInvalidArgException outside the list.
JCZivNode* NodeAt(const JCObject& o, int n) {
  // Node numbers mean something only within a base model, so a line without one raises the same
  // exception as a bad number.
  JCBaseModel* base = o.GetBaseModel();
  if (base == nullptr) AfxThrowInvalidArgException();
  return base->m_ZivNodeArray.GetAt(n);
}
gePoint2d Plan(JCZivNode* node) { return gePoint2d(node->GetPos().x, node->GetPos().y); }
}  // namespace

void JCZivLine::CalcuZivLinePos() {
  // Both ends are looked up before any member is touched, so a failed lookup leaves the old
  // geometry whole.
  const gePoint2d begin = Plan(NodeAt(*this, m_nBgZivNode));
  const gePoint2d end = Plan(NodeAt(*this, m_nEdZivNode));
  if (m_nArcCenter < 0) {
    m_PosArray.RemoveAll();
    m_PosArray.Add(begin);
    m_PosArray.Add(end);
    m_Line.Set(begin, end);
    return;
  }
  // The centre is also fetched ahead of RemoveAll, for the same reason.
  const gePoint2d centre = Plan(NodeAt(*this, m_nArcCenter));
  m_PosArray.RemoveAll();
  m_PosArray.Add(begin);
  m_PosArray.Add(end);
  // The centre goes last: GetBg_Ed reads the ends at 0 and 1 for straight and arc lines alike, and
  // DrawID expects the centre at 2.
  m_PosArray.Add(centre);
  m_Arc.SetC2P(centre, begin, end, 0);
  // An arc line also keeps its chord in m_Line, which the local axes are drawn from.
  m_Line.Set(begin, end);
}

// Valid only after CalcuZivLinePos has filled the vertex list.
void JCZivLine::GetBg_Ed(gePoint2d& begin, gePoint2d& end) const {
  begin = m_PosArray.GetAt(0);
  end = m_PosArray.GetAt(1);
}

double JCZivLine::GetLength() const { return IsArcGrid() ? m_Arc.Length() : m_Line.Length(); }

double JCZivLine::GetLineAngle() const {
  if (!IsArcGrid()) return m_Line.DirectionAt(0.5);
  // Tangent at the middle of the arc, in the sense of travel.
  const gePoint2d mid = m_Arc.PointAt(0.5);
  // The tangent is the radius turned by 90° towards the direction of travel. With r = (1000, 0) a
  // counter-clockwise arc gives (0, 1000) and a clockwise one (0, -1000).
  const geVector2d r = mid - m_Arc.Center();
  geVector2d t = m_Arc.IsClockwise() ? geVector2d(r.y, -r.x) : geVector2d(-r.y, r.x);
  return geLine2d(mid, mid + t).Direction1();
}

JCZivNode* JCZivLine::GetBgZivPtr() const { return NodeAt(*this, m_nBgZivNode); }
JCZivNode* JCZivLine::GetEdZivPtr() const { return NodeAt(*this, m_nEdZivNode); }

// Unlike the node getters, this reports a missing slab by null and not by an exception, so callers
// must test the result. The default number -1 takes that path.
JCGridSlab* JCZivLine::GetGridSlabPtr() const {
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr || m_nGridSlab < 0 || m_nGridSlab >= base->m_GridSlabArray.GetSize()) return nullptr;
  return base->m_GridSlabArray.GetAt(m_nGridSlab);
}

// The record has one slot for each kind of member on a grid line, and passing -1 marks the slot as
// empty again.
void JCZivLine::AddWallToGrid(int i) { m_pElemOnGrid->m_nShearWall = i; }
void JCZivLine::AddDiliangToGrid(int i) { m_pElemOnGrid->m_nDiliang = i; }
void JCZivLine::AddLaliangToGrid(int i) { m_pElemOnGrid->m_nLaliang = i; }

JCZivAxis::JCZivAxis() : m_pElemOnAxis(new JCElemOnAxis) {}

// Duplicates the grid-line record, so later additions to either axis stay its own.
JCZivAxis::JCZivAxis(const JCZivAxis& o)
    : JCObject(o),
      m_nIndex(o.m_nIndex),
      m_nIdOld(o.m_nIdOld),
      m_nZivNode1(o.m_nZivNode1),
      m_nZivNode2(o.m_nZivNode2),
      m_nIk(o.m_nIk),
      m_strName(o.m_strName),
      m_nCeng(o.m_nCeng),
      m_pElemOnAxis(new JCElemOnAxis(*o.m_pElemOnAxis)) {}

JCZivAxis& JCZivAxis::operator=(const JCZivAxis& o) {
  if (this == &o) return *this;
  // Same order as in the node and line assignments: allocate first, then copy, then delete the old
  // record.
  auto* record = new JCElemOnAxis(*o.m_pElemOnAxis);
  JCObject::operator=(o);
  m_nIndex = o.m_nIndex;
  m_nIdOld = o.m_nIdOld;
  m_nZivNode1 = o.m_nZivNode1;
  m_nZivNode2 = o.m_nZivNode2;
  m_nIk = o.m_nIk;
  m_strName = o.m_strName;
  m_nCeng = o.m_nCeng;
  delete m_pElemOnAxis;
  m_pElemOnAxis = record;
  return *this;
}

JCZivAxis::~JCZivAxis() { delete m_pElemOnAxis; }

JCZivPoly::~JCZivPoly() = default;
