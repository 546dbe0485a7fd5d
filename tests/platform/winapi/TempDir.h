#pragma once
// A fresh folder under the system's temporary folder, removed with its contents afterwards.
#include <filesystem>
#include <fstream>
#include <string>

#include "winapi/PathMap.h"

#include <cstdlib>
#include <unistd.h>
#include "tests/FileBytes.h"

/// The build's program folder (<build>/bin): VEZA_BIN_DIR, else ../bin beside the test program.
inline std::string VezaBinDir() {
  if (const char* b = std::getenv("VEZA_BIN_DIR")) return b;
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::filesystem::path exe(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0));
  return (exe.parent_path().parent_path() / "bin").string();
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "veza-XXXXXX").string();
    m_path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    for (auto& e : std::filesystem::recursive_directory_iterator(m_path, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  const std::string& native() const { return m_path; }
  /// Windows form of the folder or of a name inside it ("Z:\tmp\veza-x\name").
  std::wstring win(const std::wstring& name = L"") const {
    std::wstring w = ToWindowsPath(m_path);
    return name.empty() ? w : w + L"\\" + name;
  }
  void write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(m_path + "/" + relative).parent_path());
    std::ofstream(m_path + "/" + relative, std::ios::binary) << bytes;
  }
  std::string read(const std::string& relative) const {
    return FileBytes(m_path + "/" + relative);
  }

 private:
  std::string m_path;
};
