#pragma once
// Engine input lines of many items formatted side by side and written in their order.

#include <charconv>
#include <cstdio>
#include <functional>
#include <string>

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
