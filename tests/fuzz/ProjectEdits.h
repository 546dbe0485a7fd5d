#pragma once
// Helpers of the fuzz targets that change a project's files: whole files read and written, a file
// made from another by edits, SQL text run on a database.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "tests/FileBytes.h"

namespace fuzz {

inline std::string ReadBytes(const std::filesystem::path& p) { return FileBytes(p); }

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A file made from base by edits, so that the stored inputs stay short and follow the writers:
/// op byte, 3-byte offset (within the file, little-endian), then by op % 4: 0 overwrite with n bytes,
/// 1 insert n bytes, 2 cut the file there, 3 erase n bytes (n the next byte).
inline std::string ApplyEdits(std::string base, const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  auto next = [&]() -> unsigned { return i < size ? data[i++] : 0u; };
  while (i < size) {
    const unsigned op = next() % 4;
    std::size_t at = next();
    at |= std::size_t(next()) << 8;
    at |= std::size_t(next()) << 16;
    at %= base.size() + 1;
    if (op == 2) {
      base.resize(at);
      continue;
    }
    const std::size_t n = next();
    if (op == 3) {
      base.erase(at, n);
      continue;
    }
    const std::size_t take = std::min(n, size - i);
    const std::string bytes(reinterpret_cast<const char*>(data) + i, take);
    i += take;
    if (op == 0)
      base.replace(at, std::min(take, base.size() - at), bytes);
    else
      base.insert(at, bytes);
  }
  return base;
}

/// Runs SQL text on a database file: no other file is attached or written, and a statement that
/// runs long is stopped.
inline void RunSql(const std::filesystem::path& db, const std::string& sql) {
  std::string lower(sql.c_str());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.find("attach") != std::string::npos || lower.find("vacuum") != std::string::npos) return;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(h);
    return;
  }
  sqlite3_set_authorizer(
      h, [](void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  int steps = 0;
  sqlite3_progress_handler(h, 1000, [](void* n) { return ++*static_cast<int*>(n) > 2000 ? 1 : 0; }, &steps);
  sqlite3_limit(h, SQLITE_LIMIT_LENGTH, 1 << 20);
  sqlite3_exec(h, lower.empty() ? "" : sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(h);
}

}  // namespace fuzz
