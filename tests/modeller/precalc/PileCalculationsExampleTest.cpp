// The pile calculations on copies of "footings" with the test soil, left in
// <build>/test-output/pile-book/ and pile-nums/: the book lines of a bored pile d 600, top −1.5 m, 15 m long
// ("pile-15m.txt"), the trial-length book, the required length and the pile numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "PileSoilFixture.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ProjectPaths.h"
#include "winapi/Headless.h"
#include "winapi/WinCrt.h"

namespace pile_calculations_example {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

void Show(const char* name, double value) { std::printf("%s = %.2f\n", name, value); }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PileCalculationsExample : public ::testing::Test {
 protected:
  void SetUp() override { headless::ClearAnswers(); }
  // A fresh copy of its own for each test (ctest runs them apart), so that the books stay.
  void Open(const char* folder) {
    project = fs::path(BuildDir()) / "test-output" / folder;
    MakePileSoilProject(project);
    SetWorkFolder(CString(ToWindowsPath(project.string()).c_str()));
  }
  void TearDown() override {
    ClearProjectPaths();
    headless::ClearAnswers();
  }
  fs::path project;
};

TEST_F(PileCalculationsExample, BoredPileBooksAndLength) {
  Open("pile-book");
  ClsCal_Pile_CZL calc;
  calc.ReadSoilSourceFlag();
  ASSERT_EQ(calc.m_dUseZivLibrary, 0.0);
  ASSERT_TRUE(calc.ReadBoreholeFile());  // "geology.txt" beside the model database
  calc.ScaleFirstLayerProperty();
  double levels[101] = {}, water = 0;
  calc.GetSoilColumn(6.0, 6.0, levels, water);

  const fs::path bookPath = project / "pile-15m.txt";
  FILE* book = _wfopen(ToWindowsPath(bookPath.string()).c_str(), L"w");
  ASSERT_NE(book, nullptr);
  double Qsk = 0, Qpk = 0, Tuk = 0;
  calc.CalcUltimateResistance(levels, 2, 0, 0.6, 0.6, 15.0, -1.5, Qsk, Qpk, Tuk, 1, book);
  std::fclose(book);
  Show("pile.Qsk", Qsk);
  Show("pile.Qpk", Qpk);
  Show("pile.Ra", Qsk / 2 + Qpk / 2);
  Show("pile.Tuk", Tuk);
  EXPECT_NEAR(Qsk, kPi * 0.6 * (76 * 8.5 + 62.5 * 6.5), 1983.44 * 1e-3);
  EXPECT_NEAR(Qpk, 1700 * kPi * 0.36 / 4, 480.66 * 1e-3);
  EXPECT_NEAR(Qsk / 2 + Qpk / 2, 1232.05, 1.23);
  EXPECT_NEAR(Tuk, kPi * 0.6 * (76 * 8.5 * 0.75 + 62.5 * 6.5 * 0.6), 1372.72 * 1e-3);
  EXPECT_NE(ReadAll(bookPath).find("计算得到总极限侧阻力标准值QSK=1983.44kN"), std::string::npos);

  // The trial book of the pile definition: one row per candidate layer, 1.20-8.50 m in the clay (from its
  // least embedment 2d, JGJ 94-2008 3.3.3(5): no pile of 0 m) and 9.40-28.50 m in the sand (1.5d into it).
  calc.AllocTrialTable();
  calc.CalcTrialLengths(2, 600, 600, -1.5, 30, 3, 6.0, 6.0, 0);
  ASSERT_EQ(calc.m_nTrialRows, 2);
  EXPECT_NEAR(calc.m_pTrialRows[0].lengthTop, 1.2, 1e-9);
  EXPECT_NEAR(calc.m_pTrialRows[0].lengthBottom, 8.5, 0.0011);
  EXPECT_NEAR(calc.m_pTrialRows[1].lengthTop, 9.4, 1e-9);
  EXPECT_NEAR(calc.m_pTrialRows[1].lengthBottom, 28.5, 0.0011);
  calc.FreeTrialTable();
  const std::string trial = ReadAll(project / "桩承载力计算书.TXT");
  EXPECT_NE(trial.find("以下过程计算极限侧阻力标准值、极限端阻力标准值，对话框内为特征值!"), std::string::npos);
  EXPECT_NE(trial.find("1.试算桩长1.20m位置"), std::string::npos);
  EXPECT_EQ(trial.find("试算桩长0.00m"), std::string::npos);
  EXPECT_NE(trial.find("2.试算桩长9.40m位置"), std::string::npos);
  EXPECT_NE(trial.find("3.试算桩长28.50m位置"), std::string::npos);

  // The length that carries F1 1000 kN: 12.02 m, rounded to 12.0 m.
  calc.ExtendBottomLayers();
  calc.GetSoilColumn(6.0, 6.0, levels, water);
  double length = 0;
  calc.FindRequiredLength(2, 0, 0.6, 0.6, length, -1.5, 1000.0, 0.0, levels);
  const double rounded = static_cast<int>(length * 10 + 0.499) / 10.0;
  Show("pile.autolen", rounded);
  EXPECT_NEAR(length, 12.02, 0.011);
  EXPECT_DOUBLE_EQ(rounded, 12.0);
}

// Rows of "TmpData" in ID order: xx, yy, zz, n2.
struct TmpRow {
  double xx, yy, zz;
  long n2;
};
std::vector<TmpRow> ReadTmpData(const fs::path& project) {
  std::vector<TmpRow> rows;
  zorDAODatabase db;
  EXPECT_TRUE(db.Open(CString(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str())));
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select xx, yy, zz, n2 from TmpData order by ID")) return rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant x, y, z, n;
    rs.GetFieldValue(0, x);
    rs.GetFieldValue(1, y);
    rs.GetFieldValue(2, z);
    rs.GetFieldValue(3, n);
    rows.push_back({x.ToDouble(), y.ToDouble(), z.ToDouble(), static_cast<long>(n.ToDouble())});
  }
  return rows;
}

TEST_F(PileCalculationsExample, PileNumbersAtTheNodesAndInAFence) {
  Open("pile-nums");
  // Every column carries D 1200 and L 400 kN; the current pile definition F1 800 kN. The standard
  // combination 1.0 D + 1.0 L needs (1200 + 400) / 800 = 2.00 piles per column.
  CalcPileNums(0, nullptr, nullptr, 0, 0);
  const auto nodes = ReadTmpData(project);
  ASSERT_EQ(nodes.size(), 9u);
  for (const TmpRow& r : nodes) {
    EXPECT_NEAR(r.zz, 2.0, 2e-3) << r.xx << "," << r.yy;
    EXPECT_EQ(r.n2, 0);
  }
  Show("pilenums.node", nodes[0].zz);
  // A fence round the columns at (0, 0) and (6000, 0): 3200 / 800 = 4 piles.
  const float xs[4] = {-500, 6500, 6500, -500}, ys[4] = {-500, -500, 500, 500};
  CalcPileNums(4, xs, ys, 0, 1);
  const auto region = ReadTmpData(project);
  ASSERT_EQ(region.size(), 1u);
  EXPECT_NEAR(region[0].zz, 4.0, 4e-3);
  EXPECT_NEAR(region[0].xx, 3000.0, 1e-3);
  const int piles = static_cast<int>(region[0].zz + 0.999);
  EXPECT_EQ(piles, 4);
  std::printf("pilenums.region = %d\n", piles);
  // Uplift piles: no column pulls, so none are needed.
  CalcPileNums(4, xs, ys, 1, 1);
  const auto uplift = ReadTmpData(project);
  ASSERT_EQ(uplift.size(), 1u);
  EXPECT_EQ(uplift[0].zz, 9999.0);  // F2 0: no uplift capacity
}

}  // namespace pile_calculations_example
