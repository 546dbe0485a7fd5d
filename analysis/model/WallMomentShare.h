#pragma once
/// Shares the bending moment M (kN·m) of a straight wall of length L (m) among its n elements, with
/// element midpoints s[i] measured from the wall's midpoint and lengths q[i] (m): the stress 12·M·s/L³
/// integrated over each element gives its force (kN) and its moment about the element's middle (kN·m).
/// Elements beyond the wall get nothing. When the forces do not balance (|Σ| > 50 kN) every element
/// takes M/n instead.
void DistributeWallMoment(double M, double* moments, double* forces, int n, const double* s, const double* q,
                          double L);
/// Even share for curved walls: every force 0, every moment M/n.
void DistributeWallMomentEven(double M, double* moments, double* forces, int n);
