#pragma once
// The foundation parameter block of the preliminary calculation: one value per key of table
// "CalPara" that the superstructure import writes (eleven sections, 188 rows). It lasts from one
// import to the next within one run of the program; the import resets it to its defaults, reads
// an old model database over it and writes it back.
#include "classlib/CString.h"

#include <cstdint>
#include <vector>

class zorDAORecordset;

/// Section "JcPara": general foundation parameters (lengths mm, elevations m, pressures kPa).
struct FoundationJcPara {
  int istander = 0;
  float fk = 0, amb = 0, amd = 0, gama = 0, gama0 = 0, gamare = 0, fk_dd = 0;
  float Elev_InRoom = 0, Elev_OutRoom = 0, Safety = 0;
  int nCeng_All = 0;
  float llkw = 0;
  int nGrid_Mark_New = 0, m_lKZGZ = 0, m_lKZLEVEL = 0, nCeng_zqw = 0, nums_zqw = 0;
  int n1_zqw = 0, n2_zqw = 0, n3_zqw = 0, n4_zqw = 0, n5_zqw = 0, n6_zqw = 0, n7_zqw = 0, n8_zqw = 0, n9_zqw = 0;
  int nDiv_doorHole = 0, nCengZaiLi = 0;
  float fSoil_GG = 0;
  int nWaterSlab = 0;
  float dKZCZLXS = 0;
  int bEntNoChange = 0, nGrid3D = 0;
  double dGridH3D = 0, dKongZhi_Wucha = 0;
};

/// Section "DJAutoPara": automatic isolated footings.
struct FoundationDJAutoPara {
  int nDJType = 0;
  float hmindj = 0, gbxs = 0, s_b = 0;
  std::uint8_t bDJCountNetLoad = 0;
  float pullarea = 0;
  int isBGAbs = 0;
  float bg = 0;  // m
  int nSetType = 0, hminJS = 0;
  float fJQXS = 0;
  int nSquareCut = 0;
  float Auto_Blp = 0;
};

/// Section "TJAutoPara": automatic strip footings. nTJType is held as the stored value + 1.
struct FoundationTJAutoPara {
  int nTJType = 0;
  float bstone = 0, hstone = 0, topwstone = 0, brickw = 0, brickw2 = 0, TJtana = 0;
  int isBGAbs = 0;
  float bg = 0;  // m
  int nColumnLoad = 0;
};

/// Section "DAISAutoPara": automatic pile caps.
struct FoundationDaisAutoPara {
  float pilezj = 0, pilebj = 0, moddais = 0;
  int daisshape = 0, daismeans = 0, daisstep = 0, daish = 0;
  float pilelen = 0;  // m
  std::uint8_t bDJCountNetLoad = 0;
  int isBGAbs = 0;
  float bgdais = 0, hminCT = 0;
  int nCQMark = 0;
  float Auto_Blp = 0;
};

/// Section "DAISCALPara": pile-cap calculation.
struct FoundationDaisCalPara {
  int IFHGB = 0, IFFORC = 0, IFCDLJ = 0, JGJ_Z = 0;
};

/// Section "CJCALPara": settlement.
struct FoundationCJCalPara {
  int JGJ = 0, JGJ_Z = 0, m_nIFHJ = 0;
  float ZONE = 0, fCJXS = 0, fCJXS_DJ = 0, fCJXS_CT = 0, fCJXS_BM = 0, fCJXS_TJ = 0;
  int IF_IFHJ = 0;
  float BLP_IFHJ = 0, dr0 = 0, dRR0 = 0, dPs_c = 0, dr_R = 0;
  int nDaisMode = 0;
  float ZONE_MDL = 0, fCJXS_MDL = 0;
};

/// Section "RaftCalPara": raft and beam analysis.
struct FoundationRaftCalPara {
  int ITAT = 0, rfdj = 0, iRFHZRaft = 0;
  float PROPS = 0, Grid_Len = 0;  // Grid_Len: mesh size, m
  int IF_WATERK = 0, IF_WATER1 = 0;
  float cwater = 0, HEADWK = 0, HEADW1 = 0;
  int IFHUIT = 0;
  float CEHUIT = 0;
  int JS_ALF = 0;
  float S_ALF = 0, fHJD_blp = 0;
  int CALMETHOD = 0;
  float S_BETA = 0;
  int nDIJITYPE = 0, nKMETHOD = 0;
  float fSOILK = 0, fPILEK = 0;  // kN/m3, kN/m
  int nFHBL_TYPE = 0;
  float fFHBL = 0;
  int nWALL_MODEL = 0;
  float fDEEP_BEAMH = 0;
  int lOwnWeight = 0;
  float fMxMyCol_Blp = 0, cwater_bz = 0;
  int nSave_KSoil = 0, nBrim_MxMy = 0, nAverageBendingMoment = 0, nBeamGuJinEQK = 0, nWaterLoad = 0;
  int m_nNolinearIteration = 0, m_nEquivalentNode = 0, m_nFBeamSteelSpace = 0, nDaisPileFixedBearing = 0;
  float dBetonVolumeWeight = 0, dWaterVolumeWeight = 0;  // kN/m3
  int nBaseLoadTopWaterMerge = 0, nColumnWallLoadMode = 0;
  float m_dNonlinearTol = 0;
  int m_nAverage_JDWJ = 0;  // read by the calculations; the import carries its row
};

/// One member group of section "MaterialPara" (0 isolated footings ... 7 strip footings).
struct FoundationMaterialGroup {
  float nBetonLevel = 0;
  int nSteelLevel = 0, nGJLevel = 0;
  int nBHC[2] = {0, 0};  // covers, mm
  float MinGJ = 0;       // %, groups 2 and 5 have none
};

/// Section "Load_XiShu": live-load factors.
struct FoundationLoadXiShu {
  int nLiveLoad_Type = 0;
  float fLiveLoad_Blp = 0;
  int nColuMxMy_Blp = 0;
  float fLiveLoad_Blp_n[6] = {};  // keys fLiveLoad_Blp_1 ... fLiveLoad_Blp_6
};

/// Section "PileSetPara".
struct FoundationPileSetPara {
  int nPileNumsType = 0;
  int nSect_Pile = 0;  // as stored: the current pile definition's number, -1 none
  float GBZC = 0;  // merge length of pile lengths, m
};

constexpr int kFoundationMaterialGroups = 8;

/// A "CalPara" row as stored.
struct CalParaRow {
  CString section, name, value;
};

/// The block. When the program starts, the keys without an import default hold a new project's
/// values (CalParaRecords.h: a zero Mindlin settlement factor would drop the pile-group
/// settlement of a project made by an import); ResetImportParameters gives the import defaults.
struct FoundationParams {
  FoundationParams();
  FoundationJcPara jc;
  FoundationDJAutoPara dj;
  FoundationTJAutoPara tj;
  FoundationDaisAutoPara dais;
  FoundationDaisCalPara daisCal;
  FoundationCJCalPara cj;
  FoundationRaftCalPara raft;
  int rfdb = 0;  // section "otherparas": 1 = civil-defence loads not imported
  FoundationMaterialGroup material[kFoundationMaterialGroups];
  FoundationLoadXiShu load;
  FoundationPileSetPara pile;
  /// Rows of the previous database the block has no key for (the code-edition options, the data
  /// source, steel strengths ...), in their order: written back after the block's rows so that a
  /// re-import loses none of them.
  std::vector<CalParaRow> carried;
};

/// Row "Ver" of the model database as the import holds it and writes it back.
struct CalcVersionRow {
  double version = 2.1;  // CreateVer; 2.1 until a database has been read
  CString strPath;       // geological-data file path
  int projflag = 0;
  int LoadFlag = 0;
};

/// The calculation parameters: one block, read by the calculations (ReadCalPara) and written by
/// the superstructure import; g_FoundationParams is the import's name for it.
extern FoundationParams g_CalPara;
extern FoundationParams& g_FoundationParams;
extern CalcVersionRow g_CalcVersion;

/// Text form of a key's value in "CalPara".
enum class ParamMark : std::uint8_t {
  Int,     // "%d"
  Flag,    // one byte, "%d"
  Real,    // float, "%f"
  Double,  // double, "%f"
  Exp,     // float, "%e"
  Pair,    // two ints, "%d,%d"
};

/// One key of the block: its section, name, text form, import default (when it has one) and
/// where the block holds it.
struct FoundationParamKey {
  const wchar_t* section;
  const wchar_t* name;
  ParamMark mark;
  bool hasDefault;
  double def, def2;  // def2: the second integer of a pair
  void* (*field)(FoundationParams&);
};

/// The 188 keys in the order the import writes them, section by section.
const FoundationParamKey* FoundationParamKeys(int& count);
constexpr int kFoundationParamRows = 188;

/// The value of a key as "CalPara" stores it.
CString FormatFoundationParam(const FoundationParamKey& key, FoundationParams& block);
/// Sets a key from a stored text: integers and flags by their leading digits, reals by real
/// conversion, a pair "a,b" into its two integers (a missing second one stays as it was).
void ParseFoundationParam(const FoundationParamKey& key, const CString& text, FoundationParams& block);
/// The key of a section (case of the name ignored); null when the block has none.
const FoundationParamKey* FindFoundationParam(const CString& section, const CString& name);

/// Sets every key that has an import default (nTJType held as 2).
void SetFoundationParamDefaults(FoundationParams& block);
/// The import's defaults on g_CalPara (SetFoundationParamDefaults).
void SetDefaultCalParameters();

/// How ReadCalParameters matches a row's section and key.
enum class CalParaMatch : std::uint8_t {
  AnyCase,     // the import's re-read: names in any case, unknown rows carried
  Calculation  // the calculations: case-sensitive but for the few keys stored in either case;
               // unknown rows skipped
};

/// Reads every "CalPara" row, ordered by ID, over the block (rs: a record set on the model
/// database, opened here); nTJType is held as stored + 1. AnyCase appends rows of
/// other sections and keys to the block's carried rows; Calculation skips them.
void ReadCalParameters(zorDAORecordset& rs, FoundationParams& block = g_CalPara,
                       CalParaMatch match = CalParaMatch::AnyCase);
/// Reads table "Ver": CreateVer, strPath, projflag and, with more than five columns, LoadFlag.
/// Nothing changes when the table has no row.
void ReadCalVersionRow(zorDAORecordset& rs, CalcVersionRow& row = g_CalcVersion);
/// Copies nCeng_All, nCeng_zqw, nums_zqw, n1_zqw-n9_zqw and nDiv_doorHole from the modeller's
/// global parameters into the block; returns 1.
int CopyStoreyListParameters();
/// The same under the calculation's name.
inline int CopyStoreyParameters() { return CopyStoreyListParameters(); }
