// The isolated-footing definition dialog driven by property answers (-1.NAME=VALUE): the rows a
// kind and a step count show, the values taken, the settings section and the duplicate test.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "dlg/V_Dlg_DefDJ.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace footing_definition_dialog_test {

namespace fs = std::filesystem;

class FootingDefinitionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    const fs::path ini = fs::path((veza_test::PrivateTemp().string() + "/")) /
                         (std::string("dj-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath.Empty();
    db->Clear();
  }
  /// Runs a new (editing 0) or edited footing with one answer; the dialog's result.
  int Run(V_ClsData_Def_DJ& def, const wchar_t* answer, int editing = 0) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    return ShowDefDJDlg(&def, editing);
  }
  int Refused() const {
    int n = 0;
    for (const std::wstring& l : log) n += l.find(L"is hidden or disabled") != std::wstring::npos ? 1 : 0;
    return n;
  }
  long Setting(const wchar_t* key) const {
    wchar_t buf[64] = {};
    GetPrivateProfileStringW(L"dlgdefdj", key, L"-999", buf, 64, g_SettingsIniPath.GetString());
    return std::wcstol(buf, nullptr, 10);
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::wstring> log;
};

TEST_F(FootingDefinitionDialog, NewFootingOpensWithTheDefaultsAndItsRowsByKind) {
  // Empty settings: tapered, two steps 3300 × 3300 × 300 and 600 × 600 × 300; step 3 and the beam
  // rows hidden.
  V_ClsData_Def_DJ def;
  def.kind = 5, def.nSteps = 1;  // the dialog starts from the settings, not from these
  // A hidden row refuses its value, and the dialog stores nothing.
  for (const wchar_t* hidden : {L"-1.第三阶.长S(mm)=1 IDOK", L"-1.梁方向=宽方向 IDOK", L"-1.第一梁宽(mm)=1 IDOK"}) {
    V_ClsData_Def_DJ kept;
    kept.kind = 5, kept.nSteps = 1;
    EXPECT_EQ(Run(kept, hidden), FALSE) << hidden;
    EXPECT_EQ(kept.kind, 5) << hidden;
  }
  EXPECT_EQ(Refused(), 3);
  ASSERT_EQ(Run(def, L"IDOK"), TRUE);
  EXPECT_EQ(def.kind, 0);
  EXPECT_EQ(def.nSteps, 2);
  EXPECT_EQ(def.s[0], 3300);
  EXPECT_EQ(def.b[0], 3300);
  EXPECT_EQ(def.h[0], 300);
  EXPECT_EQ(def.s[1], 600);
  EXPECT_EQ(def.b[1], 600);
  EXPECT_EQ(def.h[1], 300);
  EXPECT_EQ(def.ak, 0);
  EXPECT_EQ(def.ecx, 0);
  EXPECT_EQ(def.ecy, 0);

  // The rows each kind shows: a hidden row refuses its value (the dialog stores nothing), the shown
  // ones take theirs.
  struct Case {
    const wchar_t* kind;
    std::vector<const wchar_t*> hidden;
    const wchar_t* shown;
  };
  for (const Case& c : {
           // four-column beams: cup depth, step count, steps 2 and 3 hidden; both beams and distances shown
           Case{L"-1.剖面形状=四柱双基础梁 ", {L"-1.杯口深度(mm)=1", L"-1.阶数=3", L"-1.第二阶.长S(mm)=1"},
                L"-1.第二梁宽(mm)=500 -1.第二梁心与下(右)边界距离(mm)=450 -1.梁方向=宽方向"},
           // then two-column beams: the second beam and both distances hidden again
           Case{L"-1.剖面形状=四柱双基础梁 -1.剖面形状=双柱基础梁 ", {L"-1.第二梁宽(mm)=1", L"-1.第一梁心与上(左)边界距离(mm)=1"},
                L"-1.第一梁宽(mm)=550"},
           // (each run starts from the kind accepted last) three steps: step 3 shown
           Case{L"-1.剖面形状=阶形现浇 -1.阶数=3 ", {}, L"-1.第三阶=400,400,200"}}) {
    for (const wchar_t* hidden : c.hidden) {
      V_ClsData_Def_DJ d;
      log.clear();
      const std::wstring answer = std::wstring(c.kind) + hidden + L" IDOK";
      EXPECT_EQ(Run(d, answer.c_str()), FALSE) << answer;
      EXPECT_EQ(Refused(), 1) << answer;
    }
    V_ClsData_Def_DJ d;
    log.clear();
    const std::wstring answer = std::wstring(c.kind) + c.shown + L" IDOK";
    ASSERT_EQ(Run(d, answer.c_str()), TRUE) << answer;
    EXPECT_EQ(Refused(), 0) << answer;
  }
}

TEST_F(FootingDefinitionDialog, SizesBelowTheirLeastOrBeyond100mAreRefused) {
  // A step size of 0 or -1, an offset beyond 100 m: refused at OK, nothing stored.
  for (const wchar_t* answer : {L"-1.第一阶.长S(mm)=0 IDOK", L"-1.第一阶.高H(mm)=-1 IDOK", L"-1.偏心X(mm)=100001 IDOK",
                                L"-1.偏心Y(mm)=-100001 IDOK"}) {
    V_ClsData_Def_DJ d;
    d.kind = 5;
    EXPECT_EQ(Run(d, answer), FALSE) << answer;
    EXPECT_EQ(d.kind, 5) << answer;
  }
  V_ClsData_Def_DJ d;
  EXPECT_EQ(Run(d, L"-1.偏心X(mm)=-100000 -1.偏心Y(mm)=100000 IDOK"), TRUE);
  EXPECT_EQ(d.ecx, -100000);
}

TEST_F(FootingDefinitionDialog, AcceptedValuesReachTheDefinitionAndTheSettings) {
  V_ClsData_Def_DJ four;
  ASSERT_EQ(Run(four, L"-1.剖面形状=四柱双基础梁 -1.第二梁宽(mm)=500 -1.第二梁心与下(右)边界距离(mm)=450 "
                      L"-1.梁方向=宽方向 -1.第一阶=2400,2000,600 -1.偏心X(mm)=100 -1.偏心Y(mm)=-50 IDOK"),
            TRUE);
  EXPECT_EQ(four.kind, 9);
  EXPECT_EQ(four.beamB[1], 500);
  EXPECT_EQ(four.beamDist[1], 450);
  EXPECT_EQ(four.beamDir, 1);
  EXPECT_EQ(four.s[0], 2400);
  EXPECT_EQ(four.b[0], 2000);
  EXPECT_EQ(four.h[0], 600);
  EXPECT_EQ(Setting(L"kind"), 9);
  EXPECT_EQ(Setting(L"ecx"), 100);
  EXPECT_EQ(Setting(L"ecy"), -50);
  EXPECT_EQ(Setting(L"s1"), 2400);
  // The next new footing starts with kind, eccentricity and steps; the beams come from the
  // constructor.
  V_ClsData_Def_DJ next;
  ASSERT_EQ(Run(next, L"IDOK"), TRUE);
  EXPECT_EQ(next.kind, 9);
  EXPECT_EQ(next.ecx, 100);
  EXPECT_EQ(next.ecy, -50);
  EXPECT_EQ(next.b[0], 2000);
  EXPECT_EQ(next.beamB[1], 700);
  EXPECT_EQ(next.beamDist[1], 600);
  EXPECT_EQ(next.beamDir, 0);
  // Cancel leaves the definition and the settings.
  V_ClsData_Def_DJ cancelled;
  ASSERT_EQ(Run(cancelled, L"-1.偏心X(mm)=7 cancel"), FALSE);
  EXPECT_EQ(cancelled.ecx, 0);
  EXPECT_EQ(Setting(L"ecx"), 100);
}

// Under the English interface the grid shows English names and options; answered by them, the
// definition gets what the Chinese answer gives, and the Chinese option names stay its own.
TEST_F(FootingDefinitionDialog, EnglishNamesGiveWhatTheChineseOnesGive) {
  const struct {
    int language;
    const wchar_t* answer;
  } cases[] = {
      {0, L"-1.剖面形状=四柱双基础梁 -1.第二梁宽(mm)=500 -1.梁方向=宽方向 -1.第一阶.高H(mm)=650 IDOK"},
      {1, L"-1.\"Section shape\"=\"Four columns on two footing beams\" -1.\"Beam 2 width(mm)\"=500 "
          L"-1.\"Beam direction\"=\"Width direction\" -1.\"Step 1.Height H(mm)\"=650 OK"},
  };
  for (const auto& c : cases) {
    VezaSetLanguageCode(c.language);
    V_ClsData_Def_DJ def;
    const int result = Run(def, c.answer);
    VezaSetLanguageCode(0);
    ASSERT_EQ(result, TRUE) << c.language;
    EXPECT_EQ(def.kind, 9) << c.language;
    EXPECT_EQ(def.beamB[1], 500) << c.language;
    EXPECT_EQ(def.beamDir, 1) << c.language;
    EXPECT_EQ(def.h[0], 650) << c.language;
    EXPECT_STREQ(V_ClsData_Def_DJ::GetKindName(def.kind).GetString(), L"四柱双基础梁");
  }
}

TEST_F(FootingDefinitionDialog, NewDuplicateIsRefusedWithItsNumberEditingIsNot) {
  auto* first = new V_ClsData_Def_DJ;
  first->s[0] = first->b[0] = 2000;
  GetDefinitionGroup(kKindDJ, true)->Append(db->AddBlock(first));
  GetDefinitionGroup(kKindDJ, true)->Append(db->AddBlock(new V_ClsData_Def_DJ));
  V_ClsData_Def_DJ def;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");  // the defaults: equal to the second
  ASSERT_EQ(Run(def, L"-1.第一阶.长S(mm)=3000 IDOK"), TRUE);
  bool refused = false;
  for (const std::wstring& l : log) refused = refused || l.find(L"该独基和第2个定义相同，请更改参数!") != std::wstring::npos;
  EXPECT_TRUE(refused);
  EXPECT_EQ(def.s[0], 3000);
  V_ClsData_Def_DJ edited;
  edited.CopyValues(*first);
  log.clear();
  ASSERT_EQ(Run(edited, L"IDOK", 1), TRUE);
  for (const std::wstring& l : log) EXPECT_EQ(l.find(L"相同"), std::wstring::npos) << l;
}

TEST_F(FootingDefinitionDialog, SizesOfNoAreaAreRefusedWithTheFieldAndTheCommandFails) {
  // (answer, the field named): each refused on OK and again on the default press, then cancelled.
  const struct {
    const wchar_t* answer;
    const wchar_t* field;
  } cases[] = {
      {L"-1.第一阶=-2400,0,-400 IDOK", L"第一阶 长S(mm)：请输入大于 0 的数（现为 -2400）。"},
      {L"-1.第二阶.宽B(mm)=0 IDOK", L"第二阶 宽B(mm)：请输入大于 0 的数（现为 0）。"},
      {L"-1.阶数=3 IDOK", L"第三阶 长S(mm)：请输入大于 0 的数（现为 0）。"},
      {L"-1.剖面形状=双柱基础梁 -1.第一梁高(mm)=-1 IDOK", L"第一梁高(mm)：请输入大于 0 的数（现为 -1）。"},
  };
  for (const auto& c : cases) {
    log.clear();
    V_ClsData_Def_DJ def;
    def.s[0] = 777;
    const unsigned failures = headless::FailureCount();
    EXPECT_EQ(Run(def, c.answer), FALSE) << c.answer;
    EXPECT_EQ(def.s[0], 777) << c.answer;  // nothing defined
    EXPECT_GT(headless::FailureCount(), failures) << c.answer;
    bool named = false;
    for (const std::wstring& l : log) named = named || l.find(c.field) != std::wstring::npos;
    EXPECT_TRUE(named) << c.answer;
  }
  EXPECT_EQ(Setting(L"s1"), -999);  // no settings written
  // A positive footing after the refusals is taken.
  V_ClsData_Def_DJ good;
  EXPECT_EQ(Run(good, L"-1.第一阶=2400,2000,600 IDOK"), TRUE);
  EXPECT_EQ(good.s[0], 2400);
}

}  // namespace footing_definition_dialog_test
