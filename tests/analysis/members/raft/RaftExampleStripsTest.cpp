// The raft example through the host: the analysis designs the raft strips, "ReCalcuSteelBar" designs them
// again and saves, and a reload followed by "ReCalcuSteelBar" writes the same "dravo.result" byte for
// byte. Every plate of the example is 600 mm thick and the raft minimum ratio is 0.15 %, so each strip
// face carries at least 0.0015 × 600 × 1000 = 900 mm²/m.
#include "ExampleDirs.h"
#include "RaftExampleRun.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "stages/GenData.h"
#include "session/ProjectFiles.h"
#include "examples/ModelDbBuilder.h"
#include "members/pile/CPile.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "model/StripPlateServices.h"
#include "analysis/model/DecoyGlobals.h"
#include "stages/CurrentRun.h"
#include "model/CLoadComb.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

// The commands given on the host's command line, as an engineer types them (no script, no label).
std::string RunCommands(const fs::path& project, const std::string& commands, int& status) {
  return RunVeza("--project " + project.string() + " " + commands, status);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Face {
  float asMin, asCal, rsCal;
  int comb;
  bool designed;
};

// Both faces of every section of every strip, in strip order; column and wall strips design only their
// bottom face.
std::vector<Face> Faces(const CBaseModel& m) {
  std::vector<Face> out;
  const auto add = [&](const CSlabSect* s, bool top) {
    out.push_back({s->fAsMinU, s->fAsCalU, s->fRsCalU, s->nCombU, top});
    out.push_back({s->fAsMinD, s->fAsCalD, s->fRsCalD, s->nCombD, true});
  };
  for (const CColumnSlab* s : m.m_aColumnSlab)
    for (const CSlabSect* x : s->pSect) add(x, false);
  for (const CWallSlab* s : m.m_aWallSlab) add(s->pSect, false);
  for (const CRoomSlab* s : m.m_aRoomSlab)
    for (const CSlabSect* x : s->pSect) add(x, true);
  for (const CGridSlab* s : m.m_aGridSlab)
    for (const CSlabSect* x : s->pSect) add(x, true);
  return out;
}

TEST(RaftExampleStrips, RedesignFromTheSavedResultsIsReproducible) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-strips" / "raft";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project));

  int status = -1;
  std::string out =
      RunCommands(project, "BaseGenData BaseAnalysis ReCalcuSteelBar", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("筏板配筋计算"), std::string::npos) << out;
  EXPECT_NE(out.find("重新计算配筋完成"), std::string::npos) << out;
  EXPECT_EQ(out.find("尚未提供\n重新计算配筋完成"), std::string::npos) << out;
  EXPECT_EQ(out.find("ApplyRegionDijiCapPara尚未提供"), std::string::npos) << out;
  EXPECT_EQ(out.find("板元内力结果不可用"), std::string::npos) << out;
  const fs::path result = project / "基础计算及结果输出" / "dravo.result";
  ASSERT_TRUE(fs::exists(result));
  const std::string first = ReadBytes(result);

  out = RunCommands(project, "BaseReadData ReCalcuSteelBar", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("重新计算配筋完成"), std::string::npos) << out;
  EXPECT_TRUE(ReadBytes(result) == first) << "the second design wrote another dravo.result";

  // In process: the stored sections, wiped and designed again from the loaded plate results.
  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  CBaseModel& m = *g_pCurModel;
  ASSERT_GT(m.m_aColumnSlab.GetSize() + m.m_aGridSlab.GetSize() + m.m_aRoomSlab.GetSize(), 0);
  const std::vector<Face> stored = Faces(m);
  int calculated = 0;
  for (const Face& f : stored) {
    EXPECT_NEAR(f.asMin, f.designed ? 900.0f : 0.0f, 0.5f);
    if (f.asCal > 0.0f) ++calculated;
  }
  EXPECT_GT(calculated, 0) << "no strip face took a calculated area";
  for (CGridSlab* s : m.m_aGridSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CColumnSlab* s : m.m_aColumnSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CRoomSlab* s : m.m_aRoomSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CWallSlab* s : m.m_aWallSlab) s->pSect->Initialize();
  ASSERT_NE(Faces(m)[1].asMin, stored[1].asMin);
  ReCalcuSteelBar(CurrentRunContext());
  const std::vector<Face> again = Faces(m);
  ASSERT_EQ(again.size(), stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(again[i].asMin, stored[i].asMin) << i;
    EXPECT_EQ(again[i].asCal, stored[i].asCal) << i;
    EXPECT_EQ(again[i].rsCal, stored[i].rsCal) << i;
    EXPECT_EQ(again[i].comb, stored[i].comb) << i;
  }
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

// The redesign on the run handed down gives the sections the analysis stored while the current models,
// lists and plate services are a decoy.
TEST(RaftExampleStrips, RedesignTakesTheRunsModelUnderADecoy) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-strips-decoy" / "raft";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project));
  int status = -1;
  const std::string out = RunCommands(project, "BaseGenData BaseAnalysis", status);
  ASSERT_EQ(status, 0) << out;
  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  CBaseModel& m = *g_pCurModel;
  const std::vector<Face> stored = Faces(m);
  ASSERT_FALSE(stored.empty());
  for (CGridSlab* s : m.m_aGridSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CColumnSlab* s : m.m_aColumnSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CRoomSlab* s : m.m_aRoomSlab)
    for (CSlabSect* x : s->pSect) x->Initialize();
  for (CWallSlab* s : m.m_aWallSlab) s->pSect->Initialize();
  {
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    ReCalcuSteelBar(run);
  }
  const std::vector<Face> again = Faces(m);
  ASSERT_EQ(again.size(), stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(again[i].asMin, stored[i].asMin) << i;
    EXPECT_EQ(again[i].asCal, stored[i].asCal) << i;
    EXPECT_EQ(again[i].rsCal, stored[i].rsCal) << i;
    EXPECT_EQ(again[i].comb, stored[i].comb) << i;
  }
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

// A 400 mm round pile 12 m long under the raft (top at the raft bottom, −1.6 m) in the example's soil: clay
// (qsk 50 kPa) to −12 m, sand (qsk 70, qpk 3000 kPa) below. With "JS_ALF" 1 data generation takes its end
// share from the soil (JGJ 94-2008 5.3.5, the shaft over its length in each layer, the tip at −13.6 m: 10.4 m in
// clay, 1.6 m in sand): Qsk = π·0.4·(10.4·50 + 1.6·70) = 0.4π·632, Qpk = π·0.2²·3000 = 0.04π·3000,
// α = 120 / 372.8 (ten samples 1.2 m apart, each taking the layer at its bottom, gave 120 / 379.2).
TEST(RaftExamplePiles, DataGenerationTakesTheEndShareFromTheSoil) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "raft-pile-share" / "raft";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project, [](fixtures::ModelDbBuilder& b, int) {
    b.AddPile(6000, 6000, b.AddPileDef(400, 800.0), 12.0);
    b.SetParameter(L"RaftCalPara", L"JS_ALF", L"1");
  }));
  int status = -1;
  const std::string out = RunCommands(project, "BaseGenData", status);
  ASSERT_EQ(status, 0) << out;
  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  ASSERT_EQ(g_pCurModel->m_aPile.GetSize(), 1);
  const CPile& pile = *g_pCurModel->m_aPile[0];
  EXPECT_NEAR(pile.m_dTopZ, -1.6, 1e-6);
  EXPECT_NEAR(pile.m_dALFQ, 120.0 / 372.8, 1e-6);
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

}  // namespace
