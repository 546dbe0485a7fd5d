#pragma once

/// Civil-defence grade definition with its colour.
class CRfGradeDef {
 public:
  CRfGradeDef() = default;
  virtual ~CRfGradeDef();
};
