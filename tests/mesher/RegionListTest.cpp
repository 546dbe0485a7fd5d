// Level region list, meshing polygons, face tracing, line elements and region list upkeep.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_list_test {

using quorvel::GridMesher;
using quorvel::LineGraph;
using quorvel::PolyList;

TEST(ClassifyRaftSlab, CodesByMainSlabLayerAndThickness) {
    struct Case {
        int mainId, ceng, thick, code;
    };
    // The negative main ids -1 and -2 give 0 and 1. For main id 7 the thickness decides at ceng 1:
    // 0 gives 3 and 200 gives 2.
    for (Case c : {Case{-1, 5, 0, 0}, Case{-2, 0, 0, 1}, Case{7, 0, 200, -1}, Case{7, 3, 0, 4}, Case{7, 2, 200, -1},
                   Case{7, 1, 0, 3}, Case{7, 1, 200, 2}})
        EXPECT_EQ(GridMesher::ClassifyRaftSlab(c.mainId, c.ceng, c.thick), c.code) << c.mainId << " " << c.ceng << " " << c.thick;
}

TEST(MergePointFilePoints, PointWithinOneHundredOfAColumnInBothAxesIsDropped) {
    struct Case {
        double dx, dy;
        int count;
    };
    // The limit is a square, not a circle: (99.9, 99.9) is about 141 away and still dropped.
    // Exactly 100 along one axis is enough to keep the point, and the sign of the difference
    // doesn't matter.
    for (Case c : {Case{99.9, 99.9, 1}, Case{100, 0, 2}, Case{0, 100, 2}, Case{-99.9, 50, 1}}) {
        double cx[2] = {0, 5000}, cy[2] = {0, 3000}, fx[2] = {0, 5000 + c.dx}, fy[2] = {0, 3000 + c.dy};
        std::vector<double> ox, oy;
        EXPECT_EQ(GridMesher::MergePointFilePoints(1, fx, fy, 1, cx, cy, ox, oy), c.count) << c.dx << " " << c.dy;
        EXPECT_EQ(ox[1], 5000);  // the column comes first
    }
}

TEST(AddUncoveredPolygonsAsOpenings, OnlyGapsWiderThan200InBothDirectionsBecomeOpenings) {
    struct Case {
        double w, hgt;
        int openings;
    };
    // The first two gaps each fail in one direction only, so either side at 150 is enough to
    // reject; 201 is just over the limit.
    for (Case c : {Case{150, 1000, 0}, Case{1000, 150, 0}, Case{201, 1000, 1}}) {
        // Candidates: the united outline first, then the gap; covering: one slab with the gap cut out.
        PolyList cand, cover, openings;
        cand.AppendVec({0, 0, 10000, 10000}, {0, 10000, 10000, 0});
        cand.AppendVec({4000, 4000, 4000 + c.w, 4000 + c.w}, {4000, 4000 + c.hgt, 4000 + c.hgt, 4000});
        // The slab is one ring: it runs down a slit of no width at x = 4000, round the gap and
        // back up the slit. An even-odd count puts the gap outside it.
        cover.AppendVec({0, 0, 4000, 4000, 4000 + c.w, 4000 + c.w, 4000, 4000, 10000, 10000},
                        {0, 10000, 10000, 4000 + c.hgt, 4000 + c.hgt, 4000, 4000, 10000, 10000, 0});
        GridMesher::AddUncoveredPolygonsAsOpenings(cand, cover, openings);
        // The count of 1 also shows that the outline, first among the candidates, isn't taken as
        // an opening: the slab covers it.
        EXPECT_EQ(openings.count, c.openings) << c.w << " x " << c.hgt;
    }
}

TEST(CollectLevelSegments, KindsInListOrder) {
    PolyList regions, openings, strips, secondary;
    regions.AppendVec({0, 0, 1000}, {0, 1000, 0});
    openings.AppendVec({100, 100, 200}, {100, 200, 100});
    strips.AppendVec({300, 300, 400, 400}, {0, 100, 100, 0});
    secondary.AppendVec({500, 500, 600}, {0, 100, 0});
    double mx1[3] = {0, 0, 0}, my1[3] = {0, 0, 0}, mx2[3] = {0, 10, 20}, my2[3] = {0, 10, 20};
    // The reference decides the kind of a mesh line: -1 gives kind 2, 4 gives kind 3.
    int ref[3] = {0, -1, 4};
    double nx[3] = {0, 7, 8}, ny[3] = {0, 9, 10};
    int l1[2] = {0, 1}, l2[2] = {0, 2};
    std::vector<double> x1, y1, x2, y2;
    std::vector<int> kind;
    // The result counts the segments, 16 in all; the output arrays hold 17 entries because slot 0
    // is padding.
    ASSERT_EQ(GridMesher::CollectLevelSegments(nx, ny, regions, openings, strips, 2, mx1, my1, mx2, my2, ref, 1, l1, l2, secondary,
                                               x1, y1, x2, y2, kind),
              3 + 3 + 4 + 2 + 1 + 3);
    const std::vector<int> want{0, 1, 1, 1, 1, 1, 1, 5, 5, 5, 5, 2, 3, 4, 5, 5, 5};
    EXPECT_EQ(kind, want);
    // Segment 13 is the line given by node numbers, so its ends must be looked up: x of node 1 is
    // 7, y of node 2 is 10.
    EXPECT_EQ(x1[13], 7);
    EXPECT_EQ(y2[13], 10);
}

TEST(PrepareRegionList, SecondaryRegionKindsAndPassTwoCapBoxes) {
    PolyList regions;
    regions.AppendVec({0, 0, 3000, 3000}, {0, 3000, 3000, 0});
    regions.AppendVec({10000, 10000, 13000, 13000}, {0, 3000, 3000, 0});
    int kinds[3] = {0, 3998, 3999};
    PolyList out;
    // With a box count of 0 the box arrays may be null. The kinds are rewritten in place: 3998
    // becomes 10003 and 3999 becomes 10001.
    GridMesher::PrepareRegionList(1, regions, kinds, 0, nullptr, nullptr, nullptr, nullptr, nullptr, out);
    EXPECT_EQ(kinds[1], 10003);
    EXPECT_EQ(kinds[2], 10001);
    EXPECT_EQ(out.count, 2);
    struct Case {
        int pass, id;
        double shift;
        int kept;
    };
    // A cap box matching the second polygon within 0.9 drops it in pass 2 only; 1.0 off does not.
    for (Case c : {Case{2, 10005, 0.9, 1}, Case{2, 10005, 1.0, 2}, Case{1, 10005, 0.9, 2}, Case{2, 9999, 0.0, 2},
                   Case{2, 29999, 0.0, 2}, Case{2, 29998, 0.0, 1}}) {
        int ids[2] = {0, c.id};
        // Only the lower left corner is shifted, by the same amount in x and y; the upper right
        // one matches the second polygon exactly.
        double x0[2] = {0, 10000 + c.shift}, y0[2] = {0, 0 - c.shift}, x1[2] = {0, 13000}, y1[2] = {0, 3000};
        // The call writes to the kinds, so each case starts with its own array.
        int k[3] = {0, 0, 0};
        // The same output list serves each case and the first call above, so the count holds only
        // because the call replaces the old content.
        GridMesher::PrepareRegionList(c.pass, regions, k, 1, ids, x0, y0, x1, y1, out);
        EXPECT_EQ(out.count, c.kept) << c.pass << " " << c.id << " " << c.shift;
    }
}

namespace {

// Graph arrays of a segment list, noded by hand: nodes given, segments as node pairs.
struct Graph {
    // Slot 0 of each array is padding, so nodes and segments are numbered from 1 in the order they
    // are added.
    std::vector<double> x{0.0}, y{0.0};
    std::vector<int> degree{0}, segs, nbrs, s{0}, e{0}, kind{0};
    std::vector<double> box;
    int nodes = 0, count = 0;
    void Node(double px, double py) {
        x.push_back(px);
        y.push_back(py);
        degree.push_back(0);
        ++nodes;
    }
    // Both nodes must have been added before. Each node owns ten slots and uses 1 to 9 of them, so
    // a node takes at most nine segments; more would run into the next node's slots.
    void Seg(int a, int b) {
        s.push_back(a);
        e.push_back(b);
        kind.push_back(1);
        ++count;
        segs.resize(static_cast<size_t>(nodes + 1) * 10, 0);
        nbrs.resize(segs.size(), 0);
        // The degree goes up here, and the neighbour line below relies on the new value. For
        // example, a first Seg(1, 2) writes segs[11] = 1 and nbrs[11] = 2, then segs[21] = 1 and
        // nbrs[21] = 1.
        segs[static_cast<size_t>(a) * 10 + static_cast<size_t>(++degree[static_cast<size_t>(a)])] = count;
        nbrs[static_cast<size_t>(a) * 10 + static_cast<size_t>(degree[static_cast<size_t>(a)])] = b;
        segs[static_cast<size_t>(b) * 10 + static_cast<size_t>(++degree[static_cast<size_t>(b)])] = count;
        nbrs[static_cast<size_t>(b) * 10 + static_cast<size_t>(degree[static_cast<size_t>(b)])] = a;
    }
    // The returned graph only points into this object, so the Graph must outlive it and get no
    // more nodes or segments while it is in use.
    LineGraph View() {
        LineGraph g;
        // The adjacency and degree arrays get room for one node beyond the last.
        segs.resize(static_cast<size_t>(nodes + 2) * 10, 0);
        nbrs.resize(segs.size(), 0);
        degree.push_back(0);
        box.assign(static_cast<size_t>(count + 1) * 4, 0.0);
        g.nodeCount = &nodes;
        g.x = x.data();
        g.y = y.data();
        g.degree = degree.data();
        g.nodeSegments = segs.data();
        g.nodeNeighbours = nbrs.data();
        g.segmentCount = &count;
        g.segStart = s.data();
        g.segEnd = e.data();
        g.segBox = box.data();
        g.segKind = kind.data();
        return g;
    }
};

}  // namespace

TEST(TraceFaces, SquareGivesItsClockwiseFaceInModeOneAndItsOutlineInModeTwo) {
    Graph gr;
    for (auto [px, py] : std::vector<std::pair<double, double>>{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}) gr.Node(px, py);
    gr.Seg(1, 2);
    gr.Seg(2, 3);
    gr.Seg(3, 4);
    gr.Seg(4, 1);
    LineGraph g = gr.View();
    PolyList faces;
    ASSERT_EQ(GridMesher::TraceFaces(1, g, faces), 1);
    EXPECT_LT(meshcheck::SignedArea(faces, 1), 0);
    EXPECT_EQ(faces.kinds[1], 10001);
    // The list is reused: ring 1 can turn from clockwise to counter-clockwise only if the call
    // replaces the earlier face.
    ASSERT_EQ(GridMesher::TraceFaces(2, g, faces), 1);
    EXPECT_GT(meshcheck::SignedArea(faces, 1), 0);
}

TEST(TraceFaces, TwoCellsAndADanglingEdge) {
    // Two unit squares side by side and a spur from the middle top node.
    Graph gr;
    for (auto [px, py] : std::vector<std::pair<double, double>>{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {2000, 1000}, {2000, 0}, {1000, 1800}})
        gr.Node(px, py);
    gr.Seg(1, 2);
    gr.Seg(2, 3);
    gr.Seg(3, 4);
    gr.Seg(4, 1);
    // Node 3 now joins four segments, counting the spur below. Its side to node 4 borders both
    // cells, so both faces must use it.
    gr.Seg(3, 5);
    gr.Seg(5, 6);
    gr.Seg(6, 4);
    gr.Seg(3, 7);
    LineGraph g = gr.View();
    PolyList faces;
    ASSERT_EQ(GridMesher::TraceFaces(1, g, faces), 2);
    EXPECT_NEAR(meshcheck::TotalArea(faces), 2e6, 1e-6);
    // Four points per face show that the spur leaves no trace; walking out to node 7 and back
    // would add points.
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(faces.sizes[static_cast<size_t>(k)], 4);
}

TEST(SeedLineElements, FreeBeamEndSharesAnExistingNodeAndNewNodesFollowTheMesh) {
    // A beam line of kind 3 from (0,0) to (2300,0): 3 pieces, 4 ends; mesh nodes 1 (0.5, 0.5) and
    // 2 (5000, 0). The free end at (0,0) takes node 1; the others are new nodes 3, 4, 5.
    double nx[3] = {0, 0.5, 5000}, ny[3] = {0, 0.5, 0};
    double x1[3] = {0, 0, 0}, y1[3] = {0, 0, 0}, x2[3] = {0, 2300, 0}, y2[3] = {0, 0, 5000};
    int kind[3] = {0, 3, 2};
    std::vector<int> ps, pe;
    std::vector<double> newX, newY;
    // The second line, kind 2, adds no pieces: all 3 come from the beam line, each 2300 / 3 =
    // 766.7 long.
    ASSERT_EQ(GridMesher::SeedLineElements(1000, 2, nx, ny, 2, x1, y1, x2, y2, kind, ps, pe, newX, newY), 3);
    EXPECT_EQ(ps[1], 1);
    // New nodes are numbered after the 2 mesh nodes, so newX[1] is node 3 and newX[3] is node 5.
    // Consecutive pieces share a node: piece 1 ends at node 3, where piece 2 starts.
    EXPECT_EQ(pe[1], 3);
    EXPECT_EQ(ps[2], 3);
    EXPECT_EQ(pe[3], 5);
    ASSERT_EQ(newX.size(), 4u);
    EXPECT_NEAR(newX[3], 2300, 1e-9);
}

}  // namespace region_list_test
