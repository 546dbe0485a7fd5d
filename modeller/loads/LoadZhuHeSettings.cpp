/*
 * Moves combination settings between section "LoadZhuHe" of a profile file and the factor and
 * switch arrays, caching nothing. The struct functions do the work; the array forms copy to and
 * from them, shifted by one because index 0 of the switches carries the load source. Defaults are
 * kept as text, so a missing key passes through the same conversion as a stored value.
 */
#include "loads/LoadZhuHeSettings.h"

#include "superstructure/QELCad.h"
#include "winapi/Profile.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kSection = L"LoadZhuHe";
constexpr const wchar_t* kSwitchKeys[kLoadKindSwitches] = {L"m_CheckQEL",  L"m_CheckWind",  L"m_CheckEarthquake",
                                                          L"m_CheckRF",   L"m_CheckCrane", L"m_CheckCustom"};
// Paired by index with kSwitchKeys, so a new key needs its default at the same position.
constexpr const wchar_t* kSwitchDefaults[kLoadKindSwitches] = {L"1", L"1", L"1", L"1", L"1", L"0"};

// The size passed is 260, so at most 259 characters and the closing null come back; a longer value
// is cut.
CString ReadText(const CString& path, const wchar_t* key, const wchar_t* def) {
  wchar_t text[261] = {};
  GetPrivateProfileStringW(kSection, key, def, text, 260, path);
  return CString(text);
}

// The default stands in for an absent key only. A present value that does not begin with a number
// converts to 0, and "2abc" gives 2.
int ReadInt(const CString& path, const wchar_t* key, const wchar_t* def) {
  return static_cast<int>(std::wcstol(ReadText(path, key, def), nullptr, 10));
}

void WriteInt(const CString& path, const wchar_t* key, int value) {
  CString text;
  text.Format(L"%d", value);
  WritePrivateProfileStringW(kSection, key, text, path);
}

}  // namespace

// The order of this table ties index i to the key "dBlp" plus i used by the read and write loops.
// i must lie in 0 to kCount - 1; it is not checked here.
double& LoadCombFactors::operator[](int i) {
  double* const f[kCount] = {&dBlp0, &dBlp1, &dBlp2, &dBlp3,  &dBlp4,  &dBlp5,  &dBlp6,
                             &dBlp7, &dBlp8, &dBlp9, &dBlp10, &dBlp11, &dBlp12, &dBlp13};
  return *f[i];
}

// The cast only reuses the table above; the factor is returned by value, so the const object stays
// unchanged.
double LoadCombFactors::operator[](int i) const { return const_cast<LoadCombFactors&>(*this)[i]; }

void ReadCombinationFactors(CString settingsPath, LoadCombFactors& factors) {
  const bool reliability = qelIfActReliabliltyCode() == 1;
  const wchar_t* const defaults[LoadCombFactors::kCount] = {
      L"1.35", reliability ? L"1.3" : L"1.2", reliability ? L"1.5" : L"1.4", L"0.7", L"0.5", L"0.6", L"0.2",
      L"0.5",  L"1.3",                        L"0.5",                        L"0.7", L"0",   L"1.2", reliability ? L"1" : L"-1"};
  for (int i = 0; i < LoadCombFactors::kCount; ++i) {
    CString key;
    key.Format(L"dBlp%d", i);
    factors[i] = std::wcstod(ReadText(settingsPath, key, defaults[i]), nullptr);
  }
}

bool WriteCombinationFactors(CString settingsPath, const LoadCombFactors& factors) {
  for (int i = 0; i < LoadCombFactors::kCount; ++i) {
    CString key, value;
    key.Format(L"dBlp%d", i);
    // Six decimals are kept: 1.35 is stored as 1.350000.
    value.Format(L"%f", factors[i]);
    if (!WritePrivateProfileStringW(kSection, key, value, settingsPath)) return false;
  }
  return true;
}

void ReadCombinationSwitches(CString settingsPath, LoadCombSwitches& switches, LoadCombSwitches& values) {
  for (int i = 0; i < kLoadKindSwitches; ++i) switches[i + 1] = ReadInt(settingsPath, kSwitchKeys[i], kSwitchDefaults[i]);
  CString text = ReadText(settingsPath, L"VALUE", L"1,0,0,0,0");
  // An entry is taken only when its comma is reached, so a closing comma is added to keep the last
  // one. The default "1,0,0,0,0" gives five entries, values[1] = 1 and values[2] to values[5] = 0,
  // while values[6] keeps the 0 set below.
  if (text.IsEmpty() || text[text.GetLength() - 1] != L',') text += L",";
  for (int i = 1; i < LoadCombSwitches::kCount; ++i) values[i] = 0;
  int k = 0, start = 0;
  for (int p = 0; p < text.GetLength() && k < kLoadKindValues; ++p) {
    if (text[p] != L',') continue;
    values[k + 1] = static_cast<int>(std::wcstol(text.Mid(start, p - start), nullptr, 10));
    ++k;
    start = p + 1;
  }
}

int ReadLoadSourceOption(CString settingsPath) { return ReadInt(settingsPath, L"nRadioPm", L"0"); }

void WriteCombinationSettings(CString settingsPath, const LoadCombSwitches& switches, const LoadCombSwitches& values) {
  WriteInt(settingsPath, L"nRadioPm", switches[0]);
  for (int i = 0; i < kLoadKindSwitches; ++i) WriteInt(settingsPath, kSwitchKeys[i], switches[i + 1]);
  CString list;
  list.Format(L"%d,%d,%d,%d,%d,%d", values[1], values[2], values[3], values[4], values[5], values[6]);
  WritePrivateProfileStringW(kSection, L"VALUE", list, settingsPath);
}

void ReadLoadZhuHeFactors(const CString& settingsPath, double factors[kLoadZhuHeFactors]) {
  LoadCombFactors f;
  ReadCombinationFactors(settingsPath, f);
  for (int i = 0; i < kLoadZhuHeFactors; ++i) factors[i] = f[i];
}

void ReadLoadKindSwitches(const CString& settingsPath, int kinds[kLoadKindSwitches], int values[kLoadKindValues]) {
  LoadCombSwitches s, v;
  ReadCombinationSwitches(settingsPath, s, v);
  for (int i = 0; i < kLoadKindSwitches; ++i) kinds[i] = s[i + 1];
  for (int i = 0; i < kLoadKindValues; ++i) values[i] = v[i + 1];
}

void WriteLoadKindSwitches(const CString& settingsPath, const int kinds[kLoadKindSwitches],
                           const int values[kLoadKindValues], int radioPm) {
  LoadCombSwitches s, v;
  s[0] = radioPm;
  for (int i = 0; i < kLoadKindSwitches; ++i) s[i + 1] = kinds[i];
  for (int i = 0; i < kLoadKindValues; ++i) v[i + 1] = values[i];
  WriteCombinationSettings(settingsPath, s, v);
}

int ReadLoadCombinationMode(const CString& settingsPath) { return ReadLoadSourceOption(settingsPath); }
