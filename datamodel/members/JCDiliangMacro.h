#pragma once
#include "model/JCObject.h"

/// Continuous foundation beam.
class JCDiliangMacro : public JCObject {
 public:
  void* clone() const override { return new JCDiliangMacro(*this); }
};
