#pragma once
// Report files of the result folder: created in text mode (CR LF), UTF-8, shown in Notepad.
#include <cstdio>

#include "classlib/CString.h"

/// Result folder of the current code edition for reports. Without a project folder of the
/// plug-in, the host's project folder is taken; with neither the folder stays empty.
void GetReportFolder(CString& folder);

/// Whether reports can be written; when no project folder is known prints one line saying
/// so. A command that writes several reports asks this once before the first.
bool CheckReportFolder();

/// Full path of a report file of the result folder ("" without a project folder).
CString GetReportPath(const wchar_t* fileName);

/// Shows a written report in Notepad.
void ShowReportFile(const CString& path);

/// Shows an existing report of the result folder; false when it does not exist.
bool ShowExistingReport(const wchar_t* fileName);

/// One report file, open for the life of the object (on the stack of the report routine).
class CReportFile {
 public:
  CReportFile() = default;
  ~CReportFile();
  CReportFile(const CReportFile&) = delete;
  CReportFile& operator=(const CReportFile&) = delete;

  /// Starts fileName in the result folder; the file is written beside it and replaces it only when
  /// Close finds it whole. False with one printed line when there is no project folder or the file
  /// cannot be created (with the system's reason; the command fails).
  bool Open(const wchar_t* fileName);
  /// Same with a full path.
  bool OpenPath(const CString& path);
  /// The open file for the section writers (null when not open).
  FILE* Fp() const { return m_fp; }
  operator FILE*() const { return m_fp; }
  const CString& Path() const { return m_path; }
  /// Closes the file and puts it in place; false with one printed line naming it and the system's
  /// reason when it could not be written (the command fails and the last report stays).
  bool Close();
  /// Closes and, when the file was written whole, shows it in Notepad.
  bool CloseAndShow();

 private:
  FILE* m_fp = nullptr;
  CString m_path;
  CString m_temp;  // the file being written; renamed over m_path by Close
};
