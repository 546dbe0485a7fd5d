// Finite-element nodes: archive record, results of combinations, stage and slab parts, slab coupling.
#include <cmath>

#include "FeaElementFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/raft/CRaft.h"
#include "members/pile/CPile.h"
#include "loads/LoadSums.h"
#include "analysis/model/DecoyGlobals.h"
#include "stages/CurrentRun.h"
#include "stages/ExtraModelRuns.h"

namespace fea_node_test {

namespace {

// Exercises finite-element nodes in three areas: the archive record, the results built for load
// combinations, and the coupling of a waterproof-slab model to the base nodes of the main model.
// Nodes made here go into m, which the base fixture installs as the current model; the combination
// calls take just an index and work on that model. A combination has to be built before it can be
// read, unless it names a run of its own. Functions that are handed their models are run under
// DecoyGlobals, which puts other models in the session's place.
class FeaNode : public FeaElementTest {
 protected:
  /// A node of the current model with n case, s stage, w slab and r run records, each value v·(k + 1).
  CFeaPoint* Node(int n, int s = 0, int w = 0, int r = 0) {
    auto* p = new CFeaPoint();
    auto fill = [](auto& a, int count) {
      // New records start with zeros; the byte comparison and the stage and slab sums below count
      // on that.
      for (int i = 0; i < count; ++i) a.Add(new CFeaPointResult());
    };
    fill(p->m_aCaseResult, n);
    fill(p->m_aHjdResult, s);
    fill(p->m_aFsbResult, w);
    fill(p->m_aSrcResult, r);
    // The index equals the node's place in the model's list, which is how plates refer to their
    // nodes.
    p->m_nIndex = static_cast<int>(m.m_aFeaPoint.Add(p));
    return p;
  }
  // Gives all nine values the same number, so a test may check whichever slot it likes.
  static void SetAll(CFeaPointResult* r, double v) {
    for (double& d : r->dValue) d = v;
  }
};

// Node record of the newest layout: factor, four counted lists, flags, link, springs, stage-2 spring.
Bytes NodeBytes(double weight, int cases, double caseValue, int runs, std::uint16_t flags, int link, double kv,
                double kh, double kv2) {
  Bytes b;
  b.f64(weight).i32(cases);
  // One record is nine doubles, 72 bytes.
  for (int i = 0; i < cases; ++i) b.f64n(9, caseValue);
  // The two zeros are the counts of the stage and slab lists, so these bytes fit only nodes whose
  // two lists are empty.
  b.i32(0).i32(0).i32(runs);
  for (int i = 0; i < runs; ++i) b.f64n(9, 0.0);
  b.u16(flags).i32(link).f64(kv).f64(kh).f64(kv2);
  return b;
}

}  // namespace

TEST_F(FeaNode, ArchiveRecordHasTheExactLayout) {
  CFeaPoint* p = Node(1, 0, 0, 1);
  SetAll(p->m_aCaseResult[0], 2.5);
  p->m_dWeight = 1.25, p->m_nFlags = 0x31, p->m_nLink = 7, p->m_dKv = 1000.0, p->m_dKh = 200.0, p->m_dKvHjd = 300.0;
  p->m_aCombResult.Add(new CFeaPointResult());  // combination results are never stored
  const std::string bytes = Store([&](CArchive& ar) { p->Serialize(ar, 20191230); });
  EXPECT_EQ(bytes, NodeBytes(1.25, 1, 2.5, 1, 0x31, 7, 1000.0, 200.0, 300.0).s);
  // 198 bytes in all: factor 8, case count and record 76, two empty counts 8, run count and record
  // 76, flags 2, link 4 and three springs 24.
  EXPECT_EQ(bytes.size(), 8u + 4 + 72 + 4 + 4 + 4 + 72 + 2 + 4 + 24);

  // Loading fills records that already exist, so the second node needs the same list sizes as the
  // first. Storing it again and comparing bytes covers all stored fields at once.
  CFeaPoint* q = Node(1, 0, 0, 1);
  Load(bytes, [&](CArchive& ar) { q->Serialize(ar, 20191230); });
  EXPECT_EQ(Store([&](CArchive& ar) { q->Serialize(ar, 20191230); }), bytes);
}

TEST_F(FeaNode, OlderVersionsReadWhatTheyHold) {
  struct Case {
    int version;
    bool wideFlags, flags, link, springs, stage2;
  };
  // The record grew at its end: the oldest layout stops after the four lists, the next adds flags
  // and link, the last one here the springs. The flags took four bytes in version 20160301 and two
  // afterwards, so a wrong width would shift all that follows.
  const Case cases[] = {
      {20150828, false, false, false, false, false},
      {20160301, true, true, true, false, false},
      {20170306, false, true, true, false, false},
      {20170404, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Bytes b;
    b.f64(2.0).i32(1).f64n(9, 4.0).i32(0).i32(0).i32(0);
    if (c.flags) c.wideFlags ? b.i32(0x70031) : b.u16(0x31);
    if (c.link) b.i32(9);
    if (c.springs) b.f64(500.0).f64(60.0);
    if (c.stage2) b.f64(70.0);
    CFeaPoint* p = Node(1);
    Load(b.s, [&](CArchive& ar) { p->Serialize(ar, c.version); });
    EXPECT_EQ(p->m_dWeight, 2.0);
    EXPECT_EQ(p->m_aCaseResult[0]->dValue[8], 4.0);
    EXPECT_EQ(p->m_nFlags, c.flags ? 0x31 : 0x0001);  // a wide word gives its low 16 bits
    // Fields that a version does not hold keep the values of a new node: flags 0x0001, link -1,
    // both springs 0 and the stage-2 spring -1.
    EXPECT_EQ(p->m_nLink, c.link ? 9 : -1);
    EXPECT_EQ(p->m_dKv, c.springs ? 500.0 : 0.0);
    EXPECT_EQ(p->m_dKh, c.springs ? 60.0 : 0.0);
    EXPECT_EQ(p->m_dKvHjd, c.stage2 ? 70.0 : -1.0);
  }
}

TEST_F(FeaNode, ACountAboveTheRecordsHeldRaisesAndChangesNothing) {
  CFeaPoint* p = Node(1);
  SetAll(p->m_aCaseResult[0], 3.0);
  // The bytes announce two case records while the node holds one.
  const std::string bytes = NodeBytes(5.0, 2, 7.0, 0, 0x10, 4, 1.0, 1.0, 1.0).s;
  EXPECT_TRUE(RaisesInvalidArg([&] { Load(bytes, [&](CArchive& ar) { p->Serialize(ar, 20191230); }); }));
  // The factor 5.0 stands before the bad count in the bytes, yet the node keeps its 1.0. Nothing
  // read may reach the node until the counts have been accepted.
  EXPECT_EQ(p->m_dWeight, 1.0);
  EXPECT_EQ(p->m_aCaseResult[0]->dValue[0], 3.0);
  EXPECT_EQ(p->m_nFlags, 0x0001);
}

TEST_F(FeaNode, BuoyancySplitKeepsTheSumActingFurtherInItsDirection) {
  Cases({101, 112});
  struct Case {
    double other, special, expected;
  };
  // Type 112 is the special term, and its sign decides: positive keeps the larger of the two sums,
  // negative the smaller. So -30 and 20 give 20, and 10 and -20 give -20. The two sums are not
  // added; 50 and 20 give 50, not 70.
  const Case cases[] = {{-30, 20, 20}, {50, 20, 50}, {-50, -20, -50}, {10, -20, -20}};
  for (const Case& c : cases) {
    CFeaPoint* p = Node(2);
    SetAll(p->m_aCaseResult[0], c.other);
    SetAll(p->m_aCaseResult[1], c.special);
    CFeaPointResult r;
    CArray<double, double> coff;
    coff.Add(1.0), coff.Add(1.0);
    CArray<int, int> types;
    types.Add(101), types.Add(112);
    r.SumCaseResultsFloat(p->m_aCaseResult, coff, types);
    for (double v : r.dValue) EXPECT_EQ(v, c.expected) << c.other << " " << c.special;
  }
}

TEST_F(FeaNode, CombinationRuleFollowsTheTermsAndSwitches) {
  // Dead 10, high-water buoyancy -30, civil defence -25 at every value.
  Cases({101, 112, 108});
  struct Case {
    int kind;
    double dead, water, rf;
    bool rfdbOn;
    int rfType;
    double ex, plain;
  };
  const Case cases[] = {
      {1, 1, 1, 0, false, 0, -30, -20},  // buoyancy split: min(10, -30)
      {1, 1, 0, 1, true, 1, -25, -15},   // civil-defence split
      {1, 1, 0, 1, false, 1, -15, -15},  // "rfdb" off: plain
      {1, 1, 0, 1, true, 0, -15, -15},   // soil-reaction load type: plain
      {1, 1, 1, 1, true, 1, -55, -45},   // both special: S = -55, O = 10
      {1, 1, 1, 1, false, 0, -30, -45},  // buoyancy split with civil defence among the others: min(-15, -30)
      {2, 1, 1, 0, false, 0, -20, -20},  // standard: plain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.water << " " << c.rf << " " << c.rfdbOn << c.rfType);
    // The switches are read while a result is built, so they have to be set before the build
    // calls.
    Renfang(c.rfdbOn, c.rfType);
    // Each pass appends another combination, so k grows. The factors follow the order of the
    // cases: dead, water, civil defence.
    const int k = Comb(c.kind, {c.dead, c.water, c.rf});
    CFeaPoint* p = Node(3);
    SetAll(p->m_aCaseResult[0], 10), SetAll(p->m_aCaseResult[1], -30), SetAll(p->m_aCaseResult[2], -25);
    p->CurMakeCombResultEx(k, 0);
    EXPECT_DOUBLE_EQ(p->CurGetResult(k, 1)->dValue[4], c.ex);
    // Both builders write to the same slot; this call replaces the split result without a delete
    // in between. In the first row -30 becomes -20.
    p->CurMakeCombResult(k);
    EXPECT_DOUBLE_EQ(p->CurGetResult(k, 1)->dValue[4], c.plain);
    p->DeleteCombResult(k);
    // After the delete the read returns null; it does not build the result again.
    EXPECT_EQ(p->CurGetResult(k, 1), nullptr);
  }
}

TEST_F(FeaNode, ShortTermListGivesZeros) {
  Cases({101, 102, 112});
  // Two terms against three cases, in the model and in the node.
  const int k = Comb(1, {1.0, 1.0});
  // With a buoyancy term present, the second builder below meets the short list in a combination
  // that would otherwise be split.
  m.m_aLoadComb[k]->arrLoadType.SetAt(1, 112);
  CFeaPoint* p = Node(3);
  for (CFeaPointResult* r : p->m_aCaseResult) SetAll(r, 5.0);
  p->CurMakeCombResult(k);
  // A result record is still made, but filled with zeros; the terms that do exist (5 + 5) are not
  // summed.
  for (double v : p->CurGetResult(k, 1)->dValue) EXPECT_EQ(v, 0.0);
  p->CurMakeCombResultEx(k, 0);
  for (double v : p->CurGetResult(k, 1)->dValue) EXPECT_EQ(v, 0.0);
}

TEST_F(FeaNode, StageAndSlabPartsOfCombinations) {
  Cases({101, 112});
  const int basic = Comb(1, {1.0, 1.0});
  const int standard = Comb(2, {1.0, 1.0});
  for (CLoadComb* c : m.m_aLoadComb) {
    // Four stage factors, one for each stage record; just the first counts here: 1.2 × 10 = 12.
    c->arrHjdCoff.Add(1.2), c->arrHjdCoff.Add(0), c->arrHjdCoff.Add(0), c->arrHjdCoff.Add(0);
    // Five slab factors, of which the first and fourth are 1, so records 0 and 3 add 100 + 1000.
    for (double v : {1.0, 0.0, 0.0, 1.0, 0.0}) c->arrFsbCoff.Add(v);
  }
  CFeaPoint* p = Node(2, 4, 5);
  SetAll(p->m_aCaseResult[0], 1.0);        // case part 1 + 0 = 1 (split: max(1, 0))
  SetAll(p->m_aHjdResult[0], 10.0);        // stage part 12
  SetAll(p->m_aFsbResult[0], 100.0);       // slab part 100 + 1000
  SetAll(p->m_aFsbResult[3], 1000.0);
  struct Case {
    int comb, skipStage;
    bool ex;
    double expected;
  };
  // skipStage belongs to the Ex builder alone and removes the 12, leaving 1101 of 1113. The
  // standard combination has the same slab factors but takes no slab part, so it stays at 13.
  const Case cases[] = {
      {basic, 0, false, 1 + 12 + 1100}, {basic, 1, false, 1 + 12 + 1100}, {basic, 1, true, 1 + 1100},
      {basic, 0, true, 1 + 12 + 1100},  {standard, 0, false, 1 + 12},     {standard, 0, true, 1 + 12},
  };
  for (const Case& c : cases) {
    if (c.ex)
      p->CurMakeCombResultEx(c.comb, c.skipStage);
    else
      p->CurMakeCombResult(c.comb);
    EXPECT_DOUBLE_EQ(p->CurGetResult(c.comb, 1)->dValue[0], c.expected) << c.comb << c.skipStage << c.ex;
    p->DeleteCombResult(c.comb);
  }
}

TEST_F(FeaNode, OwnRunResultsBySourceNumber) {
  Cases({101});
  // The third argument is the number of the run whose result stands for this combination.
  const int withRun = Comb(1, {1.0}, 2);
  const int without = Comb(1, {1.0});
  CFeaPoint* p = Node(1, 0, 0, 3);
  // Compares pointers: the node hands out its own run record, not a copy or a sum.
  EXPECT_EQ(p->CurGetResult(withRun, 1), p->m_aSrcResult[2]);  // nothing built
  EXPECT_EQ(p->CurGetResult(without, 1), nullptr);
  // Building for an index beyond the two combinations raises, while reading beyond the lists
  // returns null.
  EXPECT_TRUE(RaisesInvalidArg([&] { p->CurMakeCombResult(5); }));
  EXPECT_EQ(p->CurGetResult(7, 0), nullptr);
}

TEST_F(FeaNode, StagePartOfALoadType) {
  CFeaPoint* p = Node(0, 4, 5);
  for (int i = 0; i < 4; ++i) SetAll(p->m_aHjdResult[i], 10.0 * (i + 1));
  for (int i = 0; i < 5; ++i) SetAll(p->m_aFsbResult[i], 1000.0 * (i + 1));
  // Slot 3 is the displacement; slab record 4 serves load type 108 in the table.
  p->m_aFsbResult[4]->dValue[3] = -250000.0;  // clipped to -99999
  struct Case {
    int type, withSlab;
    double disp;
  };
  // Types 101, 109, 113 and 114 take stage records 0 to 3 and, with the slab on, slab record 0 as
  // well: 109 gives 20 + 1000. Types 102 and 110 take slab record 1, 111 record 2, 112 record 3
  // and 108 record 4. Type 103 has no part.
  const Case cases[] = {{101, 0, 10},   {101, 1, 1010}, {109, 1, 1020}, {113, 0, 30},    {114, 1, 1040},
                        {102, 0, 0},    {102, 1, 2000}, {110, 1, 2000}, {111, 1, 3000}, {112, 1, 4000},
                        {108, 1, -99999}, {103, 1, 0}};
  for (const Case& c : cases) {
    double d = 0.0;
    p->GetStagePartDisp(c.type, d, c.withSlab);
    EXPECT_EQ(d, c.disp) << c.type << " " << c.withSlab;
  }
  CFeaPoint* bare = Node(1);
  // The non-zero start shows that the function writes 0 for a node without stage records and does
  // not leave the argument as it was.
  double d = 5.0;
  bare->GetStagePartDisp(101, d, 1);
  EXPECT_EQ(d, 0.0);
}

TEST_F(FeaNode, ThreeDimensionalNodeSumsCivilDefencePlainlyWhileTheSplitIsOff) {
  Cases({101, 108});
  const int k = Comb(1, {1.0, 1.0});
  auto* p = new CFeaPoint3D();
  for (int i = 0; i < 2; ++i) p->m_aCaseResult.Add(new CFeaPointResult());
  for (double& v : p->m_aCaseResult[0]->dValue) v = 10.0;
  for (double& v : p->m_aCaseResult[1]->dValue) v = -25.0;
  m.m_aFeaPoint3D.Add(p);
  // With the split off the terms are added: 10 - 25 = -15. With it on the negative civil-defence
  // term keeps the smaller sum, -25.
  Renfang(false, 0);
  p->CurMakeCombResultEx(k, 0);
  EXPECT_DOUBLE_EQ(p->CurGetResult(k, 1)->dValue[0], -15.0);
  Renfang(true, 0);  // the 3-D node does not look at the load type
  p->CurMakeCombResultEx(k, 0);
  EXPECT_DOUBLE_EQ(p->CurGetResult(k, 1)->dValue[0], -25.0);
}

TEST_F(FeaNode, ThreeDimensionalGroupEnds) {
  for (double z : {-1000.0, 0.0, -500.0}) {
    auto* p = new CFeaPoint3D();
    p->m_pos = gePoint3d(0, 0, z);
    // The group is found through this link, here group 0. Link 3 at the end of the test names no
    // group and gives null.
    p->m_nLink = 0;
    m.m_aFeaPoint3D.Add(p);
  }
  auto* g = new CFeaPoint3DGroup();
  g->m_aPoint3D = {0, 1, 2};
  m.m_aFeaPoint3DGroup.Add(g);
  // Asked before SortByZ on a list that is out of order, so the ends come from the elevations:
  // head is the highest node (z = 0), tail the lowest (z = -1000).
  EXPECT_EQ(m.m_aFeaPoint3D[0]->GetGroupHead(m), m.m_aFeaPoint3D[1]);
  EXPECT_EQ(m.m_aFeaPoint3D[0]->GetGroupTail(m), m.m_aFeaPoint3D[0]);
  g->SortByZ(m);
  EXPECT_EQ(g->m_aPoint3D, (std::vector<int>{1, 2, 0}));
  m.m_aFeaPoint3D[0]->m_nLink = 3;
  EXPECT_EQ(m.m_aFeaPoint3D[0]->GetGroupHead(m), nullptr);
}

TEST_F(FeaNode, PlatesInNonAnalysedBases) {
  auto* cap = new CDais();
  m.m_aDais.Add(cap);
  auto plate = [&](int owner) {
    auto* p = new CFeaPlate();
    p->m_nOwner = owner;
    return static_cast<int>(m.m_aFeaPlate.Add(p));
  };
  CFeaPoint* p = Node(0);
  EXPECT_EQ(p->IsAllPlatesInNonFeaBase(CurFeaModels()), 1);  // no plate
  // Owner numbers from 10000 up mean caps, so 10000 is cap 0; smaller ones are rafts.
  p->m_aPlate.Add(plate(10000));
  EXPECT_EQ(p->IsAllPlatesInNonFeaBase(CurFeaModels()), 1);
  cap->m_bFea = 1;
  EXPECT_EQ(p->IsAllPlatesInNonFeaBase(CurFeaModels()), 0);
  cap->m_bFea = 0;
  // One plate outside the left-out caps is enough to turn the answer to 0.
  p->m_aPlate.Add(plate(0));  // a raft plate
  EXPECT_EQ(p->IsAllPlatesInNonFeaBase(CurFeaModels()), 0);
}

namespace {
// A waterproof-slab model installed as g_pFsbModel for the test.
struct SlabScope {
  // The former pointer is taken before the new one is set, and the destructor puts it back even
  // when an ASSERT leaves the test early.
  SlabScope() : saved(g_pFsbModel) { g_pFsbModel = &model; }
  ~SlabScope() { g_pFsbModel = saved; }
  CFeaPoint* Node(double x, double y, int support, double kv) {
    auto* p = new CFeaPoint();
    p->m_bFsb = 1;
    p->m_pos = gePoint3d(x, y, 0);
    p->m_nKind = support;
    p->m_dKv = kv;
    // This index counts in the slab model's own node list, not in the main model's.
    p->m_nIndex = static_cast<int>(model.m_aFeaPoint.Add(p));
    return p;
  }
  CFsbModel model;
  CFsbModel* saved;
};
}  // namespace

TEST_F(FeaNode, SlabNodesPairWithTheNearestBaseNode) {
  SlabScope slab;
  CFeaPoint* base = Node(0);
  base->m_pos = gePoint3d(1000, 1000, 0);
  // 1500 mm away in x and 1900 mm in y, about 2420 mm in a straight line, and still paired, while
  // a node 2100 mm away in x alone is not. The limit therefore applies to each axis, not to the
  // distance.
  CFeaPoint* supported = slab.Node(2500, 2900, 7, 0.0);
  CFeaPoint* spring = slab.Node(0, 0, 0, 1.5);
  CFeaPoint* loose = slab.Node(500, 500, 0, 1.0);      // neither support nor spring above 1.0
  CFeaPoint* far = slab.Node(3100, 1000, 7, 0.0);      // 2100 mm away in x
  CFeaPoint* inCap = slab.Node(1000, 1000, 7, 0.0);    // in a plate of a cap left out of the model
  auto* capPlate = new CFeaPlate();
  // This node lies exactly on the base node and is supported; what keeps it out is its plate,
  // which the cap lists by slab plate index.
  capPlate->m_aNode.Add(inCap->m_nIndex);
  slab.model.m_aFeaPlate.Add(capPlate);
  auto* cap = new CDais();
  cap->m_aFsbPlate.Add(0);
  m.m_aDais.Add(cap);
  CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*> pairs;
  {
    const DecoyGlobals decoy;  // the models handed, not the session's
    MapFsbNodesToBaseNodes(m, &slab.model, pairs);
  }
  CFeaPoint* to = nullptr;
  EXPECT_TRUE(pairs.Lookup(supported, to) && to == base);
  EXPECT_TRUE(pairs.Lookup(spring, to) && to == base);
  EXPECT_FALSE(pairs.Lookup(loose, to));
  EXPECT_FALSE(pairs.Lookup(far, to));
  EXPECT_FALSE(pairs.Lookup(inCap, to));
}

// A slab of 4 m² carrying 10 kPa rests on one supported node: the engine reports the support's spring
// force compression positive, +40 kN, and the base takes 40 kN downward.
TEST_F(FeaNode, SlabSupportLoadReachesTheBaseDownward) {
  SlabScope slab;
  CFeaPoint* base = Node(0);
  // Without a plate the node would count as lying wholly in left-out caps, for which
  // IsAllPlatesInNonFeaBase returns 1.
  base->m_aPlate.Add(static_cast<int>(m.m_aFeaPlate.Add(new CFeaPlate())));  // a raft plate
  CFeaPoint* s = slab.Node(0, 0, 7, 0.0);
  s->m_aCaseResult.Add(new CFeaPointResult());
  s->m_aCaseResult[0]->dValue[0] = 10.0 * 4.0;
  CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*> pairs;
  MapFsbNodesToBaseNodes(m, &slab.model, pairs);
  EXPECT_DOUBLE_EQ(SumFsbSupportLoads(m, pairs, 0), 40.0);
  EXPECT_EQ(pairs.GetCount(), 0);  // emptied after use
  // A base node whose plates all lie in a cap left out of the model takes nothing.
  m.m_aDais.Add(new CDais());
  m.m_aFeaPlate[0]->m_nOwner = 10000;
  // The first sum emptied the map, so the pairs have to be made again.
  MapFsbNodesToBaseNodes(m, &slab.model, pairs);
  EXPECT_DOUBLE_EQ(SumFsbSupportLoads(m, pairs, 0), 0.0);
}

TEST_F(FeaNode, CapPilesOfTheSlabMakeSupports) {
  SlabScope slab;
  m.m_aDais.Add(new CDais());
  CFeaPoint* under = slab.Node(1000, 1000, 0, 0.0);
  CFeaPoint* loose = slab.Node(3000, 1000, 0, 0.0);
  auto pile = [&](double x, int owner) {
    auto* p = new CPile();
    p->m_pt = gePoint2d(x, 1000);
    p->m_nOwner = owner;
    slab.model.m_aPile.Add(p);
  };
  pile(1000, 10000);  // pile of cap 0 on the node
  pile(3000, 10005);  // of a cap the main model does not hold
  const DecoyGlobals decoy;  // the models handed, not the session's
  MarkFsbCapPileSupports(m, &slab.model);
  EXPECT_EQ(under->m_nKind, 0);  // switch off
  m.m_pCalPara->nDaisPileFixedBearing = 1;
  MarkFsbCapPileSupports(m, &slab.model);
  EXPECT_EQ(under->m_nKind, 7);
  EXPECT_EQ(loose->m_nKind, 0);
  // Marking a node as supported leaves the piles' own m_aKi lists empty.
  for (const CPile* p : slab.model.m_aPile) EXPECT_EQ(p->m_aKi.GetSize(), 0);
}

TEST_F(FeaNode, AveragePlateSettlement) {
  CFeaPoint* p = Node(0);
  EXPECT_EQ(p->GetAvgPlateSettle(CurFeaModels()), 0.0);
  for (double s : {10.0, 30.0}) {
    auto* plate = new CFeaPlate();
    plate->m_dSettle[0] = s;
    plate->m_dSettle[1] = 2.0;
    p->m_aPlate.Add(static_cast<int>(m.m_aFeaPlate.Add(plate)));
  }
  // A plate counts with the sum of both entries: (10 + 2 + 30 + 2) / 2 = 22.
  EXPECT_DOUBLE_EQ(p->GetAvgPlateSettle(CurFeaModels()), 22.0);
  // A slab node gives 0 even though its plate list is filled.
  p->m_bFsb = 1;
  EXPECT_EQ(p->GetAvgPlateSettle(CurFeaModels()), 0.0);
}

TEST_F(FeaNode, SlabPlateForcesReachTheNearestBaseNode) {
  SlabScope slab;
  auto* raft = new CRaft();
  raft->nMainRaftId = -2;  // a waterproof slab
  m.m_aRaft.Add(raft);
  m.m_pCalPara->Grid_Len = 1.0;  // tolerance 1200 mm
  // The five slab records must exist beforehand, one to receive each slab case.
  CFeaPoint* base = Node(0, 0, 5);
  CFeaPoint* far = Node(0, 0, 5);
  far->m_pos = gePoint3d(5000, 0, 0);
  // Neither support nor spring, so unlike the support pairing this transfer asks for neither. It
  // lies 800 mm from the base node and 4200 mm from the far one, with a tolerance of 1200.
  CFeaPoint* s = slab.Node(800, 0, 0, 0.0);
  for (int j = 0; j < 5; ++j) {
    s->m_aCaseResult.Add(new CFeaPointResult());
    SetAll(s->m_aCaseResult[j], 10.0 * (j + 1));
  }
  // Takes no arguments and works on the installed main and slab models.
  CopyFsbPlateForcesToBaseNodes();
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(base->m_aFsbResult[j]->dValue[3], 0.0);  // only moments and shears
    EXPECT_EQ(base->m_aFsbResult[j]->dValue[4], 10.0 * (j + 1));
    EXPECT_EQ(base->m_aFsbResult[j]->dValue[8], 10.0 * (j + 1));
    EXPECT_EQ(far->m_aFsbResult[j]->dValue[4], 0.0);
  }
}

// The stage's take-over on the run's models, the session's a decoy: the same 10 × (j + 1) moments and shears.
TEST_F(FeaNode, SlabStageTakesTheRunsModels) {
  SlabScope slab;
  auto* raft = new CRaft();
  raft->nMainRaftId = -2;
  m.m_aRaft.Add(raft);
  m.m_pCalPara->Grid_Len = 1.0;
  CFeaPoint* base = Node(0, 0, 5);
  CFeaPoint* s = slab.Node(800, 0, 0, 0.0);
  for (int j = 0; j < 5; ++j) {
    s->m_aCaseResult.Add(new CFeaPointResult());
    SetAll(s->m_aCaseResult[j], 10.0 * (j + 1));
  }
  // Must be taken before the decoy exists, as it captures the models installed at this moment.
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    TakeOverFsbNodeValues(run);
  }
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(base->m_aFsbResult[j]->dValue[3], 0.0);
    EXPECT_EQ(base->m_aFsbResult[j]->dValue[6], 10.0 * (j + 1));
  }
}

}  // namespace fea_node_test
