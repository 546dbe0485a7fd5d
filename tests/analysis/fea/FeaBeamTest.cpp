// Finite-element beams: archive record, loads, soil flags, stiffness step, combinations and envelopes.
#include <cmath>

#include "FeaElementFixture.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "feainput/writers/VarSections.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "loads/LoadSums.h"

namespace fea_beam_test {

namespace {

// The fixture's model m holds what these tests build. Elements, beams, plates and definitions
// refer to each other by their position in m's arrays, so the order in which a test adds them
// decides the indices it uses later.
class FeaBeam : public FeaElementTest {
 protected:
  /// An element of the current model with n case, s stage and w slab records.
  CFeaBeam* Beam(int n, int s = 0, int w = 0, int r = 0) {
    auto* b = new CFeaBeam();
    // Each record is a separate zeroed object. The lists need their final length here, because
    // loading an archive fills records already held and raises when the stream counts more of
    // them.
    auto fill = [](CFeaBeamResultArray& a, int count) {
      for (int i = 0; i < count; ++i) a.Add(new CFeaBeamResult());
    };
    fill(b->m_aCaseResult, n);
    fill(b->m_aHjdResult, s);
    fill(b->m_aFsbResult, w);
    fill(b->m_aSrcResult, r);
    // The element's index is its position in m.m_aFeaBeam. The haunch test passes it on to the
    // foundation beam's list of elements.
    b->m_nIndex = static_cast<int>(m.m_aFeaBeam.Add(b));
    return b;
  }
  // Writes one value into all 27 numbers of a record, three groups of nine sections, so a test may
  // check any one of them. Group 0 is base pressure, group 1 moment and group 2 shear.
  static void SetAll(CFeaBeamResult* r, double v) {
    for (auto& g : r->dValue)
      for (double& d : g) d = v;
  }
  /// A foundation beam with the given self weight (kN/m), own soil cover (kPa) and section widths (mm).
  int Diliang(double selfWeight, double soilG, int web, int flange) {
    // The beam finds its definition by index, so the definition is added first. The web depth is
    // fixed at 800 mm, and the return value is the beam's index in m.m_aDiliang.
    auto* def = new CDiliangDef();
    def->m_nB = web, def->m_nBf = flange, def->m_nH = 800;
    auto* d = new CDiliang();
    d->m_nDef = static_cast<int>(m.m_aDiliangDef.Add(def));
    d->m_dSelfWeight = selfWeight;
    d->m_dSoilG = soilG;
    return static_cast<int>(m.m_aDiliang.Add(d));
  }
};

}  // namespace

// The empty record consists of six integers, five doubles and four list counts. The region starts
// at 99999 and the three definition references at -1; m_nIndex is checked separately because it
// does not appear in the stream.
TEST_F(FeaBeam, NewElementStoresItsFieldsAndFourEmptyLists) {
  CFeaBeam b;
  EXPECT_EQ(b.m_nRegion, 99999);
  EXPECT_EQ(b.m_nIndex, -1);
  Bytes expected;
  expected.i32(0).i32(0).i32(99999).i32(-1).i32(-1).i32(-1).f64n(5, 0.0).i32(0).i32(0).i32(0).i32(0);
  EXPECT_EQ(Store([&](CArchive& ar) { b.Serialize(ar, 20191230); }), expected.s);
}

// Distinct numbers in each group and section make a swapped index visible, which a record filled
// with one value would hide.
TEST_F(FeaBeam, ArchiveInterleavesSectionsAndRoundTrips) {
  CFeaBeam* b = Beam(1, 0, 0, 1);
  for (int j = 0; j < 9; ++j) {
    b->m_aCaseResult[0]->dValue[0][j] = 100 + j;
    b->m_aCaseResult[0]->dValue[1][j] = 200 + j;
    b->m_aCaseResult[0]->dValue[2][j] = 300 + j;
  }
  b->m_bSoil = 1, b->m_nRegion = -3, b->m_nSoilKDef = 4, b->m_nSoilKtDef = -2, b->m_nRfGradeDef = 5;
  b->m_dSoilK = 20000, b->m_dCurK = 15000, b->m_dSoilKt = 100, b->m_dP0 = 45, b->m_dSettle = 12.5;
  Bytes expected;
  expected.i32(1).i32(0).i32(-3).i32(4).i32(-2).i32(5).f64(20000).f64(15000).f64(100).f64(45).f64(12.5).i32(1);
  // The stream runs section by section with the three groups side by side: 100, 200, 300, 101,
  // 201, 301 and so on. Value [g][j] is therefore number 3j + g of its record, for example 304 at
  // position 14.
  for (int j = 0; j < 9; ++j) expected.f64(100 + j).f64(200 + j).f64(300 + j);
  // The counts of the other lists follow in the order stage, slab and own-run results. The last
  // list holds one untouched record, hence 27 zeros.
  expected.i32(0).i32(0).i32(1).f64n(27, 0.0);
  const std::string bytes = Store([&](CArchive& ar) { b->Serialize(ar, 20191230); });
  EXPECT_EQ(bytes, expected.s);
  // The receiving element is built with the same list lengths as the stored one, since loading
  // does not add records. Storing it again compares all archived fields at once.
  CFeaBeam* c = Beam(1, 0, 0, 1);
  Load(bytes, [&](CArchive& ar) { c->Serialize(ar, 20191230); });
  EXPECT_EQ(Store([&](CArchive& ar) { c->Serialize(ar, 20191230); }), bytes);
}

TEST_F(FeaBeam, GradeDefinitionIsReadFromNewerFilesOnly) {
  struct Case {
    int version, expected;
  };
  for (const Case& c : {Case{20190906, -1}, Case{20190907, 6}, Case{20191230, 6}}) {
    Bytes b;
    b.i32(1).i32(1).i32(2).i32(-1).i32(-1);
    // The grade takes up four bytes in the stream from version 20190907 on. Reading it from an
    // older file would shift all the doubles behind it, which the check of m_dSettle, the last of
    // the five, would show.
    if (c.version > 20190906) b.i32(6);
    b.f64n(5, 1.0).i32(0).i32(0).i32(0).i32(0);
    CFeaBeam* e = Beam(0);
    Load(b.s, [&](CArchive& ar) { e->Serialize(ar, c.version); });
    EXPECT_EQ(e->m_nRfGradeDef, c.expected) << c.version;
    EXPECT_EQ(e->m_nRegion, 2);
    EXPECT_EQ(e->m_dSettle, 1.0);
  }
}

// The stream announces two case records (2 × 27 = 54 values) while the element holds one.
TEST_F(FeaBeam, ACountAboveTheRecordsHeldRaisesAndChangesNothing) {
  CFeaBeam* e = Beam(1);
  SetAll(e->m_aCaseResult[0], 3.0);
  Bytes b;
  b.i32(1).i32(1).i32(2).i32(7).i32(-1).i32(0).f64n(5, 9.0).i32(2).f64n(54, 1.0).i32(0).i32(0).i32(0);
  EXPECT_TRUE(RaisesInvalidArg([&] { Load(b.s, [&](CArchive& ar) { e->Serialize(ar, 20191230); }); }));
  // Region, definition and modulus stand before the bad count in the stream, yet they keep their
  // defaults. The load must not assign any field until the counts have been accepted.
  EXPECT_EQ(e->m_nRegion, 99999);
  EXPECT_EQ(e->m_nSoilKDef, -1);
  EXPECT_EQ(e->m_dSoilK, 0.0);
  EXPECT_EQ(e->m_aCaseResult[0]->dValue[1][4], 3.0);
}

// A plate that shares both end nodes with the element already carries the weight of the strip they
// have in common, so that strip is taken off the beam's self weight.
TEST_F(FeaBeam, SelfWeightLessThePlatesBeside) {
  const int d = Diliang(15.0, 0.0, 500, 300);
  CFeaBeam* e = Beam(0);
  e->m_nDiliang = d;
  e->m_nRegion = 0;
  // Sets m_dWidth to the larger of web and flange, here 500 mm. It has to run before the load is
  // asked for, because the deduction is taken over this width.
  e->CalcuGemoPara(&m);
  EXPECT_EQ(e->m_dWidth, 500.0);
  // Nodes 0 and 1 carry the element; plates 0 and 1 hold both, plate 2 only node 1.
  for (int i = 0; i < 3; ++i) m.m_aFeaPoint.Add(new CFeaPoint());
  e->m_aNode.Add(0), e->m_aNode.Add(1);
  auto plate = [&](std::initializer_list<int> nodes, double selfWeight) {
    auto* p = new CFeaPlate();
    for (int n : nodes) p->m_aNode.Add(n);
    p->m_dSelfWeight = selfWeight;
    const int i = static_cast<int>(m.m_aFeaPlate.Add(p));
    // Points list their plates as well as plates their nodes, so both directions must be filled
    // for the neighbours to be found.
    for (int n : nodes) m.m_aFeaPoint[n]->m_aPlate.Add(i);
  };
  plate({0, 1, 2}, 25.0);
  // The nodes are listed in the opposite order to plate 0: the direction in which a plate runs
  // along the element does not matter.
  plate({1, 0, 2}, 25.0);
  // This plate touches the element at one node. Its weight of 100 would push the result to zero if
  // it were counted.
  plate({1, 2}, 100.0);
  EXPECT_DOUBLE_EQ(e->GetBaseGLoad({&m, nullptr}), 15.0 - 0.5 * 25.0);  // 2.5 kN/m
  // The second argument is a bit mask: 2 asks for self weight and 4 for soil cover. 0x11 has
  // neither bit set and gives 0.
  EXPECT_DOUBLE_EQ(e->AutoCalcuLoad(m, 2), 2.5);
  EXPECT_DOUBLE_EQ(e->AutoCalcuLoad(m, 0x11), 0.0);  // no beam bits
  // The deduction is now 0.5 × 50 = 25 against a self weight of 15, so the difference of -10 is
  // cut off at 0.
  m.m_aFeaPlate[0]->m_dSelfWeight = m.m_aFeaPlate[1]->m_dSelfWeight = 50.0;
  EXPECT_EQ(e->GetBaseGLoad({&m, nullptr}), 0.0);  // not negative
  e->m_nRegion = -1;  // a group element keeps the full self weight
  EXPECT_EQ(e->GetBaseGLoad({&m, nullptr}), 15.0);
}

TEST_F(FeaBeam, SoilCoverOfGroupElements) {
  const int d = Diliang(0.0, 20.0, 400, 600);
  CFeaBeam* e = Beam(0);
  e->m_nDiliang = d;
  e->CalcuGemoPara(&m);
  EXPECT_EQ(e->m_dWidth, 600.0);  // the flange is wider than the web
  e->m_nRegion = 12;
  // An element inside a region gets no soil cover of its own, although its beam has 20 kPa.
  EXPECT_EQ(e->AutoCalcuLoad(m, 4), 0.0);
  e->m_nRegion = -1;
  EXPECT_DOUBLE_EQ(e->AutoCalcuLoad(m, 4), 12.0);  // 0.6 m × 20 kPa
  auto* def = new CSoilGDef();
  def->m_nId = 3, def->m_dWeight = 30.0;
  m.m_mapSoilGDef.SetAt(3, def);
  // Once the beam refers to a soil cover definition, the definition's weight replaces the beam's
  // own: 0.6 m × 30 kPa = 18 kN/m instead of 12.
  m.m_aDiliang[d]->m_nSoilGDef = 3;
  EXPECT_DOUBLE_EQ(e->AutoCalcuLoad(m, 4), 18.0);
}

TEST_F(FeaBeam, SoilSupportFlags) {
  struct Case {
    int kDef;
    double defK, ownK;
    int region;
    bool piles;
    int mode, soil0, point0, soil, point;
  };
  // A modulus must be greater than 1.0 to count as soil support. Outside every region both flags
  // are set whatever the modulus. A definition above 1.0 also sets both, even in the pile mode
  // that clears them for an element with its own modulus.
  const Case cases[] = {
      {-1, 0, 0.0, -1, false, 0, 0, 0, 1, 1},     // outside every region
      {-1, 0, 0.5, 4, false, 0, 1, 1, 0, 0},      // inside, modulus 0.5
      {-1, 0, 5000, 4, false, 0, 0, 1, 1, 0},     // inside, only the first flag
      {-1, 0, 5000, 4, true, 0, 1, 1, 0, 0},      // piles, "nDIJITYPE" 0
      {-1, 0, 5000, 4, true, 1, 0, 1, 1, 0},      // piles, "nDIJITYPE" 1 as without piles
      {-1, 0, 5000, 4, true, 2, 1, 0, 1, 0},      // piles, "nDIJITYPE" 2 leaves them
      {3, 1.0, 9000, 4, false, 0, 1, 1, 0, 0},    // definition modulus exactly 1.0
      {3, 1.5, 0.0, 4, true, 0, 0, 0, 1, 1},      // definition modulus 1.5
  };
  auto* def = new CSoilKDef();
  m.m_mapSoilKDef.SetAt(3, def);
  // All rows share one definition object, rewritten each time; rows with kDef -1 do not refer to
  // it. The flags start from soil0 and point0, mostly the opposite of the result, so that a flag
  // left untouched shows up.
  for (const Case& c : cases) {
    CFeaBeam* e = Beam(0);
    e->m_nSoilKDef = c.kDef, def->m_dKc = c.defK, e->m_dSoilK = c.ownK, e->m_nRegion = c.region;
    e->m_bSoil = c.soil0, e->m_bSettlePoint = c.point0;
    m.m_pCalPara->nDIJITYPE = c.mode;
    e->SetSoilSupportFlags(&m, c.piles);
    EXPECT_EQ(e->m_bSoil, c.soil) << c.ownK << " " << c.region << " " << c.mode;
    EXPECT_EQ(e->m_bSettlePoint, c.point) << c.ownK << " " << c.region << " " << c.mode;
  }
}

TEST_F(FeaBeam, ModulusLookUps) {
  CFeaBeam* e = Beam(0);
  e->m_dSoilK = 8000, e->m_dSoilKt = 400;
  // A reference to an id that the table does not hold falls back to the element's own modulus.
  e->m_nSoilKDef = 3;  // not in the table
  e->m_nSoilKtDef = 3;
  EXPECT_EQ(e->GetKc(m), 8000.0);
  EXPECT_EQ(e->GetKt(m), 400.0);
  // The value -2 means no Kt at all: the result is 0 although the element has 400 of its own.
  e->m_nSoilKtDef = -2;
  EXPECT_EQ(e->GetKt(m), 0.0);
  auto* def = new CSoilKDef();
  def->m_dKc = 20000, def->m_dKt = 900;
  m.m_mapSoilKDef.SetAt(3, def);
  e->m_nSoilKtDef = 3;
  EXPECT_EQ(e->GetKc(m), 20000.0);
  EXPECT_EQ(e->GetKt(m), 900.0);
  // The support comes from the definition's modulus here; the test does not set m_bSoil.
  EXPECT_TRUE(e->IsSoilSupported(m));
  EXPECT_EQ(e->GetRfGrade(), 1);  // the model's default grade
}

TEST_F(FeaBeam, WorkingModulusStep) {
  struct Case {
    double k, disp, settle, expectedK;
    int ret;
  };
  // A negative displacement cuts the modulus to a tenth, but not below 10: 20000 becomes 2000,
  // while 50 would become 5 and is raised to 10. When displacement and settlement agree within the
  // tolerance, 20000 × 0.9 = 18000 and the return value 0 reports convergence.
  const Case cases[] = {
      {50, -0.2, 5.0, 10.0, 1},     // lift-off floor
      {20000, -0.2, 5.0, 2000.0, 1},
      {20000, 5.0, 5.0005, 18000.0, 0},  // converged: the factor alone
  };
  for (const Case& c : cases) {
    CFeaBeam* e = Beam(0);
    e->m_dCurK = c.k;
    // Each history gets one entry, because the step judges the element by its iteration lists and
    // not by m_dCurK alone. The lists are filled in parallel, one entry per iteration.
    e->m_aIterK.Add(static_cast<float>(c.k));
    e->m_aIterDisp.Add(static_cast<float>(c.disp));
    e->m_aIterSettle.Add(static_cast<float>(c.settle));
    EXPECT_EQ(e->UpdateWorkingModulus(0.9, 0.01), c.ret);
    EXPECT_DOUBLE_EQ(e->m_dCurK, c.expectedK);
  }
}

TEST_F(FeaBeam, SameSignMergeOfTheSplitSums) {
  struct Case {
    double other, special, expected;
  };
  // With equal signs the sum of larger magnitude stands alone: 10 and 20 give 20. With opposite
  // signs they are added: -30 + 20 = -10. A sum as small as 0.0005 counts as having no sign and is
  // simply added, giving 40.0005.
  const Case cases[] = {{30, 20, 30}, {10, 20, 20}, {-30, 20, -10}, {40, 0.0005, 40.0005}, {-50, -20, -50}};
  CArray<double, double> coff;
  coff.Add(1.0), coff.Add(1.0);
  CArray<int, int> types;
  // Type 112 puts the second case in a sum of its own, apart from the dead load case 101.
  types.Add(101), types.Add(112);
  for (const Case& c : cases) {
    CFeaBeam* e = Beam(2);
    SetAll(e->m_aCaseResult[0], c.other);
    SetAll(e->m_aCaseResult[1], c.special);
    CFeaBeamResult r;
    r.SumCaseResultsFloat(e->m_aCaseResult, coff, types);
    for (const auto& g : r.dValue)
      for (double v : g) EXPECT_DOUBLE_EQ(v, c.expected) << c.other << " " << c.special;
  }
}

TEST_F(FeaBeam, CombinationRuleAndSlabPart) {
  // Dead 10, high-water buoyancy -30, civil defence -25; slab dead 100, slab buoyancy 1000.
  Cases({101, 112, 108});
  struct Case {
    int kind;
    double water;
    bool rfdbOn;
    int waterLoad;
    double expected;
  };
  const Case cases[] = {
      {1, 1, false, 0, -30 + 1100},  // "rfdb" off: buoyancy split, S = -30 and O = -15 of one sign → -30
      {1, 1, true, 0, -45 + 1100},   // civil defence with buoyancy: S = -55, O = 10 of opposite signs → sum
      {2, 1, false, 0, -45 + 1100},  // standard with buoyancy: plain, slab part under "nWaterLoad" 0
      {2, 0, false, 0, -15},         // standard without buoyancy: no slab part
      {2, 0, false, 1, -15 + 1100},  // "nWaterLoad" 1 always
      {1, 1, false, 2, -30},         // "nWaterLoad" 2 never
  };
  for (const Case& c : cases) {
    // The switches are set before the result is made, since the way of summing is chosen at that
    // moment.
    Renfang(c.rfdbOn, 1);
    m.m_pCalPara->nWaterLoad = c.waterLoad;
    const int k = Comb(c.kind, {1.0, c.water, 1.0});
    // Slab coefficients have their own list, matched by position to the five slab records. The two
    // values of 1.0 pick records 0 and 3, 100 + 1000 = 1100; the others stay out.
    for (double v : {1.0, 0.0, 0.0, 1.0, 0.0}) m.m_aLoadComb[k]->arrFsbCoff.Add(v);
    CFeaBeam* e = Beam(3, 0, 5);
    SetAll(e->m_aCaseResult[0], 10), SetAll(e->m_aCaseResult[1], -30), SetAll(e->m_aCaseResult[2], -25);
    SetAll(e->m_aFsbResult[0], 100), SetAll(e->m_aFsbResult[3], 1000);
    // The result is built for the current model and stays with the element until DeleteCombResult,
    // so making, reading and deleting belong together.
    e->CurMakeCombResult(k);
    EXPECT_DOUBLE_EQ(e->CurGetResult(k, 1)->dValue[1][4], c.expected) << c.kind << c.water << c.rfdbOn << c.waterLoad;
    e->DeleteCombResult(k);
  }
}

TEST_F(FeaBeam, WaterproofSlabElementSumsPlainlyAndReadsNoRunResults) {
  CFsbModel slab;
  // The slab model is a local object. The global pointer must be put back before the test ends, or
  // later tests would follow it to a destroyed model.
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &slab;
  Cases({101, 112});
  Comb(1, {1.0, 1.0}, 0);  // main model: combination 0 has a run of its own
  auto* c = new CLoadComb();
  c->nType = 1;
  // The slab combination names run 0 as well, and the element does hold a record for it. The
  // element must still return the sum of its cases, 10 - 30 = -20.
  c->nIndexNonL = 0;
  c->arrCoff.Add(1.0), c->arrCoff.Add(1.0);
  c->arrLoadType.Add(101), c->arrLoadType.Add(112);
  slab.m_aLoadComb.Add(c);
  CFeaBeam* e = Beam(2, 0, 0, 1);
  e->m_bFsb = 1;
  SetAll(e->m_aCaseResult[0], 10), SetAll(e->m_aCaseResult[1], -30);
  e->CurMakeCombResult(0);
  EXPECT_NE(e->CurGetResult(0, 1), e->m_aSrcResult[0]);
  EXPECT_DOUBLE_EQ(e->CurGetResult(0, 1)->dValue[0][0], -20.0);
  // With the flag cleared, the same index 0 means the main model's combination, which has its own
  // run. The stored run record itself is returned, hence the comparison of pointers.
  e->m_bFsb = 0;
  EXPECT_EQ(e->CurGetResult(0, 1), e->m_aSrcResult[0]);
  g_pFsbModel = saved;
}

TEST_F(FeaBeam, StageAndSlabPartOfALoadCase) {
  Cases({101, 114, 103});
  CFeaBeam* e = Beam(3, 4, 5);
  for (int i = 0; i < 4; ++i) SetAll(e->m_aHjdResult[i], 10.0 * (i + 1));
  for (int i = 0; i < 5; ++i) SetAll(e->m_aFsbResult[i], 1000.0 * (i + 1));
  struct Case {
    int caseIndex, replace, withSlab;
    double expected;
  };
  // Case 101 takes stage record 0 and slab record 0, 10 + 1000. Case 114 takes stage record 3 with
  // the same slab record, 40 + 1000. Case 103 has no share and gives 0. With replace 0 the share
  // is added to the 7 already in the record.
  const Case cases[] = {{0, 1, 1, 1010}, {1, 1, 1, 1040}, {2, 1, 1, 0}, {0, 0, 0, 7 + 10}, {1, 0, 1, 7 + 1040}};
  for (const Case& c : cases) {
    CFeaBeamResult r;
    SetAll(&r, 7.0);
    EXPECT_EQ(e->GetLoadCaseForce({&m, nullptr}, c.caseIndex, &r, c.replace, c.withSlab), 1);
    for (const auto& g : r.dValue)
      for (double v : g) EXPECT_EQ(v, c.expected) << c.caseIndex << c.replace << c.withSlab;
  }
  // The return value tells whether the element has stage or slab records, not whether the case has
  // a share: case 103 above still returns 1.
  CFeaBeam* bare = Beam(3);
  CFeaBeamResult r;
  EXPECT_EQ(bare->GetLoadCaseForce({&m, nullptr}, 0, &r, 1, 1), 0);
}

TEST_F(FeaBeam, EnvelopesKeepTheEarlierCombinationOnTies) {
  Cases({101});
  // c1 and c2 have equal coefficients, so their values tie and the index shows which one was kept.
  const int c0 = Comb(1, {1.0}), c1 = Comb(1, {2.0}), c2 = Comb(1, {2.0});
  CFeaBeam* e = Beam(1);
  for (int j = 0; j < 9; ++j) {
    e->m_aCaseResult[0]->dValue[1][j] = 10.0 + j;  // positive moments
    e->m_aCaseResult[0]->dValue[2][j] = j % 2 == 0 ? -5.0 : 4.0;
  }
  const int list[] = {c0, c1, c2};
  double v[9];
  int at[9];
  // The smallest moment starts from 0, and positive moments do not fall below it. The value stays
  // 0 and the index stays at the first combination of the list.
  e->GetMinMomentEnvelope({&m, nullptr}, v, at, list, 3);
  for (int j = 0; j < 9; ++j) EXPECT_TRUE(v[j] == 0.0 && at[j] == c0);
  e->GetMaxMomentEnvelope({&m, nullptr}, v, at, list, 3);
  for (int j = 0; j < 9; ++j) EXPECT_TRUE(v[j] == 2.0 * (10.0 + j) && at[j] == c1) << j;
  // Shear is compared by magnitude: factor 2 turns -5 and 4 into -10 and 8, reported as 10 and 8.
  e->GetMaxShearEnvelope({&m, nullptr}, v, at, list, 3);
  for (int j = 0; j < 9; ++j) EXPECT_TRUE(v[j] == (j % 2 == 0 ? 10.0 : 8.0) && at[j] == c1) << j;
  EXPECT_TRUE(e->m_aCombResult.GetSize() == 0 || e->m_aCombResult[c0] == nullptr);  // nothing kept
}

TEST_F(FeaBeam, BasePressureStatisticsAndEnvelope) {
  Cases({101});
  const int c0 = Comb(1, {1.0}), c1 = Comb(1, {1.5});
  CFeaBeam* e = Beam(1);
  const double p[9] = {100, 110, 120, 130, 140, 130, 120, 110, 100};
  for (int j = 0; j < 9; ++j) e->m_aCaseResult[0]->dValue[0][j] = p[j];
  double hi = 0, lo = 0, mean = 0;
  e->m_aCaseResult[0]->GetSoilRStat(hi, lo, mean);
  // The end sections count half, as in the trapezoidal rule: (100/2 + 110 + 120 + 130 + 140 + 130
  // + 120 + 110 + 100/2) / 8 = 120. A plain average of the nine values would be about 117.8.
  EXPECT_DOUBLE_EQ(mean, 120.0);
  EXPECT_EQ(hi, 140.0);
  EXPECT_EQ(lo, 100.0);
  EXPECT_EQ(e->GetAvgCombSoilR({&m, nullptr}, c1), 0.0);  // not on soil
  e->m_bSoil = 1;
  EXPECT_DOUBLE_EQ(e->GetAvgCombSoilR({&m, nullptr}, c1), 180.0);
  const int list[] = {c0, c1};
  int hiAt = -1, loAt = -1, meanAt = -1;
  // The three results are tracked separately, each with its own combination: largest 1.5 × 140 =
  // 210 from c1, smallest 100 from c0, and the largest mean, 180, from c1.
  e->GetSoilREnvelope({&m, nullptr}, hi, hiAt, lo, loAt, mean, meanAt, list, 2);
  EXPECT_DOUBLE_EQ(hi, 210.0);
  EXPECT_EQ(hiAt, c1);
  EXPECT_DOUBLE_EQ(lo, 100.0);
  EXPECT_EQ(loAt, c0);
  EXPECT_EQ(meanAt, c1);
}

// The foundation beam's edge pressures (12, −12) in the dead case raise the largest pressure by 12 and lower
// the smallest by 12 under 1.0 D; 1.5 D scales them to 18 and −18; the mean stays.
TEST_F(FeaBeam, EnvelopeTakesTheFoundationBeamEdgePressures) {
  Cases({101});
  const int c0 = Comb(1, {1.0}), c1 = Comb(1, {1.5});
  CFeaBeam* e = Beam(1);
  const double p[9] = {100, 110, 120, 130, 140, 130, 120, 110, 100};
  for (int j = 0; j < 9; ++j) e->m_aCaseResult[0]->dValue[0][j] = p[j];
  CDiliang* beam = m.m_aDiliang[Diliang(0, 0, 600, 600)];
  // Index 0 fits because the foundation beam created above is the first in this model.
  e->m_nDiliang = 0;
  auto* dead = new CDiliangResult();
  // The first edge is the negative one here, so the result must not depend on which edge carries
  // the larger pressure.
  dead->m_dEdgeP1 = -12.0;
  dead->m_dEdgeP2 = 12.0;
  beam->m_aCaseResult.Add(dead);
  struct Case {
    int comb;
    double hi, lo, mean;
  };
  // For c0 the limits are 140 + 12 = 152 and 100 - 12 = 88. For c1 they are 210 + 18 = 228 and 150
  // - 18 = 132.
  for (const Case c : {Case{c0, 152.0, 88.0, 120.0}, Case{c1, 228.0, 132.0, 180.0}}) {
    double hi = 0, lo = 0, mean = 0;
    int hiAt = -1, loAt = -1, meanAt = -1;
    const int list[] = {c.comb};
    e->GetSoilREnvelope({&m, nullptr}, hi, hiAt, lo, loAt, mean, meanAt, list, 1);
    EXPECT_DOUBLE_EQ(hi, c.hi);
    EXPECT_DOUBLE_EQ(lo, c.lo);
    EXPECT_DOUBLE_EQ(mean, c.mean);
    EXPECT_EQ(hiAt, c.comb);
  }
  EXPECT_EQ(beam->GetResult(*g_pCurModel, c1, 1), nullptr);  // the beam's combination result is freed again
}

// Foundation-beam combinations: the plain sum takes the edge values, a split sum merges by magnitude
// (s 50, r 30 → 50; s −50, r 30 → −20; s 0, r 30 → 30) and leaves them 0; too few coefficients → zeros.
TEST_F(FeaBeam, FoundationBeamCombinationRules) {
  CDiliangResultArray cases;
  auto add = [&cases](double v, double edge) {
    auto* r = new CDiliangResult();
    for (double* g : {r->m_dM, r->m_dV, r->m_dT, r->m_dN, r->m_dP})
      for (int j = 0; j < 9; ++j) g[j] = v;
    r->m_dEdgeP1 = edge;
    cases.Add(r);
  };
  CArray<double, double> coff;
  coff.Add(1.0), coff.Add(1.0);
  CArray<int, int> types;
  types.Add(101), types.Add(112);
  struct Case {
    double rest, special, merged;
  };
  for (const Case c : {Case{30, 50, 50}, Case{30, -50, -20}, Case{30, 0, 30}}) {
    // The array is emptied first, so that the two new records stand at positions 0 and 1, in line
    // with the two coefficients and types.
    cases.DeepRemoveAll();
    add(c.rest, 5.0);
    add(c.special, 7.0);
    CDiliangResult r;
    r.CombineSplit(cases, coff, types, 1);
    EXPECT_DOUBLE_EQ(r.m_dM[0], c.merged) << c.special;
    EXPECT_DOUBLE_EQ(r.m_dP[8], c.merged) << c.special;
    EXPECT_EQ(r.m_dEdgeP1, 0.0);
    // The same object is used again on purpose: Combine must overwrite what the split sum left, so
    // 30 + 50 gives 80 and the edges 5 + 7 = 12.
    r.Combine(cases, coff);
    EXPECT_DOUBLE_EQ(r.m_dV[4], c.rest + c.special);
    EXPECT_DOUBLE_EQ(r.m_dEdgeP1, 12.0);
  }
  // One coefficient now faces two cases. The sum is not made for the part that matches; all stays
  // 0.
  coff.RemoveAt(1);
  CDiliangResult r;
  r.Combine(cases, coff);
  EXPECT_EQ(r.m_dM[0], 0.0);
  EXPECT_EQ(r.m_dEdgeP1, 0.0);
  cases.DeepRemoveAll();
}

TEST_F(FeaBeam, SoilReactionOfACombination) {
  Cases({101, 102});
  const int k = Comb(1, {1.2, 1.4});
  CFeaBeam* e = Beam(2);
  // Width and length are in millimetres, while the reaction is in kN, so both are converted to
  // metres.
  e->m_dWidth = 500.0, e->m_dLength = 2000.0;
  SetAll(e->m_aCaseResult[0], 10.0);
  SetAll(e->m_aCaseResult[1], 5.0);
  // (1.2 × 10 + 1.4 × 5) kPa × 0.5 m × 2 m = 19 kN
  EXPECT_DOUBLE_EQ(SumBeamSoilReaction(m, k, 1), 19.0);
  // The size is tested first because the list may be too short to be indexed with k. Either way
  // the summation leaves no combination result behind.
  EXPECT_TRUE(e->m_aCombResult.GetSize() <= k || e->m_aCombResult[k] == nullptr);
}

TEST_F(FeaBeam, RimLineFindsTheElementOfItsOwnModel) {
  CFsbModel slab;
  const FeaModels models{&m, &slab};
  // Both models get five elements, so index 4 is valid in each and the returned pointer alone
  // tells which model was searched.
  for (int i = 0; i < 5; ++i) {
    Beam(0);
    slab.m_aFeaBeam.Add(new CFeaBeam());
  }
  CFeaBrim rim;
  // A rim line that has not been given an element yields null instead of reading the array.
  EXPECT_EQ(rim.GetFeaBeam(models), nullptr);
  rim.m_nBeam = 4;
  rim.m_bFsb = 1;
  EXPECT_EQ(rim.GetFeaBeam(models), slab.m_aFeaBeam[4]);
  rim.m_bFsb = 0;
  EXPECT_EQ(rim.GetFeaBeam(models), m.m_aFeaBeam[4]);
}

// Two straight beams of 6 m, web 400 × 800 mm, each with a vertical haunch at its start: 1000 mm long,
// 400 mm deeper at the support.
TEST_F(FeaBeam, HaunchedElementsShareVariableSections) {
  auto* def = new CDiliangDef();
  def->m_nB = 400, def->m_nH = 800;
  m.m_aDiliangDef.Add(def);
  auto beamAlong = [&](double y, std::initializer_list<std::pair<double, double>> pieces) {
    auto* d = new CDiliang();
    d->m_nDef = 0;
    // The size is read before this beam is added, which gives nodes 0 and 1 to the first beam and
    // 2 and 3 to the second.
    d->m_nBg = static_cast<int>(m.m_aDiliang.GetSize()) * 2, d->m_nEd = d->m_nBg + 1;
    d->m_line.Set(gePoint2d(0, y), gePoint2d(6000, y));
    // The haunch record names its support by node number plus one, followed by a length of 1000
    // and an extra depth of 400 in the third and fourth places.
    for (double v : {double(d->m_nBg + 1), 0.0, 1000.0, 400.0, 0.0, 0.0, 0.0, 0.0}) d->m_aRecord.Add(v);
    for (const auto& p : pieces) {
      CFeaBeam* e = Beam(0);
      e->m_line.Set(gePoint2d(p.first, y), gePoint2d(p.second, y));
      d->m_aFeaBeam.Add(e->m_nIndex);
    }
    m.m_aDiliang.Add(d);
  };
  // Elements are numbered across both beams: 0 to 2 lie on this one, 3 and 4 on the next. Element
  // 2 overlaps the others so as to start in the middle of the haunch.
  beamAlong(0, {{0, 1000}, {1000, 2000}, {500, 1500}});
  beamAlong(5000, {{0, 1000}, {2000, 3000}});
  CVarSectionArray sections;
  std::vector<int> number;
  BuildDiliangVarSections(*g_pCurModel, g_pFsbModel, sections, number, 5, false);
  // An entry is the section's position plus one, and 0 marks an element outside the haunch.
  // Elements 0 and 3 have the same shape and share section 1 although they lie on different beams.
  EXPECT_EQ(number, (std::vector<int>{1, 0, 2, 1, 0}));
  ASSERT_EQ(sections.size(), 2u);
  const CVarSection& s = *sections[0];
  EXPECT_EQ(s.n, 2);
  // Positions along the element are in metres, but depths and widths in millimetres. The depth
  // falls from 800 + 400 = 1200 at the support to 800 at the haunch end.
  EXPECT_DOUBLE_EQ(s.X[1], 1.0);
  EXPECT_DOUBLE_EQ(s.h[0], 1200.0);
  EXPECT_DOUBLE_EQ(s.h[1], 800.0);
  EXPECT_DOUBLE_EQ(s.b[0], 400.0);
  EXPECT_EQ(s.dRefHeight, 800.0);
  // The element from 0.5 m to 1.5 m: 1000 mm deep at its start, the haunch ends at its middle.
  const CVarSection& half = *sections[1];
  ASSERT_EQ(half.n, 3);
  // Halfway along the haunch half of the extra depth is left: 800 + 400 × 0.5 = 1000. A third
  // point is needed because the depth stays constant from the middle of the element on.
  EXPECT_DOUBLE_EQ(half.h[0], 1000.0);
  EXPECT_DOUBLE_EQ(half.X[1], 0.5);
  EXPECT_DOUBLE_EQ(half.h[1], 800.0);
  // The array holds plain pointers, and the caller has to delete the sections that were built.
  for (CVarSection* v : sections) delete v;
}

}  // namespace fea_beam_test
