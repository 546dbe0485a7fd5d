/*
 * Writes the moment and pile reaction chapters of a cap report into an open file, and finds the
 * pile capacity R against which the reactions are checked. The Chinese and English entries share
 * one row routine per table and differ by a language flag. The rows follow the index lists in
 * g_CombKindLists, so these must have been built for the current model beforehand. A combination
 * for which the cap holds no result is left out of the table.
 */
#include "members/dais/reports/DaisReportTxt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "reports/ReportText.h"

namespace {

// Rounds to one decimal, while the verdicts use the unrounded values: 1000.04 against R = 1000
// prints as 1000.0 and still fails.
std::string DaisTxtNum(double v, int width) { return PadLeft(ReportFormat("%.1f", v), width); }

void DaisMomentRows(FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, en ? "Comb       Mx(+)     My(+)" : "组合号     Mx(+)     My(+)");
  const CArray<int, int>& combs = g_CombKindLists.BasicCombs;
  for (int k = 0; k < combs.GetSize(); ++k) {
    const CDaisResult* r = cap.GetCombResult(combs[k]);
    if (r == nullptr) continue;
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", combs[k] + 1), 6) + DaisTxtNum(r->Mx, 10) + DaisTxtNum(r->My, 10));
  }
  std::fputc('\n', f);
}

const char* DaisTxtVerdict(bool ok, bool en) { return ok ? (en ? "OK" : "满足") : (en ? "NO" : "不满足"); }

// Goes through the standard combinations in two passes, non-seismic first, and judges the average
// and the largest reaction of each against its own multiple of R. The smallest reaction is printed
// without a verdict.
void DaisPileRows(FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  // The header is already out, so without a model the table consists of that line alone.
  if (g_pCurModel == nullptr) return;
  const CCalPara& p = CurCalPara();
  const double r = DaisPileCapacity(cap);
  // A factor of zero or less counts as 1.0. It enters the verdicts but not the printed reactions:
  // with 1.1, an average of 950 against R = 1000 is checked as 1045 and fails.
  const double gamma0 = p.dPileImportant > 0 ? p.dPileImportant : 1.0;
  const bool windSwitch = p.IsPileCompareToRa() != 0;
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic ? g_CombKindLists.StandSeismicCombs : g_CombKindLists.StandNonSeismicCombs;
    for (int k = 0; k < list.GetSize(); ++k) {
      const CDaisResult* res = cap.GetCombResult(list[k]);
      if (res == nullptr) continue;
      // An index past the end of the list or an empty slot gives null, and the combination then
      // counts as one without wind.
      const CLoadComb* comb = list[k] < g_pCurModel->m_aLoadComb.GetSize() ? g_pCurModel->m_aLoadComb[list[k]] : nullptr;
      const bool wind = !seismic && windSwitch && comb != nullptr && comb->IsHasWind() != 0;
      const double avgLimit = seismic ? 1.25 : 1.0;
      // For R = 1000 the largest reaction may reach 1500 in a seismic combination. In a
      // non-seismic one it may reach 1200, or 1000 when the wind switch is on and the combination
      // has no wind.
      const double maxLimit = seismic ? 1.5 : (windSwitch && !wind ? 1.0 : 1.2);
      // The marked labels are six characters wide and the plain one five; the padding to 6 below
      // keeps the numbers in line.
      const char* label = seismic ? "E(%3d)" : wind ? "W(%3d)" : "(%3d)";
      WriteReportLine(f, PadLeft(ReportFormat(label, list[k] + 1), 6) + DaisTxtNum(res->Navg, 10) +
                             DaisTxtNum(res->Nmax, 10) + DaisTxtNum(res->Nmin, 10) + DaisTxtNum(r, 10) +
                             PadLeft(DaisTxtVerdict(gamma0 * res->Navg <= avgLimit * r, en), 10) +
                             PadLeft(DaisTxtVerdict(gamma0 * res->Nmax <= maxLimit * r, en), 10));
    }
  }
  std::fputc('\n', f);
}

}  // namespace

// Takes the largest F1, not the smallest or a mean: piles of 800 and 1200 give 1200. The start
// value -1 survives when no pile has a usable definition, and the checks then fail for reactions
// of zero or more.
double DaisPileCapacity(const CDais& cap) {
  double ra = -1.0;
  if (g_pCurModel == nullptr) return ra;
  for (INT_PTR i = 0; i < cap.m_aPile.GetSize(); ++i) {
    const int n = cap.m_aPile[i];
    // Pile and definition indices are checked against the model's lists, and a pile that points
    // outside them is passed over.
    if (n < 0 || n >= g_pCurModel->m_aPile.GetSize()) continue;
    const CPile* p = g_pCurModel->m_aPile[n];
    if (p == nullptr || p->m_nDef < 0 || p->m_nDef >= g_pCurModel->m_aPileDef.GetSize()) continue;
    const CPileDef* def = g_pCurModel->m_aPileDef[p->m_nDef];
    if (def != nullptr) ra = std::max(ra, def->F1);
  }
  return ra;
}

void WriteDaisMomentLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出承台各基本组合下的弯矩(承台局部坐标系)", "Mx(+):    绕y轴的正弯矩设计值(kN-m/m)",
                     "My(+):    绕x轴的正弯矩设计值(kN-m/m)"});
}
void WriteDaisMomentLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Cap moments of the basic combinations (local axes of the cap)",
                     "Mx(+):    Positive design moment about the y axis (kN-m/m)",
                     "My(+):    Positive design moment about the x axis (kN-m/m)"});
}
void WriteDaisMomentTable(FILE* f, const CDais& cap) {
  if (f != nullptr) DaisMomentRows(f, cap, false);
}
void WriteDaisMomentTable_EN(FILE* f, const CDais& cap) {
  if (f != nullptr) DaisMomentRows(f, cap, true);
}

void WriteDaisPileLegend(FILE* f) {
  // The same switch that DaisPileRows reads. The limits in these texts are typed by hand and must
  // be changed together with avgLimit and maxLimit there.
  const bool wind = CurCalPara().IsPileCompareToRa() != 0;
  if (wind)
    WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第5.2.1条", "以下输出荷载效应标准组合的承台桩反力(kN)",
                       "验算公式: 非地震组合(不含风)，Nk,avg <= R，Nk,max <= R",
                       "          非地震组合(含风)，Nk,avg <= R，Nk,max <= 1.2R",
                       "          地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R", "Nk,avg:   桩平均反力", "Nk,max:   桩最大反力",
                       "Nk,min:   桩最小反力", "R:        单桩竖向承载力特征值", "W:        含风荷载的组合标记",
                       "E:        地震组合标记", "注: 考虑桩基重要性系数时，按γ0*Nk验算"});
  else
    WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第5.2.1条", "以下输出荷载效应标准组合的承台桩反力(kN)",
                       "验算公式: 非地震组合，Nk,avg <= R，Nk,max <= 1.2R", "          地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R",
                       "Nk,avg:   桩平均反力", "Nk,max:   桩最大反力", "Nk,min:   桩最小反力", "R:        单桩竖向承载力特征值",
                       "E:        地震组合标记", "注: 考虑桩基重要性系数时，按γ0*Nk验算"});
}
void WriteDaisPileLegend_EN(FILE* f) {
  // Picks between the two texts as the Chinese legend does, so both languages state the same
  // limits.
  const bool wind = CurCalPara().IsPileCompareToRa() != 0;
  if (wind)
    WriteLegendBox(f, {"Code: JGJ94-2008 5.2.1", "Pile reactions of the standard combinations (kN)",
                       "Formula: Non-seismic (without wind), Nk,avg <= R, Nk,max <= R",
                       "         Non-seismic (with wind), Nk,avg <= R, Nk,max <= 1.2R",
                       "         Seismic, Nk,avg <= 1.25R, Nk,max <= 1.5R", "Nk,avg:   Average pile reaction",
                       "Nk,max:   Maximum pile reaction", "Nk,min:   Minimum pile reaction",
                       "R:        Characteristic vertical bearing capacity of a single pile",
                       "W:        Combination with wind load", "E:        Seismic combination mark",
                       "PS: With the pile importance coefficient, γ0*Nk is checked"});
  else
    WriteLegendBox(f, {"Code: JGJ94-2008 5.2.1", "Pile reactions of the standard combinations (kN)",
                       "Formula: Non-seismic, Nk,avg <= R, Nk,max <= 1.2R", "         Seismic, Nk,avg <= 1.25R, Nk,max <= 1.5R",
                       "Nk,avg:   Average pile reaction", "Nk,max:   Maximum pile reaction", "Nk,min:   Minimum pile reaction",
                       "R:        Characteristic vertical bearing capacity of a single pile",
                       "E:        Seismic combination mark", "PS: With the pile importance coefficient, γ0*Nk is checked"});
}
void WriteDaisPileSection(FILE* f, const CDais& cap) {
  if (f != nullptr) DaisPileRows(f, cap, false);
}
void WriteDaisPileSection_EN(FILE* f, const CDais& cap) {
  if (f != nullptr) DaisPileRows(f, cap, true);
}
