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
#include "shell/ModellerGlobals.h"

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
  void Load() {
    ASSERT_TRUE(data.LoadCalModel(db));
    data.AllocCalStrips(120, 20);
    zorDAORecordset rs(&db);
    data.ReadCalDefTJ(rs);
    data.ReadCalAppTJ(rs);
    data.ResolveCalStrips();
  }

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

}  // namespace strip_size
