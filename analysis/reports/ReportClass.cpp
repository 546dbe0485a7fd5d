#include "reports/ReportClass.h"

#include "common/ReportText.h"

#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/ReportTime.h"

bool IsEnglishReport() { return QGetLanguageCode() == 1; }

int ReportCodeEdition(const CBaseModel* model) { return model != nullptr ? model->m_nCodeType : QGetBuildingCodeType(); }

void WriteReportTimeOfEdition(FILE* file, int edition) {
  if (edition == 1)
    WriteReportTimeEU(file);
  else if (edition == 2)
    WriteReportTimeUS(file);
  else
    WriteReportTimeCN(file);
}

std::vector<std::pair<std::string, std::string>> GbFactorItemsEn(int reNo, int dNo, int steelGrade, int concreteGrade,
                                                                 bool checks) {
  std::vector<std::pair<std::string, std::string>> items;
  items.emplace_back(ReportFormat("%d. Seismic adjustment coefficient γRE", reNo), "Bending 0.75");
  items.emplace_back("", "Shear 0.85");
  if (checks) {
    items.emplace_back("", "Punching 0.85");
    items.emplace_back("", "Local compression 1.0");
  }
  const char* steel = steelGrade == 1 || steelGrade == 2 ? "Rebar 1.50"
                      : steelGrade == 3                  ? "Rebar 1.35"
                      : steelGrade == 7 || steelGrade == 8 ? "Rebar 1.07"
                                                           : "Rebar 1.20";
  items.emplace_back(ReportFormat("%d. Civil-defence strength adjustment γd", dNo), steel);
  const bool high = concreteGrade > 55;
  items.emplace_back("", checks ? (high ? "Concrete 1.40(bending, punching, local compression) 1.12(shear)"
                                        : "Concrete 1.50(bending, punching, local compression) 1.20(shear)")
                                : (high ? "Concrete 1.40(bending) 1.12(shear)" : "Concrete 1.50(bending) 1.20(shear)"));
  return items;
}
