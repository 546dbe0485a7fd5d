// Calculation books of a two-pile cap (a short beam on its two piles) under EC2 and ACI 318M-14, Chinese
// and English. The English book takes the Chinese book's values: the strut-and-tie tables of a deep EC2
// member and the minimum bottom steel on d.
#include <algorithm>
#include <cmath>
#include <string>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisIntlRows.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisTxtCells.h"
#include "reports/dais/DaisTxtIntl.h"
#include "common/ReportText.h"

namespace {

// Writes the two-pile cap book for EC2 and ACI 318M-14 into a file the caller has opened, in
// Chinese or English. DaisTwoPileIntlBook fixes the chapter order and passes two flags, en for the
// language and aci for the code, down to the helpers. TpSects and TpShears first copy the design
// results of either edition into common rows, which the table writers then format, with angles
// turned from radians into degrees by this factor. The layout test TpBeamLayout decides in several
// helpers whether stirrup text and tables appear, so legends and tables have to apply it alike.
constexpr double kTpDeg = 57.29577951308232;
std::string TpN(const char* format, double v) { return ReportFormat(format, v); }

// EC2 design strength of a rebar grade: 350, 435 and 520 for fyk 400, 500 and 600, else fyk / 1.15.
float TpFyd(const CCalPara* para, int grade) {
  // The listed grades get rounded table values instead of the quotient: 500/1.15 is 434.8 but 435
  // is returned. Neighbouring floats near 400 lie about 0.00003 apart, so the tolerance of 1e-6
  // amounts to an exact match, and a grade of 460 goes through the division and gives 400.
  float fyk = 0, fykc = 0;
  GetRebarFyk(para, grade, &fyk, &fykc);
  if (std::fabs(fyk - 400.0f) < 1e-6f) return 350.0f;
  if (std::fabs(fyk - 500.0f) < 1e-6f) return 435.0f;
  if (std::fabs(fyk - 600.0f) < 1e-6f) return 520.0f;
  return fyk / 1.15f;
}

// Characteristic strength without a partial factor. The ACI shear table prints it as fyv and the
// EC2 strut angle is computed from it, while fywd comes from TpFyd; the two must not be exchanged.
float TpFyk(const CCalPara* para, int grade) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(para, grade, &fyk, &fykc);
  return fyk;
}

// One two-pile section of either edition as the tables read it.
struct TpSect {
  // TpSects fills these fields by position in a braced list. Most are doubles, so swapping two of
  // them would still compile and put values under the wrong headings. L0, N and combN are filled
  // for EC2 alone and stay 0 for ACI.
  double theta = 0, b = 0, d = 0, h = 0, L0 = 0, N = 0, M = 0, V = 0, Vmax = 0;
  int combN = 0, combM = 0, combV = 0;
  // Rsmin and Rsvmin are plain ratios here and are multiplied by 100 when printed: 0.002 appears
  // as 0.2000.
  double Ascal = 0, Rsmin = 0, Asvcal = 0, Rsvmin = 0;
};
// Also filled by position, with rs ahead of the combination index although that index is declared
// last.
struct TpShear {
  double theta = 0, V = 0, bw = 0, d = 0, rs = 0;
  int comb = 0;
};

// Rebuilds the height as d + as, so d=900 and as=100 give h=1000. If the cap has no result set for
// the edition, the list stays empty; TpBeamTables then prints nothing, while TpFinalRebarTable
// still prints its headings.
std::vector<TpSect> TpSects(const CDais& cap, bool aci) {
  std::vector<TpSect> out;
  if (aci) {
    if (const CDaisSectUS* s = DaisUsSet(cap))
      for (const CDaisSectUS::SecTwoPile& t : s->m_SecTwoPile)
        out.push_back({t.theta * kTpDeg, t.b, t.d, t.d + t.as, 0, 0, t.M, t.V, t.Vmax, 0, t.combM, t.combV, t.AsCalc, t.RsMin,
                       t.AsvCalc, t.RsvMin});
  } else if (const CDaisSectEU* s = DaisEuSet(cap)) {
    // EC2 supplies zivLen as L0, MAlt as N and combM2 as the combination of N. These three feed
    // the tie-force table of a deep member and the bending table does not read them.
    for (const CDaisSectEU::SecTwoPile& t : s->m_SecTwoPile)
      out.push_back({t.theta * kTpDeg, t.b, t.d, t.d + t.as, t.zivLen, t.MAlt, t.M, t.V, t.Vmax, t.combM2, t.combM, t.combV,
                     t.AsCalc, t.RsMin, t.AsvCalc, t.RsvMin});
  }
  return out;
}

// Both editions store the shear force in VEd1 and the safety factor in RS, so the branches differ
// in the set they read and not in the mapping.
std::vector<TpShear> TpShears(const CDais& cap, bool aci) {
  std::vector<TpShear> out;
  if (aci) {
    if (const CDaisSectUS* s = DaisUsSet(cap))
      for (const CDaisSectUS::SecQ& q : s->m_SecQ) out.push_back({q.theta * kTpDeg, q.VEd1, q.B, q.d, q.RS, q.comb});
  } else if (const CDaisSectEU* s = DaisEuSet(cap)) {
    for (const CDaisSectEU::SecQ& q : s->m_SecQ) out.push_back({q.theta * kTpDeg, q.VEd1, q.B, q.d, q.RS, q.comb});
  }
  return out;
}

// Both arms are cast to the common base because the conditional operator needs one type. A null
// set stays null through the cast, and callers test for it.
const CDaisSectBase* TpSet(const CDais& cap, bool aci) {
  return aci ? static_cast<const CDaisSectBase*>(DaisUsSet(cap)) : static_cast<const CDaisSectBase*>(DaisEuSet(cap));
}

// Longitudinal bars with stirrups: the design marks it with a negative top steel in x.
bool TpBeamLayout(const CDais& cap, bool aci) {
  // A cap without results counts as not having the stirrup layout, so the parts that depend on it
  // are skipped and not read through a null pointer.
  const CDaisSectBase* s = TpSet(cap, aci);
  return s != nullptr && s->GetAsx_top() < 0;
}

void TpBendShearLegend(FILE* f, const CDais& cap, bool en, bool aci) {
  const bool beam = TpBeamLayout(cap, aci);
  // The Chinese EC2 legend is printed whole, without looking at beam, and explains the tie model.
  // Its formula T=N*(0.5*L0)/(2.0*d) gives 2000 kN for N=4000 kN, L0=1800 and d=900.
  if (!aci && !en) {
    DaisTxtFrame(f, {"  以下输出两桩承台的正截面受弯承载力和斜截面受剪承载力计算结果", "  依据规范: EC2 第6.1条，第6.2.3条", "  采用“纵筋+箍筋”的配筋方式",
                     "  跨高比小于2时按桁架模型计算，跨高比大于等于2时按梁模型计算", "-", "  各符号含义如下", "  L0:     桩中心距(mm)",
                     "  h:      承台梁高度(mm)", "  b:      承台梁宽度(mm)", "  d:      承台梁有效高度(mm)", "  s:      承台梁箍筋间距(mm)",
                     "  N:      柱轴向荷载(kN)", "  T:      纵筋拉力(kN)，T=N*(0.5*L0)/(2.0*d)", "  V:      剪力设计值(kN)",
                     "  CombN:  柱轴力控制组合号", "  CombV   剪力控制组合号", "  As:     底筋面积(mm*mm)", "  Asv:    箍筋面积(mm*mm)",
                     "  fyd:    纵筋抗拉强度设计值(MPa)"});
    return;
  }
  // The remaining three variants draw their own box. Each line is padded to w-2 and gets an
  // asterisk on both sides, so it ends level with the border of width w.
  const int w = en ? 78 : kReportBoxWidth;
  WriteReportLine(f, BoxBorder(w));
  const auto line = [&](const char* t) { WriteReportLine(f, "*" + PadRight(t, w - 2) + "*"); };
  // Chinese EC2 has already returned, so the non-ACI branch below can print English without
  // testing en.
  if (aci) {
    if (en)
      for (const char* t : {"  Code:  ACI318M-14 Articles 22.3 and 22.5", "         ACI318M-14 Articles 9.6.1.2 and 9.6.1.3",
                            "         ACI318M-14 Articles 9.6.3.3"})
        line(t);
    else
      for (const char* t : {"  依据规范:  ACI318M-14第22.3、第22.5条", "             ACI318M-14第9.6.1.2、第9.6.1.3条", "             ACI318M-14第9.6.3.3条"})
        line(t);
  } else {
    line("  Code:  Articles 6.1 and 6.2.3 of EC2");
  }
  WriteReportLine(f, BoxBorder(w));
  // Without the stirrup layout the box ends after the code clauses; the border above has already
  // closed it, and the one at the end of this block closes the symbol part alone.
  if (beam) {
    if (en)
      for (const char* t : {"  The following results are calculated for the two-pile cap.",
                            aci ? "  Using longitudinal reinforcement + distribution reinforcement method."
                                : "  Using longitudinal reinforcement + stirrup method.",
                            "  The calculated section is taken on both sides of the column edge", "  Ln:     Net span(mm)",
                            "  L0:     Calculated span(mm),takes 1.15*Ln", "  θ:      The angle between the normal of the normal section and the",
                            "          x-axis of the local coordinate system (degrees)", "  b:      Width of the cap beam(mm)",
                            "  d:      Effective height of the cap beam(mm)", "  s:      Spacing of the stirrups of the cap beam(mm)",
                            "  M:      Positive bending moment design value(kN*m)", "  V:      Shear design value(kN)",
                            "  CombM:  Positive bending moment control combination number", "  CombV   Shear control combination number",
                            "  As:     Bottom reinforcement area(mm*mm)", "  Asv:    Stirrups area(mm*mm)"})
        line(t);
    else
      for (const char* t : {"  以下输出两桩承台的正截面受弯承载力和斜截面受剪承载力计算结果", "  采用“纵筋+箍筋”的配筋方式", "  计算断面取在柱边缘两侧",
                            "  Ln:     净跨(mm)", "  L0:     计算跨度(mm)，取1.15*Ln", "  θ:      正截面法向与局部坐标系x轴的夹角(度)",
                            "  b:      承台梁计算宽度(mm)", "  d:      承台梁有效高度(mm)", "  s:      承台梁箍筋间距(mm)", "  M:      正弯矩设计值(kN*m)",
                            "  V:      剪力设计值(kN)", "  CombM:  正弯矩控制组合组合号", "  CombV   剪力控制组合号", "  As:     底筋面积(mm*mm)",
                            "  Asv:    箍筋面积(mm*mm)"})
        line(t);
    WriteReportLine(f, BoxBorder(w));
  }
  std::fputc('\n', f);
}

// Span data, bending (or, for a deep EC2 member, tie forces) and the beam shear.
void TpBeamTables(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  const std::vector<TpSect> sects = TpSects(cap, aci);
  // The tables are made for one section or for two, one at each column side. Any other count,
  // including an empty list from a missing result set, leaves this whole part out, span data
  // included.
  if (sects.size() != 1 && sects.size() != 2) return;
  const CCalPara& p = run.para;
  const int first = en ? 12 : (aci ? 6 : 6);
  const double s = p.m_nFBeamSteelSpace;
  bool deep = false;
  if (aci) {
    // Ln is worked out when the cap's piles are found in the model; otherwise -1 is printed and L0
    // is formed from it. With Ln=2000 and a height of 600+400=1000 the lines read L0=2300 and
    // L0/h=2.3. Without a cap definition h is 0 and the ratio is printed as 0.0.
    const double ln = DaisPilesInModel(run.model, cap) ? cap.CalcuTwoPileDaisLn(run.model) : -1.0;
    const double h = cap.m_pDef != nullptr ? cap.m_pDef->m_nHeight1 + cap.m_pDef->m_nHeight2 : 0.0;
    WriteReportLine(f, TpN("Ln=%.0f mm", ln));
    WriteReportLine(f, TpN("L0=%.0f mm", 1.15 * ln));
    WriteReportLine(f, TpN("h=%.0f mm", h));
    WriteReportLine(f, TpN("L0/h=%.1f", h > 0 ? 1.15 * ln / h : 0.0));
  } else {
    double l = 0, h = 0;
    // This call fills l and h as well as giving the deep-member answer, so it must run before the
    // lines below print them. The ACI branch leaves deep false and therefore always reaches the
    // bending table.
    deep = cap.GetDeepBeamPara(run.model, l, h) != 0;
    WriteReportLine(f, TpN("L0=%.0f mm", l));
    WriteReportLine(f, TpN("h=%.0f mm", h));
    WriteReportLine(f, TpN("L0/h=%.1f", h > 0 ? l / h : 0.0));
  }
  std::fputc('\n', f);
  const std::string no = en ? "Section No." : "截面号";
  const double fyd = TpFyd(run.model.m_pCalPara, p.nSteelLevel[CCalPara::kDAIS]);
  // A deep EC2 member shows the tie force in place of M. T is formed here from half the pile
  // spacing and the column load, and is printed as 0.0 if d is not positive, which avoids the
  // division. The combination shown belongs to N and not to M.
  if (deep) {
    WriteReportLine(f, PadRight(no, first) + DaisTxtLine({{"N", 8}, {"CombN", 8}, {"T", 8}, {"b", 8}, {"d", 8}, {"fyd", 8}, {"As", 10}}));
    int i = 0;
    for (const TpSect& t : sects)
      WriteReportLine(f, PadRight(ReportFormat("No.%d", ++i), first) +
                             DaisTxtLine({{TpN("%.1f", t.N), 8}, {ReportFormat("(%d)", t.combN + 1), 8},
                                          {TpN("%.1f", t.d > 0 ? t.L0 * 0.5 * t.N / (2.0 * t.d) : 0.0), 8}, {TpN("%.0f", t.b), 8},
                                          {TpN("%.0f", t.d), 8}, {TpN("%.1f", fyd), 8}, {TpN("%.1f", t.Ascal), 10}}));
  } else {
    std::string head = PadRight(no, first) + DaisTxtLine({{"θ", 8}, {"M", 8}, {"CombM", 8}, {"b", 8}, {"d", 8}});
    // ACI has no fyd column and a narrower As. The rows make the same choice again below, so
    // heading and row have to be changed together or the columns drift apart.
    head += aci ? PadLeft("As", 8) : PadLeft("fyd", 8) + PadLeft("As", 10);
    WriteReportLine(f, head);
    int i = 0;
    for (const TpSect& t : sects) {
      std::string line = PadRight(ReportFormat("No.%d", ++i), first) +
                         DaisTxtLine({{TpN("%.0f", t.theta), 8}, {TpN("%.1f", t.M), 8}, {ReportFormat("(%d)", t.combM + 1), 8},
                                      {TpN("%.0f", t.b), 8}, {TpN("%.0f", t.d), 8}});
      line += aci ? PadLeft(TpN("%.1f", t.Ascal), 8) : PadLeft(TpN("%.1f", fyd), 8) + PadLeft(TpN("%.1f", t.Ascal), 10);
      WriteReportLine(f, line);
    }
  }
  std::fputc('\n', f);
  // An ACI cap with distribution bars has no stirrup table. The extra line feed gives the same two
  // blank lines as the normal ACI exit at the end of this method.
  if (aci && !TpBeamLayout(cap, aci)) {
    std::fputc('\n', f);
    return;
  }
  // YES under V>Vmax is the unfavourable answer: the force exceeds the section limit. The
  // comparison is strict, so V equal to Vmax prints NO. The concrete strength comes from the same
  // call for both codes and just its heading changes between fc' and fck.
  WriteReportLine(f, PadRight(no, first) + DaisTxtLine({{"θ", 8}, {"V", 8}, {"CombV", 8}, {"Vmax", 8}, {"V>Vmax", 8},
                                                        {aci ? "fc'" : "fck", 8}, {"b", 8}, {"d", 8}, {"s", 8}, {"Asv", 8}}));
  int i = 0;
  for (const TpSect& t : sects)
    WriteReportLine(f, PadRight(ReportFormat("No.%d", ++i), first) +
                           DaisTxtLine({{TpN("%.0f", t.theta), 8}, {TpN("%.1f", t.V), 8}, {ReportFormat("(%d)", t.combV + 1), 8},
                                        {TpN("%.1f", t.Vmax), 8}, {t.V > t.Vmax ? "YES" : "NO", 8},
                                        {TpN("%.1f", p.ConcreteStrength(CCalPara::kDAIS)), 8}, {TpN("%.0f", t.b), 8},
                                        {TpN("%.0f", t.d), 8}, {TpN("%.0f", s), 8}, {TpN("%.1f", t.Asvcal), 8}}));
  std::fputc('\n', f);
  if (aci) std::fputc('\n', f);
}

// The returns sort the cases in order: ACI without stirrups prints a blank line in either
// language, then come the two Chinese frames, EC2 first. What remains is English, where EC2
// without stirrups is again a blank line. Moving one test ahead of another would change which text
// a case gets.
void TpFinalRebarLegend(FILE* f, const CDais& cap, bool en, bool aci) {
  if (aci && !TpBeamLayout(cap, aci)) {
    std::fputc('\n', f);
    return;
  }
  if (!en && !aci)
    return DaisTxtFrame(f, {"  以下输出计算配筋与构造配筋取大的结果", "  柱边缘两侧断面分别计算，取大后通长配筋", "  Ascal:  计算底筋面积(mm*mm)",
                            "  Rsmin:  最小配筋率(%)", "  b:      截面宽度(mm)", "  h:      截面高度(mm)", "  Asmin:  最小底筋面积(mm*mm) Asmin=Rsmin * b * d",
                            "  As:     底筋面积(mm*mm)，Ascal与Asmin相比取大", "  Rs:     配筋率(%)，Rs=As/(b*d)", "  Asvcal: 计算箍筋面积(mm*mm)",
                            "  Rsvmin: 最小配箍率(%)", "  Asvmin: 最小箍筋面积(mm*mm)  Asvmin = Rsvmin*b*s  b为截面宽度 s为实际箍筋间距",
                            "  Asv:    箍筋面积(mm*mm) Asvcal与Asvmin相比取大"});
  // Chinese ACI is the one case left at this test. By the printed rule, fc'=28 and fy=420 give
  // 0.25*sqrt(28)/420=0.00315 and 1.4/420=0.00333, so the inner maximum is 0.333%, unless the term
  // with As' is smaller.
  if (!en)
    return DaisTxtFrame(f, {"  以下输出计算配筋与构造配筋取大的结果", "  柱边缘两侧断面分别计算，取大后通长配筋", "  Ascal:  计算底筋面积(mm*mm)",
                            "  Rsmin:  最小配筋率(%)，按下式计算且不小于计算参数对话框输入值", "          Rs,min = min(max(0.25*sqrt(fc')/fy,1.4/fy),4*As'/(3*b*d))",
                            "  b:      截面宽度(mm)", "  h:      截面高度(mm)", "  Asmin:  最小底筋面积(mm*mm) Asmin=Rsmin * b * d",
                            "  As:     底筋面积(mm*mm)，Ascal与Asmin相比取大", "  Rs:     配筋率 Rs=As/(b*d) (%)", "  Asvcal: 计算箍筋面积(mm*mm)",
                            "  Rsvmin: 最小配箍率(%)，Rsvmin = max(0.062*sqrt(fc')/fyv,0.35/fyv)",
                            "  Asvmin: 最小箍筋面积(mm*mm)  Asvmin = Rsvmin*b*s  b为截面宽度 s为实际箍筋间距", "  Asv:    箍筋面积(mm*mm) Asvcal与Asvmin相比取大"});
  if (!aci && !TpBeamLayout(cap, aci)) {
    std::fputc('\n', f);
    return;
  }
  if (aci)
    return DaisTxtFrame(f,
                        {"  The following output maximum of the result of calculated and the structural reinforcement",
                         "  The sections on both sides of the column edge are calculated separately",
                         "  Ascal:  Bottom reinforcement area used for calculation(mm*mm)",
                         "  Rsmin:  Minimum reinforcement ratio(%),Calculated as follows and not less than the input",
                         "          value of the calculation parameter dialog box",
                         "          Rs,min = min(max(0.25*sqrt(fc')/fy,1.4/fy),4*As'/(3*b0*h0))", "  b:      Section width(mm)",
                         "  h:      Section height(mm)", "  Asmin:  Minimum bottom reinforcement area(mm*mm),Asmin=Rsmin * b * h",
                         "  As:     Bottom reinforcement area(mm*mm),takes the larger of Ascal and Asmin",
                         "  Rs:     Reinforcement ratio,Rs=As/(b*h) (%)", "  Asvcal: Stirrup area used for calculation(mm*mm)",
                         "  Rsvmin: Minimum stirrup ratio(%),Rsvmin = max(0.062*sqrt(fc')/fyv,0.35/fyv)",
                         "  Asvmin: Minimum stirrup area(mm*mm),Asvmin = Rsvmin*b*s,where b is the section width and",
                         "          s is the actual stirrup spacing", "  Asv:    Stirrup area(mm*mm),takes the larger of Asvcal and Asvmin"},
                        94);
  DaisTxtFrame(f,
               {"  The following output maximum of the result of calculated and the structural reinforcement",
                "  The sections on both sides of the column edge are calculated separately",
                "  Ascal:  Bottom reinforcement area used for calculation(mm*mm)", "  Rsmin:  Minimum reinforcement ratio(%) of EC2",
                "  b:      Section width(mm)", "  h:      Section height(mm)",
                "  Asmin:  Minimum bottom reinforcement area(mm*mm),Asmin=Rsmin * b * d",
                "  As:     Bottom reinforcement area(mm*mm),takes the larger of Ascal and Asmin",
                "  Rs:     Reinforcement ratio,Rs=As/(b*d) (%)", "  Asvcal: Stirrup area used for calculation(mm*mm)",
                "  Rsvmin: Minimum stirrup ratio(%) of EC2",
                "  Asvmin: Minimum stirrup area(mm*mm),Asvmin = Rsvmin*b*s,where b is the section width and",
                "          s is the actual stirrup spacing", "  Asv:    Stirrup area(mm*mm),takes the larger of Asvcal and Asvmin"},
               94);
}

// Bottom bars and stirrups as the Chinese book computes them (minimum on d), in both languages.
void TpFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  const CCalPara& p = run.para;
  const double s = p.m_nFBeamSteelSpace;
  const int first = en ? 12 : 8;
  const char* r4 = "%.4f";
  const std::string no = en ? "Section No." : "截面号";
  const std::vector<TpSect> sects = TpSects(cap, aci);
  const bool beam = TpBeamLayout(cap, aci);
  // Column widths differ by code: the ratio columns are 8 wide for ACI and 10 for EC2, whose
  // titles also carry the percent sign. The rows below repeat the same choices.
  WriteReportLine(f, PadRight(no, first) + DaisTxtLine({{"Ascal", 10}, {aci ? "Rsmin" : "Rsmin(%)", aci ? 8 : 10},
                                                        {"b", 8}, {"h", 8}, {"Asmin", 10}, {"As", 10},
                                                        {aci ? "Rs" : "Rs(%)", aci ? 8 : 10}}));
  int i = 0;
  for (const TpSect& t : sects) {
    // Minimum steel on the effective depth for both codes: a ratio of 0.002 with b=800 and d=900
    // gives 1440 mm*mm, and the As column shows the larger of this and Ascal.
    const double asmin = t.Rsmin * t.b * t.d;
    // The ratio is taken on h for ACI and on d for EC2, and never falls below Rsmin. For
    // Ascal=1800, b=800, d=900 and h=1000 that is 0.225% or 0.25%, if Rsmin is smaller. A zero
    // section gives Rsmin without a division.
    const double rs = std::max(t.b * (aci ? t.h : t.d) > 0 ? t.Ascal / (t.b * (aci ? t.h : t.d)) : 0.0, t.Rsmin);
    WriteReportLine(f, PadRight(ReportFormat("No.%d", ++i), first) +
                           DaisTxtLine({{TpN("%.0f", t.Ascal), 10}, {TpN(r4, t.Rsmin * 100.0), aci ? 8 : 10},
                                        {TpN("%.0f", t.b), 8}, {TpN("%.0f", t.h), 8}, {TpN("%.0f", asmin), 10},
                                        {TpN("%.0f", std::max(t.Ascal, asmin)), 10}, {TpN(r4, rs * 100.0), aci ? 8 : 10}}));
  }
  std::fputc('\n', f);
  // Taken together the two tests print the stirrup table for the stirrup layout in either code and
  // language, and without that layout for the Chinese EC2 book alone.
  if (beam || !aci) {
    if (beam || !en) {
      WriteReportLine(f, PadRight(no, first) + DaisTxtLine({{"Asvcal", 10}, {aci ? "Rsvmin" : "Rsvmin(%)", aci ? 8 : 12},
                                                            {"Asvmin", 10}, {"Asv", 10}, {aci ? "Rsv" : "Rsv(%)", 12}}));
      i = 0;
      for (const TpSect& t : sects) {
        // The minimum covers one stirrup spacing: 0.001*800*200=160 mm*mm. A calculated area below
        // that is replaced by it in the Asv column, while Asvcal keeps the original value.
        const double asvmin = t.Rsvmin * t.b * s, asv = std::max(t.Asvcal, asvmin);
        // An area above 99998 bypasses the quotient: 999.99 times 100 prints as 99999.0000, which
        // still fits the 12-wide column. Otherwise the calculated ratio is used, but not less than
        // Rsvmin.
        const double rsv = std::fabs(asv) > 99998 ? 999.99 : std::max(t.b * s > 0 ? t.Asvcal / (t.b * s) : 0.0, t.Rsvmin);
        WriteReportLine(f, PadRight(ReportFormat("No.%d", ++i), first) +
                               DaisTxtLine({{TpN("%.0f", t.Asvcal), 10}, {TpN(r4, t.Rsvmin * 100.0), aci ? 8 : 12},
                                            {TpN("%.0f", asvmin), 10}, {TpN("%.0f", asv), 10}, {TpN(r4, rsv * 100.0), 12}}));
      }
    }
  }
  std::fputc('\n', f);
  const CDaisSectBase* set = TpSet(cap, aci);
  // The closing totals come from the result set and not from the rows above, and the Asv call also
  // needs the parameters p. The format takes the area first and the spacing second.
  if (beam && set != nullptr) {
    WriteReportLine(f, en ? "Reinforcement method using \"longitudinal + stirrup\",Sections on both sides of the column edge are "
                            "calculated separately:"
                          : "采用“纵筋+箍筋”的配筋方式，柱边缘两侧断面分别计算，取大后通长配筋:");
    WriteReportLine(f, TpN("As=%.0f mm*mm", set->GetAs_TwoPile()));
    WriteReportLine(f, en ? ReportFormat("Asv=%.0f mm*mm (Calculated by spacing s=%.0fmm)", set->GetAsv_TwoPile(&p), s)
                          : ReportFormat("Asv=%.0f mm*mm (按间距s=%.0fmm计算)", set->GetAsv_TwoPile(&p), s));
  }
  std::fputc('\n', f);
}

void TpForces(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // The Chinese text is borrowed from the Chinese-code book, whose legend and table work on a
  // default-built object. Both languages take their numbers from DaisTwoPileForceRows, which
  // receives neither the language nor the code.
  if (!en) {
    CDaisTxtTowPile t;
    t.WriteMomentLegend(f);
    t.WriteMomentTable(run, f, cap);
    return;
  }
  DaisTxtFrame(f,
               {"  The following output internal force design values of the basic combinations of the two pile caps",
                "  M:     Positive bending moment design value(kN*m),used to calculate the longitudinal reinforcement area(As)",
                "  Q:     Shear design value(kN),used to calculate the stirrup area(Asv)"},
               112);
  WriteReportLine(f, "Comb         M         V");
  for (const DaisTwoPileForceRow& r : DaisTwoPileForceRows(run, cap))
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", r.comb + 1), 6) + PadLeft(TpN("%.1f", r.M), 10) + PadLeft(TpN("%.1f", r.V), 10));
  std::fputc('\n', f);
}

void TpShearLegend(FILE* f, bool en, bool aci) {
  if (en) {
    WriteReportLine(f, BoxBorder(93));
    // Lines are padded to 91 and framed by two asterisks to match the borders of 93; a longer line
    // would have to fit this width or the box be widened in both places.
    const auto line = [f](const char* t) { WriteReportLine(f, "*" + PadRight(t, 91) + "*"); };
    line("  The following output results of the two pile caps");
    if (aci)
      for (const char* t : {"  Code:    Articles 22.5.1.2, 22.5.5.1, 22.5.10.5 of ACI318M-14", "  Formula: V <= min(Vc+Vs,Vmax)",
                            "           Vc = φ*0.17*λ*sqrt(fc')*bw*d", "           Vs = φ*Asv*fyv*d/s",
                            "           Vmax = φ*(Vc+0.66*sqrt(fc')*bw*d)",
                            "  λ:      According to Article 19.2.4.2 of ACI318M-14,λ=1.0 for ordinary weight concrete"})
        line(t);
    else
      for (const char* t : {"  Code:    Article 6.2.3 of EC2", "  Formula: VEd1 <= min(VRd,s , VRd,max)", "           VRd,s=Asw/s*z*fywd*cotθ",
                            "           VRd,max=αcw*bw*z*fcd/(cotθ+tanθ)", "  VEd1:     Design shear force(kN)",
                            "  VRd,s:    Shear resistance of the stirrups(kN)", "  VRd,max:  Largest shear force of the section(kN)",
                            "  Asw:      Stirrup area(mm*mm)", "  s:        Stirrup spacing(mm)", "  z:        0.9*d(mm)",
                            "  bw:       Calculation width(mm)", "  d:        Effective depth(mm)",
                            "  αcw:     Coefficient of the axial force, 1.0", "  fywd:     Design yield strength of the stirrups(MPa)",
                            "  fcd:      Design compressive strength of concrete(MPa)",
                            "  θ:       Angle of the concrete strut to the horizontal(degree), 1<=cotθ<=2.5"})
        line(t);
    if (aci)
      for (const char* t : {"  fc':     Concrete axial compressive strength(MPa)", "  bw:      Section width(mm)", "  d:       Effective height(mm)",
                            "  fyv:     Tensile strength of stirrup(MPa)", "  Asv:     Stirrup area(mm*mm)", "  s:       stirrup spacing (mm)"})
        line(t);
    else {
      // EC2 gets a second part for the remaining symbols, separated by this border, while the ACI
      // rows continue in the same box and end with the line on φ.
      WriteReportLine(f, BoxBorder(93));
      for (const char* t : {"  Other symbols", "  θn:      Normal of the shear section", "  Comb:     Combination of the largest shear force",
                            "  R/S:      Shear safety factor, not satisfied when R/S < 1.0"})
        line(t);
    }
    if (aci) line("  φ:      According to Article 21.2.1 of ACI318M-14, the φ is 0.75 when it is sheared.");
    WriteReportLine(f, BoxBorder(93));
    std::fputc('\n', f);
    return;
  }
  if (aci)
    return DaisTxtFrame(f, {"  以下输出两桩承台受剪验算结果", "  依据规范:  ACI318M-14第22.5.1.2、22.5.5.1、22.5.10.5条", "  验算公式:  V <= min(Vc+Vs，Vmax)",
                            "             Vc = φ*0.17*λ*sqrt(fc')*bw*d", "             Vs = φ*Asv*fyv*d/s", "             Vmax = φ*(Vc+0.66*sqrt(fc')*bw*d)",
                            "  λ:    根据ACI318M-14第19.2.4.2条，对普通重量混凝土λ取1.0", "  fc':   混凝土轴心抗压强度(MPa)", "  bw:    截面宽度(mm)",
                            "  d:     有效高度(mm)", "  fyv:   箍筋抗拉强度(MPa)", "  Asv:   箍筋面积(mm*mm)", "  s:     箍筋间距(mm)",
                            "  φ:    根据ACI318M-14第21.2.1条，受剪验算时φ取0.75"});
  // The range 1<=cotθ<=2.5 puts θ between 45 and about 21.8 degrees. Traced through VRd,s, d=900
  // gives z=810, and Asw=314, s=200, fywd=435 and cotθ=2.5 give 314/200*810*435*2.5, about 1383
  // kN.
  DaisTxtFrame(f, {"  以下输出两桩承台受剪验算结果", "  依据规范: EC2 第6.2.3条", "  验算公式: VEd1 <= min(VRd,s , VRd,max)", "            VRd,s=Asw/s*z*fywd*cotθ",
                   "            VRd,max=αcw*bw*z*fcd/(cotθ+tanθ)", "  VEd1:     剪力设计值(kN)", "  VRd,s:    按箍筋面积计算的抗剪承载力(kN)",
                   "  VRd,max:  截面最大剪力(kN)", "  Asw:      箍筋面积(mm*mm)", "  s:        箍筋间距(mm)", "  z:        按0.9*d计算(mm)",
                   "  bw:       计算宽度(mm)", "  d:        有效高度(mm)", "  αcw:     轴向力影响系数，取1.0", "  fywd:     箍筋抗拉强度设计值(MPa)",
                   "  fcd:      混凝土抗压强度设计值(MPa)", "  θ:       变角桁架模型混凝土斜柱与水平向的夹角(度)，1<=cotθ<=2.5", "-", "  其他符号含义如下",
                   "  θn:      受剪面法线方向", "  Comb:     最大剪力对应的组合号", "  R/S:      受剪安全系数，小于1.0时不满足要求"});
}

void TpShearTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  const CCalPara& p = run.para;
  const CDaisSectBase* set = TpSet(cap, aci);
  // Stirrup area, spacing and concrete strength belong to the whole cap and are read once, so they
  // repeat on each row. Without a result set the area would be 0, but TpShears is then empty too
  // and just the heading is printed.
  const double asw = set != nullptr ? set->GetAsv_TwoPile(&p) : 0.0, s = p.m_nFBeamSteelSpace;
  const double fck = p.ConcreteStrength(CCalPara::kDAIS);
  const int stirrup = p.nGJLevel[CCalPara::kDAIS];
  const int first = en ? 12 : 8;
  const char* result = en ? "Result" : "验算结果";
  if (aci)
    WriteReportLine(f, PadRight(en ? "Section No." : "截面号", first) +
                           DaisTxtLine({{"θn", 8}, {"Comb", 8}, {"V", 10}, {"fc'", 8}, {"bw", 8}, {"d", 8}, {"fyv", 8}, {"Asv", 10},
                                        {"s", 8}, {"R/S", 8}, {result, 10}}));
  else
    WriteReportLine(f, DaisTxtLine({{en ? "Section No." : "截面号", -first}, {"θn", 8}, {"Comb", 8}, {"VEd1", 10}, {"bw", 8}, {"d", 8}, {"Asw", 10}, {"s", 8},
                                   {"fcd", 8}, {"fywd", 8}, {"θ", 8}, {"R/S", 8}, {result, 10}}));
  int i = 0;
  for (const TpShear& q : TpShears(cap, aci)) {
    const std::string verdict = DaisCheckOk(q.rs) ? (en ? "YES" : "满足") : (en ? "NO" : "不满足");
    // The first four columns are common to both codes and are built once. The comb index is passed
    // on unchanged, since DaisTxtComb makes the label.
    const std::string head = PadRight(ReportFormat("No.%d", ++i), first) + DaisTxtLine({{TpN("%.0f", q.theta), 8}, {DaisTxtComb(q.comb), 8},
                                                                                         {TpN("%.1f", q.V), 10}});
    // ACI lists fc' and the characteristic stirrup strength. EC2 lists design values: a
    // coefficient of 0.85 with fck=30 gives fcd=0.85*30/1.5=17.0. Its strut angle is worked out
    // again for the row from bw, the stirrups and the characteristic strengths, so it follows any
    // change to the area or spacing read above.
    if (aci)
      WriteReportLine(f, head + DaisTxtLine({{TpN("%.1f", fck), 8}, {TpN("%.0f", q.bw), 8}, {TpN("%.0f", q.d), 8},
                                             {TpN("%.0f", TpFyk(run.model.m_pCalPara, stirrup)), 8}, {TpN("%.0f", asw), 10}, {TpN("%.0f", s), 8},
                                             {TpN("%.2f", q.rs), 8}, {verdict, 10}}));
    else
      WriteReportLine(f, head + DaisTxtLine({{TpN("%.0f", q.bw), 8}, {TpN("%.0f", q.d), 8}, {TpN("%.0f", asw), 10}, {TpN("%.0f", s), 8},
                                             {TpN("%.1f", p.EuroConcreteCoef * fck / 1.5), 8}, {TpN("%.0f", TpFyd(run.model.m_pCalPara, stirrup)), 8},
                                             {TpN("%.1f", CalcuStrutAngle_EC2(q.bw, 0, fck, TpFyk(run.model.m_pCalPara, stirrup), asw, s, p.EuroConcreteCoef)), 8},
                                             {TpN("%.2f", q.rs), 8}, {verdict, 10}}));
  }
  std::fputc('\n', f);
}

}  // namespace

// Expects an open file and leaves closing it to the caller. The chapters carry typed numbers from
// 2 to 9 in two languages, so inserting one means renumbering the rest in both. Each legend goes
// directly before its table, because the symbols in the columns are explained there.
void DaisTwoPileIntlBook(const RunContext& run, FILE* f, CDais& cap, bool en, bool aci) {
  aci ? DaisUsBasicInfo(run, f, cap, en) : DaisEuBasicInfo(run, f, cap, en);
  WriteSectionHeading(f, en ? "2 Load Information" : "二、荷载信息");
  DaisTxtLoadChapter(run, f, cap, en);
  WriteSectionHeading(f, en ? "3 Checking Normal Section Bending Moment Capacity and Oblique Section Shear Force Capacity"
                            : "三、正截面受弯计算和斜截面受剪计算");
  TpBendShearLegend(f, cap, en, aci);
  TpBeamTables(run, f, cap, en, aci);
  TpFinalRebarLegend(f, cap, en, aci);
  TpFinalRebarTable(run, f, cap, en, aci);
  TpForces(run, f, cap, en);
  WriteSectionHeading(f, en ? "4 Punching Check" : aci ? "四、冲切验算" : "四、冲切验算，直剪验算");
  DaisTxtNote(f, en ? "Two pile caps are not checked for column punching and corner pile punching" : "两桩承台不验算柱冲切、角桩冲切");
  // EC2 still checks the shear at the column and pile faces (EN 1992-1-1 6.4.5(3)): their tables.
  if (const CDaisSectEU* s = aci ? nullptr : DaisEuSet(cap)) {
    // Each direct shear table appears if the design stored sections for it. ACI sets the pointer
    // to null in the test above, so neither table can appear in that book.
    if (s->m_SecColShear.GetSize() > 0) DaisEuColumnDirectShear(run, f, cap, en);
    if (s->m_SecPileShear.GetSize() > 0) DaisEuPileDirectShear(run, f, cap, en);
  }
  WriteSectionHeading(f, en ? (aci ? "5 Shear stress checking " : "5 Shear Checking") : "五、受剪验算");
  TpShearLegend(f, en, aci);
  TpShearTable(run, f, cap, en, aci);
  WriteSectionHeading(f, en ? "6 Local Compression Checking" : "六、局部受压验算");
  aci ? DaisUsLocalCompression(run, f, cap, en) : DaisEuLocalCompression(run, f, cap, en);
  WriteSectionHeading(f, en ? "7 Foundation Bearing Capacity Checking" : "七、地基承载力验算");
  aci ? DaisUsSoilBearing(run, f, cap, en) : DaisEuSoilBearing(run, f, cap, en);
  // A non-zero setting replaces chapter 8 for both EC2 and ACI with the Guangdong pile check.
  // Legend and table come from the same class, CDaisTxt_EN or CDaisTxt, so their language agrees.
  if (run.para.nCengZaiLi != 0) {
    WriteSectionHeading(f, en ? "8 Pile Bearing Capacity Checking(According to Guangdong Code)" : "八、桩竖向承载力验算(按广东高规执行)");
    if (en) {
      CDaisTxt_EN t;
      t.WriteGdPileCapacityLegend(f);
      t.WriteGdPileCapacityTable(run, f, cap);
    } else {
      CDaisTxt t;
      t.WriteGdPileCapacityLegend(f);
      t.WriteGdPileCapacityTable(run, f, cap);
    }
  } else {
    WriteSectionHeading(f, en ? "8 Pile Bearing Capacity Checking" : "八、桩承载力验算");
    aci ? DaisUsPileCapacity(run, f, cap, en) : DaisEuPileCapacity(run, f, cap, en);
  }
  WriteSectionHeading(f, en ? "9 Settlement Calculation" : "九、沉降计算");
  DaisIntlSettleLegend(run, f, en, aci);
  // The last flag is true for the English ACI book alone; Chinese ACI passes false here, although
  // the legend before it receives en and aci separately.
  DaisIntlSettleSection(run, f, cap, en, aci && en);
}
