#pragma once
// The example projects the project-file targets read against, written once per process into a
// scratch folder: "raft", and "waterproof" with both mesh databases made by the mesher at 1000 mm.
// Each is read, its archives, element and reinforcement files and result databases are written,
// and every file of its result folder is kept; each input starts from those files again.
#include <sqlite3.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "ProjectEdits.h"
#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "io/ParamExchange.h"
#include "NewGrid.h"
#include "examples/ExampleProjects.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "io/AnalysisArchives.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "stages/GenData.h"
#include "io/ReinforceFiles.h"
#include "io/PlateElementData.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "loads/RegionLoads.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSqlDB.h"
#include "stages/CurrentRun.h"
#include "winapi/PathMap.h"

namespace fuzz {

struct Project {
  std::filesystem::path folder, result;
  std::map<std::string, std::string> files;  // result-folder file name -> bytes
};

/// A fresh main model and waterproof-slab model, as the analysis makes them for a project.
inline void FreshModel() {
  delete g_pFsbModel;
  g_pFsbModel = nullptr;
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  NewFsbModel();
}

/// Reads the project as the data generation leaves it; 1 read.
inline int ReadProjectModel() {
  FreshModel();
  if (CBaseReader().ReadAll() != 1) return 0;
  const bool fsb = g_pCurModel->IsHasFsb() != 0;
  if (fsb && CFsbReader().Read() != 1) return 0;
  if (fsb) g_pFsbModel->PruneCombinations();
  BuildCombKindLists();
  g_pCurModel->CreateMemberResults();
  if (fsb) g_pFsbModel->InitResultSlots();
  if (g_pCurModel->m_pBaseMap != nullptr) {
    g_pCurModel->m_pBaseMap->BuildAll(*g_pCurModel, g_pFsbModel);
    g_pCurModel->m_pBaseMap->BuildLineRoomMap();
  }
  AssignPointLoadsToRegions(*g_pCurModel, g_pFsbModel);
  SpreadPmNodeLoadToWalls(*g_pCurModel);
  return 1;
}

/// Builds the project (once per process) and makes it the current one.
inline const Project& Example(bool waterproof) {
  static Project projects[2];
  Project& p = projects[waterproof ? 1 : 0];
  if (p.folder.empty()) {
    const std::string name = waterproof ? "waterproof" : "raft";
    p.folder = veza_test::PrivateTemp() / ("veza-fuzz-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(p.folder);
    std::filesystem::create_directories(p.folder.parent_path());
    const std::wstring folder = Win(p.folder.string());
    const std::wstring qeljc = Win(VEZA_FUZZ_QELJC);
    if (!(waterproof ? fixtures::BuildWaterproofExample(folder, qeljc) : fixtures::BuildRaftExample(folder, qeljc)))
      __builtin_trap();
    p.result = p.folder / "基础计算及结果输出";
    SetProjectPath(CString(folder.c_str()));
    if (waterproof) {
      const std::string qel = std::string(VEZA_FUZZ_QELJC) + "/";
      std::filesystem::copy_file(qel + "ZIZAZEDU02.mdb", p.result / "Dravo_1.MDB", std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(qel + "ZIZAZEDU04.mdb", p.result / "Dravo_2.MDB", std::filesystem::copy_options::overwrite_existing);
      auto w = [&](const char* n) { return CString(Win((p.result / n).string()).c_str()); };
      NewGrid(1000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 0, 0);
    }
    if (ReadProjectModel() != 1) __builtin_trap();
    KeepSeparateMemberLoads(*g_pCurModel, g_pFsbModel);  // as a run keeps them for the saves
    SaveDravoResult();
    SaveJcfsbResult();
    SaveJcdlgPre();
    SaveDravoPre();
    SaveJcfeaPre();
    SaveElementData();
    for (int face = 0; face < 4; ++face) SaveReinforceFile(face);
    SaveJcSqlDB(CurrentRunContext());
    SaveJcSQLiteDB(CurrentRunContext());
    {
      // A parameter file as the modelling plug-in exports it.
      JCParaModel para;
      ExportAdvPara(&para);
      CFile f(Win((p.result / "p.jcpar").string()).c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      para.Serialize(ar);
      ar.Close();
      f.Close();
    }
    for (const auto& e : std::filesystem::directory_iterator(p.result))
      if (e.is_regular_file()) p.files[e.path().filename().string()] = ReadBytes(e.path());
  }
  SetProjectPath(CString(Win(p.folder.string()).c_str()));
  return p;
}

}  // namespace fuzz

/// Both projects are built before the first input, outside the time limit of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Example(false);
  fuzz::Example(true);
  return 0;
}

namespace fuzz {

/// The result folder as it was after Example: kept files rewritten, others removed.
inline void Restore(const Project& p) {
  for (const auto& e : std::filesystem::directory_iterator(p.result)) {
    if (!e.is_regular_file()) continue;
    const auto it = p.files.find(e.path().filename().string());
    if (it == p.files.end()) std::filesystem::remove(e.path());
  }
  for (const auto& [name, bytes] : p.files) {
    const std::filesystem::path file = p.result / name;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != bytes.size() || ReadBytes(file) != bytes) WriteBytes(file, bytes);
  }
}

}  // namespace fuzz
