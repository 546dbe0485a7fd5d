// Reinforcement tables of the design-review report on small models: pile caps by kind, foundation beams,
// strip footings, tie beams and raft and waterproof-slab strips; "area(ratio %)", over-reinforced above 4 %.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CSlabSect.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/review/ReviewXml.h"

namespace {

using namespace reviewxml;

// A two-pile section of width b on 750 + 50 mm: b·h = 400 × 800 = 320,000 mm² for b = 400.
CDaisSect::SecTwoPile TwoPileSect(float b, float as, float asv, float ash) {
  CDaisSect::SecTwoPile r;
  // Effective depth and cover add up to 800 mm, and the expected ratios are on that full depth:
  // 960 / (400 × 800) = 0.30 %, where the effective 750 alone would give 0.32 %.
  r.b = b, r.h0 = 750.0f, r.as = 50.0f;
  r.AsCalc = as, r.RsMin = 0.002f;
  // The minimum ratios do not reach the expected cells: with RsvMin 0.001 the row still shows 0.15
  // %, which comes from the area 120.
  r.AsvCalc = asv, r.RsvMin = 0.001f;
  r.AshCalc = ash, r.RshMin = 0.002f;
  return r;
}

// Appends a cap of the given calculation type and returns it for the test to fill in. The types
// used here decide the table: 3 and 4 go to the two-pile table, 5 to the three-pile table and 7 to
// the table of other caps.
CDais* AddCap(CBaseModel& m, int type) {
  auto* d = new CDais();
  // The index is read before Add, so it equals the cap's position in the array. The tables print
  // it plus one, so the first cap is row "1".
  d->m_nIndex = static_cast<int>(m.m_aDais.GetSize());
  d->m_nCalcuType = type;
  m.m_aDais.Add(d);
  return d;
}

// Stirrup spacing 200: Asv/(s·b) = 120/80,000 = 0.15 %; main bars 960/320,000 = 0.30 % (the second section,
// b = 500, has the same area 960 at 0.24 %: the first governs); 13,120/320,000 = 4.1 % fails, 12,800/320,000
// = 4 % does not; a failed stirrup design (99999) shows 999.99 as ratio.
TEST(ReviewSteelTables, PileCapsByKind) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  // Spacing for the stirrup and distributed-bar ratios: at b = 400 both areas are divided by 400 ×
  // 200 = 80,000 mm².
  m.m_pCalPara->m_nFBeamSteelSpace = 200.0f;
  CDais* stirrups = AddCap(m, 3);
  stirrups->m_pSect->m_SecTwoPile.Add(TwoPileSect(400, 960, 120, 0));
  // Smaller on both ratios though equal in main bar area: 960 / (500 × 800) = 0.24 % and 100 /
  // (500 × 200) = 0.10 %. The row must therefore show the values of the first section throughout.
  stirrups->m_pSect->m_SecTwoPile.Add(TwoPileSect(500, 960, 100, 0));
  stirrups->m_pSect->Asx_top = -1.0f;
  CDais* failed = AddCap(m, 4);
  failed->m_pSect->m_SecTwoPile.Add(TwoPileSect(400, 13120, 99999, 0));
  failed->m_pSect->Asx_top = -1.0f;
  CDais* distributed = AddCap(m, 3);
  // Exactly 4 % tests that the limit itself still passes. The last argument gives the distributed
  // bars 320 / 80,000 = 0.40 %.
  distributed->m_pSect->m_SecTwoPile.Add(TwoPileSect(400, 12800, 120, 320));
  // One bending section: three-way uniform bars; two of type 4: legs and base apart.
  CDais* equilateral = AddCap(m, 5);
  // Asy stays unset on this cap, yet both direction columns are expected to show 1500(0.30): with
  // a single bending section Asx serves legs and base alike.
  equilateral->m_pSect->m_SecM.Add(CDaisSect::SecM{3});
  equilateral->m_pSect->Asx = 1500.0f, equilateral->m_pSect->Rsx = 0.003f;
  CDais* isosceles = AddCap(m, 5);
  isosceles->m_pSect->m_SecM.Add(CDaisSect::SecM{4});
  // The second bending section is what separates the columns: the legs keep Asx with 0.30 % and
  // the base takes Asy, 1800 at 0.45 %.
  isosceles->m_pSect->m_SecM.Add(CDaisSect::SecM{4});
  isosceles->m_pSect->Asx = 1500.0f, isosceles->m_pSect->Rsx = 0.003f;
  isosceles->m_pSect->Asy = 1800.0f, isosceles->m_pSect->Rsy = 0.0045f;
  CDais* other = AddCap(m, 7);
  other->m_pSect->Asx = 2000.0f, other->m_pSect->Rsx = 0.005f;
  // Only the second direction is above 4 % (0.041), which is enough to turn the whole row to YES.
  // The top bars are left unset and are expected as "-".
  other->m_pSect->Asy = 2100.0f, other->m_pSect->Rsy = 0.041f;

  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title3", L"承台");
  WriteReviewTwoPileDaisRebarTable(book);
  WriteReviewThreePileDaisRebarTable(book);
  WriteReviewOtherDaisRebarTable(book);
  // Caps keep their model-wide number in each table: 1 to 3 here, 4 and 5 among the three-pile
  // caps, 6 among the others.
  EXPECT_EQ(TableRows(book.content, "两桩承台配筋设计"),
            (std::vector<std::string>{"承台\n编号|As(Rs)|Asv(Rsv)|Ash(Rsh)|是否超筋|", "1|960(0.30)|120(0.15)|0(0.00)|NO|",
                                      "2|13120(4.10)|99999(99999.00)|0(0.00)|YES|", "3|12800(4.00)|120(0.15)|320(0.40)|NO|"}));
  const TiXmlElement* two = TableNamed(book.content, "两桩承台配筋设计");
  // Row 0 is the header, so row 2 is the failed cap. Its two failing cells and the verdict carry
  // the colour; row 3, at exactly 4 %, has none.
  EXPECT_EQ(CellColor(two, 2, 1), "255");
  EXPECT_EQ(CellColor(two, 2, 2), "255");
  EXPECT_EQ(CellColor(two, 2, 4), "255");
  EXPECT_EQ(CellColor(two, 3, 1), "-");
  EXPECT_EQ(TableRows(book.content, "三桩承台配筋设计"),
            (std::vector<std::string>{"承台\n编号|等腰方向配筋|底边方向配筋|是否超筋|", "4|1500(0.30)|1500(0.30)|NO|",
                                      "5|1500(0.30)|1800(0.45)|NO|"}));
  const std::vector<std::string> others = TableRows(book.content, "其他承台配筋设计");
  // Two header rows and one cap. In the merge string {2,-} spans two columns, {0,-} is a cell
  // covered by such a span and {-,2} spans both header rows.
  ASSERT_EQ(others.size(), 3u);
  EXPECT_EQ(others[2], "6|2000(0.50)|-|2100(4.10)|-|YES|");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "其他承台配筋设计"))[0], "{-,2}|{2,-}|{0,-}|{2,-}|{0,-}|{-,2}|");
  EXPECT_NE(NotesAfter(book.content, "两桩承台配筋设计").find("    4、表中括号内数字为配筋率（%）。\n"), std::string::npos);
  FreeCalcBookXml(book);

  // Two-pile caps only: the other two tables say there are none.
  for (int k = 3; k < 6; ++k) delete m.m_aDais[k];
  // RemoveAt only drops the pointers, so the three caps are deleted first, while positions 3 to 5
  // still refer to them. Leaving the slots in place would hand dangling pointers to the writers
  // below.
  m.m_aDais.RemoveAt(3, 3);
  InitCalcBookXml(book);
  WriteReviewThreePileDaisRebarTable(book);
  WriteReviewOtherDaisRebarTable(book);
  const TiXmlElement* p = book.content->FirstChildElement("paragraph");
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->FirstChildElement("run")->GetText(), "本工程没有三桩承台！\n");
  EXPECT_STREQ(p->NextSiblingElement("paragraph")->FirstChildElement("run")->GetText(), "本工程没有其他承台！\n");
  // A kind without caps yields its sentence alone, with no empty table or header.
  EXPECT_EQ(book.content->FirstChildElement("table"), nullptr);
  FreeCalcBookXml(book);
}

CDiliangDef* AddBeamDef(CBaseModel& m, int b, int bf) {
  auto* def = new CDiliangDef();
  def->m_nB = b, def->m_nH = 1000, def->m_nBf = bf, def->m_nHf1 = 300, def->m_nHf2 = 300;
  // Web plus the flange overhang over its 300 mm depth: for b = 500 and bf = 501 that is 500,000 +
  // 1 × 300 = 500,300 mm².
  def->m_dArea = static_cast<double>(b) * 1000 + static_cast<double>(bf - b) * 300;
  m.m_aDiliangDef.Add(def);
  return def;
}

CDiliang* AddBeam(CBaseModel& m, int def) {
  auto* b = new CDiliang();
  b->m_nIndex = static_cast<int>(m.m_aDiliang.GetSize());
  // Position in m_aDiliangDef, so the definitions have to be added in the order the beams refer to
  // them.
  b->m_nDef = def;
  m.m_aDiliang.Add(b);
  return b;
}

// Web 500 × 1000: Asv 200 at 100 mm spacing is 200/100/500 = 0.40 %; the top cell takes the section of the
// largest area (3000 at 0.60 %), not the largest ratio (2000 at 0.80 %); a flange as wide as the web is none.
TEST(ReviewSteelTables, FoundationBeams) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddBeamDef(m, 500, 500);
  // A flange one millimetre wider than the web is enough to move the beam from the plain table to
  // the inverted-T table.
  AddBeamDef(m, 500, 501);
  CDiliang* plain = AddBeam(m, 0);
  CDiliangSect& s0 = *plain->m_pSect[0];
  // The top face is given negative moments and the bottom face a positive one. This section has
  // the larger top ratio but the smaller top area, so it must not appear in the row.
  s0.m_fMTop = -100.0f, s0.m_fAsTop = 2000.0f, s0.m_fRsTop = 0.008f;
  CDiliangSect& s4 = *plain->m_pSect[4];
  s4.m_fMTop = -100.0f, s4.m_fAsTop = 3000.0f, s4.m_fRsTop = 0.006f;
  // The bottom bars at 4.10 % alone cause the YES of this row; the top cell at 0.60 % stays
  // uncoloured.
  s4.m_fMBtm = 100.0f, s4.m_fAsBtm = 2500.0f, s4.m_fRsBtm = 0.041f;
  s4.m_fAsv1 = 200.0f, s4.m_fSs = 100.0f;
  CDiliang* tee = AddBeam(m, 1);
  tee->m_pSect[4]->m_fAsv1 = 200.0f, tee->m_pSect[4]->m_fSs = 100.0f;
  // Flange bars at 5 %, above the limit on purpose, so that the verdict reveals whether the flange
  // slab was counted.
  tee->m_pSect[4]->m_fFlg1 = 900.0f, tee->m_pSect[4]->m_fFlg2 = 0.05f;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewDiliangRebarTable(book);
  WriteReviewInvTBeamRebarTable(book);
  const std::vector<std::string> rows = TableRows(book.content, "地基梁配筋设计（不含倒T形地基梁）");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "1|3000(0.60)|2500(4.10)|200(0.40)|YES|");
  EXPECT_EQ(CellColor(TableNamed(book.content, "地基梁配筋设计（不含倒T形地基梁）"), 1, 1), "-");
  // Outside every beam group the flange slab is "-" and does not count, however large its ratio.
  const std::vector<std::string> tees = TableRows(book.content, "倒T形地基梁配筋设计");
  ASSERT_EQ(tees.size(), 3u);
  // The number is the beam's index plus one, not its place in this table, where it is the only
  // row.
  EXPECT_EQ(CellOf(tees[2], 0), "2");
  EXPECT_EQ(CellOf(tees[2], 4), "-");
  EXPECT_EQ(CellOf(tees[2], 5), "200(0.40)");
  EXPECT_EQ(CellOf(tees[2], 6), "NO");
  EXPECT_EQ(MergesOf(TableNamed(book.content, "倒T形地基梁配筋设计"))[0], "{-,2}|{-,2}|{2,-}|{0,-}|{-,2}|{-,2}|{-,2}|");
  FreeCalcBookXml(book);

  // In a beam group (m_nGroup ~0) the flange slab counts: 0.05 fails.
  tee->m_nGroup = ~0;
  InitCalcBookXml(book);
  WriteReviewInvTBeamRebarTable(book);
  const std::vector<std::string> grouped = TableRows(book.content, "倒T形地基梁配筋设计");
  ASSERT_EQ(grouped.size(), 3u);
  EXPECT_EQ(CellOf(grouped[2], 4), "900(5.00)");
  EXPECT_EQ(CellOf(grouped[2], 6), "YES");
  FreeCalcBookXml(book);
}

// Kinds 2 and 3 are reinforced: 1180 mm²/m at 0.04 is not over-reinforced; a brick footing (kind 5) is
// not designed; a tie beam 300 wide with Asv 100 at 200 mm: 100/200/300 = 0.17 %, its first of two equal
// stirrup areas governs.
TEST(ReviewSteelTables, StripFootingsAndTieBeams) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  for (int kind : {2, 5}) {
    auto* def = new CTiaojiDef();
    def->m_nKind = kind;
    m.m_aTiaojiDef.Add(def);
    auto* t = new CTiaoji();
    t->m_nIndex = static_cast<int>(m.m_aTiaoji.GetSize());
    // The definition was added just before, so the last position is the one belonging to this
    // footing.
    t->m_nDef = static_cast<int>(m.m_aTiaojiDef.GetSize()) - 1;
    // Both footings get the same area and ratio. The brick one must still show the message, so the
    // kind decides and not the stored values.
    t->m_pSect->m_fAsAdopt = 1180.0f, t->m_pSect->m_fRs = 0.04f;
    m.m_aTiaoji.Add(t);
  }
  auto* tieDef = new CLaliangDef();
  tieDef->B = 300, tieDef->h = 600;
  m.m_aLaliangDef.Add(tieDef);
  auto* tie = new CLaliang();
  tie->m_nIndex = 0;
  tie->m_nDefIndex = 0;
  // Bottom and top maxima lie in different sections, 2 and 6, so each face has to be searched on
  // its own.
  tie->m_pSect[2]->m_fAsBtm = 900.0f, tie->m_pSect[2]->m_fRsBtm = 0.005f;
  tie->m_pSect[6]->m_fAsTop = 700.0f, tie->m_pSect[6]->m_fRsTop = 0.0039f;
  tie->m_pSect[1]->m_fAsv1 = 100.0f, tie->m_pSect[1]->m_fSs = 200.0f;
  // Same area at half the spacing would be 100 / 100 / 300 = 0.33 %. The expected 0.17 % shows
  // that a later section replaces the earlier one only with a larger area, not with a larger
  // ratio.
  tie->m_pSect[7]->m_fAsv1 = 100.0f, tie->m_pSect[7]->m_fSs = 100.0f;
  m.m_aLaliang.Add(tie);
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewTiaojiRebarTable(book);
  WriteReviewLaliangRebarTable(book);
  EXPECT_EQ(TableRows(book.content, "条形基础配筋设计"),
            (std::vector<std::string>{"条形基础\n编号|正截面配筋|是否超筋|", "1|1180(4.00)|NO|", "2|砖基础，不计算配筋||"}));
  EXPECT_EQ(MergesOf(TableNamed(book.content, "条形基础配筋设计"))[2], "|{2,-}|{0,-}|");
  EXPECT_EQ(TableRows(book.content, "拉梁配筋设计")[1], "1|900(0.50)|700(0.39)|100(0.17)|NO|");
  FreeCalcBookXml(book);
}

// Two main rafts (0, 1), a waterproof slab (2): strips listed under each main raft they name, in array order.
TEST(ReviewSteelTables, RaftAndWaterproofSlabStrips) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  for (int kind : {kMainRaft, kMainRaft, kWaterproofSlab}) {
    auto* r = new CRaft();
    r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
    r->nMainRaftId = kind;
    m.m_aRaft.Add(r);
  }
  // Adds a strip with bottom bars only: pSect[0] feeds the X column and pSect[1] the Y column,
  // while the unset top faces print 0(0.00). The room number is zero-based, so 7 appears as "8".
  const auto room = [&m](int number, int raft, int sub, float rsx, int fsb) {
    auto* s = new CRoomSlab();
    s->nRoom = number, s->nMainRaft = raft, s->nSubRaft = sub, s->bFsb = fsb;
    s->pSect[0]->fAsCalD = 1180.0f, s->pSect[0]->fRsCalD = 0.015f;
    s->pSect[1]->fAsCalD = 1000.0f, s->pSect[1]->fRsCalD = rsx;
    m.m_aRoomSlab.Add(s);
  };
  // Just above the limit: 0.0401 prints as 4.01 and fails, while 0.04 in the next strip passes.
  room(7, 1, -1, 0.0401f, 0);  // second raft, listed after the first raft's strips
  room(3, 0, 1, 0.04f, 0);     // both rafts: twice
  room(9, 2, -1, 0.01f, 1);    // on the waterproof slab
  auto* column = new CColumnSlab();
  column->nColumn = 4, column->nMainRaft = 0, column->nFlag = 1;  // on a footing: no row
  m.m_aColumnSlab.Add(column);
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewRaftRebarTables(book);
  const std::vector<std::string> rooms = TableRows(book.content, "房间板带配筋设计（仅跨中区域）");
  // Two header rows and three strips: room 3 under the first raft, then rooms 7 and 3 under the
  // second. Room 9 belongs to the waterproof slab and is left out.
  ASSERT_EQ(rooms.size(), 5u);
  EXPECT_EQ(rooms[0], "房间板带\n编号|截面下部配筋||截面上部配筋||是否超筋|");
  EXPECT_EQ(rooms[1], "|X向|Y向|X向|Y向|是否超筋|");
  EXPECT_EQ(rooms[2], "4|1180(1.50)|1000(4.00)|0(0.00)|0(0.00)|NO|");
  EXPECT_EQ(rooms[3], "8|1180(1.50)|1000(4.01)|0(0.00)|0(0.00)|YES|");
  EXPECT_EQ(rooms[4], rooms[2]);
  const TiXmlElement* table = TableNamed(book.content, "房间板带配筋设计（仅跨中区域）");
  EXPECT_EQ(CellColor(table, 3, 2), "255");
  EXPECT_EQ(CellColor(table, 3, 1), "-");
  EXPECT_EQ(MergesOf(table)[0], "{-,2}|{2,-}|{0,-}|{2,-}|{0,-}|{-,2}|");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // further text may follow.
  EXPECT_EQ(NotesAfter(book.content, "房间板带配筋设计（仅跨中区域）").rfind("注：1、表中的配筋面积为每延米板带配筋量(mm*mm/mm)，"
                                                                      "取计算和构造配筋面积两者中较大者;\n"
                                                                      "    2、表中括号内数字为配筋率（%）。\n本工程没有柱下板带！\n",
                                                                      0),
            0u);
  std::vector<std::string> paragraphs;
  for (const TiXmlElement* e = book.content->FirstChildElement("paragraph"); e != nullptr; e = e->NextSiblingElement("paragraph"))
    paragraphs.push_back(e->FirstChildElement("run")->GetText());
  // The first two paragraphs are the notes of the room table; the rest must be one sentence for
  // each strip kind without rows, the column kind included.
  EXPECT_EQ(std::vector<std::string>(paragraphs.begin() + 2, paragraphs.end()),
            (std::vector<std::string>{"本工程没有柱下板带！\n", "本工程没有墙下板带！\n", "本工程没有柱间板带！\n",
                                      "本工程没有垂直于地基梁方向的板带！\n"}));
  FreeCalcBookXml(book);

  InitCalcBookXml(book);
  WriteReviewFsbRebarTables(book);
  const std::vector<std::string> fsb = TableRows(book.content, "房间板带配筋设计（仅跨中区域）");
  ASSERT_EQ(fsb.size(), 3u);
  EXPECT_EQ(CellOf(fsb[2], 0), "10");
  paragraphs.clear();
  for (const TiXmlElement* e = book.content->FirstChildElement("paragraph"); e != nullptr; e = e->NextSiblingElement("paragraph"))
    paragraphs.push_back(e->FirstChildElement("run")->GetText());
  // Two notes and four sentences. The count is asserted first because the entries are then read by
  // index.
  ASSERT_EQ(paragraphs.size(), 6u);
  EXPECT_EQ(paragraphs[2], "本工程没有防水板上的柱下板带！\n");
  EXPECT_EQ(paragraphs[5], "本工程没有防水板上的垂直于地基梁方向的板带！\n");
  FreeCalcBookXml(book);

  // Only sub-regions: one paragraph in each section.
  for (CRaft* r : m.m_aRaft) r->nMainRaftId = 0;
  // Both writers have the same signature, so the loop holds function pointers and compares them to
  // choose the expected sentence. The strips are still in the model, but without a raft of the
  // wanted kind none is listed.
  for (auto write : {WriteReviewRaftRebarTables, WriteReviewFsbRebarTables}) {
    InitCalcBookXml(book);
    write(book);
    const TiXmlElement* only = book.content->FirstChildElement();
    ASSERT_NE(only, nullptr);
    EXPECT_STREQ(only->FirstChildElement("run")->GetText(),
                 write == WriteReviewRaftRebarTables ? "本工程没有筏板！\n" : "本工程没有防水板！\n");
    EXPECT_EQ(only->NextSiblingElement(), nullptr);
    FreeCalcBookXml(book);
  }
}

// The grid strips of the analysed raft against "tblRaft_Moment_Grid" of the same run: bottom faces at the
// minimum 0.15 % × 600 mm × 1000 = 900 mm²/m, top faces as designed, every area equal.
TEST(ReviewSteelTables, RaftExampleGridStripsMatchTheDatabase) {
  AnalysedExample example("raft");
  ASSERT_TRUE(example.loaded) << example.output;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewRaftRebarTables(book);
  const std::vector<std::string> rows = TableRows(book.content, "柱间板带配筋设计");
  FreeCalcBookXml(book);
  // The first two rows are headers. Without at least one strip the loop below would run zero times
  // and the test would check nothing.
  ASSERT_GT(rows.size(), 2u);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((example.copy.native() + "/" + kResult + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT Asdx, Asdy, Asux, Asuy FROM tblRaft_Moment_Grid WHERE GridID = ?", -1, &st, nullptr),
            SQLITE_OK);
  for (std::size_t k = 2; k < rows.size(); ++k) {
    EXPECT_EQ(CellOf(rows[k], 1), "900(0.15)");
    EXPECT_EQ(CellOf(rows[k], 2), "900(0.15)");
    EXPECT_EQ(CellOf(rows[k], 5), "NO");
    // SQLite refuses a new binding on a statement that has been stepped and not reset, so the
    // reset comes before the bind in each pass.
    sqlite3_reset(st);
    // The table prints the strip number one higher than GridID, so "1" looks up grid 0.
    sqlite3_bind_int(st, 1, std::stoi(CellOf(rows[k], 0)) - 1);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << rows[k];
    // The query lists the columns in the order of cells 1 to 4. stod stops at the bracket, so
    // "900(0.15)" reads as 900; the tolerance of 0.5 covers the rounding to whole mm².
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(std::stod(CellOf(rows[k], c + 1)), sqlite3_column_double(st, c), 0.5) << rows[k];
  }
  // The statement is finalized first, since sqlite3_close does not close a connection that still
  // has one open.
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// Under Eurocode 2 the footing and cap tables read the EC2 section sets, as the result database does; the
// Chinese sets of the same members are not shown.
TEST(ReviewSteelTables, Ec2EditionReadsTheEc2Sets) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  m.m_nCodeType = 1;
  auto* footing = new CDuji();
  footing->m_nIndex = 0;
  // 111 here and 222 on the cap are marker values: either would show up in the rows if the Chinese
  // set were read.
  footing->m_pSect->m_fAsx = footing->m_pSect->m_fAsy = 111.0f;
  footing->m_pSectEU = new CDujiSectEU();
  footing->m_pSectEU->m_fAsx = 1145.0f, footing->m_pSectEU->m_fRsx = 0.002f;
  footing->m_pSectEU->m_fAsy = 1200.0f, footing->m_pSectEU->m_fRsy = 0.0021f;
  m.m_aDuji.Add(footing);
  CDais* cap = AddCap(m, 7);
  cap->m_pSect->Asx = 222.0f;
  cap->m_pSectEU = new CDaisSectEU();
  cap->m_pSectEU->Asx = 2136.0f, cap->m_pSectEU->Rsx = 0.0023f;
  cap->m_pSectEU->Asy = 1911.0f, cap->m_pSectEU->Rsy = 0.0022f;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewDujiRebarTable(book);
  WriteReviewOtherDaisRebarTable(book);
  // The code type can go back to 0 before the checks because the rows are already written into the
  // book.
  m.m_nCodeType = 0;
  EXPECT_EQ(TableRows(book.content, "独立基础配筋设计")[2], "1|1145(0.20)|-|1200(0.21)|-|NO|");
  EXPECT_EQ(TableRows(book.content, "其他承台配筋设计")[2], "1|2136(0.23)|-|1911(0.22)|-|NO|");
  FreeCalcBookXml(book);
}

}  // namespace
