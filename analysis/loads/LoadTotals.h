#pragma once
#include <vector>

#include "classlib/CString.h"
#include "geometry/gePoint2d.h"

class CFeaPlate;
class CBaseModel;
class CTiaoji;
// Vertical load totals of a load case of the current model, kN.

/// Upper-structure load of a case as the upper-load drawing totals it.
double SumCaseUpperLoad(int caseIndex);
/// Upper-structure load carried by the integral foundation (finite-element model).
double SumIntegralUpperLoad(int caseIndex);
/// Its part carried by the tie beams with both ends on the finite-element model: their line loads, or with
/// weight their self weight (cases 101 and 109 only), which the integral self weight holds.
double SumIntegralTieBeamLoad(int caseIndex, bool weight);
/// Additional load (entered in the foundation model) carried by the integral foundation.
double SumIntegralExtraLoad(int caseIndex);
/// Plate surface load of the integral foundation for a case (comb: a combination index, or -1 for none).
double SumIntegralPlateLoad(int caseIndex, int comb = -1);
/// Self weight / soil cover of the integral foundation (cases 101 and 109 only).
double SumIntegralSelfWeight(int caseIndex, int comb = -1);
double SumIntegralSoilWeight(int caseIndex, int comb = -1);
/// Load of the tie beams not wholly on the finite-element model in a case: their self weight where the
/// case shows it (weight true; cases 101 and 109), else the rest (line loads, and the weight of 113, 114).
double SumSeparateTieBeamLoad(int caseIndex, bool weight);
/// Self weight / soil cover of the separate isolated footings, pile caps and tie beams (cases 101 and 109 only).
double SumSeparateSelfWeight(int caseIndex);
double SumSeparateSoilWeight(int caseIndex);
/// Plate surface load, self weight and soil cover of the waterproof-slab model for one of its cases.
double SumFsbPlateLoad(int caseIndex);
double SumFsbSelfWeight(int caseIndex);
double SumFsbSoilWeight(int caseIndex);
/// Dead (self weight plus dead line load) and live line-load totals of all tie beams, kN; both start at 0.
void SumTieBeamLoads(double& dead, double& live);
/// Load of the overlap of the integral foundation with the waterproof slab for a case of the waterproof-slab
/// model: minus the sum over the main plates lying on a slab plate of their area times that plate's load per
/// area (101: dead, self weight and soil cover; 102: live; 108: civil defence; other types 0).
double SumFsbOverlapLoad(int fsbCase);
/// Raft plate without soil support: flagged so, or with a subgrade-modulus entry of zero; not of the
/// waterproof slab, not in a cap or footing.
bool IsNoSoilRaftPlate(const CBaseModel& m, const CFeaPlate& p);
/// Plate of the waterproof-slab model on which the plate's first corner lies; null when none. Looked up in
/// the map of BuildFeaPlateRegionMap while it fits the two plate lists, else searched.
const CFeaPlate* FsbPlateUnder(const CFeaPlate& p);
/// Maps each plate of the current model to the waterproof-slab plate under its first corner (spatial index).
void BuildFeaPlateRegionMap();
/// Empties that map (the plates stay).
void ClearFeaPlateRegionMap();

/// A load of the upper structure or an additional load that no foundation member carries: its first
/// case, a node load (index = node) or a grid-line load (index = grid line), its ends and its N (kN, kN/m).
struct UncarriedLoad {
  int caseIndex;
  bool line;
  int index;
  gePoint2d from, to;
  double n;
};
/// The loads of the current model that lie on no member which could carry them, each once.
std::vector<UncarriedLoad> FindUncarriedLoads();
/// The warning that names the load, its position and its case.
CString UncarriedLoadText(const UncarriedLoad& u, bool english);
/// The strip footing refers to a definition of the model.
bool StripHasDef(const CBaseModel& m, const CTiaoji& t);
