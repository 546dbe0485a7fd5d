// A raft project made from nothing but its building's superstructure files: the raft placed by
// polygon through the host, saved, meshed by the analysis plug-in and its loads balanced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "winapi/PathMap.h"

namespace raft_placement_run_test {

namespace fs = std::filesystem;

double Real(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  rs.GetFieldValue(column, v);
  return v.vt == VT_R8 ? v.dblVal : v.vt == VT_R4 ? v.fltVal : static_cast<double>(v.lVal);
}

// Sum of the plates' shoelace areas (m²) of a mesh database.
double PlateArea(const fs::path& mesh) {
  zorDAODatabase db;
  if (!db.Open(CString(ToWindowsPath(mesh.string()).c_str()))) return -1;
  std::vector<std::pair<double, double>> xy;
  zorDAORecordset pts(&db);
  pts.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  for (; !pts.IsEOF(); pts.MoveNext()) xy.emplace_back(Real(pts, L"pt0_x"), Real(pts, L"pt0_y"));
  pts.Close();
  double area = 0;
  zorDAORecordset plates(&db);
  plates.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
  for (; !plates.IsEOF(); plates.MoveNext()) {
    int n[4];
    for (int k = 0; k < 4; ++k) n[k] = static_cast<int>(Real(plates, (L"nPoint_" + std::to_wstring(k)).c_str()));
    const int corners = n[3] < 0 ? 3 : 4;
    for (int k = 0; k < corners; ++k) {
      const auto& a = xy.at(static_cast<std::size_t>(n[k]));
      const auto& b = xy.at(static_cast<std::size_t>(n[(k + 1) % corners]));
      area += 0.5 * (a.first * b.second - b.first * a.second);
    }
  }
  plates.Close();
  db.Close();
  return area / 1e6;
}

TEST(RaftPlacementRun, NewRaftProjectPlacedByPolygonIsMeshedAndBalanced) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "raft";
  fs::create_directories(folder / "中间数据");
  const fs::path example = ExampleProject("raft");
  fs::copy_file(example / "raft.qel", folder / "raft.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", folder / "中间数据" / "dsnjc.data");
  std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                       "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK\n"
                                       "answer -1000,-1000\nanswer 13000,-1000\nanswer 13000,13000\nanswer -1000,13000\n"
                                       "answer enter\ndravo_save\n"
                                       "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nEqualCheck\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select thick from RaftSlab"), 600);
    EXPECT_NEAR(db.Number(L"select BotElevat from RaftSlab"), -1.6, 1e-9);
    EXPECT_EQ(db.Number(L"select isBGAbs from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select nMainRaftId from RaftSlab"), -1);
    const std::vector<std::pair<double, double>> corners{{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
    EXPECT_EQ(db.Points(L"select ptx, pty from RaftCornerPoint order by ID"), corners);
  }
  // 14 m × 14 m of plates.
  EXPECT_NEAR(PlateArea(folder / "基础计算及结果输出" / "Dravo_1.MDB"), 196.0, 1e-6);
  // Dead 6 × 1200 + 2 × 6 m × 150 kN/m, live 6 × 400 + 2 × 6 m × 30 kN/m.
  std::ifstream in(folder / "基础计算及结果输出" / "QEL-F平衡校核.out");
  std::stringstream text;
  text << in.rdbuf();
  const std::string balance = text.str();
  std::vector<double> upper;
  for (std::size_t at = balance.find("上部荷载"); at != std::string::npos; at = balance.find("上部荷载", at + 1))
    upper.push_back(std::stod(balance.substr(at + std::string("上部荷载").size())));
  ASSERT_GE(upper.size(), 2u) << balance;
  EXPECT_NEAR(upper[0], 9000.0, 0.05);
  EXPECT_NEAR(upper[1], 2760.0, 0.05);
}

}  // namespace raft_placement_run_test
