// English calculation book of a two-pile cap under the Chinese codes: the rows of the Chinese book with
// English texts.
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtCells.h"
#include "reports/dais/DaisTwoPileTables.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// Produces the English calculation book of a two-pile cap under the Chinese codes. Beam, rebar and
// shear tables come from the same shared writers as in the Chinese book and differ by the texts
// passed in, here kDaisTpEnTexts, whose entries are matched by position. Legends are written
// locally through DaisTpEnBox, which lets each box have its own width. WriteReport opens the file,
// then runs the header, WriteReportBody and the combination appendix in that order before closing
// and showing the result.
const DaisTwoPileTexts kDaisTpEnTexts = {"Section No.", 12, 12, 12, "Result", "OK", "NO",
                                         "It does not need checking pile punching in column and wall area!",
                                         "Using longitudinal reinforcement + link reinforcement method:",
                                         "Using longitudinal reinforcement + distribution reinforcement method:",
                                         "Asv=%.0f mm*mm (s=%.0fmm)", "Ash=%.0f mm*mm (s=%.0fmm)"};

// A box whose text lines are inner + 2 bytes wide and whose rules are rule + 2 bytes wide.
void DaisTpEnBox(FILE* f, const std::vector<std::string>& lines, int inner, int rule = 0) {
  // A rule of 0 means that the borders follow the text width. With inner=82 and rule=80 the text
  // lines are 84 wide between borders of 82, so the two widths are set separately at each call.
  const std::string border = BoxBorder((rule > 0 ? rule : inner) + 2);
  WriteReportLine(f, border);
  // A line that starts with an asterisk already carries its own frame and is written unpadded, as
  // the two layout lines in the code box of WriteBendShearLegend are. Each entry must hold at
  // least one character, because front() on an empty string is undefined.
  for (const std::string& l : lines) WriteReportLine(f, l.front() == '*' ? l : BoxLine(l, inner + 2));
  WriteReportLine(f, border);
}

}  // namespace

// Gives the code clauses and the symbols but no formula boxes, so unlike the Chinese legend it
// needs just the stirrups flag and not the design method.
void CDaisTxtTowPile_EN::WriteBendShearLegend(const RunContext& run, FILE* f, const CDais& cap) {
  DaisTpEnBox(f, {"Code: According to China code JGJ94-2008, 5.9.1, 5.9.7, 5.9.14", "          According to China code GB50010-2010, 6.2.10",
                  "          According to China code GB50010-2010, 6.3.1, 6.3.4", "          According to China code GB50010-2010 appendix G",
                  "China code JGJ94-2008, 5.9.14 and GB50010-2010 appendix G, 1.5<=λ<=3.0", "GB50010-2010 11.1.6: seismic bending capacity divided by 0.75",
                  " GB50010-2010 11.1.6: seismic shear capacity divided by 0.85",
                  " GB50038-2005 4.2.3: concrete strengths adjusted under civil defence",
                  "*Longitudinal + link reinforcement method. General bending component calculation and limit. *",
                  "*Longitudinal + distribution reinforcement method.Deep bending component calculation and limit. *"},
              80);
  // The two lists are complete in themselves, not a shared part plus additions. A change to a
  // common row such as Ln, L0 or CombM has to be made in both branches.
  if (DaisTwoPileBeamOf(run, cap).stirrups)
    DaisTpEnBox(f, {"The following results are calculated for the two-pile cap.", "Using longitudinal reinforcement + link reinforcement method.",
                    "Calculated cross-section taken on both sides of the column edge", "Ln:     Net span (mm)", "L0:     Calculate span (mm), 1.15*Ln",
                    "θ:    Normal angle of the normal section to the x-axis (degrees,LCS)", "b:      Width of pile cap beam (mm)",
                    "h0:     Effective height of pile cap beam (mm)", "s:      Link bar space (mm)", "M:      Bending moment design value (kN*m)",
                    "V:      Shear force design value(kN)", "CombM:  Max bending moment design value comb No.",
                    "CombV   Max shear force design value comb No.", "As:     Bottom bar area (mm*mm)", "Asv:    Link bar area (mm*mm)"},
                82, 80);
  else
    DaisTpEnBox(f, {"The following results are calculated for the two-pile cap.",
                    " Using longitudinal reinforcement + distribution reinforcement method.",
                    "Calculated cross-section taken on both sides of the column edge", "Ln:     Net span (mm)", "L0:     Calculate span (mm), 1.15*Ln",
                    "θ:      The normal angle of the normal section to the x-axis(degrees,LCS)", "b:      Width of pile cap beam (mm)",
                    "h0:     Effective height of pile cap beam (mm)", "sh:     Horizontal bar space (mm)", "sv:     Vertical bar space(mm)",
                    "M:      Bending moment design value (kN*m)", "V:      Shear force design value (kN)",
                    "CombM:  Max bending moment design value comb No.", "CombV   Max shear force design value comb No.",
                    "As:     Bottom bar area (mm*mm)", "Ash:    Distribution bar area in horizontal direction (mm*mm)",
                    "Asv:    Distribution bar area in vertical direction (mm*mm)", "λ:      λ is 0.0 when uniform load design"},
                83, 80);
  std::fputc('\n', f);
}

// Run and cap go to the shared writer unchanged, as in the Chinese book, so a change in how the
// figures are formed belongs in that writer and reaches both languages.
void CDaisTxtTowPile_EN::WriteBeamTables(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisTwoPileBeamTables(run, f, cap, kDaisTpEnTexts); }

void CDaisTxtTowPile_EN::WriteFinalRebarLegend(const RunContext& run, FILE* f, const CDais& cap) {
  // Shares its first nine entries, up to Rs, between the branches apart from spacing. Link bars
  // then need one calculated area, one minimum ratio and one minimum area, while distribution bars
  // need a horizontal and a vertical value of each.
  if (DaisTwoPileBeamOf(run, cap).stirrups)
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

void CDaisTxtTowPile_EN::WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) {
  WriteDaisTwoPileRebarTables(run, f, cap, kDaisTpEnTexts);
}

void CDaisTxtTowPile_EN::WriteMomentLegend(FILE* f) {
  DaisTpEnBox(f, {"Following  output of the two basic combinations of pile cap design of the internal force",
                  "M:     Design value of bending moment (kN*m)", "Q:     Design value of shear force (kN)"},
              97);
  std::fputc('\n', f);
}

// Hands the raw r.comb to DaisTxtComb, whereas the Chinese table adds 1 and formats the label
// itself. Adding 1 here as well would change the index given to the helper.
void CDaisTxtTowPile_EN::WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap) {
  // The first title is 8 characters wide over a column of 6, so 7 spaces follow it to bring M to
  // position 16, the right edge of the first 10-wide number column.
  WriteReportLine(f, "Comb No.       M         V");
  for (const DaisTwoPileForceRow& r : DaisTwoPileForceRows(run, cap))
    WriteReportLine(f, PadRight(DaisTxtComb(r.comb), 6) + PadLeft(DaisTxtNum("%.1f", r.M), 10) + PadLeft(DaisTxtNum("%.1f", r.V), 10));
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteNoPunchNote(FILE* f) {
  DaisTpEnBox(f, {"Two-pile caps are not checked punching according to China code JGJ 94-2008, 5.9.7."}, 90);
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteShearLegend(const RunContext& run, FILE* f, const CDais& cap) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  // Form 0 prints the JGJ94 formula, which has link bars alone as web steel; the other forms share
  // the appendix G formula with separate vertical and horizontal terms. There the limits on λ
  // depend on span: L0/h=4 gives 0.42*4-0.58=1.10 to 0.92*4-1.58=2.10.
  if (b.shearForm == 0) {
    DaisTpEnBox(f, {"Bearing capacity of two-pile cap according to JGJ94-2008,5.9.14:", "V <= 1.75 / (λ+1) * ft * b * h0 + fy * Asv / s * h0",
                    "λ:  λ=a/h0，1.5 <= λ <= 3.0", "    λ is 0.0 when Uniform load design. Formula: ", "V <= 0.7 * ft * b * h0 + fy * Asv / s * h0",
                    "ft:     Design value of axial tensile strength of concrete(MPa)", "b:      Section width (mm)", "h0:     Effective height (mm)",
                    "fy:     Design value of link bar tensile strength (MPa)", "Asv:    Link bar area (mm*mm)", "s:      Link bar space(mm)"},
                80);
  } else {
    std::vector<std::string> l = {"Bearing capacity of two-pile cap according to GB50010-2010, appendix G:",
                                  "V <= 1.75/(λ+1)*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0", "λ:  λ=a/h0",
                                  "     (0.42L0/h-0.58) <= λ <= (0.92L0/h-1.58)", "     λ is 0.0 when Uniform load design. Formula: ",
                                  "V <= 0.7*(8-L0/h)/3*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0",
                                  "ft:     Design value of axial tensile strength of concrete(MPa)", "b:      Section width (mm)",
                                  "h0:     Effective height (mm)"};
    // Tests for form 2, where the Chinese legend tests for form 1; the two select matching wording
    // for the values 1 and 2, so a new form value needs a decision in both places. The note on the
    // bar grade is part of the form 2 rows here, while the Chinese book adds it under either form.
    if (b.shearForm == 2)
      for (const char* t : {"fyv:    Design value of vertical bar tensile strength(MPa)", "Asv:    Vertical bar area (mm*mm)",
                            "sh:     Vertical bar space (mm)", "fyv:    Design value of horizontal bar tensile strength(MPa)",
                            "Ash:    Horizontal bar area (mm*mm)", "sv:     Horizontal bar space (mm)",
                            "Note:Distribution strength grade of tendons is strength of link base in Basic Inf"})
        l.push_back(t);
    else
      for (const char* t : {"fyv:    Design value of link bar tensile strength (MPa)", "Asv:    Link bar area (mm*mm)", "sh:     Link bar space (mm)",
                            "fyv:    Tensile strength of horizontal bar(MPa)", "Ash:    Horizontal bar area(mm*mm), ", "sv:     Horizontal bar space(mm)"})
        l.push_back(t);
    // The distribution wording gets a wider box, so a longer row in either list should be measured
    // against its own width.
    DaisTpEnBox(f, l, b.shearForm == 2 ? 85 : 82);
  }
  std::fputc('\n', f);
}

void CDaisTxtTowPile_EN::WriteShearTable(const RunContext& run, FILE* f, const CDais& cap) {
  WriteDaisTwoPileShearTable(run, f, cap, kDaisTpEnTexts);
}

// Keeps the chapter sequence of the Chinese body. The headings carry typed numbers from 2 to 5, so
// inserting a chapter means renumbering the later ones by hand, including those that
// WriteCheckChapters writes after them.
void CDaisTxtTowPile_EN::WriteReportBody(const RunContext& run, FILE* f, CDais& cap, bool allCaps) {
  WriteBasicInfo(run, f, cap);
  WriteSectionHeading(f, "2 Load Information");
  WriteLoadLegend(f);
  WriteLoadTable(run, f, cap);
  WriteFsbLoadTable(run, f, cap);
  WriteSectionHeading(f, "3 Checking normal section bending moment capacity and oblique section shear force capacity ");
  WriteBendShearLegend(run, f, cap);
  WriteBeamTables(run, f, cap);
  WriteFinalRebarLegend(run, f, cap);
  WriteFinalRebarTable(run, f, cap);
  WriteMomentLegend(f);
  WriteMomentTable(run, f, cap);
  WriteSectionHeading(f, "4 Punching Check");
  WriteNoPunchNote(f);
  WriteSectionHeading(f, "5 Shear Checking");
  WriteShearLegend(run, f, cap);
  WriteShearTable(run, f, cap);
  WriteCheckChapters(run, f, cap, allCaps);
}

// Has no branch on run.edition, unlike the Chinese WriteReport, so a call always leads to the
// Chinese-code body. The file number is the list position plus one: position 0 gives 1.
void CDaisTxtTowPile_EN::WriteReport(const RunContext& run, CDais& cap) {
  CString name;
  name.Format(L"QEL-F Platform %d.out", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1);
  CReportFile file;
  // A file that cannot be opened ends the report quietly: the progress display has not been
  // created yet and nothing is written.
  if (!file.Open(name)) return;
  CReportProgress progress(true, ReportProgressRange(run.model));
  FILE* f = file;
  WriteHeader(f);
  // The member's own book holds the soil chapter, as the Chinese one does.
  WriteReportBody(run, f, cap, false);
  // The appendix goes after the last chapter and has to be written while the file is still open;
  // CloseAndShow ends the use of f, so later output must not be added below it.
  WriteCombTableAppendix(run.model, f);
  progress.Finish();
  file.CloseAndShow();
}
