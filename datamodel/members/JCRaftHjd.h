#pragma once
#include "model/JCObject.h"

/// Post-cast strip.
class JCRaftHjd : public JCObject {
 public:
  void* clone() const override { return new JCRaftHjd(*this); }
};
