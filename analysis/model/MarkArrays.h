#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   ClearFsbMarks: shell/CurrentModelForms.cpp
//   ClearFsbPlateMarks: shell/CurrentModelForms.cpp
//   GetLoadCasesExcept: drawing/MarkArraysViewCases.cpp
//   GetViewLoadCases: drawing/MarkArraysViewCases.cpp
//   InitFsbMarks: shell/CurrentModelForms.cpp
//   InitFsbPlateMarks: shell/CurrentModelForms.cpp
#include "model/ModelArrays.h"

class CBaseModel;
class CFsbModel;
class CZiziRedave;

// Per-element marks of the collections of the current and the waterproof-slab model: one int per
// element, 0 = not yet handled. Each array keeps the length it was allocated with until FreeMarkArrays.
extern int* g_pFeaPointMarks;
extern int* g_pFeaPointMarks2;
extern int* g_pFeaPlateMarks;
extern int* g_pFeaPlateMarks2;
extern int* g_pFsbPointMarks;
extern int* g_pFsbModelPlateMarks;  ///< one per plate of the waterproof-slab model
/// Marks of the main-model plates lying in a waterproof slab (one int per plate, in list order), built by
/// BuildFsbPlateMarks (fea/FeaServices.h) for one drawing pass and freed by FreeFsbPlateMarks; null between
/// passes.
extern int* g_pFsbPlateMarks;
/// Length of g_pFsbPlateMarks.
extern int g_nFsbPlateMarks;
extern int* g_pNodeMarks;
extern int* g_pColumnMarks;
extern int* g_pWallMarks;
extern int* g_pPileMarks;
extern int* g_pFeaBeamMarks;   ///< allocated by the analysis-archive reader
extern int* g_pFsbPileMarks;   ///< allocated by the analysis-archive reader
extern int* g_pNodeDrawnMarks; ///< nodes already drawn in the current view
/// Length of g_pNodeDrawnMarks.
extern INT_PTR g_nNodeDrawnMarks;
/// A fresh zeroed g_pNodeDrawnMarks for the main model's nodes before a view is drawn.
void ClearNodeDrawnMarks();

// Init form: 0 for an empty collection (array untouched), else allocate when missing, zero, 1.
// Clear form: nothing for an empty collection, else the same allocation and zeroing.
void ClearFeaPointMarks();
int InitFeaPointMarks2();
void ClearFeaPlateMarks();
int InitFeaPlateMarks2();
int InitFsbMarks();
void ClearFsbMarks();
int InitFsbPlateMarks();
void ClearFsbPlateMarks();
int InitNodeMarks2();
void ClearNodeMarks2();
int InitNodeMarks();
int InitColumnMarks();
int InitWallMarks();
void ClearWallMarks();
int InitPileMarks();
void ClearPileMarks();
/// Allocates (when missing) and zeroes a mark array of count entries; 0 for count 0.
int InitMarkArray(int*& marks, INT_PTR count);
/// Frees every mark array and sets its pointer to null (g_pNodeMarks2: this thread's).
void FreeMarkArrays();
/// Frees this thread's g_pNodeMarks2.
void FreeNodeMarks2();

/// Load cases or combinations a view offers (the list refers to the model's entries and does not own them): kind 1, 2, 3 the combinations of that kind; else the
/// load cases filtered by the draw kind of the view's drawer (null: none), the plan-load terms and the load choice.
void GetViewLoadCases(const CBaseModel& model, const CZiziRedave* drawer, CResultArray& list, int kind);
/// The model's load-case results (not owned by the list) whose load type is not among the given types.
void GetLoadCasesExcept(const CBaseModel& model, CResultArray& list, CIntArray types);
