#include "loads/LoadZhuHeSettings.h"

#include "winapi/Profile.h"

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
