#pragma once
// Pile definition: construction kind 1-8, section sizes (mm), bearing capacities (kN), the
// enlarged head of bored piles, grouting mode and unit weight (kN/m³).
#include "data/V_ClsData_Def_Base.h"

class V_ClsData_Def_Pile : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Pile)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Pile"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Pile; }
  const wchar_t* GetTypeName() const override { return L"defpile"; }
  CString GetTitle() const override;
  CString GetLabel() const override;
  void GetPropertyRows(PropertyRows& rows) const override;
  void CopyValues(const V_ClsData_Def_Pile& other);
  /// PileTypeName of the kind.
  static CString GetKindName(int kind);
  /// Kind 1-8 of a whole name; -1 for any other text.
  static int KindFromName(const wchar_t* name);
  /// Size across (mm): B, for kind 7 plus H when positive, else plus topd when positive.
  int GetTotalLength() const;
  /// The size across the spacing checks compare (GetTotalLength).
  int GetDiameter() const { return GetTotalLength(); }
  /// Cross-section area (m²).
  double GetSectionArea() const;

  std::int32_t B = 500, H = 0;
  double F0 = 200.0, F1 = 800.0, F2 = 300.0;
  std::int32_t kind = 2, topd = 0, w = 0, r2 = 0, toph_u = 0, toph_m = 0, toph_b = 0, nExtra = 0;
  double weight = 25.0;
  std::int32_t idUp = 0;  // superstructure number of table DEF_PILE, not serialised
};

/// Name of a pile type code by its absolute value (1-8); empty for other numbers.
CString PileTypeName(int type);

/// Unit weight of a pile kind (kN/m³): 78 for steel tubes and anchors, else 25.
double GetPileUnitWeight(int kind);
/// The command line's note that count stored definitions held no unit weight and took the default.
void NoteDefaultPileWeight(int count);
