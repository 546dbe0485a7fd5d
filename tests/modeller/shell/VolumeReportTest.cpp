// The quantity dialog's stored switches and buttons, the grouping of equal piles, the report
// "volume.txt" on members of hand-computed volumes, a report that cannot be written, and the script
// through the host on the "footings" example on footings with ten free piles and on the "piles" example.
#include "../edit/EditFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ExampleDirs.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "common/ReportFile.h"
#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_ShowVolume.h"
#include "entities/EntityServices.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace volume_report_test {

namespace fs = std::filesystem;

w3nUniqueID AddBlock(w3nDbBlock* b) { return w3nDbAdministrator::GetWorkingDataBase()->AddBlock(b); }

w3nUniqueID AddPileDef(int kind, int b) {
  auto* def = new V_ClsData_Def_Pile;
  def->kind = kind;
  def->B = b;
  return GetDefinitionGroup(kKindPile, true)->Append(AddBlock(def));
}

w3nUniqueID AddNode(double x) {
  auto* node = new V_qelAppNode;
  node->rec.x = x;
  w3nUniqueID id;
  AddEntityByKind(kKindNode, node, id, 0);
  return id;
}

// A 2400 × 2400 × 1000 cap (5.76 m³) of four piles of the definition, piles 12 m.
void AddCap(double x, const w3nUniqueID& pileDef) {
  auto* def = new V_ClsData_Def_Dais;
  def->ns = -4;
  def->nstep = 1;
  def->H[0] = 1000;
  def->outline[0] = {{-1200, -1200, 0}, {1200, -1200, 0}, {1200, 1200, 0}, {-1200, 1200, 0}};
  for (auto [px, py] : {std::pair{-700.0, -700.0}, {700.0, -700.0}, {700.0, 700.0}, {-700.0, 700.0}}) {
    V_ClsData_App_Pile p;
    p.idDef = pileDef;
    p.x = px, p.y = py;
    def->AddPile(p);
  }
  auto* cap = new V_qelAppDais;
  cap->rec.idNode = AddNode(x);
  cap->rec.idDef = GetDefinitionGroup(kKindDais, true)->Append(AddBlock(def));
  cap->rec.idaispilelen = 12.0;
  w3nUniqueID id;
  AddEntityByKind(kKindDais, cap, id, 0);
}

// A one-step footing 2100 × 1500 × 400: 1.26 m³.
void AddFooting(double x) {
  auto* def = new V_ClsData_Def_DJ;
  def->kind = 0;
  def->nSteps = 1;
  def->s[0] = 2100, def->b[0] = 1500, def->h[0] = 400;
  auto* footing = new V_qelAppDJ;
  footing->rec.idNode = AddNode(x);
  footing->rec.idDef = GetDefinitionGroup(kKindDJ, true)->Append(AddBlock(def));
  w3nUniqueID id;
  AddEntityByKind(kKindDJ, footing, id, 0);
}

std::string Blanks(int n) { return std::string(n, ' '); }
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The report line that starts with name (display width counted for the padding).
std::string LineOf(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + " ", 0) == 0) return line;
  return "";
}
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> f;
  for (std::string w; in >> w;) f.push_back(w);
  return f;
}

class VolumeReport : public EditFixture {
 protected:
  void SetUp() override {
    EditFixture::SetUp();
    ResetGlobalParameters();  // the default member material table
  }
  void OpenProject() {
    fs::create_directories(dir.native() + "/p");
    SetWorkFolder(CString(dir.win(L"p").c_str()));
  }
  std::wstring Stored() const {
    wchar_t buf[64] = {};
    GetPrivateProfileStringW(L"ShowVol", L"data", L"(none)", buf, 64, g_SettingsIniPath.GetString());
    return buf;
  }
};

TEST(VolumeSwitches, StoredValueCutAtCommas) {
  struct Case {
    const wchar_t* stored;
    int expected[9];
  } cases[] = {
      {L"1,1,1,1,1,1,1,1,1", {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {L"1,0", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {L"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},                   {L"0,1,x,1", {0, 1, 0, 1, 1, 1, 1, 1, 1}},
      {L"1,0,1,0,1,0,1,0,1,1", {1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << CString(c.stored).GetString() << "\"");
    int s[9];
    ParseVolumeSwitches(c.stored, s);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s[i], c.expected[i]) << i;
  }
}

TEST(PileVolumeGroups, WithinATenthOfTheLastLength) {
  // 10.00, +0.05, +0.07 (0.12 from the first, 0.07 from the last stored): one group shown at
  // 10.12; +0.15 starts a second; steel pipe piles are left out; another type is its own group.
  std::vector<PileVolumeGroup> g;
  AddPileVolume(g, 2, 10.00, 1, 1.0);
  AddPileVolume(g, 2, 10.05, 1, 1.0);
  AddPileVolume(g, 6, 10.05, 4, 3.0);
  AddPileVolume(g, 2, 10.12, 1, 1.0);
  AddPileVolume(g, 2, 10.27, 2, 2.5);
  AddPileVolume(g, 1, 10.27, 1, 0.5);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].type, 2);
  EXPECT_DOUBLE_EQ(g[0].length, 10.12);
  EXPECT_EQ(g[0].count, 3);
  EXPECT_DOUBLE_EQ(g[0].volume, 3.0);
  EXPECT_DOUBLE_EQ(g[1].length, 10.27);
  EXPECT_EQ(g[1].count, 2);
  EXPECT_EQ(g[2].type, 1);
}

TEST_F(VolumeReport, DialogStoresTheSwitchesOnlyOnOk) {
  OpenProject();
  struct Case {
    const wchar_t* answer;
    bool ok;
    const wchar_t* stored;
  } cases[] = {
      {L"IDOK", true, L"1,0,0,0,0,0,0,0,0"},
      {L"3047 IDOK", true, L"0,1,1,1,1,1,1,1,1"},   // inverted
      {L"3046 IDOK", true, L"1,1,1,1,1,1,1,1,1"},   // "全选" checks all
      {L"3046 3046 IDOK", true, L"0,0,0,0,0,0,0,0,0"},  // then "全不选" clears all
      {L"3005=1 IDCANCEL", false, L"1,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << CString(c.answer).GetString());
    WritePrivateProfileStringW(L"ShowVol", L"data", L"1,0", g_SettingsIniPath.GetString());
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    int out[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(ShowVolumeDialog(out), c.ok);
    EXPECT_EQ(Stored(), c.stored);
    if (c.ok) {
      std::wstring got;
      for (int i = 0; i < 9; ++i) got += (i ? L"," : L"") + std::to_wstring(out[i]);
      EXPECT_EQ(got, c.stored);
    } else {
      EXPECT_EQ(out[0], 7);
    }
  }
}

TEST_F(VolumeReport, EmptyModelHasZeroTotalsAndNoPileTables) {
  // Default material grades: C25 (DJ), C30 (DAIS, DAISPILE, RAFT, PILE), C20 (FBEAM, LL, TJ).
  const std::string s = "*" + std::string(96, '-') + "*\n";
  const std::string expected = "\t\t基础工程量统计(单位：M^3)\n" "构件类型" + Blanks(14) + "个数" + Blanks(12) + "混凝土" +
                               Blanks(10) + "\n" + Blanks(38) + "C20" + Blanks(13) + "C25" + Blanks(13) + "C30" +
                               Blanks(13) + "其它\n" + s + s + "合计：" + Blanks(16) + Blanks(16) + "0.0" + Blanks(13) +
                               "0.0" + Blanks(13) + "0.0" + Blanks(13) + "0.0" + Blanks(13) + "\n总合计：      0.0\n\n";
  EXPECT_EQ(VolumeReportText(), expected);
}

TEST_F(VolumeReport, RowsByGradeSteelPipeCapsAndPrintedSums) {
  OpenProject();
  AddFooting(0);
  AddFooting(3000);
  AddCap(6000, AddPileDef(2, 400));
  AddCap(9000, AddPileDef(6, 400));
  const std::string text = VolumeReportText();
  // Footings 2 × 1.26 = 2.52 → "2.5" in the C25 column (the second).
  EXPECT_EQ(LineOf(text, "独基"), "独基" + Blanks(18) + "2" + Blanks(15) + Blanks(16) + "2.5" + Blanks(13));
  // Caps 2 × 5.76 = 11.52; the cap piles 4 × π × 0.2² × 12 = 6.03 (the steel pipe cap's four counted
  // without volume); both C30 (the third column).
  EXPECT_EQ(LineOf(text, "承台"), "承台" + Blanks(18) + "2" + Blanks(15) + Blanks(32) + "11.5" + Blanks(12));
  EXPECT_EQ(LineOf(text, "承台桩"), "承台桩" + Blanks(16) + "8" + Blanks(15) + Blanks(32) + "6.0" + Blanks(13));
  // Sums of the printed values: C30 11.5 + 6.0.
  EXPECT_EQ(LineOf(text, "合计："),
            "合计：" + Blanks(32) + "0.0" + Blanks(13) + "2.5" + Blanks(13) + "17.5" + Blanks(12) + "0.0" + Blanks(13));
  EXPECT_NE(text.find("总合计：      20.0\n"), std::string::npos);
  // The cap-pile table holds the round piles only; no table of free piles.
  EXPECT_NE(text.find("\t\t承台桩工程量统计(单位：M^3)\n桩类型" + Blanks(16) + "桩长(m)"), std::string::npos);
  EXPECT_EQ(LineOf(text, "水下冲(钻)孔桩"),
            "水下冲(钻)孔桩" + Blanks(8) + "12.00" + Blanks(11) + "4" + Blanks(15) + "6.0" + Blanks(13) + "C30" + Blanks(13));
  EXPECT_EQ(LineOf(text, "钢管桩"), "");
  EXPECT_EQ(text.find("板桩(梁下桩)工程量统计"), std::string::npos);

  // The file: CR LF line ends, shown in Notepad.
  ASSERT_TRUE(WriteVolumeReportFile(g_WorkPath + L"\\volume.txt"));
  const std::string file = ReadText(dir.native() + "/p/volume.txt");
  EXPECT_EQ(file.rfind("\t\t基础工程量统计(单位：M^3)\r\n构件类型", 0), 0u);
  EXPECT_EQ(file.find("\n"), file.find("\r\n") + 1);
  EXPECT_TRUE(Logged(L"[shell] open notepad.exe"));
}

TEST_F(VolumeReport, FileThatCannotBeCreatedGivesOneMessageAndNoNotepad) {
  OpenProject();
  const int failures = ResultWriteFailures();
  EXPECT_FALSE(WriteVolumeReportFile(CString(dir.win(L"missing\\volume.txt").c_str())));
  EXPECT_EQ(ResultWriteFailures(), failures + 1);
  EXPECT_FALSE(Logged(L"notepad.exe"));
}

// The script through the host: "统计文本" then "确定".
class VolumeScript : public EditFixture {
 protected:
  std::string Run(const fs::path& project) {
    const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
    int status = 0;
    const std::string out =
        RunVeza("--project " + project.string() + " --script " + source + "/examples/scripts/volume.vzs", status);
    EXPECT_EQ(status, 0) << out;
    return ReadText(project / "volume.txt");
  }
};

TEST_F(VolumeScript, FootingsExample) {
  const fs::path project = fs::path(dir.native()) / "footings";
  CopyExample("footings", project);
  const std::string text = Run(project);
  // Four cone footings 2.4² × 0.4 + (5.76 + 1.44 + 2.88) × 0.3 / 3 = 3.312 m³: 13.248; five caps
  // 2400 × 2400 × 1000: 28.8; 20 round piles π × 0.2² × 12 m: 30.16.
  struct Row {
    const char* name;
    const char* count;
    const char* value;
  } rows[] = {{"独基", "4", "13.2"}, {"承台", "5", "28.8"}, {"承台桩", "20", "30.2"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::vector<std::string> f = Fields(LineOf(text, r.name));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1], r.count);
    EXPECT_EQ(f[2], r.value);
  }
  EXPECT_NE(text.find("\r\n总合计：      "), std::string::npos);
}

void AddTenPiles(fixtures::ModelDbBuilder& b) {
  const int def = b.AddPileDef(400, 800.0);
  for (int i = 0; i < 10; ++i) b.AddPile(1500.0 + 1000.0 * i, 3000.0, def, 12.0);
}

TEST_F(VolumeScript, TenFreePiles) {
  // The footings example's superstructure under a model of its members and ten free piles.
  const fs::path project = fs::path(dir.native()) / "piles";
  CopyExample("footings", project);
  ASSERT_TRUE(fixtures::BuildFootingsProject(ToWindowsPath(project.string()), ToWindowsPath(BuildDir() + "/bin/qeljc"),
                                             AddTenPiles));
  const std::string text = Run(project);
  // 10 round piles π × 0.2² × 12 m = 15.08 m³.
  const std::vector<std::string> f = Fields(LineOf(text, "板桩(梁下桩)"));
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1], "10");
  EXPECT_EQ(f[2], "15.1");
  const std::vector<std::string> row = Fields(LineOf(text, "水下冲(钻)孔桩"));
  EXPECT_EQ(row, (std::vector<std::string>{"水下冲(钻)孔桩", "12.00", "20", "30.2", "C30"}));
}

TEST_F(VolumeScript, PilesExample) {
  // Ten single round piles of 400 mm, 12 m: 10 × π × 0.2² × 12 = 15.08 m³; no caps, so no cap-pile table.
  const fs::path project = fs::path(dir.native()) / "piles";
  CopyExample("piles", project);
  const std::string text = Run(project);
  const std::vector<std::string> f = Fields(LineOf(text, "板桩(梁下桩)"));
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1], "10");
  EXPECT_EQ(f[2], "15.1");
  EXPECT_EQ(text.find("承台桩工程量统计"), std::string::npos);
  const std::vector<std::string> row = Fields(LineOf(text, "水下冲(钻)孔桩"));
  EXPECT_EQ(row, (std::vector<std::string>{"水下冲(钻)孔桩", "12.00", "10", "15.1", "C30"}));
}

}  // namespace volume_report_test
