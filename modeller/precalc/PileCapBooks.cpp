// The books of the pile-cap check: all caps on one page, or every step of one cap.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

#include "common/ReportFile.h"
#include "common/ReportText.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PileCapCheck.h"
#include "precalc/PreCalLoadComb.h"

namespace {

// Largest magnitude a figure may have and still be printed. The wide columns of the tables are
// laid out for numbers below it.
constexpr double kPrintLimit = 1.0e7;

void Clip(double& v) {
  // The negated comparison also catches NaN, for which every ordered comparison is false; a plain
  // greater-than test would let NaN through to the book.
  if (!(std::fabs(v) <= kPrintLimit)) v = 0.0;
}
void Clip(int& v) {
  // Both ends are compared directly because the absolute value of the smallest int does not fit in
  // an int.
  if (v < -10000000 || v > 10000000) v = 0;
}
int ClipInt(int v) {
  Clip(v);
  return v;
}
double ClipReal(double v) {
  Clip(v);
  return v;
}

// Printable number of a combination (0 when there is none).
int CombNumber(int comb) {
  // The index is checked against the table before it is used, so callers may pass the negative
  // value that stands for no governing combination. A found row prints one higher than its stored
  // nRow.
  return comb >= 0 && comb < kPreCalCombRows ? g_PreCalLoadComb.rows[comb].nRow + 1 : 0;
}

const char* kRule = "    *--------------------------------------------------------------------------------*\n";

// Gp of a cap's piles at the cap's water level (JGJ 94-2008 5.4.5).
double CapGp(const CapCheckResult& r, const CalPileDef* pile) {
  // A cap without a pile definition gets 0. The capacity verdict and the printed uplift line both
  // take their Gp from here, so the text shows the same weight that was judged.
  return pile != nullptr ? CapPileUpliftWeight(*pile, r.pileLength, r.bottomElevation, r.wet, r.waterLevel) : 0.0;
}

// The uplift check of a cap whose least pile reaction pulls, with the water level of its Gp.
std::string CapUpliftLine(const CapCheckResult& r, const CalPileDef* pile, const CapPileVerdict& v) {
  // Gives an empty string when there is no pile, no governing combination or no pull; a least
  // reaction of exactly 0 is not a pull. Callers append or test the result without checking first.
  // With envMin = -120 the line prints the reaction as -120.00 and the pull as 120.00.
  if (pile == nullptr || r.envMinComb < 0 || r.envMin >= 0.0) return {};
  const double rt = ClipReal(pile->F2), gp = CapGp(r, pile);
  std::string t = ReportFormat("        承台单桩最小反力%.2fkN(荷载组合号%d)，拔力%.2fkN", r.envMin, CombNumber(r.envMinComb),
                               -r.envMin);
  // The wording follows the verdict passed in, not a new comparison of the printed numbers, so v
  // must have been judged with the same cap, pile and Gp. Both format strings take the same three
  // values in the same order. With Rt = 300 and Gp = 40 the line reads 300.00+40.00=340.00.
  t += ReportFormat(v.upliftFails == 0 ? "≤Rt+Gp=%.2f+%.2f=%.2fkN满足规范(5.4.5-2)要求；" : ">Rt+Gp=%.2f+%.2f=%.2fkN不满足规范(5.4.5-2)要求；",
                    rt, gp, rt + gp);
  if (!r.wet) t += "桩自重Gp按无地下水计算。\n";
  else
    t += ReportFormat("桩自重Gp在水位%.2fm(%s)以下取浮重度。\n", r.waterLevel, r.waterSource == 1 ? "抗浮设计水位" : "地质资料水位");
  return t;
}

// Cleans the detailed rows of one governing combination. The lists hold pointers so that the
// members themselves are changed; a list of values would clip copies. A new printed member has to
// be added to its list here. The used flags are left alone.
void Clip(CapCheckScratch& s) {
  for (double* v : {&s.minPilePunch, &s.minShear, &s.minColumnPunch, &s.momentX, &s.momentY, &s.maxShear, &s.AsX, &s.AsY})
    Clip(*v);
  for (CapCornerRow& r : s.corner)
    for (double* v : {&r.h0, &r.beta1x, &r.Ay, &r.beta1y, &r.Ax, &r.Na, &r.Nl, &r.factor}) Clip(*v);
  for (CapColumnRow& r : s.column)
    for (double* v : {&r.bc, &r.hc, &r.betaHp, &r.h0, &r.betaX, &r.betaY, &r.a0x, &r.a0y, &r.Fa, &r.Fl, &r.factor})
      Clip(*v);
  // Shared by the stepped shear sections and those of the triangular cap, which have the same row
  // type.
  auto shear = [](CapShearRow& r) {
    for (double* v : {&r.h0, &r.lambda, &r.area, &r.betaHs, &r.Va, &r.V, &r.factor}) Clip(*v);
  };
  for (auto& level : s.shear)
    for (CapShearRow& r : level) shear(r);
  CapTriangleResult& t = s.tri;
  for (double* v : {&t.h0, &t.betaHp, &t.lambda11, &t.c1, &t.a11, &t.Na, &t.lambda12, &t.c2, &t.a12, &t.Nb, &t.Nl,
                    &t.factorBottom, &t.factorTop})
    Clip(*v);
  for (CapShearRow& r : t.shear) shear(r);
}

}  // namespace

// Changes m_results in place and has to run before either book text is built, since the texts
// print most result members without clipping them again. It also affects verdicts: a NaN factor
// would compare as neither failing nor made and so read as not required, but once set to 0 it is
// below 1 and reads as failed. Combination indexes are not clipped here, because CombNumber checks
// them.
void ClsCal_CT_JXW_Guifan::SanitizeCapResults() {
  for (CapCheckResult& r : m_results) {
    for (double* v : {&r.soilPressure, &r.soilDepth, &r.G, &r.bottomElevation, &r.envMax, &r.envMin, &r.envMean,
                      &r.envH, &r.pileLength, &r.selfWeightPressure, &r.side, &r.AsX, &r.AsY, &r.AsMinX, &r.AsMinY,
                      &r.minPilePunch, &r.minShear, &r.minColumnPunch})
      Clip(*v);
    // A pile count beyond the limit becomes 0, so the pile tables then print no rows.
    for (int* v : {&r.npile, &r.nstep}) Clip(*v);
    // One pass for each governing combination: greatest reaction, pile punching, column punching
    // and shear. The same index selects the loads, the reactions and the detail rows.
    for (int g = 0; g < 4; ++g) {
      for (double* v : {&r.ft[g], &r.loads[g].N, &r.loads[g].m1, &r.loads[g].m2, &r.loads[g].s1, &r.loads[g].s2,
                        &r.total[g], &r.mean[g], &r.hTotal[g], &r.hPerPile[g], &r.maxReaction[g]})
        Clip(*v);
      for (int i = 0; i < kCapPiles; ++i) {
        Clip(r.reaction[g][i]);
        Clip(r.net[g][i]);
      }
      Clip(r.detail[g]);
    }
    for (int i = 0; i < kCapPiles; ++i) {
      Clip(r.pileX[i]);
      Clip(r.pileY[i]);
    }
  }
}

namespace {

// A factor column of the all-caps table: the factor, or "不需验算" for a check no combination made.
bool CapCheckMade(double factor) { return factor < kCapNoFactor - 1e-9; }
// Both forms fill the same width in a fixed-pitch font, two blanks and eight columns, as each
// Chinese character takes two. The small tolerance in CapCheckMade keeps a factor still at its
// initial value from being printed as a real result.
std::string CapFactorCell(double factor) { return CapCheckMade(factor) ? ReportFormat("  %8.2f", factor) : "  不需验算"; }

// The reasons of the checks of one cap that were not made (JGJ 94-2008 5.9.7, 5.9.8, 5.9.10).
std::string CapNotCheckedLines(int number, const CapCheckResult& r) {
  // Adds at most three lines, in the column order of the table, and returns an empty string when
  // all three checks were made. For the two punching checks the reason depends on the pile count:
  // up to two piles the check does not apply, above that no compressed pile lies outside the
  // punching cone.
  std::string t;
  const bool few = r.npile <= 2;
  if (!CapCheckMade(r.minPilePunch))
    t += ReportFormat("    %d: 桩冲切不需验算，", number) +
         (few ? "单桩、两桩承台不验算桩冲切\n" : "冲切破坏锥体以外无受压的桩\n");
  if (!CapCheckMade(r.minColumnPunch))
    t += ReportFormat("    %d: 柱冲切不需验算，", number) +
         (few ? "单桩、两桩承台不验算柱冲切\n" : "冲切破坏锥体以外无受压的桩(冲切力Fl≤0)\n");
  if (!CapCheckMade(r.minShear)) t += ReportFormat("    %d: 剪切不需验算，截面以外无受压的桩(V≤0)\n", number);
  return t;
}

}  // namespace

// Makes three passes over m_results and numbers the caps by their position there, so a number
// means the same cap in each table. The text ends with the heading of the combination list, which
// WriteBook then appends.
std::string ClsCal_CT_JXW_Guifan::AllCapsBookText() {
  std::string t;
  t += "\n";
  t += "                   全部承台计算书\n";
  t += "\n";
  t += "    计算依据《建筑桩基技术规范》(JGJ94-2008)。\n";
  t += "一、冲切、剪切计算\n";
  t += "    序号  截面号    桩冲切    柱冲切    剪切      结论\n";
  int number = 0;
  std::string reasons;
  for (const CapCheckResult& r : m_results) {
    // The printed section number is the cap's one-based definition number, or 0 when the cap index
    // is out of range.
    const int def = r.cap >= 0 && r.cap < g_nCalCaps ? g_CalCaps[static_cast<std::size_t>(r.cap)].kind : 0;
    // A check that was not made keeps its high initial factor and so cannot fail a cap. Factors
    // 1.20, 50 and 0.90 give a failed cap, 1.20, 50 and 50 a satisfied one, and three times 50 one
    // that needs no check. A factor of exactly 1 passes.
    const bool fails = r.minPilePunch < 1.0 || r.minColumnPunch < 1.0 || r.minShear < 1.0;
    const bool none = !CapCheckMade(r.minPilePunch) && !CapCheckMade(r.minColumnPunch) && !CapCheckMade(r.minShear);
    ++number;
    t += ReportFormat("    %4d  %4d", number, ClipInt(def)) + CapFactorCell(r.minPilePunch) + CapFactorCell(r.minColumnPunch) +
         CapFactorCell(r.minShear) + ReportFormat("  %8s\n", fails ? "不满足" : none ? "不需验算" : "满足");
    // Collected apart and added after the loop, so the explanations do not break up the rows of
    // the table.
    reasons += CapNotCheckedLines(number, r);
  }
  t += reasons;
  t += "\n";
  t += "二、桩承载力计算\n";
  t += "    序号      水平承载力(kN)  竖向承载力(kN)  抗拔承载力(kN)  最大反力(kN)  最小反力(kN)    平均反力(kN)  "
       "水平力(kN)     结论\n";
  number = 0;
  for (const CapCheckResult& r : m_results) {
    // The cap index is tested first, then the one-based kind, before either array is read. A cap
    // without a valid definition leaves def null and still gets its row, with zero capacities.
    const CalCapDef* def = r.cap >= 0 && r.cap < g_nCalCaps && g_CalCaps[static_cast<std::size_t>(r.cap)].kind > 0 &&
                                   g_CalCaps[static_cast<std::size_t>(r.cap)].kind <= g_nCalCapDefs
                               ? &g_CalCapDefs[static_cast<std::size_t>(g_CalCaps[static_cast<std::size_t>(r.cap)].kind - 1)]
                               : nullptr;
    const CalPileDef* pile = def != nullptr ? CapPileDefinition(*def) : nullptr;
    const double F0 = pile ? pile->F0 : 0.0, F1 = pile ? pile->F1 : 0.0, F2 = pile ? pile->F2 : 0.0;
    // The argument order differs from the printed columns: the judge takes vertical, uplift and
    // then horizontal capacity, while the row shows horizontal, vertical and uplift.
    const CapPileVerdict v = JudgePileCapacity(r, F1, F2, F0, CapGp(r, pile));
    t += ReportFormat("    %4d  %12.0f  %12.0f  %12.0f  %16.2f(%3d)  %8.2f(%3d)  %8.2f(%3d)  %8.2f(%3d) %8s\n", ++number,
                      ClipReal(F0), ClipReal(F1), ClipReal(F2), r.envMax, CombNumber(r.envMaxComb), r.envMin,
                      CombNumber(r.envMinComb), r.envMean, CombNumber(r.envMeanComb), std::fabs(r.envH),
                      CombNumber(r.envHComb), v.Fails() ? "不满足" : "满足");
  }
  number = 0;
  for (const CapCheckResult& r : m_results) {
    // Counted before the skip below, so a cap without a pile still uses up its number and the
    // later lines keep matching the tables.
    ++number;
    const CalCapDef* def = r.cap >= 0 && r.cap < g_nCalCaps && g_CalCaps[static_cast<std::size_t>(r.cap)].kind > 0 &&
                                   g_CalCaps[static_cast<std::size_t>(r.cap)].kind <= g_nCalCapDefs
                               ? &g_CalCapDefs[static_cast<std::size_t>(g_CalCaps[static_cast<std::size_t>(r.cap)].kind - 1)]
                               : nullptr;
    const CalPileDef* pile = def != nullptr ? CapPileDefinition(*def) : nullptr;
    if (pile == nullptr) continue;
    const std::string uplift = CapUpliftLine(r, pile, JudgePileCapacity(r, pile->F1, pile->F2, pile->F0, CapGp(r, pile)));
    // Cuts off the eight blanks that indent the line in the single-cap book and puts the cap
    // number in their place. The cut has to stay equal to the indent written by CapUpliftLine.
    if (!uplift.empty()) t += ReportFormat("    %4d  ", number) + uplift.substr(8);
  }
  t += "\n";
  t += "    最终计算书及配筋计算等见【基础计算及结果输出】菜单的【构件信息】！\n";
  t += "\n";
  t += "    所涉及的荷载组合如下：";
  return t;
}

namespace {

// The load block and the pile table of one governing combination.
std::string LoadBlock(const CapCheckResult& r, int slot, bool capacity) {
  // The slot picks the governing combination whose loads, reactions, mean and total are printed.
  // The capacity flag changes only the heading of the second part.
  std::string t;
  const CapLoadSet& L = r.loads[slot];
  t += kRule;
  t += "    (1)、上部荷载\n";
  t += ReportFormat("        竖向荷载(不包括承台及土自重)%.2fkN\n", L.N);
  // The moment about X is the stored m2 with its sign turned. Adding 0.0 turns a negative zero
  // into a positive one, so an unloaded cap prints 0.00 and not -0.00.
  t += ReportFormat("        X 向弯矩%.2fkN.m\n", -L.m2 + 0.0);
  t += ReportFormat("        Y 向弯矩%.2fkN.m\n", L.m1);
  t += ReportFormat("        X向水平力%.2fkN\n", L.s1);
  t += ReportFormat("        Y向水平力%.2fkN\n", L.s2);
  // The stored share is a fraction: 0.3 prints as 30.00%.
  t += ReportFormat("        承台底面弯矩扣除了拉梁承担的弯矩%.2f%%\n", ClipReal(g_CalPara.jc.llkw * 100.0));
  t += ReportFormat("        承台及土自重%.2fkN\n", r.G);
  t += L.seismic == 1 ? "        最终得到承台底面荷载(地震组合)：\n" : "        最终得到承台底面荷载(非地震组合)：\n";
  t += capacity ? "    (2)、桩承载力的计算\n" : "    (2)、桩反力的计算\n";
  t += "        桩号          X(mm)        Y(mm)      桩反力(kN)      桩净反力(kN)\n";
  // Bounded by the pile count and by the array size, as a result may name more piles than the
  // arrays hold.
  for (int i = 0; i < r.npile && i < kCapPiles; ++i)
    t += ReportFormat("        %4d  %12.0f  %12.0f  %12.2f  %12.2f\n", i + 1, r.pileX[i], r.pileY[i], r.reaction[slot][i],
                      r.net[slot][i]);
  t += ReportFormat("        桩平均反力%.2fkN；桩总反力%.2fkN\n", r.mean[slot], r.total[slot]);
  return t;
}

// Returns the text and also sets F for the caller: 0.85 for a seismic combination, otherwise 1. F
// is reset on each call, so the value of an earlier section does not carry over.
std::string StrengthLines(const CapCheckResult& r, int slot, double& F) {
  std::string t = ReportFormat("        混凝土强度%.2fN/mm2\n", r.ft[slot]);
  F = 1.0;
  if (r.loads[slot].seismic == 1) {
    F = 0.85;
    t += ReportFormat("        考虑地震调整系数%.2f\n", F);
  }
  return t;
}

// A check no combination made (its factor left at 50) is not required, never a pass.
std::string Verdict(const char* pass, const char* fail, double factor) {
  // The pass text also shows how the sentence stands on its line. If it begins with the number,
  // the caller has already printed "Na/Nl=" and only a short ending is needed; otherwise a whole
  // line is written with the same indent. Both texts serve as format strings and must contain
  // exactly one floating-point field.
  if (factor >= kCapNoFactor - 1e-9) {
    const std::string text(pass);
    const std::size_t indent = text.find_first_not_of(' ');
    return text.compare(indent, 4, "%.2f") == 0 ? "不需验算(荷载为0)。\n"
                                                : text.substr(0, indent) + "各组合下冲切或剪切荷载为0，不需验算。\n";
  }
  return ReportFormat(factor < 1.0 ? fail : pass, factor);
}

}  // namespace

// Reads the cap, pile and node tables as well as the result, so the model must still be loaded.
// The section numbers are fixed in the strings, and the sections follow the four governing
// combinations.
std::string ClsCal_CT_JXW_Guifan::SingleCapBookText(const CapCheckResult& r) {
  std::string t;
  const int number = r.cap + 1;
  t += "\n";
  t += ReportFormat("                   第%d号承台计算书\n", ClipInt(number));
  t += "\n";
  t += "    计算依据《建筑桩基技术规范》(JGJ94-2008)。\n";
  const CalCap* cap = r.cap >= 0 && r.cap < g_nCalCaps ? &g_CalCaps[static_cast<std::size_t>(r.cap)] : nullptr;
  const CalCapDef* def =
      cap != nullptr && cap->kind > 0 && cap->kind <= g_nCalCapDefs ? &g_CalCapDefs[static_cast<std::size_t>(cap->kind - 1)] : nullptr;
  // Without a cap or its definition the book ends after the title and the name of the code; the
  // sections below need both.
  if (cap == nullptr || def == nullptr) return t;
  const CalPileDef* pile = CapPileDefinition(*def);
  const int node = cap->node - 1;
  // Node numbers are one-based. For a node out of range the base point is 0,0 and the printed
  // coordinates are the cap's offsets alone.
  const double nx = node >= 0 && node < static_cast<int>(g_CalNodeXY.size()) ? g_CalNodeXY[static_cast<std::size_t>(node)].x : 0.0;
  const double ny = node >= 0 && node < static_cast<int>(g_CalNodeXY.size()) ? g_CalNodeXY[static_cast<std::size_t>(node)].y : 0.0;

  t += "一、基本信息\n";
  t += ReportFormat("    1.编号                CT-%d\n", ClipInt(number));
  t += ReportFormat("    2.节点号              Node-%d\n", ClipInt(cap->node));
  // The offsets are added to the node position, and the angle is turned from radians into degrees:
  // 0.7854 prints as 45.0.
  t += ReportFormat("      坐标(%.0f,%.0f)mm，转角%.1f°\n", ClipReal(nx + cap->ex), ClipReal(ny + cap->ey),
                    ClipReal(cap->ang * 180.0 / 3.14159265358979323846));
  t += "    3.构件材料信息        混凝土\n";
  t += "    4.底面积(m2)\n";
  // A round cap, marked by ns = 0, counts as one step. Otherwise the stored count is held between
  // 1 and the array size, so at least one step is printed and no index runs past the end.
  const int steps = def->ns == 0 ? 1 : std::clamp(def->nstep, 1, kCalCapSteps);
  for (int k = 0; k < steps; ++k) {
    double area = 0;
    if (def->ns == 0) {
      area = 3.14159265358979323846 * def->D[k] * def->D[k] / 4.0;
    } else {
      // Area by the shoelace sum; the modulo joins the last corner to the first. The sign depends
      // on the direction of the outline, hence the absolute value. A 2000 by 3000 mm rectangle
      // sums to 12,000,000, is halved to 6,000,000 mm2 and prints as 6.00 m2.
      const int n = std::min(def->OutlinePoints(), kCalCapVertices);
      for (int p = 0; p < n; ++p) {
        const int q = (p + 1) % n;
        area += def->x[k][p] * def->y[k][q] - def->x[k][q] * def->y[k][p];
      }
      area = std::fabs(area) / 2.0;
    }
    t += ReportFormat("      第%d阶高%dmm，面积%.2fm2\n", k + 1, ClipInt(def->H[k]), ClipReal(area / 1.0e6));
  }
  t += ReportFormat("    5.底标高(m)            %.2f\n", r.bottomElevation);
  t += ReportFormat("    6.基础底面以上的覆土厚度(m)          %.2f\n", r.soilDepth);
  // Here ns = 2 marks a rectangle, not a figure with two sides; other values print as the number
  // of sides.
  if (def->ns == 2) t += "    7.承台形状             矩形\n";
  else t += ReportFormat("    7.承台形状             %d边形\n", ClipInt(def->ns));
  t += ReportFormat("    8.桩长(m)              L=%.1f\n", r.pileLength);
  t += ReportFormat("    9.桩径(mm)             D=%d\n", ClipInt(pile != nullptr ? pile->B : 0));
  t += ReportFormat("    10.桩数                np=%d\n", r.npile);
  t += "\n";

  // Pile capacity, JGJ 94-2008 5.2.1.
  const double R = pile != nullptr ? ClipReal(pile->F1) : 0.0;
  t += ReportFormat("二、桩竖向承载力计算(荷载组合号%d)\n", CombNumber(r.envMaxComb));
  t += kRule;
  t += "    *  依据规范:  建筑桩基技术规范(JGJ94-2008)第5.2.1条                              *\n";
  t += "    *  验算公式:  非地震组合，Nk,avg <= R，Nk,max <= 1.2R                            *\n";
  t += "    *             地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R                          *\n";
  t += LoadBlock(r, kCapGovReaction, true);
  const bool seismic = r.envMaxSeismic == 1;
  // The limit depends on whether the governing combination is seismic. With R = 1000 a reaction of
  // 1300 fails the ordinary limit of 1200 but meets the seismic limit of 1500.
  t += ReportFormat(seismic ? "        承台单桩最大反力%.2fkN(地震组合)" : "        承台单桩最大反力%.2fkN(非地震组合)", r.envMax);
  if (seismic)
    t += ReportFormat(r.envMax <= 1.5 * R ? "≤1.5×%.2fkN满足规范(5.2.1-4)要求。\n" : ">1.5×%.2fkN不满足规范(5.2.1-4)要求。\n", R);
  else
    t += ReportFormat(r.envMax <= 1.2 * R ? "≤1.2×%.2fkN满足规范(5.2.1-2)要求。\n" : ">1.2×%.2fkN不满足规范(5.2.1-2)要求。\n", R);
  // The mean reaction of every standard combination against R (1.25 R seismic).
  const bool meanSeismic = r.envMeanSeismic == 1;
  t += ReportFormat(meanSeismic ? "        承台桩平均反力%.2fkN(地震组合，荷载组合号%d)" : "        承台桩平均反力%.2fkN(非地震组合，荷载组合号%d)",
                    r.envMean, CombNumber(r.envMeanComb));
  // Its meanFails decides the wording of the mean reaction below, and the same verdict is passed
  // on to the uplift line. The greatest reaction above is compared directly instead.
  const CapPileVerdict v = JudgePileCapacity(r, R, pile ? pile->F2 : 0.0, pile ? pile->F0 : 0.0, CapGp(r, pile));
  if (meanSeismic)
    t += ReportFormat(v.meanFails == 0 ? "≤1.25×%.2fkN满足规范(5.2.1-3)要求。\n" : ">1.25×%.2fkN不满足规范(5.2.1-3)要求。\n", R);
  else
    t += ReportFormat(v.meanFails == 0 ? "≤%.2fkN满足规范(5.2.1-1)要求。\n" : ">%.2fkN不满足规范(5.2.1-1)要求。\n", R);
  // JGJ 94-2008 5.4.5: the uplift of a pulled pile.
  t += CapUpliftLine(r, pile, v);

  // Corner piles, 5.9.8.
  const bool rect = r.shape == 2 || r.shape == 4;
  double F = 1.0;
  t += "\n";
  t += ReportFormat("三、桩冲切计算(荷载组合号%d)\n", CombNumber(r.pilePunchComb));
  t += kRule;
  t += "    *  以下输出承台的桩冲切验算结果(不包括冲切破坏锥体范围内的桩)                    *\n";
  t += "    *  依据规范: 建筑桩基技术规范(JGJ94-2008)第5.9.8条                               *\n";
  if (rect) {
    t += "    *  四桩以上(含四桩)承台，角桩冲切验算公式                                        *\n";
    t += "    *  Nl<=[β1x*(c2+a1y/2)+β1y*(c1+a1x/2)]*βhp*ft*h0                              *\n";
    t += "    *       β1x=0.56/(λ1x+0.2)                                                     *\n";
    t += "    *       β1y=0.56/(λ1y+0.2)                                                     *\n";
    t += "    *  Na=[β1x*(c2+a1y/2)+β1y*(c1+a1x/2)]*βhp*ft*h0                               *\n";
  } else {
    t += "    *  底部角桩冲切验算公式                                                          *\n";
    t += "    *  Nl<=β11*(2*c1+a11)*βhp*tan(θ1/2)*ft*h0                                     *\n";
    t += "    *      β11=0.56/(λ11+0.2)                                                      *\n";
    t += "    *  顶部角桩冲切验算公式                                                          *\n";
    t += "    *  Nl<=β12*(2*c2+a12)*βhp*tan(θ2/2)*ft*h0                                     *\n";
    t += "    *      β12=0.56/(λ12+0.2)                                                      *\n";
  }
  t += "    *  依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85            *\n";
  t += LoadBlock(r, kCapGovPilePunch, false);
  t += "    (3)、桩冲切计算过程\n";
  t += StrengthLines(r, kCapGovPilePunch, F);
  const CapCheckScratch& pp = r.detail[kCapGovPilePunch];
  if (rect) {
    double h0 = 0;
    // Takes the effective depth of the first corner in use, for the one height factor printed
    // above the table. It stays 0 when no corner is in use.
    for (const CapCornerRow& c : pp.corner)
      if (c.used && h0 == 0) h0 = c.h0;
    t += ReportFormat("        受冲切截面影响系数βhp=%.2f\n", ClassJCCom::GetPunchHeightFactor(h0));
    t += "        序号      h1(mm)     βx       Ay(m2)     βy       Ax(m2)     Na(kN)       Nl(kN)    安全系数\n";
    // All four corners keep a row, so the sequence number always names the same corner; one that
    // is unused or has no factor ends in "not required" instead of a number.
    for (int q = 0; q < 4; ++q) {
      const CapCornerRow& c = pp.corner[q];
      t += ReportFormat("       %4d    %10.0f  %10.2f  %8.2f  %10.2f  %8.2f  %10.2f  %10.2f", q + 1, c.h0, c.beta1x, c.Ay,
                        c.beta1y, c.Ax, c.Na, c.Nl) +
           (c.used && c.factor < kCapNoFactor - 1e-9 ? ReportFormat("  %10.2f\n", c.factor) : std::string("    不需验算\n"));
    }
    t += Verdict("       桩冲切计算最不利安全系数%.2f满足规范要求。\n", "       桩冲切计算最不利安全系数%.2f不满足规范要求。\n",
                 r.minPilePunch);
  } else if (r.shape == 3) {
    const CapTriangleResult& tr = pp.tri;
    // The seismic factor is applied to the load here, for print only: 1000 kN prints as
    // 1000.00×0.85=850.00. The safety factors come ready from the check and are not worked out
    // again from these figures.
    const double Nl = tr.Nl * F;
    t += ReportFormat("        截面有效高度h0=%.0fmm\n", tr.h0);
    t += "        底部角桩：\n";
    t += ReportFormat("        θ1=60°βhp=%.2f  λ11=%.2f  β11=60°　c1=%.0fmm　a11=%.0fmm2\n", tr.betaHp, tr.lambda11,
                      tr.c1, tr.a11);
    t += ReportFormat("        抗冲切承载力Na=%.2fkN，冲切荷载Nl=%.2f×%.2f=%.2fkN\n", tr.Na, tr.Nl, F, Nl);
    // Left open after the equals sign; the next call to Verdict completes the line.
    t += ReportFormat("        底部角桩最不利计算安全系数%.2f/%.2f=", tr.Na, Nl);
    t += Verdict("%.2f满足规范要求。\n", "%.2f不满足规范要求。\n", tr.factorBottom);
    t += "        顶部角桩：\n";
    t += ReportFormat("        θ2=60°βhp=%.2f  λ12=%.2f  β12=60°　c2=%.0fmm　a12=%.0fmm2\n", tr.betaHp, tr.lambda12,
                      tr.c2, tr.a12);
    t += ReportFormat("        抗冲切承载力Nb=%.2fkN，冲切荷载Nl=%.2f×%.2f=%.2fkN\n", tr.Nb, tr.Nl, F, Nl);
    t += ReportFormat("        顶部角桩最不利计算安全系数%.2f/%.2f=", tr.Nb, Nl);
    t += Verdict("%.2f满足规范要求。\n", "%.2f不满足规范要求。\n", tr.factorTop);
  }

  // Column and step punching, 5.9.7.
  t += "\n";
  t += ReportFormat("四、柱冲切计算(荷载组合号%d)\n", CombNumber(r.columnPunchComb));
  if (!rect) {
    t += "    三角形承台规范未明确，自动布置不考虑！\n";
  } else {
    t += kRule;
    t += "    *  单柱矩形承台，依据建筑桩基技术规范(JGJ94-2008)第5.9.7条执行                   *\n";
    t += "    *  单柱矩形独立承台，柱冲切和上阶对下阶的冲切，分别按下式验算:                   *\n";
    t += "    *  Fl <= 2 * [β0x * (bc + a0y) + β0y * (hc + a0x)] * βhp * ft * h0            *\n";
    t += "    *  Fl <= 2 * [β1x * (b1 + a1y) + β1y * (h1 + a1x)] * βhp * ft * h0            *\n";
    t += "    *     Fa=2 * [β0x * (bc + a0y) + β0y * (hc + a0x)] * βhp * ft * h0            *\n";
    t += "    *  依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85            *\n";
    t += LoadBlock(r, kCapGovColumnPunch, false);
    t += "    (3)、柱冲切计算过程\n";
    t += StrengthLines(r, kCapGovColumnPunch, F);
    // Only the table depends on the pile count. The verdict after it is printed in either case and
    // says so when the check was not required.
    if (r.npile >= 4) {
      t += "        序号       bc(mm)       hc(mm)    βhp     h0(mm)     β0x     β0y      a0x(mm)    a0y(mm)    Fa(kN)  "
           "       Fl(kN)  安全系数\n";
      int row = 0;
      for (const CapColumnRow& c : r.detail[kCapGovColumnPunch].column) {
        if (c.used == 0) continue;
        // The row number rises only for rows in use, so the printed sequence has no gaps. When hc
        // is not positive, bc is printed in both size columns.
        t += ReportFormat("        %4d  %10.0f  %10.0f  %8.2f  %8.0f  %8.2f  %8.2f  %8.0f  %8.0f  %12.2f  %12.2f  %8.2f\n",
                          ++row, c.bc, c.hc > 0.0 ? c.hc : c.bc, c.betaHp, c.h0, c.betaX, c.betaY, c.a0x, c.a0y, c.Fa,
                          c.Fl, c.factor);
      }
    }
    t += Verdict("        柱冲切最不利计算安全系数%.2f满足规范要求。\n", "        柱冲切最不利计算安全系数%.2f不满足规范要求。\n",
                 r.minColumnPunch);
  }

  // Shear, 5.9.10.
  t += "\n";
  t += ReportFormat("五、剪切计算(荷载组合号%d)\n", CombNumber(r.shearComb));
  t += kRule;
  t += "    *  单柱简单承台受剪，按建筑桩基技术规范(JGJ94-2008)第5.9.10条验算:               *\n";
  t += "    *  V <=βhs * α * ft * b0 * h0                                                  *\n";
  t += "    *  α=1.75/(λ+1)                                                                *\n";
  t += "    *  βhs=(800/h0)^0.25                                                            *\n";
  t += "    *    Va=βhs * α * ft * b0 * h0                                                 *\n";
  t += "    *  依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85        *\n";
  t += LoadBlock(r, kCapGovShear, false);
  t += "    (3)、剪切计算过程\n";
  t += StrengthLines(r, kCapGovShear, F);
  const CapCheckScratch& sh = r.detail[kCapGovShear];
  if (rect) {
    if (r.npile > 3) {
      t += "           序号  阶数   剪切面       h0(mm)     剪跨比λ  剪切面积(m2)    βhs       Va(kN)         V(kN)   安全系数\n";
      // The order of the names must match the second index of the shear rows.
      static const char* names[4] = {"左截面", "右截面", "下截面", "上截面"};
      int row = 0;
      // The outer index is the cap level, printed from 1, and the inner one the four section
      // faces. Unused faces are skipped before the row number rises.
      for (int k = 0; k < kCapLevels; ++k)
        for (int q = 0; q < 4; ++q) {
          const CapShearRow& s = sh.shear[k][q];
          if (s.used == 0) continue;
          t += ReportFormat("        %4d  %4d  %10s  %10d  %10.2f  %10.2f  %10.2f  %12.2f  %12.2f  %8.2f\n", ++row, k + 1,
                            names[q], static_cast<int>(s.h0), s.lambda, s.area, s.betaHs, s.Va, s.V, s.factor);
        }
    }
    t += Verdict("        剪切最不利计算安全系数%.2f满足规范要求。\n", "        剪切最不利计算安全系数%.2f不满足规范要求。\n",
                 r.minShear);
  } else if (r.shape == 3) {
    t += "           序号  阶数  剪切面        h0(mm)    剪跨比λ  剪切面积(m2)    βhs         Va(kN)        V(kN)   安全系数\n";
    static const char* names[3] = {"左右截面", "上截面  ", "下截面  "};
    int row = 0;
    // The triangular cap has three sections and no level index, so the level column is the
    // constant 1.
    for (int q = 0; q < 3; ++q) {
      const CapShearRow& s = sh.tri.shear[q];
      if (s.used == 0) continue;
      t += ReportFormat("        %4d  %4d  %10s  %10.2f  %10.2f  %10.2f  %12.2f  %12.2f  %8.2f\n", ++row, 1, names[q],
                        s.lambda, s.area, s.betaHs, s.Va, s.V, s.factor);
    }
    t += Verdict("        顶部角桩最不利计算安全系数%.2f满足规范要求。\n", "        顶部角桩最不利计算安全系数%.2f不满足规范要求。\n",
                 r.minShear);
  }
  t += "\n";
  t += "    最终计算书及配筋计算等见【基础计算及结果输出】菜单的【构件信息】!\n";
  t += "\n";
  t += "    所涉及的荷载组合如下：";
  return t;
}

namespace {

// Needs the work path set beforehand, which LoadCapCheckModel does. The mode picks the file name:
// 1 for a single cap, 2 for all caps. Returns false if the file cannot be opened, otherwise the
// result of closing it.
bool WriteBook(ClassJCCom& com, int mode, const std::string& text, bool show) {
  CReportFile file;
  if (!file.OpenPath(g_CalWorkPathBuffer + CapBookName(mode))) return false;
  // Written with fputs because the text is already formatted and contains percent signs, which a
  // printf call would take for fields.
  std::fputs(text.c_str(), file.Fp());
  // Has to follow the text directly, since both books end with the heading of this list.
  com.WriteCombinationList(file.Fp(), -1);
  return show ? file.CloseAndShow() : file.Close();
}

}  // namespace

// Works with no results too; the book then has its headings and no cap rows.
bool ClsCal_CT_JXW_Guifan::WriteAllCapsBook(bool show) {
  SanitizeCapResults();
  return WriteBook(m_com, 2, AllCapsBookText(), show);
}

bool ClsCal_CT_JXW_Guifan::WriteSingleCapBook(bool show) {
  // Guards the call to front(), which is undefined on an empty vector.
  if (m_results.empty()) return false;
  SanitizeCapResults();
  return WriteBook(m_com, 1, SingleCapBookText(m_results.front()), show);
}

// The six sizes come in pairs, placed and defined: caps, piles, tie beams. Null selects the
// defaults, and each array gets one element more than its size. Returns false when the model
// loader fails, before the pile and cap arrays are allocated.
bool LoadCapCheckModel(ClassCalData& data, zorDAODatabase& db, const int* sizes) {
  static const int kSizes[6] = {10000, 2000, 19500, 256, 5000, 500};
  if (sizes == nullptr) sizes = kSizes;
  // Must come before the database path is built from the buffer.
  SetWorkPathBuffer();
  // The tie beams come first: the model's loader adds their end loads (self weight and the added
  // loads, half a beam to each end) to the loads of their end nodes, and so to the caps there.
  data.AllocCalTieBeams(sizes[4] + 1, sizes[5] + 1);
  const CString path = g_CalWorkPathBuffer + L"Dravo_0.mdb";
  if (!db.IsOpen()) db.Open(path.GetString(), L"", L"");  // a failure is reported by the loader
  // The recordset lives only inside this block, so it is gone before the model loader uses the
  // same database.
  if (db.IsOpen()) {
    zorDAORecordset rs(&db);
    data.ReadCalDefLL(rs);
    data.ReadCalAppLL(rs);
  }
  // Runs even when the database did not open; the loader call that follows then decides the
  // outcome.
  data.ResolveCalTieBeams();
  if (!data.LoadCalModel(db)) return false;
  data.AllocCalPiles(sizes[2] + 1, sizes[3] + 1);
  data.AllocCalCaps(sizes[0] + 1, sizes[1] + 1);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefPile(rs);
    data.ReadCalAppPile(rs);
    data.ReadCalDefDais(rs, db);
    data.ReadCalAppDais(rs);
  }
  // Resolving starts only after the pile and cap records have all been read, and the link between
  // caps and piles comes last, after both sides have been resolved.
  data.ResolveCalPiles();
  data.ResolveCalCaps();
  data.ResolveCalCapPiles();
  return true;
}

// CheckPileCaps calls this on both ways out after a successful load. The model is released last,
// with the database it was loaded from.
void ReleaseCapCheckModel(ClassCalData& data, zorDAODatabase& db) {
  data.FreeCalTieBeams();
  data.FreeCalCaps();
  data.FreeCalPiles();
  data.ReleaseCalModel(db);
}

// Loads the model, picks the caps, refuses impossible ones, then checks and writes the book. Mode
// 1 handles the one picked cap and mode 2 all of them; any other mode returns false before
// anything is loaded.
bool CheckPileCaps(int mode, const int* sizes, bool show) {
  if (mode != 1 && mode != 2) return false;
  ClassCalData data;
  zorDAODatabase db;
  if (!LoadCapCheckModel(data, db, sizes)) return false;
  std::vector<int> caps;
  if (mode == 1) {
    // The cap the command picked: its stored number in the first "TmpData" row.
    int count = 0, id = 0;
    data.ReadCalTmpDataIds(&count, &id, db, 1);
    // The stored number is one-based: 5 selects index 4. With no row the index is -1, the list
    // stays empty and the function returns false without writing a book.
    const int picked = count > 0 ? id - 1 : -1;
    if (picked >= 0 && picked < g_nCalCaps) caps.push_back(picked);
  } else {
    for (int i = 0; i < g_nCalCaps; ++i) caps.push_back(i);
  }
  // A cap of no height or on piles of no length would read as satisfied: no book.
  for (const int i : caps) {
    const CalCap& c = g_CalCaps[static_cast<std::size_t>(i)];
    const CalCapDef* def = c.kind >= 1 && c.kind <= g_nCalCapDefs ? &g_CalCapDefs[static_cast<std::size_t>(c.kind - 1)] : nullptr;
    const double length = i < static_cast<int>(g_CalCapPileLengths.size()) ? g_CalCapPileLengths[static_cast<std::size_t>(i)] : 0.0;
    // A cap without a valid definition is let through here. For the rest, a first step without
    // height or a missing or zero pile length stops the whole run, even in mode 2: the first such
    // cap is reported and no book is written.
    if (def == nullptr || (def->H[0] > 0 && length > 0)) continue;
    wchar_t text[200];
    // The buffer length is passed in characters, not bytes, and both language versions must take
    // the same four values in the same order.
    std::swprintf(text, 200,
                  QGetLanguageCode() == 1 ? L"Pile cap %d (definition %d): height %d mm, pile length %g m is not a pile cap"
                                          : L"承台%d（定义%d）高%d mm、桩长%g m 不成立",
                  i + 1, c.kind, def->H[0], length);
    CommandFunc::RefPrint(text);
    ReleaseCapCheckModel(data, db);
    return false;
  }
  bool ok = false;
  // Mode 2 goes ahead with an empty list, while mode 1 needs its cap. Checking and writing both
  // come before the release below, because the book texts still read the global cap, pile and node
  // tables.
  if (mode == 2 || !caps.empty()) {
    ClsCal_CT_JXW_Guifan check;
    check.CheckCaps(caps);
    ok = mode == 2 ? check.WriteAllCapsBook(show) : check.WriteSingleCapBook(show);
  }
  ReleaseCapCheckModel(data, db);
  return ok;
}
