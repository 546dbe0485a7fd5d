#pragma once
// Block of the pile-spacing check: one pile as the check compares it, a pile of its own or a pile
// of a cap, never added to the drawing.
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Base.h"
#include "w3n/w3nDbBlock.h"

#include <cstdint>

class blockSuperPile : public w3nDbBlock {
 public:
  DEFINITION_POOL_ALLOCATION(blockSuperPile)
  const wchar_t* GetClassNameW() const override { return L"blockSuperPile"; }
  const wchar_t* GetTypeName() const { return L"超级桩"; }
  /// The pile record, then the value.
  void Serialize(w3nSerializeFilter* filter) override;
  /// A copy through the serialised form (the check's own fields with it).
  blockSuperPile* CloneSuperPile() const;
  V_ClsData_App_Pile pile;  // definition id and plan position (mm)
  std::int32_t value = 0;   // member kind: 16 a pile of its own, 32 a pile of a cap
  // Not stored: the check's state.
  std::int32_t reported = 0;
  w3nUniqueID source = w3nUniqueID::ERR;  // the pile, or the cap of a cap's pile
};
