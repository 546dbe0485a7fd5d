#pragma once
#include "graphics/huxInputPoint.h"

/// Cursor-hover monitor of the result view.
class huxInputPointMoniter_Com : public huxInputPointMoniter {
 public:
  huxInputPointMoniter_Com();
  ~huxInputPointMoniter_Com() override;
};

/// The hover monitor of the result view; null when none.
extern huxInputPointMoniter_Com* g_pHoverMonitor;
