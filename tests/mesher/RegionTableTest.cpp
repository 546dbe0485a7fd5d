// Region table: slab rows by kind and pass, openings repeating a slab, pile caps by step count, haunches.
#include <gtest/gtest.h>

#include <cmath>

#include "HaunchRegions.h"
#include "MesherTestSupport.h"
#include "ModelReader.h"
#include "RegionTable.h"

namespace region_table_test {

using fixtures::ModelDbBuilder;
using fixtures::Point2;
using meshtest::Job;

namespace {

// Corners run counter-clockwise from the lower left.
std::vector<Point2> Rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Reads the slab regions of a model for a pass.
void ReadSlabs(const std::wstring& path, int pass) {
  meshtest::OpenDb m(path);
  // The job is shared state: the tests fetch it again through Job() and read the results after the
  // database opened here has been closed.
  MeshJob& job = Job();
  job.pass = pass;
  job.baseLevelSwitch = 1;
  ReadSlabRegions(&m.db, job);
}

}  // namespace

TEST(RegionTable, SubSlabRowsByStoreyAndThicknessInEachPass) {
  const std::string dir = meshtest::FreshFolder("slabrows");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    b.AddRaft(600, -1.6, Rect(0, 0, 10000, 10000));                                          // row 0
    // This sub-slab has a thickness but no corner points, and it shows up in neither pass.
    b.AddRow(L"RaftSlab", {{L"lID", 1}, {L"nMainRaftId", 5}, {L"nCeng", 2}, {L"thick", 300}});  // row 1
    b.AddRow(L"RaftSlab", {{L"lID", 2}, {L"nMainRaftId", 5}, {L"nCeng", 1}, {L"thick", 0}});    // row 2
    // Three corners tied to the zero-thickness row through its lID of 2, which is why the region
    // below has a point count of 3.
    b.AddRow(L"RaftCornerPoint", {{L"RaftID", 2}, {L"ptx", 1000.0}, {L"pty", 1000.0}});
    b.AddRow(L"RaftCornerPoint", {{L"RaftID", 2}, {L"ptx", 2000.0}, {L"pty", 1000.0}});
    b.AddRow(L"RaftCornerPoint", {{L"RaftID", 2}, {L"ptx", 2000.0}, {L"pty", 2000.0}});
    b.AddWaterproofSlab(250, -1.0, Rect(-500, -500, 10500, 10500));                            // row 3
  });
  // The read starts its region count afresh, so the second pass below gives 2 again and not 4.
  ReadSlabs(path, 1);
  MeshJob& job = Job();
  ASSERT_EQ(job.regionCount, 2);
  EXPECT_EQ(job.regions[1].code, 0);
  EXPECT_EQ(job.regions[2].code, 2);  // the opening keeps its row position
  EXPECT_EQ(job.regions[2].thickness, 0);
  EXPECT_EQ(job.regions[2].pointCount, 3);
  EXPECT_DOUBLE_EQ(job.regions[2].bottomElevation, -1600.0);  // the bottom of the slab around it
  CollectOpenings(job);
  EXPECT_EQ(job.openingCount, 1);

  ReadSlabs(path, 2);
  ASSERT_EQ(job.regionCount, 2);  // main and waterproof slab, counted among the kept rows
  EXPECT_EQ(job.regions[1].code, 0);
  // The waterproof slab is row 3 of the table but gets code 1 here, while the opening in pass 1
  // got its row position 2 as code.
  EXPECT_EQ(job.regions[2].code, 1);
  EXPECT_DOUBLE_EQ(job.regions[2].thickness, 250);
}

TEST(RegionTable, OpeningOnTheCornersOfASlabTurnsItIntoAPitLikeRegion) {
  const std::string dir = meshtest::FreshFolder("slabopening");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    b.AddRaft(600, -1.6, Rect(0, 0, 10000, 10000));
    b.AddRaft(400, -1.2, Rect(20000, 0, 24000, 4000));
    // The corner offsets add up to 40 + 30 = 70, 30 + 30 = 60, 30 + 20 = 50 and 40 + 20 = 60, all
    // within the limit.
    b.AddRaftRegion(0, 1, 0, -1.6, Rect(20040, 30, 23970, 4020));  // corners within 100 (|dx| + |dy|)
    b.AddRaftRegion(0, 1, 1000, -2.0, Rect(1000, 1000, 3000, 3000));
  });
  ReadSlabs(path, 1);
  MeshJob& job = Job();
  ASSERT_EQ(job.regionCount, 3);
  EXPECT_EQ(job.regions[1].code, 0);
  EXPECT_EQ(job.regions[2].code, 3002);
  EXPECT_DOUBLE_EQ(job.regions[2].lowerSlab, 400);
  EXPECT_EQ(job.regions[3].code, 1002);  // thickened area after the removed opening, code lowered by one
  // Three regions of four corners each. The removed opening's four points are gone as well,
  // otherwise the total would be 16.
  EXPECT_EQ(job.regionPointTotal, 12);
}

TEST(RegionTable, TwoStepCapGivesTwoRegionsThreeStepsNone) {
  for (int steps : {1, 2, 3}) {
    const std::string dir = meshtest::FreshFolder("caps" + std::to_string(steps));
    const std::wstring path = meshtest::MakeModel(dir, [steps](ModelDbBuilder& b) {
      b.AddNode(5000, 5000, 0);
      const int pile = b.AddPileDef(400, 800.0);
      const int def = b.AddCapDef(2000, 2000, 800, {{-500, 0}, {500, 0}}, pile, 12.0);
      // One height row for each step after the first, so a one-step cap has none.
      for (int s = 1; s < steps; ++s) b.AddRow(L"dais_stepH", {{L"H", 500}, {L"DaisFlag", def}});
      // The outline of the upper step is supplied in the two-step case alone.
      if (steps == 2)
        for (const Point2& p : Rect(-600, -600, 600, 600))
          b.AddRow(L"dais_pt", {{L"x", p.x}, {L"y", p.y}, {L"DaisFlag", def}});
      b.AddCap(0, def, -2.0, 12.0);
    });
    meshtest::OpenDb m(path);
    MeshJob& job = Job();
    // The job carries over from earlier tests and loop rounds, so both totals are cleared before
    // the readers run.
    job.regionCount = 0;
    job.regionPointTotal = 0;
    // Nodes come first because the cap is placed on one: pile 2 lies at node x 5000 plus its
    // offset 500, which gives 5500.
    ReadNodes(&m.db, job);
    ReadPileCaps(&m.db, job);
    // Both piles are read for every step count, even with three steps, where the cap yields no
    // region.
    EXPECT_EQ(job.pileCount, 2) << steps;
    EXPECT_DOUBLE_EQ(job.pileX[2], 5500.0);
    const int expected = steps == 1 ? 1 : steps == 2 ? 2 : 0;
    ASSERT_EQ(job.regionCount, expected) << steps;
    for (int k = 1; k <= job.regionCount; ++k) EXPECT_EQ(job.regions[k].code, 10000);
    if (steps == 2) {
      // The second step stands on the first, 800 above its bottom, and is 500 thick.
      EXPECT_DOUBLE_EQ(job.regions[2].bottomElevation, job.regions[1].bottomElevation + 800);
      EXPECT_DOUBLE_EQ(job.regions[2].thickness, 500);
    }
  }
}

TEST(RegionTable, FootingBottomIsTakenFromTheColumnBottomInMillimetres) {
  // Bottom -1.5 m below a column bottom at 0: the region's bottom is -1500 mm.
  const std::string dir = meshtest::FreshFolder("footing");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    b.AddNode(5000, 5000, 0);
    b.AddFooting(0, b.AddFootingDef({{2400, 2000, 400}}), -1.5);
  });
  meshtest::OpenDb m(path);
  MeshJob& job = Job();
  job.regionCount = 0;
  job.regionPointTotal = 0;
  job.columnCount = 0;
  job.baseLevelSwitch = 1;
  ReadNodes(&m.db, job);
  ReadFootingRegions(&m.db, job);
  ASSERT_EQ(job.regionCount, 1);
  EXPECT_DOUBLE_EQ(job.regions[1].baseZ, 0.0);
  EXPECT_DOUBLE_EQ(job.regions[1].bottomElevation, -1500.0);
  EXPECT_DOUBLE_EQ(job.regions[1].thickness, 400.0);
  // Put back because the job outlives this test.
  job.baseLevelSwitch = 0;
}

TEST(HaunchRegions, OvershootOf300IsTrimmedTo600IsNot) {
  for (double over : {300.0, 600.0}) {
    HaunchPiece p[3];
    // Piece 1 runs along y = 0 past x = 6000, and piece 2 starts the same distance below y = 0, so
    // each overshoots their meeting point (6000, 0).
    p[1] = {0, 0, 6000 + over, 0, 900, 600, 1};
    p[2] = {6000, -over, 6000, 6000, 900, 600, 1};
    JoinHaunchPieces(2, p);
    // The 500 just separates the two inputs. The test shows that 300 is trimmed and 600 is not,
    // and leaves the exact limit between them open.
    const bool trimmed = over < 500;
    EXPECT_EQ(p[1].x2 == 6000.0, trimmed) << over;
    EXPECT_EQ(p[2].y1 == 0.0, trimmed) << over;
  }
}

TEST(HaunchRegions, StraightHaunchGivesStepsOfDecreasingThickness) {
  const std::string dir = meshtest::FreshFolder("haunch");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    b.AddRow(L"RaftYInfo", {{L"x1", 0.0}, {L"y1", 0.0}, {L"z1", 0.0}, {L"x2", 6000.0}, {L"y2", 0.0}, {L"z2", 0.0},
                            {L"B", 900.0}, {L"H", 600.0}, {L"lDir", 1}});
  });
  meshtest::OpenDb m(path);
  MeshJob& job = Job();
  job.regionCount = 0;
  job.regionPointTotal = 0;
  ReadHaunchRegions(&m.db, job, 500);
  ASSERT_EQ(job.regionCount, 2);  // w = int(900 / 500 + 0.5) = 2, steps 450 mm wide
  EXPECT_EQ(job.regions[1].code, 1001);
  EXPECT_EQ(job.regions[2].code, 1002);
  // The expected values equal the height of a wedge falling from 600 to 0 over 900, taken at the
  // middle of each step: 600 * 0.75 = 450 and 600 * 0.25 = 150.
  EXPECT_DOUBLE_EQ(job.regions[1].thickness, 450);
  EXPECT_DOUBLE_EQ(job.regions[2].thickness, 150);
  double area = 0;
  // Shoelace sum over the first region, whose corners are points 1 to 4. Corner 4 closes back to
  // corner 1, and the absolute value below makes the result independent of the running direction.
  for (int i = 1; i <= 4; ++i) {
    const int j = i == 4 ? 1 : i + 1;
    area += job.regionX[i] * job.regionY[j] - job.regionX[j] * job.regionY[i];
  }
  EXPECT_NEAR(std::fabs(area) / 2, 6000.0 * 450.0, 1.0);
}

}  // namespace region_table_test
