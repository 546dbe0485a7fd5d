// The pile calculations on a copy of "footings" with the test soil, left in
// <build>/test-output/pile-book/: the book lines of a bored pile d 600, top −1.5 m, 15 m long
// ("pile-15m.txt"), the trial-length book, the required length and the pile numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "PileSoilFixture.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "shell/ProjectPaths.h"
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
  void SetUp() override {
    headless::ClearAnswers();
    project = fs::path(BuildDir()) / "test-output" / "pile-book";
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

  // The trial book of the pile definition: one row per candidate layer, 0-8.50 m in the clay and
  // 8.50-28.50 m in the sand.
  calc.AllocTrialTable();
  calc.CalcTrialLengths(2, 600, 600, -1.5, 30, 3, 6.0, 6.0, 0);
  ASSERT_EQ(calc.m_nTrialRows, 2);
  EXPECT_NEAR(calc.m_pTrialRows[0].lengthTop, 0.0, 1e-9);
  EXPECT_NEAR(calc.m_pTrialRows[0].lengthBottom, 8.5, 0.0011);
  EXPECT_NEAR(calc.m_pTrialRows[1].lengthTop, 8.5, 1e-9);
  EXPECT_NEAR(calc.m_pTrialRows[1].lengthBottom, 28.5, 0.0011);
  calc.FreeTrialTable();
  const std::string trial = ReadAll(project / "桩承载力计算书.TXT");
  EXPECT_NE(trial.find("以下过程计算极限侧阻力标准值、极限端阻力标准值，对话框内为特征值!"), std::string::npos);
  EXPECT_NE(trial.find("1.试算桩长0.00m位置"), std::string::npos);
  EXPECT_NE(trial.find("2.试算桩长8.50m位置"), std::string::npos);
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

}  // namespace pile_calculations_example
