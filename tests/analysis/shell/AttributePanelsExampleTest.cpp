// The attribute panels driven through the host on a copy of the raft example: the plug-in is loaded
// by the host's plug-in loader in this process, its commands run as the host runs them, and the open
// panel is answered as a user would. Prints NAME = VALUE lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LogLines.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "framework/PluginHost.h"
#include "framework/kovProjectInfo.h"
#include "model/CBaseModel.h"
#include "model/CSlabGroup.h"
#include "platform/winapi/TempDir.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace attribute_panels_example_test {

namespace fs = std::filesystem;

namespace {

class AttributePanelsExample : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path example = fs::path(VezaBinDir()).parent_path() / "examples" / "raft";
    ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
    fs::copy(example, m_copy.native(), fs::copy_options::recursive);
    SetProgramFolder(Utf8ToWide(VezaBinDir()));
    kovProjectInfo::SetProjectPath(ToWindowsPath(m_copy.native()).c_str());
    headless::SetScriptRunning(true);
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    std::wstring error;
    ASSERT_TRUE(m_host.Load(L"qelZoroZari.dll", error)) << WideToUtf8(error);
    ASSERT_TRUE(m_host.SwitchLabel(L"DRAVO_RESULT"));
  }
  void TearDown() override {
    m_host.UnloadAll();
    headless::SetLogSink({});
    headless::SetScriptRunning(false);
    headless::ClearAnswers();
  }
  void Run(const std::wstring& command) {
    ASSERT_EQ(kovcmd::ExecuteTopLevel(command), kovcmd::RunStatus::Ok) << WideToUtf8(command);
    headless::ClearAnswers();
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  static void Show(const char* name, double value) { std::printf("%s = %g\n", name, value); }
  // Plates of the raft mesh in the result folder's mesh database.
  long MeshPlates() const {
    const fs::path mdb = fs::path(m_copy.native()) / "基础计算及结果输出" / "Dravo_1.MDB";
    zorDAODatabase db;
    if (!db.Open(ToWindowsPath(mdb.string()).c_str())) return -1;
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, L"select * from Elem_Data")) return -1;
    return rs.GetRecordCount();
  }
  static CFeaPlate* PlateAt(const gePoint2d& centre) {
    if (g_pCurModel == nullptr) return nullptr;
    for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
      if (p != nullptr && p->m_bFsb == 0 && std::fabs(p->m_pt.x - centre.x) < 1.0 && std::fabs(p->m_pt.y - centre.y) < 1.0)
        return p;
    return nullptr;
  }

  TempDir m_copy;
  kovcmd::PluginHost m_host;
  std::vector<std::wstring> m_log;
};

TEST_F(AttributePanelsExample, AutomaticSlabGroupAndPickedThicknessSurviveReloadAndRemesh) {
  Run(L"BaseGenData");
  ASSERT_NE(g_pCurModel, nullptr);
  ASSERT_NE(g_pDrawer, nullptr);

  // Slab groups: the panel opens without a waiting pick; its automatic grouping.
  g_pDrawer->editing = 0;
  Run(L"SetGroup");
  ASSERT_NE(g_pResultDlg, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 34);
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pResultDlg, L"15299"));
  EXPECT_TRUE(Logged(L"自动划分板区完成"));
  // The raft (14 m square) overhangs the 12 m grid by 1 m: the mesh has 18 x 18 plates inside the room
  // panels and 22 x 22 - 18 x 18 = 160 in the overhang ring, which the automatic grouping keeps apart.
  const long plates = MeshPlates();
  Show("raft.plates", static_cast<double>(plates));
  Show("raft.slabgroups", static_cast<double>(g_pCurModel->m_mapSlabGroup.GetCount()));
  EXPECT_EQ(plates, 22 * 22);
  ASSERT_EQ(g_pCurModel->m_mapSlabGroup.GetCount(), 2);
  CSlabGroup* overhang = nullptr;
  CSlabGroup* main = nullptr;
  ASSERT_TRUE(g_pCurModel->m_mapSlabGroup.Lookup(1, overhang));
  ASSERT_TRUE(g_pCurModel->m_mapSlabGroup.Lookup(2, main));
  Show("raft.slabgroup1.plates", static_cast<double>(overhang->arrPlates.GetSize()));
  Show("raft.slabgroup2.plates", static_cast<double>(main->arrPlates.GetSize()));
  EXPECT_EQ(std::wstring(overhang->strName.GetString()), L"筏板外挑区");
  EXPECT_EQ(std::wstring(main->strName.GetString()), L"主筏板区");
  EXPECT_EQ(overhang->arrPlates.GetSize(), 22 * 22 - 18 * 18);
  EXPECT_EQ(overhang->arrPlates.GetSize() + main->arrPlates.GetSize(), plates);
  Run(L"DRAVO_Result_Save");
  Run(L"Close");
  Run(L"BaseReadData");
  ASSERT_NE(g_pCurModel, nullptr);
  Show("raft.slabgroups_after_reload", static_cast<double>(g_pCurModel->m_mapSlabGroup.GetCount()));
  EXPECT_EQ(g_pCurModel->m_mapSlabGroup.GetCount(), 2);
  CSlabGroup* reloaded = nullptr;
  ASSERT_TRUE(g_pCurModel->m_mapSlabGroup.Lookup(1, reloaded));
  EXPECT_EQ(reloaded->arrPlates.GetSize(), 22 * 22 - 18 * 18);

  // Thickness: 800 mm defined in the panel, saved, then given to plate 0 by a pick on its text.
  g_pDrawer->editing = 0;
  Run(L"DrawPlateThick");
  ASSERT_NE(g_pResultDlg, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 4);
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pResultDlg, L"15204=800 15069 15088"));
  EXPECT_TRUE(Logged(L"前处理数据保存完成"));
  headless::PushAnswer(headless::Kind::Pick, L"xdata:qz_PlateThickText=0");
  ASSERT_EQ(kovcmd::ExecuteTopLevel(L"FeaPlateThickText"), kovcmd::RunStatus::Ok);
  headless::ClearAnswers();
  EXPECT_EQ(g_pResultDlg, nullptr);  // the end of the pick closed the panel
  ASSERT_GT(g_pCurModel->m_aFeaPlate.GetSize(), 0);
  const CFeaPlate* first = g_pCurModel->m_aFeaPlate[0];
  const gePoint2d centre = first->m_pt;
  Show("raft.plate0.thick", first->m_dThick);
  EXPECT_DOUBLE_EQ(first->m_dThick, 800.0);
  g_pDrawer->editing = 1;

  Run(L"Close");
  Run(L"BaseGenData");
  const CFeaPlate* again = PlateAt(centre);
  ASSERT_NE(again, nullptr);
  Show("raft.plate0.thick_after_remesh", again->m_dThick);
  EXPECT_DOUBLE_EQ(again->m_dThick, 800.0);
}

}  // namespace

}  // namespace attribute_panels_example_test
