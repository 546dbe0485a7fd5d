/*
 * Finds the boxes that hold a point without testing them all. The constructor lays a grid over the
 * ordinary boxes and files each box's index under every cell it touches, in one flat array
 * addressed by running starts; oversized or far-out boxes go to a separate list. Candidates reads
 * a single cell, merges it with that list and tests each box exactly. The index is complete once
 * the constructor ends, and look-ups only read it.
 */
#include "model/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geometry/gePolygon2d.h"

namespace {

constexpr double kFar = 1e15;          // boxes reaching beyond are tested at every look-up
constexpr long long kWideCells = 64;   // as are boxes over more cells than this
constexpr double kInf = std::numeric_limits<double>::infinity();

bool Near(double v) { return std::isfinite(v) && std::fabs(v) <= kFar; }

// Cell of a coordinate; rounding is monotonic, so a point inside a box falls in one of its cells.
long long CellOf(double v, double origin, double size, long long n) {
  // Coordinates outside the grid are clamped to its first or last cell; the exact test in
  // Candidates rejects them later. The upper clamp is done in double because a far quotient might
  // not fit a long long.
  const double c = std::floor((v - origin) / size);
  return c >= 0 ? static_cast<long long>(std::min(c, static_cast<double>(n - 1))) : 0LL;
}

}  // namespace

std::vector<BoxGrid::Box> BoxGrid::BoxesOf(const std::vector<const gePolygon2d*>& polys, double margin) {
  // Every slot starts as a reversed box, so a skipped polygon keeps its index but can hold no
  // point.
  std::vector<Box> out(polys.size(), Box{kInf, kInf, -kInf, -kInf});
  for (std::size_t i = 0; i < polys.size(); ++i) {
    const gePolygon2d* poly = polys[i];
    if (poly == nullptr || poly->NumVerts() == 0) continue;
    Box b{(*poly)[0].x, (*poly)[0].y, (*poly)[0].x, (*poly)[0].y};
    bool finite = true;
    for (int k = 0; k < poly->NumVerts(); ++k) {
      const gePoint2d& p = (*poly)[k];
      // Tracked apart because std::min and std::max with the stored value first silently pass over
      // a NaN.
      finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
      b.x0 = std::min(b.x0, p.x);
      b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x);
      b.y1 = std::max(b.y1, p.y);
    }
    out[i] = finite ? Box{b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin} : Box{-kInf, -kInf, kInf, kInf};
  }
  return out;
}

BoxGrid::BoxGrid(std::vector<Box> boxes) : m_box(std::move(boxes)) {
  std::vector<int> filed;
  double sumSide = 0;
  for (std::size_t i = 0; i < m_box.size(); ++i) {
    Box& b = m_box[i];
    if (!(Near(b.x0) && Near(b.y0) && Near(b.x1) && Near(b.y1))) {
      if (std::isnan(b.x0) || std::isnan(b.y0) || std::isnan(b.x1) || std::isnan(b.y1)) b = Box{-kInf, -kInf, kInf, kInf};
      // A reversed infinite box, as BoxesOf gives for a null polygon, fails this test and is
      // dropped.
      if (b.x0 <= b.x1 && b.y0 <= b.y1) m_wide.push_back(static_cast<int>(i));
      continue;
    }
    if (b.x1 < b.x0 || b.y1 < b.y0) continue;
    filed.push_back(static_cast<int>(i));
    sumSide += 0.5 * (b.x1 - b.x0 + b.y1 - b.y0);
  }
  if (filed.empty()) return;
  m_x0 = m_y0 = kInf;
  double x1 = -kInf, y1 = -kInf;
  for (int i : filed) {
    m_x0 = std::min(m_x0, m_box[i].x0);
    m_y0 = std::min(m_y0, m_box[i].y0);
    x1 = std::max(x1, m_box[i].x1);
    y1 = std::max(y1, m_box[i].y1);
  }
  // Cells about a box's side, no more than about four per box.
  m_cell = std::max(sumSide / static_cast<double>(filed.size()), 1e-6);
  // Ten boxes allow 104 cells. With a mean side of 10 over a 1000 by 1000 extent, the grid starts
  // at 101 by 101 and the side doubles to 160, giving 7 by 7.
  const double limit = 4.0 * static_cast<double>(filed.size()) + 64.0;
  for (;;) {
    const double nx = std::floor((x1 - m_x0) / m_cell) + 1, ny = std::floor((y1 - m_y0) / m_cell) + 1;
    if (nx * ny <= limit) {
      m_nx = static_cast<long long>(nx);
      m_ny = static_cast<long long>(ny);
      break;
    }
    m_cell *= 2;
  }
  struct Span {
    long long cx0, cy0, cx1, cy1;
  };
  std::vector<Span> spans(filed.size());
  // Counts sit one place late so that their running sum gives the starts: cells with 2, 0 and 3
  // boxes yield 0, 2, 2, 5.
  std::vector<int> count(static_cast<std::size_t>(m_nx * m_ny) + 1, 0);
  for (std::size_t f = 0; f < filed.size(); ++f) {
    const Box& b = m_box[static_cast<std::size_t>(filed[f])];
    Span& s = spans[f];
    s = {CellOf(b.x0, m_x0, m_cell, m_nx), CellOf(b.y0, m_y0, m_cell, m_ny), CellOf(b.x1, m_x0, m_cell, m_nx),
         CellOf(b.y1, m_y0, m_cell, m_ny)};
    // A box over 8 by 8 cells is still filed, one over 9 by 8 is not; the reversed span makes both
    // filling loops pass it by.
    if ((s.cx1 - s.cx0 + 1) * (s.cy1 - s.cy0 + 1) > kWideCells) {
      s.cx0 = 1;
      s.cx1 = 0;  // filed in no cell
      m_wide.push_back(filed[f]);
      continue;
    }
    for (long long cy = s.cy0; cy <= s.cy1; ++cy)
      for (long long cx = s.cx0; cx <= s.cx1; ++cx) ++count[static_cast<std::size_t>(cy * m_nx + cx) + 1];
  }
  // Oversized boxes were appended after the far-out ones, and the merge in Candidates needs rising
  // indexes.
  std::sort(m_wide.begin(), m_wide.end());
  m_start.assign(count.size(), 0);
  for (std::size_t c = 1; c < count.size(); ++c) m_start[c] = m_start[c - 1] + count[c];
  m_entry.assign(static_cast<std::size_t>(m_start.back()), 0);
  // Next free slot of each cell. Walking filed in rising order leaves every cell's entries rising
  // too.
  std::vector<int> fill(m_start.begin(), m_start.end() - 1);
  for (std::size_t f = 0; f < filed.size(); ++f) {
    const Span& s = spans[f];
    for (long long cy = s.cy0; cy <= s.cy1; ++cy)
      for (long long cx = s.cx0; cx <= s.cx1; ++cx)
        m_entry[static_cast<std::size_t>(fill[static_cast<std::size_t>(cy * m_nx + cx)]++)] = filed[f];
  }
}

void BoxGrid::Candidates(const gePoint2d& pt, std::vector<int>& out) const {
  out.clear();
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) {
    for (std::size_t i = 0; i < m_box.size(); ++i) out.push_back(static_cast<int>(i));
    return;
  }
  auto holds = [&](int i) {
    const Box& b = m_box[static_cast<std::size_t>(i)];
    return pt.x >= b.x0 && pt.x <= b.x1 && pt.y >= b.y0 && pt.y <= b.y1;
  };
  const int* first = nullptr;
  const int* last = nullptr;
  // With no box filed the grid has no cells, so both pointers stay null and only the wide list is
  // read.
  if (m_nx > 0) {
    const std::size_t c =
        static_cast<std::size_t>(CellOf(pt.y, m_y0, m_cell, m_ny) * m_nx + CellOf(pt.x, m_x0, m_cell, m_nx));
    first = m_entry.data() + m_start[c];
    last = m_entry.data() + m_start[c + 1];
  }
  // The cell's boxes and the wide ones, each rising, merged.
  auto w = m_wide.begin();
  while (first != last || w != m_wide.end()) {
    int i;
    // A box is either in the cells or in m_wide, so the merge yields no index twice.
    if (w == m_wide.end() || (first != last && *first < *w))
      i = *first++;
    else
      i = *w++;
    if (holds(i)) out.push_back(i);
  }
}
