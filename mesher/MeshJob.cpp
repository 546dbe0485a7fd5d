/*
 * Reserves, zeroes and frees the arrays a mesh job works on, and builds the error text when a mesh
 * outgrows them. AllocateStorage turns the list in ForEachStore into one task per store, adds the
 * segment lists and the graph, and hands the tasks to RunParallel; ReleaseStorage walks the same
 * list to free. The Reserve and Free overloads hide whether a store is a std::vector or a
 * MeshStore, and a MeshStore gets its memory from the zero-block functions here. Those choose
 * between mapping and heap by byte count alone, so a block must be zeroed and freed with the size
 * it was allocated with. AllocateStorage has to run before a store is indexed, since MeshStore
 * does not check its index.
 */
#include "MeshJob.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "winapi/Threads.h"

MeshJob* g_pMeshJob = nullptr;

namespace {
// 262,144 bytes, shared by the three functions below as the only record of where a block came
// from. 35,000 doubles (280,000 bytes) are mapped, while 35,000 ints (140,000 bytes) come from the
// heap.
constexpr std::size_t kMappedBytes = std::size_t{1} << 18;
}

void* AllocateZeros(std::size_t bytes) {
  if (bytes >= kMappedBytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, which is not null, so a null test would let it
    // through.
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  void* p = std::calloc(bytes, 1);
  // calloc may also return null for zero bytes, which would throw here; MeshStore::Allocate
  // returns early for an empty store and never asks for that.
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// Needs the start of the block, not a pointer into it: madvise wants a page-aligned address, which
// mmap gives. The block stays allocated and its address does not change.
void ZeroAgain(void* p, std::size_t bytes) {
  if (bytes >= kMappedBytes) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Whole pages are dropped and the remainder is written by hand. With 4,096-byte pages, 280,000
    // bytes are 68 pages or 278,528 bytes, leaving 1,472 for the memset.
    const std::size_t whole = bytes / page * page;
    if (madvise(p, whole, MADV_DONTNEED) == 0) {
      std::memset(static_cast<char*>(p) + whole, 0, bytes - whole);
      return;
    }
  }
  // Reached by heap blocks, and by a mapped block whose madvise failed, so the contents are zero
  // either way.
  std::memset(p, 0, bytes);
}

// The size picks the release call: a mapped block passed to free, or a heap block passed to
// munmap, would be an error.
void FreeZeros(void* p, std::size_t bytes) {
  if (bytes >= kMappedBytes)
    munmap(p, bytes);
  else
    std::free(p);
}
int g_writeNodeElevation = 0;

namespace {

// Writes T{} into every entry, so record types keep their non-zero defaults, such as gridLine = -1
// in SupportLine. MeshStore can only offer zero bytes and accepts arithmetic types only, hence the
// two overloads.
template <class T>
void Reserve(std::vector<T>& v, int n) {
  v.assign(static_cast<std::size_t>(n), T{});
}

template <class T>
void Reserve(MeshStore<T>& v, int n) {
  v.Allocate(static_cast<std::size_t>(n));
}

// Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
template <class T>
void Free(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

template <class T>
void Free(MeshStore<T>& v) {
  v.Free();
}

}  // namespace

// The five arrays are read by one segment index, so they share one capacity.
void SegmentList::Allocate(int capacity) {
  count = 0;
  Reserve(x1, capacity);
  Reserve(y1, capacity);
  Reserve(x2, capacity);
  Reserve(y2, capacity);
  Reserve(kind, capacity);
}

void SegmentList::Release() {
  count = 0;
  Free(x1);
  Free(y1);
  Free(x2);
  Free(y2);
  Free(kind);
}

void RegionGraph::Allocate(int pointCapacity, int edgeCapacity) {
  pointCount = edgeCount = 0;
  Reserve(x, pointCapacity);
  Reserve(y, pointCapacity);
  Reserve(degree, pointCapacity);
  // Each point owns a row of kSlots entries at p * 10 + slot. With 2,900,000 points the last row
  // ends at 2,899,999 * 10 + 9 = 28,999,999, the last entry, and the product still fits an int.
  Reserve(pointEdges, pointCapacity * kSlots);
  Reserve(pointNeighbours, pointCapacity * kSlots);
  Reserve(edgeStart, edgeCapacity);
  Reserve(edgeEnd, edgeCapacity);
  // Edge e has its box at 4e to 4e + 3, so edge 5 uses entries 20 to 23.
  Reserve(edgeBox, edgeCapacity * 4);
}

void RegionGraph::Release() {
  pointCount = edgeCount = 0;
  Free(x);
  Free(y);
  Free(degree);
  Free(pointEdges);
  Free(pointNeighbours);
  Free(edgeStart);
  Free(edgeEnd);
  Free(edgeBox);
}

// One list of every store with its capacity, used both to reserve and to free.
template <class F>
static void ForEachStore(MeshJob& j, F&& f) {
  using J = MeshJob;
  // List each store exactly once: a store left out stays empty, and one listed twice would be
  // handled by two tasks at the same time. Arrays read by the same index take the same capacity.
  // The segment lists and the graph are not here; both callers add them.
  f(j.regions, J::kRegions);
  f(j.outlines, J::kOutlines);
  f(j.outlineX, J::kOutlinePoints);
  f(j.outlineY, J::kOutlinePoints);
  f(j.pits, J::kPits);
  f(j.pitX, J::kPitPoints);
  f(j.pitY, J::kPitPoints);
  f(j.supportLines, J::kSupportLines);
  f(j.levelSupportLines, J::kSupportLines);
  f(j.beams, J::kBeams);
  f(j.levelBeams, J::kBeams);
  f(j.constraintLines, J::kConstraintLines);
  f(j.edgeDeletedMarks, J::kSegments);
  f(j.cornerFlags, J::kSegments);
  f(j.faceSectionMap, J::kFaceSections);

  f(j.nodeX, J::kNodes);
  f(j.nodeY, J::kNodes);
  f(j.nodeZ, J::kNodes);
  f(j.gridValue, J::kGridLines);
  f(j.gridStart, J::kGridLines);
  f(j.gridEnd, J::kGridLines);
  f(j.regionX, J::kRegionPoints);
  f(j.regionY, J::kRegionPoints);

  f(j.openingPointCounts, J::kOpenings);
  f(j.openingLevels, J::kOpenings);
  f(j.openingX, J::kOpeningPoints);
  f(j.openingY, J::kOpeningPoints);
  f(j.stripPointCounts, J::kStrips);
  f(j.stripTags, J::kStrips);
  f(j.stripLevels, J::kStrips);
  f(j.stripX, J::kStripPoints);
  f(j.stripY, J::kStripPoints);
  f(j.lineLoadStart, J::kLineLoads);
  f(j.lineLoadEnd, J::kLineLoads);
  f(j.lineLoadZ, J::kLineLoads);

  f(j.columnNode, J::kCentres);
  f(j.columnOnLine, J::kCentres);
  f(j.columnAngle, J::kCentres);
  f(j.columnX, J::kCentres);
  f(j.columnY, J::kCentres);
  f(j.centreX, J::kCentres);
  f(j.centreY, J::kCentres);
  f(j.pileX, J::kPiles);
  f(j.pileY, J::kPiles);
  f(j.pileAngle, J::kPiles);
  f(j.pileLength, J::kPiles);
  f(j.pileKind, J::kPiles);
  for (auto& t : j.takenFlags) f(t, J::kTaken);

  f(j.levelOpeningPointCounts, J::kLevelRings);
  f(j.levelOpeningX, J::kLevelRingPoints);
  f(j.levelOpeningY, J::kLevelRingPoints);
  f(j.levelStripPointCounts, J::kLevelRings);
  f(j.levelStripTags, J::kLevelRings);
  f(j.levelStripX, J::kLevelRingPoints);
  f(j.levelStripY, J::kLevelRingPoints);
  f(j.levelLineLoadStart, J::kLineLoads);
  f(j.levelLineLoadEnd, J::kLineLoads);
  f(j.levelColumnNode, J::kCentres);
  f(j.levelColumnOnLine, J::kCentres);
  f(j.levelColumnAngle, J::kCentres);
  f(j.levelColumnX, J::kCentres);
  f(j.levelColumnY, J::kCentres);
  f(j.levelPileX, J::kPiles);
  f(j.levelPileY, J::kPiles);
  f(j.levelPileAngle, J::kPiles);
  f(j.levelPileLength, J::kPiles);
  f(j.levelPileKind, J::kPiles);
  f(j.beamOutlinePointCounts, J::kBeamOutlines);
  f(j.beamOutlineX, J::kBeamOutlinePoints);
  f(j.beamOutlineY, J::kBeamOutlinePoints);
  f(j.beamOutlineXMin, J::kBeamOutlines);
  f(j.beamOutlineYMin, J::kBeamOutlines);
  f(j.beamOutlineXMax, J::kBeamOutlines);
  f(j.beamOutlineYMax, J::kBeamOutlines);

  f(j.flatPointCounts, J::kFlat);
  f(j.flatCodes, J::kFlat);
  f(j.flatBottom, J::kFlat);
  f(j.flatThickness, J::kFlat);
  f(j.flatSurfaceLoad, J::kFlat);
  f(j.flatDeadLoad, J::kFlat);
  f(j.flatLiveLoad, J::kFlat);
  f(j.flatPierFlags, J::kFlat);
  f(j.flatXMin, J::kFlat);
  f(j.flatYMin, J::kFlat);
  f(j.flatXMax, J::kFlat);
  f(j.flatYMax, J::kFlat);
  f(j.flatX, J::kFlatPoints);
  f(j.flatY, J::kFlatPoints);

  f(j.meshRegionPointCounts, J::kMeshRegions);
  f(j.meshRegionX, J::kMeshRegionPoints);
  f(j.meshRegionY, J::kMeshRegionPoints);
  f(j.setApartPointCounts, J::kMeshRegions);
  f(j.setApartCodes, J::kMeshRegions);
  f(j.setApartX, J::kMeshRegionPoints);
  f(j.setApartY, J::kMeshRegionPoints);
  f(j.ringX, J::kRingPoints);
  f(j.ringY, J::kRingPoints);
  f(j.propertyPointCounts, J::kProperty);
  f(j.propertySections, J::kProperty);
  f(j.propertyXMin, J::kProperty);
  f(j.propertyYMin, J::kProperty);
  f(j.propertyXMax, J::kProperty);
  f(j.propertyYMax, J::kProperty);
  f(j.propertyX, J::kPropertyPoints);
  f(j.propertyY, J::kPropertyPoints);
  f(j.sectionElevation, J::kSections);
  f(j.sectionThickness, J::kSections);
  f(j.pointFileX, J::kPointFile);
  f(j.pointFileY, J::kPointFile);
  f(j.pointFileZ, J::kPointFile);
  f(j.constraintPointX, J::kConstraintPoints);
  f(j.constraintPointY, J::kConstraintPoints);
  f(j.regionPointX, J::kConstraintPoints);
  f(j.regionPointY, J::kConstraintPoints);

  f(j.pointMarks, J::kPointMarks);
  f(j.facePointCounts, J::kFaces);
  f(j.faceKinds, J::kFaces);
  f(j.faceX, J::kFacePoints);
  f(j.faceY, J::kFacePoints);
  f(j.tidyFacePointCounts, J::kFaces);
  f(j.tidyFaceKinds, J::kFaces);
  f(j.tidyFaceX, J::kFacePoints);
  f(j.tidyFaceY, J::kFacePoints);

  f(j.plateCornerCounts, J::kPlates);
  // Corners are packed, so this capacity is separate from the plate count: 2,000,000 four-cornered
  // plates need 8,000,000 entries of the 9,000,000.
  f(j.plateCorners, J::kPlateCorners);
  f(j.plateX, J::kPlateCorners);
  f(j.plateY, J::kPlateCorners);
  f(j.plateNode1, J::kPlates);
  f(j.plateNode2, J::kPlates);
  f(j.plateNode3, J::kPlates);
  f(j.plateNode4, J::kPlates);
  f(j.attrRegion, J::kAttributes);
  f(j.attrOwner, J::kAttributes);
  f(j.attrBeam, J::kAttributes);
  f(j.attrGridLine, J::kAttributes);
  f(j.attrStrip, J::kAttributes);
  f(j.attrSection, J::kAttributes);
  f(j.attrSurfaceLoad, J::kAttributes);
  f(j.attrDeadLoad, J::kAttributes);
  f(j.attrLiveLoad, J::kAttributes);
  f(j.attrZ, J::kAttributes);
  f(j.passNodeX, J::kPassNodes);
  f(j.passNodeY, J::kPassNodes);
}

void MeshJob::AllocateStorage() {
  // A store at a time side by side: the first writes of their pages fault them in on several threads.
  std::vector<std::function<void()>> stores;
  // v refers to a member of the job and outlives the walk, so it is captured by reference; n is a
  // parameter of the lambda and must be copied.
  ForEachStore(*this, [&stores](auto& v, int n) { stores.emplace_back([&v, n] { Reserve(v, n); }); });
  for (SegmentList* s : {&segments, &secondSegments, &arrangedSegments, &regionConstraints})
    stores.emplace_back([s] { s->Allocate(kSegments); });
  stores.emplace_back([this] { graph.Allocate(kGraphPoints, kGraphEdges); });
  RunParallel(static_cast<int>(stores.size()), 1, [&stores](int k) { stores[k](); });
  // The counts in the segment lists and the graph are reset by their own Allocate. Paths, error
  // and driver settings are left as they were. A second call starts again from cleared stores, as
  // Reserve drops what was held.
  regionCount = outlineCount = pitCount = supportLineCount = wallCount = levelSupportLineCount = 0;
  beamCount = levelBeamCount = constraintLineCount = 0;
  nodeCount = gridLineCount = regionPointTotal = 0;
  openingCount = stripCount = lineLoadCount = columnCount = centreCount = pileCount = 0;
  levelOpeningCount = levelStripCount = levelLineLoadCount = levelColumnCount = levelPileCount = 0;
  beamOutlineCount = flatCount = meshRegionCount = setApartCount = ringPointCount = 0;
  propertyCount = sectionCount = pointFileCount = constraintPointCount = regionPointCount = 0;
  faceCount = tidyFaceCount = plateCount = passNodeCount = 0;
}

void MeshJob::ReleaseStorage() {
  // Side by side as reserved: the pages of one store are handed back while another's are.
  std::vector<std::function<void()>> stores;
  // The capacity is ignored: each MeshStore remembers its own size and passes it to FreeZeros.
  ForEachStore(*this, [&stores](auto& v, int) { stores.emplace_back([&v] { Free(v); }); });
  for (SegmentList* s : {&segments, &secondSegments, &arrangedSegments, &regionConstraints})
    stores.emplace_back([s] { s->Release(); });
  stores.emplace_back([this] { graph.Release(); });
  RunParallel(static_cast<int>(stores.size()), 1, [&stores](int k) { stores[k](); });
}

// Always returns false, so a caller can return its result directly as its own failure.
bool RefuseMeshBeyondRoom(MeshJob& job, const wchar_t* items, long long needed, int room) {
  // The first failure is kept; a later refusal does not overwrite it.
  if (!job.error.IsEmpty()) return false;
  // The size that fits, rounded up to the next 10 mm.
  const double h = job.meshSize * std::sqrt(static_cast<double>(needed) / std::max(room, 1));
  // The 1e-9 keeps a size already on a 10 mm step from being pushed up by rounding noise. At 300
  // mm with 4,500,000 needed and room for 2,000,000, h = 300 * sqrt(2.25) = 450 and the text says
  // 0.45 m; an h of 451 would give 0.46 m. Whole 10 mm steps also print exactly with two decimals
  // in metres, so the size shown is not rounded below the one computed.
  const double fits = std::ceil(h / 10.0 - 1e-9) * 10.0;
  CString text;
  text.Format(L"the mesh at %.2f m needs %lld %ls, more than the mesher holds (%d): a mesh size of %.2f m or more fits",
              job.meshSize / 1000.0, needed, items, room, fits / 1000.0);
  job.error = text;
  return false;
}
