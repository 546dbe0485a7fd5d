#pragma once
// Loads on a pile cap reduced to its reference point: Qx, Qy, N (kN, down positive), Mx, My (kN·m,
// plan axes), Mz (kN·m). A force N at plan offset (dx, dy) adds Mx = −N·dy, My = +N·dx.

/// Load of a load case: upper-structure and extra loads inside the outline, self weight and soil cover
/// (dead cases, withWeight) and uplift (withWater). 0 with the outputs untouched for a case past the
/// list or an empty slot; invalid-argument exception for a cap outside the list.
int GetDaisCaseLoad(int cap, int loadCase, double* Qx, double* Qy, double* N, double* Mx, double* My, double* Mz,
                    int withWeight, int withWater);
/// Load of a combination: the cases times their coefficients; self weight and soil cover only for
/// combinations that are not basic.
int GetDaisCombLoad(int cap, int comb, double* Qx, double* Qy, double* N, double* Mx, double* My, double* Mz,
                    int withWater);
/// Soil cover over the cap, kN.
double GetDaisSoilWeight(int cap);
/// Uplift at the low / high water level and the civil-defence load, kN, positive.
double GetDaisLowWaterUplift(int cap);
double GetDaisHighWaterUplift(int cap);
double GetDaisRenfangLoad(int cap);

/// Horizontal forces of every load case on the piles of rigid caps (shears and torsion).
void DistributeDaisPileLoads();
