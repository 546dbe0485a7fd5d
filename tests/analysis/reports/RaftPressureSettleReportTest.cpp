// Base-pressure, pile-reaction, settlement and rebound sections of the raft reports.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/reports/ExampleRun.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "resultdb/JcSQLiteDB.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftPressureTxt.h"
#include "reports/raft/RaftSettleTxt.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// A run over an empty model (the default parameters), for the legends that name the parameters.
const RunContext& LegendRun() {
  static CBaseModel model;
  static const CCombKindLists combs;
  static const RunContext run = RunContextOf(model, nullptr, combs, -1, {});
  return run;
}

std::vector<std::string> SplitLf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

TEST(RaftPressureCells, ZeroPressureShareMarksTheExcess) {
  struct Case {
    double percent, allowed;
    bool aci;
    const char* cell;
  };
  for (const Case& c : {Case{12.5, 0.1, false, "12.5(>10)"}, Case{12.5, 0.1, true, "12.5(>10.0)"},
                        Case{10.0, 0.1, false, "10.0"}, Case{0.0, 0.15, true, "0.0"}, Case{15.2, 0.15, true, "15.2(>15.0)"}})
    EXPECT_EQ(RaftZeroPressureCell(c.percent, c.allowed, c.aci), c.cell) << c.percent << " " << c.aci;
}

TEST(RaftSettleCells, ReloadRatioIsCappedAtOne) {
  EXPECT_DOUBLE_EQ(RaftReloadRatioCapped(50.0, 200.0), 0.25);
  EXPECT_DOUBLE_EQ(RaftReloadRatioCapped(250.0, 200.0), 1.0);  // reload above Pc
  EXPECT_DOUBLE_EQ(RaftReloadRatioCapped(0.0, 0.0), 1.0);      // Pc zero: no value
  EXPECT_DOUBLE_EQ(RaftReloadRatioCapped(10.0, 0.0), 1.0);
}

// Every box line ends its "*" at the box width unless its text alone is longer.
TEST(RaftPressureSettleLegends, BoxesAreFramedAtTheirWidths) {
  struct Case {
    const char* name;
    void (*write)(FILE*);
    int width;
  };
  const Case cases[] = {
      {"bearing", [](FILE* f) { WriteRaftBearingLegend(LegendRun(), f); }, 82},
      {"bearing_EN", [](FILE* f) { WriteRaftBearingLegend_EN(LegendRun(), f); }, 82},
      {"bearingEU", WriteRaftBearingLegendEU, 82},
      {"bearingEU_EN", WriteRaftBearingLegendEU_EN, 82},
      {"bearingUS", WriteRaftBearingLegendUS, 82},
      {"bearingUS_EN", WriteRaftBearingLegendUS_EN, 106},
      {"pile", [](FILE* f) { WriteRaftPileLegend(LegendRun(), f); }, 82},
      {"pile_EN", [](FILE* f) { WriteRaftPileLegend_EN(LegendRun(), f); }, 90},
      {"pileGD", WriteRaftPileLegendGD, 82},
      {"pileGD_EN", WriteRaftPileLegendGD_EN, 82},
      {"settle", [](FILE* f) { WriteRaftSettleLegend(LegendRun(), f); }, 82},
      {"settle_EN", [](FILE* f) { WriteRaftSettleLegend_EN(LegendRun(), f); }, 82},
      {"settleEU", WriteRaftSettleLegendEU, 82},
      {"settleEU_EN", WriteRaftSettleLegendEU_EN, 82},
      {"settleUS", WriteRaftSettleLegendUS, 82},
      {"settleUS_EN", WriteRaftSettleLegendUS_EN, 94},
      {"rebound", WriteRaftReboundLegend, 82},
      {"rebound_EN", WriteRaftReboundLegend_EN, 82},
      {"noteEU", WriteRaftReboundNoteEU, 82},
      {"noteEU_EN", WriteRaftReboundNoteEU_EN, 82},
      {"noteUS", WriteRaftReboundNoteUS, 82},
      {"noteUS_EN", WriteRaftReboundNoteUS_EN, 82},
  };
  for (const Case& c : cases) {
    MemFile mem;
    c.write(mem.fp());
    const std::vector<std::string> lines = SplitLf(mem.text());
    ASSERT_GE(lines.size(), 4u) << c.name;
    EXPECT_EQ(lines.front(), "  *" + std::string(c.width - 2, '-') + "*") << c.name;
    EXPECT_EQ(lines[lines.size() - 2], lines.front()) << c.name;
    EXPECT_EQ(lines.back(), "") << c.name;
    int framed = 0;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
      const std::string& l = lines[i];
      ASSERT_EQ(l.back(), '*') << c.name << ": " << l;
      const int w = DisplayWidth(l) - 2;
      if (w == c.width)
        ++framed;
      else
        EXPECT_TRUE(w > c.width && l[l.size() - 2] != ' ') << c.name << " " << w << ": " << l;
    }
    EXPECT_GE(framed, 1) << c.name;
  }
}

// The lines of a report between a heading and the next heading at the left margin.
std::vector<std::string> Chapter(const std::vector<std::string>& report, const std::string& heading) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : report) {
    if (l == heading) {
      in = true;
      continue;
    }
    if (in && !l.empty() && l[0] != ' ') break;
    if (in) out.push_back(l);
  }
  return out;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

std::string ValueOf(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind("  " + label + " ", 0) == 0) return Words(l.substr(2 + label.size())).at(0);
  return "<none>";
}

// "raft": 14 m square on soil without piles. Quasi-permanent 1.0 D + 0.5 L: columns 6 × (1200 + 200),
// walls 12 m × (150 + 15), slab 196 × 0.6 × 25 = 2940 kN: ∑(F+G) = 13320 kN. A standard combination of
// dead and live load carries 11940 + 2760 = 14700 kN to the soil: pk,avg = 14700 / 196 = 75.0 kPa.
TEST(RaftExampleReports, BearingAndSettlementChaptersOfTheRaftExample) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CRaft* raft = g_pCurModel->m_aRaft[0];
  ASSERT_NE(raft, nullptr);
  CRaftTxt txt;
  txt.WriteReport(ExampleRun(), *raft);
  const std::vector<std::string> report = ex.Lines("QEL-F筏板1.out");

  const std::vector<std::string> bearing = Chapter(report, "五、地基承载力验算");
  std::vector<std::string> rows;
  for (const std::string& l : bearing)
    if (l.find("满足") != std::string::npos && l.find('*') == std::string::npos) rows.push_back(l);
  ASSERT_FALSE(rows.empty());
  bool found = false;
  for (const std::string& r : rows) {
    // "  " + label "%6s" + pk,avg, pk,max, pk,min, fa "%10s" + AVG, MAX
    ASSERT_EQ(DisplayWidth(r), 2 + 6 + 4 * 10 + 2 * 10) << r;
    const double avg = std::stod(r.substr(8, 10)), max = std::stod(r.substr(18, 10)), min = std::stod(r.substr(28, 10));
    EXPECT_LE(min, avg + 1e-9) << r;
    EXPECT_LE(avg, max + 1e-9) << r;
    if (std::fabs(avg - 75.0) < 0.05) found = true;
  }
  EXPECT_TRUE(found) << rows.front();

  // No piles in "raft": the Chinese pile table prints nothing after its legend.
  const std::vector<std::string> piles = Chapter(report, "六、桩承载力验算");
  for (const std::string& l : piles) EXPECT_EQ(l.find("组合号"), std::string::npos) << l;

  const std::vector<std::string> settle = Chapter(report, "七、沉降计算");
  EXPECT_EQ(ValueOf(settle, "总荷载(kN)"), "∑(F+G)=13320.0");
  EXPECT_EQ(ValueOf(settle, "筏板底面积(m*m)"), "AREA=196.0");
  EXPECT_EQ(ValueOf(settle, "桩筏墩体底面积(m*m)"), "<none>");
  EXPECT_EQ(ValueOf(settle, "桩基等效沉降系数"), "<none>");
  // Pc = 1.6 m × 19 kN/m³; P0 = 13320 / 196 − 30.4 = 37.6 kPa.
  EXPECT_EQ(ValueOf(settle, "基底上土自重压力(kPa)"), "Pc=30.4");
  EXPECT_EQ(ValueOf(settle, "基底附加压力(kPa)"), "P0=37.6");
  // Summary lines of the layer table: E' ends at column 2 + 9 + 15, s at 2 + 75.
  bool summary = false;
  for (const std::string& l : settle)
    if (l.rfind("  " + std::string(9, ' ') + "E'=", 0) == 0) summary = true;
  EXPECT_TRUE(summary);
}

}  // namespace

namespace {

// Rebound switched on for "raft": P = 13320 / 196 = 68.0 kPa exceeds Pc = 30.4 kPa, so R' = 1 and the
// steps run up to Pc: pi = i × 3.04 kPa, R'i = 0.1 i; below R0' Pc = 0.25 × 30.4 = 7.6 kPa the first
// column (steps 1 and 2), from step 3 the second.
TEST(RaftExampleReports, ReboundChapterOfTheRaftExample) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_pCalPara->IFHUIT = 1;
  g_pCurModel->m_pCalPara->dRR0 = 0.25;
  CRaftTxt txt;
  txt.WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  const std::vector<std::string> rebound = Chapter(ex.Lines("QEL-F筏板1.out"), "八、回弹再压缩变形计算");
  EXPECT_EQ(ValueOf(rebound, "基底上土自重压力"), "Pc=30.4");
  EXPECT_EQ(ValueOf(rebound, "再加荷量(大于Pc时取Pc)"), "P=68.0");
  EXPECT_EQ(ValueOf(rebound, "总卸荷量(基底以上土自重压力)"), "Pc=30.4");
  EXPECT_EQ(ValueOf(rebound, "临界再加荷载比"), "R0'=0.25");
  EXPECT_EQ(ValueOf(rebound, "再压缩变形增大系数").rfind("r'(R'=1.0000)=", 0), 0u);
  struct Step {
    const char* no;
    const char* load;
    const char* ratio;
    bool second;
  };
  for (const Step& s : {Step{"1", "3.04", "0.1", false}, Step{"2", "6.08", "0.2", false}, Step{"3", "9.12", "0.3", true},
                        Step{"10", "30.40", "1.0", true}}) {
    std::vector<std::string> w;
    for (const std::string& l : rebound)
      if (l.rfind("  " + std::string(s.no) + " ", 0) == 0) w = Words(l);
    ASSERT_EQ(w.size(), 5u) << s.no;
    EXPECT_EQ(w[1], s.load) << s.no;
    EXPECT_EQ(w[2], s.ratio) << s.no;
    EXPECT_EQ(w[s.second ? 3 : 4], "--") << s.no;
    EXPECT_NE(w[s.second ? 4 : 3], "--") << s.no;
  }
}

// "raft" under EC2 and ACI: all standard combinations against fak, the zero-pressure column, and the
// note in place of the rebound chapter; the English report of the Chinese codes labels by "Comb".
TEST(RaftExampleReports, EditionsAndLanguagesOfTheBearingChapter) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  {
    CRaftTxt_EN en;
    en.WriteReport(ExampleRun(), raft);
    const std::vector<std::string> english = ex.Lines("QEL-F Raft 1.out");
    const std::vector<std::string> bearing = Chapter(english, "5 Calculation of Foundation Bearing Capacity");
    const std::vector<std::string> settle = Chapter(english, "7 Settlement calculation");
    EXPECT_EQ(ValueOf(settle, "Total load(kN)"), "∑(F+G)=13320.0");
    EXPECT_EQ(ValueOf(settle, "Raft area(m*m)"), "AREA=196.0");
    EXPECT_EQ(ValueOf(settle, "Removed soil weight(kPa)"), "Pc=30.4");
    bool header = false, row = false;
    for (const std::string& l : bearing) {
      header = header || l == "  Comb      Pk,avg    Pk,max    Pk,min   fa(faE)       AVG       MAX";
      row = row || (l.rfind("   (", 0) == 0 && l.size() > 60 && std::fabs(std::stod(l.substr(8, 10)) - 75.0) < 0.05 &&
                    l.find("OK") != std::string::npos);
    }
    EXPECT_TRUE(header);
    EXPECT_TRUE(row);
  }
  for (int edition : {1, 2}) {
    g_pCurModel->m_nCodeType = edition;
    CRaftTxt txt;
    txt.WriteReport(ExampleRun(), raft);
    // each edition writes into its own result folder
    const std::vector<std::string> report = SplitCrLf(
        ex.copy.read(std::string(edition == 1 ? "基础计算及结果输出EU/" : "基础计算及结果输出US/") + "QEL-F筏板1.out"));
    const std::vector<std::string> bearing = Chapter(report, "五、地基承载力验算");
    const std::string head = edition == 1 ? "  组合号    Pk,avg    Pk,max    Pk,min     fak       MAX     A0/A(%)"
                                          : "  组合号    Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX     A0/A(%)";
    int rows = 0;
    bool headed = false;
    for (const std::string& l : bearing) {
      headed = headed || l == head;
      if (l.find('*') == std::string::npos && l.find("满足") != std::string::npos) {
        ++rows;
        // the zero-pressure cell: right-aligned in 12 columns, a percentage with one decimal
        const std::string cell = l.substr(l.size() - 12);
        EXPECT_NE(cell.find('.'), std::string::npos) << l;
      }
    }
    EXPECT_TRUE(headed) << edition;
    EXPECT_EQ(rows, g_CombKindLists.StandCombs.GetSize()) << edition;
    const std::vector<std::string> note = Chapter(report, "八、回弹再压缩变形计算");
    ASSERT_GE(note.size(), 4u);
    EXPECT_NE(note[2].find(edition == 1 ? "按欧标设计筏板时" : "按美标设计筏板时"), std::string::npos) << note[2];
  }
}

// "pileraft": sixteen piles of Ra 2000 kN form one capacity group; with γ0 = 1.1 a row passes AVG only
// when 2000 ≥ 1.1 Nk,avg, its seismic rows without γ0.
TEST(RaftExampleReports, PileChapterOfThePileRaftExample) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_pCalPara->dPileImportant = 1.1;
  CRaftTxt txt;
  txt.WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  const std::vector<std::string> report = ex.Lines("QEL-F筏板1.out");
  const std::vector<std::string> piles = Chapter(report, "六、桩承载力验算");
  int rows = 0;
  for (const std::string& l : piles) {
    if (l.find('*') != std::string::npos || l.find("满足") == std::string::npos) continue;
    ++rows;
    const double avg = std::stod(l.substr(8, 10)), max = std::stod(l.substr(18, 10)), r = std::stod(l.substr(38, 10));
    EXPECT_DOUBLE_EQ(r, 2000.0) << l;
    EXPECT_GT(avg, 0.0) << l;
    EXPECT_LE(avg, max + 1e-9) << l;
    const std::string verdicts = l.substr(48);
    const std::vector<std::string> w = Words(verdicts);
    ASSERT_EQ(w.size(), 2u) << l;
    if (l.rfind("  E(", 0) != 0) {
      EXPECT_EQ(w[0], r >= 1.1 * avg ? "满足" : "不满足") << l;
      EXPECT_EQ(w[1], 1.2 * r >= 1.1 * max ? "满足" : "不满足") << l;
    }
  }
  EXPECT_EQ(rows, g_CombKindLists.StandNonSeismicCombs.GetSize() + g_CombKindLists.StandSeismicCombs.GetSize());
  // A pile raft: the bottom area of the pile raft and, under JGJ 94, the equivalent coefficient ψe.
  const std::vector<std::string> settle = Chapter(report, "七、沉降计算");
  EXPECT_EQ(ValueOf(settle, "桩筏墩体底面积(m*m)"), "AREA'=196.0");
  EXPECT_EQ(ValueOf(settle, "桩基等效沉降系数").rfind("ψe=", 0), 0u);
  EXPECT_EQ(ValueOf(report, "不计算回弹再压缩变形"), "<none>");
}

// The rows of a pile table: from its header line to the next empty line.
std::vector<std::string> PileRows(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.find("Nk,avg    Nk,max    Nk,min         R       AVG       MAX") != std::string::npos) {
      in = true;
      continue;
    }
    if (in && l.empty()) break;
    if (in) out.push_back(l);
  }
  return out;
}

// "pileraft" with its sixteen piles' R lowered to 1250 kN: under every edition the raft's book (both
// languages), the pile summary's table and tblRaft_PileCZL hold each pile row to JGJ 94-2008 5.2.1,
// Nk,avg <= R and Nk,max <= 1.2 R (seismic rows 1.25 R and 1.5 R), so a row with R < Nk,max <= 1.2 R passes
// everywhere (the EC2 and ACI books used to fail it on Nk,max <= Ra).
TEST(RaftExampleReports, PileVerdictsOfBookSummaryAndDatabaseAreOneRuleUnderEveryEdition) {
  for (int edition : {0, 1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedExample ex("pileraft", edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    for (INT_PTR i = 0; i < g_pCurModel->m_aPileDef.GetSize(); ++i) g_pCurModel->m_aPileDef[i]->F1 = 1250.0;
    const double r = 1250.0;
    const CRaft& raft = *g_pCurModel->m_aRaft[0];
    bool allPass = true;
    int between = 0;
    const auto rows = [&](const std::vector<std::string>& lines, bool english, bool count) {
      int n = 0;
      for (const std::string& l : lines) {
        if (l.find('*') != std::string::npos || l.size() < 60 || l.find('(') == std::string::npos) continue;
        const std::vector<std::string> w = Words(l.substr(48));
        if (w.size() != 2) continue;
        ++n;
        const double avg = std::stod(l.substr(8, 10)), max = std::stod(l.substr(18, 10));
        EXPECT_DOUBLE_EQ(std::stod(l.substr(38, 10)), r) << l;
        const bool seismic = l.find("E(") != std::string::npos;
        const bool avgOk = avg <= (seismic ? 1.25 : 1.0) * r, maxOk = max <= (seismic ? 1.5 : 1.2) * r;
        const char* ok = english ? "OK" : "满足";
        const char* no = english ? "NO" : "不满足";
        // the printed one decimal may sit on the limit: a verdict within 0.05 kN of it is not judged
        if (std::fabs(avg - (seismic ? 1.25 : 1.0) * r) > 0.05) EXPECT_EQ(w[0], avgOk ? ok : no) << l;
        if (std::fabs(max - (seismic ? 1.5 : 1.2) * r) > 0.05) EXPECT_EQ(w[1], maxOk ? ok : no) << l;
        if (count) {
          allPass = allPass && avgOk && maxOk;
          if (!seismic && max > r && maxOk) ++between;
        }
      }
      return n;
    };
    CRaftTxt cn;
    cn.WriteReport(ExampleRun(), raft);
    const int expected = g_CombKindLists.StandNonSeismicCombs.GetSize() + g_CombKindLists.StandSeismicCombs.GetSize();
    const std::string folder = ex.Folder();
    EXPECT_EQ(rows(PileRows(SplitCrLf(ex.copy.read(folder + "QEL-F筏板1.out"))), false, true), expected);
    EXPECT_GT(between, 0);
    CRaftTxt_EN en;
    en.WriteReport(ExampleRun(), raft);
    EXPECT_EQ(rows(PileRows(SplitCrLf(ex.copy.read(folder + "QEL-F Raft 1.out"))), true, false), expected);
    // the pile summary's raft table
    MemFile summary;
    WriteRaftPileTable(ExampleRun(), summary.fp(), raft);
    EXPECT_EQ(rows(SplitLf(summary.text()), false, false), expected);
    // tblRaft_PileCZL: one row for the one capacity, its verdicts those of the rows
    RunContext run = ExampleRun();
    run.projectPath = ToWindowsPath(ex.copy.native()).c_str();
    ASSERT_EQ(SaveJcSQLiteDB(run), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((ex.copy.native() + "/" + folder + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT R, AVG, MAX, AVGE, MAXE FROM tblRaft_PileCZL", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(st, 0), r);
    // a group without its rows (no standard seismic one) is not checked: no verdict
    bool stored = true;
    for (int c = 1; c <= 4; ++c) {
      const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
      if (c > 2 && g_CombKindLists.StandSeismicCombs.GetSize() == 0)
        EXPECT_EQ(text, "");
      else
        stored = stored && text == "TRUE";
    }
    EXPECT_EQ(stored, allPass);
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
  }
}

// "pileraft" under Eurocode with one of its basic rows taken as the table's seismic design situation (Eurocode's
// table holds no standard seismic row): the raft's book (both languages), the pile summary and tblRaft_PileCZL
// check the piles on it as a seismic row, E(n) against 1.25 R and 1.5 R (JGJ 94-2008 5.2.1), with R set to
// Nk,max / 1.4 so that the row holds only as a seismic one (1.2 R < Nk,max <= 1.5 R).
TEST(RaftExampleReports, RaftPilesAreCheckedOnTheBasicSeismicRows) {
  AnalysedExample ex("pileraft", 1);
  ASSERT_TRUE(ex.loaded) << ex.output;
  ASSERT_EQ(g_CombKindLists.StandSeismicCombs.GetSize(), 0);
  ASSERT_GT(g_CombKindLists.BasicNonSeismicCombs.GetSize(), 0);
  const int comb = g_CombKindLists.BasicNonSeismicCombs[0];
  RunContext run = ExampleRun();
  run.combs.BasicSeismicCombs.RemoveAll();
  run.combs.BasicSeismicCombs.Add(comb);
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  double avg = 0.0, max = 0.0, min = 0.0;
  raft.GetPileReactions(*g_pCurModel, avg, max, min, comb);
  ASSERT_GT(max, 0.0);
  const double r = std::round(max / 1.4);
  for (INT_PTR i = 0; i < g_pCurModel->m_aPileDef.GetSize(); ++i) g_pCurModel->m_aPileDef[i]->F1 = r;
  const bool avgOk = avg <= 1.25 * r;
  char label[16];
  std::snprintf(label, sizeof label, "  E(%3d)", comb + 1);
  const auto seismicRow = [&](const std::vector<std::string>& lines, bool english) {
    int n = 0;
    for (const std::string& l : lines) {
      if (l.rfind(label, 0) != 0) continue;
      ++n;
      EXPECT_NEAR(std::stod(l.substr(8, 10)), avg, 0.05) << l;
      EXPECT_NEAR(std::stod(l.substr(18, 10)), max, 0.05) << l;
      EXPECT_DOUBLE_EQ(std::stod(l.substr(38, 10)), r) << l;
      const std::vector<std::string> w = Words(l.substr(48));
      EXPECT_EQ(w, (std::vector<std::string>{avgOk ? (english ? "OK" : "满足") : (english ? "NO" : "不满足"),
                                             english ? "OK" : "满足"}))
          << l;
    }
    return n;
  };
  CRaftTxt cn;
  cn.WriteReport(run, raft);
  EXPECT_EQ(seismicRow(PileRows(SplitCrLf(ex.copy.read(ex.Folder() + "QEL-F筏板1.out"))), false), 1);
  CRaftTxt_EN en;
  en.WriteReport(run, raft);
  EXPECT_EQ(seismicRow(PileRows(SplitCrLf(ex.copy.read(ex.Folder() + "QEL-F Raft 1.out"))), true), 1);
  MemFile summary;
  WriteRaftPileTable(run, summary.fp(), raft);
  EXPECT_EQ(seismicRow(SplitLf(summary.text()), false), 1);
  run.projectPath = ToWindowsPath(ex.copy.native()).c_str();
  ASSERT_EQ(SaveJcSQLiteDB(run), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((ex.copy.native() + "/" + ex.Folder() + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT iCombMaxE, NkmaxE, MAXE FROM tblRaft_PileCZL", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), comb);
  EXPECT_NEAR(sqlite3_column_double(st, 1), max, 1e-6);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), "TRUE");
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
}

// "raft" under Eurocode with one of its basic rows taken as the table's seismic design situation (Eurocode's table
// holds no standard seismic row): the raft's soil is checked on it in the book and in tblRaft_DijiCZL's seismic
// group against faE = fak (no correction under the edition). The soil takes the whole load: dead 11940 kN (the
// slab's 2940 in it) and live 2760 kN over 196 m², pk,avg = (cD·11940 + cL·2760)/196 by the row's factors.
TEST(RaftExampleReports, RaftSoilIsCheckedOnTheBasicSeismicRows) {
  AnalysedExample ex("raft", 1);
  ASSERT_TRUE(ex.loaded) << ex.output;
  ASSERT_EQ(g_CombKindLists.StandSeismicCombs.GetSize(), 0);
  ASSERT_GT(g_CombKindLists.BasicNonSeismicCombs.GetSize(), 0);
  const int comb = g_CombKindLists.BasicNonSeismicCombs[0];
  const CLoadComb& lc = *g_pCurModel->m_aLoadComb[comb];
  ASSERT_GE(lc.arrCoff.GetSize(), 2);
  for (INT_PTR k = 2; k < lc.arrCoff.GetSize(); ++k) ASSERT_EQ(lc.arrCoff[k], 0.0);
  const double hand = (lc.arrCoff[0] * 11940.0 + lc.arrCoff[1] * 2760.0) / 196.0;
  RunContext run = ExampleRun();
  run.combs.BasicSeismicCombs.RemoveAll();
  run.combs.BasicSeismicCombs.Add(comb);
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  const double fak = raft.pDijiCap->fk;
  char label[16];
  std::snprintf(label, sizeof label, "   (%3d)", comb + 1);
  CRaftTxt cn;
  cn.WriteReport(run, raft);
  int rows = 0;
  for (const std::string& l : Chapter(SplitCrLf(ex.copy.read(ex.Folder() + "QEL-F筏板1.out")), "五、地基承载力验算")) {
    if (l.rfind(label, 0) != 0) continue;
    ++rows;
    EXPECT_NEAR(std::stod(l.substr(8, 10)), hand, 0.05) << l;
    EXPECT_DOUBLE_EQ(std::stod(l.substr(38, 8)), fak) << l;
    EXPECT_EQ(Words(l.substr(46)).at(0), std::stod(l.substr(18, 10)) <= fak ? "满足" : "不满足") << l;
  }
  EXPECT_EQ(rows, 1);
  run.projectPath = ToWindowsPath(ex.copy.native()).c_str();
  ASSERT_EQ(SaveJcSQLiteDB(run), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((ex.copy.native() + "/" + ex.Folder() + "dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT fdE, iCombAvgE, pkavgE FROM tblRaft_DijiCZL", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_DOUBLE_EQ(sqlite3_column_double(st, 0), fak);
  EXPECT_EQ(sqlite3_column_int(st, 1), comb);
  EXPECT_NEAR(sqlite3_column_double(st, 2), hand, 0.05);
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
}

// "pileraft" under ACI 318M-14 with the combinations the host generates for it (wind among them): its sixteen
// piles of Ra 2000 kN are held to JGJ 94-2008 5.2.1, so a wind row prints R = 2000 (not ACI's ξa·2000 = 2660
// of the soil bearing) and passes on γ0·Nk,avg <= 2000, γ0·Nk,max <= 1.2·2000 = 2400, in the book (both
// languages) as in the pile summary.
TEST(RaftExampleReports, AciWindRowsOfThePileRaftPrintTheRTheirVerdictUses) {
  AnalysedExample ex("pileraft", 2, true);
  ASSERT_TRUE(ex.loaded) << ex.output;
  const double g0 = g_pCurModel->m_pCalPara->dPileImportant;
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  const auto windRows = [&](const std::vector<std::string>& lines, bool english) {
    int n = 0;
    for (const std::string& l : lines) {
      if (l.rfind("  W(", 0) != 0) continue;
      ++n;
      const double avg = std::stod(l.substr(8, 10)), max = std::stod(l.substr(18, 10));
      EXPECT_DOUBLE_EQ(std::stod(l.substr(38, 10)), 2000.0) << l;
      const std::vector<std::string> w = Words(l.substr(48));
      EXPECT_EQ(w.size(), 2u) << l;
      if (w.size() != 2) continue;
      EXPECT_EQ(w[0], g0 * avg <= 2000.0 ? (english ? "OK" : "满足") : (english ? "NO" : "不满足")) << l;
      EXPECT_EQ(w[1], g0 * max <= 2400.0 ? (english ? "OK" : "满足") : (english ? "NO" : "不满足")) << l;
    }
    return n;
  };
  CRaftTxt cn;
  cn.WriteReport(ExampleRun(), raft);
  const int wind = windRows(PileRows(SplitCrLf(ex.copy.read(ex.Folder() + "QEL-F筏板1.out"))), false);
  EXPECT_GT(wind, 0);
  CRaftTxt_EN en;
  en.WriteReport(ExampleRun(), raft);
  EXPECT_EQ(windRows(PileRows(SplitCrLf(ex.copy.read(ex.Folder() + "QEL-F Raft 1.out"))), true), wind);
  MemFile summary;
  WriteRaftPileTable(ExampleRun(), summary.fp(), raft);
  EXPECT_EQ(windRows(SplitLf(summary.text()), false), wind);
}

// "raft" (14 m square, 600 mm) with a 1000 × 1000 opening stored as the modeller stores it (a level-1
// sub-region of thickness 0): the settlement's base is the net 196 − 1 = 195 m², its load the example's 13320 kN
// less the opening's slab 1·0.6·25 = 15 kN: p0 = 13305/195 − Pc, where the outline's 196 gave 13305/196 − Pc
// (GB 50007-2011 5.3.5); the book's area item is the net area too.
TEST(RaftExampleReports, SettlementOfARaftWithAnOpeningTakesTheNetArea) {
  TempDir dir;
  std::filesystem::copy(ExampleProject("raft"), dir.native(), std::filesystem::copy_options::recursive);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.native() + "/Dravo_0.MDB").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "insert into RaftSlab (nCeng, lID, nMainRaftId, thick) select 1, 99, lID, 0 from RaftSlab where "
                         "nMainRaftId = -1; insert into RaftCornerPoint (RaftID, ptx, pty) values (99, 6900, 5500), "
                         "(99, 7900, 5500), (99, 7900, 6500), (99, 6900, 6500);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string script = dir.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Raft=0\npick cancel\n";
  int status = -1;
  const std::string out = RunVeza("--project " + dir.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> report = SplitCrLf(dir.read(std::string(kResult) + "QEL-F筏板1.out"));
  const std::vector<std::string> settle = Chapter(report, "七、沉降计算");
  EXPECT_EQ(ValueOf(settle, "总荷载(kN)"), "∑(F+G)=13305.0");
  EXPECT_EQ(ValueOf(settle, "筏板底面积(m*m)"), "AREA=195.0");
  const std::string pc = ValueOf(settle, "基底上土自重压力(kPa)");
  ASSERT_EQ(pc.rfind("Pc=", 0), 0u) << pc;
  const double p0 = 13305.0 / 195.0 - std::stod(pc.substr(3));
  EXPECT_EQ(ValueOf(settle, "基底附加压力(kPa)"), ReportFormat("P0=%.1f", p0));
  EXPECT_EQ(ValueOf(report, "2. 面积(m2)"), "195.00");
}

}  // namespace
