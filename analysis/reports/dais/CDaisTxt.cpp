/*
 * Writes the calculation books of pile caps, for one cap or for the whole model, and picks the
 * chapters by code edition, language and two-pile form. The EC2 and ACI classes are thin entries
 * that pass language, edition and form to one shared writer, while the Chinese-code books assemble
 * their sections here. An ACI book is written after a check that the cap has a definition and an
 * ACI design. The file is opened first, then filled with header, chapters and combination
 * appendix, and closed and shown last.
 */
#include "reports/dais/CDaisTxt.h"

#include <cmath>
#include <string>

#include "framework/CommandFunc.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtIntl.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "reports/MemberReportFile.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

bool DaisIsTwoPileType(const CDais& cap) { return cap.m_nCalcuType == 3 || cap.m_nCalcuType == 4; }

// An ACI book needs the cap's definition and its ACI design; without them one line names the cap.
bool DaisHasAciDesign(const CBaseModel& model, const CDais& cap, bool en) {
  // dynamic_cast gives null both for a missing design and for a set of another class, so one test
  // covers the two cases.
  if (cap.m_pDef != nullptr && dynamic_cast<const CDaisSectUS*>(cap.m_pSectUS) != nullptr) return true;
  // The printed number is the list position plus one; a cap the list does not hold falls back on
  // its own m_nIndex.
  const int no = ReportListIndex(model.m_aDais, &cap, cap.m_nIndex) + 1;
  CString line;
  line.Format(en ? L"CT-%d has no definition or ACI 318 design: no report is written." : L"CT-%d 没有承台定义或ACI设计结果，不输出计算书。", no);
  CommandFunc::RefPrint(line.GetString(), 1);
  return false;
}

// The EC2 (edition 1) or ACI (edition 2) book of one cap: header, chapters, combination appendix.
void WriteDaisIntlBook(const RunContext& run, CDais& cap, bool en, int edition, bool twoPile = false) {
  CString name;
  name.Format(en ? L"QEL-F Platform%d.out" : L"QEL-F承台%d.out", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1);
  CReportFile file;
  // Leaves before the progress bar is made, so a file that cannot be opened does not touch the
  // host's bar.
  if (!file.Open(name)) return;
  // The bar is asked for in English here even when the book itself is Chinese.
  CReportProgress progress(true, ReportProgressRange(run.model));
  FILE* f = file;
  edition == 2 ? DaisUsHeader(f, en) : DaisEuHeader(f, en);
  if (twoPile)
    DaisTwoPileIntlBook(run, f, cap, en, edition == 2);
  else
    edition == 2 ? DaisUsBook(run, f, cap, en) : DaisEuBook(run, f, cap, en);
  en ? CDaisTxt_EN().WriteCombTableAppendix(run.model, f) : CDaisTxt().WriteCombTableAppendix(run.model, f);
  // Ends the bar before the file is shown; left to the destructor, it would be restored after
  // CloseAndShow.
  progress.Finish();
  file.CloseAndShow();
}

// One cap of an all-caps book under EC2 or ACI: the chapters of its edition's book.
void WriteDaisIntlCapBody(const RunContext& run, FILE* f, CDais& cap, bool en, int edition) {
  // A cap without an ACI design is passed over and the loop of the all-caps book goes on; its cap
  // heading is already in the file when the caller wrote one.
  if (edition == 2 && !DaisHasAciDesign(run.model, cap, en)) return;
  // The form is read from the cap here, whereas WriteDaisIntlBook takes it from the class its
  // caller chose.
  if (DaisIsTwoPileType(cap)) return DaisTwoPileIntlBook(run, f, cap, en, edition == 2);
  edition == 2 ? DaisUsBook(run, f, cap, en) : DaisEuBook(run, f, cap, en);
}

}  // namespace

void CDaisTxt::WriteReport(const RunContext& run, CDais& cap) {
  // WriteReport is not virtual, so the edition's class has to be named; its own WriteReport hides
  // this one and the call does not recurse.
  if (run.edition == 1) return CDaisTxtEU().WriteReport(run, cap);
  if (run.edition == 2) return CDaisTxtUS().WriteReport(run, cap);
  const int number = ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1;
  WriteMemberReportFile(run.model, L"QEL-F承台%d.out", number, false, 0, ReportTitleLine("qel-F 承台信息"), [&](FILE* f) {
    WriteBasicInfo(run, f, cap);
    WriteCapChapters(run, f, cap, false);
  }, "附、荷载组合表");
}

void CDaisTxt::WriteAllReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F所有承台计算书.out")) return;
  FILE* f = file;
  WriteAllReportHeader(run, f);
  const int edition = run.edition;
  for (CDais* cap : run.model.m_aDais) {
    if (cap == nullptr) continue;
    WriteAllReportCapHeader(run, f, *cap);
    // Each cap with the chapters of the edition whose set it was designed into.
    if (edition == 1 || edition == 2)
      WriteDaisIntlCapBody(run, f, *cap, false, edition);
    else if (DaisIsTwoPileType(*cap))
      CDaisTxtTowPile().WriteReportBody(run, f, *cap, true);
    else {
      WriteBasicInfo(run, f, *cap);
      WriteCapChapters(run, f, *cap, true);
    }
  }
  // The combinations belong to the model and not to a cap, so the appendix follows once after the
  // last cap.
  WriteCombTableAppendix(run.model, f);
  file.CloseAndShow();
}

void CDaisTxt_EN::WriteCapBody(const RunContext& run, FILE* f, CDais& cap) {
  const int edition = run.edition;
  if (edition == 1 || edition == 2) return WriteDaisIntlCapBody(run, f, cap, true, edition);
  if (DaisIsTwoPileType(cap)) return CDaisTxtTowPile_EN().WriteReportBody(run, f, cap);
  WriteBasicInfo(run, f, cap);
  WriteCapChapters(run, f, cap, true);
}

void CDaisTxtEU::WriteReport(const RunContext& run, CDais& cap) { WriteDaisIntlBook(run, cap, false, 1); }
void CDaisTxtUS::WriteReport(const RunContext& run, CDais& cap) {
  // The check stands before the file is opened, so a cap without a design leaves no book holding
  // just a header.
  if (DaisHasAciDesign(run.model, cap, false)) WriteDaisIntlBook(run, cap, false, 2);
}

void CDaisTxtTowPileEU::WriteReport(const RunContext& run, CDais& cap) { WriteDaisIntlBook(run, cap, false, 1, true); }
void CDaisTxtTowPileUS::WriteReport(const RunContext& run, CDais& cap) {
  if (DaisHasAciDesign(run.model, cap, false)) WriteDaisIntlBook(run, cap, false, 2, true);
}

void CDaisTxtEU_EN::WriteReport(const RunContext& run, CDais& cap) { WriteDaisIntlBook(run, cap, true, 1); }
void CDaisTxtUS_EN::WriteReport(const RunContext& run, CDais& cap) {
  if (DaisHasAciDesign(run.model, cap, true)) WriteDaisIntlBook(run, cap, true, 2);
}
void CDaisTxtTowPileEU_EN::WriteReport(const RunContext& run, CDais& cap) { WriteDaisIntlBook(run, cap, true, 1, true); }
void CDaisTxtTowPileUS_EN::WriteReport(const RunContext& run, CDais& cap) {
  if (DaisHasAciDesign(run.model, cap, true)) WriteDaisIntlBook(run, cap, true, 2, true);
}
