#pragma once
#include "model/CBaseEle.h"

/// Wall on a grid line: common base of shear and infill walls (mm, m).
class CWall : public CBaseEle {
 public:
  CWall() = default;
  ~CWall() override;

  int ngrid = -1;          ///< grid line
  int nbg = -1;            ///< start node
  int ned = -1;            ///< end node
  int ec = 0;              ///< eccentricity, mm
  int m_nDef = -1;         ///< index in the model's definitions of its kind
  int m_nThick = 0;        ///< thickness from the definition, mm
  double ndist_bg = 0.0;   ///< opening: distance from the start node, mm
  double nlen_hole = 0.0;  ///< opening length, mm
  double hgh = 0.0;
  double ez = 0.0;         ///< elevation offset, mm
};

/// Shear wall standing on the foundation.
class CShearWall : public CWall {
 public:
  CShearWall() = default;
  ~CShearWall() override;

  int m_nWallSlab = -1;  ///< its wall strip, -1 none
};

/// Infill wall.
class CFillWall : public CWall {
 public:
  CFillWall() = default;
  ~CFillWall() override;
};
