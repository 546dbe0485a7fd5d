#pragma once
// Column and brace sections: any section kind of the geometry library, or a comma-separated
// value list (poly) that replaces the size fields.
#include "data/V_ClsData_Def_Base.h"

#include <array>
#include <memory>

class geShape;
class geEncasedSteel;

class V_ClsData_Def_Column : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Column)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Column"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Column; }
  const wchar_t* GetTypeName() const override { return L"defcolumn"; }

  /// New shape owned by the caller: 1 when built from poly, else 0 (also for the rectangle that
  /// replaces a polygon section that cannot be built).
  int CreateShape(std::unique_ptr<geShape>& shape, geEncasedSteel& steel) const;
  /// Width and height of the shape's extreme points (mm).
  void GetShapeSize(double& width, double& height) const;
  /// Net concrete area of the section (m²).
  double GetConcreteArea() const;
  /// Size text of the tool tip, by section kind.
  CString GetSizeText() const;
  /// Section name (up to the first terminator).
  CString GetName() const;
  /// Sets the name: at most 15 characters and the terminator.
  void SetName(const wchar_t* text);

  std::int32_t k = 0, b = 0, h = 0, u = 0, t = 0, d = 0, f = 0, l = 0, m = 0, p = 0;
  std::array<char16_t, 16> name{};
  std::int32_t igzz = 0, b1 = 0;
  CString poly;
  std::int32_t lExtra = 0;
};

/// Brace section: the column's data and behaviour under its own class.
class V_ClsData_Def_Brace : public V_ClsData_Def_Column {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Brace)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Brace"; }
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Brace; }
  const wchar_t* GetTypeName() const override { return L"defbrace"; }
};

/// Outline of a superstructure section from its parameter list (first value the section kind):
/// polygon kinds 26 and 301-304 by their builder, the others by the general one; a list that
/// builds nothing, or two points or fewer, gives a rectangle of its width and height (123 below 2).
void BuildSectionShape(int count, const int* values, std::unique_ptr<geShape>& shape, geEncasedSteel& steel);
