#pragma once
#include "model/CBaseEle.h"

/// Brace standing on the foundation.
class CBrace : public CBaseEle {
 public:
  CBrace() = default;
  ~CBrace() override;
};

/// Brace definition.
class CBraceDef {
 public:
  CBraceDef() = default;
  virtual ~CBraceDef();
};
