#include "dao/CalParaRanges.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "dao/DbRows.h"

namespace dbrows {
namespace {

// Levels are metres about the building's ±0.000 (the parameters dialog's -500 to 500); unit weights
// kN/m³ up to the dialog's limits, and no lighter than 1 kN/m³ (0 or less is no water, concrete or soil);
// switches 0 or 1.
constexpr CalParaRange kRanges[] = {
    {L"RaftCalPara", L"IF_WATERK", true, 0, 1, L""},
    {L"RaftCalPara", L"IF_WATER1", true, 0, 1, L""},
    {L"RaftCalPara", L"HEADWK", false, -500, 500, L"m"},
    {L"RaftCalPara", L"HEADW1", false, -500, 500, L"m"},
    {L"RaftCalPara", L"dWaterVolumeWeight", false, 1, 20, L"kN/m³"},
    {L"RaftCalPara", L"dBetonVolumeWeight", false, 1, 100, L"kN/m³"},
    {L"RaftCalPara", L"nWaterLoad", true, 0, 1, L""},
    {L"RaftCalPara", L"lOwnWeight", true, 0, 1, L""},
    {L"JcPara", L"fSoil_GG", false, 1, 100, L"kN/m³"},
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
};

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

const CalParaRange* FindCalParaRange(const wchar_t* section, const wchar_t* name) {
  if (section == nullptr || name == nullptr) return nullptr;
  for (const CalParaRange& r : kRanges)
    if (Same(r.section, section) && Same(r.name, name)) return &r;
  return nullptr;
}

bool CalParaValueWithin(const wchar_t* section, const wchar_t* name, const CString& value, CString* reason) {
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
      reason->Format(InLanguage(L"(参数%s/%s)的值\"%s\"不是%s至%s之间的整数，未读取",
                                L"(parameter %s/%s) holds \"%s\", not a whole number from %s to %s: not read"),
                     r->section, r->name, value.GetString(), Figure(r->lo).GetString(), Figure(r->hi).GetString());
    else
      reason->Format(InLanguage(L"(参数%s/%s)的值\"%s\"不是%s至%s%s之间的数，未读取",
                                L"(parameter %s/%s) holds \"%s\", not a number from %s to %s%s: not read"),
                     r->section, r->name, value.GetString(), Figure(r->lo).GetString(), Figure(r->hi).GetString(),
                     (CString(r->unit[0] != 0 ? L" " : L"") + r->unit).GetString());
  }
  return false;
}

CString CalParaRefusal(long id, const CString& reason) { return CellText(L"CalPara", id, L"strValue", reason); }

}  // namespace dbrows
