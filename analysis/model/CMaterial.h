#pragma once

/// Material record of the model.
class CMaterial {
 public:
  CMaterial() = default;
  virtual ~CMaterial();
};
