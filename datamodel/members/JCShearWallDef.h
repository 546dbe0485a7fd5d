#pragma once
#include "model/JCObject.h"

/// Concrete-wall definition.
class JCShearWallDef : public JCObject {
 public:
  void* clone() const override { return new JCShearWallDef(*this); }
};
