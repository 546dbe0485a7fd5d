// Rows of the isolated-footing books: basic data, loads, sections, bars, moments and the checks.
#include "reports/duji/DujiReportRows.h"

#include <algorithm>
#include <cmath>

#include "codes/BearingCapacity.h"
#include "codes/MaterialStrength.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiFsb.h"
#include "members/duji/DujiLoads.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CLoad.h"
#include "reports/ReportClass.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// This helper and the next read the entry for isolated footings from the per-member parameter
// arrays, so the rows do not depend on settings of other member types.
int RowsCover(const CCalPara& para) { return para.nBHC[CCalPara::kDJ]; }
int RowsGrade(const CCalPara& para) { return para.nBetonLevel[CCalPara::kDJ]; }

// Step -1 marks a special section and switches the second argument of GetSideName to 1; other
// steps pass 0. The text is copied into the std::string before the temporary CStringA is
// destroyed.
std::string RowsSide(int side, int step) {
  return std::string(CStringA(GetSideName(side, step == -1 ? 1 : 0)).GetString());
}

// A0/A in percent (single precision), with the allowed share "(>%.0f)" when it is exceeded.
std::string RowsZeroShare(float ratio, double allowed) {
  // The ratio is a fraction and the cell a percentage. With 0.20 found and 0.15 allowed the cell
  // reads 20.0(>15); with 0.10 found it reads 10.0 alone.
  const float share = ratio * 100.0f;
  return ratio > allowed ? ReportFormat("%.1f(>%.0f)", share, allowed * 100.0) : ReportFormat("%.1f", share);
}

// A footing whose load's resultant falls outside its base (e > b/2) fails both checks, whatever its mean.
void MarkOverturn(DujiBearingRow& row, const CDujiResult& r) {
  // Must run after the ordinary verdicts and the zero-area cell have been filled, because it
  // overwrites them. Called earlier, its result would be lost.
  if (!r.Overturns()) return;
  row.overturns = true;
  row.okAvg = row.okMax = false;
  row.zero = "e>b/2";
}

}  // namespace

// An overturning row keeps its stored pressures, but they have no physical meaning, so the cell
// shows a dash padded to the same width as a number.
std::string DujiPressCell(const DujiBearingRow& row, double value, int width) {
  return PadLeft(row.overturns ? std::string("—") : ReportFormat("%.1f", value), width);
}

void WriteDujiOverturnNote(FILE* f, bool any, bool en) {
  // The caller collects the flag over its rows; without an overturning row nothing is written, not
  // even a blank line.
  if (!any) return;
  WriteReportLine(f, en ? "Note: e>b/2: the load's resultant falls outside the base, the footing overturns; no base pressure "
                          "holds the load, the bearing fails and nothing is designed on that combination."
                        : "注: e>b/2表示荷载合力落在基础底面之外，基础倾覆，基底压力无解，地基承载力不满足，不按该组合设计。");
}

void WriteDujiSeismicBearingNote(FILE* f, const std::vector<DujiBearingRow>& rows, bool en) {
  // One seismic row is enough for the note, and several still give a single note. For faE = 200
  // its limits are 200 for the mean pressure and 240 for the largest.
  bool any = false;
  for (const DujiBearingRow& r : rows) any = any || r.seismic;
  if (!any) return;
  WriteReportLine(f, en ? "Note: E rows (seismic, with the self weight and cover) against faE = ζa·fa: pk,avg <= faE, "
                          "pk,max <= 1.2faE (GB 50011-2010 4.2.3, 4.2.4)."
                        : "注: E行为地震组合(计入基础自重及覆土)，按faE = ζa·fa验算: pk,avg <= faE, pk,max <= 1.2faE "
                          "(GB 50011-2010 4.2.3、4.2.4)。");
}

// Returns true when the message has been written in place of a settlement result, so the caller
// must then leave out the calculation. False means nothing was written.
bool WriteDujiSettleOverturns(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  if (!footing.OverturnsUnder(run.quasiComb)) return false;
  // Combinations are indexed from zero internally and numbered from one in the books.
  const int comb = run.quasiComb + 1;
  WriteReportLine(f, en ? ReportFormat("Overturns under the quasi-permanent combination (%d) (e>b/2: the load's resultant falls "
                                       "outside the base); no base pressure exists, the settlement is not calculated.",
                                       comb)
                        : ReportFormat("准永久组合(%d)下荷载合力落在基础底面之外(e>b/2)，基础倾覆，基底压力无解，不计算沉降。", comb));
  std::fputc('\n', f);
  return true;
}

// Null entries in the footing list are passed over, so the count can be smaller than the list.
int CountNonFeaDuji(const CBaseModel& model) {
  int n = 0;
  for (const CDuji* d : model.m_aDuji)
    if (d != nullptr && d->IsFea(model) == 0) ++n;
  return n;
}

// The result is a zero-based position; code that prints it adds one, while DujiBodyPunchRows uses
// it as it is to form a bearing number.
int DujiRptNo(const CBaseModel& model, const CDuji& footing) { return ReportListIndex(model.m_aDuji, &footing, footing.m_nIndex); }

// Guards the fixed-size record arrays, whose stored count may exceed their capacity. With 25
// stored and room for 20 it reports the excess and returns 20; a negative count returns 0. The
// message appears on each call, so building the same rows twice reports twice.
int DujiRowsCount(const RunContext& run, const CDuji& footing, int stored, int capacity, const wchar_t* what) {
  if (stored > capacity) {
    CString line;
    line.Format(L"独立基础%d的%ls数%d超过记录容量%d，只输出前%d个。", DujiRptNo(run.model, footing) + 1, what, stored, capacity, capacity);
    CommandFunc::RefPrint(line.GetString());
  }
  return std::clamp(stored, 0, capacity);
}

double DujiBetaHs(double h0, bool chongqing) {
  // The Chongqing rule falls linearly from 1.0 at 800 to 0.9 at 2000, so both limits join without
  // a jump. An h0 of 1400 gives 1 - 600/12000 = 0.95.
  if (chongqing) return h0 < 800.0 ? 1.0 : h0 > 2000.0 ? 0.9 : 1.0 - (h0 - 800.0) / 12000.0;
  // The constant is the fourth root of 800/2000, the value the curve reaches at 2000, and deeper
  // sections keep it. An h0 of 1000 gives about 0.946.
  return h0 < 800.0 ? 1.0 : h0 > 2000.0 ? 0.7952707288 : std::pow(800.0 / h0, 0.25);
}

// The floor of 0.01 avoids a division by zero for a section without depth. A distance of 900 with
// h0 600 gives 1.5; a distance of 300 gives 0.5 and is raised to 1.0.
double DujiShearLambda(double dist, double h0) { return std::clamp(dist / std::max(h0, 0.01), 1.0, 2.5); }

double DujiBetaC(int grade) { return CalcuBetaC_GB50010(grade); }

// The factor depends on the overall depth, so the cover and a 10 mm allowance are added back to
// h0: 550 with a cover of 40 is looked up as 600. DujiSectRows uses the same allowance for its
// minimum ratio.
double DujiBetaHp(const CCalPara& para, double h0) { return CalcuBetaHp_GB50010(h0 + RowsCover(para) + 10.0); }

// Collects the basic data in printing form: numbers count from one and the area is in square
// metres. The footing's own values are combined with the parameters of the isolated-footing entry.
DujiInfo DujiInfoOf(const RunContext& run, const CDuji& footing) {
  const CCalPara& p = run.para;
  const CBaseModel& m = run.model;
  DujiInfo d;
  d.no = DujiRptNo(run.model, footing) + 1;
  d.node = footing.m_nNode + 1;
  // The polygon is in millimetres, so 9,000,000 mm2 becomes 9.0 m2.
  d.area = footing.m_poly.Area() * 1e-6;
  d.elev = footing.m_dBotElev;
  d.soilG = m.SoilCoverWeight(footing.m_nSoilGDef, footing.m_dSoilG);
  d.selfWeight = footing.m_dSelfWeight;
  // Steps are listed from the last to the first, each with its number from one, while the arrays
  // count from zero. Without a definition the list stays empty and the rest of the data is still
  // filled.
  if (const CDujiDef* def = footing.FindDef(run.model))
    for (int i = def->StepCount(); i >= 1; --i) d.steps.push_back({i, def->m_dS[i - 1], def->m_dB[i - 1], def->m_dH[i - 1]});
  d.cover = p.nBHC[CCalPara::kDJ];
  d.grade = p.nBetonLevel[CCalPara::kDJ];
  d.strength = p.ConcreteStrength(CCalPara::kDJ);
  d.steelGrade = p.nSteelLevel[CCalPara::kDJ];
  float fy = 0;
  // Only one strength is wanted, so the other outputs are passed as null. The function writes to a
  // float, hence the local variable before the value is stored.
  GetRebarFy_GB(run.model.m_pCalPara, &d.steelGrade, nullptr, &fy, nullptr, nullptr);
  d.fy = fy;
  d.importance = p.Safety;
  // GB 50038-2005 4.2.3: γd of the bars by grade, of the concrete by strength class.
  const int g = d.steelGrade;
  // Grades not named here fall through to 1.20, so a newly added steel grade takes that value
  // silently unless this line is extended.
  d.gammaDSteel = g == 1 || g == 2 ? 1.50 : g == 3 ? 1.35 : g == 7 || g == 8 ? 1.07 : 1.20;
  d.highGrade = d.grade > 55;
  return d;
}

// Turns the load cases from the model axes into the footing's own axes. The result has either 14
// rows, in case order, or none.
std::vector<DujiLoadRow> DujiLoadRows(const RunContext& run, const CDuji& footing) {
  std::vector<DujiLoadRow> rows;
  const CBaseModel& m = run.model;
  // The loop below reads 14 load cases directly, so a shorter list returns no rows instead of
  // being read past its end.
  if (m.m_aLoad.GetSize() < 14) return rows;
  const DujiLoads& loads = DujiLoadsOf(footing);
  const double t = footing.m_dAng;
  // An angle below 1e-10 uses exactly 1 and 0, so an unrotated footing prints its loads without
  // rounding from the trigonometric functions. The angle is in radians.
  const double c = std::fabs(t) > 1e-10 ? std::cos(t) : 1.0, s = std::fabs(t) > 1e-10 ? std::sin(t) : 0.0;
  for (int k = 0; k < 14; ++k) {
    const DujiLoad& v = loads.cases[static_cast<size_t>(k)];
    const double qx = v.qx, qy = v.qy, n = v.n, mx = v.mx, my = v.my;
    DujiLoadRow r;
    // A missing load object leaves the label and title empty but keeps the row, so row k still
    // stands for case k.
    if (m.m_aLoad[k] != nullptr) {
      // The same string receives the label and then the title, so the label has to be copied into
      // the row before the second call.
      CStringA label;
      m.m_aLoad[k]->GetLabelA(label);
      r.label = label.GetString();
      m.m_aLoad[k]->GetTitleA(label);
      r.title = label.GetString();
    }
    r.N = n;
    // Moments and shears turn by the same rotation. At a right angle c is 0 and s is 1, so mx =
    // 100 and my = 20 become Mx = 20 and My = -100. The vertical force needs no turning.
    r.Mx = s * my + c * mx;
    r.My = c * my - s * mx;
    r.Qx = s * qy + c * qx;
    r.Qy = c * qy - s * qx;
    rows.push_back(r);
  }
  return rows;
}

// Gives five rows or none, so an empty result tells the caller that there is nothing worth
// printing.
std::vector<DujiFsbRow> DujiFsbRows(const RunContext& run, const CDuji& footing) {
  const DujiLoads& loads = DujiLoadsOf(footing);
  std::vector<DujiFsbRow> rows(5);
  double sum = 0.0;
  for (int k = 0; k < 5; ++k) {
    // A case that is not held keeps the initial N of its row, and the row stays so that the
    // positions do not shift.
    if (loads.fsbHeld[k] != 0) rows[k].N = loads.fsb[k];
    sum += std::fabs(rows[k].N);
  }
  // Absolute values are summed so that opposite forces cannot cancel: 300 and -300 count as 600
  // and are printed. Forces of 0.3 and -0.4 add up to 0.7, and the rows are dropped.
  if (sum < 1.0) rows.clear();
  return rows;
}

// Lists the bending sections of the GB record, x first and then y. The record stores steel per
// metre of width, and the rows give both that and the total over the calculation width b0.
std::vector<DujiSectRow> DujiSectRows(const RunContext& run, const CDuji& footing, bool fea) {
  std::vector<DujiSectRow> rows;
  const CDujiSect* s = footing.m_pSect;
  if (s == nullptr) return rows;
  const CCalPara& p = run.para;
  // A finite-element footing takes its cover from the kDAIS entry, which affects the overall depth
  // used for the minimum ratio below.
  const double cover = fea ? p.nBHC[CCalPara::kDAIS] : p.nBHC[CCalPara::kDJ];
  // Both counts are limited before the loop, since they bound the array access and nx also offsets
  // the y numbers.
  const int nx = DujiRowsCount(run, footing, s->m_nSecX, kDujiMaxBendSects, L"x向截面"),
            ny = DujiRowsCount(run, footing, s->m_nSecY, kDujiMaxBendSects, L"y向截面");
  for (int d = 0; d < 2; ++d)
    for (int i = 0; i < (d == 0 ? nx : ny); ++i) {
      const DujiBendRec& r = (d == 0 ? s->m_BendX : s->m_BendY)[i];
      DujiSectRow row;
      // Numbering continues across the directions: with three x sections the first y section is
      // number 4. DujiRebarRows refers to sections by these numbers.
      row.no = (d == 0 ? 0 : nx) + i + 1;
      row.x = d == 0;
      row.step = r.nStep;
      row.top = r.nTop != 0;
      row.dir = RowsSide(r.nSide, r.nStep);
      row.b = r.fB, row.b0 = r.fB0, row.h0 = r.fH0, row.M = r.fM, row.comb = r.nComb;
      // As', As,min over b0 from the values per metre; Rs' over h0, Rs,min over the whole depth.
      row.As = r.fB0 * 0.001 * r.fAs;
      row.AsPerM = r.fAs;
      // One metre of width is 1000 mm, so 900 mm2/m over h0 = 500 is 900/500000, or 0.18 percent.
      // A section without depth gives 0 instead of a division by zero.
      row.Rs = r.fH0 > 0 ? r.fAs / (r.fH0 * 1000.0) * 100.0 : 0.0;
      row.AsMin = r.fB0 * 0.001 * r.fAsMin;
      // The minimum is related to the whole depth and not to h0. With 825 mm2/m, a cover of 40 and
      // h0 500 the depth is 550 and the ratio 0.15 percent.
      row.RsMin = r.fAsMin / ((cover + 10.0 + r.fH0) * 1000.0) * 100.0;
      rows.push_back(row);
    }
  return rows;
}

// Summarises the adopted bars per direction. The ordinary footing gives two rows, each pointing to
// its worst section; the finite-element footing gives four with fixed numbers.
std::vector<DujiRebarRow> DujiRebarRows(const RunContext& run, const CDuji& footing, bool fea) {
  std::vector<DujiRebarRow> rows;
  const CDujiSect* s = footing.m_pSect;
  if (s == nullptr) return rows;
  // Multiplies in single precision before widening, so the result is rounded as a float product;
  // the EU version works in double.
  const auto pct = [](float v) { return static_cast<double>(v * 100.0f); };
  if (fea) {
    // The fixed order is x bottom, x top, y bottom, y top. Top and bottom rows of a direction
    // share the same section area.
    rows.push_back({1, s->m_fAsx, pct(s->m_fRsx), pct(s->GetRsxAtWorstSec(run.model)), footing.IsOverReinforcedX(run.model) != 0, s->m_fAreaX});
    rows.push_back({2, s->m_fAsx_top, pct(s->m_fRsx_top), pct(s->GetRsxAtWorstSec_top(run.model)), footing.IsOverReinforcedTopX(run.model) != 0,
                    s->m_fAreaX});
    rows.push_back({3, s->m_fAsy, pct(s->m_fRsy), pct(s->GetRsyAtWorstSec(run.model)), footing.IsOverReinforcedY(run.model) != 0, s->m_fAreaY});
    rows.push_back({4, s->m_fAsy_top, pct(s->m_fRsy_top), pct(s->GetRsyAtWorstSec_top(run.model)), footing.IsOverReinforcedTopY(run.model) != 0,
                    s->m_fAreaY});
    return rows;
  }
  // Repeats the limit of DujiSectRows without its message. The two must agree, or the y numbers
  // would point to other sections than the ones listed.
  const int nx = std::clamp(s->m_nSecX, 0, kDujiMaxBendSects);
  rows.push_back({s->GetWorstSecX() + 1, s->m_fAsx, pct(s->m_fRsx), pct(s->GetRsxAtWorstSec(run.model)), footing.IsOverReinforcedX(run.model) != 0,
                  s->m_fAreaX});
  // The worst section is an index within its own direction, so the x count and one are added:
  // three x sections and worst y index 1 give section 5.
  rows.push_back({nx + s->GetWorstSecY() + 1, s->m_fAsy, pct(s->m_fRsy), pct(s->GetRsyAtWorstSec(run.model)),
                  footing.IsOverReinforcedY(run.model) != 0, s->m_fAreaY});
  return rows;
}

std::vector<DujiMomentRow> DujiMomentRows(const RunContext& run, const CDuji& footing) {
  std::vector<DujiMomentRow> rows;
  const CArray<int, int>& combs = run.combs.BasicCombs;
  for (int k = 0; k < combs.GetSize(); ++k) {
    const CDujiResult* r = footing.GetResult(combs[k], 1);
    // A combination without a result is left out, so the rows can be fewer than the basic
    // combinations and have to be identified by the stored combination index.
    if (r == nullptr) continue;
    // The four moments are held as x maximum, y maximum, x minimum and y minimum; code reading
    // them by position relies on this order.
    rows.push_back({combs[k], {r->m_fMxMax, r->m_fMyMax, r->m_fMxMin, r->m_fMyMin}});
  }
  return rows;
}

// Returns the stored number of cone sides, or -1 without a record, so the caller can tell "not
// designed" from "nothing to check". The stored number may exceed the rows delivered, so loops
// must use the size of the vector.
int DujiPunchRows(const RunContext& run, const CDuji& footing, std::vector<DujiPunchRow>& rows) {
  rows.clear();
  const CDujiSect* s = footing.m_pSect;
  if (s == nullptr) return -1;
  const double ft = GetConcreteFt(RowsGrade(run.para));
  const int n = DujiRowsCount(run, footing, s->m_nPunch, kDujiMaxPunchSects, L"冲切锥侧");
  for (int k = 0; k < n; ++k) {
    const DujiPunchRec& r = s->m_Punch[k];
    // The mean of the top and bottom lengths of the cone side is formed here from the record: 400
    // and 1400 give 900. The row is filled by position and must follow the member order of
    // DujiPunchRow.
    rows.push_back({k + 1, r.nStep, r.nComb, RowsSide(r.nSide, r.nStep), r.fFl, DujiBetaHp(run.para, r.fH0), ft,
                    (r.fAt + r.fAb) * 0.5, r.fH0, r.fAt, r.fAb, r.fRatio});
  }
  return s->m_nPunch;
}

// Repeats the punching calculation for columns and walls standing on this footing and reports the
// governing section of each. Both output lists are cleared first, so they come back empty when the
// model has no punching members.
void DujiBodyPunchRows(const RunContext& run, const CDuji& footing, std::vector<DujiBodyPunchRow>& columns, std::vector<DujiBodyPunchRow>& walls) {
  columns.clear();
  walls.clear();
  CBaseModel& m = run.model;
  if (m.m_aPunchMember.GetSize() == 0) return;
  // Punching members refer to an isolated footing as 20000 plus its zero-based position, so the
  // fourth footing is looked up as 20003.
  const int id = 20000 + DujiRptNo(run.model, footing);
  const double ft = GetConcreteFt(RowsGrade(run.para));
  // The calculation runs in a workspace owned by this call. The reference w looks into it, so
  // after each calculation it shows the values of the current member.
  PunchWorkspaceOwner own;
  const PunchWorkspace& w = own.ws;
  const PunchInput input{run.model, run.combs, run.fsb, own.ws};
  for (int pass = 0; pass < 2; ++pass)
    for (CPunchMember* p : m.m_aPunchMember) {
      if (p == nullptr) continue;
      // A column is accepted through either of its two bearing numbers, while the walls and wall
      // groups of the second pass are matched on the main one alone.
      if (pass == 0 && (p->m_nKind != kPunchColumn || (p->m_nBearId != id && p->m_nBearSubId != id))) continue;
      if (pass == 1 && ((p->m_nKind != kPunchWall && p->m_nKind != kPunchShortLimbGroup) || p->m_nBearId != id)) continue;
      // The workspace is reused, so results of the previous member must be removed before the next
      // calculation.
      ResetPunchWorkspace(own.ws);
      if (pass == 0)
        p->CalcuPunch(input, -1.0);
      else if (p->m_nKind == kPunchWall)
        p->CalcuPunch_SingleWall(input, -1.0);
      else
        p->CalcuPunch_ColumnWall(input, -1.0);
      // The smallest ratio governs. A member for which no valid section comes back is left out of
      // the table.
      const int k = FindMinPunchRatio(w);
      if (k < 0 || k >= w.nSectRecCount) continue;
      const PunchSectRec& r = w.pSectRec[k];
      DujiBodyPunchRow row;
      // A column or single wall is named by its first element, counted from one. A wall group, or
      // a member whose element list is empty, takes the general label.
      row.label = p->m_nKind == kPunchColumn && p->m_aColumn.GetSize() > 0 ? ReportFormat("Z-%d", p->m_aColumn[0] + 1)
                  : p->m_nKind == kPunchWall && p->m_aWall.GetSize() > 0  ? ReportFormat("W-%d", p->m_aWall[0] + 1)
                                                                           : std::string("组合墙");
      row.comb = r.nComb;
      row.Fl = r.dFl, row.MunbX = r.dMunbX, row.MunbY = r.dMunbY, row.cabX = r.dCabX, row.cabY = r.dCabY;
      // The perimeter, depth and inertias are read from the workspace and the forces from the
      // governing record. The factor 1e-12 turns mm4 into m4.
      row.um = w.dUm, row.h0 = w.dH0, row.Isx = w.dIsx * 1e-12, row.Isy = w.dIsy * 1e-12, row.beta0 = w.dBeta0;
      // GB 50010-2010 F.0.1: αs of the two principal axes of the critical section.
      const double c1 = w.dC1, c2 = w.dC2;
      // Both sides must be positive before they are divided. Equal sides give 1 - 1/(1 + 2/3) =
      // 0.4 for both axes; c1 = 4 c2 gives about 0.571 here and 0.25 for the other axis.
      row.alphaX = c1 > 0 && c2 > 0 ? 1.0 - 1.0 / (1.0 + 2.0 / 3.0 * std::sqrt(c1 / c2)) : 0.0;
      row.alphaY = c1 > 0 && c2 > 0 ? 1.0 - 1.0 / (1.0 + 2.0 / 3.0 * std::sqrt(c2 / c1)) : 0.0;
      const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
      // The side ratio is independent of orientation and kept between 2 and 4: 400 by 1200 gives
      // 3, and a square gives 1 and is raised to 2. A zero short side takes the upper limit.
      row.betaS = std::clamp(lo > 0 ? hi / lo : 4.0, 2.0, 4.0);
      row.bhp = DujiBetaHp(run.para, w.dH0);
      row.ft = ft;
      row.rs = r.dRatio;
      (pass == 0 ? columns : walls).push_back(row);
    }
}

// Prepares the shear chapter in two parts: the conditions that decide whether the check is needed,
// and the rows of the checked sections. The conditions need the footing's definition and the rows
// its design record, so either part can be absent.
DujiShear DujiShearOf(const RunContext& run, const CDuji& footing) {
  DujiShear out;
  const CCalPara& p = run.para;
  out.chongqing = p.istander == 5;
  if (footing.FindDef(run.model) != nullptr) {
    out.conditions = true;
    double sp[9];
    // The array layout is read here by index: column widths in 0 and 1, base widths in 2 and 3, h0
    // in 4, then two edge distances for each direction in 5 to 8.
    footing.GetSectPara(run.model, sp);
    const double h0 = sp[4];
    for (int k = 0; k < 2; ++k) {
      DujiShearCondition& c = out.cond[k];
      c.b = sp[2 + k], c.bc = sp[k], c.h0 = h0;
      // Compares the base with the column plus h0 on both sides, with a small tolerance so that
      // equality does not count as wide. A column of 500 and h0 of 600 give 1700, so a base of
      // 3000 is wide.
      c.wide = std::fabs(c.b) > std::fabs(2 * h0 + c.bc) + 1e-6;
      for (int j = 0; j < 2; ++j) {
        c.dist[j] = sp[5 + 2 * k + j];
        c.far[j] = h0 + 1e-6 < c.dist[j];
      }
    }
    out.bx = sp[2], out.by = sp[3];
    if (p.nSquareCut == 0) {
      out.squareLines = true;
      // With this setting, a base whose sides differ by less than 1 mm is treated as square and
      // gets no table.
      if (std::fabs(out.bx - out.by) < 1.0) out.table = false;
    }
  }
  const CDujiSect* s = footing.m_pSect;
  // Leaving here still returns the conditions gathered above, so the chapter can explain why no
  // section is listed.
  if (!out.table || s == nullptr) return out;
  const double ft = GetConcreteFt(RowsGrade(run.para));
  const int n = DujiRowsCount(run, footing, s->m_nShear, kDujiMaxShearSects, L"受剪截面");
  for (int k = 0; k < n; ++k) {
    const DujiShearRec& r = s->m_Shear[k];
    out.rows.push_back({k + 1, r.nStep, r.nComb, RowsSide(r.nSide, r.nStep), r.fVs, DujiBetaHs(r.fH0, out.chongqing),
                        DujiShearLambda(r.fDist, r.fH0), r.fA0, r.fH0, ft, r.fH0 > 0 ? r.fDist / r.fH0 : 0.0, r.fRatio});
  }
  // Row k and record k are the same section, which is why the index can be passed straight to
  // DujiShearSkip.
  for (int k = 0; k < n; ++k) out.rows[static_cast<size_t>(k)].skip = DujiShearSkip(run, footing, k);
  return out;
}

// The design leaves 50 where it does not check: every section of a step of a footing without beams farther
// than h0 from the edge (GB 50007-2011 8.2.9 applies where the base is not wider than bc + 2 h0), or no shear.
int DujiShearSkip(const RunContext& run, const CDuji& footing, int k) {
  const CDujiSect* s = footing.m_pSect;
  // The index is checked against the stored count and the capacity, so an index outside the record
  // counts as an ordinary section.
  if (s == nullptr || k < 0 || k >= std::min(s->m_nShear, kDujiMaxShearSects)) return 0;
  const DujiShearRec& r = s->m_Shear[k];
  // The marker is compared with a small margin because the ratio is a stored floating-point value.
  if (r.fRatio < 49.995) return 0;
  const CDujiDef* def = footing.GetDefPtr(run.model);
  bool wide = def == nullptr || !def->IsBeamKind();
  // Sections of other steps pass the test unseen; the loop stops at the first section of the same
  // step that is not clearly beyond h0. The factor 1.000001 means that a distance equal to h0 does
  // not count as farther.
  for (int j = 0; j < std::min(s->m_nShear, kDujiMaxShearSects) && wide; ++j)
    wide = s->m_Shear[j].nStep != r.nStep || s->m_Shear[j].fDist >= 1.000001 * s->m_Shear[j].fH0;
  return wide ? 1 : r.fVs <= 1e-6 ? 2 : 0;
}

// Meant for rows whose skip value is not zero: a value other than 1 is worded as the case without
// shear.
std::string DujiShearNotRequiredNote(const DujiShearRow& r, bool en) {
  const std::string no = ReportFormat("No.%d", r.no);
  if (r.skip == 1)
    return en ? ReportFormat("%s: every section of step %d stands farther than h0 from the footing edge (Dist/h0 > 1.0): "
                             "not required",
                             no.c_str(), r.step)
              : ReportFormat("%s: 第%d阶各方向Dist/h0都大于1.0，不需验算", no.c_str(), r.step);
  return en ? ReportFormat("%s: no net reaction beyond the section, Vs = 0: not required", no.c_str())
            : ReportFormat("%s: 截面外无地基净反力，Vs=0，不需验算", no.c_str());
}

// Returns false and leaves the row untouched when there is no record or the check was not made, so
// the caller must test the result before printing.
bool DujiCompressRowOf(const RunContext& run, const CDuji& footing, DujiCompressRow& row) {
  const CDujiSect* s = footing.m_pSect;
  if (s == nullptr || s->m_bCompress != 1) return false;
  const DujiCompressRec& r = s->m_Compress;
  const int grade = RowsGrade(run.para);
  row.comb = r.nComb;
  row.Fl = r.fFl;
  row.betaC = DujiBetaC(grade);
  // The root of the area ratio: 2,250,000 over 250,000 gives 3. A zero loaded area gives 0 instead
  // of a division by zero.
  row.betaL = r.fAl > 0 ? static_cast<double>(std::sqrt(r.fAb / r.fAl)) : 0.0;
  row.fc = GetConcreteFc(grade);
  row.Aln = r.fAln, row.Ab = r.fAb, row.Al = r.fAl, row.rs = r.fRatio;
  // The limits lie half a hundredth below 1.00 and 1.60, so the verdict agrees with a ratio shown
  // to two decimals: 0.996 reads 1.00 and belongs to class 1.
  row.verdict = r.fRatio < 0.995 ? 0 : r.fRatio < 1.595 ? 1 : 2;
  return true;
}

namespace {

// The seismic rows against faE (GB 50011-2010 4.2.3-4.2.4: pk,avg <= faE, pk,max <= 1.2 faE), as
// DujiSeismicBearingRows takes them.
void AddSeismicBearingRows(const RunContext& run, const CDuji& footing, std::vector<DujiBearingRow>& rows) {
  // Without a capacity object the limit is 0, so a positive pressure fails instead of passing
  // unchecked.
  const double faE = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->faE : 0.0;
  for (const DujiSeismicBearingRow& e : DujiSeismicBearingRows(run.model, run.combs, footing)) {
    DujiBearingRow row;
    row.label = ReportFormat("E(%3d)", e.comb + 1);
    row.avg = e.avg, row.max = e.max, row.min = e.min, row.cap = faE;
    row.okAvg = faE >= e.avg;
    row.okMax = kBearingMaxFactor * faE >= e.max;
    row.seismic = true;
    row.zero = RowsZeroShare(static_cast<float>(e.zero), run.para.pullarea);
    // Applies the same overriding as MarkOverturn, but from the seismic row's own flag, since no
    // CDujiResult is at hand. It has to follow the ordinary verdicts.
    if (e.overturns) {
      row.overturns = true;
      row.okAvg = row.okMax = false;
      row.zero = "e>b/2";
    }
    rows.push_back(row);
  }
}

}  // namespace

// Lists the non-seismic standard combinations first and appends the seismic rows, which carry
// their own capacity in cap. A reader must therefore take the limit from the row and not from the
// table.
std::vector<DujiBearingRow> DujiBearingRows(const RunContext& run, const CDuji& footing) {
  std::vector<DujiBearingRow> rows;
  const double fa = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fa : 0.0;
  const double allowed = run.para.pullarea;
  const CArray<int, int>& list = run.combs.StandNonSeismicCombs;
  for (int k = 0; k < list.GetSize(); ++k) {
    const CDujiResult* r = footing.GetResult(list[k], 1);
    if (r == nullptr) continue;
    DujiBearingRow row;
    row.label = ReportFormat("(%3d)", list[k] + 1);
    row.avg = r->m_fPavg, row.max = r->m_fPmax, row.min = r->m_fPmin, row.cap = fa;
    // The mean pressure is held against the capacity itself and the largest against the capacity
    // times kBearingMaxFactor; equality passes in both.
    row.okAvg = fa >= r->m_fPavg;
    row.okMax = kBearingMaxFactor * fa >= r->m_fPmax;
    row.zero = RowsZeroShare(r->m_fZeroArea, allowed);
    MarkOverturn(row, *r);
    rows.push_back(row);
  }
  // Appended last, so the seismic rows form one closed group at the end of the table.
  AddSeismicBearingRows(run, footing, rows);
  return rows;
}

std::vector<DujiSectRow> DujiSectRowsEU(const RunContext& run, const CDuji& footing) {
  std::vector<DujiSectRow> rows;
  const CDujiSectEU* s = footing.m_pSectEU;
  if (s == nullptr) return rows;
  const bool fea = footing.IsFea(run.model) != 0;
  // The minimum ratio is a fraction and is computed just for footings outside the finite-element
  // model. For a base width of 3000, h0 of 500 and a ratio of 0.0013 the steel becomes 1950 mm2,
  // shown with 0.13 percent.
  const double minRatio = fea ? 0.0 : DujiBendMinRatio_EC2(run.model);
  const int nx = DujiRowsCount(run, footing, s->m_nSecX, kDujiMaxBendSects, L"x向截面"),
            ny = DujiRowsCount(run, footing, s->m_nSecY, kDujiMaxBendSects, L"y向截面");
  for (int d = 0; d < 2; ++d)
    for (int i = 0; i < (d == 0 ? nx : ny); ++i) {
      const DujiBendRec& r = (d == 0 ? s->m_BendX : s->m_BendY)[i];
      DujiSectRow row;
      row.no = (d == 0 ? 0 : nx) + i + 1;
      row.step = r.nStep;
      row.top = r.nTop != 0;
      row.dir = RowsSide(r.nSide, r.nStep);
      row.x = d == 0;
      row.b = r.fB, row.b0 = r.fB0, row.h0 = r.fH0, row.M = r.fM, row.comb = r.nComb;
      row.As = r.fB0 * 0.001 * r.fAs;
      row.AsPerM = r.fAs;
      row.Rs = r.fH0 > 0 ? r.fAs / (r.fH0 * 1000.0) * 100.0 : 0.0;
      // This value and the next stand for finite-element footings; for the others the block below
      // replaces them.
      row.AsMin = r.fB0 * 0.001 * r.fAsMin;
      row.RsMin = r.fH0 > 0 ? r.fAsMin / (r.fH0 * 1000.0) * 100.0 : 0.0;
      // The section's record holds the steel adopted; the columns print the minimum.
      if (!fea) {
        // EN 1992-1-1 9.2.1.1(1): on bt·d, bt the base's width along the cut (the bottom bars' tension zone).
        row.AsMin = std::max(r.fB, r.fB0) * r.fH0 * minRatio;
        row.RsMin = minRatio * 100.0;
      }
      rows.push_back(row);
    }
  return rows;
}

namespace {

// Rs·Aref/(b0·d) of section i (EN 1992-1-1 9.2.1.1(3) on the first step), Rs without a section.
double EuFirstStepRatio(const CDujiSectEU& s, bool x, int i, float rs, float area) {
  const int n = std::clamp(x ? s.m_nSecX : s.m_nSecY, 0, kDujiMaxBendSects);
  if (i < 0 || i >= n) return rs;
  const DujiBendRec& r = (x ? s.m_BendX : s.m_BendY)[i];
  const double gross = double(r.fB0) * double(r.fH0);
  return gross > 0.0 ? double(rs) * double(area) / gross : 0.0;
}

}  // namespace

// Same row layout as DujiRebarRows, but the second ratio is worked out here from a reference
// section instead of being asked from the record.
std::vector<DujiRebarRow> DujiRebarRowsEU(const RunContext& run, const CDuji& footing, bool fea) {
  std::vector<DujiRebarRow> rows;
  const CDujiSectEU* s = footing.m_pSectEU;
  if (s == nullptr) return rows;
  const auto pct = [](double v) { return v * 100.0; };
  // The first argument is the number to print, and ref is the zero-based index, within its
  // direction, of the section used for the conversion. The two may name different sections.
  const auto row = [&](int section, float as, float rs, bool x, int ref, bool over) {
    const float area = x ? s->m_fAreaX : s->m_fAreaY;
    return DujiRebarRow{section, as, pct(rs), pct(EuFirstStepRatio(*s, x, ref, rs, area)), over, area};
  };
  if (fea) {
    // The numbers 1 to 4 are fixed labels for bottom and top in x and y, as in the GB version, so
    // they do not refer to the section list.
    rows.push_back(row(1, s->m_fAsx, s->m_fRsx, true, s->GetMinAreaSecMx(), footing.IsOverReinforcedX(run.model) != 0));
    rows.push_back(row(2, s->m_fAsx_top, s->m_fRsx_top, true, s->GetMinAreaSecMx_top(), footing.IsOverReinforcedTopX(run.model) != 0));
    rows.push_back(row(3, s->m_fAsy, s->m_fRsy, false, s->GetMinAreaSecMy(), footing.IsOverReinforcedY(run.model) != 0));
    rows.push_back(row(4, s->m_fAsy_top, s->m_fRsy_top, false, s->GetMinAreaSecMy_top(), footing.IsOverReinforcedTopY(run.model) != 0));
    return rows;
  }
  // Keeps the y numbers in step with the section list of DujiSectRowsEU, without a second overflow
  // message.
  const int nx = std::clamp(s->m_nSecX, 0, kDujiMaxBendSects);
  rows.push_back(row(s->GetWorstSecX() + 1, s->m_fAsx, s->m_fRsx, true, s->GetMinAreaSecMx(), footing.IsOverReinforcedX(run.model) != 0));
  rows.push_back(
      row(nx + s->GetWorstSecY() + 1, s->m_fAsy, s->m_fRsy, false, s->GetMinAreaSecMy(), footing.IsOverReinforcedY(run.model) != 0));
  return rows;
}

std::vector<DujiBearingRow> DujiBearingRowsEU(const RunContext& run, const CDuji& footing) {
  std::vector<DujiBearingRow> rows;
  const CBaseModel& m = run.model;
  // The capacity comes from fk here, whereas the GB rows use fa. Without a capacity object it is 0
  // and positive pressures fail.
  const double fak = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fk : 0.0;
  const double allowed = run.para.pullarea;
  const CArray<int, int>& list = run.combs.StandCombs;
  for (int k = 0; k < list.GetSize(); ++k) {
    const int c = list[k];
    // A number the model's combinations do not hold has no label: no row.
    if (c < 0 || c >= m.m_aLoadComb.GetSize() || m.m_aLoadComb[c] == nullptr) continue;
    const CDujiResult* r = footing.GetResult(c, 1);
    if (r == nullptr) continue;
    CStringA label;
    m.m_aLoadComb[c]->GetNumLabel(label);
    DujiBearingRow row;
    row.label = label.GetString();
    row.avg = r->m_fPavg, row.max = r->m_fPmax, row.min = r->m_fPmin, row.cap = fak;
    // The mean pressure is not judged in this table; the verdict rests on the largest pressure
    // against the full capacity, with no increase factor. MarkOverturn can still turn both
    // verdicts to false.
    row.okAvg = true;
    row.okMax = fak >= r->m_fPmax;
    row.zero = RowsZeroShare(r->m_fZeroArea, allowed);
    MarkOverturn(row, *r);
    rows.push_back(row);
  }
  // Without standard seismic rows (the seismic design situation among the basic rows) the basic seismic rows
  // with the weight, against faE.
  if (run.combs.StandSeismicCombs.GetSize() == 0) AddSeismicBearingRows(run, footing, rows);
  return rows;
}

// Differs from the GB rows in that fD supplies the depth and the minimum ratio is related to that
// depth, not to the overall one. The member row.b is not filled from the record.
std::vector<DujiSectRow> DujiSectRowsUS(const RunContext& run, const CDuji& footing) {
  std::vector<DujiSectRow> rows;
  const CDujiSectUS* s = footing.m_pSectUS;
  if (s == nullptr) return rows;
  const int nx = DujiRowsCount(run, footing, s->m_nSecX, kDujiMaxBendSects, L"x向截面"),
            ny = DujiRowsCount(run, footing, s->m_nSecY, kDujiMaxBendSects, L"y向截面");
  for (int d = 0; d < 2; ++d)
    for (int i = 0; i < (d == 0 ? nx : ny); ++i) {
      const DujiBendRecUS& r = (d == 0 ? s->m_BendX : s->m_BendY)[i];
      DujiSectRow row;
      row.no = (d == 0 ? 0 : nx) + i + 1;
      row.step = r.nStep;
      row.top = r.nTop != 0;
      row.dir = RowsSide(r.nSide, r.nStep);
      row.x = d == 0;
      row.b0 = r.fB0, row.h0 = r.fD, row.M = r.fM, row.comb = r.nComb;
      // The product is rounded to single precision before scaling: b0 = 2500 with 900 mm2/m gives
      // 2250 mm2.
      row.As = static_cast<float>(r.fB0 * r.fAs) * 0.001;
      row.AsPerM = r.fAs;
      row.Rs = r.fD > 0 ? r.fAs / (r.fD * 1000.0) * 100.0 : 0.0;
      row.AsMin = static_cast<float>(r.fB0 * r.fAsMin) * 0.001;
      row.RsMin = r.fD > 0 ? r.fAsMin / (r.fD * 1000.0) * 100.0 : 0.0;
      rows.push_back(row);
    }
  return rows;
}

// Turns the stored bars into one row for a uniform direction or two for a split one. The rows come
// in a fixed order, x before y and bottom before top, which the plate table of the beam-type book
// relies on for its spacing.
std::vector<DujiBandRow> DujiBandRowsUS(const RunContext& run, const CDuji& footing, bool fea) {
  std::vector<DujiBandRow> rows;
  const CDujiSectUS* s = footing.m_pSectUS;
  const CDujiDef* def = footing.FindDef(run.model);
  if (s == nullptr) return rows;
  // Widths are converted from millimetres to metres; without a definition they are 0 and the bars
  // are still listed.
  const double S1 = def != nullptr ? def->m_dS[0] * 0.001 : 0.0, B1 = def != nullptr ? def->m_dB[0] * 0.001 : 0.0;
  const auto add = [&](bool x, bool top, float as1, float as2, float rs1, float rs2) {
    // Bars in x are spread over B1 and their column band is S1 wide, and the reverse holds for y.
    // With S1 = 2 and B1 = 3, split x bars give a band of 2 and a remainder of 1.
    const double whole = x ? B1 : S1, band = x ? S1 : B1;
    // A second area of practically zero means that the direction is not split, so one row carries
    // the whole width.
    if (as2 < 1e-10f) {
      rows.push_back({x, top, 0, as1, whole, rs1 * 100.0});
      return;
    }
    rows.push_back({x, top, 1, as1, band, rs1 * 100.0});
    rows.push_back({x, top, 2, as2, whole - band, rs2 * 100.0});
  };
  add(true, false, s->m_fAsx, s->m_fAsx2, s->m_fRsx, s->m_fRsx2);
  if (fea) add(true, true, s->m_fAsx_top, s->m_fAsx2_top, s->m_fRsx_top, s->m_fRsx2_top);
  add(false, false, s->m_fAsy, s->m_fAsy2, s->m_fRsy, s->m_fRsy2);
  if (fea) add(false, true, s->m_fAsy_top, s->m_fAsy2_top, s->m_fRsy_top, s->m_fRsy2_top);
  return rows;
}

std::vector<DujiBearingRow> DujiBearingRowsUS(const RunContext& run, const CDuji& footing) {
  std::vector<DujiBearingRow> rows;
  const CBaseModel& m = run.model;
  const CCalPara& p = run.para;
  const double fak = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fk : 0.0;
  const CArray<int, int>& list = run.combs.StandCombs;
  for (int k = 0; k < list.GetSize(); ++k) {
    const int c = list[k];
    // The combination is dereferenced for its label and type below, so numbers outside the list
    // and empty entries are dropped first.
    if (c < 0 || c >= m.m_aLoadComb.GetSize() || m.m_aLoadComb[c] == nullptr) continue;
    const CDujiResult* r = footing.GetResult(c, 1);
    if (r == nullptr) continue;
    const CLoadComb& comb = *m.m_aLoadComb[c];
    CStringA label;
    comb.GetNumLabel(label);
    DujiBearingRow row;
    row.label = label.GetString();
    row.avg = r->m_fPavg, row.max = r->m_fPmax, row.min = r->m_fPmin;
    // A combination that IsSingleLateral accepts has its capacity multiplied by the user's factor:
    // 150 with a factor of 1.2 becomes 180. The changed limit is stored in the row, so limits can
    // differ between lines.
    row.cap = comb.IsSingleLateral() != 0 ? p.UsSoilCapModify * fak : fak;
    row.okAvg = true;
    row.okMax = row.cap >= r->m_fPmax;
    row.zero = RowsZeroShare(r->m_fZeroArea, p.pullarea);
    MarkOverturn(row, *r);
    rows.push_back(row);
  }
  return rows;
}

// Shear rows for the beam-type footing. Unlike DujiShearOf, it takes the general depth factor
// regardless of the local standard, fixes the span factor at 1.0 and prepares no conditions.
std::vector<DujiShearRow> DujiLiangShearRows(const RunContext& run, const CDuji& footing) {
  std::vector<DujiShearRow> rows;
  const CDujiSect* s = footing.m_pSect;
  if (s == nullptr) return rows;
  const double ft = GetConcreteFt(RowsGrade(run.para));
  const int n = DujiRowsCount(run, footing, s->m_nShear, kDujiMaxShearSects, L"受剪截面");
  for (int k = 0; k < n; ++k) {
    const DujiShearRec& r = s->m_Shear[k];
    rows.push_back({k + 1, r.nStep, r.nComb, RowsSide(r.nSide, r.nStep), r.fVs, DujiBetaHs(r.fH0, false), 1.0, r.fA0, r.fH0, ft,
                    r.fH0 > 0 ? r.fDist / r.fH0 : 0.0, r.fRatio});
    rows.back().skip = DujiShearSkip(run, footing, k);
  }
  return rows;
}

double DujiFck(const CCalPara& para) { return para.ConcreteStrength(CCalPara::kDJ); }

// Depth is in millimetres: 800 gives 1 + 0.5 = 1.5, and depths up to 200 reach the limit of 2.0. A
// depth of zero or less takes that limit without dividing.
double DujiEcK(double d) { return d > 0 ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0; }

// Returns a fraction, not a percentage. For a strength of 25 and fyk of 500 the first term is
// 0.078*8.55/500 = 0.00133, just above the floor of 0.0013. If no steel strength is found, the
// floor alone remains.
double DujiEcRhoMin(const RunContext& run) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(run.model.m_pCalPara, run.para.nSteelLevel[CCalPara::kDJ], &fyk, &fykc);
  return std::max(fyk > 0 ? 0.078 * std::pow(DujiFck(run.para), 2.0 / 3.0) / fyk : 0.0, 0.0013);
}

std::vector<DujiEcShearRow> DujiLiangShearRowsEU(const RunContext& run, const CDuji& footing) {
  std::vector<DujiEcShearRow> rows;
  const CDujiSectEU* s = footing.m_pSectEU;
  if (s == nullptr) return rows;
  const double rhoMin = DujiEcRhoMin(run);
  const int n = DujiRowsCount(run, footing, s->m_nShear, kDujiMaxShearSects, L"受剪截面");
  for (int k = 0; k < n; ++k) {
    const DujiShearRecEU& r = s->m_Shear[k];
    // Sides 0 and 1 ask for the steel with code 1, the others with code 3, in the step of the
    // section. The result is used as a ratio and raised to the minimum, so the shear row does not
    // show less than the minimum steel.
    const double rho = s->GetMaxAs(r.nSide < 2 ? 1 : 3, r.nStep);
    rows.push_back({k + 1, r.nStep, r.nComb, RowsSide(r.nSide, r.nStep), r.fVEd, r.fB, r.fD, DujiEcK(r.fD),
                    std::max(rhoMin, rho), r.fRatio});
  }
  return rows;
}
