// Lines of many items formatted in chunks on several threads must reach the file in the items' order,
// whatever the chunk edges, and a line longer than the formatting buffer must come whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fea/writers/ChunkedLines.h"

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

}  // namespace chunked_lines_test
