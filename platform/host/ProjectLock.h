#pragma once
// One session at a time on a project: an advisory lock on a file beside the model database, held
// for the life of the process (the system releases it when the process ends, a crash too).
#include <string>

namespace veza {

class ProjectLock {
 public:
  ProjectLock() = default;
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;
  ~ProjectLock() { Release(); }

  /// Takes the lock of the project folder; false when another process holds it, with the
  /// refusal naming that process. A folder where no lock file can be made (read only) is worked
  /// on without one: nothing there can be written by this session either; notice then says so
  /// with the system's reason (else it is left empty).
  bool Take(const std::string& folder, std::string& refusal, std::string& notice);
  /// Removes the lock file and lets the lock go.
  void Release();

  static constexpr const char* kFileName = "Dravo_0.MDB.lock";

 private:
  int m_fd = -1;
  std::string m_path;
};

}  // namespace veza
