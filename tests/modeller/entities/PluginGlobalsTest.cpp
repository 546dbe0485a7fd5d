// The plug-in's accessors: the project path name handed to the host and the one load model.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "data/clsJcModelDb.h"
#include "entities/PluginGlobals.h"
#include "examples/ModelDbBuilder.h"
#include "loads/JCLoadModel.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "winapi/PathMap.h"

namespace plugin_globals_test {

TEST(PluginGlobals, ProjectPathNameIsTheFolderAndTheModelNameLessItsSuffix) {
  const CString folder = g_WorkPath, model = g_ModelName;
  g_WorkPath = L"D:\\工程\\house";
  g_ModelName = L"house_F";
  EXPECT_EQ(GetProjectWorkPath(), L"D:\\工程\\house");
  EXPECT_EQ(GetModelName(), L"house_F");
  EXPECT_EQ(GetProjectPathName(), L"D:\\工程\\house\\house");
  g_ModelName = L"ab";
  EXPECT_EQ(GetProjectPathName(), L"D:\\工程\\house\\");
  g_WorkPath = folder;
  g_ModelName = model;
}

// Made before a model database is set, the load model stays without cases until it is released.
TEST(PluginGlobals, LoadModelMadeWithoutDatabaseStaysEmptyUntilReleased) {
  TempDir dir;
  fixtures::ModelDbBuilder b;
  ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
  ASSERT_TRUE(b.Finish());
  const CString path = dir.win(L"Dravo_0.MDB").c_str();
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(path, 0), 1);
    zorDAODatabase& raw = *db.GetDatabase();
    ASSERT_TRUE(raw.Execute(L"delete * from LoadV2_LoadCase"));
    for (int i = 0; i < 2; ++i) {
      CString sql;
      sql.Format(L"insert into LoadV2_LoadCase (nIndex, nID, nLDKind, nLDCaseID, nLDCaseOld, nXFC, strName, nDwFlag) "
                 L"values (%d, %d, 1, %d, %d, 0, 'case', 0)",
                 i, i, i, i + 101);
      ASSERT_TRUE(raw.Execute(sql));
    }
    db.Close();
  }
  const CString kept = g_CurDbName;
  ReleasePluginLoadModel();
  g_CurDbName.Empty();
  JCLoadModel* first = GetPluginLoadModel();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->m_vecLoadCase.empty());
  g_CurDbName = path;
  EXPECT_EQ(GetPluginLoadModel(), first);
  EXPECT_TRUE(first->m_vecLoadCase.empty());
  ReleasePluginLoadModel();
  EXPECT_EQ(GetPluginLoadModel()->m_vecLoadCase.size(), 2u);
  ReleasePluginLoadModel();
  g_CurDbName = kept;
}

}  // namespace plugin_globals_test
