#pragma once
#include "geometry/JCBaseEle.h"

/// Brace standing on the foundation.
class JCBrace : public JCBaseEle {
 public:
  void* clone() const override { return new JCBrace(*this); }
};
