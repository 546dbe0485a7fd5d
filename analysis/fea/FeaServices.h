#pragma once
// Model-wide services of the finite elements used by data generation, the engine input and the views.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ApplyPlateDefsToFeaPlates: shell/CurrentModelForms.cpp
//   BuildFeaChessBoard: shell/CurrentModelForms.cpp
//   BuildFsbPlateMarks: shell/CurrentModelForms.cpp
//   CollectPlatesAlongLine: shell/CurrentModelForms.cpp
//   FreeFsbPlateMarks: shell/CurrentModelForms.cpp
//   FsbPlateMarkOf: shell/CurrentModelForms.cpp
//   MarkFsbFeaPlates: shell/CurrentModelForms.cpp
//   MarkFsbFeaPlates: stages/FeaServicesRafts.cpp
//   SaveOwnPlateThickness: shell/CurrentModelForms.cpp
//   SetRfLoadByGrade: shell/CurrentModelForms.cpp
//   TakeSolidFieldsFromPlates: shell/CurrentModelForms.cpp
#include <vector>

#include "classlib/CArray.h"
#include "fea/FeaModels.h"

class CBaseModel;
class CFeaPlate;
class CFsbModel;
class geLine2d;

/// Spatial search grids of the nodes, plates and piles of both models, and every plate's averaging nodes:
/// its own nodes when "nAverageBendingMoment" is 0, else the nodes nearer than r = max("Grid_Len" × 1000,
/// 1000) mm to its centre (1.2 r in the waterproof-slab model), its own nodes when none is that near; of
/// the model and its slab model given (either may be null; the form without them: the current ones).
void BuildFeaChessBoard(CBaseModel* m, CFsbModel* fsb);
void BuildFeaChessBoard();
/// Entry j becomes 1 when main-model plate j has its centre inside the outline of a waterproof slab, else 0;
/// the array is sized to the plate count (of the current model).
void MarkFsbFeaPlates(CArray<int, int>& marks, int& count);
/// The same on the first count entries of a plain array, for the plates of the main model m (entries past
/// its plate list stay 0; all 0 without it).
void MarkFsbFeaPlates(const CBaseModel* m, int* marks, int count);
/// A fresh g_pFsbPlateMarks (model/MarkArrays.h) of one int per plate of the current model, marked; nothing
/// without plates. Free frees it.
void BuildFsbPlateMarks();
void FreeFsbPlateMarks();
/// Mark of the plate of the main model m among the count marks (1 inside a waterproof slab); -1 without
/// marks, without the model or when the plate is not the entry of its list at its index. The form without
/// them: of the current model and g_pFsbPlateMarks.
int FsbPlateMarkOf(const CBaseModel* m, const int* marks, int count, const CFeaPlate& p);
int FsbPlateMarkOf(const CFeaPlate& p);
/// The same among the count marks given (null: none built).
int FsbPlateMarkOf(const CBaseModel* m, const int* marks, int count, const CFeaPlate& p);
/// Every plate of both models keeps its thickness in use as its own thickness.
void SaveOwnPlateThickness(const FeaModels& models);
void SaveOwnPlateThickness();
/// Every plate of both models naming a thickness definition of the main model's table takes its thickness.
void ApplyPlateDefsToFeaPlates(const FeaModels& models);
void ApplyPlateDefsToFeaPlates();
/// Plates of the model whose centre lies within d (mm) of the line's segment, in list order.
void CollectPlatesAlongLine(const CBaseModel& model, std::vector<CFeaPlate*>& out, const geLine2d& line, double d);
void CollectPlatesAlongLine(std::vector<CFeaPlate*>& out, const geLine2d& line, double d);
/// Own civil-defence load (kPa) of every plate of both models whose effective grade is the given one.
void SetRfLoadByGrade(const FeaModels& models, int grade, double load);
void SetRfLoadByGrade(int grade, double load);
/// Every solid of the model takes the fields of its source plate ("nfrom"); solids whose source lies
/// outside the plate list keep theirs.
void TakeSolidFieldsFromPlates(CBaseModel& m);
void TakeSolidFieldsFromPlates();
