#pragma once
// Punching bodies of isolated footings checked under EN 1992-1-1 6.4 and ACI 318M-14 22.6, one per step
// level; the footing design runs each once per load combination with that combination's base pressures.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CPunchMemberDujiBase: members/punch/PunchFootingCodes.cpp
//   CPunchMemberEUDuji: members/punch/PunchFootingCodes.cpp
//   CPunchMemberUSDuji: members/punch/PunchFootingCodes.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   FindInnerBaseCells: members/punch/PunchFootingCodes.cpp
//   GetFootingPunchDepth: members/punch/PunchFootingCodes.cpp
//   InnerBaseCellInside: members/punch/PunchFootingCodes.cpp
//   InnerPolygonArea: members/punch/PunchFootingCodes.cpp
//   IsFootingConeFormed: members/punch/PunchFootingCodes.cpp
//   MakeDujiCellColumns: members/punch/PunchFootingCodes.cpp
//   MarkSectionEdgesOnCutSides: members/punch/PunchFootingCodes.cpp
//   SumInnerBasePressure: members/punch/PunchFootingCodes.cpp
//   SummarizeConeSides: members/punch/PunchFootingCodes.cpp
#include <array>
#include <vector>

#include "model/CPunchMember.h"

struct DujiBaseCell;

/// The base cells inside a plan polygon: on a footing's base grid (cell i·ny + j at x_i, y_j) runs of
/// rows {column, first row, row past the last} in cell order, else the cells themselves; and the polygon's
/// area, m².
struct DujiInnerCells {
  int ny = 0;
  std::vector<std::array<int, 3>> runs;
  std::vector<int> cells;
  double area = 0.0;
};
/// Running sums down each column of a base grid of the cell areas and of area × pressure, ny + 1 per
/// column from 0 (ny 0 off a grid).
struct DujiCellColumns {
  int ny = 0;
  std::vector<double> area, press;
  bool nonNegative = false;  ///< on a grid, no cell area or area × pressure below 0
  bool regular = false;      ///< every cell at its column's x and its row's y
  std::vector<double> cellArea;       ///< each cell's area by cell, when made from press
  const double* cellPress = nullptr;  ///< the press they were made from (not owned), else null
  double pressMin = 0.0;              ///< the least of the cells' pressures (on a grid)
  double areaColMax = 0.0, pressColMax = 0.0;  ///< the largest column sums of area and area × pressure
};
DujiCellColumns MakeDujiCellColumns(const DujiBaseCell* pts, int n);
/// The same into c; with sameAreas (c made before from this grid) the area sums are kept and only the
/// pressure sums worked out again.
void MakeDujiCellColumns(const DujiBaseCell* pts, int n, DujiCellColumns& c, bool sameAreas);
/// The same with the cells' pressures by cell in press instead of the cells' own.
void MakeDujiCellColumns(const double* press, const DujiBaseCell* pts, int n, DujiCellColumns& c, bool sameAreas);

/// Fields shared by the footing bodies of both editions.
class CPunchMemberDujiBase : public CPunchMemberStepped {
 public:
  CPunchMemberDujiBase() { m_nKind = kPunchDuji; }
  int m_nDuji = -1;  ///< footing index
  const DujiBaseCell* m_pPressPt = nullptr;  ///< base-pressure points of the combination, not owned
  int m_nPressPt = 0;

 protected:
  /// Body outline of the columns and walls (or of step m_nStep) into the workspace; false when none.
  bool BuildOutline(const PunchInput& ctx, bool step);
};

/// EC2 punching body of an isolated footing.
class CPunchMemberEUDuji : public CPunchMemberDujiBase {
 public:
  void CalcuColumnPunch(const PunchInput& ctx, int option = 0);
  void CalcuColumnFacePunch(const PunchInput& ctx, int option = 0);
  void CalcuStepPunch(const PunchInput& ctx);
  void CalcuStepFacePunch(const PunchInput& ctx);
  /// Reach of the 1:2 cone inside the steps under the loaded area less the spread at the bars (mm).
  double CalcuControlDistance(const PunchInput& ctx);
  /// Distance of the control perimeter (mm), taken at most the reach; 0 or less: the reach itself.
  double m_dControlA = 0.0;
  void CheckPunch(const PunchInput& ctx);
  void CheckFacePunch(const PunchInput& ctx);
  /// CheckPunch in two halves: the control perimeter and its check points into the workspace (false:
  /// not under EC2), then the check of combination m_nComb on them; inner, when given, holds the base
  /// cells inside the perimeter, sums the running sums of the combination's pressures (may be null).
  bool PrepareSection(const PunchInput& ctx);
  /// Distance from the loaded area to the edge of the top step under it when a step lies below that one
  /// (mm), else DBL_MAX; the body outline in the workspace.
  double StepEdgeDistance(const PunchInput& ctx) const;
  void ApplyLoads(const PunchInput& ctx, const DujiInnerCells* inner, const DujiCellColumns* sums,
                  double* areaSum = nullptr, const DujiCellColumns* byCell = nullptr);
  /// The footing's steel ratios in x and y under the member (at least the edition's minimum).
  void SteelRatios(const CBaseModel& model, double& rx, double& ry) const;
  /// vRd (N/mm²) at depth d and distance a (mm) with the steel ratios rx, ry; 0 for a ≤ 0.
  double Resistance(const CBaseModel& model, double d, double a, double rx, double ry) const;
  /// The load of combination m_nComb about the point (kN, kN·m), kept for the next call at that point.
  void CombLoad(const CBaseModel& model, const gePoint2d& at, double& N, double& Mx, double& My);
  /// Whether LoadedRatio gives what ApplyLoads and FindMinPunchRatio give on the perimeter kept as w (its
  /// fields, hull and records before the loads): loaded, records at 50, no per-side or pile-raft terms.
  bool CanTakeLoadedRatio(const CPunchWorkspace& w) const;
  /// That ratio for combination m_nComb with resistance vRd and the pressure inside (kN); cone as
  /// IsPunchConeFormed says of the perimeter.
  double LoadedRatio(const PunchInput& ctx, const CPunchWorkspace& w, bool cone, double vRd, double inside);
  /// At most LoadedRatio for any pressure inside ≥ insideAtLeast (kN, ≥ 0).
  double LoadedRatioBound(const PunchInput& ctx, const CPunchWorkspace& w, double vRd, double insideAtLeast = 0.0);
  /// The body outline (columns and walls, or the upper step) and PrepareSection.
  bool PrepareColumnSection(const PunchInput& ctx) { return BuildOutline(ctx, false) && PrepareSection(ctx); }
  bool PrepareStepSection(const PunchInput& ctx) { return BuildOutline(ctx, true) && PrepareSection(ctx); }

 private:
  // The last load ApplyLoads took: the same combination about the same point is the same load.
  int m_nLoadComb = -1;
  double m_dLoadAt[2] = {}, m_dLoad[3] = {};
};

/// ACI punching body of an isolated footing.
class CPunchMemberUSDuji : public CPunchMemberDujiBase {
 public:
  void CalcuColumnPunch(const PunchInput& ctx, int option = 0);
  void CalcuStepPunch(const PunchInput& ctx);
  /// Sides where a 45° cone from the outline leaves a step before the bars.
  void MarkConeSides(const PunchInput& ctx);
  void CheckPunch(const PunchInput& ctx);
};

/// While one is open on a thread, the EC2 punching of isolated footings keeps the control perimeters it
/// builds (per footing, member and distance, with the base cells inside them) for the combinations that
/// follow; open one over the combinations of one footing whose geometry and base grid stay as they are.
class DujiPunchSectionScope {
 public:
  DujiPunchSectionScope();
  ~DujiPunchSectionScope();
  DujiPunchSectionScope(const DujiPunchSectionScope&) = delete;
  DujiPunchSectionScope& operator=(const DujiPunchSectionScope&) = delete;
  /// The running sums of combination comb of footing duji on these cells from their pressures by cell in
  /// press (kept until the next combination), which the checks of the combination then read instead of
  /// the cells' own.
  void TakePressures(int duji, int comb, const DujiBaseCell* cells, int nCell, const double* press) const;
};

/// Effective depth of the lowest nStep steps of a footing, mm.
double GetFootingPunchDepth(const CBaseModel& model, int duji, int nStep);
/// Base pressure inside a plan polygon (1-based, n points): the weighted mean pressure of the points
/// inside times its area, kN; 0 without points inside.
double SumInnerBasePressure(const CBaseModel& model, int duji, const DujiBaseCell* pts, int n, const double* x,
                            const double* y, int count);
/// The cells of the points inside a plan polygon (1-based, count points), found once for every pressure;
/// regular: the points are known to form a regular grid (DujiCellColumns::regular).
DujiInnerCells FindInnerBaseCells(const CBaseModel& model, int duji, const DujiBaseCell* pts, int n, const double* x,
                                  const double* y, int count, bool regular = false);
/// The area of a plan polygon (1-based, count points) as FindInnerBaseCells gives it, m².
double InnerPolygonArea(const double* x, const double* y, int count);
/// Whether FindInnerBaseCells finds the point c inside the plan polygon.
bool InnerBaseCellInside(const CBaseModel& model, int duji, const DujiBaseCell& c, const double* x, const double* y,
                         int count);
/// SumInnerBasePressure over found cells; with the running sums of the points' pressures, a run from them,
/// and areaSum (when given) keeps the cells' area sum, the same for every pressure (< 0: not yet found).
/// Cell by cell, the areas and pressures are read from byCell when it was made from pressures by cell.
double SumInnerBasePressure(const DujiBaseCell* pts, const DujiInnerCells& in, const DujiCellColumns* sums = nullptr,
                            double* areaSum = nullptr, const DujiCellColumns* byCell = nullptr);
/// Whether an ACI footing section forms a punching cone.
bool IsFootingConeFormed(const CPunchWorkspace& ws);
/// Four-direction summary of the marked sides (axes at angle).
void SummarizeConeSides(CPunchWorkspace& ws, double angle);
/// Section edges on marked sides leave the section.
void MarkSectionEdgesOnCutSides(CPunchWorkspace& ws);
