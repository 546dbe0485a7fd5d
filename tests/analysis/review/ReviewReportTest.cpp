// The design-review report: its load, combination and material tables on the analysed raft example, the
// command as a user runs it (XML, converter, office document) and the reports that cannot be made.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "LogLines.h"
#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CPunchMember.h"
#include "model/CLoadComb.h"
#include "officereport/OfficeReport.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"
#include "tests/analysis/review/ReviewXml.h"
#include "session/DriverEntries.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"
#include "review/CjRunScope.h"

namespace {

using namespace reviewxml;

struct RaftReview : ::testing::Test {
  static void SetUpTestSuite() { example = new AnalysedExample("raft"); }
  static void TearDownTestSuite() {
    delete example;
    example = nullptr;
  }
  static AnalysedExample* example;
};
AnalysedExample* RaftReview::example = nullptr;

// Raft example: six columns of 1200 kN dead and 400 kN live, two walls of 6 m at 150 and 30 kN/m:
// dead N = 6 × 1200 + 2 × 6 × 150 = 9000.0, live N = 6 × 400 + 2 × 6 × 30 = 2760.0.
TEST_F(RaftReview, UpperLoadTotalsCombinationsAndMaterials) {
  ASSERT_TRUE(example->loaded) << example->output;
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title3", L"上部荷载");
  WriteReviewUpperLoadTable(book);
  const std::vector<std::string> upper = TableRows(book.content, "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_EQ(upper[0], "工况|轴力\nN(kN)|X向剪力\nVx(kN)|Y向剪力\nVy(kN)|绕X轴弯矩\nMx(kN.m)|绕Y轴弯矩\nMy(kN.m)|");
  EXPECT_EQ(upper[1].substr(upper[1].find('|') + 1, 7), "9000.0|") << upper[1];
  EXPECT_EQ(upper[2].substr(upper[2].find('|') + 1, 7), "2760.0|") << upper[2];
  // The heading row count stands on the heading before the caption, not on the table.
  EXPECT_STREQ(book.content->FirstChildElement("title3")->Attribute("titleRowNum"), "1");
  EXPECT_EQ(book.content->FirstChildElement("table")->Attribute("titleRowNum"), nullptr);
  EXPECT_NE(NotesAfter(book.content, "  上部荷载总值表").find("注：1、轴力向下为正"), std::string::npos);

  // Combinations: dead + live and the wind one basic, one standard, one quasi-permanent.
  WriteReviewQuasiCombTable(book);
  WriteReviewStandardCombTable(book);
  WriteReviewBasicCombTable(book);
  EXPECT_EQ(TableRows(book.content, "  准永久组合表").size(), 2u);
  EXPECT_EQ(TableRows(book.content, "  标准组合表").size(), 2u);
  EXPECT_EQ(TableRows(book.content, "  基本组合表").size(), 3u);
  EXPECT_EQ(NotesAfter(book.content, "  准永久组合表"), "注：准永久组合用于沉降计算、筏板重心校核。\n");
  EXPECT_EQ(NotesAfter(book.content, "  标准组合表"), "注：标准组合用于地基、桩基承载力验算。\n");
  EXPECT_EQ(NotesAfter(book.content, "  基本组合表"), "注：基本组合用于冲切、受剪、局部受压验算和配筋设计。\n");
  EXPECT_EQ(TableRows(book.content, "  基本组合表")[1].substr(0, 4), "(1)|");

  // A grade code outside 1-14 is printed as its number, not as the cell before it.
  CCalPara& p = *g_pCurModel->m_pCalPara;
  const int saved = p.nGJLevel[1];
  p.nGJLevel[1] = 99;
  WriteReviewMaterialTable(book);
  p.nGJLevel[1] = saved;
  const std::vector<std::string> materials = TableRows(book.content, "  材料表");
  ASSERT_EQ(materials.size(), 9u);
  EXPECT_NE(materials[2].find("|99|"), std::string::npos) << materials[2];
  FreeCalcBookXml(book);
}

// A model without combinations has no plan loads: the load cases are listed, nothing is raised.
TEST_F(RaftReview, UpperLoadsWithoutCombinationsListTheCases) {
  ASSERT_TRUE(example->loaded);
  CLoadCombArray& combs = g_pCurModel->m_aLoadComb;
  CLoadCombArray kept;
  kept.Copy(combs);
  combs.RemoveAll();
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewUpperLoadTable(book);
  combs.Copy(kept);
  const std::vector<std::string> upper = TableRows(book.content, "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_NE(upper[1].find("9000.0"), std::string::npos);
  FreeCalcBookXml(book);
}

// Raft of 14 m × 14 m, 600 mm thick: 117.6 m³, one main raft, no other members.
TEST_F(RaftReview, MemberCountsAndVolumes) {
  ASSERT_TRUE(example->loaded);
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"构件数目及混凝土用量");
  WriteReviewMemberCountTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "  构件数目及混凝土用量");
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0], "|构件类型|构件数目|混凝土用量(m3)|");
  EXPECT_EQ(rows[4], "筏板|主筏板|1|117.6|");
  EXPECT_EQ(rows[1], "|独立基础|0|0.0|");
  EXPECT_EQ(rows[14], "|合计||117.6|");
  const std::vector<std::string> merges = MergesOf(TableNamed(book.content, "  构件数目及混凝土用量"));
  EXPECT_EQ(merges[0], "{2,-}|{0,-}|||");
  EXPECT_EQ(merges[4], "{-,4}|||{-,4}|");
  EXPECT_EQ(merges[5], "{-,0}|||{-,0}|");
  EXPECT_EQ(merges[9], "{-,3}||||");
  EXPECT_EQ(merges[14], "{3,-}|{0,-}|{0,-}||");
  FreeCalcBookXml(book);
}

// Two soil types, three boreholes of two layers: a standard table of 3 rows, an actual one of 10 with each
// borehole's number merged over its 3 rows.
TEST_F(RaftReview, BoreholeTables) {
  ASSERT_TRUE(example->loaded);
  ASSERT_NE(g_pSoilModel, nullptr);
  ASSERT_EQ(g_pSoilModel->m_aSoilType.GetSize(), 2);
  ASSERT_EQ(g_pSoilModel->m_aBorehole.GetSize(), 3);
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"标准探孔信息");
  WriteReviewStdBoreholeTable(book);
  book.current = AddXmlTextElement(book.content, "title2", L"实际探孔信息");
  WriteReviewBoreholeTable(book);
  const std::vector<std::string> std = TableRows(book.content, "  标准探孔信息");
  ASSERT_EQ(std.size(), 3u);
  EXPECT_EQ(CellOf(std[1], 0), "1层");
  EXPECT_EQ(CellOf(std[2], 0), "2层");
  const std::vector<std::string> actual = TableRows(book.content, "  实际探孔信息");
  ASSERT_EQ(actual.size(), 10u);
  EXPECT_EQ(CellOf(actual[4], 0), "2");
  EXPECT_EQ(CellOf(actual[2], 1), "1");
  const std::vector<std::string> merges = MergesOf(TableNamed(book.content, "  实际探孔信息"));
  EXPECT_EQ(merges[1], "{-,3}|{8,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|");
  EXPECT_EQ(merges[2].substr(0, 6), "{-,0}|");
  EXPECT_EQ(merges[3].substr(0, 6), "{-,0}|");
  EXPECT_EQ(merges[4].substr(0, 6), "{-,3}|");
  EXPECT_EQ(NotesAfter(book.content, "  实际探孔信息"), "注：1、表中的水头标高和探孔水头标高为相对于结构±0.000的相对标高。\n");
  FreeCalcBookXml(book);

  // A first borehole with a third layer of 5.5 m and an unknown soil: its block grows to four rows and the
  // next borehole starts after it.
  CSoilData& first = *g_pSoilModel->m_aBorehole[0];
  auto* extra = new CSoilLayer();
  extra->m_nCode = 99;
  extra->m_dTop = 10.0;
  extra->m_dBottom = 4.5;
  first.m_aLayer.Add(extra);
  const int used = first.m_nUsedLayers;
  first.m_nUsedLayers = -1;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"实际探孔信息");
  WriteReviewBoreholeTable(book);
  const std::vector<std::string> grown = TableRows(book.content, "  实际探孔信息");
  const std::vector<std::string> grownMerges = MergesOf(TableNamed(book.content, "  实际探孔信息"));
  first.m_aLayer.RemoveAt(first.m_aLayer.GetSize() - 1);
  delete extra;
  first.m_nUsedLayers = used;
  ASSERT_EQ(grown.size(), 11u);
  EXPECT_EQ(grown[4], "|3|99|5.50|0.00|0.00|0.00|0.00|0.00|");
  EXPECT_EQ(grownMerges[1].substr(0, 6), "{-,4}|");
  EXPECT_EQ(grownMerges[5].substr(0, 6), "{-,3}|");
  EXPECT_EQ(CellOf(grown[5], 0), "2");
  FreeCalcBookXml(book);
}

// A 2 × 10⁹ mm³ footing adds 2.0 m³; a footing whose definition is not in the list and a cap without its
// definition are counted without volume and named.
TEST(ReviewReport, MemberCountsOfMembersWithoutDefinitions) {
  MainModelScope s;
  CBaseModel& m = s.M();
  auto* def = new CDujiDef();
  def->m_nKind = DUJI_STEP_CAST;
  def->m_nSteps = 1;
  def->m_dS[0] = 2000.0, def->m_dB[0] = 1000.0, def->m_dH[0] = 1000.0;
  m.m_aDujiDef.Add(def);
  auto* good = new CDuji();
  good->m_nDef = 0;
  auto* stale = new CDuji();
  stale->m_nDef = 7;
  m.m_aDuji.Add(good);
  m.m_aDuji.Add(stale);
  m.m_aDais.Add(new CDais());
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewMemberCountTable(book);
  headless::SetLogSink(nullptr);
  const std::vector<std::string> rows = TableRows(book.content, "  构件数目及混凝土用量");
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[1], "|独立基础|2|2.0|");
  EXPECT_EQ(rows[2], "|承台|1|0.0|");
  EXPECT_EQ(rows[14], "|合计||2.0|");
  EXPECT_TRUE(LogHas(log, L"独立基础2没有定义"));
  EXPECT_TRUE(LogHas(log, L"承台1没有定义"));
  FreeCalcBookXml(book);
}

// Quasi-permanent loads of the raft about its centroid (y = 6 m): 3 × 1400 kN on the row y = 6 m (moment 0),
// 3 × 1400 kN on y = 12 m (+3 × 1400 × 6) and 2 × 6 m × 165 kN/m on y = 0 (−1980 × 6): |M| = 13,320 kN·m;
// Fz = 9000 + 2940 self weight + 0.5 × 2760 = 13,320 kN, so e = 1.00 m; W = 14 × 14² / 6 = 457.33 m³,
// A = 196.00 m², 0.1·W/A = 0.233 < e: "不满足".
TEST_F(RaftReview, CentroidCheck) {
  ASSERT_TRUE(example->loaded);
  BuildCombKindLists();
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title2", L"筏板重心校核");
  WriteReviewRaftCenterTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "筏板重心校核");
  ASSERT_EQ(rows.size(), 2u);
  const double mx = std::stod(CellOf(rows[1], 2)), my = std::stod(CellOf(rows[1], 3)), fz = std::stod(CellOf(rows[1], 1));
  EXPECT_NEAR(std::max(std::fabs(mx), std::fabs(my)), 13320.0, 133.2);
  EXPECT_NEAR(fz, 13320.0, 133.2);
  const double e = std::stod(CellOf(rows[1], 4));
  EXPECT_NEAR(e, std::sqrt(mx * mx + my * my) / fz, 0.01);
  EXPECT_NEAR(e, 1.00, 0.01);
  EXPECT_EQ(CellOf(rows[1], 5), "457.33");
  EXPECT_EQ(CellOf(rows[1], 6), "196.00");
  EXPECT_EQ(CellOf(rows[1], 10), "不满足");
  EXPECT_NEAR(e, StoredValue(example->copy.native() + "/基础计算及结果输出/dravo_1.vdb", "SELECT e FROM tblCenterCheck_Raft"), 0.01);
  EXPECT_NE(NotesAfter(book.content, "筏板重心校核").find("注：1、筏板重心校核时"), std::string::npos);
  FreeCalcBookXml(book);

  // Without a single quasi-permanent combination each raft gets the merged message row.
  const int quasi = g_nQuasiComb;
  g_nQuasiComb = -1;
  InitCalcBookXml(book);
  WriteReviewRaftCenterTable(book);
  g_nQuasiComb = quasi;
  const std::vector<std::string> failed = TableRows(book.content, "筏板重心校核");
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(CellOf(failed[1], 1), "荷载组合读取错误");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "筏板重心校核"))[1], "|{10,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|{0,-}|");
  FreeCalcBookXml(book);
}

// A footing without any pressure result is not judged: the merged row says so.
TEST(ReviewReport, FootingWithoutResultsIsNotJudged) {
  MainModelScope s;
  auto* d = new CDuji();
  d->m_nIndex = 0;
  s.M().m_aDuji.Add(d);
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewDujiBearingTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "  独立基础地基承载力验算结果");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "DJ1|0.00|0.00|没有计算结果|||||");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "  独立基础地基承载力验算结果"))[1], "|||{5,-}|{0,-}|{0,-}|{0,-}|{0,-}|");
  FreeCalcBookXml(book);
}

// Eight bodies on the raft of 600 mm (h0 = 600 − 50 cover): eight rows, each h0 550.
TEST_F(RaftReview, RaftPunching) {
  ASSERT_TRUE(example->loaded);
  BuildCombKindLists();
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewRaftPunchTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "筏板1冲切验算结果");
  ASSERT_EQ(rows.size(), 9u);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    EXPECT_EQ(CellOf(rows[k], 2), "550") << rows[k];
    const std::string verdict = CellOf(rows[k], 4);
    EXPECT_EQ(verdict, std::stod(CellOf(rows[k], 3)) < 0.995 ? "不满足" : "满足") << rows[k];
  }
  FreeCalcBookXml(book);
}

// Settlement of the raft without piles: ∑(F+G) = 13,320 kN on 14 m × 14 m, s = ψ·∑s; the settlement
// model is the raft's own and is gone afterwards.
TEST_F(RaftReview, RaftSettlement) {
  ASSERT_TRUE(example->loaded);
  BuildCombKindLists();
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewSettleTables(book);
  EXPECT_EQ(g_pCjModel, nullptr);
  const std::vector<std::string> rows = TableRows(book.content, "筏板沉降计算");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(std::stod(CellOf(rows[1], 1)), 13320.0, 133.2);
  EXPECT_EQ(CellOf(rows[1], 2), "196.0");
  EXPECT_EQ(CellOf(rows[1], 6), "-");
  const double psi = std::stod(CellOf(rows[1], 5)), sumS = std::stod(CellOf(rows[1], 9)), settle = std::stod(CellOf(rows[1], 10));
  EXPECT_GT(settle, 0.0);
  EXPECT_NEAR(settle, psi * sumS, 0.005 * settle);
  // One number, one value: the result database's settlement of the raft.
  const std::string db = example->copy.native() + "/基础计算及结果输出/dravo_1.vdb";
  EXPECT_NEAR(std::stod(CellOf(rows[1], 1)), StoredValue(db, "SELECT TotalFG FROM tblRaft_Settle"), 0.05);
  EXPECT_NEAR(settle, StoredValue(db, "SELECT s FROM tblRaft_Settle"), 0.005);
  FreeCalcBookXml(book);

  // Without geological data the section holds one centred bold paragraph.
  const int mode = g_pSoilModel->m_nMode;
  g_pSoilModel->m_nMode = kSoilNone;
  InitCalcBookXml(book);
  WriteReviewSettleTables(book);
  g_pSoilModel->m_nMode = mode;
  const TiXmlElement* p = book.content->FirstChildElement("paragraph");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NextSiblingElement(), nullptr);
  const TiXmlElement* run = p->FirstChildElement("run");
  EXPECT_STREQ(run->GetText(), "未输入地质资料，不记录沉降！\n");
  EXPECT_STREQ(run->Attribute("align"), "1");
  EXPECT_STREQ(run->Attribute("bold"), "1");
  FreeCalcBookXml(book);
}

// The raft's region: Gk = 9000 dead + 196 × 0.6 × 25 = 11,940 kN against the buoyancy; no uplift piles, so
// no second table.
TEST_F(RaftReview, AntiFloating) {
  ASSERT_TRUE(example->loaded);
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewAntiFloatTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "抗浮稳定性验算");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(CellOf(rows[1], 0), "RaftZone-1");
  EXPECT_EQ(CellOf(rows[1], 1), "Raft-1");
  EXPECT_EQ(CellOf(rows[1], 2), "196");
  EXPECT_EQ(CellOf(rows[1], 3), "11940");
  const double nwk = std::stod(CellOf(rows[1], 4));
  EXPECT_NEAR(std::stod(CellOf(rows[1], 5)), 11940.0 / nwk, 0.01);
  EXPECT_EQ(CellOf(rows[1], 6), "满足");
  EXPECT_TRUE(TableRows(book.content, "考虑桩抗拔承载力的整体抗浮验算").empty());
  FreeCalcBookXml(book);
}

// Footing punching and shear rows from the stored records: the rigid-angle footing, the first of two equal
// smallest ratios, a footing without records or bodies; βhs = (800/h0)^¼ within 800 .. 2000 mm.
TEST(ReviewReport, FootingPunchingAndShearRows) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int k = 0; k < 3; ++k) {
    auto* d = new CDuji();
    d->m_nIndex = k;
    m.m_aDuji.Add(d);
  }
  CDujiSect& rigid = *m.m_aDuji[0]->m_pSect;
  rigid.m_nPunch = -1;
  CDujiSect& stored = *m.m_aDuji[1]->m_pSect;
  stored.m_nPunch = 3;
  const float ratios[3] = {1.2f, 0.8f, 0.8f};
  for (int k = 0; k < 3; ++k) stored.m_Punch[k] = DujiPunchRec{0, 0, k, 100.0f * (k + 1), 600, 1800, 550, ratios[k]};
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewDujiPunchTable(book);
  std::vector<std::string> rows = TableRows(book.content, "  独立基础冲切验算结果");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "1|高宽比满足刚性角要求，不需要计算冲切|||||满足|");
  EXPECT_EQ(rows[2], "2|200(2)|550|600|1800|0.80|不满足|");
  EXPECT_EQ(rows[3], "3|-1(0)|0|-|-|51.00|满足|");
  EXPECT_EQ(g_PunchWorkspace.pSectRec, nullptr);

  const float depths[3] = {700.0f, 1000.0f, 2500.0f};
  for (int k = 0; k < 3; ++k) {
    CDujiSect& sect = *m.m_aDuji[k]->m_pSect;
    sect.m_nShear = 1;
    sect.m_Shear[0] = DujiShearRec{0, 0, 0, 300.0f, 1.0e6f, depths[k], 10.0f, 1.5f};
  }
  WriteReviewDujiShearTable(book);
  rows = TableRows(book.content, "  独立基础受剪验算结果");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "1|300(1)|700|1.00|1000000|1.50|满足|");
  EXPECT_EQ(CellOf(rows[2], 3), "0.95");
  EXPECT_EQ(CellOf(rows[3], 3), "0.80");
  FreeCalcBookXml(book);
}

// Local compression: below 0.995 fails, up to 1.595 needs indirect bars, from there plain concrete suffices;
// reinforcement: a ratio above 0.04 is over-reinforced ("YES"), 0.04 itself not.
TEST(ReviewReport, FootingCompressionAndReinforcementVerdicts) {
  MainModelScope s;
  CBaseModel& m = s.M();
  const float compress[4] = {0.994f, 0.995f, 1.594f, 1.595f};
  for (int k = 0; k < 4; ++k) {
    auto* d = new CDuji();
    d->m_nIndex = k;
    d->m_pSect->m_bCompress = 1;
    d->m_pSect->m_Compress = DujiCompressRec{k, 500.0f, 0, 0, 0, compress[k]};
    d->m_pSect->m_fAsx = 1000.0f, d->m_pSect->m_fRsx = k == 0 ? 0.041f : 0.04f;
    d->m_pSect->m_fAsy = 800.0f, d->m_pSect->m_fRsy = 0.002f;
    m.m_aDuji.Add(d);
  }
  auto* none = new CDuji();
  none->m_nIndex = 4;
  m.m_aDuji.Add(none);
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewDujiCompressTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "独立基础局部受压验算结果");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1], "1|500(1)|0.99|不满足|");
  EXPECT_EQ(CellOf(rows[2], 3), "需要配间接钢筋");
  EXPECT_EQ(CellOf(rows[3], 3), "需要配间接钢筋");
  EXPECT_EQ(CellOf(rows[4], 3), "不配筋满足");
  EXPECT_EQ(rows[5], "5|没有局部受压面|||");
  const TiXmlElement* table = TableNamed(book.content, "独立基础局部受压验算结果");
  EXPECT_EQ(CellColor(table, 1, 3), "255");
  EXPECT_EQ(CellColor(table, 2, 3), "4626167");
  EXPECT_EQ(CellColor(table, 4, 3), "-");

  WriteReviewDujiRebarTable(book);
  const std::vector<std::string> rebar = TableRows(book.content, "独立基础配筋设计");
  ASSERT_EQ(rebar.size(), 7u);
  EXPECT_EQ(rebar[2], "1|1000(4.10)|-|800(0.20)|-|YES|");
  EXPECT_EQ(rebar[3], "2|1000(4.00)|-|800(0.20)|-|NO|");
  EXPECT_EQ(CellColor(TableNamed(book.content, "独立基础配筋设计"), 2, 5), "255");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "独立基础配筋设计"))[0], "{-,2}|{2,-}|{0,-}|{2,-}|{0,-}|{-,2}|");
  FreeCalcBookXml(book);
}

// Faults of the command: no model, a document that cannot be saved, a converter that is not there.
TEST(ReviewReport, ReportsThatCannotBeMadeSaySoAndConvertNothing) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  const auto LoggedContains = [&log](const wchar_t* t) { return LogHas(log, t); };
  CBaseModel* const saved = g_pCurModel;
  g_pCurModel = nullptr;
  WriteReviewReport(CString(L""), 0);
  g_pCurModel = saved;
  EXPECT_TRUE(LoggedContains(L"没有当前模型"));
  EXPECT_FALSE(LoggedContains(L"[process]"));
  // No project folder: the document cannot be saved and is not handed over.
  CalcBookXml book;
  InitCalcBookXml(book);
  EXPECT_FALSE(SaveCalcBookXml(book, CString(L"Z:\\no\\such\\folder\\ExpCalcBook_Base.xml")));
  FreeCalcBookXml(book);
  EXPECT_TRUE(LoggedContains(L"计算书文件无法写入"));
  // A converter missing from the program folder is named and not started.
  SetProgramFolder(L"/nonexistent-program-folder");
  EXPECT_FALSE(RunOfficeReport(L"a.xml", L"a.docx", L"d\\", nullptr, nullptr));
  SetProgramFolder(L"");
  EXPECT_TRUE(LoggedContains(L"无法启动文档转换程序"));
  headless::SetLogSink(nullptr);
}

// "ReportDoc" as a user runs it on the analysed raft: the document, the converter's exit and the office
// file with the dead-load total; in English nothing is written.
TEST(ReviewReport, ReportDocWritesTheDocumentAndItsOfficeFile) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("raft"), copy.native(), std::filesystem::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string folder = copy.native() + "/基础计算及结果输出/";
  TiXmlDocument xml;
  // The texts as written, leading blanks and line feeds kept.
  TiXmlBase::SetCondenseWhiteSpace(false);
  const bool read = xml.LoadFile((folder + "ExpCalcBook_Base.xml").c_str());
  TiXmlBase::SetCondenseWhiteSpace(true);
  ASSERT_TRUE(read) << out;
  const TiXmlElement* body = xml.RootElement();
  ASSERT_NE(body, nullptr);
  EXPECT_STREQ(body->FirstChildElement("setting")->FirstChildElement("reportTitle")->GetText(), "基础设计送审报告");
  const std::vector<std::string> upper = TableRows(body->FirstChildElement("doc"), "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_NE(upper[1].find("|9000.0|"), std::string::npos);
  EXPECT_NE(upper[2].find("|2760.0|"), std::string::npos);
  EXPECT_NE(out.find("qelOfficeReport exited with code 0"), std::string::npos) << out;
  EXPECT_NE(ReadDocxPart(folder + "ExpCalcBook_Base.docx", "word/document.xml").find("9000.0"), std::string::npos);
  ExpectGoldenWithinLastDigit("raft-ExpCalcBook_Base.xml", ReadBytes(folder + "ExpCalcBook_Base.xml"));

  TempDir en;
  std::filesystem::copy(ExampleProject("raft"), en.native(), std::filesystem::copy_options::recursive);
  std::ofstream(en.native() + "/run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
  RunVeza("--lang en --project " + en.native() + " --script " + en.native() + "/run.vzs", status);
  EXPECT_FALSE(std::filesystem::exists(en.native() + "/基础计算及结果输出/ExpCalcBook_Base.xml"));
}

// Under Eurocode 2 and ACI 318M-14 the review report, whose design basis names the Chinese clauses, is
// refused with its reason and its folder is left without a document.
TEST(ReviewReport, ReportDocUnderAnotherEditionIsRefusedNamingIt) {
  for (const auto& [code, folder, edition] : {std::tuple{"ec", "基础计算及结果输出EU", "Eurocode 2"},
                                              std::tuple{"aci", "基础计算及结果输出US", "ACI 318M-14"}}) {
    TempDir copy;
    std::filesystem::copy(ExampleProject("raft"), copy.native(), std::filesystem::copy_options::recursive);
    std::ofstream(copy.native() + "/run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
    int status = -1;
    const std::string args = std::string("--code ") + code + " --project " + copy.native();
    RunVeza(args + " label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << code;
    const std::string out = RunVeza(args + " --script " + copy.native() + "/run.vzs", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find(std::string("设计审查报告只按中国规范")), std::string::npos) << out;
    EXPECT_NE(out.find(edition), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(copy.native() + "/" + folder + "/ExpCalcBook_Base.xml")) << code;
    EXPECT_FALSE(std::filesystem::exists(copy.native() + "/基础计算及结果输出/ExpCalcBook_Base.xml")) << code;
  }
}

// "ReportDoc" on the analysed footings: five caps of 2.4 m × 2.4 m × 1.0 m (5 × 5.76 = 28.8 m³) on twenty
// piles of 400 mm, 12 m long (20 × π × 0.2² × 12 = 30.2 m³), the four footings' bearing chapter.
TEST(ReviewReport, ReportDocOnFootings) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string path = copy.native() + "/基础计算及结果输出/ExpCalcBook_Base.xml";
  TiXmlDocument xml;
  TiXmlBase::SetCondenseWhiteSpace(false);
  const bool read = xml.LoadFile(path.c_str());
  TiXmlBase::SetCondenseWhiteSpace(true);
  ASSERT_TRUE(read) << out;
  const std::vector<std::string> counts = TableRows(xml.RootElement()->FirstChildElement("doc"), "  构件数目及混凝土用量");
  ASSERT_EQ(counts.size(), 15u);
  EXPECT_EQ(counts[2], "|承台|5|28.8|");
  EXPECT_EQ(counts[9], "桩|承台桩|20|30.2|");
  // Combination 3 (standard, no wind): (1600 + 144) / 4 = 436.00 kN a pile against Ra 800.
  const std::vector<std::string> piles = TableRows(xml.RootElement()->FirstChildElement("doc"), "  承台桩承载力验算结果");
  ASSERT_EQ(piles.size(), 6u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(CellOf(piles[k], 0), "CT" + std::to_string(k));
    EXPECT_EQ(CellOf(piles[k], 1), "800.00");
    EXPECT_EQ(CellOf(piles[k], 2), "436.00(3)") << piles[k];
    EXPECT_EQ(CellOf(piles[k], 6), "满足");
  }
  // Piles in compression only: no pull (0 with the last standard combination). Gp (JGJ 94-2008 5.4.5), the
  // part below the boreholes' water −3.0 buoyant: top −2.0, tip −14.0, π × 0.2² × (12 × 25 − 11 × 9.8) = 24.2.
  const std::vector<std::string> uplift = TableRows(xml.RootElement()->FirstChildElement("doc"), "  基桩抗拔承载力验算结果");
  ASSERT_EQ(uplift.size(), 21u);
  EXPECT_EQ(uplift[1], "1|0|24|0(3)|50.00|满足|");
  const std::string db = copy.native() + "/基础计算及结果输出/dravo_1.vdb";
  EXPECT_NEAR(std::stod(CellOf(piles[1], 2)), StoredValue(db, "SELECT Nkavg FROM tblDais_PileCZL WHERE ID = 0"), 0.005);
  const std::vector<std::string> bearing =
      TableRows(xml.RootElement()->FirstChildElement("doc"), "  独立基础地基承载力验算结果");
  ASSERT_EQ(bearing.size(), 5u);
  EXPECT_NEAR(std::stod(CellOf(bearing[1], 3)), StoredValue(db, "SELECT pkavg FROM tblDuji_CZL WHERE ID = 0"), 0.005);
  ExpectGoldenWithinLastDigit("footings-ExpCalcBook_Base.xml", ReadBytes(path));
}

// The parameter tables: two columns of names and values, no heading row; the bearing rows by method.
std::vector<std::string> ParaRowsOf(const TiXmlElement* table) {
  std::vector<std::string> rows;
  for (const TiXmlElement* r = table->FirstChildElement("tableRow"); r != nullptr; r = r->NextSiblingElement("tableRow")) {
    std::string row;
    for (const TiXmlElement* c = r->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) {
      for (const TiXmlElement* p = c->FirstChildElement("paragraph"); p != nullptr; p = p->NextSiblingElement("paragraph"))
        for (const TiXmlElement* run = p->FirstChildElement("run"); run != nullptr; run = run->NextSiblingElement("run"))
          row += run->GetText() != nullptr ? run->GetText() : "";
      row += "|";
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ReviewReport, CodeListAndGeneralParameters) {
  MainModelScope s;
  CCalPara& p = *s.M().m_pCalPara;
  p.Safety = 1.1f;
  p.Elev_InRoom = 1.26;
  p.fSoil_GG = 18.0;
  p.llkw = 0.4;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewCodeList(book);
  int paragraphs = 0;
  for (const TiXmlElement* e = book.content->FirstChildElement("paragraph"); e != nullptr; e = e->NextSiblingElement("paragraph"))
    ++paragraphs;
  EXPECT_EQ(paragraphs, 17);
  WriteReviewGeneralPara(book);
  const TiXmlElement* table = book.content->FirstChildElement("table");
  ASSERT_NE(table, nullptr);
  EXPECT_STREQ(table->Attribute("titleRowNum"), "0");
  EXPECT_EQ(ParaRowsOf(table), (std::vector<std::string>{"结构重要性系数|1.10|", "基础底面以上覆土厚度(m)|1.3|",
                                                         "覆土重度(kN/m3)|18.0|", "拉梁承担弯矩比例|0.40|"}));
  FreeCalcBookXml(book);
}

TEST(ReviewReport, BearingParametersByMethod) {
  MainModelScope s;
  CCalPara& p = *s.M().m_pCalPara;
  p.fk = 180.0, p.amb = 12.0, p.amd = 17.6, p.gamare = 1.3, p.bSoilCapOption = 1;
  const auto rowsOf = [](int method, double phi) {
    CCalPara& q = *g_pCurModel->m_pCalPara;
    q.istander = method;
    q.amd = phi;
    CalcBookXml book;
    InitCalcBookXml(book);
    WriteReviewBearingPara(book);
    std::vector<std::string> rows = ParaRowsOf(book.content->FirstChildElement("table"));
    FreeCalcBookXml(book);
    return rows;
  };
  const std::vector<std::string> m0 = rowsOf(0, 1.6), m5 = rowsOf(5, 1.6);
  EXPECT_EQ(m0.size(), 9u);
  EXPECT_EQ(m0, m5);
  EXPECT_EQ(m0[0], "是否始终按以下参数计算地基承载力\n“否”表示以单独定义值优先|是|");
  EXPECT_EQ(m0[1], "计算方法|《地基规范》(GB50007-2011)\n综合法|");
  EXPECT_EQ(m0[3], "地基承载力宽度修正系数ηb|12.00|");
  EXPECT_EQ(rowsOf(4, 1.6)[3], "宽度修正系数ηb|12.00|");
  const std::vector<std::string> m2 = rowsOf(2, 1.6);
  ASSERT_EQ(m2.size(), 4u);
  EXPECT_EQ(m2[2], "地基承载力设计值fd(kPa)|180.00|");
  // φk "%.0f": 17.6 → 18, 16.4 → 16.
  EXPECT_EQ(rowsOf(1, 17.6)[3], "土的内摩擦角标准值φk(度)|18|");
  EXPECT_EQ(rowsOf(3, 16.4)[3], "土的内摩擦角标准值φk(度)|16|");
  EXPECT_TRUE(rowsOf(6, 1.6).empty());
  EXPECT_TRUE(rowsOf(-1, 1.6).empty());
}

}  // namespace
