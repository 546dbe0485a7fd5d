#pragma once
#include "geometry/JCBaseEle.h"

/// Wall standing on the foundation.
class JCWall : public JCBaseEle {
 public:
  void* clone() const override { return new JCWall(*this); }
};
