// Combined grid-line loads, load-centre and case loads, the waterproof-slab case lookup and the sums over
// columns and walls, by hand.
#include <gtest/gtest.h>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CBaseMap.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/MemberCombLoads.h"
#include "model/RunContext.h"

namespace member_comb_loads_test {

namespace {

class MemberCombLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    m_savedQuasi = g_nQuasiComb;
    for (int i = 0; i < 2; ++i) {
      auto* n = new CZivNode();
      n->SetIndex(i);
      n->SetPos(4000.0 * i, 0, 0);
      m.m_aZivNode.Add(n);
    }
    auto* g = new CZivLine();
    g->SetIndex(0);
    m.m_aZivLine.Add(g);
  }
  void TearDown() override {
    g_pCurModel = m_saved;
    g_nQuasiComb = m_savedQuasi;
  }
  // A case of the type with a line load N on line 0 (4 m long) and a point load at node 0.
  CLoad* AddCase(int type, double lineN, double pointN = 0.0, gePoint2d at = gePoint2d()) {
    auto* lc = new CLoad();
    lc->nType = type;
    auto* l = new CLineLoad();
    l->nLine = 0;
    l->nStartNode = 0;
    l->nEndNode = 1;
    l->line = geLine2d(gePoint2d(0, 0), gePoint2d(4000, 0));
    l->dN = lineN;
    lc->m_aLineLoad2.Add(l);
    auto* p = new CPointLoad();
    p->nNode = 0;
    p->dN = pointN;
    p->pt = at;
    lc->m_aPointLoad2.Add(p);
    m.m_aLoad.Add(lc);
    return lc;
  }
  int AddComb(std::initializer_list<double> coff) {
    auto* c = new CLoadComb();
    int i = 0;
    for (double v : coff) {
      c->arrCoff.Add(v);
      c->arrLoadType.Add(m.m_aLoad[i++]->nType);
    }
    return static_cast<int>(m.m_aLoadComb.Add(c));
  }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  int m_savedQuasi = -1;
};

// Case i carries 2^i kN/m, so each sum names the cases it took.
TEST_F(MemberCombLoads, GridLineSumsTheCasesOfItsCombination) {
  for (int i = 0; i < 14; ++i) AddCase(101 + i, 1 << i);
  AddCase(501, 1 << 14);  // crane case
  const int plan = AddComb({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  const int upper = AddComb({1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1});
  CLineLoad out;
  const CZivLine& line = *m.m_aZivLine[0];
  ASSERT_EQ(line.GetDrawCombLoad(plan, out, 0), 1);
  EXPECT_DOUBLE_EQ(out.dN, 256 + 512);
  ASSERT_EQ(line.GetDrawCombLoad(upper, out, 0), 1);
  EXPECT_DOUBLE_EQ(out.dN, 32767 - 256 - 512 - 8192);  // the crane case too
  ASSERT_EQ(line.GetCenterCombLoad(m, upper, out), 1);
  EXPECT_DOUBLE_EQ(out.dN, 16383 - 256 - 512 - 8192);  // standard cases only
  EXPECT_EQ(out.nLine, 0);
  EXPECT_EQ(out.nEndNode, 1);
  EXPECT_EQ(line.GetDrawCombLoad(5, out, 0), 0);
  ASSERT_EQ(line.GetCaseLoad(m, 3, out), 1);
  EXPECT_DOUBLE_EQ(out.dN, 8);

  // Ties go to the later combination.
  const int twice = AddComb({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const int same = AddComb({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const int list[3] = {twice, same, upper};
  int governing = -1;
  line.GetEnvMinN(list, 3, out, governing, 0);
  EXPECT_EQ(governing, same);
  EXPECT_DOUBLE_EQ(out.dN, 2);
  line.GetEnvMaxN(list, 3, out, governing, 0);
  EXPECT_EQ(governing, upper);
}

TEST_F(MemberCombLoads, LoadCentreIsTheMeanPositionWeightedByN) {
  AddCase(101, 0, 500, gePoint2d(0, 0));
  AddCase(102, 0, 200, gePoint2d(1000, 700));
  const int both = AddComb({1, 1});
  const int none = AddComb({1, -2.5});  // 500 - 2.5·200 = 0
  CPointLoad out;
  const CZivNode& node = *m.m_aZivNode[0];
  ASSERT_EQ(node.GetCenterCombLoad(m, both, out), 1);
  EXPECT_DOUBLE_EQ(out.dN, 700);
  EXPECT_NEAR(out.pt.x, 200.0 * 1000 / 700, 1e-9);
  EXPECT_NEAR(out.pt.y, 200.0 * 700 / 700, 1e-9);
  ASSERT_EQ(node.GetCenterCombLoad(m, none, out), 1);
  EXPECT_NEAR(out.dN, 0.0, 1e-9);
  EXPECT_EQ(out.pt.x, 0.0);  // the node's own position
  ASSERT_EQ(node.GetCaseLoad(m, 1, out), 1);
  EXPECT_DOUBLE_EQ(out.dN, 200);
  EXPECT_EQ(node.GetCaseLoad(m, 2, out), 0);
  EXPECT_EQ(m.m_aZivNode[1]->GetCenterCombLoad(m, both, out), 0);  // no load at node 1
}

TEST_F(MemberCombLoads, WaterproofSlabCasesFindTheirMainCase) {
  for (int t : {101, 102, 108, 109, 110, 111, 112}) AddCase(t, 0);
  const int upper = AddComb({1, 1, 0, 0, 0, 0, 0});
  const int planComb = AddComb({0, 0, 0, 1, 1, 0, 0});
  struct Case {
    int fsbType, quasi, mainType;
  };
  const Case cases[] = {{101, upper, 101}, {101, planComb, 109}, {102, upper, 102}, {102, planComb, 110},
                        {108, planComb, 108}, {111, upper, 111},  {112, upper, 112},  {105, upper, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fsbType);
    CLoad fsb;
    fsb.nType = c.fsbType;
    const CLoad* found = FindMainCaseForFsbCase(m, c.quasi, &fsb);
    EXPECT_EQ(found != nullptr ? found->nType : 0, c.mainType);
  }
}

TEST_F(MemberCombLoads, SumsOverColumnsAndWalls) {
  AddCase(101, 10.0, 100.0);
  CPointLoad* second = new CPointLoad();
  second->nNode = 1;
  second->dN = 200.0;
  m.m_aLoad[0]->m_aPointLoad2.Add(second);
  const int k = AddComb({1.5});
  for (int node : {0, 1}) {
    auto* col = new CColumn();
    col->m_nZivNode = node;
    m.m_aColumn.Add(col);
  }
  CIntArray columns;
  columns.Add(0);
  columns.Add(1);
  double sum[5];
  SumNodeLoadsComb(m, columns, sum, k);
  EXPECT_NEAR(sum[0], 1.5 * (100 + 200), 1e-9);
  auto* wall = new CShearWall();
  wall->ngrid = 0;
  m.m_aShearWall.Add(wall);
  CIntArray walls;
  walls.Add(0);
  SumLineLoadsComb(m, walls, sum, k);
  EXPECT_NEAR(sum[0], 1.5 * 10 * 4.0, 1e-9);  // 10 kN/m over 4 m
}

// Column load of a slab combination from the main cases standing for the slab's cases; without a slab
// node the slab value is 0. The envelope takes only combinations with anti-floating buoyancy.
TEST_F(MemberCombLoads, WaterproofSlabLoadOfAColumn) {
  AddCase(101, 0, 500);
  AddCase(102, 0, 200);
  AddComb({1, 1});
  // The run's quasi-permanent combination 0 has no plan-load terms: slab dead and live are the main 101 and 102.
  CFsbModel slab;
  CFsbModel* savedSlab = g_pFsbModel;
  g_pFsbModel = &slab;
  for (int t : {101, 102, 111, 112, 108}) {
    auto* lc = new CLoad();
    lc->nType = t;
    slab.m_aLoad.Add(lc);
  }
  const auto slabComb = [&](std::initializer_list<double> coff) {
    auto* c = new CLoadComb();
    int i = 0;
    for (double v : coff) {
      c->arrCoff.Add(v);
      c->arrLoadType.Add(slab.m_aLoad[i++]->nType);
    }
    return static_cast<int>(slab.m_aLoadComb.Add(c));
  };
  const int basic = slabComb({1.2, 1.4, 0, 0, 0});
  const int lift1 = slabComb({1.0, 0, 0, 1.0, 0});
  const int lift2 = slabComb({0.5, 0, 0, 1.0, 0});
  static const CCombKindLists lists;
  const RunContext run = RunContextOf(m, &slab, lists, 0, {});
  CZivNode& node = *m.m_aZivNode[0];
  CPointLoad out;
  EXPECT_EQ(node.GetFsbCombLoad(run, basic, out), 0);  // no column yet
  auto* col = new CColumn();
  col->m_ptCenter = gePoint2d(100, 200);
  m.m_aColumn.Add(col);
  node.AddColumnToNode(0);
  ASSERT_EQ(node.GetFsbCombLoad(run, basic, out), 1);
  EXPECT_NEAR(out.dN, 1.2 * 500 + 1.4 * 200, 1e-9);  // 880 kN
  EXPECT_EQ(out.dMx, 0.0);
  EXPECT_NEAR(out.dMy, 880.0, 1e-9);
  EXPECT_EQ(out.pt.x, 100.0);
  EXPECT_EQ(node.GetFsbCombLoad(run, 7, out), 0);
  const int list[3] = {basic, lift1, lift2};
  int governing = -2;
  node.GetFsbEnvLoad(run, list, 3, out, governing);
  EXPECT_EQ(governing, lift2);  // My 250 below 500; the basic one has no buoyancy term
  EXPECT_NEAR(out.dN, 250.0, 1e-9);
  g_pFsbModel = savedSlab;
}


// Wall on grid line 0 (4 m) over three slab nodes at 0, 2 and 4 m carrying 3, 4 and 5 under the slab's
// dead case. N = (1.2 × 10 + 1.4 × 5 kN/m) × 4 m = 76 kN; the start node under a column counts 0, the
// end node where two walls meet 0.5: Mx = 1.2 × (4 + 0.5 × 5) = 7.8, My = 83.8.
TEST_F(MemberCombLoads, WaterproofSlabLoadOfAWallLine) {
  AddCase(101, 10);
  AddCase(102, 5);
  AddComb({1, 1});
  CFsbModel slab;
  CFsbModel* savedSlab = g_pFsbModel;
  g_pFsbModel = &slab;
  for (int t : {101, 102, 111, 112, 108}) {
    auto* lc = new CLoad();
    lc->nType = t;
    slab.m_aLoad.Add(lc);
  }
  const auto slabComb = [&](std::initializer_list<double> coff) {
    auto* c = new CLoadComb();
    int i = 0;
    for (double v : coff) {
      c->arrCoff.Add(v);
      c->arrLoadType.Add(slab.m_aLoad[i++]->nType);
    }
    return static_cast<int>(slab.m_aLoadComb.Add(c));
  };
  const int basic = slabComb({1.2, 1.4, 0, 0, 0});
  const int lift = slabComb({1.0, 0, 0, 1.0, 0});
  static const CCombKindLists lists;
  const RunContext run = RunContextOf(m, &slab, lists, 0, {});
  CZivLine& line = *m.m_aZivLine[0];
  line.SetBgZivNode(0);
  line.SetEdZivNode(1);
  line.CalcuZivLinePos(m);
  CLineLoad out;
  EXPECT_EQ(line.GetFsbCombLoad(run, basic, out), 0);  // no wall on the line
  auto* wall = new CShearWall();
  wall->ngrid = 0;
  wall->m_line = geLine2d(gePoint2d(0, 50), gePoint2d(4000, 50));
  m.m_aShearWall.Add(wall);
  line.AddWallToGrid(0);
  const double values[3] = {3, 4, 5};
  for (int i = 0; i < 3; ++i) {
    auto* p = new CFeaPoint();
    p->m_bFsb = 1;
    p->m_pos = gePoint3d(2000.0 * i, 0, 0);
    for (int c = 0; c < 5; ++c) p->m_aCaseResult.Add(new CFeaPointResult());
    p->m_aCaseResult[0]->dValue[0] = values[i];
    slab.m_aFeaPoint.Add(p);
  }
  for (int i = 0; i < 2; ++i) {
    auto* b = new CFeaBrim();
    b->m_nBgNode = i;
    b->m_nEdNode = i + 1;
    slab.m_aFeaBrim.Add(b);
    m.m_pBaseMap->m_mapZivLineFsbBrim.Append(&line, b);
  }
  m.m_pBaseMap->m_mapZivNodeFsbPoint.SetAt(m.m_aZivNode[0], slab.m_aFeaPoint[0]);
  m.m_pBaseMap->m_mapZivNodeFsbPoint.SetAt(m.m_aZivNode[1], slab.m_aFeaPoint[2]);
  m.m_aColumn.Add(new CColumn());
  m.m_aZivNode[0]->AddColumnToNode(0);
  m.m_aZivNode[1]->AddWallToNode(0);
  m.m_aZivNode[1]->AddWallToNode(1);
  ASSERT_EQ(line.GetFsbCombLoad(run, basic, out), 1);
  EXPECT_NEAR(out.dN, 76.0, 1e-9);
  EXPECT_NEAR(out.dMx, 7.8, 1e-9);
  EXPECT_NEAR(out.dMy, 83.8, 1e-9);
  EXPECT_EQ(out.line.Point1().y, 50.0);  // the wall's geometry
  EXPECT_EQ(out.nLine, 0);
  for (const CFeaPoint* p : slab.m_aFeaPoint)
    EXPECT_TRUE(p->m_aCombResult.GetSize() <= basic || p->m_aCombResult[basic] == nullptr);  // freed
  // Envelope: only the buoyancy combination counts; 1.0 × 10 × 4 = 40 kN, Mx 4 + 2.5 = 6.5.
  const int list[2] = {basic, lift};
  int governing = -2;
  line.GetFsbEnvLoad(run, list, 2, out, governing);
  EXPECT_EQ(governing, lift);
  EXPECT_NEAR(out.dN, 40.0, 1e-9);
  EXPECT_NEAR(out.dMy, 46.5, 1e-9);
  line.GetFsbEnvLoad(run, list, 1, out, governing);
  EXPECT_EQ(governing, -1);
  EXPECT_EQ(out.dN, 1e10);
  g_pFsbModel = savedSlab;
}


// With plan loads from the source program (codes 1 and 2) the middle list is indexed by the line; an entry
// that is not that line's (a skipped line shifted the list) falls back to the search.
TEST_F(MemberCombLoads, LineLoadLookUpByPosition) {
  struct Row {
    int code, hasPlan;
  };
  for (Row r : {Row{0, 0}, Row{1, 1}, Row{2, 1}, Row{3, 0}, Row{16, 0}, Row{256, 0}, Row{-1, 0}}) {
    JCData_DataSource src;
    src.m_eSourceSFW = r.code;
    EXPECT_EQ(src.IsHasPMLoad(), r.hasPlan) << r.code;
  }
  CLoad lc;
  for (int line : {1, 1, 3}) {
    auto* l = new CLineLoad();
    l->nLine = line;
    lc.m_aLineLoad2.Add(l);
  }
  EXPECT_EQ(lc.FindLineLoad(1), lc.m_aLineLoad2[0]);  // no data source read: the first of the line
  m.m_pCalPara->m_pDataSource.reset(new JCData_DataSource());
  EXPECT_EQ(lc.FindLineLoad(1), lc.m_aLineLoad2[1]);  // by position
  EXPECT_EQ(lc.FindLineLoad(3), lc.m_aLineLoad2[2]);  // position 3 is past the list: searched
  EXPECT_EQ(lc.FindLineLoad(2), nullptr);
  m.m_pCalPara->m_pDataSource->m_eSourceSFW = 0;
  EXPECT_EQ(lc.FindLineLoad(1), lc.m_aLineLoad2[0]);
}

}  // namespace

}  // namespace member_comb_loads_test
