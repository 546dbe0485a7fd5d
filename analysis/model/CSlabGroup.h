#pragma once

/// Slab group: plates sharing the values whose switch bits are set.
class CSlabGroup {
 public:
  CSlabGroup() = default;
  virtual ~CSlabGroup();
};
