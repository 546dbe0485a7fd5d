#pragma once
// Adders that fill the settlement model g_pCjModel (which must exist) from members of the current model.
// Functions defined in higher layers (scripts/layer-check --halves):
//   AddCjLoadOfDais: stages/CjMemberLoads.cpp
//   AddCjLoadOfDuji: stages/CjMemberLoads.cpp
//   AddCjLoadOfTiaoji: stages/CjMemberLoads.cpp
//   AddCjLoadsOfBeamGroup: stages/CjMemberLoads.cpp
//   BuildCjModel: stages/CjMemberLoads.cpp
//   BuildCjModelForIteration: stages/CjMemberLoads.cpp
//   SetBeamGroupNetPressure: stages/CjMemberLoads.cpp
#include <vector>

#include "model/ModelArrays.h"

class CPile;
class CFeaBeam;
class CFeaPlate;
class CDiliangGroup;
class gePoint2d;
class gePolygon2d;

/// The quasi-permanent combination the member loads take (g_nQuasiComb), -1 without one.
int QuasiComb();
/// Appends a settlement pile with the pile-top load Q (kN).
void AddCjPile(const CPile* pile, double Q);
/// Appends a settlement pile loaded with the pile's stored reaction.
void AddCjPileOfPile(const CPile* pile);
/// Appends the load of an FEA beam with the given pressures (kPa), its base lowered by depth (m).
void AddCjLoadOfFeaBeamEx(const CFeaBeam* beam, double p0, double p, double depth);
/// AddCjLoadOfFeaBeamEx for every FEA beam of every foundation beam of the group.
void AddCjLoadsOfBeamGroup(const CDiliangGroup* group, double p0, double p, double depth);
/// Appends the load of a plate at the point (mm) or at its centre, level lowered by depth; sizes from the
/// plate's area times factor when the factor exceeds 1.000001.
void AddCjLoadOfPlateAt(const CFeaPlate* plate, double p0, double depth, const gePoint2d* point, double factor);
/// Appends one load per listed FEA plate of a member at the plate centre.
void AddCjLoadsOfMember(const CIntArray& plates, double p0, double p, double depth);
/// One load per listed FEA plate, at its centre moved with the member's outline onto the outline grown by
/// distance (mm), sizes from the plate's area times factor (AddCjLoadOfPlateAt).
void AddCjLoadsOfRaftPlates(const gePolygon2d& outline, const CIntArray& plates, double distance, double p0,
                            double depth, double factor);

class CDais;
class CDuji;
class CTiaoji;

/// Load of a pile cap over the outline's area grown by the settlement offset: a rectangular cap as its
/// grown rectangle, any other as a square; p0 its net pressure, p its quasi-permanent base pressure.
void AddCjLoadOfDais(const CDais* cap);
/// Load of an isolated footing: the rectangle of its outline at its angle, of the outline's area (0 with
/// the member-kind flag set); p the stored quasi-permanent base pressure.
void AddCjLoadOfDuji(const CDuji* footing);
/// Load of a strip footing: axis length (0 without an axis) by the definition's base width.
void AddCjLoadOfTiaoji(const CTiaoji* strip);
/// Load of an FEA beam with its own p0 and its quasi-permanent base pressure.
void AddCjLoadOfFeaBeam(CFeaBeam* beam);
/// Load of an FEA plate with its own p0 and its quasi-permanent pressure.
void AddCjLoadOfFeaPlate(CFeaPlate* plate);
/// The plate's quasi-permanent base pressure (0 without that combination), worked out on the plate's own
/// combination slot, emptied again; plates apart may be asked side by side.
double CjQuasiPressureOfFeaPlate(CFeaPlate* plate);
/// AddCjLoadOfFeaPlate with the pressure already known.
void AddCjLoadOfFeaPlate(const CFeaPlate* plate, double quasiPressure);
/// AddCjLoadOfFeaPlate for each plate (none null), in their order; plates apart, filled side by side.
void AddCjLoadsOfFeaPlates(const std::vector<CFeaPlate*>& plates);
/// Additional pressure p0 of every FEA beam of every foundation beam of the group.
void SetBeamGroupNetPressure(const CDiliangGroup* group, double p0);
/// The settlement model of the settlement of all members; nothing without a quasi-permanent combination.
void BuildCjModel();
/// The settlement model of one step of the spring iteration.
void BuildCjModelForIteration();
