#pragma once
// Load cases whose reactions do not close on their loads.
#include <vector>

#include "classlib/CString.h"

/// Reactions of a case that differ from its loads by more than this share of the loads.
constexpr double kBalanceTolerance = 0.005;

/// One case of the integral or of the separate foundations out of balance (kN).
struct BalanceMismatch {
  int caseIndex;
  bool separate;
  double load, reaction;
  double Ratio() const { return (reaction - load) / load; }
};

/// Integral foundation of one case: Σ loads and Σ reactions (kN).
void IntegralCaseBalance(int caseIndex, double& load, double& reaction);
/// Separate foundations of one case.
void SeparateCaseBalance(int caseIndex, double& load, double& reaction);

/// Σ loads and Σ reactions of one case (kN), of the integral and of the separate foundations; all 0 for
/// a case that is not there.
struct CaseBalance {
  double integralLoad = 0, integralReaction = 0;
  double separateLoad = 0, separateReaction = 0;
};
/// Every case of the current model, as IntegralCaseBalance and SeparateCaseBalance sum it; the integral
/// parts of all cases side by side on the threads (they only read the model), each added in its order.
std::vector<CaseBalance> SumCaseBalances();

/// Cases with |reaction − load| > kBalanceTolerance·|load|, loads above 100 kN, of these balances.
std::vector<BalanceMismatch> FindBalanceMismatches(const std::vector<CaseBalance>& balances);
/// Those of the current model.
std::vector<BalanceMismatch> FindBalanceMismatches();

/// The warning for one case out of balance.
CString BalanceMismatchText(const BalanceMismatch& b, bool english);
