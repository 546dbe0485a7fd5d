// Project, result and intermediate folders per code edition and the status file "dravo.ini".
#include <gtest/gtest.h>

#include <filesystem>
#include <cwchar>
#include <map>

#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisStatus.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// Every test gets its own project folder and starts without a current model, so the edition comes
// from the host unless the test sets a model. TearDown resets path, model and host edition, but
// not the three status flags; a test that uses those has to set them itself.
class ProjectFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProjectPath(m_project.win().c_str());
    g_pCurModel = nullptr;
  }
  void TearDown() override {
    SetProjectPath(L"");
    g_pCurModel = nullptr;
    VezaSetBuildingCodeType(0);
  }
  TempDir m_project;
};

struct EditionCase {
  int edition;
  const char* folder;
};
// Edition 0 has no suffix, 1 adds EU and 2 adds US; the tests below loop over this table to cover
// each folder.
const EditionCase kEditions[] = {{0, "基础计算及结果输出"}, {1, "基础计算及结果输出EU"}, {2, "基础计算及结果输出US"}};

TEST_F(ProjectFilesTest, FoldersPerCodeEditionOfTheCurrentModel) {
  CBaseModel model;
  g_pCurModel = &model;
  // With the host at 2, the first round (model edition 0) would give the US folder if the host
  // were asked.
  VezaSetBuildingCodeType(2);  // the model's edition wins over the host's
  for (const EditionCase& c : kEditions) {
    model.m_nCodeType = c.edition;
    CString result, mid, status;
    GetResultPath(result);
    GetMidDataPath(mid);
    GetStatusFilePath(status);
    const std::wstring folder = m_project.win(Utf8ToWide(c.folder));
    EXPECT_EQ(std::wstring(result), folder);
    EXPECT_EQ(std::wstring(mid), folder + L"\\中间数据");
    EXPECT_EQ(std::wstring(status), folder + L"\\dravo.ini");
    // The folders did not exist before the loop, so asking for the paths also creates them.
    EXPECT_TRUE(fs::is_directory(m_project.native() + "/" + c.folder + "/中间数据")) << c.folder;
  }
  model.m_nCodeType = 7;  // unknown edition: the project folder itself
  CString result;
  GetResultPath(result);
  EXPECT_EQ(std::wstring(result), m_project.win());
}

TEST_F(ProjectFilesTest, HostEditionWithoutCurrentModelAndFileNames) {
  VezaSetBuildingCodeType(1);
  CString archive, cal, safe, nonl, drawing;
  GetResultArchivePath(archive);
  GetCalMidPath(cal);
  EXPECT_EQ(std::wstring(archive), m_project.win(L"基础计算及结果输出EU\\dravo.result"));
  EXPECT_EQ(std::wstring(cal), m_project.win(L"基础计算及结果输出EU\\中间数据\\CAL_MID.dat"));

  // The order of these calls is the test: asked for first, the nested path must not create its
  // parent. Once GetSafeModelPath has made "SafeModel", the second call can create "NonL" inside
  // it.
  GetSafeNonLModelPath(nonl);  // "NonL" needs "SafeModel" first
  EXPECT_FALSE(fs::exists(m_project.native() + "/SafeModel"));
  GetSafeModelPath(safe);
  GetSafeNonLModelPath(nonl);
  EXPECT_EQ(std::wstring(safe), m_project.win(L"SafeModel\\CAL_MID2Safe.F2K"));
  EXPECT_EQ(std::wstring(nonl), m_project.win(L"SafeModel\\NonL\\CAL_MID2Safe_NonL.F2K"));
  EXPECT_TRUE(fs::is_directory(m_project.native() + "/SafeModel/NonL"));

  GetDrawingPath(drawing);
  // The host edition is still 1, yet this folder carries no EU suffix and lies directly in the
  // project.
  EXPECT_EQ(std::wstring(drawing), m_project.win(L"基础施工图"));
}

TEST_F(ProjectFilesTest, NoProjectLeavesPathsUnchanged) {
  SetProjectPath(L"");
  // A marker text shows that the getters leave their argument alone instead of clearing it.
  CString path = L"keep";
  GetResultPath(path);
  GetMidDataPath(path);
  GetDrawingPath(path);
  GetResultArchivePath(path);
  EXPECT_EQ(std::wstring(path), L"keep");
  EXPECT_EQ(LoadGeneratedProject(), 0);
}

TEST_F(ProjectFilesTest, StatusFileWrittenAndReadPerEdition) {
  CBaseModel model;
  g_pCurModel = &model;
  for (const EditionCase& c : kEditions) {
    model.m_nCodeType = c.edition;
    g_bModelChanged = 0;
    g_bMeshOk = 1;
    g_bAnalysisDone = 1;
    WriteStatusFile();
    const std::string ini = m_project.read(std::string(c.folder) + "/dravo.ini");
    EXPECT_NE(ini.find("[Version]"), std::string::npos);
    EXPECT_NE(ini.find("Version=20191230"), std::string::npos);
    EXPECT_NE(ini.find("Flag=0"), std::string::npos);
    EXPECT_NE(ini.find("MeshOk=1"), std::string::npos);
    EXPECT_NE(ini.find("CalculateOK=1"), std::string::npos);

    // Each flag is set to the opposite of what was written, so a value that ReadStatusFile fails
    // to set shows up.
    g_bModelChanged = 1;
    g_bMeshOk = 0;
    g_bAnalysisDone = 0;
    ReadStatusFile();
    EXPECT_EQ(g_bModelChanged, 0);
    EXPECT_EQ(g_bMeshOk, 1);
    EXPECT_EQ(g_bAnalysisDone, 1);
  }
}

// Versions 20140710 and 20140711 enclose the limit: the older file counts like a missing one, so
// its CalculateOK=0 is ignored and done stays 1, while the newer one is read. Flag=1 forces mesh
// to 0 even with MeshOk=1, but CalculateOK is still taken from the file. A missing CalculateOK
// reads as 0.
TEST_F(ProjectFilesTest, StatusFileReadingRules) {
  struct Case {
    const char* ini;  // empty: no file
    int changed, mesh, done;  // expected, starting from changed 0, mesh 1, done 1
  };
  const Case cases[] = {
      {"", 1, 0, 1},  // missing file: model changed, analysis flag untouched
      {"[Version]\r\nVersion=20140710\r\n[ModelChange]\r\nFlag=0\r\nMeshOk=1\r\nCalculateOK=0\r\n", 1, 0, 1},
      {"[Version]\r\nVersion=20191230\r\n[ModelChange]\r\nFlag=1\r\nMeshOk=1\r\nCalculateOK=0\r\n", 1, 0, 0},
      {"[Version]\r\nVersion=20191230\r\n[ModelChange]\r\nFlag=0\r\nMeshOk=0\r\nCalculateOK=1\r\n", 0, 0, 1},
      {"[Version]\r\nVersion=20140711\r\n[ModelChange]\r\nFlag=0\r\nMeshOk=1\r\n", 0, 1, 0},
  };
  for (const Case& c : cases) {
    // The previous round's file must not answer for this one; in the first round there is nothing
    // to remove, which fs::remove reports without throwing.
    fs::remove(m_project.native() + "/基础计算及结果输出/dravo.ini");
    if (*c.ini) m_project.write("基础计算及结果输出/dravo.ini", c.ini);
    g_bModelChanged = 0;
    g_bMeshOk = 1;
    g_bAnalysisDone = 1;
    ReadStatusFile();
    EXPECT_EQ(g_bModelChanged, c.changed) << c.ini;
    EXPECT_EQ(g_bMeshOk, c.mesh) << c.ini;
    EXPECT_EQ(g_bAnalysisDone, c.done) << c.ini;
  }
}

TEST_F(ProjectFilesTest, DeleteOldResultsKeepsReadOnlyFilesAndFolders) {
  const std::string r = "基础计算及结果输出/";
  for (const char* f : {"QEL-F1.out", "QEL-F2.out", "QEL-Fpic.dwv", "dravo.result", "jcfsb.result", "dravo.vdb",
                        "dravo_1.vdb", "qlc1.dwv", "other.out"})
    m_project.write(r + f, "x");
  // A folder whose name looks like a result file: it has to survive together with its content.
  m_project.write(r + "QEL-Fdir.out/inner.txt", "x");
  m_project.write(r + "QEL-Fro.out", "x");
  // On POSIX a delete needs write permission on the folder, not on the file, so this file survives
  // only if DeleteOldResults respects the file's own permission.
  fs::permissions(m_project.native() + "/" + r + "QEL-Fro.out", fs::perms::owner_write, fs::perm_options::remove);

  DeleteOldResults();
  const std::map<std::string, bool> expected = {
      {"QEL-F1.out", false}, {"QEL-F2.out", false}, {"QEL-Fpic.dwv", false}, {"dravo.result", false},
      {"jcfsb.result", false}, {"dravo.vdb", false}, {"dravo_1.vdb", false}, {"qlc1.dwv", true},
      {"other.out", true}, {"QEL-Fdir.out/inner.txt", true}, {"QEL-Fro.out", true}};
  for (const auto& [name, kept] : expected) EXPECT_EQ(fs::exists(m_project.native() + "/" + r + name), kept) << name;

  // qlc1.dwv outlived the first call and is left to this one, so the two functions cover different
  // drawing files.
  DeleteResultDrawingFiles();
  EXPECT_FALSE(fs::exists(m_project.native() + "/" + r + "qlc1.dwv"));
}

// The return value tells how far the load came: 0 without any file, -1 with only Dravo_0.MDB, -3
// once Dravo_1.MDB is there too. Both files are empty, so their presence alone moves the result
// on.
TEST_F(ProjectFilesTest, GeneratedProjectNeedsItsFilesInOrder) {
  const std::string r = "基础计算及结果输出/";
  EXPECT_EQ(LoadGeneratedProject(), 0);
  m_project.write(r + "Dravo_0.MDB", "");
  EXPECT_EQ(LoadGeneratedProject(), -1);
  m_project.write(r + "Dravo_1.MDB", "");
  EXPECT_EQ(LoadGeneratedProject(), -3);
}

TEST_F(ProjectFilesTest, ProjectFolderFromTheModellingPlugin) {
  // Static, because a lambda that becomes a plain function pointer cannot capture; the test
  // changes the name through this variable between calls.
  static std::wstring s_dbName;
  auto getCurDbName = +[](wchar_t* buffer, int capacity) -> int {
    // wcscpy also writes the terminating null, so a name as long as the capacity no longer fits:
    // with 10 characters of room, 9 is the longest name.
    if (static_cast<int>(s_dbName.size()) >= capacity) return 1;
    std::wcscpy(buffer, s_dbName.c_str());
    return 0;
  };
  CString path = L"keep";
  // Any earlier registration is dropped first, so that the missing-module case does not depend on
  // what ran before.
  UnregisterStandInModule(L"dravo.dll");
  EXPECT_EQ(GetProjectPath(path), 0);  // modelling plug-in missing

  RegisterStandInModule(L"dravo.dll", {{"GetCurDbName", reinterpret_cast<void*>(getCurDbName)}});
  s_dbName = L"";
  EXPECT_EQ(GetProjectPath(path), 0);  // no model open
  EXPECT_EQ(std::wstring(path), L"keep");
  s_dbName = L"Z:\\work\\proj\\Dravo_0.MDB";
  EXPECT_EQ(GetProjectPath(path), 1);
  // The path is cut at the last backslash, which goes away together with the file name.
  EXPECT_EQ(std::wstring(path), L"Z:\\work\\proj");
  s_dbName = L"Dravo_0.MDB";  // no backslash: an empty folder, still found
  EXPECT_EQ(GetProjectPath(path), 1);
  EXPECT_TRUE(path.IsEmpty());
  // The registration is global and would otherwise reach later tests. The checks above are
  // EXPECTs, which do not leave the test early, so a failed one does not skip this.
  UnregisterStandInModule(L"dravo.dll");
}

}  // namespace
