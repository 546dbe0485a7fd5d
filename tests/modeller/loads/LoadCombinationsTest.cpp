// The combination row, the Chinese-code generator (GB 50009-2012 3.2.3, 3.2.4, 3.2.8; GB 50011-2010
// 5.4.1) with buoyancy and anti-floating rows, and the combination settings.
#include <gtest/gtest.h>

#include "loads/LoadCombinations.h"
#include "loads/LoadZhuHeSettings.h"
#include "platform/winapi/TempDir.h"
#include "superstructure/QELCad.h"
#include "winapi/Headless.h"
#include "winapi/Profile.h"

#include <string>
#include <vector>

namespace {

double Coef(const LoadZhuHeItem& r, int slot) { return r.XiShu1[slot] * r.XiShu2[slot] * r.nFuHao[slot]; }

LoadCombSwitches Switches(int source, int deadLive, int wind, int quake, int rf, int crane, int custom = 0) {
  LoadCombSwitches s;
  const int v[7] = {source, deadLive, wind, quake, rf, crane, custom};
  for (int i = 0; i < 7; ++i) s[i] = v[i];
  return s;
}

struct Table {
  std::vector<LoadZhuHeItem> rows = std::vector<LoadZhuHeItem>(kLoadZhuHeRows);
  int count = -1;
  void Generate(const LoadCombFactors& f, const LoadCombSwitches& s, int antiFloat = 0, int lowestWater = 0,
                int merge = 0) {
    f.GenerateLoadCombinations(s, rows.data(), count, antiFloat, lowestWater, 1.0, 1.2, merge);
  }
  const LoadZhuHeItem& operator[](int i) const { return rows[static_cast<std::size_t>(i)]; }
};

LoadCombFactors NotInForce() {
  LoadCombFactors f;
  f.dBlp1 = 1.2;
  f.dBlp2 = 1.4;
  f.dBlp13 = -1;
  return f;
}

TEST(LoadZhuHeRow, EarthquakeFlagAboveOneThousandth) {
  LoadZhuHeItem r;
  InitLoadZhuHeItem(r);
  EXPECT_EQ(r.nLinearity, 1);
  for (int k = 0; k < LoadZhuHeItem::kCases; ++k) EXPECT_EQ(r.nFuHao[k], 1);
  r.XiShu1[4] = 0.0005, r.XiShu2[4] = 1.0;
  r.XiShu1[6] = -0.0005, r.XiShu2[6] = 1.0;  // signs do not enter: 0.001 exactly
  r.UpdateEarthquakeFlag();
  EXPECT_EQ(r.nEarthQuk, 0);
  r.XiShu1[5] = 0.0001, r.XiShu2[5] = 1.0;  // 0.0011
  r.UpdateEarthquakeFlag();
  EXPECT_EQ(r.nEarthQuk, 1);
  LoadZhuHeItem z;
  InitLoadZhuHeItem(z).nFuHao[4] = -1;  // a reversed term without factors
  z.UpdateEarthquakeFlag();
  EXPECT_EQ(z.nEarthQuk, 0);
}

// Row counts: families 1-14 give 22 standard and quasi-permanent and 26 basic rows with every
// switch; civil defence 2; cranes 104 + 104.
TEST(LoadCombGenerator, RowCountsBySwitches) {
  struct Case {
    LoadCombSwitches s;
    double dBlp13;
    int rows;
  };
  const Case cases[] = {
      {Switches(1, 1, 1, 1, 1, 1, 1), -1, 258}, {Switches(1, 1, 1, 1, 1, 1, 1), 1, 257},
      {Switches(2, 1, 1, 1, 1, 1, 1), 0, 257},  {Switches(1, 1, 1, 1, 0, 0), 1, 47},
      {Switches(1, 1, 1, 1, 0, 0), -1, 48},     {Switches(1, 0, 0, 0, 1, 0), 1, 2},
      {Switches(1, 0, 1, 1, 0, 1), 1, 0},       {Switches(1, 1, 0, 0, 0, 0), -1, 4},
      {Switches(0, 1, 1, 1, 1, 1), -1, 4},      {Switches(0, 0, 0, 0, 0, 0), 1, 3},
      {Switches(1, 2, 1, 1, 1, 1), 1, 2},  // a switch of 2 counts as off
  };
  for (const Case& c : cases) {
    LoadCombFactors f = NotInForce();
    f.dBlp13 = c.dBlp13;
    Table t;
    t.Generate(f, c.s);
    EXPECT_EQ(t.count, c.rows) << c.s[0] << c.s[1] << c.s[2] << c.s[3] << c.s[4] << c.s[5] << " dBlp13 " << c.dBlp13;
  }
}

TEST(LoadCombGenerator, UpperStructureRowsHoldTheirFactors) {
  Table t;
  const LoadCombFactors f;  // under the reliability standard: 1.3, 1.5, dBlp13 1
  t.Generate(f, Switches(1, 1, 1, 1, 0, 0));
  ASSERT_EQ(t.count, 47);
  // Quasi-permanent: D + 0.5 L; standard D + L.
  EXPECT_EQ(t[0].nType, 0);
  EXPECT_DOUBLE_EQ(Coef(t[0], 1), 0.5);
  EXPECT_EQ(t[1].nType, 1);
  // Family 4, second row: D + L - 0.6 WX.
  EXPECT_DOUBLE_EQ(Coef(t[6], 2), 0.6);
  EXPECT_DOUBLE_EQ(Coef(t[7], 2), -0.6);
  EXPECT_EQ(t[7].nFuHao[2], -1);
  EXPECT_GT(t[7].XiShu1[2], 0);
  // Family 6: D + 0.5 L + EX + 0.38 EV, the vertical factor in single precision.
  EXPECT_EQ(t[14].nEarthQuk, 1);
  EXPECT_DOUBLE_EQ(Coef(t[14], 4), 1.0);
  EXPECT_EQ(t[14].XiShu2[6], static_cast<double>(0.38f));
  EXPECT_NE(t[14].XiShu2[6], 0.38);
  // The 36th row: basic seismic, Ge = dBlp12 1.2: D 1.2, L 1.2·0.5, EX 1.3, EV 0.5.
  const LoadZhuHeItem& r = t[35];
  EXPECT_EQ(r.nType, 2);
  EXPECT_EQ(r.nEarthQuk, 1);
  EXPECT_DOUBLE_EQ(Coef(r, 0), 1.2);
  EXPECT_DOUBLE_EQ(Coef(r, 1), 0.6);
  EXPECT_DOUBLE_EQ(Coef(r, 4), 1.3);
  EXPECT_DOUBLE_EQ(Coef(r, 6), 0.5);
  // Family 14, fifth row: +WX with -EX; D 1.2, wind 0.2·1.5.
  const LoadZhuHeItem& w = t[43];
  EXPECT_DOUBLE_EQ(Coef(w, 2), 0.3);
  EXPECT_DOUBLE_EQ(Coef(w, 4), -1.3);
  for (int i = 0; i < t.count; ++i) {
    EXPECT_EQ(t[i].Mark_PM_SATE, 1) << i;
    for (int k = 0; k < LoadZhuHeItem::kCases; ++k)
      if (t[i].XiShu1[k] * t[i].XiShu2[k] == 0) EXPECT_EQ(t[i].nFuHao[k], 1) << i << " slot " << k;
    for (int k = 18; k < LoadZhuHeItem::kCases; ++k) EXPECT_EQ(Coef(t[i], k), 0.0);
  }
  // Wind and earthquake without cranes: 4 standard and 8 basic wind-and-earthquake rows.
  int standard = 0, basic = 0;
  for (int i = 0; i < t.count; ++i)
    if (Coef(t[i], 2) + Coef(t[i], 3) != 0 && t[i].nEarthQuk == 1) (t[i].nType == 1 ? standard : basic)++;
  EXPECT_EQ(standard, 4);
  EXPECT_EQ(basic, 8);
}

TEST(LoadCombGenerator, PlanRowsCivilDefenceAndCranes) {
  Table t;
  const LoadCombFactors f = NotInForce();
  t.Generate(f, Switches(0, 1, 1, 1, 1, 1));
  ASSERT_EQ(t.count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i].Mark_PM_SATE, 0);
  EXPECT_DOUBLE_EQ(Coef(t[2], 8), 1.2);
  EXPECT_DOUBLE_EQ(Coef(t[2], 9), 1.4);
  EXPECT_DOUBLE_EQ(Coef(t[3], 8), 1.35);
  EXPECT_DOUBLE_EQ(Coef(t[3], 9), 0.98);  // 0.7 · 1.4
  // Civil defence alone: D 1.2f + RF, D + RF, both for the nonlinear analysis.
  t.Generate(f, Switches(1, 0, 0, 0, 1, 0));
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t[0].XiShu1[0] * t[0].XiShu2[0], static_cast<double>(1.2f));
  EXPECT_EQ(t[0].nLinearity, 0);
  EXPECT_DOUBLE_EQ(Coef(t[1], 7), 1.0);
  // Cranes: family 22 (after 48 + 2 + 104 rows): D 1.2 + C1 1.4; family 27: CE1 0.5·Ge.
  t.Generate(f, Switches(1, 1, 1, 1, 1, 1));
  ASSERT_EQ(t.count, 258);
  EXPECT_DOUBLE_EQ(Coef(t[154], 10), 1.4);
  EXPECT_DOUBLE_EQ(Coef(t[157], 13), 1.4);
  // Family 23 is written with or without wind.
  Table noWind;
  noWind.Generate(f, Switches(1, 1, 0, 0, 0, 1));
  EXPECT_EQ(noWind.count, 4 + 4 + 4 + 4 + 4);
  EXPECT_DOUBLE_EQ(Coef(noWind[19], 13), 0.98);  // family 23, crane 4: 0.7 · 1.4
}

TEST(LoadCombGenerator, LowestWaterAndAntiFloatingRows) {
  Table t;
  const LoadCombFactors f = NotInForce();
  t.Generate(f, Switches(1, 1, 1, 1, 0, 0), 1, 1, 0);
  ASSERT_EQ(t.count, 48 + 28);
  EXPECT_EQ(t[0].nWaterGK, 1);
  EXPECT_EQ(t[0].dWaterXS, 1.0);
  EXPECT_EQ(t[1].dWaterXS, 1.0);  // standard: cwater_bz
  EXPECT_EQ(t[47].dWaterXS, 1.2);
  for (int i = 48; i < t.count; ++i) {
    EXPECT_EQ(t[i].nWaterGK, 2) << i;
    EXPECT_EQ(t[i].nLinearity, 0) << i;
  }
  EXPECT_EQ(t[48].nType, 1);
  EXPECT_DOUBLE_EQ(Coef(t[48], 0), 1.0);
  EXPECT_EQ(Coef(t[48], 1), 0.0);
  EXPECT_EQ(t[75].nType, 2);  // the last: B D(1·1)
  EXPECT_DOUBLE_EQ(Coef(t[75], 0), 1.0);
  EXPECT_EQ(t[75].dWaterXS, 1.2);
  // Merge 1: S, B D, B D·1.2f; plan loads with merge 0: S and the two plan basic rows.
  t.Generate(f, Switches(1, 1, 1, 1, 0, 0), 1, 0, 1);
  EXPECT_EQ(t.count, 48 + 3);
  EXPECT_EQ(Coef(t[50], 0), static_cast<double>(1.2f));
  t.Generate(f, Switches(0, 0, 0, 0, 0, 0), 1, 0, 0);
  EXPECT_EQ(t.count, 4 + 3);
  EXPECT_EQ(t[6].Mark_PM_SATE, 0);
}

// A table read again from storage gets the three anti-floating rows once; a full table none.
TEST(AddWaterCombinations, RowsAlreadyThereAreNotAddedAgainAndTheTableStopsAtItsCapacity) {
  std::vector<LoadZhuHeItem> rows(kLoadZhuHeRows);
  for (auto& r : rows) InitLoadZhuHeItem(r);
  rows[0].nType = 1, rows[0].XiShu1[0] = rows[0].XiShu2[0] = 1.0;
  rows[1].nType = 2, rows[1].XiShu1[0] = 1.0, rows[1].XiShu2[0] = 1.3;
  int count = 2;
  EXPECT_TRUE(AddWaterCombinations(rows.data(), kLoadZhuHeRows, count, 1, 1, 1, 0.9, 1.1));
  ASSERT_EQ(count, 5);
  EXPECT_EQ(rows[0].nWaterGK, 1);
  EXPECT_EQ(rows[0].dWaterXS, 0.9);
  EXPECT_EQ(rows[1].dWaterXS, 1.1);
  EXPECT_EQ(rows[3].XiShu1[0], static_cast<double>(1.2f));
  EXPECT_EQ(rows[4].nType, 1);
  EXPECT_EQ(rows[4].nWaterGK, 2);
  EXPECT_TRUE(AddWaterCombinations(rows.data(), kLoadZhuHeRows, count, 1, 1, 1, 0.9, 1.1));
  EXPECT_EQ(count, 5);  // the anti-floating rows keep their level and are not repeated
  EXPECT_EQ(rows[4].nWaterGK, 2);

  count = kLoadZhuHeRows - 1;
  for (int i = 5; i < count; ++i) rows[static_cast<std::size_t>(i)].XiShu1[1] = i;  // distinct rows
  EXPECT_TRUE(AddWaterCombinations(rows.data(), kLoadZhuHeRows, count, 1, 1, 0, 0.9, 1.1));
  EXPECT_EQ(count, kLoadZhuHeRows - 1);  // the three rows are there already at rows 2-4
  // Two of them missing, room for one: the first is added, the second refused with a message.
  rows[2].XiShu2[0] = 7;
  rows[3].XiShu2[0] = 7;
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  EXPECT_FALSE(AddWaterCombinations(rows.data(), kLoadZhuHeRows, count, 1, 1, 0, 0.9, 1.1));
  headless::SetLogSink({});
  EXPECT_EQ(count, kLoadZhuHeRows);
  EXPECT_EQ(rows[kLoadZhuHeRows - 1].XiShu1[0], 1.0);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(L"最多1000个"), std::wstring::npos);
}

class CombinationSettings : public ::testing::Test {
 protected:
  void TearDown() override { qelcad::Reset(); }
  TempDir dir;
  CString ini = dir.win(L"Dravo_0").c_str();
};

TEST_F(CombinationSettings, DefaultsFollowTheReliabilityStandard) {
  LoadCombFactors f;
  ReadCombinationFactors(ini, f);
  EXPECT_EQ(f.dBlp1, 1.3);
  EXPECT_EQ(f.dBlp2, 1.5);
  EXPECT_EQ(f.dBlp13, 1.0);
  qelcad::SetReliabilityCode(0);
  ReadCombinationFactors(ini, f);
  EXPECT_EQ(f.dBlp0, 1.35);
  EXPECT_EQ(f.dBlp1, 1.2);
  EXPECT_EQ(f.dBlp2, 1.4);
  EXPECT_EQ(f.dBlp13, -1.0);
  EXPECT_EQ(f.dBlp12, 1.2);
  WritePrivateProfileStringW(L"LoadZhuHe", L"dBlp4", L"x", ini);
  ReadCombinationFactors(ini, f);
  EXPECT_EQ(f.dBlp4, 0.0);  // text that is no number
}

TEST_F(CombinationSettings, ValueListReadShortAndWrittenWithSixEntries) {
  WritePrivateProfileStringW(L"LoadZhuHe", L"VALUE", L"1,1", ini);
  WritePrivateProfileStringW(L"LoadZhuHe", L"m_CheckWind", L"0", ini);
  LoadCombSwitches s, v;
  ReadCombinationSwitches(ini, s, v);
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 1);
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(v[i], 0) << i;
  EXPECT_EQ(s[1], 1);
  EXPECT_EQ(s[2], 0);
  EXPECT_EQ(s[5], 1);
  EXPECT_EQ(s[6], 0);
  s[0] = 2;
  WriteCombinationSettings(ini, s, v);
  wchar_t text[64] = {};
  GetPrivateProfileStringW(L"LoadZhuHe", L"VALUE", L"", text, 64, ini);
  EXPECT_EQ(std::wstring(text), L"1,1,0,0,0,0");
  EXPECT_EQ(ReadLoadSourceOption(ini), 2);
}

}  // namespace
