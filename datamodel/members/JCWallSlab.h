#pragma once
// Raft strip under a concrete wall with its reinforcement section.
#include "model/JCObject.h"
#include "results/JCSlabSect.h"

class JCShearWall;

/// Slab record of a wall; copies own their section.
class JCWallSlab : public JCObject {
 public:
  JCWallSlab() = default;
  JCWallSlab(const JCWallSlab& o);
  JCWallSlab& operator=(const JCWallSlab& o);
  ~JCWallSlab() override;
  void* clone() const override { return new JCWallSlab(*this); }

  /// The shear wall; the invalid-argument exception outside the list.
  JCShearWall* GetWallPtr() const;

  int m_nIndex = -1;
  int m_nWall = -1;
  int m_nMainRaft = -1;
  int m_nSubRaft = -1;
  double m_dThick = 0.0;
  JCSlabSect m_Sect;
  double m_dReserved = 0.0;
  /// Crack-check values D, L.
  float m_fCrackM[2] = {};
};
