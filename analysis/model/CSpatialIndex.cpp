#include "model/CSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/PolygonKernel.h"
#include "model/FeaCutLine.h"
#include "classlib/CException.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "winapi/Threads.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPointBox = 500.0;  // half side of the window of a point look-up
constexpr double kWallStep = 250.0;  // sampling step along a wall crossing a polygon

// Point-in-region flag of a one-ring outline (1-based x, y): 0 outside, 10 on the outline, 1 inside.
int RegionFlag(double px, double py, const double* x, const double* y, int n) {
  const int sizes[2] = {0, n};  // the routine counts rings and vertices from 1
  const int f = ZivPointInRegion(px, py, 1, sizes, x, y, 0.01);
  if (f == 0) return 0;
  return f == 1 ? 1 : 10;
}

geRect2d BoundsXY(const double* x, const double* y, int n) {
  geRect2d r(x[1], y[1], x[1], y[1]);
  for (int i = 2; i <= n; ++i) r.Extend(gePoint2d(x[i], y[i]));
  return r;
}

// Node list of the model a plate belongs to; null when that model is missing.
const CFeaPointArray* PlateNodes(const CFeaPlate& plate) {
  if (plate.m_bFsb != 0) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPoint : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPoint : nullptr;
}

gePoint2d NodeXY(const CFeaPointArray& nodes, int index) {
  const CFeaPoint* p = nodes[index];  // an index outside the list raises the invalid-argument exception
  return p != nullptr ? p->GetCenterPoint2D() : gePoint2d();
}

template <class Test>
bool AnyNode(const CFeaPlate& plate, Test test) {
  const CFeaPointArray* nodes = PlateNodes(plate);
  if (nodes == nullptr) return false;
  for (int k = 0; k < plate.m_aNode.GetSize(); ++k)
    if (test(NodeXY(*nodes, plate.m_aNode[k]))) return true;
  return false;
}

template <class Test>
bool EveryNode(const CFeaPlate& plate, Test test) {
  const CFeaPointArray* nodes = PlateNodes(plate);
  if (nodes == nullptr) return plate.m_aNode.GetSize() == 0;
  for (int k = 0; k < plate.m_aNode.GetSize(); ++k)
    if (!test(NodeXY(*nodes, plate.m_aNode[k]))) return false;
  return true;
}

// Bounding rectangle of a closed curve; false for a curve that is neither a circle nor has 3 vertices.
bool CurveBounds(const gePolyCurve& curve, double& x0, double& y0, double& x1, double& y1) {
  if (curve.IsCircle()) {
    const gePoint2d c = curve.PointAt(0);
    const double r = curve.ArcHAt(0);
    x0 = x1 = c.x + r;
    y0 = y1 = c.y;
    for (int k = 1; k < 12; ++k) {
      const double a = k * kPi / 6.0, px = c.x + r * std::cos(a), py = c.y + r * std::sin(a);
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

template <class T>
std::vector<T*> Cast(const std::vector<void*>& items) {
  std::vector<T*> out;
  out.reserve(items.size());
  for (void* p : items) out.push_back(static_cast<T*>(p));
  return out;
}

}  // namespace

CSpatialIndex::CSpatialIndex() = default;

CSpatialIndex::CSpatialIndex(double r) : m_dNear(r), m_dNear2(r * r), m_dCell(5.0 * r), m_dOrigin(5.0 * r * -32767.5) {}

CSpatialIndex::~CSpatialIndex() { Clear(); }

void CSpatialIndex::Clear() {
  for (Cells& b : m_bucket) b.clear();
}

long long CSpatialIndex::CellOf(double v) const {
  const double c = (v - m_dOrigin) / m_dCell;
  if (!std::isfinite(c)) return 0;
  return static_cast<long long>(std::clamp(c, -1e15, 1e15));  // truncated toward zero
}

int CSpatialIndex::CellKey(double x, double y) const {
  const unsigned c = static_cast<unsigned>(CellOf(x)) & 0xFFFFu, w = static_cast<unsigned>(CellOf(y)) & 0xFFFFu;
  return static_cast<int>((w << 16) | c);
}

int CSpatialIndex::GetCount(int bucket) const {
  if (bucket < 0 || bucket >= kBucketCount) return 0;
  size_t n = 0;
  for (const auto& [key, cell] : m_bucket[bucket]) n += cell.size();
  return static_cast<int>(n);
}

int CSpatialIndex::GetCount() const {
  int n = 0;
  for (int b = 0; b < kBucketCount; ++b) n += GetCount(b);
  return n;
}

void CSpatialIndex::File(int bucket, void* item, double x, double y) {
  if (item == nullptr || bucket < 0 || bucket >= kBucketCount) return;
  Cell& cell = m_bucket[bucket][CellKey(x, y)];
  if (std::find(cell.begin(), cell.end(), item) == cell.end()) cell.push_back(item);
}

void CSpatialIndex::AddItem(int bucket, CFeaPoint* node) {
  if (node != nullptr) File(bucket, node, node->m_pos.x, node->m_pos.y);
}
void CSpatialIndex::AddPlate(CFeaPlate* plate) {
  if (plate != nullptr) File(kPlates, plate, plate->m_pt.x, plate->m_pt.y);
}
void CSpatialIndex::AddFsbPlate(CFeaPlate* plate) {
  if (plate != nullptr) File(kFsbPlates, plate, plate->m_pt.x, plate->m_pt.y);
}
void CSpatialIndex::AddPile(CPile* pile) {
  if (pile != nullptr) File(kPiles, pile, pile->m_pt.x, pile->m_pt.y);
}
void CSpatialIndex::AddFsbPile(CPile* pile) {
  if (pile != nullptr) File(kFsbPiles, pile, pile->m_pt.x, pile->m_pt.y);
}
void CSpatialIndex::AddColumn(CColumn* column) {
  if (column != nullptr) File(kColumns, column, column->m_pt.x, column->m_pt.y);
}
void CSpatialIndex::AddWall(CShearWall* wall) {
  if (wall != nullptr) File(kWalls, wall, wall->m_pt.x, wall->m_pt.y);
}
void CSpatialIndex::AddNode(CZivNode* node) {
  if (node != nullptr) File(kNodes, node, node->GetPos().x, node->GetPos().y);
}

void CSpatialIndex::FillFrom(const CBaseModel& m, int bucket) {
  if (bucket < 0 || bucket >= kBucketCount || (m_nBuilt & Flag(bucket)) != 0) return;
  switch (bucket) {
    case kFeaNodes:
      for (int i = 0; i < m.m_aFeaPoint.GetSize(); ++i) AddItem(kFeaNodes, m.m_aFeaPoint[i]);
      break;
    case kPlates:
      for (int i = 0; i < m.m_aFeaPlate.GetSize(); ++i) AddPlate(m.m_aFeaPlate[i]);
      break;
    case kPiles:
      for (int i = 0; i < m.m_aPile.GetSize(); ++i) AddPile(m.m_aPile[i]);
      break;
    case kColumns:
      for (int i = 0; i < m.m_aColumn.GetSize(); ++i) AddColumn(m.m_aColumn[i]);
      break;
    case kWalls:
      for (int i = 0; i < m.m_aShearWall.GetSize(); ++i) AddWall(m.m_aShearWall[i]);
      break;
    case kNodes:
      for (int i = 0; i < m.m_aZivNode.GetSize(); ++i) AddNode(m.m_aZivNode[i]);
      break;
    default:
      return;  // the waterproof-slab buckets are filled by that model
  }
  m_nBuilt |= Flag(bucket);
}

void CSpatialIndex::FillFsbPlates(const CFsbModel& fsb) {
  if ((m_nBuilt & Flag(kFsbPlates)) != 0) return;
  for (int i = 0; i < fsb.m_aFeaPlate.GetSize(); ++i) AddFsbPlate(fsb.m_aFeaPlate[i]);
  m_nBuilt |= Flag(kFsbPlates);
}

void CSpatialIndex::Build(int bucket) {
  if ((m_nBuilt & Flag(bucket)) != 0) return;
  if (bucket == kFsbPlates) {
    if (g_pFsbModel != nullptr) FillFsbPlates(*g_pFsbModel);
  } else if (g_pCurModel != nullptr) {
    FillFrom(*g_pCurModel, bucket);
  }
}

void CSpatialIndex::BuildPlateBuckets() {
  Build(kPlates);
  Build(kFsbPlates);
}

void CSpatialIndex::Window(int bucket, double xmin, double ymin, double xmax, double ymax,
                           std::vector<void*>& items) const {
  items.clear();
  const Cells& cells = m_bucket[bucket];
  if (cells.empty()) return;
  const long long c0 = CellOf(xmin) - 1, c1 = CellOf(xmax) + 1, w0 = CellOf(ymin) - 1, w1 = CellOf(ymax) + 1;
  const long long nc = std::min<long long>(c1 - c0 + 1, 65536), nw = std::min<long long>(w1 - w0 + 1, 65536);
  // Cells are visited column by column, each from its lowest row; a window larger than the filled cells
  // is walked through the filled cells in the same order.
  if (nc * nw <= static_cast<long long>(cells.size()) * 4) {
    for (long long i = 0; i < nc; ++i)
      for (long long j = 0; j < nw; ++j) {
        const unsigned c = static_cast<unsigned>(c0 + i) & 0xFFFFu, w = static_cast<unsigned>(w0 + j) & 0xFFFFu;
        const auto it = cells.find(static_cast<int>((w << 16) | c));
        if (it == cells.end()) continue;
        for (void* p : it->second)
          if (p != nullptr) items.push_back(p);
      }
    return;
  }
  std::vector<std::tuple<long long, long long, const Cell*>> hits;
  for (const auto& [key, cell] : cells) {
    const unsigned k = static_cast<unsigned>(key);
    const long long i = static_cast<long long>(((k & 0xFFFFu) - static_cast<unsigned>(c0)) & 0xFFFFu);
    const long long j = static_cast<long long>(((k >> 16) - static_cast<unsigned>(w0)) & 0xFFFFu);
    if (i < nc && j < nw) hits.emplace_back(i, j, &cell);
  }
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  for (const auto& h : hits)
    for (void* p : *std::get<2>(h))
      if (p != nullptr) items.push_back(p);
}

std::vector<void*> CSpatialIndex::Items(int bucket, const geRect2d& r) const {
  std::vector<void*> items;
  Window(bucket, r.left, r.bottom, r.right, r.top, items);
  return items;
}

// ---- Queries ----------------------------------------------------------------------------------------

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
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(kPlates, BoundsXY(x, y, n))))
    if (AnyNode(*p, [&](const gePoint2d& q) { return RegionFlag(q.x, q.y, x, y, n) != 0; })) out.push_back(p);
}

void CSpatialIndex::QueryPlatesInPolygonXY(const double* x, const double* y, int n, std::vector<CFeaPlate*>& out) {
  out.clear();
  if (n < 3) return;
  Build(kPlates);
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(kPlates, BoundsXY(x, y, n))))
    if (RegionFlag(p->m_pt.x, p->m_pt.y, x, y, n) != 0) out.push_back(p);
  if (out.empty()) QueryPlatesByNodesInPolygonXY(x, y, n, out);
}

void CSpatialIndex::QueryPlatesByNodesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out) {
  out.clear();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  Build(bucket);
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(bucket, poly.RectBound())))
    if (AnyNode(*p, [&](const gePoint2d& q) { return poly.PtIn(q, xTol::kTolApprox) != 0; })) out.push_back(p);
}

void CSpatialIndex::QueryPlatesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out) {
  out.clear();
  const int bucket = fsb != 0 ? kFsbPlates : kPlates;
  Build(bucket);
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(bucket, poly.RectBound())))
    if (poly.PtIn(p->m_pt, xTol::kTolApprox) != 0) out.push_back(p);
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
  const std::vector<CFeaPlate*> plates = Cast<CFeaPlate>(items);
  std::vector<char> in(plates.size(), 0);
  RunParallel(static_cast<int>(plates.size()), 128, [&](int i) {
    const CFeaPlate& p = *plates[static_cast<std::size_t>(i)];
    in[static_cast<std::size_t>(i)] = AnyNode(p, [&](const gePoint2d& q) { return curve.PtIn(q, xTol::kTolEngineer) != 0; });
  });
  for (std::size_t i = 0; i < plates.size(); ++i)
    if (in[i] != 0) out.Add(plates[i]->m_nIndex);
}

void CSpatialIndex::QueryPlatesWhollyInPolygon(const gePolygon2d& poly, std::vector<CFeaPlate*>& out) {
  out.clear();
  Build(kPlates);
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(kPlates, poly.RectBound())))
    if (EveryNode(*p, [&](const gePoint2d& q) { return poly.PtIn(q, xTol::kTolEngineer) != 0; })) out.push_back(p);
}

int CSpatialIndex::FindPlateInPolygon(const gePolygon2d& poly, CFeaPlate*& plate) {
  plate = nullptr;
  Build(kPlates);
  for (CFeaPlate* p : Cast<CFeaPlate>(Items(kPlates, poly.RectBound())))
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

int CSpatialIndex::FindFsbPlateAtPoint(const gePoint2d& pt, CFeaPlate*& plate) const {
  return FindAtPoint(kFsbPlates, pt, plate);
}

int CSpatialIndex::FindAtPoint(int bucket, const gePoint2d& pt, CFeaPlate*& plate) const {
  plate = nullptr;
  std::vector<void*> items;
  Window(bucket, pt.x - kPointBox, pt.y - kPointBox, pt.x + kPointBox, pt.y + kPointBox, items);
  for (CFeaPlate* p : Cast<CFeaPlate>(items))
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
  std::vector<CFeaPlate*> found = Cast<CFeaPlate>(items);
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

void CSpatialIndex::QueryPilesInPolygonXY(const double* x, const double* y, int n, std::vector<CPile*>& out) const {
  out.clear();
  if (n < 3) return;
  for (CPile* p : Cast<CPile>(Items(kPiles, BoundsXY(x, y, n))))
    if (RegionFlag(p->m_pt.x, p->m_pt.y, x, y, n) != 0) out.push_back(p);
}

void CSpatialIndex::QueryPilesOverlapPolygonXY(const double* x, const double* y, int n, double angle,
                                               std::vector<CPile*>& out) const {
  out.clear();
  if (n < 3) return;
  for (CPile* p : Cast<CPile>(Items(kPiles, BoundsXY(x, y, n)))) {
    double size = 0.0;
    if (p->m_nDef >= 0 && g_pCurModel != nullptr) {
      const CPileDef* def = g_pCurModel->m_aPileDef[p->m_nDef];
      size = def != nullptr ? def->d : 0;
    }
    if (p->m_bArc != 0) size *= 0.8;
    if (IsPileSquareInPoly(x, y, n, angle, size, p->m_pt) != 0) out.push_back(p);
  }
}

void CSpatialIndex::QueryPilesInPolygon(const gePolygon2d& poly, std::vector<CPile*>& out) {
  out.clear();
  Build(kPiles);
  for (CPile* p : Cast<CPile>(Items(kPiles, poly.RectBound())))
    if (poly.PtIn(p->m_pt, xTol::kTolApprox) != 0) out.push_back(p);
}

void CSpatialIndex::QueryColumnsInPolygonXY(const double* x, const double* y, int n, std::vector<CColumn*>& out) {
  out.clear();
  if (n < 3) return;
  Build(kColumns);
  for (CColumn* c : Cast<CColumn>(Items(kColumns, BoundsXY(x, y, n))))
    if (RegionFlag(c->m_pt.x, c->m_pt.y, x, y, n) != 0) out.push_back(c);
}

void CSpatialIndex::QueryColumnsInPolygon(const gePolygon2d& poly, std::vector<CColumn*>& out) {
  out.clear();
  Build(kColumns);
  for (CColumn* c : Cast<CColumn>(Items(kColumns, poly.RectBound())))
    if (poly.PtIn(c->m_pt, xTol::kTolApprox) != 0) out.push_back(c);
}

int CSpatialIndex::QueryWallsInPolygonXY(const double* x, const double* y, int n, std::vector<CShearWall*>& out) {
  out.clear();
  if (n < 3) return 1;
  Build(kWalls);
  for (CShearWall* w : Cast<CShearWall>(Items(kWalls, BoundsXY(x, y, n)))) {
    const gePoint2d s = w->m_line.Point1(), e = w->m_line.Point2();
    const int fs = RegionFlag(s.x, s.y, x, y, n), fe = RegionFlag(e.x, e.y, x, y, n);
    bool take = false;
    if (fs != 0 && fe != 0) {
      take = true;
    } else if (fs == 0 && fe == 0) {
      const int k = static_cast<int>(w->m_line.Length() / kWallStep) + 1;
      for (int j = 0; j < k && !take; ++j) {
        const double t = static_cast<double>(j) / k;
        take = RegionFlag(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, x, y, n) != 0;
      }
    } else {
      take = (fs != 0 ? fs : fe) != 10;
    }
    if (take) out.push_back(w);
  }
  return static_cast<int>(out.size());
}

int CSpatialIndex::QueryWallsInPolygon(const gePolygon2d& poly, std::vector<CShearWall*>& out, int n) {
  n = std::min(n, poly.NumVerts());
  std::vector<double> x(static_cast<size_t>(std::max(n, 0)) + 1, 0.0), y(x.size(), 0.0);
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i) + 1] = poly[i].x;
    y[static_cast<size_t>(i) + 1] = poly[i].y;
  }
  return QueryWallsInPolygonXY(x.data(), y.data(), n, out);
}

int CSpatialIndex::QueryWallsWhollyInPolygonXY(const double* x, const double* y, int n,
                                               std::vector<CShearWall*>& out) {
  out.clear();
  if (n < 3) return 1;
  Build(kWalls);
  for (CShearWall* w : Cast<CShearWall>(Items(kWalls, BoundsXY(x, y, n)))) {
    const gePoint2d s = w->m_line.Point1(), e = w->m_line.Point2();
    if (RegionFlag(s.x, s.y, x, y, n) != 0 && RegionFlag(e.x, e.y, x, y, n) != 0) out.push_back(w);
  }
  return static_cast<int>(out.size());
}

void CSpatialIndex::QueryWallsByPointInPolygon(const gePolygon2d& poly, std::vector<CShearWall*>& out) {
  out.clear();
  Build(kWalls);
  for (CShearWall* w : Cast<CShearWall>(Items(kWalls, poly.RectBound())))
    if (poly.PtIn(w->m_pt, xTol::kTolApprox) != 0) out.push_back(w);
}

void CSpatialIndex::QueryNodesInPolygon(const gePolygon2d& poly, CIntArray& out) {
  out.RemoveAll();
  Build(kNodes);
  for (CZivNode* node : Cast<CZivNode>(Items(kNodes, poly.RectBound())))
    if (poly.PtIn(node->GetPos().To2d(), xTol::kTolApprox) != 0) out.Add(node->GetIndex());
}

// ---- Filling the current model's index ----------------------------------------------------------------

void CBaseModel::IndexFeaNodes() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kFeaNodes);
}
void CBaseModel::IndexPlates() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kPlates);
}
void CBaseModel::IndexPiles() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kPiles);
}
void CBaseModel::IndexColumns() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kColumns);
}
void CBaseModel::IndexWalls() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kWalls);
}
void CBaseModel::IndexNodes() {
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->FillFrom(*this, CSpatialIndex::kNodes);
}
void CBaseModel::IndexColumnsAndWalls() {
  IndexColumns();
  IndexWalls();
}

// ---- cut lines through the waterproof-slab mesh ----

namespace {

// Parameters (0 … 1) of the pieces of segment a–b inside a polygon.
std::vector<std::pair<double, double>> CutLineInside(const gePolygon2d& poly, const gePoint2d& a, const gePoint2d& b) {
  std::vector<double> ts{0.0, 1.0};
  const int n = poly.GetCount();
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (int i = 0; i < n; ++i) {
    const gePoint2d p = poly.GetAt(i), q = poly.GetAt((i + 1) % n);
    const double ex = q.x - p.x, ey = q.y - p.y, den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den, u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
    if (t > 0 && t < 1 && u >= -1e-9 && u <= 1 + 1e-9) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  std::vector<std::pair<double, double>> out;
  for (size_t k = 0; k + 1 < ts.size(); ++k) {
    if (ts[k + 1] - ts[k] < 1e-12) continue;
    const double m = (ts[k] + ts[k + 1]) / 2;
    if (poly.PtIn(gePoint2d(a.x + dx * m, a.y + dy * m)) != 0) out.emplace_back(ts[k], ts[k + 1]);
  }
  return out;
}

// Waterproof-slab case of a load type: 0 dead, 1 live, 2 and 3 the two water levels, 4 civil defence.
int CutLineFsbCase(int type) {
  switch (type) {
    case 101: case 109: case 113: case 114: return 0;
    case 102: case 110: return 1;
    case 111: return 2;
    case 112: return 3;
    case 108: return 4;
    default: return -1;
  }
}

}  // namespace

FeaCutLine::FeaCutLine(const geLine2d& line) : m_line(line) {
  if (g_pFsbModel == nullptr) return;
  const gePoint2d a = line.Point1(), b = line.Point2();
  const double len = line.Length() * 0.001;
  const double lx0 = std::min(a.x, b.x), lx1 = std::max(a.x, b.x), ly0 = std::min(a.y, b.y), ly1 = std::max(a.y, b.y);
  for (CFeaPlate* p : g_pFsbModel->m_aFeaPlate) {
    if (p == nullptr || p->m_poly.GetCount() < 3) continue;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int i = 0; i < p->m_poly.GetCount(); ++i) {
      const gePoint2d v = p->m_poly.GetAt(i);
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    if (x1 < lx0 || x0 > lx1 || y1 < ly0 || y0 > ly1) continue;
    for (const auto& [t0, t1] : CutLineInside(p->m_poly, a, b)) {
      m_plates.push_back(p);
      m_stations.emplace_back(t0 * len, t1 * len);
    }
  }
}

void FeaCutLine::GetCombMoments(int comb, double& first, double& second) const {
  first = second = 0.0;
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || comb < 0 || comb >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[comb] == nullptr) return;
  const CLoadComb& c = *m->m_aLoadComb[comb];
  const int water = m->m_pCalPara != nullptr ? m->m_pCalPara->nWaterLoad : 0;
  if (water != 1 && c.IsHasFloatKf() == 0) return;
  std::vector<std::pair<int, double>> terms;
  for (INT_PTR i = 0; i < c.arrCoff.GetSize() && i < c.arrLoadType.GetSize(); ++i) {
    const int s = CutLineFsbCase(c.arrLoadType[i]);
    if (s >= 0 && std::fabs(c.arrCoff[i]) >= 1e-6) terms.emplace_back(s, c.arrCoff[i]);
  }
  double mx = 0, my = 0, mxy = 0;
  for (size_t k = 0; k < m_plates.size(); ++k) {
    const CFeaPlate& p = *m_plates[k];
    const double len = m_stations[k].second - m_stations[k].first;
    const int nodes = static_cast<int>(p.m_aNode.GetSize());
    if (nodes == 0) continue;
    double sx = 0, sy = 0, sxy = 0;
    for (int i = 0; i < nodes; ++i) {
      const CFeaPoint* n = p.GetNode(i);
      if (n == nullptr) return;
      for (const auto& [s, coff] : terms) {
        const CFeaPointResult* r = s < n->m_aCaseResult.GetSize() ? n->m_aCaseResult[s] : nullptr;
        if (r == nullptr) return;
        const double f = coff * n->m_dWeight;
        sx += f * r->dValue[4];
        sy += f * r->dValue[5];
        sxy += f * r->dValue[6];
      }
    }
    mx += sx / nodes * len;
    my += sy / nodes * len;
    mxy += sxy / nodes * len;
  }
  const double a = m_line.Direction1(), d = std::cos(2 * a), e = std::sin(2 * a);
  first = (mx + my) / 2 + (mx - my) / 2 * d - mxy * e;
  second = (mx + my) / 2 - (mx - my) / 2 * d + mxy * e;
}
