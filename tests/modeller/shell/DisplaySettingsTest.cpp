// The display settings of the member layers and the help command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/RaftEntities.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "shell/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace display_settings_test {

bool LayerOn(const wchar_t* name) {
  const drawing::Layer* l = drawing::Current().FindLayerByName(name);
  return l != nullptr && l->rec.IsOn();
}

void SetLayerOn(const wchar_t* name, bool on) {
  if (drawing::Layer* l = drawing::Current().FindLayerByName(name)) l->rec.SetOn(on);
}

TEST(DisplaySettings, PostCastStripsFollowTheRaftsAndCancelChangesNothing) {
  headless::ClearAnswers();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
  w3nUniqueID id;
  auto* node = new V_qelAppNode;
  AddEntityByKind(kKindNode, node, id, 0);
  auto* raft = new V_qelAppRaft;
  raft->rec.nMainRaftId = -1;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}}) {
    V_ClsData_CornerPoint c;
    c.ptx = x;
    c.pty = y;
    raft->rec.corners.push_back(c);
  }
  AddEntityByKind(kKindRaft, raft, id, 0);
  auto* strip = new V_qelAppRaftHJD;
  strip->rec.points = {{0, 500, 0}, {1000, 500, 0}};
  AddEntityByKind(0x8000, strip, id, 0);
  w3nInterfaceMgr::Regen();
  SetLayerOn(L"RaftHJD", false);
  SetLayerOn(L"node", false);

  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_FALSE(LayerOn(L"RaftHJD"));

  // Accepted as opened: the strips come on with the rafts, the nodes stay off.
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_TRUE(LayerOn(L"RaftHJD"));
  EXPECT_TRUE(LayerOn(L"raftslab"));
  EXPECT_FALSE(LayerOn(L"node"));

  // Rafts switched off in the dialog take their strips along.
  headless::PushAnswer(headless::Kind::Dialog, L"3302=0 IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_FALSE(LayerOn(L"raftslab"));
  EXPECT_FALSE(LayerOn(L"RaftHJD"));
  headless::ClearAnswers();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
}

TEST(HelpCommand, ShowsTheHelpFileOnlyWhenItIsThere) {
  TempDir dir;
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  const CString saved = g_DataFolder;
  g_DataFolder = (dir.win() + L"\\").c_str();
  CommandFunc::RunCommand(L"dravo_FAQ");
  EXPECT_TRUE(log.empty());
  dir.write("VAROZ.chm", "help");
  CommandFunc::RunCommand(L"dravo_FAQ");
  headless::SetLogSink({});
  g_DataFolder = saved;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(L"VAROZ.chm"), std::wstring::npos) << log[0];
}

}  // namespace display_settings_test
