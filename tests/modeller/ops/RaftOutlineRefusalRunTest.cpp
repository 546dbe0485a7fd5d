// Raft openings and thickened zones whose outline places nothing, or that lie across the raft's
// edge or are impossible, polygons of too many vertices and a lift pit's impossible slope, through the host on copies of "raft" (a 14 × 14 m raft from −1000 to
// 13000 on the 6 m grid 0..12000): each command fails with its reason in the session's language and
// leaves the model database as the read wrote it, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/FileBytes.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"

namespace raft_outline_refusal_run_test {

namespace fs = std::filesystem;

// Runs "dravo_read", the script and "dravo_save" on a fresh copy of "raft" (--keep-going: the save
// runs after a failed command); the output, the exit status in status.
std::string RunOnRaft(const fs::path& folder, const std::string& script, const std::string& options, int& status) {
  CopyExample("raft", folder);
  std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n" << script << "dravo_save\n";
  return RunVeza(options + " --keep-going --project " + folder.string() + " --script " + (folder / "run.vzs").string(),
                 status);
}

std::string Points(const std::vector<const char*>& points) {
  std::string out;
  for (const char* p : points) out += std::string("answer ") + p + "\n";
  return out + "answer enter\n";
}

std::string Box(int x0, int y0, int x1, int y1) {
  const std::string a = std::to_string(x0), b = std::to_string(y0), c = std::to_string(x1), d = std::to_string(y1);
  return Points({(a + "," + b).c_str(), (c + "," + b).c_str(), (c + "," + d).c_str(), (a + "," + d).c_str()});
}

constexpr const char* kHoleDrawn = "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\n";
constexpr const char* kHoleFence = "dravo_raft_app_hole\ndialog 13031=1 3061=0 IDOK\n";
constexpr const char* kHoleCircle = "dravo_raft_app_hole\ndialog 13032=1 13034=1 IDOK\ndialog -\n";
constexpr const char* kZoneDrawn = "dravo_raft_app_thick\ndialog 13032=1 13035=1 13033=1 3064=500 IDOK\n";
constexpr const char* kZoneFence = "dravo_raft_app_thick\ndialog 13031=1 3061=0 13033=1 3064=500 IDOK\n";
constexpr const char* kZoneCircle = "dravo_raft_app_thick\ndialog 13032=1 13036=1 13033=1 3064=500 IDOK\ndialog -\n";

// The Chinese texts stand in ModelEditsRun's table; here the English ones, and the thickness H.
TEST(RaftOutlineRefusalRun, OutlinesThatPlaceNothingOrLieOffTheRaftFailWithTheirReason) {
  const std::string line = Points({"2000,2000", "3000,3000", "4000,4000"});
  // Inside the grid cell 0..6000 × 0..6000: the fence encloses no cell.
  const std::string fence = Box(2000, 2000, 2500, 2500);
  // The circle panel as it opened (inscribed in the box of the two points): r = 100 mm.
  const std::string small = "answer 2000,2000\nanswer 2200,2200\n";
  const std::string en = "--lang en";
  // A raft drawn with 501 vertices on a circle of 5 m beside the raft: one more than a polygon may have.
  std::vector<std::string> round;
  for (int i = 0; i < 501; ++i) {
    const double a = 2.0 * 3.14159265358979 * i / 501;
    round.push_back(std::to_string(static_cast<int>(std::lround(30000 + 5000 * std::cos(a)))) + "," +
                    std::to_string(static_cast<int>(std::lround(30000 + 5000 * std::sin(a)))));
  }
  std::vector<const char*> roundPoints;
  for (const std::string& p : round) roundPoints.push_back(p.c_str());
  const std::string manyVertices =
      "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK\n" + Points(roundPoints);
  const struct {
    const char* name;
    std::string script;
    const char* reason;
    std::string options;
  } cases[] = {
      {"raft of 501 vertices", manyVertices, "多边形顶点数不能超过500个!", ""},
      // The region edits (the panel's and the tool bar's) take a polygon of the same limit.
      {"region edit of 501 vertices", "dravo_raft_edit_regionnew\n" + Points(roundPoints), "多边形顶点数不能超过500个!", ""},
      {"region edit of 501 vertices, English", "dravo_raft_edit_regionnew\n" + Points(roundPoints),
       "A polygon may have at most 500 vertices!", en},
      {"region panel edit of 501 vertices", "dravo_raft_edit_region\n" + Points(roundPoints), "多边形顶点数不能超过500个!", ""},
      // A lift pit's side slope within 0 to 100 and its depth within 0 to 100000 mm, as its other fields
      // are ranged.
      {"pit of slope -1", "dravo_raft_app_elevator\ndialog 13032=1 13033=1 3011=-1 IDOK\n",
       "电梯井侧坡度             B/H：请输入一个在 0 和 100 之间的数。", ""},
      {"pit of slope 101, English", "dravo_raft_app_elevator\ndialog 13032=1 13033=1 3011=101 IDOK\n",
       "Side slope B/H: Enter a number between 0 and 100.", en},
      {"pit of depth 999999", "dravo_raft_app_elevator\ndialog 13032=1 13033=1 3064=999999 IDOK\n",
       "请输入一个在 0 和 100000 之间的整数。", ""},
      {"raft of 501 vertices, English", manyVertices, "A polygon may have at most 500 vertices!", en},
      {"opening on one line", kHoleDrawn + line, "The outline encloses 0 mm², less than 50 mm × 50 mm: nothing placed", en},
      {"zone on one line", kZoneDrawn + line, "The outline encloses 0 mm², less than 50 mm × 50 mm: nothing placed", en},
      {"opening of 1 mm", kHoleDrawn + Box(2000, 2000, 2001, 2001),
       "The outline encloses 1 mm², less than 50 mm × 50 mm: nothing placed", en},
      {"opening fence round no cell", kHoleFence + fence, "The fence encloses no area bounded by grid lines: nothing placed", en},
      {"zone fence round no cell", kZoneFence + fence, "The fence encloses no area bounded by grid lines: nothing placed", en},
      {"opening circle of 100 mm", kHoleCircle + small, "The radius must be at least 200 mm", en},
      {"zone circle of 100 mm", kZoneCircle + small, "The radius must be at least 200 mm", en},
      // 8 m² drawn, 11000..13000 of it on the raft.
      {"zone across the edge", kZoneDrawn + Box(11000, 2000, 15000, 4000),
       "The thickened zone reaches beyond the raft: 8.000 m² drawn, 4.000 m² of it on the raft; a thickened zone must lie "
       "wholly on the raft: nothing placed",
       en},
      {"zone round the whole raft", kZoneDrawn + Box(-5000, -5000, 20000, 20000),
       "The thickened zone reaches beyond the raft: 625.000 m² drawn, 196.000 m² of it on the raft", en},
      {"zone of slope -1", "dravo_raft_app_thick\ndialog 13032=1 13035=1 3011=-1 IDOK\n" + Box(2000, 2000, 4000, 4000),
       "The side slope B/H = -1 of a thickened zone cannot be below 0: nothing placed", en},
      {"zone of H 100000 mm", "dravo_raft_app_thick\ndialog 13032=1 13035=1 3064=100000 IDOK\n" + Box(2000, 2000, 4000, 4000),
       "加厚区厚度(不包括筏板) H(mm)：请输入一个在 100 和 10000 之间的整数。", ""},
      {"zone of H 100000 mm, English",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 3064=100000 IDOK\n" + Box(2000, 2000, 4000, 4000),
       "Thickness without raft H(mm): Enter an integer between 100 and 10000.", en},
  };
  TempDir dir;
  const fs::path read = fs::path(dir.native()) / "read", edited = fs::path(dir.native()) / "edited";
  int status = -1;
  RunOnRaft(read, "", "", status);
  ASSERT_EQ(status, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = RunOnRaft(edited, c.script, c.options, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    EXPECT_NE(out.find("1 failed"), std::string::npos) << out;
    EXPECT_TRUE(FileBytes(read / "Dravo_0.MDB") == FileBytes(edited / "Dravo_0.MDB"));
  }
}

// The zones the refusals leave room for: up to the raft's edge, and the raft's own outline, stored
// as drawn; the thickness H at its limit of 10000 mm.
TEST(RaftOutlineRefusalRun, ZonesInsideTheRaftAreStoredAsDrawn) {
  using Pts = std::vector<std::pair<double, double>>;
  const struct {
    std::string script;
    Pts corners;
  } cases[] = {
      {kZoneDrawn + Box(11000, 2000, 13000, 4000), {{11000, 2000}, {13000, 2000}, {13000, 4000}, {11000, 4000}}},
      {kZoneDrawn + Box(-1000, -1000, 13000, 13000), {{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}}},
      {"dravo_raft_app_thick\ndialog 13032=1 13035=1 3064=10000 3011=10 IDOK\n" + Box(2000, 2000, 4000, 4000),
       {{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const fs::path folder = fs::path(dir.native()) / "raft";
    int status = -1;
    const std::string out = RunOnRaft(folder, c.script, "", status);
    ASSERT_EQ(status, 0) << out;
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 2);
    EXPECT_EQ(db.Points(L"select ptx, pty from RaftCornerPoint where RaftID = (select lID from RaftSlab where nCeng = 1) "
                        L"order by ID"),
              c.corners);
  }
}

}  // namespace raft_outline_refusal_run_test
