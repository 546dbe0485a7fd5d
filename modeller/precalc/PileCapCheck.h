#pragma once
// Pile caps by JGJ 94-2008 on the calculation model: the loads at the cap bottom per combination,
// the pile reactions (5.1.1) and their capacity checks (5.2.1, 5.4.5, 5.7.1), the punching of the
// cap by the column and of each step by the step above (5.9.7), by the corner piles (5.9.8), the
// shear (5.9.10) and the bending reinforcement (5.9.2), and the books of one or of all placed caps.
#include "precalc/CalcModel.h"
#include "precalc/ClassJCCom.h"
#include "precalc/qzReadMesh.h"

#include <string>
#include <vector>

constexpr int kCapCombRows = 1000;
constexpr int kCapPiles = 100;
constexpr int kCapLevels = 4;  // at most three steps and the members above
constexpr double kCapNoFactor = 50.0;  // the least factor of a check that does not govern

/// The four governing combinations a result keeps.
enum CapGoverning { kCapGovReaction = 0, kCapGovColumnPunch = 1, kCapGovPilePunch = 2, kCapGovShear = 3 };

/// Loads of one combination at the cap bottom, in the cap's axes (kN, kN·m): N without the cap
/// and soil weight; m1 about the cap's y axis (it loads the piles along x), m2 about x.
struct CapLoadSet {
  double N = 0, m1 = 0, m2 = 0, s1 = 0, s2 = 0;
  int comb = -1, seismic = 0;
};

/// A corner pile punching the level below (5.9.8): h0 mm, face areas m², Na and Nl kN.
struct CapCornerRow {
  int used = 0;
  double h0 = 0, beta1x = 0, Ay = 0, beta1y = 0, Ax = 0, Na = 0, Nl = 0, factor = kCapNoFactor;
};

/// Punching of a level by the level above it (5.9.7): sizes mm, Fa and Fl kN.
struct CapColumnRow {
  int used = 0;
  double bc = 0, hc = 0, betaHp = 0, h0 = 0, betaX = 0, betaY = 0, a0x = 0, a0y = 0, Fa = 0, Fl = 0,
         factor = kCapNoFactor;
};

/// Shear of one section at the face of a level (5.9.10): h0 mm, area m², Va and V kN.
struct CapShearRow {
  int used = 0;
  double h0 = 0, lambda = 0, area = 0, betaHs = 0, Va = 0, V = 0, factor = kCapNoFactor;
};

/// The three-pile cap (5.9.8-3, 5.9.8-5): bottom and top corner piles and three shear sections.
struct CapTriangleResult {
  int used = 0;
  double h0 = 0, betaHp = 0, lambda11 = 0, c1 = 0, a11 = 0, Na = 0, lambda12 = 0, c2 = 0, a12 = 0, Nb = 0, Nl = 0;
  double factorBottom = kCapNoFactor, factorTop = kCapNoFactor;
  CapShearRow shear[3];  // both sides, upper, lower
};

/// What the checks of one basic combination found (kept for the governing one).
struct CapCheckScratch {
  double minPilePunch = kCapNoFactor, minShear = kCapNoFactor, minColumnPunch = kCapNoFactor;
  double momentX = 0, momentY = 0, maxShear = 0;  // kN·m per section, kN
  CapCornerRow corner[4];
  CapColumnRow column[kCapLevels];
  CapShearRow shear[kCapLevels][4];  // left, right, lower, upper
  CapTriangleResult tri;
  double AsX = 0, AsY = 0;  // mm² per metre
  double levelLeast[kCapLevels] = {kCapNoFactor, kCapNoFactor, kCapNoFactor, kCapNoFactor};  // per upper level
};

/// The result of one checked cap.
struct CapCheckResult {
  int cap = -1;  // position in the placement list
  double soilPressure = 0, soilDepth = 0;  // kPa, m
  double ft[4] = {};  // N/mm², by CapGoverning (the punching and shear ones)
  int npile = 0, nstep = 0;
  double pileX[kCapPiles] = {}, pileY[kCapPiles] = {};  // mm from the cap centre
  int shape = 2;  // 2 rectangle or circle, 3 triangular three-pile cap, 4 other outline
  double G = 0;   // cap and soil weight, kN
  double bottomElevation = 0;  // m
  CapLoadSet loads[4];
  double total[4] = {}, mean[4] = {};
  double reaction[4][kCapPiles] = {}, net[4][kCapPiles] = {};
  double hTotal[4] = {}, hPerPile[4] = {};
  double maxReaction[4] = {};
  // Envelope over the standard combinations.
  double envMax = 0, envMin = 0, envMean = 0, envH = 0;
  int envMaxComb = -1, envMinComb = -1, envMeanComb = -1, envHComb = -1;
  int envMaxSeismic = 0, envMinSeismic = 0, envMeanSeismic = 0, envHSeismic = 0;
  double pileLength = 0, selfWeightPressure = 0, side = 0;  // m, kPa, mm
  // The water level of the piles' weight Gp (m): the anti-floating level of the parameters when that check
  // is on, else that of the borehole nearest the cap (as the analysis takes it at a pile); wet false: neither,
  // the piles taken dry.
  bool wet = false;
  int waterSource = 0;  // 1 the parameters' anti-floating level, 2 the geology's
  double waterLevel = 0;
  CapCheckScratch detail[4];  // the check rows of each governing combination
  double AsX = 0, AsY = 0, AsMinX = 0, AsMinY = 0;  // mm² per metre
  double minPilePunch = kCapNoFactor, minShear = kCapNoFactor, minColumnPunch = kCapNoFactor;
  int pilePunchComb = -1, shearComb = -1, columnPunchComb = -1;
  // Per combination (standard ones): largest, least and mean reaction, horizontal force per pile.
  std::vector<double> combMax = std::vector<double>(kCapCombRows), combMin = std::vector<double>(kCapCombRows),
                      combMean = std::vector<double>(kCapCombRows), combH = std::vector<double>(kCapCombRows);
  std::vector<int> combUsed = std::vector<int>(kCapCombRows), combSeismic = std::vector<int>(kCapCombRows);
};

/// The pile capacity verdict of a cap (JGJ 94-2008 5.2.1, 5.4.5, 5.7.1), over every standard
/// combination: the mean reaction against R (1.25 R seismic), the largest against 1.2 R (1.5 R
/// seismic), the uplift |Nmin| against Ru plus the pile's own weight, the horizontal force per
/// pile against Rh. A failing rule keeps the first combination that fails it (-1: none).
struct CapPileVerdict {
  int meanFails = 0, maxFails = 0, upliftFails = 0, horizontalFails = 0;
  int meanComb = -1, maxComb = -1;
  bool Fails() const { return meanFails + maxFails + upliftFails + horizontalFails > 0; }
};
/// R, Ru, Rh in kN; pileWeight the pile's own weight (kN).
CapPileVerdict JudgePileCapacity(const CapCheckResult& r, double R, double Ru, double Rh, double pileWeight);

/// Reactions of n piles (x, y in m, cap axes) under N (kN, without G), m1, m2 (kN·m) and the cap and
/// soil weight G acting at (ex, ey) m: (N + G)/n plus the moment terms about the piles' centroid
/// (Sxx, Syy > 0.01 m²); net = reaction − G/n.
void CapPileReactions(int n, const double* x, const double* y, double N, double m1, double m2, double G, double ex,
                      double ey, double* reaction, double* net);

/// The pile-cap check, derived from the preliminary-calculation model. Also the entry of the
/// automatic cap layout (AutoLayout).
class ClsCal_CT_JXW_Guifan : public qzReadMesh {
 public:
  ClsCal_CT_JXW_Guifan() = default;
  ~ClsCal_CT_JXW_Guifan() override = default;

  /// The automatic cap layout over the current model database (AutoLayoutPileCaps): mode 1 caps at
  /// the nodes listed in TmpData "nn", mode 2 caps for the columns inside the polygon of TmpData
  /// "xx", "yy", with the centre option and the several-caps flag. It appends the new cap
  /// definitions and caps to DEF_dais, dais_stepH, dais_Cir, dais_pt, app_Pile and app_dais with
  /// "lNewFlag" 1 and returns the number of caps added.
  int AutoLayout(int mode, int centreOption, int severalCaps);

  /// Checks the caps (indices into g_CalCaps) over every combination of the loaded model; one
  /// result each in m_results.
  void CheckCaps(const std::vector<int>& caps);
  /// One cap; mode 1 designs its heights instead (the checks in design mode over the basic
  /// combinations, pile side 0.8 D) and keeps them in its definition of g_CalCapDefs.
  void ComputeCapResults(int cap, CapCheckResult& r, int mode = 0);
  /// m1, m2, s1, s2 of one column's end forces of a combination at the cap bottom (cap centre xc,
  /// yc mm, rotation a radians, bottom m), m1 or m2 carrying 1 − "llkw" along a tie beam.
  void SingleColumnCapMoments(int column, int comb, double xc, double yc, double a, double bottom, bool tieAlongX,
                              bool tieAlongY, CapLoadSet& L);

  /// Outline of a step at (x0, y0) turned by angle (radians): a circle as 11 points (10 segments)
  /// of its diameter, else the stored corners.
  static void GetCapOutline(const CalCapDef& def, int step, int& count, ClassGeometory::Point* points, double x0,
                            double y0, double angle);
  /// Cap weight per bottom area (kPa): dBetonVolumeWeight × volume / A0.
  static double CapSelfWeightPressure(const CalCapDef& def);
  /// Least reinforcement per axis (mm² per metre) by "MinGJ" of the cap material.
  static void MinimumReinforcement(const CalCapDef& def, double& AsX, double& AsY);
  /// λ, clear distance a1, face area and case of one corner pile along one axis (mm, mm²).
  static void PunchingConeGeometry(double s, double c, double h0, double t, double& lambda, double& a1, double& area,
                                   int& kind);

  /// Checks of one basic combination of a cap whose shape code is 2 or 4. The piles are m_pileX,
  /// m_pileY (mm, cap axes) with their net reactions m_pileNet (kN). Mode 0 checks; mode 1 designs:
  /// a level that fails raises the step below it by 50 mm (up to 10000) and the heights go back
  /// into def.
  void CheckRectangularCap(CalCapDef& def, double pileSide, int mode, double gammaShear, double gammaBend,
                           double ft, double N, CapCheckScratch& out);
  /// The three-pile cap (shape code 3); mode 1 raises the cap by 50 mm until it passes (h0 up to 10000).
  void CheckTriangularCap(CalCapDef& def, int mode, double gammaBend, double gammaShear, double pileLoad,
                          double ft, double edge0, double edge1, double memberSize, double pileSide,
                          double pileSpacing, CapCheckScratch& out);

  /// Real values beyond ±10,000,000 printed as 0.
  void SanitizeCapResults();
  /// The book text (UTF-8, LF): mode 2 all caps, mode 1 the first result.
  std::string AllCapsBookText();
  std::string SingleCapBookText(const CapCheckResult& r);
  /// Writes the book into the work folder (CR LF); false when it could not be written.
  bool WriteAllCapsBook(bool show);
  bool WriteSingleCapBook(bool show);

  std::vector<CapCheckResult> m_results;
  ClassJCCom m_com;
  int m_nCombs = 0;

  // Scratch of the cap being checked.
  int m_nPiles = 0;
  double m_pileX[kCapPiles] = {}, m_pileY[kCapPiles] = {}, m_pileNet[kCapPiles] = {};
  // Members standing on the cap (mm, cap axes): plan size, footprint centre, load centre.
  double m_memberSizeX = 0, m_memberSizeY = 0, m_memberCx = 0, m_memberCy = 0, m_memberEx = 0, m_memberEy = 0;
  int m_nMembers = 0;
  bool m_bGeology = false;  // the boreholes read by CheckCaps (the piles' water level)

 private:
  void EvaluateRectangularCap(const CalCapDef& def, double pileSide, double gammaShear, double gammaBend, double ft,
                              double N, CapCheckScratch& out);
  void EvaluateTriangularCap(const CalCapDef& def, double gammaBend, double gammaShear, double pileLoad, double ft,
                             double edge0, double edge1, double memberSize, double pileSide, double pileSpacing,
                             CapCheckScratch& out);
};

/// Own weight of one pile (kN) of a length (m): its section (square side B for kind 1, else a
/// circle of diameter B) × length × "dBetonVolumeWeight".
// The side (between two piles) and the corner cut of a three-pile cap's hexagonal lowest step, whichever edge its
// outline starts with.
void TriangularCapEdges(const CalCapDef& def, double& side, double& cut);
double CapPileOwnWeight(const CalPileDef& pile, double length);
/// Gp of the uplift check (kN): the own weight, the part below the anti-floating water level of the
/// parameters buoyant; the pile top at topLevel (m).
double CapPileUpliftWeight(const CalPileDef& pile, double length, double topLevel);
/// Gp with the cap's own water level (CapCheckResult::wet, waterLevel).
double CapPileUpliftWeight(const CalPileDef& pile, double length, double topLevel, bool wet, double waterLevel);
/// The pile definition the piles of a cap are checked against (its first pile's), null without one.
const CalPileDef* CapPileDefinition(const CalCapDef& def);
/// File name of the book of a mode: "建模—单承台计算书.TXT" (1), "建模—全部承台计算书.TXT" (2).
const wchar_t* CapBookName(int mode);

class zorDAODatabase;
/// Reads the calculation model of the work folder for the cap check: the base model, piles, caps
/// and tie beams (sizes as for CheckPileCaps); false when the model database cannot be read.
bool LoadCapCheckModel(ClassCalData& data, zorDAODatabase& db, const int* sizes = nullptr);
/// Frees what LoadCapCheckModel read and closes the database.
void ReleaseCapCheckModel(ClassCalData& data, zorDAODatabase& db);

/// "dravo_dais_bookout_all" (mode 2) and "dravo_dais_bookout_one" (mode 1, the cap whose stored
/// number the first "TmpData" row's "nn" holds): loads the calculation model of the work folder
/// (sizes: capacities of caps, cap definitions, piles, pile definitions, tie beams, tie-beam
/// definitions; null for 10000, 2000, 19500, 256, 5000, 500), checks, writes the book there and
/// shows it when show is set. False when the model or the book could not be made.
bool CheckPileCaps(int mode, const int* sizes = nullptr, bool show = true);
