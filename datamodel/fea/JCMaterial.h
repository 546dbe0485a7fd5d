#pragma once
#include "model/JCObject.h"

/// Material of one member kind.
class JCMaterial : public JCObject {
 public:
  void* clone() const override { return new JCMaterial(*this); }
};
