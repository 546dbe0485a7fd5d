// Bearing, pile, punching, shear and local-compression tables of the design-review report: hand values on
// small models, and the examples' rows against the result database of the same run.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/members/dais/DaisCapFixture.h"
#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewPunch.h"
#include "review/ReviewTables.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/review/ReviewXml.h"

namespace {

using namespace reviewxml;

// A document for one writer; the kind lists of the current model rebuilt first and emptied afterwards.
struct MemberTableDoc {
  MemberTableDoc() {
    BuildCombKindLists();
    InitCalcBookXml(book);
    book.current = AddXmlTextElement(book.content, "title3", L"heading");
  }
  ~MemberTableDoc() {
    FreeCalcBookXml(book);
    FreeCombKindLists();
  }
  std::vector<std::string> Rows(const char* caption) const { return TableRows(book.content, caption); }
  std::vector<std::string> Merges(const char* caption) const { return MergesOf(TableNamed(book.content, caption)); }
  std::string Color(const char* caption, int row, int column) const {
    return CellColor(TableNamed(book.content, caption), row, column);
  }
  CalcBookXml book;
};

// An example analysed once for the tests of a suite, loaded as the current model.
template <class Example>
struct ExampleReview : ::testing::Test {
  static void SetUpTestSuite() { example = new AnalysedExample(Example::kName); }
  static void TearDownTestSuite() {
    delete example;
    example = nullptr;
  }
  static inline AnalysedExample* example = nullptr;
};
struct BeamsExample {
  static constexpr const char* kName = "beams";
};
struct PileRaftExample {
  static constexpr const char* kName = "pileraft";
};
struct CapsExample {
  static constexpr const char* kName = "caps";
};
struct RaftMembersExample {
  static constexpr const char* kName = "raft";
};
struct StripsExample {
  static constexpr const char* kName = "strips";
};
struct WaterproofExample {
  static constexpr const char* kName = "waterproof";
};

CDijiCap* BearingCap(double fa, double faE) {
  auto* c = new CDijiCap();
  c->fa = fa;
  c->faE = faE;
  return c;
}

CTiaojiResult* StripPressures(float avg, float max) {
  auto* r = new CTiaojiResult();
  r->m_fPkAvg = avg;
  r->m_fPkMax = max;
  return r;
}

}  // namespace

// Overlap option on: K = 0.85 enters every ratio. Non-seismic Pk,avg 170, Pk,max 180 (combination 1);
// seismic 150, 260 (combination 2), fa 200, faE 260: 0.85·200/170 = 1.00, 1.2·0.85·200/180 = 1.13,
// 0.85·260/150 = 1.47, 1.2·0.85·260/260 = 1.02: the seismic pair shows in the largest-pressure columns.
// A strip without results gets the merged row over columns 4 to 8.
TEST(ReviewMemberTables, StripBearingWithOverlapCoefficient) {
  MainModelScope s;
  CBaseModel& m = s.M();
  m.m_pCalPara->nCalOption |= 0x2;
  AddCases(m, {101, 105});
  AddCombWithResult(m, 2, {1.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 1.0});
  for (int k = 0; k < 2; ++k) {
    auto* t = new CTiaoji();
    t->m_nIndex = k;
    t->m_dAreaRatio = 0.85;
    delete t->m_pDijiCap;
    t->m_pDijiCap = BearingCap(200.0, 260.0);
    m.m_aTiaoji.Add(t);
  }
  m.m_aTiaoji[0]->m_aCombResult.Add(StripPressures(170.0f, 180.0f));
  m.m_aTiaoji[0]->m_aCombResult.Add(StripPressures(150.0f, 260.0f));
  MemberTableDoc b;
  WriteReviewTiaojiBearingTable(b.book);
  const std::vector<std::string> rows = b.Rows("  砌体条基承载力验算结果");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "砌体条基\n编号|fa|faE|面积重叠系数|Pkavg\n(kPa)|Pkmax\n(kPa)|(fa or faE)\n/Pkavg|"
                     "(1.2*fa or 1.2*faE)\n/Pkmax|结论|");
  EXPECT_EQ(rows[1], "TJ1|200.00|260.00|0.85|170.00(1)|260.00(2)|1.00|1.02|满足|");
  EXPECT_EQ(rows[2], "TJ2|200.00|260.00|0.85|没有计算结果|||||");
  EXPECT_EQ(b.Merges("  砌体条基承载力验算结果")[2], "||||{5,-}|{0,-}|{0,-}|{0,-}|{0,-}|");

  // Pk,avg 171: 0.85·200/171 = 0.994 prints 0.99 and fails.
  m.m_aTiaoji[0]->m_aCombResult[0]->m_fPkAvg = 171.0f;
  MemberTableDoc again;
  WriteReviewTiaojiBearingTable(again.book);
  EXPECT_EQ(again.Rows("  砌体条基承载力验算结果")[1], "TJ1|200.00|260.00|0.85|171.00(1)|260.00(2)|0.99|1.02|不满足|");
  EXPECT_EQ(again.Color("  砌体条基承载力验算结果", 1, 8), "255");
}

// Beams on a raft (a region mark) and beams of a group with bearing piles get their texts under the plain
// foundation type; a composite foundation judges them all (no combination: 0.00(0) and 50.00).
TEST(ReviewMemberTables, FoundationBeamBearingSpecialRows) {
  MainModelScope s;
  CBaseModel& m = s.M();
  auto* def = new CPileDef();
  def->F1 = 800.0;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nIndex = 0;
  pile->m_nDef = 0;
  m.m_aPile.Add(pile);
  auto* group = new CDiliangGroup();
  group->m_aPile.Add(0);
  m.m_aDiliangGroup.Add(group);
  m.m_aDiliangGroup.Add(nullptr);
  const int marks[4] = {3, ~0, ~1, ~1};
  for (int k = 0; k < 4; ++k) {
    auto* d = new CDiliang();
    d->m_nIndex = k;
    d->m_nGroup = marks[k];
    delete d->m_pDijiCap;
    d->m_pDijiCap = BearingCap(180.0, 234.0);
    m.m_aDiliang.Add(d);
  }
  m.m_aDiliang[2]->m_aPile.Add(0);  // group entry null: the beam's own piles count
  {
    MemberTableDoc b;
    WriteReviewDiliangBearingTable(b.book);
    const std::vector<std::string> rows = b.Rows("  地基梁地基承载力验算结果");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], "DL1|180.00|234.00|筏板上的地基梁，不验算地基梁地基承载力|||||");
    EXPECT_EQ(rows[2], "DL2|180.00|234.00|按常规桩基计算的含桩地基梁，不验算地基梁地基承载力|||||");
    EXPECT_EQ(rows[3], "DL3|180.00|234.00|按常规桩基计算的含桩地基梁，不验算地基梁地基承载力|||||");
    EXPECT_EQ(rows[4], "DL4|180.00|234.00|0.00(0)|0.00(0)|50.00|50.00|满足|");
    EXPECT_EQ(b.Merges("  地基梁地基承载力验算结果")[1], "|||{5,-}|{0,-}|{0,-}|{0,-}|{0,-}|");
  }
  m.m_pCalPara->nDIJITYPE = 1;
  MemberTableDoc b;
  WriteReviewDiliangBearingTable(b.book);
  const std::vector<std::string> rows = b.Rows("  地基梁地基承载力验算结果");
  EXPECT_EQ(CellOf(rows[1], 3), "筏板上的地基梁，不验算地基梁地基承载力");
  EXPECT_EQ(rows[2], "DL2|180.00|234.00|0.00(0)|0.00(0)|50.00|50.00|满足|");
}

namespace {

// A pile under beam 0 with the vertical force of each load case (dead, earthquake).
CPile* PileUnderBeam(CBaseModel& m, double dead, double quake, int owner = 20000) {
  auto* p = new CPile();
  p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
  p->m_nDef = 0;
  p->m_nOwner = owner;
  for (double n : {dead, quake}) {
    auto* r = new CPileResult();
    r->dValue[0] = n;
    p->m_aCaseResult.Add(r);
  }
  m.m_aPile.Add(p);
  return p;
}

}  // namespace

// Piles under beams, Ra 500, γ0 1.1: two non-seismic combinations of 500 kN (the later one shows, ×1.1 =
// 550: 1.2·500/550 = 1.09) and a seismic one of 500 + 100 = 600 (1.5·500/600 = 1.25); a pile in tension
// shows 0 with the last combination of its group and 50.00; a pile of a raft is not listed.
TEST(ReviewMemberTables, PilesUnderBeams) {
  MainModelScope s;
  CBaseModel& m = s.M();
  m.m_pCalPara->dPileImportant = 1.1;
  auto* def = new CPileDef();
  def->F1 = 500.0;
  m.m_aPileDef.Add(def);
  AddCases(m, {101, 105});
  AddCombWithResult(m, 2, {1.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 1.0});
  PileUnderBeam(m, 500.0, 100.0);
  PileUnderBeam(m, 300.0, 0.0, 0);
  PileUnderBeam(m, -100.0, -50.0, 20003);
  MemberTableDoc b;
  WriteReviewBeamPileTable(b.book);
  const std::vector<std::string> rows = b.Rows("  梁下桩承载力验算结果");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], "ZH1|500.00|——|550.00(2)|——|1.09|满足|");
  EXPECT_EQ(rows[2], "ZH3|500.00|——|0.00(2)|——|50.00|满足|");
  const std::string notes = NotesAfter(b.book.content, "  梁下桩承载力验算结果");
  EXPECT_NE(notes.find("    3、非地震组合按1.2*Ra/Nkmax验算。\n"), std::string::npos);
  EXPECT_NE(notes.find("γ0=1.10"), std::string::npos);
  for (const CPile* p : m.m_aPile)
    for (const CPileResult* r : p->m_aCombResult) EXPECT_EQ(r, nullptr) << "combination results left behind";

  // Ra 400: 1.2·400/550 = 0.87 fails; without beam piles the paragraph alone.
  def->F1 = 400.0;
  MemberTableDoc fails;
  WriteReviewBeamPileTable(fails.book);
  EXPECT_EQ(fails.Rows("  梁下桩承载力验算结果")[1], "ZH1|400.00|——|550.00(2)|——|0.87|不满足|");
  for (CPile* p : m.m_aPile) p->m_nOwner = 0;
  MemberTableDoc none;
  WriteReviewBeamPileTableEx(none.book);
  EXPECT_STREQ(none.book.content->FirstChildElement("paragraph")->FirstChildElement("run")->GetText(),
               "本工程没有梁下桩！\n");
}

using BeamsReview = ExampleReview<BeamsExample>;

// Twelve grouped beams: each row prints the governing pressures that the result database stores (the
// largest pressure with its edge pressure, as checked), with the same combination numbers.
TEST_F(BeamsReview, BearingRowsEqualTheResultDatabase) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc b;
  WriteReviewDiliangBearingTable(b.book);
  const std::vector<std::string> rows = b.Rows("  地基梁地基承载力验算结果");
  ASSERT_EQ(rows.size(), 13u);
  const std::string db = example->copy.native() + "/" + kResult + "dravo_1.vdb";
  for (int id : {0, 5, 11}) {
    const std::string& row = rows[static_cast<std::size_t>(id) + 1];
    const std::string where = " FROM tblDiliang_CZL WHERE ID = " + std::to_string(id);
    const double avg = StoredValue(db, ("SELECT pkavg" + where).c_str());
    const double max = StoredValue(db, ("SELECT pkmax + RM" + where).c_str());
    const int combAvg = static_cast<int>(StoredValue(db, ("SELECT iCombAvg" + where).c_str()));
    ASSERT_GT(avg, 0.0) << row;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f(%d)", avg, combAvg + 1);
    EXPECT_EQ(CellOf(row, 3), text) << row;
    EXPECT_NEAR(std::stod(CellOf(row, 4)), max, 0.005) << row;
    const double fa = std::stod(CellOf(row, 1));
    EXPECT_NEAR(std::stod(CellOf(row, 5)), std::min(50.0, g_pCurModel->m_aDiliang[id]->m_dAreaRatio * fa / avg), 0.005) << row;
  }
}

using PileRaftReview = ExampleReview<PileRaftExample>;

// Sixteen piles of Ra 2000 under the raft: one row with the result database's reactions; the raft itself
// is not judged for soil bearing. Piles 1 and 2 given capacities 2000.5 and 2500: two rows, Ra 2000 (pile 1
// counts in it) and 2500, both labelled FB1 with their number cells merged.
TEST_F(PileRaftReview, RaftPileRowsByCapacity) {
  ASSERT_TRUE(example->loaded) << example->output;
  CBaseModel& m = *g_pCurModel;
  {
    MemberTableDoc b;
    WriteReviewRaftPileTable(b.book);
    const std::vector<std::string> rows = b.Rows("  筏板桩承载力验算结果");
    ASSERT_EQ(rows.size(), 2u);
    const std::string db = example->copy.native() + "/" + kResult + "dravo_1.vdb";
    const double avg = StoredValue(db, "SELECT Nkavg FROM tblRaft_PileCZL"), max = StoredValue(db, "SELECT Nkmax FROM tblRaft_PileCZL");
    ASSERT_GT(avg, 0.0);
    EXPECT_EQ(CellOf(rows[1], 0), "FB1");
    EXPECT_EQ(CellOf(rows[1], 1), "2000.00");
    EXPECT_NEAR(std::stod(CellOf(rows[1], 2)), avg, 0.005);
    EXPECT_NEAR(std::stod(CellOf(rows[1], 3)), max, 0.005);
    EXPECT_NEAR(std::stod(CellOf(rows[1], 4)), std::min(50.0, 2000.0 / avg), 0.005);
    EXPECT_NEAR(std::stod(CellOf(rows[1], 5)), std::min(50.0, 1.2 * 2000.0 / max), 0.005);
    WriteReviewRaftBearingTable(b.book);
    EXPECT_EQ(CellOf(b.Rows("  筏板地基承载力验算结果")[1], 3), "按常规桩基计算的桩筏，不验算筏板地基承载力");
  }
  const int defs = static_cast<int>(m.m_aPileDef.GetSize());
  for (double f1 : {2000.5, 2500.0}) {
    auto* d = new CPileDef();
    d->F1 = f1;
    m.m_aPileDef.Add(d);
  }
  const int saved[2] = {m.m_aPile[1]->m_nDef, m.m_aPile[2]->m_nDef};
  m.m_aPile[1]->m_nDef = defs;
  m.m_aPile[2]->m_nDef = defs + 1;
  MemberTableDoc b;
  WriteReviewRaftPileTableEx(b.book);
  m.m_aPile[1]->m_nDef = saved[0];
  m.m_aPile[2]->m_nDef = saved[1];
  for (int k = 0; k < 2; ++k) {
    delete m.m_aPileDef[defs + k];
    m.m_aPileDef[defs + k] = nullptr;
  }
  m.m_aPileDef.SetSize(defs);
  const std::vector<std::string> rows = b.Rows("  筏板桩承载力验算结果");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "筏板\n编号|Ra|Nkavg\n(KN)|Nkmax\n(KN)|(Ra,1.2Ra or 1.25Ra)\n/Nkavg|(1.1Ra,1.3Ra or 1.5Ra)\n/Nkmax|结论|");
  EXPECT_EQ(CellOf(rows[1], 1), "2000.00");
  EXPECT_EQ(CellOf(rows[2], 1), "2500.00");
  EXPECT_EQ(CellOf(rows[1], 0), "FB1");
  EXPECT_EQ(CellOf(rows[2], 0), "FB1");
  EXPECT_EQ(b.Merges("  筏板桩承载力验算结果")[1].substr(0, 6), "{-,2}|");
  EXPECT_EQ(b.Merges("  筏板桩承载力验算结果")[2].substr(0, 6), "{-,0}|");
}

// Cap punching from the stored records: the column side 0.90 fails while the corner piles pass (1.50), the
// verdict fails; the least record of each side shows (the earlier of equal ones: the bottom triangle before
// the top); a two-pile cap without records forms neither failure mode.
TEST(ReviewMemberTables, CapPunchingFromStoredRecords) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int k = 0; k < 3; ++k) {
    auto* cap = new CDais();
    cap->m_nIndex = k;
    m.m_aDais.Add(cap);
  }
  CDaisSect& a = *m.m_aDais[0]->m_pSect;
  CDaisSect::SecColPunch col;
  col.comb = 2, col.Fl = 1500.0f, col.h0 = 950.0f, col.RS = 0.90f;
  a.m_SecColPunch.Add(col);
  CDaisSect::SecCornerPile corner;
  corner.comb = 0, corner.Nl = 600.0f, corner.h0 = 950.0f, corner.RS = 1.50f;
  a.m_SecCornerPile.Add(corner);
  CDaisSect& b = *m.m_aDais[1]->m_pSect;
  col.RS = 1.20f, col.Fl = 1000.0f;
  b.m_SecColPunch.Add(col);
  col.RS = 1.00f, col.Fl = 1100.0f, col.comb = 4;
  b.m_SecColPunch.Add(col);
  CDaisSect::SecTri tri;
  tri.comb = 1, tri.Nl = 700.0f, tri.h0 = 900.0f, tri.RS = 0.995f;
  b.m_SecTriBottom.Add(tri);
  tri.Nl = 710.0f;
  b.m_SecTriTop.Add(tri);
  m.m_aDais[2]->m_nCalcuType = 3;
  MemberTableDoc d;
  WriteReviewDaisPunchTable(d.book);
  const char* name = "  承台冲切验算结果";
  const std::vector<std::string> rows = d.Rows(name);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "承台\n编号|柱(墙)冲切|||角桩冲切|||结论|");
  EXPECT_EQ(rows[1], "|Fl\n(kN)|h0\n(mm)|R/S|Nl\n(kN)|h0\n(mm)|R/S||");
  EXPECT_EQ(rows[2], "1|1500(3)|950|0.90|600(1)|950|1.50|不满足|");
  EXPECT_EQ(rows[3], "2|1100(5)|950|1.00|700(2)|900|1.00|满足|");
  EXPECT_EQ(rows[4], "3|不会形成柱(墙)冲切破坏模式|||不会形成角桩冲切破坏模式|||满足|");
  const std::vector<std::string> merges = d.Merges(name);
  EXPECT_EQ(merges[0], "{-,2}|{3,-}|{0,-}|{0,-}|{3,-}|{0,-}|{0,-}|{-,2}|");
  EXPECT_EQ(merges[1], "{-,0}|||||||{-,0}|");
  EXPECT_EQ(d.Color(name, 2, 3), "255");
  EXPECT_EQ(d.Color(name, 2, 6), "-");
  EXPECT_EQ(d.Color(name, 2, 7), "255");
  EXPECT_NE(NotesAfter(d.book.content, name).find("    2、Nl为控制组合的桩冲切力"), std::string::npos);
}

using CapsReview = ExampleReview<CapsExample>;

// The cap punching rows print the ratios that "tblDais_Punch" stores for the column and the pile side.
TEST_F(CapsReview, PunchingRowsEqualTheResultDatabase) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc d;
  WriteReviewDaisPunchTable(d.book);
  const std::vector<std::string> rows = d.Rows("  承台冲切验算结果");
  const int caps = static_cast<int>(g_pCurModel->m_aDais.GetSize());
  ASSERT_EQ(static_cast<int>(rows.size()), caps + 2);
  const std::string db = example->copy.native() + "/" + kResult + "dravo_1.vdb";
  int compared = 0;
  for (int id = 0; id < caps; ++id) {
    const std::string& row = rows[static_cast<std::size_t>(id) + 2];
    const std::string where = " FROM tblDais_Punch WHERE ID = " + std::to_string(id);
    const double column = StoredValue(db, ("SELECT Column_RS" + where).c_str());
    const double pile = StoredValue(db, ("SELECT Pile_RS" + where).c_str());
    if (CellOf(row, 1).find("不会") == std::string::npos) {
      EXPECT_NEAR(std::stod(CellOf(row, 3)), column, 0.005) << row;
      ++compared;
    }
    if (CellOf(row, 4).find("不会") == std::string::npos) {
      EXPECT_NEAR(std::stod(CellOf(row, 6)), pile, 0.005) << row;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 8);
}

// Cap shear: every cap the result database lists (two-pile caps are not) prints its stored ratio. Cap 5
// carries a wall across it with its piles beside the wall: checked in both (the database skipped it as one
// body while its piles are not within the wall).
TEST_F(CapsReview, ShearRowsEqualTheResultDatabase) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc d;
  WriteReviewDaisShearTable(d.book);
  const std::vector<std::string> rows = d.Rows("承台受剪验算结果");
  ASSERT_EQ(rows.size(), 6u);
  const std::string db = example->copy.native() + "/" + kResult + "dravo_1.vdb";
  for (int id = 1; id < 5; ++id) {
    const std::string& row = rows[static_cast<std::size_t>(id) + 1];
    const double stored = StoredValue(db, ("SELECT RS FROM tblDais_Shear WHERE ID = " + std::to_string(id)).c_str());
    EXPECT_NEAR(std::stod(CellOf(row, 2)), stored, 0.005) << row;
  }
  EXPECT_LT(std::stod(CellOf(rows[5], 2)), 50.0) << rows[5];
}

using WaterproofReview = ExampleReview<WaterproofExample>;

// The waterproof slab of 250 mm (h0 = 250 − 50 cover) punched by the four footings and five caps on it: one
// row per body, each h0 200.
TEST_F(WaterproofReview, SlabPunchingRows) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc d;
  WriteReviewFsbPunchTable(d.book);
  const std::vector<std::string> rows = d.Rows("防水板冲切验算结果");
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    EXPECT_TRUE(rows[k].rfind("DJ-", 0) == 0 || rows[k].rfind("CT-", 0) == 0) << rows[k];
    EXPECT_EQ(CellOf(rows[k], 2), "200") << rows[k];
  }
  EXPECT_NE(NotesAfter(d.book.content, "防水板冲切验算结果").find("    3、Asv:配置在同一截面内箍筋各肢的全部截面面积(mm*mm)"),
            std::string::npos);
  WriteReviewRaftPunchTable(d.book);
  // The notes end without a line feed: the next text continues their last paragraph.
  EXPECT_STREQ(d.book.content->LastChild()->ToElement()->LastChild()->ToElement()->GetText(), "本工程没有筏板！\n");
}

// Waterproof-slab verdicts: stirrups cannot make up R/S below 0.7/1.2 (or the run found the section too
// small: 99999); between that and 0.995 the stirrup area is named in the warning style.
TEST(ReviewMemberTables, WaterproofSlabPunchingVerdicts) {
  struct Case {
    double ratio;
    float asv;
    const char* text;
    const char* color;
  };
  const Case cases[] = {{0.50, 120.0f, "不满足\n需调整截面尺寸", "255"},   {0.90, 99999.0f, "不满足\n需调整截面尺寸", "255"},
                        {0.90, 120.4f, "不满足\n需配箍筋Asv=120", "4626167"}, {0.90, -1.0f, "不满足\n", "255"},
                        {0.995, 120.0f, "满足", "-"}};
  MemberTableDoc d;
  ReviewTableFrame(d.book, L"v", std::vector<double>(1, 1.0), 6, {L"结论"});
  int row = 1;
  for (const Case& c : cases) {
    ReviewPunchResult r;
    r.ratio = c.ratio, r.asv = c.asv;
    ReviewSlabPunchVerdict(d.book, row, 0, r);
    EXPECT_EQ(d.Rows("v")[static_cast<std::size_t>(row)], std::string(c.text) + "|") << c.ratio << " " << c.asv;
    EXPECT_EQ(d.Color("v", row, 0), c.color) << c.ratio << " " << c.asv;
    ++row;
  }
}

// Shear from the stored records. Caps: a zero-width section is skipped (1.20 governs, not 0.50), no record
// "不存在受剪面", only zero-width ones "计算截面不存在". Strips: the least of the two sides fails at 0.90; a
// strip without a shear record says so instead of a verdict. Inverted-T beams of a group: the first station
// of least R/S; stations all at 51 say so instead of 0(0), 51.00 "满足". Tie beams: the section of largest
// shear, "YES" and "不满足" when the design marked its shear above the limit (99999).
TEST(ReviewMemberTables, ShearRows) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int k = 0; k < 3; ++k) {
    auto* cap = new CDais();
    cap->m_nIndex = k;
    m.m_aDais.Add(cap);
  }
  CDaisSect::SecQ q;
  q.comb = 0, q.V = 500.0f, q.b0 = 0.0f, q.RS = 0.50f;
  m.m_aDais[0]->m_pSect->m_SecQ.Add(q);
  m.m_aDais[2]->m_pSect->m_SecQ.Add(q);
  q.comb = 1, q.V = 300.0f, q.b0 = 1000.0f, q.RS = 1.20f;
  m.m_aDais[0]->m_pSect->m_SecQ.Add(q);
  for (int k = 0; k < 2; ++k) {
    auto* t = new CTiaoji();
    t->m_nIndex = k;
    m.m_aTiaoji.Add(t);
  }
  CTiaojiSect& strip = *m.m_aTiaoji[0]->m_pSect;
  strip.m_nSecV = 2;
  strip.m_secV[0].m_nComb = 0, strip.m_secV[0].m_fV = 80.0f, strip.m_secV[0].m_fRatio = 1.5f;
  strip.m_secV[1].m_nComb = 2, strip.m_secV[1].m_fV = 95.0f, strip.m_secV[1].m_fRatio = 0.9f;
  auto* def = new CDiliangDef();
  def->SetSectPara(500, 1000, 2000, 400, 250, 0);
  m.m_aDiliangDef.Add(def);
  const float stations[2][9] = {{51, 0.8f, 1.2f, 0.8f, 51, 51, 51, 51, 51}, {51, 51, 51, 51, 51, 51, 51, 51, 51}};
  for (int k = 0; k < 3; ++k) {
    auto* b = new CDiliang();
    b->m_nIndex = k;
    b->m_nDef = 0;
    b->m_nGroup = k == 1 ? 2 : ~0;  // the second beam lies on a raft region
    for (int j = 0; j < 9; ++j) {
      if (b->m_pSect[j] == nullptr) b->m_pSect[j] = new CDiliangSect();
      b->m_pSect[j]->m_fFlg7 = stations[k == 2 ? 1 : 0][j];
      b->m_pSect[j]->m_fFlg8 = 40.0f + j;
      b->m_pSect[j]->m_nFlg2 = j;
    }
    m.m_aDiliang.Add(b);
  }
  auto* tie = new CLaliang();
  tie->m_nIndex = 0;
  const float shears[3] = {120.0f, 150.0f, 150.0f};
  for (int j = 0; j < 3; ++j) {
    if (tie->m_pSect[j] == nullptr) tie->m_pSect[j] = new CLaliangSect();
    tie->m_pSect[j]->m_fVChk = shears[j];
    tie->m_pSect[j]->m_fVmax = 400.0f;
    tie->m_pSect[j]->m_nCombVmax = j;
    tie->m_pSect[j]->m_fExcV = j == 1 ? 99999.0f : 0.0f;
  }
  m.m_aLaliang.Add(tie);
  MemberTableDoc d;
  WriteReviewDaisShearTable(d.book);
  WriteReviewTiaojiShearTable(d.book);
  WriteReviewInvTBeamShearTable(d.book);
  WriteReviewLaliangShearTable(d.book);
  const std::vector<std::string> caps = d.Rows("承台受剪验算结果");
  ASSERT_EQ(caps.size(), 4u);
  EXPECT_EQ(caps[1], "1|300(2)|1.20|满足|");
  EXPECT_EQ(caps[2], "2|不存在受剪面|||");
  EXPECT_EQ(caps[3], "3|计算截面不存在|||");
  EXPECT_EQ(d.Merges("承台受剪验算结果")[2], "|{3,-}|{0,-}|{0,-}|");
  const std::vector<std::string> strips = d.Rows("砌体条基翼缘板受剪验算结果");
  ASSERT_EQ(strips.size(), 3u);
  EXPECT_EQ(strips[1], "1|95(3)|0.90|不满足|");
  EXPECT_EQ(d.Color("砌体条基翼缘板受剪验算结果", 1, 2), "255");
  EXPECT_EQ(strips[2], "2|不存在受剪面|||");
  const std::vector<std::string> beams = d.Rows("倒T形地基梁翼缘板受剪验算结果");
  ASSERT_EQ(beams.size(), 3u);
  EXPECT_EQ(beams[1], "1|41(2)|0.80|不满足|");
  EXPECT_EQ(beams[2], "3|不存在受剪面|||");
  const std::vector<std::string> ties = d.Rows("拉梁受剪验算结果");
  ASSERT_EQ(ties.size(), 2u);
  EXPECT_EQ(ties[1], "1|150(2)|400(2)|YES|不满足|");
  EXPECT_EQ(d.Color("拉梁受剪验算结果", 1, 3), "255");
  EXPECT_NE(NotesAfter(d.book.content, "拉梁受剪验算结果").find("注：2、Vmax为弯剪扭截面最大抗剪承载力"), std::string::npos);

  // No grouped beam with a flange: the paragraph alone.
  for (CDiliang* b : m.m_aDiliang) b->m_nGroup = 3;
  MemberTableDoc none;
  WriteReviewInvTBeamShearTable(none.book);
  EXPECT_TRUE(none.Rows("倒T形地基梁翼缘板受剪验算结果").empty());
  EXPECT_STREQ(none.book.content->FirstChildElement("paragraph")->FirstChildElement("run")->GetText(),
               "本工程没有需要验算此项的地基梁！\n");
}

// Cap local compression from the stored records: the least R/S of the loaded members (the earlier of equal
// ones) with the three-way verdict; a cap without records "没有局部受压面".
TEST(ReviewMemberTables, CapCompressionVerdicts) {
  MainModelScope s;
  CBaseModel& m = s.M();
  const float ratios[4][2] = {{1.2f, 0.994f}, {0.995f, 0.995f}, {1.594f, 2.0f}, {1.595f, 3.0f}};
  for (int k = 0; k < 5; ++k) {
    auto* cap = new CDais();
    cap->m_nIndex = k;
    for (int j = 0; k < 4 && j < 2; ++j) {
      CDaisSect::SecN n;
      n.member = j, n.comb = j, n.Nl = 1000.0f + j, n.RS = ratios[k][j];
      cap->m_pSect->m_SecN.Add(n);
    }
    m.m_aDais.Add(cap);
  }
  MemberTableDoc d;
  WriteReviewDaisCompressTable(d.book);
  const char* name = "承台局部受压验算结果";
  const std::vector<std::string> rows = d.Rows(name);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1], "1|1001(2)|0.99|不满足|");
  EXPECT_EQ(rows[2], "2|1000(1)|1.00|需要配间接钢筋|");
  EXPECT_EQ(rows[3], "3|1000(1)|1.59|需要配间接钢筋|");
  EXPECT_EQ(rows[4], "4|1000(1)|1.60|不配筋满足|");
  EXPECT_EQ(rows[5], "5|没有局部受压面|||");
  EXPECT_EQ(d.Color(name, 1, 2), "255");
  EXPECT_EQ(d.Color(name, 2, 2), "4626167");
  EXPECT_EQ(d.Color(name, 3, 3), "4626167");
  EXPECT_EQ(d.Color(name, 4, 3), "-");
}

// Columns on the beams of the example: one row per column and beam it stands on (both beams of a corner,
// three or four elsewhere: 2 × 12 = 24), checked again from a cleared workspace each: a second run gives the
// same rows, and the least R/S of each beam is the result database's.
TEST_F(BeamsReview, CompressionRowsOfColumnsOnBeams) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc d;
  WriteReviewDiliangCompressTable(d.book);
  const std::vector<std::string> rows = d.Rows("地基梁局部受压验算结果");
  ASSERT_EQ(rows.size(), 25u);
  MemberTableDoc again;
  WriteReviewDiliangCompressTable(again.book);
  EXPECT_EQ(again.Rows("地基梁局部受压验算结果"), rows);
  const std::string db = example->copy.native() + "/" + kResult + "dravo_1.vdb";
  for (int beam : {0, 6, 11}) {
    double least = 51.0;
    for (const std::string& r : rows)
      if (CellOf(r, 0) == std::to_string(beam + 1)) least = std::min(least, std::stod(CellOf(r, 3)));
    const double stored = StoredValue(db, ("SELECT RS FROM tblDiliang_Compress WHERE ID = " + std::to_string(beam)).c_str());
    EXPECT_NEAR(least, stored, 0.005) << beam;
  }
}

// The raft example. Soil bearing of the standard combination dead + live: Pk,avg = (9000 + 2760) / 196 +
// 0.6 × 25 = 75.00 kPa, fa / Pk,avg = 180 / 75 = 2.40. Local compression of its six columns and two walls,
// basic combination 1.3 dead + 1.5 live: a column 1.3 × 1200 + 1.5 × 400 = 2160 kN, a 6 m wall
// 6 × (1.3 × 150 + 1.5 × 30) = 1440 kN; each row's R/S that of "tblRaft_Compress" in the same order.
TEST(ReviewMemberTables, RaftBearingAndCompressionOfTheExample) {
  AnalysedExample example("raft");
  ASSERT_TRUE(example.loaded) << example.output;
  MemberTableDoc d;
  WriteReviewRaftBearingTable(d.book);
  const std::vector<std::string> bearing = d.Rows("  筏板地基承载力验算结果");
  ASSERT_EQ(bearing.size(), 2u);
  EXPECT_EQ(CellOf(bearing[1], 0), "FB1");
  EXPECT_EQ(CellOf(bearing[1], 3), "75.00(3)");
  EXPECT_EQ(CellOf(bearing[1], 5), "2.40");
  WriteReviewRaftCompressTable(d.book);
  const std::vector<std::string> rows = d.Rows("筏板1局部受压验算结果");
  ASSERT_EQ(rows.size(), 9u);
  const std::string db = example.copy.native() + "/" + kResult + "dravo_1.vdb";
  int walls = 0;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    EXPECT_EQ(CellOf(rows[k], 0), "1");
    const bool wall = CellOf(rows[k], 1).rfind("W-", 0) == 0;
    walls += wall ? 1 : 0;
    EXPECT_EQ(CellOf(rows[k], 2), wall ? "1440(1)" : "2160(1)") << rows[k];
    const double stored = StoredValue(db, ("SELECT RS FROM tblRaft_Compress WHERE ID = " + std::to_string(k - 1)).c_str());
    EXPECT_NEAR(std::stod(CellOf(rows[k], 3)), stored, 0.005) << rows[k];
  }
  EXPECT_EQ(walls, 2);
  EXPECT_EQ(NotesAfter(d.book.content, "筏板1局部受压验算结果"), "注：1、Fl为控制组合的压力设计值，括号内数字为组合号；\n    2、Z-*表示柱，W-*表示墙，ZH-*表示桩。");
}

using RaftMembersReview = ExampleReview<RaftMembersExample>;

// A second raft without plates, punching bodies or loaded members: left out of the bearing table, its
// punching and compression tables hold the header row only, each followed by its notes.
TEST_F(RaftMembersReview, RaftWithoutMembersGetsHeaderOnlyTables) {
  ASSERT_TRUE(example->loaded) << example->output;
  CBaseModel& m = *g_pCurModel;
  auto* second = new CRaft();
  second->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
  second->nMainRaftId = kMainRaft;
  m.m_aRaft.Add(second);
  MemberTableDoc d;
  WriteReviewRaftBearingTable(d.book);
  WriteReviewRaftPunchTable(d.book);
  WriteReviewRaftCompressTable(d.book);
  m.m_aRaft.RemoveAt(m.m_aRaft.GetSize() - 1);
  delete second;
  EXPECT_EQ(d.Rows("  筏板地基承载力验算结果").size(), 2u);
  EXPECT_EQ(d.Rows("筏板1冲切验算结果").size(), 9u);
  EXPECT_EQ(d.Rows("筏板2冲切验算结果").size(), 1u);
  EXPECT_EQ(d.Rows("筏板2局部受压验算结果").size(), 1u);
  EXPECT_EQ(NotesAfter(d.book.content, "筏板2局部受压验算结果"), "注：1、Fl为控制组合的压力设计值，括号内数字为组合号；\n    2、Z-*表示柱，W-*表示墙，ZH-*表示桩。");
  EXPECT_NE(NotesAfter(d.book.content, "筏板2冲切验算结果").find("JHQ-*表示加厚区。"), std::string::npos);
}

using StripsReview = ExampleReview<StripsExample>;

// Strip footings 2000 mm wide, 500 mm deep, under walls of 150 + 30 kN/m: standard Pk,avg = 180 / 2 +
// 0.5 × 25 = 102.50 kPa; flange shear of the basic combination 1.3 × 150 + 1.5 × 30 = 240 kN/m, net
// pressure 240 / 2 = 120 kPa over the flange (2000 − 240) / 2 = 880 mm: Vs = 105.6 kN per metre.
TEST_F(StripsReview, BearingAndFlangeShearByHand) {
  ASSERT_TRUE(example->loaded) << example->output;
  MemberTableDoc d;
  WriteReviewTiaojiBearingTable(d.book);
  WriteReviewTiaojiShearTable(d.book);
  const std::vector<std::string> bearing = d.Rows("  砌体条基承载力验算结果");
  const std::vector<std::string> shear = d.Rows("砌体条基翼缘板受剪验算结果");
  ASSERT_EQ(bearing.size(), 5u);
  ASSERT_EQ(shear.size(), 5u);
  for (std::size_t k = 1; k < 5; ++k) {
    EXPECT_EQ(CellOf(bearing[k], 4), "102.50(3)") << bearing[k];
    const double fa = std::stod(CellOf(bearing[k], 1)), K = std::stod(CellOf(bearing[k], 3));
    EXPECT_NEAR(std::stod(CellOf(bearing[k], 6)), K * fa / 102.5, 0.01) << bearing[k];
    EXPECT_EQ(CellOf(shear[k], 1), "106(1)") << shear[k];
  }
}

namespace {

// A pile of definition 0 with the vertical and horizontal forces of each load case: {N, Qx, Qy}.
CPile* PileWithCases(CBaseModel& m, std::initializer_list<std::array<double, 3>> cases, int cap = -1) {
  auto* p = new CPile();
  p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
  p->m_nDef = 0;
  p->m_nDais = cap;
  for (const std::array<double, 3>& f : cases) {
    auto* r = new CPileResult();
    r->dValue[0] = f[0], r->dValue[1] = f[1], r->dValue[2] = f[2];
    p->m_aCaseResult.Add(r);
  }
  m.m_aPile.Add(p);
  return p;
}

}  // namespace

// Three-level pile limits, Ra 1000, two piles per cap; standard combinations 1 dead, 2 dead + wind, 3 dead
// + earthquake. γ0 1.1 is not applied and gets no note.
//  CT1: wind gives avg 900, max 1000: 1.2·1000/900 = 1.33 and 1.3·1000/1000 = 1.30 (without wind 1000/600,
//       1100/700; seismic 1250/600, 1500/700).
//  CT2: without wind avg 900: 1000/900 = 1.11 (wind 1200/900, seismic 1250/950 = 1.32); seismic max 1500:
//       1.5·1000/1500 = 1.00 (without wind 1100/1000, wind 1300/900).
//  CT3: avg 1000 without wind and 1200 with wind tie at 1.00: the group without wind shows; max 1400 with
//       wind: 1300/1400 = 0.93 fails.
TEST(ReviewMemberTables, CapPilesThreeLevelLimits) {
  MainModelScope s;
  CBaseModel& m = s.M();
  m.m_pCalPara->dPileImportant = 1.1;
  auto* def = new CPileDef();
  def->F1 = 1000.0;
  m.m_aPileDef.Add(def);
  AddCases(m, {101, 103, 105});
  AddCombWithResult(m, 2, {1.0, 0.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 1.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 0.0, 1.0});
  // Per cap and pile: dead, wind and earthquake N.
  const double n[3][2][3] = {{{500, 300, 0}, {700, 300, 0}}, {{800, 100, -400}, {1000, -100, 500}}, {{1000, 0, 0}, {1000, 400, 0}}};
  for (int k = 0; k < 3; ++k) {
    auto* cap = new CDais();
    cap->m_nIndex = k;
    for (int j = 0; j < 3; ++j) cap->m_aCombResult.Add(new CDaisResult());
    for (const auto& p : n[k]) {
      cap->m_aPile.Add(static_cast<int>(m.m_aPile.GetSize()));
      PileWithCases(m, {{p[0], 0, 0}, {p[1], 0, 0}, {p[2], 0, 0}}, k);
    }
    m.m_aDais.Add(cap);
  }
  MemberTableDoc b;
  WriteReviewDaisPileTableEx(b.book);
  const char* name = "  承台桩承载力验算结果";
  const std::vector<std::string> rows = b.Rows(name);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "CT1|1000.00|900.00(2)|1000.00(2)|1.33|1.30|满足|");
  EXPECT_EQ(rows[2], "CT2|1000.00|900.00(1)|1500.00(3)|1.11|1.00|满足|");
  EXPECT_EQ(rows[3], "CT3|1000.00|1000.00(1)|1400.00(2)|1.00|0.93|不满足|");
  EXPECT_EQ(b.Color(name, 3, 6), "255");
  const std::string notes = NotesAfter(b.book.content, name);
  EXPECT_NE(notes.find("    4、含风不含地震的组合按1.2Ra/Nkavg和1.3*Ra/Nkmax验算。\n"), std::string::npos);
  EXPECT_EQ(notes.find("γ0"), std::string::npos);
  for (const CPile* p : m.m_aPile)
    for (const CPileResult* r : p->m_aCombResult) EXPECT_EQ(r, nullptr) << "combination results left behind";
}

// JGJ 94-2008 5.2.1 checks each pile against its own R: a cap of two D400 piles (R 800) of 850 kN and two
// D600 piles (R 1500) of 1000 kN in its one standard combination has a row per R. D400: 800/850 = 0.94 and
// 1.2·800/850 = 1.13, not satisfied (against the largest R, 1500, it would pass); D600: 1500/1000 = 1.50,
// 1.2·1500/1000 = 1.80.
TEST(ReviewMemberTables, CapPilesOfTwoSizesEachAgainstItsOwnCapacity) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (const double r : {800.0, 1500.0}) {
    auto* def = new CPileDef();
    def->B = r < 1000.0 ? 400 : 600;
    def->F1 = r;
    m.m_aPileDef.Add(def);
  }
  AddCases(m, {101});
  AddCombWithResult(m, 2, {1.0});
  auto* cap = new CDais();
  cap->m_nIndex = 0;
  cap->m_aCombResult.Add(new CDaisResult());
  for (int k = 0; k < 4; ++k) {
    cap->m_aPile.Add(static_cast<int>(m.m_aPile.GetSize()));
    PileWithCases(m, {{k < 2 ? 850.0 : 1000.0, 0, 0}}, 0)->m_nDef = k < 2 ? 0 : 1;
  }
  m.m_aDais.Add(cap);
  MemberTableDoc b;
  WriteReviewDaisPileTable(b.book);
  const char* name = "  承台桩承载力验算结果";
  const std::vector<std::string> rows = b.Rows(name);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], "CT1|800.00|850.00(1)|850.00(1)|0.94|1.13|不满足|");
  EXPECT_EQ(rows[2], "CT1|1500.00|1000.00(1)|1000.00(1)|1.50|1.80|满足|");
  EXPECT_FALSE(b.Merges(name).empty());
}

// JGJ 94-2008 5.2.1 checks standard combinations: under a basic combination alone no pile is checked, and
// the row says so instead of a ratio and a verdict.
TEST(ReviewMemberTables, CapPilesWithoutAStandardCombinationAreNotChecked) {
  MainModelScope s;
  CBaseModel& m = s.M();
  auto* def = new CPileDef();
  def->F1 = 800.0;
  m.m_aPileDef.Add(def);
  AddCases(m, {101});
  AddCombWithResult(m, 1, {1.0});
  auto* cap = new CDais();
  cap->m_nIndex = 0;
  cap->m_aCombResult.Add(new CDaisResult());
  cap->m_aPile.Add(0);
  PileWithCases(m, {{500.0, 0, 0}}, 0);
  m.m_aDais.Add(cap);
  MemberTableDoc b;
  WriteReviewDaisPileTable(b.book);
  const std::vector<std::string> rows = b.Rows("  承台桩承载力验算结果");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "CT1|800.00|无标准组合，未验算桩承载力|||||");
}

// Lateral capacity, Rh 100 (pile 4: Rh 0); combinations 1 dead (non-seismic), 2 dead + earthquake, 3 dead −
// earthquake (seismic: capacity 1.25·100 = 125). H = √(Qx² + Qy²), the largest H / Rh' governs, the earlier on
// equal ratios; the ratio is Rh' / H.
//  1: H 50, 100, 0: 100/125 = 0.8 governs, ratio 125/100 = 1.25 beside Rh 100 and Hk 100.
//  2: H 80, 100, 60: 80/100 = 100/125 = 0.8 tie, the first shows: 100/80 = 1.25.
//  3: H 100, 130, 70: 130/125 governs over 100/100; 125/130 = 0.96 fails.
//  4: Rh 0: the first combination stands with its force 5; ratio 0.00 fails.
TEST(ReviewMemberTables, PileLateralSeismicCapacityAndTies) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (double f0 : {100.0, 0.0}) {
    auto* def = new CPileDef();
    def->F0 = f0;
    m.m_aPileDef.Add(def);
  }
  AddCases(m, {101, 105});
  AddCombWithResult(m, 2, {1.0, 0.0});
  AddCombWithResult(m, 2, {1.0, 1.0});
  AddCombWithResult(m, 2, {1.0, -1.0});
  PileWithCases(m, {{0, 30, 40}, {0, 30, 40}});
  PileWithCases(m, {{0, 48, 64}, {0, 12, 16}});
  PileWithCases(m, {{0, 60, 80}, {0, 18, 24}});
  PileWithCases(m, {{0, 3, 4}, {0, 30, 40}})->m_nDef = 1;
  MemberTableDoc b;
  WriteReviewPileLateralTable(b.book);
  const char* name = "  基桩水平承载力验算结果";
  const std::vector<std::string> rows = b.Rows(name);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "桩\n编号|Rh\n(kN)|Hk\n(KN)|Rh/Hk|结论|");
  EXPECT_EQ(rows[1], "1|100|100(2)|1.25|满足|");
  EXPECT_EQ(rows[2], "2|100|80(1)|1.25|满足|");
  EXPECT_EQ(rows[3], "3|100|130(2)|0.96|不满足|");
  EXPECT_EQ(rows[4], "4|0|5(1)|0.00|不满足|");
  EXPECT_EQ(b.Color(name, 3, 3), "255");
  EXPECT_EQ(b.Color(name, 3, 4), "255");
  EXPECT_EQ(b.Color(name, 1, 3), "-");
  for (const CPile* p : m.m_aPile)
    for (const CPileResult* r : p->m_aCombResult) EXPECT_EQ(r, nullptr) << "combination results left behind";
}

// Cap shear of a cap on one 500 mm column and a round 400 mm pile: analysed in the finite-element model with
// the pile within the column (the face at 250 plus 200 − 5), no shear section is checked and the merged text
// row stands over columns 1 and 2; a pile outside (x = 450) or a rigid cap gets its stored record.
TEST(ReviewMemberTables, CapShearOfFiniteElementCapOnItsColumn) {
  OneCap t(3000, 3000, 1000, 500, {{0.0, 0.0}}, 400, true);
  t.cap->m_aPile.Add(0);
  CDaisSect::SecQ q;
  q.comb = 1, q.V = 300.0f, q.b0 = 1000.0f, q.RS = 1.20f;
  t.cap->m_pSect->m_SecQ.Add(q);
  struct Case {
    int fea;
    double x;
    const char* row;
    const char* merges;
  };
  const Case cases[] = {{1, 0.0, "1|按有限元计算承台的桩都在一体化的柱墙范围内时，不验算剪切||满足|", "|{2,-}|{0,-}||"},
                        {1, 440.0, "1|按有限元计算承台的桩都在一体化的柱墙范围内时，不验算剪切||满足|", "|{2,-}|{0,-}||"},
                        {1, 450.0, "1|300(2)|1.20|满足|", "||||"},
                        {0, 0.0, "1|300(2)|1.20|满足|", "||||"}};
  for (const Case& c : cases) {
    t.cap->m_bFea = c.fea;
    t.s.M().m_aPile[0]->m_pt = gePoint2d(c.x, 0.0);
    MemberTableDoc d;
    WriteReviewDaisShearTable(d.book);
    const std::vector<std::string> rows = d.Rows("承台受剪验算结果");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], c.row) << c.fea << " " << c.x;
    EXPECT_EQ(d.Merges("承台受剪验算结果")[1], c.merges) << c.fea << " " << c.x;
    EXPECT_EQ(d.Color("承台受剪验算结果", 1, 3), "-");
  }
}
