// Region table upkeep: sub-slab thickness, duplicates, enclosing openings, point snapping, and the level
// region list.
#include <gtest/gtest.h>

#include <vector>

#include "RegionRecordOps.h"

namespace region_records_test {

using quorvel::PolyList;
using quorvel::records::Table;

namespace {

// Record type the table template is instantiated with here. Every field starts at zero, so a test
// states just the values its rule depends on.
struct Rec {
    int pointCount = 0;
    int code = 0;
    double thickness = 0;
    double lowerSlab = 0;
    double bottomElevation = 0;
};

// Owns the storage behind a table. Records and points are one-based: slot 0 of each array is
// filler, so the first box is rec[1] and its points are xs[1] to xs[4].
struct Regions {
    int count = 0;
    std::vector<Rec> rec = std::vector<Rec>(64);
    std::vector<double> xs = std::vector<double>(1024, 0.0), ys = std::vector<double>(1024, 0.0);
    // Clockwise box.
    void Box(double x0, double y0, double x1, double y1, int code, double thickness, double bottom = 0) {
        Rec r;
        r.pointCount = 4;
        r.code = code;
        r.thickness = thickness;
        r.bottomElevation = bottom;
        // Element 0 is filler to match the one-based point arrays. The corners run lower left,
        // upper left, upper right, lower right, which is clockwise with y upwards.
        double px[5] = {0, x0, x0, x1, x1}, py[5] = {0, y0, y1, y1, y0};
        View().Append(r, px, py);
    }
    // A view holds pointers into this object, so an operation on a temporary view changes count
    // and the arrays here. The 64 and 1024 repeat the vector sizes above and must change together
    // with them.
    Table<Rec> View() { return {&count, rec.data(), xs.data(), ys.data(), 64, 1024}; }
};

}  // namespace

TEST(AddSubSlabThickness, ThickenedPartAddsTheMainSlabItLiesIn) {
    struct Case {
        int partCode, slabCode;
        double thickness, bottom;
    };
    // Part 1000 in slab 0 gets 300 + 800 = 1100 and takes the slab's bottom of -2500. Part code
    // 1999 or slab code 999 leaves the part at 300 and -2000.
    for (Case c : {Case{1000, 0, 1100, -2500}, Case{1999, 0, 300, -2000}, Case{1000, 999, 300, -2000}}) {
        Regions r;
        r.Box(0, 0, 20000, 20000, c.slabCode, 800, -2500);
        r.Box(1000, 1000, 4000, 4000, c.partCode, 300, -2000);
        quorvel::records::AddSubSlabThickness(r.View());
        EXPECT_DOUBLE_EQ(r.rec[2].thickness, c.thickness) << c.partCode << " " << c.slabCode;
        EXPECT_DOUBLE_EQ(r.rec[2].bottomElevation, c.bottom);
        EXPECT_DOUBLE_EQ(r.rec[1].thickness, 800);
    }
}

TEST(DropDuplicateRegions, ThinnerOfTwoEqualBoxesGoesUnlessOneHasNoThickness) {
    struct Case {
        double first, second;
        int left;
        double kept;
    };
    // With 400 and 600 the second box is kept, with 600 and 400 the first, so thickness decides
    // and not order. A zero on either side keeps both, and record 1 then still shows its own
    // value.
    for (Case c : {Case{400, 600, 1, 600}, Case{600, 400, 1, 600}, Case{0, 600, 2, 0}, Case{600, 0, 2, 600}}) {
        Regions r;
        r.Box(0, 0, 5000, 5000, 1, c.first);
        // Two sides are shifted by 0.5, so the boxes must be matched with a tolerance and not by
        // exact equality.
        r.Box(0.5, 0, 5000, 5000.5, 2, c.second);
        // An unrelated region behind the pair shows that records after a dropped one close the
        // gap.
        r.Box(9000, 0, 10000, 1000, 3, 100);
        quorvel::records::DropDuplicateRegions(r.View(), 0);
        EXPECT_EQ(r.count, c.left + 1) << c.first << " " << c.second;
        EXPECT_DOUBLE_EQ(r.rec[1].thickness, c.kept);
        EXPECT_EQ(r.rec[static_cast<size_t>(r.count)].code, 3);
        // Each box has four points, so the last record starts at point 4 * (count - 1) + 1: point
        // 5 when two regions remain, point 9 when three do.
        EXPECT_DOUBLE_EQ(r.xs[static_cast<size_t>(4 * (r.count - 1) + 1)], 9000);  // points moved with their record
    }
}

TEST(DropEnclosingOpenings, OpeningHoldingALaterLoopGoesOneCrossedStays) {
    struct Case {
        double x0, x1;
        int left;
    };
    // The box from 2000 to 3000 lies inside the opening, which is dropped. The one from 4000 to
    // 6000 crosses the opening's side at x = 5000, so both stay.
    for (Case c : {Case{2000, 3000, 1}, Case{4000, 6000, 2}}) {
        Regions r;
        r.Box(0, 0, 5000, 5000, 10022, 0);
        r.Box(c.x0, 2000, c.x1, 3000, 10001, 500);
        quorvel::records::DropEnclosingOpenings(r.View());
        EXPECT_EQ(r.count, c.left) << c.x0;
        EXPECT_EQ(r.rec[static_cast<size_t>(r.count)].code, 10001);
    }
}

TEST(SnapPointsToBoundaries, CornerSnapsAreDroppedSideSnapsStayOutsidePointsGo) {
    Regions r;
    r.Box(0, 0, 10000, 6000, 0, 500);
    PolyList outline;
    outline.AppendVec({0, 0, 10000, 10000}, {0, 6000, 6000, 0});
    // 1: 60 from the corner (10000, 6000); 2: 60 beside the middle of the long top side; 3: outside;
    // 4: well inside.
    int n = 4;
    int flags[5] = {0, 0, 0, 0, 0};
    double px[5] = {0, 9940, 5000, 12000, 4000}, py[5] = {0, 5940, 5940, 3000, 3000};
    // The count and the coordinate arrays are changed in place. Points 1 and 3 go, so the
    // survivors, points 2 and 4, move up to slots 1 and 2 in their old order.
    quorvel::records::SnapPointsToBoundaries(n, flags, px, py, r.View(), 0, nullptr, nullptr, nullptr, nullptr, outline);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(px[1], 5000);
    EXPECT_DOUBLE_EQ(py[1], 6000);
    EXPECT_DOUBLE_EQ(px[2], 4000);
    EXPECT_DOUBLE_EQ(py[2], 3000);
}

TEST(PrepareLevelRegions, CapsAndFootingsStayOnlyWhereTheMeshNeedsThem) {
    Regions r;
    r.Box(0, 0, 20000, 20000, 0, 800);                 // 1 slab
    r.Box(8000, 8000, 10000, 10000, 0, 0);             // 2 opening slab (zero thickness)
    r.Box(19000, 5000, 21000, 7000, 10000, 1500);      // 3 cap crossing the slab outline: stays
    r.Box(2000, 2000, 4000, 4000, 10001, 1500);        // 4 cap inside the thick slab: stays
    r.Box(30000, 0, 32000, 2000, 10002, 1500);         // 5 cap outside with one column: removed, listed
    r.Box(30000, 5000, 32000, 7000, 10003, 1500);      // 6 cap outside with two columns: stays
    r.Box(30000, 10000, 32000, 12000, 20000, 800);     // 7 footing outside with one column: removed, not listed
    r.Box(30000, 15000, 32000, 17000, 200000, 800);    // 8 beam-type footing: never kept
    r.Box(8500, 8500, 9500, 9500, 10004, 1500);        // 9 cap inside the opening: tested, removed
    // Column 1 stands in cap 5, columns 2 and 3 in cap 6, column 4 in footing 7 and column 5 in
    // cap 9. Slot 0 is filler.
    const double cx[6] = {0, 31000, 30500, 31500, 31000, 9000}, cy[6] = {0, 1000, 6000, 6000, 11000, 9000};
    PolyList openings, strips, removed;
    openings.AppendVec({40000, 40000, 41000, 41000}, {0, 1000, 1000, 0});
    strips.AppendVec({0, 0, 20000, 20000}, {12000, 12800, 12800, 12000}, 3);
    quorvel::records::PrepareLevelRegions(5, cx, cy, openings, strips, 0, nullptr, nullptr, nullptr, nullptr, r.View(), removed);
    std::vector<int> codes;
    for (int k = 1; k <= r.count; ++k) codes.push_back(r.rec[static_cast<size_t>(k)].code);
    // Survivors keep their input order. The opening is appended after them as 999999, then the
    // strip as 800003, that is 800000 plus its kind 3.
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 10000, 10001, 10003, 999999, 800003}));
    ASSERT_EQ(removed.count, 2);
    EXPECT_EQ(removed.kinds[1], 10002);
    EXPECT_EQ(removed.kinds[2], 10004);
}

TEST(PrepareLevelRegions, CapOutsideTheRaftStaysWhenAMemberLineRunsThroughIt) {
    Regions r;
    r.Box(0, 0, 20000, 20000, 0, 800);
    r.Box(30000, 0, 32000, 2000, 10000, 1500);
    // The line runs from (25000, 1000) to (31000, 1000) and so ends inside the cap, which spans x
    // 30000 to 32000. There are no columns, so the line alone keeps the cap.
    double mx1[2] = {0, 25000}, my1[2] = {0, 1000}, mx2[2] = {0, 31000}, my2[2] = {0, 1000};
    PolyList openings, strips, removed;
    quorvel::records::PrepareLevelRegions(0, nullptr, nullptr, openings, strips, 1, mx1, my1, mx2, my2, r.View(), removed);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(removed.count, 0);
}

}  // namespace region_records_test
