// Finite-element data: material and plate-load records, plate geometry and the surface-load
// precedence (definition, then slab group, then the plate's own value).
#include <gtest/gtest.h>

#include <memory>

#include "ClassLibExpect.h"
#include "datamodel/ArchiveBytes.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "fea/JCMaterial.h"
#include "fea/JCPlateLoadDef.h"
#include "fea/JCSlabGroup.h"
#include "fea/JCSoilGDef.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/JCRaftHjd.h"
#include "model/JCBaseModel.h"

// The record holds two four-byte integers and five doubles, 8 + 40 = 48 bytes. The owning model is
// not part of it: back is given its owner before loading and still has it afterwards.
TEST(JCMaterial, ArchiveRecordCopyAndConcreteModulus) {
  JCMaterial m;
  m.SetIndex(3);
  m.SetType(3);
  // One call with the concrete grade sets both the modulus and the Poisson ratio of 0.2 checked
  // below.
  m.SetE_Miu(30);  // GB 50010-2010 Table 4.1.5: C30 Ec = 3.00e4 N/mm²
  EXPECT_NEAR(m.GetE(), 3.00e4, 1e-6);
  EXPECT_EQ(m.GetMiu(), 0.2);
  m.SetWeight(25);
  m.SetMass(2.5);
  m.SetHeat(1.5);
  ArchiveBytes io;
  std::string bytes = io.Store(m);
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes.substr(0, 16), ArchiveBytes::I32(3) + ArchiveBytes::I32(3) + ArchiveBytes::F64(m.GetE()));
  EXPECT_EQ(bytes.substr(16), ArchiveBytes::F64(0.2) + ArchiveBytes::F64(25) + ArchiveBytes::F64(2.5) +
                                  ArchiveBytes::F64(1.5));
  JCBaseModel owner;
  JCMaterial back;
  back.SetJCModel(&owner);
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.GetIndex(), 3);
  EXPECT_EQ(back.GetType(), 3.0);
  EXPECT_EQ(back.GetE(), m.GetE());
  EXPECT_EQ(back.GetHeat(), 1.5);
  EXPECT_EQ(back.GetJCModel(), &owner);
  EXPECT_TRUE(io.Load(bytes.substr(0, 47), back));

  JCMaterial target;
  target.SetJCModel(&owner);
  // m was never given an owner, so an assignment that copied the pointer too would lose the one
  // set on target.
  target = m;  // values copied, owner kept
  EXPECT_EQ(target.GetWeight(), 25);
  EXPECT_EQ(target.GetJCModel(), &owner);
  std::unique_ptr<JCMaterial> c(static_cast<JCMaterial*>(back.clone()));
  EXPECT_EQ(c->GetJCModel(), nullptr);
  EXPECT_EQ(c->GetMass(), 2.5);
}

TEST(JCPlateLoadDef, ArchiveRecordNamesAndCopies) {
  JCPlateLoadDef d;
  d.m_nID = 1250;
  d.m_nType = 3;
  d.m_dValue = 30;
  d.m_nFlag = 7;
  ArchiveBytes io;
  std::string bytes = io.Store(d);
  // The flag comes after the double, which makes the record 4 + 4 + 8 + 4 = 20 bytes.
  EXPECT_EQ(bytes, ArchiveBytes::I32(1250) + ArchiveBytes::I32(3) + ArchiveBytes::F64(30) + ArchiveBytes::I32(7));
  JCPlateLoadDef back;
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.m_nID, 1250);
  EXPECT_EQ(back.m_nFlag, 7);

  const wchar_t* names[] = {L"恒载", L"活载", L"水浮力(低)", L"水浮力(高)", L"人防"};
  CString s;
  for (int t = 0; t < 5; ++t) {
    d.m_nType = t;
    d.GetTypeName(s);
    EXPECT_STREQ(s.GetString(), names[t]);
  }
  // Type 5 lies past the five named kinds and gets the same name as type 4.
  d.m_nType = 5;
  d.GetTypeName(s);
  EXPECT_STREQ(s.GetString(), L"人防");

  JCPlateLoadDef t;
  // Assignment leaves t at its default id of -1; only clone() below carries the values over.
  t = d;
  EXPECT_EQ(t.m_nID, -1);
  std::unique_ptr<JCPlateLoadDef> c(static_cast<JCPlateLoadDef*>(d.clone()));
  EXPECT_EQ(c->m_nID, 1250);
  EXPECT_EQ(c->m_dValue, 30);
}

TEST(JCFeaPlate, AreaAndCentroidByFan) {
  JCFeaPlate p;
  // Split from the first corner, this gives triangles of 1.5e6 and 3.0e6 with centroids at x =
  // 2000 and x = 1000. Weighted by area, x = (1.5e6 × 2000 + 3.0e6 × 1000) / 4.5e6 = 1333.3.
  double trapezoid[][2] = {{0, 0}, {3000, 0}, {3000, 1000}, {0, 2000}};
  p.SetPosArray(trapezoid, 4);
  p.CalcuGemoPara();
  // Trapezoid with vertical sides 2000 and 1000 over 3000: A = 4.5e6, x̄ = L(h1 + 2h2) / 3(h1 + h2),
  // ȳ = (h1² + h1h2 + h2²) / 3(h1 + h2).
  EXPECT_NEAR(p.m_dArea, 4.5e6, 1e-6);
  EXPECT_NEAR(p.m_ptCenter.x, 3000.0 * 4000 / 9000, 1e-9);
  EXPECT_NEAR(p.m_ptCenter.y, 7e6 / 9000, 1e-9);

  // Two corners enclose nothing, and CalcuGemoPara then keeps its earlier results: area and centre
  // still belong to the trapezoid.
  double two[][2] = {{0, 0}, {100, 0}};
  p.SetPosArray(two, 2);
  p.CalcuGemoPara();
  EXPECT_NEAR(p.m_dArea, 4.5e6, 1e-6);  // unchanged
  EXPECT_NEAR(p.m_ptCenter.x, 1333.333, 1e-3);

  // Three corners on one line have zero area, so an area-weighted centre would be 0 / 0. The
  // expected 300 equals the corner mean, (0 + 300 + 600) / 3.
  double line[][2] = {{0, 0}, {300, 0}, {600, 0}};
  p.SetPosArray(line, 3);
  p.CalcuGemoPara();
  EXPECT_EQ(p.m_dArea, 0.0);
  EXPECT_EQ(p.m_ptCenter.x, 300.0);
  EXPECT_EQ(p.m_ptCenter.y, 0.0);
}

TEST(JCFeaPlate, SurfaceLoadPrecedence) {
  JCBaseModel model;
  auto* def = new JCPlateLoadDef;
  def->m_nID = 1250;
  def->m_dValue = 30;
  model.m_mapPlateLoadDef.SetAt(1250, def);
  auto* soil = new JCSoilGDef;
  soil->m_nID = 4;
  soil->m_dValue = 18;
  model.m_mapSoilGDef.SetAt(4, soil);
  auto* group = new JCSlabGroup;
  group->m_nNumber = 2;
  group->m_dDeadLoad = 9;
  group->m_dLiveLoad = 3;
  // A group value counts only while its bit is set. The 9 for dead load is therefore stored but
  // has no effect until the bit is added further down.
  group->m_nOverride = JCSlabGroup::kLiveLoad;  // the dead bit clear
  model.m_mapSlabGroup.SetAt(2, group);

  JCFeaPlate p;
  p.SetJCModel(&model);
  p.m_dDead = 5;
  p.m_dLive = 2;
  p.m_dSoilG = 1;
  p.m_dLowWater = 6;
  p.m_dHighWater = 7;
  p.m_dRenfang = 8;
  // No ids, no group: the plate's own values.
  EXPECT_EQ(p.GetDeadLoad(), 5);
  EXPECT_EQ(p.GetLiveLoad(), 2);
  EXPECT_EQ(p.GetSoilG(), 1);
  EXPECT_EQ(p.GetLowWaterLoad(), 6);
  EXPECT_EQ(p.GetHighWaterLoad(), 7);
  EXPECT_EQ(p.GetRenfangLoad(), 8);

  p.m_nSlabGroup = 2;
  EXPECT_EQ(p.GetDeadLoad(), 5);  // bit clear: no override
  EXPECT_EQ(p.GetLiveLoad(), 3);
  group->m_nOverride |= JCSlabGroup::kDeadLoad;
  EXPECT_EQ(p.GetDeadLoad(), 9);

  p.m_nDeadID = 1250;
  p.m_nSoilGID = 4;
  EXPECT_EQ(p.GetDeadLoad(), 30);  // the definition before the group
  EXPECT_EQ(p.GetSoilG(), 18);
  p.m_nDeadID = 77;  // no such definition: the group
  EXPECT_EQ(p.GetDeadLoad(), 9);

  // A waterproof-slab plate holds its loads in hundredths of a kPa, the low water excepted.
  p.m_bFsb = 1;
  // Leaving the group makes sure that none of its values can explain the results below.
  p.m_nSlabGroup = -1;
  p.m_nDeadID = 1250;
  p.m_nLowWaterID = 1250;
  p.m_nHighWaterID = 1;
  p.m_nSoilGID = 5;
  // The id itself is the load here: 1250 / 100 = 12.5. Definition 1250 exists with the value 30
  // but is not consulted.
  EXPECT_EQ(p.GetDeadLoad(), 12.5);
  // The same id 1250 is still looked up for the low water and gives the definition's 30, not 12.5.
  EXPECT_EQ(p.GetLowWaterLoad(), 30);
  EXPECT_EQ(p.GetHighWaterLoad(), 0.01);
  EXPECT_EQ(p.GetSoilG(), 1);  // looked up, not found, own value
}

TEST(JCFeaPlate, TotalLoadOfTheChosenKinds) {
  JCFeaPlate p;
  double square[][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  p.SetPosArray(square, 4);
  p.CalcuGemoPara();  // 1 m²
  p.m_dDead = 10;
  p.m_dSelfG = 15;
  p.m_dSoilG = 18;
  p.m_dLive = 5;
  p.m_dLowWater = 20;
  p.m_dHighWater = 30;
  p.m_dRenfang = 40;
  // The four downward kinds add up: 10 + 15 + 18 + 5 = 48 kPa over 1 m² gives 48 kN.
  EXPECT_NEAR(p.AutoCalcuLoad(0x1 | 0x2 | 0x4 | 0x8), 48, 1e-9);
  // The remaining three bits bring in both water loads and the 40, which act upward and are
  // subtracted: 20 + 30 + 40 = 90.
  EXPECT_NEAR(p.AutoCalcuLoad(0x7F), 48 - 90, 1e-9);
  EXPECT_NEAR(p.AutoCalcuLoad(0x10), -20, 1e-9);
  EXPECT_EQ(p.AutoCalcuLoad(0), 0.0);
}

TEST(JCFeaPlate, UnderPierCapOrFooting) {
  // Either condition is enough. The samples put the owner limit between 9999 and 10000, and a pier
  // number of 0 counts as no pier, just like -1.
  struct {
    int pier, owner, expected;
  } cases[] = {{0, 9999, 0}, {-1, 10000, 1}, {1, -1, 1}, {-1, -1, 0}, {0, 20000, 1}};
  for (const auto& c : cases) {
    JCFeaPlate p;
    p.m_nColumnPier = c.pier;
    p.m_nOwnerID = c.owner;
    EXPECT_EQ(p.bSubDaisDujiColEle(), c.expected) << c.pier << " " << c.owner;
  }
}

TEST(JCFeaElements, BeamWithoutFoundationBeamAndNodeFlag) {
  JCBaseModel model;
  JCFeaBeam b;
  b.SetJCModel(&model);
  gePoint2d p1(0, 0), p2(3000, 4000);
  b.SetLine(p1, p2);
  // The width is set beforehand to show that CalcuGemoPara clears it to 0 when the element has no
  // foundation beam.
  b.m_dWidth = 400;
  b.CalcuGemoPara();
  EXPECT_EQ(b.m_dLength, 5000.0);
  EXPECT_EQ(b.m_ptCenter.x, 1500.0);
  EXPECT_EQ(b.m_ptCenter.y, 2000.0);
  EXPECT_EQ(b.m_dWidth, 0.0);
  EXPECT_EQ(b.GetDiliangPtr(), nullptr);
  // The default index means no beam and yields a null pointer, but index 5 in a model without
  // beams throws. Callers must handle both outcomes.
  b.m_nDiliang = 5;
  EXPECT_THROWS_CLASSLIB(b.GetDiliangPtr(), CInvalidArgException);

  JCFeaPoint n;
  // 6 has the lowest bit clear and two others set. SetbHJd may change only the lowest, so the flag
  // goes 6, 7 and back to 6.
  n.m_nFlag = 6;
  n.SetbHJd(1);
  EXPECT_EQ(n.m_nFlag, 7);
  n.SetbHJd(0);
  EXPECT_EQ(n.m_nFlag, 6);
  n.SetCenterPos3D(1, 2, 3);
  EXPECT_EQ(n.GetCenterPoint2D().y, 2.0);
}

TEST(JCFeaDrawing, PostCastStripAndBeamElementTags) {
  // The current drawing is shared state, so it is emptied before each half of the test, and the
  // layers are initialised again after each reset.
  drawing::Current().Reset();
  JCZiziRedave dc;
  dc.m_pLayer->Initialize();
  JCRaftHjd strip;
  strip.m_nWidth = 800;
  strip.m_aPoints.Add(gePoint2d(0, 3000));
  strip.m_aPoints.Add(gePoint2d(12000, 3000));
  dc.m_pPrinter->m_bRaft = 1;
  dc.m_pPrinter->m_bFeaPlate = 1;
  strip.Draw(&dc);
  EXPECT_TRUE(drawing::Current().entities.empty());  // plates shown: no strip
  dc.m_pPrinter->m_bFeaPlate = 0;
  strip.Draw(&dc);
  // The strip becomes one open polyline that carries the 800 as its own width, not an outline of
  // two edges.
  ASSERT_EQ(drawing::Current().entities.size(), 1u);
  EXPECT_EQ(drawing::Current().entities[0].width, 800.0);
  EXPECT_FALSE(drawing::Current().entities[0].closed);

  drawing::Current().Reset();
  dc.m_pLayer->Initialize();
  JCFeaBeam b;
  gePoint2d p1(0, 0), p2(0, 3000);
  b.SetLine(p1, p2);
  // The index counts from zero while the drawn number counts from one, hence the text "5" at the
  // end.
  b.m_nIndex = 4;
  b.m_bFsb = 1;
  b.CalcuGemoPara();
  dc.m_pPrinter->m_bFeaBeam = 1;
  dc.m_pPrinter->m_bFeaBeamID = 1;
  b.Draw(&dc);
  const auto& e = drawing::Current().entities;
  // Entities are addressed by drawing order, so the count is asserted before indexing. The tag is
  // looked up on the line, which comes first, and the number comes last.
  ASSERT_EQ(e.size(), 4u);  // the line, its two end points, the number
  huxXDataArray data;
  EXPECT_EQ(GraphicFunc::GetXDatasetAt(e[0].id, L"qz_FsbFeaBeam", data), 0);
  EXPECT_EQ(e[3].text, L"5");
}
