// The strengths that read a model's strength rows, and the factors that read the combination lists.
#include "model/ModelParams.h"
#include "codes/MaterialStrength.h"

#include "codes/MaterialStrengthGrades.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "model/CCalPara.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

bool IsInCombKindList(const CArray<int, int>& list, int n) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == n) return true;
  return false;
}

}  // namespace

// Starts from the library strengths and lets the model's own rows replace them. The two extra
// values come from the library in either case. A null grade counts as 1, and null outputs are
// skipped.
void GetRebarFy_GB(const CCalPara* para, const int* grade, float* extraA, float* fy, float* fyc, float* extraB) {
  const int slot = RebarGradeSlot(grade ? *grade : 1);
  float libFy = 0.0f, a = 0.0f, b = 0.0f;
  steel_strength(&kRebarLibraryCode[slot], &libFy, &a, &b);
  float y = libFy, yc = libFy;
  if (para != nullptr) {
    // Slots below 8 read the dKL and dKY rows; from 8 on, the strengths come from the _k rows, the
    // same ones GetRebarFyk reads.
    if (slot < 8) {
      y = para->dKL[slot];
      yc = para->dKY[slot];
    } else {
      y = para->dKL_k[slot];
      yc = para->dKY_k[slot];
    }
  } else if (slot >= 8) {
    // Without a model, these higher slots take the default table for both directions instead of
    // the library value.
    y = yc = kRebarDefaultFyk[slot];
  }
  if (extraA) *extraA = a;
  if (fy) *fy = y;
  if (fyc) *fyc = yc;
  if (extraB) *extraB = b;
}

float GetRebarDesignFy(const CCalPara* para, int grade) {
  float fy = 0.0f;
  GetRebarFy_GB(para, &grade, nullptr, &fy, nullptr, nullptr);
  return fy;
}

// The return value is the one for fykc, not fyk; a caller that needs the other must pass the fyk
// pointer.
float GetRebarFyk(const CCalPara* para, int grade, float* fyk, float* fykc) {
  const int slot = RebarGradeSlot(grade);
  float t = kRebarDefaultFyk[slot], c = kRebarDefaultFyk[slot];
  if (para != nullptr) {
    t = para->dKL_k[slot];
    c = para->dKY_k[slot];
  }
  if (fyk) *fyk = t;
  if (fykc) *fykc = c;
  return c;
}

// The order of the tests decides: with fsb set, the seismic lists are not looked at, and otherwise
// a combination in both lists gets the seismic factor, not the civil defence one. A combination in
// no list gives 1.0.
double GetStrengthAdjustFactor(const CCombKindLists& combs, int comb, int actionKind, int bySteel, int grade, int fsb) {
  if (fsb) {
    return IsInCombKindList(combs.FsbBasicRenfangCombs, comb) ? CivilDefenceFactor(actionKind, bySteel, grade) : 1.0;
  }
  if (IsSeismicComb(combs, comb)) {
    if (actionKind == 0) return kSeismicBendingFactor;
    if (actionKind == 1 || actionKind == 2) return kSeismicShearFactor;
    return 1.0;
  }
  return IsInCombKindList(combs.BasicRenfangCombs, comb) ? CivilDefenceFactor(actionKind, bySteel, grade) : 1.0;
}
