/*
 * Runs the report commands, mostly in two separate steps: set up the matching picture on the
 * drawer, then write the sheet. The picture step needs g_pDrawer and the sheet step needs
 * g_pCurModel. A missing drawer therefore skips only the picture, and a missing model still lets
 * the picture change. The sheet commands of the raft choose a writer class from the interface
 * language and the edition number, and pass it the report-folder run context. The six one-member
 * punching commands share one template and differ only in the methods they hand to it.
 */
#include "shell/ReportCommands.h"
#include "shell/AnalysisCommands.h"
#include "shell/DrawingCommands.h"

#include "classlib/CFile.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiPress.h"
#include "reports/duji/CDujiTxt.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/ReportFile.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "reports/raft/RaftStripTxt.h"
#include "stages/CurrentRun.h"
#include "drawing/CBasePrinter.h"
#include "session/DriverEntries.h"
#include "stages/CurrentRun.h"

namespace {

// Edition 1 leads to the Eurocode 2 writers, 2 to the ACI writers and 0 to the Chinese-code
// writers. 0 is also returned without a model, so it does not prove that a model exists.
int ReportEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0; }
bool ReportInEnglish() { return QGetLanguageCode() == 1; }

// The one-member punching picture (608) with every layer on; a punching picture already on screen
// (601-604, 608) stays and is picked on.
void ShowOneMemberPunchState() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // Read before the option call, so that the test below sees the kind that was on screen and not
  // the one just requested.
  const int shown = d->printer->nDrawKind;
  d->printer->SetOption_OneMemberPunch();
  d->layer->ShowAll();
  // With 603 on screen the picture is kept and only the options change; with 606 on screen it is
  // redrawn.
  if (!(shown >= 601 && shown <= 604) && shown != 608) RedrawCurrentRun(*d);
}

// One of the six punching families by edition and language; the ACI sheets write the host's language.
template <class GB, class EC2, class ACI, class EN, class EC2EN>
void RunOneMemberPunch(GB gb, EC2 ec2, ACI aci, EN en, EC2EN ec2en) {
  // The picture is set up before the model test, so it changes even when no sheet can be written.
  ShowOneMemberPunchState();
  const int edition = ReportEdition();
  // English has its own classes for editions 1 and 0 only. English with edition 2 matches neither
  // branch, falls through and reaches the ACI writer below, the same one that serves the Chinese
  // interface.
  if (ReportInEnglish()) {
    if (g_pCurModel == nullptr) return;
    if (edition == 1) {
      CRaftTxtEU_EN t;
      (t.*ec2en)(ReportFolderRunContext(), SheetPenOf(g_pDrawer));
      return;
    }
    if (edition == 0) {
      CRaftTxt_EN t;
      (t.*en)(ReportFolderRunContext(), SheetPenOf(g_pDrawer));
      return;
    }
  }
  if (g_pCurModel == nullptr) return;
  const RunContext run = ReportFolderRunContext();
  // Each method pointer is called on a fresh local writer of its own class, so nothing is carried
  // from one command to the next. Editions other than 1 and 2 take the Chinese-code writer.
  if (edition == 1) {
    CRaftTxtEU t;
    (t.*ec2)(run, SheetPenOf(g_pDrawer));
  } else if (edition == 2) {
    CRaftTxtUS t;
    (t.*aci)(run, SheetPenOf(g_pDrawer));
  } else {
    CRaftTxt t;
    (t.*gb)(run, SheetPenOf(g_pDrawer));
  }
}

// The refusals come in order: language first, then edition. English with Eurocode 2 therefore
// reports only the language. The withOptions value, 0 or 1, goes to WriteReviewReport unchanged.
void RunReviewReport(int withOptions) {
  // The review report is written in Chinese only: under the English interface there is none to write.
  if (ReportInEnglish()) {
    CommandFunc::FailCommand(L"The design-review report is written in Chinese only: switch the interface to Chinese to "
                             L"write it.");
    return;
  }
  // Its design basis and clauses are those of the Chinese codes: under another edition the report would
  // hold that edition's results under the Chinese clauses.
  const int edition = ReportEdition();
  // Without a model the edition reads 0, so this test lets the call through to WriteReviewReport.
  if (edition == 1 || edition == 2) {
    CommandFunc::FailCommand(edition == 1 ? L"设计审查报告只按中国规范(GB 50007、GB 50010、JGJ 94)编写：当前设计按 Eurocode 2 (EN 1992-1-1) 进行，"
                                            L"其条文不在报告中，不写报告。请在中国规范下运行。"
                                          : L"设计审查报告只按中国规范(GB 50007、GB 50010、JGJ 94)编写：当前设计按 ACI 318M-14 进行，"
                                            L"其条文不在报告中，不写报告。请在中国规范下运行。");
    return;
  }
  CString folder;
  GetMidDataPath(folder);
  WriteReviewReport(folder, withOptions);
}

}  // namespace

void Cmd_ReportDoc() { RunReviewReport(0); }
void Cmd_ReportDocOption() { RunReviewReport(1); }

void Cmd_NeitongPunchTxt() {
  if (CZiziRedave* d = g_pDrawer) {
    d->printer->SetOption_NeitongPunch();
    d->layer->ShowAll();
    // Set after ShowAll, so that the grid lines end up hidden whatever ShowAll switches on.
    d->layer->nShowGridLines = 0;
    RedrawCurrentRun(*d);
  }
  if (g_pCurModel == nullptr) return;
  const RunContext run = ReportFolderRunContext();
  const int edition = ReportEdition();
  // The Eurocode 2 and ACI writers take the language as an argument here, while the Chinese-code
  // sheet has a separate class for English.
  if (edition == 1)
    CRaftTxtEU().CheckTubePunch_EC2(run, SheetPenOf(g_pDrawer), ReportInEnglish());
  else if (edition == 2)
    CRaftTxtUS().CheckTubePunch_ACI(run, SheetPenOf(g_pDrawer), ReportInEnglish());
  else if (ReportInEnglish())
    CRaftTxt_EN().CheckTubePunch_EN(run, SheetPenOf(g_pDrawer));
  else
    CRaftTxt().CheckTubePunch_GB(run, SheetPenOf(g_pDrawer));
}

void Cmd_OneColumnPunchTxt() {
  // The arguments follow the template's order: Chinese code, Eurocode 2, ACI, English, English
  // Eurocode 2. The other one-member commands keep the same order.
  RunOneMemberPunch(&CRaftTxt::CheckColumnPunch_GB, &CRaftTxtEU::CheckColumnPunch_EC2,
                    &CRaftTxtUS::CheckColumnPunch_ACI, &CRaftTxt_EN::CheckColumnPunch_EN,
                    &CRaftTxtEU_EN::CheckColumnPunch_EC2_EN);
}

void Cmd_OneColumnPierPunchTxt() {
  RunOneMemberPunch(&CRaftTxt::CheckColumnPierPunch_GB, &CRaftTxtEU::CheckColumnPierPunch_EC2,
                    &CRaftTxtUS::CheckColumnPierPunch_ACI, &CRaftTxt_EN::CheckColumnPierPunch_EN,
                    &CRaftTxtEU_EN::CheckColumnPierPunch_EC2_EN);
}

void Cmd_OneWallPunchTxt() {
  RunOneMemberPunch(&CRaftTxt::CheckWallPunch_GB, &CRaftTxtEU::CheckWallPunch_EC2, &CRaftTxtUS::CheckWallPunch_ACI,
                    &CRaftTxt_EN::CheckWallPunch_EN, &CRaftTxtEU_EN::CheckWallPunch_EC2_EN);
}

void Cmd_ShortLegWallPunchTxt() {
  RunOneMemberPunch(&CRaftTxt::CheckShortLegWallPunch_GB, &CRaftTxtEU::CheckShortLegWallPunch_EC2,
                    &CRaftTxtUS::CheckShortLegWallPunch_ACI, &CRaftTxt_EN::CheckShortLegWallPunch_EN,
                    &CRaftTxtEU_EN::CheckShortLegWallPunch_EC2_EN);
}

void Cmd_LongLegWallPunchTxt() {
  RunOneMemberPunch(&CRaftTxt::CheckLongLegWallPunch_GB, &CRaftTxtEU::CheckLongLegWallPunch_EC2,
                    &CRaftTxtUS::CheckLongLegWallPunch_ACI, &CRaftTxt_EN::CheckLongLegWallPunch_EN,
                    &CRaftTxtEU_EN::CheckLongLegWallPunch_EC2_EN);
}

void Cmd_OnePilePunchTxt() {
  RunOneMemberPunch(&CRaftTxt::CheckPilePunch_GB, &CRaftTxtEU::CheckPilePunch_EC2, &CRaftTxtUS::CheckPilePunch_ACI,
                    &CRaftTxt_EN::CheckPilePunch_EN, &CRaftTxtEU_EN::CheckPilePunch_EC2_EN);
}

void Cmd_BotPierReversePunchTxt() {
  ShowOneMemberPunchState();
  // The edition is also 0 without a model; under the Chinese interface the command then ends here
  // quietly, with neither sheet nor failure message.
  if (!ReportInEnglish() && ReportEdition() == 0) {
    if (g_pCurModel != nullptr) CRaftTxt().CheckBotPierReversePunch_GB(ReportFolderRunContext(), SheetPenOf(g_pDrawer));
    return;
  }
  // The sheet exists under the Chinese codes in Chinese only: elsewhere the command says so and fails.
  CommandFunc::FailCommand(ReportInEnglish()
                               ? L"The reverse punching sheet of a lower column pier is written under the Chinese codes in "
                                 L"Chinese only: switch the interface to Chinese and the code edition to gb to write it."
                               : L"下柱墩反冲切计算书只按中国规范编写：请在中国规范（--code gb）下运行。");
}

void Cmd_RaftShearTxt() {
  if (CZiziRedave* d = g_pDrawer) {
    // ShowAll is not called here, unlike in the punching and compression commands, and the picture
    // is redrawn whatever was shown before.
    d->printer->SetOption_RaftShear();
    RedrawCurrentRun(*d);
  }
  if (g_pCurModel == nullptr) return;
  const RunContext run = ReportFolderRunContext();
  // The language is tested before the edition, so under English the edition does not influence the
  // choice of writer.
  if (ReportInEnglish())
    CRaftTxt_EN().CheckRaftShear_EN(run, SheetPenOf(g_pDrawer));
  else if (ReportEdition() == 2)
    CRaftTxtUS().CheckRaftShear_ACI(run, SheetPenOf(g_pDrawer));
  else
    CRaftTxt().CheckRaftShear_GB(run, SheetPenOf(g_pDrawer));  // Eurocode 2 too: the Chinese-code sheet
}

void Cmd_CompressTxt() {
  if (CZiziRedave* d = g_pDrawer) {
    const int shown = d->printer->nDrawKind;
    d->printer->SetOption_OneMemberCompress();
    d->layer->ShowAll();
    // Kinds 607 and 610 stay on screen; another kind, such as 608, is redrawn.
    if (shown != 607 && shown != 610) RedrawCurrentRun(*d);
  }
  if (g_pCurModel == nullptr) return;
  const RunContext run = ReportFolderRunContext();
  const int edition = ReportEdition();
  if (ReportInEnglish())
    CRaftTxt_EN().CheckLocalCompress_EN(run, SheetPenOf(g_pDrawer));
  else if (edition == 1)
    CRaftTxtEU().CheckLocalCompress_EC2(run, SheetPenOf(g_pDrawer));
  else if (edition == 2)
    CRaftTxtUS().CheckLocalCompress_ACI(run, SheetPenOf(g_pDrawer));
  else
    CRaftTxt().CheckLocalCompress_GB(run, SheetPenOf(g_pDrawer));
}

void Cmd_OneRoomPunchTxt() {
  CZiziRedave* d = g_pDrawer;
  // When 606 is already shown the whole block is skipped, so the user's layer visibility stays as
  // it is too.
  if (d != nullptr && d->printer->nDrawKind != 606) {
    d->printer->SetOption_SlabPunchShear();
    d->layer->ShowAll();
    const std::optional<RunContext> run = CurrentRunIfAny();
    // The optional lives until the end of this block, so the pointer into it is valid during the
    // redraw. Without a run the redraw still takes place, with null.
    d->RedrawResult(run ? &*run : nullptr);
  }
  if (g_pCurModel == nullptr) return;
  WriteRoomPunchShearSheets(ReportFolderRunContext(), ReportInEnglish());
}

void Cmd_AllDujiTxt() {
  if (g_pCurModel == nullptr) return;
  // Done before the writer starts; the pressure command below runs without this step.
  BuildCombKindLists();
  CDujiTxt().WriteAllDujiReports(ReportFolderRunContext());
}

void Cmd_DujiPress() {
  if (g_pCurModel != nullptr) CDujiTxt().ShowPickedDujiPressure(ReportFolderRunContext());
}

