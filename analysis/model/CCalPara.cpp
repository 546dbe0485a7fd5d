/*
 * Reads calculation parameters from text rows of section, key and value, and derives strengths,
 * reinforcement ratios and floor lists from them. ReadCalParaRow clears the refusal flag, lets
 * ReadCalParaValue store the value and reports whether an integer was out of range. Plain
 * parameters go through three tables, searched first, that bind a section and key to a member;
 * values that need converting, indexing or a side effect are handled in the branches by section.
 * The constructor fills in default steel strengths, which later rows may overwrite one by one.
 */
#include "model/CCalPara.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "model/JCData_DataSource.h"
#include "codes/MaterialStrength.h"
#include "winapi/WinCrt.h"

namespace {

// Int parses digits and stops at the first other character; IntTrunc parses a real number and
// drops its fraction. "1e3" gives 1 as Int and 1000 as IntTrunc.
enum class Conv { Int, IntTrunc };

// The pointer to member lets one loop write every listed field. It also fixes the field's type, so
// a parameter has to stand in the table of its own type, whatever prefix its name has.
struct IntRow {
  const wchar_t* section;
  const wchar_t* key;
  int CCalPara::*field;
  Conv conv;
};
struct DoubleRow {
  const wchar_t* section;
  const wchar_t* key;
  double CCalPara::*field;
};
struct FloatRow {
  const wchar_t* section;
  const wchar_t* key;
  float CCalPara::*field;
};

constexpr IntRow kIntRows[] = {
    {L"JcPara", L"istander", &CCalPara::istander, Conv::IntTrunc},
    {L"JcPara", L"nCeng_All", &CCalPara::nCeng_All, Conv::Int},
    {L"JcPara", L"nCeng_zqw", &CCalPara::nCeng_zqw, Conv::Int},
    {L"JcPara", L"nums_zqw", &CCalPara::nums_zqw, Conv::Int},
    {L"JcPara", L"nCengZaiLi", &CCalPara::nCengZaiLi, Conv::Int},
    {L"JcPara", L"nGrid_Mark_New", &CCalPara::nGrid_Mark_New, Conv::Int},
    {L"DAISAutoPara", L"nCQMark", &CCalPara::nCQMark, Conv::IntTrunc},
    {L"DJAutoPara", L"nSquareCut", &CCalPara::nSquareCut, Conv::Int},
    {L"TJAutoPara", L"nColumnLoad", &CCalPara::nColumnLoad, Conv::IntTrunc},
    {L"CJCALPara", L"nIterationCalMod", &CCalPara::nIterationCalMod, Conv::Int},
    {L"CJCALPara", L"nDaisMode", &CCalPara::nDaisMode, Conv::Int},
    {L"RaftCalPara", L"IFHUIT", &CCalPara::IFHUIT, Conv::IntTrunc},
    {L"RaftCalPara", L"CALMETHOD", &CCalPara::CALMETHOD, Conv::IntTrunc},
    {L"RaftCalPara", L"ITAT", &CCalPara::ITAT, Conv::IntTrunc},
    {L"RaftCalPara", L"rfdj", &CCalPara::rfdj, Conv::IntTrunc},
    {L"RaftCalPara", L"iRFHZRaft", &CCalPara::iRFHZRaft, Conv::IntTrunc},
    {L"RaftCalPara", L"IF_WATERK", &CCalPara::IF_WATERK, Conv::IntTrunc},
    {L"RaftCalPara", L"IF_WATER1", &CCalPara::IF_WATER1, Conv::IntTrunc},
    {L"RaftCalPara", L"JS_ALF", &CCalPara::JS_ALF, Conv::IntTrunc},
    {L"RaftCalPara", L"nDIJITYPE", &CCalPara::nDIJITYPE, Conv::IntTrunc},
    {L"RaftCalPara", L"nKMETHOD", &CCalPara::nKMETHOD, Conv::IntTrunc},
    {L"RaftCalPara", L"nFHBL_TYPE", &CCalPara::nFHBL_TYPE, Conv::IntTrunc},
    {L"RaftCalPara", L"nWALL_MODEL", &CCalPara::nWALL_MODEL, Conv::IntTrunc},
    {L"RaftCalPara", L"nSave_KSoil", &CCalPara::nSave_KSoil, Conv::Int},
    {L"RaftCalPara", L"nBrim_MxMy", &CCalPara::nBrim_MxMy, Conv::Int},
    {L"RaftCalPara", L"nAverageBendingMoment", &CCalPara::nAverageBendingMoment, Conv::Int},
    {L"RaftCalPara", L"m_nAverage_JDWJ", &CCalPara::m_nAverage_JDWJ, Conv::Int},
    {L"RaftCalPara", L"nBeamGuJinEQK", &CCalPara::nBeamGuJinEQK, Conv::Int},
    {L"RaftCalPara", L"nWaterLoad", &CCalPara::nWaterLoad, Conv::Int},
    {L"RaftCalPara", L"m_nNolinearIteration", &CCalPara::m_nNolinearIteration, Conv::IntTrunc},
    {L"RaftCalPara", L"nNonlinearStepNum", &CCalPara::nNonlinearStepNum, Conv::Int},
    {L"RaftCalPara", L"iConvergeMethod", &CCalPara::iConvergeMethod, Conv::Int},
    {L"RaftCalPara", L"nDaisPileFixedBearing", &CCalPara::nDaisPileFixedBearing, Conv::Int},
    {L"Load_XiShu", L"nLiveLoad_Type", &CCalPara::nLiveLoad_Type, Conv::IntTrunc},
    {L"Load_XiShu", L"nColuMxMy_Blp", &CCalPara::nColuMxMy_Blp, Conv::IntTrunc},
};

constexpr DoubleRow kDoubleRows[] = {
    {L"JcPara", L"fk", &CCalPara::fk},
    {L"JcPara", L"amb", &CCalPara::amb},
    {L"JcPara", L"amd", &CCalPara::amd},
    {L"JcPara", L"fk_dd", &CCalPara::fk_dd},
    {L"JcPara", L"gama", &CCalPara::gama},
    {L"JcPara", L"gama0", &CCalPara::gama0},
    {L"JcPara", L"gamare", &CCalPara::gamare},
    {L"JcPara", L"fSoil_GG", &CCalPara::fSoil_GG},
    {L"JcPara", L"Elev_InRoom", &CCalPara::Elev_InRoom},
    {L"JcPara", L"Elev_OutRoom", &CCalPara::Elev_OutRoom},
    {L"JcPara", L"llkw", &CCalPara::llkw},
    {L"JcPara", L"dKZCZLXS", &CCalPara::dKZCZLXS},
    {L"JcPara", L"dKongZhi_Wucha", &CCalPara::dKongZhi_Wucha},
    {L"JcPara", L"dGridH3D", &CCalPara::dGridH3D},
    {L"DJAutoPara", L"pullarea", &CCalPara::pullarea},
    {L"DJAutoPara", L"fJQXS", &CCalPara::fJQXS},
    {L"CJCALPara", L"ZONE", &CCalPara::ZONE},
    {L"CJCALPara", L"ZONE_MDL", &CCalPara::ZONE_MDL},
    {L"CJCALPara", L"fCJXS", &CCalPara::fCJXS},
    {L"CJCALPara", L"fCJXS_MDL", &CCalPara::fCJXS_MDL},
    {L"CJCALPara", L"dPs_c", &CCalPara::dPs_c},
    {L"CJCALPara", L"dRR0", &CCalPara::dRR0},
    {L"CJCALPara", L"dr0", &CCalPara::dr0},
    {L"CJCALPara", L"dr_R", &CCalPara::dr_R},
    {L"RaftCalPara", L"CEHUIT", &CCalPara::CEHUIT},
    {L"RaftCalPara", L"PROPS", &CCalPara::PROPS},
    {L"RaftCalPara", L"Grid_Len", &CCalPara::Grid_Len},
    {L"RaftCalPara", L"cwater", &CCalPara::cwater},
    {L"RaftCalPara", L"cwater_bz", &CCalPara::cwater_bz},
    {L"RaftCalPara", L"HEADWK", &CCalPara::HEADWK},
    {L"RaftCalPara", L"HEADW1", &CCalPara::HEADW1},
    {L"RaftCalPara", L"S_ALF", &CCalPara::S_ALF},
    {L"RaftCalPara", L"S_BETA", &CCalPara::S_BETA},
    {L"RaftCalPara", L"dBetonVolumeWeight", &CCalPara::dBetonVolumeWeight},
    {L"RaftCalPara", L"dWaterVolumeWeight", &CCalPara::dWaterVolumeWeight},
    {L"Load_XiShu", L"fLiveLoad_Blp", &CCalPara::fLiveLoad_Blp},
};

constexpr FloatRow kFloatRows[] = {
    {L"JcPara", L"Safety", &CCalPara::Safety},
    {L"RaftCalPara", L"fHJD_blp", &CCalPara::fHJD_blp},
    {L"RaftCalPara", L"fSOILK", &CCalPara::fSOILK},
    {L"RaftCalPara", L"fPILEK", &CCalPara::fPILEK},
    {L"RaftCalPara", L"fFHBL", &CCalPara::fFHBL},
    {L"RaftCalPara", L"fDEEP_BEAMH", &CCalPara::fDEEP_BEAMH},
    {L"RaftCalPara", L"fMxMyCol_Blp", &CCalPara::fMxMyCol_Blp},
    {L"RaftCalPara", L"m_nFBeamSteelSpace", &CCalPara::m_nFBeamSteelSpace},
};

// Integers read with their range: a value beyond the integers (1e308, ±3e9) is no parameter. It reads
// as 0 and the row is refused (s_refused), where a conversion to int would be undefined.
thread_local bool s_refused = false;
int InRange(double v) {
  // The upper bound is exclusive because 2147483648 is one past the largest int; NaN fails both
  // comparisons and is refused too.
  if (v >= -2147483648.0 && v < 2147483648.0) return static_cast<int>(v);
  s_refused = true;
  return 0;
}
// wcstoll clamps numbers too long for 64 bits, so they still land outside the int range and are
// refused.
int ToInt(const CString& v) { return InRange(static_cast<double>(std::wcstoll(v, nullptr, 10))); }
int ToIntTrunc(const CString& v) { return InRange(std::trunc(_wtof(v))); }
// The detour through float loses digits on purpose of the type: 0.001 is held as about
// 0.00100000005 and equals the typed decimal only after the same rounding.
double ToFloatPrecision(const CString& v) { return static_cast<double>(static_cast<float>(_wtof(v))); }

// "name" followed by a number within [0, count): that number, else -1.
int IndexedKey(std::wstring_view key, std::wstring_view name, int count) {
  if (key.size() <= name.size() || key.substr(0, name.size()) != name) return -1;
  int n = 0;
  for (wchar_t c : key.substr(name.size())) {
    if (c < L'0' || c > L'9') return -1;
    n = n * 10 + (c - L'0');
    // Tested at each digit, which also keeps n from overflowing on a long number. With count 8,
    // "dKL_13" passes at 1 and fails at 13; with count 14 it gives 13.
    if (n >= count) return -1;
  }
  return n;
}

}  // namespace

CCalPara::CCalPara() {
  // Index g holds the strength of grade g + 1. The sizes 8 and 14 are the counts the reader
  // accepts for the two strength sections, so they must change together.
  for (int g = 0; g < 8; ++g) dKL[g] = dKY[g] = GetDefaultRebarFy(g + 1);
  for (int g = 0; g < 14; ++g) GetDefaultRebarFyk(g + 1, &dKL_k[g], &dKY_k[g]);
}

CCalPara::~CCalPara() { m_pDataSource.reset(nullptr); }

// nColuMxMy_Blp holds a choice from 1 to 4, not the factor itself; 0 and other values give the
// neutral factor 1.0.
double CCalPara::GetMomentAmplifyFactor() const {
  switch (nColuMxMy_Blp) {
    case 1: return 1.2;
    case 2: return 1.3;
    case 3: return 1.5;
    case 4: return 1.7;
    default: return 1.0;
  }
}

bool CCalPara::ReadCalParaRow(const CString& strName, const CString& strValue, const CString& strSecName) {
  // The flag outlives a call, so an earlier refusal would otherwise count against this row. A
  // refused row has still stored what 0 stands for, and an unknown key is reported as accepted.
  s_refused = false;
  ReadCalParaValue(strName, strValue, strSecName);
  return !s_refused;
}

void CCalPara::ReadCalParaValue(const CString& strName, const CString& strValue, const CString& strSecName) {
  const std::wstring_view sec(static_cast<const wchar_t*>(strSecName));
  const std::wstring_view key(static_cast<const wchar_t*>(strName));
  // Section and key must both match exactly, case included. A match ends the read, so a key listed
  // in a table never reaches the branches further down.
  for (const IntRow& r : kIntRows)
    if (sec == r.section && key == r.key) {
      this->*r.field = r.conv == Conv::Int ? ToInt(strValue) : ToIntTrunc(strValue);
      return;
    }
  for (const DoubleRow& r : kDoubleRows)
    if (sec == r.section && key == r.key) {
      this->*r.field = _wtof(strValue);
      return;
    }
  for (const FloatRow& r : kFloatRows)
    if (sec == r.section && key == r.key) {
      this->*r.field = static_cast<float>(_wtof(strValue));
      return;
    }

  if (sec == L"JcPara") {
    if (key == L"bSoilCapOption") {
      bSoilCapOption = ToInt(strValue) == 1 ? 1 : 0;
    } else if (key == L"nGrid3D") {
      nGrid3D = ToIntTrunc(strValue);
      // Bit 0 of nCalOption2 mirrors nGrid3D == 1 and the other bits stay: 6 becomes 7 for the
      // value 1 and remains 6 for the value 2.
      nCalOption2 = nGrid3D == 1 ? (nCalOption2 | 1u) : (nCalOption2 & ~1u);
    } else if (key.size() == 6 && key.substr(0, 1) == L"n" && key.substr(2) == L"_zqw" && key[1] >= L'1' && key[1] <= L'9') {
      // "n1_zqw" to "n9_zqw" fill indices 0 to 8, so "n3_zqw" goes to index 2. The length test
      // comes first and guards the access to key[1].
      n_zqw[key[1] - L'1'] = ToInt(strValue);
    }
  } else if (sec == L"RaftCalPara") {
    if (key == L"nColumnWallLoadMode") {
      // Stored inverted: 0 in the row becomes 1 and 1 becomes 0.
      nColumnWallLoadMode = 1 - ToInt(strValue);
    } else if (key == L"m_dNonlinearTol") {
      m_dNonlinearTol = ToFloatPrecision(strValue);
      // Catches zero, negative and unreadable values, and tiny ones such as 1e-60 that the float
      // rounding has already turned into zero.
      if (m_dNonlinearTol < 1e-50) m_dNonlinearTol = 0.001;
    }
  } else if (sec == L"otherparas") {
    // Inverted as well: 0 in the row sets 1, and other numbers set 0.
    if (key == L"rfdb") rfdb = ToInt(strValue) == 0 ? 1 : 0;
  } else if (sec == L"MaterialPara") {
    int k;
    if ((k = IndexedKey(key, L"nBetonLevel", kMaterialKinds)) >= 0) {
      nBetonLevel[k] = ToIntTrunc(strValue);
      // Keeps the fraction that the integer level loses: "32.5" gives level 32 and strength 32.5.
      // ConcreteStrength later compares the two.
      dBetonStrength[k] = _wtof(strValue);
    } else if ((k = IndexedKey(key, L"nSteelLevel", kMaterialKinds)) >= 0) {
      nSteelLevel[k] = ToIntTrunc(strValue);
    } else if ((k = IndexedKey(key, L"nGJLevel", kMaterialKinds)) >= 0) {
      nGJLevel[k] = ToIntTrunc(strValue);
    } else if ((k = IndexedKey(key, L"nBHC", kMaterialKinds)) >= 0) {
      // The conversion stops at the comma, so "50,30" gives 50 here and 30 for the top cover
      // below.
      nBHC[k] = ToIntTrunc(strValue);
      if (k == kRAFT) {
        // "bottom,top"; a missing top cover equals the bottom one
        const int comma = strValue.Find(L',');
        nBHC_Top = comma >= 0 ? ToIntTrunc(strValue.Mid(comma + 1)) : nBHC[k];
      }
    } else if ((k = IndexedKey(key, L"MINGJ", kMaterialKinds)) >= 0 && k != kDAISPILE && k != kPILE) {
      // A row value of 0.15 is stored as the ratio 0.0015, the unit MinRebarRatio compares in.
      // Rows for the two excluded kinds change nothing.
      MINGJ[k] = _wtof(strValue) * 0.01;  // percent
    }
  } else if (sec == L"SteelStrength" || sec == L"SteelStrength_k") {
    const bool design = sec == L"SteelStrength";
    const int count = design ? 8 : 14;
    int g;
    // The number in the key is the array index itself, counted from 0, so "dKL_0" replaces the
    // default the constructor took from grade 1.
    if ((g = IndexedKey(key, L"dKL_", count)) >= 0) {
      (design ? dKL : dKL_k)[g] = static_cast<float>(_wtof(strValue));
    } else if ((g = IndexedKey(key, L"dKY_", count)) >= 0) {
      (design ? dKY : dKY_k)[g] = static_cast<float>(_wtof(strValue));
    }
  } else if (sec == L"StandardOption") {
    if (key == L"EuroConcreteCoef") EuroConcreteCoef = ToFloatPrecision(strValue);
    else if (key == L"UsSoilCapModify") UsSoilCapModify = ToFloatPrecision(strValue);
  } else if (sec == L"DataSource") {
    // Returns before the allocation, so that the data source object exists only once one of its
    // two keys has been read.
    if (key != L"eSourceSFW" && key != L"dwContenSFW") return;
    if (!m_pDataSource) m_pDataSource.reset(new JCData_DataSource());
    if (key == L"eSourceSFW") m_pDataSource->m_eSourceSFW = ToInt(strValue);
    else m_pDataSource->m_dwContenSFW = ToInt(strValue);
  }
}

// The kind indexes both arrays unchecked, so it must lie within the material kinds.
double CCalPara::MinRebarRatio(int kind) const {
  // the larger of the given ratio and the floor of the concrete grade
  const int grade = nBetonLevel[kind];
  // The limits sit just above whole grades, which keeps 35 and 55 in the lower band: 35 gives
  // 0.0025, 40 and 55 give 0.003, 60 gives 0.0035. At grade 40 a given ratio of 0.002 is thus
  // raised to 0.003.
  const double byGrade = grade < 35.01 ? 0.0025 : (grade < 55.01 ? 0.003 : 0.0035);
  return MINGJ[kind] > byGrade ? MINGJ[kind] : byGrade;
}

double CCalPara::ConcreteStrength(int kind) const {
  if (kind < 0 || kind >= kMaterialKinds) return 0.0;
  const double typed = dBetonStrength[kind];
  // The typed strength counts only while its whole part still equals the level. With 32.5 typed
  // and level 32 the result is 32.5; if the level is then set to 40 elsewhere, the stale 32.5 is
  // passed over and 40 returned.
  return static_cast<int>(typed) == nBetonLevel[kind] ? typed : nBetonLevel[kind];
}

double CCalPara::ConcreteOfEdition(int kind, int edition) const {
  // Editions 1 and 2 take the strength with its fraction, the others the whole level: 32.5 against
  // 32 for the same row. A kind out of range gives 0 either way.
  if (edition == 1 || edition == 2) return ConcreteStrength(kind);
  return kind >= 0 && kind < kMaterialKinds ? nBetonLevel[kind] : 0.0;
}

double CCalPara::GetDujiMinRebarRatio() const { return MinRebarRatio(kDJ); }
double CCalPara::GetDaisMinRebarRatio() const { return MinRebarRatio(kDAIS); }

void CCalPara::GetFloorList(CString& text) const {
  text.Empty();
  CString item;
  if (nCeng_zqw) {
    // Capped at 9 because the rows can fill no more than nine floor numbers; a count of zero or
    // less leaves the text empty.
    const int n = nums_zqw < 9 ? nums_zqw : 9;
    for (int i = 0; i < n; ++i) {
      item.Format(L"%d,", n_zqw[i]);
      text += item;
    }
  } else {
    // Without a chosen list every floor from 1 up is named, so three floors give "1,2,3".
    for (int i = 1; i <= nCeng_All; ++i) {
      item.Format(L"%d,", i);
      text += item;
    }
  }
  // Drops the comma after the last number. An appended item has at least two characters, so the
  // test fails only for empty text.
  if (text.GetLength() > 1) text = text.Left(text.GetLength() - 1);
}
