// Each cap read from the model database owns a copy of its definition, turned to its normal orientation.
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "examples/ModelDbBuilder.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "entities/DaisPolygonInfo.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

constexpr double kOwnDefPi = 3.14159265358979323846;

std::wstring OwnDefQeljc() { return ToWindowsPath(BuildDir() + "/bin/qeljc"); }

class DaisOwnDefinition : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_fDbVersion = 1.5f;
    RegisterStandInModule(L"dravo.dll", {{"GetDaisPolygonInfo", reinterpret_cast<void*>(&GetDaisPolygonInfo)}});
    m_dir = veza_test::PrivateTemp() / ("dais-owndef-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    UnregisterStandInModule(L"dravo.dll");
    headless::SetLogSink({});
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  fs::path m_dir;
};

// A 2400 square definition drawn turned by 45° (marked "ns" -1) under two caps on node 4 (6000, 6000):
// the first at angle 0 with four piles at (±800, ±800) of the square turned the same way, the second at
// 0.3 rad.
TEST_F(DaisOwnDefinition, SquareTurnedBy45ReadsBackAxisParallel) {
  const double r = 1200 * std::sqrt(2.0), q = 800 * std::sqrt(2.0);
  fixtures::ModelDbBuilder b;
  ASSERT_TRUE(b.Create(OwnDefQeljc() + L"\\ZIZAZEDU.mdb", ToWindowsPath((m_dir / "Dravo_0.MDB").string())));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) b.AddNode(i * 6000.0, j * 6000.0);
  b.AddRow(L"DEF_dais", {{L"lID", 0}, {L"ns", -1}, {L"means", 10}, {L"nstep", 1}, {L"npile", 4}, {L"DaisFlag", 0},
                         {L"ecx", 0}, {L"ecy", 0}});
  b.AddRow(L"dais_stepH", {{L"H", 1000}, {L"DaisFlag", 0}, {L"nstep", 0}});
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, -r}, {r, 0}, {0, r}, {-r, 0}})
    b.AddRow(L"dais_pt", {{L"x", x}, {L"y", y}, {L"z", 0.0}, {L"nstep", 0}, {L"DaisFlag", 0}});
  b.AddCap(4, 0, -2.0, 12.0);
  b.AddCap(4, 0, -2.0, 12.0);
  b.AddRow(L"DEF_PILE", {{L"lID", 0}, {L"B", 400}, {L"H", 400}, {L"means", 7}});
  ASSERT_TRUE(b.Finish());
  fixtures::MeshDbBuilder mesh;
  ASSERT_TRUE(mesh.Create(OwnDefQeljc() + L"\\ZIZAZEDU02.mdb", ToWindowsPath((m_dir / "Dravo_1.MDB").string())));
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{q, 0}, {0, q}, {-q, 0}, {0, -q}})
    mesh.AddPile(10000, 6000 + x, 6000 + y, 0, 0.1, 12.0);
  ASSERT_TRUE(mesh.Finish());
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(ToWindowsPath((m_dir / "Dravo_0.MDB").string()).c_str(), L"", L""));
    ASSERT_TRUE(db.Execute(L"update app_dais set ang = 0.3 where ID = (select max(ID) from app_dais)"));
    CBaseReader rd;
    rd.ReadCalPara(db, nullptr);
    rd.ReadNodes(db);
    rd.ReadDaisDefs(db);
    rd.ReadDais(db);
    rd.ReadPileDefs(db);
    db.Close();
    zorDAODatabase meshDb;
    ASSERT_TRUE(meshDb.Open(ToWindowsPath((m_dir / "Dravo_1.MDB").string()).c_str(), L"", L""));
    rd.ReadPiles(meshDb);
    meshDb.Close();
  }
  CBaseModel& m = *g_pMainModel;
  ASSERT_EQ(m.m_aDais.GetSize(), 2);
  ASSERT_EQ(m.m_aDaisDef.GetSize(), 1);
  const CDaisDef& model = *m.m_aDaisDef[0];
  EXPECT_NEAR(model.m_aStep[0][0].y, -r, 1e-9) << "the model's definition stays as drawn";
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const CDais& c = *m.m_aDais[k];
    ASSERT_NE(c.m_pDef, nullptr);
    EXPECT_NE(c.m_pDef, &model);
    EXPECT_EQ(c.m_pDef->m_nId, k);
    const double read = k == 0 ? 0.0 : 0.3;
    EXPECT_DOUBLE_EQ(c.m_dAng0, read);
    // The square is symmetric under quarter turns: the turn is 45° up to a multiple of 90°.
    const double turn = std::fmod(c.m_dAng - read + 4 * kOwnDefPi, kOwnDefPi / 2);
    EXPECT_NEAR(turn, kOwnDefPi / 4, 1e-9);
    EXPECT_GE(c.m_dAng, 0.0);
    EXPECT_LT(c.m_dAng, 2 * kOwnDefPi);
    const gePolygon2d& own = c.m_pDef->m_aStep[0];
    ASSERT_EQ(own.NumVerts(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(std::fabs(own[i].x), 1200.0, 1e-6);
      EXPECT_NEAR(std::fabs(own[i].y), 1200.0, 1e-6);
    }
    EXPECT_EQ(c.m_pDef->NeedRotate(), 0);
    // The plan outline is unchanged; in the turned cap axes it is the own definition's outline.
    ASSERT_EQ(c.m_poly.NumVerts(), 4);
    for (int i = 0; i < 4; ++i) {
      double x = 0, y = 0;
      c.ToLocal(c.m_poly[i].x, c.m_poly[i].y, x, y);
      EXPECT_NEAR(std::fabs(x), 1200.0, 1e-6);
      EXPECT_NEAR(std::fabs(y), 1200.0, 1e-6);
    }
  }
  // The first cap's piles in its axes: the axis-parallel layout (±800, ±800); their angle keeps the
  // cap's angle as read.
  const CDais& c0 = *m.m_aDais[0];
  int piles = 0;
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr || p->m_nDais != 0) continue;
    ++piles;
    double x = 0, y = 0;
    c0.ToLocal(p->m_pt.x, p->m_pt.y, x, y);
    // The mesh database keeps single-precision coordinates and angles.
    EXPECT_NEAR(std::fabs(x), 800.0, 1e-3);
    EXPECT_NEAR(std::fabs(y), 800.0, 1e-3);
    EXPECT_NEAR(p->m_dAngle, 0.1, 1e-6);
  }
  EXPECT_EQ(piles, 4);
}

// An outline beyond the 2048 points the classification takes stays as drawn, and a line names the cap.
TEST_F(DaisOwnDefinition, OutlineAboveTheBufferIsNamed) {
  CDaisDef def;
  def.ns = -1;
  def.nstep = 1;
  for (int i = 0; i < 2049; ++i) {
    const double t = 2 * kOwnDefPi * i / 2049;
    def.m_aStep[0].Add(gePoint2d(1000 * std::cos(t), 1000 * std::sin(t)));
  }
  std::vector<std::wstring> lines;
  headless::SetLogSink([&lines](const std::wstring& l) { lines.push_back(l); });
  CDais cap;
  cap.m_nIndex = 6;
  cap.m_dAng = 0.5;
  EXPECT_EQ(cap.MakeOwnDefinition(def), 0.0);
  headless::SetLogSink({});
  EXPECT_DOUBLE_EQ(cap.m_dAng, 0.5);
  EXPECT_EQ(cap.m_pDef->m_nId, 6);
  EXPECT_EQ(cap.m_pDef->m_aStep[0][0].x, 1000.0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(L"承台7"), std::wstring::npos) << std::string(lines[0].begin(), lines[0].end());
  // A second copy reuses the cap's own definition.
  const CDaisDef* own = cap.m_pDef;
  CDaisDef square;
  square.ns = 1;
  square.m_aStep[0] = gePolygon2d({{-500, -500}, {500, -500}, {500, 500}, {-500, 500}});
  EXPECT_EQ(cap.MakeOwnDefinition(square), 0.0);
  EXPECT_EQ(cap.m_pDef, own);
  EXPECT_EQ(cap.m_pDef->m_aStep[0].NumVerts(), 4);
}

}  // namespace
