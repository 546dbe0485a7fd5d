#pragma once
// Strip footings under walls by GB 50007-2011: the least width from the soil bearing capacity
// (5.2.1, 5.2.4), the height from shear (8.2.9; plain concrete 8.1.2) and the overhang check, and
// the calculation book of one or of all placed strip footings.
// Functions defined in higher layers (scripts/layer-check --halves):
//   SizeStripFootings: ops/StripFootingSize.cpp
#include "precalc/CalcModel.h"
#include "precalc/ClassJCCom.h"
#include "precalc/qzReadMesh.h"

#include <string>
#include <vector>

constexpr int kStripCombRows = 1000;

/// What the width search of one combination needs (kN, m, kPa).
struct StripWidthInput {
  double N = 0, M = 0, H = 0;  // line load per metre, its moment about the wall's line and horizontal force
  double z = 0;                // base level (m), the lever of H
  double G0 = 0;               // self-weight and soil pressure
  double fk = 0, amb = 0, amd = 0;
  double depth = 0;            // depth of the bearing correction: "fk_dd"
  int istander = 0;
  double gama = 20, gama0 = 20, gamare = 1;
  int seismic = 0;
};

/// One combination's width: b in m (0 when every width passes, 20 when none does), the
/// pressures at b and fa.
struct StripWidthResult {
  double b = 0, Pk = 0, Pkmax = 0, fa = 0;
};

/// Pressures (kPa) under a rigid strip base of width b (m) that takes no tension (GB 50007-2011
/// 5.2.2): within the kern the plane N/b ± 6Mb/b², beyond it the triangle 2N/(3a) over the
/// pressed length 3a, a = b/2 − e.
struct StripBasePressure {
  double max = 0, min = 0;
  double width = 0, reach = 0;  // m: the base and its pressed length
  bool bears = true;            // false: the resultant lies outside the base
  /// The pressure at the fraction t of the width from the pressed edge.
  double At(double t) const;
};
/// The pressures of N (kN/m) and Mb (kN·m/m, about the strip's axis) on the width b (m).
StripBasePressure StripPressure(double N, double Mb, double b);

/// Golden-section search of the least width on [0, 20] m: a trial fails when Pkmax > 1.2 fa,
/// Pkmin > fa, Pkmin < 0 or Pk > fa (GB 50007-2011 5.2.1, 5.2.2), or when the resultant lies
/// outside the base; beyond the kern Pkmax is the triangle's peak and Pkmin 0.
StripWidthResult SearchStripWidth(const StripWidthInput& in, ClassJCCom& com);

/// Result of one footing.
struct StripFootingResult {
  int widthPresent = 0, heightPresent = 0, nWidth = 0, nHeight = 0;
  int grid = 0, placement = 0, kind = 0;  // 1-based grid and placement numbers, kind 1-7
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  struct WidthRow {
    int used = 0;
    float N = 0, Pkmax = 0, Pk = 0, fa = 0;
    int b = 0;
  };
  struct HeightRow {
    int used = 0, width = 0, height = 0;
    float v[5] = {};  // kind 2: p, b2, p0, V, Fa; kinds 3, 4, 7: p2, h, p2, p2·h, Fa
  };
  std::vector<WidthRow> widthRows = std::vector<WidthRow>(kStripCombRows);
  std::vector<HeightRow> heightRows = std::vector<HeightRow>(kStripCombRows);
  // governing shear result (8.2.9)
  int h = 0, h0 = 0;
  float pj = 0, A1 = 0, A0 = 0, Vr = 0, Vs = 0, betaHs = 0, ft = 0, gammaRE = 1, ratio = 1000.0f;
  int actualHeight = 0, requiredHeight = 0;
  int widthNeeded = 0, widthPlaced = 0, loadTooLarge = 0;
};

/// A strip footing in hand: its own grid line, the placement on it (check modes) and the partner
/// grid line of a footing under two walls with its signed distance (mm, after the swap ≥ 0 for
/// lines of one direction).
struct StripInHand {
  int grid = -1, placement = -1, partner = -1;
  double distance = 0;
  int EC = 0;  // with a partner: the footing centre's offset from its own grid line (mm)
};

/// Signed distance (mm) of b's mid-point from a along a's normal (a's direction turned −90°);
/// false unless the lines are partners: |cos| ≥ 0.95 between them, lengths within 0.05 % of
/// their sum, the mid-point offset perpendicular to a within |cos| ≤ 0.05.
bool StripPartnerDistance(int a, int b, double& distance);

/// Brick step beside a width X (mm): (4·brickw2 − X)/2 below 4·brickw2, else the step of the
/// alternating courses brickw, brickw2, ... of which X still takes two more.
double StripBrickStep(double X, double brickw, double brickw2);

/// Height (m) of a reinforced overhang from the punching-type check of its two sides
/// (GB 50007-2011 8.2.8): p·(c ∓ e)/2 / (0.7·βhp·ft + p) + 0.05, for p1 and p2; b, c, e in m,
/// pressures in kPa, ft in kN/m².
double StripOverhangHeight(double p1, double p2, double c, double e, double ft, double betaHp);
/// βhp of GB 50007-2011 8.2.8 by the height h (mm): 1.0 to 800, 0.9 from 2000, linear between.
double StripBetaHp(double h);
/// The overhang height with βhp taken from it until βhp moves by no more than 0.001.
double StripSettledOverhangHeight(double p1, double p2, double c, double e, double ft, double& betaHp);

/// End heights (mm) of a reinforced footing of kind 3, 4 or 7 of width b (mm), offset d (mm) and
/// height h (mm); others 0.
void StripEndHeights(int kind, double b, double d, double h, const CalStripDef& def, int& left, int& right);

/// The strip-footing check: modes 1 (one footing, the one whose number "TmpData" holds) and 2
/// (all); the automatic layout: modes 0 (a footing on each grid line) and -1 (one under the walls
/// of the first two).
class ClsCal_TJ_JXW_GuiFan : public qzReadMesh {
 public:
  ClsCal_TJ_JXW_GuiFan() = default;
  ~ClsCal_TJ_JXW_GuiFan() override = default;

  /// Width and height passes over the selected placements (indices into g_CalStrips).
  void Check(const std::vector<int>& placements);
  /// Automatic layout on the grid lines (0-based) with the layout's base level: the sized
  /// definitions and placements are appended to m_defs and m_placed.
  void Size(int mode, const std::vector<int>& grids, int isBGAbs, double bg);
  /// The book text (UTF-8, LF; the writer turns the line ends into CR LF).
  std::string BookText(int mode);

  std::vector<StripFootingResult> m_results;
  ClassJCCom m_com;
  int m_nCombs = 0;

  /// Automatic modes: the definitions (those of the model first) and the new placements.
  struct SizedPlacement {
    int nbg = 0, ned = 0, grid = 0;  // 0-based
    int EC = 0, def = 0;             // def: 1-based, negative for a partner entry
  };
  std::vector<CalStripDef> m_defs;
  int m_defsBefore = 0;
  std::vector<SizedPlacement> m_placed;

 private:
  StripInHand InHand(int grid, int placement, int partner) const;
  /// Check modes, the height pass: the nearest partner grid line (of the partner tolerances,
  /// with a wall) counts only when the two footings' centre lines lie within half the sum of the
  /// two definitions' "ec" (the wall thickness for a grid line without a placed definition).
  StripInHand HeightInHand(int grid, int placement) const;
  double BaseLevel(const StripInHand& f) const;
  void LineLoad(const StripInHand& f, int comb, double& N, double& M, double& H);
  void WidthPass(const StripInHand& f, StripFootingResult& r);
  void HeightPass(const StripInHand& f, StripFootingResult& r);
  void Place(const StripInHand& f, CalStripDef& def, int EC);

  int m_mode = 1;
  int m_isBGAbs = 1;
  double m_bg = -1.5;
};

/// File name of the book of a mode.
const wchar_t* StripBookName(int mode);

/// "dravo_tj_auto_bookout_one" (mode 1) and "dravo_tj_auto_bookout_all" (mode 2): loads the
/// calculation model of the work folder, checks and writes the book there (CR LF, UTF-8), and
/// opens it in Notepad when show is set. False when the model or the book could not be made.
bool RunStripFootingCheck(int mode, int entityCount, int definitionCount, int, bool show = true);

class clsAppTJ;
/// The automatic layout of the strip-footing placement: mode 0 a footing on each grid line, -1
/// one under the walls of the first two (the partner entry on the second); the grid numbers
/// index the calculation model's grid lines. The sized definitions and placements go to the
/// operation's hand-over, whose answer is returned (0: nothing laid out).
int SizeStripFootings(int mode, int, int, int gridCount, const long* grids, clsAppTJ& operation);
