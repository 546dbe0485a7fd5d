/*
 * Turns the results of isolated footings in g_pCurModel into text reports, and logs the
 * base-pressure iteration of a footing picked in the drawing. A WriteReport method settles the
 * book and the file name and passes a lambda to WriteDujiFile, which opens the file, builds the
 * combination lists, runs the lambda and closes; the ACI beam-type books go through
 * WriteDujiReportFile instead. The two batch methods walk the model's footing list behind the same
 * filter, one giving each footing its own file, the other putting all of them into one. Footing
 * numbers are 0-based in the model and 1-based in file names and text.
 */
#include "members/duji/reports/CDujiTxt.h"
#include <cstdint>
#include "classlib/CFile.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxXData.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiPress.h"
#include "reports/ReportFile.h"
#include "shell/EntityPick.h"

#include <functional>
#include <string>

#include "codes/MaterialStrength.h"
#include "members/duji/reports/DujiReportRows.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportProgress.h"

#include "io/CCalPara.h"
#include "members/diliang/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "members/duji/reports/DujiReportTxt.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "reports/MemberReportFile.h"
#include "reports/ReportClass.h"
#include "reports/ReportText.h"

namespace {

void DujiTxtBaseInfo(FILE* f, const CDuji& footing, bool en) {
  const CCalPara& p = CurCalPara();
  WriteSectionHeading(f, en ? "1 General" : "一、基本信息");
  // One label width per language keeps the values in one column; a label longer than this would
  // push its value out of line.
  const int width = en ? 50 : 30;
  const auto row = [&](const char* label, const std::string& value) { WriteReportLine(f, PadRight(label, width) + value); };
  CStringA steel;
  GetRebarGradeNameA(p.nSteelLevel[CCalPara::kDJ], steel);
  // The list index counts from 0, so index 4 prints as DJ-5; WriteDujiReportFile works out its
  // file number the same way, which keeps the two in agreement.
  row(en ? "1. No." : "1. 编号", ReportFormat("DJ-%d", ReportListIndex(g_pCurModel->m_aDuji, &footing, footing.m_nIndex) + 1));
  row(en ? "2. Node No." : "2. 节点号", ReportFormat("%d", footing.m_nNode + 1));
  // The outline is in mm, so a base of 3000 by 2000 gives 6000000 mm², times 1e-6 prints 6.00.
  row(en ? "3. Base area(m*m)" : "3. 底面积(m*m)", ReportFormat("%.2f", footing.m_poly.Area() * 1e-6));
  row(en ? "4. Bottom Elevation(m)" : "4. 底标高(m)", ReportFormat("%.3f", footing.m_dBotElev));
  row(en ? "5. Dead Weight(kN)" : "5. 自重(kN)", ReportFormat("%.1f", footing.m_dSelfWeight));
  // A footing without a bearing record prints 0.0 here instead of stopping the report.
  row(en ? "6. Bearing capacity fa(kPa)" : "6. 修正后的地基承载力特征值fa(kPa)",
      ReportFormat("%.1f", footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fa : 0.0));
  row(en ? "7. Strength grade of concrete" : "7. 混凝土强度等级", ReportFormat("C%d", p.nBetonLevel[CCalPara::kDJ]));
  row(en ? "8. Strength grade of reinforcement" : "8. 钢筋强度等级", steel.GetString());
  row(en ? "9. Cover(mm)" : "9. 保护层厚度(mm)", ReportFormat("%d", p.nBHC[CCalPara::kDJ]));
  std::fputc('\n', f);
}

// Beams of a beam-type footing: top and bottom steel and stirrups at the ends and the middle.
void DujiTxtBeams(FILE* f, const CDuji& footing, bool en) {
  // Both arms spell out the initializer_list type because a bare braced list cannot be an operand
  // of the conditional operator.
  WriteLegendBox(f, en ? std::initializer_list<std::string_view>{"Beams of the footing at end I, middle M and end J",
                                                                 "Asu, Asd: Top and bottom bars (mm*mm)",
                                                                 "Asv:      Stirrups (mm*mm)"}
                       : std::initializer_list<std::string_view>{"梁式独基的梁: 左端I、跨中M、右端J三个截面",
                                                                 "Asu, Asd: 梁顶、梁底纵筋面积(mm*mm)",
                                                                 "Asv:      箍筋面积(mm*mm)"});
  // The widths 10, 8, 10, 10, 10 are repeated in the pads of the rows below; change both together
  // or the figures leave their headings.
  WriteReportLine(f, ReportFormat("%-10s%8s%10s%10s%10s", en ? "Beam" : "梁", en ? "Section" : "截面", "Asu", "Asd", "Asv"));
  const CDujiLiang* beams = footing.m_pDujiLiang;
  // Without beam results the legend and the column heads still stand, with no rows under them.
  if (beams != nullptr) {
    const char* const names[3] = {"I", "M", "J"};
    // Two is the limit because the results hold one section array for each of two beams;
    // m_nBeamNum = 1 gives the three rows I, M, J of the first beam alone.
    for (int beam = 0; beam < 2 && beam < beams->m_nBeamNum; ++beam)
      for (int k = 0; k < 3; ++k) {
        const CDujiLiangSect* s = beam == 0 ? beams->m_pBeam1Sect[k] : beams->m_pBeam2Sect[k];
        // A section without a record loses its row, and the others keep their own letter since the
        // name goes by k.
        if (s == nullptr) continue;
        WriteReportLine(f, PadRight(ReportFormat("%d", beam + 1), 10) + PadLeft(names[k], 8) +
                               PadLeft(ReportFormat("%.1f", static_cast<double>(s->GetAsu())), 10) +
                               PadLeft(ReportFormat("%.1f", static_cast<double>(s->GetAsd())), 10) +
                               PadLeft(ReportFormat("%.1f", static_cast<double>(s->GetAsv())), 10));
      }
  }
  std::fputc('\n', f);
}

// Both ACI beam-type reports come here and do not test the model themselves, so the null test has
// to stay ahead of the first use of g_pCurModel.
void WriteDujiReportFile(const CDuji& footing, bool en, int edition, bool beams, const wchar_t* nameFormat) {
  if (g_pCurModel == nullptr) return;
  const int number = ReportListIndex(g_pCurModel->m_aDuji, &footing, footing.m_nIndex) + 1;
  const char* title = en ? "qel-F Footing Information" : beams ? "qel-F 梁式独基计算结果" : "qel-F 独立基础计算结果";
  WriteMemberReportFile(nameFormat, number, en, edition, ReportTitleLine(title), [&](FILE* f) {
    DujiTxtBaseInfo(f, footing, en);
    WriteSectionHeading(f, en ? "2 Reinforcement" : "二、底板配筋");
    // The conditional is used as a statement to call one of two writers; the legend goes before
    // its table in each chapter.
    en ? WriteDujiSectLegend_EN(f) : WriteDujiSectLegend(f);
    en ? WriteDujiSectTable_EN(f, footing) : WriteDujiSectTable(f, footing);
    en ? WriteDujiBarLegend_EN(f) : WriteDujiBarLegend(f);
    en ? WriteDujiBarTable_EN(f, footing) : WriteDujiBarTable(f, footing);
    // The beam steel is a part of chapter 2 without a numbered heading, so chapters 3 to 8 keep
    // their numbers with or without it.
    if (beams) DujiTxtBeams(f, footing, en);
    WriteSectionHeading(f, en ? "3 Moment" : "三、底板弯矩");
    en ? WriteDujiMomentLegend_EN(f) : WriteDujiMomentLegend(f);
    en ? WriteDujiMomentTable_EN(f, footing) : WriteDujiMomentTable(f, footing);
    WriteSectionHeading(f, en ? "4 Punching Design" : "四、冲切验算");
    // This chapter and the shear and local compression ones take the language as an argument,
    // where the others have a separate _EN writer.
    WriteDujiPunchChapter(f, footing, en);
    WriteSectionHeading(f, en ? "5 Shear Design" : "五、受剪验算");
    WriteDujiShearChapter(f, footing, en);
    WriteSectionHeading(f, en ? "6 Partially Bearing Design" : "六、局部受压验算");
    WriteDujiCompressChapter(f, footing, en);
    WriteSectionHeading(f, en ? "7 Soil Capacity" : "七、地基承载力");
    en ? WriteDujiBearingLegend_EN(f) : WriteDujiBearingLegend(f);
    en ? WriteDujiBearingSection_EN(f, footing) : WriteDujiBearingSection(f, footing);
    WriteSectionHeading(f, en ? "8 Settlement" : "八、沉降");
    en ? WriteDujiSettleLegend_EN(f) : WriteDujiSettleLegend(f);
    en ? WriteDujiSettleSection_EN(f, footing) : WriteDujiSettleSection(f, footing);
  });
}

// Opens a report of the result folder, writes body into it and puts it in place, shown when show. A file
// that cannot be made or written is named on the command line; false then.
bool WriteDujiFile(const CString& name, bool show, const std::function<void(FILE*)>& body) {
  // When the file does not open, body is not run at all, so a body may count on a usable handle.
  CReportFile file;
  if (!file.Open(name)) return false;
  // Done for each file before body runs, so the callers of WriteDujiFile need not do it;
  // WriteNonFeaDujiReport opens its own file and therefore makes this call itself.
  BuildCombKindLists();
  body(file);
  // The result is that of the closing call, since a file that opened can still fail to be written
  // or put in place.
  return show ? file.CloseAndShow() : file.Close();
}

// The format must hold exactly one %d, as number is the sole argument; a number of 3 turns "QEL-F
// Footing %d.out" into "QEL-F Footing 3.out".
CString DujiFileName(const wchar_t* format, int number) {
  CString name;
  name.Format(format, number);
  return name;
}

// The Chinese EC2 or ACI book of one footing.
bool WriteDujiReportIntl(const CDuji& footing, int edition, bool show) {
  // The name is the same as in WriteDujiReportGB, so a footing has one file name here whichever
  // edition its report follows.
  return WriteDujiFile(DujiFileName(L"QEL-F独立基础%d.out", DujiRptNo(footing) + 1), show, [&](FILE* f) {
    // Any edition but 1 gets the ACI book; the callers pass 1 or 2 only.
    if (edition == 1)
      CDujiTxtEU().WriteDujiBookEU(f, footing);
    else
      CDujiTxtUS().WriteDujiBookUS(f, footing);
  });
}

// The Chinese-code report of one footing.
bool WriteDujiReportGB(const CDuji& footing, bool fea, bool show) {
  // The lambda holds txt by reference, which works because WriteDujiFile runs it before returning;
  // it must not be kept for later.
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
  // fea matters to the Chinese-code report alone; the EC2 and ACI branch drops it.
  return edition == 1 || edition == 2 ? WriteDujiReportIntl(footing, edition, show) : WriteDujiReportGB(footing, fea, show);
}

// Footings analysed with the plates outside a group are reported with the raft.
bool DujiInBatch(const CDuji& footing) { return !(footing.IsFea() != 0 && footing.m_nRegion == -1); }

}  // namespace

void CDujiTxt::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  // The edition is read at the time of the call, and a temporary of the matching class does the
  // writing; the report is shown in all three cases.
  const int edition = ReportCodeEdition();
  if (edition == 1)
    CDujiTxtEU().WriteReport(footing);
  else if (edition == 2)
    CDujiTxtUS().WriteReport(footing);
  else
    WriteDujiReportGB(footing, footing.IsFea() != 0, true);
}
// Writes the EC2 book without asking for the model's edition: choosing this class is the choice of
// the book.
void CDujiTxtEU::WriteReport(const CDuji& footing) {
  if (g_pCurModel != nullptr) WriteDujiReportIntl(footing, 1, true);
}
void CDujiTxtUS::WriteReport(const CDuji& footing) {
  if (g_pCurModel != nullptr) WriteDujiReportIntl(footing, 2, true);
}

void CDujiLiangTxt::WriteReport(const CDuji& footing) {
  // The hand-over is tried first, before the model is tested, so the two edition classes it names
  // must cope with a null model themselves, as both do. A true result ends the method, otherwise a
  // second report would follow.
  if (HandToEditionClass<CDujiLiangTxtEU, CDujiLiangTxtUS>(footing) || g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) { WriteDujiLiangBook(f, footing); });
}
void CDujiLiangTxtEU::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F梁式独基%d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) { WriteDujiLiangBookEU(f, footing); });
}
void CDujiLiangTxtUS::WriteReport(const CDuji& footing) { WriteDujiReportFile(footing, false, 2, true, L"QEL-F梁式独基%d.out"); }

void CDujiTxt_EN::WriteReport(const CDuji& footing) {
  if (g_pCurModel == nullptr) return;
  WriteDujiFile(DujiFileName(L"QEL-F Footing %d.out", DujiRptNo(footing) + 1), true, [&](FILE* f) {
    WriteDujiTitle_EN(f);
    // The finite-element flag comes from the footing itself here, while the batch of single files
    // passes false.
    WriteDujiChapters_EN(f, footing, footing.IsFea() != 0);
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
    // Printed before the file is made, so the user learns why an English name holds Chinese text
    // even when the writing then fails.
    CommandFunc::RefPrint(L"Beam-type footing under Eurocode 2: the Chinese calculation book is written under the English file name.");
    WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(footing) + 1), true,
                  [&](FILE* f) { CDujiLiangTxtEU().WriteDujiLiangBookEU(f, footing); });
    // Without this return the call below would write the same file name again with the other book.
    return;
  }
  WriteDujiFile(DujiFileName(L"QEL-F Beam Independent Foundation %d.out", DujiRptNo(footing) + 1), true,
                [&](FILE* f) { WriteDujiLiangBook_EN(f, footing); });
}
void CDujiLiangTxtUS_EN::WriteReport(const CDuji& footing) {
  WriteDujiReportFile(footing, true, 2, true, L"QEL-F Beam Isolate Footing %d.out");
}

void CDujiTxt::WriteAllDujiReports() {
  CBaseModel* m = g_pCurModel;
  // The folder is tested once, before the progress display starts, so a bad folder ends the batch
  // before any footing is tried.
  if (m == nullptr || !CheckReportFolder()) return;
  CReportProgress progress(false, ReportProgressRange(*m));
  for (CDuji* footing : m->m_aDuji) {
    // Stepping comes ahead of the filter so that null and skipped entries also move the progress
    // on.
    CReportProgress::Step();
    // A footing with IsFea 1 and m_nRegion -1 is left out; IsFea 1 with m_nRegion 0 is written,
    // and so is IsFea 0 with any region.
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
  // f is borrowed from file, which stays its owner and closes it at the end; do not close it here.
  FILE* f = file;
  WriteDujiAllTitle(f);
  WriteDujiAllBasicInfo(f);
  // Headings two to eight appear twice: here once with the legends, then for each footing with the
  // tables. A column changed in a table needs its legend changed in this block.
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
  // The combinations are common to all footings, so they are listed once ahead of them; the report
  // of a single footing has them at its end.
  WriteLoadCombAppendix(f);
  for (CDuji* footing : m->m_aDuji) {
    CReportProgress::Step();
    // The same filter as in WriteAllDujiReports, so both batches cover the same footings.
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
  // Neither the model nor the range of duji is tested here; ShowPickedDujiPressure does both
  // before calling.
  CBaseModel* m = g_pCurModel;
  const CDuji* footing = m->m_aDuji[duji];
  const CDujiDef* def = footing != nullptr ? footing->FindDef() : nullptr;
  // Leaving before the file is opened keeps the log of an earlier footing as it was.
  if (def == nullptr) return;
  // The name carries no footing number, so each pick replaces the log of the one before.
  const CString path = GetReportPath(L"独立基础基底压力迭代计算.out");
  CStdioFile log;
  // The empty path is tested first, so Open is not tried on it.
  if (path.IsEmpty() || !log.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return;
  for (INT_PTR c = 0; c < m->m_aLoadComb.GetSize(); ++c) {
    double qx = 0.0, qy = 0.0, n = 0.0, mx = 0.0, my = 0.0;
    // The loads are asked for by the 0-based combination, while the line below prints c + 1: c = 0
    // appears as combination 1.
    GetDujiCombLoad(duji, static_cast<int>(c), qx, qy, n, mx, my, 1);
    CString line;
    line.Format(L"组合工况%d，N=%.1f，Mx=%.1f，My=%.1f\n", static_cast<int>(c) + 1, n, mx, my);
    log.WriteString(line.GetString());
    // These four receive results the call has to deliver somewhere; the log does not read them, as
    // the iteration writes its own lines through &log.
    double pMax = 0.0, pMin = 0.0, pAvg = 0.0, pZero = 0.0;
    // A base that overturns or lifts off has its own line from the iteration.
    bool noContact = false;
    const int ok = CalcuDujiPressIter(n, mx, my, def->m_dS[0], def->m_dB[0], &pMax, &pMin, &pAvg, &pZero, &log,
                                      &noContact);
    // A result of 0 with noContact still false gets the line for no convergence; the loop then
    // goes on with the next combination.
    if (ok == 0 && !noContact) log.WriteString(L"不收敛!\n");
    log.WriteString(L"\n");
  }
  // The log is closed before it is shown, so that buffered lines are in the file when the viewer
  // reads it.
  log.Close();
  ShowReportFile(path);
}

}  // namespace

void CDujiTxt::ShowPickedDujiPressure() {
  huxSelection layers;
  AddPickLayers(layers, {L"独基"});
  // The lock needs a name: as a local it lasts through the whole pick loop, where an unnamed
  // temporary would be gone before the first pick.
  PickLayerLock lock(layers);
  PickEntityLoop(hucEntOnLayer(L"独基"), [](std::uint64_t id) {
    int duji = 0;
    // An entity that yields no footing index is passed over silently; this return ends the
    // handling of one pick, not the method.
    if (!ReadPickIndex(id, L"qz_Duji", duji)) return;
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
