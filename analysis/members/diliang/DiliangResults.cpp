// Combination results of foundation beams.
#include <cmath>

#include "fea/ResultTerms.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Forms linear combinations of a beam's case results and manages the stored combination results.
// MakeCombResult sums the cases with Combine or, when CaseSumForm gives a nonzero form, with
// CombineSplit, and then adds the m_aHjdResult and m_aFsbResult shares. GetResult reads the slots
// it fills, and DeleteCombResult empties them.
bool IsSpecial(int type, int form) {
  const bool floatType = type == 112, rfType = type == 108 || type == 507;
  // Form 1 singles out type 112, form 2 types 108 and 507, and other forms all three.
  return form == 1 ? floatType : form == 2 ? rfType : (floatType || rfType);
}

}  // namespace

void CDiliangResult::Combine(const CDiliangResultArray& cases, const CArray<double, double>& coff) {
  *this = CDiliangResult();
  const INT_PTR n = cases.GetSize();
  // Fewer factors than cases leaves an all-zero result: three cases with two factors combine
  // nothing.
  if (coff.GetSize() < n) return;
  for (INT_PTR i = 0; i < n; ++i) {
    const CDiliangResult* c = cases[i];
    if (c == nullptr) continue;
    const double k = coff[i];
    double* const mine[5] = {m_dM, m_dV, m_dT, m_dN, m_dP};
    const double* const theirs[5] = {c->m_dM, c->m_dV, c->m_dT, c->m_dN, c->m_dP};
    for (int g = 0; g < 5; ++g)
      for (int j = 0; j < 9; ++j) mine[g][j] += k * theirs[g][j];
    m_dEdgeP1 += k * c->m_dEdgeP1;
    m_dEdgeP2 += k * c->m_dEdgeP2;
  }
}

// Sums the special cases and the rest separately, then lets CombineByMagnitude settle each of the
// 45 values on its own, so neighbouring sections may follow different sums.
void CDiliangResult::CombineSplit(const CDiliangResultArray& cases, const CArray<double, double>& coff,
                                  const CArray<int, int>& types, int form) {
  CDiliangResult special, rest;
  for (INT_PTR i = 0; i < coff.GetSize(); ++i) {
    const double k = coff[i];
    if (std::fabs(k) < 1e-6) continue;
    const CDiliangResult* c = cases.GetAt(i);
    if (c == nullptr) continue;
    CDiliangResult& into = IsSpecial(types.GetAt(i), form) ? special : rest;
    double* const mine[5] = {into.m_dM, into.m_dV, into.m_dT, into.m_dN, into.m_dP};
    const double* const theirs[5] = {c->m_dM, c->m_dV, c->m_dT, c->m_dN, c->m_dP};
    for (int g = 0; g < 5; ++g)
      for (int j = 0; j < 9; ++j) mine[g][j] += k * theirs[g][j];
  }
  double* const mine[5] = {m_dM, m_dV, m_dT, m_dN, m_dP};
  const double* const s[5] = {special.m_dM, special.m_dV, special.m_dT, special.m_dN, special.m_dP};
  const double* const r[5] = {rest.m_dM, rest.m_dV, rest.m_dT, rest.m_dN, rest.m_dP};
  // The rest first: a tie in magnitude keeps it.
  for (int g = 0; g < 5; ++g)
    for (int j = 0; j < 9; ++j) mine[g][j] = CombineByMagnitude(r[g][j], s[g][j]);
}

void CDiliangResult::Add(const CDiliangResult& other) {
  double* const mine[5] = {m_dM, m_dV, m_dT, m_dN, m_dP};
  const double* const theirs[5] = {other.m_dM, other.m_dV, other.m_dT, other.m_dN, other.m_dP};
  for (int g = 0; g < 5; ++g)
    for (int j = 0; j < 9; ++j) mine[g][j] += theirs[g][j];
}

// Kind 0 reads a case, kind 1 a combination, and other kinds give null. For an active combination
// the answer comes from m_aSrcResult through its source index, and m_aCombResult is not consulted.
CDiliangResult* CDiliang::GetResult(const CBaseModel& model, int index, int kind) const {
  if (kind == 0) return m_aCaseResult.GetAt(index);
  if (kind != 1) return nullptr;
  if (model.IsCombActive(index, 1)) {
    const int src = model.GetCombSource(index, 1);
    return src >= 0 && src < m_aSrcResult.GetSize() ? m_aSrcResult[src] : nullptr;
  }
  if (index < 0) AfxThrowInvalidArgException();
  return index < m_aCombResult.GetSize() ? m_aCombResult[index] : nullptr;
}

// Replaces the combination result at this index; pointers obtained earlier from that slot become
// invalid.
void CDiliang::MakeCombResult(const CBaseModel& model, int index) {
  const CLoadComb& c = CombOfModel(model, index);
  auto* r = new CDiliangResult;
  // The array must reach the index before the slot can be freed and refilled.
  if (index >= m_aCombResult.GetSize()) m_aCombResult.SetSize(index + 1);
  delete m_aCombResult[index];
  m_aCombResult[index] = r;
  if (const int form = CaseSumForm(model, c, 0))
    r->CombineSplit(m_aCaseResult, c.arrCoff, c.arrLoadType, form);
  else
    r->Combine(m_aCaseResult, c.arrCoff);
  if (c.arrHjdCoff.GetSize() > 0) {
    CDiliangResult part;
    part.Combine(m_aHjdResult, c.arrHjdCoff);
    r->Add(part);
  }
  if (c.arrFsbCoff.GetSize() > 0) {
    const CCalPara* para = model.m_pCalPara;
    const int water = para != nullptr ? para->nWaterLoad : 0;
    // Setting 1 adds this share always, 0 only when the combination reports IsHasFloatKf, and
    // other values never. Missing parameters count as 0.
    if (water == 1 || (water == 0 && c.IsHasFloatKf() != 0)) {
      CDiliangResult part;
      part.Combine(m_aFsbResult, c.arrFsbCoff);
      r->Add(part);
    }
  }
}

void CDiliang::DeleteCombResult(int index) {
  // An index outside the array is ignored; a deleted slot stays in place as null, so other
  // combinations keep their index.
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}
