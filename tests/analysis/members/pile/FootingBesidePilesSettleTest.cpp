// A footing beside a piled raft whose pile tops lie below the footing's base: the footing's settlement
// layers above the pile tops take only the footing's own load (GB 50007-2011 5.3.5, Appendix K), the
// piles' Mindlin stress acting below their tops only (JGJ 94-2008 Appendix F).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

namespace footing_beside_piles_settle_test {

namespace fs = std::filesystem;
using namespace fixtures;

// Corner coefficient of a uniformly loaded rectangle a × b at depth z (GB 50007-2011 Appendix K.0.1).
double Corner(double a, double b, double z) {
  const double r = std::sqrt(a * a + b * b + z * z);
  return (a * b * z * (a * a + b * b + 2.0 * z * z) / ((a * a + z * z) * (b * b + z * z) * r) +
          std::atan(a * b / (z * r))) /
         (2.0 * std::numbers::pi);
}

// Clay, Es 8 MPa, γ 19 kN/m³, to −45 m under three boreholes round the plan; water at −40 m.
const char* kGeology =
    "3 1 1 0.0 0 0 0\n"
    "1 1 2 3\n"
    "4\n"
    "1 -20 -20 0.0 -40.0\n"
    "1 -45.0 8.0 19.0 0.5 15.0 25.0\n"
    "2 40 -20 0.0 -40.0\n"
    "1 -45.0 8.0 19.0 0.5 15.0 25.0\n"
    "3 10 40 0.0 -40.0\n"
    "1 -45.0 8.0 19.0 0.5 15.0 25.0\n"
    "Fs,Fp\n"
    "1 50 2000 0 8.0 19.0 15.0 25.0 0.5\n";

// DJ-1: 3000 × 3000 × 800 at (0, 0), bottom −2.0 m, dead 800, live 250 kN. Quasi-permanent D + 0.5L:
// (925 + 3 × 3 × 0.8 × 25) / 9 = 122.78 kPa, pc = 19 × 2.0 = 38.0, P0 = 84.78 kPa. Under its centre at
// the middle of a sub-layer z below the base: σ = 4 α(1.5, 1.5, z) P0. Beside it a 4 × 4 m raft, 800 mm,
// bottom −6.0 m, under a column of dead 3000 kN at (6 m, 0) on four 600 mm piles 15 m long at ±1 m.
TEST(FootingBesidePilesSettle, LayersAboveThePileTopsTakeTheFootingsOwnLoadOnly) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "beside";
  const std::wstring w = ToWindowsPath(project.string());
  CreateDirectoryW(w.c_str(), nullptr);
  CreateDirectoryW((w + L"\\" + kResultFolder).c_str(), nullptr);
  ModelDbBuilder b;
  ASSERT_TRUE(b.Create(ToWindowsPath(VezaBinDir() + "/qeljc") + L"\\ZIZAZEDU.mdb", w + L"\\Dravo_0.MDB"));
  const int column = b.AddColumnDef(600, 600);
  const int a = b.AddNode(0.0, 0.0), c = b.AddNode(6000.0, 0.0);
  b.AddGridLine(a, c, b.AddAxis(a, c, L"A"));
  b.AddColumn(a, column);
  b.AddColumn(c, column);
  b.AddFooting(a, b.AddFootingDef({{3000, 3000, 800}}), -2.0);
  b.AddRaft(800, -6.0, {{4000, -2000}, {8000, -2000}, {8000, 2000}, {4000, 2000}});
  const int pile = b.AddPileDef(600, 2000.0);
  for (const Point2& p : {Point2{5000, -1000}, Point2{7000, -1000}, Point2{7000, 1000}, Point2{5000, 1000}})
    b.AddPile(p.x, p.y, pile, 15.0);
  b.SetNodeLoad(a, Dead, N, 800.0);
  b.SetNodeLoad(a, Live, N, 250.0);
  b.SetNodeLoad(c, Dead, N, 3000.0);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  b.SetLoadChoice({0, 1, 0, 0, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.3}, {Live, 1.5}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  b.SetGeologyFile(kGeologyFile);
  ASSERT_TRUE(b.Finish());
  std::ofstream(project / "geology.txt") << kGeology;

  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " BaseGenData BaseAnalysis Txt_jccj", status);
  ASSERT_EQ(status, 0) << out;
  std::ifstream in(project / "基础计算及结果输出" / "QEL-F沉降.out", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("DJ-1") == std::string::npos) ++at;
  ASSERT_LT(at, lines.size()) << out;
  double p0 = -1.0;
  std::vector<std::pair<double, double>> layers;  // thickness, stress
  for (std::size_t i = at + 1; i < lines.size() && lines[i].find("s=") == std::string::npos; ++i) {
    const std::string& line = lines[i];
    if (const std::size_t k = line.find("P0="); k != std::string::npos) p0 = std::stod(line.substr(k + 3));
    if (line.rfind("  (", 0) != 0) continue;
    std::istringstream row(line.substr(line.find(')') + 1));
    double es = 0, h = 0, sigma = 0;
    row >> es >> h >> sigma;
    layers.emplace_back(h, sigma);
  }
  EXPECT_NEAR(p0, 84.78, 0.05);
  double top = 0.0;
  int checked = 0;
  for (const auto& [h, sigma] : layers) {
    const double z = top + h / 2.0;
    top += h;
    if (2.0 + z >= 6.0) break;  // the pile tops
    SCOPED_TRACE(z);
    EXPECT_NEAR(sigma, 4.0 * Corner(1.5, 1.5, z) * 84.78, 0.06);
    ++checked;
  }
  EXPECT_GE(checked, 5) << out;
}

}  // namespace footing_beside_piles_settle_test
