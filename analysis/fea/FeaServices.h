#pragma once
// Model-wide services of the finite elements used by data generation and the engine input.
#include "classlib/CArray.h"

/// Spatial search grids of the nodes, plates and piles of both models.
void BuildFeaChessBoard();
/// Entry j becomes 1 when main-model plate j lies inside the outline of a waterproof slab, else 0;
/// the array is sized to the plate count.
void MarkFsbFeaPlates(CArray<int, int>& marks, int& count);
/// Every plate of both models keeps its thickness in use as its own thickness.
void ResetPlateWorkValues();
/// Every plate of both models naming a thickness definition of the current model's table takes its thickness.
void ApplyPlateDefsToFeaPlates();
