#pragma once
// A file's bytes in one read: the test programs compile without optimisation, where reading through
// stream iterators costs a call per byte.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// The file's bytes; a file that does not open reads as none.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}
