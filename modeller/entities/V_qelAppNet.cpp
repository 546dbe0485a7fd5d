/*
 * Keeps a straight or arc line between two nodes and serves as the anchor for the members standing
 * on it. The record names the end nodes and an optional centre node, while the link list names the
 * members; nodes in turn list the line, so changes of ends and erasing must keep both sides in
 * step. Length, direction, arc points and haunch edges are worked out from the nodes when asked
 * for, and ReDraw builds its line, haunch marks and load texts from them. Haunches need a beam or
 * wall on the line for their width, and a raft, when one is found, for their level.
 */
#include "entities/V_qelAppNet.h"

#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppWall.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_Wall.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Asked for on each call, so lookups follow whichever database is the working one.
w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

}  // namespace

// The field order differs from the one V_qelAppNet::Serialize uses for the same record, and there
// are no version checks, so data written by one cannot be read by the other.
void NetLineData::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring())
    *f << nAxis << nCeng << jcAdd << idGridNode << idStart << idEnd;
  else
    *f >> nAxis >> nCeng >> jcAdd >> idGridNode >> idStart >> idEnd;
}

// Storing writes the full present layout; reading takes the same order but skips fields that older
// data lacks. Data of version 10015, for example, holds jcAdd and the loads but neither id_old nor
// the haunch and raft ids. A skipped field keeps the value the object already had.
void V_qelAppNet::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  if (f->IsStoring()) {
    *f << rec.idGridNode << rec.idStart << rec.idEnd << rec.nAxis << rec.nCeng << rec.jcAdd << id_old;
    links.Serialize(f);
    SerializeDoubles(f, addLoads);
    loads.Serialize(f);
    *f << idDefLeft << idDefRight << idRaft;
    return;
  }
  *f >> rec.idGridNode >> rec.idStart >> rec.idEnd >> rec.nAxis >> rec.nCeng;
  if (g_nDataVersion > 10007) *f >> rec.jcAdd;
  if (g_nDataVersion > 10017) *f >> id_old;
  links.Serialize(f);
  SerializeDoubles(f, addLoads);
  if (g_nDataVersion > 10011) loads.Serialize(f);
  if (g_nDataVersion > 10020) *f >> idDefLeft >> idDefRight >> idRaft;
}

// 0 sets both sides, 1 the left, 2 the right; another value changes nothing.
void V_qelAppNet::SetHaunchId(int which, const w3nUniqueID& id) {
  if (which == 0 || which == 1) idDefLeft = id;
  if (which == 0 || which == 2) idDefRight = id;
}

// Both sides are tested because they may share one definition. The result tells the caller whether
// the line changed.
int V_qelAppNet::ClearHaunchId(const w3nUniqueID& id) {
  int cleared = 0;
  if (idDefLeft == id) idDefLeft = w3nUniqueID::ERR, cleared = 1;
  if (idDefRight == id) idDefRight = w3nUniqueID::ERR, cleared = 1;
  return cleared;
}

w3nDbBlock* V_qelAppNet::GetLeftHaunchDef() const { return Db()->GetBlock(idDefLeft); }
w3nDbBlock* V_qelAppNet::GetRightHaunchDef() const { return Db()->GetBlock(idDefRight); }
V_qelAppRaft* V_qelAppNet::GetRaft() const { return BlockAs<V_qelAppRaft>(idRaft); }

// With a raft given, only that one is tested and nothing is stored. Otherwise the first shown raft
// of region type 0 or 1 that holds an end is returned and remembered in idRaft. One end inside,
// within 0.001, is enough.
V_qelAppRaft* V_qelAppNet::FindOwnerRaft(V_qelAppRaft* raft) {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return nullptr;
  auto holds = [&](const V_qelAppRaft& r) {
    return r.IsPointInOutline({a.x, a.y}, 0.001) != 0 || r.IsPointInOutline({b.x, b.y}, 0.001) != 0;
  };
  if (raft != nullptr) return holds(*raft) ? raft : nullptr;
  if (const w3nDbGroup* rafts = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : rafts->Members()) {
      auto* r = BlockAs<V_qelAppRaft>(id);
      // An id that resolves to no raft gets type -1, which fails the next test before the null
      // pointer is used.
      const int type = r ? r->rec.GetRegionType() : -1;
      if ((type == 0 || type == 1) && IsBlockShown(r) && holds(*r)) {
        idRaft = id;
        return r;
      }
    }
  return nullptr;
}

// Returns half the width of the bearing member, or 0 when there is nothing to haunch. sides[i] is
// -1 for left, 1 for right and 0 for none; the other arrays are filled only where sides[i] is not
// 0, so callers must test it first. May store the raft it finds through FindOwnerRaft.
double V_qelAppNet::HaunchSides(int sides[2], w3nPoint3d starts[2], w3nPoint3d ends[2], double first[2],
                                double second[2]) {
  sides[0] = sides[1] = 0;
  if (!HasHaunch()) return 0.0;
  // The member bearing the haunch: the first beam, else the first wall.
  v_AppEntityBase* member = nullptr;
  double half = 0.0;
  int offset = 0;
  // A beam takes precedence over walls. If its definition cannot be found, the walls are not tried
  // and the result is 0.
  if (auto* beam = dynamic_cast<V_qelAppFBeam*>(FindLinkedMember(kKindFBeam))) {
    // The wider part decides, so the haunch starts at the outermost edge: b 400 and bb 800 give
    // 400.
    if (const auto* d = dynamic_cast<const V_ClsData_Def_FBeam*>(beam->GetDef()))
      member = beam, half = std::max(d->b, d->bb) / 2.0, offset = beam->GetAxisOffset();
  } else {
    auto* wall = dynamic_cast<V_qelAppWall*>(links.FindFirstOfKind(kKindWall));
    if (wall == nullptr) wall = dynamic_cast<V_qelAppWall*>(links.FindFirstOfKind(kKindFillWall));
    if (wall != nullptr) {
      // The wall's range is brought up to date before GetZRange reads it below.
      wall->CalcuZRange();
      if (const auto* d = dynamic_cast<const V_ClsData_Def_Wall*>(wall->GetDef()))
        member = wall, half = d->lW / 2.0, offset = wall->GetAxisOffset();
    }
  }
  if (member == nullptr || half < 1.0) return 0.0;
  double top = 0, z = 0;
  member->GetZRange(top, z);
  V_qelAppRaft* raft = GetRaft();
  // A stored raft that is gone or hidden is replaced by a fresh search. If that finds none either,
  // the level from the member's own range stays.
  if (raft == nullptr || !IsBlockShown(raft)) raft = FindOwnerRaft(nullptr);
  if (raft != nullptr) z = raft->GetRegionLevel(1, 1);
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return 0.0;
  zorPoint2D p{a.x, a.y}, q{b.x, b.y};
  // Moves the axis to the member's centre line before the edges are taken; offsets up to 1 mm are
  // ignored.
  if (std::abs(offset) > 1) OffsetSegment(offset, p, q);
  const double direction = std::atan2(q.y - p.y, q.x - p.x);
  // Shifts both ends square to the line by the half width. For a line from (0,0) to (6000,0) and
  // half 400, the left edge runs at y = 400 and the right at y = -400. A side whose id is not a
  // haunch definition stays 0.
  auto side = [&](int i, int which, w3nDbBlock* def, double angle) {
    const V_ClsData_Def_RaftY* y = AsDefRaftY(def);
    if (y == nullptr) return;
    const double dx = half * std::cos(angle), dy = half * std::sin(angle);
    sides[i] = which;
    first[i] = y->B;
    second[i] = y->H;
    starts[i] = {p.x + dx, p.y + dy, z};
    ends[i] = {q.x + dx, q.y + dy, z};
  };
  side(0, -1, GetLeftHaunchDef(), direction + std::numbers::pi / 2);
  side(1, 1, GetRightHaunchDef(), direction - std::numbers::pi / 2);
  return half;
}

// A point close to the line itself clears both haunches; farther away only the side with the
// nearer edge is cleared.
void V_qelAppNet::RemoveHaunchAtPoint(const zorPoint2D& point) {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return;
  const zorPoint3D p{point.x, point.y, 0.0};
  zorPoint3D foot;
  if (zorMathEx::DistanceToLine(p, {a.x, a.y, 0.0}, {b.x, b.y, 0.0}, foot) < GetScreenDistance(6)) {
    ClearHaunchIds();
    return;
  }
  int sides[2];
  w3nPoint3d from[2], to[2];
  double first[2], second[2];
  HaunchSides(sides, from, to, first, second);
  // A side without a haunch keeps this large distance and so loses to the one present. On a tie
  // the right side is cleared.
  double away[2] = {999999.0, 999999.0};
  for (int i = 0; i < 2; ++i)
    if (sides[i] != 0) away[i] = zorMathEx::DistanceToLine(p, {from[i].x, from[i].y, 0.0}, {to[i].x, to[i].y, 0.0}, foot);
  SetHaunchId(away[0] < away[1] ? 1 : 2, w3nUniqueID::ERR);
}

// Returns 1 when no other line carries straight on past the chosen end (1 the end node, otherwise
// the start), and also when a node is missing. Ends differing by more than 10 mm in height give 0
// with other null. When a continuing line is found, other points to it; after a result of 1 it is
// merely the last link looked at and may be null.
int V_qelAppNet::IsOpenEnd(int end, V_qelAppNet*& other) const {
  other = nullptr;
  V_qelAppNode *s = nullptr, *e = nullptr;
  GetEndNodes(s, e);
  if (s == nullptr || e == nullptr) return 1;
  if (std::abs(s->rec.z - e->rec.z) > 10.0) return 0;
  const V_qelAppNode* at = end == 1 ? e : s;
  const zorPoint3D A{s->rec.x, s->rec.y, 0}, B{e->rec.x, e->rec.y, 0};
  for (const w3nUniqueID& id : at->links.GetLinkedIds()) {
    // The node lists this line too, and it must not count as its own continuation.
    if (id == Getid()) continue;
    auto* line = BlockAs<V_qelAppNet>(id);
    other = line;
    if (line == nullptr) continue;
    V_qelAppNode *c = nullptr, *d = nullptr;
    line->GetEndNodes(c, d);
    if (c == nullptr || d == nullptr) continue;
    // The other line's far end F; it continues this one when the line from here, the other line
    // and the whole run point one way and the run is as long as the two together.
    const V_qelAppNode* far = c == at ? d : c;
    const zorPoint3D F{far->rec.x, far->rec.y, 0};
    const zorPoint3D& from = end == 1 ? A : B;
    const zorPoint3D& to = end == 1 ? B : A;
    auto vec = [](const zorPoint3D& p, const zorPoint3D& q) { return zorVector3D(q.x - p.x, q.y - p.y, 0); };
    const zorVector3D u = vec(from, to), v = vec(to, F), w = vec(from, F);
    // Runs of 3000 and 2000 in one direction span 5000, a difference of 0, so the end is
    // continued. At a right-angled corner 3000 and 4000 span 5000 instead of 7000, and the search
    // goes on.
    if (zorMathEx::VectorsRelation(u, v, w) == 3 && std::abs(w.Length() - u.Length() - v.Length()) <= 0.01)
      return 0;
  }
  return 1;
}

// A line that is registered in the database records undo, moves its id between the nodes' lists
// and has its members updated; one that is not yet registered just stores the ids. The end ids
// held in the members' own records are not rewritten here.
void V_qelAppNet::SetEndNodes(const w3nUniqueID& start, const w3nUniqueID& end, int force) {
  if (!Getid().IsErr() && Db()->GetBlock(Getid()) == this) {
    RecordUndoOf(*this);
    auto relink = [&](const w3nUniqueID& old, const w3nUniqueID& now) {
      // A nonzero force renews the link even for an unchanged node. Removal comes before adding,
      // so that such a node ends up linked.
      if (now == old && force == 0) return;
      if (auto* n = BlockAs<V_qelAppNode>(old)) n->RemoveLinkedId(Getid());
      if (auto* n = BlockAs<V_qelAppNode>(now)) n->AddLinkedId(Getid(), 1);
    };
    relink(rec.idStart, start);
    relink(rec.idEnd, end);
    rec.idStart = start;
    rec.idEnd = end;
    rec.jcAdd = 1;
    // Must follow the assignment of the new ids, since members look up their nodes through this
    // line.
    UpdateLinkedMembers();
    return;
  }
  rec.idStart = start;
  rec.idEnd = end;
  rec.jcAdd = 1;
}

// Undo is recorded before the list changes. The member's own grid id is not set here and must be
// set by the caller.
void V_qelAppNet::AddLinkedId(const w3nUniqueID& id) {
  RecordUndoOf(*this);
  links.AddLinkedId(id);
}

// Kinds other than these four give null. For walls the order of the link list decides between wall
// and fill wall, whereas HaunchSides prefers a wall wherever it stands in the list.
w3nDbBlock* V_qelAppNet::FindLinkedMember(int kind) const {
  if (kind != 128 && kind != 4096 && kind != 256 && kind != 1024) return nullptr;
  if (kind != kKindWall) return links.FindFirstOfKind(kind);
  // Walls and fill walls alike: the first wall entity of either kind.
  for (const w3nUniqueID& id : links.GetLinkedIds())
    if (auto* wall = BlockAs<V_qelAppWall>(id)) return wall;
  return nullptr;
}

// The bits equal the kind numbers: a beam (128) and a member of kind 4096 together give 0x1080.
// Tie beams (1024) set no bit, and ids that no longer resolve are skipped.
int V_qelAppNet::GetLinkedKinds() const {
  int kinds = 0;
  for (const w3nUniqueID& id : links.GetLinkedIds())
    if (const w3nDbBlock* b = Db()->GetBlock(id)) {
      const int k = b->GetMemberKind();
      if (k == 128) kinds |= 0x80;
      if (k == 4096) kinds |= 0x1000;
      if (k == 256) kinds |= 0x100;
    }
  return kinds;
}

// Nothing is altered between opening and closing; the write cycle itself is what tells each member
// that its line has changed.
void V_qelAppNet::UpdateLinkedMembers() {
  for (const w3nUniqueID& id : links.GetLinkedIds())
    if (w3nDbBlock* b = Db()->GetBlock(id)) {
      b->OpenforWrite(true, true);
      b->Close();
    }
}

void V_qelAppNet::GetEndIds(w3nUniqueID& start, w3nUniqueID& end) const {
  start = rec.idStart;
  end = rec.idEnd;
}

void V_qelAppNet::GetEndNodes(V_qelAppNode*& start, V_qelAppNode*& end) const {
  start = BlockAs<V_qelAppNode>(rec.idStart);
  end = BlockAs<V_qelAppNode>(rec.idEnd);
}

// Unlike GetEndIds, an end whose node cannot be found comes back as ERR instead of the stored id.
void V_qelAppNet::GetNodeEntityIds(w3nUniqueID& start, w3nUniqueID& end) const {
  V_qelAppNode *a = nullptr, *b = nullptr;
  GetEndNodes(a, b);
  start = a ? a->Getid() : w3nUniqueID::ERR;
  end = b ? b->Getid() : w3nUniqueID::ERR;
}

// All or nothing: if either node is missing, the result is false and no output is touched.
bool V_qelAppNet::GetEndCoordinates(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const {
  V_qelAppNode *a = nullptr, *b = nullptr;
  GetEndNodes(a, b);
  if (a == nullptr || b == nullptr) return false;
  a->GetCoordinates(x1, y1, z1);
  b->GetCoordinates(x2, y2, z2);
  return true;
}

bool V_qelAppNet::GetEndPoints(w3nPoint3d& start, w3nPoint3d& end) const {
  return GetEndCoordinates(start.x, start.y, start.z, end.x, end.y, end.z);
}

// In radians, in plan, from start to end; for an arc this is the direction of the chord. Missing
// nodes give 0, which looks the same as a line along +x.
double V_qelAppNet::GetDirection() const {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return 0.0;
  return std::atan2(b.y - a.y, b.x - a.x);
}

// 0 means a straight line or a missing centre or end node, and then cx and cy are left alone. The
// radius is measured to the end node.
double V_qelAppNet::GetArcRadius(double& cx, double& cy) const {
  const auto* c = IsArc() ? BlockAs<V_qelAppNode>(rec.idGridNode) : nullptr;
  const auto* b = BlockAs<V_qelAppNode>(rec.idEnd);
  if (c == nullptr || b == nullptr) return 0.0;
  cx = c->rec.x;
  cy = c->rec.y;
  return std::hypot(b->rec.x - cx, b->rec.y - cy);
}

// Returns the radius, so callers use a result of 0 to choose the straight case. The points lie at
// z = 0; ReDraw gives them their level.
double V_qelAppNet::GetArcPoints(std::vector<zorPoint3D>& points, int& count, double step) const {
  double cx = 0, cy = 0;
  const double r = GetArcRadius(cx, cy);
  w3nPoint3d a, b;
  if (r <= 0 || !GetEndPoints(a, b)) {
    count = 0;
    points.clear();
    return 0.0;
  }
  DiscretiseArc(zorPoint3D(a.x, a.y, 0), zorPoint3D(b.x, b.y, 0), zorPoint3D(cx, cy, 0), r, count, points, step);
  return r;
}

// Measured in plan: ends 3000 and 4000 apart in x and y give 5000 whatever their heights. An arc
// whose centre node is missing is measured along its chord.
double V_qelAppNet::GetLength() const {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return 0.0;
  double cx = 0, cy = 0;
  if (IsArc() && GetArcRadius(cx, cy) > 0) {
    const double radius = std::hypot(a.x - cx, a.y - cy);
    return radius * std::abs(std::atan2(b.y - cy, b.x - cx) - std::atan2(a.y - cy, a.x - cx));
  }
  return std::hypot(b.x - a.x, b.y - a.y);
}

// 1 when the ends match in order, 2 when reversed, 0 otherwise. If the line is so short that both
// hold, 2 wins.
int V_qelAppNet::MatchEnds(const zorPoint2D& p1, const zorPoint2D& p2, double distance) const {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return 0;
  auto near = [distance](const w3nPoint3d& n, const zorPoint2D& p) { return std::hypot(n.x - p.x, n.y - p.y) < distance; };
  int match = 0;
  if (near(a, p1) && near(b, p2)) match = 1;
  if (near(a, p2) && near(b, p1)) match = 2;
  return match;
}

// Millimetres are shown as metres, 4500 as 4.50; a missing start node shows 0.00.
void V_qelAppNet::ShowTip(CString& tip) const {
  const auto* a = BlockAs<V_qelAppNode>(rec.idStart);
  tip.Format(L"柱底标高%.2f 长%.2f", (a ? a->rec.z : 0.0) / 1000.0, GetLength() / 1000.0);
}

// Draws a plain line only while the entity has no mesh parts; once ReDraw has made some, this does
// nothing.
void V_qelAppNet::Draw(w3nDrawContext& dc) const {
  if (GetPartCount() != 0) return;
  const auto* a = BlockAs<V_qelAppNode>(rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(rec.idEnd);
  if (a == nullptr || b == nullptr) return;
  std::vector<zorPoint3D> pts;
  int count = 0;
  if (GetArcPoints(pts, count, g_dArcStepAngle) <= 0) {
    dc.Line(a->rec.x, a->rec.y, b->rec.x, b->rec.y);
    return;
  }
  std::vector<double> xy;
  for (const zorPoint3D& p : pts) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  dc.Polyline(xy, false);
}

namespace {

CString Line(const wchar_t* format, double value) {
  CString s;
  s.Format(format, value);
  return s;
}

}  // namespace

// The line is drawn level at its higher end: ends at 0 and -500 are both drawn at 0. An arc rises
// further if its centre node is higher still.
void V_qelAppNet::ReDraw() {
  w3nPoint3d a, b;
  if (!GetEndPoints(a, b)) return;
  const double z = std::max(a.z, b.z);
  a.z = b.z = z;
  std::vector<zorPoint3D> arc;
  int count = 0;
  int part = -1;
  if (GetArcPoints(arc, count, g_dArcStepAngle) > 0) {
    const auto* c = BlockAs<V_qelAppNode>(rec.idGridNode);
    const double lift = std::max(z, c != nullptr ? c->rec.z : z);
    std::vector<w3nPoint3d> pts;
    for (const zorPoint3D& p : arc) pts.push_back({p.x, p.y, lift});
    part = AppendPolyLine(static_cast<int>(pts.size()), pts.data(), false, 0, GetLayerId());
  } else {
    const w3nPoint3d ends[2] = {a, b};
    part = AppendPolyLine(2, ends, false, 0, GetLayerId());
  }
  // SetEndNodes sets jcAdd to 1, so lines given their ends that way stand out in this colour.
  if (rec.jcAdd == 1)
    if (w3nDbMeshPart* p = GetPart(part)) p->SetColor(255u | (82u << 8) | (27u << 16), 1);

  // Haunch marks: a triangle swept along each haunched edge, outward from the member.
  int sides[2];
  w3nPoint3d from[2], to[2];
  double first[2], second[2];
  if (HaunchSides(sides, from, to, first, second) > 0.0) {
    const std::uint64_t raftLayer = SetCurrentLayerByKind(kKindRaft);
    for (int i = 0; i < 2; ++i) {
      if (sides[i] == 0) continue;
      // The sign turns the triangle outward on either side: with sizes 300 and 200 its foot
      // reaches +300 for the left haunch and -300 for the right, and its height is 200.
      const w3nPoint3d profile[3] = {{0, 0, 0}, {-sides[i] * first[i], 0, 0}, {0, second[i], 0}};
      AppendStrecthMesh(3, profile, from[i], to[i], 30, w3nUniqueID(static_cast<std::int64_t>(raftLayer), kKindRaft));
    }
  }

  const LoadDisplayState& show = GetLoadDisplayState();
  // Without load editing or a chosen load case there is no text to add.
  if (show.editing == 0 && show.chosenCase < 0) return;
  const w3nPoint3d mid{(a.x + b.x) / 2, (a.y + b.y) / 2, z};
  double direction = GetDirection();
  const double angleDeg = NormalizeAngleDeg(direction);
  auto text = [&](const CString& t, int align, std::uint32_t colour) {
    const int i = AppendText(t.GetString(), mid, 300.0, 0.0, angleDeg, align, {0, 0, 1}, {1, 0, 0}, 0, w3nUniqueID::ERR,
                             mid, GetLayerId());
    if (w3nDbMeshPart* p = GetPart(i)) p->SetColor(colour, 1);
  };
  // Values are summed in pairs: {10, 2, 5, 1} shows Q=15 and M内=3. The third figure appears from
  // five values on, a missing sixth counting as 0.
  if (show.editing != 0 && !addLoads.empty()) {
    // A damaged list shows its missing values as 0.
    auto at = [this](std::size_t i) { return i < addLoads.size() ? addLoads[i] : 0.0; };
    CString t;
    if (addLoads.size() >= 5)
      t.Format(L"Q=%.0f,M内=%.0f,M外=%.0f", at(0) + at(2), at(1) + at(3), at(4) + at(5));
    else
      t.Format(L"Q=%.0f,M内=%.0f", at(0) + at(2), at(1) + at(3));
    text(t, 14, 0xFF00);
  }
  const int c = show.chosenCase;
  // The case can still be negative here, because editing alone passes the earlier test; it must be
  // checked before it is used as an index.
  if (c < 0 || c >= LoadCaseValues::kCases || m_showLoads == 0) return;
  const auto& v = loads.dValues;
  const std::size_t i = static_cast<std::size_t>(c);
  // Lines with next to no load in this case get no text, which keeps the drawing readable.
  if (loads.AbsSum(c) <= 1.0) return;
  CString t;
  if (show.showNumber != 0) t.Format(L"编号：%d\n", static_cast<int>(GetNumber()));
  // The rows of dValues are stored as N, Mx, Vx, Vy, My, so the indices follow that order and not
  // the order of display.
  t += Line(L"Vx = %.0f\n", v[2][i]);
  t += Line(L"Vy = %.0f\n", v[3][i]);
  t += Line(L"N  = %.0f\n", v[0][i]);
  t += Line(L"Mx = %.0f\n", v[1][i]);
  t += Line(L"My = %.0f", v[4][i]);
  text(t, 8, loads.lCustom == 1 ? 0xFF00 : 0xD3FFD3);
}

void V_qelAppNet::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"网格信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"节点起点", 10000, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"节点终点", 10001, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"起点号", 10004, 4));
  rows.push_back(VexPropertyItemInfo::Row(L"终点号", 10005, 4));
}

// End 0 is the start node, another value the end node; the text is empty when the node is missing.
CString V_qelAppNet::GetEndText(int end) const {
  CString t;
  if (const auto* n = BlockAs<V_qelAppNode>(end == 0 ? rec.idStart : rec.idEnd)) t.Format(L"%.0f,%.0f,%.0f", n->rec.x, n->rec.y, n->rec.z);
  return t;
}

// Here 10005 is the number of the end node, while a tie beam uses the same id for its axis offset.
// Numbers count from 1 in the node group, so index 4 shows as 5, and 0 appears when there is no
// group.
int V_qelAppNet::GetPropertyValue(long id, VexPropertyItemData& value) const {
  if (id != 10004 && id != 10005) return v_AppEntityBase::GetPropertyValue(id, value);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const int index = nodes != nullptr ? nodes->IndexOf(id == 10004 ? rec.idStart : rec.idEnd) : -1;
  value.type = 5;
  value.value = index + 1;
  return 1;
}

int V_qelAppNet::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  // These ids are reported as handled, but nothing is stored.
  if (id >= 10000 && id <= 10002) return 1;
  return v_AppEntityBase::ChangePropertyValue(id, value);
}

void V_qelAppNet::Erase() {
  // Works on a copy, because erasing a member can take its id out of this line's list during the
  // loop. Members go first, while the line and nodes they unlink from still exist.
  const std::vector<w3nUniqueID> members = links.GetLinkedIds();
  for (const w3nUniqueID& id : members) EraseLinkedMember(id);
  RecordUndoOf(*this);
  links.clear();
  const w3nUniqueID self = Getid();
  for (const w3nUniqueID& n : {rec.idStart, rec.idEnd})
    if (auto* node = BlockAs<V_qelAppNode>(n)) node->RemoveLinkedId(self);
  // Comes last, since the steps before it still use the line's record and id.
  Db()->EraseBlock(self);
}

// Copies the members of kinds 128, 4096 and 1024; walls stay behind. Each clone is moved to the
// target line and its end nodes and keeps its other placement values.
void V_qelAppNet::CopyMembersTo(V_qelAppNet& target) const {
  // Gathered before the first copy is added, so the link list is not being walked while entities
  // are created.
  std::vector<const w3nDbBlock*> members;
  for (const w3nUniqueID& id : links.GetLinkedIds())
    if (const w3nDbBlock* b = Db()->GetBlock(id)) {
      const int k = b->GetMemberKind();
      if (k == 128 || k == 4096 || k == 1024) members.push_back(b);
    }
  for (const w3nDbBlock* member : members) {
    w3nDbBlock* copy = member->Clone();
    if (copy == nullptr) continue;
    const int kind = member->GetMemberKind();
    if (auto* beam = dynamic_cast<V_qelAppFBeam*>(copy)) {
      beam->rec.idGrid = target.Getid();
      beam->rec.idStart = target.rec.idStart;
      beam->rec.idEnd = target.rec.idEnd;
    } else if (auto* tie = dynamic_cast<V_qelAppLL*>(copy)) {
      tie->rec.idGrid = target.Getid();
      tie->rec.idStart = target.rec.idStart;
      tie->rec.idEnd = target.rec.idEnd;
    } else if (auto* strip = dynamic_cast<V_qelAppTJ*>(copy)) {
      // The copy stands on its own line; the further lines stay with the original.
      strip->rec.idGrid = target.Getid();
      strip->rec.idStart = target.rec.idStart;
      strip->rec.idEnd = target.rec.idEnd;
      strip->furtherGrids.clear();
    }
    w3nUniqueID id;
    AddEntityByKind(kind, copy, id, 0);
    // Only a copy that received an id is linked to the target.
    if (!id.IsErr()) target.AddLinkedId(id);
  }
}

// A stricter relative of IsOpenEnd: missing nodes give false here, and arcs on the shared node are
// passed over, so they never count as a continuation. End 0 is the start node.
bool V_qelAppNet::IsEndFree(int end) const {
  V_qelAppNode* start = nullptr;
  V_qelAppNode* finish = nullptr;
  GetEndNodes(start, finish);
  if (start == nullptr || finish == nullptr || std::fabs(start->rec.z - finish->rec.z) > 10.0) return false;
  const V_qelAppNode* at = end == 0 ? start : finish;
  const V_qelAppNode* far = end == 0 ? finish : start;
  const double length = std::hypot(finish->rec.x - start->rec.x, finish->rec.y - start->rec.y);
  for (const w3nUniqueID& id : at->links.GetLinkedIds()) {
    const auto* other = BlockAs<V_qelAppNet>(id);
    if (other == nullptr || other == this || other->IsArc()) continue;
    V_qelAppNode *a = nullptr, *b = nullptr;
    other->GetEndNodes(a, b);
    if (a == nullptr || b == nullptr) continue;
    const V_qelAppNode* beyond = a == at ? b : a;
    const double own = std::hypot(beyond->rec.x - at->rec.x, beyond->rec.y - at->rec.y);
    const double whole = std::hypot(beyond->rec.x - far->rec.x, beyond->rec.y - far->rec.y);
    // Straight on means the far ends lie as far apart as both lengths together. Two 3000 mm lines
    // whose shared node is 5 mm off the straight run differ by about 0.008 and still count as
    // continued.
    if (std::fabs(whole - (length + own)) < 0.01) return false;  // continued straight on
  }
  return true;
}
