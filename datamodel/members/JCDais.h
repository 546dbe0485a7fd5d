#pragma once
#include "geometry/JCBaseEle.h"

/// Pile cap.
class JCDais : public JCBaseEle {
 public:
  void* clone() const override { return new JCDais(*this); }
  /// Whether the cap takes part in the raft's finite-element model.
  int IsFea() const { return m_nFea; }

  int m_nGroupRef = -1;  ///< group reference; -1 none
  int m_nFea = 0;        ///< finite-element flag
};
