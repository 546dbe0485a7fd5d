// Calculation book of a pile cap under EC2 (EN 1992-1-1), Chinese and English: one writer per chapter over
// the rows of DaisIntlRows, the texts of the book's language.
#include <algorithm>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisSettle.h"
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

// Turns a resistance-to-load ratio into the word of the result column. DaisCheckOk alone decides
// pass or fail, so the limit must not be repeated in the tables. The parameter enOk changes just
// the English word for a pass: EuVerdict(true, rs, "OK") gives "OK" or "NO", while in Chinese the
// same call gives 满足 or 不满足 and ignores enOk. The result points to a string literal or to the
// caller's enOk, so there is nothing to free.
const char* EuVerdict(bool en, double rs, const char* enOk = "YES") {
  return DaisCheckOk(rs) ? (en ? enOk : "满足") : (en ? "NO" : "不满足");
}
// Formats one number for a table cell or a value cell. The format must take exactly one
// floating-point argument, because v is passed on as a double; a "%d" here would be undefined
// behaviour. Whole numbers such as the "No.%d" labels therefore go to ReportFormat directly.
std::string EuN(const char* format, double v) { return ReportFormat(format, v); }

}  // namespace

// ---- header and chapter one ----

void DaisEuHeader(FILE* f, bool en) {
  WriteReportLine(f, BoxBorder());
  // The blanks on both sides of the title are counted by hand, so a changed title needs new counts
  // or the closing star leaves the border. In Chinese the sum is 1 + 32 + 18 + 30 + 1 = 82
  // columns, with a Chinese character taken as two columns.
  WriteReportLine(f, en ? "*" + std::string(28, ' ') + "qel-F Pile Cap Information" + std::string(25, ' ') + "*"
                        : "*" + std::string(32, ' ') + "qel-F 桩基承台信息" + std::string(30, ' ') + "*");
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
  WriteReportTimeOfEdition(f, 1);
}

// Writes the general items through the shared writers and then adds the strengths particular to
// this book. The numbers 15 to 17 are typed into the labels, so adding or removing an item in the
// shared writers means renumbering here too.
void DaisEuBasicInfo(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const CCalPara& p = run.para;
  if (en)
    WriteDaisBasicItems_EN(run, f, cap, 50, 20, "11. Pile Length(m)");
  else
    WriteDaisBasicItems(run, f, cap);
  // The strengths start from zero so that the lines below print a defined value, such as "fyk=0",
  // even if a lookup were to leave its output untouched.
  float fyk = 0, fykc = 0, fyvk = 0;
  // The grades come from the pile cap slot (kDAIS) of the run parameters: the main bar level for
  // fyk here and the stirrup level for fyvk in the next call. Other members have their own slots,
  // so the index must stay the same in both calls and in ConcreteStrength below.
  GetRebarFyk(run.model.m_pCalPara, p.nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  GetRebarFyk(run.model.m_pCalPara, p.nGJLevel[CCalPara::kDAIS], &fyvk, &fykc);
  // The English label width of 50 equals the first width handed to WriteDaisBasicItems_EN above.
  // Change both together, or the values of items 15 to 17 no longer stand under those of the
  // earlier items.
  const int w = en ? 50 : 30;
  // Picks the label by language and pads it to w, so that the values start in one column. The
  // value is the last cell on its line, so vw affects nothing but the blanks after it.
  const auto item = [&](const char* cn, const char* english, const std::string& value, int vw) {
    WriteReportLine(f, PadRight(en ? english : cn, w) + PadRight(value, vw));
  };
  item("15. 混凝土抗压强度(N/mm2)", "15. Concrete Compressive Strength(N/mm2)",
       "fck=" + ReportNumberAsTyped(p.ConcreteStrength(CCalPara::kDAIS), 1), 30);
  // This αcc is the factor that the later legends use in vRd,max =
  // 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)] and in fcd = αcc*fck/γc. Printing it here lets a reader
  // follow those checks by hand.
  item("    混凝土计算系数", "    Concrete Calculation Coefficient", EuN("αcc=%.2f", p.EuroConcreteCoef), 30);
  item("16. 主筋强度(N/mm2)", "16. Main Reinforcement Strength(N/mm2)", EuN("fyk=%.0f", fyk), 30);
  item("17. 箍筋强度(N/mm2)", "17. Stirrup Strength(N/mm2)", EuN("fyvk=%.0f", fyvk), 20);
  std::fputc('\n', f);
}

// ---- bending ----

namespace {

// Adds the sign of the face to type 2 sections alone; other types keep the bare name from
// GetSecMType. A face of 0 gives "(+)", which the finite element legend explains as bottom
// reinforcement, and any other face gives "(-)", the top reinforcement.
std::string IntlTypeName(const DaisIntlBendRow& r) {
  std::string t = ReportText(CDaisSectBase::GetSecMType(r.type));
  if (r.type == 2) t += r.face != 0 ? "(-)" : "(+)";
  return t;
}

}  // namespace

// Writes the table of normal sections for both forms of the bending chapter and, through aci, in a
// second style of heading. The heading and the rows are put together in the same sequence of
// cells, so a column added to one must be added at the same place in the other.
void DaisIntlSectTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en, bool aci) {
  // The direction column is left out just when the table is not the finite element one and the
  // layout class is not 0. Classes 1 and 2 are the triangular layouts, as the labels of the final
  // reinforcement table show. Both the heading and the rows test this one flag, which keeps them
  // in line.
  const bool theta = fea || DaisIntlLayoutClass(run, cap) == 0;
  // The first column must hold its heading: "Section No." has 11 characters and gets 12, "Section"
  // has 7 and gets 10, and the Chinese heading takes 6 columns.
  const int first = en ? (aci ? 10 : 12) : 6;
  const int last = aci && fea ? 12 : 10;
  std::string head = PadRight(en ? (aci ? "Section" : "Section No.") : "截面号", first) + PadLeft("Type", 10);
  if (theta) head += PadLeft("θn", 10);
  head += DaisTxtLine({{"b0", 10}, {"d", 10}, {fea ? "M" : "+M", 10}, {"Comb", 10}, {"As'", 10},
                      {aci && fea ? "Rs'(%)" : "Rs'", 10}, {"As,min", 10}, {aci && fea ? "Rs,min(%)" : "Rs,min", last}});
  WriteReportLine(f, head);
  // The section number is simply the position of the row, counted from 1, and is not read from the
  // row. The final reinforcement table refers to sections as "No.n", so the order delivered by
  // DaisIntlBendRows matters and rows must not be sorted or dropped here.
  int i = 0;
  // The condition given to the row builder is the same one that puts "(%)" into the Rs' and Rs,min
  // headings. The values are printed as they arrive, with no factor applied here, so the unit in
  // the heading and the unit of the rows have to be switched together.
  for (const DaisIntlBendRow& r : DaisIntlBendRows(run, cap, aci && fea)) {
    std::string line = PadRight(ReportFormat("No.%d", ++i), first) + PadLeft(IntlTypeName(r), 10);
    if (theta) line += PadLeft(EuN("%.0f", r.theta), 10);
    line += DaisTxtLine({{EuN("%.0f", r.b0), 10}, {EuN("%.0f", r.d), 10}, {EuN("%.1f", r.M), 10}, {DaisTxtComb(r.comb), 10},
                        {EuN("%.1f", r.As), 10}, {EuN("%.4f", r.Rs), 10}, {EuN("%.1f", r.AsMin), 10},
                        {EuN("%.4f", r.RsMin), last}});
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

// Explains the conventional bending table. Rs,min is the larger of two values: with fck=30 and
// fyk=500, 0.078*30^(2/3)/500 is about 0.0015 and governs; with fck=20 it is about 0.00115, so
// 0.0013 is taken. A larger value from the parameter dialog replaces either.
void DaisEuBendLegend(FILE* f, bool en) {
  // The Chinese lines come first and the English ones second, and en selects the list. By the
  // strut-and-tie rule in the text, a three-pile cap with R=1000 kN, L=1.5 m and d=1.0 m has a tie
  // force T = 1000*1.5/(3*1.0) = 500 kN, from which As'=T/fyd follows.
  DaisTxtFrameOf(
      f, en, 118,
      {"  以下输出正截面配筋设计信息", "  依据规范：最小配筋率 Rs,min 按 EC2 第9.2.1.1条确定",
       "  计算方法：按柱(墙)边缘及台阶边缘的正截面受弯计算，",
       "            弯矩取截面以外桩反力对该截面之矩；桩间距L小于2d时按拉压杆模型，",
       "            三桩承台拉杆力T=R*L/(3d)，R为最大桩反力；一字排列的桩T=N*L/(8d)，",
       "            As'=T/fyd", "-",
       "  各符号含义如下:", "  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数", "  Direct: 正截面的法线方向", "  b0:     计算宽度(mm)",
       "  d:      有效高度(mm)", "  M:      弯矩设计值(kN-m)", "  Comb:   设计弯矩对应的组合号",
       "  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定", "  Rs':    计算配筋率，Rs'=As'/(b0*d)",
       "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算", "  Rs,min: 最小配筋率，按下式计算，且不小于参数对话框输入值",
       "          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)"},
      {"  The following output is positive section reinforcement design information of the pile cap",
       "  Code:The minimum reinforcement ratio(Rs,min) is Determined by Articles 9.2.1.1 of EC2",
       "  Method: bending of the normal sections at the column (wall) face and at the step edges, the moment being that",
       "          of the pile reactions outside the section about it; a pile span L below 2d by a strut-and-tie model:",
       "          three-pile caps T=R*L/(3d), R the largest pile reaction; piles in one line T=N*L/(8d); As'=T/fyd", "-",
       "  The meaning of each symbol is as follows:",
       "  STEP:   Number of steps included in the positive section, The total number of steps corresponding to the edge",
       "          section of the column wall", "  Direct: Normal direction of the positive section",
       "  b0:     Width for calculation(mm)", "  d:      Effective height(mm)", "  M:      Design value of bending moment(kN-m)",
       "  Comb:   The combination number corresponding to the bending moment for design",
       "  As':    Reinforcement area(mm*mm),Determined by the bending capacity of the normal section of rectangular section",
       "  Rs':    Reinforcement ratio, Rs'=As'/(b0*d)", "  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*d",
       "  Rs,min: Minimum reinforcement ratio(%)",
       "          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013) and Rs,min>=input value of the parameter dialog"});
}

// Explains how the section results become bars per metre. With As'=3000, As,min=2400 and b=2 m, As
// is max(1500, 1200) = 1500 mm*mm/m. Over an Area of 2000000 mm*mm that is 1500*2/2000000 = 0.15%,
// far below the 4% at which a section counts as over-reinforced.
void DaisEuFinalRebarLegend(FILE* f, bool en) {
  DaisTxtFrameOf(f, en, 98,
                 {"  以下输出按计算、构造取大的配筋量", "  矩形承台，按x向和y向正交配筋", "  等边三角形承台，按三向均匀配筋",
                  "  等腰三角形承台，按三向不均匀配筋，两腰方向和底边方向分别输出",
                  "  As:     每延米的底筋面积(mm*mm/m)，As = max(As'/b , As,min/b)", "  b:      第1阶截面宽度(m)",
                  "  Area:   第1阶截面有效面积(mm*mm)", "  Rs:     底筋配筋率(%)，按As*b/Area计算",
                  "  Rs,max: 最大配筋率(取4%)，当 Rs>Rs,max时，截面超筋，尺寸太小，不符合要求"},
                 {"  The final reinforcement is output as follows",
                  "  Rectangular bearing, reinforcement output according to x and y direction",
                  "  Equilateral triangular cap, according to three-way uniform reinforcement",
                  "   Isosceles triangle cap,three non-uniform rein, two isosceles and bottom direction",
                  "  As:     Bottom reinforced area by metre(mm*mm/m)(mm*mm/m),As = max(As'/b , As,min/b)",
                  "  b:      First step width(m)", "  Area:   Effective area of first step(mm*mm)",
                  "  Rs:     Bottom reinforcement ratio(%),Rs=As*b/Area", "  Rs,max: Maximum reinforcement ratio(=4%)"});
}

// Writes the reinforcement finally chosen, one line for each row of DaisIntlFinalBars. The layout
// class decides how the direction is named, and the amounts are printed as delivered, so the
// larger-of-two choice described in the legend is not made here.
void DaisIntlFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  const int cls = DaisIntlLayoutClass(run, cap);
  // "Equilateral" has 11 characters, so the English table of this book needs 12 columns for the
  // label. The other variants use shorter words and stay at 10. The same width serves the heading
  // and the rows.
  const int first = en && !aci ? 12 : 10;
  WriteReportLine(f, DaisTxtLine({{en ? "Direction" : "配筋方向", -first}, {"As", 10}, {"b", 10}, {"Area", 10}, {"Rs", 10},
                                 {"Rs>Rs,max", 15}}));
  for (const DaisIntlBarRow& r : DaisIntlFinalBars(run, cap)) {
    std::string label;
    // Class 0 names the axis and a section number, as in "X(No.1)", in the same style as the
    // section table. Class 1 has one label whatever the direction, since its three directions are
    // reinforced alike. In the remaining case direction 0 is the two equal sides and any other
    // value is the base.
    if (cls == 0)
      label = ReportFormat(r.dir == 0 ? "X(No.%d)" : "Y(No.%d)", r.section);
    else if (cls == 1)
      label = en ? (aci ? "TRI" : "Equilateral") : "等边";
    else
      label = r.dir == 0 ? (en ? (aci ? "Side" : "Waist") : "腰") : (en ? "Bottom" : "底");
    WriteReportLine(f, DaisTxtLine({{label, -first}, {EuN("%.1f", r.As), 10}, {EuN("%.3f", r.b), 10}, {EuN("%.0f", r.area), 10},
                                   {EuN("%.2f", r.Rs), 10},
                                   {r.over ? (en && !aci ? "Over-reinforcement" : "YES") : "NO", 15}}));
  }
  std::fputc('\n', f);
}

// Selects one of three legends by layout class, so that the symbols explained are those heading
// the columns of DaisIntlMomentTable: a single M for class 1, two equal sides and base for class
// 2, and Mx with My otherwise. A new class needs a matching change in both functions.
void DaisEuMomentLegend(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int cls = DaisIntlLayoutClass(run, cap);
  if (cls == 1) {
    if (!en)
      return DaisTxtFrame(f, {"  以下输出承台底板各基本组合下的弯矩", "  M(+):      正弯矩设计值(kN-m)，用于计算底筋面积"});
    // This frame is drawn by hand, and its lines must add up to the 111 columns of the border: a
    // star, 109 columns of text and a star. The closing line reaches the same sum with 1 + 106 +
    // 4.
    WriteReportLine(f, BoxBorder(111));
    WriteReportLine(f, "*" + PadRight("  Moment of each basic combination of the pile cap", 109) + "*");
    WriteReportLine(f, "*" + PadRight("  M(+): Positive bending moment design value(kN-m/m), Used to calculate the area of the bottom "
                                      "reinforcement", 109) + "*");
    WriteReportLine(f, "*" + std::string(106, '-') + " --*");
    std::fputc('\n', f);
    return;
  }
  if (cls == 2)
    return DaisTxtFrameOf(f, en, 129,
                          {"  以下输出承台底板各基本组合下的弯矩", "  M腰(+):    两腰正弯矩设计值(kN-m)，用于计算两腰底筋面积",
                           "  M底(+):    底边正弯矩设计值(kN-m)，用于计算底边底筋面积"},
                          {"  Moment of each basic combination of the pile cap",
                           "  Mx(+): Two waist positive bending moment design value(kN-m/m), Used to calculate the area of the two waist "
                           "reinforcement",
                           "  My(+): Bottom edge positive bending moment design value(kN-m/m), Used to calculate the area of the Bottom "
                           "edge reinforcement"});
  DaisTxtFrameOf(f, en, 128,
                 {"  以下按局部坐标系输出承台底板各基本组合下的弯矩", "  Mx(+):     绕y向正弯矩设计值(kN-m)，用于计算x向底筋面积",
                  "  My(+):     绕x向正弯矩设计值(kN-m)，用于计算y向底筋面积"},
                 {"  Moment of each basic combination of the pile cap in local coordinate system",
                  "  Mx(+): Positive bending moment design value around Y(kN-m/m), Used to calculate the area of the x-side bottom "
                  "reinforcement",
                  "  My(+): Positive bending moment design value around X(kN-m/m), Used to calculate the area of the y-side bottom "
                  "reinforcement"});
}

// Lists the moments of the combinations for the conventional form. The meaning of m[0] and m[1]
// depends on the layout class: Mx and My, or the equal sides and the base, while for class 1 only
// m[0] is shown.
void DaisIntlMomentTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci) {
  const int cls = DaisIntlLayoutClass(run, cap);
  const bool wide = en && aci;  // the English ACI table: labels in 8, moments in 15
  // These headings are fixed strings whose blanks are counted by hand to suit the row widths. In
  // the Chinese class 0 heading, 组合号 takes 6 columns, then "Mx(+)" ends at column 16 and "My(+)"
  // at column 26, which is 6 + 10 + 10. Changing a width below means respacing the strings.
  if (!en)
    WriteReportLine(f, cls == 0 ? "组合号     Mx(+)     My(+)" : cls == 1 ? "组合号      M(+)" : "组合号    M腰(+)    M底(+)");
  else if (!aci)
    WriteReportLine(f, cls == 0 ? "Comb        Mx(+)     My(+)" : cls == 1 ? "Comb        M(+)" : "Comb        Mx(+)    My(+)");
  else
    WriteReportLine(f, cls == 0   ? "Comb             Mx(+)          My(+)"
                       : cls == 1 ? "Comb             Mx(+)"
                                  : "Comb    M_Isosceles(+)    M_bottom(+)");
  for (const DaisMomentRow& r : DaisMomentRows(run, cap)) {
    std::string line = PadRight(DaisTxtComb(r.comb), wide ? 8 : 6) + PadLeft(EuN("%.1f", r.m[0]), wide ? 15 : 10);
    // The second moment is dropped for class 1 because its heading has a single moment column;
    // printing m[1] would leave a number without a name.
    if (cls != 1) line += PadLeft(EuN("%.1f", r.m[1]), wide ? 15 : 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

// Explains the section table of the finite element form, where moments belong to a strip one metre
// wide. With b0=1000 mm, d=800 mm and As'=1200 mm*mm the ratio Rs' is 1200/(1000*800) = 0.0015.
// The sign of Type tells whether the bottom or the top bars are being designed.
void DaisEuFeaBendLegend(FILE* f, bool en) {
  DaisTxtFrameOf(
      f, en, 94,
      {"  以下输出正截面配筋设计信息", "  依据规范：最小配筋率 Rs,min 按EC2 第9.2.1.1(1)条确定", "-", "  各符号含义如下:",
       "  Type:   FEA表示按1米板带计算  (+)用于计算底筋 (-)用于计算顶筋", "  Direct: 正截面的法线方向", "  b0:     计算宽度(mm)，取1m",
       "  d:      有效高度(mm)", "  M:      每延米弯矩设计值(kN-m/m)", "  Comb:   设计弯矩对应的组合号",
       "  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定", "  Rs':    计算配筋率，Rs'=As'/(b0*d)",
       "  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算"},
      {"  The following output is positive section reinforcement design information of the pile cap",
       "  Code:The minimum reinforcement ratio(Rs,min) is Determined by Articles 9.2.1.1(1) of EC2", "-",
       "  The meaning of each symbol is as follows   :",
       "  Type:   FEA:Calculated by 1 meter strip (+):Used to calculate the bottom reinforcement",
       "          (-):Used to calculate the top reinforcement", "  Direct: Normal direction of the positive section",
       "@*  b0:     Width for calculation(mm), take 1m                                               *",
       "  d:      Effective height(mm)", "  M:      Design value of bending moment per meter(kN-m/m)",
       "  Comb:   The combination number corresponding to the bending moment for design",
       "  As':    Reinforcement area(mm*mm),Determined by the bending capacity of the normal",
       "          section of rectangular section", "  Rs':    Reinforcement ratio,Rs'=As'/(b0*d)",
       "  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*d"});
}

// Explains the final bars of the finite element form. Here Rs is a plain ratio and not a
// percentage: As=1500 mm*mm/m over b=1 m and Area=1000000 mm*mm gives 0.0015, which is why
// DaisEuFeaFinalRebarTable prints it with four decimals.
void DaisEuFeaFinalRebarLegend(FILE* f, bool en) {
  if (!en)
    return DaisTxtFrame(f, {"  以下输出按计算、构造取大的配筋量", "  As:     每延米的配筋面积(mm*mm/m)，按max(As'/b, Rs,min*Area/b)确定",
                            "  b:      截面计算宽度(m)", "  Area:   截面面积(mm*mm)", "  Rs:     配筋率，按As*b/Area计算",
                            "  Rs,max: 最大配筋率(取4%)，当 Rs>Rs,max时，截面超筋，尺寸太小，不符合要求", "  Rs,min: 最小配筋率"});
  // The English lines carry their own stars and borders and go out unchanged, without the frame
  // helper used for Chinese. The two neighbouring literals of the Rs,max entry have no comma
  // between them, so the compiler joins them into one line; a comma there would break the line in
  // two.
  for (const char* l :
       {"*--------------------------------------------------------------------------------*",
        "*  The final reinforcement is output as follows                                             *",
        "*  As:     Reinforcement area per meter(mm*mm/m), As=max(As'/b, Rs,min*Area/b)            *",
        "*  b:      Width for calculation(m)                                                       *",
        "*  Area:   Sectional area(mm*mm)                                                       *",
        "*  Rs:     Reinforcement ratio,Rs=As*b/Area                                            *",
        "*  Rs,max: Maximum reinforcement ratio(take 4%), When Rs>Rs,max, the section is super ribbed, the size is too small, "
        "and it does not meet the requirements.      *",
        "*  Rs,min: Minimum reinforcement ratio(%)                                                            *",
        "*--------------------------------------------------------------------------------*"})
    WriteReportLine(f, l);
  std::fputc('\n', f);
}

// Writes the final bars of the finite element form, which has top as well as bottom reinforcement
// and an extra column for the minimum ratio. Heading and rows have seven cells in the same order
// and with the same widths.
void DaisEuFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int cls = DaisIntlLayoutClass(run, cap);
  WriteReportLine(f, DaisTxtLine({{en ? "Direction" : "配筋方向", -10}, {"As", 10}, {"b", 10}, {"Area", 10}, {"Rs", 10},
                                 {"Rs,min", 10}, {"Rs>Rs,max", 15}}));
  for (const DaisIntlBarRow& r : DaisIntlFeaBars(run, cap)) {
    // Top rows of the triangular layouts carry their bottom row's label with "_top".
    const bool top = r.dir >= 2, along = r.dir % 2 == 0;
    // The direction code combines axis and face: even values run along x or the equal sides, odd
    // ones along y or the base, and values from 2 upward are top bars. For class 0 the codes 0, 1,
    // 2, 3 thus become x_bot, y_bot, x_top, y_top.
    std::string label = cls == 1   ? (en ? "Side" : "边长方向")
                        : cls == 2 ? (along ? (en ? "Waist" : "腰方向") : (en ? "Bottom" : "底方向"))
                                   : (along ? "x" : "y");
    // Class 0 marks both faces, while the triangular layouts mark the top alone. For class 2 in
    // English, code 1 gives "Bottom" for the base direction and code 3 gives "Bottom_top", the
    // same base direction at the top face.
    label += cls == 0 ? (top ? "_top" : "_bot") : (top ? "_top" : "");
    WriteReportLine(f, DaisTxtLine({{label, -10}, {EuN("%.1f", r.As), 10}, {EuN("%.3f", r.b), 10}, {EuN("%.0f", r.area), 10},
                                   {EuN("%.4f", r.Rs), 10}, {EuN("%.4f", r.RsMin), 10},
                                   {r.over ? (en ? "Over-reinforcement" : "YES") : "NO", 15}}));
  }
  std::fputc('\n', f);
}

// Takes its rows from the same source as DaisIntlMomentTable but prints four moments: m[0] and
// m[1] are the positive ones about the two axes, m[2] and m[3] the negative ones. There is no test
// of the layout class, so the four columns appear for triangular caps as well.
void DaisIntlFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap) {
  WriteReportLine(f, "Comb     Mx(+)     My(+)     Mx(-)     My(-)");
  for (const DaisMomentRow& r : DaisMomentRows(run, cap))
    WriteReportLine(f, PadRight(DaisTxtComb(r.comb), 6) + PadLeft(EuN("%.1f", r.m[0]), 10) + PadLeft(EuN("%.1f", r.m[1]), 10) +
                           PadLeft(EuN("%.1f", r.m[2]), 10) + PadLeft(EuN("%.1f", r.m[3]), 10));
  std::fputc('\n', f);
}

// The four symbols are explained in the column order of DaisIntlFeaMomentTable. Positive moments
// size the bottom bars and negative ones the top bars; the moment about Y belongs to the x bars
// and the moment about X to the y bars.
void DaisEuFeaMomentLegend_EN(FILE* f) {
  DaisTxtFrame(f,
               {"  Moment of each basic combination of the pile cap in local coordinate system",
                "  Mx(+): Positive bending moment design value around Y(kN-m/m), Used to calculate the area of the x-side bottom "
                "reinforcement",
                "  My(+): Positive bending moment design value around X(kN-m/m), Used to calculate the area of the y-side bottom "
                "reinforcement",
                "  Mx(-): Negative bending moment design value around Y(kN-m/m), Used to calculate the area of the x-side top "
                "reinforcement",
                "  My(-): Negative bending moment design value around X(kN-m/m), Used to calculate the area of the y-side top "
                "reinforcement"},
               128);
}

// ---- punching and direct shear ----

namespace {

// The number of piles decides whether a check applies at all: the chapters below replace some
// checks by a short note for caps with one or two piles.
int EuPiles(const CDais& cap) { return static_cast<int>(cap.m_aPile.GetSize()); }

// Writes the punching and direct shear checks for columns or piles when there are no stored
// sections to print. The two flags give four tables in one layout: piles changes the label column
// and the unit of ρ1, and direct drops k, ρ1 and a, which the direct shear formula does not use.
// With no rows nothing is written, not even the blank line.
void EuRecalcTable(FILE* f, const std::vector<DaisEuPunchRow>& rows, bool en, bool piles, bool direct) {
  if (rows.empty()) return;
  // "Pile No." has 8 characters and needs the wider first column; the other headings fit into 6.
  const int first = en && piles ? 8 : 6;
  std::string head = PadRight(piles ? (en ? "Pile No." : "桩编号") : (en ? "No." : "柱墙号"), first) +
                     DaisTxtLine({{"Comb", 8}, {direct ? "VEd" : "VEd2", 10}, {"MEd,x", 10}, {"MEd,y", 10},
                                  {direct ? "u0" : "Pcr", 8}, {"d", 8}, {"β", 6}});
  // The optional cells are added in steps because fck stands between ρ1 and a and is present in
  // both forms. The rows below repeat the same tests in the same sequence; if they differ, the
  // numbers slip under the wrong headings.
  if (!direct) head += DaisTxtLine({{"k", 6}, {piles ? "ρ1" : "ρ1(%)", 8}});
  head += PadLeft("fck", 6);
  if (!direct) head += PadLeft("a", 6);
  head += DaisTxtLine({{"R/S", 8}, {en ? "Result" : "验算结果", 12}});
  WriteReportLine(f, head);
  // Column punching reports a pass as "OK" and the other three tables as "YES".
  // EuStoredColumnTable uses the same words, so a table reads alike whichever of the two functions
  // wrote it.
  const char* ok = !piles && !direct ? "OK" : "YES";
  // Explanations for rows that need no check are gathered here and written after the last row, so
  // that they do not interrupt the table.
  std::vector<std::string> skipped;
  for (const DaisEuPunchRow& r : rows) {
    // A row without a label stands for a composite wall. The replaced label is also the one given
    // to the note below, so the note and the row can be matched.
    const std::string label = !r.label.empty() ? r.label : en ? "Composite wall" : "组合墙";
    std::string line = PadRight(label, first) + DaisTxtLine({{DaisTxtComb(r.comb), 8}, {EuN("%.1f", r.V), 10},
                                                             {EuN("%.1f", r.Mx), 10}, {EuN("%.1f", r.My), 10},
                                                             {EuN("%.0f", r.P), 8}, {EuN("%.0f", r.d), 8},
                                                             {EuN("%.2f", r.beta), 6}});
    // The unit follows the heading chosen above: pile tables print ρ1 as a ratio and column tables
    // as a percentage. A stored value of 0.0015 appears as "0.0015" for a pile and as "0.1500" for
    // a column.
    if (!direct) line += DaisTxtLine({{EuN("%.2f", r.k), 6}, {EuN("%.4f", piles ? r.rho : r.rho * 100.0), 8}});
    line += PadLeft(EuN("%.1f", r.fck), 6);
    if (!direct) line += PadLeft(EuN("%.0f", r.a), 6);
    // A row that needs no check shows a dash in place of a ratio and gets no verdict. "Not
    // required" has 12 characters, exactly the normal width of the last cell, so it is given 14 to
    // keep it apart from the dash.
    line += DaisTxtLine({{r.required ? EuN("%.2f", r.rs) : std::string("-"), 8},
                         {r.required ? std::string(EuVerdict(en, r.rs, ok)) : std::string(en ? "Not required" : "不需验算"),
                          !r.required && en ? 14 : 12}});
    WriteReportLine(f, line);
    if (!r.required) skipped.push_back(DaisBodyNotRequiredNote(label, piles, direct ? "VEd" : "VEd2", en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// Writes the column checks from stored sections if there are any and otherwise hands over to
// EuRecalcTable. The flag direct selects the direct shear set, or else the punching set, and also
// which columns are shown.
void EuStoredColumnTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool direct) {
  const CDaisSectEU* s = DaisEuSet(cap);
  // The null test comes first and stops the evaluation, so the arrays are touched only if a
  // section set exists. An empty array is treated like a missing set.
  const bool empty = s == nullptr || (direct ? s->m_SecColShear.GetSize() == 0 : s->m_SecColPunch.GetSize() == 0);
  // The last argument of DaisEuRecalcRows selects the check: 0.0 goes with direct shear and -1.0
  // with punching. The two pile functions below pass the same pair of values, so a change of
  // meaning has to reach all of them.
  if (empty) return EuRecalcTable(f, DaisEuRecalcRows(run, cap, false, direct ? 0.0 : -1.0), en, false, direct);
  const std::vector<DaisEuPunchRow> rows = DaisEuColumnRows(run, cap, direct);
  // The heading depends on the rows and not on the stored sections, so if the builder returns
  // none, no lone heading is printed. The blank line at the end is still written and keeps the
  // distance to the next block.
  if (!rows.empty()) {
    std::string head = DaisTxtLine({{"Type", -8}, {"Comb", 6}, {direct ? "VEd" : "VEd2", 10}, {"MEd,x", 8}, {"MEd,y", 8},
                                    {direct ? "u0" : "Pcr", 8}, {"d", 6}, {"β", 6}});
    if (!direct) head += DaisTxtLine({{"k", 6}, {"ρ1(%)", 8}});
    head += PadLeft("fck", 6);
    if (!direct) head += PadLeft("a", 6);
    head += DaisTxtLine({{"R/S", 6}, {en ? "Result" : "验算结果", 10}});
    WriteReportLine(f, head);
  }
  for (const DaisEuPunchRow& r : rows) {
    std::string line = DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {EuN("%.1f", r.V), 10}, {EuN("%.1f", r.Mx), 8},
                                    {EuN("%.1f", r.My), 8}, {EuN("%.0f", r.P), 8}, {EuN("%.0f", r.d), 6},
                                    {EuN("%.2f", r.beta), 6}});
    // Stored ratios are fractions and the heading says percent, hence the factor 100. The tests on
    // direct mirror those of the heading above, with fck again between the two optional groups.
    if (!direct) line += DaisTxtLine({{EuN("%.2f", r.k), 6}, {EuN("%.4f", r.rho * 100.0), 8}});
    line += PadLeft(EuN("%.1f", r.fck), 6);
    if (!direct) line += PadLeft(EuN("%.0f", r.a), 6);
    line += DaisTxtLine({{EuN("%.2f", r.rs), 6}, {EuVerdict(en, r.rs, direct ? "YES" : "OK"), 10}});
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

}  // namespace

// Writes a note for one or two piles and otherwise the legend followed by the results. The pile
// count is tested before anything is printed, so a cap that is not checked gets no legend.
void DaisEuColumnPunch(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = EuPiles(cap);
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap does not check the column punching" : "单桩承台不验算柱冲切");
  if (n == 2) return DaisTxtNote(f, en ? "Two pile caps do not check the column punching" : "两桩承台不验算柱冲切");
  // An example by the printed formulas: d=800 gives k = 1+sqrt(200/800) = 1.5. With ρ1=0.002,
  // fck=30 and a=2d, vRd,c2 is 0.12*1.5*6^(1/3), about 0.33 MPa, and vmin is
  // 0.035*1.5^1.5*sqrt(30), about 0.35 MPa, so vmin governs. At a=d the factor 2d/a doubles both.
  DaisTxtFrameOf(
      f, en, 93,
      {"  以下输出柱(墙)冲切验算结果", "  依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条",
       "  验算公式: β*VEd2/(Pcr*d) <= max(vRd,c2,vmin)", "  VEd2:    冲切力设计值(kN)", "  Pcr:     临界截面周长(mm)",
       "  d  :     有效高度(mm)", "  β:      考虑不平衡弯矩的剪应力提高系数", "           按单向受弯模式，β = 1 + k*MEd*Pcr/(W1*VEd2)",
       "           程序扩充为双向受弯:", "           β=1+kx*MEd,x*Pcr/(W1x*VEd2)+ky*MEd,y*Pcr/(W1y*VEd2)",
       "  vRd,c2:  抗冲切承载力设计值(MPa)，按下式计算", "           vRd,c2 = CRd,c*k*pow(100*ρ1*fck,1/3)*(2d/a)",
       "  vmin:    抗冲切承载力最小值，按下式计算", "           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)*(2d/a)",
       "  fck:     混凝土抗压强度标准值(MPa)", "  ρ1:     配筋率，按下式计算", "           ρ1 = sqrt(ρ1x*ρ1y),ρ1x、ρ1y分别为两个方向配筋率",
       "  a:       柱边缘到冲切临界面的距离(mm)", "           a小于d/2时，2d/a按a=d/2计算", "  CRd,c:   计算系数，=0.18/γc，γc取1.5",
       "  k:       计算系数，k = min(1+sqrt(200/d),2)", "-", "  其他符号含义如下", "  Type:    Column表示柱(墙)冲切承台，Step表示上阶冲切下阶，数字为上阶编号", "  Comb:    控制组合号",
       "  MEd,x:   绕x轴的不平衡力矩设计值(kN*m)", "  MEd,y:   绕y轴的不平衡力矩设计值(kN*m)", "  Ap:      临界截面底面积(m*m)",
       "  R/S:     冲切安全系数，小于1.0时不满足要求", "  构件编号: Z-*表示柱，W-*表示墙"},
      {"  The following is the test result of the  column (wall) punch", "  Code:   Articles 6.2.2(1),6.2.2(6) and 6.4.3(3) of EC2",
       "  Formula:β*VEd2/(Pcr*d) <= max(vRd,c2,vmin)", "  VEd2:    Design value of punching force(kN)",
       "  Pcr:     The perimeter of the critical section(mm)", "  d  :     Effective height(mm)",
       "  β:      Shear stress increase factor considering unbalanced bending moment",
       "           According to one-way bending mode,β = 1 + k*MEd*Pcr/(W1*VEd2)", "           Expanded to two-way bending:",
       "           β=1+kx*MEd,x*Pcr/(W1x*VEd2)+ky*MEd,y*Pcr/(W1y*VEd2)",
       "  vRd,c2:  Design value of punching shear capacity(MPa), Calculated as follows",
       "           vRd,c2 = CRd,c*k*pow(100*ρ1*fck,1/3)*(2d/a)",
       "  vmin:    Minimum value of punching shear capacity,Calculated as follows",
       "           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)*(2d/a)", "  fck:     Standard value of concrete compressive strength(MPa)",
       "  ρ1:     Reinforcement ratio, Calculated as follows",
       "           ρ1 = sqrt(ρ1x*ρ1y),ρ1x, ρ1y are the reinforcement ratios in two directions",
       "  a:       The distance from the edge of the column to the critical plane of the punch(mm)",
       "           2d/a takes a = d/2 where a < d/2",
       "  CRd,c:   Calculation coefficient, CRd,c=0.18/γc, γc=1.5", "  k:       Calculation coefficient, k = min(1+sqrt(200/d),2)",
       "-", "  The meanings of other symbols are as follows",
       "  Type:    Column:column (wall) punching cap, Step:The upper step is punched to the lower",
       "           order, and the number is the upper order number", "  Comb:    Control combination number",
       "  MEd,x:   Unbalanced moment design value around the x-axis(kN*m)",
       "  MEd,y:   Unbalanced moment design value around the y-axis(kN*m)", "  Ap:      Bottom area of critical section(m*m)",
       "  R/S:     Punching safety factor,not satisfied when R/S < 1.0", "  Component number: Z-*:column,W-*:wall"});
  EuStoredColumnTable(run, f, cap, en, false);
}

// Direct shear is checked at the column face, with the column perimeter u0 in place of the
// critical perimeter. By the printed formula, αcc=1.0 and fck=30 give vRd,max =
// 0.5*20*0.6*(1-30/250) = 5.28 MPa. The single-pile note belongs to the Chinese book; the English
// one goes on to the legend and table.
void DaisEuColumnDirectShear(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  if (!en && EuPiles(cap) == 1) return DaisTxtNote(f, "单桩承台不验算柱直剪");
  DaisTxtFrameOf(f, en, 80,
                 {"  以下输出柱直剪验算结果", "  依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条",
                  "  验算公式: β*VEd/(u0*d) <= vRd,max", "  VEd:     柱轴力设计值(kN)", "  u0:      柱截面周长(mm)",
                  "  d:       有效高度(mm)", "  β:      考虑不平衡力矩时的剪应力提高系数", "           按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
                  "           本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
                  "  vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
                  "  fck:     混凝土抗压强度标准值(MPa)", "  R/S:     直剪安全系数，小于1.0时不满足要求", "  构件编号: Z-*表示柱，W-*表示墙"},
                 {"  The following output is the result of cylindrical straight shear test",
                  "  Code:    Articles 6.2.2(1),6.2.2(6) and 6.4.3(3) of EC2", "  Formula: β*VEd/(u0*d) <= vRd,max",
                  "  VEd:     Design value of column axial force(kN)", "  u0:      The circumference of the column section(mm)",
                  "  d:       Effective height(mm)", "  β:      Shear stress increase factor considering unbalanced moment",
                  "           According to one-way bending mode,β = 1 + k*MEd*Pcr/W1",
                  "           Expanded to two-way bending:β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
                  "  vRd,max: Design value of direct shear bearing capacity(MPa)",
                  "           vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
                  "  fck:     Standard value of concrete compressive strength(MPa)",
                  "  R/S:     Direct shear safety factor,not satisfied when R/S < 1.0", "  Component number: Z-*:column,W-*:wall"});
  EuStoredColumnTable(run, f, cap, en, true);
}

// Writes the punching checks of single piles. Up to three stored tables can follow the legend: one
// for caps with four or more piles and two for the bottom and top corners of triangular three-pile
// caps. If none has rows, one recalculated table takes their place.
void DaisEuCornerPunch(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = EuPiles(cap);
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap does not check the corner pile punching" : "单桩承台不验算角桩冲切");
  if (n == 2) return DaisTxtNote(f, en ? "Two piles cap are not checked for corner pile punching" : "两桩承台不验算角桩冲切");
  DaisTxtFrameOf(
      f, en, 107,
      {"  以下输出单桩冲切验算结果", "  注: 1.单桩对承台的冲切，不考虑不平衡弯矩的影响", "  依据规范: EC2-6.2.2",
       "  验算公式: v <= MAX(vRd,c , vmin)", "  v = β*VEd2/(Pcr*d)", "  vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
       "  a为桩边缘到冲切临界截面距离，取MAX(a1x，a1y)", "  VEd2:   冲切力设计值(kN)",
       "  Pcr:    临界截面周长(mm)，圆桩按式(1)(2)较小值计算，方桩按式(3)(4)较小值计算",
       "          (1) c1+c2-DP+ABS(a1x-a1y)+0.25*3.14*(DP+2*MIN(a1x,a1y)", "          (2) 3.14*(DP+2*MIN(a1x,a1y))",
       "          (3) c1+c2+ABS(a1x-a1y)+0.5*3.14*MIN(a1x,a1y)", "          (4) 4*DP+2*3.14*MIN(a1x,a1y)", "  c1,c2:  桩边缘到承台边缘距离(mm)",
       "  a1x,a1y:桩边缘到冲切临界截面距离(mm)，a1x<=2d，a1y<=2d", "  DP:     圆桩为直径，方桩为边长(mm)", "  d  :    有效高度(mm)",
       "  β:     考虑不平衡力矩时的剪应力提高系数，桩冲切取1.0", "          按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
       "          本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y", "  CRd,c:  计算系数，=0.18/γc，γc取1.5",
       "  k:      计算系数，=1+sqrt(200/d)<=2.0", "  ρ1:    底部受拉钢筋的配筋率，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
       "  fck:    混凝土抗压强度标准值(MPa)", "  a:      桩边缘到冲切临界截面距离(mm)", "  R/S:    冲切安全系数，小于1.0时不满足要求",
       "  构件编号: ZH-*表示桩"},
      {"  The following output is the result of single pile punching test",
       "  Note: 1.Punching of a single pile to the cap,regardless of the influence of unbalanced bending moment",
       "  Code: Article 6.2.2 of EC2", "  formula: v <= MAX(vRd,c , vmin)", "  v = β*VEd2/(Pcr*d)",
       "  vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
       "  a is the distance from the edge of the pile to the critical section of the punching,a=MAX(a1x, a1y)",
       "  VEd2:   Design value of the punching force(kN)",
       "  Pcr:    The perimeter of the critical section(mm),The round pile is calculated according to the smaller",
       "          value of formula (1)(2),and the square pile is calculated according to the smaller value of",
       "          formula (3)(4)", "          (1) c1+c2-DP+ABS(a1x-a1y)+0.25*3.14*(DP+2*MIN(a1x,a1y)",
       "          (2) 3.14*(DP+2*MIN(a1x,a1y))", "          (3) c1+c2+ABS(a1x-a1y)+0.5*3.14*MIN(a1x,a1y)", "          (4) 4*DP+2*3.14*MIN(a1x,a1y)",
       "  c1,c2:  Distance from the edge of the pile to the edge of the cap(mm)",
       "  a1x,a1y:Distance from the edge of the pile to the critical section of the punching(mm),a1x<=2d,a1y<=2d",
       "  DP:     Diameter(round pile) or side length(square pile)(mm)", "  d  :    Effective height(mm)",
       "  β:     Shear stress increase factor considering unbalanced moment, Take 1.0 when pile punching",
       "          According to one-way bending mode,β = 1 + k*MEd*Pcr/W1",
       "          Expanded to two-way bending:β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
       "  CRd,c:  Calculation coefficient, CRd,c=0.18/γc, γc=1.5", "  k:      Calculation coefficient, k=1+sqrt(200/d)<=2.0",
       "  ρ1:    Reinforcement ratio of the bottom tensile reinforcement, The two-way plate is calculated by",
       "  ρ1:    ρ1=sqrt(ρ1x*ρ1y)", "  fck:    Standard value of concrete compressive strength(MPa)",
       "  a:      Distance from the edge of the pile to the critical section of the punching(mm)",
       "  R/S:    Punching safety factor,not satisfied when R/S < 1.0", "  Component number: ZH-*:Pile"});
  // All three lists are fetched before any table is written, because the recalculated table is
  // right only if every one of them is empty. The last argument selects the list: 0 for the
  // general caps, 1 for the bottom corners and 2 for the top corner.
  const std::vector<DaisEuPunchRow> multi = DaisEuCornerRows(run, cap, 0), bottom = DaisEuCornerRows(run, cap, 1),
                                    top = DaisEuCornerRows(run, cap, 2);
  if (multi.empty() && bottom.empty() && top.empty())
    return EuRecalcTable(f, DaisEuRecalcRows(run, cap, true, -1.0), en, true, false);
  if (!multi.empty()) {
    // Changes the title alone; the rows have already been fetched. The remark on the slope area
    // needs a cap definition, a conical second step and the parameter nCQMark set to 1. The null
    // test must stay first because the next term uses the pointer.
    const bool slope = cap.m_pDef != nullptr && cap.m_pDef->Step2IsConical() != 0 && run.para.nCQMark == 1;
    if (!en)
      WriteReportLine(f, slope ? "四桩以上(含四桩)承台，角桩冲切验算结果(锥形承台按斜坡面的总面积计算):" : "四桩以上(含四桩)承台，角桩冲切验算结果:");
    else if (slope) {
      WriteReportLine(f, "Corner pile punching test results of pile caps with more than four piles (including four piles)");
      WriteReportLine(f, "(cone cap is calculated according to the total area of the slope face):");
    } else {
      WriteReportLine(f, "Corner pile punching test results of pile caps with more than four piles (including four piles):");
    }
    WriteReportLine(f, DaisTxtLine({{en ? "Pile No." : "桩编号", -8}, {"Comb", 6}, {"VEd2", 10}, {"Pcr", 10}, {"c1", 6}, {"c2", 6},
                                   {"a1x", 6}, {"a1y", 6}, {"DP", 6}, {"d", 6}, {"k", 6}, {"ρ1(%)", 8}, {"fck", 6}, {"R/S", 6},
                                   {en ? "Result" : "验算结果", 10}}));
    // The perimeter is printed with the number of the legend formula it came from. For a round
    // pile with DP=400, c1=c2=400 and a1x=a1y=800, formula (1) gives 400+400-400+0+0.785*2000 =
    // 1970 and formula (2) gives 6280. The smaller one counts, and the cell reads "1970(1)".
    for (const DaisEuPunchRow& r : multi)
      WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {EuN("%.1f", r.V), 10},
                                     {ReportFormat("%.0f(%d)", r.P, r.formula), 10}, {EuN("%.0f", r.c1), 6},
                                     {EuN("%.0f", r.c2), 6}, {EuN("%.0f", r.a1x), 6}, {EuN("%.0f", r.a1y), 6},
                                     {EuN("%.0f", r.DP), 6}, {EuN("%.0f", r.d), 6}, {EuN("%.2f", r.k), 6},
                                     {EuN("%.4f", r.rho * 100.0), 8}, {EuN("%.1f", r.fck), 6}, {EuN("%.2f", r.rs), 6},
                                     {EuVerdict(en, r.rs), 10}}));
    std::fputc('\n', f);
  }
  // The bottom and top corners share one layout, so one pass per list is enough. An empty list is
  // skipped together with its title and heading.
  for (int list = 1; list <= 2; ++list) {
    const std::vector<DaisEuPunchRow>& rows = list == 1 ? bottom : top;
    if (rows.empty()) continue;
    WriteReportLine(f, en ? (list == 1 ? "The bottom corner pile punching test results of three piles of \"triangle\" caps:"
                                       : "The top corner pile punching test results of three piles of \"triangle\" caps:")
                          : (list == 1 ? "三桩“三角形”承台，底部角桩冲切验算结果:" : "三桩“三角形”承台，顶部角桩冲切验算结果:"));
    // The headings change between c1, a11, θ1 and c2, a12, θ2, but the rows below read the same
    // three fields for both lists. Each list must therefore already carry the values of its own
    // corner in c1, a1x and theta.
    WriteReportLine(f, DaisTxtLine({{"No.", -8}, {"Comb", 6}, {"VEd3", 10}, {"Pcr", 10}, {list == 1 ? "c1" : "c2", 6},
                                   {list == 1 ? "a11" : "a12", 6}, {list == 1 ? "θ1" : "θ2", 6}, {"DP", 6}, {"d", 6},
                                   {"fc'", 6}, {"R/S", 6}, {en ? "Result" : "验算结果", 10}}));
    for (const DaisEuPunchRow& r : rows)
      WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {EuN("%.1f", r.V), 10},
                                     {ReportFormat("%.0f(%d)", r.P, r.formula), 10}, {EuN("%.0f", r.c1), 6},
                                     {EuN("%.0f", r.a1x), 6}, {EuN("%.0f", r.theta), 6}, {EuN("%.0f", r.DP), 6},
                                     {EuN("%.0f", r.d), 6}, {EuN("%.1f", r.fck), 6}, {EuN("%.2f", r.rs), 6},
                                     {EuVerdict(en, r.rs), 10}}));
    // The apex note belongs to the top corner table and has to come before the blank line that
    // closes the block.
    if (list == 2) DaisTxtApexNote(f, en);
    std::fputc('\n', f);
  }
}

// Checks the pile at its own face, with β taken as 1.0, so the stress is VEd/(u0*d). With VEd=2000
// kN, u0=1884 mm and d=800 mm it is about 1.33 MPa; against a vRd,max of 5.28 MPa this gives an
// R/S of about 3.98.
void DaisEuPileDirectShear(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  if (!en && EuPiles(cap) == 1) return DaisTxtNote(f, "单桩承台不验算桩直剪");
  DaisTxtFrameOf(f, en, 71,
                 {"  以下输出桩直剪验算结果", "  依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条", "  验算公式: β*VEd/(u0*d) <= vRd,max",
                  "  VEd:     桩轴力设计值(kN)", "  u0:      桩面周长(mm)", "  d:       有效高度(mm)",
                  "  β:      考虑不平衡力矩时的剪应力提高系数，桩面直剪验算时取1.0",
                  "  vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
                  "  fck:     混凝土抗压强度标准值(MPa)", "  R/S:     直剪安全系数，小于1.0时不满足要求", "  构件编号: ZH-*表示桩"},
                 {"  The following output is the result of the straight face shear test",
                  "  Code:    Articles 6.2.2(1),6.2.2(6) and 6.4.3(3) of EC2", "  formula: β*VEd/(u0*d) <= vRd,max",
                  "  VEd:     Design value of pile axial force(kN)", "  u0:      Pile perimeter(mm)", "  d:       Effective height(mm)",
                  "  β:      Shear stress increase factor considering unbalanced moment",
                  "           When the pile surface straight cut is checked,take 1.0",
                  "  vRd,max: Design value of direct shear bearing capacity(MPa),",
                  "           vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
                  "  fck:     Standard value of concrete compressive strength(MPa)",
                  "  R/S:     Direct shear safety factor,not satisfied when R/S < 1.0", "  Component number: ZH-*:Pile"});
  const CDaisSectEU* s = DaisEuSet(cap);
  // Without stored pile shear sections the recalculated table is written instead, with both flags
  // true: pile labels, and no columns for k, ρ1 and a. The null test has to precede the access to
  // the array.
  if (s == nullptr || s->m_SecPileShear.GetSize() == 0)
    return EuRecalcTable(f, DaisEuRecalcRows(run, cap, true, 0.0), en, true, true);
  const std::vector<DaisEuPunchRow> rows = DaisEuPileShearRows(run, cap);
  // The heading is tied to the rows, so stored sections that yield no row leave just the blank
  // line. β is not listed because the legend fixes it at 1.0 for this check.
  if (!rows.empty())
    WriteReportLine(f, DaisTxtLine({{en ? "Pile No." : "桩编号", -8}, {"Comb", 6}, {"VEd", 10}, {"u0", 8}, {"d", 6}, {"fck", 6},
                                   {"R/S", 6}, {en ? "Result" : "验算结果", 10}}));
  for (const DaisEuPunchRow& r : rows)
    WriteReportLine(f, DaisTxtLine({{r.label, -8}, {DaisTxtComb(r.comb), 6}, {EuN("%.1f", r.V), 10}, {EuN("%.0f", r.P), 8},
                                   {EuN("%.0f", r.d), 6}, {EuN("%.1f", r.fck), 6}, {EuN("%.2f", r.rs), 6},
                                   {EuVerdict(en, r.rs), 10}}));
  std::fputc('\n', f);
}

// Several conditions end the function before the legend. One or two piles, and a finite element
// cap whose piles all stand under columns or walls, each leave a note that says why. A cap without
// stored shear sections leaves nothing under the chapter heading.
void DaisEuShear(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int n = EuPiles(cap);
  if (n == 1) return DaisTxtNote(f, en ? "Single pile cap does not check the shear" : "单桩承台不验算受剪");
  if (n == 2) return DaisTxtNote(f, en ? "Two pile caps do not check the shear" : "两桩承台不验算受剪");
  if (DaisIntlShearSkipped(run, cap))
    return DaisTxtNote(f, en ? "According to the finite element calculation of the cap, if the pile cap is under the column wall, "
                               "the shear is not checked"
                             : "按有限元计算的承台，如果承台桩都在柱墙下，不验算剪切");
  const CDaisSectEU* s = DaisEuSet(cap);
  // Unlike the punching chapters there is no recalculated table to fall back on. The return stands
  // before the legend so that no explanation is printed without results.
  if (s == nullptr || s->m_SecQ.GetSize() == 0) return;
  // The factor β lowers the load for sections close to the support and is bounded on both sides.
  // With av=0.3d the lower bound 0.5d applies and β = 0.5d/(2d) = 0.25; av=d gives 0.5; from av=2d
  // onward β stays at 1.0.
  DaisTxtFrameOf(
      f, en, 86,
      {"  以下输出受剪验算结果", "  依据规范: EC2 第6.2.2(1)条", "  验算公式: β*VEd1/(B*d) <= max(vEd,c1,vmin)",
       "  VEd1:    距离柱或台阶边缘av处的剪力设计值(kN)", "  B:       计算宽度(mm)", "  d:       有效高度(mm)",
       "  β:      剪力降低系数，β=av/(2d)，av<=0.5d时取av=0.5d，av>=2d时取av=2d", "  av:      受剪临界面到柱边缘距离(mm)",
       "  vEd,c1:  抗剪承载力设计值(MPa)，按下式计算", "           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)",
       "  vmin:    抗剪承载力最小值，按下式计算", "           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)", "  fck:     混凝土抗压强度标准值(MPa)",
       "  ρ1:     与剪切面垂直方向的配筋率", "  CRd,c:   计算系数，=0.18/γc，γc取1.5", "  k:       计算系数，k = min(1+sqrt(200/d),2)", "-",
       "  其他符号含义如下", "  STEP:    剪切面包含的台阶数目", "  Direct:  受剪截面的法线方向(X+,X-,Y+,Y-)",
       "  Comb:    最大剪力对应的组合号", "  R/S:     受剪安全系数，小于1.0时不满足要求"},
      {"  The following output is the result of the shear test", "  Code:   Article 6.2.2(1) of EC2",
       "  Formula:β*VEd1/(B*d) <= max(vEd,c1,vmin)", "  VEd1:   Shear design value from the column or step edge(kN)",
       "  B:      Width for calculation(mm)", "  d:      Effective height(mm)",
       "  β:     Shear reduction factor,β=av/(2d),av=0.5d when av<=0.5d,av=2d when av>=2d",
       "  av:     The distance from the shear critical surface to the edge of the column(mm)",
       "  vEd,c1: Design value of shear capacity(MPa),Calculated as follows", "          vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)",
       "  vmin:   Minimum value of shear capacity,Calculated as follows", "          vmin = 0.035*pow(k,1.5)*pow(fck,1/2)",
       "  fck:    Standard value of concrete compressive strength(MPa)",
       "  ρ1:    Reinforcement ratio perpendicular to the shear plane", "  CRd,c:  Calculation coefficient, CRd,c=0.18/γc, γc=1.5",
       "  k:      Calculation coefficient, k = min(1+sqrt(200/d),2)", "-", "  The meanings of other symbols are as follows",
       "  STEP:   Number of steps included in the shear plane", "  Direct: Normal direction of the sheared section(X+,X-,Y+,Y-)",
       "  Comb:   Combination number corresponding to maximum shear force",
       "  R/S:    Shear safety factor,not satisfied when R/S < 1.0"});
  const std::vector<DaisEuShearRow> rows = DaisEuShearRows(run, cap);
  if (rows.empty()) return;
  // "Section No." needs 11 characters, so the English column is 12 wide. The heading and the rows
  // both use this variable.
  const int first = en ? 12 : 8;
  WriteReportLine(f, DaisTxtLine({{en ? "Section No." : "截面号", -first}, {"Type", 6}, {"Direct", 8}, {"Comb", 8}, {"VEd1", 10},
                                 {"B", 8}, {"d", 8}, {"av", 8}, {"β", 8}, {"k", 6}, {"ρ1(%)", 8}, {"fck", 8}, {"R/S", 8},
                                 {en ? "Result" : "验算结果", 10}}));
  std::vector<std::string> skipped;
  for (const DaisEuShearRow& r : rows) {
    // Shear rows carry no flag of their own for this, unlike the punching rows with their field
    // required; it is derived from the force and the ratio. The result controls the dash, the
    // wording, the width of the last cell and the note after the table, so it is worked out once
    // per row.
    const bool none = DaisIntlShearNotRequired(r.V, r.rs);
    WriteReportLine(
        f, DaisTxtLine({{ReportFormat("No.%d", r.no), -first},
                        {ReportText(CDaisSectBase::GetSecQType(r.type)), 6},
                        {EuN("%.0f", r.theta), 8},
                        {DaisTxtComb(r.comb), 8},
                        {EuN("%.1f", r.V), 10},
                        {EuN("%.0f", r.B), 8},
                        {EuN("%.0f", r.d), 8},
                        {EuN("%.0f", r.av), 8},
                        {EuN("%.2f", r.beta), 8},
                        {EuN("%.2f", r.k), 6},
                        {EuN("%.4f", r.rho * 100.0), 8},
                        {EuN("%.1f", r.fck), 8},
                        {none ? "-" : EuN("%.2f", r.rs), 8},
                        {none ? (en ? "Not required" : "不需验算") : EuVerdict(en, r.rs), none && en ? 14 : 10}}));
    // The note is stored now and written after the table. It names the section by r.no, the number
    // shown in the first cell, so the reader can find the row again.
    if (none) skipped.push_back(DaisIntlShearNotRequiredNote(r.no, r.type == 2, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// ---- local compression, soil, piles, settlement ----

void DaisEuLocalCompression(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // By the printed formula the load spreads from Ac0 to Ac1 and the gain is capped at 3. For a 500
  // by 500 mm column, Ac0=250000; an Ac1 of 1500 by 1500 mm is nine times as large, the root is 3
  // and with fcd=20 FRdu is 15000 kN. A still larger Ac1 adds nothing.
  DaisTxtFrameOf(
      f, en, 82,
      {"  以下输出局部受压验算结果", "  依据规范:  EC2 第6.7(2)条", "  验算公式:  Nl <= FRdu",
       "             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0", "             fcd = αcc*fck/γc", "  Nl:   压力设计值(kN)",
       "  Ac0:  上面荷载承担的面积(mm*mm)", "  Ac1:  下面投影出的面积，直到有一边遇到边缘或者投影到基础底面(mm*mm)",
       "  fcd:  混凝土轴心抗压强度设计值(MPa)", "  fck:  混凝土抗压强度标准值(MPa)", "  αcc: 计算系数", "  γc:  材料分项系数，取1.5", "-",
       "  其他符号含义如下", "  Comb: 最大压力对应的组合号", "  R/S:  局部受压安全系数，小于1.0时不满足要求",
       "  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0"},
      {"  The following output is the result of the local compression test", "  Code:   Article 6.7(2) of EC2",
       "  Formula:Nl <= FRdu", "          FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0", "          fcd = αcc*fck/γc",
       "  Nl:   Pressure design value(kN)", "  Ac0:  The area underlying the load(mm*mm)",
       "  Ac1:  The area projected below,until one side encounters an edge or projects",
       "        onto the underside of the foundation(mm*mm)",
       "  fcd:  Design value of concrete axial compressive strength(MPa)",
       "  fck:  Standard value of concrete compressive strength(MPa)", "  αcc: Calculation coefficient",
       "  γc:  Material partial coefficient, γc=1.5", "-", "  The meanings of other symbols are as follows",
       "  Comb: Combination number corresponding to the maximum pressure", "  R/S:  Local compression safety factor",
       "        It do not need checking, and show R/S=50.0, when the independent basis",
       "        of the concrete strength grade is greater than the column of concrete"});
  // DaisIntlCompressRows reports through this flag which of the two table forms its rows belong
  // to, so the flag may be read only after the call. Starting from false selects the second form
  // if it is not set.
  bool stored = false;
  const std::vector<DaisIntlCompressRow> rows = DaisIntlCompressRows(run, cap, &stored);
  // This form writes its heading even if there are no rows, while the second form further down is
  // silent in that case. The two also differ in the label heading and in the column widths, so a
  // new column has to be added to both.
  if (stored) {
    WriteReportLine(f, DaisTxtLine({{"Member", -6}, {"Comb", 6}, {"Nl", 10}, {"Ac0", 10}, {"Ac1", 10}, {"fcd", 8}, {"R/S", 8},
                                   {en ? "Result" : "验算结果", 12}}));
    std::vector<std::string> skipped;
    for (const DaisIntlCompressRow& r : rows) {
      // A member that needs no check shows a dash and gets no verdict, and its reason is kept for
      // the lines below the table. The same test is used in the second form, so both treat a row
      // alike.
      const bool none = DaisCompressNotRequired(r.Nl, r.rs);
      WriteReportLine(
          f, DaisTxtLine({{r.member, -6},
                          {DaisTxtComb(r.comb), 6},
                          {EuN("%.1f", r.Nl), 10},
                          {EuN("%.0f", r.A0), 10},
                          {EuN("%.0f", r.A1), 10},
                          {EuN("%.1f", r.fc), 8},
                          {none ? "-" : EuN("%.2f", r.rs), 8},
                          {none ? (en ? "Not required" : "不需验算") : EuVerdict(en, r.rs), none && en ? 14 : 12}}));
      if (none) skipped.push_back(DaisCompressNotRequiredNote(r.member, en));
    }
    for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
    std::fputc('\n', f);
    return;
  }
  // Checked before the heading is written, so an empty result leaves nothing but the legend.
  if (rows.empty()) return;
  WriteReportLine(f, DaisTxtLine({{en ? "Component No." : "构件号", -8}, {"Comb", 8}, {"Nl", 10}, {"Ac0", 12}, {"Ac1", 12},
                                 {"fcd", 8}, {"R/S", 8}, {en ? "Result" : "验算结果", 12}}));
  std::vector<std::string> skipped;
  for (const DaisIntlCompressRow& r : rows) {
    const bool none = DaisCompressNotRequired(r.Nl, r.rs);
    WriteReportLine(
        f, DaisTxtLine({{r.member, -8},
                        {DaisTxtComb(r.comb), 8},
                        {EuN("%.1f", r.Nl), 10},
                        {EuN("%.0f", r.A0), 12},
                        {EuN("%.0f", r.A1), 12},
                        {EuN("%.1f", r.fc), 8},
                        {none ? "-" : EuN("%.2f", r.rs), 8},
                        {none ? (en ? "Not required" : "不需验算") : EuVerdict(en, r.rs), none && en ? 14 : 12}}));
    if (none) skipped.push_back(DaisCompressNotRequiredNote(r.member, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// Writes nothing for nDIJITYPE 0, because DaisEuSoilTable then replaces the table by a note and
// the symbols would explain nothing. Both functions test the same value and must be changed
// together.
void DaisEuSoilLegend(const RunContext& run, FILE* f, bool en) {
  if (run.para.nDIJITYPE == 0) return;
  DaisTxtFrameOf(f, en, 76,
                 {"  以下输出地基承载力验算结果", "  验算公式: pk,max <= fak", "-", "  各符号含义如下:", "  pk,avg:   基底压力平均值(kPa)",
                  "  pk,max:   基底压力最大值(kPa)", "  pk,min:   基底压力最小值(kPa)", "  fak:      地基承载力特征值(kPa)",
                  "  MAX:      按最大基底压力验算是否满足", "  E:        地震组合标记", "  W:        风荷载组合标记"},
                 {"  The following output is the ground bearing capacity verification result", "  Formula: pk,max <= fak", "-",
                  "  The meaning of each symbol is as follows:", "  pk,avg:  Average of substrate pressure(kPa)",
                  "  pk,max:  Maximum substrate pressure(kPa)", "  pk,min:  Minimum substrate pressure(kPa)",
                  "  fak:     Characteristic value of subsoil bearing capacity(kPa)",
                  "  MAX:     Check whether the maximum base pressure is satisfied", "  E:       Seismic combination mark",
                  "  W:       Wind load combination mark"});
}

void DaisEuSoilTable(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // The soil under a conventional pile cap carries no load: no check, as in the Chinese-code book.
  if (run.para.nDIJITYPE == 0) {
    WriteDaisSoilNotChecked(f, en);
    return;
  }
  // The blanks in the heading follow the row widths 6, 10, 10, 10, 8 and 10: "Pk,avg" ends at
  // column 16, "Pk,max" at 26, "Pk,min" at 36, "fak" at 44 and "MAX" at 54.
  WriteReportLine(f, en ? "Comb      Pk,avg    Pk,max    Pk,min     fak       MAX" : "组合号    Pk,avg    Pk,max    Pk,min     fak       MAX");
  bool seismic = false;
  for (const DaisIntlSoilRow& r : DaisEuSoilRows(run, cap)) {
    // The verdict is taken from r.ok and not worked out from the printed numbers. A seismic row is
    // judged by other limits than pk,max <= fak, so comparing the cells here would give wrong
    // answers for it.
    WriteReportLine(f, DaisTxtLine({{r.label, 6}, {EuN("%.1f", r.avg), 10}, {EuN("%.1f", r.max), 10}, {EuN("%.1f", r.min), 10},
                                   {EuN("%.1f", r.fak), 8}, {r.ok ? (en ? "YES" : "满足") : (en ? "NO" : "不满足"), 10}}));
    // Remembers whether at least one row was seismic, so that the note on the seismic limits
    // appears once below the table and is left out if no row needs it.
    seismic = seismic || r.seismic;
  }
  // By the rule in the note, fa=200 kPa and ζa=1.3 give faE=260 kPa; the average pressure may then
  // reach 260 kPa and the maximum 1.2*260 = 312 kPa.
  if (seismic)
    WriteReportLine(f, en ? "Note: E rows (seismic, with the self weight and cover) against faE = ζa·fa: pk,avg <= faE, "
                            "pk,max <= 1.2faE (GB 50011-2010 4.2.3, 4.2.4)."
                          : "注: E行为地震组合(计入基础自重及覆土)，按faE = ζa·fa验算: pk,avg <= faE, pk,max <= 1.2faE "
                            "(GB 50011-2010 4.2.3、4.2.4)。");
  std::fputc('\n', f);
}

// The legend goes first so that the symbols are known when the table begins. For nDIJITYPE 0 the
// legend call returns without output and the table call writes the note.
void DaisEuSoilBearing(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  DaisEuSoilLegend(run, f, en);
  DaisEuSoilTable(run, f, cap, en);
}

// The pile check of JGJ 94-2008 5.2.1 under every edition, as the pile summary and the result database
// take it.
void DaisEuPileCapacity(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  // The conditional expression is used as a statement: it calls one of two writers and its value
  // is discarded. The legend comes before the results in both languages and depends on the run
  // alone, not on the cap.
  en ? WriteDaisPileLegend_EN(run, f) : WriteDaisPileLegend(run, f);
  en ? WriteDaisPileSection_EN(run, f, cap) : WriteDaisPileSection(run, f, cap);
}

// The cap settlement s = ψ ψe ∑s (JGJ 94-2008 5.5.9); the solid-pier method of GB 50007-2011 Appendix R
// takes no ψe.
namespace {
// The one test for ψe, shared by the legend and the value list. Using it in both places keeps the
// formula, the symbol and the printed value of ψe appearing or disappearing together.
bool DaisIntlSettleHasPsiE(const CCalPara& p) { return p.iEqualActionMethod != 1; }
}  // namespace

// Explains the settlement formula for this book and, through aci, with a second English wording.
// Without ψe the factor is missing from the formula and from the list of symbols. With ψ=1.2,
// ψe=0.25 and ∑s=80 mm, the full formula gives s = 24 mm.
void DaisIntlSettleLegend(const RunContext& run, FILE* f, bool en, bool aci) {
  const bool psiE = DaisIntlSettleHasPsiE(run.para);
  if (!en) {
    WriteReportLine(f, BoxBorder());
    for (const char* l : {"  以下输出桩基承台中心处的沉降，按分层总和法计算", psiE ? "  计算公式: s = ψ * ψe * ∑s" : "  计算公式: s = ψ * ∑s"})
      WriteReportLine(f, "*" + PadRight(l, 80) + "*");
    WriteReportLine(f, BoxBorder());
    WriteReportLine(f, "*" + PadRight("  各符号含义如下", 79) + "*");
    // The wording for ψ depends on the method, because an entered value of 1.0 means that the
    // factor is calculated, and the two methods take it from different codes.
    std::vector<const char*> symbols = {psiE ? "  ψ:   沉降经验系数(取参数对话框中输入的值，输入1.0时按桩基规范第5.5.11条计算)"
                                             : "  ψ:   沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范附录R 第R.0.3条)"};
    // Added directly after ψ and before the remaining symbols, since the vector is printed in the
    // order in which it is filled.
    if (psiE) symbols.push_back("  ψe: 桩基等效沉降系数，按桩基规范5.5.9计算");
    for (const char* l : {"  ΔZ: 计算土层的厚度(m)", "  P0:  基底附加压力(kPa)", "  E':  压缩模量当量(MPa)", "  Zn:  压缩深度(m)",
                          "  ∑s: 分层压缩量之和(mm)", "  s:   地基最终变形量(mm)"})
      symbols.push_back(l);
    for (const char* l : symbols) WriteReportLine(f, "*" + PadRight(l, 80) + "*");
    WriteReportLine(f, BoxBorder());
    std::fputc('\n', f);
    return;
  }
  const char* formula = psiE ? "  Formula: s = ψ * ψe * ∑s" : "  Formula: s = ψ * ∑s";
  const char* psiELine = "  ψe: Equivalent settlement coefficient of pile. China code JGJ94-2008, 5.5.9";
  // The vector holds views and does not copy the text. That is valid here because all entries are
  // string literals, which live as long as the program. A line built at run time, such as a
  // temporary std::string, would be gone before the frame is written.
  std::vector<std::string_view> lines;
  if (aci)
    lines = {"  The following is the settlement calculation at the center of the pile cap.",
             "  It is Calculated by the stratified sum method", formula, "-", "  The meaning of each symbol is as follows:",
             "  ψ:  Experience coefficient of settlement(take the value entered in the parameter dialog)"};
  else
    lines = {"  The following output is the settlement at the center of the pile foundation,",
             "  calculated by the stratified sum method", formula, "-", "  The meaning of each symbol is as follows",
             "  ψ:  Settlement empirical coefficient(Take the value entered in the parameter dialog)"};
  // Has to stay between the two groups, so that ψe is listed after ψ and before ΔZ.
  if (psiE) lines.push_back(psiELine);
  for (const char* l : {aci ? "  ΔZ: Thickness of the soil layer used for calculation(m)" : "  ΔZ: Soil thickness for calculation(m)",
                        "  P0:  Substrate additional pressure(kPa)", "  E':  Compression modulus equivalent(MPa)",
                        "  Zn:  Compressed depth(m)", "  ∑s: Sum of stratified compression(mm)",
                        "  s:   Final deformation of the foundation(mm)"})
    lines.push_back(l);
  DaisTxtFrame(f, lines, aci ? 94 : 89);
}

// Runs the settlement calculation and prints its main values followed by the table of layers. The
// legend is written by a separate call, so it appears even if this function ends early.
void DaisIntlSettleSection(const RunContext& run, FILE* f, CDais& cap, bool en, bool aci) {
  DaisSettleRec rec;
  // The results arrive in two places: the returned s holds the state and the load values, and rec
  // holds ψ, ψe, ΔZ and the layers. Neither may be read before this call.
  const DaisIntlSettle s = DaisIntlSettleOf(run, cap, rec);
  // State 0 means that no geological data was entered, and the reader is told so. State 1 ends the
  // section without a word. Any other state goes on to the values.
  if (s.state == 0)
    return DaisTxtNote(f, !en   ? "未输入地质资料，不计算沉降!"
                          : aci ? "Settlement is not calculated without geological data input!"
                                : "Geological data is not entered and settlement is not calculated!");
  if (s.state == 1) return;
  const int w = en ? 55 : 30;
  // Same label and value scheme as in DaisEuBasicInfo, but with a fixed value width and 55 columns
  // for the longer English labels.
  const auto item = [&](const char* cn, const char* english, const std::string& value) {
    WriteReportLine(f, PadRight(en ? english : cn, w) + PadRight(value, 20));
  };
  item("总荷载(kN)", "Total load(kN)", EuN("∑(F+G)=%.1f", s.total));
  item("承台底面积(m*m)", "Bottom area of the cap(m*m)", EuN("AREA=%.1f", s.area));
  item("基底上土自重压力(kPa)", "Soil weight stress on the substrate(kPa)", EuN("Pc=%.1f", s.pc));
  item("基底附加压力(kPa)", "Substrate additional pressure(kPa)", EuN("P0=%.1f", s.p0));
  item("沉降经验系数", "Settlement empirical coefficient", EuN("ψ=%.2f", rec.psi));
  // The value of ψe is printed under the same condition under which the legend explains it. Under
  // the method that has no ψe, the number would not enter the formula.
  if (DaisIntlSettleHasPsiE(run.para))
    item("桩基等效沉降系数", "Equivalent settlement coefficient of pile", EuN("ψe=%.3f", rec.psiE));
  item("计算土层厚度(m)", "Soil thickness for calculation(m)", EuN("ΔZ=%.1f", rec.dz));
  WriteDaisSettleLayers(f, rec, en);
}

// ---- the book ----

void DaisEuBook(const RunContext& run, FILE* f, CDais& cap, bool en) {
  // The chapters follow in a fixed order, and their numbers are typed into the headings, so
  // inserting a chapter means renumbering those after it. The title box of DaisEuHeader is not
  // written here. The cap is not const because DaisIntlSettleSection at the end takes it by
  // non-const reference.
  DaisEuBasicInfo(run, f, cap, en);
  WriteSectionHeading(f, en ? "2 Load Information" : "二、荷载信息");
  DaisTxtLoadChapter(run, f, cap, en);
  WriteSectionHeading(f, en ? "3 Calculation of normal section bending" : "三、正截面受弯计算");
  // Decides once between the finite element form and the conventional one. The legend, the tables
  // and the flag given to DaisIntlSectTable must all come from the same branch, because the two
  // forms use different units and symbols: moments per metre of strip in one, moments of whole
  // sections in the other.
  if (DaisTxtFeaForm(run, cap)) {
    DaisEuFeaBendLegend(f, en);
    DaisIntlSectTable(run, f, cap, true, en, false);
    DaisEuFeaFinalRebarLegend(f, en);
    DaisEuFeaFinalRebarTable(run, f, cap, en);
    DaisTxtFeaMoments(run, f, cap, en, false);
  } else {
    // Each legend comes directly before the table it explains: sections first, then the bars
    // chosen from them, then the moments of the combinations. The last argument false selects the
    // headings and labels of this book in the shared writers.
    DaisEuBendLegend(f, en);
    DaisIntlSectTable(run, f, cap, false, en, false);
    DaisEuFinalRebarLegend(f, en);
    DaisIntlFinalRebarTable(run, f, cap, en, false);
    DaisEuMomentLegend(run, f, cap, en);
    DaisIntlMomentTable(run, f, cap, en, false);
  }
  // The chapter holds four checks, for the column and for the piles, each by punching and by
  // direct shear. Each function decides for itself whether it prints a note, stored results or
  // recalculated ones, so no condition is needed here.
  WriteSectionHeading(f, en ? "4 Punching Check" : "四、冲切验算，直剪验算");
  DaisEuColumnPunch(run, f, cap, en);
  DaisEuColumnDirectShear(run, f, cap, en);
  DaisEuCornerPunch(run, f, cap, en);
  DaisEuPileDirectShear(run, f, cap, en);
  WriteSectionHeading(f, en ? "5 Shear Checking" : "五、受剪验算");
  DaisEuShear(run, f, cap, en);
  WriteSectionHeading(f, en ? "6 Local Compression Checking" : "六、局部受压验算");
  DaisEuLocalCompression(run, f, cap, en);
  WriteSectionHeading(f, en ? "7 Foundation Bearing Capacity Checking" : "七、地基承载力验算");
  DaisEuSoilBearing(run, f, cap, en);
  WriteSectionHeading(f, en ? "8 Pile Bearing Capacity Checking" : "八、桩承载力验算");
  DaisEuPileCapacity(run, f, cap, en);
  WriteSectionHeading(f, en ? "9 Settlement Calculation" : "九、沉降计算");
  // The legend is written without knowing whether a settlement can be calculated. If geological
  // data is missing, the next call follows it with a note instead of values.
  DaisIntlSettleLegend(run, f, en, false);
  DaisIntlSettleSection(run, f, cap, en, false);
}
