// Loaded and distribution areas of the local-compression checks of pile caps under columns, walls and
// over piles (GB 50010-2010 6.6.2, EN 1992-1-1 6.7, ACI 318M-14 22.8.3).
#include <algorithm>
#include <cfloat>
#include <numbers>
#include <utility>
#include <vector>

#include "classlib/CException.h"
#include "common/CommonGeom.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"

namespace {

// Axis-parallel rectangle in cap axes.
struct DaisAreaBox {
  // The inverted limits mark a box without points, so the first Add sets all four sides; until
  // then Empty is true and Area is 0.
  double left = DBL_MAX, bottom = DBL_MAX, right = -DBL_MAX, top = -DBL_MAX;
  bool Empty() const { return left > right || bottom > top; }
  double Width() const { return right - left; }
  double Depth() const { return top - bottom; }
  double Area() const { return Empty() ? 0.0 : Width() * Depth(); }
  void Add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
  DaisAreaBox Grown(double m) const { return {left - m, bottom - m, right + m, top + m}; }
};

// The vertices are turned into cap axes before they are boxed, so a member skewed to the cap
// counts with its enclosing rectangle: a 400 mm square at 45° becomes about 566 × 566 mm.
DaisAreaBox DaisCurveBox(const CDais& cap, const gePolyCurve& curve) {
  DaisAreaBox box;
  for (int k = 0; k < curve.NumVerts(); ++k) {
    double x = 0.0, y = 0.0;
    cap.ToLocal(curve.PointAt(k).x, curve.PointAt(k).y, x, y);
    box.Add(x, y);
  }
  return box;
}

DaisAreaBox DaisPolygonBox(const gePolygon2d& poly) {
  DaisAreaBox box;
  for (int k = 0; k < poly.NumVerts(); ++k) box.Add(poly[k].x, poly[k].y);
  return box;
}

// Loaded rectangles of the cap's columns, then of its walls, with their record ids.
void DaisLoadedBoxes(const CBaseModel& model, const CDais& cap, std::vector<std::pair<int, DaisAreaBox>>& out) {
  // A listed index without a record throws here and in the wall loop, while a missing pile in
  // DaisPileAreas is tolerated.
  for (int c : cap.m_aColumn) {
    const CColumn* col = model.m_aColumn.GetAt(c);
    if (col == nullptr) AfxThrowInvalidArgException();
    gePolyCurve outline;
    col->GetRange(model, outline, 0.0, 1);
    out.emplace_back(c, DaisCurveBox(cap, outline));
  }
  for (int w : cap.m_aWall) {
    const CShearWall* wall = model.m_aShearWall.GetAt(w);
    if (wall == nullptr) AfxThrowInvalidArgException();
    gePolyCurve outline;
    wall->GetOutline(model, outline, 0.0, 0.0);
    out.emplace_back(10000 + w, DaisCurveBox(cap, outline));
  }
}

// Pile heads: the section of the pile's definition, spread by the square of its edge ratio.
void DaisPileAreas(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                   DaisCompressArea* areas, int& n, int capacity) {
  // n carries on from the loaded areas already written, so pile records follow them, and piles
  // beyond the capacity are dropped without a report.
  for (int i = 0; i < std::ssize(piles) && n < capacity; ++i) {
    const CPile* p = model.m_aPile.GetAt(piles[i].pile);
    double d = 0.0, area = 0.0;
    // A missing pile still takes a record, with zero areas, but a pile without a definition
    // throws.
    if (p != nullptr) {
      const CPileDef* def = p->GetDefPtr(model);
      if (def == nullptr) AfxThrowInvalidArgException();
      d = def->B;
      area = p->IsRound(model) ? std::numbers::pi / 4 * d * d : d * d;
    }
    const double k = cap.GetPileEdgeRatio(model, piles[i].pile);
    DaisCompressArea& a = areas[n++];
    a.id = 20000 + piles[i].pile;
    a.area = area;
    // The edge ratio scales both plan dimensions, hence the square: a 400 mm square pile with
    // ratio 1.5 has 160000 mm² spread to 360000 mm².
    a.spread = area * k * k;
    a.netArea = area;
  }
}

// Writes without a bounds check, so the caller must have tested n against the capacity first.
void DaisPutArea(DaisCompressArea* areas, int& n, int id, double area, double spread) {
  DaisCompressArea& a = areas[n++];
  a.id = id;
  a.area = area;
  // The spread is kept at or above the loaded area, which matters where the cap's outline is
  // smaller than the member standing on it.
  a.spread = std::max(spread, area);
  a.netArea = area;
}

// ACI and EC2: the frustum under the loaded rectangle to the bottom of the upper step, then to the
// cap's underside, enlarged by factor × depth on every side; a frustum reaching a rectangular cap's edge
// takes that level's whole rectangle.
void DaisFrustumAreas(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                      DaisCompressArea* areas, int& n, int capacity, double factor) {
  n = 0;
  const CDaisDef* def = cap.m_pDef;
  // Without a definition the list stays empty, pile areas included.
  if (def == nullptr) return;
  std::vector<std::pair<int, DaisAreaBox>> loaded;
  DaisLoadedBoxes(model, cap, loaded);
  const int rect = def->IsRect();
  struct Level {
    double depth;
    const gePolygon2d* outline;
  };
  std::vector<Level> levels;
  if (def->nstep >= 2) {
    // Depths run from the cap's top downwards and the shallower level must come first, because the
    // search below stops at the first level whose edge is reached. Heights of 400 (upper) and 600
    // (lower) give levels at 400 and 1000.
    levels.push_back({static_cast<double>(def->m_nHeight2), &def->m_aStep[1]});
    levels.push_back({static_cast<double>(def->m_nHeight1 + def->m_nHeight2), &def->m_aStep[0]});
  } else if (def->nstep == 1) {
    levels.push_back({static_cast<double>(def->m_nHeight1), &def->m_aStep[0]});
  }
  for (const auto& [id, box] : loaded) {
    if (n >= capacity) return;
    if (box.Empty()) continue;
    const double a1 = box.Area();
    for (size_t k = 0; k < levels.size(); ++k) {
      // For a 500 mm square column and a level 800 mm down, factor 0.5 gives 1300 × 1300 mm and
      // factor 1.0 gives 2100 × 2100 mm.
      const DaisAreaBox fr = box.Grown(factor * levels[k].depth);
      const DaisAreaBox ob = DaisPolygonBox(*levels[k].outline);
      // One side touching the outline is enough, and the tolerance makes an exact touch count as
      // reaching.
      const bool reaches = fr.right + 1e-6 > ob.right || fr.left - 1e-6 < ob.left || fr.top + 1e-6 > ob.top ||
                           fr.bottom - 1e-6 < ob.bottom;
      if (rect != 0 && !ob.Empty() && reaches) {
        DaisPutArea(areas, n, id, a1, ob.Area());
        break;
      }
      // At the last level the frustum's own area is taken; a cap that is not rectangular ends here
      // too, with no clipping. Without any level, the loaded area gets no record.
      if (k + 1 == levels.size()) {
        DaisPutArea(areas, n, id, a1, fr.Area());
        break;
      }
    }
  }
  DaisPileAreas(model, cap, piles, areas, n, capacity);
}

}  // namespace

// Each loaded rectangle is grown on every side by its own shorter side, then cut to the step
// outline if the cap is rectangular. A 400 × 600 column grows to 1200 × 1400, so 240000 mm²
// spreads to 1680000 mm² before any cut. The pile areas are appended last.
void CDais::MakeCompressAreas(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas,
                              int& n, int capacity) const {
  n = 0;
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  // A rectangular cap clips the distribution rectangles to its (upper) step.
  DaisAreaBox clip;
  const bool clipped = def->IsRect() != 0;
  if (clipped) clip = DaisPolygonBox(def->nstep >= 2 ? def->m_aStep[1] : def->m_aStep[0]);
  std::vector<std::pair<int, DaisAreaBox>> loaded;
  DaisLoadedBoxes(model, *this, loaded);
  for (const auto& [id, box] : loaded) {
    if (n >= capacity) return;
    if (box.Empty()) continue;
    const double ab = box.Area();
    const DaisAreaBox spread = box.Grown(std::min(box.Width(), box.Depth()));
    double area = spread.Area();
    if (clipped) {
      // Both rectangles list their corners in the same order: top right, top left, bottom left,
      // bottom right.
      const double r1x[4] = {spread.right, spread.left, spread.left, spread.right};
      const double r1y[4] = {spread.top, spread.top, spread.bottom, spread.bottom};
      const double r2x[4] = {clip.right, clip.left, clip.left, clip.right};
      const double r2y[4] = {clip.top, clip.top, clip.bottom, clip.bottom};
      double ox[4] = {}, oy[4] = {};
      // A zero result leaves this member without a record, so records must be matched to members
      // by id and not by position.
      if (CalcuRectRelation(r1x, r1y, r2x, r2y, ox, oy) == 0) continue;
      // Boxing the four returned points gives the overlap's area whatever order they come in.
      DaisAreaBox overlap;
      for (int k = 0; k < 4; ++k) overlap.Add(ox[k], oy[k]);
      area = overlap.Area();
    }
    DaisPutArea(areas, n, id, ab, area);
  }
  DaisPileAreas(model, *this, piles, areas, n, capacity);
}

void CDais::MakeCompressAreas_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas,
                                 int& n, int capacity) const {
  // Factor 1.0 widens the frustum by its full depth on each side, a 45° slope.
  DaisFrustumAreas(model, *this, piles, areas, n, capacity, 1.0);
}

void CDais::MakeCompressAreas_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas,
                                 int& n, int capacity) const {
  // Factor 0.5 widens the frustum by 1 for every 2 of depth.
  DaisFrustumAreas(model, *this, piles, areas, n, capacity, 0.5);
}
