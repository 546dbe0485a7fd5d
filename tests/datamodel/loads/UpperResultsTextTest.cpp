// The loads text form: the records it gives the results writer (a wall's line loads times its
// length, N kept as pressing), the bytes equal to those of the same loads written directly, and
// each kind of bad line refused with its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/UpperResultsText.h"

namespace {

const char* kGood =
    "\xEF\xBB\xBF# two columns and a wall\r\n"
    "LOADS 1\r\n"
    "CASE 1 dead\n"
    "CASE 2 live   roof and floors  \n"
    "CASE 3 windX\n"
    "COLUMN 1 0 0 90\n"
    "LOAD 1 1200 10 -20 3 4   # N Mx My Qx Qy\n"
    "LOAD 2 300 0 0 0 0 0.5\n"
    "COLUMN 2 6000 0\n"
    "WALL 7 0 6000 4500 6000\n"
    "LOAD 1 100 0 0 2 0\n"
    "COMB basic 1 1.3 2 1.5\n"
    "COMB standard 1 1 3 1\n";

TEST(UpperResultsText, RecordsOfAGoodFile) {
  UpperResultsBuilder b;
  std::vector<UpperTextFault> faults;
  ASSERT_TRUE(ParseUpperResultsText(kGood, b, faults)) << (faults.empty() ? std::string() : faults[0].field);
  ASSERT_EQ(b.cases.size(), 3u);
  EXPECT_EQ(b.cases[0].kind, 1);
  EXPECT_EQ(b.cases[0].oldCode, 100);
  EXPECT_EQ(b.cases[0].name, "恒载");
  EXPECT_EQ(b.cases[1].name, "roof and floors");
  EXPECT_EQ(b.cases[2].kind, 3);
  EXPECT_EQ(b.cases[2].oldCode, 41);
  ASSERT_EQ(b.members.size(), 3u);
  const UpperMemberLoad& c = b.members[0];
  EXPECT_EQ(c.type, 3);
  EXPECT_EQ(c.columnNumber, 1);
  EXPECT_FLOAT_EQ(c.angle, 90);
  ASSERT_EQ(c.entries.size(), 2u);
  EXPECT_FLOAT_EQ(c.entries[0].N, 1200);
  EXPECT_FLOAT_EQ(c.entries[0].My, -20);
  EXPECT_FLOAT_EQ(c.entries[0].Qy, 4);
  EXPECT_EQ(c.entries[1].oldCode, 101);
  EXPECT_FLOAT_EQ(c.entries[1].torque, 0.5f);
  EXPECT_TRUE(b.members[1].entries.empty());
  // 4.5 m of wall: 100 kN/m → 450 kN, 2 kN/m → 9 kN.
  const UpperMemberLoad& w = b.members[2];
  EXPECT_EQ(w.type, 1);
  EXPECT_EQ(w.wallIds, std::vector<int>{7});
  EXPECT_DOUBLE_EQ(w.end[0], 4500);
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_FLOAT_EQ(w.entries[0].N, 450);
  EXPECT_FLOAT_EQ(w.entries[0].Qx, 9);
  ASSERT_EQ(b.basic.size(), 1u);
  EXPECT_EQ(b.basic[0].kind, 2);
  EXPECT_EQ(b.basic[0].terms, (std::vector<std::pair<int, float>>{{1, 1.3f}, {2, 1.5f}}));
  ASSERT_EQ(b.standard.size(), 1u);
  EXPECT_EQ(b.standard[0].kind, 3);
  EXPECT_TRUE(b.quasi.empty());

  // The same loads given to the writer directly make the same file.
  UpperResultsBuilder direct;
  direct.AddStandardCases();
  direct.cases[1].name = "roof and floors";
  direct.AddColumnLoads(1, 0, 0, 1200, 300).angle = 90;
  direct.members[0].entries[0].Mx = 10;
  direct.members[0].entries[0].My = -20;
  direct.members[0].entries[0].Qx = 3;
  direct.members[0].entries[0].Qy = 4;
  direct.members[0].entries[1].torque = 0.5f;
  direct.AddColumnLoads(2, 6000, 0, 0, 0);
  direct.AddWallLoads(7, 0, 6000, 4500, 6000, 100, 0).entries[0].Qx = 9;
  direct.basic.push_back({0, {{1, 1.3f}, {2, 1.5f}}, 0, 2});
  direct.standard.push_back({0, {{1, 1.0f}, {3, 1.0f}}, 0, 3});
  EXPECT_EQ(b.Bytes(), direct.Bytes());
}

TEST(UpperResultsText, EarthquakeCombinationIsMarked) {
  UpperResultsBuilder b;
  std::vector<UpperTextFault> faults;
  ASSERT_TRUE(ParseUpperResultsText(
      "LOADS 1\nCASE 1 dead\nCASE 5 quakeX\nCOLUMN 1 0 0\nLOAD 1 10 0 0 0 0\nCOMB basic 1 1.2 5 1.3\n", b, faults));
  ASSERT_EQ(b.basic.size(), 1u);
  EXPECT_EQ(b.basic[0].earthquake, 2);
  EXPECT_EQ(b.cases[1].oldCode, 1);
  EXPECT_EQ(b.cases[1].kind, 4);
}

// Line 1 "LOADS 1", line 2 "CASE 1 dead", line 3 "COLUMN 1 0 0", then the bad line as line 4.
TEST(UpperResultsText, EachBadLineRefusedWithItsNumber) {
  const struct {
    const char* line;
    UpperTextFault::Reason reason;
    const char* field;
  } table[] = {
      {"BEAM 1 0 0", UpperTextFault::UnknownRecord, "BEAM"},
      {"load 1 1 0 0 0 0", UpperTextFault::UnknownRecord, "load"},
      {"CASE 2", UpperTextFault::FieldCount, ""},
      {"CASE 2 snow", UpperTextFault::UnknownKind, "snow"},
      {"CASE 1 live", UpperTextFault::CaseTwice, "1"},
      {"CASE 0 live", UpperTextFault::NotWhole, "0"},
      {"CASE 2.5 live", UpperTextFault::NotWhole, "2.5"},
      {"COLUMN 1 6000 0", UpperTextFault::ColumnTwice, "1"},
      {"COLUMN 2 6000", UpperTextFault::FieldCount, ""},
      {"COLUMN 2 6,000 0", UpperTextFault::NotNumber, "6,000"},
      {"COLUMN -2 6000 0", UpperTextFault::NotWhole, "-2"},
      {"WALL 3 0 0 4 5", UpperTextFault::ShortWall, ""},
      {"WALL 3 0 0 6000", UpperTextFault::FieldCount, ""},
      {"LOAD 1 1200 0 0 0", UpperTextFault::FieldCount, ""},
      {"LOAD 1 1200 0 0 0 0 0 0", UpperTextFault::FieldCount, ""},
      {"LOAD 2 1200 0 0 0 0", UpperTextFault::UndefinedCase, "2"},
      {"LOAD 1 12OO 0 0 0 0", UpperTextFault::NotNumber, "12OO"},
      {"LOAD 1 nan 0 0 0 0", UpperTextFault::NotNumber, "nan"},
      {"LOAD 1 1e40 0 0 0 0", UpperTextFault::OutOfRange, "1e40"},
      // Past physical bounds: 1e8 kN or kN·m, 1e7 mm (an int of mm holds 2.1e9).
      {"LOAD 1 1e30 0 0 0 0", UpperTextFault::OutOfRange, "1e30"},
      {"LOAD 1 10 0 0 0 0 -1.5e8", UpperTextFault::OutOfRange, "-1.5e8"},
      {"WALL 3 0 0 3e9 0", UpperTextFault::OutOfRange, "3e9"},
      {"COLUMN 2 0 -2e7", UpperTextFault::OutOfRange, "-2e7"},
      {"COMB basic 1", UpperTextFault::FieldCount, ""},
      {"COMB worst 1 1.3", UpperTextFault::UnknownKind, "worst"},
      {"COMB basic 9 1.3", UpperTextFault::UndefinedCase, "9"},
      {"LOAD 1 1 0 0 0 0 \xB6\xAF", UpperTextFault::NotUtf8, ""},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.line);
    UpperResultsBuilder b;
    std::vector<UpperTextFault> faults;
    const std::string text = std::string("LOADS 1\nCASE 1 dead\nCOLUMN 1 0 0\n") + c.line + "\nLOAD 1 10 0 0 0 0\n";
    EXPECT_FALSE(ParseUpperResultsText(text, b, faults));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 4);
    EXPECT_EQ(faults[0].reason, c.reason);
    EXPECT_EQ(faults[0].field, c.field);
  }
}

TEST(UpperResultsText, FileWideFaultsAndEveryBadLineListed) {
  const struct {
    const char* text;
    std::vector<std::pair<int, UpperTextFault::Reason>> faults;
  } table[] = {
      {"", {{1, UpperTextFault::NoVersion}}},
      {"# nothing\n\nCASE 1 dead\n", {{3, UpperTextFault::NoVersion}}},
      {"LOADS 2\nCASE 1 dead\n", {{1, UpperTextFault::NoVersion}}},
      {"LOADS 1\n# no cases\n", {{0, UpperTextFault::NoCases}}},
      // Cases and members without a load would import zeros.
      {"LOADS 1\nCASE 1 dead\n", {{0, UpperTextFault::NoLoads}}},
      {"LOADS 1\nCASE 1 dead\nCOLUMN 1 0 0\nWALL 2 0 0 6000 0\n", {{0, UpperTextFault::NoLoads}}},
      {"LOADS 1\nLOAD 1 1 0 0 0 0\nCASE 1 dead\n", {{2, UpperTextFault::UndefinedCase}}},
      {"LOADS 1\nCASE 1 dead\nLOAD 1 1 0 0 0 0\n", {{3, UpperTextFault::NoMember}}},
      {"LOADS 1\nCASE 1 dead\nCOLUMN 1 0 0\nLOAD 1 1 0 0 0 0\nLOAD 1 2 0 0 0 0\n", {{5, UpperTextFault::LoadTwice}}},
      // The loads of a refused member are checked themselves, not blamed for the member.
      {"LOADS 1\nCASE 1 dead\nCOLUMN x 0 0\nLOAD 1 1 0 0 0 0\nLOAD 1 y 0 0 0 0\nCASE 1 live\n",
       {{3, UpperTextFault::NotWhole}, {5, UpperTextFault::NotNumber}, {6, UpperTextFault::CaseTwice}}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.text);
    UpperResultsBuilder b;
    std::vector<UpperTextFault> faults;
    EXPECT_FALSE(ParseUpperResultsText(c.text, b, faults));
    ASSERT_EQ(faults.size(), c.faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_EQ(faults[i].line, c.faults[i].first) << i;
      EXPECT_EQ(faults[i].reason, c.faults[i].second) << i;
    }
  }
}

TEST(UpperResultsText, FaultTextsNameTheLine) {
  const UpperTextFault f{8, UpperTextFault::NotNumber, "3OO"};
  EXPECT_EQ(DescribeUpperTextFault(f, false), L"第 8 行：“3OO”不是数");
  EXPECT_EQ(DescribeUpperTextFault(f, true), L"line 8: \"3OO\" is not a number");
  EXPECT_EQ(DescribeUpperTextFault({0, UpperTextFault::NoCases, ""}, true), L"no CASE record");
  EXPECT_EQ(DescribeUpperTextFault({0, UpperTextFault::NoLoads, ""}, false), L"没有 LOAD 记录");
}

}  // namespace
