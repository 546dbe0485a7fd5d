#pragma once
#include "model/CBaseEle.h"

/// Wall on a grid line: common base of shear and infill walls.
class CWall : public CBaseEle {
 public:
  CWall() = default;
  ~CWall() override;
};

/// Shear wall standing on the foundation.
class CShearWall : public CWall {
 public:
  CShearWall() = default;
  ~CShearWall() override;
};

/// Infill wall.
class CFillWall : public CWall {
 public:
  CFillWall() = default;
  ~CFillWall() override;
};
