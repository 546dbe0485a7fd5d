#pragma once
// Mindlin stress-influence factors of JGJ 94-2008 Appendix F (Poisson's ratio 0.35, pile diameter
// taken into account), I = σz·l²/Qpart, compression positive. Arguments: l/d, m = z/l, n = ρ/l.
// Each argument takes the smallest grid node g with value < g + 0.001 (no interpolation); a value
// past the last node (l/d ≥ 100.001, m ≥ 1.601, n ≥ 0.601) or NaN gives 0. Cells inside the pile
// above its tip hold 0.

/// End bearing spread over the tip disc; l/d with the tip diameter.
double GetMindlinIp_JGJ94(double ld, double m, double n);
/// Shaft friction uniform along the pile; l/d with the shaft diameter.
double GetMindlinIsr_JGJ94(double ld, double m, double n);
/// Shaft friction increasing linearly with depth; l/d with the shaft diameter.
double LookupMindlinIst(double ld, double m, double n);

/// Names used by the settlement code for the first two tables.
inline double LookupMindlinIp(double ld, double m, double n) { return GetMindlinIp_JGJ94(ld, m, n); }
inline double LookupMindlinIsr(double ld, double m, double n) { return GetMindlinIsr_JGJ94(ld, m, n); }
