#pragma once
#include "geometry/JCBaseEle.h"

/// Isolated footing.
class JCDuji : public JCBaseEle {
 public:
  void* clone() const override { return new JCDuji(*this); }
};
