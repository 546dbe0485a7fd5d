// Single-pile ultimate resistances by JGJ 94-2008 against hand calculations, the trial-length
// book, the required length and the edge cases of the layer walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "hostapi/VezaHost.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "PileSoilFixture.h"
#include "common/ReportText.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ProjectPaths.h"
#include "winapi/WinCrt.h"

namespace pile_resistance_test {

constexpr double kPi = 3.14159265358979323846;

// The book is written into the project folder; the soil file is the one the model names.
struct BookFolder {
  explicit BookFolder(const TempDir& dir) {
    SetWorkFolder(CString(dir.win().c_str()));
    g_CalZivFilePath = CString(dir.win(L"geology.txt").c_str());
  }
  ~BookFolder() {
    ClearProjectPaths();
    g_CalZivFilePath.Empty();
  }
};

// The test soil on a calculation object: clay IL 0.4 to −10 m, medium sand N 20 to −30 m.
struct TestSoil {
  TestSoil() {
    const CString path(dir.win(L"geology.txt").c_str());
    dir.write("geology.txt", PileTestGeologyText());
    EXPECT_TRUE(calc.ReadBoreholeFile(path));
    calc.GetSoilColumn(6.0, 6.0, levels, water);
  }
  // Ra, Qsk, Qpk, Tuk of a pile; the book lines into `book` when asked.
  void Resist(int kind, double d, double D, double L, double top, std::string* book = nullptr) {
    FILE* f = nullptr;
    const std::wstring name = dir.win(L"book.txt");
    if (book != nullptr) f = _wfopen(name.c_str(), L"w");
    calc.CalcUltimateResistance(levels, kind, 0, d, D, L, top, Qsk, Qpk, Tuk, book ? 1 : 0, f);
    if (f != nullptr) {
      std::fclose(f);
      std::ifstream in(dir.native() + "/book.txt", std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      *book = s.str();
    }
  }
  TempDir dir;
  ClsCal_Pile_CZL calc;
  double levels[101] = {}, water = 0;
  double Qsk = 0, Qpk = 0, Tuk = 0;
};

TEST(PileResistance, BoredPileInTheTestSoilMatchesTheHandValues) {
  TestSoil s;
  std::string book;
  s.Resist(2, 0.6, 0.6, 15.0, -1.5, &book);
  // qsk 76 (clay 0.25 < IL ≤ 0.5, bored 68-84) over 8.5 m, 62.5 (medium sand N 20, 53-72) over 6.5 m.
  const double Qsk = kPi * 0.6 * (76 * 8.5 + 62.5 * 6.5);
  const double Qpk = 1700 * kPi * 0.36 / 4;  // medium sand, bored, 15 ≤ l < 30: 1500-1900
  const double Tuk = kPi * 0.6 * (76 * 8.5 * 0.75 + 62.5 * 6.5 * 0.6);
  EXPECT_NEAR(Qsk, 1983.44, 0.01);
  EXPECT_NEAR(s.Qsk, Qsk, Qsk * 1e-6);
  EXPECT_NEAR(s.Qpk, Qpk, Qpk * 1e-6);
  EXPECT_NEAR(s.Tuk, Tuk, Tuk * 1e-6);
  EXPECT_NEAR(s.Qsk / 2 + s.Qpk / 2, 1232.05, 0.01);
  EXPECT_NE(book.find("计算得到总极限侧阻力标准值QSK=1983.44kN"), std::string::npos);
  EXPECT_NE(book.find("计算得到总极限端阻力标准值QPK=480.66kN"), std::string::npos);
  EXPECT_NE(book.find("    计算深度0.00——-10.00m\r\n"), std::string::npos);  // text mode: CR LF
  EXPECT_NE(book.find("土的名称    黏性土  液性指数IL=0.40  qsk=76kPa(表5.3.5-1)"), std::string::npos);
  // The sand tip layer: its blow count N, the qsk its side term takes (62.5, printed to the even 62) and
  // the one qpk its end term takes (a 600 pile: Table 5.3.5-2, not the large-diameter Table 5.3.6-1).
  EXPECT_NE(book.find("土的名称      中砂  标准贯入击数N=20  qsk=62kPa(表5.3.5-1)  qpk=1700kPa(表5.3.5-2)\r\n"),
            std::string::npos)
      << book;
  EXPECT_EQ(book.find("表5.3.6-1"), std::string::npos) << book;
  // Without book lines the results are the same.
  const double qsk = s.Qsk;
  s.Resist(2, 0.6, 0.6, 15.0, -1.5);
  EXPECT_DOUBLE_EQ(s.Qsk, qsk);
}

// Uplift, JGJ 94-2008 5.4.6 and Table 5.4.6-1: ui = πD within 5d above the tip only under an enlarged
// base; a straight pile keeps its own perimeter u there. Square 400 pile, 10 m from −1.5: clay 8.5 m
// (qsk 78, λ 0.75), sand 1.5 m within 5d = 2 m of the tip (qsk 64, λ 0.6; l = 10 > 20d = 8).
TEST(PileResistance, UpliftTakesTheEnlargedBasePerimeterOnlyUnderAnEnlargedBase) {
  TestSoil s;
  std::string book;
  s.Resist(1, 0.4, 0.4, 10.0, -1.5, &book);
  EXPECT_NEAR(s.Tuk, 1.6 * 78 * 8.5 * 0.75 + 1.6 * 64 * 1.5 * 0.6, 1e-6);  // 887.76, not 867.98 with π·0.4
  EXPECT_NEAR(s.Tuk, 887.76, 0.005);
  EXPECT_EQ(book.find("桩周长ui=1.26m"), std::string::npos) << book;
  // A bored 600 pile on a 1000 base: the sand's 1.5 m (within 5d = 3 m) takes π·1.0, the clay u = π·0.6.
  s.Resist(2, 0.6, 1.0, 10.0, -1.5, &book);
  EXPECT_NE(book.find("桩周长ui=3.14m  桩长li=1.50m"), std::string::npos) << book;
  EXPECT_NE(book.find("桩周长ui=1.88m  桩长li=8.50m"), std::string::npos) << book;
}

// JGJ 94-2008 5.4.6-1 Tuk = Σ λi·qsik·ui·li takes no side size factor ψsi: a bored 1000 pile of 15 m
// from −1.5 (l/d = 15 < 20, the small λ of Table 5.4.6-2): clay 8.5 m, qsk 76, λ 0.7; sand 6.5 m, qsk 62.5,
// λ 0.5: Tuk = π × 1.0 × (76 × 8.5 × 0.7 + 62.5 × 6.5 × 0.5) = 2058.76 kN (ψsi 0.956 and 0.928 would give
// 1951.0).
TEST(PileResistance, UpliftOfALargeBoredPileTakesNoSideSizeFactor) {
  TestSoil s;
  s.Resist(2, 1.0, 1.0, 15.0, -1.5);
  EXPECT_NEAR(s.Tuk, kPi * (76 * 8.5 * 0.7 + 62.5 * 6.5 * 0.5), 1e-6);
  EXPECT_NEAR(s.Tuk, 2058.76, 0.005);
}

// A tip on the clay/sand bound (−10 m) bears on the sand, and its line prints the end value it uses.
// Bored, l 8.5 m (l < 10), medium sand N 20: qpk 850-1050 → 950 (Table 5.3.5-2); Qpk = 950 × π × 0.6²/4 =
// 268.61 kN, not the clay's 850 above the bound.
TEST(PileResistance, TipOnALayerBoundBearsOnTheLayerBelow) {
  TestSoil s;
  std::string book;
  s.Resist(2, 0.6, 0.6, 8.5, -1.5, &book);
  EXPECT_NEAR(s.Qpk, 950 * kPi * 0.36 / 4, 1e-6);
  EXPECT_NE(book.find("qpk=950kPa(表5.3.5-2)\r\n"), std::string::npos) << book;
  EXPECT_EQ(book.find("qpk=850kPa"), std::string::npos) << book;
}

// The tip layer's line names the qpk the end term takes. Underwater bored 800 on the clay/sand bound bears on
// the sand: Table 5.3.5-2 (medium sand N 20, l < 10: 850-1050 → 950), Qpk = 950 × ψp × π·0.8²/4 with
// ψp = (0.8/0.8)^(1/3) = 1; dry-bored, Table 5.3.6-1 (medium sand 15 < N ≤ 30: 2700). A precast 400
// square pile of 5 m (tip in the clay, class 1, 0.25 < IL ≤ 0.75: 1500-2300 → 1900 of Table 5.3.5-2):
// Qpk = 1900 × 0.16 = 304 kN, no large-diameter line. Given values print without a table; gravel's
// index is the heavy dynamic blow count N63.5 (Tables 5.3.5-1, 5.3.5-2), not the SPT N.
TEST(PileResistance, TipLayerLinePrintsTheEndResistanceItUses) {
  {
    TestSoil s;
    std::string book;
    s.Resist(2, 0.8, 0.8, 8.5, -1.5, &book);
    EXPECT_NEAR(s.Qpk, 950 * kPi * 0.64 / 4, 1e-6);
    EXPECT_NE(book.find("qpk=950kPa(表5.3.5-2)\r\n"), std::string::npos) << book;
    s.Resist(4, 0.8, 0.8, 8.5, -1.5, &book);
    EXPECT_NEAR(s.Qpk, 2700 * kPi * 0.64 / 4, 1e-6);
    EXPECT_NE(book.find("qpk=2700kPa(表5.3.6-1)\r\n"), std::string::npos) << book;
    s.Resist(1, 0.4, 0.4, 5.0, -1.5, &book);
    EXPECT_NEAR(s.Qpk, 1900 * 0.16, 1e-6);
    EXPECT_NE(book.find("液性指数IL=0.40  qsk=78kPa(表5.3.5-1)  qpk=1900kPa(表5.3.5-2)\r\n"), std::string::npos) << book;
    EXPECT_EQ(book.find("表5.3.6-1"), std::string::npos) << book;
  }
  // Silt (e 0.8) with a given qpk 2500 to −10 m over round gravel (N63.5 30) to −30 m.
  TempDir dir;
  dir.write("geology.txt", "1 0 2 0.0 0 0 0\n6 77\n1 0 0 0 0\n1 -10 0 19 0.8 0 0\n2 -30 0 20 30 0 0\nFs,Fp\n1 0 2500 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n");
  ClsCal_Pile_CZL calc;
  ASSERT_TRUE(calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str())));
  double levels[101] = {}, water = 0;
  calc.GetSoilColumn(0, 0, levels, water);
  const auto bookOf = [&](double L, double& Qpk) {
    FILE* f = _wfopen(dir.win(L"book.txt").c_str(), L"w");
    double Qsk = 0, Tuk = 0;
    calc.CalcUltimateResistance(levels, 1, 0, 0.4, 0.4, L, 0.0, Qsk, Qpk, Tuk, 1, f);
    std::fclose(f);
    std::ifstream in(dir.native() + "/book.txt", std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  };
  double Qpk = 0;
  std::string book = bookOf(8.0, Qpk);
  EXPECT_NEAR(Qpk, 2500 * 0.16, 1e-6);
  EXPECT_NE(book.find("孔隙比e=0.80  qsk="), std::string::npos) << book;
  EXPECT_NE(book.find("qpk=2500kPa\r\n"), std::string::npos) << book;
  EXPECT_EQ(book.find("表5.3.6-1"), std::string::npos) << book;
  book = bookOf(14.0, Qpk);
  EXPECT_NE(book.find("圆砾  重型动力触探击数N63.5=30  qsk="), std::string::npos) << book;
  EXPECT_EQ(book.find("标准贯入击数"), std::string::npos) << book;
  EXPECT_NE(book.find(ReportFormat("qpk=%.0fkPa(表5.3.5-2)\r\n", Qpk / 0.16)), std::string::npos) << book;
}

// A large bored pile (d 800): ψp of Table 5.3.6-2 is the size factor of the end resistance.
TEST(PileResistance, LargeBoredPileBookNamesTheEndResistanceSizeFactor) {
  TestSoil s;
  std::string book;
  s.Resist(2, 0.8, 0.8, 15.0, -1.5, &book);
  EXPECT_NE(book.find("大直径灌注桩端阻力尺寸效应系数ψp(表5.3.6-2)="), std::string::npos) << book;
  EXPECT_EQ(book.find("侧阻力尺寸效应系数ψp"), std::string::npos) << book;
}

TEST(PileResistance, LengthClassesAndLayersAtTheirBounds) {
  struct Case {
    int kind;
    double length;
    int cls;
  };
  const Case cases[] = {{1, 9, 1}, {1, 9.01, 2}, {5, 16, 2}, {1, 30.5, 4}, {2, 9.99, 1}, {2, 10, 2},
                        {3, 15, 3}, {2, 30, 4}, {4, 14.9, 2}, {4, 40, 3}, {7, 10, 2}, {0, 50, 1}};
  for (const Case& c : cases) {
    int cls = 0;
    ClsCal_Pile_CZL::GetPileLengthClass(c.kind, c.length, cls);
    EXPECT_EQ(cls, c.cls) << c.kind << " " << c.length;
  }
  TestSoil s;
  int top = 0, tip = 0;
  s.calc.FindTopAndTipLayers(s.levels, -1.5, -10.0, top, tip);  // a tip on a boundary is in the lower layer
  EXPECT_EQ(top, 0);
  EXPECT_EQ(tip, 1);
  s.calc.FindTopAndTipLayers(s.levels, 2.0, -5.0, top, tip);  // a top above the column
  EXPECT_EQ(top, -1);
  EXPECT_EQ(tip, 0);
}

TEST(PileResistance, PileInOneLayerAndTipJustIntoTheLayerBelow) {
  TestSoil s;
  // Entirely in the clay: li = L, end 0.25 < IL ≤ 0.5 bored class 1: 800-900.
  s.Resist(2, 0.6, 0.6, 5.0, -1.5);
  EXPECT_NEAR(s.Qsk, kPi * 0.6 * 76 * 5.0, 1e-6);
  EXPECT_NEAR(s.Qpk, 850 * kPi * 0.09, 1e-6);
  // Tip 0.05 m into the sand: no side in the sand, the end bears on it (l < 10 bored, N 20: 850-1050 → 950).
  s.Resist(2, 0.6, 0.6, 8.55, -1.5);
  EXPECT_NEAR(s.Qsk, kPi * 0.6 * 76 * 8.5, 1e-6);
  EXPECT_NEAR(s.Qpk, 950 * kPi * 0.09, 1e-6);
}

TEST(PileResistance, PrecastSquareAndTubePiles) {
  TestSoil s;
  // Precast square 400: u = 1.6, Ap = 0.16; clay qsk 78 (70-86), sand 64 (54-74), end class 2
  // (9 < l ≤ 16) of medium sand 5500-7500.
  s.Resist(1, 0.4, 0.4, 12.0, -1.5);
  EXPECT_NEAR(s.Qsk, 1.6 * (78 * 8.5 + 64 * 3.5), 1e-6);
  EXPECT_NEAR(s.Qpk, 6500 * 0.16, 1e-6);
  // Tube pile: precast columns, circular section.
  s.Resist(5, 0.4, 0.4, 12.0, -1.5);
  EXPECT_NEAR(s.Qsk, kPi * 0.4 * (78 * 8.5 + 64 * 3.5), 1e-6);
  EXPECT_NEAR(s.Qpk, 6500 * kPi * 0.04, 1e-6);
}

TEST(PileResistance, TipInALayerWithoutEndResistanceHasNone) {
  // Medium sand over mud: a tip in the mud must not borrow the sand's end resistance.
  TempDir dir;
  dir.write("geology.txt",
            "1 0 2 0.0 0 0 0\n73 2\n1 0 0 0 0\n1 -10 0 20 20 0 0\n2 -30 0 16 1 0 0\n");
  ClsCal_Pile_CZL calc;
  ASSERT_TRUE(calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str())));
  double levels[101] = {}, water = 0;
  calc.GetSoilColumn(0, 0, levels, water);
  const std::wstring name = dir.win(L"book.txt");
  FILE* f = _wfopen(name.c_str(), L"w");
  double Qsk = 0, Qpk = -1, Tuk = 0;
  calc.CalcUltimateResistance(levels, 2, 0, 0.6, 0.6, 12.0, 0.0, Qsk, Qpk, Tuk, 1, f);
  std::fclose(f);
  EXPECT_EQ(Qpk, 0.0);
  // Side: sand 62.5 over 10 m, mud 15 (12-18) over 2 m.
  EXPECT_NEAR(Qsk, kPi * 0.6 * (62.5 * 10 + 15 * 2), 1e-6);
  std::ifstream in(dir.native() + "/book.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("桩端土层淤泥无端阻力，取Qpk=0"), std::string::npos);
}

TEST(PileResistance, RequiredLengthReachesTheTargetWithinTheLengthClass) {
  TestSoil s;
  s.calc.ExtendBottomLayers();
  s.calc.GetSoilColumn(6.0, 6.0, s.levels, s.water);
  double length = 0;
  s.calc.FindRequiredLength(2, 0, 0.6, 0.6, length, -1.5, 1000.0, 0.0, s.levels);
  // In the sand, class 2 (1100-1500): π·0.6·(646 + 62.5(L − 8.5))/2 + 1300·π·0.09/2 = 1000.
  const double hand = 8.5 + ((2000 - 1300 * kPi * 0.09) / (kPi * 0.6) - 646) / 62.5;
  EXPECT_NEAR(hand, 12.02, 0.005);
  EXPECT_NEAR(length, hand, 0.011);
  EXPECT_NEAR(static_cast<int>(length * 10 + 0.499) / 10.0, 12.0, 1e-9);
  // An anchor rod is sized by its uplift target.
  length = 0;
  s.calc.FindRequiredLength(8, 0, 0.6, 0.6, length, -1.5, 0.0, 300.0, s.levels);
  double Qsk = 0, Qpk = 0, Tuk = 0;
  s.calc.CalcUltimateResistance(s.levels, 8, 0, 0.6, 0.6, length, -1.5, Qsk, Qpk, Tuk, 0, nullptr);
  EXPECT_NEAR(Tuk / 2, 300.0, 300.0 * 0.002);
}

TEST(PileResistance, TrialBookRowsPerCandidateLayer) {
  TestSoil s;
  BookFolder folder(s.dir);
  s.calc.AllocTrialTable();
  s.calc.CalcTrialLengths(2, 600, 600, -1.5, 30, 3, 6.0, 6.0, 0);
  ASSERT_EQ(s.calc.m_nTrialRows, 2);
  // The clay holds the pile top: its shortest trial is the least embedment of JGJ 94-2008 3.3.3(5), 2d =
  // 1.2 m, not a pile of 0 m: Ra = (π·0.6·76·1.2 + 850·π·0.3²)/2.
  EXPECT_NEAR(s.calc.m_pTrialRows[0].lengthTop, 1.2, 1e-9);
  EXPECT_NEAR(s.calc.m_pTrialRows[0].lengthBottom, 8.499, 1e-9);
  // The sand's shortest trial enters it by 1.5d = 0.9 m: 8.5 + 0.9 = 9.4 m, not a tip on its top at 8.5 m.
  // l 9.4 < 10, medium sand N 20: qpk 850-1050 → 950 (Table 5.3.5-2), qsk 62.5 over 0.9 m; uplift λ 0.7 in the
  // clay, 0.5 in the sand (l/d < 20, Table 5.4.6-2).
  EXPECT_NEAR(s.calc.m_pTrialRows[1].lengthTop, 9.4, 1e-9);
  EXPECT_NEAR(s.calc.m_pTrialRows[1].lengthBottom, 28.499, 1e-9);
  EXPECT_NEAR(s.calc.m_pTrialRows[0].RaTop, (kPi * 0.6 * 76 * 1.2 + 850 * kPi * 0.09) / 2, 1e-6);
  const double raSand = (kPi * 0.6 * (76 * 8.5 + 62.5 * 0.9) + 950 * kPi * 0.09) / 2;
  EXPECT_NEAR(raSand, 796.16, 0.005);
  EXPECT_NEAR(s.calc.m_pTrialRows[1].RaTop, raSand, 1e-6);
  EXPECT_NEAR(s.calc.m_pTrialRows[1].TuaTop, kPi * 0.6 * (76 * 8.5 * 0.7 + 62.5 * 0.9 * 0.5) / 2, 1e-6);
  EXPECT_GT(s.calc.m_pTrialRows[1].RhaBottom, 0.0);
  s.calc.FreeTrialTable();
  EXPECT_EQ(s.calc.m_pTrialRows, nullptr);
}

// A D1000 bored pile whose top the clay holds, at −1.5, −2.5 and −3.0 m: every trial row a pile that
// stands, the first from the clay's least embedment 2d = 2.0 m (JGJ 94-2008 3.3.3(5)), none of 0 m.
TEST(PileResistance, TrialInTheLayerHoldingThePileTopStartsAtItsEmbedment) {
  for (double top : {-1.5, -2.5, -3.0}) {
    SCOPED_TRACE(top);
    TestSoil s;
    BookFolder folder(s.dir);
    s.calc.AllocTrialTable();
    s.calc.CalcTrialLengths(2, 1000, 1000, top, 30, 3, 6.0, 6.0, 0);
    ASSERT_GE(s.calc.m_nTrialRows, 1);
    EXPECT_NEAR(s.calc.m_pTrialRows[0].lengthTop, 2.0, 1e-9);
    for (int r = 0; r < s.calc.m_nTrialRows; ++r) EXPECT_GT(s.calc.m_pTrialRows[r].lengthTop, 1.0) << r;
    s.calc.FreeTrialTable();
    const std::string book = s.dir.read("桩承载力计算书.TXT");
    EXPECT_EQ(book.find("试算桩长0.00m"), std::string::npos);
    EXPECT_NE(book.find("1.试算桩长2.00m位置"), std::string::npos);
  }
}

// JGJ 94-2008 3.3.3(5): every trial tip enters its bearing layer by 2d in clay, 1.5d in sand, 1d in gravel.
// An 800 pile from −1.5 m in clay to −10, medium sand to −18, cobbles to −40: the shortest trials 2 · 0.8 =
// 1.6 m, 8.5 + 1.5 · 0.8 = 9.7 m and 16.5 + 0.8 = 17.3 m (tips at −3.1, −11.2 and −18.8), none on a layer's top.
TEST(PileResistance, EveryTrialTipEntersItsLayerByItsEmbedment) {
  TempDir dir;
  dir.write("geology.txt", "1 0 3 0.0 0 0 0\n4 73 79\n1 6 6 0 -50\n1 -10 0 19 0.4 0 0\n2 -18 0 20 20 0 0\n3 -40 0 21 20 0 0\n");
  BookFolder folder(dir);
  ClsCal_Pile_CZL calc;
  ASSERT_TRUE(calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str())));
  calc.AllocTrialTable();
  calc.CalcTrialLengths(2, 800, 800, -1.5, 30, 3, 6.0, 6.0, 0);
  ASSERT_EQ(calc.m_nTrialRows, 3);
  const double tops[] = {1.6, 9.7, 17.3};
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(calc.m_pTrialRows[r].lengthTop, tops[r], 1e-9) << r;
  calc.FreeTrialTable();
  const std::string book = dir.read("桩承载力计算书.TXT");
  for (const char* line : {"1.试算桩长1.60m位置", "2.试算桩长9.70m位置", "3.试算桩长17.30m位置"})
    EXPECT_NE(book.find(line), std::string::npos) << line << book;
  for (const char* line : {"试算桩长8.50m位置", "试算桩长16.50m位置"}) EXPECT_EQ(book.find(line), std::string::npos) << line;
}

// The trial book under English: the same rows and numbers as the Chinese one, no Chinese line.
TEST(PileResistance, TrialBookInEnglishHoldsTheChineseBooksRowsAndNumbers) {
  std::string books[2];
  for (int lang : {0, 1}) {
    TestSoil s;
    BookFolder folder(s.dir);
    VezaSetLanguageCode(lang);
    s.calc.AllocTrialTable();
    s.calc.CalcTrialLengths(2, 600, 600, -1.5, 30, 3, 6.0, 6.0, 0);
    s.calc.FreeTrialTable();
    VezaSetLanguageCode(0);
    books[lang] = s.dir.read("桩承载力计算书.TXT");
  }
  const std::string& en = books[1];
  for (const char* line : {"1.Trial pile length 1.20m", "2.Trial pile length 9.40m", "3.Trial pile length 28.50m",
                           "    Levels 0.00 to -10.00m", "Clay  Liquidity index IL=0.40  qsk=76kPa(Table 5.3.5-1)",
                           "Medium sand  Standard penetration count N=20  qsk=62kPa(Table 5.3.5-1)  qpk=950kPa(Table 5.3.5-2)",
                           "    By the code's 5.2.2 Ra="})
    EXPECT_NE(en.find(line), std::string::npos) << line << "\n" << en;
  for (unsigned char c : en) EXPECT_LT(c, 0xE4) << en;  // no CJK character (UTF-8 lead bytes E4-E9)
  // Line for line the same numbers.
  const auto numbers = [](const std::string& text) {
    std::vector<std::string> v;
    std::string cur;
    for (char c : text) {
      if ((c >= '0' && c <= '9') || c == '.' || c == '-') cur += c;
      else if (!cur.empty()) v.push_back(cur), cur.clear();
    }
    return v;
  };
  const std::size_t lines0 = std::count(books[0].begin(), books[0].end(), '\n');
  EXPECT_EQ(std::count(en.begin(), en.end(), '\n'), static_cast<std::ptrdiff_t>(lines0));
  EXPECT_EQ(numbers(en), numbers(books[0]));
}

}  // namespace pile_resistance_test

namespace pile_resistance_test {

// The end resistance of the tip layer (JGJ 94-2008 5.3.5, 5.3.6): a tip on a layer boundary bears on the
// layer below; a large-diameter pile takes qpk of Table 5.3.6-1 when dry-bored, else of Table 5.3.5-2,
// with ψp = (0.8/D)^(1/3) in sand either way.
TEST(PileResistance, EndResistanceOfTheTipLayerAndItsTable) {
  struct Case {
    const char* name;
    const char* geology;
    int kind;
    double d, L, top;
    double Qpk;          // kN, by hand
    const char* table;   // the table the book names for the tip's qpk
  };
  // Clay IL 0.4 to −12, silt e 0.8 to −30.
  const char* claySilt = "1 0 2 0.0 0 0 0\n4 6\n1 0 0 0 -50\n1 -12 0 19 0.4 0 0\n2 -30 0 19 0.8 0 0\n";
  // Clay IL 0.4 to −10, medium sand N 35 to −60.
  const char* claySand = "1 0 2 0.0 0 0 0\n4 73\n1 0 0 0 -50\n1 -10 0 19 0.4 0 0\n2 -60 0 20 35 0 0\n";
  const double psiP = std::pow(0.8 / 1.0, 1.0 / 3.0);
  const Case cases[] = {
      // Bored, 10 m (class 10 ≤ l < 15), tip −12.00 on the silt: 575 (500–650), not the clay's 950 (900–1000).
      {"tip on the boundary", claySilt, 2, 0.6, 10.0, -2.0, 575.0 * kPi * 0.09, "qpk=575kPa(表5.3.5-2)"},
      {"tip 0.05 m into the silt", claySilt, 2, 0.6, 10.05, -2.0, 575.0 * kPi * 0.09, "qpk=575kPa(表5.3.5-2)"},
      // D1000 underwater bored, 38 m (l ≥ 30): medium sand dense 1900–2100 → 2000; 2000·π/4·0.9283 = 1458.20.
      {"underwater bored D1000", claySand, 2, 1.0, 38.0, 0.0, 2000.0 * kPi / 4.0 * psiP, "qpk=2000kPa(表5.3.5-2)"},
      // Dry-bored D1000: Table 5.3.6-1 medium sand N > 30: 4250; 4250·π/4·0.9283 = 3098.67.
      {"dry-bored D1000", claySand, 4, 1.0, 38.0, 0.0, 4250.0 * kPi / 4.0 * psiP, "qpk=4250kPa(表5.3.6-1)"},
  };
  EXPECT_NEAR(2000.0 * kPi / 4.0 * psiP, 1458.20, 0.005);
  EXPECT_NEAR(4250.0 * kPi / 4.0 * psiP, 3098.67, 0.005);
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("geology.txt", c.geology);
    ClsCal_Pile_CZL calc;
    ASSERT_TRUE(calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str()))) << c.name;
    double levels[101] = {}, water = 0;
    calc.GetSoilColumn(0, 0, levels, water);
    const std::wstring name = dir.win(L"book.txt");
    FILE* f = _wfopen(name.c_str(), L"w");
    double Qsk = 0, Qpk = 0, Tuk = 0;
    calc.CalcUltimateResistance(levels, c.kind, 0, c.d, c.d, c.L, c.top, Qsk, Qpk, Tuk, 1, f);
    std::fclose(f);
    EXPECT_NEAR(Qpk, c.Qpk, 1e-6) << c.name;
    std::ifstream in(dir.native() + "/book.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(c.table), std::string::npos) << c.name << "\n" << text.str();
  }
  // The tip on the boundary adds no side in the silt: clay qsk 76 (68–84) over 10 m only.
  TempDir dir;
  dir.write("geology.txt", claySilt);
  ClsCal_Pile_CZL calc;
  ASSERT_TRUE(calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str())));
  double levels[101] = {}, water = 0;
  calc.GetSoilColumn(0, 0, levels, water);
  double Qsk = 0, Qpk = 0, Tuk = 0;
  calc.CalcUltimateResistance(levels, 2, 0, 0.6, 0.6, 10.0, -2.0, Qsk, Qpk, Tuk, 0, nullptr);
  EXPECT_NEAR(Qsk, kPi * 0.6 * 76.0 * 10.0, 1e-6);
}

}  // namespace pile_resistance_test
