// Load case and combination lists of the model, their filters and the point loads' plan moments.
#include <gtest/gtest.h>

#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/laliang/CLaliang.h"
#include "model/CPlateLoadDef.h"
#include "model/CPointLoad.h"
#include "loads/LoadSums.h"
#include "platform/classlib/TempFolder.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"

namespace {
// Cases of a fixed-scheme model: 101-108, then 109-114.
const std::initializer_list<int> kStandardCases = {101, 102, 103, 104, 105, 106, 107, 108,
                                                   109, 110, 111, 112, 113, 114};
}  // namespace

// Covers the look-ups by number and by type on a model that has both cases and combinations,
// including the values returned when nothing matches.
TEST(LoadLists, CaseAndCombinationEntriesAreNamedAndFound) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102, 103, 105, 500});
  EXPECT_EQ(m.m_aCaseResult[0]->strName, CString(L"恒载"));
  // The suffix of a user-defined case is its position in the whole case list plus one. The entry
  // at index 4 gets _5, although it is the only user-defined case here.
  EXPECT_EQ(m.m_aCaseResult[4]->strName, CString(L"自定义恒载_5"));
  m.AddCombResults();
  m.AddCombLoads();
  EXPECT_EQ(m.m_aCombResult.GetSize(), 0);  // no combinations, nothing added
  EXPECT_EQ(m.CountSourceCombs(), 0);

  AddComb(m, 1, {1.2, 1.4, 0, 0, 0});
  // Coefficients follow the order of the case list, so the 0.6 belongs to type 103. That term
  // makes HasWindComb true below, and the trailing 3 is the source that GetCombSource returns.
  AddComb(m, 2, {1.0, 1.0, 0.6, 0, 0}, 3);
  m.AddCombResults();
  m.AddCombLoads();
  ASSERT_EQ(m.m_aCombResult.GetSize(), 2);
  EXPECT_EQ(m.m_aCombResult[0]->strName, CString(L"1.2恒+1.4活"));
  // For a combination entry nType holds the combination's kind, not a load type, and nSet 1 tells
  // it apart from a case entry with the same number.
  EXPECT_EQ(m.m_aCombLoad[1]->nType, 2);
  EXPECT_EQ(m.m_aCombLoad[1]->nSet, 1);

  // The second argument picks the set: 0 for cases, 1 for combinations. Five cases give valid
  // numbers 0 to 4, so number 5 yields null, and so does the unknown set 2. Callers must be ready
  // for null.
  EXPECT_EQ(m.GetLoad(4, 0), m.m_aLoad[4]);
  EXPECT_EQ(m.GetLoad(5, 0), nullptr);
  EXPECT_EQ(m.GetLoad(0, 2), nullptr);
  EXPECT_EQ(m.GetLoad(1, 1), m.m_aCombLoad[1]);
  // Number 1 exists in both sets; each look-up stays in its own.
  EXPECT_EQ(m.FindResult(1, 0)->nSet, 0);
  EXPECT_EQ(m.FindResult(1, 1)->nSet, 1);
  EXPECT_EQ(m.FindResult(4, 1), nullptr);
  EXPECT_EQ(m.FindResult(0, 3), nullptr);
  // The result is a list index, not a type code: 105 is the fourth case added, so it is found at
  // 3.
  EXPECT_EQ(m.FindLoadIndexByType(105), 3);
  EXPECT_EQ(m.GetLoadByType(999), nullptr);
  EXPECT_EQ(m.GetCombSource(1, 1), 3);
  // A case entry (set 0) has no combination source, and number 2 lies past the two combinations;
  // both give -1.
  EXPECT_EQ(m.GetCombSource(1, 0), -1);
  EXPECT_EQ(m.GetCombSource(2, 1), -1);
  EXPECT_TRUE(m.HasWindComb());
  EXPECT_EQ(m.CountSourceCombs(), 1);
}

TEST(LoadLists, MainCaseCount) {
  struct Case {
    std::initializer_list<int> types;
    int expected;
  };
  // Types 101 to 108 raise the count, while 109, 110, 201 and 500 do not. The first row therefore
  // gives 8 from nine cases, and the last gives 2 from three.
  const Case cases[] = {{{101, 102, 103, 104, 105, 106, 107, 108, 201}, 8},
                        {{}, 0},
                        {{101, 102, 109, 110}, 2},
                        {{101, 102, 500}, 2}};
  for (const Case& c : cases) {
    // Each row gets a fresh model, so the cases of one row can't add to the count of the next.
    MainModelScope s;
    AddCases(s.M(), c.types);
    s.M().UpdateMainCaseCount();
    EXPECT_EQ(s.M().m_nMainCaseCount, c.expected);
  }
}

// Whether a combination is active depends on its source, its kind and the state of the model. The
// steps below change one condition at a time, so their order matters.
TEST(LoadLists, ActiveCombinations) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, kStandardCases);
  // The eighth coefficient belongs to type 108, and that term ties this combination to the rfdb
  // switch tested next.
  AddComb(m, 2, {1, 1, 0, 0, 0, 0, 0, 1}, 5);            // 0: civil defence, source
  AddComb(m, 3, {1, 0.5}, 6);                            // 1: quasi-permanent, source
  AddComb(m, 1, {1.2, 1.4}, 7);                          // 2: basic, source
  AddComb(m, 1, {1.2, 1.4});                             // 3: basic, no source
  m.m_pCalPara->rfdb = 0;
  EXPECT_FALSE(m.IsCombActive(0, 1));
  m.m_pCalPara->rfdb = 1;
  EXPECT_TRUE(m.IsCombActive(0, 1));
  EXPECT_FALSE(m.IsCombActive(1, 1));
  // The quasi-permanent combination needs soil data as well as a source. A soil model without
  // boreholes is not enough; one borehole activates it, and taking null deactivates it again.
  CSoilModel soil;
  m.TakeGeology(&soil);
  EXPECT_FALSE(m.IsCombActive(1, 1));
  soil.m_aBorehole.Add(new CSoilData());
  m.TakeGeology(&soil);
  EXPECT_TRUE(m.IsCombActive(1, 1));
  m.TakeGeology(nullptr);
  EXPECT_FALSE(m.IsCombActive(1, 1));
  // Of two basic combinations with equal coefficients only the one with a source is active. Set 0
  // and the number 4, one past the last combination, are answered with false rather than an error.
  EXPECT_TRUE(m.IsCombActive(2, 1));
  EXPECT_FALSE(m.IsCombActive(3, 1));
  EXPECT_FALSE(m.IsCombActive(2, 0));
  EXPECT_FALSE(m.IsCombActive(4, 1));
  // Three combinations carry a source, yet two are counted. The quasi-permanent one is inactive
  // since the soil was taken away, which leaves 0 and 2.
  EXPECT_EQ(m.CountSourceCombs(), 2);

  // A model with a waterproof slab counts no source combinations and checks none against the soil.
  CRaft* fsb = new CRaft();
  // The value -2 marks the raft as a waterproof slab. Combination 2 was active a few lines above,
  // so the slab alone turns it off.
  fsb->nMainRaftId = -2;
  m.m_aRaft.Add(fsb);
  EXPECT_EQ(m.CountSourceCombs(), 0);
  EXPECT_FALSE(m.IsCombActive(2, 1));
}

TEST(LoadLists, CombinationFilters) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, kStandardCases);
  AddComb(m, 1, {1.2, 1.4});                             // 0 plain basic
  // Position decides the filter: the fifth coefficient belongs to type 105 (earthquake), the
  // eighth to 108 (civil defence) and the twelfth to 112 (high water).
  AddComb(m, 1, {1.2, 0.6, 0, 0, 1.3});                  // 1 basic with earthquake
  AddComb(m, 1, {1.2, 0, 0, 0, 0, 0, 0, 1.0});           // 2 basic civil defence
  AddComb(m, 2, {1.0, 1.0});                             // 3 standard
  AddComb(m, 2, {1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0});  // 4 standard with high water
  AddComb(m, 3, {1.0, 0.5});                             // 5 quasi-permanent
  // The filters hand out result entries, not combinations, so the entries have to exist before the
  // first filter runs.
  m.AddCombResults();
  const auto numbers = [](const CResultArray& list) {
    std::vector<int> v;
    for (const CResult* r : list) v.push_back(r->nNumber);
    return v;
  };
  CResultArray list;
  m.GetCombResultsOfKind(list, 1);
  EXPECT_EQ(numbers(list), (std::vector<int>{0, 1, 2}));
  // The same list is passed on without being cleared. Each filter has to replace its content; one
  // that appended would give 0, 1, 2, 0 here.
  m.GetPlainCombResults(list, 1);
  EXPECT_EQ(numbers(list), (std::vector<int>{0}));
  m.GetQuakeCombResults(list, 1);
  EXPECT_EQ(numbers(list), (std::vector<int>{1}));
  m.GetRenfangBasicCombResults(list);
  EXPECT_EQ(numbers(list), (std::vector<int>{2}));
  m.GetStandardCombResultsWithoutFloat(list);
  EXPECT_EQ(numbers(list), (std::vector<int>{3}));
  // The list holds plain pointers to the model's result entries. It is emptied before those
  // entries are deep-removed below, so no stale pointer is left in it.
  list.RemoveAll();

  BuildCombKindLists();
  EXPECT_EQ(g_nQuasiComb, 5);
  EXPECT_EQ(g_CombKindLists.BasicSeismicCombs.GetSize(), 1);
  AddComb(m, 3, {1.0, 0.4});
  // The entries are dropped and created again so that the combination just added gets one too
  // before the kind lists are rebuilt.
  m.m_aCombResult.DeepRemoveAll();
  m.AddCombResults();
  BuildCombKindLists();
  EXPECT_EQ(g_nQuasiComb, -1);  // two quasi-permanent combinations
  // The kind lists are global and outlive this test's model, so they are emptied before the next
  // test starts.
  FreeCombKindLists();
}

TEST(LoadLists, QuasiCombinationFromUpperStructure) {
  struct Case {
    double dead, live, pmDead, pmLive;
    int expected;
  };
  // An answer of 1 means the quasi-permanent combination uses dead and live load of the upper
  // structure, 0 that it uses the plan loads. Tiny coefficients don't decide: plan values of 0.05
  // + 0.05 still give 1. Dead and live values of 0.05 + 0.06 are enough to win over a plan dead
  // load of 1.0.
  const Case cases[] = {{1.0, 0.5, 0, 0, 1}, {0, 0, 1.0, 0.5, 0}, {0, 0, 0.05, 0.05, 1}, {0.05, 0.06, 1.0, 0, 1}};
  for (const Case& c : cases) {
    MainModelScope s;
    AddCases(s.M(), kStandardCases);
    EXPECT_EQ(s.M().IsQuasiCombFromUpper(), 1);  // none yet
    // The plan coefficients stand at places nine and ten because types 109 and 110 are the ninth
    // and tenth standard cases; the zeros between keep them there.
    AddComb(s.M(), 3, {c.dead, c.live, 0, 0, 0, 0, 0, 0, c.pmDead, c.pmLive});
    EXPECT_EQ(s.M().IsQuasiCombFromUpper(), c.expected);
  }
  MainModelScope s;
  // With two cases the model has no plan dead or live load to compare with. The query must then
  // report an invalid argument instead of returning an answer.
  AddCases(s.M(), {101, 102});
  AddComb(s.M(), 3, {1.0, 0.5});
  ExpectInvalidArg([&] { s.M().IsQuasiCombFromUpper(); });
}

TEST(LoadLists, MemberResultRecords) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102, 103});
  AddComb(m, 1, {1.2, 1.4});      // 0 basic
  // Source 0 is a real source, the first one. It is counted in the pile's source records below.
  AddComb(m, 2, {1.0, 1.0}, 0);   // 1 standard, source
  AddComb(m, 2, {1.0, 0.6});      // 2 standard
  AddComb(m, 1, {1.2, 0, 1.4});   // 3 basic
  AddComb(m, 1, {1.0, 1.0, 1.0}); // 4 basic
  AddComb(m, 3, {1.0, 0.5});      // 5 quasi-permanent
  m.AddCombResults();
  BuildCombKindLists();
  m.m_aDuji.Add(new CDuji());
  m.m_aDais.Add(new CDais());
  m.m_aTiaoji.Add(new CTiaoji());
  m.m_aLaliang.Add(new CLaliang());
  m.m_aPile.Add(new CPile());
  // This post-cast strip is what gives the pile its m_aHjdResult records.
  m.m_aRaftHjd.Add(new CRaftHjd());
  m.CreateMemberResults();

  const CDujiResultArray& duji = m.m_aDuji[0]->m_aCombResult;
  ASSERT_EQ(duji.GetSize(), 6);
  // The records must stand in combination order, with the kind each combination was given,
  // although the kind lists they are built from group the numbers by kind.
  const int kinds[] = {1, 2, 2, 1, 1, 3};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(duji[n]->m_nCombKind, kinds[n]) << n;
  EXPECT_EQ(m.m_aDais[0]->m_aCombResult[5]->m_nKind, 3);
  EXPECT_EQ(m.m_aLaliang[0]->m_arrCaseResult.GetSize(), 3);
  const CPile& pile = *m.m_aPile[0];
  EXPECT_EQ(pile.m_aCaseResult.GetSize(), 3);
  EXPECT_EQ(pile.m_aHjdResult.GetSize(), 4);   // the model has a post-cast strip
  // Without a waterproof slab these records are not created at all; the slab test further down
  // expects five.
  EXPECT_EQ(pile.m_aFsbResult.GetSize(), 0);
  EXPECT_EQ(pile.m_aSrcResult.GetSize(), 2);   // one source combination plus one
  // A new record starts with zeros, so a value nobody has written yet reads as 0.0.
  EXPECT_EQ(pile.m_aCaseResult[2]->dValue[3], 0.0);
  EXPECT_EQ(m.m_aDuji[0]->m_aCaseResult.GetSize(), 3);
  FreeCombKindLists();
}

TEST(LoadLists, CombinationResultsLeaveGapsForOtherNumbers) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  const int kinds[] = {1, 2, 2, 1, 1};
  for (int k : kinds) AddComb(m, k, {1.0, 1.0});
  m.AddCombResults();
  CCombKindLists lists;
  int quasi = -1;
  // This overload writes to local lists and a local number, so the global lists stay out of the
  // test and need no clean-up at its end.
  BuildCombKindLists(&m, lists, quasi);
  // Only the basic combinations 0, 3 and 4: standard lists emptied by hand.
  lists.StandCombs.RemoveAll();
  m.m_aDuji.Add(new CDuji());
  // Records are stored under their combination number, not packed. With combinations 1 and 2 in no
  // list, the array still reaches up to number 4 and holds null in their places, so code that
  // walks it must test each entry.
  m.CreateMemberResults(lists, quasi);
  const CDujiResultArray& r = m.m_aDuji[0]->m_aCombResult;
  ASSERT_EQ(r.GetSize(), 5);
  EXPECT_NE(r[0], nullptr);
  EXPECT_EQ(r[1], nullptr);
  EXPECT_EQ(r[2], nullptr);
  EXPECT_NE(r[4], nullptr);
}

// Under a decoy current model and decoy lists, a model names its combination entries by its own
// combinations and sizes its members' combination records by its own lists.
TEST(LoadLists, EntriesAndRecordsFollowTheirOwnModel) {
  MainModelScope s;
  CBaseModel& m = s.M();
  DecoyGlobals decoy;
  AddCases(m, {101, 102});
  AddComb(m, 1, {1.2, 1.4});  // 0 basic
  // The kinds run 1, 3, 2, so records created in kind order rather than combination order would
  // fail the check below.
  AddComb(m, 3, {1.0, 0.5});  // 1 quasi-permanent
  AddComb(m, 2, {1.0, 1.0});  // 2 standard
  m.AddCombResults();
  m.AddCombLoads();
  ASSERT_EQ(m.m_aCombResult.GetSize(), 3);
  EXPECT_EQ(m.m_aCombResult[0]->strName, CString(L"1.2恒+1.4活"));
  EXPECT_EQ(m.m_aCombLoad[0]->strName, CString(L"1.2恒+1.4活"));
  m.m_aDuji.Add(new CDuji());
  // BuildCombKindLists is not called before this. The call without arguments has to work out the
  // kind lists from its own model, as the global ones belong to the decoy.
  m.CreateMemberResults();
  const CDujiResultArray& r = m.m_aDuji[0]->m_aCombResult;
  ASSERT_EQ(r.GetSize(), 3);
  const int kinds[] = {1, 3, 2};
  for (int n = 0; n < 3; ++n) {
    // ASSERT stops the test at a null record; with EXPECT the next line would dereference it.
    ASSERT_NE(r[n], nullptr) << n;
    EXPECT_EQ(r[n]->m_nCombKind, kinds[n]) << n;
  }
}

TEST(LoadLists, WaterproofSlabModelGetsOneSourceRecord) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  AddComb(m, 1, {1.2, 1.4}, 0);
  AddComb(m, 2, {1.0, 1.0}, 1);
  CRaft* fsb = new CRaft();
  fsb->nMainRaftId = -2;
  m.m_aRaft.Add(fsb);
  m.m_aPile.Add(new CPile());
  // Both combinations have a source, which would make three source records by the rule of sources
  // plus one. The slab takes the source count to zero and leaves the one.
  m.CreateMemberResults();
  EXPECT_EQ(m.m_aPile[0]->m_aSrcResult.GetSize(), 1);
  EXPECT_EQ(m.m_aPile[0]->m_aFsbResult.GetSize(), 5);
}

TEST(LoadRecords, CombinationTermsAndFormula) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, kStandardCases);
  struct Case {
    double coff;
    int present;
  };
  // The limit applies to the magnitude: 0.001 still counts as absent, 0.0011 as present, and
  // -0.002 is present despite its sign.
  for (const Case c : {Case{0.001, 0}, Case{0.0011, 1}, Case{-0.002, 1}}) {
    CLoadComb comb;
    // Load types and coefficients are parallel arrays matched by index, so both must grow
    // together.
    comb.arrLoadType.Add(105);
    comb.arrCoff.Add(c.coff);
    EXPECT_EQ(comb.IsHasQuake(), c.present) << c.coff;
  }
  // Buoyancy prints with its sign turned; a leading plus sign is dropped.
  CLoadComb* c = AddComb(m, 2, {1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0});
  CString text;
  c->GetFormulaText(text);
  // The other twelve cases have zero coefficients and leave no term in the text.
  EXPECT_EQ(text, CString(L"1.0恒-1.0浮(高)"));
  EXPECT_EQ(c->IsStdAntiFloat(), 1);
  EXPECT_EQ(c->IsStdDeadLive(), 0);
}

TEST(LoadRecords, PointLoadMomentsInPlanAxes) {
  MainModelScope s;
  struct Case {
    double angle, mx, my, n, ey;
    int grade, flags;
    double expMx, expMy;
  };
  // The first row rests on the tolerance: truly turning 10 by 1e-7 would give an My of 1e-6, far
  // above 1e-9, so such a small angle must be treated as zero. A quarter turn moves Mx wholly into
  // My. The last row differs from the third only in its grade of 0, and the moment then stays 100,
  // with neither factor nor eccentricity.
  const Case cases[] = {
      {1e-7, 10, 0, 0, 0, 0, 0, 10, 0},
      {M_PI / 2, 10, 0, 0, 0, 0, 0, 0, 10},
      {0, 100, 0, 1000, 50, 3, 2, 175, 0},   // (100 + 1000·0.05)·1.5 − 50
      {0, 100, 0, 1000, 50, 0, 2, 100, 0},
  };
  for (const Case& c : cases) {
    CPointLoad p;
    p.dAngle = c.angle;
    p.dMx = c.mx;
    p.dMy = c.my;
    p.dN = c.n;
    // The eccentricity is given in millimetres: 50 enters the moment as 0.05 m, so 1000 of axial
    // force adds 50.
    p.dEy = c.ey;
    p.nFlags = c.flags;
    s.M().m_pCalPara->nColuMxMy_Blp = c.grade;
    double mx = 0, my = 0;
    p.GetGlobalMoment(s.M(), mx, my, 1);
    EXPECT_NEAR(mx, c.expMx, 1e-9);
    EXPECT_NEAR(my, c.expMy, 1e-9);
  }
}

TEST(LoadRecords, PlateLoadDefinitionArchiveRecord) {
  CPlateLoadDef d;
  d.nId = 3;
  d.nKind = 4;
  d.dValue = 12.5;
  d.nUsed = 1;
  TempFolder tmp;
  const std::vector<BYTE> bytes = tmp.Store([&](CArchive& ar) { d.Serialize(ar); });
  // The record is 20 bytes without padding: two 4-byte integers, an 8-byte double and a final
  // 4-byte integer, low byte first. Changing order or width would make stored data unreadable.
  std::vector<BYTE> expected = {3, 0, 0, 0, 4, 0, 0, 0};
  const double v = 12.5;
  const BYTE* vb = reinterpret_cast<const BYTE*>(&v);
  expected.insert(expected.end(), vb, vb + 8);
  expected.insert(expected.end(), {1, 0, 0, 0});
  EXPECT_EQ(bytes, expected);
  CPlateLoadDef back;
  tmp.Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.nId, 3);
  EXPECT_EQ(back.nKind, 4);
  EXPECT_EQ(back.dValue, 12.5);
  EXPECT_EQ(back.nUsed, 1);
  // Storing the loaded copy again must give the same bytes, which shows that loading and storing
  // treat the fields in the same order.
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

TEST(LoadRecords, ReactionSumsSkipSeparateCaps) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101});
  CDais* cap = new CDais();  // separate: analysed by the code method
  m.m_aDais.Add(cap);
  const double reactions[] = {100.0, 30.0, 7.0};
  // Only the first pile goes into the integral sum. The second differs from it in its owner,
  // 10000, and the third in its cleared m_bFea; either is enough to move a pile to the separate
  // sum, 30 + 7 = 37.
  const int owners[] = {0, 10000, 0};
  const int fea[] = {1, 1, 0};
  for (int i = 0; i < 3; ++i) {
    CPile* p = new CPile();
    p->m_nOwner = owners[i];
    p->m_bFea = fea[i];
    p->m_aCaseResult.Add(new CPileResult());
    p->m_aCaseResult[0]->dValue[0] = reactions[i];
    m.m_aPile.Add(p);
  }
  EXPECT_DOUBLE_EQ(SumIntegralPileReaction(m, 0, 0), 100.0);
  EXPECT_DOUBLE_EQ(SumSeparatePileReaction(m, 0), 37.0);
}

TEST(LoadRecords, BeamSoilReactionTakesTheTrapezoidalMeanOfTheBasePressures) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  const auto beam = [&](double width, double length) {
    CFeaBeam* b = new CFeaBeam();
    b->m_dWidth = width;
    b->m_dLength = length;
    m.m_aFeaBeam.Add(b);
    return b;
  };
  // Fills nine stations along the beam. Row 0 holds the base pressure, the only row to be summed;
  // the large values in the other rows would spoil the result if they were read. The list is a
  // parameter so that case and slab results can share the code.
  const auto result = [](CFeaBeamResultArray& list, const std::function<double(int)>& p) {
    CFeaBeamResult* r = new CFeaBeamResult();
    for (int j = 0; j < 9; ++j) {
      r->dValue[0][j] = p(j);
      r->dValue[1][j] = 999.0;  // moments and shears must not count
      r->dValue[2][j] = -999.0;
    }
    list.Add(r);
  };
  // 0.5 m x 2 m, ends 0 and 20 kPa inside: mean (0 + 7 x 20) / 8 = 17.5 kPa -> 17.5 kN.
  CFeaBeam* a = beam(500.0, 2000.0);
  // The zero ends tell the two means apart: a plain mean of the nine stations would be 140 / 9,
  // about 15.6, instead of 17.5.
  result(a->m_aCaseResult, [](int j) { return j == 0 || j == 8 ? 0.0 : 20.0; });
  result(a->m_aFsbResult, [](int) { return 10.0; });  // 0.5 x 2 x 10 = 10 kN
  // 1 m x 4 m, 0 to 80 kPa linearly: mean 40 kPa -> 160 kN; second case 5 kPa -> 20 kN.
  CFeaBeam* b = beam(1000.0, 4000.0);
  result(b->m_aCaseResult, [](int j) { return 10.0 * j; });
  result(b->m_aCaseResult, [](int) { return 5.0; });
  // Widths and lengths are in millimetres and pressures in kPa, so the areas are converted to
  // square metres first: 17.5 + 160 = 177.5 kN.
  EXPECT_DOUBLE_EQ(SumBeamSoilReaction(m, 0), 177.5);
  EXPECT_DOUBLE_EQ(SumBeamSoilReaction(m, 1), 20.0);  // the first beam holds no result of the case
  // The last argument switches to the slab results, which only the first beam has. With the third
  // argument set instead, no beam holds a matching result and the sum is 0 rather than an error.
  EXPECT_DOUBLE_EQ(SumBeamSoilReaction(m, 0, 0, 1), 10.0);
  EXPECT_DOUBLE_EQ(SumBeamSoilReaction(m, 0, 1), 0.0);
}

TEST(LoadRecords, WaterproofSlabReactionsSplitSupportsFromAnchors) {
  MainModelScope s;
  CFsbModel fsb;
  const auto node = [&](int kind, std::initializer_list<double> values) {
    CFeaPoint* n = new CFeaPoint();  // flag word keeps its bit 0: only the restraint code tells supports
    n->m_nKind = kind;
    for (double v : values) {
      n->m_aCaseResult.Add(new CFeaPointResult());
      n->m_aCaseResult[n->m_aCaseResult.GetSize() - 1]->dValue[0] = v;
      // The 50 in slot 3 would show up in every sum if the wrong slot were added.
      n->m_aCaseResult[n->m_aCaseResult.GetSize() - 1]->dValue[3] = 50.0;  // settlement, not a force
    }
    fsb.m_aFeaPoint.Add(n);
  };
  node(7, {120.0, 80.0});
  node(7, {5e-7});  // below 1e-6: left out
  node(7, {});      // no result of the case
  node(0, {-30.0, -4.0});
  node(0, {-15.5});
  // Kind 7 nodes are supports and kind 0 nodes anchors. For case 0 the anchors give -30 - 15.5 =
  // -45.5, with the tension kept negative. For case 1 the nodes with fewer results are passed
  // over.
  EXPECT_DOUBLE_EQ(SumFsbSupportReaction(&fsb, 0), 120.0);
  EXPECT_DOUBLE_EQ(SumFsbAnchorTension(&fsb, 0), -45.5);
  EXPECT_DOUBLE_EQ(SumFsbSupportReaction(&fsb, 1), 80.0);
  EXPECT_DOUBLE_EQ(SumFsbAnchorTension(&fsb, 1), -4.0);
  // A null model counts as no reaction.
  EXPECT_DOUBLE_EQ(SumFsbSupportReaction(nullptr, 0), 0.0);
}

TEST(LoadRecords, PolygonReactionsOfACombination) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  AddComb(m, 1, {1.2, 1.4});     // superposed from the cases
  AddComb(m, 1, {1.2, 1.4}, 0);  // the upper structure's own result 0
  // Two piles, one outside the region; one plate of 2 m² inside.
  const double x[] = {500, 5000};
  // The region spans 0 to 1000 mm, so the pile at 5000 lies outside. It carries the same values as
  // the inner one, and counting it would double the result.
  for (double px : x) {
    CPile* p = new CPile();
    p->m_pt = gePoint2d(px, 500);
    for (double v : {100.0, 50.0}) {
      p->m_aCaseResult.Add(new CPileResult());
      p->m_aCaseResult[p->m_aCaseResult.GetSize() - 1]->dValue[0] = v;
    }
    p->m_aSrcResult.Add(new CPileResult());
    // The 333 can't arise from superposing the cases, which gives 190. It shows which of the two
    // ways a combination took.
    p->m_aSrcResult[0]->dValue[0] = 333.0;
    m.m_aPile.Add(p);
  }
  CFeaPlate* plate = new CFeaPlate();
  plate->m_pt = gePoint2d(200, 200);
  plate->m_dArea = 2.0e6;
  for (double v : {10.0, 5.0}) {
    plate->m_aCaseResult.Add(new CFeaPlateResult());
    plate->m_aCaseResult[plate->m_aCaseResult.GetSize() - 1]->dValue[0] = v;
  }
  plate->m_aSrcResult.Add(new CFeaPlateResult());
  plate->m_aSrcResult[0]->dValue[0] = 20.0;
  m.m_aFeaPlate.Add(plate);

  gePolygon2d region;
  for (const gePoint2d& p : {gePoint2d(0, 0), gePoint2d(1000, 0), gePoint2d(1000, 1000), gePoint2d(0, 1000)})
    region.Add(p);
  // Starting at -1 reveals an output that was never written.
  double pile = -1, soil = -1;
  CalcuPolyReactionComb(m, region, 0, 0, pile, soil);
  EXPECT_DOUBLE_EQ(pile, 1.2 * 100 + 1.4 * 50);
  // Soil reaction: the plates' mean pressure times the region's 1 m² (the plate covers 2 m²).
  EXPECT_DOUBLE_EQ(soil, 1.2 * 10 + 1.4 * 5);
  // Combination 1 has source 0, so the results stored under that number are taken as they are,
  // without its factors 1.2 and 1.4. The soil value is again pressure times region area: 20 x 1
  // m², not the plate's 2 m².
  CalcuPolyReactionComb(m, region, 1, 0, pile, soil);
  EXPECT_DOUBLE_EQ(pile, 333.0);
  EXPECT_DOUBLE_EQ(soil, 20.0);
}
