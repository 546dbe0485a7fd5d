#include "precalc/CalcSupport.h"

int g_nFsbSupports = 0;
FsbSupportRow* g_pFsbSupports = nullptr;

bool ReadFsbSupport(CString* /*error*/) { return true; }
bool ReadFsbSupportFile(const CString& /*path*/, CString* /*error*/) { return true; }
void FreeFsbSupport() {}
void CallCalcuDujiPress(int /*widthMm*/, int /*lengthMm*/, double /*N*/, double /*M1*/, double /*M2*/, double* /*pmax*/,
                        double* /*pavg*/, double* /*pmin*/, double* /*zeroAreaRatio*/) {}
