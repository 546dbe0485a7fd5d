// CPile's combination result from its case results: under a rigid cap without the self weight.
#include <cmath>

#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"

namespace {
/// Adds c[i] times N, Hx and Hy of list[i]; nothing when the coefficients are fewer than the results.
void AddPileResultTerms(CPileResult& r, const CArray<double, double>& c, const CPileResultArray& list) {
  if (c.GetSize() < list.GetSize()) return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (std::fabs(c[i]) < 1e-6 || list[i] == nullptr) continue;
    for (int k = 0; k < 3; ++k) r.dValue[k] += c[i] * list[i]->dValue[k];
  }
}
}  // namespace

void CPile::MakeCombResult(int index) {
  if (index < 0) AfxThrowInvalidArgException();
  const CLoadCombArray& combs = IsFsb() && g_pFsbModel != nullptr ? g_pFsbModel->m_aLoadComb : g_pCurModel->m_aLoadComb;
  const CLoadComb* c = combs.GetAt(index);
  CPileResult* r = new CPileResult;
  if (index >= m_aCombResult.GetSize()) m_aCombResult.SetSize(index + 1);
  m_aCombResult[index] = r;

  const CDais* cap = nullptr;
  if (!IsFsb() && m_nDais != -1 && m_nDais < g_pCurModel->m_aDais.GetSize()) cap = g_pCurModel->m_aDais[m_nDais];
  if (cap == nullptr || cap->IsFea() != 0) {
    AddPileResultTerms(*r, c->arrCoff, m_aCaseResult);
  } else {
    // Under a rigid cap the dead load of a basic combination acts without the self weight and soil.
    CLoadComb copy(*c);
    if (copy.nType == 1) copy.TransferToNoWeightComb();
    AddPileResultTerms(*r, copy.arrCoff, m_aCaseResult);
  }
  if (c->arrHjdCoff.GetSize() > 0) {
    CPileResult stage;
    AddPileResultTerms(stage, c->arrHjdCoff, m_aHjdResult);
    for (int k = 0; k < 4; ++k) r->dValue[k] += stage.dValue[k];
  }
  if (c->arrFsbCoff.GetSize() > 0) {
    const int water = CurCalPara().nWaterLoad;
    const bool add = water == 1 || (water == 0 && (c->nType == 1 || c->nType == 2) && c->IsHasFloatKf() != 0);
    if (add) {
      CPileResult slab;
      AddPileResultTerms(slab, c->arrFsbCoff, m_aFsbResult);
      for (int k = 0; k < 4; ++k) r->dValue[k] += slab.dValue[k];
    }
  }
}
