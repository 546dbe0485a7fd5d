// The superstructure's base nodes of walls and columns ("spretobase.dat"), read as the engine input
// of the waterproof slab reads them: any file is read, its records in file order. Nothing may
// crash, leak or read out of bounds, and every record read holds a finite plan position.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "winapi/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  const std::string file = fuzz::WriteScratch(data, size, "spretobase.dat");
  std::vector<BaseNodeRecord> records;
  ReadBaseNodeFile(CString(fuzz::Win(file).c_str()), records);
  for (const BaseNodeRecord& r : records)
    if (!std::isfinite(r.x) || !std::isfinite(r.y)) __builtin_trap();
  return 0;
}
