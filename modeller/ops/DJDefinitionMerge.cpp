/*
 * Cuts down the number of different footing definitions in use: it gathers pointers to the
 * definitions that qualify, sorts them large to small, replaces each set of near-equal ones by an
 * envelope and re-points the placed footings. m_candidates and m_map carry the state from step to
 * step, so collecting, sorting, merging and applying must follow each other in the order Run gives
 * them. Replaced definitions are not deleted here.
 */
#include "ops/DJDefinitionMerge.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "dlg/V_Dlg_MegerDJ.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppDJ.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Halves round away from zero, so 600.5 counts as 601. The tolerance test and the envelope height
// both use this figure and so agree on it.
long RoundedTotal(const V_ClsData_Def_DJ& d) { return std::lround(d.GetTotalHeight()); }

// a before b in the descending order; false for different step counts.
bool Before(const V_ClsData_Def_DJ& a, const V_ClsData_Def_DJ& b) {
  // Leaving different step counts unordered means this is no strict weak ordering: two one-step
  // definitions can be ordered while both tie with a two-step one. std::sort and std::stable_sort
  // require such an ordering; MergeSort keeps within its ranges whatever the answer is.
  if (a.nSteps != b.nSteps || a.nSteps < 1) return false;
  const int n = std::min(a.nSteps, 5);
  for (int i = 0; i < n; ++i) {
    if (a.s[i] != b.s[i]) return a.s[i] > b.s[i];
    if (a.b[i] != b.b[i]) return a.b[i] > b.b[i];
  }
  // Heights count only when the compared plan sizes all tie: 2000x1500 with height 300 comes
  // before 2000x1400 with height 500.
  for (int i = 0; i < n; ++i)
    if (a.h[i] != b.h[i]) return a.h[i] > b.h[i];
  return false;
}

// Merge sort taking from the right run only when its head strictly comes first: stable.
void MergeSort(std::vector<V_ClsData_Def_DJ*>& v, std::size_t lo, std::size_t hi, std::vector<V_ClsData_Def_DJ*>& tmp) {
  if (hi - lo < 2) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  MergeSort(v, lo, mid, tmp);
  MergeSort(v, mid, hi, tmp);
  // tmp is indexed with v's own positions, so it must be as long as v; each range is copied back
  // before the caller merges it.
  std::size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) tmp[k++] = Before(*v[j], *v[i]) ? v[j++] : v[i++];
  while (i < mid) tmp[k++] = v[i++];
  while (j < hi) tmp[k++] = v[j++];
  std::copy(tmp.begin() + static_cast<std::ptrdiff_t>(lo), tmp.begin() + static_cast<std::ptrdiff_t>(hi),
            v.begin() + static_cast<std::ptrdiff_t>(lo));
}

}  // namespace

int FootingDefMerger::CollectMergeable() {
  m_candidates.clear();
  if (const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ))
    for (const w3nUniqueID& id : defs->Members()) {
      auto* def = BlockAs<V_ClsData_Def_DJ>(id);
      // The envelope can handle two steps at most, since MergeGroups recomputes h[0] and h[1]
      // alone.
      if (def == nullptr || def->nSteps > 2 || V_ClsData_Def_DJ::GetShapeClass(def->kind) == 2) continue;
      if (IsDefinitionUsed(kKindDJ, id)) m_candidates.push_back(def);
    }
  m_nCount = static_cast<int>(m_candidates.size());
  return m_nCount;
}

void FootingDefMerger::SortCandidates() {
  std::vector<V_ClsData_Def_DJ*> tmp(m_candidates.size());
  MergeSort(m_candidates, 0, m_candidates.size(), tmp);
}

bool FootingDefMerger::IsSimilar(const V_ClsData_Def_DJ& a, const V_ClsData_Def_DJ& b) const {
  const int shape = V_ClsData_Def_DJ::GetShapeClass(a.kind);
  if (shape != V_ClsData_Def_DJ::GetShapeClass(b.kind) || a.nSteps != b.nSteps || a.nSteps < 1) return false;
  // A difference equal to the tolerance still passes: with 100, lengths 2000 and 2100 match, 2000
  // and 2101 do not.
  if (std::abs(a.s[0] - b.s[0]) > m_nWidthTol || std::abs(a.b[0] - b.b[0]) > m_nLengthTol) return false;
  if (std::labs(RoundedTotal(a) - RoundedTotal(b)) > m_nHeightTol) return false;
  if (shape == 0)
    for (int i = 1; i < a.nSteps && i < 5; ++i)
      if (a.s[i] != b.s[i] || a.b[i] != b.b[i]) return false;
  return true;
}

void FootingDefMerger::MergeGroups() {
  for (std::size_t i = 0; i < m_candidates.size(); ++i) {
    V_ClsData_Def_DJ* a = m_candidates[i];
    if (m_map.count(a) != 0) continue;
    // Members are compared with a, not with each other. With a length of 2000 in a and a tolerance
    // of 100, definitions of 2100 and 1900 can share the group.
    std::vector<V_ClsData_Def_DJ*> group{a};
    for (std::size_t j = i + 1; j < m_candidates.size(); ++j)
      if (m_map.count(m_candidates[j]) == 0 && IsSimilar(*a, *m_candidates[j])) group.push_back(m_candidates[j]);
    if (group.size() < 2) continue;
    auto* merged = new V_ClsData_Def_DJ;
    merged->CopyValues(*a);
    const int n = std::min(a->nSteps, 5);
    long total = 0;
    for (const V_ClsData_Def_DJ* d : group) {
      for (int k = 0; k < n; ++k) {
        merged->s[k] = std::max(merged->s[k], d->s[k]);
        merged->b[k] = std::max(merged->b[k], d->b[k]);
      }
      merged->h[0] = std::max(merged->h[0], d->h[0]);
      total = std::max(total, RoundedTotal(*d));
    }
    // The second height fills up to the greatest total instead of taking its own maximum. Heights
    // 300/300 and 400/200, both totalling 600, give 400/200; separate maxima would give 400/300
    // and a footing 100 too high.
    if (n >= 2) merged->h[1] = static_cast<std::int32_t>(total - merged->h[0]);
    V_ClsData_Def_DJ* used = a;
    // When a already covers the group it serves as the envelope. The new object has not been added
    // to the database yet, so it is deleted here.
    if (merged->IsEqual(*a)) {
      delete merged;
    } else {
      GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(merged));
      merged->UpdateDefNo();
      used = merged;
    }
    for (V_ClsData_Def_DJ* d : group) m_map[d] = used;
  }
}

void FootingDefMerger::ApplyMapping() {
  const w3nDbGroup* footings = GetMemberGroup(kKindDJ);
  if (footings == nullptr) return;
  for (const w3nUniqueID& id : footings->Members()) {
    auto* footing = BlockAs<V_qelAppDJ>(id);
    if (footing == nullptr) continue;
    auto* def = BlockAs<V_ClsData_Def_DJ>(footing->rec.idDef);
    const auto it = def == nullptr ? m_map.end() : m_map.find(def);
    // Footings whose definition found no partner, or is itself the envelope, are left unopened.
    if (it == m_map.end() || it->second == def) continue;
    footing->OpenforWrite(true, true);
    footing->rec.idDef = it->second->Getid();
    footing->Close();
  }
}

bool FootingDefMerger::Run() {
  if (CollectMergeable() == 0) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"还没有定义独基,或只定义了三阶独基,不能使用此功能！",
                                          L"No footing is defined, or only three-step footings: this cannot be used!"));
    return false;
  }
  // The edit bracket opens after the refusal above, so a refused run leaves no bracket open.
  BeginEditEntityNested();
  SortCandidates();
  MergeGroups();
  ApplyMapping();
  EndEditEntityNested();
  w3nInterfaceMgr::Regen();
  return true;
}

void MergeFootingDefsCommand() {
  int planTol = 100, heightTol = 100;
  if (!RunMegerDJDlg(planTol, heightTol)) return;
  FootingDefMerger merger;
  merger.m_nWidthTol = planTol;
  merger.m_nLengthTol = planTol;
  merger.m_nHeightTol = heightTol;
  if (!merger.Run()) CommandFunc::FailCommand(L"");
}
