#include "shell/ReportCommands.h"

#include "classlib/CFile.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "io/ProjectFiles.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiPress.h"
#include "members/duji/reports/CDujiTxt.h"
#include "model/CBaseModel.h"
#include "reports/ReportFile.h"
#include "reports/raft/CRaftTxt.h"
#include "shell/CBasePrinter.h"
#include "shell/DriverEntries.h"

namespace {

int ReportEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0; }
bool ReportInEnglish() { return QGetLanguageCode() == 1; }

// The one-member punching picture (608) with every layer on; a punching picture already on screen
// (601-604, 608) stays and is picked on.
void ShowOneMemberPunchState() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  const int shown = d->printer->nDrawKind;
  d->printer->SetOption_OneMemberPunch();
  d->layer->ShowAll();
  if (!(shown >= 601 && shown <= 604) && shown != 608) d->RedrawResult();
}

// One of the six punching families by edition and language; ACI in English has no sheet.
template <class GB, class EC2, class ACI, class EN, class EC2EN>
void RunOneMemberPunch(GB gb, EC2 ec2, ACI aci, EN en, EC2EN ec2en) {
  ShowOneMemberPunchState();
  const int edition = ReportEdition();
  if (ReportInEnglish()) {
    if (edition == 1) {
      CRaftTxtEU_EN t;
      (t.*ec2en)();
    } else if (edition == 0) {
      CRaftTxt_EN t;
      (t.*en)();
    }
    return;
  }
  if (edition == 1) {
    CRaftTxtEU t;
    (t.*ec2)();
  } else if (edition == 2) {
    CRaftTxtUS t;
    (t.*aci)();
  } else {
    CRaftTxt t;
    (t.*gb)();
  }
}

void RunReviewReport(int withOptions) {
  if (ReportInEnglish()) return;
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
    d->layer->nShowGridLines = 0;
    d->RedrawResult();
  }
  const int edition = ReportEdition();
  if (ReportInEnglish())
    CRaftTxt_EN().CheckTubePunch_EN();
  else if (edition == 1)
    CRaftTxtEU().CheckTubePunch_EC2();
  else if (edition == 2)
    CRaftTxtUS().CheckTubePunch_ACI();
  else
    CRaftTxt().CheckTubePunch_GB();
}

void Cmd_OneColumnPunchTxt() {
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
  if (!ReportInEnglish() && ReportEdition() == 0) CRaftTxt().CheckBotPierReversePunch_GB();
}

void Cmd_RaftShearTxt() {
  if (CZiziRedave* d = g_pDrawer) {
    d->printer->SetOption_RaftShear();
    d->RedrawResult();
  }
  if (ReportInEnglish())
    CRaftTxt_EN().CheckRaftShear_EN();
  else if (ReportEdition() == 2)
    CRaftTxtUS().CheckRaftShear_ACI();
  else
    CRaftTxt().CheckRaftShear_GB();  // Eurocode 2 too: the Chinese-code sheet
}

void Cmd_CompressTxt() {
  if (CZiziRedave* d = g_pDrawer) {
    const int shown = d->printer->nDrawKind;
    d->printer->SetOption_OneMemberCompress();
    d->layer->ShowAll();
    if (shown != 607 && shown != 610) d->RedrawResult();
  }
  const int edition = ReportEdition();
  if (ReportInEnglish())
    CRaftTxt_EN().CheckLocalCompress_EN();
  else if (edition == 1)
    CRaftTxtEU().CheckLocalCompress_EC2();
  else if (edition == 2)
    CRaftTxtUS().CheckLocalCompress_ACI();
  else
    CRaftTxt().CheckLocalCompress_GB();
}

void Cmd_AllDujiTxt() { WriteAllDujiReport(); }

void Cmd_DujiPress() { ShowPickedDujiPressure(); }

// ---- isolated footings ----

void WriteAllDujiReport() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  // Each report runs the progress bar itself; footings analysed with the plates are reported with the raft.
  for (CDuji* footing : m->m_aDuji)
    if (footing != nullptr && footing->IsFea() == 0) CDujiTxt().WriteReport(*footing);
}

namespace {

// Base-pressure iteration of every combination of one footing into the log, shown in Notepad.
void WriteDujiPressLog(int duji) {
  CBaseModel* m = g_pCurModel;
  const CDuji* footing = m->m_aDuji[duji];
  const CDujiDef* def = footing != nullptr ? footing->FindDef() : nullptr;
  if (def == nullptr) return;
  const CString path = GetReportPath(L"独立基础基底压力迭代计算.out");
  CStdioFile log;
  if (path.IsEmpty() || !log.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return;
  for (INT_PTR c = 0; c < m->m_aLoadComb.GetSize(); ++c) {
    double qx = 0.0, qy = 0.0, n = 0.0, mx = 0.0, my = 0.0;
    GetDujiCombLoad(duji, static_cast<int>(c), qx, qy, n, mx, my, 1);
    CString line;
    line.Format(L"组合工况%d，N=%.1f，Mx=%.1f，My=%.1f\n", static_cast<int>(c) + 1, n, mx, my);
    log.WriteString(line.GetString());
    double pMax = 0.0, pMin = 0.0, pAvg = 0.0, pZero = 0.0;
    if (CalcuDujiPressIter(n, mx, my, def->m_dS[0], def->m_dB[0], &pMax, &pMin, &pAvg, &pZero, &log) == 0)
      log.WriteString(L"不收敛!\n");
    log.WriteString(L"\n");
  }
  log.Close();
  ShowReportFile(path);
}

}  // namespace

void ShowPickedDujiPressure() {
  huxSelection layers;
  std::uint64_t layer = 0;
  if (GraphicFunc::GetLayerIDByName(L"独基", &layer) == 0 && layer != 0) layers.Add(layer);
  GraphicFunc::LockLayerBySel(huxSelection(), 0, 1, 0);
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  const huxCondition filter = hucEntOnLayer(L"独基");
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    std::uint64_t id = 0;
    const int rc = CommandFunc::GetEntityS(filter, id, L"");
    if (rc == CMD_INPUT_MISS) continue;
    if (rc != 0) break;
    huxXData item;
    if (GraphicFunc::HasXDatasetAt(id, L"qz_Duji") != 0 || GraphicFunc::GetXDataAt(id, L"qz_Duji", 0, item) != 0)
      continue;
    const int duji = item.Int();
    if (g_pCurModel == nullptr || duji < 0 || duji >= g_pCurModel->m_aDuji.GetSize()) {
      GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
      AfxThrowInvalidArgException();
    }
    WriteDujiPressLog(duji);
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}
