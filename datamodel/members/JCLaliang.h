#pragma once
#include "geometry/JCBaseEle.h"

/// Tie beam.
class JCLaliang : public JCBaseEle {
 public:
  void* clone() const override { return new JCLaliang(*this); }
};
