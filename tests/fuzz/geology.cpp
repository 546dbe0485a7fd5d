// The geological data file: the whole-read check that Geology_Attach and the analysis make, and the
// read into the soil model; any file is refused with a line and a reason or read, never crashes,
// hangs or reads past the data it holds.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "io/CBaseReader.h"
#include "members/pile/CSoilModel.h"
#include "readers/GeologyFileCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring file = fuzz::Win(fuzz::WriteScratch(data, size, "fuzz-geology.txt"));
  for (const bool moduli : {false, true}) {
    GeologyFileFault fault;
    if (!CheckGeologyFileReadsWhole(CString(file.c_str()), &fault, moduli) && fault.reasonEn.IsEmpty()) std::abort();
  }
  CSoilModel soil;
  CSoilModel* before = g_pSoilModel;
  g_pSoilModel = &soil;
  CBaseReader reader;
  reader.ReadGeologyText(CString(file.c_str()));
  g_pSoilModel = before;
  return 0;
}
