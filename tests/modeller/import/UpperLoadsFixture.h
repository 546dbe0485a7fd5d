/*
 * Base for the storey and results-file tests, which share one import context and process-wide load
 * globals. SetUp and TearDown both reset those globals, so no test sees another's state. A test
 * adds its nodes first, because that step also opens the wall-load arrays, then places loads
 * directly or writes a results file and imports it. Placed values and captured log lines are read
 * back through small helpers.
 */
#pragma once
// A project folder made current for the results file, the log captured, the load globals cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loads/UpperResultsBuilder.h"
#include "entities/PluginLoadModel.h"
#include "precalc/ClassUpperImport.h"
#include "platform/winapi/TempDir.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"

class UpperLoadsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t buffer[4096] = {};
    GetCurrentDirectoryW(4096, buffer);
    m_previous = buffer;
    ASSERT_TRUE(SetCurrentDirectoryW(dir.win().c_str()));
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    qelcad::Reset();
    ReleasePluginLoadModel();
    g_DataSource.m_dwContenSFW = 1;
    g_UserCases.Clear();
    g_PreCalLoadComb.Reset();
    std::fill(std::begin(g_LoadCaseUsed), std::end(g_LoadCaseUsed), 0);
    ctx.AllocImportArrays();
    ctx.mode = 1;
  }
  void TearDown() override {
    ctx.FreeImportArrays();
    // The sink captures this, so it goes before the fixture and its log are destroyed.
    headless::SetLogSink({});
    SetCurrentDirectoryW(m_previous.c_str());
    ReleasePluginLoadModel();
    g_DataSource.m_dwContenSFW = 1;
    qelcad::Reset();
  }
  /// Nodes at the points (mm) and the wall-load arrays opened.
  void Nodes(const std::vector<std::pair<double, double>>& points) {
    for (const auto& [x, y] : points) {
      UpNode n;
      n.x = x;
      n.y = y;
      ASSERT_TRUE(ctx.AddNode(n));
    }
    ctx.AllocWallLoadArrays();
  }
  // Sets bit 1 and keeps bit 0: 1 | 2 = 3.
  void UseSuperstructureCombinations() { g_DataSource.m_dwContenSFW |= 2u; }
  void Write(const UpperResultsBuilder& b) { ASSERT_TRUE(b.WriteInto(dir.native())); }
  int Count(const std::wstring& part) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::wstring& l) {
      return l.find(part) != std::wstring::npos;
    }));
  }
  // Components of a node run N, Mx, My, Qx, Qy; wall-load records use Mx, My, N, Qx, Qy.
  float NodeLoad(int node, int component, int slot) const {
    return ctx.nodes[static_cast<std::size_t>(node)].loads.v[component][slot];
  }

  TempDir dir;
  ClassUpperImport ctx;
  std::vector<std::wstring> log;

 private:
  std::wstring m_previous;
};
