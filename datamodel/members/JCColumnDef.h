#pragma once
#include "model/JCObject.h"

/// Column definition.
class JCColumnDef : public JCObject {
 public:
  void* clone() const override { return new JCColumnDef(*this); }
};
