#pragma once
#include "model/JCObject.h"

/// Slab record along a grid line.
class JCGridSlab : public JCObject {
 public:
  void* clone() const override { return new JCGridSlab(*this); }
};
