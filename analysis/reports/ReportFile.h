#pragma once
// Report files of the run's result folder (the file itself: platform/common/ReportFile.h; the session's
// folder and the files opened by name: io/ReportFolder.h).
#include "classlib/CString.h"
#include "common/ReportFile.h"
#include "io/ReportFolder.h"

struct RunContext;

/// The result folder of the run's edition in the run's project folder (none when the run names none).
void GetReportFolder(const RunContext& run, CString& folder);
/// Whether reports of the run can be written; when it names no project folder prints one line saying so.
bool CheckReportFolder(const RunContext& run);
/// Full path of a report file of the run's result folder ("" without a project folder).
CString GetReportPath(const RunContext& run, const wchar_t* fileName);
