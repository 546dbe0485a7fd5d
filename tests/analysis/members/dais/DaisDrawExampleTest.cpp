// Pile-cap labels of the result drawing, run through the host on copies of the example projects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

int CountOf(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Runs the commands after data generation and analysis on a copy of the example; the pictures land in
// svg/ numbered from 03 on.
std::string RunCapPictures(TempDir& copy, const char* example, const char* code, const std::string& commands) {
  fs::copy(ExampleProject(example), copy.native(), fs::copy_options::recursive);
  // The pictures' hand values are worked from the example's own combinations.
  const std::string edition = code;
  if (edition != "gb") TakeCombinationsAsMadeFor(copy.native(), edition == "ec" ? 1 : 2);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n" << commands;
  int status = -1;
  const std::string out = RunVeza(std::string("--code ") + code + " --project " + copy.native() + " --script " + script +
                                      " --svg " + copy.native() + "/svg",
                                  status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

// "footings": five caps of 2400 × 2400 × 1000 (144 kN) on four piles under 1200 kN dead and 400 kN live.
// Standard combination 3 (1.0 D + 1.0 L): (1600 + 144) / 4 = 436.0 kN a pile. Basic combination 1
// (1.3 D + 1.5 L, 2160 kN) governs the punching: column R/S = 4·1.506·940·0.9833·1.43·950 / 2160 = 3.50
// (GB 50007-2011 8.5.19); corner pile 2·1.004·(560 + 170)·0.9833·1.43·950 / 540 = 3.63 (8.5.20).
TEST(DaisDrawExample, FootingsPileReactionsAndPunchingLabels) {
  TempDir copy;
  const std::string out = RunCapPictures(copy, "footings", "gb", "DrawPileCapV\nDJTJCT_Punch\n");
  const std::string piles = copy.read("svg/03-DrawPileCapV.svg");
  EXPECT_EQ(CountOf(piles, "Nk,avg=436.0(3)"), 5) << out;
  const std::string punch = copy.read("svg/04-DJTJCT_Punch.svg");
  EXPECT_EQ(CountOf(punch, "&lt;柱&gt;3.50(1)"), 5) << out;
  EXPECT_EQ(CountOf(punch, "&lt;桩&gt;3.63(1)"), 5) << out;
}

// Every cap of "caps" gets its pile-reaction label under each code edition, by the one pile rule of the books
// and the result database (JGJ 94-2008 5.2.1: Nk,avg against Ra, Nk,max against 1.2 Ra): both reactions
// are labelled; CT-1 carries 835 kN a pile in combination 3 (the books' rows), and so on.
TEST(DaisDrawExample, EveryCapOfTheCapsExampleIsLabelled) {
  for (const char* code : {"gb", "ec", "aci"}) {
    SCOPED_TRACE(code);
    TempDir copy;
    const std::string out = RunCapPictures(copy, "caps", code, "DrawPileCapV\n");
    const std::string svg = copy.read("svg/03-DrawPileCapV.svg");
    EXPECT_EQ(CountOf(svg, "Nk,max="), 5) << out;
    EXPECT_EQ(CountOf(svg, "Nk,avg="), 5) << out;
    EXPECT_EQ(CountOf(svg, "Nk,avg=835.0(3)"), 1) << out;
  }
}

}  // namespace
