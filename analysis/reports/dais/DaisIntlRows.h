#pragma once
// Values and verdicts of the pile-cap calculation books under EC2 (EN 1992-1-1) and ACI 318M-14, one
// function per chapter. The Chinese and the English writers print the same rows.
#include <string>
#include <vector>

class CCalPara;
class CDais;
struct RunContext;
class CDaisSectEU;
class CDaisSectUS;
class CDaisSectBase;

const CDaisSectEU* DaisEuSet(const CDais& cap);
const CDaisSectUS* DaisUsSet(const CDais& cap);

/// EC2 6.2.2(1): k = 1 + √(200/d) ≤ 2.
double DaisEc2K(double d);
/// EC2 9.2.1.1: ρmin = max(0.078·fck^(2/3)/fyk, 0.0013) (fck, fyk in N/mm²), and of a concrete grade
/// (fck) and a rebar grade.
double DaisEc2RhoMinOf(double fck, double fyk);
double DaisEc2RhoMin(const CCalPara* para, double fck, int steelGrade);
/// ρ1 of the cap: √(min(ρx, 0.02)·min(ρy, 0.02)) of its governing sections, else ρmin.
double DaisEc2CapRho1(const RunContext& run, const CDais& cap);

// ---- bending (both editions) ----
/// 0 orthogonal, 1 equilateral, 2 isosceles, by the edition's bending list.
int DaisIntlLayoutClass(const RunContext& run, const CDais& cap);
struct DaisIntlBendRow {
  int type = 0, face = 0;
  double theta = 0, b0 = 0, d = 0, M = 0;
  int comb = 0;
  double As = 0, Rs = 0, AsMin = 0, RsMin = 0;  ///< As and As,min in mm² (perMetre: mm²/m); ratios in %
};
std::vector<DaisIntlBendRow> DaisIntlBendRows(const RunContext& run, const CDais& cap, bool perMetre);
struct DaisIntlBarRow {
  int dir = 0;      ///< 0 x, 1 y, 2 x top, 3 y top
  int section = 0;  ///< governing section + 1 (rigid form)
  double As = 0, b = 0, area = 0, Rs = 0, Rs1 = 0, RsMin = 0;  ///< Rs, Rs1, RsMin in %; b in m
  bool over = false;
};
/// Rigid form: the x row (not for... ) and the y row unless equilateral.
std::vector<DaisIntlBarRow> DaisIntlFinalBars(const RunContext& run, const CDais& cap);
/// FEA form: bottom x, bottom y (not equilateral), top x and y where they carry steel.
std::vector<DaisIntlBarRow> DaisIntlFeaBars(const RunContext& run, const CDais& cap);

// ---- EC2 punching and shear ----
struct DaisEuPunchRow {
  std::string label;  ///< "Column", "Step-n", "ZH-n", "Z-n", "W-n", or empty for a combined body
  int comb = 0, formula = 0;
  double V = 0, Mx = 0, My = 0, P = 0, d = 0, beta = 0, k = 0, rho = 0, fck = 0, a = 0, rs = 0;
  double c1 = 0, c2 = 0, a1x = 0, a1y = 0, DP = 0, theta = 0;
  bool required = true;  ///< false: a body on the cap that presses on it under no combination, no ratio
};
/// Stored column punching (direct: column direct shear); records no combination governed are left out.
std::vector<DaisEuPunchRow> DaisEuColumnRows(const RunContext& run, const CDais& cap, bool direct);
/// Punching bodies of the model on the cap run now (control -1: at 2d, 0: at the loaded face).
std::vector<DaisEuPunchRow> DaisEuRecalcRows(const RunContext& run, const CDais& cap, bool piles, double control);
/// Stored corner piles: list 0 four or more piles, 1 triangle bottom, 2 triangle top.
std::vector<DaisEuPunchRow> DaisEuCornerRows(const RunContext& run, const CDais& cap, int list);
std::vector<DaisEuPunchRow> DaisEuPileShearRows(const RunContext& run, const CDais& cap);
struct DaisEuShearRow {
  int no = 0, type = 0, comb = 0;
  double theta = 0, V = 0, B = 0, d = 0, av = 0, beta = 0, k = 0, rho = 0, fck = 0, rs = 0;
};
std::vector<DaisEuShearRow> DaisEuShearRows(const RunContext& run, const CDais& cap);
/// A cap analysed in the finite-element model whose piles all stand under its columns and walls.
bool DaisIntlShearSkipped(const RunContext& run, const CDais& cap);

// ---- local compression, bearing, piles (both editions) ----
struct DaisIntlCompressRow {
  std::string member;
  int comb = 0;
  double Nl = 0, A0 = 0, A1 = 0, A2 = 0, fc = 0, rs = 0;  ///< EC2: Ac0, Ac1, fcd; ACI: Ag, A1, A2, fc'
};
/// Stored records of the edition's set (stored true), else the members on the cap checked now.
std::vector<DaisIntlCompressRow> DaisIntlCompressRows(const RunContext& run, const CDais& cap, bool* stored);
struct DaisIntlSoilRow {
  std::string label;
  double avg = 0, max = 0, min = 0, fak = 0;  ///< fak: the row's limit (faE on a seismic row)
  bool ok = false;
  bool seismic = false;  ///< a seismic row against faE (GB 50011-2010 4.2.4: pk,avg <= faE, pk,max <= 1.2 faE)
};
/// The soil under a composite cap (CDais::GetCompositeSoilPressure): every standard row against fak (pk,max), and
/// where the table holds no standard seismic row the basic seismic rows with the weight against faE.
std::vector<DaisIntlSoilRow> DaisEuSoilRows(const RunContext& run, const CDais& cap);
/// The same under ACI 318M-14's table: pk,max <= fak, a row of one lateral action against ξa·fak, as the
/// footings take it.
std::vector<DaisIntlSoilRow> DaisUsSoilRows(const RunContext& run, const CDais& cap);

// ---- ACI punching and shear ----
struct DaisUsPunchRow {
  std::string label;
  int comb = 0, formula = 0;
  double V = 0, P = 0, d = 0, Ap = 0, fc = 0, Cp = 0, rs = 0, c1 = 0, c2 = 0, a1x = 0, a1y = 0, DP = 0, theta = 0;
  bool required = true;  ///< false: a body on the cap that presses on it under no combination, no ratio
};
std::vector<DaisUsPunchRow> DaisUsColumnRows(const RunContext& run, const CDais& cap);
std::vector<DaisUsPunchRow> DaisUsCornerRows(const RunContext& run, const CDais& cap, int list);
/// Punching bodies of the model on the cap (piles, or the columns and walls) run now at d/2.
std::vector<DaisUsPunchRow> DaisUsRecalcRows(const RunContext& run, const CDais& cap, bool piles);
struct DaisUsShearRow {
  int no = 0, type = 0, comb = 0;
  double theta = 0, w = 0, V = 0, M = 0, B = 0, d = 0, fc = 0, rs = 0;
};
std::vector<DaisUsShearRow> DaisUsShearRows(const RunContext& run, const CDais& cap);
/// A shear row of either edition with nothing across its section (VEd1 0): nothing checked, not required.
inline bool DaisIntlShearNotRequired(double V, double rs) { return V <= 1e-6 && rs >= 49.995; }
/// The line that says why: no pile reaction beyond a face section, or no plate shear across a strip.
std::string DaisIntlShearNotRequiredNote(int no, bool strip, bool en);

// ---- settlement at the cap centre (EC2 and ACI books) ----
struct DaisIntlSettle {
  int state = 0;  ///< 0 no soil data, 1 no single quasi-permanent combination, 2 values
  double total = 0, area = 0, pc = 0, p0 = 0;
};
struct DaisSettleRec;
DaisIntlSettle DaisIntlSettleOf(const RunContext& run, CDais& cap, DaisSettleRec& rec);
