#include "host/ProjectLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace veza {

namespace {

// The holder's command line as the system shows it, the arguments joined by spaces.
std::string CommandLineOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!line.empty() && line.back() == '\0') line.pop_back();
  for (char& c : line)
    if (c == '\0') c = ' ';
  if (line.size() > 300) line = line.substr(0, 300) + "...";
  return line;
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

bool ProjectLock::Take(const std::string& folder, std::string& refusal, std::string& notice) {
  Release();
  notice.clear();
  const std::string path = folder + "/" + kFileName;
  // A holder may remove the file between another's open and lock: the lock is then on a file no
  // longer named, and the name is opened again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      const int e = errno;
      if (e == ELOOP) {
        refusal = "veza: the lock file " + path + " is a symbolic link: nothing was run";
        return false;
      }
      // No lock file can be made here (a read-only folder): the run goes on and says so.
      notice = "veza: the project " + folder + " is worked on without its lock (" + path + ": " + std::strerror(e) +
               ")";
      return true;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &lock) == 0) {
      if (!SameFile(fd, path)) {
        ::close(fd);
        continue;
      }
      m_fd = fd;
      m_path = path;
      const std::string text = std::to_string(::getpid()) + "\n";
      // The holder's number for a person who looks (the refusal asks the system).
      if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        (void)written;
      }
      return true;
    }
    const int error = errno;
    if (error != EACCES && error != EAGAIN) {  // a file system without locks
      ::close(fd);
      return true;
    }
    struct flock holder {};
    holder.l_type = F_WRLCK;
    holder.l_whence = SEEK_SET;
    const bool known = ::fcntl(fd, F_GETLK, &holder) == 0;
    ::close(fd);
    if (known && holder.l_type == F_UNLCK) continue;  // let go meanwhile
    std::ostringstream s;
    s << "veza: the project " << folder << " is in use by another session";
    if (known && holder.l_pid > 0) {
      s << ": process " << holder.l_pid;
      const std::string line = CommandLineOf(holder.l_pid);
      if (!line.empty()) s << " (" << line << ")";
    }
    s << "; nothing was run, run again when it has ended";
    refusal = s.str();
    return false;
  }
  refusal = "veza: the lock file " + path + " could not be taken: nothing was run";
  return false;
}

void ProjectLock::Release() {
  if (m_fd < 0) return;
  if (SameFile(m_fd, m_path)) ::unlink(m_path.c_str());
  ::close(m_fd);
  m_fd = -1;
  m_path.clear();
}

}  // namespace veza
