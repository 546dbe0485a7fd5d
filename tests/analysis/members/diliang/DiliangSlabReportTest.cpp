// Report of a raft strip beside a foundation beam: file names by beam number, the minimum row of a strip
// without plates, and the English header cells that outgrow their width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiliangFixture.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "fea/CFeaPlate.h"
#include "session/ProjectFiles.h"
#include "tests/analysis/reports/ReportRun.h"
#include "reports/diliang/DiliangSlabTxt.h"
#include "platform/winapi/TempDir.h"

namespace {

std::vector<std::string> SlabReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

class BeamSlabReport : public DiliangModel {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    VezaSetLanguageCode(0);
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
    SetProjectPath(project.win().c_str());
    M().m_pCalPara->MINGJ[CCalPara::kRAFT] = 0.0015;
    // Thirteen beams; the strip lies beside the last (number 12).
    const int axis = Axis();
    for (int k = 0; k < 13; ++k) Beam(Node(0, 1000.0 * k), Node(6000, 1000.0 * k), axis, Def(500, 1000));
    strip.nDiliang = 12;
    strip.dThick = 600.0;
  }
  void TearDown() override {
    SetProjectPath(L"");
    kovProjectInfo::SetProjectPath(L"");
    kovProjectInfo::LoadProjectPath();
  }
  std::vector<std::string> Lines(const std::string& name) {
    return SlabReportLines(project.read("基础计算及结果输出/" + name));
  }
  TempDir project;
  CDiliangSlab strip;
};

// Without plates every column takes the minimum 0.0015 × 600 × 1000 = 900 mm²/m; the beam number 12
// prints as 13 in both file names and in item 1.
TEST_F(BeamSlabReport, StripWithoutPlatesPrintsTheMinimum) {
  CDiliangSlabTxt().WriteReport(ReportRunWithLists(M()), strip);
  const auto cn = Lines("QEL-F筏板配筋(地基梁13).out");
  ASSERT_FALSE(cn.empty());
  const std::vector<std::string> expected = {
      "  *--------------------------------------------------------------------------------*",
      "  *                         qel-F 筏板配筋(垂直地基梁方向)                         *",
      "  *--------------------------------------------------------------------------------*",
      "",
      "一、基本信息",
      "",
      "  1. 编号                     13                            ",
      "  2. 厚度                     600                           ",
      "",
      "二、配筋计算",
      "",
      "  *--------------------------------------------------------------------------------*",
      "  *  以下输出地基梁垂直方向配筋的详细计算过程                                      *",
      "  *--------------------------------------------------------------------------------*",
      "",
      "  单元号    x向顶筋   x向底筋   y向顶筋   y向底筋   ",
      "  *---------------------------------------------*",
      "  取大值    900       900       900       900       "};
  EXPECT_EQ(cn, expected);

  CDiliangSlabTxt_EN().WriteReport(ReportRunWithLists(M()), strip);
  const auto en = Lines("QEL-F Raft Reinforcement (Beam13).out");
  ASSERT_GE(en.size(), 18u);
  EXPECT_EQ(en[6], "  1. Beam No.                 13                            ");
  EXPECT_EQ(en[15], "  Unit NO.  Top reinforcement in X directionBottom reinforcement in X directionTop reinforcement in Y "
                    "directionBottom reinforcement in Y direction");
  EXPECT_EQ(en[17], "  Maximum   900       900       900       900       ");
}

// One row per plate (its number + 1), the four designs of each; plates without combinations need no steel
// and the last row prints 0. The plates keep their own reinforcement angles.
TEST_F(BeamSlabReport, OneRowPerPlateAndTheirAnglesRestored) {
  for (int i = 0; i < 6; ++i) {
    auto* p = new CFeaPlate();
    p->m_nIndex = i;
    p->m_dThick = 600.0;
    p->m_dAngle = 0.1 * i;
    M().m_aFeaPlate.Add(p);
  }
  strip.arrPlate.Add(2);
  strip.arrPlate.Add(5);
  CDiliangSlabTxt().WriteReport(ReportRunWithLists(M()), strip);
  const auto cn = Lines("QEL-F筏板配筋(地基梁13).out");
  ASSERT_EQ(cn.size(), 20u);
  EXPECT_EQ(cn[16], "  3         0.0       0.0       0.0       0.0       ");
  EXPECT_EQ(cn[17], "  6         0.0       0.0       0.0       0.0       ");
  EXPECT_EQ(cn[19], "  取大值    0         0         0         0         ");
  EXPECT_DOUBLE_EQ(M().m_aFeaPlate[2]->m_dAngle, 0.2);
  EXPECT_DOUBLE_EQ(M().m_aFeaPlate[5]->m_dAngle, 0.5);
}

// A strip of a beam that does not exist raises.
TEST_F(BeamSlabReport, UnknownBeamRaises) {
  strip.nDiliang = 40;
  EXPECT_ANY_THROW(CDiliangSlabTxt().WriteReport(ReportRunWithLists(M()), strip));
}

}  // namespace
