#pragma once
// Report files of both plug-ins (the analysis's result-folder layer over them: analysis/io/ReportFolder.h
// and analysis/reports/ReportFile.h).
// Report files: created in text mode (CR LF), UTF-8, written beside the target and put in place
// only when whole, shown in Notepad.
#include <cstdio>

#include "classlib/CString.h"

/// A result or report file that could not be written: the caller's line on the command line, and
/// the running command fails.
void FailResultWrite(const CString& line);
/// Number of failed result-file writes so far (a caller compares before and after).
int ResultWriteFailures();

/// Shows a written report in Notepad.
void ShowReportFile(const CString& path);

/// One report file, open for the life of the object (on the stack of the report routine).
class CReportFile {
 public:
  CReportFile() = default;
  ~CReportFile();
  CReportFile(const CReportFile&) = delete;
  CReportFile& operator=(const CReportFile&) = delete;

  /// Starts fileName in the analysis result folder (analysis/io/ReportFolder.cpp); the file is
  /// written beside it and replaces it only when Close finds it whole. False with one printed line
  /// when there is no project folder or the file cannot be created (with the system's reason; the
  /// command fails).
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
