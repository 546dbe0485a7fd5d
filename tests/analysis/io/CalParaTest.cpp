// Calculation parameters: defaults, and the rows of the "CalPara" table applied to them.
#include <gtest/gtest.h>

#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CurCalPara.h"

namespace {

TEST(CalPara, DefaultsOfTheRecord) {
  const CCalPara p;
  EXPECT_EQ(p.istander, 0);
  EXPECT_DOUBLE_EQ(p.gama, 20.0);
  EXPECT_FLOAT_EQ(p.Safety, 1.0f);
  EXPECT_EQ(p.nCeng_All, 1);
  EXPECT_DOUBLE_EQ(p.pullarea, 0.15);
  EXPECT_DOUBLE_EQ(p.fJQXS, 0.7);
  EXPECT_EQ(p.nSettleIterMax, 6);
  EXPECT_DOUBLE_EQ(p.dr0, 0.42);
  EXPECT_DOUBLE_EQ(p.Grid_Len, 1.0);
  EXPECT_DOUBLE_EQ(p.cwater_bz, 1.05);
  EXPECT_FLOAT_EQ(p.fSOILK, 20000.0f);
  EXPECT_FLOAT_EQ(p.fPILEK, 100000.0f);
  EXPECT_EQ(p.nBeamGuJinEQK, 5);
  EXPECT_DOUBLE_EQ(p.m_dNonlinearTol, 0.001);
  EXPECT_DOUBLE_EQ(p.dWaterVolumeWeight, 9.806);
  EXPECT_EQ(p.nCalOption, 0x2810u);
  EXPECT_EQ(p.nCalOption2, 0u);
  EXPECT_EQ(p.IsMindlinExactIntegral(), 1);
  EXPECT_EQ(p.IsTBeamRebarByPart(), 1);
  EXPECT_EQ(p.IsWallPunchMoment(), 1);
  EXPECT_EQ(p.IsLongLegPunch(), 0);
  EXPECT_DOUBLE_EQ(p.EuroConcreteCoef, 0.85);
  EXPECT_EQ(p.m_pDataSource.get(), nullptr);
  for (int k = 0; k < CCalPara::kMaterialKinds; ++k) {
    EXPECT_EQ(p.nBetonLevel[k], 20);
    EXPECT_EQ(p.nSteelLevel[k], 2);
    EXPECT_EQ(p.nGJLevel[k], 1);
    EXPECT_EQ(p.nBHC[k], 50);
  }
  EXPECT_EQ(p.nBHC_Top, 40);
  EXPECT_DOUBLE_EQ(p.MINGJ[CCalPara::kDJ], 0.0015);
}

// Design strengths of grades 1-8 (GB 50010-2010 Table 4.2.3; HPB235 210; HTRB600/630 520/545)
// and characteristic strengths of grades 1-14, N/mm².
TEST(CalPara, RebarStrengthTables) {
  const CCalPara p;
  const float design[8] = {210, 270, 300, 360, 435, 360, 520, 545};
  const float characteristic[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};
  for (int g = 0; g < 8; ++g) {
    EXPECT_FLOAT_EQ(p.dKL[g], design[g]) << g + 1;
    EXPECT_FLOAT_EQ(p.dKY[g], design[g]) << g + 1;
  }
  for (int g = 0; g < 14; ++g) {
    EXPECT_FLOAT_EQ(p.dKL_k[g], characteristic[g]) << g + 1;
    EXPECT_FLOAT_EQ(p.dKY_k[g], characteristic[g]) << g + 1;
  }
}

TEST(CalPara, PresentRowsOverrideMissingKeysKeepDefaults) {
  CCalPara p;
  const wchar_t* rows[][3] = {
      // section, key, value
      {L"JcPara", L"istander", L"2.9"},        // int (trunc.)
      {L"JcPara", L"fk", L"180.5"},
      {L"RaftCalPara", L"fSOILK", L"15000"},
      {L"RaftCalPara", L"CALMETHOD", L"1"},
      {L"CJCALPara", L"ZONE", L"30"},
      {L"Load_XiShu", L"nColuMxMy_Blp", L"2"},
      {L"JcPara", L"n3_zqw", L"7"},
      {L"jcpara", L"gama", L"18"},             // section differs in case: ignored
      {L"JcPara", L"GAMA0", L"18"},            // key differs in case: ignored
      {L"Unknown", L"fk", L"1"},
  };
  for (auto& r : rows) p.ReadCalParaRow(r[1], r[2], r[0]);
  EXPECT_EQ(p.istander, 2);
  EXPECT_DOUBLE_EQ(p.fk, 180.5);
  EXPECT_FLOAT_EQ(p.fSOILK, 15000.0f);
  EXPECT_EQ(p.CALMETHOD, 1);
  EXPECT_DOUBLE_EQ(p.ZONE, 30.0);
  EXPECT_DOUBLE_EQ(p.GetMomentAmplifyFactor(), 1.3);
  EXPECT_EQ(p.n_zqw[2], 7);
  // keys not given keep their defaults
  EXPECT_DOUBLE_EQ(p.gama, 20.0);
  EXPECT_DOUBLE_EQ(p.gama0, 20.0);
  EXPECT_FLOAT_EQ(p.fPILEK, 100000.0f);
  EXPECT_DOUBLE_EQ(p.ZONE_MDL, 0.6);
  EXPECT_EQ(p.rfdj, 1);
  // a later row with the same key wins; a non-numeric value reads as 0
  p.ReadCalParaRow(L"fk", L"200", L"JcPara");
  EXPECT_DOUBLE_EQ(p.fk, 200.0);
  p.ReadCalParaRow(L"fk", L"abc", L"JcPara");
  EXPECT_DOUBLE_EQ(p.fk, 0.0);
}

TEST(CalPara, RowsWithTheirOwnRules) {
  struct Case {
    const wchar_t *section, *key, *value;
    int CCalPara::*field;
    int expected;
  };
  const Case cases[] = {
      {L"RaftCalPara", L"nColumnWallLoadMode", L"1", &CCalPara::nColumnWallLoadMode, 0},
      {L"RaftCalPara", L"nColumnWallLoadMode", L"0", &CCalPara::nColumnWallLoadMode, 1},
      {L"otherparas", L"rfdb", L"0", &CCalPara::rfdb, 1},
      {L"otherparas", L"rfdb", L"2", &CCalPara::rfdb, 0},
      {L"JcPara", L"bSoilCapOption", L"1", &CCalPara::bSoilCapOption, 1},
      {L"JcPara", L"bSoilCapOption", L"3", &CCalPara::bSoilCapOption, 0},
  };
  for (const Case& c : cases) {
    CCalPara p;
    p.ReadCalParaRow(c.key, c.value, c.section);
    EXPECT_EQ(p.*c.field, c.expected) << c.key << "=" << c.value;
  }

  CCalPara p;
  p.ReadCalParaRow(L"nGrid3D", L"1", L"JcPara");
  EXPECT_EQ(p.nGrid3D, 1);
  EXPECT_EQ(p.nCalOption2 & 1u, 1u);
  p.ReadCalParaRow(L"nGrid3D", L"2", L"JcPara");
  EXPECT_EQ(p.nGrid3D, 2);
  EXPECT_EQ(p.nCalOption2 & 1u, 0u);

  p.ReadCalParaRow(L"m_dNonlinearTol", L"0.1", L"RaftCalPara");
  EXPECT_EQ(p.m_dNonlinearTol, static_cast<double>(0.1f));  // float precision
  p.ReadCalParaRow(L"m_dNonlinearTol", L"0", L"RaftCalPara");
  EXPECT_DOUBLE_EQ(p.m_dNonlinearTol, 0.001);
  p.ReadCalParaRow(L"EuroConcreteCoef", L"1.0", L"StandardOption");
  EXPECT_DOUBLE_EQ(p.EuroConcreteCoef, 1.0);
}

TEST(CalPara, MaterialRows) {
  CCalPara p;
  p.ReadCalParaRow(L"nBHC4", L"40", L"MaterialPara");
  EXPECT_EQ(p.nBHC[CCalPara::kRAFT], 40);
  EXPECT_EQ(p.nBHC_Top, 40);
  p.ReadCalParaRow(L"nBHC4", L"50,40", L"MaterialPara");
  EXPECT_EQ(p.nBHC[CCalPara::kRAFT], 50);
  EXPECT_EQ(p.nBHC_Top, 40);
  p.ReadCalParaRow(L"MINGJ0", L"0.15", L"MaterialPara");
  EXPECT_DOUBLE_EQ(p.MINGJ[CCalPara::kDJ], 0.0015);
  p.ReadCalParaRow(L"MINGJ2", L"0.5", L"MaterialPara");  // cap piles have no minimum ratio
  EXPECT_DOUBLE_EQ(p.MINGJ[CCalPara::kDAISPILE], 0.0015);
  p.ReadCalParaRow(L"nBetonLevel3", L"35", L"MaterialPara");
  EXPECT_EQ(p.nBetonLevel[CCalPara::kFBEAM], 35);
  p.ReadCalParaRow(L"nBetonLevel8", L"35", L"MaterialPara");  // no kind 8
  p.ReadCalParaRow(L"dKL_2", L"310", L"SteelStrength");
  EXPECT_FLOAT_EQ(p.dKL[2], 310.0f);
  p.ReadCalParaRow(L"dKY_13", L"500", L"SteelStrength_k");
  EXPECT_FLOAT_EQ(p.dKY_k[13], 500.0f);
}

// A strength with decimals (fck, fc'): the grade is its whole part, as every integer reader takes it,
// and the strength keeps the decimals; a whole row, a default and a grade set later on its own give
// the grade.
TEST(CalPara, ConcreteStrengthKeepsItsDecimals) {
  CCalPara p;
  EXPECT_EQ(p.ConcreteStrength(CCalPara::kDJ), 20.0);
  p.ReadCalParaRow(L"nBetonLevel0", L"20.7", L"MaterialPara");
  EXPECT_EQ(p.nBetonLevel[CCalPara::kDJ], 20);
  EXPECT_EQ(p.ConcreteStrength(CCalPara::kDJ), 20.7);
  // Eurocode 2 and ACI designs take it as typed; the Chinese codes keep their whole classes.
  EXPECT_EQ(p.ConcreteOfEdition(CCalPara::kDJ, 1), 20.7);
  EXPECT_EQ(p.ConcreteOfEdition(CCalPara::kDJ, 2), 20.7);
  EXPECT_EQ(p.ConcreteOfEdition(CCalPara::kDJ, 0), 20.0);
  p.ReadCalParaRow(L"nBetonLevel1", L"25", L"MaterialPara");
  EXPECT_EQ(p.ConcreteStrength(CCalPara::kDAIS), 25.0);
  p.nBetonLevel[CCalPara::kDJ] = 30;
  EXPECT_EQ(p.ConcreteStrength(CCalPara::kDJ), 30.0);
  EXPECT_EQ(p.ConcreteStrength(CCalPara::kMaterialKinds), 0.0);
}

// Drawings and books name the concrete by its class under the Chinese codes and by the strength as
// typed under Eurocode 2 and ACI.
TEST(CalPara, ConcreteNamedAsTheEditionTakesIt) {
  CCalPara p;
  p.ReadCalParaRow(L"nBetonLevel0", L"20.7", L"MaterialPara");
  p.ReadCalParaRow(L"nBetonLevel1", L"30", L"MaterialPara");
  CBaseModel model;
  g_pCurModel = &model;
  const struct {
    int code, kind;
    const char* text;
  } cases[] = {{0, CCalPara::kDJ, "C20"}, {1, CCalPara::kDJ, "C20.7"}, {2, CCalPara::kDJ, "C20.7"},
               {2, CCalPara::kDAIS, "C30"}, {0, CCalPara::kDAIS, "C30"}};
  for (const auto& c : cases) {
    model.m_nCodeType = c.code;
    EXPECT_EQ(ConcreteGradeText(p, c.kind), c.text) << c.code << " " << c.kind;
  }
  g_pCurModel = nullptr;
}

TEST(CalPara, DataSourceCreatedByItsFirstRow) {
  CCalPara p;
  p.ReadCalParaRow(L"dwContenSFW", L"3", L"DataSource");
  ASSERT_NE(p.m_pDataSource.get(), nullptr);
  EXPECT_EQ(p.m_pDataSource->m_eSourceSFW, 1);
  EXPECT_EQ(p.m_pDataSource->IsNotLoadCombByJC(), 1);
  p.ReadCalParaRow(L"eSourceSFW", L"4", L"DataSource");
  EXPECT_EQ(p.m_pDataSource->m_eSourceSFW, 4);
  const CCalPara copy = p;  // copies own their descriptor
  EXPECT_NE(copy.m_pDataSource.get(), p.m_pDataSource.get());
  EXPECT_EQ(copy.m_pDataSource->m_eSourceSFW, 4);
}

TEST(CalPara, MinimumRatiosAndFloorList) {
  struct Case {
    int grade;
    double mingj, expected;
  };
  const Case cases[] = {{35, 0.0015, 0.0025}, {40, 0.004, 0.004}, {40, 0.0015, 0.003}, {60, 0.0015, 0.0035}};
  for (const Case& c : cases) {
    CCalPara p;
    p.nBetonLevel[CCalPara::kDJ] = p.nBetonLevel[CCalPara::kDAIS] = c.grade;
    p.MINGJ[CCalPara::kDJ] = p.MINGJ[CCalPara::kDAIS] = c.mingj;
    EXPECT_DOUBLE_EQ(p.GetDujiMinRebarRatio(), c.expected) << c.grade;
    EXPECT_DOUBLE_EQ(p.GetDaisMinRebarRatio(), c.expected) << c.grade;
  }

  CCalPara p;
  CString text = L"old";
  p.nCeng_All = 3;
  p.GetFloorList(text);
  EXPECT_EQ(std::wstring(text), L"1,2,3");
  p.nCeng_zqw = 1;
  p.nums_zqw = 12;
  for (int i = 0; i < 10; ++i) p.n_zqw[i] = i + 1;
  p.GetFloorList(text);
  EXPECT_EQ(std::wstring(text), L"1,2,3,4,5,6,7,8,9");
  p.nums_zqw = 0;
  p.GetFloorList(text);
  EXPECT_TRUE(text.IsEmpty());
}

// Soil share under piles: 1 without piles or with anchor rods only; else 0 for plain pile
// foundations and fFHBL for composite ones.
TEST(CalPara, SoilLoadShareOfTheModel) {
  CCalPara p;
  p.fFHBL = 0.25f;
  p.nDIJITYPE = 1;
  CBaseModel model;
  EXPECT_DOUBLE_EQ(p.GetSoilLoadShare(model), 1.0);
  auto* anchor = new CPileDef();
  anchor->m_nShape = 8;
  model.m_aPileDef.Add(anchor);
  auto* pile = new CPile();
  pile->m_nDef = 0;
  model.m_aPile.Add(pile);
  EXPECT_DOUBLE_EQ(p.GetSoilLoadShare(model), 1.0);

  model.m_aPileDef.Add(new CPileDef());
  auto* bored = new CPile();
  bored->m_nDef = 1;
  model.m_aPile.Add(bored);
  EXPECT_DOUBLE_EQ(p.GetSoilLoadShare(model), 0.25);
  p.nDIJITYPE = 0;
  EXPECT_DOUBLE_EQ(p.GetSoilLoadShare(model), 0.0);
}

}  // namespace
