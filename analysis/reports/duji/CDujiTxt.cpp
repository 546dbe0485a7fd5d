// Isolated-footing books by edition and language, the batch of all footings and the pressure log.
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiBookFrame.h"
#include <cstdint>
#include "classlib/CFile.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxXData.h"
#include "members/duji/CDujiDef.h"
#include "fea/CFsbModel.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiPress.h"
#include "reports/ReportFile.h"
#include "drawing/EntityPick.h"

#include <functional>
#include <string>

#include "codes/MaterialStrength.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportProgress.h"

#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "reports/duji/DujiReportTxt.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

// Opens a report of the result folder, writes body into it and puts it in place, shown when show. A file
// that cannot be made or written is named on the command line; false then.
bool WriteDujiFile(const CString& name, bool show, const std::function<void(FILE*)>& body) {
  CReportFile file;
  if (!file.Open(name)) return false;
  // The body runs only on an open file, so the writers passed in need no check of their own. They
  // must not close the handle, which stays with the file object.
  body(file);
  return show ? file.CloseAndShow() : file.Close();
}

// The number goes into the name as given; callers add 1 to the count from 0, so report number 0
// becomes file 1.
CString DujiFileName(const wchar_t* format, int number) {
  CString name;
  name.Format(format, number);
  return name;
}

// The Chinese EC2 or ACI book of one footing.
bool WriteDujiReportIntl(const RunContext& run, const CDuji& footing, int edition, bool show) {
  // Both editions use the same file name as the Chinese-code report. Any edition other than 1 gets
  // the ACI book, so callers pass only 1 or 2.
  return WriteDujiFile(DujiFileName(L"QEL-F独立基础%d.out", DujiRptNo(run.model, footing) + 1), show, [&](FILE* f) {
    if (edition == 1)
      CDujiTxtEU().WriteDujiBookEU(run, f, footing);
    else
      CDujiTxtUS().WriteDujiBookUS(run, f, footing);
  });
}

// The Chinese-code report of one footing.
bool WriteDujiReportGB(const RunContext& run, const CDuji& footing, bool fea, bool show) {
  CDujiTxt txt;
  return WriteDujiFile(DujiFileName(L"QEL-F独立基础%d.out", DujiRptNo(run.model, footing) + 1), show, [&](FILE* f) {
    txt.WriteDujiTitle(f);
    txt.WriteDujiChapters(run, f, footing, fea);
    WriteLoadCombAppendix(run.model, f);
  });
}

// The report of the model's edition: 1 EC2, 2 ACI, else the Chinese codes.
bool WriteDujiReportOfEdition(const RunContext& run, const CDuji& footing, bool fea, bool show) {
  const int edition = run.edition;
  // The fea choice reaches only the Chinese-code report; for editions 1 and 2 it is dropped here.
  return edition == 1 || edition == 2 ? WriteDujiReportIntl(run, footing, edition, show) : WriteDujiReportGB(run, footing, fea, show);
}

// Footings analysed with the plates outside a group are reported with the raft.
bool DujiInBatch(const CBaseModel& model, const CDuji& footing) { return !(footing.IsFea(model) != 0 && footing.m_nRegion == -1); }

}  // namespace

// WriteReport is not virtual: the derived classes hide it. The calls on CDujiTxtEU and CDujiTxtUS
// objects therefore reach their own versions and do not come back here, while a call through a
// CDujiTxt reference lands here and goes by run.edition.
void CDujiTxt::WriteReport(const RunContext& run, const CDuji& footing) {
  const int edition = run.edition;
  if (edition == 1)
    CDujiTxtEU().WriteReport(run, footing);
  else if (edition == 2)
    CDujiTxtUS().WriteReport(run, footing);
  else
    WriteDujiReportGB(run, footing, footing.IsFea(run.model) != 0, true);
}
// Writes the EC2 book whatever run.edition says, since the edition is passed as a fixed 1.
void CDujiTxtEU::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiReportIntl(run, footing, 1, true);
}
void CDujiTxtUS::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiReportIntl(run, footing, 2, true);
}

void CDujiLiangTxt::WriteReport(const RunContext& run, const CDuji& footing) {
  // The EC2 and ACI classes do not derive from this one, so a temporary object of the matching
  // class takes over and this function ends.
  if (run.edition == 1) return CDujiLiangTxtEU().WriteReport(run, footing);
  if (run.edition == 2) return CDujiLiangTxtUS().WriteReport(run, footing);
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(run.model, footing) + 1), true, [&](FILE* f) { WriteDujiLiangBook(run, f, footing); });
}
void CDujiLiangTxtEU::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(run.model, footing) + 1), true, [&](FILE* f) { WriteDujiLiangBookEU(run, f, footing); });
}
void CDujiLiangTxtUS::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(run.model, footing) + 1), true, [&](FILE* f) { WriteDujiLiangBookUS(run, f, footing); });
}

// There is no switch on run.edition here, unlike in the Chinese class. A caller who wants the
// English EC2 or ACI book must use CDujiTxtEU_EN or CDujiTxtUS_EN directly.
void CDujiTxt_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(run.model, footing) + 1), true, [&](FILE* f) {
    WriteDujiTitle_EN(f);
    WriteDujiChapters_EN(run, f, footing, footing.IsFea(run.model) != 0);
    WriteDujiLoadCombAppendix_EN(run.model, f);
  });
}
void CDujiTxtEU_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(run.model, footing) + 1), true,
                [&](FILE* f) { WriteDujiBookEU_EN(run, f, footing); });
}
void CDujiTxtUS_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(run.model, footing) + 1), true,
                [&](FILE* f) { WriteDujiBookUS_EN(run, f, footing); });
}
void CDujiLiangTxt_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  // Only edition 1 is handed on. The English ACI book comes from CDujiLiangTxtUS_EN, which also
  // uses a different file name.
  if (run.edition == 1) return CDujiLiangTxtEU_EN().WriteReport(run, footing);
  WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(run.model, footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBook_EN(run, f, footing); });
}
void CDujiLiangTxtEU_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(run.model, footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBookEU_EN(run, f, footing); });
}

void CDujiLiangTxtUS_EN::WriteReport(const RunContext& run, const CDuji& footing) {
  WriteDujiFile(DujiFileName(L"QEL-F Beam Isolate Footing %d.out", DujiRptNo(run.model, footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBookUS_EN(run, f, footing); });
}

void CDujiTxt::WriteAllDujiReports(const RunContext& run) {
  // The folder is checked once before the loop, so an unusable folder stops the batch before any
  // footing is tried.
  if (!CheckReportFolder(run)) return;
  CReportProgress progress(false, ReportProgressRange(run.model));
  for (CDuji* footing : run.model.m_aDuji) {
    // The step is counted before the skip test, so empty slots and left-out footings move the
    // progress on as well.
    CReportProgress::Step();
    // A footing with finite-element analysis is left out only when its region is -1. With region
    // 2, for example, it stays in, and the call below passes fea as false, so it gets the ordinary
    // bending form.
    if (footing == nullptr || !DujiInBatch(run.model, *footing)) continue;
    // A footing whose file cannot be written is named by the file layer; the others still get theirs.
    WriteDujiReportOfEdition(run, *footing, false, false);
  }
  progress.Finish();
}

void CDujiTxt::WriteNonFeaDujiReport(const RunContext& run) {
  CReportProgress progress(false, ReportProgressRange(run.model));
  CReportFile file;
  if (!file.Open(L"QEL-F独立基础(所有非有限元).out")) return;
  FILE* f = file;
  WriteDujiAllTitle(run, f);
  WriteDujiAllBasicInfo(run, f);
  // The legends for chapters two to eight are written once here, and the same headings come back
  // for each footing below with tables only. A change to a heading or to the chapter order has to
  // be made in both places.
  WriteSectionHeading(f, "二、荷载信息");
  WriteDujiLoadLegend(f);
  WriteSectionHeading(f, "三、正截面受弯计算");
  WriteDujiSectLegend(run, f);
  WriteDujiRebarLegend(f);
  WriteDujiMomentLegend(f);
  WriteSectionHeading(f, "四、冲切验算");
  WriteDujiPunchLegendAll(f);
  WriteSectionHeading(f, "五、受剪验算");
  WriteDujiShearLegend(run, f);
  WriteSectionHeading(f, "六、局部受压验算");
  WriteDujiCompressLegend(f);
  WriteSectionHeading(f, "七、地基承载力验算");
  WriteDujiBearingLegend(run, f);
  WriteSectionHeading(f, "八、沉降计算");
  WriteDujiSettleLegend(f);
  // The load combinations are common to all footings, so they stand once before the first footing,
  // not at the end as in the single report.
  WriteLoadCombAppendix(run.model, f);
  for (CDuji* footing : run.model.m_aDuji) {
    CReportProgress::Step();
    if (footing == nullptr || !DujiInBatch(run.model, *footing)) continue;
    WriteDujiTitleInAll(run, f, *footing);
    WriteDujiBasicInfo(run, f, *footing);
    WriteSectionHeading(f, "二、荷载信息");
    WriteDujiLoadTable(run, f, *footing);
    WriteDujiFsbLoadTable(run, f, *footing);
    // A footing that overturns under every basic combination is neither designed nor checked: the line says so.
    bool all = false;
    // There are three outcomes. An empty line means nothing to report and the tables follow; a
    // line with all still false is printed and the tables follow; with all true the line replaces
    // the tables of chapters three to six.
    const std::string over = DujiOverturnLine(run, *footing, false, all);
    WriteSectionHeading(f, "三、正截面受弯计算");
    if (!over.empty()) {
      WriteReportLine(f, over);
      std::fputc('\n', f);
    }
    if (all) {
      // The headings are still written with the overturning line under each, so the chapter
      // numbers run on without a gap.
      for (const char* heading : {"四、冲切验算", "五、受剪验算", "六、局部受压验算"}) {
        WriteSectionHeading(f, heading);
        WriteReportLine(f, over);
        std::fputc('\n', f);
      }
    } else {
      WriteDujiSectTable(run, f, *footing);
      WriteDujiRebarTable(run, f, *footing);
      WriteDujiMomentTable(run, f, *footing);
      WriteSectionHeading(f, "四、冲切验算");
      WriteDujiPunchTable(run, f, *footing);
      WriteSectionHeading(f, "五、受剪验算");
      WriteDujiShearTable(run, f, *footing);
      WriteSectionHeading(f, "六、局部受压验算");
      WriteDujiCompressTable(run, f, *footing);
    }
    // Bearing capacity and settlement are written in both cases, also for a footing that overturns
    // under every combination.
    WriteSectionHeading(f, "七、地基承载力验算");
    WriteDujiBearingTable(run, f, *footing);
    WriteSectionHeading(f, "八、沉降计算");
    WriteDujiSettleSection(run, f, *footing);
  }
  progress.Finish();
  file.CloseAndShow();
}

namespace {

// Base-pressure iteration of every combination of one footing into the log, shown in Notepad.
void WriteDujiPressLogOf(const RunContext& run, int duji) {
  // The index is used without a check, so the caller must have made sure that it lies within
  // m_aDuji.
  const CBaseModel* m = &run.model;
  const CDuji* footing = m->m_aDuji[duji];
  const CDujiDef* def = footing != nullptr ? footing->FindDef(run.model) : nullptr;
  // The iteration needs the base dimensions from the definition; without one no log is made and
  // nothing is shown.
  if (def == nullptr) return;
  const CString path = GetReportPath(run, L"独立基础基底压力迭代计算.out");
  CStdioFile log;
  // The empty path is tested first, so no open is tried without one. modeCreate empties an
  // existing file, and as the name is the same for every footing, the log holds only the latest
  // pick.
  if (path.IsEmpty() || !log.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return;
  const DujiLoads& loads = DujiLoadsOf(*footing);
  for (INT_PTR c = 0; c < m->m_aLoadComb.GetSize(); ++c) {
    const DujiLoad& load = DujiCombLoad(loads, static_cast<int>(c), 1);
    const double n = load.n, mx = load.mx, my = load.my;
    CString line;
    // Combination index 0 is printed as 1. The forces are rounded to one decimal in the text only;
    // the iteration gets the full values.
    line.Format(L"组合工况%d，N=%.1f，Mx=%.1f，My=%.1f\n", static_cast<int>(c) + 1, n, mx, my);
    log.WriteString(line.GetString());
    double pMax = 0.0, pMin = 0.0, pAvg = 0.0, pZero = 0.0;
    // A base that overturns or lifts off has its own line from the iteration.
    bool noContact = false;
    // The iteration receives the log and writes its own lines between the heading above and the
    // blank line below, so the order of these calls sets the layout. The base size is taken from
    // the first entries of m_dS and m_dB.
    const int ok = CalcuDujiPressIter(n, mx, my, def->m_dS[0], def->m_dB[0], &pMax, &pMin, &pAvg, &pZero, &log,
                                      &noContact);
    // The message for no convergence is held back when noContact is set, so a combination does not
    // get two explanations.
    if (ok == 0 && !noContact) log.WriteString(L"不收敛!\n");
    log.WriteString(L"\n");
  }
  // Closing flushes the buffered text to disk, which has to happen before another program opens
  // the file.
  log.Close();
  ShowReportFile(path);
}

}  // namespace

void CDujiTxt::ShowPickedDujiPressure(const RunContext& run) {
  huxSelection layers;
  AddPickLayers(layers, {L"独基"});
  // The lock is a local object that lives until the function returns, so it covers the whole pick
  // loop.
  PickLayerLock lock(layers);
  PickEntityLoop(hucEntOnLayer(L"独基"), [&run](std::uint64_t id) {
    int duji = 0;
    // Plain and beam-type footings carry their index under different names, and both count into
    // m_aDuji. The second name is read only if the first is absent; an entity with neither is
    // passed over without a message.
    if (!ReadPickIndex(id, L"qz_Duji", duji) && !ReadPickIndex(id, L"qz_DujiLiang", duji)) return;
    // A drawing older than the model may name a footing the model no longer has.
    if (duji < 0 || duji >= run.model.m_aDuji.GetSize() || run.model.m_aDuji[duji] == nullptr) {
      CString line;
      line.Format(L"图中的独立基础%d不在当前模型中。", duji + 1);
      CommandFunc::RefPrint(line.GetString());
      return;
    }
    // The index is now known to be in range and to name an existing footing, which the log writer
    // relies on.
    WriteDujiPressLogOf(run, duji);
  });
}
