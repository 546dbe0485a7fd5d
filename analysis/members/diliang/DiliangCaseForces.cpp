// Extra and water case forces of a foundation beam by load-type code.
#include "classlib/CException.h"
#include "fea/ResultTerms.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"

namespace {

// Extra case result of a load type: dead load before closure 0, its live twin 1.
int DiliangExtraIndexOfType(int type) { return type == 101 ? 0 : type == 109 ? 1 : -1; }

// Water case result of a load type; the two closure-stage cases take none on a foundation beam.
int DiliangWaterIndexOfType(int type) { return type == 113 || type == 114 ? -1 : SlabIndexOfType(type); }

using DiliangGroupMember = double (CDiliangResult::*)[9];

// Clears out before the empty test, so a caller that ignores the return value still adds zeros.
// Returns 0 when both lists are empty and 1 otherwise, even if the load type matched no stored
// result.
int SumDiliangCaseGroup(const CDiliang& d, DiliangGroupMember group, int type, double out[9], int water) {
  for (int j = 0; j < 9; ++j) out[j] = 0.0;
  if (d.m_aHjdResult.IsEmpty() && d.m_aFsbResult.IsEmpty()) return 0;
  // Treats a missing case as zero: the index -1 of an unmapped type, an index past the list and a
  // null entry leave out unchanged.
  auto add = [&](const CDiliangResultArray& list, int k) {
    if (k < 0 || k >= list.GetSize() || list[k] == nullptr) return;
    const double* v = list[k]->*group;
    for (int j = 0; j < 9; ++j) out[j] += v[j];
  };
  add(d.m_aHjdResult, DiliangExtraIndexOfType(type));
  if (water != 0) add(d.m_aFsbResult, DiliangWaterIndexOfType(type));
  return 1;
}

}  // namespace

int CDiliang::SumExtraCaseM(int loadType, double out[9], int water) const {
  return SumDiliangCaseGroup(*this, &CDiliangResult::m_dM, loadType, out, water);
}

int CDiliang::SumExtraCaseV(int loadType, double out[9], int water) const {
  return SumDiliangCaseGroup(*this, &CDiliangResult::m_dV, loadType, out, water);
}

int CDiliang::SumExtraCaseP(int loadType, double out[9], int water) const {
  return SumDiliangCaseGroup(*this, &CDiliangResult::m_dP, loadType, out, water);
}

int CDiliang::GetLoadCaseForce(const CBaseModel& model, int k, CDiliangResult* result, int set, int water) const {
  // This test precedes the range check, so a beam without stored cases returns 0 for a bad k as
  // well instead of throwing.
  if (m_aHjdResult.IsEmpty() && m_aFsbResult.IsEmpty()) return 0;
  const CBaseModel* m = &model;
  if (k < 0 || k >= m->m_aCaseResult.GetSize()) AfxThrowInvalidArgException();
  const int type = m->m_aCaseResult[k] != nullptr ? m->m_aCaseResult[k]->nType : -1;
  double mm[9], vv[9], pp[9];
  SumExtraCaseM(type, mm, water);
  SumExtraCaseV(type, vv, water);
  // The three sums return the same flag, as it depends on the two lists alone, so keeping the last
  // is enough.
  const int r = SumExtraCaseP(type, pp, water);
  if (result != nullptr)
    for (int j = 0; j < 9; ++j) {
      // With set the stored values are replaced, with set 0 they are added to: a stored 40 and a
      // case value of 15 give 15 or 55.
      result->m_dM[j] = (set != 0 ? 0.0 : result->m_dM[j]) + mm[j];
      result->m_dV[j] = (set != 0 ? 0.0 : result->m_dV[j]) + vv[j];
      result->m_dP[j] = (set != 0 ? 0.0 : result->m_dP[j]) + pp[j];
    }
  return r;
}
