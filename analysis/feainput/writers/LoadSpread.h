#pragma once
// Spreading of column and wall loads over the plates of the engine input.

#include "model/ModelArrays.h"

class CBaseModel;
class CCalPara;
class CFeaPoint;

/// FEA node of the main model at a grid node; null when none or of the waterproof slab.
CFeaPoint* MainNodeAt(const CBaseModel& m, int zivNode);
/// Mean thickness of the plates; 0 for none.
double MeanPlateThick(const CFeaPlateArray& plates);
/// Spreading switch of column and wall loads (held as 1 - the stored mode: nonzero spreads).
bool Spreads(const CCalPara& p);
/// Dispersion size of a column load at a grid node: half the column's two sides, half the mean
/// thickness of the node's plates and the pier height; 0 without a column or when loads do not spread.
double ColumnSpreadSize(const CBaseModel& m, int zivNode, const CFeaPlateArray& plates, const CCalPara& p);
