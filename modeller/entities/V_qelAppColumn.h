#pragma once
// Column of the base storey standing on a node, with the pier placed on it (rec.idPierDef).
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppColumn : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppColumn"; }
  /// The base part, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 4; }
  V_ClsData_App_Column rec;
};
