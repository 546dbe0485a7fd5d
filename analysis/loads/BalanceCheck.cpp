// Load balance of each case: the members' loads against the reactions, integral and separate models, and
// the members whose own loads and reactions differ.
#include "loads/BalanceCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "loads/SeparateLoadTotals.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiLoads.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/WallChainLoads.h"
#include "winapi/Threads.h"

// Sums loads and reactions of each load case for the integral and the separate foundations,
// compares them and names the members that do not close. SumCaseBalances produces the totals,
// FindBalanceMismatches keeps the cases out of tolerance and asks the member functions for
// details, and BalanceMismatchText words one such case. The member functions read loads and
// results kept on the members, so the analysis has to run before them. A case index is a position
// in m_aLoad, and null cases are skipped.
void IntegralCaseBalance(const CBaseModel& m, const CFsbModel* fsb, int i, double& load, double& reaction) {
  load = SumIntegralUpperLoad(m, i) + SumIntegralExtraLoad(m, i) + SumIntegralPlateLoad(m, fsb, i, -1) +
         SumIntegralSelfWeight(m, i, -1) + SumIntegralSoilWeight(m, i, -1);
  // The last zeros select load case results, and for the beams their own case results instead of
  // those in m_aFsbResult.
  reaction = SumBeamSoilReaction(m, i, 0, 0) + SumPlateSoilReaction(m, i, 0) + SumIntegralPileReaction(m, i, 0);
}

void SeparateCaseBalance(const CBaseModel& m, int i, double& load, double& reaction) {
  load = SumSeparateUpperLoad(m, i) + SumSeparateExtraLoad(m, i) + SumSeparatePlateLoad(m, i) +
         SumSeparateSelfWeight(m, i) + SumSeparateSoilWeight(m, i);
  // Piles are split between this sum and SumIntegralPileReaction without overlap, so no pile
  // reaction enters both balances.
  reaction = SumSeparateSoilReaction(m, i) + SumSeparatePileReaction(m, i);
}

std::vector<CaseBalance> SumCaseBalances(const CBaseModel& m, const CFsbModel* fsb) {
  const int n = static_cast<int>(m.m_aLoad.GetSize());
  std::vector<CaseBalance> out(static_cast<std::size_t>(n));
  // The integral parts as IntegralCaseBalance adds them: the loads, then the reactions.
  using Part = double (*)(const CBaseModel&, const CFsbModel*, int);
  // The lambdas give functions with different parameters one pointer type, so a task can pick its
  // part by number. Loads must stay ahead of reactions, and kLoadParts and kPartCount must follow
  // any change of the table.
  static const Part kParts[] = {
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumIntegralUpperLoad(model, i); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumIntegralExtraLoad(model, i); },
      [](const CBaseModel& model, const CFsbModel* slab, int i) { return SumIntegralPlateLoad(model, slab, i, -1); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumIntegralSelfWeight(model, i, -1); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumIntegralSoilWeight(model, i, -1); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumBeamSoilReaction(model, i, 0, 0); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumPlateSoilReaction(model, i, 0); },
      [](const CBaseModel& model, const CFsbModel*, int i) { return SumIntegralPileReaction(model, i, 0); }};
  constexpr int kLoadParts = 5, kPartCount = 8;
  // Part k of case i at k * n + i.
  std::vector<double> value(static_cast<std::size_t>(kPartCount) * static_cast<std::size_t>(n), 0.0);
  // One task is one part of one case. With 10 cases, task 57 is part 57 / 10 = 5, the beam soil
  // reaction, of case 57 % 10 = 7. Each task writes its own slot of value, so no lock is needed.
  RunParallel(kPartCount * n, 1, [&](int t) {
    const int i = t % n;
    if (m.m_aLoad[i] != nullptr) value[static_cast<std::size_t>(t)] = kParts[t / n](m, fsb, i);
  });
  // Adds parts first to last - 1 in table order, the order of the expressions in
  // IntegralCaseBalance, because floating-point sums depend on the order.
  const auto sum = [&](int first, int last, int i) {
    double s = value[static_cast<std::size_t>(first) * n + i];
    for (int k = first + 1; k < last; ++k) s += value[static_cast<std::size_t>(k) * n + i];
    return s;
  };
  for (int i = 0; i < n; ++i) {
    // A null case keeps the zeros of its CaseBalance, so indices in out still match m_aLoad.
    if (m.m_aLoad[i] == nullptr) continue;
    CaseBalance& b = out[static_cast<std::size_t>(i)];
    b.integralLoad = sum(0, kLoadParts, i);
    b.integralReaction = sum(kLoadParts, kPartCount, i);
    // The separate sums run here one case after another, after the parallel part is done.
    SeparateCaseBalance(m, i, b.separateLoad, b.separateReaction);
  }
  return out;
}

std::vector<BalanceMismatch> FindBalanceMismatches(const CBaseModel& m, const std::vector<CaseBalance>& balances) {
  std::vector<BalanceMismatch> out;
  // The shorter length counts, in case the balances were made for another number of cases.
  const int n = std::min(static_cast<int>(m.m_aLoad.GetSize()), static_cast<int>(balances.size()));
  for (int i = 0; i < n; ++i) {
    if (m.m_aLoad[i] == nullptr) continue;
    const CaseBalance& c = balances[static_cast<std::size_t>(i)];
    for (bool separate : {false, true}) {
      const double load = separate ? c.separateLoad : c.integralLoad;
      const double reaction = separate ? c.separateReaction : c.integralReaction;
      // The 100 kN floor leaves out cases with hardly any load, where a small residue would be a
      // large share, and keeps Ratio() from dividing by zero. For a load of 2000 kN the tolerance
      // is 10 kN: a reaction of 2012 is reported, one of 2008 is not.
      if (std::fabs(load) > 100.0 && std::fabs(reaction - load) > kBalanceTolerance * std::fabs(load))
        out.push_back(
            {i, separate, load, reaction,
             separate ? SeparateMemberDifferences(m, i) : IntegralMemberDifferences(m, i)});
    }
  }
  return out;
}

std::vector<BalanceMismatch> FindBalanceMismatches(const CBaseModel& m, const CFsbModel* fsb) {
  return FindBalanceMismatches(m, SumCaseBalances(m, fsb));
}

namespace {

void AddDifference(std::vector<MemberDifference>& out, const wchar_t* prefix, int index, double load, double reaction) {
  // The tolerance is 0.5% of the load but at least 0.1 kN: 5 kN for a load of 1000 kN, and 0.1 kN
  // instead of 0.05 for a load of 10 kN.
  if (std::fabs(reaction - load) <= std::max(0.1, kBalanceTolerance * std::fabs(load))) return;
  CString label;
  // Labels count from one, so index 0 becomes "DJ-1".
  label.Format(L"%s-%d", prefix, index + 1);
  out.push_back({label, reaction - load});
}

// N of a footing's loads of the case as the run kept them, with weight, cover and uplift.
double FootingCaseLoad(const CDuji& d, int caseIndex) {
  const DujiLoads& kept = DujiLoadsOf(d);
  const size_t k = static_cast<size_t>(caseIndex);
  // A case past the kept list gives a load of 0, and the whole reaction then shows up as the
  // difference.
  return k < kept.cases.size() ? kept.cases[k].n : 0.0;
}

}  // namespace

// Goes through footings, caps and strips in that order. Members without a result for the case or
// without a definition are left out, not reported with zeros.
std::vector<MemberDifference> SeparateMemberDifferences(const CBaseModel& m, int caseIndex) {
  std::vector<MemberDifference> out;
  if (caseIndex < 0 || caseIndex >= m.m_aLoad.GetSize() || m.m_aLoad[caseIndex] == nullptr) return out;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    // A nonzero IsFea puts the footing in the integral model, where IntegralMemberDifferences
    // handles it.
    if (d == nullptr || d->IsFea(m) != 0 || caseIndex >= d->m_aCaseResult.GetSize() || d->m_aCaseResult[caseIndex] == nullptr)
      continue;
    const CDujiDef* def = d->m_nDef >= 0 && d->m_nDef < m.m_aDujiDef.GetSize() ? m.m_aDujiDef[d->m_nDef] : nullptr;
    if (def == nullptr) continue;
    const double n = FootingCaseLoad(*d, caseIndex);
    // The walls beyond its outline are loads on other lines, counted where they stand.
    const double own = n - GetWallChainLoadBeyond(m, d->m_nNode, caseIndex, *d);
    // Average pressure times plan area, the formula of SumSeparateSoilReaction, so members and
    // total agree. The factor turns mm² into m²: 2000 by 1500 mm at 150 kN/m² gives 3 m² and 450
    // kN.
    const double reaction = d->m_aCaseResult[caseIndex]->m_fPavg * def->m_dS[0] * def->m_dB[0] * 1e-6;
    AddDifference(out, L"DJ", static_cast<int>(i), own, reaction);
  }
  const std::vector<MemberDifference> caps = SeparateCapDifferences(m, caseIndex);
  out.insert(out.end(), caps.begin(), caps.end());
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    if (t == nullptr || !StripHasDef(m, *t) || caseIndex >= t->m_aCaseResult.GetSize() ||
        t->m_aCaseResult[caseIndex] == nullptr)
      continue;
    const TiaojiLoad* kept = TiaojiLoadsOf(*t).Case(caseIndex);
    const double perMetre = kept != nullptr ? kept->n : 0.0;
    // The kept strip load is per metre and the axis length in mm: 120 kN/m over 6000 mm is 720 kN.
    AddDifference(out, L"TJ", static_cast<int>(i), perMetre * t->GetAxisLength() * 0.001,
                  t->m_aCaseResult[caseIndex]->m_fPkAvg * t->CalcuBaseArea(m) * 1e-6);
  }
  return out;
}

namespace {

bool HasCase(const CBaseModel& m, int caseIndex) {
  return caseIndex >= 0 && caseIndex < m.m_aLoad.GetSize() && m.m_aLoad[caseIndex] != nullptr;
}

// N of a cap's loads of the case as the run kept them: its columns, walls and loads inside the outline,
// weight and soil, uplift.
double CapCaseLoad(const CDais& cap, int caseIndex) {
  // Null stands for a case that was not kept and counts as no load.
  const DaisLoad* v = DaisLoadsOf(cap).Case(caseIndex);
  return v != nullptr ? v->n : 0.0;
}

}  // namespace

std::vector<MemberDifference> SeparateCapDifferences(const CBaseModel& m, int caseIndex) {
  std::vector<MemberDifference> out;
  if (!HasCase(m, caseIndex)) return out;
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (d == nullptr || d->m_bFea != 0) continue;
    bool found = false;
    // 10000 + i is the owner number that the piles of cap i carry. SumOwnerReaction skips plates
    // of separate owners, so this is the pile reaction alone.
    const double reaction = SumOwnerReaction(m, 10000 + static_cast<int>(i), caseIndex, found);
    if (found) AddDifference(out, L"CT", static_cast<int>(i), CapCaseLoad(*d, caseIndex), reaction);
  }
  return out;
}

// The counterpart for members with a nonzero fea flag. Here the reaction can come from plates and
// piles together, both found by owner number: 20000 + i for footing i, 10000 + i for cap i.
std::vector<MemberDifference> IntegralMemberDifferences(const CBaseModel& m, int caseIndex) {
  std::vector<MemberDifference> out;
  if (!HasCase(m, caseIndex)) return out;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr || d->IsFea(m) == 0) continue;
    bool found = false;
    const double reaction = SumOwnerReaction(m, 20000 + static_cast<int>(i), caseIndex, found);
    // Without a plate or pile of its own the footing has no reaction to compare; going on would
    // report its whole load as missing.
    if (!found) continue;
    const double n = FootingCaseLoad(*d, caseIndex);
    AddDifference(out, L"DJ", static_cast<int>(i), n - GetWallChainLoadBeyond(m, d->m_nNode, caseIndex, *d), reaction);
  }
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (d == nullptr || d->m_bFea == 0) continue;
    bool found = false;
    const double reaction = SumOwnerReaction(m, 10000 + static_cast<int>(i), caseIndex, found);
    if (found) AddDifference(out, L"CT", static_cast<int>(i), CapCaseLoad(*d, caseIndex), reaction);
  }
  return out;
}

CString BalanceMismatchText(const CBaseModel& m, const BalanceMismatch& b, bool english) {
  CString typeName;
  // An index outside the list gives null, and the text is then built with an empty case name.
  const CLoad* lc = b.caseIndex >= 0 && b.caseIndex < m.m_aLoad.GetSize() ? m.m_aLoad[b.caseIndex] : nullptr;
  // English: the case's title in words (GetLoadCaseTitleEN), as the English reports name it.
  CString name = lc == nullptr           ? CString()
                 : english && lc->nType >= 100 ? GetLoadCaseTitleEN(lc->nType, lc->nNumber, lc->nSource)
                                               : lc->GetTypeName(&m.m_aLoadComb, typeName, english ? 1 : 0, 0);
  // Falls back on the name stored with the case when no title could be made from its type.
  if (lc != nullptr && name.IsEmpty()) name = lc->strName;
  // Chooses the closing words; the percentage has its own sign: a load of 1000 kN with a reaction
  // of 990 gives -1.0%.
  const bool twice = b.reaction > b.load;
  CString t;
  if (english)
    t.Format(L"Warning: %s, %s foundations: reaction %.1f kN against load %.1f kN, %.1f%% off (more than %.1f%%): %s",
             name.GetString(), b.separate ? L"separate" : L"integral", b.reaction, b.load, b.Ratio() * 100.0,
             kBalanceTolerance * 100.0,
             twice ? L"the reactions exceed the loads, a load is carried twice"
                   : L"the reactions fall short of the loads, a load is carried by no member");
  else
    t.Format(L"警告：%s，%s：反力 %.1f kN，荷载 %.1f kN，相差 %.1f%%（超过%.1f%%），%s", name.GetString(),
             b.separate ? L"分离式基础" : L"整体式基础", b.reaction, b.load, b.Ratio() * 100.0,
             kBalanceTolerance * 100.0, twice ? L"反力大于荷载，有荷载被构件重复承担" : L"反力小于荷载，有荷载未被构件承担");
  if (!b.members.empty()) {
    t += english ? L"; members whose reaction differs from the loads on them:" : L"；反力与其上荷载不符的构件：";
    for (std::size_t k = 0; k < b.members.size(); ++k) {
      CString one;
      // The sign is printed even when positive, as in "DJ-1 +12.5 kN", to show which way the
      // member is off. The full-width Chinese colon needs no space before the first label.
      one.Format(L"%s%s %+.1f kN", k == 0 ? (english ? L" " : L"") : (english ? L", " : L"，"),
                 b.members[k].label.GetString(), b.members[k].difference);
      t += one;
    }
  }
  return t;
}
