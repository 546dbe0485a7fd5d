/*
 * Checks under which load combinations nodes of the finite-element model lift, and writes the
 * findings in Chinese or English. WriteUplift serves both languages: it looks for springs with two
 * different stiffnesses, goes through the qualifying combinations, counts the lifting nodes of
 * each and closes with a conclusion and notes. The language lies wholly in the UpliftTexts table
 * it is given. Combination results are made on the nodes and removed again along the way, so the
 * model is modified while the report is written.
 */
#include "reports/summary/UpliftReport.h"

#include <cmath>
#include <string>

#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/summary/ProjectReports.h"

namespace {

// One set of texts per language. comb, nodes and some are printf formats, so a translation must
// keep their conversions in type and order: int and string, int and double, int. The other texts
// go through fputs, where a percent sign has no special meaning.
struct UpliftTexts {
  const char* noSpring;
  const char* comb;
  const char* nodes;
  const char* advice;
  const char* conclusion;
  const char* some;
  const char* none;
  const char* notes;
};

// Filled by position: the strings must stand in the order of the fields of UpliftTexts, here and
// in kUpliftEn.
const UpliftTexts kUpliftCn = {
    "该工程不存在拉压不同的弹簧！！\n",
    "第%d工况：%s\n",
    "有%d个点出现了向上的位移，其中最大值为：%.3lf\n",
    "建议对该工况进行迭代非线性分析\n",
    "\n\n非高水非人防组合位移检验结论：\n\n",
    "尚有%d非高水非人防组合工况需要再指定为迭代非线性分析\n",
    "没有非高水非人防组合工况需要再指定为迭代非线性分析\n",
    "\n\n功能说明：\n\n"
    "1）只对于存在拉压刚度不同弹簧的基础工程；\n"
    "2）对于无高水无人防的组合工况检查位移值；\n"
    "3）如果存在有节点的位移上抬量大于 0.1MM\n"
    "   将被视为需要进行非线性迭代分析。\n",
};

const UpliftTexts kUpliftEn = {
    "The project has no springs of different tension and compression stiffness!!\n",
    "Load case %d: %s\n",
    "%d nodes move upward, the largest displacement is %.3lf\n",
    "An iterative nonlinear analysis of this case is recommended\n",
    "\n\nDisplacement check of the combinations without high water and civil defence:\n\n",
    "%d combinations without high water and civil defence still need to be set for iterative nonlinear analysis\n",
    "No combination without high water and civil defence needs iterative nonlinear analysis\n",
    "\n\nNotes:\n\n"
    "1) Only for projects with springs of different tension and compression stiffness;\n"
    "2) Displacements of the combinations without high water and civil defence;\n"
    "3) A combination in which a node moves upward by more than 0.1 mm\n"
    "   is taken to need an iterative nonlinear analysis.\n",
};

// A node whose spring record holds two stiffnesses differing by more than 1.
bool HasUnequalSprings(const CBaseModel& m) {
  // One node is enough. Stiffnesses 50000 and 0 count as unequal, 50000 and 50000.5 as equal.
  for (const CFeaPoint* n : m.m_aFeaPoint)
    if (n != nullptr && n->m_pPileSpring != nullptr && std::fabs(n->m_pPileSpring[0] - n->m_pPileSpring[1]) > 1.0)
      return true;
  return false;
}

// Combinations the soil check does not use, without high-water buoyancy and civil defence.
bool UpliftCombExamined(const CLoadComb& c) {
  return c.IsForSoilCheck() == 0 && c.IsHasFloatKf() == 0 && c.IsHasRenfang() == 0;
}

// Nodes lifting more than 0.1 mm under the combination, and the largest lift (negative, mm). A node
// without a result for the combination is left out.
int CountLiftingNodes(CBaseModel& m, int comb, double& lowest) {
  int count = 0;
  lowest = 0.0;
  for (CFeaPoint* n : m.m_aFeaPoint) {
    if (n == nullptr) continue;
    // The result exists just between MakeCombResult and DeleteCombResult, so r must not be used
    // after the latter. With dValue[3] of -0.05, -0.3 and -0.8 on three nodes the count is 2 and
    // lowest is -0.8.
    n->MakeCombResult(FeaModels{&m, nullptr}, comb);
    if (const CFeaPointResult* r = n->GetResult(FeaModels{&m, nullptr}, comb, 1); r != nullptr && r->dValue[3] < -0.1) {
      ++count;
      if (r->dValue[3] < lowest) lowest = r->dValue[3];
    }
    n->DeleteCombResult(comb);
  }
  return count;
}

void WriteUplift(CBaseModel& m, FILE* f, const UpliftTexts& t) {
  if (f == nullptr) return;
  int listed = 0;
  // Without such springs no combination is examined; listed stays 0, and the conclusion and notes
  // are still written.
  if (!HasUnequalSprings(m)) {
    std::fputs(t.noSpring, f);
  } else {
    for (int i = 0; i < m.m_aLoadComb.GetSize(); ++i) {
      const CLoadComb* c = m.m_aLoadComb[i];
      if (c == nullptr || !UpliftCombExamined(*c)) continue;
      CString formula;
      c->GetFormulaText(formula, 0);
      double lowest = 0.0;
      const int count = CountLiftingNodes(m, i, lowest);
      if (count < 2) continue;
      ReportPrintf(f, t.comb, i + 1, ReportText(formula).c_str());
      ReportPrintf(f, t.nodes, count, lowest);
      std::fputs(t.advice, f);
      ++listed;
    }
  }
  std::fputs(t.conclusion, f);
  if (listed > 0)
    ReportPrintf(f, t.some, listed);
  else
    std::fputs(t.none, f);
  std::fputs(t.notes, f);
}

void ShowUpliftFile(const RunContext& run, const wchar_t* name, void (*writer)(CBaseModel&, FILE*)) {
  CReportFile file;
  // An existing file makes this return false after showing it, so the writer does not run and the
  // old content stays.
  if (!OpenProjectReport(run, file, name, 1)) return;
  writer(run.model, file);
  CloseProjectReport(file, 1);
}

}  // namespace

void WriteUpliftReport(CBaseModel& model, FILE* file) { WriteUplift(model, file, kUpliftCn); }
void WriteUpliftReport_EN(CBaseModel& model, FILE* file) { WriteUplift(model, file, kUpliftEn); }

void ShowUpliftReport(const RunContext& run) { ShowUpliftFile(run, L"QEL-F非人防高水组合上抬验算.out", WriteUpliftReport); }
void ShowUpliftReport_EN(const RunContext& run) {
  ShowUpliftFile(run, L"QEL-F Non air defense case and high water load case combination lifting calculation.out",
                 WriteUpliftReport_EN);
}
