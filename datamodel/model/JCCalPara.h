#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

/// Calculation parameters of a base model: soil, settlement, raft analysis, load factors, materials
/// per member kind, steel strengths per grade and option bits. The audit library reads the fields as
/// public members, so their order is fixed.
class JCCalPara : public JCObject {
 public:
  JCCalPara();
  JCCalPara(const JCCalPara&) = default;
  JCCalPara& operator=(const JCCalPara&) = default;
  ~JCCalPara() override;

  /// Mesh size, mm: Grid_Len × 1000, at least 1000.
  double GetPletePJWith() const;
  double GetSlabBandWith() const { return m_dSlabBandWidth * 1000.0; }
  /// 1.2, 1.3, 1.5, 1.7 for codes 1-4, else 1.0.
  double GetColumnMomentCoff() const;
  int ConsiderPileImportantCoef() const;
  int bHasDeepBeam() const;
  int bHighDegreeRenFang() const { return rfdj == 1 || rfdj == 2 ? 1 : 0; }
  int HaveRenFangLoad() const { return iRFHZRaft > 0.01 ? 1 : 0; }
  /// Minimum ratio under civil-defence loads by concrete grade: 0.0025 up to C35, 0.003 up to C55, else 0.0035.
  static double GetMinAsRenFang(int grade);
  double GetMinAsRenFang_Duji() const;
  double GetMinAsRenFang_Dais() const;

#define JC_OPTION(bit, name, query, word)                                   \
  void Set##name(int on) { word = on ? (word | (bit)) : (word & ~(bit)); } \
  int query() const { return (word & (bit)) ? 1 : 0; }
  JC_OPTION(0x1u, SettleIterMethodOneCal, IsSettleIterMethodOneCal, m_nCalOption)
  JC_OPTION(0x2u, DiLiangOverLap, IsDiLiangOverLap, m_nCalOption)
  JC_OPTION(0x4u, PileCompareToRa, IsPileCompareToRa, m_nCalOption)
  JC_OPTION(0x8u, UnEqualPunchH0, IsUnEquaPunchlH0, m_nCalOption)
  JC_OPTION(0x10u, MindlinGuass, IsMindlinGuass, m_nCalOption)
  JC_OPTION(0x20u, FsbNoDeadLive, IsFsbNoDeadLive, m_nCalOption)
  JC_OPTION(0x40u, RaftSupportSelf, IsRaftSupportSelf, m_nCalOption)
  JC_OPTION(0x80u, NoFsbImpact, IsNoFsbImpact, m_nCalOption)
  JC_OPTION(0x100u, DiLiangVirtual, IsDiLiangVirtual, m_nCalOption)
  JC_OPTION(0x200u, DuJiFsbForceLine, IsDuJiFsbForceLine, m_nCalOption)
  JC_OPTION(0x400u, ConsideZAddMoment, IsConsideZAddMoment, m_nCalOption)
  JC_OPTION(0x800u, OutputAsdFbYy, IsOutputAsdFbYy, m_nCalOption)
  JC_OPTION(0x1000u, Output2SAFE, IsOutput2SAFE, m_nCalOption)
  JC_OPTION(0x2000u, WallPunchMoment, IsWallPunchMoment, m_nCalOption)
  JC_OPTION(0x4000u, RotateResOnWall, IsRotateResOnWall, m_nCalOption)
  JC_OPTION(0x10000u, MutiWCoAllIlUnFea, IsMutiWCoAllIlUnFea, m_nCalOption)
  JC_OPTION(0x100000u, GenLongLegPunch, IsGenLongLegPunch, m_nCalOption)
  JC_OPTION(0x1u, SolidFeaAnaysis, IsSolidFeaAnaysis, m_nCalOption2)
  JC_OPTION(0x2u, VersionBTest, IsVersionBTest, m_nCalOption2)
#undef JC_OPTION

  int istander = 0;
  double fk = 0;
  double amb = 0;
  double amd = 0;
  double fk_dd = 0;
  double gama = 20.0;
  double gama0 = 20.0;
  double gamare = 20.0;
  double fSoil_GG = 0;
  double Elev_InRoom = 0;  ///< indoor ground elevation
  double Elev_OutRoom = 0;  ///< outdoor ground elevation
  float Safety = 1.0f;
  int nCeng_All = 1;
  double llkw = 0;
  int nCengZaiLi = 0;
  double dKZCZLXS = 0;
  int bSoilCapOption = 0;
  int m_nDeepBeamMethod = 1;  ///< deep-beam method of two-pile caps
  int nCQMark = 0;
  double m_dPileImportance = 1.0;  ///< importance coefficient of piles
  int nSquareCut = 1;
  double pullarea = 0.15;
  double fJQXS = 0.7;
  int nColumnLoad = 0;
  int nIterationCalMod = 0;
  double ZONE = 50.0;
  double ZONE_MDL = 0.6;
  double fCJXS = 1.0;
  double fCJXS_MDL = 1.0;
  double dPs_c = 1.0;
  int IFHUIT = 0;
  double CEHUIT = 2.0;
  double dRR0 = 0.25;
  double dr0 = 0.42;
  double dr_R = 1.0;
  int nDaisMode = 0;
  int CALMETHOD = 0;
  int ITAT = 0;
  int rfdj = 1;  ///< civil-defence grade
  int iRFHZRaft = 0;
  double PROPS = 0;
  int nGrid3D = 0;  ///< solid-element mesh switch
  double Grid_Len = 1.0;  ///< mesh size, m
  double dKongZhi_Wucha = 100.0;
  double dGridH3D = 0.5;
  int IF_WATERK = 0;
  int IF_WATER1 = 0;
  double cwater = 1.4;  ///< buoyancy factor of basic combinations
  double cwater_bz = 1.05;  ///< buoyancy factor of standard combinations
  double HEADWK = 0;
  double HEADW1 = 0;
  int JS_ALF = 0;
  double S_ALF = 0.2;
  double S_BETA = 1.0;
  float fHJD_blp = 0;
  int nDIJITYPE = 0;
  int nKMETHOD = 0;
  float fSOILK = 20000.0f;  ///< subgrade modulus
  float fPILEK = 100000.0f;  ///< pile stiffness
  int nFHBL_TYPE = 0;
  float fFHBL = 0.2f;
  int nWALL_MODEL = 0;  ///< 1 deep-beam wall model
  float fDEEP_BEAMH = 10.0f;
  float fMxMyCol_Blp = 1.0f;
  int m_nCombWaterSwitch = 1;
  int nSave_KSoil = 0;
  int nBrim_MxMy = 0;
  int nAverageBendingMoment = 0;
  int nColumnWallLoadMode = 1;  ///< stored as 1 minus the key value
  int m_nAverage_JDWJ = 0;
  double m_dSlabBandWidth = 1.0;  ///< slab band width, m
  int nBeamGuJinEQK = 5;
  int nWaterLoad = 0;
  float m_nFBeamSteelSpace = 200.0f;  ///< stirrup spacing of foundation beams, mm
  int nGrid_Mark_New = 0;  ///< 1 selects the mesh table "JXW_FBJ_POLY0"
  int m_nNolinearIteration = 10;
  double m_dNonlinearTol = 0.001;
  int nDaisPileFixedBearing = 0;
  int nLiveLoad_Type = 0;
  double fLiveLoad_Blp = 1.0;
  int nColuMxMy_Blp = 0;  ///< column-moment factor code
  // Material blocks: 0 isolated footing, 1 pile cap, 2 pile of a cap, 3 foundation beam, 4 raft and
  // waterproof slab, 5 pile under a raft or beam, 6 tie beam, 7 strip footing. Grades are codes, covers
  // mm, MINGJ a fraction.
  int nBetonLevel0 = 20; int nSteelLevel0 = 2; int nGJLevel0 = 1; int nBHC0 = 50; double MINGJ0 = 0.0015;
  int nBetonLevel1 = 20; int nSteelLevel1 = 2; int nGJLevel1 = 1; int nBHC1 = 50; double MINGJ1 = 0.0015;
  int nBetonLevel2 = 20; int nSteelLevel2 = 2; int nGJLevel2 = 1; int nBHC2 = 50;
  int nBetonLevel3 = 20; int nSteelLevel3 = 2; int nGJLevel3 = 1; int nBHC3 = 50; double MINGJ3 = 0.0015;
  int nBetonLevel4 = 20; int nSteelLevel4 = 2; int nGJLevel4 = 1; int nBHC4 = 50; int nBHC4_Up = 40; double MINGJ4 = 0.0015;
  int nBetonLevel5 = 20; int nSteelLevel5 = 2; int nGJLevel5 = 1; int nBHC5 = 50;
  int nBetonLevel6 = 20; int nSteelLevel6 = 2; int nGJLevel6 = 1; double MINGJ6 = 0.0015; int nBHC6 = 50;
  int nBetonLevel7 = 20; int nSteelLevel7 = 2; int nGJLevel7 = 1; int nBHC7 = 50; double MINGJ7 = 0.0015;
  float dKL[8] = {}, dKY[8] = {};        ///< design strength of grades 1-8, N/mm²
  float dKL_k[14] = {}, dKY_k[14] = {};  ///< characteristic strength of grades 1-14, N/mm²
  int m_nLoadChoseMask = 0;  ///< load groups chosen in the model
  int rfdb = 1;
  int m_nCheckLevel = 4;  ///< rounding digit of the audit tolerances
  double dBetonVolumeWeight = 25.0;  ///< kN/m³
  double dWaterVolumeWeight = 9.806;  ///< kN/m³
  unsigned int m_nCalOption = 0x2810;  ///< option bits
  unsigned int m_nCalOption2 = 0;  ///< second option word
  double EuroConcreteCoef = 0.85;  ///< αcc of Eurocode 2
  double UsSoilCapModify = 1.33;  ///< soil-capacity modification factor of ACI
  int iWaterAndRenfang = 0;
  double dRsMinYyBot = 0;
  double dLLTorsionModify = 0;
  int iTwoPileDaisMethod = 0;
  double dDaisLBRatio = 0;
  double dCtrlLambda = 0;
  double dWallRatioLB = 0;
  int bNewMethodCalK = 0;
  int bAddForceMindlinCJ = 0;
  int iMultiLayerMethod = 0;
  int iEqualActionMethod = 0;
  double dDeformRatio = 0;
  double dStressRatio = 0;
  double m_dDiliangFlangeRsMin = 0.002;  ///< minimum flange reinforcement ratio of foundation beams
  CString m_strFloorNumber;  ///< floor numbers, comma-separated
};
