// Punching and column-face shear sections of the raft reports: the check of every single column and
// single wall standing on the reported raft, run again and printed from the punching workspace.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/ScratchPools.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"

namespace {

// Runs the punching or face-shear check again for the bodies standing on one raft and prints the
// governing results as fixed-width text tables, with boxed legends in Chinese or English. The
// report methods at the end pass a style and a shear flag to RaftPunchTable or RaftPilePunchTable,
// which hand row callbacks to RaftPunchRecords. For each accepted body that pass clears the shared
// workspace and scratch pools, runs CalcuPunch and gives the governing record to the callback. The
// callback copies values into PunchRowValues, a cell builder formats them for the code in use, and
// PunchLine pads them into text. Rows are collected in PunchList and written only after the whole
// pass, while the legends are constant texts that need no check.
constexpr int kPunchRaftSlot = 4;

// Label column: heading, width and the verdict words of the style.
struct PunchLabelCols {
  const char* label;
  int width;
  // Doubles as the language mark: PunchLine and AddRaftBodyRow compare this word with the Chinese
  // one to choose between Chinese and English texts. A change to the Chinese word here must be
  // made in both comparisons too.
  const char* pass;
  const char* fail;
};

// The default branch serves the three Chinese styles, which share one label column. A new English
// style needs its own case, otherwise its verdicts, skip reasons and heading come out in Chinese.
PunchLabelCols PunchLabelsOf(RaftPunchStyle s) {
  switch (s) {
    case RaftPunchStyle::kGBEn: return {"Col/wall No.", 12, "OK", "NO"};
    case RaftPunchStyle::kEC2En: return {"Element No.", 12, "OK", "NO"};
    case RaftPunchStyle::kACIEn: return {"Column/wall No.", 15, "YES", "NO"};
    default: return {"柱墙号", 6, "满足", "不满足"};
  }
}

// One cell: the value formatted, then right-aligned in width columns (left-aligned when width < 0).
struct PunchCell {
  // Kept as a bare pointer, so it must be a string literal or other text that outlives the cell.
  const char* heading;
  int width;
  std::string value;
};

// The sign of the width carries the alignment, so one number per column is enough: 8 pads on the
// left for numbers, and -12 pads on the right to 12 columns, as PunchLine asks for the label.
std::string PunchPad(const std::string& text, int width) {
  return width < 0 ? PadRight(text, -width) : PadLeft(text, width);
}

std::string PunchNum(const char* format, double v) { return ReportFormat(format, v); }

// The rows of one table and their heading.
struct PunchList {
  // Stays empty until AddPunchRow adds the first row, and is then built from that row's cells.
  std::string heading;
  std::vector<std::string> rows;
  std::vector<std::string> notes;  ///< why a row was not checked, after the rows
};

// An empty list gives -1. Callers add 1 to turn the zero-based index into the printed number, so a
// body without members is labelled 0, for example "Z-0".
int FirstPunchId(const CIntArray& list) { return list.GetSize() > 0 ? list[0] : -1; }

// Bearing ids from 0 to 9999 are indices into the model's raft array; larger ones stand for other
// kinds of support, as PilePunchCover shows. The raft is matched by address, so callers must pass
// the object the model holds: a copy of it would match no body and the tables would stay empty.
bool PunchBodyOnRaft(const CBaseModel& model, const CPunchMember& b, const CRaft& raft) {
  const CBaseModel* m = &model;
  if (b.m_nBearId < 0 || b.m_nBearId > 9999 || b.m_nBearId >= m->m_aRaft.GetSize()) return false;
  return m->m_aRaft[b.m_nBearId] == &raft;
}

// Number of critical-section sides the check left out as lying on a free slab edge.
int PunchFreeSides(const CPunchWorkspace& w) {
  // Without the side marks no side counts as free, which RaftPunchAciAlphaS then treats by its
  // rule for zero free sides.
  if (w.pSectSideOff == nullptr) return 0;
  int n = 0;
  // The sides are numbered from 1, and the second bound keeps the index inside the fixed buffer
  // whatever the section's count says.
  for (int j = 1; j <= w.nSectCount && j < kPunchBufSize; ++j)
    if (w.pSectSideOff[j] == 1) ++n;
  return n;
}

// Values of the governing record and the workspace that the tables print.
struct PunchRowValues {
  // A snapshot of one body's results. The workspace is cleared before the next body, so everything
  // a row needs is copied here or formatted before the callback returns.
  std::string label;
  // Zero-based; the cells print it plus one, so combination 0 shows as "( 1)".
  int comb = -1;
  // Forces and moments print as kN and kN-m without conversion. The ratio starts at 50, the value
  // PunchSkipReason takes as the sign that no real check governed.
  double F = 0.0, Mx = 0.0, My = 0.0, cabX = 0.0, cabY = 0.0, rs = 50.0;
  // Two pairs of sides serve different factors: a1 and a2 give the side ratio βs or β, while c1
  // and c2 give the share of the moment carried by shear. The lengths are in mm and the inertias
  // in mm4, scaled to m4 when printed.
  double u = 0.0, h0 = 0.0, beta0 = 0.7, a1 = 0.0, a2 = 0.0, c1 = 0.0, c2 = 0.0, Ix = 0.0, Iy = 0.0;
  double gammaVx = 0.0, gammaVy = 0.0;  // ACI 318M-14 8.4.4.2.2, as the check took them (8.4.2.3.4)
  // These two flags choose the table and its columns in AddRaftBodyRow; for EC2 the pile flag only
  // changes which distance is printed as a.
  bool moment = true, pile = false;
  int freeSides = 0;
  std::string skipped;  ///< why nothing was checked (no ratio printed); empty when checked
};

// ft of the punched slab; the raft concrete when the body's grade gives none.
double RaftPunchFt(const RunContext& run, const CPunchMember& body) {
  // A strength below 1e-6 counts as no grade set. The test is on the strength and not on the
  // grade, so a grade the strength lookup gives zero for also falls back to the raft's concrete.
  const double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  return std::fabs(ft) < 1e-6 ? GetConcreteFt(run.para.nBetonLevel[kPunchRaftSlot]) : ft;
}

std::vector<PunchCell> GbMomentCells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body) {
  // The factors βs, βhp, αsx and αsy are worked out again here from the workspace's dimensions,
  // whereas R/S is taken from the record. A change to one of these formulas alters the printed
  // factor but not the printed ratio.
  const double betaS = RaftPunchBetaS(v.a1, v.a2);
  // The size factor depends on the full slab thickness and not on h0, so the cover is added back
  // first. Which face's cover applies depends on whether the body measures its depth from the top:
  // 0 asks for the cover with argument 1, anything else with argument 0.
  const double betaHp =
      CalcuBetaHp_GB50010(v.h0 + body.GetSlabCover(run.model, body.IsDepthFromTop(run.model) == 0 ? 1 : 0));
  const double ft = RaftPunchFt(run, body);
  // The y share is the same function with the sides swapped. With c1 = 800 and c2 = 200, αsx = 1 -
  // 1/(1 + 2/3*2) = 0.57 and αsy = 1 - 1/(1 + 2/3*0.5) = 0.25.
  const auto ax = [&](double a, double b) { return RaftPunchMomentShare(a, b); };
  // R/S must stay the last cell, because PunchLine replaces the last one with "-" when the body
  // was not checked. The factor 1e-12 turns mm4 into m4, so 2.5e11 prints as 0.2500.
  return {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
          {"Fl", 8, PunchNum("%.1f", v.F)},
          {"Munb,x", 8, PunchNum("%.1f", v.Mx)},
          {"Munb,y", 8, PunchNum("%.1f", v.My)},
          {"um", 8, PunchNum("%.0f", v.u)},
          {"h0", 6, PunchNum("%.0f", v.h0)},
          {"αsx", 6, PunchNum("%.2f", ax(v.c1, v.c2))},
          {"αsy", 6, PunchNum("%.2f", ax(v.c2, v.c1))},
          {"cABx", 8, PunchNum("%.0f", v.cabX)},
          {"cABy", 8, PunchNum("%.0f", v.cabY)},
          {"Isx", 8, PunchNum("%.4f", v.Ix * 1e-12)},
          {"Isy", 8, PunchNum("%.4f", v.Iy * 1e-12)},
          {"βs", 6, PunchNum("%.2f", betaS)},
          {"βhp", 6, PunchNum("%.2f", betaHp)},
          {"ft", 6, PunchNum("%.2f", ft)},
          {"RS", 6, PunchNum("%.2f", v.rs)}};
}

// Columns of the formula Fl <= βhp*β0*um*ft*h0, which has no moment terms. Used for columns and
// walls whose workspace is marked as a piled raft, not for the piles themselves, whose cells
// AddRaftPileRow builds.
std::vector<PunchCell> GbPileCells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body) {
  // As in GbMomentCells, h0 plus cover gives back the slab thickness that βhp is based on.
  const double betaHp =
      CalcuBetaHp_GB50010(v.h0 + body.GetSlabCover(run.model, body.IsDepthFromTop(run.model) == 0 ? 1 : 0));
  const double ft = RaftPunchFt(run, body);
  return {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
          {"FL", 8, PunchNum("%.1f", v.F)},
          {"βhp", 8, PunchNum("%.2f", betaHp)},
          {"β0", 8, PunchNum("%.2f", v.beta0)},
          {"um", 8, PunchNum("%.0f", v.u)},
          {"ft", 8, PunchNum("%.2f", ft)},
          {"h0", 8, PunchNum("%.0f", v.h0)},
          {"R/S", 8, PunchNum("%.2f", v.rs)}};
}

// EC2 cells of a column or wall (the face shear drops k, ρ1 and a, and heads VEd and u0) or of a pile (k
// and ρ1 always; a is the largest distance of its directions).
std::vector<PunchCell> Ec2Cells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body,
                                CPunchWorkspace& w, const PunchSectRec& rec, bool shear, bool pile) {
  // Stays 1.00 when the force is practically zero, since the increase for moments is taken
  // relative to that force.
  double beta = 1.0;
  // Uses the magnitude of the force, so an uplift gives the same β as a downward load of equal
  // size, while the force column keeps the sign of the record.
  if (std::fabs(v.F) >= 1e-6)
    CalcuPunchBeta_EC2(body.GetBetaPosType_EC2(RaftPunchInput(run, w)), rec, w, &beta, std::fabs(v.F));
  const double fck = body.GetConcreteStrength(run.model);
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, body.GetSteelGrade(run.model), &fyk, &fykc);
  // The English and Chinese EC2 tables share these headings. Only the shear at a column or wall
  // face is renamed; the pile-face shear keeps VEd2 and Pcr although its perimeter is that of the
  // pile.
  const bool faceHeads = shear && !pile;
  std::vector<PunchCell> cells = {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
                                  {faceHeads ? "VEd" : "VEd2", 8, PunchNum("%.1f", v.F)},
                                  {"MEd,x", 8, PunchNum("%.1f", v.Mx)},
                                  {"MEd,y", 8, PunchNum("%.1f", v.My)},
                                  {faceHeads ? "u0" : "Pcr", 8, PunchNum("%.0f", v.u)},
                                  {"d", 6, PunchNum("%.0f", v.h0)},
                                  {"β", 6, PunchNum("%.2f", beta)}};
  // The choice of columns rests on shear and pile alone, which are fixed for a whole table. It
  // must not come to depend on a single body, because the heading is built once from the first
  // row.
  if (!shear || pile) {
    cells.push_back({"k", 6, PunchNum("%.2f", RaftPunchEc2K(v.h0))});
    cells.push_back({"ρ1", 8, PunchNum("%.4f", RaftPunchEc2Rho1(fck, fyk))});
  }
  cells.push_back({"fck", 6, PunchNum("%.1f", fck)});
  if (!shear) {
    // At a = 2d the factor 2d/a in the resistance is 1, so this is the distance at which nothing
    // is raised. With h0 = 500 the column prints 1000.
    double a = 2.0 * v.h0;
    if (pile) {
      a = 0.0;
      // Entries 1 to 4 hold the distances of the four directions, and entry 0 holds a value of its
      // own that the next branch reads. The loop must therefore start at 1.
      for (int d = 1; d <= 4; ++d) a = std::max(a, w.dDirA[d]);
    } else if (v.pile) {
      a = w.dDirA[0];  // a column among piles: the distance that raised its resistance
    }
    cells.push_back({"a", 6, PunchNum("%.0f", a)});
  }
  // Last on purpose, after the optional columns, so that PunchLine finds the ratio whichever of
  // them were added.
  cells.push_back({"R/S", 6, PunchNum("%.2f", v.rs)});
  return cells;
}

// The Chinese table has one column more, αs, and heads the side ratio β where the English one
// heads it βs. The flag is constant within a table, so rows and heading keep the same number of
// cells.
std::vector<PunchCell> AciCells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body,
                                bool chinese) {
  const double fc = body.GetConcreteStrength(run.model);
  std::vector<PunchCell> cells = {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
                                  {"VEd2", 8, PunchNum("%.1f", v.F)},
                                  {"Msc,x", 8, PunchNum("%.1f", v.Mx)},
                                  {"Msc,y", 8, PunchNum("%.1f", v.My)},
                                  {"Pcr", 8, PunchNum("%.0f", v.u)},
                                  {"d", 6, PunchNum("%.0f", v.h0)},
                                  {"γvx", 6, PunchNum("%.2f", v.gammaVx)},
                                  {"γvy", 6, PunchNum("%.2f", v.gammaVy)},
                                  {"cABx", 8, PunchNum("%.0f", v.cabX)},
                                  {"cABy", 8, PunchNum("%.0f", v.cabY)},
                                  {"Jcx", 8, PunchNum("%.4f", v.Ix * 1e-12)},
                                  {"Jcy", 8, PunchNum("%.4f", v.Iy * 1e-12)}};
  // αs follows from the number of sides the check left out at free edges, and so reflects the
  // section as it was cut and not a stored column type.
  if (chinese) cells.push_back({"αs", 6, PunchNum("%.0f", RaftPunchAciAlphaS(v.freeSides))});
  cells.push_back({chinese ? "β" : "βs", 6, PunchNum("%.2f", RaftPunchAciBeta(v.a1, v.a2))});
  cells.push_back({"fc'", 6, PunchNum("%.1f", fc)});
  cells.push_back({"RS", 6, PunchNum("%.2f", v.rs)});
  return cells;
}

// Second Chinese ACI table (bodies checked without the unbalanced moment: piles in the critical region,
// walls without the moment option): the first table's columns less the moment terms.
std::vector<PunchCell> AciPlainCells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body) {
  // Leaves out Msc, γv, cAB and Jc, because the moment took no part in the ratio and printing them
  // would suggest that it did.
  return {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
          {"VEd2", 8, PunchNum("%.1f", v.F)},
          {"Pcr", 8, PunchNum("%.0f", v.u)},
          {"d", 6, PunchNum("%.0f", v.h0)},
          {"αs", 6, PunchNum("%.0f", RaftPunchAciAlphaS(v.freeSides))},
          {"β", 6, PunchNum("%.2f", RaftPunchAciBeta(v.a1, v.a2))},
          {"fc'", 6, PunchNum("%.1f", body.GetConcreteStrength(run.model))},
          {"RS", 6, PunchNum("%.2f", v.rs)}};
}

// Block 2 of the English ACI table (piles in the critical region): each heading over its own value.
std::vector<PunchCell> AciPileCells(const RunContext& run, const PunchRowValues& v, const CPunchMember& body) {
  // Differs from AciPlainCells in showing β0 and leaving out αs, so the two builders must not feed
  // the same list.
  const double fc = body.GetConcreteStrength(run.model);
  return {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
          {"VEd2", 8, PunchNum("%.1f", v.F)},
          {"β0", 8, PunchNum("%.2f", v.beta0)},
          {"Pcr", 8, PunchNum("%.0f", v.u)},
          {"d", 6, PunchNum("%.0f", v.h0)},
          {"βs", 6, PunchNum("%.2f", RaftPunchAciBeta(v.a1, v.a2))},
          {"fc'", 6, PunchNum("%.1f", fc)},
          {"RS", 6, PunchNum("%.2f", v.rs)}};
}

// A row (or the heading); a row not checked prints "-" for its ratio (the last cell) and says so.
std::string PunchLine(const PunchLabelCols& lc, const std::string& label, const std::vector<PunchCell>& cells,
                      double rs, bool heading, bool skipped = false) {
  // The label is the only left-aligned column, hence the negated width. The heading goes through
  // the same padding as the rows, which keeps the columns aligned.
  std::string line = PunchPad(heading ? std::string(lc.label) : label, -lc.width);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const PunchCell& c = cells[k];
    // Only the ratio is blanked in a skipped row; force, perimeter and depth still print as the
    // workspace holds them.
    const bool ratio = skipped && k + 1 == cells.size();
    const std::string text = heading ? std::string(c.heading) : ratio ? std::string("-") : c.value;
    // A value as wide as its column keeps a blank before it, so that two numbers never run together.
    line += DisplayWidth(text) >= std::abs(c.width) ? " " + text : PunchPad(text, c.width);
  }
  const bool english = std::string(lc.pass) != "满足";
  // The limit 0.995 agrees with the two printed decimals: 0.996 shows as 1.00 and passes, 0.994
  // shows as 0.99 and fails. With a limit of 1.0 a row could read 1.00 and still be marked as
  // failing.
  const std::string verdict = heading      ? (english ? "Result" : "验算结果")
                              : skipped    ? PunchNotRequired(english)
                              : rs < 0.995 ? lc.fail
                                           : lc.pass;
  // "Not required" is itself 12 columns wide, so it gets 14 to stay apart from the "-" before it.
  // The shorter verdicts fit into 12.
  return line + PunchPad(verdict, skipped && english ? 14 : 12);
}

void AddPunchRow(PunchList& list, const PunchLabelCols& lc, const PunchRowValues& v,
                 const std::vector<PunchCell>& cells) {
  // The first row's cells supply the headings and widths for the whole list. All rows of one list
  // must therefore come from the same builder with the same flags, or the later rows would stand
  // under wrong headings.
  if (list.heading.empty()) list.heading = PunchLine(lc, "", cells, 0.0, true);
  list.rows.push_back(PunchLine(lc, v.label, cells, v.rs, false, !v.skipped.empty()));
  // The note repeats the label because all notes follow after the last row, away from the row they
  // explain.
  if (!v.skipped.empty()) list.notes.push_back(v.label + ": " + v.skipped);
}

// Runs again the check of every body on the raft that take accepts, on a workspace of the pass (the edge
// offsets cleared before each one under ACI); row gets the body, the workspace and the governing record.
// False when the model has no bodies.
template <class Take, class Row>
bool RaftPunchRecords(const RunContext& run, const CRaft& raft, bool shear, bool aci, Take take, Row row) {
  // Answers false only when the model has no bodies. If there are bodies but none qualifies, it
  // still answers true and the caller writes its empty lists, which print nothing.
  CBaseModel* m = &run.model;
  if (m == nullptr || m->m_aPunchMember.GetSize() == 0) return false;
  // One workspace serves the whole pass, so the record and workspace given to row are only valid
  // during that call. A callback that kept a reference would see the next body's values.
  PunchWorkspaceOwner own;
  // Cleared once per pass, unlike the pools in ResetRaftPunchScratch, which are cleared before
  // each body.
  ResetZivScratchPools(m);
  for (CPunchMember* body : m->m_aPunchMember) {
    // Comes before the filter, so progress advances once per entry of the body array, whether or
    // not that entry is checked.
    CReportProgress::Step();
    // The null test has to come first, since take dereferences the body. Testing take before the
    // raft lookup also skips unwanted kinds cheaply.
    if (body == nullptr || !take(*body) || !PunchBodyOnRaft(run.model, *body, raft)) continue;
    // Must precede CalcuPunch for each body, as the workspace and the pools outlive a single check
    // and would otherwise still hold the previous body's section and query results.
    ResetRaftPunchScratch(run.model, own.ws);
    if (aci) ResetEdgeOffsetPool();
    // The selector is a number: 0 asks for the direct shear at the face and -1 for the punching
    // check.
    body->CalcuPunch(RaftPunchInput(run, own.ws), shear ? 0.0 : -1.0);
    // A negative index means the check left no record, and the body then gets no row at all. A
    // body that was skipped with a record does get a row, together with a reason.
    const int k = FindMinPunchRatio(own.ws);
    if (k >= 0) row(*body, own.ws, own.ws.pSectRec[k]);
  }
  return true;
}

// Each list that holds rows: heading, rows and an empty line.
void WritePunchLists(FILE* f, std::initializer_list<const PunchList*> lists) {
  for (const PunchList* list : lists) {
    // An empty list prints neither a heading nor a blank line, so a raft without piles in the
    // critical regions shows a single table.
    if (list->rows.empty()) continue;
    WriteReportLine(f, list->heading);
    for (const std::string& r : list->rows) WriteReportLine(f, r);
    for (const std::string& n : list->notes) WriteReportLine(f, "  " + n);
    std::fputs("\n", f);
  }
}

// Label of a body in the tables: its first column or wall, or the footing, cap or thickened area.
std::string RaftPunchBodyLabel(const CPunchMember& body) {
  // Single walls and both limb groups take the number of their first wall. If the wall list is
  // empty they leave the switch and are labelled by their first column instead.
  switch (body.m_nKind) {
    case kPunchDuji: return ReportFormat("DJ-%d", FirstPunchId(body.m_aDuji) + 1);
    case kPunchDais: return ReportFormat("CT-%d", FirstPunchId(body.m_aDais) + 1);
    case kPunchThickArea: return ReportFormat("JH-%d", FirstPunchId(body.m_aRaft) + 1);
    case kPunchWall:
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup:
      if (body.m_aWall.GetSize() > 0) return ReportFormat("W-%d", FirstPunchId(body.m_aWall) + 1);
      break;
    default: break;
  }
  return ReportFormat("Z-%d", FirstPunchId(body.m_aColumn) + 1);
}

// Row of a column, wall or other body (not a pile) into the first list, or the second where the style
// parts them.
void AddRaftBodyRow(const RunContext& run, PunchList& first, PunchList& second, const CPunchMember& body,
                    CPunchWorkspace& w, const PunchSectRec& rec, RaftPunchStyle style, bool shear) {
  // The style settles language and code together: it picks the label words here, decides whether
  // γv is needed and selects the cell builder below.
  const PunchLabelCols lc = PunchLabelsOf(style);
  PunchRowValues v;
  v.label = RaftPunchBodyLabel(body);
  v.comb = rec.nComb, v.F = rec.dFl, v.Mx = rec.dMunbX, v.My = rec.dMunbY;
  v.cabX = rec.dCabX, v.cabY = rec.dCabY, v.rs = rec.dRatio;
  // dBc and dHc go to a1 and a2 for the side ratio, dC1 and dC2 to c1 and c2 for the moment share.
  // Swapping the pairs would still compile and would quietly change the printed factors.
  v.u = w.dUm, v.h0 = w.dH0, v.beta0 = w.dBeta0, v.a1 = w.dBc, v.a2 = w.dHc, v.c1 = w.dC1, v.c2 = w.dC2;
  v.Ix = w.dIsx, v.Iy = w.dIsy, v.moment = w.bUnbalMoment != 0, v.pile = w.bPileRaft != 0;
  v.freeSides = PunchFreeSides(w);
  // Has to follow the check that filled the workspace, since the reason is read from its skip
  // code. A non-empty text makes AddPunchRow print "-" instead of the ratio and add a note.
  v.skipped = PunchSkipReason(run.model, w, rec, std::string(lc.pass) != "满足");
  // Only the ACI tables print γv; under the other codes both values stay 0 and no builder reads
  // them.
  if (style == RaftPunchStyle::kACI || style == RaftPunchStyle::kACIEn)
    body.CalcuGammaV_ACI318(RaftPunchInput(run, w), w, rec, &v.gammaVx, &v.gammaVy);
  switch (style) {
    case RaftPunchStyle::kGB:
    case RaftPunchStyle::kGBEn:
      // The Chinese codes split by the pile flag alone: the two tables belong to two different
      // formulas, with and without the unbalanced moment.
      if (v.pile)
        AddPunchRow(second, lc, v, GbPileCells(run, v, body));
      else
        AddPunchRow(first, lc, v, GbMomentCells(run, v, body));
      break;
    case RaftPunchStyle::kEC2:
    case RaftPunchStyle::kEC2En:
      // Everything goes into one list under EC2, so the second stays empty and is not printed.
      AddPunchRow(first, lc, v, Ec2Cells(run, v, body, w, rec, shear, false));
      break;
    case RaftPunchStyle::kACI:
      // The Chinese ACI table splits by whether the moment took part, whatever the reason it was
      // left out.
      if (v.moment)
        AddPunchRow(first, lc, v, AciCells(run, v, body, true));
      else
        AddPunchRow(second, lc, v, AciPlainCells(run, v, body));
      break;
    case RaftPunchStyle::kACIEn:
      // The English ACI table needs both conditions. A wall checked without the moment and without
      // piles nearby therefore stays in the first table with its moment columns, where the Chinese
      // style would move it to the second.
      if (v.pile && !v.moment)
        AddPunchRow(second, lc, v, AciPileCells(run, v, body));
      else
        AddPunchRow(first, lc, v, AciCells(run, v, body, false));
      break;
  }
}

// Rows of single columns and walls on the raft.
void RaftPunchTable(const RunContext& run, FILE* f, const CRaft& raft, RaftPunchStyle style, bool shear) {
  // Tested before the pass, so that without an output file no check is run and progress does not
  // advance.
  if (f == nullptr) return;
  const bool aci = style == RaftPunchStyle::kACI || style == RaftPunchStyle::kACIEn;
  PunchList first, second;
  // Accepts each kind, and the limit to single columns and walls is applied in row. Bodies of
  // other kinds on the raft are thus checked too, but leave no row.
  const auto take = [](const CPunchMember&) { return true; };
  const auto row = [&](const CPunchMember& body, CPunchWorkspace& w, const PunchSectRec& rec) {
    if (body.m_nKind == kPunchColumn || body.m_nKind == kPunchWall)
      AddRaftBodyRow(run, first, second, body, w, rec, style, shear);
  };
  // Nothing is printed before this pass has finished, which lets rows be sorted into two tables
  // while the bodies come in model order.
  if (!RaftPunchRecords(run, raft, shear, aci, take, row)) return;
  WritePunchLists(f, {&first, &second});
  // The extra blank line is written even if both lists were empty, as long as the model has
  // bodies.
  if (style == RaftPunchStyle::kGBEn) std::fputs("\n", f);
}

// Cover + 10 of the face a pile punches, by the body's second bearing id (else its bearing id): raft top
// face, pile cap or isolated footing; -1 for any other id (the height is h0 alone).
int PilePunchCover(const RunContext& run, const CPunchMember& body) {
  // The secondary bearing id takes precedence, and -1 means there is none. This puts a pile under
  // a cap or footing within the raft on the cover of that part and not on the raft's.
  const CCalPara& p = run.para;
  const int id = body.m_nBearSubId != -1 ? body.m_nBearSubId : body.m_nBearId;
  // A negative top cover means it was not given, and the raft's general cover is used. With
  // nBHC_Top = -1 and a raft cover of 40 the result is 50, so h0 = 950 leads back to a thickness
  // of 1000.
  if (id >= 0 && id <= 9999) return (p.nBHC_Top < 0 ? p.nBHC[kPunchRaftSlot] : p.nBHC_Top) + 10;
  if (id >= 10000 && id <= 19999) return p.nBHC[1] + 10;
  if (id >= 20000 && id <= 29999) return p.nBHC[0] + 10;
  return -1;
}

// Row of a single pile punching the slab (and the pile-face shear under EC2), labelled by its number.
void AddRaftPileRow(const RunContext& run, PunchList& list, const CPunchMember& body, CPunchWorkspace& w,
                    const PunchSectRec& rec, RaftPunchStyle style, bool shear) {
  // Lists the English styles for which pile tables are printed. With any other style the labels
  // and skip reasons are Chinese.
  const bool english = style == RaftPunchStyle::kGBEn || style == RaftPunchStyle::kEC2En;
  const PunchLabelCols lc = english ? PunchLabelCols{"Pile No.", 8, "OK", "NO"} : PunchLabelCols{"桩编号", 6, "满足", "不满足"};
  PunchRowValues v;
  // The plain pile number without a prefix, one higher than the index in the model.
  v.label = ReportFormat("%d", FirstPunchId(body.m_aPile) + 1);
  v.comb = rec.nComb, v.F = rec.dFl, v.Mx = rec.dMunbX, v.My = rec.dMunbY, v.rs = rec.dRatio;
  v.u = w.dUm, v.h0 = w.dH0, v.beta0 = w.dBeta0;
  v.skipped = PunchSkipReason(run.model, w, rec, english);
  // The EC2 row shares its builder with columns and walls; the final argument marks it as a pile,
  // which keeps k and ρ1 and takes a from the four directions. The cover and βhp below belong to
  // the Chinese formula and are not needed.
  if (style == RaftPunchStyle::kEC2 || style == RaftPunchStyle::kEC2En) {
    AddPunchRow(list, lc, v, Ec2Cells(run, v, body, w, rec, shear, true));
    return;
  }
  const int cover = PilePunchCover(run, body);
  // A cover of -1 means the bearing was not recognised. It must not be added as a number, so βhp
  // is then based on h0 alone.
  const double betaHp = CalcuBetaHp_GB50010(cover < 0 ? v.h0 : v.h0 + cover);
  // The heading β stands over the workspace's β0, which the legend describes as the average of the
  // directions' factors weighted by their perimeters.
  AddPunchRow(list, lc, v,
              {{"Comb", 6, ReportFormat("(%2d)", v.comb + 1)},
               {"Nl", 8, PunchNum("%.1f", v.F)},
               {"um", 8, PunchNum("%.0f", v.u)},
               {"β", 8, PunchNum("%.2f", v.beta0)},
               {"βhp", 6, PunchNum("%.2f", betaHp)},
               {"ft", 6, PunchNum("%.2f", RaftPunchFt(run, body))},
               {"h0", 6, PunchNum("%.0f", v.h0)},
               {"R/S", 6, PunchNum("%.2f", v.rs)}});
}

// Single-pile punching of the raft (and the pile-face shear under EC2): one list, rows labelled by number.
void RaftPilePunchTable(const RunContext& run, FILE* f, const CRaft& raft, RaftPunchStyle style, bool shear) {
  if (f == nullptr) return;
  PunchList list;
  // Filters before the check, so only piles are run again here, unlike in RaftPunchTable.
  const auto take = [](const CPunchMember& body) { return body.m_nKind == kPunchPile; };
  const auto row = [&](const CPunchMember& body, CPunchWorkspace& w, const PunchSectRec& rec) {
    AddRaftPileRow(run, list, body, w, rec, style, shear);
  };
  // Passes false for ACI, so the edge offset pool is not cleared in a pile pass.
  if (RaftPunchRecords(run, raft, shear, false, take, row)) WritePunchLists(f, {&list});
}

// Legend lines as the box shows them after "*  "; a line starting with "*" stands whole.
void RaftPunchLegend(FILE* f, const std::vector<const char*>& lines, int width = kReportBoxWidth) {
  // Built once for the given width and used for the top, the bottom and each "*-" line, so all
  // rules of a box have the same length.
  const std::string border = BoxBorder(width);
  WriteReportLine(f, border);
  for (const char* l : lines) {
    const std::string_view t(l);
    // "*-" draws a rule inside the box. Another line that starts with "*" is printed unchanged, so
    // it must bring its own padding and closing star; such lines do not follow a change of the box
    // width. The remaining lines are padded by BoxLine.
    WriteReportLine(f, t == "*-" ? border : t.substr(0, 1) == "*" ? std::string(t) : BoxLine(t, width));
  }
  WriteReportLine(f, border);
  std::fputs("\n", f);
}

// ---- legends ----

// A legend in either language: its lines as RaftPunchLegend takes them, and the width of the English box.
struct PunchLegendText {
  // The two languages need not have the same number of lines, since only one of them is printed at
  // a time.
  std::vector<const char*> zh, en;
  // Applies to the English box only; the Chinese one is always drawn at the standard width.
  int enWidth = kReportBoxWidth;
};

// The lines of a legend put together from its parts.
std::vector<const char*> Joined(std::initializer_list<std::vector<const char*>> parts) {
  // Copies the pointers and not the texts, which is enough because the parts hold string literals
  // that live as long as the program.
  std::vector<const char*> lines;
  for (const std::vector<const char*>& p : parts) lines.insert(lines.end(), p.begin(), p.end());
  return lines;
}

// Lines of the EC2 boxes alike for columns and piles, in one language: the punching formula up to VEd2 and from
// d on (the perimeter between them is the member's in English), the direct shear's code and formula, and its
// symbols after the force and the perimeter.
struct Ec2BoxTexts {
  // The cut between head and tail is where each legend inserts its own perimeter or force lines,
  // so that columns and piles can word them differently while sharing the rest.
  std::vector<const char*> punchHead, punchTail, shearHead, shearTail;
};
// Has to stay above the legends that join it. These are objects built at start-up in the order of
// their definition, and a legend placed earlier would copy from vectors not yet filled.
const Ec2BoxTexts kEc2BoxCn = {
    {"依据规范: EC2-6.2.2",
     "验算公式: v <= MAX(vRd,c , vmin)",
     "v = β*VEd2/(Pcr*d)",
     "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
     "vmin = 0.035 * power(k,3/2) * sqrt(fck) * (2d/a)",
     "VEd2:   冲切力设计值(kN)"},
    {"d  :    有效高度(mm)",
     "β:     考虑不平衡力矩时的剪应力提高系数",
     "        按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
     "        本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
     "CRd,c:  计算系数，=0.18/γc，γc取1.5",
     "k:      计算系数，=1+sqrt(200/d)<=2.0",
     "ρ1:    底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算",
     "fck:    混凝土抗压强度标准值(MPa)"},
    {"依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条",
     "验算公式: β*VEd/(u0*d) <= vRd,max"},
    {"d:       有效高度(mm)",
     "β:      考虑不平衡力矩时的剪应力提高系数",
     "         按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
     "         本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
     "vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
     "fck:    混凝土抗压强度标准值(MPa)"}};
// Wraps some entries over two lines to fit the box, so its line numbers differ from the Chinese
// parts. Both must be cut at the same places, since the legends insert their lines between the
// same parts.
const Ec2BoxTexts kEc2BoxEn = {
    {"Code: EC2-6.2.2",
     "Formula: v <= MAX(vRd,c , vmin)",
     "v = β*VEd2/(Pcr*d)",
     "vRd,c = CRd,c * k * power(100*ρ1*fck,1/3) * (2d/a)",
     "vmin = 0.035 * power(k,3/2) * sqrt(fck) * (2d/a)",
     "VEd2:   Design value of punching force (kN)"},
    {"d  :    Effective depth (mm)",
     "β :    Shear stress enhancement factor considering unbalanced moment",
     "        According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
     "        This program is extended to two-way bending mode,",
     "        β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
     "CRd,c:  Calculation coefficient, =0.18/γc, γc is 1.5",
     "k:      Calculation coefficient, =1+sqrt(200/d)<=2.0",
     "ρ1:    Reinforcement ratio of bottom tensile reinforcement bars(<=0.02),",
     "        calculated as ρ1=sqrt(ρ1x*ρ1y) for Two-way slab",
     "fck:    Characteristic compressive cylinder strength of concrete (MPa)"},
    {"Code: EC2 6.2.2(1), 6.2.2(6), 6.4.3(3)",
     "Formula: β*VEd/(u0*d) <= vRd,max"},
    {"d:       Effective depth (mm)",
     "β:      Shear stress enhancement factor considering unbalanced moment",
     "         According to one-way bending mode, β = 1 + k*MEd*Pcr/W1",
     "         This program is extended to two-way bending mode,",
     "         β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y",
     "vRd,max: Capacity of direct shear (MPa)",
     "         vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]",
     "fck:     Characteristic compressive cylinder strength of concrete (MPa)"}};

// Single columns and walls under the Chinese codes.
const PunchLegendText kGbPunchLegend = {
    {"以下输出筏板的单柱、单墙肢或组合墙肢冲切验算结果",
     "注: 1.单柱对平板式筏基的冲切，需考虑不平衡弯矩的影响",
     "    2.桩筏基础，当柱周边没有桩时，也考虑不平衡弯矩的影响",
     "    3.除上述两类，其他情形都不考虑不平衡弯矩的影响",
     "依据规范:  建筑地基基础设计规范GB50007-2011第8.4.7条(考虑不平衡弯矩)",
     "           混凝土结构设计规范GB50010-2010附录F",
     "本程序将GB50007-2011公式(8.4.7-1)扩充为双向受弯",
     "τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy",
     "τmax <= 0.7*(0.4+1.2/βs)*βhp*ft",
     "αsx = 1-1/[1+2/3*sqrt(c1/c2)]",
     "αsy = 1-1/[1+2/3*sqrt(c2/c1)]",
     "式中x和y是指冲切临界截面的主形心轴",
     "依据规范:  依据建筑桩基技术规范JGJ94-2008第5.9.7条(不考虑不平衡弯矩)",
     "Fl <= βhp*β0*um*ft*h0",
     "β0 = 0.84/(λ+0.2)",
     "FL:   荷载效应基本组合下的冲切力设计值",
     "βhp: 截面高度影响系数",
     "β0:  柱(墙)冲切系数",
     "um:   冲切破坏锥体一半有效高度处的周长",
     "λ:   冲跨比",
     "对于不对称冲切破坏锥，需按各方向分别计算冲跨比λ和柱(墙冲切系数)β0",
     "β0 = ∑(umi*β0i)/∑umi",
     "构件编号: Z-*表示柱，W-*表示墙",
     "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85"},
    {"Following  output raft punching test results",
     "Note: 1.Raft punching for column",
     "      2.Raft punching for piles",
     "      3.Other",
     "Code: According to China code GB50007-2011, 8.4.7",
     "      According to China code GB50010-2010, appendix F",
     "According to China code GB50007-2011, formula 8.4.7-1",
     "τ = FL/(um*h0) + αsx*Munb,x*cABx/Isx +  αsy*Munb,y*cABy/Isy",
     "τmax <= 0.7*(0.4+1.2/βs)*βhp*ft",
     "αsx = 1-1/[1+2/3*sqrt(c1/c2)]",
     "αsy = 1-1/[1+2/3*sqrt(c2/c1)]",
     "Punching cut the main section of the spindle",
     "Code:  According to China code JGJ94-2008, 5.9.7",
     "Fl <= βhp*β0*um*ft*h0",
     "β0 = 0.84/(λ+0.2)",
     "FL:   Design value of punching force",
     "βhp:  Cross section height influence coefficient",
     "β0:  Punching coefficient of column or wall",
     "um:   The perimeter of the half-effective height of the punching failure cone",
     "λ:   The ratio of effective length to height",
     "Asymmetric punching failure cone is calculated in each direction",
     "β0 = ∑(umi*β0i)/∑umi",
     "Element No.: Z-* means column, W-* means wall",
     "GB50010-2010 11.1.6: seismic punching capacity divided by 0.85",
     "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence"}};

// Single piles under the Chinese codes.
const PunchLegendText kGbPilePunchLegend = {
    {"以下输出筏板的单桩冲切验算结果",
     "分3种情况验算",
     "(1) 内部基桩对筏板冲切",
     "    验算公式: Nl <= 2.8*(bp+h0)*βhp*ft*h0",
     "(2) 内部基桩对筏板冲切，但冲跨比λ小于1.0",
     "    验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0",
     "              βi=0.84/(λi+0.2)",
     "              当λi=1.0时，情况(2)同情况(1)",
     "(3) 边桩、角桩对筏板冲切",
     "    验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0",
     "              βi=0.56/(λi+0.2)",
     "*-",
     "各符号含义如下",
     "Nl:   不计筏板自重和覆土重，在荷载效应基本组合下，基桩净反力设计值(kN)",
     "bp:   对于圆桩，取bp=0.8*d(d为圆桩直径)，对于方桩为边长(mm)",
     "βhp: 筏板受冲切承载力截面高度影响系数，按桩基规范第5.9.7条计算",
     "ft:   筏板混凝土轴心抗拉强度设计值(MPa)",
     "h0:   筏板有效高度，按(筏板厚度-保护层厚度-10)计算(mm)",
     "β:   冲切系数，当各方向冲跨比不同时按下式计算",
     "      β=∑(βi*umi)/∑umi",
     "      βi为各方向冲切系数，umi为各方向临界截面边长",
     "λi:  冲跨比，按a/h0计算，a为桩边缘到柱(墙)边或变阶处的水平距离",
     "R/S:  冲切安全系数，小于1.0时不满足要求",
     "当桩心位于柱(墙)冲切锥范围内时，无需验算，R/S为50.0",
     "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
     "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"},
    {"Following  output raft punching for pile",
     "Calculate by three condition",
     "(1) inner pile",
     "    Formula: Nl <= 2.8*(bp+h0)*βhp*ft*h0",
     "(2) inner pile, punch ratio λ<1.0",
     "    Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0",
     "             βi=0.84/(λi+0.2)",
     "             when λi=1.0, condition (2) is condition (1)",
     "(3) edge pile, corner pile",
     "    Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0",
     "             βi=0.56/(λi+0.2)",
     "*-",
     "The meanings of the symbols are as follows",
     "Comb: The most unfavorable combination number",
     "Nl:   Pile net reaction force design value(kN)",
     "bp:   Circular piles, bp=0.8*d and d is diameter. Square piles, side length.",
     "βhp: Influence coefficient of section height of plate subjected to punching",
     "      shear capacity.",
     "ft:   Design value of axial tensile strength of concrete(MPa)",
     "h0:   Effective height",
     "β:   punch coefficient, calculate by following formula when punch ratio",
     "      is different",
     "      β=∑(βi*umi)/∑umi",
     "      βi is punch coefficient on one direction.",
     "      umi is punch length on one direction.",
     "λi:  punch ratio, calculate as a/h0, a is distance from pile boundary to",
     "      column(wall) boundary",
     "R/S:  Punching safety factor.",
     "R/S : 50.0 when the pile center in the column wall punching cone range.",
     "GB50010-2010 11.1.6: seismic punching capacity divided by 0.85",
     "GB50038-2005 4.2.3: concrete strengths adjusted under civil defence"}};

// Single columns and walls under ACI 318M-14.
const PunchLegendText kAciPunchLegend = {
    {"以下输出筏板冲切验算结果",
     "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2条，第8.4.2.3条",
     "验算公式: vu <= φ*vc",
     "φ*vc按以下3个公式的较不利值计算",
     "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
     "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为矩形柱长边与短边的比值",
     "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
     "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy",
     "式中x和y是指冲切临界截面的主形心轴",
     "VEd2:          冲切力设计值(kN)",
     "Msc,x,Msc,y:   不平衡力矩设计值(kN*m)",
     "Pcr:           临界截面周长(mm)",
     "d  :           有效高度(mm)",
     "γvx,γvy:     不平衡力矩传递系数，按ACI318M-14第8.4.4.2.2、8.4.2.3.2条计算",
     "               γvx = 1-γfx，γfx = 1/[1+2/3*sqrt(b1/b2)]",
     "               γvy = 1-γfy，γfy = 1/[1+2/3*sqrt(b2/b1)]",
     "               b1、b2为临界截面在Msc,x、Msc,y作用方向上的计算宽度",
     "               γfx、γfy应满足ACI318M-14表8.4.2.3.4要求",
     "cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)",
     "Jcx,Jcy:       冲切临界截面绕x,y轴惯性矩(m4)",
     "fc':           混凝土抗压强度(MPa)",
     "αs：          系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
     "β:            矩形柱长边与短边的比值，非矩形柱按ACI318M-14图R22.6.5.2计算",
     "构件编号:      Z-*表示柱，W-*表示墙"},
    {"The following output is the result of the punching check of the raft",
     "Code: Articles 22.6.5.2 , 8.4.4.2 and 8.4.2.3 of ACI318M-14",
     "Formula: vu <= φ*vc",
     "φ*vc is calculated according to the less favorable values of the following three formulas",
     "(1)φ*vc = φ*0.33*sqrt(fc'),where φ=0.75",
     "(2)φ*vc = φ*0.17*(1+2/β)*sqrt(fc'),β is the ratio of the long side to the short side of a rectangular column",
     "(3)φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
     "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy",
     "Where x and y refer to the main mandrel of the critical section",
     "VEd2:         Design value of the punching force(kN)",
     "β0:          Equivalent punching coefficient",
     "Msc,x,Msc,y:  The design value of the unbalanced moment(kN*m)",
     "Pcr:          The perimeter of the critical section(mm)",
     "d  :          Effective height(mm)",
     "γvx,γvy:    Transfer coefficient of unbalanced moment,Calculated according to Articles 8.4.2.2.2 and 8.4.2.3.2",
     "              of ACI318M-14",
     "              γvx = 1-γfx,γfx = 1/[1+2/3*sqrt(b1/b2)]",
     "              γvy = 1-γfy,γfy = 1/[1+2/3*sqrt(b2/b1)]",
     "              b1, b2 are the calculated width of the critical section in the direction of action of Msc,x, Msc,y",
     "              γfx, γfy should meet the requirements of 8.4.2.3.4 of ACI318M-14",
     "cABx,cABy:    The distance from the punching control position to the center of gravity of the critical section(mm)",
     "Jcx,Jcy:      The moment of inertia of the critical section around the x, y axis(m4)",
     "fc':          Compressive strength of concrete(MPa)",
     "αs:          Coefficient, according to Article 22.6.5.3 of ACI318M-14, for angle, edge and center column,",
     "              αs = 20, 30, 40 respectively",
     "β:           The ratio of the long side to the short side of the rectangular column, and the non-rectangular",
     "              column is calculated according to the figure R22.6.5.2 in ACI318M-14",
     "Component No.:Z-* indicates column, W-* indicates wall"},
    118};  // the English lines are longer

// Single columns and walls under EC2.
const PunchLegendText kEc2PunchLegend = {
    Joined({{"以下输出筏板的单柱、单墙肢或组合墙肢冲切验算结果",
             "注: 1.平板式筏基的冲切，需考虑不平衡弯矩的影响",
             "    2.桩筏基础，当柱周边没有桩时，也考虑不平衡弯矩的影响",
             "    3.除上述两类，其他情形都不考虑不平衡弯矩的影响"},
            kEc2BoxCn.punchHead,
            {"Pcr:    临界截面周长(mm)"},
            kEc2BoxCn.punchTail,
            {"a:      柱边缘到冲切临界截面距离(mm)",
             "构件编号: Z-*表示柱，W-*表示墙"}}),
    Joined({{"Following output raft punching test results",
             "PS: 1.Consider imbalance moment for column punching on raft foundation",
             "*      2.Consider imbalance moment for column punching on pile raft foundation if    *",
             "      no pile exist near column",
             "*      3.Not consider imbalance moment except for the above two cases             *"},
            kEc2BoxEn.punchHead,
            {"*  Pcr:    The perimeter of the two-effective height of the punching failure    *",
             "        cone (mm)"},
            kEc2BoxEn.punchTail,
            {"a:      Distance from column boundary to critical section (mm)",
             "R/S:    Punching safety factor, unsatisfactory if R/S<1.0",
             "Element No.: Z-* means column, W-* means wall"}})};

// Single piles under EC2.
const PunchLegendText kEc2PilePunchLegend = {
    Joined({{"以下输出筏板的单桩冲切验算结果",
             "注: 1.单桩对筏板的冲切，考虑不平衡弯矩的影响"},
            kEc2BoxCn.punchHead,
            {"Pcr:    临界截面周长(mm)"},
            kEc2BoxCn.punchTail,
            {"a:      桩边缘到冲切临界截面距离(mm)",
             "构件编号: ZH-*表示桩"}}),
    Joined({{"Following output raft punching test results of single piles",
             "PS: 1.Consider imbalance moment for pile punching on the raft"},
            kEc2BoxEn.punchHead,
            {"Pcr:    Perimeter of the critical section (mm)"},
            kEc2BoxEn.punchTail,
            {"a:      Distance from pile boundary to critical section (mm)",
             "Element No.: ZH-* means pile"}})};

// The direct shear at the column faces under EC2.
const PunchLegendText kEc2ShearLegend = {
    Joined({{"以下输出柱面直剪验算结果"},
            kEc2BoxCn.shearHead,
            {"VEd:     柱轴力设计值(kN)",
             "u0:      柱截面周长(mm)"},
            kEc2BoxCn.shearTail,
            {"构件编号: Z-*表示柱，W-*表示墙"}}),
    Joined({{"Following output raft direct shear test results"},
            kEc2BoxEn.shearHead,
            {"VEd:     Column axial force (kN)",
             "u0:      perimeter of column (mm)"},
            kEc2BoxEn.shearTail,
            {"R/S:     Direct shear safety factor, unsatisfactory if R/S<1.0",
             "Element No.: Z-* means column, W-* means wall"}})};

// The direct shear at the pile faces under EC2.
const PunchLegendText kEc2PileShearLegend = {
    Joined({{"以下输出桩面直剪验算结果"},
            kEc2BoxCn.shearHead,
            {"VEd:     桩轴力设计值(kN)",
             "u0:      桩面周长(mm)"},
            kEc2BoxCn.shearTail,
            {"构件编号: ZH-*表示桩"}}),
    Joined({{"Following output pile face direct shear test results"},
            kEc2BoxEn.shearHead,
            {"VEd:     Pile axial force (kN)",
             "u0:      Perimeter of the pile (mm)"},
            kEc2BoxEn.shearTail,
            {"Element No.: ZH-* means pile"}})};

// Pairs each language with its width, so that a legend with long English lines, such as the ACI
// one at 118, does not widen the Chinese box.
void WritePunchLegendText(FILE* f, const PunchLegendText& t, bool english) {
  RaftPunchLegend(f, english ? t.en : t.zh, english ? t.enWidth : kReportBoxWidth);
}

}  // namespace

// Gives the text that explains a ratio of 50, or an empty string if the row should print as
// checked. The order matters: the ratio is tested first, then the skip code, then the force.
std::string PunchSkipReason(const CBaseModel& model, const CPunchWorkspace& w, const PunchSectRec& rec, bool english) {
  // A ratio below 49.995 would not print as 50.00 and counts as a real result, so it is shown
  // whatever the skip code says.
  if (rec.dRatio < 49.995) return std::string();
  const CCalPara* para = model.m_pCalPara;
  switch (w.nSkip) {
    case kPunchSkipUpperStep:
      return english ? "on a rigid step (its edge within the punching cone): the step is checked, not required here"
                     : "位于刚性台阶上(台阶边缘在冲切锥内)，按台阶验算冲切，此处不需验算";
    case kPunchSkipLowerStep:
      return english ? "on a rigid lower step: not required" : "为刚性下台阶，不需验算冲切";
    case kPunchSkipWallOutside:
      return english ? "walls run on beyond the footing, cap or thickened area: not checked"
                     : "有剪力墙伸出独基、承台或加厚区之外，不验算冲切";
    case kPunchSkipWallOverCone:
      return english ? "a wall crosses the base of the punching cone: not checked"
                     : "有剪力墙横跨冲切锥底面，不验算冲切";
    case kPunchSkipPileWall:
      return english ? "a wall crosses the pile's punching cone: not checked" : "有剪力墙横跨桩的冲切锥，不验算冲切";
    case kPunchSkipPileUnder: {
      // The limit is quoted in the message only, so the reader can see how far the beam was
      // widened. Without calculation parameters the text shows 0.25.
      const double lambda = para != nullptr ? para->dCtrlLambda : 0.25;
      return english ? ReportFormat(
                           "the pile stands under a column, wall or foundation beam (the beam widened by the slab "
                           "thickness × critical punching span ratio[λ] = %.2f): not checked",
                           lambda)
                     : ReportFormat("桩位于柱、墙或地梁下(地梁两侧各加板厚×临界冲跨比[λ]=%.2f)，不验算冲切", lambda);
    }
    case kPunchSkipSectionCrosses:
      return english ? "the critical section offset from the body crosses itself: no section, not checked"
                     : "由冲切体轮廓偏移得到的临界截面自相交，无冲切截面，未验算";
    case kPunchSkipNoCone:
      return english ? "no punching cone forms within the slab: not required" : "板内不形成冲切锥体，不需验算";
    // A code without a text of its own is not an error; it goes on to the force test below.
    default:
      break;
  }
  // Comes after the skip codes, so that a specific cause such as a rigid step is reported in
  // preference to the mere absence of load.
  if (std::fabs(rec.dFl) <= 1e-6)
    return english ? "no punching force under any basic combination, Fl = 0: not required"
                   : "各基本组合下均无冲切力，Fl=0，不需验算";
  // A ratio of 50 with a real force and no known cause gets no reason. The row then prints 50.00
  // and passes like any other.
  return std::string();
}

const char* PunchNotRequired(bool english) { return english ? "Not required" : "不需验算"; }

// Used where the check may write its results, as in the pass over the bodies; the overload is
// picked by whether the workspace is const.
PunchInput RaftPunchInput(const RunContext& run, CPunchWorkspace& ws) { return {run.model, run.combs, run.fsb, ws}; }

// The input built here must go only to functions that read. Handing it to CalcuPunch would let the
// check fill a workspace that the caller declared const.
PunchInput RaftPunchInput(const RunContext& run, const CPunchWorkspace& ws) {
  // The position and load queries read the workspace only; the input holds it as a check does.
  return {run.model, run.combs, run.fsb, const_cast<CPunchWorkspace&>(ws)};
}

// Brings the workspace and the geometry pools back to empty together, because results cached for
// one body must not be found by the next. The edge offset pool is not among them: RaftPunchRecords
// clears it separately for ACI, and a caller with its own loop has to decide on that itself.
void ResetRaftPunchScratch(const CBaseModel& model, CPunchWorkspace& ws) {
  ResetPunchWorkspace(ws);
  ResetHullPool(), ResetOffsetPool(), ResetCentroidPool(), ResetPolyUnionPool(), ResetSectionCutPool();
  ResetAreaPool(), ResetPointQueryPool(), ResetVertexPool(), ResetPilePool(&model), ResetColumnWallPool(&model);
  ResetOutlineUnionPool();
}

// The order of the sides does not matter. 600 x 400 gives 1.5, raised to 2; 1200 x 400 gives 3;
// 2000 x 400 gives 5, cut to 4. A missing side also gives 4, the value with the lowest resistance,
// as 0.4 + 1.2/4 = 0.7.
double RaftPunchBetaS(double a1, double a2) {
  const double lo = std::min(a1, a2), hi = std::max(a1, a2);
  return std::clamp(lo > 1e-9 ? hi / lo : 4.0, 2.0, 4.0);
}

// Unlike RaftPunchBetaS, the ratio is not limited: 600 x 400 gives 1.50 and 2000 x 400 gives 5.00.
// A side of zero gives 0, which cannot be a true ratio and so shows that the dimensions are
// missing.
double RaftPunchAciBeta(double a1, double a2) {
  const double lo = std::min(a1, a2), hi = std::max(a1, a2);
  return lo > 1e-9 ? hi / lo : 0.0;
}

// The part of the unbalanced moment carried by eccentric shear. Equal sides give 1 - 1/(1 + 2/3) =
// 0.40, and a longer c1 raises it. Without both sides the share is 0, which also avoids dividing
// by zero.
double RaftPunchMomentShare(double c1, double c2) {
  if (c1 <= 0.0 || c2 <= 0.0) return 0.0;
  return 1.0 - 1.0 / (1.0 + 2.0 / 3.0 * std::sqrt(c1 / c2));
}

// The depth is in mm. At d = 800 the result is 1 + sqrt(0.25) = 1.50; from 200 downwards the cap
// of 2 governs, and a depth of zero or less returns that cap without dividing.
double RaftPunchEc2K(double d) { return d > 0.0 ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0; }

// The ratio comes from the material strengths and not from the bars placed in the slab. With fck =
// 30 and fyk = 500 it is 0.078*9.65/500 = 0.0015. With fck = 20 it would be 0.00115, so the floor
// 0.0013 applies, as it does when fyk is missing.
double RaftPunchEc2Rho1(double fck, double fyk) {
  const double rho = fyk > 0.0 ? 0.078 * std::pow(fck, 2.0 / 3.0) / fyk : 0.0;
  return std::max(rho, 0.0013);
}

// Position 2 is an edge and gives 30, position 3 is a corner and gives 20. Any other position, an
// unknown one included, is treated as interior with 40, the largest value.
double RaftPunchAciAlphaS(int freeSides) {
  const int pos = PunchPosOfFreeSides(freeSides);
  return pos == 2 ? 30.0 : pos == 3 ? 20.0 : 40.0;
}

// ---- Chinese codes ----
void CRaftTxt::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kGbPunchLegend, false); }

// May print two tables, with the unbalanced moment first and the piled-raft one after it, each
// only if it has rows.
void CRaftTxt::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kGB, false);
}

void CRaftTxt_EN::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kGbPunchLegend, true); }

void CRaftTxt_EN::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kGBEn, false);
}

// ---- EN 1992-1-1 ----
void CRaftTxtEU::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kEc2PunchLegend, false); }

void CRaftTxtEU::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kEC2, false);
}

void CRaftTxtEU::WriteShearLegend(FILE* f) { WritePunchLegendText(f, kEc2ShearLegend, false); }

// Runs the check again from the start with the direct-shear selector; nothing is carried over from
// the punching table, so the two can be written in either order.
void CRaftTxtEU::WriteShearTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kEC2, true);
}

void CRaftTxtEU_EN::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kEc2PunchLegend, true); }

void CRaftTxtEU_EN::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kEC2En, false);
}

void CRaftTxtEU_EN::WriteShearLegend(FILE* f) { WritePunchLegendText(f, kEc2ShearLegend, true); }

// The legend calls this force VEd and the perimeter u0, matching the headings that the shear flag
// selects in Ec2Cells.
void CRaftTxtEU_EN::WriteShearTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kEC2En, true);
}

// ---- ACI 318M-14 ----
void CRaftTxtUS::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kAciPunchLegend, false); }

// The ACI style also makes the pass clear the edge offsets before each body, which the other
// codes' passes do not do.
void CRaftTxtUS::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kACI, false);
}

void CRaftTxtUS_EN::WritePunchLegend(FILE* f) { WritePunchLegendText(f, kAciPunchLegend, true); }

void CRaftTxtUS_EN::WritePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPunchTable(run, f, raft, RaftPunchStyle::kACIEn, false);
}

// ---- single piles ----
void CRaftTxt::WritePilePunchLegend(FILE* f) { WritePunchLegendText(f, kGbPilePunchLegend, false); }

// Prints a plain pile number in the label column, since the heading already says that the rows are
// piles.
void CRaftTxt::WritePilePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kGB, false);
}

void CRaftTxt_EN::WritePilePunchLegend(FILE* f) { WritePunchLegendText(f, kGbPilePunchLegend, true); }

void CRaftTxt_EN::WritePilePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kGBEn, false);
}

void CRaftTxtEU::WritePilePunchLegend(FILE* f) { WritePunchLegendText(f, kEc2PilePunchLegend, false); }

void CRaftTxtEU::WritePilePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kEC2, false);
}

void CRaftTxtEU::WritePileShearLegend(FILE* f) { WritePunchLegendText(f, kEc2PileShearLegend, false); }

// Uses the pile selection together with the direct-shear selector. The rows show k and ρ1 but no
// distance a, because a belongs to punching only.
void CRaftTxtEU::WritePileShearTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kEC2, true);
}

void CRaftTxtEU_EN::WritePilePunchLegend(FILE* f) { WritePunchLegendText(f, kEc2PilePunchLegend, true); }

void CRaftTxtEU_EN::WritePilePunchTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kEC2En, false);
}

void CRaftTxtEU_EN::WritePileShearLegend(FILE* f) { WritePunchLegendText(f, kEc2PileShearLegend, true); }

// The style changes the language only; the values are the same as in the Chinese pile-face table
// for the same raft.
void CRaftTxtEU_EN::WritePileShearTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftPilePunchTable(run, f, raft, RaftPunchStyle::kEC2En, true);
}
