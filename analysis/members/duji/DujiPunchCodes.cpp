// Punching of isolated footings under EN 1992-1-1 (6.4.4 footings, 6.4.5(3) loaded face) and ACI 318M-14
// (22.6.5.2 two-way shear with the moment transfer of 8.4.4.2.3), on the base cells of a combination,
// through the footing punching bodies of the punching members.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "model/CPunchMember.h"
#include "members/duji/PunchMemberCodes.h"
#include "model/CBaseModel.h"

namespace {

struct LoadedRect {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

// Loaded area of a member in local axes and the depth under it; false when there is none.
bool MemberGeometry(const CBaseModel& model, const CDuji& d, const DujiPunchMember& m, LoadedRect& r, double& depth) {
  const CDujiDef* def = d.GetDefPtr(model);
  if (def == nullptr) return false;
  const int n = def->StepCount();
  const int mode = m.nMode & 1;
  if (m.nStep < 1 || m.nStep > n || (mode == 1 && m.nStep >= n)) return false;
  if (mode == 0) {
    DujiRect e;
    d.CalcuExtents(model, e);
    r = {e.pt[1][0], e.pt[0][0], e.pt[3][1], e.pt[0][1]};
  } else {
    const double hx = def->m_dS[m.nStep] / 2, hy = def->m_dB[m.nStep] / 2;
    r = {-hx, hx, -hy, hy};
  }
  depth = -CDujiDef::BarLevel(model);
  for (int k = 0; k < m.nStep; ++k) depth += def->m_dH[k];
  return r.Width() > 0 && r.Height() > 0 && depth > 0;
}

// EN 1992-1-1 6.4.4(2): a column base is checked on the perimeters within the reach for the lowest
// resistance. Whole millimetres, every reach/40 and then each millimetre about the lowest; the reach
// keeps a tie. Leaves the workspace at the governing distance and returns it (0: the reach). run(bar)
// gives a perimeter's ratio, or any value from bar up when the ratio is not below bar.
template <class Body, class Run>
double GoverningControlDistance(Body& b, double reach, Run run) {
  const int top = static_cast<int>(std::floor(reach + 1e-6));
  if (top < 2) return 0.0;
  const auto at = [&](double a, double bar) {
    b.m_dControlA = a;
    return run(bar);
  };
  double best = at(0.0, -DBL_MAX), bestA = 0.0;
  const int step = std::max(1, top / 40);
  const auto probe = [&](int a) {
    const double r = at(a, best - 1e-9);
    if (r < best - 1e-9) best = r, bestA = a;
  };
  for (int a = step; a < top; a += step) probe(a);
  const int centre = bestA > 0 ? static_cast<int>(bestA) : top;
  for (int a = std::max(1, centre - step + 1); a <= std::min(top, centre + step - 1); ++a)
    if (a != centre) probe(a);
  at(bestA, -DBL_MAX);
  return bestA;
}

// The workspace as a body left it: its fields and the used part of its buffers.
struct WorkspaceCopy {
  CPunchWorkspace fields;
  std::vector<double> hx, hy, sx, sy, lx, ly, cx, cy, tx, ty, td;
  std::vector<int> off;
  std::vector<PunchSectRec> recs;

  void Save(const CPunchWorkspace& w) {
    fields = w;
    const auto grab = [](const double* p, int n, std::vector<double>& v) {
      if (p != nullptr && n >= 0) v.assign(p, p + n + 1);
      else v.clear();
    };
    grab(w.pHullX, w.nHullCount, hx), grab(w.pHullY, w.nHullCount, hy);
    grab(w.pSectX, w.nSectCount, sx), grab(w.pSectY, w.nSectCount, sy);
    grab(w.pSectLocalX, w.nSectCount, lx), grab(w.pSectLocalY, w.nSectCount, ly);
    grab(w.pConeX, w.nConeCount, cx), grab(w.pConeY, w.nConeCount, cy);
    grab(w.pTaperX, w.nTaperCount, tx), grab(w.pTaperY, w.nTaperCount, ty);
    grab(w.pTaperDepth, w.nTaperCount, td);
    off.assign(w.pSectSideOff, w.pSectSideOff + w.nSectCount + 1);
    recs.assign(w.pSectRec, w.pSectRec + w.nSectRecCount);
  }
  void Restore(CPunchWorkspace& w) const {
    CPunchWorkspace keep = w;
    w = fields;
    w.pHullX = keep.pHullX, w.pHullY = keep.pHullY, w.pSectSideOff = keep.pSectSideOff;
    w.pSectX = keep.pSectX, w.pSectY = keep.pSectY, w.pSectLocalX = keep.pSectLocalX, w.pSectLocalY = keep.pSectLocalY;
    w.pConeX = keep.pConeX, w.pConeY = keep.pConeY, w.pTaperX = keep.pTaperX, w.pTaperY = keep.pTaperY;
    w.pSectRec = keep.pSectRec, w.pTaperDepth = keep.pTaperDepth;
    const auto put = [](const std::vector<double>& v, double* p) {
      if (p != nullptr && !v.empty()) std::memcpy(p, v.data(), v.size() * sizeof(double));
    };
    put(hx, w.pHullX), put(hy, w.pHullY), put(sx, w.pSectX), put(sy, w.pSectY), put(lx, w.pSectLocalX);
    put(ly, w.pSectLocalY), put(cx, w.pConeX), put(cy, w.pConeY), put(tx, w.pTaperX), put(ty, w.pTaperY);
    put(td, w.pTaperDepth);
    if (!off.empty()) std::memcpy(w.pSectSideOff, off.data(), off.size() * sizeof(int));
    std::copy(recs.begin(), recs.end(), w.pSectRec);
  }
};

// A control perimeter kept for the next combinations: the workspace before the loads, the cells inside
// (found when first needed), and what a trial reads of it.
struct KeptSection {
  bool checked = false;  // PrepareSection built one
  bool found = false;    // inner holds the cells inside
  WorkspaceCopy work;
  DujiInnerCells inner;
  bool loaded = false;       // a trial's ratio is LoadedRatio on `fields`
  bool cone = false;         // IsPunchConeFormed of it
  CPunchWorkspace fields;    // the workspace's fields, the hull in work's copy
  double steel[2] = {-1, -1}, vRd = 0.0;  // vRd at these steel ratios
  double areaSum = -1.0, cellAreaSum = -1.0;  // of the cells inside, from the running sums and cell by cell
  double area = -1.0;  // of the perimeter, m² (< 0: not yet worked out)
  int holdsWitness = 0;  // 1: the member's witness cell is inside, -1: it is not or there is none, 0: not asked
};
using MemberKey = std::tuple<int, int, int, const DujiBaseCell*, int>;  // footing, mode, step, cells
struct KeptSections {
  std::map<MemberKey, std::map<double, KeptSection>> sections;  // by member, then distance
  // The running sums of the last combination's pressures, for each member of the footing.
  int sumsComb = -1;
  const DujiBaseCell* sumsCells = nullptr;
  int sumsCount = 0, sumsDuji = -1;
  DujiCellColumns sums;
  // Per member, the cell nearest the loaded area's centroid (-1: none).
  std::map<MemberKey, int> witness;
};
thread_local std::unique_ptr<KeptSections> t_keptSections;

// Runs the footing body of the edition for one combination and copies its governing record.
template <class Body>
int RunFootingBody(const PunchInput& ctx, const CDuji& d, const DujiPunchMember& m, int comb, const DujiBaseCell* cells,
                   int nCell, DujiPunchResult& out, bool ec2) {
  out = DujiPunchResult();
  LoadedRect r;
  double dep = 0;
  if (ctx.model.m_pCalPara == nullptr || !MemberGeometry(ctx.model, d, m, r, dep)) return 0;
  Body b;
  b.m_nMode = m.nMode;
  b.m_nDuji = d.m_nIndex;
  b.m_nStep = m.nStep;
  b.m_nBearId = 20000 + d.m_nIndex;
  b.m_aColumn.Copy(d.m_aColumn);
  b.m_aWall.Copy(d.m_aWall);
  b.m_pPressPt = cells;
  b.m_nPressPt = nCell;
  b.m_nComb = comb;
  const int mode = m.nMode;
  const PunchWorkspace& w = ctx.ws;
  // The control perimeters of the EC2 search, kept over the combinations while a scope is open; the
  // pressure inside them summed from the combination's running sums.
  KeptSections* kept = nullptr;
  if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>) {
    if ((mode == 0 || mode == 1) && t_keptSections != nullptr) {
      kept = t_keptSections.get();
      if (kept->sumsComb != comb || kept->sumsCells != cells) {
        // The same footing's grid keeps its area sums.
        const bool same = kept->sumsCells == cells && kept->sumsCount == nCell && kept->sumsDuji == d.m_nIndex;
        MakeDujiCellColumns(cells, nCell, kept->sums, same);
        kept->sumsComb = comb, kept->sumsCells = cells, kept->sumsCount = nCell, kept->sumsDuji = d.m_nIndex;
      }
    }
  }
  // The trial perimeters of the search take the running sums, the perimeter kept at its end the cells'
  // own sum, as without them.
  bool exact = true;
  double steel[2] = {0, 0};
  std::map<double, KeptSection>* own = nullptr;  // the member's perimeters
  if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>)
    if (kept != nullptr) {
      b.SteelRatios(ctx.model, steel[0], steel[1]);
      own = &kept->sections[MemberKey{d.m_nIndex, mode, m.nStep, cells, nCell}];
    }
  // The kept perimeter at the body's distance, built when first asked.
  const auto section = [&](auto& body) -> KeptSection& {
    std::map<double, KeptSection>& member = *own;
    auto it = member.find(body.m_dControlA);
    if (it == member.end()) {
      ResetPunchWorkspace(ctx.ws);
      KeptSection k;
      k.checked = mode == 0 ? body.PrepareColumnSection(ctx) : body.PrepareStepSection(ctx);
      k.work.Save(w);
      if (k.checked && body.CanTakeLoadedRatio(w)) {
        k.loaded = true;
        k.cone = IsPunchConeFormed(w);
      }
      it = member.emplace(body.m_dControlA, std::move(k)).first;
      if (it->second.loaded) {
        KeptSection& s = it->second;
        s.fields = s.work.fields;
        s.fields.pHullX = s.work.hx.data(), s.fields.pHullY = s.work.hy.data();
        s.fields.pSectX = s.fields.pSectY = s.fields.pSectLocalX = s.fields.pSectLocalY = nullptr;
        s.fields.pConeX = s.fields.pConeY = s.fields.pTaperX = s.fields.pTaperY = s.fields.pTaperDepth = nullptr;
        s.fields.pSectSideOff = nullptr, s.fields.pSectRec = nullptr;
        // Its outline and axes stay: the k factors of every combination's trial.
        GetPunchKFactors_EC2(s.fields, &s.fields.dK1, &s.fields.dK2);
      }
    }
    return it->second;
  };
  // The least pressure inside a kept perimeter (kN) that the combination's pressures allow: every cell
  // presses at least pressMin and the witness cell, of positive area, is inside, so the cells inside
  // average at least pressMin over the perimeter's area. The margin holds the rounding of the running
  // sums a trial takes that average from (each of at most n runs a difference of two sums of at most ny
  // terms, no larger than a column's). 0 where nothing is known.
  const auto insideAtLeast = [&](KeptSection& s) {
    const DujiCellColumns& k = kept->sums;
    const double pmin = k.pressMin;
    if (k.ny <= 0 || !(pmin > 0) || !k.nonNegative) return 0.0;
    auto [at, added] = kept->witness.try_emplace(MemberKey{d.m_nIndex, mode, m.nStep, cells, nCell}, -1);
    if (added) {
      double cx = 0, cy = 0, best = DBL_MAX;
      d.ToLocal(s.fields.ptHullCentroid.x, s.fields.ptHullCentroid.y, cx, cy);
      for (int i = 0; i < nCell; ++i) {
        const double dx = cells[i].x - cx, dy = cells[i].y - cy, r2 = dx * dx + dy * dy;
        if (cells[i].area > 0 && r2 < best) best = r2, at->second = i;
      }
    }
    const int wc = at->second;
    if (wc < 0) return 0.0;
    if (s.holdsWitness == 0)
      s.holdsWitness = InnerBaseCellInside(ctx.model, d.m_nIndex, cells[wc], s.work.sx.data(), s.work.sy.data(),
                                           s.work.fields.nSectCount) ? 1 : -1;
    if (s.holdsWitness < 0) return 0.0;
    if (s.area < 0) s.area = InnerPolygonArea(s.work.sx.data(), s.work.sy.data(), s.work.fields.nSectCount);
    const double margin =
        4.0 * nCell * k.ny * DBL_EPSILON * (k.pressColMax / pmin + k.areaColMax) / cells[wc].area + 1e-9;
    return s.area > 1e-10 && margin < 0.5 ? pmin * s.area * (1 - margin) : 0.0;
  };
  // The perimeter's resistance at the footing's steel ratios, worked out again when they change (the
  // body passed in: EC2's alone has it).
  const auto resistance = [&](auto& body, KeptSection& s) {
    if (s.steel[0] != steel[0] || s.steel[1] != steel[1])
      s.vRd = body.Resistance(ctx.model, s.fields.dH0, s.fields.dDirA[0], steel[0], steel[1]), s.steel[0] = steel[0],
      s.steel[1] = steel[1];
  };
  // A bound from bar up on the ratio of a trial on s whatever the pressure inside (with `any`) or with the
  // least pressure inside it takes; -DBL_MAX when neither reaches bar.
  const auto bounded = [&](auto& body, KeptSection& s, double bar, bool any) {
    if (any) {
      const double low = body.LoadedRatioBound(ctx, s.fields, s.vRd);
      if (low >= bar) return low;
    }
    const double least = insideAtLeast(s);
    if (least > 0) {
      const double low = body.LoadedRatioBound(ctx, s.fields, s.vRd, least);
      if (low >= bar) return low;
    }
    return -DBL_MAX;
  };
  // One run of the body; the governing ratio, above 50 without a record. A trial may stop at a bound
  // from bar up.
  const auto run = [&](double bar) {
    if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>) {
      if (kept != nullptr) {
        KeptSection& s = section(b);
        // A run at -DBL_MAX asks for the ratio itself.
        bool mayBound = !exact && s.loaded && kept->sums.nonNegative && bar > -DBL_MAX;
        if (s.checked && !s.found) {
          // A trial whose ratio cannot come below bar needs no cells.
          if (mayBound) {
            resistance(b, s);
            const double low = bounded(b, s, bar, true);
            if (low >= bar) return low;
            mayBound = false;  // tried on this run, with what the cells found next do not change
          }
          s.inner = FindInnerBaseCells(ctx.model, d.m_nIndex, cells, nCell, s.work.sx.data(), s.work.sy.data(),
                                       s.work.fields.nSectCount, kept->sums.ny > 0 && kept->sums.regular);
          s.found = true;
        }
        if (!exact && s.loaded) {
          resistance(b, s);
          if (mayBound) {
            const double low = bounded(b, s, bar, false);
            if (low >= bar) return low;
          }
          return b.LoadedRatio(ctx, s.fields, s.cone, s.vRd,
                               SumInnerBasePressure(cells, s.inner, &kept->sums, &s.areaSum, &kept->sums));
        }
        s.work.Restore(ctx.ws);
        if (s.checked)
          b.ApplyLoads(ctx, &s.inner, exact ? nullptr : &kept->sums, exact ? &s.cellAreaSum : &s.areaSum, &kept->sums);
        const int r = FindMinPunchRatio(w);
        return r < 0 ? 51.0 : w.pSectRec[r].dRatio;
      }
    }
    (void)bar;
    ResetPunchWorkspace(ctx.ws);
    if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>) {
      if (mode == 0)
        b.CalcuColumnPunch(ctx, 0);
      else if (mode == 1)
        b.CalcuStepPunch(ctx);
      else if (mode == 2)
        b.CalcuColumnFacePunch(ctx, 0);
      else
        b.CalcuStepFacePunch(ctx);
    } else {
      if ((mode & 1) == 0)
        b.CalcuColumnPunch(ctx, 0);
      else
        b.CalcuStepPunch(ctx);
    }
    const int r = FindMinPunchRatio(w);
    return r < 0 ? 51.0 : w.pSectRec[r].dRatio;
  };
  // A search over the kept perimeters reads the reach off the first one and runs none of them exactly
  // before its end; without a search the first run governs.
  double reach = 0.0;
  bool searches = false;
  if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>)
    if (kept != nullptr) reach = section(b).work.fields.dDirA[0], searches = std::floor(reach + 1e-6) >= 2;
  if (!searches) run(-DBL_MAX), reach = w.dDirA[0];
  if constexpr (std::is_same_v<Body, CPunchMemberEUDuji>) {
    if (mode == 0 || mode == 1) {
      exact = kept == nullptr;
      const double a = GoverningControlDistance(b, reach, run);
      if (!exact && std::floor(reach + 1e-6) >= 2) {
        exact = true;
        b.m_dControlA = a;
        run(-DBL_MAX);
      }
    }
  }
  const int k = FindMinPunchRatio(w);
  if (k < 0) return 0;
  const PunchSectRec& rec = w.pSectRec[k];
  out.nComb = rec.nComb < 0 ? comb : rec.nComb;
  out.dRatio = std::min(rec.dRatio, 50.0);
  out.dV = rec.dFl;
  out.dM1 = rec.dMunbX;
  out.dM2 = rec.dMunbY;
  out.dU = w.dUm;
  out.dD = w.dH0;
  out.dA = w.dDirA[0];
  double beta = 1.0;
  if (ec2) {
    CalcuPunchBeta_EC2(0, rec, w, &beta, std::fabs(rec.dFl));
  } else {
    const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
    beta = lo > 1e-9 ? hi / lo : 1.0;
  }
  out.dBeta = beta;
  out.dArea = w.dDeductArea;
  out.dB1 = w.dC2;
  out.dB2 = w.dC1;
  out.dC1 = r.Width();
  out.dC2 = r.Height();
  out.dJcx = w.dIsx;
  out.dJcy = w.dIsy;
  out.dCabX = rec.dCabX;
  out.dCabY = rec.dCabY;
  return 1;
}

}  // namespace

DujiPunchSectionScope::DujiPunchSectionScope() { t_keptSections = std::make_unique<KeptSections>(); }
DujiPunchSectionScope::~DujiPunchSectionScope() { t_keptSections.reset(); }

void DujiPunchSectionScope::TakePressures(int duji, int comb, const DujiBaseCell* cells, int nCell, const double* press) const {
  // The sums RunFootingBody would make on the first trial of the combination from the cells' own.
  KeptSections& kept = *t_keptSections;
  const bool same = kept.sumsCells == cells && kept.sumsCount == nCell && kept.sumsDuji == duji;
  MakeDujiCellColumns(press, cells, nCell, kept.sums, same);
  kept.sumsComb = comb, kept.sumsCells = cells, kept.sumsCount = nCell, kept.sumsDuji = duji;
}

double DujiMinRatio_EC2(double fck, double fyk) {
  if (fyk <= 0) return 0.0013;
  return std::max(0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013);
}

int CalcuDujiPunch_EC2(const PunchInput& ctx, const CDuji& d, const DujiPunchMember& m, int comb,
                       const DujiBaseCell* cells, int nCell, DujiPunchResult& out) {
  return RunFootingBody<CPunchMemberEUDuji>(ctx, d, m, comb, cells, nCell, out, true);
}

int CalcuDujiPunch_ACI(const PunchInput& ctx, const CDuji& d, const DujiPunchMember& m, int comb,
                       const DujiBaseCell* cells, int nCell, DujiPunchResult& out) {
  return RunFootingBody<CPunchMemberUSDuji>(ctx, d, m, comb, cells, nCell, out, false);
}
