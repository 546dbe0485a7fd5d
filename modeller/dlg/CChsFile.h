#pragma once
// Narrow text reports of the plug-in ("\verify.txt"): UTF-8 with CR LF line ends, written through
// the report layer beside their place and put there only when whole.
#include <memory>

#include "classlib/CFile.h"
#include "common/ReportFile.h"

/// A text report file. The texts carry their own "\r\n"; each line end reaches the file as one
/// CR LF (a bare "\n" too).
class CChsFile : public CStdioFile {
 public:
  CChsFile() = default;
  /// Closes the file (puts it in place) when the owner did not.
  ~CChsFile() override;

  /// Creates the report at the path for writing (the flags are those of a created text file);
  /// FALSE with the report layer's one line naming the file when it cannot be created.
  BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  /// Writes the text as UTF-8, line ends as CR LF.
  void WriteString(LPCWSTR lpsz) override;
  /// Puts the written file in place; a write failure is reported by the report layer.
  void Close() override;
  /// Leaves the last report as it was.
  void Abort() override;
  /// Closes and shows the report in Notepad; false when it could not be written whole.
  bool CloseAndShow();

 private:
  std::unique_ptr<CReportFile> m_report;  // while open
};
