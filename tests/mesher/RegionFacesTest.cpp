// Clean-up of the faces of a region's mesh lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "MeshGeneration.h"

namespace region_faces_test {

using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

// Clockwise box.
void Box(PolyList& p, double x0, double y0, double x1, double y1, int kind) { p.AppendVec({x0, x0, x1, x1}, {y0, y1, y1, y0}, kind); }
// Counter-clockwise box (a hole).
void Hole(PolyList& p, double x0, double y0, double x1, double y1) { p.AppendVec({x0, x1, x1, x0}, {y0, y0, y1, y1}, 12332); }

}  // namespace

TEST(CleanRegionFaces, FaceInsideAnOpeningGoesOnlyWhenThereIsAnOpening) {
    PolyList regions;
    Box(regions, 0, 0, 10000, 10000, 10001);
    PolyList faces;
    Box(faces, 0, 0, 2000, 2000, 10001);
    Box(faces, 4000, 4000, 5000, 5000, 10001);  // lies in the opening
    PolyList none, openings;
    Box(openings, 3000, 3000, 6000, 6000, 10001);
    // CleanRegionFaces edits the face list in place, so each call gets a fresh copy.
    PolyList f = faces;
    GridMesher::CleanRegionFaces(none, f, regions);
    EXPECT_EQ(f.count, 2);
    f = faces;
    GridMesher::CleanRegionFaces(openings, f, regions);
    ASSERT_EQ(f.count, 1);
    // Point 3 of a box is its upper right corner: 2000 belongs to the first face, while the one in
    // the opening would give 5000.
    EXPECT_EQ(f.xs[3], 2000);
}

TEST(CleanRegionFaces, FaceFilledByItsHolesAndTinyOpeningRings) {
    struct Case {
        double holeSide;  // of a square hole in a 100 x 100 face
        int left;
    };
    // Remaining area 100² - s²: below 10 mm² the face and its hole go.
    for (Case c : {Case{99.96, 0}, Case{99.94, 2}}) {
        // The region list stays empty here, yet the second case keeps its face: a face needs no
        // region around it to survive.
        PolyList faces, none, regions;
        Box(faces, 0, 0, 100, 100, 12333);
        // Width of the rim left round the hole. 100² - 99.96² is about 8.0 mm², below the limit;
        // 100² - 99.94² is about 12.0 mm², above it. The 2 left are the face and its hole.
        double d = (100 - c.holeSide) / 2;
        Hole(faces, d, d, 100 - d, 100 - d);
        GridMesher::CleanRegionFaces(none, faces, regions);
        EXPECT_EQ(faces.count, c.left) << c.holeSide;
    }
    struct Ring {
        double area;
        int left;
    };
    for (Ring r : {Ring{9, 0}, Ring{10, 1}}) {
        PolyList faces, none, regions;
        // The box is 1 high, so its width equals its area. An area of exactly 10 is kept.
        Box(faces, 0, 0, r.area, 1, 10022);
        GridMesher::CleanRegionFaces(none, faces, regions);
        EXPECT_EQ(faces.count, r.left) << r.area;
    }
}

TEST(CleanRegionFaces, OverlappingHolesAreUnitedAndTheFaceMovesToTheEnd) {
    PolyList faces, none, regions;
    Box(faces, 0, 0, 10000, 10000, 12333);
    // The hole rings follow the face they belong to.
    Hole(faces, 1000, 1000, 4000, 4000);
    Hole(faces, 3000, 3000, 6000, 6000);
    Box(faces, 20000, 0, 21000, 1000, 10001);
    GridMesher::CleanRegionFaces(none, faces, regions);
    // Four rings become three: the plain face moves up to first place, then come the face with
    // holes and its one united hole. Indices taken before the call no longer hold after it.
    ASSERT_EQ(faces.count, 3);
    EXPECT_EQ(faces.kinds[1], 10001);
    EXPECT_EQ(faces.kinds[2], 12333);
    EXPECT_EQ(faces.kinds[3], 12332);
    // Each hole is 3000 x 3000 = 9e6; their overlap, 1000 x 1000 = 1e6, must count once.
    EXPECT_NEAR(std::fabs(meshcheck::SignedArea(faces, 3)), 9e6 + 9e6 - 1e6, 1e-3);
}

}  // namespace region_faces_test
