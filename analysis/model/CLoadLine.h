#pragma once
#include "geometry/geLine2d.h"

/// Load line of the model.
class CLoadLine {
 public:
  CLoadLine() = default;
  virtual ~CLoadLine();

  geLine2d line;
  int nLine = -1;  ///< grid line
};
