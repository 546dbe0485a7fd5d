// The analysis archives of the example projects: written from a freshly read model, read back through
// the loading of a generated project, and written again byte for byte.
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "NewGrid.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "io/AnalysisArchives.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CBaseMap.h"
#include "model/CLoadComb.h"
#include "loads/RegionLoads.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// The order matters: the test keeps the first write in a vector with the same indices and takes
// the size of "jcfsb.result" from index 1.
const char* const kFiles[] = {"dravo.result", "jcfsb.result", "jcdlg.pre", "dravo.pre", "jcfea.pre"};

// A file that cannot be opened yields an empty vector, not an error, so an archive missing after
// the second write shows up as a difference at byte 0.
std::vector<char> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SaveAll() {
  SaveDravoResult();
  SaveJcfsbResult();
  SaveJcdlgPre();
  SaveDravoPre();
  SaveJcfeaPre();
}

class ExampleArchives : public ::testing::TestWithParam<const char*> {
 protected:
  // Also runs after a failed ASSERT, when some of the state may not have been set up yet; hence
  // the check for an empty m_tmp and the error_code overload, which does not throw.
  void TearDown() override {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    if (!m_tmp.empty()) fs::remove_all(m_tmp, ec);
  }
  // g_pCurModel is a separate pointer and must be set again once the main model has been replaced.
  static void FreshModel() {
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
  }
  fs::path m_tmp;
};

TEST_P(ExampleArchives, WrittenReadAndWrittenAgainUnchanged) {
  const std::string name = GetParam();
  // Process id and example name keep tests running at the same time out of each other's
  // directories.
  m_tmp = veza_test::PrivateTemp() / ("archives-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(m_tmp);
  fs::copy(fs::path(BuildDir()) / "examples" / name, m_tmp, fs::copy_options::recursive);
  SetProjectPath(CString(ToWindowsPath(m_tmp.string()).c_str()));
  const fs::path result = m_tmp / "基础计算及结果输出";
  // An archive already in the example would satisfy the later existence checks even if SaveAll
  // wrote nothing.
  for (const char* f : kFiles) ASSERT_FALSE(fs::exists(result / f)) << f;
  const bool waterproof = name == "waterproof";
  if (waterproof) {
    // Both mesh databases from the mesher at 1000 mm, the slab's included.
    const std::string bin = BuildDir() + "/bin/qeljc/";
    fs::copy_file(bin + "ZIZAZEDU02.mdb", result / "Dravo_1.MDB", fs::copy_options::overwrite_existing);
    fs::copy_file(bin + "ZIZAZEDU04.mdb", result / "Dravo_2.MDB", fs::copy_options::overwrite_existing);
    auto w = [&](const char* n) { return CString(ToWindowsPath((result / n).string()).c_str()); };
    NewGrid(1000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 0, 0);
  }

  NewFsbModel();
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  ASSERT_EQ(g_pCurModel->IsHasFsb() != 0, waterproof);
  if (waterproof) {
    ASSERT_EQ(CFsbReader().Read(), 1);
    g_pFsbModel->PruneCombinations();
  }
  // From here to SaveAll the results and maps are built call by call. In the second pass
  // LoadGeneratedProject alone stands between the fresh model and SaveAll, so it must bring back
  // everything the archives hold.
  BuildCombKindLists();
  g_pCurModel->CreateMemberResults();
  if (waterproof) g_pFsbModel->InitResultSlots();
  if (g_pCurModel->m_pBaseMap != nullptr) {
    g_pCurModel->m_pBaseMap->BuildAll(*g_pCurModel, g_pFsbModel);
    g_pCurModel->m_pBaseMap->BuildLineRoomMap();
  }
  AssignPointLoadsToRegions(*g_pCurModel, g_pFsbModel);
  SpreadPmNodeLoadToWalls(*g_pCurModel);
  SaveAll();
  std::vector<std::vector<char>> first;
  for (const char* f : kFiles) {
    ASSERT_TRUE(fs::exists(result / f)) << f;
    first.push_back(Bytes(result / f));
    fs::remove(result / f);
  }
  // Every archive but "jcfea.pre" must be there for the project to load; "jcfea.pre" is optional.
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    std::ofstream out(result / kFiles[i], std::ios::binary);
    out.write(first[i].data(), static_cast<std::streamsize>(first[i].size()));
  }

  FreshModel();
  ASSERT_EQ(LoadGeneratedProject(), 1);
  // Without this removal a save that wrote nothing would leave the first file in place and compare
  // as identical.
  for (const char* f : kFiles) fs::remove(result / f);
  SaveAll();
  int identical = 0;
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const std::vector<char> again = Bytes(result / kFiles[i]);
    // Ends as the length of the common prefix: the first differing byte, or the shorter length
    // when one file merely continues the other.
    std::size_t at = 0;
    while (at < again.size() && at < first[i].size() && again[at] == first[i][at]) ++at;
    EXPECT_TRUE(again == first[i]) << kFiles[i] << " differs from byte " << at << " of " << first[i].size();
    if (again == first[i]) ++identical;
  }
  // Without a waterproof slab the archive is exactly 20 bytes; with one it must hold more.
  const auto jcfsb = static_cast<long>(first[1].size());
  if (waterproof)
    EXPECT_GT(jcfsb, 20);
  else
    EXPECT_EQ(jcfsb, 20);
  std::cout << name << ".identical = " << identical << "\n" << name << ".jcfsb_bytes = " << jcfsb << "\n";
}

// The generator ends the test names in "raft", "footings" or "waterproof" instead of 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleArchives, ::testing::Values("raft", "footings", "waterproof"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
