// Calculation book of an isolated footing under ACI 318M-14, Chinese and English: the frame, chapter one,
// the bending tables with the column band of 13.3.3.3, the bearing check and the settlement; the check
// chapters are those of DujiReportTxt.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/pile/CSoilData.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "reports/dais/FeaSectLegendUS_EN.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiBookFrame.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/duji/DujiReportTxt.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "common/ReportText.h"

namespace {

// A box W columns wide: nullptr is the frame, any other text stands between "*" and "*", then an empty line.
void UsBox(FILE* f, int width, std::initializer_list<const char*> lines) {
  // The nullptr test has to come first, because a std::string cannot be built from a null pointer.
  // Texts are padded to width - 2 and the two stars make up the rest: at width 82 a text gets 80
  // columns, in line with BoxBorder(82).
  for (const char* l : lines) WriteReportLine(f, l == nullptr ? BoxBorder(width) : "*" + PadRight(l, width - 2) + "*");
  std::fputc('\n', f);
}

// Formats first and pads second, so the precision sits in the format and the column in the width:
// UsNum("%.1f", 12.34, 10) gives "12.3" behind six blanks. A table's heading must use the same
// widths as its cells.
std::string UsNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }
std::string UsText(const std::string& text, int width) { return PadLeft(text, width); }

// Serves both languages: the caller supplies only the heading and width of the first column, 6 in
// Chinese and 12 in English, and the ten other headings are the same for both. Those headings and
// the ten cells of each row are separate lists in the same order, each cell 10 wide, so a column
// added or moved in one must be changed in the other.
void UsSectTable(const RunContext& run, FILE* f, const CDuji& footing, const char* first, int width) {
  std::string head = PadRight(first, width);
  for (const char* h : {"STEP", "Direct", "b0", "d", "M", "Comb", "As'", "Rs'", "As,min", "Rs,min"}) head += PadLeft(h, 10);
  WriteReportLine(f, head);
  for (const DujiSectRow& r : DujiSectRowsUS(run, footing)) {
    // Step -1 marks a row that comes from the finite-element result instead of a section at a
    // step. It shows FEA(-) for top steel and FEA(+) for bottom steel, as the FEA legend explains;
    // other rows show the number of steps.
    const std::string step = r.step == -1 ? std::string("FEA") + (r.top ? "(-)" : "(+)") : ReportFormat("%d", r.step);
    // Combinations are counted from 0 in the row and from 1 in print, so comb 4 appears as "( 5)".
    // The effective depth h0 stands under the heading d, the symbol used in the legends.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), width) + UsText(step, 10) + UsText(r.dir, 10) +
                           UsNum("%.0f", r.b0, 10) + UsNum("%.0f", r.h0, 10) + UsNum("%.1f", r.M, 10) +
                           UsText(ReportFormat("(%2d)", r.comb + 1), 10) + UsNum("%.1f", r.As, 10) + UsNum("%.4f", r.Rs, 10) +
                           UsNum("%.1f", r.AsMin, 10) + UsNum("%.4f", r.RsMin, 10));
  }
  std::fputc('\n', f);
}

// Row labels of the band table: direction (with the layer when fea) and band.
std::string UsBandLabel(const DujiBandRow& r, bool fea, bool en) {
  // The label is built from up to three parts: an x row of the top layer in the column band reads
  // "x_top(Under the column)" in English when fea is set.
  std::string label = r.x ? "x" : "y";
  if (fea) label += en ? (r.top ? "_top" : "_bot") : (r.top ? "顶" : "底");
  // Band 1 is the strip under the column and band 2 the rest of the footing. With another value
  // the label gets no addition, which suits a direction that is not split into bands.
  if (r.band == 1) label += en ? "(Under the column)" : "(柱下)";
  if (r.band == 2) label += en ? "(Not under the column)" : "(非柱下)";
  return label;
}

// The fea flag goes both to DujiBandRowsUS, which collects the rows, and to UsBandLabel, which
// names the layer. The two must get the same value, or top and bottom rows of one direction would
// carry the same label. The wider first column in English makes room for the longer band names.
void UsBandTable(const RunContext& run, FILE* f, const CDuji& footing, bool fea, bool en) {
  const int width = en ? 25 : 16;
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", width) + PadLeft("As", 10) + PadLeft("b", 10) + PadLeft("Rs", 10));
  for (const DujiBandRow& r : DujiBandRowsUS(run, footing, fea))
    WriteReportLine(f, PadRight(UsBandLabel(r, fea, en), width) + UsNum("%.1f", r.As, 10) + UsNum("%.3f", r.b, 10) +
                           UsNum("%.2f", r.Rs, 10));
  std::fputc('\n', f);
}

void UsBearingTable(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // The heading is spaced by hand to match the cells below: 6 for the label, three times 10 for
  // the pressures, 14 for the capacity, 10 for the verdict and 12 for the zero-pressure share. The
  // capacity heading fills its 14 only when ξ counts as two columns. A changed cell width has to
  // be repeated in this text.
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX     A0/A(%)");
  // The rows are kept in a vector because they are needed twice, once for the table and once to
  // decide on the note about overturning below it.
  const std::vector<DujiBearingRow> rows = DujiBearingRowsUS(run, footing);
  // The average is printed as a plain number, while the maximum and minimum go through
  // DujiPressCell together with their row, so that function decides how they appear. The
  // zero-pressure share is already text in the row and is only padded here.
  for (const DujiBearingRow& r : rows)
    WriteReportLine(f, UsText(r.label, 6) + UsNum("%.1f", r.avg, 10) + DujiPressCell(r, r.max, 10) + DujiPressCell(r, r.min, 10) +
                           UsNum("%.1f", r.cap, 14) + UsText(r.okMax ? (en ? "YES" : "满足") : (en ? "NO" : "不满足"), 10) +
                           UsText(r.zero, 12));
  WriteDujiOverturnNote(f, DujiAnyOverturns(rows), en);
  std::fputc('\n', f);
}

}  // namespace

// ---- Chinese ----

void CDujiTxtUS::WriteDujiHeaderUS(FILE* f) {
  // The title carries its own stars and blanks, so a change of its wording means adjusting the
  // blanks to keep the right-hand star in place.
  WriteHeaderBox(f, "*                                qel-F 独立基础信息                              *");
  WriteReportTimeUS(f);
}

// The 2 handed to the shared writer is the same number that both books of this file pass to
// DujiBookPartsOf; keep them alike, so that the basic data and the chapters follow one code.
void CDujiTxtUS::WriteDujiBasicInfoUS(const RunContext& run, FILE* f, const CDuji& footing) { WriteDujiBasicInfoIntl(run, f, footing, 2); }

// Writes into a file that the caller has opened and leaves it open. DujiBookPartsOf supplies the
// parts for this code and language, and WriteDujiBookChapters runs them, with the last argument
// telling it whether the footing is designed by finite elements. The language is given twice, to
// the parts and to the chapters, and both must agree.
void CDujiTxtUS::WriteDujiBookUS(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteDujiHeaderUS(f);
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(2, false), false, footing.IsFea(run.model) != 0);
  WriteLoadCombAppendix(run.model, f);
}

// Fixed text only: the figures come from DujiSectRowsUS, so a changed rule there must be repeated
// here and in the English legend. The factor h/d refers the ratio to d instead of h. With fy=420,
// h=600, d=550 and b0=1000 the ratio is max(0.00196, 0.00153), and As,min = 0.00196*1000*550 =
// 1080, which is 0.0018*b0*h. The second term governs once fy exceeds 540.
void CDujiTxtUS::WriteDujiSectLegendUS(FILE* f) {
  UsBox(f, 82, {nullptr, "  以下输出独立基础底板正截面配筋设计信息",
                "  依据规范：双向独立基础最小配筋率 Rs,min 按ACI318M-14第13.3.3.1、8.6.1.1条确定",
                "            长方形独基短边方向柱下、非柱下配筋面积按ACI318M-14第13.3.3.3条确定", nullptr,
                "  各符号含义如下", "  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数", "  Direct: 正截面的法线方向",
                "  b0:     计算宽度(mm)", "  d:      有效高度(mm)", "  M:      弯矩设计值(kN-m)", "  Comb:   设计弯矩对应的组合号",
                "  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定", "  Rs':    计算配筋率，Rs'=As'/(b0*d)",
                "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算",
                "  Rs,min: 最小配筋率，不小于参数对话框输入值", "          fy<420MPa时，Rs,min=0.002*h/d",
                "          fy>=420MPa时，Rs,min=max(0.0018*420*h/(fy*d),0.0014h/d)", nullptr});
}

// The finite-element variant differs in its basis: sections are strips one metre wide, so the
// moment is per metre and b0 is fixed. The signs (+) and (-) explained here are the ones
// UsSectTable puts behind FEA in the STEP column; change both together.
void CDujiTxtUS::WriteDujiFeaSectLegendUS(FILE* f) {
  UsBox(f, 82, {nullptr, "  依据规范：双向独立基础最小配筋率 Rs,min 按ACI318M-14第13.3.3.1、8.6.1.1条确定",
                "            长方形独基短边方向柱下、非柱下配筋面积按ACI318M-14第13.3.3.3条确定", nullptr,
                "  以下输出独立基础底板正截面配筋设计信息", "  STEP:   FEA表示按1米板带计算  (+)用于计算底筋 (-)用于计算顶筋",
                "  Direct: 正截面的法线方向", "  b0:     计算宽度(mm)，取1m", "  d:      有效高度(mm)",
                "  M:      每延米弯矩设计值(kN-m/m)", "  Comb:   设计弯矩对应的组合号",
                "  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定", "  Rs':    计算配筋率，Rs'=As'/(b0*d)",
                "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算",
                "  Rs,min: 最小配筋率，不小于参数对话框输入值", "          fy<420MPa时，Rs,min=0.002*h/d",
                "          fy>=420MPa时，Rs,min=max(0.0018*420*h/(fy*d),0.0014h/d)", nullptr});
}

// Three Chinese characters fill the first column of 6 when each takes two columns; the English
// heading needs 12.
void CDujiTxtUS::WriteDujiSectTableUS(const RunContext& run, FILE* f, const CDuji& footing) { UsSectTable(run, f, footing, "截面号", 6); }

// Picks the note by the option for uniform steel in the short direction. There As2 = 2*(1-γs)
// equals γs*(β-1), the column band's steel per width carried on over the remaining length. For
// β=3, γs is 0.5: As1 is 0.5 over one short side and As2 is 1.0 over two, the same density.
// Without the option As2 is 0.5 over two, half as dense. A square footing has β=1 and γs=1, so As2
// vanishes.
void CDujiTxtUS::WriteDujiAsLegendUS(const RunContext& run, FILE* f) {
  if (run.para.nDujiUniformShortRebar != 0)
    UsBox(f, 82, {nullptr, "  以下输出按计算、构造取大的配筋量", "  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin)/b)",
                  "  b:      x向或y向断面的宽度(m)，总配筋面积为 As*b", "  Rs:     x向或y向的配筋率",
                  "  注: 为便于施工，长方形独立基础短边方向统一按柱下区域配筋率配筋", "      柱下区配筋面积 As1 = γs*max(As',Asmin)*b0",
                  "      非柱下区配筋面积 As2 = 2*(1-γs)*max(As',Asmin)*b0", "      γs=2/(β+1)，式中 β 为独立基础长边和短边尺寸之比",
                  nullptr});
  else
    UsBox(f, 82, {nullptr, "  以下输出按计算、构造取大的配筋量", "  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin)/b)",
                  "  b:      x向或y向断面的宽度(m)，总配筋面积为 As*b", "  Rs:     x向或y向的配筋率",
                  "  注: 长方形独立基础短边方向柱下区域配筋面积为As1，非柱下区域配筋面积为As2",
                  "      As1 = γs*max(As',Asmin)*b0，分布宽度b1等于短边尺寸", "      As2 = (1-γs)*max(As',Asmin)*b0，分布宽度b2等于长边减短边尺寸",
                  "      γs=2/(β+1)，β 为独立基础长边和短边尺寸之比", nullptr});
}

// Same choice of note as in WriteDujiAsLegendUS, but As is given without the division by b: the
// section is a one-metre strip here, so its steel is already an amount per metre.
void CDujiTxtUS::WriteDujiFeaAsLegendUS(const RunContext& run, FILE* f) {
  if (run.para.nDujiUniformShortRebar != 0)
    UsBox(f, 82, {nullptr, "  以下输出按计算、构造取大的配筋量", "  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin))",
                  "  b:      x向或y向断面的宽度(m)，总配筋面积为 As*b", "  Rs:     x向或y向的配筋率",
                  "  注: 为便于施工，长方形独立基础短边方向统一按柱下区域配筋率配筋",
                  "      柱下区配筋面积 As1 = γs*max(As',Asmin)*b0 (mm*mm/m)",
                  "      非柱下区配筋面积 As2 = 2*(1-γs)*max(As',Asmin)*b0 (mm*mm/m)",
                  "      γs=2/(β+1)，式中 β 为独立基础长边和短边尺寸之比", nullptr});
  else
    UsBox(f, 82, {nullptr, "  以下输出按计算、构造取大的配筋量", "  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin))",
                  "  b:      x向或y向断面的宽度(m)，总配筋面积为 As*b", "  Rs:     x向或y向的配筋率",
                  "  注: 长方形独立基础短边方向柱下区域每延米配筋面积为As1，非柱下区域为As2",
                  "      As1 = γs*max(As',Asmin)*b0 (mm*mm/m)，分布宽度b1等于短边尺寸",
                  "      As2 = (1-γs)*max(As',Asmin)*b0 (mm*mm/m)，分布宽度b2等于长边减短边尺寸",
                  "      γs=2/(β+1)，β 为独立基础长边和短边尺寸之比", nullptr});
}

// The two flags at the end are fea and then en. Both are bool, so swapping them still compiles and
// would print English labels without layers where Chinese ones with layers are wanted.
void CDujiTxtUS::WriteDujiAsTableUS(const RunContext& run, FILE* f, const CDuji& footing) { UsBandTable(run, f, footing, false, false); }
void CDujiTxtUS::WriteDujiFeaAsTableUS(const RunContext& run, FILE* f, const CDuji& footing) { UsBandTable(run, f, footing, true, false); }

void CDujiTxtUS::WriteDujiBearingLegendUS(FILE* f) {
  UsBox(f, 82, {nullptr, "  以下输出独立基础的最大、最小基底压力(kPa)，及零压力区面积的比例", "  验算公式: 竖向荷载组合，pk,max <= fak",
                "            含风或地震的组合，不考虑分项系数0.75时，pk,max <= ξa*fak",
                "            含风或地震的组合，考虑分项系数0.75时，pk,max <= fak", nullptr, "  各符号含义如下：",
                "  pk,avg:   基底压力平均值(kPa)", "  pk,max:   基底压力最大值(kPa)", "  pk,min:   基底压力最小值(kPa)",
                "  fak:      地基承载力特征值(kPa)", "  ξa:      地基承载力调整系数，默认值为1.33", "  MAX:      按最大基底压力验算是否满足",
                "  A0/A:     按零压力区百分比验算是否满足", "  W:        风荷载组合标记", "  E:        地震组合标记", nullptr});
}

void CDujiTxtUS::WriteDujiBearingSectionUS(const RunContext& run, FILE* f, const CDuji& footing) { UsBearingTable(run, f, footing, false); }

// The coefficient scales the plain sum of the layers: with ψ=0.8 and ∑s=25 mm the final settlement
// s is 20 mm.
void CDujiTxtUS::WriteDujiSettleLegendUS(FILE* f) {
  UsBox(f, 82, {nullptr, "  以下输出独立基础中心处的沉降，按分层总和法计算", "  计算公式: s = ψ * ∑s", nullptr, "  各符号含义如下：",
                "  ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)", "  ΔZ: 计算土层的厚度(m)", "  P0:  基底附加压力(kPa)",
                "  E':  压缩模量当量(MPa)", "  Zn:  压缩深度(m)", "  ∑s: 分层压缩量之和(mm)", "  s:   地基最终变形量(mm)", nullptr});
}

// ---- English ----

void CDujiTxtUS_EN::WriteDujiHeaderUS_EN(FILE* f) {
  WriteHeaderBox(f, "*                             qel-F Footing Information                          *");
  WriteReportTimeUS(f);
}

void CDujiTxtUS_EN::WriteDujiBasicInfoUS_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The shared head writes the first items and returns the footing data that items 11 and 12 still
  // need. The numbering goes on from there by hand, so an item added to the head shifts the
  // numbers below. The row format is passed in and repeated in the lambda to keep both parts in
  // the same columns.
  const DujiInfo d = WriteDujiBasicInfoHead_EN(run, f, footing, "%-45s%-30s\n", "Information", "%.1f(Calculated from the top of the foundation)");
  const auto item = [f](const char* label, const std::string& value) { ReportPrintf(f, "%-45s%-30s\n", label, value.c_str()); };
  item("  11. Concrete compressive strength(N/mm2)", "fc'=" + ReportNumberAsTyped(d.strength, 0));
  // Both start at 0, so a grade for which GetRebarFyk sets nothing prints fy=0 and not a random
  // number. The call fills two strengths, of which only fy is printed.
  float fy = 0, fyc = 0;
  GetRebarFyk(run.model.m_pCalPara, d.steelGrade, &fy, &fyc);
  item("  12. Main reinforcement strength(N/mm2)", ReportFormat("fy=%.0f", static_cast<double>(fy)));
  std::fputc('\n', f);
}

// Same course as the Chinese book, with English parts and the footing's own English appendix of
// load combinations in place of the general one.
void CDujiTxtUS_EN::WriteDujiBookUS_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteDujiHeaderUS_EN(f);
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(2, true), true, footing.IsFea(run.model) != 0);
  WriteDujiLoadCombAppendix_EN(run.model, f);
}

// English wording of WriteDujiSectLegendUS with the same ratios. The box is 104 wide, so a text
// line has 102 columns between the stars; longer sentences are split by hand into several entries.
void CDujiTxtUS_EN::WriteDujiSectLegendUS_EN(FILE* f) {
  UsBox(f, 104,
        {nullptr, "  The following output is the design information of the normal section reinforcement of the bottom of",
         "  the isolate footing",
         "  Code:Minimum reinforcement ratio(Rs,min) of a two-way isolate footing is determined according to",
         "       Articles 13.3.3.1 and 8.6.1.1 of ACI318M-14",
         "       The area of the reinforcement under the short-side column and the non-column under the",
         "       rectangular isolate footing is determined according to ACI318M-14, Article 13.3.3.3", nullptr,
         "  The meaning of each symbol is as follows:",
         "  STEP:   Number of steps included in the positive section,the total number of steps corresponding",
         "          to the edge section of the column wall", "  Direct: Normal direction of the positive section",
         "  b0:     Calculated width(mm)", "  d:      Effective height(mm)", "  M:      Design value of bending moment(kN-m)",
         "  Comb:   The combined number of the designed bending moment",
         "  As':    Calculated area of reinforcement(mm*mm),Determined by the bending capacity of the normal",
         "  As':    section of rectangular section", "  Rs':    Calculated reinforcement ratio,Rs'=As'/(b0*d)",
         "  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*d",
         "  Rs,min: Minimum reinforcement ratio,not less than the input value of the parameter dialog box",
         "          When fy<420MPa,Rs,min=0.002*h/d", "          When fy>=420MPa,Rs,min=max(0.0018*420*h/(fy*d),0.0014h/d)",
         nullptr});
}

void CDujiTxtUS_EN::WriteDujiSectTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsSectTable(run, f, footing, "Section No.", 12); }

// The lines common to both notes are held once, so that only the rule for the short direction
// differs between the branches. Worked for β=1.5: γs=0.8, and the remaining strip is half a short
// side wide. The uniform rule gives As2=0.4 on it, as dense as the column band; the other gives
// 0.2, half as dense.
void CDujiTxtUS_EN::WriteDujiAsLegendUS_EN(const RunContext& run, FILE* f) {
  const char* as = "  As:  Reinforcing area of the bottom of each linear meter with x or y(mm*mm/m),As = max(As', Asmin)/b)";
  const char* b = "  b:   The width of the x- or y-direction section(m).The total reinforcement area is As*b";
  const char* rs = "  Rs:  Reinforcement ratio in x or y direction";
  const char* head = "  The following output is the larger of the calculated and constructed reinforcements";
  if (run.para.nDujiUniformShortRebar != 0)
    UsBox(f, 108, {nullptr, head, as, b, rs,
                   "  Note:In order to facilitate the construction, the short-side direction of the rectangular isolate",
                   "       footings is uniformly reinforced according to the reinforcement ratio under the column",
                   "       Reinforcement area under the column:As1 = γs*max(As',Asmin)*b0",
                   "       Reinforcement area of non-column:As2 = 2*(1-γs)*max(As',Asmin)*b0",
                   "       γs=2/(β+1),Where β is the ratio of the independent base long side to the short side dimension", nullptr});
  else
    UsBox(f, 108, {nullptr, head, as, b, rs,
                   "  Note:The reinforcement area per meter in the area under the short side directional column of the",
                   "       rectangular isolate footing is As1,  and the area under the non-column is As2",
                   "       As1 = γs*max(As',Asmin)*b0,Distribution width b1 = short side size",
                   "       As2 = (1-γs)*max(As',Asmin)*b0,Distribution width b2 = long side size - short side size",
                   "       γs=2/(β+1),β is the ratio of the long-side and short-side dimensions of the isolate footing", nullptr});
}

// Repeats the structure of WriteDujiAsLegendUS_EN for the finite-element case, where the two band
// amounts carry the unit mm*mm/m. The common lines are separate copies with other spacing, so a
// change of wording has to be made in both methods.
void CDujiTxtUS_EN::WriteDujiFeaAsLegendUS_EN(const RunContext& run, FILE* f) {
  const char* as = "  As:   Reinforcing area of the bottom of each linear meter with x or y(mm*mm/m),As = max(As', Asmin)/b)";
  const char* b = "  b:    The width of the x- or y-direction section(m).The total reinforcement area is As*b";
  const char* rs = "  Rs:   Reinforcement ratio in x or y direction";
  const char* head = "  The following output is the larger of the calculated and constructed reinforcements";
  if (run.para.nDujiUniformShortRebar != 0)
    UsBox(f, 108, {nullptr, head, as, b, rs,
                   "  Note:In order to facilitate the construction, the short-side direction of the rectangular isolate",
                   "       footings is uniformly reinforced according to the reinforcement ratio under the column",
                   "       Reinforcement area under the column:As1 = γs*max(As',Asmin)*b0 (mm*mm/m)",
                   "       Reinforcement area of non-column:As2 = 2*(1-γs)*max(As',Asmin)*b0 (mm*mm/m)",
                   "       γs=2/(β+1),Where β is the ratio of the independent base long side to the short side dimension", nullptr});
  else
    UsBox(f, 108, {nullptr, head, as, b, rs,
                   "  Note: the reinforcement area per meter in the area under the short side directional column of the",
                   "        rectangular isolate footing is As1,  and the area under the non-column is As2",
                   "        As1 = γs*max(As',Asmin)*b0 (mm*mm/m),Distribution width b1 = short side size",
                   "        As2 = (1-γs)*max(As',Asmin)*b0 (mm*mm/m),Distribution width b2 = long side - short side size",
                   "        γs=2/(β+1),β is the ratio of the long-side and short-side dimensions of the isolate footing", nullptr});
}

// These calls pass en as true and otherwise match the Chinese methods, so the figures of both
// languages come from the same row builders.
void CDujiTxtUS_EN::WriteDujiAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsBandTable(run, f, footing, false, true); }
void CDujiTxtUS_EN::WriteDujiFeaAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsBandTable(run, f, footing, true, true); }
void CDujiTxtUS_EN::WriteDujiBearingSectionUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsBearingTable(run, f, footing, true); }

// Runs through three early exits before any figure is printed: no soil data, an overturning
// footing, and no settlement detail. After them come the input values, the layer table and the two
// closing lines with the sums.
void CDujiTxtUS_EN::WriteDujiSettleSectionUS_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // Asked with a null file, WriteNoSoilDataLine serves only for its return value here; the English
  // sentence is written by this method instead.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, "Settlement is not calculated without geological data input!");
    std::fputc('\n', f);
    return;
  }
  if (WriteDujiSettleOverturns(run, f, footing, true)) return;
  // The detail holds arrays for the soil layers, so it is placed on the heap instead of the stack;
  // the unique_ptr also frees it when the next line returns early.
  auto d = std::make_unique<CSettleDetail>();
  if (!DujiSettleDetailOfQuasi(run, footing, *d)) return;
  // A footing without a definition gets the area 0, which makes the load and area lines print 0.0
  // instead of reading through a null pointer. The sides are in mm, hence the factors 1e-6 below.
  const CDujiDef* def = footing.FindDef(run.model);
  const double area = def != nullptr ? def->m_dS[0] * def->m_dB[0] : 0.0;
  const CDujiResult* quasi = footing.GetResult(run.quasiComb, 1);
  const auto item = [f](const char* label, const std::string& value) { WriteReportLine(f, PadRight(label, 45) + PadRight(value, 20)); };
  // The load is the average pressure times the base area: 3000 by 2000 mm under 150 kPa gives
  // 6000000 * 150 * 1e-6 = 900 kN. Without a result for the quasi-permanent combination it prints
  // 0.0.
  item("Total load(kN)", ReportFormat("∑(F+G)=%.1f", quasi != nullptr ? area * quasi->m_fPavg * 1e-6 : 0.0));
  item("Bottom area of the isolate footing(m*m)", ReportFormat("AREA=%.1f", area * 1e-6));
  item("Soil weight stress on the substrate(kPa)", ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, footing.m_dBotElev, &footing.m_pt)));
  item("Substrate additional pressure(kPa)", ReportFormat("P0=%.1f", footing.m_dP0));
  item("Settlement empirical coefficient", ReportFormat("ψ=%.3f", d->dCoef));
  item("Soil thickness for calculation", ReportFormat("ΔZ=%.1f", d->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, "Compresses Layer No.  Compressive Modulus(MPa)  Soil Thickness(m)    Additional Stress(kPa)  Gravity Stress of "
                     "Soil(kPa)  Compression Value(mm)");
  // The layer number takes 12 columns and the next three cells 15 each, so the compression values
  // start at column 57. The closing lines below are spaced to these widths.
  for (int i = 0; i < d->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", d->aEs[i]), 15) +
                           PadRight(ReportFormat("%.2f", d->aH[i]), 15) + PadRight(ReportFormat("%.1f", d->aSigmaZ[i]), 15) +
                           PadRight(ReportFormat("%.4f", d->aDs[i]), 10));
  // Each sum stands under its column with the symbol reaching to the left: E'= starts at 9, so its
  // number falls at 12, and Zn= starts at 24 for a number at 27. ∑s= starts at 53, where the ∑
  // counted as two columns puts the number at 57.
  WriteReportLine(f, PadRight("", 9) + PadRight(ReportFormat("E'=%.2f", d->dEsEq), 15) + PadRight(ReportFormat("Zn=%.2f", d->dDepth), 29) +
                         PadRight(ReportFormat("∑s=%.4f", d->dSumS), 14));
  // Starts two columns after ∑s, so that the final settlement stands right below the sum it is
  // derived from.
  WriteReportLine(f, PadRight("", 55) + PadRight(ReportFormat("s=%.4f", d->dSettle), 12));
  std::fputc('\n', f);
}
