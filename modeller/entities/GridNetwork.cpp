/*
 * Turns drawn lines into shared nodes and grid lines in two phases. Each line is first snapped to
 * nodes and added whole, while its crossings and overlaps with the grid lines already there are
 * only noted as split points. Afterwards the noted lines are cut into pieces between consecutive
 * nodes, and the lines they replace are erased last. The notes live in one static set of maps,
 * refilled from the member groups when a run starts and emptied when it ends, so the phases rely
 * on that order. The remaining functions search the member groups, report duplicates and remove
 * added lines and nodes.
 */
#include "entities/GridNetwork.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/TmpGrid.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = kNetworkTolerance;

// Working fields of a grid line during one run.
struct LineWork {
  // Cut points in the order they were found, each with its node. AddSplitPoint keeps out the
  // line's own ends and repeats within the tolerance; the order along the line is made only in
  // SplitAtPoints.
  std::vector<std::pair<zorPoint2D, w3nUniqueID>> splits;
  // Existing lines that overlap this one; SplitAtPoints makes no piece for a stretch whose two
  // ends lie on them.
  std::vector<w3nUniqueID> collinear;
  // Set when both ends of a new line lie on an existing one. Such a line is queued for erasure,
  // and lines added later in the run ignore it.
  bool contained = false;
};

struct Maps {
  std::vector<std::pair<zorPoint2D, w3nUniqueID>> points;  // registered nodes
  // Keyed by the handles of start and end node in that order, so A to B and B to A are different
  // entries.
  std::map<std::pair<std::int64_t, std::int64_t>, w3nUniqueID> ends;
  std::map<std::int64_t, LineWork> work;
  void ClearRun() {
    points.clear();
    ends.clear();
    work.clear();
  }
};

// One instance serves all functions here, so a run must clear it before and after use or stale ids
// would be matched.
Maps& M() {
  static Maps maps;
  return maps;
}

zorPoint2D Plan(const V_qelAppNode& n) { return {n.rec.x, n.rec.y}; }

// The first node registered at a place wins: a second one within the tolerance is left out, so
// NodeAt keeps handing out the same node for that place.
void RegisterNodePoint(const w3nUniqueID& node, const zorPoint2D& p) {
  for (const auto& [q, id] : M().points)
    if (PointsCoincide(p, q)) return;
  M().points.emplace_back(p, node);
}

void RegisterGridLine(const w3nUniqueID& line, const w3nUniqueID& start, const w3nUniqueID& end) {
  M().ends[{start.GetHandle(), end.GetHandle()}] = line;
}

// Clears the maps first, then loads the existing nodes and lines, so that new lines attach to what
// the model already holds.
void BuildNetworkMaps() {
  M().ClearRun();
  if (const w3nDbGroup* nodes = GetMemberGroup(1))
    for (const w3nUniqueID& id : nodes->Members())
      if (const auto* n = BlockAs<V_qelAppNode>(id)) RegisterNodePoint(id, Plan(*n));
  if (const w3nDbGroup* grids = GetMemberGroup(2))
    for (const w3nUniqueID& id : grids->Members())
      if (const auto* g = BlockAs<V_qelAppNet>(id)) RegisterGridLine(id, g->rec.idStart, g->rec.idEnd);
}

// The node registered at the point, or a new added node there (its id; p snaps to the node).
w3nUniqueID NodeAt(zorPoint2D& p, double z) {
  for (const auto& [q, id] : M().points)
    if (PointsCoincide(p, q)) {
      // The caller goes on with the node's own coordinates, so crossings are computed from where
      // the line really ends. With a node at (1000, 0), a point (1030, 20) becomes (1000, 0).
      p = q;
      return id;
    }
  auto* node = new V_qelAppNode;
  node->rec.x = p.x;
  node->rec.y = p.y;
  node->rec.z = z;
  node->rec.jcAdd = 1;
  w3nUniqueID id;
  AddEntityByKind(1, node, id, 0);
  // Registering at once lets the next line of the same run reuse this node instead of making a
  // second one on top of it.
  RegisterNodePoint(id, p);
  return id;
}

// Notes a cut without touching the line. A point within the tolerance of either end is dropped,
// since it would give a piece from a node to itself, and so is one near a cut already noted. A
// line with a missing end node takes no cuts.
void AddSplitPoint(const w3nUniqueID& line, const zorPoint2D& p, const w3nUniqueID& node) {
  const auto* g = BlockAs<V_qelAppNet>(line);
  const auto* a = g ? BlockAs<V_qelAppNode>(g->rec.idStart) : nullptr;
  const auto* b = g ? BlockAs<V_qelAppNode>(g->rec.idEnd) : nullptr;
  if (a == nullptr || b == nullptr || PointsCoincide(p, Plan(*a)) || PointsCoincide(p, Plan(*b))) return;
  auto& splits = M().work[line.GetHandle()].splits;
  for (const auto& [q, id] : splits)
    if (PointsCoincide(p, q)) return;
  splits.emplace_back(p, node);
}

void AppendOnce(std::vector<w3nUniqueID>& list, const w3nUniqueID& id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// The line joins its group first, which gives it its id, and gets its end nodes after that; it is
// then registered so that later lookups by end nodes find it.
w3nUniqueID NewGridLine(const w3nUniqueID& start, const w3nUniqueID& end) {
  auto* line = new V_qelAppNet;
  w3nUniqueID id;
  AddEntityByKind(2, line, id, 0);
  line->SetEndNodes(start, end, 0);
  RegisterGridLine(id, start, end);
  return id;
}

// Plan positions of both end nodes, with the elevation taken from the start node alone. False,
// with the outputs unchanged, when either node is missing.
bool Ends(const V_qelAppNet& g, zorPoint2D& h, zorPoint2D& e, double& z) {
  const auto* a = BlockAs<V_qelAppNode>(g.rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(g.rec.idEnd);
  if (a == nullptr || b == nullptr) return false;
  h = Plan(*a);
  e = Plan(*b);
  z = a->rec.z;
  return true;
}

// First phase for one line: finds or makes its end nodes, adds it whole, then compares it with
// every other grid line and notes the cuts on both. The points are taken by value because they are
// snapped and may be swapped here.
void AddLineToNet(zorPoint2D p0, zorPoint2D p1, double z, std::vector<w3nUniqueID>& output) {
  // A line whose two ends fall on one node would join a node to itself.
  if (PointsCoincide(p0, p1)) return;
  w3nUniqueID n0 = NodeAt(p0, z);
  w3nUniqueID n1 = NodeAt(p1, z);
  // Ends more than 50 mm apart can still snap to one node: x = 0 and x = 60 both reach a node at x
  // = 30.
  if (n0 == n1) return;
  // Gives lines one direction, left to right, or by rising y when the x values differ by 5 mm or
  // less. A line drawn from (6000, 0) to (0, 0) is turned round, so the ordered lookup below
  // recognises it as the one from (0, 0) to (6000, 0).
  const bool swap = std::abs(p0.x - p1.x) > 5.0 ? p1.x < p0.x : p1.y < p0.y;
  if (swap) {
    std::swap(p0, p1);
    std::swap(n0, n1);
  }
  if (!FindGridLineByEnds(n0, n1).IsErr()) return;
  const w3nUniqueID added = NewGridLine(n0, n1);
  const zorLine2D fresh(p0, p1);
  const std::vector<std::pair<zorPoint2D, w3nUniqueID>> known = M().points;
  // Existing nodes strictly inside the new line cut it, even where no other grid line passes
  // through them.
  for (const auto& [q, node] : known)
    if (fresh.PtOn(q, kTol) == 3 && fresh.DisToEX(q) < kTol) AddSplitPoint(added, q, node);
  const w3nDbGroup* grids = GetMemberGroup(2);
  const std::vector<w3nUniqueID> others = grids->Members();
  for (const w3nUniqueID& id : others) {
    if (id == added) continue;
    const auto* g = BlockAs<V_qelAppNet>(id);
    if (g == nullptr || M().work[id.GetHandle()].contained) continue;
    zorPoint2D h, e;
    double hz = 0;
    // Lines whose start elevations differ by more than 50 mm belong to different levels and do not
    // cut each other, though they may cross in plan.
    if (!Ends(*g, h, e, hz) || std::abs(z - hz) > kTol) continue;
    // Skips pairs whose extents are more than the tolerance apart in x or y. For a new line over x
    // 0 to 6000, one starting at 6100 is skipped (6100 > 6050), while one starting at 6040 is
    // still examined.
    if (std::max(std::min(p0.x, p1.x), std::min(h.x, e.x)) > std::min(std::max(p0.x, p1.x), std::max(h.x, e.x)) + kTol ||
        std::max(std::min(p0.y, p1.y), std::min(h.y, e.y)) > std::min(std::max(p0.y, p1.y), std::max(h.y, e.y)) + kTol)
      continue;
    const zorLine2D old(h, e);
    const bool addedLine = g->rec.jcAdd != 0;
    zorPoint2D f;
    if (zorMath::LineLineIns(fresh, old, f, 0.1, 1e-6)) {
      // PtOn gives 0 off the line and 3 strictly inside it; other values mean the point is at an
      // end. For (0, 0)-(6000, 0) against (3000, -2000)-(3000, 2000) the crossing (3000, 0) is
      // inside both and can cut both. Were the old line to end at (3000, 0), only the new one
      // would be cut.
      const int cNew = fresh.PtOn(f, kTol), cOld = old.PtOn(f, kTol);
      if (cNew == 0 || cOld == 0) continue;
      w3nUniqueID node = w3nUniqueID::ERR;
      if (cNew == 3) {
        node = NodeAt(f, z);
        AddSplitPoint(added, f, node);
      }
      if (cOld == 3 && addedLine) {
        // Reached when the new line only touches the old one with its end; the lookup then
        // normally returns that end's node.
        if (node.IsErr()) node = NodeAt(f, z);
        AddSplitPoint(id, f, node);
      }
      continue;
    }
    // Lines without a crossing point go on only with relation 9, which leads to the overlap
    // handling below.
    if (zorLine3D(zorPoint3D(p0.x, p0.y), zorPoint3D(p1.x, p1.y)).RelationEx(zorLine3D(zorPoint3D(h.x, h.y), zorPoint3D(e.x, e.y)), kTol) != 9)
      continue;
    const int sOn = old.PtOn(p0, kTol), eOn = old.PtOn(p1, kTol);
    // Both ends of the new line lie on the old one, so it covers no new ground and is queued for
    // erasure. Otherwise the old line's ends that fall inside the new one become cuts of it, and
    // the old line is remembered as collinear.
    if (sOn != 0 && eOn != 0) {
      M().work[added.GetHandle()].contained = true;
      AppendOnce(output, added);
    } else {
      const bool hIn = fresh.PtOn(h, kTol) == 3, gIn = fresh.PtOn(e, kTol) == 3;
      if (hIn) {
        AddSplitPoint(added, h, g->rec.idStart);
        AppendOnce(M().work[added.GetHandle()].collinear, id);
      }
      if (gIn) {
        AddSplitPoint(added, e, g->rec.idEnd);
        AppendOnce(M().work[added.GetHandle()].collinear, id);
      }
    }
    // Superstructure lines, with jcAdd 0, are left whole; an added line is also cut where the new
    // line starts or ends inside it.
    if (addedLine) {
      if (sOn == 3) AddSplitPoint(id, p0, n0);
      if (eOn == 3) AddSplitPoint(id, p1, n1);
    }
  }
}

// Order of the points along a line: by x when they differ by 50 mm or more, else by y.
bool AlongLess(const zorPoint2D& a, const zorPoint2D& b) {
  if (std::abs(a.x - b.x) >= kTol) return a.x < b.x;
  if (std::abs(a.y - b.y) >= kTol) return a.y < b.y;
  return false;
}

// Second phase for one line: sorts its cuts together with its two ends and finds or makes a line
// between each pair of neighbours, copying the members to it. The line itself is only queued in
// output, because it must stay alive as the source of those copies.
void SplitAtPoints(const w3nUniqueID& id, std::vector<w3nUniqueID>& output) {
  auto it = M().work.find(id.GetHandle());
  const auto* g = BlockAs<V_qelAppNet>(id);
  if (it == M().work.end() || g == nullptr || it->second.splits.empty()) return;
  LineWork& w = it->second;
  zorPoint2D h, e;
  double z = 0;
  if (!Ends(*g, h, e, z)) return;
  std::vector<std::pair<zorPoint2D, w3nUniqueID>> chain = w.splits;
  chain.emplace_back(h, g->rec.idStart);
  chain.emplace_back(e, g->rec.idEnd);
  std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return AlongLess(a.first, b.first); });
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    if (i == 0) AppendOnce(output, id);
    const auto& [p, m] = chain[i];
    const auto& [q, n] = chain[i + 1];
    if (m == n) continue;
    auto onCollinear = [&](const zorPoint2D& x) {
      return std::any_of(w.collinear.begin(), w.collinear.end(), [&](const w3nUniqueID& c) {
        const auto* cl = BlockAs<V_qelAppNet>(c);
        zorPoint2D a, b;
        double cz = 0;
        return cl != nullptr && Ends(*cl, a, b, cz) && zorLine2D(a, b).PtOn(x, kTol) != 0;
      });
    };
    // With a new line over x 0 to 9000 and an old one over 3000 to 6000, the chain is 0, 3000,
    // 6000, 9000. The middle stretch has both ends on the old line and is skipped; 0-3000 and
    // 6000-9000 become pieces.
    if (!w.collinear.empty() && onCollinear(p) && onCollinear(q)) continue;
    w3nUniqueID piece = FindGridLineByEnds(m, n);
    if (piece.IsErr()) piece = NewGridLine(m, n);
    // The lookup may return the line being split, which must not receive copies of its own
    // members.
    if (auto* target = BlockAs<V_qelAppNet>(piece); target != nullptr && piece != id) g->CopyMembersTo(*target);
  }
  // Drops the notes, so a second call for the same line finds no cuts and returns at once.
  w = LineWork{};
}

}  // namespace

bool PointsCoincide(const zorPoint2D& a, const zorPoint2D& b) {
  return std::abs(a.x - b.x) < kTol && std::abs(a.y - b.y) < kTol;
}

// Runs the phases in a fixed order: load the maps, add all lines, split, erase. Splitting waits
// until every line is in, since a later line can still cut an earlier one. The result is the
// change in the size of the grid group, not the number of lines drawn.
int BuildNetworkFromLines(const std::vector<std::pair<w3nPoint3d, w3nPoint3d>>& lines) {
  if (lines.empty()) return 0;
  CollectNodeElevations(0, 0);
  BuildNetworkMaps();
  GetMemberGroup(1, true);
  const int before = GetMemberGroup(2, true)->GetCount();
  std::vector<w3nUniqueID> output;
  for (const auto& [a, b] : lines) AddLineToNet({a.x, a.y}, {b.x, b.y}, a.z, output);
  // Only the lines in the group at the start are split, not the pieces made here.
  const std::vector<w3nUniqueID> lines0 = GetMemberGroup(2)->Members();
  for (const w3nUniqueID& id : lines0)
    if (const auto* g = BlockAs<V_qelAppNet>(id); g != nullptr && g->rec.jcAdd != 0) SplitAtPoints(id, output);
  // Erasure comes last because the lines in output served as sources for the copied members;
  // output holds each id once.
  for (const w3nUniqueID& id : output) EraseGridLine(id);
  M().ClearRun();
  return GetMemberGroup(2)->GetCount() - before;
}

void EraseGridLine(const w3nUniqueID& id) {
  auto* g = BlockAs<V_qelAppNet>(id);
  if (g == nullptr) return;
  // The lookup entries go first, so that FindGridLineByEnds does not meet the erased line through
  // the map.
  std::erase_if(M().ends, [&id](const auto& kv) { return kv.second == id; });
  g->Erase();
}

V_qelAppNode* FindNodeAtPoint(const zorPoint2D& p) {
  if (const w3nDbGroup* nodes = GetMemberGroup(1))
    for (const w3nUniqueID& id : nodes->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n != nullptr && PointsCoincide(p, Plan(*n))) return n;
  return nullptr;
}

// Tries the run's map first, then walks the group, so it also works outside a run, when the map is
// empty. A map entry counts only if its line still exists.
w3nUniqueID FindGridLineByEnds(const w3nUniqueID& start, const w3nUniqueID& end) {
  const auto it = M().ends.find({start.GetHandle(), end.GetHandle()});
  if (it != M().ends.end() && BlockAs<V_qelAppNet>(it->second) != nullptr) return it->second;
  if (const w3nDbGroup* grids = GetMemberGroup(2))
    for (const w3nUniqueID& id : grids->Members())
      if (const auto* g = BlockAs<V_qelAppNet>(id); g != nullptr && g->rec.idStart == start && g->rec.idEnd == end) return id;
  return w3nUniqueID::ERR;
}

void FormNodeCommand() {
  BeginEditEntityNested();
  ConvertTmpGridToNet();
  EndEditEntityNested();
}

V_qelAppNode* FindCoincidentNode(const V_qelAppNode& node) {
  if (const w3nDbGroup* nodes = GetMemberGroup(1))
    for (const w3nUniqueID& id : nodes->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n != nullptr && n != &node && PointsCoincide(Plan(*n), Plan(node))) return n;
  return nullptr;
}

V_qelAppNet* FindDuplicateGridLine(const V_qelAppNet& line) {
  if (const w3nDbGroup* grids = GetMemberGroup(2))
    for (const w3nUniqueID& id : grids->Members()) {
      auto* g = BlockAs<V_qelAppNet>(id);
      // The contained marks are set only during a run; after ClearRun no line is excluded here.
      if (g == nullptr || g == &line || M().work[id.GetHandle()].contained) continue;
      if (g->rec.idStart == line.rec.idStart && g->rec.idEnd == line.rec.idEnd) return g;
    }
  return nullptr;
}

namespace {

// Saved number of a member: its position in its group.
unsigned SavedIndex(int kind, const w3nUniqueID& id) {
  // A negative position becomes 0, because the number is printed as unsigned.
  const w3nDbGroup* g = GetMemberGroup(kind);
  return g != nullptr ? static_cast<unsigned>(std::max(g->IndexOf(id), 0)) : 0u;
}

// The format must take its values in the order %u, %d, %u, %d: number and JCADD of the first
// member, then of the second.
void Report(const wchar_t* format, int kind, const w3nUniqueID& a, int aAdd, const w3nUniqueID& b, int bAdd) {
  CString text;
  text.Format(format, SavedIndex(kind, a), aAdd, SavedIndex(kind, b), bAdd);
  MessageBoxW(QGetMainhWnd(), text.GetString(), ModellerCaption(), MB_OK);
}

}  // namespace

// Stops at the first pair, so one call shows at most one message. Only lines running in the same
// direction match, because start is compared with start and end with end.
bool CheckDuplicateGridLines() {
  if (const w3nDbGroup* grids = GetMemberGroup(2))
    for (const w3nUniqueID& id : grids->Members())
      if (const auto* g = BlockAs<V_qelAppNet>(id))
        if (const V_qelAppNet* d = FindDuplicateGridLine(*g)) {
          Report(L"线 %u,JCADD = %d 与线 %u,JCADD = %d 重复", 2, id, g->rec.jcAdd, d->Getid(), d->rec.jcAdd);
          return true;
        }
  return false;
}

bool CheckDuplicateNodes() {
  if (const w3nDbGroup* nodes = GetMemberGroup(1))
    for (const w3nUniqueID& id : nodes->Members())
      if (const auto* n = BlockAs<V_qelAppNode>(id))
        if (const V_qelAppNode* c = FindCoincidentNode(*n)) {
          Report(L"点 %u,JCADD = %d 与点 %u,JCADD = %d 重复", 1, id, n->rec.jcAdd == 1 ? 1 : 0, c->Getid(), c->rec.jcAdd == 1 ? 1 : 0);
          return true;
        }
  return false;
}

// Chooses everything before erasing anything: the choice of nodes depends on the list of lines
// that will go, and the groups are not changed while they are walked.
int ClearAddedNetwork() {
  BeginEditEntityNested();
  std::vector<w3nUniqueID> lines, nodes;
  if (const w3nDbGroup* grids = GetMemberGroup(2))
    for (const w3nUniqueID& id : grids->Members())
      if (const auto* g = BlockAs<V_qelAppNet>(id); g != nullptr && g->rec.jcAdd != 0 && g->links.GetLinkedIds().empty())
        lines.push_back(id);
  if (const w3nDbGroup* group = GetMemberGroup(1))
    for (const w3nUniqueID& id : group->Members()) {
      const auto* n = BlockAs<V_qelAppNode>(id);
      if (n == nullptr || n->rec.jcAdd != 1) continue;
      const auto& linked = n->links.GetLinkedIds();
      // Only the grid lines that go now (a node of a line that stays keeps it).
      if (std::all_of(linked.begin(), linked.end(), [&lines](const w3nUniqueID& l) {
            return BlockAs<v_AppEntityBase>(l) == nullptr || std::find(lines.begin(), lines.end(), l) != lines.end();
          }))
        nodes.push_back(id);
    }
  for (const w3nUniqueID& id : lines) EraseGridLine(id);
  for (const w3nUniqueID& id : nodes)
    if (auto* n = BlockAs<V_qelAppNode>(id)) n->Erase();
  EndEditEntityNested();
  return static_cast<int>(lines.size() + nodes.size());
}
