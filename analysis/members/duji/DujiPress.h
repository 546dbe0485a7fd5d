#pragma once
// Base pressure of a rigid footing base on a bed of independent springs, with lift-off.
#include <memory>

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

/// A thread's block of the largest grid's cells, made when its first footing asks for it (its pages
/// brought in only as far as a grid writes).
class DujiCellBlock {
 public:
  DujiBaseCell* Cells() {
    if (m_block == nullptr) m_block.reset(new DujiBaseCell[kDujiMaxCells]);
    return m_block.get();
  }

 private:
  std::unique_ptr<DujiBaseCell[]> m_block;
};

/// Cells along one side of size mm: one per 25 mm, at most 100; 0 below 25 mm.
int DujiCellCount(double size);
/// Fills the B × L grid (x outer); returns the cell count, 0 when a side is under 25 mm.
int DujiFillGrid(DujiBaseCell* cells, double B, double L);

/// Sides a (along x) and c (along y), mm, of the equal cells of one grid laid as DujiFillGrid and
/// CDuji::MakeBaseGrid lay them (x outer); 0 without cells.
void DujiCellSides(const DujiBaseCell* cells, int nCell, double& a, double& c);

/// Pressures, kPa, of the solved plane w = X[0]·x + X[1]·y + X[2] (x, y in m, w in m) at the four corners
/// of the base the cells cover, indexed by corner mark − 1 (1: +x +y, 2: −x +y, 3: −x −y, 4: +x −y); a
/// corner that lifts off is 0 when lift is set. The base's extreme pressures are at its corners, not at
/// the centres of its edge cells.
void DujiBaseCornerPress(const DujiBaseCell* cells, int nCell, const double X[3], bool lift, double out[4]);
/// Half the sides, m, of the base the cells cover (the farthest centres and half a cell), where
/// DujiBaseCornerPress takes the corners: the same for every load on one grid.
struct DujiBaseHalfSides {
  double x = 0.0, y = 0.0;
};
DujiBaseHalfSides DujiBaseHalfSidesOf(const DujiBaseCell* cells, int nCell);
/// DujiBaseCornerPress at the half sides of the grid.
void DujiBaseCornerPress(const DujiBaseHalfSides& half, const double X[3], bool lift, double out[4]);

/// Row-major 3×3 spring matrix of the cells with k = 20000 for every cell.
void CalcuPressMatrix(DujiBaseCell* cells, int nCell, double mat[9]);
/// Switches off cells with w < 0 (others get 20000), then fills the matrix with those k.
void UpdatePressMatrix(DujiBaseCell* cells, int nCell, double mat[9]);

/// Line written when the base cannot carry its loads.
inline constexpr const wchar_t* kDujiNoContactText = L"基础倾覆或底面全部脱开，基底压力无解";

/// Iterated base pressure under N (kN, down positive), Mx, My (kN·m) of a B × L base (mm).
/// Returns 1 when converged within 10 passes with the contact pressures holding the loads, 0 otherwise:
/// not converged, a side under 25 mm (outputs 0), or a base that overturns or lifts off entirely
/// (*noContact set, and the line kDujiNoContactText in the log). Writes each pass and the summary to log
/// when given.
int CalcuDujiPressIter(double N, double Mx, double My, double B, double L, double* pMax, double* pMin,
                       double* pAvg, double* pZero, CStdioFile* log, bool* noContact = nullptr);

extern "C" {
/// CalcuDujiPressIter without a log; exported for the modelling plug-in. A base that overturns or lifts
/// off entirely returns 0 and is named on the command line.
__attribute__((visibility("default"))) int CalcuDujiPress(double N, double Mx, double My, double B, double L,
                                                         double* pMax, double* pMin, double* pAvg,
                                                         double* pZero);
}
