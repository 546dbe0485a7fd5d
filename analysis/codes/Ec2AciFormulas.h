#pragma once
// Shear, punching and bearing resistances of EN 1992-1-1 (EC2) and ACI 318M-14. Lengths in mm,
// areas in mm², strengths and stresses in N/mm², forces in kN, moments in kN·m. A zero or negative
// size gives a resistance of 0.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuPunchBeta_EC2: model/Ec2AciPunchWorkspace.cpp
//   CalcuPunchMomentStress_EC2: model/Ec2AciPunchWorkspace.cpp
//   GetFreeEdgeOrientation: model/Ec2AciPunchWorkspace.cpp
//   GetPunchBodyExtents: model/Ec2AciPunchWorkspace.cpp
//   GetPunchKFactors_EC2: model/Ec2AciPunchWorkspace.cpp
//   PunchBetaBasisOf: model/Ec2AciPunchWorkspace.cpp

/// Shear stress resistance without shear reinforcement (EC2 6.2.2(1), (6)):
/// vRd,c = 0.12·k·(100·ρl·fck)^(1/3)·(2d/av), vmin = 0.035·k^1.5·fck^0.5·(2d/av), k = 1 + √(200/d) ≤ 2;
/// av is taken not below 0.5·d, and 2d/av not below 1 (no enhancement beyond 2d).
void CalcuVRdc_EC2(double d, double av, double fck, double rhoL, double* vRdc, double* vMin);
/// Resistance of a partially loaded area (EC2 6.7(2)): Ac0·fcd·min(√(Ac1/Ac0), 3), kN.
double CalcuFRdu_EC2(double Ac0, double Ac1, double fcd);
/// Factor k of EC2 Table 6.1 for a rectangular column c1 × c2.
void CalcuPunchK_EC2(double c1, double c2, double* k);
/// Shear resistances with vertical links (EC2 6.2.3): VRd,s limited to VRd,max, and VRd,max at
/// θ = 45°, kN; cot θ from the crushing limit, at most 2.5; links beyond the crushing capacity give
/// VRd,s = VRd,max.
void CalcuVRds_EC2(double bw, double d, double fck, double fyk, double Asw, double s, double* VRds, double* VRdMax,
                   double alphaCC);
/// Strut angle θ (degrees) of CalcuVRds_EC2; 45° for links beyond the crushing capacity.
double CalcuStrutAngle_EC2(double bw, double unused, double fck, double fyk, double Asw, double s, double alphaCC);

/// Minimum ratio of tension steel on b·d (EN 1992-1-1 9.2.1.1(1), 9.3.1.1(1)): max(0.26·fctm/fyk, 0.0013),
/// fctm = 0.30·fck^(2/3) (Table 3.1, up to C50/60); 0.0013 without fyk.
double MinRatio_EC2(double fck, double fyk);
/// Tension steel (mm²) of a rectangular section b × d under M (kN·m) by ACI 318M-14 22.2 with φ 0.9:
/// (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy; 999999 when the section cannot carry M or a size is 0.
double RectSteel_ACI318(double M, double fc, double fy, double b, double d);
/// Minimum ratio of slab reinforcement on the gross section (ACI 318M-14 8.6.1.1, Table 24.4.3.2):
/// 0.0020 for fy < 420 MPa, else 0.0018·420/fy and not below 0.0014.
double SlabMinRatio_ACI318(double fy);
/// Two-way shear strength (ACI 318M-14 Table 22.6.5.2) times the multiplier (0.75 gives φ·vc, λ = 1):
/// the least of 0.33·√fc', 0.17·(1 + 2/β)·√fc' and 0.083·(2 + αs·d/bo)·√fc', MPa.
double CalcuVc_ACI318(double fc, double beta, double alphaS, double d, double bo, double multiplier);
/// Bearing strength φ·Bn = φ·0.85·fc'·A1·min(√(A2/A1), 2) (ACI 318M-14 22.8.3.2), kN; the area from
/// the first argument, the root from the second and third.
double CalcuBearing_ACI318(double A1, double A1Root, double A2, double fc, double unused, double phi);
/// Shear strength φ·Vc of a pile-cap section (CRSI Design Handbook 2008, eq. 13-2), kN; a shear
/// span a, Mu in kN·m and Vu in kN; the factor is at least 0.17 and at most 0.83.
double CalcuCapVc_ACI318(double bw, double d, double fc, double a, double Mu, double Vu);

struct CPunchWorkspace;
struct PunchSectRec;
struct PunchBetaBasis;

/// Extents of the body outline along and across the section axes (dSectAngle); 0 without outline.
void GetPunchBodyExtents(const CPunchWorkspace& ws, double* along, double* across);
/// k1 = k(e2/e1), k2 = k(e1/e2) of EC2 Table 6.1 from the body extents (GetPunchBodyExtents); 0.6
/// without an outline. The β and moment stresses below take the workspace's dK1, dK2 where both are
/// set (a workspace whose outline and axes no longer change keeps them), else these.
void GetPunchKFactors_EC2(const CPunchWorkspace& ws, double* k1, double* k2);
/// Factor β of EC2 6.4.3(3) for a check record with moments Mx, My (kN·m) and the punching force
/// VEd (kN): the shear stress with the moment terms k·|M|/(d·W1) over the stress without them, raised
/// to 1.15, 1.4 or 1.5 for position types 1 (interior), 2 (edge), 3 (corner). Returns 0 with β = 1
/// when the stress without moments is zero, else 1. A workspace keeping a face basis (faceBeta) takes its
/// u1, W1, depth and moment flag.
int CalcuPunchBeta_EC2(int posType, const PunchSectRec& rec, const CPunchWorkspace& ws, double* beta, double VEd);
/// What `CalcuPunchBeta_EC2` takes on a later face check from this workspace's control perimeter at 2d.
PunchBetaBasis PunchBetaBasisOf(int posType, const CPunchWorkspace& ws);
/// Shear stress of the moments alone, k1·|Mx|/(d·W1x) + k2·|My|/(d·W1y) (MPa), for a record without
/// punching force; 0 when the record has a force or the moments are not transferred (bPileRaft).
double CalcuPunchMomentStress_EC2(const PunchSectRec& rec, const CPunchWorkspace& ws);
/// 0 unless exactly one side of the critical section is off; then 1 when that side is parallel to the
/// section's x axis, 2 when perpendicular to it, else 0.
int GetFreeEdgeOrientation(const CPunchWorkspace& ws);
inline int GetSectionFreeEdgeDir(const CPunchWorkspace& ws) { return GetFreeEdgeOrientation(ws); }
