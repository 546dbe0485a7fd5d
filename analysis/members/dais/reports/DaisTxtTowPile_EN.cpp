// English calculation book of a two-pile cap under the Chinese codes: the rows of the Chinese book with
// English texts.
#include <string>
#include <vector>

#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/reports/CDaisTxt.h"
#include "members/dais/reports/DaisReportRows.h"
#include "members/dais/reports/DaisReportTxt.h"
#include "members/dais/reports/DaisTxtCells.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/ReportText.h"

namespace {

// A box whose text lines are inner + 2 bytes wide and whose rules are rule + 2 bytes wide.
void DaisTpEnBox(FILE* f, const std::vector<std::string>& lines, int inner, int rule = 0) {
  // Two bytes are added for the sides of the box. With rule = 0 the rules are as wide as the text
  // lines; inner = 82 and rule = 80 give text lines of 84 bytes between rules of 82.
  const std::string border = BoxBorder((rule > 0 ? rule : inner) + 2);
  WriteReportLine(f, border);
  // A line that starts with an asterisk brings its own sides and is written as it stands, without
  // padding. front() needs a character, so an empty string must not be passed.
  for (const std::string& l : lines) WriteReportLine(f, l.front() == '*' ? l : BoxLine(l, inner + 2));
  WriteReportLine(f, border);
}

}  // namespace

// Writes two boxes: the code clauses, which are the same for each cap, and then the symbols of the
// reinforcement method in use.
void CDaisTxtTowPile_EN::WriteBendShearLegend(FILE* f, const CDais& cap) {
  DaisTpEnBox(f, {"Code：According to China code JGJ94-2008, 5.9.1，5.9.7，5.9.14", "          According to China code GB50010-2010, 6.2.10",
                  "          According to China code GB50010-2010, 6.3.1, 6.3.4", "          According to China code GB50010-2010 appendix G",
                  "China code JGJ94-2008, 5.9.14 and GB50010-2010 appendix G，1.5<=λ<=3.0", "According to China code GB50010-2010, 11.1.6",
                  " According to China code GB50010-2010, 11.1.6", " According to China code GB50038-2005, 4.2.3",
                  "*Longitudinal + link reinforcement method. General bending component calcul and limit. *",
                  "*Longitudinal + distribution reinforcement method.Deep bending component calcu and limit. *"},
              80);
  // WriteBeamTables chooses its columns by the same flag, so the symbols explained here are those
  // of the table that follows. The link method has one spacing s and one area Asv; the
  // distribution method has sh, sv, Ash and Asv.
  if (DaisTwoPileBeamOf(cap).stirrups)
    DaisTpEnBox(f, {"The following results are calculated for the two pile-platform.", "Using longitudinal reinforcement + link reinforcement method.",
                    "Calculated cross-section taken on both sides of the column edge", "Ln:     Net span (mm)", "L0:     Calculate span (mm)，1.15*Ln",
                    "cita: Normal angle of the normal section to the x-axis (degrees,LCS)", "b:      Width of platform beam (mm)",
                    "h0:     Effective height of platform beam (mm)", "s:      Link bar space (mm)", "M:      Bending moment design value (kN*m)",
                    "V:      Shear force design value(kN)", "CombM:  Max bending moment design value comb No.",
                    "CombV   Max shear force design value comb No.", "As:     Bottom bar area (mm*mm)", "Asv:    Link bar area (mm*mm)"},
                82, 80);
  else
    DaisTpEnBox(f, {"The following results are calculated for the two pile-platform.",
                    " Using longitudinal reinforcement + distribution reinforcement method.",
                    "Calculated cross-section taken on both sides of the column edge", "Ln:     Net span (mm)", "L0:     Calculate span (mm)，1.15*Ln",
                    "cita:   The normal angle of the normal section to the x-axis(degrees,LCS)", "b:      Width of platform beam (mm)",
                    "h0:     Effective height of platform beam (mm)", "sh:     Horizontal bar space (mm)", "sv:     Vertical bar space(mm)",
                    "M:      Bending moment design value (kN*m)", "V:      Shear force design value (kN)",
                    "CombM:  Max bending moment design value comb No.", "CombV   Max shear force design value comb No.",
                    "As:     Bottom bar area (mm*mm)", "Ash:    Distribution bar area in horizontal direction (mm*mm)",
                    "Asv:    Distribution bar area in vertical direction (mm*mm)", "λ:      λ is 0.0 when uniform load design"},
                83, 80);
  std::fputc('\n', f);
}

// Prints the span data once and then two tables over the same sections, bending first and shear
// second.
void CDaisTxtTowPile_EN::WriteBeamTables(FILE* f, const CDais& cap) {
  const std::vector<DaisTwoPileRow> rows = DaisTwoPileRows(cap);
  // The tables are meant for one or two sections. With none or more than two, nothing at all is
  // written, not even the span lines.
  if (rows.empty() || rows.size() > 2) return;
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(cap);
  // DaisTxtNum takes the format first and puts label, value and unit into one string: Ln = 2000
  // gives "Ln=2000 mm".
  WriteReportLine(f, DaisTxtNum("Ln=%.0f mm", b.Ln));
  WriteReportLine(f, DaisTxtNum("L0=%.0f mm", b.L0));
  WriteReportLine(f, DaisTxtNum("h=%.0f mm", b.h));
  WriteReportLine(f, DaisTxtNum("L0/h=%.1f", b.ratio));
  std::fputc('\n', f);
  // A first column of 12 and further ones of 8 are used for both tables; the rows below have to
  // keep the same widths and order.
  std::string head = PadRight("Section No.", 12);
  for (const char* t : {"cita", "M", "CombM", "b", "h0", "As"}) head += PadLeft(t, 8);
  WriteReportLine(f, head);
  // Raised before use, so the sections are numbered from No.1.
  int i = 0;
  for (const DaisTwoPileRow& r : rows)
    WriteReportLine(f, PadRight(ReportFormat("No.%d", ++i), 12) + PadLeft(DaisTxtNum("%.0f", r.theta), 8) + PadLeft(DaisTxtNum("%.1f", r.M), 8) +
                           PadLeft(ReportFormat("(%d)", r.combM + 1), 8) + PadLeft(DaisTxtNum("%.0f", r.b), 8) +
                           PadLeft(DaisTxtNum("%.0f", r.h0), 8) + PadLeft(DaisTxtNum("%.1f", r.Ascal), 8));
  std::fputc('\n', f);
  head = PadRight("Section No.", 12);
  for (const char* t : {"cita", "V", "CombV", "Vmax", "V>Vmax", "ft", "λ", "b", "h0"}) head += PadLeft(t, 8);
  // Two more columns for links, four for distribution bars. The rows append their cells in the
  // same order under the same flag.
  head += b.stirrups ? PadLeft("s", 8) + PadLeft("Asv", 8) : PadLeft("sh", 8) + PadLeft("sv", 8) + PadLeft("Ash", 8) + PadLeft("Asv", 8);
  WriteReportLine(f, head);
  // Restarted so that No.1 in the shear table is the same section as No.1 in the bending table.
  i = 0;
  for (const DaisTwoPileRow& r : rows) {
    // The V>Vmax column compares the unrounded values, and a shear equal to Vmax still reads NO.
    std::string line = PadRight(ReportFormat("No.%d", ++i), 12) + PadLeft(DaisTxtNum("%.0f", r.theta), 8) + PadLeft(DaisTxtNum("%.1f", r.V), 8) +
                       PadLeft(ReportFormat("(%d)", r.combV + 1), 8) + PadLeft(DaisTxtNum("%.1f", r.Vmax), 8) +
                       PadLeft(r.V > r.Vmax ? "YES" : "NO", 8) + PadLeft(DaisTxtNum("%.2f", b.ft), 8) +
                       PadLeft(DaisTxtNum("%.2f", r.lambda), 8) + PadLeft(DaisTxtNum("%.0f", r.b), 8) + PadLeft(DaisTxtNum("%.0f", r.h0), 8);
    // The beam holds a single spacing, so with distribution bars b.s fills both the sh and the sv
    // column. The areas are taken from the row and can differ between sections.
    line += b.stirrups ? PadLeft(DaisTxtNum("%.0f", b.s), 8) + PadLeft(DaisTxtNum("%.1f", r.Asvcal), 8)
                       : PadLeft(DaisTxtNum("%.0f", b.s), 8) + PadLeft(DaisTxtNum("%.0f", b.s), 8) + PadLeft(DaisTxtNum("%.1f", r.Ashcal), 8) +
                             PadLeft(DaisTxtNum("%.1f", r.Asvcal), 8);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteFinalRebarLegend(FILE* f, const CDais& cap) {
  // The flag chooses the same form as in WriteFinalRebarTable; a column added there needs its line
  // in the matching box here.
  if (DaisTwoPileBeamOf(cap).stirrups)
    DaisTpEnBox(f, {"Following  output reinforcement above limits", "Calculated cross-section taken on both sides of the column edge",
                    "Ascal:  Bottom bar area (mm*mm)", "Rsmin:  Minimum reinforcement ratio (%)", "b:      Section width (mm)",
                    "h:      Section height (mm)", "Asmin:  Minimum bottom bar area (mm*mm). Asmin=Rsmin * b * h", "As:     Bottom bar area (mm*mm)",
                    "Rs:     Reinforcement ratio. Rs=As/(b*h) (%)", "Asvcal: Link bar area by calculation (mm*mm)",
                    "Rsvmin: Minimum reinforcement ratio (%)", "Asvmin: Minimum link bar area (mm*mm). Asvmin = Rsvmin*b*s",
                    "Asv:    Link bar area (mm*mm)"},
                80);
  else
    DaisTpEnBox(f, {" Following  output reinforcement above limits", "Calculated cross-section taken on both sides of the column edge",
                    "Ascal:  Bottom bar area (mm*mm)", "Rsmin:  Minimum reinforcement ratio (%)", "b:      Section width (mm)",
                    "h:      Section height (mm)", "Asmin:  Minimum bottom bar area (mm*mm). Asmin=Rsmin * b * h", "As:     Bottom bar area (mm*mm)",
                    "Rs:     Reinforcement ratio.  Rs=As/(b*h) (%)", "Ashcal: Horizontal bar area by calculation (mm*mm)",
                    "Asvcal: Vertical bar area by calculation (mm*mm)", "Rshmin: Minimum horizontal reinforcement ratio (%)",
                    "Rsvmin: Minimum vertical reinforcement ratio  (%)", "Ashmin: Minimum horizontal bar area (mm*mm). Ashmin = Rshmin*b*s",
                    "Asvmin: Minimum vertical bar area (mm*mm). Asvmin = Rsvmin*b*s", "Ash:    Horizontal bar area(mm*mm)",
                    "Asv:    Vertical bar area(mm*mm)"},
                80);
  std::fputc('\n', f);
}

// Compares calculated, minimum and final steel per section, then closes with the areas of the cap
// as a whole. The cap must have its m_pSect set, because the closing lines read it without a test.
void CDaisTxtTowPile_EN::WriteFinalRebarTable(FILE* f, const CDais& cap) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(cap);
  const std::vector<DaisTwoPileRow> rows = DaisTwoPileRows(cap);
  // Formats and pads in one step; the width passed for a value has to equal that of its heading.
  const auto cell = [](const char* format, double v, int w) { return PadLeft(ReportFormat(format, v), w); };
  const auto no = [](int i) { return PadRight(ReportFormat("No.%d", i), 12); };
  // Areas get 10 columns and no decimals, ratios and dimensions 8, with two decimals for the
  // ratios.
  WriteReportLine(f, PadRight("Section No.", 12) + PadLeft("Ascal", 10) + PadLeft("Rsmin", 8) + PadLeft("b", 8) + PadLeft("h", 8) +
                         PadLeft("Asmin", 10) + PadLeft("As", 10) + PadLeft("Rs", 8));
  int i = 0;
  // The minimum areas arrive ready in the rows and are not worked out here. By the legend's
  // formula, Rsmin = 0.15 % with b = h = 1000 mm stands for Asmin = 1500 mm2.
  for (const DaisTwoPileRow& r : rows)
    WriteReportLine(f, no(++i) + cell("%.0f", r.Ascal, 10) + cell("%.2f", r.Rsmin, 8) + cell("%.0f", r.b, 8) + cell("%.0f", r.h, 8) +
                           cell("%.0f", r.Asmin, 10) + cell("%.0f", r.As, 10) + cell("%.2f", r.Rs, 8));
  std::fputc('\n', f);
  // Both branches below number their sections afresh from No.1.
  i = 0;
  if (b.stirrups) {
    // Rsv is 12 wide here, in the heading and in the rows, unlike the 8 columns of the other
    // ratios.
    WriteReportLine(f, PadRight("Section No.", 12) + PadLeft("Asvcal", 10) + PadLeft("Rsvmin", 8) + PadLeft("Asvmin", 10) + PadLeft("Asv", 10) +
                           PadLeft("Rsv", 12));
    for (const DaisTwoPileRow& r : rows)
      WriteReportLine(f, no(++i) + cell("%.0f", r.Asvcal, 10) + cell("%.2f", r.Rsvmin, 8) + cell("%.0f", r.Asvmin, 10) +
                             cell("%.0f", r.Asv, 10) + cell("%.2f", r.Rsv, 12));
  } else {
    // With distribution bars each quantity appears twice, horizontal before vertical, which gives
    // ten columns after the section number. The cells below follow that order.
    WriteReportLine(f, PadRight("Section No.", 12) + PadLeft("Ashcal", 10) + PadLeft("Asvcal", 10) + PadLeft("Rshmin", 8) +
                           PadLeft("Rsvmin", 8) + PadLeft("Ashmin", 10) + PadLeft("Asvmin", 10) + PadLeft("Ash", 10) + PadLeft("Asv", 10) +
                           PadLeft("Rsh", 8) + PadLeft("Rsv", 8));
    for (const DaisTwoPileRow& r : rows)
      WriteReportLine(f, no(++i) + cell("%.0f", r.Ashcal, 10) + cell("%.0f", r.Asvcal, 10) + cell("%.2f", r.Rshmin, 8) +
                             cell("%.2f", r.Rsvmin, 8) + cell("%.0f", r.Ashmin, 10) + cell("%.0f", r.Asvmin, 10) + cell("%.0f", r.Ash, 10) +
                             cell("%.0f", r.Asv, 10) + cell("%.2f", r.Rsh, 8) + cell("%.2f", r.Rsv, 8));
  }
  std::fputc('\n', f);
  // The closing areas come from the section set and not from the rows, so they hold for the whole
  // cap rather than for one section.
  const CDaisSectBase& s = *cap.m_pSect;
  WriteReportLine(f, b.stirrups ? "Using longitudinal reinforcement + link reinforcement method:"
                                : "Using longitudinal reinforcement + distribution reinforcement method:");
  WriteReportLine(f, DaisTxtNum("As=%.0f mm*mm", s.GetAs_TwoPile()));
  // The format expects a double, so the cast keeps the argument right whatever number type the
  // getter returns. The spacing in brackets is the one that the area refers to.
  WriteReportLine(f, ReportFormat("Asv=%.0f mm*mm (s=%.0fmm)", static_cast<double>(s.GetAsv_TwoPile()), b.s));
  // Horizontal distribution bars exist in this method alone, so the link form ends with the Asv
  // line.
  if (!b.stirrups) WriteReportLine(f, ReportFormat("Ash=%.0f mm*mm (s=%.0fmm)", static_cast<double>(s.GetAsh_TwoPile()), b.s));
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteMomentLegend(FILE* f) {
  // The inner width of 97 makes a box of 99 bytes, wide enough for its first line.
  DaisTpEnBox(f, {"Following  output of the two basic combinations of pile cap design of the internal force",
                  "M:     Design value of bending moment (kN*m)", "Q:     Design value of shear force (kN)"},
              97);
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteMomentTable(FILE* f, const CDais& cap) {
  // The spaces in this text are counted by hand: M ends in column 16 and V in column 26, which
  // matches the cells of 6, 10 and 10 in the rows.
  WriteReportLine(f, "Comb No.       M         V");
  // The rows carry 0-based combination indices, which DaisTxtComb raises by one: 0 reads as ( 1).
  for (const DaisTwoPileForceRow& r : DaisTwoPileForceRows(cap))
    WriteReportLine(f, PadRight(DaisTxtComb(r.comb), 6) + PadLeft(DaisTxtNum("%.1f", r.M), 10) + PadLeft(DaisTxtNum("%.1f", r.V), 10));
  std::fputc('\n', f);
}

// Stands in for the punching chapter. The chapter keeps its number 4, so shear remains chapter 5.
void CDaisTxtTowPile_EN::WriteNoPunchNote(FILE* f) {
  DaisTpEnBox(f, {"Two pile-platform are not checked punching according to China code JGJ 94-2008, 5.9.7."}, 90);
  std::fputc('\n', f);
}

// Explains the formula behind the shear table. Form 0 takes the beam formula and the other forms
// the one for deep members, where form 2 names distribution bars and the rest links.
void CDaisTxtTowPile_EN::WriteShearLegend(FILE* f, const CDais& cap) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(cap);
  if (b.shearForm == 0) {
    // In the first formula the concrete factor 1.75/(λ+1) is 0.7 at λ = 1.5, the same as for
    // uniform load, and falls to 0.4375 at λ = 3.0.
    DaisTpEnBox(f, {"Bearing capacity of two pile platform according to JGJ94-2008,5.9.14:", "V <= 1.75 / (λ+1) * ft * b * h0 + fy * Asv / s * h0",
                    "λ:  λ=a/h0，1.5 <= λ <= 3.0", "    λ is 0.0 when Uniform load design. Formula：", "V <= 0.7 * ft * b * h0 + fy * Asv / s * h0",
                    "ft:     Design value of axial tensile strength of concrete(MPa)", "b:      Section width (mm)", "h0:     Effective height (mm)",
                    "fy:     Design value of link bar tensile strength (MPa)", "Asv:    Link bar area (mm*mm)", "s:      Link bar space(mm)"},
                80);
  } else {
    // The L0/h terms shift the share of the steel. At L0/h = 2 the factor of Asv is 0 and that of
    // Ash 0.5; at L0/h = 5 they are 1 and 0. The concrete factor for uniform load goes from 1.4 to
    // 0.7 over the same range, and the limits of λ widen from 0.26 alone to 1.52 to 3.02.
    std::vector<std::string> l = {"Bearing capacity of two pile platform according to GB50010-2010, appendix G:",
                                  "V <= 1.75/(λ+1)*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0", "λ:  λ=a/h0",
                                  "     (0.42L0/h-0.58) <= λ <= (0.92L0/h-1.58)", "     λ is 0.0 when Uniform load design. Formula：",
                                  "V <= 0.7*(8-L0/h)/3*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0",
                                  "ft:     Design value of axial tensile strength of concrete(MPa)", "b:      Section width (mm)",
                                  "h0:     Effective height (mm)"};
    // The lines above are common to both deep forms; just the names of the bars differ, so they
    // are appended to the same list.
    if (b.shearForm == 2)
      for (const char* t : {"fyv:    Design value of vertical bar tensile strength(MPa)", "Asv:    Vertical bar area (mm*mm)",
                            "sh:     Vertical bar space (mm)", "fyv:    Design value of horizontal bar tensile strength(MPa)",
                            "Ash:    Horizontal bar area (mm*mm)", "sv:     Horizontal bar sapce (mm)",
                            "Note:Distribution trength grade of tendons is strength of link base in Basic Inf"})
        l.push_back(t);
    else
      for (const char* t : {"fyv:    Design value of link bar tensile strength (MPa)", "Asv:    Link bar area (mm*mm)", "sh:     Link bar space (mm)",
                            "fyv:    Tensile strength of horizontal bar(MPa)", "Ash:    Horizontal bar area(mm*mm)，", "sv:     Horizontal bar space(mm)"})
        l.push_back(t);
    // Form 2 has the longer closing note and needs the wider box.
    DaisTpEnBox(f, l, b.shearForm == 2 ? 85 : 82);
  }
  std::fputc('\n', f);
}

// Writes one line per checked section with the forces, the steel and the ratio R/S with its
// verdict.
void CDaisTxtTowPile_EN::WriteShearTable(FILE* f, const CDais& cap) {
  const std::vector<DaisTwoPileShearRow> rows = DaisTwoPileShearRows(cap);
  // A cap with no section to check gets a sentence in place of the table. This return also comes
  // before m_pSect is read, so such a cap need not have a section set.
  if (rows.empty()) {
    WriteReportLine(f, "It does not need checking pile punching in column and wall area！");
    std::fputc('\n', f);
    return;
  }
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(cap);
  const CDaisSectBase& s = *cap.m_pSect;
  // Positive widths align to the right, and these seven columns are common to the three forms.
  std::string head = PadRight("Section No.", 12) + DaisTxtLine({{"θn", 8}, {"Comb", 8}, {"V", 10}, {"λ", 8}, {"ft", 8}, {"b", 8}, {"h0", 8}});
  // Form 1 adds L0/h to the link columns, form 2 shows vertical and then horizontal bars without
  // L0/h, and the remaining form shows the links alone. The chain of conditions that extends line
  // in the loop must keep the same cases and order.
  head += b.shearForm == 1   ? DaisTxtLine({{"L0/h", 8}, {"fyv", 8}, {"Asv", 10}, {"sh", 8}})
          : b.shearForm == 2 ? DaisTxtLine({{"fyv", 8}, {"Asv", 10}, {"sh", 8}, {"fyh", 8}, {"Ash", 10}, {"sv", 8}})
                             : DaisTxtLine({{"fy", 8}, {"Asv", 10}, {"s", 8}});
  WriteReportLine(f, head + DaisTxtLine({{"R/S", 8}, {"Result", 10}}));
  int i = 0;
  for (const DaisTwoPileShearRow& r : rows) {
    std::string line = PadRight(ReportFormat("No.%d", ++i), 12) +
                       DaisTxtLine({{DaisTxtNum("%.0f", r.theta), 8}, {DaisTxtComb(r.comb), 8}, {DaisTxtNum("%.1f", r.V), 10},
                                    {DaisTxtNum("%.2f", r.lambda), 8}, {DaisTxtNum("%.2f", b.ft), 8}, {DaisTxtNum("%.0f", r.b), 8},
                                    {DaisTxtNum("%.0f", r.h0), 8}});
    // One strength and one spacing serve both bar directions: in form 2 the strings fy and sp are
    // used twice, under fyv and fyh and under sh and sv.
    const std::string fy = PadLeft(DaisTxtNum("%.0f", b.fyv), 8), sp = PadLeft(DaisTxtNum("%.0f", b.s), 8);
    // The areas are those of the whole cap, so they repeat from line to line, while V, λ, b, h0
    // and R/S belong to the section.
    const std::string asv = PadLeft(DaisTxtNum("%.0f", s.GetAsv_TwoPile()), 10), ash = PadLeft(DaisTxtNum("%.0f", s.GetAsh_TwoPile()), 10);
    line += b.shearForm == 1 ? PadLeft(DaisTxtNum("%.2f", r.L0h), 8) + fy + asv + sp : b.shearForm == 2 ? fy + asv + sp + fy + ash + sp : fy + asv + sp;
    // The verdict is taken from the unrounded ratio, so two lines that show the same two decimals
    // can differ in their result.
    line += PadLeft(DaisTxtNum("%.2f", r.rs), 8) + PadLeft(DaisCheckOk(r.rs) ? "OK" : "NO", 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

// Used for the single book and for the all-caps book. It therefore opens no file and leaves the
// header and the combination appendix to the caller, who must also have built the combination
// lists.
void CDaisTxtTowPile_EN::WriteReportBody(FILE* f, CDais& cap) {
  WriteBasicInfo(f, cap);
  // Chapter numbers are typed into the headings. WriteBasicInfo comes before chapter 2 and
  // WriteCheckChapters after chapter 5, so a chapter added here shifts the numbers that follow.
  WriteSectionHeading(f, "2 Load Information");
  WriteLoadLegend(f);
  WriteLoadTable(f, cap);
  WriteFsbLoadTable(f, cap);
  WriteSectionHeading(f, "3 Checking normal section bending moment capacity and oblique section shear force capacity ");
  // Each legend goes directly ahead of its table, and both fetch the beam data of the same cap, so
  // they agree on the reinforcement method.
  WriteBendShearLegend(f, cap);
  WriteBeamTables(f, cap);
  WriteFinalRebarLegend(f, cap);
  WriteFinalRebarTable(f, cap);
  WriteMomentLegend(f);
  WriteMomentTable(f, cap);
  WriteSectionHeading(f, "4 Punching Check");
  WriteNoPunchNote(f);
  WriteSectionHeading(f, "5 Shear Checking");
  WriteShearLegend(f, cap);
  WriteShearTable(f, cap);
  WriteCheckChapters(f, cap, true);
}

void CDaisTxtTowPile_EN::WriteReport(CDais& cap) {
  if (g_pCurModel == nullptr) return;
  CString name;
  // The name has a space before the number, unlike the other English books: the third cap of the
  // list gives "QEL-F Platform 3.out".
  name.Format(L"QEL-F Platform %d.out", ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1);
  CReportFile file;
  // Nothing has been started yet, so a failed open needs no clean-up.
  if (!file.Open(name)) return;
  CReportProgress progress(true, ReportProgressRange(*g_pCurModel));
  // Has to precede WriteReportBody, because the tables by combination depend on these lists.
  BuildCombKindLists();
  FILE* f = file;
  WriteHeader(f);
  WriteReportBody(f, cap);
  // Written here and not in the body, so that a book of many caps can carry the combination table
  // once.
  WriteCombTableAppendix(f);
  progress.Finish();
  // Last step, since f must not be used once the file is closed.
  file.CloseAndShow();
}
