// Calculation books of a beam-type isolated footing (kinds 8 and 9) under the Chinese codes (Chinese and
// English) and EC2: the plate across the beams, the plate-beam junction shear and the beam section tables.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiLiang.h"
#include "members/duji/DujiLiangDesign.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiLiangTables.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/diliang/CDiliangTxt.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "common/ReportText.h"

namespace {

// Opens and closes the legend boxes below. Nothing in the code measures the text lines against it:
// the spaces before each closing star are typed by hand, with a Chinese character, β and ρ counted
// as two columns, so a reworded line has to be padded again to keep the right edge straight.
constexpr const char* kLiangFrame = "*--------------------------------------------------------------------------------*";

// The empty line after the last text closes a box. A legend built in pieces therefore writes its
// first lines with WriteReportLine and sends only the last piece through here; otherwise a gap
// would open inside the box. An empty list still writes the empty line.
void LiangLines(FILE* f, std::initializer_list<const char*> lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// Needed for the result of LiangJoined, since a vector does not convert to an initializer_list.
// Calls with a braced list still pick the overload above, which is the better match.
void LiangLines(FILE* f, const std::vector<const char*>& lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// The lines of a legend put together from its parts.
std::vector<const char*> LiangJoined(std::initializer_list<std::vector<const char*>> parts) {
  // Only pointers are gathered, not text. The string literals passed in live for the whole
  // program, so the result stays valid after the temporary parts are gone; a c_str() of a local
  // string would not.
  std::vector<const char*> lines;
  for (const std::vector<const char*>& p : parts) lines.insert(lines.end(), p.begin(), p.end());
  return lines;
}

// The title line of the book in each language, alike under both editions.
constexpr const char* kLiangTitleCn = "*                                qel-F 梁式独基信息                              *";
// Shared by the Chinese-code and EC2 books in English, so a change of the wording shows in both.
constexpr const char* kLiangTitleEn = "*                qel-F Beam Independent Foundation Information                   *";

// The Chinese legend of the footing beams' tables, alike under both editions up to its closing lines.
const std::vector<const char*> kLiangBeamLegendCn = {
    kLiangFrame,
    "*  以下输出梁式独基地基梁部分的正截面受弯计算，斜截面受剪计算结果                *",
    "*  -I-:      左(上)柱根断面                                                      *",
    "*  -J-:      右(下)柱根断面                                                      *",
    "*  -M-:      跨中断面                                                            *",
    "*  -M,+M:    正负弯矩设计值(kN-m)                                                *",
    "*  LoadComb: 正负弯矩设计值对应的组合号                                          *",
    "*  Btm_Asd:  截面底部钢筋面积(mm*mm)                                             *",
    "*  %_Steel:  配筋率                                                              *",
    "*  Rs,max:   最大配筋率，取4%                                                    *"};

// The shear legend of the Chinese codes' plate at the beam-plate junction in one language: its heading, the
// code and formula lines with the shear factor 0.7 and with another one (a format of the factor), the rest.
struct LiangShearLegendTexts {
  // All five texts are plain const char* and are filled by position, so two swapped entries would
  // still compile. WriteLiangShearLegendGB prints either code with formula or adjustedCode with
  // adjustedFormula, never a mix.
  const char* heading;
  const char* code;
  const char* formula;
  const char* adjustedCode;
  // A printf format taking exactly one double, the shear factor. It goes through ReportPrintf
  // instead of WriteReportLine, which is why the text brings its own two leading spaces and line
  // end.
  const char* adjustedFormula;
  // An initializer_list does not own its elements. The array behind it lives as long as the object
  // only because the two constants below are brace-initialised directly at namespace scope; an
  // object filled by later assignment, or returned from a function, would be left pointing at a
  // dead array.
  std::initializer_list<const char*> rest;
};
// The section depth factor falls with depth: h0 = 1200 mm gives (800/1200)^0.25 = 0.90, which is
// how the βhs column of the table shows it, with two decimals. The legend only quotes the formula;
// the figures come with the rows of DujiLiangShearRows.
const LiangShearLegendTexts kLiangShearCn = {
    "*  以下输出独基梁与独基板交界处2个方向的受剪验算结果                             *",
    "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.9条                           *",
    "*  验算公式: Vs <= 0.7 * βhs * ft * A0                                          *",
    "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.9条(剪切系数依据地方规程调整）*",
    "  *  验算公式: Vs <= %.2f * βhs * ft * A0                                         *\n",
    {"*            βhs = (800/h0)^0.25                                                *",
     "*  STEP:     剪切面包含的台阶数目，柱墙边缘截面对应总台阶数                      *",
     "*  Direct:   受剪截面的法线方向(X+,X- 或 Y+,Y-)                                  *",
     "*  Comb:     最大剪力对应的组合号                                                *",
     "*  Vs:       相应于作用的基本组合时，梁板交接处的剪力设计值(kN)                  *",
     "*  βhs:     受剪切承载力截面高度影响系数                                        *",
     "*  A0:       验算截面处基础的有效截面面积(mm*mm)                                 *",
     "*  h0:       截面有效高度(mm)                                                    *",
     "*  ft:       混凝土轴心抗拉强度设计值(MPa)                                       *",
     "*  Dist:     独基梁边缘到独基边缘的距离(mm)                                      *",
     "*  依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85        *",
     kLiangFrame}};
// Line for line the counterpart of the Chinese constant, in the same field order. A line added to
// one language has to be added to the other by hand, as nothing compares the two.
const LiangShearLegendTexts kLiangShearEn = {
    "*  Shear of the plate at the junction with the footing beams, both directions    *",
    "*  Code:     GB50007-2011, 8.2.9                                                 *",
    "*  Formula:  Vs <= 0.7 * βhs * ft * A0                                          *",
    "*  Code:     GB50007-2011, 8.2.9 (shear factor as the local rules adjust it)     *",
    "  *  Formula:  Vs <= %.2f * βhs * ft * A0                                         *\n",
    {"*            βhs = (800/h0)^0.25                                                *",
     "*  STEP:     Number of steps in the section; the column or wall face takes all   *",
     "*  Direct:   Normal direction of the shear section (X+,X- or Y+,Y-)              *",
     "*  Comb:     Combination No. of the largest shear                                *",
     "*  Vs:       Design shear at the beam-plate junction, basic combination (kN)     *",
     "*  βhs:     Section depth factor of the shear capacity                          *",
     "*  A0:       Effective section area at the checked section (mm*mm)               *",
     "*  h0:       Effective depth of the section (mm)                                 *",
     "*  ft:       Design tensile strength of concrete (MPa)                           *",
     "*  Dist:     Distance from the beam edge to the footing edge (mm)                *",
     "*  GB50010-2010 11.1.6: seismic shear capacity divided by 0.85                  *",
     kLiangFrame}};

// Writes the box in a fixed order: frame, heading, one pair of code and formula lines, then the
// rest, whose last entry is the closing frame. Both languages pass through here, so the choice of
// the pair cannot differ between them.
void WriteLiangShearLegendGB(const RunContext& run, FILE* f, const LiangShearLegendTexts& t) {
  const double coef = run.para.fJQXS;
  WriteReportLine(f, kLiangFrame);
  WriteReportLine(f, t.heading);
  // The tolerance lets a factor that went through single precision (0.7f is about 0.69999999)
  // still count as 0.7, where an exact comparison would fail. A factor of 0.6 takes the other
  // branch and prints "Vs <= 0.60 * βhs * ft * A0" with the line on the local rules.
  if (std::fabs(coef - 0.7) < 0.001) {
    WriteReportLine(f, t.code);
    WriteReportLine(f, t.formula);
  } else {
    WriteReportLine(f, t.adjustedCode);
    ReportPrintf(f, t.adjustedFormula, coef);
  }
  // The closing frame is already the last entry of the list, and LiangLines adds the empty line
  // that parts the legend from the table.
  LiangLines(f, t.rest);
}

// The format carries only the precision; the column width is applied afterwards. A number longer
// than its column is thus a matter for PadLeft, and callers should not put a width into the format
// as well.
std::string LiangNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }


// The cells a plate shear row opens with: section, steps, direction, combination.
std::string LiangShearRowHead(int no, int step, const std::string& dir, int comb) {
  // The combination is stored from 0 and printed from 1: comb 4 appears as "( 5)". The four widths
  // of 8 must match the first four columns of the headers in both shear tables, which share this
  // head.
  return PadRight(ReportFormat("No.%d", no), 8) + PadLeft(ReportFormat("%d", step), 8) + PadLeft(dir, 8) +
         PadLeft(ReportFormat("(%2d)", comb + 1), 8);
}

// The cells it closes with: R/S and the verdict, or none when nothing is checked.
std::string LiangShearRowTail(bool notChecked, double rs, bool en) {
  // The dash stands in the R/S column, so a ratio without meaning is not read as a result. The
  // English words take 12 characters and would not fit the usual 10, hence the width of 14 in the
  // last column.
  if (notChecked) return PadLeft("-", 8) + (en ? PadLeft("Not required", 14) : PadLeft("不需验算", 10));
  // The verdict comes from DujiCheckOk on the unrounded ratio, not from the two decimals printed
  // beside it, so a ratio very near the limit can print like a passing one and still be judged on
  // its real value.
  return LiangNum("%.2f", rs, 8) + PadLeft(DujiCheckOk(rs) ? (en ? "OK" : "满足") : (en ? "NO" : "不满足"), 10);
}

}  // namespace

bool DujiLiangForceX(const RunContext& run, const CDuji& footing) {
  const CDujiDef* def = footing.FindDef(run.model);
  // A footing without a definition gives false and is then treated as bending along y. The plate
  // table picks its rows and the bar table its governing direction through this one test, which
  // keeps the two in step.
  return def != nullptr && def->m_nBeamBearing == 1;
}

void WriteDujiLiangBeamTable(const RunContext& run, FILE* f, const CDuji& footing, int n, const DujiLiangBeamStyle& style) {
  const CDujiLiang* beams = footing.m_pDujiLiang;
  if (beams == nullptr || beams->m_nBeamNum < n) return;
  // Any n other than 1 selects the second beam; the check above has already made sure that the
  // footing has that many. The three entries are printed in array order under -I-, -M- and -J-, so
  // index 1 is the middle section.
  const CDujiLiangSect* const* s = n == 1 ? beams->m_pBeam1Sect : beams->m_pBeam2Sect;
  // Every row reads all three sections without checking again, so one missing section drops the
  // whole table. Leaving before the header is written means that no heading and no empty line
  // remain for a beam that does not exist.
  if (s[0] == nullptr || s[1] == nullptr || s[2] == nullptr) return;
  const CDujiDef* def = footing.FindDef(run.model);
  // Used only by the Rsv row of the GB layout. Without a definition it stays 0, and that row then
  // prints 0.00 instead of dividing by zero.
  const double width = def == nullptr ? 0.0 : n == 1 ? def->m_nBeamB1 : def->m_nBeamB2;
  const int w = style.labelWidth;
  // Writes one line of the table: the label right-aligned to the style's width, then the same cell
  // function applied to each of the three sections in columns of 10. The header uses the same
  // widths, so they have to be changed together.
  const auto row = [&](const char* label, const std::function<std::string(const CDujiLiangSect&)>& cell) {
    std::string line = PadLeft(label, w);
    for (int k = 0; k < 3; ++k) line += PadLeft(cell(*s[k]), 10);
    WriteReportLine(f, line);
  };
  int blocks = 0;
  // A separator after the header, and after a block while the style separates that many.
  const auto separator = [&](bool header) {
    // The header does not count as a block, because the short-circuit skips the increment. With
    // separatedBlocks = 2 the calls after blocks one and two print a line and the third, reaching
    // 3, prints nothing, so the table ends without a closing line.
    if (header || ++blocks <= style.separatedBlocks) WriteReportLine(f, style.separator);
  };
  const bool gb = style.gb;
  // Combination numbers are stored from 0 and shown from 1, the same offset as in the plate and
  // shear tables, so a stored 0 prints as "1" in the GB layout and "(1)" in the other.
  const auto comb = [gb](int c) { return ReportFormat(gb ? "%d" : "(%d)", c + 1); };
  // Compares the ratio as a fraction, while the row above shows it times 100. A ratio of 0.0412
  // prints 4.12 and YES; exactly 0.04 is still NO. As the test uses the unrounded value, 0.04003
  // prints 4.00 with YES.
  const auto over = [](float ratio) { return std::string(ratio > 0.04f ? "YES" : "NO"); };
  WriteReportLine(f, PadLeft(style.header, w) + PadLeft("-I-", 10) + PadLeft("-M-", 10) + PadLeft("-J-", 10));
  separator(true);
  // First block: the negative moment, with its combination, the top bars and their ratio. Each of
  // the three sections brings its own governing combination, so the numbers in one row may belong
  // to different load cases.
  row("-M(kN-m)", [](const CDujiLiangSect& x) { return ReportFormat("%.1f", x.m_fMu); });
  row("LoadComb", [&](const CDujiLiangSect& x) { return comb(x.m_nCombU); });
  row("Top Asu", [](const CDujiLiangSect& x) { return ReportFormat("%.0f", x.GetAsu()); });
  row("%_Steel", [](const CDujiLiangSect& x) { return ReportFormat("%.2f", x.GetRsu() * 100.0f); });
  row("Rs>Rs,max", [&](const CDujiLiangSect& x) { return over(x.GetRsu()); });
  separator(false);
  // Second block: the same five rows for the positive moment and the bottom bars, read from the
  // members ending in d instead of u. A row added to one of the two blocks normally belongs in the
  // other too.
  row("+M(kN-m)", [](const CDujiLiangSect& x) { return ReportFormat("%.1f", x.m_fMd); });
  row("LoadComb", [&](const CDujiLiangSect& x) { return comb(x.m_nCombD); });
  row("Btm Asd", [](const CDujiLiangSect& x) { return ReportFormat("%.0f", x.GetAsd()); });
  row("%_Steel", [](const CDujiLiangSect& x) { return ReportFormat("%.2f", x.GetRsd() * 100.0f); });
  row("Rs>Rs,max", [&](const CDujiLiangSect& x) { return over(x.GetRsd()); });
  separator(false);
  // Under each shear the section it acts at and its distance from the beam's start, by the design's statics.
  const auto at = [&](int CDujiLiangSect::*combOf) {
    // One entry for each printed column. The combination is read through the member pointer
    // because the GB layout calls this twice, once for the stirrup shear and once for the section
    // check, and the two may be governed by different combinations.
    DujiLiangShearAt a[3];
    for (int k = 0; k < 3; ++k) a[k] = DujiLiangShearSection(run.model, *beams, n, k, s[k]->*combOf);
    // A beam without its model (not two columns on it, never designed) has no sections to tell.
    if (a[0].section == 0 && a[1].section == 0 && a[2].section == 0) return;
    // The counterpart of row for the located shears instead of the design sections. A column whose
    // section is 0 shows "-", and its cell function is not called, so the functions below need not
    // handle 0.
    const auto cells = [&](const char* label, const std::function<std::string(const DujiLiangShearAt&)>& cell) {
      std::string line = PadLeft(label, w);
      for (const DujiLiangShearAt& x : a) line += PadLeft(x.section == 0 ? std::string("-") : cell(x), 10);
      WriteReportLine(f, line);
    };
    const bool en = style.english;
    // Only the outer and inner faces are tested; any other non-zero value reads as midway. A
    // further kind of section would need its own branch here or it would be reported as mid-span.
    cells(en ? "V section" : "剪力截面", [en](const DujiLiangShearAt& x) {
      return std::string(x.section == kDujiLiangOuterFace ? (en ? "outer" : "外侧柱边")
                         : x.section == kDujiLiangInnerFace ? (en ? "inner" : "内侧柱边")
                                                            : (en ? "midway" : "跨中"));
    });
    cells(en ? "V at(mm)" : "距梁端(mm)", [](const DujiLiangShearAt& x) { return ReportFormat("%.0f", x.at); });
  };
  // The location rows follow directly under the shear they explain, and both use m_nCombV, which
  // is also the combination printed next. Using another combination for one of them would describe
  // the place of a different force.
  row("V(kN)", [](const CDujiLiangSect& x) { return ReportFormat("%.1f", x.m_fV); });
  at(&CDujiLiangSect::m_nCombV);
  row("LoadComb", [&](const CDujiLiangSect& x) { return comb(x.m_nCombV); });
  row("Asv", [](const CDujiLiangSect& x) { return ReportFormat("%.0f", x.GetAsv()); });
  // GetExcV serves here as a flag: a magnitude above 99998 prints YES, anything smaller NO. The
  // absolute value makes the sign irrelevant. The limit sits just under 99999 so that float
  // rounding cannot hide the flagged value.
  const auto excess = [](const CDujiLiangSect& x) { return std::string(std::fabs(x.GetExcV()) > 99998.0f ? "YES" : "NO"); };
  // The EC2/ACI layout ends here with its third block: Rsv is printed as GetRsv returns it, and
  // V>Vmax closes the stirrup rows instead of getting a block of its own. The empty line is
  // written here because the return skips the one at the end of the function.
  if (!gb) {
    row("Rsv", [&run](const CDujiLiangSect& x) { return ReportFormat("%.2f", x.GetRsv(run.model)); });
    row("V>Vmax", excess);
    separator(false);
    std::fputc('\n', f);
    return;
  }
  // Stirrup intensity Asv/s over the beam width, in percent.
  row("Rsv", [&](const CDujiLiangSect& x) { return ReportFormat("%.2f", width > 0 ? x.GetRsv(run.model) / width * 100.0 : 0.0); });
  // Closes the stirrup block of the GB layout. Its last row turns GetRsv into a percentage of the
  // beam width: 0.9 on a beam 300 wide gives 0.9 / 300 * 100 = 0.30.
  separator(false);
  // Fourth block, GB only: the section check has its own combination and shear, m_nCombVmax and
  // m_fVComb, apart from the m_nCombV and m_fV that govern the stirrups. The location rows are
  // therefore worked out again for this combination.
  row("LoadComb", [&](const CDujiLiangSect& x) { return comb(x.m_nCombVmax); });
  row("V(kN)", [](const CDujiLiangSect& x) { return ReportFormat("%.1f", x.m_fVComb); });
  at(&CDujiLiangSect::m_nCombVmax);
  row("Vmax(kN)", [](const CDujiLiangSect& x) { return ReportFormat("%.1f", x.m_fVmax); });
  // The same test as in the EC2/ACI layout, but placed beside the Vmax it refers to. The verdict
  // comes from the design's flag and is not recomputed from the two shears printed above it.
  row("V>Vmax", excess);
  separator(false);
  std::fputc('\n', f);
}

namespace {

// The beam table of the GB layout (four separated blocks) or of the EC2/ACI one.
void LiangBeamTable(const RunContext& run, FILE* f, const CDuji& footing, int n, const char* header, bool gb = true, int separatedBlocks = 4,
                    bool english = false) {
  // Label width and separator line keep the defaults of the style. The defaults of this function
  // describe the Chinese GB table, so its callers pass only the header; the English and EC2 ones
  // have to spell out the later arguments in order.
  DujiLiangBeamStyle style;
  style.header = header;
  style.english = english;
  style.gb = gb;
  style.separatedBlocks = separatedBlocks;
  WriteDujiLiangBeamTable(run, f, footing, n, style);
}

}  // namespace

namespace {

// The plate sections in the force direction, numbered over the printed lines: the Chinese-code and EC2
// tables differ in the depth, ratio headers and the width of the last column.
void LiangPlateTable(const RunContext& run, FILE* f, const CDuji& footing, const std::vector<DujiSectRow>& rows, const char* depth, const char* rs,
                     const char* rsMin, int lastWidth, bool english = false) {
  // Depth and ratio headings are passed in because the editions name them differently: h0 with
  // ratios in percent under the Chinese codes, d with plain ratios under EC2. The last column is
  // separate because "Rs,min(%)" gets 12 columns there and "Rs,min" 10.
  WriteReportLine(f, ReportFormat("%-6s%10s%10s%10s%10s%10s%10s%10s%10s%10s%10s", english ? "No." : "截面号", "STEP", "Direct", "b", "b0", depth, "+M",
                                  "Comb", "As", rs, "As,min") +
                         PadLeft(rsMin, lastWidth));
  const bool forceX = DujiLiangForceX(run, footing);
  // Counts printed lines only, so the numbers run from No.1 without gaps although rows of the
  // other direction are skipped. LiangBarTable names its governing section as "No." too, from an
  // index of the record; the two agree only while the rows keep the order that index counts in.
  int no = 0;
  for (const DujiSectRow& r : rows) {
    // The plate bends across the beams, so only the sections of that direction are listed. If the
    // rows hold none, just the header and the closing empty line are written.
    if (r.x != forceX) continue;
    // The ratios are printed with no scaling, so the row builder has to deliver them in the unit
    // the heading promises: percent for the Chinese codes, a fraction for EC2.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", ++no), 6) + PadLeft(ReportFormat("%d", r.step), 10) + PadLeft(r.dir, 10) +
                           LiangNum("%.0f", r.b, 10) + LiangNum("%.0f", r.b0, 10) + LiangNum("%.0f", r.h0, 10) +
                           LiangNum("%.1f", r.M, 10) + PadLeft(ReportFormat("(%2d)", r.comb + 1), 10) + LiangNum("%.1f", r.As, 10) +
                           LiangNum("%.4f", r.Rs, 10) + LiangNum("%.1f", r.AsMin, 10) + LiangNum("%.4f", r.RsMin, lastWidth));
  }
  std::fputc('\n', f);
}

// The final plate bars of the Chinese-code or EC2 record: the force direction with its governing section
// and over-reinforcement verdict, the other one with "—" and "NO".
template <class Sect>
void LiangBarTable(const RunContext& run, FILE* f, const CDuji& footing, const Sect* s, int labelWidth, bool english = false) {
  // A template because the Chinese-code and EC2 records are different types; any record with the
  // members used below will do. The label width must hold the longest label: "x(Non-force)" takes
  // 12 characters, which is why the English tables pass 14 or 12.
  WriteReportLine(f, PadRight(english ? "Bars" : "配筋方向", labelWidth) +
                         ReportFormat("%10s%10s%10s%15s", english ? "Section" : "控制截面", "As", "Rs(%)", "Rs>Rs,max"));
  // A footing that has no record of this edition still gets the header and the empty line, so the
  // chapter keeps its shape and nothing is read through the null pointer.
  if (s != nullptr) {
    const bool forceX = DujiLiangForceX(run, footing);
    const char* force = english ? "(Force)" : "(受力)";
    const char* nonForce = english ? "(Non-force)" : "(非受力)";
    // The worst section is counted from 0 in the record and printed from 1. The ratio is stored as
    // a fraction: 0.0015 prints as 0.1500 under Rs(%). The areas are printed as stored; the 15%
    // rule quoted in the legends is not applied here.
    WriteReportLine(f, PadRight(std::string("x") + (forceX ? force : nonForce), labelWidth) +
                           PadLeft(forceX ? ReportFormat("No.%d", s->GetWorstSecX() + 1) : std::string("—"), 10) +
                           LiangNum("%.1f", s->m_fAsx, 10) + LiangNum("%.4f", s->m_fRsx * 100.0f, 10) +
                           PadLeft(forceX && footing.IsOverReinforcedX(run.model) != 0 ? "YES" : "NO", 15));
    // Mirror of the x line with the direction flag reversed, so exactly one of the two lines names
    // a section. IsOverReinforcedY is asked only when y is the force direction, because the &&
    // stops before it otherwise.
    WriteReportLine(f, PadRight(std::string("y") + (forceX ? nonForce : force), labelWidth) +
                           PadLeft(forceX ? std::string("—") : ReportFormat("No.%d", s->GetWorstSecY() + 1), 10) +
                           LiangNum("%.1f", s->m_fAsy, 10) + LiangNum("%.4f", s->m_fRsy * 100.0f, 10) +
                           PadLeft(!forceX && footing.IsOverReinforcedY(run.model) != 0 ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

}  // namespace

void WriteDujiLiangBeamMaterial(const RunContext& run, FILE* f, bool en) {
  // The symbols below are chosen by the code type, while the numbers come from one structure for
  // all editions. Both are taken from the same run.model, so the strength printed as fck, fc' or
  // RC is the one meant for that edition.
  const DujiLiangMaterial m = DujiLiangMaterialOf(run.model);
  const int edition = run.model.m_nCodeType;
  // Passed as a %s argument so that each edition needs one format for both languages; only the
  // opening words and the cover text differ by language.
  const char* sep = en ? ", " : "，";
  std::string line = en ? "  Footing beams designed with the foundation-beam materials: " : "  地基梁按地基梁材料设计：";
  // Code type 1 is EC2 and 2 is ACI; every other value falls to the Chinese symbols. Only fck
  // keeps a decimal, the remaining strengths are rounded to whole numbers.
  if (edition == 1)
    line += ReportFormat("fck=%.1f N/mm2%sfyk=%.0f N/mm2%sfywk=%.0f N/mm2", m.concrete, sep, m.fy, sep, m.fyv);
  else if (edition == 2)
    line += ReportFormat("fc'=%.0f N/mm2%sfy=%.0f N/mm2%sfyt=%.0f N/mm2", m.concrete, sep, m.fy, sep, m.fyv);
  else
    line += ReportFormat("RC=%.0f%sfy=%.0f N/mm2%sfyv=%.0f N/mm2", m.concrete, sep, m.fy, sep, m.fyv);
  line += ReportFormat(en ? ", cover Cov=%d mm" : "，保护层厚度Cov=%d mm", m.cover);
  WriteReportLine(f, line);
  std::fputc('\n', f);
}

void WriteDujiLiangNote(FILE* f, const char* text) {
  WriteReportLine(f, text);
  std::fputc('\n', f);
}

// Fixes the chapter order for all the books of this kind; they differ only in the parts they hand
// in. Every pointer is called without a check, so a book with nothing to say in a chapter has to
// supply a writer for a note, not null.
void WriteDujiLiangBookOf(const RunContext& run, FILE* f, const CDuji& footing, const DujiLiangBookParts& p) {
  // headings[0] belongs to chapter two: no heading is written here before the title and the basic
  // information. Index i is thus chapter i + 2, up to headings[6] for chapter eight.
  const char* const* h = p.headings;
  p.title(run, f);
  p.basicInfo(run, f, footing);
  WriteSectionHeading(f, h[0]);
  p.loadLegend(run, f);
  p.loadTable(run, f, footing);
  WriteSectionHeading(f, h[1]);
  // Chapter three carries three legend and table pairs under one heading: the plate sections, the
  // plate bars taken from them, and the footing beams. Both beam tables follow a single legend,
  // and the second adds nothing when the footing has one beam.
  p.plateLegend(run, f);
  p.plateTable(run, f, footing);
  p.barLegend(run, f);
  p.barTable(run, f, footing);
  p.beamLegend(run, f);
  p.beam1(run, f, footing);
  p.beam2(run, f, footing);
  WriteSectionHeading(f, h[2]);
  // Punching, shear and compression each get a single writer instead of a legend and a table, so
  // that a book can put a one-line note there without leaving an orphaned legend.
  p.punch(run, f, footing);
  WriteSectionHeading(f, h[3]);
  p.shear(run, f, footing);
  WriteSectionHeading(f, h[4]);
  p.compress(run, f, footing);
  WriteSectionHeading(f, h[5]);
  p.bearingLegend(run, f);
  p.bearing(run, f, footing);
  WriteSectionHeading(f, h[6]);
  p.settleLegend(run, f);
  p.settle(run, f, footing);
  // Called without a heading from this function, after the last numbered chapter.
  p.appendix(run, f);
}

void CDujiLiangTxt::WriteDujiLiangTitle(FILE* f) {
  LiangLines(f, {kLiangFrame, kLiangTitleCn, kLiangFrame});
}

// Describes the book as a table of functions and leaves the order to WriteDujiLiangBookOf. Every
// entry makes its own temporary writer object, so nothing kept in a member of one would reach the
// next; whatever a chapter needs has to come through the arguments.
void CDujiLiangTxt::WriteDujiLiangBook(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // Built once, at the first call, and shared by later ones. That works because the lambdas
  // capture nothing, which also lets them convert to the plain function pointers of the structure.
  // The entries follow the field order; neighbours often have the same signature, so a swapped
  // pair can compile and print in the wrong place.
  static const DujiLiangBookParts kParts = {
      {"二、荷载信息", "三、底板受弯计算，地基梁正截面受弯计算，斜截面受剪计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算",
       "七、地基承载力验算", "八、沉降计算"},
      [](R run, F f) { CDujiLiangTxt().WriteDujiLiangTitle(f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiBasicInfo(run, f, d); },
      [](R run, F f) { CDujiLiangTxt().WriteDujiLoadLegend(f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiLoadTable(run, f, d); },
      [](R run, F f) { CDujiLiangTxt().WriteDujiLiangPlateLegend(run, f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiLiangPlateTable(run, f, d); },
      [](R run, F f) { CDujiLiangTxt().WriteDujiLiangAsLegend(f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiLiangAsTable(run, f, d); },
      [](R run, F f) {
        // The material line belongs directly under the legend: the beams may have other strengths
        // than the plate, and the beam areas in the tables that follow are based on these.
        CDujiLiangTxt().WriteDujiLiangBeamLegend(f);
        WriteDujiLiangBeamMaterial(run, f, false);
      },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiLiangBeam1Table(run, f, d); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiLiangBeam2Table(run, f, d); },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板冲切"); },
      [](R run, F f, D d) {
        // Shear is the one plate check this book carries out, so its writer prints the legend and
        // the table, while punching and local compression only get a note.
        CDujiLiangTxt().WriteDujiLiangShearLegend(run, f);
        CDujiLiangTxt().WriteDujiLiangShearTable(run, f, d);
      },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板局部受压"); },
      [](R run, F f) { CDujiLiangTxt().WriteDujiBearingLegend(run, f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiBearingTable(run, f, d); },
      [](R run, F f) { CDujiLiangTxt().WriteDujiSettleLegend(f); },
      [](R run, F f, D d) { CDujiLiangTxt().WriteDujiSettleSection(run, f, d); },
      [](R run, F f) { WriteLoadCombAppendix(run.model, f); }};
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

void CDujiLiangTxt::WriteDujiLiangPlateLegend(const RunContext& run, FILE* f) {
  // The box is written in three steps because its Rs,min line holds a value of the run and the
  // other lines are fixed. WriteReportLine adds no empty line of its own between the steps as
  // LiangLines would, so the box stays whole.
  for (const char* l : {kLiangFrame, "*  依据规范：建筑地基基础设计规范(GB50007-2011)第8.2.7条，第8.2.12条             *",
                        "*            混凝土结构设计规范(GB50010-2010)第6.2.10条                          *",
                        "*  依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75        *",
                        "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整     *", kLiangFrame,
                        "*  以下输出梁式独基底板受弯计算结果(垂直地基梁的方向)                            *",
                        "*  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数                        *",
                        "*  Direct: 正截面的法线方向                                                      *",
                        "*  b:      实际宽度(mm)                                                          *",
                        "*  b0:     计算宽度(mm)                                                          *",
                        "*  h0:     有效高度(mm)                                                          *",
                        "*  +M:     底板正弯矩设计值(kN-m)                                                *",
                        "*  Comb:   最大正弯矩对应的组合号                                                *",
                        "*  As':    计算配筋面积(mm*mm)，按As'=M/(0.9*fy*h0)确定                          *",
                        "*  Rs':    计算配筋率(%)，按Rs'=As'/(b0*h0)确定                                  *",
                        "*  As,min: 构造配筋面积(mm*mm)，按As,min=Rs,min*b0*h确定                         *"})
    WriteReportLine(f, l);
  // The parameter is a fraction: 0.0015 is shown as 0.15%. This line goes through a format, so its
  // literal percent sign is doubled, unlike the ones in the fixed lines around it.
  WriteReportLine(f, ReportFormat("*  Rs,min: 最小配筋率(%.2f%%)                                                     *",
                                  run.para.MINGJ[CCalPara::kDJ] * 100.0));
  // The closing frame, sent through LiangLines for the empty line that ends the box.
  LiangLines(f, {kLiangFrame});
}

void CDujiLiangTxt::WriteDujiLiangPlateTable(const RunContext& run, FILE* f, const CDuji& footing) {
  // The Chinese-code rows, with h0 as the depth and percent headings. The legend above explains
  // the same headings, so a renamed column has to be renamed there as well.
  LiangPlateTable(run, f, footing, DujiSectRows(run, footing, false), "h0", "Rs'(%)", "Rs,min(%)", 12);
}

void CDujiLiangTxt::WriteDujiLiangAsLegend(FILE* f) {
  // The two 15% lines state a rule that applies before this output: with x as force direction and
  // Asx = 1000, Asy is at least 150. The table prints the areas as the record holds them. Section
  // numbers in it refer to the plate table just above.
  LiangLines(f, {kLiangFrame, "*  以下输出按计算、构造取大的配筋量                                              *",
                 "*  As:     x向或y向每延米的配筋面积(mm*mm)，按控制截面确定，As=max(As',Asmin)/b  *",
                 "*  Rs:     x向或y向的配筋率，按控制截面确定，Rs=max(As',Asmin)/(b0*h)            *",
                 "*  Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求     *",
                 "*  与地基梁垂直的方向为底板受力方向                                              *",
                 "*  当受力方向为x向时，Asy按不小于15%*Asx的原则确定                               *",
                 "*  当受力方向为y向时，Asx按不小于15%*Asy的原则确定                               *", kLiangFrame});
}

void CDujiLiangTxt::WriteDujiLiangAsTable(const RunContext& run, FILE* f, const CDuji& footing) {
  // Reads the Chinese-code record; the EC2 books pass m_pSectEU to the same template.
  LiangBarTable(run, f, footing, footing.m_pSect, 10);
}

void CDujiLiangTxt::WriteDujiLiangShearLegend(const RunContext& run, FILE* f) {
  WriteLiangShearLegendGB(run, f, kLiangShearCn);
}

namespace {

// The GB shear table of a beam-type footing's plate at the beam-plate junction, in either language.
void WriteLiangShearTableGB(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  WriteReportLine(f, ReportFormat("%-8s%8s%8s%8s%10s%8s%10s%8s%8s%10s%8s%10s", en ? "No." : "截面号", "STEP", "Direct", "Comb", "Vs",
                                  "βhs", "A0", "h0", "ft", "Dist/h0", "R/S", en ? "Result" : "验算结果"));
  // Notes on sections that need no check are collected while the rows are printed and written
  // under the table, so the columns are not broken up by text.
  std::vector<std::string> skipped;
  // The rows arrive with their own numbers, so unlike the plate table nothing is counted or
  // filtered by direction here. With no rows the header and the empty line still appear.
  for (const DujiShearRow& r : DujiLiangShearRows(run, footing)) {
    WriteReportLine(f, LiangShearRowHead(r.no, r.step, r.dir, r.comb) + LiangNum("%.1f", r.Vs, 10) + LiangNum("%.2f", r.bhs, 8) +
                           LiangNum("%.0f", r.A0, 10) + LiangNum("%.0f", r.h0, 8) + LiangNum("%.2f", r.ft, 8) +
                           LiangNum("%.2f", r.distH0, 10) + LiangShearRowTail(r.skip != 0, r.rs, en));
    // The same flag decides the dash in the R/S column and the note, so each dash has its
    // explanation below. The wording comes from DujiShearNotRequiredNote in the language of the
    // table.
    if (r.skip != 0) skipped.push_back(DujiShearNotRequiredNote(r, en));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

void CDujiLiangTxt::WriteDujiLiangShearTable(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteLiangShearTableGB(run, f, footing, false);
}

void CDujiLiangTxt::WriteDujiLiangBeamLegend(FILE* f) {
  // The shared legend ends without a frame so that each edition can add its own closing lines. The
  // Chinese codes add the line on the seismic factor before the frame; the EC2 legend adds the
  // frame alone.
  LiangLines(f, LiangJoined({kLiangBeamLegendCn,
                             {"*  依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75        *", kLiangFrame}}));
}

void CDujiLiangTxt::WriteDujiLiangBeam1Table(const RunContext& run, FILE* f, const CDuji& footing) { LiangBeamTable(run, f, footing, 1, "1号梁截面"); }
// The second beam goes through the same code as the first. For a footing with one beam
// WriteDujiLiangBeamTable returns before the header, so this table can be requested without a
// check.
void CDujiLiangTxt::WriteDujiLiangBeam2Table(const RunContext& run, FILE* f, const CDuji& footing) { LiangBeamTable(run, f, footing, 2, "2号梁截面"); }

// ---- English ----

void CDujiLiangTxt_EN::WriteDujiLiangTitle_EN(FILE* f) {
  LiangLines(f, {kLiangFrame, kLiangTitleEn, kLiangFrame});
}

// Hands the same chapter sequence as the Chinese book to WriteDujiLiangBookOf, with the English
// writers. A chapter added to the structure has to be filled in here and in the three other books,
// or their entries shift against the fields.
void CDujiLiangTxt_EN::WriteDujiLiangBook_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // The entries go by position, as in the Chinese table. The long heading of chapter three is one
  // string made of two adjacent literals; a comma between them would add an eighth heading and
  // fail to compile.
  static const DujiLiangBookParts kParts = {
      {"2 Load Information",
       "3. Calculation bending moment of bottom face. Checking normal section bending moment of base beam and oblique "
       "section shear force.",
       "4 Punching Design", "5 Shear Design", "6 Partially Bearing Design", "7 Calculation of Foundation Bearing Capacity",
       "8 Settlement Calculation"},
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiLiangTitle_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiBasicInfo_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiLoadLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiLoadTable_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiLiangPlateLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiLiangPlateTable_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiLiangAsLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiLiangAsTable_EN(run, f, d); },
      [](R run, F f) {
        // Same pairing as in the Chinese book, with the flag that selects the English wording and
        // separators of the material line.
        CDujiLiangTxt_EN().WriteDujiLiangBeamLegend_EN(f);
        WriteDujiLiangBeamMaterial(run, f, true);
      },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiLiangBeam1Table_EN(run, f, d); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiLiangBeam2Table_EN(run, f, d); },
      [](R, F f, D) {
        // Two adjacent literals forming one line; the space at the end of the first keeps the
        // words apart.
        WriteDujiLiangNote(f, "For beam independent foundation,beam is the main force components. So it not checking the bottom "
                              "face punching.");
      },
      [](R run, F f, D d) {
        CDujiLiangTxt_EN().WriteDujiLiangShearLegend_EN(run, f);
        CDujiLiangTxt_EN().WriteDujiLiangShearTable_EN(run, f, d);
      },
      [](R, F f, D) {
        WriteDujiLiangNote(f, "For beam independent foundation,beam is the main force components. So it not checking local "
                              "pressure on bottom face. ");
      },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiBearingLegend_EN(run, f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiBearingTable_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiSettleLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxt_EN().WriteDujiSettleSection_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxt_EN().WriteDujiLoadCombAppendix_EN(run.model, f); }};
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

// The junction shear of the Chinese book (GB 50007-2011 8.2.9), in English.
void CDujiLiangTxt_EN::WriteDujiLiangShearLegend_EN(const RunContext& run, FILE* f) {
  WriteLiangShearLegendGB(run, f, kLiangShearEn);
}

void CDujiLiangTxt_EN::WriteDujiLiangShearTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteLiangShearTableGB(run, f, footing, true);
}

void CDujiLiangTxt_EN::WriteDujiLiangPlateLegend_EN(FILE* f) {
  // Needs no run data: the Rs,min line carries no value here, and the ratio is read from the last
  // column of the table. That lets the whole box be written in one call, unlike the Chinese
  // legend.
  LiangLines(f, {kLiangFrame, "*  Code: GB50007-2011, 8.2.7 and 8.2.12; GB50010-2010, 6.2.10                    *",
                 "*  GB50010-2010 11.1.6: seismic bending capacity divided by 0.75                 *",
                 "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *", kLiangFrame,
                 "*  Bending of the plate of the beam-type footing (across the footing beams)      *",
                 "*  STEP:   Number of steps in the section; the column or wall face takes them all*",
                 "*  Direct: Normal direction of the section                                       *",
                 "*  b:      Actual width (mm)                                                     *",
                 "*  b0:     Calculation width (mm)                                                *",
                 "*  h0:     Effective depth (mm)                                                  *",
                 "*  +M:     Positive design moment of the plate (kN-m)                            *",
                 "*  Comb:   Combination No. of the largest positive moment                        *",
                 "*  As:     Calculated reinforcement area (mm*mm), As=M/(0.9*fy*h0)               *",
                 "*  Rs':    Calculated reinforcement ratio (%), Rs'=As/(b0*h0)                    *",
                 "*  As,min: Minimum reinforcement area (mm*mm), As,min=Rs,min*b0*h                *",
                 "*  Rs,min: Minimum reinforcement ratio (%)                                       *", kLiangFrame});
}

void CDujiLiangTxt_EN::WriteDujiLiangPlateTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // Takes the same rows as the Chinese table, so the figures are identical and only the first
  // heading changes with the language.
  LiangPlateTable(run, f, footing, DujiSectRows(run, footing, false), "h0", "Rs'(%)", "Rs,min(%)", 12, true);
}

void CDujiLiangTxt_EN::WriteDujiLiangAsLegend_EN(FILE* f) {
  // Formulas that do not fit beside their symbol continue on an indented line, which keeps the box
  // at the width of the frame.
  LiangLines(f, {kLiangFrame, "*  The reinforcement taken: the larger of the calculated and the minimum one     *",
                 "*  As:     Bar area per metre in x or y (mm*mm), by the governing section,       *",
                 "*          As=max(As',Asmin)/b                                                   *",
                 "*  Rs:     Reinforcement ratio in x or y, by the governing section,              *",
                 "*          Rs=max(As',Asmin)/(b0*h)                                              *",
                 "*  Rs,max: Maximum reinforcement ratio (4%); Rs>Rs,max: the section is too small *",
                 "*  The direction across the footing beams is the force direction of the plate   *",
                 "*  Force direction x: Asy is not less than 15%*Asx                              *",
                 "*  Force direction y: Asx is not less than 15%*Asy                              *", kLiangFrame});
}

// The plate bars of the Chinese book: the force direction with its governing section and verdict.
void CDujiLiangTxt_EN::WriteDujiLiangAsTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The label column is 14 wide here and 10 in Chinese, because "(Non-force)" is longer than its
  // Chinese counterpart on the page.
  LiangBarTable(run, f, footing, footing.m_pSect, 14, true);
}

void CDujiLiangTxt_EN::WriteDujiLiangBeamLegend_EN(FILE* f) {
  LiangLines(f, {kLiangFrame, "*  Bending moment in normal oblique section and shear force in section of beam independent foundation *",
                 "*  -I-:      Column root section No.1                                            *",
                 "*  -J-:      Column root section No.2                                            *",
                 "*  -M-:      Column root middle section                                          *",
                 "*  -M,+M:    Bending moment(kN-m)                                                *",
                 "*  LoadComb: Comb                                                              *",
                 "*  Btm_Asd:  Reinforcement area in section bottom(mm*mm)                         *",
                 "*  %_Steel:  Reinforcement ratio                                                 *",
                 "*  Rs,max:   Maximum reinforcement ratio is equal to 4%.                         *",
                 "*  According to China code GB50010-2010, 11.1.6.                                 *", kLiangFrame});
}

// The GB layout and its four separated blocks are the defaults, but they have to be written out to
// reach the last argument, which switches the shear location rows to English.
void CDujiLiangTxt_EN::WriteDujiLiangBeam1Table_EN(const RunContext& run, FILE* f, const CDuji& footing) { LiangBeamTable(run, f, footing, 1, "No.1 Beam Section", true, 4, true); }
void CDujiLiangTxt_EN::WriteDujiLiangBeam2Table_EN(const RunContext& run, FILE* f, const CDuji& footing) { LiangBeamTable(run, f, footing, 2, "No.2 Beam Section", true, 4, true); }

// ---- EC2 (Chinese) ----

void CDujiLiangTxtEU::WriteDujiLiangTitleEU(FILE* f) {
  // The same title box as the Chinese-code book. The EC2 title goes on with the report time, which
  // follows the empty line that LiangLines puts after the box.
  LiangLines(f, {kLiangFrame, kLiangTitleCn, kLiangFrame});
  WriteReportTimeEU(f);
}

void CDujiLiangTxtEU::WriteDujiLiangBookEU(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // Mostly the Chinese-code chapter list with the EC2 writers; the load legend and load table keep
  // the names without the EU suffix. The settlement legend comes from CDiliangTxtEU while the
  // settlement figures come from this class, so a change of symbols in that legend must still fit
  // the table printed here.
  static const DujiLiangBookParts kParts = {
      {"二、荷载信息", "三、底板受弯计算，地基梁正截面受弯计算，斜截面受剪计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算",
       "七、地基承载力验算", "八、沉降计算"},
      [](R run, F f) { CDujiLiangTxtEU().WriteDujiLiangTitleEU(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiBasicInfoEU(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU().WriteDujiLoadLegend(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLoadTable(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU().WriteDujiLiangPlateLegendEU(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLiangPlateTableEU(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU().WriteDujiLiangAsLegendEU(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLiangAsTableEU(run, f, d); },
      [](R run, F f) {
        CDujiLiangTxtEU().WriteDujiLiangBeamLegendEU(f);
        WriteDujiLiangBeamMaterial(run, f, false);
      },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLiangBeam1TableEU(run, f, d); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLiangBeam2TableEU(run, f, d); },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板冲切"); },
      [](R run, F f, D d) {
        // The EC2 shear legend takes no run data: its coefficients are fixed in the text, whereas
        // the Chinese-code one prints the shear factor of the run.
        CDujiLiangTxtEU().WriteDujiLiangShearLegendEU(f);
        CDujiLiangTxtEU().WriteDujiLiangShearTableEU(run, f, d);
      },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板局部受压"); },
      [](R run, F f) { CDujiLiangTxtEU().WriteDujiBearingLegendEU(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiBearingSectionEU(run, f, d); },
      [](R run, F f) { CDiliangTxtEU().WriteSettleLegendEU(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiSettleSectionEU(run, f, d); },
      [](R run, F f) { WriteLoadCombAppendix(run.model, f); }};
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

void CDujiLiangTxtEU::WriteDujiLiangPlateLegendEU(FILE* f) {
  // Worked example of the quoted minimum: fck = 25 and fyk = 500 give 0.078 * 8.55 / 500 =
  // 0.00133, just above 0.0013. With fck = 20 the formula gives 0.00115 and the floor of 0.0013
  // governs. These are plain fractions, not percentages, matching the headings of the EC2 plate
  // table.
  LiangLines(f, {kLiangFrame, "*  依据规范：最小配筋率 Rs,min 按 EC2 第9.2.1.1条确定                            *", kLiangFrame,
                 "*  以下输出独立基础底板正截面配筋设计信息                                        *",
                 "*  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数                        *",
                 "*  Direct: 正截面的法线方向                                                      *",
                 "*  b:      实际宽度(mm)                                                          *",
                 "*  b0:     计算宽度(mm)                                                          *",
                 "*  d:      有效高度(mm)                                                          *",
                 "*  M:      弯矩设计值(kN-m)                                                      *",
                 "*  Comb:   设计弯矩对应的组合号                                                  *",
                 "*  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定                   *",
                 "*  Rs':    计算配筋率，Rs'=As'/(b0*d)                                            *",
                 "*  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*d 计算                              *",
                 "*  Rs,min: 最小配筋率，按下式计算，且不小于参数对话框输入值                      *",
                 "*          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)                           *", kLiangFrame});
}

void CDujiLiangTxtEU::WriteDujiLiangPlateTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // The EC2 rows with d as the depth. The headings have no percent sign because the ratios are
  // shown as fractions, which also makes the last column narrower than under the Chinese codes.
  LiangPlateTable(run, f, footing, DujiSectRowsEU(run, footing), "d", "Rs'", "Rs,min", 10);
}

void CDujiLiangTxtEU::WriteDujiLiangAsLegendEU(FILE* f) {
  LiangLines(f, {kLiangFrame, "*  以下输出按计算、构造取大的配筋量                                              *",
                 "*  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin)/b)            *",
                 "*  Rs:     x向或y向的配筋率                                                      *",
                 "*  Rs,max: 最大配筋率(取4%)，当 Rs>Rs,max时，截面超筋，尺寸太小，不符合要求      *",
                 "*  与地基梁垂直的方向为底板受力方向                                              *",
                 "*  当受力方向为x向时，Asy按不小于15%*Asx的原则确定                               *",
                 "*  当受力方向为y向时，Asx按不小于15%*Asy的原则确定                               *", kLiangFrame});
}

void CDujiLiangTxtEU::WriteDujiLiangAsTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // Reads the EC2 record, which has the same member names as the Chinese-code one. The Rs(%)
  // column is again multiplied by 100, so it is in percent although the plate table above shows
  // fractions.
  LiangBarTable(run, f, footing, footing.m_pSectEU, 12);
}

void CDujiLiangTxtEU::WriteDujiLiangShearLegendEU(FILE* f) {
  // Example of the formulas: d = 400 gives k = 1 + sqrt(0.5) = 1.71, and from d = 200 downwards k
  // stays at 2. With fck = 25 and ρ1 = 0.0015, vEd,c1 = 0.12 * 1.707 * 3.75^(1/3) = 0.32 MPa and
  // vmin = 0.035 * 2.23 * 5 = 0.39 MPa, so the minimum governs.
  LiangLines(f, {kLiangFrame, "*  以下输出独基梁与独基板交界处2个方向的受剪验算结果                             *",
                 "*  依据规范: EC2 第6.2.2(1)条                                                    *",
                 "*  验算公式: VEd1/(B*d) <= max(vEd,c1,vmin)                                      *",
                 "*  VEd1:    距离柱或台阶边缘d处的剪力设计值(kN)                                  *",
                 "*  B:       计算宽度(mm)                                                         *",
                 "*  d:       有效高度(mm)                                                         *",
                 "*  vEd,c1:  抗剪承载力设计值(MPa)，按下式计算                                    *",
                 "*           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)                                *",
                 "*  vmin:    抗剪承载力最小值，按下式计算                                         *",
                 "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)                                 *",
                 "*  fck:     混凝土抗压强度标准值(MPa)                                            *",
                 "*  ρ1:     与剪切面垂直方向的配筋率                                             *",
                 "*  CRd,c:   计算系数，=0.18/γc，γc取1.5                                        *",
                 "*  k:       计算系数，k = min(1+sqrt(200/d),2)                                   *", kLiangFrame,
                 "*  其他符号含义如下                                                              *",
                 "*  STEP:    剪切面包含的台阶数目                                                 *",
                 "*  Direct:  受剪截面的法线方向(X+,X-,Y+,Y-)                                      *",
                 "*  Comb:    最大剪力对应的组合号                                                 *",
                 "*  R/S:     受剪安全系数，小于1.0时不满足要求                                    *", kLiangFrame});
}

namespace {

// The EC2 shear table of a beam-type footing's plate, in either language.
void WriteLiangShearTableEU(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  WriteReportLine(f, ReportFormat("%-8s%8s%8s%8s%10s%10s%8s%6s%8s%8s%8s%10s", en ? "No." : "截面号", "STEP", "Direct", "Comb", "VEd1",
                                  "B", "d", "k", "ρ1(%)", "fck", "R/S", en ? "Result" : "验算结果"));
  // One concrete strength for the whole table, taken from the plate's parameters and repeated in
  // every row; the footing beams may have another one, given in their material line.
  const double fck = DujiFck(run.para);
  std::vector<std::string> skipped;
  // Both conditions are needed. A section with almost no shear but a smaller ratio keeps its
  // number and verdict, and so does one with a large ratio under real shear; only the two together
  // give the dash and the note.
  for (const DujiEcShearRow& r : DujiLiangShearRowsEU(run, footing)) {
    // No shear across the section (VEd1 0): nothing to check.
    const bool none = r.VEd <= 1e-6 && r.rs >= 49.995;
    // The reinforcement ratio is a fraction in the row and a percentage in the column: 0.0015
    // prints as 0.1500. Head and tail are the same as in the Chinese-code table, so combination
    // numbers and verdicts read alike.
    WriteReportLine(f, LiangShearRowHead(r.no, r.step, r.dir, r.comb) + LiangNum("%.1f", r.VEd, 10) + LiangNum("%.0f", r.B, 10) +
                           LiangNum("%.0f", r.d, 8) + LiangNum("%.2f", r.k, 6) + LiangNum("%.4f", r.rho1 * 100.0, 8) +
                           LiangNum("%.1f", fck, 8) + LiangShearRowTail(none, r.rs, en));
    if (none)
      skipped.push_back(ReportFormat(en ? "No.%d: no net soil reaction beyond the section, VEd1=0: not required"
                                        : "No.%d: 截面外无地基净反力，VEd1=0，不需验算",
                                     r.no));
  }
  // As in the Chinese-code table, the notes follow the last row, each naming its section by the
  // number used in the table. The empty line comes after them and closes the chapter.
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

void CDujiLiangTxtEU::WriteDujiLiangShearTableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteLiangShearTableEU(run, f, footing, false);
}

void CDujiLiangTxtEU::WriteDujiLiangBeamLegendEU(FILE* f) {
  // Only the frame is added to the shared Chinese lines, because the line the Chinese codes put
  // before it cites their own seismic clause.
  LiangLines(f, LiangJoined({kLiangBeamLegendCn, {kLiangFrame}}));
}

void CDujiLiangTxtEU::WriteDujiLiangBeam1TableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // The layout without the section-check block, with a separator after each of its three blocks.
  LiangBeamTable(run, f, footing, 1, "1号梁截面", false, 3);
}
void CDujiLiangTxtEU::WriteDujiLiangBeam2TableEU(const RunContext& run, FILE* f, const CDuji& footing) {
  // Separates only two blocks, so the table of the second beam ends with its V>Vmax row and the
  // empty line, without a closing separator. The English EC2 book passes the same counts, 3 and 2.
  LiangBeamTable(run, f, footing, 2, "2号梁截面", false, 2);
}

// ---- EC2 (English) ----

void CDujiLiangTxtEU_EN::WriteDujiLiangTitleEU_EN(FILE* f) {
  LiangLines(f, {kLiangFrame, kLiangTitleEn, kLiangFrame});
  WriteReportTimeEnglish(f, 1);
}

// The sections, rows and numbers of the Chinese EC2 book, in English.
void CDujiLiangTxtEU_EN::WriteDujiLiangBookEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // The plate, bar and beam tables call the shared functions directly with the English flag
  // instead of going through methods of the class. Their depth names, widths and block counts
  // repeat those of the Chinese EC2 methods and have to be kept equal by hand.
  static const DujiLiangBookParts kParts = {
      {"2 Load Information", "3 Bending of the Plate, Bending and Shear of the Footing Beams", "4 Punching Design",
       "5 Shear Design", "6 Local Compression Design", "7 Calculation of Foundation Bearing Capacity", "8 Settlement Calculation"},
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiLiangTitleEU_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU_EN().WriteDujiBasicInfoEU_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiLoadLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU_EN().WriteDujiLoadTable_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiLiangPlateLegendEU_EN(f); },
      [](R run, F f, D d) { LiangPlateTable(run, f, d, DujiSectRowsEU(run, d), "d", "Rs'", "Rs,min", 10, true); },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiLiangAsLegendEU_EN(f); },
      [](R run, F f, D d) { LiangBarTable(run, f, d, d.m_pSectEU, 12, true); },
      [](R run, F f) {
        CDujiLiangTxtEU_EN().WriteDujiLiangBeamLegendEU_EN(f);
        WriteDujiLiangBeamMaterial(run, f, true);
      },
      [](R run, F f, D d) { LiangBeamTable(run, f, d, 1, "No.1 Beam Section", false, 3, true); },
      [](R run, F f, D d) { LiangBeamTable(run, f, d, 2, "No.2 Beam Section", false, 2, true); },
      [](R, F f, D) {
        WriteDujiLiangNote(f, "Multi-column beam footing: the footing beams carry the load, so the plate is not checked for punching.");
      },
      [](R run, F f, D d) {
        CDujiLiangTxtEU_EN().WriteDujiLiangShearLegendEU_EN(f);
        CDujiLiangTxtEU_EN().WriteDujiLiangShearTableEU_EN(run, f, d);
      },
      [](R, F f, D) {
        WriteDujiLiangNote(f, "Multi-column beam footing: the footing beams carry the load, so the plate is not checked for local "
                              "compression.");
      },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiBearingLegendEU_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU_EN().WriteDujiBearingSectionEU_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiSettleLegendEU_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtEU_EN().WriteDujiSettleSectionEU_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtEU_EN().WriteDujiLoadCombAppendix_EN(run.model, f); }};
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

void CDujiLiangTxtEU_EN::WriteDujiLiangPlateLegendEU_EN(FILE* f) {
  // The same symbols and formulas as the Chinese EC2 legend, with two explanations wrapped onto a
  // second line.
  LiangLines(f, {kLiangFrame, "*  Code: minimum reinforcement ratio Rs,min by EN 1992-1-1, 9.2.1.1              *", kLiangFrame,
                 "*  Bending design of the normal sections of the footing plate                    *",
                 "*  STEP:   Number of steps in the section; the column or wall face takes them all*",
                 "*  Direct: Normal direction of the section                                       *",
                 "*  b:      Actual width (mm)                                                     *",
                 "*  b0:     Calculation width (mm)                                                *",
                 "*  d:      Effective depth (mm)                                                  *",
                 "*  M:      Design bending moment (kN-m)                                          *",
                 "*  Comb:   Combination No. of the design moment                                  *",
                 "*  As':    Calculated reinforcement area (mm*mm), by the bending capacity of the *",
                 "*          rectangular section                                                   *",
                 "*  Rs':    Calculated reinforcement ratio, Rs'=As'/(b0*d)                        *",
                 "*  As,min: Minimum reinforcement area (mm*mm), Rs,min*b0*d                       *",
                 "*  Rs,min: Minimum reinforcement ratio, by the formula below and not less than   *",
                 "*          the value of the parameters dialog                                    *",
                 "*          Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)                           *", kLiangFrame});
}

void CDujiLiangTxtEU_EN::WriteDujiLiangAsLegendEU_EN(FILE* f) {
  LiangLines(f, {kLiangFrame, "*  The reinforcement taken: the larger of the calculated and the minimum one     *",
                 "*  As:     Bottom bar area per metre in x or y (mm*mm/m), As = max(As', Asmin)/b *",
                 "*  Rs:     Reinforcement ratio in x or y                                         *",
                 "*  Rs,max: Maximum reinforcement ratio (4%); Rs>Rs,max: the section is too small *",
                 "*  The direction across the footing beams is the force direction of the plate   *",
                 "*  Force direction x: Asy is not less than 15%*Asx                              *",
                 "*  Force direction y: Asx is not less than 15%*Asy                              *", kLiangFrame});
}

void CDujiLiangTxtEU_EN::WriteDujiLiangShearLegendEU_EN(FILE* f) {
  // Repeats the formulas of the Chinese EC2 legend, including the fixed γc = 1.5, from which CRd,c
  // = 0.18/1.5 = 0.12. Since the coefficients are plain text, a different partial factor in the
  // calculation would not show here by itself.
  LiangLines(f, {kLiangFrame, "*  Shear of the plate at the junction with the footing beams, both directions    *",
                 "*  Code:    EN 1992-1-1, 6.2.2(1)                                                *",
                 "*  Formula: VEd1/(B*d) <= max(vEd,c1,vmin)                                       *",
                 "*  VEd1:    Design shear force at d from the column or step face (kN)            *",
                 "*  B:       Calculation width (mm)                                               *",
                 "*  d:       Effective depth (mm)                                                 *",
                 "*  vEd,c1:  Design shear resistance (MPa)                                        *",
                 "*           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)                                *",
                 "*  vmin:    Minimum shear resistance                                             *",
                 "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)                                 *",
                 "*  fck:     Characteristic compressive strength of concrete (MPa)                *",
                 "*  ρ1:     Reinforcement ratio across the shear section                         *",
                 "*  CRd,c:   Coefficient, =0.18/γc, γc = 1.5                                     *",
                 "*  k:       Coefficient, k = min(1+sqrt(200/d),2)                                *", kLiangFrame,
                 "*  Other symbols                                                                 *",
                 "*  STEP:    Number of steps in the shear section                                 *",
                 "*  Direct:  Normal direction of the shear section (X+,X-,Y+,Y-)                  *",
                 "*  Comb:    Combination No. of the largest shear                                 *",
                 "*  R/S:     Shear safety factor; the check fails below 1.0                       *", kLiangFrame});
}

void CDujiLiangTxtEU_EN::WriteDujiLiangShearTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The rows, the test for sections without shear and the number formats are those of the Chinese
  // table; the flag changes only the headings, verdicts and notes.
  WriteLiangShearTableEU(run, f, footing, true);
}

void CDujiLiangTxtEU_EN::WriteDujiLiangBeamLegendEU_EN(FILE* f) {
  // Written out in full because the shared beam legend exists only in Chinese; a symbol added to
  // kLiangBeamLegendCn has to be added here too.
  LiangLines(f, {kLiangFrame, "*  Bending of the normal sections and shear of the footing beams                 *",
                 "*  -I-:      Section at the first column                                         *",
                 "*  -J-:      Section at the second column                                        *",
                 "*  -M-:      Section at mid-span                                                 *",
                 "*  -M,+M:    Negative and positive design moments (kN-m)                         *",
                 "*  LoadComb: Combination No. of the design moment                                *",
                 "*  Btm_Asd:  Bottom reinforcement area of the section (mm*mm)                    *",
                 "*  %_Steel:  Reinforcement ratio                                                 *",
                 "*  Rs,max:   Maximum reinforcement ratio, 4%                                     *", kLiangFrame});
}
