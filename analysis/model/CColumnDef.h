#pragma once

/// Column section definition.
class CColumnDef {
 public:
  CColumnDef() = default;
  virtual ~CColumnDef();
};
