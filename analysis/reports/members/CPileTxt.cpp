/*
 * Writes two listings over the model's pile array, one of settlement ratios and one of pile-top
 * load with stiffness, each in Chinese or English. The public list methods only pick the language
 * and hand over to two shared helpers. Each helper opens its own file, gives up if that fails,
 * prints a heading and one row per pile, then closes and shows the file. The ratio function is
 * shared with the single-pile book, so both print the same α and β.
 */
#include "reports/members/CPileTxt.h"

#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"

namespace {

void ParaList(const RunContext& run, bool english) {
  CReportFile file;
  if (!file.Open(english ? L"Parameter.out" : L"各桩计算参数.out")) return;
  ReportPrintf(file, "%s\n",
               english ? ReportFormat("%-10s%-20s%-20s", "No.", "Pile end resistance ratio",
                                      "Uniform distribution side resistance ratio").c_str()
                       : ReportFormat("%-10s%-20s%-20s", "桩号", "桩端阻力比", "均匀分布侧阻力比").c_str());
  const CCalPara& p = run.para;
  for (int i = 0; i < run.model.m_aPile.GetSize(); ++i) {
      const CPile* pile = run.model.m_aPile[i];
      // A null slot is skipped without renumbering, so the printed number stays the array index
      // plus one: with slot 1 null the rows run 1, 3.
      if (pile == nullptr) continue;
      double a = 0, b = 0;
      GetPileSettleRatios(pile->m_dALFQ, p.JS_ALF, p.S_ALF, p.S_BETA, a, b);
      ReportPrintf(file, "%s\n",
                   ReportFormat("%-10s%-20s%-20s", ReportFormat("%d", i + 1).c_str(), ReportFormat("%.3f", a).c_str(),
                                ReportFormat("%.3f", b).c_str())
                       .c_str());
    }
  file.CloseAndShow();
}

void ReactionList(const RunContext& run, bool english) {
  CReportFile file;
  if (!file.Open(english ? L"Pile Reaction and Stiffness.out" : L"桩反力和刚度.out")) return;
  if (english)
    ReportPrintf(file, "%-10s%-20s%-20s\n", "No.", "Load on pile top", "Stiffness");
  else
    ReportPrintf(file, "%-10s%-20s%-20s\n", "桩号", "桩顶荷载", "桩刚度");
  for (int i = 0; i < run.model.m_aPile.GetSize(); ++i)
    if (const CPile* pile = run.model.m_aPile[i])
      ReportPrintf(file, "%-10d%-20.0f%-20.0f\n", i + 1, pile->GetCurReaction(), pile->GetKnC(run.model));
  file.CloseAndShow();
}

}  // namespace

void GetPileSettleRatios(double ownAlpha, int automatic, double alpha, double beta, double& a, double& b) {
  // With automatic 0, alpha 0.3 and beta 0.5 this gives a = 0.3 and b = 0.7 × 0.5 = 0.35.
  a = automatic != 0 ? ownAlpha : alpha;
  b = (1.0 - a) * beta;
}

void CPileTxt::WritePileParaList(const RunContext& run) { ParaList(run, false); }
void CPileTxt::WritePileReactionList(const RunContext& run) { ReactionList(run, false); }
void CPileTxt_EN::WritePileParaList(const RunContext& run) { ParaList(run, true); }
void CPileTxt_EN::WritePileReactionList(const RunContext& run) { ReactionList(run, true); }
