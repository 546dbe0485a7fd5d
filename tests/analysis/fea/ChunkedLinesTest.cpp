// Lines of many items formatted in chunks on several threads must reach the file in the items' order,
// whatever the chunk edges, and a line longer than the formatting buffer must come whole.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "feainput/writers/ChunkedLines.h"
#include "winapi/PathMap.h"
#include "winapi/WinCrt.h"

namespace chunked_lines_test {

namespace {

// Item i: i % 3 lines "i.k", and every 7th item one line of 600 + i characters.
void Item(int i, std::string& out) {
  for (int k = 0; k < i % 3; ++k) AppendF(out, "%d.%d\n", i, k);
  if (i % 7 == 0) AppendF(out, "%s|%d\n", std::string(static_cast<std::size_t>(600 + i), 'x').c_str(), i);
}

std::string Written(int count, int grain) {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* fp = open_memstream(&text, &size);
  WriteLinesInChunks(fp, count, Item, grain);
  std::fclose(fp);
  std::string s(text, size);
  std::free(text);
  return s;
}

}  // namespace

TEST(ChunkedLines, ItemsReachTheFileInOrderAcrossChunkEdges) {
  ::setenv("VEZA_THREADS", "8", 1);
  struct Case {
    int count, grain;
  } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {7, 3}, {200, 3}, {1000, 1}, {1000, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " items, chunks of " + std::to_string(c.grain));
    std::string expected;
    for (int i = 0; i < c.count; ++i) {
      for (int k = 0; k < i % 3; ++k) expected += std::to_string(i) + "." + std::to_string(k) + "\n";
      if (i % 7 == 0) expected += std::string(static_cast<std::size_t>(600 + i), 'x') + "|" + std::to_string(i) + "\n";
    }
    EXPECT_TRUE(Written(c.count, c.grain) == expected);
  }
  ::setenv("VEZA_THREADS", "1", 1);
  EXPECT_TRUE(Written(200, 3) == Written(200, 200));
  ::unsetenv("VEZA_THREADS");
}

// In a text-mode file the chunks' lines end in CR LF as the stream's own lines do, in the order written.
TEST(ChunkedLines, TextModeFileGetsCrLfInOrder) {
  const std::string path = (veza_test::PrivateTemp() / ("chunked-lines-" + std::to_string(::getpid()) + ".dat")).string();
  std::string expected = "head\r\n";
  for (int i = 0; i < 1000; ++i) {
    for (int k = 0; k < i % 3; ++k) expected += std::to_string(i) + "." + std::to_string(k) + "\r\n";
    if (i % 7 == 0) expected += std::string(static_cast<std::size_t>(600 + i), 'x') + "|" + std::to_string(i) + "\r\n";
  }
  expected += "tail\r\n";
  for (const char* threads : {"1", "8"}) {
    ::setenv("VEZA_THREADS", threads, 1);
    FILE* fp = _wfopen(ToWindowsPath(path).c_str(), L"wt");
    ASSERT_NE(fp, nullptr);
    EXPECT_NE(TextModeTarget(fp), nullptr);
    std::fputs("head\n", fp);  // still in the stream's buffer when the chunks come
    WriteLinesInChunks(fp, 1000, Item, 3);
    std::fputs("tail\n", fp);
    std::fclose(fp);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(text.str() == expected) << threads << " threads";
  }
  ::unsetenv("VEZA_THREADS");
  std::remove(path.c_str());
}

// Held text and blocks reach the file in the order written, whatever the threads: the blocks' lines as
// WriteLinesInChunks writes them, between the text before and after each (none between two blocks,
// none at either end), CR LF in a text-mode file.
TEST(ChunkedLines, HeldTextAndBlocksReachTheFileInOrder) {
  const std::string path = (veza_test::PrivateTemp() / ("held-lines-" + std::to_string(::getpid()) + ".dat")).string();
  struct Case {
    const char* before;  // text before the first block
    int first, second;   // the blocks' items
    const char* between;
    const char* after;
  } cases[] = {{"a\nb\n", 1000, 200, "mid\n", "end\n"}, {"", 7, 1000, "", ""}, {"only\n", 0, 0, "", "x\n"}};
  for (const Case& c : cases) {
    std::string expected;
    auto add = [&](const std::string& s) {
      for (char ch : s) expected += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    };
    add(std::string("head\n") + c.before);
    std::string lines;
    for (int i = 0; i < c.first; ++i) Item(i, lines);
    add(lines + c.between);
    lines.clear();
    for (int i = 0; i < c.second; ++i) Item(i + 5, lines);
    add(lines + c.after);
    for (const char* threads : {"1", "8"}) {
      SCOPED_TRACE(std::string(threads) + " threads, blocks of " + std::to_string(c.first) + " and " + std::to_string(c.second));
      ::setenv("VEZA_THREADS", threads, 1);
      FILE* fp = _wfopen(ToWindowsPath(path).c_str(), L"wt");
      ASSERT_NE(fp, nullptr);
      std::fputs("head\n", fp);  // still in the stream's buffer when the held text comes
      {
        HeldLines held(fp);
        std::fputs(c.before, held.Text());
        held.Lines(c.first, Item, 3);
        std::fputs(c.between, held.Text());
        held.Lines(c.second, [](int i, std::string& out) { Item(i + 5, out); }, 128);
        std::fputs(c.after, held.Text());
        held.WriteOut();
      }
      std::fclose(fp);
      std::ifstream in(path, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      EXPECT_TRUE(text.str() == expected);
    }
  }
  ::unsetenv("VEZA_THREADS");
  std::remove(path.c_str());
}

}  // namespace chunked_lines_test
