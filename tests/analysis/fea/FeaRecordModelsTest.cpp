// The element records and the data-generation passes read the models they are handed: with an empty model
// standing in for the current one and no current slab model, they give the values of the models given.
#include <gtest/gtest.h>

#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "loads/LoadTotals.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CLoad.h"
#include "model/CPlateLoadDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSpatialIndex.h"

namespace {

// A 2 m square plate (4 m²) on four nodes of the list given.
CFeaPlate* Square(CFeaPointArray& nodes, CFeaPlateArray& plates, int fsb) {
  CFeaPlate* p = new CFeaPlate();
  p->m_bFsb = fsb;
  const double xy[4][2] = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
  for (const auto& v : xy) {
    CFeaPoint* n = new CFeaPoint();
    n->m_bFsb = fsb;
    n->m_pos = gePoint3d(v[0], v[1], 0);
    n->m_aPlate.Add(static_cast<int>(plates.GetSize()));
    p->m_aNode.Add(static_cast<int>(nodes.Add(n)));
    p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
  }
  p->m_nIndex = static_cast<int>(plates.Add(p));
  p->CalcuGemoPara();
  return p;
}

class RecordModels : public ::testing::Test {
 protected:
  void SetUp() override {
    CPlateLoadDef* dead = new CPlateLoadDef();
    dead->dValue = 11.0;  // kPa, against the own 33
    M().m_mapPlateLoadDef[1] = dead;
    CSoilGDef* cover = new CSoilGDef();
    cover->m_dWeight = 18.0;  // kPa, against the own 5
    M().m_mapSoilGDef[1] = cover;
    CRfGradeDef* grade = new CRfGradeDef();
    grade->m_nGrade = 2;  // against the own 3
    M().m_mapRfGradeDef[1] = grade;
    M().m_aRaft.Add(new CRaft());

    plate = Square(M().m_aFeaPoint, M().m_aFeaPlate, 0);
    plate->m_dDead = 33.0;
    plate->m_nDeadDef = 1;
    plate->m_nRfGrade = 3;
    plate->m_nRfGradeDef = 1;
    plate->m_nOwner = 0;

    slab = Square(fsb.m_aFeaPoint, fsb.m_aFeaPlate, 1);
    slab->m_dSoilCover = 5.0;
    slab->m_nSoilGDef = 1;
    fsb.m_aFeaPoint[2]->m_nFlags |= 0x0010;  // a pile node
    CLoad* dead101 = new CLoad();
    dead101->nType = 101;
    fsb.m_aLoad.Add(dead101);

    beam = new CFeaBeam();
    beam->m_nRfGradeDef = 1;
    M().m_aFeaBeam.Add(beam);
  }
  void TearDown() override {
    fsb.m_aLoad.DeepRemoveAll();
    fsb.m_aFeaPlate.DeepRemoveAll();
    fsb.m_aFeaPoint.DeepRemoveAll();
  }
  CBaseModel& M() { return scope.M(); }

  MainModelScope scope;
  CFsbModel fsb;
  CFeaPlate* plate = nullptr;
  CFeaPlate* slab = nullptr;
  CFeaBeam* beam = nullptr;
};

TEST_F(RecordModels, PlatesNodesAndBeamsTakeTheModelsGiven) {
  CBaseModel& m = M();
  const DecoyGlobals decoy;
  const FeaModels models{&m, &fsb};
  // Owners, lists and nodes.
  EXPECT_EQ(plate->GetMainRaft(m), m.m_aRaft[0]);
  EXPECT_EQ(slab->GetNodeList(models), &fsb.m_aFeaPoint);
  EXPECT_EQ(plate->GetNodeList(models), &m.m_aFeaPoint);
  EXPECT_EQ(slab->GetNode(models, 2), fsb.m_aFeaPoint[2]);
  EXPECT_EQ(slab->HasPileNode(models), 1);
  EXPECT_EQ(plate->HasPileNode(models), 0);
  CFeaPlateArray around;
  fsb.m_aFeaPoint[0]->GetPlates(models, around);
  ASSERT_EQ(around.GetSize(), 1);
  EXPECT_EQ(around[0], slab);
  // Definitions of the main model: dead 11 kPa × 4 m² = 44 kN; grade 2 for plate and beam.
  EXPECT_NEAR(plate->AutoCalcuLoad(m, 0x01), 44.0, 1e-9);
  EXPECT_EQ(plate->GetRfGrade(m), 2);
  EXPECT_EQ(beam->GetRfGrade(m), 2);
  // The slab's soil cover by the main model's definition: 18 kPa × 4 m² = 72 kN in its dead case.
  EXPECT_NEAR(SumFsbSoilWeight(m, &fsb, 0), 72.0, 1e-9);
  // Data generation: the civil-defence load goes to the plates of grade 2 of the main model's table.
  SetRfLoadByGrade(models, 2, 7.5);
  EXPECT_EQ(plate->m_dRfLoad, 7.5);
  EXPECT_EQ(slab->m_dRfLoad, 0.0);  // its own grade 0
}

// The index of a model fills itself from that model and finds the plates by the nodes of their own model:
// a window about the shared corner (2000, 2000) holds a node of each plate but neither centre.
TEST_F(RecordModels, SpatialIndexReadsItsOwnerAndTheSlabItFiled) {
  CBaseModel& m = M();
  const DecoyGlobals decoy;
  ASSERT_NE(m.m_pSpatialIndex, nullptr);
  CSpatialIndex& index = *m.m_pSpatialIndex;
  fsb.BuildFeaPlateChessBoard_Fsb(&index);
  gePolygon2d corner;
  for (const auto& v : {gePoint2d(1900, 1900), gePoint2d(2100, 1900), gePoint2d(2100, 2100), gePoint2d(1900, 2100)})
    corner.AddVertex(v);
  std::vector<CFeaPlate*> found;
  index.QueryPlatesByNodesInPolygon(corner, 0, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], plate);
  index.QueryPlatesByNodesInPolygon(corner, 1, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], slab);
}

// A standard combination 1.0 × case 0 + 1.4 × case 1 of the main model and 2.0 × case 0 of the slab model;
// the current model (the decoy) has no combination, so a record asking it would throw.
TEST_F(RecordModels, ResultRecordsSumTheCombinationsOfTheModelsGiven) {
  CBaseModel& m = M();
  auto comb = [](std::initializer_list<double> coff) {
    CLoadComb* c = new CLoadComb();
    c->nType = 2;
    for (double k : coff) {
      c->arrCoff.Add(k);
      c->arrLoadType.Add(101);
    }
    return c;
  };
  m.m_aLoadComb.Add(comb({1.0, 1.4}));
  fsb.m_aLoadComb.Add(comb({2.0, 0.0}));
  const double cases[2] = {10.0, -5.0};
  CFeaPoint* node = m.m_aFeaPoint[0];
  CFeaPoint* slabNode = fsb.m_aFeaPoint[0];
  CFeaSolid solid;
  for (double v : cases) {
    for (CFeaPlate* p : {plate, slab}) {
      CFeaPlateResult* r = new CFeaPlateResult();
      r->dValue[0] = v;
      p->m_aCaseResult.Add(r);
    }
    for (CFeaPoint* n : {node, slabNode}) {
      CFeaPointResult* r = new CFeaPointResult();
      r->dValue[3] = v;
      n->m_aCaseResult.Add(r);
    }
    CFeaBeamResult* b = new CFeaBeamResult();
    b->dValue[1][4] = v;
    beam->m_aCaseResult.Add(b);
    CFeaSolidResult* so = new CFeaSolidResult();
    so->dValue = v;
    solid.m_aCaseResult.Add(so);
  }
  const DecoyGlobals decoy;
  const FeaModels models{&m, &fsb};
  // Main model: 10 + 1.4 × (−5) = 3; slab model: 2 × 10 = 20.
  plate->MakeCombResult(models, 0);
  slab->MakeCombResult(models, 0);
  node->MakeCombResult(models, 0);
  slabNode->MakeCombResultEx(models, 0, 0);
  beam->MakeCombResult(models, 0);
  solid.MakeCombResult(models, 0);
  ASSERT_NE(plate->GetResult(models, 0, 1), nullptr);
  EXPECT_NEAR(plate->GetResult(models, 0, 1)->dValue[0], 3.0, 1e-12);
  EXPECT_NEAR(slab->GetResult(models, 0, 1)->dValue[0], 20.0, 1e-12);
  double value = 0.0;
  EXPECT_TRUE(plate->CombResultValue(models, 0, value));
  EXPECT_NEAR(value, 3.0, 1e-12);
  EXPECT_NEAR(node->GetResult(models, 0, 1)->dValue[3], 3.0, 1e-12);
  EXPECT_NEAR(slabNode->GetResult(models, 0, 1)->dValue[3], 20.0, 1e-12);
  CFeaPointResult scratch;
  EXPECT_NEAR(node->ReadCombResult(models, 0, 0, true, scratch)->dValue[3], 3.0, 1e-12);
  EXPECT_NEAR(beam->GetResult(models, 0, 1)->dValue[1][4], 3.0, 1e-12);
  EXPECT_NEAR(solid.GetResult(models, 0, 1)->dValue, 3.0, 1e-12);
  EXPECT_THROW(node->CurMakeCombResult(0), CInvalidArgException*);  // the decoy's list is empty
  for (CFeaPlate* p : {plate, slab}) p->DeleteCombResult(0);
  for (CFeaPoint* n : {node, slabNode}) n->DeleteCombResult(0);
  beam->DeleteCombResult(0);
  m.m_aLoadComb.DeepRemoveAll();
  fsb.m_aLoadComb.DeepRemoveAll();
}

}  // namespace
