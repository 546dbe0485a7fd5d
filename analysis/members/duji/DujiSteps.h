#pragma once
// Isolated-footing steps of data generation and analysis. Each runs on the current model; a model without such members is left as it is.

/// Bearing parameters of every isolated footing.
void ApplyDujiDijiCapPara();
/// Design of every isolated footing.
void DesignAllDuji();
/// Bottom (and, for finite-element footings, top) reinforcement of every footing under the Chinese codes.
void CalcuAllDujiAs();
/// Crack-check moments per metre of the two standard combinations (dead + live, anti-floating).
void CalcuAllDujiCrackM();
