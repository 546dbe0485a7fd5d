/*
 * Allocates, clears and frees the scratch arrays that geometry routines share, one set of pools
 * per thread. Most pools go through the ClearPool and FreePool templates, which learn a pool's
 * members from its Arrays and ZeroCounters overloads; the section-cut, column-and-wall and
 * outline-union pools have their own code because their arrays differ in length or start value.
 * Resetting a pool that has no arrays allocates them, so a reset also works first or after a free.
 * The functions at the end run through all pools, but only those of the calling thread.
 */
#include "model/ScratchPools.h"

#include <algorithm>
#include <tuple>

#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/ScratchPoolArrays.h"

thread_local ZivHullPool g_zivHullPool;
thread_local ZivOffsetPool g_zivOffsetPool;
thread_local ZivEdgeOffsetPool g_zivEdgeOffsetPool;
thread_local ZivCentroidPool g_zivCentroidPool;
thread_local ZivPolyUnionPool g_zivPolyUnionPool;
thread_local ZivSectionCutPool g_zivSectionCutPool;
thread_local ZivAreaPool g_zivAreaPool;
thread_local ZivPointQueryPool g_zivPointQueryPool;
thread_local ZivVertexPool g_zivVertexPool;
thread_local ZivPilePool g_zivPilePool;
thread_local ZivColumnWallPool g_zivColumnWallPool;
thread_local ZivOutlineUnionPool g_zivOutlineUnionPool;

namespace {

using scratch_pool::AllPresent;
using scratch_pool::Alloc;
using scratch_pool::Drop;
using scratch_pool::Zero;

// Arrays and counters of the pools that allocate, clear and free all their arrays alike.
auto Arrays(ZivHullPool& p) { return std::tie(p.x, p.y, p.hullX, p.hullY); }
void ZeroCounters(ZivHullPool& p) { p.count = p.hullCount = 0; }
// std::tie holds references, so the templates below work on the pool's own arrays. An array left
// out of its tie would be neither allocated, cleared nor freed.
auto Arrays(ZivOffsetPool& p) { return std::tie(p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds); }
void ZeroCounters(ZivOffsetPool& p) { p.count = p.ringCount = p.extra = 0; }
auto Arrays(ZivEdgeOffsetPool& p) { return std::tie(p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds); }
void ZeroCounters(ZivEdgeOffsetPool& p) { p.count = p.outCount = p.extra = 0; }
auto Arrays(ZivCentroidPool& p) { return std::tie(p.x, p.y, p.work); }
void ZeroCounters(ZivCentroidPool& p) {
  p.count = 0;
  p.cx = p.cy = p.area = p.extra = 0.0;
}
auto Arrays(ZivPolyUnionPool& p) {
  return std::tie(p.ringX, p.ringY, p.bandX1, p.bandY1, p.bandX2, p.bandY2, p.halfWidth, p.outX, p.outY, p.ringSizes,
                  p.outSizes, p.iwork1, p.iwork2);
}
void ZeroCounters(ZivPolyUnionPool& p) { p.ringCount = p.bandCount = p.outCount = p.extra = 0; }
auto Arrays(ZivAreaPool& p) { return std::tie(p.x, p.y, p.work); }
void ZeroCounters(ZivAreaPool& p) {
  p.count = 0;
  p.area = 0.0;
}
auto Arrays(ZivPointQueryPool& p) { return std::tie(p.regionX, p.regionY, p.ringSizes); }
void ZeroCounters(ZivPointQueryPool& p) {
  p.ringCount = p.flag = 0;
  p.px = p.py = 0.0;
}
auto Arrays(ZivVertexPool& p) { return std::tie(p.x, p.y); }
void ZeroCounters(ZivVertexPool& p) { p.count = 0; }

/// Allocates the pool's arrays when any is missing, then zeroes arrays and counters (initialise and clear
/// of these pools are the same).
template <class Pool>
void ClearPool(Pool& p, std::size_t size = kPoolSize) {
  std::apply(
      [size](auto&... a) {
        // One empty array is enough to give all of them a new block of the given size. The test
        // looks for emptiness, not length, so arrays that are present keep the size they have.
        if (!AllPresent(a...)) Alloc(size, a...);
        // Needed for arrays that were already there and still hold the last user's values; fresh
        // ones are zero anyway.
        Zero(a...);
      },
      Arrays(p));
  ZeroCounters(p);
}
template <class Pool>
void FreePool(Pool& p) {
  // Drop swaps each array with an empty one, which gives the memory back where clear() would keep
  // the capacity. The empty arrays then make the next ClearPool allocate again.
  std::apply([](auto&... a) { Drop(a...); }, Arrays(p));
  ZeroCounters(p);
}

}  // namespace

void InitHullPool() { ClearPool(g_zivHullPool); }
void ResetHullPool() { ClearPool(g_zivHullPool); }
void FreeHullPool() { FreePool(g_zivHullPool); }
void InitOffsetPool() { ClearPool(g_zivOffsetPool); }
void ResetOffsetPool() { ClearPool(g_zivOffsetPool); }
void FreeOffsetPool() { FreePool(g_zivOffsetPool); }
void InitEdgeOffsetPool() { ClearPool(g_zivEdgeOffsetPool); }
void ResetEdgeOffsetPool() { ClearPool(g_zivEdgeOffsetPool); }
void FreeEdgeOffsetPool() { FreePool(g_zivEdgeOffsetPool); }
void InitCentroidPool() { ClearPool(g_zivCentroidPool); }
void ResetCentroidPool() { ClearPool(g_zivCentroidPool); }
void FreeCentroidPool() { FreePool(g_zivCentroidPool); }
void InitPolyUnionPool() { ClearPool(g_zivPolyUnionPool); }
void ResetPolyUnionPool() { ClearPool(g_zivPolyUnionPool); }
void FreePolyUnionPool() { FreePool(g_zivPolyUnionPool); }
void InitAreaPool() { ClearPool(g_zivAreaPool); }
void ResetAreaPool() { ClearPool(g_zivAreaPool); }
void FreeAreaPool() { FreePool(g_zivAreaPool); }
void InitPointQueryPool() { ClearPool(g_zivPointQueryPool); }
void ResetPointQueryPool() { ClearPool(g_zivPointQueryPool); }
void FreePointQueryPool() { FreePool(g_zivPointQueryPool); }
void InitVertexPool() { ClearPool(g_zivVertexPool); }
void ResetVertexPool() { ClearPool(g_zivVertexPool); }

// ---- section cut: 2048-entry arrays and three 12-entry ring arrays -----------------------------------

#define CUT_LONG_ARRAYS \
  p.x, p.y, p.regionX, p.regionY, p.outX, p.outY, p.work1, p.work2, p.pieceSizes, p.pieceKinds, p.iwork1, p.iwork2
// Both lists name the arrays through p, so they can be used only where a local reference p to the
// pool is in scope. They expand to plain arguments for the variadic helpers, and a new array has
// to be entered in one of them to be handled at all.
#define CUT_RING_ARRAYS p.ringSizes, p.ringKinds, p.ringAux

void InitSectionCutPool() {
  ZivSectionCutPool& p = g_zivSectionCutPool;
  // The two groups are tested together but have their own lengths, so one missing array renews
  // both groups, each at its size.
  if (!AllPresent(CUT_LONG_ARRAYS, CUT_RING_ARRAYS)) {
    Alloc(kCutPoolSize, CUT_LONG_ARRAYS);
    Alloc(kCutRingSize, CUT_RING_ARRAYS);
  }
  p.count = p.ringCount = p.pieceCount = p.status = p.aux1 = p.aux2 = 0;
  Zero(CUT_LONG_ARRAYS, CUT_RING_ARRAYS);
}
void ResetSectionCutPool() { InitSectionCutPool(); }
void FreeSectionCutPool() {
  ZivSectionCutPool& p = g_zivSectionCutPool;
  Drop(CUT_LONG_ARRAYS, CUT_RING_ARRAYS);
  p.count = p.ringCount = p.pieceCount = p.status = p.aux1 = p.aux2 = 0;
}

// ---- piles (filled by members/pile) --------------------------------------------------------------------

void InitPilePool() { InitPilePool(g_pCurModel); }
// The current model is looked up at the time of the call; callers working on another model use the
// overload that takes one.
void ResetPilePool() { ResetPilePool(g_pCurModel); }

// ---- columns and walls ------------------------------------------------------------------------------

#define COLUMN_WALL_LONG p.x, p.y, p.work1, p.work2, p.work3, p.work4, p.work5
// Kept apart from the long arrays because these have a fixed size, while the long ones grow with
// the number of members.
#define COLUMN_WALL_RECT p.rectX, p.rectY, p.rectWork

void InitColumnWallPool(const CBaseModel* model) {
  ZivColumnWallPool& p = g_zivColumnWallPool;
  // Positions are copied only while an array is missing. A filled pool keeps its positions, sizes
  // and memberCount whatever model is passed, so FreeColumnWallPool must come before filling it
  // from another model.
  if (!AllPresent(COLUMN_WALL_LONG, COLUMN_WALL_RECT)) {
    const CBaseModel* m = model;
    const int c = m != nullptr ? static_cast<int>(m->m_aColumn.GetSize()) : 0;
    const int w = m != nullptr ? static_cast<int>(m->m_aShearWall.GetSize()) : 0;
    // Members are stored from index 1, columns first, then walls; entry 0 stays zero. With 3
    // columns and 2 walls the arrays have 15 entries, columns in 1 to 3 and walls in 4 and 5. A
    // null model gives 10 zero entries and a memberCount of 0.
    Alloc(static_cast<std::size_t>(c + w) + 10, COLUMN_WALL_LONG);
    Alloc(kRectPoolSize, COLUMN_WALL_RECT);
    for (int i = 0; i < c; ++i) {
      p.x[i + 1] = m->m_aColumn.GetAt(i)->m_pt.x;
      p.y[i + 1] = m->m_aColumn.GetAt(i)->m_pt.y;
    }
    for (int i = 0; i < w; ++i) {
      p.x[c + i + 1] = m->m_aShearWall.GetAt(i)->m_pt.x;
      p.y[c + i + 1] = m->m_aShearWall.GetAt(i)->m_pt.y;
    }
    p.memberCount = c + w;
  }
  ResetColumnWallPool(model);
}
// Clears only the two counters and rectWork. The member positions, memberCount and the other work
// arrays survive, so a reset between uses does not need to copy the model again.
void ResetColumnWallPool(const CBaseModel* model) {
  ZivColumnWallPool& p = g_zivColumnWallPool;
  if (!AllPresent(COLUMN_WALL_LONG, COLUMN_WALL_RECT)) return InitColumnWallPool(model);
  p.count1 = p.count2 = 0;
  Zero(p.rectWork);
}
void FreeColumnWallPool() {
  ZivColumnWallPool& p = g_zivColumnWallPool;
  Drop(COLUMN_WALL_LONG, COLUMN_WALL_RECT);
  p.memberCount = p.count1 = p.count2 = 0;
}

// ---- outline union ----------------------------------------------------------------------------------

void InitOutlineUnionPool() {
  ZivOutlineUnionPool& p = g_zivOutlineUnionPool;
  // Each empty array is filled on its own and the others are left alone, unlike the pools above,
  // which renew all. Integer and real arrays need separate loops because one list can hold only
  // one pointer type.
  for (PoolI* a : {&p.ringSizes, &p.outSizes, &p.ringKinds, &p.outKinds})
    if (a->empty()) a->assign(kRectPoolSize, 0);
  for (PoolD* a : {&p.x, &p.y, &p.outX, &p.outY, &p.work})
    if (a->empty()) a->assign(kPoolSize, 0.0);
  ResetOutlineUnionPool();
}
void ResetOutlineUnionPool() {
  ZivOutlineUnionPool& p = g_zivOutlineUnionPool;
  if (!AllPresent(p.ringSizes, p.outSizes, p.ringKinds, p.outKinds, p.x, p.y, p.outX, p.outY, p.work)) {
    return InitOutlineUnionPool();
  }
  // The kind arrays start from 10001 and not from zero, also after a fresh allocation, since
  // InitOutlineUnionPool ends here. Coordinates and ring sizes keep their old contents; of the
  // real arrays only work is cleared.
  std::fill(p.ringKinds.begin(), p.ringKinds.end(), 10001);
  std::fill(p.outKinds.begin(), p.outKinds.end(), 10001);
  Zero(p.work);
}
void FreeOutlineUnionPool() {
  ZivOutlineUnionPool& p = g_zivOutlineUnionPool;
  Drop(p.ringSizes, p.outSizes, p.ringKinds, p.outKinds, p.x, p.y, p.outX, p.outY, p.work);
}

void FreeZivScratchPools() {
  FreeHullPool();
  FreeOffsetPool();
  FreeEdgeOffsetPool();
  FreeCentroidPool();
  FreePolyUnionPool();
  FreeSectionCutPool();
  FreeAreaPool();
  FreePointQueryPool();
  // The vertex pool has no free function of its own, so the template is called directly.
  FreePool(g_zivVertexPool);
  FreePilePool();
  FreeColumnWallPool();
  FreeOutlineUnionPool();
}

void ResetZivScratchPools() { ResetZivScratchPools(g_pCurModel); }

// The model matters only to the pile and the column-and-wall pools; the others ignore it. After
// FreeZivScratchPools this call allocates arrays again, so it should not follow a free that is
// meant to give memory back.
void ResetZivScratchPools(const CBaseModel* model) {
  ResetHullPool();
  ResetOffsetPool();
  ResetEdgeOffsetPool();
  ResetCentroidPool();
  ResetPolyUnionPool();
  ResetSectionCutPool();
  ResetAreaPool();
  ResetPointQueryPool();
  ResetVertexPool();
  ResetPilePool(model);
  ResetColumnWallPool(model);
  ResetOutlineUnionPool();
}
