// SAFE text model of the tiny foundation: the export switch, slab properties by thickness, geometry,
// springs and the loads of every case.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "TinyModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "feainput/safe/SafeWriter.h"
#include "session/ProjectFiles.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "winapi/PathMap.h"

namespace safe_model_test {

namespace fs = std::filesystem;

namespace {

class SafeModel : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    m_dir = veza_test::PrivateTemp() / ("safe-model-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    SetProjectPath(CString(ToWindowsPath(m_dir.string()).c_str()));
    tiny::Build(M());
  }
  void TearDown() override {
    SetProjectPath(CString());
    fs::remove_all(m_dir);
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  std::string Export() {
    ExportSafeModel(*g_pCurModel, g_pFsbModel, 0, nullptr, g_strProjectPath);
    return tiny::Unix(tiny::ReadFile((m_dir / "SafeModel" / "CAL_MID2Safe.F2K").string()));
  }
  static std::string Pattern(int type) {
    CStringA name, kind;
    GetSafeLoadPattern(type, name, kind);
    return std::string(static_cast<const char*>(name));
  }
  fs::path m_dir;
};

TEST_F(SafeModel, SwitchOffMakesNoFolder) {
  M().m_pCalPara->nCalOption &= ~0x1000u;
  ExportSafeModel(*g_pCurModel, g_pFsbModel, 0, nullptr, g_strProjectPath);
  EXPECT_FALSE(fs::exists(m_dir / "SafeModel"));
}

TEST_F(SafeModel, PlatesWithinOneHundredthOfAMillimetreShareASlab) {
  const double t[4] = {600.0, 600.005, 600.02, 250.0};
  for (int k = 0; k < 4; ++k) M().m_aFeaPlate[k]->m_dThick = t[k];
  CBaseWriter2Safe w(*g_pCurModel, g_pFsbModel);
  w.CollectSlabThicknesses();
  EXPECT_EQ(w.m_arrSlabIndex, (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(w.m_arrSlabThickness, (std::vector<double>{600.0, 600.02, 250.0}));
}

TEST_F(SafeModel, TinyModelGeometrySpringsAndLoads) {
  M().m_pCalPara->nCalOption |= 0x1000u;
  const std::string text = Export();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find("TABLE:  \"PROGRAM CONTROL\"\nProgramName=SAFE   Version=12.3.2   ProgLevel=\"Post Tensioning\""), 0u);
  EXPECT_NE(text.find("TABLE:  \"SLAB PROPERTIES 02 - SOLID SLABS\"\nSlab=Slab0 Type=Slab MatProp=C1 Thickness=0.600000 "
                      "Ortho=No\n"),
            std::string::npos);
  EXPECT_NE(text.find("Point=1 GlobalX=0.000000 GlobalY=0.000000  GlobalZ=0.000000\n"), std::string::npos);
  // Springs: node 1 (kv 1000) and node 5 (kv 2000, kh 50 in Rx and Ry); the beams' line springs
  // K = 0.5 m × 10000 kN/m³.
  EXPECT_NE(text.find("Spring=PSPR1 Ux=0 Uy=0 Uz=1000.0 Rx=0.0 Ry=0.0 Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n"
                      "Spring=PSPR5 Ux=0 Uy=0 Uz=2000.0 Rx=50.0 Ry=50.0 Rz=0"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Spring=lineSpr1,VertStiff=5.0000E+03 RotStiff=0"), std::string::npos);
  EXPECT_NE(text.find("Line=line2 PointI=2 PointJ=3 LineType=Beam CurveType=Straight Length=1.000000\n"),
            std::string::npos);
  EXPECT_NE(text.find("Area=A3 NumPoints=4 Point1=5 Point2=6 Point3=9 Point4=8 Auto=No TotalArea=1.00000000   "
                      "AreaType=Slab   CurvedEdges=0\n"),
            std::string::npos);
  // Dead: 100 kN down at node 5, then the beams' 5 kN/m as distributed loads. Live: 4 kPa on 1 m²
  // plates, 1 kN at each corner.
  const std::string dead = Pattern(101), live = Pattern(102);
  EXPECT_NE(text.find("TABLE:  \"LOAD ASSIGNMENTS - POINT LOADS\"\nPoint=5 LoadPat=" + dead +
                      " Fx=0.0 Fy=0.0 Fgrav=100.000000 Mx=0.000000 My=0.000000 Mz=0.0 XDim=0 YDim=0\n\n"
                      "Line=1 LoadPat=" + dead +
                      " Type=Force Dir=Gravity DistType=RelDist RelDistA=0.000 RelDistB=1.000 FOverLA=-5.0000E+00 "
                      "FOverLB=-5.0000E+00\n"
                      "Line=2 LoadPat=" + dead),
            std::string::npos)
      << text;
  size_t rows = 0;
  const std::string liveRow = "LoadPat=" + live + " Fx=0.0 Fy=0.0 Fgrav=1.000000 ";
  for (size_t at = text.find(liveRow); at != std::string::npos; at = text.find(liveRow, at + 1)) ++rows;
  EXPECT_EQ(rows, 16u);
}

// Sum of the gravity forces of the node rows of one pattern, optionally at one point only.
double SumFgrav(const std::string& text, const std::string& pattern, int point = 0) {
  const std::string head = point > 0 ? "Point=" + std::to_string(point) + " LoadPat=" + pattern + " "
                                     : " LoadPat=" + pattern + " Fx=0.0";
  double sum = 0.0;
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    const size_t f = text.find("Fgrav=", at);
    sum += std::stod(text.substr(f + 6));
  }
  return sum;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A 1600 × 1600 column on the centre node carries the dead 100 kN: d = (1600 + 1600)/2 + 600/2 = 1900 mm
// over the eight neighbours of its four plates, each taking d/(4t) of its eighth: the edge nodes at
// t = 1000 mm 0.475·100/8 = 5.9375 kN, the corner nodes at t = 1414.2 mm 0.33588·100/8 = 4.19845 kN,
// the centre the rest, 100 − 4·5.9375 − 4·4.19845 = 59.4562 kN.
// A live 10 kN/m along the 300 mm wall on y = 2 m: d = 300 + the mean 600 mm of the plates listed at the
// element ends = 900 mm; each 1 m element puts 5 kN on each end, which shares 0.25·900/1000 = 0.225 of it
// (1.125 kN) with its one edge neighbour off the wall and keeps 3.875 kN.
TEST_F(SafeModel, ColumnAndWallLoadsSpreadOverTheirDispersionSize) {
  M().m_pCalPara->nCalOption |= 0x1000u;
  auto* def = new CColumnDef();
  def->B = 1600.0;
  def->H = 1600.0;
  M().m_aColumnDef.Add(def);
  auto* col = new CColumn();
  col->m_nDef = 0;
  col->m_nZivNode = 0;
  M().m_aColumn.Add(col);
  M().m_aZivNode[0]->AddColumnToNode(0);
  auto* wallLoad = new CLineLoad();
  wallLoad->nLine = 0;
  wallLoad->dN = 10.0;
  wallLoad->line = geLine2d(gePoint2d(0.0, 2000.0), gePoint2d(2000.0, 2000.0));
  M().m_aLoad[1]->m_aLineLoad2.Add(wallLoad);

  const std::string text = Export();
  const std::string dead = Pattern(101), live = Pattern(102);
  const std::string tail = " Fx=0.0 Fy=0.0 ";
  EXPECT_NE(text.find("Point=2 LoadPat=" + dead + tail + "Fgrav=5.937500 Mx=0.000000 My=0.000000 Mz=0.0 XDim=0 YDim=0\n"),
            std::string::npos)
      << text;
  EXPECT_NEAR(SumFgrav(text, dead, 1), 0.25 * 1900.0 / std::hypot(1000.0, 1000.0) * 100.0 / 8.0, 1e-6);
  EXPECT_NEAR(SumFgrav(text, dead, 5), 100.0 - 4 * 5.9375 - 4 * 0.25 * 1900.0 / std::hypot(1000.0, 1000.0) * 12.5,
              1e-5);
  EXPECT_NEAR(SumFgrav(text, dead), 100.0, 1e-5);
  EXPECT_NE(text.find("Point=4 LoadPat=" + live + tail + "Fgrav=1.125000 Mx=0.000000 My=0.000000 Mz=0.0 XDim=0 YDim=0\n"),
            std::string::npos);
  EXPECT_EQ(Count(text, "LoadPat=" + live + tail + "Fgrav=1.125000 "), 4u);  // points 4, 5, 5, 6
  EXPECT_EQ(Count(text, "LoadPat=" + live + tail + "Fgrav=3.875000 "), 4u);  // points 7, 8, 8, 9
  EXPECT_NEAR(SumFgrav(text, live), 16 * 1.0 + 10.0 * 2.0, 1e-5);            // plates 4 kPa × 4 m², wall 20 kN
  // The spreads are over the plates of the model handed, not of the current one.
  CBaseModel& m = M();
  const CString project = g_strProjectPath;
  {
    const DecoyGlobals decoy;
    ExportSafeModel(m, nullptr, 0, nullptr, project);
  }
  EXPECT_EQ(tiny::Unix(tiny::ReadFile((m_dir / "SafeModel" / "CAL_MID2Safe.F2K").string())), text);
}

TEST_F(SafeModel, NonlinearSpringsSplitByBranch) {
  // Node 1: equal tension and compression, one linear spring; node 5: compression and horizontal only;
  // node 9: tension only.
  const double rec[3][3] = {{800.0, 800.0, 30.0}, {0.0, 2000.0, 50.0}, {100.0, 0.0, 0.0}};
  const int nodes[3] = {0, 4, 8};
  for (int k = 0; k < 3; ++k) {
    CFeaPoint* p = M().m_aFeaPoint[nodes[k]];
    p->m_pPileSpring = new double[7]{rec[k][0], rec[k][1], rec[k][2], 0.0, 0.0, 0.0, 0.0};
  }
  CBaseWriterNonLKfu2Safe w(*g_pCurModel, g_pFsbModel);
  FILE* fp = std::tmpfile();
  w.WriteSprings(fp);
  std::rewind(fp);
  std::string text;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, fp)) > 0;) text.append(buf, n);
  std::fclose(fp);
  EXPECT_EQ(text,
            "TABLE:  \"SPRING PROPERTIES - POINT\"\n"
            "Spring=PSPR1 Ux=0 Uy=0 Uz=800.0 Rx=30.0 Ry=30.0 Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n"
            "Spring=PSPR14 Ux=0 Uy=0 Uz=2000.0 Rx=0.0 Ry=0.0 Rz=0 NonlinOpt=\"Compression Only\" Color =Yellow\n"
            "Spring=PSPR15 Ux=0 Uy=0 Uz=0 Rx=50.0 Ry=50.0 Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n"
            "Spring=PSPR25 Ux=0 Uy=0 Uz=100.0 Rx=0.0 Ry=0.0 Rz=0 NonlinOpt=\"Tension Only\" Color =Yellow\n"
            "TABLE:  \"POINT SPRING ASSIGNMENTS\"\n"
            "Point=1 Spring=PSPR1\nPoint=5 Spring=PSPR14\nPoint=5 Spring=PSPR15\nPoint=9 Spring=PSPR25\n\n");
}

TEST_F(SafeModel, CombinationsKeepTheirNumbersAndTheNonlinearFileTakesTheSoilChecks) {
  auto add = [&](int type, int source, double dead) {
    auto* c = new CLoadComb();
    c->nIndex = static_cast<int>(M().m_aLoadComb.GetSize());
    c->nType = type;
    c->nIndexNonL = source;
    c->arrCoff.Add(dead);
    c->arrCoff.Add(0.0);
    c->arrLoadType.Add(101);
    c->arrLoadType.Add(102);
    M().m_aLoadComb.Add(c);
  };
  add(1, 0, 0.0001);  // no term above 0.001: no row, its number used up
  add(3, -1, 1.0);    // quasi-permanent
  add(1, 2, 1.35);
  auto text = [&](bool nonlinear) {
    FILE* fp = std::tmpfile();
    CBaseWriterNonLKfu2Safe n(*g_pCurModel, g_pFsbModel);
    CBaseWriter2Safe b(*g_pCurModel, g_pFsbModel);
    if (nonlinear)
      n.WriteCombinations(fp);
    else
      b.WriteCombinations(fp);
    std::rewind(fp);
    std::string t;
    char buf[4096];
    for (size_t k; (k = std::fread(buf, 1, sizeof buf, fp)) > 0;) t.append(buf, k);
    std::fclose(fp);
    return t;
  };
  const std::string all = text(false), nonl = text(true);
  EXPECT_EQ(all.find("Combo=C1_"), std::string::npos);
  EXPECT_NE(all.find("Combo=C2_"), std::string::npos);
  EXPECT_NE(all.find("Combo=C3_"), std::string::npos);
  EXPECT_NE(all.find(" SF=1.35 Type=\"Linear Add\" DSStrength=Yes DSServInit=No DSServNorm=No\n"), std::string::npos);
  EXPECT_EQ(nonl.find("Combo=C2_"), std::string::npos);
  EXPECT_NE(nonl.find("Combo=C3_"), std::string::npos);
}

}  // namespace

}  // namespace safe_model_test
