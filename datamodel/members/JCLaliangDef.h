#pragma once
#include "model/JCObject.h"

/// Tie-beam definition.
class JCLaliangDef : public JCObject {
 public:
  void* clone() const override { return new JCLaliangDef(*this); }
};
