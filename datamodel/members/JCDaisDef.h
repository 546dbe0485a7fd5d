#pragma once
#include "model/JCObject.h"

/// Pile-cap definition.
class JCDaisDef : public JCObject {
 public:
  void* clone() const override { return new JCDaisDef(*this); }
};
