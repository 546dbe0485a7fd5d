#pragma once
// Drag feedback of the member pick commands: lights up every drawn part of the column, wall or pile
// under the cursor.
#include <cstdint>

#include "graphics/huxDynamicDraw.h"

/// Highlighter of the check-sheet picks; kind mask bit 1 columns, 2 walls, 4 piles.
class huxHighLighter : public huxDynamicDraw {
 public:
  explicit huxHighLighter(int kindMask) : m_nKindMask(kindMask) {}
  /// Line weights shown at scale 3 while the drag runs.
  int OnDragBegin(huxInputPoint& point, huxDynamicDrawContext& context) override;
  int OnDragMove(huxInputPoint& point, huxDynamicDrawContext& context) override;
  /// Drops the highlight and restores the line-width display.
  int OnDragEnd(huxInputPoint& point, huxDynamicDrawContext& context) override;

  int m_nKindMask = 0;
  int m_nSavedShowLineWidth = 0;
  std::int16_t m_nSavedLineWidthScale = 0;
};
