#pragma once
#include "model/JCObject.h"

/// Isolated-footing definition.
class JCDujiDef : public JCObject {
 public:
  void* clone() const override { return new JCDujiDef(*this); }
};
