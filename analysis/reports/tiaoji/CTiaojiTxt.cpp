// Strip-footing calculation reports (Chinese and English text).
#include "reports/tiaoji/CTiaojiTxt.h"
#include "codes/BearingCapacity.h"
#include "members/pile/CSoilData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "reports/ReportClass.h"
#include "reports/tiaoji/TiaojiReportTexts.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "model/RunContext.h"

namespace {

// N is deduced from the legend table, so tables of any length can share this helper. The empty
// line sets the box off from the table that follows.
template <size_t N>
void WriteStripBox(FILE* f, const std::array<const char*, N>& lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// The legend of the edition the strips are designed under.
template <size_t G, size_t E, size_t A>
void WriteEditionBox(const RunContext& run, FILE* f, const std::array<const char*, G>& gb, const std::array<const char*, E>& ec,
                     const std::array<const char*, A>& aci) {
  // Edition 1 is EN 1992-1-1 and 2 is ACI 318M-14; everything else falls to the GB legend. The
  // three legends may differ in length, hence one size parameter for each.
  switch (TiaojiEdition(run.model)) {
    case 1: WriteStripBox(f, ec); break;
    case 2: WriteStripBox(f, aci); break;
    default: WriteStripBox(f, gb); break;
  }
}

double StripSoilCover(const RunContext& run, const CTiaoji& t) {
  return run.model.SoilCoverWeight(t.m_nSoilGDef, t.m_dSoilG);
}

// Kinds whose general section lists the concrete and steel grades. The set is wider than the kinds
// 2 and 3 for which SectTable prints bending sections: kinds 1 and 6 show their grades, yet no
// reinforcement calculation.
bool KindWithConcrete(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 6; }

std::string SteelGradeText(const RunContext& run) {
  const int grade = run.para.nSteelLevel[CCalPara::kTJ];
  CStringA name;
  GetRebarGradeNameA(grade, name);
  // Outside GB the grade is shown with its characteristic strength fyk, under GB with its design
  // strength fy. GetRebarFyk fills a second value as well, which is not printed.
  if (TiaojiEdition(run.model) != 0) {
    float fyk = 0, fykc = 0;
    GetRebarFyk(run.model.m_pCalPara, grade, &fyk, &fykc);
    return ReportFormat("%s(fyk=%.0f MPa)", name.GetString(), static_cast<double>(fyk));
  }
  return ReportFormat("%s(fy=%.0f MPa)", name.GetString(), static_cast<double>(GetRebarDesignFy(run.model.m_pCalPara, grade)));
}

// Writes section 1 in either language; en picks the labels and the column width. The strip must
// have a definition in the model, because the result of GetDefPtr is dereferenced at once.
void BaseInfo(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const CTiaojiDef& d = *t.GetDefPtr(run.model);
  const CCalPara& p = run.para;
  WriteSectionHeading(f, en ? "1 General" : "一、基本信息");
  const char* format = en ? "%-50s%-30s\n" : "%-30s%-30s\n";
  // Prints one label with its value. An empty label gives a continuation line that belongs to the
  // item above it.
  const auto row = [&](const char* label, const std::string& value) { ReportPrintf(f, format, label, value.c_str()); };
  // Strip and node numbers are stored from 0 and printed from 1: index 0 appears as TJ-1.
  row(en ? "  1. No." : "  1. 编号", ReportFormat("TJ-%d", t.m_nIndex + 1));
  row(en ? "  2. Left node No." : "  2. 左节点号", ReportFormat("I=%d", t.m_nBg + 1));
  row(en ? "  3. Right node No." : "  3. 右节点号", ReportFormat("J=%d", t.m_nEd + 1));
  row(en ? "  4. Method" : "  4. 做法", en ? d.GetZuofaA_EN() : d.GetZuofaA());
  row(en ? "  5. Length(mm)" : "  5. 长度(mm)", ReportFormat("%.0f", t.m_line.Length()));
  row(en ? "  6. Bottom Elevation(m)" : "  6. 底标高(m)", ReportFormat("%.3f", t.m_dBotElevat));
  row(en ? "  7. Overburden weight(kPa)" : "  7. 覆土重(kPa)",
      ReportFormat(en ? "%.1f(from foundation top)" : "%.1f(自基础顶计算)", StripSoilCover(run, t)));
  row(en ? "  8. Dead Weight(kN/m)" : "  8. 自重(kN/m)", ReportFormat("%.1f", t.m_dSelfWeight));
  // The importance coefficient is item 9 under GB and absent otherwise. Concrete and steel are
  // therefore items 10 and 11 under GB, but 9 and 10 under the other editions. A new item ahead of
  // them has to shift both sets of labels, and the numbers 12 and 13 further down.
  const bool gb = TiaojiEdition(run.model) == 0;
  if (gb) row(en ? "  9. Coefficient of structural importance" : "  9. 结构重要性系数", ReportFormat("%.2f", static_cast<double>(p.Safety)));
  if (KindWithConcrete(d.m_nKind)) {
    const int steel = p.nSteelLevel[CCalPara::kTJ];
    // GB names concrete by its grade number, so a level of 30 prints C30; the other editions put
    // the C before the strength value itself.
    row(en ? (gb ? "  10. Strength grade of concrete" : "  9. Strength grade of concrete")
           : gb ? "  10. 混凝土强度等级" : "  9. 混凝土强度等级",
        gb ? ReportFormat("C%d", p.nBetonLevel[CCalPara::kTJ])
           : "C" + ReportNumberAsTyped(p.ConcreteStrength(CCalPara::kTJ), 0));
    row(en ? (gb ? "  11. Strength grade of main reinforcement" : "  10. Strength grade of main reinforcement")
           : gb ? "  11. 主筋强度等级" : "  10. 主筋强度等级",
        SteelGradeText(run));
    // The helper delivers label and value pairs for items 12 and 13. A pair without a label stays
    // unindented and continues the item above. The string built by the conditional lives until row
    // returns, so the pointer from c_str is valid for the whole call.
    if (en && gb)
      // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
      for (const auto& [label, value] : GbFactorItemsEn(12, 13, steel, p.nBetonLevel[CCalPara::kTJ], false))
        row((label.empty() ? label : "  " + label).c_str(), value);
    if (!en && gb) {
      row("  12. 抗震承载力调整系数γRE", "受弯 0.75");
      row("", "受剪 0.85");
      // Steel grades 1 and 2 give 1.50, grade 3 gives 1.35, grades 7 and 8 give 1.07, and any
      // other value 1.20. A newly added grade is thus printed with 1.20 unless it gets its own
      // case here.
      const char* gs = steel == 1 || steel == 2 ? "钢筋 1.50" : steel == 3 ? "钢筋 1.35"
                       : steel == 7 || steel == 8 ? "钢筋 1.07" : "钢筋 1.20";
      row("  13. 人防材料强度调整γd", gs);
      // C55 is the last grade with 1.50 and 1.20; C60 already gets 1.40 and 1.12. In both cases
      // the shear factor is 0.8 times the bending factor.
      row("", p.nBetonLevel[CCalPara::kTJ] <= 55 ? "混凝土 1.50(受弯) 1.20(受剪)" : "混凝土 1.40(受弯) 1.12(受剪)");
    }
  }
  std::fputc('\n', f);
}

void LoadTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const CBaseModel& m = run.model;
  ReportPrintf(f, "  %-30s%10s%10s%10s\n", en ? "Load case" : "工况", "N", "My", "Qx");
  // The loop reads the first 14 load cases by index, so a shorter array ends the table right after
  // its heading.
  if (m.m_aLoad.GetSize() < 14) return;
  for (int i = 0; i < 14; ++i) {
    const CLoad* lc = m.m_aLoad[i];
    if (lc == nullptr) continue;
    CStringA label;
    if (en)
      lc->GetTitleA(label);
    else
      lc->GetLabelA(label);
    double qx = 0, n = 0, my = 0;
    // A load case that holds nothing for this strip keeps the zeros and still gets its row; just a
    // null entry in the load array is left out.
    if (const TiaojiLoad* v = TiaojiLoadsOf(t).Case(i)) qx = v->qx, n = v->n, my = v->my;
    ReportPrintf(f, "  %-30s%10s%10s%10s\n", label.GetString(), ReportFormat("%.1f", n).c_str(),
                 ReportFormat("%.1f", my).c_str(), ReportFormat("%.1f", qx).c_str());
  }
  std::fputc('\n', f);
}

// A footing set off its wall: the sections stand at the wall's faces where the wall stands, each side's
// projection from its face to the footing's edge (GB 50007-2011 8.2.14, EN 1992-1-1 9.8.2, ACI 318M-14 13.2.7).
void WallFaceLine(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const double centre = t.GetWallCentre();
  // An offset below 0.5 mm counts as centred. It would print as 0 mm, so the line is omitted.
  if (std::fabs(centre) < 0.5) return;
  const CTiaojiDef& d = *t.GetDefPtr(run.model);
  const double half = d.b / 2.0, wall = t.GetWallThick(run.model);
  // The face positions are measured from the footing's centre line and clamped to its edges, so a
  // wall reaching past an edge has projection 0 there. Example: b = 2000, wall 240, centre +100.
  // The faces lie at -20 and +220, giving a0 = 1000 - 20 = 980 and a1 = 1000 - 220 = 780; together
  // they are 2000 - 240 = 1760.
  const double a0 = std::max(0.0, half + std::clamp(centre - wall / 2, -half, half));
  const double a1 = std::max(0.0, half - std::clamp(centre + wall / 2, -half, half));
  // A positive centre means the wall sits towards x-, which fits a1, the x- projection, being the
  // shorter one in that case.
  const char* side = centre < 0 ? "x+" : "x-";
  WriteReportLine(f, en ? ReportFormat("  Wall centre line %.0f mm off the footing's (towards %s): sections at the wall "
                                       "faces, projection x+ %.0f mm, x- %.0f mm",
                                       std::fabs(centre), side, a0, a1)
                        : ReportFormat("  墙中线偏离条基中线%.0fmm(偏向%s侧)，截面取墙边：x+侧外伸%.0fmm，x-侧外伸%.0fmm",
                                       std::fabs(centre), side, a0, a1));
}

void SectTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const CTiaojiDef& d = *t.GetDefPtr(run.model);
  // m_pSect is read without a test here and in the reinforcement and shear tables, so the strip's
  // section results must exist before these tables are written.
  const CTiaojiSect& s = *t.m_pSect;
  const int first = en ? 12 : 6;
  // Kinds 2 and 3 have bending sections to list; for other kinds one line names the construction
  // and says that no reinforcement is calculated.
  if (d.m_nKind == 2 || d.m_nKind == 3) {
    WriteReportLine(f, PadRight(en ? "Section No." : "截面号", first) + PadLeft("Direct", 10) + PadLeft("h0", 10) +
                           PadLeft("+M", 10) + PadLeft("Comb", 10) + PadLeft("As", 10));
    // At most two rows are printed, even when m_nSecM is larger. The combination index is raised
    // by 1, as in the other tables.
    for (int i = 0; i < s.m_nSecM && i < 2; ++i) {
      const CTiaojiSect::SecM& e = s.m_secM[i];
      WriteReportLine(f, PadRight(ReportFormat("No.%d", i + 1), first) + PadLeft(CTiaojiSect::GetDirectBuf(e.m_nDir), 10) +
                             PadLeft(ReportFormat("%.0f", e.m_fH0), 10) + PadLeft(ReportFormat("%.1f", e.m_fM), 10) +
                             PadLeft(ReportFormat("(%2d)", e.m_nComb + 1), 10) + PadLeft(ReportFormat("%.1f", e.m_fAs), 10));
    }
    WallFaceLine(run, f, t, en);
  } else {
    ReportPrintf(f, en ? "  %s, %s\n" : "  %s，%s\n", en ? d.GetZuofaA_EN() : d.GetZuofaA(),
                 en ? "Don't calculate the reinforcement" : "不计算配筋");
  }
  std::fputc('\n', f);
}

void RfTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const CTiaojiSect& s = *t.m_pSect;
  const int edition = TiaojiEdition(run.model);
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", 10) + PadLeft("As", 10) + PadLeft("Area", 10) +
                         PadLeft("Rs", 10) + PadLeft("Rs>Rs,max", 15) + (edition != 0 ? PadLeft("As,min", 10) : ""));
  std::string least;
  // Outside GB the row ends with the minimum steel area and what governs it: source 1 names the
  // clause of the design code, any other value the minimum ratio from the parameters. Kinds other
  // than 2 and 3 skip the calculation and show 0.0. The text is built first because the whole row
  // goes out in one call.
  if (edition != 0) {
    const int kind = t.GetDefPtr(run.model)->m_nKind;
    int source = 0;
    const double as = kind == 2 || kind == 3 ? TiaojiMinSteel(run.model, t, &source) : 0.0;
    const char* by = source == 1 ? (edition == 1 ? "EN 1992-1-1 9.2.1.1" : "ACI 318M-14 7.6.1.1")
                                 : (en ? "minimum ratio parameter" : "参数最小配筋率");
    least = PadLeft(ReportFormat("%.1f", as), 10) + "  " + by;
  }
  // m_fRs is a plain ratio and is printed as a percentage: 0.0015 appears as 0.15.
  WriteReportLine(f, PadRight("x", 10) + PadLeft(ReportFormat("%.1f", s.m_fAsAdopt), 10) +
                         PadLeft(ReportFormat("%.0f", s.m_fArea), 10) + PadLeft(ReportFormat("%.2f", s.m_fRs * 100.0), 10) +
                         PadLeft(t.IsOverReinforced() != 0 ? "YES" : "NO", 15) + least);
  std::fputc('\n', f);
}

void MomentTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  WriteReportLine(f, en ? "Comb NO.         M" : "组合号         M");
  // Goes through the basic combinations of the run in their order. One without a result for this
  // strip is skipped, so the printed numbers may have gaps.
  for (int c : run.combs.BasicCombs) {
    const CTiaojiResult* r = t.GetResult(c, 1);
    if (r == nullptr) continue;
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", c + 1), 6) + PadLeft(ReportFormat("%.1f", r->m_fM), 10));
  }
  std::fputc('\n', f);
}

// A section with no net reaction beyond it is not checked: the design leaves its ratio at 50.
bool StripShearNotRequired(const CTiaojiSect::SecV& e) { return std::fabs(e.m_fV) <= 1e-6 && e.m_fRatio >= 49.995f; }

// Returns the last two cells of a shear row, R/S and the verdict, so that the GB table and the
// other editions' table judge a section in the same way.
std::string ShearVerdictCells(const CTiaojiSect::SecV& e, bool en) {
  // The design's placeholder ratio must not appear as a real result, so a dash takes its place.
  // The English cell is 14 wide because "Not required" has 12 letters and would not fit the usual
  // 10.
  if (StripShearNotRequired(e)) return PadLeft("-", 8) + PadLeft(en ? "Not required" : "不需验算", en ? 14 : 10);
  // The limit is 0.995 and not 1 so that the verdict agrees with the two decimals printed: 0.996
  // shows as 1.00 and passes, 0.99 shows as 0.99 and fails.
  const bool ok = e.m_fRatio >= 0.995f;
  return PadLeft(ReportFormat("%.2f", e.m_fRatio), 8) + PadLeft(en ? (ok ? "OK" : "Not OK") : (ok ? "满足" : "不满足"), 10);
}

// v is the symbol of the shear force in the edition at hand, so the note uses the same name as the
// column heading.
std::string StripShearNote(int i, bool en, const char* v) {
  return en ? ReportFormat("No.%d: no net reaction beyond the section, %s = 0: not required", i + 1, v)
            : ReportFormat("No.%d: 截面外无地基净反力，%s=0，不需验算", i + 1, v);
}

// EN 1992-1-1 6.2.2(1) and ACI 318M-14 22.5.5.1 at d from the wall faces: the resistance as a stress.
void ShearTableIntl(const RunContext& run, FILE* f, const CTiaoji& t, bool en, int edition) {
  const CTiaojiSect& s = *t.m_pSect;
  const int first = en ? 12 : 8;
  WriteReportLine(f, PadRight(en ? "Section No." : "截面号", first) + PadLeft("Direct", 8) + PadLeft("Comb", 8) +
                         PadLeft(edition == 1 ? "VEd" : "Vu", 10) + PadLeft("A0", 10) + PadLeft("d", 8) +
                         PadLeft(edition == 1 ? "vRd,c" : "φvc", 8) + PadLeft("R/S", 8) +
                         PadLeft(en ? "Result" : "验算结果", 10));
  // Notes on sections that need no check are collected here and written after the loop, so that
  // they do not break up the rows.
  std::vector<std::string> skipped;
  for (int i = 0; i < s.m_nSecV && i < 2; ++i) {
    const CTiaojiSect::SecV& e = s.m_secV[i];
    // Without a force or an area the stress below has no meaning, and a zero area would be a
    // division by zero; such a row gets a dash instead.
    const bool loaded = std::fabs(e.m_fV) > 1e-6 && e.m_fA0 > 0;
    // The resistance is not stored but worked back from the ratio: R/S times V is the resistance
    // in kN, times 1000 in N, divided by A0 in mm² a stress in MPa. Example: ratio 1.5, V = 200
    // and A0 = 500000 give 1.5 * 200 * 1000 / 500000 = 0.600.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", i + 1), first) + PadLeft(CTiaojiSect::GetDirectBuf(e.m_nDir), 8) +
                           PadLeft(ReportFormat("(%2d)", e.m_nComb + 1), 8) + PadLeft(ReportFormat("%.1f", e.m_fV), 10) +
                           PadLeft(ReportFormat("%.0f", e.m_fA0), 10) + PadLeft(ReportFormat("%.0f", e.m_fH0), 8) +
                           PadLeft(loaded ? ReportFormat("%.3f", e.m_fRatio * e.m_fV * 1000.0 / e.m_fA0) : "-", 8) +
                           ShearVerdictCells(e, en));
    if (StripShearNotRequired(e)) skipped.push_back(StripShearNote(i, en, edition == 1 ? "VEd" : "Vu"));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  WallFaceLine(run, f, t, en);
  std::fputc('\n', f);
}

void ShearTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  const CTiaojiSect& s = *t.m_pSect;
  // The editions outside GB have their own columns and take the other table; from here on the GB
  // layout applies.
  if (const int edition = TiaojiEdition(run.model); edition != 0) {
    ShearTableIntl(run, f, t, en, edition);
    return;
  }
  const int first = en ? 12 : 8;
  WriteReportLine(f, PadRight(en ? "Section No." : "截面号", first) + PadLeft("Direct", 8) + PadLeft("Comb", 8) +
                         PadLeft("Vs", 10) + PadLeft("βhs", 8) + PadLeft("A0", 10) + PadLeft("h0", 8) + PadLeft("ft", 8) +
                         PadLeft("R/S", 8) + PadLeft(en ? "Result" : "验算结果", 10));
  // ft depends on the concrete grade alone, so it is looked up once and repeated in each row. βhs,
  // in contrast, follows from the section's h0 and is worked out per row.
  const double ft = GetConcreteFt(run.para.nBetonLevel[CCalPara::kTJ]);
  std::vector<std::string> skipped;
  for (int i = 0; i < s.m_nSecV && i < 2; ++i) {
    const CTiaojiSect::SecV& e = s.m_secV[i];
    WriteReportLine(f, PadRight(ReportFormat("No.%d", i + 1), first) + PadLeft(CTiaojiSect::GetDirectBuf(e.m_nDir), 8) +
                           PadLeft(ReportFormat("(%2d)", e.m_nComb + 1), 8) + PadLeft(ReportFormat("%.1f", e.m_fV), 10) +
                           PadLeft(ReportFormat("%.2f", TiaojiBetaHs(e.m_fH0)), 8) +
                           PadLeft(ReportFormat("%.0f", e.m_fA0), 10) + PadLeft(ReportFormat("%.0f", e.m_fH0), 8) +
                           PadLeft(ReportFormat("%.2f", ft), 8) + ShearVerdictCells(e, en));
    if (StripShearNotRequired(e)) skipped.push_back(StripShearNote(i, en, "Vs"));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  WallFaceLine(run, f, t, en);
  std::fputc('\n', f);
}

// ACI 318M-14: each standard row against its own allowable pressure, on the effective base area.
void AciBearingLegend(FILE* f, bool en) {
  WriteReportLine(f, BoxBorder());
  // Puts one text into the frame of the box; the plain borders separate the formulas from the list
  // of symbols.
  const auto line = [f](const char* text) { WriteReportLine(f, BoxLine(text)); };
  if (en) {
    for (const char* l : {"Average, maximum and minimum base pressure (kPa) of the strip foundation and",
                          "the check of the bearing capacity of foundation",
                          "Formula: vertical load combination, pk,max <= fak",
                          "         wind or earthquake alone without live load, pk,max <= ξa*fak",
                          "         other rows with wind or earthquake (factor 0.75), pk,max <= fak",
                          "Cross, T or L shaped strips, overlap of the base area considered:",
                          "    pk,max / (A'/A) is checked, A' the effective base area, A the base area"})
      line(l);
    WriteReportLine(f, BoxBorder());
    for (const char* l : {"pk,avg:   Average base pressure(kPa)", "pk,max:   Maximum base pressure(kPa)",
                          "pk,min:   Minimum base pressure(kPa)",
                          "fak:      Characteristic value of foundation bearing capacity(kPa)",
                          "ξa:      Bearing capacity modification factor (parameter, default 1.33)",
                          "MAX:      Check whether the maximum base pressure is satisfied",
                          "W:        Wind load combination mark", "E:        Seismic combination mark"})
      line(l);
  } else {
    for (const char* l : {"以下输出条形基础的平均、最大、最小基底压力(kPa)和地基承载力验算结果",
                          "验算公式: 竖向荷载组合，pk,max <= fak",
                          "          含风或地震的组合，不考虑分项系数0.75时，pk,max <= ξa*fak",
                          "          含风或地震的组合，考虑分项系数0.75时，pk,max <= fak",
                          "十字形、T形、L形交叉时，考虑重叠面积：按 pk,max / (A'/A) 验算最大基底压力",
                          "    A'为考虑重叠的有效底面积，A为不考虑重叠的底面积"})
      line(l);
    WriteReportLine(f, BoxBorder());
    for (const char* l : {"pk,avg:   基底压力平均值(kPa)", "pk,max:   基底压力最大值(kPa)", "pk,min:   基底压力最小值(kPa)",
                          "fak:      地基承载力特征值(kPa)", "ξa:      地基承载力调整系数，默认值为1.33",
                          "MAX:      按最大基底压力验算是否满足", "W:        风荷载组合标记", "E:        地震组合标记"})
      line(l);
  }
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}

void BearingLegend(const RunContext& run, FILE* f, bool en) {
  // The ACI edition is settled first, because its legend does not depend on istander. Returning
  // the call is allowed, as both functions return void.
  if (TiaojiEdition(run.model) == 2) return AciBearingLegend(f, en);
  // Picks the column of the legend table: each table line holds one text per standard, 0 to 5.
  // Outside that range no legend is written, just the empty line. The variable hides nothing in
  // std::fputc, since a name before :: is looked up among namespaces and types only.
  const int std = run.para.istander;
  if (std >= 0 && std <= 5)
    for (const auto& line : en ? kStripBearingLegendEn : kStripBearingLegend) WriteReportLine(f, line[std]);
  std::fputc('\n', f);
}

void BearingTable(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  // The base area comes in mm² and is shown in m². The area ratio a turns it into the effective
  // area: A = 12 with a = 0.9 gives A' = 10.8 and is shown as 90%.
  const double area = t.CalcuBaseArea(run.model) * 1e-6, a = t.m_dAreaRatio;
  if (en)
    ReportPrintf(f, "  %-30s\n",
                 ReportFormat("A'=%.3f m^2   A = %.3f m^2   base area with the overlap, A'/A = %.0f%%", area * a, area, a * 100)
                     .c_str());
  else
    ReportPrintf(f, "  %-30s\n",
                 ReportFormat("A'=%.3f m^2   A = %.3f m^2   考虑底面积重叠率，A'/A = %.0f%%", area * a, area, a * 100).c_str());
  std::fputc('\n', f);
  if (TiaojiEdition(run.model) == 2) {
    WriteReportLine(f, en ? "Comb      Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX"
                          : "组合号    Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX");
    // Here every row brings its own allowable pressure and a finished verdict, so nothing is
    // compared in this loop.
    for (const TiaojiAciBearingRow& r : TiaojiAciBearingRows(run.model, run.combs, t)) {
      CStringA label;
      const CLoadCombArray& all = run.model.m_aLoadComb;
      // The label comes from the model's combination. If the index lies past the array or the
      // entry is null, the label stays empty and the row is still printed with blanks.
      if (r.comb < all.GetSize() && all[r.comb] != nullptr) all[r.comb]->GetNumLabel(label);
      WriteReportLine(f, PadLeft(label.GetString(), 6) + PadLeft(ReportFormat("%.1f", r.avg), 10) +
                             PadLeft(ReportFormat("%.1f", r.max), 10) + PadLeft(ReportFormat("%.1f", r.min), 10) +
                             PadLeft(ReportFormat("%.1f", r.cap), 14) +
                             PadLeft(en ? (r.ok ? "OK" : "Not OK") : (r.ok ? "满足" : "不满足"), 10));
    }
    std::fputc('\n', f);
    return;
  }
  const int std = run.para.istander;
  const char* head = en ? "Comb      Pk,avg    Pk,max    Pk,min     %s       AVG       MAX"
                        : "组合号    Pk,avg    Pk,max    Pk,min     %s       AVG       MAX";
  // Standards 0, 1, 4 and 5 call the capacity fa, 2 and 3 call it fd. With any other value the
  // rows come without a heading. head is itself a format whose one %s receives this name.
  if (std == 0 || std == 1 || std == 4 || std == 5) WriteReportLine(f, ReportFormat(head, "fa(fa*ξa)"));
  if (std == 2 || std == 3) WriteReportLine(f, ReportFormat(head, "fd(fd*ξa)"));
  // A ratio of practically zero would blow up the pressures in the divisions below, so it is
  // replaced by 1, which means no overlap correction.
  const double ratio = a > 1e-9 ? a : 1.0;
  const auto rows = [&](const std::vector<TiaojiBearingRow>& list, bool seismic) {
    // Seismic rows are held against faE, the others against fa. m_pDijiCap is read before the
    // loop, so the strip's capacity must exist even if the list is empty.
    const double cap = seismic ? t.m_pDijiCap->faE : t.m_pDijiCap->fa;
    for (const TiaojiBearingRow& r : list) {
      // The pressures are raised to the effective area before the comparison, but printed as they
      // are. Example: avg = 180, ratio 0.9 and cap 190. The row shows 180.0 beside 190.0, yet 180
      // / 0.9 = 200 exceeds 190 and the average check fails. The maximum is allowed
      // kBearingMaxFactor times the capacity.
      const bool avg = cap >= r.avg / ratio, max = kBearingMaxFactor * cap >= r.max / ratio;
      const char* vAvg = en ? (avg ? "OK" : "Not OK") : (avg ? "满足" : "不满足");
      const char* vMax = en ? (max ? "OK" : "Not OK") : (max ? "满足" : "不满足");
      WriteReportLine(f, PadLeft(ReportFormat(seismic ? "E(%3d)" : "(%3d)", r.comb + 1), 6) +
                             PadLeft(ReportFormat("%.1f", r.avg), 10) + PadLeft(ReportFormat("%.1f", r.max), 10) +
                             PadLeft(ReportFormat("%.1f", r.min), 10) + PadLeft(ReportFormat("%.1f", cap), 15) +
                             PadLeft(vAvg, 10) + PadLeft(vMax, 10));
    }
  };
  // Non-seismic rows are gathered from the stored results, leaving out combinations without one.
  // The seismic rows come ready from their own function and follow after these, marked with an E
  // before the number.
  std::vector<TiaojiBearingRow> plain;
  for (int c : run.combs.StandNonSeismicCombs)
    if (const CTiaojiResult* r = t.GetResult(c, 1)) plain.push_back({c, r->m_fPkAvg, r->m_fPkMax, r->m_fPkMin});
  rows(plain, false);
  rows(TiaojiSeismicBearingRows(run.model, run.combs, t), true);
  std::fputc('\n', f);
}

void SettleSection(const RunContext& run, FILE* f, const CTiaoji& t, bool en) {
  // Settlement needs soil layers, so without them one notice replaces the section and CalcuSettle
  // is not reached.
  if (!HoldsSoilData(run.soil.model)) {
    WriteReportLine(f, en ? "No geological data, No settlement!" : "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  auto detail = std::make_unique<CSettleDetail>();
  // CalcuSettle fills detail, from which the rows below are printed, so it has to come first. It
  // is a non-const member, hence the cast: the strip passed in must be an object that may be
  // modified.
  const_cast<CTiaoji&>(t).CalcuSettle(run, *detail, nullptr);
  // Without a quasi-permanent combination there is no load to report, so nothing is printed. The
  // calculation above has already run by then.
  if (run.quasiComb == -1) return;
  const CTiaojiResult* q = t.GetResult(run.quasiComb, 1);
  const double area = t.CalcuBaseArea(run.model);
  // mm² times kPa times 1e-6 gives kN: 10 m² is 1e7 mm², and with 150 kPa the total is 1500 kN. A
  // missing result for the combination shows as 0.0.
  const double total = q != nullptr ? area * q->m_fPkAvg * 1e-6 : 0.0;
  const char* format = en ? "  %-50s%-20s\n" : "  %-30s%-20s\n";
  const auto row = [&](const char* cn, const char* english, const std::string& value) {
    ReportPrintf(f, format, en ? english : cn, value.c_str());
  };
  row("总荷载(kN)", "Total load(kN)", ReportFormat("∑(F+G)=%.1f", total));
  row("条基底面积(m*m)", "Strip base area(m*m)", ReportFormat("AREA=%.1f", area * 1e-6));
  row("基底上土自重压力(kPa)", "Removed soil weight(kPa)",
      ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, t.m_dBotElevat, &t.m_pt)));
  row("基底附加压力", "Additional pressure", ReportFormat("P0=%.1f", t.m_dP0));
  row("沉降经验系数", "Empirical coefficient of settlement", ReportFormat("ψ=%.2f", detail->dCoef));
  row("计算土层厚度", "Thickness of soil layer(m)", ReportFormat("ΔZ=%.1f", detail->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Compression layer No.  Compressive modulus(MPa)  Soil thickness(m)     Additional pressure "
                          "(kPa)  Compression value(mm)"
                        : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  for (int i = 0; i < detail->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", detail->aEs[i]), 15) +
                           PadRight(ReportFormat("%.2f", detail->aH[i]), 15) +
                           PadRight(ReportFormat("%.1f", detail->aSigmaZ[i]), 15) +
                           PadRight(ReportFormat("%.4f", detail->aDs[i]), 10));
  // The offsets place the figures under their columns. E' starts at 9, and its three characters of
  // label bring the number to 12, where the modulus column begins. Zn starts at 9 + 15 = 24 and
  // its number at 27, the thickness column.
  WriteReportLine(f, PadRight("", 9) + PadRight(ReportFormat("E'=%.2f", detail->dEsEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", detail->dDepth), 29) +
                         PadRight(ReportFormat("∑s=%.4f", detail->dSumS), 14));
  // Set at 55 so that, after the two characters "s=", the final settlement starts at 57 = 12 + 3 *
  // 15, the column of the compression values.
  WriteReportLine(f, PadRight("", 55) + PadRight(ReportFormat("s=%.4f", detail->dSettle), 12));
  std::fputc('\n', f);
}

// format must hold one %d for the strip number, already counted from 1. Callers use GetString on
// the returned temporary within the same call to Open, which keeps the text alive long enough.
CString StripReportName(const wchar_t* format, int number) {
  CString name;
  name.Format(format, number);
  return name;
}

}  // namespace

// ---- Chinese ----

void CTiaojiTxt::WriteTiaojiTitle(FILE* f) {
  WriteHeaderBox(f, "*                                 qel-F 条形基础信息                             *");
  WriteReportTimeCN(f);
}

// Heads one strip inside the report of all strips, where the numbered box separates its chapters
// from those of the strip before.
void CTiaojiTxt::WriteTiaojiStripTitle(FILE* f, const CTiaoji& t) {
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, ReportFormat("                            下面输出%d号条基计算书                            ", t.m_nIndex + 1));
  WriteReportLine(f, BoxBorder());
  std::fputs("\n\n", f);
}

void CTiaojiTxt::WriteAllTiaojiTitle(const RunContext& run, FILE* f) {
  const CBaseModel& m = run.model;
  double sum = 0.0, eff = 0.0;
  for (const CTiaoji* t : m.m_aTiaoji) {
    if (t == nullptr) continue;
    const double a = t->CalcuBaseArea(run.model);
    sum += a;
    // Each strip's area is reduced by its own ratio before adding, not the sum by an average.
    // Strips of 10 and 5 m² with ratios 1.0 and 0.8 give A_sum = 15 and A'_sum = 14. The factor
    // 1e-6 is applied when printing.
    eff += a * t->m_dAreaRatio;
  }
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, ReportFormat("                         qel-F 条形基础计算书(共计%d个）                        ",
                                  static_cast<int>(m.m_aTiaoji.GetSize())));
  WriteReportLine(f, BoxBorder());
  std::fputs("\n\n", f);
  WriteReportLine(f, ReportFormat("考虑重叠的有效总底面积A'_sum =%.2f m^2;   不考虑重叠总底面积A_sum = %.2f m^2 ", eff * 1e-6,
                                  sum * 1e-6));
  std::fputs("\n\n", f);
}

// The members of this class pass en = false to the shared helpers, and those of CTiaojiTxt_EN pass
// true. A change in a helper therefore reaches both languages.
void CTiaojiTxt::WriteTiaojiBaseInfo(const RunContext& run, FILE* f, const CTiaoji& t) { BaseInfo(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiLoadLegend(FILE* f) { WriteStripBox(f, kStripLoadLegend); }
void CTiaojiTxt::WriteTiaojiLoadTable(const RunContext& run, FILE* f, const CTiaoji& t) { LoadTable(run, f, t, false); }

void CTiaojiTxt::WriteTiaojiFsbLoadTable(const RunContext& run, FILE* f, const CTiaoji& t) {
  double n[5] = {}, my[5] = {}, sum = 0.0;
  for (int j = 0; j < 5; ++j) {
    // Load kinds without a value for this strip keep the zeros of the initialisation.
    if (const auto l = GetTiaojiFsbLoad(run.model, run.fsb, t.m_nIndex, j)) {
      n[j] = l->n;
      my[j] = l->my;
    }
    // Absolute values are added so that dead load and buoyancy cannot cancel: 50 and -50 count as
    // 100, not 0. My plays no part in the decision.
    sum += std::fabs(n[j]);
  }
  // With less than 1 in all, the strip receives practically nothing from the plate, and the table
  // is left out together with its box.
  if (sum < 1.0) return;
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, "*  以下输出从防水板传递到砌体条基的荷载                                          *");
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
  ReportPrintf(f, "  %-20s%10s%10s%10s\n", "工况", "N", "My", "Qx");
  // The names must stand in the order of the index j handed to GetTiaojiFsbLoad, or the values
  // appear under the wrong load.
  const char* names[5] = {"恒载", "活载", "水浮力(最低水位)", "水浮力(最高水位)", "人防荷载"};
  for (int j = 0; j < 5; ++j)
    ReportPrintf(f, "  %-20s%10s%10s%10s\n", names[j], ReportFormat("%.1f", n[j]).c_str(),
                 ReportFormat("%.1f", my[j]).c_str(), "0.0");
  std::fputc('\n', f);
}

void CTiaojiTxt::WriteTiaojiSectLegend(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripSectLegend, kStripSectLegendEC2, kStripSectLegendACI); }
void CTiaojiTxt::WriteTiaojiSectTable(const RunContext& run, FILE* f, const CTiaoji& t) { SectTable(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiRfLegend(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripRfLegend, kStripRfLegendEC2, kStripRfLegendACI); }
void CTiaojiTxt::WriteTiaojiRfTable(const RunContext& run, FILE* f, const CTiaoji& t) { RfTable(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiMomentLegend(FILE* f) { WriteStripBox(f, kStripMomentLegend); }
void CTiaojiTxt::WriteTiaojiMomentTable(const RunContext& run, FILE* f, const CTiaoji& t) { MomentTable(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiShearLegend(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripShearLegend, kStripShearLegendEC2, kStripShearLegendACI); }
void CTiaojiTxt::WriteTiaojiShearTable(const RunContext& run, FILE* f, const CTiaoji& t) { ShearTable(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiBearingLegend(const RunContext& run, FILE* f) { BearingLegend(run, f, false); }
void CTiaojiTxt::WriteTiaojiBearingTable(const RunContext& run, FILE* f, const CTiaoji& t) { BearingTable(run, f, t, false); }
void CTiaojiTxt::WriteTiaojiSettleLegend(FILE* f) { WriteStripBox(f, kStripSettleLegend); }
// Also called by the settlement sheet of a single strip, so it must not count on anything a report
// has printed before it.
void CTiaojiTxt::WriteTiaojiSettleSection(const RunContext& run, FILE* f, const CTiaoji& t) { SettleSection(run, f, t, false); }

// Chapters two to six of a strip, shared by the single report and the report of all strips.
// Chapter one comes from WriteTiaojiBaseInfo, which the caller has to run first for the numbering
// to fit. In each chapter the legend stands before its table.
void CTiaojiTxt::WriteTiaojiBody(const RunContext& run, FILE* f, const CTiaoji& t) {
  WriteSectionHeading(f, "二、荷载信息");
  WriteTiaojiLoadLegend(f);
  WriteTiaojiLoadTable(run, f, t);
  WriteTiaojiFsbLoadTable(run, f, t);
  WriteSectionHeading(f, "三、正截面受弯计算");
  WriteTiaojiSectLegend(run, f);
  WriteTiaojiSectTable(run, f, t);
  WriteTiaojiRfLegend(run, f);
  WriteTiaojiRfTable(run, f, t);
  WriteTiaojiMomentLegend(f);
  WriteTiaojiMomentTable(run, f, t);
  WriteSectionHeading(f, "四、受剪验算");
  WriteTiaojiShearLegend(run, f);
  WriteTiaojiShearTable(run, f, t);
  WriteSectionHeading(f, "五、地基承载力验算");
  WriteTiaojiBearingLegend(run, f);
  WriteTiaojiBearingTable(run, f, t);
  WriteSectionHeading(f, "六、沉降计算");
  WriteTiaojiSettleLegend(f);
  WriteTiaojiSettleSection(run, f, t);
}

void CTiaojiTxt::WriteTiaojiReport(const RunContext& run, const CTiaoji& t) {
  CReportFile file;
  // If the file cannot be opened, the report ends here without calculating or writing anything.
  if (!file.Open(StripReportName(L"QEL-F条形基础%d.out", t.m_nIndex + 1).GetString())) return;
  WriteTiaojiTitle(file);
  WriteTiaojiBaseInfo(run, file, t);
  WriteTiaojiBody(run, file, t);
  WriteLoadCombAppendix(run.model, file);
  file.CloseAndShow();
}

void CTiaojiTxt::WriteAllTiaojiReport(const RunContext& run) {
  const CBaseModel* m = &run.model;
  CReportFile file;
  if (!file.Open(L"QEL-F所有条基计算书.out")) return;
  WriteAllTiaojiTitle(run, file);
  // Every strip gets its own box and all its chapters in one file. Null entries are passed over,
  // as in the area sums of the title.
  for (const CTiaoji* t : m->m_aTiaoji) {
    if (t == nullptr) continue;
    WriteTiaojiStripTitle(file, *t);
    WriteTiaojiBaseInfo(run, file, *t);
    WriteTiaojiBody(run, file, *t);
  }
  // The combinations belong to the whole run and not to a strip, so the appendix is written once,
  // after the loop.
  WriteLoadCombAppendix(run.model, file);
  file.CloseAndShow();
}

// ---- English ----

void CTiaojiTxt_EN::WriteTiaojiTitle_EN(FILE* f) {
  WriteHeaderBox(f, "*                                 qel-F Strip Foundation Information             *");
  WriteReportTimeCN(f);
}

void CTiaojiTxt_EN::WriteTiaojiBaseInfo_EN(const RunContext& run, FILE* f, const CTiaoji& t) { BaseInfo(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiLoadLegend_EN(FILE* f) { WriteStripBox(f, kStripLoadLegendEn); }
void CTiaojiTxt_EN::WriteTiaojiLoadTable_EN(const RunContext& run, FILE* f, const CTiaoji& t) { LoadTable(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiSectLegend_EN(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripSectLegendEn, kStripSectLegendEC2En, kStripSectLegendACIEn); }
void CTiaojiTxt_EN::WriteTiaojiSectTable_EN(const RunContext& run, FILE* f, const CTiaoji& t) { SectTable(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiRfLegend_EN(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripRfLegendEn, kStripRfLegendEC2En, kStripRfLegendACIEn); }
void CTiaojiTxt_EN::WriteTiaojiMomentLegend_EN(FILE* f) { WriteStripBox(f, kStripMomentLegendEn); }
void CTiaojiTxt_EN::WriteTiaojiMomentTable_EN(const RunContext& run, FILE* f, const CTiaoji& t) { MomentTable(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiShearLegend_EN(const RunContext& run, FILE* f) { WriteEditionBox(run, f, kStripShearLegendEn, kStripShearLegendEC2En, kStripShearLegendACIEn); }
void CTiaojiTxt_EN::WriteTiaojiShearTable_EN(const RunContext& run, FILE* f, const CTiaoji& t) { ShearTable(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiBearingLegend_EN(const RunContext& run, FILE* f) { BearingLegend(run, f, true); }
void CTiaojiTxt_EN::WriteTiaojiBearingTable_EN(const RunContext& run, FILE* f, const CTiaoji& t) { BearingTable(run, f, t, true); }
void CTiaojiTxt_EN::WriteTiaojiSettleLegend_EN(FILE* f) { WriteStripBox(f, kStripSettleLegendEn); }
void CTiaojiTxt_EN::WriteTiaojiSettleSection_EN(const RunContext& run, FILE* f, const CTiaoji& t) { SettleSection(run, f, t, true); }

// The chapters are spelled out here and not in a shared body, so a change of order in
// WriteTiaojiBody has to be made here as well. The headings start at 2 because
// WriteTiaojiBaseInfo_EN writes chapter 1.
void CTiaojiTxt_EN::WriteTiaojiReport_EN(const RunContext& run, const CTiaoji& t) {
  CReportFile file;
  if (!file.Open(StripReportName(L"QEL-F Strip Foundation %d.out", t.m_nIndex + 1).GetString())) return;
  WriteTiaojiTitle_EN(file);
  WriteTiaojiBaseInfo_EN(run, file, t);
  WriteSectionHeading(file, "2 Load");
  WriteTiaojiLoadLegend_EN(file);
  WriteTiaojiLoadTable_EN(run, file, t);
  WriteSectionHeading(file, "3. Calculation bending moment of normal section");
  WriteTiaojiSectLegend_EN(run, file);
  WriteTiaojiSectTable_EN(run, file, t);
  WriteTiaojiRfLegend_EN(run, file);
  // Calls the shared helper directly, with en = true, between the English legends for
  // reinforcement and moments.
  RfTable(run, file, t, true);
  WriteTiaojiMomentLegend_EN(file);
  WriteTiaojiMomentTable_EN(run, file, t);
  WriteSectionHeading(file, "4 Shear Force Checking ");
  WriteTiaojiShearLegend_EN(run, file);
  WriteTiaojiShearTable_EN(run, file, t);
  WriteSectionHeading(file, "5 Checking calculation of bearing capacity of foundation");
  WriteTiaojiBearingLegend_EN(run, file);
  WriteTiaojiBearingTable_EN(run, file, t);
  WriteSectionHeading(file, "6 Settlement Calculation");
  WriteTiaojiSettleLegend_EN(file);
  // Comes after the bearing chapter and recalculates the settlement of this strip while writing,
  // so its figures are those of this very call.
  WriteTiaojiSettleSection_EN(run, file, t);
  WriteLoadCombAppendix_EN(run.model, file);
  file.CloseAndShow();
}
