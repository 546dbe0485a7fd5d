#pragma once
// An example project read into the working drawing, for the edit and delete commands run with
// scripted picks and panel answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

class EditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  /// The example copied to the temporary folder and read into the drawing; settings (an INI text)
  /// are written to its settings file first.
  void ReadExample(const char* name, const std::string& settings = "") {
    folder = dir.native() + "/" + name;
    CopyExample(name, folder);
    if (!settings.empty()) std::ofstream(folder + "/Dravo_0") << settings;
    SetWorkFolder(CString(dir.win(std::wstring(name, name + std::strlen(name))).c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();  // the members shown, so that picks find them
  }
  /// The settings file as its bytes.
  std::string SettingsText() const {
    std::ifstream in(folder + "/Dravo_0");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  template <class T>
  static std::vector<T*> All(int kind) {
    std::vector<T*> list;
    if (const w3nDbGroup* g = GetMemberGroup(kind))
      for (const w3nUniqueID& id : g->Members())
        if (T* t = BlockAs<T>(id)) list.push_back(t);
    return list;
  }
  static V_qelAppNode* NodeAt(double x, double y) {
    for (V_qelAppNode* n : All<V_qelAppNode>(kKindNode))
      if (std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static void Panel(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Dialog, answer); }
  TempDir dir;
  std::string folder;
  std::vector<std::wstring> log;
};
