// Every example project under the three code editions with the anti-floating check and the piles' uplift
// capacity switched on: the analysis exits 0 and a later session reads its results back ("BaseReadData").
// The combinations are made afresh first, as the parameter dialog makes them when the check is switched on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// The road, then a session that reads the results back; a model with nothing to analyse is refused and skipped.
void RoadAndReadBack(const std::string& example, const char* code, const Switches& s) {
  SCOPED_TRACE(example + " --code " + code + " IF_WATERK " + std::to_string(s.check) + " HEADWK " +
               std::to_string(s.water) + " F2 " + std::to_string(s.f2));
  TempDir copy;
  fs::copy(ExampleProject(example.c_str()), copy.native(), fs::copy_options::recursive);
  SetSwitches(copy.native(), s);
  const std::string project = "--project " + copy.native() + " --code " + code + " ";
  int status = -1;
  std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
  ASSERT_EQ(status, 0) << out;
  out = RunVeza(project + "BaseGenData BaseAnalysis", status);
  if (out.find("模型中没有可计算的基础构件") != std::string::npos) return;  // free piles alone: refused
  // A model that floats off its springs under the anti-floating water (no pile holds it) or tips off its
  // compression springs is refused with that reason and writes no results to read.
  if (status != 0 && out.find("上次的计算结果未改动") != std::string::npos &&
      (out.find("没有竖向支承") != std::string::npos || out.find("非线性迭代无平衡解") != std::string::npos))
    return;
  ASSERT_EQ(status, 0) << out;
  out = RunVeza(project + "BaseReadData", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("已损坏或与当前模型不符"), std::string::npos) << out;
}

TEST(ResultsReadBack, EveryExampleAndEditionWithTheAntiFloatingCheckAndUpliftPiles) {
  for (const std::string& example : ExampleNames())
    for (const char* code : {"gb", "ec", "aci"}) RoadAndReadBack(example, code, {1, -0.1, 500.0});
}

TEST(ResultsReadBack, PileRaftUnderEachSwitch) {
  for (const Switches& s : {Switches{1, 0.0, 500.0}, Switches{0, 0.0, 500.0}, Switches{1, -0.1, 0.0}, Switches{0, 0.0, 0.0}})
    RoadAndReadBack("pileraft", "gb", s);
}

// The refusals of two buildings the water models cannot hold, each with its reason.
// "footing-kinds": DJ-4 (2000 × 2000 at (0, 12000)) carries the wall to (6000, 12000), 150 kN/m dead beyond
// its base; under 1.0 dead − 1.0 buoyancy the part's resultant sits at 150 · 6 · 3 / 930.4 = 2.902 m, outside
// its base (x −1 … 1 m): it tips off soil that takes no tension. "pileraft" with F2 = 0: no pile takes
// tension and the soil has no uplift stiffness, so the raft has no vertical support under the water.
TEST(ResultsReadBack, BuildingsTheWaterModelsCannotHoldAreRefusedWithTheirReason) {
  const struct Case {
    const char* example;
    Switches s;
    const char* reason;
  } cases[] = {{"footing-kinds", {1, -0.1, 500.0}, "作用于 (2902, 12000) mm，落在其下土和桩的支承范围之外"},
               {"pileraft", {1, -0.1, 0.0}, "在水浮力下没有竖向支承"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    TempDir copy;
    fs::copy(ExampleProject(c.example), copy.native(), fs::copy_options::recursive);
    SetSwitches(copy.native(), c.s);
    const std::string project = "--project " + copy.native() + " --code gb ";
    int status = -1;
    std::string out = RunVeza(project + "--label DRAVO_BUILDING dravo_read dravo_setloadzhuhe", status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza(project + "BaseGenData BaseAnalysis", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}

}  // namespace
