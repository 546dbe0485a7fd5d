// Columns: placement from node, eccentricity and angle; piers; footprint; column slabs; the
// polygon text of a section, however long.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ClassLibExpect.h"
#include "geometry/JCZivNode.h"
#include "geometry/gePolyCurve.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCColumnSlab.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"

namespace {

// A 400 × 600 column at the node (1000, 2000), ex 100, turned 90°.
struct ColumnModel {
  ColumnModel() {
    auto* node = new JCZivNode;
    node->SetPos(1000, 2000, 0);
    m.m_ZivNodeArray.Add(node);
    auto* def = new JCColumnDef;
    def->SetGeColSectEx(1, 400, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    def->SetRectB(400);
    def->SetRectH(600);
    m.m_ColumnDefArray.Add(def);
    col = new JCColumn;
    col->SetJCModel(&m);
    col->SetZivNode(0);
    col->SetDefID(0);
    col->Set_ex(100);
    col->SetAngle(std::numbers::pi / 2);
    m.m_ColumnArray.Add(col);
  }
  void AddPier(int lower, int b, int h, int height, int v4) {
    auto* pier = new JCColumnPierDef;
    pier->m_nB = b;
    pier->m_nH = h;
    pier->m_nHeight = height;
    pier->m_nValue4 = v4;
    pier->m_nLower = lower;
    col->SetPierDefID(static_cast<int>(m.m_ColumnPierDefArray.GetSize()));
    m.m_ColumnPierDefArray.Add(pier);
  }
  JCBaseModel m;
  JCColumn* col;
};

void ExpectPoint(const gePoint2d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
}

}  // namespace

TEST(JCColumn, PlacedFromNodeEccentricityAndAngle) {
  ColumnModel f;
  f.col->CalcuColumnCenterPos();
  EXPECT_NEAR(f.col->Get_ex(), 0.0, 1e-9);  // ex' = c·ex − s·ey
  EXPECT_NEAR(f.col->Get_ey(), 100.0, 1e-9);  // ey' = c·ey + s·ex
  ExpectPoint(f.col->GetCenter(), 1000, 2100);
  ExpectPoint(f.col->m_ptShapeCenter, 1000, 2100);
  ASSERT_EQ(f.col->GetPoly().NumVerts(), 4);
  ExpectPoint(f.col->GetPoly()[0], 700, 2300);
  ExpectPoint(f.col->GetPoly()[1], 700, 1900);
  ExpectPoint(f.col->GetPoly()[2], 1300, 1900);
  ExpectPoint(f.col->GetPoly()[3], 1300, 2300);

  double angle = 0;
  gePoint2d pos;
  f.col->GetTextPara(0, 1.05, angle, pos);  // 90° reads as is: 1.05 × 300 up the column's y, i.e. −x
  EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-9);
  ExpectPoint(pos, 1000 - 315, 2100);
}

TEST(JCColumn, LowerAndUpperPiers) {
  struct {
    int lower, b, h, height, v4, B, H;
  } cases[] = {{1, 800, 800, 400, 45, 1600, 1600},   // 800 + 2 × 400 / tan 45°
               {1, 800, 600, 300, 60, 1146, 946},    // 2 × 300 / tan 60° = 346.4
               {0, 800, 600, 300, 500, 800, 600}};
  for (const auto& c : cases) {
    JCColumnPierDef p;
    p.m_nB = c.b;
    p.m_nH = c.h;
    p.m_nHeight = c.height;
    p.m_nValue4 = c.v4;
    p.m_nLower = c.lower;
    EXPECT_EQ(p.GetB(), c.B);
    EXPECT_EQ(p.GetH(), c.H);
  }

  ColumnModel f;
  f.col->CalcuColumnCenterPos();
  gePolygon2d a, b;
  EXPECT_EQ(f.col->GetPierPoly(a, b), 0);
  EXPECT_EQ(f.col->GetPierDefPtr(), nullptr);
  f.AddPier(1, 800, 800, 400, 45);
  ASSERT_EQ(f.col->GetPierPoly(a, b), 1);
  ASSERT_EQ(a.NumVerts(), 4);
  EXPECT_NEAR(a.Area(), 1600.0 * 1600.0, 1e-3);
  for (int i = 0; i < 4; ++i) ExpectPoint(b[i], a[i].x, a[i].y);
  ExpectPoint(a[0], 1000 - 800, 2100 + 800);

  // Punching top of a lower pier grows by the column slab's thickness (main 600 + sub 300).
  for (double t : {600.0, 300.0}) {
    auto* raft = new JCRaft;
    raft->m_dThick = t;
    f.m.m_RaftArray.Add(raft);
  }
  auto* slab = new JCColumnSlab;
  slab->SetJCModel(&f.m);
  slab->m_nMainRaft = 0;
  slab->m_nSubRaft = 1;
  f.m.m_ColumnSlabArray.Add(slab);
  f.col->m_nColumnSlab = 0;
  gePolygon2d top;
  ASSERT_EQ(f.col->GetPierPunchTopPoly(top), 1);
  EXPECT_NEAR(top.Area(), (1600.0 + 1800) * (1600.0 + 1800), 1e-3);
}

TEST(JCColumn, RangeWithAndWithoutPier) {
  ColumnModel f;
  f.col->CalcuColumnCenterPos();
  gePolyCurve c;
  f.col->GetRange(c, 500, 0, 1);  // no pier: the section outline, the margin not applied
  gePolygon2d poly;
  c.AsPolygon(poly);
  EXPECT_NEAR(poly.Area(), 400.0 * 600.0, 1e-3);
  EXPECT_NEAR(poly.RectBound().left, 700, 1e-6);
  EXPECT_NEAR(poly.RectBound().top, 2300, 1e-6);

  f.AddPier(1, 800, 800, 400, 45);
  f.col->GetRange(c, 500, 0, 1);
  c.AsPolygon(poly);
  EXPECT_NEAR(poly.Area(), 2600.0 * 2600.0, 1e-3);
  EXPECT_NEAR(poly.RectBound().left, 1000 - 1300, 1e-6);
  f.col->GetRange(c, 0, 0, 0);  // pier left out
  c.AsPolygon(poly);
  EXPECT_NEAR(poly.Area(), 400.0 * 600.0, 1e-3);

  f.col->SetDefID(3);
  EXPECT_THROWS_CLASSLIB(f.col->GetDefPtr(), CInvalidArgException);
}

TEST(JCColumnSlab, ThicknessOfItsRafts) {
  JCBaseModel m;
  JCColumnSlab s;
  s.SetJCModel(&m);
  EXPECT_EQ(s.GetThick(), 0.0);
  EXPECT_EQ(s.GetThick(), 0.0);
  auto* raft = new JCRaft;
  raft->m_dThick = 600;
  raft->m_nParentID = -2;
  m.m_RaftArray.Add(raft);
  s.m_nMainRaft = 0;
  EXPECT_EQ(s.GetThick(), 600.0);
  EXPECT_EQ(s.GetThick(), 600.0);  // cached
  EXPECT_EQ(s.IsFsb(), 1);

  s.m_Sect1.m_fAsd1 = 1200;
  JCColumnSlab copy(s);
  s.m_Sect1.m_fAsd1 = 0;
  EXPECT_EQ(copy.m_Sect1.GetAsd(), 1200.0f);
  EXPECT_EQ(copy.GetJCModel(), nullptr);
  copy = copy;
  EXPECT_EQ(copy.m_dThick, 600.0);
}

TEST(JCColumnDef, PolygonTextOfAnyLength) {
  JCColumnDef d;
  double x = 0, y = 0, a = 0;
  EXPECT_EQ(d.GetShapeCenter(x, y, a), 0);  // empty text

  // 26, n = 1499, then the 1499 vertices of a circle of 5 m: 3000 values in all.
  std::wstring text = L"26,1499";
  const int n = 1499;
  for (int i = 0; i < n; ++i) {
    double t = 2 * std::numbers::pi * i / n;
    text += L"," + std::to_wstring(static_cast<int>(std::lround(5000 * std::cos(t)))) + L"," +
            std::to_wstring(static_cast<int>(std::lround(5000 * std::sin(t))));
  }
  d.SetPolyText(CString(text.c_str()));
  int count = 0;
  std::vector<int> values;
  d.AnalysisPoly(count, values);
  EXPECT_EQ(count, 3000);
  EXPECT_EQ(values[2999], static_cast<int>(std::lround(5000 * std::sin(2 * std::numbers::pi * 1498 / n))));
  EXPECT_EQ(d.GetShapeCenter(x, y, a), 1);
  d.SetGeColSect();
  EXPECT_NEAR(d.GetColSect().GetWidth(), 10000, 1);
}
