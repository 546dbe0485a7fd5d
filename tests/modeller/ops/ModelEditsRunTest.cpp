// Editing commands run through the host on copies of the examples: placements no building holds
// refused with their reason and the model database left as the read wrote it, the mirror of a
// footing, and the first read-save round trip keeping names, counts and axis ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "tests/FileBytes.h"

namespace model_edits_run_test {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) { return FileBytes(file); }

// Runs the script (after "dravo_read") on a copy of the example; its output, exit status in status.
std::string RunOn(const fs::path& folder, const std::string& example, const std::string& script, int& status) {
  CopyExample(example, folder);
  std::ofstream(folder / "run.vzs") << "dravo_read\n" << script;
  return RunVeza("--project " + folder.string() + " --script " + (folder / "run.vzs").string(), status);
}

TEST(ModelEditsRun, PlacementsNoBuildingHoldsAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    const char* example;
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      // A bow tie: its two lobes of 9 m² cross at (23000, 3000).
      {"bow tie", "raft",
       "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK\n"
       "answer 20000,0\nanswer 26000,6000\nanswer 26000,0\nanswer 20000,6000\nanswer enter\n",
       "多边形自相交！"},
      // Footing 2400 × 2400 of two steps 400 + 300 = 700 mm at bottom +2.0 m: top +2.7 m above the
      // column base at ±0.0 (a column 2700 mm less than nothing).
      {"footing at +2.0 m", "footings",
       "dravo_modify_botelevate\ndialog 独基=1 底=1 标高=2.0\npick at 0,0\npick enter\n",
       "构件顶标高2.700m高于其上柱底0.000m"},
      // The dialog's own value 0.0 m: top +0.7 m.
      {"footing at its default 0.0 m", "footings",
       "dravo_modify_botelevate\ndialog 独基=1 底=1\npick at 0,0\npick enter\n", "构件顶标高0.700m高于其上柱底0.000m"},
      // A cap on the node (0, 0), which holds a footing.
      {"cap on a footed column", "footings", "dravo_dais_app\ndialog -\npick at 0,0\npick enter\n",
       "节点1上已有独基，不能布置承台!"},
      // A thickened zone wholly beside the 14 × 14 m raft.
      {"thickened zone off the raft", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 IDOK\nanswer 20000,0\nanswer 22000,0\nanswer 22000,2000\nanswer 20000,2000\n"
       "answer enter\n",
       "加厚区必须在筏板内!"},
      // Outlines that place nothing fail with the reason, in every mode, for openings and zones alike:
      // three points on a line (0 mm²), a 1 mm square (1 mm², no self-crossing), two points, a fence
      // round no grid cell (the 14 × 14 m raft's grid is 6 m), a circle under 200 mm.
      {"opening on a line", "raft",
       "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\nanswer 1000,1000\nanswer 2000,1000\nanswer 3000,1000\nanswer enter\n",
       "轮廓围成的面积为0 mm²，不足50 mm×50 mm，未布置"},
      {"zone on a line", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 IDOK\nanswer 1000,1000\nanswer 2000,1000\nanswer 3000,1000\nanswer enter\n",
       "轮廓围成的面积为0 mm²"},
      {"opening of 1 mm", "raft",
       "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\nanswer 1000,1000\nanswer 1001,1000\nanswer 1001,1001\nanswer 1000,1001\n"
       "answer enter\n",
       "轮廓围成的面积为1 mm²，不足50 mm×50 mm，未布置"},
      {"opening of two points", "raft",
       "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\nanswer 1000,1000\nanswer 3000,1000\nanswer enter\n",
       "多边形至少需要3个点"},
      {"opening on a slanting line", "raft",
       "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\nanswer 1000,1000\nanswer 2000,2000\nanswer 3000,3000\nanswer enter\n",
       "轮廓围成的面积为0 mm²，不足50 mm×50 mm，未布置"},
      {"opening fence round no cell", "raft",
       "dravo_raft_app_hole\ndialog 13031=1 IDOK\nanswer 2000,2000\nanswer 2500,2000\nanswer 2500,2500\nanswer 2000,2500\nanswer enter\n",
       "所围区域内没有由网格线围成的区域，未布置"},
      {"zone fence round no cell", "raft",
       "dravo_raft_app_thick\ndialog 13031=1 IDOK\nanswer 2000,2000\nanswer 2500,2000\nanswer 2500,2500\nanswer 2000,2500\nanswer enter\n",
       "所围区域内没有由网格线围成的区域，未布置"},
      {"opening circle under 200 mm", "raft",
       "dravo_raft_app_hole\ndialog 13032=1 13034=1 IDOK\ndialog IDOK\nanswer 1000,1000\nanswer 1100,1100\n", "半径不能小于200 mm"},
      {"zone circle under 200 mm", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13036=1 IDOK\ndialog IDOK\nanswer 1000,1000\nanswer 1100,1100\n",
       "半径不能小于200 mm"},
      // A thickened zone is never cut to the raft (-1000..13000) without a word: drawn 11000..15000 it
      // reaches 2 m beyond the edge (4 of its 8 m² on the raft); drawn round the whole raft it would
      // become the raft's outline; a side slope B/H below 0 is no slope.
      {"zone across the raft's edge", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 IDOK\nanswer 11000,2000\nanswer 15000,2000\nanswer 15000,4000\n"
       "answer 11000,4000\nanswer enter\n",
       "加厚区超出筏板：绘制面积8.000 m²，其中在筏板内4.000 m²；加厚区必须全在筏板内，未布置"},
      {"zone round the whole raft", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 IDOK\nanswer -5000,-5000\nanswer 20000,-5000\nanswer 20000,20000\n"
       "answer -5000,20000\nanswer enter\n",
       "加厚区超出筏板：绘制面积625.000 m²，其中在筏板内196.000 m²"},
      {"zone of slope -1", "raft",
       "dravo_raft_app_thick\ndialog 13032=1 13035=1 3011=-1 IDOK\nanswer 2000,2000\nanswer 4000,2000\nanswer 4000,4000\n"
       "answer 2000,4000\nanswer enter\n",
       "加厚区侧坡度B/H=-1，不能小于0，未布置"},
      // The footing at (0, 0) mirrored about y = 7000: its image (0, 14000) stands on no node.
      {"mirror onto no node", "footings", "jcMirror\npick at 1000,1000\nanswer 0,7000\nanswer 12000,7000\nanswer N\n",
       "镜像点(0,14000)处没有节点"},
      // "piles": a pile under each column at 6 m; the one at (0, 0) copied by (6000, 0) lands on
      // the pile at (6000, 0), mirrored about x = 3000 too.
      {"pile copied onto a pile", "piles", "dravo_pile_copy\npick at 0,0\npick enter\nanswer 0,0\nanswer 6000,0\n",
       "(6000,0)处已有桩"},
      {"pile mirrored onto a pile", "piles",
       "dravo_pile_mirror\npick at 0,0\nanswer 3000,0\nanswer 3000,12000\nanswer N\n", "(6000,0)处已有桩"},
      // The 14 × 14 m raft copied by (0, 0) onto itself: 196 m² in common.
      {"raft copied onto itself", "raft", "dravo_raft_copy\npick at 7000,7000\nanswer 0,0\nanswer 0,0\n",
       "主筏板不能与1号主筏板相交"},
      // "raft": the walls of axis A (y = 0) stand on the 14 × 14 m raft, which carries them; a
      // strip footing under the wall of grid line 1 would take their loads off the raft.
      {"strip under a wall on the raft", "raft",
       "dravo_tj_app\ndialog 1013\n"
       "dialog -1.基础材料=带卧梁钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 "
       "-1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.卧梁数据.卧梁高(mm)=500 "
       "-1.参考墙厚(mm)=240 IDOK\n"
       "dialog 3093=-1.5 13032=1\npick at 3000,0\npick cancel\n",
       "网格1上的墙立在1号筏板上，由筏板承担，不能布置条基!"},
      // About y = 3000 the image (0, 6000) is a node with a pile cap.
      {"mirror onto a cap", "footings", "jcMirror\npick at 1000,1000\nanswer 0,3000\nanswer 12000,3000\nanswer N\n",
       "镜像点(0,6000)处的节点上已有基础"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path read = fs::path(dir.native()) / "read", edited = fs::path(dir.native()) / "edited";
    int status = -1;
    RunOn(read, c.example, "", status);
    ASSERT_EQ(status, 0);
    const std::string out = RunOn(edited, c.example, c.script, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    // The model database as the read alone left it, byte for byte.
    EXPECT_TRUE(Bytes(read / "Dravo_0.MDB") == Bytes(edited / "Dravo_0.MDB"));
  }
}

TEST(ModelEditsRun, FootingMirroredAboutAnAxis) {
  // "footings": footings on the four corners, all of one definition, caps on the other nodes.
  // About y = 6000 the footing on node 1 (0, 0) goes to node 7 (0, 12000) and takes the place of
  // the footing of its definition there; with "Y" the source goes.
  struct Case {
    const char* answer;
    std::vector<double> nodes;  // app_DJ.nj (0-based node numbers) in row order
  };
  const Case cases[] = {{"N", {0, 2, 8, 6}}, {"Y", {2, 8, 6}}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const fs::path folder = fs::path(dir.native()) / c.answer;
    int status = -1;
    const std::string out =
        RunOn(folder, "footings",
              std::string("jcMirror\npick at 1000,1000\nanswer 0,6000\nanswer 12000,6000\nanswer ") + c.answer +
                  "\ndravo_save\n",
              status);
    ASSERT_EQ(status, 0) << out;
    ModelDbQuery db(folder / "Dravo_0.MDB");
    std::vector<double> nodes;
    for (const auto& [nj, id] : db.Points(L"select nj, ID from app_DJ order by ID")) nodes.push_back(nj);
    EXPECT_EQ(nodes, c.nodes);
    EXPECT_EQ(db.Number(L"select count(*) from app_DJ where ex <> 0 or ey <> 0 or ang <> 0"), 0);
    EXPECT_EQ(db.Number(L"select count(*) from app_dais"), 5);
  }
}

TEST(ModelEditsRun, FirstReadSaveKeepsNamesCountsAndAxisEnds) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "footings";
  int status = -1;
  const std::string out = RunOn(folder, "footings", "dravo_save\n", status);
  ASSERT_EQ(status, 0) << out;
  // The examples' four combinations give way to the generated table, and the read says so.
  EXPECT_NE(out.find("模型原有的4个荷载组合已由按当前规范生成的"), std::string::npos) << out;
  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Text(L"select name from DEF_column"), L"600x600");
    EXPECT_EQ(db.Number(L"select naxis from ParaNums"), db.Number(L"select count(*) from axis"));
    EXPECT_EQ(db.Number(L"select count(*) from axis"), 6);
    // Axis A runs through nodes 1-2-3 (y = 0), axis 1 through nodes 1-4-7 (x = 0): their end nodes.
    const std::vector<std::pair<double, double>> ends{{1, 3}, {4, 6}, {7, 9}, {1, 7}, {2, 8}, {3, 9}};
    EXPECT_EQ(db.Points(L"select j1, j2 from axis order by ID"), ends);
  }
  // A second read and two saves of the unchanged model write the same parameter rows with the
  // same IDs.
  const std::vector<const wchar_t*> tables{L"CalPara"};
  auto ids = [&] {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    std::vector<std::wstring> out;
    for (const wchar_t* table : tables)
      out.push_back(db.Text((std::wstring(L"select group_concat(ID || strSecName || strName || strValue, ',') from ") +
                             table)
                                .c_str()));
    return out;
  };
  const std::vector<std::wstring> first = ids();
  std::ofstream(folder / "again.vzs") << "dravo_read\ndravo_save\ndravo_save\n";
  RunVeza("--project " + folder.string() + " --script " + (folder / "again.vzs").string(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ids(), first);
}

TEST(ModelEditsRun, UndoTakesBackOnlyWhatWasDone) {
  struct Case {
    const char* name;
    const char* example;
    const char* script;  // before "dravo_undo"
  };
  // Each undone model equals the one the read alone saved: the read's column heights (800 under
  // the footings, 1000 under the caps of "footings") stay, a definition made for the footings
  // placed goes with them.
  const Case cases[] = {
      {"right after the read", "footings", ""},
      {"after a command that changed nothing", "footings", "dravo_modify_botelevate\npick cancel\n"},
      {"after a footing placed with a new definition", "piles",
       "dravo_dj_app\ndialog 添加\n"
       "dialog -1.剖面形状=阶形现浇 -1.阶数=1 -1.第一阶.长S(mm)=2500 -1.第一阶.宽B(mm)=2500 -1.第一阶.高H(mm)=600 IDOK\n"
       "dialog 基底标高=-1.5 相对于柱底=1 光标=1\npick at 0,0\npick enter\n"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path read = fs::path(dir.native()) / "read", undone = fs::path(dir.native()) / "undone";
    int status = -1;
    RunOn(read, c.example, "dravo_save\n", status);
    ASSERT_EQ(status, 0);
    const std::string out = RunOn(undone, c.example, std::string(c.script) + "dravo_undo\ndravo_save\n", status);
    ASSERT_EQ(status, 0) << out;
    ModelDbQuery a(read / "Dravo_0.MDB"), b(undone / "Dravo_0.MDB");
    for (const wchar_t* sql : {L"select group_concat(hgh, ',') from app_column", L"select count(*) from DEF_DJ",
                               L"select count(*) from app_DJ"})
      EXPECT_EQ(a.Text(sql), b.Text(sql)) << std::string(sql, sql + std::wcslen(sql));
    EXPECT_NE(a.Text(L"select group_concat(hgh, ',') from app_column"), L"0,0,0,0,0,0,0,0,0");
  }
}

// A prompted point, outline or fence whose answer is refused fails its command with what was wrong,
// whatever the script answers after it (those answers are not used): exit 1 and the model database
// as the read left it. A cancel the script says, or answers that run out with nothing refused before,
// cancel the command as before: exit 0.
TEST(ModelEditsRun, RefusedPromptAnswersFailTheirCommand) {
  struct Case {
    const char* name;
    const char* example;
    const char* script;
    const char* reason;  // nullptr: a cancel, exit 0
    const char* options = "";
  };
  const char* raft = "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 IDOK\n";
  const std::string outlineOfTwo = std::string(raft) +
                                   "answer 20000,0\nanswer 26000,0\nanswer enter\nanswer 26000,6000\nanswer enter\n";
  const std::string outlineWithAWord = std::string(raft) +
                                       "answer 20000,0\nanswer 26000,0\nanswer w\nanswer 26000,6000\nanswer enter\n";
  const std::string escAtTheStart = std::string(raft) + "answer esc\n";
  const std::string runsOut = std::string(raft) + "answer 20000,0\nanswer 26000,0\n";
  const Case cases[] = {
      {"outline of two points", "raft", outlineOfTwo.c_str(), "多边形至少需要3个点，只输入了2个"},
      {"outline of two points, English", "raft", outlineOfTwo.c_str(), "a polygon needs at least 3 points; 2 given",
       "--lang en"},
      {"a word in an outline", "raft", outlineWithAWord.c_str(), "“w”不是点"},
      // "footings": a cap on the node (0, 6000).
      {"fence around a cap", "footings",
       "dravo_dj_multical\ndialog -\nanswer -500,5500\nanswer 500,5500\nanswer 500,6500\nanswer c\n",
       "围区内不能有承台!"},
      {"a word at a pile's point", "piles", "dravo_pile_app\nanswer here\nanswer 31000,30000\n",
       "“here”不是点"},
      {"a word at a pick", "footings", "jcMirror\npick here\npick at 1000,1000\nanswer 0,6000\nanswer 12000,6000\nanswer N\n",
       "“here”不是对象的选择"},
      {"esc at the first point", "raft", escAtTheStart.c_str(), nullptr},
      {"answers run out", "raft", runsOut.c_str(), nullptr},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path read = fs::path(dir.native()) / "read", edited = fs::path(dir.native()) / "edited";
    int status = -1;
    RunOn(read, c.example, "", status);
    ASSERT_EQ(status, 0);
    CopyExample(c.example, edited);
    std::ofstream(edited / "run.vzs") << "dravo_read\n" << c.script;
    const std::string out =
        RunVeza(std::string(c.options) + " --project " + edited.string() + " --script " + (edited / "run.vzs").string(),
                status);
    EXPECT_EQ(status, c.reason != nullptr ? 1 : 0) << out;
    if (c.reason != nullptr) {
      EXPECT_NE(out.find(std::string("answer refused (script line ")), std::string::npos) << out;
      EXPECT_NE(out.find(c.reason), std::string::npos) << out;
      EXPECT_EQ(out.find("answer(s) not used"), std::string::npos) << out;
    }
    EXPECT_TRUE(Bytes(read / "Dravo_0.MDB") == Bytes(edited / "Dravo_0.MDB"));
  }
}

}  // namespace model_edits_run_test
