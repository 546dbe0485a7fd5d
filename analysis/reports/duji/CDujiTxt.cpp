// Isolated-footing books by edition and language, the batch of all footings and the pressure log.
#include "reports/duji/CDujiTxt.h"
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

#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "reports/duji/DujiReportTxt.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

// Opens a report of the result folder, writes body into it and puts it in place, shown when show. A file
// that cannot be made or written is named on the command line; false then.
bool WriteDujiFile(const CString& name, bool show, const std::function<void(FILE*)>& body) {
  CReportFile file;
  if (!file.Open(name)) return false;
  BuildCombKindLists();
  body(file);
  return show ? file.CloseAndShow() : file.Close();
}

CString DujiFileName(const wchar_t* format, int number) {
  CString name;
  name.Format(format, number);
  return name;
}

// The Chinese EC2 or ACI book of one footing.
bool WriteDujiReportIntl(const CDuji& footing, int edition, bool show) {
  return WriteDujiFile(DujiFileName(L"QEL-F独立基础%d.out", DujiRptNo(footing) + 1), show, [&](FILE* f) {
    if (edition == 1)
      CDujiTxtEU().WriteDujiBookEU(f, footing);
    else
      CDujiTxtUS().WriteDujiBookUS(f, footing);
  });
}

// The Chinese-code report of one footing.
bool WriteDujiReportGB(const CDuji& footing, bool fea, bool show) {
  CDujiTxt txt;
  return WriteDujiFile(DujiFileName(L"QEL-F独立基础%d.out", DujiRptNo(footing) + 1), show, [&](FILE* f) {
    txt.WriteDujiTitle(f);
    txt.WriteDujiChapters(f, footing, fea);
    WriteLoadCombAppendix(f);
  });
}

// The report of the model's edition: 1 EC2, 2 ACI, else the Chinese codes.
bool WriteDujiReportOfEdition(const CDuji& footing, bool fea, bool show) {
  const int edition = ReportCodeEdition();
  return edition == 1 || edition == 2 ? WriteDujiReportIntl(footing, edition, show) : WriteDujiReportGB(footing, fea, show);
}

// Footings analysed with the plates outside a group are reported with the raft.
bool DujiInBatch(const CDuji& footing) { return !(footing.IsFea(*g_pCurModel) != 0 && footing.m_nRegion == -1); }

}  // namespace

void CDujiTxt::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  const int edition = ReportCodeEdition();
  if (edition == 1)
    CDujiTxtEU().WriteReport(footing);
  else if (edition == 2)
    CDujiTxtUS().WriteReport(footing);
  else
    WriteDujiReportGB(footing, footing.IsFea(*g_pCurModel) != 0, true);
}
void CDujiTxtEU::WriteReport(const CDuji& footing) {
  if (g_pCurModel != nullptr) WriteDujiReportIntl(footing, 1, true);
}
void CDujiTxtUS::WriteReport(const CDuji& footing) {
  if (g_pCurModel != nullptr) WriteDujiReportIntl(footing, 2, true);
}

void CDujiLiangTxt::WriteReport(const CDuji& footing) {
  if (HandToEditionClass<CDujiLiangTxtEU, CDujiLiangTxtUS>(footing) || g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) { WriteDujiLiangBook(f, footing); });
}
void CDujiLiangTxtEU::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) { WriteDujiLiangBookEU(f, footing); });
}
void CDujiLiangTxtUS::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) { WriteDujiLiangBookUS(f, footing); });
}

void CDujiTxt_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) {
    WriteDujiTitle_EN(f);
    WriteDujiChapters_EN(f, footing, footing.IsFea(*g_pCurModel) != 0);
    WriteDujiLoadCombAppendix_EN(f);
  });
}
void CDujiTxtEU_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(footing) + 1), true,
                [&](FILE* f) { WriteDujiBookEU_EN(f, footing); });
}
void CDujiTxtUS_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(footing) + 1), true,
                [&](FILE* f) { WriteDujiBookUS_EN(f, footing); });
}
void CDujiLiangTxt_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  // No English EC2 book of a beam-type footing exists: the Chinese EC2 one, not the Chinese-code English one
  // over records the EC2 design left empty.
  if (ReportCodeEdition() == 1) {
    CommandFunc::RefPrint(L"Beam-type footing under Eurocode 2: the Chinese calculation book is written under the English file name.");
    WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(footing) + 1), true,
                  [&](FILE* f) { CDujiLiangTxtEU().WriteDujiLiangBookEU(f, footing); });
    return;
  }
  WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBook_EN(f, footing); });
}
void CDujiLiangTxtUS_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F Beam Isolate Footing %d.out", DujiRptNo(footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBookUS_EN(f, footing); });
}

void CDujiTxt::WriteAllDujiReports() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || !CheckReportFolder()) return;
  CReportProgress progress(false, ReportProgressRange(*m));
  for (CDuji* footing : m->m_aDuji) {
    CReportProgress::Step();
    if (footing == nullptr || !DujiInBatch(*footing)) continue;
    // A footing whose file cannot be written is named by the file layer; the others still get theirs.
    WriteDujiReportOfEdition(*footing, false, false);
  }
  progress.Finish();
}

void CDujiTxt::WriteNonFeaDujiReport() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CReportProgress progress(false, ReportProgressRange(*m));
  CReportFile file;
  if (!file.Open(L"QEL-F独立基础(所有非有限元).out")) return;
  BuildCombKindLists();
  FILE* f = file;
  WriteDujiAllTitle(f);
  WriteDujiAllBasicInfo(f);
  WriteSectionHeading(f, "二、荷载信息");
  WriteDujiLoadLegend(f);
  WriteSectionHeading(f, "三、正截面受弯计算");
  WriteDujiSectLegend(f);
  WriteDujiRebarLegend(f);
  WriteDujiMomentLegend(f);
  WriteSectionHeading(f, "四、冲切验算");
  WriteDujiPunchLegendAll(f);
  WriteSectionHeading(f, "五、受剪验算");
  WriteDujiShearLegend(f);
  WriteSectionHeading(f, "六、局部受压验算");
  WriteDujiCompressLegend(f);
  WriteSectionHeading(f, "七、地基承载力验算");
  WriteDujiBearingLegend(f);
  WriteSectionHeading(f, "八、沉降计算");
  WriteDujiSettleLegend(f);
  WriteLoadCombAppendix(f);
  for (CDuji* footing : m->m_aDuji) {
    CReportProgress::Step();
    if (footing == nullptr || !DujiInBatch(*footing)) continue;
    WriteDujiTitleInAll(f, *footing);
    WriteDujiBasicInfo(f, *footing);
    WriteSectionHeading(f, "二、荷载信息");
    WriteDujiLoadTable(f, *footing);
    WriteDujiFsbLoadTable(f, *footing);
    WriteSectionHeading(f, "三、正截面受弯计算");
    WriteDujiSectTable(f, *footing);
    WriteDujiRebarTable(f, *footing);
    WriteDujiMomentTable(f, *footing);
    WriteSectionHeading(f, "四、冲切验算");
    WriteDujiPunchTable(f, *footing);
    WriteSectionHeading(f, "五、受剪验算");
    WriteDujiShearTable(f, *footing);
    WriteSectionHeading(f, "六、局部受压验算");
    WriteDujiCompressTable(f, *footing);
    WriteSectionHeading(f, "七、地基承载力验算");
    WriteDujiBearingTable(f, *footing);
    WriteSectionHeading(f, "八、沉降计算");
    WriteDujiSettleSection(f, *footing);
  }
  progress.Finish();
  file.CloseAndShow();
}

namespace {

// Base-pressure iteration of every combination of one footing into the log, shown in Notepad.
void WriteDujiPressLogOf(int duji) {
  CBaseModel* m = g_pCurModel;
  const CDuji* footing = m->m_aDuji[duji];
  const CDujiDef* def = footing != nullptr ? footing->FindDef(*g_pCurModel) : nullptr;
  if (def == nullptr) return;
  const CString path = GetReportPath(L"独立基础基底压力迭代计算.out");
  CStdioFile log;
  if (path.IsEmpty() || !log.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return;
  const DujiLoads& loads = DujiLoadsOf(*footing);
  for (INT_PTR c = 0; c < m->m_aLoadComb.GetSize(); ++c) {
    const DujiLoad& load = DujiCombLoad(loads, static_cast<int>(c), 1);
    const double n = load.n, mx = load.mx, my = load.my;
    CString line;
    line.Format(L"组合工况%d，N=%.1f，Mx=%.1f，My=%.1f\n", static_cast<int>(c) + 1, n, mx, my);
    log.WriteString(line.GetString());
    double pMax = 0.0, pMin = 0.0, pAvg = 0.0, pZero = 0.0;
    // A base that overturns or lifts off has its own line from the iteration.
    bool noContact = false;
    const int ok = CalcuDujiPressIter(n, mx, my, def->m_dS[0], def->m_dB[0], &pMax, &pMin, &pAvg, &pZero, &log,
                                      &noContact);
    if (ok == 0 && !noContact) log.WriteString(L"不收敛!\n");
    log.WriteString(L"\n");
  }
  log.Close();
  ShowReportFile(path);
}

}  // namespace

void CDujiTxt::ShowPickedDujiPressure() {
  huxSelection layers;
  AddPickLayers(layers, {L"独基"});
  PickLayerLock lock(layers);
  PickEntityLoop(hucEntOnLayer(L"独基"), [](std::uint64_t id) {
    int duji = 0;
    if (!ReadPickIndex(id, L"qz_Duji", duji) && !ReadPickIndex(id, L"qz_DujiLiang", duji)) return;
    // A drawing older than the model may name a footing the model no longer has.
    if (g_pCurModel == nullptr || duji < 0 || duji >= g_pCurModel->m_aDuji.GetSize() || g_pCurModel->m_aDuji[duji] == nullptr) {
      CString line;
      line.Format(L"图中的独立基础%d不在当前模型中。", duji + 1);
      CommandFunc::RefPrint(line.GetString());
      return;
    }
    WriteDujiPressLogOf(duji);
  });
}
