// Whole-model settlement runs: soil-support flags, start springs, the settlement of every member and the
// settlement points of the contour.
#include "stages/SettleRuns.h"

#include <memory>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "stages/CurrentRun.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "winapi/Threads.h"
#include "codes/AlgCode_5_5_9.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "stages/SoilOfRun.h"
#include "model/CurCalPara.h"
#include "members/pile/MemberSettle.h"

namespace {

// Sets the start stiffness of piles, plates and beams, runs the settlement of the whole model and
// lists the settled members as contour points. The start springs are built in layers: soil-support
// flags, then uniform values, then settlement-based values by cap, region and beam group, each
// layer overwriting part of the one before. The working stiffness m_dCurK is brought in line at
// the end. The settlement run works between building and clearing the soil cache, and the point
// list reads the settlements stored in the members, so it belongs after that run.
const CFeaPlateList* RegionPlates(const CBaseModel& m, const CZivPoly& z) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(&z) : nullptr;
}
const CFeaBeamList* RegionBeams(const CBaseModel& m, const CZivPoly& z) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivPolyFeaBeam.Find(&z) : nullptr;
}

// Soil-support flags of the plates and beams of every region of model m by whether it holds piles.
void SetRegionSoilFlagsOf(const RunContext& run) {
  CBaseModel& m = run.model;
  if (m.m_pCalPara == nullptr) return;
  for (CZivPoly* z : m.m_aZivPoly) {
    if (z == nullptr || z->m_bFsb != 0) continue;
    if (m.m_pCalPara->CALMETHOD == 0 && HoldsSoilData(run.soil.model)) z->CalcuPsiS(run);
    const bool piles = z->CountPiles(m) > 0;
    if (const CFeaPlateList* plates = RegionPlates(m, *z))
      for (CFeaPlate* p : *plates)
        if (p != nullptr) p->SetSoilSupportFlags(m.m_pCalPara, piles);
    if (const CFeaBeamList* beams = RegionBeams(m, *z))
      for (CFeaBeam* b : *beams)
        if (b != nullptr) b->SetSoilSupportFlags(&m, piles);
  }
  // Beam groups come after the regions, so for a beam that belongs to both, the call made for the
  // group is the last one.
  for (CDiliangGroup* g : m.m_aDiliangGroup) {
    if (g == nullptr) continue;
    const bool piles = g->m_aPile.GetSize() > 0;
    for (int i : g->m_aFeaBeam)
      if (CFeaBeam* b = m.m_aFeaBeam.GetAt(i)) b->SetSoilSupportFlags(&m, piles);
  }
}

// Cap or footing analysed by its plates and lying in no region: its plates stand for it.
bool PlatesStandFor(int fea, int region) { return fea != 0 && region == -1; }

// With a nonzero mode every pile takes part. With mode 0 a pile needs m_bFea and must have no cap
// or a cap outside every region (-1). The settlement run and the point list share this test, so a
// pile left out of the one gets no point in the other.
bool PileInRun(const CBaseModel& m, const CPile& p, int daisMode) {
  if (daisMode != 0) return true;
  if (p.m_bFea == 0) return false;
  const CDais* cap = p.GetDaisPtr(m);
  return cap == nullptr || cap->m_nZivPoly == -1;
}

void SetPlateK(CFeaPlate& p, double k) {
  p.m_dSoilK = p.m_dSoilKt = k;
  p.m_dCurK = k;
}

void SetBeamK(CFeaBeam& b, double k) {
  b.m_dSoilK = b.m_dSoilKt = k;
  b.m_dCurK = k;
}

// The working stiffness is read back through GetKnC once both fields are set, not copied from kc,
// so it follows the pile's own rule for choosing its value.
void SetPileK(const CBaseModel& m, CPile& p, double kc, double kt) {
  p.m_dKc = kc;
  p.m_dKt = kt;
  p.m_dCurK = p.GetKnC(m);
}

// Uniform start springs of model m; with everyPlate the plates take them whatever their soil-support flag.
void SetUniformSprings(CBaseModel& m, const CCalPara& para, bool everyPlate) {
  const double kp = para.fPILEK, ks = para.fSOILK;
  for (CPile* p : m.m_aPile) {
    if (p == nullptr) continue;
    // An anchor rod starts with 0 in m_dKc but keeps fPILEK in m_dKt; other piles get fPILEK in
    // both.
    SetPileK(m, *p, p->IsAnchorRod(m) ? 0.0 : kp, kp);
    if (everyPlate) p->m_dSettleLoad = 0.0;
  }
  // Each plate its own: side by side.
  RunParallel(static_cast<int>(m.m_aFeaPlate.GetSize()), 2048, [&](int i) {
    CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr) return;
    // With everyPlate the old settlement pressure is cleared too. Without it, plates lacking soil
    // support keep whatever modulus they had.
    if (everyPlate) {
      SetPlateK(*p, ks);
      p->m_dSettlePress = 0.0;
    } else if (p->m_bSoilSupport != 0) {
      SetPlateK(*p, ks);
    }
  });
  for (CFeaBeam* b : m.m_aFeaBeam) {
    if (b == nullptr) continue;
    // Unlike the plates, beams are filtered by their soil flag in both modes; everyPlate only adds
    // the clearing of m_dP0.
    if (b->m_bSoil != 0) SetBeamK(*b, ks);
    if (everyPlate) b->m_dP0 = 0.0;
  }
}

// Net pressure, layer thickness, width and settlement coefficient of a region; with soilK the plates'
// modulus by settlement too.
void PrepareRegion(const RunContext& run, CZivPoly& z, bool second, bool soilK) {
  if (second)
    z.CalcuNetPressureEx(run);
  else
    z.CalcuNetPressure(run);
  z.CalcuDeltaZ(run);
  z.CalcuBaseWidth();
  // Both branches give the settlement coefficient; the first also sets the plates' modulus, so a
  // caller passing soilK must not rely on a uniform modulus surviving.
  if (soilK)
    z.CalcuPsiSAndSoilKBySettle(run);
  else
    z.CalcuPsiS(run);
}

// Net pressure, layer thickness, width and settlement coefficient of a foundation-beam group of model m
// under the quasi-permanent combination on the geology.
void PrepareBeamGroup(CBaseModel& m, int quasiComb, SoilState soil, CDiliangGroup& g) {
  g.CalcuNetPressure(m, quasiComb, soil);
  g.SetWidthCoef(m);
  double dx = 1.0, dy = 1.0;
  g.GetBounds(m, dx, dy);
  // Only the first extent becomes the group's width, and it is stored before CalcuSettle runs on
  // the group.
  g.m_dB = dx;
  g.CalcuSettle(m, soil.model);
}

// Every modulus field of the group's soil-supported beams of model m follows its subgrade modulus (or k).
void SetBeamGroupK(const CBaseModel& m, const CDiliangGroup& g, const double* k) {
  // A given k goes to every beam of the group, supported or not. With null, only soil-supported
  // beams are touched, and each copies its own m_dSoilK into m_dSoilKt and m_dCurK.
  for (int i : g.m_aFeaBeam)
    if (CFeaBeam* b = m.m_aFeaBeam.GetAt(i); b != nullptr && (k != nullptr || b->m_bSoil != 0))
      SetBeamK(*b, k != nullptr ? *k : b->m_dSoilK);
}

void InitBeamGroupSprings(const RunContext& run, const CCalPara& para) {
  CBaseModel& m = run.model;
  for (CDiliangGroup* g : m.m_aDiliangGroup) {
    if (g == nullptr) continue;
    PrepareBeamGroup(m, run.quasiComb, run.soil, *g);
    // With any other method the group is still prepared, but its springs stay at the uniform
    // values.
    if (para.nKMETHOD != 0) continue;
    // Here the piles carry the group alone: the beams' soil springs are zeroed before the pile
    // stiffness is worked out, and the rest of the loop is skipped.
    if (para.nDIJITYPE == 0 && g->GetBearingPileNum(m) > 0) {
      const double zero = 0.0;
      SetBeamGroupK(m, *g, &zero);
      g->CalcuPileKBySettle(m, run.soil.model);
      continue;
    }
    // This has to come before SetBeamGroupK, which spreads the m_dSoilK found here to the other
    // modulus fields.
    g->CalcuBeamKBySettle(m, run.soil);
    SetBeamGroupK(m, *g, nullptr);
    if (para.nDIJITYPE != 0)
      g->CalcuPileKBySettle(m, run.soil.model);
    else
      g->SetAnchorPileK(m);
  }
}

void InitSprings(const RunContext& run, bool second) {
  CBaseModel& m = run.model;
  if (m.m_pCalPara == nullptr) return;
  const CCalPara& para = *m.m_pCalPara;
  SetRegionSoilFlagsOf(run);
  // Without a quasi-permanent combination the soil-support flags are renewed, but the springs stay
  // as they were.
  if (run.quasiComb == -1) return;
  if (para.nKMETHOD == 1 || !HoldsSoilData(run.soil.model)) {
    SetUniformSprings(m, para, false);
    return;
  }
  // Gives every pile and plate a defined value first, because the steps below replace only some of
  // them.
  SetUniformSprings(m, para, true);
  if (para.nKMETHOD == 0)
    for (CDais* d : m.m_aDais)
      if (d != nullptr && d->IsFea(m) == 0) d->CalcuPileSettle(m, run.fsb, run.quasiComb, run.soil.model);
  for (CZivPoly* z : m.m_aZivPoly) {
    if (z == nullptr || z->m_bFsb != 0) continue;
    const bool piles = z->CountPiles(m) > 0;
    // The plates' modulus by settlement right after the coefficient, when that is the next step.
    const bool soilK = para.nKMETHOD == 0 && (!piles || (!second && para.nDIJITYPE != 0));
    // For a region with piles and nDIJITYPE 1, soilK is true in the first method but false in the
    // second, where the plates wait until the pile stiffness is known. Without piles it is true in
    // both; with piles and nDIJITYPE 0 it is false, as the plates are zeroed below.
    PrepareRegion(run, *z, second, soilK);
    if (para.nKMETHOD != 0) continue;
    if (!second) {
      if (para.nDIJITYPE != 0) {
        z->CalcuPileKBySettle(run);
      } else if (piles) {
        z->SetPlateSoilK(m, 0.0);
        z->CalcuPileKBySettle(run);
      } else {
        z->ResetAnchorPileK(m);
      }
      continue;
    }
    if (para.nDIJITYPE != 0 && piles) {
      z->CalcuPileKBySettle(run);
      // The sharing rule applies only below 0.99: with nFHBL_TYPE 0, a ratio of 0.95 goes by
      // share, while 1.0 takes the modulus by settlement. Both follow the pile step.
      if (para.fFHBL < 0.99 && para.nFHBL_TYPE == 0)
        z->CalcuSoilKByShare(run);
      else
        z->CalcuSoilKBySettle(run);
    } else if (piles) {
      z->SetPlateSoilK(m, 0.0);
      z->CalcuPileKBySettle(run);
    } else {
      z->ResetAnchorPileK(m);
    }
  }
  InitBeamGroupSprings(run, para);
  // The plates' working modulus follows their start value (each plate its own: side by side).
  RunParallel(static_cast<int>(m.m_aFeaPlate.GetSize()), 2048, [&](int i) {
    if (CFeaPlate* p = m.m_aFeaPlate[i]) p->m_dCurK = p->GetSoilK(m);
  });
  // SetPileK stored a working value from the uniform start; it is taken again here because the
  // steps since then may have changed the pile's stiffness.
  for (CPile* p : m.m_aPile)
    if (p != nullptr) p->m_dCurK = p->GetKnC(m);
}

}  // namespace

void SetRegionSoilFlags(const RunContext& run) { SetRegionSoilFlagsOf(run); }

void InitSpringsBySettle(const RunContext& run) { InitSprings(run, false); }

void InitSpringsBySettle2(const RunContext& run) { InitSprings(run, true); }

void ResetPileStiffness(const CBaseModel& model, CFsbModel* fsb) {
  if (fsb == nullptr || fsb->m_aPile.GetSize() == 0 || model.m_pCalPara == nullptr) return;
  const CCalPara& para = *model.m_pCalPara;
  for (CPile* p : fsb->m_aPile) {
    if (p == nullptr) continue;
    if (para.nKMETHOD == 1) {
      p->m_dKc = p->m_dKt = para.fPILEK;
    } else {
      // m_dKc is copied only after this call, so both directions end up with the same stiffness.
      p->SetKnTByDisp(model, 10.0);
      p->m_dKc = p->m_dKt;
    }
    p->m_dCurK = p->m_dKc;
  }
}

void CalcuRegionNetPressures(const RunContext& run) {
  if (!HoldsSoilData(run.soil.model)) return;
  CBaseModel& m = run.model;
  // The combination check covers the regions only; beam groups and rafts are handled whatever the
  // index. Regions use the first method's net pressure and leave the plates' modulus alone.
  if (run.quasiComb >= 0)
    for (CZivPoly* z : m.m_aZivPoly)
      if (z != nullptr && z->m_bFsb == 0) PrepareRegion(run, *z, false, false);
  for (CDiliangGroup* g : m.m_aDiliangGroup)
    if (g != nullptr) PrepareBeamGroup(m, run.quasiComb, run.soil, *g);
  CalcuRaftNetPressure(run);
}

void CalcuAllSettlement(const RunContext& context) {
  if (!HoldsSoilData(context.soil.model)) return;
  CBaseModel& m = context.model;
  const CCalPara& para = context.para;
  // The cache is filled before the pile loop, which reads it, and released only after the block
  // below has closed its scope.
  BuildPileSoilCache(context);
  {
    // One scope serves all member kinds: its point, model and calculation objects are handed to
    // each of them, so the member loops must stay inside this block.
    const CjScope run(BuildCjModel, &context, true);
    for (CPile* p : m.m_aPile) {
      if (p == nullptr || !PileInRun(m, *p, para.nDaisMode)) continue;
      QProcessUI_StepIt();
      p->CalcuSettleOrFea({&m, context.fsb}, {run.Point(), run.Model(), context.soil.model, para}, context.quasiComb,
                          context.soilCache.get());
    }
    for (CFeaBeam* b : m.m_aFeaBeam) {
      if (b == nullptr) continue;
      QProcessUI_StepIt();
      b->CalcuSettle(context, run.Calc());
    }
    // Null entries are dropped first, so the plates go through in a single call and the progress
    // bar then moves by the number really handled.
    std::vector<CFeaPlate*> plates;
    for (CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr) plates.push_back(p);
    CalcuSettleOfPlates(context, run.Calc(), plates, false, false);
    QProcessUI_StepBy(static_cast<int>(plates.size()));
    {
      const Code559Use table;
      for (CDais* d : m.m_aDais) {
        // A cap with its own plates and no region is skipped, since the plates just handled
        // already give its settlement.
        if (d == nullptr || PlatesStandFor(d->IsFea(m), d->m_nZivPoly)) continue;
        QProcessUI_StepIt();
        d->CalcuSettleRun(m, {run.Point(), run.Model(), context.soil.model, para}, table.Table());
      }
    }
    for (CTiaoji* t : m.m_aTiaoji) {
      if (t == nullptr) continue;
      QProcessUI_StepIt();
      t->CalcuSettleRun(m, {run.Point(), run.Model(), context.soil.model, para});
    }
    for (CDuji* d : m.m_aDuji) {
      if (d == nullptr || PlatesStandFor(d->IsFea(m), d->m_nRegion)) continue;
      QProcessUI_StepIt();
      // No settlement on the pressure of a footing that overturns under the quasi-permanent combination.
      if (d->OverturnsUnder(context.quasiComb)) {
        d->m_dSettle = 0.0;
        continue;
      }
      d->CalcuSettleRun({run.Point(), run.Model(), context.soil.model, para});
    }
  }
  ClearSoilDataCache(context);
}

void BuildSettlePointList(const CBaseModel& m, CSettlePointArray& points) {
  // Points are appended, never replaced, so filling the same list twice doubles them unless it is
  // cleared in between.
  auto add = [&points](const gePoint2d& pt, double s) {
    CSettlePoint* p = new CSettlePoint;
    p->m_pt = pt;
    p->m_dSettle = s;
    points.Add(p);
  };
  // Only plates with a soil modulus above 99.0 give a point; one whose modulus was zeroed because
  // piles carry the region gives none.
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr && p->GetSoilK(m) > 99.0) add(p->m_pt, p->m_dSettle[0]);
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr && b->m_bSettlePoint != 0) add(b->m_pt, b->m_dSettle);
  const int daisMode = m.m_pCalPara != nullptr ? m.m_pCalPara->nDaisMode : 0;
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && PileInRun(m, *p, daisMode)) add(p->m_pt, p->m_dSettle);
  // With a nonzero mode every pile already gives a point, so the caps add none.
  if (daisMode == 0)
    for (const CDais* d : m.m_aDais)
      if (d != nullptr && !PlatesStandFor(d->IsFea(m), d->m_nZivPoly)) add(d->m_pt, d->m_dSettle);
  for (const CDuji* d : m.m_aDuji)
    if (d != nullptr && !PlatesStandFor(d->IsFea(m), d->m_nRegion)) add(d->m_pt, d->m_dSettle);
  for (const CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr) add(t->m_pt, t->m_dSettle);
}

void ClearSettlePointList(CSettlePointArray& points) {
  // The list holds plain pointers, so the points are deleted before SetSize drops the entries.
  for (INT_PTR i = points.GetSize() - 1; i >= 0; --i) delete points[i];
  points.SetSize(0);
}
