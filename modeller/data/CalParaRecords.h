#pragma once
// Parameter records of table "CalPara": the general block of the plug-in, member materials,
// reinforcement strengths, code-edition options, live-load factors and the automatic-design and
// calculation sections. Defaults are those of a new project.
// Methods defined in higher layers (scripts/layer-check --halves):
//   DJAutoParaRec: tables/CalParaTables.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CollectConcreteGrades: tables/CalParaTables.cpp
//   ConcreteStrengthText: tables/CalParaTables.cpp
//   FindMaterialRow: tables/CalParaTables.cpp
//   GetEditionMaterialGrade: tables/CalParaTables.cpp
//   GetRebarGradeCode: tables/CalParaTables.cpp
//   GetRebarGradeName: tables/CalParaTables.cpp
//   InitMemberMaterialTable: tables/CalParaTables.cpp
//   InitMemberMaterialTableOfEdition: tables/CalParaTables.cpp
//   InitSteelStrengthKTable: tables/CalParaTables.cpp
//   InitSteelStrengthTable: tables/CalParaTables.cpp
//   IsEditionDefaultMaterialTable: tables/CalParaTables.cpp
//   MaterialKeyOfName: tables/CalParaTables.cpp
//   MaterialRowOfName: tables/CalParaTables.cpp
//   ResetGlobalParameters: tables/CalParaTables.cpp
//   SetMaterialDefaultsEU: tables/CalParaTables.cpp
//   SetMaterialDefaultsGB: tables/CalParaTables.cpp
//   SetMaterialDefaultsOfEdition: tables/CalParaTables.cpp
//   SetMaterialDefaultsUS: tables/CalParaTables.cpp
//   SwitchMaterialEdition: tables/CalParaTables.cpp
#include "classlib/CString.h"

#include <vector>

/// The bearing part of section "JcPara": method 0-5 ("istander"), its eight values, the code of
/// pile checks, the seismic coefficient, table-always and keep-placed switches.
struct JcBearingPara {
  int istander = 0;
  double fk = 180.0, amb = 0.0, amd = 1.0, gama = 20.0, gama0 = 20.0, gamare = 1.0, padd = static_cast<double>(0.1f), fk_dd = 0.0;
  int nCengZaiLi = 0;
  double dKZCZLXS = 0.0;
  int bSoilCapOption = 0, bEntNoChange = 1;
};

/// The general part of section "JcPara": soil cover, importance, tie-beam moment share, how the
/// superstructure is read, and the four mesh values of the raft page.
struct JcGeneralPara {
  double Elev_InRoom = 0.0, Elev_OutRoom = -4.5, Safety = 1.0, llkw = 0.0;
  int nCeng_All = 1, m_lKZGZ = 2, m_lKZLEVEL = 3, nCeng_zqw = 0, nums_zqw = 0;
  int n1_zqw = 1, n2_zqw = 1, n3_zqw = 1, n4_zqw = 1, n5_zqw = 1, n6_zqw = 1, n7_zqw = 1, n8_zqw = 1, n9_zqw = 1;
  int nDiv_doorHole = 0;
  double fSoil_GG = 20.0;
  int nGrid_Mark_New = 1, nWaterSlab = 0, nGrid3D = 0;
  double dGridH3D = 0.5, dKongZhi_Wucha = 100.0;
  int nRead3D = 0;
};

/// General foundation parameters, section "JcPara": the bearing and the general part.
struct JcParaRec : JcBearingPara, JcGeneralPara {};

/// One row of the member material table, section "MaterialPara".
struct MemberMaterialRow {
  CString strName;
  // Concrete: the grade number (30 for C30) under the Chinese codes; fck or fc' (N/mm2) as typed,
  // decimals kept, under Eurocode 2 and ACI 318M-14.
  double nBetonLevel = 0;
  int nSteelLevel = 0, nGJLevel = 0;
  int nBHC[2] = {0, 0};  // bottom, top cover (mm)
  double MinGJ = 0.0;    // %
};

constexpr int kMaterialRows = 8;
/// The global parameter block: general parameters and the member materials.
extern JcParaRec g_JcPara;
extern MemberMaterialRow g_MaterialRows[kMaterialRows];
extern int g_nMaterialRows;
/// The member material table under the name the parameter pages use.
inline MemberMaterialRow (&g_MemberMaterials)[kMaterialRows] = g_MaterialRows;

void InitMemberMaterialTable(MemberMaterialRow* rows);
/// The rows a superstructure read under that edition gives a new model: under Eurocode 2 and ACI
/// 318M-14 (1, 2) every row the edition's grades and minimum ratio of GetEditionMaterialGrade, as the
/// import writes them; the Chinese rows of InitMemberMaterialTable under another edition.
void InitMemberMaterialTableOfEdition(MemberMaterialRow* rows, int edition);
/// Resets the global block to a new project's values.
void ResetGlobalParameters();
/// The material rows of a new model under each code edition: main bars and stirrups HRB400 with
/// a minimum ratio of 0.15 % (Chinese codes), B500 (Eurocode 2) or G60 (ACI 318M-14) with 0.
void SetMaterialDefaultsGB();
void SetMaterialDefaultsEU();
void SetMaterialDefaultsUS();
/// Main and stirrup grade code and minimum ratio (%) of a new model's materials under edition 0, 1
/// or 2; false for another edition.
bool GetEditionMaterialGrade(int edition, int& grade, double& minRatio);
/// The defaults of edition 0, 1 or 2 (the host's building-code type); other values change nothing.
void SetMaterialDefaultsOfEdition(int edition);

/// The member material tables kept for the editions not in use (0 Chinese codes, 1 Eurocode 2, 2 ACI
/// 318M-14), sections "MaterialPara_GB", "MaterialPara_EU", "MaterialPara_US" of the model database.
struct KeptMaterialTables {
  bool held[3] = {false, false, false};
  MemberMaterialRow rows[3][kMaterialRows];
};
/// The edition of the material table changes from `from` to `to`: the table in use (g_MaterialRows) is kept
/// for `from`; the one kept for `to` is taken back (true), else the defaults of `to` stand in (false).
bool SwitchMaterialEdition(KeptMaterialTables& kept, int from, int to);
/// True when the first kMaterialRows rows are those a new model takes under edition 0, 1 or 2.
bool IsEditionDefaultMaterialTable(const MemberMaterialRow* rows, int edition);

/// Index of the first of the first g_nMaterialRows rows whose key is that of the member kind's
/// display name ("独基" "DJ" ... "条基" "TJ"); -1 for another name or when no row has the key.
int FindMaterialRow(const MemberMaterialRow* rows, const CString& displayName);
int FindMaterialRow(const MemberMaterialRow* rows, const wchar_t* displayName);
/// The same over g_MemberMaterials.
int MaterialRowOfName(const CString& displayName);
/// The key of a member kind's display name ("独基" "DJ" ...); empty for another name.
CString MaterialKeyOfName(const CString& displayName);
/// Text of a concrete strength as the table stores it: "%d" of a whole value (as ever), else its
/// decimals (up to six, trailing zeros dropped), so "20.7" stays 20.7.
CString ConcreteStrengthText(double strength);
/// The rows' concrete classes (whole part), each once, ascending.
void CollectConcreteGrades(const MemberMaterialRow* rows, std::vector<int>& grades);
/// Code of a reinforcement grade name under the host's code edition; 1 for a name not valid there.
int GetRebarGradeCode(const wchar_t* name);
/// Name of a grade code under the host's code edition; "HPB235" for any other code.
void GetRebarGradeName(int code, CString& name);

/// Design strengths of the grades (N/mm2), sections "SteelStrength" (8) and "SteelStrength_k" (14).
struct SteelStrengthRec {
  int nSteelLevel[8] = {};
  double dKL[8] = {}, dKY[8] = {};
  int nSteelLevel_k[14] = {};
  double dKL_k[14] = {}, dKY_k[14] = {};
};
/// The characteristic values of the fourteen grades, then GB 50010-2010 4.2.3 design values fy = fy'.
void InitSteelStrengthTable(SteelStrengthRec& rec);
/// The characteristic values fyk of the fourteen grades (section "SteelStrength_k").
void InitSteelStrengthKTable(SteelStrengthRec& rec);

struct StandardOptionRec {
  int EuropeMethod = 0, EuroCombEquation = 0;
  double EuroConcreteCoef = 1.0, UsSoilCapModify = 1.33;
};

struct LoadXiShuRec {
  double fLiveLoad_Blp[6] = {0.9, 0.85, 0.7, 0.65, 0.6, 0.55};
};

struct DJAutoParaRec {
  int nDJType = 0;
  double hmindj = 600.0, gbxs = 3.0, s_b = 1.0;
  int bDJCountNetLoad = 0;
  double Romin_DJ = 0.15, pullarea = 0.0;
  int isBGAbs = 0;
  double bg = -1.5;
  int nSetType = 1, hminJS = 10000;
  double fJQXS = 0.7;
  int nSquareCut = 1;
  double Auto_Blp = 1.0;
  /// Steps coded by hminJS (300 one, 600 two, 1000 three, 10000 automatic), a stored height
  /// taken by the nearer code: 1-3, 0 automatic.
  int GetStepCount() const;
};

struct TJAutoParaRec {
  int nTJType = 2;
  double bstone = 150.0, hstone = 300.0, topwstone = 600.0, brickw = 60.0, brickw2 = 65.0, TJtana = 1.5;
  double Romin_TJ = 0.2;
  int isBGAbs = 1;
  double bg = -1.5;
  int nReserved1 = 3, nReserved2 = 20;  // kept in the record, not stored
  int nColumnLoad = 1;
};

struct DaisAutoParaRec {
  double hminCT = 500.0, pilezj = 1500.0, pilebj = 750.0, moddais = 100.0;
  int daisshape = 0, daismeans = 1, daisstep = 1, daish = 300, bDJCountNetLoad = 0, isBGAbs = 1;
  double bgdais = -1.5, pilelen = 10.0;
  int nCQMark = 1;
  double Auto_Blp = 1.0;
};

struct DaisCalParaRec {
  double CD_RAT = 1.0;
  int IFHGB = 1, IFFORC = 1, IFCDLJ = 0, JGJ_Z = 5;
};

struct SettleParaRec {
  int JGJ = 0, JGJ_Z = 6, m_nIFHJ = 0;
  double ZONE = 20.0, fCJXS = 1.0, ZONE_MDL = 0.6, fCJXS_MDL = 1.0;
  int IFHUIT = 0;
  double CEHUIT = 2.0;
  int JS_ALF = 1;
  double S_ALF = 0.05, S_BETA = 1.0, dr0 = 0.42, dRR0 = 0.25, dPs_c = 1.0, dr_R = 1.0;
  int nDaisMode = 0, nIterationCalMod = 0, nIterationNums = 10;
  double dIterationError = 1.0;
};

struct RaftCalParaRec {
  int ITAT = 1, rfdj = 0, iRFHZRaft = 0;
  double PROPS = 1.0, Grid_Len = 1.0;
  int IF_WATER1 = 0;
  double HEADW1 = 0.0;
  int IF_WATERK = 0;
  double HEADWK = 0.0, cwater = 1.2, fHJD_blp = 0.5;
  int CALMETHOD = 1, nDIJITYPE = 0, nKMETHOD = 0;
  double fSOILK = 20000.0, fPILEK = 100000.0;
  int nFHBL_TYPE = 0;
  double fFHBL = 0.2;
  int nWALL_MODEL = 1;
  double fDEEP_BEAMH = 5.0;
  int lOwnWeight = 1;
  double fMxMyCol_Blp = 0.5, cwater_bz = 1.0;
  int nSave_KSoil = 0, nBrim_MxMy = 1, nAverageBendingMoment = 0, m_nAverage_JDWJ = 0, nWaterLoad = 0;
  int nBeamGuJinEQK = 5, m_nNolinearIteration = 10;
  double m_dNonlinearTol = 1e-3;
  int nNonlinearStepNum = 2, iConvergeMethod = 3;
  int m_nEquivalentNode = 1, m_nFBeamSteelSpace = 200, nDaisPileFixedBearing = 0;
  double dBetonVolumeWeight = 25.0, dWaterVolumeWeight = 9.8;
  int nBaseLoadTopWaterMerge = 1, nColumnWallLoadMode = 0;

  int GetConvergeByDisplacement() const { return iConvergeMethod & 1 ? 1 : 0; }
  int GetConvergeByLoad() const { return iConvergeMethod & 2 ? 1 : 0; }
  void SetConvergeByDisplacement(int flag) { iConvergeMethod = flag ? iConvergeMethod | 1 : iConvergeMethod & ~1; }
  void SetConvergeByLoad(int flag) { iConvergeMethod = flag ? iConvergeMethod | 2 : iConvergeMethod & ~2; }
};

/// The records of a whole parameter read or write.
struct CalParaSet {
  DJAutoParaRec dj;
  TJAutoParaRec tj;
  DaisAutoParaRec dais;
  DaisCalParaRec daisCal;
  SettleParaRec settle;
  RaftCalParaRec raft;
  SteelStrengthRec steel;
  CalParaSet() { InitSteelStrengthTable(steel); }
};

/// Marks and counts of the custom load cases in "ParaNums" and the civil-defence flag "rfdb".
struct ParaNumsValues {
  CString cMarkDead, cMarkLive;  // "" for none ("NULL" in the table)
  long numsDead = 0, numsLive = 0, soilUse = 0, waterUse = 0, soilHave = 0, waterHave = 0;
  CString strDead, strLive;
  int rfdb = 0;
};
