// The global parameter block of the drawing (layout, version gates), the database reactor, the
// backup timer and the command display that every command resets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "classlib/CException.h"
#include "data/CalParaRecords.h"
#include "entities/CommandDisplay.h"
#include "data/GlobalParameters.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/clsDbReactor.h"
#include "data/clsSerialize.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/WndState.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nSerializeFilter.h"

namespace fs = std::filesystem;

namespace {

class GlobalParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ResetGlobalParameters();
    g_DataSource = JCData_DataSource();
    g_nRaftSwitch = -1;
    g_nCurPileDefId = w3nUniqueID::ERR;
    g_nDataVersion = kCurrentDataVersion;
  }
  void TearDown() override {
    w3nDbAdministrator::GetWorkingDataBase()->SetReactor(nullptr);
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ResetGlobalParameters();
    g_DataSource = JCData_DataSource();
    g_nRaftSwitch = -1;
    g_nDataVersion = kCurrentDataVersion;
    g_ModelActive = g_ModelModified = g_ChangedSinceBackup = 0;
  }
  static std::vector<unsigned char> Stored() {
    w3nSerializeMemory out;
    clsSerialize().Serialize(&out);
    return out.Bytes();
  }
  static void Load(std::vector<unsigned char> bytes) {
    w3nSerializeMemory in(std::move(bytes));
    clsSerialize().Serialize(&in);
  }
};

// A block as a drawing of that version holds it: the fields up to the pile definition, the
// material rows with four ints each before 10009.
std::vector<unsigned char> OldBlock(std::uint32_t version, std::int32_t rows) {
  w3nSerializeMemory out;
  out << version << 10.0 << 1000.0 << std::int32_t{2};
  for (double v : {250.0, 0.3, 1.6, 19.0, 18.5, 1.0, 0.2}) out << v;
  for (double v : {-0.3, -2.0, 1.1, 0.5}) out << v;
  out << long{3} << rows;
  for (std::int32_t i = 0; i < rows; ++i) {
    out << CString(L"R") << std::int32_t{35} << std::int32_t{2} << std::int32_t{3} << std::int32_t{45};
    if (version >= 10009) out << std::int32_t{55};
  }
  out << long{4} << w3nUniqueID(77, 4);
  for (int i = 0; i < 25; ++i) out << static_cast<std::uint32_t>(i + 1);
  return out.Bytes();
}

TEST_F(GlobalParameters, BlockWrittenWithVersion10029AndEveryFieldReadBack) {
  g_nDataVersion = 10008;  // the version of the drawing read last does not matter
  g_JcPara.istander = 2;
  g_JcPara.fk = 250.0;
  g_JcPara.Elev_OutRoom = -3.2;
  g_JcPara.nCeng_All = 4;
  g_MaterialRows[3].nBHC[0] = 50;
  g_MaterialRows[3].nBHC[1] = 60;
  g_nRaftSwitch = 0;
  g_DataSource.m_eSourceSFW = 32;
  g_DataSource.m_dwContenSFW = 3;
  GetMemberGroup(kKindNode, true);
  const std::vector<unsigned char> bytes = Stored();
  // Version, two doubles, 12 soil and elevation values, the storeys, eight rows of a name and
  // five ints, the pile definition, 31 group numbers, the raft switch and the data source.
  std::size_t rows = 0;
  for (const MemberMaterialRow& m : g_MaterialRows) rows += 4 + 2 * m.strName.GetLength() + 5 * 4;
  EXPECT_EQ(bytes.size(), 4 + 2 * 8 + 4 + 11 * 8 + 4 + 4 + rows + 4 + 12 + 31 * 4 + 4 + 2 * 4);
  std::uint32_t version = 0;
  std::memcpy(&version, bytes.data(), 4);
  EXPECT_EQ(version, 10029u);
  EXPECT_EQ(g_GroupNumbers[0], 1u);  // the node group, the drawing's first
  EXPECT_EQ(g_GroupNumbers[1], 0u);  // no grid-line group

  ResetGlobalParameters();
  g_nRaftSwitch = -1;
  g_DataSource = JCData_DataSource();
  Load(bytes);
  EXPECT_EQ(g_nDataVersion, 10029u);
  EXPECT_EQ(g_JcPara.istander, 2);
  EXPECT_EQ(g_JcPara.fk, 250.0);
  EXPECT_EQ(g_JcPara.Elev_OutRoom, -3.2);
  EXPECT_EQ(g_JcPara.nCeng_All, 4);
  EXPECT_EQ(g_MaterialRows[3].nBHC[1], 60);
  EXPECT_EQ(g_nRaftSwitch, 0);
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 32);
  EXPECT_EQ(g_DataSource.m_dwContenSFW, 3u);
}

TEST_F(GlobalParameters, Version10008RowsHaveFourIntsAndLaterFieldsKeepTheirValues) {
  g_MaterialRows[0].nBHC[1] = 77;
  g_nRaftSwitch = 5;
  g_DataSource.m_eSourceSFW = 16;
  g_GroupNumbers[kAssistLineGroupSlot] = 9;
  Load(OldBlock(10008, 8));
  EXPECT_EQ(g_nDataVersion, 10008u);
  EXPECT_EQ(g_JcPara.fk, 250.0);
  EXPECT_EQ(g_JcPara.llkw, 0.5);
  EXPECT_EQ(g_JcPara.nCeng_All, 3);
  EXPECT_EQ(g_MaterialRows[7].nBetonLevel, 35);
  EXPECT_EQ(g_MaterialRows[0].nBHC[0], 45);
  EXPECT_EQ(g_MaterialRows[0].nBHC[1], 77);  // no second cover before 10009
  EXPECT_EQ(g_nCurPileDefId, w3nUniqueID(77));
  EXPECT_EQ(g_GroupNumbers[24], 25u);
  EXPECT_EQ(g_GroupNumbers[kAssistLineGroupSlot], 9u);
  EXPECT_EQ(g_nRaftSwitch, 5);
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 16);

  // Of 10009: five ints a row.
  Load(OldBlock(10009, 8));
  EXPECT_EQ(g_MaterialRows[0].nBHC[1], 55);
  EXPECT_EQ(g_nCurPileDefId, w3nUniqueID(77));
}

TEST_F(GlobalParameters, SurplusMaterialRowsAreReadAndDropped) {
  Load(OldBlock(10009, 10));
  EXPECT_EQ(g_nMaterialRows, 8);
  EXPECT_EQ(g_MaterialRows[7].nBHC[1], 55);
  EXPECT_EQ(g_nCurPileDefNo, 4);  // the fields after the rows still in place
  EXPECT_EQ(g_GroupNumbers[24], 25u);
}

TEST_F(GlobalParameters, BlockCutShortChangesNothing) {
  std::vector<unsigned char> bytes = OldBlock(10009, 8);
  bytes.resize(bytes.size() - 40);
  bool thrown = false;
  try {
    Load(bytes);
  } catch (CException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(g_JcPara.fk, 180.0);
  EXPECT_EQ(g_MaterialRows[0].nBHC[0], 40);
  EXPECT_EQ(g_nDataVersion, kCurrentDataVersion);
}

TEST_F(GlobalParameters, BlockFirstInTheModelFileGatesTheLaterBlocks) {
  TempDir dir;
  EnsureParameterBlock();
  auto* node = new V_qelAppNode;
  node->rec.x = 1500;
  GetMemberGroup(kKindNode, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(node));
  g_JcPara.fk = 210.0;
  std::wstring error;
  ASSERT_TRUE(w3nDbAdministrator::GetWorkingDataBase()->SaveFile(dir.win(L"m.qlc"), error)) << error;
  ResetGlobalParameters();
  g_nDataVersion = 10000;
  ASSERT_TRUE(w3nDbAdministrator::GetWorkingDataBase()->OpenFile(dir.win(L"m.qlc"), error)) << error;
  EXPECT_EQ(g_nDataVersion, 10029u);
  EXPECT_EQ(g_JcPara.fk, 210.0);
  EXPECT_EQ(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[0])->rec.x, 1500.0);
}

TEST_F(GlobalParameters, ReactorMarksChangesOnlyWhileTheModuleIsActive) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->SetReactor(&GetDbReactor());
  g_ModelActive = 0;
  const w3nUniqueID id = db->AddBlock(new V_qelAppNode);
  db->OpenForWrite(id);
  EXPECT_EQ(g_ModelModified, 0);
  EXPECT_EQ(g_ChangedSinceBackup, 0);

  g_ModelActive = 1;
  struct Change {
    const char* what;
    std::function<void()> run;
  };
  const Change changes[] = {{"added", [&] { db->AddBlock(new V_qelAppNode); }},
                            {"modified", [&] { db->OpenForWrite(id); }},
                            {"erased", [&] { db->EraseBlock(id); }}};
  for (const Change& c : changes) {
    g_ModelModified = g_ChangedSinceBackup = 0;
    c.run();
    EXPECT_EQ(g_ModelModified, 1) << c.what;
    EXPECT_EQ(g_ChangedSinceBackup, 1) << c.what;
  }
}

TEST_F(GlobalParameters, OpeningADrawingClearsTheModifiedMarkAndBindsTheGroups) {
  TempDir dir;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::wstring error;
  ASSERT_TRUE(db->SaveFile(dir.win(L"empty.qlc"), error)) << error;
  db->SetReactor(&GetDbReactor());
  g_ModelActive = 0;  // another module's tab is current
  g_ModelModified = 1;
  ASSERT_TRUE(db->OpenFile(dir.win(L"empty.qlc"), error)) << error;
  EXPECT_EQ(g_ModelModified, 0);
  EXPECT_EQ(GetMemberGroup(kKindAssistLine), nullptr);

  g_ModelActive = 1;
  g_ModelModified = 1;
  ASSERT_TRUE(db->OpenFile(dir.win(L"empty.qlc"), error)) << error;
  EXPECT_EQ(g_ModelModified, 0);
  // The groups an older drawing lacks.
  EXPECT_NE(GetMemberGroup(kKindAssistLine), nullptr);
  EXPECT_NE(GetDefinitionGroup(kKindRaftY), nullptr);
  EXPECT_NE(GetDefinitionGroup(kKindBrace), nullptr);
  EXPECT_NE(GetMemberGroup(kKindBrace), nullptr);
}

TEST_F(GlobalParameters, BackupTimerBacksUpOnlyAChangedModelWithBackupsOn) {
  TempDir dir;
  SetWorkFolder(CString(dir.win().c_str()));
  g_ModelName = L"abc_F";
  const fs::path backups = fs::path(dir.native()) / "基础备份";
  auto count = [&] {
    int n = 0;
    if (fs::exists(backups))
      for (const auto& e : fs::directory_iterator(backups)) n += e.path().extension() == ".qlc";
    return n;
  };
  struct Case {
    int on, changed;
    UINT_PTR id;
    int backups, changedAfter;
  } cases[] = {{1, 0, kBackupTimerId, 0, 0}, {0, 1, kBackupTimerId, 0, 1}, {1, 1, 1003, 0, 1},
               {1, 1, kBackupTimerId, 1, 0}};
  for (const Case& c : cases) {
    g_nAutoBackup = c.on;
    g_ChangedSinceBackup = c.changed;
    OnPluginTimer(nullptr, 0x0113, c.id, 0);
    EXPECT_EQ(count(), c.backups) << c.on << c.changed << c.id;
    EXPECT_EQ(g_ChangedSinceBackup, c.changedAfter);
  }
  g_nAutoBackup = 1;
  ClearProjectPaths();
  g_ModelName.Empty();
}

// The main window's backup timer, fired by the window: a changed model is backed up once.
TEST_F(GlobalParameters, MainWindowBackupTimerBacksUpAChangedModelOnce) {
  TempDir dir;
  SetWorkFolder(CString(dir.win().c_str()));
  g_ModelName = L"abc_F";
  const fs::path backups = fs::path(dir.native()) / "基础备份";
  auto count = [&] {
    int n = 0;
    if (fs::exists(backups))
      for (const auto& e : fs::directory_iterator(backups)) n += e.path().extension() == ".qlc";
    return n;
  };
  g_nAutoBackup = 1;
  g_ChangedSinceBackup = 1;
  ASSERT_NE(SetMainWindowTimer(kBackupTimerId, 30 * 60000), 0u);
  EXPECT_EQ(ui::FireTimers(), 1);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(g_ChangedSinceBackup, 0);
  EXPECT_EQ(ui::FireTimers(), 1);  // nothing changed since
  EXPECT_EQ(count(), 1);
  StopPluginTimer(kBackupTimerId);
  ClearProjectPaths();
  g_ModelName.Empty();
}

TEST_F(GlobalParameters, ModelCheckTimerFiresOnceTheBackupTimerGoesOn) {
  g_ChangedSinceBackup = 0;  // nothing to back up
  ASSERT_NE(StartPluginTimer(kBackupTimerId, 30 * 60000), 0u);
  ASSERT_NE(StartPluginTimer(kVerifyTimerId, 600), 0u);
  EXPECT_EQ(ui::FireTimers(), 2);
  EXPECT_EQ(ui::FireTimers(), 1);  // the model check stopped its timer
  StopPluginTimer(kBackupTimerId);
  EXPECT_EQ(ui::FireTimers(), 0);
}

TEST_F(GlobalParameters, CommandDisplayHidesPileLengthsAndTheBarMarksTheModel) {
  SetCurrentLayerByKind(1000);
  drawing::Layer* lengths = FindLayerByKind(1000);
  ASSERT_NE(lengths, nullptr);
  ASSERT_TRUE(lengths->rec.IsOn());
  g_nShowPileLength = 1;
  DrawBoreholePoints({{1.5, 2.0}});  // a circle and its text in the temporary drawing
  const std::size_t drawn = drawing::Current().entities.size();
  ASSERT_GE(drawn, 2u);
  const int changes = w3nDbLayerTable::GetChangeCount();
  clsCommandCall call;
  EXPECT_EQ(g_nShowPileLength, 0);
  EXPECT_FALSE(FindLayerByKind(1000)->rec.IsOn());
  EXPECT_EQ(drawing::Current().entities.size(), drawn - 2);
  // The layer switched off is recorded as one change of a layer's state; with the labels already
  // hidden the next command records none.
  EXPECT_EQ(w3nDbLayerTable::GetChangeCount(), changes + 1);
  EXPECT_EQ(w3nDbLayerTable::GetLastChange(), 1);
  { clsCommandCall next; }
  EXPECT_EQ(w3nDbLayerTable::GetChangeCount(), changes + 1);
  // The geological-data bar changes no member but marks the model modified.
  g_ModelModified = 0;
  call.ShowZivDataBar(0);
  EXPECT_EQ(g_ModelModified, 1);
}

}  // namespace
