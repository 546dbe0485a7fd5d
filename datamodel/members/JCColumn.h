#pragma once
#include "geometry/JCBaseEle.h"

/// Column standing on the foundation.
class JCColumn : public JCBaseEle {
 public:
  void* clone() const override { return new JCColumn(*this); }
};
