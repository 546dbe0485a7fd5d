// Column piers, their labels, the model information text, the slab-band range and the convex bound
// drawn into the drawing; the section shape of a value list; plate elevations on their polygons and
// grid lines inside a room.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "fea/JCFeaPlate.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "geometry/JCZivRoom.h"
#include "geometry/geShape.h"
#include "graphics/DrawingDatabase.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCColumnSlab.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "walk/JCBaseMap.h"

namespace {

// A 600 × 600 column at (6000, 6000), optionally with a pier (B × H 800, height 400, fourth value, lower).
struct PierColumn {
  explicit PierColumn(int fourth = -1, int lower = 0) {
    auto* n = new JCZivNode;
    n->SetPos(6000, 6000, 0);
    m.m_ZivNodeArray.Add(n);
    auto* def = new JCColumnDef;
    def->SetGeColSectEx(1, 600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    def->SetRectB(600);
    def->SetRectH(600);
    m.m_ColumnDefArray.Add(def);
    col = new JCColumn;
    col->SetJCModel(&m);
    col->SetIndex(0);
    col->SetZivNode(0);
    col->SetDefID(0);
    m.m_ColumnArray.Add(col);
    if (fourth >= 0) {
      pier = new JCColumnPierDef;
      pier->m_nB = pier->m_nH = 800;
      pier->m_nHeight = 400;
      pier->m_nValue4 = fourth;
      pier->m_nLower = lower;
      m.m_ColumnPierDefArray.Add(pier);
      col->SetPierDefID(0);
    }
    col->CalcuColumnCenterPos();
    drawing::Current().Reset();
    dc.SetJCModel(&m);
    dc.m_pLayer->Initialize();
  }
  int Tagged() const {
    int n = 0;
    for (const drawing::Entity& e : drawing::Current().entities) n += e.xdata.count(L"qz_ColumnPier") > 0;
    return n;
  }
  int Dashed() const {
    int n = 0;
    for (const drawing::Entity& e : drawing::Current().entities) n += e.lineType == dc.m_pLayer->m_hLayer[JCBaseLayer::kDashDot];
    return n;
  }
  std::vector<double> Widths() const {  // plan widths of the closed outlines, in drawing order
    std::vector<double> w;
    for (const drawing::Entity& e : drawing::Current().entities) {
      if (e.verts.size() < 4) continue;
      double lo = 1e30, hi = -1e30;
      for (const auto& v : e.verts) lo = std::min(lo, double(v.x)), hi = std::max(hi, double(v.x));
      w.push_back(hi - lo);
    }
    return w;
  }
  JCBaseModel m;
  JCColumn* col = nullptr;
  JCColumnPierDef* pier = nullptr;
  JCZiziRedave dc;
};

}  // namespace

TEST(JCColumnDraw, UpperAndLowerPiers) {
  {
    PierColumn f(900);  // upper pier, end height 900 against height 400: the corners are joined
    f.col->DrawColumnPier(&f.dc);
    EXPECT_EQ(f.Widths(), (std::vector<double>{600, 800}));  // the column plainly, then the pier
    EXPECT_EQ(f.Tagged(), 1 + 4);
    EXPECT_EQ(f.Dashed(), 0);
  }
  {
    PierColumn f(400);  // flat top: no corner lines
    f.col->DrawColumnPier(&f.dc);
    EXPECT_EQ(f.Tagged(), 1);
  }
  {
    PierColumn f(10, 1);  // lower pier of slope 10°, drawn as 15°: bottom 800 + 2 × 400 / tan 15°
    f.col->DrawColumnPier(&f.dc);
    EXPECT_EQ(f.pier->m_nValue4, 15);
    const double e = 2 * 400 / std::tan(15 * std::numbers::pi / 180);
    const std::vector<double> w = f.Widths();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NEAR(w[0], 800, 1e-9);
    EXPECT_NEAR(w[1], 800 + e, 1e-9);
    EXPECT_EQ(f.Tagged(), 2 + 4);
    EXPECT_EQ(f.Dashed(), 1 + 4);  // the top and the corner lines
  }
  {
    PierColumn f;
    f.col->DrawColumnPier(&f.dc);
    f.col->DrawColumnPierID(&f.dc);
    EXPECT_TRUE(drawing::Current().entities.empty());
  }
  PierColumn f(400, 0);
  f.col->DrawColumnPierID(&f.dc);
  ASSERT_EQ(drawing::Current().entities.size(), 1u);
  EXPECT_EQ(drawing::Current().entities[0].text, L"ZD-1");
}

TEST(JCColumnDraw, ModelInformationText) {
  struct Case {
    int mask;
    const wchar_t* text;
  } cases[] = {
      {2, L"\\PZ-1"},
      {4 | 8 | 16, L"\\P矩形 B*H 600*600mm\\Px轴角度: 90度\\P沿轴偏心: 100mm, 偏轴偏心: 0mm\\P下柱墩 长800mm 宽800mm 高400mm 坡角45度"},
      {1, nullptr},
  };
  for (const Case& c : cases) {
    PierColumn f(45, 1);
    f.col->SetAngle(std::numbers::pi / 2);
    f.col->m_dExInput = 100;
    f.col->m_dEyInput = 1e-9;
    f.dc.m_pPrinter->m_nLabelMask[7] = c.mask;
    f.dc.m_pPrinter->m_nDisplayMode = 101;
    f.col->Draw(&f.dc);
    const auto& ents = drawing::Current().entities;
    if (c.text == nullptr) {
      EXPECT_TRUE(ents.empty());
      continue;
    }
    ASSERT_EQ(ents.size(), 1u) << c.mask;
    EXPECT_EQ(ents[0].text, c.text);
    EXPECT_EQ(ents[0].align, 17);
    EXPECT_NEAR(ents[0].height, 0.4 * f.dc.m_dTextHeight, 1e-9);
    EXPECT_NEAR(ents[0].widthFactor, 0.7, 1e-9);
  }
}

TEST(JCColumnDraw, SlabBandRangeAndConvexBound) {
  PierColumn f(400);  // an upper pier of 800
  f.dc.m_pPrinter->m_nDisplayMode = 1006;
  f.col->Draw(&f.dc);  // no column slab: no range
  EXPECT_TRUE(drawing::Current().entities.empty());
  f.m.m_ColumnSlabArray.Add(new JCColumnSlab);
  f.col->m_nColumnSlab = 0;
  f.m.m_pCalPara->m_dSlabBandWidth = 1.0;  // m: half a metre around the 800 pier
  f.col->Draw(&f.dc);
  ASSERT_EQ(f.Widths(), (std::vector<double>{1800}));
  EXPECT_EQ(drawing::Current().entities[0].width, 1.0);

  drawing::Current().Reset();
  f.col->DrawColumnConVexBound(&f.dc);
  ASSERT_EQ(f.Widths(), (std::vector<double>{600}));  // the section alone
  EXPECT_EQ(drawing::Current().entities[0].color.GetValue(), huxColor::ColorCFG[12].GetValue());
}

TEST(JCColumnDef, ShapeOfAValueList) {
  geEncasedSteel steel;
  geShape* shape = nullptr;
  const int rect[] = {1, 400, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(JCColumnDef::GeShape(12, rect, shape, steel), 1);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Width(), 400, 1e-9);
  delete shape;
  const int polygon[] = {26, 3, 0, 0, 1000, 0, 0, 500};
  EXPECT_EQ(JCColumnDef::GeShape(8, polygon, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Height(), 500, 1e-9);
  delete shape;
  const int broken[] = {26, 9, 0, 0};  // too few coordinates: the 123 × 123 stand-in
  EXPECT_EQ(JCColumnDef::GeShape(4, broken, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(shape->Width(), 123, 1e-9);
  EXPECT_NEAR(shape->Height(), 123, 1e-9);
  delete shape;
}

TEST(JCBaseMap, PolygonTakesThePlatesBottomElevation) {
  JCBaseModel m;
  auto* poly = new JCZivPoly;
  m.m_ZivPolyArray.Add(poly);
  auto* plate = new JCFeaPlate;
  plate->SetJCModel(&m);
  plate->m_nPoly = 0;
  plate->m_dBotElev = -4.25;
  m.m_DetailFeaPlateArray.Add(plate);
  m.m_pBaseMap->InitMap_ZivPoly_FeaPlate();
  EXPECT_EQ(poly->m_dBotElev, -4.25);
  ASSERT_NE(m.m_pBaseMap->GetPolyPlates(poly, 0), nullptr);
}

TEST(JCZivRoom, GridLineInsideTheRoom) {
  JCBaseModel m;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {12000.0, 0.0}}) {
    auto* n = new JCZivNode;
    n->SetPos(x, y, 0);
    m.m_ZivNodeArray.Add(n);
  }
  JCZivRoom room;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {0.0, 6000.0}}) room.m_Poly.AddVertex(gePoint2d(x, y));
  struct Case {
    int a, b, inside;
  };
  for (Case c : {Case{0, 1, 1}, Case{1, 2, 1}, Case{1, 3, 0}}) {  // on the boundary counts; half outside not
    JCZivLine line;
    line.SetJCModel(&m);
    line.SetBgZivNode(c.a);
    line.SetEdZivNode(c.b);
    line.CalcuZivLinePos();
    EXPECT_EQ(IsGridLineInRoom(line, room), c.inside) << c.a << "-" << c.b;
  }
  JCZivLine unplaced;
  EXPECT_EQ(IsGridLineInRoom(unplaced, room), 0);
}
