// Section writers of the strip-footing reports on small models: rows by kind and grade, verdicts at the
// 0.995 limit, the A'/A share of the bearing checks, the load table of a model with 13 cases.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "StripModel.h"
#include "session/ProjectFiles.h"
#include "model/CDijiCap.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/ReportRun.h"

namespace {

// What a writer prints into a scratch file.
template <class F>
std::string Printed(F write) {
  FILE* f = std::tmpfile();
  write(f);
  std::fflush(f);
  std::rewind(f);
  std::string out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  std::fclose(f);
  return out;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

class StripReportTables : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    b.Node(0, 0);
    b.Node(6000, 0);
    line = b.Line(0, 1, 240);
  }
  void TearDown() override {
    FreeCombKindLists();
    g_pCurModel = m_saved;
  }
  // The run of the test's model with the lists it built.
  RunContext Run() { return ReportRunOf(m, nullptr, g_CombKindLists, g_nQuasiComb); }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  StripModel b{m};
  int line = -1;
  CTiaojiTxt cn;
  CTiaojiTxt_EN en;
};

TEST_F(StripReportTables, BaseInfoRowsByKindAndGrades) {
  const struct {
    int kind, steel, concrete;
    const char* steelText;  // null: rows 10 to 13 absent
    const char* concreteText;
  } cases[] = {
      {2, 3, 30, "钢筋 1.35", "混凝土 1.50(受弯) 1.20(受剪)"}, {1, 7, 55, "钢筋 1.07", "混凝土 1.50(受弯) 1.20(受剪)"},
      {6, 8, 60, "钢筋 1.07", "混凝土 1.40(受弯) 1.12(受剪)"}, {3, 4, 40, "钢筋 1.20", "混凝土 1.50(受弯) 1.20(受剪)"},
      {3, 1, 40, "钢筋 1.50", nullptr},                        {0, 3, 30, nullptr, nullptr},
      {5, 3, 30, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CTiaoji* t = b.Strip(line, b.Def(2000, 500, c.kind));
    m.m_pCalPara->nSteelLevel[CCalPara::kTJ] = c.steel;
    m.m_pCalPara->nBetonLevel[CCalPara::kTJ] = c.concrete;
    const std::string text = Printed([&](FILE* f) { cn.WriteTiaojiBaseInfo(Run(), f, *t); });
    EXPECT_TRUE(Has(text, "  9. 结构重要性系数"));
    EXPECT_EQ(Has(text, "  10. 混凝土强度等级"), c.steelText != nullptr);
    if (c.steelText != nullptr) {
      EXPECT_TRUE(Has(text, c.steelText)) << text;
    }
    if (c.concreteText != nullptr) {
      EXPECT_TRUE(Has(text, c.concreteText)) << text;
    }
    const std::string english = Printed([&](FILE* f) { en.WriteTiaojiBaseInfo_EN(Run(), f, *t); });
    // The English book lists what the Chinese one does (GB 50010-2010 11.1.6, GB 50038-2005 4.2.3).
    EXPECT_TRUE(Has(english, "  9. Coefficient of structural importance"));
    EXPECT_EQ(Has(english, "  10. Strength grade of concrete"), c.steelText != nullptr);
    EXPECT_EQ(Has(english, "  12. Seismic adjustment coefficient γRE"), c.steelText != nullptr);
    if (c.steelText != nullptr) {
      EXPECT_TRUE(Has(english, (std::string("Rebar") + (c.steelText + std::string("钢筋").size())).c_str())) << english;
    }
    if (c.concreteText != nullptr) {
      EXPECT_TRUE(Has(english, c.concrete > 55 ? "Concrete 1.40(bending) 1.12(shear)" : "Concrete 1.50(bending) 1.20(shear)"))
          << english;
    }
  }
}

TEST_F(StripReportTables, SectionTableOfUndesignedKinds) {
  CTiaoji* t = b.Strip(line, b.Def(2000, 500, 0));
  EXPECT_TRUE(Has(Printed([&](FILE* f) { cn.WriteTiaojiSectTable(Run(), f, *t); }), "  灰土基础，不计算配筋\n"));
  EXPECT_TRUE(Has(Printed([&](FILE* f) { en.WriteTiaojiSectTable_EN(Run(), f, *t); }),
                  "  Lime clay foundation, Don't calculate the reinforcement\n"));
  // The adopted reinforcement row is printed for every kind.
  EXPECT_TRUE(Has(Printed([&](FILE* f) { cn.WriteTiaojiRfTable(Run(), f, *t); }), "  x   "));
}

// A 2000 mm footing set 300 mm off its 240 mm wall: the faces at −300 ± 120 leave 1000 − 420 = 580 mm on
// "x+" and 1000 + 180 = 1180 mm on "x-"; a footing on its wall's centre line prints no such line.
TEST_F(StripReportTables, SectionsOfAFootingSetOffItsWall) {
  CTiaoji* t = b.Strip(line, b.Def(2000, 500));
  t->ec = 300;
  t->m_pSect->m_nSecM = 2;
  const char* cnLine = "  墙中线偏离条基中线300mm(偏向x+侧)，截面取墙边：x+侧外伸580mm，x-侧外伸1180mm\n";
  const char* enLine =
      "  Wall centre line 300 mm off the footing's (towards x+): sections at the wall faces, projection x+ 580 mm, "
      "x- 1180 mm\n";
  EXPECT_TRUE(Has(Printed([&](FILE* f) { cn.WriteTiaojiSectTable(Run(), f, *t); }), cnLine));
  EXPECT_TRUE(Has(Printed([&](FILE* f) { cn.WriteTiaojiShearTable(Run(), f, *t); }), cnLine));
  EXPECT_TRUE(Has(Printed([&](FILE* f) { en.WriteTiaojiSectTable_EN(Run(), f, *t); }), enLine));
  t->ec = 0;
  EXPECT_FALSE(Has(Printed([&](FILE* f) { cn.WriteTiaojiSectTable(Run(), f, *t); }), "墙中线偏离"));
}

TEST_F(StripReportTables, ShearVerdictsAtTheLimit) {
  const struct {
    float ratio;
    const char* cnText;
    const char* enText;
  } cases[] = {{0.99f, "不满足", "Not OK"}, {0.995f, "满足", "OK"}, {1.595f, "满足", "OK"}};
  for (const auto& c : cases) {
    CTiaoji* t = b.Strip(line, b.Def(2000, 500));
    t->m_pSect->m_nSecV = 1;
    t->m_pSect->m_secV[0].m_fRatio = c.ratio;
    t->m_pSect->m_secV[0].m_fH0 = 2000.0f;
    const std::string text = Printed([&](FILE* f) { cn.WriteTiaojiShearTable(Run(), f, *t); });
    const std::string last = text.substr(text.rfind("  No.1"));
    EXPECT_NE(last.find(std::string(c.cnText) + "\n"), std::string::npos) << last;
    EXPECT_EQ(last.find("不满足") != std::string::npos, c.ratio < 0.995f);
    EXPECT_TRUE(Has(last, "    0.80"));  // βhs 0.7952707288 at h0 2000 printed with two decimals
    const std::string english = Printed([&](FILE* f) { en.WriteTiaojiShearTable_EN(Run(), f, *t); });
    EXPECT_TRUE(Has(english, (std::string(c.enText) + "\n").c_str())) << english;
    EXPECT_EQ(Has(english, "Not OK"), c.ratio < 0.995f);
  }
}

// Under EC2 and ACI the shear rows print the resistance as a stress, R/S·V/A0 (0.3368 MPa = 2.937·51.6/450 ×
// 1000 for a ratio from EN 1992-1-1 6.2.2(1)), the legends their own clauses, no βhs or ft; the
// reinforcement row names the clause minimum that governs (0.0020·500000 = 1000 under ACI 7.6.1.1).
TEST_F(StripReportTables, EurocodeAndAciBooksNameTheirClauses) {
  const struct {
    int edition;
    const char *shearHead, *clause, *minimum;
  } cases[] = {{1, "vRd,c", "EN 1992-1-1 第6.2.2(1)条", "EN 1992-1-1 9.2.1.1"},
               {2, "φvc", "ACI 318M-14 第22.5.5.1条", "ACI 318M-14 7.6.1.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    m.m_nCodeType = c.edition;
    m.m_pCalPara->nBetonLevel[CCalPara::kTJ] = 20;
    m.m_pCalPara->nSteelLevel[CCalPara::kTJ] = 3;
    m.m_pCalPara->nBHC[CCalPara::kTJ] = 40;
    m.m_pCalPara->MINGJ[CCalPara::kTJ] = 0.0015;
    CTiaoji* t = b.Strip(line, b.Def(2000, 500));
    CTiaojiSect::SecV& e = t->m_pSect->m_secV[0];
    t->m_pSect->m_nSecV = 1;
    e.m_fRatio = 2.937f;
    e.m_fV = 51.6f;
    e.m_fA0 = 450000.0f;
    e.m_fH0 = 450.0f;
    const std::string shear = Printed([&](FILE* f) { cn.WriteTiaojiShearTable(Run(), f, *t); });
    EXPECT_TRUE(Has(shear, c.shearHead)) << shear;
    EXPECT_TRUE(Has(shear.substr(shear.rfind("  No.1")), "   0.337    2.94")) << shear;
    EXPECT_FALSE(Has(shear, "βhs"));
    const std::string legend = Printed([&](FILE* f) { cn.WriteTiaojiShearLegend(Run(), f); });
    EXPECT_TRUE(Has(legend, c.clause)) << legend;
    EXPECT_FALSE(Has(legend, "GB50007"));
    EXPECT_FALSE(Has(Printed([&](FILE* f) { cn.WriteTiaojiSectLegend(Run(), f); }), "11.1.6"));
    const std::string rf = Printed([&](FILE* f) { cn.WriteTiaojiRfTable(Run(), f, *t); });
    EXPECT_TRUE(Has(rf, c.minimum)) << rf;
    if (c.edition == 2) EXPECT_TRUE(Has(rf, "  1000.0  ACI")) << rf;
  }
}

// The rows print the footing's own pressures; the checks divide them by A'/A: 100 / 0.6 = 166.7 > fa 150
// but ≤ 1.2 fa = 180; 100 / 0.5 = 200 fails both.
TEST_F(StripReportTables, BearingRowsDivideByTheAreaRatio) {
  CTiaoji* t = b.Strip(line, b.Def(2000, 500));
  b.Cases({101});
  b.Comb({1.0}, 2);
  b.Results();
  CTiaojiResult& r = *t->GetResult(0, 1);
  r.m_fPkAvg = r.m_fPkMax = r.m_fPkMin = 100.0f;
  t->m_pDijiCap->fa = 150.0;
  const struct {
    double ratio;
    const char* cnRow;
    const char* enRow;
  } cases[] = {{1.0, "     100.0     100.0     100.0          150.0      满足      满足", "        OK        OK\n"},
               {0.6, "     100.0     100.0     100.0          150.0    不满足      满足", "    Not OK        OK\n"},
               {0.5, "     100.0     100.0     100.0          150.0    不满足    不满足", "    Not OK    Not OK\n"}};
  for (const auto& c : cases) {
    t->m_dAreaRatio = c.ratio;
    const std::string text = Printed([&](FILE* f) { cn.WriteTiaojiBearingTable(Run(), f, *t); });
    EXPECT_TRUE(Has(text, (std::string("   (  1)") + c.cnRow).c_str())) << text;
    EXPECT_TRUE(Has(Printed([&](FILE* f) { en.WriteTiaojiBearingTable_EN(Run(), f, *t); }), c.enRow));
  }
  EXPECT_TRUE(Has(Printed([&](FILE* f) { cn.WriteTiaojiBearingTable(Run(), f, *t); }),
                  "A'=6.000 m^2   A = 12.000 m^2   考虑底面积重叠率，A'/A = 50%"));
}

// Without standard seismic combinations the seismic rows are the basic ones with an earthquake term: D 150,
// L 30 kN/m on 2 m, combination (2) 1.0D + 0.5L + 1.0E (E 0 kN/m) gives pk = 165/2 = 82.5 kPa against faE 150.
// A combination the lists call seismic that holds no earthquake term has no seismic load: no row, never a
// row of zeros passed.
TEST_F(StripReportTables, SeismicBearingRowsNeedAnEarthquakeTerm) {
  const struct Case {
    bool quake;
    const char* cnRow;  // null: no seismic row
  } cases[] = {{true, "E(  2)      82.5      82.5      82.5          150.0      满足      满足"}, {false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quake);
    CBaseModel model;
    g_pCurModel = &model;
    StripModel s{model};
    s.Node(0, 0);
    s.Node(6000, 0);
    const int wall = s.Line(0, 1, 240);
    CTiaoji* t = s.Strip(wall, s.Def(2000, 500));
    s.Cases({101, 102, 105});
    s.LineLoad(0, wall, 0, 1, 150.0);
    s.LineLoad(1, wall, 0, 1, 30.0);
    s.Comb({1.3, 1.5});
    s.Comb({1.0, 0.5, c.quake ? 1.0 : 0.0});
    s.Comb({1.0, 1.0}, 2);
    s.Results();
    if (!c.quake) g_CombKindLists.BasicSeismicCombs.Add(1);
    ASSERT_EQ(g_CombKindLists.BasicSeismicCombs.GetSize(), 1);
    ASSERT_EQ(g_CombKindLists.StandSeismicCombs.GetSize(), 0);
    CalcuAllTiaojiLoads(model, nullptr);
    t->m_pDijiCap->fa = t->m_pDijiCap->faE = 150.0;
    const RunContext run = ReportRunOf(model, nullptr, g_CombKindLists, g_nQuasiComb);
    const std::vector<TiaojiBearingRow> rows = TiaojiSeismicBearingRows(model, g_CombKindLists, *t);
    const std::string zh = Printed([&](FILE* f) { cn.WriteTiaojiBearingTable(run, f, *t); });
    const std::string english = Printed([&](FILE* f) { en.WriteTiaojiBearingTable_EN(run, f, *t); });
    if (c.cnRow != nullptr) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0].comb, 1);
      EXPECT_NEAR(rows[0].avg, 82.5, 1e-3);
      EXPECT_TRUE(Has(zh, c.cnRow)) << zh;
      EXPECT_TRUE(Has(english, "E(  2)      82.5")) << english;
    } else {
      EXPECT_TRUE(rows.empty());
      EXPECT_FALSE(Has(zh, "E(")) << zh;
      EXPECT_FALSE(Has(english, "E(")) << english;
    }
    FreeCombKindLists();
    g_pCurModel = &m;
  }
}

TEST_F(StripReportTables, BearingLegendByStandard) {
  const struct {
    int standard;
    const char* part;
  } cases[] = {{5, "GB50007-2011第5.2.4条确定"}, {2, "fd = fk / γR"}, {4, "DBJ01-501-2009第7.3.7条确定"}};
  for (const auto& c : cases) {
    m.m_pCalPara->istander = c.standard;
    const std::string text = Printed([&](FILE* f) { cn.WriteTiaojiBearingLegend(Run(), f); });
    EXPECT_TRUE(Has(text, c.part)) << c.standard;
  }
  m.m_pCalPara->istander = 6;
  EXPECT_EQ(Printed([&](FILE* f) { cn.WriteTiaojiBearingLegend(Run(), f); }), "\n");
}

// Fewer than 14 load cases: the header alone, no empty line after it.
TEST_F(StripReportTables, LoadTableNeedsFourteenCases) {
  CTiaoji* t = b.Strip(line, b.Def(2000, 500));
  b.Cases({101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113});
  const std::string text = Printed([&](FILE* f) { cn.WriteTiaojiLoadTable(Run(), f, *t); });
  EXPECT_EQ(text, "  工况                                   N        My        Qx\n");
  b.Cases({114});
  CalcuAllTiaojiLoads(m, nullptr);
  const std::string full = Printed([&](FILE* f) { cn.WriteTiaojiLoadTable(Run(), f, *t); });
  EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 16);
}

// A null entry of the strip list is skipped by the totals and by the all-strips report.
TEST_F(StripReportTables, AllStripsReportSkipsANullEntry) {
  b.Strip(line, b.Def(2000, 500));
  m.m_aTiaoji.Add(nullptr);
  const std::string title = Printed([&](FILE* f) { cn.WriteAllTiaojiTitle(Run(), f); });
  EXPECT_TRUE(Has(title, "(共计2个）"));
  EXPECT_TRUE(Has(title, "A'_sum =12.00 m^2;   不考虑重叠总底面积A_sum = 12.00 m^2"));
  const std::filesystem::path dir = veza_test::PrivateTemp() / "strip-report-null";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "基础计算及结果输出");
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  b.Cases({101});
  cn.WriteAllTiaojiReport(Run());
  SetProjectPath(CString());
  EXPECT_TRUE(std::filesystem::exists(dir / "基础计算及结果输出" / "QEL-F所有条基计算书.out"));
  m.m_aTiaoji.RemoveAt(1);
}

}  // namespace
