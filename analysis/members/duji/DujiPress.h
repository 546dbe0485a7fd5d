#pragma once
// Base pressure of a rigid footing base on a bed of independent springs, with lift-off.

class CStdioFile;

/// One spring cell of a footing base (local axes from the base centre).
struct DujiBaseCell {
  double x;      ///< centre along local x, mm
  double y;      ///< centre along local y, mm
  double area;   ///< mm²
  double p;      ///< base pressure, kPa
  double k;      ///< spring stiffness, 0 when switched off
  double w;      ///< settlement of the centre, m
  int corner;    ///< 1..4 for the corner cells, else 0
  int plate;     ///< plate holding the centre, -1 none
};

constexpr int kDujiMaxCells = 10000;     ///< 100 × 100 cells
constexpr double kDujiCellStiff = 20000.0;

/// Cells along one side of size mm: one per 25 mm, at most 100; 0 below 25 mm.
int DujiCellCount(double size);
/// Fills the B × L grid (x outer); returns the cell count, 0 when a side is under 25 mm.
int DujiFillGrid(DujiBaseCell* cells, double B, double L);

/// Row-major 3×3 spring matrix of the cells with k = 20000 for every cell.
void CalcuPressMatrix(DujiBaseCell* cells, int nCell, double mat[9]);
/// Switches off cells with w < 0 (others get 20000), then fills the matrix with those k.
void UpdatePressMatrix(DujiBaseCell* cells, int nCell, double mat[9]);

/// Iterated base pressure under N (kN, down positive), Mx, My (kN·m) of a B × L base (mm).
/// Returns 1 when converged within 10 passes, 0 otherwise (or when a side is under 25 mm:
/// outputs 0). Writes each pass and the summary to log when given.
int CalcuDujiPressIter(double N, double Mx, double My, double B, double L, double* pMax, double* pMin,
                       double* pAvg, double* pZero, CStdioFile* log);

extern "C" {
/// CalcuDujiPressIter without a log; exported for the modelling plug-in.
__attribute__((visibility("default"))) int CalcuDujiPress(double N, double Mx, double My, double B, double L,
                                                         double* pMax, double* pMin, double* pAvg,
                                                         double* pZero);
}
