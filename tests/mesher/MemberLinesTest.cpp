// Member segments of walls and foundation beams.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshGeneration.h"

namespace member_lines_test {

using quorvel::GridMesher;

namespace {

// Builds the line table for BuildMemberLines, with slot 0 of each array as filler. A reference of
// -1 is a wall; a positive one is a beam number, which also picks the entry in the extension
// arrays. These have room for beam 1 only.
struct Lines {
    int count = 0;
    std::vector<int> start{0}, end{0}, centre{0}, grid{0}, offset{0}, ref{0};
    std::vector<double> extStart{0, 0}, extEnd{0, 0};
    int beams = 0;
    void Add(int s, int e, int c, int r) {
        start.push_back(s);
        end.push_back(e);
        centre.push_back(c);
        grid.push_back(100 + count);
        offset.push_back(0);
        ref.push_back(r);
        ++count;
    }
    // The view points into the vectors, so take it after the last Add, which may move their
    // storage. The line count is passed by pointer and can come back smaller, while the beam count
    // is copied and must be set before.
    GridMesher::MemberLines View() {
        GridMesher::MemberLines m;
        m.lineCount = &count;
        m.startNode = start.data();
        m.endNode = end.data();
        m.centreNode = centre.data();
        m.gridId = grid.data();
        m.offset = offset.data();
        m.memberRef = ref.data();
        m.beamCount = beams;
        m.beamStartExt = extStart.data();
        m.beamEndExt = extEnd.data();
        return m;
    }
};

// Nodes: 1 (0,0), 2 (6000,0), 3 (0,6000) the arc centre for arcs from 1.
const std::vector<double> kNx{0, 0, 6000, 0}, kNy{0, 0, 0, 6000};

}  // namespace

TEST(BuildMemberLines, BeamExtensionsAboveOneAtTheStartAndTenAtTheEnd) {
    struct Case {
        double start, end;
        int segments;
        double minX, maxX;
    };
    // An extension adds a segment of its own only above its limit, 1 at the start and 10 at the
    // end. So 1 and 10 leave the single line from 0 to 6000, while 2 and 20 give three segments
    // from -2 to 6020. The straight line itself stays whole although it is six mesh sizes long.
    for (Case c : {Case{1, 10, 1, 0, 6000}, Case{1.5, 10, 2, -1.5, 6000}, Case{1, 10.5, 2, 0, 6010.5}, Case{2, 20, 3, -2, 6020}}) {
        Lines l;
        l.Add(1, 2, -1, 1);
        l.beams = 1;
        l.extStart[1] = c.start;
        l.extEnd[1] = c.end;
        std::vector<double> x1, y1, x2, y2;
        std::vector<int> grid, ref;
        ASSERT_EQ(GridMesher::BuildMemberLines(1000, kNx.data(), kNy.data(), 0, nullptr, nullptr, l.View(), x1, y1, x2, y2, grid, ref),
                  c.segments)
            << c.start << " " << c.end;
        double lo = 1e9, hi = -1e9;
        for (size_t i = 1; i < x1.size(); ++i) {
            lo = std::min({lo, x1[i], x2[i]});
            hi = std::max({hi, x1[i], x2[i]});
            EXPECT_EQ(ref[i], 1);
        }
        EXPECT_NEAR(lo, c.minX, 1e-9);
        EXPECT_NEAR(hi, c.maxX, 1e-9);
    }
}

TEST(BuildMemberLines, WallUnderABeamLeavesTheBeamMarked) {
    struct Case {
        bool sameDirection;
        int lines;
    };
    // Wall and beam merge only if they run from the same start to the same end node. The one line
    // left then carries 1000000 + 1, which AssignEdgeSources later turns back into beam 1. With
    // the nodes swapped both lines stay as they were.
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        Lines l;
        l.Add(1, 2, -1, -1);  // wall
        if (c.sameDirection) l.Add(1, 2, -1, 1);
        else l.Add(2, 1, -1, 1);
        l.beams = 1;
        std::vector<double> x1, y1, x2, y2;
        std::vector<int> grid, ref;
        GridMesher::BuildMemberLines(1000, kNx.data(), kNy.data(), 0, nullptr, nullptr, l.View(), x1, y1, x2, y2, grid, ref);
        EXPECT_EQ(l.count, c.lines);
        if (c.sameDirection) {
            EXPECT_EQ(l.ref[1], 1000001);
            // One segment plus the unused slot 0.
            ASSERT_EQ(ref.size(), 2u);
            EXPECT_EQ(ref[1], 1000001);
        } else {
            EXPECT_EQ(l.ref[1], -1);
            EXPECT_EQ(l.ref[2], 1);
        }
    }
}

TEST(BuildMemberLines, ArcIntoChordsAndLoadedArcIntoStraightPieces) {
    // Quarter arc of radius 6000 from node 1 (0,0) counter-clockwise about node 3 (0,6000) to node 4
    // (6000,6000): length 3000 pi, chord 8485.
    std::vector<double> nx{0, 0, 6000, 0, 6000}, ny{0, 0, 0, 6000, 6000};
    const double arc = 6000 * 3.14159265358979323846 / 2;
    struct Case {
        double h;
        bool loaded;
        int segments;
    };
    // arc / h = 2.2 -> 3 chords; loaded: chord 8485 / h = 2.4 -> 2 pieces.
    for (Case c : {Case{arc / 2.2, false, 3}, Case{std::hypot(6000.0, 6000.0) / 2.4, true, 2}}) {
        Lines l;
        l.Add(1, 4, 3, -1);
        // The loaded pair is stored as 4-1 while the line runs 1-4, so the match must not depend
        // on direction.
        int ps[2] = {0, 4}, pe[2] = {0, 1};
        std::vector<double> x1, y1, x2, y2;
        std::vector<int> grid, ref;
        EXPECT_EQ(GridMesher::BuildMemberLines(c.h, nx.data(), ny.data(), c.loaded ? 1 : 0, ps, pe, l.View(), x1, y1, x2, y2,
                                               grid, ref),
                  c.segments)
            << c.h;
        // Chord ends lie on the circle; loaded pieces on the straight line.
        for (size_t i = 1; i < x1.size(); ++i) {
            // The chord from (0, 0) to (6000, 6000) has x = y all along, whereas the arc bulges
            // away from it.
            if (c.loaded) EXPECT_NEAR(x1[i], y1[i], 1e-6);
            else EXPECT_NEAR(std::hypot(x1[i], y1[i] - 6000), 6000, 1e-6);
        }
    }
}

// The lines meet at a right angle in node 2. With both offsets 0 the joint must stay exactly at
// (6000, 0), so the end of one and the start of the other are compared without tolerance.
TEST(BuildMemberLines, JointOfTwoMeetingLinesMovesNothingWithoutOffsets) {
    Lines l;
    l.Add(1, 2, -1, -1);
    l.Add(2, 4, -1, -1);
    std::vector<double> nx{0, 0, 6000, 0, 6000}, ny{0, 0, 0, 6000, 6000};
    std::vector<double> x1, y1, x2, y2;
    std::vector<int> grid, ref;
    ASSERT_EQ(GridMesher::BuildMemberLines(1000, nx.data(), ny.data(), 0, nullptr, nullptr, l.View(), x1, y1, x2, y2, grid, ref), 2);
    EXPECT_EQ(x2[1], 6000);
    EXPECT_EQ(y2[1], 0);
    EXPECT_EQ(x1[2], 6000);
    EXPECT_EQ(y1[2], 0);
    // Each segment keeps the grid number of its line, and Add numbers these from 100.
    EXPECT_EQ(grid[1], 100);
    EXPECT_EQ(grid[2], 101);
}

}  // namespace member_lines_test
