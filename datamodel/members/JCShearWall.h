#pragma once
// Concrete (shear) wall.
#include "members/JCWall.h"

class JCShearWallDef;
class JCWallSlab;

/// Concrete wall with its definition and the slab record of the raft strip under it.
class JCShearWall : public JCWall {
 public:
  JCShearWall() = default;
  JCShearWall(const JCShearWall&) = default;
  JCShearWall& operator=(const JCShearWall&) = default;
  ~JCShearWall() override;
  void* clone() const override { return new JCShearWall(*this); }

  int GetDefID() const { return m_nDefID; }
  void SetDefID(int d) { m_nDefID = d; }
  int GetWallSlabID() const { return m_nWallSlab; }
  void SetWallSlabID(int s) { m_nWallSlab = s; }
  /// The definition; the invalid-argument exception outside the list.
  JCShearWallDef* GetDefPtr() const;
  /// Null outside the wall-slab list.
  JCWallSlab* GetWallSlabPtr() const;
  /// Label place along the wall, 0.55 W outside its face, and its readable angle.
  void GetTextPos_Parallel(gePoint2d& pos, double& angle) const;

  int m_nDefID = -1;
  int m_nWallSlab = -1;
};
