// Definitions of foundation beams, walls, piers and the remaining footing operations: areas by
// hand, property rows, version gates of the stored forms, member-kind keys and grade names.
#include <gtest/gtest.h>

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/StepOutlines.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/V_ClsData_Def_ZD.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

// Writes a definition at the current version and reads it back into target as a file of version.
template <class T>
void ReadAsVersion(T& source, T& target, std::uint32_t version) {
  w3nSerializeMemory mem(true);
  source.Serialize(&mem);
  mem.SetToRead();
  g_nDataVersion = version;
  target.Serialize(&mem);
  g_nDataVersion = kCurrentDataVersion;
}

TEST(FBeamDefinition, AreaTitlesAndRows) {
  V_ClsData_Def_FBeam d;
  // (1.5 + 0.4)/2 × (0.5 − 0.3) + 1.5 × 0.3 + 0.4 × (1.0 − 0.5) = 0.19 + 0.45 + 0.2
  EXPECT_NEAR(d.GetSectionArea(), 0.84, 1e-12);
  EXPECT_EQ(d.GetTitle(), L"400×1000,1500");
  EXPECT_EQ(d.GetLabel(), L"400,1000,1500");
  EXPECT_EQ(d.GetTotalHeight(), 1000.0);
  PropertyRows rows;
  d.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].first, L"翼缘根部高(mm)");
  EXPECT_EQ(rows[3].second, L"500");
  d.bb = 400;  // no flange beyond the rib
  EXPECT_EQ(d.GetTitle(), L"400×1000");
  EXPECT_EQ(d.GetLabel(), L"400,1000");
  int x0, y0, x1, y1;
  d.bb = 1500;
  d.GetPreviewExtents(true, x0, y0, x1, y1);
  EXPECT_EQ(x1 - x0, 400);
  d.GetPreviewExtents(false, x0, y0, x1, y1);
  EXPECT_EQ(x1 - x0, 1500);
  V_ClsData_Def_FBeam other;
  other.idUp = 7;
  EXPECT_TRUE(other.IsSame(d));  // the superstructure number is not compared
  other.nSpare7 = 1;
  EXPECT_FALSE(other.IsSame(d));
}

TEST(MemberDefinitions, VersionGatesKeepTheDefaultsOfOlderFiles) {
  V_ClsData_Def_FBeam beam, beamBack;
  beam.idUp = 12;
  ReadAsVersion(beam, beamBack, 10016);
  EXPECT_EQ(beamBack.idUp, 0);
  ReadAsVersion(beam, beamBack, 10017);
  EXPECT_EQ(beamBack.idUp, 12);

  V_ClsData_Def_Wall wall, wallBack;
  wall.lW = 300;
  wall.m = 2;
  ReadAsVersion(wall, wallBack, 10009);
  EXPECT_EQ(wallBack.lW, 300);
  EXPECT_EQ(wallBack.m, 6);

  V_ClsData_Def_ZD pier, pierBack;
  pier.kind = 1;
  pier.idUp = 5;
  ReadAsVersion(pier, pierBack, 10006);
  EXPECT_EQ(pierBack.kind, 0);
  EXPECT_EQ(pierBack.idUp, 0);
  ReadAsVersion(pier, pierBack, 10017);
  EXPECT_EQ(pierBack.kind, 1);
  EXPECT_EQ(pierBack.idUp, 5);
}

TEST(PierDefinition, TitleLabelAndRowsByKind) {
  V_ClsData_Def_ZD d;
  EXPECT_EQ(d.GetTitle(), L"800×800×600");
  EXPECT_EQ(d.GetLabel(), L"上 长:800宽:800高:600");
  PropertyRows rows;
  d.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4].first, L"端高");
  d.kind = 1;
  rows.clear();
  d.GetPropertyRows(rows);
  EXPECT_EQ(rows[4].first, L"角度");
  EXPECT_EQ(d.GetLabel().Left(2), L"下 ");
  V_ClsData_Def_ZD other;
  other.kind = 1;
  other.idUp = 3;
  EXPECT_TRUE(d.IsEqual(other));
  other.h1 = 401;
  EXPECT_FALSE(d.IsEqual(other));
}

TEST(FootingDefinition, PropertyRowsNumberAndCopy) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  V_ClsData_Def_DJ d;
  d.ecx = 100;
  PropertyRows rows;
  d.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 4u + 2 * 4);
  EXPECT_EQ(rows[0].second, L"锥形现浇");
  EXPECT_EQ(rows[1].second, L"100");
  EXPECT_EQ(rows[3].first, L"阶数(mm)");
  EXPECT_EQ(rows[4].first, L"第1阶");
  EXPECT_EQ(rows[9].second, L"600");
  // Definition numbers of isolated footings start at 1.
  w3nDbGroup* defs = GetDefinitionGroup(kKindDJ, true);
  defs->Append(db->AddBlock(new V_ClsData_Def_DJ));
  auto* second = new V_ClsData_Def_DJ;
  defs->Append(db->AddBlock(second));
  second->UpdateDefNo();
  EXPECT_EQ(second->lID, 2u);
  V_ClsData_Def_DJ copy;
  d.kind = 9;
  d.beamDist[1] = 450;
  d.lID = 4;
  copy.CopyValues(d);
  EXPECT_TRUE(copy.IsEqual(d));
  EXPECT_EQ(copy.lID, 4u);
  db->Clear();
}

TEST(StepOutlines, BrickStepsRiseInTurnAndNarrowBottomsGiveFaces) {
  V_ClsData_Def_TJ def;  // b1 = h1 = 60
  StepProfile left, right;
  const double top = MakeTJStepOutline(120, 1000, 0, 1000, 0, def, left, right);
  ASSERT_EQ(left.size(), 6u);  // positions 0, 60, 120, rises 120, 60, 120
  EXPECT_EQ(left[4].x, 120.0);
  EXPECT_EQ(left[3].y, 180.0);
  EXPECT_EQ(top, 300.0);
  EXPECT_EQ(right.front().x, 1000.0);  // a vertical face at the top's edge
  EXPECT_EQ(right.back().y, 300.0);     // lifted to the common top
  StepProfile outline;
  JoinPolylines3D(left, right, outline);
  EXPECT_EQ(outline.size(), left.size() + right.size());
  EXPECT_EQ(outline.back().x, right.front().x);
}

TEST(StripDefinition, SectionAreasByKind) {
  V_ClsData_Def_TJ d;
  d.kind = 1;
  d.b = 1000;
  d.lArea_b = 100;
  d.bw1 = 500;
  // Step-outs from ±400 to the wall faces ±250: tiers 120, 180, 300 high over 60, 60 and 560 mm,
  // on the 1000 × 200 body: 2 × (60·120 + 60·180) + 560·300 + 200000.
  EXPECT_NEAR(d.GetSectionArea(), 204000.0 + 200000.0, 1e-6);
  d.ec = 900;  // cut to half the width
  d.GetSectionArea();
  EXPECT_EQ(d.ec, 500);
  d.ec = -900;
  d.GetSectionArea();
  EXPECT_EQ(d.ec, -500);

  V_ClsData_Def_TJ ring;
  ring.kind = 3;
  ring.b = 1000;
  ring.h = 200;
  ring.bw1 = 250;
  EXPECT_NEAR(ring.GetSectionArea(), 1000.0 * 200 + 400.0 * 600, 1e-6);
  ring.WLb = 200;  // narrower than the wall plus 100: out to the faces ± 50
  EXPECT_NEAR(ring.GetSectionArea(), 1000.0 * 200 + 350.0 * 600, 1e-6);

  V_ClsData_Def_TJ rubble;
  rubble.kind = 4;
  rubble.b = 1200;
  rubble.h = 600;
  rubble.bw1 = 370;
  rubble.BTop4 = 600;
  rubble.b1 = 80;
  rubble.h1 = 120;
  // Steps 100 wide and 150 high from ±600 to ±300: 2 × 100 × (150 + 300 + 450) + 600 × 600.
  EXPECT_NEAR(rubble.GetSectionArea(), 180000.0 + 360000.0, 1e-6);
  EXPECT_EQ(rubble.b1, 100);
  EXPECT_EQ(rubble.h1, 150);
  rubble.b = 90;  // narrower than its step
  EXPECT_EQ(rubble.GetSectionArea(), 0.0);
  rubble.kind = 7;
  EXPECT_EQ(rubble.GetSectionArea(), 0.0);

  V_ClsData_Def_TJ concrete;  // kind 2 under a 240 wall, ends 200 of 300, step-outs 60
  concrete.kind = 2;
  concrete.h = 300;
  concrete.bw1 = 240;
  // Step-outs 60 wide from ±180 to the wall faces ±120, rising 120 and 60: 2 × 60 × 120 + 240 × 180;
  // the body 2000 × 200 and the slope up to 300 between ±230: (2000 + 460) / 2 × 100.
  EXPECT_NEAR(concrete.GetSectionArea(), 57600.0 + 400000.0 + 123000.0, 1e-6);
  // Its body, the area stored and weighed, leaves the step-outs out: 400000 + 123000, whatever the wall.
  EXPECT_NEAR(concrete.GetBodyArea(), 400000.0 + 123000.0, 1e-6);
  concrete.bw1 = 370;
  concrete.h = 200;  // no slope: the body 2000 × 200
  EXPECT_NEAR(concrete.GetBodyArea(), 400000.0, 1e-6);
  d.ec = 0;
  EXPECT_NEAR(d.GetBodyArea(), 200000.0, 1e-6);  // kind 1: b × h without its step-outs

  // The "strips" example's section, 2000 × 500 of kind 2 without a wall width or step-outs: its edges as
  // high as the body give the rectangle 2000 × 500 it is weighed by; edges of 0 slope from 0 at the edges to
  // 500 over the wall's 0 + 2 × 50: (2000 + 100) / 2 × 500 = 525000.
  V_ClsData_Def_TJ rect;
  rect.kind = 2;
  rect.b = 2000;
  rect.h = 500;
  rect.b1 = rect.h1 = rect.bw1 = 0;
  rect.HEndL = rect.HEndR = 500;
  EXPECT_NEAR(rect.GetSectionArea(), 2000.0 * 500, 1e-6);
  rect.HEndL = rect.HEndR = 0;
  EXPECT_NEAR(rect.GetSectionArea(), 525000.0, 1e-6);
  V_ClsData_Def_TJ mixed;  // kind 6: rubble on a concrete base 200 high
  mixed.kind = 6;
  mixed.b = 1600;
  mixed.h = 400;
  mixed.HAll = 1000;
  mixed.bw1 = 400;
  mixed.BTop6 = 600;
  // Two tiers (2 × 100 ≤ 1600 − 600): 800 wide up to 400, 600 wide up to 1000, on 1600 × 200.
  EXPECT_NEAR(mixed.GetSectionArea(), 800.0 * 200 + 600.0 * 600 + 1600.0 * 200, 1e-6);
  mixed.HAll = 500;  // below h1 + h: one tier 600 wide
  EXPECT_NEAR(mixed.GetSectionArea(), 600.0 * 300 + 1600.0 * 200, 1e-6);
}

TEST(StripDefinition, PropertyRowsOfTheKinds) {
  V_ClsData_Def_TJ d;
  PropertyRows rows;
  d.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].second, L"素混凝土基础");
  EXPECT_EQ(rows[3].first, L"基础底面挑出宽度(mm)");
  EXPECT_EQ(rows[8].first, L"砖放脚尺寸");
  EXPECT_EQ(rows[8].second, L"");
  d.kind = 5;
  rows.clear();
  d.GetPropertyRows(rows);
  EXPECT_EQ(rows[2].first, L"垫层厚度");
  EXPECT_EQ(rows.size(), 9u);
  d.kind = 3;
  rows.clear();
  d.GetPropertyRows(rows);
  EXPECT_EQ(rows[7].first, L"卧梁宽");
  EXPECT_EQ(rows.back().first, L"右端高(mm)");
  V_ClsData_Def_TJ copy;
  d.HEndL = 150;
  copy.CopyValues(d);
  EXPECT_TRUE(copy.IsSame(d));
}

TEST(MaterialKeys, RowsGradesAndNamesByEdition) {
  ResetGlobalParameters();
  EXPECT_EQ(FindMaterialRow(g_MaterialRows, L"拉梁"), 6);
  EXPECT_EQ(FindMaterialRow(g_MaterialRows, L"梁"), -1);
  g_MaterialRows[6].strName = L"X";
  EXPECT_EQ(FindMaterialRow(g_MaterialRows, L"拉梁"), -1);
  MemberMaterialRow rows[kMaterialRows];
  InitMemberMaterialTable(rows);
  const int classes[4] = {30, 25, 30, 20};
  for (int i = 0; i < kMaterialRows; ++i) rows[i].nBetonLevel = classes[i % 4];
  std::vector<int> grades = {99};
  CollectConcreteGrades(rows, grades);
  EXPECT_EQ(grades, (std::vector<int>{20, 25, 30}));
  CString name;
  VezaSetBuildingCodeType(0);
  EXPECT_EQ(GetRebarGradeCode(L"B500"), 1);
  GetRebarGradeName(10, name);
  EXPECT_EQ(name, L"HPB235");
  EXPECT_EQ(GetRebarGradeCode(L"HRB400"), 4);
  VezaSetBuildingCodeType(1);
  EXPECT_EQ(GetRebarGradeCode(L"B500"), 10);
  GetRebarGradeName(10, name);
  EXPECT_EQ(name, L"B500");
  VezaSetBuildingCodeType(0);
  ResetGlobalParameters();
}

}  // namespace
