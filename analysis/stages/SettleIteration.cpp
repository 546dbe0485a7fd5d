// Settlement iteration of the spring stiffness under the quasi-permanent combination.
//
// Layer  stages (analysis/): called by the staged run's settlement stage (StagedRun.cpp) through
//        RunSettlementIteration; the stiffness and settlement services it drives are handed to it
//        (AnalysisSettleServices: members/pile and stages; tests hand their own).
// In     the run's model after the base model run; its parameters: nIterationCalMod (0: no iteration),
//        nCalOption bit 0 (the variant), nSettleIterMax (at most 50), dSettleIterTol (mm), CALMETHOD; the
//        run's quasi-permanent combination and slab model.
// Out    the pile, plate and beam stiffness of the last pass; the quasi-permanent pressures of the
//        footings and the reactions and net pressure of the caps analysed in the finite-element model;
//        one log line per pass; IterateSettlement* return 1 when converged.
// Sets   the quasi combination's nIndexNonL; returns the passes run and one record a pass.
// Steps  1. no nodes or no geology: nothing; no iteration: the normal pile stiffness only
//        2. normal stiffness, soil cache, element counts, initial springs and one run of the initial model
//        3. each pass: settlements and new stiffness; converged ends it (multi: the mean errors within the
//           tolerance, or fewer unconverged than 1 % of the piles and 5 % of the plates and beams; single:
//           as the update says); multi also stops on a pass worse than both before it; else a new run
//        4. soil cache cleared; the foundation beams' quasi-permanent values
//        5. the quasi-permanent summaries of the footings and the caps
#include "stages/SettleIteration.h"
#include "model/CurCalPara.h"

#include <algorithm>
#include <cmath>

#include "session/AnalysisDriverState.h"
#include "stages/BaseModelRun.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "session/StagedRunEntries.h"
#include "members/diliang/DiliangStages.h"
#include "stages/SettleRuns.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/MemberLinks.h"
#include "model/PlanQueries.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "stages/NodeSprings.h"
#include "winapi/FileApi.h"
#include "stages/SoilOfRun.h"

namespace {

int HasGeologicalData(const RunContext& run) { return HoldsSoilData(run.soil.model) ? 1 : 0; }


void Log(const CString& text) { QProcessUI_AddLogStr(static_cast<const wchar_t*>(text)); }

void LogIterationTime(DWORD start) {
  const DWORD s = (GetTickCount() - start) / 1000;
  CString t;
  t.Format(L"  该次沉降迭代耗时：%u时%u分%u秒", s / 3600, (s / 60) % 60, s % 60);
  Log(t);
}

void LogConverged(int k) {
  CString t;
  t.Format(L"经过%d次迭代达到了设定的收敛标准", k);
  Log(L"  " + t);
  CommandFunc::RefPrint(static_cast<const wchar_t*>(t), 1);
}

bool HasBeamsOrPlates(const CBaseModel& m) { return m.m_aFeaBeam.GetSize() > 0 || m.m_aFeaPlate.GetSize() > 0; }

// Runs the initial model when the model has elements to run; 0 on a failed run.
int RunInit(const RunContext& run, const SettleIterServices& services) {
  if (services.assembleInitSprings != nullptr) services.assembleInitSprings(run);
  if (!HasBeamsOrPlates(run.model) || services.runInitModel == nullptr) return 1;
  return services.runInitModel(run);
}

void Call(void (*fn)(const RunContext&), const RunContext& run) {
  if (fn != nullptr) fn(run);
}

// Steps shared by both variants up to the first initial run; -1 when the caller returns 0 at once.
int Prepare(const RunContext& run, int iterate, const SettleIterServices& services, SettleIteration& passes, int& n,
            int counts[3]) {
  CBaseModel& m = run.model;
  Call(services.useNormalPileStiffness, run);
  const int q = run.quasiComb;
  CLoadComb* quasi = q >= 0 && q < m.m_aLoadComb.GetSize() ? m.m_aLoadComb[q] : nullptr;
  const CCalPara& p = *m.m_pCalPara;
  if (iterate == 0 || p.CALMETHOD == 0) {
    if (quasi != nullptr) quasi->nIndexNonL = -1;
    return -1;
  }
  if (quasi != nullptr) quasi->nIndexNonL = 0;
  n = std::min(p.nSettleIterMax, 50);
  Call(services.buildSoilCache, run);
  passes = SettleIteration();
  counts[0] = counts[1] = counts[2] = 0;
  if (services.countElements != nullptr) services.countElements(run, counts[0], counts[1], counts[2]);
  if (RunInit(run, services) == 0) {
    Call(services.clearSoilCache, run);
    return 0;
  }
  return 1;
}

void StageText(int k) {
  CString t;
  t.Format(L"第%d次沉降迭代计算中......", k);
  QProcessUI_SetStageInfo(static_cast<const wchar_t*>(t));
  t.Format(L"  第%d次沉降迭代计算", k);
  Log(t);
}

// A cap designed by the code method: one pile, its columns and walls inside, no foundation beam over it.
bool IsCodeMethodDais(const CBaseModel& m, const CDais& c) {
  if (m.m_pCalPara->IsColumnWallRigid() == 0 || c.m_nCalcuType != 1 || HasBeamNodeInside(m, c.m_poly) != 0) return false;
  for (INT_PTR i = 0; i < c.m_aColumn.GetSize(); ++i) {
    const int k = c.m_aColumn[i];
    if (k >= 0 && k < m.m_aColumn.GetSize() && m.m_aColumn[k] != nullptr &&
        c.m_poly.PtIn(m.m_aColumn[k]->m_pt, xTol::kTolApprox) == 0)
      return false;
  }
  for (INT_PTR i = 0; i < c.m_aWall.GetSize(); ++i) {
    const int k = c.m_aWall[i];
    if (k < 0 || k >= m.m_aShearWall.GetSize() || m.m_aShearWall[k] == nullptr) continue;
    gePoint2d a, b;
    m.m_aShearWall[k]->GetBgPoint(a);
    m.m_aShearWall[k]->GetEdPoint(b);
    if (c.m_poly.PtIn(a, xTol::kTolApprox) == 0 || c.m_poly.PtIn(b, xTol::kTolApprox) == 0) return false;
  }
  return true;
}

// Largest, smallest and mean quasi-permanent pile reaction of every finite-element cap; with "nDaisMode" 0
// also its additional base pressure (reactions over the outline less the overburden, not below 0).
void SummariseDaisQuasiReactions(const RunContext& run, int q) {
  CBaseModel& m = run.model;
  for (CDais* c : m.m_aDais) {
    if (c == nullptr || c->IsFea(m) == 0 || c->m_nDef < 0 || c->m_nDef >= m.m_aDaisDef.GetSize() ||
        m.m_aDaisDef[c->m_nDef] == nullptr || IsCodeMethodDais(m, *c))
      continue;
    double nmax = -1e300, nmin = 1e300, sum = 0.0;
    int count = 0;
    for (INT_PTR k = 0; k < c->m_aPile.GetSize(); ++k) {
      const int index = c->m_aPile[k];
      if (index < 0 || index >= m.m_aPile.GetSize() || m.m_aPile[index] == nullptr) continue;
      CPile& pile = *m.m_aPile[index];
      pile.MakeCombResult(m, run.fsb, q);
      const CPileResult* r = pile.GetResult(m, q, kResultComb);
      const double n = r != nullptr ? r->dValue[0] : 0.0;
      pile.DeleteCombResult(q);
      nmax = std::max(nmax, n);
      nmin = std::min(nmin, n);
      sum += n;
      ++count;
    }
    if (count == 0) continue;
    while (c->m_aCombResult.GetSize() <= q) c->m_aCombResult.Add(new CDaisResult());
    CDaisResult& res = *c->m_aCombResult[q];
    res.Nmax = static_cast<float>(nmax);
    res.Nmin = static_cast<float>(nmin);
    res.Navg = static_cast<float>(sum / count);
    const double area = c->m_poly.Area() * 1e-6;
    if (m.m_pCalPara->nDaisMode == 0 && area > 1e-12)
      c->m_dNetPress = std::max(0.0, sum / area - CalcuSoilOverburden(m.m_pCalPara, run.soil, c->m_dBotElevat, &c->m_pt));
  }
}

}  // namespace

namespace {
// 1 when converged.
int UpdateAndCheck(const RunContext& run, int step, SettleIterRecord& record) {
  return UpdateSettleStiffnessAndCheck(run, step, record) == 0 ? 1 : 0;
}
// The foundation beams' quasi-permanent values of the run's model.
void DiliangQuasiValues(const RunContext& run) { CalcuDiliangQuasiValues(run.model, run.quasiComb); }
}  // namespace

SettleIterServices AnalysisSettleServices() {
  return {HasGeologicalData,   UseNormalPileStiffness, BuildPileSoilCache,    ClearSoilDataCache,
          CountSettleElements, SumIterationSprings,    UpdateSettleStiffness, UpdateAndCheck,
          RunInitModel,        DiliangQuasiValues};
}

int g_nSettleIterations = 0;
SettleIterRecord g_settleIterRecords[50];

int IterateSettlementMulti(const RunContext& run, int iterate, const SettleIterServices& services,
                           SettleIteration& passes) {
  CBaseModel& m = run.model;
  int n = 0, counts[3];
  const int ready = Prepare(run, iterate, services, passes, n, counts);
  if (ready <= 0) return 0;
  const double tol = std::max(m.m_pCalPara->dSettleIterTol, 1e-4);
  int result = 0;
  for (int k = 1; k <= n; ++k) {
    const DWORD start = GetTickCount();
    StageText(k);
    SettleIterRecord& r = passes.records[k - 1];
    if (services.updateStiffness != nullptr) services.updateStiffness(run, r);
    r.nSum = r.nUnconverged[0] + r.nUnconverged[1] + r.nUnconverged[2];
    r.dMaxAll = std::max({r.dMaxError[0], r.dMaxError[1], r.dMaxError[2]});
    passes.passes = k;
    const bool averages = r.dAvgError[0] < tol && r.dAvgError[1] < tol && r.dAvgError[2] < tol;
    const bool counted = r.nUnconverged[0] < 0.01 * counts[0] + 1 && r.nUnconverged[1] < 0.05 * counts[1] + 1 &&
                         r.nUnconverged[2] < 0.05 * counts[2] + 1;
    if (averages || counted) {
      LogIterationTime(start);
      LogConverged(k);
      result = 1;
      break;
    }
    if (k >= 3) {
      const SettleIterRecord& a = passes.records[k - 2];
      const SettleIterRecord& b = passes.records[k - 3];
      if (r.nSum >= std::max(a.nSum, b.nSum) && r.dMaxAll > std::max(a.dMaxAll, b.dMaxAll)) {
        LogIterationTime(start);
        break;
      }
    }
    if (RunInit(run, services) == 0) {
      Call(services.clearSoilCache, run);
      return 0;
    }
    LogIterationTime(start);
  }
  Call(services.clearSoilCache, run);
  return result;
}

int IterateSettlementSingle(const RunContext& run, int iterate, const SettleIterServices& services,
                            SettleIteration& passes) {
  int n = 0, counts[3];
  const int ready = Prepare(run, iterate, services, passes, n, counts);
  if (ready <= 0) return 0;
  int result = 0;
  for (int k = 1; k <= n; ++k) {
    const DWORD start = GetTickCount();
    StageText(k);
    SettleIterRecord& r = passes.records[k - 1];
    const int converged = services.updateStiffnessAndCheck != nullptr ? services.updateStiffnessAndCheck(run, k - 1, r) : 0;
    passes.passes = k;
    CString a, b;
    a.Format(L"  第%d次迭代-未收敛%d-%d-%d（共%d桩-%d板-%d梁）", k, r.nUnconverged[0], r.nUnconverged[1],
             r.nUnconverged[2], counts[0], counts[1], counts[2]);
    b.Format(L"  误差(mm)：最大%.1f-%.1f-%.1f平均%.1f-%.1f-%.1f", r.dMaxError[0], r.dMaxError[1], r.dMaxError[2],
             r.dAvgError[0], r.dAvgError[1], r.dAvgError[2]);
    Log(a);
    Log(b);
    CommandFunc::RefPrint(static_cast<const wchar_t*>(a + L"\n" + b), 1);
    if (converged != 0) {
      LogIterationTime(start);
      LogConverged(k);
      result = 1;
      break;
    }
    if (RunInit(run, services) == 0) {
      Call(services.clearSoilCache, run);
      return 0;
    }
    LogIterationTime(start);
  }
  Call(services.clearSoilCache, run);
  return result;
}

SettleIteration RunSettlementIteration(const RunContext& run, const SettleIterServices& services) {
  SettleIteration passes;
  CBaseModel* m = &run.model;
  if (m->m_aFeaPoint.GetSize() == 0) return passes;
  if (services.hasGeology == nullptr || services.hasGeology(run) == 0) return passes;
  const CCalPara& p = *m->m_pCalPara;
  if (p.nIterationCalMod == 0)
    Call(services.useNormalPileStiffness, run);
  else if ((p.nCalOption & 0x1) != 0)
    IterateSettlementSingle(run, 1, services, passes);
  else
    IterateSettlementMulti(run, 1, services, passes);
  if (services.beamQuasiValues != nullptr) services.beamQuasiValues(run);
  // Quasi-permanent base pressure of the footings analysed in the finite-element model.
  const int q = run.quasiComb;
  if (q < 0 || q >= m->m_aLoadComb.GetSize()) return passes;
  const FeaModels models{m, run.fsb};
  // A combination used for the soil checks reads the plates' results of its own run (the initial model).
  const int source = m->IsCombActive(q, 1) ? m->GetCombSource(q, 1) : -1;
  for (CDuji* d : m->m_aDuji) {
    if (d == nullptr || d->IsFea(*m) == 0 || d->m_nRegion == -1 || d->m_aPlate.GetSize() == 0) continue;
    double pmax = -1e300, pmin = 1e300, sum = 0.0, area = 0.0;
    for (int index : d->m_aPlate) {
      if (index < 0 || index >= m->m_aFeaPlate.GetSize() || m->m_aFeaPlate[index] == nullptr) continue;
      CFeaPlate& plate = *m->m_aFeaPlate[index];
      plate.MakeCombResult(models, q);
      const CFeaPlateResult* r = plate.GetResult(models, q, 1);
      if (source >= 0 && plate.m_bNoSoil == 0 && source < plate.m_aSrcResult.GetSize() &&
          plate.m_aSrcResult[source] != nullptr)
        r = plate.m_aSrcResult[source];
      const double pressure = r != nullptr ? r->dValue[0] : 0.0;
      pmax = std::max(pmax, pressure);
      pmin = std::min(pmin, pressure);
      sum += pressure * plate.m_dArea * 1e-6;
      area += plate.m_dArea * 1e-6;
      plate.DeleteCombResult(q);
    }
    if (area <= 1e-6) continue;
    while (d->m_aCombResult.GetSize() <= q) d->m_aCombResult.Add(new CDujiResult());
    CDujiResult& res = *d->m_aCombResult[q];
    res.m_fPmax = static_cast<float>(pmax);
    res.m_fPmin = static_cast<float>(pmin);
    res.m_fPavg = static_cast<float>(sum / area);
  }
  SummariseDaisQuasiReactions(run, q);
  return passes;
}
