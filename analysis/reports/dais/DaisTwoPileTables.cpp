// Bending, reinforcement and shear tables of the two-pile cap books, in the words of a language.
#include "reports/dais/DaisTwoPileTables.h"

#include <string>
#include <vector>

#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/dais/DaisReportRows.h"
#include "common/ReportText.h"

namespace {

// Takes one double, so the format must hold exactly one floating-point conversion.
std::string DaisTpTabF(const char* format, double v) { return ReportFormat(format, v); }
// Callers pass ++i, so numbering starts at "No.1". Their width is also the one the section title
// is padded to, which keeps the columns after it aligned.
std::string DaisTpTabNo(int i, int width) { return PadRight(ReportFormat("No.%d", i), width); }

}  // namespace

// The rows carry the values that differ per section, while b holds those shared by the whole beam
// (spans, ft, bar spacing), so the latter repeat on every line.
void WriteDaisTwoPileBeamTables(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t) {
  const std::vector<DaisTwoPileRow> rows = DaisTwoPileRows(run, cap);
  // Without rows, or with three or more, nothing at all is written, not even an empty line. The
  // other two writers have no upper limit on the row count.
  if (rows.empty() || rows.size() > 2) return;
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  WriteReportLine(f, DaisTpTabF("Ln=%.0f mm", b.Ln));
  WriteReportLine(f, DaisTpTabF("L0=%.0f mm", b.L0));
  WriteReportLine(f, DaisTpTabF("h=%.0f mm", b.h));
  WriteReportLine(f, DaisTpTabF("L0/h=%.1f", b.ratio));
  std::fputc('\n', f);
  std::string head = PadRight(t.section, t.beamWidth);
  // The loop variable t hides the texts parameter inside the loop, so t.section has to be read
  // before it.
  for (const char* t : {"θ", "M", "CombM", "b", "h0", "As"}) head += PadLeft(t, 8);
  WriteReportLine(f, head);
  int i = 0;
  // combM is a 0-based index and is printed 1-based: combM = 0 appears as "(1)".
  for (const DaisTwoPileRow& r : rows)
    WriteReportLine(f, DaisTpTabNo(++i, t.beamWidth) + PadLeft(DaisTpTabF("%.0f", r.theta), 8) + PadLeft(DaisTpTabF("%.1f", r.M), 8) +
                           PadLeft(ReportFormat("(%d)", r.combM + 1), 8) + PadLeft(DaisTpTabF("%.0f", r.b), 8) +
                           PadLeft(DaisTpTabF("%.0f", r.h0), 8) + PadLeft(DaisTpTabF("%.1f", r.Ascal), 8));
  std::fputc('\n', f);
  head = PadRight(t.section, t.beamWidth);
  for (const char* t : {"θ", "V", "CombV", "Vmax", "V>Vmax", "ft", "λ", "b", "h0"}) head += PadLeft(t, 8);
  // These titles and the cells appended under the same b.stirrups test in the row loop must stay
  // in step: two extra columns with stirrups, four without.
  if (b.stirrups)
    head += PadLeft("s", 8) + PadLeft("Asv", 8);
  else
    head += PadLeft("sh", 8) + PadLeft("sv", 8) + PadLeft("Ash", 8) + PadLeft("Asv", 8);
  WriteReportLine(f, head);
  // The shear table lists the same rows again, so its numbers restart and No.1 means the same
  // section in both tables.
  i = 0;
  for (const DaisTwoPileRow& r : rows) {
    // V is compared with Vmax unrounded and strictly: V = 500.04 against 500.00 prints 500.0 twice
    // with YES, while equal values give NO.
    std::string line = DaisTpTabNo(++i, t.beamWidth) + PadLeft(DaisTpTabF("%.0f", r.theta), 8) + PadLeft(DaisTpTabF("%.1f", r.V), 8) +
                       PadLeft(ReportFormat("(%d)", r.combV + 1), 8) + PadLeft(DaisTpTabF("%.1f", r.Vmax), 8) +
                       PadLeft(r.V > r.Vmax ? "YES" : "NO", 8) + PadLeft(DaisTpTabF("%.2f", b.ft), 8) +
                       PadLeft(DaisTpTabF("%.2f", r.lambda), 8) + PadLeft(DaisTpTabF("%.0f", r.b), 8) + PadLeft(DaisTpTabF("%.0f", r.h0), 8);
    // Without stirrups the single spacing b.s fills both the sh and the sv column.
    if (b.stirrups)
      line += PadLeft(DaisTpTabF("%.0f", b.s), 8) + PadLeft(DaisTpTabF("%.1f", r.Asvcal), 8);
    else
      line += PadLeft(DaisTpTabF("%.0f", b.s), 8) + PadLeft(DaisTpTabF("%.0f", b.s), 8) + PadLeft(DaisTpTabF("%.1f", r.Ashcal), 8) +
              PadLeft(DaisTpTabF("%.1f", r.Asvcal), 8);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}

// There is no guard on the rows here: without any, the titles and the governing areas are still
// written. The areas come from the cap's section object, not from the rows.
void WriteDaisTwoPileRebarTables(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  const std::vector<DaisTwoPileRow> rows = DaisTwoPileRows(run, cap);
  const auto cell = [](const char* format, double v, int w) { return PadLeft(ReportFormat(format, v), w); };
  WriteReportLine(f, PadRight(t.section, t.rebarWidth) + PadLeft("Ascal", 10) + PadLeft("Rsmin", 8) + PadLeft("b", 8) + PadLeft("h", 8) +
                         PadLeft("Asmin", 10) + PadLeft("As", 10) + PadLeft("Rs", 8));
  int i = 0;
  for (const DaisTwoPileRow& r : rows)
    WriteReportLine(f, DaisTpTabNo(++i, t.rebarWidth) + cell("%.0f", r.Ascal, 10) + cell("%.2f", r.Rsmin, 8) + cell("%.0f", r.b, 8) +
                           cell("%.0f", r.h, 8) + cell("%.0f", r.Asmin, 10) + cell("%.0f", r.As, 10) + cell("%.2f", r.Rs, 8));
  std::fputc('\n', f);
  // Reset once for both branches, as only one of the two web-bar tables is written.
  i = 0;
  if (b.stirrups) {
    WriteReportLine(f, PadRight(t.section, t.rebarWidth) + PadLeft("Asvcal", 10) + PadLeft("Rsvmin", 8) + PadLeft("Asvmin", 10) +
                           PadLeft("Asv", 10) + PadLeft("Rsv", 12));
    for (const DaisTwoPileRow& r : rows)
      WriteReportLine(f, DaisTpTabNo(++i, t.rebarWidth) + cell("%.0f", r.Asvcal, 10) + cell("%.2f", r.Rsvmin, 8) + cell("%.0f", r.Asvmin, 10) +
                             cell("%.0f", r.Asv, 10) + cell("%.2f", r.Rsv, 12));
  } else {
    WriteReportLine(f, PadRight(t.section, t.rebarWidth) + PadLeft("Ashcal", 10) + PadLeft("Asvcal", 10) + PadLeft("Rshmin", 8) +
                           PadLeft("Rsvmin", 8) + PadLeft("Ashmin", 10) + PadLeft("Asvmin", 10) + PadLeft("Ash", 10) +
                           PadLeft("Asv", 10) + PadLeft("Rsh", 8) + PadLeft("Rsv", 8));
    for (const DaisTwoPileRow& r : rows)
      WriteReportLine(f, DaisTpTabNo(++i, t.rebarWidth) + cell("%.0f", r.Ashcal, 10) + cell("%.0f", r.Asvcal, 10) + cell("%.2f", r.Rshmin, 8) +
                             cell("%.2f", r.Rsvmin, 8) + cell("%.0f", r.Ashmin, 10) + cell("%.0f", r.Asvmin, 10) +
                             cell("%.0f", r.Ash, 10) + cell("%.0f", r.Asv, 10) + cell("%.2f", r.Rsh, 8) + cell("%.2f", r.Rsv, 8));
  }
  std::fputc('\n', f);
  // cap.m_pSect must point to a section object, with or without rows.
  const CDaisSectBase& s = *cap.m_pSect;
  WriteReportLine(f, b.stirrups ? t.stirrupSummary : t.webSummary);
  WriteReportLine(f, DaisTpTabF("As=%.0f mm*mm", s.GetAs_TwoPile()));
  // The format comes from the language's texts, so the compiler can't check it against its
  // arguments: it must take two floating-point values, area first, then spacing. The cast
  // guarantees a double whatever type the getter returns. ashLine follows the same rule.
  WriteReportLine(f, ReportFormat(t.asvLine, static_cast<double>(s.GetAsv_TwoPile(run.model.m_pCalPara)), b.s));
  if (!b.stirrups) WriteReportLine(f, ReportFormat(t.ashLine, static_cast<double>(s.GetAsh_TwoPile(run.model.m_pCalPara)), b.s));
  std::fputc('\n', f);
}

// The set of columns depends on b.shearForm: 1, 2, or the last layout for any other value. Titles
// and cells are built separately, so a change to one layout has to be made in both places.
void WriteDaisTwoPileShearTable(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t) {
  const std::vector<DaisTwoPileShearRow> rows = DaisTwoPileShearRows(run, cap);
  // Returns before cap.m_pSect is used, so this case needs no section object.
  if (rows.empty()) {
    WriteReportLine(f, t.noShear);
    std::fputc('\n', f);
    return;
  }
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  const CDaisSectBase& s = *cap.m_pSect;
  struct Col {
    const char* title;
    int width;
  };
  // The widths here are repeated as literals in the row loop. After the section column they add up
  // to 58 for these seven, 34, 52 or 26 for the form, and 18 for the last two, so form 1 gives 58
  // + 34 + 18 = 110.
  std::vector<Col> cols = {{"θn", 8}, {"Comb", 8}, {"V", 10}, {"λ", 8}, {"ft", 8}, {"b", 8}, {"h0", 8}};
  if (b.shearForm == 1)
    cols.insert(cols.end(), {{"L0/h", 8}, {"fyv", 8}, {"Asv", 10}, {"sh", 8}});
  else if (b.shearForm == 2)
    cols.insert(cols.end(), {{"fyv", 8}, {"Asv", 10}, {"sh", 8}, {"fyh", 8}, {"Ash", 10}, {"sv", 8}});
  else
    cols.insert(cols.end(), {{"fy", 8}, {"Asv", 10}, {"s", 8}});
  cols.insert(cols.end(), {{"R/S", 8}, {t.result, 10}});
  std::string head = PadRight(t.section, t.shearWidth);
  for (const Col& c : cols) head += PadLeft(c.title, c.width);
  WriteReportLine(f, head);
  int i = 0;
  for (const DaisTwoPileShearRow& r : rows) {
    // The number is padded inside the brackets: comb 0 prints "( 1)" and comb 11 prints "(12)".
    std::string line = DaisTpTabNo(++i, t.shearWidth) + PadLeft(DaisTpTabF("%.0f", r.theta), 8) + PadLeft(ReportFormat("(%2d)", r.comb + 1), 8) +
                       PadLeft(DaisTpTabF("%.1f", r.V), 10) + PadLeft(DaisTpTabF("%.2f", r.lambda), 8) + PadLeft(DaisTpTabF("%.2f", b.ft), 8) +
                       PadLeft(DaisTpTabF("%.0f", r.b), 8) + PadLeft(DaisTpTabF("%.0f", r.h0), 8);
    // One strength and one spacing serve both bar directions: in form 2 they fill fyv and fyh, sh
    // and sv.
    const std::string fy = PadLeft(DaisTpTabF("%.0f", b.fyv), 8), sp = PadLeft(DaisTpTabF("%.0f", b.s), 8);
    // These areas belong to the whole cap, so every row shows the same values; ash is printed in
    // form 2 only.
    const std::string asv = PadLeft(DaisTpTabF("%.0f", s.GetAsv_TwoPile(run.model.m_pCalPara)), 10),
                      ash = PadLeft(DaisTpTabF("%.0f", s.GetAsh_TwoPile(run.model.m_pCalPara)), 10);
    if (b.shearForm == 1)
      line += PadLeft(DaisTpTabF("%.2f", r.L0h), 8) + fy + asv + sp;
    else if (b.shearForm == 2)
      line += fy + asv + sp + fy + ash + sp;
    else
      line += fy + asv + sp;
    // The verdict is taken from the unrounded ratio, not from the two decimals printed beside it.
    line += PadLeft(DaisTpTabF("%.2f", r.rs), 8) + PadLeft(DaisCheckOk(r.rs) ? t.ok : t.fail, 10);
    WriteReportLine(f, line);
  }
  std::fputc('\n', f);
}
