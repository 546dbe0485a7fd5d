#pragma once
// Report files of the result folder (the file itself: platform/common/ReportFile.h).
#include "classlib/CString.h"
#include "common/ReportFile.h"

struct RunContext;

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

/// The forms of a run: the result folder of the run's edition in the run's project folder (none when
/// the run names none).
void GetReportFolder(const RunContext& run, CString& folder);
bool CheckReportFolder(const RunContext& run);
CString GetReportPath(const RunContext& run, const wchar_t* fileName);

/// Shows an existing report of the result folder; false when it does not exist.
bool ShowExistingReport(const wchar_t* fileName);
