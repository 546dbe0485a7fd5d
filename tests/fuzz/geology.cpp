// The geological data file: any file is read into the soil model or refused, never crashes,
// hangs or reads past the data it holds.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "io/CBaseReader.h"
#include "members/pile/CSoilModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring file = fuzz::Win(fuzz::WriteScratch(data, size, "fuzz-geology.txt"));
  CSoilModel soil;
  CSoilModel* before = g_pSoilModel;
  g_pSoilModel = &soil;
  CBaseReader reader;
  reader.ReadGeologyText(CString(file.c_str()));
  g_pSoilModel = before;
  return 0;
}
