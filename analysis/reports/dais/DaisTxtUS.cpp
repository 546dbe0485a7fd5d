// Calculation book of a pile cap under ACI 318M-14, Chinese and English, and the frames the EC2 and ACI
// books share with the books of the Chinese codes.
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisIntlRows.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtCells.h"
#include "reports/dais/DaisTxtIntl.h"
#include "model/CBaseModel.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

// Turns a safety factor into the word of the result column. DaisCheckOk alone decides pass or
// fail, so the limit is not repeated here. enOk replaces just the English pass word: the
// recalculated member table and the column table pass "OK", the others keep "YES". A fail reads
// "NO" in either case, and the Chinese words ignore enOk. The result points to a string literal,
// so callers may keep it.
const char* UsVerdict(bool en, double rs, const char* enOk = "YES") {
  return DaisCheckOk(rs) ? (en ? enOk : "满足") : (en ? "NO" : "不满足");
}
// Formats one number for a table cell. The format must hold exactly one floating-point conversion
// such as "%.1f", because v is passed on as a double; an integer conversion like "%d" would not
// match it.
std::string UsN(const char* format, double v) { return ReportFormat(format, v); }
// The pile count steers the punching and shear chapters: 1 and 2 end them with a note, and 0 has
// its own note under column punching. The cast gives those comparisons a plain int.
int UsPiles(const CDais& cap) { return static_cast<int>(cap.m_aPile.GetSize()); }

}  // namespace

// ---- frames shared with the books of the Chinese codes ----

void DaisTxtLoadChapter(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // The two languages have separate writer types, so the same three calls appear in both branches.
  // A change to the order or number of load tables has to be made twice. The legend goes first
  // because it explains the symbols of the tables after it.
  if (en) {
    CDaisTxt_EN t;
    t.WriteLoadLegend(f);
    t.WriteLoadTable(run, f, cap);
    t.WriteFsbLoadTable(run, f, cap);
  } else {
    CDaisTxt t;
    t.WriteLoadLegend(f);
    t.WriteLoadTable(run, f, cap);
    t.WriteFsbLoadTable(run, f, cap);
  }
}

// Tells whether the bending chapter takes its finite element form. IsFea being non-zero is not
// enough: calculation types 4, 8, 9, 11 and 12 are held back and get the section-by-section form.
// A cap with IsFea = 1 and type 4 therefore gives false, while the same cap with type 5 gives
// true.
bool DaisTxtFeaForm(const RunContext& run, const CDais& cap) {
  const int t = cap.m_nCalcuType;
  return cap.IsFea(run.model) != 0 && t != 4 && t != 8 && t != 9 && t != 11 && t != 12;
}

// Writes the legend and then the table of finite element moments. The language is tested before
// the code, so aci has no effect on a Chinese book: en = false with aci = true still uses the
// Chinese writer. In English, aci chooses between the shared English writer and the EC2 pair of
// functions.
void DaisTxtFeaMoments(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  if (!en) {
    CDaisTxt t;
    t.WriteFeaMomentLegend(f);
    t.WriteFeaMomentTable(run, f, cap);
  } else if (aci) {
    CDaisTxt_EN t;
    t.WriteFeaMomentLegend(f);
    t.WriteFeaMomentTable(run, f, cap);
  } else {
    DaisEuFeaMomentLegend_EN(f);
    DaisIntlFeaMomentTable(run, f, cap);
  }
}

// ---- header and chapter one ----

void DaisUsHeader(FILE* f, bool en) {
  WriteReportLine(f, BoxBorder());
  // The blanks are counted by hand so that both titles end at the same column. English is 1 + 28 +
  // 26 + 26 + 1 = 82. Chinese is 1 + 32 + 18 + 30 + 1 = 82, taking each Chinese character as two
  // columns. A longer or shorter title needs its blanks adjusted to keep the closing star in
  // place.
  WriteReportLine(f, en ? "*" + std::string(28, ' ') + "qel-F Pile Cap Information" + std::string(26, ' ') + "*"
                        : "*" + std::string(32, ' ') + "qel-F 桩基承台信息" + std::string(30, ' ') + "*");
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
  WriteReportTimeOfEdition(f, 2);
}

// Writes chapter one in two parts: the shared item writer first, then the three material strengths
// whose form differs under ACI. The numbers 15 to 17 are typed into the labels, so adding or
// removing an item in the shared list means renumbering them here.
void DaisUsBasicInfo(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const CCalPara& p = run.para;
  if (en)
    WriteDaisBasicItems_EN(run, f, cap, 45, 20, "11. Pile Length (m)");
  else
    WriteDaisBasicItems(run, f, cap);
  // All three start at zero, so a strength that the lookup leaves unset prints as 0 and not as a
  // random value. The first call takes the level of the main bars and fills fy, the second takes
  // the level of the stirrups and fills fyv. Both calls write fyc, which is not printed.
  float fy = 0, fyc = 0, fyv = 0;
  GetRebarFyk(run.model.m_pCalPara, p.nSteelLevel[CCalPara::kDAIS], &fy, &fyc);
  GetRebarFyk(run.model.m_pCalPara, p.nGJLevel[CCalPara::kDAIS], &fyv, &fyc);
  // The English label width of 45 repeats the 45 handed to WriteDaisBasicItems_EN above, and the
  // value width of 20 below repeats its 20. Items 15 to 17 line up with the shared ones as long as
  // these pairs agree.
  const int w = en ? 45 : 30;
  // vw counts in the Chinese book alone, since an English value is padded to 20 whatever is
  // passed. The 30, 30 and 20 in the calls below therefore make no difference to the English
  // output.
  const auto item = [&](const char* cn, const char* english, const std::string& value, int vw) {
    WriteReportLine(f, PadRight(en ? english : cn, w) + PadRight(value, en ? 20 : vw));
  };
  // fc' goes through ReportNumberAsTyped and not through a fixed format like the two steel
  // strengths below, which are rounded to whole numbers.
  item("15. 混凝土抗压强度(N/mm2)", "15. Concrete Grade(N/mm2)", "fc'=" + ReportNumberAsTyped(p.ConcreteStrength(CCalPara::kDAIS), 0), 30);
  item("16. 主筋强度(N/mm2)", "16. Reinforcement Strength(N/mm2)", UsN("fy=%.0f", fy), 30);
  item("17. 箍筋强度(N/mm2)", "17. Stirrup Strength(N/mm2)", UsN("fyv=%.0f", fyv), 20);
  std::fputc('\n', f);
}

// ---- bending ----

namespace {

// Prints the legend of the section-by-section bending table. The formulas are text and nothing is
// computed from them here, so a change to the design rules must be carried into both language
// lists by hand. As an example of the printed rule, fc' = 30, fy = 420, h = 800 and d = 740 give
// Rs,min1 = max(0.00326, 0.00333) and Rs,min2 = max(0.00195, 0.00151), so Rs,min is 0.333% unless
// the dialog value is larger.
void UsBendLegend(FILE* f, bool en) {
  DaisTxtFrameOf(
      f, en, 119,
      {"  以下输出承台板正截面配筋设计信息", "  依据规范：最小配筋率 Rs,min1 按ACI318M-14第9.6.1.2、9.6.1.3条确定",
       "            最小配筋率 Rs,min2 按ACI318M-14第8.6.1.1条确定", "            长方形承台短边方向柱下、非柱下配筋面积按ACI318M-14第13.3.3.3条确定",
       "-", "  各符号含义如下", "  Type:   截面类型，COL表示截面在柱墙根部，STEP表示截面在变阶处", "          TRI表示等边三角形承台按三向均匀配筋",
       "          TRI_1,TRI_2表示等腰三角形承台按两腰方向和底边方向分别计算配筋", "  θn:    截面法向与x轴的夹角(度)", "  b0:     计算宽度(mm)",
       "  d:      有效高度(mm)，按 [ 截面高度-保护层厚度-10mm ] 计算", "  +M:     正弯矩设计值(kN-m)，板底受拉为正",
       "  Comb:   设计弯矩对应的组合号", "  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定", "  Rs':    计算配筋率(%)，Rs'=As'/(b0*d)",
       "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算", "  Rs,min: 最小配筋率(%)，按 max(Rs,min1,Rs,min2) 计算，且不小于参数对话框输入值",
       "          Rs,min1 = max(0.25*sqrt(fc')/fy,1.4/fy)", "          fy<420MPa时，Rs,min2=0.002*h/d",
       "          fy>=420MPa时，Rs,min2=max(0.0018*420*h/(fy*d),0.0014h/d)"},
      {"  The following output is normal section reinforcement design information of the pile cap",
       "  Code:The minimum reinforcement ratio(Rs,min1) is Determined by Articles 9.6.1.2 and 9.6.1.3 of ACI318M-14",
       "       The minimum reinforcement ratio(Rs,min2) is Determined by Article 8.6.1.1  of ACI318M-14",
       "       The reinforcement area under the column of the short side of the rectangular cap and the reinforcement area",
       "       under the non-column are determined according to Article 13.3.3.3 of ACI318M-14", "-",
       "  The meaning of each symbol is as follows",
       "  Type:   Type of section,COL:bottom section of column and wall,STEP:step section",
       "          TRI is equal-sided triangular podium by three-way uniform reinforcement",
       "          TRI_1,TRI_2:Reinforcement in direction of waist and bottom",
       "  θn:    The normal angle of the cross section to the x axis (degree)", "  b0:     Width(mm)",
       "  d:      Effective height (mm),[Section Height-Cover Thickness-10mm]", "  +M:     Bending moment(kN-m)",
       "  Comb:   The combination number corresponding to the bending moment for design",
       "  As':    Reinforcement area (mm*mm),Determined by the bending capacity of the normal section of rectangular section",
       "  Rs':    Reinforcement ratio(%),[Rs'=As'/(b0*d)]", "  As,min: Minimum reinforcement area(mm*mm),[As,min=Rs,min*b0*d]",
       "  Rs,min: Minimum reinforcement ratio(%),Rs,min=max(Rs,min1,Rs,min2),and Rs,min>=input value of the parameter dialog",
       "          Rs,min1 = max(0.25*sqrt(fc')/fy,1.4/fy)", "          if fy<420MPa ,Rs,min2=0.002*h/d",
       "          if fy>=420MPa,Rs,min2=max(0.0018*420*h/(fy*d),0.0014h/d)"});
}

// Chooses the moment legend by the layout class of the cap, because the moment columns differ with
// it. Class 2 has one moment for the two waists and one for the bottom side, class 1 has a single
// moment, and every other class has Mx and My in the local axes. DaisUsBook writes the moment
// table straight after this, so legend and table have to agree on what a class means.
void UsMomentLegend(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int cls = DaisIntlLayoutClass(run, cap);
  // Returning the call is allowed because both functions return void. It ends the choice here, so
  // just one of the three legends is printed.
  if (cls == 2)
    return DaisTxtFrameOf(f, en, 103,
                          {"  以下输出承台底板各基本组合下的弯矩", "  M腰(+):    两腰正弯矩设计值(kN-m)，用于计算两腰底筋面积",
                           "  M底(+):    底边正弯矩设计值(kN-m)，用于计算底边底筋面积"},
                          {"  Moment of each basic combination of the base plate of the pile cap",
                           "  M_Isosceles(+):  Design value of positive bending moment of the two waists(kN-m),used to calculate",
                           "               the reinforcement area at the bottom of the two waists",
                           "  M_bottom(+):    Design value of positive bending moment of the bottom side(kN-m),Used to",
                           "                  calculate the bottom reinforcement area"});
  if (cls == 1)
    return DaisTxtFrameOf(f, en, 112, {"  以下输出承台底板各基本组合下的弯矩", "  M(+):      正弯矩设计值(kN-m)，用于计算底筋面积"},
                          {"  Moment of each basic combination of the base plate of the pile cap",
                           "  M(+):  Design value of positive bending moment(kN-m),Used to calculate the area of the bottom reinforcement"});
  // The subscripts name the direction of the bars and not the axis of the moment: Mx turns about y
  // and sets the bars along x, My turns about x and sets the bars along y.
  DaisTxtFrameOf(f, en, 100,
                 {"  以下按局部坐标系输出承台底板各基本组合下的弯矩", "  Mx(+):     绕y向正弯矩设计值(kN-m)，用于计算x向底筋面积",
                  "  My(+):     绕x向正弯矩设计值(kN-m)，用于计算y向底筋面积"},
                 {"  The bending moments in local coordinate system",
                  "  Mx(+): Design value of positive bending moment around Y(kN-m/m), X direction of bottom",
                  "  My(+): Design value of positive bending moment around X(kN-m/m), Y direction of bottom"});
}

// Prints the legend for caps designed from finite element moments. The table is read per metre of
// slab: b0 is fixed at 1000 mm, so a required area in mm*mm is also the area per metre. The sign
// after FEA tells the face, (+) for the bottom bars and (-) for the top bars. As in UsBendLegend,
// the formulas are text and have to follow the calculation.
void UsFeaBendLegend(FILE* f, bool en) {
  DaisTxtFrameOf(
      f, en, 107,
      {"  以下输出承台顶、底正截面配筋设计信息(按有限元方法计算的承台)", "  依据规范：最小配筋率 Rs,min1 按ACI318M-14第9.6.1.2、9.6.1.3条确定",
       "            最小配筋率 Rs,min2 按ACI318M-14第8.6.1.1条确定", "-", "  各符号含义如下",
       "  Type:   截面类型，FEA表示按每延米板带计算 (+)用于计算底筋 (-)用于计算顶筋", "  θn:    截面法向与x轴的夹角(度)，x为局部坐标系",
       "  b0:     计算宽度(mm)，取1000mm", "  d:      有效高度(mm)，按 [ 截面高度-保护层厚度-10mm ] 计算",
       "  M:      弯矩设计值(kN-m/m)，取有限元计算的结果", "  Comb:   设计弯矩对应的组合号", "  As':    每延米的计算配筋面积(mm*mm/m)",
       "  Rs':    计算配筋率(%)，按As'/(b0*d)计算", "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算",
       "  Rs,min: 最小配筋率(%)，按 max(Rs,min1,Rs,min2) 计算，且不小于参数对话框输入值", "          Rs,min1 = max(0.25*sqrt(fc')/fy,1.4/fy)",
       "          fy<420MPa时，Rs,min2=0.002*h/d", "          fy>=420MPa时，Rs,min2=max(0.0018*420*h/(fy*d),0.0014h/d)"},
      {"  Code:Minimum reinforcement ratio(Rs,min1) is determined according to 9.6.1.2 and 9.6.1.3 of ACI318M-14",
       "       Minimum reinforcement ratio(Rs,min2) is determined according to 8.6.1.1 of ACI318M-14",
       "       The area of the reinforcement under the short-side column and the non-column under the rectangular",
       "       isolate footing is determined according to ACI318M-14, Article 13.3.3.3", "-",
       "  The following output is the design information of the normal section reinforcement of the bottom of",
       "  the isolate footing",
       "  STEP:   FEA means calculation by 1 meter strip  (+):used to calculate the bottom rib, (-):used to",
       "          calculate the top rib", "  Direct: Normal direction of the positive section",
       "  b0:     Calculated width(mm),take 1m", "  d:      Effective height(mm)",
       "  M:      Design value of bending moment per meter(kN-m/m)", "  Comb:   The combined number of the designed bending moment",
       "  As':    Calculated reinforcement area(mm*mm),Determined by the bending capacity of the normal section",
       "          of rectangular section", "  Rs':    Calculated reinforcement ratio,Rs'=As'/(b0*d)",
       "  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*d",
       "  Rs,min: Minimum reinforcement ratio,Rs,min=max(Rs,min1,Rs,min2),And not less than the input value of",
       "          the parameter dialog box", "          Rs,min1 = max(0.25*sqrt(fc')/fy,1.4/fy)",
       "          When fy<420MPa,Rs,min2=0.002*h/d", "          When fy>=420MPa,Rs,min2=max(0.0018*420*h/(fy*d),0.0014h/d)"});
}

// Explains the final bars, the larger of calculated and minimum steel. By the Chinese formulas,
// As' = 1500 and Asmin = 1800 mm*mm on b0 = 1 m with d = 740 mm give As = 1800 mm*mm/m and Rs =
// 1800 / (1000 * 740) = 0.243%. Rs1 is a separate ratio, the one compared with the 4% limit.
void UsFeaFinalRebarLegend(FILE* f, bool en) {
  DaisTxtFrameOf(f, en, 100,
                 {"  以下输出按计算、构造取大的配筋量", "  As:     每延米的底筋面积(mm*mm/m)，按控制截面确定，As=max(As',Asmin)/b0",
                  "  Rs:     配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*d)", "  Rs1:    一阶配筋率(%)，用于验算是否超筋",
                  "  Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求"},
                 {"  The final reinforcement is output as follows",
                  "  As:     Reinforcement area per metre(mm*mm/m),As=max(As', Rs,min*Area/b)",
                  "  b:      Sectional width used for calculation(m)", "  Area:   Sectional area(mm*mm)",
                  "  Rs:     Reinforcement ratio,Rs=As*b/Area", "  Rs,max: Maximum reinforcement ratio(=4%)",
                  "  Rs,min: Minimum reinforcement ratio"});
}

// Writes the governing bars for the x and y directions at the bottom and top. The rows come ready
// from DaisIntlFeaBars, and this function just names and formats them.
void UsFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // The x and y rows are written for layout class 0 alone. The other classes get a single blank
  // line, which keeps the distance to the moment legend that follows in the book.
  if (DaisIntlLayoutClass(run, cap) != 0) {
    std::fputc('\n', f);
    return;
  }
  // The English heading "Control Section" has 15 characters and would not fit in 10 columns. The
  // same width is used in the rows, so heading and values stay aligned in both languages.
  const int sect = en ? 16 : 10;
  WriteReportLine(f, DaisTxtLine({{en ? "Direction" : "配筋方向", -10}, {en ? "Control Section" : "控制截面", sect}, {"As", 10},
                                 {"Rs(%)", 10}, {"Rs1(%)", 10}, {"Rs1>Rs,max", 15}}));
  // Indexed directly by the row's dir, so dir must lie between 0 and 3 and the order of the labels
  // must follow its meaning. The section number is dir + 1: a row with dir = 2 prints "x_top" and
  // "No.3".
  static const char* const labels[] = {"x_bot", "y_bot", "x_top", "y_top"};
  // The last column answers the question in its heading, Rs1>Rs,max. "YES" here means too much
  // steel, the opposite sense of "YES" in the check tables.
  for (const DaisIntlBarRow& r : DaisIntlFeaBars(run, cap))
    WriteReportLine(f, DaisTxtLine({{labels[r.dir], -10}, {ReportFormat("No.%d", r.dir + 1), sect}, {UsN("%.1f", r.As), 10},
                                   {UsN("%.4f", r.Rs), 10}, {UsN("%.4f", r.Rs1), 10}, {r.over ? "YES" : "NO", 15}}));
  std::fputc('\n', f);
}

// ---- punching, shear ----

namespace {

// The model's punching bodies on a cap that holds no records of its own, run now (ACI 318M-14 22.6.5.2,
// critical section d/2 from the member's faces): what the result database takes for the cap.
void UsRecalcTable(FILE* f, const std::vector<DaisUsPunchRow>& rows, bool en, bool piles) {
  // With no rows nothing is written, not even the title or the closing blank line, so callers need
  // not test the list first.
  if (rows.empty()) return;
  // piles changes the title, the heading of the first column, the English pass word and the
  // wording of the notes. The rows have the same fields for columns and for piles, which is why
  // one function serves both.
  WriteReportLine(f, en ? (piles ? "Punching of the pile bodies on the cap (ACI318M-14 22.6.5.2, section d/2 from the pile):"
                                 : "Punching of the column (wall) bodies on the cap (ACI318M-14 22.6.5.2, section d/2 from the member):")
                        : (piles ? "承台上桩冲切体的冲切验算结果(ACI318M-14第22.6.5.2条，临界截面距桩边缘d/2):"
                                 : "承台上柱(墙)冲切体的冲切验算结果(ACI318M-14第22.6.5.2条，临界截面距构件边缘d/2):"));
  // The column widths are repeated by hand in the row below. A width changed in one place and not
  // in the other shifts the numbers away from their headings.
  WriteReportLine(f, DaisTxtLine({{piles ? (en ? "Pile No." : "桩编号") : (en ? "No." : "柱墙号"), -8}, {"Comb", 6}, {"VEd", 10},
                                 {"Pcr", 10}, {"d", 6}, {"Ap", 8}, {"fc'", 8}, {"R/S", 8}, {en ? "Result" : "验算结果", 10}}));
  // Notes on rows that need no check are collected and printed after the last row, so that long
  // sentences do not break up the table.
  std::vector<std::string> skipped;
  for (const DaisUsPunchRow& r : rows) {
    // A row without a label stands for a composite wall, which gets a name in the language of the
    // book. The name is also used in the note, so that the reader can match the note to its row.
    const std::string label = !r.label.empty() ? r.label : en ? "Composite wall" : "组合墙";
    // A row that needs no check still shows its force and section, but a dash in place of R/S, so
    // that the stored number is not read as a result. "Not required" has 12 characters and would
    // overrun 10 columns, hence 14 in English; the Chinese words take 8 columns and fit.
    WriteReportLine(f, DaisTxtLine({{label, -8}, {DaisTxtComb(r.comb), 6}, {UsN("%.1f", r.V), 10}, {UsN("%.0f", r.P), 10},
                                   {UsN("%.0f", r.d), 6}, {UsN("%.4f", r.Ap), 8}, {UsN("%.1f", r.fc), 8},
                                   {r.required ? UsN("%.2f", r.rs) : std::string("-"), 8},
                                   {r.required ? std::string(UsVerdict(en, r.rs, piles ? "YES" : "OK"))
                                               : std::string(en ? "Not required" : "不需验算"),
                                    !r.required && en ? 14 : 10}}));
    if (!r.required) skipped.push_back(DaisBodyNotRequiredNote(label, piles, "VEd", en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

// Writes one of four things: a note for one or two piles, a note for a cap without piles, a table
// computed now when no punching records are stored, or the stored records with their legend. The
// order of the tests matters, since the later branches rely on the counts 1 and 2 having left
// already.
void UsColumnPunch(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = UsPiles(cap);
  // The result may be null, so it is tested before m_SecColPunch is read. A cap without a result
  // set and a cap with an empty record list are handled alike.
  const CDaisSectUS* s = DaisUsSet(cap);
  const bool empty = s == nullptr || s->m_SecColPunch.GetSize() == 0;
  // The two small counts leave before the legend, so the note stands alone under the chapter
  // heading and no empty table follows it.
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap does not check the column punching" : "单桩承台不验算柱冲切");
  if (n == 2) return DaisTxtNote(f, en ? "Two piles cap do not check the column punching" : "两桩承台不验算柱冲切");
  // The legend belongs to the stored records, since it explains Cp and the case number in
  // brackets, which the recalculated table does not have. For the pile share, with dpile = 400 a
  // centre 200 outside the section counts fully, one 100 outside counts (100 + 200) / 400 = 0.75,
  // and one 200 inside counts nothing. For the stress, fc' = 30, β = 2, d = 740 and Pcr = 5000
  // give 1.36, 1.40 and 2.70 MPa, so formula (1) governs; formula (2) takes over from (1) once β
  // passes about 2.13.
  if (!empty)
    DaisTxtFrameOf(
        f, en, 99,
        {"  以下输出柱冲切验算结果", "  依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "  不考虑不平衡力矩，验算公式: VEd2/(Pcr*d) <= φ*vc",
         "  VEd2: 冲切力设计值(kN)", "  Pcr:  临界截面周长(mm)", "        (1) 当桩中心距离柱边缘都大于等于d/2时，临界截面距离柱边缘d/2",
         "        (2) 当桩中心距离柱边缘都小于d/2时，临界截面为柱周长", "        (3) 桩中心距离柱边缘部分>=d/2，部分<d/2，临界截面距离柱边缘d/2",
         "            VEd2按ACI318M-14第13.4.2.5条计桩反力: 桩中心在临界截面外dpile/2及以上全计，",
         "            在临界截面内dpile/2及以上不计，其间按直线插值", "  d  :  有效高度(mm)", "  φ*vc按以下3个公式的较不利值计算",
         "  (1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75", "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
         "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=40", "  当临界截面为柱周长时，φ*vc乘以提高系数Cp", "-", "  各符号含义如下",
         "  Type:  Column表示柱(墙)冲切承台，Step表示上阶冲切下阶，数字为上阶编号", "  Comb:  控制组合号", "  VEd2:  冲切力(kN)",
         "  Pcr:   临界截面周长(mm)，括号内数字表示临界截面的3种情况", "  d:     有效高度(mm)", "  Ap:    临界截面面积(m*m)",
         "  fc':   混凝土抗压强度(MPa)", "  Cp:    抗冲切强度提高系数，当Pcr为柱周长时Cp=1.0，当Pcr距柱边缘d/2时", "         Cp=(0.5*d/w)*(Pcr1/Pcr)>1.0，",
         "         式中w为桩中心到柱边缘距离，Pcr1为距桩边缘d/2位置的临界截面周长", "  R/S:   冲切安全系数，小于1.0时不满足要求"},
        {"  The following output is punching check results of Columns", "  Code: Articles 22.6.5.2 and 8.4.4.2.3 of ACI318M-14",
         "  The unbalanced bending moment is not considered;check formula: VEd2/(Pcr*d) <= φ*vc",
         "  VEd2: Design value of punching force(kN)", "  Pcr:  The perimeter of the critical section(mm)",
         "        (1) When the distance between the center of pile and the edge of column is greater than",
         "        or equal to d/2,the critical section distance from the column edge is d/2",
         "        (2) When the distance between the center of pile and the edge of column is less than d/2,",
         "        the critical section is the perimeter of the column",
         "        (3) When the center of the pile is from the edge of the column, part >=d/2, and the",
         "        other part <d/2,the critical section distance from the column edge is d/2",
         "        VEd2 takes the pile reactions by ACI318M-14 13.4.2.5: whole with the pile centre dpile/2",
         "        or more outside the critical section, none with it dpile/2 or more inside, by",
         "        straight-line interpolation between", "  d:    Effective height(mm)",
         "  φ*vc is calculated as the less favorable value of the following three formulas",
         "  (1) φ*vc = φ*0.33*sqrt(fc'),φ=0.75",
         "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc'),β is the ratio of the long side to the short side of",
         "  an equivalent rectangular column", "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc'),αs=40",
         "  When the critical section is the circumference of the column,Φ*vc multiplied by the increase", "  factor Cp", "-",
         "  The meaning of each symbol is as follows",
         "  Type:  Column means the column (wall) punching the cap,step means the upper step punching the",
         "         lower step, the number is the upper order number", "  Comb:  Control combination number",
         "  VEd2:  Punching force(kN)",
         "  Pcr:   The perimeter of the critical section(mm),the numbers in parentheses indicate three",
         "         cases of critical sections", "  d:     Effective height(mm)", "  Ap:    Critical cross-sectional area(m*m)",
         "  fc':   Concrete compressive strength(MPa)",
         "  Cp:    Punching strength improvement factor;when Pcr is the perimeter of the column,Cp=1.0;",
         "         when the Pcr is d/2 from the edge of the column,Cp=(0.5*d/w)*(Pcr1/Pcr)>1.0,",
         "         w is the distance from the center of the pile to the edge of the column, and Pcr1 is",
         "         The perimeter of the critical section from the d/2 position of the pile edge.",
         "  R/S:   Punching safety factor,not satisfied when R/S < 1.0"});
  // Counts 1 and 2 have returned above, so the else branch means three piles or more. Without
  // piles there is no reaction to punch against and a sentence is enough; otherwise the member
  // bodies are checked now and listed without the Cp column.
  if (empty) {
    if (n == 0)
      DaisTxtNote(f, en ? "The cap will not form a column (wall) punching failure mode" : "该承台不会形成柱(墙)冲切破坏模式");
    else
      UsRecalcTable(f, DaisUsRecalcRows(run, cap, false), en, false);
    // Leaves here because the heading below would otherwise stand over an empty table.
    return;
  }
  // This heading has a Cp column that UsRecalcTable lacks, so the widths of the two tables are
  // kept separately. They must match the row below.
  WriteReportLine(f, DaisTxtLine({{"Type", -8}, {"Comb", 6}, {"VEd2", 10}, {"Pcr", 10}, {"d", 6}, {"Ap", 8}, {"fc'", 8}, {"Cp", 8},
                                 {"R/S", 8}, {en ? "Result" : "验算结果", 10}}));
  // Pcr is printed with its case from the legend in brackets, so a perimeter of 4520 in case 3
  // reads "4520(3)". The case tells the reader how Cp has to be understood, since it differs from
  // 1.0 only when the section lies off the column face.
  for (const DaisUsPunchRow& r : DaisUsColumnRows(run, cap))
    WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {UsN("%.1f", r.V), 10},
                                   {ReportFormat("%.0f(%d)", r.P, r.formula), 10}, {UsN("%.0f", r.d), 6}, {UsN("%.4f", r.Ap), 8},
                                   {UsN("%.1f", r.fc), 8}, {UsN("%.2f", r.Cp), 8}, {UsN("%.2f", r.rs), 8},
                                   {UsVerdict(en, r.rs, "OK"), 10}}));
  std::fputc('\n', f);
}

// Follows the same path as UsColumnPunch, but with three separate lists of stored rows. Caps of
// four or more piles use a1x and a1y along the two axes, while three-pile triangular caps have one
// distance per corner and are split into bottom and top corners.
void UsCornerPunch(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = UsPiles(cap);
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap does not check the corner pile punching" : "单桩承台不验算角桩冲切");
  if (n == 2) return DaisTxtNote(f, en ? "Two piles cap are not checked for corner pile punching" : "两桩承台不验算角桩冲切");
  // All three lists are fetched before anything is written, because the choice between the
  // recalculated table and either legend depends on which of them hold rows.
  const std::vector<DaisUsPunchRow> multi = DaisUsCornerRows(run, cap, 0), bottom = DaisUsCornerRows(run, cap, 1),
                                    top = DaisUsCornerRows(run, cap, 2);
  // With no stored corner rows, the pile bodies are checked now and that table is the whole
  // output. It carries its own title, so no legend is needed before returning.
  if (multi.empty() && bottom.empty() && top.empty()) return UsRecalcTable(f, DaisUsRecalcRows(run, cap, true), en, true);
  // The legend for four or more piles has priority; the triangular one appears when that list is
  // empty and both triangular lists have rows. Example for the printed Pcr with c1 = c2 = 600, DP
  // = 400 and d = 740: a round pile has 400 + 400 + 0.785 * 1140 = 1695 in case (1) and 3580 in
  // case (2), so 1695 governs. A square pile has 1940 in case (3) and 4560 in case (4), so 1940
  // governs. Here αs is 20, against 40 for columns.
  if (!multi.empty())
    DaisTxtFrameOf(
        f, en, 123,
        {"  以下输出角桩冲切验算结果", "  依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "  验算公式: VEd3/(Pcr*d) <= φ*vc",
         "  VEd3: 冲切力设计值(kN)", "  Pcr:  距桩边缘d/2的临界截面周长(mm)", "        圆桩按(1)(2)较不利值计算，方桩按(3)(4)较不利值计算",
         "        (1) 两直角边+圆弧倒角，Pcr=(c1-0.5*DP)+(c2-0.5*DP)+0.25*3.14*(DP+d)",
         "            式中c1、c2为桩边缘(靠近柱一侧)到承台边缘的距离，DP为桩径", "        (2) 整圆，Pcr=3.14*(DP+d)",
         "        (3) 两直角边，Pcr=c1+c2+d", "        (4) 矩形，Pcr=4*(DP+d)，式中DP为边长", "  d:    有效高度(mm)",
         "  φ*vc按以下3个公式的较不利值计算", "  (1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
         "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值", "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=20",
         "  当a1x<0.5*d或a1y<0.5*d时，距桩边缘d/2的临界截面越过柱边，", "  规范未给出其他截面，不验算", "-", "  各符号含义如下", "  No.:     桩编号",
         "  Comb:    控制组合号",
         "  VEd3:    冲切力(kN)", "  Pcr:     临界截面周长(mm)，括号内数字表示临界截面的4种情况", "  c1,c2:   桩边缘(靠近柱一侧)到承台边缘的距离(mm)",
         "  a1x,a1y: 桩边缘(靠近柱一侧)到柱边缘的距离(mm)", "           当a1x>=0.5*d且a1y>=0.5*d时按距桩边缘1/2d位置计算Pcr",
         "           当a1x<0.5*d或a1y<0.5*d时不验算，结果栏为\"未验算\"", "  DP:      圆桩直径，方桩边长(mm)", "  d:       有效高度(mm)",
         "  fc':     混凝土抗压强度(MPa)", "  Cp:      抗冲切强度提高系数，临界截面距桩边缘d/2，Cp=1.0",
         "  R/S:     冲切安全系数，小于1.0时不满足要求"},
        {"  The following output is punching check results of the corner pile",
         "  Code: Articles 22.6.5.2 and 8.4.4.2.3 of ACI318M-14", "  Formula: VEd3/(Pcr*d) <= φ*vc",
         "  VEd3: Design value of punching force(kN)",
         "  Pcr:  The perimeter of the critical section d/2 from the edge of the pile(mm),the round pile is calculated",
         "        according to the unfavorable value of (1)(2),and the square pile according to the unfavorable value of (3)(4).",
         "        (1)Two right angle sides + arc chamfer,Pcr=(c1-0.5*DP)+(c2-0.5*DP)+0.25*3.14*(DP+d)",
         "         c1 and c2 are the distance from the edge of the pile (on the side of the column) to the edge of the pile cap,",
         "         and DP is the diameter of the pile.", "        (2) Full circle,Pcr=3.14*(DP+d)",
         "        (3) Two right angle sides,Pcr=c1+c2+d",
         "        (4) rectangle,Pcr=4*(DP+d),DP is the side length", "  d:    Effective height(mm)",
         "  φ*vc is calculated as the less favorable value of the following three formulas",
         "  (1) φ*vc = φ*0.33*sqrt(fc'),φ=0.75", "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')",
         "      β is the ratio of the long side to the short side of an equivalent rectangular column",
         "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc'),αs=20",
         "  When a1x<0.5*d or a1y<0.5*d, the critical section d/2 from the pile would pass the column's face and the code",
         "  gives no other section: not checked", "-",
         "  The meaning of each symbol is as follows", "  No.:     Pile number", "  Comb:    Control combination number",
         "  VEd3:    Punching force(kN)",
         "  Pcr:     The perimeter of the critical section(mm),The numbers in parentheses indicate four cases of critical sections",
         "  c1,c2:   Distance from the edge of the pile (near the side of the column) to the edge of the cap(mm)",
         "  a1x,a1y: The distance from the edge of the pile (near the side of the column) to the edge of the column",
         "           When a1x>=0.5*d and a1y>=0.5*d, Pcr is calculated according to the position 1/2d from the edge of the pile.",
         "           When a1x<0.5*d or a1y<0.5*d, the pile is not checked (\"Not checked\")",
         "  DP:      Round pile diameter or square pile length(mm)",
         "  d:       Effective height(mm)", "  fc':     Concrete compressive strength(MPa)",
         "  Cp:      Punching strength improvement factor, the critical section d/2 from the edge of the pile: Cp=1.0",
         "  R/S:     Punching safety factor,not satisfied when R/S < 1.0"});
  else if (!bottom.empty() && !top.empty())
    DaisTxtFrameOf(
        f, en, 123,
        {"  以下输出角桩冲切验算结果", "  依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "  验算公式: VEd3/(Pcr*d) <= φ*vc",
         "  VEd3: 冲切力设计值(kN)", "  Pcr:  临界截面周长(mm)，圆桩按(1)(2)较不利值计算，方桩按(3)(4)较不利值计算",
         "        (1)两直角边+圆弧倒角，(2)整圆，(3)两直角边，(4)矩形", "  d:    有效高度(mm)", "  φ*vc按以下3个公式的较不利值计算",
         "  (1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75", "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
         "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=20",
         "  当a11(a12)<0.5*d时，距桩边缘d/2的临界截面与柱的临界截面相交，", "  规范未给出其他截面，不验算", "-", "  各符号含义如下",
         "  No.:     桩编号", "  Comb:    控制组合号", "  VEd3:    冲切力(kN)", "  Pcr:     临界截面周长(mm)，括号内数字表示临界截面的4种情况",
         "  c1,c2:   桩边缘(靠近柱一侧)到承台顶点的距离(mm)", "  a11,a12: 桩边缘(靠近柱一侧)到柱边缘的距离(mm)",
         "           当a11(a12)>=0.5*d时按距桩边缘1/2d位置计算Pcr", "           当a11(a12)<0.5*d时不验算，结果栏为\"未验算\"",
         "  DP:      圆桩直径，方桩边长(mm)", "  d:       有效高度(mm)", "  fc':     混凝土抗压强度(MPa)",
         "  Cp:      抗冲切强度提高系数，临界截面距桩边缘d/2，Cp=1.0", "  R/S:     冲切安全系数，小于1.0时不满足要求"},
        {"   The following output is punching check results of the corner pile",
         "  Code: Articles 22.6.5.2 and 8.4.4.2.3 of ACI318M-14", "  Formula: VEd3/(Pcr*d) <= φ*vc",
         "  VEd3: Design value of punching force(kN)",
         "  Pcr:  The perimeter of the critical section(mm),the round pile is calculated according to the unfavorable value of",
         "        (1)(2),and the square pile is calculated according to the  unfavorable value of (3)(4).",
         "        (1)Two right angle sides + arc chamfer ,(2)Full circle,(3)Two right angle sides,(4)rectangle",
         "  d:    Effective height(mm)", "  φ*vc is calculated as the less favorable value of the following three formulas",
         "  (1) φ*vc = φ*0.33*sqrt(fc'),φ=0.75", "  (2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')",
         "      β is the ratio of the long side to the short side of the equivalent rectangular column",
         "  (3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc'),αs=20",
         "  When a11(a12)<0.5*d, the critical section d/2 from the pile would cross the column's and the code gives no",
         "  other section: not checked", "-",
         "  The meaning of each symbol is as follows", "  No.:     Pile number", "  Comb:    Control combination number",
         "  VEd3:    Punching force(kN)",
         "  Pcr:     The perimeter of the critical section(mm),The numbers in parentheses indicate four cases of critical sections",
         "  c1,c2:   The distance from the edge of the pile (near the side of the column) to the apex of the cap(mm)",
         "  a11,a12: The distance from the edge of the pile (near the side of the column) to the edge of the column(mm)",
         "           When a11(a12)>=0.5*d, Pcr is calculated according to the position 1/2d from the edge of the pile.",
         "           When a11(a12)<0.5*d, the pile is not checked (\"Not checked\")",
         "  DP:      Round pile diameter or square pile length(mm)(mm)",
         "  d:       Effective height(mm)", "  fc':     Concrete compressive strength(MPa)",
         "  Cp:      Punching strength improvement factor, the critical section d/2 from the edge of the pile: Cp=1.0",
         "  R/S:     Punching safety factor,not satisfied when R/S < 1.0"});
  if (!multi.empty()) {
    // The remark about the sloped surface needs all three conditions: a cap definition, a conical
    // second step and nCQMark equal to 1. The null test has to come first, since the definition is
    // read right after it.
    const bool slope = cap.m_pDef != nullptr && cap.m_pDef->Step2IsConical() != 0 && run.para.nCQMark == 1;
    if (!en)
      WriteReportLine(f, slope ? "四桩以上(含四桩)承台，角桩冲切验算结果(锥形承台按斜坡面的总面积计算):" : "四桩以上(含四桩)承台，角桩冲切验算结果:");
    else if (slope) {
      // The English remark does not fit on one line with the title and is split in two. The
      // Chinese title holds both on one line.
      WriteReportLine(f, "Four or more piles cap (including four piles cap), the results of the corner pile punching check");
      WriteReportLine(f, "(the cone cap is calculated according to the total area of the slope surface):" + std::string(15, ' '));
    } else {
      WriteReportLine(f, "Four or more piles cap (including four piles cap), the corner pile punching check results:");
    }
    // The 14 widths here and in the row below must change together. Distances get 6 columns,
    // enough for whole millimetres up to five digits with a gap.
    WriteReportLine(f, DaisTxtLine({{"No.", -8}, {"Comb", 6}, {"VEd3", 10}, {"Pcr", 10}, {"c1", 6}, {"c2", 6}, {"a1x", 6}, {"a1y", 6},
                                   {"DP", 6}, {"d", 6}, {"fc'", 6}, {"Cp", 6}, {"R/S", 6}, {en ? "Result" : "验算结果", 10}}));
    std::vector<std::string> skipped;
    for (const DaisUsPunchRow& r : multi) {
      // A formula number of 0 marks a pile for which no critical section was formed. It is the one
      // test behind the dashes, the result text and the note below, so the row source has to leave
      // formula at 0 in exactly those cases.
      const bool made = r.formula != 0;
      // The force, distances and pile size are printed even when the pile is not checked, because
      // they show why. Pcr, Cp and R/S become dashes. "Not checked" has 11 characters, so its
      // English column grows from 10 to 12.
      WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {UsN("%.1f", r.V), 10},
                                     {made ? ReportFormat("%.0f(%d)", r.P, r.formula) : std::string("-"), 10},
                                     {UsN("%.0f", r.c1), 6}, {UsN("%.0f", r.c2), 6}, {UsN("%.0f", r.a1x), 6},
                                     {UsN("%.0f", r.a1y), 6}, {UsN("%.0f", r.DP), 6}, {UsN("%.0f", r.d), 6},
                                     {UsN("%.1f", r.fc), 6}, {made ? UsN("%.2f", r.Cp) : std::string("-"), 6},
                                     {made ? UsN("%.2f", r.rs) : std::string("-"), 6},
                                     {made ? std::string(UsVerdict(en, r.rs)) : std::string(en ? "Not checked" : "未验算"),
                                      made || !en ? 10 : 12}}));
      if (made) continue;
      // The note names the smaller of the two distances, which is the one furthest below the
      // limit; a tie goes to a1x. With a1x = 250, a1y = 500 and d = 740 the note reads "a1x = 250
      // < d/2 = 370".
      const bool x = r.a1x <= r.a1y;
      const double a = x ? r.a1x : r.a1y;
      // The label is passed with c_str() because the format call takes a C string for %s, not a
      // std::string. d / 2 is worked out in floating point and rounded by the format, so the
      // printed limit can differ from the compared one by up to half a millimetre.
      skipped.push_back(
          en ? ReportFormat("%s: %s = %.0f < d/2 = %.0f: the critical section at d/2 from the pile (ACI318M-14 22.6.4.1) "
                            "would pass the column's face; the code gives no other section: not checked",
                            r.label.c_str(), x ? "a1x" : "a1y", a, r.d / 2)
             : ReportFormat("%s: %s = %.0f < d/2 = %.0f，距桩边d/2的临界截面(ACI318M-14第22.6.4.1条)越过柱边，"
                            "规范未给出其他截面，未验算",
                            r.label.c_str(), x ? "a1x" : "a1y", a, r.d / 2));
    }
    for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
    std::fputc('\n', f);
  }
  // Pass 1 writes the bottom corners and pass 2 the top corner. Both share one layout, and just
  // the title and the index in the headings change.
  for (int list = 1; list <= 2; ++list) {
    // Both operands are const vectors that live until the function ends, so the reference binds to
    // one of them directly and no rows are copied.
    const std::vector<DaisUsPunchRow>& rows = list == 1 ? bottom : top;
    // An empty list leaves out its title as well. A cap with rows in one list alone therefore
    // prints one table.
    if (rows.empty()) continue;
    WriteReportLine(f, en ? (list == 1 ? "Three piles of \"triangle\" caps, the bottom corner pile punching check results:"
                                       : "Three piles of \"triangle\" caps, the results of the top corner pile punching check:")
                          : (list == 1 ? "三桩“三角形”承台，底部角桩冲切验算结果:" : "三桩“三角形”承台，顶部角桩冲切验算结果:"));
    // The headings switch between c1, a11, θ1 and c2, a12, θ2, but the rows read the same fields
    // c1, a1x and theta in both passes. For the top corner these fields must therefore already
    // hold the values of the second index.
    WriteReportLine(f, DaisTxtLine({{"No.", -8}, {"Comb", 6}, {"VEd3", 10}, {"Pcr", 10}, {list == 1 ? "c1" : "c2", 6},
                                   {list == 1 ? "a11" : "a12", 6}, {list == 1 ? "θ1" : "θ2", 6}, {"DP", 6}, {"d", 6}, {"fc'", 6},
                                   {"Cp", 6}, {"R/S", 6}, {en ? "Result" : "验算结果", 10}}));
    std::vector<std::string> skipped;
    for (const DaisUsPunchRow& r : rows) {
      // Same meaning as in the table for four or more piles: 0 stands for a pile without a
      // critical section, and dashes replace the three values that depend on one.
      const bool made = r.formula != 0;
      WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {UsN("%.1f", r.V), 10},
                                     {made ? ReportFormat("%.0f(%d)", r.P, r.formula) : std::string("-"), 10},
                                     {UsN("%.0f", r.c1), 6}, {UsN("%.0f", r.a1x), 6}, {UsN("%.0f", r.theta), 6},
                                     {UsN("%.0f", r.DP), 6}, {UsN("%.0f", r.d), 6}, {UsN("%.1f", r.fc), 6},
                                     {made ? UsN("%.2f", r.Cp) : std::string("-"), 6},
                                     {made ? UsN("%.2f", r.rs) : std::string("-"), 6},
                                     {made ? std::string(UsVerdict(en, r.rs)) : std::string(en ? "Not checked" : "未验算"),
                                      made || !en ? 10 : 12}}));
      // A triangular corner has a single distance to the column, kept in a1x, so no smaller value
      // has to be picked and the note simply calls it a.
      if (!made)
        skipped.push_back(
            en ? ReportFormat("%s: a = %.0f < d/2 = %.0f: the critical section at d/2 from the pile (ACI318M-14 22.6.4.1) "
                              "would cross the column's; the code gives no other section: not checked",
                              r.label.c_str(), r.a1x, r.d / 2)
               : ReportFormat("%s: a = %.0f < d/2 = %.0f，距桩边d/2的临界截面(ACI318M-14第22.6.4.1条)与柱的临界截面相交，"
                              "规范未给出其他截面，未验算",
                              r.label.c_str(), r.a1x, r.d / 2));
    }
    for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
    // The apex note belongs to the top corner and is written inside that pass, so it is left out
    // when the top list is empty. It stands before the blank line that closes the table.
    if (list == 2) DaisTxtApexNote(f, en);
    std::fputc('\n', f);
  }
}

// Writes the shear chapter: a note for one or two piles, otherwise the legend, then either the
// sentence that no check is made or the table. DaisUsShear is the way in from outside, since this
// function sits in the unnamed namespace opened before UsBendLegend; the block around
// UsRecalcTable is nested inside it.
void ShearChapter(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = UsPiles(cap);
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap do not need to be checked for shear stress" : "单桩承台不验算受剪");
  if (n == 2) return DaisTxtNote(f, en ? "Two piles cap do not need to be checked for shear stress" : "两桩承台不验算受剪");
  const CDaisSectUS* s = DaisUsSet(cap);
  // The legend depends on stored shear records, while the table below is written from
  // DaisUsShearRows whatever this test gives. Example of the two limits with fc' = 30 and d = 740:
  // case 1 allows 0.75 * 0.17 * 5.48 = 0.70 MPa. In case 2 with w = 300 and M = V * w, the product
  // is 2.47 * 2.49 * 0.178 = 1.09, which is cut to 0.83 and allows 3.41 MPa. Piles close to the
  // column thus raise the limit almost five times.
  if (s != nullptr && s->m_SecQ.GetSize() > 0)
    DaisTxtFrameOf(
        f, en, 118,
        {"  以下输出承台受剪验算结果，按以下3种情况验算", "  情况1:  柱(墙或台阶)边缘一侧所有桩中心距离柱边缘d以外", "          依据规范: ACI318M-14第22.5.5.1条",
         "          验算公式: VEd1/(B*d) <= φ*0.17*sqrt(fc')", "          式中 φ为混凝土强度折减系数，受剪验算取0.75",
         "  情况2:  柱(墙或台阶)边缘一侧所有桩中心距离柱边缘d以内", "          依据规范: 《CRSI Design Handbook 2008》 13.Eq13-2",
         "          验算公式: VEd1/(B*d) <=  φ*(d/w)*[3.5-2.5*(M/(V*d))]*[0.158+0.008", "                    *((V*d)/M)]*sqrt(fc')",
         "          式中(d/w)*[3.5-2.5*(M/(V*d))]*[0.158+0.008*((V*d)/M)] <= 0.83",
         "  情况3:  柱(墙或台阶)边缘一侧部分桩中心距离边缘d以外，部分距离柱边缘d以外", "          (1)先按情况1验算，不考虑d以内的桩",
         "          (2)再按情况2验算，考虑所有的桩", "  变量意义参见相应规范条文", "  多柱（墙）复杂承台受剪，按ACI318M-14第22.5.5.1条验算",
         "  剪力设计值Vs直接取有限元计算结果，受剪面计算宽度B取1米", "-", "  各符号含义如下",
         "  Type:   CL-距柱墙边缘d的临界截面  CP-柱墙边缘一侧桩心位置截面", "          SL-距变阶位置d的临界截面  SP-变阶位置一侧桩心位置截面",
         "          FEA-复杂承台按每延米板带计算", "  θn:    正截面法向与x轴的夹角(度)", "  w:      受剪验算截面与柱(墙)边缘距离(mm)",
         "          当Type=CL,SL或FEA时w=d，当Type=CP或SP时按桩心位置计算", "  Comb:   设计剪力对应的组合号", "  VEd1:   剪力设计值(kN)",
         "  M:      受剪截面的弯矩设计值(kN*m)", "  A0:     受剪截面的有效截面面积(mm*mm)，A0=B*d", "  B:      承台计算截面的计算宽度(mm)",
         "  d:      承台计算截面的有效高度(mm)", "  fc':    混凝土抗压强度(MPa)", "  R/S:    受剪验算安全系数"},
        {"  The following output is shear check results of the pile cap.Check the following three conditions",
         "  case1:  The center of all the piles on the edge of the column (wall or step) is over the distance d from the",
         "          edge of the column", "          Code:  Article 22.5.5.1 of ACI318M-14",
         "          Formula: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
         "          where φ is the concrete strength reduction factor, which is 0.75 when subjected to shear calculation.",
         "  case2:  The center of all the piles on the edge of the column (wall or step) is within the distance d from the",
         "          edge of the column", "          Code: CRSI Design Handbook 2008, 13, Eq. 13-2",
         "          Formula: VEd1/(B*d) <=  φ*(d/w)*[3.5-2.5*(M/(V*d))]*[0.158+0.008*((V*d)/M)]*sqrt(fc')",
         "          where(d/w)*[3.5-2.5*(M/(V*d))]*[0.158+0.008*((V*d)/M)] <= 0.83",
         "  case3:  The center of the pile on the side of the column (wall or step) is outside the edge d of the column,",
         "          and some of it is within the edge d of the column.",
         "          (1)First check according to case 1, not considering the pile within d",
         "          (2)Then check according to case 2, consider all the piles.",
         "  For the meaning of the variables, please refer to the corresponding code provisions.",
         "  The shearing of multi-column (wall) complex caps is checked according to ACI318M-14 Article 22.5.5.1",
         "  The shear design value Vs is directly taken from the finite element calculation result, and the calculated width",
         "   B of the shear plane is 1 m.", "-", "  The meaning of each symbol is as follows",
         "  Type:   CL-the critical section from the edge d of the column wall. CP-the section of the core of the column wall",
         "          SL-the critical section from the variable position d. SP-the section of the position of the pile on the",
         "          side of the variable position.", "          FEA- a complex cap calculated on a per-meter-long strip",
         "  θn:    The normal angle of the positive section and the angle of the x-axis (degrees)",
         "  w:      The distance between the cross section and the edge of the column (wall)(mm)",
         "          When Type=CL, SL or FEA, w=d.When Type=CP or SP, calculated according to the position of the pile core.",
         "  Comb:   Design combination number corresponding to shear force", "  VEd1:   Shear design value(kN)",
         "  M:      Design value of the bending moment of the sheared section(kN*m)",
         "  A0:     Effective cross-sectional area of the sheared section(mm*mm),A0=B*d",
         "  B:      The calculation width of the calculation section of the cap(mm)",
         "  d:      The effective height of the section calculated by the cap(mm)", "  fc':    Concrete compressive strength(MPa)",
         "  R/S:    Shear safety factor"});
  // Some finite element caps need no shear table. The sentence takes its place and brings its own
  // line ends, so the function returns without the closing blank line below.
  if (DaisIntlShearSkipped(run, cap)) {
    std::fputs(en ? "  If the piles of the cap are calculated in the finite element, the shear are not checked!\n\n\n"
                  : "  按有限元计算承台的桩都在一体化的柱墙范围内时，不验算剪切！\n\n\n",
               f);
    return;
  }
  // The first column is 12 wide in English to hold the 11 characters of "Section No.", and 8 in
  // Chinese. The minus sign is applied where the width is used, in the heading and in each row.
  const int first = en ? 12 : 8;
  WriteReportLine(f, DaisTxtLine({{en ? "Section No." : "截面号", -first}, {"Type", 6}, {"θn", 8}, {"w", 8}, {"Comb", 8}, {"VEd1", 10},
                                 {"M", 10}, {"B", 8}, {"d", 8}, {"fc'", 8}, {"R/S", 8}, {en ? "Result" : "验算结果", 10}}));
  std::vector<std::string> skipped;
  for (const DaisUsShearRow& r : DaisUsShearRows(run, cap)) {
    // Decided from the force and the factor together, by the same shared test for every row. The
    // flag then drives the dash, the result text and the note, so these three cannot disagree.
    const bool none = DaisIntlShearNotRequired(r.V, r.rs);
    // M is shown for types 1 and 3 and replaced by a dash for the rest, since the moment enters
    // the case 2 formula and not the case 1 formula. As in the punching tables, the longer English
    // text for a row without a check gets 14 columns in place of 10.
    WriteReportLine(
        f, DaisTxtLine({{ReportFormat("No.%d", r.no), -first},
                        {ReportText(GetDaisCheckTypeName(r.type)), 6},
                        {UsN("%.0f", r.theta), 8},
                        {UsN("%.0f", r.w), 8},
                        {DaisTxtComb(r.comb), 8},
                        {UsN("%.1f", r.V), 10},
                        {r.type == 1 || r.type == 3 ? UsN("%.1f", r.M) : "-", 10},
                        {UsN("%.0f", r.B), 8},
                        {UsN("%.0f", r.d), 8},
                        {UsN("%.1f", r.fc), 8},
                        {none ? "-" : UsN("%.2f", r.rs), 8},
                        {none ? (en ? "Not required" : "不需验算") : UsVerdict(en, r.rs), none && en ? 14 : 10}}));
    // The note is told whether the row has type 4, so that its wording can differ for that type.
    // The row number is repeated in it, since notes stand below the table and apart from their
    // rows.
    if (none) skipped.push_back(DaisIntlShearNotRequiredNote(r.no, r.type == 4, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

// Writes the bearing check of columns, walls and piles on the cap. Unlike punching and shear it
// has no early exit for one or two piles, so the legend and the table heading appear for every
// cap. By the two printed formulas, Ag = A1 = 160000 and A2 = 1440000 mm*mm give sqrt(A2/A1) = 3,
// so the factor 2 governs; with fc' = 30 that is 0.65 * 2 * 0.85 * 30 * 160000 = 5304 kN.
void DaisUsLocalCompression(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  DaisTxtFrameOf(f, en, 93,
                 {"  以下输出承台局部受压验算结果", "  依据规范:  ACI318M-14第22.8.3.2条", "  验算公式:  Nl <= φ*Bn",
                  "             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等", "  φ*Bn按以下2个公式的较不利值计算",
                  "  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag)，式中φ=0.65", "  (2) φ*Bn = φ*2*(0.85*fc'*Ag)", "-", "  各符号含义如下",
                  "  Member:    Z-*表示柱，W-*表示墙，ZH-*表示桩", "  Comb:      最大压力对应的组合号", "  Nl:        压力设计值(kN)",
                  "  Ag:        承载面积的净面积(mm*mm)", "  A1:        承担上部荷载的面积(mm*mm)", "  A2:        按1:2比例向下投影出的面积(mm*mm)",
                  "  fc':       混凝土轴心抗压强度设计值(MPa)", "  当承台的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0"},
                 {"  The following output local pressure check result of the pile cap", "  Code:  Section 22.8.3.2 of ACI318M-14",
                  "  Formula:Nl <= φ*Bn", "          The model needs to be modified when R/S<1.0, such as increasing the concrete",
                  "          strength grade, increasing the partial pressure area, etc.",
                  "  φ*Bn is calculated according to the less favorable values of the following two formulas",
                  "  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag),where φ=0.65", "  (2) φ*Bn = φ*2*(0.85*fc'*Ag)", "-",
                  "  The meaning of each symbol is as follows", "  Member:  Z-* means column, W-* means wall, ZH-* means pile",
                  "  Comb:    Combination number corresponding to the maximum pressure", "  Nl:      Pressure design value(kN)",
                  "  Ag:      Net area of bearing area(mm*mm)", "  A1:      The area underlying the upper load(mm*mm)",
                  "  A2:      The area projected downward in a 1:2 ratio(mm*mm)",
                  "  fc':     Concrete axial compressive strength design value(MPa)",
                  "  When the concrete strength grade of the cap is greater than the concrete strength grade",
                  "  of the column, no need to check the calculation, R/S takes 50.0"});
  // The result column is 12 wide here, against 10 in the punching and shear tables, and the rows
  // repeat that 12 for normal results.
  WriteReportLine(f, DaisTxtLine({{"Member", -6}, {"Comb", 6}, {"Nl", 10}, {"Ag", 10}, {"A1", 10}, {"A2", 10}, {"fc'", 8}, {"R/S", 8},
                                 {en ? "Result" : "验算结果", 12}}));
  std::vector<std::string> skipped;
  for (const DaisIntlCompressRow& r : DaisIntlCompressRows(run, cap, nullptr)) {
    // Evaluated per member, so one table can mix checked rows and rows that need no check.
    const bool none = DaisCompressNotRequired(r.Nl, r.rs);
    // The value under the heading Ag is the field A0 of the row. The names differ because the row
    // type is shared between books while the heading follows the symbols of the legend above.
    WriteReportLine(
        f, DaisTxtLine({{r.member, -6},
                        {DaisTxtComb(r.comb), 6},
                        {UsN("%.1f", r.Nl), 10},
                        {UsN("%.0f", r.A0), 10},
                        {UsN("%.0f", r.A1), 10},
                        {UsN("%.0f", r.A2), 10},
                        {UsN("%.1f", r.fc), 8},
                        {none ? "-" : UsN("%.2f", r.rs), 8},
                        {none ? (en ? "Not required" : "不需验算") : UsVerdict(en, r.rs), none && en ? 14 : 12}}));
    // The member label goes into the note, since the table has no row number to refer to.
    if (none) skipped.push_back(DaisCompressNotRequiredNote(r.member, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// Gives the shear chapter a name that other source files can call; ShearChapter itself has
// internal linkage.
void DaisUsShear(const RunContext& run, FILE* f, const CDais& cap, bool en) { ShearChapter(run, f, cap, en); }

// Pile capacity is written by the EC2 function without any ACI switch, so a change made there
// shows in both books.
void DaisUsPileCapacity(const RunContext& run, FILE* f, const CDais& cap, bool en) { DaisEuPileCapacity(run, f, cap, en); }

// Writes nothing when nDIJITYPE is 0, because DaisUsSoilTable then prints the sentence that soil
// was not checked, and a legend would explain columns that do not follow. By the printed rule, fak
// = 200 kPa and ξa = 1.25 allow 200 under vertical load and 250 for a combination with wind or
// earthquake.
void DaisUsSoilLegend(const RunContext& run, FILE* f, bool en) {
  if (run.para.nDIJITYPE == 0) return;
  DaisTxtFrameOf(f, en, 112,
                 {"  以下输出地基承载力验算结果", "  验算公式: 竖向荷载组合，pk,max <= fak",
                  "            含风或地震的组合，不考虑分项系数0.75时，pk,max <= ξa*fak", "-", "  各符号含义如下:",
                  "  pk,avg:   基底压力平均值(kPa)", "  pk,max:   基底压力最大值(kPa)", "  pk,min:   基底压力最小值(kPa)",
                  "  fak:      地基承载力特征值(kPa)", "  ξa:      地基承载力调整系数", "  MAX:      按最大基底压力验算是否满足",
                  "  E:        地震组合标记", "  W:        风荷载组合标记"},
                 {"  The following output is the ground bearing capacity verification result",
                  "  Formula: vertical load combination, pk,max <= fak",
                  "           a combination of wind or earthquake, regardless of the partial factor of 0.75, pk,max <= ξa*fak", "-",
                  "  The meaning of each symbol is as follows:", "  pk,avg:  Average of substrate pressure(kPa)",
                  "  pk,max:  Maximum substrate pressure(kPa)", "  pk,min:  Minimum substrate pressure(kPa)",
                  "  fak:     Characteristic value of subsoil bearing capacity(kPa)",
                  "  ξa:     Adjustment factor of the bearing capacity",
                  "  MAX:     Check whether the maximum base pressure is satisfied", "  E:       Seismic combination mark",
                  "  W:       Wind load combination mark"});
}

// Tests nDIJITYPE again, since it is a separate function that may be called without the legend.
// Both tests have to stay the same, or a legend could appear without its table.
void DaisUsSoilTable(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  if (run.para.nDIJITYPE == 0) {
    WriteDaisSoilNotChecked(f, en);
    return;
  }
  // This heading is typed as one string and not built from widths. Its columns end at 16, 26, 36,
  // 49 and 59, which are the sums of the row widths 6, 10, 10, 10, 13 and 10. A changed width
  // below means retyping the blanks here.
  WriteReportLine(f, en ? "Comb      Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX"
                        : "组合号    Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX");
  // The verdict comes ready in r.ok and does not pass through UsVerdict, because these rows
  // compare a pressure with a limit and carry no safety factor.
  for (const DaisIntlSoilRow& r : DaisUsSoilRows(run, cap))
    WriteReportLine(f, DaisTxtLine({{r.label, 6}, {UsN("%.1f", r.avg), 10}, {UsN("%.1f", r.max), 10}, {UsN("%.1f", r.min), 10},
                                   {UsN("%.1f", r.fak), 13}, {r.ok ? (en ? "YES" : "满足") : (en ? "NO" : "不满足"), 10}}));
  std::fputc('\n', f);
}

// Keeps legend and table in the right order for callers that want the whole soil section. With
// nDIJITYPE at 0 the pair comes down to the single sentence from the table function.
void DaisUsSoilBearing(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  DaisUsSoilLegend(run, f, en);
  DaisUsSoilTable(run, f, cap, en);
}

// Writes the whole book from top to bottom into an open file. Nothing is numbered automatically:
// the chapter numbers 2 to 9 are typed into both language versions of each heading, so a chapter
// that is added or moved means renumbering the ones after it. The title box is not written here;
// DaisUsHeader does that in a call of its own.
void DaisUsBook(const RunContext& run, FILE* f, CDais& cap, bool en) {
  DaisUsBasicInfo(run, f, cap, en);
  WriteSectionHeading(f, en ? "2 Load Information" : "二、荷载信息");
  DaisTxtLoadChapter(run, f, cap, en);
  WriteSectionHeading(f, en ? "3 Calculation of normal section bending" : "三、正截面受弯计算");
  // The two branches print different sets of legends and tables, and each legend stands directly
  // before the table it explains. The test is DaisTxtFeaForm and not IsFea, so a finite element
  // cap of type 4, 8, 9, 11 or 12 takes the else branch.
  if (DaisTxtFeaForm(run, cap)) {
    UsFeaBendLegend(f, en);
    // The same table function serves both branches. Its fourth argument is true here and false in
    // the other branch, and it has to match the legend printed just before.
    DaisIntlSectTable(run, f, cap, true, en, true);
    UsFeaFinalRebarLegend(f, en);
    UsFeaFinalRebarTable(run, f, cap, en);
    // The last argument selects ACI, which matters in the English book, where it picks the shared
    // English writer over the EC2 legend and table.
    DaisTxtFeaMoments(run, f, cap, en, true);
  } else {
    UsBendLegend(f, en);
    DaisIntlSectTable(run, f, cap, false, en, true);
    // The legend of the final bars comes from the EC2 book, while the bending legend above and the
    // moment legend below are the ACI ones of this file. A wording change for EC2 therefore also
    // reaches this book.
    DaisEuFinalRebarLegend(f, en);
    DaisIntlFinalRebarTable(run, f, cap, en, true);
    // Legend and table both depend on the layout class of the cap and have to be called with the
    // same cap, or the columns would not fit the symbols explained.
    UsMomentLegend(run, f, cap, en);
    DaisIntlMomentTable(run, f, cap, en, true);
  }
  WriteSectionHeading(f, en ? "4 Punching Check" : "四、冲切验算");
  // Column and corner punching share one chapter heading. Each of them writes a note of its own
  // when nothing is checked, so a cap on two piles shows two sentences here and no table.
  UsColumnPunch(run, f, cap, en);
  UsCornerPunch(run, f, cap, en);
  WriteSectionHeading(f, en ? "5 Shear stress checking " : "五、受剪验算");
  // This chapter and the local compression, soil and pile chapters below go through the named
  // entry functions, each of which can also be called alone for a single section.
  DaisUsShear(run, f, cap, en);
  WriteSectionHeading(f, en ? "6 Local Compression Checking" : "六、局部受压验算");
  DaisUsLocalCompression(run, f, cap, en);
  WriteSectionHeading(f, en ? "7 Foundation Bearing Capacity Checking" : "七、地基承载力验算");
  DaisUsSoilBearing(run, f, cap, en);
  WriteSectionHeading(f, en ? "8 Pile Bearing Capacity Checking" : "八、桩承载力验算");
  DaisUsPileCapacity(run, f, cap, en);
  WriteSectionHeading(f, en ? "9 Settlement Calculation" : "九、沉降计算");
  // Settlement follows the pattern of the other chapters, legend first and results second, with
  // the same language flag and the same last argument for both calls, so that the symbols
  // explained belong to the values printed.
  DaisIntlSettleLegend(run, f, en, true);
  DaisIntlSettleSection(run, f, cap, en, true);
}
