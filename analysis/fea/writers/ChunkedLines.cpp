/*
 * Builds text in strings and writes numbered lines to a file in index order, while several threads
 * do the formatting. Lines are grouped into chunks and chunks into waves. Each parallel round
 * formats one wave and writes the one before it, so two sets of strings are swapped between
 * rounds. The format callback may run on several threads at once and should append only to the
 * string it is given.
 */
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
  // The first vsnprintf uses up args, so a second pass needs its own copy.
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
    // Room for the terminating zero, which is cut off again below.
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

void WriteLinesInChunks(FILE* fp, int count, const std::function<void(int, std::string&)>& format, int grain) {
  if (count <= 0) return;
  grain = std::max(grain, 1);
  // Rounded up: 10 lines at grain 4 make 3 chunks, the last with 2 lines.
  const int chunks = (count + grain - 1) / grain;
  const int threads = ProcessThreadCount();
  auto fill = [&](std::string& out, int c) {
    out.clear();
    for (int i = c * grain, end = std::min(count, (c + 1) * grain); i < end; ++i) format(i, out);
  };
  auto put = [&](const std::string& out) {
    if (!out.empty()) std::fwrite(out.data(), 1, out.size(), fp);
  };
  if (chunks < 2 || threads < 2) {
    std::string out;
    for (int c = 0; c < chunks; ++c) {
      fill(out, c);
      put(out);
    }
    return;
  }
  // A wave of chunks is formatted while one thread writes the wave before it.
  const int wave = 8 * threads;
  std::vector<std::string> text(static_cast<std::size_t>(wave)), written(static_cast<std::size_t>(wave));
  int done = 0;  // chunks of `written` still to write
  // Runs one round past the last chunk to write what is left. With a wave of 16 and 20 chunks:
  // format 16, then write 16 while formatting 4, then write 4.
  for (int first = 0; first < chunks || done > 0; first += wave) {
    const int n = std::max(0, std::min(wave, chunks - first));
    const int writer = done > 0 ? 1 : 0;  // index 0 writes, so that it starts first
    RunParallel(n + writer, 1, [&](int k) {
      if (k < writer) {
        for (int j = 0; j < done; ++j) put(written[static_cast<std::size_t>(j)]);
        return;
      }
      fill(text[static_cast<std::size_t>(k - writer)], first + k - writer);
    });
    text.swap(written);
    done = n;
  }
}
