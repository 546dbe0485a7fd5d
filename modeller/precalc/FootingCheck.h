#pragma once
// Isolated footings by GB 50007-2011: loads at the base, base pressures with lift-off, the
// corrected bearing capacity (5.2.1, 5.2.4), punching (8.2.8) and shear (8.2.9, appendix U) of
// every placed footing, and the books of one or of all footings.
// Methods defined in higher layers (scripts/layer-check --halves):
//   ClsCal_DJ_JXW_GuiFan: ops/AutoSizeFootings.cpp
#include "precalc/ClassJCCom.h"
#include "precalc/qzReadMesh.h"

#include <string>
#include <vector>

struct CalFooting;
struct CalFootingDef;

constexpr int kFootingCombRows = 1000;

/// One combination of the bearing check (kN, kN·m, kPa).
struct FootingBearingRow {
  int used = 0, number = 0;  // number: the combination's printable number (0-based)
  float Mx = 0, My = 0, Fk = 0;
  float pmax = 0, pmin = 0, pavg = 0, fa = 0, zero = 0;
};

/// The governing combination of one punching side and row.
struct FootingPunchRow {
  int comb = 0;     // printable number (0-based)
  int at = 0, ab = 0;  // mm
  float p0 = 0, Fl = 0, Fa = 0, factor = 0;
};

/// One shear section: load area and effective area (m²), Vs and capacity (kN).
struct FootingShearSection {
  float loadArea = 0, Vs = 0, effArea = 0, capacity = 0;
};

/// Result of one checked footing.
struct FootingCheckResult {
  int enclosureLength = 0, enclosureWidth = 0;  // mm, along the footing's x and y
  int node = 0;                                 // 1-based
  int number = 0;                               // position in the placement list + 1
  int kind = 0;
  float x = 0, y = 0;   // centre, mm
  int memberFlag = 0;   // 0 nothing on it, 1 a column, 2 walls only
  float angle = 0;      // the placement's angle, degrees
  float fak = 0, etaB = 0, etaD = 0;
  float soilThickness = 0, depth = 0;  // HSoil_dd, fk_dd (m)
  int beamDirection = 0;
  float baseElevation = 0;                        // m
  float soilPressure = 0, selfWeightPressure = 0;  // kPa
  float fy = 0, concrete = 0;
  std::vector<FootingBearingRow> bearing = std::vector<FootingBearingRow>(kFootingCombRows);
  int steps = 0;
  int punchRows = 0;
  FootingPunchRow punch[4][5] = {};  // sides X+, X-, Y+, Y-; row 0 the member face
  int s[5] = {}, b[5] = {}, h[5] = {};
  float punchH0[5] = {};
  // shear and punching summary
  int shearComb = 0, punchComb = 0;  // positions in the combination table
  float shearCx = 0, shearCy = 0, shearN = 0, shearS0 = 0, shearB0 = 0, shearH0 = 0, pn = 0, betaHs = 0, ft = 0,
        gammaRE = 1;
  float shearFactor = 0, minPunchFactor = 0;
  FootingShearSection sections[4] = {};  // face X, face Y, step X, step Y
  int sectionCount = 0, governingSection = 4;
  int checkX = 0, checkY = 0;
  float columnX = 0, columnY = 0;
  int asx = 0, asy = 0, minAsX = 0, minAsY = 0;
  int areaX = 0, areaY = 0;  // mm², across x (Σ b·h) and across y (Σ s·h)
  int firstNode[2] = {};
  // kinds 8 and 9: cantilever and span moment (kN·m) with their line loads and combinations
  float cantileverM = 0, spanM = 0, cantileverW = 0, spanW = 0;
  int cantileverComb = 0, spanComb = 0;
  float betaHp = 0;
  int failed = 0;
  int axialOnly = 0;  // 1 on several columns or on walls: the bearing takes the axial load alone
};

/// Loads of one combination at a footing base with the civil-defence material factor and γRE.
struct FootingCombinationLoad {
  MemberLoadResult load;
  double material = 1.0, gammaRE = 1.0;
};
/// A basic combination's loads (false for another category); footings not on exactly one column
/// and no wall take the axial load alone. grade: the concrete grade C.
bool FootingBasicLoad(ClassJCCom& com, int comb, int nColumns, const int* columns, int nWalls, const int* walls,
                      const ClassGeometory::Point& centre, double theta, int cornerCount,
                      const ClassGeometory::Point* corners, bool netLoad, double baseElevation, double grade,
                      FootingCombinationLoad& out);
/// ft of the concrete grade C (kN/m²).
double FootingConcreteFt(double grade);
/// βhs of GB 50007-2011 8.2.9-2 for h0 (mm); the regional method ("istander" 5) 1.0 below 800,
/// 0.9 above 2000, linear between.
double FootingShearHeightFactor(double h0);
/// Which directions the one-way shear checks: wall footings both, else a base not wider than
/// the member plus 2·h0 (square ones only with "nSquareCut" 1); beam kinds along their beams.
void FootingShearDirections(const CalFootingDef& def, double s0, double b0, double h0, double cx, double cy, int nWalls,
                            bool& checkX, bool& checkY);
/// Net edge pressure pn (kN/m²) of the shear check on an s0 × b0 base (mm), the lift-off
/// distribution when the linear pmin is negative.
double FootingShearPressure(double N, double Mx, double My, double s0, double b0);

/// The isolated-footing check over the calculation model.
class ClsCal_DJ_JXW_GuiFan : public qzReadMesh {
 public:
  ClsCal_DJ_JXW_GuiFan() = default;
  ~ClsCal_DJ_JXW_GuiFan() override = default;

  void InitFootingResults(int count, int combinationCount);
  /// Checks the footings of the list (indices into g_CalFootings; -1 skipped).
  void CheckFootingList(int count, const int* footingIndices);
  /// Centre and bottom corners of a footing: its node (or the column on it, with the column's
  /// offsets and angle) plus (ex, ey) turned by the column angle + ang.
  void FootingCentre(int index, double& x, double& y, int& cornerCount, ClassGeometory::Point corners[4]);
  /// Concrete of the footing spread over its base (kPa).
  static void FootingSelfWeightPressure(const CalFootingDef& def, double gammaC, double& pressure);
  /// Linear base pressures of a B × L base (m) with q added; pmin < 0 takes the lift-off
  /// distribution of the analysis plug-in.
  static void FootingBasePressure(double N, double Mx, double My, double B, double L, double& pmax, double& pmin,
                                  double& pavg, double q, double& zeroShare);
  void CheckFootingBearing(FootingCheckResult& r, int nColumns, const int* columns, int nWalls, const int* walls,
                           const ClassGeometory::Point& centre, double theta, int cornerCount,
                           const ClassGeometory::Point* corners, double q);
  void BeamFootingMoments(FootingCheckResult& r, const CalFootingDef& def, int nColumns, const int* columns,
                          int nWalls, const int* walls, const ClassGeometory::Point& centre, double theta,
                          int cornerCount, const ClassGeometory::Point* corners);

  // ---- punching and shear (8.2.8, 8.2.9)
  void CheckFootingPunching(FootingCheckResult& r, const CalFootingDef& def, int nColumns, const int* columns,
                            int nWalls, const int* walls, const ClassGeometory::Point& centre, double theta,
                            int cornerCount, const ClassGeometory::Point* corners);
  void CheckFootingShear(FootingCheckResult& r, const CalFootingDef& def, int nColumns, const int* columns, int nWalls,
                         const int* walls, const ClassGeometory::Point& centre, double theta, int cornerCount,
                         const ClassGeometory::Point* corners);
  /// One side: L along the checked direction, B across, H total height, d, e the member's size
  /// along and across, f, g its offset, pmax, pmin the net pressures at the far and near edge
  /// (mm, kPa, kN/m²). designMode raises H from 200 by 10 until the side passes. S the load factor.
  static void PunchingOneSide(int seismic, int designMode, double L, double B, double H, double d, double e, double f,
                              double g, double pmax, double pmin, double ftEff, double cover, double S, int& ab,
                              double& p0, double& Fl, double& Fa, double& Hout, double& factor);
  /// Area (mm²) of the load polygon beyond the punching cone of one side, -1 when the cone
  /// leaves the base.
  static double PunchingLoadArea(double L, double B, double h0, double d, double e, double f, double g);
  void RecordPunchingRow(FootingCheckResult& r, int rowCount, int row, int side, int at, int ab, double h0,
                         double factor, int comb, double p0, double Fl, double Fa);

  // ---- books
  /// Values beyond ±10,000,000 of the first count records become 0.
  void SanitizeFootingResults(int count);
  /// Sets each record's failed flag by the failure rule and copies it to its placement.
  void MarkFailures();
  /// The book text of mode 1 (the first record) or 2 (all), UTF-8 with LF line ends.
  std::string BookText(int mode);

  // ---- automatic sizing (AutoSizeFootings.cpp, FootingProfile.cpp; sizes mm unless said)
  /// Sizes one footing per item (type 1 a node of the list, else the whole group; type 4 the
  /// walls and columns inside the outline) and appends the definitions and placements.
  void SizeFootings(int type, int count, const int* nodeList, int outlineCount, const double* xs, const double* ys);
  /// Plan size by bearing: grows def.s[0], def.b[0] (mm) over the combinations; θ in radians; the
  /// offsets of the members from the footing centre (mm, the definition's ecx, ecy); q the extra
  /// pressure (kPa). corners: the
  /// base rectangle when the loads inside it count (two passes), else cornerCount 0.
  void SizeFootingPlan(int type, const ClassGeometory::Point& centre, double theta, double baseElevation,
                       double memberLength, double memberWidth, const CalFooting& placement, int nColumns,
                       const int* columns, int nWalls, const int* walls, double offsetX, double offsetY,
                       double extraPressure, CalFootingDef& def, int& cornerCount, ClassGeometory::Point corners[4]);
  /// Steps, heights and upper sizes from the sized base s0 × b0 and the member's plan size.
  static void ShapeFootingProfile(int type, CalFootingDef& def, double memberLength, double memberWidth);
  /// Splits max(Σh, height) into 1 to 3 steps ("hminJS") and spaces the upper step sizes.
  static void SplitFootingHeight(CalFootingDef& def, double memberLength, double memberWidth, double height);
  /// Raise the heights until punching at the member face and the step changes passes, and until
  /// one-way shear passes, for every basic combination.
  void SizeFootingForPunching(int type, int node, const ClassGeometory::Point& centre, double theta,
                              double baseElevation, double memberLength, double memberWidth, int nColumns,
                              const int* columns, int nWalls, const int* walls, int cornerCount,
                              const ClassGeometory::Point* corners, CalFootingDef& def);
  void SizeFootingForShear(int type, int node, const ClassGeometory::Point& centre, double theta, double baseElevation,
                           double memberLength, double memberWidth, int nColumns, const int* columns, int nWalls,
                           const int* walls, int cornerCount, const ClassGeometory::Point* corners, CalFootingDef& def);
  /// The first definition of the model equal in kind, steps, ak, ecx, ecy and every step's s, b,
  /// h (index 0-based, its lid); else def appended with lid = the largest lid + 1.
  static void FindOrAddFootingDefinition(const CalFootingDef& def, int& index, int& lid);

  ClassJCCom m_com;
  std::vector<FootingCheckResult> m_results;
  std::vector<int> m_placements;  // placement index of each record
  int m_nResults = 0, m_nCombs = 0;
  bool m_countNetLoad = false;
};

/// File name of the book of a mode.
const wchar_t* FootingBookName(int mode);

/// "dravo_dj_bookout_one" (mode 1: the footing recorded by SetPickedFootingNumber, a position in
/// the footing group) and "dravo_dj_bookout_all" (mode 2): loads the calculation model of the
/// work folder with the footings of the drawing, checks, writes the book into the work folder,
/// marks the failing footings in the drawing and opens the book when show is set. False when
/// the model or the book could not be made.
bool CheckIsolatedFootings(int mode, int footingItems, int footingDefinitions, int tieBeams, int tieBeamDefinitions,
                           bool show = true);
