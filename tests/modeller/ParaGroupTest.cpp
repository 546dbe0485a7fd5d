// Parameter file of the modeller's parameter dialog: the analysis plug-in's part reached by name,
// written with the file and kept on import for OK; a short file hands nothing over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/JCParaModel.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace {

using Id = JCParaModel::E_JCPARA;
std::vector<int> g_imported;

extern "C" int StandInExport(JCParaModel* m) {
  m->SetInt(static_cast<Id>(601), 3);
  m->SetDouble(static_cast<Id>(703), 12.5);
  return 1;
}
extern "C" int StandInImport(JCParaModel* m) {
  g_imported.push_back(m->GetInt(static_cast<Id>(601)));
  return 1;
}

class ParaGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([](const std::wstring&) {});
    g_imported.clear();
    RegisterStandInModule(L"qelZoroZari.dll", {{"ExportAdvPara", reinterpret_cast<void*>(&StandInExport)},
                                              {"ImportAdvPara", reinterpret_cast<void*>(&StandInImport)}});
  }
  void TearDown() override {
    UnregisterStandInModule(L"qelZoroZari.dll");
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  void Choose(const std::wstring& path) {
    headless::PushAnswer(headless::Kind::Dialog, L"1152=\"" + path + L"\" IDOK");
  }
  TempDir dir;
  V_Dlg_ParaGroup dlg;
};

}  // namespace

TEST_F(ParaGroup, ExportWritesTheAnalysisPartAndImportHandsItBack) {
  Choose(dir.win(L"base"));
  dlg.OnExportPara();
  const std::string bytes = dir.read("base.jcpar");  // the default extension added
  ASSERT_EQ(bytes.size(), 4u + 12000 + 24000 + 12000 + 12000);
  int v601 = 0;
  double v703 = 0;
  std::memcpy(&v601, bytes.data() + 4 + 601 * 4, 4);
  std::memcpy(&v703, bytes.data() + 4 + 12000 + 703 * 8, 8);
  EXPECT_EQ(v601, 3);
  EXPECT_EQ(v703, 12.5);

  // The file's model is kept for OK; the analysis side takes nothing yet.
  Choose(dir.win(L"base.jcpar"));
  dlg.OnImportPara();
  EXPECT_TRUE(g_imported.empty());
  ASSERT_NE(dlg.PendingImport(), nullptr);
  EXPECT_EQ(dlg.PendingImport()->GetInt(static_cast<Id>(601)), 3);
  // A file cut short: reported, nothing handed over. A missing file or Cancel: nothing at all.
  dir.write("short.jcpar", bytes.substr(0, 5000));
  Choose(dir.win(L"short.jcpar"));
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  dlg.OnImportPara();
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::MessageBox), 0u);
  Choose(dir.win(L"none.jcpar"));
  dlg.OnImportPara();
  dlg.OnImportPara();  // no answer: cancelled
  EXPECT_TRUE(g_imported.empty());
}

TEST_F(ParaGroup, WithoutTheAnalysisLibraryTheFileHoldsTheModellersPartOnly) {
  UnregisterStandInModule(L"qelZoroZari.dll");
  SetProgramFolder(dir.win());  // no library there
  Choose(dir.win(L"alone.jcpar"));
  dlg.OnExportPara();
  SetProgramFolder(L"");
  const std::string bytes = dir.read("alone.jcpar");
  ASSERT_EQ(bytes.size(), 4u + 12000 + 24000 + 12000 + 12000);
  EXPECT_EQ(bytes.substr(4 + 601 * 4, 4), std::string(4, '\0'));
}

// The analysis plug-in found by name in the program folder: with no model open it exports its
// defaults (support-length mode 1, three-pile tolerance 10 mm, no maximum layer thickness → 0).
TEST_F(ParaGroup, TheAnalysisPluginExportsItsDefaults) {
  UnregisterStandInModule(L"qelZoroZari.dll");
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  Choose(dir.win(L"real.jcpar"));
  dlg.OnExportPara();
  SetProgramFolder(L"");
  const std::string bytes = dir.read("real.jcpar");
  ASSERT_EQ(bytes.size(), 4u + 12000 + 24000 + 12000 + 12000);
  int v601 = -1, v805 = -1;
  double v703 = 0;
  std::memcpy(&v601, bytes.data() + 4 + 601 * 4, 4);
  std::memcpy(&v703, bytes.data() + 4 + 12000 + 703 * 8, 8);
  std::memcpy(&v805, bytes.data() + 4 + 36000 + 805 * 4, 4);
  EXPECT_EQ(v601, 1);
  EXPECT_EQ(v703, 10.0);
  EXPECT_EQ(v805, 0);
}
