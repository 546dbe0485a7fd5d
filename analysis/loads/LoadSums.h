#pragma once
// Load sums of a case or combination over members, owners and polygons of a model.
#include "classlib/CMap.h"

class gePolygon2d;
class CBaseModel;
class CFeaPlate;
class CFeaPoint;
class CFsbModel;

/// Owner code (10000 + cap index, 20000 + footing index) of a pile cap or isolated footing analysed by
/// the code method instead of the finite-element model.
bool IsSeparateOwner(const CBaseModel& m, int owner);
/// The plate belongs to such a cap or footing.
bool IsPlateInNonFeaBase(const CBaseModel& m, const CFeaPlate& p);
/// Every plate of the model's node is owned by such a cap or footing (a node without plates too).
bool IsNodeInNonFeaBase(const CBaseModel& m, const CFeaPoint& node);

/// Total soil reaction under the finite-element plates of the integral foundation, kN
/// (caseIndex is a load case when set is 0, a combination when set is 1).
double SumPlateSoilReaction(const CBaseModel& m, int caseIndex, int set);
/// Total soil reaction under the finite-element beams, kN: per beam, width × length × the trapezoidal mean of
/// its nine section base pressures. fsb nonzero reads the beams' waterproof-slab case results; set 1 builds
/// and deletes each beam's result of combination caseIndex.
double SumBeamSoilReaction(const CBaseModel& m, int caseIndex, int set = 0, int fsb = 0);
/// Support loads the waterproof slab hands to the base m in one of its cases, kN, downward positive: Σ value 1
/// (spring force, compression positive) of the slab nodes paired in fsbToBase (slab node → base node), pairs
/// whose base node has all plates in caps or footings left out of the model skipped; empties the map.
double SumFsbSupportLoads(const CBaseModel& m, CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*>& fsbToBase,
                          int fsbCase);
/// Total axial reaction of the piles of the integral foundation, kN.
double SumIntegralPileReaction(const CBaseModel& m, int caseIndex, int set);
/// Total base reaction of the separate isolated footings for a load case, kN.
double SumSeparateSoilReaction(const CBaseModel& m, int caseIndex);
/// Total axial reaction of the piles outside the finite-element model and under separate caps, kN.
double SumSeparatePileReaction(const CBaseModel& m, int caseIndex);
/// Reaction of one member of a load case by its owner code (10000 + cap, 20000 + footing), kN: its piles and the
/// soil under the finite-element plates it owns itself (none inside a raft, none of a member left out of the
/// model); found tells whether it has any.
double SumOwnerReaction(const CBaseModel& m, int owner, int caseIndex, bool& found);
/// Pile reactions and the plate soil reaction inside a polygon for a load case (comb 0) or a combination
/// (comb 1), kN: the soil reaction is the plates' mean pressure times the polygon's area.
void CalcuPolyReaction(const CBaseModel& m, const gePolygon2d& poly, int index, double& pileSum, double& soilSum,
                       int unused1 = 0, int unused2 = 0, int comb = 0);
/// Pile reactions and plate soil reactions inside a polygon for a combination, kN; both outputs start at 0.
void CalcuPolyReactionComb(const CBaseModel& m, const gePolygon2d& poly, int combIndex, int unused, double& pileSum,
                           double& soilSum);
/// Waterproof slab: total reaction of its supported nodes (restraint code bit 0), kN; 0 without the slab model.
double SumFsbSupportReaction(const CFsbModel* fsb, int fsbCase);
/// Waterproof slab: total spring force of its other nodes (anchors and piles), kN.
double SumFsbAnchorTension(const CFsbModel* fsb, int fsbCase);
