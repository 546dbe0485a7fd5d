#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   CCalPara: stages/CalParaPiles.cpp
#include "classlib/CString.h"

#include "model/JCData_DataSource.h"

class CBaseModel;

/// Owning pointer to the data-source descriptor; copies copy the descriptor.
class CDataSourcePtr {
 public:
  CDataSourcePtr() = default;
  CDataSourcePtr(const CDataSourcePtr& o) : m_p(o.m_p ? new JCData_DataSource(*o.m_p) : nullptr) {}
  CDataSourcePtr& operator=(const CDataSourcePtr& o) {
    if (this != &o) reset(o.m_p ? new JCData_DataSource(*o.m_p) : nullptr);
    return *this;
  }
  ~CDataSourcePtr() { reset(nullptr); }
  void reset(JCData_DataSource* p) {
    delete m_p;
    m_p = p;
  }
  JCData_DataSource* get() const { return m_p; }
  JCData_DataSource* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  JCData_DataSource* m_p = nullptr;
};

/// Calculation parameters of an analysis model (plan sizes mm, depths and water levels m,
/// unit weights kN/m³, subgrade modulus kN/m³, pile stiffness kN/m, strengths N/mm²).
/// Defaults come from the constructor; the rows of the model database's "CalPara" table
/// overwrite them (ReadCalParaRow); a key missing from the table keeps its default.
class CCalPara {
 public:
  /// Member kinds of the material groups.
  enum MaterialKind { kDJ = 0, kDAIS, kDAISPILE, kFBEAM, kRAFT, kPILE, kLL, kTJ, kMaterialKinds };

  CCalPara();
  virtual ~CCalPara();
  CCalPara(const CCalPara&) = default;
  CCalPara& operator=(const CCalPara&) = default;

  /// Applies one "CalPara" row (key, value text, section); rows of unknown sections or keys are ignored.
  /// False when an integer parameter's value lies beyond the integers (it reads as 0).
  bool ReadCalParaRow(const CString& strName, const CString& strValue, const CString& strSecName);

  /// Column-bottom moment amplification of earthquake loads by nColuMxMy_Blp: 1.2, 1.3, 1.5, 1.7 or 1.0.
  double GetMomentAmplifyFactor() const;

  // Option bits of nCalOption.
  int IsBeamOverlap() const { return Bit(1); }
  int IsPileCompareToRa() const { return Bit(2); }
  int IsPunchUnequalH0() const { return Bit(3); }
  int IsMindlinExactIntegral() const { return Bit(4); }
  int IsFsbNoDeadLive() const { return Bit(5); }
  int IsFsbRaftSelfWeight() const { return Bit(6); }
  int IsFsbNoDaisImpact() const { return Bit(7); }
  int IsBeamRaftBeamFea() const { return Bit(8); }
  int IsDujiFsbIntegral() const { return Bit(9); }
  int IsHeightDiffMomentFea() const { return Bit(10); }
  int IsTBeamRebarByPart() const { return Bit(11); }
  int IsOutputSafe() const { return Bit(12); }
  /// Caps and footings whose columns and walls all stand inside the outline are designed as rigid bodies.
  int IsColumnWallRigid() const { return Bit(16); }
  int IsWallPunchMoment() const { return Bit(13); }
  int IsMultiColByCode() const { return Bit(16); }
  int IsLongLegPunch() const { return Bit(20); }

  /// Minimum reinforcement ratio of isolated footings / pile caps: the larger of MINGJ and
  /// 0.0025 (grade ≤ C35), 0.003 (≤ C55), else 0.0035.
  double GetDujiMinRebarRatio() const;
  double GetDaisMinRebarRatio() const;
  /// Concrete strength of a material kind (N/mm2): the value read with its decimals while its whole
  /// part is the kind's grade, else the grade (a grade set on its own is not overridden).
  double ConcreteStrength(int kind) const;
  /// What a design of the code edition takes: that strength under Eurocode 2 and ACI 318M-14
  /// (editions 1, 2), the grade number under the Chinese codes, whose classes are whole.
  double ConcreteOfEdition(int kind, int edition) const;
  /// Civil-defence minimum ratio of pile caps: the pile-cap value above.
  double GetRenfangRhoMin() const { return GetDaisMinRebarRatio(); }
  /// Share of the load carried by the soil under the piles of the model.
  double GetSoilLoadShare(const CBaseModel& model) const;
  /// Storey list "1,2,3" (listed storeys when nCeng_zqw is set, else 1 to nCeng_All).
  void GetFloorList(CString& text) const;

  // ---- bearing capacity and soil (JcPara) ----
  int istander = 0;
  double fk = 0.0;
  double amb = 0.0;
  double amd = 0.0;
  double fk_dd = 0.0;
  double gama = 20.0;
  double gama0 = 20.0;
  double gamare = 20.0;
  double fSoil_GG = 0.0;      ///< kN/m³
  double Elev_InRoom = 0.0;   ///< m
  double Elev_OutRoom = 0.0;  ///< m
  float Safety = 1.0f;        ///< structural importance factor
  int nCeng_All = 1;
  int nCeng_zqw = 0;
  int nums_zqw = 0;
  int n_zqw[10] = {};
  double llkw = 0.0;
  int nCengZaiLi = 0;
  double dKZCZLXS = 0.0;
  int bSoilCapOption = 0;

  // ---- members ----
  double dRsMinYyBot = 0.002;
  double dLLTorsionModify = 0.4;
  int iTwoPileDaisMethod = 1;
  int nDaisSectMethod = 1;
  int nCQMark = 0;
  double dDaisLBRatio = 2.0;
  double dPileImportant = 1.0;
  int nDujiPressOption = 1;
  int nSquareCut = 1;
  double pullarea = 0.15;
  double fJQXS = 0.7;
  int nDujiUniformShortRebar = 0;
  int nColumnLoad = 0;
  int nPressIteration = 1;      ///< 0: linear base pressure of isolated footings
  int nColMomentReduce = 1;     ///< plate-moment reduction near the columns of isolated footings

  // ---- settlement (CJCALPara) ----
  int nIterationCalMod = 0;
  int nSettleIterMax = 6;
  double dSettleIterTol = 2.0;  ///< mm
  int bBaseUseSettleStiff = 0;
  double ZONE = 50.0;           ///< m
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
  int nAdjacentLoad = 1;        ///< 1 uses ZONE
  int bNoMaxLayerThick = 1;
  double dMaxLayerThick = 1.0;  ///< m
  int bMinCalDepth = 0;
  double dMinCalDepth = 30.0;   ///< m
  int bNewMethodCalK = 1;
  int bBaseUseSettleK = 0;      ///< the base model takes the settlement model's pile and soil stiffness
  int bAddForceMindlinCJ = 0;
  int iMultiLayerMethod = 0;
  int iEqualActionMethod = 0;
  double dDeformRatio = 0.025;
  double dStressRatio = 0.2;

  // ---- raft analysis (RaftCalPara) ----
  int CALMETHOD = 0;
  int ITAT = 0;
  int rfdj = 1;
  int iRFHZRaft = 0;            ///< kPa
  double PROPS = 0.0;
  int nGrid3D = 0;
  double Grid_Len = 1.0;        ///< mesh size, m
  double dKongZhi_Wucha = 100.0;  ///< mm
  double dGridH3D = 0.5;        ///< m
  double dSolidStiffReduce = 0.8;
  int IF_WATERK = 0;
  int IF_WATER1 = 0;
  double cwater = 1.4;
  double cwater_bz = 1.05;
  double HEADWK = 0.0;          ///< highest water level, m
  double HEADW1 = 0.0;          ///< lowest water level, m
  int JS_ALF = 0;
  double S_ALF = 0.2;
  double S_BETA = 1.0;
  float fHJD_blp = 0.0f;
  int nDIJITYPE = 0;
  int nKMETHOD = 0;
  float fSOILK = 20000.0f;      ///< kN/m³
  float fPILEK = 100000.0f;     ///< kN/m
  int nFHBL_TYPE = 0;
  float fFHBL = 0.2f;
  int nWALL_MODEL = 0;
  float fDEEP_BEAMH = 10.0f;    ///< m
  int nSlabStripOption = 1;
  float fMxMyCol_Blp = 1.0f;
  float fWallSlabFactor = 1.0f;
  int nLoadSplitOption = 1;
  int nSave_KSoil = 0;
  int nBrim_MxMy = 0;
  int nAverageBendingMoment = 0;
  int nColumnWallLoadMode = 1;
  int m_nAverage_JDWJ = 0;
  int nSupportLenMode = 1;      ///< support length: 0 specified, 1 by span ratio
  double dSupportLen = 1.0;     ///< m
  double dSupportSpanRatio = 0.333;
  int bInPlane = 1;
  int bOutPlane = 1;
  int nBeamGuJinEQK = 5;
  int nWaterLoad = 0;
  double dWallNodeDist = 600.0;  ///< mm
  float m_nFBeamSteelSpace = 200.0f;  ///< mm
  int nPilePunchMode = 0;
  int nGrid_Mark_New = 0;
  int bNonlinearIterate = 1;
  int m_nNolinearIteration = 10;
  double m_dNonlinearTol = 0.001;  ///< mm
  int nNonlinearStepNum = 2;
  int iConvergeMethod = 0;
  int nEngineOption = 0;
  int nPunchOption = 1;
  int nDaisPileFixedBearing = 0;
  double dCtrlLambda = 0.25;
  double dWallRatioLB = 8.0;
  int nRfLoadType = 0;
  int bCombWallAsRect = 0;
  double dFeaMemoryGB = 0.0;
  int iWaterAndRenfang = 1;
  int nFsbSupportOption = 1;
  int nLineLoadMode = 0;         ///< superstructure line loads: 0 node loads, 1 frame loads on beam lines, else none

  // ---- loads (Load_XiShu) ----
  int nLiveLoad_Type = 0;
  double fLiveLoad_Blp = 1.0;
  int nColuMxMy_Blp = 0;

  // ---- materials per member kind (MaterialKind; kinds 2 and 5 have no MINGJ) ----
  int nBetonLevel[kMaterialKinds] = {20, 20, 20, 20, 20, 20, 20, 20};
  /// The concrete strength as its "nBetonLevel" row gives it, decimals kept (fck or fc' typed under
  /// Eurocode 2 and ACI 318M-14, N/mm2); 0 until a row is read.
  double dBetonStrength[kMaterialKinds] = {};
  int nSteelLevel[kMaterialKinds] = {2, 2, 2, 2, 2, 2, 2, 2};
  int nGJLevel[kMaterialKinds] = {1, 1, 1, 1, 1, 1, 1, 1};
  int nBHC[kMaterialKinds] = {50, 50, 50, 50, 50, 50, 50, 50};  ///< cover, mm (rafts: bottom)
  int nBHC_Top = 40;            ///< top cover of rafts, mm
  double MINGJ[kMaterialKinds] = {0.0015, 0.0015, 0.0015, 0.0015, 0.0015, 0.0015, 0.0015, 0.0015};

  // ---- rebar strengths by grade number - 1 ----
  float dKL[8] = {};
  float dKY[8] = {};
  float dKL_k[14] = {};
  float dKY_k[14] = {};

  // ---- options ----
  int nLoadKindFlags = 0;       ///< load choice bits: 0x10 civil defence, 0x20 crane, 0x40 high water, 0x80 user
  int rfdb = 1;
  int nRoundDigits = 4;
  double dBetonVolumeWeight = 25.0;
  double dWaterVolumeWeight = 9.806;
  double dAnchorYieldRatio = 4.0;
  unsigned nCalOption = 0x2810;
  unsigned nCalOption2 = 0;
  double EuroConcreteCoef = 0.85;
  double UsSoilCapModify = 1.33;
  CDataSourcePtr m_pDataSource;  ///< null until a "DataSource" row is read
  double dReservePara[100] = {};
  int nReservePara[100] = {};

  // ---- values of the analysis model's own ----
  int bDeltaZ = 0;         ///< delta-z switch
  double dDeltaZ = 0.0;    ///< delta-z value, m
  int bOverburden = 0;     ///< overburden switch
  int bNoRigidLink = 0;    ///< 1 leaves the rigid-link block out of the engine input

 private:
  void ReadCalParaValue(const CString& strName, const CString& strValue, const CString& strSecName);
  int Bit(int n) const { return (nCalOption >> n) & 1u; }
  double MinRebarRatio(int kind) const;
};
