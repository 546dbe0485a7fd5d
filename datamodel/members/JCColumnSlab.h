#pragma once
#include "model/JCObject.h"

/// Slab record of a column region.
class JCColumnSlab : public JCObject {
 public:
  void* clone() const override { return new JCColumnSlab(*this); }
};
