// Links to the driver-side routines (direct small-polygon mesher, boundary layer, ring helpers).
#include "MesherLinks.h"

#include <cstddef>

#include "FaceMeshing.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"

namespace quorvel {

// Hands the mesh operations of this namespace to global routines and converts between the list
// forms of the two sides. The calls whose argument lists already match pass straight through. The
// others copy their input into 1-based arrays or a RegionGraph, run the routine on the copy, and
// carry back what the operation is to change. Nothing is kept between calls.
int MeshSmallPolygonHook(int mode, double h, int n, const double* xs, const double* ys, PolyList& out) {
    return ::MeshSimpleFace(mode, h, n, xs, ys, out);
}

void InsetRegionBoundaryHook(double tol, double offset, const PolyList& region, PolyList& out) {
    ::BuildBoundaryLayer(tol, offset, region, out);
}

void AppendBridgedHoleBox(const PolyList& region, std::vector<double>& minX, std::vector<double>& minY,
                          std::vector<double>& maxX, std::vector<double>& maxY) {
    // The box lists here are 0-based; the ring helper takes 1-based ones.
    int count = static_cast<int>(minX.size());
    // Slot 0 stays unused and one slot is left free at the end for a box the helper may add: 3
    // boxes give 5 slots, of which 1 to 3 are filled and 4 is free.
    std::vector<double> ax(count + 2), ay(count + 2), bx(count + 2), by(count + 2);
    for (int i = 0; i < count; ++i) {
        ax[static_cast<std::size_t>(i) + 1] = minX[static_cast<std::size_t>(i)];
        ay[static_cast<std::size_t>(i) + 1] = minY[static_cast<std::size_t>(i)];
        bx[static_cast<std::size_t>(i) + 1] = maxX[static_cast<std::size_t>(i)];
        by[static_cast<std::size_t>(i) + 1] = maxY[static_cast<std::size_t>(i)];
    }
    const int before = count;
    ::FindBridgeLoopBox(region.count, region.sizes.data(), region.xs.data(), region.ys.data(), count, ax.data(),
                        ay.data(), bx.data(), by.data());
    // Only boxes beyond the old count are taken over, so the caller's existing entries stay as
    // they were.
    for (int i = before + 1; i <= count; ++i) {
        minX.push_back(ax[static_cast<std::size_t>(i)]);
        minY.push_back(ay[static_cast<std::size_t>(i)]);
        maxX.push_back(bx[static_cast<std::size_t>(i)]);
        maxY.push_back(by[static_cast<std::size_t>(i)]);
    }
}

void CollapseShortEdgesHook(double limit, PolyList& polys) {
    int count = polys.count;
    std::vector<int> sizes(polys.sizes);
    std::vector<double> xs(polys.xs), ys(polys.ys);
    ::SnapShortInnerEdges(limit, count, sizes.data(), xs.data(), ys.data());
    // The list may be emptied only now: count, sizes and points were copied out above, and the
    // list is rebuilt from those copies.
    polys.Clear();
    // off is the summed size of the polygons before r, so it must grow by sizes[r] before r moves
    // on. With sizes 4 and 3, polygon 2 is taken from off 4.
    for (int r = 1, off = 0; r <= count; off += sizes[static_cast<std::size_t>(r)], ++r)
        polys.Append(sizes[static_cast<std::size_t>(r)], xs.data() + off, ys.data() + off);
}

void PairCornerTrianglesHook(ElementTable& el, const ElementTopology& topo) { ::MergeCornerTriangles(el, topo); }

}  // namespace quorvel

namespace quorvel {

void RemoveDuplicateSegmentsHook(int keepFirst, double tol, int& n, double* x1, double* y1, double* x2, double* y2, int* a,
                                 int* b, int* c) {
    ::RemoveDuplicateSegments(keepFirst, tol, n, x1, y1, x2, y2, a, b, c);
}

}  // namespace quorvel

namespace quorvel {

int ConnectionPassesNearNodeHook(const LineGraph& view, int a, int b, double x1, double y1, double x2, double y2, int f,
                                 int g, double tol) {
    // The clearance test reads node positions and neighbour rows only.
    RegionGraph graph;
    const int n = *view.nodeCount;
    graph.pointCount = n;
    graph.x.assign(view.x, view.x + n + 1);
    graph.y.assign(view.y, view.y + n + 1);
    graph.degree.assign(view.degree, view.degree + n + 1);
    // Neighbour rows lie end to end, kSlots entries per node with row 0 included, so the view's
    // rows must have that same width. For 5 nodes, 6 rows are copied.
    graph.pointNeighbours.assign(view.nodeNeighbours, view.nodeNeighbours + static_cast<std::size_t>(n + 1) * RegionGraph::kSlots);
    return ::SegmentPassesNearPoint(a, b, x1, y1, x2, y2, f, g, graph, tol);
}

}  // namespace quorvel
