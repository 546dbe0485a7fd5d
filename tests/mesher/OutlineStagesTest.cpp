// Level selection, outline cleaning, property regions, sections and nesting, constraint splitting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshStages.h"
#include "MesherTestSupport.h"

namespace outline_stages_test {

using meshtest::Job;

namespace {

// The coordinates lie in two parallel lists, and the first point is not repeated at the end: the
// closing edge is implied.
struct Ring {
  std::vector<double> x, y;
};

Ring Rect(double x0, double y0, double x1, double y1) { return {{x0, x1, x1, x0}, {y0, y0, y1, y1}}; }

// Working outline list from rings with (code, bottom, thickness).
void SetOutlines(MeshJob& job, const std::vector<std::pair<Ring, MeshRegion>>& rings) {
  // Outlines and points are stored from index 1, and the points of all rings follow one another
  // without separators. Two rings of four points take 1 to 4 and 5 to 8, so the start of a ring
  // can be found only by adding up the point counts before it. The count in the record is replaced
  // by the size of the ring.
  job.outlineCount = 0;
  int p = 0;
  for (const auto& [ring, rec] : rings) {
    MeshRegion r = rec;
    r.pointCount = static_cast<int>(ring.x.size());
    job.outlines[++job.outlineCount] = r;
    for (size_t i = 0; i < ring.x.size(); ++i) {
      ++p;
      job.outlineX[p] = ring.x[i];
      job.outlineY[p] = ring.y[i];
    }
  }
}

MeshRegion Rec(int code, double bottom, double thickness) {
  MeshRegion r;
  r.code = code;
  r.bottomElevation = bottom;
  r.thickness = thickness;
  return r;
}

// The offset of ring k is the sum of the earlier point counts. The result has no sign, so a hole
// also gives a positive area and the caller has to subtract it.
double Area(const MeshJob& job, int k) {
  int off = 0;
  for (int i = 1; i < k; ++i) off += job.outlines[i].pointCount;
  double s = 0;
  const int n = job.outlines[k].pointCount;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    s += job.outlineX[off + i] * job.outlineY[off + j] - job.outlineX[off + j] * job.outlineY[off + i];
  }
  return std::fabs(s) / 2;
}

}  // namespace

TEST(LevelSelection, BandOf100MillimetresIsExclusiveAndTakenEntriesAreSkipped) {
  MeshJob& job = Job();
  // The job is shared by all tests of the program, so flags left by an earlier selection must be
  // cleared or regions would be skipped.
  for (auto& t : job.takenFlags) std::fill(t.begin(), t.end(), 0);
  job.regionCount = 3;
  // Entry 0 is a filler because regions count from 1. At level 0 the regions at 99.9 and -50 are
  // inside the band and the one at exactly 100.0 is not.
  const double z[4] = {0, 99.9, 100.0, -50};
  for (int k = 1; k <= 3; ++k) {
    job.regions[k] = Rec(k, 0, 500);
    job.regions[k].pointCount = 1;
    job.regions[k].baseZ = z[k];
    job.regionX[k] = k;
  }
  job.outlineCount = 0;
  EXPECT_EQ(SelectRaftOutlinesOfLevel(job, 0), 2);
  EXPECT_EQ(job.outlines[1].code, 1);
  EXPECT_EQ(job.outlines[2].code, 3);
  EXPECT_EQ(SelectRaftOutlinesOfLevel(job, 0), 0);  // taken by the first call
  // At level 100 region 2 matches exactly. Region 1 is only 0.1 away but was taken by the first
  // call, so just one outline is left.
  EXPECT_EQ(SelectRaftOutlinesOfLevel(job, 100), 1);
}

TEST(OutlineCleaning, NearStraightVerticesShortEdgesAndNeedles) {
  struct Case {
    const char* name;
    Ring ring;
    int points;
  };
  // The cases come in pairs on either side of the limits 100 and 10 passed below. A vertex 50 off
  // the side goes and one 150 off stays; the 60 mm edge loses a point. The spike depth is half the
  // base width over the tangent of half the tip angle, about 2290 mm for 5 degrees and 760 mm for
  // 15. Removing the sharp spike takes its three points, 7 - 3 = 4.
  const Case cases[] = {
      {"vertex 50 off a side", {{0, 5000, 10000, 10000, 0}, {0, 50, 0, 8000, 8000}}, 4},
      {"vertex 150 off a side", {{0, 5000, 10000, 10000, 0}, {0, 150, 0, 8000, 8000}}, 5},
      {"60 mm edge", {{0, 10000, 10000, 10000, 0}, {0, 0, 4000, 4060, 8000}}, 4},
      // Spike out of the bottom side, 200 mm wide at its base, tip angle 5 or 15 degrees.
      {"needle of 5 degrees", {{0, 4900, 5000, 5100, 10000, 10000, 0}, {0, 0, -100 / std::tan(0.0436332), 0, 0, 8000, 8000}}, 4},
      {"needle of 15 degrees", {{0, 4900, 5000, 5100, 10000, 10000, 0}, {0, 0, -100 / std::tan(0.1308997), 0, 0, 8000, 8000}}, 7},
  };
  for (const Case& c : cases) {
    MeshJob& job = Job();
    SetOutlines(job, {{c.ring, Rec(0, -1600, 600)}});
    job.constraintLineCount = 0;
    CleanOutlines(job, 3, 100, 10);
    ASSERT_EQ(job.outlineCount, 1) << c.name;
    EXPECT_EQ(job.outlines[1].pointCount, c.points) << c.name;
    EXPECT_EQ(job.outlines[1].thickness, 600) << c.name;
  }
}

TEST(OutlineCleaning, ConstraintLineCrossingAnOutlineSplitsBoth) {
  MeshJob& job = Job();
  SetOutlines(job, {{Rect(0, 0, 10000, 8000), Rec(0, -1600, 600)}});
  job.constraintLineCount = 1;
  // The line enters the rectangle through its bottom side at (5000, 0) and ends inside, so there
  // is exactly one crossing. The outline gains a fifth vertex without changing its area of 80e6,
  // and the line becomes two pieces that both keep tag 3.
  job.constraintLines[1] = {5000, -2000, 5000, 4000, 3, -1};
  CleanOutlines(job, 3, 100, 10);
  NodeOutlines(job, 3, 100, 10);
  ASSERT_EQ(job.outlineCount, 1);
  EXPECT_EQ(job.outlines[1].pointCount, 5);  // the crossing is a vertex now
  EXPECT_NEAR(Area(job, 1), 80e6, 1);
  ASSERT_EQ(job.constraintLineCount, 2);
  EXPECT_EQ(job.constraintLines[1].tagA, 3);
  EXPECT_EQ(job.constraintLines[2].tagA, 3);
}

TEST(PropertyRegions, InnerRecordTakesItsBottomAndTheDeeperThickness) {
  MeshJob& job = Job();
  SetOutlines(job, {{Rect(0, 0, 10000, 10000), Rec(0, 0, 500)}, {Rect(2000, 2000, 4000, 4000), Rec(1001, -300, 800)}});
  OverlayRegions(job.outlineCount, job.outlines.data(), job.outlineX.data(), job.outlineY.data(), 100, 1000);
  ASSERT_EQ(job.outlineCount, 3);  // slab ring with its hole, then the inner square
  double slabArea = 0, innerArea = 0;
  // The rings are told apart by their bottom elevation, not by their position in the list.
  for (int k = 1; k <= 3; ++k) {
    if (job.outlines[k].bottomElevation == 0) {
      EXPECT_DOUBLE_EQ(job.outlines[k].thickness, 500);
      // A ring with code 12332 is a hole, so its area is taken off: 100e6 - 4e6 = 96e6 for the
      // slab.
      slabArea += job.outlines[k].code == 12332 ? -Area(job, k) : Area(job, k);
    } else {
      EXPECT_DOUBLE_EQ(job.outlines[k].bottomElevation, -300);
      EXPECT_DOUBLE_EQ(job.outlines[k].thickness, 800);
      innerArea += Area(job, k);
    }
  }
  EXPECT_NEAR(slabArea, 96e6, 1);
  EXPECT_NEAR(innerArea, 4e6, 1);
}

TEST(PropertyRegions, OpeningLeavesAHole) {
  MeshJob& job = Job();
  // The second record has thickness 0 and only cuts the slab. What remains is the outer ring and
  // the hole ring, with no separate region for the opening.
  SetOutlines(job, {{Rect(0, 0, 10000, 10000), Rec(0, 0, 500)}, {Rect(2000, 2000, 4000, 4000), Rec(1, 0, 0)}});
  OverlayRegions(job.outlineCount, job.outlines.data(), job.outlineX.data(), job.outlineY.data(), 100, 1000);
  ASSERT_EQ(job.outlineCount, 2);
  EXPECT_EQ(job.outlines[2].code, 12332);
  EXPECT_NEAR(Area(job, 1) - Area(job, 2), 96e6, 1);
}

TEST(PropertyRegions, SectionsWithinOneMillimetreAreShared) {
  MeshJob& job = Job();
  // The bottom at -1600.5 is 0.5 from the first and shares section 1. The one at -1601.5 is 1.5
  // from the first and opens section 2. Section elevations are stored in metres, so -1600 becomes
  // -1.6.
  SetOutlines(job, {{Rect(0, 0, 1000, 1000), Rec(0, -1600, 600)},
                    {Rect(0, 0, 1000, 1000), Rec(0, -1600.5, 600)},
                    {Rect(0, 0, 1000, 1000), Rec(0, -1601.5, 600)}});
  FlattenPropertyRegions(job);
  ASSERT_EQ(BuildSectionTable(job), 2);
  EXPECT_EQ(job.propertySections[2], 1);
  EXPECT_EQ(job.propertySections[3], 2);
  EXPECT_DOUBLE_EQ(job.sectionElevation[1], -1.6);
}

TEST(PropertyRegions, NestingPutsTheInnermostFirst) {
  MeshJob& job = Job();
  SetOutlines(job, {{Rect(0, 0, 10000, 10000), Rec(0, 0, 500)},
                    {Rect(1000, 1000, 5000, 5000), Rec(0, 0, 800)},
                    {Rect(2000, 2000, 3000, 3000), Rec(0, 0, 900)},
                    {Rect(20000, 0, 21000, 1000), Rec(0, 0, 400)}});
  FlattenPropertyRegions(job);
  // Sections are numbered in the order the regions have at this moment, 1 to 4. The table must be
  // built before the sort, or the expected numbers below would not show how the regions moved.
  BuildSectionTable(job);
  SortRegionsByDepth(job);
  const int expected[5] = {0, 3, 2, 1, 4};  // sections follow their regions
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(job.propertySections[k], expected[k]) << k;
  // The bounds must move together with their region: the innermost square, which starts at x =
  // 2000, is now first.
  EXPECT_DOUBLE_EQ(job.propertyXMin[1], 2000);
}

TEST(Segments, RepeatsKeepTheFirstWithATagAndReversedEndsRepeat) {
  // Segment 2 is segment 1 with its ends swapped and one y off by 0.5, inside the tolerance of
  // 1.0. Its last tag is 5 where segment 1 has -1, so it is the one kept. The remaining segments
  // close up to indices 1 and 2.
  double x1[4] = {0, 0, 6000, 0}, y1[4] = {0, 0, 0, 5}, x2[4] = {0, 6000, 0, 100}, y2[4] = {0, 0, 0.5, 5};
  int a[4] = {0, 1, 2, 3}, b[4] = {0, 0, 0, 0}, c[4] = {0, -1, 5, -1};
  int n = 3;
  RemoveDuplicateSegments(1, 1.0, n, x1, y1, x2, y2, a, b, c);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(a[1], 2);  // the tagged repeat survives
  EXPECT_EQ(a[2], 3);
}

TEST(Segments, ConstraintPointBesideASegmentSplitsIt) {
  MeshJob& job = Job();
  SegmentList& s = job.arrangedSegments;
  s.count = 1;
  s.x1[1] = 0, s.y1[1] = 0, s.x2[1] = 6000, s.y2[1] = 0, s.kind[1] = 2;
  job.constraintPointCount = 3;
  // The new vertex is the foot of the point on the segment, (3000, 0), and not the point itself,
  // so the line stays straight. The second point is about 58 mm from the segment's end and is used
  // up without a split. The third is 500 mm away, is kept and moves to index 1.
  job.constraintPointX[1] = 3000, job.constraintPointY[1] = 60;   // beside the middle
  job.constraintPointX[2] = 5950, job.constraintPointY[2] = 30;   // near the end: consumed, no split
  job.constraintPointX[3] = 3000, job.constraintPointY[3] = 500;  // on no segment
  SplitConstraintsAtPoints(job);
  ASSERT_EQ(s.count, 2);
  EXPECT_DOUBLE_EQ(s.x2[1], 3000);
  EXPECT_NEAR(s.y2[1], 0, 1e-9);
  EXPECT_DOUBLE_EQ(s.x1[2], 3000);
  EXPECT_EQ(s.kind[2], 2);
  ASSERT_EQ(job.constraintPointCount, 1);
  EXPECT_DOUBLE_EQ(job.constraintPointY[1], 500);
}

TEST(OutlineSorting, OpeningsStripsAndPitsByCodeAndThePierMarker) {
  MeshJob& job = Job();
  const Ring r = Rect(0, 0, 1000, 1000);
  MeshRegion pit = Rec(3998, -2500, 900);
  pit.lowerSlab = 700;
  // Code 800001 leaves for the strip list with tag 1, and 999999 leaves for the opening list. The
  // pit is copied to its own list and also stays among the outlines, while 3999 stays without
  // counting as a pit.
  SetOutlines(job, {{r, Rec(800000, 0, 500)}, {r, Rec(800001, 0, 0)}, {r, Rec(900000, 0, 500)}, {r, pit},
                    {r, Rec(3999, 0, 500)}, {r, Rec(999999, 0, 0)}, {r, Rec(7, -1600, 1000650)}});
  SplitOutlinesByKind(job);
  EXPECT_EQ(job.outlineCount, 5);  // 800000, 900000, the pit, 3999 and the pier stay
  EXPECT_EQ(job.levelStripCount, 1);
  EXPECT_EQ(job.levelStripTags[1], 1);
  EXPECT_EQ(job.levelOpeningCount, 1);
  ASSERT_EQ(job.pitCount, 1);
  EXPECT_DOUBLE_EQ(job.pits[1].thickness, 700);  // meshed with its bottom slab
  EXPECT_DOUBLE_EQ(job.pits[1].bottomElevation, -2500);
  EXPECT_EQ(FlattenOutlines(job), 1);  // one outline below 1,000
  // The pier was the seventh outline and is the fifth after two have left. Its thickness of
  // 1000650 carries the marker: taking off 1,000,000 leaves 650, which is also written back to the
  // outline.
  EXPECT_EQ(job.flatPierFlags[5], 1);
  EXPECT_DOUBLE_EQ(job.flatThickness[5], 650);
  EXPECT_DOUBLE_EQ(job.outlines[5].thickness, 650);
  EXPECT_EQ(job.flatPierFlags[1], 0);
  EXPECT_DOUBLE_EQ(job.flatXMax[1], 1000);
}

}  // namespace outline_stages_test
