#include "reports/LoadCombAppendix.h"

#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "reports/ReportText.h"

namespace {

void WriteCombAppendixOf(FILE* f, bool en) {
  const CBaseModel* m = g_pCurModel;
  if (f == nullptr || m == nullptr) return;
  WriteSectionHeading(f, en ? "Appendix: List of Load Combination" : "附: 荷载组合表");
  const char* format = en ? "  %-10s%-35s%-50s\n" : "  %-10s%-20s%-50s\n";
  ReportPrintf(f, format, en ? "No." : "编号", en ? "Type" : "类型", en ? "Combination" : "组合项");
  WriteReportLine(f, BoxBorder(80));
  const char* cn[] = {"基本组合", "标准组合", "准永久组合"};
  const char* english[] = {"Basic combination", "Standard combination", "Quasi-permanent combination"};
  for (int kind : {3, 2, 1})
    for (const CResult* r : m->m_aCombResult)
      if (r != nullptr && r->nType == kind)
        ReportPrintf(f, format, ReportFormat("(%-2d)", r->nNumber + 1).c_str(), (en ? english : cn)[kind - 1],
                     ReportText(r->strName).c_str());
}

}  // namespace

void WriteLoadCombAppendix(FILE* file) { WriteCombAppendixOf(file, false); }
void WriteLoadCombAppendix_EN(FILE* file) { WriteCombAppendixOf(file, true); }
