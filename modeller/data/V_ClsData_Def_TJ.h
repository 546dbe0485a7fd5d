#pragma once
// Strip-footing section under a wall: material kind 0-6, bottom width and height (mm), brick or
// rubble step-outs, slab and ring-beam bars (bar codes), end heights and the reference walls.
#include "data/V_ClsData_Def_Base.h"

#include <cstdint>

/// Bar code grade × 100000 + diameter × 1000 + spacing; a code of 0 or below is grade 1,
/// diameter 0, spacing 10.
void UnpackBarCode(int code, int& grade, int& diameter, int& spacing);
int PackBarCode(int grade, int diameter, int spacing);

class V_ClsData_Def_TJ : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_TJ)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_TJ"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_TJ; }
  const wchar_t* GetTypeName() const override { return L"deftj"; }
  CString GetTitle() const override;
  CString GetLabel() const override;
  bool IsSame(const V_ClsData_Def_TJ& other) const;
  /// "基础材料" and the rows of the kind.
  void GetPropertyRows(PropertyRows& rows) const override;
  void CopyValues(const V_ClsData_Def_TJ& other);
  /// Cross-section area (mm²) of the closed section outline; may cut ec to half the width and
  /// raise the rubble steps b1, h1 to 100 and 150.
  double GetSectionArea();
  /// Area (mm²) of the footing's own body, the section weighed at its material's unit weight and stored in
  /// "area": the outline without the brick step-outs, which are the wall's masonry; cuts ec as above.
  double GetBodyArea();
  /// Concrete area of the section (m²) for quantities.
  double GetConcreteArea() const;
  static CString GetKindName(int kind);
  /// Width (mm) of the brick foot beside a wall of the width: (4·h1 − W)/2 below 4·h1, else the
  /// last of the widths b1, h1, b1 ... of which the wall still takes two more.
  void GetBrickFootWidth(int wallWidth, double& width) const;

  std::int32_t kind = 1, b = 2000, h = 200;
  double dBotElev = -1.5;
  std::int32_t ec = 0, b1 = 60, h1 = 60, WLb = 400, WLh = 800, area = 0, length = 0, BTop4 = 900, tana01 = 0;
  std::int32_t zj = 214100, gj = 110090, zj_l = 214100, gj_l = 110090, HAll = 1700, BTop6 = 1000;
  std::int32_t HEndL = 200, HEndR = 200, nSpare = 0, bw1 = 250, wSpace = 0, bw2 = 0;
  double dArea = 200.0;
  std::int32_t lArea_b = 133;
};
