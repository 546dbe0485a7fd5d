// INI files: reading sections, keys and values of any file, then writing one key, never
// crashes or hangs; a write that reports success leaves the key readable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "winapi/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring file = fuzz::Win(fuzz::WriteScratch(data, size, "fuzz.ini"));
  std::vector<wchar_t> names(4096), keys(4096), value(512);
  GetPrivateProfileStringW(nullptr, nullptr, L"", names.data(), DWORD(names.size()), file.c_str());
  // Every section's keys and their values (the lists end with a double zero).
  int sections = 0;
  for (const wchar_t* s = names.data(); *s && sections < 16; s += std::wcslen(s) + 1, ++sections) {
    GetPrivateProfileStringW(s, nullptr, L"", keys.data(), DWORD(keys.size()), file.c_str());
    int n = 0;
    for (const wchar_t* k = keys.data(); *k && n < 16; k += std::wcslen(k) + 1, ++n) {
      GetPrivateProfileStringW(s, k, L"-", value.data(), DWORD(value.size()), file.c_str());
      GetPrivateProfileIntW(s, k, 7, file.c_str());
    }
  }
  // A tiny buffer: truncation, never an overrun.
  wchar_t small[3];
  GetPrivateProfileStringW(nullptr, nullptr, L"", small, 3, file.c_str());
  GetPrivateProfileStringW(L"Sec", L"Key", L"default", small, 3, file.c_str());

  if (WritePrivateProfileStringW(L"Fuzz", L"Key", L"值=1", file.c_str())) {
    GetPrivateProfileStringW(L"Fuzz", L"Key", L"", value.data(), DWORD(value.size()), file.c_str());
    if (std::wstring(value.data()) != L"值=1") __builtin_trap();
  }
  return 0;
}
