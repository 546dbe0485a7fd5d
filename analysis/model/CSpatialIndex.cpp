/*
 * Files elements in a sparse grid by plan position and answers polygon queries for columns, walls
 * and nodes. A query fills its bucket on first use, collects candidates through Items and Window,
 * then tests each against the polygon, because the window is wider than the shape and distant
 * cells can share a key. m_nBuilt marks filled buckets, so an element that joins the model later
 * needs its own Add call. First use changes the index, so call BuildQueryBuckets before running
 * these queries side by side.
 */
#include "model/CSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/SpatialIndexHelpers.h"
#include "winapi/Threads.h"

namespace {

constexpr double kWallStep = 250.0;  // sampling step along a wall crossing a polygon

using spatial_index::BoundsXY;
using spatial_index::Cast;
using spatial_index::RegionFlag;

}  // namespace

namespace spatial_index {

// Reduces the routine's answer to three values: 0 stays 0, 1 stays 1, and everything else becomes
// 10. Most callers ask only for non-zero, but the wall query treats 1 and 10 differently.
int RegionFlag(double px, double py, const double* x, const double* y, int n) {
  const int sizes[2] = {0, n};  // the routine counts rings and vertices from 1
  const int f = ZivPointInRegion(px, py, 1, sizes, x, y, 0.01);
  if (f == 0) return 0;
  return f == 1 ? 1 : 10;
}

// Starts from vertex 1 and never reads index 0, so n must be at least 1.
geRect2d BoundsXY(const double* x, const double* y, int n) {
  geRect2d r(x[1], y[1], x[1], y[1]);
  for (int i = 2; i <= n; ++i) r.Extend(gePoint2d(x[i], y[i]));
  return r;
}

}  // namespace spatial_index

CSpatialIndex::CSpatialIndex() = default;

// The half cell in the origin puts coordinate 0 in the middle of a cell: with r = 1000 the cell
// size is 5000, the origin is -163837500, and cell 32767 covers about -2500 to 2500.
CSpatialIndex::CSpatialIndex(double r) : m_dNear(r), m_dNear2(r * r), m_dCell(5.0 * r), m_dOrigin(5.0 * r * -32767.5) {}

CSpatialIndex::~CSpatialIndex() { Clear(); }

void CSpatialIndex::Clear() {
  for (Cells& b : m_bucket) b.clear();
}

long long CSpatialIndex::CellOf(double v) const {
  const double c = (v - m_dOrigin) / m_dCell;
  // A NaN or infinite coordinate goes to cell 0, and the clamp below keeps the conversion to an
  // integer defined for huge values.
  if (!std::isfinite(c)) return 0;
  return static_cast<long long>(std::clamp(c, -1e15, 1e15));  // truncated toward zero
}

// Position (0, 0) with the default sizes gives column and row 32767, hence key 0x7FFF7FFF. Columns
// or rows 65536 cells apart share a key, so a key match alone does not prove that an element is
// near.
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

void CSpatialIndex::TakeCells(std::vector<void*>& items, std::vector<std::uint32_t>& counts) {
  for (Cells& cells : m_bucket)
    for (auto& [key, cell] : cells) {
      items.insert(items.end(), cell.begin(), cell.end());
      counts.push_back(static_cast<std::uint32_t>(cell.size()));
    }
  // Swapping with an empty vector releases the memory, which clear() need not do. The keys remain
  // because PutCells matches counts to cells by their order.
  for (Cells& cells : m_bucket)
    for (auto& [key, cell] : cells) Cell().swap(cell);
}

// Reads one count for each existing key in map order, so no cell may be added or removed after
// TakeCells; an extra key would shift the contents of every later cell.
void CSpatialIndex::PutCells(void* const* items, const std::uint32_t* counts) {
  for (Cells& cells : m_bucket)
    for (auto& [key, cell] : cells) {
      cell.assign(items, items + *counts);
      items += *counts++;
    }
}

int CSpatialIndex::GetCount() const {
  int n = 0;
  for (int b = 0; b < kBucketCount; ++b) n += GetCount(b);
  return n;
}

void CSpatialIndex::File(int bucket, void* item, double x, double y) {
  if (item == nullptr || bucket < 0 || bucket >= kBucketCount) return;
  Cell& cell = m_bucket[bucket][CellKey(x, y)];
  // Duplicates are looked for in this cell only: an element filed again after moving to another
  // cell is then held in both.
  if (std::find(cell.begin(), cell.end(), item) == cell.end()) cell.push_back(item);
}

void CSpatialIndex::FileKeyed(int bucket, const std::vector<std::pair<int, void*>>& keyed) {
  if (bucket < 0 || bucket >= kBucketCount) return;
  Cells& cells = m_bucket[bucket];
  // The items of each cell in the list's order (neighbours in a list mostly share a cell: it is looked
  // up again only when the key changes); then the cells take theirs side by side, each as in turn.
  std::map<int, int> slotOf;
  std::vector<Cell*> cellOf;
  std::vector<std::vector<void*>> items;
  int slot = -1, key = 0;
  for (const auto& [k, item] : keyed) {
    if (item == nullptr) continue;
    if (slot < 0 || k != key) {
      key = k;
      const auto [at, fresh] = slotOf.try_emplace(key, static_cast<int>(cellOf.size()));
      if (fresh) {
        // Pointers to std::map values stay valid while further keys are inserted, so cellOf can
        // hold them through the loop.
        cellOf.push_back(&cells[key]);
        items.emplace_back();
      }
      slot = at->second;
    }
    items[static_cast<size_t>(slot)].push_back(item);
  }
  // Each task changes one distinct cell, and all map insertions are finished by now, so the tasks
  // need no lock.
  RunParallel(static_cast<int>(cellOf.size()), 1, [&](int c) {
    Cell& cell = *cellOf[static_cast<size_t>(c)];
    for (void* item : items[static_cast<size_t>(c)])
      if (std::find(cell.begin(), cell.end(), item) == cell.end()) cell.push_back(item);
  });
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

// Does nothing once the bucket's flag is set. Clear leaves the flags alone, so a cleared bucket is
// refilled here only after its bit in m_nBuilt is reset.
void CSpatialIndex::FillFrom(const CBaseModel& m, int bucket) {
  if (bucket < 0 || bucket >= kBucketCount || (m_nBuilt & Flag(bucket)) != 0) return;
  switch (bucket) {
    case kFeaNodes:
      AddItems(kFeaNodes, m.m_aFeaPoint);
      break;
    case kPlates:
      AddPlates(m.m_aFeaPlate);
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

void CSpatialIndex::BuildPlateBuckets() {
  Build(kPlates);
  Build(kFsbPlates);
}

void CSpatialIndex::BuildQueryBuckets() {
  BuildPlateBuckets();
  Build(kColumns);
  Build(kWalls);
  Build(kNodes);
}

// Collects candidates only, without testing their positions against the rectangle. The bucket must
// be in range, as it is not checked here.
void CSpatialIndex::Window(int bucket, double xmin, double ymin, double xmax, double ymax,
                           std::vector<void*>& items) const {
  items.clear();
  const Cells& cells = m_bucket[bucket];
  if (cells.empty()) return;
  // With the default sizes, x from 0 to 6000 lies in columns 32767 and 32768; the margin widens
  // this to 32766 to 32769, so nc is 4.
  const long long c0 = CellOf(xmin) - 1, c1 = CellOf(xmax) + 1, w0 = CellOf(ymin) - 1, w1 = CellOf(ymax) + 1;
  // Keys repeat after 65536 columns or rows, so a wider window would visit the same cells twice.
  const long long nc = std::min<long long>(c1 - c0 + 1, 65536), nw = std::min<long long>(w1 - w0 + 1, 65536);
  // Cells are visited column by column, each from its lowest row; a window larger than the filled cells
  // is walked through the filled cells in the same order.
  if (nc * nw <= static_cast<long long>(cells.size()) * 4) {
    // Looks up each window cell by key. A 4 by 4 window has 16 cells, so this path is taken once
    // the bucket holds at least 4 cells.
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
    // The subtraction modulo 65536 gives the offset from the window's first column even across the
    // wrap: column 2 with c0 = 65534 gives 4.
    const long long i = static_cast<long long>(((k & 0xFFFFu) - static_cast<unsigned>(c0)) & 0xFFFFu);
    const long long j = static_cast<long long>(((k >> 16) - static_cast<unsigned>(w0)) & 0xFFFFu);
    if (i < nc && j < nw) hits.emplace_back(i, j, &cell);
  }
  // The map runs through its keys row by row, so the hits are sorted by column, then row; results
  // then come in the same order whichever path was taken.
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

// Takes a wall by its two ends first and samples along it only when both are outside. With fewer
// than three vertices it returns 1 and leaves out empty; otherwise it returns the number of walls
// found.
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
      // A 600 mm wall gives k = 3 and samples at 0, 200 and 400 mm, so the spacing stays below
      // kWallStep. The far end is left out because it was tested above.
      const int k = static_cast<int>(w->m_line.Length() / kWallStep) + 1;
      for (int j = 0; j < k && !take; ++j) {
        const double t = static_cast<double>(j) / k;
        take = RegionFlag(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, x, y, n) != 0;
      }
    } else {
      // With just one end flagged, the wall counts only if that flag is 1; a 10 leaves it out.
      take = (fs != 0 ? fs : fe) != 10;
    }
    if (take) out.push_back(w);
  }
  return static_cast<int>(out.size());
}

// Takes at most the first n vertices of the polygon and copies them into the 1-based arrays the
// other form expects.
int CSpatialIndex::QueryWallsInPolygon(const gePolygon2d& poly, std::vector<CShearWall*>& out, int n) {
  n = std::min(n, poly.NumVerts());
  // One extra element because index 0 stays unused: a triangle needs 4. The inner max keeps a
  // negative n from becoming a huge size.
  std::vector<double> x(static_cast<size_t>(std::max(n, 0)) + 1, 0.0), y(x.size(), 0.0);
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i) + 1] = poly[i].x;
    y[static_cast<size_t>(i) + 1] = poly[i].y;
  }
  return QueryWallsInPolygonXY(x.data(), y.data(), n, out);
}

// Tests the two ends only, accepting both flag values, and does not sample the wall between them.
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

// Gives the nodes' own indices rather than pointers, in the visit order of the cells.
void CSpatialIndex::QueryNodesInPolygon(const gePolygon2d& poly, CIntArray& out) {
  out.RemoveAll();
  Build(kNodes);
  for (CZivNode* node : Cast<CZivNode>(Items(kNodes, poly.RectBound())))
    if (poly.PtIn(node->GetPos().To2d(), xTol::kTolApprox) != 0) out.Add(node->GetIndex());
}

// ---- Filling the current model's index ----------------------------------------------------------------

void CBaseModel::IndexFeaNodes() {
  // A model without an index skips the filling, as do the methods below; with one, repeated calls
  // cost only the flag test in FillFrom.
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
