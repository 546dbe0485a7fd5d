#pragma once
#include "model/JCObject.h"

/// Mesh node.
class JCFeaPoint : public JCObject {
 public:
  void* clone() const override { return new JCFeaPoint(*this); }
};
