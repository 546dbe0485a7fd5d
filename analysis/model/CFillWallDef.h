#pragma once

/// Infill-wall definition.
class CFillWallDef {
 public:
  CFillWallDef() = default;
  virtual ~CFillWallDef();
};
