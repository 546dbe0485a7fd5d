#pragma once
// The global parameter block of the model file: stored before every member block, it carries the
// data version that the later blocks' version gates consult, the "JcPara" values, the material
// rows, the current pile definition, the group numbers and the data source.
#include "w3n/w3nDbBlock.h"

#include <cstdint>

/// Raft switch of the drawing (initially -1): 0 makes the re-read write RaftCalPara "ITAT" 0.
extern std::int32_t g_nRaftSwitch;

class clsSerialize : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"clsSerialize"; }
  const wchar_t* GetTypeName() const { return L"dravoSerialize"; }
  /// The class number the registration gave.
  int GetClassType() const;
  /// Writing stores every field with version 10029. Reading takes each field only when the
  /// version read first is at least the field's own; the values replace the plug-in's at the
  /// block's end, so that a block cut short changes nothing.
  void Serialize(w3nSerializeFilter* filter) override;
  static w3nDbBlock* Create() { return new clsSerialize; }
};

/// Adds the parameter block to the working drawing when it holds none; its id.
w3nUniqueID EnsureParameterBlock();
