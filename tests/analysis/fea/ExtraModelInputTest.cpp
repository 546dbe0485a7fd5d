// Engine input of the special models on the tiny foundation: files written by hand from the formats, and
// the rules of single blocks as tables.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TinyModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "stages/BaseModelRun.h"
#include "stages/ExtraModelRuns.h"
#include "winapi/PathMap.h"

namespace extra_model_input_test {

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh main model, which is also the current one, and a project folder of its
// own. The writers take the globals g_pCurModel, g_pFsbModel and g_nQuasiComb as arguments and
// look up side files such as spretobase.dat in the project folder, so a test first fills the model
// and the folder and then builds a writer. g_pFsbModel is set only where a test calls BuildSlab.
class SpecialInput : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    // The folder name holds the process number and not the test name, so tests of one process use
    // the same folder one after another. It starts empty only because TearDown removes it; a
    // spretobase.dat left behind would change the next matrix test.
    m_dir = veza_test::PrivateTemp() / ("special-input-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    SetProjectPath(CString(ToWindowsPath(m_dir.string()).c_str()));
  }
  // The slab model belongs to whichever test built it through BuildSlab and is released here.
  // Without the reset to null the next test would hand its writers a dangling pointer; deleting
  // null, the usual case, does nothing.
  void TearDown() override {
    SetProjectPath(CString());
    fs::remove_all(m_dir);
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }

  // Collects the text of a single block. The writer gets an unnamed temporary file; the flush and
  // rewind have to stand between the last write and the first read, because a C stream may not
  // switch from writing to reading without them. Line ends stay as the writer put them, whereas
  // File converts them to LF.
  static std::string Block(const std::function<void(FILE*)>& write) {
    FILE* fp = std::tmpfile();
    write(fp);
    std::fflush(fp);
    std::rewind(fp);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
    std::fclose(fp);
    return text;
  }

  // Writes a file through write(path) and returns its text with LF line ends.
  std::string File(const std::function<void(const CString&)>& write) {
    // One fixed name serves all calls of a test. The file is removed after reading, so a second
    // call in the same test cannot pick up the text of the first. The writer is a local of the
    // callback and is gone before the file is read.
    const fs::path out = m_dir / "model.dat";
    write(CString(ToWindowsPath(out.string()).c_str()));
    const std::string text = tiny::Unix(tiny::ReadFile(out.string()));
    fs::remove(out);
    return text;
  }

  // Binary mode keeps the line ends exactly as the test spells them. The stream is a temporary
  // that closes at the end of the statement, so the file is complete before a writer opens it. An
  // existing file of the same name is replaced.
  void WriteProjectFile(const char* name, const std::string& text) {
    std::ofstream(m_dir / name, std::ios::binary) << text;
  }

  // Receives the case, constraint, spring and frame numbers that a writer gives out once
  // RecordNumbersIn has named it. Tests compare these lists with the numbers in the text, since
  // results are later found by them.
  CCalModel m_cal;
  fs::path m_dir;
};

// The index is the array size before the insertion, so it equals the pile's position. Coordinates
// are plan millimetres.
CPile* AddPile(CPileArray& piles, double x, double y) {
  auto* p = new CPile();
  p->m_nIndex = static_cast<int>(piles.GetSize());
  p->m_pt = gePoint2d(x, y);
  piles.Add(p);
  return p;
}

// ---- base-node matrix --------------------------------------------------------------------------------

TEST_F(SpecialInput, BaseNodeMatrixMatchesWallEndsAndColumnsToNearNodes) {
  // The raft's nodes form a 3 by 3 grid at 1000 mm, numbered along x first: node 1 at (0, 0), 3 at
  // (2000, 0), 5 in the centre, 7 at (0, 2000), 9 at (2000, 2000). Wall end (50, 40) first gives
  // base node 11 to node 1; column 2 at (1990, 10) then moves it to node 3, which is why the
  // result has N=3 REF=11. Wall 3 has no C2, so base node 16 does not appear.
  tiny::Build(M());
  WriteProjectFile("spretobase.dat",
                   "*WALLBASENODE\n"
                   "FLR=1 NO=1 BCOR=11,12 C1=50,40 C2=2000,2000\n"
                   "FLR=1 NO=2 BCOR=13,14 C1=5000,5000\n"  // beyond 1000 mm in both directions: not mapped
                   "FLR=1 NO=3 BCOR=15,16 C1=0,1900\n"     // only C1
                   "\n"
                   "*COLUMNBASENODE\n"
                   "FLR=1 NO=1 BNODE=21 1000,1000\n"
                   "FLR=1 NO=2 BNODE=11 1990,10\n"  // base node 11 again: the later match wins
                   "*WALLBASENODE\n"                 // inside the column block: no record
                   "\n");
  const std::string none = Block([&](FILE* fp) {
    CBaseWriter w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteBaseNodeMatrix(fp, 0);
  });
  // The base-node file is already in the folder here, so the empty text comes from the setting
  // alone.
  EXPECT_EQ(none, "");  // "ITAT" 0
  M().m_pCalPara->ITAT = 1;
  const std::string text = Block([&](FILE* fp) {
    CBaseWriter w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteBaseNodeMatrix(fp, 0);
  });
  EXPECT_EQ(text,
            "*MATRIX L=1 TWR=1 SRC=\"..\\..\\KF.dat\" INP=\"..\\..\\fea.dat\" KUB=0,0,10,10,10,0\n"
            "1 T=COL N=3 REF=11\n"
            "2 T=COL N=9 REF=12\n"
            "3 T=COL N=7 REF=15\n"
            "4 T=COL N=5 REF=21\n"
            "\n");
  // With the superstructure's stiffness file the input names it.
  WriteProjectFile("fea_stiff.dat", "");
  // The stiffness file is empty: its presence is enough to turn INP from fea.dat into
  // fea_stiff.dat.
  const std::string stiff = Block([&](FILE* fp) {
    CBaseWriter w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteBaseNodeMatrix(fp, 0);
  });
  EXPECT_NE(stiff.find("INP=\"..\\..\\fea_stiff.dat\""), std::string::npos) << stiff;
  // Without the base-node file nothing is written.
  fs::remove(m_dir / "spretobase.dat");
  EXPECT_EQ(Block([&](FILE* fp) {
              CBaseWriter w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
              w.RecordNumbersIn(&m_cal);
              w.WriteBaseNodeMatrix(fp, 0);
            }),
            "");
}

TEST_F(SpecialInput, BaseNodeFileReaderKeepsFileOrder) {
  // The first line belongs to no block and is skipped. The wall gives C2 only, so it yields one
  // record with the second BCOR number, 4. The blank line right after the column keyword does not
  // end that block: the column behind it is still read.
  WriteProjectFile("spretobase.dat", "x\n*WALLBASENODE\nFLR=2 NO=7 BCOR=3,4 C2=10.5,-20\n\n*COLUMNBASENODE\n\nFLR=1 NO=1 BNODE=9 1,2\n");
  std::vector<BaseNodeRecord> r;
  ASSERT_EQ(ReadBaseNodeFile(g_strProjectPath + L"\\spretobase.dat", r), 1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].node, 4);
  EXPECT_DOUBLE_EQ(r[0].x, 10.5);
  EXPECT_DOUBLE_EQ(r[0].y, -20.0);
  EXPECT_EQ(r[0].wall, 1);
  EXPECT_EQ(r[1].node, 9);
  EXPECT_EQ(r[1].wall, 0);
  // A file that does not exist is reported by the return value 0, against 1 for a file that was
  // read.
  EXPECT_EQ(ReadBaseNodeFile(g_strProjectPath + L"\\missing.dat", r), 0);
}

// ---- inverted floor and water models -----------------------------------------------------------------

TEST_F(SpecialInput, TinyInvertedFloorIsTheHandWrittenFile) {
  tiny::Build(M());
  // Columns at the centre node (twice) and at the wall's first node.
  for (int node : {0, 0, 1}) {
    // The value put in m_nZivNode is not the number of the node that gets the support: 0 leads to
    // node 5 and 1 to node 7, as the constraint numbers at the end of the test show.
    auto* c = new CColumn();
    c->m_nZivNode = node;
    M().m_aColumn.Add(c);
  }
  // Plate 1 on soil: 10 kPa dead, 6 kPa live.
  CFeaPlate* p = M().m_aFeaPlate[0];
  // The results carry no case number; their place in the list is the case, the first dead and the
  // second live. The pile and beam results below follow the same order.
  p->m_bSoilSupport = 1;
  for (double v : {10.0, 6.0}) {
    auto* r = new CFeaPlateResult();
    r->dValue[0] = v;
    p->m_aCaseResult.Add(r);
  }
  // A pile shared 0.75 / 0.25 by nodes 5 and 9: 200 kN dead, 40 kN live.
  CPile* pile = AddPile(M().m_aPile, 1000.0, 1000.0);
  pile->m_bFea = 1;
  // The array positions 4 and 8 are zero-based, so they are nodes 5 and 9 in the file. The shares
  // add up to 1: of 200 kN dead, 150 go to node 5 and 50 to node 9; of 40 kN live, 30 and 10.
  for (auto [node, share] : {std::pair{4, 0.75}, std::pair{8, 0.25}}) {
    auto* k = new CNodeKi();
    k->pNode = M().m_aFeaPoint[node];
    k->dShare = share;
    pile->m_aKi.Add(k);
  }
  for (double v : {200.0, 40.0}) {
    auto* r = new CPileResult();
    r->dValue[0] = v;
    pile->m_aCaseResult.Add(r);
  }
  // Beam element 1 on soil at 20 kPa along its length.
  CFeaBeam* b = M().m_aFeaBeam[0];
  b->m_bSoil = 1;
  for (int c = 0; c < 2; ++c) {
    auto* r = new CFeaBeamResult();
    // The whole row is filled, so the soil pressure is the same at each value along the element.
    // Both cases get 20 kPa.
    for (double& v : r->dValue[0]) v = 20.0;
    b->m_aCaseResult.Add(r);
  }
  const std::string text = File([this](const CString& path) {
    CBaseWriterDLG w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(path);
  });
  ExpectGoldenFile("tests/analysis/fea/golden/tiny-dlg.dat", text);
  // Node 5 carries two columns and node 7 is both a column's and the wall's, yet each is supported
  // once. Nodes 8 and 9 come from the wall alone. A repeated number would break the match between
  // the list and the constraint block.
  EXPECT_EQ(m_cal.m_arrConstraintId, (std::vector<int>{5, 7, 8, 9}));
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1, 2}));
}

// Held by a column at (0, 2000) and the wall along y = 2000 alone, the four plates would turn about that line:
// the supports hold their rotation, a cantilever from the wall. The springs of the high-water variant at
// (0, 0) and (1000, 1000) leave the line, and the supports stay pins.
TEST_F(SpecialInput, InvertedFloorHeldAlongOneLineHoldsItsRotation) {
  tiny::Build(M());
  auto* c = new CColumn();
  c->m_nZivNode = 1;
  M().m_aColumn.Add(c);
  // The model stays the same for both passes, so the change in the R values comes from the flag
  // alone. The column stands on node 7, which the wall holds as well, so all supports lie on y =
  // 2000. R lists three displacements and then three rotations: 0,0,1,1,1,0 holds the vertical
  // displacement and the rotations about x and y.
  for (const bool springs : {false, true}) {
    bool ok = false;
    const std::string text = Block([&](FILE* fp) {
      CBaseWriterDLG w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
      w.RecordNumbersIn(&m_cal);
      ok = w.WriteConstraints(fp, springs);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, springs ? "*CONSTRAINT\n7 R=0,0,1,0,0,0 G=1\n8 R=0,0,1,0,0,0 G=1\n9 R=0,0,1,0,0,0 G=1\n\n"
                            : "*CONSTRAINT\n7 R=0,0,1,1,1,0 G=1\n8 R=0,0,1,1,1,0 G=1\n9 R=0,0,1,1,1,0 G=1\n\n");
  }
}

// The tiny model is not built here, so the current model has no nodes at all. The block then stops
// after its keyword and lacks the blank line that closes a filled one.
TEST_F(SpecialInput, InvertedFloorWithoutNodesLeavesTheConstraintKeywordAlone) {
  const std::string text = Block([&](FILE* fp) {
    CBaseWriterDLG w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteConstraints(fp, false);
  });
  EXPECT_EQ(text, "*CONSTRAINT\n");
}

TEST_F(SpecialInput, WaterModelCasesByOptionAndSlab) {
  tiny::Build(M());
  int numbers[1] = {2}, types[1] = {112};
  auto* water = new CLoad();
  water->nNumber = 2;
  water->nType = 112;
  M().m_aLoad.Add(water);
  M().AddCaseResults(numbers, types, 1);
  // The options 0x2810 and 0x2800 differ only in bit 0x10. Case 3 appears when that bit and rfdb
  // are both set; with either one missing, case 1 stands alone. The case keeps number 3 although
  // no case 2 is written, so the numbers are not a running count.
  const struct {
    unsigned option;
    int rfdb;
    const char* cases;
    const char* sections;
  } rows[] = {
      {0x2810, 0, "*STATIC_LDCASE\n1 T=WaterG C=0.000,0.000,0.000\n\n", "*USE-STLD LCID=1\n"},
      {0x2800, 1, "*STATIC_LDCASE\n1 T=WaterG C=0.000,0.000,0.000\n\n", "*USE-STLD LCID=1\n"},
      {0x2810, 1, "*STATIC_LDCASE\n1 T=WaterG C=0.000,0.000,0.000\n3 T=DiBanRenfang C=0.000,0.000,0.000\n\n",
       "*USE-STLD LCID=1\n"},
  };
  for (const auto& r : rows) {
    M().m_pCalPara->nCalOption = r.option;
    M().m_pCalPara->rfdb = r.rfdb;
    // One m_cal serves all rows, so the case numbers and names of the previous row are emptied
    // before the next writer records its own.
    m_cal.m_arrCaseId.clear();
    m_cal.m_arrCaseName.clear();
    const std::string cases = Block([&](FILE* fp) {
      CBaseWriterTXBWater w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
      w.RecordNumbersIn(&m_cal);
      w.WriteLoadCases(fp);
    });
    EXPECT_EQ(cases, r.cases);
  }
  // High water: each plate node takes -u/n of the plate's uplift (20 kPa on 1 m²: 5 kN up).
  for (CFeaPlate* p : M().m_aFeaPlate) p->m_dHighWater = 20.0;
  const std::string text = File([this](const CString& path) {
    CBaseWriterTXBWater w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(path);
  });
  // Node 1 is a corner and belongs to a single plate: 20 kPa on 1 m² is 20 kN, a quarter of it is
  // 5 kN, and the positive sign points up. The settings of the last table row still hold here, and
  // even so there is no load section for a case 2.
  const size_t at = text.find("*USE-STLD LCID=1\n*NODELOAD\n1 F=0.0,0.0,5.000,0.000,0.000,0.0\n");
  EXPECT_NE(at, std::string::npos) << text;
  EXPECT_EQ(text.find("*USE-STLD LCID=2"), std::string::npos);
}

TEST_F(SpecialInput, WaterModelsWithoutPlatesWriteNoLoadSection) {
  tiny::Build(M());
  // The nodes keep lists of the plates they belong to, so these are emptied together with the
  // plates; otherwise they would still refer to plates that are gone.
  M().m_aFeaPlate.DeepRemoveAll();
  for (CFeaPoint* p : M().m_aFeaPoint) p->m_aPlate.RemoveAll();
  const std::string text = File([this](const CString& path) {
    CBaseWriterDLGWater w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(path);
  });
  EXPECT_EQ(text.find("*USE-STLD"), std::string::npos);
  // The last nine characters are the keyword with its line end and one blank line, so the file
  // ends with an empty plate block and no load section follows.
  EXPECT_EQ(text.substr(text.size() - 9), "*PLANAR\n\n");
}

// The high-water inverted floor writes its supports and frames as the plain one does: their numbers go into the
// run's calculation model for the read-back, and the walls' deep beams take the wall section its materials
// numbered (section 1 the foundation beam's, 2 the 300 mm wall's). Column at (0, 2000) and the wall along
// y = 2000: supports 7, 8, 9; the two beam elements are frames 1 and 2, the wall's two rim lines 3 and 4.
TEST_F(SpecialInput, HighWaterInvertedFloorNumbersItsSupportsAndFramesForTheReadBack) {
  tiny::Build(M());
  // With these two settings the wall is also written as beams between its neighbouring nodes, 7 to
  // 8 and 8 to 9.
  M().m_pCalPara->nWALL_MODEL = 1;
  M().m_pCalPara->fDEEP_BEAMH = 2.0f;
  auto* c = new CColumn();
  c->m_nZivNode = 1;
  M().m_aColumn.Add(c);
  const std::string text = File([this](const CString& path) {
    CBaseWriterDLGWater w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    EXPECT_TRUE(w.Write(path)) << w.m_strInputFailure.GetString();
  });
  EXPECT_EQ(m_cal.m_arrConstraintId, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1, 2}));
  EXPECT_NE(text.find("3 T=BEAM CS=7 N=7,8 M=1 SEC=2 DIR=0.000,0.000,1.000 L=1 TWR=1\n"
                      "4 T=BEAM CS=7 N=8,9 M=1 SEC=2 DIR=0.000,0.000,1.000 L=1 TWR=1\n"),
            std::string::npos)
      << text;
}

// A haunched foundation beam's first element takes its variable section in both inverted floors: section 3,
// after the beam definition's 1 and the wall's 2; the constant second element keeps 1.
TEST_F(SpecialInput, HighWaterInvertedFloorFramesTakeTheVariableSectionsOfThePlainOne) {
  tiny::Build(M());
  tiny::HaunchBeamStart(M());
  M().m_pCalPara->nWALL_MODEL = 1;
  M().m_pCalPara->fDEEP_BEAMH = 2.0f;
  auto* c = new CColumn();
  c->m_nZivNode = 1;
  M().m_aColumn.Add(c);
  // Cuts out the frame block from its keyword up to the blank line behind it. The line end in the
  // search text keeps *FRAMELOAD from matching. A missing block gives an empty string.
  auto frames = [](const std::string& text) {
    const size_t at = text.find("*FRAME\n");
    return at == std::string::npos ? std::string() : text.substr(at, text.find("\n\n", at) - at);
  };
  const std::string plain = frames(File([this](const CString& path) {
    CBaseWriterDLG w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    EXPECT_TRUE(w.Write(path)) << w.m_strInputFailure.GetString();
  }));
  const std::string water = frames(File([this](const CString& path) {
    CBaseWriterDLGWater w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    EXPECT_TRUE(w.Write(path)) << w.m_strInputFailure.GetString();
  }));
  EXPECT_EQ(water, plain);
  // Two missing blocks would be equal as well, so the equality above proves little without this
  // check of the content. The search with position 0 tests only the start of the block; the wall's
  // frames may follow.
  EXPECT_EQ(water.rfind("*FRAME\n1 T=BEAM B=1 CS=7 N=1,2 M=2 SEC=3 DIR=0.000,0.000,1.000 L=1 TWR=1\n"
                        "2 T=BEAM B=1 CS=7 N=2,3 M=2 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n", 0),
            0u)
      << water;
}

// ---- nonlinear springs -------------------------------------------------------------------------------

void SetSpring(CFeaPoint* p, double t, double c, double h, double cap, double pre) {
  // The node owns its array of seven values, so an earlier one is released before it is replaced;
  // for a node without springs the pointer is null and the delete does nothing. The first three
  // values are stiffnesses, the third of them horizontal, followed by the capacity and the
  // pretension.
  delete[] p->m_pPileSpring;
  p->m_pPileSpring = new double[7]{t, c, h, cap, pre, 0.0, 0.0};
}

// Numbered as the reader numbers them when every combination runs non-linear: its own result is its number.
CLoadComb* AddComb(CBaseModel& m, int index, int type, double dead, double live) {
  // Coefficients and load types are parallel lists: the first pair is dead, the second live. The
  // model's list holds the pointer that is returned, so a test can still change the combination
  // after it was added, as the superposed one below does with nIndexNonL.
  auto* c = new CLoadComb();
  c->nIndex = index;
  c->nIndexNonL = index;
  c->nType = type;
  c->arrCoff.Add(dead);
  c->arrCoff.Add(live);
  c->arrLoadType.Add(101);
  c->arrLoadType.Add(102);
  m.m_aLoadComb.Add(c);
  return c;
}

TEST_F(SpecialInput, TinyNonlinearModelIsTheHandWrittenFile) {
  tiny::Build(M());
  SetSpring(M().m_aFeaPoint[0], 0.0, 1000.0, 0.0, 0.0, 0.0);
  SetSpring(M().m_aFeaPoint[4], 500.0, 2000.0, 50.0, 300.0, 80.0);
  SetSpring(M().m_aFeaPoint[8], 100.0, 0.0, 0.0, 1.0, 0.0);  // capacity 1: no FTU
  auto* def = new CPileDef();
  def->means = 8;
  def->F0 = 80.0;
  M().m_aPileDef.Add(def);
  AddComb(M(), 0, 1, 1.2, 1.4);
  AddComb(M(), 1, 3, 1.0, 0.5);  // quasi-permanent: never written
  AddComb(M(), 2, 2, 1.0, 0.0);
  M().m_pCalPara->iConvergeMethod = 1;
  M().m_pCalPara->m_dNonlinearTol = 0.0;
  const std::string text = File([this](const CString& path) {
    CBaseWriterNonLKfu w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(path);
  });
  ExpectGoldenFile("tests/analysis/fea/golden/tiny-nonlinear.dat", text);
  // A case number is nIndexNonL plus one. The quasi-permanent combination with index 1 is skipped
  // and the others keep their numbers, so the list goes from 1 to 3.
  EXPECT_EQ(m_cal.m_arrCaseId, (std::vector<int>{1, 3}));
  // Vertical springs take the number of their node: 1, 5 and 9. Only node 5 has a horizontal
  // stiffness; its two springs add the node count once and twice, 5 + 9 = 14 and 5 + 18 = 23, so
  // no number occurs twice.
  EXPECT_EQ(m_cal.m_arrSpringId, (std::vector<int>{1, 5, 9, 14, 23}));
  EXPECT_EQ(m_cal.m_arrFrameId, (std::vector<int>{1, 2}));
}

TEST_F(SpecialInput, NonlinearControlLineByConvergenceMethodAndTolerance) {
  // The method is a set of bits: 2 switches the first flag of ON, 1 the second and 4 the third, so
  // 7 = 1 + 2 + 4 switches on all three. A tolerance of 0 becomes 0.001, and so does 1e-60, which
  // a plain comparison with zero would let through. Larger values are used as given, for all three
  // criteria.
  const struct {
    int method;
    double tol;
    const char* on;
    const char* err;
  } rows[] = {
      {1, 0.0, "ON=0,1,0", "ERR=1.000000e-03,1.000000e-03,1.000000e-03"},
      {2, 1e-60, "ON=1,0,0", "ERR=1.000000e-03,1.000000e-03,1.000000e-03"},
      {4, 0.5, "ON=0,0,1", "ERR=5.000000e-01,5.000000e-01,5.000000e-01"},
      {7, 0.01, "ON=1,1,1", "ERR=1.000000e-02,1.000000e-02,1.000000e-02"},
  };
  for (const auto& r : rows) {
    M().m_pCalPara->iConvergeMethod = r.method;
    M().m_pCalPara->m_dNonlinearTol = r.tol;
    const std::string text = Block([&](FILE* fp) {
      CBaseWriterNonLKfu w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
      w.RecordNumbersIn(&m_cal);
      w.WriteLoadCases(fp);
    });
    EXPECT_EQ(text.find(std::string("*NONL_CTRL T=1 STEPS=2 ITER=10 ") + r.on + " " + r.err + " SAVE=0\n\n"), 0u)
        << text;
  }
}

TEST_F(SpecialInput, NonlinearModelWithAWaterproofSlabHasNoCases) {
  tiny::Build(M());
  AddComb(M(), 0, 1, 1.2, 1.4);
  auto* slab = new CRaft();
  // The main raft number -2 is what makes this raft a waterproof slab; the model has no slab
  // elements. The combination added before it would otherwise be written as case 1.
  slab->nMainRaftId = -2;
  M().m_aRaft.Add(slab);
  const std::string text = Block([&](FILE* fp) {
    CBaseWriterNonLKfu w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteLoadCases(fp);
    w.WriteLoads(fp);
  });
  EXPECT_NE(text.find("*STATIC_LDCASE\n\n"), std::string::npos);
  EXPECT_EQ(text.find("*USE-STLD"), std::string::npos);
}

// ---- waterproof slab ---------------------------------------------------------------------------------

// A slab of four nodes at 1 m spacing and one 1 m² plate of 250 mm; node 1 supported.
void BuildSlab() {
  // Fills the global slab model, which is separate from the main model and has its own node
  // numbers from 1. TearDown releases it. The nodes have to be in place before the plate, which
  // refers to them by position and takes its outline from their coordinates in the same order.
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
  // This kind is what gives the node its support: it is the only node with it and the only one in
  // the constraint block.
  w.m_aFeaPoint[0]->m_nKind = 7;
  auto* plate = new CFeaPlate();
  plate->m_nIndex = 0;
  plate->m_bFsb = 1;
  // Lengths are in millimetres and areas in square millimetres: 250 is written as H=0.250000, and
  // 1e6 is 1 m².
  plate->m_dThick = 250.0;
  plate->m_dArea = 1e6;
  for (int k = 0; k < 4; ++k) {
    plate->m_aNode.Add(k);
    plate->m_poly.AddVertex(w.m_aFeaPoint[k]->GetCenterPoint2D());
  }
  w.m_aFeaPlate.Add(plate);
  w.CreateCaseResults();
}

TEST_F(SpecialInput, WaterproofSlabFileBlocks) {
  tiny::Build(M());
  BuildSlab();
  CFsbModel& w = *g_pFsbModel;
  w.m_aFeaPoint[2]->m_dKv = 30000.0;
  w.m_aFeaPlate[0]->m_dDead = 40.0;       // 40 kN on the plate: -10 kN at each node
  w.m_aFeaPlate[0]->m_dHighWater = 20.0;  // buoyancy pushes up
  const std::string text = File([this](const CString& path) {
    CFsbWriter f(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    f.RecordNumbersIn(&m_cal);
    f.WriteFsbModel(path);
  });
  EXPECT_NE(text.find("*STATIC_LDCASE\n1 T=Dead C=0.000,0.000,0.000\n2 T=Live C=0.000,0.000,0.000\n"
                      "3 T=Flotage C=0.000,0.000,0.000\n4 T=Flotage_kf C=0.000,0.000,0.000\n"
                      "5 T=Renfang C=0.000,0.000,0.000\n\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("*NODE\n1 C=0.000000,0.000000,0.000000 M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"
                      "2 C=1.000000,0.000000,0.000000 M=1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\n"),
            std::string::npos);
  EXPECT_NE(text.find("*CONSTRAINT\n1 R=0,0,1,0,0,0 G=1\n\n"), std::string::npos);
  EXPECT_NE(text.find("*SPRING\n3 T=0 N=3,0 K=30000.000000 DIR=0,0,1 G=1 L=1 TWR=1\n\n"), std::string::npos);
  EXPECT_NE(text.find("*PLANAR\n1 T=PLATE N=1,2,3,4 M=1 H=0.250000 L=1 TWR=1\n\n"), std::string::npos);
  EXPECT_NE(text.find("*USE-STLD LCID=1\n*NODELOAD\n1 F=0.0,0.0,-10.000,0.000,0.000,0.0\n"
                      "2 F=0.0,0.0,-10.000,0.000,0.000,0.0\n3 F=0.0,0.0,-10.000,0.000,0.000,0.0\n"
                      "4 F=0.0,0.0,-10.000,0.000,0.000,0.0\n\n*USE-STLD LCID=2\n*NODELOAD\n\n"),
            std::string::npos)
      << text;
  // High water goes into case 4: 20 kPa on 1 m², shared by four nodes, is 5 kN each. It is
  // positive, against the -10 kN of the dead load in case 1.
  EXPECT_NE(text.find("*USE-STLD LCID=4\n*NODELOAD\n1 F=0.0,0.0,5.000,0.000,0.000,0.0\n"), std::string::npos);
  EXPECT_EQ(m_cal.m_arrCaseName,
            (std::vector<std::wstring>{L"Dead", L"Live", L"Flotage", L"Flotage_kf", L"Renfang"}));
  EXPECT_EQ(m_cal.m_arrConstraintId, (std::vector<int>{1}));
  EXPECT_EQ(m_cal.m_arrSpringId, (std::vector<int>{3}));
  // Coupling off: the supported node is fixed in rotation.
  M().m_pCalPara->nFsbSupportOption = 0;
  const std::string fixed = File([this](const CString& path) {
    CFsbWriter f(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    f.RecordNumbersIn(&m_cal);
    f.WriteFsbModel(path);
  });
  EXPECT_NE(fixed.find("*CONSTRAINT\n1 R=0,0,1,1,1,0 G=1\n\n"), std::string::npos);
}

TEST_F(SpecialInput, WaterproofSlabMembersListTheirSlabBeams) {
  tiny::Build(M());
  BuildSlab();
  CFsbModel& w = *g_pFsbModel;
  // The second element starts and ends at the same node. The beam lists both elements, but the one
  // without length is left out of the member's ELEM list and of the frame block alike, so the
  // member does not name a frame that is not there.
  for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 1}}) {
    auto* e = new CFeaBeam();
    e->m_nIndex = static_cast<int>(w.m_aFeaBeam.GetSize());
    e->m_bFsb = 1;
    e->m_aNode.Add(a);
    e->m_aNode.Add(b);
    e->m_nDiliang = 0;
    w.m_aFeaBeam.Add(e);
  }
  M().m_aDiliang[0]->m_aFsbFeaBeam.Add(0);
  M().m_aDiliang[0]->m_aFsbFeaBeam.Add(1);
  const std::string text = Block([&](FILE* fp) {
    CFsbWriter f(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    f.RecordNumbersIn(&m_cal);
    f.WriteMembers(fp);
    f.WriteFrames(fp);
  });
  EXPECT_EQ(text,
            "*MEMBER\n1 T=B CS=7 ELEM=1 L=1 TWR=1\n\n"
            "*FRAME\n1 T=BEAM B=1 CS=7 N=1,2 M=2 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n\n");
}

// ---- basement model ----------------------------------------------------------------------------------

TEST_F(SpecialInput, BasementSpringsAreNegativeByNodeCount) {
  // A hundred nodes on a 10 by 10 grid make the numbering easy to read. Springs are numbered by
  // node and direction: the vertical one of node 1 is 1, its horizontal ones 1 + 100 and 1 + 200,
  // all with a minus sign. Node 2 has no vertical spring, and its numbers 102 and 202 stay the
  // same for that.
  for (int k = 0; k < 100; ++k) {
    auto* p = new CFeaPoint();
    p->m_nIndex = k;
    p->m_pos = gePoint3d(1000.0 * (k % 10), 1000.0 * (k / 10), 0.0);
    M().m_aFeaPoint.Add(p);
  }
  M().m_aFeaPoint[0]->m_dKv = 1000.0;
  M().m_aFeaPoint[0]->m_dKh = 50.0;
  M().m_aFeaPoint[1]->m_dKh = 20.0;      // horizontal only
  M().m_aFeaPoint[2]->m_dKv = 0.0000005;  // both below the thresholds
  const std::string text = Block([&](FILE* fp) {
    CBaseWriter2SuperStr w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteSprings(fp);
  });
  EXPECT_EQ(text,
            "*SPRING\n"
            "-1 T=0 N=-1,0 K=1000.000000 DIR=0,0,1 G=C1 L=0 TWR=0\n"
            "-101 T=1 N=-1,0 K=50.000000 DIR=1,0,0 G=C1 L=0 TWR=0\n"
            "-201 T=1 N=-1,0 K=50.000000 DIR=0,1,0 G=C1 L=0 TWR=0\n"
            "-102 T=1 N=-2,0 K=20.000000 DIR=1,0,0 G=C1 L=0 TWR=0\n"
            "-202 T=1 N=-2,0 K=20.000000 DIR=0,1,0 G=C1 L=0 TWR=0\n"
            "\n");
  EXPECT_EQ(m_cal.m_arrSpringId, (std::vector<int>{-1, -101, -201, -102, -202}));
}

TEST_F(SpecialInput, TinyBasementFileBlocks) {
  tiny::Build(M());
  M().m_aFeaPoint[4]->m_dElev2 = -1500.0;
  const fs::path out = m_dir / "basement.dat";
  {
    // The inner block ends the writer's life before the file is read back.
    CBaseWriter2SuperStr w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(CString(ToWindowsPath(out.string()).c_str()));
  }
  const std::string text = tiny::Unix(tiny::ReadFile(out.string()));
  // No header blocks; materials and sections negated.
  EXPECT_EQ(text.find("*MATERIAL\n-1 P=3.0000E+07,2.0000E-01,2.5000E+01,0.0000E+00,0.0000E+00\n"
                      "-2 P=3.0000E+07,2.0000E-01,2.5000E+01,0.0000E+00,0.0000E+00\n\n"
                      "*SECTION\n-1  P=5.0000E-01,4.16666666666667E-02,1.04166666666667E-02,2.86100260416667E-02,"
                      "4.16666666666667E-01,4.16666666666667E-01\n\n"),
            0u)
      << text;
  // The basement's dead and live cases are 801 and 802 here, with positive numbers, unlike its
  // nodes, springs, members, materials and sections.
  EXPECT_NE(text.find("*STATIC_LDCASE\n801 N=BaseDead T=DEAD C=0.000,0.000,0.000\n"
                      "802 N=BaseLive T=LIVE C=0.000,0.000,0.000\n\n"),
            std::string::npos);
  EXPECT_NE(text.find("*REST-MAPPING\n*NODE\n-1 C=0.000000,0.000000,0.000000 G=C1 L=0 TWR=0\n"), std::string::npos);
  EXPECT_NE(text.find("-5 C=1.000000,1.000000,-1.500000 G=C1 L=0 TWR=0\n"), std::string::npos);
  EXPECT_NE(text.find("*MEMBER\n-1 T=B CS=7 ELEM=-1,-2 G=C1 L=0 TWR=0\n\n"), std::string::npos);
  EXPECT_NE(text.find("*FRAME\n-1 T=BASEBM K=5000.0 B=-1 CS=7 N=-1,-2 M=-2 SEC=-1 DIR=0.000,0.000,1.000  G=C1 L=0 TWR=0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("*PLANAR\n-1 T=PLATE N=-1,-2,-5,-4 M=-1 H=0.600000  G=C1 L=0 TWR=0\n"), std::string::npos);
  // The superstructure's loads (second list) are not the basement's: the dead case holds the beam weight only.
  EXPECT_NE(text.find("*USE-STLD LCID=801\n*NODELOAD\n\n*FRAMELOAD\n-1 T=UNILOAD DIR=GZ F=0.0,-5.000,-1.0,-5.000\n"
                      "-2 T=UNILOAD DIR=GZ F=0.0,-5.000,-1.0,-5.000\n\n*PLATELOAD\n\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("*USE-STLD LCID=802\n*NODELOAD\n-1 F=0.0,0.0,-1.000,0.000,0.000,0.0\n"), std::string::npos);
  // These blocks must not occur in the basement's file. The last entry would show a part assigned
  // to storey 1; the basement's parts carry L=0 TWR=0.
  for (const char* absent : {"*VERSION", "*STORY", "*EIGEN_CTRL", "*CONSTRAINT", "*RIGIDLINK", "*MATRIX", " L=1 "})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

// The basement file is written from the run's models into the run's project folder, under an empty current
// model and no session folder: node 5 of the tiny raft at (1 m, 1 m) and 1.5 m down, node 1's spring of
// 1000 kN/m, numbers negated.
TEST_F(SpecialInput, BasementFileIsTheRunsModelInTheRunsFolder) {
  tiny::Build(M());
  M().m_aFeaPoint[4]->m_dElev2 = -1500.0;
  // The context is taken while the globals still describe the tiny model, and it keeps the project
  // path. Taken after the decoy, it would describe the empty model.
  const RunContext run = RunContextOf(M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, {}, g_strProjectPath);
  {
    // From here to the end of the block the current model is a different, empty one, and the
    // project path is cleared as well. Node 5 and the spring can then reach the file only through
    // the context.
    const DecoyGlobals decoy;
    SetProjectPath(CString());
    EXPECT_EQ(WriteSuperStructureBase(run), 1) << std::string(CStringA(LastEngineFailure()));
    SetProjectPath(run.projectPath);
  }
  const std::string text = tiny::Unix(tiny::ReadFile((m_dir / "basement.dat").string()));
  EXPECT_NE(text.find("\n-5 C=1.000000,1.000000,-1.500000 G=C1 L=0 TWR=0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n-1 T=0 N=-1,0 K=1000.000000 DIR=0,0,1 G=C1 L=0 TWR=0\n"), std::string::npos) << text;
}

TEST_F(SpecialInput, NonlinearPretensionFollowsEveryCombination) {
  tiny::Build(M());
  SetSpring(M().m_aFeaPoint[4], 500.0, 2000.0, 0.0, 0.0, 80.0);
  SetSpring(M().m_aFeaPoint[0], 0.0, 0.0, 0.0, 0.0, 50.0);  // no spring: no pretension line
  auto* def = new CPileDef();
  def->means = 8;
  def->F0 = 80.0;
  M().m_aPileDef.Add(def);
  for (int k = 0; k < 12; ++k) AddComb(M(), k, 1, 1.0 + 0.1 * k, 1.0);
  // This combination has index 12 and so number 13. Its loads are negligible, but the case still
  // gets its pretension, directly after the case line.
  AddComb(M(), 12, 1, 1e-7, 0.0);   // coefficients all below 1e-6
  // Index -1 would give case number 0, which is why the test also looks for LCID=0.
  AddComb(M(), -1, 1, 1.0, 1.0);    // no number
  const std::string text = Block([&](FILE* fp) {
    CBaseWriterNonLKfu w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteLoads(fp);
  });
  size_t blocks = 0;
  // The first search asks for the complete block of node 5; if it is missing, the count stays 0.
  // The later ones look for the keyword only, each starting one character after the last hit.
  // Twelve ordinary combinations and the negligible one make 13.
  for (size_t at = text.find("*PRETENSION\n5 ET=SPRING F=80.000000\n\n"); at != std::string::npos;
       at = text.find("*PRETENSION\n", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 13u);
  EXPECT_NE(text.find("*USE-STLD LCID=13\n*PRETENSION\n"), std::string::npos);
  EXPECT_EQ(text.find("1 ET=SPRING"), std::string::npos);
  EXPECT_EQ(text.find("LCID=0\n"), std::string::npos);
}

// A combination superposed from its cases (no result of its own, nIndexNonL -1) is not a case of the
// non-linear run, and a case is the combination's own result number: D[nIndexNonL], where it is read.
TEST_F(SpecialInput, NonlinearCasesAreTheCombinationsOwnResults) {
  tiny::Build(M());
  AddComb(M(), 0, 1, 1.2, 1.4);
  AddComb(M(), 1, 2, 1.0, 1.0)->nIndexNonL = -1;  // superposed
  // The combination's own index is 2, but its result is the second one of the run, with index 1.
  // Its case is therefore 2, and a case 3 would mean that nIndex was used.
  AddComb(M(), 2, 2, 1.0, 0.0)->nIndexNonL = 1;
  const std::string text = Block([&](FILE* fp) {
    CBaseWriterNonLKfu w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.WriteLoadCases(fp);
    w.WriteLoads(fp);
  });
  EXPECT_EQ(m_cal.m_arrCaseId, (std::vector<int>{1, 2}));
  // The live coefficient is 0, so the name holds the dead term only. The number in brackets is the
  // case number.
  EXPECT_NE(text.find("2 T=1.0恒_COMB(2)"), std::string::npos) << text;
  EXPECT_NE(text.find("*USE-STLD LCID=2\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("LCID=3"), std::string::npos) << text;
  EXPECT_EQ(text.find("_COMB(3)"), std::string::npos) << text;
}

TEST_F(SpecialInput, InvertedFloorWithAWaterproofSlabAddsItsFiveCases) {
  tiny::Build(M());
  auto* slab = new CRaft();
  slab->nMainRaftId = -2;
  M().m_aRaft.Add(slab);
  const std::string text = File([this](const CString& path) {
    CBaseWriterDLG w(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    w.RecordNumbersIn(&m_cal);
    w.Write(path);
  });
  EXPECT_NE(text.find("3 T=Dead_fsb C=0.000,0.000,0.000\n"), std::string::npos);
  EXPECT_NE(text.find("7 T=Renfang_fsb C=0.000,0.000,0.000\n\n"), std::string::npos);
  // The slab's cases follow the dead and live cases 1 and 2. No slab model is built in this test,
  // so the five sections are written with their keywords and no loads.
  for (int id = 3; id <= 7; ++id)
    EXPECT_NE(text.find("*USE-STLD LCID=" + std::to_string(id) + "\n*NODELOAD\n\n"), std::string::npos) << id;
}

TEST_F(SpecialInput, WaterproofSlabMatrixNamesSlabNodesWithoutTheModelFile) {
  tiny::Build(M());
  BuildSlab();
  M().m_pCalPara->ITAT = 1;
  // The point (990, 20) lies nearest to the slab's second node at (1000, 0), which gives N=2. The
  // numbers are those of the slab model, and the matrix line has no INP entry, unlike the one for
  // the raft.
  WriteProjectFile("spretobase.dat", "*COLUMNBASENODE\nFLR=1 NO=1 BNODE=7 990,20\n");
  const std::string text = Block([&](FILE* fp) {
    CFsbWriter f(*g_pCurModel, g_pFsbModel, g_nQuasiComb);
    f.RecordNumbersIn(&m_cal);
    f.WriteBaseNodeMatrix(fp);
  });
  EXPECT_EQ(text, "*MATRIX L=1 TWR=1 SRC=\"..\\..\\KF.dat\" KUB=0,0,10,10,10,0\n1 T=COL N=2 REF=7\n\n");
}

}  // namespace

}  // namespace extra_model_input_test
