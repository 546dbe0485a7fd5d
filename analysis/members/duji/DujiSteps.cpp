// Isolated-footing steps of data generation and analysis, and the design entry of every footing.
//
// Layer  members/duji (stands on members/diliang, laliang, pile and raft, the codes, fea and model);
//        called by data generation (stages/GenData.cpp) and the staged run (stages/StagedRun.cpp), the
//        reinforcement step through session/StagedRunEntries.h; they hand down the current model.
// In     the model given: its footings CDuji with their definitions, columns, walls and plates, the load
//        cases and combinations, the plates' results of the base model run, the edition m_nCodeType and
//        parameters m_pCalPara; the waterproof-slab model (null without one), the combination kinds (the
//        beams' basic combinations) and the quasi-permanent combination (-1 none) of the run. The seismic
//        and civil-defence tests of a combination and the importance factor still read the run's lists
//        through model/CLoadComb.h; the punching bodies use the punching workspace of members/punch.
// Out    per footing its loads (m_pLoads: case, slab and combination loads, CalcuDujiLoads), the case,
//        slab and combination results CDujiResult (pressures, moments, steel, check ratios), the sections
//        of the edition (CDujiSect; CDujiSectEU, CDujiSectUS), the beams of kinds 8 and 9, p0 for the
//        settlement, the reinforcement, the crack moments and the bearing capacity.
// Sets   nothing global; the work buffers (DujiDesign.h) live for one design pass, a plate's angle is
//        turned for its design and put back.
// Steps  data generation: ApplyDujiDijiCapPara, the bearing parameters and capacity of each footing.
//        DesignAllDuji, by edition DujiDesignGB.cpp (GB 50007-2011 8.2, GB 50010-2010 6.6) or
//        DujiDesignCodes.cpp (EN 1992-1-1, ACI 318M-14): 1. the grid nodes inside each outline  2. each
//        footing's loads, once  3. the case pressures  4. per footing its base cells and critical
//        sections, per combination the base pressure, bending, punching, shear and local compression
//        (EC2: the bending of every combination before the checks)  5. p0 of the quasi-permanent
//        combination  6. the footing beams per basic combination. The reinforcement stage:
//        DesignAllDujiBars, the steel by edition and the crack moments of the standard combinations.
#include "members/duji/DujiSteps.h"

#include <algorithm>
#include <cmath>

#include "codes/BearingCapacity.h"
#include "session/StagedRunEntries.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

void CDuji::CalcuBearingCapacity(const CBaseModel& model) {
  CDijiCap& cap = *m_pDijiCap;
  if (model.m_nCodeType == 1 || model.m_nCodeType == 2) {
    // No depth or width correction; the seismic value as for rafts and foundation beams: ACI ξa·fak (the
    // parameter "UsSoilCapModify"), EC2 fak.
    cap.fa = cap.fk;
    cap.faE = model.m_nCodeType == 2 ? model.m_pCalPara->UsSoilCapModify * cap.fk : cap.fk;
    return;
  }
  const CDujiDef* def = GetDefPtr(model);
  const CCalPara& p = *model.m_pCalPara;
  const double B = def != nullptr ? def->m_dS[0] : 0.0, L = def != nullptr ? def->m_dB[0] : 0.0;
  const double b = std::min(B, L) * 0.001, l = std::max(B, L) * 0.001, d = cap.dd;
  cap.CalcuByMethod(p, b, l, d, 0);
}

void ApplyDujiDijiCapPara(CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return;
  const CCalPara& p = *model.m_pCalPara;
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    if (p.bSoilCapOption != 0) {
      d->m_pDijiCap->fk = p.fk;
      d->m_pDijiCap->amb = p.amb;
      d->m_pDijiCap->amd = p.amd;
      d->m_pDijiCap->dd = p.fk_dd;
    }
    d->CalcuBearingCapacity(model);
  }
}

void DesignAllDuji(const RunContext& run) {
  if (run.model.m_pCalPara == nullptr) return;
  switch (run.edition) {
    case 0:
      DesignAllDujiGB(run);
      break;
    case 1:
      DesignAllDujiEU(run);
      break;
    case 2:
      DesignAllDujiUS(run);
      break;
    default: break;
  }
}

namespace {

bool CombHasRenfang(const CBaseModel& model, int comb) {
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  return c != nullptr && c->IsHasRenfang() != 0;
}

bool HaveRenFangLoad(const CBaseModel& model, const CDuji& d, const CCalPara& p) {
  bool any = false;
  for (const CLoadComb* c : model.m_aLoadComb)
    if (c != nullptr && c->nType == 1 && c->IsHasRenfang() != 0) any = true;
  return any && (d.IsFea(model) != 0 || p.rfdj != 0);
}

// Minimum ratio of a direction (1 x bottom, 3 y bottom): the civil-defence minimum where it governs.
double MinRatio(const CBaseModel& model, const CDuji& d, int type) {
  const CCalPara& p = *model.m_pCalPara;
  if (!HaveRenFangLoad(model, d, p)) return p.MINGJ[0];
  bool high = p.rfdj == 1 || p.rfdj == 2;
  if (!high) {
    const int i = type == 1 ? d.m_pSect->GetWorstSecMx() : d.m_pSect->GetWorstSecMy();
    const DujiBendRec* r = i < 0 ? nullptr : (type == 1 ? &d.m_pSect->m_BendX[i] : &d.m_pSect->m_BendY[i]);
    high = r != nullptr && r->fAs >= 1e-6 && CombHasRenfang(model, r->nComb);
  }
  if (!high) return p.MINGJ[0];
  const double g = p.nBetonLevel[0];
  const double rho = g < 35.01 ? 0.0025 : (g < 55.01 ? 0.003 : 0.0035);
  return std::max(rho, p.MINGJ[0]);
}

// One direction of case A: the governing record's total steel over the base width, then the minimum.
void DirectionAs(const CBaseModel& model, CDuji& d, int dir, bool governing, double bar) {
  CDujiSect& s = *d.m_pSect;
  DujiBendRec* recs = dir == 0 ? s.m_BendX : s.m_BendY;
  float& area = dir == 0 ? s.m_fAreaX : s.m_fAreaY;
  float& as = dir == 0 ? s.m_fAsx : s.m_fAsy;
  float& rs = dir == 0 ? s.m_fRsx : s.m_fRsy;
  float& width = dir == 0 ? s.m_fWidthX : s.m_fWidthY;
  if (governing) {
    const int i = dir == 0 ? s.GetWorstSecMx() : s.GetWorstSecMy();
    if (i >= 0) {
      const DujiBendRec& r = recs[i];
      area = static_cast<float>((r.fH0 + bar) * r.fB0);
      as = static_cast<float>(r.fB0 / 1000 * r.fAs / (r.fB / 1000));
      rs = area > 0 ? static_cast<float>(r.fB0 / 1000 * r.fAs / area) : 0.0f;
      width = r.fB;
    }
  }
  const double rho = MinRatio(model, d, dir == 0 ? 1 : 3);
  const int n = dir == 0 ? s.m_nSecX : s.m_nSecY;
  for (int k = 0; k < n && k < kDujiMaxBendSects; ++k)
    if (recs[k].nTop == 0) recs[k].fAsMin = static_cast<float>((recs[k].fH0 + bar) * 1000 * rho);
  if (!governing || !(rho > rs)) return;
  const int im = dir == 0 ? s.GetMinRatioSecMx() : s.GetMinRatioSecMy();
  if (im < 0) return;
  const DujiBendRec& r = recs[im];
  area = static_cast<float>((r.fH0 + bar) * r.fB0);
  as = static_cast<float>(area * rho / (r.fB / 1000));
  rs = static_cast<float>(rho);
  width = r.fB;
}

// Reinforcement of one footing under the Chinese codes.
void CalcuAs_GB(const CBaseModel& model, CDuji& d) {
  const CDujiDef* def = d.GetDefPtr(model);
  if (def == nullptr) return;
  CDujiSect& s = *d.m_pSect;
  const double bar = CDujiDef::BarLevel(model);
  if (d.IsFea(model) != 0) {
    for (int top = 0; top < 2; ++top) {
      const int ix = top ? s.GetWorstSecMx_top() : s.GetWorstSecMx();
      const int iy = top ? s.GetWorstSecMy_top() : s.GetWorstSecMy();
      if (ix < 0 || iy < 0) continue;
      s.m_fAreaX = static_cast<float>((bar + s.m_BendX[ix].fH0) * 1000);
      s.m_fAreaY = static_cast<float>((bar + s.m_BendY[iy].fH0) * 1000);
      s.m_fWidthX = s.m_fWidthY = 1000;
      float& asx = top ? s.m_fAsx_top : s.m_fAsx;
      float& asy = top ? s.m_fAsy_top : s.m_fAsy;
      float& rsx = top ? s.m_fRsx_top : s.m_fRsx;
      float& rsy = top ? s.m_fRsy_top : s.m_fRsy;
      asx = s.m_BendX[ix].fAs;
      asy = s.m_BendY[iy].fAs;
      rsx = asx / s.m_fAreaX;
      rsy = asy / s.m_fAreaY;
      const double rx = MinRatio(model, d, top ? 0 : 1), ry = MinRatio(model, d, top ? 2 : 3);
      if (rx > rsx) {
        rsx = static_cast<float>(rx);
        asx = static_cast<float>(rx * s.m_fAreaX);
      }
      if (ry > rsy) {
        rsy = static_cast<float>(ry);
        asy = static_cast<float>(ry * s.m_fAreaY);
      }
    }
    return;
  }
  if (!def->IsBeamKind()) {
    DirectionAs(model, d, 0, true, bar);
    DirectionAs(model, d, 1, true, bar);
    return;
  }
  // Beam-type footing: the main direction carries the steel, the other 15 % of its ratio. The governing
  // record gives a total over the base, so a per-metre figure follows over the base size.
  double A = 0, beq = 0, h0 = 0;
  def->CalcuSecMxPara(model, def->StepCount(), A, beq, h0);
  s.m_fAreaX = static_cast<float>(A);
  s.m_fWidthX = static_cast<float>(beq);
  def->CalcuSecMyPara(model, def->StepCount(), A, beq, h0);
  s.m_fAreaY = static_cast<float>(A);
  s.m_fWidthY = static_cast<float>(beq);
  const bool mainX = def->m_nBeamBearing == 1;
  DirectionAs(model, d, 0, mainX, bar);
  DirectionAs(model, d, 1, !mainX, bar);
  const double Lx = def->m_dS[0], Ly = def->m_dB[0];
  if (mainX) {
    s.m_fRsy = 0.15f * s.m_fRsx;
    s.m_fAsy = static_cast<float>(s.m_fRsy * s.m_fAreaY / (Lx / 1000));
  } else {
    s.m_fRsx = 0.15f * s.m_fRsy;
    s.m_fAsx = static_cast<float>(s.m_fRsx * s.m_fAreaX / (Ly / 1000));
  }
}

}  // namespace

void CalcuAllDujiAs(CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return;
  const int code = model.m_nCodeType;
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    if (code == 1)
      d->CalcuAs_EU(model);
    else if (code == 2)
      d->CalcuAs_US(model);
    else if (code == 0)
      CalcuAs_GB(model, *d);
  }
}

void CalcuAllDujiCrackM(CBaseModel& model) {
  if (model.m_pCalPara == nullptr) return;
  int c0 = -1, c1 = -1;
  if (!FindStdCombs(model, c0, c1)) return;
  const int combs[2] = {c0, c1 >= 0 ? c1 : c0};
  for (CDuji* d : model.m_aDuji) {
    if (d == nullptr || d->IsFea(model) != 0) continue;
    const CDujiDef* def = d->GetDefPtr(model);
    if (def == nullptr) continue;
    double A = 0, bx = 0, by = 0, h0 = 0;
    def->CalcuSecMxPara(model, def->StepCount(), A, bx, h0);
    def->CalcuSecMyPara(model, def->StepCount(), A, by, h0);
    const double wx = std::max(bx * 0.001, 0.1), wy = std::max(by * 0.001, 0.1);
    for (int k = 0; k < 2; ++k) {
      const CDujiResult* r = d->GetResult(combs[k], 1);
      if (r == nullptr) continue;
      d->m_fCrackM[0][k] = static_cast<float>(r->m_fMxMax / wx);
      d->m_fCrackM[2][k] = static_cast<float>(r->m_fMyMax / wy);
    }
  }
}

void DesignAllDujiBars(const RunContext& run) {
  CalcuAllDujiAs(run.model);
  CalcuAllDujiCrackM(run.model);
}
