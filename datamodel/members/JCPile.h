#pragma once
#include "geometry/JCBaseEle.h"

/// Pile under a raft, a pile cap or a foundation beam.
class JCPile : public JCBaseEle {
 public:
  void* clone() const override { return new JCPile(*this); }

  /// 0-9999 raft position, 10000 + cap position, 20000 + foundation-beam position, negative none.
  int m_nOwnerID = -1;
};
