// The combination table as the host makes it: plan loads under each edition, and a raft project made
// from its superstructure files alone, analysed with the rows its re-read generated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"

namespace combination_run_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Row k (0-based, by ID) of "LoadZhuHe": the coefficient of a slot is factor 1 × factor 2 × sign.
double Coefficient(ModelDbQuery& db, int row, int slot) {
  const std::wstring s = std::to_wstring(slot);
  const std::wstring sql = L"select XiShu_1_" + s + L" * XiShu_2_" + s + L" * nFuHao" + s +
                           L" from LoadZhuHe order by ID limit 1 offset " + std::to_wstring(row);
  return db.Number(sql.c_str());
}

// "footings" without its superstructure results file: the loads are the plan loads (slots 8 and 9).
// GB: 1.3PD + 1.5PL, PD + PL, PD + 0.5PL; Eurocode 4 rows, third 1.35PD + 1.5PL; US 5 rows, fourth 1.4PD.
TEST(CombinationRun, PlanLoadRowsUnderEachEdition) {
  struct Case {
    const char* code;
    int rows;
    int row;
    double pd, pl;
  };
  const Case cases[] = {{"gb", 3, 2, 1.3, 1.5}, {"ec", 4, 2, 1.35, 1.5}, {"aci", 5, 3, 1.4, 0.0}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const fs::path folder = fs::path(dir.native()) / c.code;
    CopyExample("footings", folder);
    fs::remove_all(folder / "中间数据");
    std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
    int status = -1;
    const std::string out = RunVeza(std::string("--project ") + folder.string() + " --code " + c.code +
                                         " --script " + (folder / "run.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from LoadZhuHe"), c.rows);
    EXPECT_EQ(db.Number(L"select count(*) from LoadZhuHe where Mark_PM_SATE <> 0"), 0);
    EXPECT_NEAR(Coefficient(db, c.row, 8), c.pd, 1e-6);
    EXPECT_NEAR(Coefficient(db, c.row, 9), c.pl, 1e-6);
    // The generator records the edition it generated for.
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'LoadZhuHe' and strName = 'CodeType'"),
              &c - cases);
  }
}

std::map<std::string, std::string> Checksums(const fs::path& root) {
  std::map<std::string, std::string> sums;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) sums[fs::relative(e.path(), root).string()] = ReadAll(e.path());
  return sums;
}

// Combinations belong to the edition they were generated for. "raft" as shipped holds those of the
// Chinese codes (1.3 G + 1.5 Q): under EC2 and ACI data generation refuses them, names the command
// that regenerates them and leaves every file as it was; a model without the record is read as holding
// Chinese combinations. Regenerated under EC2, the analysis runs on EN 1990 6.10: 1.35 G + 1.5 Q.
TEST(CombinationRun, AnalysisRefusesTheCombinationsOfAnotherEdition) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "raft";
  CopyExample("raft", folder);
  struct Refusal {
    const char* args;
    const char* message;
  };
  const Refusal refusals[] = {
      {"--code ec", "基础模型的荷载组合是按中国规范生成的，不能用于欧洲规范EC2的计算，数据未生成。请在欧洲规范EC2下依次运行"
                    "dravo_read和dravo_setloadzhuhe（--code ec）重新生成荷载组合。"},
      {"--code aci --lang en", "The load combinations of the model were generated for the Chinese codes and cannot be used "
                               "under ACI 318M-14; regenerate them under that edition with dravo_read and then dravo_setloadzhuhe "
                               "(--code aci)."}};
  for (const bool withRecord : {true, false}) {
    if (!withRecord) {
      ModelDbQuery db(folder / "Dravo_0.MDB");
      ASSERT_TRUE(db.raw.Execute(L"delete from CalPara where strSecName = 'LoadZhuHe'"));
    }
    const auto before = Checksums(folder);
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(std::string(r.args) + (withRecord ? "" : ", no record"));
      int status = -1;
      const std::string out = RunVeza("--project " + folder.string() + " " + r.args + " BaseGenData BaseAnalysis", status);
      EXPECT_EQ(status, 1) << out;
      EXPECT_NE(out.find(r.message), std::string::npos) << out;
      EXPECT_EQ(out.find("Command: BaseAnalysis"), std::string::npos) << out;
      EXPECT_TRUE(Checksums(folder) == before);
    }
  }

  std::ofstream(folder / "regenerate.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
  int status = -1;
  std::string out = RunVeza("--project " + folder.string() + " --code ec --script " + (folder / "regenerate.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'LoadZhuHe' and strName = 'CodeType'"), 1);
  }
  out = RunVeza("--project " + folder.string() + " --code ec BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("计算完成"), std::string::npos) << out;
  const std::string parameters = ReadAll(folder / "基础计算及结果输出EU" / "QEL-F计算参数.out");
  EXPECT_NE(parameters.find("基本组合            1.35恒+1.5活 "), std::string::npos) << parameters;
  EXPECT_EQ(parameters.find("1.3恒+1.5活 "), std::string::npos) << parameters;
  // EC2 combinations are refused under the Chinese codes in turn.
  out = RunVeza("--project " + folder.string() + " BaseGenData", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("基础模型的荷载组合是按欧洲规范EC2生成的，不能用于中国规范的计算"), std::string::npos) << out;
}

const char* const kAciMaterialsTaken =
    "模型的材料表是按中国规范设置的，已改为ACI 318M-14的默认材料（主筋、箍筋G60，最小配筋率0）";

// One column of the eight material rows ("nSteelLevel", "MINGJ", ...) of the project's model database.
std::vector<double> MaterialColumn(const fs::path& folder, const wchar_t* key) {
  ModelDbQuery db(folder / "Dravo_0.MDB");
  std::vector<double> v;
  for (int i = 0; i < 8; ++i) {
    const std::wstring sql = L"select strValue from CalPara where strSecName = 'MaterialPara' and strName = '" +
                             std::wstring(key) + std::to_wstring(i) + L"'";
    v.push_back(db.Number(sql.c_str()));
  }
  return v;
}

// "footings" read as the README's own-building road reads it: first under the Chinese codes, then under
// ACI. The superstructure's earthquake cases load no column, so no row holds an earthquake (1.2D + 1.0L
// ± 0 would be a seismic row designed with φ 0.60); the stored count is the table's; the Chinese
// material table is replaced by the ACI defaults (G60, minimum 0) with a line, and kept on a second
// read under ACI.
TEST(CombinationRun, ReadUnderGbThenUnderAciTakesTheEditionsMaterials) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "footings";
  CopyExample("footings", folder);
  std::ofstream(folder / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
  const std::string run = "--project " + folder.string() + " --script " + (folder / "run.vzs").string();
  const std::string taken = kAciMaterialsTaken;
  auto grades = [&](const wchar_t* key) { return MaterialColumn(folder, key); };
  auto checkRows = [&](int edition) {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    const double rows = db.Number(L"select count(*) from LoadZhuHe");
    EXPECT_GT(rows, 3);
    EXPECT_EQ(db.Number(L"select Nums_LoadZhuHe from ParaNums"), rows);
    EXPECT_EQ(db.Number(L"select count(*) from LoadZhuHe where nEarthQuk <> 0"), 0);
    EXPECT_EQ(db.Number(L"select count(*) from LoadZhuHe where XiShu_1_4 * XiShu_2_4 <> 0 or XiShu_1_5 * XiShu_2_5 <> 0 "
                        L"or XiShu_1_6 * XiShu_2_6 <> 0"),
              0);
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'LoadZhuHe' and strName = 'CodeType'"), edition);
  };
  int status = -1;
  std::string out = RunVeza(run, status);
  ASSERT_EQ(status, 0) << out;
  checkRows(0);
  const std::vector<double> chinese = grades(L"nSteelLevel");
  EXPECT_EQ(out.find(taken), std::string::npos) << out;

  out = RunVeza("--code aci " + run, status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find(taken), std::string::npos) << out;
  checkRows(2);
  EXPECT_EQ(grades(L"nSteelLevel"), std::vector<double>(8, 13));
  EXPECT_EQ(grades(L"nGJLevel"), std::vector<double>(8, 13));
  EXPECT_EQ(grades(L"MINGJ"), std::vector<double>(8, 0));
  EXPECT_NE(chinese, std::vector<double>(8, 13));
  // The materials now belong to ACI: a second read under ACI keeps them and says nothing.
  out = RunVeza("--code aci " + run, status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find(taken), std::string::npos) << out;
  EXPECT_EQ(grades(L"nSteelLevel"), std::vector<double>(8, 13));
  // The design takes them: the parameter summary lists G60.
  out = RunVeza("--project " + folder.string() + " --code aci BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const std::string parameters = ReadAll(folder / "基础计算及结果输出US" / "QEL-F计算参数.out");
  EXPECT_NE(parameters.find("G60"), std::string::npos) << parameters;
  EXPECT_EQ(parameters.find("HRB335"), std::string::npos) << parameters;
}

// "footings" read and saved under the Chinese codes, then its model file opened and its combinations alone
// made for ACI ("--code aci dravo_setloadzhuhe", no re-read): the Chinese material table (HRB335 main bars, 0.15 %)
// gives way to the ACI defaults with the same line as on a re-read, the table is marked ACI's and the design takes it;
// a second run on the saved model keeps it and says nothing.
TEST(CombinationRun, CombinationsAloneMadeForAciTakeTheEditionsMaterials) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "footings";
  CopyExample("footings", folder);
  // The model is named after the project folder: "footings_F".
  std::ofstream(folder / "read.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\ndravo_save\n";
  std::ofstream(folder / "comb.vzs") << "open footings_F.qlc\ndravo_setloadzhuhe\ndravo_save\n";
  const std::string project = "--project " + folder.string() + " --script ";
  int status = -1;
  std::string out = RunVeza(project + (folder / "read.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<double> chinese = MaterialColumn(folder, L"nSteelLevel");
  ASSERT_NE(chinese, std::vector<double>(8, 13));
  ASSERT_NE(MaterialColumn(folder, L"MINGJ"), std::vector<double>(8, 0));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    out = RunVeza("--code aci " + project + (folder / "comb.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.find(kAciMaterialsTaken) != std::string::npos, run == 0) << out;
    EXPECT_EQ(MaterialColumn(folder, L"nSteelLevel"), std::vector<double>(8, 13));
    EXPECT_EQ(MaterialColumn(folder, L"nGJLevel"), std::vector<double>(8, 13));
    EXPECT_EQ(MaterialColumn(folder, L"MINGJ"), std::vector<double>(8, 0));
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'MaterialEdition' and strName = 'CodeType'"),
              2);
    EXPECT_EQ(db.Number(L"select strValue from CalPara where strSecName = 'LoadZhuHe' and strName = 'CodeType'"), 2);
  }
  out = RunVeza("--project " + folder.string() + " --code aci BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const std::string parameters = ReadAll(folder / "基础计算及结果输出US" / "QEL-F计算参数.out");
  EXPECT_NE(parameters.find("G60"), std::string::npos) << parameters;
  EXPECT_EQ(parameters.find("HRB335"), std::string::npos) << parameters;
}

// "pileraft" whose raft a person set to C35 / HRB500 (row 4, codes 35 and 5) under the Chinese codes, then
// read under Eurocode 2, ACI 318M-14 and the Chinese codes in turn (the README's road). Each edition without a
// table of its own takes its defaults with a line saying none was set for it (fck 30 / B500 code 10, fc' 30 /
// G60 code 13), the table it leaves is kept, and the Chinese read takes back C35 / HRB500 with a line: its
// design is that of the same raft read under the Chinese codes alone. A second read under Eurocode 2 takes
// back the table kept for it.
TEST(CombinationRun, MaterialsSetForAnEditionComeBackAfterReadsUnderTheOthers) {
  TempDir dir;
  const fs::path roam = fs::path(dir.native()) / "roam", alone = fs::path(dir.native()) / "alone";
  for (const fs::path& p : {roam, alone}) {
    CopyExample("pileraft", p);
    ModelDbQuery db(p / "Dravo_0.MDB");
    ASSERT_TRUE(db.raw.Execute(L"update CalPara set strValue = '35' where strSecName = 'MaterialPara' and strName = "
                               L"'nBetonLevel4'"));
    ASSERT_TRUE(db.raw.Execute(L"update CalPara set strValue = '5' where strSecName = 'MaterialPara' and strName = "
                               L"'nSteelLevel4'"));
  }
  auto raft = [](const fs::path& p) {
    ModelDbQuery db(p / "Dravo_0.MDB");
    return std::make_pair(
        db.Number(L"select strValue from CalPara where strSecName = 'MaterialPara' and strName = 'nBetonLevel4'"),
        db.Number(L"select strValue from CalPara where strSecName = 'MaterialPara' and strName = 'nSteelLevel4'"));
  };
  const struct Step {
    const char* code;
    double concrete, steel;
    const char* line;
  } steps[] = {
      {"ec", 30, 10, "已改为欧洲规范EC2的默认材料（主筋、箍筋B500，最小配筋率0），此前未按欧洲规范EC2设置过材料；按中国规范设置的材料已保留"},
      // The tables kept for Eurocode 2 and ACI are their defaults, and said to be.
      {"aci", 30, 13, "已改为ACI 318M-14的默认材料（主筋、箍筋G60，最小配筋率0），此前未按ACI 318M-14设置过材料；欧洲规范EC2的材料表（其默认材料）已保留"},
      {"gb", 35, 5, "模型的材料表是按ACI 318M-14设置的，已取回此前按中国规范设置的材料（筏板C35，主筋HRB500）；ACI 318M-14的材料表（其默认材料）已保留"},
  };
  int status = -1;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.code);
    const std::string out =
        RunVeza("--project " + roam.string() + " --code " + st.code + " --label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(st.line), std::string::npos) << out;
    EXPECT_EQ(raft(roam), std::make_pair(st.concrete, st.steel));
  }
  std::string out = RunVeza("--project " + alone.string() + " --label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("材料"), std::string::npos) << out;
  for (const fs::path& p : {roam, alone}) {
    out = RunVeza("--project " + p.string() + " BaseGenData BaseAnalysis OutputResult_script", status);
    ASSERT_EQ(status, 0) << out;
  }
  const std::string book = ReadAll(roam / "基础计算及结果输出" / "QEL-F计算参数.out");
  EXPECT_NE(book.find("HRB500"), std::string::npos) << book;
  EXPECT_EQ(book, ReadAll(alone / "基础计算及结果输出" / "QEL-F计算参数.out"));
  for (const char* steel : {"Asux.data", "Asuy.data", "Asdx.data", "Asdy.data"})
    EXPECT_EQ(ReadAll(roam / "基础计算及结果输出" / steel), ReadAll(alone / "基础计算及结果输出" / steel)) << steel;
  // Eurocode 2 again: its kept table, the defaults it took, comes back and is said to be its defaults (nobody
  // set it), in both languages.
  const fs::path english = fs::path(dir.native()) / "english";
  fs::copy(roam, english, fs::copy_options::recursive);
  out = RunVeza("--project " + roam.string() + " --code ec --label DRAVO_BUILDING dravo_read", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("模型的材料表是按中国规范设置的，已改为欧洲规范EC2的默认材料（主筋、箍筋B500，最小配筋率0），此前未按欧洲规范"
                     "EC2设置过材料；按中国规范设置的材料已保留"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("已取回"), std::string::npos) << out;
  out = RunVeza("--project " + english.string() + " --code ec --lang en --label DRAVO_BUILDING dravo_read", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("The material table of the model belonged to the Chinese codes: the defaults of Eurocode 2 are "
                     "taken (bars and stirrups B500, minimum ratio 0), no materials having been set for it"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("taken back"), std::string::npos) << out;
  EXPECT_EQ(raft(english), std::make_pair(30.0, 10.0));
  EXPECT_EQ(raft(roam), std::make_pair(30.0, 10.0));
}

// The raft project of the placement run, now analysed end to end.
TEST(CombinationRun, NewRaftProjectIsAnalysedWithTheGeneratedRows) {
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
  EXPECT_NE(out.find("计算完成"), std::string::npos) << out;
  {
    ModelDbQuery db(folder / "Dravo_0.MDB");
    EXPECT_GE(db.Number(L"select count(*) from LoadZhuHe"), 1);
  }
  // Dead 6 × 1200 + 2 × 6 m × 150 kN/m, live 6 × 400 + 2 × 6 m × 30 kN/m.
  const std::string balance = ReadAll(folder / "基础计算及结果输出" / "QEL-F平衡校核.out");
  std::vector<double> upper;
  for (std::size_t at = balance.find("上部荷载"); at != std::string::npos; at = balance.find("上部荷载", at + 1))
    upper.push_back(std::stod(balance.substr(at + std::string("上部荷载").size())));
  ASSERT_GE(upper.size(), 2u) << balance;
  EXPECT_NEAR(upper[0], 9000.0, 0.05);
  EXPECT_NEAR(upper[1], 2760.0, 0.05);
}

}  // namespace combination_run_test
