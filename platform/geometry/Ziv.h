#pragma once
// Polygon routines on plain coordinate arrays. Conventions:
//  - Arrays are 1-based: element 0 is not used. An outline is held once, without a repeated closing vertex.
//  - A ring set is a ring count, the point count of each ring (ringSizes[1..ringCount]) and the points of
//    all rings one after the other in xs/ys from element 1.
//  - Ring kinds: 10001 a boundary ring without holes, 12333 a boundary ring whose holes follow it, 12332 a
//    hole of the 12333 ring before it, 10022 a further boundary ring lying inside another boundary.
//  - Lengths mm, angles radians unless a routine says degrees.
//  - Output capacities are the callers' (the pools give 1023 vertices, 2047 for the section cut); the
//    routines stop writing at kZivMaxVerts / kZivMaxCutVerts.

inline constexpr int kZivRingPlain = 10001;
inline constexpr int kZivRingNested = 10022;
inline constexpr int kZivRingOuter = 12333;
inline constexpr int kZivRingHole = 12332;
inline constexpr int kZivMaxVerts = 1023;
inline constexpr int kZivMaxCutVerts = 2047;

// ---- Analysis-side routines -----------------------------------------------------------------------------

/// Point in a region with holes (rings by even-odd nesting). flag: 0 outside, 10 on a ring within tol,
/// 1 inside. Returns flag.
int ZivRegionPtFlag(double x, double y, int ringCount, const double* xs, const double* ys,
                    const int* ringSizes, double tol, int& flag);
/// Second entry point, same arguments and results (the pile step uses it).
int ZivRegionPtFlag2(double x, double y, int ringCount, const double* xs, const double* ys,
                     const int* ringSizes, double tol, int& flag);

/// Reorders vertices 1..n counter-clockwise in place (reversal keeps vertex 1 first). flag is zeroed, then
/// set to 1 when the order was reversed.
void ZivMakeCcw(double* xs, double* ys, int n, int& flag);

/// Offset of one outline by a distance: every edge moves by scale·dist to its right, corners mitred, so a
/// counter-clockwise outline grows for a positive distance and shrinks for a negative one. Vertex k of the
/// result faces vertex k of the input; vertices closer than tol to their predecessor are merged first.
/// ringKind must be 10001. Results: ringCount 1, ringSizes[1] the vertex count, ringKinds[1] 10001,
/// extra 0, outXs/outYs the vertices; work is not used. Returns 1, or 0 for fewer than 3 vertices.
int ZivOffsetOutline(double scale, double tol, const double* xs, const double* ys, int n, int ringKind,
                     double dist, int& ringCount, int* ringSizes, int* ringKinds, int& extra, double* outXs,
                     double* outYs, double* work);

/// Offset by one distance per edge: edge k (vertex k to k + 1, edge n back to 1) moves by dists[k] to its
/// right; vertex k of the result is the meeting point of moved edges k − 1 and k (parallel neighbours: the
/// vertex moved along the normal). outSizes[1] receives the vertex count (n); outKinds[1] 10001.
/// Returns 1, or 0 for fewer than 3 vertices.
int ZivOffsetEdges(const double* xs, const double* ys, const double* dists, int n, double tol, int* outKinds,
                   int* outSizes, double* outXs, double* outYs, int& outCount);

/// Section cut of a closed outline by a region with holes (rings by even-odd nesting; ringKinds and
/// ringAux are not read): the parts of the outline's area inside the region, largest first. Each piece has
/// the orientation of the input outline and starts at its vertex nearest to input vertex 1. Piece sizes in
/// pieceSizes[1..pieceCount], pieceKinds[k] 10001, vertices one after the other in outXs/outYs (at most
/// kZivMaxCutVerts in all). status 1 cut done, 0 nothing inside. The work arrays are not used.
/// Returns pieceCount.
int ZivCutOutlineByRegion(const double* xs, const double* ys, int n, const double* rxs, const double* rys,
                          const int* ringSizes, const int* ringKinds, const int* ringAux, int ringCount,
                          double* outXs, double* outYs, int* pieceSizes, int* pieceKinds, int& pieceCount,
                          int& status, double* work1, double* work2, int* iwork1, int* iwork2, int& aux1,
                          int& aux2);

/// Union of ringCount outlines (the mode argument is not read; 2 is passed). flag: 1 one outline results
/// (the outlines overlap or touch), 2 they stay apart (every outer ring written, largest first), 0 bad
/// input. Result rings counter-clockwise, starting at the lowest (then leftmost) vertex, collinear and
/// repeated vertices closer than tol removed; sizes in outSizes[1..], kinds in outKinds[1..] (10001).
/// Returns the number of result rings.
int ZivUnionOutlines(double tol, int ringCount, int mode, const int* ringSizes, const int* ringKinds,
                     const double* xs, const double* ys, int& flag, int* outSizes, int* outKinds, double* outXs,
                     double* outYs);

/// Convex hull of points 1..n into hull 1..m: counter-clockwise from the lowest (then leftmost) point,
/// collinear points left out, no repeated closing point (m at most 999). Returns m.
int ZivConvexHull(int n, const double* xs, const double* ys, int& m, double* hxs, double* hys);

/// Corner (edge) factor of vertex k of an outline of at most 50 vertices: the depth of the outline
/// across edge k (k to k + 1), the greatest distance of a vertex from the edge's line. 0 for a bad index.
void ZivCornerFactor(int n, const double* xs, const double* ys, int k, double& factor);

/// Absolute area of outline 1..n (work not used). Returns the area.
double ZivPolygonArea(const double* xs, const double* ys, int n, double* work, double& area);
/// Area centroid of outline 1..n; area receives the absolute area; the mean of the vertices when the area
/// vanishes. Returns 1, 0 for n < 1.
int ZivPolygonCentroid(const double* xs, const double* ys, int n, double* work, double& cx, double& cy,
                       double& area);

/// Clipping of an open polyline 1..n by a region with holes (rings by even-odd nesting): the stretches
/// inside the region (boundary included), in polyline order, sizes in pieceSizes[1..], points one after the
/// other in outXs/outYs (at most capacity points). Returns the piece count.
int ZivClipPolyline(const double* xs, const double* ys, int n, int ringCount, const int* ringSizes, const double* rxs,
                    const double* rys, double tol, int* pieceSizes, double* outXs, double* outYs, int capacity);

/// Union of rings (columns) and bands (walls: segment with a half width, flat ends) into one outline:
/// counter-clockwise from the lowest vertex; when the parts fall apart, the largest outline. outCount
/// receives the vertex count. Returns 1, 0 when nothing was given.
int ZivBandUnion(int ringCount, const int* ringSizes, const double* ringXs, const double* ringYs, int bandCount,
                 const double* bx1, const double* by1, const double* bx2, const double* by2,
                 const double* halfWidths, int& outCount, double* outXs, double* outYs);

// ---- Routines of the mesher -----------------------------------------------------------------------------

/// Point in a region with holes (rings by even-odd nesting): 0 outside, 1 inside, 100 on the first ring
/// within tol, 30 on another ring.
int ZivPointInRegion(double x, double y, int ringCount, const int* ringSizes, const double* xs,
                     const double* ys, double tol);
/// A point inside the region (farther than tol from every ring where the region allows). Returns 1, 0 for
/// an empty region.
int ZivInteriorPoint(double tol, int ringCount, const int* ringSizes, const double* xs, const double* ys,
                     double& px, double& py);
/// Crossing of segment 1 (x1, y1)-(x2, y2) and segment 2 (x3, y3)-(x4, y4); px, py receive the point.
/// tol ≥ 0: 4 proper crossing, 1 at an end of both, 2 at an end of the second only, 3 at an end of the
/// first only, 111 parallel, 222 collinear and overlapping (point left as passed), 0 none.
/// tol < 0: the crossing of the two infinite lines (|tol| the tolerance): 3 when it lies on segment 2,
/// 0 when it lies beside it, 111 parallel, 222 coincident (point left as passed).
int ZivLineIntersection(double tol, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double& px, double& py);
/// Foot of the perpendicular from (px, py) on the line; returns 1 when it lies within the segment (tol).
int ZivPerpendicularFoot(double tol, double px, double py, double x1, double y1, double x2, double y2,
                         double& fx, double& fy);
/// 2 at an end (within tol), 1 on the segment between its ends, 0 not on it.
int ZivPointOnSegment(double tol, double px, double py, double x1, double y1, double x2, double y2);
/// Direction angle in [0, 2π) from (x1, y1) to (x2, y2), or of the vector (dx, dy).
double geobaaf(double x1, double y1, double x2, double y2);
double geobaaf(double dx, double dy);
/// Angle between two lines (each by two points), degrees 0 to 180 (between their directions).
double geojiajiao(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double ZivAngleBetween(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
/// Angles (degrees) of a candidate segment A-B against the edges at its ends, given by their far points
/// (aCount points at A, bCount at B, 1-based): a1 counter-clockwise from A→B to the nearest edge at A, a2
/// clockwise; b1, b2 the same at B from B→A. An end without edges gives 180 for both.
void ZivEndAngles(double ax, double ay, double bx, double by, int aCount, const double* axs, const double* ays,
                  int bCount, const double* bxs, const double* bys, double& a1, double& a2, double& b1,
                  double& b2);
/// Coordinates of a point in axes turned by angle: xr = x·cos + y·sin, yr = y·cos − x·sin.
void RotateCoordAxis(double x, double y, double angle, double& xr, double& yr);
/// Rings put in clockwise (counter-clockwise) order in place; flag, when given, 1 when all already were.
void ZivMakeClockwise(int ringCount, const int* ringSizes, double* xs, double* ys, int* flag = nullptr);
void ZivMakeCounterClockwise(int ringCount, const int* ringSizes, double* xs, double* ys, int* flag = nullptr);
/// One ring 1..n.
void ZivMakeClockwise(int n, double* xs, double* ys, int* flag = nullptr);
void ZivMakeCounterClockwise(int n, double* xs, double* ys, int* flag = nullptr);
/// Sorts points 1..n ascending by key; keys within tol of the last kept key are dropped. Returns and
/// writes back the new count.
int ZivSortByKey(double tol, int& n, double* keys, double* xs, double* ys);
/// Ring 1..n: points within tol of their kept predecessor (and a last point repeating the first) removed.
int ZivRemoveDuplicatePoints(double tol, int& n, double* xs, double* ys, int capacity);
/// Ring 1..n: points closer than tol to the line through their neighbours removed, repeatedly.
int ZivRemoveCollinear(double tol, int& n, double* xs, double* ys, int capacity);
/// Segment index: ends within tol share a node. Nodes 1..nodeCount (nodeCapacity, 0 = unlimited) with
/// their position (the first end met); segStart/segEnd[1..segCount] the node numbers; degree[1..] the
/// segment count per node; nodeSegs[node·10 + 0..9] up to ten incident segments. Returns nodeCount.
int ZivSegmentNodes(double tol, int segCount, const double* x1, const double* y1, const double* x2,
                    const double* y2, int& nodeCount, double* nx, double* ny, int* segStart, int* segEnd,
                    int* degree, int* nodeSegs, int nodeCapacity = 0);
/// The same with nodeFar[node·10 + k], the far node of incident segment k.
int ZivSegmentNodes2(double tol, int segCount, const double* x1, const double* y1, const double* x2,
                     const double* y2, int& nodeCount, double* nx, double* ny, int* segStart, int* segEnd,
                     int* degree, int* nodeSegs, int* nodeFar, int nodeCapacity = 0);
/// Splits segments 1..segCount in place at every crossing and touch point (within tol); every piece keeps
/// its segment's tag; pieces shorter than tol are dropped. Returns the new count (at most capacity).
int ZivSplitAtCrossings(double tol, int& segCount, double* x1, double* y1, double* x2, double* y2, int* tags,
                        int capacity);
/// mode 1: removes every segment whose two ends lie on another kept segment within tol (of two equal
/// segments the earlier stays). Returns the new count.
int ZivRemoveCoincidentSegments(int mode, double tol, int& segCount, double* x1, double* y1, double* x2,
                                double* y2, int* tags);
/// Faces of a segment set (noded within tol, split at crossings first): every bounded face as a
/// clockwise ring, and the outer boundary of every part lying inside a face as a counter-clockwise ring
/// (its hole). Dangling segments take no part. Returns ringCount (ring and point capacities as given).
int ZivBuildFaces(double tol, int segCount, const double* x1, const double* y1, const double* x2,
                  const double* y2, int& ringCount, int* ringSizes, double* xs, double* ys, int ringCapacity,
                  int pointCapacity);
/// Classifies and orders a ring set in place: a ring inside a ring of the opposite orientation is its
/// hole (12332, following it; the boundary becomes 12333); a boundary inside the filled area of a boundary
/// of the same orientation is 10022 (12333 when it has holes itself); others 10001. Orientations kept.
int ZivTidyRings(int& ringCount, int* ringSizes, int* ringKinds, double* xs, double* ys);
/// The same carrying one identifier per ring.
int ZivTidyRings2(int& ringCount, int* ringSizes, int* ringKinds, int* ringIds, double* xs, double* ys);
/// Copies face `ring` (a non-hole ring of a tidied set, 1-based) with the holes that follow it.
/// pointOffset receives the position before its first point in xs/ys. Returns the ring count of the face
/// (0 for a hole ring or a bad number).
int ZivExtractFace(int ringCount, const int* ringSizes, const int* ringKinds, const double* xs, const double* ys,
                   int ring, int& pointOffset, int& outRingCount, int* outSizes, int* outKinds, int& outPointCount,
                   double* outXs, double* outYs);
/// Outlines of strips along centre-line segments with half widths (flat ends): their union as a tidied
/// ring set, boundaries clockwise, holes counter-clockwise. Returns outlineCount.
int ZivStripOutlines(int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                     const double* halfWidths, int& outlineCount, int* outSizes, int* outKinds, double* outXs,
                     double* outYs, int pointCapacity);
/// Offset polyline 1..n, distance per vertex: segment k moves to its left by dists[k] at its start and
/// dists[k + 1] at its end; inner vertices where moved segments meet. closed: the last segment returns to
/// vertex 1. Returns n.
int Xdpy(int n, const double* xs, const double* ys, const double* dists, int closed, double* outXs,
         double* outYs);

// ---- Layered-surface soil model ------------------------------------------------------------------------

/// Loads the layered-surface soil model of a geological file (Windows-form path), replacing the one held.
/// Text, '#' starts a comment: a first line beginning with "Y"; "WATER level" (m); then per surface, top
/// first, "SURFACE kind qsk qpk Es gamma state phi c" (the values of the layer above the surface) followed
/// by its points "x y level" (m). Returns the number of surfaces, −1 when the file cannot be read or is not
/// of this form (the model held is then emptied).
int ZivLoadSoilSurfaces(const wchar_t* path);
/// Levels of the surfaces at a plan point (x, y in m): n surfaces numbered from 1, levels in mm (each
/// surface by inverse-square-distance weighting of its points, kept no higher than the surface above),
/// aux[k] the surface number, kinds and the seven values per surface (qsk, qpk, Es, unit weight, state
/// parameter, friction angle, cohesion) as loaded, water the water level as loaded. Arrays of 50 (at
/// most 49 surfaces). Returns n (0 without a model).
int ZivSoilSurfaceLevels(double x, double y, int& n, double* levels, int* aux, int* kinds, double* qsk, double* qpk,
                         double* es, double* gamma, double* state, double* phi, double* c, double& water);

// ---- Modelling side --------------------------------------------------------------------------------------

/// Convex hull, arrays counted from 1 (callers give 5,000 input and 1,000 output places).
void geoduodiantubaozcx(int n, const double* x, const double* y, int& m, double* hx, double* hy);
