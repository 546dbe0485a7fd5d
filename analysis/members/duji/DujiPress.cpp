#include "members/duji/DujiPress.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "classlib/CFile.h"
#include "classlib/CString.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"

namespace {

void FillMatrix(const DujiBaseCell* cells, int nCell, double mat[9], bool useCellK) {
  for (int i = 0; i < 9; ++i) mat[i] = 0.0;
  for (int i = 0; i < nCell; ++i) {
    const DujiBaseCell& c = cells[i];
    const double x = c.x * 0.001;
    const double y = c.y * 0.001;
    const double s = (useCellK ? c.k : kDujiCellStiff) * c.area * 1e-6;
    mat[0] += s * x * x;
    mat[1] += s * x * y;
    mat[2] += s * x;
    mat[4] += s * y * y;
    mat[5] += s * y;
    mat[8] += s;
  }
  mat[3] = mat[1];
  mat[6] = mat[2];
  mat[7] = mat[5];
}

// Whether compressive cell pressures can hold N, Mx and My (kN, kN·m): the resultant must fall strictly
// inside the rectangle of the cell centres, and some cell must carry it. A base that overturns or lifts
// off entirely fails; no load at all is carried by zero pressures.
bool CarriesLoads(const DujiBaseCell* cells, int nCell, double N, double Mx, double My) {
  if (N == 0.0 && Mx == 0.0 && My == 0.0) return true;
  double xMax = 0.0, yMax = 0.0, sumPA = 0.0;
  for (int i = 0; i < nCell; ++i) {
    xMax = std::max(xMax, std::fabs(cells[i].x) * 0.001);
    yMax = std::max(yMax, std::fabs(cells[i].y) * 0.001);
    sumPA += cells[i].p * cells[i].area;
  }
  return N > 0.0 && std::fabs(My) < N * xMax && std::fabs(Mx) < N * yMax && sumPA > 0.0;
}

void SetOut(double* p, double v) {
  if (p != nullptr) *p = v;
}

void WriteLog(CStdioFile* log, const wchar_t* fmt, ...) {
  if (log == nullptr) return;
  wchar_t buf[256];
  va_list ap;
  va_start(ap, fmt);
  std::vswprintf(buf, sizeof buf / sizeof buf[0], fmt, ap);
  va_end(ap);
  log->WriteString(buf);
}

}  // namespace

int DujiCellCount(double size) {
  if (!(size >= 25.0)) return 0;
  const double n = std::trunc(size / 25.0);
  return n >= 100.0 ? 100 : static_cast<int>(n);
}

int DujiFillGrid(DujiBaseCell* cells, double B, double L) {
  const int nx = DujiCellCount(B);
  const int ny = DujiCellCount(L);
  if (nx == 0 || ny == 0) return 0;
  const double a = B / nx;
  const double b = L / ny;
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      DujiBaseCell& c = cells[i * ny + j];
      c.x = (i + 0.5) * a - B / 2.0;
      c.y = (j + 0.5) * b - L / 2.0;
      c.area = a * b;
      c.p = 0.0;
      c.k = kDujiCellStiff;
      c.w = 0.0;
    }
  }
  return nx * ny;
}

void DujiCellSides(const DujiBaseCell* cells, int nCell, double& a, double& c) {
  a = c = 0.0;
  if (nCell <= 0 || !(cells[0].area > 0.0)) return;
  if (nCell >= 2 && cells[1].x == cells[0].x) {
    c = cells[1].y - cells[0].y;  // the first column runs along y
    a = cells[0].area / c;
  } else if (nCell >= 2) {
    a = cells[1].x - cells[0].x;  // one cell per column
    c = cells[0].area / a;
  } else {
    a = c = std::sqrt(cells[0].area);
  }
}

DujiBaseHalfSides DujiBaseHalfSidesOf(const DujiBaseCell* cells, int nCell) {
  double a = 0.0, c = 0.0, bx = 0.0, by = 0.0;
  DujiCellSides(cells, nCell, a, c);
  for (int i = 0; i < nCell; ++i) {
    bx = std::max(bx, std::fabs(cells[i].x));
    by = std::max(by, std::fabs(cells[i].y));
  }
  return {(bx + a / 2) * 0.001, (by + c / 2) * 0.001};
}

void DujiBaseCornerPress(const DujiBaseHalfSides& half, const double X[3], bool lift, double out[4]) {
  const double sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
  for (int k = 0; k < 4; ++k) {
    const double w = X[0] * sx[k] * half.x + X[1] * sy[k] * half.y + X[2];
    out[k] = lift && w <= 1e-10 ? 0.0 : kDujiCellStiff * w;
  }
}

void DujiBaseCornerPress(const DujiBaseCell* cells, int nCell, const double X[3], bool lift, double out[4]) {
  DujiBaseCornerPress(DujiBaseHalfSidesOf(cells, nCell), X, lift, out);
}

void CalcuPressMatrix(DujiBaseCell* cells, int nCell, double mat[9]) { FillMatrix(cells, nCell, mat, false); }

void UpdatePressMatrix(DujiBaseCell* cells, int nCell, double mat[9]) {
  for (int i = 0; i < nCell; ++i) cells[i].k = cells[i].w < 0.0 ? 0.0 : kDujiCellStiff;
  FillMatrix(cells, nCell, mat, true);
}

int CalcuDujiPressIter(double N, double Mx, double My, double B, double L, double* pMax, double* pMin,
                       double* pAvg, double* pZero, CStdioFile* log, bool* noContact) {
  if (noContact != nullptr) *noContact = false;
  SetOut(pMax, 0.0);
  SetOut(pMin, 0.0);
  SetOut(pAvg, 0.0);
  SetOut(pZero, 0.0);
  std::vector<DujiBaseCell> buf(kDujiMaxCells);
  DujiBaseCell* cells = buf.data();
  const int nCell = DujiFillGrid(cells, B, L);
  if (nCell == 0) return 0;

  double mat[9];
  CalcuPressMatrix(cells, nCell, mat);
  const double rhs[3] = {My, -Mx, N};
  int changed = 0;
  double X[3] = {0.0, 0.0, 0.0};
  for (int pass = 1; pass <= 10; ++pass) {
    ComFunc::MatrixSolver_3x3(mat, X, rhs);
    changed = 0;
    for (int i = 0; i < nCell; ++i) {
      DujiBaseCell& c = cells[i];
      c.w = X[0] * c.x * 0.001 + X[1] * c.y * 0.001 + X[2];
      if ((c.k < 1e-6 && c.w > 1e-10) || (c.k > 1e-6 && c.w < -1e-10)) ++changed;
      c.p = c.w > 1e-10 ? c.k * c.w : 0.0;
    }
    if (changed > 0) UpdatePressMatrix(cells, nCell, mat);
    WriteLog(log, L"迭代%d次，不收敛单元数%d\n", pass, changed);
    if (changed == 0) break;
  }

  double vMax = cells[0].p;
  double vMin = cells[0].p;
  double sumPA = 0.0;
  double sumA = 0.0;
  double zeroA = 0.0;
  for (int i = 0; i < nCell; ++i) {
    const DujiBaseCell& c = cells[i];
    if (c.p > vMax) vMax = c.p;
    if (c.p < vMin) vMin = c.p;
    sumPA += c.p * c.area;
    sumA += c.area;
    if (c.p < 0.1) zeroA += c.area;
  }
  double corner[4];
  DujiBaseCornerPress(cells, nCell, X, true, corner);
  for (const double v : corner) {
    vMax = std::max(vMax, v);
    vMin = std::min(vMin, v);
  }
  const double avg = sumPA / sumA;
  const double zero = zeroA / sumA;
  SetOut(pMax, vMax);
  SetOut(pMin, vMin);
  SetOut(pAvg, avg);
  SetOut(pZero, zero);
  WriteLog(log, L"最大%.1f kPa，最小%.1f kPa，平均%.1f kPa，零应力区面积百分比%.2f%%\n", vMax, vMin, avg, zero * 100.0);
  const bool carried = CarriesLoads(cells, nCell, N, Mx, My);
  if (noContact != nullptr) *noContact = !carried;
  if (!carried) WriteLog(log, L"%ls\n", kDujiNoContactText);
  return changed == 0 && carried ? 1 : 0;
}

extern "C" int CalcuDujiPress(double N, double Mx, double My, double B, double L, double* pMax, double* pMin,
                              double* pAvg, double* pZero) {
  bool noContact = false;
  const int ret = CalcuDujiPressIter(N, Mx, My, B, L, pMax, pMin, pAvg, pZero, nullptr, &noContact);
  if (noContact) {
    CString line;
    line.Format(L"%ls：N=%.1f，Mx=%.1f，My=%.1f，%.0f×%.0f", kDujiNoContactText, N, Mx, My, B, L);
    CommandFunc::RefPrint(line.GetString(), 1);
  }
  return ret;
}
