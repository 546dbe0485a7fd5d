#pragma once
#include "model/JCObject.h"

/// Slab record of a room.
class JCRoomSlab : public JCObject {
 public:
  void* clone() const override { return new JCRoomSlab(*this); }
};
