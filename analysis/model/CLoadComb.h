#pragma once
#include "classlib/CArray.h"
#include "classlib/CString.h"

/// Load combination: kind and one coefficient per load case of its model.
class CLoadComb {
 public:
  CLoadComb() = default;
  CLoadComb(const CLoadComb&) = default;
  CLoadComb& operator=(const CLoadComb&) = default;
  ~CLoadComb() = default;

  int IsHasLive() const;
  int IsHasQuake() const;
  int IsHasRenfang() const;
  int IsHasWind() const;
  int IsHasPmLoad() const;
  int IsHasFlotage() const;
  int IsHasFloatKf() const;
  int IsStdDeadLive() const;
  int IsStdAntiFloat() const;
  int IsForSoilCheck() const;
  /// Coefficient of the first term of the type; 0 when there is none.
  double GetCoffOfType(int type) const;
  /// Formula text, e.g. 1.2恒+1.4活 (terms above 0.001 in magnitude).
  void GetFormulaText(CString& text, int turnRenfang = 0) const;

  int nIndex = -1;       ///< number in its model's combination list
  int nType = -1;        ///< 1 basic, 2 standard, 3 quasi-permanent
  int nIndexNonL = -1;   ///< number of its own upper-structure result, -1 none
  CArray<double, double> arrCoff;
  CArray<int, int> arrLoadType;
  CArray<double, double> arrFsbCoff;
  CArray<int, int> arrFsbLoadType;
  CArray<double, double> arrHjdCoff;
  CArray<int, int> arrHjdLoadType;

 private:
  int HasTermOf(const int* types, int n) const;
};

/// Combination numbers by kind: of the current model, then of the waterproof-slab model.
struct CCombKindLists {
  CArray<int, int> BasicCombs;
  CArray<int, int> BasicNonSeismicCombs;
  CArray<int, int> BasicSeismicCombs;
  CArray<int, int> BasicRenfangCombs;
  CArray<int, int> StandCombs;
  CArray<int, int> StandNonSeismicCombs;
  CArray<int, int> StandNoFloatKfCombs;
  CArray<int, int> StandSeismicCombs;
  CArray<int, int> FsbStandCombs;
  CArray<int, int> FsbBasicCombs;
  CArray<int, int> FsbBasicNoRenfangCombs;
  CArray<int, int> FsbBasicRenfangCombs;
};
extern CCombKindLists g_CombKindLists;
/// Number of the only quasi-permanent combination of the current model; -1 none or several.
extern int g_nQuasiComb;
/// Rebuilds g_CombKindLists and g_nQuasiComb from the current model.
void BuildCombKindLists();
void FreeCombKindLists();
void BuildFsbCombKindLists();
void FreeFsbCombKindLists();
int GetQuasiCombNo();
