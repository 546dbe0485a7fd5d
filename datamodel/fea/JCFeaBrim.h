#pragma once
#include "model/JCObject.h"

/// Edge element.
class JCFeaBrim : public JCObject {
 public:
  void* clone() const override { return new JCFeaBrim(*this); }
};
