// The settlement, analysis, buoyancy and advanced parameter tables of the design-review report, and the
// paragraphs of the check chapters in a project without the members they check.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

// Each row as its cells' texts, cells ended by "|", paragraphs of a cell joined by "/".
std::vector<std::string> RowsOf(const TiXmlElement* table) {
  std::vector<std::string> rows;
  for (const TiXmlElement* r = table->FirstChildElement("tableRow"); r != nullptr; r = r->NextSiblingElement("tableRow")) {
    std::string row;
    for (const TiXmlElement* c = r->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) {
      std::string cell;
      for (const TiXmlElement* p = c->FirstChildElement("paragraph"); p != nullptr; p = p->NextSiblingElement("paragraph")) {
        // The separator goes in only once the cell has text, so leading empty paragraphs leave no
        // slash and a cell holding a single empty paragraph reads as "".
        if (!cell.empty()) cell += "/";
        // Runs of one paragraph are joined with nothing between them, so an expected text does not
        // show where formatting splits the line.
        for (const TiXmlElement* run = p->FirstChildElement("run"); run != nullptr; run = run->NextSiblingElement("run")) {
          std::string t = run->GetText() != nullptr ? run->GetText() : "";
          // One trailing newline is dropped per run, which lets the expected rows be written
          // without line ends.
          if (!t.empty() && t.back() == '\n') t.pop_back();
          cell += t;
        }
      }
      row += cell + "|";
    }
    rows.push_back(row);
  }
  return rows;
}

using TableWriter = void (*)(CalcBookXml&);

// Runs one writer into a fresh book and returns its first table as plain strings. A writer that
// adds no table gives an empty vector, which the callers' row count assertions then report. The
// attribute checks use EXPECT because a fatal ASSERT needs a function returning void.
std::vector<std::string> Table(TableWriter writer) {
  CalcBookXml book;
  InitCalcBookXml(book);
  writer(book);
  const TiXmlElement* t = book.content->FirstChildElement("table");
  std::vector<std::string> rows = t != nullptr ? RowsOf(t) : std::vector<std::string>();
  if (t != nullptr) {
    EXPECT_STREQ(t->Attribute("titleRowNum"), "0");
    EXPECT_STREQ(t->Attribute("widthRate"), "100");
    EXPECT_STREQ(t->Attribute("border"), "0");
  }
  // The rows are copies by now, so they outlive the XML tree they were read from.
  FreeCalcBookXml(book);
  return rows;
}

// Looks the parameters up through the global model at each call, so every test creates its
// MainModelScope before calling this.
CCalPara& Para() { return *g_pCurModel->m_pCalPara; }

TEST(ReviewParaTables, SettlementRowsFollowTheReboundSwitch) {
  MainModelScope s;
  CCalPara& p = Para();
  p.ZONE = 6.0, p.fCJXS = 1.0, p.JS_ALF = 0, p.S_ALF = 0.4;
  p.dr_R = 1.1, p.dPs_c = 0.9, p.dr0 = 0.42, p.CEHUIT = 2.0, p.dRR0 = 0.25;
  struct Case {
    int rebound;
    std::size_t rows;
  };
  // Switch value 0 gives 9 rows; 1 adds five rebound rows after the switch row, 9 + 5 = 14; 2
  // gives one row fewer than 0.
  for (const Case c : {Case{0, 9}, Case{1, 14}, Case{2, 8}}) {
    p.IFHUIT = c.rebound;
    const std::vector<std::string> rows = Table(WriteReviewSettlePara);
    // Stops the test on a wrong count, since the indexing below relies on it.
    ASSERT_EQ(rows.size(), c.rows) << c.rebound;
    EXPECT_EQ(rows[1], "考虑相邻荷载的水平面影响范围(m)|6.0|");
    EXPECT_EQ(rows[2], "沉降计算经验系数/(输入1.0取规范的经验系数，否则直接取输入的值)|1.00|");
    // Counted from the end because the rebound rows move it: index 7 of 9, 12 of 14 or 6 of 8.
    EXPECT_EQ(rows[rows.size() - 2], "明德林应力公式中的桩端阻力比α|全部桩采用统一值 0.40|");
    if (c.rebound == 0) EXPECT_EQ(rows[6], "是否考虑回弹再压缩|不考虑|");
    if (c.rebound == 1) {
      EXPECT_EQ(rows[6], "是否考虑回弹再压缩|考虑|");
      EXPECT_EQ(rows[7], "再压缩变形增大系数|1.1|");
      EXPECT_EQ(rows[8], "回弹变形经验系数|0.9|");
      EXPECT_EQ(rows[9], "临界再压缩比率|0.42|");
      EXPECT_EQ(rows[10], "回弹压缩模量与压缩模量之比|2.0|");
      EXPECT_EQ(rows[11], "临界再加荷载比|0.25|");
    }
  }
  // An enumerated parameter outside its codes prints the code.
  p.IFHUIT = 0, p.nIterationCalMod = 3, p.JS_ALF = 1;
  const std::vector<std::string> rows = Table(WriteReviewSettlePara);
  EXPECT_EQ(rows[0], "是否迭代计算|3|");
  // With the rebound switch back at 0 there are 9 rows, so the second last is index 7.
  EXPECT_EQ(rows[7], "明德林应力公式中的桩端阻力比α|各桩分别计算|");
}

TEST(ReviewParaTables, AnalysisRowsWithTheMeshAndStiffnessSources) {
  MainModelScope s;
  CCalPara& p = Para();
  // Without the 3D grid the table has 17 rows. Switching it on below inserts the mesh thickness at
  // index 5 and moves the foundation type to 6 and the stiffness row to 7.
  p.CALMETHOD = 2, p.nGrid3D = 0, p.nKMETHOD = 1, p.fSOILK = 20000.0f, p.fPILEK = 50000.0f;
  std::vector<std::string> rows = Table(WriteReviewCalcuPara);
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[0], "计算方法|弹性地基梁板法/(迭代计算桩土刚度)|");
  // Compares the label only: four characters of three bytes each in UTF-8 plus the bar make 13
  // bytes.
  EXPECT_EQ(rows[5].substr(0, 13), "地基类型|");
  EXPECT_EQ(rows[6], "基床系数和桩刚度|直接取以下默认值:/基床系数 K= 20000 kN/m3/桩刚度 Kp= 50000 kN/m|");
  // Stiffness method 0 replaces the listed defaults with the automatic text, and the soil share
  // 0.3 is printed as 30%.
  p.nGrid3D = 1, p.dGridH3D = 0.5, p.nKMETHOD = 0, p.nFHBL_TYPE = 0, p.fFHBL = 0.3f, p.nDaisPileFixedBearing = 2;
  rows = Table(WriteReviewCalcuPara);
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[5], "三维网格厚度(m)|0.5|");
  EXPECT_EQ(rows[7], "基床系数和桩刚度|根据地质资料自动计算/按地基土分担 30% 荷载计算|");
  EXPECT_EQ(rows[16], "防水板内承台桩设为固定支座|2|");
  // A model without bearing piles: the soil carries the whole load.
  p.nFHBL_TYPE = 1;
  // The share is still 0.3 here, so the 100% comes from the type alone.
  EXPECT_EQ(Table(WriteReviewCalcuPara)[7], "基床系数和桩刚度|根据地质资料自动计算/按地基土分担 100% 荷载计算|");
}

TEST(ReviewParaTables, BuoyancyCivilDefenceAndNonlinearRows) {
  MainModelScope s;
  CCalPara& p = Para();
  p.rfdj = 4, p.iRFHZRaft = 60, p.dBetonVolumeWeight = 25.0, p.dWaterVolumeWeight = 9.806;
  struct Case {
    int criteria;
    const char* text;
  };
  // The criteria are bits printed in a fixed order: 1 displacement, 2 load, 4 energy. So 5 = 1 + 4
  // names the first and last, and 0 leaves the cell empty while keeping the row.
  for (const Case c : {Case{5, "位移控制/能量控制"}, Case{2, "荷载控制"}, Case{0, ""}, Case{7, "位移控制/荷载控制/能量控制"}}) {
    p.iConvergeMethod = c.criteria;
    const std::vector<std::string> rows = Table(WriteReviewWaterPara);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[14], std::string("非线性计算收敛准则|") + c.text + "|");
  }
  std::vector<std::string> rows = Table(WriteReviewWaterPara);
  EXPECT_EQ(rows[6], "防水板荷载所有组合都传递到基础/(选<否>时仅传递抗浮组合)|否|");
  // The grade is a code, not the printed number: 4 reads as grade 5 conventional, 0 as no civil
  // defence, and the unlisted 9 is printed as it is.
  EXPECT_EQ(rows[7], "人防等级|5级(常规)|");
  EXPECT_EQ(rows[8], "底板等效静荷载(kPa)|60|");
  EXPECT_EQ(rows[9], "混凝土容重(kN/m3)|25.0|");
  EXPECT_EQ(rows[10], "水容重(kN/m3)|9.806|");
  p.rfdj = 0;
  EXPECT_EQ(Table(WriteReviewWaterPara)[7], "人防等级|非人防|");
  p.rfdj = 9;
  EXPECT_EQ(Table(WriteReviewWaterPara)[7], "人防等级|9|");
}

TEST(ReviewParaTables, AdvancedRowsInNineGroups) {
  MainModelScope s;
  CCalPara& p = Para();
  p.dRsMinYyBot = 0.0015, p.nSupportLenMode = 1, p.dSupportLen = 1.5, p.dSupportSpanRatio = 0.25;
  // The two flags have opposite senses, yet both values select the automatic text checked in rows
  // 30 and 31.
  p.bMinCalDepth = 0, p.bNoMaxLayerThick = 1;
  // The rows driven by a bit of the option word, and the two that read "是" with their bit clear.
  const std::vector<int> bitRows = {2, 5, 6, 7, 9, 10, 11, 18, 20, 21, 24, 35, 39, 44, 45};
  const std::vector<int> clearMeansYes = {5, 7};
  // Returns the second cell without its closing bar. For "ab|cd|" the bar is at 2 and the size is
  // 6, so it takes 6 - 2 - 2 = 2 characters from position 3. It is meant for two-cell rows; no
  // index in bitRows is a heading.
  const auto value = [](const std::string& row) {
    const std::size_t bar = row.find('|');
    return row.substr(bar + 1, row.size() - bar - 2);
  };
  // With the word at 0 the two inverted rows read "是". Setting bits 5 and 7 turns both to "否" and
  // must leave the other thirteen at "否".
  for (unsigned option : {0u, (1u << 5) | (1u << 7)}) {
    p.nCalOption = option;
    const std::vector<std::string> rows = Table(WriteReviewRaftDesignPara);
    ASSERT_EQ(rows.size(), 47u);
    for (int r : bitRows) {
      const bool yes = option == 0 && (r == clearMeansYes[0] || r == clearMeansYes[1]);
      EXPECT_EQ(value(rows[static_cast<std::size_t>(r)]), yes ? "是" : "否") << option << " row " << r << " " << rows[r];
    }
  }
  const std::vector<std::string> rows = Table(WriteReviewRaftDesignPara);
  EXPECT_EQ(rows[1], "支座钢筋长度|取1.5米和0.25倍房间跨度较大值|");
  // The ratio is stored as a fraction and printed as a percentage: 0.0015 * 100 = 0.15.
  EXPECT_EQ(rows[12], "倒T形地基梁翼缘底部纵筋最小配筋率|0.15%|");
  EXPECT_EQ(rows[30], "指定最大土层厚度(m)|按《地基规范》5.3.5、《桩基规范》5.5.14自动计算|");
  EXPECT_EQ(rows[31], "指定最小计算深度(m)|按《地基规范》5.3.7, 5.3.8、《桩基规范》5.5.8, 5.5.15自动计算|");

  // Heading rows: one cell in bold red; the others two cells, left-aligned only.
  CalcBookXml book;
  // Table() keeps only text, so the formatting checks need a book of their own whose elements are
  // still alive.
  InitCalcBookXml(book);
  WriteReviewRaftDesignPara(book);
  // Row indices of the nine group titles; inserting a row in the table shifts these as well as
  // bitRows.
  const std::vector<int> headings = {0, 3, 8, 13, 15, 19, 25, 38, 42};
  int r = 0;
  for (const TiXmlElement* row = book.table->FirstChildElement("tableRow"); row != nullptr;
       row = row->NextSiblingElement("tableRow"), ++r) {
    int cells = 0;
    for (const TiXmlElement* c = row->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) ++cells;
    const TiXmlElement* run = row->FirstChildElement("tableCell")->FirstChildElement("paragraph")->FirstChildElement("run");
    const bool heading = std::find(headings.begin(), headings.end(), r) != headings.end();
    EXPECT_EQ(cells, heading ? 1 : 2) << r;
    EXPECT_STREQ(run->Attribute("align"), "0");
    if (heading) {
      // 16711680 is 0xFF0000, the red of the heading.
      EXPECT_STREQ(run->Attribute("color"), "16711680") << r;
      EXPECT_STREQ(run->Attribute("bold"), "1") << r;
    } else {
      // TinyXML returns null for an absent attribute, so ordinary rows must carry no colour at
      // all, not merely a different one.
      EXPECT_EQ(run->Attribute("color"), nullptr) << r;
    }
  }
  FreeCalcBookXml(book);
}

// In a project without members every check chapter says what it lacks, once.
TEST(ReviewCheckTables, ChaptersOfMissingMembersSaySo) {
  MainModelScope s;
  struct Case {
    TableWriter writer;
    const char* text;
  };
  const Case cases[] = {
      {WriteReviewDujiBearingTable, "本工程没有独立基础！\n"},
      {WriteReviewRaftBearingTable, "本工程没有筏板！\n"},
      {WriteReviewDaisPileTableEx, "本工程没有承台！\n"},
      {WriteReviewRaftPileTable, "本工程没有筏板！\n"},
      {WriteReviewBeamPileTable, "本工程没有梁下桩！\n"},
      {WriteReviewAnchorUpliftTable, "本工程没有锚杆！\n"},
      {WriteReviewFsbPunchTable, "本工程没有防水板！\n"},
      {WriteReviewInvTBeamShearTable, "本工程没有需要验算此项的地基梁！\n"},
      {WriteReviewDiliangCompressTable, "本工程没有需要验算局部受压的地基梁！\n"},
      {WriteReviewDiliangRebarTable, "本工程没有地基梁（不含倒T形地基梁）！\n"},
      {WriteReviewThreePileDaisRebarTable, "本工程没有三桩承台！\n"},
      {WriteReviewPileRaftSettleTable, "本工程没有含桩筏板！\n"},
  };
  for (const Case& c : cases) {
    CalcBookXml book;
    InitCalcBookXml(book);
    c.writer(book);
    const TiXmlElement* p = book.content->FirstChildElement("paragraph");
    ASSERT_NE(p, nullptr) << c.text;
    // Called without a name, this finds a sibling of any kind, so a table or a repeated message
    // after the paragraph fails too.
    EXPECT_EQ(p->NextSiblingElement(), nullptr) << c.text;
    // The text is read straight from the run, without the trimming in RowsOf, which is why the
    // expected strings end in a newline.
    EXPECT_STREQ(p->FirstChildElement("run")->GetText(), c.text);
    FreeCalcBookXml(book);
  }
}

}  // namespace
