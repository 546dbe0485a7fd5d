// The load cases and combinations a view offers.
#include "model/MarkArrays.h"

#include "drawing/CZiziRedave.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

namespace {

void CopyResults(CResultArray& list, const CResultArray& src) {
  for (CResult* r : src) list.Add(r);
}

// Removes, last first, the entries for which drop is true.
template <class F>
void RemoveWhere(CResultArray& list, F drop) {
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
    CResult* r = list[i];
    if (r != nullptr && drop(r->nType)) list.RemoveAt(i);
  }
}

bool IsOneOf(int t, std::initializer_list<int> types) {
  for (int v : types)
    if (v == t) return true;
  return false;
}

// Bit of the load-choice word that selects a load type; 0 for types that always stay.
int LoadChoiceBit(int t) {
  if (t == 109 || t == 110) return 1;
  if (t == 101 || t == 102) return 2;
  if (t == 103 || t == 104) return 4;
  if (t >= 105 && t <= 107) return 8;
  if (t == 108) return 0x10;
  if (t >= 201 && t <= 208) return 0x20;
  return 0;
}

}  // namespace

void GetViewLoadCases(const CBaseModel& model, const CZiziRedave* drawer, CResultArray& list, int kind) {
  list.RemoveAll();
  const CBaseModel* m = &model;
  if (kind >= 1 && kind <= 3) {
    m->GetCombResultsOfKind(list, kind);
    return;
  }
  CopyResults(list, m->m_aCaseResult);
  if (drawer == nullptr || m->FindResult(drawer->nCurResult, drawer->nCurResultKind) == nullptr) return;
  if (drawer->printer->nDrawKind == 202)
    RemoveWhere(list, [](int t) { return !IsOneOf(t, {101, 102, 109, 110}); });
  if (kind == 0) {
    // A model without combinations has no plan loads to show.
    const bool planLoads = m->m_aLoadComb.GetSize() > 0 && m->m_aLoadComb.GetAt(0)->IsHasPmLoad();
    if (planLoads)
      RemoveWhere(list, [](int t) { return !IsOneOf(t, {109, 110, 111, 112, 114}); });
    else
      RemoveWhere(list, [](int t) { return IsOneOf(t, {109, 110, 114}); });
  }
  const int choice = m->m_pCalPara != nullptr ? m->m_pCalPara->nLoadKindFlags : 0;
  RemoveWhere(list, [choice](int t) {
    const int bit = LoadChoiceBit(t);
    return bit != 0 && (choice & bit) == 0;
  });
}

void GetLoadCasesExcept(const CBaseModel& model, CResultArray& list, CIntArray types) {
  list.RemoveAll();
  CopyResults(list, model.m_aCaseResult);
  RemoveWhere(list, [&types](int t) {
    for (int v : types)
      if (v == t) return true;
    return false;
  });
}
