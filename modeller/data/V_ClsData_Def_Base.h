#pragma once
// Base of the member definitions: a drawing-database block with its definition number lID
// (the block's save number, plus 1 for isolated and strip footings).
#include "classlib/CString.h"
#include "w3n/w3nDbBlock.h"

#include <cstdint>
#include <utility>
#include <vector>

using PropertyRows = std::vector<std::pair<CString, CString>>;

/// Definitions of exactly the class's size come from the drawing database's pool (128 blocks a
/// new chunk), others from the heap; a pool block is zeroed before it goes back.
void* NewDefinitionMemory(std::size_t size, std::size_t classSize);
void DeleteDefinitionMemory(void* block, std::size_t size, std::size_t classSize);
#define DEFINITION_POOL_ALLOCATION(Class)                                                        \
  static void* operator new(std::size_t size) { return NewDefinitionMemory(size, sizeof(Class)); } \
  static void operator delete(void* block, std::size_t size) { DeleteDefinitionMemory(block, size, sizeof(Class)); }

class V_ClsData_Def_Base : public w3nDbBlock {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Base)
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
