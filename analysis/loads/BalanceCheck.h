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

/// Cases of the current model with |reaction − load| > kBalanceTolerance·|load|, loads above 100 kN.
std::vector<BalanceMismatch> FindBalanceMismatches();

/// The warning for one case out of balance.
CString BalanceMismatchText(const BalanceMismatch& b, bool english);
