// The raft sub-region dialogs (thickened zone, elevator pit and thinned zone) with their record and
// stored values, their picture, and the pile-cap type choice.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/V_ClsData_RaftSlab.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_AppRaft.h"
#include "dlg/V_Dlg_SelDaisStyle.h"
#include "session/ModellerGlobals.h"
#include "ui/CDC.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace sub_region_dialogs_test {

class SubRegionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    m_dir = veza_test::PrivateTemp() / ("sub_region_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    std::filesystem::remove(m_dir / "Dravo_0");
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
  }
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  static std::wstring Key(const wchar_t* section, const wchar_t* key) {
    return ReadSetting(section, key, L"<none>").GetString();
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;
  std::filesystem::path m_dir;

 private:
  CString m_saved;
};

struct Zone {
  V_ClsData_RaftSlab rec;
  int out = -1, layout = -1, shape = -1;
};

TEST_F(SubRegionDialogs, ThickenedZoneTakesTheParentsLoadsAndKeepsADisabledSlope) {
  Zone r;
  Answer(L"3078=5 3080=2 1031=1 3064=800 IDOK");
  ASSERT_TRUE(RunRaftThickZoneDialog(r.rec, r.out, r.layout, r.shape));
  EXPECT_EQ(Key(L"AppRaftThick", L"FLD"), L"5.000000");  // the typed loads stored
  EXPECT_EQ(Key(L"AppRaftThick", L"AsMainRaft"), L"1");
  EXPECT_EQ(r.rec.FLD, -9999.0);  // the record takes the parent slab's
  EXPECT_EQ(r.rec.FLL, -9999.0);
  EXPECT_EQ(r.rec.RfGrade, -9999);
  EXPECT_EQ(r.rec.nCeng, 1);
  EXPECT_EQ(r.rec.nDire, 1);
  EXPECT_EQ(r.rec.thick, 800);
  EXPECT_EQ(r.out, 600);
  EXPECT_EQ(r.shape, 0);

  Zone up;
  Answer(L"3011=0.5 1031=0 13034=1 IDOK");  // "上部加厚" disables the slope, which stays in the record
  ASSERT_TRUE(RunRaftThickZoneDialog(up.rec, up.out, up.layout, up.shape));
  EXPECT_EQ(up.rec.nDire, 2);
  EXPECT_DOUBLE_EQ(up.rec.b_h, 0.5);
  EXPECT_DOUBLE_EQ(up.rec.FLD, 5.0);

  Zone refused;
  Answer(L"3064=99 IDOK");
  EXPECT_FALSE(RunRaftThickZoneDialog(refused.rec, refused.out, refused.layout, refused.shape));
  EXPECT_EQ(refused.rec.nCeng, V_ClsData_RaftSlab{}.nCeng);  // cancelled: nothing filled
}

// H from 100 to 10000 mm, the model database's largest raft thickness: beyond, the OK is refused
// naming the field and its range.
TEST_F(SubRegionDialogs, ThickenedZoneThicknessWithinTheModelsRange) {
  const struct {
    const wchar_t* answer;
    bool ok;
  } cases[] = {{L"3064=100 IDOK", true}, {L"3064=10000 IDOK", true}, {L"3064=10001 IDOK", false}, {L"3064=100000 IDOK", false}};
  for (const auto& c : cases) {
    log.clear();
    Zone z;
    Answer(c.answer);
    EXPECT_EQ(RunRaftThickZoneDialog(z.rec, z.out, z.layout, z.shape), c.ok) << c.answer;
    EXPECT_EQ(Logged(L"加厚区厚度(不包括筏板) H(mm)：请输入一个在 100 和 10000 之间的整数。"), !c.ok) << c.answer;
  }
}

TEST_F(SubRegionDialogs, PitAndThinnedZoneShareTheirStoredValue) {
  // A pit of depth 0 is a thinned zone flush at the bottom: the sign of "thick" tells the kind.
  Zone pit;
  Answer(L"3064=0 IDOK");
  ASSERT_TRUE(RunRaftPitDialog(0, pit.rec, pit.out, pit.layout, pit.shape));
  EXPECT_EQ(pit.rec.thick, 0);
  EXPECT_EQ(pit.rec.nCeng, 3);
  EXPECT_EQ(Key(L"AppRaftElevator", L"VALUE"), L"600,0,1.000000,0,500,210,0");

  // "顶平": thick -1, no rim and no slope whatever the hidden pit fields hold; they stay stored.
  WriteSetting(L"AppRaftElevator", L"VALUE", L"600,1200,0.800000,0,500,300,0");
  Zone thin;
  Answer(L"13039=1 3062=350 IDOK");
  ASSERT_TRUE(RunRaftPitDialog(1, thin.rec, thin.out, thin.layout, thin.shape));
  EXPECT_EQ(thin.rec.thick, -1);
  EXPECT_EQ(thin.rec.lOutB, 0);
  EXPECT_DOUBLE_EQ(thin.rec.b_h, 0);
  EXPECT_EQ(thin.rec.lBotH, 350);
  EXPECT_EQ(Key(L"AppRaftElevator", L"VALUE"), L"600,1200,0.800000,0,350,300,1");
  // The thickness typed for the thinned zone is the next pit's bottom slab thickness.
  Zone next;
  Answer(L"IDOK");
  ASSERT_TRUE(RunRaftPitDialog(0, next.rec, next.out, next.layout, next.shape));
  EXPECT_EQ(next.rec.lBotH, 350);
  EXPECT_EQ(next.rec.thick, 1200);
  EXPECT_EQ(next.rec.lOutB, 300);

  // A hand-edited value with fewer fields: the defaults for the rest.
  WriteSetting(L"AppRaftElevator", L"VALUE", L"700,800");
  Zone shortValue;
  Answer(L"IDOK");
  ASSERT_TRUE(RunRaftPitDialog(0, shortValue.rec, shortValue.out, shortValue.layout, shortValue.shape));
  EXPECT_EQ(shortValue.out, 700);
  EXPECT_EQ(shortValue.rec.thick, 800);
  EXPECT_DOUBLE_EQ(shortValue.rec.b_h, 1.0);
  EXPECT_EQ(shortValue.rec.lBotH, 500);
  EXPECT_EQ(shortValue.rec.lOutB, 210);
}

TEST_F(SubRegionDialogs, PictureIsDrawnOnWhiteOnlyFromAnExistingBitmap) {
  const CString savedFolder = g_strInstallDataFolder;
  g_strInstallDataFolder = (ToWindowsPath(m_dir.string()) + L"\\").c_str();
  std::filesystem::create_directories(m_dir / "BMP");
  {
    // A bitmap file header and the width and height of its information header: 80 × 40.
    unsigned char head[26] = {'B', 'M'};
    head[18] = 80;
    head[22] = 40;
    std::ofstream(m_dir / "BMP" / "RaftElevator.bmp", std::ios::binary).write(reinterpret_cast<char*>(head), sizeof head);
  }
  V_Dlg_AppRaftElevator dlg(0);
  ASSERT_TRUE(dlg.Create(V_Dlg_AppRaftElevator::IDD, nullptr));
  EXPECT_TRUE(DrawPictureInControl(dlg, V_Dlg_AppRaftElevator::kPicture, L"RaftElevator.bmp"));
  EXPECT_FALSE(DrawPictureInControl(dlg, V_Dlg_AppRaftElevator::kPicture, L"RaftthinTop.bmp"));  // missing
  dlg.DestroyWindow();
  g_strInstallDataFolder = savedFolder;
}

TEST_F(SubRegionDialogs, CapTypeNeedsAChoiceAndItsRanges) {
  struct Case {
    const wchar_t* answer;
    bool accepted;
  };
  const std::vector<Case> cases = {{L"IDOK IDCANCEL", false},            // nothing selected
                                   {L"3069=#5 3001=99 IDOK IDCANCEL", false},
                                   {L"3069=#5 3001=100 3002=0 IDOK", true},
                                   {L"3069=#16 3002=5001 IDOK IDCANCEL", false}};
  for (const Case& c : cases) {
    log.clear();
    V_Dlg_SelDaisStyle dlg;
    Answer(c.answer);
    EXPECT_EQ(dlg.DoModal() == IDOK, c.accepted) << std::filesystem::path(c.answer).string();
    if (c.accepted) {
      EXPECT_EQ(dlg.m_nStyle, 5);
      EXPECT_EQ(dlg.m_lPileSpaceDis, 100);
      EXPECT_EQ(dlg.m_lPileSideDis, 0);
    }
  }
  V_Dlg_SelDaisStyle dlg;
  Answer(L"IDOK IDCANCEL");
  dlg.DoModal();
  EXPECT_TRUE(Logged(L"请你选择承台类型！"));
}

}  // namespace sub_region_dialogs_test
