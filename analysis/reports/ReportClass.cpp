#include "reports/ReportClass.h"

#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"

bool IsEnglishReport() { return QGetLanguageCode() == 1; }

int ReportCodeEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : QGetBuildingCodeType(); }
