#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   CheckReportFolder: reports/ReportFile.cpp
//   GetReportFolder: reports/ReportFile.cpp
//   GetReportPath: reports/ReportFile.cpp
// The session's report folder: the result folder of the project folder the session holds, for the
// commands and the report files opened by name (the run's forms: reports/ReportFile.h).
#include "classlib/CString.h"
#include "common/ReportFile.h"

/// The session's project folder: without one of the plug-in the host's is taken (a command run outside
/// the result label); with neither it stays empty.
void LearnProjectFolder();

/// Result folder of the current code edition for reports. Without a project folder of the
/// plug-in, the host's project folder is taken; with neither the folder stays empty.
void GetReportFolder(CString& folder);

/// Whether reports can be written; when no project folder is known prints one line saying
/// so. A command that writes several reports asks this once before the first.
bool CheckReportFolder();

/// Full path of a report file of the result folder ("" without a project folder).
CString GetReportPath(const wchar_t* fileName);

/// Shows an existing report of the result folder; false when it does not exist.
bool ShowExistingReport(const wchar_t* fileName);

/// Whether folder (a result folder) is known; when empty prints the line saying no report is written.
bool CheckReportFolderIn(const CString& folder);
/// folder\fileName; "" when either is missing.
CString ReportPathIn(const CString& folder, const wchar_t* fileName);
