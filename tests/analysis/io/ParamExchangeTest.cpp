// Advanced parameters through the modelling plug-in's parameter model: the exchange table, its
// negated and clamped booleans, and the "jcdlg.pre" that backs the exchange without an open model.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "model/JCParaModel.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "io/ParamExchange.h"
#include "session/ProjectFiles.h"
#include "members/dais/DaisSettings.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"

namespace {

using Id = JCParaModel::E_JCPARA;
Id I(int id) { return static_cast<Id>(id); }

const char kResultFolder[] = "基础计算及结果输出";

class ParamExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(project.win().c_str());
    g_dThreePileTolerance = 10.0;
  }
  void TearDown() override {
    if (g_pCurModel == &model) g_pCurModel = nullptr;
    DeleteMainModel();
    SetProjectPath(L"");
    g_dThreePileTolerance = 10.0;
  }
  // Every exchanged field away from its default.
  static void Unusual(CCalPara& p) {
    p.nSupportLenMode = 0, p.dSupportLen = 1.75, p.dSupportSpanRatio = 0.25, p.iWaterAndRenfang = 1;
    p.nRfLoadType = 1, p.dRsMinYyBot = 0.003, p.dLLTorsionModify = 0.55, p.iTwoPileDaisMethod = 2;
    p.dDaisLBRatio = 2.5, p.dCtrlLambda = 0.2, p.dWallRatioLB = 9.0, p.bCombWallAsRect = 1;
    p.bNewMethodCalK = 0, p.nSettleIterMax = 11, p.dSettleIterTol = 3.5, p.bBaseUseSettleStiff = 1;
    p.bNoMaxLayerThick = 0, p.dMaxLayerThick = 1.25, p.bMinCalDepth = 1, p.dMinCalDepth = 33.0;
    p.iMultiLayerMethod = 1, p.iEqualActionMethod = 1, p.bAddForceMindlinCJ = 1, p.dDeformRatio = 0.03;
    p.dStressRatio = 0.15, p.dAnchorYieldRatio = 3.5, p.dPileImportant = 1.1, p.dSolidStiffReduce = 0.65;
    p.nRoundDigits = 6;
    p.nCalOption = 0x0015A5DE;  // bits 1-4, 6-8, 10, 13, 15, 16, 18, 20 among others
  }
  static void ExpectExchangedEqual(const CCalPara& a, const CCalPara& b) {
    EXPECT_EQ(a.nSupportLenMode, b.nSupportLenMode);
    EXPECT_EQ(a.dSupportLen, b.dSupportLen);
    EXPECT_EQ(a.dSupportSpanRatio, b.dSupportSpanRatio);
    EXPECT_EQ(a.iWaterAndRenfang, b.iWaterAndRenfang);
    EXPECT_EQ(a.nRfLoadType, b.nRfLoadType);
    EXPECT_EQ(a.dRsMinYyBot, b.dRsMinYyBot);
    EXPECT_EQ(a.dLLTorsionModify, b.dLLTorsionModify);
    EXPECT_EQ(a.iTwoPileDaisMethod, b.iTwoPileDaisMethod);
    EXPECT_EQ(a.dDaisLBRatio, b.dDaisLBRatio);
    EXPECT_EQ(a.dCtrlLambda, b.dCtrlLambda);
    EXPECT_EQ(a.dWallRatioLB, b.dWallRatioLB);
    EXPECT_EQ(a.bCombWallAsRect, b.bCombWallAsRect);
    EXPECT_EQ(a.bNewMethodCalK, b.bNewMethodCalK);
    EXPECT_EQ(a.nSettleIterMax, b.nSettleIterMax);
    EXPECT_EQ(a.dSettleIterTol, b.dSettleIterTol);
    EXPECT_EQ(a.bBaseUseSettleStiff, b.bBaseUseSettleStiff);
    EXPECT_EQ(a.bNoMaxLayerThick, b.bNoMaxLayerThick);
    EXPECT_EQ(a.dMaxLayerThick, b.dMaxLayerThick);
    EXPECT_EQ(a.bMinCalDepth, b.bMinCalDepth);
    EXPECT_EQ(a.dMinCalDepth, b.dMinCalDepth);
    EXPECT_EQ(a.iMultiLayerMethod, b.iMultiLayerMethod);
    EXPECT_EQ(a.iEqualActionMethod, b.iEqualActionMethod);
    EXPECT_EQ(a.bAddForceMindlinCJ, b.bAddForceMindlinCJ);
    EXPECT_EQ(a.dDeformRatio, b.dDeformRatio);
    EXPECT_EQ(a.dStressRatio, b.dStressRatio);
    EXPECT_EQ(a.dAnchorYieldRatio, b.dAnchorYieldRatio);
    EXPECT_EQ(a.dPileImportant, b.dPileImportant);
    EXPECT_EQ(a.dSolidStiffReduce, b.dSolidStiffReduce);
    EXPECT_EQ(a.nRoundDigits, b.nRoundDigits);
  }
  // The exchanged bits of the option word.
  static unsigned ExchangedBits(unsigned option) {
    unsigned mask = 0;
    for (int bit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 20}) mask |= 1u << bit;
    return option & mask;
  }
  bool ResultHasJcdlg() const { return std::filesystem::exists(project.native() + "/" + kResultFolder + "/jcdlg.pre"); }

  TempDir project;
  CBaseModel model;
};

}  // namespace

TEST_F(ParamExchange, ExportThenImportKeepsEveryField) {
  g_pCurModel = &model;
  CCalPara& p = *model.m_pCalPara;
  Unusual(p);
  g_dThreePileTolerance = 12.5;
  const CCalPara before = p;
  JCParaModel jc;
  ASSERT_EQ(ExportAdvPara(&jc), 1);
  // Hand-read rows: the negated layer switch, a bit, the tolerance kept outside the record.
  EXPECT_EQ(jc.GetBool(I(805)), 1);   // bNoMaxLayerThick 0: a maximum layer thickness is given
  EXPECT_EQ(jc.GetBool(I(604)), 1);   // bit 6
  EXPECT_EQ(jc.GetBool(I(606)), 0);   // bit 5
  EXPECT_EQ(jc.GetBool(I(704)), 1);   // bit 16
  EXPECT_EQ(jc.GetDouble(I(703)), 12.5);
  EXPECT_EQ(jc.GetInt(I(857)), 6);
  EXPECT_EQ(jc.GetDouble(I(602)), 1.75);

  CCalPara fresh;
  p = fresh;
  g_dThreePileTolerance = 10.0;
  ASSERT_EQ(ImportAdvPara(&jc), 1);
  ExpectExchangedEqual(p, before);
  EXPECT_EQ(ExchangedBits(p.nCalOption), ExchangedBits(before.nCalOption));
  EXPECT_EQ(p.nCalOption & 1u, fresh.nCalOption & 1u);  // bit 0 is not exchanged
  EXPECT_EQ(g_dThreePileTolerance, 12.5);
  EXPECT_EQ(g_pCurModel, &model);  // an open model stays open
  EXPECT_TRUE(ResultHasJcdlg());   // import writes the archive again
}

// Booleans: 605 passes 1 only for a switch of 1; 804 and 807 store 1 for any non-zero value.
TEST_F(ParamExchange, BooleanRules) {
  g_pCurModel = &model;
  CCalPara& p = *model.m_pCalPara;
  JCParaModel jc;
  p.iWaterAndRenfang = 2;
  ASSERT_EQ(ExportAdvPara(&jc), 1);
  EXPECT_EQ(jc.GetBool(I(605)), 0);
  jc.SetBool(I(605), 3);
  jc.SetBool(I(804), 7);
  jc.SetBool(I(807), -1);
  jc.SetBool(I(805), 0);
  ASSERT_EQ(ImportAdvPara(&jc), 1);
  EXPECT_EQ(p.iWaterAndRenfang, 3);  // stored as returned
  EXPECT_EQ(p.bBaseUseSettleStiff, 1);
  EXPECT_EQ(p.bMinCalDepth, 1);
  EXPECT_EQ(p.bNoMaxLayerThick, 1);
}

// An imported value outside its range is named and takes its default; the others are kept.
TEST_F(ParamExchange, ImportReplacesOutOfRangeValuesByTheirDefaults) {
  g_pCurModel = &model;
  JCParaModel jc;
  ASSERT_EQ(ExportAdvPara(&jc), 1);
  jc.SetInt(I(802), -5);
  jc.SetDouble(I(803), std::nan(""));
  jc.SetDouble(I(854), 0.65);
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(ImportAdvPara(&jc), 1);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const CCalPara& p = *model.m_pCalPara;
  EXPECT_EQ(p.nSettleIterMax, 6);
  EXPECT_EQ(p.dSettleIterTol, 2.0);
  EXPECT_EQ(p.dSolidStiffReduce, 0.65);
  EXPECT_NE(out.find("*.jcpar中的参数nSettleIterMax=-5不在1至100之间，取默认值6"), std::string::npos) << out;
  EXPECT_NE(out.find("*.jcpar中的参数dSettleIterTol=nan不在0.001至1000之间，取默认值2"), std::string::npos) << out;
}

// No open model, no "jcdlg.pre": the defaults overwritten by the imported values are written, and no
// model is left behind. A parameter model never filled imports zeros.
TEST_F(ParamExchange, ImportWithoutModelWritesTheArchive) {
  JCParaModel jc;
  jc.SetInt(I(802), 9);
  ASSERT_EQ(ImportAdvPara(&jc), 1);
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pMainModel, nullptr);
  ASSERT_TRUE(ResultHasJcdlg());
  g_pCurModel = &model;
  ASSERT_EQ(LoadJcdlgPre(), 1);
  const CCalPara& p = *model.m_pCalPara;
  EXPECT_EQ(p.nSettleIterMax, 9);
  EXPECT_EQ(p.dSupportLen, 0.0);
  EXPECT_EQ(p.dMaxLayerThick, CCalPara().dMaxLayerThick);  // 0 m is no layer: the default, reported
  EXPECT_EQ(p.bNoMaxLayerThick, 1);  // boolean 0: no maximum given
  EXPECT_EQ(ExchangedBits(p.nCalOption), 0u);
  EXPECT_EQ(p.dFeaMemoryGB, CCalPara().dFeaMemoryGB);  // not exchanged: the default stays
}

// "jcdlg.pre" only in the project folder: copied into the result folder and read.
TEST_F(ParamExchange, ExportWithoutModelReadsTheProjectsArchive) {
  g_pCurModel = &model;
  model.m_pCalPara->dSupportLen = 2.25;
  SaveJcdlgPre();
  g_pCurModel = nullptr;
  const std::string inResult = project.native() + "/" + kResultFolder + "/jcdlg.pre";
  std::filesystem::rename(inResult, project.native() + "/jcdlg.pre");
  JCParaModel jc;
  ASSERT_EQ(ExportAdvPara(&jc), 1);
  EXPECT_EQ(jc.GetDouble(I(602)), 2.25);
  EXPECT_TRUE(std::filesystem::exists(inResult));
  EXPECT_EQ(g_pCurModel, nullptr);
  // Neither folder holds one: the defaults.
  std::filesystem::remove(inResult);
  std::filesystem::remove(project.native() + "/jcdlg.pre");
  ASSERT_EQ(ExportAdvPara(&jc), 1);
  EXPECT_EQ(jc.GetDouble(I(602)), CCalPara().dSupportLen);
  EXPECT_EQ(ExportAdvPara(nullptr), 0);
}
