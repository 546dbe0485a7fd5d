// The Eurocode (EN 1990 6.4.3.2, 6.5.3) and US (ASCE 7-16 2.3.1, 2.4.1) combination tables and the
// combination-table files "*.JCZH".
#include <gtest/gtest.h>

#include "hostapi/VezaHost.h"
#include "loads/LoadZhuHeFile.h"
#include "loads/LoadZhuHeTables.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

double TermOf(const LoadZhuHeItem& r, int slot) { return r.XiShu1[slot] * r.XiShu2[slot] * r.nFuHao[slot]; }

LoadCombSwitches EditionSwitches(int source, int deadLive, int wind, int quake) {
  LoadCombSwitches s;
  s[0] = source, s[1] = deadLive, s[2] = wind, s[3] = quake, s[4] = s[5] = 1;
  return s;
}

const double kAny[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

class EditionTables : public ::testing::Test {
 protected:
  void TearDown() override { VezaSetBuildingCodeType(0); }
  static int Eu(int method, int equation, const LoadCombSwitches& s, LoadZhuHeTableEU& t, int lowestWater = 0,
                int antiFloat = 0, int merge = 1) {
    VezaSetBuildingCodeType(1);
    StandardOptionData o;
    o.EuropeMethod = method;
    o.EuroCombEquation = equation;
    t.SetOption(o);
    t.SetSwitches(s);
    t.SetFactors(kAny, 1);
    t.SetWaterOptions(antiFloat, lowestWater, 0.9, 1.1, merge);
    t.Generate();
    return t.Count();
  }
  static int Us(const LoadCombSwitches& s, LoadZhuHeTableUS& t, int antiFloat, int lowestWater, int merge) {
    VezaSetBuildingCodeType(2);
    t.SetSwitches(s);
    t.SetFactors(kAny, 1);
    t.SetWaterOptions(antiFloat, lowestWater, 0.9, 1.1, merge);
    t.Generate();
    return t.Count();
  }
};

TEST_F(EditionTables, EurocodeRowCounts) {
  struct Case {
    int method, equation;
    LoadCombSwitches s;
    int rows;
  };
  const Case cases[] = {
      {0, 0, EditionSwitches(1, 1, 1, 1), 40}, {0, 0, EditionSwitches(1, 1, 0, 1), 8},  {0, 0, EditionSwitches(1, 0, 1, 1), 0},
      {0, 1, EditionSwitches(1, 1, 1, 1), 45}, {1, 0, EditionSwitches(2, 1, 1, 1), 48}, {2, 1, EditionSwitches(1, 1, 1, 1), 49},
      {1, 1, EditionSwitches(1, 1, 0, 1), 13}, {2, 1, EditionSwitches(1, 1, 0, 1), 13}, {0, 0, EditionSwitches(0, 0, 0, 0), 4},
      {0, 1, EditionSwitches(0, 1, 1, 1), 5},  {1, 0, EditionSwitches(0, 1, 1, 1), 4},  {2, 1, EditionSwitches(0, 0, 0, 0), 5},
      {3, 0, EditionSwitches(1, 1, 1, 1), 0},
  };
  for (const Case& c : cases) {
    LoadZhuHeTableEU t;
    EXPECT_EQ(Eu(c.method, c.equation, c.s, t), c.rows) << c.method << " " << c.equation << " " << c.s[0] << c.s[1]
                                                        << c.s[2] << c.s[3];
  }
  // Another edition: no rows.
  LoadZhuHeTableEU t;
  t.SetSwitches(EditionSwitches(1, 1, 1, 1));
  VezaSetBuildingCodeType(0);
  t.Generate();
  EXPECT_EQ(t.Count(), 0);
}

TEST_F(EditionTables, EurocodeRowsHoldTheEditionFactors) {
  LoadZhuHeTableEU t;
  ASSERT_EQ(Eu(0, 0, EditionSwitches(1, 1, 1, 1), t), 40);
  const LoadZhuHeItem* r = t.Rows();
  EXPECT_EQ(t.Factor(1), 1.35);  // the given factors are replaced
  EXPECT_DOUBLE_EQ(TermOf(r[0], 1), 0.3);
  EXPECT_EQ(r[1].XiShu1[1], static_cast<double>(1.3f));
  EXPECT_DOUBLE_EQ(TermOf(r[3], 2), -0.6 * static_cast<double>(1.3f));  // rows 3-6: +X, -X, +Y, -Y
  EXPECT_DOUBLE_EQ(TermOf(r[10], 0), 1.35);
  EXPECT_DOUBLE_EQ(TermOf(r[10], 1), 1.5);
  EXPECT_DOUBLE_EQ(TermOf(r[24], 1), 1.05);  // D 1.35, L 0.7·1.5, W 1.5
  EXPECT_EQ(r[36].nEarthQuk, 1);
  EXPECT_EQ(r[35].nEarthQuk, 0);
  EXPECT_DOUBLE_EQ(TermOf(r[39], 5), -1.0);
  // Methods 2 and 3 with 6.10a/6.10b, earthquake only: the inserted 6.10a row before B D 1.35, L 1.5; then
  // EN 1990 Table A1.2(B) with the permanent action favourable, B D 1.0, L 1.5; the seismic basic rows by
  // 6.12b, G + ψ2·Q + AEd: D 1.0, L 0.3, E 1.0 (not 1.35 G + 0.405 Q).
  LoadZhuHeTableEU m;
  ASSERT_EQ(Eu(1, 1, EditionSwitches(1, 1, 0, 1), m, 1), 13);
  const LoadZhuHeItem* q = m.Rows();
  EXPECT_EQ(q[2].nEarthQuk, 1);
  EXPECT_DOUBLE_EQ(TermOf(q[4], 4), -1.0);  // +X, +Y, -X, -Y
  EXPECT_DOUBLE_EQ(TermOf(q[6], 0), 1.35);
  EXPECT_DOUBLE_EQ(TermOf(q[6], 1), 1.05);
  EXPECT_DOUBLE_EQ(TermOf(q[7], 0), 1.35);
  EXPECT_DOUBLE_EQ(TermOf(q[7], 1), 1.5);
  EXPECT_DOUBLE_EQ(TermOf(q[8], 0), 1.0);
  EXPECT_DOUBLE_EQ(TermOf(q[8], 1), 1.5);
  EXPECT_EQ(q[8].nEarthQuk, 0);
  for (int i = 9; i < 13; ++i) {
    EXPECT_EQ(q[i].nEarthQuk, 1) << i;
    EXPECT_EQ(q[i].nType, 2) << i;
    EXPECT_DOUBLE_EQ(TermOf(q[i], 0), 1.0) << i;
    EXPECT_DOUBLE_EQ(TermOf(q[i], 1), 0.3) << i;
  }
  EXPECT_DOUBLE_EQ(TermOf(q[9], 4), 1.0);
  EXPECT_DOUBLE_EQ(TermOf(q[12], 5), -1.0);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(q[i].nWaterGK, 1) << i;
  EXPECT_EQ(q[0].dWaterXS, 1.0);
  EXPECT_EQ(q[1].dWaterXS, 0.9);
  EXPECT_EQ(q[12].dWaterXS, 1.1);
  // With wind, 6.10: every basic row at γG,sup 1.35 has its twin at γG,inf 1.0 (Table A1.2(B)), wind
  // leading (ψ0 = 0.7 on the live load) or accompanying (ψ0 = 0.6).
  LoadZhuHeTableEU w;
  ASSERT_EQ(Eu(1, 0, EditionSwitches(1, 1, 1, 0), w), 40);
  const LoadZhuHeItem* b = w.Rows() + 14;  // after the Q, S and twelve wind S rows
  const double basic[26][3] = {{1.35, 1.5, 0}, {1.0, 1.5, 0},  {1.35, 0, 1.5}, {1.35, 0, 1.5}, {1.35, 0, 1.5},
                               {1.35, 0, 1.5}, {1.0, 0, 1.5},  {1.0, 0, 1.5},  {1.0, 0, 1.5},  {1.0, 0, 1.5},
                               {1.35, 1.5, 0.9}, {1.35, 1.5, 0.9}, {1.35, 1.5, 0.9}, {1.35, 1.5, 0.9},
                               {1.35, 1.05, 1.5}, {1.35, 1.05, 1.5}, {1.35, 1.05, 1.5}, {1.35, 1.05, 1.5},
                               {1.0, 1.5, 0.9}, {1.0, 1.5, 0.9}, {1.0, 1.5, 0.9}, {1.0, 1.5, 0.9},
                               {1.0, 1.05, 1.5}, {1.0, 1.05, 1.5}, {1.0, 1.05, 1.5}, {1.0, 1.05, 1.5}};
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(b[i].nType, 2) << i;
    EXPECT_DOUBLE_EQ(TermOf(b[i], 0), basic[i][0]) << i;
    EXPECT_DOUBLE_EQ(TermOf(b[i], 1), basic[i][1]) << i;
    EXPECT_DOUBLE_EQ(std::fabs(TermOf(b[i], 2)) + std::fabs(TermOf(b[i], 3)), basic[i][2]) << i;
  }
  // The plan table of method 1, 6.10: the third row PD 1.35, PL 1.5, every row marked plan.
  LoadZhuHeTableEU p;
  ASSERT_EQ(Eu(0, 0, EditionSwitches(0, 1, 1, 1), p), 4);
  EXPECT_DOUBLE_EQ(TermOf(p.Rows()[2], 8), 1.35);
  EXPECT_DOUBLE_EQ(TermOf(p.Rows()[2], 9), 1.5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.Rows()[i].Mark_PM_SATE, 0);
  // Methods 2/3 plan 6.10a/b: PD 1.35 and PD 1.0 with PL 1.5, the 6.10a row last.
  LoadZhuHeTableEU p2;
  ASSERT_EQ(Eu(2, 1, EditionSwitches(0, 1, 1, 1), p2), 5);
  EXPECT_DOUBLE_EQ(TermOf(p2.Rows()[2], 8), 1.35);
  EXPECT_DOUBLE_EQ(TermOf(p2.Rows()[3], 8), 1.0);
  EXPECT_DOUBLE_EQ(TermOf(p2.Rows()[3], 9), 1.5);
  EXPECT_DOUBLE_EQ(TermOf(p2.Rows()[4], 9), 1.05);
}

// The Eurocode's anti-floating rows, the water W at its highest level as the destabilising permanent action
// (nWaterGK 2, factor dWaterXS), the other permanent actions favourable: S 1.0 G + 1.0 W (EN 1990 6.14b);
// UPL 0.9 G + 1.0 W (EN 1997-1 2.4.7.4, Table A.15 γG,stb 0.9, γG,dst 1.0); set B 1.0 G + 1.35 W (EN 1990
// Table A1.2(B), γG,inf 1.0, γG,sup 1.35); set C 1.0 G + 1.0 W (Table A1.2(C)) for design approaches 1 and 3.
// The buoyancy factors of the parameters (0.9, 1.1 here) are the Chinese code's and are not taken.
TEST_F(EditionTables, EurocodeAntiFloatingRows) {
  struct Row {
    int type;
    double dead, live, wind, quake, water;
  };
  const Row s = {1, 1.0, 0, 0, 0, 1.0}, upl = {2, 0.9, 0, 0, 0, 1.0}, setB = {2, 1.0, 0, 0, 0, 1.35},
            setC = {2, 1.0, 0, 0, 0, 1.0};
  struct Case {
    int method, equation, mode, wind, quake, merge, base;  // base: rows without the switch
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 1, 1, 40, {s, upl, setB, setC}},
      {1, 0, 1, 1, 1, 1, 48, {s, upl, setB}},
      {2, 1, 1, 1, 1, 1, 49, {s, upl, setB, setC}},
      {0, 1, 0, 0, 0, 1, 5, {s, upl, setB, setC}},
      // Merge off: also G 1.35 + Q 1.5 + W 1.35 (A1.2(B), 6.10), wind leading G 1.0 + Wind 1.5 + W 1.35 in four
      // directions, and the seismic rows G + 0.3 Q + E + 1.0 W (6.12b).
      {1, 0, 1, 1, 1, 0, 48, {s, upl, setB, {2, 1.35, 1.5, 0, 0, 1.35}, {2, 1.0, 0, 1.5, 0, 1.35},
                              {2, 1.0, 0, 1.5, 0, 1.35}, {2, 1.0, 0, 1.5, 0, 1.35}, {2, 1.0, 0, 1.5, 0, 1.35},
                              {2, 1.0, 0.3, 0, 1.0, 1.0}, {2, 1.0, 0.3, 0, 1.0, 1.0}, {2, 1.0, 0.3, 0, 1.0, 1.0},
                              {2, 1.0, 0.3, 0, 1.0, 1.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " eq " << c.equation << " mode " << c.mode
                                      << " merge " << c.merge);
    const LoadCombSwitches sw = EditionSwitches(c.mode, 1, c.wind, c.quake);
    LoadZhuHeTableEU off;
    ASSERT_EQ(Eu(c.method, c.equation, sw, off, 0, 0, c.merge), c.base);
    for (int i = 0; i < off.Count(); ++i) EXPECT_EQ(off.Rows()[i].nWaterGK, 0) << i;
    LoadZhuHeTableEU on;
    ASSERT_EQ(Eu(c.method, c.equation, sw, on, 1, 1, c.merge), c.base + static_cast<int>(c.rows.size()));
    for (int i = 0; i < c.base; ++i) EXPECT_EQ(on.Rows()[i].nWaterGK, 1) << i;  // the lowest water stays
    const int dSlot = c.mode == 0 ? 8 : 0, lSlot = c.mode == 0 ? 9 : 1;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      const LoadZhuHeItem& r = on.Rows()[c.base + static_cast<int>(k)];
      const Row& h = c.rows[k];
      EXPECT_EQ(r.nType, h.type) << k;
      EXPECT_EQ(r.nWaterGK, 2) << k;
      EXPECT_EQ(r.nLinearity, 0) << k;
      EXPECT_EQ(r.Mark_PM_SATE, c.mode == 0 ? 0 : 1) << k;
      EXPECT_DOUBLE_EQ(r.dWaterXS, h.water) << k;
      EXPECT_DOUBLE_EQ(TermOf(r, dSlot), h.dead) << k;
      EXPECT_DOUBLE_EQ(TermOf(r, lSlot), h.live) << k;
      EXPECT_DOUBLE_EQ(std::fabs(TermOf(r, 2)) + std::fabs(TermOf(r, 3)), h.wind) << k;
      EXPECT_DOUBLE_EQ(std::fabs(TermOf(r, 4)) + std::fabs(TermOf(r, 5)), h.quake) << k;
      EXPECT_EQ(r.nEarthQuk, h.quake != 0 ? 1 : 0) << k;
    }
  }
}

TEST_F(EditionTables, UsRowsAndAntiFloatingRows) {
  struct Case {
    LoadCombSwitches s;
    int antiFloat, merge, rows;
  };
  const Case cases[] = {
      {EditionSwitches(1, 1, 1, 1), 0, 0, 45}, {EditionSwitches(1, 1, 1, 1), 1, 1, 48}, {EditionSwitches(1, 1, 1, 1), 1, 0, 65},
      {EditionSwitches(1, 1, 0, 0), 1, 0, 5 + 4}, {EditionSwitches(0, 0, 0, 0), 1, 0, 8}, {EditionSwitches(1, 0, 1, 1), 0, 0, 0},
  };
  for (const Case& c : cases) {
    LoadZhuHeTableUS t;
    EXPECT_EQ(Us(c.s, t, c.antiFloat, 1, c.merge), c.rows) << c.s[0] << c.s[1] << c.antiFloat << c.merge;
  }
  LoadZhuHeTableUS t;
  ASSERT_EQ(Us(EditionSwitches(1, 1, 1, 1), t, 1, 1, 1), 48);
  const LoadZhuHeItem* r = t.Rows();
  EXPECT_DOUBLE_EQ(TermOf(r[0], 1), 0.5);
  EXPECT_EQ(TermOf(r[8], 0), static_cast<double>(0.6f));
  EXPECT_DOUBLE_EQ(TermOf(r[11], 2), 0.6f * 0.75);
  EXPECT_EQ(r[15].nEarthQuk, 1);
  EXPECT_DOUBLE_EQ(TermOf(r[27], 0), 1.4);
  EXPECT_DOUBLE_EQ(TermOf(r[28], 1), 1.6);
  EXPECT_EQ(r[44].nWaterGK, 1);
  for (int i = 45; i < 48; ++i) {
    EXPECT_EQ(r[i].nWaterGK, 2) << i;
    EXPECT_EQ(r[i].nLinearity, 0) << i;
  }
  EXPECT_EQ(r[45].dWaterXS, 0.9);
  EXPECT_EQ(r[47].dWaterXS, 1.1);
  EXPECT_EQ(TermOf(r[47], 0), static_cast<double>(0.9f));
  // The plan table: the fourth row PD 1.4.
  LoadZhuHeTableUS p;
  ASSERT_EQ(Us(EditionSwitches(0, 1, 1, 1), p, 1, 0, 0), 8);
  EXPECT_DOUBLE_EQ(TermOf(p.Rows()[3], 8), 1.4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.Rows()[i].Mark_PM_SATE, 0);
  EXPECT_EQ(p.Rows()[5].nWaterGK, 2);
}

class CombinationFile : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override { headless::SetLogSink({}); }
  static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

TEST_F(CombinationFile, ThirtySixRowsRoundTripByteForByte) {
  LoadZhuHeFile out;
  out.m_count = 36;
  for (int i = 0; i < 36; ++i) {
    LoadZhuHeItem& r = out.m_rows[static_cast<std::size_t>(i)];
    r.XiShu1[0] = 1.0 + i / 1000.0;
    r.XiShu2[67] = 0.1234567;  // full precision, unlike the table's three decimals
    r.nFuHao[3] = -1;
    r.nType = i % 3;
    r.nWaterGK = 2;
    r.dWaterXS = 1.05;
  }
  ASSERT_TRUE(out.WriteFile(dir.win(L"a.JCZH").c_str()));
  const std::string path = dir.native() + "/a.JCZH";
  ASSERT_EQ(std::filesystem::file_size(path), 49976u);  // 8 + 36 · 1388
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 20171124);
  EXPECT_EQ(bytes[4], 36);
  EXPECT_EQ(bytes[8 + 16 + 20 * 3], 0xff);  // the sign of slot 3, interleaved with its factors
  LoadZhuHeFile back;
  ASSERT_TRUE(back.ReadFile(dir.win(L"a.JCZH").c_str()));
  ASSERT_EQ(back.m_count, 36);
  for (int i = 0; i < 36; ++i) EXPECT_TRUE(SameLoadZhuHeItem(back.m_rows[i], out.m_rows[i])) << i;
  EXPECT_TRUE(log.empty());
}

TEST_F(CombinationFile, DamagedOrNewerFilesAndOversizedTablesAreRefused) {
  LoadZhuHeFile two;
  two.m_count = 2;
  ASSERT_TRUE(two.WriteFile(dir.win(L"b.JCZH").c_str()));
  std::ifstream in(dir.native() + "/b.JCZH", std::ios::binary);
  const std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(good.size(), 8u + 2 * 1388);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  auto with = [&](int offset, std::int32_t v) {
    std::vector<unsigned char> b = good;
    for (int k = 0; k < 4; ++k) b[static_cast<std::size_t>(offset + k)] = static_cast<unsigned char>(v >> (8 * k));
    return b;
  };
  cases.push_back({"newer version", with(0, 20171125)});
  cases.push_back({"negative count", with(4, -1)});
  cases.push_back({"count above 1000", with(4, 1001)});
  cases.push_back({"count longer than the file", with(4, 3)});
  cases.push_back({"short head", std::vector<unsigned char>(good.begin(), good.begin() + 6)});
  std::vector<unsigned char> extra = good;
  extra.push_back(0);
  cases.push_back({"trailing byte", extra});
  for (const Case& c : cases) {
    WriteBytes(dir.native() + "/c.JCZH", c.bytes);
    log.clear();
    LoadZhuHeFile f;
    EXPECT_FALSE(f.ReadFile(dir.win(L"c.JCZH").c_str())) << c.what;
    EXPECT_EQ(f.m_count, 0) << c.what;
    EXPECT_FALSE(log.empty()) << c.what;
  }
  // An older version and count 0 are read.
  WriteBytes(dir.native() + "/c.JCZH", with(0, 20100101));
  LoadZhuHeFile older;
  EXPECT_TRUE(older.ReadFile(dir.win(L"c.JCZH").c_str()));
  EXPECT_EQ(older.m_count, 2);
  // More than 1000 rows: refused, no file.
  LoadZhuHeFile big;
  big.m_rows.resize(1001);
  big.m_count = 1001;
  log.clear();
  EXPECT_FALSE(big.WriteFile(dir.win(L"d.JCZH").c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir.native() + "/d.JCZH"));
  EXPECT_FALSE(log.empty());
}

TEST_F(CombinationFile, DefaultNameByEdition) {
  const wchar_t* names[3] = {L"GB50009-2012.JCZH", L"EN1997.JCZH", L"ASCE7-2016.JCZH"};
  for (int code = 0; code < 3; ++code) {
    VezaSetBuildingCodeType(code);
    EXPECT_EQ(std::wstring(LoadZhuHeFile::DefaultFileName().GetString()), names[code]);
  }
  VezaSetBuildingCodeType(0);
  // Export asks in the work folder and writes the chosen file; a cancelled dialog writes nothing.
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  LoadZhuHeFile f;
  f.m_count = 1;
  EXPECT_FALSE(f.Export());
  const std::wstring answer = L"1152=" + dir.win(L"e") + L" IDOK";
  headless::PushAnswer(headless::Kind::Dialog, answer);
  EXPECT_TRUE(f.Export());
  EXPECT_EQ(std::filesystem::file_size(dir.native() + "/e.JCZH"), 8u + 1388);
  headless::PushAnswer(headless::Kind::Dialog, L"1152=" + dir.win(L"e.JCZH") + L" IDOK");
  LoadZhuHeFile g;
  EXPECT_TRUE(g.Import());
  EXPECT_EQ(g.m_count, 1);
}

}  // namespace
