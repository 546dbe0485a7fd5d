#pragma once
// Brace of the superstructure ending at a base node, drawn as a 1000-mm piece of its section
// along the brace direction from its base point (mm, radians).
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

#include <array>

class V_ClsData_Def_Column;

class V_qelAppBrace : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppBrace"; }
  const wchar_t* GetTypeName() const override { return L"斜撑布置"; }
  /// The base part, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 0x40000; }
  static V_qelAppBrace* AsAppBrace(w3nDbBlock* block) { return dynamic_cast<V_qelAppBrace*>(block); }

  /// Round sections as one or two cylinders, any other swept like a column's.
  void ReDraw() override;
  /// The section definition (cached); null when the id names none.
  V_ClsData_Def_Base* GetDef() const override;
  /// The plan rectangle of the section at the base point moved by ex, ey along ang.
  void GetSectionOutline(std::array<w3nPoint3d, 4>& out) const;

  V_ClsData_App_Brace rec;
};
