// Every example project under the three code editions with the anti-floating check and the piles' uplift
// capacity switched on: the analysis exits 0 and a later session reads its results back ("BaseReadData").
// The combinations are made afresh first, as the parameter dialog makes them when the check is switched on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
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
  if (status != 0 && out.find("上次的计算结果未改动") != std::string::npos &&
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
      // gb and aci rows of 1.0 dead - 1.0 buoyancy (below). Every other road is read back.
      const std::string c = code;
      const Outcome due = example == "piles"                                     ? Outcome::NothingToCompute
                          : example == "footing-kinds" && (c == "gb" || c == "aci") ? Outcome::Unsupported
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
// pin line it turned about). Its wall runs on to (6000, 12000), 150 kN/m dead beyond the base: under the gb
// and aci rows 1.0 dead - 1.0 buoyancy the resultant sits at 150 · 6 · 3 / 930.4 = 2.902 m, outside the base
// (x -1 … 1 m), so it tips off soil that takes no tension and the nonlinear run is refused with that reason;
// ec has no such row and exits 0 with the buoyancy of the plates, γw · min(hw, h) · A = 9.8 · min(-0.1 + 1.5,
// 0.5) · 4.0 = 19.6 kN. "pileraft" with F2 = 0: no pile takes tension and the soil has no uplift stiffness,
// so the raft has no vertical support under the water.
TEST(ResultsReadBack, BuildingsUnderTheAntiFloatingWaterAreAnalysedOrRefusedWithTheirReason) {
  const struct Case {
    const char* example;
    const char* code;
    Switches s;
    const char* reason;  // null: the road exits 0
  } cases[] = {{"footing-kinds", "gb", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"footing-kinds", "aci", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"footing-kinds", "ec", {1, -0.1, 500.0}, nullptr},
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
    if (c.reason != nullptr) {
      EXPECT_EQ(status, 1) << out;
      EXPECT_NE(out.find(c.reason), std::string::npos) << out;
      continue;
    }
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseReadData AllDujiTxt", status);
    ASSERT_EQ(status, 0) << out;
    std::ifstream in(fs::path(copy.native()) / "基础计算及结果输出EU" / "QEL-F独立基础4.out", std::ios::binary);
    const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(book.find("DJ-4"), std::string::npos);
    EXPECT_NE(book.find("水浮力（最高水位）                 -19.6"), std::string::npos) << book.substr(0, 4000);
  }
}

}  // namespace
