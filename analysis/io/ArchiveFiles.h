#pragma once
// Binary archives of the result folder: opening, closing and reporting for their writers and readers.
#include <functional>
#include <string>
#include <vector>

#include "classlib/ArchiveChecks.h"
#include "classlib/CArchive.h"
#include "classlib/CString.h"
#include "common/ReportFile.h"
#include "model/ArchiveValue.h"

/// Format date written by every archive writer and passed to the element records.
constexpr int kArchiveVersion = 20191230;

/// Result folder\name; empty without a project.
CString ResultArchivePath(const wchar_t* name);
/// folder\name; empty when folder is empty.
CString ResultArchivePath(const CString& folder, const wchar_t* name);

/// Name of the check file written beside an archive that takes one ("dravo.result" →
/// "dravo.result.crc": "CRC-32 <8 hex digits> <size in bytes>"); null for an archive without one.
const wchar_t* ResultArchiveCheckName(const wchar_t* name);

/// Writes result folder\name through a 64 KiB storing archive, whole or not at all (a
/// temporary file beside it, renamed over it when complete; on more than one thread written by a
/// thread of its own as the archive is stored): 1 written; 0 when there is no project
/// (nothing reported); -1 when the file cannot be written (ReportWriteFailure; the last file stays).
int StoreResultArchive(const wchar_t* name, const std::function<void(CArchive&)>& body);
/// The same into the result folder given (0 when it is empty).
int StoreResultArchive(const CString& folder, const wchar_t* name, const std::function<void(CArchive&)>& body);

/// Archives written complete beside their files and put in place later, so that the archives of one
/// save can be written side by side and still replace their files in the save's order. While a Here
/// lives on a thread, StoreResultArchive there holds its file (and its failure, unreported; it returns
/// as it would); Commit renames the held files over theirs in the order they were written, removing
/// and reporting those that failed. Files not committed are removed.
class HeldResultArchives {
 public:
  HeldResultArchives() = default;
  ~HeldResultArchives();
  HeldResultArchives(const HeldResultArchives&) = delete;
  HeldResultArchives& operator=(const HeldResultArchives&) = delete;
  /// The held files put in place; the count of those that failed.
  int Commit();

  class Here {
   public:
    explicit Here(HeldResultArchives& held);
    ~Here();
    Here(const Here&) = delete;
    Here& operator=(const Here&) = delete;

   private:
    HeldResultArchives* m_outer;
  };

  struct File {
    CString path, temp, reason;
    std::string check;  // the check file's text; empty for an archive without one
  };
  std::vector<File> m_files;
};

/// While one lives, StoreResultArchive leaves a file that already holds exactly what it would store as
/// it is (compared as the bytes are stored, nothing written; 1 as for a write). Saves that repeat the
/// last one write nothing; a file that differs by any byte, or cannot be read, is written as usual.
class KeepUnchangedResultFiles {
 public:
  KeepUnchangedResultFiles();
  ~KeepUnchangedResultFiles();
  KeepUnchangedResultFiles(const KeepUnchangedResultFiles&) = delete;
  KeepUnchangedResultFiles& operator=(const KeepUnchangedResultFiles&) = delete;
};

/// A result file that could not be written: names it with the system's reason on the command line
/// and fails the running command.
void ReportWriteFailure(const CString& path, const CString& reason);
// FailResultWrite (the caller's own line) and ResultWriteFailures: common/ReportFile.h.

/// Records a run of records stores together; a list of fewer than two runs is stored in turn.
constexpr int kRecordRun = 512;

/// Stores records 0 .. n-1 into ar one after another, record(archive, i) each. From two runs up, on
/// more than one thread, the runs are stored side by side, each into memory, and written to ar's file
/// in order while the next runs are stored (by the writing thread of StoreResultArchive's file, else
/// by one of their own): the same bytes as in turn. A failed write stops the rest and is raised here
/// or at the end of the archive. A record stores plain values only (objects and classes are mapped
/// per archive).
void StoreRecordRuns(CArchive& ar, int n, const std::function<void(CArchive&, int)>& record);

/// Reads result folder\name through a loading archive: 1 read; 0 when there is no project or the
/// file cannot be opened (nothing reported); -1 when the file ends early, does not fit or differs
/// from its check file (reported; an archive without a check file is read unchecked).
/// The body must change nothing outside itself until it has read all it needs.
int LoadResultArchive(const wchar_t* name, const std::function<void(CArchive&)>& body);
/// The same for the file at path (its check file checkName beside it, null for none).
int LoadArchiveFile(const CString& path, const wchar_t* checkName, const std::function<void(CArchive&)>& body);

