#pragma once
// Isolated-footing steps of data generation and analysis, on the model given; a model without such
// members is left as it is.
class CBaseModel;
class CFsbModel;
struct CCombKindLists;
struct SoilState;

/// Bearing parameters of every isolated footing.
void ApplyDujiDijiCapPara(CBaseModel& model);
/// Design of every isolated footing by the model's code edition: the waterproof-slab model (null without
/// one), the combination kinds, the quasi-permanent combination (-1 none) and the geology of the run.
void DesignAllDuji(CBaseModel& model, const CFsbModel* fsb, const CCombKindLists& combs, int quasiComb,
                   const SoilState& soil);
/// Bottom (and, for finite-element footings, top) reinforcement of every footing under the Chinese codes.
void CalcuAllDujiAs(CBaseModel& model);
/// Crack-check moments per metre of the two standard combinations (dead + live, anti-floating).
void CalcuAllDujiCrackM(CBaseModel& model);
