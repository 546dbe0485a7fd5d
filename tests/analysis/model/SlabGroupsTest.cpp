// Slab groups: moving a plate between groups and the automatic partition by kind of region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fea/CFeaPlate.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CSlabGroup.h"
#include "model/CZivRoom.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"

namespace {

class SlabGroups : public ::testing::Test {
 protected:
  CBaseModel& M() { return s.M(); }
  // Row of 1 m square plates along x from 0, centres at 500, 1500, …
  void Plates(int count, int owner, int embed = -1) {
    for (int i = 0; i < count; ++i) {
      CFeaPlate* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(M().m_aFeaPlate.GetSize());
      const double x0 = 1000.0 * p->m_nIndex;
      for (auto [x, y] : {std::pair{x0, 0.0}, {x0 + 1000, 0.0}, {x0 + 1000, 1000.0}, {x0, 1000.0}})
        p->m_poly.AddVertex(gePoint2d(x, y));
      p->m_pt = gePoint2d(x0 + 500, 500);
      p->m_nOwner = owner;
      p->m_nEmbed = embed;
      M().m_aFeaPlate.Add(p);
    }
  }
  CRaft* Raft(int id, int mainId, double thick) {
    CRaft* r = new CRaft();
    r->lID = id;
    r->nMainRaftId = mainId;
    r->thick = thick;
    r->m_nIndex = static_cast<int>(M().m_aRaft.GetSize());
    M().m_aRaft.Add(r);
    return r;
  }
  // A slab panel with a room slab over x0 … x1.
  void Panel(double x0, double x1) {
    CZivRoom* room = new CZivRoom();
    room->m_nIndex = static_cast<int>(M().m_aZivRoom.GetSize());
    for (auto [x, y] : {std::pair{x0, -10.0}, {x1, -10.0}, {x1, 1010.0}, {x0, 1010.0}})
      room->m_poly.AddVertex(gePoint2d(x, y));
    M().m_aZivRoom.Add(room);
    CRoomSlab* slab = new CRoomSlab();
    slab->nRoom = room->m_nIndex;
    M().m_aRoomSlab.Add(slab);
  }
  // Groups of the table by id: name and plate list.
  std::vector<std::pair<std::wstring, std::vector<int>>> Groups() {
    std::vector<std::pair<std::wstring, std::vector<int>>> out;
    for (int id = 1; id <= 9; ++id) {
      CSlabGroup* g = nullptr;
      if (!M().m_mapSlabGroup.Lookup(id, g)) continue;
      EXPECT_EQ(g->nId, id);
      std::vector<int> plates;
      for (INT_PTR i = 0; i < g->arrPlates.GetSize(); ++i) plates.push_back(g->arrPlates[i]);
      out.emplace_back(std::wstring(g->strName.GetString()), plates);
    }
    EXPECT_EQ(static_cast<std::size_t>(M().m_mapSlabGroup.GetCount()), out.size());
    return out;
  }
  MainModelScope s;
};

using GroupList = std::vector<std::pair<std::wstring, std::vector<int>>>;

TEST_F(SlabGroups, ModelWithoutPlatesKeepsItsTable) {
  CSlabGroup* g = new CSlabGroup();
  g->nId = 5;
  M().m_mapSlabGroup.SetAt(5, g);
  EXPECT_FALSE(AutoPartitionSlabGroups(M()));
  ASSERT_EQ(M().m_mapSlabGroup.GetCount(), 1);
  CSlabGroup* same = nullptr;
  EXPECT_TRUE(M().m_mapSlabGroup.Lookup(5, same));
  EXPECT_EQ(same, g);
}

TEST_F(SlabGroups, PlainRaftIsOneMainGroup) {
  Raft(1, -1, 600);
  Plates(4, 0);
  Panel(0, 4000);
  CSlabGroup* old = new CSlabGroup();
  old->nId = 7;
  M().m_mapSlabGroup.SetAt(7, old);
  EXPECT_TRUE(AutoPartitionSlabGroups(M()));
  EXPECT_EQ(Groups(), (GroupList{{L"主筏板区", {0, 1, 2, 3}}}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(M().m_aFeaPlate[i]->m_nSlabGroup, 1);
  CSlabGroup* g = nullptr;
  ASSERT_TRUE(M().m_mapSlabGroup.Lookup(1, g));
  EXPECT_EQ(g->crColor, 13882323);
}

TEST_F(SlabGroups, FootingsOnlyGiveIdOne) {
  M().m_aDuji.Add(new CDuji());
  Plates(2, 20000);
  AutoPartitionSlabGroups(M());
  EXPECT_EQ(Groups(), (GroupList{{L"独立基础", {0, 1}}}));
}

TEST_F(SlabGroups, RegionsByKindInRuleOrder) {
  Raft(1, -1, 600);         // main raft 0
  Raft(2, 1, 0);            // sub-region 1: 600 in all, as thick as the raft
  Raft(3, 1, -200);         // sub-region 2: 400
  M().m_aDuji.Add(new CDuji());
  Plates(1, 0);             // 0 main
  Plates(1, 0, 1);          // 1 equal thickness: thickened
  Plates(1, 0, 2);          // 2 thinner
  Plates(1, 0, 20000);      // 3 footing in the raft
  Plates(1, 0);             // 4 outside every panel
  Plates(1, 0);             // 5 under a pier, inside the panel
  Plates(1, 0);             // 6 plate of a pier outside the panel
  Panel(0, 4000);
  Panel(5000, 6000);
  CColumnDef* def = new CColumnDef();
  def->B = def->H = 400;
  M().m_aColumnDef.Add(def);
  CColumnPierDef* pier = new CColumnPierDef();
  pier->x = pier->y = 800;
  pier->h = 300;
  M().m_aColumnPierDef.Add(pier);
  for (double x : {5500.0, 6500.0}) {
    CColumn* c = new CColumn();
    c->m_nDef = 0;
    c->m_nPier = 0;
    c->m_pt = c->m_ptCenter = gePoint2d(x, 500);
    M().m_aColumn.Add(c);
  }
  {
    CBaseModel& m = M();
    const DecoyGlobals decoy;  // the model handed, not the session's
    EXPECT_TRUE(AutoPartitionSlabGroups(m));
  }
  // Ids follow the groups that collect plates: empty groups give their id to the next rule.
  EXPECT_EQ(Groups(), (GroupList{{L"筏板外挑区", {4, 6}},
                                 {L"柱墩", {5}},
                                 {L"筏板内独基", {3}},
                                 {L"加厚区", {1}},
                                 {L"减薄区", {2}},
                                 {L"主筏板区", {0}}}));
  EXPECT_EQ(M().m_aFeaPlate[5]->m_nSlabGroup, 2);
}

TEST_F(SlabGroups, AddPlateMovesItFromOtherGroups) {
  CSlabGroup* a = new CSlabGroup();
  a->nId = 1;
  a->arrPlates.Add(4);
  a->arrPlates.Add(7);
  CSlabGroup* b = new CSlabGroup();
  b->nId = 2;
  b->arrPlates.Add(9);
  CBaseModel& m = M();
  m.m_mapSlabGroup.SetAt(1, a);
  m.m_mapSlabGroup.SetAt(2, b);
  const DecoyGlobals decoy;         // the groups of the model handed, not the session's
  EXPECT_EQ(a->AddPlate(m, 7), 1);  // already a member: its position
  EXPECT_EQ(a->arrPlates.GetSize(), 2);
  b->AddPlate(m, 4);
  ASSERT_EQ(a->arrPlates.GetSize(), 1);
  EXPECT_EQ(a->arrPlates[0], 7);
  ASSERT_EQ(b->arrPlates.GetSize(), 2);
  EXPECT_EQ(b->arrPlates[1], 4);
}

}  // namespace
