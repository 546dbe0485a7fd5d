#pragma once
// Model-wide services of the finite elements used by data generation, the engine input and the views.
// Functions defined in higher layers (scripts/layer-check --halves):
//   MarkFsbFeaPlates: stages/FeaServicesRafts.cpp
#include <vector>

#include "classlib/CArray.h"

class CFeaPlate;
class geLine2d;

/// Spatial search grids of the nodes, plates and piles of both models, and every plate's averaging nodes:
/// its own nodes when "nAverageBendingMoment" is 0, else the nodes nearer than r = max("Grid_Len" × 1000,
/// 1000) mm to its centre (1.2 r in the waterproof-slab model), its own nodes when none is that near.
void BuildFeaChessBoard();
/// Marks of the main-model plates lying in a waterproof slab (one int per plate, in list order), built by
/// BuildFsbPlateMarks for one drawing pass and freed by FreeFsbPlateMarks; null between passes.
extern int* g_pFsbPlateMarks;
/// Length of g_pFsbPlateMarks.
extern int g_nFsbPlateMarks;
/// Entry j becomes 1 when main-model plate j has its centre inside the outline of a waterproof slab, else 0;
/// the array is sized to the plate count.
void MarkFsbFeaPlates(CArray<int, int>& marks, int& count);
/// The same on the first count entries of a plain array (entries past the plate list stay 0).
void MarkFsbFeaPlates(int* marks, int count);
/// A fresh g_pFsbPlateMarks of one int per main-model plate, marked; nothing without plates.
void BuildFsbPlateMarks();
void FreeFsbPlateMarks();
/// Mark of the main-model plate (1 inside a waterproof slab); -1 when no marks are built or the plate is
/// not the entry of the list at its index.
int FsbPlateMarkOf(const CFeaPlate& p);
/// Every plate of both models keeps its thickness in use as its own thickness.
void SaveOwnPlateThickness();
/// Every plate of both models naming a thickness definition of the current model's table takes its thickness.
void ApplyPlateDefsToFeaPlates();
/// Main-model plates whose centre lies within d (mm) of the line's segment, in list order.
void CollectPlatesAlongLine(std::vector<CFeaPlate*>& out, const geLine2d& line, double d);
/// Own civil-defence load (kPa) of every plate of both models whose effective grade is the given one.
void SetRfLoadByGrade(int grade, double load);
/// Every solid of the current model takes the fields of its source plate ("nfrom"); solids whose source
/// lies outside the plate list keep theirs.
void TakeSolidFieldsFromPlates();
