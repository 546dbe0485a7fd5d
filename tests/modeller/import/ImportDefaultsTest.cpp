// The import's defaults of the foundation parameter block: a project without a model database
// starts from exactly these values; keys without a default keep what the block held.
#include <gtest/gtest.h>

#include "precalc/ClassUpperImport.h"
#include "data/CalParaRecords.h"
#include "examples/ModelDbBuilder.h"
#include "hostapi/VezaHost.h"
#include "import/ImportDefaults.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"

#include <cwctype>
#include <map>
#include <string>
#include <vector>

namespace {

// Checks what ResetImportParameters writes into the global foundation parameter block and what it
// leaves alone. Each test starts from a freshly constructed block; most then run the reset and
// read the result as text through the key table, so one comparison covers a key's lookup, its
// field and its number format. The teardown restores the block, the calculation version and the
// work path, but not the code edition or g_JcPara, so the tests that change those put them back
// themselves.
class ImportDefaults : public ::testing::Test {
 protected:
  void SetUp() override { g_FoundationParams = FoundationParams(); }
  void TearDown() override {
    g_FoundationParams = FoundationParams();
    g_CalcVersion = CalcVersionRow();
    g_WorkPath.Empty();
  }
  // The stored text of a key after the reset.
  std::wstring Text(const wchar_t* section, const wchar_t* key) {
    // EXPECT does not stop the function, so a missing key goes on to return "?" instead of using
    // the null pointer, and the caller's comparison fails as well.
    const FoundationParamKey* k = FindFoundationParam(section, key);
    EXPECT_NE(k, nullptr) << std::wstring(section) + L"/" + key;
    return k != nullptr ? std::wstring(FormatFoundationParam(*k, g_FoundationParams).GetString()) : L"?";
  }
};

TEST_F(ImportDefaults, ElevenSectionsOf188KeysInWritingOrder) {
  int count = 0;
  const FoundationParamKey* keys = FoundationParamKeys(count);
  ASSERT_EQ(count, 188);
  std::vector<std::pair<std::wstring, int>> sections;
  for (int i = 0; i < count; ++i) {
    // A new entry starts whenever the section differs from the previous key's. Keys of one section
    // that are not adjacent would therefore give it two entries and fail the comparison, even if
    // the total stayed 188.
    if (sections.empty() || sections.back().first != keys[i].section) sections.push_back({keys[i].section, 0});
    ++sections.back().second;
  }
  const std::vector<std::pair<std::wstring, int>> expected = {
      {L"JcPara", 36},       {L"DJAutoPara", 13}, {L"TJAutoPara", 10}, {L"DAISAutoPara", 14},
      {L"DAISCALPara", 4},   {L"CJCALPara", 18},  {L"RaftCalPara", 42}, {L"otherparas", 1},
      {L"MaterialPara", 38}, {L"Load_XiShu", 9},  {L"PileSetPara", 3}};
  EXPECT_EQ(sections, expected);
  // Every key once within its section, its field its own.
  std::map<std::wstring, int> seen;
  std::map<void*, int> fields;
  for (int i = 0; i < count; ++i) {
    // The section belongs in the map key because a name may occur in two sections, as JGJ_Z does
    // in DAISCALPara (5) and CJCALPara (6).
    EXPECT_EQ(++seen[std::wstring(keys[i].section) + L"/" + keys[i].name], 1) << keys[i].name;
    // Two keys bound to one field return the same address, which raises its count to 2 and fails
    // here.
    EXPECT_EQ(++fields[keys[i].field(g_FoundationParams)], 1) << keys[i].name;
  }
}

TEST_F(ImportDefaults, ResetGivesTheImportDefaultsOfEverySection) {
  g_WorkPath = L"C:\\proj";
  // Two flags are set beforehand so that the zeros expected at the end prove the reset cleared
  // them.
  g_LoadCaseUsed[0] = g_LoadCaseUsed[67] = 1;
  ClassUpperImport context;
  ResetImportParameters(context);
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* text;
  };
  // The texts pin the format too: a real keeps six decimals even when whole, an integer has no
  // point, m_dNonlinearTol is in exponent form, and the nBHC keys hold two numbers joined by a
  // comma.
  const Case cases[] = {
      {L"JcPara", L"istander", L"0"},         {L"JcPara", L"fk", L"180.000000"},
      {L"JcPara", L"amd", L"1.000000"},       {L"JcPara", L"Elev_OutRoom", L"0.000000"},
      {L"JcPara", L"nCeng_All", L"1"},        {L"JcPara", L"m_lKZLEVEL", L"3"},
      {L"JcPara", L"n9_zqw", L"0"},           {L"JcPara", L"fSoil_GG", L"20.000000"},
      {L"DJAutoPara", L"hmindj", L"600.000000"}, {L"DJAutoPara", L"isBGAbs", L"1"},
      {L"DJAutoPara", L"bg", L"-1.500000"},   {L"DJAutoPara", L"hminJS", L"600"},
      {L"DJAutoPara", L"fJQXS", L"0.700000"}, {L"TJAutoPara", L"nTJType", L"2"},
      {L"TJAutoPara", L"brickw2", L"60.000000"}, {L"TJAutoPara", L"TJtana", L"1.500000"},
      {L"DAISAutoPara", L"pilezj", L"1500.000000"}, {L"DAISAutoPara", L"daish", L"300"},
      {L"DAISAutoPara", L"nCQMark", L"0"},    {L"DAISAutoPara", L"bgdais", L"-1.500000"},
      {L"DAISCALPara", L"JGJ_Z", L"5"},       {L"CJCALPara", L"JGJ_Z", L"6"},
      {L"CJCALPara", L"ZONE", L"50.000000"},  {L"CJCALPara", L"BLP_IFHJ", L"0.100000"},
      {L"CJCALPara", L"dr0", L"0.420000"},    {L"RaftCalPara", L"ITAT", L"0"},
      {L"RaftCalPara", L"Grid_Len", L"1.000000"}, {L"RaftCalPara", L"S_BETA", L"0.000000"},
      {L"RaftCalPara", L"fPILEK", L"100000.000000"}, {L"RaftCalPara", L"m_nEquivalentNode", L"0"},
      {L"RaftCalPara", L"nDaisPileFixedBearing", L"1"}, {L"RaftCalPara", L"dWaterVolumeWeight", L"9.800000"},
      {L"RaftCalPara", L"nBaseLoadTopWaterMerge", L"0"}, {L"RaftCalPara", L"m_dNonlinearTol", L"1.000000e-03"},
      {L"MaterialPara", L"nBetonLevel0", L"25.000000"}, {L"MaterialPara", L"nBetonLevel3", L"20.000000"},
      {L"MaterialPara", L"nSteelLevel5", L"3"}, {L"MaterialPara", L"nGJLevel7", L"2"},
      {L"MaterialPara", L"nBHC3", L"50,50"},  {L"MaterialPara", L"nBHC6", L"40,40"},
      {L"MaterialPara", L"MinGJ4", L"0.150000"}, {L"Load_XiShu", L"fLiveLoad_Blp", L"1.000000"},
      {L"Load_XiShu", L"fLiveLoad_Blp_2", L"0.850000"}, {L"Load_XiShu", L"fLiveLoad_Blp_6", L"0.550000"},
      {L"PileSetPara", L"nPileNumsType", L"1"}, {L"PileSetPara", L"nSect_Pile", L"-1"},
      {L"PileSetPara", L"GBZC", L"1.000000"}};
  for (const Case& c : cases) EXPECT_EQ(Text(c.section, c.key), c.text) << c.section << L"/" << c.key;
  // The reset builds this from the work path, a backslash and the literal text NULL, so g_WorkPath
  // has to be set before it runs.
  EXPECT_EQ(std::wstring(g_CalcVersion.strPath.GetString()), L"C:\\proj\\NULL");
  for (int flag : g_LoadCaseUsed) EXPECT_EQ(flag, 0);
}

TEST_F(ImportDefaults, KeysWithoutDefaultKeepTheBlocksValue) {
  FoundationParams& p = g_FoundationParams;
  p.jc.fk_dd = 210;
  // A new block holds 0.5 here, so a reset that replaced the whole block instead of single keys
  // would lose the 0.75.
  p.jc.dGridH3D = 0.75;
  // The field exists in both dj and dais; opposite values reveal a mix-up of the two.
  p.dj.bDJCountNetLoad = 1;
  p.dais.bDJCountNetLoad = 0;
  p.cj.ZONE_MDL = 0.8f;
  p.rfdb = 1;
  p.jc.fk = 150;
  ClassUpperImport context;
  ResetImportParameters(context);
  EXPECT_EQ(p.jc.fk_dd, 210.0f);
  EXPECT_EQ(p.jc.dGridH3D, 0.75);
  EXPECT_EQ(p.dj.bDJCountNetLoad, 1);
  EXPECT_EQ(p.dais.bDJCountNetLoad, 0);
  EXPECT_EQ(p.cj.ZONE_MDL, 0.8f);
  EXPECT_EQ(p.rfdb, 1);
  EXPECT_EQ(p.jc.fk, 180.0f);  // a key with a default is reset
}

TEST_F(ImportDefaults, KeysWithoutDefaultStartFromANewProjectsValues) {
  // A project made by an import in a fresh run: the Mindlin settlement factor 1.0 and influence
  // zone 0.6 (not 0, which would leave only the piles' own compression), trimming tolerance 100 mm.
  ClassUpperImport context;
  // SetUp has just constructed the block and the reset leaves these keys alone, so the texts below
  // are the block's own initial values.
  ResetImportParameters(context);
  struct Case {
    const wchar_t *section, *key, *text;
  };
  const Case cases[] = {{L"CJCALPara", L"fCJXS_MDL", L"1.000000"}, {L"CJCALPara", L"ZONE_MDL", L"0.600000"},
                        {L"JcPara", L"dKongZhi_Wucha", L"100.000000"}, {L"JcPara", L"dGridH3D", L"0.500000"},
                        {L"JcPara", L"bEntNoChange", L"1"},          {L"JcPara", L"fk_dd", L"0.000000"},
                        {L"DJAutoPara", L"bDJCountNetLoad", L"0"},    {L"otherparas", L"rfdb", L"0"}};
  for (const Case& c : cases) EXPECT_EQ(Text(c.section, c.key), c.text) << c.section << L"/" << c.key;
}

TEST_F(ImportDefaults, MaterialGradesOfTheCodeEdition) {
  // GB: the table's HRB335 main bars and HPB300 stirrups, 0.15 %; Eurocode 2 B500 and ACI 318M-14
  // G60 for both with no minimum ratio; concrete classes and covers as the table.
  struct Case {
    int edition;
    const wchar_t *steel, *stirrup, *ratio;
  };
  const Case cases[] = {{0, L"3", L"2", L"0.150000"}, {1, L"10", L"10", L"0.000000"}, {2, L"13", L"13", L"0.000000"}};
  for (const Case& c : cases) {
    // The reset picks the grades by this global setting, so the edition must be set first.
    VezaSetBuildingCodeType(c.edition);
    ClassUpperImport context;
    ResetImportParameters(context);
    EXPECT_EQ(Text(L"MaterialPara", L"nSteelLevel6"), c.steel) << c.edition;
    EXPECT_EQ(Text(L"MaterialPara", L"nGJLevel6"), c.stirrup) << c.edition;
    EXPECT_EQ(Text(L"MaterialPara", L"MinGJ6"), c.ratio) << c.edition;
    EXPECT_EQ(Text(L"MaterialPara", L"nBetonLevel3"), L"20.000000") << c.edition;
    EXPECT_EQ(Text(L"MaterialPara", L"nBHC3"), L"50,50") << c.edition;
  }
  // The test of all sections expects steel 3 and stirrup 2, which of the three editions only 0
  // gives.
  VezaSetBuildingCodeType(0);
}

TEST_F(ImportDefaults, StoreyListFromTheModellersParameters) {
  // Four different numbers, so a copy into the wrong field cannot pass unnoticed.
  g_JcPara.nCeng_All = 4;
  g_JcPara.nums_zqw = 3;
  g_JcPara.n2_zqw = 2;
  g_JcPara.nDiv_doorHole = 1;
  EXPECT_EQ(CopyStoreyListParameters(), 1);
  EXPECT_EQ(g_FoundationParams.jc.nCeng_All, 4);
  EXPECT_EQ(g_FoundationParams.jc.nums_zqw, 3);
  EXPECT_EQ(g_FoundationParams.jc.n2_zqw, 2);
  EXPECT_EQ(g_FoundationParams.jc.nDiv_doorHole, 1);
  ResetGlobalParameters();
}

TEST_F(ImportDefaults, KeysSpelledAsTheExampleDatabasesHoldThem) {
  // A key the example builder also writes has the same spelling there (the readers of the
  // analysis compare keys exactly).
  auto lower = [](std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
  };
  std::map<std::wstring, std::wstring> builder;
  // The map is looked up by section and lower-case key but stores the builder's own spelling. A
  // key differing only in case is therefore still found, and the exact comparison below then fails
  // instead of the key being skipped as unknown.
  for (const auto& row : fixtures::DefaultParameters()) builder[row[0] + L"/" + lower(row[1])] = row[1];
  int count = 0, shared = 0;
  const FoundationParamKey* keys = FoundationParamKeys(count);
  for (int i = 0; i < count; ++i) {
    const auto it = builder.find(std::wstring(keys[i].section) + L"/" + lower(keys[i].name));
    if (it == builder.end()) continue;
    ++shared;
    EXPECT_EQ(it->second, keys[i].name);
  }
  // Keys the builder lacks are skipped, so without this lower bound an empty list or differing
  // section names would pass with nothing compared.
  EXPECT_GT(shared, 170);
}

}  // namespace
