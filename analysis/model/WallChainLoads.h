#pragma once
// Wall loads that a footing or pile cap carries beyond its outline.
class CBaseEle;
class CBaseModel;

/// A strip footing stands on the grid line: the loads along it are the strip's alone, no footing, cap
/// or finite-element model takes them.
bool IsLineOnStrip(const CBaseModel& m, int line);

/// Half the line loads of the load case (kN) on the walls at the member's grid node where they leave
/// its outline, along each wall's chain of grid lines of one axis; a chain that ends at no column, cap
/// or footing is dropped when it holds more than one line, a line load below 0.001 kN/m or a line on a strip
/// footing ends its chain.
/// 0 for a case or node outside the model's lists.
double GetWallChainLoadBeyond(const CBaseModel& model, int node, int loadCase, const CBaseEle& member);
