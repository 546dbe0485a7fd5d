#pragma once
#include "geometry/JCBaseEle.h"

/// Strip footing.
class JCTiaoji : public JCBaseEle {
 public:
  void* clone() const override { return new JCTiaoji(*this); }
};
