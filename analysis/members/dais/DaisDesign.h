#pragma once
// Work records of the pile-cap design (cap axes, mm, kN) and the design steps under the Chinese codes
// (JGJ 94-2008 5.9, GB 50007-2011 8.5.17-8.5.21, GB 50010-2010 6.6).
#include <span>
#include "geometry/geLine2d.h"
#include "model/ModelArrays.h"

class CBaseModel;
struct RunContext;
class CCalPara;
class CDais;
struct CCombKindLists;
class CFeaPlate;
struct CompressInput;
struct PunchInput;
class CFsbModel;
struct SoilState;

/// One pile of a cap: position in plan and in cap axes, equivalent width, stiffness, reaction R.
struct DaisPileRec {
  int pile = -1;
  double x = 0, y = 0, lx = 0, ly = 0;
  double width = 0;
  double stiff = 0;
  double R = 0;
  int round = 0;     ///< round pile
  double size = 0;   ///< diameter or side, mm
};

/// Bending record of an equilateral (kind 0) or isosceles (kinds 1 and 2) three-pile cap.
struct DaisTriSect {
  int kind = 0;
  double spacing = 0, ratio = 1, c1 = 0, c2 = 0, spread = 0, cut = 0, h0 = 0;
  int fea = 0;
};

/// Corner pile of a three-pile cap: clear distance c from the corner, span a to the loaded area, corner
/// angle theta (rad).
struct DaisTriCorner {
  int pile = -1;
  double c = 0, a = 0, theta = 0, h0 = 0, width = 0;
};

/// Bending section: kind 0 column face, 1 step edge, 2 finite-element section.
struct DaisBendSect {
  int kind = 0;
  int side = -1;
  int plate = -1;
  geLine2d line;
  double chord = 0;  ///< line length inside the first step
  double width = 0;  ///< equivalent width
  double h0 = 0;
};

/// Column (or upper-step) punching body of a rectangular cap.
struct DaisPunchBody {
  int col[10] = {};
  int nCol = 0;
  int wall[10] = {};
  int nWall = 0;
  double a0x = 0, a0y = 0, bc = 0, hc = 0, h0 = 0;
  int inner[10] = {};
  int nInner = 0;
};

/// Corner pile of a cap on four or more piles.
struct DaisCornerPile {
  int pile = -1;
  double a1x = 0, a1y = 0, c1 = 0, c2 = 0, h0 = 0, width = 0;
};

/// Shear section. Chinese codes and EC2: kind 0 column face (EC2 a pile line), 1 step edge, 2 plate strip,
/// 3 two-pile rigid, 4 two-pile from plates, 5 two-pile middle; ACI: 0 at d from a face, 1 through pile
/// centres within d, 4 plate strip, 5 to 7 the two-pile kinds. side -1: loaded by the piles on its right;
/// 0 or 1: x or y shear of a plate or two-pile section. span (faceDist under ACI) enters the code formula.
struct DaisShearSect {
  int kind = 0;
  int side = -1;
  geLine2d line;
  geLine2d face;
  double faceDist = 0;
  double span = 0;
  double width = 0;
  double depth = 0;
  double outArea = 0;
};

/// Beam section of a two-pile cap: kind 0 rigid face, 1 from plates, 3 middle fallback.
struct DaisTwoPileSect {
  int kind = 0;
  int side = -1;
  geLine2d line;
  double width = 0, h0 = 0, as = 0, ln = 0, a = 0;
};

/// Pile that the EC2 direct shear at its face covers: effective depth d at the pile, perimeter u0 of its
/// section.
struct DaisPileFace {
  int pile = -1;
  double d = 0, perimeter = 0;
};

/// Loaded area of a local-compression check: id column i, wall 10000 + i, pile 20000 + i.
struct DaisCompressArea {
  int id = -1;
  double area = 0, spread = 0, netArea = 0;
};

/// Buffer sizes of one design run.
constexpr int kDaisPileBuffer = 1000;
constexpr int kDaisBendBuffer = 100;
constexpr int kDaisTwoPileBuffer = 10;
constexpr int kDaisPunchBuffer = 100;
constexpr int kDaisCornerBuffer = 200;
constexpr int kDaisShearBuffer = 1000;
constexpr int kDaisCompressBuffer = 1000;
constexpr int kDaisPileFaceBuffer = 100;
/// Three-pile corner buffers of the EC2 and ACI design.
constexpr int kDaisTriBufferIntl = 10;
/// Punching bodies of one cap (a definition has at most two steps).
constexpr int kDaisPunchMembers = 10;

constexpr int kDaisTriBuffer = 30;
/// Length difference below which two sides of a three-pile cap count as equal, mm.
constexpr double kDaisTriEqualSize = 10.0;

/// Pile of the buffer nearest to the cap corner K (the first of equal ones) and its test point Q farthest
/// from K with its number q: the square corners (+,+), (−,+), (−,−), (+,−) of side width, or the side
/// midpoints (top, left, bottom, right); returns the pile's buffer index.
int FindDaisCornerPile(std::span<const DaisPileRec> piles, const gePoint2d& K, bool midpoints, gePoint2d& Q, int& q);
/// Moment of a three-pile cap by JGJ 94-2008 5.9.2 from the largest reaction (kN·m).
double CalcuTriangleDaisMoment(std::span<const DaisPileRec> piles, const DaisTriSect& s);
/// Difference of two directions brought into (−π, π].
double DaisAngleDiff(double a, double b);

/// Nine doubles of the rigid-cap matrix, 100000 per pile, coordinates in m, 50 on the rotations.
void BuildRigidCapMatrix(std::span<const DaisPileRec> piles, double mat[9]);
/// Bar centroid above the cap base: the pile caps' cover + 10 mm.
double DaisBarCentroid(const CBaseModel& model);
/// Signed distance (mm) of a point from a line, negative to its right.
double DaisSignedDist(const geLine2d& line, double x, double y);
/// Face k of the rectangle P0..P3 with its outer side on the right: 0 right P3-P0, 1 top P0-P1, 2 left
/// P1-P2, 3 bottom P2-P3.
geLine2d DaisRectFace(const double rect[8], int k);
/// Smallest clear distance from a line to a pile on its right side or on it (mm), 0 without one.
double GetNearestPileClearance(const geLine2d& line, std::span<const DaisPileRec> piles);
/// Moment of the reactions on the section's right side about its line (kN·m).
double CalcuDaisSecMoment(std::span<const DaisPileRec> piles, const DaisBendSect& s);
/// Moment and sum of the reactions on the right side of a shear section.
void CalcuDaisSecShear(std::span<const DaisPileRec> piles, const DaisShearSect& s, double& m, double& v);
/// Moment of the reactions on the section's side about its face line (kN·m).
double CalcuDaisSecMomentEx(std::span<const DaisPileRec> piles, const DaisShearSect& s);
/// Plate moment of a cap analysed by plates at a section of face code 0 (x bottom), 1 (y bottom), 2 (x top)
/// or 3 (y top) in the cap axes: the record's plate alone when asked, else the extreme over the cap's
/// plates; a value of the wrong sign gives 0 (kN·m/m).
double CalcuDaisFeaSecMoment(const CBaseModel& model, const CDais& cap, int comb, const DaisBendSect& s, int usePlate);
struct DaisPlateMomentTable;
/// While one lives, CalcuDaisFeaSecMoment keeps the moments of each cap's plates at its angle per
/// combination for the cap's other sections: nothing they read (node results, plates, combinations,
/// parameters, the caps' angles and plate lists) may change meanwhile, and one cap's moments are asked by
/// one thread at a time. One inside another does nothing.
class DaisKeptPlateMoments {
 public:
  explicit DaisKeptPlateMoments(const CBaseModel& model);
  DaisKeptPlateMoments(const DaisKeptPlateMoments&) = delete;
  DaisKeptPlateMoments& operator=(const DaisKeptPlateMoments&) = delete;
  ~DaisKeptPlateMoments();

 private:
  DaisPlateMomentTable* m_table = nullptr;
};
/// Required steel (mm²/m) of a plate section's own plate for one combination, designed by the base design
/// of the edition (0 Chinese codes, 1 EC2, 2 ACI) with the plate turned to the cap's angle; face codes 0 to
/// 3 design the plate faces 1, 3, 0, 2. 0 when the section has no plate.
double CalcuDaisFeaSecSteel(const RunContext& run, const CDais& cap, int comb, const DaisBendSect& s, int edition);
/// The cap's plates whose outline, within the length of the line (cap axes), lies on both of its sides.
void GetPlatesCutByLine(const CBaseModel& model, const CDais& cap, const geLine2d& line, CIntArray& plates);
/// Area-weighted mean shears (along and across the cap angle) of the plates a shear section cuts, plates
/// wholly under piles left out; both 0 without plate area.
void CalcuDaisFeaSecShear(const CBaseModel& model, const CDais& cap, int comb, const DaisShearSect& s, double& v1,
                          double& v2);
/// Plan area (mm²) of the cap on the side of a line (cap axes; side code 1 left, else right): the first
/// step split by the line, else the cap's plates whose centre lies on that side; 0 for a cap without plates.
double GetDaisAreaBySide(const CBaseModel& model, const CDais& cap, const geLine2d& line, int side);
/// What a waterproof slab passes to the cap for one combination at a plan angle (rad, the section normal):
/// the largest plate moments (kN·m/m, not below 0) or |shears| (kN/m) and the means over the edge plates.
/// All 0 when the slab is left out of cap design or the combination has no slab term.
void GetDaisFsbCombLoad(const RunContext& run, const CDais& cap, int comb, double angle, double* m1, double* m2,
                        double* e1, double* e2);
void GetDaisFsbCombShear(const RunContext& run, const CDais& cap, int comb, double angle, double* v1, double* v2,
                         double* e1, double* e2);
/// Waterproof-slab terms of a section of width b (mm) whose line is in the cap's axes, taken at the section's
/// normal: max(b·X1/1000, b·E1/1000 + value) with the slab's largest value X1 and edge value E1 (moments or
/// shears, kN·m/m or kN/m); for a plate strip value + b·V1/1000; the value unchanged when the cap carries no
/// slab plates.
double AddDaisFsbSectMoment(const RunContext& run, const CDais& cap, int comb, const geLine2d& line, double b,
                            double M);
double AddDaisFsbSectShear(const RunContext& run, const CDais& cap, int comb, const geLine2d& line, double b, double V,
                           bool strip = false);
/// Three-pile caps: max(M2, M + max(E1, E2)) of the slab moments along the cap's axes.
double AddDaisFsbTriMoment(const RunContext& run, const CDais& cap, int comb, double M);
/// Plate moment of a three-pile section: the cut width (mm) times the largest first plate moment with the
/// cap's axes turned along each side of its pile triangle in turn; 0 for a cap not analysed by plates.
double CalcuDaisTriPlateMoment(const CBaseModel& model, CDais& cap, int comb, std::span<const DaisPileRec> piles,
                               double cut);
/// |Sum of the reactions beyond a shear section| (kN), for a cap analysed by plates less the soil cover,
/// the concrete of the section's thickness and the plates' dead load over the area beyond it (× the dead-load
/// factor). CalcuDaisNetShear counts only piles at least h0 / 4 from the line and takes the thickness of
/// CDais::GetShearSectHeight; the Ex form counts every pile and takes cover + h0 + 10.
double CalcuDaisNetShear(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                         const DaisShearSect& s);
double CalcuDaisNetShearEx(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                           const DaisShearSect& s);
/// As the Ex form with each pile's reaction in its share of ACI 318M-14 13.4.2.5: whole with its centre half its
/// size or more beyond the line, none half its size or more inside, linearly between.
double CalcuDaisNetShearShared(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                               const DaisShearSect& s);
/// Compressive force (kN, 0 when not positive) of the column, wall or pile over a local-compression area.
double GetBearingMemberForce(const CBaseModel& model, std::span<const DaisPileRec> piles, const DaisCompressArea& a,
                             int comb);
/// Every node of the plate lies in the footprint of one of the piles (0.4 × the size of a round pile
/// about its centre, else its outline).
bool DaisPlateUnderPiles(const CBaseModel& model, const CFeaPlate& plate, const CIntArray& piles);
/// Shear-span factor βhs of GB 50007-2011 8.2.9 for h0 (mm).
double CalcuBetaHs(double h0);
/// λ limited to [lo, hi].
double ClampRatio(double v, double lo, double hi);
/// Direction of a line less 90°, in [0, 2π).
double SectNormalAngle(const geLine2d& line);
/// Shear span ratio of a two-pile cap as a deep member (method below 2) or an ordinary beam.
void LimitDaisShearSpanRatio(const CBaseModel& model, double& lambda, double a, double l0, double h);

/// Pile reactions of every cap and combination alone (the Eurocode and ACI editions).
void DesignAllDaisReactions(const RunContext& run);
/// Design of every cap of the model under the Chinese codes; the net base pressure of the
/// quasi-permanent combination quasiComb (none below 0).
void DesignAllDaisGB(const RunContext& run);
/// Design of every cap under EC2 (edition 1) and ACI 318M-14 (edition 2).
void DesignAllDais_EU(const RunContext& run);
void DesignAllDais_US(const RunContext& run);

// ---- EC2 and ACI 318M-14 formulas of the cap checks (mm, N/mm², kN) ----

/// Design yield strength of a tie, EN 1992-1-1 3.2.7: 350, 435, 520 for fyk 400, 500, 600, else fyk / 1.15.
double CalcuDaisTieFyd_EC2(double fyk);
/// Minimum ratio of a cap section under ACI 318M-14 9.6.1.2 and the shrinkage ratio of 24.4.3.2 on h / d.
double CalcuDaisRhoMin_ACI(double fc, double fy, double h, double d);
/// A corner pile as its punching checks take it (mm): round pile, the spans a1x and a1y to the loaded
/// area, the distances c1 and c2 of its corner region (as in DaisCornerPile), the pile size DP and the
/// effective depth d.
struct DaisCornerPunchGeometry {
  int round = 0;
  double a1x = 0, a1y = 0, c1 = 0, c2 = 0, DP = 0, d = 0;
};
/// A corner pile of a three-pile cap (mm, rad): round pile, the span a to the loaded area, the clear
/// distance c from the corner, the corner angle theta, the pile size DP and the effective depth d.
struct DaisTriPunchGeometry {
  int round = 0;
  double a = 0, c = 0, theta = 0, DP = 0, d = 0;
};
/// Punching of a corner pile (EN 1992-1-1 6.4.2, 6.2.2(6)) with the shear stress v (N/mm²): the smaller
/// resistance over the corner perimeter u1 and the full perimeter u2 (kN); code 1/2 round, 3/4 square.
double CalcuDaisCornerPunch_EC2(DaisCornerPunchGeometry pile, double v, int* code, double* u);
/// Punching of a corner pile under ACI 318M-14 22.6.5.2 at d/2 from the pile or at its face with the
/// enhancement e (kN); code as above.
double CalcuDaisCornerPunch_ACI(DaisCornerPunchGeometry pile, double fc, int* code, double* b0, double* e);
/// Punching of a corner pile of a three-pile cap with corner angle theta: EC2 with the shear stress v, ACI
/// at d/2 or at the pile face with the enhancement e (kN); code 1/2 round, 3/4 square.
double CalcuDaisTriPunch_EC2(DaisTriPunchGeometry pile, double v, int* code, double* u);
double CalcuDaisTriPunch_ACI(DaisTriPunchGeometry pile, double fc, int* code, double* b0, double* e);
/// One-way shear resistance over β of EN 1992-1-1 6.2.2 with the shear span a (kN); β = a / 2d with a
/// taken between 0.5d and 2d (6.2.2(6)), so β lies in [0.25, 1]; never above 0.5·b·d·ν·fcd (6.2.2(6)).
double CalcuDaisSectShear_EC2(double b, double d, double a, double fck, double rho, double alphaCC, double* beta);
/// Shear resistance of a two-pile cap with stirrups Asw at spacing s, EN 1992-1-1 6.2.3 (kN).
double CalcuDaisTwoPileShear_EC2(double b, double d, double fck, double fyvk, double Asw, double s, double alphaCC);
/// Shear resistance of a two-pile cap with stirrups Av at spacing s, ACI 318M-14 22.5 (kN).
double CalcuDaisTwoPileShear_ACI(double b, double d, double fc, double fyt, double Av, double s);

/// Minimum ratio of pile caps under EN 1992-1-1 9.2.1.1 (0.26 fctm / fyk, at least 0.0013), not below the
/// caps' minimum-ratio parameter.
double CalcuRhoMin_EC2(const CCalPara& para);
/// Reinforcement settled per cap from its sections: minimum ratio and the governing steel.
void SettleAllDaisReinforcement(const RunContext& run);
/// Index in the current edition's bending list of the bottom section that governs the bars along the
/// cap's x axis (alongX) or y axis: the largest steel, or the minimum-ratio section when the minimum
/// governs; -1 without bending records.
int GetDaisGoverningSecM(const CBaseModel& model, const CDais& cap, bool alongX);

/// Smallest punching ratio over the model's punching bodies that bear on the cap (piles: the pile bodies,
/// else every other kind), with its combination; -1 when no body gave a record (ratio 50).
int CalcuDaisMembersPunch(const PunchInput& ctx, const CDais& cap, bool piles, double& ratio);
/// Smallest local-compression ratio over the model's column, wall and pile members that bear on the cap,
/// with its combination; -1 when none gave one (ratio 50).
int CalcuDaisMembersCompress(const CompressInput& ctx, const CDais& cap, double& ratio);
/// Chinese codes: punching of the caps without sections of their own (at least two piles, not designed as
/// a two-pile beam) from the model's punching bodies.
void CheckAllDaisPunchByMembers(const RunContext& run);
