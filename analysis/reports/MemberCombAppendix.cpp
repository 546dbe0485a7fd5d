#include "reports/MemberCombAppendix.h"

#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "common/ReportText.h"

void WriteMemberCombAppendix(const CBaseModel& model, FILE* f, const MemberCombAppendixTexts& t) {
  if (f == nullptr) return;
  WriteSectionHeading(f, t.title);
  ReportPrintf(f, t.format, t.number, t.type, t.comb);
  WriteReportLine(f, BoxBorder(80));
  for (int kind : {3, 2, 1}) {
    const char* name = kind == 3 ? t.quasi : kind == 2 ? t.standard : t.basic;
    for (const CResult* r : model.m_aCombResult)
      if (r != nullptr && r->nSet == 1 && r->nType == kind)
        ReportPrintf(f, t.format, ReportFormat("(%-2d)", r->nNumber + 1).c_str(), name, ReportText(r->strName).c_str());
  }
}
