#pragma once
// Isolated-footing steps of data generation and analysis. Each runs on the current model; a model without such members is left as it is.

/// Bearing parameters of every isolated footing.
void ApplyDujiDijiCapPara();
/// Design of every isolated footing.
void DesignAllDuji();
