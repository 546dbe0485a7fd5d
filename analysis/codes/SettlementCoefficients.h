#pragma once
// Empirical settlement coefficients (Es in MPa, pressures in kPa).

/// ψs of GB 50007-2011 Table 5.3.5 for the equivalent compression modulus Es, the additional base
/// pressure p0 and the characteristic bearing capacity fak; linear in p0 between 0.75·fak and fak.
double CalcuPsiS_GB50007(double Es, double p0, double fak);
/// ψ of pile foundations, JGJ 94-2008 Table 5.5.11.
double CalcuPsiP_JGJ94(double Es);
/// ψ of pile foundations by the second pile table (Es 15, 25, 35, 45 → 0.5, 0.4, 0.35, 0.25).
double CalcuPsiP_Alt(double Es);
