#pragma once
// Values and verdicts of the isolated-footing calculation book under the Chinese codes, one function per
// chapter. The Chinese and the English writers print the same rows, so a footing has one verdict in both
// languages.
#include <cstdio>
#include <string>
#include <vector>

class CBaseModel;
class CCalPara;
class CDuji;
struct RunContext;

/// A check ratio R/S below 0.995 fails.
inline bool DujiCheckOk(double rs) { return rs >= 0.995; }
/// Footings of the model not analysed with the plates (null entries skipped).
int CountNonFeaDuji(const CBaseModel& model);
/// Position of the footing in the model's list.
int DujiRptNo(const CBaseModel& model, const CDuji& footing);
/// A stored count held within the record's capacity; a larger one (a damaged record) is named once on the
/// console with the footing and the record.
int DujiRowsCount(const RunContext& run, const CDuji& footing, int stored, int capacity, const wchar_t* what);

// ---- factors recomputed for display ----
/// GB 50007-2011 8.2.9: βhs = (800/h0)^0.25 within [800, 2000]; DBJ50-047-2016 8.2.9 (chongqing): linear
/// from 1.0 at 800 to 0.9 at 2000.
double DujiBetaHs(double h0, bool chongqing);
/// DBJ50-047-2016 8.2.9: λ = Dist/h0 held within [1, 2.5].
double DujiShearLambda(double dist, double h0);
/// GB 50010-2010 6.3.1 βc: 1.0 up to C50, 0.8 from C80, linear between.
double DujiBetaC(int grade);
/// GB 50010-2010 6.5.1 βhp of a section of effective depth h0 over the footing cover.
double DujiBetaHp(const CCalPara& para, double h0);

// ---- basic information and loads ----
struct DujiInfo {
  int no = 0, node = 0;
  double area = 0, elev = 0, soilG = 0, selfWeight = 0;
  struct Step {
    int no;
    double S, B, H;
  };
  std::vector<Step> steps;  ///< top step first
  int cover = 0, grade = 0, steelGrade = 0;
  double strength = 0;  ///< fck or fc' (N/mm2) with its decimals; grade is its whole part
  double fy = 0, importance = 0;
  double gammaDSteel = 0;  ///< civil-defence rebar factor
  bool highGrade = false;  ///< concrete above C55 (civil-defence 1.40 / 1.12)
};
DujiInfo DujiInfoOf(const RunContext& run, const CDuji& footing);

struct DujiLoadRow {
  std::string label;
  std::string title;  ///< the case's title in the English reports
  double N = 0, Mx = 0, My = 0, Qx = 0, Qy = 0;
};
/// The first fourteen load cases in the footing's axes; empty when the model has fewer.
std::vector<DujiLoadRow> DujiLoadRows(const RunContext& run, const CDuji& footing);
struct DujiFsbRow {
  double N = 0, Mx = 0, My = 0;
};
/// Reactions of the five waterproof-slab cases; empty when their |N| add up to less than 1 kN.
std::vector<DujiFsbRow> DujiFsbRows(const RunContext& run, const CDuji& footing);

// ---- bending ----
struct DujiSectRow {
  int no = 0, step = 0, comb = 0;
  bool top = false;
  std::string dir;
  double b = 0, b0 = 0, h0 = 0, M = 0, As = 0, Rs = 0, AsMin = 0, RsMin = 0;  ///< ratios in %
  double AsPerM = 0;  ///< As' per metre as stored
  bool x = true;      ///< a section of the x list
};
/// x sections, then y sections (numbered on); fea: Rs,min over the pile-cap cover.
std::vector<DujiSectRow> DujiSectRows(const RunContext& run, const CDuji& footing, bool fea);
struct DujiRebarRow {
  int section = 0;  ///< printed section number
  double As = 0, Rs = 0, Rs1 = 0;  ///< ratios in %
  bool over = false;
  double area = 0;  ///< reference section area (mm²)
};
/// x and y bottom bars; fea: x bottom, x top, y bottom, y top.
std::vector<DujiRebarRow> DujiRebarRows(const RunContext& run, const CDuji& footing, bool fea);
struct DujiMomentRow {
  int comb = 0;
  double m[4] = {};  ///< Mx(+), My(+), Mx(-), My(-)
};
std::vector<DujiMomentRow> DujiMomentRows(const RunContext& run, const CDuji& footing);

// ---- punching, shear, local compression ----
struct DujiPunchRow {
  int no = 0, step = 0, comb = 0;
  std::string dir;
  double Fl = 0, bhp = 0, ft = 0, am = 0, h0 = 0, at = 0, ab = 0, rs = 0;
};
/// The punching count of the record (-1 rigid angle, 0 column-on-slab punching) and its sides.
int DujiPunchRows(const RunContext& run, const CDuji& footing, std::vector<DujiPunchRow>& rows);
struct DujiBodyPunchRow {
  std::string label;
  int comb = 0;
  double Fl = 0, MunbX = 0, MunbY = 0, um = 0, h0 = 0, alphaX = 0, alphaY = 0, cabX = 0, cabY = 0, Isx = 0, Isy = 0,
         betaS = 0, beta0 = 0, bhp = 0, ft = 0, rs = 0;
};
/// Punching bodies of the model on the footing run on the spot (GB 50007-2011 8.4.7): single columns
/// (on this footing as first or second bearer), then walls and column-wall groups (first bearer).
void DujiBodyPunchRows(const RunContext& run, const CDuji& footing, std::vector<DujiBodyPunchRow>& columns,
                       std::vector<DujiBodyPunchRow>& walls);

struct DujiShearCondition {
  double b = 0, bc = 0, h0 = 0, dist[2] = {};
  bool wide = false;      ///< b > bc + 2·h0
  bool far[2] = {};       ///< Dist > h0 (x+, x- or y+, y-)
};
struct DujiShearRow {
  int no = 0, step = 0, comb = 0;
  std::string dir;
  double Vs = 0, bhs = 0, lambda = 0, A0 = 0, h0 = 0, ft = 0, distH0 = 0, rs = 0;
  /// 0 checked; 1 not required, every section of its step stands more than h0 from the footing edge
  /// (Dist/h0 > 1.0); 2 not required, no net reaction beyond the section (Vs 0)
  int skip = 0;
};
/// The line that says why a footing shear row is not required.
std::string DujiShearNotRequiredNote(const DujiShearRow& r, bool en);
/// DujiShearRow::skip of the footing's stored shear record k (0 when it was checked).
int DujiShearSkip(const RunContext& run, const CDuji& footing, int k);
struct DujiShear {
  bool conditions = false;  ///< the footing has a definition
  DujiShearCondition cond[2];
  bool squareLines = false;  ///< the square-footing switch is off
  double bx = 0, by = 0;
  bool table = true;         ///< false for a square footing not checked
  bool chongqing = false;
  std::vector<DujiShearRow> rows;
};
DujiShear DujiShearOf(const RunContext& run, const CDuji& footing);

struct DujiCompressRow {
  int comb = 0;
  double Fl = 0, betaC = 0, betaL = 0, fc = 0, Aln = 0, Ab = 0, Al = 0, rs = 0;
  int verdict = 0;  ///< 0 fails, 1 indirect bars, 2 plain concrete suffices
};
/// False when the footing has no local-compression check.
bool DujiCompressRowOf(const RunContext& run, const CDuji& footing, DujiCompressRow& row);

// ---- bearing ----
struct DujiBearingRow {
  std::string label;  ///< "(%3d)", "E(%3d)"
  double avg = 0, max = 0, min = 0, cap = 0;
  bool okAvg = false, okMax = false;
  std::string zero;   ///< A0/A cell
  bool overturns = false;  ///< the load's resultant outside the base: no pressure, the bearing fails
  bool seismic = false;    ///< a seismic row against faE: pk,avg <= faE and pk,max <= 1.2 faE
};
/// pk,max or pk,min of a row in width: "—" where the footing overturns (no pressure holds the load).
std::string DujiPressCell(const DujiBearingRow& row, double value, int width);
/// The note under a bearing table that holds an overturning row (nothing when none does).
void WriteDujiOverturnNote(FILE* f, bool any, bool en);
/// The note under a bearing table whose seismic rows stand against faE beside rows against fak (nothing when
/// it holds none).
void WriteDujiSeismicBearingNote(FILE* f, const std::vector<DujiBearingRow>& rows, bool en);
/// The line of a settlement chapter whose footing overturns under the quasi-permanent combination (e > b/2):
/// no settlement is computed on a pressure that cannot exist. False, writing nothing, when it does not.
bool WriteDujiSettleOverturns(const RunContext& run, FILE* f, const CDuji& footing, bool en);
template <class Rows>
bool DujiAnyOverturns(const Rows& rows) {
  for (const auto& r : rows)
    if (r.overturns) return true;
  return false;
}
/// Standard non-seismic, then seismic combinations with a result (GB 50007-2011 5.2.1, GB 50011 4.2.4).
std::vector<DujiBearingRow> DujiBearingRows(const RunContext& run, const CDuji& footing);

// ---- EC2 (EN 1992-1-1) ----
/// Sections of the EC2 record, x first; h0 holds d, Rs' and Rs,min are over b0·d (%).
std::vector<DujiSectRow> DujiSectRowsEU(const RunContext& run, const CDuji& footing);
/// x and y bottom bars; fea: x bottom, x top, y bottom, y top. Rs1 = Rs·Aref/(b0·d) of the section with the
/// smallest b0·d among those of the same bars, Rs when there is none (ratios in %).
std::vector<DujiRebarRow> DujiRebarRowsEU(const RunContext& run, const CDuji& footing, bool fea);
/// Standard combinations with a result, each against fak alone; a number outside the model's combinations is
/// left out. Where the run holds no standard seismic combination, the basic seismic ones with the weight
/// follow against faE (DujiSeismicBearingRows).
std::vector<DujiBearingRow> DujiBearingRowsEU(const RunContext& run, const CDuji& footing);

// ---- ACI 318M-14 ----
/// Sections of the ACI record, x first; h0 holds d, As' and As,min over b0 in single precision.
std::vector<DujiSectRow> DujiSectRowsUS(const RunContext& run, const CDuji& footing);
struct DujiBandRow {
  bool x = true, top = false;
  int band = 0;  ///< 0 the whole width, 1 under the column, 2 outside it (ACI 318M-14 13.3.3.3)
  double As = 0, b = 0, Rs = 0;  ///< mm²/m, m, %
};
/// Bottom bars of x and y (fea: x bottom, x top, y bottom, y top), each one row or the column band and
/// the rest when the stored area outside the band is not below 1e-10.
std::vector<DujiBandRow> DujiBandRowsUS(const RunContext& run, const CDuji& footing, bool fea);
/// Standard combinations with a result; wind or earthquake alone without live load against ξa·fak.
std::vector<DujiBearingRow> DujiBearingRowsUS(const RunContext& run, const CDuji& footing);

// ---- beam-type footings ----
/// Plate-beam junction shear of the Chinese-code record, βhs by GB 50007-2011 8.2.9.
std::vector<DujiShearRow> DujiLiangShearRows(const RunContext& run, const CDuji& footing);
/// fck or fc' of the footing concrete (N/mm²) with its decimals.
double DujiFck(const CCalPara& para);
/// EN 1992-1-1 6.2.2(1): k = 1 + √(200/d), at most 2.
double DujiEcK(double d);
/// EN 1992-1-1 9.2.1.1: ρmin = 0.078·fck^(2/3)/fyk, not below 0.0013.
double DujiEcRhoMin(const RunContext& run);
struct DujiEcShearRow {
  int no = 0, step = 0, comb = 0;
  std::string dir;
  double VEd = 0, B = 0, d = 0, k = 0, rho1 = 0, rs = 0;
};
/// Plate-beam junction shear of the EC2 record (EN 1992-1-1 6.2.2(1)): ρ1 the step's ratio across the
/// section, not below ρmin.
std::vector<DujiEcShearRow> DujiLiangShearRowsEU(const RunContext& run, const CDuji& footing);
