// Punching sheets of a raft whose opening takes the slab from under a column: no critical section
// forms, so no sheet is written and the command says why; a column beside the opening keeps its sheet.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "dao/zorDAODatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "common/ReportText.h"
#include "drawing/CZiziRedave.h"
#include "drawing/CBasePrinter.h"
#include "shell/ReportCommands.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/reports/CommandSheets.h"
#include "winapi/Headless.h"

namespace raft_opening_sheet_test {

namespace fs = std::filesystem;

// The raft example with `extra`'s rows, analysed by the host and loaded as the current model.
struct AnalysedRaftVariant {
  AnalysedRaftVariant(void (*extra)(fixtures::ModelDbBuilder&, int), int edition = 0) : edition(edition) {
    const fs::path project = fs::path(copy.native()) / "raft";
    fs::create_directories(project);
    if (!fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"), extra))
      return;
    folder = project;
    // The mesh is made afresh from the model.
    fs::remove(project / "Dravo_1.MDB");
    fs::remove(project / "基础计算及结果输出" / "Dravo_1.MDB");
    if (edition != 0) TakeCombinationsAsMadeFor(project.string(), edition);
    int status = -1;
    output = AnalyseProject(project.string(), edition, status);
    loaded = status == 0 && results.emplace(project.string(), edition).Loaded();
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(folder / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int edition;
  TempDir copy;
  fs::path folder;
  std::string output;
  std::optional<LoadedResults> results;
  bool loaded = false;
};

using command_sheets::LogLines;
using command_sheets::RowsUnder;
using command_sheets::TaggedEntity;

// Z-2 of "raft" (600 × 600 at (6000, 6000)) inside a 1000 mm square opening: no slab under it, so no critical
// section and no sheet under any edition; Z-1 at (0, 6000) keeps its sheet.
TEST(RaftOpeningSheet, ColumnInAnOpeningGetsNoSheetAndSaysWhy) {
  for (int edition : {0, 1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedRaftVariant ex(
        [](fixtures::ModelDbBuilder& b, int raft) {
          b.AddRaftRegion(raft, 1, 0, -1.6, {{5500, 5500}, {6500, 5500}, {6500, 6500}, {5500, 6500}});
        },
        edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    if (g_pDrawer != nullptr) g_pDrawer->printer->nDrawKind = 608;
    const char* folder = edition == 1 ? "基础计算及结果输出EU/" : edition == 2 ? "基础计算及结果输出US/" : "基础计算及结果输出/";
    const char* file = edition == 1 ? "QEL-F单柱冲切、直剪计算书.out" : "QEL-F单柱冲板计算书.out";
    for (int column : {2, 1}) {
      SCOPED_TRACE(column);
      GraphicFunc::ClearCurrentMdl();
      GraphicFunc::OpenCurrentDB(1);
      const std::uint64_t id = TaggedEntity(L"砼柱", L"STPLAN", {11, column});
      GraphicFunc::CloseCurrentDB();
      fs::remove(ex.folder / folder / file);
      headless::ClearAnswers();
      headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
      LogLines log;
      const unsigned failures = headless::FailureCount();
      Cmd_OneColumnPunchTxt();
      if (column == 2) {
        EXPECT_EQ(headless::FailureCount(), failures + 1);
        EXPECT_TRUE(log.Has("Z-2: 其下无筏板")) << testing::PrintToString(log.lines);
        EXPECT_FALSE(fs::exists(ex.folder / folder / file));
      } else {
        EXPECT_EQ(headless::FailureCount(), failures);
        EXPECT_NE(ex.Read(std::string(folder) + file).find("Z-1"), std::string::npos);
      }
    }
    headless::ClearAnswers();
  }
}

// A lower pier (kind 1) 2000 × 2000, total height 1100, vertical sides, under Z-2 of "raft".
void LowerPierUnderZ2(fixtures::ModelDbBuilder& b, int) {
  b.AddRow(L"DEF_ZD", {{L"lID", 0}, {L"x", 2000}, {L"y", 2000}, {L"h", 1100}, {L"h1", 90}, {L"kind", 1}, {L"idUp", 0}});
  b.Database().Execute(L"update app_column set lZDKind = 0 where idUp = 2");
}

void UpperPierUnderZ2(fixtures::ModelDbBuilder& b, int) {
  b.AddRow(L"DEF_ZD", {{L"lID", 0}, {L"x", 1800}, {L"y", 1800}, {L"h", 400}, {L"h1", 400}, {L"kind", 0}, {L"idUp", 0}});
  b.Database().Execute(L"update app_column set lZDKind = 0 where idUp = 2");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    std::string l = text.substr(at, nl - at);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// Piers under Z-2 of "raft" (600 × 600 column at (6000, 6000), 600 mm C30 slab, d = h0 = 550), each checked in the
// slab at the pier's edge, outward, under every edition:
//   lower pier 2000 × 2000 (total 1100, vertical sides): GB 50007-2011 8.4.7 um = 4 (2000 + 550) = 10200,
//   Fl = Fz − R (the column's load less the reaction under the pier) > 0; its reverse sheet (the raft pushed up
//   over the pier, h0 to the top bars 550 + 50 − 50 = 550, the same um) finds no upward force, Fl = 0 in every
//   combination, and says it is not required rather than a pass;
//   EN 1992-1-1 6.4.2(1) u1 = 4 × 2000 + 2π · 2d = 14911.5; ACI 318M-14 22.6.4.1 b0 = 4 (2000 + 550) = 10200;
//   upper pier 1800 × 1800 × 400: um = b0 = 4 (1800 + 550) = 9400, u1 = 7200 + 2π · 1100 = 14111.5.
// GB R/S = 0.7 (0.4 + 1.2/2) βhp ft / τ (βhp 1.00, ft 1.43: 1.001 MPa), τ = Fl/(um h0) with no moment in the governing
// row; EC2 R/S = max(0.12 k (100 ρ1 fck)^(1/3), 0.035 k^1.5 √fck) / (β VEd/(u1 d)), k = 1 + √(200/550).
TEST(RaftPierSheets, EveryPierKindIsCheckedAtItsEdgeUnderEveryEdition) {
  const struct {
    void (*pier)(fixtures::ModelDbBuilder&, int);
    int edition;
    bool reverse;
    double perimeter;
  } cases[] = {
      {&LowerPierUnderZ2, 0, false, 10200}, {&LowerPierUnderZ2, 0, true, 10200}, {&LowerPierUnderZ2, 1, false, 14911.5},
      {&LowerPierUnderZ2, 2, false, 10200}, {&UpperPierUnderZ2, 0, false, 9400},  {&UpperPierUnderZ2, 1, false, 14111.5},
      {&UpperPierUnderZ2, 2, false, 9400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " perimeter " << c.perimeter << " reverse " << c.reverse);
    AnalysedRaftVariant ex(c.pier, c.edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    if (g_pDrawer != nullptr) g_pDrawer->printer->nDrawKind = 608;
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t id = TaggedEntity(L"柱", L"qz_ColumnPier", {1});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
    const unsigned failures = headless::FailureCount();
    c.reverse ? Cmd_BotPierReversePunchTxt() : Cmd_OneColumnPierPunchTxt();
    EXPECT_EQ(headless::FailureCount(), failures);
    const char* folder = c.edition == 1 ? "基础计算及结果输出EU/" : c.edition == 2 ? "基础计算及结果输出US/" : "基础计算及结果输出/";
    const char* file = c.edition == 1 ? "QEL-F柱墩冲切、直剪计算书.out" : "QEL-F柱墩冲板计算书.out";
    const std::string text = ex.Read(std::string(folder) + file);
    const std::vector<std::string> sheet = Lines(text);
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(text.find("刚性下柱墩"), std::string::npos) << text;
    if (c.reverse) {
      const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  POINT   Comb");
      ASSERT_EQ(rows.size(), 5u) << text;  // four points and the note of why
      for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(rows[i].size(), 16u) << text;  // no R/S
        EXPECT_EQ(rows[i][2], 0.0);
        EXPECT_EQ(rows[i][5], c.perimeter);
        EXPECT_EQ(rows[i][6], 550);
      }
      EXPECT_NE(text.find("各基本组合下均无冲切力，Fl=0，不需验算"), std::string::npos) << text;
      // The database holds the pier's row and its twin's apart: the twin's R/S 50, not checked.
      std::vector<double> rs;
      sqlite3* db = nullptr;
      const std::string vdb = (ex.folder / "基础计算及结果输出" / "dravo_1.vdb").string();
      ASSERT_EQ(sqlite3_open_v2(vdb.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "select RS from tblRaft_Punch where PunchType = 1 and PunchID = 1", -1, &st, nullptr) ==
          SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) rs.push_back(sqlite3_column_double(st, 0));
      sqlite3_finalize(st);
      sqlite3_close(db);
      std::sort(rs.begin(), rs.end());
      ASSERT_EQ(rs.size(), 2u);
      EXPECT_LT(rs[0], 50.0);
      EXPECT_EQ(rs[1], 50.0);
      const auto head = std::find_if(sheet.begin(), sheet.end(),
                                     [](const std::string& l) { return l.rfind("  POINT   Comb", 0) == 0; });
      for (auto it = head + 1; it != sheet.end() && it < head + 5; ++it) {
        EXPECT_EQ(it->find("满足"), std::string::npos) << *it;
        EXPECT_NE(it->find("不需验算"), std::string::npos) << *it;
      }
      continue;
    }
    EXPECT_EQ(text.find("不需验算"), std::string::npos) << text;
    if (c.edition == 0) {
      const std::vector<std::vector<double>> loads = RowsUnder(sheet, "  组合号      Fz");
      const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  POINT   Comb");
      ASSERT_FALSE(loads.empty()) << text;
      ASSERT_EQ(rows.size(), 4u) << text;
      for (const std::vector<double>& v : rows) {
        ASSERT_EQ(v.size(), 17u);
        const int comb = static_cast<int>(v[1]);
        const auto load = std::find_if(loads.begin(), loads.end(), [&](const std::vector<double>& l) { return l[0] == comb; });
        ASSERT_NE(load, loads.end());
        EXPECT_NEAR(v[2], (*load)[1] - (*load)[4], 0.11);  // Fl = Fz − R
        EXPECT_GT(v[2], 0.0);
        EXPECT_EQ(v[5], c.perimeter);
        EXPECT_EQ(v[6], 550);
        const double tau = v[2] * 1000 / (v[5] * 550) + 0.40 * v[3] * 1e6 * v[9] / (v[11] * 1e12) +
                           0.40 * v[4] * 1e6 * v[10] / (v[12] * 1e12);
        EXPECT_NEAR(v[16], 1.001 / tau, 0.01);
      }
    } else if (c.edition == 1) {
      const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  Comb      VEd2");
      ASSERT_FALSE(rows.empty()) << text;
      const std::vector<double>& p = rows[0];
      ASSERT_EQ(p.size(), 12u);
      EXPECT_GT(p[1], 0.0);
      EXPECT_NEAR(p[4], c.perimeter, 0.51);  // printed to 1 mm; the arcs at their own length
      EXPECT_EQ(p[5], 550);
      EXPECT_EQ(p[10], 1100);
      const double k = 1 + std::sqrt(200.0 / 550);
      const double vrd = std::max(0.12 * k * std::cbrt(100 * p[8] * 30), 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
      EXPECT_NEAR(p[11], vrd / (p[6] * p[1] * 1000 / (p[4] * 550)), 0.015 * p[11]);
    } else {
      const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  POINT   Comb");
      ASSERT_EQ(rows.size(), 4u) << text;
      for (const std::vector<double>& v : rows) {
        EXPECT_GT(v[2], 0.0);
        EXPECT_EQ(v[5], c.perimeter);
        EXPECT_EQ(v[6], 550);
        EXPECT_LT(v[16], 50.0);
      }
    }
  }
  headless::ClearAnswers();
}

// "raft" with a notch cut from its right edge below y = top (12700 ≤ x ≤ 13000): Z-3 (600 × 600 at (12000, 6000))
// stands 400 from the notch's edge, at the re-entrant corner (12700, top).
void NotchedOutline(fixtures::ModelDbBuilder& b, int raft, double top) {
  b.Database().Execute(L"delete from RaftCornerPoint");
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {-1000, -1000}, {12700, -1000}, {12700, top}, {13000, top}, {13000, 13000}, {-1000, 13000}})
    b.AddRow(L"RaftCornerPoint", {{L"RaftID", raft}, {L"ec1", 0}, {L"ec2", 0}, {L"ptx", x}, {L"pty", y},
                                  {L"rad", 0.0},     {L"cx", 0.0}, {L"cy", 0.0}});
}
void NotchTo6700(fixtures::ModelDbBuilder& b, int raft) { NotchedOutline(b, raft, 6700); }
void NotchTo5800(fixtures::ModelDbBuilder& b, int raft) { NotchedOutline(b, raft, 5800); }

// The kind of a raft column follows its critical section at a re-entrant corner of the outline.
//   Notch to 6700: the GB section at h0/2 (GB 50007-2011 8.4.7) runs on to the notch's edge x = 12700 on its right,
//   um = 1150 + 2 × (12700 − 11425) = 3700, an edge column: Fl = 1.1 (Fz − R); ACI 318M-14 (d/2 section inside the
//   slab) the same three sides, αs 30 (22.6.5.3); EC2's perimeter at 2d meets three free sides about the corner,
//   an edge column: β = 1.4 (6.4.3(6)), not β of an inner one.
//   Notch to 5800: the GB section moved to the edges keeps only what lies in the slab (no side across the notch);
//   its free sides make it a corner column: Fl = 1.2 (Fz − R).
TEST(RaftColumnKind, AColumnAtAReentrantCornerIsCheckedByItsSection) {
  const struct {
    void (*outline)(fixtures::ModelDbBuilder&, int);
    int edition;
    const char* kind;
    double factor, um;
  } cases[] = {
      {&NotchTo6700, 0, "边柱冲板", 1.1, 3700}, {&NotchTo6700, 2, "边柱冲板", 0, 3700},
      {&NotchTo6700, 1, "边柱冲板", 0, 0},      {&NotchTo5800, 0, "角柱冲板", 1.2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " " << c.kind);
    AnalysedRaftVariant ex(c.outline, c.edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    if (g_pDrawer != nullptr) g_pDrawer->printer->nDrawKind = 608;
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t id = TaggedEntity(L"砼柱", L"STPLAN", {11, 3});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
    Cmd_OneColumnPunchTxt();
    const char* folder = c.edition == 1 ? "基础计算及结果输出EU/" : c.edition == 2 ? "基础计算及结果输出US/" : "基础计算及结果输出/";
    const char* file = c.edition == 1 ? "QEL-F单柱冲切、直剪计算书.out" : "QEL-F单柱冲板计算书.out";
    const std::string text = ex.Read(std::string(folder) + file);
    const std::vector<std::string> sheet = Lines(text);
    ASSERT_FALSE(sheet.empty());
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), std::string("  冲切类型            ") + c.kind + std::string(20 - 8, ' ')),
              sheet.end())
        << text;
    if (c.edition == 1) {
      const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  Comb      VEd2");
      ASSERT_FALSE(rows.empty()) << text;
      EXPECT_EQ(rows[0][6], 1.40);
      continue;
    }
    const std::vector<std::vector<double>> rows = RowsUnder(sheet, "  POINT   Comb");
    ASSERT_FALSE(rows.empty()) << text;
    if (c.um > 0)
      for (const std::vector<double>& v : rows) EXPECT_EQ(v[5], c.um);
    if (c.edition == 2)
      for (const std::vector<double>& v : rows) EXPECT_EQ(v[13], 30);
    if (c.edition == 0) {
      const std::vector<std::vector<double>> loads = RowsUnder(sheet, "  组合号      Fz");
      const std::vector<double>& v = rows[0];
      const auto load = std::find_if(loads.begin(), loads.end(), [&](const std::vector<double>& l) { return l[0] == v[1]; });
      ASSERT_NE(load, loads.end()) << text;
      EXPECT_NEAR(v[2], c.factor * ((*load)[1] - (*load)[4]), 0.15) << text;
    }
    // No vertex of the section in the notch.
    const std::vector<std::vector<double>> pts = RowsUnder(sheet, "  整体坐标系下，冲切临界截面坐标");
    for (const std::vector<double>& p : pts)
      if (p.size() == 3) EXPECT_FALSE(p[1] > 12700.5 && p[2] < (c.outline == &NotchTo5800 ? 5800 : 6700) - 0.5) << text;
  }
  headless::ClearAnswers();
}

}  // namespace raft_opening_sheet_test
