#pragma once
// Hit test of a plan point in a drawing.
#include "graphics/DrawingDatabase.h"

#include <cstdint>
#include <functional>

namespace drawing {

/// The topmost shown entity on an unlocked layer that accept takes (all when empty) and whose
/// geometry passes within radius of (x, y) or whose closed outline, circle, hatch or text box
/// holds the point; 0 when none.
std::uint64_t EntityAt(const Database& db, double x, double y, double radius,
                       const std::function<bool(std::uint64_t)>& accept);

}  // namespace drawing
