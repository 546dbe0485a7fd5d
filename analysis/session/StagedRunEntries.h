#pragma once
// Operations of other subsystems that the staged analysis run calls. Each has a weak stand-in in
// StagedRunEntryDefaults.cpp that does nothing, says so on the command line and returns the neutral
// value; the strong definition of its own subsystem replaces it at link time. Define them with exactly
// these signatures. The lines below name the file that defines each.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ApplyRegionDijiCapPara: members/raft/RegionBearing.cpp
//   BuildFsbPileSprings: stages/ExtraModelRunsFsb.cpp
//   BuildVirtualBeams: members/diliang/DiliangStages.cpp
//   CalcuAllFeaDaisMoments: members/dais/DaisSteps.cpp
//   CalcuAllSettlement: stages/SettleRuns.cpp
//   CalcuDiliangOutPlane: members/diliang/DiliangStages.cpp
//   CalcuDiliangRegionReactions: members/diliang/DiliangStages.cpp
//   CalcuRegionNetPressures: stages/SettleRuns.cpp
//   CalcuRegionPileReactions: stages/RigidPressure.cpp
//   ClearFsbSprings: stages/ExtraModelRunsFsb.cpp
//   CompleteDiliangResults: members/diliang/DiliangStages.cpp
//   DesignAllDaisBars: members/dais/DaisSteps.cpp
//   DesignAllDiliangBars: members/diliang/DiliangStages.cpp
//   DesignAllDujiBars: members/duji/DujiSteps.cpp
//   DujiWithoutBendingDesign: members/duji/DujiDesignCodes.cpp
//   DesignAllLaliangBars: members/laliang/LaliangDesign.cpp
//   DesignAllTiaojiBars: members/tiaoji/TiaojiDesign.cpp
//   DistributeDaisPileLoads: members/dais/DaisLoads.cpp
//   DistributeDiliangPileForces: members/diliang/DiliangStages.cpp
//   DistributeRegionPileForces: stages/ZivPolyMembers.cpp
//   HasSettleModelStiffness: stages/SpringIteration.cpp
//   MakeAllDiliangCombResults: members/diliang/DiliangStages.cpp
//   RunFsbFloatModel: stages/ExtraModelRuns.cpp
//   RunFsbModel: stages/ExtraModelRuns.cpp
//   RunInvertedFloorModel: stages/ExtraModelRuns.cpp
//   RunInvertedFloorWaterModel: stages/ExtraModelRuns.cpp
//   RunNonlinearModel: stages/ExtraModelRuns.cpp
//   RunWaterModel: stages/ExtraModelRuns.cpp
//   SetDiliangOverlapOption: members/diliang/DiliangStages.cpp
//   SetRegionSoilFlags: stages/SettleRuns.cpp
//   SetTiaojiOverlapOption: members/tiaoji/TiaojiBearing.cpp
//   SumFsbNodeStiffness: stages/ExtraModelRunsFsb.cpp
//   TakeOverFsbBeamLoads: members/diliang/DiliangStages.cpp
//   TakeOverFsbNodeValues: stages/ExtraModelRunsFsb.cpp
//   UseNormalPileStiffness: stages/SpringIteration.cpp
//   UseSettleModelStiffness: stages/SpringIteration.cpp
//   WriteFsbSupportFile: stages/ExtraModelRunsFsb.cpp
//   WriteSuperStructureBase: stages/ExtraModelRuns.cpp

class CBaseModel;
class CFsbModel;
struct CCombKindLists;
struct SoilState;
struct RunContext;

// ---- special-model runs: 1 success, 0 failure ----
int RunFsbModel(const RunContext& run);
int RunFsbFloatModel(const RunContext& run);
int RunWaterModel(const RunContext& run);
int RunInvertedFloorModel(const RunContext& run);
int RunInvertedFloorWaterModel(const RunContext& run);
int RunNonlinearModel(const RunContext& run);
/// Writes the basement model of the run's models for the upper-structure program into the run's project
/// folder: 1, or 0 when it is not written.
int WriteSuperStructureBase(const RunContext& run);

// ---- waterproof-slab springs and supports ----
void ClearFsbSprings(const RunContext& run);
void BuildFsbPileSprings(const RunContext& run);
void SumFsbNodeStiffness(const RunContext& run);
void WriteFsbSupportFile(const RunContext& run);
/// Every node of the run's model takes values 5-9 of its third-group results from the nearest node of the
/// run's slab model.
void TakeOverFsbNodeValues(const RunContext& run);

// ---- regions, piles and settlement ----
/// Soil-support flags of the plates and beams of every region of the run's model by whether it holds piles.
void SetRegionSoilFlags(const RunContext& run);
/// Net pressures, layer thickness, width and settlement of the regions and beam groups of the run's model.
void CalcuRegionNetPressures(const RunContext& run);
/// Settlement of every member of the run's model.
void CalcuAllSettlement(const RunContext& run);
/// 1 when the piles, plates and beams hold settlement-model stiffness.
int HasSettleModelStiffness(const RunContext& run);
/// Piles take their settlement-model stiffness.
void UseSettleModelStiffness(const RunContext& run);
/// Piles take their normal stiffness.
void UseNormalPileStiffness(const RunContext& run);
/// Horizontal forces of the piles of every region polygon of the run's model.
void DistributeRegionPileForces(const RunContext& run);
/// Pile reactions of the region polygons of the run's model (classic run).
void CalcuRegionPileReactions(const RunContext& run);
/// Bearing parameters of the region polygons of the model.
void ApplyRegionDijiCapPara(CBaseModel& model);

// ---- foundation beams (of the model given; the waterproof-slab model fsb may be null) ----
void SetDiliangOverlapOption(CBaseModel& model, int option);
/// Virtual foundation beams of the beam-element model.
void BuildVirtualBeams(CBaseModel& model);
void TakeOverFsbBeamLoads(const RunContext& run);
void CompleteDiliangResults(CBaseModel& model);
/// Rigid groups on piles and soil, then their settlement loads under the run's quasi-permanent combination
/// (-1 none) on its geology.
void CalcuDiliangRegionReactions(const RunContext& run);
void CalcuDiliangOutPlane(CBaseModel& model);
void DistributeDiliangPileForces(CBaseModel& model);
void DesignAllDiliangBars(const RunContext& run);
void MakeAllDiliangCombResults(CBaseModel& model);

// ---- tie beams and strip footings ----
void SetTiaojiOverlapOption(CBaseModel& model, int option);
void DesignAllLaliangBars(const RunContext& run);
void DesignAllTiaojiBars(const RunContext& run);

// ---- pile caps and isolated footings ----
void DesignAllDaisBars(const RunContext& run);
void CalcuAllFeaDaisMoments(const RunContext& run);
void DistributeDaisPileLoads(CBaseModel& model);
void DesignAllDujiBars(const RunContext& run);
int DujiWithoutBendingDesign(const CBaseModel& model);
