#include "fea/writers/ChunkedLines.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "winapi/Threads.h"

void AppendF(std::string& out, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(n));
  } else {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

void WriteLinesInChunks(FILE* fp, int count, const std::function<void(int, std::string&)>& format, int grain) {
  if (count <= 0) return;
  grain = std::max(grain, 1);
  const int chunks = (count + grain - 1) / grain;
  const int threads = ProcessThreadCount();
  const int wave = chunks < 2 || threads < 2 ? 1 : 8 * threads;
  std::vector<std::string> text(static_cast<std::size_t>(wave));
  for (int first = 0; first < chunks; first += wave) {
    const int n = std::min(wave, chunks - first);
    auto one = [&](int k) {
      std::string& out = text[static_cast<std::size_t>(k)];
      out.clear();
      const int c = first + k;
      for (int i = c * grain, end = std::min(count, (c + 1) * grain); i < end; ++i) format(i, out);
    };
    if (n == 1)
      one(0);
    else
      RunParallel(n, 1, one);
    for (int k = 0; k < n; ++k) {
      const std::string& out = text[static_cast<std::size_t>(k)];
      if (!out.empty()) std::fwrite(out.data(), 1, out.size(), fp);
    }
  }
}
