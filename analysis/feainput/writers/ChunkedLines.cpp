#include "feainput/writers/ChunkedLines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string_view>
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

namespace {

// text with every "\n" made "\r\n", into crlf (its room kept).
void WithLineEnds(const std::string& text, std::string& crlf) {
  crlf.clear();
  crlf.reserve(text.size() + text.size() / 16);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t nl = text.find('\n', at);
    if (nl == std::string::npos) {
      crlf.append(text, at);
      break;
    }
    crlf.append(text, at, nl - at);
    crlf += "\r\n";
    at = nl + 1;
  }
}

// Buffers of written pieces, made into again: fresh pages for every piece cost more than the
// making where many threads fault them in at once.
class SpareBuffers {
 public:
  std::string Take() {
    std::lock_guard<std::mutex> hold(m_lock);
    std::string s;
    if (!m_spare.empty()) {
      s = std::move(m_spare.back());
      m_spare.pop_back();
    }
    return s;
  }
  void Give(std::string&& s) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_spare.push_back(std::move(s));
  }

 private:
  std::mutex m_lock;
  std::vector<std::string> m_spare;
};

// out with every "\n" made "\r\n", through a spare buffer.
void WithLineEnds(std::string& out, SpareBuffers& spares) {
  std::string crlf = spares.Take();
  WithLineEnds(out, crlf);
  out.swap(crlf);
  spares.Give(std::move(crlf));
}

// Pieces 0..count-1 made side by side into spare buffers (make(p, out)) and put in their order: a
// thread that makes the next piece to put puts it, and the ready ones after it; the others make on
// meanwhile.
template <class Make, class Put>
void MakeAndPutInOrder(int count, SpareBuffers& spares, const Make& make, const Put& put) {
  std::mutex lock;
  std::vector<std::string> made(static_cast<std::size_t>(count));
  std::vector<char> ready(static_cast<std::size_t>(count), 0);
  int next = 0;  // first piece not put
  bool putting = false;
  RunParallel(count, 1, [&](int p) {
    std::string out = spares.Take();
    make(p, out);
    std::unique_lock<std::mutex> hold(lock);
    made[static_cast<std::size_t>(p)] = std::move(out);
    ready[static_cast<std::size_t>(p)] = 1;
    if (putting) return;
    putting = true;
    while (next < count && ready[static_cast<std::size_t>(next)] != 0) {
      std::string done = std::move(made[static_cast<std::size_t>(next)]);
      hold.unlock();
      put(done);
      spares.Give(std::move(done));
      hold.lock();
      ++next;
    }
    putting = false;
  });
}

}  // namespace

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
  SpareBuffers spares;
  MakeAndPutInOrder(chunks, spares,
                    [&](int c, std::string& out) {
                      fill(out, c);
                      if (target != nullptr) WithLineEnds(out, spares);
                    },
                    [&](const std::string& out) {
                      if (!out.empty()) std::fwrite(out.data(), 1, out.size(), target != nullptr ? target : fp);
                    });
}

HeldLines::HeldLines(FILE* fp) : m_fp(fp) { m_text = open_memstream(&m_buffer, &m_size); }

HeldLines::~HeldLines() {
  if (m_text != nullptr) std::fclose(m_text);
  std::free(m_buffer);
}

void HeldLines::Lines(int count, std::function<void(int, std::string&)> format, int grain) {
  if (m_text == nullptr) {
    WriteLinesInChunks(m_fp, count, format, grain);
    return;
  }
  std::fflush(m_text);
  m_blocks.push_back({m_size, count, std::max(grain, 1), std::move(format)});
}

void HeldLines::WriteOut() {
  if (m_text == nullptr) return;
  std::fflush(m_text);
  const std::string_view text(m_buffer != nullptr ? m_buffer : "", m_size);
  const int threads = ProcessThreadCount();
  // The pieces in their order: text (its end), or a chunk of a block.
  struct Piece {
    std::size_t textEnd = 0;
    int block = -1, first = 0, last = 0;
  };
  std::vector<Piece> pieces;
  std::size_t at = 0;
  for (std::size_t b = 0; b < m_blocks.size(); ++b) {
    const Block& k = m_blocks[b];
    if (k.textEnd > at) pieces.push_back({k.textEnd, -1, 0, 0});
    at = std::max(at, k.textEnd);
    const int grain = threads > 1 ? std::max(k.grain, k.count / (8 * threads)) : k.grain;
    for (int i = 0; i < k.count; i += grain)
      pieces.push_back({0, static_cast<int>(b), i, std::min(k.count, i + grain)});
  }
  if (text.size() > at) pieces.push_back({text.size(), -1, 0, 0});
  FILE* const target = TextModeTarget(m_fp);
  if (target != nullptr) std::fflush(m_fp);
  std::vector<std::size_t> textFrom(pieces.size(), 0);
  for (std::size_t p = 0, from = 0; p < pieces.size(); ++p)
    if (pieces[p].block < 0) {
      textFrom[p] = from;
      from = pieces[p].textEnd;
    }
  SpareBuffers spares;
  // A piece's bytes as the file takes them (with CR LF for a text-mode file).
  auto make = [&](std::size_t p, std::string& out) {
    const Piece& c = pieces[p];
    out.clear();
    if (c.block < 0) {
      out.append(text.substr(textFrom[p], c.textEnd - textFrom[p]));
    } else {
      const Block& k = m_blocks[static_cast<std::size_t>(c.block)];
      for (int i = c.first; i < c.last; ++i) k.format(i, out);
    }
    if (target != nullptr) WithLineEnds(out, spares);
  };
  auto put = [&](const std::string& out) {
    if (!out.empty()) std::fwrite(out.data(), 1, out.size(), target != nullptr ? target : m_fp);
  };
  if (threads < 2 || pieces.size() < 2) {
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      std::string out = spares.Take();
      make(p, out);
      put(out);
      spares.Give(std::move(out));
    }
    return;
  }
  MakeAndPutInOrder(
      static_cast<int>(pieces.size()), spares,
      [&](int p, std::string& out) { make(static_cast<std::size_t>(p), out); }, put);
}
