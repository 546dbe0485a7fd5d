/*
 * Formats the design report of tie beams as fixed-width text, either for one beam or for the whole
 * model in one file. The class methods at the end are thin wrappers: each picks a LaliangForm or a
 * language flag and calls a function of the anonymous namespace, so the real layout lives there
 * once. A single report runs through header, basic information, reinforcement, forces and load
 * combinations in that order; the collective one repeats the middle parts per beam and adds the
 * combinations once at the end. Everything printed comes from the RunContext and the beam passed
 * in, and the only thing touched on a beam is its temporary combination results.
 */
#include "reports/members/CLaliangTxt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/MemberCombAppendix.h"

namespace {

// Gb, Eu and Us print Chinese labels and differ in time stamp, strength rows and trailing factor
// rows. En prints English labels, and its strength and factor rows also depend on run.edition.
enum class LaliangForm { Gb, Eu, Us, En };

// Finds the beam by address, not by content, so a copy of a beam is not found. The result is
// zero-based and callers add 1; the -1 for an unlisted beam therefore prints as number 0.
int LaliangNumber(const RunContext& run, const CLaliang& beam) {
  const CLaliangArray& list = run.model.m_aLaliang;
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == &beam) return i;
  return -1;
}

// An index outside the definition array gives nullptr, which callers must test before they read
// the section size.
const CLaliangDef* LaliangDefOf(const RunContext& run, const CLaliang& beam) {
  const CLaliangDefArray& defs = run.model.m_aLaliangDef;
  return beam.m_nDefIndex >= 0 && beam.m_nDefIndex < defs.GetSize() ? defs[beam.m_nDefIndex] : nullptr;
}

// Length of the beam's tie-beam line, else its own axis length (mm).
double LaliangCalcLength(const RunContext& run, const CLaliang& beam) {
  const CLaliangMacroArray& lines = run.model.m_aLaliangMacro;
  // The index is checked at both ends before the entry is read, and an empty entry also falls
  // through to the beam's own length.
  if (beam.m_nMacro >= 0 && beam.m_nMacro < lines.GetSize() && lines[beam.m_nMacro] != nullptr)
    return lines[beam.m_nMacro]->GetLength(run.model);
  return beam.GetLength();
}

// Design strength fy. The grade is a by-value copy, so passing its address cannot alter the stored
// settings. fy starts at 0, which is what prints if the lookup leaves it untouched.
float LaliangFy(const RunContext& run, int grade) {
  float fy = 0.0f;
  GetRebarFy_GB(run.model.m_pCalPara, &grade, nullptr, &fy, nullptr, nullptr);
  return fy;
}

// Characteristic strength fyk, used by the rows that print fyk and fyvk. The second result is
// received because the call takes a pointer for it, and is then dropped.
float LaliangFyk(const RunContext& run, int grade) {
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, grade, &fyk, &fykc);
  return fyk;
}

// Civil-defence strength factor of the rebar grade.
const char* LaliangRebarGammaD(int grade) {
  // Grades without a case of their own, such as 4, 5 and 6, take the default 1.20. The text
  // carries its material prefix because it goes into the value column as it stands.
  switch (grade) {
    case 1:
    case 2: return "钢筋 1.50";
    case 3: return "钢筋 1.35";
    case 7:
    case 8: return "钢筋 1.07";
    default: return "钢筋 1.20";
  }
}

// Gb and En share the last time branch, so only Eu and Us get a stamp of their own.
void LaliangHeader(FILE* f, LaliangForm form) {
  WriteHeaderBox(f, form == LaliangForm::En ? "*                                   qel-F Beam Information                       *"
                                            : "*                                   qel-F 拉梁信息                               *");
  if (form == LaliangForm::Eu)
    WriteReportTimeEU(f);
  else if (form == LaliangForm::Us)
    WriteReportTimeUS(f);
  else
    WriteReportTimeCN(f);
}

// Numbered rows of the beam's data. Items 1 to 12, 16 and 17 are common to the four forms; items
// 13 to 15 and those from 18 on depend on the form and, for En, on run.edition.
void LaliangBasicInfo(const RunContext& run, FILE* f, const CLaliang& beam, LaliangForm form) {
  const bool en = form == LaliangForm::En;
  const CCalPara& p = run.para;
  // Index of the tie-beam entry in the per-member arrays of CCalPara: cover, concrete grade, main
  // bar grade and link grade are all read with it.
  const int k = CCalPara::kLL;
  const CLaliangDef* def = LaliangDefOf(run, beam);
  WriteSectionHeading(f, en ? "1 Basic Information" : "一、基本信息");
  // Prints one row from the label of the chosen language; the other label is ignored and may be
  // empty. An empty label in use still pads its column, so a row such as "偏心受拉 0.85" lines up
  // under the value above it.
  const auto item = [&](const char* cn, const char* english, const std::string& value) {
    ReportPrintf(f, en ? "%-50s%-30s\n" : "%-30s%-30s\n", en ? english : cn, value.c_str());
  };
  item("  1. 编号", "  1. Number", ReportFormat("LL-%d", LaliangNumber(run, beam) + 1));
  item("  2. 左节点号", "  2. Left node No.", ReportFormat("I=%d", beam.m_nNodeBg + 1));
  item("  3. 右节点号", "  3. Right node No.", ReportFormat("J=%d", beam.m_nNodeEd + 1));
  item("  4. 构件材料信息", "  4. Member Material Information", en ? "Concrete" : "混凝土");
  item("  5. 构件两端约束标志", "  5. Mark of two ends constraint ", LaliangEndText(beam.m_nHinge, en));
  item("  6. 构件属性信息", "  6. Member property information", en ? "Beam" : "拉梁");
  // Lengths are held in mm and shown in m: 6000 prints as 6.00. The bottom elevation below is
  // printed without scaling.
  item("  7. 长度(m)", "  7. Length (m)", ReportFormat("%.2f", beam.GetLength() * 0.001));
  item("     计算长度(m)", "     Calculation Length (m)", ReportFormat("%.2f", LaliangCalcLength(run, beam) * 0.001));
  item("  8. 底标高(m)", "  8. Bottom Elevation(m)", ReportFormat("%.3f", beam.m_dBotElevat));
  item("  9. 截面类型", "  9. Type of section", en ? "Rectangle" : "矩形");
  // A beam without a definition prints b*h=0*0 instead of failing.
  item("  10. 截面尺寸(mm)", "  10. Section size(mm)", ReportFormat("b*h=%d*%d", def ? def->B : 0, def ? def->h : 0));
  item("  11. 保护层厚度(mm)", "  11. Cover Thickness(mm)", ReportFormat("Cov=%d", p.nBHC[k]));
  item("  12. 箍筋间距(mm)", "  12. Link bar space(mm)", ReportFormat("ss=%.0f", p.m_nFBeamSteelSpace));
  // Eu and Us leave the English label empty because these forms never print in English. They show
  // the concrete strength itself and fyk, where the Gb rows show the grade number and the design
  // strength fy.
  switch (form) {
    case LaliangForm::Eu:
      item("  13. 混凝土抗压强度(N/mm2)", "", "fck=" + ReportNumberAsTyped(p.ConcreteStrength(k), 1));
      item("  14. 主筋强度(N/mm2)", "", ReportFormat("fyk=%.0f", LaliangFyk(run, p.nSteelLevel[k])));
      item("  15. 箍筋强度(N/mm2)", "", ReportFormat("fyvk=%.0f", LaliangFyk(run, p.nGJLevel[k])));
      break;
    case LaliangForm::Us:
      item("  13. 混凝土轴心抗压强度", "", "fc'=" + ReportNumberAsTyped(p.ConcreteStrength(k), 1));
      item("  14. 主筋强度(N/mm2)", "", ReportFormat("fyk=%.0f", LaliangFyk(run, p.nSteelLevel[k])));
      item("  15. 箍筋强度(N/mm2)", "", ReportFormat("fyvk=%.0f", LaliangFyk(run, p.nGJLevel[k])));
      break;
    default:
      // The English book of an EC2 or ACI run prints the strengths its Chinese book prints.
      if (en && (run.edition == 1 || run.edition == 2)) {
        // The Chinese label is empty here since this branch is reached only with en set. The break
        // after the three rows keeps the grade and fy rows below from being printed as well.
        item("", run.edition == 1 ? "  13. Compressive strength of concrete(N/mm2)" : "  13. Specified compressive strength",
             (run.edition == 1 ? "fck=" : "fc'=") + ReportNumberAsTyped(p.ConcreteStrength(k), 1));
        item("", "  14. Strength of main reinforcement (N/mm2)", ReportFormat("fyk=%.0f", LaliangFyk(run, p.nSteelLevel[k])));
        item("", "  15. Strength of link bar reinforcement (N/mm2)", ReportFormat("fyvk=%.0f", LaliangFyk(run, p.nGJLevel[k])));
        break;
      }
      item("  13. 混凝土强度等级", "  13. Strength grade of concrete", ReportFormat("RC=%d", p.nBetonLevel[k]));
      item("  14. 主筋强度(N/mm2)", "  14. Strength of main reinforcement (N/mm2)",
           ReportFormat("fy=%.0f", LaliangFy(run, p.nSteelLevel[k])));
      item("  15. 箍筋强度(N/mm2)", "  15. Strength of link bar reinforcement (N/mm2)",
           ReportFormat("fyv=%.0f", LaliangFy(run, p.nGJLevel[k])));
      break;
  }
  // The 9 is a literal and stands for sections I, 1 to 7 and J. It must agree with the nine
  // columns of the tables below, since it is not derived from the beam.
  item("  16. 内力计算截面数", "  16. Section No. of Internal Force Calculation", ReportFormat("SEC_NL=%d", 9));
  item("  17. 配筋计算截面数", "  17. Section No. of Reinforcement Calculation", ReportFormat("SEC_PJ=%d", 9));
  // Eu and Us stop after item 17; the factor rows from 18 on belong to Gb and to English runs of
  // editions other than 1 and 2.
  if (form == LaliangForm::Gb) {
    item("  18. 结构重要性系数", "", ReportFormat("%.2f", p.Safety));
    item("  19. 抗震承载力调整系数γRE", "", "受弯 0.75");
    item("", "", "偏心受拉 0.85");
    item("", "", "受剪 0.85");
    item("  20. 人防材料强度调整γd", "", LaliangRebarGammaD(p.nSteelLevel[k]));
    // The limit is inclusive: grade 55 still prints 1.50 and 1.20, while grade 60 prints 1.40 and
    // 1.12.
    item("", "", p.nBetonLevel[k] <= 55 ? "混凝土 1.50(受弯) 1.20(受剪)" : "混凝土 1.40(受弯) 1.12(受剪)");
  } else if (form == LaliangForm::En && run.edition != 1 && run.edition != 2) {
    // The items after this one are numbered from 19. The extra tension entry is inserted in second
    // place, which needs at least one entry in the list from GbFactorItemsEn.
    item("", "  18. Coefficient of structural importance", ReportFormat("%.2f", p.Safety));
    // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
    std::vector<std::pair<std::string, std::string>> items = GbFactorItemsEn(19, 20, p.nSteelLevel[k], p.nBetonLevel[k], false);
    // The tie beam's bending under tension takes the γRE of eccentric tension.
    items.insert(items.begin() + 1, {"", "Eccentric tension 0.85"});
    // An empty label stays empty, without the two-space indent, and marks a continuation row. The
    // joined string is a temporary that lives until item returns, so its c_str() is valid for the
    // call.
    for (const auto& [label, value] : items) item("", (label.empty() ? label : "  " + label).c_str(), value);
  }
  std::fputc('\n', f);
}

// Explains the row labels printed by LaliangRebarTable; a label renamed there has to be renamed
// here in both languages.
void LaliangRebarLegend(FILE* f, bool en) {
  if (en)
    WriteLegendBox(f, {"Following  outputs are reinforcement on the 8 sub-face of beam", "I,J --- Section",
                       "1,2,3,4,5,6,7 --- It is 7 sub-face of beam middle", "-M,+M --- Bending moment(kN*m)",
                       "N --- Design value of tension force corresponding to design bending moment (kN) ",
                       "Top Asu,Btm Asd --- Reinforcement area in top and bottom (mm*mm)", "Rs(%) --- Reinforcement Ratio",
                       "Vmax,T --- Design value of torsion corresponding to shear force", "Asv --- Link bar area(mm*mm)",
                       "Rsv(%) --- Link bar ratio", "Vmax --- Maximum shear capacity of section (kN)"});
  else
    WriteLegendBox(f, {"以下输出拉梁 8 等分面上的配筋设计信息", "I,J --- 代表梁左、右端截面",
                       "1,2,3,4,5,6,7 --- 代表梁中部从左到右7个等分截面", "-M,+M --- 负、正弯矩设计值(kN*m)",
                       "N --- 与设计弯矩对应的拉力设计值(kN)", "Top Asu,Btm Asd --- 截面上、下部位的配筋面积(mm*mm)",
                       "Rs(%) --- 纵向钢筋配筋率", "V,T --- 剪力设计值及其对应扭矩(折减后)", "Asv --- 箍筋面积(mm*mm)",
                       "Rsv(%) --- 配箍率(按Asv/bs计算，b为截面宽度，s为箍筋间距)", "Vmax --- 弯剪扭截面最大抗剪承载力(kN)"});
}

// The value is preset to 0, so a key the map does not hold prints as 0 in the tables.
float LaliangMapValue(const CIntFloatMap& map, int key) {
  float v = 0.0f;
  map.Lookup(key, v);
  return v;
}

// A row of the section table: label "%10s" and nine values "%8s".
template <class Cell>
void LaliangRow(FILE* f, const char* label, const CLaliang& beam, Cell cell) {
  // A missing section becomes eight blanks, so the sections after it stay under their headings and
  // cell is never called on null. The first value ends in column 18 (10 + 8), exactly where "-I-"
  // ends in the heading of LaliangRebarTable.
  std::string row = PadLeft(label, 10);
  for (const CLaliangSect* s : beam.m_pSect) row += PadLeft(s != nullptr ? cell(*s) : std::string(), 8);
  WriteReportLine(f, row);
}

// Three blocks: bending at the top and then at the bottom face, shear with links, and the check
// against the shear capacity. Each row is one call of LaliangRow with a lambda that reads a single
// section.
void LaliangRebarTable(const RunContext& run, FILE* f, const CLaliang& beam, bool en) {
  const std::string rule = BoxBorder();
  const auto num = [](double v) { return ReportFormat("%.0f", v); };
  // Combination indices are zero-based in the model and one-based in print: index 0 shows as "(
  // 1)". The force table and the appendix can be matched with it only while the same shift is
  // kept.
  const auto comb = [](int c) { return ReportFormat("(%3d)", c + 1); };
  WriteReportLine(f, "               -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-");
  // The top face (top = 1) comes first, then the bottom face, with the same six rows for each.
  for (int top = 1; top >= 0; --top) {
    // The explicit reference return type matters: without it the lambda would return the map by
    // value for each cell.
    const auto moments = [top](const CLaliangSect& s) -> const CIntFloatMap& { return top ? s.m_mapTop : s.m_mapBtm; };
    // In the bending maps key 2 holds the moment and key 0 the axial force that goes with it; the
    // shear map read further down uses key 3 for shear and key 0 again for axial force.
    LaliangRow(f, top ? "-M(kN*m)" : "+M(kN*m)", beam, [&](const CLaliangSect& s) { return num(LaliangMapValue(moments(s), 2)); });
    LaliangRow(f, "N(kN)", beam, [&](const CLaliangSect& s) { return num(LaliangMapValue(moments(s), 0)); });
    LaliangRow(f, "LoadComb", beam, [&](const CLaliangSect& s) { return comb(top ? s.m_nCombTop : s.m_nCombBtm); });
    LaliangRow(f, top ? "Top Asu" : "Btm Asd", beam, [&](const CLaliangSect& s) { return num(top ? s.GetAsTop() : s.GetAsBtm()); });
    LaliangRow(f, "Rs(%)", beam, [&](const CLaliangSect& s) {
      // Ratios are fractions and are printed in percent: 0.0125 shows as 1.25.
      return ReportFormat("%.2f", 100.0 * (top ? s.GetTopRatio() : s.GetBtmRatio()));
    });
    // A ratio of exactly 0.04 is within the limit.
    LaliangRow(f, "Rs>Rs,max", beam, [&](const CLaliangSect& s) {
      // The test uses the unrounded fraction, so a ratio of 0.04001 prints as 4.00 in the row
      // above and still gives YES.
      return std::string((top ? s.GetTopRatio() : s.GetBtmRatio()) > 0.04f ? "YES" : "NO");
    });
    WriteReportLine(f, rule);
  }
  const CLaliangDef* def = LaliangDefOf(run, beam);
  // Width 0 stands for a missing definition and switches off the link ratio below.
  const double b = def != nullptr ? def->B : 0.0;
  LaliangRow(f, "V(kN)", beam, [&](const CLaliangSect& s) { return num(LaliangMapValue(s.m_mapShear, 3)); });
  LaliangRow(f, "N(kN)", beam, [&](const CLaliangSect& s) { return num(LaliangMapValue(s.m_mapShear, 0)); });
  LaliangRow(f, "LoadComb", beam, [&](const CLaliangSect& s) { return comb(s.m_nCombV); });
  LaliangRow(f, "Asv", beam, [&](const CLaliangSect& s) { return num(s.GetAsv()); });
  LaliangRow(f, "Rsv(%)", beam, [&](const CLaliangSect& s) {
    // Link area per spacing and width, in percent: Asv 157, spacing 200 and width 250 give 100 *
    // (157 / 200) / 250 = 0.314, printed as 0.31. Zero spacing or width prints 0.00 instead of
    // dividing by zero.
    return ReportFormat("%.2f", s.m_fSs > 0 && b > 0 ? 100.0 * (s.GetAsv() / s.m_fSs) / b : 0.0);
  });
  WriteReportLine(f, rule);
  // The capacity check has its own combination, m_nCombVmax, which need not be the m_nCombV of the
  // shear block above.
  LaliangRow(f, "LoadComb", beam, [&](const CLaliangSect& s) { return ReportFormat("(%d)", s.m_nCombVmax + 1); });
  LaliangRow(f, en ? "V" : "V(kN)", beam, [&](const CLaliangSect& s) { return num(s.m_fVChk); });
  LaliangRow(f, en ? "Vmax" : "Vmax(kN)", beam, [&](const CLaliangSect& s) { return num(s.m_fVmax); });
  // The answer comes from the magnitude of m_fExcV, not from comparing the two rows above: 99999
  // or -99999 gives YES, while 99998 gives NO.
  LaliangRow(f, "V>Vmax", beam, [&](const CLaliangSect& s) { return std::string(std::fabs(s.m_fExcV) > 99998 ? "YES" : "NO"); });
  std::fputc('\n', f);
}

void LaliangForceLegend(FILE* f, bool en) {
  if (en)
    WriteLegendBox(f, {"Bending moment and shear force on the 8 sub-face of beam",
                       "M-i(i=I, 1, 2, ..., 7, J): 8 sub-face of beam bending moment left to right",
                       "V-i(i=I, 1, 2, ..., 7, J): 8 sub-face of beam shear force from left to right",
                       "Nmax : 8 sub-face of beam axial force from left to right",
                       "Design value of tension force is equal to 0.1*Nc. Nc is axial force design value in bottom column. ",
                       "Tmax : 8 sub-face of beam torsion from left to right",
                       "Considering the lateral restraint of backfill, torque of girder can be reduced, and result of "
                       "reduction is output "});
  else
    WriteLegendBox(f, {"以下输出拉梁 8 等分面上的弯矩和剪力", "M-i(i=I，1，2，...，7，J): 梁从左到右 8 等分截面上的弯矩",
                       "V-i(i=I，1，2，...，7，J): 梁从左到右 8 等分截面上的剪力", "Nmax : 梁从左到右 8 等分截面上的轴力最大值",
                       "       拉力设计值取0.1*Nc，Nc为柱轴力设计值", "Tmax : 梁从左到右 8 等分截面上的扭矩最大值",
                       "       考虑回填土的侧向约束，可对拉梁扭矩折减，此处输出折减后的结果"});
}

// Two lines for each basic combination: moments with the largest axial force, then shears with the
// largest torsion. The two heading lines follow the same arrangement.
void LaliangForceTable(const RunContext& run, FILE* f, const CLaliang& beam, bool en) {
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") +
                         "     M-I     M-1     M-2     M-3     M-4     M-5     M-6     M-7     M-J    Nmax");
  WriteReportLine(f, "           V-I     V-1     V-2     V-3     V-4     V-5     V-6     V-7     V-J    Tmax");
  CLaliang& b = const_cast<CLaliang&>(beam);  // only the combination-result slots are touched
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (int i = 0; i < basic.GetSize(); ++i) {
    // BasicCombs lists indices of combinations, so c, not the loop counter i, selects the result
    // and gives the printed number.
    const int c = basic[i];
    // The result is made for this combination only and released at the end of the pass. All
    // reading through r has to happen before DeleteCombResult.
    const CLaliangResult* r = b.MakeCombResult(run.model, c);
    // The number takes six places and the shear line starts with six blanks, so each V stands
    // directly below its M.
    std::string moments = PadRight(ReportFormat("(%3d)", c + 1), 6), shears = PadRight("", 6);
    double nmax = 0.0, tmax = 0.0;
    for (int k = 0; k < 9; ++k) {
      moments += PadLeft(ReportFormat("%.0f", r->m_dM[k]), 8);
      shears += PadLeft(ReportFormat("%.0f", r->m_dV[k]), 8);
      // Axial force and torsion are reduced to their largest magnitude over the nine sections, and
      // the sign is lost: -120 and 80 give 120. Moments and shears keep their signs.
      nmax = std::max(nmax, std::fabs(r->m_dN[k]));
      tmax = std::max(tmax, std::fabs(r->m_dT[k]));
    }
    WriteReportLine(f, moments + PadLeft(ReportFormat("%.0f", nmax), 8));
    WriteReportLine(f, shears + PadLeft(ReportFormat("%.0f", tmax), 8));
    b.DeleteCombResult(c);
  }
  std::fputc('\n', f);
}

// Passes the wording and the column format to the shared appendix writer. The English format has a
// wider type column, 35 instead of 20, for its longer combination names.
void LaliangCombAppendix(const RunContext& run, FILE* f, bool en) {
  static const MemberCombAppendixTexts cn = {"附: 荷载组合表", "  %-10s%-20s%-50s\n", "编号", "类型", "系数",
                                             "准永久组合", "标准组合", "基本组合"};
  static const MemberCombAppendixTexts english = {
      "Attachment: List of Load Combination", "  %-10s%-35s%-50s\n", "Number", "Type", "Coefficient",
      "Quasi-permanent combination", "Standard combination", "Basic combination", true};
  WriteMemberCombAppendix(run.model, f, en ? english : cn);
}

// Sections common to the single and the collective report; each legend is written right before the
// table it explains.
void LaliangBody(const RunContext& run, FILE* f, const CLaliang& beam, bool en) {
  WriteSectionHeading(f, en ? "2 Checking Bending Moment in Normal Section and Checking Shear Force in Oblique Section"
                            : "二、正截面受弯计算，斜截面受剪计算");
  LaliangRebarLegend(f, en);
  LaliangRebarTable(run, f, beam, en);
  LaliangForceLegend(f, en);
  LaliangForceTable(run, f, beam, en);
}

void LaliangSingleReport(const RunContext& run, const CLaliang& beam, LaliangForm form) {
  const bool en = form == LaliangForm::En;
  // One-based beam number, which keeps the file names of different beams apart and agrees with the
  // LL- number inside the report.
  const CString number(ReportFormat("%d", LaliangNumber(run, beam) + 1).c_str());
  CReportFile file;
  // If the file cannot be opened the report is dropped without a message and nothing is shown.
  if (!file.Open(CString(en ? L"QEL-F Beam " : L"QEL-F拉梁") + number + L".out")) return;
  LaliangHeader(file, form);
  LaliangBasicInfo(run, file, beam, form);
  LaliangBody(run, file, beam, en);
  LaliangCombAppendix(run, file, en);
  file.CloseAndShow();
}

void LaliangTitleBox(FILE* f, const std::string& line) {
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, line);
  WriteReportLine(f, BoxBorder());
  std::fputs("\n\n", f);
}

// The collective report is Chinese throughout; form affects only the basic information. It borrows
// the two title methods from a local CLaliangTxt.
void LaliangAllReport(const RunContext& run, LaliangForm form) {
  CReportFile file;
  if (!file.Open(L"QEL-F所有拉梁计算书.out")) return;
  CLaliangTxt txt;
  txt.WriteAllTitle(run, file);
  for (const CLaliang* beam : run.model.m_aLaliang) {
    // Empty entries are skipped, but numbers follow the array position, so the beams after a gap
    // keep their numbers.
    if (beam == nullptr) continue;
    txt.WriteBeamTitle(run, file, *beam);
    LaliangBasicInfo(run, file, *beam, form);
    LaliangBody(run, file, *beam, false);
  }
  // Written once after the loop, because the combinations belong to the run and not to a single
  // beam.
  LaliangCombAppendix(run, file, false);
  file.CloseAndShow();
}

}  // namespace

// Bit 1 marks a hinge at the start and bit 2 one at the end: 0 is rigid, 1 and 2 both read "one
// end" without telling which, 3 is hinged at both ends. Higher bits are ignored.
const char* LaliangEndText(int hinge, bool english) {
  const bool start = (hinge & 1) != 0, end = (hinge & 2) != 0;
  if (start && end) return english ? "Hinge both ends" : "两端铰接";
  if (start || end) return english ? "Hinge one end" : "一端铰接";
  return english ? "Rigid both ends" : "两端刚接";
}

void CLaliangTxt::WriteReport(const RunContext& run, const CLaliang& beam) {
  const int edition = run.edition;
  // Edition 1 selects Eu, 2 selects Us and any other value Gb; the text is Chinese in all three
  // cases.
  LaliangSingleReport(run, beam, edition == 1 ? LaliangForm::Eu : edition == 2 ? LaliangForm::Us : LaliangForm::Gb);
}
void CLaliangTxt::WriteAllReport(const RunContext& run) { LaliangAllReport(run, run.edition == 2 ? LaliangForm::Us : LaliangForm::Gb); }
void CLaliangTxt::WriteHeader(FILE* file) { LaliangHeader(file, LaliangForm::Gb); }
// Fixed to the Gb rows whatever run.edition holds, unlike WriteReport above.
void CLaliangTxt::WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangBasicInfo(run, file, beam, LaliangForm::Gb); }
void CLaliangTxt::WriteRebarLegend(FILE* file) { LaliangRebarLegend(file, false); }
void CLaliangTxt::WriteRebarTable(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangRebarTable(run, file, beam, false); }
void CLaliangTxt::WriteForceLegend(FILE* file) { LaliangForceLegend(file, false); }
void CLaliangTxt::WriteForceTable(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangForceTable(run, file, beam, false); }
void CLaliangTxt::WriteCombAppendix(const RunContext& run, FILE* file) { LaliangCombAppendix(run, file, false); }
// The total is the size of the beam array, so it includes empty entries.
void CLaliangTxt::WriteAllTitle(const RunContext& run, FILE* file) {
  LaliangTitleBox(file, ReportFormat("                            qel-F 拉梁计算书(共计%d个）                        ",
                                     static_cast<int>(run.model.m_aLaliang.GetSize())));
}
void CLaliangTxt::WriteBeamTitle(const RunContext& run, FILE* file, const CLaliang& beam) {
  LaliangTitleBox(file, ReportFormat("                            下面输出%d号拉梁计算书                            ",
                                     LaliangNumber(run, beam) + 1));
}

// The form is fixed by the class here, and run.edition is not consulted.
void CLaliangTxtEU::WriteReport(const RunContext& run, const CLaliang& beam) { LaliangSingleReport(run, beam, LaliangForm::Eu); }
void CLaliangTxtEU::WriteHeader(FILE* file) { LaliangHeader(file, LaliangForm::Eu); }
void CLaliangTxtEU::WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangBasicInfo(run, file, beam, LaliangForm::Eu); }

void CLaliangTxtUS::WriteReport(const RunContext& run, const CLaliang& beam) { LaliangSingleReport(run, beam, LaliangForm::Us); }
void CLaliangTxtUS::WriteAllReport(const RunContext& run) { LaliangAllReport(run, LaliangForm::Us); }
void CLaliangTxtUS::WriteHeader(FILE* file) { LaliangHeader(file, LaliangForm::Us); }
void CLaliangTxtUS::WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangBasicInfo(run, file, beam, LaliangForm::Us); }

// The language is fixed, but run.edition still decides which strength and factor rows
// LaliangBasicInfo prints.
void CLaliangTxt_EN::WriteReport(const RunContext& run, const CLaliang& beam) { LaliangSingleReport(run, beam, LaliangForm::En); }
void CLaliangTxt_EN::WriteHeader(FILE* file) { LaliangHeader(file, LaliangForm::En); }
void CLaliangTxt_EN::WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangBasicInfo(run, file, beam, LaliangForm::En); }
void CLaliangTxt_EN::WriteRebarLegend(FILE* file) { LaliangRebarLegend(file, true); }
// The English flag changes only the labels of the capacity rows, which read V and Vmax without
// their unit; the numbers are the same as in the Chinese table.
void CLaliangTxt_EN::WriteRebarTable(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangRebarTable(run, file, beam, true); }
void CLaliangTxt_EN::WriteForceLegend(FILE* file) { LaliangForceLegend(file, true); }
void CLaliangTxt_EN::WriteForceTable(const RunContext& run, FILE* file, const CLaliang& beam) { LaliangForceTable(run, file, beam, true); }
void CLaliangTxt_EN::WriteCombAppendix(const RunContext& run, FILE* file) { LaliangCombAppendix(run, file, true); }
