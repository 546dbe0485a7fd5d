#pragma once

/// Wall definition.
class CShearWallDef {
 public:
  CShearWallDef() = default;
  virtual ~CShearWallDef();
};
