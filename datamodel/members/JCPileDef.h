#pragma once
#include "model/JCObject.h"

/// Pile definition.
class JCPileDef : public JCObject {
 public:
  void* clone() const override { return new JCPileDef(*this); }
};
