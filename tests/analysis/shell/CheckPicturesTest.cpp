// Cached check pictures and the interactive result tools on a small model.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "shell/DrawingCommands.h"
#include "drawing/SavedDrawings.h"
#include "fea/CFeaBeam.h"
#include "framework/CommandFunc.h"
#include "framework/DraftingAids.h"
#include "graphics/DrawingDatabase.h"
#include "session/ProjectFiles.h"
#include "members/pile/CSettlePoint.h"
#include "model/CLoadComb.h"
#include "session/AnalysisStatus.h"
#include "drawing/CBasePrinter.h"
#include "shell/CheckPictures.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace check_pictures_test {

namespace fs = std::filesystem;

namespace {

// Gives each test an empty project folder, a fresh current drawing and its own drawer. Commands
// are called directly, and the tests judge them by the drawer's fullDrawings count, the printer's
// nDrawKind, the saved files and the log.
class CheckPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this fixture side by side.
    project = fs::path(BuildDir()) / "test-output" / "check-pictures" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A picture left by an earlier run would be reopened instead of drawn, and the fullDrawings
    // counts would come out too low.
    fs::remove_all(project);
    fs::create_directories(project);
    SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
    drawing::Current().Reset();
    kovcmd::ResetFramework();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    g_bRedrawAll = 0;
    g_pDrawer = &drawer;
  }
  void TearDown() override {
    // The drawer is a fixture member, so the global pointer must not outlive the test.
    g_pDrawer = nullptr;
    headless::SetLogSink({});
    headless::ClearAnswers();
    SetProjectPath(CString());
    g_arrSettlePoint.DeepRemoveAll();
  }
  // SavedDrawingPath gives a Windows path below the project set in SetUp; it is mapped back to a
  // native one so that std::filesystem can find the file.
  fs::path ResultFile(int kind) const {
    return fs::path(ToNativePath(SavedDrawingPath(kind).GetString()));
  }
  // A settlement point is a CFeaBeam in the model's beam array, marked by m_bSettlePoint.
  // Coordinates and settlement are in mm.
  void AddSettlePoint(double x, double y, double settle) {
    auto* b = new CFeaBeam();
    b->m_bSettlePoint = 1;
    b->m_pt = gePoint2d(x, y);
    b->m_dSettle = settle;
    model.M().m_aFeaBeam.Add(b);
  }
  // Keeps the order of the entities, which the tests rely on when they compare by index. The
  // pointers refer into the current drawing, so use them before it is reset or changed.
  std::vector<const drawing::Entity*> Texts() const {
    std::vector<const drawing::Entity*> out;
    for (const auto& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::Text) out.push_back(&e);
    return out;
  }
  fs::path project;
  std::vector<std::wstring> log;
  // Declared before the drawer, so the model is constructed first and destroyed after it.
  MainModelScope model;
  CZiziRedave drawer;
};

TEST_F(CheckPicturesTest, SecondPilePunchReopensTheSavedPictureAndANewGenerationEmptiesTheCache) {
  Cmd_PilePunch();
  EXPECT_EQ(drawer.fullDrawings, 1);
  const fs::path file = ResultFile(604);
  EXPECT_EQ(file.filename().string(), std::string("QEL-F桩冲切图.dwv"));
  ASSERT_TRUE(fs::is_regular_file(file));
  // Both printers are moved off the picture, so the 604 found below must come from reopening the
  // file and not from the first call.
  drawer.printer->SetOption_BaseModel();
  drawer.savedPrinter->SetOption_BaseModel();

  Cmd_PilePunch();
  EXPECT_EQ(drawer.fullDrawings, 1);  // reopened, not drawn
  EXPECT_EQ(drawer.printer->nDrawKind, 604);
  EXPECT_EQ(drawer.savedPrinter->nDrawKind, 604);

  // With the cached file deleted, the next call has to draw again, which takes fullDrawings from 1
  // to 2 and writes the file anew.
  DeleteOldResults();
  EXPECT_FALSE(fs::exists(file));
  Cmd_PilePunch();
  EXPECT_EQ(drawer.fullDrawings, 2);
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(CheckPicturesTest, WaterproofSlabPunchingPicturesKeepTheirOwnFiles) {
  Cmd_DrawFsbPunch();
  Cmd_DrawFsbPunch_BotPier();
  EXPECT_EQ(drawer.fullDrawings, 2);
  EXPECT_EQ(ResultFile(921).filename().string(), std::string("QEL-F防水板冲切图.dwv"));
  EXPECT_TRUE(fs::is_regular_file(ResultFile(921)));
  EXPECT_EQ(ResultFile(922).filename().string(), std::string("QEL-F防水板冲切图(下柱墩反向冲切).dwv"));
  EXPECT_TRUE(fs::is_regular_file(ResultFile(922)));
  EXPECT_EQ(drawer.printer->nDrawKind, 922);
  // Picture 922 was drawn in between, yet 921 comes back from its own file: the count stays at 2
  // and only nDrawKind changes. With one shared file the wrong picture would open.
  Cmd_DrawFsbPunch();
  EXPECT_EQ(drawer.fullDrawings, 2);
  EXPECT_EQ(drawer.printer->nDrawKind, 921);
}

TEST_F(CheckPicturesTest, SettlementDifferenceOnlyOnTheSettlementContour) {
  AddSettlePoint(0, 0, 20.0);
  drawer.printer->SetOption_BaseModel();
  headless::PushAnswer(headless::Kind::Pick, L"0,0;3000,4000");
  Cmd_DrawCjCha();
  EXPECT_EQ(log, std::vector<std::wstring>{L"当前视图中该命令无效!"});
  // The pick is still queued, which shows that the command checks the view before it asks for
  // points.
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
  EXPECT_TRUE(drawing::Current().entities.empty());
  EXPECT_EQ(g_arrSettlePoint.GetSize(), 0);
}

// Hand values: settlements 20 and 35 mm at (0, 0) and (3000, 4000); length 5000 mm, difference 15 mm,
// relative 15 / 5000 = 0.3 %. The text turns to read left to right: 53.13° either way.
TEST_F(CheckPicturesTest, SettlementDifferenceWritesBothSettlementsLengthAndDifferences) {
  AddSettlePoint(0, 0, 20.0);
  AddSettlePoint(3000, 4000, 35.0);
  drawer.textSize = 400.0;
  // About 0.9273 rad. Picking the points in reverse gives a direction of -126.87°, which the
  // command must turn by 180° to reach the same angle.
  const double turned = std::atan2(4000.0, 3000.0);
  struct Case {
    const wchar_t* line;
    std::vector<std::wstring> texts;
  };
  // Reversing the picks swaps the first two texts only; the difference is absolute, so it stays
  // 15.0 and not -15.0.
  const Case cases[] = {
      {L"0,0;3000,4000", {L"20.0(mm)", L"35.0(mm)", L"距离:5000.0(mm)", L"绝对差:15.0(mm),相对差:0.30000%"}},
      {L"3000,4000;0,0", {L"35.0(mm)", L"20.0(mm)", L"距离:5000.0(mm)", L"绝对差:15.0(mm),相对差:0.30000%"}},
  };
  for (const Case& c : cases) {
    // Narrowing character by character works because the pick lines hold only ASCII digits, commas
    // and semicolons.
    SCOPED_TRACE(std::string(c.line, c.line + std::wcslen(c.line)));
    // Without the reset the second case would also count the four texts of the first.
    drawing::Current().Reset();
    drawer.printer->SetOption_SettleZud();
    // Cleared per case, so the 1 expected below is set by this call.
    g_bRedrawAll = 0;
    headless::PushAnswer(headless::Kind::Pick, c.line);
    Cmd_DrawCjCha();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[i]->text, c.texts[i]);
      // Half of the drawer's textSize: 400 / 2 = 200.
      EXPECT_DOUBLE_EQ(texts[i]->height, 200.0);
      EXPECT_NEAR(texts[i]->angle, turned, 1e-9);
      // Index 2 is the length text, the one whose alignment differs from the other three.
      EXPECT_EQ(texts[i]->align, i == 2 ? 17 : 49);
    }
    EXPECT_EQ(g_bRedrawAll, 1);
    // The global point array must be empty again after the command, or a later call would start
    // with points from this one.
    EXPECT_EQ(g_arrSettlePoint.GetSize(), 0);
  }
}

TEST_F(CheckPicturesTest, SettlementDifferenceCancelledOrWithoutPointsRestoresTheDraftingAids) {
  drawer.printer->SetOption_SettleZud();
  // The three aids get mixed values, so a command that simply switched them all on or all off at
  // the end would fail here.
  kovcmd::SetObjectSnap(1);
  kovcmd::SetObjectTrack(0);
  kovcmd::SetPolarTrack(1);
  Cmd_DrawCjCha();  // no pick answer: cancelled
  headless::PushAnswer(headless::Kind::Pick, L"0,0;100,0");
  Cmd_DrawCjCha();  // no settlement points
  EXPECT_EQ(kovcmd::GetObjectSnap(), 1);
  EXPECT_EQ(kovcmd::GetObjectTrack(), 0);
  EXPECT_EQ(kovcmd::GetPolarTrack(), 1);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(CheckPicturesTest, WaterproofLoadEditsOnlyInTheirOwnLoadPicture) {
  // Kind 904 is none of the three load pictures, so each command logs its own refusal.
  drawer.printer->nDrawKind = 904;
  headless::PushAnswer(headless::Kind::Prompt, L"12.5");
  Cmd_ModifyFsbDeadLoad();
  Cmd_ModifyFsbWaterLoad();
  Cmd_ModifyFsbRenfangLoad();
  EXPECT_EQ(log, (std::vector<std::wstring>{L"当前命令只在恒载图下有效!", L"当前命令只在水浮力图下有效!",
                                            L"当前命令只在人防荷载图下有效!"}));
  // The 12.5 is still unread: the picture is checked before the value is asked for.
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Prompt), 1u);
}

TEST_F(CheckPicturesTest, DisplacementOfACaseOrCombinationByNumber) {
  model.M().m_aLoadComb.Add(new CLoadComb());
  model.M().m_aLoadComb.Add(new CLoadComb());
  drawer.printer->SetOption_BaseModel();
  // Result 4 of kind 1 is a marker that no accepted answer below produces, so a rejected number
  // that still changed the selection would show.
  drawer.nCurResult = 4;
  drawer.nCurResultKind = 1;
  // The user types numbers from 1, and these two lie just outside the accepted load case range of
  // 1 to 14.
  for (const wchar_t* bad : {L"0", L"15"}) {
    headless::PushAnswer(headless::Kind::Prompt, bad);
    Cmd_DrawDisplaceGK();
  }
  headless::PushAnswer(headless::Kind::Prompt, L"3");
  Cmd_DrawDisplaceZH();  // two combinations only
  EXPECT_EQ(drawer.printer->nDrawKind, 101);
  EXPECT_EQ(drawer.nCurResult, 4);
  EXPECT_EQ(drawer.fullDrawings, 0);

  headless::PushAnswer(headless::Kind::Prompt, L"14");
  Cmd_DrawDisplaceGK();
  EXPECT_EQ(drawer.printer->nDrawKind, 502);
  // The typed number becomes a zero-based index, 14 - 1 = 13, and kind 0 marks a load case where
  // kind 1 marks a combination.
  EXPECT_EQ(drawer.nCurResult, 13);
  EXPECT_EQ(drawer.nCurResultKind, 0);
  headless::PushAnswer(headless::Kind::Prompt, L"2");
  Cmd_DrawDisplaceZH();
  EXPECT_EQ(drawer.nCurResult, 1);
  EXPECT_EQ(drawer.nCurResultKind, 1);
  // One drawing for each accepted number; the three rejected ones added none.
  EXPECT_EQ(drawer.fullDrawings, 2);
}

}  // namespace

}  // namespace check_pictures_test
