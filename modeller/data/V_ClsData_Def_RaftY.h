#pragma once
// Haunch along a grid line under a raft: length B and height H (mm).
#include "data/V_ClsData_Def_Base.h"

class V_ClsData_Def_RaftY : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_RaftY)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_RaftY"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_RaftY; }
  const wchar_t* GetTypeName() const override { return L"defRaftY"; }
  CString GetLabel() const override;
  void CopyValues(const V_ClsData_Def_RaftY& other) {
    lID = other.lID;
    B = other.B;
    H = other.H;
  }
  virtual int GetGroupKind() const { return 0x20000; }
  /// Same length and height; also the duplicate check of a new haunch.
  bool IsEqual(const V_ClsData_Def_Base& other) const override;
  /// The square ±(larger of length and height)/2.
  void GetPreviewExtents(int& x0, int& y0, int& x1, int& y1) const;
  std::int32_t B = 0, H = 0;
};

/// The block as a haunch definition, or null.
V_ClsData_Def_RaftY* AsDefRaftY(w3nDbBlock* block);
