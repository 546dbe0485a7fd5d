#pragma once
#include "model/JCObject.h"

/// Brace definition.
class JCBraceDef : public JCObject {
 public:
  void* clone() const override { return new JCBraceDef(*this); }
};
