/*
 * Computes plan positions of piles, either as rows between two points or as a rectangular group
 * about a base point. For rows, a first step fixes count, step and direction and describes one or
 * two parallel rows, and a second step expands a description into points. Groups are expanded
 * directly: a start corner is derived from the base point, then spacings are accumulated to the
 * right and downwards. The results are returned by value and no state is shared.
 */
#include "precalc/PileLayout.h"

#include <cmath>
#include <numbers>

namespace {

// A length that is a whole number of spacings up to rounding counts as that number.
constexpr double kWholeSpacingSlack = 1e-6;
constexpr double kSameNodeLength = 1e-3;  // mm

zorPoint2D Along(const zorPoint2D& p, double angle, double distance) {
  return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}

}  // namespace

std::vector<PileRowLayout> LayoutPileRows(int rowStyle, int spacingMode, double spacing, int pilesPerRow,
                                          double rowSpacing, const zorPoint2D& first, const zorPoint2D& second) {
  std::vector<PileRowLayout> rows;
  const double length = std::hypot(second.x - first.x, second.y - first.y);
  // The same node twice: no line, no piles (a fixed number would stack them on one point).
  if (length < kSameNodeLength) return rows;
  const double angle = first.RadianTo(second);
  int count = 0;
  double step = 0;
  if (spacingMode == 1) {
    if (pilesPerRow <= 0) return rows;
    count = pilesPerRow;
    // A lone pile carries the whole length as its step, which PileRowPoints halves to put it in
    // the middle; it also avoids dividing by zero.
    step = count == 1 ? length : length / (count - 1);
  } else {
    if (spacing <= 0) return rows;
    // A length of 8999.999 at 3000 gives 2.9999997, which the slack lifts to 3 intervals instead
    // of 2. The rounded-down count means the real step is at least the requested one up to that
    // slack: 10000 at 3000 gives 3 intervals of 3333.
    const int k = static_cast<int>(std::floor(length / spacing + kWholeSpacingSlack));
    if (k <= 0) return rows;
    count = k + 1;
    step = length / k;
  }
  PileRowLayout row{count, step, angle, first, PileRowSelector::All};
  switch (rowStyle) {
    case 0:
      rows.push_back(row);
      break;
    case 1:
    case 2: {
      PileRowLayout a = row, b = row;
      a.start = Along(first, angle + std::numbers::pi / 2, rowSpacing / 2);
      b.start = Along(first, angle - std::numbers::pi / 2, rowSpacing / 2);
      if (rowStyle == 2) {
        // Both rows keep the full count and step, and the selector thins them: of 4 positions the
        // first row takes 1 and 3, the second 0 and 2. A single position has index 0, so it goes
        // to the second row.
        a.selector = PileRowSelector::Odd;
        b.selector = PileRowSelector::Even;
      }
      rows.push_back(a);
      rows.push_back(b);
      break;
    }
    default:
      break;
  }
  return rows;
}

std::vector<zorPoint2D> PileRowPoints(const PileRowLayout& row) {
  std::vector<zorPoint2D> points;
  for (int i = 0; i < row.count; ++i) {
    if (row.selector == PileRowSelector::Odd && i % 2 == 0) continue;
    if (row.selector == PileRowSelector::Even && i % 2 != 0) continue;
    points.push_back(Along(row.start, row.angle, row.count == 1 ? row.step / 2 : i * row.step));
  }
  return points;
}

std::vector<zorPoint2D> LayoutPileGroup(const PileGroupLayout& group, const zorPoint2D& point) {
  std::vector<zorPoint2D> points;
  const std::size_t nx = group.xSpacings.size(), ny = group.ySpacings.size();
  if (nx == 0 && ny == 0) return points;
  double w = 0, h = 0;
  for (int s : group.xSpacings) w += s;
  for (int s : group.ySpacings) h += s;
  // Without spacings in a direction, the pile size gives the extent that the corner base points
  // refer to.
  if (nx == 0) w = group.pileSize;
  if (ny == 0) h = group.pileSize;
  const double c = std::cos(group.groupAngle), s = std::sin(group.groupAngle);
  // Plan point of group coordinates (u along X, v along Y) from an origin.
  auto at = [c, s](const zorPoint2D& o, double u, double v) {
    return zorPoint2D(o.x + u * c - v * s, o.y + u * s + v * c);
  };
  // The start is the top-left corner (−W/2, +H/2 from the centre).
  double su = 0, sv = 0;
  switch (group.basePoint) {
    case 0: su = -w / 2, sv = h / 2; break;  // centre
    case 2: su = -w, sv = 0; break;          // P top-right
    case 3: su = 0, sv = h; break;           // P bottom-left
    case 4: su = -w, sv = h; break;          // P bottom-right
    default: break;                          // 1: P top-left
  }
  const zorPoint2D start = at(point, su, sv);
  auto keep = [&group](std::size_t row, std::size_t column) {
    return group.staggered == 0 || (row + column) % 2 == 0;
  };
  if (ny == 0) {
    double u = 0;
    for (std::size_t l = 0; l <= nx; ++l) {
      // Half the height below the start is the centre line; for a centre base point this cancels
      // the h / 2 in sv and the row runs through the point.
      if (keep(0, l)) points.push_back(at(start, u, -h / 2));
      if (l < nx) u += group.xSpacings[l];
    }
    return points;
  }
  if (nx == 0) {
    double v = 0;
    for (std::size_t k = 0; k <= ny; ++k) {
      if (keep(k, 0)) points.push_back(at(start, w / 2, -v));
      if (k < ny) v += group.ySpacings[k];
    }
    return points;
  }
  // n spacings give n + 1 lines. X {2000, 3000} and Y {2500} about the centre start at (-2500,
  // 1250) and give x = -2500, -500, 2500 on y = 1250 and -1250; staggering keeps columns 0 and 2
  // of the first row and column 1 of the second.
  double v = 0;
  for (std::size_t k = 0; k <= ny; ++k) {
    double u = 0;
    for (std::size_t l = 0; l <= nx; ++l) {
      if (keep(k, l)) points.push_back(at(start, u, -v));
      // The last column has no spacing after it, so the guard keeps the index inside the list.
      if (l < nx) u += group.xSpacings[l];
    }
    if (k < ny) v += group.ySpacings[k];
  }
  return points;
}
