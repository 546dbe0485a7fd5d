// Raft strip reinforcement reports: boxes, the column strip's own design and the plate table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "MemFile.h"
#include "members/raft/RaftStrips.h"
#include "model/CSlabSect.h"
#include "common/ReportText.h"
#include "reports/raft/RaftStripTxt.h"

namespace {

// A run over an empty model: the default parameters, no combination.
const RunContext& StripTestRun() {
  // The context is returned by reference, so it is static, as are the model and lists it is built
  // from; -1 stands for no quasi-permanent combination.
  static CBaseModel model;
  static const CCombKindLists combs;
  static const RunContext run = RunContextOf(model, nullptr, combs, -1, {});
  return run;
}

// getline strips the line ends and adds no entry after a final newline, so the size is the number
// of printed lines; blank lines in between stay as empty strings.
std::vector<std::string> StripLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(StripReports, TitleAndLegendBoxesAreEightyTwoColumnsWide) {
  MemFile f;
  CColumnSlabTxt cn;
  cn.WriteTitle(f.fp());
  cn.WriteStripLegend(f.fp());
  CGridSlabTxt_EN grid;
  grid.WriteTitle(f.fp());
  CRoomSlabTxt room;
  room.WritePlateLegend(f.fp());
  // Three report classes have written into one stream, so a single pass measures all their boxes;
  // blank separator lines are not counted.
  int boxLines = 0;
  for (const std::string& l : StripLines(f.text())) {
    if (l.empty()) continue;
    ASSERT_EQ(l.substr(0, 3), "  *") << l;
    EXPECT_EQ(DisplayWidth(l) - 2, 82) << l;
    ++boxLines;
  }
  EXPECT_EQ(boxLines, 3 + 8 + 3 + 4);
  const std::vector<std::string> lines = StripLines(f.text());
  const std::string title = "*                                 qel-F 筏板配筋(柱下)";
  // The title is filled to 81 display columns and the closing star makes 82. Byte length would not
  // do: a Chinese character here takes three UTF-8 bytes but two columns.
  EXPECT_EQ(lines[1], "  " + title + std::string(static_cast<size_t>(81 - DisplayWidth(title)), ' ') + "*");
}

TEST(StripReports, ColumnStripSummaryOfTheBottomFace) {
  CColumnSlab s;
  // Column and combination numbers are stored from zero and printed from one: 6 gives Z-7, and
  // nCombD 2 gives 3.
  s.nColumn = 6;
  s.pSect[0]->fRsCalD = 0.04f;
  s.pSect[0]->fAsCalD = 1280.0f;
  s.pSect[0]->nCombD = 2;
  // pSect[0] fills the X column and pSect[1] the Y column; 0.0401 prints as 4.01 and is just above
  // the limit, hence Yes.
  s.pSect[1]->fRsCalD = 0.0401f;
  MemFile f;
  CColumnSlabTxt().WriteStripTable(f.fp(), s);
  const std::vector<std::string> l = StripLines(f.text());
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(l[0], "  柱下板带Z-7      X向       Y向");
  EXPECT_EQ(l[2], "    +M(kN-m)       0.0       0.0");  // no design moment in the sections
  EXPECT_EQ(l[3], "    LoadComb     (  3)     (  0)");
  EXPECT_EQ(l[4], "     Btm Asd    1280.0       0.0");
  EXPECT_EQ(l[5], "     %_Steel      4.00      4.01");
  EXPECT_EQ(l[6], "   Rs>Rs,max        No       Yes");  // exactly 0.04 is not above the limit
}

TEST(StripReports, StripWithoutPlatesTakesTheMinimumSteel) {
  // 600 mm × 0.0015 × 1000 = 900 mm²/m in every column.
  CRoomSlab s;
  s.dThick = 600;
  MemFile f;
  // With no plates the table shrinks to its heading, rule and maximum row, hence exactly three
  // lines.
  CRoomSlabTxt().WritePlateTable(StripTestRun(), f.fp(), s);
  const std::vector<std::string> l = StripLines(f.text());
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "  单元号    x向顶筋   x向底筋   y向顶筋   y向底筋   ");
  EXPECT_EQ(l[1], "  *---------------------------------------------*");
  EXPECT_EQ(l[2], "  取大值    900       900       900       900       ");
  MemFile e;
  CRoomSlabTxt_EN().WritePlateTable(StripTestRun(), e.fp(), s);
  const std::vector<std::string> le = StripLines(e.text());
  ASSERT_EQ(le.size(), 3u);
  EXPECT_EQ(le[0], "  Unit No.  Top reinforcement in X directionBottom reinforcement in X directionTop reinforcement in Y "
                   "directionBottom reinforcement in Y direction");
  EXPECT_EQ(le[2], "  Maximum   900       900       900       900       ");
}

}  // namespace
