#pragma once
// Brace section definition: a column definition of its own class.
#include "members/JCColumnDef.h"

/// Section of braces.
class JCBraceDef : public JCColumnDef {
 public:
  JCBraceDef() = default;
  JCBraceDef(const JCBraceDef&) = default;
  JCBraceDef& operator=(const JCBraceDef&) = default;
  ~JCBraceDef() override;
  void* clone() const override { return new JCBraceDef(*this); }
};
