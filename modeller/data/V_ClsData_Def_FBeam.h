#pragma once
// Foundation-beam section: rib b × h with a sloped flange bb wide, h1 high at the rib and h2 at
// its edge, the flange's eccentricity (mm) and the beam's superstructure number.
#include "data/V_ClsData_Def_Base.h"

#include <cstdint>

class V_ClsData_Def_FBeam : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_FBeam)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_FBeam"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_FBeam; }
  const wchar_t* GetTypeName() const override { return L"defbaem"; }
  CString GetTitle() const override;
  CString GetLabel() const override;
  double GetTotalHeight() const override { return h; }
  void GetPropertyRows(PropertyRows& rows) const override;
  void CopyValues(const V_ClsData_Def_FBeam& other);
  /// The duplicate check: every size equal (the superstructure number is not compared).
  bool IsSame(const V_ClsData_Def_FBeam& other) const;
  /// (bb + b)/2 × (h1 − h2) + bb × h2 + b × (h − h1), in m².
  double GetSectionArea() const;
  void GetPreviewExtents(bool ribOnly, int& x0, int& y0, int& x1, int& y1) const;

  std::int32_t b = 400, h = 1000, bb = 1500, h1 = 500, h2 = 300, ec = 0, nSpare7 = 0, idUp = 0;
};

V_ClsData_Def_FBeam* AsDefFBeam(w3nDbBlock* block);
