#pragma once
// Base of the member definitions: a drawing-database block with its definition number lID
// (the block's save number, plus 1 for isolated and strip footings).
#include "classlib/CString.h"
#include "w3n/w3nDbBlock.h"

#include <cstdint>
#include <utility>
#include <vector>

using PropertyRows = std::vector<std::pair<CString, CString>>;

class V_ClsData_Def_Base : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Base"; }
  void Serialize(w3nSerializeFilter* filter) override;
  /// A new block of the same class, a copy by serialisation, with the id w3nUniqueID::ERR.
  virtual V_ClsData_Def_Base* Clone() const;
  /// A new block of the same class with the class's defaults.
  virtual V_ClsData_Def_Base* GetNewInstance() const { return new V_ClsData_Def_Base; }
  virtual const wchar_t* GetTypeName() const { return L"defbase"; }
  /// The block-class id of the class's registration at load.
  int GetClassType() const { return w3nDbBlockClassID::GetClassId(GetClassNameW()); }
  void CopyBaseValues(const V_ClsData_Def_Base& other) { lID = other.lID; }
  /// Concrete volume (m³).
  virtual double GetArea() const { return 0.0; }
  virtual CString GetTitle() const { return CString(); }
  virtual CString GetLabel() const { return CString(); }
  /// Total height of the member (mm).
  virtual double GetTotalHeight() const { return 0.0; }
  virtual void GetPropertyRows(PropertyRows&) const {}
  virtual void UpdateDefNo() {}
  virtual bool IsEqual(const V_ClsData_Def_Base&) const { return false; }

  std::uint32_t lID = 0;
};

/// Makes target a copy of source (same class) by serialisation; returns target.
V_ClsData_Def_Base* AssignBySerialize(V_ClsData_Def_Base* target, const V_ClsData_Def_Base& source);
