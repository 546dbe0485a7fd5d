#pragma once

/// Empirical settlement coefficient ψs of GB 50007-2011 Table 5.3.5 for the equivalent compression
/// modulus Es (MPa), the additional base pressure p0 and the characteristic bearing capacity fak (kPa).
double CalcuPsiS_GB50007(double Es, double p0, double fak);
