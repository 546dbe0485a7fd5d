// Centroid check of the pile caps and the entries of the shell for the cap reports.
#include <string>
#include <vector>

#include "hostapi/VezaHost.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisReportRows.h"
#include "model/RunContext.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ReportTime.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "session/DriverEntries.h"

void CDaisTxt::WriteCenterCheckHeader(FILE* f) {
  WriteHeaderBox(f, std::string(28, ' ') + "qel-F 承台重心校核计算书");
  WriteReportTimeCN(f);
}

void CDaisTxt::WriteCenterCheckLegend(FILE* f) {
  WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第3.3.3条", "注: 按规范要求，宜使桩群承载力合力点与竖向永久荷载合力作用点重合",
                     "    本程序采用竖向荷载的准永久组合计算，只输出ec，不做合理性判断"});
}

void CDaisTxt::WriteCenterCheckTable(const RunContext& run, FILE* f) {
  std::vector<DaisCenterRow> rows;
  // Without a single quasi-permanent combination there is no load centre to compare; header and
  // legend are already in the file, and one line takes the place of the table.
  if (!DaisCenterRows(run, rows)) {
    WriteReportLine(f, "模型中没有唯一的准永久组合，不进行承台重心校核");
    return;
  }
  // The column widths, 10 and then five times 20, are repeated in the rows below; change both
  // together or the table loses its alignment.
  WriteReportLine(f, PadRight("承台编号", 10) + PadLeft("群桩承载力合力点(mm)", 20) + PadLeft("群桩总反力(kN)", 20) +
                         PadLeft("荷载中心(mm)", 20) + PadLeft("总荷载(kN)", 20) + PadLeft("偏心距(mm)", 20));
  for (const DaisCenterRow& r : rows) {
    const std::string none = "--";
    // Caps are numbered from 1 in print, so r.no = 0 appears as 1. A missing centre prints "--",
    // and the eccentricity needs both centres, while the reaction and load sums are printed in
    // either case.
    WriteReportLine(f, PadRight(ReportFormat("%d", r.no + 1), 10) +
                           PadLeft(r.hasPiles ? ReportFormat("(%.0f,%.0f)", r.pileX, r.pileY) : none, 20) +
                           PadLeft(ReportFormat("%.0f", r.reaction), 20) +
                           PadLeft(r.hasLoad ? ReportFormat("(%.0f,%.0f)", r.loadX, r.loadY) : none, 20) +
                           PadLeft(ReportFormat("%.0f", r.load), 20) +
                           PadLeft(r.hasPiles && r.hasLoad ? ReportFormat("%.0f", r.ec) : none, 20));
  }
}

void CDaisTxt::ShowDaisCenterCheckReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F桩承台重心校核.out")) return;
  CReportProgress progress(false, ReportProgressRange(run.model));
  WriteCenterCheckHeader(file);
  WriteCenterCheckLegend(file);
  WriteCenterCheckTable(run, file);
  // Fills and restores the bar while the file is still open, ahead of the viewer.
  progress.Finish();
  file.CloseAndShow();
}

// Free function for the shell with the name of the method; the report class holds no data, so a
// temporary is enough.
void ShowDaisCenterCheckReport(const RunContext& run) { CDaisTxt().ShowDaisCenterCheckReport(run); }

void WriteAllDaisReport(const RunContext& run, int english) {
  // Any nonzero value selects the English book.
  if (english != 0)
    CDaisTxt_EN().WriteAllReport(run);
  else
    CDaisTxt().WriteAllReport(run);
}
