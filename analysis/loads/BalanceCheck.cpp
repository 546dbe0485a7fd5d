#include "loads/BalanceCheck.h"

#include <cmath>

#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "loads/SeparateLoadTotals.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"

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

std::vector<BalanceMismatch> FindBalanceMismatches() {
  std::vector<BalanceMismatch> out;
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return out;
  for (int i = 0; i < m->m_aLoad.GetSize(); ++i) {
    if (m->m_aLoad[i] == nullptr) continue;
    for (bool separate : {false, true}) {
      double load = 0, reaction = 0;
      if (separate)
        SeparateCaseBalance(i, load, reaction);
      else
        IntegralCaseBalance(i, load, reaction);
      if (std::fabs(load) > 100.0 && std::fabs(reaction - load) > kBalanceTolerance * std::fabs(load))
        out.push_back({i, separate, load, reaction});
    }
  }
  return out;
}

CString BalanceMismatchText(const BalanceMismatch& b, bool english) {
  const CBaseModel* m = g_pCurModel;
  const CString name = m != nullptr && b.caseIndex < m->m_aLoad.GetSize() && m->m_aLoad[b.caseIndex] != nullptr
                           ? m->m_aLoad[b.caseIndex]->strName
                           : CString();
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
