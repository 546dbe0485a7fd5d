#pragma once
// Whole-model settlement runs and the settlement-based spring stiffness: the entries work on the model
// of the run they are handed.

#include "members/pile/CSettlePoint.h"

class CBaseModel;
class CFsbModel;
struct RunContext;
struct SettleIterRecord;
struct SettleWater;
class CZivPoly;

/// The region's one settlement water level (SettleWaterOf at its centre under the quasi-permanent combination);
/// its settlement, its rebound and recompression and its layers' self-weight stress all take it.
SettleWater RegionSettleWater(const RunContext& run, const CZivPoly& region);
/// The region's overburden pc (kPa) at its base level with the soil below that water level buoyant.
double RegionSettleOverburden(const RunContext& run, const CZivPoly& region, const SettleWater& water);

/// Settlement of every member of the run's model after the analysis; nothing without geological data.
void CalcuAllSettlement(const RunContext& run);
/// Net pressures, layer thickness, width and settlement coefficient of every region and beam group of the
/// run's model, then the raft net pressures; nothing without geological data.
void CalcuRegionNetPressures(const RunContext& run);
/// Soil-support flags of the plates and beams of the run's model by their region's bearing piles.
void SetRegionSoilFlags(const RunContext& run);
/// Appends the settlement of every settled member of the model at its plan point to points (each made with
/// new: ClearSettlePointList frees them).
void BuildSettlePointList(const CBaseModel& model, CSettlePointArray& points);
/// Frees and removes every point of the list.
void ClearSettlePointList(CSettlePointArray& points);
/// Start springs of the first trial method on the run's model: the uniform "fSOILK" / "fPILEK" with
/// "nKMETHOD" 1 or without geology, else from the settlement under each region's net pressure.
void InitSpringsBySettle(const RunContext& run);
/// The same for the new trial method.
void InitSpringsBySettle2(const RunContext& run);
/// Springs of the piles of the waterproof-slab model fsb (null: none) by the parameters of the model.
void ResetPileStiffness(const CBaseModel& model, CFsbModel* fsb);

/// Members of the model taking part in the spring iteration: piles, plates, beams.
void CountIterationMembers(const CBaseModel& model, int totals[3]);
/// One step of the first trial method on the run's model under its quasi-permanent combination: changed or
/// unconverged counts, largest and mean differences (mm) of piles, plates and beams.
void IterateSpringStiffness(const RunContext& run, int counts[3], double maxDiff[3], double meanDiff[3]);
/// One step of the new trial method; false when converged (nothing changed), true when updated.
bool IterateSpringStiffness2(const RunContext& run, const int totals[3], int step, int counts[3], double maxDiff[3],
                             double meanDiff[3]);

/// The same counts of the run's model as the settlement iteration of the analysis run asks for them.
void CountSettleElements(const RunContext& run, int& piles, int& plates, int& beams);
/// One step of the first trial method into an iteration record.
void UpdateSettleStiffness(const RunContext& run, SettleIterRecord& record);
/// One step of the new trial method (step from 0) into an iteration record; 0 when converged.
int UpdateSettleStiffnessAndCheck(const RunContext& run, int step, SettleIterRecord& record);
/// Every non-waterproof raft's plate moduli of the model capped at ten times their mean.
void LimitRaftPlateStiffness(const CBaseModel& model);
