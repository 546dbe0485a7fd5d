#include "model/ScratchPools.h"

#include <algorithm>

#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"

ZivHullPool g_zivHullPool;
ZivOffsetPool g_zivOffsetPool;
ZivEdgeOffsetPool g_zivEdgeOffsetPool;
ZivCentroidPool g_zivCentroidPool;
ZivPolyUnionPool g_zivPolyUnionPool;
ZivSectionCutPool g_zivSectionCutPool;
ZivAreaPool g_zivAreaPool;
ZivPointQueryPool g_zivPointQueryPool;
ZivVertexPool g_zivVertexPool;
ZivPilePool g_zivPilePool;
ZivColumnWallPool g_zivColumnWallPool;
ZivOutlineUnionPool g_zivOutlineUnionPool;

namespace {

template <class... V>
bool AllPresent(const V&... v) {
  return (... && !v.empty());
}
template <class... V>
void Alloc(std::size_t n, V&... v) {
  (v.assign(n, 0), ...);
}
template <class... V>
void Zero(V&... v) {
  (std::fill(v.begin(), v.end(), 0), ...);
}
template <class... V>
void Drop(V&... v) {
  (V().swap(v), ...);
}

}  // namespace

// ---- hull -------------------------------------------------------------------------------------------

void InitHullPool() {
  ZivHullPool& p = g_zivHullPool;
  if (!AllPresent(p.x, p.y, p.hullX, p.hullY)) Alloc(kPoolSize, p.x, p.y, p.hullX, p.hullY);
  ResetHullPool();
}
void ResetHullPool() {
  ZivHullPool& p = g_zivHullPool;
  if (!AllPresent(p.x, p.y, p.hullX, p.hullY)) return InitHullPool();
  p.count = p.hullCount = 0;
  Zero(p.x, p.y, p.hullX, p.hullY);
}
void FreeHullPool() {
  ZivHullPool& p = g_zivHullPool;
  Drop(p.x, p.y, p.hullX, p.hullY);
  p.count = p.hullCount = 0;
}

// ---- offset -----------------------------------------------------------------------------------------

void InitOffsetPool() {
  ZivOffsetPool& p = g_zivOffsetPool;
  if (!AllPresent(p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds)) {
    Alloc(kPoolSize, p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds);
  }
  ResetOffsetPool();
}
void ResetOffsetPool() {
  ZivOffsetPool& p = g_zivOffsetPool;
  if (!AllPresent(p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds)) return InitOffsetPool();
  p.count = p.ringCount = p.extra = 0;
  Zero(p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds);
}
void FreeOffsetPool() {
  ZivOffsetPool& p = g_zivOffsetPool;
  Drop(p.x, p.y, p.outX, p.outY, p.work, p.ringSizes, p.ringKinds);
  p.count = p.ringCount = p.extra = 0;
}

// ---- edge offset ------------------------------------------------------------------------------------

void InitEdgeOffsetPool() {
  ZivEdgeOffsetPool& p = g_zivEdgeOffsetPool;
  if (!AllPresent(p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds)) {
    Alloc(kPoolSize, p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds);
  }
  ResetEdgeOffsetPool();
}
void ResetEdgeOffsetPool() {
  ZivEdgeOffsetPool& p = g_zivEdgeOffsetPool;
  if (!AllPresent(p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds)) return InitEdgeOffsetPool();
  p.count = p.outCount = p.extra = 0;
  Zero(p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds);
}
void FreeEdgeOffsetPool() {
  ZivEdgeOffsetPool& p = g_zivEdgeOffsetPool;
  Drop(p.x, p.y, p.dist, p.outX, p.outY, p.outSizes, p.outKinds);
  p.count = p.outCount = p.extra = 0;
}

// ---- centroid ---------------------------------------------------------------------------------------

void InitCentroidPool() {
  ZivCentroidPool& p = g_zivCentroidPool;
  if (!AllPresent(p.x, p.y, p.work)) Alloc(kPoolSize, p.x, p.y, p.work);
  ResetCentroidPool();
}
void ResetCentroidPool() {
  ZivCentroidPool& p = g_zivCentroidPool;
  if (!AllPresent(p.x, p.y, p.work)) return InitCentroidPool();
  p.count = 0;
  p.cx = p.cy = p.area = p.extra = 0.0;
  Zero(p.x, p.y, p.work);
}
void FreeCentroidPool() {
  ZivCentroidPool& p = g_zivCentroidPool;
  Drop(p.x, p.y, p.work);
  p.count = 0;
  p.cx = p.cy = p.area = p.extra = 0.0;
}

// ---- band union -------------------------------------------------------------------------------------

#define POLY_UNION_ARRAYS                                                                              \
  p.ringX, p.ringY, p.bandX1, p.bandY1, p.bandX2, p.bandY2, p.halfWidth, p.outX, p.outY, p.ringSizes, \
      p.outSizes, p.iwork1, p.iwork2

void InitPolyUnionPool() {
  ZivPolyUnionPool& p = g_zivPolyUnionPool;
  if (!AllPresent(POLY_UNION_ARRAYS)) Alloc(kPoolSize, POLY_UNION_ARRAYS);
  ResetPolyUnionPool();
}
void ResetPolyUnionPool() {
  ZivPolyUnionPool& p = g_zivPolyUnionPool;
  if (!AllPresent(POLY_UNION_ARRAYS)) return InitPolyUnionPool();
  p.ringCount = p.bandCount = p.outCount = p.extra = 0;
  Zero(POLY_UNION_ARRAYS);
}
void FreePolyUnionPool() {
  ZivPolyUnionPool& p = g_zivPolyUnionPool;
  Drop(POLY_UNION_ARRAYS);
  p.ringCount = p.bandCount = p.outCount = p.extra = 0;
}

// ---- section cut ------------------------------------------------------------------------------------

#define CUT_LONG_ARRAYS \
  p.x, p.y, p.regionX, p.regionY, p.outX, p.outY, p.work1, p.work2, p.pieceSizes, p.pieceKinds, p.iwork1, p.iwork2
#define CUT_RING_ARRAYS p.ringSizes, p.ringKinds, p.ringAux

void InitSectionCutPool() {
  ZivSectionCutPool& p = g_zivSectionCutPool;
  if (!AllPresent(CUT_LONG_ARRAYS, CUT_RING_ARRAYS)) {
    Alloc(kCutPoolSize, CUT_LONG_ARRAYS);
    Alloc(kCutRingSize, CUT_RING_ARRAYS);
  }
  ResetSectionCutPool();
}
void ResetSectionCutPool() {
  ZivSectionCutPool& p = g_zivSectionCutPool;
  if (!AllPresent(CUT_LONG_ARRAYS, CUT_RING_ARRAYS)) return InitSectionCutPool();
  p.count = p.ringCount = p.pieceCount = p.status = p.aux1 = p.aux2 = 0;
  Zero(CUT_LONG_ARRAYS, CUT_RING_ARRAYS);
}
void FreeSectionCutPool() {
  ZivSectionCutPool& p = g_zivSectionCutPool;
  Drop(CUT_LONG_ARRAYS, CUT_RING_ARRAYS);
  p.count = p.ringCount = p.pieceCount = p.status = p.aux1 = p.aux2 = 0;
}

// ---- area -------------------------------------------------------------------------------------------

void InitAreaPool() {
  ZivAreaPool& p = g_zivAreaPool;
  if (!AllPresent(p.x, p.y, p.work)) Alloc(kPoolSize, p.x, p.y, p.work);
  ResetAreaPool();
}
void ResetAreaPool() {
  ZivAreaPool& p = g_zivAreaPool;
  if (!AllPresent(p.x, p.y, p.work)) return InitAreaPool();
  p.count = 0;
  p.area = 0.0;
  Zero(p.x, p.y, p.work);
}
void FreeAreaPool() {
  ZivAreaPool& p = g_zivAreaPool;
  Drop(p.x, p.y, p.work);
  p.count = 0;
  p.area = 0.0;
}

// ---- point query ------------------------------------------------------------------------------------

void InitPointQueryPool() {
  ZivPointQueryPool& p = g_zivPointQueryPool;
  if (!AllPresent(p.regionX, p.regionY, p.ringSizes)) Alloc(kPoolSize, p.regionX, p.regionY, p.ringSizes);
  ResetPointQueryPool();
}
void ResetPointQueryPool() {
  ZivPointQueryPool& p = g_zivPointQueryPool;
  if (!AllPresent(p.regionX, p.regionY, p.ringSizes)) return InitPointQueryPool();
  p.ringCount = p.flag = 0;
  p.px = p.py = 0.0;
  Zero(p.regionX, p.regionY, p.ringSizes);
}
void FreePointQueryPool() {
  ZivPointQueryPool& p = g_zivPointQueryPool;
  Drop(p.regionX, p.regionY, p.ringSizes);
  p.ringCount = p.flag = 0;
  p.px = p.py = 0.0;
}

// ---- vertex -----------------------------------------------------------------------------------------

void InitVertexPool() {
  ZivVertexPool& p = g_zivVertexPool;
  if (!AllPresent(p.x, p.y)) Alloc(kPoolSize, p.x, p.y);
  ResetVertexPool();
}
void ResetVertexPool() {
  ZivVertexPool& p = g_zivVertexPool;
  if (!AllPresent(p.x, p.y)) return InitVertexPool();
  p.count = 0;
  Zero(p.x, p.y);
}
static void FreeVertexPool() {
  ZivVertexPool& p = g_zivVertexPool;
  Drop(p.x, p.y);
  p.count = 0;
}

// ---- piles ------------------------------------------------------------------------------------------

#define PILE_ARRAYS p.x, p.y, p.size, p.work1, p.work2, p.rectX, p.rectY, p.faceDist

void InitPilePool() {
  ZivPilePool& p = g_zivPilePool;
  if (!AllPresent(PILE_ARRAYS)) {
    const int n = g_pCurModel != nullptr ? static_cast<int>(g_pCurModel->m_aPile.GetSize()) : 0;
    Alloc(static_cast<std::size_t>(n) + 10, p.x, p.y, p.size, p.work1, p.work2);
    Alloc(kRectPoolSize, p.rectX, p.rectY, p.faceDist);
    // Round piles enter with the side of an equivalent square: 0.8·d (GB, ACI) or 0.6·d (EC2).
    const double roundFactor = (g_pCurModel != nullptr && g_pCurModel->m_nCodeType == 1) ? 0.6 : 0.8;
    for (int i = 0; i < n; ++i) {
      const CPile* pile = g_pCurModel->m_aPile.GetAt(i);
      const double d = g_pCurModel->m_aPileDef.GetAt(pile->m_nDef)->d;
      p.x[i + 1] = pile->m_pt.x;
      p.y[i + 1] = pile->m_pt.y;
      p.size[i + 1] = pile->m_bArc != 0 ? d * roundFactor : d;
    }
    p.pileCount = n;
  }
  ResetPilePool();
}
void ResetPilePool() {
  ZivPilePool& p = g_zivPilePool;
  if (!AllPresent(PILE_ARRAYS)) return InitPilePool();
  p.count1 = p.count2 = 0;
  Zero(p.faceDist);
}
void FreePilePool() {
  ZivPilePool& p = g_zivPilePool;
  Drop(PILE_ARRAYS);
  p.pileCount = p.count1 = p.count2 = 0;
}

// ---- columns and walls ------------------------------------------------------------------------------

#define COLUMN_WALL_LONG p.x, p.y, p.work1, p.work2, p.work3, p.work4, p.work5
#define COLUMN_WALL_RECT p.rectX, p.rectY, p.rectWork

void InitColumnWallPool() {
  ZivColumnWallPool& p = g_zivColumnWallPool;
  if (!AllPresent(COLUMN_WALL_LONG, COLUMN_WALL_RECT)) {
    const CBaseModel* m = g_pCurModel;
    const int c = m != nullptr ? static_cast<int>(m->m_aColumn.GetSize()) : 0;
    const int w = m != nullptr ? static_cast<int>(m->m_aShearWall.GetSize()) : 0;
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
  ResetColumnWallPool();
}
void ResetColumnWallPool() {
  ZivColumnWallPool& p = g_zivColumnWallPool;
  if (!AllPresent(COLUMN_WALL_LONG, COLUMN_WALL_RECT)) return InitColumnWallPool();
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
  FreeVertexPool();
  FreePilePool();
  FreeColumnWallPool();
  FreeOutlineUnionPool();
}
