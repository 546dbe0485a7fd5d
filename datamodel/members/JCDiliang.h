#pragma once
#include "geometry/JCBaseEle.h"

/// Foundation beam.
class JCDiliang : public JCBaseEle {
 public:
  void* clone() const override { return new JCDiliang(*this); }
};
