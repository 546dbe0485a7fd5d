#pragma once
// The driver-side routines that the mesh-generation operations call, in the list forms used here.
#include <vector>

#include "MeshGeneration.h"

namespace quorvel {

/// Offers one polygon (1-based points) to the direct small-polygon mesher; the polygons it returns go
/// to `out`. Returns their count (0 when the polygon is not simple enough).
int MeshSmallPolygonHook(int mode, double h, int n, const double* xs, const double* ys, PolyList& out);

/// The region's loops (flag 0) followed by its loops shrunk by |offset| (flag 1); `out` kinds carried.
void InsetRegionBoundaryHook(double tol, double offset, const PolyList& region, PolyList& out);

/// Box (min x, min y, max x, max y) of the part of loop 1 cut off by a zero-width slit, appended to
/// the hole boxes when there is one.
void AppendBridgedHoleBox(const PolyList& region, std::vector<double>& minX, std::vector<double>& minY,
                          std::vector<double>& maxX, std::vector<double>& maxY);

/// Edges of length 0.1 to |limit| collapsed (ends of edges on one polygon only fixed); points within 1
/// of their successor dropped, polygons of fewer than three points removed.
void CollapseShortEdgesHook(double limit, PolyList& polys);

/// Triangles sharing exactly one side with another element merged with it into quadrilaterals.
void PairCornerTrianglesHook(ElementTable& el, const ElementTopology& topo);

}  // namespace quorvel

namespace quorvel {

/// Segments repeating another (both ends within tol, either direction) removed; a, b, c carried along
/// (c the member reference: segments with c ≥ 0 remove their repeats first). keepFirst 1 keeps the
/// segment that removes.
void RemoveDuplicateSegmentsHook(int keepFirst, double tol, int& n, double* x1, double* y1, double* x2, double* y2,
                                 int* a, int* b, int* c);

}  // namespace quorvel

namespace quorvel {

/// 1 when a graph node other than a, b (0 for none), their neighbours and the nodes f and g lies closer
/// than tol to the line (x1, y1)-(x2, y2), its foot inside the line and at least 100 mm from both ends.
int ConnectionPassesNearNodeHook(const LineGraph& graph, int a, int b, double x1, double y1, double x2, double y2, int f,
                                 int g, double tol);

}  // namespace quorvel
