#include "model/CurCalPara.h"
#include "codes/MaterialStrength.h"

#include "model/CCalPara.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Member-design library codes of the rebar grade indexes 1 to 14.
constexpr int kRebarLibraryCode[14] = {1, 12, 2, 3, 13, 4, 14, 15, 31, 32, 33, 41, 42, 43};
// Default characteristic yield strengths fyk of the indexes 1 to 14.
constexpr float kRebarDefaultFyk[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};

// Position 0 to 13 of a rebar grade index; any value outside 2 to 14 counts as index 1.
int RebarGradeSlot(int grade) { return grade >= 2 && grade <= 14 ? grade - 1 : 0; }

bool IsInCombKindList(const CArray<int, int>& list, int n) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == n) return true;
  return false;
}

// Dynamic strength factor under civil-defence combinations (GB 50038-2005 Table 4.2.3).
double CivilDefenceFactor(int actionKind, int bySteel, int grade) {
  if (!bySteel) {
    const double f = grade >= 60 ? 1.4 : 1.5;
    return actionKind == 1 ? f * 0.8 : f;
  }
  switch (grade) {
    case 1:
    case 2: return 1.5;
    case 3: return 1.35;
    case 5: return 1.1;
    case 7:
    case 8: return 1.07;
    default: return 1.2;
  }
}

}  // namespace

void GetRebarFy_GB(const int* grade, float* extraA, float* fy, float* fyc, float* extraB) {
  const int slot = RebarGradeSlot(grade ? *grade : 1);
  float libFy = 0.0f, a = 0.0f, b = 0.0f;
  steel_strength(&kRebarLibraryCode[slot], &libFy, &a, &b);
  float y = libFy, yc = libFy;
  if (const CCalPara* para = CurOrMainCalParaPtr()) {
    if (slot < 8) {
      y = para->dKL[slot];
      yc = para->dKY[slot];
    } else {
      y = para->dKL_k[slot];
      yc = para->dKY_k[slot];
    }
  } else if (slot >= 8) {
    y = yc = kRebarDefaultFyk[slot];
  }
  if (extraA) *extraA = a;
  if (fy) *fy = y;
  if (fyc) *fyc = yc;
  if (extraB) *extraB = b;
}

float GetRebarDesignFy(int grade) {
  float fy = 0.0f;
  GetRebarFy_GB(&grade, nullptr, &fy, nullptr, nullptr);
  return fy;
}

float GetRebarFyk(int grade, float* fyk, float* fykc) {
  const int slot = RebarGradeSlot(grade);
  float t = kRebarDefaultFyk[slot], c = kRebarDefaultFyk[slot];
  if (const CCalPara* para = CurOrMainCalParaPtr()) {
    t = para->dKL_k[slot];
    c = para->dKY_k[slot];
  }
  if (fyk) *fyk = t;
  if (fykc) *fykc = c;
  return c;
}

float GetDefaultRebarFy(int grade) {
  float fy = 0.0f, fyc = 0.0f, es = 0.0f;
  steel_strength(&kRebarLibraryCode[RebarGradeSlot(grade)], &fy, &fyc, &es);
  return fy;
}

void GetDefaultRebarFyk(int grade, float* fyk, float* fykc) {
  const float v = kRebarDefaultFyk[RebarGradeSlot(grade)];
  if (fyk) *fyk = v;
  if (fykc) *fykc = v;
}

float GetConcreteFc(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0.0f, ft = 0.0f, fck = 0.0f, ftk = 0.0f, ec = 0.0f;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return fc;
}

float GetConcreteFt(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0.0f, ft = 0.0f, fck = 0.0f, ftk = 0.0f, ec = 0.0f;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return ft;
}

double CalcuBetaC_GB50010(int grade) {
  if (grade < 50) return 1.0;
  if (grade > 80) return 0.8;
  const double g = grade;
  return (g - 50) * 0.8 / 30 - (g - 80) / 30;
}

double CalcuBetaHp_GB50010(double h) {
  if (h <= 800) return 1.0;
  if (h >= 2000) return 0.9;
  return (h - 800) * 0.9 / 1200 - (h - 2000) / 1200;
}

double GetCivilDefenceSteelFactor(int grade) { return CivilDefenceFactor(0, 1, grade); }

double GetStrengthAdjustFactor(int comb, int actionKind, int bySteel, int grade, int fsb) {
  if (fsb) {
    return IsInCombKindList(g_CombKindLists.FsbBasicRenfangCombs, comb) ? CivilDefenceFactor(actionKind, bySteel, grade) : 1.0;
  }
  if (IsSeismicComb(comb)) {
    if (actionKind == 0) return 1.3333333333;
    if (actionKind == 1 || actionKind == 2) return 1.1764705882;
    return 1.0;
  }
  return IsInCombKindList(g_CombKindLists.BasicRenfangCombs, comb) ? CivilDefenceFactor(actionKind, bySteel, grade) : 1.0;
}
