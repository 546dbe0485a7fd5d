#pragma once
// Load combinations and the combination kind lists of a run.
// Functions defined in higher layers (scripts/layer-check --halves):
//   BuildFsbCombKindLists: shell/CurrentModelForms.cpp
//   BuildFsbCombKindLists: fea/LoadCombFsbLists.cpp
//   CurCombImportanceFactor: shell/CurrentModelForms.cpp
//   GetCombImportanceFactor: fea/StdCombsFsb.cpp
//   GetQuasiCombNo: shell/CurrentModelForms.cpp
//   HasRenfangComb: shell/CurrentModelForms.cpp
//   HasRenfangComb: fea/StdCombsFsb.cpp
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CFsbModel;

/// Load combination: kind and one coefficient per load case of its model.
class CLoadComb {
 public:
  CLoadComb() = default;
  CLoadComb(const CLoadComb&) = default;
  CLoadComb& operator=(const CLoadComb&) = default;
  ~CLoadComb() = default;

  /// Every term is a dead-load case (101, 109, 113, 114, 500); coefficients are not looked at.
  int IsDeadOnly() const;
  int IsHasLive() const;
  int IsHasQuake() const;
  int IsHasRenfang() const;
  int IsHasWind() const;
  int IsHasPmLoad() const;
  int IsHasFlotage() const;
  int IsHasFloatKf() const;
  /// Whether the combination takes the results of its own non-linear run (never with a waterproof slab or
  /// for a quasi-permanent combination).
  int IsNonLinearComb() const;
  /// Standard combination of dead and live terms only (low-water buoyancy ignored), for the crack check.
  int IsDeadLiveCrack() const;
  /// Standard combination with dead and high-water buoyancy terms.
  int IsDeadFlotCrack() const;
  /// No live term and exactly one of wind and earthquake terms.
  int IsSingleLateral() const;
  int IsStdDeadLive() const { return IsDeadLiveCrack(); }
  int IsStdAntiFloat() const { return IsDeadFlotCrack(); }
  int IsForSoilCheck() const { return IsNonLinearComb(); }
  /// Dead-load factor: 101/113 coefficient (109/114 when that is zero), at least 1.
  double GetDeadFactor() const;
  /// Live-load factor: 102 coefficient (110 when that is zero), at least 1.
  double GetLiveFactor() const;
  /// Coefficient of the first 112 (111) term; 1.0 when there is none.
  double GetHighWaterCoff() const;
  double GetLowWaterCoff() const;
  /// Moves the dead and plan dead coefficients onto the cases without self weight and soil cover.
  void TransferToNoWeightComb();
  /// Coefficient of the first term of the type; 0 when there is none.
  double GetCoffOfType(int type) const;
  /// Formula text, e.g. 1.2恒+1.4活 (terms above 0.001 in magnitude; buoyancy printed with its sign turned).
  void GetFormulaText(CString& text, int turnRenfang = 0) const;
  /// The formula in Chinese whatever the host language (for the Chinese summaries).
  void GetFormulaTextCN(CString& text, int turnRenfang = 0) const;
  /// The formula in English whatever the host language (for the English reports).
  void GetFormulaTextEN(CString& text, int turnRenfang = 0) const;
  /// Formula text without the buoyancy terms.
  void GetFormulaTextNoWater(CString& text, int turnRenfang = 0) const;
  void GetFormulaTextA(CStringA& text) const;
  /// Names and coefficients of the present terms (113 and 114 included, signs unchanged).
  void GetTerms(CStringArray& names, CArray<double, double>& coffs) const;
  /// "(  1)", "W(  1)" for wind, "E(  1)" for earthquake combinations (number nIndex + 1).
  void GetNumLabel(CStringA& label) const;

  /// Language of the case names in a formula: the host's, Chinese or English whatever the host.
  static constexpr int kNamesOfHost = 0, kNamesChinese = 1, kNamesEnglish = 2;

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
  void BuildFormula(CString& out, int turnRenfang, bool skipWater, int names = kNamesOfHost) const;
  /// Coefficient of the first term of type a or b; found is set when there is one.
  double FirstCoffOf(int a, int b, bool& found) const;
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
/// The seismic rows of a bearing check (GB 50011-2010 4.2.4, JGJ 94-2008 5.2.1): the standard seismic
/// combinations where the lists hold any; else the basic seismic ones (Eurocode's seismic design situation,
/// 1.0G + ψ2·Q ± 1.0E, stands among them only).
inline const CArray<int, int>& SeismicBearingCombs(const CCombKindLists& lists) {
  return lists.StandSeismicCombs.GetSize() > 0 ? lists.StandSeismicCombs : lists.BasicSeismicCombs;
}
/// Number of the only quasi-permanent combination of the current model; -1 none or several.
extern int g_nQuasiComb;
/// Rebuilds g_CombKindLists and g_nQuasiComb from the current model.
void BuildCombKindLists();
/// The main model's lists of `lists` and its quasi-permanent combination made afresh from model (emptied
/// and -1 without one); the waterproof-slab lists are left as they are.
void BuildCombKindLists(const CBaseModel* model, CCombKindLists& lists, int& quasiComb);
void FreeCombKindLists();
void BuildFsbCombKindLists();
/// The waterproof-slab lists of lists rebuilt from the combinations of the slab model fsb (emptied
/// without one).
void BuildFsbCombKindLists(CCombKindLists& lists, const CFsbModel* fsb);
/// The waterproof-slab lists of lists emptied.
void FreeFsbCombKindLists(CCombKindLists& lists);
void FreeFsbCombKindLists();
/// The combination at n of a list; null outside the list.
const CLoadComb* LoadCombAt(const CLoadCombArray& combs, int n);
/// The session's quasi-permanent combination (-1 none or several).
int GetQuasiCombNo();
/// Membership of a combination number in the non-seismic, seismic and civil-defence kind lists given.
int IsNonSeismicComb(const CCombKindLists& combs, int n);
int IsSeismicComb(const CCombKindLists& combs, int n);
int IsRenfangComb(const CCombKindLists& combs, int n);
/// A seismic combination of the model (as IsSeismicComb) with an earthquake term whose case loads
/// something: a node or line load other than 0. A row whose earthquake case loads nothing is no seismic row.
int IsLoadedSeismicComb(const CBaseModel& model, const CCombKindLists& combs, int n);
/// Standard combinations of the current model by index: c0 of dead and live load only, c1 the
/// anti-floating one (c0 when there is none); the last of each kind wins; whether c0 exists (both -1
/// at the start).
bool FindStdCombs(int& c0, int& c1);
bool FindStdCombs(const CBaseModel& model, int& c0, int& c1);
/// "Safety" of the calculation parameters for a basic combination without earthquake and civil-defence
/// terms; 1.0 otherwise, and for an index outside the combination list (of the waterproof-slab model
/// when fsb is set).
double CurCombImportanceFactor(int comb, int fsb);
/// The same for a combination of the model given.
double GetCombImportanceFactor(const CBaseModel& model, int comb);
/// The same of the model given, slabCombs the combinations of its waterproof-slab model (null without one).
double GetCombImportanceFactor(const CBaseModel& model, const CLoadCombArray* slabCombs, int comb, int fsb);
/// A combination of the current model with a civil-defence term, or one of the waterproof-slab model
/// while civil-defence loads are selected.
bool HasRenfangComb();
/// The same of the model given, slabCombs the combinations of its waterproof-slab model (null without one).
bool HasRenfangComb(const CBaseModel& model, const CLoadCombArray* slabCombs);
