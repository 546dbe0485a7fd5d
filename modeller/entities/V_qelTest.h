#pragma once
// A developer's test block: one hollow cylinder at a fixed place on the pile layer. Registered so
// that a drawing holding one can be read; nothing in the plug-in makes one.
#include "w3n/w3nDbBlockMesh.h"

class V_qelTest : public w3nDbBlockMesh {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelTest"; }
  const wchar_t* GetTypeName() const { return L"节点"; }
  /// A tube of radii 500 and 400 (mm) from (0, 0, 0) up to (0, 0, 1000) on the layer of kind 16.
  void ReDraw() override;
};
