/*
 * Marks a member's local axes with two coloured lines and their arrowheads, under temporary colour
 * and line-weight overrides that are cleared at the end so later entities do not inherit them.
 */
#include "drawing/LocalCoordSystem.h"

#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"

void DrawLocalCoordSystem(CZiziRedave* /*drawer*/, const gePoint2d& origin, const geVector2d& xDir,
                          const geVector2d& yDir, double length) {
  const geVector2d dirs[2] = {xDir, yDir};
  const int colors[2] = {12, 10};
  GraphicFunc::SetOverrideLineWeight(18);
  for (int k = 0; k < 2; ++k) {
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[colors[k]]);
    const double ux = dirs[k].x, uy = dirs[k].y;
    const double ex = origin.x + ux * length, ey = origin.y + uy * length;
    GraphicFunc::AddLine2d(origin.x, origin.y, ex, ey);
    // Arrow strokes end at 0.8 of the axis, 0.1 of its length to either side.
    const double bx = origin.x + ux * 0.8 * length, by = origin.y + uy * 0.8 * length;
    // Offset across the axis: with unit direction (1, 0) and length 1000 from (0, 0), the strokes
    // run from (1000, 0) to (800, 100) and (800, -100).
    const double sx = -uy * 0.1 * length, sy = ux * 0.1 * length;
    GraphicFunc::AddLine2d(ex, ey, bx + sx, by + sy);
    GraphicFunc::AddLine2d(ex, ey, bx - sx, by - sy);
  }
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::ClearOverrideLineWeight();
}
