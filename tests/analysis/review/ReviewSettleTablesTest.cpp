// Settlement tables of the design-review report on the analysed examples: footings, piles and caps of
// "footings", the rafts of "raft"; each row equal to the result database's row of the same run.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <tinyxml.h>

#include <cmath>
#include <string>
#include <vector>

#include "codes/AlgCode_5_5_9.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "session/DriverEntries.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/review/ReviewXml.h"
#include "review/CjRunScope.h"

namespace {

using namespace reviewxml;

// The values of a column of a result-database table, in row order.
std::vector<double> StoredColumn(const std::string& db, const std::string& sql) {
  std::vector<double> values;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) values.push_back(sqlite3_column_double(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return values;
}

std::vector<std::string> ParagraphTexts(const TiXmlElement* doc) {
  std::vector<std::string> texts;
  for (const TiXmlElement* e = doc->FirstChildElement("paragraph"); e != nullptr; e = e->NextSiblingElement("paragraph")) {
    std::string t;
    for (const TiXmlElement* r = e->FirstChildElement("run"); r != nullptr; r = r->NextSiblingElement("run"))
      t += r->GetText() != nullptr ? r->GetText() : "";
    texts.push_back(t);
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

struct FootingsSettle : ::testing::Test {
  static void SetUpTestSuite() { example = new AnalysedExample("footings"); }
  static void TearDownTestSuite() {
    delete example;
    example = nullptr;
  }
  static std::string Db() { return example->copy.native() + "/" + kResult + "dravo_1.vdb"; }
  static AnalysedExample* example;
};
AnalysedExample* FootingsSettle::example = nullptr;

// Four footings 2.4 m × 2.4 m: AREA 5.76 m²; s = ψ·∑s; every figure equal to "tblDuji_Settle".
TEST_F(FootingsSettle, FootingRowsAndTheOtherTablesOfTheSection) {
  ASSERT_TRUE(example->loaded) << example->output;
  BuildCombKindLists();
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"天然地基沉降");
  WriteReviewSettleTables(book);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
  EXPECT_STREQ(book.content->FirstChildElement("title2")->Attribute("titleRowNum"), "1");
  const std::vector<std::string> rows = TableRows(book.content, "独立基础沉降计算");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "独立基础\n编号|∑(F+G)\n(kN)|AREA\n(m*m)|Pc\n(kPa)|P0\n(kPa)|ψ|E'\n(Mpa)|Zn\n(m)|∑s\n(mm)|s\n(mm)|");
  const std::vector<double> total = StoredColumn(Db(), "SELECT TotalFG FROM tblDuji_Settle ORDER BY ID");
  const std::vector<double> settle = StoredColumn(Db(), "SELECT s FROM tblDuji_Settle ORDER BY ID");
  const std::vector<double> psi = StoredColumn(Db(), "SELECT CJXS FROM tblDuji_Settle ORDER BY ID");
  ASSERT_EQ(settle.size(), 4u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(CellOf(rows[k], 0), std::to_string(k));
    EXPECT_EQ(CellOf(rows[k], 2), "5.8");
    // The column's quasi-permanent 1200 + 0.5 × 400 = 1400 kN and the footing's own weight on the base.
    EXPECT_GT(CellValue(rows[k], 1), 1400.0);
    EXPECT_NEAR(CellValue(rows[k], 1), total[k - 1], 0.05);
    EXPECT_GT(CellValue(rows[k], 9), 0.0);
    EXPECT_NEAR(CellValue(rows[k], 9), CellValue(rows[k], 5) * CellValue(rows[k], 8), 0.005 * CellValue(rows[k], 9) + 0.01);
    EXPECT_NEAR(CellValue(rows[k], 9), settle[k - 1], 0.005);
    EXPECT_NEAR(CellValue(rows[k], 5), psi[k - 1], 0.0005);
  }
  const std::vector<std::string> paragraphs = ParagraphTexts(book.content);
  EXPECT_TRUE(Has(paragraphs, "本工程没有条形基础！\n"));
  EXPECT_TRUE(Has(paragraphs, "本工程没有地基梁！\n"));
  EXPECT_TRUE(Has(paragraphs, "本工程没有无桩筏板！\n"));
  // No raft without piles: no rebound table and no paragraph of it.
  EXPECT_TRUE(TableRows(book.content, "筏板回弹再压缩变形计算").empty());
  EXPECT_EQ(ParagraphTexts(book.content).back(), "本工程没有无桩筏板！\n");
  FreeCalcBookXml(book);

  // Without a quasi-permanent combination every footing row is one merged message over columns 1-9.
  const int quasi = g_nQuasiComb;
  g_nQuasiComb = -1;
  InitCalcBookXml(book);
  WriteReviewDujiSettleTable(book);
  g_nQuasiComb = quasi;
  const std::vector<std::string> failed = TableRows(book.content, "独立基础沉降计算");
  ASSERT_EQ(failed.size(), 5u);
  EXPECT_EQ(failed[1], "1|荷载组合读取错误|||||||||");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "独立基础沉降计算"))[1], "|{9,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|");
  EXPECT_EQ(g_pCjModel, nullptr);
  FreeCalcBookXml(book);
}

// Twenty piles of 400 mm, 12 m: Aps = π × 0.2² = 0.1257 m²; five caps of 2.4 m × 2.4 m on four piles each:
// ∑(F+G) = 1400 + 2.4 × 2.4 × 1.0 × 25 = 1544.0 kN, AREA 5.8; cap s = ψ·ψe·∑s (caps 1 and 2: 0.730 × 0.1522 ×
// 28.26 = 3.14 mm); a pile's s = ψ·∑s + se; every figure equal to "tblPile_Settle" and "tblDais_Settle".
TEST_F(FootingsSettle, PileAndCapRows) {
  ASSERT_TRUE(example->loaded) << example->output;
  BuildCombKindLists();
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"桩基沉降");
  WriteReviewPileSettleTable(book);
  EXPECT_EQ(g_pCjModel, nullptr);
  const std::vector<std::string> piles = TableRows(book.content, "桩沉降计算");
  ASSERT_EQ(piles.size(), 21u);
  const std::vector<double> pileS = StoredColumn(Db(), "SELECT s FROM tblPile_Settle ORDER BY ID");
  ASSERT_EQ(pileS.size(), 20u);
  const bool mindlinLoads = g_pCurModel->m_pCalPara->bAddForceMindlinCJ != 0;
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(CellOf(piles[k], 4), "12.0");
    EXPECT_EQ(CellOf(piles[k], 6), "0.1257");
    if (!mindlinLoads) EXPECT_EQ(CellOf(piles[k], 2), "-");
    EXPECT_NEAR(CellValue(piles[k], 13), pileS[k - 1], 0.005);
    EXPECT_NEAR(CellValue(piles[k], 13), CellValue(piles[k], 8) * CellValue(piles[k], 12) + CellValue(piles[k], 7), 0.01);
  }
  const std::vector<std::string> notes = ParagraphTexts(book.content);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[1], "    2、最终沉降量计入桩身压缩时，ξe、se有效\n");
  EXPECT_EQ(notes[3], "    4、当ξe、se有效时，桩基最终沉降量=最终变形量-桩身压缩量");

  book.current = AddXmlTextElement(book.content, "title2", L"实体深基础沉降");
  WriteReviewDaisSettleTable(book);
  WriteReviewPileRaftSettleTable(book);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCode559, nullptr);
  const std::vector<std::string> caps = TableRows(book.content, "承台沉降计算");
  ASSERT_EQ(caps.size(), 6u);
  const std::vector<double> capS = StoredColumn(Db(), "SELECT s FROM tblDais_Settle ORDER BY ID");
  ASSERT_EQ(capS.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(CellOf(caps[k], 1), "1544.0");
    EXPECT_EQ(CellOf(caps[k], 2), "5.8");
    // Caps 1 and 2 stand alike on the boreholes; 3-5 reach other layers. ψe of their regular 2 × 2 layout at
    // 1600 (sa/d 4, l/d 30, nb 2): 0.055 + 1 / (1.477 + 6.843) = 0.1752; s = 0.73 × 0.1752 × 28.28 = 3.62
    // (s' 28.28 with the footings beside them by their rectangles, 28.26 as point forces).
    if (k <= 2) EXPECT_NEAR(CellValue(caps[k], 10), 3.62, 0.005);
    EXPECT_NEAR(CellValue(caps[k], 10), CellValue(caps[k], 5) * CellValue(caps[k], 6) * CellValue(caps[k], 9), 0.01);
    EXPECT_NEAR(CellValue(caps[k], 10), capS[k - 1], 0.005);
  }
  EXPECT_EQ(ParagraphTexts(book.content).back(), "本工程没有含桩筏板！\n");

  // Without geological data the pile table is one bold paragraph; the cap table too, the caps exist.
  const int mode = g_pSoilModel->m_nMode;
  g_pSoilModel->m_nMode = kSoilNone;
  FreeCalcBookXml(book);
  InitCalcBookXml(book);
  WriteReviewPileSettleTable(book);
  WriteReviewDaisSettleTable(book);
  g_pSoilModel->m_nMode = mode;
  EXPECT_EQ(ParagraphTexts(book.content),
            (std::vector<std::string>{"未输入地质资料，不记录沉降！\n", "未输入地质资料，不记录沉降！\n"}));
  FreeCalcBookXml(book);
}

struct RaftSettle : ::testing::Test {
  static void SetUpTestSuite() { example = new AnalysedExample("raft"); }
  static void TearDownTestSuite() {
    delete example;
    example = nullptr;
  }
  static AnalysedExample* example;
};
AnalysedExample* RaftSettle::example = nullptr;

// ∑(F+G) of the raft: 9000 dead + 2940 self weight + 0.5 × 2760 live = 13,320 kN. A live-load type missing
// from the cases, or a quasi-permanent combination without a coefficient for the live case, counts 0:
// 11,940 kN.
TEST_F(RaftSettle, LoadTypeWithoutCaseOrCoefficientCountsZero) {
  ASSERT_TRUE(example->loaded) << example->output;
  BuildCombKindLists();
  CBaseModel& m = *g_pCurModel;
  const auto total = [] {
    CalcBookXml book;
    InitCalcBookXml(book);
    WriteReviewRaftSettleTable(book);
    const std::vector<std::string> rows = TableRows(book.content, "筏板沉降计算");
    FreeCalcBookXml(book);
    return rows.size() == 2 ? CellOf(rows[1], 1) : std::string("no row");
  };
  EXPECT_NEAR(std::stod(total()), 13320.0, 133.2);
  const int live = m.FindLoadIndexByType(102);
  ASSERT_GE(live, 0);
  ASSERT_LT(m.FindLoadIndexByType(101), live);
  m.m_aLoad[live]->nType = 199;
  const std::string withoutCase = total();
  m.m_aLoad[live]->nType = 102;
  EXPECT_NEAR(std::stod(withoutCase), 11940.0, 119.4);
  CLoadComb& quasi = *m.m_aLoadComb[g_nQuasiComb];
  CArray<double, double> kept;
  kept.Copy(quasi.arrCoff);
  quasi.arrCoff.SetSize(live);
  const std::string withoutCoefficient = total();
  quasi.arrCoff.Copy(kept);
  EXPECT_NEAR(std::stod(withoutCoefficient), 11940.0, 119.4);
}

// Rebound off: the merged text over both value columns, saying the option is off (the raft has no pile);
// on: the raft centre's rebound and recompression,
// equal to what the result database's rule gives, the recompression at most the rebound.
TEST_F(RaftSettle, ReboundTable) {
  ASSERT_TRUE(example->loaded) << example->output;
  BuildCombKindLists();
  CCalPara& p = *g_pCurModel->m_pCalPara;
  const int saved = p.IFHUIT;
  p.IFHUIT = 0;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewRaftReboundTable(book);
  EXPECT_EQ(TableRows(book.content, "筏板回弹再压缩变形计算"),
            (std::vector<std::string>{"筏板\n编号|回弹变形量s\n(mm)|回弹再压缩变形量sc\n(mm)|", "1|计算参数未选择计算回弹再压缩变形，不计算||"}));
  EXPECT_EQ(MergesOf(TableNamed(book.content, "筏板回弹再压缩变形计算"))[1], "|{2,-}|{0,-}|");
  FreeCalcBookXml(book);
  p.IFHUIT = 1;
  InitCalcBookXml(book);
  WriteReviewRaftReboundTable(book);
  p.IFHUIT = saved;
  EXPECT_EQ(g_pCjModel, nullptr);
  const std::vector<std::string> rows = TableRows(book.content, "筏板回弹再压缩变形计算");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_GT(CellValue(rows[1], 1), 0.0);
  EXPECT_GE(CellValue(rows[1], 2), 0.0);
  FreeCalcBookXml(book);
}

// The pile raft: ψe by the equivalent-action clause ("-" under clause 1), s = ψ·ψe·∑s equal to
// "tblRaft_Settle"; the table is written without geological data too (the section writer does not guard it).
TEST(PileRaftSettle, EquivalentClauseAndNoGeology) {
  AnalysedExample example("pileraft");
  ASSERT_TRUE(example.loaded) << example.output;
  BuildCombKindLists();
  CCalPara& p = *g_pCurModel->m_pCalPara;
  const auto row = [] {
    CalcBookXml book;
    InitCalcBookXml(book);
    WriteReviewPileRaftSettleTable(book);
    const std::vector<std::string> rows = TableRows(book.content, "筏板沉降计算");
    FreeCalcBookXml(book);
    return rows.size() == 2 ? rows[1] : std::string();
  };
  const int clause = p.iEqualActionMethod;
  p.iEqualActionMethod = 0;
  const std::string withPsiE = row();
  p.iEqualActionMethod = 1;
  const std::string without = row();
  p.iEqualActionMethod = clause;
  ASSERT_FALSE(withPsiE.empty());
  EXPECT_EQ(CellOf(without, 6), "-");
  const double s = CellValue(withPsiE, 10);
  EXPECT_GT(s, 0.0);
  EXPECT_NEAR(s, CellValue(withPsiE, 5) * CellValue(withPsiE, 6) * CellValue(withPsiE, 9), 0.01);
  const std::vector<double> stored =
      StoredColumn(example.copy.native() + "/" + kResult + "dravo_1.vdb", "SELECT s FROM tblRaft_Settle");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NEAR(CellValue(clause == 1 ? without : withPsiE, 10), stored[0], 0.005);
  const int mode = g_pSoilModel->m_nMode;
  g_pSoilModel->m_nMode = kSoilNone;
  const std::string noGeology = row();
  g_pSoilModel->m_nMode = mode;
  EXPECT_EQ(CellOf(noGeology, 0), "1");
  EXPECT_EQ(g_pCjModel, nullptr);
}

}  // namespace
