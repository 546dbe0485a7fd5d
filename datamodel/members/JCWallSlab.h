#pragma once
#include "model/JCObject.h"

/// Slab record of a wall region.
class JCWallSlab : public JCObject {
 public:
  void* clone() const override { return new JCWallSlab(*this); }
};
