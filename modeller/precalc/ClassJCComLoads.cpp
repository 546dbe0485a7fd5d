// ClassJCCom: member loads, footprints and wall corners of the preliminary design.
#include "precalc/ClassJCCom.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Column.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppBrace.h"
#include "entities/V_qelAppNode.h"
#include "geometry/geShape.h"
#include "w3n/w3nDbBlock.h"
#include "precalc/CalcModel.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"

#include <algorithm>
#include <cmath>

using Point = ClassGeometory::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// An index out of range gives the origin, which callers can't tell from a real node there. Indexes
// are 0-based, so the 1-based node numbers of columns, walls and tie beams need 1 taken off first.
// With z at 0, GetDistance3D between two such points is a plan distance in mm.
Point NodePoint(int node) {
  if (node < 0 || node >= static_cast<int>(g_CalNodeXY.size())) return {};
  const CalNodeXY& p = g_CalNodeXY[static_cast<std::size_t>(node)];
  return Point(p.x, p.y, 0);
}

// Elevation in mm, 0 for an index out of range; callers multiply by 0.001 before mixing it with
// elevations in metres.
double NodeZ(int node) {
  return node >= 0 && node < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(node)] : 0.0;
}

// Both the model's count and the size of the array limit the index, so a count ahead of the loaded
// data can't read past the end. Callers treat null as "skip this member".
const CalColumn* ColumnAt(int column) {
  return column >= 0 && column < g_nCalColumns && column < static_cast<int>(g_CalColumns.size())
             ? &g_CalColumns[static_cast<std::size_t>(column)]
             : nullptr;
}

const CalWall* WallAt(int wall) {
  return wall >= 0 && wall < g_nCalWalls && wall < static_cast<int>(g_CalWalls.size()) ? &g_CalWalls[static_cast<std::size_t>(wall)]
                                                                                       : nullptr;
}

// GB 50011-2010 6.2.3: the column-end moment factor of the seismic grade in "nColuMxMy_Blp".
double ColumnMomentFactor() {
  switch (g_CalPara.load.nColuMxMy_Blp) {
    case 1: return 1.2;
    case 2: return 1.3;
    case 3: return 1.5;
    case 4: return 1.7;
    default: return 1.0;
  }
}

// The area centroid of a column's section from its reference point (mm): the drawing's section,
// else a model section of some size (a symmetric one: no offset); false without either.
bool SectionOffset(int definitionIndex, double& ox, double& oy) {
  // Zeroed first, so the fallback at the end can return true with a zero offset.
  ox = oy = 0;
  const w3nDbGroup* columns = GetDefinitionGroup(kKindColumn);
  const int nColumnDefs = columns != nullptr ? columns->GetCount() : 0;
  std::unique_ptr<geShape> shape;
  // Definition indexes run through the columns first and go on into the braces. With 5 column
  // definitions, index 4 is the last column, and index 7 is asked for as kind 13, which
  // GetColumnSectionShape turns into brace 2.
  GetColumnSectionShape(definitionIndex < nColumnDefs ? 11 : 13, definitionIndex, shape);
  if (shape) {
    const gePoint2d c = shape->Center();
    ox = c.x;
    oy = c.y;
    return true;
  }
  return definitionIndex >= 0 && definitionIndex < static_cast<int>(g_CalColumnSectionSizes.size()) &&
         definitionIndex < g_nCalColumnSections && g_CalColumnSectionSizes[static_cast<std::size_t>(definitionIndex)].b > 0;
}

// A node's or wall end's load with its arm to the member centre, turned into member axes.
struct Resultant {
  double N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
};

}  // namespace

// Evaluates the five components of a node's load for one combination. The outputs are zeroed
// first, so a node without a load record yields zeros and callers can add the result without a
// check.
void ClassJCCom::GetNodeLoad(int node, int comb, float& N, float& Mx, float& My, float& Qx, float& Qy) {
  N = Mx = My = Qx = Qy = 0;
  if (node < 0 || node >= static_cast<int>(g_CalNodeLoads.size())) return;
  const CalNodeLoad& load = g_CalNodeLoads[static_cast<std::size_t>(node)];
  // Type 0 applies one live load factor to the whole model; other types take the factor stored
  // with the node.
  const float live = g_CalPara.load.nLiveLoad_Type == 0 ? g_CalPara.load.fLiveLoad_Blp : load.fLiveLoad_Blp;
  float* out[5] = {&N, &Mx, &My, &Qx, &Qy};
  for (int k = 0; k < 5; ++k) {
    float values[kCalCases];
    // A working copy, because the extras and the live factor below must not change the stored
    // load, which is read again for other combinations.
    std::copy(std::begin(load.comp[k]), std::end(load.comp[k]), values);
    values[0] += load.extra[k];
    values[8] += load.extra[k];
    // The live factor scales the stored value but not the extra. A value of 100 with factor 0.8
    // and extra 10 gives 90, not 88. Entries 0 and 8 share extras 0 to 4, and entries 1 and 9
    // share extras 5 to 9.
    values[1] = values[1] * live + load.extra[5 + k];
    values[9] = values[9] * live + load.extra[5 + k];
    g_PreCalComb.EvaluatePreCalComb(comb, values, *out[k]);
  }
  // The column-end factor raises the two moments alone, after the combination has been evaluated;
  // N and the shears keep their values. A combination number outside the table gets no factor.
  if (comb >= 0 && comb < kPreCalCombRows && g_PreCalLoadComb.rows[comb].nEarthQuk == 1) {
    const double f = ColumnMomentFactor();
    Mx = static_cast<float>(Mx * f);
    My = static_cast<float>(My * f);
  }
}

// Works as GetNodeLoad does, but applies neither the live load factor nor the seismic moment
// factor. The line index is 0-based, so callers pass a wall's ngrid minus 1.
void ClassJCCom::GetLineLoad(int line, int comb, float& c0, float& c1, float& c2, float& c3, float& c4) {
  c0 = c1 = c2 = c3 = c4 = 0;
  if (line < 0 || line >= static_cast<int>(g_CalLineLoads.size())) return;
  const CalLineLoad& load = g_CalLineLoads[static_cast<std::size_t>(line)];
  float* out[5] = {&c0, &c1, &c2, &c3, &c4};
  for (int k = 0; k < 5; ++k) {
    float values[kCalCases];
    std::copy(std::begin(load.comp[k]), std::end(load.comp[k]), values);
    values[0] += load.extra[k];
    values[8] += load.extra[k];
    values[1] += load.extra[5 + k];
    values[9] += load.extra[5 + k];
    g_PreCalComb.EvaluatePreCalComb(comb, values, *out[k]);
  }
}

void ClassJCCom::GetColumnCentre(int column, double& x, double& y) {
  const CalColumn* c = ColumnAt(column);
  // x and y stay as they were for an invalid column, so callers set them beforehand.
  if (c == nullptr) return;
  const double ang = c->ang * kPi / 180;
  // The eccentricities are measured in the column's own turned axes: ex along its angle, then ey a
  // quarter turn counter-clockwise from it. At 90 degrees with ex 100 and ey 50 the centre lies at
  // the node plus (-50, 100).
  const Point p = PolarPoint(PolarPoint(NodePoint(c->node - 1), ang, c->ex), ang + kPi / 2, c->ey);
  x = p.x;
  y = p.y;
}

// Takes a 0-based node and returns the first column standing on it, or -1. It is a linear search,
// repeated for each node that callers test.
void ClassJCCom::FindColumnAtNode(int node, int& column) {
  column = -1;
  for (int i = 0; i < g_nCalColumns && i < static_cast<int>(g_CalColumns.size()); ++i)
    if (g_CalColumns[static_cast<std::size_t>(i)].node - 1 == node) {
      column = i;
      return;
    }
}

void ClassJCCom::GetBaseElevation(int isAbsolute, double value, int node, double& out) {
  // An absolute value passes through unchanged; otherwise it counts from the node's elevation in
  // metres. A node at -1500 mm with value -0.5 gives -2.0.
  out = isAbsolute != 0 ? value : NodeZ(node) * 0.001 + value;
}

// Averages the column centres weighted by their N under combination 1. The centres include the
// eccentricities, unlike the node points used in GetCentroidOfWalls.
void ClassJCCom::GetLoadCentroidOfColumns(int n, const int* columns, double& x, double& y) {
  double sx = 0, sy = 0, sw = 0;
  for (int i = 0; i < n; ++i) {
    const CalColumn* c = ColumnAt(columns[i]);
    if (c == nullptr) continue;
    float N, Mx, My, Qx, Qy;
    GetNodeLoad(c->node - 1, 1, N, Mx, My, Qx, Qy);
    double cx = 0, cy = 0;
    GetColumnCentre(columns[i], cx, cy);
    sx += cx * N;
    sy += cy * N;
    sw += N;
  }
  // Without load the centroid is the plain mean of the centres.
  if (std::fabs(sw) < 1e-9) {
    sx = sy = 0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
      double cx = 0, cy = 0;
      if (ColumnAt(columns[i]) == nullptr) continue;
      GetColumnCentre(columns[i], cx, cy);
      sx += cx;
      sy += cy;
      ++m;
    }
    // Without a single valid column x and y keep the caller's values.
    if (m > 0) {
      x = sx / m;
      y = sy / m;
    }
    return;
  }
  x = sx / sw;
  y = sy / sw;
}

// With weighted 0 this is the plain mean of the wall midpoints and the columns play no part.
// Otherwise walls weigh in with their line load and columns with their node's N, both under
// combination 1.
void ClassJCCom::GetCentroidOfWalls(int nWalls, int weighted, const int* walls, int nColumns, const int* columns,
                                    double& x, double& y) {
  double sx = 0, sy = 0, sw = 0;
  int plain = 0;
  for (int i = 0; i < nWalls; ++i) {
    const CalWall* w = WallAt(walls[i]);
    if (w == nullptr) continue;
    const Point a = NodePoint(w->nbg - 1), b = NodePoint(w->ned - 1);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    if (weighted == 0) {
      sx += mx;
      sy += my;
      ++plain;
      continue;
    }
    // A wall without a grid line has no line load to weigh it by, so it drops out of the weighted
    // centroid.
    if (w->ngrid <= 0) continue;
    float n, c1, c2, c3, c4;
    GetLineLoad(w->ngrid - 1, 1, n, c1, c2, c3, c4);
    // The line's N is per metre and the length is in mm: 200 kN/m over 4000 mm weighs 800 kN.
    const double W = n * GetDistance3D(a, b) / 1000;
    sx += mx * W;
    sy += my * W;
    sw += W;
  }
  if (weighted == 0) {
    if (plain > 0) {
      x = sx / plain;
      y = sy / plain;
    }
    return;
  }
  for (int i = 0; i < nColumns; ++i) {
    const CalColumn* c = ColumnAt(columns[i]);
    if (c == nullptr) continue;
    float N, Mx, My, Qx, Qy;
    GetNodeLoad(c->node - 1, 1, N, Mx, My, Qx, Qy);
    const Point p = NodePoint(c->node - 1);
    sx += p.x * N;
    sy += p.y * N;
    sw += N;
  }
  if (std::fabs(sw) < 1e-9) {
    // Falls back to the plain mean. The call passes weighted 0, which returns before this point,
    // so the recursion is one level deep.
    GetCentroidOfWalls(nWalls, 0, walls, nColumns, columns, x, y);
    return;
  }
  x = sx / sw;
  y = sy / sw;
}

// Mean of the wall midpoints, moved by the eccentricity ec to the left of the direction from nbg
// to ned. Walls count equally whatever their length, and x and y are untouched when no wall is
// valid.
void ClassJCCom::GetWallCentroid(int nWalls, const int* walls, double& x, double& y) {
  double sx = 0, sy = 0;
  int m = 0;
  for (int i = 0; i < nWalls; ++i) {
    const CalWall* w = WallAt(walls[i]);
    if (w == nullptr) continue;
    const Point a = NodePoint(w->nbg - 1), b = NodePoint(w->ned - 1);
    const double left = GetLineAngle(a, b) + kPi / 2;
    const Point mid((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    const Point p = PolarPoint(mid, left, w->ec);
    sx += p.x;
    sy += p.y;
    ++m;
  }
  if (m == 0) return;
  x = static_cast<float>(sx / m);
  y = static_cast<float>(sy / m);
}

void ClassJCCom::GetWallCorners(int wall, Point out[4]) {
  const CalWall* w = WallAt(wall);
  if (w == nullptr) {
    for (int i = 0; i < 4; ++i) out[i] = Point();
    return;
  }
  const Point a = NodePoint(w->nbg - 1), b = NodePoint(w->ned - 1);
  // The normal to the left of the wall's direction; a positive ec shifts the wall to that side, so
  // swapping nbg and ned mirrors an eccentric wall about its node line.
  const double theta = GetLineAngle(a, b) + kPi / 2;
  // The kind is a 1-based index into the thickness table. An unknown kind gives thickness 0, and
  // the corners then fall in pairs on the wall's offset axis.
  const double t = w->kind >= 1 && w->kind <= static_cast<int>(g_CalWallThickness.size())
                       ? g_CalWallThickness[static_cast<std::size_t>(w->kind - 1)]
                       : 0.0;
  // The order is left and right at the start, then left and right at the end, so the four points
  // don't run round the rectangle and can't serve as a polygon. From (0,0) to (4000,0) with ec 50
  // and thickness 200 they are (0,150), (0,-50), (4000,150), (4000,-50).
  out[0] = PolarPoint(a, theta, w->ec + t / 2);
  out[1] = PolarPoint(a, theta, w->ec - t / 2);
  out[2] = PolarPoint(b, theta, w->ec + t / 2);
  out[3] = PolarPoint(b, theta, w->ec - t / 2);
}

void ClassJCCom::GetLongestWallAngle(int nWalls, const int* walls, double& angle) {
  angle = 0;
  double longest = -1;
  for (int i = 0; i < nWalls; ++i) {
    const CalWall* w = WallAt(walls[i]);
    if (w == nullptr) continue;
    const Point a = NodePoint(w->nbg - 1), b = NodePoint(w->ned - 1);
    const double l = GetDistance3D(a, b);
    // The strict comparison keeps the first of several equally long walls, so the result depends
    // on the order of the list. Starting from -1 lets even a wall of zero length set the angle.
    if (l > longest) {
      longest = l;
      angle = GetLineAngle(a, b);
    }
  }
}

// Takes a node, not a column index. The count is 4 once the corners are filled and stays 0 on each
// early return, so callers loop over count and need no other check.
void ClassJCCom::GetColumnCorners(int node, int& count, double xs[4], double ys[4]) {
  count = 0;
  int column = -1;
  FindColumnAtNode(node, column);
  const CalColumn* c = ColumnAt(column);
  if (c == nullptr) {
    // No column on the node: the brace standing there, from the drawing's node entity.
    const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
    // The model's node index is used directly in the drawing's node group, so both must list the
    // nodes in the same order.
    if (nodes == nullptr || node < 0 || node >= nodes->GetCount()) return;
    const auto* entity = BlockAs<V_qelAppNode>((*nodes)[node]);
    const auto* brace = entity != nullptr ? dynamic_cast<const V_qelAppBrace*>(entity->FindLinkedMember(0x40000)) : nullptr;
    if (brace == nullptr || brace->GetDef() == nullptr) return;
    std::array<w3nPoint3d, 4> outline;
    brace->GetSectionOutline(outline);
    for (int i = 0; i < 4; ++i) {
      xs[i] = outline[static_cast<std::size_t>(i)].x;
      ys[i] = outline[static_cast<std::size_t>(i)].y;
    }
    count = 4;
    return;
  }
  const int def = c->def - 1;
  if (def < 0 || def >= static_cast<int>(g_CalColumnSectionSizes.size())) return;
  const CalColumnSectionSize& s = g_CalColumnSectionSizes[static_cast<std::size_t>(def)];
  double cx = 0, cy = 0;
  GetColumnCentre(column, cx, cy);
  Point corners[4];
  RectangleCorners(Point(cx, cy, 0), s.b, s.h, c->ang, corners);
  for (int i = 0; i < 4; ++i) {
    xs[i] = corners[i].x;
    ys[i] = corners[i].y;
  }
  count = 4;
}

// The two output arrays need room for 999 entries each, where the loops stop.
void ClassJCCom::CollectMembersInPolygon(int& found, int& firstNode, int n, const double* xs, const double* ys,
                                         int& nColumns, int* columns, int& nWalls, int* walls) {
  std::vector<Point> poly(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) poly[static_cast<std::size_t>(i)] = Point(xs[i], ys[i], 0);
  nColumns = nWalls = 0;
  found = 0;
  for (int i = 0; i < g_nCalColumns && i < static_cast<int>(g_CalColumns.size()) && nColumns < 999; ++i)
    if (IsPointInPolygon(n, poly.data(), NodePoint(g_CalColumns[static_cast<std::size_t>(i)].node - 1)) != 0)
      columns[nColumns++] = i;
  for (int i = 0; i < g_nCalWalls && i < static_cast<int>(g_CalWalls.size()) && nWalls < 999; ++i) {
    const CalWall& w = g_CalWalls[static_cast<std::size_t>(i)];
    // Points on the boundary give 2 and count as inside. Both ends must pass, so a wall crossing
    // the polygon's edge is left out.
    if (IsPointInPolygon(n, poly.data(), NodePoint(w.nbg - 1)) != 0 &&
        IsPointInPolygon(n, poly.data(), NodePoint(w.ned - 1)) != 0)
      walls[nWalls++] = i;
  }
  // The first column names the node before any wall does. With nothing found, firstNode keeps the
  // caller's value and found is 0.
  if (nColumns > 0) {
    found = 1;
    firstNode = g_CalColumns[static_cast<std::size_t>(columns[0])].node - 1;
  } else if (nWalls > 0) {
    found = 1;
    firstNode = g_CalWalls[static_cast<std::size_t>(walls[0])].nbg - 1;
  }
}

void ClassJCCom::CollectLinesMeetingMember(int nColumns, const int* columns, int nWalls, const int* walls, int& count,
                                           int* lines) {
  count = 0;
  std::vector<int> nodes, own;
  for (int i = 0; i < nColumns; ++i)
    if (const CalColumn* c = ColumnAt(columns[i])) nodes.push_back(c->node - 1);
  for (int i = 0; i < nWalls; ++i)
    if (const CalWall* w = WallAt(walls[i])) {
      nodes.push_back(w->nbg - 1);
      nodes.push_back(w->ned - 1);
      // A wall without a grid line stores -1 here, which matches no line index in the loop below.
      own.push_back(w->ngrid - 1);
    }
  const int n = std::min(g_nCalGridLines, static_cast<int>(g_CalGridLines.size()));
  // Stops at 995 lines; the caller's array must hold that many.
  for (int l = 0; l < n && count < 995; ++l) {
    // The load of a wall's own line is already summed with the wall in SumMemberLoads, so listing
    // it here would count it twice.
    if (std::find(own.begin(), own.end(), l) != own.end()) continue;
    const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(l)];
    // Grid lines hold 0-based node numbers, unlike columns and walls, so no 1 is taken off.
    if (std::find(nodes.begin(), nodes.end(), g.nbg) != nodes.end() ||
        std::find(nodes.begin(), nodes.end(), g.ned) != nodes.end())
      lines[count++] = l;
  }
}

void ClassJCCom::FindTieBeamAlignment(double angle, int& parallel, int& perpendicular) {
  parallel = perpendicular = 0;
  for (int i = 0; i < g_nCalTieBeams && i < static_cast<int>(g_CalTieBeams.size()); ++i) {
    const CalTieBeam& b = g_CalTieBeams[static_cast<std::size_t>(i)];
    const double d = GetLineAngle(NodePoint(b.nbg - 1), NodePoint(b.ned - 1));
    // Sine and cosine ignore which end of the beam comes first: a beam at 180 degrees is parallel
    // to angle 0 as well. The limit 0.001 allows about 0.06 degrees.
    if (std::fabs(std::sin(d - angle)) < 0.001) parallel = 1;
    if (std::fabs(std::cos(d - angle)) < 0.001) perpendicular = 1;
    if (parallel != 0 && perpendicular != 0) return;
  }
}

void ClassJCCom::GetMemberFootprint(int nColumns, const int* columns, int nWalls, const int* walls, int angleMode,
                                    double& centreX, double& centreY, double& sizeX, double& sizeY, double& angle,
                                    int useGivenCentre, double givenX, double givenY) {
  // In mode 1 the caller's angle is used as given, so it must be set before the call; in other
  // modes it is derived from the members.
  if (angleMode != 1) {
    if (nColumns == 1) {
      angle = ColumnAt(columns[0]) ? ColumnAt(columns[0])->ang * kPi / 180 : 0.0;
    } else if (nColumns == 2) {
      const CalColumn* c1 = ColumnAt(columns[0]);
      const CalColumn* c2 = ColumnAt(columns[1]);
      if (c1 != nullptr && c2 != nullptr) {
        const double a1 = c1->ang * kPi / 180, a2 = c2->ang * kPi / 180, cosd = std::fabs(std::cos(a1 - a2));
        // Columns within about 2 degrees of perpendicular or 6 degrees of parallel to each other
        // take the first one's angle. Otherwise the line between their nodes sets it: angles of 0
        // and 90 give 0, while 0 and 45 give the joining line.
        angle = cosd < 0.0347 || cosd > 0.994 ? a1 : GetLineAngle(NodePoint(c1->node - 1), NodePoint(c2->node - 1));
      }
    } else if (nColumns >= 3) {
      bool same = true;
      for (int i = 1; i < nColumns; ++i)
        if (ColumnAt(columns[i]) && ColumnAt(columns[0]) && ColumnAt(columns[i])->ang != ColumnAt(columns[0])->ang)
          same = false;
      if (same && ColumnAt(columns[0])) {
        angle = ColumnAt(columns[0])->ang * kPi / 180;
      } else {
        double gx = 0, gy = 0;
        GetLoadCentroidOfColumns(nColumns, columns, gx, gy);
        double sxy = 0, sxx = 0, syy = 0;
        for (int i = 0; i < nColumns; ++i) {
          if (!ColumnAt(columns[i])) continue;
          const Point p = NodePoint(ColumnAt(columns[i])->node - 1);
          const double dx = p.x - gx, dy = p.y - gy;
          sxy += dx * dy;
          sxx += dx * dx;
          syy += dy * dy;
        }
        angle = 0.5 * std::atan2(-sxy, (sxx - syy) / 2);
      }
    } else {
      GetLongestWallAngle(nWalls, walls, angle);
    }
  }
  const double c = std::cos(angle), s = std::sin(angle);
  bool any = false;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Grows the bounding box in axes turned by the angle, u along and v across it. The first point
  // sets both limits, so the initial zeros don't pull the box towards the origin.
  auto add = [&](double x, double y) {
    const double u = x * c + y * s, v = -x * s + y * c;
    if (!any) {
      minX = maxX = u;
      minY = maxY = v;
      any = true;
      return;
    }
    minX = std::min(minX, u);
    maxX = std::max(maxX, u);
    minY = std::min(minY, v);
    maxY = std::max(maxY, v);
  };
  for (int i = 0; i < nColumns; ++i) {
    const CalColumn* col = ColumnAt(columns[i]);
    if (col == nullptr) continue;
    int count = 0;
    double xs[4], ys[4];
    GetColumnCorners(col->node - 1, count, xs, ys);
    for (int k = 0; k < count; ++k) add(xs[k], ys[k]);
  }
  for (int i = 0; i < nWalls; ++i) {
    Point corners[4];
    // GetWallCorners returns four origin points for an invalid wall, which would stretch the box
    // to (0,0), so such walls are skipped first.
    if (WallAt(walls[i]) == nullptr) continue;
    GetWallCorners(walls[i], corners);
    for (const Point& p : corners) add(p.x, p.y);
  }
  sizeX = maxX - minX;
  sizeY = maxY - minY;
  double mu = (minX + maxX) / 2, mv = (minY + maxY) / 2;
  // The box grows until it is symmetric about the given centre and still covers the members. With
  // u from 0 to 1000 and the centre at 600, the size becomes 1000 + 2·100 = 1200, reaching from 0
  // to 1200.
  if (useGivenCentre == 1) {
    const double gu = givenX * c + givenY * s, gv = -givenX * s + givenY * c;
    sizeX += 2 * std::fabs(gu - mu);
    sizeY += 2 * std::fabs(gv - mv);
    centreX = givenX;
    centreY = givenY;
    return;
  }
  // The middle was found in the turned axes and is turned back to plan coordinates here.
  centreX = mu * c - mv * s;
  centreY = mu * s + mv * c;
}

// Moves the members' loads to the centre and turns them into the member's axes. Coordinates are in
// mm, so arms carry a factor 0.001, while baseElevation is in metres. Which loose node loads join
// in depends on nOutline: without an outline the wall ends, with one the nodes inside it.
void ClassJCCom::SumMemberLoads(int nColumns, const int* columns, int nWalls, const int* walls, int comb,
                                const Point& centre, double angle, int nOutline, const Point* outline, int addAreaLoads,
                                double baseElevation, MemberLoadResult& result, int supportValueB) {
  result = MemberLoadResult{};
  if (comb >= 0 && comb < kPreCalCombRows) result.isSeismic = g_PreCalLoadComb.rows[comb].nEarthQuk;
  const double c = std::cos(angle), s = std::sin(angle), r = 1.0 - g_CalPara.jc.llkw;
  int parallel = 0, perpendicular = 0;
  FindTieBeamAlignment(angle, parallel, perpendicular);
  Resultant sum;
  const float f0 = comb >= 0 && comb < kPreCalCombRows ? g_PreCalLoadComb.rows[comb].XiShu1[0] : 0.0f;
  const float f1 = comb >= 0 && comb < kPreCalCombRows ? g_PreCalLoadComb.rows[comb].XiShu1[1] : 0.0f;
  std::vector<int> columnNodes;

  // A point load at (x, y) with its arm to the centre, in member axes, without height term.
  auto pointLoad = [&](int node) {
    float N, Mx, My, Qx, Qy;
    GetNodeLoad(node, comb, N, Mx, My, Qx, Qy);
    // Nodes with negligible N and moments are passed over, and their shears go with them.
    if (std::fabs(Mx) + std::fabs(N) + std::fabs(My) < 1) return;
    const Point p = NodePoint(node);
    // Moves N to the centre. A node 1000 mm to the right of it with N 100 adds 100 to My; one 1000
    // mm above it takes 100 from Mx.
    const double Mx1 = Mx + (centre.y - p.y) * 0.001 * N, My1 = My - (centre.x - p.x) * 0.001 * N;
    sum.N += N;
    sum.Mx += Mx1 * c + My1 * s;
    sum.My += My1 * c - Mx1 * s;
    sum.Vx += Qx * c + Qy * s;
    sum.Vy += Qy * c - Qx * s;
  };

  for (int i = 0; i < nColumns; ++i) {
    const CalColumn* col = ColumnAt(columns[i]);
    if (col == nullptr) continue;
    double ox = 0, oy = 0;
    if (!SectionOffset(col->def - 1, ox, oy)) continue;  // no section: the column is left out, load and all
    const int node = col->node - 1;
    columnNodes.push_back(node);
    float N, Mx, My, Qx, Qy;
    GetNodeLoad(node, comb, N, Mx, My, Qx, Qy);
    ox *= 0.001;
    oy *= 0.001;
    RotateOffset(ox, oy, col->ang);
    const Point p = NodePoint(node);
    // Height of the node above the base in metres, the lever arm of the column's shears. A node at
    // or below the base gets 0, so the shear moment can't change sign.
    double h = NodeZ(node) * 0.001 - baseElevation;
    if (h < 0.001) h = 0;
    sum.N += N;
    const double Mx1 = Mx + (centre.y - p.y + oy) * 0.001 * N, My1 = My - (centre.x - p.x + ox) * 0.001 * N;
    const double Mx2 = Mx1 * c + My1 * s, My2 = My1 * c - Mx1 * s, Vx2 = Qx * c + Qy * s, Vy2 = Qy * c - Qx * s;
    sum.Vx += Vx2;
    sum.Vy += Vy2;
    // Tie beams across the member's axis relieve Mx and those along it relieve My, by the share
    // llkw. With Vx 20, h 1.5 and no other moment My gains 30, or 21 when llkw is 0.3 and a
    // parallel beam exists.
    sum.Mx += (Mx2 - Vy2 * h) * (perpendicular ? r : 1.0);
    sum.My += (My2 + Vx2 * h) * (parallel ? r : 1.0);
    // The tie loads go into N alone, without a moment, scaled by the first two coefficients of the
    // combination.
    if (node >= 0 && node < static_cast<int>(g_CalNodeLoads.size()))
      sum.N += f0 * g_CalNodeLoads[static_cast<std::size_t>(node)].tieDead +
               f1 * g_CalNodeLoads[static_cast<std::size_t>(node)].tieLive;
  }

  std::vector<int> wallEnds;
  for (int i = 0; i < nWalls; ++i) {
    const CalWall* w = WallAt(walls[i]);
    if (w == nullptr) continue;
    // The ends are noted before the check for a grid line, so that node loads still count for a
    // wall without a line load.
    wallEnds.push_back(w->nbg - 1);
    wallEnds.push_back(w->ned - 1);
    if (w->ngrid <= 0) continue;
    const Point a = NodePoint(w->nbg - 1), b = NodePoint(w->ned - 1);
    const double L = GetDistance3D(a, b) / 1000, tw = GetLineAngle(a, b);
    const Point m((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    // The line's N and its moment about the line My (the fifth component, kN·m/m) over the wall's length.
    float n, inPlane, q1, q2, aboutLine;
    GetLineLoad(w->ngrid - 1, comb, n, inPlane, q1, q2, aboutLine);
    const double Nw = n * L, M = aboutLine * L;
    sum.N += Nw;
    // M acts about the wall's own axis and is split by the wall's direction: a wall along x puts
    // it all into Mx, one along y into My.
    const double Mx1 = (centre.y - m.y) * 0.001 * Nw + std::cos(tw) * M, My1 = std::sin(tw) * M - (centre.x - m.x) * 0.001 * Nw;
    const double Mx2 = Mx1 * c + My1 * s, My2 = My1 * c - Mx1 * s;
    sum.Mx += Mx2 * (parallel ? r : 1.0);
    sum.My += My2 * (perpendicular ? r : 1.0);
  }

  // Looks through the columns of the whole model, not just this member's. A node with a column is
  // left to the column loop, so its load isn't taken twice.
  auto hasColumn = [&](int node) {
    int column = -1;
    FindColumnAtNode(node, column);
    return column >= 0;
  };
  if (nOutline == 0) {
    std::vector<int> done;
    for (int node : wallEnds) {
      // Walls meeting at a corner list the same node twice; the done list lets its load in once.
      if (std::find(done.begin(), done.end(), node) != done.end() || hasColumn(node)) continue;
      done.push_back(node);
      pointLoad(node);
    }
  }
  // The slab reaction is taken over the outline stored in the object, not the outline argument, so
  // the stored one must be filled before this call. It changes N and adds no moment.
  if (g_CalPara.jc.nWaterSlab == 1)
    sum.N += supportValueB != 0 ? SumSupportValueB(m_nOutlinePoints, m_outlineX, m_outlineY)
                                : SumSupportSumA(m_nOutlinePoints, m_outlineX, m_outlineY);
  if (nOutline > 0 && addAreaLoads != 0 && outline != nullptr) {
    for (int node = 0; node < g_nCalNodes && node < static_cast<int>(g_CalNodeXY.size()); ++node) {
      if (hasColumn(node) || IsPointInPolygon(nOutline, outline, NodePoint(node)) == 0) continue;
      pointLoad(node);
    }
    std::vector<int> lines(1000);
    int count = 0;
    CollectLinesMeetingMember(nColumns, columns, nWalls, walls, count, lines.data());
    for (int k = 0; k < count; ++k) {
      const int l = lines[static_cast<std::size_t>(k)];
      float n, c1, c2, c3, c4;
      GetLineLoad(l, comb, n, c1, c2, c3, c4);
      if (std::fabs(n) < 0.001) continue;
      const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(l)];
      int ok = 0;
      Point p1, p2;
      // Just the stretch inside the outline loads the member: at 50 kN/m, a 6000 mm line with 2000
      // mm inside adds 100 kN, acting at the middle of that stretch. The line's own moments are
      // not added.
      ClipSegmentToPolygon(NodePoint(g.nbg), NodePoint(g.ned), nOutline, outline, ok, p1, p2);
      if (ok == 0) continue;
      const double Nl = n * GetDistance3D(p1, p2) / 1000;
      const Point m((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0);
      const double Mx1 = (centre.y - m.y) * 0.001 * Nl, My1 = -(centre.x - m.x) * 0.001 * Nl;
      sum.N += Nl;
      sum.Mx += Mx1 * c + My1 * s;
      sum.My += My1 * c - Mx1 * s;
    }
  }
  result.N = static_cast<float>(sum.N);
  result.Mx = static_cast<float>(sum.Mx);
  result.My = static_cast<float>(sum.My);
  result.Vx = static_cast<float>(sum.Vx);
  result.Vy = static_cast<float>(sum.Vy);
}

// Rebuilds the list of connected wall groups lying wholly within the polygon, using the planar
// graph to find the connections. It clears whatever graph the object held. The caller supplies the
// m_pWallGroups array.
void ClassJCCom::BuildWallGroups(int n, const double* xs, const double* ys) {
  m_nWallGroups = 0;
  if (m_pWallGroups == nullptr) return;
  std::vector<Point> poly(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) poly[static_cast<std::size_t>(i)] = Point(xs[i], ys[i], 0);
  ClearGraph();
  if (AllocateGraph(g_nCalNodes, 0, g_nCalWalls) != kGeomSuccess) return;
  for (int i = 0; i < g_nCalWalls && i < static_cast<int>(g_CalWalls.size()); ++i) {
    const CalWall& w = g_CalWalls[static_cast<std::size_t>(i)];
    // Graph line i is read back below as wall i, so the walls must go in by index order with none
    // skipped. The value 0 is replaced by the group number when the groups are labelled.
    AddLine(NodePoint(w.nbg - 1), NodePoint(w.ned - 1), 0);
  }
  BuildNodeAdjacency();
  int groups = 0;
  LabelConnectedGroups(groups);
  for (int gr = 0; gr < groups; ++gr) {
    // The record is filled in place before the group is accepted, so the array needs a free slot
    // for the group under test. A rejected group leaves the count as it is, and the next one
    // resets and reuses the slot.
    WallGroupRecord& rec = m_pWallGroups[m_nWallGroups];
    rec = WallGroupRecord{};
    bool all = true;
    int members = 0;
    for (int i = 0; i < m_nGraphLines; ++i) {
      if (m_pGraphLines[i].value != gr) continue;
      ++members;
      const CalWall& w = g_CalWalls[static_cast<std::size_t>(i)];
      if (IsPointInPolygon(n, poly.data(), NodePoint(w.nbg - 1)) == 0 ||
          IsPointInPolygon(n, poly.data(), NodePoint(w.ned - 1)) == 0) {
        // One wall with an end outside rejects the whole group, even when its other walls are
        // inside.
        all = false;
        continue;
      }
      // The count goes on past the array's 20 places while the writes stop, so the test at the end
      // can see that a group was too large.
      if (rec.wallCount < 20) rec.walls[rec.wallCount] = i;
      if (rec.wallCount == 0) rec.firstNode = w.nbg - 1;
      ++rec.wallCount;
      for (int end : {w.nbg - 1, w.ned - 1}) {
        int column = -1;
        FindColumnAtNode(end, column);
        if (column < 0) continue;
        const int listed = std::min(rec.columnCount, 20);
        // Walls sharing a corner reach the same column, which is listed once. The search covers
        // the filled places only, since the count may exceed the array.
        if (std::find(rec.columns, rec.columns + listed, column) != rec.columns + listed) continue;
        if (rec.columnCount < 20) rec.columns[rec.columnCount] = column;
        ++rec.columnCount;
      }
    }
    // Groups of more than 19 walls or columns are dropped, not cut short.
    if (all && members > 0 && rec.wallCount <= 19 && rec.columnCount <= 19) ++m_nWallGroups;
  }
  FreeGraph(1, 1, 1);
}

void GetColumnSectionShape(int kind, int definitionIndex, std::unique_ptr<geShape>& out) {
  // Emptied first, so each early return leaves null and callers can test the pointer alone.
  out.reset();
  const w3nDbGroup* columns = GetDefinitionGroup(kKindColumn);
  int index = definitionIndex;
  const w3nDbGroup* group = columns;
  if (kind == 13) {
    group = GetDefinitionGroup(kKindBrace);
    // Brace definitions are numbered after the columns, so the number of columns is taken off to
    // get the place in the brace group. An index below that number turns negative and is refused.
    index -= columns != nullptr ? columns->GetCount() : 0;
  } else if (kind != 11) {
    return;
  }
  if (group == nullptr || index < 0 || index >= group->GetCount()) return;
  const auto* def = BlockAs<V_ClsData_Def_Column>((*group)[index]);
  if (def == nullptr) return;
  // CreateShape also needs somewhere to put the encased steel; it is not passed on to the caller.
  geEncasedSteel steel;
  def->CreateShape(out, steel);
}
