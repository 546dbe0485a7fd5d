// Punching sheets of a raft whose opening takes the slab from under a column: no critical section
// forms, so no sheet is written and the command says why; a column beside the opening keeps its sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "common/ReportText.h"
#include "drawing/CZiziRedave.h"
#include "drawing/CBasePrinter.h"
#include "shell/ReportCommands.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "winapi/Headless.h"

namespace raft_opening_sheet_test {

namespace fs = std::filesystem;

// The raft example with `extra`'s rows, analysed by the host and loaded as the current model.
struct AnalysedRaftVariant {
  AnalysedRaftVariant(void (*extra)(fixtures::ModelDbBuilder&, int), int edition = 0) : edition(edition) {
    const fs::path project = fs::path(copy.native()) / "raft";
    fs::create_directories(project);
    if (!fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"), extra))
      return;
    folder = project;
    if (edition != 0) TakeCombinationsAsMadeFor(project.string(), edition);
    const std::string script = project.string() + "/run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
    const char* code = edition == 1 ? "--code ec " : edition == 2 ? "--code aci " : "";
    int status = -1;
    output = RunVeza(std::string(code) + "--project " + project.string() + " --script " + script, status);
    VezaSetBuildingCodeType(edition);
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
    loaded = status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  ~AnalysedRaftVariant() {
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
    VezaSetBuildingCodeType(0);
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(folder / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int edition;
  TempDir copy;
  fs::path folder;
  std::string output;
  bool loaded = false;
};

// An entity of the plan drawing on a layer, carrying one data set.
std::uint64_t TaggedEntity(const wchar_t* layerName, const wchar_t* set, std::initializer_list<int> items) {
  huxLayer layer;
  layer.SetName(layerName);
  std::uint64_t layerId = 0, id = 0;
  GraphicFunc::SetLayer(layer, 1, &layerId);
  GraphicFunc::SetCurrentLayer(layerId);
  GraphicFunc::AddCircle2d(0.0, 0.0, 100.0, &id);
  huxXDataArray data;
  for (int i : items) data.Add(huxXData(i));
  GraphicFunc::SetXDatasetAt(id, set, data);
  return id;
}

struct LogLines {
  LogLines() {
    headless::SetLogSink([this](const std::wstring& l) { lines.push_back(ReportText(l.c_str())); });
  }
  ~LogLines() { headless::SetLogSink({}); }
  bool Has(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  std::vector<std::string> lines;
};

// Z-2 of "raft" (600 × 600 at (6000, 6000)) inside a 1000 mm square opening: no slab under it, so no critical
// section and no sheet under any edition; Z-1 at (0, 6000) keeps its sheet.
TEST(RaftOpeningSheet, ColumnInAnOpeningGetsNoSheetAndSaysWhy) {
  for (int edition : {0, 1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedRaftVariant ex(
        [](fixtures::ModelDbBuilder& b, int raft) {
          b.AddRaftRegion(raft, 1, 0, -1.6, {{5500, 5500}, {6500, 5500}, {6500, 6500}, {5500, 6500}});
        },
        edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    if (g_pDrawer != nullptr) g_pDrawer->printer->nDrawKind = 608;
    const char* folder = edition == 1 ? "基础计算及结果输出EU/" : edition == 2 ? "基础计算及结果输出US/" : "基础计算及结果输出/";
    const char* file = edition == 1 ? "QEL-F单柱冲切、直剪计算书.out" : "QEL-F单柱冲板计算书.out";
    for (int column : {2, 1}) {
      SCOPED_TRACE(column);
      GraphicFunc::ClearCurrentMdl();
      GraphicFunc::OpenCurrentDB(1);
      const std::uint64_t id = TaggedEntity(L"砼柱", L"STPLAN", {11, column});
      GraphicFunc::CloseCurrentDB();
      fs::remove(ex.folder / folder / file);
      headless::ClearAnswers();
      headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
      LogLines log;
      const unsigned failures = headless::FailureCount();
      Cmd_OneColumnPunchTxt();
      if (column == 2) {
        EXPECT_EQ(headless::FailureCount(), failures + 1);
        EXPECT_TRUE(log.Has("Z-2: 其下无筏板")) << testing::PrintToString(log.lines);
        EXPECT_FALSE(fs::exists(ex.folder / folder / file));
      } else {
        EXPECT_EQ(headless::FailureCount(), failures);
        EXPECT_NE(ex.Read(std::string(folder) + file).find("Z-1"), std::string::npos);
      }
    }
    headless::ClearAnswers();
  }
}

}  // namespace raft_opening_sheet_test
