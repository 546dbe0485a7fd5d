#include "feainput/writers/ChunkedLines.h"

#include <algorithm>
#include <cstdarg>
#include <mutex>
#include <vector>

#include "winapi/Threads.h"
#include "winapi/WinCrt.h"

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
  // Chunks of a few microseconds each would have the threads wait on the lock more than they format.
  const int threads = ProcessThreadCount();
  if (threads > 1) grain = std::max(grain, count / (8 * threads));
  const int chunks = (count + grain - 1) / grain;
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
  // A text-mode file takes the chunks with their CR LF made beside the formatting, into the file
  // under it.
  FILE* const target = TextModeTarget(fp);
  if (target != nullptr) std::fflush(fp);
  // Buffers of written chunks are formatted into again: fresh pages for every chunk cost more than
  // the formatting where many threads fault them in at once.
  std::mutex lock;
  std::vector<std::string> spare;
  auto take = [&] {
    std::lock_guard<std::mutex> hold(lock);
    std::string s;
    if (!spare.empty()) {
      s = std::move(spare.back());
      spare.pop_back();
    }
    return s;
  };
  auto lineEnds = [&](std::string& out) {
    if (target == nullptr) return;
    std::string crlf = take();
    crlf.clear();
    crlf.reserve(out.size() + out.size() / 16);
    for (std::size_t at = 0; at < out.size();) {
      const std::size_t nl = out.find('\n', at);
      if (nl == std::string::npos) {
        crlf.append(out, at);
        break;
      }
      crlf.append(out, at, nl - at);
      crlf += "\r\n";
      at = nl + 1;
    }
    out.swap(crlf);
    std::lock_guard<std::mutex> hold(lock);
    spare.push_back(std::move(crlf));
  };
  // A thread that formats the next chunk to write writes it, and the ready ones after it; the
  // others format on meanwhile.
  std::vector<std::string> text(static_cast<std::size_t>(chunks));
  std::vector<char> ready(static_cast<std::size_t>(chunks), 0);
  int next = 0;  // first chunk not written
  bool writing = false;
  RunParallel(chunks, 1, [&](int c) {
    std::string out = take();
    fill(out, c);
    lineEnds(out);
    std::unique_lock<std::mutex> hold(lock);
    text[static_cast<std::size_t>(c)] = std::move(out);
    ready[static_cast<std::size_t>(c)] = 1;
    if (writing) return;
    writing = true;
    while (next < chunks && ready[static_cast<std::size_t>(next)] != 0) {
      std::string done = std::move(text[static_cast<std::size_t>(next)]);
      hold.unlock();
      if (!done.empty()) std::fwrite(done.data(), 1, done.size(), target != nullptr ? target : fp);
      hold.lock();
      spare.push_back(std::move(done));
      ++next;
    }
    writing = false;
  });
}
