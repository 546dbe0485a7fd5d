// Rows of the pile-cap calculation book under the Chinese codes.
#include "reports/dais/DaisReportRows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codes/PileCheckFactors.h"
#include "codes/MaterialStrength.h"
#include "common/ReportText.h"
#include "fea/CFsbModel.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "members/dais/DaisSteps.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CLoad.h"
#include "model/CResult.h"
#include "reports/ReportClass.h"
#include "reports/ReportProgress.h"

namespace {

int DaisRptNo(const CBaseModel& model, const CDais& cap) { return ReportListIndex(model.m_aDais, &cap, cap.m_nIndex); }
int DaisRptCover(const CCalPara& para) { return para.nBHC[CCalPara::kDAIS]; }
int DaisRptGrade(const CCalPara& para) { return para.nBetonLevel[CCalPara::kDAIS]; }

// Gives nullptr for a number outside the combination list instead of indexing it, and callers test
// for that. DaisPileCapRows then falls back to a bare number label and treats the combination as
// one without wind or earthquake.
const CLoadComb* DaisRptComb(const CBaseModel& model, int n) {
  return n >= 0 && n < model.m_aLoadComb.GetSize() ? model.m_aLoadComb[n] : nullptr;
}

// The body's bearing codes name the cap and its member lists stay inside the model.
bool DaisRptBodyOnCap(const CBaseModel& m, const CPunchMember& p, int capNo) {
  // A body refers to a cap as 10000 plus the cap's number, so cap 3 is looked up as 10003. Either
  // of the two ids may carry it.
  const int code = 10000 + capNo;
  if (p.m_nBearId != code && p.m_nBearSubId != code) return false;
  // A negative or too large member number rejects the whole body. DaisRecalcPunchRows relies on
  // this when it hands out the first column, wall or pile number as the row's index.
  const auto inside = [](const CIntArray& list, INT_PTR size) {
    for (int i : list)
      if (i < 0 || i >= size) return false;
    return true;
  };
  return inside(p.m_aColumn, m.m_aColumn.GetSize()) && inside(p.m_aWall, m.m_aShearWall.GetSize()) &&
         inside(p.m_aPile, m.m_aPile.GetSize());
}

}  // namespace

// Guards the calls that look up piles by number: one bad number, null pile or pile without a
// definition fails the whole cap. An empty pile list gives true, so a caller that needs piles has
// to test the list size as well, as DaisCenterRows does.
bool DaisPilesInModel(const CBaseModel& m, const CDais& cap) {
  for (int i : cap.m_aPile)
    if (i < 0 || i >= m.m_aPile.GetSize() || m.m_aPile[i] == nullptr || m.m_aPile[i]->GetDefPtr(m) == nullptr) return false;
  return true;
}

// The factor is taken at the overall depth, rebuilt from h0 as h0 + cover + 10. With h0 = 940 and
// a cover of 50 it is evaluated at 1000. DaisBendRows rebuilds its depth by the same sum, so the
// two must change together.
double DaisBetaHp(const CCalPara& para, double h0) { return CalcuBetaHp_GB50010(h0 + DaisRptCover(para) + 10.0); }

// Limits span / h0 to the range 0.25 to upper. With h0 = 1000 and upper = 1.0, a span of 100 gives
// 0.25, 300 gives 0.3 and 1400 gives 1.0. A zero or negative h0 avoids the division and gives
// upper, the end of the range with the smallest β or α in the formulas that use it.
double DaisSpanRatio(double span, double h0, double upper) {
  const double l = h0 > 0.0 ? span / h0 : upper;
  return l <= 0.25 ? 0.25 : l >= upper ? upper : l;
}

// Returns either 14 rows, one per load case in model order, or none when the model holds fewer
// than 14 loads. Forces and moments are turned from the model axes into the cap's own axes. With
// the cap at 90 degrees, mx = 100 and my = 0 become Mx = 0 and My = -100.
std::vector<DaisLoadRow> DaisLoadRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisLoadRow> rows;
  const CBaseModel& m = run.model;
  if (m.m_aLoad.GetSize() < 14) return rows;
  const double t = cap.m_dAng;
  // An angle of practically zero uses exactly 1 and 0, so the components of an unrotated cap pass
  // through unchanged. The angle is in radians.
  const double c = std::fabs(t) > 1e-10 ? std::cos(t) : 1.0, s = std::fabs(t) > 1e-10 ? std::sin(t) : 0.0;
  for (int k = 0; k < 14; ++k) {
    CReportProgress::Step();
    double qx = 0, qy = 0, n = 0, mx = 0, my = 0;
    // A case without loads on this cap keeps the zeros and still gets its row, so the row position
    // stays equal to the case number.
    if (const DaisLoad* v = DaisLoadsOf(cap).Case(k)) qx = v->qx, qy = v->qy, n = v->n, mx = v->mx, my = v->my;
    DaisLoadRow r;
    if (m.m_aLoad[k] != nullptr) {
      CStringA label;
      m.m_aLoad[k]->GetLabelA(label);
      r.label = label.GetString();
      m.m_aLoad[k]->GetTitleA(label);
      r.title = label.GetString();
    }
    r.N = n;
    r.Mx = c * mx + s * my;
    r.My = c * my - s * mx;
    r.Qx = c * qx + s * qy;
    r.Qy = c * qy - s * qx;
    rows.push_back(r);
  }
  return rows;
}

// The row position is the case number 0 to 4, and a case without a reaction keeps its default row.
// The table is dropped as a whole when the absolute vertical forces add up to less than 1.
// Absolute values keep an uplift case from cancelling a compression case, and moments do not count
// towards the test.
std::vector<DaisFsbRow> DaisFsbRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisFsbRow> rows(5);
  double sum = 0.0;
  for (int k = 0; k < 5; ++k) {
    if (const auto r = GetDaisFsbCaseReaction(run.model, run.fsb, DaisRptNo(run.model, cap), k)) {
      rows[k].N = r->n;
      rows[k].Mx = r->mx;
      rows[k].My = r->my;
    }
    sum += std::fabs(rows[k].N);
  }
  if (sum < 1.0) rows.clear();
  return rows;
}

// Reads the plan shape from the bending sections. One section gives 1. With two, the first whose
// type is not 1 decides: type 3 gives 1, type 4 or 5 gives 2, and other types give 0. Two sections
// of type 1, or a count other than one or two, also give 0. DaisBarRows leaves out the y row for
// class 1.
int DaisLayoutClass(const CDais& cap) {
  const auto& list = cap.m_pSect->m_SecM;
  if (list.GetSize() == 1) return 1;
  if (list.GetSize() != 2) return 0;
  for (INT_PTR i = 0; i < 2; ++i) {
    const int t = list[i].type;
    if (t == 1) continue;
    return t == 3 ? 1 : t == 4 || t == 5 ? 2 : 0;
  }
  return 0;
}

// AsCalc and AsMin are stored per metre of width. The FEA form prints them as they are, the rigid
// form multiplies by the section width b0 in mm. AsCalc = 1500 with b0 = 2400 prints 3600, and
// with h0 = 1000 the ratio is 1500 / (1000 * 1000) = 0.15 %.
std::vector<DaisBendRow> DaisBendRows(const RunContext& run, const CDais& cap, bool fea) {
  std::vector<DaisBendRow> rows;
  for (const CDaisSect::SecM& s : cap.m_pSect->m_SecM) {
    DaisBendRow r;
    r.type = s.type;
    r.face = s.face;
    r.theta = s.theta * 57.29577951308232;
    r.b = s.b;
    r.b0 = s.b0;
    r.h0 = s.h0;
    r.M = s.M;
    r.comb = s.comb;
    // The minimum ratio is taken over this full depth, while the calculated ratio above uses h0.
    // With h0 = 940 and a cover of 50, h is 1000, so AsMin = 1500 prints as 0.15 %.
    const double h = DaisRptCover(run.para) + 10.0 + s.h0;
    r.As = fea ? s.AsCalc : s.AsCalc * s.b0 * 0.001;
    r.Rs = s.h0 > 0 ? s.AsCalc / (s.h0 * 1000.0) * 100.0 : 0.0;
    r.AsMin = fea ? s.AsMin : s.b0 * s.AsMin * 0.001;
    r.RsMin = s.AsMin / (h * 1000.0) * 100.0;
    rows.push_back(r);
  }
  return rows;
}

// The first number of a row is the direction: 0 x, 1 y, 2 x top, 3 y top. The second is the
// section: the governing one counted from 1 for a rigid cap of class 0, otherwise a fixed number
// from 1 to 4. An FEA cap of class 1 or 2 gets no rows here.
std::vector<DaisBarRow> DaisBarRows(const RunContext& run, const CDais& cap, bool fea) {
  std::vector<DaisBarRow> rows;
  const CDaisSect& s = *cap.m_pSect;
  const int cls = DaisLayoutClass(cap);
  if (fea && cls != 0) return rows;
  DaisBarRow x{0, fea || cls != 0 ? 1 : s.GetEnvelopeSecMx() + 1, s.Asx, s.Rsx * 100.0,
               s.GetRsxAtMinAreaSec(run.model.m_pCalPara) * 100.0, cap.IsOverReinforcedX(run.model) != 0};
  rows.push_back(x);
  if (cls != 1)
    rows.push_back({1, fea || cls != 0 ? 2 : s.GetEnvelopeSecMy() + 1, s.Asy, s.Rsy * 100.0,
                    s.GetRsyAtMinAreaSec(run.model.m_pCalPara) * 100.0, cap.IsOverReinforcedY(run.model) != 0});
  // Top rows need a positive area. A negative Asx_top is not an amount of steel: DaisTwoPileBeamOf
  // reads it as the sign for stirrups.
  if (fea && s.Asx_top > 0)
    rows.push_back({2, 3, s.Asx_top, s.Rsx_top * 100.0, s.GetRsxAtMinAreaSec_top(run.model.m_pCalPara) * 100.0,
                    cap.IsOverReinforcedTopX(run.model) != 0});
  if (fea && s.Asy_top > 0)
    rows.push_back({3, 4, s.Asy_top, s.Rsy_top * 100.0, s.GetRsyAtMinAreaSec_top(run.model.m_pCalPara) * 100.0,
                    cap.IsOverReinforcedTopY(run.model) != 0});
  return rows;
}

// Combinations without a result on this cap are skipped, so there may be fewer rows than basic
// combinations. Each row carries its combination number and must be matched by that, not by
// position.
std::vector<DaisMomentRow> DaisMomentRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisMomentRow> rows;
  for (int n : run.combs.BasicCombs) {
    const CDaisResult* r = cap.GetCombResult(n);
    if (r == nullptr) continue;
    rows.push_back({n, {r->Mx, r->My, r->Mx_top, r->My_top}});
  }
  return rows;
}

// Stored records from the design are printed first choice. Without them the state tells the writer
// what to do: two or more piles lead to a run of the model's punching bodies now, fewer give
// kDaisPunchNoMode, and an empty run on a rectangular cap of the rigid design may end as
// kDaisPunchInCone.
DaisColumnPunch DaisColumnPunchRows(const RunContext& run, const CDais& cap) {
  DaisColumnPunch out;
  const auto& list = cap.m_pSect->m_SecColPunch;
  if (list.GetSize() == 0) {
    out.state = cap.m_aPile.GetSize() >= 2 ? kDaisPunchRecalc : kDaisPunchNoMode;
    if (out.state == kDaisPunchRecalc) out.recalc = DaisRecalcPunchRows(run, cap, false);
    // The design makes the column body of a rectangular cap itself; it forms none where every pile stands within
    // the cone.
    const CDaisDef* def = cap.m_pDef;
    const int t = cap.m_nCalcuType;
    if (out.state == kDaisPunchRecalc && out.recalc.empty() && (t == 16 || t == 17) && cap.IsFeaDesign(run.model) == 0 &&
        def != nullptr && (def->nstep < 1 || def->IsRect() != 0)) {
      out.state = kDaisPunchInCone;
      // No record holds an effective depth in this case, so it is rebuilt from the cap's heights.
      // The second height counts only from two steps on. DaisPunchInConeNote needs it to print
      // λ*h0.
      out.h0 = def->m_nHeight1 + (def->nstep >= 2 ? def->m_nHeight2 : 0) - DaisBarCentroid(run.model);
    }
    return out;
  }
  const double ft = GetConcreteFt(DaisRptGrade(run.para));
  for (const CDaisSect::SecColPunch& s : list) {
    DaisColPunchRow r;
    // Sorts the record by what it stands for: 0 the -9999 marker, 1 a single column, 2 a single
    // wall, 3 anything else, such as several members together. The index is set for kinds 1 and 2
    // alone.
    if (s.nCol == 1 && s.nWall == 0 && s.colId[0] == -9999) {
      r.kind = 0;
    } else if (s.nCol == 1 && s.nWall == 0 && s.colId[0] >= 0) {
      r.kind = 1, r.index = s.colId[0];
    } else if (s.nCol == 0 && s.nWall == 1 && s.wallId[0] >= 0) {
      r.kind = 2, r.index = s.wallId[0];
    } else {
      r.kind = 3;
    }
    r.comb = s.comb;
    r.Fl = s.Fl;
    r.lx = DaisSpanRatio(s.ax, s.h0, 1.0);
    r.ly = DaisSpanRatio(s.ay, s.h0, 1.0);
    // With the span ratio held between 0.25 and 1.0, this factor runs from 0.84 / 0.45 = 1.867
    // down to 0.84 / 1.2 = 0.7.
    r.bx = 0.84 / (r.lx + 0.2);
    r.by = 0.84 / (r.ly + 0.2);
    r.b = s.bc;
    r.h = s.hc;
    r.ax = s.ax;
    r.ay = s.ay;
    r.bhp = DaisBetaHp(run.para, s.h0);
    r.ft = ft;
    r.h0 = s.h0;
    r.F = s.F;
    r.sumQ = s.sumQ;
    r.rs = s.RS;
    // Marked as not required only if Fl is practically zero while F, the load of the piles within
    // the cone, is not. A record with both at zero stays required, because the note about piles in
    // the cone would not fit it.
    r.required = s.Fl > 1e-6 || s.F <= 1e-6;
    out.rows.push_back(r);
  }
  // An FEA cap whose single stored record is the -9999 one also gets the model's bodies run, so
  // both sets reach the writer.
  out.recalcAfter = cap.IsFea(run.model) != 0 && out.rows.size() == 1 && out.rows[0].kind == 0;
  if (out.recalcAfter) out.recalc = DaisRecalcPunchRows(run, cap, false);
  return out;
}

std::string DaisPunchNotRequiredNote(const CCalPara& para, const std::string& name, const DaisColPunchRow& r, bool en) {
  const double lambda = para.dCtrlLambda;
  return en ? ReportFormat("%s: the piles within the punching cone (with those within λ*h0 = %.0f mm of its loaded edge, "
                           "critical punching span ratio[λ] = %.2f) carry F = %.1f kN, Fl = 0: not required",
                           name.c_str(), lambda * r.h0, lambda, r.F)
            : ReportFormat("%s: 冲切破坏锥体内的桩(含距冲切边缘不大于λ*h0=%.0fmm的桩，临界冲跨比[λ]=%.2f)承担F=%.1fkN，"
                           "Fl=0，不需验算",
                           name.c_str(), lambda * r.h0, lambda, r.F);
}

std::string DaisPunchInConeNote(const CCalPara& para, double h0, bool en) {
  const double lambda = para.dCtrlLambda;
  return en ? ReportFormat("The piles of the cap all lie within the column (wall) punching cone (with those within λ*h0 = "
                           "%.0f mm of its loaded edge, critical punching span ratio[λ] = %.2f), Fl = 0: not required",
                           lambda * h0, lambda)
            : ReportFormat("承台的桩均在柱(墙)冲切破坏锥体内(含距冲切边缘不大于λ*h0=%.0fmm的桩，临界冲跨比[λ]=%.2f)，"
                           "Fl=0，不需验算",
                           lambda * h0, lambda);
}

// Runs the model's punching bodies on this cap and gives one row per body from its lowest ratio;
// kind 5 are the pile bodies. anyBody is set before the early return and also counts bodies that
// later yield no row, so a caller can tell a cap without bodies from one whose bodies gave no
// result.
std::vector<DaisRecalcRow> DaisRecalcPunchRows(const RunContext& run, const CDais& cap, bool piles, bool* anyBody) {
  std::vector<DaisRecalcRow> rows;
  CBaseModel& m = run.model;
  const int no = DaisRptNo(run.model, cap);
  bool found = false;
  for (CPunchMember* p : m.m_aPunchMember)
    if (p != nullptr && (p->m_nKind == 5) == piles && DaisRptBodyOnCap(m, *p, no)) found = true;
  if (anyBody != nullptr) *anyBody = found;
  if (m.m_aPunchMember.GetSize() == 0 || (piles && !found)) return rows;
  PunchWorkspaceOwner own;
  const PunchWorkspace& w = own.ws;
  const double ft = GetConcreteFt(DaisRptGrade(run.para));
  for (CPunchMember* p : m.m_aPunchMember) {
    CReportProgress::Step();
    if (p == nullptr || (p->m_nKind == 5) != piles || !DaisRptBodyOnCap(m, *p, no)) continue;
    // One workspace serves the whole loop. Without the reset, section records of the previous body
    // could be picked as this body's minimum.
    ResetPunchWorkspace(own.ws);
    p->CalcuPunch(PunchInput{run.model, run.combs, run.fsb, own.ws}, -1.0);
    const int k = FindMinPunchRatio(w);
    // A negative k or one past the record count has no record to read. A pile body with its check
    // switched off is dropped too, though it has already counted for anyBody.
    if (k < 0 || k >= w.nSectRecCount || (piles && p->m_bCheck == 0)) continue;
    const PunchSectRec& rec = w.pSectRec[k];
    DaisRecalcRow r;
    r.kind = p->m_nKind;
    r.index = piles ? (p->m_aPile.GetSize() > 0 ? p->m_aPile[0] : -1)
              : p->m_nKind == 0 && p->m_aColumn.GetSize() > 0 ? p->m_aColumn[0]
              : p->m_nKind == 2 && p->m_aWall.GetSize() > 0  ? p->m_aWall[0]
                                                              : -1;
    // A body without a first member to name is shown as kind 3, except that kinds 1, 3 and 4 keep
    // their own kind and need no index.
    if (r.index < 0 && r.kind != 1 && r.kind != 3 && r.kind != 4) r.kind = 3;
    r.comb = rec.nComb;
    r.Fl = rec.dFl;
    r.bhp = DaisBetaHp(run.para, w.dH0);
    r.beta0 = w.dBeta0;
    r.um = w.dUm;
    r.ft = ft;
    r.h0 = w.dH0;
    r.bp = std::min(w.dBc, w.dHc);
    r.rs = rec.dRatio;
    r.required = !DaisBodyNotRequired(r.Fl, r.rs);
    rows.push_back(r);
  }
  return rows;
}

std::string DaisBodyNotRequiredNote(const std::string& name, bool pile, const char* force, bool en) {
  if (en)
    return pile ? ReportFormat("%s: the pile carries no compression under any basic combination, %s <= 0: not required",
                               name.c_str(), force)
                : ReportFormat("%s: no punching force on the cap under any basic combination, %s <= 0: not required",
                               name.c_str(), force);
  return pile ? ReportFormat("%s: 各基本组合下桩均不受压，%s≤0，不需验算", name.c_str(), force)
              : ReportFormat("%s: 各基本组合下均无冲切力，%s≤0，不需验算", name.c_str(), force);
}

// Fills three lists from the stored records: corner piles, triangle bottom and triangle top. Only
// when all three are empty are the model's pile bodies run instead, with recalc set. The factor
// 0.56 / (λ + 0.2) runs from 1.244 at λ = 0.25 to 0.467 at λ = 1.0.
DaisCornerPunch DaisCornerPunchRows(const RunContext& run, const CDais& cap) {
  DaisCornerPunch out;
  const CDaisSect& s = *cap.m_pSect;
  const CCalPara& p = run.para;
  const double ft = GetConcreteFt(DaisRptGrade(run.para));
  out.slope = cap.m_pDef != nullptr && cap.m_pDef->Step2IsConical() != 0 && p.nCQMark == 1;
  for (const CDaisSect::SecCornerPile& c : s.m_SecCornerPile) {
    DaisCornerRow r;
    r.pile = c.pile;
    r.comb = c.comb;
    r.Nl = c.Nl;
    r.a1x = c.a1x, r.a1y = c.a1y, r.c1 = c.c1, r.c2 = c.c2;
    r.l1x = DaisSpanRatio(c.a1x, c.h0, 1.0);
    r.l1y = DaisSpanRatio(c.a1y, c.h0, 1.0);
    r.b1x = 0.56 / (r.l1x + 0.2);
    r.b1y = 0.56 / (r.l1y + 0.2);
    r.bhp = DaisBetaHp(run.para, c.h0);
    r.ft = ft;
    r.h0 = c.h0;
    r.rs = c.RS;
    if (out.slope) {
      // Effective depth at the outer edge of a conical cap, where only the first height is
      // present. The sloped areas run from this depth to d + h2. The definition is known to exist
      // here because slope is set only with a non-null m_pDef.
      const double d = cap.m_pDef->m_nHeight1 - (p.nBHC[CCalPara::kDAIS] + 10.0), h2 = cap.m_pDef->m_nHeight2;
      r.A1x = CalcuDaisSlopeSecArea(c.a1x + c.c1, c.c1, d, d + h2);
      r.A1y = CalcuDaisSlopeSecArea(c.a1y + c.c2, c.c2, d, d + h2);
    }
    out.multi.push_back(r);
  }
  const auto tri = [&](const CArray<CDaisSect::SecTri, const CDaisSect::SecTri&>& list, std::vector<DaisTriRow>& rows) {
    for (const CDaisSect::SecTri& c : list) {
      DaisTriRow r;
      r.pile = c.pile;
      r.comb = c.comb;
      r.Nl = c.Nl;
      r.a = c.a;
      r.c = c.c;
      r.lambda = DaisSpanRatio(c.a, c.h0, 1.0);
      r.beta = 0.56 / (r.lambda + 0.2);
      r.theta = c.theta * 57.29577951308232;
      r.bhp = DaisBetaHp(run.para, c.h0);
      r.ft = ft;
      r.h0 = c.h0;
      r.rs = c.RS;
      rows.push_back(r);
    }
  };
  tri(s.m_SecTriBottom, out.bottom);
  tri(s.m_SecTriTop, out.top);
  if (out.multi.empty() && out.bottom.empty() && out.top.empty()) {
    out.recalc = true;
    out.piles = DaisRecalcPunchRows(run, cap, true, &out.anyBody);
  }
  return out;
}

// False means the cap has no shear table: no stored sections, or an FEA cap on a single body whose
// type is neither 4 nor 6. True can still come with an empty list, when the sections have no
// width.
bool DaisShearRows(const RunContext& run, const CDais& cap, std::vector<DaisShearRow>& rows) {
  rows.clear();
  const auto& list = cap.m_pSect->m_SecQ;
  const int type = cap.m_nCalcuType;
  if (list.GetSize() == 0 || (cap.IsFea(run.model) != 0 && cap.IsSingleBodySupport(run.model) != 0 && type != 4 && type != 6))
    return false;
  const double ft = GetConcreteFt(DaisRptGrade(run.para));
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CDaisSect::SecQ& s = list[i];
    if (s.b0 < 1e-6) continue;
    DaisShearRow r;
    // The number is the position in the stored list, not in the rows. If the second of three
    // sections has no width, the rows are numbered 1 and 3.
    r.no = static_cast<int>(i) + 1;
    r.type = s.type;
    r.theta = s.theta * 57.29577951308232;
    r.comb = s.comb;
    r.V = s.V;
    // JGJ 94-2008 5.9.10: βhs = (800 / h0)^0.25 with h0 within [800, 2000].
    r.bhs = s.h0 < 800 ? 1.0 : s.h0 > 2000 ? 0.7952707288 : std::pow(800.0 / s.h0, 0.25);
    // Shear allows a span ratio up to 3.0, unlike the 1.0 of punching, so α runs from 1.75 / 1.25
    // = 1.4 down to 1.75 / 4 = 0.4375.
    r.lambda = DaisSpanRatio(s.a, s.h0, 3.0);
    r.alpha = 1.75 / (r.lambda + 1.0);
    r.ft = ft;
    r.b0 = s.b0;
    r.h0 = s.h0;
    r.rs = s.RS;
    r.required = s.V > 1e-6;
    rows.push_back(r);
  }
  return true;
}

std::string DaisShearNotRequiredNote(const DaisShearRow& r, bool en) {
  const std::string no = ReportFormat("No.%d", r.no);
  if (r.type == 0 || r.type == 1)
    return en ? ReportFormat("%s: no pile beyond the section counts toward its shear (piles centred within 0.25*h0 = %.0f mm "
                             "of the section are not counted), V = 0: not required",
                             no.c_str(), 0.25 * r.h0)
              : ReportFormat("%s: 截面外无计入剪力的桩(桩中心距截面小于0.25*h0=%.0fmm的桩不计入)，V=0，不需验算", no.c_str(),
                             0.25 * r.h0);
  return en ? ReportFormat("%s: the plates carry no shear across the section, V = 0: not required", no.c_str())
            : ReportFormat("%s: 截面处板带剪力为0，V=0，不需验算", no.c_str());
}

std::string DaisCompressNotRequiredNote(const std::string& member, bool en) {
  return en ? ReportFormat("%s: no compression on the cap under any basic combination, Nl <= 0: not required",
                           member.c_str())
            : ReportFormat("%s: 各基本组合下均无局部压力，Nl≤0，不需验算", member.c_str());
}

std::vector<DaisCompressRow> DaisCompressRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisCompressRow> rows;
  const int g = DaisRptGrade(run.para);
  for (const CDaisSect::SecN& s : cap.m_pSect->m_SecN) {
    DaisCompressRow r;
    r.member = CStringA(CDaisSectBase::GetSecN_MemberID(s.member)).GetString();
    r.comb = s.comb;
    r.Nl = s.Nl;
    r.bc = CalcuBetaC_GB50010(g);
    // β grows with the square root of the area ratio: Ab nine times Al gives 3. A zero Al gives 0
    // instead of a division by zero.
    r.bl = s.Al > 0 ? std::sqrt(s.Ab / s.Al) : 0.0f;
    r.fc = GetConcreteFc(g);
    r.Aln = s.Aln, r.Ab = s.Ab, r.Al = s.Al;
    r.rs = s.RS;
    // The limits sit half a hundredth below 1.00 and 1.60, so the verdict agrees with a ratio
    // rounded to two decimals: 0.996 reads 1.00 and gets verdict 1, 0.994 reads 0.99 and gets 0.
    r.verdict = r.rs < 0.995 ? 0 : r.rs < 1.595 ? 1 : 2;
    rows.push_back(r);
  }
  return rows;
}

std::string DaisPileCapR(const DaisPileCapRow& r) {
  return r.maxR >= 0.0 ? ReportFormat("%.0f/%.0f", r.R, r.maxR) : ReportFormat("%.1f", r.R);
}

std::vector<DaisPileCapRow> DaisPileCapRows(const RunContext& run, const CDais& cap, bool guangdong) {
  std::vector<DaisPileCapRow> rows;
  const CCalPara& p = run.para;
  // R stays at -1 when the piles cannot be looked up in the model, and the reactions are not asked
  // for either.
  double R = -1.0, f0 = 0, rtg = 0;
  const bool piles = DaisPilesInModel(run.model, cap);
  if (piles) cap.GetPileMaxPara(run.model, run.soil.model, &R, &f0, &rtg);
  const bool several = piles && cap.HasPilesOfSeveralCapacities(run.model);
  const double gamma0 = p.dPileImportant;
  const bool option = p.IsPileCompareToRa() != 0;
  // Adds one combination. kAvg and kMax scale the capacity and g0 scales the reaction, and the
  // checks are products, so nothing is divided. With R = 2000, factors 1.0 and 1.2 and g0 = 1.1,
  // an average of 1700 passes (1870 against 2000) and a maximum of 2200 fails (2420 against 2400).
  const auto row = [&](int n, const char* format, double kAvg, double kMax, double g0) {
    CReportProgress::Step();
    DaisPileCapRow r;
    r.comb = n;
    if (format != nullptr) {
      char buf[32];
      std::snprintf(buf, sizeof buf, format, n + 1);
      r.label = buf;
    } else if (const CLoadComb* c = DaisRptComb(run.model, n)) {
      CStringA label;
      c->GetNumLabel(label);
      r.label = label.GetString();
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "(%3d)", n + 1);
      r.label = buf;
    }
    if (piles) cap.GetPileReactions(run.model, &r.avg, &r.max, &r.min, n);
    r.R = R;
    r.okAvg = kAvg * R >= g0 * r.avg;
    r.okMax = kMax * R >= g0 * r.max;
    if (several) {
      // JGJ 94-2008 5.2.1 of each pile against its own R: the governing group's mean, the governing pile.
      const CDais::PileCapacityCheck c = cap.GetPileCapacityCheck(run.model, n);
      // Replaces the reactions together with the capacities, so the printed figures are those the
      // two verdicts below were reached with. A non-negative maxR makes DaisPileCapR print both
      // capacities.
      r.avg = c.avg, r.max = c.max, r.min = c.min, r.R = c.avgR, r.maxR = c.maxR;
      r.okAvg = kAvg * c.avgR >= g0 * c.avg;
      r.okMax = kMax * c.maxR >= g0 * c.max;
    }
    rows.push_back(r);
  };
  const CArray<int, int>& std0 = run.combs.StandNonSeismicCombs;
  if (guangdong) {
    // DBJ15-92-2013 13.1.8: vertical loads alone R / 1.1 R, with wind 1.2 R / 1.3 R.
    for (int pass = 0; pass < 2; ++pass)
      for (int n : std0) {
        const CLoadComb* c = DaisRptComb(run.model, n);
        const bool wind = c != nullptr && c->IsHasWind() != 0;
        // The first pass takes the combinations without wind and the second those with wind, which
        // groups the table while keeping the list order inside each group.
        if (wind != (pass == 1)) continue;
        row(n, wind ? "W(%3d)" : "(%3d)", wind ? 1.2 : 1.0, wind ? 1.3 : 1.1, 1.0);
      }
  } else {
    // JGJ 94-2008 5.2.1: γ0 Nk,avg ≤ R, γ0 Nk,max ≤ 1.2 R (1.0 R without wind and earthquake by option).
    for (int n : std0) {
      const CLoadComb* c = DaisRptComb(run.model, n);
      const bool lateral = c != nullptr && (c->IsHasWind() != 0 || c->IsHasQuake() != 0);
      row(n, nullptr, 1.0, option && !lateral ? 1.0 : kPileMaxFactor, gamma0);
    }
  }
  // The seismic rows follow in both branches, with their own factors and without the importance
  // factor.
  for (int n : SeismicBearingCombs(run.combs)) row(n, "E(%3d)", kPileSeismicAvgFactor, kPileSeismicMaxFactor, 1.0);
  return rows;
}

// Needs a valid quasi-permanent combination and returns false without one. Null caps are skipped,
// but the row keeps the cap's position in the model as its number. A cap without usable piles
// still gets a row, with hasPiles false and a zero reaction.
bool DaisCenterRows(const RunContext& run, std::vector<DaisCenterRow>& rows) {
  rows.clear();
  const CBaseModel& m = run.model;
  const int q = run.quasiComb;
  if (q < 0 || q >= m.m_aLoadComb.GetSize()) return false;
  for (int i = 0; i < m.m_aDais.GetSize(); ++i) {
    CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    DaisCenterRow r;
    r.no = i;
    gePoint2d pc, lc;
    const bool piles = cap->m_aPile.GetSize() > 0 && DaisPilesInModel(run.model, *cap);
    r.hasPiles = piles && cap->CalcuPileCenter(run.model, pc) != 0;
    r.pileX = pc.x, r.pileY = pc.y;
    r.reaction = piles ? GetPileGroupReaction(run.model, run.fsb, cap->m_aPile, q) : 0.0;
    r.load = DaisLoadsOf(*cap).Comb(q).n;
    r.hasLoad = cap->CalcuLoadCenter(run.model, run.fsb, q, 1, lc) != 0;
    r.loadX = lc.x, r.loadY = lc.y;
    // Straight distance between the two centres: offsets of 300 and 400 give 500. It is an
    // eccentricity only where hasPiles and hasLoad are both set.
    r.ec = std::hypot(pc.x - lc.x, pc.y - lc.y);
    rows.push_back(r);
  }
  return true;
}

// Collects what the bending and shear rows of a two-pile cap share. A clear span of 2400 gives L0
// = 2760, and with h = 1000 the ratio is 2.76. From 4.999 on, a hair below 5 so that rounding
// cannot tip the case, the cap counts as an ordinary beam whatever the method.
DaisTwoPileBeam DaisTwoPileBeamOf(const RunContext& run, const CDais& cap) {
  DaisTwoPileBeam b;
  const CCalPara& p = run.para;
  b.Ln = DaisPilesInModel(run.model, cap) ? cap.CalcuTwoPileDaisLn(run.model) : -1.0;
  b.L0 = 1.15 * b.Ln;
  b.h = cap.m_pDef != nullptr ? cap.m_pDef->m_nHeight1 + cap.m_pDef->m_nHeight2 : 0.0;
  b.ratio = b.h > 0 ? b.L0 / b.h : 0.0;
  b.method = p.iTwoPileDaisMethod;
  b.general = b.ratio > 4.999 || b.method == 2;
  b.stirrups = cap.m_pSect->Asx_top < 0;
  b.uniform = cap.m_nCalcuType == 6;
  // 0 is the ordinary beam, taken for a large ratio or a method other than 0 and 1. Otherwise
  // method 0 gives form 1 and method 1 gives form 2.
  b.shearForm = b.ratio > 4.999 || (b.method != 0 && b.method != 1) ? 0 : b.method == 0 ? 1 : 2;
  b.s = p.m_nFBeamSteelSpace;
  b.ft = GetConcreteFt(DaisRptGrade(run.para));
  b.fyv = GetRebarDesignFy(run.model.m_pCalPara, p.nGJLevel[CCalPara::kDAIS]);
  return b;
}

namespace {

// GB 50010-2010 Appendix G: λ = 0.25 below L0 / h of 2, else within [0.42 L0/h − 0.58, 0.92 L0/h − 1.58].
double DaisRptDeepLambda(double l0, double ratio, bool atTwo) {
  // At a ratio of exactly 2 both limits equal 0.26, so atTwo decides between 0.25 and 0.26 there.
  // At a ratio of 3 the limits are 0.68 and 1.18, and an l0 of 1.5 becomes 1.18.
  if (ratio < 2.0 || (atTwo && ratio <= 2.0)) return 0.25;
  return std::max(std::min(l0, 0.92 * ratio - 1.58), 0.42 * ratio - 0.58);
}

}  // namespace

std::vector<DaisTwoPileRow> DaisTwoPileRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisTwoPileRow> rows;
  const DaisTwoPileBeam beam = DaisTwoPileBeamOf(run, cap);
  for (const CDaisSect::SecTwoPile& t : cap.m_pSect->m_SecTwoPile) {
    DaisTwoPileRow r;
    r.theta = t.theta * 180.0 / 3.14159265358979323846;
    r.b = t.b, r.h0 = t.h0, r.h = t.h0 + t.as, r.M = t.M, r.V = t.V, r.Vmax = t.Vmax;
    r.combM = t.combM, r.combV = t.combV;
    const double l0 = static_cast<double>(t.h0 > 0 ? t.a / t.h0 : 0.0f);
    // The order of the cases matters. Uniform load comes first with 0, then an ordinary beam with
    // stirrups limits a / h0 to 1.5 to 3.0, then method 2 without stirrups takes a fixed 1.5, and
    // the rest follow the deep beam limits.
    r.lambda = beam.uniform                       ? 0.0
               : beam.stirrups && beam.general    ? std::clamp(l0, 1.5, 3.0)
               : !beam.stirrups && beam.method == 2 ? 1.5
                                                  : DaisRptDeepLambda(l0, beam.ratio, false);
    const double bh = r.b * r.h, bs = r.b * beam.s;
    // Stored minimums are ratios, the calculated values are areas. The ratio becomes an area over
    // b * h for the main bars and b * s for stirrups and horizontal bars: 0.002 on 800 by 1000
    // gives 1600. The larger of the two is printed.
    r.Ascal = t.AsCalc, r.Asmin = t.RsMin * bh, r.As = std::max(r.Ascal, r.Asmin);
    r.Rsmin = t.RsMin * 100.0, r.Rs = std::max(bh > 0 ? r.Ascal / bh : 0.0, static_cast<double>(t.RsMin)) * 100.0;
    r.Asvcal = t.AsvCalc, r.Asvmin = t.RsvMin * bs, r.Asv = std::max(r.Asvcal, r.Asvmin);
    r.Rsvmin = t.RsvMin * 100.0;
    // With stirrups, an area beyond 99998 is not divided by b * s but printed as 999.99 * 100 =
    // 99999.
    r.Rsv = (std::fabs(r.Asv) > 99998 && beam.stirrups ? 999.99 : std::max(bs > 0 ? r.Asvcal / bs : 0.0, static_cast<double>(t.RsvMin))) * 100.0;
    r.Ashcal = t.AshCalc, r.Ashmin = t.RshMin * bs, r.Ash = std::max(r.Ashcal, r.Ashmin);
    r.Rshmin = t.RshMin * 100.0, r.Rsh = std::max(bs > 0 ? r.Ashcal / bs : 0.0, static_cast<double>(t.RshMin)) * 100.0;
    rows.push_back(r);
  }
  return rows;
}

std::vector<DaisTwoPileShearRow> DaisTwoPileShearRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisTwoPileShearRow> rows;
  const DaisTwoPileBeam beam = DaisTwoPileBeamOf(run, cap);
  for (const CDaisSect::SecQ& q : cap.m_pSect->m_SecQ) {
    DaisTwoPileShearRow r;
    r.theta = q.theta * 180.0 / 3.14159265358979323846;
    r.comb = q.comb, r.V = q.V, r.b = q.b0, r.h0 = q.h0, r.rs = q.RS;
    const double l0 = static_cast<double>(q.h0 > 0 ? q.a / q.h0 : 0.0f);
    // Picks λ by the shear form, not by the stirrup flag as DaisTwoPileRows does, and a ratio of
    // exactly 2 counts as 0.25 here.
    r.lambda = beam.uniform ? 0.0 : beam.shearForm == 0 ? std::clamp(l0, 1.5, 3.0) : DaisRptDeepLambda(l0, beam.ratio, true);
    // The ratio shown for shear is never below 2: 1.6 is given as 2.0 and 2.76 stays.
    r.L0h = std::max(beam.ratio, 2.0);
    rows.push_back(r);
  }
  return rows;
}

std::vector<DaisTwoPileForceRow> DaisTwoPileForceRows(const RunContext& run, const CDais& cap) {
  std::vector<DaisTwoPileForceRow> rows;
  for (int n : run.combs.BasicCombs)
    if (const CDaisResult* r = cap.GetCombResult(n)) rows.push_back({n, r->Mx, r->V});
  return rows;
}
