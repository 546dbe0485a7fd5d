// Engine keyword input of the integral foundation: the tiny model's base file against a file written by
// hand from the formats, and the rules of single blocks as tables.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TinyModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "feainput/writers/CBaseWriter.h"
#include "feainput/writers/EngineNumber.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "winapi/PathMap.h"
#include "winapi/WinCrt.h"

namespace engine_input_test {

namespace fs = std::filesystem;

namespace {

class EngineInput : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }

  // Text that one block operation writes.
  static std::string Block(const std::function<void(FILE*)>& write) {
    FILE* fp = std::tmpfile();
    write(fp);
    std::fflush(fp);
    std::rewind(fp);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
    std::fclose(fp);
    return text;
  }

  CCalModel m_cal;
};

// Numbers keep the input's short form where it is exact and every digit where it is not.
TEST(EngineNumbers, ShortFormWhereExactAllDigitsWhereNot) {
  const struct {
    double v;
    int decimals;
    const char* fixed;
  } fixed[] = {{-100.0, 3, "-100.000"},       {100.0 / 3.0, 3, "33.3333333333333"},
               {0.1 + 0.2, 3, "0.300"},        {1e-7, 3, "0.0000001"},
               {0.0, 6, "0.000000"},           {1000.0, 6, "1000.000000"},
               {-3.75000000075, 3, "-3.75000000075"}, {1234567.891, 1, "1234567.891"}};
  for (const auto& c : fixed) EXPECT_STREQ(EngineFixed(c.v, c.decimals).c_str(), c.fixed) << c.v;
  EXPECT_STREQ(EngineExp(3e7, 4).c_str(), "3.0000E+07");
  EXPECT_STREQ(EngineExp(1.0 / 24.0, 4).c_str(), "4.16666666666667E-02");
  EXPECT_STREQ(EngineExp(0.0, 4).c_str(), "0.0000E+00");
}

// The fixed text is printf's "%.*f" at 15 significant digits (at least `decimals` decimals), trailing
// zeros past `decimals` dropped: every class of value against snprintf itself.
TEST(EngineNumbers, FixedDigitsAreThoseOfPrintf) {
  auto printf_form = [](double v, int decimals) {
    int d = decimals;
    if (std::isfinite(v) && v != 0.0) d = std::max(decimals, std::min(30, 14 - static_cast<int>(std::floor(std::log10(std::fabs(v))))));
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", d, v);
    std::string s = text;
    const size_t dot = s.find('.');
    if (dot != std::string::npos)
      while (s.size() - dot - 1 > static_cast<size_t>(decimals) && s.back() == '0') s.pop_back();
    return s;
  };
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 2.5, 1e15, 123456789012345.0, 9007199254740993.0,
                                1e12 + 0.0625, 1e12 + 0.1875, -(1e12 + 0.0625), 4.0e13 + 0.0625,  // ties to even
                                0.1, 0.3, 1.0 / 3.0, -2.0 / 3.0, 9.9999999999999995, 0.99999999999999989,
                                999999999999999.9, 1e-5, 1.5e-8, 1e-9, 1e-13, -1e-40, 4.9e-324, 2.2250738585072014e-308,
                                1e19, 1.8446744073709552e19, 3.7e19, 1e22, 1e30, 1e50,
                                1e63, -1.5e64, 1e100, 1e200, std::numeric_limits<double>::max(),  // longer than 63 digits
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  // Random bit patterns over the magnitudes the input holds, both signs.
  std::mt19937_64 random(97);
  for (int i = 0; i < 200000; ++i) {
    const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 140) - 70);
    const double v = magnitude * (1.0 + static_cast<double>(random() >> 11) * 0x1p-53);
    values.push_back(i % 2 == 0 ? v : -v);
  }
  for (double v : values)
    for (int decimals : {0, 1, 2, 3, 6})
      ASSERT_EQ(EngineFixed(v, decimals).c_str(), printf_form(v, decimals)) << std::hexfloat << v << " " << decimals;
}

// A live load of 1.2345678901 kPa on the tiny model's four 1 m² plates: 4.9382715604 kN in all,
// 0.308641972525 kN at each of the 16 plate corners. Three decimals wrote 0.309 each, 4.944 kN in all.
TEST_F(EngineInput, NodeLoadsSumToTheModelTotal) {
  tiny::Build(M());
  for (CFeaPlate* p : M().m_aFeaPlate) p->m_dLive = 1.2345678901;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  const std::string text = Block([&](FILE* fp) { w.WritePlateNodeLoads(fp, 102, 1.0, 0); });
  double sum = 0.0;
  int rows = 0;
  for (size_t at = text.find("F=0.0,0.0,"); at != std::string::npos; at = text.find("F=0.0,0.0,", at + 1), ++rows)
    sum -= std::strtod(text.c_str() + at + 10, nullptr);
  EXPECT_EQ(rows, 16);
  EXPECT_NEAR(sum, 4 * 1.2345678901, 1e-9 * 4.9382715604);
}

TEST_F(EngineInput, TinyBaseModelIsTheHandWrittenFile) {
  tiny::Build(M());
  const fs::path out = veza_test::PrivateTemp() / ("tiny-base-" + std::to_string(::getpid()) + ".dat");
  {
    CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteBaseModel(CString(ToWindowsPath(out.string()).c_str()));
  }
  const std::string text = tiny::ReadFile(out.string());
  fs::remove(out);
  ExpectGoldenFile("tests/analysis/fea/golden/tiny-base.dat", tiny::Unix(text));
  // Every line ends in CR LF.
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++lf;
      if (i > 0 && text[i - 1] == '\r') ++crlf;
    }
  EXPECT_EQ(lf, crlf);

  EXPECT_EQ(m_cal.m_arrNodeId, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(m_cal.m_arrSpringId, (std::vector<int>{1, 5, 14, 23}));
  EXPECT_EQ(m_cal.m_arrCaseId, (std::vector<int>{1, 2}));
  EXPECT_EQ(m_cal.m_arrCaseName, (std::vector<std::wstring>{L"Dead", L"Live"}));
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1, 2}));
  EXPECT_EQ(m_cal.m_arrMemberId, (std::vector<int>{1}));
  EXPECT_TRUE(m_cal.m_arrPartCaseId.empty());
  EXPECT_EQ(m_cal.m_mapBeamDefSection.at(0), 1);
}

// The writer writes the model it is handed: under an empty current model, with no slab model and no
// quasi-permanent combination in the session, the initial and base inputs are those written without.
TEST_F(EngineInput, InputsAreThoseOfTheModelHandedNotOfTheSession) {
  tiny::Build(M());
  for (CFeaPlate* p : M().m_aFeaPlate) p->m_dLive = 2.5;
  tiny::AddQuasiPermanentComb(M());
  g_nQuasiComb = 0;
  const fs::path dir = veza_test::PrivateTemp();
  auto write = [&](const char* name, bool (CBaseWriter::*entry)(const CString&), CBaseModel& m, CFsbModel* fsb,
                   int quasi) {
    const fs::path out = dir / (std::string(name) + "-" + std::to_string(::getpid()) + ".dat");
    CBaseWriter w(m, fsb, quasi);
    w.RecordNumbersIn(&m_cal);
    EXPECT_TRUE((w.*entry)(CString(ToWindowsPath(out.string()).c_str()))) << name;
    const std::string text = tiny::ReadFile(out.string());
    fs::remove(out);
    return text;
  };
  using Entry = bool (CBaseWriter::*)(const CString&);
  for (const Entry entry : {&CBaseWriter::WriteInitModel, &CBaseWriter::WriteBaseModel}) {
    const std::string plain = write("plain", entry, M(), nullptr, g_nQuasiComb);
    if (entry == &CBaseWriter::WriteInitModel) ASSERT_NE(plain.find("ZhunYongJiu"), std::string::npos);
    ASSERT_NE(plain.find("T=PLATE"), std::string::npos);
    const DecoyGlobals decoy;
    EXPECT_EQ(write("decoy", entry, decoy.Model(), decoy.Fsb(), decoy.Quasi()), plain);
  }
  g_nQuasiComb = -1;
}

// A column's and a wall's loads spread over the plates about their nodes in the model handed: under an
// empty current model with no slab model in the session they are written as without (the column's 100 kN
// over its node and the eight about it, the wall's over its rim lines' ends).
TEST_F(EngineInput, ColumnAndWallLoadsSpreadOverThePlatesOfTheModelHanded) {
  tiny::Build(M());
  CBaseModel& m = M();
  auto* def = new CColumnDef();
  def->B = def->H = 400.0;
  m.m_aColumnDef.Add(def);
  auto* col = new CColumn();
  col->m_nDef = 0;
  m.m_aColumn.Add(col);
  m.m_aZivNode[0]->AddColumnToNode(0);
  CPointLoad column;
  column.nNode = 0;
  column.dN = 100.0;
  CLineLoad wall;
  wall.nLine = 0;
  wall.line = geLine2d(gePoint2d(0.0, 2000.0), gePoint2d(2000.0, 2000.0));
  wall.dN = 10.0;
  auto loads = [&](CBaseWriter& w) {
    return Block([&](FILE* fp) {
      w.WritePointLoad(fp, column, 1.0, 0);
      w.WriteWallLineLoad(fp, wall, 1.0, 0);
    });
  };
  CBaseWriter plain(m, nullptr, g_nQuasiComb);
  const std::string text = loads(plain);
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 16) << text;
  const DecoyGlobals decoy;
  CBaseWriter handed(decoy.Model(), decoy.Fsb(), decoy.Quasi());
  EXPECT_EQ(loads(handed), text);
}

TEST_F(EngineInput, AnalysisLineFollowsTheEngineMemory) {
  const struct {
    double gb;
    const char* line;
  } rows[] = {{0.0, "*ANALYSIS CONV=1\n"}, {2.5, "*ANALYSIS MEM=2560 CONV=1\n"}, {1e-5, "*ANALYSIS MEM=0 CONV=1\n"}};
  for (const auto& r : rows) {
    M().m_pCalPara->dFeaMemoryGB = r.gb;
    CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    const std::string text = Block([&](FILE* fp) { w.WriteHeader(fp); });
    EXPECT_NE(text.find(std::string("\n\n") + r.line + "\n*DEBUG\n"), std::string::npos) << r.gb << "\n" << text;
  }
}

TEST_F(EngineInput, SecondLevelOnlyWithAPostCastStripAndAShareInsideTheBounds) {
  const struct {
    bool strip;
    float share;
    bool twoLevel;
  } rows[] = {{true, 0.001f, false}, {true, 1.0f, true}, {true, 1.001f, false}, {true, 0.3f, true}, {false, 0.3f, false}};
  for (const auto& r : rows) {
    M().m_aRaftHjd.DeepRemoveAll();
    if (r.strip) M().m_aRaftHjd.Add(new CRaftHjd());
    M().m_pCalPara->fHJD_blp = r.share;
    CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    const std::string text = Block([&](FILE* fp) { w.WriteStory(fp); });
    const std::string expected = r.twoLevel ? "*STORY\n1 TWR=1 L=1 T=1 Elev=0\n2 TWR=1 L=2 T=1 Elev=0\n\n"
                                            : "*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n";
    EXPECT_EQ(text, expected) << r.share;
    EXPECT_EQ(w.m_bTwoLevel, r.twoLevel ? 1 : 0);
  }
}

TEST_F(EngineInput, SpringNumbersOfBothLevels) {
  tiny::Build(M());
  // N = 9. Node 3: Kv 3000 of which 1000 on the second level, Kh 20; node 7: all of Kv on the second level;
  // node 9: horizontal springs only.
  M().m_aFeaPoint[0]->m_dKv = 0.0;
  M().m_aFeaPoint[4]->m_dKv = 0.0;
  M().m_aFeaPoint[4]->m_dKh = 0.0;
  M().m_aFeaPoint[2]->m_dKv = 3000.0;
  M().m_aFeaPoint[2]->m_dKvHjd = 1000.0;
  M().m_aFeaPoint[2]->m_dKh = 20.0;
  M().m_aFeaPoint[6]->m_dKv = 500.0;
  M().m_aFeaPoint[6]->m_dKvHjd = 500.0;
  M().m_aFeaPoint[8]->m_dKh = 7.0;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  w.m_bTwoLevel = 1;
  const std::string text = Block([&](FILE* fp) { w.WriteSprings(fp, 0); });
  EXPECT_EQ(text,
            "*SPRING\n"
            "3 T=0 N=3,0 K=2000.000000 DIR=0,0,1 G=1 L=1 TWR=1\n"
            "12 T=1 N=3,0 K=20.000000 DIR=1,0,0 G=1 L=1 TWR=1\n"
            "21 T=1 N=3,0 K=20.000000 DIR=0,1,0 G=1 L=1 TWR=1\n"
            "48 T=0 N=3,0 K=1000.000000 DIR=0,0,1 G=1 L=2 TWR=1\n"
            "52 T=0 N=7,0 K=500.000000 DIR=0,0,1 G=1 L=2 TWR=1\n"
            "18 T=1 N=9,0 K=7.000000 DIR=1,0,0 G=1 L=1 TWR=1\n"
            "27 T=1 N=9,0 K=7.000000 DIR=0,1,0 G=1 L=1 TWR=1\n\n");
  EXPECT_EQ(m_cal.m_arrSpringId, (std::vector<int>{3, 12, 21, 48, 52, 18, 27}));
}

TEST_F(EngineInput, CaseIdsOfTheThreeGroupsAndThePartialAnalysis) {
  tiny::Build(M());
  M().m_aRaftHjd.Add(new CRaftHjd());
  M().m_pCalPara->fHJD_blp = 0.3f;
  auto* slab = new CRaft();
  slab->nMainRaftId = -2;
  M().m_aRaft.Add(slab);
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  const std::string text = Block([&](FILE* fp) {
    w.WriteStory(fp);
    w.WriteLoadCases(fp);
    w.WritePartialAnalysis(fp);
  });
  // C = 2: second level 3-6, waterproof slab 7-11.
  EXPECT_NE(text.find("*STATIC_LDCASE\n1 T=Dead C=0.000,0.000,0.000\n2 T=Live C=0.000,0.000,0.000\n"
                      "3 T=Dead_p C=0.000,0.000,0.000 P=2\n4 T=PmDead_p C=0.000,0.000,0.000 P=2\n"
                      "5 T=DeadEx_p C=0.000,0.000,0.000 P=2\n6 T=PmDeadEx_p C=0.000,0.000,0.000 P=2\n"
                      "7 T=Dead_fsb C=0.000,0.000,0.000\n8 T=Live_fsb C=0.000,0.000,0.000\n"
                      "9 T=WaterD_fsb C=0.000,0.000,0.000\n10 T=WaterG_fsb C=0.000,0.000,0.000\n"
                      "11 T=Renfang_fsb C=0.000,0.000,0.000\n\n*PATIAL_ANALYSIS\nLC=3,4,5,6 AE=1\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.substr(text.size() - 16), "LC=3,4,5,6 AE=1\n");  // the last line, no empty line after it
  EXPECT_EQ(w.m_bHasFsb, 1);
  EXPECT_EQ(m_cal.m_arrPartCaseId, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(m_cal.m_arrExtraCaseId, (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_EQ(m_cal.m_arrExtraCaseName.back(), L"Renfang_fsb");
}

TEST_F(EngineInput, CaseNamesByTypeAndSource) {
  int user = 10001;
  const struct {
    int type, source, id;
    const char* name;
  } rows[] = {{500, -1, 3, "User10001"}, {503, -1, 4, ""},       {510, -1, 5, "User10002"}, {103, 44, 6, "WindXN"},
              {103, 41, 7, "WindX"},     {103, 7, 8, "Wind8"},   {104, 54, 9, "WindYN"},    {104, -1, 10, "WindY"},
              {112, -1, 11, "Floate_dbkf"}, {207, -1, 12, "DiaoCheE3"}, {202, -1, 13, "DiaoChe2"}, {505, -1, 14, ""}};
  for (const auto& r : rows)
    EXPECT_EQ(std::string(GetEngineCaseName(r.type, r.source, r.id, user)), r.name) << r.type << " " << r.source;
  EXPECT_EQ(user, 10003);
}

TEST_F(EngineInput, ColumnLoadIsSpreadToThePlateNeighbours) {
  // One 500 mm square plate; a 700 × 700 column on node 1 of a 600 mm plate: e = 700 + 300 = 1000 mm.
  // Edge neighbours at 500 mm: a = 0.25 × 1000 / 500 = 0.5, capped to 0.4; the diagonal one at 707.1 mm:
  // a = 0.25/√2 = 0.353553390593274. N = 300 kN over three neighbours, 100 kN each.
  CBaseModel& m = M();
  const double xy[4][2] = {{0, 0}, {500, 0}, {500, 500}, {0, 500}};
  auto* plate = new CFeaPlate();
  plate->m_nIndex = 0;
  plate->m_dThick = 600.0;
  for (int k = 0; k < 4; ++k) {
    auto* p = new CFeaPoint();
    p->m_nIndex = k;
    p->m_nFlags = 0;
    p->m_pos = gePoint3d(xy[k][0], xy[k][1], 0.0);
    p->m_aPlate.Add(0);
    m.m_aFeaPoint.Add(p);
    plate->m_aNode.Add(k);
  }
  m.m_aFeaPlate.Add(plate);
  CZivNode* g = tiny::AddGridNode(m, 0.0, 0.0, 0);
  auto* def = new CColumnDef();
  def->B = def->H = 700.0;
  m.m_aColumnDef.Add(def);
  auto* col = new CColumn();
  col->m_nDef = 0;
  col->m_nZivNode = 0;
  m.m_aColumn.Add(col);
  g->AddColumnToNode(0);
  CPointLoad load;
  load.nNode = 0;
  load.dN = 300.0;
  const struct {
    int spread;
    const char* text;
  } rows[] = {{1,
               "2 F=0.0,0.0,-40.000,0.000,0.000,0.0\n1 F=0.0,0.0,-60.000,0.000,0.000,0.0\n"
               "3 F=0.0,0.0,-35.3553390593274,0.000,0.000,0.0\n1 F=0.0,0.0,-64.6446609406726,0.000,0.000,0.0\n"
               "4 F=0.0,0.0,-40.000,0.000,0.000,0.0\n1 F=0.0,0.0,-60.000,0.000,0.000,0.0\n"},
              {0,
               "2 F=0.0,0.0,-0.000,0.000,0.000,0.0\n1 F=0.0,0.0,-100.000,0.000,0.000,0.0\n"
               "3 F=0.0,0.0,-0.000,0.000,0.000,0.0\n1 F=0.0,0.0,-100.000,0.000,0.000,0.0\n"
               "4 F=0.0,0.0,-0.000,0.000,0.000,0.0\n1 F=0.0,0.0,-100.000,0.000,0.000,0.0\n"}};
  for (const auto& r : rows) {
    m.m_pCalPara->nColumnWallLoadMode = r.spread;
    CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    EXPECT_EQ(Block([&](FILE* fp) { w.WritePointLoad(fp, load, 1.0, 0); }), r.text) << r.spread;
  }
  // Below the thresholds nothing is written.
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  CPointLoad tiny;
  tiny.nNode = 0;
  tiny.dN = 0.0009;
  EXPECT_EQ(Block([&](FILE* fp) { w.WritePointLoad(fp, tiny, 1.0, 0); }), "");
  EXPECT_EQ(Block([&](FILE* fp) { w.WritePointLoad(fp, load, 1e-7, 0); }), "");
}

TEST_F(EngineInput, BeamElementModelFixesEveryNodeOffTheBeams) {
  tiny::Build(M());
  for (int k : {0, 1, 2}) M().m_aFeaPoint[k]->m_nFlags = 0x20;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteConstraints(fp); }),
            "*CONSTRAINT\n4 R=1,1,1,1,1,1 G=1\n5 R=1,1,1,1,1,1 G=1\n6 R=1,1,1,1,1,1 G=1\n7 R=1,1,1,1,1,1 G=1\n"
            "8 R=1,1,1,1,1,1 G=1\n9 R=1,1,1,1,1,1 G=1\n\n");
  EXPECT_EQ(m_cal.m_arrConstraintId, (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

TEST_F(EngineInput, WallsAsDeepBeamsReplaceTheRigidLinks) {
  tiny::Build(M());
  M().m_pCalPara->nWALL_MODEL = 1;
  M().m_pCalPara->fDEEP_BEAMH = 2.0f;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  const std::string text = Block([&](FILE* fp) {
    w.WriteMaterials(fp);
    w.WriteRigidLinks(fp);
    w.WriteFrames(fp, 0, 0);
  });
  // 0.3 × 2 m: A 0.6, I 0.3·8/12 = 0.2, I2 2·0.027/12 = 0.0045; J with b/a 0.15:
  // β = 1/3 − 0.21·0.15·(1 − 0.15⁴/12) = 0.3018346622, J = β·2·0.3³ = 0.01629907176 (every digit written).
  const size_t row = text.find("2  P=6.0000E-01,2.0000E-01,4.5000E-03,");
  ASSERT_NE(row, std::string::npos) << text;
  EXPECT_NEAR(std::strtod(text.c_str() + row + 38, nullptr), 0.01629907176, 1e-11);
  EXPECT_NE(text.find("E-02,6.0000E-01,6.0000E-01\n", row), std::string::npos) << text;
  EXPECT_EQ(text.find("*RIGIDLINK"), std::string::npos);
  EXPECT_EQ(text.find("*VARSECTION"), std::string::npos);
  EXPECT_NE(text.find("3 T=BEAM CS=7 N=7,8 M=1 SEC=2 DIR=0.000,0.000,1.000 L=1 TWR=1\n"
                      "4 T=BEAM CS=7 N=8,9 M=1 SEC=2 DIR=0.000,0.000,1.000 L=1 TWR=1\n\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// A haunched element's section follows the definitions' and the walls' (1 the 500 × 1000 beam, 2 the wall):
// 3 T=VAR of the 500 × 1000 reference rectangle, its stations at 0 (500 × 1400) and at 1 (500 × 1000). A
// rectangle b × h: A = bh, I = bh³/12, I2 = hb³/12, J = β·h·b³ with β = 1/3 − 0.21·(b/h)·(1 − (b/h)⁴/12),
// both shear areas 5A/6. 500 × 1000: 0.5, 0.041666667, 0.010416667, β 0.22888021 → J 0.028610026, 0.41666667;
// 500 × 1400: 0.7, 0.11433333, 0.014583333, β 0.25843502 → J 0.045226128, 0.58333333. The constant second
// element keeps its definition's section 1.
TEST_F(EngineInput, HaunchedBeamElementTakesItsVariableSectionAfterTheWalls) {
  tiny::Build(M());
  tiny::HaunchBeamStart(M());
  M().m_pCalPara->nWALL_MODEL = 1;
  M().m_pCalPara->fDEEP_BEAMH = 2.0f;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  const std::string text = Block([&](FILE* fp) {
    w.WriteMaterials(fp);
    w.WriteFrames(fp, 0, 0);
  });
  const double ref[6] = {0.5, 0.041666667, 0.010416667, 0.028610026, 0.41666667, 0.41666667};
  const double deep[6] = {0.7, 0.11433333, 0.014583333, 0.045226128, 0.58333333, 0.58333333};
  const struct {
    const char* head;
    const double* v;
  } rows[] = {{"\n3  T=VAR P=", ref}, {"\n*VARSECTION\n3 X=0.00 P=", deep}, {"\n3 X=1.00 P=", ref}};
  for (const auto& r : rows) {
    const size_t at = text.find(r.head);
    ASSERT_NE(at, std::string::npos) << r.head << "\n" << text;
    const char* c = text.c_str() + at + std::strlen(r.head);
    for (int k = 0; k < 6; ++k, ++c) EXPECT_NEAR(std::strtod(c, const_cast<char**>(&c)), r.v[k], 1e-7 * r.v[k]) << r.head << k;
  }
  EXPECT_EQ(text.find("\n4  "), std::string::npos) << text;
  EXPECT_NE(text.find("\n1 T=BASEBM K=5000.0 B=1 CS=7 N=1,2 M=2 SEC=3 D"), std::string::npos) << text;
  EXPECT_NE(text.find("\n2 T=BASEBM K=5000.0 B=1 CS=7 N=2,3 M=2 SEC=1 D"), std::string::npos) << text;
}

TEST_F(EngineInput, LineLoadSharesAndItsInPlaneMoment) {
  // Grid line y = 0 over nodes 1-2-3 (two 1 m rim lines), q = 10 kN/m over 2 m: 5 kN to each end of each rim
  // line. With m1 = 30 kN·m/m, M = 60 kN·m: c = 12·M/L³ = 90, offsets ∓0.5 m, F = ±45 kN, A = c·l³/12 = 7.5;
  // shares (F/2 + 5) = 27.5 and −17.5 kN, My = −A/2 = −3.75 at both ends (the written twelfth,
  // 0.1666666667 × 0.5, makes it 3.75000000075). Equilibrium: Σ = 2·27.5 − 2·17.5
  // = 20 = q·L, and the couple 27.5·1 + 17.5·1 plus 4 × 3.75 gives back 60 kN·m.
  tiny::Build(M());
  CBaseModel& m = M();
  tiny::AddGridNode(m, 0.0, 0.0, 0);
  CZivNode* end = tiny::AddGridNode(m, 2000.0, 0.0, 2);
  auto* line = new CZivLine();
  line->SetIndex(1);
  line->SetBgZivNode(3);
  line->SetEdZivNode(4);
  m.m_aZivLine.Add(line);
  m.m_pBaseMap->m_mapZivLineFeaBrim.Append(line, tiny::AddBrim(m, 0, 1));
  m.m_pBaseMap->m_mapZivLineFeaBrim.Append(line, tiny::AddBrim(m, 1, 2));
  CLineLoad load;
  load.nLine = 1;
  load.line = geLine2d(gePoint2d(0.0, 0.0), gePoint2d(2000.0, 0.0));
  load.dN = 10.0;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteLineLoadNodes(fp, load, 1.0, 0); }),
            "1 F=0.0,0.0,-5.000,0.000,0.000,0.0\n2 F=0.0,0.0,-5.000,0.000,0.000,0.0\n"
            "2 F=0.0,0.0,-5.000,0.000,0.000,0.0\n3 F=0.0,0.0,-5.000,0.000,0.000,0.0\n");
  load.dMx = 30.0;
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteLineLoadNodes(fp, load, 1.0, 0); }),
            "1 F=0.0,0.0,-27.500,0.000,-3.75000000075,0.0\n2 F=0.0,0.0,-27.500,0.000,-3.75000000075,0.0\n"
            "2 F=0.0,0.0,17.500,0.000,-3.75000000075,0.0\n3 F=0.0,0.0,17.500,0.000,-3.75000000075,0.0\n");
  // An end grid node without FEA node halves every share (here with the factor x = 2).
  load.dMx = 0.0;
  m.m_pBaseMap->m_mapZivNodeFeaPoint.RemoveKey(end);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteLineLoadNodes(fp, load, 2.0, 0); }),
            "1 F=0.0,0.0,-5.000,0.000,0.000,0.0\n2 F=0.0,0.0,-5.000,0.000,0.000,0.0\n"
            "2 F=0.0,0.0,-5.000,0.000,0.000,0.0\n3 F=0.0,0.0,-5.000,0.000,0.000,0.0\n");
}

TEST_F(EngineInput, InitialModelCarriesTheQuasiPermanentCombination) {
  tiny::Build(M());
  CLoadComb* comb = tiny::AddQuasiPermanentComb(M());
  g_nQuasiComb = 0;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  const std::string text = Block([&](FILE* fp) {
    w.WriteQuasiPermanentCase(fp);
    w.WriteQuasiPermanentLoads(fp);
  });
  std::string live;
  for (int n : {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8})
    live += std::to_string(n) + " F=0.0,0.0,-0.500,0.000,0.000,0.0\n";
  EXPECT_EQ(text, "*STATIC_LDCASE\n1 T=ZhunYongJiu C=0.000,0.000,0.000\n\n*USE-STLD LCID=1\n"
                  "*NODELOAD\n5 F=0.0,0.0,-100.000,0.000,0.000,0.0\n\n*FRAMELOAD\n"
                  "1 T=UNILOAD DIR=GZ F=0.0,-5.000,-1.0,-5.000\n2 T=UNILOAD DIR=GZ F=0.0,-5.000,-1.0,-5.000\n\n"
                  "*PLATELOAD\n\n*NODELOAD\n" + live + "\n*FRAMELOAD\n\n*PLATELOAD\n\n");
  EXPECT_EQ(m_cal.m_arrCaseName, (std::vector<std::wstring>{L"ZhunYongJiu"}));
  // A coefficient below 0.001 adds no group; without the combination nothing but the empty case block.
  comb->arrCoff.SetAt(1, 0.0009);
  const std::string one = Block([&](FILE* fp) { w.WriteQuasiPermanentLoads(fp); });
  EXPECT_EQ(one.find("*NODELOAD"), one.rfind("*NODELOAD"));
  g_nQuasiComb = -1;
  CBaseWriter none(*g_pCurModel, nullptr, g_nQuasiComb);
  none.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) {
              none.WriteQuasiPermanentCase(fp);
              none.WriteQuasiPermanentLoads(fp);
            }),
            "*STATIC_LDCASE\n\n");
}

}  // namespace

namespace {

TEST_F(EngineInput, WallLineLoadIsSpreadAcrossTheWall) {
  // Wall line y = 2 m over nodes 7-8-9, q = 10 kN/m over 2 m: 5 kN at each end of each rim line. Spreading
  // width e = 300 (wall) + 600 / 2 (plates) = 600 mm; the edge neighbour off the wall is 1000 mm away:
  // a = 0.25 · 600 / 1000 = 0.15 to it, 0.85 stays on the wall.
  tiny::Build(M());
  CLineLoad load;
  load.nLine = 0;
  load.line = geLine2d(gePoint2d(0.0, 2000.0), gePoint2d(2000.0, 2000.0));
  load.dN = 10.0;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteLineLoadNodes(fp, load, 1.0, 0); }),
            "4 F=0.0,0.0,-0.750,0.000,0.000,0.0\n7 F=0.0,0.0,-4.250,0.000,0.000,0.0\n"
            "5 F=0.0,0.0,-0.750,0.000,0.000,0.0\n8 F=0.0,0.0,-4.250,0.000,0.000,0.0\n"
            "5 F=0.0,0.0,-0.750,0.000,0.000,0.0\n8 F=0.0,0.0,-4.250,0.000,0.000,0.0\n"
            "6 F=0.0,0.0,-0.750,0.000,0.000,0.0\n9 F=0.0,0.0,-4.250,0.000,0.000,0.0\n");
}

}  // namespace

namespace {

TEST_F(EngineInput, MembersAndFramesLeaveOutDegenerateAndMarkedBeams) {
  tiny::Build(M());
  M().m_aFeaBeam[1]->m_aNode.SetAt(1, 1);  // second element from node 2 to itself
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteMembers(fp); }), "*MEMBER\n1 T=B CS=7 ELEM=1 L=1 TWR=1\n\n");
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteFrames(fp, 0, 0); }),
            "*FRAME\n1 T=BASEBM K=5000.0 B=1 CS=7 N=1,2 M=2 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n\n");
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1}));
  M().m_aDiliang[0]->m_nFlag = 1;
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteMembers(fp); }), "*MEMBER\n\n");
}

// Solid variant: a 1 m × 1 m × 1 m block of one hexahedron; each plane node heads a column of two 3-D
// nodes (top z = 0, bottom z = −1 m). Nodes are the 3-D nodes, springs sit at the bottom of a column,
// and a node moment becomes a couple of horizontal forces e = 1 m apart: F = M / e.
TEST_F(EngineInput, SolidBlockWritesItsNodesSpringsAndMomentCouples) {
  CBaseModel& m = M();
  auto* mat = new CMaterial();
  mat->m_nID = 0;
  mat->m_nKind = 0;
  m.m_aMaterial.Add(mat);
  const double xy[4][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  for (int i = 0; i < 4; ++i) {
    auto* p = new CFeaPoint();
    p->m_nIndex = i;
    p->m_pos = gePoint3d(xy[i][0], xy[i][1], 0.0);
    p->m_nLink = i;
    m.m_aFeaPoint.Add(p);
    auto* g = new CFeaPoint3DGroup();
    g->m_nPoint = i;
    g->m_aPoint3D = {i, 4 + i};
    m.m_aFeaPoint3DGroup.Add(g);
  }
  for (int k = 0; k < 8; ++k) {
    auto* p = new CFeaPoint3D();
    p->m_nIndex = k;
    p->m_pos = gePoint3d(xy[k % 4][0], xy[k % 4][1], k < 4 ? 0.0 : -1000.0);
    p->m_nFlags = 0;
    m.m_aFeaPoint3D.Add(p);
  }
  auto* solid = new CFeaSolid();
  solid->m_nIndex = 0;
  for (int k = 0; k < 8; ++k) solid->m_aNode.Add(k);
  m.m_aFeaSolid.Add(solid);
  m.m_aFeaPoint[0]->m_dKv = 1000.0;
  CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
  w.RecordNumbersIn(&m_cal);
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteNodes(fp, 1); }),
            "*NODE\n"
            "1 C=0.000000,0.000000,0.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "2 C=1.000000,0.000000,0.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "3 C=1.000000,1.000000,0.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "4 C=0.000000,1.000000,0.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "5 C=0.000000,0.000000,-1.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "6 C=1.000000,0.000000,-1.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "7 C=1.000000,1.000000,-1.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
            "8 C=0.000000,1.000000,-1.000000 M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n\n");
  // Bottom of node 1's column is 3-D node 5; with N = 8 the vertical spring keeps the number n = 5.
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteSprings(fp, 1); }),
            "*SPRING\n5 T=0 N=5,0 K=1000.000000 DIR=0,0,1 G=1 L=1 TWR=1\n\n");
  const std::string solids = Block([&](FILE* fp) { w.WriteSolids(fp); });
  EXPECT_EQ(solids.substr(0, solids.find("*INT_LINE")),
            "*SOLID\n1 T=NH11 N=1,2,3,4,5,6,7,8 M=1  RFK=0.800 L=1 TWR=1\n\n");
  // Mx = 20, My = 50 kN·m over e = 1 m: top (50, −20, Fz), bottom (−50, 20, 0).
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteNodeLoad(fp, m.m_aFeaPoint[1], -100.0, 20.0, 50.0, 1); }),
            "2 F=50.000,-20.000,-100.000,0.0,0.0,0.0\n6 F=-50.000,20.000,0.000,0.0,0.0,0.0\n");
  // Without a moment the load stays on the top node.
  EXPECT_EQ(Block([&](FILE* fp) { w.WriteNodeLoad(fp, m.m_aFeaPoint[2], -100.0, 0.0, 0.0, 1); }),
            "3 F=0.0,0.0,-100.000,0.0,0.0,0.0\n");
}

}  // namespace

namespace {

// A 20 × 15 grid of 1 m² plates (300 plates, more than one run of them per case) with the live load
// 1 + i % 7 kPa on plate i, a dead load of 2 kPa on all, cases Dead, Live, WindX and PmDead, and a
// 100 kN point load in the dead case at the grid node on node 1.
void BuildPlateGrid(CBaseModel& m) {
  const int nx = 20, ny = 15;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      auto* p = new CFeaPoint();
      p->m_nIndex = j * (nx + 1) + i;
      p->m_pos = gePoint3d(1000.0 * i, 1000.0 * j, 0.0);
      p->m_nFlags = 0;
      m.m_aFeaPoint.Add(p);
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      auto* p = new CFeaPlate();
      p->m_nIndex = j * nx + i;
      const int a = j * (nx + 1) + i;
      for (int c : {a, a + 1, a + nx + 2, a + nx + 1}) {
        p->m_aNode.Add(c);
        m.m_aFeaPoint[c]->m_aPlate.Add(p->m_nIndex);
      }
      p->m_dArea = 1e6;
      p->m_dThick = 500.0;
      p->m_dDead = 2.0;
      p->m_dLive = 1.0 + p->m_nIndex % 7;
      m.m_aFeaPlate.Add(p);
    }
  int numbers[4] = {0, 1, 2, 3}, types[4] = {101, 102, 103, 109};
  for (int k = 0; k < 4; ++k) {
    auto* l = new CLoad();
    l->nNumber = k;
    l->nType = types[k];
    m.m_aLoad.Add(l);
  }
  m.AddCaseResults(numbers, types, 4);
  tiny::AddGridNode(m, 0.0, 0.0, 0);
  auto* p = new CPointLoad();
  p->nNode = 0;
  p->dN = 100.0;
  m.m_aLoad[0]->m_aPointLoad2.Add(p);
}

}  // namespace

// On several threads each case's plate lines are formatted side by side; the file is the one written
// on one thread. The live section by hand: plate i puts (1 + i % 7) / 4 kN on each
// corner, Σ = 300 + Σ (i % 7) = 300 + 42 × 21 + 15 = 1197 kN on 1200 lines.
TEST_F(EngineInput, CaseSectionsOnEightThreadsAreThoseWrittenOnOne) {
  BuildPlateGrid(M());
  const fs::path out = veza_test::PrivateTemp() / ("case-loads-" + std::to_string(::getpid()) + ".dat");
  auto written = [&](const char* threads) {
    ::setenv("VEZA_THREADS", threads, 1);
    FILE* fp = _wfopen(ToWindowsPath(out.string()).c_str(), L"wt");
    EXPECT_NE(fp, nullptr);
    CBaseWriter w(*g_pCurModel, nullptr, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteLoads(fp, 0);
    std::fclose(fp);
    ::unsetenv("VEZA_THREADS");
    return tiny::ReadFile(out.string());
  };
  const std::string one = written("1"), eight = written("8");
  fs::remove(out);
  EXPECT_TRUE(one == eight);
  const std::string text = tiny::Unix(eight);
  size_t at = 0;
  for (int id = 1; id <= 4; ++id) {
    const size_t next = text.find("*USE-STLD LCID=" + std::to_string(id) + "\n", at);
    ASSERT_NE(next, std::string::npos) << id;
    at = next + 1;
  }
  const size_t live = text.find("*USE-STLD LCID=2\n"), wind = text.find("*USE-STLD LCID=3\n");
  double sum = 0.0;
  int rows = 0;
  for (size_t f = text.find("F=0.0,0.0,", live); f < wind; f = text.find("F=0.0,0.0,", f + 1), ++rows)
    sum -= std::strtod(text.c_str() + f + 10, nullptr);
  EXPECT_EQ(rows, 1200);
  EXPECT_NEAR(sum, 1197.0, 1e-9);
  EXPECT_NE(text.find("*USE-STLD LCID=2\n*NODELOAD\n1 F=0.0,0.0,-0.250,0.000,0.000,0.0\n"), std::string::npos);
  // Wind has no plate loads: its section is empty.
  EXPECT_NE(text.find("*USE-STLD LCID=3\n*NODELOAD\n\n*FRAMELOAD\n\n*PLATELOAD\n\n*USE-STLD LCID=4\n"),
            std::string::npos);
  // The dead case starts with the point load, and its plate lines are those of the same selection in PmDead.
  EXPECT_NE(text.find("*USE-STLD LCID=1\n*NODELOAD\n1 F=0.0,0.0,-100.000,0.000,0.000,0.0\n1 F=0.0,0.0,-0.500,"),
            std::string::npos);
  const size_t dead = text.find("-100.000,0.000,0.000,0.0\n") + 25, pm = text.find("*USE-STLD LCID=4\n*NODELOAD\n") + 27;
  EXPECT_EQ(text.substr(dead, text.find("\n*FRAMELOAD", dead) - dead), text.substr(pm, text.find("\n*FRAMELOAD", pm) - pm));
}

}  // namespace engine_input_test
