#pragma once
// Rigid-base design of strip footings on a piece one metre long (GB 50007-2011 8.2).

#include <vector>

class CBaseModel;
struct CCombKindLists;
class CTiaoji;
class CTiaojiResult;
struct RunContext;

/// Base cell of the one-metre piece: x along the footing, y across it (mm), area mm², pressure kPa,
/// mark 1 / 2 on the two edge cells of the middle row.
struct TiaojiCell {
  double x = 0, y = 0, area = 0, p = 0;
  int mark = 0;
};

/// What a strip's design step reads for one combination: the run, the combination and the cells of the
/// one-metre piece (with the combination's pressures once CalcuCombPressure has set them).
struct TiaojiCombPass {
  const RunContext& run;
  int comb;
  TiaojiCell* cells;
  int count;
  double half = -1.0;  ///< TiaojiHalfWidth of the cells, below 0 when not taken
};

/// Section at a wall face: side 0 ("x+", y < 0) or 1, the polygon beyond the face (four points x, y),
/// effective depth h0 and shear area A0 (mm, mm²).
struct TiaojiSection {
  int side = 0;
  double xy[8] = {};
  double h0 = 0, a0 = 0;
};

/// The cells with a part inside a section's polygon, by cell order: the part's area (mm²) and its lever arm
/// about the face (mm, positive beyond it). The same for every combination of a footing.
struct TiaojiSectionCells {
  std::vector<int> cell;
  std::vector<double> in, arm;
};

inline constexpr int kTiaojiCellCapacity = 10000;
/// Length of a base cell along the footing, mm (100 cells over the one-metre piece).
inline constexpr double kTiaojiCellLength = 10.0;
/// Spring of the base, kN/m³.
inline constexpr double kTiaojiBaseSpring = 20000.0;

/// 3 × 3 stiffness matrix of the plane over the cells (x, y in m), row by row.
void MakeRigidBaseMatrix(const TiaojiCell* cells, int count, double* matrix);
/// Base pressures, kPa, at the edges y = −B/2 and +B/2 of the cells' plane sol (w = sol·(x, y, 1), m) under
/// per-metre N and My. With lift (the whole load of a combination) an edge the plane pulls reads 0 and the
/// other 2N/(3a), a = B/2 − |My/N| (GB 50007-2011 5.2.2), both 0 for N ≤ 0, the plane's values kept when the
/// resultant lies outside the base; without it (a load case's share, to be summed) the plane's values.
void TiaojiEdgePress(const TiaojiCell* cells, int count, const double sol[3], double n, double my, bool lift,
                     double out[2]);
/// Half the base's width, mm: the cells' farthest edge from y = 0, the same for every combination.
double TiaojiHalfWidth(const TiaojiCell* cells, int count);
/// Cell pressures under per-metre N (kN/m) and My (kN·m/m) and the pressures of the result record
/// (average; largest, smallest and those of the two marked cells' edges by TiaojiEdgePress, the second 0
/// without a cell marked 2). With lift and the resultant beyond the kern the cells bear the partial contact of
/// GB 50007-2011 5.2.2-4 (a triangle over 3a from the pressed edge, none beyond) instead of the plane's tension.
/// False when a pressure is not finite (then their area-weighted sum is not either).
/// half: TiaojiHalfWidth of the cells when taken once for many calls, below 0 to take it here.
bool CalcuTiaojiPressure(TiaojiCell* cells, int count, const double* matrix, double n, double my, CTiaojiResult* r,
                         bool lift = false, double half = -1.0);
/// Moment about the section's face (kN·m/m) and resultant (kN/m) of the pressures beyond it, a cell cut by
/// the face counting with its part beyond; 0 for a negative sum or no cells.
double SumCellMoment(const TiaojiCell* cells, int count, const TiaojiSection& sec);
double SumCellForce(const TiaojiCell* cells, int count, const TiaojiSection& sec);
/// The cells of the section, for the sums below.
TiaojiSectionCells TiaojiCellsUnder(const TiaojiCell* cells, int count, const TiaojiSection& sec);
/// The same into under, whose lists keep their room.
void TiaojiCellsUnder(const TiaojiCell* cells, int count, const TiaojiSection& sec, TiaojiSectionCells& under);
/// The sums above over the section's cells, in the same order. A cell outside adds p·0 to the resultant,
/// nothing while every pressure is finite: `finite` as CalcuTiaojiPressure returned it, else all count cells.
double SumCellMoment(const TiaojiCell* cells, const TiaojiSectionCells& under);
double SumCellForce(const TiaojiCell* cells, int count, const TiaojiSectionCells& under, bool finite);
/// βhs of GB 50007-2011 8.2.9: 1.0 below 800 mm, (800 / h0)^0.25 up to 2000 mm, 0.7952707288 beyond.
double TiaojiBetaHs(double h0);
/// One row of a strip's bearing check: the combination and its base pressures, kPa.
struct TiaojiBearingRow {
  int comb = -1;
  double avg = 0, max = 0, min = 0;
};
/// The seismic rows of a strip's bearing check: the standard seismic combinations with their results where the
/// run's lists hold any; else the basic seismic combinations (Eurocode's seismic design situation, 1.0G + ψ2·Q ±
/// 1.0E, stands among them only) with the self weight and cover, their pressures as CalcuTiaojiPressure gives a
/// combination's. None for a strip without kept loads or a definition narrower than one cell.
std::vector<TiaojiBearingRow> TiaojiSeismicBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                       const CTiaoji& t);
/// One row of a strip's bearing check under ACI 318M-14: a standard combination, its pressures (kPa) and its own
/// allowable pressure: ξa·fak ("UsSoilCapModify") under wind or earthquake alone without live load, fak under
/// the others; it holds when pk,max / (A'/A) <= that pressure.
struct TiaojiAciBearingRow {
  int comb = -1;
  double avg = 0, max = 0, min = 0, cap = 0;
  bool ok = true;
};
/// The ACI rows of a strip, one per standard combination with a result, in list order.
std::vector<TiaojiAciBearingRow> TiaojiAciBearingRows(const CBaseModel& model, const CCombKindLists& combs,
                                                      const CTiaoji& t);
/// Edition the strips are designed under: 0 the Chinese codes, 1 EN 1992-1-1, 2 ACI 318M-14.
int TiaojiEdition(const CBaseModel& model);
/// Least adopted steel per metre (mm²/m): the user's ratio on the gross section and, under EC2 and ACI, the
/// clause minimum (EN 1992-1-1 9.2.1.1 on b·d, ACI 318M-14 7.6.1.1 on Ag); source 1 when the clause governs.
double TiaojiMinSteel(const CBaseModel& model, const CTiaoji& t, int* source);
