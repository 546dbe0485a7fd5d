// Viewer, reference-drawing, folder and help commands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LogLines.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisStatus.h"
#include "shell/ViewerCommands.h"
#include "shell/ViewerLibrary.h"
#include "shell/ZoroZari_PluginEntry.h"
#include "viewers/ViewerInterfaces.h"
#include "viewers/ZudDrawer.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace {

// What the stand-in viewers were asked, in order.
std::vector<std::wstring> g_viewerCalls;

// Records each call as one line of text, so a test can compare the whole conversation with the
// viewer, order included, against a list of strings. The recorders write to a global list because
// the viewers are created and deleted by the code under test, and the calls must outlive them.
class CRecordingModelViewer final : public IModelViewer {
 public:
  int AddModel(const wchar_t* name, const wchar_t* path) override {
    g_viewerCalls.push_back(std::wstring(L"add ") + name + L" " + path);
    return 0;
  }
  int Show(const wchar_t* name, int mode) override {
    g_viewerCalls.push_back(std::wstring(L"show ") + name + L" " + std::to_wstring(mode));
    return 0;
  }
  int Close() override {
    g_viewerCalls.push_back(L"close");
    return 0;
  }
};

// Plays a mesh viewer that cannot open its file, which sends the command down its error path:
// open, error text, close, release.
class CRecordingMeshViewer final : public IMeshViewer {
 public:
  int Open(const char* path, int, int) override {
    // The path arrives as narrow text, so only its length in bytes is recorded; the test compares
    // it with the UTF-8 length of the expected path.
    g_viewerCalls.push_back(L"open " + std::to_wstring(std::string(path).size()));
    return -1;
  }
  const wchar_t* ErrorText(wchar_t* path) override {
    g_viewerCalls.push_back(std::wstring(L"error ") + path);
    return L"";
  }
  int Close() override {
    g_viewerCalls.push_back(L"close");
    return 0;
  }
};

void* GetModelViewer(const char* name) {
  g_viewerCalls.push_back(L"get " + std::wstring(name, name + std::char_traits<char>::length(name)));
  // The pointer crosses the library boundary as void*, so it is converted to the interface first.
  // The receiver can only cast it back to that same type, and the address has to be right for it.
  return static_cast<IModelViewer*>(new CRecordingModelViewer());
}
void ReleaseModelViewer(void* v) {
  g_viewerCalls.push_back(L"release");
  // The casts run in the reverse order of GetModelViewer: void* back to the interface it was made
  // from, then down to the class that was created.
  delete static_cast<CRecordingModelViewer*>(static_cast<IModelViewer*>(v));
}
void* GetMeshViewer(const char*) {
  g_viewerCalls.push_back(L"get");
  return static_cast<IMeshViewer*>(new CRecordingMeshViewer());
}
void ReleaseMeshViewer(void* v) {
  g_viewerCalls.push_back(L"release");
  delete static_cast<CRecordingMeshViewer*>(static_cast<IMeshViewer*>(v));
}

// Points the global model and drawer at members of the fixture and collects the log. Viewer
// libraries are not registered by default, so a test without StandInModelViewer() or its own
// registration runs as if the library were absent.
class ViewerCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    g_viewerCalls.clear();
    SetProjectPath(m_project.win().c_str());
    // Read after the project path is set, since the tests build the expected viewer input paths
    // from it.
    GetMidDataPath(m_mid);
    g_pCurModel = &m_model;
    g_pDrawer = &m_drawer;
    // Starts at 0 so that a test can tell whether the command asked for a redraw.
    g_bRedrawAll = 0;
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    UnregisterStandInModule(L"VEVIRA.dll");
    UnregisterStandInModule(L"Plexvu.dll");
    // Both globals point into this fixture and would dangle once it is destroyed.
    g_pCurModel = nullptr;
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
    SetProjectPath(L"");
  }
  static void StandInModelViewer() {
    // The exports are looked up by name, so these strings must match the ones the viewer loader
    // asks for.
    RegisterStandInModule(L"VEVIRA.dll", {{"GetVEVIraInterface", reinterpret_cast<void*>(&GetModelViewer)},
                                          {"ReleaseVEVIraInterface", reinterpret_cast<void*>(&ReleaseModelViewer)}});
  }
  bool Logged(const std::wstring& line) const {
    return LogHas(m_log, line);
  }

  TempDir m_project;
  CString m_mid;
  CBaseModel m_model;
  CZiziRedave m_drawer;
  std::vector<std::wstring> m_log;
};

// One tie beam and no waterproof slab: the base model alone, from the older driver's input.
TEST_F(ViewerCommands, ModelViewerTakesOnlyTheBaseModelWithOneTieBeam) {
  StandInModelViewer();
  m_model.m_aLaliang.Add(new CLaliang());
  Cmd_DrawFM();
  const std::wstring base = std::wstring(m_mid.GetString()) + L"\\DLG_MID.dat";
  const std::vector<std::wstring> shown = {L"get base_drawFModel", L"add 基本模型 " + base, L"show 基本模型 0"};
  EXPECT_EQ(g_viewerCalls, shown);
  EXPECT_EQ(g_bRedrawAll, 1);
  // The host releases the viewer when the command's life ends.
  vezahost::RunCommandLifeCleaners();
  std::vector<std::wstring> released = shown;
  released.push_back(L"close");
  released.push_back(L"release");
  EXPECT_EQ(g_viewerCalls, released);
}

TEST_F(ViewerCommands, ModelViewerTakesTheSlabAndTieBeamModels) {
  StandInModelViewer();
  // With 1 the base model is read from CAL_MID.dat; the tests that leave the method alone get
  // DLG_MID.dat.
  m_model.m_pCalPara->CALMETHOD = 1;
  auto* slab = new CRaft();
  // The value -2 marks this raft as the waterproof slab, which adds the 防水板模型 entry.
  slab->nMainRaftId = -2;
  m_model.m_aRaft.Add(slab);
  m_model.m_aLaliang.Add(new CLaliang());
  // The second tie beam is what brings in the 拉梁模型 entry; with a single one the test above sees
  // only the base model.
  m_model.m_aLaliang.Add(new CLaliang());
  Cmd_DrawFM();
  const std::wstring mid = m_mid.GetString();
  const std::vector<std::wstring> expected = {
      L"get base_drawFModel", L"add 基本模型 " + mid + L"\\CAL_MID.dat", L"add 防水板模型 " + mid + L"\\FSB_MID.dat",
      L"add 拉梁模型 " + mid + L"\\LaLiangFixEnd_MID.dat", L"show 基本模型 0"};
  EXPECT_EQ(g_viewerCalls, expected);
  vezahost::RunCommandLifeCleaners();
}

TEST_F(ViewerCommands, MissingViewerOrModelDoesNothing) {
  Cmd_DrawFM();  // no library
  EXPECT_EQ(g_bRedrawAll, 0);
  vezahost::RunCommandLifeCleaners();
  StandInModelViewer();
  g_pCurModel = nullptr;
  Cmd_DrawFM();
  vezahost::RunCommandLifeCleaners();
  // All three calls come from the second run. The viewer is fetched before the missing model is
  // noticed, so it still has to be closed and released, but nothing is added or shown.
  const std::vector<std::wstring> expected = {L"get base_drawFModel", L"close", L"release"};
  EXPECT_EQ(g_viewerCalls, expected);
  EXPECT_EQ(g_bRedrawAll, 0);
  g_pCurModel = nullptr;
  Cmd_VTK();
  EXPECT_EQ(g_pVtkViewer, nullptr);
}

// Through the host the model viewer stays open after its command, so that what it shows outlives
// the command; its life ends when the next command starts, and the last one's with the session.
TEST_F(ViewerCommands, ModelViewerReleasedWhenTheNextCommandStarts) {
  StandInModelViewer();
  m_model.m_aLaliang.Add(new CLaliang());
  // The framework is emptied first, so the plugin's own registration is the only source of the
  // commands that ExecuteTopLevel finds.
  kovcmd::ResetFramework();
  g_thePlugin.RegisterCommands();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"ZoroZari_DrawFM"), kovcmd::RunStatus::Ok);
  const std::wstring base = std::wstring(m_mid.GetString()) + L"\\DLG_MID.dat";
  const std::vector<std::wstring> shown = {L"get base_drawFModel", L"add 基本模型 " + base, L"show 基本模型 0"};
  EXPECT_EQ(g_viewerCalls, shown);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"ZoroZari_DrawFM"), kovcmd::RunStatus::Ok);
  std::vector<std::wstring> calls = shown;
  // The first viewer's close and release come before the second "get", so two model viewers are
  // never open together.
  calls.push_back(L"close");
  calls.push_back(L"release");
  calls.insert(calls.end(), shown.begin(), shown.end());
  EXPECT_EQ(g_viewerCalls, calls);
  // The count of 1 shows that only the second run's cleaner was left; the first was used up when
  // the second command started.
  EXPECT_EQ(vezahost::RunCommandLifeCleaners(), 1);
  calls.push_back(L"close");
  calls.push_back(L"release");
  EXPECT_EQ(g_viewerCalls, calls);
  g_thePlugin.UnregisterCommands();
}

// Run twice through the host: each viewer is released at the end of its own command.
TEST_F(ViewerCommands, MeshViewerTwiceReleasesTheFirstBeforeTheSecondLoads) {
  RegisterStandInModule(L"Plexvu.dll", {{"GetPlexvuInterface", reinterpret_cast<void*>(&GetMeshViewer)},
                                        {"ReleasePlexvuInterface", reinterpret_cast<void*>(&ReleaseMeshViewer)}});
  kovcmd::ResetFramework();
  g_thePlugin.RegisterCommands();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"ZoroZari_VTK"), kovcmd::RunStatus::Ok);
  // The failed open must not leave a pointer to a viewer that has already been released.
  EXPECT_EQ(g_pVtkViewer, nullptr);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"ZoroZari_VTK"), kovcmd::RunStatus::Ok);
  g_thePlugin.UnregisterCommands();
  const std::wstring path = std::wstring(m_mid.GetString()) + L"\\DLG_MID.dat";
  const std::wstring open = L"open " + std::to_wstring(WideToUtf8(path).size());
  const std::vector<std::wstring> once = {L"get", open, L"error " + path, L"close", L"release"};
  std::vector<std::wstring> twice = once;
  // Two complete sequences back to back: if the first viewer outlived its command, the second
  // "get" would come before the first "release".
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(g_viewerCalls, twice);
  EXPECT_EQ(g_pVtkViewer, nullptr);
}

TEST_F(ViewerCommands, ReferenceIsKeptThenCleared) {
  // A reference drawing of one line.
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLine2d(0, 0, 1000, 0);
  GraphicFunc::CloseCurrentDB();
  const std::wstring file = m_project.win(L"ref.dwv");
  ASSERT_EQ(GraphicFunc::SaveAs(file.c_str()), 0);
  // Empties the drawing after saving, so that count() later sees only what the reference insertion
  // brings in.
  GraphicFunc::ClearCurrentMdl();
  auto count = [] {
    huxSelection all;
    GraphicFunc::FilterEntities(all);
    return all.size();
  };

  // The prompt answer is the file, a semicolon and the insertion point as x,y.
  headless::PushAnswer(headless::Kind::Prompt, L"nothing-here.dwv;5,5");  // fails: drawer unchanged
  Cmd_InsertReference();
  EXPECT_TRUE(m_drawer.strRefPath.IsEmpty());

  headless::PushAnswer(headless::Kind::Prompt, file + L";100,200");
  Cmd_InsertReference();
  EXPECT_EQ(std::wstring(m_drawer.strRefPath.GetString()), file);
  EXPECT_DOUBLE_EQ(m_drawer.ptRef1.x, 100.0);
  EXPECT_DOUBLE_EQ(m_drawer.ptRef1.y, 200.0);
  // The answer gives only a file and a point, so these three hold the values used when nothing
  // else is entered.
  EXPECT_DOUBLE_EQ(m_drawer.dRef1, 1.0);
  EXPECT_DOUBLE_EQ(m_drawer.dRef2, 0.0);
  EXPECT_DOUBLE_EQ(m_drawer.dRef3, 1.0);
  EXPECT_EQ(count(), 1u);

  Cmd_ClearReference();
  EXPECT_TRUE(m_drawer.strRefPath.IsEmpty());
  EXPECT_EQ(count(), 0u);
  // The emptied path is what keeps a cleared reference from coming back with the next redraw.
  m_drawer.InsertRefDrawing();  // what every redraw does
  EXPECT_EQ(count(), 0u);
}

TEST_F(ViewerCommands, FolderHelpAndNotesAreOpenedByTheShell) {
  CString result, exe;
  GetResultPath(result);
  GetExeFolder(exe);
  Cmd_OpenJcFolder();
  Cmd_FAQ();
  Cmd_CheckVersion();
  EXPECT_TRUE(Logged(L"[shell] open explorer " + std::wstring(result.GetString())));
  EXPECT_TRUE(Logged(L"[help] " + std::wstring(exe.GetString()) + L"\\qeljc\\VAROZ.chm command 0"));
  EXPECT_TRUE(Logged(L"[shell] open notepad.exe " + std::wstring(exe.GetString()) + L"\\qeljc\\QEL-F更新说明.txt"));
  Cmd_OpenLineWidth();
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
  Cmd_CloseLW();
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 0);
}

TEST_F(ViewerCommands, ContourLegendFromThePileValues) {
  // Gives each pile a single case result with the value in slot 0, which is what the contour is
  // drawn from.
  auto addPile = [this](double x, double y, double value) {
    auto* p = new CPile();
    p->m_pt = gePoint2d(x, y);
    auto* r = new CPileResult();
    r->dValue[0] = value;
    p->m_aCaseResult.Add(r);
    m_model.m_aPile.Add(p);
  };
  addPile(0, 0, 100.0);
  addPile(6000, 4000, 300.0);
  Cmd_RunZudInterface();  // no raft: nothing
  std::uint64_t frame = 0, bands = 0, texts = 0;
  // Layer number 0 means that no legend has been drawn yet.
  zudInterface::GetLegendLayerID(frame, bands, texts);
  EXPECT_EQ(texts, 0u);

  m_model.m_aRaft.Add(new CRaft());
  Cmd_RunZudInterface();
  zudInterface::GetLegendLayerID(frame, bands, texts);
  ASSERT_NE(texts, 0u);
  huxSelection onTexts{hucEntOnLayer(texts)};
  GraphicFunc::FilterEntities(onTexts);
  EXPECT_EQ(onTexts.size(), 10u);  // ten bands from 100 to 300, each with its lower bound
  // Clears the first contour, so that the last count covers only what the third run draws.
  GraphicFunc::ClearCurrentMdl();

  // One pile without results is enough to stop the whole contour, although the other two still
  // have values.
  m_model.m_aPile.Add(new CPile());
  Cmd_RunZudInterface();  // a pile without results: nothing drawn
  huxSelection all;
  GraphicFunc::FilterEntities(all);
  EXPECT_EQ(all.size(), 0u);
}

}  // namespace
