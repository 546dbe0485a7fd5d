#pragma once
// The host program run as a user would, on a copy of an example project.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/FileBytes.h"

/// Runs "veza args" and returns what it printed; status is its exit code.
inline std::string RunVeza(const std::string& args, int& status) {
  const std::string cmd = VezaBinDir() + "/veza " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return "";
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

/// The built example project of that name.
inline std::filesystem::path ExampleProject(const char* name) {
  return std::filesystem::path(VezaBinDir()).parent_path() / "examples" / name;
}

/// A fresh copy of the built example project at `to`: an older copy removed, the parent folders made.
inline void CopyExample(const std::string& name, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(ExampleProject(name.c_str()), to, std::filesystem::copy_options::recursive);
}

/// Lines of a CR LF text.
inline std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

/// Every file under the folder by its relative path, with its bytes (".log" files only when asked).
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder, bool logs = true) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || (!logs && e.path().extension() == ".log")) continue;
    out[std::filesystem::relative(e.path(), folder).string()] = FileBytes(e.path());
  }
  return out;
}

// N, Mx, My after a case's name in a member book's load table ("  恒载   2544.0  0.0 ..."); empty when the
// book has no such row.
inline std::vector<double> BookLoadRow(const std::string& book, const std::string& name) {
  std::vector<double> v;
  const std::size_t at = book.find("\r\n  " + name + " ");
  if (at == std::string::npos) return v;
  const char* p = book.c_str() + at + 4 + name.size();
  for (int k = 0; k < 3; ++k) {
    char* end = nullptr;
    v.push_back(std::strtod(p, &end));
    p = end;
  }
  return v;
}
