// EC2 (EN 1992-1-1 6.4) and ACI 318M-14 (22.6) punching of isolated footings by their columns and walls
// or by an upper step, for one load combination with its base pressures.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "codes/PunchResistance.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/duji/DujiPress.h"
#include "members/punch/PunchCapCodes.h"
#include "members/punch/PunchGeometry.h"
#include "members/duji/PunchMemberCodes.h"
#include "geometry/Ziv.h"
#include "model/CBaseModel.h"

namespace punchfooting {

using punchgeo::Poly;

// The item is dereferenced at once, so index has to name an existing footing of the model.
const CDuji& Footing(const CBaseModel& model, int index) { return *punchgeo::Item<CDuji>(model.m_aDuji, index); }

// Copies the 0-based outline into a Poly, whose vertices are read from index 1, and turns it
// counter-clockwise like the hulls it is later cut against.
Poly FootingBoundary(const CDuji& f) {
  Poly p;
  for (int i = 0; i < f.m_poly.GetCount(); ++i) p.add(f.m_poly[i].x, f.m_poly[i].y);
  punchgeo::MakeCcw(p);
  return p;
}

// Rotates by the footing's angle first, then shifts to its reference point. With an angle of 90°,
// u = 1000 and v = 0 the cosine is 0 and the sine 1, so the point lands 1000 above m_pt.
gePoint2d ToPlan(const CDuji& f, double u, double v) {
  const double c = std::cos(f.m_dAng), s = std::sin(f.m_dAng);
  return gePoint2d(f.m_pt.x + u * c - v * s, f.m_pt.y + u * s + v * c);
}

// Convex hull of four points into the workspace's body outline; false with fewer than 3 hull points.
bool SetHull(const PunchInput& ctx, const gePoint2d pts[4]) {
  // The hull routine works from index 1, so four points need five slots and slot 0 stays unused;
  // the result is read back from 1 to m.
  double xs[5], ys[5], hx[1024], hy[1024];
  for (int i = 0; i < 4; ++i) xs[i + 1] = pts[i].x, ys[i + 1] = pts[i].y;
  int m = 0;
  ZivConvexHull(4, xs, ys, m, hx, hy);
  // Left before the workspace is touched, so a failed call keeps whatever outline and centroid
  // were there.
  if (m < 3) return false;
  Poly p;
  for (int i = 1; i <= m; ++i) p.add(hx[i], hy[i]);
  punchgeo::MakeCcw(p);
  PunchWorkspace& w = ctx.ws;
  punchgeo::ToBuf(p, w.nHullCount, w.pHullX, w.pHullY);
  // The checks later ask for the body's N, Mx and My at this point, so it has to change together
  // with the outline.
  w.ptHullCentroid = punchgeo::Centroid(p);
  return true;
}

// For these kinds the layer at index 1 is handled as a sloping face instead of a block with its
// own vertical edge, and StepEdgeDistance sets no limit at all.
bool IsSlopedDef(const CDujiDef& d) { return d.m_nKind == 0 || d.m_nKind == 1 || d.m_nKind == 4 || d.m_nKind == 5; }

// One value serves all footings of the model, the index being ignored. Without calculation
// parameters 40 is assumed, which gives 50 with the fixed addition of 10.
int FootingCover(const CBaseModel& model, int duji) {
  const CCalPara* p = model.m_pCalPara;
  (void)duji;
  return (p != nullptr ? p->nBHC[CCalPara::kDJ] : 40) + 10;
}

// Section properties shared by both editions once polygon 1 is final.
void SectionProperties(const PunchInput& ctx, const Poly& sect, const Poly& hull, const Poly& boundary, bool ec2,
                       double d) {
  // The side flags in pSectSideOff must be final before this runs, because the main angle and both
  // property sums take them as input.
  PunchWorkspace& w = ctx.ws;
  w.dDeductArea = punchgeo::Area(sect);
  w.dUm = punchgeo::CountingLength(ctx, sect, boundary, false);
  punchgeo::SectionAxes(ctx, sect, hull, punchgeo::MainAngle(sect, w.pSectSideOff));
  // With fewer than two vertices both values stay 0, and the ACI stress formula then leaves its
  // moment terms out instead of dividing by them.
  w.dIsx = w.dIsy = 0.0;
  if (sect.n() >= 2) {
    // The EC2 sum takes no depth while the ACI one is given d, so dIsx and dIsy hold different
    // quantities by edition and have to be paired with the stress formula of the same edition.
    if (ec2)
      punchgeo::SectionW1(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dIsx, w.dIsy);
    else
      punchgeo::SectionJcAci(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), d, w.dIsx, w.dIsy);
  }
}

// Moments about the section centroid in the section axes.
// Cut by the footing outline, restart at the outline's first vertex and flag the sides on the outline.
void CutAndFlag(const PunchInput& ctx, Poly& sect, Poly& cone, const Poly& hull, const Poly& boundary) {
  // Both polygons are changed in place, so the caller goes on with the cut shapes, the same as
  // those stored in the workspace.
  PunchWorkspace& w = ctx.ws;
  punchgeo::CutBySlab(sect, boundary);
  punchgeo::CutBySlab(cone, boundary);
  // The restart renumbers the vertices. It has to come before the section is stored and flagged,
  // since the flags are kept by side index.
  if (hull.n() > 0) punchgeo::RestartNear(sect, hull.x[1], hull.y[1]);
  punchgeo::ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY);
  punchgeo::ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY);
  punchgeo::FlagSlabEdges(sect, boundary, w.pSectSideOff);
}

// Segment intersection of p1-p2 with q1-q2; false when they do not meet.
bool SegmentsMeet(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                  double& x, double& y) {
  // Solves p1 + t·r = q1 + u·s with cross products. For (0,0)-(4,0) and (1,-1)-(1,1) den is 8, t =
  // 2/8 = 0.25 and u = 4/8 = 0.5, so they meet at (1,0).
  const double rx = p2x - p1x, ry = p2y - p1y, sx = q2x - q1x, sy = q2y - q1y;
  const double den = rx * sy - ry * sx;
  // Parallel segments count as not meeting, even where they overlap; x and y are then left as the
  // caller set them.
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((q1x - p1x) * sy - (q1y - p1y) * sx) / den;
  const double u = ((q1x - p1x) * ry - (q1y - p1y) * rx) / den;
  // The small tolerance lets segments that only touch at an end point count as meeting in spite of
  // rounding.
  if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9) return false;
  x = p1x + t * rx, y = p1y + t * ry;
  return true;
}

}  // namespace punchfooting

// ---- shared ----

double GetFootingPunchDepth(const CBaseModel& model, int duji, int nStep) {
  // Adds the heights of the lowest nStep steps, index 0 being the bottom one, and takes the cover
  // off once. Heights of 400 and 300 with nStep 2 and a total cover of 50 give 650. An nStep above
  // the step count just takes all steps.
  const CDujiDef* def = punchfooting::Footing(model, duji).GetDefPtr(model);
  double h = 0.0;
  for (int j = 0; j < nStep && j < def->StepCount(); ++j) h += def->m_dH[j];
  return h - punchfooting::FootingCover(model, duji);
}

namespace punchfooting {

// Rows of a base grid laid out column by column (cell i·ny + j at x_i, y_j, both rising, as the footing's
// base grid is); 0 for another layout.
int GridRows(const DujiBaseCell* pts, int n) {
  // The first run of equal x gives the row count, so x 0, 0, 0, 100, 100, 100 gives 3. The
  // comparison is exact: a column whose x values differ in the last digit is no column here.
  int ny = 1;
  while (ny < n && pts[ny].x == pts[0].x) ++ny;
  if (n % ny != 0) return 0;
  // Written as "not greater" so that equal rows and NaN are both refused; the row search in
  // FindGridInside relies on strictly rising y.
  for (int j = 1; j < ny; ++j)
    if (!(pts[j].y > pts[j - 1].y)) return 0;
  // Later columns are looked at only in their first and last cell, which keeps this cheap. The
  // cells between are left to GridRegular or to the test by cell in FindGridInside.
  for (int k = ny; k < n; k += ny)
    if (!(pts[k].x > pts[k - ny].x) || pts[k + ny - 1].x != pts[k].x || pts[k + ny - 1].y != pts[ny - 1].y) return 0;
  return ny;
}

// Whether every cell of a column grid of ny rows stands at its column's x and its row's y.
bool GridRegular(const DujiBaseCell* pts, int n, int ny) {
  // Looks at each cell, unlike GridRows. Only after this has returned true may FindGridInside take
  // a run without reading its cells.
  if (ny <= 0 || n % ny != 0) return false;
  for (int k = 0; k < n; k += ny)
    for (int j = 0; j < ny; ++j)
      if (pts[k + j].x != pts[k].x || pts[k + j].y != pts[j].y) return false;
  return true;
}

namespace {

// Per column of a grid the crossings and the bands (y from, y to), from the ring's edges over it.
struct GridMark {
  // A crossing uses y0 alone and leaves y1 at 0; a band uses both, already widened.
  int col;
  bool band;
  double y0, y1;
};
// Scratch of FindGridInside, kept on the thread from call to call.
struct GridScratch {
  // Only the capacity is worth keeping: each vector is cleared or fully rewritten before it is
  // read, so no result of an earlier call shows through.
  std::vector<GridMark> found, marks;
  std::vector<int> start;
  std::vector<std::array<int, 3>> pieces;
  std::vector<double> rowY;
};

// The thread's scratch. Not inlined: the compiler would look a thread's variable up again at each use.
[[gnu::noinline]] GridScratch& ThreadGridScratch() {
  thread_local GridScratch t_scratch;
  return t_scratch;
}

}  // namespace

// The cells of a column grid inside (or on) the ring as runs in cell order, the cells testing each cell
// with PtIn finds: the vertical line through each column meets the ring at its crossings, the cells between
// a crossing pair are inside, and a cell within a band about the ring is tested with PtIn itself. False
// when a cell it reads is off the grid.
bool FindGridInside(const DujiBaseCell* pts, int n, int ny, const gePolygon2d& ring, double umin, double umax,
                    double vmin, double vmax, std::vector<std::array<int, 3>>& runs, bool regular) {
  // Runs are appended to the caller's vector as {column, first row, row after the last}. When the
  // answer is false some may already be there, and the caller has to drop them.
  GridScratch& scratch = ThreadGridScratch();
  constexpr double kBand = 1e-3;  // mm, far beyond PtIn's own tolerance and the rounding of a crossing
  // Needs ny above 0 and n a multiple of it, as GridRows delivers. A ring without vertices yields
  // no marks and so no runs.
  const int m = ring.NumVerts(), nx = n / ny;
  using Mark = GridMark;
  std::vector<Mark>& found = scratch.found;
  std::vector<Mark>& marks = scratch.marks;
  std::vector<int>& start = scratch.start;
  found.clear();
  // Halves the range over the first cells of the columns, which is valid because GridRows made
  // sure that x rises from column to column.
  const auto colAt = [&](double xv) {  // first column with x ≥ xv
    int lo = 0, hi = nx;
    while (lo < hi) {
      const int c = (lo + hi) / 2;
      if (pts[static_cast<size_t>(c) * ny].x < xv) lo = c + 1;
      else hi = c;
    }
    return lo;
  };
  for (int e = 0; e < m; ++e) {
    const gePoint2d& p = ring[e];
    const gePoint2d& q = ring[(e + 1) % m];
    const double dx = q.x - p.x;
    // Starts a band's width before the edge, so a column just beside a vertex or a vertical edge
    // gets its band although the edge does not cross it.
    for (int i = colAt(std::min(p.x, q.x) - kBand); i < nx; ++i) {
      const double xc = pts[static_cast<size_t>(i) * ny].x;
      if (xc > std::max(p.x, q.x) + kBand) break;
      // A column beyond the ring's extents holds no inside cell. Dropping it here also means the
      // later test by cell need only compare y with the extents.
      if (xc < umin || xc > umax) continue;
      // The strict test on both ends counts a vertex lying on the column once. For edges 0 to 10
      // and 10 to 20 and a column at 10, the first gives no crossing and the second gives one. A
      // vertical edge has both ends on the same side, so dx is never 0 in the division.
      if ((p.x > xc) != (q.x > xc)) found.push_back({i, false, p.y + (xc - p.x) * (q.y - p.y) / dx, 0.0});
      // The part of the edge within the band's width about the column, widened by the band.
      double t0 = 0.0, t1 = 1.0;
      // An edge this close to vertical keeps 0 to 1, so its whole height goes into the band.
      if (std::fabs(dx) > 1e-12) {
        t0 = (xc - kBand - p.x) / dx, t1 = (xc + kBand - p.x) / dx;
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::clamp(t0, 0.0, 1.0), t1 = std::clamp(t1, 0.0, 1.0);
      }
      const double y0 = p.y + t0 * (q.y - p.y), y1 = p.y + t1 * (q.y - p.y);
      // For an edge from (0,0) to (100,50) and a column at 40 the edge is at y = 20 there. Within
      // the band's width it runs from 19.9995 to 20.0005, and widened the band is 19.9985 to
      // 20.0015.
      found.push_back({i, true, std::min(y0, y1) - kBand, std::max(y0, y1) + kBand});
    }
  }
  // By column (bucketed), then crossings before bands, each by y; marks alike in all three are the same.
  start.assign(static_cast<size_t>(nx) + 1, 0);
  // Counts go one slot up, so the running sum turns them into the first place of each column.
  // Marks in columns 0, 2, 0 of three give counts 0, 2, 0, 1 and places 0, 2, 2, 3. Placing a mark
  // then moves its column's place on by one.
  for (const Mark& k : found) ++start[static_cast<size_t>(k.col) + 1];
  for (int i = 0; i < nx; ++i) start[static_cast<size_t>(i) + 1] += start[static_cast<size_t>(i)];
  marks.resize(found.size());
  for (const Mark& k : found) marks[static_cast<size_t>(start[static_cast<size_t>(k.col)]++)] = k;
  // The marks already stand column by column, so each sort covers a single column's few marks.
  for (size_t k = 0; k < marks.size();) {
    size_t c = k + 1;
    while (c < marks.size() && marks[c].col == marks[k].col) ++c;
    std::sort(marks.begin() + static_cast<std::ptrdiff_t>(k), marks.begin() + static_cast<std::ptrdiff_t>(c),
              [](const Mark& l, const Mark& r) { return l.band != r.band ? !l.band : l.y0 < r.y0; });
    k = c;
  }
  std::vector<double>& rowY = scratch.rowY;
  rowY.resize(static_cast<size_t>(ny));
  for (int j = 0; j < ny; ++j) rowY[static_cast<size_t>(j)] = pts[j].y;
  // The rows rise strictly: a row guessed from their mean step, then walked to the first row with y ≥ yv
  // (rowAt, as a binary search finds it) or with y > yv (rowAbove: the first with y ≥ the next double up).
  const double y0 = rowY.front(), perRow = ny > 1 ? (ny - 1) / (rowY.back() - y0) : 0.0;
  // Only a starting point: the walks correct it, so uneven rows cost steps but not accuracy. For
  // rows 0, 100, 200, 300 and yv = 150 the guess is 1 and rowAt walks on to 2. The negated test
  // sends NaN to row 0 before the cast to int.
  const auto guess = [&](double yv) {
    const double t = (yv - y0) * perRow;
    return !(t > 0.0) ? 0 : t >= ny ? ny : static_cast<int>(t);
  };
  const auto rowAt = [&](double yv) {  // first row with y ≥ yv
    // No row compares below NaN, so a binary search would also end at row 0.
    if (yv != yv) return 0;
    int j = guess(yv);
    while (j > 0 && rowY[static_cast<size_t>(j) - 1] >= yv) --j;
    while (j < ny && rowY[static_cast<size_t>(j)] < yv) ++j;
    return j;
  };
  const auto rowAbove = [&](double yv) {  // rowAt(std::nextafter(yv, DBL_MAX))
    // Comparing with > equals the search from the next double only for ordinary finite values.
    // Infinities, NaN and ±DBL_MAX take the long way so that the answer stays the same.
    if (!(std::fabs(yv) < DBL_MAX)) return rowAt(std::nextafter(yv, DBL_MAX));
    int j = guess(yv);
    while (j > 0 && rowY[static_cast<size_t>(j) - 1] > yv) --j;
    while (j < ny && rowY[static_cast<size_t>(j)] <= yv) ++j;
    return j;
  };
  std::vector<std::array<int, 3>>& pieces = scratch.pieces;  // rows from, to (exclusive), 1 inside or 2 in a band
  for (size_t k = 0; k < marks.size();) {
    const int i = marks[k].col;
    size_t c = k;
    pieces.clear();
    // Crossings first (sorted by y), in pairs: inside between them.
    for (; c + 1 < marks.size() && marks[c].col == i && !marks[c].band && marks[c + 1].col == i && !marks[c + 1].band;
         c += 2)
      pieces.push_back({rowAt(marks[c].y0), rowAbove(marks[c + 1].y0), 1});
    // Splits the list: entries before this index are inside runs, those from it on are bands.
    const size_t nInside = pieces.size();
    // An odd crossing comes only from rounding at a vertex, inside a band.
    for (; c < marks.size() && marks[c].col == i; ++c)
      if (marks[c].band) pieces.push_back({rowAt(marks[c].y0), rowAbove(marks[c].y1), 2});
    k = c;
    // The bands merged, then cut out of the inside runs.
    std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(nInside), pieces.end());
    // Bands are compacted in place behind the inside runs, nb being the end of the merged part.
    size_t nb = nInside;
    for (size_t q = nInside; q < pieces.size(); ++q) {
      // A band that falls between two rows covers no cell and is dropped.
      if (pieces[q][0] >= pieces[q][1]) continue;
      // Touching bands are joined too, so [2,4) and [4,6) become [2,6) and no cell is tested
      // twice.
      if (nb > nInside && pieces[q][0] <= pieces[nb - 1][1]) pieces[nb - 1][1] = std::max(pieces[nb - 1][1], pieces[q][1]);
      else pieces[nb++] = pieces[q];
    }
    pieces.resize(nb);
    // An inside run [2,10) with bands [2,3) and [9,11) leaves [3,9). The first band moves the
    // start to 3, the second closes the part at 9 and moves the start to 11, past the end. New
    // parts are appended during the loop, so the old ones are read by index: a reference would not
    // survive a reallocation.
    for (size_t r = 0; r < nInside; ++r) {
      int from = pieces[r][0];
      const int to = pieces[r][1];
      for (size_t q = nInside; q < nb && from < to; ++q) {
        if (pieces[q][1] <= from || pieces[q][0] >= to) continue;
        if (pieces[q][0] > from) pieces.push_back({from, pieces[q][0], 1});
        from = std::max(from, pieces[q][1]);
      }
      if (from < to) pieces.push_back({from, to, 1});
    }
    // The uncut runs go out, and the sort then puts the parts and bands in row order, which the
    // joining of neighbouring runs below depends on.
    pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(nInside));
    std::sort(pieces.begin(), pieces.end());
    const DujiBaseCell* col = pts + static_cast<size_t>(i) * ny;
    const double xc = col[0].x;
    for (const auto& piece : pieces) {
      // On a grid known to be regular a run inside is taken whole.
      if (regular && piece[2] == 1) {
        if (piece[0] >= piece[1]) continue;
        // Adjoining pieces become one run: a band cell accepted at row 2 followed by the inside
        // part [3,9) ends as the single run from 2 to 9.
        if (!runs.empty() && runs.back()[0] == i && runs.back()[2] == piece[0]) runs.back()[2] = piece[1];
        else runs.push_back({i, piece[0], piece[1]});
        continue;
      }
      for (int j = piece[0]; j < piece[1]; ++j) {
        const DujiBaseCell& cell = col[j];
        // GridRows has not looked at the inner cells of a column, so a displaced one shows up only
        // here. The whole grid answer is then given up.
        if (cell.x != xc || cell.y != pts[j].y) return false;
        if (piece[2] == 2 && (cell.y < vmin || cell.y > vmax || !ring.PtIn(gePoint2d(cell.x, cell.y)))) continue;
        if (!runs.empty() && runs.back()[0] == i && runs.back()[2] == j) ++runs.back()[2];
        else runs.push_back({i, j, j + 1});
      }
    }
  }
  return true;
}

}  // namespace punchfooting

namespace {

// A plan polygon (1-based, count points) in the footing's own axes, and its extents there.
struct LocalRing {
  gePolygon2d ring;
  // The extents start inverted, so a ring without points holds no cell.
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  // Whether a point tested one by one lies inside (or on) it.
  bool Holds(const DujiBaseCell& c) const {
    // The comparison with the extents is the cheap part and settles cells far away before the
    // polygon test is needed.
    return !(c.x < umin || c.x > umax || c.y < vmin || c.y > vmax) && ring.PtIn(gePoint2d(c.x, c.y));
  }
};

// The base cells are compared in the footing's axes, so the ring is turned into these once instead
// of turning each cell into plan axes.
LocalRing MakeLocalRing(const CBaseModel& model, int duji, const double* x, const double* y, int count) {
  const CDuji& f = punchfooting::Footing(model, duji);
  LocalRing r;
  for (int i = 1; i <= count; ++i) {
    double u = 0, v = 0;
    f.ToLocal(x[i], y[i], u, v);
    r.ring.Add(gePoint2d(u, v));
    r.umin = std::min(r.umin, u), r.umax = std::max(r.umax, u);
    r.vmin = std::min(r.vmin, v), r.vmax = std::max(r.vmax, v);
  }
  return r;
}

}  // namespace

// Coordinates in mm give an area in m²: 2000 by 1500 comes out as 3.0. Fewer than three points
// enclose nothing and give 0.
double InnerPolygonArea(const double* x, const double* y, int count) {
  return count < 3 ? 0.0 : punchgeo::Area(punchgeo::FromBuf(count, x, y)) * 1e-6;
}

// Converts the polygon anew on each call, which suits a single cell; for a whole base
// FindInnerBaseCells converts it once.
bool InnerBaseCellInside(const CBaseModel& model, int duji, const DujiBaseCell& c, const double* x, const double* y,
                         int count) {
  return count >= 3 && MakeLocalRing(model, duji, x, y, count).Holds(c);
}

// The answer comes in one of two forms: with ny above 0 the cells are in runs, with ny at 0 they
// are listed by index in cells. Readers have to look at ny first. Missing input returns the
// default object.
DujiInnerCells FindInnerBaseCells(const CBaseModel& model, int duji, const DujiBaseCell* pts, int n, const double* x,
                                  const double* y, int count, bool regular) {
  DujiInnerCells in;
  if (pts == nullptr || n <= 0 || count < 3) return in;
  const LocalRing r = MakeLocalRing(model, duji, x, y, count);
  const gePolygon2d& local = r.ring;
  const double umin = r.umin, umax = r.umax, vmin = r.vmin, vmax = r.vmax;
  in.area = InnerPolygonArea(x, y, count);
  in.ny = punchfooting::GridRows(pts, n);
  if (in.ny > 0 && !punchfooting::FindGridInside(pts, n, in.ny, local, umin, umax, vmin, vmax, in.runs,
                                                   regular)) {
    // Runs found before the irregular cell turned up must go, and ny = 0 sends the search to the
    // list by cell, where each cell is tested for itself.
    in.ny = 0;
    in.runs.clear();
  }
  if (in.ny == 0)
    for (int k = 0; k < n; ++k)
      if (r.Holds(pts[k])) in.cells.push_back(k);
  return in;
}

// Starts from an empty object, so there are no earlier areas to keep.
DujiCellColumns MakeDujiCellColumns(const DujiBaseCell* pts, int n) {
  DujiCellColumns c;
  MakeDujiCellColumns(pts, n, c, false);
  return c;
}

void MakeDujiCellColumns(const DujiBaseCell* pts, int n, DujiCellColumns& c, bool sameAreas) {
  // With no separate pressure array the pressures are read from the cells themselves.
  MakeDujiCellColumns(nullptr, pts, n, c, sameAreas);
}

void MakeDujiCellColumns(const double* press, const DujiBaseCell* pts, int n, DujiCellColumns& c, bool sameAreas) {
  if (pts == nullptr || n <= 0) {
    c = DujiCellColumns();
    return;
  }
  // The caller's word that the areas are unchanged is taken only if an earlier build left the sums
  // this call needs. Nothing compares the cells, so the caller must really pass the same grid with
  // the same n; only the pressures may differ.
  const bool keepAreas = sameAreas && c.ny > 0 && !c.area.empty() && (press == nullptr || !c.cellArea.empty());
  // Only the pointer is kept, so the pressure array has to outlive every use of c by cell.
  c.cellPress = press;
  if (press == nullptr) {
    c.cellArea.clear();
  } else if (!keepAreas) {
    c.cellArea.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) c.cellArea[static_cast<size_t>(k)] = pts[k].area;
  }
  if (!keepAreas) c.ny = punchfooting::GridRows(pts, n);
  c.nonNegative = false;
  c.pressMin = c.areaColMax = c.pressColMax = 0.0;
  if (!keepAreas) c.regular = false;
  // Without a grid there are no column sums, but cellPress and cellArea stay filled, so
  // SumInnerBasePressure can still add up by cell.
  if (c.ny == 0) {
    c.area.clear(), c.press.clear();
    return;
  }
  // Each column holds one entry more than it has rows, a running sum that starts at 0. Areas 2, 3,
  // 4 are stored as 0, 2, 5, 9, and rows 1 to 2 come from 9 - 2 = 7 without a loop.
  const size_t nx = static_cast<size_t>(n / c.ny), m = static_cast<size_t>(c.ny) + 1;
  if (!keepAreas) {
    c.regular = punchfooting::GridRegular(pts, n, c.ny);
    c.area.assign(nx * m, 0.0);
    for (size_t i = 0; i < nx; ++i)
      for (size_t j = 0; j + 1 < m; ++j) c.area[i * m + j + 1] = c.area[i * m + j] + pts[i * c.ny + j].area;
  }
  // Old values may remain after the resize; both branches below write each entry, the leading
  // zeros included.
  c.press.resize(nx * m);
  bool nonNegative = true;
  double pressMin = DBL_MAX;
  // Four columns side by side (each column's sum in its own order); area and pressure of cell k from
  // areaAt, pAt.
  const auto sums = [&](auto areaAt, auto pAt) {
    const size_t ny = static_cast<size_t>(c.ny);
    size_t i = 0;
    for (; i + 4 <= nx; i += 4) {
      double* q[4] = {&c.press[i * m], &c.press[(i + 1) * m], &c.press[(i + 2) * m], &c.press[(i + 3) * m]};
      const size_t e[4] = {i * ny, (i + 1) * ny, (i + 2) * ny, (i + 3) * ny};
      double run[4] = {0.0, 0.0, 0.0, 0.0};
      q[0][0] = q[1][0] = q[2][0] = q[3][0] = 0.0;
      for (size_t j = 0; j < ny; ++j)
        for (int t = 0; t < 4; ++t) {
          const double area = areaAt(e[t] + j), p = pAt(e[t] + j), f = area * p;
          // A NaN compares false and so clears the flag as well. The single & evaluates both tests
          // without a branch in the inner loop.
          nonNegative &= (area >= 0) & (f >= 0);
          pressMin = std::min(pressMin, p);
          run[t] += f;
          q[t][j + 1] = run[t];
        }
    }
    for (; i < nx; ++i) {
      double run = 0.0;
      c.press[i * m] = 0.0;
      for (size_t j = 0; j < ny; ++j) {
        const double area = areaAt(i * ny + j), p = pAt(i * ny + j), f = area * p;
        nonNegative &= (area >= 0) & (f >= 0);
        pressMin = std::min(pressMin, p);
        run += f;
        c.press[i * m + j + 1] = run;
      }
    }
  };
  if (press != nullptr) {
    // From the arrays by cell, four columns side by side as above. No area or force is below 0 when
    // their least is not, and none is NaN when no column's sum is (a NaN area makes its force NaN).
    const size_t ny = static_cast<size_t>(c.ny);
    const double* area = c.cellArea.data();
    size_t i = 0;
    bool ok = true;
    for (; i + 4 <= nx; i += 4) {
      const double *a0 = area + i * ny, *a1 = a0 + ny, *a2 = a1 + ny, *a3 = a2 + ny;
      const double *p0 = press + i * ny, *p1 = p0 + ny, *p2 = p1 + ny, *p3 = p2 + ny;
      double *q0 = &c.press[i * m], *q1 = q0 + m, *q2 = q1 + m, *q3 = q2 + m;
      double r0 = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
      // Starting from 0 these can only fall, so a value still at 0 means that no area or force in
      // the column was negative.
      double lo0 = 0.0, lo1 = 0.0, lo2 = 0.0, lo3 = 0.0;
      q0[0] = q1[0] = q2[0] = q3[0] = 0.0;
      for (size_t j = 0; j < ny; ++j) {
        const double f0 = a0[j] * p0[j], f1 = a1[j] * p1[j], f2 = a2[j] * p2[j], f3 = a3[j] * p3[j];
        lo0 = std::min(lo0, std::min(a0[j], f0)), lo1 = std::min(lo1, std::min(a1[j], f1));
        lo2 = std::min(lo2, std::min(a2[j], f2)), lo3 = std::min(lo3, std::min(a3[j], f3));
        pressMin = std::min(pressMin, std::min(std::min(p0[j], p1[j]), std::min(p2[j], p3[j])));
        q0[j + 1] = r0 += f0, q1[j + 1] = r1 += f1, q2[j + 1] = r2 += f2, q3[j + 1] = r3 += f3;
      }
      // The test r == r fails only for NaN, which the minimum above can let through.
      ok &= (lo0 >= 0) & (lo1 >= 0) & (lo2 >= 0) & (lo3 >= 0) & (r0 == r0) & (r1 == r1) & (r2 == r2) & (r3 == r3);
    }
    for (; i < nx; ++i) {
      const double* a0 = area + i * ny;
      const double* p0 = press + i * ny;
      double* q0 = &c.press[i * m];
      double r0 = 0.0, lo0 = 0.0;
      q0[0] = 0.0;
      for (size_t j = 0; j < ny; ++j) {
        const double f0 = a0[j] * p0[j];
        lo0 = std::min(lo0, std::min(a0[j], f0));
        pressMin = std::min(pressMin, p0[j]);
        q0[j + 1] = r0 += f0;
      }
      ok &= (lo0 >= 0) & (r0 == r0);
    }
    nonNegative = ok;
  } else {
    sums([pts](size_t k) { return pts[k].area; }, [pts](size_t k) { return pts[k].p; });
  }
  c.nonNegative = nonNegative;
  c.pressMin = pressMin;
  c.areaColMax = c.pressColMax = 0.0;
  for (size_t i = 0; i < nx; ++i) {
    // The last entry of a column is its total. As the maxima start at 0, a grid with only negative
    // totals reports 0.
    c.areaColMax = std::max(c.areaColMax, c.area[i * m + m - 1]);
    c.pressColMax = std::max(c.pressColMax, c.press[i * m + m - 1]);
  }
}

double SumInnerBasePressure(const DujiBaseCell* pts, const DujiInnerCells& in, const DujiCellColumns* sums,
                            double* areaSum, const DujiCellColumns* byCell) {
  double W = 0.0, S = 0.0;
  // The column sums fit only if they were built with the same number of rows; otherwise the sum is
  // made cell by cell.
  if (in.ny > 0 && sums != nullptr && sums->ny == in.ny) {
    const size_t m = static_cast<size_t>(in.ny) + 1;
    // areaSum works both ways: a value of 0 or more is taken as the area of these cells, a
    // negative one asks for it to be computed and stored. It belongs to one set of cells and must
    // be reset to a negative value for another.
    if (areaSum != nullptr && *areaSum >= 0) {
      W = *areaSum;
    } else {
      for (const auto& r : in.runs) {
        // First entry of the run's column in the sums, which have m entries per column and not ny.
        const size_t at = static_cast<size_t>(r[0]) * m;
        W += (sums->area[at + r[2]] - sums->area[at + r[1]]) * 1e-6;
      }
      if (areaSum != nullptr) *areaSum = W;
    }
    for (const auto& r : in.runs) {
      const size_t at = static_cast<size_t>(r[0]) * m;
      S += (sums->press[at + r[2]] - sums->press[at + r[1]]) * 1e-6;
    }
    // Dividing needs cells inside and a polygon with area; without either, nothing is deducted
    // from the column load.
    return (in.area > 1e-10 && W > 0.0) ? S / W * in.area : 0.0;
  }
  // Cell by cell, the area and pressure of cell i from byCell or from the cell.
  const auto byCells = [&](auto areaAt, auto pAt) {
    if (in.ny > 0) {
      if (areaSum != nullptr && *areaSum >= 0) {
        W = *areaSum;
        for (const auto& r : in.runs)
          for (int j = r[1]; j < r[2]; ++j) {
            const size_t i = static_cast<size_t>(r[0]) * in.ny + j;
            S += areaAt(i) * pAt(i) * 1e-6;
          }
      } else {
        for (const auto& r : in.runs)
          for (int j = r[1]; j < r[2]; ++j) {
            const size_t i = static_cast<size_t>(r[0]) * in.ny + j;
            W += areaAt(i) * 1e-6, S += areaAt(i) * pAt(i) * 1e-6;
          }
        if (areaSum != nullptr) *areaSum = W;
      }
    } else {
      // For a plain cell list areaSum is neither read nor set.
      for (int k : in.cells) {
        const size_t i = static_cast<size_t>(k);
        W += areaAt(i) * 1e-6, S += areaAt(i) * pAt(i) * 1e-6;
      }
    }
  };
  // The arrays are indexed exactly like pts, so they must come from the same cells in the same
  // order.
  if (byCell != nullptr && byCell->cellPress != nullptr && !byCell->cellArea.empty()) {
    const double* area = byCell->cellArea.data();
    const double* press = byCell->cellPress;
    byCells([area](size_t i) { return area[i]; }, [press](size_t i) { return press[i]; });
  } else {
    byCells([pts](size_t i) { return pts[i].area; }, [pts](size_t i) { return pts[i].p; });
  }
  // No point inside: nothing is deducted.
  return (in.area > 1e-10 && W > 0.0) ? S / W * in.area : 0.0;
}

double SumInnerBasePressure(const CBaseModel& model, int duji, const DujiBaseCell* pts, int n, const double* x,
                            const double* y, int count) {
  if (pts == nullptr || n <= 0 || count < 3) return 0.0;
  return SumInnerBasePressure(pts, FindInnerBaseCells(model, duji, pts, n, x, y, count, false));
}

// Sides 1 to 4 must have their state before this is called. States 1, 0, 0, 0 give k = 1, so
// bFourDir is set and the summary in slot 0 is -1 for mixed.
void SummarizeConeSides(CPunchWorkspace& w, double angle) {
  int k = 0, ones = 0, twos = 0;
  for (int i = 1; i <= 4; ++i) {
    w.dDirH0[i] = w.dH0;
    k += w.nDirPierState[i] != 0;
    ones += w.nDirPierState[i] == 1;
    twos += w.nDirPierState[i] == 2;
  }
  // With no side or all four sides marked, bFourDir is left as it was, because the sides then need
  // no separate treatment.
  if (k >= 1 && k <= 3) w.bFourDir = 1;
  w.nDirPierState[0] = k == 0 ? 0 : ones == 4 ? 1 : twos == 4 ? 2 : -1;
  // GetLineDirCode is later given this angle to sort section edges by side, so it has to be the
  // footing's own.
  if (w.bFourDir) w.dDirAngle = angle;
}

// Needs dDirAngle and the states from SummarizeConeSides. It only adds flags, so it must come
// after the outline flags are written and before the section properties read them.
void MarkSectionEdgesOnCutSides(CPunchWorkspace& w) {
  const int n = w.nSectCount;
  if (n < 3) return;
  for (int j = 1; j <= n; ++j) {
    // The last side closes the polygon back to vertex 1.
    const int k = j == n ? 1 : j + 1;
    const int c = GetLineDirCode(w.pSectX[j], w.pSectY[j], w.pSectX[k], w.pSectY[k], w.dDirAngle);
    if (c != 0 && w.nDirPierState[c] == 1) w.pSectSideOff[j] = 1;
  }
}

// Sorts the sides into those left out and those that count, then judges by how many there are and
// how they lie. Only where one group is a short run do the check points decide.
bool IsFootingConeFormed(const CPunchWorkspace& w) {
  const int n = w.nSectCount;
  std::vector<int> off, on;
  for (int j = 1; j <= n; ++j) {
    bool isOff = w.pSectSideOff[j] != 0;
    if (w.bFourDir) {
      // A side left out only for a cut side still bounds the cone.
      const int k = j == n ? 1 : j + 1;
      const int c = GetLineDirCode(w.pSectX[j], w.pSectY[j], w.pSectX[k], w.pSectY[k], w.dDirAngle);
      if (c != 0) isOff = isOff && w.nDirPierState[c] != 1;
    }
    (isOff ? off : on).push_back(j);
  }
  if (on.empty()) return false;
  if (off.empty()) return true;
  // A single remaining side cannot hold a cone together.
  if (on.size() < 2) return false;
  // A group of at most two sides with consecutive numbers. If neither group is like that, the
  // sides that count are spread enough and the records need no look.
  auto run = [](const std::vector<int>& l) { return l.size() <= 2 && (l.size() < 2 || l[1] == l[0] + 1); };
  if (!run(off) && !run(on)) return true;
  // A check point away from an axis whose section value is practically 0 could not be given a
  // moment stress, so such a section does not count as a cone.
  for (int r = 0; r < w.nSectRecCount; ++r) {
    const PunchSectRec& rec = w.pSectRec[r];
    if ((std::fabs(rec.dCabX) > 1e-6 && std::fabs(w.dIsx) < 1e-6) ||
        (std::fabs(rec.dCabY) > 1e-6 && std::fabs(w.dIsy) < 1e-6))
      return false;
  }
  return true;
}

// Puts the punching body into the workspace, either the next step up or the column's own extents;
// the check has to follow on the same workspace.
bool CPunchMemberDujiBase::BuildOutline(const PunchInput& ctx, bool step) {
  const CDuji& f = punchfooting::Footing(ctx.model, m_nDuji);
  gePoint2d pts[4];
  if (step) {
    const CDujiDef* def = f.GetDefPtr(ctx.model);
    // The body is the step at index m_nStep, punching through the steps below it. With three steps
    // and m_nStep 2 it is the top step, and GetFootingPunchDepth adds the heights of steps 0 and
    // 1. The topmost step has none above it, hence the upper limit.
    if (m_nStep < 1 || m_nStep >= def->StepCount()) return false;
    const double b = def->m_dS[m_nStep] / 2, c = def->m_dB[m_nStep] / 2;
    pts[0] = punchfooting::ToPlan(f, b, c), pts[1] = punchfooting::ToPlan(f, -b, c);
    pts[2] = punchfooting::ToPlan(f, -b, -c), pts[3] = punchfooting::ToPlan(f, b, -c);
  } else {
    DujiRect r;
    f.CalcuExtents(ctx.model, r);
    for (int i = 0; i < 4; ++i) pts[i] = punchfooting::ToPlan(f, r.pt[i][0], r.pt[i][1]);
  }
  return punchfooting::SetHull(ctx, pts);
}

// ---- EC2 ----

void CPunchMemberEUDuji::CalcuColumnPunch(const PunchInput& ctx, int) {
  // Without a usable outline no check runs, and the records stay as they were.
  if (BuildOutline(ctx, false)) CheckPunch(ctx);
}
void CPunchMemberEUDuji::CalcuColumnFacePunch(const PunchInput& ctx, int) {
  // The face check takes the outline itself as its section, with no offset.
  if (BuildOutline(ctx, false)) CheckFacePunch(ctx);
}
void CPunchMemberEUDuji::CalcuStepPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true)) CheckPunch(ctx);
}
void CPunchMemberEUDuji::CalcuStepFacePunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true)) CheckFacePunch(ctx);
}

// Follows a line of slope m, sideways to down, from the body through the steps from top to bottom;
// an edge closer than the line's reach steepens it. One step of 600 with cover 50 and wide edges
// gives 1200 - 2·50 = 1100, which is 2d. With an edge at 900 m falls to 1.5 and the result is 900
// - 75 = 825.
double CPunchMemberEUDuji::CalcuControlDistance(const PunchInput& ctx) {
  PunchWorkspace& w = ctx.ws;
  const CDuji& f = punchfooting::Footing(ctx.model, m_nDuji);
  const CDujiDef& def = *f.GetDefPtr(ctx.model);
  // The steps run parallel to the footing's axes, so the body's extents are taken there before
  // measuring to the edges.
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u = 0, v = 0;
    f.ToLocal(w.pHullX[i], w.pHullY[i], u, v);
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  double t[5] = {}, m = 2.0, H = 0.0;
  bool limited = false;
  const bool sloped = punchfooting::IsSlopedDef(def);
  for (int j = std::min(m_nStep, def.StepCount()) - 1; j >= 0; --j) {
    H += def.m_dH[j];
    // Only steps above the bottom one are shifted by the eccentricity.
    const bool shift = def.StepCount() > 1 && j > 0;
    const double ex = shift ? def.m_nEcx : 0.0, ey = shift ? def.m_nEcy : 0.0;
    // Free widths from the body to the edges of step j, in the order +u, +v, -u, -v.
    const double g[5] = {0, (def.m_dS[j] / 2 + ex) - umax, (def.m_dB[j] / 2 + ey) - vmax, umin - (-def.m_dS[j] / 2 + ex),
                         vmin - (-def.m_dB[j] / 2 + ey)};
    const double h[5] = {0, def.m_dS[0] / 2 - umax, def.m_dB[0] / 2 - vmax, umin + def.m_dS[0] / 2,
                         vmin + def.m_dB[0] / 2};
    for (int k = 1; k <= 4; ++k) {
      if (j == 1 && sloped) {
        // The cone line against the sloped face: the reach where they meet, the spread to that point.
        double xi = 0, yi = 0;
        if (punchfooting::SegmentsMeet(0, 0, m * H, -H, g[k], -2 * t[k], h[k], -H, xi, yi)) {
          limited = true;
          t[k] = xi;
          if (std::fabs(yi) > 1e-9) m = std::min(m, xi / std::fabs(yi));
        } else {
          t[k] = m * H;
        }
      } else if (g[k] > m * H - 1e-6) {
        t[k] = m * H;
      } else {
        t[k] = g[k], limited = true;
        // The smaller slope is kept for all later sides and steps, since the cone is not to
        // flatten again below a step edge.
        m = H > 0 ? std::min(m, g[k] / H) : 0.0;
      }
    }
  }
  if (limited) w.nDirEdge[0] = 1;
  // H holds full step heights, so the cover is taken off last, multiplied by the slope to turn it
  // into a horizontal length.
  const double a = std::min({t[1], t[2], t[3], t[4]}) - punchfooting::FootingCover(ctx.model, m_nDuji) * m;
  return a > 0 ? a : 0.0;
}

void CPunchMemberEUDuji::CheckPunch(const PunchInput& ctx) {
  // With no cells handed in, ApplyLoads finds those inside the section itself.
  if (PrepareSection(ctx)) ApplyLoads(ctx, nullptr, nullptr);
}

bool CPunchMemberEUDuji::PrepareSection(const PunchInput& ctx) {
  using namespace punchgeo;
  // For another code type the workspace stays untouched and the caller must not go on to the
  // loads.
  if (ctx.model.m_nCodeType != 1) return false;
  PunchWorkspace& w = ctx.ws;
  const double d = GetFootingPunchDepth(ctx.model, m_nDuji, m_nStep);
  w.dH0 = d;
  w.bUnbalMoment = 1;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  // Written back because the turning may have changed the vertex order, and the buffers have to
  // match hull.
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  // EN 1992-1-1 6.4.2(8)-(11): the perimeters of the full depth lie on the top step under the loaded area;
  // beyond its edge the step below is checked by its own member, from that edge at its depth.
  double a = std::min({2 * d, CalcuControlDistance(ctx), StepEdgeDistance(ctx)});
  // A positive m_dControlA can only shorten the distance, never carry it past the limits above.
  if (m_dControlA > 0) a = std::min(a, m_dControlA);
  // ApplyLoads and the ratio functions read the distance back from here, so it must be stored for
  // a length of 0 too.
  w.dDirA[0] = a;
  Poly sect = a > 1e-6 ? Offset(hull, a) : hull;
  Poly cone = sect;
  const Poly boundary = punchfooting::FootingBoundary(punchfooting::Footing(ctx.model, m_nDuji));
  punchfooting::CutAndFlag(ctx, sect, cone, hull, boundary);
  RoundSectionCorners(ctx);
  // The rounding works on the workspace buffers, so the local polygon is out of date. It is read
  // back and its sides flagged again, because old flags would sit on the wrong side indices.
  sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  FlagSlabEdges(sect, boundary, w.pSectSideOff);
  punchfooting::SectionProperties(ctx, sect, hull, boundary, true, d);
  AddCheckPoints(ctx);
  return true;
}

// Smallest distance from the body to the edge of the step it stands on. A column 500 wide centred
// on a step 1800 wide gives 900 - 250 = 650. DBL_MAX means no limit, so it drops out of the
// minimum in PrepareSection.
double CPunchMemberEUDuji::StepEdgeDistance(const PunchInput& ctx) const {
  const PunchWorkspace& w = ctx.ws;
  const CDuji& f = punchfooting::Footing(ctx.model, m_nDuji);
  const CDujiDef& def = *f.GetDefPtr(ctx.model);
  const int top = std::min(m_nStep, def.StepCount()) - 1;
  // With a single step the only edge is that of the footing, which CalcuControlDistance already
  // looks at.
  if (top < 1 || punchfooting::IsSlopedDef(def)) return DBL_MAX;
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u = 0, v = 0;
    f.ToLocal(w.pHullX[i], w.pHullY[i], u, v);
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  const double ex = def.m_nEcx, ey = def.m_nEcy, hx = def.m_dS[top] / 2, hy = def.m_dB[top] / 2;
  const double g = std::min({ex + hx - umax, ey + hy - vmax, umin - (ex - hx), vmin - (ey - hy)});
  // A body reaching past the step's edge gives 0, not a negative offset.
  return std::max(g, 0.0);
}

// The minimum ratio is a floor in both directions and is also the whole answer while no section
// results exist for the footing.
void CPunchMemberEUDuji::SteelRatios(const CBaseModel& model, double& rx, double& ry) const {
  const double fck = GetConcreteStrength(model);
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(model.m_pCalPara, GetSteelGrade(model), &fyk, &fykc);
  const double rmin = CalcuPunchRhoL_EC2(fck, fyk);
  rx = ry = rmin;
  if (const CDujiSectEU* s = punchfooting::Footing(model, m_nDuji).m_pSectEU) {
    rx = std::max<double>(s->GetMaxAs(1, m_nStep), rmin);
    ry = std::max<double>(s->GetMaxAs(3, m_nStep), rmin);
  }
}

// The two directions enter through their geometric mean, so 0.004 and 0.001 count as 0.002. The
// last factor raises the strength near the column: d = 550 and a = 825 give 1100/825 = 1.33. At a
// distance of 0 it has no finite value, so 0 is returned.
double CPunchMemberEUDuji::Resistance(const CBaseModel& model, double d, double a, double rx, double ry) const {
  const double fck = GetConcreteStrength(model);
  return a > 1e-6 ? CalcuPunchVRdc_EC2(fck, std::sqrt(rx * ry), d, 2 * d / a) : 0.0;
}

void CPunchMemberEUDuji::CombLoad(const CBaseModel& model, const gePoint2d& at, double& N, double& Mx, double& My) {
  // The last answer is used again for the same combination and exactly the same point. The model's
  // loads are not part of the key, so they must not change while a member keeps this answer.
  if (m_nLoadComb == m_nComb && m_dLoadAt[0] == at.x && m_dLoadAt[1] == at.y) {
    N = m_dLoad[0], Mx = m_dLoad[1], My = m_dLoad[2];
    return;
  }
  N = Mx = My = 0;
  GetBodyLoad(model, m_nComb, at, &N, &Mx, &My);
  m_nLoadComb = m_nComb, m_dLoadAt[0] = at.x, m_dLoadAt[1] = at.y;
  m_dLoad[0] = N, m_dLoad[1] = Mx, m_dLoad[2] = My;
}

// Needs a workspace filled by PrepareSection: depth, distance, perimeter, section properties and
// centroid are all read from it.
void CPunchMemberEUDuji::ApplyLoads(const PunchInput& ctx, const DujiInnerCells* inner, const DujiCellColumns* sums,
                                    double* areaSum, const DujiCellColumns* byCell) {
  PunchWorkspace& w = ctx.ws;
  const double d = w.dH0, a = w.dDirA[0];
  // Resistance with the footing's steel ratios, raised by 2d/a.
  double rx = 0, ry = 0;
  SteelRatios(ctx.model, rx, ry);
  const double vRd = Resistance(ctx.model, d, a, rx, ry);
  // At distance 0 the section is the body itself and has no resistance value, so no load is
  // compared there.
  if (!m_bFsb && a > 1e-6) {
    double N = 0, Mx = 0, My = 0;
    CombLoad(ctx.model, w.ptHullCentroid, N, Mx, My);
    const double inside = inner != nullptr ? SumInnerBasePressure(m_pPressPt, *inner, sums, areaSum, byCell)
                                           : SumInnerBasePressure(ctx.model, m_nDuji, m_pPressPt, m_nPressPt, w.pSectX,
                                                                  w.pSectY, w.nSectCount);
    double V = N - inside;
    // Base pressure greater than the column load leaves no punching force; the negated test turns
    // NaN into 0 too.
    if (!(V > 0)) V = 0.0;
    ApplyPunchRecords_EC2(ctx.ws, m_nComb, V, Mx, My, vRd, d);
  }
  // Without a cone the results by check point mean nothing, so a single default record replaces
  // them.
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  }
}

// LoadedRatio yields one ratio for all records, which holds only while none carries a result yet.
// Each must therefore still be at its starting value of 50, and sides treated one by one are
// excluded.
bool CPunchMemberEUDuji::CanTakeLoadedRatio(const CPunchWorkspace& w) const {
  if (m_bFsb || !(w.dDirA[0] > 1e-6) || w.nSectRecCount <= 0 || w.bFourDir || w.bPileRaft || !w.bUnbalMoment)
    return false;
  for (int r = 0; r < w.nSectRecCount; ++r)
    if (w.pSectRec[r].dRatio != 50.0) return false;
  return true;
}

// Gives the ratio ApplyLoads would record without writing any record: the workspace is const, and
// the base pressure inside comes ready from the caller.
double CPunchMemberEUDuji::LoadedRatio(const PunchInput& ctx, const CPunchWorkspace& w, bool cone, double vRd,
                                       double inside) {
  double N = 0, Mx = 0, My = 0;
  CombLoad(ctx.model, w.ptHullCentroid, N, Mx, My);
  double V = N - inside;
  if (!(V > 0)) V = 0.0;
  double M1 = 0, M2 = 0;
  PunchSectionMoments(w, 0.0, Mx, My, M1, M2);
  const double ratio = PunchRatio_EC2(w, V, M1, M2, vRd, w.dH0);
  // Every record takes the ratio; without a cone one record of 50 is left.
  return cone ? ratio : 50.0;
}

// A lower limit for LoadedRatio found without the exact pressure sum. V = 1000 on a perimeter of
// 5000 and depth 500 gives 0.4, so with vRd = 0.8 and no moments the limit is just under 2.0. It
// holds only if insideAtLeast is not above the true pressure inside.
double CPunchMemberEUDuji::LoadedRatioBound(const PunchInput& ctx, const CPunchWorkspace& w, double vRd,
                                            double insideAtLeast) {
  double N = 0, Mx = 0, My = 0;
  CombLoad(ctx.model, w.ptHullCentroid, N, Mx, My);
  double M1 = 0, M2 = 0;
  PunchSectionMoments(w, 0.0, Mx, My, M1, M2);
  PunchSectRec moments;
  moments.dMunbX = M1, moments.dMunbY = M2;
  // vEd = V/(u d) + the moment stresses, largest with the least pressure inside (V = N less it); a margin
  // far above the rounding of either.
  const double d = w.dH0, V = N - insideAtLeast > 0 ? N - insideAtLeast : 0.0;
  const double vV = w.dUm * d > 1e-9 ? V * 1000 / (w.dUm * d) : 0.0;
  const double vEd = (CalcuPunchMomentStress_EC2(moments, w) + vV) * (1 + 1e-9);
  return vEd > 1e-6 ? std::min(vRd / vEd * (1 - 1e-9), 50.0) : 50.0;
}

void CPunchMemberEUDuji::CheckFacePunch(const PunchInput& ctx) {
  using namespace punchgeo;
  if (ctx.model.m_nCodeType != 1) return;
  PunchWorkspace& w = ctx.ws;
  const double d = GetFootingPunchDepth(ctx.model, m_nDuji, m_nStep);
  w.dH0 = d;
  w.bUnbalMoment = 1;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  Poly sect = hull, cone = hull;
  const Poly boundary = punchfooting::FootingBoundary(punchfooting::Footing(ctx.model, m_nDuji));
  punchfooting::CutAndFlag(ctx, sect, cone, hull, boundary);
  punchfooting::SectionProperties(ctx, sect, hull, boundary, true, d);
  // Has to follow SectionProperties, whose dUm it takes in and then replaces by the perimeter at
  // the face.
  w.dUm = FaceU0AtFreeEdges(sect, hull, boundary, w.dUm, d);
  const CCalPara* p = ctx.model.m_pCalPara;
  // Without calculation parameters the coefficient is 1.0.
  const double vRd = CalcuPunchVRdMax_EC2(GetConcreteStrength(ctx.model), p != nullptr ? p->EuroConcreteCoef : 1.0);
  AddCheckPoints(ctx);
  if (!m_bFsb) {
    double N = 0, Mx = 0, My = 0;
    // At the face the full axial force counts: no base pressure is taken off, unlike in
    // ApplyLoads.
    GetBodyLoad(ctx.model, m_nComb, w.ptHullCentroid, &N, &Mx, &My);
    const double V = N > 0 ? N : 0.0;
    ApplyPunchRecords_EC2(ctx.ws, m_nComb, V, Mx, My, vRd, d);
  }
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  }
}

// ---- ACI ----

void CPunchMemberUSDuji::CalcuColumnPunch(const PunchInput& ctx, int) {
  if (BuildOutline(ctx, false)) CheckPunch(ctx);
}
void CPunchMemberUSDuji::CalcuStepPunch(const PunchInput& ctx) {
  if (BuildOutline(ctx, true)) CheckPunch(ctx);
}

// Marks each side where a 45° cone from the body runs past the edge of a step. With a half width
// of 250 and a step edge at 700, a height of 400 reaches 650 and passes, while 500 reaches 750 and
// the side gets state 1. States are set here, never cleared.
void CPunchMemberUSDuji::MarkConeSides(const PunchInput& ctx) {
  if (m_nMode != 0 && m_nMode != 1) return;
  PunchWorkspace& w = ctx.ws;
  const CDuji& f = punchfooting::Footing(ctx.model, m_nDuji);
  const CDujiDef& def = *f.GetDefPtr(ctx.model);
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  for (int i = 1; i <= w.nHullCount; ++i) {
    double u = 0, v = 0;
    f.ToLocal(w.pHullX[i], w.pHullY[i], u, v);
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  const bool sloped = punchfooting::IsSlopedDef(def);
  for (int i = std::min(m_nStep, def.StepCount()) - 1; i >= 0; --i) {
    // The sloping layer has no vertical edge of its own, so the footing's bottom size is used for
    // it.
    const int sizeStep = (i == 1 && sloped) ? 0 : i;
    const double a = def.m_dS[sizeStep] / 2, b = def.m_dB[sizeStep] / 2;
    double s = 0.0;
    // Height from the underside of step i up to the body, which at 45° is also the horizontal
    // reach there.
    for (int k = i; k < m_nStep && k < def.StepCount(); ++k) s += def.m_dH[k];
    // At the bottom step the cone ends at the depth of the reinforcement, not at the underside.
    if (i == 0) s -= punchfooting::FootingCover(ctx.model, m_nDuji);
    if (umax + s > a + 1e-6) w.nDirPierState[1] = 1;
    if (vmax + s > b + 1e-6) w.nDirPierState[2] = 1;
    if (umin - s < -a - 1e-6) w.nDirPierState[3] = 1;
    if (vmin - s < -b - 1e-6) w.nDirPierState[4] = 1;
  }
}

void CPunchMemberUSDuji::CheckPunch(const PunchInput& ctx) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CDuji& f = punchfooting::Footing(ctx.model, m_nDuji);
  const double d = GetFootingPunchDepth(ctx.model, m_nDuji, m_nStep);
  w.dH0 = d;
  for (int i = 1; i <= 4; ++i) w.dDirA[i] = DBL_MAX;
  MarkConeSides(ctx);
  // Must follow MarkConeSides, whose states it sums up, and come before the offsets and property
  // sums that depend on them.
  SummarizeConeSides(w, f.m_dAng);
  w.bUnbalMoment = 1;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  // The critical section lies half a depth from the body and the cone a full depth. These plain
  // offsets stay in use unless the sides need offsets of their own.
  Poly sect = Offset(hull, 0.5 * d), cone = Offset(hull, d);
  if (OffsetByDirection(ctx, hull, 0.5, sect)) OffsetByDirection(ctx, hull, 1.0, cone);
  const Poly boundary = punchfooting::FootingBoundary(f);
  punchfooting::CutAndFlag(ctx, sect, cone, hull, boundary);
  // CutAndFlag has just written the flags afresh, so the cut sides can be added only now.
  if (w.bFourDir) MarkSectionEdgesOnCutSides(w);
  punchfooting::SectionProperties(ctx, sect, hull, boundary, false, d);
  // L is the length that carries shear and D its area. Two sides of 2000 with depths 500 and 400
  // give L = 4000 and D = 1.8e6, so D / L is a mean depth of 450.
  double L = w.dUm, D = w.dUm * d;
  if (w.bFourDir) {
    L = D = 0.0;
    for (int j = 1; j <= 4; ++j)
      if (w.nDirPierState[j] != 1 && w.nDirEdge[j] == 0) L += w.dDirUm[j], D += w.dDirUm[j] * w.dDirH0[j];
  }
  const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
  // Long side over short side, so at least 1; a body with no measurable side counts as square.
  const double beta = lo > 1e-9 ? hi / lo : 1.0;
  const double phiVc = L > 1e-9 ? CalcuVc_ACI318(GetConcreteStrength(ctx.model), beta, 40, D / L, L, 0.75) : 0.0;
  // Share of the moment carried by shear stress. Equal widths give 1 - 1/1.667 = 0.4; a missing
  // width gives 0 and drops the moment from the stress. The second line swaps the widths for the
  // other axis.
  const double gv1 = (w.dC1 > 0 && w.dC2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(w.dC1 / w.dC2)) : 0.0;
  const double gv2 = (w.dC1 > 0 && w.dC2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(w.dC2 / w.dC1)) : 0.0;
  AddCheckPoints(ctx);
  if (!m_bFsb) {
    double N = 0, Mx = 0, My = 0;
    GetBodyLoad(ctx.model, m_nComb, w.ptHullCentroid, &N, &Mx, &My);
    double V = N - SumInnerBasePressure(ctx.model, m_nDuji, m_pPressPt, m_nPressPt, w.pSectX, w.pSectY, w.nSectCount);
    if (!(V > 0)) V = 0.0;
    double M1 = 0, M2 = 0;
    PunchSectionMoments(ctx.ws, V, Mx, My, M1, M2);
    for (int r = 0; r < w.nSectRecCount; ++r) {
      PunchSectRec& rec = w.pSectRec[r];
      // V is in kN and the area in mm², so 900 over 1.8e6 is 0.5 N/mm². The moments below need 1e6
      // to go from kNm to Nmm.
      const double vuv = w.bFourDir ? (D > 0 ? V * 1000 / D : 0.0) : (d * w.dUm > 1e-9 ? V * 1000 / (d * w.dUm) : 0.0);
      double vu = vuv;
      if (w.dIsx > 1e-9) vu += gv1 * M1 * 1e6 * rec.dCabX / w.dIsx;
      if (w.dIsy > 1e-9) vu += gv2 * M2 * 1e6 * rec.dCabY / w.dIsy;
      // The moment part is signed by the position of the check point and can outweigh the direct
      // shear, so the size is taken after adding.
      vu = std::fabs(vu);
      double ratio = vu > 1e-6 ? std::min(phiVc / vu, 50.0) : 50.0;
      if (V < 0.001 || ratio < 1e-6) ratio = 50.0;
      // A record keeps the lowest ratio over the combinations run so far, with the forces that
      // belong to it. The tolerance lets an equal result replace the earlier one, so a record
      // still at 50 also gets its combination.
      if (ratio < rec.dRatio + 1e-6)
        rec.nComb = m_nComb, rec.dFl = V, rec.dMunbX = M1, rec.dMunbY = M2, rec.dRatio = ratio;
    }
  }
  // Uses the footing's own test, in which sides left out because the cone is cut still count as
  // bounding it.
  if (!IsFootingConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  }
}
