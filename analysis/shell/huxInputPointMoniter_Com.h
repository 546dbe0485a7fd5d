#pragma once
#include "graphics/huxInputPoint.h"

/// Cursor-hover monitor of the result view: the value of a contour or a short text of the member
/// under the cursor, read from the entities' extended data and the current models.
class huxInputPointMoniter_Com : public huxInputPointMoniter {
 public:
  huxInputPointMoniter_Com();
  ~huxInputPointMoniter_Com() override;
  /// Always 0; sets the tooltip when an entity under the cursor yields a text.
  int ShowHoverInfo(huxInputPoint& point, huxInputPointMonitorResult& result) override;
};

/// The hover monitor of the result view; null when none.
extern huxInputPointMoniter_Com* g_pHoverMonitor;

/// Caption of the contour values of a draw kind; empty for kinds without one.
const wchar_t* HoverCaptionOfDrawKind(int drawKind);
