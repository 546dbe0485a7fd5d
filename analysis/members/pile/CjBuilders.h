#pragma once
// Adders that fill a settlement model from members of a model (those defined here take the model first).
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
class cjModel;
class CFeaBeam;
class CFeaPlate;
struct FeaModels;
class CDiliangGroup;
class gePoint2d;
class gePolygon2d;

class CBaseModel;
class CCalPara;
struct RunContext;

/// Appends a settlement pile with the pile-top load Q (kN); its end-resistance and shaft shares by the
/// parameters ("JS_ALF", "S_ALF", "S_BETA").
void AddCjPile(cjModel& cj, const CBaseModel& model, const CPile* pile, double Q);
/// Appends a settlement pile loaded with the pile's stored reaction.
void AddCjPileOfPile(cjModel& cj, const CBaseModel& model, const CPile* pile);
/// Appends the load of an FEA beam with the given pressures (kPa), its base lowered by depth (m).
void AddCjLoadOfFeaBeamEx(cjModel& cj, const CFeaBeam* beam, double p0, double p, double depth);
/// AddCjLoadOfFeaBeamEx for every FEA beam of every foundation beam of the group.
void AddCjLoadsOfBeamGroup(cjModel& cj, const CBaseModel& model, const CDiliangGroup* group, double p0, double p,
                           double depth);
/// Appends the load of a plate at the point (mm) or at its centre, level lowered by depth; sizes from the
/// plate's area times factor when the factor exceeds 1.000001.
void AddCjLoadOfPlateAt(cjModel& cj, const CFeaPlate* plate, double p0, double depth, const gePoint2d* point, double factor);
/// Appends one load per listed FEA plate of the model at the plate centre.
void AddCjLoadsOfMember(cjModel& cj, const CBaseModel& model, const CIntArray& plates, double p0, double p, double depth);
/// One load per listed FEA plate, at its centre moved with the member's outline onto the outline grown by
/// distance (mm), sizes from the plate's area times factor (AddCjLoadOfPlateAt).
void AddCjLoadsOfRaftPlates(cjModel& cj, const CBaseModel& model, const gePolygon2d& outline, const CIntArray& plates,
                            double distance, double p0, double depth, double factor);

class CDais;
class CDuji;
class CTiaoji;

/// Load of a pile cap over the outline's area grown by the settlement offset: a rectangular cap as its
/// grown rectangle, any other as a square, the offset from the run's geology; p0 its net pressure, p its
/// base pressure of the run's quasi-permanent combination (0 without one).
void AddCjLoadOfDais(cjModel& cj, const RunContext& run, const CDais* cap);
/// Load of an isolated footing: the rectangle of its outline at its angle, of the outline's area (0 with
/// the member-kind flag set); p the stored base pressure of the quasi-permanent combination (0 for -1).
void AddCjLoadOfDuji(cjModel& cj, int quasiComb, const CDuji* footing);
/// Load of a strip footing: axis length (0 without an axis) by the base width of its definition in the
/// model; p the stored mean base pressure of the quasi-permanent combination (0 for -1).
void AddCjLoadOfTiaoji(cjModel& cj, const CBaseModel& model, int quasiComb, const CTiaoji* strip);
/// Load of an FEA beam of models with its own p0 and its base pressure of the quasi-permanent combination
/// (0 for -1).
void AddCjLoadOfFeaBeam(cjModel& cj, const FeaModels& models, int quasiComb, CFeaBeam* beam);
/// Load of an FEA plate with its own p0 and its pressure of the quasi-permanent combination.
void AddCjLoadOfFeaPlate(cjModel& cj, const FeaModels& models, int quasiComb, CFeaPlate* plate);
/// The plate's base pressure of the quasi-permanent combination (0 for -1), worked out on the plate's own
/// combination slot, emptied again; plates apart may be asked side by side.
double CjQuasiPressureOfFeaPlate(const FeaModels& models, int quasiComb, CFeaPlate* plate);
/// AddCjLoadOfFeaPlate with the pressure already known.
void AddCjLoadOfFeaPlate(cjModel& cj, const CFeaPlate* plate, double quasiPressure);
/// AddCjLoadOfFeaPlate for each plate (none null), in their order; plates apart, filled side by side.
void AddCjLoadsOfFeaPlates(cjModel& cj, const FeaModels& models, int quasiComb, const std::vector<CFeaPlate*>& plates);
/// Additional pressure p0 of every FEA beam of every foundation beam of the group.
void SetBeamGroupNetPressure(const CBaseModel& model, const CDiliangGroup* group, double p0);
/// Fills cj with the settlement model of the settlement of all members of the run's model (its
/// quasi-permanent combination, geology and parameters); nothing without a quasi-permanent combination.
void BuildCjModel(cjModel& cj, const RunContext& run);
/// Fills cj with the settlement model of one step of the spring iteration of the run.
void BuildCjModelForIteration(cjModel& cj, const RunContext& run);
