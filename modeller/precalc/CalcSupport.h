#pragma once
// Support reactions of the waterproof-slab analysis ("基础计算及结果输出\FSBSUPPORT.txt") and the
// analysis plug-in's base pressure of an isolated footing with partial lift-off.
#include "classlib/CString.h"

/// One support point: plan position (mm), the sum of its third to fifth values and its sixth.
struct FsbSupportRow {
  double x = 0, y = 0, sumA = 0, valueB = 0;
};

extern int g_nFsbSupports;
extern FsbSupportRow* g_pFsbSupports;

/// Reads "<work folder>基础计算及结果输出\FSBSUPPORT.txt" into the support table. A missing file
/// leaves it empty (true); a damaged one (count, line or number) leaves it empty and gives false
/// with the reason in error.
bool ReadFsbSupport(CString* error = nullptr);
/// The same on a named file.
bool ReadFsbSupportFile(const CString& path, CString* error = nullptr);
void FreeFsbSupport();

/// Base pressures (kPa) of a width × length footing (mm) under N (kN) and the moments M1 along
/// the length, M2 along the width (kN·m), by the analysis plug-in's "CalcuDujiPress"; the outputs
/// stay as they are when the plug-in or its export is missing.
void CallCalcuDujiPress(int widthMm, int lengthMm, double N, double M1, double M2, double* pmax, double* pavg,
                        double* pmin, double* zeroAreaRatio);
