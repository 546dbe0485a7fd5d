#pragma once
// Model-wide services of the finite elements used by data generation, the engine input and the views.
#include <vector>

#include "classlib/CArray.h"

class CFeaPlate;
class geLine2d;

/// Spatial search grids of the nodes, plates and piles of both models, and every plate's averaging nodes:
/// its own nodes when "nAverageBendingMoment" is 0, else the nodes nearer than r = max("Grid_Len" × 1000,
/// 1000) mm to its centre (1.2 r in the waterproof-slab model), its own nodes when none is that near.
void BuildFeaChessBoard();
/// Entry j becomes 1 when main-model plate j lies inside the outline of a waterproof slab, else 0;
/// the array is sized to the plate count.
void MarkFsbFeaPlates(CArray<int, int>& marks, int& count);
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
