#include "dao/CalParaRanges.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "dao/DbRows.h"

namespace dbrows {
namespace {

// Levels are metres about the building's ±0.000 (the parameters dialog's -500 to 500); unit weights
// kN/m³ up to the dialog's limits, and no lighter than 1 kN/m³ (0 or less is no water, concrete or soil);
// switches 0 or 1, a choice its list's numbers. Where the dialog sets no limit the range is what a
// building can hold: sizes not negative, no magnitude beyond any foundation.
std::vector<CalParaRange> MakeRanges() {
  std::vector<CalParaRange> r = {
      {L"RaftCalPara", L"IF_WATERK", true, 0, 1, L""},
      {L"RaftCalPara", L"IF_WATER1", true, 0, 1, L""},
      {L"RaftCalPara", L"HEADWK", false, -500, 500, L"m"},
      {L"RaftCalPara", L"HEADW1", false, -500, 500, L"m"},
      {L"RaftCalPara", L"dWaterVolumeWeight", false, 1, 20, L"kN/m³"},
      {L"RaftCalPara", L"dBetonVolumeWeight", false, 1, 100, L"kN/m³"},
      {L"RaftCalPara", L"nWaterLoad", true, 0, 1, L""},
      {L"RaftCalPara", L"lOwnWeight", true, 0, 1, L""},
      {L"JcPara", L"fSoil_GG", false, 1, 100, L"kN/m³"},  // the general page takes this range
      // The water and nonlinear analysis page's limits.
      {L"RaftCalPara", L"cwater", false, 1, 10, L""},
      {L"RaftCalPara", L"cwater_bz", false, 0.5, 2, L""},
      {L"RaftCalPara", L"iRFHZRaft", false, 0, 1000, L"kN/m²"},
      {L"RaftCalPara", L"nNonlinearStepNum", true, 1, 100, L""},
      {L"RaftCalPara", L"m_nNolinearIteration", true, 1, 200, L""},
      {L"RaftCalPara", L"m_dNonlinearTol", false, 1e-20, 1000, L""},
      // The settlement page's limits (rebound and recompression, the pile tip's share).
      {L"RaftCalPara", L"CEHUIT", false, 0.1, 100, L""},
      {L"RaftCalPara", L"S_ALF", false, 0, 1, L""},
      {L"CJCALPara", L"dPs_c", false, 0, 100, L""},
      {L"CJCALPara", L"dr0", false, 0, 1, L""},
      {L"CJCALPara", L"dRR0", false, 0, 1, L""},
      {L"CJCALPara", L"dr_R", false, 0, 10, L""},
      // The general and bearing pages: the bearing method 0-5, fak (or fd), ηb or ck, ηd or φk, the soils'
      // unit weights, the sand flag or seismic factor, the cover's weight per area, the embedment.
      {L"JcPara", L"istander", true, 0, 5, L""},
      {L"JcPara", L"fk", false, 0, 100000, L"kPa"},
      {L"JcPara", L"amb", false, 0, 10000, L""},
      {L"JcPara", L"amd", false, 0, 10000, L""},
      {L"JcPara", L"gama", false, 0, 100, L"kN/m³"},
      {L"JcPara", L"gama0", false, 0, 100, L"kN/m³"},
      {L"JcPara", L"gamare", false, 0, 10, L""},
      {L"JcPara", L"padd", false, 0, 100000, L"kPa"},
      {L"JcPara", L"fk_dd", false, -500, 1000, L"m"},  // the bearing page takes 0 to 1000
      // Storey numbers and the code choice are read by their whole part.
      {L"JcPara", L"nCengZaiLi", false, 0, 10, L""},
      {L"JcPara", L"dKZCZLXS", false, 0, 10, L""},
      {L"JcPara", L"bSoilCapOption", true, 0, 1, L""},
      {L"JcPara", L"bEntNoChange", true, 0, 1, L""},
      {L"JcPara", L"Elev_InRoom", false, -500, 500, L"m"},
      {L"JcPara", L"Elev_OutRoom", false, -500, 500, L"m"},
      {L"JcPara", L"Safety", false, 0.5, 2, L""},
      {L"JcPara", L"llkw", false, 0, 1.01, L""},
      {L"JcPara", L"nCeng_All", false, 0, 1000, L""},
      {L"JcPara", L"m_lKZGZ", true, 0, 2, L""},
      {L"JcPara", L"m_lKZLEVEL", true, 0, 5, L""},
      {L"JcPara", L"nCeng_zqw", true, 0, 1, L""},
      {L"JcPara", L"nums_zqw", true, 0, 9, L""},
      {L"JcPara", L"nDiv_doorHole", true, 0, 1, L""},
      {L"JcPara", L"nGrid_Mark_New", true, 0, 1, L""},
      {L"JcPara", L"nWaterSlab", true, 0, 1, L""},
      {L"JcPara", L"nGrid3D", true, 0, 1, L""},
      {L"JcPara", L"dGridH3D", false, 0, 10, L"m"},
      {L"JcPara", L"dKongZhi_Wucha", false, 0, 10000, L"mm"},
      {L"JcPara", L"nRead3D", true, 0, 1, L""},
      // Automatic placement of footings, strips and caps (sizes mm, elevations m, ratios %).
      {L"DJAutoPara", L"nDJType", true, 0, 3, L""},
      {L"DJAutoPara", L"hmindj", false, 0, 100000, L"mm"},
      {L"DJAutoPara", L"gbxs", false, 0, 1000, L""},
      {L"DJAutoPara", L"s_b", false, -0.1, 100, L""},
      {L"DJAutoPara", L"bDJCountNetLoad", true, 0, 1, L""},
      {L"DJAutoPara", L"Romin_DJ", false, 0, 100, L"%"},
      {L"DJAutoPara", L"pullarea", false, 0, 1, L""},
      {L"DJAutoPara", L"isBGAbs", true, 0, 1, L""},
      {L"DJAutoPara", L"bg", false, -500, 500, L"m"},
      {L"DJAutoPara", L"nSetType", true, 0, 1, L""},
      {L"DJAutoPara", L"hminJS", true, 0, 100000, L"mm"},
      {L"DJAutoPara", L"fJQXS", false, 0, 100, L""},
      {L"DJAutoPara", L"nSquareCut", true, 0, 1, L""},
      {L"DJAutoPara", L"Auto_Blp", false, 0, 100, L""},
      {L"TJAutoPara", L"nTJType", true, 0, 7, L""},
      {L"TJAutoPara", L"bstone", false, 0, 100000, L"mm"},
      {L"TJAutoPara", L"hstone", false, 0, 100000, L"mm"},
      {L"TJAutoPara", L"topwstone", false, 0, 100000, L"mm"},
      {L"TJAutoPara", L"brickw", false, 0, 10000, L"mm"},
      {L"TJAutoPara", L"brickw2", false, 0, 10000, L"mm"},
      {L"TJAutoPara", L"TJtana", false, 0, 100, L""},
      {L"TJAutoPara", L"Romin_TJ", false, 0, 100, L"%"},
      {L"TJAutoPara", L"isBGAbs", true, 0, 1, L""},
      {L"TJAutoPara", L"bg", false, -500, 500, L"m"},
      {L"TJAutoPara", L"nColumnLoad", true, 0, 1, L""},
      // Pile spacing and edge distance: mm when positive, minus a multiple of the pile diameter when negative.
      {L"DAISAutoPara", L"pilezj", false, -1000, 100000, L""},
      {L"DAISAutoPara", L"pilebj", false, -1000, 100000, L""},
      {L"DAISAutoPara", L"moddais", false, 0, 10000, L"mm"},
      {L"DAISAutoPara", L"daisshape", true, 0, 1, L""},
      {L"DAISAutoPara", L"daismeans", true, 0, 1, L""},
      {L"DAISAutoPara", L"daisstep", true, 0, 10, L""},
      {L"DAISAutoPara", L"daish", true, 0, 100000, L"mm"},
      {L"DAISAutoPara", L"pilelen", false, 0, 1000, L"m"},
      {L"DAISAutoPara", L"bDJCountNetLoad", true, 0, 1, L""},
      {L"DAISAutoPara", L"isBGAbs", true, 0, 1, L""},
      {L"DAISAutoPara", L"bgdais", false, -500, 500, L"m"},
      {L"DAISAutoPara", L"hminCT", false, 0, 100000, L"mm"},
      {L"DAISAutoPara", L"nCQMark", true, 0, 1, L""},
      {L"DAISAutoPara", L"Auto_Blp", false, 0, 100, L""},
      {L"DAISCALPara", L"CD_RAT", false, 0, 100, L"%"},
      {L"DAISCALPara", L"IFHGB", true, 0, 1, L""},
      {L"DAISCALPara", L"IFFORC", true, 0, 1, L""},
      {L"DAISCALPara", L"IFCDLJ", true, 0, 1, L""},
      {L"DAISCALPara", L"JGJ_Z", true, 0, 6, L""},
      // Settlement: the footing method 1 or 4 (0 unset), the pile method 1-6, ranges in m, factors.
      {L"CJCALPara", L"JGJ", true, 0, 4, L""},
      {L"CJCALPara", L"JGJ_Z", true, 0, 6, L""},
      {L"CJCALPara", L"m_nIFHJ", true, 0, 1, L""},
      {L"CJCALPara", L"ZONE", false, -1, 10000, L"m"},
      {L"CJCALPara", L"fCJXS", false, 0, 100, L""},
      {L"CJCALPara", L"fCJXS_DJ", false, 0, 100, L""},
      {L"CJCALPara", L"fCJXS_CT", false, 0, 100, L""},
      {L"CJCALPara", L"fCJXS_BM", false, 0, 100, L""},
      {L"CJCALPara", L"fCJXS_TJ", false, 0, 100, L""},
      {L"CJCALPara", L"IF_IFHJ", true, 0, 1, L""},
      {L"CJCALPara", L"BLP_IFHJ", false, 0, 100, L""},
      {L"CJCALPara", L"nDaisMode", true, 0, 1, L""},
      {L"CJCALPara", L"nIterationCalMod", true, 0, 1, L""},
      {L"CJCALPara", L"nIterationNums", true, 0, 10000, L""},
      {L"CJCALPara", L"dIterationError", false, 0, 1000, L""},
      // The Mindlin range has no limit on the page (a negative one is taken there).
      {L"CJCALPara", L"ZONE_MDL", false, -100, 100, L""},
      {L"CJCALPara", L"fCJXS_MDL", false, 0, 100, L""},
      // The raft and elastic-foundation page: choices by their lists, shares 0-1, stiffness by the dialog.
      {L"RaftCalPara", L"ITAT", true, 0, 1, L""},
      {L"RaftCalPara", L"rfdj", true, 0, 10, L""},
      {L"RaftCalPara", L"PROPS", false, 0, 1, L""},
      {L"RaftCalPara", L"Grid_Len", false, 0.01, 100, L"m"},
      {L"RaftCalPara", L"IFHUIT", true, 0, 1, L""},
      {L"RaftCalPara", L"JS_ALF", true, 0, 1, L""},
      {L"RaftCalPara", L"fHJD_blp", false, 0, 1.01, L""},
      {L"RaftCalPara", L"CALMETHOD", true, 0, 2, L""},
      {L"RaftCalPara", L"S_BETA", false, 0, 1, L""},
      {L"RaftCalPara", L"nDIJITYPE", true, 0, 3, L""},
      {L"RaftCalPara", L"nKMETHOD", true, 0, 1, L""},
      {L"RaftCalPara", L"fSOILK", false, 0, 1e9, L"kN/m³"},
      {L"RaftCalPara", L"fPILEK", false, 0, 1e10, L"kN/m"},
      {L"RaftCalPara", L"nFHBL_TYPE", true, 0, 1, L""},
      {L"RaftCalPara", L"fFHBL", false, 0, 1, L""},
      {L"RaftCalPara", L"nWALL_MODEL", true, 0, 1, L""},
      {L"RaftCalPara", L"fDEEP_BEAMH", false, 0, 1000, L"m"},
      {L"RaftCalPara", L"fMxMyCol_Blp", false, 0, 1, L""},
      {L"RaftCalPara", L"nSave_KSoil", true, 0, 1, L""},
      {L"RaftCalPara", L"nBrim_MxMy", true, 0, 1, L""},
      {L"RaftCalPara", L"nAverageBendingMoment", true, 0, 1, L""},
      {L"RaftCalPara", L"m_nAverage_JDWJ", true, 0, 100, L""},
      {L"RaftCalPara", L"nBeamGuJinEQK", true, 0, 5, L""},
      {L"RaftCalPara", L"m_nEquivalentNode", true, 0, 1, L""},
      {L"RaftCalPara", L"m_nFBeamSteelSpace", false, 0, 10000, L"mm"},
      {L"RaftCalPara", L"nDaisPileFixedBearing", true, 0, 1, L""},
      {L"RaftCalPara", L"nBaseLoadTopWaterMerge", true, 0, 1, L""},
      {L"RaftCalPara", L"nColumnWallLoadMode", true, 0, 1, L""},
      {L"RaftCalPara", L"iConvergeMethod", true, 0, 7, L""},
      // Held inverted: 0 gives 1, any other whole number 0.
      {L"otherparas", L"rfdb", true, -2147483648.0, 2147483647.0, L""},
      // Live-load factors and the seismic column-moment amplification 0-4.
      {L"Load_XiShu", L"nLiveLoad_Type", true, 0, 1, L""},
      {L"Load_XiShu", L"fLiveLoad_Blp", false, 0, 10, L""},
      {L"Load_XiShu", L"nColuMxMy_Blp", true, 0, 4, L""},
      {L"PileSetPara", L"nPileNumsType", true, 0, 10, L""},
      {L"PileSetPara", L"nSect_Pile", true, -1, 1000, L""},
      {L"PileSetPara", L"GBZC", false, 0, 100, L""},
      {L"StandardOption", L"EuroCombEquation", true, 0, 10, L""},
      {L"StandardOption", L"EuroConcreteCoef", false, 0, 10, L""},
      {L"StandardOption", L"EuropeMethod", true, 0, 10, L""},
      {L"StandardOption", L"UsSoilCapModify", false, 0, 10, L""},
      {L"DataSource", L"eSourceSFW", true, 0, 1000, L""},
      {L"DataSource", L"dwContenSFW", true, 0, 4294967295.0, L""},
      {L"LoadZhuHe", L"CodeType", true, 0, 2, L""},
      {L"MaterialEdition", L"CodeType", true, 0, 2, L""},
  };
  // Names with a number: the storeys 1-9, the live-load factors 1-6, the strength tables, the eight
  // material groups (concrete grade or fck/fc' N/mm², bar grades 1-14, -1 and 0 unset, ratios %) of the
  // model and of each edition's kept table.
  static const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> n;
    for (int k = 1; k <= 9; ++k) n.push_back(L"n" + std::to_wstring(k) + L"_zqw");
    for (int k = 1; k <= 6; ++k) n.push_back(L"fLiveLoad_Blp_" + std::to_wstring(k));
    for (int k = 0; k < 14; ++k)
      for (const wchar_t* f : {L"dKL_", L"dKY_", L"nSteelLevel_"}) n.push_back(f + std::to_wstring(k));
    for (int k = 0; k < 8; ++k)
      for (const wchar_t* f : {L"nBetonLevel", L"nSteelLevel", L"nGJLevel", L"MINGJ"}) n.push_back(f + std::to_wstring(k));
    return n;
  }();
  std::size_t at = 0;
  for (int k = 1; k <= 9; ++k) r.push_back({L"JcPara", names[at++].c_str(), true, 0, 1000, L""});
  for (int k = 1; k <= 6; ++k) r.push_back({L"Load_XiShu", names[at++].c_str(), false, 0, 10, L""});
  for (int k = 0; k < 14; ++k)
    for (const wchar_t* section : {L"SteelStrength", L"SteelStrength_k"}) {
      if (k >= 8 && std::wcscmp(section, L"SteelStrength") == 0) continue;  // design strengths of grades 1-8 only
      const std::size_t i = at + 3 * static_cast<std::size_t>(k);
      r.push_back({section, names[i].c_str(), false, 0, 10000, L"N/mm²"});
      r.push_back({section, names[i + 1].c_str(), false, 0, 10000, L"N/mm²"});
      r.push_back({section, names[i + 2].c_str(), true, 0, 14, L""});
    }
  at += 3 * 14;
  for (int k = 0; k < 8; ++k, at += 4)
    for (const wchar_t* section : {L"MaterialPara", L"MaterialPara_GB", L"MaterialPara_EU", L"MaterialPara_US"}) {
      r.push_back({section, names[at].c_str(), false, 0, 200, L"N/mm²"});
      r.push_back({section, names[at + 1].c_str(), true, -1, 14, L""});
      r.push_back({section, names[at + 2].c_str(), true, -1, 14, L""});
      r.push_back({section, names[at + 3].c_str(), false, 0, 100, L"%"});
    }
  return r;
}

const std::vector<CalParaRange>& Ranges() {
  static const std::vector<CalParaRange> ranges = MakeRanges();
  return ranges;
}

bool Same(const wchar_t* a, const wchar_t* b) {
  for (; *a != 0 && *b != 0; ++a, ++b)
    if (std::towlower(*a) != std::towlower(*b)) return false;
  return *a == *b;
}

CString Figure(double v) {
  CString s;
  s.Format(L"%.15g", v);
  return s;
}

}  // namespace

const wchar_t* RefusedFor(RangeUse use) {
  return use == RangeUse::kSave ? InLanguage(L"未保存", L"not saved") : InLanguage(L"未读取", L"not read");
}

const CalParaRange* FindCalParaRange(const wchar_t* section, const wchar_t* name) {
  if (section == nullptr || name == nullptr) return nullptr;
  for (const CalParaRange& r : Ranges())
    if (Same(r.section, section) && Same(r.name, name)) return &r;
  return nullptr;
}

bool CalParaValueWithin(const wchar_t* section, const wchar_t* name, const CString& value, CString* reason,
                        RangeUse use) {
  const CalParaRange* r = FindCalParaRange(section, name);
  if (r == nullptr) return true;
  const wchar_t* text = value.GetString();
  while (std::iswspace(*text)) ++text;
  wchar_t* end = nullptr;
  const double v = *text != 0 ? std::wcstod(text, &end) : 0.0;
  bool ok = end != nullptr && end != text;
  if (ok)
    while (std::iswspace(*end)) ++end;
  ok = ok && *end == 0 && std::isfinite(v) && v >= r->lo && v <= r->hi && (!r->integer || v == std::trunc(v));
  if (ok) return true;
  if (reason != nullptr) {
    if (r->integer)
      reason->Format(InLanguage(L"(参数%s/%s)的值\"%s\"不是%s至%s之间的整数，%s",
                                L"(parameter %s/%s) holds \"%s\", not a whole number from %s to %s: %s"),
                     r->section, r->name, value.GetString(), Figure(r->lo).GetString(), Figure(r->hi).GetString(),
                     RefusedFor(use));
    else
      reason->Format(InLanguage(L"(参数%s/%s)的值\"%s\"不是%s至%s%s之间的数，%s",
                                L"(parameter %s/%s) holds \"%s\", not a number from %s to %s%s: %s"),
                     r->section, r->name, value.GetString(), Figure(r->lo).GetString(), Figure(r->hi).GetString(),
                     (CString(r->unit[0] != 0 ? L" " : L"") + r->unit).GetString(), RefusedFor(use));
  }
  return false;
}

CString CalParaRefusal(long id, const CString& reason) { return CellText(L"CalPara", id, L"strValue", reason); }

}  // namespace dbrows
