// Raft placement and edits through the host on copies of the footings example (3 × 3 nodes 6 m
// apart from (0, 0), grid lines between neighbours), each run a fresh process, so the region
// edit runs without its edit panel on the state globals' start values.
// - Enclosed area: the polygon (−1000, −1000)..(7000, 7000) holds the grid cell 0..6000; 500 mm
//   beyond it the raft is −500..6500, 7 × 7 = 49 m².
// - Region edit without the panel: adds to main rafts only. The polygon 5500..9000 × 0..3000
//   overlaps the raft and a 1 × 1 m thickened zone at 5000..6000 × 1000..2000: the raft takes the
//   union, 49 + 2.5 × 3 = 56.5 m²; the zone stays as it was.
// - Edges joined: the bottom edge (y = −500) and the added part's right edge (x = 9000) extended to
//   meet at (9000, −500): 9.5 × 3.5 + 7 × 3.5 = 57.75 m².
// - Edge parallel to a grid line: the edge x = 9000 laid 300 mm inside the grid line x = 12000, at
//   x = 11700: 12.2 × 3.5 + 7 × 3.5 = 67.2 m².
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"

namespace raft_edit_run_test {

using Pts = std::vector<std::pair<double, double>>;

double Area(const Pts& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& [x1, y1] = p[i];
    const auto& [x2, y2] = p[(i + 1) % p.size()];
    a += x1 * y2 - x2 * y1;
  }
  return a / 2 / 1e6;
}

const char* const kPlaced =
    "label DRAVO_BUILDING\ndravo_read\n"
    "dravo_raft_app\ndialog 13035=1 3061=500 3063=600 13032=1 3062=-1.6 IDOK\n"
    "answer -1000,-1000\nanswer 7000,-1000\nanswer 7000,7000\nanswer -1000,7000\nanswer enter\n";
const char* const kAdded =
    "dravo_raft_edit_regionnew\n"
    "answer 5500,0\nanswer 9000,0\nanswer 9000,3000\nanswer 5500,3000\nanswer enter\nanswer esc\n";
const char* const kJoined = "dravo_raft_edit_stretch\nanswer 3000,-500\nanswer 9000,1500\nanswer esc\n";

class RaftEditRun : public ::testing::Test {
 protected:
  // The footings example copied, the script run and saved; the model database's path.
  std::filesystem::path Run(const std::string& script) {
    const std::filesystem::path folder = std::filesystem::path(copy.native()) / ("footings" + std::to_string(++runs));
    CopyExample("footings", folder);
    std::ofstream(folder / "run.vzs") << script << "dravo_save\n";
    int status = -1;
    const std::string out = RunVeza("--project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
    EXPECT_EQ(status, 0) << out;
    return folder / "Dravo_0.MDB";
  }
  static Pts Corners(ModelDbQuery& db, int raft) {
    return db.Points((L"select ptx, pty from RaftCornerPoint where RaftID = " + std::to_wstring(raft) + L" order by ID").c_str());
  }
  TempDir copy;
  int runs = 0;
};

TEST_F(RaftEditRun, EnclosedAreaPlacementAndRegionAddOnTheMainRaftOnly) {
  {
    ModelDbQuery db(Run(kPlaced));
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    EXPECT_EQ(Corners(db, 1), (Pts{{-500, -500}, {6500, -500}, {6500, 6500}, {-500, 6500}}));
    EXPECT_NEAR(Area(Corners(db, 1)), 49.0, 1e-9);
  }
  ModelDbQuery db(Run(std::string(kPlaced) +
                      "dravo_raft_app_thick\ndialog 13032=1 13035=1 IDOK\n"
                      "answer 5000,1000\nanswer 6000,1000\nanswer 6000,2000\nanswer 5000,2000\nanswer enter\n" +
                      kAdded));
  ASSERT_EQ(db.Number(L"select count(*) from RaftSlab"), 2);
  EXPECT_EQ(db.Number(L"select nMainRaftId from RaftSlab where ID = 1"), -1);
  EXPECT_EQ(Corners(db, 1), (Pts{{-500, -500}, {6500, -500}, {6500, 0}, {9000, 0}, {9000, 3000}, {6500, 3000},
                                 {6500, 6500}, {-500, 6500}}));
  EXPECT_NEAR(Area(Corners(db, 1)), 56.5, 1e-9);
  EXPECT_EQ(db.Number(L"select nCeng from RaftSlab where ID = 2"), 1);
  EXPECT_EQ(Corners(db, 2), (Pts{{5000, 1000}, {6000, 1000}, {6000, 2000}, {5000, 2000}}));
}

TEST_F(RaftEditRun, EdgesJoinedAndAnEdgeLaidParallelToAGridLine) {
  const std::string edited = std::string(kPlaced) + kAdded + kJoined;
  {
    ModelDbQuery db(Run(edited));
    EXPECT_EQ(Corners(db, 1),
              (Pts{{-500, -500}, {9000, -500}, {9000, 3000}, {6500, 3000}, {6500, 6500}, {-500, 6500}}));
    EXPECT_NEAR(Area(Corners(db, 1)), 57.75, 1e-9);
  }
  ModelDbQuery db(Run(edited + "dravo_raft_edit_parallel\nanswer 300\nanswer 9000,1500\npick at 12000,3000\nanswer esc\n"));
  EXPECT_EQ(Corners(db, 1),
            (Pts{{-500, -500}, {11700, -500}, {11700, 3000}, {6500, 3000}, {6500, 6500}, {-500, 6500}}));
  EXPECT_NEAR(Area(Corners(db, 1)), 67.2, 1e-9);
}

}  // namespace raft_edit_run_test
