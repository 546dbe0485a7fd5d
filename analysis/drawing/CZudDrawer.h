#pragma once
#include <cstdint>
#include <vector>

class CBaseModel;
class CFeaPlate;
struct ZivContourLine;

/// Contour drawer of one contour drawing: the 16 levels in scaled units, the scale from values to drawing
/// units, the user limits and the range found in the data.
class CZudDrawer {
 public:
  CZudDrawer() = default;
  virtual ~CZudDrawer() = default;

  void SetLevels(const double values[16]);
  /// Auto levels over values 1..n (index 0 unused) with the plan extents of x, y 1..n.
  void CalcuLevels(const double* x, const double* y, const double* v, int n);
  /// Inner levels between userMin and userMax, outer levels the data extremes.
  void CalcuLevelsInRange(const double* x, const double* y, const double* v, int n);
  /// Auto levels of scattered points 0..n-1 (range floor 0.1).
  void CalcuLevelsOfPoints(const double* x, const double* y, const double* v, int n);

  /// Levels and legend from the plate values of the code, then the isolines over the mesh.
  void DrawPlateContour(CBaseModel* model, int code, int number, int set);
  /// Isolines of the plate moments, shears or displacement of the selected result (codes 57-61).
  void DrawSlabForce(int code);

  double scale = 1.0;
  double levelStep = 0.0;
  std::vector<double> levels;  ///< 16 scaled values after a level computation
  int levelCount = 0;
  int useUserRange = 0;
  double userMax = 0.0;
  double userMin = 0.0;
  double resultMax = 0.0;
  double resultMin = 0.0;
};

/// Draws traced isolines with the drawer's levels: one polyline per line on the contour-height layer of its
/// level with "qz_zud" holding its value, and its label on the contour-label layer.
class CZudModel {
 public:
  /// Lines whose value is the level of their index.
  void DrawLinesByLevel(const std::vector<ZivContourLine>& lines, double scale) const;
  /// Lines that carry their own scaled value.
  void DrawLinesByValue(const std::vector<ZivContourLine>& lines, double scale) const;
  const double* levels = nullptr;
  int count = 0;

 private:
  void DrawOne(const ZivContourLine& line, double scaledValue, int labelIndex, double scale) const;
};

/// Legend of the levels in a viewport of w × h whose lower left corner is (x0, y0); nothing below |scale| 0.001.
void DrawContourLegend(const double* levels, int count, double scale, double x0, double y0, double w, double h);
/// The same in the drawing's extents (1000 × 800 at the origin for an empty drawing).
void DrawContourLegend(const double* levels, int count, double scale);
/// Index of the label point of an isoline of n points (no label below 5 points: -1).
int ContourLabelIndex(int labelIndex, int n, const double* x, const double* y, double value);
/// The value label "%.0f" of one isoline at its label point on the current layer.
void DrawContourLabel(int labelIndex, int n, const double* x, const double* y, double value);
/// Plate value of a value code for the result (number, set); false when the code writes none.
bool GetPlateContourValue(const CFeaPlate& plate, int code, int number, int set, double& value);
/// Index k (0..14) of the level interval holding a scaled value.
int ContourLevelIndex(double v, const double* levels, int count);
