#pragma once
// Shared look-ups of the element combination results.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CurCaseSumForm: shell/CurrentModelForms.cpp
//   CurCombOfModel: shell/CurrentModelForms.cpp
//   IsRenfangSplitOn: shell/CurrentModelForms.cpp
//   IsRfdbOn: shell/CurrentModelForms.cpp
//   SumTermsOf: shell/CurrentModelForms.cpp
#include "fea/FeaModels.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CCalPara;
class CLoadComb;

/// Combination at the index of the waterproof-slab model (fsb set) or of the current model; an index
/// outside the list raises the invalid-argument exception.
const CLoadComb& CurCombOfModel(int fsb, int index);
/// Combination at the index of the model; an index outside the list raises the invalid-argument exception.
const CLoadComb& CombOfModel(const CBaseModel& model, int index);
/// The same among the combinations of a main model and of its waterproof-slab model (null: none; the
/// main model's are taken then).
const CLoadComb& CombOfModel(const CLoadCombArray* modelCombs, const CLoadCombArray* slabCombs, int fsb, int index);
/// The same among the combinations of the models given.
const CLoadComb& CombOfModel(const FeaModels& models, int fsb, int index);
/// The parameters of the main model given, null without one.
const CCalPara* ParaOf(const FeaModels& models);
/// Case-part form of a combination: 0 plain sum, 1 buoyancy split, 2 civil-defence split, 3 both together.
/// Basic combinations only split; elements of the waterproof-slab model (fsb set) never do. floatKf is the
/// combination's IsHasFloatKf when the caller has it, else -1.
int CurCaseSumForm(const CLoadComb& c, int fsb, int floatKf = -1);
/// As CurCaseSumForm, the civil-defence split by the model's parameters.
int CaseSumForm(const CBaseModel& model, const CLoadComb& c, int fsb, int floatKf = -1);
/// The same under the parameters given (null: none), those of the main model.
int CaseSumForm(const CCalPara* para, const CLoadComb& c, int fsb, int floatKf);
/// What a node's sums of a combination ask of its terms, asked once for the nodes of one model.
struct CombSumTerms {
  int floatKf = -1;  ///< IsHasFloatKf where the sums look at it, else -1
  int form = 0;      ///< CaseSumForm of split sums, else 0
  int ownRun = -1;   ///< the current model's IsCombActive(index, 1) for its nodes when known, else -1
};
/// The terms of c for the sums of a node of the waterproof-slab model (fsb set) or of the current model.
CombSumTerms SumTermsOf(const CLoadComb& c, bool split, int fsb);
/// The same under the parameters of the main model given, or under the parameters given (null: none).
CombSumTerms SumTermsOf(const CBaseModel& model, const CLoadComb& c, bool split, int fsb);
CombSumTerms SumTermsOf(const CCalPara* para, const CLoadComb& c, bool split, int fsb);
/// Whether civil-defence terms are summed apart: "rfdb" on (its record holds 0) and the bottom slab's
/// civil-defence load the diffracted-wave force (parameter 610 = 1).
bool IsRenfangSplitOn();
bool IsRenfangSplitOn(const CBaseModel& model);
/// Whether "rfdb" alone is on.
bool IsRfdbOn();
/// The same two under the parameters given (null: none).
bool IsRenfangSplitOn(const CCalPara* para);
bool IsRfdbOn(const CCalPara* para);
/// Stage result of a load type: 101, 109, 113, 114 → 0 to 3, else -1.
int StageIndexOfType(int type);
/// Slab result of a load type: dead types → 0, 102/110 → 1, 111 → 2, 112 → 3, 108 → 4, else -1.
int SlabIndexOfType(int type);
/// a + b unless both exceed 0.001 in magnitude with one sign; then the one of larger magnitude.
double CombineByMagnitude(double a, double b);
