// Mesher parameters, point file, waterproof-slab test and the plain model-table readers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "MesherTestSupport.h"
#include "ModelReader.h"

namespace mesher_inputs_test {

using fixtures::ModelDbBuilder;
using meshtest::Job;

// The accepted range includes both ends: 10 and 101 come back unchanged. A value outside it is not
// moved to the nearer end but becomes 100, so 5 gives 100, not 10.
TEST(MesherParameters, ControlToleranceOutsideTenTo101IsReplacedBy100) {
  const struct {
    double in, out;
  } cases[] = {{9.99, 100}, {101.5, 100}, {10, 10}, {101, 101}, {5, 100}, {150, 100}, {55, 55}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ClampControlTolerance(c.in), c.out) << c.in;
}

// The hundredth lets a stored value slightly below 1 count as set: 0.995 + 0.01 = 1.005 truncates
// to 1, while 0.98 + 0.01 = 0.99 truncates to 0.
TEST(MesherParameters, PileSupportFlagAddsOneHundredthAndTruncates) {
  EXPECT_EQ(PileSupportFlag(0.995), 1);
  EXPECT_EQ(PileSupportFlag(0.98), 0);
  EXPECT_EQ(PileSupportFlag(1.0), 1);
  EXPECT_EQ(PileSupportFlag(0.0), 0);
}

TEST(MesherParameters, ReadsTextValuesAndKeepsDefaultsOfMissingKeys) {
  const std::string dir = meshtest::FreshFolder("params");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    b.SetParameter(L"JcPara", L"dGridH3D", L"0.45");
    b.SetParameter(L"JcPara", L"nGrid3D", L"1");
    b.SetParameter(L"RaftCalPara", L"nDaisPileFixedBearing", L"0.995");
  });
  {
    // The inner scope ends here so that the destructor of OpenDb closes the database before it is
    // opened again for reading.
    meshtest::OpenDb m(path);
    m.db.Execute(L"delete from CalPara where strName='dKongZhi_Wucha'");
  }
  meshtest::OpenDb m(path);
  // These starting values are the defaults. The reader must leave a variable as it is when its key
  // has no row, which tol shows below.
  double soil = 0, elev = 0, fixedBearing = 0, layer = 300, tol = 100;
  int grid3D = 0;
  ReadMesherParameters(&m.db, soil, elev, fixedBearing, grid3D, layer, tol);
  EXPECT_DOUBLE_EQ(layer, 450.0);  // metres to mm
  EXPECT_EQ(grid3D, 1);
  EXPECT_EQ(PileSupportFlag(fixedBearing), 1);
  EXPECT_DOUBLE_EQ(tol, 100.0);  // row removed: default kept
}

TEST(MesherInputs, WaterproofSlabIsFoundByMainRaftIdMinus2OrStoreyMinus1) {
  const std::vector<fixtures::Point2> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  // Each positive case sets just one of the two marks, so either is enough alone. The "main" case
  // has raft id -1 and expects 0: the id must be -2, not merely negative.
  const struct {
    const char* name;
    int mainRaft, storey, expected;
  } cases[] = {{"main", -1, 0, 0}, {"plugin", -2, 0, 1}, {"storey", 3, -1, 1}, {"sub", 5, 1, 0}};
  for (const auto& c : cases) {
    const std::string dir = meshtest::FreshFolder(std::string("wp-") + c.name);
    const std::wstring path = meshtest::MakeModel(dir, [&](ModelDbBuilder& b) {
      b.AddRaft(500, -1.0, square);
      b.AddRow(L"RaftSlab", {{L"lID", 7}, {L"nMainRaftId", c.mainRaft}, {L"nCeng", c.storey}, {L"thick", 300}});
    });
    meshtest::OpenDb m(path);
    EXPECT_EQ(HasWaterproofSlab(&m.db), c.expected) << c.name;
  }
}

TEST(MesherInputs, PointFileKeepsOnlyThePointsItHolds) {
  const std::string dir = meshtest::FreshFolder("points");
  std::filesystem::create_directories(dir + "/result");
  {
    std::ofstream f(dir + "/spretobase2.dat");
    // The first line announces five points but only two lines can be read, so the result is the
    // number of points held, 2. Points are stored from index 1.
    f << "5\n100,200,0\n300.5,400,7\nbroken line\n";
  }
  MeshJob& job = Job();
  job.pointFilePath = ToWindowsPath(dir + "/spretobase2.dat").c_str();
  job.readPointFile = 1;
  EXPECT_EQ(ReadPointFile(job), 2);
  EXPECT_DOUBLE_EQ(job.pointFileX[2], 300.5);
  EXPECT_DOUBLE_EQ(job.pointFileY[1], 200.0);
  // One bad value in any of the three columns spoils its line. The bad line stands between two
  // good ones and the expected count is 1, so reading ends there instead of skipping to the third
  // point.
  for (const char* far : {"inf,200,0", "100,-nan,0", "100,200,1e13"}) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before ReadPointFile opens it.
    std::ofstream(dir + "/spretobase2.dat") << "3\n100,200,0\n" << far << "\n300,400,0\n";
    EXPECT_EQ(ReadPointFile(job), 1) << far;
  }
  // With the switch off the result is 0 although the file exists. With the switch on, a missing
  // file gives 0 as well.
  job.readPointFile = 0;
  EXPECT_EQ(ReadPointFile(job), 0);
  job.readPointFile = 1;
  job.pointFilePath = ToWindowsPath(dir + "/none.dat").c_str();
  EXPECT_EQ(ReadPointFile(job), 0);
}

namespace {

// Two nodes 6 m apart on x, one grid line between them.
void Line(ModelDbBuilder& b) {
  b.AddNode(0, 0, 0);
  b.AddNode(6000, 0, 0);
  b.AddAxis(0, 1, L"A");
  b.AddGridLine(0, 1, 0);
}

}  // namespace

TEST(MesherInputs, BeamWidthIsTheLargerOfWebAndFlange) {
  const std::string dir = meshtest::FreshFolder("beams");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    Line(b);
    const int wide = b.AddBeamDef(500, 1000, 1200);   // flange wider
    const int narrow = b.AddBeamDef(600, 900, 400);   // flange narrower
    b.AddBeam(0, wide, -1.5);
    b.AddBeam(0, narrow, -1.5);
  });
  meshtest::OpenDb m(path);
  MeshJob& job = Job();
  job.baseLevelSwitch = 1;
  ReadNodes(&m.db, job);
  ReadGridLines(&m.db, job);
  // Walls and beams share job.supportLines. The model adds no wall rows, so the two support lines
  // expected below both come from beams.
  ReadWalls(&m.db, job);
  ReadFoundationBeams(&m.db, job);
  ASSERT_EQ(job.beamCount, 2);
  EXPECT_EQ(job.beams[1].width, 1200);
  EXPECT_EQ(job.beams[2].width, 600);
  EXPECT_EQ(job.beams[2].height, 900);
  ASSERT_EQ(job.supportLineCount, 2);
  EXPECT_EQ(job.supportLines[2].beamNumber, 2);
  // Node numbers count from 0 as in the model, while beams and support lines are stored from index
  // 1.
  EXPECT_EQ(job.supportLines[1].startNode, 0);
  EXPECT_EQ(job.supportLines[1].endNode, 1);
}

TEST(MesherInputs, WallEccentricityIsNotApplied) {
  const std::string dir = meshtest::FreshFolder("walls");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    Line(b);
    // The two rows differ only in "ec", 200 and 0, and both must end with offset 0. A beam number
    // of -1 tells a wall's support line from a beam's.
    b.AddRow(L"app_wall", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 0}, {L"ngrid", 0}, {L"ec", 200}});
    b.AddRow(L"app_wall", {{L"nbg", 0}, {L"ned", 1}, {L"kind", 0}, {L"ngrid", 0}, {L"ec", 0}});
  });
  meshtest::OpenDb m(path);
  MeshJob& job = Job();
  ReadNodes(&m.db, job);
  ReadGridLines(&m.db, job);
  ReadWalls(&m.db, job);
  ASSERT_EQ(job.wallCount, 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(job.supportLines[k].offset, 0);
    EXPECT_EQ(job.supportLines[k].beamNumber, -1);
    EXPECT_EQ(job.supportLines[k].gridLine, 0);
  }
}

TEST(MesherInputs, PostCastStripOf301IsCutWithHalfWidth150) {
  const std::string dir = meshtest::FreshFolder("strip");
  const std::wstring path = meshtest::MakeModel(dir, [](ModelDbBuilder& b) {
    // The raft reaches 1000 mm past both ends of the strip axis, so its edge does not shorten the
    // 8000 mm length used for the expected area.
    const int raft = b.AddRaft(600, -1.6, {{-1000, -1000}, {9000, -1000}, {9000, 9000}, {-1000, 9000}});
    b.AddPostCastStrip(raft, 301, {{0, 4000}, {8000, 4000}});
  });
  meshtest::OpenDb m(path);
  MeshJob& job = Job();
  job.baseLevelSwitch = 0;
  ReadPostCastStrips(&m.db, job);
  ASSERT_EQ(job.stripCount, 1);
  // The loop sums the cross products of neighbouring points, which is twice the signed area; j
  // returns to 1 after the last point to close the ring. Half of 301 is taken as 150, so the strip
  // spans 4000 - 150 to 4000 + 150, 300 mm wide. The area check also catches a strip of the right
  // width but the wrong length.
  double ymin = 1e9, ymax = -1e9, area = 0;
  const int n = job.stripPointCounts[1];
  for (int i = 1; i <= n; ++i) {
    ymin = std::min(ymin, job.stripY[i]);
    ymax = std::max(ymax, job.stripY[i]);
    const int j = i == n ? 1 : i + 1;
    area += job.stripX[i] * job.stripY[j] - job.stripX[j] * job.stripY[i];
  }
  EXPECT_NEAR(ymax - ymin, 300.0, 1e-6);
  EXPECT_NEAR(std::fabs(area) / 2, 8000.0 * 300.0, 1e-3);
}

}  // namespace mesher_inputs_test
