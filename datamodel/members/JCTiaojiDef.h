#pragma once
#include "model/JCObject.h"

/// Strip-footing definition.
class JCTiaojiDef : public JCObject {
 public:
  void* clone() const override { return new JCTiaojiDef(*this); }
};
