#pragma once
#include "model/JCObject.h"

/// Plate element.
class JCFeaPlate : public JCObject {
 public:
  void* clone() const override { return new JCFeaPlate(*this); }
};
