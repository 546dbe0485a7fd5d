#pragma once
// Hands what a recording device context drew to the current drawing of the graphics framework.
#include "ui/WndState.h"

namespace ui {

/// Adds the primitives of a record to the current drawing: pixel (x, y) becomes
/// (x·scale, −y·scale) (drawing y points up); pens and brushes become override colours; an
/// ellipse becomes a circle when its box is square, else a closed 32-sided polyline; a filled
/// rectangle becomes its closed outline; a text keeps its alignment and its font's escapement as
/// its angle. Returns the number of entities created.
int FeedToDrawing(const DcRecord& record, double scale = 1.0);

}  // namespace ui
