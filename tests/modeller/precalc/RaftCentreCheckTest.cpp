// Centre of gravity of the rafts (GB 50007-2011 8.4.2) on rafts of hand-checked sizes with a
// superstructure filled into the checker in memory, the report's layout, and the command through
// the host on a copy of the "raft" example.
#include "../edit/EditFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "checks/JCRaftCenter.h"
#include "common/ReportFile.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCPointLoad.h"
#include "data/LoadZhuHeItem.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingExport.h"
#include "shell/clsConnect.h"
#include "winapi/Module.h"
#include "precalc/RaftCentreCheck.h"
#include "readers/JCBaseReader.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace raft_centre_check_test {

namespace fs = std::filesystem;

V_ClsData_RaftSlab Region(int lID, int main, double x0, double y0, double x1, double y1, int thick) {
  V_ClsData_RaftSlab r;
  r.lID = lID;
  r.nMainRaftId = main;
  r.thick = thick;
  r.nDire = 0;
  r.nCeng = 1;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
    V_ClsData_CornerPoint c;
    c.ptx = x, c.pty = y;
    r.corners.push_back(c);
  }
  return r;
}

// A checker whose one combination takes load case 0 once; the superstructure is point loads of it.
struct Superstructure {
  Superstructure() : base(*check.GetModel()->GetBaseModel()) {
    JCBaseReader::SetWorkPath(CString());
    base.m_LoadArray.Add(new JCLoad);
    auto* c = new JCLoadComb;
    double k[] = {1.0};
    int kinds[] = {101};
    c->SetCoff(k, kinds, 1);
    base.m_LoadCombArray.Add(c);
  }
  void Point(double x, double y, double n) {
    auto* p = new JCPointLoad;
    p->m_ptLoad = gePoint2d(x, y);
    p->SetLoad(n, 0, 0, 0, 0);
    base.m_LoadArray.GetAt(0)->m_arrPointLoad_Cal.Add(p);
  }
  JCRaftCenter check;
  JCBaseModel& base;
};

// The 20 m × 10 m raft, 500 mm, centroid (10000, 5000); γc 25, φD = φL = 1.
RaftCentreInput Raft() {
  RaftCentreInput in;
  in.rows.push_back(Region(1, -1, 0, 0, 20000, 10000, 500));
  in.gammaC = 25;
  in.phiD = 1, in.phiL = 1;
  return in;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The host runs on a copy of the "raft" example with the example script.
class RaftCentreCheck : public EditFixture {
 protected:
  void CopyRaft() {
    project = fs::path(dir.native()) / "raft";
    CopyExample("raft", project);
  }
  std::string Run(int& status) {
    const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
    return RunVeza("--project " + project.string() + " --script " + source + "/examples/scripts/raft-centre.vzs", status);
  }
  fs::path Report() const { return project / "QEL-F建模-筏板重心校核.out"; }
  fs::path project;
};

TEST_F(RaftCentreCheck, EccentricityAgainstATenthOfTheCoreOfTheBase) {
  // W along x = 10·20²/6 = 666.67 m³ (along y without eccentricity: 20·10²/6 = 333.33), A = 200 m²,
  // 0.1·W/A = 0.3333 m along x.
  struct Case {
    const char* name;
    double x, n;  // a superstructure load at (x, 5000), kN
    double Fz, e, W, ratio;
    bool satisfied;
  } cases[] = {
      {"own weight only: 200 × 0.5 × 25", 10000, 0, 2500, 0, 333.333333, 0, true},
      {"1000 kN 5 m right: e = 5000 / 3500", 15000, 1000, 3500, 5000.0 / 3500, 666.666667, (5000.0 / 3500) / (0.1 * 666.666667 / 200), false},
      {"500 kN 2 m right: e = 1000 / 3000 = 0.1·W/A", 12000, 500, 3000, 1.0 / 3, 666.666667, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Superstructure s;
    if (c.n > 0) s.Point(c.x, 5000, c.n);
    const std::vector<RaftCentreResult> r = CheckRaftCentres(Raft(), s.check, 0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].number, 1);
    EXPECT_NEAR(r[0].Fz, c.Fz, 0.005 * c.Fz);
    EXPECT_NEAR(r[0].e, c.e, 1e-6);
    EXPECT_NEAR(r[0].A, 200, 1e-6);
    EXPECT_NEAR(r[0].W, c.W, 0.005 * c.W);
    EXPECT_NEAR(r[0].ratio, c.ratio, 1e-6);
    EXPECT_EQ(r[0].Satisfied(), c.satisfied);
    EXPECT_NEAR(r[0].gravity.x, 10000, 1e-6);
    EXPECT_NEAR(r[0].load.x, 10000 + 1000 * c.e, 1e-3);
    EXPECT_NEAR(r[0].load.y, 5000, 1e-6);
    if (c.n == 1000) {
      EXPECT_NEAR(r[0].My, 5000, 1e-6);
      std::printf("raftcg.Fz = %.0f\n", r[0].Fz);
      std::printf("raftcg.e = %.4f\n", r[0].e);
      std::printf("raftcg.ratio = %.2f\n", r[0].ratio);
    }
    // The drawn ratio is red above 0.99999: so at exactly 1.00 too.
    const bool red = RaftCentreSummaryText(r[0]).find(L"\\c255;") != std::wstring::npos;
    EXPECT_EQ(red, c.ratio > 0.99999);
  }
}

TEST_F(RaftCentreCheck, OpeningsZonesNestedRaftsAndBeamsCount) {
  struct Case {
    const char* name;
    std::vector<V_ClsData_RaftSlab> extra;
    std::vector<RaftCentreBeam> beams;
    double Fz, My, gravityX, A;
    std::size_t blocks;
  };
  V_ClsData_RaftSlab opening = Region(7, 1, 16000, 4000, 18000, 6000, 0);  // 4 m², 7 m right
  V_ClsData_RaftSlab zone = Region(8, 1, 2000, 3000, 6000, 7000, 300);     // 16 m², 6 m left
  zone.nDire = 1;
  zone.FLD = 2;  // 2 kN/m² more than the raft
  V_ClsData_RaftSlab pit = zone;
  pit.nCeng = 3;  // takes no part
  V_ClsData_RaftSlab waterproof = Region(9, -2, 0, 0, 20000, 10000, 300);
  RaftCentreBeam beam;  // 4 m of 10 kN/m, its mid-point 4 m left
  beam.start = gePoint2d(4000, 5000), beam.end = gePoint2d(8000, 5000), beam.mid = gePoint2d(6000, 5000);
  beam.weight = 10;
  RaftCentreBeam inOpening = beam;
  inOpening.start = gePoint2d(16500, 5000), inOpening.end = gePoint2d(17500, 5000);
  Case cases[] = {
      // Net centroid (200·10000 − 4·17000) / 196 = 9857.14: away from the opening.
      {"opening: −4 × 0.5 × 25 = −50 kN at +7 m", {opening}, {}, 2450, -350, 9857.142857, 196, 1},
      // Inner raft 1000 mm: (1000 − 500) × 16 × 25 / 1000 = 200 kN at −6 m; reported with the outer.
      {"nested raft", {Region(2, -1, 2000, 3000, 6000, 7000, 1000)}, {}, 2700, -1200, 10000, 200, 1},
      // 300 × 16 × 25 / 1000 + 2 × 16 = 152 kN at −6 m.
      {"thickened zone", {zone, pit, waterproof}, {}, 2652, -912, 10000, 200, 1},
      // The beam inside the opening weighs nothing; the opening takes 50 kN at +7 m.
      {"beam: 4 m × 10 kN/m = 40 kN at −4 m", {opening}, {beam, inOpening}, 2490, -510, 9857.142857, 196, 1},
      {"two rafts side by side", {Region(3, -1, 30000, 0, 40000, 10000, 500)}, {}, 2500, 0, 10000, 200, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Superstructure s;
    RaftCentreInput in = Raft();
    for (const V_ClsData_RaftSlab& r : c.extra) in.rows.push_back(r);
    in.beams = c.beams;
    const std::vector<RaftCentreResult> r = CheckRaftCentres(in, s.check, 0);
    ASSERT_EQ(r.size(), c.blocks);
    EXPECT_NEAR(r[0].Fz, c.Fz, 1e-6);
    EXPECT_NEAR(r[0].My, c.My, 1e-6);
    EXPECT_NEAR(r[0].gravity.x, c.gravityX, 1e-3);
    EXPECT_NEAR(r[0].A, c.A, 1e-6);
    // Without a superstructure the load acts where the raft's own loads put it.
    EXPECT_NEAR(r[0].load.x, 10000 + 1000 * r[0].My / r[0].Fz, 1e-6);
  }
}

TEST_F(RaftCentreCheck, CombinationFactorsOfTheFirstTenCases) {
  LoadZhuHeItem row;
  InitLoadZhuHeItem(row);
  row.XiShu1[0] = 1.2, row.XiShu2[0] = 1.0;
  row.XiShu1[1] = 1.4, row.XiShu2[1] = 0.5, row.nFuHao[1] = -1;
  row.XiShu1[2] = 0.0005, row.XiShu2[2] = 1.0;  // below 0.001: none
  row.XiShu1[9] = 2.0, row.XiShu2[9] = 3.0;
  row.XiShu1[10] = 5.0, row.XiShu2[10] = 5.0;  // beyond the ten
  double f[10];
  GetCombinationCaseFactors(row, f);
  const double expected[10] = {1.2, -0.7, 0, 0, 0, 0, 0, 0, 0, 6.0};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(f[i], expected[i], 1e-12) << i;
}

TEST_F(RaftCentreCheck, ReportHoldsTheFormulaAndOneBlockPerRaft) {
  Superstructure s;
  s.Point(15000, 5000, 1000);
  const std::vector<RaftCentreResult> r = CheckRaftCentres(Raft(), s.check, 0);
  const fs::path file = fs::path(dir.native()) / "report.out";
  {
    CReportFile report;
    ASSERT_TRUE(report.OpenPath(CString(ToWindowsPath(file.string()).c_str())));
    WriteRaftCentreReport(report, r);
    ASSERT_TRUE(report.Close());
  }
  const std::vector<std::string> lines = SplitCrLf(ReadText(file));
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  // "%-12s%30s", widths in display columns (a Chinese character takes two).
  auto row = [](const std::string& label, int labelWidth, const std::string& value, int valueWidth) {
    return "  " + label + std::string(12 - labelWidth, ' ') + std::string(30 - valueWidth, ' ') + value;
  };
  EXPECT_TRUE(has("  *  筏板重心校核公式: e <= 0.1W/A                                                 *"));
  // Label in 12 columns, value right-aligned in 30 (Chinese characters two columns each).
  EXPECT_TRUE(has("  筏板号No.1" + std::string(30, ' ')));
  EXPECT_TRUE(has(row("Fz", 2, "3500", 4)));
  EXPECT_TRUE(has(row("My", 2, "5000", 4)));
  EXPECT_TRUE(has(row("e", 1, "1.43", 4)));
  EXPECT_TRUE(has(row("W", 1, "666.67", 6)));
  EXPECT_TRUE(has(row("A", 1, "200.00", 6)));
  EXPECT_TRUE(has(row("e/(0.1*W/A)", 11, "4.29", 4)));
  EXPECT_TRUE(has(row("(Xc,Yc)", 7, "(10000,5000)", 12)));
  EXPECT_TRUE(has(row("(XL,YL)", 7, "(11429,5000)", 12)));
  EXPECT_TRUE(has(row("验算结果", 8, "不满足", 6)));
}

TEST_F(RaftCentreCheck, ScriptLeavesTheReportInTheProjectFolder) {
  CopyRaft();
  int status = -1;
  const std::string out = Run(status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> lines = SplitCrLf(ReadText(Report()));
  ASSERT_FALSE(lines.empty()) << out;
  int formula = 0, ratio = 0, verdicts = 0;
  for (const std::string& l : lines) {
    formula += l.find("e <= 0.1W/A") != std::string::npos;
    ratio += l.rfind("  e/(0.1*W/A)", 0) == 0;
    verdicts += l.rfind("  验算结果", 0) == 0;
  }
  EXPECT_EQ(formula, 1);
  EXPECT_EQ(ratio, 1);  // the example has one raft
  // The raft 14 m × 14 m, 600 mm: 196 × 25 × 0.6 = 2940 kN at its centre (6000, 6000); columns of
  // 1200 + 0.5 × 400 kN at y = 6000 and 12000 (three each); 2 × 6 m × (150 + 0.5 × 30) kN/m on
  // y = 0. Fz = 2940 + 8400 + 1980 = 13320, Mx = −(8400/2 × 6 − 1980 × 6) = −13320, e = 1.00 m,
  // W = 14 × 14² / 6 = 457.33 m³, ratio = 196 × 1 / 45.733 = 4.29.
  auto row = [](const std::string& label, const std::string& value) {
    return "  " + label + std::string(12 - label.size(), ' ') + std::string(30 - value.size(), ' ') + value;
  };
  for (const std::string& l : {row("Fz", "13320"), row("Mx", "-13320"), row("e", "1.00"), row("W", "457.33"),
                               row("A", "196.00"), row("e/(0.1*W/A)", "4.29"), row("(XL,YL)", "(6000,7000)")})
    EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
  EXPECT_EQ(verdicts, 1);
  EXPECT_NE(out.find("notepad.exe"), std::string::npos);
}

TEST_F(RaftCentreCheck, ReportThatCannotBeCreatedIsNamedOnceAndNotShown) {
  CopyRaft();
  fs::create_directories(Report());  // a folder in the report's place
  int status = -1;
  const std::string out = Run(status);
  EXPECT_NE(status, 0);
  std::size_t named = 0;
  for (std::size_t at = out.find("QEL-F建模-筏板重心校核.out"); at != std::string::npos;
       at = out.find("QEL-F建模-筏板重心校核.out", at + 1))
    ++named;
  EXPECT_EQ(named, 1u) << out;
  EXPECT_EQ(out.find("notepad.exe"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Report()));
}

TEST_F(RaftCentreCheck, EachRaftIsMarkedOnTheTemporaryLayer) {
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  ReadExample("raft");
  Panel(L"3069=#0 IDOK");
  clsConnect().CheckRaftCentre();
  SetProgramFolder(L"");
  EXPECT_TRUE(fs::exists(fs::path(folder) / "QEL-F建模-筏板重心校核.out"));
  const drawing::Layer* layer = FindLayerByKind(989);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->rec.GetName(), std::wstring(L"DRAVO_TMP"));
  int texts = 0, circles = 0, diagonals = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.layer != layer->id) continue;
    EXPECT_EQ(e.color, huxColor(0, 255, 0));
    if (e.kind == huxEntityKind::MText) {
      ++texts;
      EXPECT_DOUBLE_EQ(e.height, 600);
      EXPECT_EQ(e.text.rfind(L"竖向总荷载 o 位置：", 0), 0u) << e.text;
      // The example's raft fails (ratio 4.29): its ratio line is red.
      EXPECT_NE(e.text.find(L"\\c255;偏心距比值：eq/(0.1W/A) = 4.29\\C256;"), std::wstring::npos) << e.text;
    }
    if (e.kind == huxEntityKind::Circle) {
      ++circles;
      EXPECT_DOUBLE_EQ(e.radius, 250);
    }
    if (e.kind == huxEntityKind::PolyCurve2d) {
      ++diagonals;
      ASSERT_EQ(e.verts.size(), 2u);
      EXPECT_NEAR(std::hypot(e.verts[1].x - e.verts[0].x, e.verts[1].y - e.verts[0].y), 500 * std::sqrt(2.0), 1e-9);
    }
  }
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(diagonals, 2);
  // The drawing shows the ratio line in red, without its colour codes.
  const std::string svg = CurrentDrawingSvg();
  EXPECT_EQ(svg.find("\\c255;"), std::string::npos);
  EXPECT_EQ(svg.find("\\C256;"), std::string::npos);
  EXPECT_NE(svg.find("<tspan fill=\"#ff0000\">偏心距比值：eq/(0.1W/A) = 4.29</tspan>"), std::string::npos) << svg;
}

TEST_F(RaftCentreCheck, CancelledChooserWritesAndDrawsNothing) {
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  ReadExample("raft");
  Panel(L"IDCANCEL");
  clsConnect().CheckRaftCentre();
  SetProgramFolder(L"");
  EXPECT_FALSE(fs::exists(fs::path(folder) / "QEL-F建模-筏板重心校核.out"));
  EXPECT_EQ(FindLayerByKind(989), nullptr);
}

TEST_F(RaftCentreCheck, ReadsTheRaftsAndTheirParametersFromTheModelDatabase) {
  ReadExample("raft");
  clsJcModelDb db;
  ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
  RaftCentreInput in;
  ASSERT_TRUE(ReadRaftCentreInput(*db.GetDatabase(), in));
  db.Close();
  ASSERT_EQ(in.rows.size(), 1u);
  EXPECT_EQ(in.rows[0].nMainRaftId, -1);
  EXPECT_EQ(in.rows[0].thick, 600);
  ASSERT_EQ(in.rows[0].corners.size(), 4u);
  EXPECT_DOUBLE_EQ(in.rows[0].corners[0].ptx, -1000);
  EXPECT_DOUBLE_EQ(in.rows[0].corners[2].pty, 13000);
  EXPECT_DOUBLE_EQ(in.gammaC, 25);
  EXPECT_TRUE(in.beams.empty());
}

// A waterproof slab is no main raft: nothing is written or drawn.
TEST_F(RaftCentreCheck, WaterproofSlabAloneIsNotChecked) {
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  ReadExample("waterproof");
  Panel(L"3069=#0 IDOK");
  clsConnect().CheckRaftCentre();
  SetProgramFolder(L"");
  EXPECT_EQ(headless::PendingAnswers(), 0u);  // the combination was chosen
  EXPECT_FALSE(fs::exists(fs::path(folder) / "QEL-F建模-筏板重心校核.out"));
  EXPECT_EQ(FindLayerByKind(989), nullptr);
}

}  // namespace raft_centre_check_test
