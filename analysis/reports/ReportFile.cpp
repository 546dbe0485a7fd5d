// Report files of the run's result folder.
#include "reports/ReportFile.h"

#include "model/RunContext.h"
#include "session/ProjectFiles.h"

// The folder follows the edition held in run, so the functions below look in the folder of the
// edition the run was calculated under.
void GetReportFolder(const RunContext& run, CString& folder) { GetResultPath(run.projectPath, run.edition, folder); }

bool CheckReportFolder(const RunContext& run) {
  CString folder;
  GetReportFolder(run, folder);
  return CheckReportFolderIn(folder);
}

CString GetReportPath(const RunContext& run, const wchar_t* fileName) {
  CString folder;
  GetReportFolder(run, folder);
  return ReportPathIn(folder, fileName);
}
