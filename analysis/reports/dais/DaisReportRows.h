#pragma once
// Values and verdicts of the pile-cap calculation book under the Chinese codes, one function per chapter.
// The Chinese and the English writers print the same rows, so a cap has one verdict in both languages.
#include <string>
#include <vector>

class CBaseModel;
class CCalPara;
class CDais;
struct RunContext;

/// Every pile of the cap is a pile of the model with a definition (a cap read from a damaged model may
/// name others; its pile values are then left out).
bool DaisPilesInModel(const CBaseModel& model, const CDais& cap);

/// A check ratio R/S below 0.995 fails.
inline bool DaisCheckOk(double rs) { return rs >= 0.995; }

/// GB 50010-2010 6.5.1 / JGJ 94-2008 5.9.7: βhp of a cap whose bars lie cover + 10 above its base.
double DaisBetaHp(const CCalPara& para, double h0);
/// λ = span / h0 held within [0.25, upper] (1.0 punching, 3.0 shear).
double DaisSpanRatio(double span, double h0, double upper);

// ---- loads by case (cap axes) ----
struct DaisLoadRow {
  std::string label;
  std::string title;  ///< the case's title in the English reports  ///< the case's name
  double N = 0, Mx = 0, My = 0, Qx = 0, Qy = 0;
};
/// The first fourteen load cases turned into the cap's axes; empty when the model has fewer.
std::vector<DaisLoadRow> DaisLoadRows(const RunContext& run, const CDais& cap);
/// Slab reactions of the five slab cases (dead, live, low and high water, civil defence); empty when
/// their |N| add up to less than 1 kN.
struct DaisFsbRow {
  double N = 0, Mx = 0, My = 0;
};
std::vector<DaisFsbRow> DaisFsbRows(const RunContext& run, const CDais& cap);

// ---- bending ----
/// 0 rectangular, 1 equilateral, 2 isosceles, by the cap's bending sections.
int DaisLayoutClass(const CDais& cap);
struct DaisBendRow {
  int type = 0, face = 0;
  double theta = 0, b = 0, b0 = 0, h0 = 0, M = 0;
  int comb = 0;
  double As = 0, Rs = 0, AsMin = 0, RsMin = 0;  ///< rigid: areas over b0; FEA: per metre; ratios in %
};
std::vector<DaisBendRow> DaisBendRows(const RunContext& run, const CDais& cap, bool fea);
struct DaisBarRow {
  int dir = 0;  ///< 0 x, 1 y, 2 x top, 3 y top
  int section = 0;
  double As = 0, Rs = 0, Rs1 = 0;  ///< ratios in %
  bool over = false;
};
std::vector<DaisBarRow> DaisBarRows(const RunContext& run, const CDais& cap, bool fea);
struct DaisMomentRow {
  int comb = 0;
  double m[4] = {};  ///< Mx(+), My(+), Mx(-), My(-)
};
std::vector<DaisMomentRow> DaisMomentRows(const RunContext& run, const CDais& cap);

// ---- punching and shear ----
/// kDaisPunchInCone: a rectangular cap whose design formed no column body, every pile standing within the cone
/// (with those within λ·h0 of its loaded edge), and no punching body of the model on it: nothing to check.
enum DaisColumnPunchState { kDaisPunchRows, kDaisPunchNoMode, kDaisPunchRecalc, kDaisPunchInCone };
struct DaisColPunchRow {
  int kind = 0;  ///< 0 step, 1 column, 2 wall, 3 group
  int index = 0;
  int comb = 0;
  double Fl = 0, bx = 0, by = 0, b = 0, h = 0, ax = 0, ay = 0, bhp = 0, ft = 0, h0 = 0, F = 0, sumQ = 0, lx = 0, ly = 0,
         rs = 0;
  bool required = true;  ///< false: the piles counted within the cone carry the whole load (Fl 0), no ratio
};
/// The line that says why a row's check is not required: the piles the critical punching span ratio
/// "临界冲跨比[λ]" counts within the cone carry its load.
std::string DaisPunchNotRequiredNote(const CCalPara& para, const std::string& name, const DaisColPunchRow& r, bool en);
struct DaisRecalcRow {
  int kind = 0;  ///< 0 column, 2 wall, other group; for piles the pile number
  int index = 0;
  int comb = 0;
  double Fl = 0, bhp = 0, beta0 = 0, um = 0, ft = 0, h0 = 0, bp = 0, rs = 0;
  bool required = true;  ///< false: the body presses on the cap under no basic combination, no ratio
};
/// A punching body whose governing record carries no force (Fl ≤ 0, ratio left at 50): nothing checked.
inline bool DaisBodyNotRequired(double Fl, double rs) { return Fl <= 1e-6 && rs >= 49.995; }
/// The line that says why a punching body's row is not required; force names the printed force
/// ("Nl", "Fl", "VEd").
std::string DaisBodyNotRequiredNote(const std::string& name, bool pile, const char* force, bool en);
struct DaisColumnPunch {
  int state = kDaisPunchRows;
  double h0 = 0;  ///< kDaisPunchInCone: the column body's effective depth (mm)
  std::vector<DaisColPunchRow> rows;
  bool recalcAfter = false;  ///< FEA cap with the step record only
  std::vector<DaisRecalcRow> recalc;
};
DaisColumnPunch DaisColumnPunchRows(const RunContext& run, const CDais& cap);
/// The line that says why a cap in kDaisPunchInCone has no column punching row.
std::string DaisPunchInConeNote(const CCalPara& para, double h0, bool en);
/// Punching bodies of the model on the cap run on the spot (piles when piles is set).
std::vector<DaisRecalcRow> DaisRecalcPunchRows(const RunContext& run, const CDais& cap, bool piles, bool* anyBody = nullptr);

struct DaisCornerRow {
  int pile = 0, comb = 0;
  double Nl = 0, a1x = 0, a1y = 0, c1 = 0, c2 = 0, A1x = 0, A1y = 0, b1x = 0, b1y = 0, bhp = 0, ft = 0, h0 = 0, l1x = 0,
         l1y = 0, rs = 0;
};
struct DaisTriRow {
  int pile = 0, comb = 0;
  double Nl = 0, a = 0, c = 0, beta = 0, theta = 0, bhp = 0, ft = 0, h0 = 0, lambda = 0, rs = 0;
};
struct DaisCornerPunch {
  bool slope = false;
  std::vector<DaisCornerRow> multi;
  std::vector<DaisTriRow> bottom, top;
  bool recalc = false;     ///< no stored record: the pile bodies were run
  bool anyBody = false;    ///< a pile body bears on the cap
  std::vector<DaisRecalcRow> piles;
};
DaisCornerPunch DaisCornerPunchRows(const RunContext& run, const CDais& cap);

struct DaisShearRow {
  int no = 0, type = 0;
  double theta = 0;
  int comb = 0;
  double V = 0, bhs = 0, alpha = 0, ft = 0, b0 = 0, h0 = 0, lambda = 0, rs = 0;
  bool required = true;  ///< false: nothing crosses the section (V 0), no ratio
};
/// The line that says why a shear row is not required: no pile beyond a face section that counts (its
/// centre at least 0.25*h0 from the section), or no plate shear across a strip.
std::string DaisShearNotRequiredNote(const DaisShearRow& r, bool en);
/// False when the shear is not checked (no record, or one body carrying every pile of an FEA cap).
bool DaisShearRows(const RunContext& run, const CDais& cap, std::vector<DaisShearRow>& rows);

// ---- local compression, bearing, piles ----
struct DaisCompressRow {
  std::string member;
  int comb = 0;
  double Nl = 0, bc = 0, bl = 0, fc = 0, Aln = 0, Ab = 0, Al = 0, rs = 0;
  int verdict = 0;  ///< 0 fails, 1 indirect bars, 2 plain concrete suffices
};
std::vector<DaisCompressRow> DaisCompressRows(const RunContext& run, const CDais& cap);
/// A local-compression row whose member presses on the cap under no basic combination (Nl ≤ 0): nothing
/// checked, not required.
inline bool DaisCompressNotRequired(double Nl, double rs) { return Nl <= 1e-6 && rs >= 49.995; }
/// The line that says why such a row is not required.
std::string DaisCompressNotRequiredNote(const std::string& member, bool en);

struct DaisPileCapRow {
  std::string label;  ///< "(%3d)", "W(%3d)", "E(%3d)"
  int comb = 0;
  double avg = 0, max = 0, min = 0, R = 0;
  double maxR = -1;  ///< the own R of the governing pile of a cap whose piles differ in capacity; -1 else
  bool okAvg = false, okMax = false;
};
/// The R column of a row: R, or "R(avg)/R(max)" where the cap's piles differ in capacity.
std::string DaisPileCapR(const DaisPileCapRow& r);
/// JGJ 94-2008 5.2.1 (γ0 on the non-seismic rows, the 1.0 R option) or, guangdong, DBJ15-92-2013 13.1.8.
std::vector<DaisPileCapRow> DaisPileCapRows(const RunContext& run, const CDais& cap, bool guangdong);


// ---- centroid check (JGJ 94-2008 3.3.3) ----
struct DaisCenterRow {
  int no = 0;
  bool hasPiles = false, hasLoad = false;
  double pileX = 0, pileY = 0, reaction = 0, loadX = 0, loadY = 0, load = 0, ec = 0;
};
/// One row per cap under the model's only quasi-permanent combination; false when it has none or several.
bool DaisCenterRows(const RunContext& run, std::vector<DaisCenterRow>& rows);

// ---- two-pile caps (the cap as a beam on two piles) ----
struct DaisTwoPileBeam {
  double Ln = 0, L0 = 0, h = 0, ratio = 0;  ///< mm; L0 / h
  int method = 0;                           ///< iTwoPileDaisMethod
  bool general = false;                     ///< ordinary flexural member (else GB 50010 Appendix G)
  bool stirrups = false;                    ///< bars and stirrups (else distributed web bars)
  bool uniform = false;                     ///< designed for a uniform load (calculation type 6)
  int shearForm = 0;                        ///< 0 JGJ 94 5.9.14, 1 Appendix G with stirrups, 2 with web bars
  double s = 0, ft = 0, fyv = 0;
};
DaisTwoPileBeam DaisTwoPileBeamOf(const RunContext& run, const CDais& cap);
struct DaisTwoPileRow {
  double theta = 0, b = 0, h0 = 0, h = 0, M = 0, V = 0, Vmax = 0, lambda = 0;
  int combM = 0, combV = 0;
  double Ascal = 0, Rsmin = 0, Asmin = 0, As = 0, Rs = 0;        ///< ratios in %
  double Asvcal = 0, Rsvmin = 0, Asvmin = 0, Asv = 0, Rsv = 0;
  double Ashcal = 0, Rshmin = 0, Ashmin = 0, Ash = 0, Rsh = 0;
};
std::vector<DaisTwoPileRow> DaisTwoPileRows(const RunContext& run, const CDais& cap);
struct DaisTwoPileShearRow {
  double theta = 0;
  int comb = 0;
  double V = 0, lambda = 0, b = 0, h0 = 0, L0h = 0, rs = 0;
};
std::vector<DaisTwoPileShearRow> DaisTwoPileShearRows(const RunContext& run, const CDais& cap);
struct DaisTwoPileForceRow {
  int comb = 0;
  double M = 0, V = 0;
};
std::vector<DaisTwoPileForceRow> DaisTwoPileForceRows(const RunContext& run, const CDais& cap);
