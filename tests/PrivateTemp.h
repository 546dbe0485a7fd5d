#pragma once
// The tests' scratch folder: one folder made by mkdtemp under the temporary folder ($TMPDIR) for the
// process, open to its owner alone, so that no name a test writes there is one another process could
// have planted a link at (as the program writes its own temporaries). Removed with its contents when
// the process that made it ends.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace veza_test {

inline const std::filesystem::path& PrivateTemp() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "veza-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();  // no scratch folder: nothing can be tested
    static const pid_t maker = ::getpid();
    static const std::string made = name;
    std::atexit([] {
      if (::getpid() != maker) return;  // a forked child leaves its parent's folder
      std::error_code ec;
      for (auto& e : std::filesystem::recursive_directory_iterator(made, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
      std::filesystem::remove_all(made, ec);
    });
    return std::filesystem::path(name);
  }();
  return folder;
}

}  // namespace veza_test
