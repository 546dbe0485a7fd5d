// A private folder, or a copy of a built example's model database in one, as the calculation's work
// folder; the previous work folder comes back after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"

// The calculation model and its strips read from the work folder's database; false when the model cannot be
// opened. The caller frees the strips and releases the model.
inline bool LoadCalStrips(ClassCalData& data, zorDAODatabase& db) {
  if (!data.LoadCalModel(db)) return false;
  data.AllocCalStrips(120, 20);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefTJ(rs);
    data.ReadCalAppTJ(rs);
  }
  data.ResolveCalStrips();
  return true;
}

class WorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_WorkPath;
    g_WorkPath = CString(dir.win(L"").c_str());
    SetWorkPathBuffer();
    g_CalPara = FoundationParams();
  }
  void TearDown() override {
    g_WorkPath = saved;
    SetWorkPathBuffer();
  }
  void Execute(const wchar_t* sql) {
    zorDAODatabase edit;
    ASSERT_TRUE(edit.Open(CString(dir.win(L"Dravo_0.mdb").c_str())));
    ASSERT_TRUE(edit.Execute(sql)) << std::wstring(sql);
    edit.Close();
  }

  TempDir dir;
  CString saved;
};

class ExampleWorkFolder : public WorkFolderTest {
 protected:
  explicit ExampleWorkFolder(const char* example) : example_(example) {}

  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/" + example_ + "/Dravo_0.MDB", dir.native() + "/Dravo_0.mdb");
    WorkFolderTest::SetUp();
  }

 private:
  std::string example_;
};
