#pragma once
#include "model/JCObject.h"

/// Haunch record of a raft.
class JCRaftJiaYe : public JCObject {
 public:
  void* clone() const override { return new JCRaftJiaYe(*this); }
};
