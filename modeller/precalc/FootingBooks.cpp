// Books of the isolated-footing check: one line per footing, or every step of one footing.
#include <cmath>
#include <cstdlib>

#include "common/ReportText.h"
#include "hostapi/VezaHost.h"
#include "precalc/CalcModel.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"

namespace {

// Magnitudes above this are replaced by 0 before printing, which keeps the fixed-width columns of
// the books in line; the value itself still passes.
constexpr float kFootingPrintLimit = 1.0e7f;

void Zero(float& v) {
  if (std::fabs(v) > kFootingPrintLimit) v = 0;
}
void Zero(int& v) {
  if (std::abs(v) > 10000000) v = 0;
}

// A safety factor that no combination set does not govern: 50.
float Governing(float factor) { return factor < 0.001f ? 50.0f : factor; }

// The rule the sizing and this check take for the base pressure (GB 50007-2011 5.2.2 on a rigid base): the
// loads' resultant on one column, the axial load alone on several columns or on walls.
std::string SizingRuleNote(bool axialOnly) {
  // Language code 1 selects the English text, any other code the Chinese one.
  if (QGetLanguageCode() == 1)
    return axialOnly ? "    Note: the base pressures are those of a rigid base under the axial load alone (GB50007-2011 5.2.2, "
                       "pk = (Fk+Gk)/A; a footing on several columns or on walls), the rule the footing's sizing takes; "
                       "the moments are not taken.\n"
                     : "    Note: the base pressures are those of a rigid base under the resultant of the loads "
                       "(GB50007-2011 5.2.2), the rule the footing's sizing takes.\n";
  return axialOnly ? "    注: 基底压力按刚性基础只计荷载的轴力计算(GB50007-2011第5.2.2条，pk = (Fk+Gk)/A；多柱、墙下独基)，"
                     "与基础尺寸确定采用同一规则，不计弯矩。\n"
                   : "    注: 基底压力按刚性基础由荷载的合力计算(GB50007-2011第5.2.2条)，与基础尺寸确定采用同一规则。\n";
}

// The order must match the first index of the punch array, since the book uses one number for
// both.
const char* const kPunchSides[4] = {"X+", "X-", "Y+", "Y-"};

}  // namespace

// Changes the stored results themselves, not just their printed form, so it has to run before
// BookText to have an effect there. A minPunchFactor of 3e7 becomes 0 here, and Governing then
// turns that into 50. The count is also limited by m_nResults.
void ClsCal_DJ_JXW_GuiFan::SanitizeFootingResults(int count) {
  for (int i = 0; i < count && i < m_nResults; ++i) {
    FootingCheckResult& r = m_results[static_cast<std::size_t>(i)];
    for (int* v : {&r.enclosureLength, &r.enclosureWidth, &r.node, &r.number, &r.steps, &r.asx, &r.asy, &r.minAsX,
                   &r.minAsY, &r.areaX, &r.areaY})
      Zero(*v);
    for (float* v : {&r.x, &r.y, &r.angle, &r.fak, &r.etaB, &r.etaD, &r.soilThickness, &r.depth, &r.baseElevation,
                     &r.soilPressure, &r.selfWeightPressure, &r.fy, &r.concrete, &r.shearN, &r.pn, &r.shearH0,
                     &r.betaHs, &r.ft, &r.shearFactor, &r.minPunchFactor})
      Zero(*v);
    // All five places are treated, whatever the footing's step count is.
    for (int k = 0; k < 5; ++k) {
      Zero(r.s[k]);
      Zero(r.b[k]);
      Zero(r.h[k]);
      Zero(r.punchH0[k]);
    }
    for (FootingBearingRow& b : r.bearing)
      for (float* v : {&b.Mx, &b.My, &b.Fk, &b.pmax, &b.pmin, &b.pavg, &b.fa, &b.zero}) Zero(*v);
    for (auto& side : r.punch)
      for (FootingPunchRow& p : side) {
        Zero(p.at);
        Zero(p.ab);
        for (float* v : {&p.p0, &p.Fl, &p.Fa, &p.factor}) Zero(*v);
      }
    for (FootingShearSection& s : r.sections)
      for (float* v : {&s.loadArea, &s.Vs, &s.effArea, &s.capacity}) Zero(*v);
  }
}

// Copies the verdict that BookText stores in failed, so BookText has to run first. Its mode 2 sets
// the verdict of all results, the other modes only that of the first. m_placements gives the
// footing of each result; an index outside g_CalFootings is skipped.
void ClsCal_DJ_JXW_GuiFan::MarkFailures() {
  for (int i = 0; i < m_nResults; ++i) {
    const int e = m_placements[static_cast<std::size_t>(i)];
    if (e >= 0 && e < static_cast<int>(g_CalFootings.size()))
      g_CalFootings[static_cast<std::size_t>(e)].mark = m_results[static_cast<std::size_t>(i)].failed;
  }
}

// Mode 2 gives the table of all footings, any other mode the full book of the first result.
// Besides returning the text it writes the verdict into failed. Without results the detailed book
// is an empty string, while mode 2 still returns its headings and the combination list.
std::string ClsCal_DJ_JXW_GuiFan::BookText(int mode) {
  const FoundationJcPara& jc = g_CalPara.jc;
  std::string t;
  if (mode == 2) {
    t += " \n";
    t += "                   全部独立基础计算书\n";
    t += " \n";
    t += "计算依据《建筑地基基础设计规范》(GB50007-2011)。\n";
    t += " \n";
    t += "    序号       中心点X,Y(mm)    fa(kPa)  Pkmax(kPa)  Pkmin(kPa)  Pavg(kPa)  冲切系数  剪切系数  结论\n";
    for (int i = 0; i < m_nResults; ++i) {
      FootingCheckResult& r = m_results[static_cast<std::size_t>(i)];
      // Envelope over the evaluated combinations: the first sets it, a later one replaces it
      // only when strictly larger (pmax, pavg) or smaller (pmin).
      bool started = false;
      // Each pressure keeps the fa of the combination it came from, because fa is stored per
      // combination.
      float pmax = 0, pmin = 0, pavg = 0, faMax = 0, faAvg = 0;
      int nMax = 0, nMin = 0, nAvg = 0;
      for (int j = 0; j < m_nCombs; ++j) {
        const FootingBearingRow& b = r.bearing[static_cast<std::size_t>(j)];
        if (b.used == 0) continue;
        if (!started || b.pmax > pmax) {
          pmax = b.pmax;
          faMax = b.fa;
          nMax = b.number;
        }
        if (!started || b.pmin < pmin) {
          pmin = b.pmin;
          nMin = b.number;
        }
        if (!started || b.pavg > pavg) {
          pavg = b.pavg;
          faAvg = b.fa;
          nAvg = b.number;
        }
        // Set only after all three comparisons, so that the first evaluated combination seeds
        // pmax, pmin and pavg alike.
        started = true;
      }
      const float punch = Governing(r.minPunchFactor), shear = Governing(r.shearFactor);
      // The edge pressure may reach 1.2 fa, the average only fa. With fa = 200, a pmax of 235
      // passes against 240, but a pavg of 205 fails the footing. Either safety factor below 1.0
      // does the same.
      r.failed = pmax > 1.2f * faMax || pavg > faAvg || punch < 1.0f || shear < 1.0f ? 1 : 0;
      // Combination numbers are stored from 0 and printed from 1.
      t += ReportFormat("    %4d  %.0f,%.0f  %10.2f  %10.2f(%3d)  %10.2f(%3d)  %10.2f(%3d)  %10.2f(%3d)  %10.2f(%3d)  %10s\n",
                        i + 1, r.x, r.y, faMax, pmax, nMax + 1, pmin, nMin + 1, pavg, nAvg + 1, punch, r.punchComb + 1,
                        shear, r.shearComb + 1, r.failed != 0 ? "不满足" : "满足");
    }
    t += "    其中括号内为对应的荷载组合号。冲切计算、剪切计算为安全系数，大于1.0满足要求。\n";
    bool single = false, several = false;
    // The conditional picks which of the two flags is set, so each sizing rule found among the
    // footings gets its note once.
    for (int i = 0; i < m_nResults; ++i) (m_results[static_cast<std::size_t>(i)].axialOnly != 0 ? several : single) = true;
    if (single) t += SizingRuleNote(false);
    if (several) t += SizingRuleNote(true);
    t += " \n";
    t += "    所涉及的荷载组合如下：";
    t += m_com.CombinationListText(-1);
    return t;
  }
  if (m_nResults < 1) return t;
  FootingCheckResult& r = m_results.front();
  t += "\n";
  t += ReportFormat("                   第%d号独立基础计算书\n", r.number);
  t += "\n";
  t += "    计算依据《建筑地基基础设计规范》(GB50007-2011)。\n";
  t += ReportFormat("    对应节点号%d,中心点坐标(%d,%d)mm,相对柱转角%.1f°\n", r.node, static_cast<int>(r.x),
                    static_cast<int>(r.y), r.angle);
  // The code standard only changes the label between design and characteristic value; the number
  // printed is the same fak.
  t += ReportFormat(jc.istander == 2 || jc.istander == 3 ? "    地基承载力设计值%.1fkPa\n" : "    地基承载力特征值%.1fkPa\n",
                    r.fak);
  t += ReportFormat("    地基承载力特征值修正的基础埋深d=%.2fm\n", r.depth);
  t += ReportFormat("    地基承载力修正系数ηb=%.2f,ηd=%.2f\n", r.etaB, r.etaD);
  t += ReportFormat("    钢筋抗拉设计强度fy=%.1fN/mm2,混凝土强度C%.1f\n", r.fy, r.concrete);
  t += ReportFormat("    基础底标高%.2fm\n", r.baseElevation);
  t += ReportFormat("    基础底面以上的覆土厚度%.2fm\n", r.soilThickness);
  t += ReportFormat("    覆土及自重压强%.2fkPa(冲切、剪切计算不考虑)\n", r.soilPressure);
  t += ReportFormat("    基础自重%.2fkPa\n", r.selfWeightPressure);
  t += ReportFormat("    基础共%d阶\n", r.steps);
  // The loop stops at five because the step arrays end there, even if steps is larger.
  for (int k = 0; k < r.steps && k < 5; ++k)
    t += ReportFormat("      第%d阶长%dmm×宽%dmm×高%dmm\n", k + 1, r.s[k], r.b[k], r.h[k]);
  t += ReportFormat("    冲切剪切计算对应的基础内部构件的外包区域截面%d×%dmm\n", r.enclosureLength, r.enclosureWidth);
  t += "\n";

  t += "一、地基承载力计算\n";
  t += "    按照规范5.2计算，对不同的荷载组合计算地基承载力结果为：\n";
  t += "    Mx、My为相对于基础底面形心的绕x轴、y轴弯矩标准组合值；\n";
  t += "    Pkmax、Pkmin为基础底面边缘最大、最小压力值；\n";
  t += "    Fk为相对于基础底面形心的轴力标准组合值；\n";
  t += "    fa为修正后的承载力特征值。\n\n";
  t += "\n";
  t += "    序号  荷载组合    Mx(kN.m)    My(kN.m)      Fk(kN)    Pkmax(kPa)  Pkmin(kPa)  Pavg(kPa) fa(kPa)  0压力区\n";
  bool started = false, maxFails = false, avgFails = false;
  float pmax = 0, faMax = 0, pavg = 0, faAvg = 0;
  for (int j = 0; j < m_nCombs; ++j) {
    const FootingBearingRow& b = r.bearing[static_cast<std::size_t>(j)];
    if (b.used == 0) continue;
    t += ReportFormat("    %4d  %8d  %10.2f  %10.2f  %10.2f  %10.2f  %10.2f  %10.2f  %10.2f  %10.2f\n", j + 1,
                      b.number + 1, b.Mx, b.My, b.Fk, b.pmax, b.pmin, b.pavg, b.fa, b.zero);
    // The line shows the largest value while all pass, the last failing combination otherwise.
    const bool overMax = b.pmax > 1.2f * b.fa, overAvg = b.pavg > b.fa;
    // With fa = 200 the limit is 240. Pressures of 230, 250, 245 and 239 select 230, then 250,
    // then 245, since a failing value always replaces the last; 239 passes and is ignored once a
    // failure is recorded. The average pressure is followed separately in the same way.
    if (overMax || (!maxFails && (!started || b.pmax > pmax))) {
      pmax = b.pmax;
      faMax = b.fa;
    }
    if (overAvg || (!avgFails && (!started || b.pavg > pavg))) {
      pavg = b.pavg;
      faAvg = b.fa;
    }
    maxFails = maxFails || overMax;
    avgFails = avgFails || overAvg;
    started = true;
  }
  t += ReportFormat("    0压力区域为0压力区面积与基础总面积的比例，超过%.2f不满足要求。\n", g_CalPara.dj.pullarea);
  // Both texts take the same two numbers, so their placeholders must stay alike. The 1.2 is part
  // of the text and fa is printed unmultiplied.
  t += ReportFormat(maxFails ? "    基础底面边缘最大压力值Pkmax=%.2f>1.2×%.2f,地基承载力计算不满足要求！\n"
                             : "    基础底面边缘最大压力值Pkmax=%.2f<1.2×%.2f,地基承载力计算满足要求！\n",
                    pmax, faMax);
  t += ReportFormat(avgFails ? "    基础底面平均压力值Pavg=%.2f>%.2f,地基承载力计算不满足要求！\n"
                             : "    基础底面平均压力值Pavg=%.2f<%.2f,地基承载力计算满足要求！\n",
                    pavg, faAvg);
  t += SizingRuleNote(r.axialOnly != 0);

  // Without a member above, the punching and shear rows are left out, yet both closing lines still
  // follow the factors; a factor of 0 reads as 50 and counts as satisfied.
  const bool member = r.memberFlag != 0;
  const float punch = Governing(r.minPunchFactor), shear = Governing(r.shearFactor);
  t += "\n";
  t += "二、冲切计算\n";
  t += member ? "    按照规范8.2.8基础冲切计算，对不同的荷载组合计算结果为：\n" : "    没有上部构件，不进行冲切计算！\n";
  t += "    序号  位置  荷载号  at(mm)  ab(mm)  h0(mm)  p0(kPa)    Fl(kN)   Fa(kN)  安全系数\n";
  if (member)
    for (int row = 0; row < r.punchRows && row < 5; ++row)
      for (int side = 0; side < 4; ++side) {
        // The four sides are printed for one row before the next, so the first column runs 1 to 4
        // again for each row. The effective height belongs to the row and is shared by its sides.
        const FootingPunchRow& p = r.punch[side][row];
        t += ReportFormat("  %4d  %4s  %6d  %6d  %6d  %6.0f  %8.2f  %8.2f  %8.2f  %8.2f\n", side + 1, kPunchSides[side],
                          p.comb + 1, p.at, p.ab, r.punchH0[row], p.p0, p.Fl, p.Fa, p.factor);
      }
  // Decided by the smallest factor stored for the footing, not by the rows printed above.
  t += punch < 1.0f ? "    冲切计算不满足要求！\n" : "    冲切计算满足要求！\n";

  t += "\n";
  t += "三、剪切计算\n";
  t += member ? "    按照规范基础剪切计算，对不同的荷载组合计算结果为：\n" : "    没有上部构件，不进行剪切计算！\n";
  if (member) {
    t += ReportFormat("    剪切计算满足规范要求的最不利荷载组合号为%d\n", r.shearComb + 1);
    t += ReportFormat("    基础底面范围内上部总荷载（不含基础自重、覆土重）为%.2fkN\n", r.shearN);
    t += ReportFormat("    基底平均净反力P0=%.2fkPa\n", r.pn);
    t += ReportFormat("    基础总有效高度h0=%dmm\n", static_cast<int>(r.shearH0));
    t += ReportFormat("    受剪切承载力截面高度影响系数βhs=%.2f\n", r.betaHs);
    t += ReportFormat("    混凝土抗拉强度设计值ft=%.2fkN/m2\n", r.ft);
    t += "    序号      位置  方向    剪力面积(m2)  剪力Vs(kN)  有效面积(m2)  抗剪承载力(kN)\n";
    // Only the first two lines, the X and Y checks of the first section, take this name; later
    // ones are always at a change of step.
    const char* face = r.kind == 2 || r.kind == 3 ? "柱边截面" : "变阶截面";
    // Each section takes two entries, X at even and Y at odd positions, so two sections fill the
    // four lines.
    for (int k = 0; k < 2 * r.sectionCount && k < 4; ++k) {
      const FootingShearSection& s = r.sections[k];
      t += ReportFormat("  %4d  %10s  %4s  %12.2f  %10.2f  %10.2f    %10.2f\n", k + 1, k < 2 ? face : "变阶截面",
                        k % 2 == 0 ? "X" : "Y", s.loadArea, s.Vs, s.effArea, s.capacity);
    }
    t += "    当基础底面尺寸大于柱宽加两倍基础有效高度，剪切无需计算。\n";
    // An index outside the four sections prints no factor line. With next to no shear force the
    // quotient would mean nothing, so a fixed sentence naming 50.0 stands in; otherwise K is the
    // stored factor after Governing, not a division made here.
    if (r.governingSection >= 0 && r.governingSection < 4) {
      const FootingShearSection& s = r.sections[r.governingSection];
      if (s.Vs > 0.01f)
        t += ReportFormat("    剪切计算安全系数K=%.2f/%.2f=%.2f\n", s.capacity, s.Vs, shear);
      else
        t += "    基础底面尺寸大于柱宽加两倍基础有效高度，剪切计算安全系数取50.0!\n";
    }
  }
  t += shear < 1.0f ? "    剪切计算不满足要求！\n" : "    剪切计算满足要求！\n";
  // One failing combination is enough for either bearing test. MarkFailures later passes this
  // value on to the footing.
  r.failed = maxFails || avgFails || punch < 1.0f || shear < 1.0f ? 1 : 0;

  t += "\n";
  t += "    最终计算书及配筋计算等见【基础计算及结果输出】菜单的【构件信息】！\n";
  t += "\n";
  t += "    所涉及的荷载组合如下：";
  t += m_com.CombinationListText(-1);
  return t;
}
