// Load-type names, superstructure case mapping, combination queries, texts and kind lists.
#include <gtest/gtest.h>

#include "model/CLoadComb.h"
#include "ModelFixture.h"

namespace {

// The order matters: AddStandardCases and Comb below address these cases by position, not by type.
const std::initializer_list<int> kStandardCases = {101, 102, 103, 104, 105, 106, 107, 108,
                                                   109, 110, 111, 112, 113, 114};

// Switches the global language for one block. The destructor runs even when a failed ASSERT leaves
// the test early, so later tests start with code 0. It sets 0 rather than the earlier code, so
// nested scopes would not restore the outer language.
class LanguageScope {
 public:
  explicit LanguageScope(int code) { VezaSetLanguageCode(code); }
  ~LanguageScope() { VezaSetLanguageCode(0); }
};

CString CaseName(int type, int number, int source, int english) {
  CResult r;
  // Set 0 marks the entry as a load case. An entry that belongs to no set gets an empty name, as a
  // test below checks.
  r.nSet = 0;
  r.nType = type;
  r.nNumber = number;
  r.nSource = source;
  return r.GetTypeName(english);
}

// The source refines the short name: type 510 reads as warming with source 107 and as cooling with
// 108.
CString ShortName(int type, int source) {
  CString s;
  GetLoadTypeShortName(type, s, source);
  return s;
}

// Returns the English key, which takes no source: type 103 gives WindX for both wind directions.
CString Key(int type) {
  CString s;
  GetLoadTypeShortNameEN(type, s);
  return s;
}

}  // namespace

TEST(LoadTypes, NamesOfEveryCode) {
  struct Row {
    int type, number, source;
    const wchar_t *cn, *en, *shortCn, *key;
    const char *safe, *pattern;
  };
  // User-defined names end in the number plus one, so 501 with number 5 becomes _6. The
  // combination kinds 1 and 3 have a short name but no case name. The gaps 503, 505 and 302 give
  // an empty name, the "unknown" short name and the pattern OTHER. Type 113 shares its short name
  // with 101, and only the safe text tells them apart.
  const Row rows[] = {
      {1, 0, -1, L"", L"", L"基本组合", L"BasicComb", "基本组合", "OTHER"},
      {3, 0, -1, L"", L"", L"准永久组合", L"QuasiComb", "准永久组合", "OTHER"},
      {101, 0, -1, L"恒载", L"Dead", L"恒", L"Dead", "恒", "DEAD"},
      {102, 1, -1, L"活载", L"Live", L"活", L"Live", "活", "LIVE"},
      {103, 2, 41, L"X风", L"WindX", L"风X", L"WindX", "风X", "WIND"},
      {103, 2, 44, L"负X风", L"WindXN", L"负风X", L"WindX", "风X", "WIND"},
      {103, 2, -1, L"X风", L"WindX", L"风X", L"WindX", "风X", "WIND"},
      {104, 3, 54, L"负Y风", L"WindYN", L"负风Y", L"WindY", "风Y", "WIND"},
      {105, 4, 1, L"X地震", L"EX", L"震X", L"EX", "震X", "QUAKE"},
      {106, 5, 21, L"Y地震", L"EY", L"震Y", L"EY", "震Y", "QUAKE"},
      {107, 6, -1, L"竖向地震", L"EV", L"震Z", L"EV", "震Z", "QUAKE"},
      {108, 7, -1, L"人防荷载", L"RF", L"人防", L"RF", "人防", "OTHER"},
      {109, 8, -1, L"平面恒载", L"PmDead", L"平面恒", L"PmDead", "平面恒", "DEAD"},
      {110, 9, -1, L"平面活载", L"PmLive", L"平面活", L"PmLive", "平面活", "LIVE"},
      {111, 10, -1, L"水浮力（最低水位）", L"Flotage", L"浮(低)", L"Flotage", "浮(低)", "LIVE"},
      {112, 11, -1, L"水浮力（最高水位）", L"Floate_dbkf", L"浮(高)", L"Floate_dbkf", "浮(高)", "LIVE"},
      {113, 12, -1, L"恒载（不计自重和覆土重）", L"DeadEx", L"恒", L"DeadEx", "恒（无自重）", "DEAD"},
      {114, 13, -1, L"平面恒载（不计自重和覆土重）", L"PmDeadEx", L"平面恒", L"PmDeadEx", "平面恒（无自重）", "DEAD"},
      {203, 16, -1, L"吊3", L"Diao3", L"吊3", L"DC3", "吊3", "OTHER"},
      {208, 21, -1, L"吊震4", L"DiaoE4", L"吊震4", L"DCE4", "吊震4", "OTHER"},
      {500, 0, -1, L"自定义恒载_1", L"Dead_UserDef_1", L"自定义恒", L"UserD", "自定义恒", "DEAD"},
      {501, 5, -1, L"自定义活载_6", L"Live_UserDef_6", L"自定义活", L"UserL", "自定义活", "LIVE"},
      {502, 1, -1, L"自定义风载_2", L"Wind_UserDef_2", L"自定义风", L"UserW", "自定义风", "WIND"},
      {504, 1, -1, L"自定义水平地震_2", L"QuakeH_UserDef_2", L"自定义水平地震", L"UserQH", "自定义水平地震", "QUAKE"},
      {506, 1, -1, L"自定义竖向地震_2", L"QuakeV_UserDef_2", L"自定义竖向地震", L"UserQV", "自定义竖向地震", "QUAKE"},
      {507, 1, -1, L"自定义人防_2", L"Renfang_UserDef_2", L"自定义人防", L"UserRF", "自定义人防", "OTHER"},
      {508, 1, -1, L"侧向土压力_2", L"Soil_UserDef_2", L"侧向土压力", L"UserSoil", "侧向土压力", "OTHER"},
      {509, 1, -1, L"侧向水压力_2", L"Water_UserDef_2", L"侧向水压力", L"UserWater", "侧向水压力", "OTHER"},
      {510, 0, -1, L"自定义温度_1", L"Temp_UserDef1", L"自定义温度", L"UserTemp", "自定义温度", "OTHER"},
      {510, 0, 107, L"自定义温度_1", L"Temp_UserDef1", L"升温", L"UserTemp", "自定义温度", "OTHER"},
      {510, 0, 108, L"自定义温度_1", L"Temp_UserDef1", L"降温", L"UserTemp", "自定义温度", "OTHER"},
      {503, 0, -1, L"", L"", L"未知", L"Unknown", "未知", "OTHER"},
      {505, 0, -1, L"", L"", L"未知", L"Unknown", "未知", "OTHER"},
      {302, 0, -1, L"", L"", L"未知", L"Unknown", "未知", "OTHER"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    EXPECT_EQ(CaseName(r.type, r.number, r.source, 0), CString(r.cn));
    EXPECT_EQ(CaseName(r.type, r.number, r.source, 1), CString(r.en));
    EXPECT_EQ(ShortName(r.type, r.source), CString(r.shortCn));
    // The key is already English here, with the language code still 0, so it does not depend on
    // the language setting.
    EXPECT_EQ(Key(r.type), CString(r.key));
    CStringA safe, pattern;
    GetSafeLoadPattern(r.type, safe, pattern);
    EXPECT_EQ(safe, CStringA(r.safe));
    EXPECT_EQ(pattern, CStringA(r.pattern));
    // Comes last in the loop because the checks above expect Chinese; the scope ends with each
    // row. In English the short name equals the key, so the refinement by source is lost.
    LanguageScope english(1);
    EXPECT_EQ(ShortName(r.type, r.source), CString(r.key));
  }
}

TEST(LoadTypes, EntryWithoutSetHasNoName) {
  CResult r;
  r.nType = 101;
  r.strName = L"x";
  // Neither the known type nor the stored name is used as a fallback when the set is missing.
  EXPECT_EQ(r.GetTypeName(0), CString());
  r.strName.Empty();
  CStringA label;
  r.GetLabelA(label);
  EXPECT_EQ(label, CStringA());
}

TEST(LoadTypes, SuperstructureCaseMapping) {
  struct Row {
    int kind, caseNo, type;
  };
  // Case number 0 selects a user-defined type by kind, with kinds 7 and 11 falling back to 501.
  // Otherwise the number decides. The pairs probe the ends of the ranges: 72 gives 104 but 73
  // gives -1, and 314 gives 103 while 315 gives 104. Numbers without a type, negative ones
  // included, give -1.
  const Row rows[] = {
      {0, 0, 501},   {1, 0, 500},   {2, 0, 501},   {3, 0, 502},   {4, 0, 504},   {5, 0, 506},
      {6, 0, 507},   {7, 0, 501},   {8, 0, 510},   {9, 0, 508},   {10, 0, 509},  {11, 0, 501},
      {2, 41, 103},  {2, 44, 103},  {2, 50, 103},  {2, 61, 103},  {2, 66, 103},  {2, 161, 103},
      {2, 314, 103}, {2, 51, 104},  {2, 60, 104},  {2, 67, 104},  {2, 72, 104},  {2, 79, 104},
      {2, 84, 104},  {2, 315, 104}, {2, 318, 104}, {2, 1, 105},   {2, 21, 106},  {2, 100, 101},
      {2, 101, 102}, {2, 104, 107}, {2, 105, 108}, {2, 106, 510}, {2, 107, 510}, {2, 108, 510},
      {2, 112, 510}, {2, 109, 508}, {2, 110, 509}, {2, 131, 201}, {2, 134, 204}, {2, 151, 205},
      {2, 154, 208}, {2, 2, -1},    {2, 20, -1},   {2, 22, -1},   {2, 40, -1},   {2, 73, -1},
      {2, 75, -1},   {2, 78, -1},   {2, 85, -1},   {2, 99, -1},   {2, 102, -1},  {2, 103, -1},
      {2, 111, -1},  {2, 113, -1},  {2, 130, -1},  {2, 135, -1},  {2, 150, -1},  {2, 155, -1},
      {2, 160, -1},  {2, -3, -1},   {2, 319, -1},
  };
  for (const Row& r : rows) EXPECT_EQ(MapUpperLoadType(r.kind, r.caseNo), r.type) << r.kind << " " << r.caseNo;
}

namespace {

// Fixed-scheme model with the standard cases (wind and earthquake from the superstructure's own cases).
void AddStandardCases(CBaseModel& m) {
  AddCases(m, kStandardCases);
  // These are superstructure case numbers that the mapping above turns into types 101 to 108 in
  // this order, for example 41 into 103 and 21 into 106. The last six cases are left as AddCases
  // made them.
  const int sources[] = {100, 101, 41, 51, 1, 21, 104, 105};
  for (int i = 0; i < 8; ++i) m.m_aLoad[i]->nSource = sources[i];
}

// Coefficients over the 14 standard cases: dead, live, wind X, quake X, civil defence, plan dead,
// low water, high water, dead without self weight.
CLoadComb* Comb(CBaseModel& m, int kind, double d, double l, double wx, double ex, double rf, double pd = 0,
                double lw = 0, double hw = 0, double dx = 0) {
  // Spreads the named coefficients over the fourteen positions. The fixed zeros belong to types
  // 104, 106, 107, 110 and 114, which no combination built here uses.
  return AddComb(m, kind, {d, l, wx, 0, ex, 0, 0, rf, pd, 0, lw, hw, dx, 0});
}

CString Formula(const CLoadComb& c, int noWater = 0, int turn = 0) {
  CString s;
  if (noWater != 0)
    c.GetFormulaTextNoWater(s, turn);
  else
    c.GetFormulaText(s, turn);
  return s;
}

CStringA NumLabel(const CLoadComb& c) {
  CStringA s;
  c.GetNumLabel(s);
  return s;
}

}  // namespace

TEST(LoadCombinations, FormulaTextsAndLabels) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddStandardCases(m);
  const CLoadComb* c0 = Comb(m, 1, 1.2, 1.4, 0, 0, 0);
  const CLoadComb* c1 = Comb(m, 1, 1.2, 0, 1.4, 0, 0);
  const CLoadComb* c2 = Comb(m, 1, 1.2, 0.6, 0.28, 1.3, 0);
  const CLoadComb* c3 = Comb(m, 2, 1.0, 0, 0, 0, 1.0, 0, 0, 1.0);
  const CLoadComb* c4 = Comb(m, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1.35);
  struct Row {
    const CLoadComb* c;
    const wchar_t *formula, *noWater, *turned;
    const char* label;
  };
  // The label shows the index plus one, padded to three places. Its prefix is W for wind and E for
  // earthquake, and E wins when both occur, as in c2. In c3 buoyancy prints as negative and
  // vanishes from the text without water, while turning flips the civil defence term only. In c4
  // the load without self weight prints like ordinary dead load.
  const Row rows[] = {
      {c0, L"1.2恒+1.4活", L"1.2恒+1.4活", L"1.2恒+1.4活", "(  1)"},
      {c1, L"1.2恒+1.4风X", L"1.2恒+1.4风X", L"1.2恒+1.4风X", "W(  2)"},
      {c2, L"1.2恒+0.6活+0.28风X+1.3震X", L"1.2恒+0.6活+0.28风X+1.3震X", L"1.2恒+0.6活+0.28风X+1.3震X", "E(  3)"},
      {c3, L"1.0恒+1.0人防-1.0浮(高)", L"1.0恒+1.0人防", L"1.0恒-1.0人防-1.0浮(高)", "(  4)"},
      {c4, L"1.35恒", L"1.35恒", L"1.35恒", "(  5)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.c->nIndex);
    EXPECT_EQ(Formula(*r.c), CString(r.formula));
    EXPECT_EQ(Formula(*r.c, 1), CString(r.noWater));
    EXPECT_EQ(Formula(*r.c, 0, 1), CString(r.turned));
    EXPECT_EQ(NumLabel(*r.c), CStringA(r.label));
  }
  // The case entries hold every term, so even a dead-load-only combination is not "dead only".
  EXPECT_EQ(c4->IsDeadOnly(), 0);
  // A combination without any terms does count as dead only.
  EXPECT_EQ(CLoadComb().IsDeadOnly(), 1);

  m.AddCombResults();
  CStringA label;
  m.m_aCombResult[0]->GetLabelA(label);
  // The label joins the name of the combination kind and the entry's stored formula.
  EXPECT_EQ(label, CStringA("基本组合 1.2恒+1.4活"));
  EXPECT_EQ(m.m_aCombResult[3]->GetNameA(), CStringA("1.0恒+1.0人防-1.0浮(高)"));

  CStringArray names;
  CArray<double, double> coffs;
  c4->GetTerms(names, coffs);
  // Zero coefficients are skipped, so one of fourteen terms remains.
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], CString(L"恒"));
  EXPECT_DOUBLE_EQ(coffs[0], 1.35);
  // The arrays still hold the term of c4. A size of 3 shows that they are refilled, not appended
  // to.
  c3->GetTerms(names, coffs);
  ASSERT_EQ(coffs.GetSize(), 3);
  EXPECT_DOUBLE_EQ(coffs[2], 1.0);  // buoyancy keeps its sign here

  LanguageScope english(1);
  EXPECT_EQ(Formula(*c0), CString(L"1.2Dead+1.4Live"));
  m.m_aCombResult[1]->GetLabelA(label);
  // The entry's formula was stored while the language was Chinese and stays so; only the kind name
  // is looked up at the time of the call. The formula taken from the combination itself, just
  // above, follows the language.
  EXPECT_EQ(label, CStringA("BasicComb 1.2恒+1.4风X"));
}

TEST(LoadCombinations, FactorsAndCoefficients) {
  struct Row {
    std::initializer_list<int> types;
    std::initializer_list<double> coffs;
    double dead, live, high, low;
  };
  // The dead factor comes from 101 and falls back to 109 when that coefficient is 0, but 0.9 is
  // raised to 1.0. The live factor likewise passes from a zero 102 to 110. For water an absent
  // term gives 1.0, whereas a term present with 0 gives 0.0, so the two must not be confused.
  const Row rows[] = {
      {{101, 109}, {0, 1.3}, 1.3, 1.0, 1.0, 1.0},
      {{101, 109}, {1.2, 1.3}, 1.2, 1.0, 1.0, 1.0},
      {{101, 109}, {0.9, 1.3}, 1.0, 1.0, 1.0, 1.0},
      {{109}, {1.3}, 1.0, 1.0, 1.0, 1.0},  // no 101 and no 113 term: 109 is not looked at
      {{113, 102, 110, 112}, {1.35, 0, 1.4, 0}, 1.35, 1.4, 0.0, 1.0},
      {{102, 111}, {1.5, 0.8}, 1.0, 1.5, 1.0, 0.8},
  };
  for (const Row& r : rows) {
    CLoadComb c;
    for (int t : r.types) c.arrLoadType.Add(t);
    for (double v : r.coffs) c.arrCoff.Add(v);
    EXPECT_DOUBLE_EQ(c.GetDeadFactor(), r.dead);
    EXPECT_DOUBLE_EQ(c.GetLiveFactor(), r.live);
    EXPECT_DOUBLE_EQ(c.GetHighWaterCoff(), r.high);
    EXPECT_DOUBLE_EQ(c.GetLowWaterCoff(), r.low);
  }
}

TEST(LoadCombinations, PredicatesAndNoWeightTransfer) {
  struct Row {
    int kind;
    std::initializer_list<int> types;
    std::initializer_list<double> coffs;
    int deadLive, deadFlot, single;
  };
  // The dead-and-live check needs kind 2: it accepts a low water term, even one of 5.0, but a wind
  // term rules it out. The dead-and-buoyancy check tolerates wind. One wind term alone does not
  // make a single lateral combination, as the second row shows; an empty combination meets none of
  // the checks.
  const Row rows[] = {
      {2, {101, 102, 111}, {1.0, 1.0, 5.0}, 1, 0, 0},
      {2, {101, 102, 103}, {1.0, 1.0, 0.6}, 0, 0, 0},
      {1, {101, 102}, {1.0, 1.0}, 0, 0, 0},
      {2, {101, 112, 103}, {1.0, 1.0, 0.6}, 0, 1, 1},
      {2, {109, 105, 103}, {1.0, 1.3, 0.2}, 0, 0, 0},
      {2, {}, {}, 0, 0, 0},
  };
  for (const Row& r : rows) {
    CLoadComb c;
    c.nType = r.kind;
    for (int t : r.types) c.arrLoadType.Add(t);
    for (double v : r.coffs) c.arrCoff.Add(v);
    EXPECT_EQ(c.IsDeadLiveCrack(), r.deadLive);
    EXPECT_EQ(c.IsDeadFlotCrack(), r.deadFlot);
    EXPECT_EQ(c.IsSingleLateral(), r.single);
  }

  CLoadComb c;
  for (int t : {101, 109, 102, 113, 114}) c.arrLoadType.Add(t);
  for (double v : {1.3, 1.2, 1.5, 0.0, 0.0}) c.arrCoff.Add(v);
  // Moves the coefficient of 101 to 113 and that of 109 to 114, leaving zeros behind, so the dead
  // load is not counted twice. The live load keeps its 1.5.
  c.TransferToNoWeightComb();
  const double expected[] = {0.0, 0.0, 1.5, 1.3, 1.2};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(c.arrCoff[i], expected[i]) << i;
  // Already transferred: nothing moves back.
  c.TransferToNoWeightComb();
  // A repeated plain copy would write the now zero coefficient of 101 over the 1.3.
  EXPECT_DOUBLE_EQ(c.arrCoff[3], 1.3);
  // Without a term for the case without self weight the dead load stays where it is.
  CLoadComb plain;
  plain.arrLoadType.Add(101);
  plain.arrCoff.Add(1.3);
  plain.TransferToNoWeightComb();
  EXPECT_DOUBLE_EQ(plain.arrCoff[0], 1.3);
}

TEST(LoadCombinations, KindLists) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddStandardCases(m);
  Comb(m, 1, 1.3, 1.5, 0, 0, 0);        // 0 basic, non-seismic
  Comb(m, 1, 1.2, 0.6, 0, 1.3, 0);      // 1 basic, seismic
  Comb(m, 1, 1.2, 0, 0, 0, 1.0);        // 2 basic, civil defence
  Comb(m, 1, 1.2, 0, 0, 1.3, 1.0);      // 3 basic, both: in none of the sub-lists
  Comb(m, 2, 1.0, 1.0, 0, 0, 0);        // 4 standard
  Comb(m, 2, 1.0, 0, 0, 0, 0, 0, 0, 1.0);  // 5 standard with high water
  Comb(m, 3, 1.0, 0.5, 0, 0, 0);        // 6 quasi-permanent
  m.AddCombResults();
  BuildCombKindLists();
  // Copies the array into a vector, which can be compared with the expected numbers in one step
  // and printed on failure.
  const auto list = [](const CArray<int, int>& a) {
    std::vector<int> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
    return v;
  };
  const CCombKindLists& l = g_CombKindLists;
  // The lists hold combination numbers in ascending order, not pointers or positions within a
  // kind.
  EXPECT_EQ(list(l.BasicCombs), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list(l.BasicNonSeismicCombs), (std::vector<int>{0}));
  EXPECT_EQ(list(l.BasicSeismicCombs), (std::vector<int>{1}));
  EXPECT_EQ(list(l.BasicRenfangCombs), (std::vector<int>{2}));
  EXPECT_EQ(list(l.StandCombs), (std::vector<int>{4, 5}));
  EXPECT_EQ(list(l.StandNoFloatKfCombs), (std::vector<int>{4}));
  // Exactly one quasi-permanent combination exists at this point, so its number is stored.
  EXPECT_EQ(g_nQuasiComb, 6);
  // Combination 4 is a standard one and not in BasicNonSeismicCombs, so this query reaches beyond
  // that list. Combination 3 has an earthquake term and is still not seismic, because its civil
  // defence term keeps it out.
  EXPECT_EQ(IsNonSeismicComb(l, 4), 1);
  EXPECT_EQ(IsSeismicComb(l, 1), 1);
  EXPECT_EQ(IsSeismicComb(l, 3), 0);
  EXPECT_EQ(IsRenfangComb(l, 2), 1);

  Comb(m, 3, 1.0, 0.5, 0, 0, 0);  // a second quasi-permanent combination
  m.m_aCombResult.DeepRemoveAll();
  m.AddCombResults();
  BuildCombKindLists();
  // With two candidates no single number would be right, so -1 is stored, and code using the
  // number as an index has to test for it.
  EXPECT_EQ(g_nQuasiComb, -1);
  FreeCombKindLists();
  EXPECT_EQ(g_CombKindLists.BasicCombs.GetSize(), 0);
}
