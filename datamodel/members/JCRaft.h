#pragma once
#include "geometry/JCBaseEle.h"

/// Raft region: main raft, sub-region or waterproof slab.
class JCRaft : public JCBaseEle {
 public:
  void* clone() const override { return new JCRaft(*this); }
  /// 1 main raft (parent -1), 2 sub-region with a thickness of its own, 3 opening, 4 waterproof
  /// slab (parent -2).
  int GetRaftType() const {
    if (m_nParentID == -2) return 4;
    if (m_nParentID == -1) return 1;
    if (m_dThick < 0.1 && m_nCeng != 2 && m_nCeng != 3) return 3;
    return 2;
  }

  int m_nRaftID = -1;
  int m_nParentID = -1;  ///< -1 main raft, -2 waterproof slab, else the parent's raft id
  double m_dThick = 0.0;  ///< mm
  int m_nCeng = 0;        ///< sub-region kind
};
