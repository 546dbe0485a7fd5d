#pragma once
#include "model/JCObject.h"

/// Column-pier definition.
class JCColumnPierDef : public JCObject {
 public:
  void* clone() const override { return new JCColumnPierDef(*this); }
};
