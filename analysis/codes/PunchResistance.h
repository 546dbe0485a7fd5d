#pragma once
// Punching and local-compression resistances of EN 1992-1-1 (EC2), ACI 318M-14 and GB 50010-2010 that
// the punching and local-compression members share. Lengths mm, areas mm², stresses N/mm², forces kN.

/// Longitudinal ratio taken for punching: the minimum of EC2 9.2.1.1, max(0.26·fctm/fyk, 0.0013) with
/// fctm = 0.30·fck^(2/3); fyk ≤ 0 counts as 235.
double CalcuPunchRhoL_EC2(double fck, double fyk);
/// Punching resistance at the control perimeter (EC2 6.4.4(1)): the larger of
/// 0.12·k·(100·ρl·fck)^(1/3) and 0.035·k^1.5·fck^0.5, k = 1 + √(200/d) ≤ 2, times the factor f.
double CalcuPunchVRdc_EC2(double fck, double rhoL, double d, double f);
/// Resistance at the loaded face (EC2 6.4.5(3)): 0.5·ν·fcd, ν = 0.6·(1 − fck/250), fcd = αcc·fck/1.5.
double CalcuPunchVRdMax_EC2(double fck, double alphaCC);
/// Raise 2d/a of a perimeter rebuilt through piles at a < 2d, a the largest of dirA[1..4] taken between
/// 0.5d and 2d (a direction without limit keeps 2d): between 1 and 4.
double CalcuPunchPileRaftFactor_EC2(const double dirA[5], double d);

/// Moment-transfer factors γf1, γf2 (ACI 318M-14 Table 8.4.4.2.3) for position 1 interior, 2 edge, 3 corner,
/// the off edge's orientation (0 none, 1 along the section x axis, 2 across it), the direct shear
/// stress vuv and φ·vc; the inputs hold γf of 8.4.2.3.2, raised to 1.0 or by 1.25 (to 1.0 at most) where
/// the table allows, else kept.
void AdjustPunchGammaF_ACI318(int pos, int freeEdge, double vuv, double phiVc, double* gf1, double* gf2);

/// Local compression of GB 50010-2010 6.6.1 on the gross area: 1.35·βc·βl·fc·Al·k, kN.
double CalcuLocalCompress_GB50010(double betaC, double betaL, double fc, double Al, double k);
