// Every example project under the three code editions with the anti-floating check and the piles' uplift
// capacity switched on: the analysis exits 0 and a later session reads its results back ("BaseReadData").
// The combinations are made afresh first, as the parameter dialog makes them when the check is switched on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

struct Switches {
  int check;     // "IF_WATERK"
  double water;  // "HEADWK", m
  double f2;     // uplift capacity of every pile definition, kN
};

void SetSwitches(const fs::path& project, const Switches& s) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((project / "Dravo_0.MDB").string().c_str(), &db), SQLITE_OK);
  const std::string sql = "update CalPara set strValue='" + std::to_string(s.check) +
                          "' where strName='IF_WATERK'; update CalPara set strValue='" + std::to_string(s.water) +
                          "' where strName='HEADWK'; update DEF_PILE set F2=" + std::to_string(s.f2) + ";";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(ExampleProject("")))
    if (e.is_directory() && fs::exists(e.path() / "Dravo_0.MDB")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What a road ended with.
enum class Outcome {
  ReadBack,          // analysed, and a later session read the results back
  NothingToCompute,  // free piles alone: refused
  Unsupported,       // refused: no vertical support under the water, or tipped off its springs
  Failed,            // any other end (the test has failed)
};

// The road, then a session that reads the results back; a model with nothing to analyse is refused.
Outcome RoadAndReadBack(const std::string& example, const char* code, const Switches& s) {
  SCOPED_TRACE(example + " --code " + code + " IF_WATERK " + std::to_string(s.check) + " HEADWK " +
               std::to_string(s.water) + " F2 " + std::to_string(s.f2));
  TempDir copy;
  fs::copy(ExampleProject(example.c_str()), copy.native(), fs::copy_options::recursive);
  SetSwitches(copy.native(), s);
  const std::string project = "--project " + copy.native() + " --code " + code + " ";
  int status = -1;
  std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
  EXPECT_EQ(status, 0) << out;
  if (status != 0) return Outcome::Failed;
  out = RunVeza(project + "BaseGenData BaseAnalysis", status);
  if (out.find("模型中没有可计算的基础构件") != std::string::npos) return Outcome::NothingToCompute;
  // A model that floats off its springs under the anti-floating water (no pile holds it) or tips off its
  // compression springs is refused with that reason and writes no results to read.
  // The data generated again, no results of an analysis are left to keep.
  if (status != 0 && out.find("；已没有可用的计算结果，须重新计算") != std::string::npos &&
      (out.find("没有竖向支承") != std::string::npos || out.find("非线性迭代无平衡解") != std::string::npos))
    return Outcome::Unsupported;
  EXPECT_EQ(status, 0) << out;
  if (status != 0) return Outcome::Failed;
  out = RunVeza(project + "BaseReadData", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("已损坏或与当前模型不符"), std::string::npos) << out;
  return status == 0 ? Outcome::ReadBack : Outcome::Failed;
}

TEST(ResultsReadBack, EveryExampleAndEditionWithTheAntiFloatingCheckAndUpliftPiles) {
  for (const std::string& example : ExampleNames())
    for (const char* code : {"gb", "ec", "aci"}) {
      // "piles" holds nothing the analysis computes; DJ-4 of "footing-kinds" tips off its soil under the
      // rows of 1.0 dead - 1.0 buoyancy of every edition (below). Every other road is read back.
      const Outcome due = example == "piles"           ? Outcome::NothingToCompute
                          : example == "footing-kinds" ? Outcome::Unsupported
                                                       : Outcome::ReadBack;
      EXPECT_EQ(static_cast<int>(RoadAndReadBack(example, code, {1, -0.1, 500.0})), static_cast<int>(due))
          << example << " " << code;
    }
}

// Each switch names how its road must end: three are analysed and read back; with the water above the
// base and piles that take no tension the raft has no vertical support and is refused.
TEST(ResultsReadBack, PileRaftUnderEachSwitch) {
  const struct Case {
    Switches s;
    Outcome outcome;
  } cases[] = {{{1, 0.0, 500.0}, Outcome::ReadBack},
               {{0, 0.0, 500.0}, Outcome::ReadBack},
               {{1, -0.1, 0.0}, Outcome::Unsupported},
               {{0, 0.0, 0.0}, Outcome::ReadBack}};
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(RoadAndReadBack("pileraft", "gb", c.s)), static_cast<int>(c.outcome))
        << "IF_WATERK " << c.s.check << " HEADWK " << c.s.water << " F2 " << c.s.f2;
}

// Two buildings under the anti-floating water. "footing-kinds": DJ-4 (2000 × 2000 × 500 at (0, 12000), base
// -1.5 m) stands under the wall alone; the inverted floor holds it along the wall as a cantilever (before, a
// pin line it turned about). Its wall runs on to (6000, 12000), 150 kN/m dead beyond the base: under the
// rows 1.0 dead - 1.0 buoyancy of every edition (ec: the characteristic row, EN 1990 6.14b) the resultant sits
// at 150 · 6 · 3 / 930.4 = 2.902 m, outside the base (x -1 … 1 m), so it tips off soil that takes no tension
// and the nonlinear run is refused with that reason. "pileraft" with F2 = 0: no pile takes tension and the
// soil has no uplift stiffness, so the raft has no vertical support under the water.
TEST(ResultsReadBack, BuildingsUnderTheAntiFloatingWaterAreAnalysedOrRefusedWithTheirReason) {
  const struct Case {
    const char* example;
    const char* code;
    Switches s;
    const char* reason;
  } cases[] = {{"footing-kinds", "gb", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"footing-kinds", "aci", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"footing-kinds", "ec", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"pileraft", "gb", {1, -0.1, 0.0}, "在水浮力下没有竖向支承"},
               {"pileraft", "ec", {1, -0.1, 0.0}, "在水浮力下没有竖向支承"},
               {"pileraft", "aci", {1, -0.1, 0.0}, "在水浮力下没有竖向支承"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.code);
    TempDir copy;
    fs::copy(ExampleProject(c.example), copy.native(), fs::copy_options::recursive);
    SetSwitches(copy.native(), c.s);
    const std::string project = "--project " + copy.native() + " --code " + c.code + " ";
    int status = -1;
    std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseGenData BaseAnalysis", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}

double QueryReal(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  double v = -1.0;
  if (sqlite3_open(db.string().c_str(), &h) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return v;
}

// "pileraft" under the anti-floating water (+4.17 m) with uplift piles (F2 500 kN). Every edition's table holds
// its anti-floating rows (ec: S 1.0 G + 1.0 W, UPL 0.9 G + 1.0 W, set B 1.0 G + 1.35 W, set C 1.0 G + 1.0 W
// for design approach 1), the piles' largest tension is that of the characteristic row 1.0 G - 1.0 W, the same
// under every edition, and the raft's steel under ec is not that of the same raft without water.
TEST(ResultsReadBack, PileRaftUnderTheAntiFloatingWaterInEveryEdition) {
  struct Run {
    const char* code;
    const char* folder;
    int check;
    double rows = 0, tension = 0, steel = 0;
  };
  Run runs[] = {{"gb", "基础计算及结果输出", 1}, {"aci", "基础计算及结果输出US", 1}, {"ec", "基础计算及结果输出EU", 1},
                {"ec", "基础计算及结果输出EU", 0}};
  for (Run& r : runs) {
    SCOPED_TRACE(std::string(r.code) + " IF_WATERK " + std::to_string(r.check));
    TempDir copy;
    fs::copy(ExampleProject("pileraft"), copy.native(), fs::copy_options::recursive);
    SetSwitches(copy.native(), {r.check, 4.17, 500.0});
    const std::string project = "--project " + copy.native() + " --code " + r.code + " ";
    int status = -1;
    std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << out;
    r.rows = QueryReal(fs::path(copy.native()) / "Dravo_0.MDB", "select count(*) from LoadZhuHe where nWaterGK = 2");
    out = RunVeza(project + "BaseGenData BaseAnalysis", status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseReadData OutputResult_script dravo1", status);
    ASSERT_EQ(status, 0) << out;
    const fs::path results = fs::path(copy.native()) / r.folder;
    r.tension = QueryReal(results / "dravo_1.vdb", "select max(Nk) from tblPile_KangBaCZL");
    r.steel = QueryReal(results / "dravo.vdb", "select sum(Asux) + sum(Asuy) + sum(Asdx) + sum(Asdy) from tblSlabPJ_Grid");
  }
  EXPECT_EQ(runs[0].rows, 3);
  EXPECT_EQ(runs[1].rows, 3);
  EXPECT_EQ(runs[2].rows, 4);
  EXPECT_EQ(runs[3].rows, 0);
  EXPECT_GT(runs[0].tension, 1.0);
  EXPECT_NEAR(runs[1].tension, runs[0].tension, 0.01);
  EXPECT_NEAR(runs[2].tension, runs[0].tension, 0.01);
  EXPECT_EQ(runs[3].tension, 0.0);
  EXPECT_GT(runs[2].steel, 0.0);
  EXPECT_GT(std::fabs(runs[2].steel - runs[3].steel), 1.0);
}

// "raft" (196 m², the raft's own surcharge 100 kPa: ∑(F+G) = 32920 kN, 167.96 kPa) on its geology (γ 19 to
// −12 m, every borehole's water −3.0) settles on one water level w for pc and for the buoyancy (GB 50007-2011
// 5.3.5): the lowest level of the parameters (−5.0) when the quasi-permanent row holds its buoyancy, else the
// geology's. Base −6 with the lowest level: pc = 19·5 + (19 − 9.806)·1 = 104.19, Pw = 9.8·1, p0 = 167.96 − 9.8
// − 104.19 = 53.97; base −6 on the geology's level: pc = 19·3 + 9.194·3 = 84.58, Pw = 9.8·3 = 29.4, p0 = 53.98
// (one level: the same p0); base −4 above the lowest level: pc = 19·4 = 76.0, no buoyancy, p0 = 91.96 (before:
// pc at −3 and p0 101.8, or 83.4 at base −6 with either switch).
TEST(ResultsReadBack, RaftSettlementTakesOneWaterLevelAboveAndBelowItsBase) {
  const struct Case {
    double base;
    int lowest;
    const char* level;
    double pc, pw, p0;
  } cases[] = {{-6.0, 1, "-5.00(历史最低水位，Pc与Pw同取)", 104.19, 9.8, 53.97},
               {-6.0, 0, "-3.00(地质资料水位，Pc与Pw同取)", 84.58, 29.4, 53.98},
               {-4.0, 1, "-5.00(历史最低水位，Pc与Pw同取)", 76.0, 0.0, 91.96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.lowest));
    TempDir copy;
    fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open((fs::path(copy.native()) / "Dravo_0.MDB").string().c_str(), &db), SQLITE_OK);
      const std::string sql = "update RaftSlab set BotElevat=" + std::to_string(c.base) +
                              ", padd=100; update CalPara set strValue='" + std::to_string(c.lowest) +
                              "' where strName='IF_WATER1'; update CalPara set strValue='-5' where strName='HEADW1';";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    const std::string project = "--project " + copy.native() + " ";
    int status = -1;
    std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseGenData BaseAnalysis", status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseReadData Txt_jccj", status);
    ASSERT_EQ(status, 0) << out;
    std::ifstream in(fs::path(copy.native()) / "基础计算及结果输出" / "QEL-F沉降.out", std::ios::binary);
    const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto value = [&](const std::string& key) {
      const std::size_t at = book.find(key);
      return at == std::string::npos ? -1.0 : std::stod(book.substr(at + key.size()));
    };
    EXPECT_NE(book.find(c.level), std::string::npos) << book.substr(0, 3000);
    EXPECT_NEAR(value("Pc="), c.pc, 0.05);
    EXPECT_NEAR(value("P0="), c.p0, 0.05);
    if (c.pw > 0) EXPECT_NEAR(value("Pw="), c.pw, 0.05);
    else EXPECT_EQ(book.find("Pw="), std::string::npos);
  }
}

}  // namespace
