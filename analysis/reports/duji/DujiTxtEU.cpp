// Calculation book of an isolated footing under Eurocode 2 (EN 1992-1-1), Chinese and English: the frame,
// chapter one, the bending tables, the bearing check against fak and the settlement; the check chapters
// are those of DujiReportTxt.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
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
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "common/ReportText.h"

namespace {

// Outer border of the boxed legends here. The box lines below are literals padded by hand to this
// width, so a changed length means re-padding the text between the borders.
constexpr const char* kEuFrame = "*--------------------------------------------------------------------------------*";
// One dash longer than kEuFrame, for the one legend whose text lines are a column wider:
// WriteDujiSectLegendEU_EN.
constexpr const char* kEuFrame83 = "*---------------------------------------------------------------------------------*";

// Writes the lines as given and closes with an empty line. It adds no border, so callers put the
// frame constants into the list themselves. That also lets WriteDujiFeaSectLegendEU_EN close a
// half-written box by passing the frame alone.
void EuLines(FILE* f, std::initializer_list<const char*> lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// Formats one number and pads it on the left, so columns line up on their right edge. The format
// goes to ReportFormat with one double, so it must hold exactly one floating-point conversion such
// as "%.1f".
std::string EuNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }
std::string EuText(const std::string& text, int width) { return PadLeft(text, width); }
// Combination indices count from 0 and are printed from 1: comb 0 becomes "( 1)" and comb 11
// becomes "(12)". The legends speak of these printed numbers.
std::string EuComb(int comb, int width) { return PadLeft(ReportFormat("(%2d)", comb + 1), width); }
// A step of -1 marks a 1 m strip of the finite element result instead of a number of steps. Such a
// row prints FEA(-) when it gives top bars and FEA(+) when it gives bottom bars; other rows print
// the step count itself.
std::string EuStep(const DujiSectRow& r) {
  return r.step == -1 ? std::string("FEA") + (r.top ? "(-)" : "(+)") : ReportFormat("%d", r.step);
}

// The common cells of a section row from STEP on; with b when wide.
std::string EuSectCells(const DujiSectRow& r, bool wide) {
  // The order of these cells is the order of the headings passed to EuSectTable: eleven cells with
  // b, ten without. A cell added or moved here must be matched in the heading lists of the four
  // section tables. The column headed d or h0 is r.h0 in both cases.
  return EuText(EuStep(r), 10) + EuText(r.dir, 10) + (wide ? EuNum("%.0f", r.b, 10) : std::string()) + EuNum("%.0f", r.b0, 10) +
         EuNum("%.0f", r.h0, 10) + EuNum("%.1f", r.M, 10) + EuComb(r.comb, 10) + EuNum("%.1f", r.As, 10) +
         EuNum("%.4f", r.Rs, 10) + EuNum("%.1f", r.AsMin, 10) + EuNum("%.4f", r.RsMin, 10);
}

// Common body of the four EC2 section tables. The first column takes the given width in the
// heading and in the rows, the others take 10, so the Chinese wide table is 6 + 11*10 = 116
// columns and the English one 12 + 10*10 = 112. The number of headings must agree with the flag
// for b: eleven when it is true, ten when false.
void EuSectTable(const RunContext& run, FILE* f, const CDuji& footing, const char* first, int width, std::initializer_list<const char*> heads, bool wide) {
  std::string head = PadRight(first, width);
  for (const char* h : heads) head += PadLeft(h, 10);
  WriteReportLine(f, head);
  // DujiSectRowsEU gets no finite element flag, so the ordinary and the strip tables ask for their
  // rows in the same way, and the step value of a row tells them apart. With no rows the heading
  // and the closing empty line are still written.
  for (const DujiSectRow& r : DujiSectRowsEU(run, footing))
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), width) + EuSectCells(r, wide));
  std::fputc('\n', f);
}

// Bottom-step width (x bars) or length (y bars) in m.
double EuBarWidth(const RunContext& run, const CDuji& footing, bool x) {
  // The definition is looked up in the model and may be missing; the width is then 0 and the table
  // shows 0.000. Otherwise entry 0 of the step sizes is converted from mm to m: bars in x spread
  // over B, so m_dB[0] = 2400 gives 2.4, while bars in y spread over S.
  const CDujiDef* def = footing.FindDef(run.model);
  return def == nullptr ? 0.0 : (x ? def->m_dB[0] : def->m_dS[0]) * 0.001;
}

}  // namespace

// Fills the detail in either case and then reports whether there is a quasi-permanent combination,
// marked by an index of 0 or more. Callers print the rows just on true, because
// WriteDujiSettleRows looks up the footing result under run.quasiComb.
bool DujiSettleDetailOfQuasi(const RunContext& run, const CDuji& footing, CSettleDetail& d) {
  DujiSettleDetail(run, footing, d);
  return run.quasiComb >= 0;
}

// Items 1 to 10 repeat the labels, order and formats of CDujiTxt::WriteDujiBasicInfo, so a change
// to one of these rows belongs in both places. The edition matters from item 11 on: 1 prints fck,
// αcc and fyk, any other value prints fc' and fy.
void WriteDujiBasicInfoIntl(const RunContext& run, FILE* f, const CDuji& footing, int edition) {
  const CCalPara& p = run.para;
  const DujiInfo d = DujiInfoOf(run, footing);
  // The rows of this chapter share this format, with a label column of 30. The value is passed as
  // an argument and not as part of the format, so a percent sign in it is harmless.
  const auto item = [f](const char* label, const std::string& value) { ReportPrintf(f, "%-30s%-30s\n", label, value.c_str()); };
  WriteSectionHeading(f, "一、基本信息");
  item("  1. 编号", ReportFormat("DJ-%d", d.no));
  item("  2. 节点号", ReportFormat("Node=%d", d.node));
  item("  3. 构件材料信息", "混凝土");
  // The text stays as constructed when the footing has no definition in the model; the row for
  // item 4 is written all the same, which keeps the numbering unbroken.
  CString kind;
  if (const CDujiDef* def = footing.FindDef(run.model)) def->GetZuofa(kind);
  item("  4. 做法", ReportText(kind));
  item("  5. 底面积(m2)", ReportFormat("%.1f", d.area));
  item("  6. 底标高(m)", ReportFormat("%.3f", d.elev));
  item("  7. 覆土重(kN/m2)", ReportFormat("%.1f(自基础顶计算)", d.soilG));
  item("  8. 自重(kN)", ReportFormat("%.1f", d.selfWeight));
  // Only the first step carries the item label; later ones get an empty label, so their sizes
  // stand below the first. Step 1 with S 2400, B 2000 and H 300 gives "S1=2400   B1=2000   H1=300
  // ". With no steps item 9 is absent and the list goes on with item 10.
  for (std::size_t k = 0; k < d.steps.size(); ++k) {
    const DujiInfo::Step& s = d.steps[k];
    item(k == 0 ? "  9. 各阶尺寸(mm)" : "", ReportFormat("S%d=%-4.0f   B%d=%-4.0f   H%d=%-4.0f", s.no, s.S, s.no, s.B, s.no, s.H));
  }
  item("  10. 保护层厚度(mm)", ReportFormat("Cov=%d", d.cover));
  // The strength shown is d.strength in both editions, with different symbols and number of
  // decimals. The αcc row has no number of its own because it belongs to item 11, and it comes
  // from the calculation parameters, not from the footing.
  if (edition == 1) {
    item("  11. 混凝土抗压强度(N/mm2)", "fck=" + ReportNumberAsTyped(d.strength, 1));
    item("      混凝土计算系数", ReportFormat("αcc=%.2f", p.EuroConcreteCoef));
  } else {
    item("  11. 混凝土抗压强度(N/mm2)", "fc'=" + ReportNumberAsTyped(d.strength, 0));
  }
  // Both start at 0, so a lookup that sets nothing would print 0. The second one merely receives
  // the other output of GetRebarFyk and is not printed.
  float fyk = 0, fykc = 0;
  GetRebarFyk(run.model.m_pCalPara, d.steelGrade, &fyk, &fykc);
  // The edition changes the symbol, not the number: both editions print the strength that
  // GetRebarFyk gave for the footing's steel grade.
  item("  12. 主筋强度(N/mm2)", ReportFormat(edition == 1 ? "fyk=%.0f" : "fy=%.0f", static_cast<double>(fyk)));
  std::fputc('\n', f);
}

// ---- Chinese ----

void CDujiTxtEU::WriteDujiHeaderEU(FILE* f) {
  // The box comes first and the time line below it. The English header uses the same time writer.
  WriteHeaderBox(f, "*                                qel-F 独立基础信息                              *");
  WriteReportTimeEU(f);
}

// Edition 1 selects the fck, αcc and fyk rows. The English book does not pass through here; it
// builds on WriteDujiBasicInfoHead_EN.
void CDujiTxtEU::WriteDujiBasicInfoEU(const RunContext& run, FILE* f, const CDuji& footing) { WriteDujiBasicInfoIntl(run, f, footing, 1); }

// Order of the book: header, chapters, then the appendix of load combinations, to which the
// combination numbers in the tables refer. DujiBookPartsOf receives 1 for EC2 and false for
// Chinese, and the last argument tells WriteDujiBookChapters whether this footing is calculated by
// finite elements.
void CDujiTxtEU::WriteDujiBookEU(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteDujiHeaderEU(f);
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(1, false), false, footing.IsFea(run.model) != 0);
  WriteLoadCombAppendix(run.model, f);
}

// Fixed text; the table prints As,min and Rs,min as the rows deliver them. In the formula of the
// last line, fck = 30 and fyk = 500 give 0.078*9.65/500 = 0.0015, which governs, while fck = 20
// gives 0.00115, so the floor of 0.0013 is taken.
void CDujiTxtEU::WriteDujiSectLegendEU(FILE* f) {
  EuLines(f, {kEuFrame, "*  依据规范：最小配筋率 Rs,min 按 EC2 第9.2.1.1条确定                            *", kEuFrame,
              "*  以下输出独立基础底板正截面配筋设计信息                                        *",
              "*  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数                        *",
              "*  Direct: 正截面的法线方向                                                      *",
              "*  b:      实际宽度(mm)                                                          *",
              "*  b0:     计算宽度(mm)                                                          *",
              "*  d:      有效高度(mm)                                                          *",
              "*  M:      弯矩设计值(kN-m)                                                      *",
              "*  Comb:   设计弯矩对应的组合号                                                  *",
              "*  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定                   *",
              "*  Rs':    计算配筋率，Rs'=As'/(b0*d)                                           *",
              "*  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b*d 计算                              *",
              "*  Rs,min: 最小配筋率，按下式计算，且不小于参数对话框输入值                      *",
              "*          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)                           *", kEuFrame});
}

// Legend for the strips of 1 m. It has no line for b and calls the depth h0, in agreement with the
// headings of WriteDujiFeaSectTableEU; moments are per metre here and per whole section in the
// other legend.
void CDujiTxtEU::WriteDujiFeaSectLegendEU(FILE* f) {
  EuLines(f, {kEuFrame, "*  依据规范：最小配筋率 Rs,min 按EC2 第9.2.1.1(1)条确定                          *", kEuFrame,
              "*  以下输出独立基础底板正截面配筋设计信息                                        *",
              "*  STEP:   FEA表示按1米板带计算  (+)用于计算底筋 (-)用于计算顶筋                 *",
              "*  Direct: 正截面的法线方向                                                      *",
              "*  b0:     计算宽度(mm)，取1m                                                    *",
              "*  h0:     有效高度(mm)                                                          *",
              "*  M:      每延米弯矩设计值(kN-m/m)                                              *",
              "*  Comb:   设计弯矩对应的组合号                                                  *",
              "*  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定                   *",
              "*  Rs':    计算配筋率，Rs'=As'/(b0*h0)                                           *",
              "*  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*h0 计算                             *", kEuFrame});
}

void CDujiTxtEU::WriteDujiSectTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // The true at the end adds the actual width b, so "b" has to stay third in the list, between
  // Direct and b0.
  EuSectTable(run, f, footing, "截面号", 6, {"STEP", "Direct", "b", "b0", "d", "M", "Comb", "As'", "Rs'", "As,min", "Rs,min"}, true);
}

void CDujiTxtEU::WriteDujiFeaSectTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // Strips have a fixed calculation width, so the b column is dropped by the false at the end, and
  // the list has ten headings.
  EuSectTable(run, f, footing, "截面号", 6, {"STEP", "Direct", "b0", "h0", "M", "Comb", "As'", "Rs'", "As,min", "Rs,min"}, false);
}

namespace {

// The two Chinese bar legends differ in the line that explains Rs, which the caller supplies with
// its own padding and closing asterisk. The remaining lines are shared, so an edit here changes
// both legends.
void EuAsLegendCN(FILE* f, const char* rsLine) {
  EuLines(f, {kEuFrame, "*  以下输出按计算、构造取大的配筋量                                              *",
              "*  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin)/b             *", rsLine,
              "*  Rs1:    一阶配筋率(%)，用于验算是否超筋                                       *",
              "*  Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求     *", kEuFrame});
}

}  // namespace

void CDujiTxtEU::WriteDujiAsLegendEU(FILE* f) {
  EuAsLegendCN(f, "*  Rs:     底筋配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*d)               *");
}

void CDujiTxtEU::WriteDujiFeaAsLegendEU(FILE* f) {
  EuAsLegendCN(f, "*  Rs:     x向或y向的配筋率                                                      *");
}

// One row for the x bars and one for the y bars, with the larger of calculated and minimum steel
// per metre. The heading widths 16, 10, 10, 10, 10 and 15 are repeated in the cells below and must
// be changed together with them.
void CDujiTxtEU::WriteDujiAsTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-16s%10s%10s%10s%10s%15s", "配筋方向", "控制截面", "As", "Rs(%)", "Rs1(%)", "Rs1>Rs,max"));
  const char* const names[2] = {"x向", "y向"};
  const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(run, footing, false);
  // The direction label is chosen by position, so DujiRebarRowsEU has to return x before y, and no
  // more than the two rows that the name list covers.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    WriteReportLine(f, PadRight(names[k], 16) + EuText(ReportFormat("No.%d", r.section), 10) + EuNum("%.1f", r.As, 10) +
                           EuNum("%.4f", r.Rs, 10) + EuNum("%.4f", r.Rs1, 10) + EuText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// Finite element variant with bottom and top bars in both directions and the width b in m. As is
// per metre, so the total is As*b: 1200 mm*mm/m over 2.5 m makes 3000 mm*mm.
void CDujiTxtEU::WriteDujiFeaAsTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-10s%10s%10s%10s%10s%10s%15s", "配筋方向", "控制截面", "As", "b", "Rs", "Rs1(%)", "Rs1>Rs,max"));
  const char* const names[4] = {"x底", "x顶", "y底", "y顶"};
  const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(run, footing, true);
  // Position decides three things: the name, the section number k + 1, and the width, since the
  // first two rows are x bars and the last two y bars. Row k = 2 is thus the bottom steel in y,
  // section No.3, spread over S of the first step. The row order of DujiRebarRowsEU must stay x
  // bottom, x top, y bottom, y top.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    WriteReportLine(f, PadRight(names[k], 10) + EuText(ReportFormat("No.%d", static_cast<int>(k) + 1), 10) +
                           EuNum("%.1f", r.As, 10) + EuNum("%.3f", EuBarWidth(run, footing, k < 2), 10) + EuNum("%.2f", r.Rs, 10) +
                           EuNum("%.4f", r.Rs1, 10) + EuText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// Explains the columns of WriteDujiBearingSectionEU. The capacity compared is fak as such, so
// there is neither an AVG column nor a seismic capacity, unlike the legend for the Chinese codes.
void CDujiTxtEU::WriteDujiBearingLegendEU(FILE* f) {
  EuLines(f, {kEuFrame, "*  验算公式: pk,max <= fak                                                       *", kEuFrame,
              "*  以下输出独立基础的最大、最小基底压力(kPa)，及零压力区面积的比例               *",
              "*  pk,avg:   基底压力平均值(kPa)                                                 *",
              "*  pk,max:   基底压力最大值(kPa)                                                 *",
              "*  pk,min:   基底压力最小值(kPa)                                                 *",
              "*  fak:      地基承载力特征值(kPa)                                               *",
              "*  MAX:      按最大基底压力验算是否满足                                          *",
              "*  A0/A:     按零压力区百分比验算是否满足                                        *",
              "*  E:        地震组合标记                                                        *",
              "*  W:        风荷载组合标记                                                      *", kEuFrame});
}

void CDujiTxtEU::WriteDujiBearingSectionEU(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, "组合号    Pk,avg    Pk,max    Pk,min     fak       MAX     A0/A(%)");
  // The rows are kept in a variable because the overturning note and the seismic note below the
  // table go through them again.
  const std::vector<DujiBearingRow> rows = DujiBearingRowsEU(run, footing);
  // The single verdict stands for two checks: it reads as satisfied when both the average and the
  // maximum pressure pass. The average is formatted directly, while maximum and minimum go through
  // DujiPressCell, which also receives the row.
  for (const DujiBearingRow& r : rows)
    WriteReportLine(f, EuText(r.label, 6) + EuNum("%.1f", r.avg, 10) + DujiPressCell(r, r.max, 10) + DujiPressCell(r, r.min, 10) +
                           EuNum("%.1f", r.cap, 8) + EuText(r.okAvg && r.okMax ? "满足" : "不满足", 10) + EuText(r.zero, 12));
  WriteDujiOverturnNote(f, DujiAnyOverturns(rows), false);
  WriteDujiSeismicBearingNote(f, rows, false);
  std::fputc('\n', f);
}

// Passes three gates before anything is tabulated: soil data present, no overturning reported, and
// a quasi-permanent combination available. When the last one fails this function adds no text of
// its own.
void CDujiTxtEU::WriteDujiSettleSectionEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // Used as a test: nullptr is passed as the second argument and just the return value counts. 0
  // leads to the no-data line, which is written here in the language of the book.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  // A true result ends the section, so no layer table follows; the false passed in selects the
  // Chinese wording.
  if (WriteDujiSettleOverturns(run, f, footing, false)) return;
  auto d = std::make_unique<CSettleDetail>();
  if (DujiSettleDetailOfQuasi(run, footing, *d)) WriteDujiSettleRows(run, f, footing, *d);
}

// ---- English ----

void CDujiTxtEU_EN::WriteDujiHeaderEU_EN(FILE* f) {
  // Same sequence as the Chinese header, with the time line under the box.
  WriteHeaderBox(f, "*                             qel-F Footing Information                          *");
  WriteReportTimeEU(f);
}

// WriteDujiBasicInfoHead_EN writes items 1 to 10 and returns the data it gathered, so strength and
// steel grade for items 11 and 12 come from that result without a second collection.
void CDujiTxtEU_EN::WriteDujiBasicInfoEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  const DujiInfo d = WriteDujiBasicInfoHead_EN(run, f, footing, "%-45s%-30s\n", "Information", "%.1f(From footing top)");
  // The same format string is handed to the head writer above. The two must stay equal, otherwise
  // the values of items 11 and 12 no longer line up with those of items 1 to 10.
  const auto item = [f](const char* label, const std::string& value) { ReportPrintf(f, "%-45s%-30s\n", label, value.c_str()); };
  item("  11. Strength grade of concrete", "fck=" + ReportNumberAsTyped(d.strength, 1));
  item("      Concrete coefficient", ReportFormat("αcc=%.2f", run.para.EuroConcreteCoef));
  // Start at 0 and are set by the lookup for the footing's steel grade; fykc is needed as an
  // output argument and is not printed.
  float fyk = 0, fykc = 0;
  GetRebarFyk(run.model.m_pCalPara, d.steelGrade, &fyk, &fykc);
  item("  12. Strength of main reinforcement(N/mm2)", ReportFormat("fyk=%.0f", static_cast<double>(fyk)));
  std::fputc('\n', f);
}

// English counterpart of WriteDujiBookEU: both flags for the language are true, and the appendix
// of combinations is the English one. Parts and language flag are separate arguments, so they have
// to be changed together.
void CDujiTxtEU_EN::WriteDujiBookEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteDujiHeaderEU_EN(f);
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(1, true), true, footing.IsFea(run.model) != 0);
  WriteDujiLoadCombAppendix_EN(run.model, f);
}

// The lines of this box are a column wider than those of the other legends, hence kEuFrame83 for
// its three borders. The b column is not listed, as WriteDujiSectTableEU_EN does not print it.
void CDujiTxtEU_EN::WriteDujiSectLegendEU_EN(FILE* f) {
  EuLines(f, {kEuFrame83, "*  According to Europe code EC2, 9.2.1.1                                          *", kEuFrame83,
              "*  Design of footing bottom reinforcement is output.                              *",
              "*  STEP:   Step No.                                                               *",
              "*  Direct: Normal direction of the section                                        *",
              "*  b0:     Width(mm)                                                              *",
              "*  d:      Effective depth(mm)                                                    *",
              "*  M:      Bending moment(kN-m)                                                   *",
              "*  Comb:   Combination No.                                                        *",
              "*  As':    Calculation reinforcement area(mm*mm), Determined by the bending       *",
              "*          capacity of the normal section of the rectangular section              *",
              "*  Rs':   Calculation reinforcement ratio(%),Rs'=As'/(b0*d)                      *",
              "*  As,min: The minimum reinforcement area(mm*mm), As,min=Rs,min*b*d               *",
              "*  Rs,min: The minimum reinforcement ratio,calculated by the flowing              *",
              "*          and not less than the input value of the parameter dialog box          *",
              "*          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)                            *", kEuFrame83});
}

// Needs the run because the minimum ratio is printed as a number from the parameters. The lines go
// out one by one instead of through EuLines, which would put an empty line inside the box before
// the formatted row.
void CDujiTxtEU_EN::WriteDujiFeaSectLegendEU_EN(const RunContext& run, FILE* f) {
  for (const char* l : {kEuFrame, "*  According to Europe code EC2, 9.2.1.1                                         *", kEuFrame,
                        "*  Design of footing bottom reinforcement is output.                             *",
                        "*  STEP:   FEA is result by 1 meter. (+) is bottom. (-) is top.                  *",
                        "*  Direct: Direction                                                             *",
                        "*  b0:     Width is equal to 1000mm.                                             *",
                        "*  h0:     Effective height (mm)                                                 *",
                        "*  M:      Bending moment (kN-m/m)                                               *",
                        "*  Comb:   Comb                                                                *",
                        "*  As':    Reinforcement area (mm*mm/m)                                          *",
                        "*  Rs':   Calculation reinforcement ratio(%.2f%%),Rs'=As'/(b0*h0)                *",
                        "*  As,min: The minimum reinforcement area(mm*mm), As,min=Rs,min*b0*h             *"})
    WriteReportLine(f, l);
  // The parameter is a fraction and is shown in percent: 0.0015 prints as 0.15%. The doubled
  // percent sign leaves a single one in the output.
  WriteReportLine(f, ReportFormat("*  Rs,min: The minimum reinforcement ratio((%0.2f%%)) .                              *",
                                  static_cast<float>(run.para.MINGJ[CCalPara::kDJ]) * 100.0f));
  // Closes the box left open above; EuLines also supplies the empty line that the other legends
  // end with.
  EuLines(f, {kEuFrame});
}

// Shows the same rows as the Chinese table but leaves out b, so the list has ten headings and the
// flag is false. The first column is 12 wide to hold its longer title.
void CDujiTxtEU_EN::WriteDujiSectTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  EuSectTable(run, f, footing, "Section No.", 12, {"STEP", "Direct", "b0", "d", "M", "Comb", "As'", "Rs'", "As,min", "Rs,min"}, false);
}

// Differs from the table above in one heading, h0 in place of d; the cells printed are the same
// fields.
void CDujiTxtEU_EN::WriteDujiFeaSectTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  EuSectTable(run, f, footing, "Section No.", 12, {"STEP", "Direct", "b0", "h0", "M", "Comb", "As'", "Rs'", "As,min", "Rs,min"}, false);
}

// The division by b turns the steel of the governing section into an area per metre: max(1700,
// 1800) mm*mm on a width of 2.0 m gives 900 mm*mm/m.
void CDujiTxtEU_EN::WriteDujiAsLegendEU_EN(FILE* f) {
  EuLines(f, {kEuFrame, "*  The reinforcement taken: the larger of the calculated and the minimum one     *",
              "*  As:     Bottom bar area per metre in x or y (mm*mm/m), As = max(As', Asmin)/b *",
              "*  Rs:     Bottom reinforcement ratio (%) of the governing section,               *",
              "*          Rs=max(As',Asmin)/(b0*d)                                               *",
              "*  Rs1:    Reinforcement ratio of the first step (%), for the over-reinforcement  *",
              "*  Rs,max: Maximum reinforcement ratio (4%); Rs1>Rs,max: the section is too small *", kEuFrame});
}

// Defines As per metre together with b in metres, because the finite element table prints both and
// the reader multiplies them for the total.
void CDujiTxtEU_EN::WriteDujiFeaAsLegendEU_EN(FILE* f) {
  EuLines(f, {kEuFrame, "*  The final reinforcement is output as follows.                                 *",
              "*  As:     Bottom bar area (mm*mm/m),As = max(As'/b, As,min/b)                   *",
              "*  b:      Width of section (m) The total reinforcement area is As*b             *",
              "*  Rs:     Reinforcement ratio.                                                  *", kEuFrame});
}

// The bars of the Chinese EC2 book: the governing section, the ratios and the over-reinforcement verdict.
void CDujiTxtEU_EN::WriteDujiAsTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-16s%10s%10s%10s%10s%15s", "Bar direction", "Section", "As", "Rs(%)", "Rs1(%)", "Rs1>Rs,max"));
  const char* const names[2] = {"x", "y"};
  const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(run, footing, false);
  // Labels go by position, x first and y second, so this relies on the same row order and the same
  // limit of two rows as the Chinese table.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    WriteReportLine(f, PadRight(names[k], 16) + EuText(ReportFormat("No.%d", r.section), 10) + EuNum("%.1f", r.As, 10) +
                           EuNum("%.4f", r.Rs, 10) + EuNum("%.4f", r.Rs1, 10) + EuText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// Shorter than the Chinese finite element table: the section number, Rs1 and the
// over-reinforcement verdict are not printed, while the rows come from the same DujiRebarRowsEU
// call.
void CDujiTxtEU_EN::WriteDujiFeaAsTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-10s%10s%10s%10s", "Bar direction", "As", "b", "Rs"));
  const char* const names[4] = {"x_bot", "x_top", "y_bot", "y_top"};
  const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(run, footing, true);
  // The names follow the row order x bottom, x top, y bottom, y top, and k < 2 picks the width for
  // x bars. Changing the order of the rows would attach wrong names and wrong widths without any
  // error.
  for (std::size_t k = 0; k < rows.size(); ++k)
    WriteReportLine(f, PadRight(names[k], 16) + EuNum("%.1f", rows[k].As, 10) + EuNum("%.3f", EuBarWidth(run, footing, k < 2), 10) +
                           EuNum("%.2f", rows[k].Rs, 10));
  std::fputc('\n', f);
}

// Covers the columns of WriteDujiBearingSectionEU_EN; the marks E and W explained at the end
// belong to the combination label in the first column.
void CDujiTxtEU_EN::WriteDujiBearingLegendEU_EN(FILE* f) {
  EuLines(f, {kEuFrame, "*  Formula: pk,max <= fak                                                        *", kEuFrame,
              "*  Average, maximum, minimum base pressure (kPa), and ratio of area of zero      *",
              "*  pressure area                                                                 *",
              "*  pk,avg:  Average value of base pressure (kPa)                                 *",
              "*  pk,max:  Maximum value of base pressure (kPa)                                 *",
              "*  pk,min:  Minimum value of base pressure(kPa)                                  *",
              "*  fak:     Bearing capacity of foundation (kPa)                                 *",
              "*  MAX:     Maximum value of base pressure checking                              *",
              "*  A0/A:    Zero pressure zone checking                                          *",
              "*  E:       Seismic combination mark                                             *",
              "*  W:       Wind combination mark                                                *", kEuFrame});
}

void CDujiTxtEU_EN::WriteDujiBearingSectionEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, "Comb      Pk,avg    Pk,max    Pk,min     fak       MAX        A0/A(%)");
  const std::vector<DujiBearingRow> rows = DujiBearingRowsEU(run, footing);
  // As in the Chinese section, OK needs both the average and the maximum check to pass, although
  // there is one verdict column.
  for (const DujiBearingRow& r : rows)
    WriteReportLine(f, EuText(r.label, 6) + EuNum("%.1f", r.avg, 10) + DujiPressCell(r, r.max, 10) + DujiPressCell(r, r.min, 10) +
                           EuNum("%.1f", r.cap, 8) + EuText(r.okAvg && r.okMax ? "OK" : "Not OK", 10) + EuText(r.zero, 15));
  WriteDujiOverturnNote(f, DujiAnyOverturns(rows), true);
  WriteDujiSeismicBearingNote(f, rows, true);
  std::fputc('\n', f);
}

// Explains the symbols of the layer table. The last one follows from the others: ψ = 0.8 and ∑s =
// 25 mm give s = 20 mm.
void CDujiTxtEU_EN::WriteDujiSettleLegendEU_EN(FILE* f) {
  EuLines(f, {kEuFrame, "*  Following  outputs settle at the separate base center. s = ψ * ∑s           *",
              "*  ψ:  Empirical coefficient of settlement                                      *",
              "*  ΔZ: Soil layer thickness(m)                                                  *",
              "*  P0:  Base additional pressure(kPa)                                            *",
              "*  E':  Compressive modulus equivalent(MPa)                                      *",
              "*  Zn:  Compressive depth (m)                                                    *",
              "*  ∑s: The sum of the layers of compression(mm)                                 *",
              "*  s:   Ultimate deformation of foundation(mm)                                   *", kEuFrame});
}

// The same gates in the same order as the Chinese section, with the English flag for the
// overturning text and the English row writer at the end.
void CDujiTxtEU_EN::WriteDujiSettleSectionEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, "No geological data, no settlement!");
    std::fputc('\n', f);
    return;
  }
  if (WriteDujiSettleOverturns(run, f, footing, true)) return;
  // The detail is owned here for the length of the call and released on return;
  // DujiSettleDetailOfQuasi fills it before its result is tested.
  auto d = std::make_unique<CSettleDetail>();
  if (DujiSettleDetailOfQuasi(run, footing, *d)) WriteDujiSettleRows_EN(run, f, footing, *d);
}
