#pragma once
// Load cases whose reactions do not close on their loads.
#include <vector>

#include "classlib/CString.h"

class CBaseModel;
class CFsbModel;

/// Reactions of a case that differ from its loads by more than this share of the loads.
constexpr double kBalanceTolerance = 0.005;

/// A member whose reaction differs from the loads on it: its label ("DJ-1") and reaction − load, kN.
struct MemberDifference {
  CString label;
  double difference;
};

/// One case of the integral or of the separate foundations out of balance (kN), with the members whose
/// reactions differ from their loads.
struct BalanceMismatch {
  int caseIndex;
  bool separate;
  double load, reaction;
  std::vector<MemberDifference> members;
  double Ratio() const { return (reaction - load) / load; }
};

/// Integral foundation of one case of the model (fsb its waterproof slab, null none): Σ loads and Σ
/// reactions (kN).
void IntegralCaseBalance(const CBaseModel& m, const CFsbModel* fsb, int caseIndex, double& load, double& reaction);
/// Separate foundations of one case.
void SeparateCaseBalance(const CBaseModel& m, int caseIndex, double& load, double& reaction);

/// Σ loads and Σ reactions of one case (kN), of the integral and of the separate foundations; all 0 for
/// a case that is not there.
struct CaseBalance {
  double integralLoad = 0, integralReaction = 0;
  double separateLoad = 0, separateReaction = 0;
};
/// Every case of the model, as IntegralCaseBalance and SeparateCaseBalance sum it; the integral parts of
/// all cases side by side on the threads (they only read the models), each added in its order.
std::vector<CaseBalance> SumCaseBalances(const CBaseModel& m, const CFsbModel* fsb);

/// Cases with |reaction − load| > kBalanceTolerance·|load|, loads above 100 kN, of these balances of the model.
std::vector<BalanceMismatch> FindBalanceMismatches(const CBaseModel& m, const std::vector<CaseBalance>& balances);
/// Those of the model as SumCaseBalances sums it.
std::vector<BalanceMismatch> FindBalanceMismatches(const CBaseModel& m, const CFsbModel* fsb);

/// Separate footings and strip footings whose reactions of the case differ from the loads on them (their
/// own columns, walls, loads, weights and tie-beam end forces) by more than kBalanceTolerance, at least 0.1 kN.
std::vector<MemberDifference> SeparateMemberDifferences(const CBaseModel& m, int caseIndex);

/// Separate pile caps whose pile reactions differ from the loads on them, in the same way; labels "CT-n".
std::vector<MemberDifference> SeparateCapDifferences(const CBaseModel& m, int caseIndex);
/// Footings and pile caps of the integral foundation that stand on plates of their own (not inside a raft)
/// whose reactions (soil under their plates, their piles) differ from the loads on them.
std::vector<MemberDifference> IntegralMemberDifferences(const CBaseModel& m, int caseIndex);

/// The warning for one case out of balance: which way it is off (a load carried twice, or by no member),
/// the case by the report's name of that language and the members named.
CString BalanceMismatchText(const CBaseModel& m, const BalanceMismatch& b, bool english);
