// The audit through veza on copies of the "audit" example, as a user runs it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "ExampleDirs.h"
#include "analysis/reports/VezaRun.h"
#include "sql/vSqlDB.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {
fs::path Copy(const std::string& name) {
  const fs::path to = fs::path(BuildDir()) / "test-output" / "audit-commands" / name;
  CopyExample("audit", to);
  return to;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

TEST(AuditCommands, RaftFindingsOfTheAuditExample) {
  const fs::path project = Copy("findings");
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_CloseAuditBase", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "[stage] 筏板校审"), 1);
  // One heading per audit with that check, members or not: the rafts' 303, the isolated footings'
  // 103, the pile caps' 403, the strip footings' 603, the foundation beams' 203 and the column
  // piers' 703.
  EXPECT_EQ(Count(out, "    正在校审：截面构造..."), 6);
  // Hand values: 350 < 400 mm; C25 < C30; 210 > 180 kPa; 0.982 < 0.995; 180 + 40 = 220 > 200 mm;
  // 0.1 × 457.33 / 196 = 0.233; 392.7 / (1000 × 350) = 0.0011 < 0.0015; pile 1: 2500 > 1.2 × 2000 = 2400 kN.
  const char* findings[] = {"筏板厚度 = 350.0 ＜ [400.0]",
                            "混凝土强度等级 = 25 ＜ [30]",
                            "（非地震）pkavg = 210.0 > fa = 180.0",
                            "R/S = 0.982 ＜ [0.995]",
                            "地基沉降量 = 220.0 > [200.0]",
                            "偏心距e=0.3 > 0.1W/A=0.233",
                            "板顶X向通筋配筋率 = 0.0011 ＜ [0.0015]",
                            "（非地震）Nk = 2500.0 > 1.2R = 2400.0"};
  for (const char* f : findings) EXPECT_EQ(Count(out, f), 1) << f;
  EXPECT_EQ(Count(out, "[check]   "), 8) << out;  // nothing else fails
  const fs::path audit = project / "工程校审";
  for (const char* f : {"Dravo_0.mdb", "Dravo_1.mdb", "dravo.vdb", "dravo_1.vdb", "JCPlan.vdb", "JcAuditSetting.dat",
                        "JcAuditResult.dat"})
    EXPECT_TRUE(fs::exists(audit / f)) << f;
  const std::string result = Bytes(audit / "JcAuditResult.dat");
  ASSERT_GE(result.size(), 8u);
  int64_t stamp = 0;
  for (int i = 7; i >= 0; --i) stamp = stamp * 256 + static_cast<unsigned char>(result[i]);
  EXPECT_EQ(stamp, 20190129);
  EXPECT_NE(result.find(WideToCp936(L"筏板厚度 = 350.0")), std::string::npos);
}

TEST(AuditCommands, OlderResultStampReadsNothingAndKeepsTheCalculationFolder) {
  const fs::path project = Copy("old-stamp");
  const fs::path calc = project / "基础计算及结果输出" / "dravo_1.vdb";
  {
    vSqlDB db;
    db.open_v2(ToWindowsPath(calc.string()).c_str(), VSQL_OPEN_READWRITE, nullptr);
    db.execDML(L"UPDATE [tblAllCalPara] SET [PareValue] = 20190128 WHERE [ID] = 1");
    db.close();
  }
  const std::string before = Bytes(calc);
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_CloseAuditBase", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_EQ(Count(out, "工程校审文件版本低于于计算数据版本，无法读取!"), 1) << out;
  EXPECT_EQ(Count(out, "基础计算结果数据读取失败，请先进行基础计算"), 1) << out;
  EXPECT_EQ(Count(out, "[check]"), 0);
  EXPECT_EQ(Bytes(calc), before);
  EXPECT_FALSE(fs::exists(project / "工程校审" / "dravo_1.vdb"));  // the refused copy is deleted
}

TEST(AuditCommands, ProjectWithoutCalculationFailsTheInitialisation) {
  const fs::path project = Copy("no-calculation");
  fs::remove_all(project / "基础计算及结果输出");
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " QELAudit_InitAuditBase", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_EQ(Count(out, "模型数据初始化失败，请先进行基础计算"), 1) << out;
}

TEST(AuditCommands, ShowResultOfALaterSessionReadsTheResultFile) {
  const fs::path project = Copy("later-session");
  int status = 0;
  RunVeza("--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_CloseAuditBase", status);
  ASSERT_EQ(status, 0);
  const std::string out = RunVeza("--project " + project.string() + " QELAudit_ShowResult_Raft QELAudit_CloseAuditBase", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "[check]   "), 7) << out;
  EXPECT_EQ(Count(out, "筏板厚度 = 350.0 ＜ [400.0]"), 1);
  EXPECT_EQ(Count(out, "[check] 1 独基"), 0);  // the raft part of the tree only
}

TEST(AuditCommands, PileFindingOfTheAuditExample) {
  const fs::path project = Copy("piles");
  int status = 0;
  const std::string out = RunVeza(
      "--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_ShowResult_Pile QELAudit_CloseAuditBase", status);
  EXPECT_EQ(status, 0) << out;
  const std::string shown = out.substr(out.find("Command: QELAudit_ShowResult_Pile"));
  // Pile 1 of four: Nk 2500 kN "FALSE" under grouping 0 against 1.2 Ra = 1.2 × 2000 = 2400 kN.
  EXPECT_EQ(Count(shown, "[check]   Pile-1  竖向承载力[组合-1]：（非地震）Nk = 2500.0 > 1.2R = 2400.0"), 1) << shown;
  EXPECT_EQ(Count(shown, "[check]   "), 1) << shown;  // only the pile part of the tree
  EXPECT_EQ(Count(out, "    正在校审第4个桩竖向承载力是否正确..."), 1);
}

// A settings file that does not read whole stops the audit before anything is copied or run: the
// audit folder stays byte for byte as it was; a removed file takes the defaults again.
TEST(AuditCommands, SettingsFileThatDoesNotReadWholeIsRefused) {
  const fs::path project = Copy("settings-cut");
  const fs::path audit = project / "工程校审";
  const std::string run = "--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_CloseAuditBase";
  int status = 0;
  RunVeza(run, status);
  ASSERT_EQ(status, 0);
  fs::resize_file(audit / "JcAuditSetting.dat", 8);  // the stamp alone
  std::map<std::string, std::string> before;
  for (const auto& f : fs::directory_iterator(audit)) before[f.path().filename().string()] = Bytes(f.path());
  for (const char* lang : {"", "--lang en "}) {
    const std::string out = RunVeza(lang + run, status);
    EXPECT_EQ(status, 1) << out;
    const std::string said = *lang ? "The audit settings file " : "工程校审参数文件";
    EXPECT_EQ(Count(out, said), 1) << out;
    EXPECT_EQ(Count(out, "JcAuditSetting.dat"), 1) << out;
    EXPECT_EQ(Count(out, "[check]"), 0) << out;
    std::map<std::string, std::string> after;
    for (const auto& f : fs::directory_iterator(audit)) after[f.path().filename().string()] = Bytes(f.path());
    EXPECT_TRUE(after == before) << lang;
  }
  fs::remove(audit / "JcAuditSetting.dat");
  const std::string out = RunVeza(run, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "[check]   "), 8) << out;
}

// A mesh or model database the audit cannot read whole fails it with the table, row and column,
// before any check; the project's calculation folder stays byte for byte as it was.
TEST(AuditCommands, MeshThatDoesNotReadWholeFailsTheAudit) {
  const struct {
    const char* name;
    const wchar_t* sql;
    const char* said;
    const char* file = "Dravo_1.MDB";
  } cases[] = {
      // Without a column every row would read 0 there: nodes at x = 0, a raft 0 mm thick.
      {"model-no-x", L"ALTER TABLE [node] DROP COLUMN [X]", "Dravo_0.MDB”表\"node\"缺少列\"X\"，未读取", "Dravo_0.MDB"},
      {"model-no-thickness", L"ALTER TABLE [RaftSlab] DROP COLUMN [thick]", "表\"RaftSlab\"缺少列\"thick\"，未读取",
       "Dravo_0.MDB"},
      {"mesh-no-x", L"ALTER TABLE [Elem_Point] DROP COLUMN [pt0_x]", "网格数据库表\"Elem_Point\"缺少列\"pt0_x\"，未读取"},
      {"mesh-row-deleted", L"DELETE FROM [Elem_Point] WHERE [ID] = 5", "网格数据库表\"Elem_Point\"ID为4的行之后是ID为6的行"},
      {"mesh-region", L"UPDATE [Elem_Point] SET [nPoly] = 999999 WHERE [ID] = 3",
       "网格数据库表\"Elem_Point\"第3行的\"nPoly\"=999999超出其表的范围"},
      {"mesh-beam", L"UPDATE [Elem_Brim] SET [nfBeam] = 999 WHERE [ID] = 2",
       "网格数据库表\"Elem_Brim\"第2行的\"nfBeam\"=999超出其表的范围"},
  };
  for (const auto& c : cases) {
    const fs::path project = Copy(c.name);
    const fs::path calc = project / "基础计算及结果输出";
    // A model database damaged in the project as in its copy (a copy other than the project's is the
    // results of another model, refused as such).
    for (const fs::path& file : {calc / c.file, project / c.file}) {
      if (file == project / "Dravo_1.MDB") continue;
      vSqlDB db;
      db.open_v2(ToWindowsPath(file.string()).c_str(), VSQL_OPEN_READWRITE, nullptr);
      db.execDML(c.sql);
      db.close();
    }
    std::map<std::string, std::string> before;
    for (const auto& f : fs::directory_iterator(calc)) before[f.path().filename().string()] = Bytes(f.path());
    int status = 0;
    const std::string out = RunVeza("--project " + project.string() + " QELAudit_AuditBase_Run", status);
    EXPECT_EQ(status, 1) << c.name << out;
    EXPECT_EQ(Count(out, c.said), 1) << c.name << out;
    EXPECT_EQ(Count(out, "模型数据初始化失败，请先进行基础计算"), 1) << c.name;
    EXPECT_EQ(Count(out, "[check]"), 0) << c.name;
    std::map<std::string, std::string> after;
    for (const auto& f : fs::directory_iterator(calc)) after[f.path().filename().string()] = Bytes(f.path());
    EXPECT_TRUE(after == before) << c.name;
  }
}

// Without the construction drawings the checks of the drawn steel are not made: their headings say so,
// with the reason, in place of an empty heading that reads as a pass; the raft's x-top steel finding of
// the drawings is then not reported.
TEST(AuditCommands, ChecksLeftOutForWantOfTheDrawingsAreListedAsNotAudited) {
  const fs::path project = Copy("no-drawings");
  fs::remove(project / "基础施工图" / "JCPlan.vdb");
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " QELAudit_AuditBase_Run QELAudit_CloseAuditBase", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_GE(Count(out, " 配筋  （未校审：未读到基础施工图数据（基础施工图\\JCPlan.vdb））"), 1) << out;
  EXPECT_EQ(Count(out, "板顶X向通筋配筋率"), 0) << out;
  EXPECT_EQ(Count(out, "[check] 按中国规范条文"), 0) << out;  // the run is under the Chinese codes
}
