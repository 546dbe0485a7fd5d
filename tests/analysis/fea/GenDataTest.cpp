// Data generation rules: the mesh size handed to the mesher, when the meshes count as current,
// and the reload's refusal without its files.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stages/GenData.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace gen_data_test {

namespace fs = std::filesystem;

namespace {

// Pins three rules of data generation through direct calls. A mesh size is scaled by 1000 and its
// fraction dropped, so 0.7999 gives 799 where rounding would give 800. Meshes count as current by
// comparing a stored parameter snapshot with the present parameters, under fewer criteria when no
// earlier model exists. A reload in an empty project directory must fail with one logged message;
// only that test touches process-wide state, which it resets at its end.
TEST(GenData, MeshSizeIsTruncatedTowardZero) {
  EXPECT_EQ(MeshSizeMm(0.7999), 799);
  EXPECT_EQ(MeshSizeMm(1.0), 1000);
  EXPECT_EQ(MeshSizeMm(2.0), 2000);
  EXPECT_EQ(MeshSizeMm(0.5005), 500);
}

TEST(GenData, MeshStaysCurrentUnlessAMeshParameterChanged) {
  CCalPara base;
  const MeshParamSnapshot old = TakeMeshParamSnapshot(base);
  struct Case {
    const char* what;
    void (*change)(CCalPara&);
    bool withModel, withoutModel;
  };
  // Each change starts from fresh parameters and stands alone. Pairs straddle the limits: a length
  // step of 5e-7 passes while 2e-6 counts, and a tolerance step of 0.05 passes while 0.2 counts.
  const Case cases[] = {
      {"nothing", [](CCalPara&) {}, false, false},
      {"solid-layer height", [](CCalPara& p) { p.dGridH3D += 2e-6; }, true, true},
      {"pile supports", [](CCalPara& p) { p.nDaisPileFixedBearing = 1; }, true, true},
      {"mesh size", [](CCalPara& p) { p.Grid_Len += 2e-6; }, true, false},
      {"mesh size within 1e-6", [](CCalPara& p) { p.Grid_Len += 5e-7; }, false, false},
      {"tolerance by 0.05", [](CCalPara& p) { p.dKongZhi_Wucha += 0.05; }, false, false},
      {"tolerance by 0.2", [](CCalPara& p) { p.dKongZhi_Wucha += 0.2; }, true, false},
      {"PROPS", [](CCalPara& p) { p.PROPS += 1e-5; }, true, false},
      {"mesher", [](CCalPara& p) { p.nGrid_Mark_New = 1; }, true, false},
      {"solid elements", [](CCalPara& p) { p.nGrid3D = 1; }, true, false},
  };
  for (const Case& k : cases) {
    CCalPara now = base;
    k.change(now);
    EXPECT_EQ(MeshParamsChanged(old, now, true), k.withModel) << k.what;
  }
  // Without an earlier model the snapshot holds zeros and a tolerance of 100.
  const MeshParamSnapshot none;
  for (const Case& k : cases) {
    CCalPara now;
    // Zeroing these two matches the empty snapshot, so only the case's own change can make a
    // difference; without a model, just these two fields count.
    now.dGridH3D = 0.0;
    now.nDaisPileFixedBearing = 0;
    k.change(now);
    EXPECT_EQ(MeshParamsChanged(none, now, false), k.withoutModel) << k.what;
  }
  CCalPara layered;  // the default layer height 0.5 m differs from the empty snapshot's 0
  EXPECT_TRUE(MeshParamsChanged(none, layered, false));
}

TEST(GenData, ReloadWithoutItsFilesSaysSoAndLoadsNothing) {
  const fs::path dir = veza_test::PrivateTemp() / ("gendata-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  std::vector<std::wstring> log;
  // The sink holds a reference to the local log, so it must be replaced before log goes out of
  // scope.
  headless::SetLogSink([&log](const std::wstring& line) { log.push_back(line); });
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseModel* before = g_pCurModel;
  EXPECT_EQ(LoadAnalysisResults(), 0);
  headless::SetLogSink({});
  EXPECT_EQ(g_pCurModel, before);  // the globals are left as they were
  ASSERT_EQ(log.size(), 1u);
  // The doubled backslash matches a literal backslash and n in the message, not a line break.
  EXPECT_NE(log[0].find(L"没有计算结果文件，\\n请重新生成数据!"), std::wstring::npos);
  DeleteMainModel();
  // This pointer aliased the main model just deleted.
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  fs::remove_all(dir);
}

}  // namespace

}  // namespace gen_data_test
