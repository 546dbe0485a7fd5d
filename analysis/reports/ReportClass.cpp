#include "reports/ReportClass.h"

#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/ReportTime.h"

bool IsEnglishReport() { return QGetLanguageCode() == 1; }

int ReportCodeEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : QGetBuildingCodeType(); }

void WriteReportTimeOfEdition(FILE* file, int edition) {
  if (edition == 1)
    WriteReportTimeEU(file);
  else if (edition == 2)
    WriteReportTimeUS(file);
  else
    WriteReportTimeCN(file);
}
