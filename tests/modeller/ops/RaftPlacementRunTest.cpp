// A raft project made from nothing but its building's superstructure files: the raft placed by
// polygon through the host, saved, meshed by the analysis plug-in and its loads balanced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "winapi/PathMap.h"

namespace raft_placement_run_test {

namespace fs = std::filesystem;

double Real(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  rs.GetFieldValue(column, v);
  return v.vt == VT_R8 ? v.dblVal : v.vt == VT_R4 ? v.fltVal : static_cast<double>(v.lVal);
}

// Sum of the plates' shoelace areas (m²) of a mesh database.
double PlateArea(const fs::path& mesh) {
  zorDAODatabase db;
  if (!db.Open(CString(ToWindowsPath(mesh.string()).c_str()))) return -1;
  std::vector<std::pair<double, double>> xy;
  zorDAORecordset pts(&db);
  pts.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  for (; !pts.IsEOF(); pts.MoveNext()) xy.emplace_back(Real(pts, L"pt0_x"), Real(pts, L"pt0_y"));
  pts.Close();
  double area = 0;
  zorDAORecordset plates(&db);
  plates.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
  for (; !plates.IsEOF(); plates.MoveNext()) {
    int n[4];
    for (int k = 0; k < 4; ++k) n[k] = static_cast<int>(Real(plates, (L"nPoint_" + std::to_wstring(k)).c_str()));
    const int corners = n[3] < 0 ? 3 : 4;
    for (int k = 0; k < corners; ++k) {
      const auto& a = xy.at(static_cast<std::size_t>(n[k]));
      const auto& b = xy.at(static_cast<std::size_t>(n[(k + 1) % corners]));
      area += 0.5 * (a.first * b.second - b.first * a.second);
    }
  }
  plates.Close();
  db.Close();
  return area / 1e6;
}

// CJK ideographs and full-width forms start with the UTF-8 lead bytes E3-E9 and EF BC-BF.
bool Chinese(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]), d = static_cast<unsigned char>(text[i + 1]);
    if ((c >= 0xE3 && c <= 0xE9) || (c == 0xEF && d >= 0xBC)) return true;
  }
  return false;
}

TEST(RaftPlacementRun, NewRaftProjectPlacedByPolygonIsMeshedAndBalanced) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "raft";
  fs::create_directories(folder / "中间数据");
  const fs::path example = ExampleProject("raft");
  fs::copy_file(example / "raft.qel", folder / "raft.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", folder / "中间数据" / "dsnjc.data");
  std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                       "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK\n"
                                       "answer -1000,-1000\nanswer 13000,-1000\nanswer 13000,13000\nanswer -1000,13000\n"
                                       "answer enter\ndravo_save\n"
                                       "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nEqualCheck\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select thick from RaftSlab"), 600);
    EXPECT_NEAR(db.Number(L"select BotElevat from RaftSlab"), -1.6, 1e-9);
    EXPECT_EQ(db.Number(L"select isBGAbs from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select nMainRaftId from RaftSlab"), -1);
    const std::vector<std::pair<double, double>> corners{{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
    EXPECT_EQ(db.Points(L"select ptx, pty from RaftCornerPoint order by ID"), corners);
  }
  // 14 m × 14 m of plates.
  EXPECT_NEAR(PlateArea(folder / "基础计算及结果输出" / "Dravo_1.MDB"), 196.0, 1e-6);
  // Dead 6 × 1200 + 2 × 6 m × 150 kN/m, live 6 × 400 + 2 × 6 m × 30 kN/m.
  std::ifstream in(folder / "基础计算及结果输出" / "QEL-F平衡校核.out");
  std::stringstream text;
  text << in.rdbuf();
  const std::string balance = text.str();
  std::vector<double> upper;
  for (std::size_t at = balance.find("上部荷载"); at != std::string::npos; at = balance.find("上部荷载", at + 1))
    upper.push_back(std::stod(balance.substr(at + std::string("上部荷载").size())));
  ASSERT_GE(upper.size(), 2u) << balance;
  EXPECT_NEAR(upper[0], 9000.0, 0.05);
  EXPECT_NEAR(upper[1], 2760.0, 0.05);
}

namespace {

// A raft placed through the host with that dialog answer, on a copy of the raft example's building;
// the stored raft row (thickness, bottom, reference, outline kind) as text, and the run's output.
std::string PlaceByAnswer(const std::string& answer, const std::string& options, int& status, std::string& out) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "raft";
  fs::create_directories(folder / "中间数据");
  const fs::path example = ExampleProject("raft");
  fs::copy_file(example / "raft.qel", folder / "raft.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", folder / "中间数据" / "dsnjc.data");
  std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_raft_app\ndialog " << answer
                                    << "\nanswer -1000,-1000\nanswer 13000,-1000\nanswer 13000,13000\nanswer enter\n"
                                       "dravo_save\n";
  out = RunVeza(options + " --project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
  if (!fs::exists(folder / "Dravo_0.MDB")) return "";
  ModelDbQuery db(folder / "Dravo_0.MDB");
  std::ostringstream row;
  row << db.Number(L"select count(*) from RaftSlab") << " " << db.Number(L"select thick from RaftSlab") << " "
      << db.Number(L"select BotElevat from RaftSlab") << " " << db.Number(L"select isBGAbs from RaftSlab");
  return row.str();
}

}  // namespace

// A dialog answered by the labels it shows gives the record answered by control numbers, in either
// language; a label it does not show fails the run and lists the dialog's labels.
TEST(RaftPlacementRun, DialogAnsweredByItsLabelsGivesTheSameRaft) {
  int status = -1;
  std::string out;
  const std::string byNumber = PlaceByAnswer("13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK", "", status, out);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(byNumber, "1 600 -1.6 1");
  const struct {
    const char* answer;
    const char* options;
  } labelled[] = {
      {"任意轮廓=1 多边形=1 板厚(mm)=600 相对于结构正负0=1 基底标高=-1.6 确定", ""},
      {"\"Free outline\"=1 polygon=1 Thickness=600 \"To 0.0\"=1 \"Base elevation(m)\"=-1.6 OK", "--lang en"},
  };
  for (const auto& c : labelled) {
    EXPECT_EQ(PlaceByAnswer(c.answer, c.options, status, out), byNumber) << c.answer;
    EXPECT_EQ(status, 0) << out;
  }
  // Labels the dialog does not show: a near name and a part of a caption.
  for (const char* answer : {"板厚度=600 确定", "相对于=1 确定"}) {
    PlaceByAnswer(answer, "", status, out);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("no control labelled"), std::string::npos) << out;
    EXPECT_NE(out.find("3063 edit \"板厚(mm)\""), std::string::npos) << out;
    EXPECT_NE(out.find("13032 radio \"相对于结构正负0\""), std::string::npos) << out;
  }
}

// "veza --dialogs" lists the templates of the three plug-ins, each with its controls, numbers and
// labels; a name limits the list; English under --lang en.
TEST(RaftPlacementRun, DialogsListEveryTemplateWithItsControls) {
  int status = -1;
  const std::string out = RunVeza("--dialogs", status);
  ASSERT_EQ(status, 0) << out;
  std::istringstream in(out);
  std::vector<std::pair<std::string, int>> templates;  // header, control lines
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) templates.emplace_back(line, 0);
    else if (line.rfind("    ", 0) == 0 && !templates.empty()) ++templates.back().second;
  }
  EXPECT_GE(templates.size(), 100u) << out;
  for (const auto& [header, controls] : templates) EXPECT_GT(controls, 0) << header;
  // The raft dialog, the footing definition, an analysis dialog and an audit page by their numbers.
  for (const char* header : {"3043  V_Dlg_AppRaft  \"筏板及防水板布置\"\n", "3033  V_Dlg_DefDJ  \"定义独基\"\n",
                             "3039  V_Dlg_SetAppPara_DJ  \"独基布置参数\"\n"})
    EXPECT_NE(out.find(header), std::string::npos) << header;
  EXPECT_NE(out.find("    3063  edit  \"板厚(mm)\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("    3093  edit  \"基底标高(m)\"\n"), std::string::npos) << out;
  const std::string raft = RunVeza("--dialogs V_Dlg_AppRaft --lang en", status);
  EXPECT_EQ(status, 0) << raft;
  EXPECT_NE(raft.find("3043  V_Dlg_AppRaft  \"Raft and waterproof board model\""), std::string::npos) << raft;
  EXPECT_NE(raft.find("    3063  edit  \"Thickness(mm)\""), std::string::npos) << raft;
  EXPECT_NE(raft.find("veza: 1 dialog(s)"), std::string::npos) << raft;
  RunVeza("--dialogs NoSuchDialog", status);
  EXPECT_EQ(status, 1);
  // The definition dialogs in English, their grids labelled by the statics above them.
  const std::string english = RunVeza("--dialogs --lang en", status);
  for (const char* line : {"3033  V_Dlg_DefDJ  \"Single Base Define\"\n", "3040  V_Dlg_DefDais  \"Cap define\"\n",
                           "3047  V_Dlg_SelStyleOfPile  \"Selection of pile types\"\n", "    1689  grid  \"Pile table\"\n",
                           "    1672  grid  \"Cap Size\"\n", "    3076  button  \"Select Shape...\"\n",
                           "\"Parameter setting\"\n", "    3089  button  \"Advanced options\"\n"})
    EXPECT_NE(english.find(line), std::string::npos) << line;
  // The parameter pages, the model check, the pile definition, the line windows and the import's raft
  // page, whose downward radio carries the downward text.
  for (const char* line : {"    3078  edit  \"buoyancy stand com parameter\"\n", "    3104  check  \"consider lowest water\"\n",
                           "    3331  edit  \"Concrete coefficient acc\"\n", "    3320  radio  \"Method 2\"\n",
                           "3099  V_Dlg_VerifyGroup  \"Model optimization and inspection\"\n",
                           "3007  V_Dlg_DefinePile  \"Pile Define\"\n", "    3176  edit  \"Add Dead(kN/m)\"\n",
                           "    3091  edit  \"axis ecc(mm)\"\n", "    13036  radio  \"wall downside\"\n",
                           "    13035  radio  \"down thickening\"\n", "    13036  radio  \"up thickening\"\n"})
    EXPECT_NE(english.find(line), std::string::npos) << line;
}

// "veza --dialogs NAME" opens the dialog as its command does and lists what it fills in: the
// footing definition's property grid with its current values and options, the cap's grids with
// their columns and its bounded properties with their ranges, the parameter tree's pages and the
// template of the page it shows; the raft pile layout, made with arguments, is listed too. No message
// box, no project needed.
TEST(RaftPlacementRun, DialogsByNameListPropertyGridsGridsAndTrees) {
  const struct {
    const char* name;
    std::vector<const char*> lines;
  } cases[] = {
      {"3033",
       {"    -1  property grid: ID.NAME=VALUE\n", "        剖面形状 = \"锥形现浇\"  options 锥形现浇 | 锥形杯口",
        "        阶数 = \"2\"  options 1 | 2 | 3\n", "        第一阶.长S(mm) = \"3300\"  unit mm\n",
        "        第三阶 = \"0, 0, 0\"  (hidden)\n"}},
      {"3040",
       {"    1672  grid \"承台尺寸\": 2 rows, 3 columns;", "        columns: [0] \"阶数\" [1] \"长(mm)\" [2] \"宽(mm)\"\n",
        "        columns: [0] \"序号\" [1] \"X(mm)\" [2] \"Y(mm)\"\n",
        "        下阶高(mm) = \"300\"  unit mm  range 100 .. 10000\n"}},
      {"3021",
       {"    3041  tree: ID=TEXT or ID=#N\n", "        #8 \"材料表\"  page 3057\n",
        "    page 3083 shown: its controls (veza --dialogs 3083) answer this dialog\n"}},
      {"3056", {"3056  V_Dlg_PileRaft  \"根据承载力自动布置桩\"\n", "    1140  combo \"\": #0 \"mm\" #1 \"倍桩径\"\n"}},
  };
  for (const auto& c : cases) {
    int status = -1;
    const std::string out = RunVeza(std::string("--dialogs ") + c.name, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("[msgbox]"), std::string::npos) << out;
    for (const char* line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << c.name << ": " << line << "\n" << out;
  }
  // The whole listing shows no message box either (no project to open).
  int status = -1;
  const std::string all = RunVeza("--dialogs", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(all.find("[msgbox]"), std::string::npos) << all.substr(0, 2000);
}

// Under --lang en the placement and definition dialogs, the cap-type and pile dialogs and the
// analysis phases hold no Chinese text, and no label carries a typo a script would have to copy.
TEST(RaftPlacementRun, EnglishDialogsHoldNoChineseAndNoTypos) {
  int status = -1;
  const std::string out = RunVeza("--dialogs --lang en", status);
  ASSERT_EQ(status, 0) << out;
  auto block = [&](const std::string& id) {
    const std::size_t at = out.find("\n" + id + "  ");
    if (at == std::string::npos) return std::string();
    const std::size_t end = out.find_first_of("0123456789", out.find('\n', at + 1) + 1);
    std::size_t next = out.find("\n", at + 1);
    while (next != std::string::npos && next + 1 < out.size() && out[next + 1] == ' ') next = out.find('\n', next + 1);
    (void)end;
    return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
  };
  auto chinese = Chinese;
  for (const char* id : {"3007", "3033", "3039", "3040", "3042", "3043", "3085", "16032"}) {
    const std::string b = block(id);
    ASSERT_FALSE(b.empty()) << id;
    EXPECT_FALSE(chinese(b)) << b;
  }
  // The combination factors of 3032 are labelled, so that a script answers them by their labels.
  EXPECT_NE(out.find("    1262  edit  \"permanent load factor, permanent load effects govern\"\n"), std::string::npos);
  EXPECT_NE(out.find("    3502  edit  \"Gravity load factor\"\n"), std::string::npos);
  // The parameter pages and the advanced options, opened one by one: their controls, lists and
  // combo entries in English too.
  for (const char* id : {"3008", "3010", "3013", "3016", "3017", "3022", "3083", "16018", "16036", "16050", "16051",
                         "3021", "15035", "3099", "16047", "3057", "3033", "3084", "3007", "3040", "3047",
                         "16052", "16054", "16055", "16056", "16057", "16058", "16059", "3298", "3299", "3300",
                         "3301", "3018", "3028", "3135", "3136", "3137", "3139", "3140",
                         "3100", "3102", "3103", "3104", "3113", "3115", "3164",
                         "3032", "3036", "3050", "3056", "3082", "3089", "3090", "3097", "3109", "3111", "3117",
                         "3118", "3123", "3125", "3126", "3127", "3129", "3134", "3142", "3143", "3162", "3293",
                         "3294", "16008", "16009", "16011", "16015", "16022", "16038"}) {
    std::string page = RunVeza(std::string("--lang en --dialogs ") + id, status);
    ASSERT_EQ(status, 0) << page;
    EXPECT_NE(page.find("\n" + std::string(id) + "  "), std::string::npos) << page.substr(0, 2000);
    // The pile kinds keep their Chinese names under either language (the README says so).
    const std::size_t kinds = page.find("        options of [1,1] \"Pile type\": 预制方桩");
    if (kinds != std::string::npos) {
      const std::string list = page.substr(kinds, page.find('\n', kinds) - kinds);
      page.erase(kinds, list.size());
      // The grid's row of the pile kind shows one of them.
      const std::string row = "        row [1] \"Pile type\" \"";
      if (const std::size_t at = page.find(row); at != std::string::npos) {
        const std::size_t end = page.find('\n', at);
        const std::string kind = page.substr(at + row.size(), end - at - row.size() - 1);
        EXPECT_NE(list.find(" " + kind), std::string::npos) << kind;
        page.erase(at, end - at);
      }
    }
    EXPECT_FALSE(chinese(page)) << page;
  }
  for (const char* typo : {"Cancle", "bot elav", "asix", "\"Radio3\"", "\"Button1\"", "\"Button3\"", "Del  unused",
                           "air force", "Seimic", "werrq", "Waterprof", "Defalut", "heigth", "evelation",
                           "atuo", "arragement", "Heightest", "hightest", "Higherst", "Defination", "Defult", "Numberic"})
    EXPECT_EQ(out.find(typo), std::string::npos) << typo;
}

// A modeller command enters the modeller's label when none holds the project, on the line as in a
// script; one run under another label before the modeller was entered says which label it needs.
TEST(RaftPlacementRun, ModellerCommandsEnterTheirLabel) {
  const struct {
    const char* args;
    int status;
    const char* said;
  } cases[] = {
      {"dravo_read dravo_save", 0, "[label] - -> DRAVO_BUILDING"},
      {"label DRAVO_BUILDING dravo_read", 0, "Command: dravo_read"},
      {"--label DRAVO_BUILDING dravo_read", 0, "Command: dravo_read"},
      {"label DRAVO_RESULT dravo_read", 1, "命令dravo_read需要标签DRAVO_BUILDING（当前DRAVO_RESULT）：请先执行 label DRAVO_BUILDING"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path folder = fs::path(dir.native()) / "footings";
    fs::copy(ExampleProject("footings"), folder, fs::copy_options::recursive);
    int status = -1;
    const std::string out = RunVeza("--project " + folder.string() + " " + c.args, status);
    EXPECT_EQ(status, c.status) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.args << "\n" << out;
    EXPECT_EQ(out.find("ZIZAZEDU"), std::string::npos) << out;
  }
}


// Run without answers, the modeller's commands show their prompts in order: in English under
// --lang en, as many as in Chinese, so that a script answers them the same way in either language.
TEST(RaftPlacementRun, PromptsOfModellerCommandsAreEnglishUnderLangEn) {
  const std::string commands =
      "dravo_read dravo_dj_app dravo_dais_app dravo_zd_app dravo_tj_app dravo_fbeam_app dravo_ll_app dravo_raft_app "
      "dravo_pile_app dravo_load_customization dravo_del_obj dravo_pt_load_edit dravo_modify_load dravo_grid2ps "
      "dravo_dj_bookout_one dravo_dais_bookout_one dravo_tj_auto_bookout_one dravo_modifypilelen dravo_pile_raftdown "
      "dravo_pile_changek dravo_raft_edit_stretch dravo_raft_del_hole dravo_raft_edit_parallel "
      "dravo_raft_edit_outlennew dravo_dj_double dravo_tj_auto_app_double dravo_stretchnewgrid dravo_fbeam_haunched";
  // The prompt lines of a run, each after the command that showed it; the texts the panels show as
  // they open, too.
  std::vector<std::string> controls;
  auto prompts = [&](const std::string& language) {
    TempDir dir;
    const fs::path folder = fs::path(dir.native()) / "raft";
    fs::copy(ExampleProject("raft"), folder, fs::copy_options::recursive);
    int status = -1;
    const std::string out = RunVeza(language + "--project " + folder.string() + " " + commands, status);
    EXPECT_EQ(status, 0) << out;
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string command;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("Command: ", 0) == 0) command = line.substr(9);
      if (line.rfind("[pick] ", 0) == 0 || line.rfind("[prompt] ", 0) == 0) lines.push_back(command + ": " + line);
      if (line.rfind("[controls] ", 0) == 0 && !language.empty()) controls.push_back(command + ": " + line);
    }
    return lines;
  };
  const std::vector<std::string> en = prompts("--lang en "), zh = prompts("");
  ASSERT_EQ(en.size(), 27u);
  EXPECT_GE(controls.size(), 20u);
  for (const std::string& line : controls) EXPECT_FALSE(Chinese(line)) << line;
  EXPECT_NE(std::find_if(controls.begin(), controls.end(),
                         [](const std::string& l) { return l.find("\"Haunch height 1 (cm)\"") != std::string::npos; }),
            controls.end());
  ASSERT_EQ(zh.size(), en.size());
  for (std::size_t k = 0; k < en.size(); ++k) {
    EXPECT_FALSE(Chinese(en[k])) << en[k];
    EXPECT_TRUE(Chinese(zh[k])) << zh[k];
    EXPECT_EQ(en[k].substr(0, en[k].find(':')), zh[k].substr(0, zh[k].find(':'))) << en[k] << "\n" << zh[k];
  }
  EXPECT_EQ(en[0], "dravo_dj_app: [pick] Pick the columns or nodes to place footings on! -> cancelled (no answer)");
  EXPECT_EQ(zh[0], "dravo_dj_app: [pick] 请选择要布置独基的柱或节点！ -> cancelled (no answer)");
}

}  // namespace raft_placement_run_test

namespace raft_placement_run_test {

// Openings placed on a copy of "raft" (600 × 600 columns Z-1..Z-3 at y = 6000, x = 0, 6000, 12000; 300 mm walls
// W-1, W-2 on y = 0): one that shares area with a column's section or a wall's band is refused, naming the
// members, with exit 1 and no region stored (the save after it runs on); one that only touches a column's face
// or stands clear of every member is placed.
TEST(RaftPlacementRun, OpeningsRoundOrAcrossMembersAreRefusedByName) {
  const struct {
    const char* corners;  // four answers
    const char* named;    // nullptr: placed
  } cases[] = {
      {"5500,5500 6500,5500 6500,6500 5500,6500", "Z-2"},
      {"5500,5500 12500,5500 12500,6500 5500,6500", "Z-2, Z-3"},
      {"5000,5000 5750,5000 5750,7000 5000,7000", "Z-2"},
      {"3000,-500 4000,-500 4000,500 3000,500", "W-1"},
      {"5000,5000 5700,5000 5700,7000 5000,7000", nullptr},
      {"3000,3000 4000,3000 4000,4000 3000,4000", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corners);
    TempDir dir;
    const fs::path folder = fs::path(dir.native()) / "raft";
    fs::copy(ExampleProject("raft"), folder, fs::copy_options::recursive);
    std::ostringstream script;
    script << "label DRAVO_BUILDING\ndravo_read\ndravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\n";
    std::istringstream corners(c.corners);
    for (std::string p; corners >> p;) script << "answer " << p << "\n";
    script << "answer enter\ndravo_save\n";
    std::ofstream(folder / "run.vzs") << script.str();
    for (const char* lang : {"", "--lang en "}) {
      int status = -1;
      const std::string out =
          RunVeza(std::string(lang) + "--keep-going --project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
      ModelDbQuery db(folder / "Dravo_0.MDB");
      if (c.named == nullptr) {
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 2);
        break;
      }
      EXPECT_EQ(status, 1) << out;
      const std::string reason = *lang == '\0' ? "洞口不能切去柱或墙下的筏板: " : "An opening cannot take the raft from under a column or wall: ";
      EXPECT_NE(out.find(reason + c.named + "\n"), std::string::npos) << out;
      EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    }
  }
}

}  // namespace raft_placement_run_test
