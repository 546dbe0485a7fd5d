#pragma once
// Pile-cap steps of data generation and analysis. Each runs on the current model; a model without such members is left as it is.

/// Turns three-pile caps to their pile layout.
void RotateAllTriangleDais();
/// Updates multi-pile caps from their piles.
void UpdateAllMultiPileDais();
/// Sets how each cap is designed.
void SetAllDaisCalcuType();
/// Bearing parameters of every pile cap.
void ApplyDaisDijiCapPara();
/// Piles of each cap, anchor rods aside, take the mean of their stiffness values.
void EqualiseDaisPileStiffness();
/// Design of every pile cap.
void DesignAllDais();
