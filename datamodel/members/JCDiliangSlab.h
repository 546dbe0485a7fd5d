#pragma once
#include "model/JCObject.h"

/// Slab record of a foundation-beam region.
class JCDiliangSlab : public JCObject {
 public:
  void* clone() const override { return new JCDiliangSlab(*this); }
};
