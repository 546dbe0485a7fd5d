/*
 * Lets a test read back what a writer prints to a FILE*: the text gathers in a memory stream,
 * whose buffer and size are current only after the flush in text().
 */
#pragma once
// Captures what a writer puts into a FILE*.
#include <cstdio>
#include <cstdlib>
#include <string>

class MemFile {
 public:
  MemFile() { m_fp = open_memstream(&m_buf, &m_size); }
  ~MemFile() {
    if (m_fp) std::fclose(m_fp);
    // The buffer is the caller's to free, but only once the stream is closed.
    std::free(m_buf);
  }
  MemFile(const MemFile&) = delete;
  MemFile& operator=(const MemFile&) = delete;
  FILE* fp() const { return m_fp; }
  std::string text() {
    std::fflush(m_fp);
    return std::string(m_buf, m_size);
  }

 private:
  char* m_buf = nullptr;
  std::size_t m_size = 0;
  FILE* m_fp = nullptr;
};
