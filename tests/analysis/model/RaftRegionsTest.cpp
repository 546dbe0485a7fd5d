// Raft region order, strips of the members on rafts and the strip section record.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseMap.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivRoom.h"
#include "model/RaftRegions.h"
#include "platform/classlib/TempFolder.h"
#include "ModelFixture.h"

namespace raft_regions_test {

namespace {

// Builds small foundation models by hand, runs the raft sorting and strip-building functions on
// them, and reads the results back. The fixture's helpers append rafts, walls and panels to the
// main model's arrays and take each index from the array size, so the order of calls in a test
// fixes the indices it later expects. Most tests then call BuildRaftStrips once and follow the
// strip indices written into the members to the strip records. The section record test uses no
// model; it only sends a CSlabSect through an archive and then resets it.
class RaftRegions : public ::testing::Test {
 protected:
  CBaseModel& M() { return s.M(); }
  // The raft is a rectangle from x0 to x1, 10 m deep in y. mainId refers to the lID of another
  // raft, not to its array slot; -1 makes this a main raft.
  CRaft* Raft(int id, int mainId, double thick, int kind, double x0, double x1) {
    CRaft* r = new CRaft();
    r->lID = id;
    r->nMainRaftId = mainId;
    r->thick = thick;
    r->nCeng = kind;
    // Taken before Add, so the index equals the slot the raft is about to occupy.
    r->m_nIndex = static_cast<int>(M().m_aRaft.GetSize());
    const double xy[] = {x0, -5000, x1, -5000, x1, 5000, x0, 5000};
    r->SetOutline(xy, 4);
    M().m_aRaft.Add(r);
    return r;
  }
  // Makes a 2 m wall along y on a grid line of its own, with two new end nodes, so walls share
  // neither nodes nor lines.
  CShearWall* Wall(double x) {
    // One definition serves every wall: the first call adds it and m_nDef 0 below refers to it.
    if (M().m_aShearWallDef.GetSize() == 0) {
      CShearWallDef* d = new CShearWallDef();
      d->lW = 200;
      M().m_aShearWallDef.Add(d);
    }
    for (double y : {-1000.0, 1000.0}) {
      CZivNode* n = new CZivNode();
      n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
      n->SetPos(x, y, 0);
      M().m_aZivNode.Add(n);
    }
    CZivLine* g = new CZivLine();
    g->SetIndex(static_cast<int>(M().m_aZivLine.GetSize()));
    // The two nodes just added are the last in the array: for the second wall, size 4 gives nodes
    // 2 and 3.
    g->SetBgZivNode(static_cast<int>(M().m_aZivNode.GetSize()) - 2);
    g->SetEdZivNode(static_cast<int>(M().m_aZivNode.GetSize()) - 1);
    M().m_aZivLine.Add(g);
    // Must follow the node assignment and precede GetLine2d below, which copies the line's
    // position into the wall.
    g->CalcuZivLinePos(M());
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(M().m_aShearWall.GetSize());
    w->m_nDef = 0;
    w->ngrid = g->GetIndex();
    w->m_bLine = 1;
    w->m_line = g->GetLine2d();
    w->m_pt = gePoint2d(x, 0);
    g->AddWallToGrid(w->m_nIndex);
    M().m_aShearWall.Add(w);
    return w;
  }
  // Adds a 1 m square panel centred on (cx, 0).
  CZivRoom* Room(double cx) {
    CZivRoom* r = new CZivRoom();
    r->m_nIndex = static_cast<int>(M().m_aZivRoom.GetSize());
    r->m_ptCenter = gePoint2d(cx, 0);
    for (auto [x, y] : {std::pair{cx - 500, -500.0}, {cx + 500, -500.0}, {cx + 500, 500.0}, {cx - 500, 500.0}})
      r->m_poly.AddVertex(gePoint2d(x, y));
    M().m_aZivRoom.Add(r);
    return r;
  }
  MainModelScope s;
};

TEST_F(RaftRegions, SortByKindAndThickness) {
  // Region kind 3 (by depth): 5a, 5b, 3 ascending by the exchange procedure give 3, 5b, 5a.
  CRaft* a5 = Raft(1, -1, 5, 3, 0, 1);
  CRaft* b5 = Raft(2, -1, 5, 3, 0, 1);
  CRaft* c3 = Raft(3, -1, 3, 3, 0, 1);
  // The rest descending: 5, 5, 3 keeps the two 5s first; a zero-thickness sub-region leads.
  CRaft* m3 = Raft(4, -1, 3, 0, 0, 1);
  CRaft* m5 = Raft(5, -1, 5, 0, 0, 1);
  // mainId 5 is the lID of m5, not slot 5. Its own 0.05 is what counts as zero thickness here;
  // with the parent raft it would come to 5.05.
  CRaft* zero = Raft(6, 5, 0.05, 1, 0, 1);
  std::vector<CRaft*> list{a5, b5, c3, m3, m5, zero};
  SortRaftsByKind(M(), list);
  EXPECT_EQ(list, (std::vector<CRaft*>{zero, c3, b5, a5, m5, m3}));
  // A sub-region of 200 under the raft of 5 counts 205.
  CRaft* thick = Raft(7, 5, 200, 1, 0, 1);
  EXPECT_DOUBLE_EQ(thick->GetTotalThick(M()), 205.0);
  std::vector<CRaft*> mains;
  GetRaftsByThickness(*g_pCurModel, mains);
  // Sub-regions are left out. The main rafts stand as 5, 5, 3, 3, 5 in the model; exchanging the
  // third with the last carries c3 behind m3.
  EXPECT_EQ(mains, (std::vector<CRaft*>{a5, b5, m5, m3, c3}));  // the exchange procedure is not stable
}

TEST_F(RaftRegions, WallsByRegionAndPanelsOutsideEveryRaft) {
  Raft(1, -1, 600, 0, -10000, 10000);  // main raft 0
  Raft(2, 1, 0.0, 1, -6000, -4000);    // zero-thickness region (an opening) around x = −5000
  Raft(3, 1, 300, 1, 4000, 6000);      // thickened region around x = 5000
  CShearWall* inOpening = Wall(-5000);
  CShearWall* inThick = Wall(5000);
  CShearWall* inRaft = Wall(0);
  Room(-2000);
  // Placed between the two panels that stay, so that removing it must renumber the last one from 2
  // to 1.
  Room(20000);  // outside every raft
  Room(2000);
  BuildRaftStrips(M(), g_pFsbModel);
  EXPECT_EQ(inOpening->m_nWallSlab, -1);  // neither the region nor the raft around it
  ASSERT_EQ(M().m_aWallSlab.GetSize(), 2);
  // Reached through the wall's own index, so the check does not depend on the order in which
  // strips are stored.
  const CWallSlab* t = M().m_aWallSlab[inThick->m_nWallSlab];
  EXPECT_EQ(t->nMainRaft, 0);
  // Strips hold array slots, not lIDs: the thickened region has lID 3 but slot 2, and the main
  // raft has lID 1 but slot 0.
  EXPECT_EQ(t->nSubRaft, 2);
  EXPECT_DOUBLE_EQ(t->dThick, 900.0);  // 600 + 300
  const CWallSlab* r = M().m_aWallSlab[inRaft->m_nWallSlab];
  EXPECT_EQ(r->nSubRaft, -1);
  EXPECT_DOUBLE_EQ(r->dThick, 600.0);
  // The panel at 20000 is gone; the one behind it moves up and its room slab follows.
  ASSERT_EQ(M().m_aZivRoom.GetSize(), 2);
  EXPECT_EQ(M().m_aZivRoom[1]->m_ptCenter.x, 2000.0);
  EXPECT_EQ(M().m_aZivRoom[1]->m_nIndex, 1);
  const CRoomSlab* slab = M().m_aRoomSlab[M().m_aZivRoom[1]->m_nRoomSlab];
  EXPECT_EQ(slab->nRoom, 1);
}

TEST_F(RaftRegions, ColumnStripsFlagTheirCaps) {
  Raft(1, -1, 600, 0, -10000, 10000);
  CColumnDef* def = new CColumnDef();
  def->B = def->H = 500;
  def->b = def->h = 500;
  def->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
  M().m_aColumnDef.Add(def);
  for (int i = 0; i < 3; ++i) {
    CColumn* c = new CColumn();
    c->m_nIndex = i;
    c->m_nDef = 0;
    // All three columns lie inside the raft outline, but the third is marked as standing on no
    // raft. It must get no strip, so m_nRaft decides and not the position.
    c->m_nRaft = i < 2 ? 0 : -1;
    c->m_pt = c->m_ptCenter = gePoint2d(1000.0 * i, 0);
    M().m_aColumn.Add(c);
  }
  CDais* cap = new CDais();
  // The cap lists column index 1, so only the second strip may have bit 0 of nFlag set.
  cap->m_aColumn.Add(1);
  M().m_aDais.Add(cap);
  BuildRaftStrips(M(), g_pFsbModel);
  ASSERT_EQ(M().m_aColumnSlab.GetSize(), 2);
  EXPECT_EQ(M().m_aColumnSlab[0]->nFlag & 1, 0);
  EXPECT_EQ(M().m_aColumnSlab[1]->nFlag & 1, 1);
  EXPECT_EQ(M().m_aColumn[1]->m_nColumnSlab, 1);
  EXPECT_EQ(M().m_aColumn[2]->m_nColumnSlab, -1);
}

TEST(SlabSect, ArchiveRoundTripAndInitialize) {
  CSlabSect a;
  // The values used here are exact in binary floating point, so the checks after loading can
  // compare for equality.
  a.fAsCalU = 812.5f;
  a.fAsMinD = 400.0f;
  a.nCombU = 3;
  a.mapMU.SetAt(3, -125.5f);
  a.mapMD.SetAt(3, 64.0f);
  TempFolder tmp;
  const auto bytes = tmp.Store([&](CArchive& ar) { a.Serialize(ar); });
  // Two maps of one entry (count 2 bytes, key 4, value 4), then 2 × (6 floats and an int).
  EXPECT_EQ(bytes.size(), 2u * (2 + 4 + 4) + 2u * (6 * 4 + 4));
  CSlabSect b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar); });
  EXPECT_EQ(b.GetAsu(), 812.5f);
  EXPECT_EQ(b.GetAsd(), 400.0f);
  EXPECT_EQ(b.nCombU, 3);
  EXPECT_EQ(b.GetM_up(), -125.5f);
  EXPECT_EQ(b.GetM_dn(), 64.0f);
  // A reset is not all zeros: fAuxMinU returns to 1 and nCombU to -1. With the maps emptied, the
  // moment getters must give 0.
  b.Initialize();
  EXPECT_EQ(b.GetM_up(), 0.0f);
  EXPECT_EQ(b.fAsCalU, 0.0f);
  EXPECT_EQ(b.fAuxMinU, 1.0f);
  EXPECT_EQ(b.nCombU, -1);
  EXPECT_EQ(b.mapMD.GetCount(), 0);
}

}  // namespace

namespace {

TEST_F(RaftRegions, BeamStripTakesThePlatesOfItsBand) {
  Raft(1, -1, 600, 0, -10000, 10000);
  M().m_pCalPara->nSupportLenMode = 0;  // band 1000 to each side
  M().m_pCalPara->dSupportLen = 1.0;
  for (double x : {-3000.0, 3000.0}) {
    CZivNode* n = new CZivNode();
    n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
    n->SetPos(x, 0, 0);
    M().m_aZivNode.Add(n);
  }
  CZivLine* g = new CZivLine();
  g->SetIndex(0);
  g->SetBgZivNode(0);
  g->SetEdZivNode(1);
  M().m_aZivLine.Add(g);
  g->CalcuZivLinePos(M());
  // Index 0 is the slot the beam takes when it is added below.
  g->AddDiliangToGrid(0);
  CDiliang* beam = new CDiliang();
  beam->ngrid = 0;
  beam->m_pt = gePoint2d(0, 0);
  M().m_aDiliang.Add(beam);
  // 1 m plates: six along the line at y 500, one at y 2500 outside the band, one of another raft.
  struct P {
    double x, y;
    int raft;
  };
  // The last plate lies within the band at y -500, so only its owner can exclude it. The seventh
  // covers y 2000 to 3000, clear of the band's edge at 1000.
  for (const P p : {P{-2500, 500, 0}, P{-1500, 500, 0}, P{-500, 500, 0}, P{500, 500, 0}, P{1500, 500, 0},
                    P{2500, 500, 0}, P{500, 2500, 0}, P{-500, -500, 3}}) {
    CFeaPlate* plate = new CFeaPlate();
    plate->m_nIndex = static_cast<int>(M().m_aFeaPlate.GetSize());
    // Plates found through their nodes: each gets its own four.
    for (auto [dx, dy] : {std::pair{-500.0, -500.0}, {500.0, -500.0}, {500.0, 500.0}, {-500.0, 500.0}}) {
      plate->m_poly.AddVertex(gePoint2d(p.x + dx, p.y + dy));
      CFeaPoint* n = new CFeaPoint();
      n->m_pos = gePoint3d(p.x + dx, p.y + dy, 0);
      n->m_nIndex = static_cast<int>(M().m_aFeaPoint.GetSize());
      // Stored before the node is added, when its index already equals its coming slot.
      // Neighbouring plates repeat corner positions with separate nodes, 32 in all.
      plate->m_aNode.Add(n->m_nIndex);
      M().m_aFeaPoint.Add(n);
    }
    plate->m_pt = gePoint2d(p.x, p.y);
    plate->m_nOwner = p.raft;
    M().m_aFeaPlate.Add(plate);
  }
  BuildRaftStrips(M(), g_pFsbModel);
  ASSERT_EQ(M().m_aDiliangSlab.GetSize(), 1);
  EXPECT_EQ(beam->m_nSlab, 0);
  const CDiliangSlab* s = M().m_aDiliangSlab[0];
  EXPECT_EQ(s->nMainRaft, 0);
  EXPECT_DOUBLE_EQ(s->dThick, 600.0);
  std::vector<int> plates;
  for (INT_PTR i = 0; i < s->arrPlate.GetSize(); ++i) plates.push_back(s->arrPlate[i]);
  // Sorted because the check concerns which plates were found, not their order in the strip.
  std::sort(plates.begin(), plates.end());
  EXPECT_EQ(plates, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace

}  // namespace raft_regions_test
