#pragma once
// Additional vertical stress of a pile in the soil by Mindlin's solution (JGJ 94-2008 5.5.14 and
// Appendix F). Lengths in m, loads in kN, stresses in kPa, compression positive.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuMindlinStress: model/MindlinStressParams.cpp

/// σz = Q/l² · (α·Ip + β·Isr + (1 − α − β)·Ist) of one pile at depth z below its top and horizontal
/// distance rho from its axis; α end-bearing share, β uniform shaft-friction share, nu Poisson's
/// ratio, l length, rs shaft radius, rt tip radius. The factors come from the Appendix F tables, or
/// from integration of Mindlin's solution when exact is set (the parameters' option of exact integration).
/// Below 1.6·l, past the tables, the integrated factors are used in both modes.
double CalcuMindlinStress(double Q, double alpha, double beta, double nu, double l, double rs, double rt, double z,
                          double rho, bool exact);

/// Ip of the tip load spread uniformly over the tip disc of radius rt (4 × 2 Gauss points).
double IntegrateMindlinIp(double rho, double z, double l, double rt, double nu);
/// Isr of shaft friction uniform along the length, on the perimeter of radius rs.
double IntegrateMindlinIsr(double rho, double z, double l, double rs, double nu);
/// Ist of shaft friction increasing linearly with depth, on the perimeter of radius rs.
double IntegrateMindlinIst(double rho, double z, double l, double rs, double nu);
/// Ist of a line load at horizontal distance h; closed form for ν = 0.35 only, 0 for any other ν.
double CalcuMindlinIstFormula(double h, double z, double l, double nu);
