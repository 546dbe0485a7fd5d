#pragma once
// Isolated-footing steps of data generation and analysis, on the model given; a model without such
// members is left as it is.
class CBaseModel;
class CFsbModel;
struct CCombKindLists;
struct SoilState;
struct RunContext;

/// Bearing parameters of every isolated footing.
void ApplyDujiDijiCapPara(CBaseModel& model);
/// Design of every isolated footing of the run's model by its code edition, with the run's waterproof-slab
/// model (null without one), combination kinds, quasi-permanent combination (-1 none) and geology.
void DesignAllDuji(const RunContext& run);
/// Bottom (and, for finite-element footings, top) reinforcement of every footing under the Chinese codes.
void CalcuAllDujiAs(CBaseModel& model);
/// Crack-check moments per metre of the two standard combinations (dead + live, anti-floating).
void CalcuAllDujiCrackM(CBaseModel& model);
