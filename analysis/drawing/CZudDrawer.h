#pragma once
// Contour drawer of one contour drawing: its levels, scale and limits.
#include <cstdint>
#include <vector>

#include "common/C3DPoint.h"
#include "graphics/huxCloudPic.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CDais;
class CFeaPlate;
class CFeaPoint;
class CZivPoly;
class CZudModel;
class CZiziRedave;
struct RunContext;
class gePolygon2d;
struct ZivContourLine;

/// Contour drawer of one contour drawing: the 16 levels in scaled units, the scale from values to drawing
/// units, the user limits and the range found in the data.
class CZudDrawer {
 public:
  CZudDrawer() = default;
  /// A drawer of the run's contours (null: no model, nothing drawn) under the draw state, selection and layers
  /// of the result drawer (null: none, nothing drawn that needs them).
  CZudDrawer(const RunContext* drawn, const CZiziRedave* result) : run(drawn), drawer(result) {}
  virtual ~CZudDrawer() = default;

  void SetLevels(const double values[16]);
  /// Auto levels over values 1..n (index 0 unused) with the plan extents of x, y 1..n.
  void CalcuLevels(const double* x, const double* y, const double* v, int n);
  /// Inner levels between userMin and userMax, outer levels the data extremes.
  void CalcuLevelsInRange(const double* x, const double* y, const double* v, int n);
  /// Auto levels of scattered points 0..n-1 (range floor 0.1).
  void CalcuLevelsOfPoints(const double* x, const double* y, const double* v, int n);

  /// Levels and legend from the plate values of the code, then the isolines over the mesh (codes above
  /// 1000: the waterproof-slab model's mesh).
  void DrawPlateContour(CZudModel* model, int code, int number, int set);
  /// Cloud map of the plate values averaged to the nodes; levels and legend only when no isolines were asked.
  void DrawPlateCloud(CZudModel* model, int code, int number, int set);
  /// Three-dimensional cloud of node values (63 displacement, 64 settlement), one polygon per plate.
  void DrawNodeCloud(CZudModel* model, int code, int number, int set);
  /// Isolines of scattered points (1-based arrays, real values) clipped to the boundary points, or to the
  /// convex hull of the points without any.
  void DrawScatterContour(CZudModel* model, int n, const double* x, const double* y, const double* v, int nb,
                          const double* bx, const double* by, const double* bv);

  // Plate views: isolines and/or cloud by the draw state's switches.
  void DrawSoilK();
  void DrawSoilR();
  void DrawSoilCap(int code);
  void DrawSlabEnvelope(int code);
  void DrawAdditionSoilR();
  /// Plate moments, shears or displacement of the selected result (codes 57-61).
  void DrawSlabForce(int code);
  void DrawFsbSlabForce(int code);
  void DrawPjContour();
  void DrawFsbPjContour();
  // Scattered-point views: isolines only, levels from the points.
  void DrawPileR();
  void DrawAdditionPileR();
  void DrawSettle();
  void DrawRebound();
  void DrawSpatialCloud();

  void CalcuPileRLevels(int number, int set);
  void CalcuAdditionPileRLevels();
  void CalcuSettleLevels();
  void CalcuReboundLevels();
  void DrawRegionPileR(int number, int set, CZivPoly& region, CZudModel* model);
  void DrawRegionAdditionPileR(CZivPoly& region, CZudModel* model);
  void DrawDaisAdditionPileR(CDais& cap, CZudModel* model);
  void DrawSettleInRegion(CZivPoly& region, CZudModel* model);
  void DrawSettleByHull(CZudModel* model);
  void DrawRegionRebound(CZivPoly& region, CZudModel* model);

  const RunContext* run = nullptr;  ///< the run drawn
  const CZiziRedave* drawer = nullptr;  ///< the result drawer whose view this is
  double scale = 1.0;
  double levelStep = 0.0;
  std::vector<double> levels;  ///< 16 scaled values after a level computation
  int levelCount = 0;
  int useUserRange = 0;
  double userMax = 0.0;
  double userMin = 0.0;
  double resultMax = 0.0;
  double resultMin = 0.0;
  C3DPointArray points;    ///< data points of a scattered-point contour (x, y, value)
  C3DPointArray boundary;  ///< its boundary points
  huxColorGradients gradients;

 private:
  void PlateView(int code, int number, int set);
  /// Levels of the points, the model's table and the legend.
  void ScatterLevels(CZudModel* model, const std::vector<double>& x, const std::vector<double>& y,
                     const std::vector<double>& v);
  /// Isolines of `points` inside the outline (boundary densified from it), or in the hull when outline is null.
  void DrawPointsIn(const gePolygon2d* outline, CZudModel* model);
};

/// Draws traced isolines with the drawer's levels: one polyline per line on the contour-height layer of its
/// level with "qz_zud" holding its value, and its label on the contour-label layer.
class CZudModel {
 public:
  /// Lines whose value is the level of their index.
  void DrawLinesByLevel(const std::vector<ZivContourLine>& lines, double scale) const;
  /// Lines that carry their own scaled value.
  void DrawLinesByValue(const std::vector<ZivContourLine>& lines, double scale) const;
  /// One coloured three-dimensional polygon of the plate's corners raised by their values (real units).
  void DrawCloudPlate(const CFeaPlate& plate, const CFeaPointArray& nodes, const double* values, double scale) const;
  const double* levels = nullptr;
  int count = 0;
  const CZiziRedave* drawer = nullptr;  ///< the result drawer: its layers, text size and cloud scale

 private:
  void DrawOne(const ZivContourLine& line, double scaledValue, int labelIndex, double scale) const;
};

/// Legend of the levels in a viewport of w × h whose lower left corner is (x0, y0); nothing below |scale| 0.001.
/// On the legend layer of the result drawer d (null: the current layer).
void DrawContourLegend(const CZiziRedave* d, const double* levels, int count, double scale, double x0, double y0,
                       double w, double h);
/// The same in the drawing's extents (1000 × 800 at the origin for an empty drawing).
void DrawContourLegend(const CZiziRedave* d, const double* levels, int count, double scale);
/// Index of the label point of an isoline of n points (no label below 5 points: -1).
int ContourLabelIndex(int labelIndex, int n, const double* x, const double* y, double value);
/// The value label "%.0f" of one isoline at its label point on the current layer, the text size the result
/// drawer's (null: 500).
void DrawContourLabel(const CZiziRedave* d, int labelIndex, int n, const double* x, const double* y, double value);
/// Plate value of a value code for the result (number, set) of the run (null: no model); codes below 50 go
/// over the listed combinations; false when the code writes none. The stage and slab parts and the shown
/// reinforcement follow the switches of the result drawer d (null: defaults).
bool GetPlateContourValue(const RunContext* run, const CZiziRedave* d, const CFeaPlate& plate, int code, int number,
                          int set, const int* combs, int count, double& value);
/// The same over the run's basic combinations.
bool GetPlateContourValue(const RunContext& run, const CZiziRedave* d, const CFeaPlate& plate, int code, int number,
                          int set, double& value);
/// Node value of the run (null: no model): 63 vertical displacement (±99999), 64 settlement; 2e10 for a node
/// without plates.
double GetNodeContourValue(const RunContext* run, const CZiziRedave* d, const CFeaPoint& node, int code, int number,
                           int set);
/// Boundary of a scattered-point contour: the outline divided into pieces of at most 4000, each point taking
/// the value of the nearest data point.
void MakeBoundaryPoints(const gePolygon2d& outline, const C3DPointArray& points, C3DPointArray& boundary);
/// Index k (0..14) of the level interval holding a scaled value.
int ContourLevelIndex(double v, const double* levels, int count);
