#include "loads/BalanceCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "loads/SeparateLoadTotals.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "winapi/Threads.h"

void IntegralCaseBalance(int i, double& load, double& reaction) {
  load = SumIntegralUpperLoad(i) + SumIntegralExtraLoad(i) + SumIntegralPlateLoad(i, -1) +
         SumIntegralSelfWeight(i, -1) + SumIntegralSoilWeight(i, -1);
  reaction = SumBeamSoilReaction(i, 0, 0) + SumPlateSoilReaction(i, 0, 0) + SumIntegralPileReaction(i, 0, 0);
}

void SeparateCaseBalance(int i, double& load, double& reaction) {
  load = SumSeparateUpperLoad(i) + SumSeparateExtraLoad(i) + SumSeparatePlateLoad(i) + SumSeparateSelfWeight(i) +
         SumSeparateSoilWeight(i);
  reaction = SumSeparateSoilReaction(i, 0, 0) + SumSeparatePileReaction(i, 0, 0);
}

std::vector<CaseBalance> SumCaseBalances() {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return {};
  const int n = static_cast<int>(m->m_aLoad.GetSize());
  std::vector<CaseBalance> out(static_cast<std::size_t>(n));
  // The integral parts as IntegralCaseBalance adds them: the loads, then the reactions.
  using Part = double (*)(int);
  static const Part kParts[] = {
      SumIntegralUpperLoad,
      SumIntegralExtraLoad,
      [](int i) { return SumIntegralPlateLoad(i, -1); },
      [](int i) { return SumIntegralSelfWeight(i, -1); },
      [](int i) { return SumIntegralSoilWeight(i, -1); },
      [](int i) { return SumBeamSoilReaction(i, 0, 0); },
      [](int i) { return SumPlateSoilReaction(i, 0, 0); },
      [](int i) { return SumIntegralPileReaction(i, 0, 0); }};
  constexpr int kLoadParts = 5, kPartCount = 8;
  // Part k of case i at k * n + i.
  std::vector<double> value(static_cast<std::size_t>(kPartCount) * static_cast<std::size_t>(n), 0.0);
  RunParallel(kPartCount * n, 1, [&](int t) {
    const int i = t % n;
    if (m->m_aLoad[i] != nullptr) value[static_cast<std::size_t>(t)] = kParts[t / n](i);
  });
  const auto sum = [&](int first, int last, int i) {
    double s = value[static_cast<std::size_t>(first) * n + i];
    for (int k = first + 1; k < last; ++k) s += value[static_cast<std::size_t>(k) * n + i];
    return s;
  };
  for (int i = 0; i < n; ++i) {
    if (m->m_aLoad[i] == nullptr) continue;
    CaseBalance& b = out[static_cast<std::size_t>(i)];
    b.integralLoad = sum(0, kLoadParts, i);
    b.integralReaction = sum(kLoadParts, kPartCount, i);
    SeparateCaseBalance(i, b.separateLoad, b.separateReaction);
  }
  return out;
}

std::vector<BalanceMismatch> FindBalanceMismatches(const std::vector<CaseBalance>& balances) {
  std::vector<BalanceMismatch> out;
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return out;
  const int n = std::min(static_cast<int>(m->m_aLoad.GetSize()), static_cast<int>(balances.size()));
  for (int i = 0; i < n; ++i) {
    if (m->m_aLoad[i] == nullptr) continue;
    const CaseBalance& c = balances[static_cast<std::size_t>(i)];
    for (bool separate : {false, true}) {
      const double load = separate ? c.separateLoad : c.integralLoad;
      const double reaction = separate ? c.separateReaction : c.integralReaction;
      if (std::fabs(load) > 100.0 && std::fabs(reaction - load) > kBalanceTolerance * std::fabs(load))
        out.push_back({i, separate, load, reaction});
    }
  }
  return out;
}

std::vector<BalanceMismatch> FindBalanceMismatches() { return FindBalanceMismatches(SumCaseBalances()); }

CString BalanceMismatchText(const BalanceMismatch& b, bool english) {
  const CBaseModel* m = g_pCurModel;
  const CLoad* lc = m != nullptr && b.caseIndex < m->m_aLoad.GetSize() ? m->m_aLoad[b.caseIndex] : nullptr;
  const CString name = lc == nullptr ? CString() : english ? lc->GetNameEN() : lc->GetNameCN();
  CString t;
  if (english)
    t.Format(L"Warning: %s, %s foundations: reaction %.1f kN against load %.1f kN, %.1f%% off (more than %.1f%%)",
             name.GetString(), b.separate ? L"separate" : L"integral", b.reaction, b.load, b.Ratio() * 100.0,
             kBalanceTolerance * 100.0);
  else
    t.Format(L"警告：%s，%s：反力 %.1f kN，荷载 %.1f kN，相差 %.1f%%（超过%.1f%%），荷载未被构件全部承担", name.GetString(),
             b.separate ? L"分离式基础" : L"整体式基础", b.reaction, b.load, b.Ratio() * 100.0,
             kBalanceTolerance * 100.0);
  return t;
}
