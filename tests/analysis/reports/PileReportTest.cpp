// Pile report of a hand-built pile: basic information and the vertical, uplift and horizontal checks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <string>

#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "platform/winapi/TempDir.h"
#include "common/ReportText.h"
#include "reports/members/CPileTxt.h"
#include "resultdb/JcSQLiteDB.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/ReportRun.h"
#include "winapi/PathMap.h"

namespace {

// Cases 0 dead (101), 1 wind (104), 2 earthquake (105); one pile of 400 mm, Ra 1000, Rh 100, Rt 300 kN.
struct PileModel {
  MainModelScope scope;
  CPileDef* def = new CPileDef;
  CPile* pile = new CPile;
  // seismicBasic: the seismic rows are basic ones only, as Eurocode's table holds them; heavyCalm adds
  // (  4), 1.3 dead: N 1170 without wind.
  explicit PileModel(bool seismicBasic = false, bool heavyCalm = false) {
    CBaseModel& m = scope.M();
    AddCases(m, {101, 104, 105});
    def->means = 1;
    def->B = 400;
    def->F0 = 100;
    def->F1 = 1000;
    def->F2 = 300;
    m.m_aPileDef.Add(def);
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(1500, -2500);
    m.m_aPile.Add(pile);
    for (int i = 0; i < 8; ++i) {  // material 7: concrete of piles outside rafts and caps
      CMaterial* mat = new CMaterial;
      mat->E = 30000;
      m.m_aMaterial.Add(mat);
    }
    // Case forces N, Hx, Hy (kN).
    for (auto f : {std::array<double, 3>{900, 30, 40}, std::array<double, 3>{200, 0, 0}, std::array<double, 3>{-1600, 0, 120}}) {
      CPileResult* r = new CPileResult;
      r->dValue[0] = f[0];
      r->dValue[1] = f[1];
      r->dValue[2] = f[2];
      pile->m_aCaseResult.Add(r);
    }
    if (seismicBasic) {
      AddComb(m, 2, {1, 0, 0});     // (  1): N 900
      AddComb(m, 1, {1.35, 0, 0});  // (  2): basic, N 1215
      AddComb(m, 1, {1, 0, 1});     // E(  3): basic seismic, N -700
      AddComb(m, 1, {1, 0, -1});    // E(  4): basic seismic, N 2500
    } else {
      AddComb(m, 2, {1, 0, 0});  // (  1): N 900, H 50
      AddComb(m, 2, {1, 1, 0});  // W(  2): N 1100
      AddComb(m, 2, {1, 0, 1});  // E(  3): N -700, H 130
      if (heavyCalm) AddComb(m, 2, {1.3, 0, 0});
    }
    m.AddCombResults();
    BuildCombKindLists();
    lists = g_CombKindLists;
    quasi = g_nQuasiComb;
  }
  // The run of the model: its own lists, no geology.
  RunContext Run() { return ReportRunOf(scope.M(), nullptr, lists, quasi); }
  CCombKindLists lists;
  int quasi = -1;
  std::string Text(bool english) {
    MemFile f;
    WritePileReport(Run(), f.fp(), *pile, 0, english);
    return f.text();
  }
};

bool PileHas(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Method code −1 (post-grouted precast square pile) is square like code 1.
TEST(PileReport, ShapeAndSizeGoByTheMagnitudeOfTheMethodCode) {
  struct Case {
    int means;
    const char *shape, *size;
  };
  for (const Case& c : {Case{1, "方形", "B=400"}, Case{-1, "方形", "B=400"}, Case{2, "圆形", "D=400"}, Case{-2, "圆形", "D=400"}}) {
    PileModel m;
    m.def->means = c.means;
    const std::string text = m.Text(false);
    EXPECT_TRUE(PileHas(text, "  8. 截面形状" + std::string(19, ' ') + c.shape)) << c.means << text;
    EXPECT_TRUE(PileHas(text, "  9. 截面尺寸(mm)" + std::string(15, ' ') + c.size)) << c.means;
    EXPECT_TRUE(PileHas(text, "  4. 构件材料信息" + std::string(15, ' ') + "混凝土")) << c.means;
  }
}

TEST(PileReport, ChecksOfTheStandardCombinationsByHand) {
  PileModel m;
  m.scope.M().m_pCalPara->dPileImportant = 1.1;
  const std::string cn = m.Text(false);
  // 1.1 × 900 = 990 ≤ 1200; 1.1 × 1100 = 1210 > 1200 fails; the seismic row is compared without γ0.
  EXPECT_TRUE(PileHas(cn, "  组合号        Nk        Ra  γ0*Nk<1.2*Ra      Nk<1.5*Ra\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "   (  1)     900.0    1000.0           满足            ---\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "  W(  2)    1100.0    1000.0        不满足!            ---\n")) << cn;
  // Tension: the Chinese table prints 0.0 and passes; the uplift table shows 700 against Rt + Gp = 300.
  EXPECT_TRUE(PileHas(cn, "  E(  3)       0.0    1000.0            ---           满足\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "  E(  3)     700.0     300.0        不满足!\n")) << cn;
  // Horizontal: √(30² + 40²) = 50 ≤ 100; seismic √(30² + 160²) = 162.8 > 1.25 × 100 fails.
  EXPECT_TRUE(PileHas(cn, "   (  1)      50.0     100.0           满足             --             --\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "  E(  3)     162.8     100.0             --             --        不满足!\n")) << cn;

  const std::string en = m.Text(true);
  EXPECT_TRUE(PileHas(en, "  E(  3)    -700.0    1000.0            ---             OK\n")) << en;
  EXPECT_TRUE(PileHas(en, "   (  2)    1100.0    1000.0            NO!            ---\n")) << en;

  m.scope.M().m_pCalPara->dPileImportant = 1.0;
  EXPECT_TRUE(PileHas(m.Text(false), "  组合号        Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n"));
}

// Without standard seismic rows the basic seismic ones 1.0D ± 1.0E are the seismic rows (JGJ 94-2008 5.2.1,
// Nk ≤ 1.5 Ra): 900 − 1600 = −700 holds, 900 + 1600 = 2500 > 1500 fails; the plain basic row is no bearing row.
TEST(PileReport, BasicSeismicRowsStandInForMissingStandardOnes) {
  PileModel m(true);
  const std::string cn = m.Text(false);
  EXPECT_TRUE(PileHas(cn, "   (  1)     900.0    1000.0           满足            ---\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "  E(  3)       0.0    1000.0            ---           满足\n")) << cn;
  EXPECT_TRUE(PileHas(cn, "  E(  4)    2500.0    1000.0            ---        不满足!\n")) << cn;
  EXPECT_FALSE(PileHas(cn, "1215.0")) << cn;
  const std::string en = m.Text(true);
  EXPECT_TRUE(PileHas(en, "  E(  4)    2500.0    1000.0            ---            NO!\n")) << en;
  // With the switch that tells wind apart the seismic rows are the same.
  m.scope.M().m_pCalPara->nCalOption |= 1u << 2;
  EXPECT_TRUE(PileHas(m.Text(false), "  E(  4)    2500.0    1000.0            ---            ---        不满足!\n"));
}

TEST(PileReport, AnAnchorHasNoHorizontalTable) {
  PileModel m;
  m.def->means = 8;
  const std::string text = m.Text(false);
  EXPECT_FALSE(PileHas(text, "Hk<0.8*Rh")) << text;
  EXPECT_TRUE(PileHas(text, "桩水平承载力特征值(kN)")) << text;
}

// Columns of the shaft compression by rule and reaction option; without boreholes the section ends
// with the message. Square 400 mm pile, 12 m long, Ec 30000 MPa: Aps = 0.16 m².
TEST(PileReport, SettlementColumnsByRuleAndReactionOption) {
  struct Case {
    int istander, option;
    std::string names;
  };
  const std::string p10 = std::string(8, ' '), p9 = std::string(9, ' '), xi = "ξe" + std::string(7, ' ');  // ξ counts 2
  const Case cases[] = {
      {0, 0, xi + "Qj" + p10 + "Lj" + p10 + "Ec" + p10 + "Aps" + std::string(7, ' ') + "se" + p10},
      {0, 1, xi + "R" + p9 + "Qj" + p10 + "Lj" + p10 + "Ec" + p10 + "Aps" + std::string(7, ' ') + "se" + p10},
      {2, 0, "Qj" + p10 + "Lj" + p10 + "Ec" + p10 + "Aps" + std::string(7, ' ')},
      {3, 1, "R" + p9 + "Qj" + p10 + "Lj" + p10 + "Ec" + p10 + "Aps" + std::string(7, ' ')},
  };
  for (const Case& c : cases) {
    PileModel m;
    m.pile->m_dLength = 12.0;
    m.pile->m_dSettleLoad = 800.0;
    m.scope.M().m_pCalPara->istander = c.istander;
    m.scope.M().m_pCalPara->bAddForceMindlinCJ = c.option;
    const std::string text = m.Text(false);
    EXPECT_TRUE(PileHas(text, "三、沉降计算\n\n")) << text;
    EXPECT_TRUE(PileHas(text, "\n  " + c.names + "\n")) << c.istander << c.option << text;
    EXPECT_TRUE(PileHas(text, "12.0      ")) << text;
    EXPECT_TRUE(PileHas(text, "0.1600    ")) << text;
    // JGJ 94-2008 5.5.14: se = ξe·Qj·Lj / (Ec·Aps) = (2/3) × 800 × 12 / (30000 × 0.16) = 1.3333 mm.
    EXPECT_EQ(PileHas(text, "1.3333    \n"), c.istander == 0) << text;
    EXPECT_EQ(PileHas(text, "上海市工程建设规范"), c.istander != 0) << text;
    EXPECT_EQ(PileHas(text, "* ξe:  桩身压缩系数"), c.istander == 0) << text;
    EXPECT_TRUE(PileHas(text, "  未输入地质资料，不计算沉降!\n\n附: 荷载组合表")) << text;
  }
}

// The pile's own book holds it to JGJ 94-2008 5.2.1 under every edition and in both languages, as the
// summary and the database do: γ0·Nk ≤ 1.2·Ra on the non-seismic rows, Nk ≤ 1.5·Ra on the seismic ones.
// W(2) carries 1100 kN on Ra 1000: 1100 ≤ 1200 holds at γ0 1.0 (the ACI book used to fail it on ξa·Ra =
// 1.05 × 1000 = 1050), 1.1 × 1100 = 1210 > 1200 fails at γ0 1.1.
TEST(PileReport, EveryEditionsBookHoldsThePileToOneRule) {
  struct Case {
    int edition;
    bool english;
    double gamma0;
    const char *header, *row;
  };
  const Case cases[] = {
      {0, false, 1.0, "  组合号        Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n", "  W(  2)    1100.0    1000.0           满足            ---\n"},
      {1, false, 1.0, "  组合号        Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n", "  W(  2)    1100.0    1000.0           满足            ---\n"},
      {2, false, 1.0, "  组合号        Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n", "  W(  2)    1100.0    1000.0           满足            ---\n"},
      {2, false, 1.1, "  组合号        Nk        Ra  γ0*Nk<1.2*Ra      Nk<1.5*Ra\n", "  W(  2)    1100.0    1000.0        不满足!            ---\n"},
      {1, true, 1.0, "  Comb          Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n", "   (  2)    1100.0    1000.0             OK            ---\n"},
      {2, true, 1.0, "  Comb          Nk        Ra      Nk<1.2*Ra      Nk<1.5*Ra\n", "   (  2)    1100.0    1000.0             OK            ---\n"},
      {2, true, 1.1, "  Comb          Nk        Ra  γ0*Nk<1.2*Ra      Nk<1.5*Ra\n", "   (  2)    1100.0    1000.0            NO!            ---\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + (c.english ? " en " : " zh ") + std::to_string(c.gamma0));
    PileModel m;
    m.scope.M().m_nCodeType = c.edition;
    m.scope.M().m_pCalPara->UsSoilCapModify = 1.05;
    m.scope.M().m_pCalPara->dPileImportant = c.gamma0;
    TempDir dir;
    SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
    VezaSetBuildingCodeType(c.edition);
    if (!c.english)
      CPileTxt().WriteReport(m.Run(), *m.pile);
    else if (c.edition == 2)
      CPileTxtUS_EN().WriteReport(m.Run(), *m.pile);
    else
      CPileTxt_EN().WriteReport(m.Run(), *m.pile);
    VezaSetBuildingCodeType(0);
    SetProjectPath(CString());
    const std::string folder = c.edition == 0 ? "基础计算及结果输出/" : c.edition == 1 ? "基础计算及结果输出EU/" : "基础计算及结果输出US/";
    std::string text = dir.read(folder + (c.english ? "QEL-F Pile 1.out" : "QEL-F基桩1.out"));
    for (std::size_t at; (at = text.find('\r')) != std::string::npos;) text.erase(at, 1);
    EXPECT_TRUE(PileHas(text, c.english ? "Non-seismic combination, Nk <= 1.2Ra" : "非地震组合，Nk <= 1.2Ra")) << text;
    EXPECT_TRUE(PileHas(text, c.header)) << text;
    EXPECT_TRUE(PileHas(text, c.row)) << text;
    EXPECT_FALSE(PileHas(text, "ξa*Ra")) << text;
  }
}

// Under the regional option the summary's single-pile table, the book and the database apply one rule: a
// row without wind holds to 1.1 Ra (1170 > 1100 fails, where 1.2 Ra = 1200 would hold), one with wind to
// 1.3 Ra (1100 <= 1300), in every edition and both languages.
TEST(PileReport, SummaryTableTakesTheRegionalRuleOfTheBook) {
  for (int edition : {0, 1, 2})
    for (bool english : {false, true}) {
      SCOPED_TRACE(std::to_string(edition) + (english ? " en" : " zh"));
      PileModel m(false, true);
      m.scope.M().m_nCodeType = edition;
      m.scope.M().m_pCalPara->nCengZaiLi = 1;
      MemFile summary;
      if (english) {
        CPileTxt_EN t;
        t.WriteBearingLegend(m.Run(), summary.fp());
        t.WriteBearingTable(m.Run(), summary.fp(), *m.pile);
      } else {
        CPileTxt t;
        t.WriteBearingLegend(m.Run(), summary.fp());
        t.WriteBearingTable(m.Run(), summary.fp(), *m.pile);
      }
      const std::string table = summary.text();
      const std::string book = m.Text(english);
      const std::string header =
          english ? "Comb          Nk        Ra      Nk<1.1*Ra      Nk<1.3*Ra      Nk<1.5*Ra\n"
                  : "组合号        Nk        Ra      Nk<1.1*Ra      Nk<1.3*Ra      Nk<1.5*Ra\n";
      const std::string calm = english ? " (  4)    1170.0    1000.0            NO!            ---            ---\n"
                                       : " (  4)    1170.0    1000.0        不满足!            ---            ---\n";
      const std::string windy = english ? "W(  2)    1100.0    1000.0            ---             OK            ---\n"
                                        : "W(  2)    1100.0    1000.0            ---           满足            ---\n";
      for (const std::string* text : {&table, &book}) {
        EXPECT_TRUE(PileHas(*text, english ? "Vertical load only, Nk <= 1.1Ra" : "仅竖向荷载效应，Nk <= 1.1Ra")) << *text;
        EXPECT_TRUE(PileHas(*text, header)) << *text;
        EXPECT_TRUE(PileHas(*text, calm)) << *text;
        EXPECT_TRUE(PileHas(*text, windy)) << *text;
        EXPECT_FALSE(PileHas(*text, "Nk<1.2*Ra")) << *text;
      }
      if (english) continue;
      // The database row of the pile: the largest calm and windy reactions and their verdicts.
      TempDir dir;
      RunContext run = m.Run();
      run.projectPath = ToWindowsPath(dir.native()).c_str();
      ASSERT_EQ(SaveJcSQLiteDB(run), 0);
      const std::string folder = edition == 0 ? "基础计算及结果输出/" : edition == 1 ? "基础计算及结果输出EU/" : "基础计算及结果输出US/";
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open_v2((dir.native() + "/" + folder + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT Nk, Result, NkW, ResultW FROM tblPile_VerticalCZL WHERE ID = 0", -1, &st, nullptr),
                SQLITE_OK);
      ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
      EXPECT_NEAR(sqlite3_column_double(st, 0), 1170.0, 1e-6);
      EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "FALSE");
      EXPECT_NEAR(sqlite3_column_double(st, 2), 1100.0, 1e-6);
      EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "TRUE");
      sqlite3_finalize(st);
      sqlite3_close_v2(db);
    }
}

// The Chinese class hands an ACI-edition pile to the ACI report: time line of the edition, the vertical check,
// the uplift check by JGJ 94-2008 5.4.5 and no horizontal check.
TEST(PileReport, AciEditionReportFile) {
  PileModel m;
  m.scope.M().m_nCodeType = 2;
  TempDir dir;
  SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
  VezaSetBuildingCodeType(2);
  CPileTxt().WriteReport(m.Run(), *m.pile);
  CPileTxtUS_EN().WriteReport(m.Run(), *m.pile);
  VezaSetBuildingCodeType(0);
  SetProjectPath(CString());
  const std::string cn = dir.read("基础计算及结果输出US/QEL-F基桩1.out");
  EXPECT_TRUE(PileHas(cn, "Nk<1.2*Ra")) << cn;
  EXPECT_TRUE(PileHas(cn, "美国规范版")) << cn;
  EXPECT_TRUE(PileHas(cn, "以下输出单桩的最终沉降量(桩身压缩+桩端沉降)"));
  EXPECT_TRUE(PileHas(cn, "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.4.5条")) << cn;
  EXPECT_TRUE(PileHas(cn, "Nk<Rt+Gp")) << cn;
  EXPECT_FALSE(PileHas(cn, "第5.7.1条"));
  const std::string en = dir.read("基础计算及结果输出US/QEL-F Pile 1.out");
  EXPECT_TRUE(PileHas(en, "2 Calculation of Vertical Bearing Capacity of Pile")) << en;
  EXPECT_TRUE(PileHas(en, "Nk<1.2*Ra"));
  EXPECT_TRUE(PileHas(en, "3 Settlement Calculation"));
  EXPECT_TRUE(PileHas(en, "According to China code JGJ94-2008, 5.4.5")) << en;
  EXPECT_FALSE(PileHas(en, "JGJ94-2008, 5.7.1"));
}

}  // namespace
