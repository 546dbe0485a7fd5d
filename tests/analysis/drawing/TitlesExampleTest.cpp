// View titles on the example projects, run through the host as a user would.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "drawing/ViewTitles.h"
#include "stages/GenData.h"
#include "graphics/DrawingDatabase.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CResult.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// "tiebeams" is "footings" (five four-pile caps, four footings) with four tie beams.
TEST(TitlesExample, CalculationDiagramCountsTheMembersOfTieBeams) {
  TempDir copy;
  fs::copy(ExampleProject("tiebeams"), copy.native(), fs::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nDrawBaseModel\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script + " --svg " + copy.native() + "/svg",
                                  status);
  ASSERT_EQ(status, 0) << out;
  // Data generation ends on the base-model view, so "DrawBaseModel" leaves the drawing as it was
  // and writes no second picture.
  EXPECT_FALSE(fs::exists(fs::path(copy.native()) / "svg/02-DrawBaseModel.svg")) << out;
  const std::string svg = copy.read("svg/01-BaseGenData.svg");
  EXPECT_NE(svg.find("计算简图"), std::string::npos);
  EXPECT_NE(svg.find("主筏板 0，加厚区 0，洞口 0，承台桩 20，非承台桩 0"), std::string::npos) << out;
  EXPECT_NE(svg.find("承台 5，地基梁 0，拉梁 4，条形基础 0，独立基础 4"), std::string::npos) << out;
}

// "raft": six columns of 1200 kN and two wall lines of 150 kN/m over 6 m in the dead case:
// 6 × 1200 + 2 × 6 × 150 = 9000.0 kN.
TEST(TitlesExample, DeadLoadTotalOfTheRaftExample) {
  TempDir copy;
  fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  SetProjectPath(CString(ToWindowsPath(copy.native()).c_str()));
  const bool loaded = status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  ASSERT_TRUE(loaded) << out;
  CZiziRedave drawer;
  drawing::Current().Reset();
  drawer.layer->FindLayerIds();
  drawer.nCurResult = g_pCurModel->FindLoadIndexByType(101);
  drawer.nCurResultKind = 0;
  BindRun(drawer);
  ASSERT_GE(drawer.nCurResult, 0);
  drawer.printer->nDrawKind = 201;
  BindRun(drawer);
  DrawKindTitle(drawer);
  ASSERT_EQ(drawing::Current().entities.size(), 1u);
  const std::wstring& text = drawing::Current().entities[0].text;
  EXPECT_NE(text.find(L"\\P合计: 9000.0 (kN)\\P"), std::string::npos);
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

// Largest magnitude of the numbers written as texts of a picture.
double LargestNumberText(const std::string& svg) {
  static const std::regex number(">(-?[0-9]+\\.[0-9]+)</text>");
  double best = 0.0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number); it != std::sregex_iterator(); ++it)
    best = std::max(best, std::fabs(std::stod((*it)[1].str())));
  return best;
}

// The waterproof-slab result views drawn by a script (no panel selection) show the slab model's first load
// case, "恒载": the node moments Mx and the displacements are those of its result archive, written with one
// decimal, and every view has its title.
TEST(TitlesExample, WaterproofSlabViewsShowTheSlabResults) {
  TempDir copy;
  fs::copy(ExampleProject("waterproof"), copy.native(), fs::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nDrawFsbSlabMx\nDrawFsbDisp\nDrawFsbMoment\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script + " --svg " + copy.native() + "/svg",
                                  status);
  ASSERT_EQ(status, 0) << out;
  SetProjectPath(CString(ToWindowsPath(copy.native()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  ASSERT_NE(g_pFsbModel, nullptr);
  ASSERT_GT(g_pFsbModel->m_aCaseResult.GetSize(), 0);
  const CResult& first = *g_pFsbModel->m_aCaseResult[0];
  double mx = 0.0, w = 0.0;
  for (const CFeaPoint* p : g_pFsbModel->m_aFeaPoint) {
    const CFeaPointResult* r = p != nullptr ? p->CurGetResult(first.nNumber, 0) : nullptr;
    if (r == nullptr) continue;
    if (p->m_nRegion != -1) mx = std::max(mx, std::fabs(r->dValue[4] * p->m_dWeight));
    w = std::max(w, std::fabs(r->dValue[3]));
  }
  ASSERT_GT(mx, 0.5);
  const std::string mxSvg = copy.read("svg/03-DrawFsbSlabMx.svg"), wSvg = copy.read("svg/04-DrawFsbDisp.svg");
  EXPECT_NE(mxSvg.find("防水板Mx弯矩图 - 恒载"), std::string::npos);
  EXPECT_NEAR(LargestNumberText(mxSvg), mx, 0.05 + 1e-9);
  EXPECT_NE(wSvg.find("防水板位移图 - 恒载"), std::string::npos);
  EXPECT_NEAR(LargestNumberText(wSvg), w, 0.05 + 1e-9);
  EXPECT_NE(copy.read("svg/05-DrawFsbMoment.svg").find("防水板弯矩图 - 恒载"), std::string::npos);
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

}  // namespace
