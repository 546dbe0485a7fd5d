#pragma once
#include "model/JCObject.h"

/// Infill-wall definition.
class JCFillWallDef : public JCObject {
 public:
  void* clone() const override { return new JCFillWallDef(*this); }
};
