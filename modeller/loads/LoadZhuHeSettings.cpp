#include "loads/LoadZhuHeSettings.h"

#include "winapi/Profile.h"

#include <cstdio>
#include <cwchar>

void ReadLoadZhuHeFactors(const CString& settingsPath, double factors[kLoadZhuHeFactors]) {
  static const wchar_t* const kDefaults[kLoadZhuHeFactors] = {L"1.35", L"1.2", L"1.4", L"0.7", L"0.5", L"0.6", L"0.2",
                                                             L"0.5",  L"1.3", L"0.5", L"0.7", L"0",   L"1.2", L"1"};
  for (int i = 0; i < kLoadZhuHeFactors; ++i) {
    CString key;
    key.Format(L"dBlp%d", i);
    wchar_t text[261] = {};
    GetPrivateProfileStringW(L"LoadZhuHe", key, kDefaults[i], text, 260, settingsPath);
    factors[i] = std::wcstod(text, nullptr);
  }
}

namespace {

constexpr const wchar_t* kSection = L"LoadZhuHe";
constexpr const wchar_t* kSwitchKeys[kLoadKindSwitches] = {L"m_CheckQEL",  L"m_CheckWind",  L"m_CheckEarthquake",
                                                          L"m_CheckRF",   L"m_CheckCrane", L"m_CheckCustom"};

int ReadInt(const CString& path, const wchar_t* key, const wchar_t* def) {
  wchar_t text[261] = {};
  GetPrivateProfileStringW(kSection, key, def, text, 260, path);
  return static_cast<int>(std::wcstol(text, nullptr, 10));
}

void WriteInt(const CString& path, const wchar_t* key, int value) {
  CString text;
  text.Format(L"%d", value);
  WritePrivateProfileStringW(kSection, key, text, path);
}

}  // namespace

void ReadLoadKindSwitches(const CString& settingsPath, int kinds[kLoadKindSwitches], int values[kLoadKindValues]) {
  for (int i = 0; i < kLoadKindSwitches; ++i) kinds[i] = ReadInt(settingsPath, kSwitchKeys[i], i == 0 ? L"1" : L"0");
  wchar_t text[261] = {};
  GetPrivateProfileStringW(kSection, L"VALUE", L"1,0,0,0,0", text, 260, settingsPath);
  const int defaults[kLoadKindValues] = {1, 0, 0, 0, 0};
  const wchar_t* p = text;
  for (int i = 0; i < kLoadKindValues; ++i) {
    wchar_t* end = nullptr;
    const long v = std::wcstol(p, &end, 10);
    values[i] = end == p ? defaults[i] : static_cast<int>(v);
    p = *end == L',' ? end + 1 : end;
  }
}

void WriteLoadKindSwitches(const CString& settingsPath, const int kinds[kLoadKindSwitches],
                           const int values[kLoadKindValues], int radioPm) {
  for (int i = 0; i < kLoadKindSwitches; ++i) WriteInt(settingsPath, kSwitchKeys[i], kinds[i]);
  CString list;
  list.Format(L"%d,%d,%d,%d,%d", values[0], values[1], values[2], values[3], values[4]);
  WritePrivateProfileStringW(kSection, L"VALUE", list, settingsPath);
  WriteInt(settingsPath, L"nRadioPm", radioPm);
}

int ReadLoadCombinationMode(const CString& settingsPath) { return ReadInt(settingsPath, L"nRadioPm", L"0"); }
