/*
 * Looks up the name for a one-based grade code in a wide and a narrow table, which must keep the
 * same order.
 */
#include "model/RebarGradeNames.h"

namespace {
constexpr const wchar_t* kRebarGrades[14] = {L"HPB235", L"HPB300", L"HRB335", L"HRB400", L"HRB500",
                                             L"RRB400", L"HTRB600", L"HTRB630", L"B400", L"B500",
                                             L"B600",   L"G40",     L"G60",     L"G75"};
constexpr const char* kRebarGradesA[14] = {"HPB235", "HPB300", "HRB335", "HRB400", "HRB500", "RRB400", "HTRB600",
                                           "HTRB630", "B400",  "B500",   "B600",   "G40",    "G60",    "G75"};
}  // namespace

void GetRebarGradeName(int code, CString& name) {
  // Code 1 reads entry 0 and code 14 entry 13; the range test keeps the index inside the table.
  if (code >= 1 && code <= 14) name = kRebarGrades[code - 1];
}

void GetRebarGradeNameA(int code, CStringA& name) {
  if (code >= 1 && code <= 14) name = kRebarGradesA[code - 1];
}
