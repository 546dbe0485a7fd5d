#pragma once
// Pile-cap steps of data generation and analysis. Each runs on the model it is given; a model without
// such members is left as it is.

class CBaseModel;
struct RunContext;
class CFsbModel;
struct CCombKindLists;
struct SoilState;

/// Turns three-pile caps to their pile layout.
void RotateAllTriangleDais(CBaseModel& model);
/// Updates multi-pile caps from their piles.
void UpdateAllMultiPileDais(CBaseModel& model);
/// Sets how each cap is designed.
void SetAllDaisCalcuType(CBaseModel& model);
/// Bearing parameters of every pile cap.
void ApplyDaisDijiCapPara(CBaseModel& model);
/// Piles of each cap, anchor rods aside, take the mean of their stiffness values.
void EqualiseDaisPileStiffness(CBaseModel& model);
/// Design of every pile cap under the model's edition: the combination lists, the quasi-permanent
/// combination (none below 0) and the waterproof-slab model (may be null).
void DesignAllDais(const RunContext& run);
