#pragma once
// Shared look-ups of the element combination results.
class CBaseModel;
class CLoadComb;

/// Combination at the index of the waterproof-slab model (fsb set) or of the current model; an index
/// outside the list raises the invalid-argument exception.
const CLoadComb& CombOfModel(int fsb, int index);
/// Combination at the index of the model; an index outside the list raises the invalid-argument exception.
const CLoadComb& CombOfModel(const CBaseModel& model, int index);
/// Case-part form of a combination: 0 plain sum, 1 buoyancy split, 2 civil-defence split, 3 both together.
/// Basic combinations only split; elements of the waterproof-slab model (fsb set) never do. floatKf is the
/// combination's IsHasFloatKf when the caller has it, else -1.
int CaseSumForm(const CLoadComb& c, int fsb, int floatKf = -1);
/// As CaseSumForm, the civil-defence split by the model's parameters.
int CaseSumForm(const CBaseModel& model, const CLoadComb& c, int fsb, int floatKf = -1);
/// What a node's sums of a combination ask of its terms, asked once for the nodes of one model.
struct CombSumTerms {
  int floatKf = -1;  ///< IsHasFloatKf where the sums look at it, else -1
  int form = 0;      ///< CaseSumForm of split sums, else 0
  int ownRun = -1;   ///< the current model's IsCombActive(index, 1) for its nodes when known, else -1
};
/// The terms of c for the sums of a node of the waterproof-slab model (fsb set) or of the current model.
CombSumTerms SumTermsOf(const CLoadComb& c, bool split, int fsb);
/// Whether civil-defence terms are summed apart: "rfdb" on (its record holds 0) and the bottom slab's
/// civil-defence load the diffracted-wave force (parameter 610 = 1).
bool IsRenfangSplitOn();
bool IsRenfangSplitOn(const CBaseModel& model);
/// Whether "rfdb" alone is on.
bool IsRfdbOn();
/// Stage result of a load type: 101, 109, 113, 114 → 0 to 3, else -1.
int StageIndexOfType(int type);
/// Slab result of a load type: dead types → 0, 102/110 → 1, 111 → 2, 112 → 3, 108 → 4, else -1.
int SlabIndexOfType(int type);
/// a + b unless both exceed 0.001 in magnitude with one sign; then the one of larger magnitude.
double CombineByMagnitude(double a, double b);
