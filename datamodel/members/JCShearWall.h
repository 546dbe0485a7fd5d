#pragma once
#include "members/JCWall.h"

/// Concrete wall.
class JCShearWall : public JCWall {
 public:
  void* clone() const override { return new JCShearWall(*this); }
};
