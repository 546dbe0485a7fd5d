#pragma once
// Whole-model settlement runs and the settlement-based spring stiffness. All work on g_pCurModel.

struct SettleIterRecord;
struct SettleWater;
class CZivPoly;

/// The region's one settlement water level (SettleWaterOf at its centre under the quasi-permanent combination);
/// its settlement, its rebound and recompression and its layers' self-weight stress all take it.
SettleWater RegionSettleWater(const CZivPoly& region);
/// The region's overburden pc (kPa) at its base level with the soil below that water level buoyant.
double RegionSettleOverburden(const CZivPoly& region, const SettleWater& water);

/// Settlement of every member after the analysis; nothing without geological data.
void CalcuAllSettlement();
/// Net pressures, layer thickness, width and settlement coefficient of every region, then the raft net
/// pressures; nothing without geological data.
void CalcuRegionNetPressures();
/// Soil-support flags of the plates and beams by their region's bearing piles.
void SetRegionSoilFlags();
/// Appends the settlement of every settled member at its plan point to g_arrSettlePoint.
void BuildSettlePointList();
/// Empties g_arrSettlePoint.
void ClearSettlePointList();
/// Start springs of the first trial method: the uniform "fSOILK" / "fPILEK" with "nKMETHOD" 1 or without
/// geology, else from the settlement under each region's net pressure.
void InitSpringsBySettle();
/// The same for the new trial method.
void InitSpringsBySettle2();
/// Springs of the waterproof-slab model's piles.
void ResetPileStiffness();

/// Members taking part in the spring iteration: piles, plates, beams.
void CountIterationMembers(int totals[3]);
/// One step of the first trial method: changed or unconverged counts, largest and mean differences (mm)
/// of piles, plates and beams.
void IterateSpringStiffness(int counts[3], double maxDiff[3], double meanDiff[3]);
/// One step of the new trial method; false when converged (nothing changed), true when updated.
bool IterateSpringStiffness2(const int totals[3], int step, int counts[3], double maxDiff[3], double meanDiff[3]);

/// The same counts as the settlement iteration of the analysis run asks for them.
void CountSettleElements(int& piles, int& plates, int& beams);
/// One step of the first trial method into an iteration record.
void UpdateSettleStiffness(SettleIterRecord& record);
/// One step of the new trial method (step from 0) into an iteration record; 0 when converged.
int UpdateSettleStiffnessAndCheck(int step, SettleIterRecord& record);
/// Every non-waterproof raft's plate moduli capped at ten times their mean.
void LimitRaftPlateStiffness();
