#pragma once
// Wall (kind 256) or fill wall (512) of the base storey along a grid line.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppWall : public v_AppEntityBase {
 public:
  explicit V_qelAppWall(int kind = 256) : m_kind(kind) {}
  const wchar_t* GetClassNameW() const override { return L"V_qelAppWall"; }
  /// The base part, the member kind, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return m_kind; }
  V_ClsData_App_Entity_Wall rec;

 private:
  int m_kind;
};
