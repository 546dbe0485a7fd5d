#pragma once
// One engine input file, written beside its name and put there whole when closed.
#include <cstdio>

#include "classlib/CString.h"

/// The run never reads a file it did not write: a name holding anything but a plain file (a link
/// planted there, a folder, a read-only file, a file of more names) is refused, a plain one removed,
/// and the new input is written to a temporary of its own that Close renames over the name.
class EngineInputFile {
 public:
  EngineInputFile() = default;
  ~EngineInputFile();  // a file left open was not finished: its temporary goes
  EngineInputFile(const EngineInputFile&) = delete;
  EngineInputFile& operator=(const EngineInputFile&) = delete;

  /// Text mode (CR LF); null when the name is refused or the temporary cannot be made (Failure).
  FILE* Open(const CString& path);
  /// False when a write failed or the file could not be put in place (Failure; nothing at the name).
  bool Close();
  /// "计算输入文件未能写出：<path>：<the system's reason>" (in English: "the analysis input was not
  /// written: <path>: <reason>").
  const CString& Failure() const { return m_failure; }

 private:
  void Fail(const CString& reason);

  FILE* m_fp = nullptr;
  CString m_path, m_temp, m_failure;
};
