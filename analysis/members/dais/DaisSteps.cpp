// Pile-cap steps of data generation and analysis, and the design entry of every cap.
//
// Layer  members/dais (stands on members/pile, the codes, fea and model); called by data generation
//        (stages/GenData.cpp) and the staged run (stages/StagedRun.cpp, partly through
//        session/StagedRunEntries.h), which pass the current model and the run's lists.
// In     the model given: its caps CDais with their definitions, piles, columns and walls, the
//        combinations and results of the base model run, the edition m_nCodeType, parameters m_pCalPara;
//        the combination lists, the quasi-permanent combination and the waterproof-slab model (may be
//        null) as arguments. The punching bodies of the model (members/punch) and the settlement engine
//        (members/pile) still read their own shared state.
// Out    each cap's case and combination loads (m_pLoads, CalcuAllDaisLoads) once per run, its calculation
//        type, sections (CDaisSect; CDaisSectEU, CDaisSectUS), pile reactions per combination,
//        reinforcement, crack moments and net base pressure; a cap with more piles than the pile buffer
//        holds is named on the command line and not designed.
// Sets   nothing global past a pass; the work buffers (DaisDesign.h) live for one design pass, and an EC2 or
//        ACI pass keeps the caps' plate moments (DaisKeptPlateMoments) and the plates' moment tables for
//        itself.
// Steps  data generation: three-pile caps turned to their piles, multi-pile caps aligned to inner walls,
//        calculation types, the piles of a cap given their mean stiffness.
//        DesignAllDais: 1. calculation types and the caps' loads  2. by edition, DaisDesignGB.cpp (JGJ 94-2008 5.9,
//        GB 50007-2011 8.5) or DaisDesignIntl.cpp (EN 1992-1-1, ACI 318M-14): per cap its pile buffer, the
//        sections of its type and their checks per combination  3. the punching of caps by their members
//        4. the quasi-permanent net pressure. The reinforcement stage: DesignAllDaisBars, CalcuAllFeaDaisMoments.
#include "members/dais/DaisSteps.h"
#include "model/RunContext.h"

#include <algorithm>
#include <vector>

#include "session/StagedRunEntries.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

void RotateAllTriangleDais(CBaseModel& model) {
  CBaseModel* m = &model;
  for (CDais* d : m->m_aDais)
    if (d != nullptr) {
      d->CollectPiles(model);
      d->RotateTriangleDais(model);
    }
}

void UpdateAllMultiPileDais(CBaseModel& model) {
  CBaseModel* m = &model;
  for (CDais* d : m->m_aDais)
    if (d != nullptr && d->m_aPile.GetSize() > 2) d->AlignToInnerWalls(model);
}

void SetAllDaisCalcuType(CBaseModel& model) {
  CBaseModel* m = &model;
  for (CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    d->CollectPiles(model);
    d->m_nCalcuType = d->GetCalcuType(model);
  }
}

void EqualiseDaisPileStiffness(CBaseModel& model) {
  CBaseModel* m = &model;
  // The piles of a cap share its rigid top: each takes the mean compression and tension stiffness of the
  // cap's piles; anchor rods (construction method 8) keep their own.
  for (const CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    std::vector<CPile*> piles;
    for (int i : d->m_aPile) {
      CPile* p = i >= 0 && i < m->m_aPile.GetSize() ? m->m_aPile[i] : nullptr;
      const CPileDef* def = p != nullptr ? p->GetDefPtr(model) : nullptr;
      if (p == nullptr || p->IsFsb() || (def != nullptr && def->IsAnchorRod())) continue;
      piles.push_back(p);
    }
    if (piles.size() < 2) continue;
    double kc = 0.0, kt = 0.0;
    for (const CPile* p : piles) {
      kc += p->GetKnC(model);
      kt += p->GetKnT(model);
    }
    kc /= static_cast<double>(piles.size());
    kt /= static_cast<double>(piles.size());
    for (CPile* p : piles) {
      p->m_nKcDef = -1;
      p->m_nKtDef = -1;
      p->m_dKc = kc;
      p->m_dKt = kt;
    }
  }
}

void DesignAllDais(const RunContext& run) {
  SetAllDaisCalcuType(run.model);
  CalcuAllDaisLoads(run.model, run.fsb);
  if (run.edition == 1)
    DesignAllDais_EU(run);
  else if (run.edition == 2)
    DesignAllDais_US(run);
  else
    DesignAllDaisGB(run);
}

void DesignAllDaisBars(const RunContext& run) { SettleAllDaisReinforcement(run); }

void CalcuAllFeaDaisMoments(const RunContext& run) {
  CBaseModel& model = run.model;
  CBaseModel* m = &model;
  int std = -1, flt = -1;
  if (FindStdCombs(model, std, flt) == 0 || std < 0) return;
  for (CDais* d : m->m_aDais) {
    if (d == nullptr) continue;
    if (d->IsFea(*m) != 0) {
      // Extreme plate moments per metre: bottom x, top x, bottom y, top y; the anti-floating combination
      // (the standard one when there is none) in the second column.
      const int combs[2] = {std, flt >= 0 ? flt : std};
      for (int k = 0; k < 2; ++k) {
        double a = 0, b = 0, c = 0, e = 0;
        d->GetFeaPlateMaxMoment(model, &a, &b, combs[k], 1);
        d->GetFeaPlateMinMoment(model, &c, &e, combs[k], 1);
        d->m_fCrackM[0][k] = static_cast<float>(a);
        d->m_fCrackM[1][k] = static_cast<float>(c);
        d->m_fCrackM[2][k] = static_cast<float>(b);
        d->m_fCrackM[3][k] = static_cast<float>(e);
      }
      continue;
    }
    if (d->m_pDef == nullptr) continue;
    // Moments per metre over the equivalent widths of the two cap axes.
    double A = 0, wy = 0, wx = 0, h0 = 0;
    const int steps = d->m_pDef->nstep;
    d->m_pDef->CalcuSecMPara(model, geLine2d({0, -1}, {0, 1}), steps, A, wy, h0);
    d->m_pDef->CalcuSecMPara(model, geLine2d({1, 0}, {-1, 0}), steps, A, wx, h0);
    wy = std::max(wy * 0.001, 0.1);
    wx = std::max(wx * 0.001, 0.1);
    const CDaisResult* s = d->GetCombResult(std);
    const CDaisResult* f = flt >= 0 ? d->GetCombResult(flt) : nullptr;
    if (f == nullptr) f = s;
    d->m_fCrackM[0][0] = s != nullptr ? static_cast<float>(s->Mx / wy) : 0.0f;
    d->m_fCrackM[2][0] = s != nullptr ? static_cast<float>(s->My / wx) : 0.0f;
    d->m_fCrackM[0][1] = f != nullptr ? static_cast<float>(f->Mx / wy) : 0.0f;
    d->m_fCrackM[2][1] = f != nullptr ? static_cast<float>(f->My / wx) : 0.0f;
  }
}
