#pragma once
// Scratch pools of the polygon kernel, one set per thread. Every array is 1-based (element 0 unused): a
// 1024-entry array holds at most 1023 vertices. A pool is allocated on first use, zeroed by its Reset
// and kept until FreeZivScratchPools on its thread (called when a model is destroyed).
// Functions defined in higher layers (scripts/layer-check --halves):
//   FreePilePool: members/pile/ScratchPoolsPiles.cpp
//   InitPilePool: members/pile/ScratchPoolsPiles.cpp
//   ResetPilePool: members/pile/ScratchPoolsPiles.cpp
#include <vector>

class CBaseModel;

inline constexpr int kPoolSize = 1024;
inline constexpr int kCutPoolSize = 2048;
inline constexpr int kCutRingSize = 12;
inline constexpr int kRectPoolSize = 100;

using PoolD = std::vector<double>;
using PoolI = std::vector<int>;

/// Points and their convex hull.
struct ZivHullPool {
  PoolD x, y, hullX, hullY;
  int count = 0, hullCount = 0;
};
/// An outline and its offset.
struct ZivOffsetPool {
  PoolD x, y, outX, outY, work;
  PoolI ringSizes, ringKinds;
  int count = 0, ringCount = 0, extra = 0;
};
/// An outline whose edges move by one distance each.
struct ZivEdgeOffsetPool {
  PoolD x, y, dist, outX, outY;
  PoolI outSizes, outKinds;
  int count = 0, outCount = 0, extra = 0;
};
/// An outline and its area centroid.
struct ZivCentroidPool {
  PoolD x, y, work;
  int count = 0;
  double cx = 0.0, cy = 0.0, area = 0.0, extra = 0.0;
};
/// Column outlines, wall bands and their union.
struct ZivPolyUnionPool {
  PoolD ringX, ringY, bandX1, bandY1, bandX2, bandY2, halfWidth, outX, outY;
  PoolI ringSizes, outSizes, iwork1, iwork2;
  int ringCount = 0, bandCount = 0, outCount = 0, extra = 0;
};
/// A closed outline, the region with holes that cuts it and the pieces.
struct ZivSectionCutPool {
  PoolD x, y, regionX, regionY, outX, outY, work1, work2;
  PoolI pieceSizes, pieceKinds, iwork1, iwork2;
  PoolI ringSizes, ringKinds, ringAux;  // kCutRingSize each
  int count = 0, ringCount = 0, pieceCount = 0, status = 0, aux1 = 0, aux2 = 0;
};
/// An outline and its area.
struct ZivAreaPool {
  PoolD x, y, work;
  int count = 0;
  double area = 0.0;
};
/// One point-in-region test.
struct ZivPointQueryPool {
  PoolD regionX, regionY;
  PoolI ringSizes;
  int ringCount = 0;
  double px = 0.0, py = 0.0;
  int flag = 0;
};
/// An outline being re-ordered.
struct ZivVertexPool {
  PoolD x, y;
  int count = 0;
};
/// Piles of the model the pool was filled from (entry i + 1 = pile i): position, effective size (mm) and two work
/// arrays for local coordinates; rectangles and face distances in the 100-entry arrays.
struct ZivPilePool {
  PoolD x, y, size, work1, work2;
  PoolD rectX, rectY, faceDist;
  int pileCount = 0, count1 = 0, count2 = 0;
};
/// Reference points of the model's columns, then its shear walls, with five work arrays.
struct ZivColumnWallPool {
  PoolD x, y, work1, work2, work3, work4, work5;
  PoolD rectX, rectY, rectWork;
  int memberCount = 0, count1 = 0, count2 = 0;
};
/// Two outlines and their union.
struct ZivOutlineUnionPool {
  PoolI ringSizes, outSizes, ringKinds, outKinds;  // kRectPoolSize each
  PoolD x, y, outX, outY, work;
};

extern thread_local ZivHullPool g_zivHullPool;
extern thread_local ZivOffsetPool g_zivOffsetPool;
extern thread_local ZivEdgeOffsetPool g_zivEdgeOffsetPool;
extern thread_local ZivCentroidPool g_zivCentroidPool;
extern thread_local ZivPolyUnionPool g_zivPolyUnionPool;
extern thread_local ZivSectionCutPool g_zivSectionCutPool;
extern thread_local ZivAreaPool g_zivAreaPool;
extern thread_local ZivPointQueryPool g_zivPointQueryPool;
extern thread_local ZivVertexPool g_zivVertexPool;
extern thread_local ZivPilePool g_zivPilePool;
extern thread_local ZivColumnWallPool g_zivColumnWallPool;
extern thread_local ZivOutlineUnionPool g_zivOutlineUnionPool;
/// One mark per node of the current model, one array per thread: scratch of the outline and wall-group walks
/// (model/MarkArrays.h sizes and frees it).
extern thread_local int* g_pNodeMarks2;

void InitHullPool();
void ResetHullPool();
void FreeHullPool();
void InitOffsetPool();
void ResetOffsetPool();
void FreeOffsetPool();
void InitEdgeOffsetPool();
void ResetEdgeOffsetPool();
void FreeEdgeOffsetPool();
void InitCentroidPool();
void ResetCentroidPool();
void FreeCentroidPool();
void InitPolyUnionPool();
void ResetPolyUnionPool();
void FreePolyUnionPool();
void InitSectionCutPool();
void ResetSectionCutPool();
void FreeSectionCutPool();
void InitAreaPool();
void ResetAreaPool();
void FreeAreaPool();
void InitPointQueryPool();
void ResetPointQueryPool();
void FreePointQueryPool();
void InitVertexPool();
void ResetVertexPool();
/// Sized (pile count + 10) and filled from the model (none: empty) on initialisation; a reset keeps the
/// piles. The forms without a model use the current one.
void InitPilePool(const CBaseModel* model);
void ResetPilePool(const CBaseModel* model);
void InitPilePool();
void ResetPilePool();
void FreePilePool();
/// Sized (columns + walls + 10) and filled from the model (none: empty) on initialisation; a reset keeps
/// the members.
void InitColumnWallPool(const CBaseModel* model);
void ResetColumnWallPool(const CBaseModel* model);
void FreeColumnWallPool();
void InitOutlineUnionPool();
void ResetOutlineUnionPool();
void FreeOutlineUnionPool();

/// Resets every pool, allocating what is missing (the pile and member pools from the model; the form
/// without a model from the current one).
void ResetZivScratchPools(const CBaseModel* model);
void ResetZivScratchPools();
/// Frees every pool (hull, offset, edge offset, centroid, band union, section cut, area, point query,
/// vertex, pile, column and wall, outline union).
void FreeZivScratchPools();
