#pragma once
#include "model/JCObject.h"

/// Foundation-beam definition.
class JCDiliangDef : public JCObject {
 public:
  void* clone() const override { return new JCDiliangDef(*this); }
};
