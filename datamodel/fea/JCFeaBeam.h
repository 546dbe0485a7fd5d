#pragma once
#include "model/JCObject.h"

/// Beam element.
class JCFeaBeam : public JCObject {
 public:
  void* clone() const override { return new JCFeaBeam(*this); }
};
