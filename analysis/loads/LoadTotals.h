#pragma once
#include <vector>

#include "classlib/CString.h"
#include "geometry/gePoint2d.h"

class CBaseEle;
class CFeaPlate;
class CLineLoad;
class CBaseModel;
class CTiaoji;
class CFsbModel;
// Vertical load totals of a load case of a model, kN.

/// Upper-structure load of a case as the upper-load drawing totals it.
double SumCaseUpperLoad(const CBaseModel& m, int caseIndex);
/// Upper-structure load carried by the integral foundation (finite-element model).
double SumIntegralUpperLoad(const CBaseModel& m, int caseIndex);
/// Its part carried by the tie beams with both ends on the finite-element model: their line loads, or with
/// weight their self weight (cases 101 and 109 only), which the integral self weight holds.
double SumIntegralTieBeamLoad(const CBaseModel& m, int caseIndex, bool weight);
/// Additional load (entered in the foundation model) carried by the integral foundation.
double SumIntegralExtraLoad(const CBaseModel& m, int caseIndex);
/// Plate surface load of the integral foundation for a case (comb: a combination index, or -1 for none);
/// the water cases leave out the plates over the waterproof slab fsb.
double SumIntegralPlateLoad(const CBaseModel& m, const CFsbModel* fsb, int caseIndex, int comb = -1);
/// Self weight / soil cover of the integral foundation (cases 101 and 109 only).
double SumIntegralSelfWeight(const CBaseModel& m, int caseIndex, int comb = -1);
double SumIntegralSoilWeight(const CBaseModel& m, int caseIndex, int comb = -1);
/// Load of the tie beams not wholly on the finite-element model in a case: their self weight where the
/// case shows it (weight true; cases 101 and 109), else the rest (line loads, and the weight of 113, 114).
double SumSeparateTieBeamLoad(const CBaseModel& m, int caseIndex, bool weight);
/// Self weight / soil cover of the separate isolated footings, pile caps and tie beams (cases 101 and 109 only).
double SumSeparateSelfWeight(const CBaseModel& m, int caseIndex);
double SumSeparateSoilWeight(const CBaseModel& m, int caseIndex);
/// Plate surface load, self weight and soil cover of the waterproof-slab model for one of its cases (the
/// plates' definitions those of its main model m); 0 without it.
double SumFsbPlateLoad(const CBaseModel& m, const CFsbModel* fsb, int caseIndex);
double SumFsbSelfWeight(const CBaseModel& m, const CFsbModel* fsb, int caseIndex);
double SumFsbSoilWeight(const CBaseModel& m, const CFsbModel* fsb, int caseIndex);
/// Dead (self weight plus dead line load) and live line-load totals of all tie beams, kN; both start at 0.
void SumTieBeamLoads(const CBaseModel& m, double& dead, double& live);
/// Load of the overlap of the integral foundation with the waterproof slab for a case of the waterproof-slab
/// model: minus the sum over the main plates lying on a slab plate of their area times that plate's load per
/// area (101: dead, self weight and soil cover; 102: live; 108: civil defence; other types 0).
double SumFsbOverlapLoad(const CBaseModel& m, const CFsbModel* fsb, int fsbCase);
/// Raft plate without soil support: flagged so, or with a subgrade-modulus entry of zero; not of the
/// waterproof slab, not in a cap or footing.
bool IsNoSoilRaftPlate(const CBaseModel& m, const CFeaPlate& p);
/// Plate of the waterproof-slab model fsb on which the plate's first corner lies; null when none. Looked up
/// in the map of BuildFeaPlateRegionMap while it fits the plate lists of m and fsb, else searched.
const CFeaPlate* FsbPlateUnder(const CBaseModel& m, const CFsbModel* fsb, const CFeaPlate& p);
/// Maps each plate of the model to the waterproof-slab plate under its first corner (spatial index); an
/// empty map without the slab model.
void BuildFeaPlateRegionMap(const CBaseModel& m, const CFsbModel* fsb);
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
/// The loads of the model that lie on no member which could carry them, each once.
std::vector<UncarriedLoad> FindUncarriedLoads(const CBaseModel& m);
/// The warning that names the load, its position and its case of the model.
CString UncarriedLoadText(const CBaseModel& m, const UncarriedLoad& u, bool english);
/// A column or a wall of the upper structure standing wholly or partly on no foundation member: its index in
/// the model's list, its position (a wall's axis from its start to its end) and the length of its free ends,
/// beyond the last member under it (mm; a wall on no member: its length).
struct UnsupportedMember {
  bool wall;
  int index;
  gePoint2d from, to;
  double lengthOff;
};
/// The columns of the model on no member and its walls with more than 100 mm free at their ends.
std::vector<UnsupportedMember> FindUnsupportedMembers(const CBaseModel& m);
/// The warning that names the column or wall, its position and the length standing on no member.
CString UnsupportedMemberText(const CBaseModel& m, const UnsupportedMember& u, bool english);
/// The strip footing refers to a definition of the model.
bool StripHasDef(const CBaseModel& m, const CTiaoji& t);
