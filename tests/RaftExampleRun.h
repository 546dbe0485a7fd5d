#pragma once
// The raft example with "nKMETHOD" 1 generated under <build>/test-output/<folder>/raft and its base
// model run through the real engine: every plate on soil takes fSOILK, then the node springs, the
// combination lists and the run. ReleaseRaftExample puts the globals back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ExampleDirs.h"
#include "analysis/model/ModelFixture.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "stages/BaseModelRun.h"
#include "fea/CFeaPlate.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "stages/NodeSprings.h"
#include "stages/CurrentRun.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

/// The raft example with `extra`'s rows written afresh to `project`, its parent folder created; fatal
/// failure when it cannot be written (check with ASSERT_NO_FATAL_FAILURE).
inline void WriteRaftExample(const std::filesystem::path& project,
                             void (*extra)(fixtures::ModelDbBuilder&, int) = nullptr) {
  std::filesystem::remove_all(project);
  std::filesystem::create_directories(project.parent_path());
  ASSERT_TRUE(
      fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(BuildDir() + "/bin/qeljc"), extra));
}

/// The project at `project` read into a new main model, made current; the program folder from
/// VEZA_BIN_DIR (else "."). Fatal failure when it cannot be read.
inline void ReadExampleProject(const std::filesystem::path& project) {
  SetProgramFolder(ToWindowsPath(std::getenv("VEZA_BIN_DIR") ? std::getenv("VEZA_BIN_DIR") : "."));
  ASSERT_EQ(ReadMainModelAfresh(project), 1);
}

/// Fatal failure when the example cannot be built, read or run (check with ASSERT_NO_FATAL_FAILURE);
/// the project folder in `project`, the model in g_pMainModel and g_pCurModel. `beforeRun` may change the
/// model made ready just before the engine runs.
inline void RunRaftExampleBaseModel(const char* folder, std::filesystem::path& project,
                                    void (*beforeRun)(CBaseModel&) = nullptr) {
  project = std::filesystem::path(BuildDir()) / "test-output" / folder / "raft";
  ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project, [](fixtures::ModelDbBuilder& b, int) {
    b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
  }));
  ASSERT_NO_FATAL_FAILURE(ReadExampleProject(project));
  CBaseModel& m = *g_pMainModel;
  m.ApplyMaterialsAndPlateLoads();
  m.InitRfGradeDefs();
  m.BuildBeamSectionDefs();
  m.m_pBaseMap->BuildAll(m, g_pFsbModel);
  m.CreateMemberResults();
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dSoilK = m.m_pCalPara->fSOILK;
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dCurK = m.m_pCalPara->fSOILK;
  LinkPlatesToNodes(CurrentRunContext());
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  BuildCombKindLists();
  if (beforeRun != nullptr) beforeRun(m);
  ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1);
}

/// The combination lists, the main model, the project path and the program folder released.
inline void ReleaseRaftExample() {
  FreeCombKindLists();
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  SetProgramFolder(std::wstring());
}
