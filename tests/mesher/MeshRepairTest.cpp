// Element topology and the local repair passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "FaceMeshing.h"
#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace mesh_repair_test {

using quorvel::ElementTable;
using quorvel::ElementTopology;
using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

ElementTable Table(const std::vector<std::vector<std::pair<double, double>>>& elems) {
    ElementTable t;
    for (const auto& e : elems) {
        std::vector<double> x, y;
        for (auto [px, py] : e) {
            x.push_back(px);
            y.push_back(py);
        }
        t.Add(static_cast<int>(e.size()), x.data(), y.data());
    }
    return t;
}

std::set<std::pair<double, double>> Corners(const ElementTable& t, int e) {
    std::set<std::pair<double, double>> c;
    for (int k = 0; k < t.size[static_cast<size_t>(e)]; ++k)
        c.emplace(t.x[static_cast<size_t>(e) * 4 + static_cast<size_t>(k)], t.y[static_cast<size_t>(e) * 4 + static_cast<size_t>(k)]);
    return c;
}

}  // namespace

TEST(BuildElementTopology, SharedSideIsOneEdgeWithTwoElements) {
    // Two clockwise unit squares side by side.
    ElementTable t = Table({{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, {{1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 0}}});
    ElementTopology topo;
    GridMesher::BuildElementTopology(t, topo);
    EXPECT_EQ(topo.nodeCount, 6);
    EXPECT_EQ(topo.edgeCount, 7);
    int inner = 0;
    for (int e = 1; e <= topo.edgeCount; ++e)
        if (topo.edgeSecond[static_cast<size_t>(e)] != 0) ++inner;
    EXPECT_EQ(inner, 1);
    // Border nodes carry one edge more than elements.
    EXPECT_EQ(topo.nodeEdgeCount[1] - topo.nodeElemCount[1], 1);
}

TEST(MergeDoubletQuads, TwoQuadsAroundATwoEdgeNodeBecomeOne) {
    // Node (1000, 800) inside the square (0,0)-(2000,2000), joined to (0,0) and (2000,2000) only.
    ElementTable t = Table({{{0, 0}, {0, 2000}, {2000, 2000}, {1000, 800}}, {{0, 0}, {1000, 800}, {2000, 2000}, {2000, 0}}});
    ElementTopology topo;
    GridMesher::BuildElementTopology(t, topo);
    GridMesher::MergeDoubletQuads(t, topo);
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(t.size[1], 4);
    std::set<std::pair<double, double>> want{{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}};
    EXPECT_EQ(Corners(t, 1), want);
    PolyList p;
    t.ToPolys(p);
    EXPECT_LT(meshcheck::SignedArea(p, 1), 0);  // still clockwise
}

TEST(MergeCornerTriangles, TriangleWithOneInnerSideTakesItsNeighbourOnce) {
    // T1 and T3 each share one side with T2; T1 comes first and takes T2, T3 is left as it is.
    ElementTable el = Table({{{0, 0}, {1000, 0}, {0, 1000}},
                             {{1000, 0}, {1000, 1000}, {0, 1000}},
                             {{1000, 0}, {2000, 0}, {1000, 1000}}});
    ElementTopology topo;
    GridMesher::BuildElementTopology(el, topo);
    MergeCornerTriangles(el, topo);
    ASSERT_EQ(el.count, 2);
    EXPECT_EQ(el.size[1], 3);
    EXPECT_DOUBLE_EQ(el.x[4 + 1], 2000);
    ASSERT_EQ(el.size[2], 4);
    // The square (0,0)-(1000,1000) in order: T1's corners with T2's far corner between b and c.
    const double qx[4] = {0, 1000, 1000, 0}, qy[4] = {0, 0, 1000, 1000};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(el.x[8 + static_cast<size_t>(k)], qx[k]) << k;
        EXPECT_DOUBLE_EQ(el.y[8 + static_cast<size_t>(k)], qy[k]) << k;
    }
}

TEST(MergeTrianglesAcrossQuad, QuadBetweenTwoTrianglesBecomesTwoQuads) {
    ElementTable t = Table({{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}},
                            {{0, 1000}, {0, 0}, {-500, 500}},
                            {{1000, 0}, {1000, 1000}, {1500, 500}},
                            {{0, 1000}, {0, 2000}, {1000, 2000}, {1000, 1000}},
                            {{0, -1000}, {0, 0}, {1000, 0}, {1000, -1000}}});
    ElementTopology topo;
    GridMesher::BuildCleanElementTopology(t, topo);
    GridMesher::MergeTrianglesAcrossQuad(t, topo);
    ASSERT_EQ(t.count, 4);
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(t.size[static_cast<size_t>(e)], 4);
    std::set<std::pair<double, double>> first{{0, 0}, {-500, 500}, {0, 1000}, {1000, 1000}};
    std::set<std::pair<double, double>> second{{0, 0}, {1000, 1000}, {1500, 500}, {1000, 0}};
    EXPECT_EQ(Corners(t, 3), first);
    EXPECT_EQ(Corners(t, 4), second);
    PolyList p;
    t.ToPolys(p);
    EXPECT_NEAR(meshcheck::TotalArea(p), 3.5e6, 1e-6);
    EXPECT_EQ(meshcheck::Faults(p), "");
}

TEST(MergeTrianglesAcrossQuad, QuadOnTheBorderIsLeft) {
    ElementTable t = Table({{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}},
                            {{0, 1000}, {0, 0}, {-500, 500}},
                            {{1000, 0}, {1000, 1000}, {1500, 500}}});
    ElementTopology topo;
    GridMesher::BuildCleanElementTopology(t, topo);
    GridMesher::MergeTrianglesAcrossQuad(t, topo);
    EXPECT_EQ(t.count, 3);
}

}  // namespace mesh_repair_test
