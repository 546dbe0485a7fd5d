// Foundation beams, tie beams, strip footings and isolated footings: placement from the grid,
// sections, volumes, labels and tags, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ClassLibExpect.h"
#include "FootingModel.h"
#include "classlib/CException.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCSoilGDef.h"
#include "geometry/JCElemOnNode.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "members/JCColumn.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDiliangSlab.h"
#include "members/JCDujiLiang.h"
#include "geometry/JCZivRoom.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "model/JCCalPara.h"
#include "results/JCDiliangSect.h"
#include "results/JCDujiLiangSect.h"
#include "results/JCDujiResult.h"
#include "results/JCLaliangSect.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Entities of the drawing on a layer of the context.
std::vector<const drawing::Entity*> OnLayer(JCZiziRedave& dc, int handle) {
  std::vector<const drawing::Entity*> out;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.layer == dc.m_pLayer->m_hLayer[handle]) out.push_back(&e);
  return out;
}

int TagItem(const drawing::Entity& e, const wchar_t* name, int item) {
  auto it = e.xdata.find(name);
  if (it == e.xdata.end() || item >= it->second.GetSize()) return -99;
  return it->second[item].Int();
}

}  // namespace

TEST(JCDiliang, StraightBeamIsExtendedThenTurnedTowardsPlusX) {
  FootingModel f;
  const int a = f.Node(5000, 0), b = f.Node(0, 0);
  JCDiliang* d = f.Beam(f.Line(a, b), f.BeamDef(500, 1000, 500, 0, 0), 100, 0);
  // Extended 100 beyond (5000, 0) first, then reversed: nodes and extensions swap.
  EXPECT_NEAR(d->GetLine().Point1().x, 0, 1e-9);
  EXPECT_NEAR(d->GetLine().Point2().x, 5100, 1e-9);
  EXPECT_NEAR(d->GetCenter().x, 2550, 1e-9);
  EXPECT_NEAR(d->GetCenter().y, 0, 1e-9);
  EXPECT_EQ(d->m_nBgNode, b);
  EXPECT_EQ(d->m_nEdNode, a);
  EXPECT_EQ(d->m_dExtL, 0);
  EXPECT_EQ(d->m_dExtR, 100);
  EXPECT_NEAR(d->GetDiliangLen(), 5100, 1e-9);

  // Ends 0.5 apart in x count as vertical: the beam runs towards +y.
  JCDiliang* v = f.Beam(f.Line(f.Node(0, 6000), f.Node(0.5, 0)), 0);
  EXPECT_LT(v->GetLine().Point1().y, v->GetLine().Point2().y);

  // Offset 100 to the left of the travel direction (0, 0) → (6000, 0).
  JCDiliang* e = f.Beam(f.Line(f.Node(0, 0), f.Node(6000, 0)), 0, 0, 0, 100);
  EXPECT_NEAR(e->GetCenter().y, 100, 1e-9);
}

TEST(JCDiliang, CounterClockwiseArcIsReversed) {
  FootingModel f;
  const int c = f.Node(0, 0), a = f.Node(3000, 0), b = f.Node(0, 3000);
  JCDiliang* d = f.Beam(f.Line(a, b, c), 0, 200, 0);
  EXPECT_EQ(d->IsCircle(), 1);
  EXPECT_TRUE(d->GetArc().IsClockwise());
  EXPECT_EQ(d->m_nBgNode, b);
  EXPECT_EQ(d->m_dExtR, 200);  // swapped, never applied to an arc
  EXPECT_NEAR(d->GetDiliangLen(), 3000 * kPi / 2, 1e-6);
  EXPECT_NEAR(d->GetCenter().x, 3000 / std::sqrt(2.0), 1e-6);
}

TEST(JCDiliang, HaunchTexts) {
  const struct {
    const wchar_t* text;
    int records;
    bool raises;
  } cases[] = {
      {L"1,0,500,300,200,0,0,0,", 1, false},
      {L"1,0,500,300,200,0,0,0", 1, false},
      {L"1,0,500,300,200,0,0,0,2,1,400,600,700,400,600,700,", 2, false},
      {L"1,0,500,300,200,0,0,0,2,1,400,600,700,400,600,700,9,9,9,9,", 2, false},
      {L"1,0,500,300,200,0,0,0,2,1,400,600,", 1, true},  // the second record runs out
      {L"1,0,500,", 0, true},
      {L"", 0, false},
  };
  for (const auto& c : cases) {
    JCDiliang d;
    d.SetStrY(L"5,5,5,5,5,5,5,5,");
    bool raised = false;
    try {
      d.SetStrY(c.text);
    } catch (CInvalidArgException* e) {
      e->Delete();
      raised = true;
    }
    EXPECT_EQ(raised, c.raises);
    EXPECT_EQ(d.m_lstHaunch.GetCount(), c.records);
  }
  JCDiliang d;
  d.SetStrY(L"1,0,500,300,200,0,0,0,2,1,400,600,700,450,650,750,");
  const DiliangHaunch& h = d.m_lstHaunch.GetTail();
  EXPECT_EQ(h.nNode, 2);
  EXPECT_EQ(h.nKind, 1);
  EXPECT_EQ(h.nLen2, 450);
  EXPECT_EQ(h.nSize2b, 750);
  EXPECT_EQ(d.m_lstHaunch.GetHead().nSize1a, 300);
}

TEST(JCDiliangDef, InvertedTeeArea) {
  JCDiliangDef d;
  d.SetZiv_CalPara(500, 1000, 2000, 400, 250, 0);
  // Rib 500 × 1000 plus two wings 750 wide of mean thickness (400 + 250)/2.
  EXPECT_DOUBLE_EQ(d.GetA(), 500.0 * 1000 + 2 * 750 * 325);
  EXPECT_DOUBLE_EQ(d.GetA(), 987500);
  EXPECT_DOUBLE_EQ(d.GetEqualH(), 987500.0 / 2000);
  EXPECT_EQ(d.HaveFlange(), 1);
  d.SetZiv_CalPara(500, 1000, 2000, 400, 250, 150);  // a rib off centre keeps the area
  EXPECT_DOUBLE_EQ(d.GetA(), 987500);

  JCDiliangDef copy(d);
  EXPECT_EQ(copy.bb, 2000);
  EXPECT_EQ(copy.GetA(), 0);  // the area is not copied
  EXPECT_EQ(copy.m_nIndex, -1);

  JCDiliangDef rect;
  rect.SetZiv_CalPara(500, 800, 500, 0, 0, 0);
  EXPECT_EQ(rect.HaveFlange(), 0);
  JCDiliangDef none;
  EXPECT_DOUBLE_EQ(none.GetEqualH(), 0.0);  // divided by 1, not by 0
}

TEST(JCDiliang, RibAndFlangePartsOfTheBottomSteel) {
  FootingModel f;
  JCDiliang* d = f.Beam(f.Line(f.Node(0, 0), f.Node(6000, 0)), f.BeamDef(500, 1000, 2000, 400, 250));
  EXPECT_DOUBLE_EQ(d->GetDefB(), 2000);
  EXPECT_DOUBLE_EQ(d->GetDefH(), 1000);
  // Rib 500 000 mm², wings 487 500 mm²; ρ 0.002 gives ρ·Aw 1000 and ρ·Af 975.
  for (JCDiliangSect* s : d->m_pSect) s->RsdCal = 0.002f;
  d->m_pSect[0]->Asd = 1500;
  d->m_pSect[1]->Asd = 800;
  d->m_pSect[1]->Md = 200;
  d->m_pSect[2]->AsdU = 800;
  double web[9], flange[9];
  d->GetAsd_Fb_Yy(web, flange);
  EXPECT_DOUBLE_EQ(web[0], 1500);
  EXPECT_NEAR(flange[0], 975, 1e-3);
  EXPECT_NEAR(web[1], 1000, 1e-3);
  EXPECT_NEAR(flange[1], 975, 1e-3);
  EXPECT_DOUBLE_EQ(web[2], 800);
  EXPECT_EQ(flange[2], 0);
  d->GetRsd_Fb_Yy(web, flange);
  EXPECT_NEAR(web[0], 0.003, 1e-9);
  EXPECT_NEAR(flange[0], 0.002, 1e-9);
  EXPECT_NEAR(web[2], 0.0016, 1e-9);

  f.m.m_pCalPara->m_dDiliangFlangeRsMin = 0.003;  // a minimum of its own replaces ρ on the wings
  d->GetAsd_Fb_Yy(web, flange);
  EXPECT_NEAR(flange[0], 0.003 * 487500, 1e-6);
}

TEST(JCDiliang, SoilWeightSlabAndCopies) {
  FootingModel f;
  JCDiliang* d = f.Beam(f.Line(f.Node(0, 0), f.Node(6000, 0)), f.BeamDef(500, 1000, 2000, 400, 250));
  d->m_dSoilG = 12;
  d->m_nSoilGID = 7;
  EXPECT_EQ(d->GetSoilG(), 12);  // no attribute 7
  auto* soil = new JCSoilGDef;
  soil->m_nID = 7;
  soil->m_dValue = 18;
  f.m.m_mapSoilGDef.SetAt(7, soil);
  EXPECT_EQ(d->GetSoilG(), 18);
  EXPECT_EQ(d->GetDiliangSlabPtr(), nullptr);
  d->m_nSlabIndex = 3;
  EXPECT_EQ(d->GetDiliangSlabPtr(), nullptr);

  d->m_pSect[4]->Asd = 700;
  JCDiliang* copy = static_cast<JCDiliang*>(d->clone());
  EXPECT_NEAR(copy->GetCenter().x, 3000, 1e-9);
  EXPECT_EQ(copy->m_nBgNode, -1);
  EXPECT_EQ(copy->m_pSect[4]->Asd, 0);
  EXPECT_NE(copy->m_pResult, d->m_pResult);
  delete copy;
  EXPECT_EQ(d->m_pSect[4]->Asd, 700);

  d->m_nZivLine = 9;  // a bad grid line leaves the axis
  EXPECT_THROWS_CLASSLIB(d->CalcuDiliangPos(), CInvalidArgException);
  EXPECT_NEAR(d->GetCenter().x, 3000, 1e-9);
}

TEST(JCFeaBeam, LoadsOfItsFoundationBeam) {
  FootingModel f;
  JCDiliang* d = f.Beam(f.Line(f.Node(0, 0), f.Node(6000, 0)), f.BeamDef(500, 1000, 2000, 400, 250));
  d->m_dSoilG = 18;  // kPa
  d->m_dBaseG = 24.7;
  JCFeaBeam e;
  e.SetJCModel(&f.m);
  gePoint2d p1(0, 0), p2(1000, 0);
  e.SetLine(p1, p2);
  e.m_nDiliang = 0;
  e.CalcuGemoPara();
  EXPECT_EQ(e.m_dWidth, 2000);  // the flange width
  EXPECT_DOUBLE_EQ(e.GetDefA(), 987500);
  EXPECT_DOUBLE_EQ(e.GetDefH(), 1000);
  EXPECT_DOUBLE_EQ(e.GetSoilGLoad(), 2.0 * 18);  // 2 m × 18 kPa
  EXPECT_DOUBLE_EQ(e.GetBaseGLoad(), 24.7);
  const struct {
    int flags;
    double q;
  } cases[] = {{0, 0}, {0x1, 0}, {0x2, 24.7}, {0x4, 36}, {0x6, 60.7}, {0x7F, 60.7}};
  for (const auto& c : cases) EXPECT_NEAR(e.AutoCalcuLoad(c.flags), c.q, 1e-12) << c.flags;
  e.m_nDiliang = -1;
  for (double v : {e.GetDefA(), e.GetDefH(), e.GetBaseGLoad(), e.GetSoilGLoad(), e.AutoCalcuLoad(0x6)}) EXPECT_EQ(v, 0);
}

TEST(JCDiliangMacro, ContinuousBeamOverTwoSegmentsAndItsScope) {
  FootingModel f;
  const int a = f.Node(0, 0), b = f.Node(6000, 0), c = f.Node(12000, 0);
  f.Beam(f.Line(a, b), 0);
  f.Beam(f.Line(b, c), 0)->m_bInFsb = 1;
  JCDiliangMacro macro;
  macro.SetJCModel(&f.m);
  macro.m_nIndex = 0;
  macro.m_arrDiliang.Add(0);
  macro.m_arrDiliang.Add(1);
  macro.m_dStartRatio = 0.5;
  macro.m_dEndRatio = 0.5;
  macro.CalcuPostion();
  EXPECT_EQ(macro.m_bArc, 0);
  EXPECT_NEAR(macro.m_line.Point1().x, 3000, 1e-9);
  EXPECT_NEAR(macro.m_line.Point2().x, 9000, 1e-9);
  EXPECT_NEAR(macro.m_ptCenter.x, 6000, 1e-9);
  EXPECT_NEAR(macro.GetDLMacroLen(), 6000, 1e-9);
  EXPECT_EQ(macro.InFsb(), 1);

  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bDiliang = dc.m_pPrinter->m_bDiliangID = 1;
  for (int scope : {0, 1, 2}) {
    drawing::Current().entities.clear();
    dc.m_pPrinter->m_nModelScope = scope;
    macro.Draw(&dc);
    EXPECT_EQ(OnLayer(dc, JCBaseLayer::kDiliang).size(), scope == 0 ? 0u : 2u) << scope;
  }
  const auto drawn = OnLayer(dc, JCBaseLayer::kDiliang);
  EXPECT_EQ(TagItem(*drawn[0], L"qz_DiliangMacro", 0), 0);
  EXPECT_EQ(drawn[1]->text, L"JL-1");

  JCDiliangMacro empty;
  empty.SetJCModel(&f.m);
  empty.m_bArc = 1;
  EXPECT_THROWS_CLASSLIB(empty.CalcuPostion(), CInvalidArgException);
  EXPECT_EQ(empty.m_bArc, 0);

  JCDiliangSlab slab;
  slab.SetJCModel(&f.m);
  slab.m_nDiliang = 1;
  EXPECT_EQ(slab.GetDiliangPtr(), f.m.m_DiliangArray.GetAt(1));
}

TEST(JCLaliang, KeepsItsDirectionAndMeasuresArcs) {
  FootingModel f;
  const int a = f.Node(6000, 0), b = f.Node(0, 0);
  JCLaliang* t = f.TieBeam(f.Line(a, b));
  EXPECT_NEAR(t->GetLine().Point1().x, 6000, 1e-9);
  EXPECT_NEAR(t->GetLine().Point2().x, 0, 1e-9);
  EXPECT_EQ(t->m_nBgNode, a);
  EXPECT_NEAR(t->GetCenter().x, 3000, 1e-9);
  EXPECT_NEAR(t->GetLaliangLen(), 6000, 1e-9);

  // Half circle of radius 3000: π × 3000 along the beam, not the 6000 chord.
  JCLaliang* arc = f.TieBeam(f.Line(f.Node(3000, 0), f.Node(-3000, 0), b));
  EXPECT_EQ(arc->IsCircle(), 1);
  EXPECT_NEAR(arc->GetLine().Length(), 6000, 1e-6);
  EXPECT_NEAR(arc->GetLaliangLen(), 9424.778, 1e-3);
  EXPECT_NEAR(arc->GetCenter().y, 3000, 1e-6);

  t->m_nZivLine = -1;
  EXPECT_THROWS_CLASSLIB(t->CalcuLaliangPos(), CInvalidArgException);
  EXPECT_NEAR(t->GetCenter().x, 3000, 1e-9);

  t->m_pSect[2]->Asv1 = 100;
  JCLaliang* copy = static_cast<JCLaliang*>(t->clone());
  EXPECT_EQ(copy->m_pSect[2]->Asv1, 0);
  EXPECT_EQ(copy->m_dAddDead, 0);
  delete copy;
  EXPECT_EQ(t->m_pSect[2]->Asv1, 100);

  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bLaliang = dc.m_pPrinter->m_bLaliangID = 1;
  arc->Draw(&dc);
  const auto axis = OnLayer(dc, JCBaseLayer::kLaliang);
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_EQ(axis[0]->kind, huxEntityKind::Arc);
  EXPECT_EQ(TagItem(*axis[0], L"qz_Laliang", 0), 1);
  const auto label = OnLayer(dc, JCBaseLayer::kLaliangLabel);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->text, L"LL-2");
}

TEST(JCTiaoji, EccentricityOfTheWallAndTheFootingUnderTwoWalls) {
  FootingModel f;
  const int a = f.Node(0, 0), b = f.Node(6000, 0), c = f.Node(6000, 1000), d = f.Node(0, 1000);
  const int wallLine = f.Line(a, b), plainLine = f.Line(d, c), second = f.Line(c, d);
  auto* def = new JCTiaojiDef;
  def->b = 1200;
  def->h = 300;
  def->m_nKind = 2;
  f.m.m_TiaojiDefArray.Add(def);
  auto* wall = new JCShearWall;
  wall->Set_ec(100);
  f.m.m_ShearWallArray.Add(wall);
  f.m.m_ZivLineArray.GetAt(wallLine)->AddWallToGrid(0);

  JCTiaoji* onWall = f.Strip(wallLine, 50, 0);
  EXPECT_DOUBLE_EQ(onWall->GetEc2ZivLine(), 150);
  EXPECT_NEAR(onWall->GetCenter().y, 150, 1e-9);
  JCTiaoji* plain = f.Strip(plainLine, 50, 0);
  EXPECT_DOUBLE_EQ(plain->GetEc2ZivLine(), 50);
  plain->m_nZivLine = 99;
  EXPECT_DOUBLE_EQ(plain->GetEc2ZivLine(), 50);  // never raises

  JCTiaoji two;  // not yet placed: no base area
  two.SetJCModel(&f.m);
  two.m_nDefIndex = 0;
  EXPECT_EQ(two.CalcuBaseArea(), 0);

  JCTiaoji* t = f.Strip(wallLine, 0, 0, second);  // second wall line runs (6000, 1000) → (0, 1000)
  const gePolygon2d& p = t->GetPoly();
  ASSERT_EQ(p.NumVerts(), 4);
  const double expect[4][2] = {{0, 0}, {6000, 0}, {6000, 1000}, {0, 1000}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p[i].x, expect[i][0], 1e-9) << i;
    EXPECT_NEAR(p[i].y, expect[i][1], 1e-9) << i;
  }
  EXPECT_NEAR(t->GetLine().Point1().y, 500, 1e-9);
  EXPECT_NEAR(t->GetLine().Point2().x, 6000, 1e-9);
  EXPECT_NEAR(t->GetCenter().x, 3000, 1e-9);
  EXPECT_NEAR(t->GetCenter().y, 500, 1e-9);
  EXPECT_DOUBLE_EQ(t->CalcuBaseArea(), 1200.0 * 6000);

  JCTiaoji* back = f.Strip(f.Line(b, a), 0, 0);  // runs towards −x and stays so
  EXPECT_NEAR(back->GetLine().Point1().x, 6000, 1e-9);

  EXPECT_DOUBLE_EQ(def->GetCutArea(), 360000);
  CString text = L"kept";
  def->GetZuofa(text);
  EXPECT_EQ(text, L"钢筋混凝土基础");
  def->m_nKind = 8;
  text = L"kept";
  def->GetZuofa(text);
  EXPECT_EQ(text, L"kept");
  CStringA narrow = "x";
  def->GetZuofaA(narrow);
  EXPECT_TRUE(narrow.IsEmpty());

  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bTiaoji = dc.m_pPrinter->m_bTiaojiID = 1;
  def->bw1 = def->bw2 = 200;
  def->wSpace = 800;
  t->Draw(&dc);
  const auto body = OnLayer(dc, JCBaseLayer::kTiaoji);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_TRUE(body[0]->closed);
  EXPECT_EQ(TagItem(*body[0], L"qz_Tiaoji", 0), t->m_nNumber);
  const auto label = OnLayer(dc, JCBaseLayer::kTiaojiLabel);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->text, L"TJ-3");
  // Half of 200/2 + 800 + 200/2 to the left of the axis.
  EXPECT_NEAR(label[0]->pts[0].y, 1000, 1e-9);
}

TEST(JCDujiDef, VolumesEqualHeightAndSections) {
  FootingModel f;
  f.m.m_pCalPara->nBHC0 = 40;
  const struct {
    int kind;
    double volume, equalH;
    int conical;
  } cases[] = {
      {2, 1.5e9, 375, 0},  // 2000 × 2000 × 300 + 1000 × 1000 × 300
      {0, 1.9e9, 475, 1},  // 1.2e9 + 300/3 × (4e6 + 1e6 + √(4e6 × 1e6))
      {9, 1.5e9, 375, 0},
  };
  for (const auto& c : cases) {
    const JCDujiDef* d = f.m.m_DujiDefArray.GetAt(f.FootingDef(c.kind, {{2000, 2000, 300}, {1000, 1000, 300}}));
    EXPECT_DOUBLE_EQ(d->GetTotH(), 600);
    EXPECT_NEAR(d->GetVolumn(), c.volume, 1e-3) << c.kind;
    EXPECT_NEAR(d->GetEqualH(), c.equalH, 1e-9) << c.kind;
    EXPECT_EQ(d->Step2IsConical(), c.conical);
  }
  double area = 0, width = 0, h0 = 0;
  f.m.m_DujiDefArray.GetAt(1)->CalcuSecMxPara(2, area, width, h0);
  EXPECT_DOUBLE_EQ(area, 2000.0 * 300 + (2000.0 + 1000) * 300 / 2);
  EXPECT_DOUBLE_EQ(h0, 550);
  EXPECT_NEAR(width, (1.05e6 - 50 * 2000) / 550, 1e-9);

  const JCDujiDef* one = f.m.m_DujiDefArray.GetAt(f.FootingDef(0, {{2400, 1800, 450}}));
  EXPECT_DOUBLE_EQ(one->GetEqualH(), 450);
  EXPECT_EQ(one->Step2IsConical(), 0);

  CString text;
  f.m.m_DujiDefArray.GetAt(0)->GetZuofa(text);
  EXPECT_EQ(text, L"阶形现浇");
  f.m.m_DujiDefArray.GetAt(2)->GetZuofa_EN(text);
  EXPECT_EQ(text, L"Four Columns & Two Beams");
}

TEST(JCDuji, PlacementOnAColumnBeamsAndLabel) {
  FootingModel f;
  const int node = f.Node(1000, 2000);
  auto* col = new JCColumn;  // a column turned 30° standing on the node
  col->SetAngle(kPi / 6);
  col->SetCenterPos(1000, 2000);
  f.m.m_ColumnArray.Add(col);
  f.m.m_ZivNodeArray.GetAt(node)->AddColumnToNode(0);
  JCDuji* turned = f.Footing(node, f.FootingDef(2, {{3000, 1200, 500}}), kPi / 12);
  EXPECT_NEAR(turned->m_dAngle, kPi / 4, 1e-12);
  EXPECT_NEAR(turned->GetCenter().x, 1000, 1e-9);
  EXPECT_NEAR(turned->GetPoly()[0].x, 1000 + 1500 * std::cos(kPi / 4) - 600 * std::sin(kPi / 4), 1e-9);
  // A column centre 100 right of the node: the footing centres on the column and keeps that offset
  // in its own turned frame, R(−45°) × (100, 0).
  col->SetCenterPos(1100, 2000);
  turned->m_dAngle = kPi / 12;
  turned->CalcuDujiPos();
  EXPECT_NEAR(turned->GetCenter().x, 1100, 1e-9);
  EXPECT_NEAR(turned->m_dEx, 100 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(turned->m_dEy, -100 / std::sqrt(2.0), 1e-9);

  const int def8 = f.FootingDef(8, {{3000, 1200, 600}});
  f.m.m_DujiDefArray.GetAt(def8)->lBeamBearing = 1;
  f.m.m_DujiDefArray.GetAt(def8)->lBeamB1 = 400;
  f.m.m_DujiDefArray.GetAt(def8)->lBeamH1 = 800;
  JCDuji* beam = f.Footing(f.Node(0, 0), def8);
  ASSERT_NE(beam->m_pDujiLiang, nullptr);
  EXPECT_EQ(beam->m_pDujiLiang->m_nBeam, 1);
  EXPECT_NEAR(beam->m_pDujiLiang->m_line1.Point1().x, 0, 1e-9);
  EXPECT_NEAR(beam->m_pDujiLiang->m_line1.Point1().y, -600, 1e-9);
  EXPECT_NEAR(beam->m_pDujiLiang->m_line1.Point2().y, 600, 1e-9);
  beam->m_pDujiLiang->m_pSect1[1]->SetF(22, 100);  // Asv1 100 at spacing 200: 0.5, over b 400
  EXPECT_NEAR(beam->m_pDujiLiang->GetBeam1_Rsv(), 0.5f / 400, 1e-9);
  JCDujiLiang beamCopy(*beam->m_pDujiLiang);
  EXPECT_NE(beamCopy.m_pSect1[1], beam->m_pDujiLiang->m_pSect1[1]);
  EXPECT_EQ(beamCopy.m_pSect1[1]->F(22), 100);

  JCDuji* clone = static_cast<JCDuji*>(beam->clone());
  EXPECT_EQ(clone->m_pDujiLiang, nullptr);
  EXPECT_EQ(clone->GetPoly().NumVerts(), 4);
  delete clone;

  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bDuji = dc.m_pPrinter->m_bDujiID = 1;
  beam->Draw(&dc);
  const auto label = OnLayer(dc, JCBaseLayer::kDujiLabel);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->text, L"DJ-2");
  EXPECT_NEAR(label[0]->pts[0].x, 1500, 1e-9);  // the outline's fourth vertex (s/2, −b/2)
  EXPECT_NEAR(label[0]->pts[0].y, -600, 1e-9);
  const auto beams = OnLayer(dc, JCBaseLayer::kDiliang);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(TagItem(*beams[0], L"qz_DujiLiang_L", 1), 400);
  EXPECT_EQ(TagItem(*OnLayer(dc, JCBaseLayer::kDuji)[0], L"qz_DujiLiang", 0), 1);

  drawing::Current().entities.clear();  // a half-turned footing is labelled at its second vertex
  JCDuji* half = f.Footing(f.Node(0, 0), def8 - 1, kPi);
  half->DrawID(&dc);
  EXPECT_NEAR(OnLayer(dc, JCBaseLayer::kDujiLabel)[0]->pts[0].x, half->GetPoly()[1].x, 1e-9);

  drawing::Current().entities.clear();
  dc.m_pPrinter->m_nFeaDujiFilter = 2;  // finite-element footings only
  beam->Draw(&dc);
  EXPECT_TRUE(drawing::Current().entities.empty());
  beam->m_pResult->m_nFea = 1;
  beam->Draw(&dc);
  EXPECT_FALSE(drawing::Current().entities.empty());
}

TEST(JCDuji, TaperedStepsAreDrawnWithTheirSlopeLines) {
  FootingModel f;
  JCDuji* d = f.Footing(f.Node(0, 0), f.FootingDef(0, {{2000, 2000, 300}, {1000, 1000, 300}, {600, 600, 200}}));
  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bDuji = 1;
  d->Draw(&dc);
  // Outline, step 1, four slope lines, step 2; every one tagged with the footing.
  const auto body = OnLayer(dc, JCBaseLayer::kDuji);
  ASSERT_EQ(body.size(), 7u);
  int lines = 0;
  for (const drawing::Entity* e : body) {
    EXPECT_EQ(TagItem(*e, L"qz_Duji", 0), 0);
    lines += e->kind == huxEntityKind::Line;
  }
  EXPECT_EQ(lines, 4);
  gePolygon2d step;
  d->GetBoundPlyGon(2, step);
  EXPECT_NEAR(step[0].x, 300, 1e-9);
  gePolygon2d untouched;
  d->GetBoundPlyGon(3, untouched);
  EXPECT_EQ(untouched.NumVerts(), 0);
}

// Every drawn entity that carries a tag carries its own member's: a raft's outline and label and a
// room's outline are tagged on themselves, not on the entity added before them.
TEST(MemberTags, OutlinesAndLabelsCarryTheirOwnTags) {
  FootingModel f;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {0.0, 6000.0}}) f.Node(x, y);
  auto* raft = new JCRaft;
  raft->SetJCModel(&f.m);
  raft->SetIndex(0);
  raft->m_nParentID = -1;
  double pts[][2] = {{-500, -500}, {6500, -500}, {6500, 6500}, {-500, 6500}};
  raft->SetPosArray(pts, 4);
  raft->CalcuZivPara();
  f.m.m_RaftArray.Add(raft);
  auto* room = new JCZivRoom;
  room->SetJCModel(&f.m);
  room->m_nIndex = 0;
  for (int n : {0, 1, 2, 3}) room->m_aNodes.Add(n);
  room->CalcuPos();
  f.m.m_ZivRoomArray.Add(room);

  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->m_bRaft = dc.m_pPrinter->m_bRaftID = dc.m_pPrinter->m_bZivRoom = 1;
  dc.m_pPrinter->m_nModelScope = 2;
  GraphicFunc::AddPoint2d(0, 0);  // an entity before them that nobody tags
  raft->Draw(&dc);
  room->Draw(&dc);
  const auto& e = drawing::Current().entities;
  ASSERT_GE(e.size(), 4u);
  EXPECT_TRUE(e[0].xdata.empty());
  EXPECT_EQ(e[1].kind, huxEntityKind::PolyCurve2d);
  EXPECT_EQ(TagItem(e[1], L"qz_Raft", 0), 0);
  EXPECT_EQ(e[2].text, L"FB-1");
  EXPECT_EQ(TagItem(e[2], L"qz_Raft", 0), 0);
  EXPECT_EQ(TagItem(e[3], L"qz_ZivRoom", 0), 0);
}

// Local axes at the mid point, length 200: straight x (d.y, −d.x)/|d|, y d/|d|; on an arc
// x (cos θ, sin θ), y (−sin θ, cos θ) with θ the arc's direction there.
TEST(LineMembers, LocalAxesByTheirMaskBit) {
  FootingModel f;
  const int o = f.Node(0, 0);
  JCDiliang* beam = f.Beam(f.Line(o, f.Node(6000, 0)), 0);
  JCLaliang* tie = f.TieBeam(f.Line(f.Node(3000, 0), f.Node(-3000, 0), o));  // counter-clockwise half circle
  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_bDrawLocalSystem = 1;
  const struct {
    const char* what;
    std::uint16_t mask;
    double x[2], y[2];
  } cases[] = {
      {"beam", 0x10, {3000, -200}, {3200, 0}},
      {"tie beam", 0x20, {-200, 3000}, {0, 2800}},
      {"beam, other bit", 0x20, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    drawing::Current().entities.clear();
    dc.m_nLocalSystemMask = c.mask;
    if (c.what[0] == 'b')
      beam->DrawDiliang(&dc);
    else
      tie->DrawLaliang(&dc);
    const auto& e = drawing::Current().entities;
    if (c.x[0] == 0 && c.x[1] == 0) {
      EXPECT_EQ(e.size(), 1u) << c.what;  // the axis alone
      continue;
    }
    ASSERT_EQ(e.size(), 7u) << c.what;  // axis, then each local axis with its two arrow strokes
    EXPECT_NEAR(e[1].pts[1].x, c.x[0], 1e-6) << c.what;
    EXPECT_NEAR(e[1].pts[1].y, c.x[1], 1e-6) << c.what;
    EXPECT_NEAR(e[4].pts[1].x, c.y[0], 1e-6) << c.what;
    EXPECT_NEAR(e[4].pts[1].y, c.y[1], 1e-6) << c.what;
  }
}
