// English calculation book of an isolated footing under the Chinese codes (GB 50007-2011 8.2, GB 50010-2010).
// The rows come from the functions of the Chinese book, so both languages print one set of values.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/pile/CSoilData.h"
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
#include "common/ReportText.h"
#include "reports/MemberCombAppendix.h"

namespace {

// Literal box lines, each as it stands, then an empty line.
void EnLines(FILE* f, std::initializer_list<const char*> lines) {
  // The strings go out one by one in list order, so a caller that passes kEnFrame first and last
  // gets a closed box. A legend that still needs lines added from run data can't close its box
  // here; it writes those with WriteReportLine first and leaves just the tail to this function.
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}

// Border shared by the 82-column boxes of this book. The shear legend doesn't use it: its lines
// are wider and take their border from BoxBorder(85).
constexpr const char* kEnFrame = "*--------------------------------------------------------------------------------*";

// Formats first and pads afterwards, so the precision sits in the format and the column width in
// the argument. The format must hold exactly one conversion for a double. The widths have to match
// those in the table's heading line, because nothing else keeps headings and values in line.
std::string EnNum(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }
std::string EnText(const std::string& text, int width) { return PadLeft(text, width); }
// Combination indices count from zero in the rows and from one in the book: index 0 prints as "(
// 1)" and index 11 as "(12)". The appendix and the tables must agree on this for a reader to find
// a combination.
std::string EnComb(int comb, int width) { return PadLeft(ReportFormat("(%2d)", comb + 1), width); }
// The pass limit lives in DujiCheckOk, so punching, shear and body punching share one rule. The
// word for a failure comes from the caller, as the tables differ: the step punching table prints
// "NO", the others "Not OK".
const char* EnOk(double rs, const char* no) { return DujiCheckOk(rs) ? "OK" : no; }

}  // namespace

// ---- frame ----

void CDujiTxt_EN::WriteDujiTitle_EN(FILE* f) {
  // The title box is written line by line instead of through EnLines, but it ends the same way,
  // with one empty line, before the report time follows.
  WriteReportLine(f, kEnFrame);
  WriteReportLine(f, "*                             qel-F Footing Information                          *");
  WriteReportLine(f, kEnFrame);
  std::fputc('\n', f);
  WriteReportTimeCN(f);
}

// No chapter text is produced here. The choice of parts, the footing and the fea flag are handed
// to the common book frame, so a change of chapter order belongs there and not in this class.
void CDujiTxt_EN::WriteDujiChapters_EN(const RunContext& run, FILE* f, const CDuji& footing, bool fea) {
  WriteDujiBookChapters(run, f, footing, DujiBookPartsOf(0, true), true, fea);
}

// ---- basic information and loads ----

DujiInfo WriteDujiBasicInfoHead_EN(const RunContext& run, FILE* f, const CDuji& footing, const char* rowFormat, const char* material,
                                   const char* soilFormat) {
  // Writes items 1 to 10 and returns the values it read, so the caller can go on with item 11 from
  // the same DujiInfo without collecting it again. No empty line is written at the end, because
  // the caller's items continue the list.
  const DujiInfo d = DujiInfoOf(run, footing);
  // rowFormat is supplied by the caller and must hold two %s conversions, label first and value
  // second. soilFormat below must likewise take one double; wrong conversions would make
  // printf-style output read its arguments wrongly.
  const auto item = [f, rowFormat](const std::string& label, const std::string& value) {
    ReportPrintf(f, rowFormat, label.c_str(), value.c_str());
  };
  WriteSectionHeading(f, "1 Basic Information");
  item("  1. No.", ReportFormat("DJ-%d", d.no));
  item("  2. Node No.", ReportFormat("Node=%d", d.node));
  item(std::string("  3. Member Material ") + material, "Concrete");
  // If the footing has no definition in the model, kind stays as constructed and row 4 is still
  // printed, so the item numbers run on without a gap.
  CString kind;
  if (const CDujiDef* def = footing.FindDef(run.model)) def->GetZuofa_EN(kind);
  item("  4. Method", ReportText(kind));
  item("  5. Bottom Area(m2)", ReportFormat("%.1f", d.area));
  item("  6. Bottom Elevation(m)", ReportFormat("%.3f", d.elev));
  item("  7. Overburden weight(kN/m2)", ReportFormat(soilFormat, d.soilG));
  item("  8. Self weight(kN)", ReportFormat("%.1f", d.selfWeight));
  // One row per step, with the item number on the first row and an empty label on the rest. A
  // footing without steps gets no item 9 at all. The index in the text is the step's own number
  // s.no, not k: a step with no=2, S=1400, B=1200, H=300 prints "S2=1400   B2=1200   H2=300". The
  // fields are left-aligned in four places so that steps of three and four digits line up.
  for (std::size_t k = 0; k < d.steps.size(); ++k) {
    const DujiInfo::Step& s = d.steps[k];
    item(k == 0 ? "  9. Step size(mm)" : "", ReportFormat("S%d=%-4.0f   B%d=%-4.0f   H%d=%-4.0f", s.no, s.S, s.no, s.B, s.no, s.H));
  }
  item("  10. Cover Thickness(mm)", ReportFormat("Cov=%d", d.cover));
  return d;
}

void CDujiTxt_EN::WriteDujiBasicInfo_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The row format here and the one in the lambda below must stay the same, since items 1 to 10
  // and items 11 to 15 form one list in two calls. "Information" completes the label of item 3,
  // and the soil format adds the level from which the overburden is counted.
  const DujiInfo d = WriteDujiBasicInfoHead_EN(run, f, footing, "%-50s%-30s\n", "Information", "%.1f(From footing top)");
  const auto item = [f](const char* label, const std::string& value) { ReportPrintf(f, "%-50s%-30s\n", label, value.c_str()); };
  item("  11. Strength grade of concrete", ReportFormat("RC=%d", d.grade));
  item("  12. Strength of main reinforcement(N/mm2)", ReportFormat("fy=%.0f", d.fy));
  item("  13. Coefficient of structural importance", ReportFormat("%.2f", d.importance));
  // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
  item("  14. Seismic adjustment coefficient γRE", "Bending 0.75");
  // An empty label marks a continuation of item 14. These factors are fixed text and aren't read
  // from the run, unlike the rebar factor of item 15, which comes from DujiInfo.
  for (const char* v : {"Shear 0.85", "Punching 0.85", "Local compression 1.0"}) item("", v);
  item("  15. Civil-defence strength adjustment γd", ReportFormat("Rebar %.2f", d.gammaDSteel));
  // The higher concrete grades take the smaller increase. In both texts the shear value is 0.8
  // times the other one: 1.40*0.8 = 1.12 and 1.50*0.8 = 1.20. A change to one number of a pair
  // therefore needs the other one checked.
  item("", d.highGrade ? "Concrete 1.40(bending, punching, local compression) 1.12(shear)"
                       : "Concrete 1.50(bending, punching, local compression) 1.20(shear)");
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiLoadLegend_EN(FILE* f) {
  // The sign rule for the shift of the shear forces to the base matters when the table is checked
  // by hand. With d = 1.2 m, Qy = 50 kN gives ΔMx = -60 kN-m, while Qx = 50 kN gives ΔMy = +60
  // kN-m. Mx and My name the axis the moment turns about here, which is not how the bending tables
  // use the letters.
  EnLines(f, {kEnFrame, "*  Loads of independent basis are in Local Coordinate system                     *",
              "*  N:   Vertical Load(kN)                                                        *",
              "*  Mx:  Bending moment around X axis(kN-m)                                       *",
              "*  My:  Bending moment around Y axis(kN-m)                                       *",
              "*  Qx:  Shear force in X direction (kN)                                          *",
              "*  Qy:  Shear force in Y direction(kN)                                           *",
              "*  Dead load N include covering soil weight and self-weight                      *",
              "*  Live load N,M,Q is result of reduction                                        *",
              "*  M include increment by horizon load (ΔMx=-Qy*d, ΔMy=Qx*d, d=‘elevation     *",
              "*  of column bottom’-‘elevation of base’)                                     *",
              "*  Footing + waterproof plate, independent basis of water buoyancy within        *",
              "*  calculation is not repeated                                                   *",
              "*  Buoyancy: γw times the footing's concrete volume below the water level,      *",
              "*  the volume its self weight takes, spread over its plates when it is meshed    *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiLoadTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The heading is written before the rows are fetched, so it appears even when there are no
  // loads. The first column takes 30 places and the five values 10 each, the same widths as in the
  // rows below.
  WriteReportLine(f, ReportFormat("%-30s%10s%10s%10s%10s%10s", "Load case", "N", "Mx", "My", "Qx", "Qy"));
  const std::vector<DujiLoadRow> rows = DujiLoadRows(run, footing);
  // Without rows the method ends right after the heading, without the closing empty line.
  if (rows.empty()) return;
  for (const DujiLoadRow& r : rows)
    WriteReportLine(f, PadRight(r.title, 30) + EnNum("%.1f", r.N, 10) + EnNum("%.1f", r.Mx, 10) +
                           EnNum("%.1f", r.My, 10) + EnNum("%.1f", r.Qx, 10) + EnNum("%.1f", r.Qy, 10));
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiFsbLoadTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The rows are fetched before anything is printed. A footing that receives nothing from a
  // waterproof plate therefore leaves no trace in the book: no box, no heading and no empty line.
  const std::vector<DujiFsbRow> rows = DujiFsbRows(run, footing);
  if (rows.empty()) return;
  EnLines(f, {kEnFrame, "*  Loads transmitted from waterproof plate to the independent foundation are:    *", kEnFrame});
  WriteReportLine(f, ReportFormat("%-20s%10s%10s%10s", "Load case", "N", "Mx", "My"));
  // The order of these names is a contract with DujiFsbRows: entry k of the rows must be the load
  // case of name k. A new load case has to be added at the same place in both.
  const char* names[5] = {"Dead load", "Live load", "Buoyancy (lowest historical water level)",
                          "Buoyancy (highest historical water level)", "Civil defence load"};
  // The loop runs over the five names and not over rows.size(), so a result that isn't empty must
  // hold at least five rows, including those of load cases with zero values.
  for (int k = 0; k < 5; ++k)
    WriteReportLine(f, PadRight(names[k], 20) + EnNum("%.1f", rows[k].N, 10) + EnNum("%.1f", rows[k].Mx, 10) +
                           EnNum("%.1f", rows[k].My, 10));
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiLoadCombAppendix_EN(const CBaseModel& model, FILE* f) {
  // The texts are matched to the members of MemberCombAppendixTexts by position, so a reordering
  // of that struct would swap headings without a compile error where the types agree. The row
  // format takes three strings: number, type and combination. The method gets the model and no
  // footing, as the list of combinations belongs to the whole model.
  const MemberCombAppendixTexts texts = {"Appendix: List of Load Combination", "  %-10s%-35s%-50s\n", "No.", "Type", "Comb  ",
                                         "Quasi-permanent combination", "Standard combination", "Basic combination", true};
  WriteMemberCombAppendix(model, f, texts);
}

// ---- bending ----

namespace {

// Opens the box of both reinforcement legends. Its last frame line separates the code references
// from the explanation of the symbols; no empty line follows, because the callers continue the
// same box and close it themselves.
void EnCodeLines(FILE* f) {
  for (const char* l : {kEnFrame, "*  According to China code GB50007-2011, 8.2.7, 8.2.12                           *",
                        "*  According to China code GB50010-2010, 6.2.10                                  *",
                        "*  According to China code--GB50010-2010,11.1.6                                  *",
                        "*  According to China code--GB50038-2005,4.2.3                                   *", kEnFrame})
    WriteReportLine(f, l);
}

// Step -1 is the mark for a finite element result, which belongs to no step of the footing. Such a
// row prints "FEA(-)" for the top face and "FEA(+)" for the bottom face; other rows print their
// step number, for example "2".
std::string EnStep(const DujiSectRow& r) {
  return r.step == -1 ? std::string("FEA") + (r.top ? "(-)" : "(+)") : ReportFormat("%d", r.step);
}

// Serves both moment tables. r.m is read in the order Mx(+), My(+), Mx(-), My(-), so 2 columns
// give the bottom moments and 4 add the top ones. Pass 2 or 4: another count wouldn't fit the
// headings, and one above 4 would go past the four moments they name.
void EnMomentTable(const RunContext& run, FILE* f, const CDuji& footing, int columns) {
  WriteReportLine(f, columns == 2 ? "Comb       Mx(+)     My(+)" : "Comb       Mx(+)     My(+)     Mx(-)     My(-)");
  for (const DujiMomentRow& r : DujiMomentRows(run, footing)) {
    // The combination takes 6 places and each moment 10, right-aligned. The heading strings are
    // spaced by hand to the same rhythm: "Mx(+)" ends at place 16 and "My(+)" at place 26.
    std::string line = PadRight(ReportFormat("(%2d)", r.comb + 1), 6);
    for (int k = 0; k < columns; ++k) line += EnNum("%.1f", r.m[k], 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

}  // namespace

void CDujiTxt_EN::WriteDujiSectLegend_EN(const RunContext& run, FILE* f) {
  EnCodeLines(f);
  // The formulas printed here let a reader follow a row by hand. For M = 200 kN-m, fy = 360 and h0
  // = 550 mm, As' = 200e6/(0.9*360*550) = 1122 mm*mm, the moment being turned into N-mm first.
  // With b0 = 2000 mm, Rs' = 1122/(2000*550) = 0.102 %. The values in the table come from
  // DujiSectRows and aren't computed from this text.
  for (const char* l : {"*  Reinforcement for cross-section of independent foundation slab is output      *",
                        "*  STEP:   Step No.                                                              *",
                        "*  Direct: Direction                                                             *",
                        "*  b0:     Width(mm)                                                             *",
                        "*  h0:     Effective depth(mm)                                                   *",
                        "*  M:      Bending moment(kN-m)                                                  *",
                        "*  Comb:   Bending moment corresponding combination number                       *",
                        "*  As':    Calculation reinforcement area(mm*mm), As=M/(0.9*fy*h0)               *",
                        "*  Rs':     Calculation reinforcement ratio, Rs'=As'/(b0*h0)                     *"})
    WriteReportLine(f, l);
  // The minimum ratio is kept as a fraction and shown as a percentage: 0.0015 prints as "0.15%".
  // The percent sign is doubled because this line goes through ReportFormat; legend lines passed
  // as plain literals carry a single one. It is the entry for isolated footings, kDJ, so a changed
  // setting shows up in the legend.
  WriteReportLine(f, ReportFormat("*  Rs,min: The minimum reinforcement ratio((%0.2f%%)) .                              *",
                                  static_cast<float>(run.para.MINGJ[CCalPara::kDJ]) * 100.0f));
  EnLines(f, {"*  As,min: The minimum reinforcement area(mm*mm), As,min=Rs,min*b0*h             *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiSectTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The heading has 12 places, then ten columns of 10, then 12 again, and the row expression below
  // repeats those widths in the same order. A column added to one must be added to the other at
  // the same position.
  WriteReportLine(f, ReportFormat("%-12s%10s%10s%10s%10s%10s%10s%10s%10s%10s%10s%12s", "Section No.", "STEP", "Direct", "b",
                                  "b0", "h0", "M", "Comb", "As'", "Rs'(%)", "As,min", "Rs,min(%)"));
  // The last argument false asks for the step sections; the finite element table asks the same
  // function with true. Values are printed as delivered, so As is the area for the whole section
  // width and the ratios must already be in percent to fit their headings.
  for (const DujiSectRow& r : DujiSectRows(run, footing, false))
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 12) + EnText(EnStep(r), 10) + EnText(r.dir, 10) +
                           EnNum("%.0f", r.b, 10) + EnNum("%.0f", r.b0, 10) + EnNum("%.0f", r.h0, 10) + EnNum("%.1f", r.M, 10) +
                           EnComb(r.comb, 10) + EnNum("%.1f", r.As, 10) + EnNum("%.4f", r.Rs, 10) + EnNum("%.1f", r.AsMin, 10) +
                           EnNum("%.4f", r.RsMin, 12));
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiRebarLegend_EN(FILE* f) {
  // Carries the example of the section legend on to the final steel. With Rs,min = 0.0015, b0 =
  // 2000 mm and h = 600 mm, As,min = 1800 mm*mm; for b = 2.0 m, As = max(1122/2.0, 1800/2.0) = 900
  // mm*mm/m, so the minimum governs. Then Rs = 900*2.0/(2000*600) = 0.15 %, the minimum ratio
  // again.
  EnLines(f, {kEnFrame, "*  The final reinforcement is output as follows                                  *",
              "*  As:     Bottom bar area (mm*mm/m), As = max(As'/b , As,min/b)                 *",
              "*  b:      First Step Width of section (m)                                       *",
              "*  Area:   First Step Equivalent section area (mm*mm), Area=b*h                  *",
              "*  Rs:     Reinforcement ratio, As*b/Area                                        *",
              "*  Rs,max: The maximum reinforcement ratio is equal to 4%.                       *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiRebarTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-15s%10s%10s%10s%10s%15s", "Bar direction", "Section", "As", "Rs(%)", "Rs1(%)", "Rs1>Rs,max"));
  // Rows carry no direction of their own in this table: the first one is taken as the x bars and
  // the second as the y bars. DujiRebarRows must keep that order and return no more than two rows
  // for this mode, since names is indexed by the row number.
  const char* const names[2] = {"x", "y"};
  const std::vector<DujiRebarRow> rows = DujiRebarRows(run, footing, false);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    // r.section links the row to the "No." of the section table, which shows where the governing
    // value was found. The YES or NO in the last column comes from r.over and isn't worked out
    // from the printed, rounded Rs1.
    WriteReportLine(f, PadRight(names[k], 15) + EnText(ReportFormat("No.%d", r.section), 10) + EnNum("%.1f", r.As, 10) +
                           EnNum("%.4f", r.Rs, 10) + EnNum("%.4f", r.Rs1, 10) + EnText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiMomentLegend_EN(FILE* f) {
  // In this table the letter names the direction of the bars and not the axis of the moment: Mx(+)
  // turns about the Y axis and sizes the bars along X. The load legend uses the letters the other
  // way round, so its Mx column must not be compared with this one.
  EnLines(f, {kEnFrame, "*  Bending moments of basic combination are in local coordinate system           *",
              "*  Mx(+):     Moment around the Y-axis. To calculate bottom bar area in X        *",
              "*  My(+):     Moment around the X-axis. To calculate bottom bar area in Y        *", kEnFrame});
}

// Two columns, since the step method designs bottom bars alone and the negative moments have no
// use in that chapter.
void CDujiTxt_EN::WriteDujiMomentTable_EN(const RunContext& run, FILE* f, const CDuji& footing) { EnMomentTable(run, f, footing, 2); }

void CDujiTxt_EN::WriteDujiFeaSectLegend_EN(FILE* f) {
  EnCodeLines(f);
  // The finite element design works on a strip one metre wide, so M is a moment per metre and As'
  // an area per metre. A strip with M = 200 kN-m/m, fy = 360 and h0 = 550 mm needs about 1122
  // mm*mm/m by the formula of the step legend.
  EnLines(f, {"*  Design of footing bottom reinforcement is output.                             *",
              "*  STEP:   FEA is result by 1 meter. (+) is bottom. (-) is top.                  *",
              "*  Direct: Direction                                                             *",
              "*  b0:     Width is equal to 1000mm.                                             *",
              "*  h0:     Effective height (mm)                                                 *",
              "*  M:      Bending moment (kN-m/m)                                               *",
              "*  Comb:   Comb                                                                  *",
              "*  As':    Reinforcement area (mm*mm/m)                                          *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiFeaSectTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-12s%10s%10s%10s%10s%10s%10s%10s", "Section No.", "STEP", "Direct", "b0", "h0", "M", "Comb", "As'"));
  // Same row type as in the step table, but the area is taken from AsPerM instead of As. Mixing
  // them up would go unnoticed by the compiler and print a total where the legend promises a value
  // per metre. The total width b and the minimum values are left out here.
  for (const DujiSectRow& r : DujiSectRows(run, footing, true))
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 12) + EnText(EnStep(r), 10) + EnText(r.dir, 10) +
                           EnNum("%.0f", r.b0, 10) + EnNum("%.0f", r.h0, 10) + EnNum("%.1f", r.M, 10) + EnComb(r.comb, 10) +
                           EnNum("%.1f", r.AsPerM, 10));
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiFeaRebarLegend_EN(FILE* f) {
  // Shows how the minimum enters for a strip. With Area = 1000*600 = 600000 mm*mm, b = 1.0 m and
  // Rs,min = 0.0015, the minimum is 900 mm*mm/m. A calculated As' of 1122 is larger and stays, and
  // Rs = 1122*1.0/600000 = 0.187 %.
  EnLines(f, {kEnFrame, "*  The final reinforcement is output as follows.                                 *",
              "*  As:     Reinforcement area (mm*mm/m). Max(As', Rs,min*Area/b)                 *",
              "*  b:      Width of section (m)                                                  *",
              "*  Area:   Section area (mm*mm)                                                  *",
              "*  Rs:     Reinforcement ratio is equal to As*b/Area.                            *",
              "*  Rs,max: Maximum reinforcement ratio is equal to 4%.                           *",
              "*  Rs,min: Minimum reinforcement ratio.                                          *", kEnFrame});
}

// The over-reinforcement verdict is the Chinese book's (GB 50007-2011 8.2.12 on the governing section), so
// both languages judge a footing alike.
void CDujiTxt_EN::WriteDujiFeaRebarTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-15s%10s%10s%10s%10s%15s", "Bar direction", "As", "b", "Area", "Rs", "Rs>Rs,max"));
  // Order expected from DujiRebarRows in this mode: bottom before top, x before y. The width
  // chosen below also relies on it, as k < 2 stands for the two x rows, and there must be no more
  // than four rows.
  const char* const names[4] = {"x_bot", "x_top", "y_bot", "y_top"};
  const std::vector<DujiRebarRow> rows = DujiRebarRows(run, footing, true);
  const CDujiDef* def = footing.FindDef(run.model);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const DujiRebarRow& r = rows[k];
    // Bars along x are spread over side B and bars along y over side S, each taken from the first
    // step and turned from mm into m: 3000 becomes 3.000. A missing definition gives 0 instead of
    // a null access.
    const double side = def == nullptr ? 0.0 : (k < 2 ? def->m_dB[0] : def->m_dS[0]) * 0.001;
    // Under the finite element method the results refer to a strip of one metre, so the width is a
    // fixed "1.0" and side isn't used. Otherwise the real side is printed with three decimals.
    const std::string b = footing.IsFea(run.model) != 0 ? std::string("1.0") : ReportFormat("%.3f", side);
    WriteReportLine(f, PadRight(names[k], 15) + EnNum("%.1f", r.As, 10) + EnText(b, 10) + EnNum("%.0f", r.area, 10) +
                           EnNum("%.2f", r.Rs, 10) + EnText(r.over ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiFeaMomentLegend_EN(FILE* f) {
  // As in the step legend, the letter stands for the bar direction. The table below this box has a
  // (-) pair as well, which belongs to the top face as the finite element section legend explains.
  EnLines(f, {kEnFrame, "*  Moments of basic combination are output in local coordinate system.           *",
              "*  Mx:     Moment around the Y-axis. To calculate bottom bar area in X           *",
              "*  My:     Moment around the X-axis. To calculate bottom bar area in Y           *", kEnFrame});
}

// Four columns, because the finite element design covers the top bars too and their moments have
// to be listed with the bottom ones.
void CDujiTxt_EN::WriteDujiFeaMomentTable_EN(const RunContext& run, FILE* f, const CDuji& footing) { EnMomentTable(run, f, footing, 4); }

// ---- punching, shear, local compression ----

void CDujiTxt_EN::WriteDujiPunchLegend_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The legend picks its text by IsFea, while the table picks its form by the return value of
  // DujiPunchRows. Both must come to the same answer for a footing, or the symbols explained
  // wouldn't be those in the table. A change to one condition needs the other one checked.
  if (footing.IsFea(run.model) != 0) {
    // Check values for the formulas: for a square critical section, c1 = c2 gives αsx =
    // 1-1/(1+2/3) = 0.40, and c1/c2 = 4 gives 1-1/(1+4/3) = 0.57. With βs = 2 the bracket
    // 0.4+1.2/βs is 1.0, so the limit is 0.7*βhp*ft.
    EnLines(f, {kEnFrame, "*  Footing punching calculation is finite element method.                        *",
                "*  Code:  According to China code GB50007-2011, 8.4.7.                           *",
                "*         According to China code GB50010-2010, appendix F                       *",
                "*  According to China code GB50007-2011, formula 8.4.7-1                         *",
                "*  τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy                *",
                "*  τmax <= 0.7*(0.4+1.2/βs)*βhp*ft                                            *",
                "*  αsx = 1-1/[1+2/3*sqrt(c1/c2)]                                                *",
                "*  αsy = 1-1/[1+2/3*sqrt(c2/c1)]                                                *",
                "*  Punching cut the main section of the spindle                                  *",
                "*  Element No.                                                                   *",
                "*  According to China code GB 50010-2010, 11.1.6.                                *", kEnFrame});
    return;
  }
  // A cone side worked through: at = 500 mm and ab = 1600 mm give am = 1050 mm. With βhp = 1.0, ft
  // = 1.43 MPa and h0 = 550 mm the resistance is 0.7*1.0*1.43*1050*550 = 578 kN, to be compared
  // with Fl.
  EnLines(f, {kEnFrame, "*  Each side punching is output as follows.                                      *",
              "*  Code: According to China code GB50007-2011, 8.2.8.                            *",
              "*  Formula: Fl <= 0.7 * βhp * ft * am * h0                                      *",
              "*            am = (at + ab) / 2                                                  *",
              "*            Fl = pj * Al                                                        *",
              "*  STEP:     Number of step                                                      *",
              "*  Direct: Direction of most unfavorable side of the punching cone (X+,X-,Y+,Y-) *",
              "*  Comb:  Most unfavorable side of  punching cone corresponds combination number *",
              "*  Fl:    Design value of soil net reaction force for Al(kPa)                    *",
              "*  βhp:  Influence factor of section height of punching bearing capacity        *",
              "*  ft:    Design value of axial tensile strength of concrete(MPa)                *",
              "*  am:    Calculated Length of punching damage cone side (+X -X +Y -Y)           *",
              "*  h0:    Punching the effective height of cross section(mm)                     *",
              "*  at: Upper side of oblique section of side of cone is destroyed by             *",
              "*      blanking(mm)                                                              *",
              "*  ab: Punching cut cone side of oblique section in base area of bottom edge     *",
              "*      length(mm)                                                                *",
              "*  PS: Punching is not checked when bottom of 45-degree punching cone falls      *",
              "*      outside sole                                                              *",
              "*  According to China code GB50010-2010, 11.1.6.                                 *",
              "*  According to China code GB50007-2011, 8.4.7.                                  *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiPunchTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  std::vector<DujiPunchRow> rows;
  // The return value decides the form of the chapter. -1 means the rigid angle is met and one
  // sentence replaces the table, 0 sends the footing to the finite element table, and other values
  // go on to the list of cone sides in rows.
  const int n = DujiPunchRows(run, footing, rows);
  if (n == -1) {
    WriteReportLine(f, "It do not need to calculate the punching when Aspect ratio to meet the requirements of rigid angle. ");
    std::fputc('\n', f);
    return;
  }
  // The finite element table writes its own headings and empty lines, so nothing may be printed
  // before or after this call.
  if (n == 0) return WriteDujiFeaPunchTable_EN(run, f, footing);
  WriteReportLine(f, ReportFormat("%-10s%8s%8s%8s%10s%8s%8s%8s%8s%8s%8s%8s%10s", "Cone side", "STEP", "Direct", "Comb", "Fl",
                                  "βhp", "ft", "am", "h0", "at", "ab", "R/S", "Result"));
  // One row per cone side, with the dimensions that enter the formula next to the result, so that
  // am can be checked from at and ab. The ratio is rounded to two decimals for print, while the
  // verdict uses the full r.rs; a ratio just below the limit can look equal to it and still fail.
  for (const DujiPunchRow& r : rows)
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 10) + EnText(ReportFormat("%d", r.step), 8) + EnText(r.dir, 8) +
                           EnComb(r.comb, 8) + EnNum("%.1f", r.Fl, 10) + EnNum("%.2f", r.bhp, 8) + EnNum("%.2f", r.ft, 8) +
                           EnNum("%.0f", r.am, 8) + EnNum("%.0f", r.h0, 8) + EnNum("%.0f", r.at, 8) + EnNum("%.0f", r.ab, 8) +
                           EnNum("%.2f", r.rs, 8) + EnText(EnOk(r.rs, "NO"), 10));
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiFeaPunchTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  std::vector<DujiBodyPunchRow> columns, walls;
  // Splits the bodies on the footing into two lists, since columns and walls are checked with
  // different terms and need different headings. Each table is skipped when its list is empty;
  // with both empty the method prints nothing, not even an empty line.
  DujiBodyPunchRows(run, footing, columns, walls);
  if (!columns.empty()) {
    WriteReportLine(f, ReportFormat("%-20s%6s%8s%8s%8s%8s%6s%6s%6s%8s%8s%8s%8s%6s%6s%6s%6s%12s", "Wall and Column No.", "Comb",
                                    "Fl", "Munb,x", "Munb,y", "um", "h0", "αsx", "αsy", "cABx", "cABy", "Isx", "Isy", "βs",
                                    "βhp", "ft", "R/S", "Result"));
    for (const DujiBodyPunchRow& r : columns)
      WriteReportLine(f, PadRight(r.label, 20) + EnComb(r.comb, 6) + EnNum("%.1f", r.Fl, 8) + EnNum("%.1f", r.MunbX, 8) +
                             EnNum("%.1f", r.MunbY, 8) + EnNum("%.0f", r.um, 8) + EnNum("%.0f", r.h0, 6) + EnNum("%.2f", r.alphaX, 6) +
                             EnNum("%.2f", r.alphaY, 6) + EnNum("%.0f", r.cabX, 8) + EnNum("%.0f", r.cabY, 8) +
                             EnNum("%.4f", r.Isx, 8) + EnNum("%.4f", r.Isy, 8) + EnNum("%.2f", r.betaS, 6) +
                             EnNum("%.2f", r.bhp, 6) + EnNum("%.2f", r.ft, 6) + EnNum("%.2f", r.rs, 6) +
                             EnText(EnOk(r.rs, "Not OK"), 12));
    std::fputc('\n', f);
  }
  if (!walls.empty()) {
    WriteReportLine(f, ReportFormat("%-20s%6s%8s%8s%6s%6s%6s%6s%6s%6s%12s", "Column and Wall No.", "Comb", "Fl", "um", "h0", "β0",
                                    "βs", "βhp", "ft", "R/S", "Result"));
    // The wall list has β0 and no moment terms. The test on the label is a prefix test: rfind with
    // start position 0 can match at the front alone, so "W-12" keeps its label, while a label with
    // "W-" further inside is replaced by the general name.
    for (const DujiBodyPunchRow& r : walls) {
      // A group of columns and walls has no number of its own.
      const std::string label = r.label.rfind("W-", 0) == 0 ? r.label : std::string("Combination Wall");
      WriteReportLine(f, PadRight(label, 20) + EnComb(r.comb, 6) + EnNum("%.1f", r.Fl, 8) + EnNum("%.0f", r.um, 8) +
                             EnNum("%.0f", r.h0, 6) + EnNum("%.2f", r.beta0, 6) + EnNum("%.2f", r.betaS, 6) +
                             EnNum("%.2f", r.bhp, 6) + EnNum("%.2f", r.ft, 6) + EnNum("%.2f", r.rs, 6) +
                             EnText(EnOk(r.rs, "Not OK"), 12));
    }
    std::fputc('\n', f);
  }
}

void CDujiTxt_EN::WriteDujiShearLegend_EN(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  // The lines of this legend are longer than those of the other boxes, which is why it has its own
  // border. The same string opens and closes the box.
  const std::string frame = BoxBorder(85);
  WriteReportLine(f, frame);
  WriteReportLine(f, "* Column and junction of direction of four cross-section of shear check results     *");
  // The coefficient is compared with a tolerance because 0.7 has no exact binary form. Within
  // 0.001 of it the standard text is used; another setting is printed with its own value, so 0.6
  // gives "Vs <= 0.60 * βhs * ft * A0" and the legend shows what the run was set to.
  if (std::fabs(p.fJQXS - 0.7) < 0.001) {
    WriteReportLine(f, "*  Code: According to China code GB50007-2011, 8.2.9.                               *");
    WriteReportLine(f, "*  Formula: Vs <= 0.7 * βhs * ft * A0                                              *");
  } else {
    WriteReportLine(f, "*  Code: According to China code GB50007-2011,8.2.9.*");
    ReportPrintf(f, "  *  Formula: Vs <= %.2f * βhs * ft * A0                                      *\n", p.fJQXS);
  }
  // Example for the height factor: h0 = 1000 mm gives βhs = (800/1000)^0.25 = 0.946, and h0 = 800
  // mm gives 1.0. With the coefficient 0.7, ft = 1.43 MPa and A0 = 2000000 mm*mm the resistance is
  // about 1893 kN.
  for (const char* l : {"*            βhs = (800/h0)^0.25                                                   *",
                        "*  STEP:     Number of step                                                         *",
                        "*  Direct:   Normal direction of shear section (X+,X-,Y+,Y-)                        *",
                        "*  Comb:     The maximum shear force corresponds to the combination number          *",
                        "*  Vs:       Maximum shear force (kN)                                               *",
                        "*  βhs:     Shear bearing capacity Cross section height influence coefficient      *",
                        "*  A0:       Effective cross-sectional area(mm*mm)                                  *",
                        "*  h0:       Effective height (mm)                                                  *",
                        "*  ft:       Design value of axial tensile strength of concrete (MPa)               *",
                        "*  Dist:     Distance from edge of column(wall) to isolated base                    *",
                        "*  PS: Shear capacity is not calculated when short side of column is greater than   *",
                        "*      twice effective height.                                                      *",
                        "*  PS: If isolated base center don't coincide with column, Shear capacity is not    *",
                        "*      calculated when Dist(x+/x-/y+/y-) is greater than effective height.          *"})
    WriteReportLine(f, l);
  // This note depends on a setting of the run and so can't be part of the fixed list above. It has
  // to come before the closing border to stay inside the box.
  if (p.nSquareCut == 0) WriteReportLine(f, "*  The square footing does not perform a shear check.                               *");
  WriteReportLine(f, "*  According to China code GB50010-2010, 11.1.6.                                    *");
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}

// βhs is the Chinese book's (the regional rule of DBJ50-047-2016 8.2.9 included).
void CDujiTxt_EN::WriteDujiShearTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // The result holds three flags, and each switches its own part of the chapter: the conditions,
  // the lines for a square footing and the table. They are tested one after the other, so more
  // than one part can appear for a footing.
  const DujiShear s = DujiShearOf(run, footing);
  if (s.conditions) {
    WriteReportLine(f, ReportFormat("%-10s%8s%8s%8s%45s", "Direction", "b", "bc", "h0", "Result"));
    const char* side[2][2] = {{"x+", "x-"}, {"y+", "y-"}};
    for (int k = 0; k < 2; ++k) {
      // cond[0] is the x direction and cond[1] the y direction, in step with the side names above.
      // The wide text states whether the footing reaches beyond the column by more than the
      // effective height on both sides together: b = 3000, bc = 500 and h0 = 550 give 3000 >
      // 500+2*550 = 1600, so "b>bc+2*h0".
      const DujiShearCondition& c = s.cond[k];
      std::string line = PadRight(k == 0 ? "x" : "y", 10) + EnNum("%.0f", c.b, 8) + EnNum("%.0f", c.bc, 8) + EnNum("%.0f", c.h0, 8) +
                         EnText(c.wide ? "b>bc+2*h0" : "b<bc+2*h0", 15);
      // Picks a format by the flag and fills in the side, for example "Dist[x-]<=h0". The three
      // texts of a row take 15 places each, which makes up the 45 places of the "Result" heading.
      for (int j = 0; j < 2; ++j) line += EnText(ReportFormat(c.far[j] ? "Dist[%s]>h0" : "Dist[%s]<=h0", side[k][j]), 15);
      WriteReportLine(f, line);
    }
    std::fputc('\n', f);
  }
  if (s.squareLines) {
    WriteReportLine(f, "The square footing does not perform a shear check");
    WriteReportLine(f, ReportFormat("bx=%.0f", s.bx));
    WriteReportLine(f, ReportFormat("by=%.0f", s.by));
    std::fputc('\n', f);
  }
  // Without a table the method ends here. The parts printed before have already closed themselves
  // with an empty line, so none is added.
  if (!s.table) return;
  WriteReportLine(f, ReportFormat("%-12s%8s%8s%8s%10s%8s%10s%8s%8s%10s%8s%10s", "Section No.", "STEP", "Direct", "Comb", "Vs",
                                  "βhs", "A0", "h0", "ft", "Dist/h0", "R/S", "Result"));
  // Collects the reasons for sections that need no check while the rows are written. They are
  // printed after the last row, because a sentence between two rows would break up the table.
  std::vector<std::string> skipped;
  for (const DujiShearRow& r : s.rows) {
    // A skipped section still gets its row, with its forces and dimensions, so the numbering stays
    // complete. Its ratio is replaced by a dash and its verdict by "Not required", which is longer
    // than the other verdicts and so gets 14 places instead of 10.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 12) + EnText(ReportFormat("%d", r.step), 8) + EnText(r.dir, 8) +
                           EnComb(r.comb, 8) + EnNum("%.1f", r.Vs, 10) + EnNum("%.2f", r.bhs, 8) + EnNum("%.0f", r.A0, 10) +
                           EnNum("%.0f", r.h0, 8) + EnNum("%.2f", r.ft, 8) + EnNum("%.2f", r.distH0, 10) +
                           (r.skip != 0 ? EnText("-", 8) + EnText("Not required", 14)
                                        : EnNum("%.2f", r.rs, 8) + EnText(EnOk(r.rs, "Not OK"), 10)));
    if (r.skip != 0) skipped.push_back(DujiShearNotRequiredNote(r, true));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiCompressLegend_EN(FILE* f) {
  // Example for the formula: Al = 500*500 and Ab = 1500*1500 mm*mm give βl = sqrt(9) = 3. With βc
  // = 1.0, fc = 14.3 MPa and Aln = 250000 mm*mm the resistance is 1.35*1.0*3*14.3*250000 = 14479
  // kN. For Fl = 10000 kN, R/S = 1.45, which lies between 1.0 and 1.6 and so calls for indirect
  // reinforcement.
  EnLines(f, {kEnFrame, "*  Following  output local compression of footing calculation results            *",
              "*  Code:  According to China code GB50010-2010, 6.6.1                            *",
              "*  Formula:  Fl <= 1.35 * βc * βl * fc * Aln                                   *",
              "*             Modify the model when R/S<1.0.                                     *",
              "*             Adding indirect reinforcement when 1.0<R/S<1.6                     *",
              "*             R/S>1.6 is OK                                                      *",
              "*             βl = sqrt(Ab/Al)                                                  *",
              "*  Comb:   The maximum pressure corresponds to the combination number            *",
              "*  Fl:     Pressure design value(kN)                                             *",
              "*  βc:    Concrete strength influence coefficient                               *",
              "*  βl:    Strength - increasing coefficient of concrete under local compression *",
              "*  fc:     Design Value of Axial Compressive Strength of Concrete(MPa)           *",
              "*  Aln:    Local net area under pressure (mm*mm)                                 *",
              "*  Ab:     Calculate the bottom area under local compression (mm*mm)             *",
              "*  Al:     Partial pressure area(mm*mm)                                          *",
              "*  PS: It do not need checking, and show R / S=50.0, when the independent basis  *",
              "*      of the concrete strength grade is greater than the column of concrete     *",
              "*      strength grade.                                                           *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiCompressTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  WriteReportLine(f, ReportFormat("%-6s%10s%8s%8s%8s%10s%10s%10s%8s%35s", "Comb", "Fl", "βc", "βl", "fc", "Aln", "Ab", "Al", "R/S",
                                  "Result"));
  DujiCompressRow r;
  // At most one row is written, for one combination. When the function returns false, r must not
  // be read, and the chapter then shows its heading alone.
  if (DujiCompressRowOf(run, footing, r)) {
    // The words follow the verdict code and not the printed ratio: 0 fails, 1 passes with indirect
    // reinforcement, and other codes pass without it. The limits 1.0 and 1.6 stand in the legend
    // as text; changing them there doesn't change the check.
    const char* verdict = r.verdict == 0   ? "Not OK"
                          : r.verdict == 1 ? "With Indirect Reinforcement"
                                           : "Without Indirect Reinforcement";
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", r.comb + 1), 6) + EnNum("%.1f", r.Fl, 10) + EnNum("%.2f", r.betaC, 8) +
                           EnNum("%.2f", r.betaL, 8) + EnNum("%.1f", r.fc, 8) + EnNum("%.0f", r.Aln, 10) + EnNum("%.0f", r.Ab, 10) +
                           EnNum("%.0f", r.Al, 10) + EnNum("%.2f", r.rs, 8) + EnText(verdict, 35));
  }
  std::fputc('\n', f);
}

// ---- bearing and settlement ----

void CDujiTxt_EN::WriteDujiBearingLegend_EN(const RunContext& run, FILE* f) {
  const int choice = run.para.istander;
  // Choice 5 shares the texts of choice 0. The mapping must come before the range test, which
  // would otherwise turn 5 away. After the test, code is a valid index into both text tables
  // below; a choice outside 0 to 5 leaves a single empty line instead of a legend.
  const int code = choice == 5 ? 0 : choice;
  if (code < 0 || code > 4) {
    std::fputc('\n', f);
    return;
  }
  // One block of six lines per choice, so the order of the blocks is fixed by the setting. Blocks
  // 2 and 3 use fd, the others fa. Example for block 0: fak = 180, ηb = 0.3, ηd = 1.6, γ = γm =
  // 18, b = 4 and d = 1.5 give fa = 180+0.3*18*(4-3)+1.6*18*(1.5-0.5) = 214.2 kPa, and the limit
  // for pk,max is 1.2*214.2 = 257.0 kPa.
  static const char* const kCode[5][6] = {
      {"*   Code:    According to China code GB50007-2011, 5.2.1.                        *",
       "*            According to China code GB50011-2010, 4.2.3.                        *",
       "*  Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa              *",
       "*            Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa       *",
       "*  According to China code GB50007-2011,5.2.4.                                   *",
       "*  Formula: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)                            *"},
      {"*  Code:    According to China code GB50007-2011, 5.2.1.                         *",
       "*           According to China code GB50011-2010, 4.2.3.                         *",
       "*  Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa              *",
       "*           Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa        *",
       "*  According to China code GB50007-2011第5.2.5条确定                             *",
       "*  Formula: fa = Mb*γ*b + Md*γm*d + Mc*Ck                                      *"},
      {"*   Code:    According to Shanghai code DGJ08-11-2010, 5.2.1.                    *",
       "*             According to China code GB50011-2010, 4.2.3.                       *",
       "*  Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd              *",
       "*            Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2fd*ξa        *",
       "*  According to Shanghai code DGJ08-11-2010, 5.2.2.                              *",
       "*  Formula: fd = fk / γR                                                        *"},
      {"*  Code:    According to Shanghai code DGJ08-11-2010, 5.2.1.                     *",
       "*           According to China code GB50011-2010, 4.2.3.                         *",
       "*  Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd              *",
       "*           Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2*fd*ξa        *",
       "*  According to Shanghai code DGJ08-11-2010, 5.2.3                               *",
       "*  Formula: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d               *"},
      {"*  Code:    According to Beijing code DBJ01-501-2009, 7.3.1.                     *",
       "*           According to China code GB50011-2010, 4.2.3.                         *",
       "*  Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa              *",
       "*           Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa        *",
       "*  According to China code DBJ01-501-2009, 7.3.7                                 *",
       "*  Formula: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)                            *"}};
  // Must stay in step with kCode, block by block, so that the symbol explained is the one in the
  // formula. These are vectors because the first block has seven lines and the others six; a fixed
  // array would leave a null entry in the shorter ones.
  static const std::vector<const char*> kPressure[5] = {
      {"*  Average, maximum, minimum base pressure (kPa), and ratio of area of zero      *",
       "*  pressure area                                                                 *",
       "*  pk,avg:   Average value of base pressure (kPa)                                *",
       "*  pk,max:   Maximum value of base pressure (kPa)                                *",
       "*  pk,min:   Minimum value of base pressure(kPa)                                 *",
       "*  fa:       Modified bearing capacity of foundation (kPa)                       *",
       "*  faE:      Modified seismic bearing capacity of foundation (kPa)               *"},
      {"*  Average, maximum, minimum base pressure (kPa), and ratio of  zero pressure area *",
       "*  pk,avg:   Average value of base pressure (kPa)                                *",
       "*  pk,max:   Maximum value of base pressure (kPa)                                *",
       "*  pk,min:   Minimum value of base pressure (kPa)                                *",
       "*  fa:       Modified bearing capacity of foundation (kPa)                       *",
       "*  faE:      Modified seismic bearing capacity of foundation(kPa)                *"},
      {"*  Average, maximum, minimum base pressure (kPa), and ratio of zero pressure area*",
       "*  pk,avg:   Average value of base pressure (kPa)                                *",
       "*  pk,max:   Maximum value of base pressure (kPa)                                *",
       "*  pk,min:   Minimum value of base pressure(kPa)                                 *",
       "*  fd:       Modified bearing capacity of foundation (kPa)                       *",
       "*  fdE:      Modified seismic bearing capacity of foundation(kPa)                *"},
      {"*  Average, maximum, minimum base pressure (kPa), and ratio of zero pressure area*",
       "*  pk,avg:   Average value of base pressure(kPa)                                 *",
       "*  pk,max:   Maximum value of base pressure(kPa)                                 *",
       "*  pk,min:   Minimum value of base pressure(kPa)                                 *",
       "*  fd:       Modified bearing capacity of foundation(kPa)                        *",
       "*  fdE:      Modified seismic bearing capacity of foundation(kPa)                *"},
      {"*  Average, maximum, minimum base pressure (kPa), and ratio of zero pressure area*",
       "*  pk,avg:   Average value of base pressure(kPa)                                 *",
       "*  pk,max:   Maximum value of base pressure(kPa)                                 *",
       "*  pk,min:   Minimum value of base pressure checking(kPa)                        *",
       "*  fa:       Modified bearing capacity of foundation(kPa)                        *",
       "*  faE:      Modified seismic bearing capacity of foundation(kPa)                *"}};
  WriteReportLine(f, kEnFrame);
  for (const char* l : kCode[code]) WriteReportLine(f, l);
  WriteReportLine(f, kEnFrame);
  for (const char* l : kPressure[code]) WriteReportLine(f, l);
  // From here the lines are common to the choices, so they are kept out of the tables. They
  // explain the verdict columns of the bearing table, which has the same headings AVG, MAX and
  // A0/A whichever code applies.
  WriteReportLine(f, "*  AVG:      Average value of base pressure checking                             *");
  WriteReportLine(f, code == 1 ? "*  MAX:      maximum value of base pressure checking                             *"
                               : "*  MAX:      Maximum value of base pressure checking                             *");
  EnLines(f, {"*  A0/A:     Zero pressure zone checking                                         *",
              "*  E:        Seismic combination mark                                            *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiBearingTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  const int choice = run.para.istander;
  // The heading follows the same grouping as the legend: fd for choices 2 and 3, fa for 0, 1, 4
  // and 5. Another choice gets no heading, but its rows are still written.
  if (choice == 0 || choice == 1 || choice == 4 || choice == 5)
    WriteReportLine(f, "Comb      Pk,avg    Pk,max    Pk,min    fa(fa*ξa)       AVG       MAX        A0/A(%)");
  else if (choice == 2 || choice == 3)
    WriteReportLine(f, "Comb      Pk,avg    Pk,max    Pk,min    fd(fd*ξa)       AVG       MAX        A0/A(%)");
  // The rows are kept in a variable because they are needed twice, for the table and for the
  // question whether one of them overturns.
  const std::vector<DujiBearingRow> rows = DujiBearingRows(run, footing);
  // One capacity column serves both kinds of combination, so r.cap has to hold the value that
  // applies to the row: with fa = 214.2 and ξa = 1.3, a seismic row would show 278.5. The average
  // and the maximum have separate verdicts, as the maximum is allowed 1.2 times the capacity. The
  // maximum and minimum go through DujiPressCell, which receives the whole row and not just the
  // number.
  for (const DujiBearingRow& r : rows)
    WriteReportLine(f, EnText(r.label, 6) + EnNum("%.1f", r.avg, 10) + DujiPressCell(r, r.max, 10) + DujiPressCell(r, r.min, 10) +
                           EnNum("%.1f", r.cap, 14) + EnText(r.okAvg ? "OK" : "Not OK", 10) +
                           EnText(r.okMax ? "OK" : "Not OK", 10) + EnText(r.zero, 15));
  // Called whether or not a row overturns; the flag from DujiAnyOverturns carries the answer. The
  // note belongs between the last row and the empty line that ends the table.
  WriteDujiOverturnNote(f, DujiAnyOverturns(rows), true);
  std::fputc('\n', f);
}

void CDujiTxt_EN::WriteDujiSettleLegend_EN(FILE* f) {
  // The final settlement is the sum over the layers times the empirical coefficient: ∑s = 25 mm
  // and ψ = 0.8 give s = 20 mm. The symbols are those of the closing lines of the layer table,
  // where E' and Zn stand for the whole depth and not for one layer.
  EnLines(f, {kEnFrame, "*  Following  outputs settle at the separate base center. s = ψ * ∑s           *",
              "*  Code: According to China code GB50007-2011, 5.3.5.                            *",
              "*  ψ:  Empirical coefficient of settlement                                      *",
              "*  ΔZ: Soil layer thickness(m)                                                  *",
              "*  P0:  Base additional pressure(kPa)                                            *",
              "*  E':  Compressive modulus equivalent(MPa)                                      *",
              "*  Zn:  Compressive depth (m)                                                    *",
              "*  ∑s: The sum of the layers of compression(mm)                                 *",
              "*  s:   Ultimate deformation of foundation(mm)                                   *", kEnFrame});
}

void CDujiTxt_EN::WriteDujiSettleSection_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  // A result of 0 stands for no soil data here. The test comes first because the later steps work
  // from the soil, and the sentence takes the place of the whole section.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, "No geological data, no settlement!");
    std::fputc('\n', f);
    return;
  }
  // A true result ends the section, so no settlement is worked out or printed after it.
  if (WriteDujiSettleOverturns(run, f, footing, true)) return;
  // The detail holds the arrays of the layers; it is kept on the heap and released when the method
  // returns. It must be filled by DujiSettleDetail before the rows are written, since the writer
  // just prints what it finds there.
  auto d = std::make_unique<CSettleDetail>();
  DujiSettleDetail(run, footing, *d);
  // A negative index means the run has no quasi-permanent combination. The total load in the rows
  // is read from that combination's result, so nothing is printed without it.
  if (run.quasiComb >= 0) WriteDujiSettleRows_EN(run, f, footing, *d);
}

void WriteDujiSettleRows_EN(const RunContext& run, FILE* f, const CDuji& footing, const CSettleDetail& detail) {
  const CSettleDetail* d = &detail;
  const CDujiDef* def = footing.FindDef(run.model);
  // Plan area of the first step in mm*mm, or 0 without a definition, which then also makes the
  // printed total 0.
  const double area = def != nullptr ? def->m_dS[0] * def->m_dB[0] : 0.0;
  const CDujiResult* quasi = footing.GetResult(run.quasiComb, 1);
  // The load is found back from the mean base pressure, not added up from the load cases. The
  // factor 1e-6 turns mm*mm into m*m: 3000*2000 mm is 6.0 m*m, and with 200 kPa the total is 1200
  // kN. A missing result prints 0.0 and doesn't stop the report.
  const double total = quasi != nullptr ? area * quasi->m_fPavg * 1e-6 : 0.0;
  const auto item = [f](const char* label, const std::string& value) { WriteReportLine(f, PadRight(label, 50) + PadRight(value, 20)); };
  item("Total load", ReportFormat("∑(F+G)=%.1f", total));
  item("Isolated base area", ReportFormat("AREA=%.1f", area * 1e-6));
  // The soil weight is worked out at the level of the footing's base and at its place in plan, so
  // footings on uneven ground can show different values. P0 in the next row is the value stored in
  // the footing; it isn't derived here from the total, the area and Pc.
  item("Removed soil weight", ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, footing.m_dBotElev, &footing.m_pt)));
  item("Additional pressure on the base", ReportFormat("P0=%.1f", footing.m_dP0));
  item("Empirical coefficient of settlement", ReportFormat("ψ=%.3f", d->dCoef));
  item("Soil Thickness", ReportFormat("ΔZ=%.1f", d->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, "Layer number  Modulus (MPa)  Soil Thickness (m)       Additional stress (kPa)    Compression value(mm)");
  // nLayer limits the loop because the arrays hold parallel data: entry i of modulus, thickness,
  // stress and compression belongs to the same layer. Layers are numbered from one in print. The
  // compression has four decimals, as thin deep layers add very little.
  for (int i = 0; i < d->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + EnNum("%.2f", d->aEs[i], 15) + EnNum("%.2f", d->aH[i], 20) +
                           EnNum("%.1f", d->aSigmaZ[i], 30) + EnNum("%.4f", d->aDs[i], 25));
  // The closing values sit under the columns they sum up: E' under the modulus and Zn under the
  // thickness. The width of 55 spans the stress and compression columns, 30+25, so ∑s ends where
  // the layer compressions end.
  WriteReportLine(f, PadRight("", 12) + EnText(ReportFormat("E'=%.2f", d->dEsEq), 15) + EnText(ReportFormat("Zn=%.2f", d->dDepth), 20) +
                         EnText(ReportFormat("∑s=%.4f", d->dSumS), 55));
  // The empty cells repeat the widths 12, 15 and 20 of the line above to put s right below ∑s. It
  // is the stored result, so it can be compared with ψ times the sum as a check.
  WriteReportLine(f, PadRight("", 12) + EnText("", 15) + EnText("", 20) + EnText(ReportFormat("s=%.4f", d->dSettle), 55));
  std::fputc('\n', f);
}
