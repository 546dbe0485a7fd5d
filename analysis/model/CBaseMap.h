#pragma once

/// Geometry-to-element maps of a model.
class CBaseMap {
 public:
  CBaseMap() = default;
  virtual ~CBaseMap();
};
