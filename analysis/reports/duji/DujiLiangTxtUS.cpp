// Calculation books of a beam-type isolated footing (kinds 8 and 9) under ACI 318M-14, Chinese and English:
// the plate across the beams, spanning one way (ACI 318M-14 7.6.1.1), the beam section tables, and the
// one-way shear, bearing and settlement chapters of the isolated-footing ACI book. The beams carry the
// columns, so the plate has no punching or local-compression check.
#include <initializer_list>
#include <string>

#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/duji/CDuji.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiLiangTables.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/duji/DujiReportTxt.h"
#include "reports/LoadCombAppendix.h"
#include "common/ReportText.h"

namespace {

// Writes the lines in order and then one empty line, so a block passed here closes itself. A
// caller that builds a block in pieces must send just the last piece through this helper, or a
// blank line would cut the block in two; the reinforcement legends below do that with their
// closing frame.
void UsLiangLines(FILE* f, std::initializer_list<const char*> lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// Formats one value and pads it on the left, which right-aligns it in its column. The format must
// hold exactly one floating-point conversion, because v is passed on as a double: "%.1f" with
// 12.34 and width 10 gives 12.3 behind six blanks.
std::string UsLiangNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }

// The plate sections of the ACI record in the force direction, numbered from 1 over the printed lines.
void UsLiangPlateTable(const RunContext& run, FILE* f, const CDuji& footing, const char* first, int width) {
  // The header and the rows build their cells separately: a first column of the given width, then
  // ten cells of ten characters. A column added or moved here needs the same change in the row
  // expression and in both plate legends.
  std::string head = PadRight(first, width);
  for (const char* h : {"STEP", "Direct", "b0", "h0", "+M", "Comb", "As", "Rs'", "As,min", "Rs,min"}) head += PadLeft(h, 10);
  WriteReportLine(f, head);
  // Settled once before the loop, because the row filter and the numbering both depend on the same
  // direction.
  const bool forceX = DujiLiangForceX(run, footing);
  int no = 0;
  // The rows arrive with the x sections first and the y sections after them. A footing without an
  // ACI record yields no rows, so just the header and the closing blank line are printed.
  for (const DujiSectRow& r : DujiSectRowsUS(run, footing)) {
    // Skipped rows do not advance the counter, so the printed number differs from r.no when the
    // force runs in y. With three x sections and two y sections, the y rows carry r.no 4 and 5 but
    // print as No.1 and No.2.
    if (r.x != forceX) continue;
    // The combination is stored from zero and printed from one, so index 4 appears as ( 5). Both
    // ratios are already percentages when they arrive and must not be scaled again.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", ++no), width) + PadLeft(ReportFormat("%d", r.step), 10) + PadLeft(r.dir, 10) +
                           UsLiangNum("%.0f", r.b0, 10) + UsLiangNum("%.0f", r.h0, 10) + UsLiangNum("%.1f", r.M, 10) +
                           PadLeft(ReportFormat("(%2d)", r.comb + 1), 10) + UsLiangNum("%.1f", r.As, 10) +
                           UsLiangNum("%.4f", r.Rs, 10) + UsLiangNum("%.1f", r.AsMin, 10) + UsLiangNum("%.4f", r.RsMin, 10));
  }
  // The blank line is written even when no section was printed, which keeps the table apart from
  // whatever follows.
  std::fputc('\n', f);
}

// The plate bars of the ACI record: a direction on one line, or its column band and the rest (13.3.3.3)
// over S1 and B1 - S1 (x) or B1 and S1 - B1 (y), "1.0" for a footing of the finite-element model. Both
// languages print the stored bars of the direction across the force and give that direction's ratio
// with four decimals.
void UsLiangAsTable(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // The first column has to hold the longest label. In English that is a direction letter with
  // "(Not under the column)", 23 characters, so 25 leaves two blanks before the next cell.
  const int width = en ? 25 : 16;
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", width) + PadLeft("As", 10) + PadLeft("b", 10) +
                         PadLeft("Rs(%)", 10));
  // The finite-element flag affects just the width text of split bands here; it is not passed on
  // when the rows are requested.
  const bool forceX = DujiLiangForceX(run, footing), fea = footing.IsFea(run.model) != 0;
  // Remembers whether the y direction took two lines, which decides the number of blank lines at
  // the end.
  bool ySplit = false;
  // The last argument is false even for a finite-element footing, so DujiBandRowsUS leaves out the
  // top bars and the table shows bottom bars alone.
  for (const DujiBandRow& r : DujiBandRowsUS(run, footing, false)) {
    // The row's own direction is compared with the force direction; the result selects both the
    // label of an unsplit row and the decimals of its ratio.
    const bool force = r.x == forceX;
    std::string label = r.x ? "x" : "y";
    // Band 0 is a direction with uniform bars and is labelled by its role towards the beams. Bands
    // 1 and 2 are the column band and the remainder, and are labelled by position instead, so a
    // split row does not say whether it carries the force.
    if (r.band == 0)
      label += en ? (force ? "(Force)" : "(Non-force)") : (force ? "(受力)" : "(非受力)");
    else
      label += r.band == 1 ? (en ? "(Under the column)" : "(柱下)") : (en ? "(Not under the column)" : "(非柱下)");
    // Just the y direction matters here, because its rows come last in the table.
    if (!r.x && r.band != 0) ySplit = true;
    // The fixed "1.0" replaces the width only when the direction is split; an unsplit row of a
    // finite-element footing still prints its real width in metres.
    const std::string b = r.band != 0 && fea ? PadLeft("1.0", 10) : UsLiangNum("%.3f", r.b, 10);
    // Four decimals apply only to an unsplit row across the force. A ratio of 0.027 percent prints
    // as 0.0270 there, while two decimals would reduce it to 0.03. Split rows keep two decimals in
    // either direction.
    const char* ratio = r.band == 0 && !force ? "%.4f" : "%.2f";
    WriteReportLine(f, PadRight(label, width) + UsLiangNum("%.1f", r.As, 10) + b + UsLiangNum(ratio, r.Rs, 10));
  }
  std::fputc('\n', f);
  // Keeps the y part at three lines whichever way it prints: two band rows and one blank line, or
  // one row and two blank lines. The text below therefore starts at the same distance from the x
  // rows.
  if (!ySplit) std::fputc('\n', f);
}

}  // namespace

// ---- Chinese ----

void CDujiLiangTxtUS::WriteDujiLiangBookUS(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // Built once, on the first call, and shared by later calls. The lambdas capture nothing and
  // receive the run, file and footing as arguments, so no state of the first footing stays behind.
  // The entries are matched by position: seven chapter titles, then the writers in the order of
  // DujiLiangBookParts. Swapping two writers with the same signature would compile and put text
  // into the wrong chapter. Some writers are borrowed: the first beam table and the settlement
  // section come from the EU classes.
  static const DujiLiangBookParts kParts = {
      {"二、荷载信息", "三、底板受弯计算，地基梁正截面受弯计算，斜截面受剪计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算",
       "七、地基承载力验算", "八、沉降计算"},
      [](R run, F f) { CDujiLiangTxt().WriteDujiLiangTitle(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiBasicInfoUS(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS().WriteDujiLoadLegend(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiLoadTable(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS().WriteDujiLiangPlateLegendUS(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiLiangPlateTableUS(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS().WriteDujiLiangAsLegendUS(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiLiangAsTableUS(run, f, d); },
      [](R run, F f) {
        // The legend comes from the base class CDujiLiangTxt, not from an ACI version as in the
        // English book.
        CDujiLiangTxt().WriteDujiLiangBeamLegend(f);
        // The material text belongs directly under the beam legend, so both share one entry of the
        // table. The last argument selects the language: false here, true in the English book.
        WriteDujiLiangBeamMaterial(run, f, false);
      },
      [](R run, F f, D d) { CDujiLiangTxtEU().WriteDujiLiangBeam1TableEU(run, f, d); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiLiangBeam2TableUS(run, f, d); },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板冲切"); },
      // The slab's one-way shear at d from the beams (ACI 318M-14 22.5.5.1), as the isolated footings'.
      [](R run, F f, D d) { WriteDujiShearChapter(run, f, d, false); },
      [](R, F f, D) { WriteDujiLiangNote(f, "多柱梁式独基，地基梁为主要受力构件，不验算底板局部受压"); },
      [](R run, F f) { CDujiLiangTxtUS().WriteDujiBearingLegendUS(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS().WriteDujiBearingSectionUS(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS().WriteDujiSettleLegendUS(f); },
      [](R run, F f, D d) { CDujiTxtEU().WriteDujiSettleSectionEU(run, f, d); },
      [](R run, F f) { WriteLoadCombAppendix(run.model, f); }};
  // The table above only describes the book. The writers run when WriteDujiLiangBookOf calls them,
  // so a change of chapter order or headings for both languages belongs there.
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

// Explains the columns of UsLiangPlateTable and must follow its order. The minimum ratio is
// written relative to h0, hence the factor h/h0. With fy 420, h 500 and h0 450 the two terms are
// 0.0018*500/450 = 0.0020 and 0.0014*500/450 = 0.00156, so 0.0020 governs; the table shows such a
// ratio in percent, as 0.2000.
void CDujiLiangTxtUS::WriteDujiLiangPlateLegendUS(FILE* f) {
  UsLiangLines(f, {"*--------------------------------------------------------------------------------*",
                   "*  以下输出梁式独基底板受弯计算结果(垂直地基梁的方向)                            *",
                   "*  STEP:   正截面包含的台阶数目，柱墙边缘断面对应总台阶数                        *",
                   "*  Direct: 正截面的法线方向                                                      *",
                   "*  b0:     计算宽度(mm)                                                          *",
                   "*  h0:     有效高度(mm)                                                          *",
                   "*  +M:     底板正弯矩设计值(kN-m)                                                *",
                   "*  Comb:   最大正弯矩对应的组合号                                                *",
                   "*  As':    计算配筋面积(mm*mm)，按矩形截面正截面受弯承载力确定                   *",
                   "*  Rs':    计算配筋率，Rs'=As'/(b0*h0)                                           *",
                   "*  As,min: 最小配筋面积(mm*mm)，按 Rs,min*b0*h0 计算                             *",
                   "*  Rs,min: 最小配筋率，按ACI318M-14第13.3.2.1、7.6.1.1条，不小于参数对话框输入值 *",
                   "*          fy<420MPa时，Rs,min=0.002*h/h0                                        *",
                   "*          fy>=420MPa时，Rs,min=max(0.0018*420*h/(fy*h0),0.0014h/h0)             *",
                   "*--------------------------------------------------------------------------------*"});
}

// Differs from the English table just in the heading and width of the first column; the numbers
// come from the same helper.
void CDujiLiangTxtUS::WriteDujiLiangPlateTableUS(const RunContext& run, FILE* f, const CDuji& footing) { UsLiangPlateTable(run, f, footing, "截面号", 6); }

// The text describes how the bars were chosen; the table writer only prints stored values and
// applies none of these rules itself. As an example of note 1, 1000 mm2/m in the force direction x
// asks for at least 150 mm2/m in y.
void CDujiLiangTxtUS::WriteDujiLiangAsLegendUS(FILE* f) {
  for (const char* l : {"*--------------------------------------------------------------------------------*",
                        "*  以下输出按计算、构造取大的配筋量                                              *",
                        "*  As:     x向或y向每延米的底筋面积(mm*mm/m)，As = max(As', Asmin)/b)            *",
                        "*  b:      x向或y向断面的宽度(m)，总配筋面积为 As*b                              *",
                        "*  Rs:     x向或y向的配筋率                                                      *",
                        "*  注1: 与地基梁垂直的方向为底板受力方向                                         *",
                        "*       当受力方向为x向时，Asy按不小于15%*Asx的原则确定                          *",
                        "*       当受力方向为y向时，Asx按不小于15%*Asy的原则确定                          *"})
    WriteReportLine(f, l);
  // The slab spans one way from its beams (no column band of ACI 318M-14 13.3.3.3).
  WriteReportLine(f, "*  注2: 底板单向受力，受力方向每延米配筋不小于ACI318M-14第7.6.1.1条的最小配筋    *");
  // The closing frame goes through UsLiangLines for its trailing blank line. The lines above are
  // written singly so that no blank line falls inside the frame.
  UsLiangLines(f, {"*--------------------------------------------------------------------------------*"});
}

// The false selects the Chinese labels and the 16-character first column.
void CDujiLiangTxtUS::WriteDujiLiangAsTableUS(const RunContext& run, FILE* f, const CDuji& footing) { UsLiangAsTable(run, f, footing, false); }

// Formats the second beam alone, because the Chinese book takes the first beam's table from
// CDujiLiangTxtEU. A change of layout here does not reach that first table.
void CDujiLiangTxtUS::WriteDujiLiangBeam2TableUS(const RunContext& run, FILE* f, const CDuji& footing) {
  // Fields not assigned below, such as the label width, language and separator, keep the defaults
  // of the style type.
  DujiLiangBeamStyle style;
  style.header = "2号梁截面";
  style.gb = false;
  style.separatedBlocks = 0;
  WriteDujiLiangBeamTable(run, f, footing, 2, style);
}

// ---- English ----

void CDujiLiangTxtUS_EN::WriteDujiLiangTitleUS_EN(FILE* f) {
  // The English book has its own title block, while the Chinese one uses the title of
  // CDujiLiangTxt.
  UsLiangLines(f, {"*--------------------------------------------------------------------------------*",
                   "*                         qel-F Grade Beam Isolate Footing                       *",
                   "*--------------------------------------------------------------------------------*"});
}

// Same chapter sequence as the Chinese book, handed to the same driver; the differences lie
// entirely in the titles and writers of its own table.
void CDujiLiangTxtUS_EN::WriteDujiLiangBookUS_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  using R = const RunContext&;
  using F = FILE*;
  using D = const CDuji&;
  // A separate static table, filled by position like the Chinese one, so a new member of
  // DujiLiangBookParts has to be supplied in both. The bearing and settlement legends are static
  // functions of CDiliangTxtUS_EN and need no object, unlike the writers called on a temporary.
  static const DujiLiangBookParts kParts = {
      {"2 Load Information",
       "3. Calculation bending moment of bottom face. Checking normal section bending moment of base beam and oblique "
       "section shear force",
       "4 Punching Design", "5 Shear Design", "6 Partially Bearing Design", "7 Calculation of Foundation Bearing Capacity",
       "8 Settlement Calculation"},
      [](R run, F f) { CDujiLiangTxtUS_EN().WriteDujiLiangTitleUS_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiBasicInfoUS_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS_EN().WriteDujiLoadLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiLoadTable_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS_EN().WriteDujiLiangPlateLegendUS_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiLiangPlateTableUS_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS_EN().WriteDujiLiangAsLegendUS_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiLiangAsTableUS_EN(run, f, d); },
      [](R run, F f) {
        // The beam legend ends with a blank line of its own, so the material text starts as a
        // separate paragraph.
        CDujiLiangTxtUS_EN().WriteDujiLiangBeamLegendUS_EN(f);
        WriteDujiLiangBeamMaterial(run, f, true);
      },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiLiangBeam1TableUS_EN(run, f, d); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiLiangBeam2TableUS_EN(run, f, d); },
      [](R, F f, D) { CDujiLiangTxtUS_EN().WriteDujiLiangPunchNoteUS_EN(f); },
      [](R run, F f, D d) { WriteDujiShearChapter(run, f, d, true); },
      [](R, F f, D) { CDujiLiangTxtUS_EN().WriteDujiLiangCompressNoteUS_EN(f); },
      [](R run, F f) { CDiliangTxtUS_EN::WriteBasePressLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiBearingSectionUS_EN(run, f, d); },
      [](R run, F f) { CDiliangTxtUS_EN::WriteSettleLegend_EN(f); },
      [](R run, F f, D d) { CDujiLiangTxtUS_EN().WriteDujiSettleSectionUS_EN(run, f, d); },
      [](R run, F f) { CDujiLiangTxtUS_EN().WriteDujiLoadCombAppendix_EN(run.model, f); }};
  WriteDujiLiangBookOf(run, f, footing, kParts);
}

// Carries the same definitions as the Chinese legend, with longer entries broken over two frame
// lines. The formulas appear in both texts and have to be changed together.
void CDujiLiangTxtUS_EN::WriteDujiLiangPlateLegendUS_EN(FILE* f) {
  UsLiangLines(f, {"*---------------------------------------------------------------------------------------------------*",
                   "*  The following output is the calculation result of the bending of the bottom plate of the beam    *",
                   "*  isolate footing(the direction of the vertical grade beam)                                        *",
                   "*  STEP:   Number of steps included in the positive section.Column wall edge section corresponds to *",
                   "*          the total number of steps                                                                *",
                   "*  Direct: Normal direction of the positive section                                                 *",
                   "*  b0:     Calculated width(mm)                                                                     *",
                   "*  h0:     Effective height(mm)                                                                     *",
                   "*  +M:     Positive bending moment design value of the bottom plate(kN-m)                           *",
                   "*  Comb:   Combination number corresponding to the maximum positive bending moment                  *",
                   "*  As':    Calculated area of reinforcement(mm*mm),Determined by the bending capacity of the normal *",
                   "*  As':    section of rectangular section                                                           *",
                   "*  Rs':    Calculated reinforcement ratio,Rs'=As'/(b0*h0)                                           *",
                   "*  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*h0                                    *",
                   "*  Rs,min: Minimum reinforcement ratio by ACI318M-14 13.3.2.1 and 7.6.1.1,and not less than the     *",
                   "*          input value of the parameter dialog box                                                  *",
                   "*          When fy<420MPa,Rs,min=0.002*h/h0                                                         *",
                   "*          When fy>=420MPa,Rs,min=max(0.0018*420*h/(fy*h0),0.0014h/h0)                              *",
                   "*---------------------------------------------------------------------------------------------------*"});
}

// The heading "Section No." has 11 characters, so a width of 12 keeps the ten-character cells
// aligned under their headings.
void CDujiLiangTxtUS_EN::WriteDujiLiangPlateTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  UsLiangPlateTable(run, f, footing, "Section No.", 12);
}

// The opening and closing borders use one constant, so they cannot drift apart in length; the text
// lines between them must be padded to that length by hand.
void CDujiLiangTxtUS_EN::WriteDujiLiangAsLegendUS_EN(FILE* f) {
  constexpr const char* kFrame = "*----------------------------------------------------------------------------------------------------------*";
  for (const char* l :
       {kFrame, "*  The following output is the larger of the calculated and constructed reinforcements                     *",
        "*  As:     Reinforcing area of the bottom of each linear meter with x or y(mm*mm/m),As = max(As', Asmin)/b)*",
        "*  b:      The width of the x- or y-direction section(m).The total reinforcement area is As*b              *",
        "*  Rs:     Reinforcement ratio in x or y direction                                                         *",
        "*  Note 1: The direction perpendicular to the grade beam is the direction of the force of the bottom plate *",
        "*       When the direction of the force is x, Asy is determined by the principle of not less than 15%*Asx  *",
        "*       When the direction of force is y, Asx is determined by the principle of not less than 15%*Asy.     *"})
    WriteReportLine(f, l);
  for (const char* l : {"*  Note 2: The bottom plate spans one way: in the direction of the force every section takes at least the  *",
                        "*         minimum reinforcement of ACI318M-14 7.6.1.1 per linear meter                                     *"})
    WriteReportLine(f, l);
  // Sent separately to obtain the blank line after the frame, as in the Chinese legend.
  UsLiangLines(f, {kFrame});
}

// The true selects the English labels and the 25-character first column.
void CDujiLiangTxtUS_EN::WriteDujiLiangAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsLiangAsTable(run, f, footing, true); }

// Stands in the place of the punching check in the English book. It takes no run or footing,
// because the statement holds for the beam-type footing as a kind and not for particular loads.
void CDujiLiangTxtUS_EN::WriteDujiLiangPunchNoteUS_EN(FILE* f) {
  UsLiangLines(f, {"For the multi-column beam isolate footings, the grade beams are the main force-bearing member,",
                   "and the bottom plate is not checked."});
}
// Stands in the place of the local-compression check, again with no calculation behind it; the
// Chinese book writes its two notes through WriteDujiLiangNote instead.
void CDujiLiangTxtUS_EN::WriteDujiLiangCompressNoteUS_EN(FILE* f) {
  UsLiangLines(f, {"For the multi-column beam isolate footings, the grade beams are the main force-bearing member,",
                   "and the local compression of the bottom plate is not checked."});
}

// One legend serves both beam tables, so it stands ahead of them in the parts table and is not
// repeated for the second beam. The text is fixed: the 4% limit and the factor 0.75 are quoted
// here and not read from the parameters.
void CDujiLiangTxtUS_EN::WriteDujiLiangBeamLegendUS_EN(FILE* f) {
  UsLiangLines(f, {"*---------------------------------------------------------------------------------------------------*",
                   "*  The following output is the calculation of the normal section bending and the oblique section    *",
                   "*  shearing calculation of the beam-based foundation beam part                                      *",
                   "*  -I-:      Left (upper) column root section                                                       *",
                   "*  -J-:      Right (lower) column root section                                                      *",
                   "*  -M-:      Cross-section                                                                          *",
                   "*  -M,+M:    Positive and negative bending moment design values(kN-m)                               *",
                   "*  LoadComb: Combination number corresponding to positive and negative bending moment design values *",
                   "*  Btm_Asd:  Reinforcement area at the bottom of section(mm*mm)                                     *",
                   "*  %_Steel:  Reinforcement ratio                                                                    *",
                   "*  Rs,max:   Maximum reinforcement ratio,takes 4%                                                   *",
                   "*  According to the provisions of 11.1.6 of the Code for Design of Concrete Structures, the bending *",
                   "*  capacity of the normal section under the seismic combination is divided by 0.75.                 *",
                   "*---------------------------------------------------------------------------------------------------*"});
}

namespace {
// Both English beam tables pass through here, so they cannot differ in layout. The beam number n
// is 1 or 2; a value other than 1 takes the heading of the second beam, while n itself is handed
// on unchanged.
void UsLiangBeamTableEn(const RunContext& run, FILE* f, const CDuji& footing, int n) {
  DujiLiangBeamStyle style;
  style.header = n == 1 ? "No.1 beam section" : "No.2 beam section";
  // The headings "No.1 beam section" and "No.2 beam section" have exactly 17 characters, so a
  // longer heading needs a wider label column.
  style.labelWidth = 17;
  style.gb = false;
  style.english = true;
  // The English table sets a separator for three blocks, where the Chinese style of beam 2 asks
  // for none.
  style.separatedBlocks = 3;
  style.separator = "*----------------------------------------------*";
  WriteDujiLiangBeamTable(run, f, footing, n, style);
}
}  // namespace

void CDujiLiangTxtUS_EN::WriteDujiLiangBeam1TableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsLiangBeamTableEn(run, f, footing, 1); }
void CDujiLiangTxtUS_EN::WriteDujiLiangBeam2TableUS_EN(const RunContext& run, FILE* f, const CDuji& footing) { UsLiangBeamTableEn(run, f, footing, 2); }
