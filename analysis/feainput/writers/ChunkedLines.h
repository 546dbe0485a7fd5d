#pragma once
// Engine input lines of many items formatted side by side and written in their order.

#include <charconv>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

/// printf into the end of out.
void AppendF(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// "%d" of v into the end of out.
inline void AppendInt(std::string& out, int v) {
  char text[16];
  out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

/// Writes the lines of items 0 .. count-1 to fp: format(i, out) appends item i's text to out. Chunks of
/// `grain` items or more (an eighth of a thread's share at least) are formatted on the process's
/// threads and written, each as soon as those before it are, in order, so the file holds the same bytes
/// as formatting the items in turn. format must only read what other items' formats read.
void WriteLinesInChunks(FILE* fp, int count, const std::function<void(int, std::string&)>& format,
                        int grain = 128);

/// Engine input held back and written to a file at once: text written to Text() in turn, and blocks of
/// lines in between whose chunks are formatted on the process's threads side by side with those of
/// every other block, each written as soon as all before it are. The file gets the same bytes as the
/// text and the blocks written in their order. Formats must only read what the others read.
class HeldLines {
 public:
  explicit HeldLines(FILE* fp);
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;
  ~HeldLines();

  /// The stream the text goes to (fp itself when no memory stream could be made: all written at once).
  FILE* Text() const { return m_text != nullptr ? m_text : m_fp; }
  /// Lines of items 0 .. count-1 after the text so far, as WriteLinesInChunks writes them.
  void Lines(int count, std::function<void(int, std::string&)> format, int grain = 128);
  /// Everything held to the file, in order.
  void WriteOut();

 private:
  struct Block {
    std::size_t textEnd;  // text before it, in bytes of the memory stream
    int count, grain;
    std::function<void(int, std::string&)> format;
  };
  FILE* m_fp;
  FILE* m_text = nullptr;
  char* m_buffer = nullptr;
  std::size_t m_size = 0;
  std::vector<Block> m_blocks;
};
