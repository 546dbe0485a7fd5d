#pragma once
// Automatic pile caps: the pile count and arrangement that keep the reactions within the pile
// capacities (JGJ 94-2008 5.1.1, 5.2.1), the cap definition around the piles, its heights by the
// punching and shear checks in design mode, an equal definition found again, and the new cap
// placements appended to the model database.
#include "precalc/PileCapCheck.h"

#include <vector>

constexpr int kLayoutMaxPiles = 30;

/// One arrangement variant: the numbers of grid lines in X and Y (pile columns + 1, pile rows + 1).
struct PileArrangement {
  int nx = 0, ny = 0;
};
/// The variants of a pile count 1 to 30 (none for 29 and outside the range).
const std::vector<PileArrangement>& PileArrangementTable(int count);

/// Settings of a layout run (mm, kN, kPa).
struct CapLayoutSettings {
  double spacing = 0, edge = 0, module = 0;  // pile spacing s, edge distance e, rounding module m
  double R = 0, Ru = 0, D = 0;               // pile capacity, uplift capacity, diameter
  int pileDef = 0;                           // 1-based pile definition
  int stepKind = 10, steps = 1, stepHeight = 300;
  double minHeight = 0;                      // "hminCT"
  double weightPressure = 0;                 // w
  double pileLength = 0;                     // m
};

/// The loads of one combination at a target (kN, kN·m): m1 loads the piles along X, m2 along Y.
struct LayoutLoads {
  double N = 0, m1 = 0, m2 = 0;
  int seismic = 0;
};

/// What stands on a target: the members' plan size (mm) and whether one column stands alone.
struct LayoutTarget {
  double sizeX = 360, sizeY = 360;
  bool singleColumn = true;
};

/// A trial layout: count -1 when none was found.
struct PileLayoutTrial {
  int count = -1;
  int nx = 0, ny = 0;
  std::vector<double> gapX, gapY;  // nx and ny gaps between the grid lines; the outer ones are e
  double side = 0;                 // triangle side (three piles)
  int npile = 0;
  double x[kLayoutMaxPiles] = {}, y[kLayoutMaxPiles] = {};  // mm about the layout centre
  bool IsTriangle() const { return count == 3 && nx <= 1 && ny <= 1; }
};

/// v rounded up to a multiple of the module m: int((m + v − 1)/m)·m; v itself when m ≤ 0.001.
double RoundUpToModule(double v, double m);

/// The piles of a trial (centre 0, rotation 0) from its gaps, or on the circle of side/√3 for a triangle.
void GenerateLayoutPiles(PileLayoutTrial& t);

/// Reactions (kN) of the trial's piles: (N + G)/n plus the moment terms about the piles' centroid.
void LayoutPileReactions(const PileLayoutTrial& t, const LayoutLoads& loads, double G, double* reaction);

/// Whether the reactions of the trial pass (c = 1.25 seismic): the mean within c·R (c·Ru uplift),
/// the largest within 1.2·c·R under a moment, and no moment across a line of piles.
bool CheckLayoutReactions(const PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s);

/// The count and arrangement for one combination, from the trial's current count up to 30 piles;
/// widening the inner gaps by 50 mm (11 tries, never beyond 4·s). count -1 when none passes.
void SearchPileLayout(PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s,
                      const LayoutTarget& target);
/// The same without widening.
void SearchPileLayoutSimple(PileLayoutTrial& t, const LayoutLoads& loads, const CapLayoutSettings& s,
                            const LayoutTarget& target);

/// The definition around a trial's piles: outline, steps and heights from the settings.
void BuildLayoutCapDefinition(const PileLayoutTrial& t, const CapLayoutSettings& s, const LayoutTarget& target,
                              CalCapDef& def);

/// Raises the lowest step so that the steps sum to at least "hminCT"; a one-step cap gets at least
/// the larger of "daish" and "hminCT" and a sloped kind becomes the stepped one.
void ApplyMinimumCapHeight(CalCapDef& def, const CapLayoutSettings& s);

/// The first definition of the model equal to def (index, lid), else def appended with lid = the
/// largest lid + 1; returns the 0-based index.
int FindOrAddCapDefinition(const CalCapDef& def, int& lid);

/// The automatic layout over the model database of the work folder: mode 1 one cap per node of
/// TmpData "nn", mode 2 the columns and walls inside the polygon of TmpData "xx", "yy" (byGroups 1:
/// one cap per group of columns), option 1 centring a region's cap on the load centre. The new
/// definitions and caps are appended to DEF_dais and app_dais flagged new; returns the number of
/// caps added (0: nothing could be laid out).
int AutoLayoutPileCaps(int mode, int option, int byGroups);

/// Why the last AutoLayoutPileCaps laid out no cap: no column or wall inside its polygon, no load on
/// its members, or no pile layout within the largest cap that carries their load.
enum class CapLayoutFailure { None, NoMembers, NoLoad, NoLayout };
CapLayoutFailure LastCapLayoutFailure();
