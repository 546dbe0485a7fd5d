#include "reports/MemberReportFile.h"

#include "classlib/CString.h"
#include "model/CBaseModel.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

void WriteMemberReportFile(const CBaseModel& model, const wchar_t* nameFormat, int number, bool english, int edition,
                           std::string_view titleLine, const std::function<void(FILE*)>& body,
                           const char* appendixHeading) {
  CString name;
  name.Format(nameFormat, number);
  CReportFile file;
  if (!file.Open(name)) return;
  CReportProgress progress(english, ReportProgressRange(model));
  FILE* f = file;
  WriteHeaderBox(f, titleLine);
  WriteReportTimeOfEdition(f, edition);
  body(f);
  if (appendixHeading != nullptr)
    english ? WriteLoadCombAppendix_EN(model, f, appendixHeading) : WriteLoadCombAppendix(model, f, appendixHeading);
  else
    english ? WriteLoadCombAppendix_EN(model, f) : WriteLoadCombAppendix(model, f);
  progress.Finish();
  file.CloseAndShow();
}
