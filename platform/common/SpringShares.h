#pragma once
// Spring shares and reactions of plates and piles on finite-element nodes.

/// Corner shares of a plate's soil spring for a unit modulus: the integral of each corner's shape
/// function over the plate (m² when the corners are in m). n is 3 or 4; shares has room for 4.
/// mode is passed through (2 = shape-function integration). Returns 1, or 0 for a bad corner count.
int SoilStiffEq(int mode, int n, const double* pts, double modulus, double* shares);
/// Corner shares of a pile's spring: the plate's shape functions at the pile position (they sum to
/// stiffness). pts holds n pairs (x, y); point the pile (x, y). Returns 1, or 0 when the inverse
/// mapping fails.
int PileStiffEq(int mode, int n, double* shares, const double* point, double stiffness, const double* pts);
/// Pile reaction Σ kᵢ·dᵢ (kN, compression positive with settlement positive).
double CalcuPileR(int n, const double* stiffness, const double* disp, double& result);
/// Soil pressure of a plate: Σ kᵢ·dᵢ / area (kPa for kN/m³ · m² shares, m displacements, m² area).
double CalcuSoilR(int n, const double* stiffness, const double* disp, double area, double& result);
