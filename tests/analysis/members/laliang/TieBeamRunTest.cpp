// Tie-beam frame models through the engine and their input files, against the clamped beam and hand
// statics.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "session/ProjectFiles.h"
#include "../../fea/EngineRunFixture.h"
#include "TieBeamModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "feainput/writers/LaLiangWriter.h"
#include "members/laliang/LaliangSteps.h"
#include "stages/CurrentRun.h"

namespace fs = std::filesystem;

namespace {

class TieBeamRun : public EngineRunFixture {
 protected:
  TieBeamRun() : EngineRunFixture("tie-beam-run-") {}

  std::string MidFile(const char* name) const {
    const fs::path folder = m_dir / "基础计算及结果输出" / "中间数据";
    std::ifstream f(folder / name);
    std::stringstream s;
    s << f.rdbuf();
    std::string text = s.str();  // text mode: lines end in CR LF
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
  }
  bool MidFileExists(const char* name) const { return fs::exists(m_dir / "基础计算及结果输出" / "中间数据" / name); }

  // Nodes 0 (0,0), 1 (6 m, 0), 2 (12 m, 0) on axis 0 and 3 (0, 6 m), 4 (0, 12 m) on axis 1, all with
  // columns; tie beams 300 × 600 on the four grid lines with 10 kN/m dead and 5 kN/m live added;
  // column loads 1200 kN dead and 400 kN live at every node.
  void BuildCross(TieBeamModel& b) {
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {12000.0, 0.0}, {0.0, 6000.0}, {0.0, 12000.0}})
      b.Node(x, y);
    const int def = b.Def(300, 600);
    for (const auto& [a, c, axis] : {std::tuple{0, 1, 0}, {1, 2, 0}, {0, 3, 1}, {3, 4, 1}}) b.Tie(b.Line(a, c, axis), def, 10.0, 5.0);
    b.Cases({101, 102});
    for (int n = 0; n < 5; ++n) {
      b.Load(0, n).dN = 1200.0;
      b.Load(1, n).dN = 400.0;
    }
  }
};

TEST_F(TieBeamRun, FixedEndModelGivesTheClampedBeamAndATenthOfTheColumnLoadAsTension) {
  TieBeamModel b(M());
  BuildCross(b);
  BuildLaliangMacros(M());
  ASSERT_EQ(M().m_aLaliangMacro.GetSize(), 2);
  ASSERT_EQ(RunLaliangTransfer(CurrentRunContext()), 1) << std::string(CStringA(CString(m_log.c_str())));
  EXPECT_EQ(GetLaliangTransferState(), 1);
  // Clamped beam of 6 m: ends -qL²/12, midspan qL²/24, quarter points qL²/12·(−1 + 6/4 − 6/16), end
  // shears qL/2. Dead q = 0.3 × 0.6 × 25 + 10 = 14.5 kN/m, live 5 kN/m.
  struct Case {
    int c;
    double q, n;
  };
  for (const Case& k : {Case{0, 14.5, 120.0}, Case{1, 5.0, 40.0}}) {
    for (const CLaliang* t : M().m_aLaliang) {
      SCOPED_TRACE(testing::Message() << "case " << k.c << " beam " << t->m_nIndex);
      const CLaliangResult& r = *t->m_arrCaseResult[k.c];
      const double q = k.q;
      EXPECT_NEAR(r.m_dM[0], -q * 36 / 12, 0.005 * q * 3);
      EXPECT_NEAR(r.m_dM[8], -q * 36 / 12, 0.005 * q * 3);
      EXPECT_NEAR(r.m_dM[4], q * 36 / 24, 0.005 * q * 1.5);
      EXPECT_NEAR(r.m_dM[2], q * 36 / 12 * (-1 + 6.0 / 4 - 6.0 / 16), 0.005 * q);
      EXPECT_NEAR(std::fabs(r.m_dV[0]), q * 3, 0.005 * q * 3);
      EXPECT_NEAR(r.m_dV[8], -r.m_dV[0], 1e-6 * q);
      EXPECT_NEAR(r.m_dV[4], 0.0, 1e-6 * q);
      EXPECT_NEAR(r.m_dVEndI, q * 3, 0.005 * q * 3);
      EXPECT_NEAR(r.m_dVEndJ, q * 3, 0.005 * q * 3);
      for (int s = 0; s < 9; ++s) EXPECT_NEAR(r.m_dN[s], k.n, 1e-6) << s;
      EXPECT_EQ(r.m_dMEndI, 0.0);
      EXPECT_EQ(r.m_dMEndJ, 0.0);
    }
  }
  const std::string fix = MidFile("LaLiangFixEnd_MID.dat");
  size_t frames = 0;
  for (size_t at = fix.find("T=BEAM"); at != std::string::npos; at = fix.find("T=BEAM", at + 1)) ++frames;
  EXPECT_EQ(frames, 4u);
  EXPECT_NE(fix.find("\n1  P=1.8000E-01,5.4000E-03,1.3500E-03,"), std::string::npos);
  EXPECT_NE(fix.find("1 T=UNILOAD DIR=LY F=0.0,-14.500,-1.0,-14.500\n"), std::string::npos);
  EXPECT_NE(fix.find("1 T=CONLOAD DIR=LX F=0.0,120.000\n1 T=CONLOAD DIR=LX F=-1.0,-120.000\n"), std::string::npos);
  EXPECT_FALSE(MidFileExists("LaLiangHingeEnd_MID.dat"));  // "llkw" 0
}

// The transfer works on the run's model and writes into the run's project folder, under an empty current
// model and no session folder: one clamped beam of 6 m under q = 0.3 × 0.6 × 25 + 10 = 14.5 kN/m has end
// moments -qL²/12 = -43.5 kN·m and midspan qL²/24 = 21.75 kN·m; a tenth of the 1200 kN column load pulls it.
TEST_F(TieBeamRun, TransferTakesTheRunsModelAndFolder) {
  TieBeamModel b(M());
  b.Node(0, 0);
  b.Node(6000, 0);
  b.Tie(b.Line(0, 1, 0), b.Def(300, 600), 10.0);
  b.Cases({101});
  for (int n = 0; n < 2; ++n) b.Load(0, n).dN = 1200.0;
  BuildLaliangMacros(M());
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    SetProjectPath(CString());
    ASSERT_EQ(RunLaliangTransfer(run), 1) << std::string(CStringA(CString(m_log.c_str())));
    SetProjectPath(run.projectPath);
  }
  const CLaliangResult& r = *M().m_aLaliang[0]->m_arrCaseResult[0];
  EXPECT_NEAR(r.m_dM[0], -43.5, 0.005 * 43.5);
  EXPECT_NEAR(r.m_dM[8], -43.5, 0.005 * 43.5);
  EXPECT_NEAR(r.m_dM[4], 21.75, 0.005 * 21.75);
  for (double n : r.m_dN) EXPECT_NEAR(n, 120.0, 1e-6);
  EXPECT_TRUE(MidFileExists("LaLiangFixEnd_MID.dat"));
}

TEST_F(TieBeamRun, HingedEndModelSharesTheColumnMomentByStiffness) {
  // Beams of 6 m and 3 m meet at node 1; "llkw" 0.2 of My 90 kN·m goes 1/3 : 2/3 by B·h³/12/L.
  TieBeamModel b(M());
  b.Node(0, 0);
  b.Node(6000, 0);
  b.Node(9000, 0);
  const int def = b.Def(300, 600);
  b.Tie(b.Line(0, 1, 0), def);
  b.Tie(b.Line(1, 2, 0), def);
  b.Cases({101});
  b.Load(0, 1).dMy = 90.0;
  M().m_pCalPara->llkw = 0.2;
  BuildLaliangMacros(M());
  ASSERT_EQ(RunLaliangTransfer(CurrentRunContext()), 1) << std::string(CStringA(CString(m_log.c_str())));
  const std::string hinge = MidFile("LaLiangHingeEnd_MID.dat");
  EXPECT_NE(hinge.find("1 T=CONMENT DIR=LZ F=-1.0,-6.000\n"), std::string::npos) << hinge;
  EXPECT_NE(hinge.find("2 T=CONMENT DIR=LZ F=0.0,-12.000\n"), std::string::npos);
  EXPECT_NE(hinge.find("R=100,100,0,0,0,0"), std::string::npos);
  // J of 0.3 × 0.6: β = 1/3 − 0.21·0.5·(1 − 0.5⁴/12) = 0.2288802083, J = β·0.6·0.3³ = 0.003707859375.
  const size_t sect = hinge.find("1  P=1.8000E-01,5.4000E-03,1.3500E-03,");
  ASSERT_NE(sect, std::string::npos) << hinge;
  EXPECT_NEAR(std::strtod(hinge.c_str() + sect + 38, nullptr), 0.003707859375, 1e-12);
  EXPECT_NE(hinge.find("E-03,0.0000E+00,0.0000E+00 WS=0\n", sect), std::string::npos);
  EXPECT_NEAR(M().m_aLaliang[0]->m_arrCaseResult[0]->m_dMEndJ, 6.0, 1e-9);
  EXPECT_NEAR(M().m_aLaliang[1]->m_arrCaseResult[0]->m_dMEndI, 12.0, 1e-9);
  EXPECT_EQ(M().m_aLaliang[0]->m_arrCaseResult[0]->m_dMEndI, 0.0);
}

// Every moment a column brings is shared: My 90 kN·m at node 1 from the superstructure, from an extra load put
// on in the modeller, or from both; "llkw" 0.2 of each goes 1/3 : 2/3 to the 6 m and 3 m beams
// (18 kN·m: 6 and 12), both sources add (12 and 24).
struct MomentSource {
  const char* label;
  bool upper, extra;
  double left, right;
};

class TieBeamMomentSources : public TieBeamRun, public ::testing::WithParamInterface<MomentSource> {};

TEST_P(TieBeamMomentSources, HingedEndModelSharesTheColumnMomentOfEverySource) {
  const MomentSource& c = GetParam();
  CBaseModel& m = M();
  TieBeamModel b(m);
  b.Node(0, 0);
  b.Node(6000, 0);
  b.Node(9000, 0);
  const int def = b.Def(300, 600);
  b.Tie(b.Line(0, 1, 0), def);
  b.Tie(b.Line(1, 2, 0), def);
  b.Cases({101});
  if (c.upper) b.Load(0, 1).dMy = 90.0;
  if (c.extra) {
    auto* p = new CPointLoad();
    p->nNode = 1;
    p->pt = gePoint2d(6000, 0);
    p->dMy = 90.0;
    m.m_aLoad[0]->m_aPointLoad3.Add(p);
  }
  m.m_pCalPara->llkw = 0.2;
  BuildLaliangMacros(m);
  ASSERT_EQ(RunLaliangTransfer(CurrentRunContext()), 1) << std::string(CStringA(CString(m_log.c_str())));
  EXPECT_NEAR(m.m_aLaliang[0]->m_arrCaseResult[0]->m_dMEndJ, c.left, 1e-9);
  EXPECT_NEAR(m.m_aLaliang[1]->m_arrCaseResult[0]->m_dMEndI, c.right, 1e-9);
  // The 3 m beam designed for it: its own weight clamped (4.5 kN/m: −4.5 · 3² / 12 = −3.375 at both ends)
  // and, hinged, its share at the loaded end falling to nothing at the far one.
  const CLaliangResult& r = *m.m_aLaliang[1]->m_arrCaseResult[0];
  EXPECT_NEAR(r.m_dM[0], c.right - 3.375, 1e-6);
  EXPECT_NEAR(r.m_dM[8], -3.375, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Sources, TieBeamMomentSources,
                         ::testing::Values(MomentSource{"superstructure", true, false, 6.0, 12.0},
                                           MomentSource{"extra", false, true, 6.0, 12.0},
                                           MomentSource{"both", true, true, 12.0, 24.0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Case names, line loads by case type and a tie beam from a node to itself, written by the writer alone.
TEST_F(TieBeamRun, WriterNamesTheCasesAndLoadsOnlyDeadAndLiveTypes) {
  TieBeamModel b(M());
  b.Node(0, 0);
  b.Node(6000, 0);
  const int def = b.Def(300, 600);
  b.Tie(b.Line(0, 1, 0), def, 10.0, 5.0);
  CLaliang* loop = b.Tie(b.Line(0, 1, 0), def);
  loop->m_nNodeEd = loop->m_nNodeBg;
  b.Cases({101, 503, 500, 110, 505, 510, 113});
  const fs::path file = m_dir / "tie.dat";
  {
    CLaLiangWriter w(*g_pCurModel, nullptr, -1);
    w.Write(CString(ToWindowsPath(file.string()).c_str()), 0);
  }
  std::ifstream f(file);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string text = ss.str();
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  for (const char* line : {"1 T=Dead C=", "2 T= C=", "3 T=User10001 C=", "4 T=PmLive C=", "5 T= C=", "6 T=User10002 C=",
                           "7 T=DeadEx C="})
    EXPECT_NE(text.find(std::string("\n") + line), std::string::npos) << line;
  EXPECT_EQ(text.find("\n2 T=BEAM"), std::string::npos);  // start and end on one node: no frame
  // Dead carries self weight 0.3 · 0.6 · 25 = 4.5 and additional dead load 10 kN/m, DeadEx (113) the
  // additional dead load alone, plan live (110) nothing: after the plan-live case the next line load is
  // that of DeadEx.
  const size_t live = text.find("*USE-STLD LCID=4"), ex = text.find("*USE-STLD LCID=7");
  ASSERT_NE(live, std::string::npos);
  ASSERT_NE(ex, std::string::npos);
  const std::string dead = "\n1 T=UNILOAD DIR=LY F=0.0,-14.500,-1.0,-14.500\n";
  const std::string deadEx = "\n1 T=UNILOAD DIR=LY F=0.0,-10.000,-1.0,-10.000\n";
  EXPECT_EQ(text.find("UNILOAD", live), text.find(deadEx, ex) + 5);
  EXPECT_EQ(text.find(dead) + 5, text.find("UNILOAD"));
  EXPECT_EQ(text.find("\n2 T=UNILOAD"), std::string::npos);  // nor loads
}

}  // namespace
