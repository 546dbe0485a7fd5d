// A wall between two columns on isolated footings, placed through the host as a user would: footings
// sized by "dravo_dj_auto" at both columns, and in one layout a 2000 × 500 strip under the wall
// ("dravo_tj_app"). Each load reaches one member: the wall is the strip's where one stands under it,
// else each footing carries half of it; the balance closes under every edition.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "loads/BalanceCheck.h"
#include "model/CLoad.h"
#include "platform/winapi/PathMap.h"
#include "platform/winapi/TempDir.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiLoads.h"
#include "members/pile/CPile.h"
#include "tests/analysis/members/dais/DaisCapFixture.h"
#include "tests/analysis/members/duji/OneFooting.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/VezaRun.h"

namespace wall_between_footings_test {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

Rows Query(const fs::path& file, const std::string& sql) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close_v2(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path Results(const fs::path& project, const std::string& code) {
  return project / (code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
}

// The footings sized at both columns; with `strip` the 2000 × 500 strip (a ring beam as high as the strip:
// the plain rectangle) under the wall, bottom -1.5 m.
std::string PlaceScript(bool strip) {
  std::string s =
      "label DRAVO_BUILDING\ndravo_read\n"
      "dravo_dj_auto\npick at 0,0 at 6000,0\npick cancel\n";
  if (strip)
    s += "dravo_tj_app\ndialog 1013\n"
         "dialog -1.基础材料=带卧梁钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 "
         "-1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.卧梁数据.卧梁高(mm)=500 "
         "-1.参考墙厚(mm)=240 IDOK\n"
         "dialog 3093=-1.5 13032=1\npick at 3000,0\npick cancel\n";
  return s + "dravo_save\n";
}

// The project of two columns and a wall, its members placed, its combinations made for the edition,
// analysed and its summaries written; what the runs printed.
std::string Design(const fs::path& project, bool strip, const std::string& code,
                   const fixtures::ColumnPairLoads& loads = {}, const char* wallModel = nullptr) {
  fs::create_directories(project.parent_path());
  const fs::path built = project.parent_path() / (project.filename().string() + "-built");
  EXPECT_TRUE(fixtures::BuildWallBetweenColumnsProject(ToWindowsPath(built.string()),
                                                       ToWindowsPath(VezaBinDir() + "/qeljc"), loads));
  fs::create_directories(project / "中间数据");
  const std::string name = built.filename().string();
  fs::copy_file(built / (name + ".qel"), project / (project.filename().string() + ".qel"));
  fs::copy_file(built / "中间数据" / "dsnjc.data", project / "中间数据" / "dsnjc.data");
  std::ofstream(project / "place.vzs") << PlaceScript(strip);
  int status = -1;
  std::string out = RunVeza("--project " + project.string() + " --script " + (project / "place.vzs").string(), status);
  EXPECT_EQ(status, 0) << out;
  if (wallModel != nullptr) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((project / "Dravo_0.MDB").string().c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("update CalPara set strValue='") + wallModel + "' where strName='nWALL_MODEL';";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
  }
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

}  // namespace wall_between_footings_test

namespace wall_between_footings_test {

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// N of a case's row in a footing book's load table ("  恒载   1301.7 ..."); NaN without the row.
double CaseN(const std::string& book, const std::string& name) {
  const std::size_t at = book.find("\r\n  " + name + " ");
  if (at == std::string::npos) return std::nan("");
  return std::strtod(book.c_str() + at + 4 + name.size(), nullptr);
}

// Hand values, GB 50007-2011 5.2.1 (γc 25 kN/m³, no soil cover over the footings):
// "dravo_dj_auto" sizes a tapered footing 3100 × 3100 × 300 under a 600 × 600 top, 300 high:
//   V = 3.1² · 0.3 + 0.3 / 3 · (3.1² + 0.6² + 3.1 · 0.6) = 2.883 + 1.183 = 4.066 m³, G = 101.65 kN, A = 9.61 m².
// With the strip the wall is the strip's: pk,avg = (1200 + 300 + 101.65) / 9.61 = 166.66 kPa at each footing;
// the strip pk = (150 + 30 + 2.0 · 0.5 · 25) / 2.0 = 102.5 kPa. Without it the model spreads the wall over
// the elements of its line inside both footings, half to each:
//   pk,avg = (1500 + 3 · 150 + 3 · 30 + 101.65) / 9.61 = 222.86 kPa.
// Dead loads: integral 2 · 1200 (+ 6 · 150 without the strip) + 2 · 101.65; separate 6 · 150 + 6 · 25 = 1050.
struct Layout {
  bool strip;
  double footingPk;     // kPa
  double integralDead;  // kN
  double separateDead;  // kN
};
const Layout kLayouts[] = {{true, 166.66, 2603.3, 1050.0}, {false, 222.86, 3503.3, 0.0}};

TEST(WallBetweenFootings, EachLoadIsCarriedOnceAndTheBalanceClosesUnderEachEdition) {
  TempDir dir;
  for (const Layout& l : kLayouts)
    for (const std::string code : {"gb", "ec", "aci"}) {
      SCOPED_TRACE(std::string(l.strip ? "strip " : "no strip ") + code);
      const fs::path project = fs::path(dir.native()) / ((l.strip ? "strip-" : "walls-") + code);
      const std::string out = Design(project, l.strip, code);
      EXPECT_EQ(out.find("警告"), std::string::npos) << out;
      const fs::path vdb = Results(project, code) / "dravo_1.vdb";
      EXPECT_EQ(Query(vdb, "select count(*) from tblBalance_Check"), (Rows{{"0"}}));
      for (const char* table : {"tblBalance_ZTSJC", "tblBalance_FLSJC"})
        for (const auto& r : Query(vdb, std::string("select LoadName, F, R from ") + table + " order by ID")) {
          const double f = Number(r[1]), reaction = Number(r[2]);
          EXPECT_LE(std::fabs(reaction - f), 0.005 * std::fabs(f) + 0.05) << table << " " << r[0];
        }
      const Rows dead = Query(vdb, "select (select F from tblBalance_ZTSJC order by ID limit 1),"
                                   " (select F from tblBalance_FLSJC order by ID limit 1)");
      ASSERT_EQ(dead.size(), 1u);
      EXPECT_NEAR(Number(dead[0][0]), l.integralDead, 0.1);
      EXPECT_NEAR(Number(dead[0][1]), l.separateDead, 0.1);
      if (code != "gb") continue;
      const Rows footings = Query(vdb, "select pkavg from tblDuji_CZL order by ID");
      ASSERT_EQ(footings.size(), 2u);
      for (const auto& f : footings) EXPECT_NEAR(Number(f[0]), l.footingPk, 0.01);
      const Rows strips = Query(vdb, "select pkavg from tblTiaoji_CZL order by ID");
      ASSERT_EQ(strips.size(), l.strip ? 1u : 0u);
      for (const auto& t : strips) EXPECT_NEAR(Number(t[0]), 102.5, 0.01);
    }
}

// The footing's book lists what it carries: without the strip its half of the wall, 3 · 150 = 450 kN dead
// and 3 · 30 = 90 kN live beside its column and its weight; with the strip its column and weight alone.
TEST(WallBetweenFootings, TheFootingsBookListsTheWallItCarries) {
  TempDir dir;
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.strip ? "strip" : "no strip");
    const fs::path project = fs::path(dir.native()) / (l.strip ? "strip" : "walls");
    Design(project, l.strip, "gb");
    int status = -1;
    const std::string out = RunVeza("--project " + project.string() + " AllDujiTxt", status);
    ASSERT_EQ(status, 0) << out;
    const std::string book = ReadFile(Results(project, "gb") / "QEL-F独立基础1.out");
    EXPECT_NEAR(CaseN(book, "恒载"), 1200.0 + 101.65 + (l.strip ? 0.0 : 450.0), 0.1) << book.substr(0, 4000);
    EXPECT_NEAR(CaseN(book, "活载"), 300.0 + (l.strip ? 0.0 : 90.0), 0.1);
  }
}

// Unequal columns, 1800 / 450 kN at (0, 0) and 900 / 200 kN at (6000, 0), the strip under the wall between
// them: the wall is the strip's, and no deep beam of it (nor, without the deep-beam model, a rigid chain of
// its nodes) joins the two footings across the strip, so each presses under the loads its book lists.
// "dravo_dj_auto" sizes 3700 × 3700 (H1 400 under a 600 × 600 × 300 top) and 2600 × 2600 (H1 300):
//   G1 = 25 · (3.7² · 0.4 + 0.3/3 · (3.7² + 0.6² + 3.7 · 0.6)) = 25 · 7.1027 = 177.57 kN,
//   G2 = 25 · (2.6² · 0.3 + 0.3/3 · (2.6² + 0.6² + 2.6 · 0.6)) = 25 · 2.896 = 72.40 kN.
// GB 50007-2011 5.2.2-1, standard combination 1.0 D + 1.0 L (ACI: the service load D + L, the same):
//   pk,avg1 = (1800 + 177.57 + 450) / 13.69 = 177.32 kPa, pk,avg2 = (900 + 72.40 + 200) / 6.76 = 173.43 kPa;
// EC: the bearing row of EN 1997-1 set A2 (γG 1.0, γQ 1.3, Table A.3):
//   (1800 + 177.57 + 1.3 · 450) / 13.69 = 187.19 kPa, (900 + 72.40 + 1.3 · 200) / 6.76 = 182.31 kPa.
TEST(WallBetweenFootings, UnequalColumnsEachFootingPressesUnderTheLoadsItsBookLists) {
  TempDir dir;
  for (const std::string code : {"gb", "ec", "aci"})
  for (const char* wallModel : {"1", "0"}) {
    SCOPED_TRACE(code + " nWALL_MODEL " + wallModel);
    const fs::path project = fs::path(dir.native()) / ("unequal-" + code + wallModel);
    Design(project, true, code, {1800.0, 450.0, 900.0, 200.0}, wallModel);
    const Rows pk = Query(Results(project, code) / "dravo_1.vdb", "select pkavg from tblDuji_CZL order by ID");
    ASSERT_EQ(pk.size(), 2u);
    const double q = code == "ec" ? 1.3 : 1.0;
    EXPECT_NEAR(Number(pk[0][0]), (1800 + 177.57 + q * 450) / 13.69, 0.01);
    EXPECT_NEAR(Number(pk[1][0]), (900 + 72.40 + q * 200) / 6.76, 0.01);
    if (code != "gb") continue;
    int status = -1;
    const std::string out = RunVeza("--project " + project.string() + " AllDujiTxt", status);
    ASSERT_EQ(status, 0) << out;
    const std::string book1 = ReadFile(Results(project, "gb") / "QEL-F独立基础1.out");
    const std::string book2 = ReadFile(Results(project, "gb") / "QEL-F独立基础2.out");
    EXPECT_NEAR(CaseN(book1, "恒载"), 1800 + 177.57, 0.1);
    EXPECT_NEAR(CaseN(book2, "恒载"), 900 + 72.40, 0.1);
  }
}

// The warning says which way the balance is off, names the case as the report of its language does and
// the members whose reactions differ from the loads on them.
TEST(BalanceWarningText, SaysWhichWayNamesTheCaseAndTheMembers) {
  MainModelScope scope;
  AddCases(scope.M(), {101, 113});
  for (CLoad* lc : scope.M().m_aLoad) lc->strName = L"internal";
  struct Case {
    BalanceMismatch b;
    bool english;
    const wchar_t* text;
  };
  const std::vector<MemberDifference> twice = {{L"DJ-1", 450.0}, {L"DJ-2", 450.0}};
  const Case cases[] = {
      {{1, true, 150.0, 1050.0, twice}, false,
       L"警告：恒载（不计自重和覆土重），分离式基础：反力 1050.0 kN，荷载 150.0 kN，相差 600.0%（超过0.5%），"
       L"反力大于荷载，有荷载被构件重复承担；反力与其上荷载不符的构件：DJ-1 +450.0 kN，DJ-2 +450.0 kN"},
      {{1, true, 150.0, 1050.0, twice}, true,
       L"Warning: Dead (no self-wt/soil), separate foundations: reaction 1050.0 kN "
       L"against load 150.0 kN, 600.0% off (more than 0.5%): the reactions exceed the loads, a load is carried "
       L"twice; members whose reaction differs from the loads on them: DJ-1 +450.0 kN, DJ-2 +450.0 kN"},
      {{0, false, 3600.0, 2400.0, {}}, false,
       L"警告：恒载，整体式基础：反力 2400.0 kN，荷载 3600.0 kN，相差 -33.3%（超过0.5%），反力小于荷载，有荷载未被构件承担"},
      {{0, false, 3600.0, 2400.0, {}}, true,
       L"Warning: Dead, integral foundations: reaction 2400.0 kN against load 3600.0 kN, -33.3% off (more than "
       L"0.5%): the reactions fall short of the loads, a load is carried by no member"},
  };
  for (const Case& c : cases) EXPECT_STREQ(BalanceMismatchText(scope.M(), c.b, c.english).GetString(), c.text);
}

// A cap on four piles, its column's live 400 kN: where the piles carry 4 × 150 = 600 kN, 200 kN beyond the
// loads on the cap, the cap is named by its label with its difference, among the separate members when it
// is left out of the finite-element model, among the integral ones when it is in it; piles that carry
// 4 × 100 = 400 kN name nothing.
TEST(BalanceWarningText, CapsWhoseReactionsDifferFromTheirLoadsAreNamed) {
  const struct Case {
    int fea;
    double pile;
    std::vector<std::wstring> separate, integral;
  } cases[] = {{0, 150.0, {L"CT-1"}, {}}, {1, 150.0, {}, {L"CT-1"}}, {0, 100.0, {}, {}}, {1, 100.0, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fea) + " " + std::to_string(c.pile));
    OneCap cap(2400, 2400, 1000, 600, {{-800, -800}, {800, -800}, {800, 800}, {-800, 800}}, 400, true);
    cap.SetLoad(1, 0, 0, 400.0);
    cap.cap->m_bFea = c.fea;
    for (CPile* p : cap.s.M().m_aPile) {
      p->m_nOwner = 10000;
      p->m_bFea = c.fea;
      for (int k = 0; k < 2; ++k) p->m_aCaseResult.Add(new CPileResult());
      p->m_aCaseResult[1]->dValue[0] = c.pile;
    }
    const auto labels = [](const std::vector<MemberDifference>& d) {
      std::vector<std::wstring> out;
      for (const MemberDifference& m : d) {
        out.emplace_back(m.label.GetString());
        EXPECT_NEAR(m.difference, 200.0, 1e-6);
      }
      return out;
    };
    CalcuAllDaisLoads(cap.s.M(), nullptr);
    EXPECT_EQ(labels(SeparateMemberDifferences(cap.s.M(), 1)), c.separate);
    EXPECT_EQ(labels(IntegralMemberDifferences(cap.s.M(), 1)), c.integral);
  }
}

// A 2400 × 2400 footing in the model on four plates of its own, its column's live 400 kN: soil under the
// plates at 100 kPa gives 5.76 × 100 = 576 kN, 176 kN beyond its loads, and names it among the integral
// members; at 400 / 5.76 = 69.44 kPa nothing is named. Left out of the model it is not an integral member.
TEST(BalanceWarningText, IntegralFootingsWhoseReactionsDifferFromTheirLoadsAreNamed) {
  const struct Case {
    int fea;
    double pressure;
    std::vector<std::wstring> integral;
  } cases[] = {{1, 100.0, {L"DJ-1"}}, {1, 400.0 / 5.76, {}}, {0, 100.0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fea) + " " + std::to_string(c.pressure));
    OneFooting t(2, {{2400, 2400, 500}});
    CBaseModel& m = t.s.M();
    t.f->m_bFeaPlate = c.fea;
    for (int k = 0; k < 4; ++k) {
      auto* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      p->m_nOwner = 20000;
      p->m_dArea = 1200.0 * 1200.0;
      for (int j = 0; j < 2; ++j) p->m_aCaseResult.Add(new CFeaPlateResult());
      p->m_aCaseResult[1]->dValue[0] = c.pressure;
      m.m_aFeaPlate.Add(p);
      t.f->m_aPlate.Add(p->m_nIndex);
    }
    ASSERT_EQ(t.f->IsFea(m), c.fea);
    CalcuAllDujiLoads(m, nullptr);
    const std::vector<MemberDifference> d = IntegralMemberDifferences(m, 1);
    std::vector<std::wstring> labels;
    for (const MemberDifference& x : d) {
      labels.emplace_back(x.label.GetString());
      EXPECT_NEAR(x.difference, 576.0 - 400.0, 1e-6);
    }
    EXPECT_EQ(labels, c.integral);
  }
}

}  // namespace wall_between_footings_test
