#pragma once
#include "model/JCObject.h"

/// Plate section definition.
class JCFeaPlateDef : public JCObject {
 public:
  void* clone() const override { return new JCFeaPlateDef(*this); }
};
