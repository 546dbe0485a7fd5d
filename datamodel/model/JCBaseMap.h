#pragma once
#include "model/JCObject.h"

/// Geometry-to-element maps of a base model.
class JCBaseMap : public JCObject {
 public:
  void* clone() const override { return new JCBaseMap(*this); }
};
