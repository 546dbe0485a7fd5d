#pragma once
// Loads on an isolated footing, reduced to its reference point: Qx, Qy (kN), N (kN, down positive),
// Mx, My (kN·m, plan axes). A force N at plan offset (dx, dy) adds Mx = −N·dy, My = +N·dx.

/// Whole load of a load case: columns, walls, extra loads, weight (dead cases, addWeight) and uplift
/// (addUplift). 0 for a case index past the list or an empty slot (outputs untouched); invalid-argument
/// exception for a footing outside the list or a negative case.
int GetDujiCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my,
                    int addWeight, int addUplift);
/// Columns and walls of the upper structure.
int GetDujiUpperCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my);
/// Extra point and line loads of the foundation model inside the outline.
int GetDujiExtraCaseLoad(int duji, int caseIndex, double& qx, double& qy, double& n, double& mx, double& my);
/// Soil cover over the base, kN.
double GetDujiSoilWeight(int duji);
/// Buoyancy at the low / high water level and the civil-defence load on the base, kN, positive; 0 for a
/// footing with waterproof-slab plates.
double GetDujiLowWaterUplift(int duji);
double GetDujiHighWaterUplift(int duji);
double GetDujiRenfangLoad(int duji);
/// Load of a combination: the cases times their coefficients; self weight and soil cover only for
/// combinations that are not basic.
int GetDujiCombLoad(int duji, int comb, double& qx, double& qy, double& n, double& mx, double& my, int addUplift);
