// The region list of a level (pile caps and footings that need a mesh, openings, post-cast strips) and
// the level segment list that element edges follow.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

// Prepares polygon, point and segment lists for a level, with entries counted from 1 and slot 0 as
// filler. AddUncoveredPolygonsAsOpenings uses the boxes computed here to skip distant polygons
// before the exact point test, and to reject small candidates. MergePointFilePoints adds file
// points to the columns. CollectLevelSegments flattens rings, members and loads into five parallel
// arrays, with AppendRingEdges supplying the ring edges and a kind number telling the sources
// apart.
void Box(const PolyList& p, int k, double& x0, double& y0, double& x1, double& y1) {
    int off = p.Offset(k), n = p.sizes[static_cast<size_t>(k)];
    x0 = y0 = 1e300;
    // An empty polygon keeps these inverted limits, so no point falls inside its box.
    x1 = y1 = -1e300;
    for (int i = 1; i <= n; ++i) {
        x0 = std::min(x0, p.xs[static_cast<size_t>(off + i)]);
        x1 = std::max(x1, p.xs[static_cast<size_t>(off + i)]);
        y0 = std::min(y0, p.ys[static_cast<size_t>(off + i)]);
        y1 = std::max(y1, p.ys[static_cast<size_t>(off + i)]);
    }
}

// Adds to the end of all five arrays together, so they must have equal length on entry.
void AppendRingEdges(const PolyList& p, int kind, std::vector<double>& x1, std::vector<double>& y1,
                     std::vector<double>& x2, std::vector<double>& y2, std::vector<int>& kinds) {
    for (int k = 1; k <= p.count; ++k) {
        int off = p.Offset(k), n = p.sizes[static_cast<size_t>(k)];
        for (int i = 1; i <= n; ++i) {
            // The last point links back to the first: four points give 1-2, 2-3, 3-4 and 4-1.
            int j = i == n ? 1 : i + 1;
            x1.push_back(p.xs[static_cast<size_t>(off + i)]);
            y1.push_back(p.ys[static_cast<size_t>(off + i)]);
            x2.push_back(p.xs[static_cast<size_t>(off + j)]);
            y2.push_back(p.ys[static_cast<size_t>(off + j)]);
            kinds.push_back(kind);
        }
    }
}

}  // namespace

// Appends candidates that no covering polygon holds to the openings. Candidate 1 is never
// examined, so a list of one adds nothing. Coverage is judged by a single interior point, so a
// partly covered candidate stands or falls with where that point lies.
void GridMesher::AddUncoveredPolygonsAsOpenings(const PolyList& candidates, const PolyList& covering, PolyList& openings) {
    if (candidates.count < 2) return;
    std::vector<double> bx0(static_cast<size_t>(covering.count) + 1), by0(bx0.size()), bx1(bx0.size()), by1(bx0.size());
    for (int k = 1; k <= covering.count; ++k)
        Box(covering, k, bx0[static_cast<size_t>(k)], by0[static_cast<size_t>(k)], bx1[static_cast<size_t>(k)], by1[static_cast<size_t>(k)]);
    for (int c = 2; c <= candidates.count; ++c) {
        int off = candidates.Offset(c), n = candidates.sizes[static_cast<size_t>(c)];
        int one[2] = {0, n};
        double px, py;
        // Passing the address at the offset itself keeps the numbering from 1, as the first point
        // sits one slot further on. A candidate without an interior point is dropped.
        if (!ZivInteriorPoint(1.0, 1, one, &candidates.xs[static_cast<size_t>(off)], &candidates.ys[static_cast<size_t>(off)], px, py))
            continue;
        bool held = false;
        for (int k = 1; k <= covering.count && !held; ++k) {
            // The margin of 1 matches the tolerance of the exact test, so the box does not rule
            // out a point that test could still accept.
            if (px < bx0[static_cast<size_t>(k)] - 1 || px > bx1[static_cast<size_t>(k)] + 1 || py < by0[static_cast<size_t>(k)] - 1 ||
                py > by1[static_cast<size_t>(k)] + 1)
                continue;
            int ko = covering.Offset(k);
            int sz[2] = {0, covering.sizes[static_cast<size_t>(k)]};
            held = ZivPointInRegion(px, py, 1, sz, &covering.xs[static_cast<size_t>(ko)], &covering.ys[static_cast<size_t>(ko)], 1.0) == 1;
        }
        if (held) continue;
        double x0, y0, x1, y1;
        Box(candidates, c, x0, y0, x1, y1);
        // Both extents must exceed 200: a 150 by 3000 strip is left out although nothing covers
        // it.
        if (x1 - x0 > 200 && y1 - y0 > 200)
            openings.Append(n, &candidates.xs[static_cast<size_t>(off)], &candidates.ys[static_cast<size_t>(off)], 10022);
    }
}

int GridMesher::MergePointFilePoints(int fileCount, const double* fx, const double* fy, int columnCount, const double* cx,
                                     const double* cy, std::vector<double>& outX, std::vector<double>& outY) {
    // Columns come first and keep their numbers; file points follow. Slot 0 is copied along, so
    // the inputs need columnCount + 1 entries, and is then cleared.
    outX.assign(cx, cx + columnCount + 1);
    outY.assign(cy, cy + columnCount + 1);
    outX[0] = outY[0] = 0.0;
    for (int i = 1; i <= fileCount; ++i) {
        bool near = false;
        // File points are compared with columns only, so two file points at one place both stay.
        // With 4 columns and 3 file points, one of them near a column, the result is 6.
        for (int c = 1; c <= columnCount && !near; ++c) near = Near(fx[i], fy[i], cx[c], cy[c], 100.0);
        if (near) continue;
        outX.push_back(fx[i]);
        outY.push_back(fy[i]);
    }
    return static_cast<int>(outX.size()) - 1;
}

int GridMesher::CollectLevelSegments(const double* nodeX, const double* nodeY, const PolyList& regions,
                                     const PolyList& openings, const PolyList& strips, int memberCount, const double* mx1,
                                     const double* my1, const double* mx2, const double* my2, const int* memberRef,
                                     int loadCount, const int* loadNode1, const int* loadNode2, const PolyList& secondary,
                                     std::vector<double>& x1, std::vector<double>& y1, std::vector<double>& x2,
                                     std::vector<double>& y2, std::vector<int>& kind) {
    // Old contents are discarded and slot 0 is filled, which is why the returned count is the size
    // less one.
    x1.assign(1, 0.0);
    y1.assign(1, 0.0);
    x2.assign(1, 0.0);
    y2.assign(1, 0.0);
    kind.assign(1, 0);
    AppendRingEdges(regions, 1, x1, y1, x2, y2, kind);
    AppendRingEdges(openings, 1, x1, y1, x2, y2, kind);
    AppendRingEdges(strips, 5, x1, y1, x2, y2, kind);
    for (int s = 1; s <= memberCount; ++s) {
        x1.push_back(mx1[s]);
        y1.push_back(my1[s]);
        x2.push_back(mx2[s]);
        y2.push_back(my2[s]);
        // A reference of -1 gives kind 2, any other value kind 3.
        kind.push_back(memberRef[s] != -1 ? 3 : 2);
    }
    for (int l = 1; l <= loadCount; ++l) {
        // Loads carry node numbers instead of coordinates; they are not range-checked here, so
        // each must be a valid index into nodeX and nodeY.
        x1.push_back(nodeX[loadNode1[l]]);
        y1.push_back(nodeY[loadNode1[l]]);
        x2.push_back(nodeX[loadNode2[l]]);
        y2.push_back(nodeY[loadNode2[l]]);
        kind.push_back(4);
    }
    AppendRingEdges(secondary, 5, x1, y1, x2, y2, kind);
    return static_cast<int>(x1.size()) - 1;
}

}  // namespace quorvel
