// Waterproof-slab model: its combinations, their pruning, plate loads and the mesh reader.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dao/zorDAODatabase.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "model/CLoad.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "analysis/model/DecoyGlobals.h"

namespace fsb_model_test {

namespace fs = std::filesystem;

namespace {

// Folder holding the template database that FsbReaderTest copies; without the environment variable
// it is bin under the current directory.
std::string BinDir() {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  return bin != nullptr ? bin : (fs::current_path() / "bin").string();
}

// Gives each test a fresh main model, which is also the current one, a fresh slab model and an
// empty project folder named by process id. Settings and result files are found through the
// project path, so nothing may be read or written before SetUp has set it.
class FsbModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
    m_dir = veza_test::PrivateTemp() / ("fsb-model-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    SetProjectPath(CString(ToWindowsPath(m_dir.string()).c_str()));
  }
  void TearDown() override {
    // g_pCurModel points at the main model itself, so it is cleared and not deleted a second time.
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  CCalPara& Para() { return *g_pMainModel->m_pCalPara; }
  CFsbModel& F() { return *g_pFsbModel; }
  // Coefficients of combination i in case order (dead, live, low water, high water, civil defence).
  std::vector<double> Coffs(int i) {
    std::vector<double> v;
    for (int t : CFsbModel::kCaseTypes) v.push_back(F().m_aLoadComb[i]->GetCoffOfType(t));
    return v;
  }
  // Writes one key of the settings file that ReadFsbLoadFactors reads back, so it has to run
  // before that call.
  void WriteFactor(const wchar_t* key, const wchar_t* value) {
    WritePrivateProfileStringW(L"LoadZhuHe", key, value, g_strProjectPath + L"\\Dravo_0");
  }
  fs::path m_dir;
};

TEST_F(FsbModelTest, CombinationTableFollowsTheFactorsAndTheWaterSwitch) {
  Para().cwater = 1.4;
  Para().cwater_bz = 1.05;
  struct Case {
    const wchar_t* blp13;
    int ifWater;
    std::vector<std::vector<double>> combs;
    std::vector<int> kinds;
  };
  // c is the water factor of the kind 1 combinations and s that of the kind 2 ones, matching
  // cwater and cwater_bz above.
  const double c = 1.4, s = 1.05;
  // The factors written below are 1.25 and 1.5, and show up in the third row of each table. The
  // row {1.35, 0.98} does not follow them: it appears for dBlp13 of 0 or -1 and is absent for 1,
  // which is why the first case has six rows and the others seven.
  const Case cases[] = {
      {L"1", 0, {{1, 0, 0, s, 0}, {1, 1, 0, 0, 0}, {1.25, 1.5, 0, 0, 0}, {1, 0, 0, c, 0}, {1, 0, 0, 0, 1}, {1, 0, 0, c, 1}},
       {2, 2, 1, 1, 1, 1}},
      {L"0", 1, {{1, 0, 0, s, 0}, {1, 1, s, 0, 0}, {1.25, 1.5, c, 0, 0}, {1.35, 0.98, c, 0, 0}, {1, 0, 0, c, 0},
                 {1, 0, c, 0, 1}, {1, 0, 0, c, 1}},
       {2, 2, 1, 1, 1, 1, 1}},
      // Switch 2: the standard combination tests for exactly 1, the basic ones for nonzero.
      {L"-1", 2, {{1, 0, 0, s, 0}, {1, 1, 0, 0, 0}, {1.25, 1.5, c, 0, 0}, {1.35, 0.98, c, 0, 0}, {1, 0, 0, c, 0},
                  {1, 0, c, 0, 1}, {1, 0, 0, c, 1}},
       {2, 2, 1, 1, 1, 1, 1}},
  };
  for (const Case& k : cases) {
    // A new slab model for each case, so the list sizes checked below count the rows of that case
    // alone.
    NewFsbModel();
    WriteFactor(L"dBlp1", L"1.25");
    WriteFactor(L"dBlp2", L"1.5");
    WriteFactor(L"dBlp13", k.blp13);
    Para().IF_WATER1 = k.ifWater;
    // Both inputs are taken at this call: the factors from the settings file and the water switch
    // from the parameters, so they are set first.
    CFsbReader::InitLoads(F(), ReadFsbLoadFactors());
    ASSERT_EQ(F().m_aLoadComb.GetSize(), static_cast<INT_PTR>(k.combs.size())) << "dBlp13 " << k.blp13;
    ASSERT_EQ(F().m_aCombResult.GetSize(), F().m_aLoadComb.GetSize());
    ASSERT_EQ(F().m_aCombLoad.GetSize(), F().m_aLoadComb.GetSize());
    for (size_t i = 0; i < k.combs.size(); ++i) {
      EXPECT_EQ(Coffs(static_cast<int>(i)), k.combs[i]) << "combination " << i << ", IF_WATER1 " << k.ifWater;
      EXPECT_EQ(F().m_aLoadComb[i]->nType, k.kinds[i]);
      EXPECT_EQ(F().m_aCombResult[i]->nNumber, static_cast<int>(i));
      EXPECT_EQ(F().m_aCombResult[i]->nType, k.kinds[i]);
    }
    // One result per load case, in the order of kCaseTypes: index 3 is high water (112) and index
    // 4 civil defence (108). The second argument of FindResult selects the list: 0 the cases, 1
    // the combinations, and 2 finds nothing.
    ASSERT_EQ(F().m_aCaseResult.GetSize(), 5);
    EXPECT_EQ(F().m_aCaseResult[3]->nType, 112);
    EXPECT_EQ(F().FindResult(4, 0)->nType, 108);
    EXPECT_EQ(F().FindResult(2, 1), F().m_aCombResult[2]);
    EXPECT_EQ(F().FindResult(2, 2), nullptr);
  }
}

TEST_F(FsbModelTest, MissingSettingsFileGivesTheDefaultFactors) {
  // SetUp has just emptied the project folder and this test writes no factor, so there is no
  // settings file to read.
  const FsbLoadFactors f = ReadFsbLoadFactors();
  EXPECT_DOUBLE_EQ(f.dBlp1, 1.2);
  EXPECT_DOUBLE_EQ(f.dBlp2, 1.4);
  EXPECT_DOUBLE_EQ(f.dBlp13, 1.0);
}

// Each case builds the full table, prunes it and compares what is left. The letters in the cases
// follow the seven-row table of the test above, A to G. D, the row with 1.35, is missing from the
// start because the default dBlp13 is 1, so six combinations go into the pruning.
TEST_F(FsbModelTest, PruningDropsWhatCannotActAndRenumbers) {
  struct Case {
    int rfdj, rfLoad, together, noDeadLive;
    std::vector<std::vector<double>> kept;  // dead, live, high water, civil defence of every kept one
  };
  const Case cases[] = {
      // No civil-defence load anywhere: F and G go.
      {0, 0, 1, 0, {{1, 0, 1.05, 0}, {1, 1, 0, 0}, {1.2, 1.4, 0, 0}, {1, 0, 1.4, 0}}},
      // Grade set, buoyancy and civil defence not together: only G goes.
      {5, 0, 0, 0, {{1, 0, 1.05, 0}, {1, 1, 0, 0}, {1.2, 1.4, 0, 0}, {1, 0, 1.4, 0}, {1, 0, 0, 1}}},
      // Dead and live ignored: B and C go.
      {5, 0, 1, 1, {{1, 0, 1.05, 0}, {1, 0, 1.4, 0}, {1, 0, 0, 1}, {1, 0, 1.4, 1}}},
      // Everything may act: all six stay.
      {0, 20, 1, 0, {{1, 0, 1.05, 0}, {1, 1, 0, 0}, {1.2, 1.4, 0, 0}, {1, 0, 1.4, 0}, {1, 0, 0, 1}, {1, 0, 1.4, 1}}},
  };
  for (const Case& k : cases) {
    NewFsbModel();
    Para().rfdj = k.rfdj;
    Para().iRFHZRaft = k.rfLoad;
    Para().iWaterAndRenfang = k.together;
    // Bit 0x20 makes dead and live load ignored; the other option bits keep their values.
    Para().nCalOption = k.noDeadLive ? (Para().nCalOption | 0x20u) : (Para().nCalOption & ~0x20u);
    CFsbReader::InitLoads(F(), FsbLoadFactors());
    F().PruneCombinations();
    ASSERT_EQ(F().m_aLoadComb.GetSize(), static_cast<INT_PTR>(k.kept.size())) << "rfdj " << k.rfdj;
    for (size_t i = 0; i < k.kept.size(); ++i) {
      const CLoadComb& c = *F().m_aLoadComb[i];
      EXPECT_EQ((std::vector<double>{c.GetCoffOfType(101), c.GetCoffOfType(102), c.GetCoffOfType(112),
                                     c.GetCoffOfType(108)}),
                k.kept[i]);
      // The combination, result and load lists stay parallel after pruning, and their numbers
      // equal the list index again. With B and C dropped, for example, E moves from index 3 to 1
      // in all three.
      EXPECT_EQ(c.nIndex, static_cast<int>(i));
      EXPECT_EQ(F().m_aCombResult[i]->nNumber, static_cast<int>(i));
      EXPECT_EQ(F().m_aCombLoad[i]->nNumber, static_cast<int>(i));
      EXPECT_EQ(F().m_aCombResult[i]->nType, c.nType);
    }
  }
}

TEST_F(FsbModelTest, PlateCarryingACivilDefenceLoadKeepsThoseCombinations) {
  Para().rfdj = 0;
  Para().iRFHZRaft = 0;
  CFeaPlate* p = new CFeaPlate();
  // Grade and raft load are both zero, so the answer hangs on this plate alone: 0.002 counts as a
  // load, -0.001 does not.
  p->m_dRfLoad = 0.002;
  F().m_aFeaPlate.Add(p);
  EXPECT_EQ(F().HasRenfangLoad(), 1);
  p->m_dRfLoad = -0.001;
  EXPECT_EQ(F().HasRenfangLoad(), 0);
}

// The owner number decides where the values come from. Owner 0 is the raft and takes its load 50
// and grade 6; 20003 and 10001 are a footing and a cap by their number range and take the general
// 15 and grade 4. Self weight is thickness in metres times the weight of the material of the
// matching kind: 0.3 × 25 = 7.5 and 1.0 × 24 = 24.
TEST_F(FsbModelTest, PlateLoadsBySelfWeightWaterAndCivilDefence) {
  CBaseModel& m = *g_pMainModel;
  CMaterial* slab = new CMaterial();
  slab->m_nKind = 0;
  slab->Weight = 25.0;
  CMaterial* footing = new CMaterial();
  footing->m_nKind = 5;
  footing->Weight = 24.0;
  m.m_aMaterial.Add(slab);
  m.m_aMaterial.Add(footing);
  CRaft* raft = new CRaft();
  raft->RfLoad = 50.0;
  raft->RfGrade = 6;
  m.m_aRaft.Add(raft);
  Para().HEADW1 = -0.5;
  Para().HEADWK = 1.0;
  Para().dWaterVolumeWeight = 10.0;
  Para().iRFHZRaft = 15;
  Para().rfdj = 4;
  struct Case {
    int owner;
    double thick, base;
    double self, low, high, rf;
    int grade;
  };
  // Water pressure is (level − base) × 10: for base -2.0, (-0.5 + 2) × 10 = 15 and (1 + 2) × 10 =
  // 30. Where the level lies below the base the field is left as it was, so the footing keeps -7
  // for low water and the cap keeps both -7 and -8.
  const Case cases[] = {
      {0, 300, -2.0, 7.5, 15.0, 30.0, 50.0, 6},        // slab plate below both levels
      {20003, 1000, 0.0, 24.0, -7.0, 10.0, 15.0, 4},  // footing plate above the ordinary level
      {10001, 800, 2.0, 0.0, -7.0, -8.0, 15.0, 4},    // no cap material: no self weight; above both
  };
  for (const Case& k : cases) {
    CFeaPlate* p = new CFeaPlate();
    p->m_nOwner = k.owner;
    p->m_dThick = k.thick;
    p->m_dBotElev = k.base;
    // Distinct negative presets tell a field that was left alone from one set to zero.
    p->m_dLowWater = -7.0;
    p->m_dHighWater = -8.0;
    F().m_aFeaPlate.Add(p);
  }
  {
    // F() goes through g_pFsbModel, so the reference is taken before the decoy replaces the
    // globals; the block ends the decoy before the checks use F() again.
    CFsbModel& fsb = F();
    const DecoyGlobals decoy;  // the model handed, not the session's
    fsb.InitPlateLoads(m);
  }
  for (int i = 0; i < 3; ++i) {
    const CFeaPlate& p = *F().m_aFeaPlate[i];
    EXPECT_NEAR(p.m_dSelfWeight, cases[i].self, 1e-9) << i;
    EXPECT_NEAR(p.m_dLowWater, cases[i].low, 1e-9) << i;
    EXPECT_NEAR(p.m_dHighWater, cases[i].high, 1e-9) << i;
    EXPECT_NEAR(p.m_dRfLoad, cases[i].rf, 1e-9) << i;
    EXPECT_EQ(p.m_nRfGrade, cases[i].grade) << i;
  }
}

TEST_F(FsbModelTest, ResultSlotsAreFiveZeroedRecords) {
  F().m_aPile.Add(new CPile());
  F().m_aFeaPoint.Add(new CFeaPoint());
  F().m_aFeaBeam.Add(new CFeaBeam());
  F().InitResultSlots();
  // The second call must replace the slots or leave them, not append: five records remain, one per
  // load case, not ten.
  F().InitResultSlots();
  ASSERT_EQ(F().m_aPile[0]->m_aCaseResult.GetSize(), 5);
  ASSERT_EQ(F().m_aFeaPoint[0]->m_aCaseResult.GetSize(), 5);
  ASSERT_EQ(F().m_aFeaBeam[0]->m_aCaseResult.GetSize(), 5);
  EXPECT_EQ(F().m_aFeaPoint[0]->m_aCaseResult[4]->dValue[0], 0.0);
}

// A slab mesh database written row by row into the result folder.
class FsbReaderTest : public FsbModelTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, since the result folder is derived from the project path it
    // sets.
    FsbModelTest::SetUp();
    CString folder;
    GetResultPath(folder);
    m_db = fs::path(ToNativePath(std::wstring(folder.GetString()))) / "Dravo_2.MDB";
    // The template brings the tables; the rows are added by the tests. The copy has to carry the
    // name and folder in which CFsbReader looks for the slab mesh.
    fs::copy_file(BinDir() + "/qeljc/ZIZAZEDU04.mdb", m_db, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(m_out.Open(CString(ToWindowsPath(m_db.string()).c_str())));
  }
  void TearDown() override {
    // The database is closed before the base fixture removes the folder that holds it. After Read
    // it has been closed already.
    m_out.Close();
    FsbModelTest::TearDown();
  }
  // A failed ASSERT here leaves just this helper: the test is marked failed, but its body runs on
  // with the row missing.
  void Sql(const std::wstring& text) { ASSERT_TRUE(m_out.Execute(text.c_str())) << std::string(text.begin(), text.end()); }
  // Plates and edges name nodes by zero-based insertion order, so the first Node call makes node
  // 0.
  void Node(double x, double y, int support = 0) {
    Sql(L"insert into Elem_Point (nPoly, nZhiZuo, pt0_x, pt0_y) values (0, " + std::to_wstring(support) + L", " +
        std::to_wstring(x) + L", " + std::to_wstring(y) + L")");
  }
  // a to d are node indices, with d = -1 for a triangle. section is the zero-based row of JXW_BZB,
  // ctdj the cap or footing number, or -1 for none. The dead load is 12.5 in each row.
  void Plate(int a, int b, int c, int d, int section, int raft, int ctdj) {
    Sql(L"insert into Elem_Data (nPoint_0, nPoint_1, nPoint_2, nPoint_3, nPoly, nSection, fLoad_Dead, nCT_DJ, nRaft) "
        L"values (" + std::to_wstring(a) + L", " + std::to_wstring(b) + L", " + std::to_wstring(c) + L", " +
        std::to_wstring(d) + L", 0, " + std::to_wstring(section) + L", 12.5, " + std::to_wstring(ctdj) + L", " +
        std::to_wstring(raft) + L")");
  }
  // Closes the writing connection before the reader opens the same file, so all rows must be
  // inserted before this call.
  int Read() {
    m_out.Close();
    return CFsbReader().Read();
  }
  fs::path m_db;
  zorDAODatabase m_out;
};

TEST_F(FsbReaderTest, MissingDatabaseReadsNothing) {
  // The file cannot be removed reliably while it is open, so it is closed first. The reader then
  // returns 0 before it sets up the load combinations.
  m_out.Close();
  fs::remove(m_db);
  EXPECT_EQ(CFsbReader().Read(), 0);
  EXPECT_EQ(F().m_aLoadComb.GetSize(), 0);
}

TEST_F(FsbReaderTest, ReadsRegionsNodesEdgesPlatesAndPiles) {
  Para().nGrid_Mark_New = 1;
  CDuji* footing = new CDuji();
  // Lower than the -2.0 of section 1, so that the plate standing on footing 0 shows which of the
  // two elevations wins.
  footing->m_dBotElev = -3.0;
  g_pMainModel->m_aDuji.Add(footing);
  g_pMainModel->m_aDiliang.Add(new CDiliang());  // the foundation beam 0 that an edge names
  // Rows of region 1 interleaved with region 2: three regions.
  for (const auto& [poly, x, y] : {std::tuple{1, 0, 0}, {1, 2000, 0}, {2, 5000, 0}, {1, 2000, 2000}})
    Sql(L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (" + std::to_wstring(poly) + L", " +
        (poly == 2 ? L"-1" : L"0") + L", " + std::to_wstring(x) + L", " + std::to_wstring(y) + L")");
  Node(0, 0);
  // Support 2 in the table becomes node kind 7; support 0 stays kind 0.
  Node(2000, 0, 2);
  Node(2000, 2000);
  Node(0, 2000);
  Node(4000, 0);
  // Section rows: thickness in mm and base elevation in m.
  Sql(L"insert into JXW_BZB (TTB, BGB) values (250, -1.0)");
  Sql(L"insert into JXW_BZB (TTB, BGB) values (1200, -2.0)");
  Plate(0, 1, 2, 3, 0, 0, -1);
  Plate(1, 4, 2, -1, 1, 0, 20000);
  Plate(0, 1, 9, -1, 0, 0, -1);  // node 9 does not exist: skipped
  // The first edge names no beam and yields an edge record alone; the second names foundation beam
  // 0 and yields an edge and a beam element.
  Sql(L"insert into Elem_Brim (nbg, ned, nPoly, nfBeam, nGrid) values (0, 1, 0, -1, 3)");
  Sql(L"insert into Elem_Brim (nbg, ned, nPoly, nfBeam, nGrid) values (1, 4, 0, 0, 4)");
  Sql(L"insert into Pile_All (nRaft_CT, xx, yy, kind, fKn) values (10002, 1000, 1000, 1, 250000)");
  ASSERT_EQ(Read(), 1);
  const CFsbModel& f = F();
  // A region ends where iPoly changes from one row to the next, not once per number: the rows 1,
  // 1, 2, 1 give regions of 2, 1 and 1 vertices. NBJS -1 marks the second as excluded.
  ASSERT_EQ(f.m_aZivPoly.GetSize(), 3);
  EXPECT_EQ(f.m_aZivPoly[0]->m_poly.NumVerts(), 2);
  EXPECT_EQ(f.m_aZivPoly[1]->m_bExclude, 1);
  EXPECT_EQ(f.m_aZivPoly[2]->m_nIndex, 2);
  EXPECT_EQ(f.m_aZivPoly[2]->m_bFsb, 1);
  ASSERT_EQ(f.m_aFeaPoint.GetSize(), 5);
  EXPECT_EQ(f.m_aFeaPoint[1]->m_nKind, 7);
  EXPECT_EQ(f.m_aFeaPoint[0]->m_nKind, 0);
  EXPECT_EQ(f.m_aFeaPoint[4]->m_bFsb, 1);
  ASSERT_EQ(f.m_aFeaBrim.GetSize(), 2);
  ASSERT_EQ(f.m_aFeaBeam.GetSize(), 1);
  EXPECT_EQ(f.m_aFeaBrim[0]->m_nBeam, -1);
  EXPECT_EQ(f.m_aFeaBrim[1]->m_nBeam, 0);
  EXPECT_EQ(f.m_aFeaBeam[0]->m_nDiliang, 0);
  EXPECT_EQ(f.m_aFeaBeam[0]->m_nGrid, 4);
  // From node 1 at (2000, 0) to node 4 at (4000, 0).
  EXPECT_DOUBLE_EQ(f.m_aFeaBeam[0]->m_dLength, 2000.0);
  ASSERT_EQ(f.m_aFeaPlate.GetSize(), 2);
  const CFeaPlate& quad = *f.m_aFeaPlate[0];
  const CFeaPlate& tri = *f.m_aFeaPlate[1];
  EXPECT_EQ(quad.m_aNode.GetSize(), 4);
  EXPECT_EQ(tri.m_aNode.GetSize(), 3);
  EXPECT_DOUBLE_EQ(quad.m_dArea, 4e6);
  // Nodes 1, 4 and 2 form a right triangle with legs of 2000 mm: 2000 × 2000 / 2 = 2e6 mm².
  EXPECT_DOUBLE_EQ(tri.m_dArea, 2e6);
  EXPECT_DOUBLE_EQ(quad.m_dThick, 250.0);
  EXPECT_DOUBLE_EQ(quad.m_dBotElev, -1.0);
  EXPECT_DOUBLE_EQ(quad.m_dDead, 12.5);
  EXPECT_EQ(quad.m_nEmbed, -1);
  EXPECT_EQ(tri.m_nEmbed, 20000);
  EXPECT_DOUBLE_EQ(tri.m_dThick, 1200.0);
  EXPECT_DOUBLE_EQ(tri.m_dBotElev, -3.0);  // the footing's base lies below the section's
  // Every node used by a plate or beam is no longer free.
  for (const CFeaPoint* p : f.m_aFeaPoint) EXPECT_EQ(p->m_nFlags & 1, 0);
  ASSERT_EQ(f.m_aPile.GetSize(), 1);
  EXPECT_EQ(f.m_aPile[0]->m_nOwner, 10002);
  // The cap index is the owner number less 10000.
  EXPECT_EQ(f.m_aPile[0]->m_nDais, 2);
  EXPECT_DOUBLE_EQ(f.m_aPile[0]->m_dKc, 250000.0);
  EXPECT_EQ(f.m_aPile[0]->IsFsb(), true);
  // Read also sets up the combinations. No settings file exists here, so the default dBlp13 of 1
  // gives the six-row table.
  EXPECT_EQ(f.m_aLoadComb.GetSize(), 6);
}

}  // namespace

namespace {

// A node's region outside the slab's regions (one here): named, and the read is refused.
TEST_F(FsbReaderTest, RegionIndexOutsideTheRegionsRefusesTheRead) {
  Para().nGrid_Mark_New = 1;
  // One row makes one region, so 0 is the sole valid index for a node.
  Sql(L"insert into JXW_FBJ_POLY0 (iPoly, NBJS, LIBX, LIBY) values (1, 0, 0, 0)");
  Node(0, 0);
  Node(2000, 0);
  // ID counts from 1, so this is the second node, and the message below names it as row 2.
  Sql(L"update Elem_Point set nPoly = 999999 where ID = 2");
  ::testing::internal::CaptureStdout();
  // A bad region index makes the whole read return 0, unlike a plate naming a node that does not
  // exist, which is skipped while the read goes on.
  EXPECT_EQ(Read(), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The message has to give the table, row, column, offending value and the number of entries
  // allowed, here 1.
  EXPECT_NE(out.find("防水板网格数据库表\"Elem_Point\"第2行的\"nPoly\"=999999超出其表的范围（1项），未读取"),
            std::string::npos)
      << out;
}

}  // namespace

}  // namespace fsb_model_test
