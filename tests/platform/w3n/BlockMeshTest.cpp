// Block meshes: plan outlines and boxes of swept, revolved and ringed solids against their closed
// forms, picks inside and outside a projected footprint, and the open-close protocol that draws
// a block again once per write, after an undo step and after a read.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingHitTest.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nInterfaceMgr.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

double RingArea(const std::vector<w3nPoint3d>& ring) {
  double a = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const w3nPoint3d& p = ring[i];
    const w3nPoint3d& q = ring[(i + 1) % ring.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// A block whose mesh is a prism of its outline from its bottom to its top, counting its redraws.
class Prism : public w3nDbBlockMesh {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestPrism"; }
  void Serialize(w3nSerializeFilter* f) override {
    if (f->IsStoring())
      *f << size << bottom << top;
    else
      *f >> size >> bottom >> top;
  }
  void ReDraw() override {
    ++redraws;
    const w3nPoint3d section[4] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    AppendStrecthMesh(4, section, {0, 0, bottom}, {0, 0, top}, 0, w3nUniqueID::ERR);
  }
  const wchar_t* GetLayerName() const override { return L"PRISMS"; }
  double size = 1000, bottom = -500, top = 0;
  int redraws = 0;
};

const int kPrism = w3nDbBlockClassID::AddClass(L"TestPrism", [] { return static_cast<w3nDbBlock*>(new Prism); });

class TestMesh : public w3nDbBlockMesh {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestMesh"; }
};

TEST(BlockMesh, ExtrudedLShapeHasItsOutlineAndBox) {
  // L of a 3000 square less its 1500 upper-right quarter: 9e6 - 2.25e6 = 6.75e6 mm², six corners.
  TestMesh m;
  const w3nPoint3d l[6] = {{0, 0, 0}, {3000, 0, 0}, {3000, 1500, 0}, {1500, 1500, 0}, {1500, 3000, 0}, {0, 3000, 0}};
  ASSERT_EQ(m.AppendStrecthMesh(6, l, {100, 200, -1500}, {100, 200, -1000}, 0, w3nUniqueID::ERR), 0);
  const w3nDbMeshPart& part = *m.GetPart(0);
  EXPECT_EQ(part.faces.size(), 8u);  // two ends, six sides
  EXPECT_EQ(part.edges.size(), 18u);
  ASSERT_EQ(part.planRings.size(), 1u);
  EXPECT_EQ(part.planRings[0].size(), 6u);
  EXPECT_NEAR(RingArea(part.planRings[0]), 6.75e6, 1.0);
  EXPECT_TRUE(part.planLines.empty());  // every side edge projects onto the outline or to a point
  w3nDbBoundBox box;
  ASSERT_TRUE(part.GetBoundBox(box));
  EXPECT_DOUBLE_EQ(box.minX, 100);
  EXPECT_DOUBLE_EQ(box.maxY, 3200);
  EXPECT_DOUBLE_EQ(box.minZ, -1500);
  EXPECT_DOUBLE_EQ(box.maxZ, -1000);
}

TEST(BlockMesh, HorizontalSweepLiesAcrossItsAxis) {
  // Beam section 400 wide, 800 deep (x across to the left, y up) along x for 6 m.
  TestMesh m;
  const w3nPoint3d s[4] = {{-200, -800, 0}, {200, -800, 0}, {200, 0, 0}, {-200, 0, 0}};
  m.AppendStrecthMesh(4, s, {0, 0, 0}, {6000, 0, 0}, 0, w3nUniqueID::ERR);
  const w3nDbMeshPart& part = *m.GetPart(0);
  ASSERT_EQ(part.planRings.size(), 1u);
  EXPECT_NEAR(RingArea(part.planRings[0]), 6000.0 * 400.0, 1.0);
  w3nDbBoundBox box;
  ASSERT_TRUE(part.GetBoundBox(box));
  EXPECT_NEAR(box.minY, -200, 1e-9);
  EXPECT_NEAR(box.maxY, 200, 1e-9);
  EXPECT_NEAR(box.minZ, -800, 1e-9);
  EXPECT_NEAR(box.maxZ, 0, 1e-9);
  EXPECT_NEAR(box.maxX, 6000, 1e-9);
}

TEST(BlockMesh, CylindersShowTheirCirclesExactly) {
  TestMesh m;
  m.AppendCylinder({1000, 2000, -1500}, {1000, 2000, 0}, 400, -1, 0, 0, w3nUniqueID::ERR);
  m.AppendRingCylinder({0, 0, 0}, {0, 0, 300}, 500, 300, 0, w3nUniqueID::ERR);
  const w3nDbMeshPart& pile = *m.GetPart(0);
  ASSERT_EQ(pile.planCircles.size(), 1u);
  EXPECT_EQ(pile.planCircles[0], (std::array<double, 3>{1000, 2000, 400}));
  EXPECT_TRUE(pile.planRings.empty());
  EXPECT_TRUE(pile.planLines.empty());
  w3nDbBoundBox box;
  ASSERT_TRUE(pile.GetBoundBox(box));  // 72 sides: the quadrant points lie on the circle
  EXPECT_NEAR(box.minX, 600, 1e-9);
  EXPECT_NEAR(box.maxY, 2400, 1e-9);
  EXPECT_DOUBLE_EQ(box.minZ, -1500);
  const w3nDbMeshPart& ring = *m.GetPart(1);
  ASSERT_EQ(ring.planCircles.size(), 2u);
  EXPECT_DOUBLE_EQ(ring.planCircles[1][2], 300);
}

TEST(BlockMesh, FrustumShowsItsBaseAndTopRingWithRidges) {
  // Cone footing: base 2400 square at -1000, top 600 square at -700.
  TestMesh m;
  const w3nPoint3d pts[8] = {{-1200, -1200, -1000}, {1200, -1200, -1000}, {1200, 1200, -1000}, {-1200, 1200, -1000},
                             {-300, -300, -700},    {300, -300, -700},    {300, 300, -700},    {-300, 300, -700}};
  m.AppendPyramid(4, pts, 30, w3nUniqueID::ERR);
  const w3nDbMeshPart& part = *m.GetPart(0);
  ASSERT_EQ(part.planRings.size(), 1u);
  EXPECT_NEAR(RingArea(part.planRings[0]), 2400.0 * 2400.0, 1.0);
  EXPECT_EQ(part.planLines.size(), 8u);  // four ridges and the top ring's four edges
}

TEST(BlockMesh, QuarterRevolutionHasTheChordArea) {
  // Rectangle r 1000..1400, z 0..500 revolved a quarter turn about z in 18 steps: each step a
  // quadrilateral of area sin(d)/2 (R² - r²), d = (pi/2)/18.
  TestMesh m;
  const w3nPoint3d profile[4] = {{1000, 0, 0}, {1400, 0, 0}, {1400, 0, 500}, {1000, 0, 500}};
  m.AppendRotateMesh(4, profile, {0, 0, 0}, {0, 0, 1}, 0.0, std::numbers::pi / 2, 18, 0, w3nUniqueID::ERR);
  const w3nDbMeshPart& part = *m.GetPart(0);
  ASSERT_EQ(part.planRings.size(), 1u);
  const double d = std::numbers::pi / 2 / 18;
  EXPECT_NEAR(RingArea(part.planRings[0]), 18 * std::sin(d) / 2 * (1400.0 * 1400 - 1000.0 * 1000), 2.0);
  w3nDbBoundBox box;
  ASSERT_TRUE(part.GetBoundBox(box));
  EXPECT_NEAR(box.maxY, 1400, 1e-9);
  EXPECT_NEAR(box.minX, 0, 1e-9);
}

TEST(BlockMesh, TextHasNoBoxAndHiddenPartIsNotShown) {
  TestMesh m;
  const int t = m.AppendText(L"J-1", {10, 20, 0}, 500, 0, 30, 6, {0, 0, 1}, {1, 0, 0}, 0, w3nUniqueID::ERR, {},
                             w3nUniqueID::ERR);
  w3nDbBoundBox box;
  EXPECT_FALSE(m.GetPart(t)->GetBoundBox(box));
  m.GetPart(t)->SetShown(false);
  EXPECT_EQ(m.GetPart(t)->GetShowInfo(), nullptr);
  EXPECT_EQ(m.GetPart(5), nullptr);
  EXPECT_EQ(m.AppendStrecthMesh(2, nullptr, {}, {}, 0, w3nUniqueID::ERR), -1);  // refused, nothing appended
  EXPECT_EQ(m.GetPartCount(), 1);
}

class MeshView : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    db->Clear();
  }
  void TearDown() override {
    db->Clear();
    drawing::Current().Reset();
  }
  w3nUniqueID At(double x, double y) {
    const std::uint64_t e = drawing::EntityAt(drawing::Current(), x, y, 1.0, nullptr);
    return e == 0 ? w3nUniqueID::ERR : w3nInterfaceMgr::ObjectOfEntity(e);
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
};

TEST_F(MeshView, PickInsideTheFootprintHitsItsBlock) {
  auto* p = new Prism;
  const w3nUniqueID id = db->AddBlock(p);
  p->OpenforWrite(true, false);
  p->Close();
  auto* pile = new TestMesh;
  const w3nUniqueID pileId = db->AddBlock(pile);
  pile->AppendCylinder({3000, 3000, -5000}, {3000, 3000, 0}, 250, -1, 0, 0, w3nUniqueID::ERR);
  w3nInterfaceMgr::Regen();
  EXPECT_EQ(At(500, 500), id);
  EXPECT_EQ(At(1500, 500), w3nUniqueID::ERR);
  EXPECT_EQ(At(3100, 3100), pileId);  // inside the circle
  EXPECT_EQ(At(3200, 3200), w3nUniqueID::ERR);  // 283 from the centre
  const drawing::Layer* layer = drawing::Current().FindLayerByName(L"PRISMS");
  ASSERT_NE(layer, nullptr);
  int shown = 0;
  for (const drawing::Entity& e : drawing::Current().entities) shown += e.layer == layer->id;
  EXPECT_EQ(shown, 1);  // the square's outline, once
}

TEST_F(MeshView, PartsLieOnTheirOwnLayers) {
  drawing::Layer l;
  l.id = drawing::Current().NewId();
  l.rec.SetName(L"dj");
  drawing::Current().layers.push_back(l);
  auto* m = new TestMesh;
  db->AddBlock(m);
  m->AppendText(L"J-1", {0, 0, 0}, 500, 0, 90, 6, {0, 0, 1}, {1, 0, 0}, 0, w3nUniqueID::ERR, {},
                w3nUniqueID(static_cast<std::int64_t>(l.id), 8));
  w3nInterfaceMgr::Regen();
  ASSERT_EQ(drawing::Current().entities.size(), 1u);
  const drawing::Entity& e = drawing::Current().entities[0];
  EXPECT_EQ(e.layer, l.id);
  EXPECT_EQ(e.text, L"J-1");
  EXPECT_NEAR(e.angle, std::numbers::pi / 2, 1e-12);
}

TEST_F(MeshView, CloseAfterWriteRedrawsOnce) {
  ASSERT_GT(kPrism, 0);
  auto* p = new Prism;
  const w3nUniqueID id = db->AddBlock(p);
  p->Close();  // never opened: nothing
  EXPECT_EQ(p->redraws, 0);
  p->OpenforWrite(true, true);
  EXPECT_EQ(p->IsOpenForWrite(), 1);
  p->OpenforWrite(true, true);  // already open
  p->size = 2000;
  p->Close();
  p->Close();
  EXPECT_EQ(p->IsOpenForWrite(), 0);
  EXPECT_EQ(p->redraws, 1);
  EXPECT_EQ(p->GetPartCount(), 1);  // cleaned before it was drawn again
  EXPECT_NEAR(RingArea(p->GetPart(0)->planRings[0]), 4e6, 1.0);

  // Inside an undo step the write keeps the before-image; the undone block is drawn again.
  db->BeginUndoStep(L"size");
  p->OpenforWrite(true, true);
  p->size = 3000;
  p->Close();
  db->EndUndoStep();
  ASSERT_TRUE(db->Undo());
  auto* back = dynamic_cast<Prism*>(db->GetBlock(id));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->size, 2000);
  EXPECT_EQ(back->redraws, 1);
  EXPECT_NEAR(RingArea(back->GetPart(0)->planRings[0]), 4e6, 1.0);
}

TEST_F(MeshView, ReadDrawsEveryBlockAndCloneIsACopyWithoutId) {
  auto* p = new Prism;
  p->size = 1200;
  db->AddBlock(p);
  TempDir dir;
  std::wstring error;
  ASSERT_TRUE(db->SaveFile(dir.win(L"m.tmp"), error));
  w3nDataBase back;
  ASSERT_TRUE(back.OpenFile(dir.win(L"m.tmp"), error));
  auto* read = dynamic_cast<Prism*>(back.GetBlock(w3nUniqueID(1)));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->redraws, 1);
  EXPECT_EQ(read->GetPartCount(), 1);
  EXPECT_EQ(read->GetDataBase(), &back);

  std::unique_ptr<w3nDbBlock> copy(p->Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Getid().IsErr());
  EXPECT_EQ(copy->GetDataBase(), nullptr);
  w3nSerializeMemory a(true), b(true);
  p->Serialize(&a);
  copy->Serialize(&b);
  EXPECT_EQ(a.Bytes(), b.Bytes());
  TestMesh unregistered;
  EXPECT_EQ(unregistered.Clone(), nullptr);
}

}  // namespace
