#pragma once
// Operations of other subsystems that the staged analysis run calls. Each has a weak stand-in in
// StagedRunEntryDefaults.cpp that does nothing, says so on the command line and returns the neutral
// value; the strong definition of its own subsystem replaces it at link time. Define them with exactly
// these signatures.

class CBaseModel;
struct CCombKindLists;

// ---- special-model runs: 1 success, 0 failure ----
int RunFsbModel();
int RunFsbFloatModel();
int RunTieBeamModels();
int RunWaterModel();
int RunInvertedFloorModel();
int RunInvertedFloorWaterModel();
int RunNonlinearModel();
/// Writes the basement model for the upper-structure program: 1, or 0 when it is not written.
int WriteSuperStructureBase();

// ---- waterproof-slab springs and supports ----
void ClearFsbSprings();
void BuildFsbPileSprings();
void SumFsbNodeStiffness();
void WriteFsbSupportFile();
/// Every main-model node takes values 5-9 of its third-group results from the nearest slab node.
void TakeOverFsbNodeValues();

// ---- regions, piles and settlement ----
/// Soil-support flags of the plates and beams of every region by whether it holds piles.
void SetRegionSoilFlags();
/// Net pressures, layer thickness, width and settlement of the regions and beam groups.
void CalcuRegionNetPressures();
/// Settlement of every member.
void CalcuAllSettlement();
/// 1 when the piles, plates and beams hold settlement-model stiffness.
int HasSettleModelStiffness();
/// Piles take their settlement-model stiffness.
void UseSettleModelStiffness();
/// Piles take their normal stiffness.
void UseNormalPileStiffness();
/// Horizontal forces of the piles of every region polygon.
void DistributeRegionPileForces();
/// Pile reactions of the region polygons (classic run).
void CalcuRegionPileReactions();
/// Bearing parameters of the region polygons.
void ApplyRegionDijiCapPara();

// ---- foundation beams ----
void SetDiliangOverlapOption(int option);
/// Virtual foundation beams of the beam-element model.
void BuildVirtualBeams();
void TakeOverFsbBeamLoads();
void CompleteDiliangResults();
void CalcuDiliangRegionReactions();
void CalcuDiliangOutPlane();
void DistributeDiliangPileForces();
void DesignAllDiliangBars();
void MakeAllDiliangCombResults();

// ---- tie beams and strip footings ----
void SetTiaojiOverlapOption(CBaseModel& model, int option);
void DesignAllLaliangBars(CBaseModel& model, const CCombKindLists& combs);
void DesignAllTiaojiBars(CBaseModel& model, const CCombKindLists& combs);

// ---- pile caps and isolated footings ----
void DesignAllDaisBars();
void CalcuAllFeaDaisMoments();
void DistributeDaisPileLoads();
void DesignAllDujiBars();
