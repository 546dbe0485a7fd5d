#include "reports/summary/ProjectReports.h"

#include <string>

#include "framework/CommandFunc.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/ReportText.h"
#include "reports/members/CPileTxt.h"
#include "reports/summary/BalanceReport.h"
#include "reports/summary/CalcuParaReport.h"
#include "reports/summary/OverReinforcedReport.h"
#include "winapi/WinCrt.h"

namespace {

bool IsMainRaft(const CRaft* r) { return r != nullptr && r->nMainRaftId == -1; }

// One member of a section: label and separator (rows of the member's writer follow).
void MemberLabel(FILE* f, const char* format, int index, int rule) {
  WriteReportLine(f, ReportFormat("%-20s", ReportFormat(format, index + 1).c_str()));
  WriteReportLine(f, BoxBorder(rule));
}

// Heading at the left margin and an empty line.
void Heading(FILE* f, const char* text) { WriteSectionHeading(f, text); }

// A kind's members in model order: each advances the progress bar; listed ones get label and separator.
template <class Array, class Listed>
void KindSection(FILE* f, const char* heading, const Array& members, const char* label, int rule, Listed listed) {
  Heading(f, heading);
  for (int i = 0; i < members.GetSize(); ++i) {
    CReportProgress::Step();
    if (members[i] != nullptr && listed(*members[i])) MemberLabel(f, label, i, rule);
  }
}

const auto kEvery = [](const auto&) { return true; };

// Appendix of a combination list: head line, 80-column rule, one row per combination with a result.
void CombAppendix(FILE* f, bool english, const char* heading, const char* kind, const CArray<int, int>& list,
                  const char* combHead = "Com No.") {
  Heading(f, heading);
  WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", english ? "Number" : "编号", english ? "Type" : "类型",
                                  english ? combHead : "组合项"));
  WriteReportLine(f, BoxBorder(80));
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  for (int i = 0; i < list.GetSize(); ++i) {
    const CResult* r = m->FindResult(list[i], 1);
    if (r == nullptr) continue;
    WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", ReportFormat("(%3d)", list[i] + 1).c_str(), kind,
                                    ReportText(r->strName).c_str()));
  }
}

void BasicAppendix(FILE* f, bool english, const char* heading) {
  CombAppendix(f, english, heading, english ? "Basic combination" : "基本组合", g_CombKindLists.BasicCombs);
}

void StandardAppendix(FILE* f, bool english) {
  CombAppendix(f, english, english ? "Attachment: List of load combination" : "附：荷载组合表",
               english ? "Standard combination" : "标准组合", g_CombKindLists.StandCombs);
}

void QuasiAppendix(FILE* f, bool english) {
  CArray<int, int> list;
  if (g_nQuasiComb != -1) list.Add(g_nQuasiComb);
  CombAppendix(f, english, english ? "Attachment: List of load combination" : "附：荷载组合表",
               english ? "Quasi-permanent combination" : "准永久值组合", list);
}

void Header(FILE* f, const char* title) {
  WriteHeaderBox(f, title);
  WriteReportTimeCN(f);
}

int ProgressRange() { return g_pCurModel != nullptr ? ReportProgressRange(*g_pCurModel) : 100; }

// Sections shared by the reinforcement and internal-force summaries.
void MemberDesignSections(FILE* f, bool english, bool forces) {
  const CBaseModel& m = *g_pCurModel;
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  Heading(f, t("一、筏板", "1 Raft"));
  if (!forces)
    for (int i = 0; i < m.m_aRaft.GetSize(); ++i) CReportProgress::Step();
  KindSection(f, t("二、承台", "2 Platform"), m.m_aDais, "CT-%d", forces ? 26 : 76, kEvery);
  KindSection(f, t("三、地基梁", forces ? "3 Base Beam" : "3 Base beam"), m.m_aDiliang, "DL-%d", forces ? 86 : 82,
              kEvery);
  KindSection(f, t("四、条形基础", "4 Strip Foundation"), m.m_aTiaoji, "TJ-%d", forces ? 26 : 20, kEvery);
  KindSection(f, t("五、独立基础", "5 Footing"), m.m_aDuji, "DJ-%d", forces ? 26 : 76, kEvery);
  KindSection(f, t("六、拉梁", "6 Beam"), m.m_aLaliang, "LL-%d", forces ? 86 : 82, kEvery);
}

void WriteDesignReport(bool english, bool forces, int show) {
  if (g_pCurModel == nullptr) return;
  const wchar_t* name = forces ? (english ? L"QEL-F Internal Force of Members.out" : L"QEL-F构件内力.out")
                               : (english ? L"QEL-F Reinforcement Design for Normal Section of Concrete.out"
                                          : L"QEL-F混凝土构件正截面配筋设计.out");
  CReportFile file;
  if (!OpenProjectReport(file, name, show)) return;
  CReportProgress progress(english, ProgressRange());
  if (forces)
    Header(file, english ? "*                               qel-F Internal Force of Members                  *"
                         : "*                               qel-F 构件内力                                   *");
  else
    Header(file, english ? "*           Reinforcement Design for Normal Section of Concrete                  *"
                         : "*                         qel-F 混凝土构件正截面配筋设计                         *");
  BuildCombKindLists();
  MemberDesignSections(file, english, forces);
  BasicAppendix(file, english,
                !english ? "附：荷载组合表"
                         : forces ? "Attachment: List of load combination" : "Attachment: List of Load Combination");
  progress.Finish();
  CloseProjectReport(file, show);
}

void WriteBearingReport(bool english, int show) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CReportFile file;
  if (!OpenProjectReport(file, english ? L"QEL-F calculation of foundation bearing capacity.out" : L"QEL-F地基承载力验算.out",
                         show))
    return;
  CReportProgress progress(english, ProgressRange());
  Header(file, english ? "*                    qel-F Calculation of foundation bearing capacity            *"
                       : "*                               qel-F 地基承载力验算                             *");
  BuildCombKindLists();
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  KindSection(file, t("一、筏板", "1 Raft"), m->m_aRaft, "FB-%d", 66, [](const CRaft& r) { return IsMainRaft(&r); });
  KindSection(file, t("二、承台", "2 Platform"), m->m_aDais, "CT-%d", 56, kEvery);
  KindSection(file, t("三、地基梁", "3 Base Beam"), m->m_aDiliang, "DL-%d", 112,
              [](const CDiliang& d) { return d.m_nGroup < 0; });
  KindSection(file, t("四、条形基础", "4 Strip foundation"), m->m_aTiaoji, "TJ-%d", 66, kEvery);
  KindSection(file, t("五、独立基础", "5 Footing"), m->m_aDuji, "DJ-%d", 66, kEvery);
  StandardAppendix(file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

void WritePileBearingReport(bool english, int show) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CReportFile file;
  if (!OpenProjectReport(file, english ? L"QEL-F calculation of pile bearing capacity.out" : L"QEL-F桩承载力验算.out",
                         show))
    return;
  CReportProgress progress(english, ProgressRange());
  Header(file, english ? "*                        qel-F Calculation of pile bearing capacity              *"
                       : "*                               qel-F 桩承载力验算                               *");
  BuildCombKindLists();
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  KindSection(file, t("一、单桩承载力", "1 Bearing capacity of single pile"), m->m_aPile, "ZH-%d", 56,
              [](const CPile& p) { return p.m_bFea != 0; });
  KindSection(file, t("二、筏板群桩承载力", "2 Pile bearing capacity under raft"), m->m_aRaft, "FB-%d", 66,
              [](const CRaft& r) { return IsMainRaft(&r) && r.GetPileNum(0) != 0; });
  KindSection(file, t("三、承台群桩承载力", "3 Pile bearing capacity under platform"), m->m_aDais, "CT-%d", 66, kEvery);
  StandardAppendix(file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

// Single piles of the settlement summary: the legend once, then label, separator and rows of each pile
// analysed in the finite-element model.
void PileSettleSection(FILE* f, bool english, const CBaseModel& m) {
  Heading(f, english ? "6 Single Pile" : "六、单桩");
  CPileTxt cn;
  CPileTxt_EN en;
  english ? en.WriteSettleLegend(f) : cn.WriteSettleLegend(f);
  for (int i = 0; i < m.m_aPile.GetSize(); ++i) {
    CReportProgress::Step();
    const CPile* p = m.m_aPile[i];
    if (p == nullptr || p->m_bFea == 0) continue;
    MemberLabel(f, "ZH-%d", i, 60);
    english ? en.WriteSettleTable(f, *p) : cn.WriteSettleTable(f, *p);
  }
}

void WriteSettleReport(bool english, int show) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CReportFile file;
  if (!OpenProjectReport(file, english ? L"QEL-F settlement.out" : L"QEL-F沉降.out", show)) return;
  CReportProgress progress(english, ProgressRange());
  Header(file, english ? "*                                 qel-F Settlement Calculation                   *"
                       : "*                                 qel-F 沉降计算结果                             *");
  BuildCombKindLists();
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  KindSection(file, t("一、筏板", "1 Raft"), m->m_aRaft, "FB-%d", 67, [](const CRaft& r) { return IsMainRaft(&r); });
  KindSection(file, t("二、承台", "2 Platform"), m->m_aDais, "CT-%d", 67, kEvery);
  KindSection(file, t("三、地基梁", "3 Base Beam"), m->m_aDiliang, "DL-%d", 67,
              [](const CDiliang& d) { return d.m_nGroup == -1; });
  KindSection(file, t("四、独立基础", "4 Footing"), m->m_aDuji, "DJ-%d", 67, kEvery);
  KindSection(file, t("五、条形基础", "5 Strip Foundation"), m->m_aTiaoji, "TJ-%d", 67, kEvery);
  PileSettleSection(file, english, *m);
  QuasiAppendix(file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

}  // namespace

bool OpenProjectReport(CReportFile& file, const wchar_t* fileName, int show) {
  if (g_pCurModel == nullptr) {
    CommandFunc::RefPrint(IsEnglishReport() ? L"No analysis model: no report is written." : L"没有计算模型，不输出计算结果文本。");
    return false;
  }
  if (!CheckReportFolder()) return false;
  const CString path = GetReportPath(fileName);
  if (show != 0 && _waccess(path, 0) == 0) {
    ShowReportFile(path);
    return false;
  }
  return file.OpenPath(path);
}

void CloseProjectReport(CReportFile& file, int show) {
  if (show != 0)
    file.CloseAndShow();
  else
    file.Close();
}

void WriteSummaryCombAppendix(FILE* file) { BasicAppendix(file, false, "附：荷载组合表"); }

void WriteOverReinforcedCombAppendix_EN(FILE* file) {
  CombAppendix(file, true, "Attachment: List of load combination", "Basic combination", g_CombKindLists.BasicCombs, "Comb");
}

void ShowReinforceReport(int show) { WriteDesignReport(false, false, show); }
void ShowInnerForceReport(int show) { WriteDesignReport(false, true, show); }
void ShowBearingReport(int show) { WriteBearingReport(false, show); }
void ShowPileBearingReport(int show) { WritePileBearingReport(false, show); }
void ShowSettleReport(int show) { WriteSettleReport(false, show); }

void Cmd_CalcuPara() { IsEnglishReport() ? ShowCalcuParaReport_EN() : ShowCalcuParaReport(1); }
void Cmd_EqualCheck() { IsEnglishReport() ? ShowBalanceCheckReport_EN() : ShowBalanceCheckReport(1); }
void Cmd_Txt_jcpeijin() { WriteDesignReport(IsEnglishReport(), false, 1); }
void Cmd_Txt_jcgjnl() { WriteDesignReport(IsEnglishReport(), true, 1); }
void Cmd_Txt_jcdiji() { WriteBearingReport(IsEnglishReport(), 1); }
void Cmd_Txt_jczhuang() { WritePileBearingReport(IsEnglishReport(), 1); }
void Cmd_Txt_jccj() { WriteSettleReport(IsEnglishReport(), 1); }

void Cmd_OutputResult_script() {
  if (g_pCurModel == nullptr || !CheckReportFolder()) {
    if (g_pCurModel == nullptr) CommandFunc::RefPrint(L"没有计算模型，不输出计算结果文本。");
    return;
  }
  ShowCalcuParaReport(0);
  ShowBalanceCheckReport(0);
  ShowReinforceReport(0);
  ShowInnerForceReport(0);
  ShowBearingReport(0);
  ShowPileBearingReport(0);
  ShowSettleReport(0);
}
