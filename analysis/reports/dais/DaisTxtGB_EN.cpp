// English calculation book of a pile cap under the Chinese codes: the rows of the Chinese book with
// English texts.
#include <algorithm>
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
#include "reports/MemberReportFile.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "model/CLoadComb.h"
#include "common/ReportText.h"
#include "reports/MemberCombAppendix.h"

namespace {

// Writes ready-made lines as they stand and closes the block with one blank line. Nothing is
// padded or framed here, so a caller that wants a box has to bring its borders inside the strings.
void DaisEnLines(FILE* f, std::initializer_list<const char*> lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputc('\n', f);
}
// The limit itself stays in DaisCheckOk. The punching and shear rows below take their word from
// here, so a changed limit reaches them without touching the tables.
const char* DaisEnVerdict(double rs) { return DaisCheckOk(rs) ? "OK" : "NO"; }
// The widths 45 and 30 are the ones WriteBasicInfo hands to WriteDaisBasicItems_EN. Change them
// together, or items 15 and up no longer line up with items 1 to 14.
void DaisEnItem(FILE* f, const std::string& label, const std::string& value) {
  WriteReportLine(f, PadRight(label, 45) + PadRight(value, 30));
}

}  // namespace

// ---- header, basic information, loads, appendix ----

void CDaisTxt_EN::WriteHeader(FILE* f) {
  WriteHeaderBox(f, ReportTitleLine("qel-F Pile Cap Information"));
  WriteReportTimeCN(f);
}

void CDaisTxt_EN::WriteAllReportHeader(const RunContext& run, FILE* f) {
  // The cast gives %d the int it expects, whatever integer type GetSize returns. The spaces on
  // both sides place the title within the banner, so a longer title needs fewer of them.
  DaisTxtBanner(f, std::string(29, ' ') +
                         ReportFormat("qel-F Pile Caps Information (total%d)", static_cast<int>(run.model.m_aDais.GetSize())) +
                         std::string(24, ' '));
}

void CDaisTxt_EN::WriteAllReportCapHeader(const RunContext& run, FILE* f, const CDais& cap) {
  // The list index counts from zero and the printed number from one, so index 0 reads "No1". The
  // same expression builds the CT number in the basic items and the file name in WriteReport,
  // which keeps the three in agreement.
  DaisTxtBanner(f, std::string(28, ' ') +
                         ReportFormat("Output No%d Pile Cap Information", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1) +
                         std::string(20, ' '));
}

// Writes items 1 to 14 of the basic information; the caller continues the numbering at 15. The
// column widths and the pile length label are parameters because they belong to the caller's
// layout. A cap without a definition still gets its items, with "unknown", zeros or "--" in place
// of the values that come from m_pDef.
void WriteDaisBasicItems_EN(const RunContext& run, FILE* f, const CDais& cap, int width, int valueWidth, const char* pileLength) {
  // Captures the two widths, so the items below share one layout. The order table further down
  // goes round this lambda and pads its three columns of 20 itself.
  const auto item = [f, width, valueWidth](const std::string& label, const std::string& value) {
    WriteReportLine(f, PadRight(label, width) + PadRight(value, valueWidth));
  };
  const CCalPara& p = run.para;
  const CDaisDef* def = cap.m_pDef;
  WriteSectionHeading(f, "1 Information");
  item("1. No.", ReportFormat("CT-%d", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1));
  item("2. Node No.", ReportFormat("Node-%d", cap.m_nZivNode + 1));
  item("3. Material Information", "Concrete");
  item("4. Method", def != nullptr ? def->GetZuofaA_EN() : "unknown");
  // The factor 1e-6 turns mm2 into m2: a cap of 2000 by 2000 mm has 4000000 mm2 and prints as
  // 4.000000.
  item("5. Bottom Area(m2)", ReportFormat("%.6f", cap.m_poly.Area() * 1e-6));
  item("6. Bottom Elevation(m)", ReportFormat("%.3f", cap.m_dBotElevat));
  item("7. Overburden Load(kPa)", ReportFormat("%.1f(Calculated from the base top)", cap.GetSoilPress(run.model)));
  item("8. Dead Weight(kN)", ReportFormat("%.1f", cap.m_dSelfWeight));
  // ns codes the outline: 0 is a circle, 2 a rectangle, 3 and up a regular polygon with that many
  // sides, and a negative value a general polygon whose side count is the value without its sign.
  // So 6 prints "Regular 6-polygon" and -6 prints "6-polygon". The value 1 matches no case and
  // leaves the text empty, which is why it also stands in for a missing definition.
  const int shape = def != nullptr ? def->ns : 1;
  item("9. Shape of pile cap", shape == 0   ? std::string("Circle")
                                        : shape == 2 ? std::string("Rectangle")
                                        : shape >= 3 ? ReportFormat("Regular %d-polygon", shape)
                                        : shape < 0  ? ReportFormat("%d-polygon", -shape)
                                                     : std::string());
  item("10. Size of the order(mm)", "");
  const std::string rule = BoxBorder(60);
  WriteReportLine(f, rule);
  WriteReportLine(f, std::string(30, ' ') + "Upper Order" + std::string(8, ' ') + "Lower Order");
  // Height 2 belongs to the upper order and counts only when the cap has exactly two steps;
  // otherwise the upper thickness shows "--". The lower thickness is height 1, or 0 without a
  // definition.
  const bool two = def != nullptr && def->nstep == 2;
  WriteReportLine(f, PadLeft("Thickness", 20) + PadLeft(two ? ReportFormat("%d", def->m_nHeight2) : "--", 20) +
                         PadLeft(ReportFormat("%d", def != nullptr ? def->m_nHeight1 : 0), 20));
  // Without a definition there are no outlines to read, so the table ends after the thickness row
  // and still gets its closing rule.
  if (def != nullptr) {
    // Index 0 is the lower order and index 1 the upper one, the reverse of the column order in the
    // table.
    const gePolygon2d& up = def->m_aStep[1];
    const gePolygon2d& low = def->m_aStep[0];
    // The longer outline sets the number of rows, and the shorter one is filled with "--". With 4
    // upper and 6 lower points, rows 5 and 6 have coordinates only on the lower side. The bounds
    // tests inside the loop keep the shorter polygon from being read past its end.
    const int n = std::max(up.GetCount(), low.GetCount());
    for (int i = 0; i < n; ++i)
      WriteReportLine(f,
                      PadLeft(ReportFormat("Point %d", i + 1), 20) +
                          PadLeft(i < up.GetCount() ? ReportFormat("x=%.0f,y=%.0f", up[i].x, up[i].y) : "--", 20) +
                          PadLeft(i < low.GetCount() ? ReportFormat("(%-5.0f,%5.0f)", low[i].x, low[i].y) : "--", 20));
  }
  WriteReportLine(f, rule);
  // The argument pileLength is the complete label with its item number, not a length; the length
  // comes from the cap.
  item(pileLength, ReportFormat("L=%.1f", cap.m_dPileLen));
  // Piles of several capacities cannot be described by one diameter, so the list of them takes its
  // place. The model is asked for its piles first, and the list and the average are read only when
  // it has them. Without piles in the model the item prints "D=-1.0" as a marker.
  if (DaisPilesInModel(run.model, cap) && cap.HasPilesOfSeveralCapacities(run.model))
    item("12. Pile Diameter(mm)", cap.PileCapacityList(run.model));
  else
    item("12. Pile Diameter(mm)", ReportFormat("D=%.1f", DaisPilesInModel(run.model, cap) ? cap.GetAvgPileD(run.model) : -1.0));
  item("13. Number of Pile", ReportFormat("np=%d", def != nullptr ? def->npile : 0));
  item("14. Cover Thickness(mm)", ReportFormat("Cov=%d", p.nBHC[CCalPara::kDAIS]));
}

void CDaisTxt_EN::WriteBasicInfo(const RunContext& run, FILE* f, const CDais& cap) {
  const CCalPara& p = run.para;
  // The shared part ends with item 14, so the numbers written from here on start at 15. Inserting
  // an item in either place means renumbering the rest by hand.
  WriteDaisBasicItems_EN(run, f, cap, 45, 30, "11. Pile Length (m)");
  DaisEnItem(f, "15. Concrete Grade", ReportFormat("RC=%d", p.nBetonLevel[CCalPara::kDAIS]));
  // The parameters hold a steel grade, not a strength; GetRebarDesignFy turns it into the design
  // value. Main bars and stirrups have separate grades, nSteelLevel and nGJLevel, each indexed by
  // member kind.
  DaisEnItem(f, "16. Reinforcement Strength(N/mm2)", ReportFormat("fy=%.0f", GetRebarDesignFy(run.model.m_pCalPara, p.nSteelLevel[CCalPara::kDAIS])));
  DaisEnItem(f, "17. Stirrup Strength(N/mm2)", ReportFormat("fyv=%.0f", GetRebarDesignFy(run.model.m_pCalPara, p.nGJLevel[CCalPara::kDAIS])));
  DaisEnItem(f, "18. Coefficient of structural importance", ReportFormat("%.2f", p.Safety));
  // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
  for (const auto& [label, value] : GbFactorItemsEn(19, 20, p.nSteelLevel[CCalPara::kDAIS], p.nBetonLevel[CCalPara::kDAIS], true))
    DaisEnItem(f, label, value);
  std::fputc('\n', f);
}

void CDaisTxt_EN::WriteLoadLegend(FILE* f) {
  // The two additional moments have opposite signs: with Qx = Qy = 10 kN and d = 1.5 m, ΔMx is -15
  // and ΔMy is +15 kN-m. The box only explains the table; the figures come from DaisLoadRows, so a
  // changed sign rule there has to be repeated in this text.
  WriteLegendBox(f, {"Load is in local coordinate system(resultant force at the centroid)", "N:   Force in axis(kN)",
                     "Mx:  Bending moment around the x axis(kN-m)", "My:  Bending moment around the y axis(kN-m)",
                     "Qx:  Shear force in X axis (kN)", "Qy:  Shear force in y axis (kN)", "Dead load", "Live load",
                     "Additional moment(ΔMx=-Qy*d, ΔMy=Qx*d, d=column bottom - base elevation)",
                     "Buoyancy within bearing cap is not repeated in raft and waterproof area",
                     "Buoyancy: γw times the cap's concrete volume below the water level, the",
                     "volume its self weight takes, spread over its plates when it is meshed"});
}

void CDaisTxt_EN::WriteLoadTable(const RunContext& run, FILE* f, const CDais& cap) {
  // The widths here, -30 and five times 10, are repeated in the row below and have to change with
  // it, or headings and figures drift apart.
  WriteReportLine(f, DaisTxtLine({{"Load case", -30}, {"N", 10}, {"Mx", 10}, {"My", 10}, {"Qx", 10}, {"Qy", 10}}));
  // A model with fewer than 14 load entries gets the heading alone. The test stands before
  // DaisLoadRows, so no rows are computed for such a model.
  if (run.model.m_aLoad.GetSize() < 14) return;
  for (const DaisLoadRow& r : DaisLoadRows(run, cap))
    WriteReportLine(f, DaisTxtLine({{r.title, -30},
                                    {DaisTxtNum("%.1f", r.N), 10},
                                    {DaisTxtNum("%.1f", r.Mx), 10},
                                    {DaisTxtNum("%.1f", r.My), 10},
                                    {DaisTxtNum("%.1f", r.Qx), 10},
                                    {DaisTxtNum("%.1f", r.Qy), 10}}));
  std::fputc('\n', f);
}

void CDaisTxt_EN::WriteFsbLoadTable(const RunContext& run, FILE* f, const CDais& cap) {
  // The rows are fetched before anything is written, so a cap that takes no load from a waterproof
  // plate leaves no trace in the book, not even the legend.
  const std::vector<DaisFsbRow> rows = DaisFsbRows(run, cap);
  if (rows.empty()) return;
  WriteLegendBox(f, {"Following output is the load transferred from the waterproof plate to the cap"});
  WriteReportLine(f, DaisTxtLine({{"Load case", -20}, {"N", 10}, {"Mx", 10}, {"My", 10}}));
  // These names go with the rows by position. A change in the order of DaisFsbRows would put a
  // load under the wrong name without any error.
  const char* names[5] = {"Dead load", "Live load", "Buoyancy (lowest water level)", "Buoyancy (highest water level)",
                          "Civil defence"};
  // Reads rows 0 to 4 without a further size check. It relies on DaisFsbRows returning either
  // nothing or at least five rows.
  for (int k = 0; k < 5; ++k)
    WriteReportLine(f, DaisTxtLine({{names[k], -20}, {DaisTxtNum("%.1f", rows[k].N), 10}, {DaisTxtNum("%.1f", rows[k].Mx), 10},
                                   {DaisTxtNum("%.1f", rows[k].My), 10}}));
  std::fputc('\n', f);
}

void CDaisTxt_EN::WriteCombTableAppendix(const CBaseModel& model, FILE* f) {
  // Built once, on the first call, and reused afterwards. The texts are matched to the fields of
  // the struct by position, so their order matters. The format string takes three texts, for
  // number, type and combination, and the three column headings follow it.
  static const MemberCombAppendixTexts texts = {"Attached: List of load combination", "  %-10s%-35s%-50s\n", "No.", "Type",
                                                "Combination", "Quasi-permanent combination", "Standard combination",
                                                "Basic combination", true};
  WriteMemberCombAppendix(model, f, texts);
}

// ---- bending ----

namespace {

// Prints the design moments per combination for both the ordinary and the finite-element chapter.
// The argument columns is meant to be 2 or 4: it picks the heading and also the number of values
// taken from r.m, which are stored as Mx(+), My(+), Mx(-), My(-). With 2, the moments for the top
// bars are left out.
void DaisEnMomentTable(const RunContext& run, FILE* f, const CDais& cap, int columns) {
  WriteReportLine(f, columns == 4 ? "No.        Mx(+)     My(+)     Mx(-)     My(-)" : "Comb       Mx(+)     My(+)");
  for (const DaisMomentRow& r : DaisMomentRows(run, cap)) {
    // The combination takes 6 characters and each value 10, so the first value ends in column 16
    // and the second in column 26, right under the last character of Mx(+) and My(+) in the
    // heading.
    std::string line = PadRight(DaisTxtComb(r.comb), 6);
    for (int k = 0; k < columns; ++k) line += PadLeft(DaisTxtNum("%.1f", r.m[k]), 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

}  // namespace

// Shared by both bending legends so that they quote the same ratio. MINGJ holds a fraction, and
// the factor 100 makes it a percentage: 0.0015 prints as 0.15%. The doubled percent sign prints
// one.
std::string DaisEnRsMinLine(const CCalPara& p) {
  return ReportFormat("Rs,min: Minimum reinforcement ratio(%.2f%%)", p.MINGJ[CCalPara::kDAIS] * 100.0);
}

void CDaisTxt_EN::WriteBendLegend(const RunContext& run, FILE* f) {
  // The units in As' = M/(0.9*fy*h0) need care, since M is listed in kN-m and the rest in N and
  // mm. For M = 100 kN-m, fy = 360 and h0 = 500 the area is 100000000/(0.9*360*500) = 617 mm2. The
  // last entry is built at run time because the minimum ratio is a setting of the calculation.
  DaisTxtBox(f, {"Code: According to China code--JGJ94-2008,5.9.1 and 5.9.2",
                "          According to China code--GB50010-2010,6.2.10",
                "GB50010-2010 11.1.6: seismic bending capacity divided by 0.75",
                "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence", "-",
                "Pile cap reinforcement design information for normal section",
                "Type:   Section type, COL: at the column or wall root, STEP: at a step",
                "        TRI: equilateral triangular cap, bars evenly in three directions",
                "        TRI_1,TRI_2: isosceles triangular cap, sides and base apart",
                "θn:    Angle of the section's normal to the x axis (degree)", "b:      Actual width(mm)",
                "b0:     Calculation width(mm)", "h0:     Effective depth(mm), [Section height-Cover thickness-10mm]",
                "+M:     Positive design moment(kN-m), bottom in tension", "Comb:   Combination of the design moment",
                "As':    Calculated bar area(mm*mm), As'=M/(0.9*fy*h0)", "Rs':    Calculated bar ratio(%), As'/(b0*h0)",
                "As,min: Minimum bar area(mm*mm), As,min=Rs,min*b0*h", DaisEnRsMinLine(run.para)});
}
// The first flag tells this table from the finite-element one, which passes true through
// WriteFeaBendSectTable. The last flag is true in both, as in the other shared table writers
// called by this class.
void CDaisTxt_EN::WriteDaisSectTable_EN(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbSectTable(run, f, cap, false, true); }
void CDaisTxt_EN::WriteFinalRebarLegend(FILE* f) {
  // Example for the formulas: max(As',Asmin) = 3000 mm2 over a width of 2 m gives As = 1500 mm2
  // per metre, and with b0 = 2000 and h = 1000 mm Rs is 3000/2000000 = 0.15%. Rs divides by the
  // full height h, whereas Rs' in the section table divides by h0.
  WriteLegendBox(f, {"The larger of the calculated and the minimum bars", "Rectangular cap: bars in x and y",
                     "Equilateral triangular cap: bars evenly in three directions",
                     "Isosceles triangular cap: sides and base output apart",
                     "As:     Bottom bars per metre(mm*mm/m), governing section, max(As',Asmin)/b",
                     "Rs:     Bottom bar ratio(%), governing section, Rs=max(As',Asmin)/(b0*h)",
                     "Rs1:    Bar ratio of the first step(%), for the over-reinforcement check",
                     "Rs,max: Maximum bar ratio(4%); Rs1>Rs,max: over-reinforced, section too small"});
}
void CDaisTxt_EN::WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbBarTable(run, f, cap, false, true); }
// Mx(+) is the moment around Y and gives the bars in the X direction, and My(+) the other way
// round; the index names the bar direction, not the axis of rotation.
void CDaisTxt_EN::WriteMomentLegend(FILE* f) {
  // The frame is part of the strings and DaisEnLines does not pad, so an edited text has to keep
  // its length or the right border moves.
  DaisEnLines(f, {"*--------------------------------------------------------------------------------*",
                  "*  The bending moments in local coordinate system                                *",
                  "*  Mx(+): Positive design bending moment around Y(kN-m/m), X direction of bottom *",
                  "*  My(+): Positive design bending moment around X(kN-m/m), Y direction of bottom *",
                  "*--------------------------------------------------------------------------------*"});
}
// Two columns, because this chapter deals with the bottom bars; WriteFeaMomentTable asks for four
// and so shows the top ones too.
void CDaisTxt_EN::WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap) { DaisEnMomentTable(run, f, cap, 2); }
void CDaisTxt_EN::WriteFeaBendLegend(const RunContext& run, FILE* f) {
  // Differs from the ordinary bending legend in what a row stands for: a strip 1000 mm wide
  // instead of a whole section, with the sign in the type telling bottom bars (+) from top bars
  // (-). The effective depth follows the same rule in both, for example 800 - 50 - 10 = 740 mm for
  // a height of 800 and a cover of 50.
  DaisTxtBox(f, {"Code: According to China code--JGJ94-2008,5.9.1 and 5.9.3",
                "          According to China code--GB50010-2010,6.2.10",
                "GB50010-2010 11.1.6: seismic bending capacity divided by 0.75",
                "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence", "-",
                "Bars of the cap's top and bottom (cap by the finite-element method)",
                "Type:   Section type, FEA: per metre strip, (+) bottom bars, (-) top bars",
                "θn:    Angle of the section's normal to the local x axis (degree)", "b0:     Calculation width(mm), 1000mm",
                "h0:     Effective depth(mm), [Section height-Cover thickness-10mm]",
                "M:      Design moment(kN-m/m) of the finite-element analysis", "Comb:   Combination of the design moment",
                "As':    Calculated bar area per metre(mm*mm/m)", "Rs':    Calculated bar ratio(%), As'/(b0*h0)",
                "As,min: Minimum bar area(mm*mm), As,min=Rs,min*b0*h", DaisEnRsMinLine(run.para)});
}
void CDaisTxt_EN::WriteFeaBendSectTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbSectTable(run, f, cap, true, true); }
void CDaisTxt_EN::WriteFeaFinalRebarLegend(FILE* f) {
  // Here the bars are divided by b0, the 1000 mm strip, so the area found for the strip already is
  // the area per metre. The ordinary legend divides by the actual width b instead.
  WriteLegendBox(f, {"The larger of the calculated and the minimum bars",
                     "As:     Bars per metre(mm*mm/m), governing section, As=max(As',Asmin)/b0",
                     "Rs:     Bar ratio(%), governing section, Rs=max(As',Asmin)/(b0*h)",
                     "Rs1:    Bar ratio of the first step(%), for the over-reinforcement check",
                     "Rs,max: Maximum bar ratio(4%); Rs1>Rs,max: over-reinforced, section too small"});
}
void CDaisTxt_EN::WriteFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisGbBarTable(run, f, cap, true, true); }
void CDaisTxt_EN::WriteFeaMomentLegend(FILE* f) {
  // One width for the borders and the text lines, so that the frame closes. It has to hold the
  // longest text; raise it here if a line grows.
  const int w = 114;
  WriteReportLine(f, BoxBorder(w));
  WriteReportLine(f, BoxLine("Pile cap bending moment in basic combinations based on local coordinate system", w));
  WriteReportLine(f, BoxLine("Mx(+):     Design value of bending moment around Y (kN-m/m), it is for bottom reinforcement X direction", w));
  WriteReportLine(f, BoxLine("My(+):     Design value of bending moment around X (kN-m/m), it is for bottom reinforcement Y direction", w));
  WriteReportLine(f, BoxBorder(w));
  std::fputc('\n', f);
}
void CDaisTxt_EN::WriteFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap) { DaisEnMomentTable(run, f, cap, 4); }

// ---- punching and shear ----

namespace {

// Prints the second form of the column punching check, based on β0 and the perimeter um.
// WriteColumnPunchTable uses it either in place of its own table or after it. An empty list writes
// nothing, not even the heading.
void DaisEnRecalcRows(FILE* f, const std::vector<DaisRecalcRow>& rows) {
  if (rows.empty()) return;
  WriteReportLine(f, DaisTxtLine({{"No. of Column and Wall", -6}, {"Comb", 8}, {"FL", 10}, {"βhp", 8}, {"β0", 8}, {"um", 8},
                                 {"ft", 8}, {"h0", 8}, {"R/S", 8}, {"Result", 12}}));
  std::vector<std::string> skipped;
  for (const DaisRecalcRow& r : rows) {
    // The kinds are numbered differently from the rows of WriteColumnPunchTable: here 0 is a
    // column, while there 0 is a step and 1 a column. The two name choices therefore cannot be
    // merged as they stand.
    const std::string name = r.kind == 0   ? ReportFormat("Z-%d", r.index + 1)
                             : r.kind == 2 ? ReportFormat("W-%d", r.index + 1)
                                           : std::string("Union Wall");
    // A check that is not required shows "-" instead of a ratio, so that no figure is taken for a
    // result. Its text has 12 characters and would fill the result column completely; the width of
    // 14 leaves two blanks before it.
    WriteReportLine(f, DaisTxtLine({{name, -6}, {DaisTxtComb(r.comb), 8}, {DaisTxtNum("%.1f", r.Fl), 10}, {DaisTxtNum("%.2f", r.bhp), 8},
                                   {DaisTxtNum("%.2f", r.beta0), 8}, {DaisTxtNum("%.0f", r.um), 8}, {DaisTxtNum("%.2f", r.ft), 8},
                                   {DaisTxtNum("%.0f", r.h0), 8}, {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 8},
                                   {r.required ? std::string(DaisEnVerdict(r.rs)) : std::string("Not required"), r.required ? 12 : 14}}));
    // The reasons are collected and printed after the last row, so the table is not broken up by
    // full sentences.
    if (!r.required) skipped.push_back(DaisBodyNotRequiredNote(name, false, "Fl", true));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

}  // namespace

void CDaisTxt_EN::WriteColumnPunchLegend(FILE* f) {
  // Example for the coefficient: λ = 1.0 gives β0 = 0.84/1.2 = 0.70, so a steeper cone with a
  // smaller λ has more resistance. For an unsymmetric cone the sides are weighted by length: 1000
  // mm with 0.70 and 3000 mm with 1.10 give (700 + 3300)/4000 = 1.00.
  DaisTxtBox(f, {"The results of punching test of column (wall) of Following  output pile cap",
                "Single column rectangular pile cap, according to China code-JGJ94-2008, 5.9.7",
                "Formula of single column rectangular pile cap punching test is",
                "Fl <= 2 * [β0x * (bc + a0y) + β0y * (hc + a0x)] * βhp * ft * h0",
                "Fl <= 2 * [β1x * (b1 + a1y) + β1y * (h1 + a1x)] * βhp * ft * h0",
                "COLM:  Z-*is column No., W-*is wall No., STEP is step punching",
                "Comb:  The most unfavorable punching force corresponds to the combination number",
                "For other variables, refer to the corresponding specification",
                "Columns or walls--non-rectangular pile cap,according to China code-JGJ94-2008, 5.9.7", "Fl <= βhp*β0*um*ft*h0",
                "β0 = 0.84/(λ+0.2)", "FL:   The Design Value of Punching Force in basic combination",
                "βhp: Cross section height influence coefficient", "β0:  Punching coefficient of column",
                "um:   The perimeter of the half-effective height of the punching failure cone",
                "λ:   The ratio of effective length to height",
                "     For asymmetric punched failure cone, shall be calculated according to each direction λ and Column or wall punching coefficient β0",
                "β0 = ∑(umi*β0i)/∑umi", "      It does not need checking column punching for single-pile or two-pile cap",
                "      GB50010-2010 11.1.6: seismic punching capacity divided by 0.85"},
            144);
}

void CDaisTxt_EN::WriteColumnPunchTable(const RunContext& run, FILE* f, const CDais& cap) {
  // DaisColumnPunchRows decides which form the chapter takes, and state tells which part of the
  // result to read. The three special states return early; what remains is the ordinary table from
  // p.rows.
  const DaisColumnPunch p = DaisColumnPunchRows(run, cap);
  // In this state the recalculated rows replace the ordinary table, and DaisEnRecalcRows writes
  // its own heading and blank line.
  if (p.state == kDaisPunchRecalc) return DaisEnRecalcRows(f, p.recalc);
  // There is nothing to tabulate in this state, so one note takes the place of the table. It gets
  // h0 along with the parameters because it is worded for this cap.
  if (p.state == kDaisPunchInCone) {
    WriteReportLine(f, DaisPunchInConeNote(run.para, p.h0, true));
    std::fputc('\n', f);
    return;
  }
  // Also a note instead of a table: no pile stands where the cone could form within the range of
  // angles named in the text.
  if (p.state == kDaisPunchNoMode) {
    WriteReportLine(f, "According to punching angle between 45 ~ 76 degrees to determine, the pile will not form a pillar (wall) punching failure mode");
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, DaisTxtLine({{"COLM", -12}, {"Comb", 6}, {"Fl", 10}, {"βx", 6}, {"βy", 6}, {"b", 6}, {"h", 6}, {"ax", 6},
                                 {"ay", 6}, {"βhp", 6}, {"ft", 6}, {"h0", 6}, {"F", 10}, {"∑Qi", 10}, {"λx", 6}, {"λy", 6},
                                 {"R/S", 6}, {"Result", 10}}));
  std::vector<std::string> skipped;
  for (const DaisColPunchRow& r : p.rows) {
    // Kind 0 has no number because it is the step of the cap itself. Columns and walls are counted
    // from one, as in the rest of the book, so index 0 prints as Z-1 or W-1.
    const std::string name = r.kind == 0   ? std::string("STEP")
                             : r.kind == 1 ? ReportFormat("Z-%d", r.index + 1)
                             : r.kind == 2 ? ReportFormat("W-%d", r.index + 1)
                                           : std::string("Union Wall(Column)");
    // The cells follow the order and widths of the heading above, 18 in both. The text " Not
    // required" is longer than its column of 10, so it carries a leading blank to stay clear of
    // the "-" before it.
    WriteReportLine(f, DaisTxtLine({{name, -12}, {DaisTxtComb(r.comb), 6}, {DaisTxtNum("%.1f", r.Fl), 10}, {DaisTxtNum("%.2f", r.bx), 6},
                                   {DaisTxtNum("%.2f", r.by), 6}, {DaisTxtNum("%.0f", r.b), 6}, {DaisTxtNum("%.0f", r.h), 6},
                                   {DaisTxtNum("%.0f", r.ax), 6}, {DaisTxtNum("%.0f", r.ay), 6}, {DaisTxtNum("%.2f", r.bhp), 6},
                                   {DaisTxtNum("%.2f", r.ft), 6}, {DaisTxtNum("%.0f", r.h0), 6}, {DaisTxtNum("%.1f", r.F), 10},
                                   {DaisTxtNum("%.1f", r.sumQ), 10}, {DaisTxtNum("%.2f", r.lx), 6}, {DaisTxtNum("%.2f", r.ly), 6},
                                   {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 6},
                                   {r.required ? std::string(DaisEnVerdict(r.rs)) : std::string(" Not required"), 10}}));
    // The note gets the whole row as well as the name, so it can give the reason for this
    // particular row. It is held back until the table is finished.
    if (!r.required) skipped.push_back(DaisPunchNotRequiredNote(run.para, name, r, true));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
  // Here the recalculated rows come in addition to the ordinary table, unlike the state handled at
  // the top. The extra line break sets the pair of tables off from the next chapter.
  if (p.recalcAfter) {
    DaisEnRecalcRows(f, p.recalc);
    std::fputc('\n', f);
  }
}

void CDaisTxt_EN::WriteCornerPunchLegend(FILE* f) {
  // The groups (1) to (4) each have their own formula, and the coefficients share one form: λ =
  // 1.0 gives 0.56/1.2 = 0.47. As an example for the last formula, bp = 400, h0 = 600, βhp = 1.0
  // and ft = 1.43 give 2.8*1000*1.43*600 = 2402400 N, about 2402 kN.
  DaisTxtBox(f, {"Result of the pile-punching pile cap following output, excluding the piles within punching cone",
                "Code: according to China code-JGJ94-2008, 5.9.8", "(1)Formula of punching test is",
                "   Nl<=[β1x*(c2+a1y/2)+β1y*(c1+a1x/2)]*βhp*ft*h0", "   β1x=0.56/(λ1x+0.2)", "   β1y=0.56/(λ1y+0.2)",
                "   Formula of punching test is", "   Nl<=(β1x*A1x +β1y*A1y)*βhp*ft", "   A1x,A1y are area", "(2)Formula of punching test is",
                "   Nl<=β11*(2*c1+a11)*βhp*tan(θ1/2)*ft*h0", "   β11=0.56/(λ11+0.2)", "(3)Formula of punching test is",
                "   Nl<=β12*(2*c2+a12)*βhp*tan(θ2/2)*ft*h0", "   β12=0.56/(λ12+0.2)", "(4)Formula of punching test is",
                "   Nl<=2.8*(bp+h0)*βhp*ft*h0", "Refer to variable meaning",
                "It does not need checking column punching for single-pile or two-pile cap",
                "GB50010-2010 11.1.6: seismic punching capacity divided by 0.85"},
            104);
}

void CDaisTxt_EN::WriteCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisCornerPunchTables(run, f, cap, true); }

void CDaisTxt_EN::WriteShearLegend(FILE* f) {
  // One legend serves two checks, which is why some symbols come in pairs: V with b0 for a whole
  // section, Vs with bw = 1 m for a strip. For h0 = 1600 mm the height factor is (800/1600)^0.25 =
  // 0.84, and λ = 1.0 gives α = 1.75/2 = 0.875.
  DaisTxtBox(f, {"Check shear capacity of single-column pile cap, according to China code-JGJ94-2008, 5.9.10",
                "V <=βhs * α * ft * b0 * h0", "α=1.75/(λ+1)", "βhs=(800/h0)^0.25", "Refer to the relevant provisions of the variable meaning",
                "Check shear capacity of column-and-wall pile cap, according to China code-GB50007-2011, 8.4.10", "Vs<=0.7*βhs*ft*bw*h0",
                "bw is equal to 1 meter to determine Vs", "GB50010-2010 11.1.6: seismic shear capacity divided by 0.85",
                "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence", "-", "Following  output pile cap shear check results",
                "Type:   COL-Column bottom side  STEP-Step side   FEA-Complicated pile cap",
                "θn:    The normal angle between the normal section and the x-axis (degrees)",
                "Comb:   Design of the corresponding combination of shear",
                "V(Vs):  Design value of shear force (kN). Vs is shear force by meter(kN/m)",
                "βhs:   Shear load - carrying capacity cross - section height influence coefficient",
                "ft:     Design value of axial tensile strength of concrete(MPa)",
                "b0(bw): The calculated width of the section of pile cap(mm)",
                "h0:     The calculated height of the section of pile cap(mm)", "λ:     The ratio of shear force to effective span",
                "R/S:    Shear Checking Safety Factor"},
            100);
}

void CDaisTxt_EN::WriteShearTable(const RunContext& run, FILE* f, const CDais& cap) {
  std::vector<DaisShearRow> rows;
  // The return value, not an empty vector, decides whether there is a table. On false, one
  // sentence takes its place; its two line breaks leave the same blank line after it as the table
  // would.
  if (!DaisShearRows(run, cap, rows)) {
    std::fputs("  It does not need checking pile punching in column and wall area!\n\n", f);
    return;
  }
  WriteReportLine(f, DaisTxtLine({{"Section No.", -12}, {"Type", 6}, {"θn", 8}, {"Comb", 8}, {"V(Vs)", 10}, {"βhs", 8}, {"α", 8},
                                 {"ft", 8}, {"b0(bw)", 10}, {"h0", 8}, {"λ", 8}, {"R/S", 8}, {"Result", 10}}));
  std::vector<std::string> skipped;
  for (const DaisShearRow& r : rows) {
    // The type text is converted to char for the report line. The temporary CStringA lives until
    // the end of this whole statement, so the pointer from GetString stays valid while the line is
    // built. A check that is not required gets a result column of 14 instead of 10, since its text
    // has 12 characters.
    WriteReportLine(f, DaisTxtLine({{ReportFormat("No.%d", r.no), -12}, {CStringA(CDaisSectBase::GetSecQType(r.type)).GetString(), 6},
                                   {DaisTxtNum("%.0f", r.theta), 8}, {DaisTxtComb(r.comb), 8}, {DaisTxtNum("%.1f", r.V), 10},
                                   {DaisTxtNum("%.2f", r.bhs), 8}, {DaisTxtNum("%.2f", r.alpha), 8}, {DaisTxtNum("%.2f", r.ft), 8},
                                   {DaisTxtNum("%.0f", r.b0), 10}, {DaisTxtNum("%.0f", r.h0), 8}, {DaisTxtNum("%.2f", r.lambda), 8},
                                   {r.required ? DaisTxtNum("%.2f", r.rs) : std::string("-"), 8},
                                   {r.required ? std::string(DaisEnVerdict(r.rs)) : std::string("Not required"), r.required ? 10 : 14}}));
    // As in the punching tables, the explanations wait until the rows are complete and then follow
    // indented by two blanks.
    if (!r.required) skipped.push_back(DaisShearNotRequiredNote(r, true));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// ---- local compression, soil bearing, pile capacity ----

void CDaisTxt_EN::WriteLocalCompressionLegend(FILE* f) {
  // The ratio is read in three bands: below 1.0 the model has to change, from 1.0 to 1.6 extra
  // bars are needed, above 1.6 the check passes. Example: a 400 by 400 mm column on a bottom area
  // of 1200 by 1200 mm has βl = sqrt(1440000/160000) = 3.
  DaisTxtBox(
      f, {"Following  output pile-cap local pressure results", "Code:  According to China code GB50010-2010 6.6.1",
          "Formula:  Fl <= 1.35 * βc * βl * fc * Aln", "           Please modify model when R/S<1.0.",
          "           Please add additional bar when 1.0<R/S<1.6.", "           It means save when R/S>1.6",
          "           βl = sqrt(Ab/Al)", "Member:    Z-* is column, W-* is wall, ZH-* is pile.",
          "Comb:      The maximum pressure reference the combination number", "Fl:        Pressure design value(kN)",
          "βc:       Concrete strength influence coefficient",
          "βl:       Strength coefficient of concrete of local compression",
          "fc:        Design Value of Axial Compressive Strength of Concrete(MPa)",
          "Aln:       Net area of local  pressure(mm*mm)", "Ab:        Bottom area of local  pressure(mm*mm)",
          "Al:        Area of local  pressure(mm*mm)", "R/S is equal 50.0. It means save."});
}

void CDaisTxt_EN::WriteLocalCompressionTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisCompressTableGB(run, f, cap, true); }

void CDaisTxt_EN::WriteSoilBearingLegend(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  // Type 0 leaves the whole legend out, without even a blank line.
  if (p.nDIJITYPE == 0) return;
  const int s = p.istander;
  // A value outside 0 to 5 has no text and yields just a blank line. This test also carries the
  // last branch of the chain below, which takes whatever is left and can only be 4 because of it.
  if (s < 0 || s > 5) {
    std::fputc('\n', f);
    return;
  }
  WriteReportLine(f, BoxBorder());
  // Uses the default width of BoxLine, as the borders use the default of BoxBorder, so both have
  // to be given a width together.
  const auto line = [f](const char* t) { WriteReportLine(f, BoxLine(t)); };
  // Standards 2 and 3 are the Shanghai ones, which work with a design value fd; the others use fa.
  // The flag switches the symbols in the list of terms further down so that they match the
  // formulas.
  const bool fd = s == 2 || s == 3;
  if (s == 0 || s == 5) {
    // Standards 0 and 5 share this text. Example for the formula: fak = 180, ηb = 0.3, ηd = 1.6,
    // both unit weights 18, b = 4 m and d = 2 m give 180 + 0.3*18*1 + 1.6*18*1.5 = 228.6 kPa.
    for (const char* t : {" Code:    According to China code GB50007-2011, 5.2.1.", "          According to China code GB50011-2010, 4.2.3.",
                          "Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa",
                          "          Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa",
                          "According to China code GB50007-2011,5.2.4.", "Formula: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)"})
      line(t);
  } else if (s == 1) {
    // This standard finds fa from the soil's strength coefficients, so the formula has no fak to
    // start from; the limits for average and maximum pressure are those of the first branch.
    for (const char* t : {"Code:    According to China code GB50007-2011, 5.2.1.", "         According to China code GB50011-2010, 4.2.3.",
                          "Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa",
                          "         Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa",
                          "According to China code GB50007-2011第5.2.5条确定", "Formula: fa = Mb*γ*b + Md*γm*d + Mc*Ck"})
      line(t);
  } else if (s == 2) {
    // Here fd is fk divided by a partial factor, without terms for width and depth. Standard 3
    // follows the same code but builds fd from strength terms, so the two differ mainly in their
    // last two lines.
    for (const char* t : {" Code:    According to Shanghai code DGJ08-11-2010, 5.2.1.", "           According to China code GB50011-2010, 4.2.3.",
                          "Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd",
                          "          Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2fd*ξa",
                          "According to Shanghai code DGJ08-11-2010, 5.2.2.", "Formula: fd = fk / γR"})
      line(t);
  } else if (s == 3) {
    for (const char* t : {"Code:    According to Shanghai code DGJ08-11-2010, 5.2.1.", "         According to China code GB50011-2010, 4.2.3.",
                          "Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd",
                          "         Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2*fd*ξa",
                          "According to Shanghai code DGJ08-11-2010, 5.2.3", "Formula: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d"})
      line(t);
  } else {
    // The depth term starts at 1.5 m here and at 0.5 m in the first branch: a depth of 2 m counts
    // as 0.5 m instead of 1.5 m.
    for (const char* t : {"Code:    According to Beijing code DBJ01-501-2009, 7.3.1.", "         According to China code GB50011-2010, 4.2.3.",
                          "Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa",
                          "         Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa",
                          "According to China code DBJ01-501-2009, 7.3.7", "Formula: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)"})
      line(t);
  }
  WriteReportLine(f, BoxBorder());
  // These titles carry their own stars and go straight to the file, not through the lambda. An
  // edited title is not padded and has to be fitted to the frame by hand.
  WriteReportLine(f, s == 0 || s == 5 ? "*  Average, maximum, minimum base pressure (kPa), and ratio of area of zero pressure area *"
                     : s == 1         ? "*  Average, maximum, minimum base pressure (kPa), and ratio of  zero pressure area *"
                                      : "*  Average, maximum, minimum base pressure (kPa), and ratio of zero pressure area*");
  if (s == 0 || s == 5) {
    for (const char* t : {"pk,avg:    Average value of base pressure (kPa)", "pk,max:    Maximum value of base pressure (kPa)",
                          "pk,min:    Minimum value of base pressure(kPa)", "fa:       Modified bearing capacity of foundation (kPa)",
                          "faE:      Modified seismic bearing capacity of foundation (kPa)"})
      line(t);
  } else {
    // Affects nothing but the blank before "(kPa)" in the next two texts. The wording differs
    // slightly between the standards, so a change to one variant has to be looked for in the
    // others as well.
    const bool tight = s == 3 || s == 4;
    line(tight ? "pk,avg:   Average value of base pressure(kPa)" : "pk,avg:   Average value of base pressure (kPa)");
    line(tight ? "pk,max:   Maximum value of base pressure(kPa)" : "pk,max:   Maximum value of base pressure (kPa)");
    line(s == 1 ? "pk,min:   Minimum value of base pressure (kPa)"
         : s == 4 ? "pk,min:   Minimum value of base pressure checking(kPa)"
                  : "pk,min:   Minimum value of base pressure(kPa)");
    // The inner choices are about spacing alone; the symbol depends on fd. Standard 3 can appear
    // only on the fd side and standard 4 only on the fa side.
    line(fd ? (s == 3 ? "fd:       Modified bearing capacity of foundation(kPa)" : "fd:       Modified bearing capacity of foundation (kPa)")
            : (s == 4 ? "fa:       Modified bearing capacity of foundation(kPa)" : "fa:       Modified bearing capacity of foundation (kPa)"));
    line(fd ? "fdE:      Modified seismic bearing capacity of foundation(kPa)" : "faE:      Modified seismic bearing capacity of foundation(kPa)");
  }
  // From here the legend is common to the standards again. These marks are the headings of the
  // verdict columns, and E marks the combinations for which the limits with ξa apply.
  line("AVG:      Average value of base pressure checking");
  line(s == 1 ? "MAX:      maximum value of base pressure checking" : "MAX:      Maximum value of base pressure checking");
  line("A0/A:     Zero pressure zone checking");
  line("E:        Seismic combination mark");
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}

void CDaisTxt_EN::WriteSoilBearingTable(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisBearingSection_EN(run, f, cap); }

void CDaisTxt_EN::WritePileCapacityLegend(const RunContext& run, FILE* f) {
  // With R = 1000 kN the limits are 1000 for the average and 1200 for the maximum pile force, and
  // 1250 and 1500 in a seismic combination. When the importance coefficient is used, it multiplies
  // the forces, not R.
  DaisTxtBox(
      f,
      {"Following  output pile cap reaction of pile force of average, maximum and minimum (kN)",
       "Code:  according to China code GB50007-2008 5.2.1",
       "Formula:  Non-seismic combination, Nk,avg <= R, Nk,max <= 1.2R",
       "          Seismic combination, Nk,avg <= 1.25R, Nk,max <= 1.5R", "E:         Mark of seismic combination",
       "Nk,avg:    Average pile reaction", "Nk,max:    Maximum pile reaction", "Nk,min:    Minimum pile reaction",
       "R:         Eigenvalue of vertical bearing capacity of pile", "AVG:       Average pile reaction checking",
       "MAX:       Maximum pile reaction checking",
       "PS: When consider pile importance coefficient, calculate by γ0*Nk,avg and γ0*Nk,max"},
      92);
}

namespace {

// Rows and verdicts of the Chinese table; the English words and headers.
void DaisEnPileCapTable(const RunContext& run, FILE* f, const CDais& cap, bool guangdong) {
  // The flag guangdong does two things: it picks this heading, and it is passed to
  // DaisPileCapRows, which applies the matching limits. Both verdicts arrive ready in okAvg and
  // okMax, so this function compares no forces itself.
  WriteReportLine(f, guangdong ? "Loadcomb No.    Nk,avg    Nk,max    Nk,min         R       AVG       MAX"
                               : "Comb      Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  bool several = false;
  for (const DaisPileCapRow& r : DaisPileCapRows(run, cap, guangdong)) {
    // A maxR of zero or more means that the pile with the largest force has an R of its own; a
    // negative one means there is none. One such row is enough to call for the note below.
    several = several || r.maxR >= 0.0;
    WriteReportLine(f, DaisTxtLine({{r.label, 6}, {DaisTxtNum("%.1f", r.avg), 10}, {DaisTxtNum("%.1f", r.max), 10},
                                   {DaisTxtNum("%.1f", r.min), 10}, {DaisPileCapR(r), 10}, {r.okAvg ? "OK" : "NO", 10},
                                   {r.okMax ? "OK" : "NO", 10}}));
  }
  // Printed once after the rows. It explains the two values that column R can show and adds the
  // capacities of the cap's piles.
  if (several)
    WriteReportLine(f, "Note: each pile against its own R (column R: the R of the group of Nk,avg / of the pile of Nk,max): " +
                           cap.PileCapacityList(run.model));
  std::fputc('\n', f);
}

}  // namespace

// Same table as WriteGdPileCapacityTable with the flag turned off; a change to columns or note in
// DaisEnPileCapTable reaches both.
void CDaisTxt_EN::WritePileCapacityTable(const RunContext& run, FILE* f, const CDais& cap) { DaisEnPileCapTable(run, f, cap, false); }

void CDaisTxt_EN::WriteGdPileCapacityLegend(FILE* f) {
  // This code knows three groups of limits, hence the extra mark W. With R = 1000 kN, average and
  // maximum may reach 1000 and 1100 under vertical load, 1200 and 1300 with wind, and 1250 and
  // 1500 with earthquake.
  DaisTxtBox(f, {"Output pile cap reaction of pile force of average, maximum and minimum(kN)",
                "Code: according to Guangdong code GBJ15-92-2013, 13.1.8", "Formula:  Vertical load combination, Nk,avg <= R, Nk,max <= 1.1R",
                "   Vertical load and wind load combination, Nk,avg <= 1.2R, Nk,max <= 1.3R",
                "   Vertical load and seismic combination, Nk,avg <= 1.25R, Nk,max <= 1.5R", "W:         Mark of wind combination",
                "E:         Mark of seismic combination", "Nk,avg:    Average pile reaction", "Nk,max:    Maximum pile reaction",
                "Nk,min:    Minimum pile reaction", "R:         Eigenvalue of vertical bearing capacity of pile",
                "AVG:       Average pile reaction checking", "MAX:       Maximum pile reaction checking"});
}

void CDaisTxt_EN::WriteGdPileCapacityTable(const RunContext& run, FILE* f, const CDais& cap) { DaisEnPileCapTable(run, f, cap, true); }

// ---- chapters of one cap ----

void CDaisTxt_EN::WriteCapChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps) { WriteDaisGbChapters(run, *this, f, cap, allCaps); }

// The order of the chapters is kept in the shared function. Passing *this lets it use the legends
// and tables of this class, so the English book follows the same sequence without a copy of it.
void CDaisTxt_EN::WriteCheckChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps) { WriteDaisGbCheckChapters(run, *this, f, cap, allCaps); }

// Writes the book of one cap to its own file: title and time, basic information, chapters, then
// the list of combinations that the tables refer to by number.
void CDaisTxt_EN::WriteReport(const RunContext& run, CDais& cap) {
  CString name;
  // The number in the name is the one printed as CT in item 1, so the cap with index 0 goes to
  // "QEL-F Platform1.out".
  name.Format(L"QEL-F Platform%d.out", ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1);
  CReportFile file;
  // Leaves before the progress display is created, so a file that cannot be opened produces
  // neither output nor a progress bar.
  if (!file.Open(name)) return;
  CReportProgress progress(true, ReportProgressRange(run.model));
  // The handle is borrowed from the CReportFile object, which keeps ownership. Do not close it
  // here, and do not write through it after CloseAndShow.
  FILE* f = file;
  WriteHeader(f);
  WriteBasicInfo(run, f, cap);
  WriteCapChapters(run, f, cap, false);
  WriteCombTableAppendix(run.model, f);
  // The progress ends before the finished report is shown.
  progress.Finish();
  file.CloseAndShow();
}

// Puts the caps of the model into one file, each with a banner and its body. The list of
// combinations comes once at the end, because it belongs to the model and is the same for the
// caps.
void CDaisTxt_EN::WriteAllReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F All Platforms.out")) return;
  FILE* f = file;
  WriteAllReportHeader(run, f);
  for (CDais* cap : run.model.m_aDais) {
    // The list may hold empty entries; they are passed over before the pointer is used.
    if (cap == nullptr) continue;
    WriteAllReportCapHeader(run, f, *cap);
    WriteCapBody(run, f, *cap);
  }
  WriteCombTableAppendix(run.model, f);
  file.CloseAndShow();
}
