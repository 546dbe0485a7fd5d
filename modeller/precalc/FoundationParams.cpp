/*
 * Moves the foundation settings between the text rows of the CalPara table and the fields of a
 * FoundationParams block. One static table ties each section and key name to a field, its storage
 * form and its default; resetting, formatting, parsing and reading all work through it. A reader
 * looks up each row's key and converts the text in the import or the calculation manner. The
 * calculations share the global g_CalPara. Rows absent from the database leave their fields alone,
 * so defaults have to be set before reading.
 */
#include "precalc/FoundationParams.h"

#include "precalc/ClassJCCom.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"

#include <cmath>
#include <cwchar>

// Gives a start value to the fields whose table rows are FP_KEEP. The reset passes over those, so
// without this they would depend on the database having a row for them. The values come from
// freshly constructed records, which keeps the defaults in one place.
FoundationParams::FoundationParams() {
  const JcParaRec jcNew;
  jc.fk_dd = static_cast<float>(jcNew.fk_dd);
  jc.dKZCZLXS = static_cast<float>(jcNew.dKZCZLXS);
  jc.bEntNoChange = jcNew.bEntNoChange;
  jc.nGrid3D = jcNew.nGrid3D;
  jc.dGridH3D = jcNew.dGridH3D;
  jc.dKongZhi_Wucha = jcNew.dKongZhi_Wucha;
  dj.bDJCountNetLoad = static_cast<std::uint8_t>(DJAutoParaRec().bDJCountNetLoad);
  dais.bDJCountNetLoad = static_cast<std::uint8_t>(DaisAutoParaRec().bDJCountNetLoad);
  const SettleParaRec settleNew;
  cj.ZONE_MDL = static_cast<float>(settleNew.ZONE_MDL);
  cj.fCJXS_MDL = static_cast<float>(settleNew.fCJXS_MDL);
  rfdb = ParaNumsValues().rfdb;
}

FoundationParams g_CalPara;
// A second name for the same object: a change made through either is seen through both.
FoundationParams& g_FoundationParams = g_CalPara;
CalcVersionRow g_CalcVersion;

namespace {

// Fills the default of the rows without one. The reset tests hasDefault first and never uses it.
constexpr double kNone = 0.0;

// The lambda captures nothing and so converts to a plain function pointer, which lets one constant
// table serve any block. It returns an untyped address, and the mark alone tells the other
// functions what lies there: Int is an int, Flag one byte, Real and Exp a float, Double a double.
// A mark that does not fit the member would read or write the wrong number of bytes.
#define FP_KEY(sec, member, key, mark, has, def)                                                      \
  FoundationParamKey {                                                                              \
    sec, key, ParamMark::mark, has, def, 0.0, [](FoundationParams& p) -> void* { return &p.member; } \
  }
// A key with an import default, and one the reset leaves as it is.
#define FP(sec, member, key, mark, def) FP_KEY(sec, member, key, mark, true, def)
#define FP_KEEP(sec, member, key, mark) FP_KEY(sec, member, key, mark, false, kNone)
// For a member that is an array of two ints; a and b are the defaults of its first and second
// element.
#define FP_PAIR(member, key, a, b)                                                                     \
  FoundationParamKey {                                                                               \
    L"MaterialPara", key, ParamMark::Pair, true, a, b, [](FoundationParams& p) -> void* { return &p.member; } \
  }

// Section names as the rows spell them. The lookup compares them exactly, whereas key names match
// in any case.
constexpr const wchar_t* kJc = L"JcPara";
constexpr const wchar_t* kDJ = L"DJAutoPara";
constexpr const wchar_t* kTJ = L"TJAutoPara";
constexpr const wchar_t* kDais = L"DAISAutoPara";
constexpr const wchar_t* kDaisCal = L"DAISCALPara";
constexpr const wchar_t* kCJ = L"CJCALPara";
constexpr const wchar_t* kRaft = L"RaftCalPara";
constexpr const wchar_t* kMat = L"MaterialPara";
constexpr const wchar_t* kLoad = L"Load_XiShu";
constexpr const wchar_t* kPile = L"PileSetPara";

// Material groups: concrete class, main and stirrup grades, the two covers (mm).
#define FP_GROUP(i, beton, cover)                                               \
  FP(kMat, material[i].nBetonLevel, L"nBetonLevel" #i, Real, beton),           \
      FP(kMat, material[i].nSteelLevel, L"nSteelLevel" #i, Int, 3),            \
      FP(kMat, material[i].nGJLevel, L"nGJLevel" #i, Int, 2),                  \
      FP_PAIR(material[i].nBHC, L"nBHC" #i, cover, cover)

// One entry per stored key. Names such as isBGAbs, JGJ_Z and bDJCountNetLoad occur in more than
// one section, so a key is identified only by section and name together. Defaults are given as the
// block holds them, not as the row stores them: nTJType has 2 here, which corresponds to a stored
// 1, because the reset does not add the 1 that reading adds.
const FoundationParamKey kKeys[] = {
    // JcPara (36)
    FP(kJc, jc.istander, L"istander", Int, 0), FP(kJc, jc.fk, L"fk", Real, 180), FP(kJc, jc.amb, L"amb", Real, 0),
    FP(kJc, jc.amd, L"amd", Real, 1), FP(kJc, jc.gama, L"gama", Real, 20), FP(kJc, jc.gama0, L"gama0", Real, 20),
    FP(kJc, jc.gamare, L"gamare", Real, 1), FP_KEEP(kJc, jc.fk_dd, L"fk_dd", Real),
    FP(kJc, jc.Elev_InRoom, L"Elev_InRoom", Real, 0), FP(kJc, jc.Elev_OutRoom, L"Elev_OutRoom", Real, 0),
    FP(kJc, jc.Safety, L"Safety", Real, 1), FP(kJc, jc.nCeng_All, L"nCeng_All", Int, 1),
    FP(kJc, jc.llkw, L"llkw", Real, 0), FP(kJc, jc.nGrid_Mark_New, L"nGrid_Mark_New", Int, 1),
    FP(kJc, jc.m_lKZGZ, L"m_lKZGZ", Int, 2), FP(kJc, jc.m_lKZLEVEL, L"m_lKZLEVEL", Int, 3),
    FP(kJc, jc.nCeng_zqw, L"nCeng_zqw", Int, 0), FP(kJc, jc.nums_zqw, L"nums_zqw", Int, 0),
    FP(kJc, jc.n1_zqw, L"n1_zqw", Int, 0), FP(kJc, jc.n2_zqw, L"n2_zqw", Int, 0),
    FP(kJc, jc.n3_zqw, L"n3_zqw", Int, 0), FP(kJc, jc.n4_zqw, L"n4_zqw", Int, 0),
    FP(kJc, jc.n5_zqw, L"n5_zqw", Int, 0), FP(kJc, jc.n6_zqw, L"n6_zqw", Int, 0),
    FP(kJc, jc.n7_zqw, L"n7_zqw", Int, 0), FP(kJc, jc.n8_zqw, L"n8_zqw", Int, 0),
    FP(kJc, jc.n9_zqw, L"n9_zqw", Int, 0), FP(kJc, jc.nDiv_doorHole, L"nDiv_doorHole", Int, 0),
    FP(kJc, jc.nCengZaiLi, L"nCengZaiLi", Int, 0), FP(kJc, jc.fSoil_GG, L"fSoil_GG", Real, 20),
    FP(kJc, jc.nWaterSlab, L"nWaterSlab", Int, 0), FP_KEEP(kJc, jc.dKZCZLXS, L"dKZCZLXS", Real),
    FP_KEEP(kJc, jc.bEntNoChange, L"bEntNoChange", Int), FP_KEEP(kJc, jc.nGrid3D, L"nGrid3D", Int),
    FP_KEEP(kJc, jc.dGridH3D, L"dGridH3D", Double), FP_KEEP(kJc, jc.dKongZhi_Wucha, L"dKongZhi_Wucha", Double),
    // DJAutoPara (13)
    FP(kDJ, dj.nDJType, L"nDJType", Int, 0), FP(kDJ, dj.hmindj, L"hmindj", Real, 600),
    FP(kDJ, dj.gbxs, L"gbxs", Real, 3), FP(kDJ, dj.s_b, L"s_b", Real, 1),
    FP_KEEP(kDJ, dj.bDJCountNetLoad, L"bDJCountNetLoad", Flag), FP(kDJ, dj.pullarea, L"pullarea", Real, 0),
    FP(kDJ, dj.isBGAbs, L"isBGAbs", Int, 1), FP(kDJ, dj.bg, L"bg", Real, -1.5),
    FP(kDJ, dj.nSetType, L"nSetType", Int, 0), FP(kDJ, dj.hminJS, L"hminJS", Int, 600),
    FP(kDJ, dj.fJQXS, L"fJQXS", Real, 0.7), FP(kDJ, dj.nSquareCut, L"nSquareCut", Int, 1),
    FP(kDJ, dj.Auto_Blp, L"Auto_Blp", Real, 1),
    // TJAutoPara (10); nTJType held as stored + 1
    FP(kTJ, tj.nTJType, L"nTJType", Int, 2), FP(kTJ, tj.bstone, L"bstone", Real, 150),
    FP(kTJ, tj.hstone, L"hstone", Real, 300), FP(kTJ, tj.topwstone, L"topwstone", Real, 600),
    FP(kTJ, tj.brickw, L"brickw", Real, 60), FP(kTJ, tj.brickw2, L"brickw2", Real, 60),
    FP(kTJ, tj.TJtana, L"TJtana", Real, 1.5), FP(kTJ, tj.isBGAbs, L"isBGAbs", Int, 1),
    FP(kTJ, tj.bg, L"bg", Real, -1.5), FP(kTJ, tj.nColumnLoad, L"nColumnLoad", Int, 1),
    // DAISAutoPara (14)
    FP(kDais, dais.pilezj, L"pilezj", Real, 1500), FP(kDais, dais.pilebj, L"pilebj", Real, 750),
    FP(kDais, dais.moddais, L"moddais", Real, 100), FP(kDais, dais.daisshape, L"daisshape", Int, 0),
    FP(kDais, dais.daismeans, L"daismeans", Int, 1), FP(kDais, dais.daisstep, L"daisstep", Int, 1),
    FP(kDais, dais.daish, L"daish", Int, 300), FP(kDais, dais.pilelen, L"pilelen", Real, 10),
    FP_KEEP(kDais, dais.bDJCountNetLoad, L"bDJCountNetLoad", Flag), FP(kDais, dais.isBGAbs, L"isBGAbs", Int, 1),
    FP(kDais, dais.bgdais, L"bgdais", Real, -1.5), FP(kDais, dais.hminCT, L"hminCT", Real, 500),
    FP(kDais, dais.nCQMark, L"nCQMark", Int, 0), FP(kDais, dais.Auto_Blp, L"Auto_Blp", Real, 1),
    // DAISCALPara (4)
    FP(kDaisCal, daisCal.IFHGB, L"IFHGB", Int, 1), FP(kDaisCal, daisCal.IFFORC, L"IFFORC", Int, 1),
    FP(kDaisCal, daisCal.IFCDLJ, L"IFCDLJ", Int, 0), FP(kDaisCal, daisCal.JGJ_Z, L"JGJ_Z", Int, 5),
    // CJCALPara (18)
    FP(kCJ, cj.JGJ, L"JGJ", Int, 0), FP(kCJ, cj.JGJ_Z, L"JGJ_Z", Int, 6), FP(kCJ, cj.m_nIFHJ, L"m_nIFHJ", Int, 0),
    FP(kCJ, cj.ZONE, L"ZONE", Real, 50), FP(kCJ, cj.fCJXS, L"fCJXS", Real, 1),
    FP(kCJ, cj.fCJXS_DJ, L"fCJXS_DJ", Real, 1), FP(kCJ, cj.fCJXS_CT, L"fCJXS_CT", Real, 1),
    FP(kCJ, cj.fCJXS_BM, L"fCJXS_BM", Real, 1), FP(kCJ, cj.fCJXS_TJ, L"fCJXS_TJ", Real, 1),
    FP(kCJ, cj.IF_IFHJ, L"IF_IFHJ", Int, 1), FP(kCJ, cj.BLP_IFHJ, L"BLP_IFHJ", Real, 0.1),
    FP(kCJ, cj.dr0, L"dr0", Real, 0.42), FP(kCJ, cj.dRR0, L"dRR0", Real, 0.25), FP(kCJ, cj.dPs_c, L"dPs_c", Real, 1),
    FP(kCJ, cj.dr_R, L"dr_R", Real, 1), FP(kCJ, cj.nDaisMode, L"nDaisMode", Int, 0),
    FP_KEEP(kCJ, cj.ZONE_MDL, L"ZONE_MDL", Real), FP_KEEP(kCJ, cj.fCJXS_MDL, L"fCJXS_MDL", Real),
    // RaftCalPara (42)
    FP(kRaft, raft.ITAT, L"ITAT", Int, 0), FP(kRaft, raft.rfdj, L"rfdj", Int, 0),
    FP(kRaft, raft.iRFHZRaft, L"iRFHZRaft", Int, 0), FP(kRaft, raft.PROPS, L"PROPS", Real, 1),
    FP(kRaft, raft.Grid_Len, L"Grid_Len", Real, 1), FP(kRaft, raft.IF_WATERK, L"IF_WATERK", Int, 0),
    FP(kRaft, raft.IF_WATER1, L"IF_WATER1", Int, 0), FP(kRaft, raft.cwater, L"cwater", Real, 1.2),
    FP(kRaft, raft.HEADWK, L"HEADWK", Real, 0), FP(kRaft, raft.HEADW1, L"HEADW1", Real, 0),
    FP(kRaft, raft.IFHUIT, L"IFHUIT", Int, 0), FP(kRaft, raft.CEHUIT, L"CEHUIT", Real, 2),
    FP(kRaft, raft.JS_ALF, L"JS_ALF", Int, 1), FP(kRaft, raft.S_ALF, L"S_ALF", Real, 0.05),
    FP(kRaft, raft.fHJD_blp, L"fHJD_blp", Real, 0.5), FP(kRaft, raft.CALMETHOD, L"CALMETHOD", Int, 1),
    FP(kRaft, raft.S_BETA, L"S_BETA", Real, 0), FP(kRaft, raft.nDIJITYPE, L"nDIJITYPE", Int, 0),
    FP(kRaft, raft.nKMETHOD, L"nKMETHOD", Int, 0), FP(kRaft, raft.fSOILK, L"fSOILK", Real, 20000),
    FP(kRaft, raft.fPILEK, L"fPILEK", Real, 100000), FP(kRaft, raft.nFHBL_TYPE, L"nFHBL_TYPE", Int, 0),
    FP(kRaft, raft.fFHBL, L"fFHBL", Real, 0.2), FP(kRaft, raft.nWALL_MODEL, L"nWALL_MODEL", Int, 1),
    FP(kRaft, raft.fDEEP_BEAMH, L"fDEEP_BEAMH", Real, 5), FP(kRaft, raft.lOwnWeight, L"lOwnWeight", Int, 1),
    FP(kRaft, raft.fMxMyCol_Blp, L"fMxMyCol_Blp", Real, 0.5), FP(kRaft, raft.cwater_bz, L"cwater_bz", Real, 1),
    FP(kRaft, raft.nSave_KSoil, L"nSave_KSoil", Int, 0), FP(kRaft, raft.nBrim_MxMy, L"nBrim_MxMy", Int, 1),
    FP(kRaft, raft.nAverageBendingMoment, L"nAverageBendingMoment", Int, 0),
    FP(kRaft, raft.nBeamGuJinEQK, L"nBeamGuJinEQK", Int, 5), FP(kRaft, raft.nWaterLoad, L"nWaterLoad", Int, 0),
    FP(kRaft, raft.m_nNolinearIteration, L"m_nNolinearIteration", Int, 10),
    FP(kRaft, raft.m_nEquivalentNode, L"m_nEquivalentNode", Int, 0),
    FP(kRaft, raft.m_nFBeamSteelSpace, L"m_nFBeamSteelSpace", Int, 200),
    FP(kRaft, raft.nDaisPileFixedBearing, L"nDaisPileFixedBearing", Int, 1),
    FP(kRaft, raft.dBetonVolumeWeight, L"dBetonVolumeWeight", Real, 25),
    FP(kRaft, raft.dWaterVolumeWeight, L"dWaterVolumeWeight", Real, 9.8),
    FP(kRaft, raft.nBaseLoadTopWaterMerge, L"nBaseLoadTopWaterMerge", Int, 0),
    FP(kRaft, raft.nColumnWallLoadMode, L"nColumnWallLoadMode", Int, 0),
    FP(kRaft, raft.m_dNonlinearTol, L"m_dNonlinearTol", Exp, 0.001),
    // otherparas (1)
    FP_KEEP(L"otherparas", rfdb, L"rfdb", Int),
    // MaterialPara (38): four keys per group, then the minimum ratios. The ratio keys are spelled
    // "MINGJ" as every reader of the model database takes them.
    FP_GROUP(0, 25, 40), FP_GROUP(1, 30, 40), FP_GROUP(2, 30, 40), FP_GROUP(3, 20, 50),
    FP_GROUP(4, 30, 40), FP_GROUP(5, 30, 40), FP_GROUP(6, 20, 40), FP_GROUP(7, 20, 40),
    FP(kMat, material[4].MinGJ, L"MINGJ4", Real, 0.15), FP(kMat, material[3].MinGJ, L"MINGJ3", Real, 0.15),
    FP(kMat, material[6].MinGJ, L"MINGJ6", Real, 0.15), FP(kMat, material[0].MinGJ, L"MINGJ0", Real, 0.15),
    FP(kMat, material[1].MinGJ, L"MINGJ1", Real, 0.15), FP(kMat, material[7].MinGJ, L"MINGJ7", Real, 0.15),
    // Load_XiShu (9)
    FP(kLoad, load.nLiveLoad_Type, L"nLiveLoad_Type", Int, 0), FP(kLoad, load.fLiveLoad_Blp, L"fLiveLoad_Blp", Real, 1),
    FP(kLoad, load.nColuMxMy_Blp, L"nColuMxMy_Blp", Int, 0),
    FP(kLoad, load.fLiveLoad_Blp_n[0], L"fLiveLoad_Blp_1", Real, 0.9),
    FP(kLoad, load.fLiveLoad_Blp_n[1], L"fLiveLoad_Blp_2", Real, 0.85),
    FP(kLoad, load.fLiveLoad_Blp_n[2], L"fLiveLoad_Blp_3", Real, 0.7),
    FP(kLoad, load.fLiveLoad_Blp_n[3], L"fLiveLoad_Blp_4", Real, 0.65),
    FP(kLoad, load.fLiveLoad_Blp_n[4], L"fLiveLoad_Blp_5", Real, 0.6),
    FP(kLoad, load.fLiveLoad_Blp_n[5], L"fLiveLoad_Blp_6", Real, 0.55),
    // PileSetPara (3)
    FP(kPile, pile.nPileNumsType, L"nPileNumsType", Int, 1), FP(kPile, pile.nSect_Pile, L"nSect_Pile", Int, -1),
    FP(kPile, pile.GBZC, L"GBZC", Real, 1),
};

// FoundationParamKeys reports this constant as the length of the table, so an entry added or
// removed without changing the constant must not compile.
static_assert(sizeof kKeys / sizeof kKeys[0] == kFoundationParamRows, "CalPara rows of the import");

}  // namespace

// The table is static: the pointer stays valid for the whole run and the caller must not free it.
const FoundationParamKey* FoundationParamKeys(int& count) {
  count = kFoundationParamRows;
  return kKeys;
}

namespace {
// A float as the decimal it was typed from: the shortest text that reads back as the same float (20.7f,
// not 20.700001).
double AsTyped(float v) {
  // NaN would never compare equal in the search below, so values that are not finite go back
  // directly.
  if (!std::isfinite(v)) return v;
  // Nine significant digits are enough to tell any two floats apart, so the search finds a match
  // by then. For 20.7f one digit reads back as 20 and two as 21; three give 20.7 and end the loop.
  for (int digits = 1; digits <= 9; ++digits) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*g", digits, static_cast<double>(v));
    const double d = std::wcstod(text, nullptr);
    if (static_cast<float>(d) == v) return d;
  }
  return v;
}
}  // namespace

// Writes one field as row text. The block is not const because the field accessor returns a
// writable address, but nothing is changed here.
CString FormatFoundationParam(const FoundationParamKey& key, FoundationParams& block) {
  void* at = key.field(block);
  CString s;
  switch (key.mark) {
    case ParamMark::Int: s.Format(L"%d", *static_cast<int*>(at)); break;
    case ParamMark::Flag: s.Format(L"%d", static_cast<int>(*static_cast<std::uint8_t*>(at))); break;
    // Formatting the float directly would print 20.7f as 20.700001, so it first goes back to the
    // short decimal.
    case ParamMark::Real: s.Format(L"%f", AsTyped(*static_cast<float*>(at))); break;
    case ParamMark::Double: s.Format(L"%f", *static_cast<double*>(at)); break;
    // %f keeps six decimals and would turn a tolerance like 0.00000025 into 0.000000; the exponent
    // form keeps its digits.
    case ParamMark::Exp: s.Format(L"%e", static_cast<double>(*static_cast<float*>(at))); break;
    case ParamMark::Pair: {
      const int* pair = static_cast<int*>(at);
      s.Format(L"%d,%d", pair[0], pair[1]);
      break;
    }
  }
  return s;
}

// Reads one field from row text, the counterpart of FormatFoundationParam. Text without a leading
// number gives 0, not the default, so an empty value overwrites what the field had.
void ParseFoundationParam(const FoundationParamKey& key, const CString& text, FoundationParams& block) {
  void* at = key.field(block);
  const wchar_t* s = text;
  switch (key.mark) {
    case ParamMark::Int: *static_cast<int*>(at) = static_cast<int>(std::wcstol(s, nullptr, 10)); break;
    case ParamMark::Flag:
      *static_cast<std::uint8_t*>(at) = static_cast<std::uint8_t>(std::wcstol(s, nullptr, 10));
      break;
    case ParamMark::Real:
    // The number parser accepts plain and exponent notation alike, so both marks can share this
    // conversion.
    case ParamMark::Exp: *static_cast<float*>(at) = static_cast<float>(std::wcstod(s, nullptr)); break;
    case ParamMark::Double: *static_cast<double*>(at) = std::wcstod(s, nullptr); break;
    case ParamMark::Pair: {
      int* pair = static_cast<int*>(at);
      wchar_t* end = nullptr;
      pair[0] = static_cast<int>(std::wcstol(s, &end, 10));
      // The first conversion stops at the comma, and the second starts behind it: "40,50" gives 40
      // and 50. Without a comma directly after the first number the second element keeps its old
      // value.
      if (end != nullptr && *end == L',') pair[1] = static_cast<int>(std::wcstol(end + 1, nullptr, 10));
      break;
    }
  }
}

// Scans the table and returns the entry, or null if the pair is unknown. The name is compared
// without regard to case; a caller that needs the exact spelling has to compare it with the
// entry's name itself.
const FoundationParamKey* FindFoundationParam(const CString& section, const CString& name) {
  for (const FoundationParamKey& k : kKeys)
    if (section == k.section && name.CompareNoCase(k.name) == 0) return &k;
  return nullptr;
}

// Resets the block to the import defaults. Entries without a default keep their present value, and
// so does everything outside the table, such as the carried rows.
void SetFoundationParamDefaults(FoundationParams& block) {
  for (const FoundationParamKey& k : kKeys) {
    if (!k.hasDefault) continue;
    void* at = k.field(block);
    switch (k.mark) {
      case ParamMark::Int: *static_cast<int*>(at) = static_cast<int>(k.def); break;
      case ParamMark::Flag: *static_cast<std::uint8_t*>(at) = static_cast<std::uint8_t>(k.def); break;
      case ParamMark::Real:
      case ParamMark::Exp: *static_cast<float*>(at) = static_cast<float>(k.def); break;
      case ParamMark::Double: *static_cast<double*>(at) = k.def; break;
      case ParamMark::Pair:
        static_cast<int*>(at)[0] = static_cast<int>(k.def);
        static_cast<int*>(at)[1] = static_cast<int>(k.def2);
        break;
    }
  }
}

namespace {

// Returns a column as text whatever type the database gives it. A column that cannot be read, a
// null, or a type not listed here comes back as an empty string, which the number conversions turn
// into 0.
CString Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return CString();
  if (v.vt == VT_BSTR) return CString(v.bstrVal);
  // Fifteen digits for a double hide binary noise, so 0.1 stays "0.1"; nine for a float are enough
  // to read the same float back.
  CString s;
  if (v.vt == VT_I4) s.Format(L"%ld", static_cast<long>(v.lVal));
  else if (v.vt == VT_I2) s.Format(L"%d", static_cast<int>(v.iVal));
  else if (v.vt == VT_R8) s.Format(L"%.15g", v.dblVal);
  else if (v.vt == VT_R4) s.Format(L"%.9g", static_cast<double>(v.fltVal));
  return s;
}

}  // namespace

void SetDefaultCalParameters() { SetFoundationParamDefaults(g_CalPara); }

namespace {

// Keys the calculations match in any case: the ones stored in either spelling.
bool MatchesAnyCase(const wchar_t* name) {
  // Compared with the spelling of the key table, not with that of the database row, so an entry
  // here must copy the table's name exactly.
  static const wchar_t* const kNames[] = {L"nSquareCut",
                                          L"m_nNolinearIteration",
                                          L"m_nEquivalentNode",
                                          L"m_nFBeamSteelSpace",
                                          L"nDaisPileFixedBearing",
                                          L"dWaterVolumeWeight",
                                          L"dBetonVolumeWeight",
                                          L"nBaseLoadTopWaterMerge",
                                          L"nColumnWallLoadMode",
                                          L"m_dNonlinearTol",
                                          // written "MINGJn" by the import, read as "MinGJn"
                                          L"MINGJ0", L"MINGJ1", L"MINGJ3", L"MINGJ4", L"MINGJ6", L"MINGJ7"};
  for (const wchar_t* n : kNames)
    if (std::wcscmp(n, name) == 0) return true;
  return false;
}

// The calculations' conversions: a pair by the integer list ("25" both, "25,*,40" (25, 40),
// three values the first twice), a flag 1 for any nonzero integer.
void ParseCalculationParam(const FoundationParamKey& key, const CString& text, FoundationParams& block) {
  void* at = key.field(block);
  if (key.mark == ParamMark::Pair) {
    // Starting from zeros with a count of 0, a text without numbers sets both elements to 0.
    // Unlike the import, a single number sets the second element as well.
    int values[64] = {};
    int count = 0;
    ClassGeometory::ParseIntList(text, count, values, 64);
    int* pair = static_cast<int*>(at);
    pair[0] = count > 0 ? values[0] : 0;
    pair[1] = count == 2 ? values[1] : pair[0];
    return;
  }
  // Testing for nonzero differs from the import's cast to one byte: 256 becomes 1 here but would
  // be cut to 0 there.
  if (key.mark == ParamMark::Flag) {
    *static_cast<std::uint8_t*>(at) = std::wcstol(static_cast<const wchar_t*>(text), nullptr, 10) != 0 ? 1 : 0;
    return;
  }
  ParseFoundationParam(key, text, block);
}

}  // namespace

// Applies the CalPara rows to the block in the order of their IDs, so of two rows with the same
// key the later one wins. If the table cannot be opened the block stays unchanged. The match
// argument chooses between the stricter lookup of the calculations and the import, which also
// keeps unknown rows.
void ReadCalParameters(zorDAORecordset& rs, FoundationParams& block, CalParaMatch match) {
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const CString section = Text(rs, L"strSecName"), name = Text(rs, L"strName"), value = Text(rs, L"strValue");
    if (match == CalParaMatch::Calculation) {
      // This key has no entry in the table, so it is handled before the lookup, which would drop
      // it. In the import it ends up among the carried rows.
      if (section == L"RaftCalPara" && name == L"m_nAverage_JDWJ") {
        block.raft.m_nAverage_JDWJ = static_cast<int>(std::wcstol(static_cast<const wchar_t*>(value), nullptr, 10));
        continue;
      }
      const FoundationParamKey* key = FindFoundationParam(section, name);
      // Unknown rows are dropped without notice. So are known ones in another spelling, unless the
      // key is on the any-case list: "NSQUARECUT" is accepted, "GBXS" is not.
      if (key == nullptr || (name != key->name && !MatchesAnyCase(key->name))) continue;
      ParseCalculationParam(*key, value, block);
      // The block holds this type one higher than the row does, so a stored 1 becomes 2. The field
      // is recognised by its address, and the step must come after parsing, which overwrites it.
      if (key->field(block) == &block.tj.nTJType) ++block.tj.nTJType;
      continue;
    }
    const FoundationParamKey* key = FindFoundationParam(section, name);
    if (key == nullptr) {
      // Rows without an entry are kept as they are, as section, name and value. They are appended,
      // so reading twice into the same block holds them twice.
      block.carried.push_back({section, name, value});
      continue;
    }
    ParseFoundationParam(*key, value, block);
    if (key->field(block) == &block.tj.nTJType) ++block.tj.nTJType;
  }
  rs.Close();
}

// Reads the first row of the Ver table only. If the table cannot be opened or is empty, row keeps
// its values.
void ReadCalVersionRow(zorDAORecordset& rs, CalcVersionRow& row) {
  if (!rs.Open(dbOpenDynaset, L"select * from Ver")) return;
  if (!rs.IsEOF()) {
    // The temporary string lives until the end of the full expression, so the pointer is still
    // valid while the number is read. It must not be stored for later use.
    row.version = std::wcstod(static_cast<const wchar_t*>(Text(rs, L"CreateVer")), nullptr);
    row.strPath = Text(rs, L"strPath");
    row.projflag = static_cast<int>(std::wcstol(static_cast<const wchar_t*>(Text(rs, L"projflag")), nullptr, 10));
    // LoadFlag is asked for only when the table has more than five columns; with fewer, the field
    // keeps its earlier value.
    if (rs.GetFieldCount() > 5)
      row.LoadFlag = static_cast<int>(std::wcstol(static_cast<const wchar_t*>(Text(rs, L"LoadFlag")), nullptr, 10));
  }
  rs.Close();
}

// Copies the storey settings from g_JcPara into the block the calculations use, and leaves its
// other fields alone. It overwrites what reading the CalPara rows put into these fields, so
// whichever of the two runs last decides. The result is always 1.
int CopyStoreyListParameters() {
  FoundationJcPara& b = g_FoundationParams.jc;
  const JcParaRec& m = g_JcPara;
  b.nCeng_All = m.nCeng_All;
  b.nCeng_zqw = m.nCeng_zqw;
  b.nums_zqw = m.nums_zqw;
  b.n1_zqw = m.n1_zqw;
  b.n2_zqw = m.n2_zqw;
  b.n3_zqw = m.n3_zqw;
  b.n4_zqw = m.n4_zqw;
  b.n5_zqw = m.n5_zqw;
  b.n6_zqw = m.n6_zqw;
  b.n7_zqw = m.n7_zqw;
  b.n8_zqw = m.n8_zqw;
  b.n9_zqw = m.n9_zqw;
  b.nDiv_doorHole = m.nDiv_doorHole;
  return 1;
}
