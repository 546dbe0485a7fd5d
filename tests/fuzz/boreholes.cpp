// The borehole positions of the geological data file, as the modeller reads them to show the
// boreholes. A file either leaves the positions given as they were or gives at most 100000 of
// them, every coordinate finite. Nothing may crash, hang, leak or read out of bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "precalc/BoreholePoints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch(data, size, "geology.txt");
  const std::vector<std::pair<double, double>> before = {{1.5, -2.5}, {3.5, 4.5}, {-5.5, 6.5}};
  std::vector<std::pair<double, double>> points = before;
  ReadBoreholePositions(CString(fuzz::Win(path).c_str()), points);
  if (points != before) {
    if (points.size() > 100000) __builtin_trap();
    for (const auto& [x, y] : points)
      if (!std::isfinite(x) || !std::isfinite(y)) __builtin_trap();
  }
  return 0;
}
