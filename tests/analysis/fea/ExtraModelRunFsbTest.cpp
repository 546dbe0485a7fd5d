// Waterproof-slab piles as node springs, their reactions and the supports file.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "TinyModel.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "stages/CurrentRun.h"
#include "stages/ExtraModelRuns.h"
#include "analysis/model/DecoyGlobals.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CResult.h"
#include "winapi/PathMap.h"

namespace extra_model_run_fsb_test {

namespace fs = std::filesystem;

namespace {

// Checks how slab piles become shares of node springs, how those shares feed node stiffness and
// pile reactions, and how beam results and the supports file are filled. Each test starts with a
// new slab model holding one triangular plate and one isolated node, and adds its own piles.
// Springs have to be built before stiffness is summed or reactions are calculated, because both
// work from the shares stored on the piles. Several calls run inside a block with decoy globals,
// so they must work from the run context passed to them; the checks follow once the block has
// closed, because W() reads the global slab model.
class SpecialRunFsb : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    m_dir = veza_test::PrivateTemp() / ("special-run-fsb-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    SetProjectPath(CString(ToWindowsPath(m_dir.string()).c_str()));
    // Nodes 0 (0,0), 1 (3000,0), 2 (0,3000) with a triangle plate, node 3 (10000,0) alone.
    const double xy[4][2] = {{0, 0}, {3000, 0}, {0, 3000}, {10000, 0}};
    for (int k = 0; k < 4; ++k) {
      auto* p = new CFeaPoint();
      // The index equals the position in the list; the plate below refers to its corners by these
      // numbers.
      p->m_nIndex = k;
      p->m_bFsb = 1;
      p->m_pos = gePoint3d(xy[k][0], xy[k][1], 0.0);
      W().m_aFeaPoint.Add(p);
    }
    auto* plate = new CFeaPlate();
    plate->m_nIndex = 0;
    plate->m_bFsb = 1;
    for (int k = 0; k < 3; ++k) {
      plate->m_aNode.Add(k);
      plate->m_poly.AddVertex(W().m_aFeaPoint[k]->GetCenterPoint2D());
    }
    W().m_aFeaPlate.Add(plate);
  }
  void TearDown() override {
    SetProjectPath(CString());
    fs::remove_all(m_dir);
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CFsbModel& W() { return *g_pFsbModel; }
  // The index is read from the list size before the pile is added, so it matches the pile's
  // position. The model's list holds the pointer, and callers may go on changing the pile through
  // it.
  CPile* AddPile(double x, double y, int inFea) {
    auto* p = new CPile();
    p->m_nIndex = static_cast<int>(W().m_aPile.GetSize());
    p->m_pt = gePoint2d(x, y);
    p->m_bFea = inFea;
    W().m_aPile.Add(p);
    return p;
  }
  fs::path m_dir;
};

TEST_F(SpecialRunFsb, PileSpringsOnANodeInATriangleAndNearest) {
  const struct {
    double x, y;
    int inFea;
    std::vector<std::pair<int, double>> springs;  // node, share
  } rows[] = {
      {0.0, 0.0, 0, {{0, 1.0}}},                                  // on a node: no plate test
      {1000.0, 1000.0, 0, {{0, 1.0 / 3}, {1, 1.0 / 3}, {2, 1.0 / 3}}},  // barycentric in the triangle
      {2000.0, 500.0, 0, {{0, 1.0 / 6}, {1, 2.0 / 3}, {2, 1.0 / 6}}},
      {10800.0, 0.0, 1, {{3, 1.0}}},  // outside every plate, node 800 mm away
      {11200.0, 0.0, 1, {}},          // 1200 mm away: none
      {10800.0, 0.0, 0, {}},          // without the finite-element flag: none
  };
  // Piles go in row by row, so pile i belongs to row i in the checks. For the pile at (2000, 500)
  // the shares are 2000/3000 = 2/3 on node 1, 500/3000 = 1/6 on node 2 and the remaining 1/6 on
  // node 0.
  for (const auto& r : rows) AddPile(r.x, r.y, r.inFea);
  const RunContext run = CurrentRunContext();
  {
    // The run's models handed down, the session's a decoy.
    const DecoyGlobals decoy;
    BuildFsbPileSprings(run);
  }
  for (size_t i = 0; i < std::size(rows); ++i) {
    const CPile& p = *W().m_aPile[static_cast<INT_PTR>(i)];
    // A wrong count has to stop the test here, since the loop below indexes the springs by the
    // expected count.
    ASSERT_EQ(p.m_aKi.GetSize(), static_cast<INT_PTR>(rows[i].springs.size())) << i;
    for (size_t k = 0; k < rows[i].springs.size(); ++k) {
      EXPECT_EQ(p.m_aKi[static_cast<INT_PTR>(k)]->pNode, W().m_aFeaPoint[rows[i].springs[k].first]) << i;
      EXPECT_NEAR(p.m_aKi[static_cast<INT_PTR>(k)]->dShare, rows[i].springs[k].second, 1e-9) << i;
    }
  }
  CFsbModel& w = W();
  {
    // The slab model of the run handed down, the session's a decoy.
    const DecoyGlobals decoy;
    ClearFsbSprings(run);
  }
  for (const CPile* p : w.m_aPile) EXPECT_EQ(p->m_aKi.GetSize(), 0);
}

TEST_F(SpecialRunFsb, NodeStiffnessAndReactionsUseTheEditedStiffness) {
  CPile* own = AddPile(1000.0, 1000.0, 0);
  own->m_dKc = 90000.0;
  CPile* edited = AddPile(0.0, 0.0, 0);
  edited->m_dKc = 1.0;
  edited->m_nKcDef = 45000;  // the user's stiffness, whatever "fKn" holds
  BuildFsbPileSprings(CurrentRunContext());
  {
    // The slab model of the run handed down, the session's a decoy.
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    SumFsbNodeStiffness(run);
  }
  // The centroid pile gives each corner a third of 90000, and the pile on node 0 adds its whole
  // 45000. Had m_dKc been used for that pile, the sum would be 30001.
  EXPECT_NEAR(W().m_aFeaPoint[0]->m_dKv, 30000.0 + 45000.0, 1e-6);
  EXPECT_NEAR(W().m_aFeaPoint[1]->m_dKv, 30000.0, 1e-6);
  EXPECT_NEAR(W().m_aFeaPoint[2]->m_dKv, 30000.0, 1e-6);
  EXPECT_NEAR(W().m_aFeaPoint[3]->m_dKv, 0.0, 1e-12);
  // Reactions: every node settles 2 mm in case 0, 4 mm in case 3 (type 112) -> k × d.
  W().CreateCaseResults();
  for (CFeaPoint* n : W().m_aFeaPoint)
    for (int c = 0; c < 5; ++c) {
      // Results are added in case order, so the position in the list is the case number.
      auto* r = new CFeaPointResult();
      r->dValue[3] = c == 0 ? 2.0 : c == 3 ? 4.0 : 0.0;
      n->m_aCaseResult.Add(r);
    }
  for (CPile* p : W().m_aPile)
    for (int c = 0; c < 5; ++c) p->m_aCaseResult.Add(new CPileResult());
  W().CalcuPileReactionsFloatKf();
  // All three corners settle 4 mm, so the weighted settlement is 4 mm, or 0.004 m, and the
  // reaction is 360.
  EXPECT_NEAR(own->m_aCaseResult[3]->dValue[0], 90000.0 * 0.004, 1e-6);
  // This has to be checked before the next call, which fills case 0 with 180.
  EXPECT_NEAR(own->m_aCaseResult[0]->dValue[0], 0.0, 1e-12);
  W().CalcuPileReactions();
  EXPECT_NEAR(own->m_aCaseResult[0]->dValue[0], 90000.0 * 0.002, 1e-6);
  EXPECT_NEAR(edited->m_aCaseResult[0]->dValue[0], 45000.0 * 0.002, 1e-6);
}

TEST_F(SpecialRunFsb, BeamCaseResultTakesMomentAndShearOfEachSection) {
  auto* b = new CFeaBeam();
  b->m_aCaseResult.Add(new CFeaBeamResult());
  W().m_aFeaBeam.Add(b);
  // Nine sections of six values each; only slots 1 and 5 of each section are filled, with numbers
  // that identify the section.
  double f[54] = {};
  for (int s = 0; s < 9; ++s) {
    f[6 * s + 1] = 10.0 + s;
    f[6 * s + 5] = 100.0 + s;
  }
  EXPECT_EQ(W().SetBeamCaseResult(0, 0, f), 1);
  // Slot 5 arrives with its sign reversed: section 8 holds 108 and is stored as -108. Slot 1 keeps
  // its sign.
  EXPECT_DOUBLE_EQ(b->m_aCaseResult[0]->dValue[1][8], -108.0);
  EXPECT_DOUBLE_EQ(b->m_aCaseResult[0]->dValue[2][3], 13.0);
  // There is one beam with one case, so index 1 is out of range in either position. The exception
  // is thrown as a pointer, in the MFC manner.
  EXPECT_THROW(W().SetBeamCaseResult(1, 0, f), CInvalidArgException*);
  EXPECT_THROW(W().SetBeamCaseResult(0, 1, f), CInvalidArgException*);
}

TEST_F(SpecialRunFsb, SupportsFileListsSupportedNodesWithFiveResults) {
  CString result;
  GetResultPath(result);
  const std::string path = ToNativePath(static_cast<const wchar_t*>(result + L"\\FSBSUPPORT.txt"));
  WriteFsbSupportFile(CurrentRunContext());
  // No node is marked as a support yet, so the file holds just the count.
  EXPECT_EQ(tiny::ReadFile(path), "0\r\n");
  CFeaPoint& n = *W().m_aFeaPoint[1];
  n.m_nKind = 7;
  const double v[5] = {12.34, -5.0, 0.06, 1234567.0, 0.0};
  for (double x : v) {
    auto* r = new CFeaPointResult();
    r->dValue[0] = x;
    n.m_aCaseResult.Add(r);
  }
  W().m_aFeaPoint[2]->m_nKind = 7;  // no results: not listed
  {
    // The run's slab model and result folder handed down, the session's slab a decoy.
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    WriteFsbSupportFile(run);
  }
  // The second write replaces the first. The row gives x, y and the five values, rounded to one
  // decimal and padded to 20 characters, so 12.34 becomes 12.3 and 0.06 becomes 0.1.
  EXPECT_EQ(tiny::ReadFile(path),
            "1\r\n"
            "3000.0              0.0                 12.3                -5.0                0.1                 "
            "1234567.0           0.0                 \r\n");
}

}  // namespace

}  // namespace extra_model_run_fsb_test
