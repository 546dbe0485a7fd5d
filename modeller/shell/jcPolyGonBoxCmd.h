#pragma once
// A closed polygon entered point by point on the command line.
#include "w3n/w3nDbObjects.h"

#include <cstddef>

/// Result of the last polygon input: 0 finished, -1 Esc, -2 the input was closed, -3 ended at
/// the first point with Enter.
extern int g_PolygonInputStatus;
/// The temporary closed polyline of the points entered so far; null outside an input.
extern w3nDb2dPolyLine* g_PolygonTempPolyline;

class jcPolyGonBoxCmd {
 public:
  /// Points in picking order; "u" takes the last one back, "c", Enter or Space (three points or
  /// more) or the first point again (after three further points) closes the polygon. Nonzero with a new array
  /// of count points (the caller deletes it with delete[]); 0 on cancel, points and count untouched.
  static int GetPolyGonPointsArrary(w3nPoint3d*& points, std::size_t& count);
};
