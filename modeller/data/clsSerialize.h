#pragma once
// The global parameter block of the model file: stored before every member block, it carries the
// data version that the later blocks' version gates consult.
#include "w3n/w3nDbBlock.h"

#include <cstdint>

/// Raft switch of the drawing (initially -1): non-zero keeps RaftCalPara "ITAT" on a re-read.
extern std::int32_t g_nRaftSwitch;

class clsSerialize : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"clsSerialize"; }
  /// Reading sets g_nDataVersion from the file; writing stores the current version.
  void Serialize(w3nSerializeFilter* filter) override;
  static w3nDbBlock* Create() { return new clsSerialize; }
};

/// Adds the parameter block to the working drawing when it holds none; its id.
w3nUniqueID EnsureParameterBlock();
