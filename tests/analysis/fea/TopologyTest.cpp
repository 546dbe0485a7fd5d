// Owners after loading: regions borne by rafts or members, plates by raft, footing and cap, columns
// on rafts, node links. Small in-memory models with hand-placed outlines (mm).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "session/AnalysisDriverState.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "stages/PostLoadTopology.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "stages/CurrentRun.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "model/CBaseMap.h"
#include "model/CPlateLoadDef.h"
#include "members/diliang/CDiliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "analysis/model/DecoyGlobals.h"

namespace {

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  gePolygon2d p;
  p.AddVertex(gePoint2d(x0, y0));
  p.AddVertex(gePoint2d(x1, y0));
  p.AddVertex(gePoint2d(x1, y1));
  p.AddVertex(gePoint2d(x0, y1));
  return p;
}

class TopologyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
  }
  void TearDown() override {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  CZivPoly* Region(const gePolygon2d& outline) {
    CZivPoly* z = new CZivPoly();
    z->m_poly = outline;
    z->m_nIndex = static_cast<int>(M().m_aZivPoly.GetSize());
    M().m_aZivPoly.Add(z);
    return z;
  }
  CRaft* Raft(const gePolygon2d& outline, int kind = -1, double thick = 500.0, int id = -1) {
    CRaft* r = new CRaft();
    r->m_poly = outline;
    r->m_pt = outline.BaryCenter();
    r->dArea = outline.Area();
    r->nMainRaftId = kind;
    r->thick = thick;
    r->m_nIndex = static_cast<int>(M().m_aRaft.GetSize());
    r->lID = id >= 0 ? id : r->m_nIndex + 1;
    M().m_aRaft.Add(r);
    return r;
  }
  CDuji* Footing(const gePolygon2d& outline) {
    CDuji* d = new CDuji();
    d->m_poly = outline;
    d->m_pt = outline.BaryCenter();
    d->m_nIndex = static_cast<int>(M().m_aDuji.GetSize());
    M().m_aDuji.Add(d);
    return d;
  }
  CDais* Cap(const gePolygon2d& outline) {
    CDais* c = new CDais();
    c->m_poly = outline;
    c->m_pt = outline.BaryCenter();
    c->m_nHeight1 = 1000;
    c->m_nIndex = static_cast<int>(M().m_aDais.GetSize());
    M().m_aDais.Add(c);
    return c;
  }
  // A square plate of side 500 mm centred at (x, y) on four new nodes.
  CFeaPlate* Plate(double x, double y) {
    CFeaPlate* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(M().m_aFeaPlate.GetSize());
    const double d[4][2] = {{-250, -250}, {250, -250}, {250, 250}, {-250, 250}};
    for (const auto& c : d) {
      CFeaPoint* n = new CFeaPoint();
      n->m_nIndex = static_cast<int>(M().m_aFeaPoint.GetSize());
      n->m_pos = gePoint3d(x + c[0], y + c[1], 0);
      M().m_aFeaPoint.Add(n);
      p->m_aNode.Add(n->m_nIndex);
      p->m_poly.AddVertex(n->GetCenterPoint2D());
    }
    p->CalcuGemoPara();
    M().m_aFeaPlate.Add(p);
    return p;
  }
};

TEST_F(TopologyTest, RegionHoldingARaftAndAFootingIsBorneByTheRaft) {
  CZivPoly* region = Region(Rect(0, 0, 10000, 10000));
  CRaft* raft = Raft(Rect(0, 0, 10000, 10000));
  CDuji* footing = Footing(Rect(4000, 4000, 6000, 6000));
  CFeaPlate* under = Plate(5000, 5000);
  CFeaPlate* free = Plate(1000, 1000);
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(region->m_nOwner, raft->m_nIndex);
  EXPECT_EQ(raft->nZivPolyIndex, region->m_nIndex);
  EXPECT_EQ(footing->m_nRegion, -1);
  EXPECT_EQ(under->m_nOwner, raft->m_nIndex);
  EXPECT_EQ(under->m_nEmbed, 20000);
  EXPECT_EQ(under->m_bGroupMember, 0);
  EXPECT_EQ(free->m_nOwner, raft->m_nIndex);
  EXPECT_EQ(free->m_nEmbed, -1);
  EXPECT_DOUBLE_EQ(free->m_dThick, 500.0);
  EXPECT_EQ(footing->m_bFeaPlate, 1);
  ASSERT_EQ(footing->m_aPlate.GetSize(), 1);
  EXPECT_EQ(footing->m_aPlate[0], under->m_nIndex);
}

// The passes work on the models handed, the session's a decoy: the slab plate under the waterproof slab takes
// its 300 mm and, by the main model's plate-load definition, its 6 kPa dead load; the slab pile the slab as
// its owner; the plates of both models their raft's reinforcement angle; the strip footing the slab plate and
// the two nodes of the slab edge on its grid line; the foundation beam the number of the line listing it.
TEST_F(TopologyTest, PassesWorkOnTheModelsHanded) {
  CBaseModel& m = M();
  CFsbModel& fsb = *g_pFsbModel;
  CRaft* raft = Raft(Rect(0, 0, 10000, 10000));
  raft->dRebarAngle = 0.5;
  CRaft* slab = Raft(Rect(20000, 0, 30000, 10000), -2, 300.0);
  slab->dRebarAngle = 0.25;
  slab->nDeadLoadDefId = 7;
  auto* def = new CPlateLoadDef();
  def->nId = 7;
  def->dValue = 6.0;
  m.m_mapPlateLoadDef.SetAt(7, def);
  CFeaPlate* plate = Plate(5000, 5000);
  auto* slabPlate = new CFeaPlate();
  slabPlate->m_nIndex = 0;
  slabPlate->m_dThick = 100.0;
  const double corner[4][2] = {{24750, 4750}, {25250, 4750}, {25250, 5250}, {24750, 5250}};
  for (const auto& c : corner) {
    auto* n = new CFeaPoint();
    n->m_nIndex = static_cast<int>(fsb.m_aFeaPoint.Add(n));
    n->m_pos = gePoint3d(c[0], c[1], 0);
    slabPlate->m_aNode.Add(n->m_nIndex);
    slabPlate->m_poly.AddVertex(n->GetCenterPoint2D());
  }
  slabPlate->CalcuGemoPara();
  fsb.m_aFeaPlate.Add(slabPlate);
  auto* slabPile = new CPile();
  slabPile->m_pt = gePoint2d(26000, 6000);
  fsb.m_aPile.Add(slabPile);
  auto* line = new CZivLine();
  line->SetIndex(0);
  m.m_aZivLine.Add(line);
  auto* edge = new CFeaBrim();
  edge->m_nBgNode = 0;
  edge->m_nEdNode = 1;
  fsb.m_aFeaBrim.Add(edge);
  m.m_pBaseMap->m_mapZivLineFsbBrim.Append(line, edge);
  auto* strip = new CTiaoji();
  strip->ngrid = 0;
  m.m_aTiaoji.Add(strip);
  auto* beam = new CDiliang();
  m.m_aDiliang.Add(beam);
  auto* beamLine = new CDiliangMacro();
  beamLine->m_nIndex = 3;
  beamLine->m_aDiliang.Add(0);
  m.m_aDiliangMacro.Add(beamLine);
  {
    const DecoyGlobals decoy;
    BuildModelTopology(m, &fsb);
    CollectTiaojiFsbPlates(m, &fsb);
    CollectTiaojiFsbNodes(m, &fsb);
    AssignPlateRebarAngles(m, &fsb);
    AssignMacroNumbers(m);
  }
  EXPECT_EQ(plate->m_nOwner, raft->m_nIndex);
  EXPECT_EQ(slabPlate->m_nOwner, slab->m_nIndex);
  EXPECT_DOUBLE_EQ(slabPlate->m_dThick, 300.0);
  EXPECT_DOUBLE_EQ(slabPlate->m_dDead, 6.0);
  EXPECT_EQ(slabPile->m_nOwner, slab->m_nIndex);
  EXPECT_DOUBLE_EQ(plate->m_dAngle, 0.5);
  EXPECT_DOUBLE_EQ(slabPlate->m_dAngle, 0.25);
  ASSERT_EQ(strip->m_aFsbPlate.GetSize(), 1);
  EXPECT_EQ(strip->m_aFsbPlate[0], 0);
  ASSERT_EQ(strip->m_aFsbNode.GetSize(), 2);
  EXPECT_EQ(strip->m_aFsbNode[0], 0);
  EXPECT_EQ(strip->m_aFsbNode[1], 1);
  EXPECT_EQ(beam->m_nMacroNo, 3);
}

TEST_F(TopologyTest, RegionHoldingOnlyAFootingIsBorneByIt) {
  CZivPoly* region = Region(Rect(0, 0, 3000, 3000));
  CDuji* footing = Footing(Rect(500, 500, 2500, 2500));
  CFeaPlate* p = Plate(1500, 1500);
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(region->m_nOwner, 20000);
  EXPECT_EQ(footing->m_nRegion, 0);
  EXPECT_EQ(p->m_nOwner, 20000);
  EXPECT_EQ(p->m_nEmbed, -1);
  EXPECT_EQ(p->m_bGroupMember, 1);
}

TEST_F(TopologyTest, TwoRaftsInOneRegionTheLargerBears) {
  struct Case {
    double secondWidth;
    int bearer;
  };
  // Second raft wider, then as wide as the first (the earlier one wins the tie).
  for (const Case& k : {Case{6000, 1}, Case{4000, 0}}) {
    TearDown();
    SetUp();
    CZivPoly* region = Region(Rect(0, 0, 12000, 6000));
    Raft(Rect(0, 0, 4000, 6000));
    Raft(Rect(6000, 0, 6000 + k.secondWidth, 6000));
    BuildModelTopology(M(), g_pFsbModel);
    EXPECT_EQ(region->m_nOwner, k.bearer) << k.secondWidth;
    EXPECT_EQ(M().m_aRaft[0]->nZivPolyIndex, 0);
    EXPECT_EQ(M().m_aRaft[1]->nZivPolyIndex, 0);
  }
}

TEST_F(TopologyTest, RaftMostlyOutsideTheRegionBearsNothing) {
  // An L-shaped region; both rafts have their centres in the notch (inside the hull, outside the
  // region). Of four vertices at most two may lie outside the enlarged region.
  struct Case {
    double x0, x1;
    int bearer;
  };
  for (const Case& k : {Case{3400, 5400, 0}, Case{4200, 8200, -1}}) {
    TearDown();
    SetUp();
    gePolygon2d l;
    for (const auto& [x, y] : {std::pair{0, 0}, {10000, 0}, {10000, 4000}, {4000, 4000}, {4000, 10000}, {0, 10000}})
      l.AddVertex(gePoint2d(x, y));
    CZivPoly* region = Region(l);
    CRaft* raft = Raft(Rect(k.x0, k.x0, k.x1, k.x1));
    BuildModelTopology(M(), g_pFsbModel);
    EXPECT_EQ(region->m_nOwner, k.bearer) << k.x0;
    EXPECT_EQ(raft->nZivPolyIndex, k.bearer) << k.x0;
  }
}

TEST_F(TopologyTest, ColumnsTakeTheirRaftButNotAVoidSubRegion) {
  CRaft* raft = Raft(Rect(0, 0, 10000, 10000), -1, 500, 7);
  CRaft* hole = Raft(Rect(0, 0, 2000, 2000), 7, 0.0);  // thickness change 0: an opening
  CRaft* pit = Raft(Rect(8000, 8000, 10000, 10000), 7, 0.0);
  pit->nCeng = 3;
  const gePoint2d at[3] = {gePoint2d(1000, 1000), gePoint2d(5000, 5000), gePoint2d(9000, 9000)};
  for (const gePoint2d& p : at) {
    CColumn* c = new CColumn();
    c->m_pt = p;
    c->m_nIndex = static_cast<int>(M().m_aColumn.GetSize());
    M().m_aColumn.Add(c);
  }
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(M().m_aColumn[0]->m_nRaft, -1);
  EXPECT_EQ(M().m_aColumn[0]->m_nSubRaft, -1);
  EXPECT_EQ(M().m_aColumn[1]->m_nRaft, raft->m_nIndex);
  EXPECT_EQ(M().m_aColumn[1]->m_nSubRaft, -1);
  EXPECT_EQ(M().m_aColumn[2]->m_nRaft, raft->m_nIndex);
  EXPECT_EQ(M().m_aColumn[2]->m_nSubRaft, pit->m_nIndex);
  (void)hole;
}

TEST_F(TopologyTest, NodesListTheirPlatesAndPilesTheirRaft) {
  CRaft* raft = Raft(Rect(0, 0, 4000, 4000));
  CFeaPlate* a = Plate(1000, 1000);
  CPile* pile = new CPile();
  pile->m_pt = gePoint2d(3000, 3000);
  pile->m_nOwner = 99999;
  M().m_aPile.Add(pile);
  BuildModelTopology(M(), g_pFsbModel);
  for (INT_PTR k = 0; k < a->m_aNode.GetSize(); ++k) {
    const CFeaPoint* n = M().m_aFeaPoint[a->m_aNode[k]];
    ASSERT_EQ(n->m_aPlate.GetSize(), 1);
    EXPECT_EQ(n->m_aPlate[0], a->m_nIndex);
  }
  EXPECT_EQ(pile->m_nOwner, raft->m_nIndex);
  EXPECT_EQ(pile->m_bFea, 1);
}

// A raft (index 0) with a thickened sub-region, a footing inside the raft and a footing standing alone:
// the plates' raft index follows their owner, so the raft's strips keep its plates and raft-level
// edits reach them.
TEST_F(TopologyTest, PlatesTakeTheRaftOfTheirOwner) {
  Region(Rect(0, 0, 10000, 10000));
  CRaft* raft = Raft(Rect(0, 0, 10000, 10000), -1, 500.0, 7);
  CRaft* sub = Raft(Rect(6000, 6000, 8000, 8000), 7, 300.0);
  Footing(Rect(2000, 6000, 4000, 8000));
  Footing(Rect(20000, 0, 22000, 2000));
  struct Case {
    double x, y;
    int raft, embed;  // expected raft index and sub-owner
    bool inStrip;     // kept by a strip of the main raft outside sub-regions
    int soilCover;    // soil-cover definition after the raft's edit
  };
  const Case cases[] = {{1000, 1000, 0, -1, true, 5},     // the raft
                        {7000, 7000, 0, 1, false, -1},    // its sub-region
                        {3000, 7000, 0, 20000, false, -1},  // footing 0 inside the raft
                        {21000, 1000, -1, -1, false, -1}};  // footing 1, no raft
  std::vector<CFeaPlate*> plates;
  for (const Case& c : cases) plates.push_back(Plate(c.x, c.y));
  BuildModelTopology(M(), g_pFsbModel);
  CGridSlab strip;
  strip.nMainRaft = raft->m_nIndex;
  for (const CFeaPlate* p : plates) strip.arrPlate.Add(p->m_nIndex);
  strip.RemoveForeignPlates(StripModels{M(), g_pFsbModel, FeaStripPlateServices()});
  raft->SetPlateSoilGDef(*g_pCurModel, g_pFsbModel, 5);
  for (std::size_t i = 0; i < plates.size(); ++i) {
    EXPECT_EQ(plates[i]->GetRaftIndex(), cases[i].raft) << i;
    EXPECT_EQ(plates[i]->m_nEmbed, cases[i].embed) << i;
    EXPECT_EQ(plates[i]->m_nSoilGDef, cases[i].soilCover) << i;
  }
  ASSERT_EQ(strip.arrPlate.GetSize(), 1);
  EXPECT_EQ(strip.arrPlate[0], plates[0]->m_nIndex);
  (void)sub;
}

// A region thickened by 400 mm under a 600 mm raft meshed at 600: its plates take 1000, also when the
// main raft has id 0 (the first raft of a model database).
class TopologyThickenedRegion : public TopologyTest, public ::testing::WithParamInterface<int> {};

TEST_P(TopologyThickenedRegion, PlatesTakeTheTotalThickness) {
  Region(Rect(0, 0, 10000, 10000));
  Raft(Rect(0, 0, 10000, 10000), -1, 600.0, GetParam());
  CRaft* sub = Raft(Rect(4000, 4000, 6000, 6000), GetParam(), 400.0);
  sub->nCeng = 1;
  CFeaPlate* inside = Plate(5000, 5000);
  CFeaPlate* outside = Plate(1000, 1000);
  inside->m_dThick = outside->m_dThick = 600.0;
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(inside->m_nEmbed, sub->m_nIndex);
  EXPECT_DOUBLE_EQ(inside->m_dThick, 1000.0);
  EXPECT_DOUBLE_EQ(outside->m_dThick, 600.0);
}

INSTANTIATE_TEST_SUITE_P(MainRaftIds, TopologyThickenedRegion, ::testing::Values(0, 7));

// A cap bearing a region of its own belongs to a member group: its plates are flagged and lose the second
// soil-support flag; a cap outside every region keeps it.
TEST_F(TopologyTest, CapPlatesOfAMemberGroupAreFlagged) {
  Region(Rect(0, 0, 4000, 4000));
  Cap(Rect(1000, 1000, 3000, 3000));
  Cap(Rect(10000, 1000, 12000, 3000));
  CFeaPlate* grouped = Plate(2000, 2000);
  CFeaPlate* alone = Plate(11000, 2000);
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(grouped->m_nOwner, 10000);
  EXPECT_EQ(alone->m_nOwner, 10001);
  EXPECT_EQ(grouped->m_bGroupMember, 1);
  EXPECT_EQ(alone->m_bGroupMember, 0);
  grouped->SetSoilSupportFlags(g_pCurModel->m_pCalPara, false);
  alone->SetSoilSupportFlags(g_pCurModel->m_pCalPara, false);
  EXPECT_EQ(grouped->m_bSoilSupport, 1);
  EXPECT_EQ(grouped->m_bSoilSupport2, 0);
  EXPECT_EQ(alone->m_bSoilSupport2, 1);
}

}  // namespace

// 80 × 80 plates of 500 mm, enough to be taken side by side: the left half lies in a 500 mm raft, a
// 5 m square in its corner is thickened to 800 mm. The owners, sub-owners and thicknesses are the same
// on one thread and on four, and by hand: 40 × 80 plates in the raft, 10 × 10 of them thickened.
TEST_F(TopologyTest, PlatesOfALargeRaftTakeTheSameOwnersOnOneThreadAndOnFour) {
  const char* old = std::getenv("VEZA_THREADS");
  const std::string kept = old != nullptr ? old : "";
  std::vector<std::vector<double>> runs;
  for (const char* threads : {"1", "4"}) {
    TearDown();
    SetUp();
    ::setenv("VEZA_THREADS", threads, 1);
    Raft(Rect(0, 0, 20000, 40000), -1, 500.0, 7);
    CRaft* sub = Raft(Rect(0, 0, 5000, 5000), 7, 300.0);  // 300 over the raft's 500
    sub->nCeng = 1;
    for (int j = 0; j < 80; ++j)
      for (int i = 0; i < 80; ++i) Plate(250.0 + 500.0 * i, 250.0 + 500.0 * j);
    BuildModelTopology(M(), g_pFsbModel);
    std::vector<double> v;
    int inRaft = 0, thickened = 0;
    for (const CFeaPlate* p : M().m_aFeaPlate) {
      v.insert(v.end(), {double(p->m_nOwner), double(p->m_nEmbed), p->m_dThick});
      inRaft += p->m_nOwner == 0 ? 1 : 0;
      thickened += p->m_nEmbed == 1 && p->m_dThick == 800.0 ? 1 : 0;
    }
    EXPECT_EQ(inRaft, 3200) << threads;
    EXPECT_EQ(thickened, 100) << threads;
    runs.push_back(v);
  }
  if (old != nullptr) ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
  EXPECT_EQ(runs[0], runs[1]);
}

// 130 × 130 plates of 500 mm on shared nodes, more than one piece of links: every node lists the plates
// on it in the plates' order, on one thread and on four: an inner node the four about it, lower row
// first; a corner node its one plate.
TEST_F(TopologyTest, NodesOfALargeMeshListTheirPlatesInOrderOnOneThreadAndOnFour) {
  const char* old = std::getenv("VEZA_THREADS");
  const std::string kept = old != nullptr ? old : "";
  constexpr int kSide = 130, kRow = kSide + 1;
  for (const char* threads : {"1", "4"}) {
    TearDown();
    SetUp();
    ::setenv("VEZA_THREADS", threads, 1);
    for (int j = 0; j < kRow; ++j)
      for (int i = 0; i < kRow; ++i) {
        CFeaPoint* n = new CFeaPoint();
        n->m_nIndex = static_cast<int>(M().m_aFeaPoint.GetSize());
        n->m_pos = gePoint3d(500.0 * i, 500.0 * j, 0);
        M().m_aFeaPoint.Add(n);
      }
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        CFeaPlate* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(M().m_aFeaPlate.GetSize());
        for (int node : {j * kRow + i, j * kRow + i + 1, (j + 1) * kRow + i + 1, (j + 1) * kRow + i}) {
          p->m_aNode.Add(node);
          p->m_poly.AddVertex(M().m_aFeaPoint[node]->GetCenterPoint2D());
        }
        M().m_aFeaPlate.Add(p);
      }
    BuildModelTopology(M(), g_pFsbModel);
    int wrong = 0;
    for (int j = 0; j < kRow; ++j)
      for (int i = 0; i < kRow; ++i) {
        std::vector<int> want;
        for (int b : {j - 1, j})
          for (int a : {i - 1, i})
            if (a >= 0 && a < kSide && b >= 0 && b < kSide) want.push_back(b * kSide + a);
        const CFeaPoint& n = *M().m_aFeaPoint[j * kRow + i];
        std::vector<int> got(n.m_aPlate.GetData(), n.m_aPlate.GetData() + n.m_aPlate.GetSize());
        wrong += got != want ? 1 : 0;
      }
    EXPECT_EQ(wrong, 0) << threads;
    EXPECT_EQ(M().m_aFeaPoint[0]->m_aPlate.GetSize(), 1) << threads;
    EXPECT_EQ(M().m_aFeaPoint[kRow + 1]->m_aPlate.GetSize(), 4) << threads;
  }
  if (old != nullptr) ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
}
