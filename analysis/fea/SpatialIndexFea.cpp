// CSpatialIndex's buckets and queries of the finite-element nodes and plates.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivNode.h"
#include "model/BoxGrid.h"
#include "model/PolygonKernel.h"
#include "model/SpatialIndexHelpers.h"
#include "winapi/Threads.h"

namespace {

constexpr double kSpatialIndexPi = 3.14159265358979323846;
constexpr double kPointBox = 500.0;  // half side of the window of a point look-up

// Node list of the model a plate belongs to, of the main and slab models of the index; null when that model
// is missing.
const CFeaPointArray* PlateNodes(const CSpatialIndex& index, const CFeaPlate& plate) {
  if (plate.m_bFsb != 0) return index.m_pSlab != nullptr ? &index.m_pSlab->m_aFeaPoint : nullptr;
  return index.m_pOwner != nullptr ? &index.m_pOwner->m_aFeaPoint : nullptr;
}

gePoint2d NodeXY(const CFeaPointArray& nodes, int index) {
  const CFeaPoint* p = nodes[index];  // an index outside the list raises the invalid-argument exception
  return p != nullptr ? p->GetCenterPoint2D() : gePoint2d();
}

template <class Test>
bool AnyNode(const CSpatialIndex& index, const CFeaPlate& plate, Test test) {
  const CFeaPointArray* nodes = PlateNodes(index, plate);
  if (nodes == nullptr) return false;
  for (int k = 0; k < plate.m_aNode.GetSize(); ++k)
    if (test(NodeXY(*nodes, plate.m_aNode[k]))) return true;
  return false;
}

template <class Test>
bool EveryNode(const CSpatialIndex& index, const CFeaPlate& plate, Test test) {
  const CFeaPointArray* nodes = PlateNodes(index, plate);
  if (nodes == nullptr) return plate.m_aNode.GetSize() == 0;
  for (int k = 0; k < plate.m_aNode.GetSize(); ++k)
    if (!test(NodeXY(*nodes, plate.m_aNode[k]))) return false;
  return true;
}

// Bounds of a curve's or polygon's vertices widened by a tolerance (and a margin far above rounding):
// a point beyond them is neither inside nor within the tolerance of a straight side. Holds is true
// everywhere when the bounds are not known (arcs, vertices that are not numbers).
class NearBounds {
 public:
  NearBounds(const gePolyCurve& curve, const xTol& tol) {
    if (curve.IsCircle() || curve.NumVerts() < 2) return;
    try {
      for (int i = 0; i < curve.NumVerts(); ++i)
        if (curve.IsArcSeg(i)) return;
    } catch (...) {
      return;
    }
    for (int i = 0; i < curve.NumVerts(); ++i) Take(curve.PointAt(i));
    Finish(tol);
  }
  NearBounds(const gePolygon2d& poly, const xTol& tol) {
    if (poly.NumVerts() < 2) return;
    for (int i = 0; i < poly.NumVerts(); ++i) Take(poly.VertexAt(i));
    Finish(tol);
  }
  bool Holds(const gePoint2d& q) const {
    return !m_on || !(q.x < m_x0 || q.x > m_x1 || q.y < m_y0 || q.y > m_y1);
  }

 private:
  void Take(const gePoint2d& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) m_bad = true;
    m_x0 = std::min(m_x0, v.x);
    m_x1 = std::max(m_x1, v.x);
    m_y0 = std::min(m_y0, v.y);
    m_y1 = std::max(m_y1, v.y);
  }
  void Finish(const xTol& tol) {
    if (m_bad) return;
    const double size = std::max({std::fabs(m_x0), std::fabs(m_x1), std::fabs(m_y0), std::fabs(m_y1)});
    const double margin = std::max(tol.A(), 0.0) + 1e-6 * (1.0 + size);
    m_x0 -= margin;
    m_x1 += margin;
    m_y0 -= margin;
    m_y1 += margin;
    m_on = true;
  }
  bool m_on = false, m_bad = false;
  double m_x0 = std::numeric_limits<double>::infinity(), m_x1 = -std::numeric_limits<double>::infinity();
  double m_y0 = std::numeric_limits<double>::infinity(), m_y1 = -std::numeric_limits<double>::infinity();
};

// Bounding rectangle of a closed curve; false for a curve that is neither a circle nor has 3 vertices.
bool CurveBounds(const gePolyCurve& curve, double& x0, double& y0, double& x1, double& y1) {
  if (curve.IsCircle()) {
    const gePoint2d c = curve.PointAt(0);
    const double r = curve.ArcHAt(0);
    x0 = x1 = c.x + r;
    y0 = y1 = c.y;
    for (int k = 1; k < 12; ++k) {
      const double a = k * kSpatialIndexPi / 6.0, px = c.x + r * std::cos(a), py = c.y + r * std::sin(a);
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
    return true;
  }
  if (curve.NumVerts() < 3) return false;
  gePolygon2d poly;
  curve.AsPolygon(poly);
  const geRect2d r = poly.RectBound();
  x0 = r.left;
  x1 = r.right;
  y0 = r.bottom;
  y1 = r.top;
  return true;
}

// Filed position of an element of a bucket.
gePoint2d PositionOf(int bucket, void* p) {
  switch (bucket) {
    case CSpatialIndex::kFeaNodes:
    case CSpatialIndex::kFsbNodes: return static_cast<CFeaPoint*>(p)->GetCenterPoint2D();
    case CSpatialIndex::kPlates:
    case CSpatialIndex::kFsbPlates: return static_cast<CFeaPlate*>(p)->m_pt;
    case CSpatialIndex::kNodes: return static_cast<CZivNode*>(p)->GetPos().To2d();
    default: return static_cast<CBaseEle*>(p)->m_pt;
  }
}

}  // namespace

void CSpatialIndex::AddItem(int bucket, CFeaPoint* node) {
  if (node != nullptr) File(bucket, node, node->m_pos.x, node->m_pos.y);
}
void CSpatialIndex::AddPlate(CFeaPlate* plate) {
  if (plate != nullptr) File(kPlates, plate, plate->m_pt.x, plate->m_pt.y);
}
void CSpatialIndex::AddFsbPlate(CFeaPlate* plate) {
  if (plate != nullptr) File(kFsbPlates, plate, plate->m_pt.x, plate->m_pt.y);
}
void CSpatialIndex::AddItems(int bucket, const CFeaPointArray& nodes) {
  std::vector<std::pair<int, void*>> keyed(static_cast<size_t>(nodes.GetSize()), {0, nullptr});
  RunParallel(static_cast<int>(nodes.GetSize()), 4096, [&](int i) {
    if (CFeaPoint* node = nodes[i]) keyed[static_cast<size_t>(i)] = {CellKey(node->m_pos.x, node->m_pos.y), node};
  });
  FileKeyed(bucket, keyed);
}
void CSpatialIndex::AddPlates(const CFeaPlateArray& plates) {
  std::vector<std::pair<int, void*>> keyed(static_cast<size_t>(plates.GetSize()), {0, nullptr});
  RunParallel(static_cast<int>(plates.GetSize()), 4096, [&](int i) {
    if (CFeaPlate* plate = plates[i]) keyed[static_cast<size_t>(i)] = {CellKey(plate->m_pt.x, plate->m_pt.y), plate};
  });
  FileKeyed(kPlates, keyed);
}
void CSpatialIndex::FillFsbPlates(const CFsbModel& fsb) {
  if ((m_nBuilt & Flag(kFsbPlates)) != 0) return;
  m_pSlab = &fsb;
  for (int i = 0; i < fsb.m_aFeaPlate.GetSize(); ++i) AddFsbPlate(fsb.m_aFeaPlate[i]);
  m_nBuilt |= Flag(kFsbPlates);
}

void CSpatialIndex::Build(int bucket) {
  if ((m_nBuilt & Flag(bucket)) != 0) return;
  if (bucket != kFsbPlates && m_pOwner != nullptr) FillFrom(*m_pOwner, bucket);
}

void CSpatialIndex::QueryItemsNearPoint(int bucket, const gePoint2d& pt, std::vector<void*>& out) const {
  out.clear();
  if (bucket < 0 || bucket >= kBucketCount || m_bucket[bucket].empty()) return;
  const long long c = CellOf(pt.x), w = CellOf(pt.y);
  for (long long j = w - 1; j <= w + 1; ++j)
    for (long long i = c - 1; i <= c + 1; ++i) {
      const unsigned cc = static_cast<unsigned>(i) & 0xFFFFu, ww = static_cast<unsigned>(j) & 0xFFFFu;
      const auto it = m_bucket[bucket].find(static_cast<int>((ww << 16) | cc));
      if (it == m_bucket[bucket].end()) continue;
      for (void* p : it->second) {
        if (p == nullptr) continue;
        const gePoint2d q = PositionOf(bucket, p);
        const double dx = q.x - pt.x, dy = q.y - pt.y;
        if (dx * dx + dy * dy < m_dNear2) out.push_back(p);
      }
    }
}

void CSpatialIndex::QueryItemsInCurve(int bucket, const gePolyCurve& curve, std::vector<void*>& out) const {
  out.clear();
  double x0, y0, x1, y1;
  if (bucket < 0 || bucket >= kBucketCount || !CurveBounds(curve, x0, y0, x1, y1)) return;
  std::vector<void*> items;
  Window(bucket, x0, y0, x1, y1, items);
  for (void* p : items) {
    const gePoint2d q = PositionOf(bucket, p);
    if (curve.PtIn(q, xTol::kTolApprox) != 0) out.push_back(p);
  }
}

void CSpatialIndex::QueryPlatesByNodesInPolygonXY(const double* x, const double* y, int n,
                                                  std::vector<CFeaPlate*>& out) {
  out.clear();
  if (n < 3) return;
  Build(kPlates);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(kPlates, spatial_index::BoundsXY(x, y, n))))
    if (AnyNode(*this, *p, [&](const gePoint2d& q) { return spatial_index::RegionFlag(q.x, q.y, x, y, n) != 0; }))
      out.push_back(p);
}

void CSpatialIndex::QueryPlatesInPolygonXY(const double* x, const double* y, int n, std::vector<CFeaPlate*>& out) {
  out.clear();
  if (n < 3) return;
  Build(kPlates);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(kPlates, spatial_index::BoundsXY(x, y, n))))
    if (spatial_index::RegionFlag(p->m_pt.x, p->m_pt.y, x, y, n) != 0) out.push_back(p);
  if (out.empty()) QueryPlatesByNodesInPolygonXY(x, y, n, out);
}

void CSpatialIndex::QueryPlatesByNodesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out) {
  out.clear();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  Build(bucket);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(bucket, poly.RectBound())))
    if (AnyNode(*this, *p, [&](const gePoint2d& q) { return poly.PtIn(q, xTol::kTolApprox) != 0; })) out.push_back(p);
}

void CSpatialIndex::QueryPlatesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out) {
  out.clear();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  Build(bucket);
  const NearBounds near(poly, xTol::kTolApprox);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(bucket, poly.RectBound())))
    if (near.Holds(p->m_pt) && poly.PtIn(p->m_pt, xTol::kTolApprox) != 0) out.push_back(p);
  if (out.empty()) QueryPlatesByNodesInPolygon(poly, fsb, out);
}

void CSpatialIndex::QueryPlatesInCurve(const gePolyCurve& curve, int fsb, CIntArray& out) {
  out.RemoveAll();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  Build(bucket);
  double x0, y0, x1, y1;
  if (!CurveBounds(curve, x0, y0, x1, y1)) return;
  std::vector<void*> items;
  Window(bucket, x0, y0, x1, y1, items);
  // The plates' tests side by side (a strip's window holds hundreds), taken in the window's order.
  const std::vector<CFeaPlate*> plates = spatial_index::Cast<CFeaPlate>(items);
  std::vector<char> in(plates.size(), 0);
  const NearBounds near(curve, xTol::kTolEngineer);
  RunParallel(static_cast<int>(plates.size()), 128, [&](int i) {
    const CFeaPlate& p = *plates[static_cast<std::size_t>(i)];
    in[static_cast<std::size_t>(i)] =
        AnyNode(*this, p, [&](const gePoint2d& q) { return near.Holds(q) && curve.PtIn(q, xTol::kTolEngineer) != 0; });
  });
  for (std::size_t i = 0; i < plates.size(); ++i)
    if (in[i] != 0) out.Add(plates[i]->m_nIndex);
}

void CSpatialIndex::QueryPlatesWhollyInPolygon(const gePolygon2d& poly, std::vector<CFeaPlate*>& out) {
  out.clear();
  Build(kPlates);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(kPlates, poly.RectBound())))
    if (EveryNode(*this, *p, [&](const gePoint2d& q) { return poly.PtIn(q, xTol::kTolEngineer) != 0; })) out.push_back(p);
}

int CSpatialIndex::FindPlateInPolygon(const gePolygon2d& poly, CFeaPlate*& plate) {
  plate = nullptr;
  Build(kPlates);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(Items(kPlates, poly.RectBound())))
    if (poly.PtIn(p->m_pt, xTol::kTolDefault) != 0) {
      plate = p;
      return 1;
    }
  return 0;
}

int CSpatialIndex::FindPlateAtPoint(const gePoint2d& pt, CFeaPlate*& plate) {
  Build(kPlates);
  return FindAtPoint(kPlates, pt, plate);
}

void CSpatialIndex::FindPlatesAtPoints(const std::vector<gePoint2d>& pts, std::vector<CFeaPlate*>& out) {
  Build(kPlates);
  out.assign(pts.size(), nullptr);
  // Each filed plate with its cell's column and row and its place in the cell: FindAtPoint's window
  // visits the cells column by column, each from its lowest row, and a cell's plates in filing order.
  struct Filed {
    CFeaPlate* plate;
    unsigned column, row;
    std::size_t place;
  };
  std::vector<Filed> filed;
  std::vector<const gePolygon2d*> polys;
  for (const auto& [key, cell] : m_bucket[kPlates])
    for (std::size_t q = 0; q < cell.size(); ++q) {
      if (cell[q] == nullptr) continue;
      auto* p = static_cast<CFeaPlate*>(cell[q]);
      filed.push_back({p, static_cast<unsigned>(key) & 0xFFFFu, static_cast<unsigned>(key) >> 16, q});
      polys.push_back(&p->m_poly);
    }
  if (filed.empty()) return;
  // PtIn holds within 0.001 of a plate's outline, well inside the margin.
  const BoxGrid grid(BoxGrid::BoxesOf(polys, 1.0));
  RunParallel(static_cast<int>(pts.size()), 1024, [&](int n) {
    const gePoint2d& pt = pts[static_cast<std::size_t>(n)];
    const long long c0 = CellOf(pt.x - kPointBox) - 1, c1 = CellOf(pt.x + kPointBox) + 1;
    const long long w0 = CellOf(pt.y - kPointBox) - 1, w1 = CellOf(pt.y + kPointBox) + 1;
    const long long nc = std::min<long long>(c1 - c0 + 1, 65536), nw = std::min<long long>(w1 - w0 + 1, 65536);
    std::vector<int> candidates;
    grid.Candidates(pt, candidates);
    struct Visit {
      long long i, j;
      std::size_t place;
      CFeaPlate* plate;
    };
    std::vector<Visit> visits;
    for (int k : candidates) {
      const Filed& f = filed[static_cast<std::size_t>(k)];
      const long long i = static_cast<long long>((f.column - static_cast<unsigned>(c0)) & 0xFFFFu);
      const long long j = static_cast<long long>((f.row - static_cast<unsigned>(w0)) & 0xFFFFu);
      if (i < nc && j < nw) visits.push_back({i, j, f.place, f.plate});
    }
    std::sort(visits.begin(), visits.end(),
              [](const Visit& a, const Visit& b) { return std::tie(a.i, a.j, a.place) < std::tie(b.i, b.j, b.place); });
    for (const Visit& v : visits)
      if (v.plate->m_poly.PtIn(pt, xTol::kTolApprox) != 0) {
        out[static_cast<std::size_t>(n)] = v.plate;
        return;
      }
  });
}

int CSpatialIndex::FindFsbPlateAtPoint(const gePoint2d& pt, CFeaPlate*& plate) const {
  return FindAtPoint(kFsbPlates, pt, plate);
}

int CSpatialIndex::FindAtPoint(int bucket, const gePoint2d& pt, CFeaPlate*& plate) const {
  plate = nullptr;
  std::vector<void*> items;
  Window(bucket, pt.x - kPointBox, pt.y - kPointBox, pt.x + kPointBox, pt.y + kPointBox, items);
  for (CFeaPlate* p : spatial_index::Cast<CFeaPlate>(items))
    if (p->m_poly.PtIn(pt, xTol::kTolApprox) != 0) {
      plate = p;
      return 1;
    }
  return 0;
}

int CSpatialIndex::IntersectLineWithPlates(int fsb, const geLine2d& line, gePoint2dArray& points,
                                           std::vector<CFeaPlate*>& plates) const {
  points.RemoveAll();
  plates.clear();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  const gePoint2d a = line.Point1(), b = line.Point2();
  const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  if (len2 < 0.01 || m_bucket[bucket].empty()) return 0;
  std::vector<void*> items;
  Window(bucket, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), items);
  std::vector<CFeaPlate*> found = spatial_index::Cast<CFeaPlate>(items);
  CIntArray owners;
  for (size_t k = 0; k < found.size(); ++k) {
    gePoint2dArray clip;
    ClipSegmentByPoly(line, found[k]->m_poly, clip);
    MergeUniquePoints(clip, static_cast<int>(k), points, owners);
  }
  for (int i = 0; i < owners.GetSize(); ++i) plates.push_back(found[static_cast<size_t>(owners[i])]);
  // Bubble sort by the squared distance to the start point; equal distances keep their order.
  auto d2 = [&](int i) { return (points[i].x - a.x) * (points[i].x - a.x) + (points[i].y - a.y) * (points[i].y - a.y); };
  int last = points.GetCount() - 1;
  while (last > 0) {
    int swapped = 0;
    for (int i = 0; i < last; ++i)
      if (d2(i) > d2(i + 1)) {
        std::swap(points[i], points[i + 1]);
        std::swap(plates[static_cast<size_t>(i)], plates[static_cast<size_t>(i) + 1]);
        swapped = i;
      }
    last = swapped;
  }
  return points.GetCount();
}
