// The balance as a check, through the host: every example closes under each edition without a
// warning; a load on no member is named and its case is out of balance in the log, the summary, the
// balance report and the result database; every member's weight is on both sides.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace balance_warnings_test {

namespace fs = std::filesystem;

struct Balance {
  std::string name;
  double f, r, ratio;
};

// Rows of tblBalance_ZTSJC or tblBalance_FLSJC in the result database of that folder.
std::vector<Balance> BalanceRows(const fs::path& results, const char* table) {
  std::vector<Balance> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((results / "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
  sqlite3_stmt* st = nullptr;
  const std::string sql = std::string("select LoadName, F, R, Ratio from ") + table + " order by ID";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_double(st, 1),
                      sqlite3_column_double(st, 2), sqlite3_column_double(st, 3)});
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

// Rows of tblBalance_Check; -1 without the table.
int CheckRows(const fs::path& results) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2((results / "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select count(*) from tblBalance_Check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

struct Check {
  std::string kind;  // Kind and LoadName
  double unbalance;  // F - R
  std::string message;
};

// Rows of tblBalance_Check in ID order.
std::vector<Check> CheckTable(const fs::path& results) {
  std::vector<Check> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((results / "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "select Kind, LoadName, F - R, Message from tblBalance_Check order by ID", -1, &st,
                         nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      rows.push_back({std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                      sqlite3_column_double(st, 2), reinterpret_cast<const char*>(sqlite3_column_text(st, 3))});
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

bool HasKind(const std::vector<Check>& rows, const std::string& kind) {
  return std::any_of(rows.begin(), rows.end(), [&](const Check& c) { return c.kind == kind; });
}

// Whether a UTF-8 text holds a character of the CJK blocks (U+3000-U+9FFF, U+FF00-U+FFEF): lead bytes E3-E9, EF BC-BF.
bool HasCjk(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]), n = static_cast<unsigned char>(text[i + 1]);
    if ((c >= 0xE3 && c <= 0xE9) || (c == 0xEF && n >= 0xBC && n <= 0xBF)) return true;
  }
  return false;
}

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Sql(const fs::path& db, const char* sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(h);
}

// A copy of an example, its combinations made for the edition, designed; what the runs printed.
std::string Design(const std::string& example, const std::string& code, const fs::path& project) {
  CopyExample(example, project);
  int status = -1;
  std::string out;
  if (code != "gb") {
    std::ofstream(project / "comb.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
    out += RunVeza("--project " + project.string() + " --code " + code + " --script " + (project / "comb.vzs").string(),
                   status);
    EXPECT_EQ(status, 0) << out;
  }
  out += RunVeza("--project " + project.string() + " --code " + code + " BaseGenData BaseAnalysis OutputResult_script",
                 status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

fs::path Results(const fs::path& project, const std::string& code) {
  return project / (code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
}

TEST(BalanceWarnings, EveryExampleBalancesUnderEachEdition) {
  TempDir dir;
  int examples = 0;
  for (const auto& e : fs::directory_iterator(ExampleProject(""))) {
    const std::string name = e.path().filename().string();
    // "piles" has nothing to compute (its free piles stand under no member).
    if (!fs::exists(e.path() / "Dravo_0.MDB") || name == "piles") continue;
    ++examples;
    for (const std::string code : {"gb", "ec", "aci"}) {
      SCOPED_TRACE(name + " " + code);
      const fs::path project = fs::path(dir.native()) / (name + "-" + code);
      std::string out = Design(name, code, project);
      // The walls of "caps" and "footing-kinds" run from a member to a node on none: their free parts are named
      // (6 m walls on 1.2 m of a cap, 1.0 m of a footing); nothing else is.
      const std::string freeWall = name == "caps"            ? "警告：墙1 (6000, 12000)至(12000, 12000) 有 4.80 m 不在任何基础构件上"
                                   : name == "footing-kinds" ? "警告：墙1 (0, 12000)至(6000, 12000) 有 5.00 m 不在任何基础构件上"
                                                             : "";
      if (!freeWall.empty()) {
        EXPECT_NE(out.find(freeWall), std::string::npos) << out;
        for (std::size_t at; (at = out.find(freeWall)) != std::string::npos;) out.erase(at, freeWall.size());
      }
      EXPECT_EQ(out.find("警告"), std::string::npos) << out;
      EXPECT_EQ(CheckRows(Results(project, code)), 0);
      for (const char* table : {"tblBalance_ZTSJC", "tblBalance_FLSJC"})
        for (const Balance& b : BalanceRows(Results(project, code), table))
          if (std::fabs(b.f) > 100.0) {
            EXPECT_LT(std::fabs(b.ratio), 0.01) << table << " " << b.name;
          }
    }
  }
  EXPECT_GE(examples, 12);
}

// A copy of "caps" whose cap CT-2 is cut to four corners that leave its column outside.
fs::path CutCap(const TempDir& dir, const char* name) {
  const fs::path project = fs::path(dir.native()) / name;
  CopyExample("caps", project);
  Sql(project / "Dravo_0.MDB",
      "delete from dais_pt where ID in (select ID from dais_pt where DaisFlag = 1 order by ID desc limit 2)");
  return project;
}

// The three-pile cap CT-2 of "caps" (node 2 at (12 m, 0)) cut to four corners that leave its column
// outside: the column's 1200 kN dead and 400 kN live reach no member. The separate foundations' dead
// reactions fall short of the loads by those 1200 kN, the live ones by 400 kN.
TEST(BalanceWarnings, ALoadOnNoMemberIsNamedAndItsCaseIsOutOfBalance) {
  TempDir dir;
  const fs::path project = CutCap(dir, "caps-cut");
  int status = -1;
  const std::string gen = RunVeza("--project " + project.string() + " BaseGenData", status);
  ASSERT_EQ(status, 0) << gen;
  EXPECT_NE(gen.find("警告：节点3 (12000, 0) 的荷载 N = 1200.0 kN（恒载）不在任何基础构件上"), std::string::npos) << gen;
  const std::string out = RunVeza("--project " + project.string() + " BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const fs::path results = Results(project, "gb");
  const std::vector<Balance> rows = BalanceRows(results, "tblBalance_FLSJC");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_NEAR(rows[0].r - rows[0].f, -1200.0, 0.05);
  EXPECT_NEAR(rows[1].r - rows[1].f, -400.0, 0.05);
  char dead[160];
  std::snprintf(dead, sizeof dead, "警告：恒载，分离式基础：反力 %.1f kN，荷载 %.1f kN，相差 %.1f%%", rows[0].r, rows[0].f,
                -1200.0 / rows[0].f * 100.0);
  EXPECT_NE(out.find(dead), std::string::npos) << dead << "\n" << out;
  EXPECT_NE(out.find("警告：活载，分离式基础"), std::string::npos) << out;
  EXPECT_NE(out.find("反力小于荷载，有荷载未被构件承担"), std::string::npos) << out;
  EXPECT_EQ(out.find("荷载未被构件全部承担"), std::string::npos) << out;
  // The result database records both: the dead and live cases of the separate foundations, the load.
  const std::vector<Check> checks = CheckTable(results);
  std::string messages;
  for (const Check& c : checks) {
    messages += c.message;
    if (c.kind == "FLSJC 恒载") EXPECT_NEAR(c.unbalance, 1200.0, 0.05);
  }
  EXPECT_TRUE(HasKind(checks, "FLSJC 恒载"));
  EXPECT_TRUE(HasKind(checks, "FLSJC 活载"));
  EXPECT_TRUE(HasKind(checks, "NoMember 恒载"));
  EXPECT_NE(messages.find(dead), std::string::npos);
  const std::string report = ReadFile(results / "QEL-F平衡校核.out");
  EXPECT_NE(report.find("四、平衡校核警告"), std::string::npos);
  EXPECT_NE(report.find(dead), std::string::npos);
  EXPECT_NE(report.find("节点3 (12000, 0)"), std::string::npos);
}

// The same cut cap under --lang en: the warnings the result database keeps are the English ones the
// log prints, their cases named as the balance tables name them; F - R of the dead case is the column's
// 1200 kN again.
TEST(BalanceWarnings, TheResultDatabaseKeepsTheWarningsInTheSessionsLanguage) {
  TempDir dir;
  const fs::path project = CutCap(dir, "caps-cut-en");
  int status = -1;
  const std::string out =
      RunVeza("--project " + project.string() + " --lang en BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const fs::path results = Results(project, "gb");
  const std::vector<Balance> rows = BalanceRows(results, "tblBalance_FLSJC");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_FALSE(HasCjk(rows[0].name)) << rows[0].name;
  const std::vector<Check> checks = CheckTable(results);
  ASSERT_FALSE(checks.empty());
  for (const Check& c : checks) EXPECT_FALSE(HasCjk(c.kind + " " + c.message)) << c.kind << ": " << c.message;
  ASSERT_TRUE(HasKind(checks, "FLSJC " + rows[0].name));
  ASSERT_TRUE(HasKind(checks, "NoMember " + rows[0].name));
  char dead[200];
  std::snprintf(dead, sizeof dead, "Warning: %s, separate foundations: reaction %.1f kN against load %.1f kN",
                rows[0].name.c_str(), rows[0].r, rows[0].f);
  for (const Check& c : checks)
    if (c.kind == "FLSJC " + rows[0].name) {
      EXPECT_NEAR(c.unbalance, 1200.0, 0.05);
      EXPECT_EQ(c.message.rfind(dead, 0), 0u) << c.message;
      EXPECT_NE(out.find(c.message), std::string::npos) << c.message << "\n" << out;
    }
  for (const Check& c : checks)
    if (c.kind.rfind("NoMember", 0) == 0)
      EXPECT_NE(c.message.find("N = 1200.0 kN in " + rows[0].name + ", lies on no foundation member"), std::string::npos)
          << c.message;
}

// Own weights on the load side of the separate foundations, under the Chinese codes.
// "tiebeams" = "footings" + four 300 × 600 tie beams of 6 m with 10 kN/m dead and 5 kN/m live:
// dead 4·6·(0.3·0.6·25 + 10) = 348 kN, live 4·6·5 = 120 kN more than "footings"; the dead case without
// self weight (恒载（不计自重和覆土重）) 4·6·10 = 240 kN more: the beams' 4·6·0.3·0.6·25 = 108 kN of self
// weight are in the self weight of the dead case alone.
// "strips": 24 m of 240 mm walls at 150 / 30 kN/m on strips 2000 × 500: dead 24·150 + 24·2.0·0.5·25 =
// 3600 + 600 = 4200 kN, live 24·30 = 720 kN.
TEST(BalanceWarnings, EveryMembersWeightIsOnBothSides) {
  TempDir dir;
  struct Case {
    const char* example;
    double dead, live;  // hand values; for tiebeams the excess over footings
  };
  const Case cases[] = {{"footings", 0, 0}, {"tiebeams", 348.0, 120.0}, {"strips", 4200.0, 720.0}};
  double footingsDead = 0, footingsLive = 0, footingsDeadEx = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const fs::path project = fs::path(dir.native()) / c.example;
    Design(c.example, "gb", project);
    const std::vector<Balance> rows = BalanceRows(Results(project, "gb"), "tblBalance_FLSJC");
    ASSERT_GE(rows.size(), 13u);
    ASSERT_EQ(rows[12].name, "恒载（不计自重和覆土重）");
    for (int k : {0, 1, 12}) EXPECT_NEAR(rows[k].r, rows[k].f, 0.05) << rows[k].name;
    if (std::string(c.example) == "footings") {
      footingsDead = rows[0].f;
      footingsLive = rows[1].f;
      footingsDeadEx = rows[12].f;
    } else if (std::string(c.example) == "tiebeams") {
      EXPECT_NEAR(rows[0].f - footingsDead, c.dead, 0.05);
      EXPECT_NEAR(rows[1].f - footingsLive, c.live, 0.05);
      EXPECT_NEAR(rows[12].f - footingsDeadEx, 240.0, 0.05);
    } else {
      EXPECT_NEAR(rows[0].f, c.dead, 0.05);
      EXPECT_NEAR(rows[1].f, c.live, 0.05);
    }
  }
}

}  // namespace balance_warnings_test
