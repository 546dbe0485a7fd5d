#pragma once

/// Plate-thickness definition.
class CPlateThickDef {
 public:
  CPlateThickDef() = default;
  virtual ~CPlateThickDef();
};
