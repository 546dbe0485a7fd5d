// Load cases, combinations and result lists of the analysis model.
#include <cmath>
#include <type_traits>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "fea/RecordPool.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "winapi/Threads.h"

namespace {
int English() { return QGetLanguageCode() == 1 ? 1 : 0; }

// A result's name: its case, or its combination's formula among the model's combinations.
CString NameAmong(const CResult& r, const CLoadCombArray& combs) {
  CString s;
  r.GetTypeName(&combs, s, English(), 0);
  return s;
}
}  // namespace

// The type and number go in before NameAmong, which works out the text from the record itself.
// Records are appended, so a second call on the same model adds them again.
void CBaseModel::AddCaseResults(const int* numbers, const int* types, int count) {
  for (int i = 0; i < count; ++i) {
    CResult* r = new CResult();
    r->nSet = 0;
    r->nNumber = numbers[i];
    r->nType = types[i];
    r->strName = NameAmong(*r, m_aLoadComb);
    m_aCaseResult.Add(r);
  }
}

// nNumber takes the combination's nIndex, and FilterCombResults later uses it as a position in
// m_aLoadComb, so nIndex has to equal the combination's place in that array.
void CBaseModel::AddCombResults() {
  for (const CLoadComb* c : m_aLoadComb) {
    if (c == nullptr) continue;
    CResult* r = new CResult();
    r->nSet = 1;
    r->nNumber = c->nIndex;
    r->nType = c->nType;
    m_aCombResult.Add(r);
    r->strName = NameAmong(*r, m_aLoadComb);
  }
}

void CBaseModel::AddCombLoads() {
  for (const CLoadComb* c : m_aLoadComb) {
    if (c == nullptr) continue;
    CLoad* l = new CLoad();
    l->nSet = 1;
    l->nNumber = c->nIndex;
    l->nType = c->nType;
    m_aCombLoad.Add(l);
    l->strName = NameAmong(*l, m_aLoadComb);
  }
}

// The count is the position of the first load of type 109 or above 114, so the main cases must
// stand first in m_aLoad. Types 110 to 114 do not stop the scan: types 101, 102, 110, 115 give 3.
// Without a stopping load the whole size counts.
void CBaseModel::UpdateMainCaseCount() {
  const INT_PTR n = m_aLoad.GetSize();
  m_nMainCaseCount = static_cast<int>(n);
  for (INT_PTR i = 0; i < n; ++i) {
    const CLoad* l = m_aLoad[i];
    if (l != nullptr && (l->nType == 109 || l->nType > 114)) {
      m_nMainCaseCount = static_cast<int>(i);
      return;
    }
  }
}

CLoad* CBaseModel::GetLoad(int index, int set) const {
  const CLoadArray* a = set == 0 ? &m_aLoad : set == 1 ? &m_aCombLoad : nullptr;
  if (a == nullptr || index < 0 || index >= a->GetSize()) return nullptr;
  return a->GetAt(index);
}

CLoad* CBaseModel::GetLoadByType(int type) const {
  for (CLoad* l : m_aLoad)
    if (l != nullptr && l->nType == type) return l;
  return nullptr;
}

// The index found here also serves as the position of the load's coefficient in a combination's
// arrCoff; see IsQuasiCombFromUpper.
int CBaseModel::FindLoadIndexByType(int type) const {
  for (INT_PTR i = 0; i < m_aLoad.GetSize(); ++i)
    if (m_aLoad[i] != nullptr && m_aLoad[i]->nType == type) return static_cast<int>(i);
  return -1;
}

// Searches by the stored number rather than by position, so it still works when the list's order
// differs from the numbering. Sets other than 0 and 1 give null.
CResult* CBaseModel::FindResult(int number, int set) const {
  const CResultArray* a = set == 0 ? &m_aCaseResult : set == 1 ? &m_aCombResult : nullptr;
  if (a == nullptr) return nullptr;
  for (CResult* r : *a)
    if (r != nullptr && r->nSet == set && r->nNumber == number) return r;
  return nullptr;
}

int CBaseModel::GetCombSource(int index, int set) const {
  if (set != 1 || index < 0 || index >= m_aLoadComb.GetSize()) return -1;
  return m_aLoadComb[index]->nIndexNonL;
}

// There are two ways to be active. A soil-check combination counts unless it has renfang while
// rfdb is 0, and a missing m_pCalPara is taken as 0. A type 3 combination otherwise counts only
// with a source index of its own and with boreholes, the flag set by TakeGeology.
bool CBaseModel::IsCombActive(int index, int set) const {
  if (set != 1 || index < 0 || index >= m_aLoadComb.GetSize()) return false;
  const CLoadComb* c = m_aLoadComb[index];
  const int renfangSwitch = m_pCalPara != nullptr ? m_pCalPara->rfdb : 0;
  if (c->IsForSoilCheck() && (!c->IsHasRenfang() || renfangSwitch != 0)) return true;
  return c->nType == 3 && c->nIndexNonL != -1 && m_bGeologyHasBoreholes;
}

void CBaseModel::TakeGeology(const CSoilModel* soil) {
  const bool holes = soil != nullptr && !soil->m_aBorehole.IsEmpty();
  // Left alone when unchanged: runs built at once on one model take the same geology.
  if (m_bGeologyHasBoreholes != holes) m_bGeologyHasBoreholes = holes;
}

// With an fsb no combination counts as a source, and CreateMemberResults then makes a single
// source record per element.
int CBaseModel::CountSourceCombs() const {
  if (IsHasFsb()) return 0;
  int n = 0;
  for (const CLoadComb* c : m_aLoadComb)
    if (c != nullptr && c->nType != 3 && c->nIndexNonL != -1) ++n;
  return n;
}

bool CBaseModel::HasWindComb() const {
  for (const CLoadComb* c : m_aLoadComb)
    if (c != nullptr && c->IsHasWind()) return true;
  return false;
}

// Looks at the first type 3 combination only. Coefficients 1.0 and 0.5 on types 101 and 102 give
// 1. Zeros there with 1.0 and 0.5 on 109 and 110 give 0. All four at zero give 1, as does having
// no such combination.
int CBaseModel::IsQuasiCombFromUpper() const {
  const CLoadComb* quasi = nullptr;
  for (const CLoadComb* c : m_aLoadComb)
    if (c != nullptr && c->nType == 3) {
      quasi = c;
      break;
    }
  if (quasi == nullptr) return 1;
  // All four coefficients are fetched before the test, so once a type 3 combination exists, a
  // missing load of type 101, 102, 109 or 110 throws even if the others would decide the answer.
  const auto coff = [&](int type) {
    const int i = FindLoadIndexByType(type);
    if (i < 0) AfxThrowInvalidArgException();
    return quasi->arrCoff.GetAt(i);
  };
  const double dead = coff(101), live = coff(102), pmDead = coff(109), pmLive = coff(110);
  return (dead + live > 0.1 || pmDead + pmLive <= 0.1) ? 1 : 0;
}

namespace {

// The list is emptied first and then receives the same pointers that m_aCombResult holds, not
// copies, so a change made through it shows in the model.
template <class Keep>
void FilterCombResults(const CBaseModel& m, CResultArray& list, Keep keep) {
  list.RemoveAll();
  for (CResult* r : m.m_aCombResult) {
    if (r == nullptr) continue;
    const CLoadComb* c = m.m_aLoadComb.GetAt(r->nNumber);
    if (keep(r->nType, *c)) list.Add(r);
  }
}

}  // namespace

void CBaseModel::GetCombResultsOfKind(CResultArray& list, int kind) const {
  list.RemoveAll();
  for (CResult* r : m_aCombResult)
    if (r != nullptr && r->nType == kind) list.Add(r);
}

void CBaseModel::GetPlainCombResults(CResultArray& list, int kind) const {
  FilterCombResults(*this, list, [kind](int t, const CLoadComb& c) {
    return t == kind && !c.IsHasRenfang() && !c.IsHasQuake();
  });
}

void CBaseModel::GetQuakeCombResults(CResultArray& list, int kind) const {
  FilterCombResults(*this, list, [kind](int t, const CLoadComb& c) {
    return t == kind && !c.IsHasRenfang() && c.IsHasQuake();
  });
}

void CBaseModel::GetRenfangBasicCombResults(CResultArray& list) const {
  FilterCombResults(*this, list, [](int t, const CLoadComb& c) {
    return t == 1 && !c.IsHasQuake() && c.IsHasRenfang();
  });
}

void CBaseModel::GetStandardCombResultsWithoutFloat(CResultArray& list) const {
  FilterCombResults(*this, list, [](int t, const CLoadComb& c) { return t == 2 && !c.IsHasFloatKf(); });
}

namespace {

// n new records at the list's end, the list grown once.
template <class R, class A>
void AddRecords(A& list, INT_PTR n) {
  // Returning before Use() leaves a list that gets no records untouched.
  if (n <= 0) return;
  // The lambda returns a reference; by value, the new records would go into a copy of the array.
  auto& a = [&]() -> auto& {
    if constexpr (requires { list.Use(); })
      return list.Use();
    else
      return list;
  }();
  const INT_PTR from = a.GetSize();
  a.SetSize(from + n);
  for (INT_PTR i = 0; i < n; ++i) a.SetAt(from + i, new R());
}

// Result records of the combinations of one kind at the positions of their numbers.
template <class R, class A>
void AddCombRecords(A& list, const CArray<int, int>& numbers, int kind) {
  // A record's position is its combination number, so the list can have gaps: numbers 0 and 3 give
  // a list of size 4 with this kind's records at 0 and 3.
  for (int n : numbers) {
    R* r = new R();
    if constexpr (requires { r->m_nCombKind; })
      r->m_nCombKind = kind;
    else
      r->m_nKind = kind;
    // A record already at this position is deleted before it is replaced, so a repeated call does
    // not leak, and a number present in two kinds keeps the later kind's record.
    if (n < list.GetSize()) delete list[n];
    list.SetAtGrow(n, r);
  }
}

template <class R, class Member>
void AddFourSets(Member& m, INT_PTR c, INT_PTR p, INT_PTR w, INT_PTR s) {
  AddRecords<R>(m.m_aCaseResult, c);
  AddRecords<R>(m.m_aHjdResult, p);
  AddRecords<R>(m.m_aFsbResult, w);
  AddRecords<R>(m.m_aSrcResult, s);
}

}  // namespace

void CBaseModel::CreateMemberResults() {
  CCombKindLists lists;
  int quasiComb = -1;
  BuildCombKindLists(this, lists, quasiComb);
  CreateMemberResults(lists, quasiComb);
}

// m_aCaseResult must be filled beforehand, because its size sets the number of case records. With
// 6 cases, hjd, no fsb and 2 source combinations, c, p, w and s are 6, 4, 0 and 3, so each element
// gets 13 records. Apart from the combination records, everything is appended, so a second call
// would double those lists.
void CBaseModel::CreateMemberResults(const CCombKindLists& lists, int quasiComb) {
  const INT_PTR c = m_aCaseResult.GetSize();
  const INT_PTR p = IsHasHjd() ? 4 : 0;
  const INT_PTR w = IsHasFsb() ? 5 : 0;
  const INT_PTR s = CountSourceCombs() + 1;

  const CArray<int, int>& basic = lists.BasicCombs;
  const CArray<int, int>& standard = lists.StandCombs;
  // A quasiComb of -1 leaves this list empty, and the kind 3 pass then adds nothing.
  CArray<int, int> quasiList;
  if (quasiComb != -1) quasiList.Add(quasiComb);
  // The tag is a null pointer that only carries the record type; it is never dereferenced.
  const auto combRecords = [&](auto& list, auto* tag) {
    using R = std::remove_pointer_t<decltype(tag)>;
    AddCombRecords<R>(list, basic, 1);
    AddCombRecords<R>(list, standard, 2);
    AddCombRecords<R>(list, quasiList, 3);
  };
  for (CDuji* d : m_aDuji)
    if (d != nullptr) combRecords(d->m_aCombResult, static_cast<CDujiResult*>(nullptr));
  for (CTiaoji* t : m_aTiaoji)
    if (t != nullptr) combRecords(t->m_aCombResult, static_cast<CTiaojiResult*>(nullptr));
  for (CDais* d : m_aDais)
    if (d != nullptr) combRecords(d->m_aCombResult, static_cast<CDaisResult*>(nullptr));

  for (CLaliang* l : m_aLaliang)
    if (l != nullptr) AddRecords<CLaliangResult>(l->m_arrCaseResult, c);

  for (CDiliang* e : m_aDiliang)
    if (e != nullptr) AddFourSets<CDiliangResult>(*e, c, p, w, s);
  for (CPile* e : m_aPile)
    if (e != nullptr) AddFourSets<CPileResult>(*e, c, p, w, s);
  // The elements' records side by side: each element's lists are its own. A run's heap is grown
  // once for its records and lists rather than a block at a time.
  const auto elementSets = [&](auto& elements, auto* tag) {
    using R = std::remove_pointer_t<decltype(tag)>;
    // Bytes per element: each record with an allowance of 16 bytes and two pointers, times the
    // element's record count.
    const std::size_t each = static_cast<std::size_t>(c + p + w + s) * (sizeof(R) + 16 + sizeof(void*) * 2);
    recordpool::MakeSideBySide(static_cast<int>(elements.GetSize()), each, [&](int i) {
      // The callback may touch only element i, since other elements are being filled at the same
      // time.
      if (auto* e = elements[i]) AddFourSets<R>(*e, c, p, w, s);
    });
  };
  elementSets(m_aFeaPoint, static_cast<CFeaPointResult*>(nullptr));
  elementSets(m_aFeaPoint3D, static_cast<CFeaPointResult*>(nullptr));
  elementSets(m_aFeaBeam, static_cast<CFeaBeamResult*>(nullptr));
  elementSets(m_aFeaPlate, static_cast<CFeaPlateResult*>(nullptr));
  elementSets(m_aFeaSolid, static_cast<CFeaSolidResult*>(nullptr));

  for (CDuji* d : m_aDuji) {
    if (d == nullptr) continue;
    AddRecords<CDujiResult>(d->m_aCaseResult, c);
    AddRecords<CDujiResult>(d->m_aFsbResult, w);
  }
  for (CTiaoji* t : m_aTiaoji) {
    if (t == nullptr) continue;
    AddRecords<CTiaojiResult>(t->m_aCaseResult, c);
    AddRecords<CTiaojiResult>(t->m_aFsbResult, w);
  }
}
