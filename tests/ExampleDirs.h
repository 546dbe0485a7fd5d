#pragma once
// The build folder of the test programs, where the example projects and bin/ are.
#include <cstdlib>
#include <filesystem>
#include <string>

/// Parent of VEZA_BIN_DIR, else the working folder.
inline std::string BuildDir() {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  if (!bin) return std::filesystem::current_path().string();
  std::string b = bin;
  return b.substr(0, b.find_last_of('/'));
}
