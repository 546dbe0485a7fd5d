#pragma once
// Calls of the member-design library shared by the foundation-beam design steps.

class CDiliangDef;

/// Bending section of a foundation beam (mm): the web b × h and its flange, on the top under the
/// definition's raft flag, else on the bottom (thickness the mean of the root and edge depths).
struct DiliangBendSection {
  float b = 0, h = 0, topB = 0, topT = 0, botB = 0, botT = 0;
};
DiliangBendSection DiliangWebSection(const CDiliangDef& def);

/// Inputs of the GB 50010-2010 bending design (mm, N/mm², kN·m).
struct GbBendingIn {
  float b = 0, h = 0, topB = 0, topT = 0, botB = 0, botT = 0, as = 0, length = 0, grade = 0, fy = 0, M = 0;
  int seismicGrade = 5;
  int kind = 0;  ///< 0 non-seismic, 1 seismic, 2 civil defence
};
struct GbBendingOut {
  float h0 = 0, as39 = 0, as40 = 0, comp = 0, ratioGov = 0, as = 0, rho = 0, aux = 0;
};
GbBendingOut CallBeamBending(const GbBendingIn& in);

/// Inputs of the GB 50010-2010 shear and torsion design (mm, N/mm², kN, kN·m).
struct GbShearIn {
  float b = 0, h = 0, as = 0, length = 0, grade = 0, fyv = 0, fy = 0, s = 200, V = 0, T = 0;
  int seismicGrade = 5;
  int kind = 0;
};
struct GbShearOut {
  float gammaRE = 1, check = 0, limit = 0, stress = 0, asv39 = 0, asv38 = 0, tors40 = 0, tors41 = 0, tors42 = 0,
        factor47 = 0;
};
GbShearOut CallShearTorsion(const GbShearIn& in);

/// Area at a raised ratio: as / rho × rhoNew, or rhoNew × refArea when rho is 0 (no steel needed).
float MinRatioArea(double as, double rho, double rhoNew, double refArea);
/// Whether a case (governing value g, moment M) replaces the stored one (G, Mg).
bool BendingGoverns(double G, double Mg, double g, double M);
/// Flange steel per metre for a moment per metre M (kN·m/m), mm²/m (GB 50007-2011 8.2.12); 0 without h0.
double FlangeBendingArea_GB(double M, double fy, double h0);
/// Shear resistance of a flange cantilever per metre, kN/m (GB 50007-2011 8.2.9).
double FlangeShearResistance_GB(double h0, int grade);
/// φVc of a flange per metre, kN/m: 0.75 × 0.17 √fc' d (ACI 318M-14 22.5.5.1), d in mm.
double FlangeShearResistance_ACI(double d, double fc);
/// VRd,c of a flange per metre without shear steel, kN/m (EN 1992-1-1 6.2.2), d in mm, ρl as a fraction.
double FlangeShearResistance_EC2(double d, double rhoL, double fck);
