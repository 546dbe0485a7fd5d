// CPile's combination result from its case results: under a rigid cap without the self weight.
#include <cmath>

#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ModelParams.h"

namespace {
/// Adds c[i] times N, Hx and Hy of list[i]; nothing when the coefficients are fewer than the results.
void AddPileResultTerms(CPileResult& r, const CArray<double, double>& c, const CPileResultArray& list) {
  if (c.GetSize() < list.GetSize()) return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (std::fabs(c[i]) < 1e-6 || list[i] == nullptr) continue;
    for (int k = 0; k < 3; ++k) r.dValue[k] += c[i] * list[i]->dValue[k];
  }
}

/// Combination index of the pile's model; throws when it is not there.
const CLoadComb& CombOf(const CBaseModel& model, const CFsbModel* fsb, const CPile& p, int index) {
  if (index < 0) AfxThrowInvalidArgException();
  const CLoadCombArray& combs = p.IsFsb() && fsb != nullptr ? fsb->m_aLoadComb : model.m_aLoadComb;
  const CLoadComb* c = combs.GetAt(index);
  if (c == nullptr) AfxThrowInvalidArgException();
  return *c;
}

/// The rigid cap a pile stands under; null for none or one analysed on its plates.
const CDais* RigidCapOf(const CBaseModel& model, const CPile& p) {
  const CDais* cap = nullptr;
  if (!p.IsFsb() && p.m_nDais != -1 && p.m_nDais < model.m_aDais.GetSize()) cap = model.m_aDais[p.m_nDais];
  return cap != nullptr && cap->IsFea(model) == 0 ? cap : nullptr;
}

/// Combination c of the pile's case, stage and slab results into r; withWeight keeps the cap's weight and cover
/// in a basic combination under a rigid cap.
void SumCombInto(const CBaseModel& model, const CPile& p, const CLoadComb& c, CPileResult& r, bool withWeight = false) {
  if (RigidCapOf(model, p) == nullptr || withWeight) {
    AddPileResultTerms(r, c.arrCoff, p.m_aCaseResult);
  } else {
    // Under a rigid cap the dead load of a basic combination acts without the self weight and soil.
    CLoadComb copy(c);
    if (copy.nType == 1) copy.TransferToNoWeightComb();
    AddPileResultTerms(r, copy.arrCoff, p.m_aCaseResult);
  }
  if (c.arrHjdCoff.GetSize() > 0) {
    CPileResult stage;
    AddPileResultTerms(stage, c.arrHjdCoff, p.m_aHjdResult);
    for (int k = 0; k < 4; ++k) r.dValue[k] += stage.dValue[k];
  }
  if (c.arrFsbCoff.GetSize() > 0) {
    const int water = CalParaOf(model).nWaterLoad;
    const bool add = water == 1 || (water == 0 && (c.nType == 1 || c.nType == 2) && c.IsHasFloatKf() != 0);
    if (add) {
      CPileResult slab;
      AddPileResultTerms(slab, c.arrFsbCoff, p.m_aFsbResult);
      for (int k = 0; k < 4; ++k) r.dValue[k] += slab.dValue[k];
    }
  }
}
}  // namespace

void CPile::MakeCombResult(const CBaseModel& model, const CFsbModel* fsb, int index) {
  const CLoadComb& c = CombOf(model, fsb, *this, index);
  CPileResult* r = new CPileResult;
  if (index >= m_aCombResult.GetSize()) m_aCombResult.SetSize(index + 1);
  m_aCombResult[index] = r;
  SumCombInto(model, *this, c, *r);
}

bool CPile::CombResultValue(const CBaseModel& model, const CFsbModel* fsb, int index, CPileResult& out) const {
  const CLoadComb& c = CombOf(model, fsb, *this, index);
  if (m_bFea != 0 && !IsFsb() && model.IsCombActive(index, kResultComb)) {
    const CPileResult* src = GetSourceResult(model.GetCombSource(index, kResultComb));
    if (src == nullptr) return false;
    for (int k = 0; k < 4; ++k) out.dValue[k] = src->dValue[k];
    return true;
  }
  CPileResult r;
  SumCombInto(model, *this, c, r);
  for (int k = 0; k < 4; ++k) out.dValue[k] = r.dValue[k];
  return true;
}

double CPile::BearingCombReaction(const CBaseModel& model, const CFsbModel* fsb, int index) {
  const CLoadComb& c = CombOf(model, fsb, *this, index);
  if (c.nType == 1 && RigidCapOf(model, *this) != nullptr) {
    CPileResult r;
    SumCombInto(model, *this, c, r, true);
    return r.dValue[0];
  }
  MakeCombResult(model, fsb, index);
  const CPileResult* r = GetResult(model, index, kResultComb);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  DeleteCombResult(index);
  return v;
}

void CPile::EmptyCombSlot(int index) {
  if (index < 0) return;
  if (index >= m_aCombResult.GetSize()) m_aCombResult.SetSize(index + 1);
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}
