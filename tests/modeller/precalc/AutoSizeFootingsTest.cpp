// Automatic isolated footings: the height split and the section profile by the detailing rules
// (GB 50007-2011 8.2.1, 8.2.5), and the sizing on a copy of "footings" (columns of N = 1200 + 400
// kN standard, fak 180, ηb 0, ηd 1, d 0.5 m, so fa = 180 kPa) whose plan sizes are worked by hand
// from pavg ≤ fa and pmax ≤ 1.2 fa (5.2.1) and whose footings then pass the footing check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ExampleDirs.h"
#include "FootingProject.h"
#include "dao/zorDAODatabase.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppDJ.h"
#include "ops/clsAppDJAuto.h"
#include "platform/winapi/TempDir.h"
#include "ops/AutoSizeFootings.h"
#include "precalc/CalcModel.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreliminaryDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace auto_size_footings_test {

// ---- the height split and the profile ----

class FootingProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_CalPara;
    g_CalPara = FoundationParams();
    g_CalPara.dj.gbxs = 3;
    g_CalPara.dj.hmindj = 600;
    g_CalPara.dj.hminJS = 600;
  }
  void TearDown() override { g_CalPara = saved; }
  FoundationParams saved;
};

TEST_F(FootingProfile, HeightSplitByTheStepSetting) {
  struct Case {
    int hminJS;
    double T;
    int n, h0, h1, h2, s1, s2;
  };
  // s0 3000 over a 600 column; the equal part int(T/100/n)·100, 300 when above 500; the step of the
  // upper sizes int(2400/100/n + 0.01)·100, the k-th step from the top 600 + k·Δs.
  const Case cases[] = {
      {400, 1200, 1, 1200, 0, 0, 0, 0},             // one step
      {600, 1200, 2, 300, 900, 0, 1800, 0},         // 600 → 300; Δs 1200
      {1000, 1200, 3, 400, 400, 400, 2200, 1400},   // Δs 800
      {1000, 1500, 3, 500, 500, 500, 2200, 1400},   // 500 is not above 500.001
      {1000, 1800, 3, 300, 300, 1200, 2200, 1400},  // 600 → 300
      {10000, 400, 1, 400, 0, 0, 0, 0},             // by the total height
      {10000, 700, 2, 300, 400, 0, 1800, 0},
      {10000, 1500, 3, 500, 500, 500, 2200, 1400},
  };
  for (const Case& c : cases) {
    g_CalPara.dj.hminJS = c.hminJS;
    CalFootingDef def;
    def.s[0] = def.b[0] = 3000;
    ClsCal_DJ_JXW_GuiFan::SplitFootingHeight(def, 600, 600, c.T);
    EXPECT_EQ(def.n, c.n) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.h[0], c.h0) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.h[1], c.h1) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.h[2], c.h2) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.s[1], c.s1) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.b[2], c.s2) << c.hminJS << " " << c.T;
    EXPECT_EQ(def.s[0], 3000);
  }
}

TEST_F(FootingProfile, SlopesSocketsAndSteps) {
  struct Case {
    const char* what;
    int kind, s0, hmindj;
    int n, h0, h1, s1;
  };
  const Case cases[] = {
      // Overhang (3100 − 700)/2 = 1200 over h0 300: atan(300/1200) = 14.0° flatter than
      // atan(1/3) = 18.4°, so h1 = H − h0 = 300 (H = max(600, 2500/6)).
      {"flat slope", 0, 3100, 600, 2, 300, 300, 700},
      // hmindj 1200 over an overhang of 600: 56° is steeper, h1 = ⌊600/3/100⌋·100 = 200 (1 : 3)
      // and the rest 1200 − 200 − 300 = 700 goes into the slab.
      {"steep slope", 0, 1900, 1200, 2, 1000, 200, 700},
      // Socket on a 600 column: wall t 200, bottom a1 200; the top 600 + 2·200 + 250 = 1250, on
      // the 100 grid 1300.
      {"socket", 1, 3000, 600, 2, 300, 300, 1300},
      // Stepped: H = max(0.2·2600, 600) in two steps of 300; s1 = 600 + int(2600/100/2)·100.
      {"stepped", 2, 3200, 600, 2, 300, 300, 1900},
  };
  for (const Case& c : cases) {
    g_CalPara.dj.hmindj = static_cast<float>(c.hmindj);
    CalFootingDef def;
    def.kind = c.kind;
    def.s[0] = def.b[0] = c.s0;
    ClsCal_DJ_JXW_GuiFan::ShapeFootingProfile(1, def, 600, 600);
    EXPECT_EQ(def.n, c.n) << c.what;
    EXPECT_EQ(def.h[0], c.h0) << c.what;
    EXPECT_EQ(def.h[1], c.h1) << c.what;
    EXPECT_EQ(def.s[1], c.s1) << c.what;
    EXPECT_EQ(def.b[1], c.s1) << c.what;
    EXPECT_EQ(def.s[0], c.s0) << c.what;
    EXPECT_EQ(def.s[2] + def.h[2], 0) << c.what;
  }
}

// ---- the sizing on a copy of "footings" ----

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One row of the all-footings book: fa, pmax, pavg and the verdict.
struct BookRow {
  double fa = 0, pmax = 0, pmin = 0, pavg = 0;
  bool passes = false;
};

std::vector<BookRow> BookRows(const std::string& book) {
  std::vector<BookRow> rows;
  const std::string header = "冲切系数  剪切系数  结论\r\n";
  std::size_t at = book.find(header);
  if (at == std::string::npos) return rows;
  at += header.size();
  for (;;) {
    const std::string line = book.substr(at, book.find("\r\n", at) - at);
    int n = 0, c1 = 0, c2 = 0, c3 = 0;
    double x = 0, y = 0;
    BookRow r;
    if (std::sscanf(line.c_str(), "%d %lf,%lf %lf %lf(%d) %lf(%d) %lf(%d)", &n, &x, &y, &r.fa, &r.pmax, &c1, &r.pmin,
                    &c2, &r.pavg, &c3) != 10)
      break;
    r.passes = line.find("不满足") == std::string::npos && line.find("满足") != std::string::npos;
    rows.push_back(r);
    at = book.find("\r\n", at) + 2;
  }
  return rows;
}

class FootingSizing : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
    CopyExample("footings", dir.native() + "/footings");
    SetWorkFolder(CString(dir.win(L"footings").c_str()));
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  void Execute(const wchar_t* sql) {
    zorDAODatabase edit;
    ASSERT_TRUE(edit.Open(g_CurDbName));
    ASSERT_TRUE(edit.Execute(sql)) << std::wstring(sql);
    edit.Close();
  }
  void Load() {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    db.ReadJcPara();
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  // The automatic placement at the four corner nodes: bottom −1.5 m to structure 0.0, sloped.
  void SizeTheFourFootings() {
    headless::PushAnswer(headless::Kind::Dialog, L"3093=-1.5 13032=1 3049=#0");
    for (const wchar_t* at : {L"at 0,0", L"at 12000,0", L"at 0,12000", L"at 12000,12000"})
      headless::PushAnswer(headless::Kind::Pick, at);
    FootingAutoCommand();
  }
  std::vector<const V_ClsData_Def_DJ*> FootingDefinitions() const {
    std::vector<const V_ClsData_Def_DJ*> defs;
    for (const w3nUniqueID& id : GetMemberGroup(kKindDJ)->Members())
      if (const auto* f = BlockAs<V_qelAppDJ>(id)) defs.push_back(BlockAs<V_ClsData_Def_DJ>(f->rec.idDef));
    return defs;
  }
  std::vector<BookRow> CheckAll() {
    EXPECT_TRUE(footing_project::RunFootingCheck(2));
    return BookRows(ReadAll(dir.native() + "/footings/" + WideToUtf8(FootingBookName(2))));
  }
  // 0-based node indices of the nodes at the points.
  static std::vector<std::int32_t> NodesAt(std::initializer_list<std::pair<double, double>> points) {
    std::vector<std::int32_t> nodes;
    const w3nDbGroup* group = GetMemberGroup(kKindNode);
    for (const auto& [x, y] : points)
      for (int i = 0; i < group->GetCount(); ++i)
        if (const auto* n = BlockAs<V_qelAppNode>((*group)[i]);
            n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1)
          nodes.push_back(i);
    return nodes;
  }
  // The sizing of one run on the nodes, without entities; its result table.
  const FootingDesignResults& SizeDirectly(int type, const std::vector<std::int32_t>& nodes) {
    FootingItemCounts counts;
    EXPECT_TRUE(CountFootingAndTieBeamItems(counts));
    SetPickedNodeBuffer(nodes);
    GetFootingAutoParameters() = FootingAutoParameters();
    clsAppDJ op;
    op.SetMode(type == 2 ? 1 : type);
    EXPECT_EQ(AutoSizeFootings(type, counts.footingParts, counts.footingDefinitions, counts.tieBeams,
                               counts.tieBeamDefinitions, op),
              1);
    FreePickedNodeBuffer();
    return GetFootingDesignResults();
  }
  bool Logged(const std::wstring& text) const {
    for (const std::wstring& l : log)
      if (l.find(text) != std::wstring::npos) return true;
    return false;
  }

  TempDir dir;
  std::vector<std::wstring> log;
};

// Sloped, h0 300, frustum 300 from s0 up to 700 (the column 600 + 100): concrete over the base (kPa).
double SlopedSelfWeight(double s0) {
  const double s1 = 0.7, volume = (s1 * s1 + s0 * s0 + (s0 + s1) * (s0 + s1)) * 0.3 / 6 + s0 * s0 * 0.3;
  return 25 * volume / (s0 * s0);
}

TEST_F(FootingSizing, CentricFootingsPassTheCheckThatTheExamplesFail) {
  Load();
  // The example's 2400 × 2400 footings: pavg = 1600/5.76 + 14.375 = 292.15 > 180.
  std::vector<BookRow> rows = CheckAll();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(rows[0].pavg, 292.15, 0.005);
  EXPECT_FALSE(rows[0].passes);

  SizeTheFourFootings();
  // N/B² + q ≤ fa with q = 0.6 m × 25 = 15 kPa: B ≥ √(1600/165) = 3.114 m, on the 100 grid 3200
  // (3100 gives 1600/9.61 + 15 = 181.5 > 180).
  const std::vector<const V_ClsData_Def_DJ*> defs = FootingDefinitions();
  ASSERT_EQ(defs.size(), 4u);
  for (const V_ClsData_Def_DJ* def : defs) {
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->kind, 0);
    EXPECT_EQ(def->s[0], 3200);
    EXPECT_EQ(def->b[0], 3200);
    EXPECT_EQ(def->nSteps, 2);
    EXPECT_EQ(def->h[0], 300);
    EXPECT_EQ(def->h[1], 300);
    EXPECT_EQ(def->s[1], 700);
    EXPECT_EQ(def, defs[0]) << "one definition for four equal footings";
  }
  EXPECT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 2);
  // The check: pavg = 1600/10.24 + 10.667 (the sloped footing's own weight) = 166.92 ≤ 180.
  rows = CheckAll();
  ASSERT_EQ(rows.size(), 4u);
  for (const BookRow& r : rows) {
    EXPECT_NEAR(r.fa, 180.0, 0.005);
    EXPECT_NEAR(r.pavg, 1600 / 10.24 + SlopedSelfWeight(3.2), 0.005 * 166.92);
    EXPECT_TRUE(r.passes);
  }
  std::printf("autosize.s0 = %d\nautosize.pavg = %.2f\n", defs[0]->s[0], rows[0].pavg);
}

TEST_F(FootingSizing, EccentricFootingsAreSizedByTheEdgePressure) {
  // Wind × 4.375 in the standard combination: My = 4.375·(50 + 20·1.5) = 350 kN·m. pmax ≤ 1.2 fa:
  // 1600/B² + 6·350/B³ + 15 ≤ 216 gives B ≥ 3.332 m, on the 100 grid 3400 (3300: 220.4 > 216).
  Execute(L"update LoadZhuHe set XiShu_1_2 = 4.375, XiShu_2_2 = 1, nFuHao2 = 1 where ID = 3");
  Load();
  SizeTheFourFootings();
  const std::vector<const V_ClsData_Def_DJ*> defs = FootingDefinitions();
  ASSERT_EQ(defs.size(), 4u);
  for (const V_ClsData_Def_DJ* def : defs) {
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->s[0], 3400);
    EXPECT_EQ(def->b[0], 3400);
  }
  // The check: pmax = 1600/11.56 + 350/(3.4³/6) + the own weight 10.62 = 202.5 ≤ 216.
  const std::vector<BookRow> rows = CheckAll();
  ASSERT_EQ(rows.size(), 4u);
  const double self = SlopedSelfWeight(3.4);
  for (const BookRow& r : rows) {
    EXPECT_NEAR(r.pmax, 1600 / 11.56 + 350 / (3.4 * 3.4 * 3.4 / 6) + self, 0.005 * 202.5);
    EXPECT_LE(r.pmax, 1.2 * r.fa);
    EXPECT_TRUE(r.passes);
  }
}

TEST_F(FootingSizing, PunchingRaisesTheHeight) {
  // fak 400: B ≥ √(1600/(400 − 7.5)) = 2.019 m, 2100; stepped, "hmindj" 300, one step ("hminJS"
  // 400) of max(0.2·1500, 300) = 300. Punching under 1.3·1200 + 1.5·400 = 2160 kN, p = 2160/4.41
  // = 489.8 kPa, at the 600 column (GB 50007-2011 8.2.8, βhp 1, ft 1271, cover 40 + 10):
  // Al = (750 − h0)(2700 + 2h0)/2, Fl = p·Al, Fa = 0.7·ft·(600 + h0)·h0. h 420: Fl 320.1 > Fa
  // 319.3; h 430: Fl 313.5 < Fa 331.3. The excess 130 rounded up to 200: one step of 500.
  Execute(L"update CalPara set strValue = '400' where strName = 'fk' and strSecName = 'JcPara'");
  Execute(L"update CalPara set strValue = '300' where strName = 'hmindj'");
  Execute(L"update CalPara set strValue = '400' where strName = 'hminJS'");
  Load();
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-1.5 13032=1 3049=#2");
  headless::PushAnswer(headless::Kind::Pick, L"at 0,0");
  FootingAutoCommand();
  const V_ClsData_Def_DJ* def = nullptr;
  for (const w3nUniqueID& id : GetMemberGroup(kKindDJ)->Members())
    if (const auto* f = BlockAs<V_qelAppDJ>(id);
        f && BlockAs<V_qelAppNode>(f->rec.idNode)->rec.x < 1 && BlockAs<V_qelAppNode>(f->rec.idNode)->rec.y < 1)
      def = BlockAs<V_ClsData_Def_DJ>(f->rec.idDef);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->kind, 2);
  EXPECT_EQ(def->s[0], 2100);
  EXPECT_EQ(def->nSteps, 1);
  EXPECT_EQ(def->h[0], 500);
}

TEST_F(FootingSizing, TheLengthFollowsTheRatioSetting) {
  // "s_b" 1.5: L = 1.5 B, 1600/(1.5 B²) + 15 ≤ 180 gives B ≥ 2.543 m: b0 2600, s0 = 1.5·B → 3900.
  Execute(L"update CalPara set strValue = '1.5' where strName = 's_b'");
  Load();
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-1.5 13032=1 3049=#0");
  headless::PushAnswer(headless::Kind::Pick, L"at 12000,12000");
  FootingAutoCommand();
  int sized = 0;
  for (const V_ClsData_Def_DJ* def : FootingDefinitions())
    if (def->s[0] != 2400) {
      ++sized;
      EXPECT_EQ(def->s[0], 3900);
      EXPECT_EQ(def->b[0], 2600);
    }
  EXPECT_EQ(sized, 1);
}

TEST_F(FootingSizing, NoZeroPressureAreaWithPullareaZero) {
  // Wind × 19.35: My = 19.35·80 = 1548 kN·m on N + qA = 1600 + 15·B². "pullarea" 0 allows no
  // lift-off: e ≤ B/6 asks (1600 + 15 B²)·B ≥ 6·1548, B ≥ 4.78 m, on the grid 4800 (e = 1548/1945.6
  // = 0.796 ≤ 0.8). 4700 lifts off: e = 1548/1931.4 = 0.801 > 0.783, a strip of 3e − B/2 = 54 mm,
  // more than one 47 mm cell of the lift-off distribution. pmax = 2·(1600/B² + 15) ≈ 169 < 1.2·180.
  SetProgramFolder(ToWindowsPath(VezaBinDir()));  // the lift-off distribution of the analysis plug-in
  Execute(L"update LoadZhuHe set XiShu_1_2 = 19.35, XiShu_2_2 = 1, nFuHao2 = 1 where ID = 3");
  Load();
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-1.5 13032=1 3049=#0");
  headless::PushAnswer(headless::Kind::Pick, L"at 12000,12000");
  FootingAutoCommand();
  SetProgramFolder(L"");
  int sized = 0;
  for (const V_ClsData_Def_DJ* def : FootingDefinitions())
    if (def->s[0] != 2400) {
      ++sized;
      EXPECT_EQ(def->s[0], 4800);
      EXPECT_EQ(def->b[0], 4800);
    }
  EXPECT_EQ(sized, 1);
}

TEST_F(FootingSizing, ColumnsWithoutLoadGetNoFooting) {
  // No dead and no live load in any combination: the plan search leaves s0 = b0 = 0.
  Execute(L"update LoadZhuHe set XiShu_1_0 = 0, XiShu_1_1 = 0, XiShu_1_2 = 0, XiShu_1_3 = 0");
  Load();
  SizeTheFourFootings();
  EXPECT_TRUE(Logged(L"计算结果独基边长大于30m，不予布置！或没有上部荷载，无法自动布置！"));
  EXPECT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 1);
  for (const V_ClsData_Def_DJ* def : FootingDefinitions()) EXPECT_EQ(def->s[0], 2400);
}

TEST_F(FootingSizing, AGroupFootingMarksItsFurtherColumns) {
  Load();
  const std::vector<std::int32_t> nodes = NodesAt({{0.0, 0.0}, {12000.0, 0.0}, {0.0, 12000.0}});
  ASSERT_EQ(nodes.size(), 3u);
  SizeDirectly(2, nodes);
  const FootingDesignResults& r = GetFootingDesignResults();
  EXPECT_EQ(r.definitionsBefore, 1);
  ASSERT_EQ(r.definitions.size(), 2u);
  ASSERT_EQ(r.placements.size(), 3u);
  EXPECT_EQ(r.placements[0].definitionNo, 1);
  EXPECT_EQ(r.placements[0].node, nodes[0]);
  EXPECT_EQ(r.placements[1].definitionNo, -1);
  EXPECT_EQ(r.placements[2].definitionNo, -1);
  // The axial load alone, 4800 kN: 4800/B² + 15 ≤ 180 asks only B ≥ 5.39 m, but the search starts
  // at the enclosure 12.6 m + 0.2 and the least size is 12.6 + 2·0.125 = 12.85 m, on the grid
  // 12900. The 600 mm height in one step (the 100 mm overhang leaves no frustum); punching cones
  // leave the base, shear passes.
  const V_ClsData_Def_DJ& def = *r.definitions[1];
  EXPECT_EQ(def.s[0], 12900);
  EXPECT_EQ(def.b[0], 12900);
  EXPECT_EQ(def.nSteps, 1);
  EXPECT_EQ(def.h[0], 600);
  EXPECT_EQ(def.ecx, 0);
  EXPECT_EQ(def.ecy, 0);
  // The footing centre (6000, 6000) from the first column (0, 0).
  EXPECT_DOUBLE_EQ(r.placements[0].ex, 6000.0);
  EXPECT_DOUBLE_EQ(r.placements[0].ey, 6000.0);
  GetFootingDesignResults().Clear();
}

TEST_F(FootingSizing, ABeamFootingUnderTwoColumns) {
  Load();
  // Columns 12 m apart along x: L = 12.6 + B − 0.6, 3200/(B·(12 + B)) + 15 ≤ 180 gives B ≥ 1.456 m:
  // b0 1500, s0 = 10·13.456 → 13500 (B 1.4: 3200/18.76 + 15 = 185.6 > 180). One step of kind 9.
  const FootingDesignResults& r = SizeDirectly(5, NodesAt({{0.0, 0.0}, {12000.0, 0.0}}));
  ASSERT_EQ(r.definitions.size(), 2u);
  const V_ClsData_Def_DJ& def = *r.definitions[1];
  EXPECT_EQ(def.kind, 9);
  EXPECT_EQ(def.nSteps, 1);
  EXPECT_EQ(def.b[0], 1500);
  EXPECT_EQ(def.s[0], 13500);
  ASSERT_EQ(r.placements.size(), 2u);
  EXPECT_EQ(r.placements[0].definitionNo, 1);
  EXPECT_EQ(r.placements[1].definitionNo, -1);
  GetFootingDesignResults().Clear();
}

}  // namespace auto_size_footings_test
