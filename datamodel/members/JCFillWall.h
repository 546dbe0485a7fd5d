#pragma once
// Infill wall.
#include "members/JCWall.h"

class JCFillWallDef;
class JCZiziRedave;

/// Infill wall with its definition and weight.
class JCFillWall : public JCWall {
 public:
  JCFillWall() = default;
  JCFillWall(const JCFillWall&) = default;
  JCFillWall& operator=(const JCFillWall&) = default;
  ~JCFillWall() override;
  void* clone() const override { return new JCFillWall(*this); }

  int GetDefID() const { return m_nDefID; }
  void SetDefID(int d) { m_nDefID = d; }
  double GetWeight() const { return m_dWeight; }
  void SetWeight(double w) { m_dWeight = w; }
  /// The definition; the invalid-argument exception outside the list.
  JCFillWallDef* GetDefPtr() const;
  /// Outline and its number counting from 0 on the infill-wall layer.
  void Draw(JCZiziRedave* dc);

  int m_nDefID = -1;
  double m_dWeight = 0.0;
};
