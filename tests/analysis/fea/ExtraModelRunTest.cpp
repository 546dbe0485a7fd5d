// Special-model runs through the real engine, checked against closed forms and hand statics.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "TinyModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "session/AnalysisDriverState.h"
#include "stages/BaseModelRun.h"
#include "fea/QelFeaInterface.h"
#include "fea/CFsbModel.h"
#include "stages/CurrentRun.h"
#include "stages/ExtraModelRuns.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CLoadComb.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "EngineRunFixture.h"

namespace extra_model_run_test {

namespace fs = std::filesystem;

namespace {

class SpecialRun : public EngineRunFixture {
 protected:
  SpecialRun() : EngineRunFixture("special-run-") {}

  // Raft of nx × ny plates of 1 m, thickness t mm, modulus E N/mm²; cases of the given types.
  void BuildRaft(int nx, int ny, double t, double e, const std::vector<int>& types) {
    CBaseModel& m = M();
    auto* mat = new CMaterial();
    mat->m_nID = 0;
    mat->m_nKind = 0;
    mat->E = e;
    mat->Miu = 0.2;
    m.m_aMaterial.Add(mat);
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        auto* p = new CFeaPoint();
        p->m_nIndex = j * (nx + 1) + i;
        p->m_nFlags = 0;
        p->m_pos = gePoint3d(1000.0 * i, 1000.0 * j, 0.0);
        m.m_aFeaPoint.Add(p);
      }
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        const int a = j * (nx + 1) + i;
        for (int c : {a, a + 1, a + nx + 2, a + nx + 1}) {
          p->m_aNode.Add(c);
          p->m_poly.AddVertex(m.m_aFeaPoint[c]->GetCenterPoint2D());
          m.m_aFeaPoint[c]->m_aPlate.Add(p->m_nIndex);
        }
        p->m_dArea = 1e6;
        p->m_dThick = t;
        m.m_aFeaPlate.Add(p);
      }
    std::vector<int> numbers;
    for (size_t c = 0; c < types.size(); ++c) {
      auto* l = new CLoad();
      l->nNumber = static_cast<int>(c);
      l->nSet = 0;
      l->nType = types[c];
      m.m_aLoad.Add(l);
      numbers.push_back(static_cast<int>(c));
    }
    std::vector<int> t2 = types;
    m.AddCaseResults(numbers.data(), t2.data(), static_cast<int>(types.size()));
  }

  std::string Log() const { return std::string(CStringA(CString(m_log.c_str()))); }

};

TEST_F(SpecialRun, WaterModelLiftsAFreeRaftUniformly) {
  // 4 × 4 plates on springs by tributary area (k = 20000 kN/m³); 10 kPa of high-water uplift. Load and
  // springs share every plate alike, so the raft rises rigidly by 1000·u/k = 0.5 mm and the springs hold
  // the uplift of 16 m² in tension. The run writes and reads back the model it is handed, under an empty
  // current model.
  const double k = 20000.0, u = 10.0;
  BuildRaft(4, 4, 600.0, 30000.0, {101, 102, 112});
  for (CFeaPlate* p : M().m_aFeaPlate) {
    p->m_dHighWater = u;
    for (int c : p->m_aNode) M().m_aFeaPoint[c]->m_dKv += k * 0.25;
  }
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    ASSERT_EQ(RunWaterModel(run), 1) << Log();
  }
  double sum = 0.0;
  for (const CFeaPoint* p : M().m_aFeaPoint) {
    ASSERT_GE(p->m_aCaseResult.GetSize(), 3) << p->m_nIndex;
    const CFeaPointResult* r = p->m_aCaseResult[2];
    EXPECT_NEAR(r->dValue[3], -1000.0 * u / k, 1e-9) << p->m_nIndex;
    sum += r->dValue[0];
  }
  EXPECT_NEAR(sum, -u * 16.0, 1e-6);
}

// The empty records wait outside the engine's run: whether the water run succeeds or fails (no spring:
// the raft floats, a mechanism), every list comes back with its records, a record with a value is the
// same record, and a good run's uplift is read into them (-1000·u/k as above).
TEST_F(SpecialRun, WaterRunRecordsSetAsideComeBackWhetherItFailsOrNot) {
  const double u = 10.0;
  for (const double k : {20000.0, 0.0}) {
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    BuildRaft(4, 4, 600.0, 30000.0, {101, 102, 112});
    for (CFeaPlate* p : M().m_aFeaPlate) {
      p->m_dHighWater = u;
      for (int c : p->m_aNode) M().m_aFeaPoint[c]->m_dKv += k * 0.25;
    }
    M().CreateMemberResults();
    CFeaPointResult* kept = M().m_aFeaPoint[7]->m_aCaseResult[0];
    kept->dValue[3] = 2.5;
    std::vector<INT_PTR> sizes;
    for (const CFeaPoint* p : M().m_aFeaPoint) sizes.push_back(p->m_aCaseResult.GetSize());
    ASSERT_EQ(sizes[0], 3);
    EXPECT_EQ(RunWaterModel(CurrentRunContext()), k > 0.0 ? 1 : 0) << Log();
    size_t s = 0;
    for (const CFeaPoint* p : M().m_aFeaPoint) {
      ASSERT_EQ(p->m_aCaseResult.GetSize(), sizes[s++]);
      for (const CFeaPointResult* r : p->m_aCaseResult) ASSERT_NE(r, nullptr);
      if (p != M().m_aFeaPoint[7]) EXPECT_EQ(p->m_aCaseResult[0]->dValue[3], 0.0) << p->m_nIndex;
      EXPECT_NEAR(p->m_aCaseResult[2]->dValue[3], k > 0.0 ? -1000.0 * u / k : 0.0, 1e-9) << p->m_nIndex;
    }
    EXPECT_EQ(M().m_aFeaPoint[7]->m_aCaseResult[0], kept);
    EXPECT_EQ(kept->dValue[3], 2.5);
  }
}

TEST_F(SpecialRun, NonlinearModelCapsTheLiftingSpringsAndTheLeverTakesTheRest) {
  // A stiff 2 m × 1 m raft on six piles (x = 0, 1, 2 m; two per line), 10000 kN/m both ways; 15 kN down
  // at each node of x = 2. Linear springs would pull 5 kN down at x = 0; the piles there lift off at
  // their cap of 1.5 kN each. The lever about the other lines then gives, with R0 = −3 kN:
  //   R1 + R2 = 30 + 3, R1·1 + R2·2 = 30·2 → R2 = 27 kN, R1 = 6 kN.
  BuildRaft(2, 1, 1000.0, 3.0e7, {101});
  auto* capped = new CPileDef();
  capped->F2 = 0.35;  // cap = 4 × 0.35 + 0.1 = 1.5 kN (anchor ratio 4)
  auto* strong = new CPileDef();
  strong->F2 = 1000.0;
  M().m_aPileDef.Add(capped);
  M().m_aPileDef.Add(strong);
  for (CFeaPoint* n : M().m_aFeaPoint) {
    auto* p = new CPile();
    p->m_nIndex = static_cast<int>(M().m_aPile.GetSize());
    p->m_pt = n->GetCenterPoint2D();
    p->m_dKc = 10000.0;
    p->m_dKt = 10000.0;
    p->m_nDef = n->m_pos.x < 1.0 ? 0 : 1;
    auto* link = new CNodeKi();
    link->pNode = n;
    link->dShare = 1.0;
    p->m_aKi.Add(link);
    M().m_aPile.Add(p);
  }
  for (int node : {2, 5}) {
    CZivNode* g = tiny::AddGridNode(M(), M().m_aFeaPoint[node]->m_pos.x, M().m_aFeaPoint[node]->m_pos.y, node);
    auto* load = new CPointLoad();
    load->nNode = g->GetIndex();
    load->dN = 15.0;
    M().m_aLoad[0]->m_aPointLoad2.Add(load);
  }
  auto* comb = new CLoadComb();
  comb->nIndex = 0;
  comb->nType = 1;
  comb->nIndexNonL = 0;
  comb->arrCoff.Add(1.0);
  comb->arrLoadType.Add(101);
  M().m_aLoadComb.Add(comb);
  ASSERT_EQ(RunNonlinearModel(CurrentRunContext()), 1) << Log();
  double line[3] = {};
  for (const CFeaPoint* n : M().m_aFeaPoint) {
    ASSERT_GE(n->m_aSrcResult.GetSize(), 1);
    line[static_cast<int>(std::lround(n->m_pos.x / 1000.0))] += n->m_aSrcResult[0]->dValue[0];
  }
  EXPECT_NEAR(line[0], -3.0, 0.03);
  EXPECT_NEAR(line[1], 6.0, 0.06);
  EXPECT_NEAR(line[2], 27.0, 0.27);
  EXPECT_TRUE(fs::exists(m_dir / "基础计算及结果输出" / "中间数据" / "FeaNonLCal_MID.dat"));
}

TEST_F(SpecialRun, NonlinearRunWithoutSoilCheckCombinationsWritesNothing) {
  BuildRaft(1, 1, 600.0, 30000.0, {101});
  EXPECT_EQ(RunNonlinearModel(CurrentRunContext()), 1);
  EXPECT_FALSE(fs::exists(m_dir / "基础计算及结果输出" / "中间数据" / "FeaNonLCal_MID.dat"));
}

TEST_F(SpecialRun, WaterproofSlabOnOneSupportAndThreePiles) {
  // A stiff 1 m × 1 m slab, 40 kPa dead load (10 kN at each corner), a vertical support at (0, 0) and
  // piles of 10000 kN/m at the other three corners. The slab turns rigidly about the support:
  // w = b·x + c·y, by symmetry b = c; moments about both axes give k·b + 2k·b = 20 kN, so the piles at
  // (1, 0) and (0, 1) carry 20/3 kN, the pile at (1, 1) 40/3 kN and the support 40 - 80/3 = 40/3 kN.
  BuildRaft(1, 1, 1000.0, 3.0e7, {101, 102});
  NewFsbModel();
  CFsbModel& w = *g_pFsbModel;
  const double xy[4][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  for (int k = 0; k < 4; ++k) {
    auto* p = new CFeaPoint();
    p->m_nIndex = k;
    p->m_bFsb = 1;
    p->m_pos = gePoint3d(xy[k][0], xy[k][1], 0.0);
    w.m_aFeaPoint.Add(p);
  }
  w.m_aFeaPoint[0]->m_nKind = 7;
  auto* plate = new CFeaPlate();
  plate->m_nIndex = 0;
  plate->m_bFsb = 1;
  plate->m_dThick = 1000.0;
  plate->m_dArea = 1e6;
  plate->m_dDead = 40.0;
  for (int k = 0; k < 4; ++k) {
    plate->m_aNode.Add(k);
    plate->m_poly.AddVertex(w.m_aFeaPoint[k]->GetCenterPoint2D());
  }
  w.m_aFeaPlate.Add(plate);
  w.CreateCaseResults();
  for (int k = 1; k < 4; ++k) {
    auto* pile = new CPile();
    pile->m_nIndex = k - 1;
    pile->m_pt = w.m_aFeaPoint[k]->GetCenterPoint2D();
    pile->m_dKc = 10000.0;
    for (int c = 0; c < 5; ++c) pile->m_aCaseResult.Add(new CPileResult());
    w.m_aPile.Add(pile);
  }
  BuildFsbPileSprings(CurrentRunContext());
  SumFsbNodeStiffness(CurrentRunContext());
  ASSERT_EQ(RunFsbModel(CurrentRunContext()), 1) << Log();
  EXPECT_TRUE(fs::exists(m_dir / "基础计算及结果输出" / "中间数据" / "FSB_MID.dat"));
  const double spring[4] = {40.0 / 3, 20.0 / 3, 40.0 / 3, 20.0 / 3};  // support, then the three piles
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(w.m_aFeaPoint[k]->m_aCaseResult[0]->dValue[0], spring[k], 0.01 * spring[k]) << k;
  // The slab's displacements are read upward positive (× +1000), so the pile reactions k·w come out
  // negative in compression.
  EXPECT_NEAR(w.m_aFeaPoint[1]->m_aCaseResult[0]->dValue[3], -1000.0 * (20.0 / 3) / 10000.0, 0.001);
  EXPECT_NEAR(w.m_aPile[1]->m_aCaseResult[0]->dValue[0], -40.0 / 3, 0.14);
  // Live case: no load, nothing moves.
  EXPECT_NEAR(w.m_aFeaPoint[2]->m_aCaseResult[1]->dValue[0], 0.0, 1e-9);
  delete g_pFsbModel;
  g_pFsbModel = nullptr;
}

TEST_F(SpecialRun, TieBeamAxialPairBetweenFixedSupportsLeavesNoAxialForceInside) {
  // The tie-beam model puts 10 % of the column load as an axial pair at the two ends of a tie beam that
  // is fixed at both ends: the supports take the pair, the member carries no axial force.
  const fs::path file = m_dir / "tie.dat";
  std::ofstream(file) << "*VERSION\nVERSION=1.5\n\n*UNIT\nUNIT=0,0,0\n\n"
                         "*MATERIAL\n1 P=3.0000E+07,2.0000E-01,2.5000E+01,0.0000E+00,0.0000E+00\n\n"
                         "*SECTION\n1  P=1.2000E-01,1.6000E-03,9.0000E-04,1.9000E-03,1.2000E-01,1.2000E-01\n\n"
                         "*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n"
                         "*STATIC_LDCASE\n1 T=Dead C=0.000,0.000,0.000\n\n"
                         "*NODE\n1 C=0.000000,0.000000,0.000000 M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
                         "2 C=6.000000,0.000000,0.000000 M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n\n"
                         "*CONSTRAINT\n1 R=1,1,1,1,1,1 G=1\n2 R=1,1,1,1,1,1 G=1\n\n"
                         "*FRAME\n1 T=BEAM CS=7 N=1,2 M=1 SEC=1 DIR=0.000,0.000,1.000 R=0,0,0,0,0,0 L=1 TWR=1\n\n"
                         "*USE-STLD LCID=1\n*FRAMELOAD\n"
                         "1 T=CONLOAD DIR=LX F=0.0,100.000\n1 T=CONLOAD DIR=LX F=-1.0,-100.000\n";
  FeaLoader loader;
  LoadFeaInterface(loader, "Zorozari_FeaSolver_Fix");
  ASSERT_NE(loader.pEngine, nullptr);
  loader.pEngine->SetRunMode(2);
  loader.pEngine->SetInputFile(ToWindowsPath(file.string()).c_str());
  ASSERT_GE(loader.pEngine->Run(0, nullptr), 0) << Log();
  ASSERT_GE(loader.pEngine->ExtractResults(0), 0);
  FeaResults* r = loader.pEngine->GetResults(0, 0);
  ASSERT_NE(r, nullptr);
  int sections = 7;
  double f[54] = {};
  r->GetFrameForces(1, 1, sections, f);
  EXPECT_EQ(sections, 9);
  for (int s = 1; s < 8; ++s) EXPECT_NEAR(f[6 * s], 0.0, 1e-6) << s;  // inner stations
  double a[6] = {}, b[6] = {};
  r->GetSupportReaction(1, 1, a);
  r->GetSupportReaction(2, 1, b);
  EXPECT_NEAR(std::fabs(a[0]), 100.0, 1e-6);
  EXPECT_NEAR(a[0] + b[0], 0.0, 1e-6);
  ReleaseFeaInterface(loader);
}

TEST_F(SpecialRun, BeamShorterThanTenMillimetresKeepsItsValues) {
  // The free raft of the water model with two foundation-beam elements hanging off its corner node:
  // one of 5 mm, one of 1 m. The short one keeps the values it held; the long one is read.
  BuildRaft(2, 2, 600.0, 30000.0, {101, 112});
  auto* beamMat = new CMaterial();
  beamMat->m_nID = 1;
  beamMat->m_nKind = 2;
  beamMat->E = 30000.0;
  beamMat->Miu = 0.2;
  M().m_aMaterial.Add(beamMat);
  for (CFeaPlate* p : M().m_aFeaPlate) {
    p->m_dHighWater = 10.0;
    for (int c : p->m_aNode) M().m_aFeaPoint[c]->m_dKv += 20000.0 * 0.25;
  }
  auto* def = new CDiliangDef();
  def->m_nId = 0;
  def->SetSectPara(500, 1000, 0, 0, 0, 0);
  M().m_aDiliangDef.Add(def);
  auto* beam = new CDiliang();
  beam->m_nIndex = 0;
  beam->m_nDef = 0;
  M().m_aDiliang.Add(beam);
  for (double x : {-5.0, -1000.0}) {
    auto* n = new CFeaPoint();
    n->m_nIndex = static_cast<int>(M().m_aFeaPoint.GetSize());
    n->m_nFlags = 0;
    n->m_pos = gePoint3d(x, 0.0, 0.0);
    M().m_aFeaPoint.Add(n);
    auto* e = new CFeaBeam();
    e->m_nIndex = static_cast<int>(M().m_aFeaBeam.GetSize());
    e->m_aNode.Add(0);
    e->m_aNode.Add(n->m_nIndex);
    e->m_nDiliang = 0;
    e->m_dWidth = 500.0;
    e->m_dLength = -x;
    e->m_dSoilK = 20000.0;
    e->m_line = geLine2d(M().m_aFeaPoint[0]->GetCenterPoint2D(), n->GetCenterPoint2D());
    for (int c = 0; c < 2; ++c) {
      auto* r = new CFeaBeamResult();
      for (int s = 0; s < 9; ++s) {
        r->dValue[0][s] = 7.0;
        r->dValue[1][s] = 8.0;
      }
      e->m_aCaseResult.Add(r);
    }
    M().m_aFeaBeam.Add(e);
    beam->m_aFeaBeam.Add(e->m_nIndex);
  }
  ASSERT_EQ(RunWaterModel(CurrentRunContext()), 1) << Log();
  const CFeaBeamResult& shortBeam = *M().m_aFeaBeam[0]->m_aCaseResult[1];
  const CFeaBeamResult& longBeam = *M().m_aFeaBeam[1]->m_aCaseResult[1];
  for (int s = 0; s < 9; ++s) {
    EXPECT_EQ(shortBeam.dValue[0][s], 7.0) << s;
    EXPECT_EQ(shortBeam.dValue[1][s], 8.0) << s;
  }
  EXPECT_NE(longBeam.dValue[0][4], 7.0);
  EXPECT_NE(longBeam.dValue[1][4], 8.0);
}

}  // namespace

}  // namespace extra_model_run_test
