#include "reports/MemberReportFile.h"

#include "classlib/CString.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

void WriteMemberReportFile(const wchar_t* nameFormat, int number, bool english, int edition,
                           std::string_view titleLine, const std::function<void(FILE*)>& body,
                           const char* appendixHeading) {
  if (g_pCurModel == nullptr) return;
  CString name;
  name.Format(nameFormat, number);
  CReportFile file;
  if (!file.Open(name)) return;
  CReportProgress progress(english, ReportProgressRange(*g_pCurModel));
  BuildCombKindLists();
  FILE* f = file;
  WriteHeaderBox(f, titleLine);
  WriteReportTimeOfEdition(f, edition);
  body(f);
  if (appendixHeading != nullptr)
    english ? WriteLoadCombAppendix_EN(f, appendixHeading) : WriteLoadCombAppendix(f, appendixHeading);
  else
    english ? WriteLoadCombAppendix_EN(f) : WriteLoadCombAppendix(f);
  progress.Finish();
  file.CloseAndShow();
}
