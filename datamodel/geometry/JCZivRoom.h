#pragma once
#include "model/JCObject.h"

/// Room: a closed slab region of the plan.
class JCZivRoom : public JCObject {
 public:
  void* clone() const override { return new JCZivRoom(*this); }
};
