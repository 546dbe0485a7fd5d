// The support reactions of the waterproof-slab analysis ("基础计算及结果输出/FSBSUPPORT.txt") as the
// modeller's checks read them: any file is read whole or refused with its reason and an empty
// table. Nothing may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "precalc/CalcSupport.h"
#include "winapi/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  const std::string file = fuzz::WriteScratch(data, size, "FSBSUPPORT.txt");
  CString error;
  const bool read = ReadFsbSupportFile(CString(fuzz::Win(file).c_str()), &error);
  if (!read && (error.IsEmpty() || g_nFsbSupports != 0)) __builtin_trap();
  if (g_nFsbSupports < 0 || (g_nFsbSupports > 0 && g_pFsbSupports == nullptr)) __builtin_trap();
  volatile double sink = 0;
  for (int i = 0; i < g_nFsbSupports; ++i) sink = sink + g_pFsbSupports[i].x + g_pFsbSupports[i].sumA;
  FreeFsbSupport();
  return 0;
}
