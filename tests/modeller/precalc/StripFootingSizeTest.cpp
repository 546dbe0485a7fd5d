// Automatic strip-footing sizing: the closed forms of the height by section kind, and the sized
// footings on the "strips" example (6 m grid lines, 240 walls, S = 150 + 30 kN/m, basic
// 1.3·150 + 1.5·30 = 240 kN/m; project fk 180, ηb 0, ηd 1.0, fk_dd 0, soil cover 0, C20
// ft = 1100 kN/m², "nTJType" 2: kind 3, bricks 60/65).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/StripFootingCheck.h"
#include "session/ModellerGlobals.h"

namespace strip_size {

TEST(StripSizing, ClosedFormsOfTheHeight) {
  // GB 50007-2011 8.2.8 βhp.
  struct { double h, beta; } betas[] = {{500, 1.0}, {800, 1.0}, {1400, 0.95}, {2000, 0.9}, {2600, 0.9}};
  for (const auto& c : betas) EXPECT_NEAR(StripBetaHp(c.h), c.beta, 1e-12) << c.h;
  // 200 kPa both sides, overhangs 0.96 m in all: 200·0.96/2/(0.7·1100 + 200) + 0.05 = 0.14897 m.
  EXPECT_NEAR(StripOverhangHeight(200, 200, 0.96, 0, 1100, 1.0), 0.148969, 1e-6);
  // An offset moves the larger side: p2·(c + e)/2/(770 + p2) + 0.05 with c 0.96, e 0.2: 0.16237 m.
  EXPECT_NEAR(StripOverhangHeight(200, 200, 0.96, 0.2, 1100, 1.0), 200 * 1.16 / 2 / 970 + 0.05, 1e-9);
  // 2000 kPa, c 3 m: h = 3000/(2000 + 770·βhp) + 0.05 with βhp = 1 − (1000h − 800)/12000 settles
  // at h = 1.14167 m, βhp = 0.97155.
  double beta = 0;
  EXPECT_NEAR(StripSettledOverhangHeight(2000, 2000, 3.0, 0, 1100, beta), 1.14167, 2e-5);
  EXPECT_NEAR(beta, 0.97155, 2e-5);
}

TEST(StripSizing, BrickStepsAndEndHeights) {
  // 4·65 = 260: below it half the rest, then the courses 60, 65, 60 ... that still fit twice.
  struct { double X, s; } steps[] = {{240, 10}, {260, 60}, {380, 65}, {520, 60}};
  for (const auto& c : steps) EXPECT_DOUBLE_EQ(StripBrickStep(c.X, 60, 65), c.s) << c.X;
  CalStripDef def;
  def.WLb = 400;
  def.WLh = 800;
  def.BTop6 = 1000;
  def.HAll = 1700;
  struct {
    int kind;
    double b, d, h;
    int left, right;
  } ends[] = {
      // overhangs 1000 > 750.1 start at 200: 890 < 3·(500 − 200) rises to 250 (890 ≥ 750)
      {3, 2000, 0, 500, 250, 250},
      // overhangs 600: the full height
      {3, 1200, 0, 300, 300, 300},
      // offset 300: right 1300 (1190 ≥ 900, stays 200), left 700 (full)
      {3, 2000, 300, 500, 500, 200},
      // beam half 200 off: 800 < 900 rises to 250
      {4, 2000, 0, 500, 250, 250},
      // on rubble: from the centre, ±500 within the top
      {7, 2000, 0, 500, 500, 500},
      {2, 2000, 0, 500, 0, 0},
  };
  for (const auto& c : ends) {
    int left = -1, right = -1;
    StripEndHeights(c.kind, c.b, c.d, c.h, def, left, right);
    EXPECT_EQ(left, c.left) << c.kind << " " << c.b << " " << c.d;
    EXPECT_EQ(right, c.right) << c.kind << " " << c.b << " " << c.d;
  }
}

class StripSizingModel : public ExampleWorkFolder {
 protected:
  StripSizingModel() : ExampleWorkFolder("strips") {}
  void TearDown() override {
    data.FreeCalStrips();
    data.ReleaseCalModel(db);
    ExampleWorkFolder::TearDown();
  }
  void Load() { ASSERT_TRUE(LoadCalStrips(data, db)); }

  ClassCalData data;
  zorDAODatabase db;
};

// Grid line 7 (x = 0, y 6 to 12 m): width 180/(180 − 25) = 1.161 m, to 1200 by the 100 mm rule;
// shear 2.77 m²·206 kPa = 572 kN takes h0 150 (Vr 693 kN); the overhang 0.149 m gives to the least
// kind-3 height max(0.3, 1.2·0.125) = 0.3 m: 1200 × 300, ends 300 (overhangs 600 mm).
TEST_F(StripSizingModel, OneFootingOnAGridLine) {
  Load();
  ClsCal_TJ_JXW_GuiFan sizing;
  sizing.Size(0, {7}, 1, -1.5);
  ASSERT_EQ(sizing.m_placed.size(), 1u);
  const auto& p = sizing.m_placed[0];
  EXPECT_EQ(p.grid, 7);
  EXPECT_EQ(p.nbg, 3);
  EXPECT_EQ(p.ned, 6);
  EXPECT_EQ(p.EC, 0);
  ASSERT_EQ(p.def, sizing.m_defsBefore + 1);
  const CalStripDef& d = sizing.m_defs.back();
  EXPECT_EQ(d.kind, 3);
  EXPECT_EQ(d.b, 1200);
  EXPECT_EQ(d.h, 300);
  EXPECT_EQ(d.b1, 60);
  EXPECT_EQ(d.h1, 65);
  EXPECT_EQ(d.HEndL, 300);
  EXPECT_EQ(d.HEndR, 300);
  EXPECT_EQ(d.widthCode, 24);
  // The same line twice reuses the definition.
  ClsCal_TJ_JXW_GuiFan again;
  again.Size(0, {7, 6}, 1, -1.5);
  ASSERT_EQ(again.m_placed.size(), 2u);
  EXPECT_EQ(again.m_placed[0].def, again.m_placed[1].def);
  EXPECT_EQ(again.m_defs.size(), static_cast<std::size_t>(again.m_defsBefore + 1));
  // A line without a wall gets nothing.
  ClsCal_TJ_JXW_GuiFan none;
  none.Size(0, {2}, 1, -1.5);
  EXPECT_TRUE(none.m_placed.empty());
}

// The section kinds on grid line 7 (base −1.5 m, width 180/(180 − 25) = 1.161 m; bricks 60/65 give
// the wall's course s = (4·65 − 240)/2 = 10):
// - 1 lime soil: 1161 → 1200 by the 100 mm rule (least 2·10 + 240 → 300), height 300;
// - 5 rubble: 1161 to pairs of 150 stones: int(1161/300 + 0.4999)·300 = 1200; top max(600, 240) =
//   600; height max(1500 − 300, ceil((1200 − 600)/2/150)·300 = 600) = 1200;
// - 2 plain concrete: 1200; shear of the basic 240 kN/m, 2.76 m²·206.7 kPa = 571 kN needs
//   h0 150 (Vr = 0.7·1100·0.15·6 = 693 kN): height 200; b2 = min((1200 − 240)/2, 200/1.5) =
//   133.33 mm; p0 = 240/1.2 = 200 < 300 kPa: no overhang shear (V = Fa = 0);
// - 2 plain concrete with fk 300: width 180/275 = 0.655 → 700; p0 = 240/0.7 = 342.86 ≥ 300:
//   b2 = min((700 − 240)/2, 200/1.5) = 133.33 mm, V = 342.86·0.13333 = 45.71 kN,
//   V/(0.366·ft) = 114 → 150 mm does not raise 200; Fa = 0.366·1100·0.2 = 80.52 kN.
TEST_F(StripSizingModel, LimeRubbleAndPlainConcreteKinds) {
  struct Case {
    int stored, fk;  // "nTJType" (kind − 1), the project's fk
    int kind, b, h, b1, h1, zj, tana01;
    double p, b2, V, Fa;  // the governing row of kind 2 (largest p), else unused
  } cases[] = {
      {0, 180, 1, 1200, 300, 60, 65, 0, 1500, 0, 0, 0, 0},
      {4, 180, 5, 1200, 1200, 150, 300, 600, 0, 0, 0, 0, 0},
      {1, 180, 2, 1200, 200, 60, 65, 0, 1500, 200.0, 133.333, 0, 0},
      {1, 300, 2, 700, 200, 60, 65, 0, 1500, 342.857, 133.333, 45.714, 80.52},
  };
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update CalPara set strValue = '%d' where strName = 'nTJType'", c.stored);
    Execute(sql.GetString());
    sql.Format(L"update CalPara set strValue = '%d.000000' where strName = 'fk' and strSecName = 'JcPara'", c.fk);
    Execute(sql.GetString());
    g_CalPara = FoundationParams();
    Load();
    ClsCal_TJ_JXW_GuiFan sizing;
    sizing.Size(0, {7}, 1, -1.5);
    ASSERT_EQ(sizing.m_placed.size(), 1u) << c.kind;
    const CalStripDef& d = sizing.m_defs[static_cast<std::size_t>(sizing.m_placed[0].def - 1)];
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.b, c.b) << c.kind;
    EXPECT_EQ(d.h, c.h) << c.kind;
    EXPECT_EQ(d.b1, c.b1) << c.kind;
    EXPECT_EQ(d.h1, c.h1) << c.kind;
    EXPECT_EQ(d.BTop4, c.zj) << c.kind;
    EXPECT_EQ(d.tana01, c.tana01) << c.kind;
    EXPECT_EQ(d.HEndL, 0);
    EXPECT_EQ(d.HEndR, 0);
    if (c.kind == 2) {
      const StripFootingResult::HeightRow* top = nullptr;
      for (const auto& row : sizing.m_results[0].heightRows)
        if (row.used != 0 && (top == nullptr || row.v[0] > top->v[0])) top = &row;
      ASSERT_NE(top, nullptr);
      EXPECT_NEAR(top->v[0], c.p, 0.01) << c.fk;
      EXPECT_NEAR(top->v[1], c.b2, 0.01) << c.fk;
      EXPECT_NEAR(top->v[2], c.p, 0.01) << c.fk;
      EXPECT_NEAR(top->v[3], c.V, 0.01) << c.fk;
      EXPECT_NEAR(top->v[4], c.Fa, 0.005 * c.Fa) << c.fk;  // ft of C20 by its formula, within 0.5 %
    }
    data.FreeCalStrips();
    data.ReleaseCalModel(db);
  }
}

// A second wall on grid line 2 (y = 6 m, x 0 to 6 m), 180 kN/m like grid line 0 (y = 0): the lines
// are partners 6000 mm apart (negative from line 0, so line 2 is the footing's own). Centre
// −(6000 − 120 + 120)/2 = −3000 from line 2, so both walls are 3 m off it and M = 0; width from
// 6000 + 120 + 120 + 1000 = 7240 to 7200; the group 240 + 5760 + 240 = 6240 wide; the overhangs
// need 0.088 m but kind 3 at least 7200·1.25e-4 = 0.9 m; ends 200 (overhangs 3600 mm).
TEST_F(StripSizingModel, TwoWallFootingAndItsPartnerEntry) {
  Execute(L"insert into app_wall (nbg, ned, kind, ngrid, ec, ez, hgh, ndist_bg, nlen_hole, nStyle) values (3, 4, 0, 2, 0, 0, 0, 0, 0, 0)");
  Execute(L"update ParaNums set Nums_Wall_UP = 5");
  Execute(L"update LoadsLine set data0 = 150, data1 = 30 where lID = 2 and lFlag = 0");
  Load();
  double d = 0;
  EXPECT_TRUE(StripPartnerDistance(0, 2, d));
  EXPECT_DOUBLE_EQ(d, -6000.0);
  EXPECT_TRUE(StripPartnerDistance(2, 0, d));
  EXPECT_DOUBLE_EQ(d, 6000.0);
  EXPECT_FALSE(StripPartnerDistance(0, 1, d));  // in line
  EXPECT_FALSE(StripPartnerDistance(0, 6, d));  // at right angles
  ClsCal_TJ_JXW_GuiFan sizing;
  sizing.Size(-1, {0, 2}, 1, -1.5);
  ASSERT_EQ(sizing.m_placed.size(), 2u);
  const auto& own = sizing.m_placed[0];
  const auto& partner = sizing.m_placed[1];
  EXPECT_EQ(own.grid, 2);
  EXPECT_EQ(own.EC, -3000);
  ASSERT_GT(own.def, 0);
  EXPECT_EQ(partner.grid, 0);
  EXPECT_EQ(partner.EC, 0);
  EXPECT_EQ(partner.def, -(2 + 1));
  EXPECT_EQ(partner.nbg, own.nbg);
  EXPECT_EQ(partner.ned, own.ned);
  const CalStripDef& def = sizing.m_defs[static_cast<std::size_t>(own.def - 1)];
  EXPECT_EQ(def.b, 7200);
  EXPECT_EQ(def.h, 900);
  EXPECT_EQ(def.ec, 0);
  EXPECT_EQ(def.widthCode, 24 + 100 * 576 + 100000 * 24);
  EXPECT_EQ(def.HEndL, 200);
  EXPECT_EQ(def.HEndR, 200);
  // The width row: 360 kN/m on 7.24 m with M = 0.
  const StripFootingResult& r = sizing.m_results[0];
  EXPECT_EQ(r.widthNeeded, 7240);
  int rows = 0;
  for (const auto& w : r.widthRows)
    if (w.used != 0) {
      ++rows;
      EXPECT_LE(w.b, 2330);  // 360/(180 − 25) = 2.323 m alone
    }
  EXPECT_GT(rows, 0);
}

// The check's height pass under the strip of grid line 0 (y = 0) with a second wall on grid line 2
// (y = 6 m, the same 150 + 30 kN/m): the lines are partners 6000 mm apart; the pair counts only
// when 6000 ≤ (ec of the own definition + ec of the partner's, or its wall's 240 without a placed
// definition)/2. Alone the shear area is (2000 − 240)/2·6 = 5.28 m². As a pair the group
// 240 + 5760 + 240 = 6240 is wider than the 2000 footing (area 0, no shear) and takes the
// footing to kind 3's least width 2·60 (or 65) + 6240 + 100 → 6500: (6500 − 6240)/2·6 = 0.78 m².
// A partner entry (−1 on grid line 2) widens the width pass to 6000 + 120 + 120 + 1000 = 7240
// (the general rule) but, with ec 0, not the height pass: (7240 − 240)/2·6 = 21.0 m².
TEST_F(StripSizingModel, CheckModePartnerCountsWithinHalfTheDefinitionsEc) {
  Execute(L"insert into app_wall (nbg, ned, kind, ngrid, ec, ez, hgh, ndist_bg, nlen_hole, nStyle) values (3, 4, 0, 2, 0, 0, 0, 0, 0, 0)");
  Execute(L"update ParaNums set Nums_Wall_UP = 5");
  Execute(L"update LoadsLine set data0 = 150, data1 = 30 where lID = 2 and lFlag = 0");
  struct Case {
    int ec;
    int partnerKind;  // placement on grid line 2: 0 none, 1 the definition, −1 a partner entry
    double A1;
  } cases[] = {{0, 0, 5.28}, {11760, 0, 0.78}, {11758, 0, 5.28}, {6000, 1, 0.78}, {5998, 1, 5.28}, {0, -1, 21.0}};
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update DEF_TJ set ec = %d", c.ec);
    Execute(sql.GetString());
    Execute(L"delete from app_tj where ngrid = 2");
    if (c.partnerKind != 0) {
      sql.Format(L"insert into app_tj (nbg, ned, ngrid, kind, ec, nMarkCho, dBotElevat, isBGAbs, padd, fk, amb, amd, "
                 L"fk_dd, hsoil_dd) values (3, 4, 2, %d, 0, 0, -1.5, 0, 0, 150, 0.3, 1.6, 1.5, 0)",
                 c.partnerKind);
      Execute(sql.GetString());
    }
    Load();
    ClsCal_TJ_JXW_GuiFan check;
    check.Check({0});
    ASSERT_EQ(check.m_results.size(), 1u);
    EXPECT_NEAR(check.m_results[0].A1, c.A1, 1e-4) << c.ec << " " << c.partnerKind;
    data.FreeCalStrips();
    data.ReleaseCalModel(db);
  }
}

}  // namespace strip_size
