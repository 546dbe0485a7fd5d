// The functions the modelling plug-in binds by name: loaded as it loads them, on a copy of the
// raft example (six columns of 1200 kN dead and 400 kN live, wall lines of 150 and 30 kN/m).
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "fea/CFsbModel.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisStatus.h"
#include "shell/ModellerExports.h"
#include "shell/PierLimits.h"
#include "session/PluginGlobals.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace fs = std::filesystem;

namespace {

const char* const kModellerExportNames[] = {
    "OpenJcModelBase", "CloseJcModelBase", "GetJcModelBuilder", "ReleaseJcModelBuilder", "OpenLoadDB",
    "CloseLoadDB",     "GetLoadName",      "GetPointLoad",      "GetLineLoad",           "bPMLoadCase",
    "SetFileChange",   "CleanBaseModel",   "DeleteAllResultFile"};

std::wstring s_modellerDbName;

int StandInGetCurDbName(wchar_t* buffer, int) {
  std::wcscpy(buffer, s_modellerDbName.c_str());
  return 0;
}

// A copy of the raft example named by the modelling plug-in's stand-in.
class ModellerExports : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path example = fs::path(VezaBinDir()).parent_path() / "examples" / "raft";
    // A missing example ends the set-up here, before anything is copied or registered.
    ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
    fs::copy(example, m_project.native(), fs::copy_options::recursive);
    s_modellerDbName = m_project.win(L"Dravo_0.MDB");
    RegisterStandInModule(L"dravo.dll", {{"GetCurDbName", reinterpret_cast<void*>(&StandInGetCurDbName)}});
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    // With the path empty, a test that finds the project folder in it afterwards knows that the
    // call filled it in.
    SetProjectPath(L"");
    headless::ClearAnswers();
  }
  void TearDown() override {
    // Tests that never opened the load model, or closed it themselves, get here too; the call then
    // just returns 0.
    CloseLoadDB();
    DestroyPluginGlobals();
    // The current-model pointer owns nothing here, and after the line above it could point at a
    // deleted model.
    g_pCurModel = nullptr;
    SetProjectPath(L"");
    UnregisterStandInModule(L"dravo.dll");
    SetProgramFolder(L"");
  }
  TempDir m_project;
};

TEST_F(ModellerExports, BoundByNameTheyHandOutCombinationLoads) {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  ASSERT_NE(lib, nullptr) << GetLastLoadErrorText();
  int bound = 0;
  // Counts the names found instead of stopping at the first gap, so the printed figure shows how
  // many are bound.
  for (const char* name : kModellerExportNames) bound += GetProcAddress(lib, name) != nullptr ? 1 : 0;
  std::printf("exports.bound = %d\n", bound);
  EXPECT_EQ(bound, 13);

  // GetProcAddress knows no signatures; the types written in these casts must match the exported
  // functions exactly.
  auto openLoadDb = ProcAs<int (*)()>(GetProcAddress(lib, "OpenLoadDB"));
  auto closeLoadDb = ProcAs<int (*)()>(GetProcAddress(lib, "CloseLoadDB"));
  auto getLoadName = ProcAs<int (*)(CString*, int*, int*, int*)>(GetProcAddress(lib, "GetLoadName"));
  auto getPointLoad =
      ProcAs<int (*)(int, int, int*, double*, double*, double*, double*)>(GetProcAddress(lib, "GetPointLoad"));
  auto getLineLoad =
      ProcAs<int (*)(int, int, int*, double*, double*, double*, double*, double*)>(GetProcAddress(lib, "GetLineLoad"));
  ASSERT_TRUE(openLoadDb && closeLoadDb && getLoadName && getPointLoad && getLineLoad);

  ASSERT_EQ(openLoadDb(), 1);
  // The test reads the same globals as the loaded library; the checks on g_pLoadModel below depend
  // on it.
  ASSERT_EQ(g_pCurModel, g_pLoadModel);
  // GetLoadName is not told the size of the arrays and may fill up to 1100 entries, so all three
  // need that room.
  std::vector<CString> names(1100);
  std::vector<int> kinds(1100), indexes(1100);
  int count = -1;
  ASSERT_EQ(getLoadName(names.data(), kinds.data(), indexes.data(), &count), 1);
  ASSERT_GT(count, 0);
  int comb0 = -1;
  // Kind 0 marks a load case and any other kind a combination; the index then counts within that
  // kind's own list.
  for (int i = 0; i < count && comb0 < 0; ++i)
    if (kinds[i] != 0 && indexes[i] == 0) comb0 = i;
  ASSERT_GE(comb0, 0);
  EXPECT_EQ(std::wstring(names[comb0].Left(3)), L"(1)");

  // 1.3·D + 1.5·L on six columns: 6 × (1.3 × 1200 + 1.5 × 400) kN.
  std::vector<double> x(2000), y(2000), angle(2000), values(10000);
  double sums[2] = {};
  // The same request is made twice: combined loads left in the combination by the first would show
  // up in the second sum.
  for (double& sum : sums) {
    int n = -1;
    ASSERT_EQ(getPointLoad(1, 0, &n, x.data(), y.data(), angle.data(), values.data()), 1);
    // The third of the five values is the vertical force.
    for (int k = 0; k < n; ++k) sum += values[5 * k + 2];
    // The lists the combination is worked out in must be empty again after the call.
    EXPECT_EQ(g_pLoadModel->m_aCombLoad[0]->m_aPointLoad1.GetSize(), 0);
    EXPECT_EQ(g_pLoadModel->m_aCombLoad[0]->m_aLineLoad1.GetSize(), 0);
    EXPECT_EQ(g_pLoadModel->m_aCombLoad[0]->m_aLineLoad2.GetSize(), 0);
  }
  std::printf("exports.comb0.point_sumN = %.0f\n", sums[0]);
  // 1560 + 600 = 2160 kN for a column, 12960 kN for the six.
  EXPECT_NEAR(sums[0], 6 * (1.3 * 1200 + 1.5 * 400), 1e-6);
  EXPECT_DOUBLE_EQ(sums[1], sums[0]);

  // 1.3 × 150 + 1.5 × 30 kN/m on every loaded wall line.
  std::vector<double> x2(2000), y2(2000);
  int lines = -1;
  ASSERT_EQ(getLineLoad(1, 0, &lines, x.data(), y.data(), x2.data(), y2.data(), values.data()), 1);
  int loaded = 0;
  double q = 0.0;
  for (int k = 0; k < lines; ++k) {
    // Lines without load are returned as well, with zeros, and must not be held against the
    // expected value.
    if (values[5 * k + 2] == 0.0) continue;
    ++loaded;
    q = values[5 * k + 2];
    // 195 + 45 = 240 kN/m.
    EXPECT_NEAR(values[5 * k + 2], 1.3 * 150 + 1.5 * 30, 1e-9) << k;
  }
  EXPECT_GT(loaded, 0);
  std::printf("exports.comb0.line_q = %.0f\n", q);
  EXPECT_EQ(g_pLoadModel->m_aCombLoad[0]->m_aLineLoad2.GetSize(), 0);

  // No such entry: 0 and the count untouched.
  int untouched = 77;
  // The three refusals are a kind of 2, an index past the end and a negative index.
  EXPECT_EQ(getPointLoad(2, 0, &untouched, x.data(), y.data(), angle.data(), values.data()), 0);
  EXPECT_EQ(getPointLoad(1, 100000, &untouched, x.data(), y.data(), angle.data(), values.data()), 0);
  EXPECT_EQ(getLineLoad(0, -1, &untouched, x.data(), y.data(), x2.data(), y2.data(), values.data()), 0);
  EXPECT_EQ(untouched, 77);

  EXPECT_EQ(closeLoadDb(), 1);
  EXPECT_EQ(g_pLoadModel, nullptr);
  // A second close finds no load model and answers 0.
  EXPECT_EQ(closeLoadDb(), 0);
  // The function pointers are void once the library is released, so this comes after the last call
  // through them.
  FreeLibrary(lib);
}

TEST_F(ModellerExports, OpenTwiceThenCloseUnderTheLoadModel) {
  ASSERT_EQ(OpenJcModelBase(), 1);
  CBaseModel* main = g_pMainModel;
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(g_pCurModel, main);
  EXPECT_EQ(std::wstring(g_strProjectPath), m_project.win());
  ASSERT_EQ(OpenJcModelBase(), 1);
  // An equal pointer shows that the second open kept the model, so pointers taken after the first
  // remain valid.
  EXPECT_EQ(g_pMainModel, main);  // nothing made again
  EXPECT_EQ(g_pCurModel, main);

  ASSERT_EQ(OpenLoadDB(), 1);
  CBaseModel* loads = g_pCurModel;
  EXPECT_EQ(loads, g_pLoadModel);
  CloseJcModelBase();
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_EQ(g_pFsbModel, nullptr);
  // Closing the main model must not reset the current pointer while it refers to the load model,
  // which is still open.
  EXPECT_EQ(g_pCurModel, loads);
}

TEST_F(ModellerExports, NoProjectFolder) {
  // Without this module there is nobody to name the database, so no folder can be derived.
  UnregisterStandInModule(L"dravo.dll");
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& line) { log.push_back(line); });
  EXPECT_EQ(OpenJcModelBase(), 0);
  EXPECT_EQ(OpenLoadDB(), 0);
  kovJcModelInterface* builder = nullptr;
  // The builder comes back both as the result and through the argument. The comparison takes its
  // operands by reference, so it sees builder as the call left it.
  ASSERT_EQ(GetJcModelBuilder(&builder), builder);
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->OpenModel(), -99);
  headless::SetLogSink(nullptr);
  int shown = 0;
  for (const std::wstring& line : log) shown += line.find(L"获得工程路径失败!") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(shown, 2);  // the builder asks silently
  ReleaseJcModelBuilder();
}

TEST_F(ModellerExports, PierSizingThroughTheBuilder) {
  kovJcModelInterface* builder = nullptr;
  kovJcModelInterface* first = GetJcModelBuilder(&builder);
  ASSERT_NE(first, nullptr);
  // The out argument may be null when only the result is wanted.
  EXPECT_EQ(GetJcModelBuilder(nullptr), first);  // one object

  // Without generated data the saved analysis cannot be read.
  int s[4] = {-7, -7, -7, -7};
  EXPECT_EQ(builder->OpenModel(), -3);  // no result archive
  EXPECT_EQ(builder->CalcuColumnPier(0, 0, &s[0], &s[1], &s[2], &s[3]), 2);

  // The main model with its columns and rafts, marked loaded; any punching ratio above 0 passes.
  ASSERT_EQ(OpenLoadDB(), 1);
  CBaseModel* loads = g_pLoadModel;
  // The load model is about to become the main model; clearing this pointer first leaves it with
  // one owner, so CloseLoadDB in the tear-down does not delete it too.
  g_pLoadModel = nullptr;
  // The earlier main model has to go before its pointer is overwritten below.
  DeleteMainModel();
  g_pMainModel = loads;
  CBaseReader reader;
  ASSERT_EQ(reader.ReadPlanModel(), 1);
  // Shows that the reader filled this very model and not another one.
  ASSERT_GT(loads->m_aRaft.GetSize(), 0);
  builder->SetColumnPierPara(0.0, 2000, 2000, 2000);
  // With this flag OpenModel takes the results as present and returns 1, where it gave -3 above.
  g_pMainModel->m_nStatus |= CBaseModel::kResultsLoaded;
  ASSERT_GT(g_pMainModel->m_aColumn.GetSize(), 0);
  EXPECT_EQ(builder->OpenModel(), 1);
  // A result of 0 means no pier is called for, and the four sizes stay untouched.
  EXPECT_EQ(builder->CalcuColumnPier(0, 0, &s[0], &s[1], &s[2], &s[3]), 0);
  for (int v : s) EXPECT_EQ(v, -7);
  const int nColumns = static_cast<int>(g_pMainModel->m_aColumn.GetSize());
  // Valid columns run from 0 to nColumns - 1, so the count itself is already out of range, as is
  // -1 below.
  EXPECT_EQ(builder->CalcuColumnPier(nColumns, 0, &s[0], &s[1], &s[2], &s[3]), 2);
  EXPECT_EQ(builder->CalcuColumnPier(-1, 1, &s[0], &s[1], &s[2], &s[3]), 2);
  for (int v : s) EXPECT_EQ(v, -7);

  EXPECT_EQ(builder->SetColumnPierPara(1.2, 1500, 1600, 900), 1);
  // The arguments land in the globals in this order: ratio, two plan sizes, height.
  EXPECT_EQ(g_dPierRatioLimit, 1.2);
  EXPECT_EQ(g_dPierMaxSize1, 1500);
  EXPECT_EQ(g_dPierMaxSize2, 1600);
  EXPECT_EQ(g_dPierMaxHeight, 900);
  // The limits are globals, so the test does not leave its 1.2, 1500, 1600 and 900 in them.
  builder->SetColumnPierPara(1.05, 2000, 2000, 2000);
  ReleaseJcModelBuilder();
  EXPECT_EQ(g_pModelBuilder, nullptr);
}

// A model of two load cases and three combinations, for the offered names.
struct LoadNameCase {
  const char* what;
  int firstCombPlanCoff;  // coefficient of the plan dead case in combination 1
  // When set, the model gets a data source with m_eSourceSFW at 1, the other way for plan loads to
  // be offered.
  int sourceHasPlan;
  double buoyancyCoff;    // high-water coefficient of the basic combination 2
  // Positions in the model's case list; the next field holds positions in its combination list.
  std::vector<int> offeredCases;
  std::vector<int> offeredCombs;
};

TEST_F(ModellerExports, OfferedLoadNames) {
  // Positions matter below: the plan dead case 109 is at 2, and 112, whose coefficient is the
  // buoyancy, is at 5.
  const int types[] = {101, 102, 109, 110, 111, 112, 113, 114};
  // Combination 1 is dropped at a buoyancy coefficient of 1.0 and kept at 5e-4, which counts as
  // zero. A plan term alone swaps cases 0 and 1 for 2 and 3, while the data source offers all
  // four.
  const LoadNameCase cases[] = {
      {"plan term in the first combination", 1, 0, 1.0, {2, 3}, {0, 2}},
      {"plan loads in the data source", 0, 1, 1.0, {0, 1, 2, 3}, {0, 2}},
      {"neither", 0, 0, 1.0, {0, 1}, {0, 2}},
      {"tiny buoyancy is offered", 0, 0, 5e-4, {0, 1}, {0, 1, 2}},
  };
  for (const LoadNameCase& c : cases) {
    CBaseModel model;
    for (int i = 0; i < 8; ++i) {
      CLoad* lc = new CLoad();
      lc->nType = types[i];
      lc->strName.Format(L"case%d", i);
      model.m_aLoad.Add(lc);
    }
    const int combTypes[] = {1, 1, 2};
    for (int k = 0; k < 3; ++k) {
      CLoadComb* comb = new CLoadComb();
      comb->nIndex = k;
      comb->nType = combTypes[k];
      // Coefficients and case types are parallel lists, one entry for each case in the order of
      // the model's cases.
      for (int i = 0; i < 8; ++i) {
        double coff = i == 0 ? 1.3 : 0.0;
        if (k == 0 && i == 2) coff = c.firstCombPlanCoff;
        if (k >= 1 && i == 5) coff = k == 1 ? c.buoyancyCoff : 1.0;  // the standard one keeps 1.0
        comb->arrCoff.Add(coff);
        comb->arrLoadType.Add(types[i]);
      }
      model.m_aLoadComb.Add(comb);
      // Every combination has its load object at the same position in this second list.
      model.m_aCombLoad.Add(new CLoad());
    }
    if (c.sourceHasPlan) {
      model.m_pCalPara->m_pDataSource.reset(new JCData_DataSource());
      model.m_pCalPara->m_pDataSource->m_eSourceSFW = 1;
    }
    // This model lives on the stack, so the pointer is cleared at the end of the round before the
    // model is destroyed.
    g_pCurModel = &model;
    std::vector<CString> names(20);
    std::vector<int> kinds(20, -1), indexes(20, -1);
    int count = -1;
    ASSERT_EQ(GetLoadName(names.data(), kinds.data(), indexes.data(), &count), 1);
    std::vector<int> gotCases, gotCombs;
    for (int i = 0; i < count; ++i) (kinds[i] == 0 ? gotCases : gotCombs).push_back(indexes[i]);
    EXPECT_EQ(gotCases, c.offeredCases) << c.what;
    EXPECT_EQ(gotCombs, c.offeredCombs) << c.what;
    // The last entry is the combination at position 2, so it is (3) even where only two
    // combinations are offered.
    EXPECT_EQ(std::wstring(names[count - 1].Left(3)), L"(3)") << c.what;  // numbered by list position
    // Case 2 has type 109 and counts as a plan case; case 0 has type 101 and does not.
    EXPECT_EQ(bPMLoadCase(2), 1);
    EXPECT_EQ(bPMLoadCase(0), 0);
    g_pCurModel = nullptr;
  }
}

// The callers' room of 1,100 entries ends the list: the offered cases first, then combinations.
TEST_F(ModellerExports, LoadNamesStopAtTheCallersRoom) {
  struct Case {
    int cases, combs, keptCases, keptCombs;
  };
  // The cases take their room first: 1000 of them leave 100 places for 200 combinations, 1099
  // leave one, and 1100 or more leave none.
  const Case table[] = {{10, 20, 10, 20}, {1000, 200, 1000, 100}, {1099, 5, 1099, 1}, {1100, 5, 1100, 0},
                        {1200, 5, 1100, 0}};
  // The kept counts in the table are worked out for this figure and must change with it.
  ASSERT_EQ(kLoadNameCapacity, 1100);
  for (const Case& c : table) {
    CBaseModel model;
    for (int i = 0; i < c.cases; ++i) {
      CLoad* lc = new CLoad();
      lc->nType = 101;
      lc->strName.Format(L"case%d", i);
      model.m_aLoad.Add(lc);
    }
    for (int k = 0; k < c.combs; ++k) {
      CLoadComb* comb = new CLoadComb();
      comb->nIndex = k;
      comb->nType = 1;
      comb->arrCoff.Add(1.3);
      comb->arrLoadType.Add(101);
      model.m_aLoadComb.Add(comb);
      model.m_aCombLoad.Add(new CLoad());
    }
    g_pCurModel = &model;
    // One entry more than the room: GetLoadName must leave it alone.
    std::vector<CString> names(kLoadNameCapacity + 1);
    std::vector<int> kinds(kLoadNameCapacity + 1, -1), indexes(kLoadNameCapacity + 1, -1);
    int count = -1;
    ASSERT_EQ(GetLoadName(names.data(), kinds.data(), indexes.data(), &count), 1);
    EXPECT_EQ(count, c.keptCases + c.keptCombs) << c.cases << " cases, " << c.combs << " combinations";
    int cases = 0, combs = 0;
    for (int i = 0; i < count; ++i) (kinds[i] == 0 ? cases : combs) += 1;
    EXPECT_EQ(cases, c.keptCases) << c.cases;
    EXPECT_EQ(combs, c.keptCombs) << c.cases;
    // Entry 1100 is the spare one; its marker must survive in all three arrays.
    EXPECT_EQ(kinds[kLoadNameCapacity], -1) << c.cases;
    EXPECT_EQ(indexes[kLoadNameCapacity], -1) << c.cases;
    EXPECT_TRUE(names[kLoadNameCapacity].IsEmpty()) << c.cases;
    if (c.keptCombs > 0) {
      // With 1000 cases and 200 combinations the last entry is combination 99, and its name starts
      // with (100).
      EXPECT_EQ(indexes[count - 1], c.keptCombs - 1) << c.cases;
      CString number;
      number.Format(L"(%d)", c.keptCombs);
      EXPECT_EQ(std::wstring(names[count - 1].Left(number.GetLength())), std::wstring(number)) << c.cases;
    } else {
      EXPECT_EQ(indexes[count - 1], count - 1) << c.cases;  // the last case kept
    }
    g_pCurModel = nullptr;
  }
}

TEST_F(ModellerExports, FileChangeMarksTheModelAndDropsTheMeshes) {
  // Only the presence of these files is tested, so any text will do as content.
  m_project.write("Dravo_1.MDB", "mesh");
  m_project.write("Dravo_2.MDB", "mesh");
  // The project path is still empty here, so this call has to find the folder on its own.
  DeleteAllResultFile();
  EXPECT_EQ(std::wstring(g_strProjectPath), m_project.win());
  // Both flags start opposite to what SetFileChange must leave, so that a call without effect
  // would show.
  g_bMeshOk = 1;
  g_bModelChanged = 0;
  SetFileChange();
  EXPECT_EQ(g_bMeshOk, 0);
  EXPECT_EQ(g_bModelChanged, 1);
  EXPECT_FALSE(fs::exists(fs::path(m_project.native()) / "Dravo_1.MDB"));
  EXPECT_FALSE(fs::exists(fs::path(m_project.native()) / "Dravo_2.MDB"));
  // The modeller's own database and the settings file must outlive the clearing of the meshes.
  EXPECT_TRUE(fs::exists(fs::path(m_project.native()) / "Dravo_0.MDB"));
  EXPECT_TRUE(fs::exists(fs::path(m_project.native()) / "基础计算及结果输出" / "dravo.ini"));
  SetFileChange();  // nothing left to delete
  // These flags are globals the fixture does not reset, so the test clears them itself.
  g_bMeshOk = 0;
  g_bModelChanged = 0;
}

}  // namespace
