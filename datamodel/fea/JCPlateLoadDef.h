#pragma once
#include "model/JCObject.h"

/// Plate-load definition.
class JCPlateLoadDef : public JCObject {
 public:
  void* clone() const override { return new JCPlateLoadDef(*this); }
};
