#pragma once
// Critical sections of isolated footings and the design steps under the Chinese codes.
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiPress.h"

#include <vector>

class CBaseModel;
struct CCombKindLists;
class CDuji;
class CFsbModel;
struct RunContext;
class CDujiDef;
class FeaCutLine;
struct PunchInput;
struct SoilState;

/// Bending section of one side: load polygon beyond the cut (local axes, mm), widths and h0.
struct DujiBendSect {
  int nStep = 0;      ///< section number; -1 a plate-element record
  int nSide = 0;      ///< 0 +x, 1 −x, 2 +y, 3 −y
  int nElem = -1;
  double ptPoly[4][2] = {};
  double dWidth = 0;  ///< base width along the cut
  double dBEq = 0;    ///< equivalent width
  double dH0 = 0;
  double dArea = 0;   ///< gross area of the section (every step's, a sloped step's trapezoid), mm²
  FeaCutLine* pCutLine = nullptr;  ///< owned by the design driver (ordinary footings, Chinese codes)
};

/// Deletes the cut lines of bending sections and clears the pointers.
void FreeDujiCutLines(DujiBendSect* sects, int count);

/// Base outside the 45° punching cone on one side.
struct DujiPunchSect {
  int nStep = 0;
  int nSide = 0;
  int nPts = 0;
  double ptPoly[10][2] = {};
  double dAt = 0, dAb = 0, dH0 = 0;
};

/// One-way shear strip beyond an upper face.
struct DujiShearSect {
  int nStep = 0;
  int nSide = 0;
  double ptPoly[4][2] = {};
  double dArea = 0;  ///< net section area A0, mm²
  double dBEq = 0;
  double dH0 = 0;
  double dArm = 0;   ///< strip depth, mm
};

/// Loaded, distribution and net loaded areas of the column on the footing top, mm².
struct DujiLocalCompArea {
  double dAl = 0, dAb = 0, dAln = 0;
};

/// Punching body of a footing under Eurocode 2 or ACI 318M-14: mode 0 the columns through all steps,
/// 1 the step nStep − 1 … on the steps below it (loaded area: step nStep), 2 and 3 the same at the face.
struct DujiPunchMember {
  int nMode = 0;
  int nStep = 0;  ///< steps under the loaded area
};

/// One critical section of a footing punching check.
struct DujiPunchResult {
  int nComb = -1;
  double dRatio = 50.0;
  double dV = 0.0;             ///< punching force less the reaction inside, kN
  double dM1 = 0.0, dM2 = 0.0; ///< moments about local x and y, kN·m
  double dU = 0.0;             ///< perimeter length, mm
  double dD = 0.0;             ///< effective depth, mm
  double dA = 0.0;             ///< control distance (EC2), mm
  double dBeta = 1.0;
  double dArea = 0.0;          ///< area inside the perimeter, mm²
  double dB1 = 0.0, dB2 = 0.0; ///< extents of the perimeter along x and y, mm
  double dC1 = 0.0, dC2 = 0.0; ///< extents of the loaded area, mm
  double dJcx = 0.0, dJcy = 0.0, dCabX = 0.0, dCabY = 0.0;
};

/// EC2 punching of a footing for one combination (EN 1992-1-1 6.4.4, 6.4.5(3)); 0 when the member has no
/// loaded area or depth.
int CalcuDujiPunch_EC2(const PunchInput& ctx, const CDuji& d, const DujiPunchMember& m, int comb,
                       const DujiBaseCell* cells, int nCell, DujiPunchResult& out);
/// ACI 318M-14 two-way shear of a footing for one combination (22.6.5.2, 8.4.4.2.3).
int CalcuDujiPunch_ACI(const PunchInput& ctx, const CDuji& d, const DujiPunchMember& m, int comb,
                       const DujiBaseCell* cells, int nCell, DujiPunchResult& out);

/// Tension steel of a rectangular section b0 × (d + a) under M (EN 1992-1-1, member library); As over b0
/// (mm²), the ratio Rs = max(ρL, the minimum ratio) and a spare output.
void CalcuSectAs_EC2(const CBaseModel& model, double* As, double* spare, double* Rs, double M, float fck, float fyk, double b0, double d,
                     double a);
/// ACI 318M-14 rectangular section, φ 0.9: As' over b0 (mm²); 999999 when the section cannot carry M.
/// A section of a footing analysed on plates (nStep −1) under one combination: M the moment per metre of
/// the footing's plates on the section's side (bottom sides positive, top sides negative, 0 of the wrong
/// sign); for a basic combination the section's own plate designed at the footing's angle by the edition's
/// plate routine (CFeaPlate::CalcuReinforceOfBase): md its moment per metre, as its steel (mm²/m). The
/// combination's result takes them: its largest (bottom) or smallest (top) moment and its steel of the
/// section's direction and face.
struct DujiFeaSectDesign {
  double M = 0.0, md = 0.0, as = 0.0;
  bool top = false;
};
DujiFeaSectDesign DesignDujiFeaSect(const DujiCombPass& pass, const CDuji& d, const DujiBendSect& s, bool basic,
                                    CDujiResult& res);
void CalcuSectAs_ACI(double* As, double M, float fc, float fy, double b0, double d);
/// ACI 318M-14 9.6.1.2, 9.6.1.3: Rs,min1 (4/3 of the required ratio when below Rmin) and returns Rmin.
double CalcuRsMin1_ACI(double* rsMin1, float fc, float fy, double As, double b0, double d);
/// EN 1992-1-1 9.2.1.1 minimum ratio max(0.26·fctm/fyk, 0.0013), fctm = 0.30·fck^(2/3).
double DujiMinRatio_EC2(double fck, double fyk);
/// The minimum ratio of a footing's bending section under EC2 (on b0·d): 9.2.1.1(1), not below the
/// parameter's.
double DujiBendMinRatio_EC2(const CBaseModel& model);

/// The number (from 1) of the first footing whose EC2 or ACI design filled none of its bending sections
/// although the model has basic combinations; 0 when every footing holds its design (and under GB).
int DujiWithoutBendingDesign(const CBaseModel& model);
/// Base pressures of every footing under each load case (linear rigid base, or the plates' values).
void CalcuAllDujiCasePress(const CBaseModel& model, const CFsbModel* fsb, DujiBaseCell* cells);
/// Design of every isolated footing under Eurocode 2 and under ACI 318M-14.
void DesignAllDujiEU(const RunContext& run);
void DesignAllDujiUS(const RunContext& run);

/// Room of the design buffers.
constexpr int kDujiSectBuffer = 20;

/// The cells of one grid under a section polygon, in grid order; they hold for every combination. For a
/// bending section the part of each cut cell inside (mm²) and that part's centroid; for a punching or
/// shear polygon the cells whose centre lies inside (in, gx, gy empty).
struct DujiSectCells {
  std::vector<int> cell;
  std::vector<double> in, gx, gy;
  std::vector<double> lever;  ///< bending: each part's lever arm about the cut, m, where worked out once
};
/// The cells under each bending, punching and shear section of one footing, by section index.
struct DujiGridSects {
  std::vector<DujiSectCells> bend, punch, shear;
};
/// What a footing's design step reads for one combination: the run, the combination, the footing's base
/// cells (with the combination's pressures once CalcuCombPress has set them), the cells under each
/// section (null: found again from the cells) and the cells' pressures kept for the combination (null:
/// the cells' own).
struct DujiCombPass {
  const RunContext& run;
  int comb;
  DujiBaseCell* cells;
  int nCell;
  const DujiGridSects* under = nullptr;
  const double* press = nullptr;
};
DujiSectCells DujiCellsUnderBendSect(const DujiBaseCell* cells, int nCell, const DujiBendSect& sect);
DujiSectCells DujiCellsUnderPoly(const DujiBaseCell* cells, int nCell, const double (*poly)[2], int n);
DujiGridSects MakeDujiGridSects(const DujiBaseCell* cells, int nCell, const DujiBendSect* bend, int nBend,
                                const DujiPunchSect* punch, int nPunch, const DujiShearSect* shear, int nShear);

/// Moment of the cell pressures beyond a bending section about its cut, kN·m, not negative.
double CalcuSectMomentByPress(const DujiBaseCell* cells, int nCell, const DujiBendSect& sect);
double CalcuSectMomentByPress(const DujiBaseCell* cells, const DujiBendSect& sect, const DujiSectCells& under);
/// Net base reaction over a polygon of n points (local axes), kN, not negative: the cell pressures less
/// the dead, self-weight and soil loads of the plates under the cells times the dead-load factor; press,
/// when given, the cells' pressures by cell.
double CalcuPunchNetReact(const DujiCombPass& pass, const double (*poly)[2], int n);
double CalcuPunchNetReact(const DujiCombPass& pass, const double (*poly)[2], int n, const DujiSectCells& under);

/// Design of every isolated footing under the Chinese codes: base pressures by case and combination,
/// bending demand, punching, shear and local compression, and p0 for the settlement.
void DesignAllDujiGB(const RunContext& run);
/// One line on the command line for each footing that overturns (CDujiResult::Overturns) under some
/// combination, with the columns and walls it was to carry.
void ReportOverturnedDuji(const CBaseModel& model);
/// Additional pressure p0 of every footing from the quasi-permanent combination (0, with one message,
/// when the model has none).
void CalcuAllDujiP0(CBaseModel& model, int quasiComb, const SoilState& soil);

/// One row of a footing's seismic bearing check: the combination, its base pressures (kPa) and zero-pressure
/// share, and whether its resultant falls outside the base.
struct DujiSeismicBearingRow {
  int comb = -1;
  double avg = 0, max = 0, min = 0, zero = 0;
  bool overturns = false;
};
/// The seismic rows of a footing's bearing check (GB 50011-2010 4.2.3-4.2.4 against faE): the standard seismic
/// combinations with their results where the run's lists hold any; else the basic seismic combinations
/// (Eurocode's seismic design situation, 1.0G + ψ2·Q ± 1.0E, stands among them only) with the self weight,
/// cover and uplift on the rigid base (a footing on its plates: the rigid base under the plates' resultant, whose
/// pressures hold the weight). None without kept loads.
std::vector<DujiSeismicBearingRow> DujiSeismicBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                           const CDuji& d);
/// True when the footing overturns (CDujiResult::Overturns) under every basic combination with a result: it is
/// neither designed nor checked for bending, punching, shear or local compression.
bool DujiOverturnsUnderEveryBasicComb(const CCombKindLists& combs, const CDuji& d);
