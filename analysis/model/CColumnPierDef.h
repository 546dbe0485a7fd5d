#pragma once

/// Column-pier definition.
class CColumnPierDef {
 public:
  CColumnPierDef() = default;
  virtual ~CColumnPierDef();
};
