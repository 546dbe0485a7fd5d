// Chinese calculation book of a pile cap under the Chinese codes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisGbBendTables.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisTxtCells.h"
#include "reports/dais/DaisTxtChapters.h"
#include "reports/dais/DaisReportTxt.h"
#include "model/CBaseModel.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

// Turns a resistance-to-load ratio into the verdict word. DaisCheckOk alone decides the limit, so
// the ratio tables in this part of the report share one pass criterion. DaisGbOk below is for
// results that arrive already decided as a bool.
const char* DaisGbVerdict(double rs) { return DaisCheckOk(rs) ? "满足" : "不满足"; }
const char* DaisGbOk(bool ok) { return ok ? "满足" : "不满足"; }

// Writes one "label, value" line of the basic information. The label takes 30 columns and the
// value 20 unless the caller asks for more, so a label that outgrows 30 would push its value out
// of the common column.
void DaisGbItem(FILE* f, const std::string& label, const std::string& value, int width = 20) {
  WriteReportLine(f, PadRight(label, 30) + PadRight(value, width));
}

}  // namespace

// ---- header, basic information, loads, appendix ----

void CDaisTxt::WriteHeader(FILE* f) {
  WriteHeaderBox(f, ReportTitleLine("qel-F 承台信息"));
  WriteReportTimeCN(f);
}

void CDaisTxt::WriteAllReportHeader(const RunContext& run, FILE* f) {
  // The cast to int matters because the count goes to a printf-style %d, which needs an argument
  // of exactly that type.
  DaisTxtBanner(f, std::string(29, ' ') +
                       ReportFormat("qel-F 承台计算书(共计%d个）", static_cast<int>(run.model.m_aDais.GetSize())) +
                         std::string(24, ' '));
}

void CDaisTxt::WriteAllReportCapHeader(const RunContext& run, FILE* f, const CDais& cap) {
  // The cap's number is its list position plus one, found by the same ReportListIndex call that
  // WriteDaisBasicItems uses for "CT-n". Change both together, or the banner and item 1 will name
  // the same cap differently.
  DaisTxtBanner(f, std::string(28, ' ') +
                         ReportFormat("下面输出%d号承台计算书", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1) +
                         std::string(28, ' '));
}

// Writes items 1 to 14, and WriteBasicInfo continues the numbering from 15, so adding or removing
// an item here means renumbering there. The cap's definition may be null: each use of it below has
// its own fallback, and a new item that reads the definition needs one too.
void WriteDaisBasicItems(const RunContext& run, FILE* f, const CDais& cap) {
  const CCalPara& p = run.para;
  const CDaisDef* def = cap.m_pDef;
  WriteSectionHeading(f, "一、基本信息");
  const int no = ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex);
  DaisGbItem(f, "1. 编号", ReportFormat("CT-%d", no + 1));
  DaisGbItem(f, "2. 节点号", ReportFormat("Node-%d", cap.m_nZivNode + 1));
  DaisGbItem(f, "3. 构件材料信息", "混凝土");
  DaisGbItem(f, "4. 做法", def != nullptr ? def->GetZuofaA() : "未知");
  // The polygon is in millimetres, so its area is scaled by 1e-6 to square metres. A 2000 by 3000
  // base has an area of 6000000 and prints as 6.000000.
  DaisGbItem(f, "5. 底面积(m2)", ReportFormat("%.6f", cap.m_poly.Area() * 1e-6));
  DaisGbItem(f, "6. 底标高(m)", ReportFormat("%.3f", cap.m_dBotElevat));
  DaisGbItem(f, "7. 覆土重(kPa)", ReportFormat("%.1f(自基础顶计算)", cap.GetSoilPress(run.model)));
  DaisGbItem(f, "8. 自重(kN)", ReportFormat("%.1f", cap.m_dSelfWeight));
  // The shape code carries the side count as well: 0 is a circle, 2 a rectangle, 3 or more a
  // regular polygon with that many sides, and a negative value a general polygon. So 6 prints 正6边形
  // and -5 prints 5边形. A missing definition becomes 1, which matches no case and leaves the value
  // blank.
  const int shape = def != nullptr ? def->ns : 1;
  DaisGbItem(f, "9. 承台形状", shape == 0   ? std::string("圆形")
                               : shape == 2 ? std::string("矩形")
                               : shape >= 3 ? ReportFormat("正%d边形", shape)
                               : shape < 0  ? ReportFormat("%d边形", -shape)
                                            : std::string());
  DaisGbItem(f, "10. 各阶尺寸(mm)", "");
  const std::string rule = BoxBorder(50);
  WriteReportLine(f, rule);
  WriteReportLine(f, std::string(26, ' ') + "上阶" + std::string(16, ' ') + "下阶");
  // The upper step has a thickness only when the definition has exactly two steps; otherwise its
  // cell shows "--". The lower step is m_nHeight1 and the upper m_nHeight2, the reverse of the
  // left-to-right order of the columns.
  const bool two = def != nullptr && def->nstep == 2;
  WriteReportLine(f, PadLeft("厚度", 10) + PadLeft(two ? ReportFormat("%d", def->m_nHeight2) : "--", 20) +
                         PadLeft(ReportFormat("%d", def != nullptr ? def->m_nHeight1 : 0), 20));
  // Without a definition there are no outlines, so the box closes straight after the thickness
  // row, which then shows "--" and 0.
  if (def != nullptr) {
    const gePolygon2d& up = def->m_aStep[1];
    const gePolygon2d& low = def->m_aStep[0];
    // The two outlines may have different point counts, so the loop runs to the larger one and
    // each side checks its own count before indexing. With 4 upper and 6 lower points, rows 5 and
    // 6 show "--" for the upper step.
    const int n = std::max(up.GetCount(), low.GetCount());
    for (int i = 0; i < n; ++i)
      WriteReportLine(f, PadLeft(ReportFormat("第%d点", i + 1), 10) +
                             PadLeft(i < up.GetCount() ? ReportFormat("x=%.0f,y=%.0f", up[i].x, up[i].y) : "--", 20) +
                             PadLeft(i < low.GetCount() ? ReportFormat("(%-5.0f,%5.0f)", low[i].x, low[i].y) : "--", 20));
  }
  WriteReportLine(f, rule);
  DaisGbItem(f, "11. 桩长(m)", ReportFormat("L=%.1f", cap.m_dPileLen));
  // The short circuit keeps HasPilesOfSeveralCapacities from being asked about piles that are not
  // in the model. The else branch repeats the membership test because it is reached in two cases:
  // piles present with no difference in capacity, and piles absent. The second prints -1.0 in
  // place of an average diameter.
  if (DaisPilesInModel(run.model, cap) && cap.HasPilesOfSeveralCapacities(run.model))
    DaisGbItem(f, "12. 桩径(mm)", cap.PileCapacityList(run.model));
  else
    DaisGbItem(f, "12. 桩径(mm)", ReportFormat("D=%.1f", DaisPilesInModel(run.model, cap) ? cap.GetAvgPileD(run.model) : -1.0));
  // The pile count comes from the cap's definition, not from the piles in the model, so it is
  // printed even when item 12 found none there.
  DaisGbItem(f, "13. 桩数", ReportFormat("np=%d", def != nullptr ? def->npile : 0));
  DaisGbItem(f, "14. 保护层厚度(mm)", ReportFormat("Cov=%d", p.nBHC[CCalPara::kDAIS]));
}

// Finishes the list that WriteDaisBasicItems starts. Material grades, cover and safety factor are
// the global settings for pile caps, indexed by kDAIS, so they come out the same for every cap in
// a run.
void CDaisTxt::WriteBasicInfo(const RunContext& run, FILE* f, const CDais& cap) {
  const CCalPara& p = run.para;
  WriteDaisBasicItems(run, f, cap);
  const int steel = p.nSteelLevel[CCalPara::kDAIS], grade = p.nBetonLevel[CCalPara::kDAIS];
  DaisGbItem(f, "15. 混凝土强度等级", ReportFormat("RC=%d", grade));
  DaisGbItem(f, "16. 主筋强度(N/mm2)", ReportFormat("fy=%.0f", GetRebarDesignFy(run.model.m_pCalPara, steel)));
  DaisGbItem(f, "17. 箍筋强度(N/mm2)", ReportFormat("fyv=%.0f", GetRebarDesignFy(run.model.m_pCalPara, p.nGJLevel[CCalPara::kDAIS])));
  DaisGbItem(f, "18. 结构重要性系数", ReportFormat("%.2f", p.Safety));
  // These factors are fixed text, not read from the parameters. They are the divisors named in the
  // bending, punching and shear legends: a bending resistance of 300 counts as 300 / 0.75 = 400 in
  // a seismic combination. The wider value field of 30 is used for the entries from here on.
  DaisGbItem(f, "19. 抗震承载力调整系数γRE", "受弯 0.75", 30);
  // The empty label still takes its 30 columns, which places the further factors under the first
  // one.
  for (const char* v : {"受剪 0.85", "冲切 0.85", "局部受压 1.0"}) DaisGbItem(f, "", v, 30);
  // GB 50038-2005 4.2.3: dynamic strength factors of steel by grade and of concrete.
  const char* gammaSteel = steel == 1 || steel == 2 ? "钢筋 1.50"
                           : steel == 3             ? "钢筋 1.35"
                           : steel == 7 || steel == 8 ? "钢筋 1.07"
                                                      : "钢筋 1.20";
  // Grades 1 and 2 share 1.50, grade 3 has 1.35, grades 7 and 8 share 1.07, and any other grade
  // number falls to 1.20. A newly added steel grade would therefore print 1.20 until it gets its
  // own case above.
  DaisGbItem(f, "20. 人防材料强度调整γd", gammaSteel, 30);
  // The concrete factor changes after grade 55: C55 prints 1.50 and 1.20, C60 prints 1.40 and
  // 1.12. In both cases the shear value is 0.8 times the other one.
  DaisGbItem(f, "", grade <= 55 ? "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)" : "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)", 30);
  std::fputc('\n', f);
}

void CDaisTxt::WriteLoadLegend(FILE* f) {
  // The sign rule for the moment increments is worth checking when loads are compared by hand.
  // With d = 0.5 m, Qy = 100 kN adds -50 kN-m to Mx, while Qx = 100 kN adds +50 kN-m to My.
  WriteLegendBox(f, {"以下按承台局部坐标系输出承台各工况的荷载(形心处的合力)", "N:   竖向力(kN)", "Mx:  绕x轴弯矩(kN-m)",
                     "My:  绕y轴弯矩(kN-m)", "Qx:  x向剪力(kN)", "Qy:  y向剪力(kN)", "恒载和平面恒载下的竖向力包括覆土重和自重",
                     "活载和平面活载下的轴力、弯矩、剪力都是折减后的结果",
                     "弯矩包含水平力引起的弯矩增量(ΔMx=-Qy*d，ΔMy=Qx*d，d=柱底标高-基底标高)",
                     "对于“桩承台+防水板”，承台范围内的水浮力不重复计算",
                     "水浮力：γw乘以承台在水位以下的混凝土体积，与自重取同一体积；",
                     "划分为板单元的承台按同一体积分到各单元"});
}

void CDaisTxt::WriteLoadTable(const RunContext& run, FILE* f, const CDais& cap) {
  // The title widths must match those of the value rows below, column by column, because nothing
  // else ties the two together. The same holds for the other tables built with DaisTxtLine.
  WriteReportLine(f, DaisTxtLine({{"工况", -30}, {"N", 10}, {"Mx", 10}, {"My", 10}, {"Qx", 10}, {"Qy", 10}}));
  // With fewer than 14 load cases in the model the rows are not built at all. The title line has
  // been written by then, and the closing blank line is left out.
  if (run.model.m_aLoad.GetSize() < 14) return;
  for (const DaisLoadRow& r : DaisLoadRows(run, cap))
    WriteReportLine(f, DaisTxtLine({{r.label, -30}, {DaisTxtNum("%.1f", r.N), 10}, {DaisTxtNum("%.1f", r.Mx), 10},
                                   {DaisTxtNum("%.1f", r.My), 10}, {DaisTxtNum("%.1f", r.Qx), 10}, {DaisTxtNum("%.1f", r.Qy), 10}}));
  std::fputc('\n', f);
}

void CDaisTxt::WriteFsbLoadTable(const RunContext& run, FILE* f, const CDais& cap) {
  const std::vector<DaisFsbRow> rows = DaisFsbRows(run, cap);
  // Returning before the legend means a cap without load from the waterproof slab gets neither box
  // nor titles.
  if (rows.empty()) return;
  WriteLegendBox(f, {"以下输出从防水板传递到承台的荷载"});
  WriteReportLine(f, DaisTxtLine({{"工况", -20}, {"N", 10}, {"Mx", 10}, {"My", 10}}));
  const char* names[5] = {"恒载", "活载", "水浮力(最低水位)", "水浮力(最高水位)", "人防荷载"};
  // Names and rows are paired only by index, so DaisFsbRows has to deliver its rows in the order
  // of this list, and a result that is not empty must hold at least five.
  for (int k = 0; k < 5; ++k)
    WriteReportLine(f, DaisTxtLine({{names[k], -20}, {DaisTxtNum("%.1f", rows[k].N), 10}, {DaisTxtNum("%.1f", rows[k].Mx), 10},
                                   {DaisTxtNum("%.1f", rows[k].My), 10}}));
  std::fputc('\n', f);
}

void CDaisTxt::WriteCombTableAppendix(const CBaseModel& model, FILE* f) { WriteLoadCombAppendix(model, f, "附、荷载组合表"); }

// ---- bending ----

namespace {

// Shared by the two bending legends. WriteBendLegend prints all four lines, while
// WriteFeaBendLegend replaces the first with its own clause line and picks the rest by index, so
// the order here must stay as it is.
const char* const kDaisGbClauses[] = {"依据规范：建筑桩基技术规范(JGJ94-2008)第5.9.1条，第5.9.2条",
                                      "          混凝土结构设计规范(GB50010-2010)第6.2.10条",
                                      "依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75",
                                      "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"};

// The minimum ratio is stored as a fraction and printed as a percentage: 0.0015 becomes 0.15%. The
// doubled percent sign is needed to print one.
std::string DaisGbRsMinLine(const CCalPara& p) {
  return ReportFormat("Rs,min: 最小配筋率(%.2f%%)", p.MINGJ[CCalPara::kDAIS] * 100.0);
}

std::string DaisGbTypeName(const DaisBendRow& r) {
  // GetString returns a pointer into a temporary CStringA. Copying it into the std::string within
  // the same statement is what keeps the text valid afterwards.
  std::string t = CStringA(CDaisSectBase::GetSecMType(r.type)).GetString();
  // Type 2 alone gets a sign, because only there does the face matter to the reader: (+) marks a
  // row for bottom bars and (-) one for top bars, as the finite element legend explains.
  if (r.type == 2) t += r.face != 0 ? "(-)" : "(+)";
  return t;
}

}  // namespace

// One writer serves both calculation methods and both languages. The finite element form works on
// strips one metre wide, so it drops the actual width b and heads the moment "M" instead of "+M".
void WriteDaisGbSectTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en) {
  // The angle column is shown for finite element rows and for layout class 0, the class that
  // WriteDaisGbBarTable labels by x and y. The width b follows the same flag but is also left out
  // for finite elements. Titles and rows both test these flags, so change the two places together.
  const bool rect = fea || DaisLayoutClass(cap) == 0;
  // The English title "Section No." is 11 characters long and needs the wider first column.
  const int first = en ? 12 : 6;
  std::string head = PadRight(en ? "Section No." : "截面号", first) + PadLeft("Type", 10);
  if (rect) head += PadLeft("θn", 10) + (fea ? "" : PadLeft("b", 10));
  head += DaisTxtLine({{"b0", 10}, {"h0", 10}, {fea ? "M" : "+M", 10}, {"Comb", 10}, {"As'", 10}, {"Rs'(%)", 10},
                      {"As,min", 10}, {"Rs,min(%)", 12}});
  WriteReportLine(f, head);
  // Sections are numbered from 1 in the order DaisBendRows returns them. The bar table quotes its
  // controlling section as "No.n" too, so sorting or filtering rows here would break that
  // reference.
  int i = 0;
  for (const DaisBendRow& r : DaisBendRows(run, cap, fea)) {
    std::string line = PadRight(ReportFormat("No.%d", ++i), first) + PadLeft(DaisGbTypeName(r), 10);
    if (rect) line += PadLeft(DaisTxtNum("%.0f", r.theta), 10) + (fea ? "" : PadLeft(DaisTxtNum("%.0f", r.b), 10));
    line += DaisTxtLine({{DaisTxtNum("%.0f", r.b0), 10}, {DaisTxtNum("%.0f", r.h0), 10}, {DaisTxtNum("%.1f", r.M), 10},
                        {DaisTxtComb(r.comb), 10}, {DaisTxtNum("%.1f", r.As), 10}, {DaisTxtNum("%.4f", r.Rs), 10},
                        {DaisTxtNum("%.1f", r.AsMin), 10}, {DaisTxtNum("%.4f", r.RsMin), 12}});
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

// Prints the governing reinforcement for each direction. The area, the ratios and the over-limit
// flag are taken from DaisBarRows as they are; the choice made here is how to name the direction.
void WriteDaisGbBarTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en) {
  const int cls = DaisLayoutClass(cap);
  const std::vector<DaisBarRow> rows = DaisBarRows(run, cap, fea);
  // No rows means no title line either, only the blank line that separates this table from the
  // next.
  if (rows.empty()) {
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, DaisTxtLine({{en ? "Direction" : "配筋方向", -10}, {en ? "Section" : "控制截面", 10}, {"As", 10},
                                  {"Rs(%)", 10}, {"Rs1(%)", 10}, {"Rs1>Rs,max", 15}}));
  for (const DaisBarRow& r : rows) {
    // What r.dir means depends on the method and the layout. Finite element rows use 0 to 3 for x
    // bottom, y bottom, x top and y top, in both languages. Class 1 is the equilateral triangle,
    // whose bars are equal in all three directions, so dir is ignored. Class 2 uses 0 for the legs
    // and otherwise the base. The remaining layouts use 0 for x and otherwise y.
    const char* label = fea        ? (r.dir == 0 ? "x_bot" : r.dir == 1 ? "y_bot" : r.dir == 2 ? "x_top" : "y_top")
                        : cls == 1 ? (en ? "Equilateral" : "等边")
                        : cls == 2 ? (r.dir == 0 ? (en ? "Waist" : "腰") : (en ? "Bottom" : "底"))
                                   : (r.dir == 0 ? (en ? "x" : "x向") : (en ? "y" : "y向"));
    WriteReportLine(f, DaisTxtLine({{label, -10}, {ReportFormat("No.%d", r.section), 10}, {DaisTxtNum("%.1f", r.As), 10},
                                   {DaisTxtNum("%.4f", r.Rs), 10}, {DaisTxtNum("%.4f", r.Rs1), 10}, {r.over ? "YES" : "NO", 15}}));
  }
  std::fputc('\n', f);
}

namespace {

// Prints the first two or all four moments of each combination. The values in r.m must be ordered
// Mx(+), My(+), Mx(-), My(-), since the titles are fixed strings and the loop simply takes the
// leading ones. Those strings are spaced for a first column of 6 and value columns of 10.
void DaisGbMomentTable(const RunContext& run, FILE* f, const CDais& cap, int columns) {
  WriteReportLine(f, columns == 4 ? "组合号     Mx(+)     My(+)     Mx(-)     My(-)" : "组合号     Mx(+)     My(+)");
  for (const DaisMomentRow& r : DaisMomentRows(run, cap)) {
    std::string line = PadRight(DaisTxtComb(r.comb), 6);
    for (int k = 0; k < columns; ++k) line += PadLeft(DaisTxtNum("%.1f", r.m[k]), 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

}  // namespace

void CDaisTxt::WriteBendLegend(const RunContext& run, FILE* f) {
  // The formulas are text for the reader and must be kept in step with the calculation behind
  // DaisBendRows. As an example, a 1000 mm section with 50 mm cover has h0 = 1000 - 50 - 10 = 940
  // mm. With M = 540 kN-m and fy = 360, As' = 540000000 / (0.9 * 360 * 940), about 1773 mm2.
  DaisTxtBox(f, {kDaisGbClauses[0], kDaisGbClauses[1], kDaisGbClauses[2], kDaisGbClauses[3], "-",
                "以下输出承台板正截面配筋设计信息", "Type:   截面类型，COL表示截面在柱墙根部，STEP表示截面在变阶处",
                "        TRI表示等边三角形承台按三向均匀配筋",
                "        TRI_1,TRI_2表示等腰三角形承台按两腰方向和底边方向分别计算配筋", "θn:    截面法向与x轴的夹角(度)",
                "b:      实际宽度(mm)", "b0:     计算宽度(mm)", "h0:     有效高度(mm)，按 [ 截面高度-保护层厚度-10mm ] 计算",
                "+M:     正弯矩设计值(kN-m)，板底受拉为正", "Comb:   设计弯矩对应的组合号",
                "As':    计算配筋面积(mm*mm)，按As'=M/(0.9*fy*h0)计算", "Rs':    计算配筋率(%)，按As'/(b0*h0)计算",
                "As,min: 构造配筋面积(mm*mm)，按As,min=Rs,min*b0*h计算", DaisGbRsMinLine(run.para)});
}
void CDaisTxt::WriteDaisSectTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbSectTable(run, f, cap, false, false); }
void CDaisTxt::WriteFinalRebarLegend(FILE* f) {
  // Rs is based on the full depth h, whereas Rs' in the section table uses h0, so the two
  // percentages differ even for the same area. Because As,min also uses h, a section governed by
  // the minimum shows exactly Rs = Rs,min. As is per metre: an area of 3000 mm2 over b = 2 m gives
  // 1500.
  WriteLegendBox(f, {"以下输出按计算、构造取大的配筋量", "矩形承台，按x向和y向正交配筋", "等边三角形承台，按三向均匀配筋",
                     "等腰三角形承台，按三向不均匀配筋，两腰方向和底边方向分别输出",
                     "As:     每延米的底筋面积(mm*mm/m)，按控制截面确定，As=max(As',Asmin)/b",
                     "Rs:     底筋配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*h)", "Rs1:    一阶配筋率(%)，用于验算是否超筋",
                     "Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求"});
}
void CDaisTxt::WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbBarTable(run, f, cap, false, false); }
void CDaisTxt::WriteMomentLegend(FILE* f) {
  // Mx here is the moment about y, named after the x bars it serves. In WriteLoadLegend, Mx is the
  // moment about the x axis. Values from the two tables must not be compared by name.
  WriteLegendBox(f, {"以下按局部坐标系输出承台底板各基本组合下的弯矩", "Mx(+):     绕y向正弯矩设计值(kN-m/m)，用于计算x向底筋面积",
                     "My(+):     绕x向正弯矩设计值(kN-m/m)，用于计算y向底筋面积"});
}
void CDaisTxt::WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap) { DaisGbMomentTable(run, f, cap, 2); }
void CDaisTxt::WriteFeaBendLegend(const RunContext& run, FILE* f) {
  DaisTxtBox(f, {"依据规范：建筑桩基技术规范(JGJ94-2008)第5.9.1条，第5.9.3条", kDaisGbClauses[1], kDaisGbClauses[2],
                kDaisGbClauses[3], "-", "以下输出承台顶、底正截面配筋设计信息(按有限元方法计算的承台)",
                "Type:   截面类型，FEA表示按每延米板带计算 (+)用于计算底筋 (-)用于计算顶筋",
                "θn:    截面法向与x轴的夹角(度)，x为局部坐标系", "b0:     计算宽度(mm)，取1000mm",
                "h0:     有效高度(mm)，按 [ 截面高度-保护层厚度-10mm ] 计算", "M:      弯矩设计值(kN-m/m)，取有限元计算的结果",
                "Comb:   设计弯矩对应的组合号", "As':    每延米的计算配筋面积(mm*mm/m)", "Rs':    计算配筋率(%)，按As'/(b0*h0)计算",
                "As,min: 构造配筋面积(mm*mm)，按As,min=Rs,min*b0*h计算", DaisGbRsMinLine(run.para)});
}
void CDaisTxt::WriteFeaBendSectTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbSectTable(run, f, cap, true, false); }
void CDaisTxt::WriteFeaFinalRebarLegend(FILE* f) {
  // Here the area is divided by b0, not b. With a strip of 1000 mm this division is by one metre,
  // so the per-metre area equals the area of the strip.
  WriteLegendBox(f, {"以下输出按计算、构造取大的配筋量", "As:     每延米的底筋面积(mm*mm/m)，按控制截面确定，As=max(As',Asmin)/b0",
                     "Rs:     配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*h)", "Rs1:    一阶配筋率(%)，用于验算是否超筋",
                     "Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求"});
}
void CDaisTxt::WriteFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbBarTable(run, f, cap, true, false); }
void CDaisTxt::WriteFeaMomentLegend(FILE* f) {
  WriteLegendBox(f, {"以下按局部坐标系输出承台板各基本组合下的弯矩", "Mx(+):     绕Y向正弯矩设计值(kN-m/m)，用于计算x向底筋面积",
                     "My(+):     绕X向正弯矩设计值(kN-m/m)，用于计算y向底筋面积",
                     "Mx(-):     绕Y向负弯矩设计值(kN-m/m)，用于计算x向顶筋面积",
                     "My(-):     绕X向负弯矩设计值(kN-m/m)，用于计算y向顶筋面积"});
}
void CDaisTxt::WriteFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap) { DaisGbMomentTable(run, f, cap, 4); }

// ---- punching and shear ----

namespace {

// Prints column and wall punching in its general form, with one β0 and one perimeter um per row.
// WriteColumnPunchTable and WriteColumnPunchRecalcTable both end up here. An empty list prints
// nothing, not even a blank line.
void DaisGbRecalcRows(FILE* f, const std::vector<DaisRecalcRow>& rows) {
  if (rows.empty()) return;
  WriteReportLine(f, DaisTxtLine({{"柱墙号", -6}, {"Comb", 8}, {"FL", 10}, {"βhp", 8}, {"β0", 8}, {"um", 8}, {"ft", 8},
                                 {"h0", 8}, {"R/S", 8}, {"验算结果", 12}}));
  std::vector<std::string> skipped;
  for (const DaisRecalcRow& r : rows) {
    // These kind codes are not those of WriteColumnPunchTable: 0 is a column here but the step
    // there, where a column is 1. Code 2 is a wall in both, and the other codes stand for a
    // combined wall.
    const std::string name = r.kind == 0   ? ReportFormat("Z-%d", r.index + 1)
                             : r.kind == 2 ? ReportFormat("W-%d", r.index + 1)
                                           : std::string("组合墙");
    WriteReportLine(f, DaisTxtLine({{name, -6}, {DaisTxtComb(r.comb), 8}, {DaisTxtNum("%.1f", r.Fl), 10}, {DaisTxtNum("%.2f", r.bhp), 8},
                                   {DaisTxtNum("%.2f", r.beta0), 8}, {DaisTxtNum("%.0f", r.um), 8}, {DaisTxtNum("%.2f", r.ft), 8},
                                   {DaisTxtNum("%.0f", r.h0), 8}, {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 8},
                                   {r.required ? std::string(DaisGbVerdict(r.rs)) : std::string("不需验算"), 12}}));
    // Bodies that need no check keep their row, with "-" for the ratio, and the reason is held
    // back until after the table so that it does not split the rows.
    if (!r.required) skipped.push_back(DaisBodyNotRequiredNote(name, false, "Fl", false));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

void CDaisTxt::WriteColumnPunchLegend(FILE* f) {
  DaisTxtBox(f, {"以下输出承台的柱(墙)冲切验算结果", "单柱矩形承台，依据建筑桩基技术规范(JGJ94-2008)第5.9.7条执行",
                "单柱矩形独立承台，柱冲切和上阶对下阶的冲切，分别按下式验算:",
                "Fl <= 2 * [β0x * (bc + a0y) + β0y * (hc + a0x)] * βhp * ft * h0",
                "Fl <= 2 * [β1x * (b1 + a1y) + β1y * (h1 + a1x)] * βhp * ft * h0",
                "COLM:  Z-*表示柱编号，W-*表示墙编号，STEP表示上阶对下阶的冲切", "Comb:  最不利冲切力对应的组合号",
                "其他变量意义参见相应规范条文", "多柱(墙)或非矩形承台，依据建筑桩基技术规范JGJ94-2008第5.9.7条执行",
                "Fl <= βhp*β0*um*ft*h0", "β0 = 0.84/(λ+0.2)", "FL:   荷载效应基本组合下的冲切力设计值", "βhp: 截面高度影响系数",
                "β0:  柱(墙)冲切系数", "um:   冲切破坏锥体一半有效高度处的周长", "λ:   冲跨比",
                "对于不对称冲切破坏锥，需按各方向分别计算冲跨比λ和柱(墙冲切系数)β0", "β0 = ∑(umi*β0i)/∑umi",
                "单桩、两桩承台，不验算柱冲切", "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85"});
}

// The state returned by DaisColumnPunchRows selects one of four outputs: the general table, a note
// that punching is ruled out by the cone, a note that no punching mode can form, or the table for
// rectangular caps. The first three return early, so code added at the end runs only for the last.
void CDaisTxt::WriteColumnPunchTable(const RunContext& run, FILE* f, const CDais& cap) {
  const DaisColumnPunch p = DaisColumnPunchRows(run, cap);
  if (p.state == kDaisPunchRecalc) return DaisGbRecalcRows(f, p.recalc);
  if (p.state == kDaisPunchInCone) {
    WriteReportLine(f, DaisPunchInConeNote(run.para, p.h0, false));
    std::fputc('\n', f);
    return;
  }
  if (p.state == kDaisPunchNoMode) {
    WriteReportLine(f, "按冲切角介于45~76度判断，该承台不会形成柱(墙)冲切破坏模式");
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, DaisTxtLine({{"COLM", -12}, {"Comb", 6}, {"Fl", 10}, {"βx", 6}, {"βy", 6}, {"b", 6}, {"h", 6}, {"ax", 6},
                                 {"ay", 6}, {"βhp", 6}, {"ft", 6}, {"h0", 6}, {"F", 10}, {"∑Qi", 10}, {"λx", 6}, {"λy", 6},
                                 {"R/S", 6}, {"验算结果", 10}}));
  std::vector<std::string> skipped;
  for (const DaisColPunchRow& r : p.rows) {
    // Kind 0 is the upper step punching through the lower one, which has no index. Columns and
    // walls store an index from 0 and print it from 1.
    const std::string name = r.kind == 0   ? std::string("STEP")
                             : r.kind == 1 ? ReportFormat("Z-%d", r.index + 1)
                             : r.kind == 2 ? ReportFormat("W-%d", r.index + 1)
                                           : std::string("组合墙(柱)");
    WriteReportLine(f, DaisTxtLine({{name, -12}, {DaisTxtComb(r.comb), 6}, {DaisTxtNum("%.1f", r.Fl), 10}, {DaisTxtNum("%.2f", r.bx), 6},
                                   {DaisTxtNum("%.2f", r.by), 6}, {DaisTxtNum("%.0f", r.b), 6}, {DaisTxtNum("%.0f", r.h), 6},
                                   {DaisTxtNum("%.0f", r.ax), 6}, {DaisTxtNum("%.0f", r.ay), 6}, {DaisTxtNum("%.2f", r.bhp), 6},
                                   {DaisTxtNum("%.2f", r.ft), 6}, {DaisTxtNum("%.0f", r.h0), 6}, {DaisTxtNum("%.1f", r.F), 10},
                                   {DaisTxtNum("%.1f", r.sumQ), 10}, {DaisTxtNum("%.2f", r.lx), 6}, {DaisTxtNum("%.2f", r.ly), 6},
                                   {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 6},
                                   {r.required ? std::string(DaisGbVerdict(r.rs)) : std::string("不需验算"), 10}}));
    if (!r.required) skipped.push_back(DaisPunchNotRequiredNote(run.para, name, r, false));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
  // A rectangular cap can carry general rows as well, and they follow its own table.
  // DaisGbRecalcRows already ends a table that has rows with a blank line, so this adds a second
  // one; when it has no rows, this is the only one.
  if (p.recalcAfter) {
    DaisGbRecalcRows(f, p.recalc);
    std::fputc('\n', f);
  }
}

// Goes straight to the general rows and ignores the state that WriteColumnPunchTable branches on.
void CDaisTxt::WriteColumnPunchRecalcTable(const RunContext& run, FILE* f, const CDais& cap) { DaisGbRecalcRows(f, DaisRecalcPunchRows(run, cap, false)); }

void CDaisTxt::WriteCornerPunchLegend(FILE* f) {
  DaisTxtBox(f, {"以下输出承台的桩冲切验算结果(不包括冲切破坏锥体范围内的桩)", "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.9.8条",
                "(1)四桩以上(含四桩)承台，角桩冲切验算公式", "   Nl<=[β1x*(c2+a1y/2)+β1y*(c1+a1x/2)]*βhp*ft*h0",
                "   β1x=0.56/(λ1x+0.2)", "   β1y=0.56/(λ1y+0.2)", "   当锥形承台角桩冲切按斜坡全面积计算时，验算公式为：",
                "   Nl<=(β1x*A1x +β1y*A1y)*βhp*ft", "   A1x,A1y为斜坡全面积", "(2)三桩“三角形”承台，底部角桩冲切验算公式",
                "   Nl<=β11*(2*c1+a11)*βhp*tan(θ1/2)*ft*h0", "   β11=0.56/(λ11+0.2)", "(3)三桩“三角形”承台，顶部角桩冲切验算公式",
                "   Nl<=β12*(2*c2+a12)*βhp*tan(θ2/2)*ft*h0", "   β12=0.56/(λ12+0.2)", "(4)多柱(墙)承台，内部基桩受冲切承载力验算公式",
                "   Nl<=2.8*(bp+h0)*βhp*ft*h0", "各变量意义参见相应规范条文", "单桩、两桩承台，不验算桩冲切",
                "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85"});
}

// Corner-pile punching tables of both languages: the same rows, the language's titles and words.
void WriteDaisCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // A single result feeds up to four tables: corner piles of caps with four or more piles, bottom
  // and top corners of triangular three-pile caps, and piles under caps with several bodies. Each
  // list is tested by itself, so the order below is only the order of printing.
  const DaisCornerPunch p = DaisCornerPunchRows(run, cap);
  const char* pile = en ? "Pile No." : "桩号";
  // Both languages apply the same DaisCheckOk limit and differ only in the words, so a pile cannot
  // pass in one report and fail in the other.
  const auto verdict = [en](double rs) { return en ? (DaisCheckOk(rs) ? "OK" : "NO") : DaisGbVerdict(rs); };
  if (!p.multi.empty()) {
    WriteReportLine(f, en ? "Punching test result:"
                       : p.slope ? "四桩以上(含四桩)承台，角桩冲切验算结果(锥形承台按斜坡面的总面积计算):"
                                 : "四桩以上(含四桩)承台，角桩冲切验算结果:");
    std::string head = DaisTxtLine({{pile, -8}, {"Comb", 6}, {"Nl", 10}, {"a1x", 6}, {"a1y", 6}, {"c1", 6}, {"c2", 6}});
    // The two slope areas appear only when the tapered cap is checked on its full slope area. The
    // title and the rows test the same p.slope, and the columns after them shift by 20 if just one
    // is changed.
    if (p.slope) head += DaisTxtLine({{"A1x", 10}, {"A1y", 10}});
    head += DaisTxtLine({{"β1x", 6}, {"β1y", 6}, {"βhp", 6}, {"ft", 6}, {"h0", 8}, {"λ1x", 6}, {"λ1y", 6}, {"R/S", 6},
                        {en ? "Result" : "验算结果", 10}});
    WriteReportLine(f, head);
    for (const DaisCornerRow& r : p.multi) {
      std::string line = DaisTxtLine({{ReportFormat("ZH-%d", r.pile + 1), -8}, {DaisTxtComb(r.comb), 6}, {DaisTxtNum("%.1f", r.Nl), 10},
                                     {DaisTxtNum("%.0f", r.a1x), 6}, {DaisTxtNum("%.0f", r.a1y), 6}, {DaisTxtNum("%.0f", r.c1), 6},
                                     {DaisTxtNum("%.0f", r.c2), 6}});
      if (p.slope) line += DaisTxtLine({{DaisTxtNum("%.0f", r.A1x), 10}, {DaisTxtNum("%.0f", r.A1y), 10}});
      line += DaisTxtLine({{DaisTxtNum("%.2f", r.b1x), 6}, {DaisTxtNum("%.2f", r.b1y), 6}, {DaisTxtNum("%.2f", r.bhp), 6},
                          {DaisTxtNum("%.2f", r.ft), 6}, {DaisTxtNum("%.0f", r.h0), 8}, {DaisTxtNum("%.2f", r.l1x), 6},
                          {DaisTxtNum("%.2f", r.l1y), 6}, {DaisTxtNum("%.2f", r.rs), 6}, {verdict(r.rs), 10}});
      WriteReportLine(f, line);
    }
    std::fputc('\n', f);
  }
  // Bottom and top corners share one row type; only the symbols differ, with index 1 at the bottom
  // and 2 at the top (c1, a11, θ1 against c2, a12, θ2). An empty list returns before anything is
  // written.
  const auto tri = [&](const std::vector<DaisTriRow>& rows, bool top) {
    if (rows.empty()) return;
    WriteReportLine(f, en ? (top ? "Test result of top pile:" : "Test result of bottom pile:")
                          : (top ? "三桩“三角形”承台，顶部角桩冲切验算结果:" : "三桩“三角形”承台，底部角桩冲切验算结果:"));
    WriteReportLine(f, DaisTxtLine({{pile, -8}, {"Comb", 6}, {"Nl", 10}, {top ? "a12" : "a11", 6}, {top ? "c2" : "c1", 6},
                                   {top ? "β12" : "β11", 6}, {top ? "θ2" : "θ1", 6}, {"βhp", 6}, {"ft", 6}, {"h0", 6},
                                   {top ? "λ12" : "λ11", 6}, {"R/S", 6}, {en ? "Result" : "验算结果", 10}}));
    for (const DaisTriRow& r : rows)
      WriteReportLine(f, DaisTxtLine({{ReportFormat("ZH-%d", r.pile + 1), -8}, {DaisTxtComb(r.comb), 6}, {DaisTxtNum("%.1f", r.Nl), 10},
                                     {DaisTxtNum("%.0f", r.a), 6}, {DaisTxtNum("%.0f", r.c), 6}, {DaisTxtNum("%.2f", r.beta), 6},
                                     {DaisTxtNum("%.0f", r.theta), 6}, {DaisTxtNum("%.2f", r.bhp), 6}, {DaisTxtNum("%.2f", r.ft), 6},
                                     {DaisTxtNum("%.0f", r.h0), 6}, {DaisTxtNum("%.2f", r.lambda), 6}, {DaisTxtNum("%.2f", r.rs), 6},
                                     {verdict(r.rs), 10}}));
    // The apex note belongs to the top corner only, and it is written before the blank line so
    // that it stays attached to its table.
    if (top) DaisTxtApexNote(f, en);
    std::fputc('\n', f);
  };
  tri(p.bottom, false);
  tri(p.top, true);
  // The per-pile table is for recalculated caps that have at least one column or wall; otherwise
  // the output ends with the tables above.
  if (!p.recalc || !p.anyBody) return;
  // In the Chinese report an empty pile list gets a sentence saying that the piles lie under the
  // columns or walls. The English report goes on and prints the titles without rows.
  if (!en && p.piles.empty()) {
    std::fputs("  桩都在柱(墙)下，该承台不需要验算角桩冲切。\n\n", f);
    return;
  }
  const int first = en ? 8 : 6;
  WriteReportLine(f, DaisTxtLine({{en ? "Pile No." : "桩编号", -first}, {"Comb", 6}, {"Nl", 8}, {"bp", 8}, {"βhp", 6}, {"ft", 6},
                                 {"h0", 6}, {"RS", 6}, {en ? "Result" : "验算结果", 12}}));
  std::vector<std::string> skipped;
  for (const DaisRecalcRow& r : p.piles) {
    // This table shows the bare pile number, while the note collected below names the same pile as
    // ZH-n. Both add one to the stored index.
    WriteReportLine(f, DaisTxtLine({{ReportFormat("%d", r.index + 1), -first}, {DaisTxtComb(r.comb), 6}, {DaisTxtNum("%.1f", r.Fl), 8},
                                   {DaisTxtNum("%.1f", r.bp), 8}, {DaisTxtNum("%.2f", r.bhp), 6}, {DaisTxtNum("%.2f", r.ft), 6},
                                   {DaisTxtNum("%.0f", r.h0), 6}, {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 6},
                                   {r.required ? std::string(verdict(r.rs)) : std::string(en ? "Not required" : "不需验算"), !r.required && en ? 14 : 12}}));
    if (!r.required) skipped.push_back(DaisBodyNotRequiredNote(ReportFormat("ZH-%d", r.index + 1), true, "Nl", en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  // The Chinese table is followed by two line ends and the English one by a single one.
  std::fputs(en ? "\n" : "\n\n", f);
}

void CDaisTxt::WriteCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisCornerPunchTables(run, f, cap, false); }

void CDaisTxt::WriteShearLegend(FILE* f) {
  // For a feel of the two factors: λ = 0.75 gives α = 1.75 / 1.75 = 1.00, and h0 = 1600 gives βhs
  // = 0.5^0.25, about 0.84. For complex caps V is a shear per metre of width, so it is not
  // comparable with the total shear of a column section.
  DaisTxtBox(f, {"以下输出承台受剪验算结果", "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.9.10条", "验算公式: V <=βhs * α * ft * b0 * h0",
                "          α=1.75/(λ+1)", "          βhs=(800/h0)^0.25", "变量意义参见相应规范条文",
                "依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85",
                "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整", "-", "各符号含义如下",
                "Type:   COL-柱墙根部断面 STEP-变阶处的断面 FEA-复杂承台按每延米板带计算", "θn:    正截面法向与x轴的夹角(度)",
                "Comb:   设计剪力对应的组合号", "V(Vs):  剪力设计值(kN)，多柱（墙）复杂承台Vs按每延米剪力计算(kN/m)",
                "βhs:   受剪承载力截面高度影响系数", "ft:     混凝土轴心抗拉强度设计值(MPa)", "b0(bw): 承台计算截面的计算宽度(mm)",
                "h0:     承台计算截面的有效高度(mm)", "λ:     计算截面的剪跨比", "R/S:    受剪验算安全系数"});
}

void CDaisTxt::WriteShearTable(const RunContext& run, FILE* f, const CDais& cap) {
  std::vector<DaisShearRow> rows;
  // The return value, not an empty list, tells that no shear check applies because the piles lie
  // within the columns or walls. In that case one sentence replaces the whole table.
  if (!DaisShearRows(run, cap, rows)) {
    std::fputs("  桩都在一体化的柱、墙范围内，不验算剪切。\n\n", f);
    return;
  }
  WriteReportLine(f, DaisTxtLine({{"截面号", -8}, {"Type", 6}, {"θn", 8}, {"Comb", 8}, {"V(Vs)", 10}, {"βhs", 8}, {"α", 8},
                                 {"ft", 8}, {"b0(bw)", 10}, {"h0", 8}, {"λ", 8}, {"R/S", 8}, {"验算结果", 10}}));
  std::vector<std::string> skipped;
  for (const DaisShearRow& r : rows) {
    // The CStringA temporary lives until the end of this full statement, so its pointer stays
    // valid while the line is put together. Moving the pointer into a variable declared beforehand
    // would leave it dangling.
    WriteReportLine(f, DaisTxtLine({{ReportFormat("No.%d", r.no), -8}, {CStringA(CDaisSectBase::GetSecQType(r.type)).GetString(), 6},
                                   {DaisTxtNum("%.0f", r.theta), 8}, {DaisTxtComb(r.comb), 8}, {DaisTxtNum("%.1f", r.V), 10},
                                   {DaisTxtNum("%.2f", r.bhs), 8}, {DaisTxtNum("%.2f", r.alpha), 8}, {DaisTxtNum("%.2f", r.ft), 8},
                                   {DaisTxtNum("%.0f", r.b0), 10}, {DaisTxtNum("%.0f", r.h0), 8}, {DaisTxtNum("%.2f", r.lambda), 8},
                                   {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 8},
                                   {r.required ? std::string(DaisGbVerdict(r.rs)) : std::string("不需验算"), 10}}));
    if (!r.required) skipped.push_back(DaisShearNotRequiredNote(r, false));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// ---- local compression, soil bearing, pile capacity ----

void CDaisTxt::WriteLocalCompressionLegend(FILE* f) {
  // A worked case: Al = Aln = 250000 mm2 and Ab = 2250000 mm2 give βl = sqrt(9) = 3. With βc = 1
  // and fc = 14.3 the resistance is 1.35 * 3 * 14.3 * 250000 N, about 14479 kN. Under Nl = 10000
  // kN the ratio is 1.45, which lies between 1.0 and 1.6 and so calls for indirect reinforcement.
  DaisTxtBox(f, {"以下输出桩承台局部受压验算结果", "依据规范:  混凝土结构设计规范GB500010-2010第6.6.1条",
                "验算公式:  Fl <= 1.35 * βc * βl * fc * Aln", "           R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等",
                "           1.0<=R/S<1.6时需配间接钢筋", "           R/S>=1.6表示按素混凝土验算就可以满足规范要求",
                "           βl = sqrt(Ab/Al)", "Member:    Z-*表示柱，W-*表示墙，ZH-*表示桩", "Comb:      最大压力对应的组合号",
                "Nl:        压力设计值(kN)", "βc:       混凝土强度影响系数", "βl:       混凝土局部受压时的强度提高系数",
                "fc:        混凝土轴心抗压强度设计值(MPa)", "Aln:       局部受压净面积(mm*mm)", "Ab:        局部受压计算底面积(mm*mm)",
                "Al:        局部受压面积(mm*mm)", "当承台板的混凝土强度等级大于柱和桩的混凝土强度等级，无需验算，R/S取50.0"});
}

void WriteDaisCompressTableGB(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, DaisTxtLine({{"Member", -6}, {"Comb", 6}, {en ? "Fl" : "Nl", 10}, {"βc", 6}, {"βl", 6}, {"fc", 6},
                                 {"Aln", 10}, {"Ab", 10}, {"Al", 10}, {"R/S", 8}, {en ? "Result" : "验算结果", 12}}));
  std::vector<std::string> skipped;
  for (const DaisCompressRow& r : DaisCompressRows(run, cap)) {
    // "Not required" is decided from the force and the ratio and takes precedence over r.verdict.
    // Otherwise verdict 0 fails, 1 passes with indirect reinforcement, and any other value passes
    // as plain concrete, matching the three ranges in the legend.
    const bool none = DaisCompressNotRequired(r.Nl, r.rs);
    const char* verdict = en ? (none ? "Not required" : r.verdict == 0 ? "NO" : r.verdict == 1 ? "Add additional reinforcement" : "OK")
                             : (none ? "不需验算" : r.verdict == 0 ? "不满足" : r.verdict == 1 ? "配间接钢筋" : "不配筋满足");
    WriteReportLine(f, DaisTxtLine({{r.member, -6},
                                    {DaisTxtComb(r.comb), 6},
                                    {DaisTxtNum("%.1f", r.Nl), 10},
                                    {DaisTxtNum("%.2f", r.bc), 6},
                                    {DaisTxtNum("%.2f", r.bl), 6},
                                    {DaisTxtNum("%.1f", r.fc), 6},
                                    {DaisTxtNum("%.0f", r.Aln), 10},
                                    {DaisTxtNum("%.0f", r.Ab), 10},
                                    {DaisTxtNum("%.0f", r.Al), 10},
                                    {none ? "-" : DaisTxtNum("%.2f", r.rs), 8},
                                    {verdict, en && none ? 14 : 12}}));
    if (none) skipped.push_back(DaisCompressNotRequiredNote(r.member, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

void CDaisTxt::WriteLocalCompressionTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisCompressTableGB(run, f, cap, false); }

void CDaisTxt::WriteSoilBearingLegend(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  // Two different exits: foundation type 0 writes nothing at all, while a standard number outside
  // 0 to 5 writes just a blank line. Past this point s is known to be within range, so the final
  // else of each choice below stands for specific values, not for unknown input.
  if (p.nDIJITYPE == 0) return;
  const int s = p.istander;
  if (s < 0 || s > 5) {
    std::fputc('\n', f);
    return;
  }
  // Standards 2 and 3 are the Shanghai ones, which call the corrected bearing capacity fd rather
  // than fa. The symbol has to agree across the check formulas, the seismic line and the
  // definitions, so a new standard must be placed in each of these choices.
  const bool sh = s == 2 || s == 3;
  const char* code1 = sh ? "依据规范: 上海市工程建设规范DGJ08-11-2010第5.2.1条"
                      : s == 4 ? "依据规范: 北京地区建筑地基基础勘察设计规范DBJ01-501-2009第7.3.1条"
                               : "依据规范: 建筑地基基础设计规范GB50007-2011第5.2.1条";
  const char* seismic = s == 2 ? "          地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2fd*ξa"
                        : s == 3 ? "          地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2*fd*ξa"
                                 : "          地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa";
  // Only standards 0 and 5 reach the last case here. Standard 1 cites the same code as they do in
  // code1, but it takes the capacity from soil strength and so has its own clause and formula.
  const char* cap1 = s == 1   ? "地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.5条确定"
                     : s == 2 ? "地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.2条确定"
                     : s == 3 ? "地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.3条确定"
                     : s == 4 ? "地基承载力特征值依据DBJ01-501-2009第7.3.7条确定"
                              : "地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定";
  // Example for the last formula: fak = 180, ηb = 0.3, ηd = 1.6, both unit weights 18, b = 4 m and
  // d = 2 m give 180 + 5.4 + 43.2 = 228.6 kPa. Standard 4 has the same form but counts depth from
  // 1.5 m instead of 0.5 m.
  const char* cap2 = s == 1   ? "计算公式: fa = Mb*γ*b + Md*γm*d + Mc*Ck"
                     : s == 2 ? "计算公式: fd = fk / γR"
                     : s == 3 ? "计算公式: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d"
                     : s == 4 ? "计算公式: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)"
                              : "计算公式: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)";
  DaisTxtBox(f, {code1, "          建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条",
                sh ? "验算公式: 非地震组合，pk,avg <= fd，pk,max <= 1.2*fd" : "验算公式: 非地震组合，pk,avg <= fa，pk,max <= 1.2*fa",
                seismic, cap1, cap2, "-", "以下输出独立基础的平均、最大、最小基底压力(kPa)，及零压力区面积的比例",
                "pk,avg:   基底压力平均值(kPa)", "pk,max:   基底压力最大值(kPa)", "pk,min:   基底压力最小值(kPa)",
                sh ? "fd:       修正后的地基承载力(kPa)" : "fa:       修正后的地基承载力(kPa)",
                sh ? "fdE:      调整后的地基抗震承载力(kPa)" : "faE:      调整后的地基抗震承载力(kPa)",
                "AVG:      按平均基底压力验算是否满足", "MAX:      按最大基底压力验算是否满足", "A0/A:     按零压力区百分比验算是否满足",
                "E:        地震组合标记"});
}

void CDaisTxt::WriteSoilBearingTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisBearingSection(run, f, cap); }

void CDaisTxt::WritePileCapacityLegend(const RunContext& run, FILE* f) {
  // The option tightens the limit on the largest pile reaction in combinations without wind. With
  // R = 2000 kN the limit is then 2000 without wind and 2400 with it; with the option off it is
  // 2400 for both. The limit on the average stays at R either way.
  const bool option = run.para.IsPileCompareToRa() != 0;
  // The box is put together line by line because its middle depends on the option, so the opening
  // and closing borders must be kept as a pair by hand.
  WriteReportLine(f, BoxBorder());
  for (const char* l : {"以下输出承台平均、最大、最小桩反力(kN)", "依据规范:  建筑桩基技术规范(JGJ94-2008)第5.2.1条"})
    WriteReportLine(f, BoxLine(l));
  if (option) {
    WriteReportLine(f, BoxLine("验算公式:  非地震组合(不含风工况)，Nk,avg <= R，Nk,max <= R"));
    WriteReportLine(f, BoxLine("           非地震组合(含风工况)，Nk,avg <= R，Nk,max <= 1.2*R"));
  } else {
    WriteReportLine(f, BoxLine("验算公式:  非地震组合，Nk,avg <= R，Nk,max <= 1.2R"));
  }
  // These lines hold for both settings of the option. The closing note changes how the table is
  // read: with an importance factor of 1.1, an average reaction of 1900 kN is checked as 2090 and
  // fails against R = 2000.
  for (const char* l : {"           地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R", "W:         风荷载参与组合标记", "E:         地震组合标记",
                        "Nk,avg:    平均桩反力", "Nk,max:    最大桩反力", "Nk,min:    最小桩反力", "R:         桩竖向承载力特征值",
                        "AVG:       按平均桩反力验算是否满足", "MAX:       按最大桩反力验算是否满足",
                        "注: 考虑桩基重要性系数时，按γ0*Nk,avg、γ0*Nk,max验算"})
    WriteReportLine(f, BoxLine(l));
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}

namespace {

// Used for the national and the Guangdong check. The flag only goes to DaisPileCapRows, which
// returns the verdicts already made; the table layout is the same, and the difference in limits is
// explained by the two legends.
void DaisGbPileCapTable(const RunContext& run, FILE* f, const CDais& cap, bool guangdong) {
  WriteReportLine(f, "组合号    Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  bool several = false;
  for (const DaisPileCapRow& r : DaisPileCapRows(run, cap, guangdong)) {
    // A maxR of zero or more means that the pile with the largest reaction has a capacity of its
    // own to be shown. One such row is enough to add the note below the table, which explains the
    // paired R values and lists the capacities.
    several = several || r.maxR >= 0.0;
    WriteReportLine(f, DaisTxtLine({{r.label, 6}, {DaisTxtNum("%.1f", r.avg), 10}, {DaisTxtNum("%.1f", r.max), 10},
                                   {DaisTxtNum("%.1f", r.min), 10}, {DaisPileCapR(r), 10}, {DaisGbOk(r.okAvg), 10},
                                   {DaisGbOk(r.okMax), 10}}));
  }
  if (several)
    WriteReportLine(f, "注: 各桩按其自身的R验算(R列为Nk,avg所在同R桩组的R/Nk,max桩的R): " + cap.PileCapacityList(run.model));
  std::fputc('\n', f);
}

}  // namespace

void CDaisTxt::WritePileCapacityTable(const RunContext& run, FILE* f, const CDais& cap) { DaisGbPileCapTable(run, f, cap, false); }

void CDaisTxt::WriteGdPileCapacityLegend(FILE* f) {
  // Unlike the national legend, this one separates wind from purely vertical load for the average
  // as well. With R = 2000 kN the limits for average and maximum are 2000 and 2200 under vertical
  // load, 2400 and 2600 with wind, and 2500 and 3000 with earthquake.
  WriteLegendBox(f, {"以下输出承台平均、最大、最小桩反力(kN)", "依据规范:  广东省标准: 高层建筑混凝土结构技术规程(DBJ15-92-2013)第13.1.8条",
                     "验算公式:  仅竖向荷载的组合，Nk,avg <= R，Nk,max <= 1.1R",
                     "           竖向荷载和风荷载的组合，Nk,avg <= 1.2R，Nk,max <= 1.3R",
                     "           竖向荷载和地震作用的组合，Nk,avg <= 1.25R，Nk,max <= 1.5R", "W:         风荷载组合标记",
                     "E:         地震组合标记", "Nk,avg:    平均桩反力", "Nk,max:    最大桩反力", "Nk,min:    最小桩反力",
                     "R:         桩竖向承载力特征值", "AVG:       按平均桩反力验算是否满足", "MAX:       按最大桩反力验算是否满足"});
}

void CDaisTxt::WriteGdPileCapacityTable(const RunContext& run, FILE* f, const CDais& cap) { DaisGbPileCapTable(run, f, cap, true); }

// ---- chapters of one cap ----

void CDaisTxt::WriteCapChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps) { WriteDaisGbChapters(run, *this, f, cap, allCaps); }

// Passes this writer along so that the chapter routine can call the section methods above. As in
// WriteCapChapters, the cap is taken by non-const reference, unlike in the single table writers,
// which only read it.
void CDaisTxt::WriteCheckChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps) { WriteDaisGbCheckChapters(run, *this, f, cap, allCaps); }
