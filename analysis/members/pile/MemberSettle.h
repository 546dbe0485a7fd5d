#pragma once
// Settlement of caps, footings and strips at one point through the shared settlement point.

class AlgCode_5_5_9;
class CCalPara;
class CSoilModel;
class cjDispPoint;
class cjModel;

/// What a settlement at one point reads besides its member: the point to work on (this thread's), the
/// settlement model of the loads and piles around it (null: none), the soil model of the geology (null:
/// none) and the parameters.
struct SettlePointRun {
  cjDispPoint& point;
  const cjModel* model;
  CSoilModel* soil;
  const CCalPara& para;
};
class gePolygon2d;

/// Δz (m) for a base width b (m): 0.3 up to 2 m, 0.6 up to 4 m, 0.8 up to 8 m, else 1.0 (GB 50007-2011
/// Table 5.3.7) with the automatic sub-layer switch; else the fixed thickness.
double LayerThickByWidth(const CCalPara& para, double b);
/// s' (mm) of the run's point set at (x, y) m and level z (m) with the soil column there, with the loads
/// and piles of the run's settlement model within max(ZONE, 0.001) m; 0 without a soil model.
double RunSettlePoint(const SettlePointRun& run, double x, double y, double z, int shallow, double dz, double width);
/// Empirical coefficient of a shallow foundation: "fCJXS", or ψs of GB 50007-2011 Table 5.3.5 when
/// that is 1.0.
double ShallowSettleCoef(const CCalPara& para, double Es, double p0, double fak);
/// ψe = C0 + (nb − 1) / (C1 (nb − 1) + C2), nb = √(n Bc / Lc), of n piles of diameter d (mm) and
/// length l (m) under a base of area A (mm²) and sides Lc ≥ Bc (JGJ 94-2008 5.5.9, 5.5.10); 1 without
/// piles or without a table.
double PileGroupPsiE(const AlgCode_5_5_9* table, int n, double area, double d, double l, double lc, double bc);
/// Centre spacing sa (mm) of piles at (u[i], v[i]) in the cap's axes when they fill a grid of equal
/// spacings along each axis (within 1 mm), √(su·sv) for unequal ones; 0 for any other layout and for a
/// single pile, which take the area form of JGJ 94-2008 5.5.10.
double RegularPileSpacing(const double* u, const double* v, int n);
/// Extents (mm) of the outline along the direction angle and across it, larger first.
void OutlineSides(const gePolygon2d& poly, double angle, double& lc, double& bc);
/// Shortest edge (mm) of the outline; 0 without edges.
double ShortestEdge(const gePolygon2d& poly);
