// Chinese calculation book of an isolated footing under the Chinese codes (GB 50007-2011 8.2, GB 50010-2010).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/pile/CSoilData.h"
#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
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
#include "fea/CFeaPlate.h"
#include "common/ReportText.h"
#include "reports/members/CapRebarLegend.h"

namespace {

// A box of literal lines between two frames, then an empty line.
void GbBox(FILE* f, std::initializer_list<const char*> lines) {
  // Callers pass the inner lines alone, unlike EuLines in the EC2 book, where the borders are part
  // of the list. Legends with lines that depend on parameters, such as GbSectLegend and
  // WriteDujiShearLegend, cannot use this helper and write their borders themselves.
  const std::string frame = BoxBorder();
  WriteReportLine(f, frame);
  for (const char* l : lines) WriteReportLine(f, l);
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}

// Row of the basic information: label column 30, then the value. An empty label leaves the column
// blank, which is how continuation rows are placed under the value of the row above.
void GbItem(FILE* f, const std::string& label, const std::string& value) {
  ReportPrintf(f, "%-30s%-30s\n", label.c_str(), value.c_str());
}

// Turns a ratio R/S (resistance over action) into the verdict text. The limit lies in DujiCheckOk,
// so the punching and shear tables judge by the same rule; local compression has three outcomes
// and does not use this.
const char* GbVerdict(double rs) { return DujiCheckOk(rs) ? "满足" : "不满足"; }

// The format must contain one floating-point conversion. Padding on the left makes the numbers end
// at the same column.
std::string GbNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }
std::string GbText(const std::string& text, int width) { return PadLeft(text, width); }
// Indices count from 0, printed numbers from 1: index 4 becomes "( 5)". The width of two digits
// keeps the brackets aligned up to combination 99.
std::string GbComb(int comb, int width) { return PadLeft(ReportFormat("(%2d)", comb + 1), width); }

}  // namespace

// ---- frame ----

void CDujiTxt::WriteDujiTitle(FILE* f) {
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, "*                                qel-F 独立基础信息                              *");
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
  // The time line stands below the box, with the time writer used for the Chinese-code books.
  WriteReportTimeCN(f);
}

// Title of the collective book. The count and the note go together: footings calculated by finite
// elements are left out of the number and the note tells the reader why they do not appear.
void CDujiTxt::WriteDujiAllTitle(const RunContext& run, FILE* f) {
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, ReportFormat("                        qel-F 独立基础计算书(非有限元计算的共计%d个）            ",
                                  CountNonFeaDuji(run.model)));
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, "注：有限元计算的独立基础计算方法及结果表达同筏板，本计算书不输出");
  std::fputs("\n\n", f);
  WriteReportTimeCN(f);
}

// Separator before the chapters of one footing in the collective book. DujiRptNo counts from 0, so
// the first footing is announced as number 1.
void CDujiTxt::WriteDujiTitleInAll(const RunContext& run, FILE* f, const CDuji& footing) {
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, ReportFormat("                            下面输出%d号独立基础计算书                            ",
                                  DujiRptNo(run.model, footing) + 1));
  WriteReportLine(f, BoxBorder());
  std::fputs("\n\n", f);
}

// The caller decides whether the finite element parts are used; this function does not ask the
// footing. The arguments 0 and false of DujiBookPartsOf select the Chinese codes and the Chinese
// language, where the EC2 books pass 1.
void CDujiTxt::WriteDujiChapters(const RunContext& run, FILE* f, const CDuji& footing, bool fea) {
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(0, false), false, fea);
}

// ---- basic information and loads ----

void CDujiTxt::WriteDujiBasicInfo(const RunContext& run, FILE* f, const CDuji& footing) {
  // Gathers the values once; the rows below merely format them. Items 1 to 10 have a twin in
  // WriteDujiBasicInfoIntl that must be kept the same.
  const DujiInfo d = DujiInfoOf(run, footing);
  WriteSectionHeading(f, "一、基本信息");
  GbItem(f, "  1. 编号", ReportFormat("DJ-%d", d.no));
  GbItem(f, "  2. 节点号", ReportFormat("Node=%d", d.node));
  GbItem(f, "  3. 构件材料信息", "混凝土");
  // Stays as constructed if no definition is found in the model; the row for item 4 is still
  // written, so the numbering holds.
  CString kind;
  if (const CDujiDef* def = footing.FindDef(run.model)) def->GetZuofa(kind);
  GbItem(f, "  4. 做法", ReportText(kind));
  GbItem(f, "  5. 底面积(m2)", ReportFormat("%.1f", d.area));
  GbItem(f, "  6. 底标高(m)", ReportFormat("%.3f", d.elev));
  GbItem(f, "  7. 覆土重(kN/m2)", ReportFormat("%.1f(自基础顶计算)", d.soilG));
  GbItem(f, "  8. 自重(kN)", ReportFormat("%.1f", d.selfWeight));
  // The item label appears on the first step and is blank on the following ones. A footing with
  // two steps therefore takes two rows under item 9, and one without steps takes none.
  for (std::size_t k = 0; k < d.steps.size(); ++k) {
    const DujiInfo::Step& s = d.steps[k];
    GbItem(f, k == 0 ? "  9. 各阶尺寸(mm)" : "",
             ReportFormat("S%d=%-4.0f   B%d=%-4.0f   H%d=%-4.0f", s.no, s.S, s.no, s.B, s.no, s.H));
  }
  GbItem(f, "  10. 保护层厚度(mm)", ReportFormat("Cov=%d", d.cover));
  GbItem(f, "  11. 混凝土强度等级", ReportFormat("RC=%d", d.grade));
  GbItem(f, "  12. 主筋强度(N/mm2)", ReportFormat("fy=%.0f", d.fy));
  GbItem(f, "  13. 结构重要性系数", ReportFormat("%.2f", d.importance));
  // The seismic factors are literal text, not read from the parameters. The legends of bending,
  // punching and shear quote 0.75 and 0.85 as well, so a change has to reach those too. Dividing a
  // resistance by 0.85 raises it by about 18 %: 500 kN becomes 588 kN.
  GbItem(f, "  14. 抗震承载力调整系数γRE", "受弯 0.75");
  for (const char* v : {"受剪 0.85", "冲切 0.85", "局部受压 1.0"}) GbItem(f, "", v);
  GbItem(f, "  15. 人防材料强度调整γd", ReportFormat("钢筋 %.2f", d.gammaDSteel));
  // The grade of the concrete selects the pair of factors. In both pairs the one for shear is 0.8
  // times the other: 1.40*0.8 = 1.12 and 1.50*0.8 = 1.20.
  GbItem(f, "", d.highGrade ? "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)" : "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)");
  std::fputc('\n', f);
}

// Basic information for the collective book. It reads cover, grade and steel from the calculation
// parameters for this member type, not from a footing, so it states the general settings, while
// WriteDujiBasicInfo shows what DujiInfoOf finds for one footing.
void CDujiTxt::WriteDujiAllBasicInfo(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  WriteSectionHeading(f, "一、基本信息(总）");
  float fy = 0;
  // A local copy, because GetRebarFy_GB takes the grade by address. The outputs not needed are
  // passed as nullptr, and fy starts at 0 in case it is not set.
  const int steel = p.nSteelLevel[CCalPara::kDJ];
  GetRebarFy_GB(run.model.m_pCalPara, &steel, nullptr, &fy, nullptr, nullptr);
  GbItem(f, "  1. 独基个数（非有限元）", ReportFormat("%d", CountNonFeaDuji(run.model)));
  GbItem(f, "  2. 构件材料信息", "混凝土");
  GbItem(f, "  3. 保护层厚度(mm)", ReportFormat("Cov=%d", p.nBHC[CCalPara::kDJ]));
  GbItem(f, "  4. 混凝土强度等级", ReportFormat("RC=%d", p.nBetonLevel[CCalPara::kDJ]));
  GbItem(f, "  5. 主筋强度(N/mm2)", ReportFormat("fy=%.0f", static_cast<double>(fy)));
  GbItem(f, "  6. 结构重要性系数", ReportFormat("%.2f", static_cast<double>(p.Safety)));
  std::fputc('\n', f);
}

// States the sign rule for moving the horizontal forces down to the base: with d = 1.2 m, Qx = 50
// kN adds +60 kN-m to My, and Qy = 50 kN adds -60 kN-m to Mx. The figures in WriteDujiLoadTable
// are the rows of DujiLoadRows, printed without further correction.
void CDujiTxt::WriteDujiLoadLegend(FILE* f) { GbBox(f, {"*  以下按独立基础局部坐标系输出独立基础各工况的荷载(形心处的合力)                *",
        "*  N:   竖向力(kN)                                                               *",
        "*  Mx:  绕X轴弯矩(kN-m)                                                          *",
        "*  My:  绕Y轴弯矩(kN-m)                                                          *",
        "*  Qx:  X向剪力(kN)                                                              *",
        "*  Qy:  Y向剪力(kN)                                                              *",
        "*  恒载和平面恒载下的竖向力N包括覆土重和自重                                     *",
        "*  活载和平面活载下的轴力、弯矩、剪力都是折减后的结果                            *",
        "*  弯矩已包括水平力引起的弯矩增量(ΔMx=-Qy*d，ΔMy=Qx*d，d=柱底标高-基底标高)    *",
        "*  对于“独立基础+防水板”，独立基础范围内的水浮力不重复计算                     *",
        "*  水浮力：γw乘以基础在水位以下的混凝土体积，与自重取同一体积；                 *",
        "*  划分为板单元的独立基础按同一体积分到各单元                                    *"}); }

// One row per load case at the centroid of the footing, label 30 wide and five numbers of 10. The
// forces keep the footing's local axes named in the legend.
void CDujiTxt::WriteDujiLoadTable(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-30s%10s%10s%10s%10s%10s", "工况", "N", "Mx", "My", "Qx", "Qy"));
  const std::vector<DujiLoadRow> rows = DujiLoadRows(run, footing);
  // Without rows the section ends right after the heading, without the closing empty line.
  if (rows.empty()) return;
  for (const DujiLoadRow& r : rows)
    WriteReportLine(f, PadRight(r.label, 30) + GbNum("%.1f", r.N, 10) + GbNum("%.1f", r.Mx, 10) + GbNum("%.1f", r.My, 10) +
                           GbNum("%.1f", r.Qx, 10) + GbNum("%.1f", r.Qy, 10));
  std::fputc('\n', f);
}

void CDujiTxt::WriteDujiFsbLoadTable(const RunContext& run, FILE* f, const CDuji& footing) {
  // The rows are fetched before the box is written, so a footing that takes no load from a
  // waterproof slab gets neither legend nor table.
  const std::vector<DujiFsbRow> rows = DujiFsbRows(run, footing);
  if (rows.empty()) return;
  GbBox(f, {"*  以下输出从防水板传递到独立基础的荷载                                          *"});
  WriteReportLine(f, ReportFormat("%-20s%10s%10s%10s", "工况", "N", "Mx", "My"));
  const char* names[5] = {"恒载", "活载", "水浮力(最低水位)", "水浮力(最高水位)", "人防荷载"};
  // The case names are fixed and matched by position. A result that is not empty must therefore
  // hold at least five rows in this order: dead, live, water at the lowest level, water at the
  // highest level, civil defence.
  for (int k = 0; k < 5; ++k)
    WriteReportLine(f, PadRight(names[k], 20) + GbNum("%.1f", rows[k].N, 10) + GbNum("%.1f", rows[k].Mx, 10) +
                           GbNum("%.1f", rows[k].My, 10));
  std::fputc('\n', f);
}

// ---- bending ----

namespace {

// One legend for both methods; the flag swaps single lines. The line for b is left out for the
// strips, just as GbSectTable leaves out the column, so the two conditions must stay the same.
void GbSectLegend(const RunContext& run, FILE* f, bool fea) {
  const std::string frame = BoxBorder();
  WriteReportLine(f, frame);
  for (const char* l : {"*  依据规范：建筑地基基础设计规范(GB50007-2011)第8.2.7条，第8.2.12条             *",
        "*            混凝土结构设计规范(GB50010-2010)第6.2.10条                          *",
        "*  依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75        *",
        "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整     *"}) WriteReportLine(f, l);
  WriteReportLine(f, frame);
  WriteReportLine(f, "*  以下输出独立基础底板正截面配筋设计信息                                        *");
  WriteReportLine(f, fea ? "*  STEP:   FEA表示按1米板带计算  (+)用于计算底筋 (-)用于计算顶筋                 *" : "*  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数                        *");
  WriteReportLine(f, "*  Direct: 正截面的法线方向                                                      *");
  if (!fea) WriteReportLine(f, "*  b:      实际宽度(mm)                                                          *");
  WriteReportLine(f, fea ? "*  b0:     计算宽度(mm)，取1000mm                                                *" : "*  b0:     计算宽度(mm)                                                          *");
  WriteReportLine(f, "*  h0:     有效高度(mm)                                                          *");
  WriteReportLine(f, fea ? "*  M:      每延米板带的弯矩设计值(kN-m/m)                                        *" : "*  M:      弯矩设计值(kN-m)                                                      *");
  WriteReportLine(f, "*  Comb:   设计弯矩对应的组合号                                                  *");
  // For whole sections the lever arm is taken as 0.9*h0. M = 300 kN-m, fy = 360 and h0 = 550 give
  // 300e6/(0.9*360*550) = 1684 mm*mm; on b0 = 2000 that is Rs' = 0.153 %.
  WriteReportLine(f, fea ? "*  As':    每延米的计算配筋面积(mm*mm/m)                                         *" : "*  As':    计算配筋面积(mm*mm)，按As'=M/(0.9*fy*h0)确定                          *");
  // The calculated ratio refers to h0, the minimum area to the full height h. With Rs,min = 0.15
  // %, b0 = 2000 and h = 600 the minimum is 1800 mm*mm, which can exceed the calculated area even
  // when the two ratios look alike.
  for (const char* l : {"*  Rs':    计算配筋率(%)，按Rs'=As'/(b0*h0)确定                                  *",
        "*  As,min: 构造配筋面积(mm*mm)，按As,min=Rs,min*b0*h确定                         *"}) WriteReportLine(f, l);
  // The minimum ratio is kept as a fraction and multiplied by 100 for the text, so 0.0015 appears
  // as 0.15%.
  WriteReportLine(f, ReportFormat("*  Rs,min: 最小配筋率(%.2f%%)                                                     *", static_cast<float>(run.para.MINGJ[CCalPara::kDJ]) * 100.0f));
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}

// The heading is put together in pieces so that b can be left out for strips. The table is 118
// columns wide with b and 108 without.
void GbSectTable(const RunContext& run, FILE* f, const CDuji& footing, bool fea) {
  std::string head = ReportFormat("%-6s%10s%10s", "截面号", "STEP", "Direct");
  if (!fea) head += ReportFormat("%10s", "b");
  WriteReportLine(f, head + ReportFormat("%10s%10s%10s%10s%10s%10s%10s%12s", "b0", "h0", "M", "Comb", "As'", "Rs'(%)",
                                         "As,min", "Rs,min(%)"));
  for (const DujiSectRow& r : DujiSectRows(run, footing, fea)) {
    // -1 stands for a strip of the finite element result, with (-) for top and (+) for bottom
    // steel; other values are the number of steps that the section contains.
    const std::string step = r.step == -1 ? std::string("FEA") + (r.top ? "(-)" : "(+)") : ReportFormat("%d", r.step);
    std::string line = PadRight(ReportFormat("No.%d", r.no), 6) + GbText(step, 10) + GbText(r.dir, 10);
    // Has to follow the same condition as the b heading above, otherwise the numbers after it
    // shift by one column.
    if (!fea) line += GbNum("%.0f", r.b, 10);
    WriteReportLine(f, line + GbNum("%.0f", r.b0, 10) + GbNum("%.0f", r.h0, 10) + GbNum("%.1f", r.M, 10) + GbComb(r.comb, 10) +
                           GbNum("%.1f", r.As, 10) + GbNum("%.4f", r.Rs, 10) + GbNum("%.1f", r.AsMin, 10) + GbNum("%.4f", r.RsMin, 12));
  }
  std::fputc('\n', f);
}

// Serves the ordinary and the finite element bars with the same columns. Unlike the EC2 finite
// element table, it prints the governing section stored in the row in both cases.
void GbRebarTable(const RunContext& run, FILE* f, const CDuji& footing, bool fea) {
  WriteReportLine(f, ReportFormat("%-10s%10s%10s%10s%10s%15s", "配筋方向", "控制截面", "As", "Rs(%)", "Rs1(%)", "Rs1>Rs,max"));
  const char* const gbNames[2] = {"x向", "y向"};
  const char* const feaNames[4] = {"x_bot", "x_top", "y_bot", "y_top"};
  const std::vector<DujiRebarRow> rows = DujiRebarRows(run, footing, fea);
  // The flag given to DujiRebarRows also selects the name list, and position picks the name.
  // Without finite elements at most two rows may come, x then y; with them at most four, x bottom,
  // x top, y bottom, y top.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    WriteReportLine(f, PadRight(fea ? feaNames[k] : gbNames[k], 10) + GbText(ReportFormat("No.%d", r.section), 10) +
                           GbNum("%.1f", r.As, 10) + GbNum("%.4f", r.Rs, 10) + GbNum("%.4f", r.Rs1, 10) + GbText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// The column count is meant to be 2 or 4. With 2 the positive moments are shown, with 4 the
// negative ones follow, so the row array must be ordered Mx(+), My(+), Mx(-), My(-).
void GbMomentTable(const RunContext& run, FILE* f, const CDuji& footing, int columns) {
  WriteReportLine(f, columns == 2 ? "组合号     Mx(+)     My(+)" : "组合号     Mx(+)     My(+)     Mx(-)     My(-)");
  for (const DujiMomentRow& r : DujiMomentRows(run, footing)) {
    std::string line = PadRight(ReportFormat("(%2d)", r.comb + 1), 6);
    // Reads the first entries of the array up to the column count; the heading chosen above has to
    // name exactly these.
    for (int k = 0; k < columns; ++k) line += GbNum("%.1f", r.m[k], 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

}  // namespace

// False selects the legend for whole sections, including the line for b that the table of the next
// function prints.
void CDujiTxt::WriteDujiSectLegend(const RunContext& run, FILE* f) { GbSectLegend(run, f, false); }
void CDujiTxt::WriteDujiSectTable(const RunContext& run, FILE* f, const CDuji& footing) { GbSectTable(run, f, footing, false); }
// As is per metre and already the larger of calculated and minimum steel: max(1684, 1800) mm*mm on
// b = 2.0 m gives 900 mm*mm/m. Rs1 is a separate ratio, for the first step, and is the one
// compared with 4 %.
void CDujiTxt::WriteDujiRebarLegend(FILE* f) { GbBox(f, {"*  以下输出按计算、构造取大的配筋量                                              *",
        "*  As:     每延米的底筋面积(mm*mm/m)，按控制截面确定，As=max(As',Asmin)/b        *",
        "*  Rs:     底筋配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*h)               *",
        "*  Rs1:    一阶配筋率(%)，用于验算是否超筋                                       *",
        "*  Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求     *"}); }
void CDujiTxt::WriteDujiRebarTable(const RunContext& run, FILE* f, const CDuji& footing) { GbRebarTable(run, f, footing, false); }
// The names follow the bars and not the axis: Mx(+) turns about y and gives the bars in x, My(+)
// turns about x and gives the bars in y.
void CDujiTxt::WriteDujiMomentLegend(FILE* f) { GbBox(f, {"*  以下按局部坐标系输出独立基础底板各基本组合下的弯矩(只输出正弯矩)              *",
        "*  Mx(+):     底板绕y轴的弯矩，用于计算x向底筋面积                               *",
        "*  My(+):     底板绕x轴的弯矩，用于计算y向底筋面积                               *"}); }
// Two columns, since the legend above promises positive moments alone.
void CDujiTxt::WriteDujiMomentTable(const RunContext& run, FILE* f, const CDuji& footing) { GbMomentTable(run, f, footing, 2); }
// True switches the legend, like the two tables below, to strips of 1 m, so widths, moments and
// areas are per metre.
void CDujiTxt::WriteDujiFeaSectLegend(const RunContext& run, FILE* f) { GbSectLegend(run, f, true); }
void CDujiTxt::WriteDujiFeaSectTable(const RunContext& run, FILE* f, const CDuji& footing) { GbSectTable(run, f, footing, true); }
void CDujiTxt::WriteDujiFeaRebarTable(const RunContext& run, FILE* f, const CDuji& footing) { GbRebarTable(run, f, footing, true); }
// Speaks of Mx and My without a sign, because the table that goes with it shows the positive and
// the negative values.
void CDujiTxt::WriteDujiFeaMomentLegend(FILE* f) { GbBox(f, {"*  以下按局部坐标系输出独立基础底板各基本组合下的弯矩                            *",
        "*  Mx:     底板绕Y轴的弯矩，用于计算X向配筋量                                    *",
        "*  My:     底板绕X轴的弯矩，用于计算Y向配筋量                                    *"}); }
// Four columns: negative moments are needed here, as the finite element design also gives top
// bars.
void CDujiTxt::WriteDujiFeaMomentTable(const RunContext& run, FILE* f, const CDuji& footing) { GbMomentTable(run, f, footing, 4); }

// ---- punching, shear, local compression ----

void CDujiTxt::WriteDujiPunchLegendAll(FILE* f) { GbBox(f, {"*  以下输出柱(墙)下独立基础冲切锥体各侧面的验算结果                              *",
        "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.8条                           *",
        "*  验算公式: Fl <= 0.7 * βhp * ft * am * h0                                     *",
        "*            am = (at + ab) / 2                                                  *",
        "*            Fl = pj * Al                                                        *",
        "*  STEP:     锥侧面包含的台阶数目，柱墙边缘截面对应总台阶数                      *",
        "*  Direct:   冲切锥最不利一侧的法线方向(X+,X-,Y+,Y-)                             *",
        "*  Comb:     最不利冲切力对应的组合号                                            *",
        "*  Fl:       相应于作用的基本组合时作用在Al上的地基土净反力设计值(kPa)           *",
        "*  βhp:     受冲切承载力截面高度影响系数                                        *",
        "*  ft:       混凝土轴心抗拉强度设计值(MPa)                                       *",
        "*  am:       冲切破坏锥体一侧(+X -X +Y -Y)的计算长度(mm)                         *",
        "*  h0:       冲切验算截面的有效高度(mm)                                          *",
        "*  at:       冲切破坏锥体一侧斜截面的上边长(mm)                                  *",
        "*  ab:       冲切破坏锥体一侧斜截面在基础底面积范围内的下边长(mm)                *",
        "*  当45度冲切锥的底面落到独基底面之外时，不验算冲切                              *",
        "*  依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85            *"}); }

// Chooses the legend that fits the table of WriteDujiPunchTable. The two follow the same code
// numbers, so a new value has to be handled in both.
void CDujiTxt::WriteDujiPunchLegend(FILE* f, const CDuji& footing) {
  // A missing section record counts as -1. That value and a positive number of cone faces lead to
  // the cone legend; 0 leads to the legend of punching by a column with unbalanced moments, used
  // for footings calculated by finite elements.
  const int n = footing.m_pSect != nullptr ? footing.m_pSect->m_nPunch : -1;
  if (n > 0 || n == -1)
    WriteDujiPunchLegendAll(f);
  else
    GbBox(f, {"*  按有限元方法计算的独立基础，按【柱对筏板的冲切】验算独立基础冲切承载力        *",
        "*  依据规范:  建筑地基基础设计规范GB50007-2011第8.4.7条(考虑不平衡弯矩)          *",
        "*             混凝土结构设计规范GB50010-2010附录F                                *",
        "*  本程序将GB50007-2011公式(8.4.7-1)扩充为双向受弯                               *",
        "*  τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy                *",
        "*  τmax <= 0.7*(0.4+1.2/βs)*βhp*ft                                            *",
        "*  αsx = 1-1/[1+2/3*sqrt(c1/c2)]                                                *",
        "*  αsy = 1-1/[1+2/3*sqrt(c2/c1)]                                                *",
        "*  式中x和y是指冲切临界截面的主形心轴                                            *",
        "*  构件编号: Z-*表示柱，W-*表示墙                                                *",
        "*  依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85            *"});
}

void CDujiTxt::WriteDujiPunchTable(const RunContext& run, FILE* f, const CDuji& footing) {
  std::vector<DujiPunchRow> rows;
  // The result tells which output applies: -1 means no punching check is needed and one sentence
  // is written, 0 hands over to the finite element table, and otherwise the rows are the faces of
  // the punching cone.
  const int n = DujiPunchRows(run, footing, rows);
  if (n == -1) {
    WriteReportLine(f, "高宽比满足刚性角要求，不需要计算冲切");
    std::fputc('\n', f);
    return;
  }
  if (n == 0) return WriteDujiFeaPunchTable(run, f, footing);
  WriteReportLine(f, ReportFormat("%-8s%8s%8s%8s%10s%8s%8s%8s%8s%8s%8s%8s%10s", "锥侧编号", "STEP", "Direct", "Comb", "Fl",
                                  "βhp", "ft", "am", "h0", "at", "ab", "R/S", "验算结果"));
  // One row per checked face. With at = 500 and ab = 1600 the mean length am is 1050; for h0 =
  // 550, ft = 1.43 and βhp = 1.0 the resistance is 0.7*1.43*1050*550 = 578 kN, to be compared with
  // Fl.
  for (const DujiPunchRow& r : rows)
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 8) + GbText(ReportFormat("%d", r.step), 8) + GbText(r.dir, 8) +
                           GbComb(r.comb, 8) + GbNum("%.1f", r.Fl, 10) + GbNum("%.2f", r.bhp, 8) + GbNum("%.2f", r.ft, 8) +
                           GbNum("%.0f", r.am, 8) + GbNum("%.0f", r.h0, 8) + GbNum("%.0f", r.at, 8) + GbNum("%.0f", r.ab, 8) +
                           GbNum("%.2f", r.rs, 8) + GbText(GbVerdict(r.rs), 10));
  std::fputc('\n', f);
}

// Punching by columns and walls standing on a footing calculated by finite elements. The two
// groups get separate tables because their terms differ, and a group without members is left out
// together with its heading.
void CDujiTxt::WriteDujiFeaPunchTable(const RunContext& run, FILE* f, const CDuji& footing) {
  std::vector<DujiBodyPunchRow> columns, walls;
  DujiBodyPunchRows(run, footing, columns, walls);
  if (!columns.empty()) {
    WriteReportLine(f, ReportFormat("%-6s%6s%8s%8s%8s%8s%6s%6s%6s%8s%8s%8s%8s%6s%6s%6s%6s%12s", "柱墙号", "Comb", "Fl",
                                    "Munb,x", "Munb,y", "um", "h0", "αsx", "αsy", "cABx", "cABy", "Isx", "Isy", "βs", "βhp",
                                    "ft", "R/S", "验算结果"));
    // Columns show the shares of the unbalanced moment. For a square critical section, c1 = c2,
    // the legend's formula gives αsx = αsy = 1-1/(1+2/3) = 0.4. The cell widths repeat those in
    // the heading format.
    for (const DujiBodyPunchRow& r : columns)
      WriteReportLine(f, PadRight(r.label, 6) + GbComb(r.comb, 6) + GbNum("%.1f", r.Fl, 8) + GbNum("%.1f", r.MunbX, 8) +
                             GbNum("%.1f", r.MunbY, 8) + GbNum("%.0f", r.um, 8) + GbNum("%.0f", r.h0, 6) + GbNum("%.2f", r.alphaX, 6) +
                             GbNum("%.2f", r.alphaY, 6) + GbNum("%.0f", r.cabX, 8) + GbNum("%.0f", r.cabY, 8) + GbNum("%.4f", r.Isx, 8) +
                             GbNum("%.4f", r.Isy, 8) + GbNum("%.2f", r.betaS, 6) + GbNum("%.2f", r.bhp, 6) + GbNum("%.2f", r.ft, 6) +
                             GbNum("%.2f", r.rs, 6) + GbText(GbVerdict(r.rs), 12));
    std::fputc('\n', f);
  }
  if (!walls.empty()) {
    WriteReportLine(f, ReportFormat("%-6s%6s%8s%8s%6s%6s%6s%6s%6s%6s%12s", "柱墙号", "Comb", "Fl", "um", "h0", "β0", "βs",
                                    "βhp", "ft", "R/S", "验算结果"));
    // Walls have no moment terms; they print β0 in place of the αs, cAB and Is columns, so the row
    // has 11 cells where a column row has 18.
    for (const DujiBodyPunchRow& r : walls)
      WriteReportLine(f, PadRight(r.label, 6) + GbComb(r.comb, 6) + GbNum("%.1f", r.Fl, 8) + GbNum("%.0f", r.um, 8) +
                             GbNum("%.0f", r.h0, 6) + GbNum("%.2f", r.beta0, 6) + GbNum("%.2f", r.betaS, 6) + GbNum("%.2f", r.bhp, 6) +
                             GbNum("%.2f", r.ft, 6) + GbNum("%.2f", r.rs, 6) + GbText(GbVerdict(r.rs), 12));
    std::fputc('\n', f);
  }
}

// Written line by line because the formula and some notes depend on the parameters. The choices
// made here have to agree with what DujiShearOf calculates, as the table prints its values without
// repeating the rule.
void CDujiTxt::WriteDujiShearLegend(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  const std::string frame = BoxBorder();
  WriteReportLine(f, frame);
  WriteReportLine(f, "*  以下输出柱(墙)与基础交界处或变阶处4个方向的受剪验算结果                       *");
  // Tested before the coefficient, so the Chongqing rule is shown whatever fJQXS holds. Its factor
  // (8-2*λ)/3 falls from 2.0 at λ = 1.0 to 1.0 at λ = 2.5, and βhs is linear: h0 = 1200 gives
  // 0.967.
  if (p.istander == 5) {
    for (const char* l : {"*  依据规范: 重庆市建筑地基基础设计规范DBJ50-047-2016第8.2.9条                   *",
        "*  验算公式: Vs <= 0.7 *(8-2*λ)/3* βhs * ft * A0                               *",
        "*  βhs：h0<=800时，取1.0；h0>=2000时，取0.9；h0值800~2000时，线性插值           *"}) WriteReportLine(f, l);
  } else if (std::fabs(p.fJQXS - 0.7) <= 0.001) {
    // Reached when the coefficient is 0.7 within 0.001; the tolerance accepts a stored value that
    // is not exactly 0.7. The height factor follows a power law here: h0 = 1200 gives
    // (800/1200)^0.25 = 0.90.
    for (const char* l : {"*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.9条                           *",
        "*  验算公式: Vs <= 0.7 * βhs * ft * A0                                          *",
        "*            βhs = (800/h0)^0.25                                                *"}) WriteReportLine(f, l);
  } else {
    // A coefficient other than 0.7 counts as a local adjustment and is printed in the formula, so
    // the reader sees the value in force, for instance 0.60.
    WriteReportLine(f, "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.9条(剪切系数依据地方规程调整）*");
    ReportPrintf(f, "  *  验算公式: Vs <= %.2f * βhs * ft * A0                                         *\n", p.fJQXS);
    WriteReportLine(f, "*            βhs = (800/h0)^0.25                                                *");
  }
  for (const char* l : {"*  STEP:     剪切面包含的台阶数目，柱墙边缘截面对应总台阶数                      *",
        "*  Direct:   受剪截面的法线方向(X+,X-,Y+,Y-)                                     *",
        "*  Comb:     最大剪力对应的组合号                                                *",
        "*  Vs:       相应于作用的基本组合时，柱与基础交接处的剪力设计值(kN)              *",
        "*  βhs:     受剪切承载力截面高度影响系数                                        *"}) WriteReportLine(f, l);
  // λ is explained just for the rule that uses it; the table adds its λ column under s.chongqing.
  if (p.istander == 5) WriteReportLine(f, "*  λ:       台阶宽度与高度之比（1.0~2.5）                                       *");
  for (const char* l : {"*  A0:       验算截面处基础的有效截面面积(mm*mm)                                 *",
        "*  h0:       截面有效高度(mm)                                                    *",
        "*  ft:       混凝土轴心抗拉强度设计值(MPa)                                       *",
        "*  Dist:     柱(墙)边缘或台阶边缘到独基边缘的距离(mm)                            *",
        "*  对一阶独基，                                                                  *",
        "*  (1) 当基础底面短边尺寸大于柱宽加两倍基础有效高度时，不验算受剪承载力          *",
        "*  (2) 当独基和柱不对中，4个方向(x+,x-,y+,y-)的Dist都>=h0时不验算受剪承载力      *",
        "*  对多阶独基，柱和台阶边缘分别判断，当各方向Dist/h0都大于1.0时不验算受剪承载力  *"}) WriteReportLine(f, l);
  // Shown when the parameter switches off the shear check of square footings, which
  // WriteDujiShearTable then reports for the footing concerned.
  if (p.nSquareCut == 0) WriteReportLine(f, "*  正方形独立基础不进行受剪验算                                                  *");
  WriteReportLine(f, "*  依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85        *");
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}

// The result can hold three parts, each with its own flag: the conditions that decide whether a
// check is needed, the statement for square footings, and the table of checked sections. They are
// printed in this order and do not exclude one another here.
void CDujiTxt::WriteDujiShearTable(const RunContext& run, FILE* f, const CDuji& footing) {
  const DujiShear s = DujiShearOf(run, footing);
  if (s.conditions) {
    WriteReportLine(f, ReportFormat("%-8s%8s%8s%8s%45s", "方向", "b", "bc", "h0", "验算结果"));
    // One line per direction. For bc = 500 and h0 = 550 the limit bc+2*h0 is 1600, so a footing
    // width of 2000 is reported as b>bc+2*h0; the two distances to the edge follow, each compared
    // with h0.
    for (int k = 0; k < 2; ++k) {
      const DujiShearCondition& c = s.cond[k];
      // Indexed by direction and side, so k = 1 and j = 0 give y+. The flags in c.far must be in
      // the same order, positive side first.
      const char* side[2][2] = {{"x+", "x-"}, {"y+", "y-"}};
      std::string line = PadRight(k == 0 ? "x" : "y", 8) + GbNum("%.0f", c.b, 8) + GbNum("%.0f", c.bc, 8) + GbNum("%.0f", c.h0, 8) +
                         GbText(c.wide ? "b>bc+2*h0" : "b<bc+2*h0", 15);
      for (int j = 0; j < 2; ++j)
        line += GbText(ReportFormat(c.far[j] ? "Dist[%s]>h0" : "Dist[%s]<=h0", side[k][j]), 15);
      WriteReportLine(f, line);
    }
    std::fputc('\n', f);
  }
  if (s.squareLines) {
    WriteReportLine(f, "验算条件判断: 正方形独立基础不进行受剪验算");
    WriteReportLine(f, ReportFormat("bx=%.0f", s.bx));
    WriteReportLine(f, ReportFormat("by=%.0f", s.by));
    std::fputc('\n', f);
  }
  // No table flag means the conditions or the square footing statement above were the whole
  // result.
  if (!s.table) return;
  // The λ heading is put in under the same flag as the λ cell of the rows; both must change
  // together or the columns after βhs no longer match.
  WriteReportLine(f, ReportFormat("%-8s%8s%8s%8s%10s%8s", "截面号", "STEP", "Direct", "Comb", "Vs", "βhs") +
                         (s.chongqing ? ReportFormat("%8s", "λ") : std::string()) +
                         ReportFormat("%10s%8s%8s%10s%8s%10s", "A0", "h0", "ft", "Dist/h0", "R/S", "验算结果"));
  // Collects the reasons for skipped sections while the table is written, so that they appear
  // below it and do not break up the rows.
  std::vector<std::string> skipped;
  // A skipped section keeps its row with force, area and Dist/h0, but shows a dash for R/S and the
  // text that no check is required, so the reader can see the values behind that decision.
  for (const DujiShearRow& r : s.rows) {
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 8) + GbText(ReportFormat("%d", r.step), 8) + GbText(r.dir, 8) +
                           GbComb(r.comb, 8) + GbNum("%.1f", r.Vs, 10) + GbNum("%.2f", r.bhs, 8) +
                           (s.chongqing ? GbNum("%.2f", r.lambda, 8) : std::string()) + GbNum("%.0f", r.A0, 10) +
                           GbNum("%.0f", r.h0, 8) + GbNum("%.2f", r.ft, 8) + GbNum("%.2f", r.distH0, 10) +
                           (r.skip != 0 ? GbText("-", 8) + GbText("不需验算", 10) : GbNum("%.2f", r.rs, 8) + GbText(GbVerdict(r.rs), 10)));
    if (r.skip != 0) skipped.push_back(DujiShearNotRequiredNote(r, false));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// The resistance 1.35*βc*βl*fc*Aln with βc = 1.0, Ab/Al = 9, hence βl = 3, fc = 14.3 and Aln =
// 250000 is 14479 kN. The three ranges of R/S described here correspond to the three verdict texts
// in WriteDujiCompressTable.
void CDujiTxt::WriteDujiCompressLegend(FILE* f) { GbBox(f, {"*  以下输出独立基础局部受压验算结果                                              *",
        "*  依据规范:  混凝土结构设计规范GB500010-2010第6.6.1条                           *",
        "*  验算公式:  Fl <= 1.35 * βc * βl * fc * Aln                                  *",
        "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等    *",
        "*             1.0<=R/S<1.6时需配间接钢筋                                         *",
        "*             R/S>=1.6表示按素混凝土验算就可以满足规范要求                       *",
        "*             βl = sqrt(Ab/Al)                                                  *",
        "*  Comb:      最大压力对应的组合号                                               *",
        "*  Fl:        压力设计值(kN)                                                     *",
        "*  βc:       混凝土强度影响系数                                                 *",
        "*  βl:       混凝土局部受压时的强度提高系数                                     *",
        "*  fc:        混凝土轴心抗压强度设计值(MPa)                                      *",
        "*  Aln:       局部受压净面积(mm*mm)                                              *",
        "*  Ab:        局部受压计算底面积(mm*mm)                                          *",
        "*  Al:        局部受压面积(mm*mm)                                                *",
        "*  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0         *"}); }

// At most one row, for the governing combination. If DujiCompressRowOf returns false the heading
// and the empty line remain without a row between them.
void CDujiTxt::WriteDujiCompressTable(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-6s%10s%8s%8s%8s%10s%10s%10s%8s%12s", "Comb", "Fl", "βc", "βl", "fc", "Aln", "Ab", "Al",
                                  "R/S", "验算结果"));
  DujiCompressRow r;
  if (DujiCompressRowOf(run, footing, r)) {
    // The class is taken from the row and not derived again from R/S: 0 is not satisfied, 1 needs
    // indirect reinforcement, and other values mean that plain concrete is enough.
    const char* verdict = r.verdict == 0 ? "不满足" : r.verdict == 1 ? "配间接钢筋" : "不配筋满足";
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", r.comb + 1), 6) + GbNum("%.1f", r.Fl, 10) + GbNum("%.2f", r.betaC, 8) +
                           GbNum("%.2f", r.betaL, 8) + GbNum("%.1f", r.fc, 8) + GbNum("%.0f", r.Aln, 10) + GbNum("%.0f", r.Ab, 10) +
                           GbNum("%.0f", r.Al, 10) + GbNum("%.2f", r.rs, 8) + GbText(verdict, 12));
  }
  std::fputc('\n', f);
}

// ---- bearing and settlement ----

void CDujiTxt::WriteDujiBearingLegend(const RunContext& run, FILE* f) {
  // The parameter names the code and method by which the bearing capacity is found, and each
  // branch writes the matching references and formula. The same parameter picks the heading in
  // WriteDujiBearingTable.
  const int choice = run.para.istander;
  const std::string frame = BoxBorder();
  const auto lines = [f](std::initializer_list<const char*> ls) {
    for (const char* l : ls) WriteReportLine(f, l);
  };
  // Remembers whether the chosen code calls the capacity fd, as both Shanghai variants do, or fa,
  // so that the symbol list further down uses the same letter as the formula.
  bool fd = false;
  WriteReportLine(f, frame);
  if (choice == 0 || choice == 5) {
    // Capacity from fak corrected for width and depth. With fak = 180, ηb = 0.3, ηd = 1.6, both
    // unit weights 18, b = 4 and d = 1.5 it is 180+5.4+28.8 = 214.2 kPa, and the maximum pressure
    // may reach 1.2 times that, 257 kPa. Choice 5 shares this text although it has a shear rule of
    // its own.
    lines({"*  依据规范: 建筑地基基础设计规范GB50007-2011第5.2.1条                           *",
        "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条                    *",
        "*  验算公式: 非地震组合，pk,avg <= fa，pk,max <= 1.2*fa                          *",
        "*            地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa                  *",
        "*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定             *",
        "*  计算公式: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)                           *"});
  } else if (choice == 1) {
    // Same checks as in the first branch, but the capacity comes from the shear strength of the
    // soil, with Ck in the formula, instead of a corrected fak.
    lines({"*  依据规范: 建筑地基基础设计规范GB50007-2011第5.2.1条                           *",
        "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条                    *",
        "*  验算公式: 非地震组合，pk,avg <= fa，pk,max <= 1.2*fa                          *",
        "*            地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa                  *",
        "*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定             *"});
    lines({"*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.5条确定             *",
        "*  计算公式: fa = Mb*γ*b + Md*γm*d + Mc*Ck                                     *"});
  } else if (choice == 2) {
    // First Shanghai variant: the capacity is a characteristic value divided by a partial factor.
    lines({"*  依据规范: 上海市工程建设规范DGJ08-11-2010第5.2.1条                            *",
        "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条                    *",
        "*  验算公式: 非地震组合，pk,avg <= fd，pk,max <= 1.2*fd                          *",
        "*            地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2fd*ξa                   *",
        "*  地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.2条确定              *",
        "*  计算公式: fd = fk / γR                                                       *"});
    fd = true;
  } else if (choice == 3) {
    // Second Shanghai variant: the checks are the same, the capacity is built from the three
    // bearing terms for soil weight, cohesion and depth.
    lines({"*  依据规范: 上海市工程建设规范DGJ08-11-2010第5.2.1条                            *",
        "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条                    *",
        "*  验算公式: 非地震组合，pk,avg <= fd，pk,max <= 1.2*fd                          *"});
    lines({"*            地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2*fd*ξa                  *",
        "*  地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.3条确定              *",
        "*  计算公式: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d              *"});
    fd = true;
  } else if (choice == 4) {
    // Beijing rule; its depth term starts at 1.5 m where the first branch starts at 0.5 m, so at d
    // = 1.5 m it adds nothing.
    lines({"*  依据规范: 北京地区建筑地基基础勘察设计规范DBJ01-501-2009第7.3.1条             *",
        "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条                    *"});
    lines({"*  验算公式: 非地震组合，pk,avg <= fa，pk,max <= 1.2*fa                          *",
        "*            地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa                  *"});
    lines({"*  地基承载力特征值依据DBJ01-501-2009第7.3.7条确定                               *",
        "*  计算公式: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)                           *"});
  } else {
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, frame);
  lines({"*  以下输出独立基础的平均、最大、最小基底压力(kPa)，及零压力区面积的比例         *",
        "*  pk,avg:   基底压力平均值(kPa)                                                 *",
        "*  pk,max:   基底压力最大值(kPa)                                                 *",
        "*  pk,min:   基底压力最小值(kPa)                                                 *"});
  // The types are written out because bare braces cannot be the operands of a conditional
  // expression. The flag set in the branches above decides between the fd and fa pairs.
  lines(fd ? std::initializer_list<const char*>{"*  fd:       修正后的地基承载力(kPa)                                             *",
        "*  fdE:      调整后的地基抗震承载力(kPa)                                         *"} : std::initializer_list<const char*>{"*  fa:       修正后的地基承载力(kPa)                                             *",
        "*  faE:      调整后的地基抗震承载力(kPa)                                         *"});
  lines({"*  AVG:      按平均基底压力验算是否满足                                          *",
        "*  MAX:      按最大基底压力验算是否满足                                          *",
        "*  A0/A:     按零压力区百分比验算是否满足                                        *",
        "*  E:        地震组合标记                                                        *"});
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}

// Rows of DujiBearingRows with separate verdicts for average and maximum pressure, whereas the EC2
// table joins them in one column.
void CDujiTxt::WriteDujiBearingTable(const RunContext& run, FILE* f, const CDuji& footing) {
  const int choice = run.para.istander;
  // Groups the choices as the legend does: 2 and 3 use fd, the other listed ones fa. A new value
  // of the parameter needs an entry here as well as in the legend.
  if (choice == 0 || choice == 1 || choice == 4 || choice == 5)
    WriteReportLine(f, "组合号    Pk,avg    Pk,max    Pk,min    fa(fa*ξa)       AVG       MAX        A0/A(%)");
  else if (choice == 2 || choice == 3)
    WriteReportLine(f, "组合号    Pk,avg    Pk,max    Pk,min    fd(fd*ξa)       AVG       MAX        A0/A(%)");
  // Kept in a variable, since the overturning note after the table is decided from the same rows.
  const std::vector<DujiBearingRow> rows = DujiBearingRows(run, footing);
  for (const DujiBearingRow& r : rows)
    WriteReportLine(f, GbText(r.label, 6) + GbNum("%.1f", r.avg, 10) + DujiPressCell(r, r.max, 10) + DujiPressCell(r, r.min, 10) +
                           GbNum("%.1f", r.cap, 14) + GbText(r.okAvg ? "满足" : "不满足", 10) + GbText(r.okMax ? "满足" : "不满足", 10) +
                           GbText(r.zero, 15));
  WriteDujiOverturnNote(f, DujiAnyOverturns(rows), false);
  std::fputc('\n', f);
}

void CDujiTxt::WriteDujiSettleLegend(FILE* f) { GbBox(f, {"*  以下输出独立基础中心处的沉降，按修正的分层总和法计算(s = ψ * ∑s)            *",
        "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.5条                         *",
        "*  ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)   *",
        "*  ΔZ: 计算土层的厚度(m)                                                        *",
        "*  P0:  基底附加压力(kPa)                                                        *",
        "*  E':  压缩模量当量(MPa)                                                        *",
        "*  Zn:  压缩深度(m)                                                              *",
        "*  ∑s: 分层压缩量之和(mm)                                                       *",
        "*  s:   地基最终变形量(mm)                                                       *"}); }

// Leaves early without soil data or when overturning is reported, and then prints the layer rows
// for the quasi-permanent combination.
void CDujiTxt::WriteDujiSettleSection(const RunContext& run, FILE* f, const CDuji& footing) {
  // Called for its return value, with nullptr as second argument; on 0 the line saying that no
  // settlement is calculated is written here.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  if (WriteDujiSettleOverturns(run, f, footing, false)) return;
  auto d = std::make_unique<CSettleDetail>();
  DujiSettleDetail(run, footing, *d);
  // The detail is already filled at this point, but the rows also look up the footing result under
  // quasiComb, so they are printed just for an index of 0 or more.
  if (run.quasiComb >= 0) WriteDujiSettleRows(run, f, footing, *d);
}

// Shared by the books for the Chinese codes and the Chinese EC2 book. It calculates no settlement:
// ψ, the layers and the sums come from the detail, the load and pressures above them from the
// footing and the soil.
void WriteDujiSettleRows(const RunContext& run, FILE* f, const CDuji& footing, const CSettleDetail& detail) {
  const CSettleDetail* d = &detail;
  const CDujiDef* def = footing.FindDef(run.model);
  // Area of the first step in mm*mm, or 0 when the footing has no definition.
  const double area = def != nullptr ? def->m_dS[0] * def->m_dB[0] : 0.0;
  const CDujiResult* quasi = footing.GetResult(run.quasiComb, 1);
  // Back-calculated from the average pressure: kPa times mm*mm times 1e-6 is kN. A base of 3000 by
  // 2000 mm under 150 kPa gives 6e6*150*1e-6 = 900 kN. A missing result gives 0.
  const double total = quasi != nullptr ? area * quasi->m_fPavg * 1e-6 : 0.0;
  const auto item = [f](const char* label, const std::string& value) {
    WriteReportLine(f, PadRight(label, 30) + PadRight(value, 20));
  };
  item("总荷载(kN)", ReportFormat("∑(F+G)=%.1f", total));
  item("独基底面积(m*m)", ReportFormat("AREA=%.1f", area * 1e-6));
  // Calculated anew for the base level and position of this footing, while P0 in the next row is
  // the value stored in the footing.
  item("基底上土自重压力(kPa)", ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, footing.m_dBotElev, &footing.m_pt)));
  item("基底附加压力(kPa)", ReportFormat("P0=%.1f", footing.m_dP0));
  item("沉降经验系数", ReportFormat("ψ=%.3f", d->dCoef));
  item("计算土层厚度", ReportFormat("ΔZ=%.1f", d->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  // The layer arrays run in parallel and are valid up to nLayer; layers are numbered from 1 in
  // print. With no layers the totals below follow the heading directly.
  for (int i = 0; i < d->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", d->aEs[i]), 15) +
                           PadRight(ReportFormat("%.2f", d->aH[i]), 15) + PadRight(ReportFormat("%.1f", d->aSigmaZ[i]), 15) +
                           PadRight(ReportFormat("%.4f", d->aDs[i]), 10));
  // Totals under the layer table: the blank start and the wide second cell move E', Zn and ∑s
  // towards the columns they sum up, so a change to the widths of the layer rows has to be carried
  // over here.
  WriteReportLine(f, PadRight("", 9) + PadRight(ReportFormat("E'=%.2f", d->dEsEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", d->dDepth), 29) + PadRight(ReportFormat("∑s=%.4f", d->dSumS), 14));
  // Final settlement on a line of its own, indented towards the last column. It is ψ times the sum
  // above it: ψ = 0.8 and ∑s = 25.0000 would read s=20.0000.
  WriteReportLine(f, PadRight("", 55) + PadRight(ReportFormat("s=%.4f", d->dSettle), 12));
  std::fputc('\n', f);
}
