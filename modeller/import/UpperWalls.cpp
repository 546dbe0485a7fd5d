/*
 * Turns the wall, column and brace records of the current floor into context members tied to the
 * nodes and grid segments that the grid step stored before. ReadStoreyWalls gives a wall a free
 * segment, sets the live-load reduction of its end nodes and, depending on the door mode, records
 * a door or cuts the wall at it. Columns must be read before braces, because a brace gives way to
 * a member already on its foot node. Braces carry storey -1 until CompleteColumnsAndBraces, run
 * once after all storeys, moves their section numbers behind those of the columns.
 */
#include "import/UpperWalls.h"

#include "precalc/ClassUpperImport.h"
#include "import/SuperstructureImport.h"
#include "import/UpperStoreys.h"
#include "precalc/FoundationParams.h"
#include "superstructure/QELCad.h"

#include <algorithm>
#include <cmath>

using zorZiv::zorPoint3D;

namespace {

constexpr double kWallPi = 3.14159265358979323846;

zorPoint3D At(const UpNode& n) { return zorPoint3D(n.x, n.y, 0.0); }

// Plan point of node number (1-based) of the floor's list.
zorPoint3D FloorPoint(const QelJd* nodes, int count, int number) {
  if (nodes == nullptr || number < 1 || number > count) return zorPoint3D(1e30, 1e30, 0);
  const QelJd& n = nodes[number - 1];
  return zorPoint3D(n.x, n.y, 0.0);
}

// The direction in which a segment was stored does not matter.
bool Joins(int a, int b, int nbg, int ned) { return (nbg == a && ned == b) || (nbg == b && ned == a); }

// Grid line (kind 1) else arc (kind 2) joining a and b without a wall; false when none.
bool FreeSegment(const ClassUpperImport& ctx, int a, int b, int& kind, int& index) {
  for (std::size_t i = 0; i < ctx.gridLines.size(); ++i) {
    const UpGridLine& g = ctx.gridLines[i];
    // The first segment without a wall wins, straight lines before arcs. Once a wall is linked the
    // segment is taken, so a second wall over the same ends needs another free segment or is left
    // out.
    if (g.wallLink == -1 && Joins(a, b, g.nbg, g.ned)) return kind = 1, index = static_cast<int>(i), true;
  }
  for (std::size_t i = 0; i < ctx.gridArcs.size(); ++i) {
    const UpGridArc& g = ctx.gridArcs[i];
    if (g.wallLink == -1 && Joins(a, b, g.nbg, g.ned)) return kind = 2, index = static_cast<int>(i), true;
  }
  return false;
}

bool InsideOrOn(const ClassUpperImport& ctx, const zorPoint3D& p) { return ctx.PointInOutline(p) != 0; }

bool MemberOnNode(const ClassUpperImport& ctx, int node) {
  for (const UpColumn& c : ctx.columns)
    if (c.nj == node) return true;
  return false;
}

// Floors above node number k (1-based) of the floor's list; 0 when none given.
int FloorsAbove(const UpperStoreyRead& s, int number) {
  // Number 1 reads entry 0; a number past the end of the list gives 0.
  if (number < 1 || number > static_cast<int>(s.floorsAbove.size())) return 0;
  return s.floorsAbove[static_cast<std::size_t>(number - 1)];
}

int SectionCount(void (*get)(int**)) {
  int* n = nullptr;
  get(&n);
  return n == nullptr ? 0 : *n;
}

}  // namespace

float LiveLoadReduction(int floors, const float* table) {
  // The table needs seven entries. Place 0 is not used, 7 floors read place 4, and counts outside
  // 1 to 20 read place 6.
  int place = 6;
  if (floors == 1) place = 1;
  else if (floors == 2 || floors == 3) place = 2;
  else if (floors == 4 || floors == 5) place = 3;
  else if (floors >= 6 && floors <= 8) place = 4;
  else if (floors >= 9 && floors <= 20) place = 5;
  return table[place];
}

int CopyGridLinePiece(ClassUpperImport& ctx, const UpGridLine& from, int nbg, int ned, int JcAdd) {
  UpGridLine g;
  // A piece has no grid line of its own in the superstructure, hence -1, but it inherits axis,
  // name, id and definitions from the line it was cut from.
  g.upperIndex = -1;
  g.wallLink = -1;
  g.reserved = -1;
  g.nbg = nbg;
  g.ned = ned;
  g.deleted = 0;
  g.nceng = from.nceng;
  g.naxis = from.naxis;
  g.id_old = from.id_old;
  std::copy(std::begin(from.cName), std::end(from.cName), g.cName);
  g.JcAdd = JcAdd;
  g.lIDDefY_L = from.lIDDefY_L;
  g.lIDDefY_R = from.lIDDefY_R;
  g.lIDRaft = from.lIDRaft;
  if (!ctx.AddGridLine(g)) return -1;
  return static_cast<int>(ctx.gridLines.size()) - 1;
}

void SplitWallAtOpening(ClassUpperImport& ctx, int upperWall, const std::vector<int>& splitNodes, int wall,
                        int openingStart, int openingEnd, int segmentKind, int segment) {
  if (segmentKind != 1 || splitNodes.empty()) return;
  // Wall and line are copied because the loop appends to the same arrays, and a growing array may
  // move its elements and leave references dangling.
  const UpWall split = ctx.walls[static_cast<std::size_t>(wall)];
  const UpGridLine line = ctx.gridLines[static_cast<std::size_t>(segment)];
  // Example: a wall from node 4 to 9 with door nodes 20 and 21 gives the ends 4, 20, 21, 9. All
  // three pieces become grid lines, but only 4-20 and 21-9 get walls.
  std::vector<int> ends{split.nbg};
  ends.insert(ends.end(), splitNodes.begin(), splitNodes.end());
  ends.push_back(split.ned);
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const int a = ends[i], b = ends[i + 1];
    if (a == b) continue;
    const int piece = CopyGridLinePiece(ctx, line, a, b, 0);
    if (piece < 0) return;
    if (a == openingStart && b == openingEnd) continue;
    UpWall w;
    w.segment = piece;
    w.segmentKind = 1;
    w.nbg = a;
    w.ned = b;
    w.kind = split.kind;
    w.ec = split.ec;
    w.ez = split.ez;
    w.reserved = split.reserved;
    w.openingMark = 0;
    w.upperIndex = upperWall;
    w.loadGroup = split.loadGroup;
    w.ndist_bg = w.nlen_hole = 0;
    // Ties the piece to the index of the grid line that was cut, not to the wall it replaces.
    w.splitParent = segment;
    if (!ctx.AddWall(w)) return;
  }
  // The old line and wall are marked only after every piece has been stored. They stay in their
  // arrays, so indexes held elsewhere remain valid, and the wall gives up its load group to the
  // pieces.
  ctx.gridLines[static_cast<std::size_t>(segment)].deleted = 1;
  UpWall& replaced = ctx.walls[static_cast<std::size_t>(wall)];
  replaced.openingMark = 1;
  replaced.loadGroup = -1;
}

void ReadStoreyWalls(ClassUpperImport& ctx, const UpperStoreyRead& s) {
  int* count = nullptr;
  QelWallRec* walls = nullptr;
  qelGetNWall(&count);
  qelGetWall(&walls);
  if (count == nullptr || walls == nullptr) return;
  int nodeCount = 0;
  const QelJd* nodes = qelGetJd(nodeCount);
  int gridCount = 0;
  const QelWg* grids = qelGetWg(gridCount);
  const int doorMode = g_FoundationParams.jc.nDiv_doorHole;
  for (int i = 0; i < *count; ++i) {
    const QelWallRec& rec = walls[i];
    if (rec.grid < 1 || rec.grid > gridCount) continue;
    int axis = 0, n1 = grids[rec.grid - 1].node1, n2 = grids[rec.grid - 1].node2;
    double cx = 0, cy = 0, radius = 0;
    if (!qelNetcoo(rec.grid, axis, n1, n2, cx, cy, radius)) continue;
    const zorPoint3D p1 = FloorPoint(nodes, nodeCount, n1), p2 = FloorPoint(nodes, nodeCount, n2);
    // The nodes are looked up, never added: a wall whose grid line was left out as covered usually
    // ends here or finds no free segment.
    const int a = FindUpNode(ctx, p1), b = FindUpNode(ctx, p2);
    if (a < 0 || b < 0) continue;
    int kind = 0, segment = -1;
    if (!FreeSegment(ctx, a, b, kind, segment)) continue;
    // An upper wall can also match a free line of a lower storey, so the outline is tested again
    // here to keep walls above the existing plan out.
    if (s.storey != 0 && InsideOrOn(ctx, p1) && InsideOrOn(ctx, p2)) continue;
    // Both end nodes take the live-load reduction of the floors standing above them.
    for (const auto& [node, number] : {std::pair{a, n1}, std::pair{b, n2}}) {
      const int floors = FloorsAbove(s, number);
      // Without any floor counts, the node keeps the reduction and floor number it already has.
      if (floors == 0 && s.floorsAbove.empty()) continue;
      UpNode& n = ctx.nodes[static_cast<std::size_t>(node)];
      n.liveReduction = LiveLoadReduction(floors, s.reduction);
      n.floorsAbove = floors;
    }
    UpWall w;
    w.segment = segment;
    w.segmentKind = kind;
    w.nbg = a;
    w.ned = b;
    // Section numbers count from 1 in the superstructure and from 0 in the context.
    w.kind = rec.section - 1;
    w.ec = rec.ec;
    w.ez = rec.ez;
    w.loadGroup = rec.loadGroup;
    w.upperIndex = i;
    w.openingMark = 0;
    w.ndist_bg = w.nlen_hole = 0;
    w.splitParent = -1;
    if (!ctx.AddWall(w)) return;
    const int wall = static_cast<int>(ctx.walls.size()) - 1;
    // The link back makes the segment unavailable to FreeSegment for the walls that follow.
    if (kind == 1) ctx.gridLines[static_cast<std::size_t>(segment)].wallLink = wall;
    else ctx.gridArcs[static_cast<std::size_t>(segment)].wallLink = wall;

    // Openings: only the first, only on a straight segment.
    int openings = 0;
    const double *length = nullptr, *height = nullptr, *position = nullptr, *bottom = nullptr;
    const int* openingKind = nullptr;
    qelGetWallWndr(i + 1, &openings, &length, &height, &position, &bottom, &openingKind);
    if (openings < 1 || kind != 1 || (doorMode != 0 && doorMode != 1)) continue;
    const zorPoint3D start = At(ctx.nodes[static_cast<std::size_t>(a)]);
    const zorPoint3D end = At(ctx.nodes[static_cast<std::size_t>(b)]);
    const double L = ClassGeometory::GetDistance3D(start, end);
    if (L <= 0.0) continue;
    const double width = length[0];
    const double half = std::trunc(width / 2.0);
    const double p = position[0];
    // A positive position runs from the wall start to the near edge of the opening, a negative one
    // from the wall end, and zero means centred. With L 6000 and width 900, position 1000 gives
    // centre 1450, -1000 gives 4550 and 0 gives 3000.
    const double centre = p > 0.001 ? p + half : p < -0.001 ? L + p - half : L / 2.0;
    const double above = bottom[0] - rec.ez;  // mm above the wall bottom
    // In mode 0 the wall stays whole and only notes where a door at its foot begins and how long
    // it is.
    if (doorMode == 0) {
      if (above <= 10.0) {
        UpWall& rw = ctx.walls[static_cast<std::size_t>(wall)];
        rw.ndist_bg = static_cast<int>(centre - half + 0.5);
        rw.nlen_hole = static_cast<int>(width);
      }
      continue;
    }
    if (above >= 10.0) continue;  // a window leaves the wall whole
    // A door reaching past a wall end is cut at it.
    const double from = std::clamp(centre - half, 0.0, L), to = std::clamp(centre - half + width, 0.0, L);
    const double ex = (end.x - start.x) / L, ey = (end.y - start.y) / L;
    const zorPoint3D pa(start.x + from * ex, start.y + from * ey, 0.0);
    const zorPoint3D pb(start.x + to * ex, start.y + to * ey, 0.0);
    const double da = ClassGeometory::GetDistance3D(start, pa), db = ClassGeometory::GetDistance3D(pb, end);
    // The door takes up practically the whole wall, so nothing is left to split and only the mark
    // is set.
    if (da + db < 2.501) {
      ctx.walls[static_cast<std::size_t>(wall)].openingMark = 2;
      continue;
    }
    // A door edge within 1.5 mm of a wall end uses that end's node. Other edges go through
    // AddUpNode, which may still return an existing node up to its own tolerance away.
    const int os = da < 1.501 ? a : AddUpNode(ctx, pa, -1, -1, s.storey, 0);
    const int oe = db < 1.501 ? b : AddUpNode(ctx, pb, -1, -1, s.storey, 0);
    if (os < 0 || oe < 0) continue;
    std::vector<int> split;
    // Because of that merging, both edges can land on a wall end or on one node; these tests keep
    // repeated ends out of the split.
    if (os != a && os != b) split.push_back(os);
    if (oe != b && oe != a && oe != os) split.push_back(oe);
    if (!split.empty()) SplitWallAtOpening(ctx, i, split, wall, os, oe, kind, segment);
  }
}

void ReadStoreyColumns(ClassUpperImport& ctx, const UpperStoreyRead& s) {
  int* count = nullptr;
  QelColmRec* columns = nullptr;
  qelGetNColm(&count);
  qelGetColm(&columns);
  if (count == nullptr || columns == nullptr) return;
  int nodeCount = 0;
  const QelJd* nodes = qelGetJd(nodeCount);
  for (int i = 0; i < *count; ++i) {
    const QelColmRec& rec = columns[i];
    if (rec.node < 1 || rec.node > nodeCount) continue;
    int node = -1;
    if (s.storey == 0) {
      // The lowest storey's nodes were appended in the floor's order.
      node = s.firstNode + rec.node - 1;
      // The node may be absent if the node array filled up while the floor was being copied.
      if (node >= static_cast<int>(ctx.nodes.size())) continue;
    } else {
      const zorPoint3D p = FloorPoint(nodes, nodeCount, rec.node);
      node = FindUpNode(ctx, p);
      // An upper storey adds a column only at a known node that is not inside the outline and
      // carries no member yet. The lowest storey takes its columns without these tests.
      if (node < 0 || ctx.PointInOutline(p) == 1 || MemberOnNode(ctx, node)) continue;
    }
    UpColumn c;
    c.nj = node;
    c.kind = rec.section - 1;
    c.ex = rec.ex;
    c.ey = rec.ey;
    c.ez = rec.ez;
    c.ang = static_cast<float>(rec.angle);
    c.storey = s.storey + 1;
    c.Hgh = 0;
    c.reserved = rec.tenth;
    c.footDefinitions = rec.footDefinitions;
    c.kindBits = 1;
    if (!ctx.AddColumn(c)) return;
    if (rec.footDefinitions >= 1 && ctx.holder != nullptr)
      ctx.holder->columnFootNodes.push_back(ctx.nodes[static_cast<std::size_t>(node)].id_old);
  }
}

void ReadStoreyBraces(ClassUpperImport& ctx, const UpperStoreyRead& s) {
  int* count = nullptr;
  QelCl3dRec* braces = nullptr;
  qelGetNCl3d(&count);
  qelGetCl3d(&braces);
  if (count == nullptr || braces == nullptr) return;
  int nodeCount = 0;
  const QelJd* nodes = qelGetJd(nodeCount);
  float limitM = 0;
  qelGetSPara(109, &limitM, 1);
  // The small addition lets a foot exactly at the limit level pass the "less than" tests below.
  const double limit = limitM * 1000.0 + 1e-6;  // mm
  for (int k = 0; k < *count; ++k) {
    const QelCl3dRec& rec = braces[k];
    const double sectionAngle = qelGetCl3dAng(k + 1);
    if (rec.node1 < 1 || rec.node1 > nodeCount || rec.node2 < 1 || rec.node2 > nodeCount) continue;
    int n1 = -1, n2 = -1;
    if (s.storey == 0) {
      n1 = s.firstNode + rec.node1 - 1;
      n2 = s.firstNode + rec.node2 - 1;
      if (n1 >= static_cast<int>(ctx.nodes.size()) || n2 >= static_cast<int>(ctx.nodes.size())) continue;
    } else {
      n1 = FindUpNode(ctx, FloorPoint(nodes, nodeCount, rec.node1));
      n2 = FindUpNode(ctx, FloorPoint(nodes, nodeCount, rec.node2));
      if (n1 < 0 || n2 < 0) continue;
    }
    if (rec.ez1 == 1 && rec.ez2 == 1) continue;
    const double level1 = s.elevation + rec.ez1, level2 = s.elevation + rec.ez2;
    int foot = 0;
    // An end whose ez is exactly 1 is never taken as the foot; otherwise the lower end is. With
    // elevation 0, limit 0, ez1 -200 and ez2 3000, end 1 is the foot. Two equal heights leave foot
    // at 0 and the brace is dropped.
    if (rec.ez1 == 1) foot = level2 < limit ? 2 : 0;
    else if (rec.ez2 == 1) foot = level1 < limit ? 1 : 0;
    else if (rec.ez1 < rec.ez2) foot = level1 < limit ? 1 : 0;
    else if (rec.ez2 < rec.ez1) foot = level2 < limit ? 2 : 0;
    if (foot == 0) continue;
    UpColumn c;
    c.nj = foot == 1 ? n1 : n2;
    c.kind = rec.section - 1;
    const double ex = foot == 1 ? rec.ex1 : rec.ex2, ey = foot == 1 ? rec.ey1 : rec.ey2;
    c.ez = foot == 1 ? rec.ez1 : rec.ez2;
    // Marks the record as a brace whose section number still has to be shifted.
    c.storey = -1;
    c.reserved = rec.thirteenth;
    c.Hgh = 0;
    double ang = std::fmod(sectionAngle - rec.angle, 360.0);
    // fmod keeps the sign, so 30 - 90 gives -60 and becomes 300. Values within 0.001 of a full
    // turn count as 0.
    if (ang < 0) ang += 360.0;
    if (std::fabs(ang) < 0.001 || std::fabs(ang - 360.0) < 0.001) ang = 0.0;
    c.ang = static_cast<float>(ang);
    const double a = ang * kWallPi / 180.0;
    double x = ex, y = ey;
    if (std::fabs(a) >= 0.001 && std::fabs(a - 2 * kWallPi) >= 0.001) {
      // Expresses the offsets in axes turned by the angle: at 90 degrees, an offset of (100, 0)
      // becomes (0, -100).
      x = ex * std::cos(a) + ey * std::sin(a);
      y = -ex * std::sin(a) + ey * std::cos(a);
    }
    // Rounded to the nearest mm, negative offsets too.
    c.ex = static_cast<int>(std::floor(x + 0.5));
    c.ey = static_cast<int>(std::floor(y + 0.5));
    if (MemberOnNode(ctx, c.nj)) continue;
    c.kindBits = 2;
    if (!ctx.AddColumn(c)) return;
  }
}

void CompleteColumnsAndBraces(ClassUpperImport& ctx) {
  const int columnSections = SectionCount(qelGetNCol);
  for (UpColumn& c : ctx.columns) {
    // With 12 column sections, a brace of section 3 was stored as kind 2 and becomes 14. Setting
    // the storey to 1 also removes the mark, so a second run would not shift it again.
    if (c.storey != -1) continue;
    c.storey = 1;
    c.kind += columnSections;
  }
  ctx.columnBraceDefinitions = columnSections + SectionCount(qelGetNC3d);
  ctx.wallDefinitions = SectionCount(qelGetNWal);
}
