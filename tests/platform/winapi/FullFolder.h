#pragma once
// A folder on a full disk: a small file system of its own (tmpfs) mounted on it and filled, so that
// every write into it fails with ENOSPC ("No space left on device") while names can still be made.
// Mounting needs the right to mount; without it the process's file-size limit stands in: writes of
// more than a few bytes then fail with EFBIG ("File too large") everywhere, SIGXFSZ ignored.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

class FullFolder {
 public:
  explicit FullFolder(const std::string& folder) : m_folder(folder) {
    std::filesystem::create_directories(folder);
    m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") == 0;
    if (m_mounted) {
      std::ofstream fill(folder + "/fill", std::ios::binary);
      const std::string block(4096, 'x');
      for (int i = 0; i < 16 && fill; ++i) fill << block;
    }
  }
  ~FullFolder() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    LimitFileSize(false);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  /// Whether the folder itself is full (else LimitFileSize or ShellPrefix stand in).
  bool Mounted() const { return m_mounted; }
  /// The reason a write into the folder fails with.
  std::string Reason() const { return m_mounted ? "No space left on device" : "File too large"; }
  /// Without the mount: this process's writes limited to 512 bytes a file (on), or as before (off).
  void LimitFileSize(bool on) {
    if (m_mounted || on == m_limited) return;
    if (on) {
      ::getrlimit(RLIMIT_FSIZE, &m_saved);
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit small = m_saved;
      small.rlim_cur = 512;
      ::setrlimit(RLIMIT_FSIZE, &small);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    m_limited = on;
  }
  /// Without the mount: the shell's words that limit a program started after them in the same way.
  std::string ShellPrefix() const { return m_mounted ? "" : "trap '' XFSZ; ulimit -f 1; "; }

 private:
  std::string m_folder;
  bool m_mounted = false;
  bool m_limited = false;
  rlimit m_saved{};
};
