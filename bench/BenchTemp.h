#pragma once
// The temporary folder a bench writes its projects under, or a message and nothing when there is none
// (TMPDIR naming a folder that does not exist).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace bench {

inline std::optional<std::filesystem::path> TempFolder(const char* program) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (!error) return folder;
  const char* named = std::getenv("TMPDIR");
  std::fprintf(stderr, "%s: no temporary folder (TMPDIR %s): %s\n", program, named != nullptr ? named : "not set",
               error.message().c_str());
  return std::nullopt;
}

}  // namespace bench
