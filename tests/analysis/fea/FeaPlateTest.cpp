// Finite-element plates: geometry, attribute look-ups, surface loads, owners, archive record, combination
// results and bearing values.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CPlateLoadDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSlabGroup.h"
#include "model/RunContext.h"
#include "stages/CurrentRun.h"
#include "platform/classlib/TempFolder.h"

namespace {

// gtest constructs a new fixture for each TEST_F, so scope, and the model reached through it,
// lasts for one test. Plates, nodes, definitions and groups are handed to that model's lists and
// maps by raw pointer, and no test here deletes them.
class FeaPlate : public ::testing::Test {
 protected:
  CBaseModel& M() { return scope.M(); }
  CCalPara& P() { return *M().m_pCalPara; }
  // A square plate of side a (mm) at the origin with its own nodes.
  CFeaPlate* AddSquare(double a) {
    // Builds nodes and outline from the same corner table, so node i and vertex i are the same
    // corner, counter-clockwise from the origin. m_aNode holds positions in the model's point
    // list, as returned by Add, not pointers; tests reach a node through
    // M().m_aFeaPoint[p->m_aNode[i]].
    CFeaPlate* p = new CFeaPlate();
    const double xy[4][2] = {{0, 0}, {a, 0}, {a, a}, {0, a}};
    for (const auto& v : xy) {
      CFeaPoint* n = new CFeaPoint();
      n->m_pos = gePoint3d(v[0], v[1], 0);
      p->m_aNode.Add(static_cast<int>(M().m_aFeaPoint.Add(n)));
      p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
    }
    p->m_nIndex = static_cast<int>(M().m_aFeaPlate.Add(p));
    // Has to follow the loop, because area and centre are derived from the vertices; with fewer
    // than three of them the call leaves the area as it was.
    p->CalcuGemoPara();
    return p;
  }
  // A plate refers to a definition by its number, so a test links the two by storing the same id
  // in one of the plate's definition fields.
  void AddLoadDef(int id, double value) {
    CPlateLoadDef* d = new CPlateLoadDef();
    d->nId = id;
    d->dValue = value;
    M().m_mapPlateLoadDef[id] = d;
  }
  // The flag bits state which of the group's values count. A value filled in while its bit is
  // clear is passed over, which the look-up test relies on when it sets the values once and then
  // changes just the flags.
  CSlabGroup* AddGroup(int id, int flags) {
    CSlabGroup* g = new CSlabGroup();
    g->nId = id;
    g->nParamFlags = flags;
    M().m_mapSlabGroup[id] = g;
    return g;
  }
  MainModelScope scope;
};

}  // namespace

TEST_F(FeaPlate, OutlineAreaAndCentre) {
  struct Case {
    std::vector<gePoint2d> pts;
    double area, cx, cy;
  };
  // Collinear: no area, the plain vertex mean. L-shaped quadrilateral as two triangles by hand.
  const Case cases[] = {{{{0, 0}, {1000, 0}, {3000, 0}}, 0.0, 4000.0 / 3, 0.0},
                        {{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, 4e6, 1000, 1000},
                        {{{0, 0}, {3000, 0}, {0, 3000}}, 4.5e6, 1000, 1000}};
  // By hand: the collinear points average to (0 + 1000 + 3000) / 3 = 4000/3 in x, and the right
  // triangle has area 3000 · 3000 / 2 = 4.5e6 with its centre a third of the way along each leg.
  for (const Case& c : cases) {
    CFeaPlate p;
    for (const gePoint2d& v : c.pts) p.m_poly.AddVertex(v);
    p.CalcuGemoPara();
    EXPECT_NEAR(p.m_dArea, c.area, 1e-6);
    EXPECT_NEAR(p.m_pt.x, c.cx, 1e-9);
    EXPECT_NEAR(p.m_pt.y, c.cy, 1e-9);
  }
  CFeaPlate two;
  // A value that no calculation on these two points would give, so that "left alone" can be told
  // from "reset to 0".
  two.m_dArea = 7.0;
  two.m_poly.AddVertex(gePoint2d(0, 0));
  two.m_poly.AddVertex(gePoint2d(5, 0));
  two.CalcuGemoPara();
  EXPECT_EQ(two.m_dArea, 7.0);  // fewer than three vertices: unchanged
}

TEST_F(FeaPlate, SurfaceLoadOfTwoSquareMetres) {
  // A side of √2 · 1000 mm gives 2 m², so each load per square metre appears doubled in the
  // expected kN.
  CFeaPlate* p = AddSquare(std::sqrt(2.0) * 1000.0);
  p->m_dDead = 10.0;
  p->m_dLowWater = 25.0;
  p->m_dSelfWeight = 15.0;
  p->m_dSoilCover = 4.0;
  p->m_dLive = 2.5;
  p->m_dHighWater = 30.0;
  p->m_dRfLoad = 60.0;
  struct Case {
    int bits;
    double kN;
  };
  // Each bit picks one load, and the upward ones are subtracted: 0x01 dead, 0x02 self weight, 0x04
  // soil cover, 0x08 live, 0x10 low water, 0x20 high water, 0x40 m_dRfLoad. So 0x11 gives 2 · (10
  // − 25) = −30, and 0x7F gives 2 · (31.5 − 115) = −167.
  const Case cases[] = {{0x11, 2 * (10 - 25)}, {0x02, 30}, {0x04, 8}, {0x08, 5}, {0x20, -60}, {0x40, -120},
                        {0x7F, 2 * (10 + 15 + 4 + 2.5 - 25 - 30 - 60)}};
  for (const Case& c : cases) EXPECT_NEAR(p->CurAutoCalcuLoad(c.bits), c.kN, 1e-9) << c.bits;
  // The load comes through the look-ups: a dead-load definition replaces the own value.
  AddLoadDef(3, 12.0);
  // Definition 3 holds 12 against the plate's own 10, so the result is 12 · 2 m² = 24 and not 20.
  p->m_nDeadDef = 3;
  EXPECT_NEAR(p->CurAutoCalcuLoad(0x01), 24.0, 1e-9);
}

TEST_F(FeaPlate, LookUpsTakeDefinitionThenGroupThenOwn) {
  CFeaPlate* p = AddSquare(1000);
  AddLoadDef(1, 11.0);
  // The group values, the definitions and the plate's own 33 all differ, so the number returned
  // shows which source answered. The flags start at 0 and are set row by row in the loop.
  CSlabGroup* g = AddGroup(5, 0);
  g->dDeadLoad = 22.0;
  g->dLiveLoad = 23.0;
  g->dWaterLow = 24.0;
  g->dWaterHigh = 25.0;
  g->dRfLoad = 26.0;
  g->dSoilG = 27.0;
  g->dSoilK = 28.0;
  g->nRfGrade = 6;
  CSoilKDef* k = new CSoilKDef();
  k->m_dKc = 11.0;
  k->m_dKt = 9.0;
  M().m_mapSoilKDef[1] = k;
  CSoilGDef* sg = new CSoilGDef();
  sg->m_dWeight = 11.0;
  M().m_mapSoilGDef[1] = sg;
  CRfGradeDef* rd = new CRfGradeDef();
  rd->m_nGrade = 2;
  M().m_mapRfGradeDef[1] = rd;
  p->m_dDead = 33;
  p->m_dLive = 33;
  p->m_dLowWater = 33;
  p->m_dHighWater = 33;
  p->m_dRfLoad = 33;
  p->m_dSoilCover = 33;
  p->m_dSoilK = 33;
  p->m_nRfGrade = 3;
  p->m_nSlabGroup = 5;
  struct Case {
    const char* name;
    int* def;
    int bit;
    double (*get)(const CFeaPlate&);
    double defValue, groupValue;
  };
  // The getters are lambdas without captures, since only those convert to the plain function
  // pointer in Case. That is why the soil modulus row takes its model from g_pCurModel instead of
  // the fixture's M().
  const Case cases[] = {
      {"dead", &p->m_nDeadDef, 0x04, [](const CFeaPlate& q) { return q.CurDeadLoad(); }, 11, 22},
      {"live", &p->m_nLiveDef, 0x08, [](const CFeaPlate& q) { return q.CurLiveLoad(); }, 11, 23},
      {"low", &p->m_nLowWaterDef, 0x20, [](const CFeaPlate& q) { return q.CurLowWaterLoad(); }, 11, 24},
      {"high", &p->m_nHighWaterDef, 0x40, [](const CFeaPlate& q) { return q.CurHighWaterLoad(); }, 11, 25},
      {"rf", &p->m_nRfLoadDef, 0x10, [](const CFeaPlate& q) { return q.CurRenfangLoad(); }, 11, 26},
      {"cover", &p->m_nSoilGDef, 0x02, [](const CFeaPlate& q) { return q.GetSoilG(); }, 11, 27},
      {"k", &p->m_nSoilKDef, 0x01, [](const CFeaPlate& q) { return q.GetSoilK(*g_pCurModel); }, 11, 28},
      {"grade", &p->m_nRfGradeDef, 0x200, [](const CFeaPlate& q) { return double(q.CurRfGrade()); }, 2, 6},
  };
  // Runs in step with cases through i, so a row added or moved there needs the same change here.
  // The last entry is the plate's own grade, 3, where the others are 33.
  const double own[] = {33, 33, 33, 33, 33, 33, 33, 3};
  int i = 0;
  for (const Case& c : cases) {
    // With just this row's bit set, the group is a valid source too, so getting defValue proves
    // that the definition is asked first.
    g->nParamFlags = c.bit;
    *c.def = 1;
    EXPECT_EQ(c.get(*p), c.defValue) << c.name;
    *c.def = 7;  // a definition the table does not hold falls through
    EXPECT_EQ(c.get(*p), c.groupValue) << c.name;
    // The definition number is still the unknown 7 here, so both earlier sources fail and the
    // plate's own value is left. Setting the other bits also catches a getter that tests the wrong
    // one.
    g->nParamFlags = 0x3FF & ~c.bit;  // every other bit: still the own value
    EXPECT_EQ(c.get(*p), own[i]) << c.name;
    *c.def = -1;
    ++i;
  }
  // Tension modulus: -2 none, -1 own, else the subgrade-modulus definition's second value.
  p->m_dSoilKt = 4.0;
  // Definition 1 carries 11 as m_dKc and 9 as m_dKt, so the expected 9 also shows that the tension
  // value is read and not the subgrade one.
  p->m_nSoilKDef = 1;
  const int sources[] = {-2, -1, 1};
  const double kt[] = {0.0, 4.0, 9.0};
  for (int s = 0; s < 3; ++s) {
    p->m_nFloatSoil = sources[s];
    EXPECT_EQ(p->GetSoilKt(&M()), kt[s]);
  }
}

TEST_F(FeaPlate, MinimumRatioAndSoilSupportByOwner) {
  CFeaPlate* p = AddSquare(1000);
  P().MINGJ[CCalPara::kRAFT] = 0.0015;
  P().MINGJ[CCalPara::kDAIS] = 0.0020;
  P().MINGJ[CCalPara::kDJ] = 0.0025;
  struct Ratio {
    int owner, sub;
    double ratio;
  };
  // The codes alone decide here, as the test adds no raft, cap or other owner. A set m_nEmbed goes
  // before m_nOwner: owner 3 with 20001 embedded takes the kDJ ratio, while owner 20001 with 2
  // embedded takes the raft's. Code 40000 falls back to the raft ratio.
  const Ratio ratios[] = {{10005, -1, 0.0020}, {-1, -1, 0.0015}, {3, 20001, 0.0025}, {20001, 2, 0.0015},
                          {40000, -1, 0.0015}};
  for (const Ratio& r : ratios) {
    p->m_nOwner = r.owner;
    p->m_nEmbed = r.sub;
    EXPECT_EQ(p->GetMinSteelRatio(M()), r.ratio) << r.owner << " " << r.sub;
  }
  struct Flags {
    bool piles;
    int type, owner, groupMember, before, first, second;
  };
  // With piles, nDIJITYPE decides: 0 clears both flags, 1 sets both, 2 keeps what was there.
  // Without piles the first flag is set in each row and the second depends on the owner: set for
  // 3, 20000 and 10000, cleared for 10000 as a group member, and kept for −1.
  const Flags flags[] = {{true, 0, 0, 0, 1, 0, 0},        {true, 1, 0, 0, 0, 1, 1},
                         {true, 2, 0, 0, 1, 1, 1},        {true, 2, 0, 0, 0, 0, 0},
                         {false, 0, 3, 0, 0, 1, 1},       {false, 0, 20000, 0, 0, 1, 1},
                         {false, 0, 10000, 0, 0, 1, 1},   {false, 0, 10000, 1, 1, 1, 0},
                         {false, 0, -1, 0, 0, 1, 0},      {false, 0, -1, 0, 1, 1, 1}};
  for (const Flags& f : flags) {
    P().nDIJITYPE = f.type;
    p->m_nOwner = f.owner;
    p->m_bGroupMember = f.groupMember;
    // Both flags start from the same known value, which lets a row tell "kept" from "set" or
    // "cleared"; without this they would carry over from the row before.
    p->m_bSoilSupport = p->m_bSoilSupport2 = f.before;
    p->SetSoilSupportFlags(M().m_pCalPara, f.piles);
    EXPECT_EQ(p->m_bSoilSupport, f.first) << f.piles << f.type << " " << f.owner;
    EXPECT_EQ(p->m_bSoilSupport2, f.second) << f.piles << f.type << " " << f.owner;
  }
}

TEST_F(FeaPlate, OwnerLookUpsAndPredicates) {
  CFeaPlate* p = AddSquare(1000);
  // One member in each list makes 10000 and 20000 the codes that name something, so 10003 and
  // 20001 lie in the right range but past the count.
  M().m_aDais.Add(new CDais());
  M().m_aDuji.Add(new CDuji());
  CRaft* main = new CRaft();
  // −1 marks a raft that is itself a main one; any other value here is the position of the main
  // raft, so thick with 0 belongs to main.
  main->nMainRaftId = -1;
  main->dRebarAngle = 0.5;
  M().m_aRaft.Add(main);
  CRaft* thick = new CRaft();
  thick->nMainRaftId = 0;
  M().m_aRaft.Add(thick);
  // Codes in range past the member count name nothing: null, and not a separate base.
  p->m_nOwner = 10003;
  EXPECT_EQ(p->GetMainDais(M()), nullptr);
  EXPECT_EQ(p->IsInNonFeaBase(M()), 0);
  p->m_nOwner = 20001;
  EXPECT_EQ(p->GetMainDuji(M()), nullptr);
  EXPECT_EQ(p->IsInNonFeaBase(M()), 0);
  p->m_nOwner = 10000;
  EXPECT_EQ(p->IsInNonFeaBase(M()), 1);
  // A cap that is part of the finite-element model no longer counts as a separate base, though the
  // owner code is the same.
  M().m_aDais[0]->m_bFea = 1;
  EXPECT_EQ(p->IsInNonFeaBase(M()), 0);
  p->m_nRegion = 99999;
  EXPECT_EQ(p->GetPolyPtr(CurFeaModels()), nullptr);
  // Soil support of raft plates.
  p->m_nOwner = 0;
  p->m_nEmbed = 1;
  p->m_dSoilK = 0.0;
  EXPECT_EQ(p->IsNoSoilRaftPlate(M()), 1);  // thickened area of its raft
  thick->nMainRaftId = -1;
  EXPECT_EQ(p->IsNoSoilRaftPlate(M()), 0);  // sub-region that is itself a main raft
  // Put back to a thickened area, the state that gave 1 above, so that the modulus of 5000 is the
  // one thing that can turn the answer to 0.
  thick->nMainRaftId = 0;
  p->m_dSoilK = 5000;
  EXPECT_EQ(p->IsNoSoilRaftPlate(M()), 0);
  p->m_dAngle = 0.5;
  EXPECT_EQ(p->IsAngleOffRaft(M()), 0);
  p->m_dAngle = 0.6;
  EXPECT_EQ(p->IsAngleOffRaft(M()), 1);
  EXPECT_EQ(p->HasPileNode(CurFeaModels()), 0);
  // One flagged node out of four is enough, whatever its place in the plate.
  M().m_aFeaPoint[p->m_aNode[2]]->m_nFlags |= 0x0010;
  EXPECT_EQ(p->HasPileNode(CurFeaModels()), 1);
}

TEST_F(FeaPlate, DegeneratePlatesWeighEveryNodeAlike) {
  CFeaPlate* tri = new CFeaPlate();
  CFeaPlate* quad = new CFeaPlate();
  for (int i = 0; i < 4; ++i) {
    CFeaPoint* n = new CFeaPoint();
    n->m_pos = gePoint3d(1000.0 * i, 0, 0);  // all on one line
    const int k = static_cast<int>(M().m_aFeaPoint.Add(n));
    if (i < 3) tri->m_aNode.Add(k);
    quad->m_aNode.Add(k);
  }
  M().m_aFeaPlate.Add(tri);
  M().m_aFeaPlate.Add(quad);
  double w[4];
  // GetTriInterpWeights and GetQuadInterpWeights take no plate; they work on the nodes loaded
  // last. Each load must therefore come directly before its weights are read. With nodes on one
  // line there is no area to divide by, and the weights become 1/3 or 1/4 each wherever the point
  // lies.
  tri->LoadInterpNodes(CurFeaModels());
  GetTriInterpWeights(500, 0, w);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(w[i], 1.0 / 3.0);
  quad->LoadInterpNodes(CurFeaModels());
  GetQuadInterpWeights(500, 0, w);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(w[i], 0.25);
}

namespace {

using Bytes = std::vector<BYTE>;

// Lowest byte first: 10005 is 0x2715 and goes out as 15 27 00 00. The cast to unsigned makes the
// shift well defined for negative values.
void PutI(Bytes& b, int v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<BYTE>(static_cast<unsigned>(v) >> (8 * i)));
}
void PutD(Bytes& b, double v) {
  // memcpy takes the bit pattern of the double without breaking the aliasing rules; the bytes then
  // go out lowest first, as in PutI.
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<BYTE>(bits >> (8 * i)));
}

// A record by hand: the gated fields only when the version passes their gate; one case result of 12.5.
Bytes HandRecord(int version, int cases = 1) {
  Bytes b;
  PutI(b, 1);
  PutI(b, 0);
  // The gates are strict, so version 20171227 itself lacks the thickness fields and 20171228 has
  // them. They add 4 + 8 bytes (188 to 200), and the two grade fields after 20190906 add 4 + 4
  // (200 to 208).
  if (version > 20171227) PutI(b, 10005);  // thickness definition
  // Consecutive numbers instead of one repeated value, so that two neighbouring fields read in the
  // wrong order would show: the first is m_nSoilKDef, the second m_nFloatSoil, the eighth
  // m_nRfLoadDef.
  for (int k = 0; k < 8; ++k) PutI(b, 100 + k);
  if (version > 20190906) PutI(b, 4);  // grade definition
  PutI(b, 7);                          // slab group
  if (version > 20171227) PutD(b, 450.0);
  for (double v : {30000.0, 29000.0, 5000.0}) PutD(b, v);
  for (double v : {10.0, 2.0, 3.0, 4.0, 5.0, 15.0, 60.0}) PutD(b, v);
  if (version > 20190906) PutI(b, 5);  // own grade
  for (double v : {70.0, 12.0, 3.0, 0.25, 150.0, 1.3}) PutD(b, v);
  PutI(b, cases);
  for (int k = 0; k < cases; ++k) PutD(b, 12.5);
  PutI(b, 0);
  PutI(b, 0);
  PutI(b, 0);
  return b;
}

}  // namespace

TEST_F(FeaPlate, ArchiveRecordByVersion) {
  TempFolder tmp;
  struct Case {
    int version;
    size_t bytes;
    int thickDef, gradeDef, grade;
    double ownThick;
  };
  // 52 + 88 + 4 + 48 + 16 bytes of fields and counts and one result of 8 at the newest version.
  const Case cases[] = {{20171227, 188 + 8, -1, -1, 0, 0.0}, {20171228, 200 + 8, 10005, -1, 0, 450.0},
                        {20190906, 200 + 8, 10005, -1, 0, 450.0}, {20190907, 208 + 8, 10005, 4, 5, 450.0},
                        {20191230, 208 + 8, 10005, 4, 5, 450.0}};
  for (const Case& c : cases) {
    CFeaPlate p;
    // Reading fills results that are already in the list and does not create them, so the plate
    // needs as many as the record counts before it is loaded.
    p.m_aCaseResult.Add(new CFeaPlateResult());
    const Bytes hand = HandRecord(c.version);
    ASSERT_EQ(hand.size(), c.bytes);
    tmp.Load(hand, [&](CArchive& ar) { p.Serialize(ar, c.version); });
    EXPECT_EQ(p.m_nThickDef, c.thickDef) << c.version;
    EXPECT_EQ(p.m_nRfGradeDef, c.gradeDef) << c.version;
    EXPECT_EQ(p.m_nRfGrade, c.grade) << c.version;
    EXPECT_EQ(p.m_dOwnThick, c.ownThick) << c.version;
    EXPECT_EQ(p.m_bSoilSupport, 1);
    EXPECT_EQ(p.m_nSoilKDef, 100);
    EXPECT_EQ(p.m_nFloatSoil, 101);
    EXPECT_EQ(p.m_nRfLoadDef, 107);
    EXPECT_EQ(p.m_nSlabGroup, 7);
    EXPECT_EQ(p.m_dCurK, 29000.0);
    EXPECT_EQ(p.m_dRfLoad, 60.0);
    EXPECT_EQ(p.m_dFaFactor, 1.3);
    EXPECT_EQ(p.m_aCaseResult[0]->dValue[0], 12.5);
  }
  // Write, read, write: byte-identical and equal to the hand record of the newest version.
  CFeaPlate a;
  a.m_aCaseResult.Add(new CFeaPlateResult());
  tmp.Load(HandRecord(20191230), [&](CArchive& ar) { a.Serialize(ar, 20191230); });
  // Comparing the written bytes with the hand record matters more than the round trip: two fields
  // swapped in both reading and writing would survive a round trip unnoticed.
  const Bytes first = tmp.Store([&](CArchive& ar) { a.Serialize(ar, 20191230); });
  EXPECT_EQ(first, HandRecord(20191230));
  CFeaPlate b;
  b.m_aCaseResult.Add(new CFeaPlateResult());
  tmp.Load(first, [&](CArchive& ar) { b.Serialize(ar, 20191230); });
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { b.Serialize(ar, 20191230); }), first);
}

TEST_F(FeaPlate, ArchiveCountAboveTheListRaisesAndChangesNothing) {
  TempFolder tmp;
  CFeaPlate p;
  p.m_aCaseResult.Add(new CFeaPlateResult());
  // These three values differ from the record's 12.5, 100 and 10, so any of them being overwritten
  // would show.
  p.m_aCaseResult[0]->dValue[0] = -4.0;
  p.m_nSoilKDef = -1;
  p.m_dDead = 1.0;
  bool raised = false;
  try {
    // The count of 2 stands after the fixed fields, and the plate holds one result. For the plate
    // to stay unchanged, the fields read before the count must not be stored in it until the count
    // has been accepted.
    tmp.Load(HandRecord(20191230, 2), [&](CArchive& ar) { p.Serialize(ar, 20191230); });
  } catch (CInvalidArgException* e) {
    raised = true;
    // The exception is thrown as a pointer in the MFC manner, so the handler has to release it
    // through Delete.
    e->Delete();
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(p.m_nSoilKDef, -1);
  EXPECT_EQ(p.m_dDead, 1.0);
  EXPECT_EQ(p.m_aCaseResult[0]->dValue[0], -4.0);
}

namespace {

// Case results (kPa) of a plate under a model with cases dead, live, high water.
CFeaPlate* PlateWithResults(CBaseModel& m, std::initializer_list<double> cases) {
  // No nodes and no outline: the combination tests need just the case results. Their order has to
  // match the codes given to AddCases, since result i belongs to case i.
  CFeaPlate* p = new CFeaPlate();
  for (double v : cases) {
    p->m_aCaseResult.Add(new CFeaPlateResult());
    p->m_aCaseResult[p->m_aCaseResult.GetSize() - 1]->dValue[0] = v;
  }
  m.m_aFeaPlate.Add(p);
  return p;
}

// Built in the slot and read back; the value read without building (the plate untouched) is the same to
// the last bit.
double CombOf(CFeaPlate& p, int c) {
  // NAN stands for "no value", so a missing result cannot pass for a pressure of 0.
  double read = NAN;
  const INT_PTR slots = p.m_aCombResult.GetSize();
  const bool has = p.CurCombResultValue(c, read);
  EXPECT_EQ(p.m_aCombResult.GetSize(), slots);
  p.CurMakeCombResult(c);
  const CFeaPlateResult* r = p.CurGetResult(c, 1);
  const double v = r != nullptr ? r->dValue[0] : NAN;
  // r points into the slot, so its value is copied before this. Emptying the slot also makes the
  // next call build afresh, which matters when nWaterLoad has changed in between.
  p.DeleteCombResult(c);
  EXPECT_EQ(has, r != nullptr);
  // Compared as bit patterns, because == would take 0.0 and −0.0 for equal and a NaN as different
  // from itself.
  if (has) EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(v));
  return v;
}

}  // namespace

TEST_F(FeaPlate, CombinationResultsWithStageAndSlabParts) {
  AddCases(M(), {101, 102, 112});
  CFeaPlate* p = PlateWithResults(M(), {100.0, 20.0, -30.0});
  for (double v : {5.0, 6.0, 7.0, 8.0}) {
    p->m_aHjdResult.Add(new CFeaPlateResult());
    p->m_aHjdResult[p->m_aHjdResult.GetSize() - 1]->dValue[0] = v;
  }
  for (double v : {1.0, 2.0, 3.0, -40.0, 9.0}) {
    p->m_aFsbResult.Add(new CFeaPlateResult());
    p->m_aFsbResult[p->m_aFsbResult.GetSize() - 1]->dValue[0] = v;
  }
  CLoadComb* basic = AddComb(M(), 1, {1.2, 1.4, 1.0});
  CLoadComb* standard = AddComb(M(), 2, {1.0, 1.0, 1.0});
  for (CLoadComb* c : {basic, standard}) {
    c->arrFsbCoff.Add(1.0);
    c->arrFsbCoff.Add(0.0);
    c->arrFsbCoff.Add(0.0);
    c->arrFsbCoff.Add(1.0);
    c->arrFsbCoff.Add(0.0);
    for (int t : {401, 402, 403, 404, 405}) c->arrFsbLoadType.Add(t);
  }
  basic->arrHjdCoff.Add(1.0);
  basic->arrHjdCoff.Add(2.0);
  // Traced: the basic cases give 120 + 28 − 30 = 118, the standard ones 90. Two stage factors meet
  // four stage results, so the last two add nothing: 1 · 5 + 2 · 6 = 17. The slab factors 1, 0, 0,
  // 1, 0 leave 1 − 40 = −39. With nWaterLoad 1 the basic combination is therefore 118 + 17 − 39 =
  // 96.
  const double basicMain = 1.2 * 100 + 1.4 * 20 - 30, stage = 5 + 12, slab = 1 - 40;
  const double standardMain = 100 + 20 - 30;
  struct Case {
    int water;
    double basic, standard;
  };
  // "nWaterLoad" 1 every combination, 0 only a standard one with a 112 term, 2 never.
  const Case cases[] = {{0, basicMain + stage, standardMain + slab},
                        {1, basicMain + stage + slab, standardMain + slab},
                        {2, basicMain + stage, standardMain}};
  for (const Case& c : cases) {
    P().nWaterLoad = c.water;
    EXPECT_NEAR(CombOf(*p, 0), c.basic, 1e-9) << c.water;
    EXPECT_NEAR(CombOf(*p, 1), c.standard, 1e-9) << c.water;
  }
  // Deleting frees the slot; an index outside the list does nothing; kind 0 outside the list raises.
  p->CurMakeCombResult(1);
  EXPECT_NE(p->CurGetResult(1, 1), nullptr);
  p->DeleteCombResult(1);
  EXPECT_EQ(p->CurGetResult(1, 1), nullptr);
  p->DeleteCombResult(9);
  EXPECT_EQ(p->CurGetResult(0, 2), nullptr);
  // The first index past the end in each list: three case results make 3 invalid, two combinations
  // make 2 invalid.
  ExpectInvalidArg([&] { p->CurGetResult(3, 0); });
  ExpectInvalidArg([&] { p->CurMakeCombResult(2); });
  double v = 0.0;
  ExpectInvalidArg([&] { p->CurCombResultValue(2, v); });
  // Emptying a slot leaves what building and deleting leave: present and empty, an earlier result freed.
  p->m_aCombResult.RemoveAll();
  // The list is empty at this point, so emptying slot 1 has to lengthen it to two entries first.
  p->EmptyCombSlot(1);
  EXPECT_EQ(p->m_aCombResult.GetSize(), 2);
  EXPECT_EQ(p->m_aCombResult[1], nullptr);
  p->m_aCombResult[0] = new CFeaPlateResult();
  p->EmptyCombSlot(0);
  EXPECT_EQ(p->m_aCombResult.GetSize(), 2);
  EXPECT_EQ(p->m_aCombResult[0], nullptr);
}

TEST_F(FeaPlate, OwnRunResultBySourceNumber) {
  AddCases(M(), {101, 102});
  CFeaPlate* p = PlateWithResults(M(), {100.0, 20.0});
  for (double v : {1.0, 2.0, 3.0}) {
    p->m_aSrcResult.Add(new CFeaPlateResult());
    p->m_aSrcResult[p->m_aSrcResult.GetSize() - 1]->dValue[0] = v;
  }
  // A basic combination that the model answers from its own run (no civil defence, not waterproof).
  CLoadComb* c = AddComb(M(), 1, {1.0, 1.0}, 2);
  // Guards the checks below: if the model did not answer from its own run, the value would be the
  // combined 100 + 20 = 120 and the source number would not be tested at all.
  ASSERT_TRUE(M().IsCombActive(0, 1));
  EXPECT_EQ(p->CurGetResult(0, 1)->dValue[0], 3.0);  // third run record, nothing built
  double read = 0.0;
  EXPECT_TRUE(p->CurCombResultValue(0, read));
  EXPECT_EQ(read, 3.0);
  // Past the three run records. The answer is then "no result", without falling back on combining
  // the cases.
  c->nIndexNonL = 5;
  EXPECT_EQ(p->CurGetResult(0, 1), nullptr);
  EXPECT_FALSE(p->CurCombResultValue(0, read));
  // A waterproof-slab plate never reads run records.
  p->m_bFsb = 1;
  EXPECT_EQ(p->CurGetResult(0, 1), nullptr);
}

// The quasi-permanent combination (1.0 dead + 0.5 live) with a run of its own reads that run (55 kPa) where
// the geology the run started with holds boreholes, else it is combined: 1.0 × 100 + 0.5 × 20 = 110 kPa; the
// session's soil is then a decoy of the other kind.
TEST_F(FeaPlate, QuasiPermanentOwnRunByTheRunsGeologyNotTheSessions) {
  AddCases(M(), {101, 102});
  CFeaPlate* p = PlateWithResults(M(), {100.0, 20.0});
  p->m_aSrcResult.Add(new CFeaPlateResult());
  p->m_aSrcResult[0]->dValue[0] = 55.0;
  AddComb(M(), 3, {1.0, 0.5}, 0);
  CSoilModel holes, none;
  holes.m_aBorehole.Add(new CSoilData());
  CSoilModel* const saved = g_pSoilModel;
  const struct {
    CSoilModel *run, *decoy;
    bool active;
    double pressure;
  } cases[] = {{&holes, &none, true, 55.0}, {&none, &holes, false, 110.0}, {nullptr, &holes, false, 110.0}};
  for (const auto& c : cases) {
    g_pSoilModel = c.run;
    // The context has to be taken while g_pSoilModel is the run's soil, and the global swapped for
    // the decoy afterwards. In the other order the run would hold the decoy, and the test could
    // not tell the two sources apart.
    const RunContext run = CurrentRunContext();
    ASSERT_EQ(run.soil.model, c.run);
    g_pSoilModel = c.decoy;
    EXPECT_EQ(run.model.IsCombActive(0, 1), c.active) << c.pressure;
    double read = 0.0;
    ASSERT_TRUE(p->CombResultValue(FeaModels{&run.model, run.fsb}, 0, read));
    EXPECT_NEAR(read, c.pressure, 1e-9);
  }
  // holes and none are locals of this test, so the global must not go on pointing at them once it
  // ends.
  g_pSoilModel = saved;
}

TEST_F(FeaPlate, ExtremesOverAListKeepTheEarlierOnATie) {
  AddCases(M(), {101});
  CFeaPlate* p = PlateWithResults(M(), {10.0});
  // With a case of 10 the combinations give 10, 30, 20, 30 and 5. The maximum is shared by 1 and
  // 3, and 1 is expected because a later equal value does not replace it.
  for (double k : {1.0, 3.0, 2.0, 3.0, 0.5}) AddComb(M(), 2, {k});
  const int list[] = {0, 1, 2, 3, 4};
  double v = 0;
  int comb = -1;
  p->GetListMaxResult(CurFeaModels(), v, comb, list, 5);
  EXPECT_EQ(v, 30.0);
  EXPECT_EQ(comb, 1);
  p->GetListMinResult(CurFeaModels(), v, comb, list, 5);
  EXPECT_EQ(v, 5.0);
  EXPECT_EQ(comb, 4);
  // The list is a global, so it is cleared before use and again after it. An empty list yields 0
  // and leaves comb alone, which the 77 shows.
  g_CombKindLists.StandNonSeismicCombs.RemoveAll();
  comb = 77;
  EXPECT_EQ(p->GetMaxCombResult(CurFeaModels(), g_CombKindLists, false, comb), 0.0);
  EXPECT_EQ(comb, 77);
  for (int c : list) g_CombKindLists.StandNonSeismicCombs.Add(c);
  EXPECT_EQ(p->GetMaxCombResult(CurFeaModels(), g_CombKindLists, false, comb), 30.0);
  EXPECT_EQ(comb, 1);
  g_CombKindLists.StandNonSeismicCombs.RemoveAll();
  EXPECT_EQ(p->m_aCombResult.GetSize() > 0 ? p->m_aCombResult[0] : nullptr, nullptr);  // nothing kept
}

TEST_F(FeaPlate, BearingCapacityOwnGroupOwner) {
  CFeaPlate* p = AddSquare(1000);
  CRaft* raft = new CRaft();
  raft->pDijiCap = new CDijiCap();
  raft->pDijiCap->faE = 195.0;
  raft->pDijiCap->fa = 150.0;
  M().m_aRaft.Add(raft);
  p->m_nOwner = 0;
  struct Case {
    double ownFa, ownFactor;
    int groupFlags;
    double fa, faE, factor;
  };
  // −1 as an own value means none given. In the group flags 0x80 stands for the capacity and 0x100
  // for the factor, so 0x180 offers both. The seismic value is capacity times factor, each looked
  // up separately: the group's 200 with its 1.2 gives 240, but with the owner's 195/150 = 1.3 it
  // gives 260.
  const Case cases[] = {
      {150.0, -1.0, 0, 150.0, 195.0, 1.3},      // own fa, the owner's ratio 195/150
      {-1.0, -1.0, 0, 150.0, 195.0, 1.3},       // the owner's record
      {-1.0, -1.0, 0x180, 200.0, 240.0, 1.2},   // the group's capacity and factor
      {150.0, 1.1, 0x180, 150.0, 165.0, 1.1},   // own values first
      {-1.0, -1.0, 0x80, 200.0, 260.0, 1.3},    // group capacity, owner's ratio
  };
  CSlabGroup* g = AddGroup(2, 0);
  g->dSoilCapacity = 200.0;
  g->dSeismicAdjust = 1.2;
  p->m_nSlabGroup = 2;
  for (const Case& c : cases) {
    p->m_dFa = c.ownFa;
    p->m_dFaFactor = c.ownFactor;
    g->nParamFlags = c.groupFlags;
    EXPECT_NEAR(p->GetBearingFa(M(), false), c.fa, 1e-9);
    EXPECT_NEAR(p->GetBearingFa(M(), true), c.faE, 1e-9);
    EXPECT_NEAR(p->GetFaAdjustFactor(M()), c.factor, 1e-12);
  }
  g->nParamFlags = 0;
  p->m_dFa = p->m_dFaFactor = -1.0;
  p->m_nOwner = 10002;  // a cap code naming no cap
  EXPECT_EQ(p->GetBearingFa(M(), false), 0.0);
  EXPECT_EQ(p->GetFaAdjustFactor(M()), 0.0);
  p->m_nOwner = -1;
  // With no owner the unset −1 comes back as it is, unlike the 0 for a code that names no cap. It
  // must not be multiplied by the factor, also −1 here, as that would turn it into a capacity of
  // 1.
  EXPECT_EQ(p->GetBearingFa(M(), true), -1.0);
  EXPECT_EQ(p->GetFaAdjustFactor(M()), -1.0);
}
