#pragma once
#include "members/JCWall.h"

/// Infill wall.
class JCFillWall : public JCWall {
 public:
  void* clone() const override { return new JCFillWall(*this); }
};
